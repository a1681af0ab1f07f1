/*
 * Sorts one site's deals of one game family into the inventory changes of a period, with a count
 * and cost for each category. inventoryChanges passes each record to take, which drops those not
 * present or not of the family and keeps the rest as rows.
 */
#include "invreports/InventoryChanges.h"

#include <cassert>

#include "data/DealPresence.h"
#include "invreports/InventoryFamily.h"

namespace invreports {

ProposedPeriod proposedPeriod(core::Date today) {
    // For March 15, 2024 this is March 1; a day back is February 29, so the period runs from
    // February 1 to March 1, end excluded.
    const core::Date thisMonth = today.firstOfMonth();
    return {thisMonth.addDays(-1).firstOfMonth(), thisMonth};
}

namespace {

// Counts one record of the site when it was present in the period and is of the family.
void take(ChangesResult& out, const data::DealInfoRecord& d, const ChangesInput& in) {
    const core::Date none = core::Date::nullDate();
    const core::Date received = d.DATE_SITE, closed = d.DATE_CLOSE;
    if (!data::presentInPeriod(received, closed, in.from, in.to)) return;
    const std::optional<ListedAs> as = listedAs(d.GAME_TYPE, in.familyCode);
    if (!as) return;
    ChangesRow r;
    r.row = wayOutRow(d);
    // Categories overlap, and the cost is added to each that applies. For February, a deal
    // received January 20 and closed February 10 is Beginning and Used; one received February 5
    // and still open is Added and Ending.
    const auto set = [&](Category c, bool applies) {
        if (!applies) return;
        r.in[static_cast<std::size_t>(c)] = true;
        CategoryTotal& t = out.totals[static_cast<std::size_t>(c)];
        t.amount += d.GAME_COST;
        ++t.count;
    };
    set(Category::Beginning, received < in.from);
    set(Category::Moved, *as == ListedAs::Move && closed < in.to);
    set(Category::Returned, *as == ListedAs::Returned && closed < in.to);
    set(Category::Added, received >= in.from && received < in.to);
    set(Category::Used, *as == ListedAs::Deal && closed >= in.from && closed < in.to);
    set(Category::Ending, received < in.to && !(closed < in.to && closed != none));
    out.rows.push_back(std::move(r));
}

}  // namespace

ChangesResult inventoryChanges(const DealsSince& deals, const ChangesInput& in) {
    // The deals must reach back to the period's start; the check is absent when NDEBUG is defined.
    assert(deals.since() <= in.from);
    ChangesResult out;
    for (const data::DealInfoRecord& d : deals.ofSite(in.site)) take(out, d, in);
    return out;
}

}  // namespace invreports
