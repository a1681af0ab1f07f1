/*
 * Answers three questions about the invoice, check and site tables with one pattern: a KeepTable
 * is made before anything is changed, then the filter is dropped, the index chosen and the table
 * opened for the search. The guard lives until the function returns, so it also covers the early
 * returns.
 */
#include "inventory/InvoiceTables.h"

#include "data/Records.h"
#include "data/KeepTable.h"

namespace inventory {

bool invoiceOnFile(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice) {
    // Every number begins with an empty text, so the scan below would run through the whole table.
    if (invoice.empty()) return false;
    data::KeepTable keep(invInfo);
    invInfo.setFiltered(false);
    invInfo.setIndexName("INVOICE");
    invInfo.open();
    // The numbers that begin with `invoice` follow it in the index; the equal ones come first.
    for (invInfo.findNearest(invoice); !invInfo.eof(); invInfo.next()) {
        const std::string number = data::INV_INFO::INVOICE.get(invInfo);
        // Looking for "12", the scan passes "12" and "123" and ends at "13".
        if (number.compare(0, invoice.size(), invoice) != 0) break;
        if (number == invoice && data::INV_INFO::DIST_LIC.get(invInfo) == distLic) return true;
    }
    return false;
}

bool checkInRegister(dbf::Table& checkInfo, std::int64_t check) {
    data::KeepTable keep(checkInfo);
    checkInfo.setFiltered(false);
    checkInfo.setIndexName("CHK_NUM");
    checkInfo.open();
    // A double holds whole numbers of this size exactly, so the conversion does not change the
    // check number.
    return checkInfo.findKey(static_cast<double>(check));
}

std::string firstSiteAfterOrganization(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    siteInfo.open();
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next()) {
        const std::string site = data::SITEINFO::SITE.get(siteInfo);
        if (site != "000") return site;
    }
    return {};
}

}  // namespace inventory
