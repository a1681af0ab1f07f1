#include "gcb/SchedA2Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "data/MonthEnd.h"
#include "data/dmForm.h"
#include "gcb/Lg100aPrint.h"
#include "gcb/SchedAFrm.h"
#include "platform/ui/PartDisplay.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/AmountBox.h"
#include "ui_SchedA2Frm.h"

using namespace ui;
using core::Amount;
using taxreturn::leaveAmountBox;
using taxreturn::TypedAmount;

namespace {

constexpr const char* kSaveG1First =
    "YOU MUST DISPLAY AND SAVE FORM-G1\n\rBEFORE YOU CAN COMPLETE THE NET PROFIT\n\rDISPLAYED FOR THE LG100A.\n\r\r"
    "CLICK 'OK' TO CONTINUE.";
constexpr const char* kLongShortPrinted = "       PRINT INFORMATION COMPLETE.\n\r\r           CLICK 'OK' TO CONTINUE.";

std::string money(Amount a) { return core::formatNumber(a, core::kMoneyPattern); }

}  // namespace

TSchedA2Frm::TSchedA2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedA2Frm>()), reg_(reg) {
    form_->setupUi(this);
    Ui::SchedA2Frm& f = *form_;
    Month = f.Month, Year = f.Year, Site = f.Site, SiteName = f.SiteName, Line29Lab = f.Line29Lab;
    SavedLab = f.SavedLab;
    LnA = f.LnA, LnB = f.LnB, LnC = f.LnC, LnE = f.LnE, LnF = f.LnF, LnG = f.LnG, LnH = f.LnH, LnI = f.LnI;
    LnJ = f.LnJ, LnK = f.LnK, LnL = f.LnL, LnM = f.LnM, Ln24 = f.Ln24, Ln25A = f.Ln25A, Ln25B = f.Ln25B;
    Ln25 = f.Ln25, LnEndInv = f.LnEndInv, Ln26 = f.Ln26;
    LossBtn = f.LossBtn, LSDetailBtn = f.LSDetailBtn, PrtLSbutton = f.PrtLSbutton, Save26Btn = f.Save26Btn;
    PrintBtn = f.PrintBtn, GoPart1Btn = f.GoPart1Btn, NextSiteBtn = f.NextSiteBtn, ExitBtn = f.ExitBtn;

    connect(LossBtn, &QPushButton::clicked, this, [this] { LossBtnClick(); });
    connect(LSDetailBtn, &QPushButton::clicked, this, [this] { LSDetailBtnClick(); });
    connect(PrtLSbutton, &QPushButton::clicked, this, [this] { PrtLSbuttonClick(); });
    connect(Save26Btn, &QPushButton::clicked, this, [this] { Save26BtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(GoPart1Btn, &QPushButton::clicked, this, [this] { GoPart1BtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    onFieldEnter(Ln25A, [this] { Ln25AEnter(); });
    // The start-bank figures go into the return as they are left, also on the way to "E&xit" (their
    // check never holds the focus: a figure it refuses is put back as it was).
    onFieldExit(Ln25A, [this] { Ln25AExit(); }, nullptr);
    onFieldEnter(Ln25B, [this] { Ln25BEnter(); });
    onFieldExit(Ln25B, [this] { Ln25BExit(); }, nullptr);

    applyBoldRule(this);
    setupAmountEdit(Ln25A, 12);
    setupAmountEdit(Ln25B, 12);
    // These four are the widgets that the handlers show and hide while the window is open.
    for (QWidget* w : {static_cast<QWidget*>(SavedLab), static_cast<QWidget*>(Save26Btn),
                       static_cast<QWidget*>(LSDetailBtn), static_cast<QWidget*>(NextSiteBtn)})
        keepPlace(w);
    for (QPushButton* b : {LossBtn, LSDetailBtn, PrtLSbutton, Save26Btn, PrintBtn, GoPart1Btn, NextSiteBtn, ExitBtn})
        installNextFieldKeys(b);
}

TSchedA2Frm::~TSchedA2Frm() = default;

void TSchedA2Frm::FillFromA() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    setCaption(a.partCaption(2));
    Month->setText(QString::fromStdString(a.monthText()));
    Year->setText(QString::fromStdString(a.yearText()));
    Site->setText(QString::fromStdString(a.mTestSite));
    SiteName->setText(QString::fromStdString(a.mSiteName));
    showIf(SavedLab, false);
    // The long and short detail is offered for a single month only, not for a period of several.
    showIf(LSDetailBtn, a.mForMonths <= 1);
    showIf(NextSiteBtn, a.walkingSites());
    const std::pair<QLineEdit*, Amount> lines[] = {
        {LnA, a.mA},    {LnB, a.mB},    {LnC, a.mC},    {LnE, a.mE},
        {LnF, a.mF},    {LnG, a.mG},    {LnH, a.mH},    {LnI, a.mI},
        {LnJ, a.mJ},    {LnK, a.mK},    {LnL, a.mL},    {LnM, -a.mM},
        {Ln24, gcb::lg100aLine24(a.resultFields())},    {Ln25A, a.mStartBanks},
        {LnEndInv, a.mEndInv}, {Ln26, a.m26}};
    for (const auto& [box, value] : lines) setTextOf(box, money(value));
    setTextOf(Ln25B, core::formatFixed(a.m25B, 2));
    showLine27();
    Line29Lab->setText(QString::fromStdString(
        "29: Net Profit after-taxes [11C - 24 - (" + money(a.mTaxShare) +
        (a.mForMonths > 1 ? ")*] for the period . . . . . . . . . . . . . . . ."
                          : ")*] for this month . . . . . . . . . . . . . .")));
    // Hidden at first when nothing is due. Ln25BExit shows the button after any figure it reads,
    // zero included, so a zero can be saved too.
    showIf(Save26Btn, !a.m25B.isZero());
    // Without mFoundX the net profit is incomplete: the label turns red, printing is disabled and
    // FormActivate tells the person to save Form G1 first.
    Line29Lab->setStyleSheet(a.mFoundX ? QString() : QStringLiteral("color: red;"));
    PrintBtn->setEnabled(a.mFoundX);
}

// Reads TSchedAFrm and not the boxes, so a handler must store its new amount there before calling
// this.
void TSchedA2Frm::showLine27() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    setTextOf(Ln25, money(gcb::lg100aLine27(a.resultFields())));
}

void TSchedA2Frm::FormActivate() {
    reg_.SchedAFrm->mDoNextNow = false;
    mDoNextPart = false;
    // Filling comes before the message, so the figures are already set when the person reads it.
    // The focus then goes to a button, away from the amount boxes whose exit handlers store data.
    FillFromA();
    if (!reg_.SchedAFrm->mFoundX) msg(kSaveG1First);
    GoPart1Btn->setFocus();
}

void TSchedA2Frm::FormClose() { partClosed(mDoNextPart, reg_.SchedAFrm->mRepeat); }

void TSchedA2Frm::Ln25AEnter() {
    // One remembered_ serves both boxes, so it belongs to the box entered last. The exit handler
    // of one box must therefore run before the enter handler of the other.
    taxreturn::enterAmountBox(Ln25A, remembered_);
    showIf(SavedLab, false);
}

void TSchedA2Frm::Ln25BEnter() {
    taxreturn::enterAmountBox(Ln25B, remembered_);
    showIf(SavedLab, false);
}

// A refused entry ends here with nothing written. A figure that was read is shown with two
// decimals and used; in the remaining case the amount already held is used, so merely passing
// through the box still writes the record.
void TSchedA2Frm::Ln25AExit() {
    TSchedAFrm& a = *reg_.SchedAFrm;
    const TypedAmount typed = leaveAmountBox(*this, Ln25A, remembered_);
    if (typed.kind == TypedAmount::Refused) return;  // told; nothing written
    const Amount value = typed.kind == TypedAmount::Read ? typed.value : a.mStartBanks;
    if (typed.kind == TypedAmount::Read) setTextOf(Ln25A, core::formatFixed(value, 2));
    // The site's start banks of the month, written whenever the box is left.
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    try {
        // The "87" record is dated the last day of the month: with mNextMon1st at 1 February 2024,
        // addDays(-1) gives 31 January 2024.
        data::upsertMonthEnd(reg_.dmForm->CheckInfo,
                             data::monthEndRecord("87", a.mTestSite, a.mNextMon1st.addDays(-1), value, "Start-Bank",
                                                  a.mSiteName, lic));
    } catch (const std::exception& e) {
        tellError(e);
        return;
    }
    a.mStartBanks = value;
    showLine27();
}

void TSchedA2Frm::Ln25BExit() {
    TSchedAFrm& a = *reg_.SchedAFrm;
    const TypedAmount typed = leaveAmountBox(*this, Ln25B, remembered_);
    if (typed.kind == TypedAmount::Refused) return;  // told; nothing changes
    if (typed.kind == TypedAmount::Read) {
        // A loss due cannot be negative: -50 typed becomes 0.00 in the box and in m25B. The start
        // banks have no such limit.
        const Amount value = typed.value.isNegative() ? Amount() : typed.value;
        setTextOf(Ln25B, core::formatFixed(value, 2));
        showIf(Save26Btn, true);
        a.m25B = value;
    }
    showLine27();
}

// Saves a.m25B and not the text of the box, so it relies on Ln25BExit having run when the focus
// left the box. The "86" record is dated the first of the next month, 1 February 2024 for January,
// one day after the "87" record of the same site. After an error the saved label stays hidden and
// the focus does not move.
void TSchedA2Frm::Save26BtnClick() {
    TSchedAFrm& a = *reg_.SchedAFrm;
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    try {
        data::upsertMonthEnd(reg_.dmForm->CheckInfo, data::monthEndRecord("86", a.mTestSite, a.mNextMon1st, a.m25B,
                                                                           "Previous Game-Loss Due", a.mSiteName, lic));
    } catch (const std::exception& e) {
        tellError(e);
        return;
    }
    showIf(SavedLab, true);
    ExitBtn->setFocus();
}

// Purely informative: it reads the loss counts and totals already in TSchedAFrm and changes
// nothing.
void TSchedA2Frm::LossBtnClick() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    msg("THIS IS ADVISORY ONLY.\n\r\rTHE 'LOSS' GAME COUNT IS " + std::to_string(a.mLCCount) + "\n\r" +
        "WITH TOTAL LOSSES OF $" + money(a.mLCLosses) + "\n\r\r" + "PLUS LOSSES FORWARD LAST MONTH OF $" +
        money(a.mLCDue) + "\n\r\r" + "THE COUNT OF LOSS CHECKS IS " + std::to_string(a.mLCChecks) + "\n\r" +
        "TOTAL 'LC' CHECKS THIS MONTH IS $" + money(a.mLC) + "\n\r\r" + "YOU MIGHT CHECK THE SITE(s) INDICATED" +
        "\n\r" + "FOR ANY/ALL 'LC' LOSS CHECKS?" + "\n\r\r" + "CLICK 'OK' TO CONTINUE.");
}

// FillFromA hides this button for a period of several months, so the amounts shown are those of
// one month. They come from TSchedAFrm as they stand, a negative one meaning long.
void TSchedA2Frm::LSDetailBtnClick() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    msg("      PAPER BINGO       =  " + money(a.mBingoLS) + "\n\r" + "      RAFFLES               =  " + money(a.m2LS) +
        "\n\r" + "      E-PULLTABS          =  " + money(a.mePulltabLS) + "\n\r" + "      E-BINGO              =  " +
        money(a.meBingoLS) + "\n\r" + "\n\r" + "      SCHEDULE-B2's" + "\n\r" + "      BAR-OP               =  " +
        money(a.mBarOPShort) + "\n\r" + "      BOOTH-OP          =  " + money(a.mBoothOpShort) + "\n\r" +
        "      DISPENSER          =  " + money(a.mDisPensShort) + "\n\r" + "\n\r" +
        "      NEGATIVE '(  )' MEANS LONG." + "\n\r" + "      CLICK 'OK' TO CONTINUE.");
    GoPart1Btn->setFocus();
}

void TSchedA2Frm::PrtLSbuttonClick() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    const gcb::Lg100aHeading h = a.printHeading();
    const gcb::Lg100aResult r = a.resultFields();
    // The drawing callback refers to the local h and r, so it may be used only while run is still
    // executing.
    app::ReportPageFrame::run(
        reg_, gcb::lg100aLayout(), [&](app::ReportPageFrame& f) { gcb::drawLongShort(f, h, r); }, {},
        kLongShortPrinted);
    GoPart1Btn->setFocus();
}

void TSchedA2Frm::PrintBtnClick() {
    // Nothing is printed here: the flag must be set before the part is left, for the code that
    // takes over once the display ends.
    reg_.SchedAFrm->mPrint = true;
    leavePart(*this, mDoNextPart);
}

void TSchedA2Frm::GoPart1BtnClick() { backToPart(*this, mDoNextPart); }

void TSchedA2Frm::ExitBtnClick() { leavePart(*this, mDoNextPart); }

void TSchedA2Frm::NextSiteBtnClick() {
    // ExitBtnClick leaves in the same way but without this flag, which FormActivate clears each
    // time the part becomes active.
    reg_.SchedAFrm->mDoNextNow = true;
    leavePart(*this, mDoNextPart);
}
