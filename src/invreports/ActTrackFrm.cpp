/*
 * Sets up a DealTrackingWindow with padded site numbers, its own serial width and first year, and
 * its own message texts.
 */
#include "invreports/ActTrackFrm.h"

#include "ui_ActTrackFrm.h"

namespace {

DealTrackingMember member() {
    // body is not assigned below, so this window prints with the default of DealTrackingMember.
    DealTrackingMember m;
    m.padSite = true;
    m.serialWidth = 9;
    m.firstYear = 1990;
    m.texts = {"WE NEED TO SPECIFY AN INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
               "INVOICE 'OK' BUT NO DEALs FOUND. CHECK THE GAME-TYPE?",
               "NO SITEs ARE LISTED AS 'ACTIVE'.",
               "FINISHED WITH ALL SITEs\n\r\rCLICK 'OK' TO CONTINUE.",
               "NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.",
               "THERE IS A DUPLICATE SERIAL #.\n\rYOU CAN CHOOSE TO PRINT THIS ONE OR\n\rCLICK 'Next' FOR A DIFFERENT "
               "GAME\n\rWITH A DUPLICATE SERIAL #.\n\r\rCLICK 'OK' TO CONTINUE."};
    return m;
}

}  // namespace

TActTrackFrm::TActTrackFrm(session::Registry& reg, QWidget* parent)
    : DealTrackingWindow(reg, member(), parent), form_(std::make_unique<Ui::ActTrackFrm>()) {
    form_->setupUi(this);
    // Must follow setupUi, which creates the controls passed on here.
    bind(*form_);
}

TActTrackFrm::~TActTrackFrm() = default;
