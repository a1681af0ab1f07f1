/*
 * Runs the twelve-month star rating grid. lines_ holds the amounts and the cells are a two-decimal
 * view of them, so loading, typing and fetching all end in lines_ and showLine redraws from there.
 * An accepted change to A, D, E or B goes through recompute, which works all the months again.
 * marks_ records the months that were loaded, entered or fetched, and goes to both the save and
 * the printed page. Methods take months from 1 to 12, while the arrays count from 0.
 */
#include "worksheets/GCBrate2Frm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/ExemptRaffle.h"
#include "ui_GCBrate2Frm.h"
#include "worksheets/CashShortage.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/WorksheetCells.h"
#include "worksheets/WorksheetPrint.h"

using namespace ui;
using core::Amount;
using worksheets::kStarMonths;

namespace {

constexpr int kCellChars = 11;

// H as its cell shows it: two decimals, "0.0" while the month has no percentage.
std::string percentText(const worksheets::StarRatingLine& l) { return l.hasH ? worksheets::cellText(l.H) : "0.0"; }

}  // namespace

// reg.dmForm is dereferenced in the initializer list, so it must exist before this form is built.
TGCBrate2Frm::TGCBrate2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::GCBrate2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    // The cells are looked up by letter once setupUi has made them, and before the loop below
    // indexes them.
    for (auto [cells, letter] : std::array<std::pair<Cells*, char>, 9>{
             {{&M, 'M'}, {&A, 'A'}, {&C, 'C'}, {&D, 'D'}, {&E, 'E'}, {&B, 'B'}, {&F, 'F'}, {&G, 'G'}, {&H, 'H'}}})
        *cells = worksheets::findCells(this, letter);
    RateLab = form_->RateLab;
    GCBpercent = form_->GCBpercent;
    LPEtotal = form_->LPEtotal;
    PrintBtn = form_->PrintBtn;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    for (int n = 1; n <= kStarMonths; ++n) {
        const auto wire = [this, n](QLineEdit* cell, bool (TGCBrate2Frm::*exit)(int)) {
            // cell and n are captured by value, because the handlers run long after this loop and
            // each must keep its own month.
            onFieldEnter(cell, [this, cell, n] { CellEnter(cell, n); });
            onFieldExit(cell, [this, exit, n] { (this->*exit)(n); }, CancelBtn);
        };
        wire(A[n - 1], &TGCBrate2Frm::AExit);
        wire(D[n - 1], &TGCBrate2Frm::DExit);
        wire(E[n - 1], &TGCBrate2Frm::EExit);
        wire(B[n - 1], &TGCBrate2Frm::BExit);
        M[n - 1]->installEventFilter(this);
    }
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Amounts typed or fetched and not saved are asked about however the worksheet is closed.
    std::vector<QWidget*> typed;
    // Only the four entered columns are listed; C, F, G and H are results of the rule.
    for (int i = 0; i < kStarMonths; ++i) typed.insert(typed.end(), {A[i], D[i], E[i], B[i]});
    editsFields(std::move(typed), [this] { SaveBtnClick(); });
    FormCreate();
}

TGCBrate2Frm::~TGCBrate2Frm() = default;

void TGCBrate2Frm::FormCreate() {
    applyBoldRule(this);
    worksheets::setUpGrid(M, {&A, &D, &E, &B}, {&C, &F, &G, &H}, {PrintBtn, SaveBtn, CancelBtn}, kCellChars);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, SaveBtn, CancelBtn}) installNextFieldKeys(w);
    fitTexts(SaveBtn, {"Save", "Saved"});
}

bool TGCBrate2Frm::eventFilter(QObject* watched, QEvent* event) {
    // Months count from 1, so 0 can stand for "no double click on a month box". Returning true
    // ends the event here; other events go on to the base form.
    if (const int n = worksheets::doubleClickedMonth(M, watched, event)) {
        MDblClick(n);
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TGCBrate2Frm::setMonthColour(int n, bool buttonFace) { worksheets::setMonthBoxColour(M[n - 1], buttonFace); }

void TGCBrate2Frm::FormActivate() {
    SaveBtn->setText("Save");
    year_ = reg_.GCBRatingFrm ? reg_.GCBRatingFrm->mYear : worksheets::starRatingDefaultYear(core::Date::today());
    RateLab->setText("Gross Profit . . . . . . . . . . .");
    GCBpercent->setText("LPE/Gross");
    LPEtotal->setText("LPE Total");
    monthEnds_ = worksheets::starRatingMonthEnds(year_);
    // Marks and lines are cleared before the load, so a month without a row does not keep figures
    // from an earlier opening.
    marks_.fill(false);
    lines_.fill({});
    for (int n = 1; n <= kStarMonths; ++n) {
        setTextOf(M[n - 1], worksheets::monthText(monthEnds_[n - 1]));
        // Month 1 gets the button colour even without a row, so the colour alone does not tell
        // that a month is marked.
        setMonthColour(n, n == 1);
    }
    {
        worksheets::WaitCursor wait;
        const auto stored = worksheets::loadStarRatingRows(dm_, monthEnds_);
        for (int n = 1; n <= kStarMonths; ++n)
            if (stored[n - 1]) {
                lines_[n - 1] = *stored[n - 1];
                marks_[n - 1] = true;
                setMonthColour(n, true);
            }
    }
    // Opening shows the lines as loaded; the chain is first run by an accepted edit or a fetch.
    for (int n = 1; n <= kStarMonths; ++n) showLine(n);
    fieldsShown();
    CancelBtn->setFocus();
}

void TGCBrate2Frm::FormClose() {
    for (dbf::Table* t : {&dm_.FandWork, &dm_.Spreader, &dm_.Report_C}) {
        t->setFiltered(false);
        t->close();
    }
}

void TGCBrate2Frm::showLine(int n) {
    const int i = n - 1;
    const worksheets::StarRatingLine& l = lines_[i];
    // A cell left as it shows keeps its amount as held (see cellExit).
    for (const auto& [cell, amount] : {std::pair{A[i], l.A}, std::pair{C[i], l.C}, std::pair{D[i], l.D},
                                       std::pair{E[i], l.E}, std::pair{B[i], l.B}, std::pair{F[i], l.F},
                                       std::pair{G[i], l.G}})
        showStored(cell, amount, worksheets::cellText(amount));
    // H is set as plain text because it may stand for no percentage, and cellExit does not read it
    // back.
    setTextOf(H[i], percentText(l));
}

void TGCBrate2Frm::recompute() {
    std::array<worksheets::StarRatingEntry, kStarMonths> entries;
    for (int i = 0; i < kStarMonths; ++i) entries[i] = {lines_[i].A, lines_[i].D, lines_[i].E, lines_[i].B};
    // The whole array is replaced, so only A, D, E and B carry over; a value put straight into C,
    // F, G or H would be lost here.
    lines_ = worksheets::starRatingChain(entries);
    for (int n = 1; n <= kStarMonths; ++n) showLine(n);
}

// Entering a cell is enough to mark its month, even when nothing is typed.
void TGCBrate2Frm::CellEnter(QLineEdit*, int n) { marks_[n - 1] = true; }

bool TGCBrate2Frm::cellExit(QLineEdit* cell, int n) {
    const int i = n - 1;
    // An emptied cell gets its amount back before it is read, so blank does not mean 0.00 here as
    // it does in the raffle dialog.
    if (core::trimmed(textOf(cell)).empty()) showStoredAgain(cell);
    const std::optional<Amount> typed = worksheets::cellAmount(cell);
    if (!typed) {
        // The message quotes the refused text, so it must come before the cell is restored.
        msg(taxreturn::notAnAmountMessage(textOf(cell)), MsgKind::Warning);
        showStoredAgain(cell);
        return false;
    }
    if (leftAsShown(cell)) return true;  // the amount stays as held, four decimals not cut to the two shown
    // The member is chosen by comparing cell pointers, with B as the remaining case; a further
    // entry column needs its own test here and in SaveBtnClick.
    worksheets::StarRatingLine& l = lines_[i];
    (cell == A[i] ? l.A : cell == D[i] ? l.D : cell == E[i] ? l.E : l.B) = *typed;
    recompute();
    return true;
}

bool TGCBrate2Frm::AExit(int n) { return cellExit(A[n - 1], n); }
bool TGCBrate2Frm::DExit(int n) { return cellExit(D[n - 1], n); }
bool TGCBrate2Frm::EExit(int n) { return cellExit(E[n - 1], n); }
bool TGCBrate2Frm::BExit(int n) { return cellExit(B[n - 1], n); }

void TGCBrate2Frm::MDblClick(int n) {
    const int i = n - 1;
    SaveBtn->setText("Save");
    const std::string month = textOf(M[i]);
    const worksheets::MonthPeriod p = worksheets::monthPeriod(monthEnds_[i].year(), monthEnds_[i].month());
    worksheets::StarRatingFetch fetched;
    {
        // The inner block ends the wait cursor's life before any message is shown.
        worksheets::WaitCursor wait;
        fetched = worksheets::fetchStarRatingMonth(dm_, monthEnds_[i], p.thisMon1st, p.nextMon1st);
    }
    // A month that is not found returns before lines_ is touched, so typed amounts stay.
    if (!fetched.found) {
        msg(worksheets::noFormG1Message(month));
        CancelBtn->setFocus();
        return;
    }
    worksheets::StarRatingLine& l = lines_[i];
    l.A = fetched.A;
    l.D = fetched.D;
    l.E = fetched.E;
    l.B = fetched.B;
    setMonthColour(n, true);
    marks_[i] = true;
    // Run before the messages, so the fetched amounts already show behind them.
    recompute();
    if (fetched.incomplete) msg(worksheets::kIncompleteCodes);
    // D 100.00, E 40.00 and B 10.00 make 150.00; an LG100C total of 155.00 is told, but the
    // fetched amounts stay in the grid.
    if (fetched.lg100cTotal != fetched.D + fetched.E + fetched.B) msg(worksheets::kLg100cDiffers);
    CancelBtn->setFocus();
}

// The cells are read once more, so an amount whose exit handler has not run is still taken. The
// reading fills a copy: a bad text in month 12 leaves lines_ untouched although the months before
// it were read.
void TGCBrate2Frm::SaveBtnClick() {
    // Every typed cell is read before anything is written: a text that is not an amount stops the save.
    std::array<worksheets::StarRatingLine, kStarMonths> read = lines_;
    bool edited = false;
    for (int i = 0; i < kStarMonths; ++i) {
        for (QLineEdit* cell : {A[i], D[i], E[i], B[i]}) {
            const std::optional<Amount> a = worksheets::cellAmount(cell);
            if (!a) {
                msg("\"" + core::trimmed(textOf(cell)) + "\" (" + textOf(M[i]) +
                        ") IS NOT AN AMOUNT.\n\rNOTHING WAS SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
                    MsgKind::Warning);
                backToField(cell);
                return;
            }
            Amount& v = cell == A[i] ? read[i].A : cell == D[i] ? read[i].D : cell == E[i] ? read[i].E : read[i].B;
            // Compares texts rather than amounts: a held 12.3412 shows as 12.34 and is kept whole,
            // while a typed 12.50 differs and replaces it.
            if (textOf(cell) != worksheets::cellText(v)) {
                v = *a;
                edited = true;
            }
        }
    }
    // Without an edit the results are saved as held, not worked again.
    if (edited) {
        lines_ = read;
        recompute();
    }
    const std::string licence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    try {
        worksheets::WaitCursor wait;
        worksheets::saveStarRatingRows(dm_, licence, monthEnds_, lines_, marks_);
    } catch (const std::exception& e) {
        // Returning here skips fieldsShown, so the amounts still count as not saved and the button
        // does not turn to "Saved".
        msg(data::notSavedText(worksheets::kStarRatingSaveName, e.what()), MsgKind::Error);
        return;
    }
    fieldsShown();
    SaveBtn->setText("Saved");
}

void TGCBrate2Frm::CancelBtnClick() { Close(); }

void TGCBrate2Frm::PrintBtnClick() {
    worksheets::StarRatingPage page;
    // The page takes the cells' texts, not lines_, so it prints what the screen shows, unsaved
    // amounts included.
    for (auto [to, from] : std::array<std::pair<std::array<std::string, 12>*, const Cells*>, 9>{
             {{&page.M, &M}, {&page.A, &A}, {&page.C, &C}, {&page.D, &D}, {&page.E, &E}, {&page.B, &B},
              {&page.F, &F}, {&page.G, &G}, {&page.H, &H}}})
        *to = worksheets::cellTexts(*from);
    page.marked = marks_;
    page.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    page.orgName = worksheets::readSiteBlock(dm_, "").orgName;
    // page is a local captured by reference, so the drawing has to be done before this call
    // returns.
    app::ReportPageFrame::run(reg_, worksheets::starRatingLayout(),
                              [&](app::ReportPageFrame& f) { worksheets::drawStarRating(f, page); });
}
