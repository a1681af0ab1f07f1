/*
 * Shows the second part of the return, filled from reg_.SchedGFrm on every activation; that window
 * must exist. The figures are only displayed, and the one choice made here is the wording of the
 * regulatory fee, which depends on the month of the return. Navigation goes through the same part
 * helpers as part 1, with mDoNext telling a move between parts from the end of the display.
 */
#include "taxreturn/SchedG2Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/PartDisplay.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "taxreturn/SchedG3Frm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/SchedGParts.h"
#include "ui_SchedG2Frm.h"

using namespace ui;

namespace {
constexpr const char* kCreditsInFinancial =
    "TO ENTER A TAX-CREDIT USE\n\rADD/CREATE IN THE FINANCIAL RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
// The regulatory fee of the layout before 07/01/2015 (0.100% of the old line 10A).
constexpr const char* kFee2015 = "Monthly regulatory fee (multiply line 11A by 0.125% [0.00125])";
constexpr const char* kFeeBefore2015 =
    "19:  Monthly regulatory fee, multiply line 10A by 0.100%  . . . . . . . . . . . . . . . . . . . . . . . . . . .";
const core::Date kLayout2015 = core::Date::fromYmd(2015, 7, 1);
}  // namespace

TSchedG2Frm::TSchedG2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedG2Frm>()), reg_(reg) {
    form_->setupUi(this);
    Ui::SchedG2Frm& f = *form_;
    OrgLic = f.OrgLic, OrgName = f.OrgName, SiteCount = f.SiteCount, MonYear = f.MonYear, MonLab = f.MonLab;
    Ln11 = f.Ln11, Ln12 = f.Ln12, Ln13 = f.Ln13, Ln14 = f.Ln14, Ln15 = f.Ln15, Ln16 = f.Ln16, Ln17 = f.Ln17;
    Ln18 = f.Ln18, Ln19 = f.Ln19, Ln20 = f.Ln20;
    Lab20 = f.Lab20;
    GoPart3Btn = f.GoPart3Btn, GoPart3Btn2 = f.GoPart3Btn2, BackBtn = f.BackBtn, ExitBtn = f.ExitBtn;

    for (QPushButton* b : {GoPart3Btn, GoPart3Btn2}) connect(b, &QPushButton::clicked, this, [this] { GoPart3BtnClick(); });
    connect(BackBtn, &QPushButton::clicked, this, [this] { BackBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    // Only the two credit lines send the user to the financial records; the other boxes can be
    // entered without a message.
    for (QLineEdit* credit : {Ln14, Ln15}) onFieldEnter(credit, [this] { CreditEnter(); });
    applyBoldRule(this);
    keepPlace(MonLab);
}

TSchedG2Frm::~TSchedG2Frm() = default;

void TSchedG2Frm::FillFromG1() {
    const TSchedGFrm& g = *reg_.SchedGFrm;
    taxreturn::fillG1Part(*this, {OrgLic, OrgName, SiteCount, MonYear, MonLab}, g);
    using taxreturn::showG1Amount;
    const std::pair<QLineEdit*, core::Amount> lines[] = {{Ln11, g.m11}, {Ln12, g.m12}, {Ln13, g.m13}, {Ln14, g.m14},
                                                         {Ln15, g.m15}, {Ln16, g.m16}, {Ln17, g.m17}, {Ln18, g.m18},
                                                         {Ln19, g.m19}, {Ln20, g.m20}};
    for (const auto& [box, value] : lines) showG1Amount(box, value);
    // The first day of the return's month decides. June 2015 starts on 06/01/2015 and gets the old
    // wording; July 2015 starts on the limit itself, is not before it, and gets the new one.
    const bool before2015 = g.mThisMon1st < kLayout2015;
    // The old wording begins with its own number, "19:", so the separate number label must be
    // hidden with it, or two numbers would stand side by side.
    form_->Num20->setVisible(!before2015);
    Lab20->setText(before2015 ? kFeeBefore2015 : kFee2015);
}

void TSchedG2Frm::FormActivate() {
    FillFromG1();
    // Cleared on every activation, also after coming back from part 3, so that FormClose does not
    // take a later close for navigation.
    mDoNext = false;
    GoPart3Btn->setFocus();
}

void TSchedG2Frm::FormClose() { partClosed(mDoNext, reg_.SchedGFrm->mRepeat); }

void TSchedG2Frm::GoPart3BtnClick() {
    if (!reg_.SchedG3Frm) return;
    goToNextPart(*this, mDoNext, *reg_.SchedG3Frm, reg_.SchedGFrm->mRepeat, false, {});
}

void TSchedG2Frm::BackBtnClick() { backToPart(*this, mDoNext); }

void TSchedG2Frm::ExitBtnClick() { leavePart(*this, mDoNext); }

void TSchedG2Frm::CreditEnter() {
    msg(kCreditsInFinancial);
    // Takes the focus out of the credit box after the message, to a button that does not bring the
    // message up again.
    ExitBtn->setFocus();
}
