// The Form G1 window's printed forms: the pages are drawn from the computed month and the heading
// values the window read (FormG1Print.h, TaxCreditSchedulesPrint.h); here are the print runs around
// them.

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/FormG1Print.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/TaxCreditSchedulesPrint.h"

namespace {

constexpr const char* kAmendedPrinted =
    "YOU HAVE PRINTED AN AMENDED FORM-G1.\n\rDO YOU NEED TO DO ANY OF THE FOLLOWING:\n\r\rAMEND YOUR LG100F,\n\r"
    "AMEND ANY SCHEDULE-B2 or LG100A,\n\rAMEND YOUR LG100C?\n\r\rMAKE A NOTE and CLICK 'OK' TO CONTINUE.";
constexpr const char* kPrintedAndSaved =
    "INFORMATION TO THE PRINTER IS COMPLETE\n\rAND YOU HAVE SAVED THE TAX RETURN (FORM-G1) INFORMATION.\n\r\r"
    "CLICK 'OK' TO CONTINUE.";

}  // namespace

void TSchedGFrm::PrintG1() {
    // Set before resultFields, which copies all three into r for drawing; the PDF name below uses
    // the month and year too.
    mYear = mThisMon1st.year();
    mMonth = mThisMon1st.month();
    mDay = mThisMon1st.day();
    taxreturn::FormG1Heading h;
    h.orgName = mOrgName;
    h.address = mOrgAddress;
    h.email = mOrgEmail;
    h.city = mOrgCity;
    h.state = mOrgState;
    h.zip = mOrgZip;
    h.phone = mOrgPhone;
    h.fedID = mOrgFedID;
    h.taxID = mOrgTaxID;
    // The main window's licence is preferred; the one read at "&Begin" serves only when there is
    // no main window.
    h.licence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : mOrgLicence;
    h.officer = mBusMngr;
    h.manager = mSiteMngr;
    h.prepBy = mPrepBy;
    h.prepFirm = mPrepFirm;
    h.officerPhone = mPrepTitle;
    h.prepPhone = mPrepPhone;
    h.monthText = MonthBox->currentText().toStdString();
    h.yearText = YearBox->text().toStdString();
    h.forMonths = mForMonths;
    h.siteCount = mSiteCount;
    h.amended = AmendedBox->isChecked();
    if (PrintDateBox->isChecked()) h.printedOn = core::Date::today().toString();
    const taxreturn::FormG1Result r = resultFields();

    // Cleared before the run and set by the drawing callback, so it stays false when the run ends
    // without drawing a page.
    mYesPrint = false;
    app::FrameLayout layout = taxreturn::formG1Layout();
    layout.pdfName = print::formFileName("FormG1", h.licence, mMonth, mYear);
    const bool printed = app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            mYesPrint = true;
            taxreturn::drawFormG1(f, h, r);
        },
        {}, "");
    // Several months have no single month to store: with mForMonths at 3 the method ends here even
    // after a complete print.
    if (!printed || mForMonths != 1) return;

    // SaveG1 restores the normal cursor itself before showing its messages, so the wait cursor
    // covers only the storing.
    ui::withWaitCursor([this] { SaveG1(); });
    if (!mFromMainCopy) return;
    // An amended form gets the reminder about the related forms in place of the plain closing
    // message.
    msg(AmendedBox->isChecked() ? kAmendedPrinted : kPrintedAndSaved);
}

namespace {

// Gathers the heading both schedules share. The organization's values are those read at "&Begin",
// while the month and year texts are taken from the boxes at the time of printing.
taxreturn::ScheduleHeading scheduleHeading(const TSchedGFrm& g, const session::Registry& reg) {
    taxreturn::ScheduleHeading h;
    h.orgName = g.mOrgName;
    h.orgFedID = g.mOrgFedID;
    h.orgTaxID = g.mOrgTaxID;
    h.licence = reg.MainFrm ? reg.MainFrm->mOrgLic : g.mOrgLicence;
    h.monthText = g.MonthBox->currentText().toStdString();
    h.yearText = g.YearBox->text().toStdString();
    return h;
}

}  // namespace

void TSchedGFrm::PrintSchedER() {
    const taxreturn::ScheduleHeading h = scheduleHeading(*this, reg_);
    // mXGross and mXPrizes are not results of the computation: they come from the last successful
    // save or from the exempt raffle entry. PrintStep therefore runs the Form G1, with its save,
    // before this schedule.
    const taxreturn::ScheduleERLines lines = taxreturn::scheduleERLines(mXGross, mXPrizes, m13, m14, m15);
    mYesPrint = false;
    app::FrameLayout layout = taxreturn::taxCreditScheduleLayout();
    // Month and year come from the period's first day, since this method, unlike PrintG1, does not
    // set mMonth and mYear itself.
    layout.pdfName = print::formFileName("ScheduleER", h.licence, mThisMon1st.month(), mThisMon1st.year());
    // The result of the run is not needed, because no save or message depends on it.
    app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            mYesPrint = true;
            taxreturn::drawScheduleER(f, h, lines);
        },
        {}, "");
}

void TSchedGFrm::PrintSchedNRL() {
    const taxreturn::ScheduleHeading h = scheduleHeading(*this, reg_);
    // Works from m4C and m14Old, both left by the computation, so unlike Schedule ER it does not
    // depend on the raffle figures of a save.
    const taxreturn::ScheduleNRLLines lines = taxreturn::scheduleNRLLines(m4C, m14Old);
    mYesPrint = false;
    app::FrameLayout layout = taxreturn::taxCreditScheduleLayout();
    layout.pdfName = print::formFileName("ScheduleNRL", h.licence, mThisMon1st.month(), mThisMon1st.year());
    app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            // Reached only when the frame calls for drawing; a run that never does leaves
            // mYesPrint false.
            mYesPrint = true;
            taxreturn::drawScheduleNRL(f, h, lines);
        },
        {}, "");
}
