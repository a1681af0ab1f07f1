/*
 * Displays part 1 of the figures that TSchedAFrm holds and hands control on to part 2, the next
 * site or the end of the display. Data flows one way: FillFromA copies texts, amounts and counts
 * from reg_.SchedAFrm into the controls, and no amount is calculated or stored here. Two flags
 * carry the person's choice: mDoNextPart, passed to the part display helpers, and mDoNextNow in
 * TSchedAFrm, set by the next-site button. FormActivate clears both, so reg_.SchedAFrm must exist
 * before the form becomes active.
 */
#include "gcb/SchedA1Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "gcb/SchedA2Frm.h"
#include "gcb/SchedAFrm.h"
#include "platform/ui/PartDisplay.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_SchedA1Frm.h"

using namespace ui;

namespace {

constexpr const char* kBingoInFinancial =
    "All BINGO ENTRIES or CORRECTIONS \n\rCAN BE MADE IN THE 'Financial' RECORDS.\n\rMISSING SESSIONS CAN BE ADDED "
    "UNDER 'Activity'.\n\r\rCLICK 'OK' TO CONTINUE.";

// The caller decides on visibility because the rules differ: a raffle count must be at least 1,
// while the other counts show for anything but 0. The text is set even when the label is hidden.
void showCount(QLabel* label, int count, bool shown) {
    label->setText(QString::number(count));
    showIf(label, shown);
}

}  // namespace

namespace gcb {

std::string operationTypes(bool booth, bool barOp, bool machine) {
    // The tests run from the most flags to the fewest, and the later ones rely on the earlier ones
    // having failed. The plain booth test, for example, is reached with barOp and machine both
    // true or one of them true only if a line above has not already returned, so there it means
    // booth alone.
    if (booth && barOp && machine) return "[x]Booth [x]Bar-Op [x]Machine(s)";
    if (booth && barOp) return "[x]Booth [x]Bar-Op [  ]Machine(s)";
    if (booth && machine) return "[x]Booth [  ]Bar-Op [x]Machine(s)";
    if (booth) return "[x]Booth [  ]Bar-Op [  ]Machine(s)";
    if (barOp && machine) return "[  ]Booth [x]Bar-Op [x]Machine(s)";
    if (barOp) return "[  ]Booth[ x]Bar-Op [  ]Machine(s)";
    if (machine) return "[  ]Booth [  ]Bar-Op [x] Machine(s)";
    return "[  ]Booth [  ] Bar-Op [  ]Machine(s)";
}

}  // namespace gcb

TSchedA1Frm::TSchedA1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedA1Frm>()), reg_(reg) {
    // setupUi creates the controls, so it must run before their pointers are copied into the
    // members. The copies are shortcuts and own nothing.
    form_->setupUi(this);
    Ui::SchedA1Frm& f = *form_;
    Month = f.Month, Year = f.Year, Site = f.Site, SiteName = f.SiteName, OpTypesLab = f.OpTypesLab;
    LeasedLab = f.LeasedLab, NoteLab = f.NoteLab, ExemptLab = f.ExemptLab;
    Ln08A = f.Ln08A, Ln08B = f.Ln08B, Ln08C = f.Ln08C, Ln09A = f.Ln09A, Ln09B = f.Ln09B, Ln09C = f.Ln09C;
    Ln01A = f.Ln01A, Ln01B = f.Ln01B, Ln01C = f.Ln01C, Ln06A = f.Ln06A, Ln06B = f.Ln06B, Ln06C = f.Ln06C;
    Ln03A = f.Ln03A, Ln03B = f.Ln03B, Ln03C = f.Ln03C, Ln04A = f.Ln04A, Ln04B = f.Ln04B, Ln04C = f.Ln04C;
    Ln02A = f.Ln02A, Ln02B = f.Ln02B, Ln02C = f.Ln02C, Ln07A = f.Ln07A, Ln07B = f.Ln07B, Ln07C = f.Ln07C;
    LnSBA = f.LnSBA, LnSBB = f.LnSBB, LnSBC = f.LnSBC, Ln05A = f.Ln05A, Ln05C = f.Ln05C;
    Ln10A = f.Ln10A, Ln10B = f.Ln10B, Ln10C = f.Ln10C;
    Pulls = f.Pulls, Pads = f.Pads, WTPads = f.WTPads, Raffs = f.Raffs, Tips = f.Tips, Sports = f.Sports;
    GoPart2Btn = f.GoPart2Btn, GoPart2Btn2 = f.GoPart2Btn2, NextSiteBtn = f.NextSiteBtn, ExitBtn = f.ExitBtn;

    for (QPushButton* b : {GoPart2Btn, GoPart2Btn2})
        connect(b, &QPushButton::clicked, this, [this] { GoPart2BtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    // The six bingo boxes share one handler, which sends the person to the financial records.
    for (QLineEdit* bingo : {Ln01A, Ln01B, Ln01C, Ln06A, Ln06B, Ln06C}) onFieldEnter(bingo, [this] { BingoEnter(); });
    applyBoldRule(this);
    // These are the widgets that FillFromA shows and hides; one that is newly switched there
    // belongs in this list as well.
    for (QWidget* w : {static_cast<QWidget*>(Pulls), static_cast<QWidget*>(Pads), static_cast<QWidget*>(WTPads),
                       static_cast<QWidget*>(Raffs), static_cast<QWidget*>(Tips), static_cast<QWidget*>(Sports),
                       static_cast<QWidget*>(ExemptLab), static_cast<QWidget*>(NextSiteBtn)})
        keepPlace(w);
    // Samples of the texts that FillFromA puts into these two labels. Longer wording there needs
    // its sample here changed too.
    fitTexts(OpTypesLab, {"[x]Booth [x]Bar-Op [x]Machine(s)", "[  ]Booth [  ] Bar-Op [  ]Machine(s)"});
    fitTexts(NoteLab, {"Note: The line numbers are different from Form-G1.",
                       "or INVOICE DATE is before & TO-SITE DATE is after the first ..."});
}

TSchedA1Frm::~TSchedA1Frm() = default;

void TSchedA1Frm::FillFromA() {
    const TSchedAFrm& a = *reg_.SchedAFrm;
    setCaption(a.partCaption(1));
    Month->setText(QString::fromStdString(a.monthText()));
    Year->setText(QString::fromStdString(a.yearText()));
    Site->setText(QString::fromStdString(a.mTestSite));
    // Site "000" stands for inventory not assigned to a site, so it gets a fixed name and a note
    // about dates instead of the one about line numbers.
    const bool org = a.mTestSite == "000";
    SiteName->setText(QString::fromStdString(org ? "INVENTORY not assigned TO-SITEs" : a.mSiteName));
    OpTypesLab->setText(QString::fromStdString(gcb::operationTypes(a.mBoothSite, a.mBarOp, a.mMachine)));
    LeasedLab->setText(a.mLeased ? "[x] Leased" : "[ ] Leased");
    NoteLab->setText(org ? "or INVOICE DATE is before & TO-SITE DATE is after the first ..."
                         : "Note: The line numbers are different from Form-G1.");
    const std::pair<QLineEdit*, core::Amount> lines[] = {
        {Ln08A, a.m8A},   {Ln08B, a.m8B},   {Ln08C, a.m8C},   {Ln09A, a.m9A},   {Ln09B, a.m9B},   {Ln09C, a.m9C},
        {Ln01A, a.m1A},   {Ln01B, a.m1B},   {Ln01C, a.m1C},   {Ln06A, a.m6A},   {Ln06B, a.m6B},   {Ln06C, a.m6C},
        {Ln03A, a.m3A},   {Ln03B, a.m3B},   {Ln03C, a.m3C},   {Ln04A, a.m3WTA}, {Ln04B, a.m3WTB}, {Ln04C, a.m3WTC},
        {Ln02A, a.m2A},   {Ln02B, a.m2B},   {Ln02C, a.m2C},   {Ln07A, a.m7A},   {Ln07B, a.m7B},   {Ln07C, a.m7C},
        {LnSBA, a.mSBA},  {LnSBB, a.mSBB},  {LnSBC, a.mSBC},  {Ln05A, a.m5A},   {Ln05C, a.m5C},   {Ln10A, a.m10A},
        {Ln10B, a.m10B},  {Ln10C, a.m10C}};
    for (const auto& [box, value] : lines) setTextOf(box, core::formatNumber(value, core::kMoneyPattern));
    showCount(Pulls, a.mPTgame, a.mPTgame != 0);
    showCount(Pads, a.mWHgame, a.mWHgame != 0);
    showCount(WTPads, a.mWTgame, a.mWTgame != 0);
    showCount(Raffs, a.mRaffCnt, a.mRaffCnt >= 1);
    showCount(Tips, a.mTBgame, a.mTBgame != 0);
    showCount(Sports, a.mSBgame, a.mSBgame != 0);
    showIf(ExemptLab, a.mSchedER);
    showIf(NextSiteBtn, a.walkingSites());
}

void TSchedA1Frm::FormActivate() {
    reg_.SchedAFrm->mDoNextNow = false;
    FillFromA();
    mDoNextPart = false;
    GoPart2Btn->setFocus();
}

void TSchedA1Frm::FormClose() { partClosed(mDoNextPart, reg_.SchedAFrm->mRepeat); }

void TSchedA1Frm::GoPart2BtnClick() {
    if (!reg_.SchedA2Frm) return;
    // The callback repeats the steps of FormActivate except for clearing mDoNextPart, which has
    // been handed to goToNextPart.
    goToNextPart(*this, mDoNextPart, *reg_.SchedA2Frm, reg_.SchedAFrm->mRepeat, true, [this] {
        reg_.SchedAFrm->mDoNextNow = false;
        FillFromA();
        GoPart2Btn->setFocus();
    });
}

void TSchedA1Frm::ExitBtnClick() { leavePart(*this, mDoNextPart); }

void TSchedA1Frm::NextSiteBtnClick() {
    // Set before leaving, since this flag is all that separates a move to the next site from a
    // plain exit.
    reg_.SchedAFrm->mDoNextNow = true;
    leavePart(*this, mDoNextPart);
}

void TSchedA1Frm::BingoEnter() {
    msg(kBingoInFinancial);
    // Moving the focus off the bingo box means that entering one again brings the message back.
    ExitBtn->setFocus();
}
