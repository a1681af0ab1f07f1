#include "invreports/DealsSince.h"

namespace invreports {

namespace DI = data::DEALINFO;

bool stillThereOn(const data::DealInfoRecord& deal, core::Date day) {
    return deal.DATE_CLOSE.isNull() || deal.DATE_CLOSE >= day;
}

DealsSince::DealsSince(dbf::Table& deals, core::Date since) : since_(since) {
    deals.setFiltered(false);
    for (deals.first(); !deals.eof(); deals.next()) {
        const core::Date closed = DI::DATE_CLOSE.get(deals);
        if (!(closed.isNull() || closed >= since)) continue;
        data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        bySite_[d.SITE].push_back(std::move(d));
    }
}

const std::vector<data::DealInfoRecord>& DealsSince::ofSite(const std::string& site) const {
    static const std::vector<data::DealInfoRecord> kNone;
    const auto it = bySite_.find(site);
    return it == bySite_.end() ? kNone : it->second;
}

}  // namespace invreports
