/*
 * Collects one distributor invoice, typed or read from a file, and appends it to Inv_Info. Leaving
 * a field tidies its text and keeps the matching amount member in step, and both kinds of entry
 * end in SaveBtnClick, which reads the fields again and has the whole entry checked before
 * anything is stored. The typed date and the picker stand for the same date, and CheckDate looks
 * only at the picker, so the exit handlers copy one into the other first. After an invoice of
 * games the stored record goes to the deal-entry window, and control then returns to a fresh entry
 * or closes the window.
 */
#include "inventory/AddInvFrm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/RecordEdit.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceRules.h"
#include "inventory/InvoiceTables.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/DistRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "masterdata/ViewDistFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_AddInvFrm.h"

using namespace ui;
using inventory::amountText;
using inventory::InvoiceField;
using core::trimmed;

TAddInvFrm::TAddInvFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AddInvFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DistLic = form_->DistLic;
    ChkDistBtn = form_->ChkDistBtn;
    Invoice = form_->Invoice;
    ReadDiskBtn = form_->ReadDiskBtn;
    TheDate = form_->TheDate;
    DatePicker = form_->DatePicker;
    UseCalendar = form_->UseCalendar;
    Product = form_->Product;
    SlsTax = form_->SlsTax;
    Other = form_->Other;
    SubTotal = form_->SubTotal;
    Total = form_->Total;
    BingoBox = form_->BingoBox;
    SiteLabel = form_->SiteLabel;
    Site = form_->Site;
    SiteQBtn = form_->SiteQBtn;
    Check = form_->Check;
    Comment = form_->Comment;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;

    connect(ChkDistBtn, &QPushButton::clicked, this, [this] { ChkDistBtnClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { UseCalendarClick(); });
    connect(BingoBox, &QCheckBox::clicked, this, [this] { BingoBoxClick(); });
    connect(SiteQBtn, &QPushButton::clicked, this, [this] { SiteQBtnClick(); });
    connect(ReadDiskBtn, &QPushButton::clicked, this, [this] { ReadDiskBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(DistLic, [this] { DistLicEnter(); });
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldEnter(Invoice, [this] { InvoiceEnter(); });
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    onFieldExit(TheDate, [this] { TheDateExit(); }, CancelBtn);
    onFieldExit(DatePicker, [this] { DatePickerExit(); }, CancelBtn);
    // Closing the calendar moves on to the product total.
    connect(DatePicker->calendarWidget(), &QCalendarWidget::clicked, Product, [this] { Product->setFocus(); },
            Qt::QueuedConnection);
    onFieldExit(Product, [this] { ProductExit(); }, CancelBtn);
    onFieldExit(SlsTax, [this] { SlsTaxExit(); }, CancelBtn);
    onFieldExit(Other, [this] { OtherExit(); }, CancelBtn);
    onFieldExit(Check, [this] { CheckExit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    // An invoice typed and not saved is asked about when the window is closed other than by "E&xit".
    editsFields({DistLic, Invoice, TheDate, DatePicker, Product, SlsTax, Other, BingoBox, Site, Check, Comment},
                [this] {
                    // Marks the save as part of closing while SaveBtnClick runs, deal entry
                    // included, so that the question about another invoice is skipped.
                    const ui::FlagGuard closing(savingToClose_);
                    SaveBtnClick();
                });
    // Comes last because it works on the control pointers filled in above.
    FormCreate();
}

TAddInvFrm::~TAddInvFrm() = default;

void TAddInvFrm::FormCreate() {
    applyBoldRule(this);
    // The short fields are as wide as what they hold.
    for (auto [edit, chars] : {std::pair{DistLic, 4}, {Invoice, 9}, {Site, 3}, {Check, 6}}) {
        // The last argument is true for the invoice number alone, the field kept in capitals.
        setupEdit(edit, chars, edit == Invoice);
        ui::sizeToChars(edit, chars);
    }
    for (QLineEdit* e : {Product, SlsTax, Other, SubTotal, Total}) ui::sizeToChars(e, 12);
    // The amounts typed take as much as the invoice editor's.
    for (QLineEdit* e : {Product, SlsTax, Other}) limitTyping(e, 12, FieldKind::Amount);
    // Month/day/year, the year of two or four digits.
    setupTypedDate(TheDate);
    ui::sizeToChars(TheDate, 11);
    installDateStepKeys(DatePicker);
    DatePicker->setDateRange(QDate(1990, 1, 1), QDate(2100, 1, 1));
    setupEdit(Comment, 30);
    // SaveBtn carries either caption: the second one after a file has been read, the first
    // otherwise.
    fitTexts(SaveBtn, {"&Save", "Ok &Save"});
    keepPlace(SiteLabel);
    keepPlace(Site);
    keepPlace(SiteQBtn);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkDistBtn, ReadDiskBtn, SiteQBtn, SaveBtn, CancelBtn})
        installNextFieldKeys(w);
}

// The table is opened before the reset because the on-file check in InvoiceExit can need it as
// soon as typing starts.
void TAddInvFrm::FormActivate() {
    if (!dm_.Inv_Info.active()) dm_.SafeOpenTable(dm_.Inv_Info);
    resetForNewInvoice();
}

// Serves both a new opening and the next invoice after a save, so it must undo whatever an earlier
// entry changed. UseCalendar is only read here, which is how the chosen way of entering dates
// carries over.
void TAddInvFrm::resetForNewInvoice() {
    // ReadDiskBtnClick hides this box, so it has to be shown again.
    BingoBox->show();
    BingoBox->setChecked(false);
    const core::Date today = core::Date::today();
    setPickerDate(DatePicker, today);
    setTextOf(TheDate, today.toString());
    TheDate->setVisible(!UseCalendar->isChecked());
    DatePicker->setVisible(UseCalendar->isChecked());
    DistLic->clear();
    Invoice->clear();
    // Members and texts are reset together: amountEntry is given the text along with the last
    // value, and a leftover value could mix into the new invoice.
    mProduct = mSlsTax = mOther = mSubTotal = mTotal = core::Amount();
    for (QLineEdit* e : {Product, SlsTax, Other, SubTotal, Total}) setTextOf(e, "0.00");
    // Filled although the field is hidden, so a site is already there when the bingo box is
    // ticked.
    setTextOf(Site, inventory::firstSiteAfterOrganization(dm_.SiteInfo));
    SiteLabel->hide();
    Site->hide();
    SiteQBtn->hide();
    setTextOf(Check, "0");
    Comment->clear();
    // Takes back the italic "Ok &Save" look left by an invoice read from a file.
    QFont bold = SaveBtn->font();
    bold.setBold(true);
    bold.setItalic(false);
    SaveBtn->setFont(bold);
    SaveBtn->setText("&Save");
    // Comes after the fields are filled, so the starting values do not count as something typed.
    fieldsShown();
    DistLic->setFocus();
}

// Takes the filters off the shared tables and names the INV_DATE index again, so that no filter is
// carried into their next use.
void TAddInvFrm::FormClose() {
    dm_.Inv_Info.setFiltered(false);
    dm_.Inv_Info.close();
    dm_.Inv_Info.setIndexName("INV_DATE");
    dm_.DistInfo.close();
    dm_.SiteInfo.setFiltered(false);
    dm_.SiteInfo.close();
    // A later deal entry from the main menu asks for its file again.
    if (reg_.AddInvDskFrm) reg_.AddInvDskFrm->mReadInvoice = false;
}

// ---- distributor and invoice number ----

void TAddInvFrm::DistLicEnter() { DistLic->clear(); }

// The padded licence is put back into the field before the lookup, so what is shown, searched for
// and handed to the new-distributor window is the same text. An empty field asks nothing.
void TAddInvFrm::DistLicExit() {
    const std::string licence = masterdata::padLicence(textOf(DistLic));
    setTextOf(DistLic, licence);
    if (licence.empty()) return;
    dbf::Table& d = dm_.DistInfo;
    if (!d.active()) dm_.SafeOpenTable(d);
    if (d.locate(data::DISTINFO::DIST_LIC.name, licence)) return;
    // Answering No leaves the licence in the field, and the entry goes on.
    if (msg("NEW DISTRIBUTOR! SHALL WE ENTER THE NAME NOW?", MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return;
    if (TAddDistFrm* add = reg_.AddDistFrm) {
        // Has to be set before ShowModal, which does not return until that window closes.
        add->mFromInvLic = licence;
        add->ShowModal();
    }
}

void TAddInvFrm::ChkDistBtnClick() {
    TViewDistFrm* list = reg_.ViewDistFrm;
    if (!list) return;
    // Only a distributor chosen in the list is taken; its close box chooses none.
    if (list->ShowModal() == ui::mrOk && !list->mDistLic.empty()) setTextOf(DistLic, list->mDistLic);
    // The focus moves on whether or not a distributor was chosen, and entering the field clears a
    // number typed earlier.
    Invoice->setFocus();
}

void TAddInvFrm::InvoiceEnter() { Invoice->clear(); }

// Looks the number up trimmed and in capitals, so " ab12 " is searched for as "AB12". SaveBtnClick
// prepares the number in the same way; the two must stay alike, or this warning and the save would
// disagree.
bool TAddInvFrm::warnIfOnFile() {
    if (!inventory::invoiceOnFile(dm_.Inv_Info, textOf(DistLic), core::upperCase(trimmed(textOf(Invoice)))))
        return false;
    msg(inventory::kInvoiceOnFileMessage);
    CancelBtn->setFocus();
    return true;
}

// With neither distributor nor number entered, the focus goes to the file button and no lookup is
// made.
void TAddInvFrm::InvoiceExit() {
    setTextOf(Invoice, trimmed(textOf(Invoice)));
    if (trimmed(textOf(DistLic)).empty() && textOf(Invoice).empty()) {
        ReadDiskBtn->setFocus();
        return;
    }
    warnIfOnFile();
}

// ---- the date ----

void TAddInvFrm::TheDateExit() {
    // A text that is not a date leaves the picker at its last date and returns to the field.
    // Otherwise the picker is set before CheckDate, which would judge the previous date if called
    // earlier.
    const std::string text = textOf(TheDate);
    const auto date = inventory::parseTypedDate(text);
    if (!date) {
        msg(inventory::notADateMessage(text), MsgKind::Error);
        backToField(TheDate);
        return;
    }
    setPickerDate(DatePicker, *date);
    setTextOf(TheDate, date->toString());
    CheckDate();
}

// Copies the picked date into the typed field, so switching UseCalendar off afterwards shows the
// same date.
void TAddInvFrm::DatePickerExit() {
    setTextOf(TheDate, pickerDate(DatePicker).toString());
    CheckDate();
    Product->setFocus();
}

// Only swaps which of the two fields is visible; the date exits have already brought their
// contents into line.
void TAddInvFrm::UseCalendarClick() {
    const bool calendar = UseCalendar->isChecked();
    DatePicker->setVisible(calendar);
    TheDate->setVisible(!calendar);
}

// Warns and does not block. An invoice dated 1 January and entered on 31 December of the same year
// is 364 days old, past the limit of 330, and brings up the message.
void TAddInvFrm::CheckDate() {
    if (inventory::invoiceDateLooksOld(pickerDate(DatePicker), core::Date::today()))
        msg(inventory::kCheckDateMessage);
}

// ---- amounts and the check ----

bool TAddInvFrm::amountExit(QLineEdit* field, core::Amount& value) {
    // The value goes in as the last good amount and comes out as the new one. On a bad text it
    // stays as it was and the totals are not redrawn, so the members never hold half-read input.
    const std::string text = textOf(field);
    const auto amount = inventory::parseAmountText(inventory::amountEntry(text, value));
    if (!amount) {
        msg(inventory::notAnAmountMessage(text), MsgKind::Error);
        backToField(field);
        return false;
    }
    value = *amount;
    setTextOf(field, amountText(value));
    showTotals();
    return true;
}

// Adds the members and not the texts, so they must be current before the call. Product 250.00, tax
// 20.00 and other costs 5.00 show 275.00 both as sub-total and as total.
void TAddInvFrm::showTotals() {
    mSubTotal = mProduct + mSlsTax + mOther;
    mTotal = mSubTotal;
    setTextOf(SubTotal, amountText(mSubTotal));
    setTextOf(Total, amountText(mTotal));
}

void TAddInvFrm::ProductExit() { amountExit(Product, mProduct); }
void TAddInvFrm::SlsTaxExit() { amountExit(SlsTax, mSlsTax); }
void TAddInvFrm::OtherExit() { amountExit(Other, mOther); }

// The field is rewritten from the parsed number, which drops leading zeros: 00123 becomes 123.
void TAddInvFrm::CheckExit() {
    const std::string text = textOf(Check);
    const auto check = inventory::parseCheckNumber(text);
    if (!check) {
        msg(inventory::notACheckNumberMessage(text), MsgKind::Error);
        backToField(Check);
        return;
    }
    setTextOf(Check, std::to_string(*check));
}

// ---- bingo invoices ----

void TAddInvFrm::BingoBoxClick() {
    // Hiding the site does not clear it; the save passes the state of the box along with the site
    // text.
    const bool bingo = BingoBox->isChecked();
    SiteLabel->setVisible(bingo);
    Site->setVisible(bingo);
    SiteQBtn->setVisible(bingo);
    if (bingo) Site->setFocus();
}

void TAddInvFrm::SiteExit() { setTextOf(Site, inventory::invoiceSite(textOf(Site))); }

// mTheSite carries the current site into the picker and the chosen one back. Closing the picker
// without a choice keeps the field, and the focus goes to Save either way.
void TAddInvFrm::SiteQBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        if (picker->ShowModal() == ui::mrOk && !picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    }
    SaveBtn->setFocus();
}

// ---- the invoice from the distributor's file ----

void TAddInvFrm::ReadDiskBtnClick() {
    TAddInvDskFrm* reader = reg_.AddInvDskFrm;
    if (!reader) return;
    reader->ShowModal();
    // The outcome is read from the flag, which the reader clears at each opening, and not from the
    // modal result.
    if (!reader->mFoundFileOk) {
        Invoice->setFocus();
        return;
    }
    // The reader filled the fields; the invoice is saved at once.
    showTotals();
    // Unticking the box in code does not emit clicked, so BingoBoxClick does not run and the site
    // fields the reader has just shown stay visible.
    BingoBox->setChecked(false);
    BingoBox->hide();
    QFont italic = SaveBtn->font();
    italic.setItalic(true);
    SaveBtn->setFont(italic);
    SaveBtn->setText("Ok &Save");
    // Only a warning: the save follows whatever the date is.
    CheckDate();
    SaveBtnClick();
}

// ---- save ----

void TAddInvFrm::SaveBtnClick() {
    // Gathers the entry from the fields as they stand, because a save can be asked for while a
    // field is still being edited and its exit handler has not tidied it.
    inventory::NewInvoiceEntry e;
    e.typedDate = !UseCalendar->isChecked();
    e.dateText = textOf(TheDate);
    e.pickedDate = pickerDate(DatePicker);
    e.distLic = masterdata::padLicence(textOf(DistLic));
    e.invoice = textOf(Invoice);
    // The same reading as in amountExit, with the last good value beside the text, so a field
    // gives the same amount whether or not it was left first.
    e.product = inventory::amountEntry(textOf(Product), mProduct);
    e.slsTax = inventory::amountEntry(textOf(SlsTax), mSlsTax);
    e.other = inventory::amountEntry(textOf(Other), mOther);
    e.check = textOf(Check);
    e.comment = textOf(Comment);
    e.site = textOf(Site);
    e.bingo = BingoBox->isChecked();
    // The date is read first: a text that is not a date stores nothing, whatever else is wrong.
    const bool onFile = inventory::parseTypedDate(e.dateText) || !e.typedDate
                            ? inventory::invoiceOnFile(dm_.Inv_Info, e.distLic, core::upperCase(trimmed(e.invoice)))
                            : false;
    // An empty message means the entry is accepted, and only then is c.record appended. An
    // unreadable typed date skips the lookup above and passes onFile as false.
    const inventory::NewInvoiceCheck c = inventory::checkNewInvoice(e, onFile, reg_.MainFrm->mOrgLic);
    if (!c.message.empty()) {
        msg(c.message, c.error ? MsgKind::Error : MsgKind::Information);
        // The "Ok &Save" caption of a file invoice is withdrawn, since this invoice is already on
        // file.
        if (onFile) SaveBtn->setText("&Save");
        // Stays null for InvoiceField::None, which leaves the focus where it is. Sending it to
        // DistLic or Invoice also empties that field, because their enter handlers clear it.
        QWidget* focus = nullptr;
        switch (c.focus) {
            case InvoiceField::Date: focus = TheDate; break;
            case InvoiceField::DistLic: focus = DistLic; break;
            case InvoiceField::Invoice: focus = Invoice; break;
            case InvoiceField::Product: focus = Product; break;
            case InvoiceField::SlsTax: focus = SlsTax; break;
            case InvoiceField::Other: focus = Other; break;
            case InvoiceField::Check: focus = Check; break;
            case InvoiceField::Exit: focus = CancelBtn; break;
            case InvoiceField::None: break;
        }
        if (focus) focus->setFocus();
        return;
    }
    dbf::Table& t = dm_.Inv_Info;
    if (!t.active()) dm_.SafeOpenTable(t);
    data::appendRecord(t, c.record);
    // The fields show what was stored.
    setTextOf(DistLic, c.record.DIST_LIC);
    setTextOf(Invoice, c.record.INVOICE);
    // The amounts are taken back from the stored record, so that showTotals adds up what is on
    // file and not what was typed.
    mProduct = c.record.GAME_DUE;
    mSlsTax = c.record.SLS_TAX;
    mOther = c.record.OTHER;
    showTotals();
    fieldsShown();  // stored: nothing left to ask about
    // An invoice of games for 350.00 goes on to deal entry; a credit of -50.00 or a bingo invoice
    // skips this block and closes the window.
    if (!c.record.BING_INV && !c.record.GAME_DUE.isNegative()) {
        // An invoice of games: its deals are entered next, then the next invoice is offered.
        reg_.MainFrm->mFromMain = false;
        // The deal entry gets the record as stored, not the typed texts. ShowModal holds this
        // method until that window closes, so the question below comes after the deals.
        reg_.EnterDealsFrm->mNewInvoice = c.record;
        reg_.EnterDealsFrm->ShowModal();
        // A save asked for by the window's closing closes it: no next invoice is offered.
        if (!savingToClose_ &&
            msg("ENTER ANOTHER INVOICE NOW?", MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
            // Returning without a modal result keeps the window open for the next invoice.
            resetForNewInvoice();
            return;
        }
    }
    // Reached by a bingo invoice, a credit, a No to the question, and a save made while closing.
    setModalResult(ui::mrOk);
}

// The edits are dropped before the modal result is set, because closing with edits pending would
// bring up the question that editsFields arranged.
void TAddInvFrm::CancelBtnClick() {
    fieldsShown();  // what was typed is given up without a question
    setModalResult(ui::mrCancel);
}
