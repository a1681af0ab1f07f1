/*
 * Sets up a DealTrackingWindow for the Lg473 page body with its own message texts and designed
 * controls.
 */
#include "invreports/ActTrack4Frm.h"

#include "ui_ActTrack4Frm.h"

namespace {

constexpr const char* kDuplicateSerial =
    "THERE IS A DUPLICATE SERIAL #.\n\rYOU CAN CHOOSE TO PRINT THIS ONE\n\rOR CLICK 'Next' FOR A DIFFERENT GAME\n\rWITH A "
    "DUPLICATE SERIAL #.\n\r\rCLICK 'OK' TO CONTINUE.";

// The unnamed namespace keeps this function apart from others called member in sibling windows.
// Fields not assigned here keep their defaults.
DealTrackingMember member() {
    DealTrackingMember m;
    m.body = invreports::TrackingBody::Lg473;
    m.padSite = false;
    m.texts = {"WE NEED TO SPECIFY AN INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
               "INVOICE 'OK' BUT NO DEALs FOUND. CHECK GAME-TYPE?",
               "NO SITES ARE LISTED AS 'ACTIVE'.",
               "FINISHED WITH ALL SITEs.\n\r\rCLICK 'OK' TO CONTINUE.",
               "NEED A NON_BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.",
               kDuplicateSerial};
    return m;
}

}  // namespace

TActTrack4Frm::TActTrack4Frm(session::Registry& reg, QWidget* parent)
    : DealTrackingWindow(reg, member(), parent), form_(std::make_unique<Ui::ActTrack4Frm>()) {
    // The controls exist only after setupUi, so bind has to follow it.
    form_->setupUi(this);
    bind(*form_);
}

TActTrack4Frm::~TActTrack4Frm() = default;
