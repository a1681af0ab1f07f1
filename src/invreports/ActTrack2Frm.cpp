/*
 * Sets up a DealTrackingWindow for the Lg286 page body with its own message texts and designed
 * controls.
 */
#include "invreports/ActTrack2Frm.h"

#include "ui_ActTrack2Frm.h"

namespace {

constexpr const char* kDuplicateSerial =
    "THERE IS A DUPLICATE SERIAL #.\n\rYOU CAN CHOOSE TO PRINT THIS ONE\n\rOR CLICK 'Next' FOR A DIFFERENT GAME\n\rWITH A "
    "DUPLICATE SERIAL #.\n\r\rCLICK 'OK' TO CONTINUE.";

DealTrackingMember member() {
    DealTrackingMember m;
    m.body = invreports::TrackingBody::Lg286;
    m.padSite = false;
    // The strings fill the texts by position, so their order must follow the declaration.
    m.texts = {"WE NEED TO SPECIFY THE INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
               "INVOICE 'OK' BUT NO DEALs FOUND. CHECK THE GAME-TYPE?",
               "NO SITES ARE LISTED AS 'ACTIVE'.",
               "FINISHED WITH ALL SITEs.\n\r\rCLICK 'OK' TO CONTINUE.",
               "NEED A NON_BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.",
               kDuplicateSerial};
    return m;
}

}  // namespace

TActTrack2Frm::TActTrack2Frm(session::Registry& reg, QWidget* parent)
    : DealTrackingWindow(reg, member(), parent), form_(std::make_unique<Ui::ActTrack2Frm>()) {
    // setupUi creates the controls that bind hands to the base, so it must run first.
    form_->setupUi(this);
    bind(*form_);
}

// Defaulted here, where the Ui type is complete and can be deleted.
TActTrack2Frm::~TActTrack2Frm() = default;
