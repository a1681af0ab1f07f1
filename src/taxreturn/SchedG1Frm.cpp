/*
 * Shows the first part of the return from the fields of reg_.SchedGFrm, which must exist, and
 * changes none of them. FormActivate refills every box, so what is seen follows the fields at that
 * moment. Moving to part 2, leaving and closing go through the shared part helpers, which are
 * given mDoNext and the mRepeat of TSchedGFrm to tell navigation from the end of the display.
 */
#include "taxreturn/SchedG1Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/PartDisplay.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "taxreturn/SchedG2Frm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/SchedGParts.h"
#include "ui_SchedG1Frm.h"

using namespace ui;

namespace {
constexpr const char* kBingoInFinancial =
    "All BINGO ENTRY CORRECTIONS CAN\n\rBE MADE IN THE 'Financial' RECORDS.\n\r\rMISSING BINGO SESSIONS MAY BE "
    "ADDED\n\rUNDER 'ACTIVITY' .\n\r\rCLICK 'OK' TO CONTINUE.";

// A count beside a line, shown only when not 0.
void showCount(QLabel* label, int count) {
    // The text is set even when the label gets hidden, so no count of an earlier month stays in
    // it.
    label->setText(QString::number(count));
    showIf(label, count != 0);
}
}  // namespace

TSchedG1Frm::TSchedG1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedG1Frm>()), reg_(reg) {
    form_->setupUi(this);
    Ui::SchedG1Frm& f = *form_;
    OrgLic = f.OrgLic, OrgName = f.OrgName, SiteCount = f.SiteCount, MonYear = f.MonYear, MonLab = f.MonLab;
    GameCount = f.GameCount;
    Ln01A = f.Ln01A, Ln01B = f.Ln01B, Ln01C = f.Ln01C, Ln02A = f.Ln02A, Ln02B = f.Ln02B, Ln02C = f.Ln02C;
    Ln03A = f.Ln03A, Ln03B = f.Ln03B, Ln03C = f.Ln03C, Ln04A = f.Ln04A, Ln04B = f.Ln04B, Ln04C = f.Ln04C;
    Ln05A = f.Ln05A, Ln05C = f.Ln05C, Ln06A = f.Ln06A, Ln06B = f.Ln06B, Ln06C = f.Ln06C;
    Ln07A = f.Ln07A, Ln07B = f.Ln07B, Ln07C = f.Ln07C, Ln08A = f.Ln08A, Ln08B = f.Ln08B, Ln08C = f.Ln08C;
    Ln09A = f.Ln09A, Ln09B = f.Ln09B, Ln09C = f.Ln09C, LnSBA = f.LnSBA, LnSBB = f.LnSBB, LnSBC = f.LnSBC;
    Ln10A = f.Ln10A, Ln10B = f.Ln10B, Ln10C = f.Ln10C;
    SBs = f.SBs, Tips = f.Tips, Sports = f.Sports, Pulls = f.Pulls, Pads = f.Pads, PadsWT = f.PadsWT;
    PadsLab = f.PadsLab, ExemptLab = f.ExemptLab;
    GoPart2Btn = f.GoPart2Btn, GoPart2Btn2 = f.GoPart2Btn2, GoPart2Btn3 = f.GoPart2Btn3, ExitBtn = f.ExitBtn;

    for (QPushButton* b : {GoPart2Btn, GoPart2Btn2, GoPart2Btn3})
        connect(b, &QPushButton::clicked, this, [this] { GoPart2BtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    for (QLineEdit* bingo : {Ln01A, Ln01B, Ln01C, Ln06A, Ln06B, Ln06C}) onFieldEnter(bingo, [this] { BingoEnter(); });
    applyBoldRule(this);
    // FillFromG1 shows or hides most of these labels according to the month's figures; a label
    // that newly comes and goes belongs in this list.
    for (QWidget* w : {static_cast<QWidget*>(SBs), static_cast<QWidget*>(Tips), static_cast<QWidget*>(Sports),
                       static_cast<QWidget*>(Pulls), static_cast<QWidget*>(Pads), static_cast<QWidget*>(PadsWT),
                       static_cast<QWidget*>(PadsLab), static_cast<QWidget*>(ExemptLab), static_cast<QWidget*>(MonLab)})
        keepPlace(w);
}

TSchedG1Frm::~TSchedG1Frm() = default;

void TSchedG1Frm::FillFromG1() {
    const TSchedGFrm& g = *reg_.SchedGFrm;
    taxreturn::fillG1Part(*this, {OrgLic, OrgName, SiteCount, MonYear, MonLab}, g);
    GameCount->setText(QString::number(g.mGameCount));
    using taxreturn::showG1Amount;
    const std::pair<QLineEdit*, core::Amount> lines[] = {
        {Ln01A, g.m1A}, {Ln01B, g.m1B}, {Ln01C, g.m1C}, {Ln02A, g.m2A}, {Ln02B, g.m2B}, {Ln02C, g.m2C},
        {Ln03A, g.m3A}, {Ln03B, g.m3B}, {Ln03C, g.m3C}, {Ln04A, g.m4A}, {Ln04B, g.m4B}, {Ln04C, g.m4C},
        {Ln05A, g.m5A}, {Ln05C, g.m5C}, {Ln06A, g.m6A}, {Ln06B, g.m6B}, {Ln06C, g.m6C}, {Ln07A, g.m7A},
        {Ln07B, g.m7B}, {Ln07C, g.m7C}, {Ln08A, g.m8A}, {Ln08B, g.m8B}, {Ln08C, g.m8C}, {Ln09A, g.m9A},
        {Ln09B, g.m9B}, {Ln09C, g.m9C}, {LnSBA, g.mSBA}, {LnSBB, g.mSBB}, {LnSBC, g.mSBC}, {Ln10A, g.m10A},
        {Ln10B, g.m10B}, {Ln10C, g.m10C}};
    for (const auto& [box, value] : lines) showG1Amount(box, value);
    showCount(SBs, g.mRBgame);
    showCount(Tips, g.mTBgame);
    showCount(Sports, g.mSBgame);
    showCount(Pulls, g.mPTgame);
    // Pads shows both kinds together and PadsWT the second kind alone: 3 and 2 give 5 and 2. The
    // three labels appear together if either count is not 0, so with 3 and 0 PadsWT stays visible
    // and shows 0, which showCount would have hidden.
    const bool paddles = g.mWHgame != 0 || g.mWTgame != 0;
    Pads->setText(QString::number(g.mWHgame + g.mWTgame));
    PadsWT->setText(QString::number(g.mWTgame));
    for (QLabel* l : {Pads, PadsWT, PadsLab}) showIf(l, paddles);
    showIf(ExemptLab, g.mSchedER);
}

void TSchedG1Frm::FormActivate() {
    FillFromG1();
    // Active again, the part is no longer closing or waiting for navigation. Left true, the flag
    // would make a later close look like a move between parts.
    mDoNext = false;
    GoPart2Btn->setFocus();
}

void TSchedG1Frm::FormClose() { partClosed(mDoNext, reg_.SchedGFrm->mRepeat); }

void TSchedG1Frm::GoPart2BtnClick() {
    if (!reg_.SchedG2Frm) return;
    // The callback repeats the work of FormActivate, refill and focus, except for clearing
    // mDoNext. Part 2 passes false and an empty callback in these places.
    goToNextPart(*this, mDoNext, *reg_.SchedG2Frm, reg_.SchedGFrm->mRepeat, true, [this] {
        FillFromG1();
        GoPart2Btn->setFocus();
    });
}

void TSchedG1Frm::ExitBtnClick() { leavePart(*this, mDoNext); }

void TSchedG1Frm::BingoEnter() {
    msg(kBingoInFinancial);
    // Moves the focus off the bingo box, so nothing can be typed there. ExitBtn has no enter
    // handler of this kind, so the message is not told a second time.
    ExitBtn->setFocus();
}
