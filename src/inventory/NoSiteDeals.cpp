#include "inventory/NoSiteDeals.h"

#include <algorithm>
#include <set>

#include "core/Text.h"
#include "data/SerialNumber.h"
#include "inventory/DealEntry.h"
#include "inventory/DealLists.h"

namespace inventory {

namespace {

// The filter mode of the deals still open on a day (DATE_CLOSE on or after it, or the null date).
constexpr int kOpenOnDayMode = 5;

bool has(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

}  // namespace

const std::vector<NoSiteFamily>& noSiteFamilies() {
    static const std::vector<NoSiteFamily> families = {
        {"Pulltabs", 1, {1, 10, 11, 21, 18, 19}, 7, 4},
        {"E-Pulltabs", 40, {40, 41, 42}, 46, 43},
        {"TipBoards", 2, {2, 20, 12, 22}, 8, 5},
        {"SportBoards", 50, {50, 51, 52}, 56, 53},
        {"Paddle Tickets", 3, {3, 30, 13, 23}, 9, 6},
    };
    return families;
}

std::vector<data::WayOutRecord> dealsAtNoSite(dbf::Table& deals, dbf::Table& invoices, core::Date asOf,
                                              const NoSiteFamily& family, data::FilterParams& filters) {
    deals.setFiltered(false);
    filters.mTestType = kOpenOnDayMode;
    filters.mSiteDate = asOf;
    deals.setIndexName("SERIAL_NUM");
    if (!deals.active()) deals.open();
    deals.setFiltered(true);
    std::vector<data::WayOutRecord> rows;
    std::set<std::string> elsewhere;  // serials a move record places at another site on the day
    for (deals.first(); !deals.eof(); deals.next()) {
        const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        if (d.GAME_TYPE == family.moveCode) {
            if (d.DATE_SITE < asOf && !(d.DATE_CLOSE < asOf))
                elsewhere.insert(data::serialKey(core::trimmed(d.INVOICE)));
            continue;
        }
        if (!has(family.dealCodes, d.GAME_TYPE) && d.GAME_TYPE != family.returnedCode) continue;
        // The invoice is the pair of distributor and number; a deal whose invoice is missing counts as
        // invoiced on the null date.
        const InvoiceLookup invoice = findInvoice(invoices, d.DIST_LIC, d.INVOICE);
        const core::Date invoiced =
            invoice.match == InvoiceMatch::Found ? invoice.record.INV_DATE : core::Date::nullDate();
        if (!(invoiced < asOf) || !(!(d.DATE_SITE < asOf) || d.SITE == "000")) continue;
        data::WayOutRecord r = wayOutRowOf(d);
        r.DATE_SITE = invoiced;
        rows.push_back(r);
    }
    // A deal a move record places elsewhere stays out, whichever of the two comes first.
    std::erase_if(rows, [&](const data::WayOutRecord& r) { return elsewhere.count(data::serialKey(r.SERIAL_NUM)) > 0; });
    return rows;
}

NoSiteTotals noSiteTotals(const std::vector<data::WayOutRecord>& rows) {
    NoSiteTotals t;
    for (const data::WayOutRecord& r : rows) {
        ++t.count;
        t.cost += r.GAME_COST;
    }
    return t;
}

std::string noSiteTitle(int baseCode) {
    const char* prefix = baseCode == 1 ? "PULLTAB " : baseCode == 2 ? "TIPBOARD " : baseCode == 3 ? "PADDLE TICKET " : "";
    return std::string(prefix) + "INVENTORY  Not Yet Assigned A Site";
}

}  // namespace inventory
