/*
 * Loads the current REPORT_C record into the boxes, lets the user change it there and writes it
 * back in one edit on saving. The two dates and the M/F mark are kept in okDate_, boardDate_ and
 * mark_, which the controls feed and the save reads. A typed date goes from box to picker and a
 * picked one from picker to box; loading_ keeps the first from setting off the second. A deletion
 * acts on the table at once, without the save.
 */
#include "gcb/EditRptCFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/ItemEditing.h"
#include "gcb/Lg100cItems.h"
#include "gcb/PurposeCodes.h"
#include "gcb/SchedCFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditRptCFrm.h"

using namespace ui;

namespace {

constexpr const char* kMsgCommas = "COMMAS ARE NOT ALLOWED IN LG100C.\n\r\rSORRY.  CLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgConfirmDelete = "PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.";
constexpr const char* kMsgDeleted = "THIS RECORD HAS BEEN DELETED.\n\r\rCLICK 'OK' TO CONTINUE.";

std::string badCodeMessage(const std::string& code) {
    return "THE CODE  '" + code + "'  IS NOT OF THE BEST FORM." + "\n\r\r" + "TRY THE 'Drop Down Arrow'." + "\n\r" +
           "CLICK 'OK' TO CONTINUE.";
}

}  // namespace

TEditRptCFrm::TEditRptCFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditRptCFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    ChkDate = form_->ChkDate;
    ChkNum = form_->ChkNum;
    ChkSub = form_->ChkSub;
    ChkAmt = form_->ChkAmt;
    PayTo = form_->PayTo;
    Comment1 = form_->Comment1;
    Site = form_->Site;
    TrcsBox = form_->TrcsBox;
    AppDate = form_->AppDate;
    ApprovedPicker = form_->ApprovedPicker;
    CodeBox = form_->CodeBox;
    MorFLab = form_->MorFLab;
    MorFBox = form_->MorFBox;
    BrdLab = form_->BrdLab;
    BrdDate = form_->BrdDate;
    BoardPicker = form_->BoardPicker;
    CodeMemo = form_->CodeMemo;
    SaveBtn = form_->SaveBtn;
    DeleteBtn = form_->DeleteBtn;
    CancelBtn = form_->CancelBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Qt sends editTextChanged for text set by the program as well as for typing, but activated
    // only for the user's own choice. So the rule follows every change of the text, while the
    // focus moves to Save for a choice alone.
    connect(CodeBox, &QComboBox::editTextChanged, this, [this] { CodeBoxChange(); });
    connect(CodeBox, &QComboBox::activated, this, [this] { CodeBoxSelect(); });
    connect(MorFBox, &QComboBox::activated, this, [this] { MorFBoxChange(); });
    connect(TrcsBox, &QCheckBox::clicked, this, [this] { TrcsBoxClick(); });
    connect(ApprovedPicker, &QDateEdit::dateChanged, this, [this] { ApprovedPickerChange(); });
    connect(BoardPicker, &QDateEdit::dateChanged, this, [this] { BoardPickerChange(); });
    onFieldExit(PayTo, [this] { PayToExit(); }, CancelBtn);
    onFieldExit(Comment1, [this] { Comment1Exit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(AppDate, [this] { AppDateExit(); }, CancelBtn);
    onFieldExit(BrdDate, [this] { BrdDateExit(); }, CancelBtn);
    onFieldExit(CodeBox, [this] { CodeBoxChange(); }, CancelBtn);
    onFieldExit(MorFBox, [this] { gcb::takeMark(MorFBox, mark_); }, CancelBtn);
    CodeBox->lineEdit()->installEventFilter(this);
    // Enter in the other boxes and on the buttons moves on, as in the edit boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{MorFBox, TrcsBox, SaveBtn, DeleteBtn, CancelBtn})
        installNextFieldKeys(w);
    editsFields({PayTo, Comment1, Site, AppDate, ApprovedPicker, BrdDate, BoardPicker, CodeBox, MorFBox, TrcsBox},
                [this] { SaveBtnClick(); });
    FormCreate();
}

TEditRptCFrm::~TEditRptCFrm() = default;

void TEditRptCFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(PayTo, 30);
    setupEdit(Comment1, 30);
    setupEdit(Site, 3, true);
    Site->setToolTip(QStringLiteral("Defined by you, leading zeroes added..."));
    for (QLineEdit* box : {AppDate, BrdDate}) {
        setupTypedDate(box);
        sizeToChars(box, 11);
    }
    for (QDateEdit* picker : {ApprovedPicker, BoardPicker}) installDateStepKeys(picker);
    sizeToChars(ChkDate, 11);
    sizeToChars(ChkNum, 8);
    sizeToChars(ChkSub, 2);
    sizeToChars(ChkAmt, 11);
    ChkAmt->setAlignment(Qt::AlignRight);
    for (const std::string& code : gcb::purposeCodeList()) CodeBox->addItem(QString::fromStdString(code));
    setupEdit(CodeBox->lineEdit(), 6);
    std::string key;
    for (const std::string& line : gcb::purposeCodeKey()) key += line + "\n";
    CodeMemo->setPlainText(QString::fromStdString(key));
    CodeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CodeMemo->setMinimumHeight(CodeMemo->fontMetrics().lineSpacing() * 29);
    // The width is measured on the key's line at index 8, so the key must have at least nine
    // lines.
    CodeMemo->setMinimumWidth(CodeMemo->fontMetrics().horizontalAdvance(QString::fromStdString(gcb::purposeCodeKey()[8])) + 40);
}

void TEditRptCFrm::FormActivate() {
    using namespace data::REPORT_C;
    // Setting the pickers sends dateChanged. Without the flag their handlers would take the
    // picker's value over the date just read from the record and move the focus to Save.
    FlagGuard loading(loading_);
    mDeleted = false;
    dbf::Table& t = dm_.Report_C;
    if (!t.active()) dm_.SafeOpenTable(t);
    if (t.isEmpty()) {
        fieldsShown();
        return;
    }
    const data::Report_CRecord r = data::Report_CRecord::read(t);
    gcb::showItemCheck({ChkDate, ChkNum, ChkSub, ChkAmt}, r);
    // Commas already in the record are dropped here without a message; the record itself keeps
    // them until the save.
    setTextOf(PayTo, gcb::withoutCommas(r.PAY_TO));
    setTextOf(Comment1, gcb::withoutCommas(r.COMMENT1));
    setTextOf(Site, r.SITE);
    TrcsBox->setChecked(r.TRC_ACCT);
    okDate_ = r.OK_DATE;
    boardDate_ = r.STATE_DATE;
    setPickerDate(ApprovedPicker, okDate_);
    setTextOf(AppDate, okDate_.toString());
    setPickerDate(BoardPicker, boardDate_);
    setTextOf(BrdDate, boardDate_.toString());
    CodeBox->setEditText(QString::fromStdString(r.STATE_CODE));
    // A stored mark selects its entry and shows the box; no mark selects "Both" and hides it. The code
    // box's rule, last, shows it for the youth code.
    const std::string stored = core::trimmed(r.M_OR_F);
    const int entry = gcb::markEntry(stored);
    MorFBox->setCurrentIndex(entry < 0 ? 2 : entry);
    mark_ = entry < 0 ? std::string() : stored;
    MorFBox->setVisible(!mark_.empty());
    MorFLab->setVisible(!mark_.empty());
    // Called outright because setEditText sends no signal when the text stays the same, as with
    // two items of one code in a row.
    CodeBoxChange();
    fieldsShown();
    PayTo->setFocus();
}

// Changes only what is visible. mark_ and boardDate_ keep their values while their controls are
// hidden, so passing through another code while typing loses neither.
void TEditRptCFrm::CodeBoxChange() {
    const std::string code = CodeBox->currentText().toStdString();
    const bool youth = gcb::isYouthCode(code);
    MorFBox->setVisible(youth);
    MorFLab->setVisible(youth);
    const bool board = gcb::needsBoardDate(code);
    for (QWidget* w : std::initializer_list<QWidget*>{BrdLab, BrdDate, BoardPicker}) w->setVisible(board);
}

void TEditRptCFrm::CodeBoxSelect() {
    CodeBoxChange();
    SaveBtn->setFocus();
}

// The box gets the clean text before the message appears, so a check that runs again, such as the
// one in the save, finds nothing to remove and stays quiet.
void TEditRptCFrm::commasOut(QLineEdit* edit) {
    const std::string text = textOf(edit);
    const std::string clean = gcb::withoutCommas(text);
    if (clean == text) return;
    setTextOf(edit, clean);
    msg(kMsgCommas);
}

void TEditRptCFrm::PayToExit() { commasOut(PayTo); }
void TEditRptCFrm::Comment1Exit() { commasOut(Comment1); }

// Pads on the left to three characters: "7" becomes "007", and an empty box becomes "000".
void TEditRptCFrm::SiteExit() {
    std::string site = core::trimmed(textOf(Site));
    while (site.size() < 3) site.insert(site.begin(), '0');
    setTextOf(Site, site);
}

// `date` is okDate_ or boardDate_ itself, and it changes only once the text has been read as a
// real date. An unreadable text and an empty date are refused alike: the box goes back to the date
// held and gets the focus again.
void TEditRptCFrm::dateExit(QLineEdit* box, QDateEdit* picker, core::Date& date) {
    const std::string text = textOf(box);
    const std::optional<core::Date> typed = readTypedDate(text);
    if (!typed || typed->isEmpty()) {
        msg("'" + text + "' IS NOT A DATE.\n\rPLEASE TYPE THE DATE AS MM/DD/YYYY.\n\r\rCLICK 'OK' TO CONTINUE.");
        setTextOf(box, date.toString());
        backToField(box);
        return;
    }
    date = *typed;
    // Keeps the picker's handler quiet; it would otherwise pull the focus to Save while the user
    // is moving on to another field.
    FlagGuard loading(loading_);
    setPickerDate(picker, date);
}

void TEditRptCFrm::AppDateExit() { dateExit(AppDate, ApprovedPicker, okDate_); }
void TEditRptCFrm::BrdDateExit() { dateExit(BrdDate, BoardPicker, boardDate_); }

void TEditRptCFrm::ApprovedPickerChange() {
    if (loading_) return;
    okDate_ = pickerDate(ApprovedPicker);
    setTextOf(AppDate, okDate_.toString());
    SaveBtn->setFocus();
}

void TEditRptCFrm::BoardPickerChange() {
    if (loading_) return;
    boardDate_ = pickerDate(BoardPicker);
    setTextOf(BrdDate, boardDate_.toString());
    SaveBtn->setFocus();
}

void TEditRptCFrm::MorFBoxChange() {
    gcb::takeMark(MorFBox, mark_);
    SaveBtn->setFocus();
}

void TEditRptCFrm::TrcsBoxClick() { SaveBtn->setFocus(); }

// The code is judged before the record is put into edit, so a refused code leaves the table
// untouched and the window open. The completed form of the code goes back into the box first, and
// the message quotes that form.
void TEditRptCFrm::SaveBtnClick() {
    using data::REPORT_C::SITE;
    const std::string code = gcb::completedPurposeCode(CodeBox->currentText().toStdString());
    CodeBox->setEditText(QString::fromStdString(code));
    if (!gcb::isAcceptedPurposeCode(code)) {
        msg(badCodeMessage(code));
        CodeBox->setEditText(QStringLiteral("a(0)"));
        backToField(CodeBox);
        return;
    }
    // A button's shortcut key clicks it without moving the focus, so the exit checks of the field
    // being typed in may not have run yet.
    commasOut(PayTo);
    commasOut(Comment1);
    SiteExit();
    dbf::Table& t = dm_.Report_C;
    if (!t.active() || t.isEmpty()) return;
    data::RecordEdit edit(t, data::RecordEdit::Edit);
    // The mark is stored for the youth code only. An "F" chosen before the code was changed to
    // another one is written as a blank.
    gcb::setItemFields(t, {textOf(PayTo), textOf(Comment1), okDate_, boardDate_, code,
                           gcb::isYouthCode(code) ? mark_ : std::string(" "), TrcsBox->isChecked()});
    // Set apart from the shared item fields, since the Schedule D editor uses the same call and
    // has no site box.
    SITE.set(t, textOf(Site));
    edit.post();
    fieldsShown();
    setModalResult(mrOk);
}

// An empty result means that nothing was deleted: the window stays open and mDeleted stays false.
// Otherwise the flag and the amount are both set before the window closes, ready for the caller to
// read.
void TEditRptCFrm::DeleteBtnClick() {
    const std::optional<core::Amount> amount =
        gcb::deleteCurrentItem(*this, dm_, dm_.Report_C, kMsgConfirmDelete, kMsgDeleted);
    if (!amount) return;
    mDeleted = true;
    if (reg_.SchedCFrm) reg_.SchedCFrm->mDeletedAmt = *amount;
    fieldsShown();  // what was typed went with the record
    setModalResult(mrOk);
}

void TEditRptCFrm::CancelBtnClick() { setModalResult(mrCancel); }

bool TEditRptCFrm::eventFilter(QObject* watched, QEvent* event) {
    // The keys arrive at the line edit inside the combo box, hence the filter there. Returning
    // true ends the handling of Enter, so the box does nothing more with it; other keys go on to
    // the base form.
    if (watched == CodeBox->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CodeBoxSelect();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
