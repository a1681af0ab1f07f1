#include "inventory/InvoiceTables.h"

#include "data/Records.h"

namespace inventory {

namespace {

// Puts a table back as it was found (open or closed, index, filter switch, current record) when the
// look-up ends, however it ends.
class KeepTable {
public:
    explicit KeepTable(dbf::Table& t)
        : t_(t), wasOpen_(t.active()), index_(t.indexName()), filtered_(t.filtered()),
          mark_(wasOpen_ && !t.isEmpty() && !t.eof() ? t.bookmark() : -1) {}
    ~KeepTable() {
        try {
            if (!wasOpen_) {
                t_.close();
                t_.setIndexName(index_);
                t_.setFiltered(filtered_);
                return;
            }
            t_.setIndexName(index_);
            t_.setFiltered(filtered_);
            if (mark_ >= 0 && t_.bookmarkValid(mark_)) t_.gotoBookmark(mark_);
        } catch (const dbf::Error&) {
            // The look-up's own answer or error stands; the position is only a courtesy.
        }
    }
    KeepTable(const KeepTable&) = delete;
    KeepTable& operator=(const KeepTable&) = delete;

private:
    dbf::Table& t_;
    bool wasOpen_;
    std::string index_;
    bool filtered_;
    dbf::Table::Bookmark mark_;
};

}  // namespace

bool invoiceOnFile(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice) {
    if (invoice.empty()) return false;
    KeepTable keep(invInfo);
    invInfo.setFiltered(false);
    invInfo.setIndexName("INVOICE");
    invInfo.open();
    // The numbers that begin with `invoice` follow it in the index; the equal ones come first.
    for (invInfo.findNearest(invoice); !invInfo.eof(); invInfo.next()) {
        const std::string number = data::INV_INFO::INVOICE.get(invInfo);
        if (number.compare(0, invoice.size(), invoice) != 0) break;
        if (number == invoice && data::INV_INFO::DIST_LIC.get(invInfo) == distLic) return true;
    }
    return false;
}

bool checkInRegister(dbf::Table& checkInfo, std::int64_t check) {
    KeepTable keep(checkInfo);
    checkInfo.setFiltered(false);
    checkInfo.setIndexName("CHK_NUM");
    checkInfo.open();
    return checkInfo.findKey(static_cast<double>(check));
}

std::string firstSiteAfterOrganization(dbf::Table& siteInfo) {
    KeepTable keep(siteInfo);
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
