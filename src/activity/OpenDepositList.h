#pragma once
// The open deals of a site that already have a deposit, apart from their windows (TUpOpenDepFrm,
// TUpOpenDep2Frm): deposits made for a deal still in play are in the bank but not yet on Form G1,
// which counts a deal when it closes.
//
// A deal is listed when it is at the site, not closed (DATE_CLOSE the null date), of a code below
// 60 (the data module's filter mode 7 selects these) and its AMOUNT_DEP is not 0 - a negative
// deposit is listed too. The list is kept in the work table WAYOUT, one row per deal, copied from the
// deal's record; the site's totals are the row count, the prizes and the deposits.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

class TdmForm;

namespace activity {

struct OpenDepositListing {
    std::vector<data::WayOutRecord> rows;  // in the order of the deals given
    int count = 0;
    core::Amount prizeTotal;
    core::Amount depositTotal;
};

class OpenDepositList {
public:
    // The rows of the deals (already selected by filter mode 7 for one site) that have a deposit.
    static OpenDepositListing list(const std::vector<data::DealInfoRecord>& openDeals);
    // The "not closed as of" date proposed: the first day of the next month; in December up to the
    // 21st the first of December, from the 22nd the first of January of the next year.
    static core::Date reportDate(core::Date today);
    // The family a printed row names by its deal code; "" for a code outside the families listed.
    // Raffle boards (50 to 52) print as raffle boards; 40 to 42 are the sports-board codes that the
    // electronic pull-tab deals share.
    static std::string familyText(int gameType);
    static bool isPaddle(int gameType);  // 3, 13, 23, 30: the printed row adds the gross
};

// The open deals of `site` through filter mode 7 (DEALINFO is opened unfiltered when closed and
// left with its filter off), in DEALINFO's order.
std::vector<data::DealInfoRecord> openDealsAtSite(TdmForm& dm, const std::string& site);

}  // namespace activity
