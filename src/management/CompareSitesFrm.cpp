/*
 * Lets the user pick a month and prints its site comparison. Begin looks up the saved Form G1,
 * opens the report frame, computes the sites, shows their messages and only then starts the print
 * job, so a missing record or an empty site list ends the run before a page is begun.
 */
#include "management/CompareSitesFrm.h"

#include <QComboBox>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "data/dmForm.h"
#include "management/CompareSitesPrint.h"
#include "management/SixMonths.h"
#include "session/Registry.h"
#include "ui_CompareSitesFrm.h"

TCompareSitesFrm::TCompareSitesFrm(session::Registry& reg, QWidget* parent)
    : SixMonthForm(reg, parent), form_(std::make_unique<Ui::CompareSitesFrm>()) {
    form_->setupUi(this);
    Label3 = form_->Label3;
    // Keeps the year as 2024 rather than 2,024 in locales that group digits.
    form_->YearBox->setGroupSeparatorShown(false);
    wire(form_->Label3, form_->MonthBox, form_->YearBox, form_->BeginBtn, form_->CancelBtn);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares it.
TCompareSitesFrm::~TCompareSitesFrm() = default;

void TCompareSitesFrm::FormActivate() {
    SixMonthForm::FormActivate();
    proposeMonth(core::Date::today());
}

void TCompareSitesFrm::proposeMonth(core::Date today) {
    const core::Date month = management::comparisonDefault(today);
    // The box counts from 0, so January is item 0.
    MonthBox->setCurrentIndex(month.month() - 1);
    YearBox->setValue(month.year());
}

void TCompareSitesFrm::BeginBtnClick() {
    const core::Date first = firstMonth();
    management::ComparisonPages pages;
    pages.orgName = mOrgName;
    pages.orgLic = mOrgLic;
    pages.monthText = MonthBox->currentText().toStdString();
    pages.yearText = std::to_string(YearBox->value());
    const management::G1Month g1 = management::g1Month(dm_, first.lastOfMonth());
    if (!g1.found) {
        msg(management::noFormG1ForComparison(pages.monthText, YearBox->value()));
        return;
    }
    pages.saved = g1.saved;
    try {
        std::unique_ptr<app::ReportPageFrame> frame = app::ReportPageFrame::open(reg_, management::amountGridLayout());
        // No frame means no printing: the click ends without a message from here.
        if (!frame) return;
        std::vector<std::string> messages;
        pages.sites = management::compareSites(dm_, first, pages.saved, messages);
        for (const std::string& m : messages) msg(m);
        if (pages.sites.empty()) {
            msg(management::kNoSiteListedActive);
            return;
        }
        frame->begin();
        management::drawComparison(*frame, pages);
        frame->end();
    } catch (const print::Error& e) {
        msg(std::string("NOTHING WAS PRINTED.\n\r") + e.what(), ui::MsgKind::Error);
        return;
    }
    // Reached only after the job has ended without an error.
    app::ReportPageFrame::tellComplete(reg_.host);
}
