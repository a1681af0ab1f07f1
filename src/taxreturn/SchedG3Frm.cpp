#include "taxreturn/SchedG3Frm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <stdexcept>

#include "core/NumFormat.h"
#include "data/dmForm.h"
#include "platform/ui/PartDisplay.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/AmountBox.h"
#include "taxreturn/G1AuditFile.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/SchedGParts.h"
#include "ui_SchedG3Frm.h"

using namespace ui;
using core::Amount;

namespace {

constexpr const char* kReviewLG100C =
    "BE SURE TO REVIEW OR PRINT YOUR LG100C\n\rBEFORE WRITING YOUR E-FILES FOR THE GCB.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAuditFileExists =
    "AN AUDIT/REVENUE FORM-G1-B2 FILE\n\rFROM THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW FILE?";
constexpr const char* kFileComplete = "File Complete";
constexpr const char* kNoneWritten = "None Wrtten";

std::string money(Amount a) { return core::formatNumber(a, core::kMoneyPattern); }

// The reminder of a schedule after the save ("SCHEDULE-ER"): the question whether to print it now
// once it can be printed, else the reminder alone.
std::string scheduleReminder(const char* schedule, bool canPrint) {
    return std::string("BE SURE TO COMPLETE AND INCLUDE\n\rTHE ") + schedule +
           " WITH YOUR FORM-G1\n\rSENT TO THE REVENUE DEPARTMENT\n\r(AS A 'PDF' FILE FOR E-FILING).\n\r\r" +
           (canPrint ? std::string("DO YOU WANT TO PRINT THE ") + schedule + " NOW?" : "CLICK 'OK' TO CONTINUE.");
}

}  // namespace

TSchedG3Frm::TSchedG3Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedG3Frm>()), reg_(reg) {
    form_->setupUi(this);
    Ui::SchedG3Frm& f = *form_;
    OrgLic = f.OrgLic, OrgName = f.OrgName, SiteCount = f.SiteCount, MonYear = f.MonYear, MonLab = f.MonLab;
    Ln21 = f.Ln21, Ln22 = f.Ln22, Ln23 = f.Ln23, Ln24 = f.Ln24, Ln25A = f.Ln25A, Ln25B = f.Ln25B, Ln25 = f.Ln25;
    Ln26 = f.Ln26, LnUnsold = f.LnUnsold, LnEndInv = f.LnEndInv;
    OkSaved = f.OkSaved, FileComplete = f.FileComplete;
    LossBtn = f.LossBtn, SaveBtn = f.SaveBtn, WriteCSVBtn = f.WriteCSVBtn, PrintBtn = f.PrintBtn;
    GoPart1Btn = f.GoPart1Btn, GoPart1Btn2 = f.GoPart1Btn2, ExitBtn = f.ExitBtn, ExitBtn2 = f.ExitBtn2;

    connect(LossBtn, &QPushButton::clicked, this, [this] { LossBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(WriteCSVBtn, &QPushButton::clicked, this, [this] { WriteCSVBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    for (QPushButton* b : {GoPart1Btn, GoPart1Btn2}) connect(b, &QPushButton::clicked, this, [this] { GoPart1BtnClick(); });
    for (QPushButton* b : {ExitBtn, ExitBtn2}) connect(b, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    // Both start-bank boxes share remembered_: entering a box passes it to enterAmountBox, and
    // leaving passes it to leaveAmountBox. One store is enough because only one box has the focus
    // at a time.
    onFieldEnter(Ln25A, [this] { Ln25AEnter(); });
    // The start-bank figures go into the return as they are left, also on the way to "E&xit" (their
    // check never holds the focus: a figure it refuses is put back as it was).
    onFieldExit(Ln25A, [this] { Ln25AExit(); }, nullptr);
    onFieldEnter(Ln25B, [this] { Ln25BEnter(); });
    onFieldExit(Ln25B, [this] { Ln25BExit(); }, nullptr);

    applyBoldRule(this);
    setupAmountEdit(Ln25A, 12);
    setupAmountEdit(Ln25B, 12);
    for (QWidget* w : {static_cast<QWidget*>(OkSaved), static_cast<QWidget*>(FileComplete),
                       static_cast<QWidget*>(MonLab), static_cast<QWidget*>(SaveBtn),
                       static_cast<QWidget*>(WriteCSVBtn)})
        keepPlace(w);
    // FileComplete switches between these two texts, so both are given for its size.
    fitTexts(FileComplete, {kFileComplete, kNoneWritten});
    // Enter or "+" anywhere in the part moves to the next control.
    for (QPushButton* b : {LossBtn, SaveBtn, WriteCSVBtn, PrintBtn, GoPart1Btn, GoPart1Btn2, ExitBtn, ExitBtn2})
        installNextFieldKeys(b);
}

TSchedG3Frm::~TSchedG3Frm() = default;

void TSchedG3Frm::FillFromG1() {
    const TSchedGFrm& g = *reg_.SchedGFrm;
    taxreturn::fillG1Part(*this, {OrgLic, OrgName, SiteCount, MonYear, MonLab}, g);
    // Both marks speak of an action in the current showing, so a refill hides them.
    showIf(OkSaved, false);
    showIf(FileComplete, false);
    // Goes with the test for SaveBtn below, so at most one of the two buttons shows: one month
    // offers the save, three months the file.
    showIf(WriteCSVBtn, g.mForMonths > 1);
    // A longer period is not a month's return: it is never stored as one.
    showIf(SaveBtn, g.mForMonths == 1);
    // printG1 is a callable that may be empty; the button can be used only when there is something
    // to call.
    PrintBtn->setEnabled(static_cast<bool>(g.printG1));
    using taxreturn::showG1Amount;
    const std::pair<QLineEdit*, Amount> lines[] = {
        {Ln21, g.m20}, {Ln22, g.m21}, {Ln23, g.m20 + g.m21}, {Ln24, g.m23}, {Ln25A, g.m87}, {Ln25B, g.m24B},
        {Ln26, g.m26}, {LnUnsold, g.mTotUnsold}, {LnEndInv, g.mEndInv}};
    for (const auto& [box, value] : lines) showG1Amount(box, value);
    showLine25();
}

void TSchedG3Frm::showLine25() {
    const TSchedGFrm& g = *reg_.SchedGFrm;
    taxreturn::showG1Amount(Ln25, g.m87 - g.m24B);
}

void TSchedG3Frm::FormActivate() {
    // Start-bank figures typed earlier survive the refill, because leaving their box has already
    // put them into TSchedGFrm.
    FillFromG1();
    mDoNext = false;
    GoPart1Btn->setFocus();
}

void TSchedG3Frm::FormClose() {
    showIf(OkSaved, false);
    partClosed(mDoNext, reg_.SchedGFrm->mRepeat);
}

void TSchedG3Frm::Ln25AEnter() { taxreturn::enterAmountBox(Ln25A, remembered_); }

void TSchedG3Frm::Ln25BEnter() { taxreturn::enterAmountBox(Ln25B, remembered_); }

void TSchedG3Frm::Ln25AExit() { startBankExit(Ln25A, reg_.SchedGFrm->m87); }

void TSchedG3Frm::Ln25BExit() { startBankExit(Ln25B, reg_.SchedGFrm->m24B); }

// Ends the editing of one start-bank box. value refers to the field inside TSchedGFrm, so the
// assignment changes the return itself and not a copy; it reaches storage only with a later save.
void TSchedG3Frm::startBankExit(QLineEdit* box, Amount& value) {
    const taxreturn::TypedAmount typed = taxreturn::leaveAmountBox(*this, box, remembered_);
    if (typed.kind != taxreturn::TypedAmount::Read) return;
    value = typed.value;
    // Writes the amount back with two decimals, so a typed 500 reads 500.00 like the other boxes.
    setTextOf(box, core::formatFixed(typed.value, 2));
    showLine25();
}

// Only tells figures and changes nothing. The difference is this month's losses plus those carried
// forward, less the "LC" checks: 300.00 and 50.00 less 120.00 gives 230.00.
void TSchedG3Frm::LossBtnClick() {
    const TSchedGFrm& g = *reg_.SchedGFrm;
    msg("THIS IS ONLY ADVISORY.\n\r\rBASED ON:\n\rTHE 'LOSS' GAME COUNT OF  " + std::to_string(g.mAllLCcnt) + "\n\r" +
        "WITH TOTAL LOSSES OF  $" + money(g.mAllLCgames) + "\n\r\r" + "PLUS LOSSES FORWARD FROM LAST MONTH OF  $" +
        money(g.m86) + "\n\r\r" + "OFFSET BY THE TOTAL 'LC' CHECKS THIS MONTH OF  $" + money(g.mLC) + "\n\r\r" +
        "EQUALS A DIFFERENCE OF $" + money(g.mAllLCgames + g.m86 - g.mLC) + "\n\r\r" + "CLICK 'OK' TO CONTINUE.");
    ExitBtn->setFocus();
}

void TSchedG3Frm::SaveBtnClick() {
    TSchedGFrm& g = *reg_.SchedGFrm;
    // Keeps the rule of the hidden button in the handler too, so a period of several months cannot
    // be stored as one month's return by calling this directly.
    if (g.mForMonths != 1) return;
    // Qt stacks override cursors, so each one set needs exactly one restore; a second restore
    // after SaveG1 could take away a caller's cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g.SaveG1();  // restores the cursor
    showIf(OkSaved, true);
    // The reminders below are told only when mFromMain is set in the main window; otherwise the
    // save ends here.
    if (!reg_.MainFrm || !reg_.MainFrm->mFromMain) return;
    // Handles one schedule. Not due, it does nothing; due but with an empty print callable, it
    // only reminds; with a callable, it asks and prints on Yes.
    const auto offer = [&](bool due, const char* schedule, const std::function<void()>& print) {
        if (!due) return;
        if (!print) {
            msg(scheduleReminder(schedule, false));
            return;
        }
        if (msg(scheduleReminder(schedule, true), MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) print();
    };
    offer(g.mSchedER, "SCHEDULE-ER", g.printSchedER);
    offer(g.mSchedNRL, "SCHEDULE-NRL", g.printSchedNRL);
    msg(kReviewLG100C);
}

void TSchedG3Frm::WriteCSVBtnClick() {
    showIf(FileComplete, false);
    // An earlier try may have left the other text in the label. Setting this one first means a
    // successful write only has to show it.
    FileComplete->setText(kFileComplete);
    const TSchedGFrm& g = *reg_.SchedGFrm;
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    const std::string auditPath = reg_.MainFrm ? reg_.MainFrm->mAUDITPath : std::string();
    const std::filesystem::path file =
        std::filesystem::path(taxreturn::g1AuditFolder(auditPath, lic)) / taxreturn::g1AuditFileName(lic, g.mThisMon1st);
    std::error_code ec;
    // This form of exists does not throw: an error counts as no file, and the write goes ahead
    // without the question. The question comes only when a file is there, and any answer but Yes
    // leaves that file alone.
    if (std::filesystem::exists(file, ec) &&
        msg(kAuditFileExists, MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) {
        FileComplete->setText(kNoneWritten);
        showIf(FileComplete, true);
        return;
    }
    taxreturn::G1AuditInput in;
    // The figures come from the fields in memory, so start-bank amounts changed in this part are
    // there without a save.
    in.g1 = g.resultFields();
    in.thisMon1st = g.mThisMon1st;
    in.nextMon1st = g.mNextMon1st;
    in.thisMonEnd = g.mThisMonEnd;
    in.forMonths = g.mForMonths;
    in.orgLic = lic;
    // A failed write arrives as an exception. It is caught here, told, and marked in the label, so
    // the part stays open and the user can try again.
    try {
        taxreturn::writeG1AuditFile(*reg_.dmForm, in, file.string());
    } catch (const std::exception& e) {
        msg(e.what(), MsgKind::Error);
        FileComplete->setText(kNoneWritten);
        showIf(FileComplete, true);
        return;
    }
    showIf(FileComplete, true);
    ExitBtn->setFocus();
}

void TSchedG3Frm::PrintBtnClick() {
    TSchedGFrm& g = *reg_.SchedGFrm;
    if (!g.printG1) return;
    // Nothing is printed here. The request is left in TSchedGFrm, set before the part closes so
    // that it is already in place when control goes back.
    g.mPrint = true;
    leavePart(*this, mDoNext);
}

void TSchedG3Frm::GoPart1BtnClick() { backToPart(*this, mDoNext); }

void TSchedG3Frm::ExitBtnClick() { leavePart(*this, mDoNext); }
