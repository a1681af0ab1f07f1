/*
 * Supplies the shared activity-form window with the log's designed form and messages.
 */
#include "invreports/ActLogFrm.h"

#include "invreports/RuledActivityForm.h"
#include "ui_ActLogFrm.h"

namespace {

const ActFormTexts kTexts{
    "INVOICE 'OK' BUT NO DEALs FOUND. CHECK THE GAME-TYPE?",
    "FINISHED WITH ALL SITEs.\n\r\rCLICK 'OK' TO CONTINUE."};

}  // namespace

TActLogFrm::TActLogFrm(session::Registry& reg, QWidget* parent)
    : ActFormWindow(reg, invreports::RuledMember::Log, kTexts, parent), form_(std::make_unique<Ui::ActLogFrm>()) {
    form_->setupUi(this);
    // Must follow setupUi, which creates the controls whose pointers bind copies.
    bind(*form_);
}

TActLogFrm::~TActLogFrm() = default;
