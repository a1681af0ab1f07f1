/*
 * Selects deals by reading DEALINFO from first record to last and testing each in code, so the
 * result does not depend on a filter a window left behind. The chosen rows travel as a vector to
 * fillWayOut, which rebuilds WAYOUT, and wayOutRows reads them back in WAYFORM order. The
 * functions keep no state of their own but share the tables of the TdmForm passed in, and they
 * move cursors and change filters and indexes there. releaseTables empties WAYOUT, so it belongs
 * after the last read.
 */
#include "invreports/ActivityDealSource.h"

#include <algorithm>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"

namespace invreports {

// Folds a played-in code onto its base before comparing: 12 becomes 2 and matches base 2, while 18
// stays 18 and matches no family. The base, +3 and +6 sets of the four families do not overlap, so
// a code belongs to one family at most.
bool ActivityDealSource::inFamily(int code, int base) {
    switch (code) {
        case 10: case 11: case 21: code = 1; break;
        case 12: case 20: case 22: code = 2; break;
        case 13: case 23: case 30: code = 3; break;
        case 41: case 42: code = 40; break;
        default: break;
    }
    return code == base || code == base + 3 || code == base + 6;
}

bool ActivityDealSource::onSiteAtEndOf(const data::DealInfoRecord& d, const std::string& site, core::Date day) {
    return d.SITE == site && d.DATE_SITE <= day && (d.DATE_CLOSE.isNull() || d.DATE_CLOSE > day);
}

namespace {

// Calls accept once for every record, rejected ones included; invoiceDeals relies on this to set
// anyDeal from inside its test. The table stays open afterwards.
template <class Accept>
std::vector<data::WayOutRecord> walkDeals(TdmForm& dm, Accept accept) {
    dbf::Table& t = dm.DealInfo;
    t.setFiltered(false);
    t.setIndexName("");
    if (!t.active()) dm.SafeOpenTable(t);
    std::vector<data::WayOutRecord> rows;
    for (t.first(); !t.eof(); t.next()) {
        const data::DealInfoRecord d = data::DealInfoRecord::read(t);
        if (accept(d)) rows.push_back(inventory::wayOutRowOf(d));
    }
    return rows;
}

}  // namespace

std::vector<data::WayOutRecord> ActivityDealSource::invoiceDeals(TdmForm& dm, const std::string& distLic,
                                                                 const std::string& invoice, int base, bool& anyDeal) {
    anyDeal = false;
    return walkDeals(dm, [&](const data::DealInfoRecord& d) {
        if (d.DIST_LIC != distLic || d.INVOICE != invoice) return false;
        // Set before the family test, so an invoice holding only tipboards, asked for pull-tabs,
        // gives no rows but anyDeal true.
        anyDeal = true;
        return inFamily(static_cast<int>(d.GAME_TYPE), base);
    });
}

std::vector<data::WayOutRecord> ActivityDealSource::siteDeals(TdmForm& dm, const std::string& site, core::Date day,
                                                              int base) {
    return walkDeals(dm, [&](const data::DealInfoRecord& d) {
        return onSiteAtEndOf(d, site, day) && inFamily(static_cast<int>(d.GAME_TYPE), base);
    });
}

void ActivityDealSource::fillWayOut(TdmForm& dm, const std::vector<data::WayOutRecord>& rows) {
    dbf::Table& way = dm.WayOut;
    way.setFiltered(false);
    if (!way.active()) dm.SafeOpenTable(way);
    // Emptied before the appends, or the rows of an earlier form would be printed with the new
    // ones.
    way.emptyTable();
    for (const data::WayOutRecord& r : rows) data::appendRecord(way, r);
    way.setIndexName("WAYFORM");
    way.first();
}

std::vector<data::WayOutRecord> ActivityDealSource::wayOutRows(TdmForm& dm) {
    dbf::Table& way = dm.WayOut;
    std::vector<data::WayOutRecord> rows;
    // A closed WAYOUT gives an empty result and is not opened here, so fillWayOut has to come
    // first.
    if (!way.active()) return rows;
    way.setIndexName("WAYFORM");
    for (way.first(); !way.eof(); way.next()) rows.push_back(data::WayOutRecord::read(way));
    return rows;
}

std::vector<data::DealInfoRecord> ActivityDealSource::dealsBySerial(TdmForm& dm) {
    dbf::Table& t = dm.DealInfo;
    t.setFiltered(false);
    t.setIndexName("");
    if (!t.active()) dm.SafeOpenTable(t);
    std::vector<data::DealInfoRecord> deals;
    for (t.first(); !t.eof(); t.next()) deals.push_back(data::DealInfoRecord::read(t));
    std::stable_sort(deals.begin(), deals.end(),
                     [](const data::DealInfoRecord& a, const data::DealInfoRecord& b) { return a.SERIAL_NUM < b.SERIAL_NUM; });
    return deals;
}

void ActivityDealSource::releaseTables(TdmForm& dm) {
    for (dbf::Table* t : {&dm.SiteInfo, &dm.DealInfo, &dm.Inv_Info, &dm.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm.Inv_Info.setIndexName("INV_DATE");
    dm.FlagNote.close();
    dm.WayOut.setFiltered(false);
    // The table must be open to be emptied, so a closed one is opened just for that.
    if (!dm.WayOut.active()) dm.SafeOpenTable(dm.WayOut);
    dm.WayOut.emptyTable();
    dm.WayOut.close();
}

std::string ActivityDealSource::padNumber(const std::string& typed, std::size_t width) {
    const std::string t = core::trimmed(typed);
    // The length is compared first because width - t.size() is unsigned and would wrap for a
    // longer text. With width 5, " 42 " gives "00042".
    return t.size() >= width ? t : std::string(width - t.size(), '0') + t;
}

std::vector<data::SiteInfoRecord> ActivityDealSource::activeSites(TdmForm& dm) {
    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm.SafeOpenTable(sites);
    std::vector<data::SiteInfoRecord> active;
    sites.first();
    // The first record in SITE order is passed over whatever its SITE_ACT says; the eof test keeps
    // next() from running on an empty table.
    if (!sites.eof())
        for (sites.next(); !sites.eof(); sites.next())
            if (data::SITEINFO::SITE_ACT.get(sites)) active.push_back(data::SiteInfoRecord::read(sites));
    return active;
}

inventory::InvoiceLookup ActivityDealSource::lookUpInvoice(TdmForm& dm, const std::string& distLic,
                                                          const std::string& invoice) {
    dm.Inv_Info.setFiltered(false);
    const inventory::InvoiceLookup found = inventory::findInvoice(dm.Inv_Info, distLic, invoice);
    dm.Inv_Info.close();
    dm.Inv_Info.setIndexName("INV_DATE");
    return found;
}

std::string ActivityDealSource::reportLabel(int base) {
    switch (base) {
        case 1: return "PULLTABs";
        case 2: return "TIPBOARDs";
        case 3: return "PADDLE TICKETs";
        // Base 40 and any unlisted base end here.
        default: return "SPORTS BOARDs";
    }
}

std::string ActivityDealSource::logLabel(int base) { return base == 40 ? "SPORTSBOARDs" : reportLabel(base); }

std::string ActivityDealSource::reportNoDeals(int base, const std::string& site) {
    return "NO " + reportLabel(base) + " DEALS WERE FOUND AT (" + site + ").\n\rCHECK THE GAME-TYPE?\n\r\rCLICK 'OK' TO "
           "CONTINUE.";
}

}  // namespace invreports
