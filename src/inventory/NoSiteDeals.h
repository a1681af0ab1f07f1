#pragma once
// The deals of one game family the organization itself held (site "000") at the start of a day,
// without windows: bought (invoiced before the day) and not yet at a site on that day - including
// deals that have since gone to a site, been closed or been returned - and leaving out deals a move
// record places at another site on that day.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Filters.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// A family of the list: its deal codes, the code of a returned deal and of a move record.
struct NoSiteFamily {
    const char* caption;  // the item of "Game Type"
    int baseCode;
    std::vector<int> dealCodes;
    int returnedCode;
    int moveCode;
};
// The five families in the order of "Game Type": "Pulltabs", "E-Pulltabs", "TipBoards",
// "SportBoards", "Paddle Tickets".
const std::vector<NoSiteFamily>& noSiteFamilies();

// The list's rows: one WAYOUT record per deal, copied from the deal with DATE_SITE holding its
// invoice's date, in serial order. `deals` is DEALINFO (its own filter and index are set here: the
// deals still open on the day, in serial order), `invoices` INV_INFO.
std::vector<data::WayOutRecord> dealsAtNoSite(dbf::Table& deals, dbf::Table& invoices, core::Date asOf,
                                              const NoSiteFamily& family, data::FilterParams& filters);

// The count and cost total of a list.
struct NoSiteTotals {
    int count = 0;
    core::Amount cost;
};
NoSiteTotals noSiteTotals(const std::vector<data::WayOutRecord>& rows);

// The printed list's title: "INVENTORY  Not Yet Assigned A Site", after the family's name for
// pull-tabs, tipboards and paddle tickets.
std::string noSiteTitle(int baseCode);

inline constexpr const char* kAllDealsOnSite = "ALL DEALS WERE/ARE ON-SITE AS OF THE DATE.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace inventory
