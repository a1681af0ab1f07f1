/*
 * Edits or deletes the current REPORT_D record in the same load, change and write-back round as
 * the REPORT_C editor, but takes its dates from the pickers alone. okDate_, boardDate_ and mark_
 * hold what the controls last gave, and storedCode_ the code as loaded. CodeBoxExit is both the
 * check on leaving the code box and the gate of the save, which goes no further when it returns
 * false.
 */
#include "gcb/EditRptDFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/ItemEditing.h"
#include "gcb/PurposeCodes.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditRptDFrm.h"

using namespace ui;

namespace {

constexpr const char* kMsgBadCode = "THE CODE IS NOT OF THE BEST FORM.\n\rTry the 'Drop Down Arrow'. Click OK.";
constexpr const char* kMsgConfirmDelete = "PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.";
constexpr const char* kMsgDeleted = "THIS RECORD HAS BEEN DELETED.";

}  // namespace

TEditRptDFrm::TEditRptDFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditRptDFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    ChkDate = form_->ChkDate;
    ChkNum = form_->ChkNum;
    ChkSub = form_->ChkSub;
    ChkAmt = form_->ChkAmt;
    PayTo = form_->PayTo;
    Comment1 = form_->Comment1;
    ApprovedPicker = form_->ApprovedPicker;
    BoardPicker = form_->BoardPicker;
    CodeBox = form_->CodeBox;
    MorFLab = form_->MorFLab;
    MorFBox = form_->MorFBox;
    TrcsBox = form_->TrcsBox;
    CodeMemo = form_->CodeMemo;
    ApplyBtn = form_->ApplyBtn;
    DeleteBtn = form_->DeleteBtn;
    CancelBtn = form_->CancelBtn;
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(CodeBox, &QComboBox::editTextChanged, this, [this] { CodeBoxChange(); });
    connect(MorFBox, &QComboBox::activated, this, [this] { MorFBoxChange(); });
    connect(TrcsBox, &QCheckBox::clicked, this, [this] { TrcsBoxClick(); });
    connect(ApprovedPicker, &QDateEdit::dateChanged, this, [this] { ApprovedPickerChange(); });
    connect(BoardPicker, &QDateEdit::dateChanged, this, [this] { BoardPickerChange(); });
    onFieldExit(CodeBox, [this] { CodeBoxExit(); }, CancelBtn);
    // Enter in the boxes and on the buttons moves on, as in the edit boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{CodeBox, MorFBox, TrcsBox, ApplyBtn, DeleteBtn, CancelBtn})
        installNextFieldKeys(w);
    editsFields({PayTo, Comment1, ApprovedPicker, BoardPicker, CodeBox, MorFBox, TrcsBox}, [this] { ApplyBtnClick(); });
    FormCreate();
}

TEditRptDFrm::~TEditRptDFrm() = default;

void TEditRptDFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(PayTo, 30);
    setupEdit(Comment1, 30);
    for (QDateEdit* picker : {ApprovedPicker, BoardPicker}) installDateStepKeys(picker);
    for (const std::string& code : gcb::scheduleDCodeList()) CodeBox->addItem(QString::fromStdString(code));
    setupEdit(CodeBox->lineEdit(), 10);
    std::string key;
    for (const std::string& line : gcb::scheduleDCodeKey()) key += line + "\n";
    CodeMemo->setPlainText(QString::fromStdString(key));
    resize(800, 600);
}

void TEditRptDFrm::FormActivate() {
    // Holds off the pickers' handlers and the code box's rule as well, so the M/F box is shown or
    // hidden by the stored mark alone until the code is edited.
    FlagGuard loading(loading_);
    mDeleted = false;
    dbf::Table& t = dm_.Report_D;
    if (!t.active()) dm_.SafeOpenTable(t);
    if (t.isEmpty()) {
        fieldsShown();
        return;
    }
    const data::Report_DRecord r = data::Report_DRecord::read(t);
    gcb::showItemCheck({ChkDate, ChkNum, ChkSub, ChkAmt}, r);
    setTextOf(PayTo, r.PAY_TO);
    setTextOf(Comment1, r.COMMENT1);
    okDate_ = r.OK_DATE;
    boardDate_ = r.STATE_DATE;
    setPickerDate(ApprovedPicker, okDate_);
    setPickerDate(BoardPicker, boardDate_);
    // Kept in its displayed form, the form that the exit check compares with the box.
    storedCode_ = gcb::shownScheduleDCode(r.STATE_CODE);
    CodeBox->setEditText(QString::fromStdString(storedCode_));
    TrcsBox->setChecked(r.TRC_ACCT);
    // A stored mark shows its entry and the box; an empty or blank one empties and hides it, whatever
    // the code.
    const std::string stored = core::trimmed(r.M_OR_F);
    const int entry = gcb::markEntry(stored);
    // A negative entry leaves the combo box with nothing selected.
    MorFBox->setCurrentIndex(entry);
    mark_ = entry < 0 ? std::string() : stored;
    MorFBox->setVisible(!mark_.empty());
    MorFLab->setVisible(!mark_.empty());
    fieldsShown();
    PayTo->setFocus();
}

// Compares the text as it stands, spaces included; the exit check trims it and decides again.
void TEditRptDFrm::CodeBoxChange() {
    if (loading_) return;
    const bool youth = CodeBox->currentText().toStdString() == gcb::kScheduleDYouthCode;
    MorFBox->setVisible(youth);
    MorFLab->setVisible(youth);
}

// Returns false only for a refused code. An empty code passes and leaves the focus alone; an
// accepted one moves it to the M/F box for the youth code, otherwise to Apply.
bool TEditRptDFrm::CodeBoxExit() {
    const std::string code = core::trimmed(CodeBox->currentText().toStdString());
    CodeBox->setEditText(QString::fromStdString(code));
    if (code.empty()) return true;
    // A code outside the list still passes when it is the one the record came with, so an item
    // with such a code can have its payee or dates changed. The same code typed into another item
    // is refused.
    if (!gcb::isScheduleDCode(code) && code != storedCode_) {
        msg(kMsgBadCode);
        CodeBox->setEditText(QString());
        backToField(CodeBox);
        return false;
    }
    const bool youth = code == gcb::kScheduleDYouthCode;
    MorFBox->setVisible(youth);
    MorFLab->setVisible(youth);
    if (youth) MorFBox->setFocus();
    else ApplyBtn->setFocus();
    return true;
}

void TEditRptDFrm::MorFBoxChange() {
    gcb::takeMark(MorFBox, mark_);
    ApplyBtn->setFocus();
}

void TEditRptDFrm::ApprovedPickerChange() {
    if (loading_) return;
    // The member follows the picker only on a user's change, so a date that is not touched is
    // written back as it was read.
    okDate_ = pickerDate(ApprovedPicker);
    ApplyBtn->setFocus();
}

void TEditRptDFrm::BoardPickerChange() {
    if (loading_) return;
    boardDate_ = pickerDate(BoardPicker);
    ApplyBtn->setFocus();
}

void TEditRptDFrm::TrcsBoxClick() { ApplyBtn->setFocus(); }

// The exit check comes first because Apply can run while the code box still has the focus. The
// code is read only after it, when the box holds the trimmed text.
void TEditRptDFrm::ApplyBtnClick() {
    if (!CodeBoxExit()) return;
    dbf::Table& t = dm_.Report_D;
    if (!t.active() || t.isEmpty()) return;
    const std::string code = core::trimmed(CodeBox->currentText().toStdString());
    data::RecordEdit edit(t, data::RecordEdit::Edit);
    // The code is turned back from its displayed to its stored form, the reverse of the step made
    // on loading. The mark is a blank unless the code is the youth code and a mark was chosen;
    // loading trims that blank and takes it as no mark.
    gcb::setItemFields(t, {textOf(PayTo), textOf(Comment1), okDate_, boardDate_, gcb::storedScheduleDCode(code),
                           code == gcb::kScheduleDYouthCode && !mark_.empty() ? mark_ : std::string(" "),
                           TrcsBox->isChecked()});
    edit.post();
    fieldsShown();
    setModalResult(mrOk);
}

void TEditRptDFrm::DeleteBtnClick() {
    // Only whether a deletion took place matters here; unlike the REPORT_C editor, this one passes
    // no amount on. Without a deletion the window stays open with its contents.
    if (!gcb::deleteCurrentItem(*this, dm_, dm_.Report_D, kMsgConfirmDelete, kMsgDeleted)) return;
    mDeleted = true;
    fieldsShown();  // what was typed went with the record
    setModalResult(mrOk);
}

void TEditRptDFrm::CancelBtnClick() { setModalResult(mrCancel); }
