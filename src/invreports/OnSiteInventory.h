#pragma once
// The deals of one game family that were at a site at 12:01 am of a day D: received there on or before
// D - 1, and closed on or after D or not at all. Whole dates only: a deal received on D is not yet
// there; a deal closed on D was still in play. A move record stands for a deal that was still at the
// site at that moment and left later: it is listed with the cost of the deal it stands for.
// Records with the serial "OPEN-B4" or "OPEN-NOW" are never listed.
//
// No window: the caller puts the rows into WAYOUT and orders them there.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "invreports/DealsSince.h"
#include "platform/dbf/Dbf.h"

namespace invreports {

struct OnSiteInput {
    std::string site;     // three digits
    core::Date asOf;      // D
    int familyCode = 1;   // T (InventoryFamily.h)
};

struct OnSiteResult {
    std::vector<data::WayOutRecord> rows;  // in DEALINFO's order
    core::Amount total;                    // sum of GAME_COST
    int count = 0;
};

// From the deals taken once for every site (taken for a day on or before D).
OnSiteResult onSiteInventory(const DealsSince& deals, const OnSiteInput& in);

// Whether a deal record was at its site at 12:01 am of `asOf` (the site is not compared).
bool atSiteOn(const data::DealInfoRecord& deal, core::Date asOf);

}  // namespace invreports
