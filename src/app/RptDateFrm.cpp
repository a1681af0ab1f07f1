/*
 * Asks for a start date and leaves the answer in mUseDate and mContinue. Each activation resets
 * both, the picker's change signal keeps mUseDate current, and the buttons only end the window.
 */
#include "app/RptDateFrm.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "session/Registry.h"
#include "platform/ui/DatePicker.h"
#include "ui_RptDateFrm.h"

TRptDateFrm::TRptDateFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::RptDateFrm>()) {
    form_->setupUi(this);
    PromptLab = form_->PromptLab;
    DatePicker = form_->DatePicker;
    ContinueBtn = form_->ContinueBtn;
    CancelBtn = form_->CancelBtn;
    connect(DatePicker, &QDateEdit::dateChanged, this, [this] { DatePickerCloseUp(); });
    connect(ContinueBtn, &QPushButton::clicked, this, [this] { ContinueBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TRptDateFrm::~TRptDateFrm() = default;

void TRptDateFrm::FormCreate() {
    // Without the block, setting the date would run DatePickerCloseUp and write mUseDate.
    const QSignalBlocker block(DatePicker);
    DatePicker->setDate(QDate::currentDate());
    ui::installDateStepKeys(DatePicker);
    ui::applyBoldRule(this);
}

void TRptDateFrm::FormActivate() {
    mContinue = true;
    // Counts days, not a calendar year: from 1 March 2024 it gives 2 March 2023, because 29
    // February lies between.
    mUseDate = core::Date::today().addDays(-365);
    const QSignalBlocker block(DatePicker);
    ui::setPickerDate(DatePicker, mUseDate);
    CancelBtn->setFocus();
}

void TRptDateFrm::DatePickerCloseUp() { mUseDate = ui::pickerDate(DatePicker); }

void TRptDateFrm::ContinueBtnClick() { setModalResult(ui::mrOk); }

void TRptDateFrm::CancelBtnClick() {
    // mUseDate keeps its last value, so the caller has to test mContinue first.
    mContinue = false;
    setModalResult(ui::mrCancel);
}
