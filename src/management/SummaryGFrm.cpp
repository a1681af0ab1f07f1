/*
 * Reads the Form G1 figures of six months from the chosen first month and prints them as one page.
 * The constructor gives the window's controls to wire(), and BeginBtnClick fills one G1SummaryPage
 * before any drawing starts.
 */
#include "management/SummaryGFrm.h"

#include <QComboBox>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "management/AmountGridReport.h"
#include "management/SummaryGPrint.h"
#include "ui_SummaryGFrm.h"

TSummaryGFrm::TSummaryGFrm(session::Registry& reg, QWidget* parent)
    : SixMonthForm(reg, parent), form_(std::make_unique<Ui::SummaryGFrm>()) {
    form_->setupUi(this);
    wire(form_->Label1, form_->MonthBox, form_->YearBox, form_->BeginBtn, form_->CancelBtn);
}

TSummaryGFrm::~TSummaryGFrm() = default;

void TSummaryGFrm::BeginBtnClick() {
    management::G1SummaryPage page;
    page.orgName = mOrgName;
    page.orgLic = mOrgLic;
    page.months = management::sixMonths(firstMonth());
    // The month's last day is what selects its figures: a month of 1 April is read as of 30 April.
    for (int k = 0; k < 6; ++k) page.figures[k] = management::g1Month(dm_, page.months[k].lastOfMonth());
    if (!page.figures[0].found) {
        msg(management::noFormG1ForSummary(MonthBox->currentText().toStdString(), YearBox->value()));
        return;
    }
    app::ReportPageFrame::run(reg_, management::amountGridLayout(),
                              [&](app::ReportPageFrame& f) { management::drawG1Summary(f, page); });
}
