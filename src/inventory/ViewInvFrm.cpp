/*
 * Browses the invoices in date order and hands one back, or opens it for editing or audit when
 * called from the main menu. The date control and the highlighted row follow each other:
 * showCurrent and a click copy the row's date into the control, and positionAtPicker moves the
 * table to the control's date. GoBtnClick relies on this when it reopens the table with the chosen
 * site and product filter and returns to about the same place. The filter's inputs, mTestType,
 * mSITE and mCheckNum, live in the shared data module and are set before the filter is switched
 * on.
 */
#include "inventory/ViewInvFrm.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumFormat.h"
#include "data/Records.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "inventory/CompDealsFrm.h"
#include "inventory/EditInvFrm.h"
#include "inventory/InvoiceRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ViewInvFrm.h"

using namespace ui;
namespace INV = data::INV_INFO;

namespace {

// How many rows the paging buttons and the Page Up and Page Down keys move.
constexpr int kPageRows = 13;

// The INV_INFO filter modes of the list.
constexpr int kByCheck = 1, kBySite = 2, kBingoBySite = 3, kBingo = 4;

}  // namespace

TViewInvFrm::TViewInvFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ViewInvFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DBGrid = form_->DBGrid;
    mDatePicker = form_->mDatePicker;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    ProdGroup = form_->ProdGroup;
    ProdAll = form_->ProdAll;
    ProdBingo = form_->ProdBingo;
    SiteGroup = form_->SiteGroup;
    SiteAll = form_->SiteAll;
    SiteOne = form_->SiteOne;
    Site = form_->Site;
    SiteQBtn = form_->SiteQBtn;
    EditBtn = form_->EditBtn;
    ExitBtn = form_->ExitBtn;
    AuditBtn = form_->AuditBtn;
    PrintBtn = form_->PrintBtn;
    FindInvBtn = form_->FindInvBtn;
    InvNumber = form_->InvNumber;
    FindPaidByBtn = form_->FindPaidByBtn;
    PaidBy = form_->PaidBy;

    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    for (QRadioButton* b : {ProdAll, ProdBingo})
        connect(b, &QRadioButton::clicked, this, [this] { ProdGroupClick(); });
    for (QRadioButton* b : {SiteAll, SiteOne})
        connect(b, &QRadioButton::clicked, this, [this] { SiteGroupClick(); });
    connect(SiteQBtn, &QPushButton::clicked, this, [this] { SiteQBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(AuditBtn, &QPushButton::clicked, this, [this] { AuditBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(FindInvBtn, &QPushButton::clicked, this, [this] { FindInvBtnClick(); });
    connect(FindPaidByBtn, &QPushButton::clicked, this, [this] { FindPaidByBtnClick(); });
    connect(DBGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGridCellClick(); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DBGridDblClick(); });
    onFieldExit(mDatePicker, [this] { GoBtnClick(); }, ExitBtn);
    // Queued, so the table is reopened and the focus moved after Qt has finished handling the
    // click in the calendar, not in the middle of it.
    connect(mDatePicker->calendarWidget(), &QCalendarWidget::clicked, this, [this] { GoBtnClick(); },
            Qt::QueuedConnection);
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    // Coming into the field runs the same steps as the find button, so each search starts from an
    // empty number.
    onFieldEnter(InvNumber, [this] { FindInvBtnClick(); });
    onFieldExit(InvNumber, [this] { InvNumberExit(); }, ExitBtn);
    onFieldExit(PaidBy, [this] { PaidByExit(); }, ExitBtn);
    FormCreate();
}

TViewInvFrm::~TViewInvFrm() = default;

void TViewInvFrm::FormCreate() {
    applyBoldRule(this);
    installDateStepKeys(mDatePicker);
    mDatePicker->setDateRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    for (auto [edit, chars] : {std::pair{Site, 3}, {InvNumber, 9}, {PaidBy, 6}}) {
        setupEdit(edit, chars, edit != PaidBy);
        ui::sizeToChars(edit, chars);
    }
    ds_ = std::make_unique<ui::DataSource>(
        dm_.Inv_Info, std::vector<ui::ColumnInfo>{
                          gridColumn("INV_DATE", "Date", "", Alignment::Center),
                          gridColumn("DIST_LIC", "Dist.", "", Alignment::Center),
                          gridColumn("INVOICE", "Invoice"),
                          gridColumn("GAME_DUE", "Product", core::kMoneyPattern),
                          gridColumn("SLS_TAX", "Sales Tax", core::kMoneyPattern),
                          gridColumn("OTHER", "Other", core::kMoneyPattern),
                          gridColumn("GAME_TAX", "Gam. Tax", core::kMoneyPattern),
                          gridColumn("SITE", "Site", "", Alignment::Center),
                          gridColumn("CHK_NUM", "Paid-By", "", Alignment::Right),
                      });
    // Years of invoices: the grid reads the rows around the highlighted one, and more as it scrolls.
    ds_->setWindowed(true);
    DBGrid->setDataSource(ds_.get());
    // Column widths as parts of the grid's width; what they leave goes to the invoice number.
    keepPartWidths(DBGrid, {7, 12, 9, 9, 9, 12, 9, 18, 10}, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DownBtn, SiteQBtn, EditBtn, ExitBtn, AuditBtn, PrintBtn,
                                                      FindInvBtn, FindPaidByBtn})
        installNextFieldKeys(w);
    // Both captions are named because FormActivate switches between them on the one button.
    fitTexts(ExitBtn, {"E&xit", "&Select"});
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    // The four fields from here on are shown and hidden while the window is in use.
    keepPlace(Site);
    keepPlace(SiteQBtn);
    keepPlace(InvNumber);
    keepPlace(PaidBy);
}

// True when the main window says it opened this one. Without a main window the answer is false,
// and the window acts as a picker.
bool TViewInvFrm::editorMode() const { return reg_.MainFrm && reg_.MainFrm->mFromMain; }

int TViewInvFrm::prodItem() const { return ProdBingo->isChecked() ? 1 : 0; }
int TViewInvFrm::siteItem() const { return SiteOne->isChecked() ? 1 : 0; }

// Brings the window back to its starting state on each opening, since the form object keeps its
// values between openings. The controls are set first, then the table is opened and placed at the
// date 30 days back.
void TViewInvFrm::FormActivate() {
    // The invoice summary report, where the program has it.
    PrintBtn->setEnabled(static_cast<bool>(reg_.showInvoiceSummary));
    // A choice is handed back only by this opening's "&Select" (or double-click).
    mDist.clear();
    mInvoice.clear();
    ExitBtn->setText(editorMode() ? "E&xit" : "&Select");
    AuditBtn->setVisible(editorMode());
    setPickerDate(mDatePicker, core::Date::today().addDays(-30));
    Site->hide();
    setTextOf(Site, "000");
    SiteQBtn->hide();
    // Checking a radio button from code does not send Qt's clicked signal, so neither this nor the
    // next line starts GoBtnClick.
    ProdAll->setChecked(true);
    SiteAll->setChecked(true);
    InvNumber->hide();
    PaidBy->hide();
    dbf::Table& t = dm_.Inv_Info;
    // Whatever filter, order or position another window left on the shared table is dropped before
    // it is opened here.
    t.close();
    t.setFiltered(false);
    t.setIndexName("INV_DATE");
    dm_.SafeOpenTable(t);
    positionAtPicker();
    DownBtn->setFocus();
}

void TViewInvFrm::FormClose() {
    dbf::Table& t = dm_.Inv_Info;
    // The shared table is left closed, unfiltered and in date order for its next user.
    t.setFiltered(false);
    t.close();
    t.setIndexName("INV_DATE");
    // Emptied first: hiding a field that has the focus runs its exit, which then has nothing to do.
    InvNumber->clear();
    PaidBy->clear();
    InvNumber->hide();
    PaidBy->hide();
}

// A re-read is asked for when the set of rows has changed, as after a filter; for a plain move,
// matching the highlight is enough. The date control follows the row, so a later GoBtnClick comes
// back near it.
void TViewInvFrm::showCurrent(bool reread) {
    if (reread) ds_->refresh();
    DBGrid->syncToTable();
    dbf::Table& t = dm_.Inv_Info;
    if (t.active() && !t.isEmpty()) setPickerDate(mDatePicker, INV::INV_DATE.get(t));
}

// Looks up a date, so the table must be in INV_DATE order.
void TViewInvFrm::positionAtPicker() {
    dbf::Table& t = dm_.Inv_Info;
    t.findNearest(pickerDate(mDatePicker));
    // With the latest invoice on 10 March and the control at 15 March the search runs off the end;
    // the last invoice is then the nearest one.
    if (t.eof()) t.last();
    ds_->refresh();
    DBGrid->syncToTable();
}

// Rebuilds the list from the radio buttons, the site and the date. Each empty result unchecks one
// restriction and tries again: bingo at one site becomes all bingo, and if that is empty too, all
// invoices. At most three passes are needed.
void TViewInvFrm::GoBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    t.close();
    t.setFiltered(false);
    t.setIndexName("INV_DATE");
    for (;;) {
        const bool oneSite = siteItem() != 0, bingo = prodItem() != 0;
        int mode = 0;
        if (oneSite) {
            // The site is handed over for the filter, so it has to be in place before the filter
            // is switched on below.
            dm_.mSITE = textOf(Site);
            mode = bingo ? kBingoBySite : kBySite;
        } else if (bingo) {
            mode = kBingo;
        }
        dm_.mTestType = mode;
        t.setFiltered(mode != 0);
        dm_.SafeOpenTable(t);
        // The whole list is accepted even when it is empty; there is nothing wider to fall back
        // to, and the loop must end.
        if (mode == 0 || !t.isEmpty()) break;
        // An empty selection falls back to a wider one.
        if (mode == kBySite) {
            msg("NO INVOICES WITH THIS SITE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
            // This changes what siteItem answers on the next pass, which is how the wider mode
            // gets chosen.
            SiteAll->setChecked(true);
            Site->hide();
            SiteQBtn->hide();
        } else if (mode == kBingoBySite) {
            msg("NO BINGO INVOICES WITH THIS SITE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
            SiteAll->setChecked(true);
            Site->hide();
            SiteQBtn->hide();
        } else {
            msg("NO BINGO INVOICES TO REPORT.\n\r\rCLICK 'OK' TO CONTINUE.");
            ProdAll->setChecked(true);
        }
        t.setFiltered(false);
    }
    positionAtPicker();
    DownBtn->setFocus();
}

// A negative count moves towards older invoices. Paging goes through the table and not the grid,
// so showCurrent has to bring the highlight and the date along.
void TViewInvFrm::page(int rows) {
    dbf::Table& t = dm_.Inv_Info;
    if (!t.active() || t.isEmpty()) return;
    t.moveBy(rows);
    showCurrent();
}

void TViewInvFrm::DownBtnClick() { page(kPageRows); }
void TViewInvFrm::UpBtnClick() { page(-kPageRows); }

// Qt passes a key on to the window when the focused control does not take it, so paging works from
// the buttons too. Other keys go on to the base form.
void TViewInvFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        DownBtnClick();
        return;
    }
    if (event->key() == Qt::Key_PageUp) {
        UpBtnClick();
        return;
    }
    ui::Form::keyPressEvent(event);
}

// The click has already moved the highlight; just the date control is left to be matched.
void TViewInvFrm::DBGridCellClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (t.active() && !t.isEmpty()) setPickerDate(mDatePicker, INV::INV_DATE.get(t));
}

// Choosing one site does not filter yet, because the site is still to be given: the list is
// rebuilt on leaving the site field or after the site picker. Going back to all sites needs no
// more input and rebuilds at once.
void TViewInvFrm::SiteGroupClick() {
    const bool one = siteItem() != 0;
    Site->setVisible(one);
    SiteQBtn->setVisible(one);
    if (one) {
        SiteQBtn->setFocus();
    } else {
        GoBtnClick();
    }
}

void TViewInvFrm::ProdGroupClick() { GoBtnClick(); }

void TViewInvFrm::SiteExit() {
    // The field shows the site in its converted form, and GoBtnClick then reads that same text for
    // the filter.
    setTextOf(Site, inventory::invoiceSite(core::upperCase(textOf(Site))));
    GoBtnClick();
}

// The list is rebuilt whether or not a site was picked; after a cancel it uses the site already in
// the field, "000" at the start of an opening.
void TViewInvFrm::SiteQBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        if (picker->ShowModal() == ui::mrOk && !picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    }
    GoBtnClick();
}

// Reveals the field and nothing else; the search itself runs when the field is left, in
// InvNumberExit.
void TViewInvFrm::FindInvBtnClick() {
    InvNumber->clear();
    InvNumber->show();
    InvNumber->setFocus();
}

// Case does not matter and the beginning of a number is enough: "12" can stop at invoice 12045.
bool TViewInvFrm::locateNumber(const std::string& number) {
    dbf::Table& t = dm_.Inv_Info;
    return t.active() && t.locate(INV::INVOICE.name, number, {.caseInsensitive = true, .partialKey = true});
}

void TViewInvFrm::InvNumberExit() {
    // The text is taken before the field is emptied below, since the search still needs it.
    const std::string number = core::trimmed(textOf(InvNumber));
    // Emptied before it is hidden: hiding moves the focus on, and that exit finds nothing to do.
    InvNumber->clear();
    InvNumber->hide();
    if (number.empty()) return;
    if (locateNumber(number)) {
        // The search moved the table within the same rows, so no re-read is asked for.
        showCurrent();
    } else {
        msg("NOT FOUND. TRY ANOTHER OR USE A DATE.\n\r\rCLICK 'OK' TO CONTINUE.");
    }
}

void TViewInvFrm::FindPaidByBtnClick() {
    PaidBy->clear();
    PaidBy->show();
    PaidBy->setFocus();
}

// Uses the check filter as a search tool: switch it on, see what is left, remember the first row,
// switch it off and highlight that row among the other invoices. A text that is no check number is
// told and keeps the person in the field; a blank one just closes the field.
void TViewInvFrm::PaidByExit() {
    const std::string text = textOf(PaidBy);
    const auto check = inventory::parseCheckNumber(text);
    if (!check) {
        msg(inventory::notACheckNumberMessage(text), ui::MsgKind::Error);
        backToField(PaidBy);
        return;
    }
    // Emptied before it is hidden: hiding moves the focus on, and that exit finds nothing to do.
    PaidBy->clear();
    PaidBy->hide();
    if (core::trimmed(text).empty()) return;
    dbf::Table& t = dm_.Inv_Info;
    // The invoice highlighted before, to come back to when the check paid none.
    const dbf::Table::Bookmark before = t.isEmpty() ? -1 : t.bookmark();
    // The number and the mode are what the filter works from, so both are set before it goes on.
    dm_.mCheckNum = static_cast<std::int32_t>(*check);
    dm_.mTestType = kByCheck;
    t.setFiltered(true);
    t.first();
    if (t.isEmpty()) {
        t.setFiltered(false);
        // The filter has moved the table, so the old place is restored, provided its bookmark
        // still holds.
        if (before >= 0 && t.bookmarkValid(before)) t.gotoBookmark(before);
        showCurrent(true);
        msg("NO INVOICE WAS FOUND FOR " + std::to_string(*check) + "\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    // Counted while the filter is on; afterwards the count would take in the other invoices as
    // well.
    const std::int64_t count = t.recordCount();
    // The first in date order is the one highlighted: that invoice itself, not the first of its number.
    const dbf::Table::Bookmark first = t.bookmark();
    t.setFiltered(false);
    t.gotoBookmark(first);
    // The rows changed when the filter went off, so the grid has to read them again and not just
    // move its highlight.
    showCurrent(true);
    msg(count == 1 ? "IT IS HIGHLIGHTED.\n\rCLICK 'OK' TO CONTINUE."
                   : "THE FIRST ONE IS HIGHLIGHTED.\n\rCLICK 'OK' TO CONTINUE.");
}

// Serves both captions of the button. The highlighted invoice is handed back in mDist and mInvoice
// with an OK result; with an empty list the two are not touched.
void TViewInvFrm::ExitBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (t.active() && !t.isEmpty()) {
        mDist = INV::DIST_LIC.get(t);
        mInvoice = INV::INVOICE.get(t);
    }
    setModalResult(ui::mrOk);
}

// From the main menu a double-click edits the invoice; otherwise it selects the invoice and closes
// the window.
void TViewInvFrm::DBGridDblClick() {
    if (editorMode()) {
        EditBtnClick();
    } else {
        ExitBtnClick();
    }
}

// The highlighted invoice audited against its deals; bingo-paper invoices and credits have none.
void TViewInvFrm::AuditBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (!reg_.CompDealsFrm || !t.active() || t.isEmpty()) return;
    const data::Inv_InfoRecord invoice = data::Inv_InfoRecord::read(t);
    // An empty text means the invoice can be audited; otherwise the text is the reason told to the
    // person.
    if (const std::string refusal = inventory::auditRefusal(invoice); !refusal.empty()) {
        msg(refusal);
        return;
    }
    // The invoice and the audit flag are set before the audit window opens, because ShowModal does
    // not return until it is closed.
    mDist = invoice.DIST_LIC;
    mInvoice = invoice.INVOICE;
    reg_.CompDealsFrm->mFromAudit = true;
    reg_.CompDealsFrm->ShowModal();
    // The audit may leave the shared table in another state, so the list is built anew with its
    // filter and date.
    GoBtnClick();
}

void TViewInvFrm::EditBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (!reg_.EditInvFrm || !t.active() || t.isEmpty()) return;
    // Paging and clicking keep the date in step, but this makes sure of it: the date is what leads
    // back to the invoice after the edit.
    setPickerDate(mDatePicker, INV::INV_DATE.get(t));
    reg_.EditInvFrm->ShowModal();
    if (reg_.EditInvFrm->mDeleted) {
        // A deletion can empty the filtered list, and GoBtnClick is the one that falls back to a
        // wider selection.
        GoBtnClick();
    } else {
        // Goes by date, not by invoice, so among several invoices of one day the highlight may
        // land on another of them.
        positionAtPicker();
    }
    DownBtn->setFocus();
}

// "&Print Summary": the invoice summary report over the list as it is filtered, then the list's filter
// again and the invoice nearest the date control.
void TViewInvFrm::PrintBtnClick() {
    // An empty function object must not be called; FormActivate disables the button in the same
    // case.
    if (!reg_.showInvoiceSummary) return;
    reg_.showInvoiceSummary();
    GoBtnClick();
}
