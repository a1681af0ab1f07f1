/*
 * Supplies the closed-date dialog with its own widgets and its two messages, and clears the
 * partial window's serial number in the saved step; PartialDateDialog does the rest.
 */
#include "activity/PartialClsFrm.h"

#include <QLineEdit>

#include "activity/PartialFrm.h"
#include "ui_PartialClsFrm.h"

TPartialClsFrm::TPartialClsFrm(session::Registry& reg, QWidget* parent)
    : PartialDateDialog(reg, parent), form_(std::make_unique<Ui::PartialClsFrm>()) {
    form_->setupUi(this);
    // Needs setupUi first, which creates these widgets.
    setUp(form_->DatePicker, form_->SaveBtn, form_->CancelBtn,
          "THIS DEAL IS CLOSED READY FOR SCHEDULE-B2.\n\r\rCLICK 'OK' TO CONTINUE.",
          "THIS DEAL IS NOT CLOSED, IS STILL CONSIDERED 'OPEN'.\n\r\rCLICK 'OK' TO CONTINUE.");
}

TPartialClsFrm::~TPartialClsFrm() = default;

void TPartialClsFrm::saved(TPartialFrm& partial) { partial.SerialNum->clear(); }
