/*
 * Collects six months of fund figures and sends them to the printed page. Begin computes the first
 * month alone and stops with a message if its saved data is incomplete; otherwise it computes the
 * other five and starts the print. The figures travel in one FundsSummaryPage, filled completely
 * before drawing. Closing the window releases the shared tables.
 */
#include "management/SummaryFFrm.h"

#include "reportframe/ReportPageFrame.h"
#include "data/dmForm.h"
#include "management/AmountGridReport.h"
#include "management/SummaryFPrint.h"
#include "ui_SummaryFFrm.h"

TSummaryFFrm::TSummaryFFrm(session::Registry& reg, QWidget* parent)
    : SixMonthForm(reg, parent), form_(std::make_unique<Ui::SummaryFFrm>()) {
    // Creates the controls, so it must run before wire() stores and connects them.
    form_->setupUi(this);
    wire(form_->Label1, form_->MonthBox, form_->YearBox, form_->BeginBtn, form_->CancelBtn);
}

// Defined here because the unique_ptr needs the complete Ui::SummaryFFrm type to delete it.
TSummaryFFrm::~TSummaryFFrm() = default;

void TSummaryFFrm::FormClose() {
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.FandWork, &dm_.CheckInfo, &dm_.DealInfo, &dm_.Inv_Info, &dm_.SiteInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.CheckInfo.setIndexName("CHK_DATE");
    dm_.Inv_Info.setIndexName("INV_DATE");
}

void TSummaryFFrm::BeginBtnClick() {
    management::FundsSummaryPage page;
    page.orgName = mOrgName;
    page.orgLic = mOrgLic;
    page.months = management::sixMonths(firstMonth());
    page.figures[0] = management::fundsMonth(dm_, page.months[0]);
    // Tested before foundF, which is also false when the Form G1 is absent and would bring up the
    // wrong message.
    if (!page.figures[0].foundG) {
        msg(management::noFormG1ForFundsSummary(page.months[0]));
        return;
    }
    if (!page.figures[0].foundF) {
        msg(management::kNoLg100fRow);
        return;
    }
    // Every month is computed, and the calculator's messages shown, before the print begins.
    for (int k = 1; k < 6; ++k) {
        page.figures[k] = management::fundsMonth(dm_, page.months[k]);
        for (const std::string& m : page.figures[k].messages) msg(m);
    }
    app::ReportPageFrame::run(reg_, management::amountGridLayout(),
                              [&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
}
