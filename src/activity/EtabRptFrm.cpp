/*
 * Keeps one site's gross, prizes and deposits as amounts in members and treats the text fields as
 * a view of them: leaving a field reads its text into the member, works out the ideal net and the
 * long/short again and rewrites the fields. Saving and printing therefore use the members, not the
 * text on the screen. Three flags steer the handlers: one demands a gross before a save, one lets
 * the long/short warning appear once per activation, and one turns the field handlers off while a
 * saved set is shown. Activation must come first, as it opens the check table that saving and
 * looking up both use.
 */
#include "activity/EtabRptFrm.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "activity/EpullActivity.h"
#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_EtabRptFrm.h"

using namespace ui;
using activity::EpullActivityCalc;
using core::Amount;
using core::Date;

namespace {

// An amount under 0.10, so also zero or a negative one, is blanked when its field is entered, and
// the user can type without deleting "0.00" first. An amount of exactly 0.10 stays in the field.
const Amount kEmptiedBelow = Amount::fromCents(10);

std::string money(Amount a) { return core::formatFixed(a); }

constexpr const char* kNoElectronicsSite =
    "NO SITE IS CHECKED/INDICATES 'ELECTRONICS AT THIS SITE'.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kReportShort =
    "ARE YOU SURE YOU WANT TO REPORT SHORT?\n\rPLEASE RE-CHECK THE DEPOSITS FOR THE MONTH.\n\r\rWERE THERE ANY "
    "DEPOSITS IN THE NEXT MONTH?\n\r\rSHORTAGES ARE INCLUDED IN LINE 22 OF LG100A AS EXPENSES\n\rTHE SAME AS THEY "
    "ARE FROM A SCHEDULE-B2.\n\r\rIF YOU INSIST, PLEASE REENTER THE\n\rNET AMOUNT FOR THIS MONTH.\n\r\rCLICK 'OK' TO "
    "CONTINUE.";
constexpr const char* kReportLong =
    "ARE YOU SURE YOU WANT TO REPORT LONG?\n\rPLEASE RE-CHECK THE DEPOSITS FOR THE MONTH.\n\r\rWERE ANY OF THE "
    "DEPOSITS FOR THE PREVIOUS MONTH?\n\r\r'LONGS' ARE INCLUDED IN LINE 22 OF LG100A AS A CREDIT.\n\rTHE SAME AS "
    "THEY ARE FROM A SCHEDULE-B2.\n\r\rIF YOU INSIST, PLEASE REENTER THE\n\rNET AMOUNT FOR THIS MONTH.\n\r\rCLICK "
    "'OK' TO CONTINUE.";
constexpr const char* kSaveName = "THE RECORDING OF THE E-PULLTAB ACTIVITY";
constexpr const char* kNoGross = "NO 'Total Sales' HAS BEEN ENTERED YET.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSavedNote =
    "MAKE A NOTE:\nTHE 'IDEAL NET' (9A - 9B) IS ALWAYS REPORTED\n\r    AS THE '9C' IN LG100A & FORM-G1.\n\rTHE "
    "'LONG/SHORT' IS THE 'IDEAL NET' MINUS THE RECORDED '9C'.\n\r\rIF A CORRECTION IS NEEDED GO TO 'FINANCIAL "
    "VIEW/EDIT' \n\r    AND LOCATE THE '9A', '9B', '9C' RECORDS\n\rTO MAKE ANY CHANGES.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAlreadySaved =
    "THE '9A', '9B', '9C' RECORDS OF THIS SITE AND REPORT DATE\n\rARE ALREADY IN THE FINANCIAL RECORDS.\n\r\rSAVING "
    "AGAIN ADDS A SECOND SET, AND THE FORM-G1 AND LG100A\n\rCOUNT BOTH. TO CORRECT THE SAVED AMOUNTS USE 'FINANCIAL "
    "VIEW/EDIT'.\n\r\rSAVE ANOTHER SET ANYWAY?";
constexpr const char* kLastSite =
    "THIS IS THE LAST ELECTRONICs SITE\n\rIN YOUR SITE LICENSE INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kUseSiteButtons =
    "TO CHANGE SITE PLEASE USE THE '[ ? ]' OR THE '[Next]' BUTTON.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoSavedSet = "CHECK DATE or CHECK SITE\n\rTRY ANOTHER.";

}  // namespace

// The reference dm_ is bound by dereferencing reg.dmForm, so the data module must exist before
// this window is built. The public widget pointers are copies of the ones setupUi creates; the
// form owns the widgets.
TEtabRptFrm::TEtabRptFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EtabRptFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    ReportDate = form_->ReportDate;
    Site = form_->Site;
    SiteName = form_->SiteName;
    SiteBtn = form_->SiteBtn;
    NextBtn = form_->NextBtn;
    Gross = form_->Gross;
    Prizes = form_->Prizes;
    IdealNet = form_->IdealNet;
    TotalDep = form_->TotalDep;
    LongShort = form_->LongShort;
    SaveBtn = form_->SaveBtn;
    SavedLab = form_->SavedLab;
    PrintBtn = form_->PrintBtn;
    GetPrevBtn = form_->GetPrevBtn;
    CancelBtn = form_->CancelBtn;

    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(GetPrevBtn, &QPushButton::clicked, this, [this] { GetPrevBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(Site, [this] { SiteEnter(); });
    onFieldEnter(Gross, [this] { GrossEnter(); });
    onFieldExit(Gross, [this] { GrossExit(); }, CancelBtn);
    onFieldEnter(Prizes, [this] { PrizesEnter(); });
    onFieldExit(Prizes, [this] { PrizesExit(); }, CancelBtn);
    onFieldEnter(TotalDep, [this] { TotalDepEnter(); });
    onFieldExit(TotalDep, [this] { TotalDepExit(); }, CancelBtn);
    // Comes last because FormCreate works through the widget pointers assigned above.
    FormCreate();
}

// Defined here, where ui_EtabRptFrm.h is included: the header only declares Ui::EtabRptFrm, and
// unique_ptr needs the complete type to delete it.
TEtabRptFrm::~TEtabRptFrm() = default;

void TEtabRptFrm::FormCreate() {
    applyBoldRule(this);
    sizeToChars(Site, 4);
    for (QLineEdit* e : {Gross, Prizes, IdealNet, TotalDep, LongShort}) sizeToChars(e, 11);
    // Only the three amounts the user types are limited; the ideal net and the long/short are
    // calculated and get a width only.
    for (QLineEdit* e : {Gross, Prizes, TotalDep}) limitTyping(e, 12, FieldKind::Amount);
    ReportDate->setMaximumWidth(editWidthFor(ReportDate, 12) + 24);
    fitTexts(SiteName, {"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"});
    // These are the widgets that showIf hides and shows later. The list type is spelled out
    // because a label and buttons have no common type the compiler could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{SavedLab, PrintBtn, GetPrevBtn, SaveBtn, SiteBtn, NextBtn})
        keepPlace(w);
    for (QPushButton* b : {SiteBtn, NextBtn, SaveBtn, PrintBtn, GetPrevBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

// ---- activation and closing ----

void TEtabRptFrm::FormActivate() {
    // Activation starts over: flags, buttons, report date, site and amounts are all set again, so
    // nothing of an earlier showing carries into this one.
    previous_ = false;
    showIf(PrintBtn, false);
    showIf(SavedLab, false);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBtn, NextBtn, GetPrevBtn, SaveBtn}) showIf(w, true);
    SaveBtn->setEnabled(true);
    // Arms the long/short question. TotalDepExit disarms it at the first difference, and only the
    // next activation arms it again, not a change of site.
    warnArmed_ = true;
    grossEntered_ = false;
    setPickerDate(ReportDate, EpullActivityCalc::proposedReportDate(Date::today()));
    const std::vector<activity::ElectronicsSite> sites = activity::electronicsSites(dm_.SiteInfo);
    // Without an electronics site the window goes on with "000" and an empty name; "Next Site" is
    // then hidden as there is nothing to step to, while the "?" button can still bring a site.
    if (sites.empty()) takeSite("000", "");
    else takeSite(sites.front().site, sites.front().name);
    if (sites.empty()) {
        showIf(NextBtn, false);
        msg(kNoElectronicsSite);
    }
    clearEntry();
    // The check table must be open and unfiltered from here on: the search for an already saved
    // set and the append of the new records both work on it.
    dm_.CheckInfo.setFiltered(false);
    if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
    CancelBtn->setFocus();
}

// The filter is taken off before the table is closed, so this window leaves no filter of its own
// behind.
void TEtabRptFrm::FormClose() {
    dm_.SiteInfo.close();
    dm_.CheckInfo.setFiltered(false);
    dm_.CheckInfo.close();
}

void TEtabRptFrm::CancelBtnClick() { Close(); }

// ---- the site ----

void TEtabRptFrm::takeSite(const std::string& site, const std::string& name) {
    site_ = site;
    siteName_ = name;
    setTextOf(Site, site_);
    SiteName->setText(QString::fromStdString(siteName_));
}

// Sets the amounts to zero but leaves grossEntered_ alone; each caller sets that flag to false
// itself, otherwise a save of zeros would pass the check in SaveBtnClick.
void TEtabRptFrm::clearEntry() {
    gross_ = prizes_ = idealNet_ = deposits_ = longShort_ = Amount();
    showAmounts();
}

// Rewrites all five fields from the members, so whatever was typed is replaced by the formatted
// amount that will really be saved.
void TEtabRptFrm::showAmounts() {
    setTextOf(Gross, money(gross_));
    setTextOf(Prizes, money(prizes_));
    setTextOf(IdealNet, money(idealNet_));
    setTextOf(TotalDep, money(deposits_));
    setTextOf(LongShort, money(longShort_));
}

// The entry is cleared before the picker opens, so the amounts are gone even when no site is
// chosen; an empty choice keeps the site that was there. Save is enabled again because a previous
// save disabled it.
void TEtabRptFrm::SiteBtnClick() {
    if (previous_) return;
    showIf(SavedLab, false);
    showIf(PrintBtn, false);
    SaveBtn->setEnabled(true);
    clearEntry();
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) takeSite(chosen, picker->mSiteName);
    }
    grossEntered_ = false;
}

void TEtabRptFrm::NextBtnClick() {
    if (previous_) return;
    showIf(SavedLab, false);
    showIf(PrintBtn, false);
    SaveBtn->setEnabled(true);
    clearEntry();
    grossEntered_ = false;
    // Takes the first listed site whose number is greater than the current one. The numbers are
    // compared as text, which follows their numeric order only while they have equal length: "002"
    // comes after "001". When none is greater the site stays, but the entry has already been
    // cleared.
    for (const activity::ElectronicsSite& s : activity::electronicsSites(dm_.SiteInfo))
        if (s.site > site_) return takeSite(s.site, s.name);
    msg(kLastSite);
}

// The site is only changed with "?" or "Next Site"; entering its field saves nothing and marks nothing.
void TEtabRptFrm::SiteEnter() {
    if (previous_) return;
    msg(kUseSiteButtons);
    SiteBtn->setFocus();
}

// ---- the amounts ----

void TEtabRptFrm::amountEnter(QLineEdit* box, Amount now) {
    // Kept for amountExit, which gives this amount back when the field is left blank. One member
    // is enough since one field is edited at a time.
    entered_ = now;
    if (now < kEmptiedBelow) box->clear();
}

// Blank text returns the amount remembered on entry, an unreadable one returns `before`, and a
// good one its value. The member is changed by the caller, never here.
Amount TEtabRptFrm::amountExit(QLineEdit* box, Amount before) {
    const std::string typed = core::trimmed(textOf(box));
    if (typed.empty()) return entered_;
    const std::optional<Amount> a = EpullActivityCalc::readAmount(typed);
    if (!a) {
        // Text that fails readAmount but still parses as an amount has too many decimals, such as
        // 12.345, and gets the message about decimals instead of the one about an illegal number.
        if (Amount::fromTyped(typed))
            msg(core::tooManyDecimalsMessage(typed, 2));
        else
            msg("THE AMOUNT [ " + typed + " ] IS NOT A LEGAL NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
        return before;
    }
    return *a;
}

void TEtabRptFrm::GrossEnter() {
    if (previous_) return;
    amountEnter(Gross, gross_);
    // Once a new gross is being entered a saved set can no longer be fetched over it; the button
    // returns at the next activation.
    showIf(GetPrevBtn, false);
}

void TEtabRptFrm::PrizesEnter() {
    if (previous_) return;
    amountEnter(Prizes, prizes_);
}

void TEtabRptFrm::TotalDepEnter() {
    if (previous_) return;
    amountEnter(TotalDep, deposits_);
}

// Every change of the gross proposes the ideal net as the deposits and sets the long/short to
// zero. With prizes of 800.00, a gross of 1,000.00 gives an ideal net and deposits of 200.00, and
// deposits typed earlier are replaced.
void TEtabRptFrm::GrossExit() {
    if (previous_) return;
    gross_ = amountExit(Gross, gross_);
    idealNet_ = gross_ - prizes_;
    deposits_ = idealNet_;
    longShort_ = Amount();
    showAmounts();
    // A gross of zero counts as not entered, so SaveBtnClick refuses it; a negative gross would
    // count as entered.
    grossEntered_ = !gross_.isZero();
}

// Works as GrossExit does, again overwriting the deposits with the ideal net, then moves on to
// Save because in the usual case the proposed deposits are right.
void TEtabRptFrm::PrizesExit() {
    if (previous_) return;
    prizes_ = amountExit(Prizes, prizes_);
    idealNet_ = gross_ - prizes_;
    deposits_ = idealNet_;
    longShort_ = Amount();
    showAmounts();
    showIf(SaveBtn, true);
    SaveBtn->setFocus();
}

void TEtabRptFrm::TotalDepExit() {
    if (previous_) return;
    showIf(PrintBtn, true);
    const std::string typed = core::trimmed(textOf(TotalDep));
    // A blank field means deposits of zero here, unlike the gross and the prizes, where blank
    // restores the former amount. That is why the text is tested before amountExit is called.
    deposits_ = typed.empty() ? Amount() : amountExit(TotalDep, deposits_);
    longShort_ = deposits_ - idealNet_;
    // With an ideal net of 200.00, deposits of 180.00 give -20.00: the first time the "short" text
    // is shown and the deposits go back to 200.00. The flag is already off when 180.00 is typed
    // again, so the -20.00 then stands.
    if (warnArmed_ && !longShort_.isZero()) {
        warnArmed_ = false;
        msg(longShort_.isNegative() ? kReportShort : kReportLong);
        deposits_ = idealNet_;
        longShort_ = Amount();
        showAmounts();
        backToField(TotalDep);
        return;
    }
    showAmounts();
    // A hidden button can't take the focus, so the focus stays where it is in that case.
    if (!SaveBtn->isHidden()) SaveBtn->setFocus();
}

// ---- saving and the saved sets ----

void TEtabRptFrm::SaveBtnClick() {
    if (!grossEntered_) {
        msg(kNoGross);
        return;
    }
    activity::EpullActivityInput in;
    // The values come from the members, which hold what the exit handlers accepted; the ideal net
    // and long/short are not passed, as compute receives only the three entered amounts.
    in.gross = gross_;
    in.prizes = prizes_;
    in.deposits = deposits_;
    in.site = site_;
    in.siteName = siteName_;
    in.reportDate = pickerDate(ReportDate);
    in.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    const activity::EpullActivity result = EpullActivityCalc::compute(in);
    // One record found for this site and date is enough to ask, not just a full set. The test runs
    // before the append, and any answer but Yes leaves the table and the entry unchanged.
    if (activity::savedActivity(dm_.CheckInfo, in.site, in.reportDate).any() &&
        msg(kAlreadySaved, MsgKind::Confirmation, Buttons::NoYes) != Answer::Yes)
        return;
    // The "9A", "9B" and "9C" records: one save, whole or not at all; the amounts stay for another try.
    try {
        data::appendAllOrNone(dm_.CheckInfo, result.records, kSaveName);
    } catch (const std::exception& e) {
        msg(data::notSavedText(kSaveName, e.what()), MsgKind::Error);
        return;
    }
    msg(kSavedNote);
    showIf(SavedLab, true);
    // Stops a second click from adding the same set again; choosing a site or a new activation
    // enables the button.
    SaveBtn->setEnabled(false);
    showIf(PrintBtn, true);
    showIf(GetPrevBtn, false);
    PrintBtn->setFocus();
}

void TEtabRptFrm::GetPrevBtnClick() {
    const activity::SavedEpullActivity saved =
        activity::savedActivity(dm_.CheckInfo, site_, pickerDate(ReportDate));
    if (saved.gross) setTextOf(Gross, money(gross_ = *saved.gross));
    if (saved.prizes) setTextOf(Prizes, money(prizes_ = *saved.prizes));
    if (saved.deposits) setTextOf(TotalDep, money(deposits_ = *saved.deposits));
    if (!saved.complete()) {
        msg(kNoSavedSet);
        return;
    }
    // From here the enter and exit handlers return at once, so moving through the fields can't
    // recalculate or overwrite the saved amounts. It is set only when the set is complete.
    previous_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBtn, NextBtn, GetPrevBtn, SaveBtn}) showIf(w, false);
    showIf(PrintBtn, true);
    // The two derived amounts are worked out from the saved 9A, 9B and 9C. Gross 1,000.00, prizes
    // 800.00 and deposits 180.00 show an ideal net of 200.00 and a long/short of -20.00.
    idealNet_ = gross_ - prizes_;
    longShort_ = deposits_ - idealNet_;
    showAmounts();
}

// ---- the printed report ----

void TEtabRptFrm::PrintBtnClick() {
    previous_ = false;
    showIf(SavedLab, false);
    // Calculated again so that the printed ideal net and long/short agree with the three amounts
    // printed beside them, whether those were typed or fetched.
    idealNet_ = gross_ - prizes_;
    longShort_ = deposits_ - idealNet_;
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 10;
    layout.pageLines = 56;
    app::ReportPageFrame::run(reg_, layout, [this](app::ReportPageFrame& f) {
        PrintHeading(f);
        PrintBody(f);
        PrintBottom(f);
    });
}

void TEtabRptFrm::PrintHeading(app::ReportPageFrame& f) {
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    f.headingLine(0);
    f.down(f.L() * 3 / 2);
    f.text(0, "Electronic Pulltabs Activity");
    f.lines(2);
    f.rule(0, 81);
    f.down(4);
    f.text(0, org.NAME);
    f.lines(1);
    f.text(0, org.CHAR_LIC + "-" + site_ + ": " + siteName_);
    // The report date is the one now in the picker, which is also the date a save or a look-up
    // uses.
    const Date d = pickerDate(ReportDate);
    f.textRight(82, d.monthName() + " " + std::to_string(d.day()) + ", " + std::to_string(d.year()));
    f.lines(2);
    f.rule(0, 81);
}

void TEtabRptFrm::PrintBody(app::ReportPageFrame& f) {
    f.lines(2);
    // The number beside each text is how many lines to move down after printing it: 1 goes to the
    // next line, 2 leaves a blank one, and the last text needs no move.
    const std::pair<std::string, int> lines[] = {
        {"Total Gross/Income =  " + money(gross_) + "       ( 9A in Financial Records)", 1},
        {"Total Prizes              =  " + money(prizes_) + "       ( 9B in Financial Records)", 1},
        {"---------------------------------------", 1},
        {"Reported Net            =  " + money(deposits_) + "        ( 9C in Financial Records)", 2},
        {"Ideal Net         =  " + money(idealNet_), 2},
        {"Long/Short      =  " + money(longShort_), 4},
        {"9A and 9B are reported on Line 9 of the FORM-G1 report and Line 2 of the LG100A.", 1},
        {"The NET reported on line 9 of the FORM-G1 and on the LG100A Line 2 is the IDEAL NET.", 2},
        {"The IDEAL net to be reported (9A minus 9B) is specified by the DOR and the GCB.", 2},
        {"The difference between the IDEAL NET and 9C above is reported on Line 22", 1},
        {"of the LG100A (the Long/Short) is included in the total expenses of the LG100A", 1},
        {"which are reported in the FORM-G1.", 2},
        {"The recorded 9A, 9B and 9C may be edited in the FINANCIAL records, if needed.", 0},
    };
    for (const auto& [text, down] : lines) {
        f.text(10, text);
        f.lines(down);
    }
}

// The revision mark sits at a fixed place of the sheet: the top offset does not move it.
void TEtabRptFrm::PrintBottom(app::ReportPageFrame& f) {
    f.setY(56 * f.L());
    f.text(10, "Qvd 2019");
}
