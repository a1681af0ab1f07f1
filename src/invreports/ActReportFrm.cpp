/*
 * Sets up an ActFormWindow with its own member value, message texts and designed controls.
 */
#include "invreports/ActReportFrm.h"

#include "invreports/RuledActivityForm.h"
#include "ui_ActReportFrm.h"

namespace {

const ActFormTexts kTexts{
    "INVOICE 'OK' BUT NO DEALs FOUND. CHECK GAME-TYPE?",
    "FINISHED WITH ALL SITEs\n\r\rCLICK 'OK' TO CONTINUE."};

}  // namespace

TActReportFrm::TActReportFrm(session::Registry& reg, QWidget* parent)
    : ActFormWindow(reg, invreports::RuledMember::Report, kTexts, parent), form_(std::make_unique<Ui::ActReportFrm>()) {
    form_->setupUi(this);
    bind(*form_);
}

// Defined here because unique_ptr needs the complete Ui type to delete the form.
TActReportFrm::~TActReportFrm() = default;
