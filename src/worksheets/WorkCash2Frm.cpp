/*
 * Keeps twelve months of A, C and D in entries_ and derives the other amount columns from them
 * through the cash shortage chain. Activation takes the site and first month from the launcher, so
 * both must be set before the form is shown. Leaving a cell or fetching a month changes entries_,
 * sets the month's flag in changed_ and calls CalcAll, which redraws the grid. Save reads the
 * cells once more, works the chain and hands all twelve months to the row writer together with
 * their flags.
 */
#include "worksheets/WorkCash2Frm.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <optional>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "gcb/SchedAFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/ExemptRaffle.h"
#include "taxreturn/SchedGFrm.h"
#include "ui_WorkCash2Frm.h"
#include "worksheets/WorksheetCells.h"
#include "worksheets/WorksheetPrint.h"
#include "worksheets/WorkCashFrm.h"

using namespace ui;
using core::Amount;
using worksheets::kMonths;

namespace {

constexpr int kCellChars = 11;  // "-1234567.89"

}  // namespace

// The launcher is kept by reference and read at activation, so it must outlive this form.
TWorkCash2Frm::TWorkCash2Frm(session::Registry& reg, TWorkCashFrm& launcher, QWidget* parent)
    : ui::Form(reg.host, parent),
      form_(std::make_unique<Ui::WorkCash2Frm>()),
      reg_(reg),
      dm_(*reg.dmForm),
      launcher_(launcher) {
    // This has to come first: the cell arrays and button pointers below are looked up among the
    // widgets it creates.
    form_->setupUi(this);
    for (auto [cells, letter] : std::array<std::pair<Cells*, char>, 9>{
             {{&M, 'M'}, {&A, 'A'}, {&B, 'B'}, {&C, 'C'}, {&D, 'D'}, {&E, 'E'}, {&F, 'F'}, {&G, 'G'}, {&H, 'H'}}})
        *cells = worksheets::findCells(this, letter);
    GHead2 = form_->GHead2;
    HHead1 = form_->HHead1;
    SavLab = form_->SavLab;
    PrintThisBtn = form_->PrintThisBtn;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    for (int n = 1; n <= kMonths; ++n) {
        QLineEdit *a = A[n - 1], *c = C[n - 1], *d = D[n - 1];
        onFieldExit(a, [this, n] { AExit(n); }, CancelBtn);
        onFieldExit(c, [this, n] { CExit(n); }, CancelBtn);
        onFieldExit(d, [this, n] { DExit(n); }, CancelBtn);
        // Month boxes have no exit handler; their double-clicks reach MDblClick through
        // eventFilter.
        M[n - 1]->installEventFilter(this);
    }
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Amounts typed or fetched and not saved are asked about however the worksheet is closed.
    std::vector<QWidget*> typed;
    for (int i = 0; i < kMonths; ++i) typed.insert(typed.end(), {A[i], C[i], D[i]});
    editsFields(std::move(typed), [this] { SaveBtnClick(); });
    // Called last because it lays out the cells and buttons through the members filled above.
    FormCreate();
}

TWorkCash2Frm::~TWorkCash2Frm() = default;

void TWorkCash2Frm::FormCreate() {
    applyBoldRule(this);
    worksheets::setUpGrid(M, {&A, &C, &D}, {&B, &E, &F, &G, &H}, {PrintThisBtn, SaveBtn, CancelBtn}, kCellChars);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintThisBtn, SaveBtn, CancelBtn}) installNextFieldKeys(w);
    keepPlace(SavLab);
}

bool TWorkCash2Frm::eventFilter(QObject* watched, QEvent* event) {
    // Month numbers start at 1, so 0 stands for no double-click and lets the event pass on to the
    // base class. A double-click that was handled is consumed.
    if (const int n = worksheets::doubleClickedMonth(M, watched, event)) {
        MDblClick(n);
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// The helper's flag has the opposite sense, true for the normal colour, hence the negation.
void TWorkCash2Frm::setMonthColour(int n, bool fetching) { worksheets::setMonthBoxColour(M[n - 1], !fetching); }

void TWorkCash2Frm::FormActivate() {
    site_ = launcher_.site();
    GHead2->setText("Status");
    HHead1->setText("Carry");
    setCaption(" Cash Shortage Worksheet (" + site_ + ")");
    SavLab->setVisible(false);

    // The months from the launcher's start month.
    const core::Date first = launcher_.mThisMonEnd;
    for (int n = 0; n < kMonths; ++n) {
        // Counting from the first of the month avoids adding months to a day 31. From 31 August
        // 2024, n = 0 gives 31 August and n = 6 goes from 1 March 2025 back to 28 February.
        monthEnds_[n] = first.firstOfMonth().addMonths(n + 1).addDays(-1);
        setTextOf(M[n], worksheets::monthText(monthEnds_[n]));
        setMonthColour(n + 1, false);
    }
    // Flags and entries are cleared before loading, so a month without a stored row starts at zero
    // and unmarked.
    changed_.fill(false);
    entries_.fill({});

    {
        worksheets::WaitCursor wait;
        const auto stored = worksheets::loadCashShortageRows(dm_, site_, monthEnds_);
        for (int n = 0; n < kMonths; ++n)
            if (stored[n]) entries_[n] = {stored[n]->A, stored[n]->C, worksheets::reimbursement(stored[n]->D)};
        CalcAll();
    }
    // Must follow CalcAll, so that the loaded amounts and not the earlier cell texts are taken as
    // the state without edits.
    fieldsShown();
    CancelBtn->setFocus();
}

void TWorkCash2Frm::FormClose() {
    SavLab->setVisible(false);
    dm_.FlagNote.close();
    dm_.FandWork.setFiltered(false);
    dm_.FandWork.close();
}

// Worked from entries_ at each call and not cached, so a caller gets the chain of the amounts held
// at that moment.
std::array<worksheets::CashShortageLine, kMonths> TWorkCash2Frm::lines() const {
    return worksheets::cashShortageChain(entries_);
}

void TWorkCash2Frm::showLine(int n, const worksheets::CashShortageLine& l) {
    const int i = n - 1;
    // Each cell remembers the amount it shows: one left as it shows keeps its amount as held, four
    // decimals not cut to the two shown.
    const std::pair<QLineEdit*, Amount> cells[] = {{A[i], l.A}, {B[i], l.B}, {C[i], l.C}, {D[i], l.D},
                                                    {E[i], l.E}, {F[i], l.F}, {G[i], l.G}, {H[i], l.H}};
    for (const auto& [cell, amount] : cells) showStored(cell, amount, worksheets::cellText(amount));
}

// A balance is carried from month to month, so a change in one month can alter every later one;
// that is why all twelve are redrawn and not just the edited month.
void TWorkCash2Frm::CalcAll() {
    const auto all = lines();
    for (int n = 1; n <= kMonths; ++n) showLine(n, all[n - 1]);
}

bool TWorkCash2Frm::cellExit(QLineEdit* cell, int n, bool negative) {
    // An emptied cell is put back to its earlier amount, not taken as zero; to clear an amount the
    // user has to type 0.
    if (core::trimmed(textOf(cell)).empty()) showStoredAgain(cell);
    const std::optional<Amount> typed = worksheets::cellAmount(cell);
    if (!typed) {
        msg(taxreturn::notAnAmountMessage(textOf(cell)), MsgKind::Warning);
        showStoredAgain(cell);
        return false;
    }
    worksheets::CashShortageEntry& e = entries_[n - 1];
    // A copy is needed because value below refers into the entry itself and would change both
    // sides of the comparison.
    const worksheets::CashShortageEntry before = e;
    Amount& value = cell == A[n - 1] ? e.A : cell == C[n - 1] ? e.C : e.D;
    // A D typed as 25 is held as -25. A cell only passed through keeps its held amount, so 10.1234
    // shown as 10.12 stays 10.1234.
    if (!leftAsShown(cell)) value = negative ? worksheets::reimbursement(*typed) : *typed;
    // Tabbing through a month with A 500 marks it even though nothing was altered; a month holding
    // only a D is marked just when an amount really changes.
    if (!(e == before) || !e.A.isZero() || !e.C.isZero()) changed_[n - 1] = true;
    CalcAll();
    return true;
}

bool TWorkCash2Frm::AExit(int n) {
    // Ends the colour that MDblClick left on the month box, before the text is checked, so it goes
    // even when the amount is refused.
    setMonthColour(n, false);
    return cellExit(A[n - 1], n, false);
}

bool TWorkCash2Frm::CExit(int n) { return cellExit(C[n - 1], n, false); }

bool TWorkCash2Frm::DExit(int n) { return cellExit(D[n - 1], n, true); }

// Replaces A of the month with the fetched gross receipts, and C and D only when A is not zero.
// Where A 500 and C -10 stood and the fetch finds nothing, A becomes 0 and C stays -10. The month
// is marked in both cases, so the zero is saved too.
void TWorkCash2Frm::MDblClick(int n) {
    const int i = n - 1;
    setMonthColour(n, true);
    const std::string month = textOf(M[i]);
    const worksheets::MonthPeriod p = worksheets::monthPeriod(monthEnds_[i].year(), monthEnds_[i].month());
    // The Form G1 calculator's period follows the month fetched; the fetch is no main-menu run.
    if (TSchedGFrm* g1 = reg_.SchedGFrm) {
        g1->mForMonths = 1;
        g1->mPrevMonEnd = p.prevMonEnd;
        g1->mThisMon1st = p.thisMon1st;
        g1->mThisMonEnd = p.thisMonEnd;
        g1->mNextMon1st = p.nextMon1st;
        g1->mMonthB4End = p.monthB4End;
    }
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;

    worksheets::CashShortageFetch fetched;
    {
        worksheets::WaitCursor wait;
        // The flag passed is false when the SchedAFrm form does not exist.
        fetched = worksheets::fetchCashShortageMonth(dm_, site_, p, reg_.SchedAFrm && reg_.SchedAFrm->mFromMainCopy);
    }
    // Messages wait until the block above has ended, so the wait cursor is gone before a box asks
    // for a click.
    for (const std::string& m : fetched.messages) msg(m);
    if (fetched.entry.A.isZero()) msg(worksheets::noSiteActivityMessage(month));

    worksheets::CashShortageEntry& e = entries_[i];
    e.A = fetched.entry.A;
    if (!e.A.isZero()) {
        e.C = fetched.entry.C;
        e.D = fetched.entry.D;
    } else {
        setMonthColour(n, false);
    }
    changed_[i] = true;
    CalcAll();
    // Leaving this cell runs AExit, which returns the month box to its normal colour.
    A[i]->setFocus();
}

void TWorkCash2Frm::SaveBtnClick() {
    // Every cell is read before anything is written: a text that is not an amount stops the save.
    std::array<worksheets::CashShortageEntry, kMonths> read = entries_;
    for (int n = 1; n <= kMonths; ++n) {
        for (QLineEdit* cell : {A[n - 1], C[n - 1], D[n - 1]}) {
            const std::optional<Amount> a = worksheets::cellAmount(cell);
            if (!a) {
                msg("\"" + core::trimmed(textOf(cell)) + "\" (" + textOf(M[n - 1]) +
                        ") IS NOT AN AMOUNT.\n\rNOTHING WAS SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
                    MsgKind::Warning);
                backToField(cell);
                return;
            }
            Amount& v = cell == A[n - 1] ? read[n - 1].A : cell == C[n - 1] ? read[n - 1].C : read[n - 1].D;
            // The text is compared with the two-decimal form of the held amount; an equal text
            // keeps the finer value, and only a differing one replaces it.
            if (textOf(cell) != worksheets::cellText(v)) v = cell == D[n - 1] ? worksheets::reimbursement(*a) : *a;
        }
        if (!(read[n - 1] == entries_[n - 1])) changed_[n - 1] = true;
    }
    entries_ = read;
    // Brings the cells into line with what was read, so a D typed as 25 shows its negative amount
    // before the rows are written.
    CalcAll();

    const auto all = lines();
    std::array<worksheets::CashShortageSaveRow, kMonths> rows;
    // Unmarked months are passed as well, because a change in an early month also moves the
    // balances of later rows already stored.
    for (int n = 0; n < kMonths; ++n) rows[n] = {monthEnds_[n], all[n], changed_[n]};
    const std::string licence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    try {
        worksheets::WaitCursor wait;
        worksheets::saveCashShortageRows(dm_, site_, licence, rows);
    } catch (const std::exception& e) {
        msg(data::notSavedText(worksheets::kCashShortageSaveName, e.what()), MsgKind::Error);
        // Leaves before fieldsShown, so the amounts still count as unsaved; entries_ and the flags
        // are kept and Save can be tried again.
        return;
    }
    // changed_ is not cleared here, so a second Save writes the same months again; the next
    // activation resets it.
    fieldsShown();
    SavLab->setVisible(true);
}

void TWorkCash2Frm::CancelBtnClick() { Close(); }

void TWorkCash2Frm::PrintThisBtnClick() {
    worksheets::CashShortagePage page;
    // Takes the cell texts, not the held amounts, so the paper shows the same decimals as the
    // screen. E, F and G are not passed to the page.
    for (auto [to, from] : std::array<std::pair<std::array<std::string, 12>*, const Cells*>, 6>{
             {{&page.M, &M}, {&page.A, &A}, {&page.B, &B}, {&page.C, &C}, {&page.D, &D}, {&page.H, &H}}})
        *to = worksheets::cellTexts(*from);
    page.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    page.siteNumber = site_;
    const worksheets::SiteBlock b = worksheets::readSiteBlock(dm_, site_);
    page.orgName = b.orgName;
    page.orgFedID = b.orgFedID;
    page.orgTaxID = b.orgTaxID;
    page.siteName = b.siteName;
    page.booth = b.booth;
    page.barOp = b.barOp;
    page.machine = b.machine;
    app::ReportPageFrame::run(reg_, worksheets::cashShortageLayout(),
                              [&](app::ReportPageFrame& f) { worksheets::drawCashShortage(f, page); });
}
