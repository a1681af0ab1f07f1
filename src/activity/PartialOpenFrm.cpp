/*
 * Answers through the partial window's own fields, mAns and SumDate, instead of a return value. A
 * derived constructor builds its form and then calls setUp, which keeps the controls and connects
 * the buttons. Each activation clears answered_; both button handlers set it before they call
 * Close, and FormClose reads it to tell a button's answer from any other way of closing.
 */
#include "activity/PartialOpenFrm.h"

#include <QDateEdit>
#include <QPushButton>

#include "activity/PartialFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_PartialOpenFrm.h"

PartialDateDialog::PartialDateDialog(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), reg_(reg) {}

// Call it after setupUi: the three pointers are used here at once and must not be null.
void PartialDateDialog::setUp(QDateEdit* picker, QPushButton* save, QPushButton* cancel, std::string savedText,
                              std::string cancelledText) {
    DatePicker = picker;
    SaveBtn = save;
    CancelBtn = cancel;
    savedText_ = std::move(savedText);
    cancelledText_ = std::move(cancelledText);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    ui::applyBoldRule(this);
    ui::installDateStepKeys(DatePicker);
    for (QPushButton* b : {SaveBtn, CancelBtn}) installNextFieldKeys(b);
    ui::fitTitle(this);
}

void PartialDateDialog::FormActivate() {
    // The dialog can be shown again, and a flag left true would keep FormClose from setting mAns
    // to 7.
    answered_ = false;
    if (reg_.PartialFrm) ui::setPickerDate(DatePicker, ui::pickerDate(reg_.PartialFrm->RptDate));
    DatePicker->setFocus();
}

void PartialDateDialog::SaveBtnClick() {
    answered_ = true;
    if (TPartialFrm* partial = reg_.PartialFrm) {
        ui::setPickerDate(partial->SumDate, ui::pickerDate(DatePicker));
        if (!savedText_.empty()) msg(savedText_);
        // The hook runs with SumDate already set and the dialog not yet closing.
        saved(*partial);
    }
    Close();
}

void PartialDateDialog::CancelBtnClick() {
    answered_ = true;
    if (reg_.PartialFrm) reg_.PartialFrm->mAns = 7;
    msg(cancelledText_);
    Close();
}

void PartialDateDialog::FormClose() {
    // Closed without an answer: as "&Cancel", without its message.
    if (!answered_ && reg_.PartialFrm) reg_.PartialFrm->mAns = 7;
}

TPartialOpenFrm::TPartialOpenFrm(session::Registry& reg, QWidget* parent)
    : PartialDateDialog(reg, parent), form_(std::make_unique<Ui::PartialOpenFrm>()) {
    form_->setupUi(this);
    // The empty saved text makes "&Save" close without a message.
    setUp(form_->DatePicker, form_->SaveBtn, form_->CancelBtn, "",
          "THIS DEAL DOES NOT YET HAVE AN OPENED DATE.\n\r\rCLICK 'OK' TO CONTINUE.");
}

TPartialOpenFrm::~TPartialOpenFrm() = default;
