#include "invreports/OnSiteInventory.h"

#include <cassert>

#include "core/Text.h"
#include "invreports/InventoryFamily.h"

namespace invreports {

bool atSiteOn(const data::DealInfoRecord& deal, core::Date asOf) {
    const core::Date closed = deal.DATE_CLOSE;
    return deal.DATE_SITE < asOf && (closed >= asOf || closed == core::Date::nullDate());
}

namespace {

// Lists one record of the site if it was there on the day and is of the family.
void take(OnSiteResult& out, const data::DealInfoRecord& d, const OnSiteInput& in) {
    if (!atSiteOn(d, in.asOf)) return;
    if (!listedAs(d.GAME_TYPE, in.familyCode)) return;
    const std::string serial = core::trimmed(d.SERIAL_NUM);
    if (serial == "OPEN-B4" || serial == "OPEN-NOW") return;
    out.total += d.GAME_COST;
    ++out.count;
    out.rows.push_back(wayOutRow(d));
}

}  // namespace

OnSiteResult onSiteInventory(const DealsSince& deals, const OnSiteInput& in) {
    assert(deals.since() <= in.asOf);
    OnSiteResult out;
    for (const data::DealInfoRecord& d : deals.ofSite(in.site)) take(out, d, in);
    return out;
}

}  // namespace invreports
