#include "inventory/DealLists.h"

#include "data/KeepTable.h"
#include "data/Records.h"

namespace inventory {

std::string organizationName(dbf::Table& siteInfo) { return organizationRecord(siteInfo).NAME; }

data::SiteInfoRecord organizationRecord(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    siteInfo.first();
    return siteInfo.eof() ? data::SiteInfoRecord{} : data::SiteInfoRecord::read(siteInfo);
}

}  // namespace inventory
