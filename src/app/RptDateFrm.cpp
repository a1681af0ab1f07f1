#include "app/RptDateFrm.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Registry.h"
#include "platform/ui/DatePicker.h"

TRptDateFrm::TRptDateFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) {
    setObjectName("RptDateFrm");
    setCaption("  ON OR AFTER DATE");
    auto* layout = new QVBoxLayout(this);
    PromptLab = new QLabel("For all deals opened on or after ...", this);
    DatePicker = ui::Form::makeDateEdit(this);
    ContinueBtn = new QPushButton("Continue", this);
    CancelBtn = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContinueBtn);
    buttons->addWidget(CancelBtn);
    layout->addWidget(PromptLab);
    layout->addWidget(DatePicker);
    layout->addLayout(buttons);
    connect(DatePicker, &QDateEdit::dateChanged, this, [this] { DatePickerCloseUp(); });
    connect(ContinueBtn, &QPushButton::clicked, this, [this] { ContinueBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    ui::applyBoldRule(this);
}

void TRptDateFrm::FormActivate() {
    mContinue = true;
    mUseDate = core::Date::today().addDays(-365);
    const QSignalBlocker block(DatePicker);
    ui::setPickerDate(DatePicker, mUseDate);
    CancelBtn->setFocus();
}

void TRptDateFrm::DatePickerCloseUp() { mUseDate = ui::pickerDate(DatePicker); }

void TRptDateFrm::ContinueBtnClick() { setModalResult(ui::mrOk); }

void TRptDateFrm::CancelBtnClick() {
    mContinue = false;
    setModalResult(ui::mrCancel);
}
