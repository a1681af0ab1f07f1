#include "inventory/DealLists.h"

#include "data/KeepTable.h"
#include "data/Records.h"

namespace inventory {

std::string organizationName(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    siteInfo.first();
    return siteInfo.eof() ? std::string() : data::SITEINFO::NAME.get(siteInfo);
}

}  // namespace inventory
