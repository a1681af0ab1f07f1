/*
 * Reads the organization's record as the first in SITE order and copies deals into work-table
 * rows. The name is taken from that same record, so an empty table gives an empty name.
 */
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

data::WayOutRecord wayOutRowOf(const data::DealInfoRecord& d) {
    // The copy is written out by hand: a field added to both records must be added here too, or
    // rows keep its default.
    data::WayOutRecord r;
    r.MANF_FORM = d.MANF_FORM;
    r.SERIAL_NUM = d.SERIAL_NUM;
    r.DIST_LIC = d.DIST_LIC;
    r.INVOICE = d.INVOICE;
    r.ADD_PRIZES = d.ADD_PRIZES;
    r.CHAR_LIC = d.CHAR_LIC;
    r.SITE = d.SITE;
    r.DATE_SITE = d.DATE_SITE;
    r.DATE_OPEN = d.DATE_OPEN;
    r.DATE_CLOSE = d.DATE_CLOSE;
    r.TAX_PRIZES = d.TAX_PRIZES;
    r.UNSOLD_TIC = d.UNSOLD_TIC;
    r.DATE_DEPOS = d.DATE_DEPOS;
    r.AMOUNT_DEP = d.AMOUNT_DEP;
    r.GAME_COST = d.GAME_COST;
    r.GAME_TYPE = static_cast<int>(d.GAME_TYPE);
    r.BOX = d.BOX;
    return r;
}

}  // namespace inventory
