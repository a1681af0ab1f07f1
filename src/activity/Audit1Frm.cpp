/*
 * Lets the user set the date and hour that are printed with the audit results. OK only sets the
 * modal result, so the caller reads RptDate, Hour and AmPm from the window itself once ShowModal
 * returns.
 */
#include "activity/Audit1Frm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_Audit1Frm.h"

TAudit1Frm::TAudit1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::Audit1Frm>()) {
    form_->setupUi(this);
    RptDate = form_->RptDate;
    Hour = form_->Hour;
    AmPm = form_->AmPm;
    OkBtn = form_->OkBtn;
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    // Must come after the members above are bound to the widgets, since FormCreate works through
    // them.
    FormCreate();
}

TAudit1Frm::~TAudit1Frm() = default;

void TAudit1Frm::FormCreate() {
    ui::applyBoldRule(this);
    RptDate->setMaximumWidth(ui::editWidthFor(RptDate, 12) + 24);
    installNextFieldKeys(OkBtn);
    ui::fitTitle(this);
}

void TAudit1Frm::FormActivate() { ui::setPickerDate(RptDate, core::Date::today()); }

void TAudit1Frm::OkBtnClick() { setModalResult(ui::mrOk); }
