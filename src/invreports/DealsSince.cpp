/*
 * Collects once the deals that count from a start date and groups them by site; the constructor
 * does all the table work, and ofSite just looks up the result.
 */
#include "invreports/DealsSince.h"

#include "data/MonthIndex.h"
#include "data/dmForm.h"

namespace invreports {

DealsSince::DealsSince(TdmForm& dm, core::Date since) : since_(since) {
    dbf::Table& deals = dm.DealInfo;
    deals.setFiltered(false);
    // DEALINFO filter mode 5 selects these deals; the caller's filter parameters are put back.
    const std::int32_t mode = dm.mTestType;
    const core::Date siteDate = dm.mSiteDate;
    dm.mTestType = 5;
    dm.mSiteDate = since;
    data::Bookmarks marks;
    // Without the catch, a failure in dealsAccepted would leave the caller's data module on mode
    // 5.
    try {
        marks = data::dealsAccepted(dm);
    } catch (...) {
        dm.mTestType = mode;
        dm.mSiteDate = siteDate;
        throw;
    }
    dm.mTestType = mode;
    dm.mSiteDate = siteDate;
    deals.setFiltered(false);
    for (const dbf::Table::Bookmark b : marks) {
        deals.gotoBookmark(b);
        data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        // std::move is a cast; the record is emptied inside push_back, after its SITE has served
        // as the key.
        bySite_[d.SITE].push_back(std::move(d));
    }
}

const std::vector<data::DealInfoRecord>& DealsSince::ofSite(const std::string& site) const {
    // One shared empty list, so an unknown site gets a valid reference and adds nothing to the
    // map.
    static const std::vector<data::DealInfoRecord> kNone;
    const auto it = bySite_.find(site);
    return it == bySite_.end() ? kNone : it->second;
}

}  // namespace invreports
