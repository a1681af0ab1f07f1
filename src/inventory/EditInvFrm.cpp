/*
 * Edits the invoice record that the INV_INFO cursor stands on: activation copies the record into
 * the fields, and store() merges the fields back and posts them. shownEdit_ keeps the values as
 * last loaded or stored, and comparing it with enteredEdit() tells whether anything is unsaved.
 * The three amounts live twice, as field text and as held values, and the exit handlers keep the
 * two in step and refresh the total. The save button, a step to another invoice and a check found
 * in the register all write through store(), which refuses a bad entry before posting.
 */
#include "inventory/EditInvFrm.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/RecordEdit.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "inventory/InvoiceRules.h"
#include "inventory/InvoiceTables.h"
#include "inventory/UnPaidInvFrm.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditInvFrm.h"

using namespace ui;
using inventory::amountText;
using core::trimmed;

namespace {

constexpr const char* kConfirmTitle = " Please confirm...";

// The notes for each number come as a pair and alternate, one for each attempt to enter the field,
// because secondNote_ flips every time.
constexpr const char* kDistNote1 =
    "IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN\n\rANY DEAL RECORDS THAT HAVE BEEN ENTERED\n\rMUST HAVE THE "
    "DISTRIBUTOR NUMBER CHANGED FIRST\n\rIN EACH OF THE DEAL RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kDistNote2 =
    "AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE DISTRIBUTOR NUMBER IS CHANGED/CORRECTED THEN\n\rTHE INVOICE "
    "MAYBE DELETED AND REENTERED\n\rUSING THE CORRECTED NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kInvoiceNote1 =
    "IF THE INVOICE NUMBER IS TO BE CHANGED THEN\n\rANY DEAL RECORDS THAT HAVE BEEN ENTERED\n\rMUST HAVE THE "
    "INVOICE NUMBER CHANGED FIRST\n\rIN EACH OF THE DEAL RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kInvoiceNote2 =
    "AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE INVOICE NUMBER IS CORRECTED/CHANGED THEN\n\rTHE INVOICE MAYBE "
    "DELETED AND REENTERED\n\rUSING THE CORRECTED NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
// Shown after a successful store when the date differs from dateAtActivation_ and the invoice is
// not marked as bingo.
constexpr const char* kDateChangedMessage =
    "THE INVOICE DATE HAS BEEN CHANGED/CORRECTED BUT\n\rANY DEALS ENTERED THAT HAVE THE OLD RECEIVED DATE\n\rNOW "
    "NEED TO BE CORRECTED IN THE INDIVIDUAL DEAL RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TEditInvFrm::TEditInvFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditInvFrm>()), reg_(reg), dm_(*reg.dmForm) {
    // setupUi() creates the widgets, so the pointers below can be filled only after it, and
    // FormCreate() at the end relies on them being set.
    form_->setupUi(this);
    DistLic = form_->DistLic;
    Invoice = form_->Invoice;
    mInvDate = form_->mInvDate;
    Site = form_->Site;
    Product = form_->Product;
    SlsTax = form_->SlsTax;
    Other = form_->Other;
    TotalLab = form_->TotalLab;
    Total = form_->Total;
    BingoLab = form_->BingoLab;
    Check = form_->Check;
    Comment = form_->Comment;
    SavedLab = form_->SavedLab;
    PageUpBtn = form_->PageUpBtn;
    PageDnBtn = form_->PageDnBtn;
    ApplyBtn = form_->ApplyBtn;
    CancelBtn = form_->CancelBtn;
    DeleteBtn = form_->DeleteBtn;

    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(PageUpBtn, &QPushButton::clicked, this, [this] { PageUpBtnClick(); });
    connect(PageDnBtn, &QPushButton::clicked, this, [this] { PageDnBtnClick(); });
    onFieldEnter(DistLic, [this] { DistLicEnter(); });
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldEnter(Invoice, [this] { InvoiceEnter(); });
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    // Entering one of these fields takes the "Saved" mark down, so page() stores again even if
    // nothing ends up changed.
    const auto hideSaved = [this] { showSaved(false); };
    onFieldEnter(Product, hideSaved);
    onFieldExit(Product, [this] { ProductExit(); }, CancelBtn);
    onFieldEnter(SlsTax, hideSaved);
    onFieldExit(SlsTax, [this] { SlsTaxExit(); }, CancelBtn);
    onFieldEnter(Other, hideSaved);
    onFieldExit(Other, [this] { OtherExit(); }, CancelBtn);
    onFieldEnter(Comment, hideSaved);
    onFieldEnter(Check, [this] { CheckEnter(); });
    onFieldExit(Check, [this] { CheckExit(); }, CancelBtn);
    // Closing the calendar moves on to the site.
    connect(mInvDate->calendarWidget(), &QCalendarWidget::clicked, Site, [this] { Site->setFocus(); },
            Qt::QueuedConnection);
    // A QLabel has no clicked signal, so a click on the total's caption is caught in
    // eventFilter().
    TotalLab->installEventFilter(this);
    FormCreate();
}

// Defined here because the header only forward-declares Ui::EditInvFrm, and the unique_ptr needs
// the complete type to delete it.
TEditInvFrm::~TEditInvFrm() = default;

void TEditInvFrm::FormCreate() {
    applyBoldRule(this);
    installDateStepKeys(mInvDate);
    mInvDate->setDateRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    // The short fields are as wide as what they hold.
    for (auto [edit, chars] : {std::pair{DistLic, 4}, {Invoice, 9}, {Site, 3}}) {
        setupEdit(edit, chars, edit == Invoice);
        ui::sizeToChars(edit, chars);
    }
    setupCountEdit(Check, 6);
    ui::sizeToChars(Check, 6);
    for (QLineEdit* e : {Product, SlsTax, Other, Total}) {
        setupAmountEdit(e, 12);
        ui::sizeToChars(e, 12);
    }
    setupEdit(Comment, 30);
    // Fitted to both captions, since a save changes "&Cancel" to "E&xit" and the next activation
    // changes it back.
    fitTexts(CancelBtn, {"&Cancel", "E&xit"});
    keepPlace(SavedLab);
    keepPlace(BingoLab);
    keepPlace(PageUpBtn);
    keepPlace(PageDnBtn);
    for (QWidget* w : std::initializer_list<QWidget*>{PageUpBtn, PageDnBtn, ApplyBtn, CancelBtn, DeleteBtn})
        installNextFieldKeys(w);
}

bool TEditInvFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TotalLab && event->type() == QEvent::MouseButtonRelease) {
        TotalLabClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// page() also calls this after each step, so it must reset what the previous invoice left behind:
// the deleted flag, the "Saved" mark, the button caption and the order of the notes.
void TEditInvFrm::FormActivate() {
    mDeleted = false;
    showSaved(false);
    CancelBtn->setText("&Cancel");
    secondNote_ = false;
    const bool fromUnpaid = reg_.UnPaidInvFrm && reg_.UnPaidInvFrm->isShowingModal();
    PageUpBtn->setVisible(!fromUnpaid);
    PageDnBtn->setVisible(!fromUnpaid);
    dbf::Table& t = dm_.Inv_Info;
    if (!t.active()) dm_.SafeOpenTable(t);
    // With no record to read, the window ends with cancel before any field is loaded.
    if (t.isEmpty()) {
        setModalResult(ui::mrCancel);
        return;
    }
    const data::Inv_InfoRecord r = data::Inv_InfoRecord::read(t);
    setTextOf(DistLic, r.DIST_LIC);
    setTextOf(Invoice, r.INVOICE);
    setPickerDate(mInvDate, r.INV_DATE);
    dateAtActivation_ = r.INV_DATE;
    setTextOf(Site, r.SITE);
    // The held amounts are the record's own values, while the fields get only their formatted
    // text. enteredEdit() and showTotal() work from both.
    product_ = r.GAME_DUE;
    slsTax_ = r.SLS_TAX;
    other_ = r.OTHER;
    setTextOf(Product, amountText(r.GAME_DUE));
    setTextOf(SlsTax, amountText(r.SLS_TAX));
    setTextOf(Other, amountText(r.OTHER));
    setTextOf(Total, amountText(r.GAME_DUE + r.SLS_TAX + r.OTHER));
    setTextOf(Check, std::to_string(r.CHK_NUM));
    setTextOf(Comment, r.COMMENT);
    bingo_ = r.BING_INV;
    BingoLab->setVisible(bingo_);
    // Taken last, since enteredEdit() reads the fields, the held amounts and bingo_. Taken
    // earlier, it would describe the previous invoice and this one would look changed from the
    // start.
    shownEdit_ = enteredEdit();
    CancelBtn->setFocus();
}

// ---- the distributor and the invoice number: shown, never changed here ----

void TEditInvFrm::DistLicEnter() {
    // Kept so that DistLicExit() can put the number back if the field is left blank.
    enteredText_ = textOf(DistLic);
    // The flag is shared with InvoiceEnter(): a first visit here shows the first distributor note,
    // and a visit to the invoice number after that shows the second invoice note.
    msg(secondNote_ ? kDistNote2 : kDistNote1);
    secondNote_ = !secondNote_;
    // Focus leaves the field at once, so typing does not land in it.
    CancelBtn->setFocus();
}

void TEditInvFrm::InvoiceEnter() {
    enteredText_ = textOf(Invoice);
    msg(secondNote_ ? kInvoiceNote2 : kInvoiceNote1);
    secondNote_ = !secondNote_;
    CancelBtn->setFocus();
}

void TEditInvFrm::DistLicExit() {
    if (trimmed(textOf(DistLic)).empty()) setTextOf(DistLic, enteredText_);
    setTextOf(DistLic, trimmed(textOf(DistLic)));
}

void TEditInvFrm::InvoiceExit() {
    if (trimmed(textOf(Invoice)).empty()) setTextOf(Invoice, enteredText_);
    setTextOf(Invoice, trimmed(textOf(Invoice)));
}

// ---- the other fields ----

void TEditInvFrm::SiteExit() { setTextOf(Site, inventory::invoiceSite(textOf(Site))); }

bool TEditInvFrm::amountExit(QLineEdit* field, core::Amount& held) {
    const std::string text = textOf(field);
    const auto value = inventory::parseAmountText(inventory::amountEntry(text, held));
    if (!value) {
        msg(inventory::notAnAmountMessage(text), ui::MsgKind::Error);
        backToField(field);
        return false;
    }
    // The held value and the field are both updated before showTotal(), which reads the two
    // together. With 100.00, 8.25 and 5.00 in the three fields, the total becomes 113.25.
    held = *value;
    setTextOf(field, amountText(*value));
    showTotal();
    return true;
}

// Adds up all three fields afresh instead of adjusting the old total, so it does not matter which
// amount changed. On an unreadable amount the previous total stays on show.
void TEditInvFrm::showTotal() {
    core::Amount total;
    for (auto [e, held] : {std::pair{Product, product_}, {SlsTax, slsTax_}, {Other, other_}}) {
        const auto v = inventory::parseAmountText(inventory::amountEntry(textOf(e), held));
        if (!v) return;  // the total waits until every amount reads
        total += *v;
    }
    setTextOf(Total, amountText(total));
}

void TEditInvFrm::ProductExit() { amountExit(Product, product_); }
void TEditInvFrm::SlsTaxExit() { amountExit(SlsTax, slsTax_); }
void TEditInvFrm::OtherExit() { amountExit(Other, other_); }

void TEditInvFrm::CheckEnter() {
    showSaved(false);
    checkAtEnter_ = textOf(Check);
}

void TEditInvFrm::CheckExit() {
    const std::string text = textOf(Check);
    const auto check = inventory::parseCheckNumber(text);
    if (!check) {
        msg(inventory::notACheckNumberMessage(text), ui::MsgKind::Error);
        backToField(Check);
        return;
    }
    setTextOf(Check, std::to_string(*check));
    // Only a changed, nonzero number is looked up. The comparison uses the text as typed, from
    // before the field was rewritten.
    if (text == checkAtEnter_ || *check == 0) return;
    // Remembered in its rewritten form, so leaving the field again without a change does not
    // repeat the lookup and its message. Entering on "0" and typing 1204 looks the check up once
    // and leaves "1204" here.
    checkAtEnter_ = textOf(Check);
    if (inventory::checkInRegister(dm_.CheckInfo, *check)) {
        // This stores every field of the editor, not just the check number. If another field is
        // refused, store() has already given its message and the confirmation is skipped.
        if (!store()) return;
        msg("OK. CONFIRMED: THIS CHECK IS ALREADY IN THE CHECK REGISTER.\n\rClick 'OK' to continue.");
    } else {
        msg("A NOTE: THIS CHECK IS NOT YET IN THE CHECK REGISTER\n\rAND HAS NOT YET BEEN SAVED\n\rClick 'OK' to "
            "continue.");
    }
}

void TEditInvFrm::TotalLabClick() {
    const char* question =
        bingo_ ? "THIS SHOULD NOT BE MARKED AS BINGO ITEMS?" : "THIS SHOULD BE MARKED AS BINGO ITEMS?";
    if (msg(question, ui::MsgKind::Confirmation, ui::Buttons::OkCancel, kConfirmTitle) != ui::Answer::Ok) return;
    // Only the mark in memory changes here; the record gets it with the next store().
    bingo_ = !bingo_;
    BingoLab->setVisible(bingo_);
}

// ---- storing ----

bool TEditInvFrm::store() {
    dbf::Table& t = dm_.Inv_Info;
    const inventory::InvoiceEdit entered = enteredEdit();
    // The record is read again from the table, and the edit is applied to that copy with the shown
    // values alongside the entered ones. A nonempty message means refusal, and nothing has been
    // posted by then.
    const inventory::InvoiceEditCheck c =
        inventory::applyInvoiceEdit(data::Inv_InfoRecord::read(t), shownEdit_, entered);
    if (!c.message.empty()) {
        msg(c.message, ui::MsgKind::Error);
        // A refusal that is not tied to one of the amounts puts the focus on the check number.
        QLineEdit* field = c.focus == inventory::InvoiceField::Product  ? Product
                           : c.focus == inventory::InvoiceField::SlsTax ? SlsTax
                           : c.focus == inventory::InvoiceField::Other  ? Other
                                                                        : Check;
        field->setFocus();
        return false;
    }
    data::postRecord(t, c.record);
    setTextOf(Site, c.record.SITE);
    shownEdit_ = entered;
    // The stored site can differ from the typed one, and the field has just been rewritten with
    // it. Without this line enteredEdit() would not match shownEdit_, and the invoice just saved
    // would count as changed.
    shownEdit_.site = c.record.SITE;
    return true;
}

// Amounts come from the text and the held value together, exactly as when shownEdit_ was taken, so
// an untouched invoice compares equal to it.
inventory::InvoiceEdit TEditInvFrm::enteredEdit() const {
    return {pickerDate(mInvDate), textOf(Site), inventory::amountEntry(textOf(Product), product_),
            inventory::amountEntry(textOf(SlsTax), slsTax_), inventory::amountEntry(textOf(Other), other_), textOf(Check),
            textOf(Comment), bingo_};
}

void TEditInvFrm::ApplyBtnClick() {
    if (!store()) return;
    // dateAtActivation_ is not moved by a save, so the reminder returns with each later save while
    // the date still differs from the one first shown.
    if (pickerDate(mInvDate) != dateAtActivation_ && !bingo_) msg(kDateChangedMessage);
    showSaved(true);
    CancelBtn->setText("E&xit");
    CancelBtn->setFocus();
}

void TEditInvFrm::showSaved(bool shown) {
    saved_ = shown;
    SavedLab->setVisible(shown);
}

void TEditInvFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

// An invoice whose values differ from those shown or last saved (the bingo mark too) is asked about
// however the window is closed.
std::optional<ui::Form::UnsavedQuestion> TEditInvFrm::unsavedWork() {
    // After a deletion, or without an open table and a record, there is nothing left to save the
    // fields into, so no question is asked.
    if (mDeleted || !dm_.Inv_Info.active() || dm_.Inv_Info.isEmpty() || enteredEdit() == shownEdit_)
        return std::nullopt;
    return recordQuestion();
}

bool TEditInvFrm::saveUnsavedWork() {
    // The field being typed in must go through its exit check first; if that fails, the window has
    // to stay.
    if (!ui::leaveFieldInHand(this)) return false;
    ApplyBtnClick();
    // ApplyBtnClick() returns nothing, so success is read from the values: only a completed
    // store() makes them equal again.
    return enteredEdit() == shownEdit_;
}

void TEditInvFrm::DeleteBtnClick() {
    if (msg("WE SHOULD DELETE THIS RECORD?", ui::MsgKind::Confirmation, ui::Buttons::OkCancel, kConfirmTitle) !=
        ui::Answer::Ok)
        return;
    dbf::Table& t = dm_.Inv_Info;
    // Read before the deletion, while the record can still give its date to the invoice list's
    // picker.
    if (reg_.ViewInvFrm) setPickerDate(reg_.ViewInvFrm->mDatePicker, data::INV_INFO::INV_DATE.get(t));
    // The deletion and the pack that takes the invoice out of the file: one save, whole or not at all.
    if (const std::string failed = data::deleteWhole(dm_, t, "THE DELETION OF THE INVOICE"); !failed.empty()) {
        // The window stays open with mDeleted still false, so the caller does not take the invoice
        // as gone.
        msg(failed, ui::MsgKind::Error);
        return;
    }
    mDeleted = true;
    setModalResult(ui::mrOk);
}

void TEditInvFrm::page(bool forward) {
    // "Saved" showing, the invoice is as saved, unless the date, the site or the bingo mark (which do
    // not hide "Saved") was changed since: then it is saved again, never left with the change lost.
    if (!saved_ || enteredEdit() != shownEdit_) {
        // Storing comes before the cursor moves, because store() writes to the current record:
        // after a move, these fields would land on the neighbouring invoice. A refusal keeps the
        // window on this one.
        if (!store()) return;
        if (pickerDate(mInvDate) != dateAtActivation_ && !bingo_) msg(kDateChangedMessage);
    }
    dbf::Table& t = dm_.Inv_Info;
    if (forward) {
        t.next();
    } else {
        t.prior();
    }
    // Beyond either end there is no invoice to load, so the window closes with Ok.
    if (forward ? t.eof() : t.bof()) {
        setModalResult(ui::mrOk);
        return;
    }
    FormActivate();
}

void TEditInvFrm::PageUpBtnClick() { page(false); }
void TEditInvFrm::PageDnBtnClick() { page(true); }
