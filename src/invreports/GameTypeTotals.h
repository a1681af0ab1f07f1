#pragma once
// The month-end inventory of one site in dollars by game type (the inventory by game type window and
// its printed report): seven amounts and their sum.
//
//  - Deals: the cost of the site's deal records that were on site at 12:01 am of the first day of the
//    next month (whole dates: received before that day; closed on or after it, or not closed), counted
//    in their game family (InventoryFamily.h: move records and returned deals with their family, codes
//    in no family nowhere). A move record thus counts at the site it left while the move lies after
//    the month end; deals of the organization itself (site "000") belong to no site.
//  - Bingo paper: the site's "89" record of the previous month's last day (of several, the last one
//    read; none gives 0), plus the month's bingo paper invoices of the site, less the month's "22"
//    goods-used records of the site. Invoices and "22" records of the organization ("000") give each
//    active site an equal share by the active site count. An inactive site takes no share: the shares
//    of the active sites already make up the whole amount, so a share for an inactive site too would
//    count the organization's paper more than once in the organization's total.
//  - Raffle tickets: the same for the site's raffle pseudo-site ("R" + the second and third digits of
//    the site; sites 001, 101 and 201 share R01): its "89" of the previous month end, plus its "89"
//    dated the month's first day (tickets added), less its "22" records of the month.
//
// Rounding: amounts are kept to the ten-thousandth; each organization share is the record's amount
// divided by the active site count to the nearest ten-thousandth (half away from zero), never rounded
// to cents. With no active site there is no share: the organization's amounts are left out and the
// result says so (`unshared`), instead of dividing by zero.
//
// Call order: build a GameTypeMonth for the month (it takes the deals that can be on site at the month
// end once for every site (DealsSince.h), reads the month's CHECKINF and INV_INFO records, and leaves
// each table as it found it), then ask it for each site. Nothing is written.
// Engine errors pass on.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/MonthEnd.h"
#include "invreports/DealsSince.h"
#include "platform/dbf/Dbf.h"

class TdmForm;

namespace invreports {

struct GameTypeAmounts {
    core::Amount pullTabs, tipBoards, paddleTickets, bingoPaper, sportsBoards, raffleBoards, raffleTickets;

    core::Amount total() const;
    GameTypeAmounts& operator+=(const GameTypeAmounts& other);
    bool operator==(const GameTypeAmounts&) const = default;
};

struct GameTypeResult {
    GameTypeAmounts amounts;
    core::Amount sum;       // amounts.total()
    bool unshared = false;  // organization amounts of the month were left unshared: no active site
};

class GameTypeMonth {
public:
    // DEALINFO, CHECKINF and INV_INFO of the data module.
    GameTypeMonth(TdmForm& dm, const data::MonthPeriod& period);
    // With the deals already taken for every site (for a day on or before the next month's first).
    GameTypeMonth(const DealsSince& deals, dbf::Table& checkInf, dbf::Table& invInfo, const data::MonthPeriod& period);

    // The totals of `site` (three digits); `active`: the site takes its share of the organization
    // amounts, divided among `activeSites`.
    GameTypeResult totals(const std::string& site, bool active, int activeSites) const;

    const data::MonthPeriod& period() const { return period_; }

private:
    struct Deal {
        int familyCode;
        core::Amount cost;
    };
    struct Entry {
        std::string code, site;
        core::Date date;
        core::Amount amount;
    };
    data::MonthPeriod period_;
    std::unordered_map<std::string, std::vector<Deal>> deals_;  // by site: on site at nextMon1st, of a family
    std::vector<Entry> beginning_;         // "89" records of prevMonEnd, in the order read
    std::vector<Entry> month_;             // "22" and "89" records of the month
    std::vector<Entry> bingoInvoices_;     // the month's bingo paper invoices (code empty)
};

// One site's totals for one month (a GameTypeMonth made for the one question).
GameTypeResult gameTypeTotals(TdmForm& dm, const data::MonthPeriod& period, const std::string& site, bool active,
                              int activeSites);

}  // namespace invreports
