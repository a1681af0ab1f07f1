/*
 * Shows one site's rent as a worked calculation, lets three of its amounts be typed, and passes
 * the outcome to the printer or to the financial entry window. Opening the window gathers the
 * launcher's figures, the site's rates and the bar bingo into input_; recompute() turns that into
 * result_, and DisplayIt() writes it to the fields. Leaving a typed field changes input_ and goes
 * through the same path, so screen, check and printed page all draw on one result. The launcher
 * must have its month, site and figures set before the window is shown, and it reads mChkWritten
 * and its own mQuitNow afterwards.
 */
#include "management/RentSite1Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "finance/EditFinFrm.h"
#include "management/RentSiteFrm.h"
#include "management/RentSummaryPrint.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_RentSite1Frm.h"

using core::Amount;
using ui::setTextOf;
using ui::showIf;
using ui::textOf;

namespace {

constexpr const char* kRateGuard =
    "Based on the SITE information\n\rCorrect/Change it there.\n\r\rClick 'OK' to continue.";
constexpr const char* kMaxGuard = "Based on the SITE information of Booth/No Booth and the option indicated.";
constexpr const char* kByOtherBelowZero =
    "The rent paid by another organization cannot be below 0.00.\n\rThe amount before returns.\n\r\rClick 'OK' to "
    "continue.";

// Amounts show two places and rates four, because a rate such as 0.0125 would lose digits at two.
std::string money(Amount a) { return core::formatFixed(a, 2); }
std::string rate(Amount a) { return core::formatFixed(a, 4); }

// Quotes the rejected text without its outer blanks, so the user sees what was read after the
// field has gone back to the earlier amount.
std::string notAnAmount(const std::string& typed) {
    return "'" + core::trimmed(typed) + "' is not an amount.\n\rType it as 1234.56 or -1234.56; the amount before "
           "returns.\n\r\rClick 'OK' to continue.";
}

}  // namespace

// The site record is copied into record_, while the registry, the data module and the launcher are
// held by reference and must outlive the window. reg.dmForm is dereferenced here, so it must
// already exist.
TRentSite1Frm::TRentSite1Frm(session::Registry& reg, TRentSiteFrm& launcher, const data::SiteInfoRecord& site,
                             QWidget* parent)
    : ui::Form(reg.host, parent),
      form_(std::make_unique<Ui::RentSite1Frm>()),
      reg_(reg),
      dm_(*reg.dmForm),
      launcher_(launcher),
      record_(site) {
    form_->setupUi(this);
    Ui::RentSite1Frm& f = *form_;
    // The public pointers are aliases of widgets that setupUi() has just created, so this copying
    // has to follow it and come before any use of them below.
    Site = f.Site, SiteName = f.SiteName, TopLab = f.TopLab, CancelBtn = f.CancelBtn, NextBtn = f.NextBtn;
    BoothLab = f.BoothLab, BoothGames = f.BoothGames, BoothRate = f.BoothRate, BoothPay = f.BoothPay;
    DispenserGames = f.DispenserGames, DispenserRate = f.DispenserRate, DispenserPay = f.DispenserPay;
    BarOpGames = f.BarOpGames, BarOpRate = f.BarOpRate, BarOpPay = f.BarOpPay;
    EGames = f.EGames, Erate = f.Erate, Epay = f.Epay, Other1Lab = f.Other1Lab, Other2Lab = f.Other2Lab;
    MaxRent = f.MaxRent, ByOther = f.ByOther, NetMaxRent = f.NetMaxRent, BoothRent = f.BoothRent;
    TotalLab = f.TotalLab, BBTotal = f.BBTotal, RentBingo = f.RentBingo, AdjustLab = f.AdjustLab, AdjRent = f.AdjRent;
    RentTotal = f.RentTotal, ChkMonthLab = f.ChkMonthLab, BarShort = f.BarShort, EnterAmtLab = f.EnterAmtLab;
    NetRent = f.NetRent, WriteChkBtn = f.WriteChkBtn, PrintBtn = f.PrintBtn;
    SBingo = f.SBingo, BBingo = f.BBingo, SBingoNet = f.SBingoNet, BingoPer = f.BingoPer, BingoRent = f.BingoRent;

    // Display fields: shown, never read back. The rates and the maximum say where they come from.
    for (QLineEdit* e : {Site, SiteName, BoothGames, BoothRate, BoothPay, DispenserGames, DispenserRate, DispenserPay,
                         BarOpGames, BarOpRate, BarOpPay, EGames, Erate, Epay, MaxRent, NetMaxRent, BoothRent, BBTotal,
                         RentBingo, RentTotal, NetRent, SBingo, BBingo, SBingoNet, BingoPer, BingoRent}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // These five get click focus back after the loop above took focus from all display fields; in
    // the other order the loop would undo it. A click then triggers the enter handler, which
    // explains where the value comes from.
    for (QLineEdit* e : {BoothRate, BarOpRate, Erate, BingoPer, MaxRent}) e->setFocusPolicy(Qt::ClickFocus);
    for (QLineEdit* e : {BoothRate, BarOpRate, Erate}) ui::onFieldEnter(e, [this] { LessEnter(); });
    ui::onFieldEnter(BingoPer, [this] { BingoPerEnter(); });
    ui::onFieldEnter(MaxRent, [this] { MaxRentEnter(); });
    ui::onFieldExit(ByOther, [this] { ByOtherExit(); }, CancelBtn);
    ui::onFieldExit(AdjRent, [this] { AdjRentExit(); }, CancelBtn);
    ui::onFieldExit(BarShort, [this] { BarShortExit(); }, CancelBtn);
    AdjRent->setFocusPolicy(Qt::ClickFocus);  // reached with the mouse; the by-other and shortage are tab stops

    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(WriteChkBtn, &QPushButton::clicked, this, [this] { WriteChkBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });

    ui::applyBoldRule(this);
    for (QLineEdit* e : {BoothGames, BoothPay, DispenserGames, DispenserPay, BarOpGames, BarOpPay, EGames, Epay, MaxRent,
                         ByOther, NetMaxRent, BoothRent, BBTotal, RentBingo, AdjRent, RentTotal, BarShort, NetRent,
                         SBingo, BBingo, SBingoNet, BingoRent})
        ui::sizeToChars(e, 11);
    for (QLineEdit* e : {BoothRate, DispenserRate, BarOpRate, Erate, BingoPer}) ui::sizeToChars(e, 8);
    ui::sizeToChars(Site, 4);
    ui::sizeToChars(SiteName, 30);
    for (QLineEdit* e : {ByOther, AdjRent, BarShort}) ui::setupAmountEdit(e, 11);
    // The texts listed are those the program may put into the control later, as with the two
    // captions FormActivate() chooses for CancelBtn. A caption added elsewhere belongs in these
    // lists too.
    ui::fitTexts(TopLab, {"Booth, Bar-Op  and Dispenser(s) Operation", "Operation-Type NOT specified for SITE"});
    ui::fitTexts(BoothLab, {"Booth Games", "Non-BarOp Games"});
    ui::fitTexts(AdjustLab, {management::kAdjustment, management::kAdjustForLoss});
    ui::fitTexts(EnterAmtLab, {management::kPromptFromBarOp, management::kPromptBarAndEGames,
                               management::kPromptStartBank, management::kPromptTyped});
    ui::fitTexts(ChkMonthLab, {"Check in September."});
    ui::fitTexts(CancelBtn, {"&Cancel", "E&xit"});
    // These three are the controls that showIf() hides and shows while the window is in use.
    ui::keepPlace(NextBtn);
    ui::keepPlace(Other1Lab);
    ui::keepPlace(Other2Lab);
    ui::fitTitle(this);
}

// Defined here because the header only forward-declares Ui::RentSite1Frm, and the unique_ptr needs
// the complete type to delete it.
TRentSite1Frm::~TRentSite1Frm() = default;

// Starts the window from a clean state: the launcher's quit flag and the check flag are cleared,
// the input is built anew, and the first result is computed and shown. With mQuitNow cleared here,
// any way of closing other than CancelBtn lets the launcher go on to its next site.
void TRentSite1Frm::FormActivate() {
    setCaption(management::rentWindowCaption(launcher_.monthText()));
    launcher_.mQuitNow = false;
    mChkWritten = false;
    // There is a next site only in a run over all active sites with more than one of them. A run
    // over all with mSiteCount 1 gives false, so NextBtn is hidden and CancelBtn reads "E&xit".
    const bool stepping = launcher_.mAllActive && launcher_.mSiteCount > 1;
    showIf(NextBtn, stepping);
    CancelBtn->setText(stepping ? QStringLiteral("&Cancel") : QStringLiteral("E&xit"));
    WriteChkBtn->setEnabled(true);

    mTestSite = launcher_.mTestSite;
    site_ = management::rentSite(record_);
    setTextOf(Site, mTestSite);
    setTextOf(SiteName, site_.name);

    // A fresh input drops amounts typed before this activation, including a typed bar shortage.
    input_ = management::RentInput{};
    input_.site = site_;
    // The launcher fills these figures in its siteStep() just before showing this window; they are
    // copied here and not fetched again by later recomputations.
    input_.figures = launcher_.figures();
    input_.barBingo = management::barBingoOf(dm_, mTestSite, launcher_.mThisMon1st, launcher_.mNextMon1st);
    ChkMonthLab->setText(QStringLiteral("Check ") + launcher_.ChkMonth->text());
    TotalLab->setText(QStringLiteral("Total w/o Bingo"));
    recompute();
    // The warnings exist only once recompute() has run. They are shown here and not in
    // recompute(), so leaving a typed field does not bring them up again.
    for (const std::string& w : result_.warnings) msg(w);
    PrintBtn->setFocus();
}

// The one place that sets result_ and mNetRent. It calculates from the whole of input_ each time
// and never from the previous result, so an adjustment of 50.00 changed to 30.00 counts as 30.00,
// not 80.00.
void TRentSite1Frm::recompute() {
    result_ = management::computeRent(input_);
    mNetRent = result_.netRent;
    DisplayIt();
}

// Copies result_ and the site's rates to the screen without calculating. The three typed fields
// are overwritten as well, which is how a refused or capped entry gives way to the figure the
// calculation holds.
void TRentSite1Frm::DisplayIt() {
    const management::RentResult& r = result_;
    TopLab->setText(QString::fromStdString(r.topLab));
    BoothLab->setText(QString::fromStdString(r.boothLab));
    AdjustLab->setText(QString::fromStdString(r.adjustLab));
    EnterAmtLab->setText(QString::fromStdString(r.enterAmtLab));
    showIf(Other1Lab, r.showOtherLabs);
    showIf(Other2Lab, r.showOtherLabs);
    // The bingo rent appears twice, in the bingo block (BingoRent) and as a line of the total
    // (RentBingo); both take r.bingoRent so they cannot differ.
    const std::pair<QLineEdit*, Amount> amounts[] = {
        {BoothGames, r.boothGames}, {BoothPay, r.boothPay},       {DispenserGames, r.dispenserGames},
        {DispenserPay, r.dispenserPay}, {BarOpGames, r.barOpGames}, {BarOpPay, r.barOpPay},
        {EGames, r.eGames},         {Epay, r.ePay},               {ByOther, r.byOther},
        {BoothRent, r.boothToPay},  {BBTotal, r.totalWithoutBingo}, {SBingo, r.bingoTotal},
        {BBingo, r.barBingo},       {SBingoNet, r.stdBingoNet},   {BingoRent, r.bingoRent},
        {RentBingo, r.bingoRent},   {AdjRent, r.adjustment},      {RentTotal, r.rentTotal},
        {BarShort, r.barShort},     {NetRent, r.netRent}};
    for (const auto& [field, value] : amounts) setTextOf(field, money(value));
    // The two maximums come from the result as finished text instead of through money();
    // PrintBtnClick() takes the same texts, so page and screen agree.
    setTextOf(MaxRent, r.maxRentText());
    setTextOf(NetMaxRent, r.netMaxRentText());
    const std::pair<QLineEdit*, Amount> rates[] = {{BoothRate, site_.boothRate},
                                                   {DispenserRate, site_.dispenserRate},
                                                   {BarOpRate, site_.barOpRate},
                                                   {Erate, site_.electronicRate},
                                                   {BingoPer, site_.bingoRate}};
    for (const auto& [field, value] : rates) setTextOf(field, rate(value));
}

std::optional<Amount> TRentSite1Frm::readAmount(QLineEdit* field, Amount last) {
    const std::string typed = textOf(field);
    if (const std::optional<Amount> a = Amount::fromTyped(typed)) return a;
    msg(notAnAmount(typed), ui::MsgKind::Warning);
    setTextOf(field, money(last));
    return std::nullopt;
}

// A negative amount leaves input_.byOther as it was, and one above kBoothMaxRent is cut to it:
// 2000.00 is stored as 1750.00, while -5.00 is refused. Recomputing in every case also redraws the
// field, which replaces the refused text.
void TRentSite1Frm::ByOtherExit() {
    if (const std::optional<Amount> a = readAmount(ByOther, input_.byOther)) {
        if (a->isNegative()) {
            msg(kByOtherBelowZero, ui::MsgKind::Warning);
        } else {
            input_.byOther = *a > management::kBoothMaxRent ? management::kBoothMaxRent : *a;
        }
    }
    recompute();
    PrintBtn->setFocus();
}

void TRentSite1Frm::AdjRentExit() {
    if (const std::optional<Amount> a = readAmount(AdjRent, input_.adjustment)) input_.adjustment = *a;
    recompute();
}

// The amount to fall back on is the shortage in result_, since until one is typed the field shows
// the calculated figure. Once stored, typedBarShort stays in input_ until the window is activated
// again.
void TRentSite1Frm::BarShortExit() {
    if (const std::optional<Amount> a = readAmount(BarShort, result_.barShort)) input_.typedBarShort = *a;
    recompute();
}

// Focus leaves the read-only field after the message, so a further click enters it anew and
// explains again.
void TRentSite1Frm::LessEnter() {
    msg(kRateGuard);
    CancelBtn->setFocus();
}

void TRentSite1Frm::MaxRentEnter() {
    msg(kMaxGuard);
    CancelBtn->setFocus();
}

void TRentSite1Frm::BingoPerEnter() {
    msg(kRateGuard);
    CancelBtn->setFocus();
}

void TRentSite1Frm::NextBtnClick() { setModalResult(ui::mrOk); }

// The flag must be set before the launcher gets control back, because its loop over the sites
// looks at it right after this window closes.
void TRentSite1Frm::CancelBtnClick() {
    launcher_.mQuitNow = true;
    setModalResult(ui::mrCancel);
}

// Lends the rent to the financial entry window and learns from the hand-off whether a check was
// saved. Without that window the hand-off is skipped and mChkWritten keeps its value, so the
// reminder appears if no check has been written.
void TRentSite1Frm::WriteChkBtnClick() {
    if (reg_.EditFinFrm) {
        TEditFinFrm& fin = *reg_.EditFinFrm;
        // The hand-off's flags are cleared on every way out, an error included.
        struct Clear {
            TEditFinFrm& fin;
            session::MainWindow* main;
            ~Clear() {
                fin.mFromRent = false;
                if (main) main->mFromMain = false;
            }
        } clear{fin, reg_.MainFrm};
        // Both flags are raised after the guard exists, so an exception from any later step still
        // lowers them. MainFrm may be null, here and in the guard.
        if (reg_.MainFrm) reg_.MainFrm->mFromMain = true;
        fin.mFromRent = true;
        fin.mDate = launcher_.mNextMon1st;
        fin.mBarShort = result_.barShort;
        // The hand-off is built anew on each click, so the flag read back after ShowModal()
        // belongs to this check and not to an earlier site's.
        fin.RentCheckHandOff = finance::RentCheck{textOf(SiteName), textOf(Site), mNetRent, launcher_.monthText(), false};
        fin.ShowModal();
        mChkWritten = fin.RentCheckHandOff.mChkWritten;
    }
    if (mChkWritten) {
        // Disabling the button prevents a second check for the same site; FormActivate() enables
        // it again.
        WriteChkBtn->setEnabled(false);
    } else {
        msg(management::rentCheckReminder(mTestSite));
    }
    PrintBtn->setFocus();
}

// Copies the current result into a page of its own, so the printout has the typed amounts in it.
// The drawing callback refers to this local page, which lives until run() has returned.
void TRentSite1Frm::PrintBtnClick() {
    management::RentSummaryPage page;
    page.orgName = launcher_.mOrgName;
    page.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    page.monthName = launcher_.monthText();
    page.yearText = launcher_.yearText();
    page.site = site_;
    page.rent = result_;
    page.maxRentText = result_.maxRentText();
    page.byOtherText = money(result_.byOther);
    page.netMaxRentText = result_.netMaxRentText();
    page.chkMonthLab = ChkMonthLab->text().toStdString();
    page.chkWritten = mChkWritten;
    // A cancelled dialog prints nothing and tells nothing; a printer fault is told by run().
    if (!app::ReportPageFrame::run(
            reg_, management::rentSummaryLayout(),
            [&](app::ReportPageFrame& f) { management::drawRentSummary(f, page); }, {}, ""))
        return;
    ui::normalCursor();
    msg(management::kRentPrintComplete);
}
