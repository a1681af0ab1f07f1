/*
 * Runs the window that adds records to CHECKINF or edits them. FormActivate chooses add or edit
 * mode from the main window's mFromMain flag, and with it the table's index, the buttons and the
 * first field values. The fields hold the entry: the exit handlers tidy and check them, readEntry
 * turns them into a FinEntry, and SaveCheck reads them again and stores the record. Save, the
 * allocation and the up and down steps all go through SaveCheck, so whatever is to be stored must
 * be in the fields first. In edit mode mRecNo marks the record and displayed_ holds it as it was
 * shown.
 */
#include "finance/EditFinFrm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "finance/Allocation.h"
#include "finance/EditFinShortFrm.h"
#include "finance/EntryFields.h"
#include "finance/FinRecord.h"
#include "finance/GetPrevFrm.h"
#include "finance/PaidInvoices.h"
#include "finance/Payees.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_EditFinFrm.h"

using namespace ui;
using namespace finance;
using core::trimmed;

namespace {

constexpr const char* kAddCaption = " Add to Financial Records";
constexpr const char* kEditCaption = " Edit Financial Records";
constexpr const char* kEftTitle = "Please Choose ...";
constexpr const char* kConfirmTitle = " Please Confirm...";
constexpr const char* kEntrySaveName = "THE FINANCIAL ENTRY";
constexpr const char* kDeletionName = "THE DELETION OF THE RECORD";
constexpr const char* kMsgDelete = "WE SHOULD DELETE THIS RECORD?";
constexpr const char* kMsgRecordGone =
    "THIS FINANCIAL RECORD IS NO LONGER ON FILE.\n\rIT MAY HAVE BEEN DELETED OR CHANGED ELSEWHERE.\n\r\r"
    "CLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoInvoicesPaid =
    "DO NOT FORGET TO LATER ENTER THE CHECK # IN ANY\n\rINVOICES THAT HAVE BEEN PAID (or CREDITS USED)!\n\r\r"
    "CLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgInvoicesEqual =
    "CONFIRMING:  THIS CHECK AMOUNT DOES EQUAL\n\rTHE  INVOICE(s) TOTAL.\n\r\rTHIS CHECK HAS NOT BEEN SAVED YET.\n\r"
    "CLICK 'OK' TO CONTINUE.";

// "#A1, #B2": the invoices paid by a check, as its comment and messages name them.
std::string invoiceList(const std::vector<std::string>& invoices) {
    std::string list;
    // The separator depends on whether anything has been written yet, so a single invoice gets
    // just its "#" and an empty list gives an empty text.
    for (const std::string& i : invoices) list += (list.empty() ? "#" : ", #") + trimmed(i);
    return list;
}

// step() uses this to decide whether a record was changed and must be written. A field of the
// entry that is left out here could be altered and then passed over without being stored.
bool sameEntry(const FinEntry& a, const FinEntry& b) {
    return a.checkNumber == b.checkNumber && a.mark == b.mark && a.date == b.date && a.payTo == b.payTo &&
           a.amount == b.amount && a.useLine == b.useLine && a.site == b.site && a.comment == b.comment;
}

// The active SITEINFO records after the organization record (the first in SITE order), with their
// allocation percentages. SITEINFO is left as it was found: closed, or open unfiltered on SITE.
std::vector<AllocationSite> activeSitesAfterOrg(TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    // Taken before anything is opened, because it decides at the end whether the table is closed
    // again.
    const bool wasOpen = t.active();
    t.setFiltered(false);
    // The organization record is known only by its place as the first in SITE order, so the filter
    // must be off and this index set before the walk starts.
    if (t.indexName() != "SITE") t.setIndexName("SITE");
    if (!wasOpen) dm.SafeOpenTable(t);
    std::vector<AllocationSite> sites;
    t.first();
    // Skips the organization record whether or not it is active; the test covers an empty table.
    // With an organization record followed by sites 001 (active), 002 (not active) and 003
    // (active), the result is 001 and 003.
    if (!t.eof()) t.next();
    for (; !t.eof(); t.next())
        if (data::SITEINFO::SITE_ACT.get(t))
            sites.push_back({data::SITEINFO::SITE.get(t), static_cast<int>(data::SITEINFO::SITE_TYPE.get(t))});
    if (!wasOpen) t.close();
    return sites;
}

// The SITEINFO record of a site (found without regard to case), or nullopt.
std::optional<data::SiteInfoRecord> siteRecord(TdmForm& dm, const std::string& site) {
    dbf::Table& t = dm.SiteInfo;
    const bool wasOpen = t.active();
    t.setFiltered(false);
    if (!wasOpen) dm.SafeOpenTable(t);
    std::optional<data::SiteInfoRecord> found;
    dbf::LocateOptions o;
    o.caseInsensitive = true;
    // The record is read into found before the table is closed below, since the fields come from
    // the table's current record.
    if (t.locate(data::SITEINFO::SITE.name, site, o)) found = data::SiteInfoRecord::read(t);
    if (!wasOpen) t.close();
    return found;
}

}  // namespace

TEditFinFrm::TEditFinFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditFinFrm>()), reg_(reg), dm_(*reg.dmForm) {
    // setupUi creates the widgets, so it has to run before the pointers below are taken from the
    // form. The members are shortcuts to the form's own widgets.
    form_->setupUi(this);
    CheckNum = form_->CheckNum;
    ChkSub = form_->ChkSub;
    ChkDate = form_->ChkDate;
    TypedDate = form_->TypedDate;
    Shadow = form_->Shadow;
    PayTo = form_->PayTo;
    Amount = form_->Amount;
    UseLine = form_->UseLine;
    Site = form_->Site;
    Comment = form_->Comment;
    UseCalendar = form_->UseCalendar;
    SaveOutstanding = form_->SaveOutstanding;
    SaveBtn = form_->SaveBtn;
    AllocateBtn = form_->AllocateBtn;
    CancelBtn = form_->CancelBtn;
    DeleteBtn = form_->DeleteBtn;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    SelectBtn = form_->SelectBtn;
    SiteBtn = form_->SiteBtn;
    RepeatBtn = form_->RepeatBtn;
    LeftLegend = form_->LeftLegend;
    RightLegend = form_->RightLegend;
    FootLab = form_->FootLab;

    onFieldExit(CheckNum, [this] { CheckNumExit(); }, CancelBtn);
    onFieldExit(ChkDate, [this] { DateExit(); }, CancelBtn);
    onFieldExit(TypedDate, [this] { TypedDateExit(); }, CancelBtn);
    onFieldEnter(PayTo, [this] { PayToEnter(); });
    onFieldExit(PayTo, [this] { PayToExit(); }, CancelBtn);
    onFieldExit(Amount, [this] { AmountExit(); }, CancelBtn);
    onFieldEnter(UseLine, [this] { UseLineEnter(); });
    onFieldExit(UseLine, [this] { UseLineExit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    // Qt emits textEdited for the user's own editing and not for setText, so texts the code puts
    // in the fields do not set off these handlers.
    connect(PayTo, &QLineEdit::textEdited, this, [this] { PayToChange(); });
    // A "!" typed in the site is a shortcut for the site button; SiteBtnClick takes the character
    // out again.
    connect(Site, &QLineEdit::textEdited, this, [this] {
        if (textOf(Site).find('!') != std::string::npos) SiteBtnClick();
    });
    // A "!" typed in the comment replaces the whole comment with the last one kept, which also
    // removes the "!". This works in edit mode too, where the button itself is hidden.
    connect(Comment, &QLineEdit::textEdited, this, [this] {
        if (textOf(Comment).find('!') != std::string::npos) RepeatBtnClick();
    });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(AllocateBtn, &QPushButton::clicked, this, [this] { AllocateBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(SelectBtn, &QPushButton::clicked, this, [this] { SelectBtnClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(RepeatBtn, &QPushButton::clicked, this, [this] { RepeatBtnClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { UseCalendarClick(); });
    connect(SaveOutstanding, &QCheckBox::clicked, this, [this] { SaveOutstandingClick(); });
    // The record shown (or the new one being entered) changed and not saved is asked about at closing.
    editsFields({CheckNum, ChkSub, ChkDate, TypedDate, PayTo, Amount, UseLine, Site, Comment}, [this] { SaveBtnClick(); });
    // Closing the calendar's drop-down moves on to the pay-to.
    connect(ChkDate->calendarWidget(), &QCalendarWidget::clicked, PayTo, [this] { PayTo->setFocus(); },
            Qt::QueuedConnection);
    // Runs last, as it sets up widgets through the pointers assigned above.
    FormCreate();
}

// Defined here, where the generated form header makes Ui::EditFinFrm a complete type; the
// unique_ptr in form_ needs that to delete it.
TEditFinFrm::~TEditFinFrm() = default;

// Does the setup that stays the same for every showing of the window; what depends on the mode or
// on the record is left to FormActivate.
void TEditFinFrm::FormCreate() {
    applyBoldRule(this);
    setupCountEdit(CheckNum, 6);
    sizeToChars(CheckNum, 7);
    setupEdit(ChkSub, 1, true);
    sizeToChars(ChkSub, 1);
    ChkSub->setFocusPolicy(Qt::ClickFocus);  // skipped by the tab key
    ChkSub->setToolTip(QStringLiteral("'*' for Outstanding, '#' for EFT, or 'A,B,C etc ...'"));
    setupTypedDate(TypedDate);
    sizeToChars(TypedDate, 11);
    ChkDate->setDateRange(QDate(1980, 1, 1), QDate(2080, 12, 31));
    installDateStepKeys(ChkDate);
    setupEdit(PayTo, 30);
    setupEdit(Shadow, 30);
    // The shadow line only shows a suggestion: it takes neither typing nor focus, and a click on
    // it reaches ShadowClick through the event filter.
    Shadow->setReadOnly(true);
    Shadow->setFocusPolicy(Qt::NoFocus);
    setupAmountEdit(Amount, 11);
    sizeToChars(Amount, 12);
    for (const std::string& code : useLineChoices()) UseLine->addItem(QString::fromStdString(code));
    // The combo box is editable, so a code may be typed as well as picked; the two-character limit
    // goes on its inner line edit.
    setupEdit(UseLine->lineEdit(), 2, true);
    UseLine->setMinimumContentsLength(4);
    setupEdit(Site, 3, true);
    sizeToChars(Site, 4);
    setupEdit(Comment, 30);
    std::string left, right;
    for (const std::string& l : useLineLeftLegend()) left += (left.empty() ? "" : "\n") + l;
    for (const std::string& l : useLineRightLegend()) right += (right.empty() ? "" : "\n") + l;
    LeftLegend->setText(QString::fromStdString(left));
    RightLegend->setText(QString::fromStdString(right));
    LeftLegend->setTextInteractionFlags(Qt::NoTextInteraction);
    RightLegend->setTextInteractionFlags(Qt::NoTextInteraction);
    // The button carries "Cancel" in edit mode and "Exit" in add mode, so both texts are given
    // here.
    fitTexts(CancelBtn, {"&Cancel", "E&xit"});
    for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DownBtn, DeleteBtn, AllocateBtn, SelectBtn, RepeatBtn,
                                                       Shadow, SaveOutstanding})
        keepPlace(w);
    for (QWidget* w : std::initializer_list<QWidget*>{SaveBtn, AllocateBtn, CancelBtn, DeleteBtn, UpBtn, DownBtn,
                                                       SelectBtn, SiteBtn, RepeatBtn, UseLine})
        installNextFieldKeys(w);
    // The pay-to's own keys (Enter takes the shadow line) come before the next-field keys.
    installNextFieldKeys(PayTo);
    // Qt calls the event filter installed last first. Installing the window's own filter after the
    // next-field keys lets eventFilter copy the shadow text before Enter moves the focus away.
    PayTo->installEventFilter(this);
    Shadow->installEventFilter(this);
}

// ---- activation and closing ----

void TEditFinFrm::FormActivate() {
    Shadow->hide();
    // A shortage left from an earlier showing is cleared. With mFromRent set, the value already in
    // mBarShort is kept, and SaveBtnClick can offer the shortage dialog for it.
    if (!mFromRent) mBarShort = core::Amount();
    mDeleted = false;
    shortageShown_ = false;
    allocating_ = false;
    // Stays empty in add mode, where no stored record stands behind the fields; in edit mode
    // DisplayCheck fills it.
    displayed_.reset();
    setTextOf(CheckNum, "0");
    setTextOf(Amount, "0.00");
    for (QLineEdit* e : {ChkSub, PayTo, Site, Comment}) e->clear();
    setUseLineText("");
    // Without a main window the mode is edit, which then needs a valid mRecNo.
    addMode_ = reg_.MainFrm && reg_.MainFrm->mFromMain;
    if (mFromRent) {
        // Cleared at the start and set only after a successful save, so leaving the window without
        // saving reports that no check was written.
        RentCheckHandOff.mChkWritten = false;
        setTextOf(PayTo, RentCheckHandOff.siteName);
        setTextOf(Amount, amountShown(RentCheckHandOff.netRent));
        setTextOf(Comment, "Based on " + RentCheckHandOff.monthName + " results");
        setUseLineText(" H");
        setTextOf(Site, RentCheckHandOff.site);
    }

    dbf::Table& t = dm_.CheckInfo;
    // Edit mode needs the date order because step() moves to the neighbouring record in the
    // current index; add mode works in check number order.
    const char* index = addMode_ ? "CHK_NUM" : "CHK_DATE";
    if (!t.active()) {
        t.setIndexName(index);
        dm_.SafeOpenTable(t);
    } else if (t.indexName() != index) {
        t.setIndexName(index);
    }
    const data::SettingsRecord settings = data::readSettings(dm_.FlagNote);
    UseCalendar->setChecked(settings.FINCAL);

    if (!addMode_) {
        // mRecNo has to point at a record that still exists. If not, the window closes with
        // mrCancel, and fieldsShown is called first so that the preset texts do not count as
        // unsaved typing.
        if (mRecNo <= 0 || !t.bookmarkValid(mRecNo)) {
            msg(kMsgRecordGone);
            fieldsShown();
            setModalResult(mrCancel);
            return;
        }
        t.gotoBookmark(mRecNo);
        // Unchecking the option here does not change the stored setting, since FormClose writes
        // the settings back in add mode only.
        SaveOutstanding->setChecked(false);
        SaveOutstanding->hide();
        ChkSub->setEnabled(true);
        CancelBtn->setText(QStringLiteral("&Cancel"));
        setCaption(kEditCaption);
        for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DownBtn, DeleteBtn}) w->show();
        for (QWidget* w : std::initializer_list<QWidget*>{AllocateBtn, SelectBtn, RepeatBtn}) w->hide();
        DisplayCheck();
    } else {
        // The remembered payees serve add mode alone: the shadow line, the code and site filled in
        // after the amount, and SavePayTo.
        if (!dm_.Prev_Pay.active()) dm_.SafeOpenTable(dm_.Prev_Pay);
        SaveOutstanding->show();
        SaveOutstanding->setChecked(settings.FINOUT);
        // Must follow the setting of SaveOutstanding, because the mark is derived from that box.
        markFromOption();
        setShownDate(mDate.isEmpty() ? core::Date::today() : mDate);
        CancelBtn->setText(QStringLiteral("E&xit"));
        setCaption(kAddCaption);
        // Sharing an amount out needs at least two active sites besides the organization record;
        // with one or none the button is not offered.
        showIf(AllocateBtn, activeSitesAfterOrg(dm_).size() >= 2);
        for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DownBtn, DeleteBtn}) w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{SelectBtn, RepeatBtn}) w->show();
        // A prize check starts with its code and comment filled in. The site is taken over only
        // when the hand-off says the session is visible; otherwise the field stays as it was.
        if (PrizeCheckHandOff.active) {
            setUseLineText("1P");
            setTextOf(Comment, "Bingo Prize");
            if (PrizeCheckHandOff.sessionVisible) setTextOf(Site, PrizeCheckHandOff.site);
        }
    }
    showDateControl();
    // Comes after the fields are filled, so that values put in by the window itself are not asked
    // about as unsaved changes at closing.
    fieldsShown();
    CheckNum->setFocus();
}

void TEditFinFrm::FormClose() {
    if (addMode_) {
        dbf::Table& t = dm_.CheckInfo;
        try {
            t.close();
        } catch (const dbf::Error&) {
            // The records are posted; a failure while closing loses nothing.
        }
        // Add mode worked in CHK_NUM order; the table is left set to the date index for its next
        // opening.
        t.setIndexName("CHK_DATE");
        // The settings are read afresh instead of being kept from activation, so changes made to
        // other settings meanwhile are not overwritten. They are written only if one of the two
        // boxes differs from what is stored.
        data::SettingsRecord s = data::readSettings(dm_.FlagNote);
        if (s.FINCAL != UseCalendar->isChecked() || s.FINOUT != SaveOutstanding->isChecked()) {
            s.FINCAL = UseCalendar->isChecked();
            s.FINOUT = SaveOutstanding->isChecked();
            data::writeSettings(dm_.FlagNote, s);
        }
    } else if (dm_.CheckInfo.active()) {
        // Edit mode leaves CHECKINF open and gives up only an edit that was not posted.
        data::dropPendingEdit(dm_.CheckInfo);
    }
    dm_.Prev_Pay.close();
}

// ---- the shown record ----

void TEditFinFrm::DisplayCheck() {
    dbf::Table& t = dm_.CheckInfo;
    const FinEntry e = entryOf(data::CheckInfoRecord::read(t), core::Date::today());
    showEntry(e);
    FinEntry shown;
    // The comparison copy is read back from the fields instead of taken from the record. A value
    // that a field shows in a slightly different form would otherwise look like a change made by
    // the user, and step() would write it. If the fields do not read, the record's own entry is
    // used.
    displayed_ = readEntry(shown) ? shown : e;
    fieldsShown();
}

void TEditFinFrm::showEntry(const FinEntry& e) {
    setTextOf(CheckNum, std::to_string(e.checkNumber));
    setTextOf(ChkSub, e.mark);
    setShownDate(e.date);
    setTextOf(PayTo, e.payTo);
    setTextOf(Amount, amountShown(e.amount));
    setUseLineText(e.useLine);
    setTextOf(Site, e.site);
    setTextOf(Comment, e.comment);
}

// Checks the number, then the date, then the amount. The first one that does not read is reported,
// gets the focus and ends the call with false. The caller's entry is filled only after all three
// have passed, so a failure leaves it untouched.
bool TEditFinFrm::readEntry(FinEntry& e) {
    const CheckNumberExit check = checkNumberExit(textOf(CheckNum));
    if (!check.problem.empty()) {
        msg(check.problem);
        focusField(FinField::CheckNumber);
        return false;
    }
    core::Date date = pickerDate(ChkDate);
    // The picker's date counts only while the calendar is in use. Otherwise the typed text is read
    // here directly, so a save does not depend on the date field having been left first.
    if (!UseCalendar->isChecked()) {
        const std::optional<core::Date> typed = readTypedFinDate(textOf(TypedDate));
        if (!typed) {
            msg(finance::notADateMessage(textOf(TypedDate)));
            focusField(FinField::Date);
            return false;
        }
        date = *typed;
    }
    const std::optional<core::Amount> amount = readTypedAmount(textOf(Amount));
    if (!amount) {
        msg(notANumberMessage("AMOUNT", textOf(Amount)));
        focusField(FinField::Amount);
        return false;
    }
    e.checkNumber = check.number;
    // A number recognised as an EFT item forces the mark "#", whatever the mark field holds at
    // that moment.
    e.mark = check.eft ? "#" : textOf(ChkSub);
    e.date = date;
    e.payTo = textOf(PayTo);
    e.amount = *amount;
    e.useLine = useLineText();
    e.site = textOf(Site);
    e.comment = textOf(Comment);
    return true;
}

// Reads the picker even when the typed date is the visible control. A typed date arrives here only
// once TypedDateExit has accepted it and passed it on through setShownDate.
core::Date TEditFinFrm::shownDate() const { return pickerDate(ChkDate); }

// Keeps both date controls on the same day, so switching between calendar and typing shows the
// same date.
void TEditFinFrm::setShownDate(core::Date d) {
    setPickerDate(ChkDate, d);
    setTextOf(TypedDate, typedDateText(d));
}

void TEditFinFrm::showDateControl() {
    const bool calendar = UseCalendar->isChecked();
    ChkDate->setVisible(calendar);
    TypedDate->setVisible(!calendar);
}

// Takes the edit text, not the selected item, so a typed code that is not in the list is returned
// too.
std::string TEditFinFrm::useLineText() const { return UseLine->currentText().toStdString(); }

void TEditFinFrm::setUseLineText(const std::string& code) { UseLine->setEditText(QString::fromStdString(code)); }

void TEditFinFrm::focusField(FinField f) {
    QWidget* to = nullptr;
    switch (f) {
        case FinField::CheckNumber: to = CheckNum; break;
        case FinField::Mark: to = ChkSub; break;
        // The date has two controls and the focus must go to the visible one. The cast gives both
        // branches a common pointer type, without which the conditional would not compile.
        case FinField::Date: to = UseCalendar->isChecked() ? static_cast<QWidget*>(ChkDate) : TypedDate; break;
        case FinField::PayTo: to = PayTo; break;
        case FinField::Amount: to = Amount; break;
        case FinField::UseLine: to = UseLine; break;
        case FinField::Site: to = Site; break;
        case FinField::Comment: to = Comment; break;
        case FinField::Save: to = SaveBtn; break;
        case FinField::None: break;
    }
    if (to) to->setFocus();
}

void TEditFinFrm::showMessages(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) msg(m);
}

// Replaces whatever mark the field held: "*" with the option on, blank with it off. A "#" set
// earlier is lost as well, but readEntry restores it for a number recognised as EFT.
void TEditFinFrm::markFromOption() {
    const bool outstanding = SaveOutstanding->isChecked();
    setTextOf(ChkSub, outstanding ? "*" : "");
    ChkSub->setEnabled(!outstanding);  // grey while the option sets the mark
}

// ---- field rules ----

void TEditFinFrm::CheckNumExit() {
    const CheckNumberExit check = checkNumberExit(textOf(CheckNum));
    if (!check.problem.empty()) {
        msg(check.problem);
        // The focus returns to the number and nothing else is changed, so mCheck keeps its earlier
        // value until a usable number is entered.
        backToField(CheckNum);
        return;
    }
    if (check.eft) setTextOf(ChkSub, "#");
    setTextOf(CheckNum, std::to_string(check.number));
    mCheck = static_cast<std::int32_t>(check.number);
}

// Leaving the date of a banking e-file item without a number offers the date as its number.
static void offerEftNumber(TEditFinFrm& w, core::Date date) {
    // The offer needs the mark "#", a number of exactly "0" and a date. A "No" leaves the number
    // at 0, so the question comes again the next time a date field is left.
    if (textOf(w.ChkSub) != "#" || trimmed(textOf(w.CheckNum)) != "0" || date.isEmpty()) return;
    if (w.msg(kMsgEftNumber, MsgKind::Confirmation, Buttons::YesNo, kEftTitle) != Answer::Yes) return;
    const std::int64_t number = eftCheckNumber(date);
    setTextOf(w.CheckNum, std::to_string(number));
    w.mCheck = static_cast<std::int32_t>(number);
}

void TEditFinFrm::DateExit() {
    const core::Date d = pickerDate(ChkDate);
    // Copies the picked date to the typed field, so it is there if the calendar is switched off.
    setTextOf(TypedDate, typedDateText(d));
    offerEftNumber(*this, d);
}

void TEditFinFrm::TypedDateExit() {
    const std::optional<core::Date> d = readTypedFinDate(textOf(TypedDate));
    if (!d) {
        msg(finance::notADateMessage(textOf(TypedDate)));
        backToField(TypedDate);
        return;
    }
    // The accepted date is written back to both controls, which also puts the typed text into its
    // standard form.
    setShownDate(*d);
    offerEftNumber(*this, *d);
}

void TEditFinFrm::PayToEnter() {
    if (!addMode_) return;
    // Suggests a payee as soon as the field is entered. With no match the shadow is empty, and an
    // empty shadow is ignored by Enter and by a click.
    const std::optional<data::Prev_PayRecord> p = findPayeeStartingWith(dm_.Prev_Pay, trimmed(textOf(PayTo)));
    setTextOf(Shadow, p ? p->PAY_TO : "");
    Shadow->show();
}

void TEditFinFrm::PayToChange() {
    std::string text = textOf(PayTo);
    if (text.find('!') != std::string::npos) {
        // The "!" has to be out of the field before the picker opens, because SelectBtnClick hands
        // the field's text to the picker as its starting value.
        std::erase(text, '!');
        setTextOf(PayTo, text);
        SelectBtnClick();
        return;
    }
    if (!addMode_) return;
    const std::string typed = trimmed(text);
    const std::optional<data::Prev_PayRecord> p = findPayeeStartingWith(dm_.Prev_Pay, typed);
    // Unlike on entering the field, a text without a match is echoed in the shadow. Enter then
    // puts back what was typed, with outer blanks trimmed, instead of a payee suggested earlier.
    setTextOf(Shadow, p ? p->PAY_TO : typed);
    Shadow->show();
}

void TEditFinFrm::PayToExit() { Shadow->hide(); }

void TEditFinFrm::ShadowClick() {
    // Moving the focus to the amount makes the pay-to field lose it, and PayToExit then hides the
    // shadow line.
    if (!Shadow->isVisible() || textOf(Shadow).empty()) return;
    setTextOf(PayTo, textOf(Shadow));
    Amount->setFocus();
}

void TEditFinFrm::AmountExit() {
    const std::optional<core::Amount> a = readTypedAmount(textOf(Amount));
    if (!a) {
        msg(notANumberMessage("AMOUNT", textOf(Amount)));
        backToField(Amount);
        return;
    }
    setTextOf(Amount, amountShown(*a));
    // The remembered code and site are filled in only for a new entry whose code is still blank,
    // so a code the user has already chosen is not overwritten.
    if (!addMode_ || !trimmed(useLineText()).empty()) return;
    if (const std::optional<data::Prev_PayRecord> p = findRememberedPayee(dm_.Prev_Pay, textOf(PayTo))) {
        setUseLineText(p->USELINE);
        setTextOf(Site, p->SITE);
    }
}

// Keeps the code as it was on entry, so that useLineExit can be given both the old and the new
// one.
void TEditFinFrm::UseLineEnter() { heldUseLine_ = useLineText(); }

void TEditFinFrm::UseLineExit() {
    // The rules themselves are in useLineExit, which works on the values gathered here. This
    // method only applies its answer: code, site and amount go into the fields before any message
    // appears, and the focus is moved last.
    UseLineEntry in;
    in.typed = useLineText();
    in.held = heldUseLine_;
    in.amountText = textOf(Amount);
    in.date = shownDate();
    in.addMode = addMode_;
    in.checkNumberText = textOf(CheckNum);
    // The finance:: prefix is needed, since inside the class the plain name would find this member
    // function.
    const finance::UseLineExit out = useLineExit(in);
    setUseLineText(out.code);
    if (out.site) setTextOf(Site, *out.site);
    if (out.amount) setTextOf(Amount, amountShown(*out.amount));
    showMessages(out.messages);
    // Runs after the amount has been set, because PaidInvoices compares the amount field with the
    // invoices' total.
    if (out.paidInvoices) PaidInvoices();
    focusField(out.focus);
    // Renewed so that a second exit without a new entry into the field compares with the code
    // accepted just now.
    heldUseLine_ = useLineText();
}

void TEditFinFrm::SiteEnter() {}

void TEditFinFrm::SiteExit() {
    const std::string site = completedSite(textOf(Site));
    // A capital letter O anywhere in the completed site is refused: the field is emptied and gets
    // the focus back.
    if (site.find('O') != std::string::npos) {
        msg(kMsgSiteLetterO);
        Site->clear();
        backToField(Site);
        return;
    }
    setTextOf(Site, site);
    if (siteMustBeActive(site)) {
        const std::optional<data::SiteInfoRecord> r = siteRecord(dm_, site);
        // A site that is not on file is treated like one that is not active. The message does not
        // clear the site; the text stays and the focus goes to the comment.
        if (!r || !r->SITE_ACT) {
            msg(kMsgSiteNotActive);
            backToField(Comment);
        }
    }
    if (const std::optional<std::string> warning = siteWarning(useLineText(), site)) msg(*warning);
}

void TEditFinFrm::SelectBtnClick() {
    TGetPrevFrm* picker = reg_.GetPrevFrm;
    if (!picker) return;
    picker->mPayTo = textOf(PayTo);
    picker->ShowModal();
    // The pay-to is taken over only if something was selected; otherwise the typed text stays.
    if (picker->mSelected) setTextOf(PayTo, picker->mPayTo);
    // Prev_Pay is opened again if it is closed after the picker, because the shadow line and the
    // saving of payees read it.
    if (!dm_.Prev_Pay.active()) dm_.SafeOpenTable(dm_.Prev_Pay);
    Amount->setFocus();
}

void TEditFinFrm::SiteBtnClick() {
    std::string site = textOf(Site);
    std::erase(site, '!');
    setTextOf(Site, site);
    TSelSiteNumFrm* picker = reg_.SelSiteNumFrm;
    if (!picker) return;
    picker->mTheSite = site;
    picker->ShowModal();
    // An empty mTheSite after the dialog means there is no site to take over, so the field keeps
    // its text without the "!".
    if (!picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    Comment->setFocus();
}

void TEditFinFrm::RepeatBtnClick() { setTextOf(Comment, lastComment_); }

void TEditFinFrm::UseCalendarClick() {
    showDateControl();
    focusField(FinField::Date);
}

void TEditFinFrm::SaveOutstandingClick() { markFromOption(); }

// ---- saving ----

bool TEditFinFrm::SaveCheck() {
    FinEntry e;
    if (!readEntry(e)) return false;
    // Both the entry and a copy of the displayed one are completed by the same rules, so that
    // saveFinRecord gets the two in the same form. displayed_ itself stays as shown, because
    // step() compares it with the raw fields.
    completeForSave(e);
    std::optional<FinEntry> shownForSave = displayed_;
    if (shownForSave) completeForSave(*shownForSave);
    dbf::Table& t = dm_.CheckInfo;
    const std::string orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    if (addMode_) {
        appendFinRecord(t, e, orgLic);
    } else if (!saveFinRecord(t, mRecNo, e, orgLic, shownForSave ? &*shownForSave : nullptr)) {
        msg(kMsgRecordGone);
        return false;
    }
    mCheck = static_cast<std::int32_t>(e.checkNumber);
    AfterStore after;
    after.code = e.useLine;
    after.site = e.site;
    after.payTo = e.payTo;
    after.amount = e.amount;
    // In edit mode this is the amount before the change. A new record has none, so its own amount
    // is used and the two do not differ.
    after.displayedAmount = displayed_ ? displayed_->amount : e.amount;
    after.editMode = !addMode_;
    after.appended = addMode_;
    const AfterStoreNotes notes = notesAfterStore(after);
    showMessages(notes.messages);
    // Only notes that a review is due; SaveBtnClick makes the offer afterwards. While an amount is
    // being allocated there is no offer, as SaveCheck then runs once per share.
    offerReview_ = notes.offerLg100cReview && !allocating_;
    // The shares of an allocation and edited records do not change the remembered payees.
    if (addMode_ && !allocating_) SavePayTo();
    return true;
}

// The LG100C review offer after a new lawful-purpose or tax payment; the review closes CHECKINF,
// which this window then opens again.
void TEditFinFrm::offerLg100cReview(core::Date checkDate) {
    offerReview_ = false;
    // The callback may be unset; then there is no review to offer.
    if (!reg_.lg100cOffer.show) return;
    dbf::Table& t = dm_.CheckInfo;
    // The index name is kept because the review may leave the table closed or in another order. In
    // add mode, for instance, it has to return to CHK_NUM.
    const std::string index = t.indexName();
    reg_.lg100cOffer.show(checkDate);
    t.setFiltered(false);
    if (!t.active()) dm_.SafeOpenTable(t);
    if (t.indexName() != index) t.setIndexName(index);
}

void TEditFinFrm::SavePayTo() {
    // While the prize hand-off is active, payees are not remembered.
    if (PrizeCheckHandOff.active) return;
    // Filled straight from the texts instead of through readEntry, since only payee, code and site
    // are needed. completeForSave gives them the same form as in the stored record.
    FinEntry e;
    e.payTo = textOf(PayTo);
    e.useLine = useLineText();
    e.site = textOf(Site);
    e.comment = textOf(Comment);
    completeForSave(e);
    if (!dm_.Prev_Pay.active()) dm_.SafeOpenTable(dm_.Prev_Pay);
    rememberPayee(dm_.Prev_Pay, e.payTo, e.useLine, e.site, reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string());
}

void TEditFinFrm::SaveShort() {
    FinEntry e;
    // Reads the fields again, so it must run before readyForNext clears them; the records are
    // derived from the check just stored.
    if (!readEntry(e)) return;
    completeForSave(e);
    for (const data::CheckInfoRecord& r :
         shortageRecords(e, mBarShort, reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string()))
        data::appendRecord(dm_.CheckInfo, r);
}

void TEditFinFrm::SaveBtnClick() {
    FinEntry e;
    if (!readEntry(e)) return;  // nothing is written while a field does not read
    completeForSave(e);
    // The completed values go back into the fields because SaveCheck and SaveShort read the fields
    // again instead of taking this entry.
    setUseLineText(e.useLine);
    setTextOf(Site, e.site);
    setTextOf(PayTo, e.payTo);
    lastComment_ = e.comment;
    // An edited record is only stored: the reminders, the shortage dialog and the preparation for
    // a next check belong to new entries.
    if (!addMode_) {
        if (SaveCheck()) {
            fieldsShown();
            setModalResult(mrOk);
        }
        return;
    }
    const AddReminders reminders = remindersBeforeAppend(e.useLine, e.site);
    showMessages(reminders.messages);
    if (reminders.barRentShortage) {
        const std::optional<data::SiteInfoRecord> site = siteRecord(dm_, e.site);
        // The dialog opens for a site marked BAROP, and also when a shortage was already handed
        // in, even if the site is not marked or not found.
        if ((site && site->BAROP) || !mBarShort.isZero()) {
            if (TEditFinShortFrm* dialog = reg_.EditFinShortFrm) {
                dialog->mBarShort = mBarShort;
                dialog->ShowModal();
                mBarShort = dialog->mBarShort;
                // The shortage is recorded only if this dialog was shown for the entry; a value in
                // mBarShort alone is not enough.
                shortageShown_ = true;
            }
        }
    }
    // The check, its payee remembered and a bar rent's shortage pair: one save, whole or not at all
    // (an LG100C review offered meanwhile and saved goes with it). The entry stays for another try.
    bool saved = false, shortage = false;
    // saveWhole gives back an empty text on success and otherwise the message to show. The order
    // inside matters: the check comes first, as the review and the shortage records follow from
    // it.
    const std::string failed = data::saveWhole(dm_, kEntrySaveName, [&] {
        if (!SaveCheck()) return;
        if (offerReview_) offerLg100cReview(e.date);
        shortage = shortageShown_ && mBarShort > core::Amount();
        if (shortage) SaveShort();
        saved = true;
    });
    if (!failed.empty()) {
        msg(failed, MsgKind::Error);
        return;
    }
    // An empty failure text does not yet mean that something was stored. When SaveCheck refuses,
    // the body returns early with its message already shown, and the entry stays in the fields.
    if (!saved) return;
    if (shortage) msg(kMsgShortageRecorded);
    // Cleared only after a successful save, so a failed one can be tried again with the same
    // shortage, while the next check does not record it a second time.
    mBarShort = core::Amount();
    shortageShown_ = false;
    if (dateLooksOld(e.date, core::Date::today())) msg(kMsgOldYear);
    // A rent hand-off is for one check, so the window closes here instead of preparing another.
    if (mFromRent) {
        RentCheckHandOff.mChkWritten = true;
        fieldsShown();
        setModalResult(mrOk);
        return;
    }
    readyForNext();
}

void TEditFinFrm::readyForNext() {
    // The date is left as it is, so a run of checks of the same day can be entered without
    // repeating it.
    markFromOption();
    for (QLineEdit* e : {PayTo, Site, Comment}) e->clear();
    setUseLineText(PrizeCheckHandOff.active ? "1P" : "");
    setTextOf(Amount, "0.00");
    const CheckNumberExit check = checkNumberExit(textOf(CheckNum));
    // The next number is suggested: after check 1041 the field shows 1042. A number of 0 stays 0,
    // as does the case where the field does not read.
    if (check.problem.empty() && check.number != 0) {
        setTextOf(CheckNum, std::to_string(check.number + 1));
        mCheck = static_cast<std::int32_t>(check.number + 1);
    }
    fieldsShown();
    CheckNum->setFocus();
}

void TEditFinFrm::AllocateBtnClick() {
    FinEntry e;
    if (!readEntry(e)) return;
    AllocationRequest request;
    request.useLine = e.useLine;
    request.site = e.site;
    request.payTo = e.payTo;
    request.amount = e.amount;
    request.sites = activeSitesAfterOrg(dm_);
    const AllocationPlan plan = planAllocation(request);
    if (!plan.problem.empty()) {
        // When no plan is possible, a blank code becomes "99" and a blank site "000" as a starting
        // point for the next try; values already entered are kept.
        setUseLineText(trimmed(e.useLine).empty() ? "99" : e.useLine);
        if (trimmed(e.site).empty()) setTextOf(Site, "000");
        msg(plan.problem);
        focusField(plan.focus);
        return;
    }
    lastComment_ = e.comment;
    // The loop below overwrites the pay-to for each share, so the original text is kept aside.
    const std::string payTo = textOf(PayTo);
    {
        // allocating_ is set for this block only. SaveCheck looks at it to leave out the review
        // offer and the remembering of payees.
        const ui::FlagGuard allocating(allocating_);
        for (const AllocationShare& share : plan.shares) {
            // The shares pass through the fields because SaveCheck reads them from there. The
            // check number is not touched in the loop, so the shares are stored under the same
            // number; readyForNext advances it afterwards.
            setTextOf(Amount, amountShown(share.amount));
            setTextOf(PayTo, share.payTo);
            setTextOf(Site, share.site);
            if (!SaveCheck()) break;
        }
    }
    setTextOf(PayTo, payTo);
    readyForNext();
}

// ---- paid invoices ----

void TEditFinFrm::PaidInvoices() {
    setTextOf(Site, "000");
    const CheckNumberExit check = checkNumberExit(textOf(CheckNum));
    const std::int32_t number = static_cast<std::int32_t>(check.number);
    mCheck = number;
    // The prefix picks the function of the namespace; the plain name would call this method again.
    const PaidInvoicesResult r = finance::PaidInvoices(reg_, number);
    const std::string list = invoiceList(r.invoices);
    if (!r.listShown) {
        if (r.invoices.empty()) {
            msg("JUST A NOTE:\n\rALL INVOICES ARE MARKED AS PAID.\n\rBUT NONE WERE PAID BY CHECK #" +
                std::to_string(number) + "\n\r\rTHIS CHECK HAS NOT BEEN SAVED YET.\n\rCLICK 'OK' TO CONTINUE.");
            return;
        }
        // There is no return after this message: with invoices found, control goes on to the
        // comparison of the amount below, just as when the list was shown.
        setTextOf(Comment, "Inv." + list);
        msg("INVOICE(s) " + list + "\n\rARE MARKED PAID BY CHECK #" + std::to_string(number) +
            ".\n\rTHERE ARE NO OTHER UNPAID INVOICES.\n\r\rTHIS CHECK HAS NOT BEEN SAVED YET.\n\rCLICK 'OK' TO CONTINUE.");
    }
    if (r.invoices.empty()) {
        msg(kMsgNoInvoicesPaid);
        return;
    }
    setTextOf(Comment, "Inv." + list);
    // An amount that does not read counts as zero here, so the message then gives the whole
    // invoice total as the difference. With a check of 150.00 and invoices of 120.00 the
    // difference is 30.00.
    const core::Amount amount = readTypedAmount(textOf(Amount)).value_or(core::Amount());
    if (amount != r.total)
        msg("PLEASE REVIEW: THIS CHECK AMOUNT DOES NOT EQUAL\n\rTHE INVOICE(s) TOTAL.\n\r\rIT DIFFERS BY $ " +
            amountShown(amount - r.total) +
            "\n\rPLEASE CORRECT IT  OR  MAKE A NOTE ...\n\r\rCall Varnick's if you need help with this.\n\r\r"
            "THIS CHECK HAS NOT BEEN SAVED YET.\n\rCLICK 'OK' TO CONTINUE.");
    else
        msg(kMsgInvoicesEqual);
    // The caller, UseLineExit, sets the focus once more after this when its rule names a field.
    backToField(Site);
}

// ---- edit-mode commands ----

void TEditFinFrm::step(bool forward) {
    FinEntry now;
    // A field that does not read stops the step, so the user stays on the record with the typed
    // text intact.
    if (!readEntry(now)) return;
    // Only a record the person changed is written: passing over a record leaves it as it is.
    if (!displayed_ || !sameEntry(now, *displayed_)) {
        if (!SaveCheck()) return;
    }
    dbf::Table& t = dm_.CheckInfo;
    if (!t.bookmarkValid(mRecNo)) return;
    // Goes back to the record after a possible save. If its date was changed, the neighbour is
    // then the one next to its new place in the date order.
    t.gotoBookmark(mRecNo);
    forward ? t.next() : t.prior();
    // Stepping past either end returns to the same record. It is displayed again, so values just
    // saved become the new basis for comparison.
    if (forward ? t.eof() : t.bof()) {
        t.gotoBookmark(mRecNo);
        DisplayCheck();
        return;
    }
    // mRecNo has to follow the step, since saving, stepping and deleting all find their record
    // through it.
    mRecNo = t.bookmark();
    DisplayCheck();
}

void TEditFinFrm::UpBtnClick() { step(false); }

void TEditFinFrm::DownBtnClick() { step(true); }

void TEditFinFrm::DeleteBtnClick() {
    if (msg(kMsgDelete, MsgKind::Confirmation, Buttons::OkCancel, kConfirmTitle) != Answer::Ok) return;
    dbf::Table& t = dm_.CheckInfo;
    // Checked after the question, right before use, because the bookmark must still be valid for
    // gotoBookmark.
    if (!t.bookmarkValid(mRecNo)) {
        msg(kMsgRecordGone);
        return;
    }
    t.gotoBookmark(mRecNo);
    // The deletion and the pack that takes the record out: one save, whole or not at all.
    QApplication::setOverrideCursor(Qt::WaitCursor);  // the hourglass while the table is packed
    const std::string failed = data::deleteWhole(dm_, t, kDeletionName);
    // The normal cursor comes back before any message, on failure as well as on success.
    normalCursor();
    if (!failed.empty()) {
        msg(failed, MsgKind::Error);
        return;
    }
    // Set only once the deletion has succeeded, since mrOk alone is also the result of an ordinary
    // save.
    mDeleted = true;
    fieldsShown();  // what was typed went with the record
    setModalResult(mrOk);
}

void TEditFinFrm::CancelBtnClick() { setModalResult(mrCancel); }

bool TEditFinFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PayTo) {
        if (event->type() == QEvent::KeyPress) {
            // The key press is not swallowed: after the text is copied the event goes on to the
            // base class at the end, so Enter still moves to the next field.
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter takes the remembered payee of the shadow line, then moves on as usual.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Shadow->isVisible() && !textOf(Shadow).empty())
                setTextOf(PayTo, textOf(Shadow));
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            SelectBtnClick();
            // Returning true keeps the double click from the line edit, which would otherwise
            // select a word.
            return true;
        }
    } else if (watched == Shadow && event->type() == QEvent::MouseButtonRelease) {
        // The release is used because the read-only line edit has no clicked signal; ShadowClick
        // ignores it if the line is empty.
        ShadowClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}
