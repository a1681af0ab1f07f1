#pragma once
// ClosingMoveHandOff: how deal closing hands a deal it found at another site (or not yet at a site)
// to the move window (TMovDealFrm), which moves it to the closing site.
//
// These are the deal-closing window's (TResultNowFrm's) public fields of those names. That window
// belongs to a later subsystem than the move window, so the fields live here, in the registry
// (Registry::closingMove), where both reach them.
//
// The closing side: set mSerial to the deal's serial and mSITE to the closing site (it keeps both as
// it works), set mFromCloseNow, open the move window modally, clear mFromCloseNow, then open its
// tables again and find the serial again. The main menu's move command empties mSerial first, so the
// move window then starts without a deal. The move window writes nothing here.

#include <string>

namespace session {

struct ClosingMoveHandOff {
    std::string mSerial;        // the deal in hand, as SERIAL_NUM holds it; empty: no deal handed
    std::string mSITE;          // the closing site: the destination the move window offers
    bool mFromCloseNow = false; // deal closing has the move window open (turns on the month warning)
};

}  // namespace session
