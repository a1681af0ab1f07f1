#include "invreports/OnSiteInventory.h"

#include "core/Text.h"
#include "invreports/InventoryFamily.h"

namespace invreports {

bool atSiteOn(const data::DealInfoRecord& deal, core::Date asOf) {
    const core::Date closed = deal.DATE_CLOSE;
    return deal.DATE_SITE < asOf && (closed >= asOf || closed == core::Date::nullDate());
}

OnSiteResult onSiteInventory(dbf::Table& deals, const OnSiteInput& in) {
    OnSiteResult out;
    deals.setFiltered(false);
    for (deals.first(); !deals.eof(); deals.next()) {
        const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        if (d.SITE != in.site || !atSiteOn(d, in.asOf)) continue;
        if (!listedAs(d.GAME_TYPE, in.familyCode)) continue;
        const std::string serial = core::trimmed(d.SERIAL_NUM);
        if (serial == "OPEN-B4" || serial == "OPEN-NOW") continue;
        out.total += d.GAME_COST;
        ++out.count;
        out.rows.push_back(wayOutRow(d));
    }
    return out;
}

}  // namespace invreports
