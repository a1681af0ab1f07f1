/*
 * Collects a site's open deals through the data module's filter and turns those with a deposit
 * into work rows with running totals. It also proposes the report date and names the family of a
 * deal code.
 */
#include "activity/OpenDepositList.h"

#include "data/dmForm.h"
#include "inventory/DealLists.h"

namespace activity {

OpenDepositListing OpenDepositList::list(const std::vector<data::DealInfoRecord>& openDeals) {
    OpenDepositListing out;
    for (const data::DealInfoRecord& d : openDeals) {
        // Only an exact zero is skipped; a negative deposit is listed and lowers the total.
        if (d.AMOUNT_DEP.isZero()) continue;
        out.rows.push_back(inventory::wayOutRowOf(d));
        ++out.count;
        out.prizeTotal += d.TAX_PRIZES;
        out.depositTotal += d.AMOUNT_DEP;
    }
    return out;
}

core::Date OpenDepositList::reportDate(core::Date today) {
    if (today.month() == 12) {
        if (today.day() <= 21) return today.firstOfMonth();
        return core::Date::fromYmd(today.year() + 1, 1, 1);
    }
    // The first of a month plus 31 days always falls in the next month: February 1 gives March 3
    // or 4, then March 1.
    return today.firstOfMonth().addDays(31).firstOfMonth();
}

// Keep these codes the same as the "Paddle Tickets" cases in familyText.
bool OpenDepositList::isPaddle(int code) { return code == 3 || code == 13 || code == 23 || code == 30; }

std::string OpenDepositList::familyText(int code) {
    switch (code) {
        case 1: case 10: case 11: case 21: return "Pulltabs";
        case 2: case 12: case 20: case 22: return "Tipboard";
        case 3: case 13: case 23: case 30: return "Paddle Tickets";
        case 40: case 41: case 42: return "E-Pulltabs";
        case 50: case 51: case 52: return "Raffle Boards";
        default: return "";
    }
}

std::vector<data::DealInfoRecord> openDealsAtSite(TdmForm& dm, const std::string& site) {
    dbf::Table& t = dm.DealInfo;
    t.setFiltered(false);
    if (!t.active()) dm.SafeOpenTable(t);
    // Mode and site are set before the filter is turned on.
    dm.mTestType = 7;
    dm.mSITE = site;
    t.setFiltered(true);
    std::vector<data::DealInfoRecord> out;
    try {
        for (t.first(); !t.eof(); t.next()) out.push_back(data::DealInfoRecord::read(t));
    } catch (...) {
        // The filter must not stay on after a failed read.
        t.setFiltered(false);
        throw;
    }
    t.setFiltered(false);
    return out;
}

}  // namespace activity
