#include "invreports/SiteListExport.h"

#include "platform/shell/Paths.h"

namespace invreports {

std::optional<std::string> findSiteFile(const std::string& dataFolder) {
    return paths::findFile(dataFolder, kSiteFileName);
}

std::vector<data::SiteInfoRecord> readSiteFile(const std::string& dataFolder) {
    dbf::Table t;
    t.setDatabaseName(dataFolder);
    t.setTableName(kSiteFileName);
    // Only read: shared with other readers, and no index, so the records come in storage order and
    // an index in need of repair does not stop the export.
    t.setExclusive(false);
    t.openWithoutIndex();
    std::vector<data::SiteInfoRecord> records;
    for (t.first(); !t.eof(); t.next()) records.push_back(data::SiteInfoRecord::read(t));
    t.close();
    return records;
}

SiteListResult exportSiteList(const std::vector<data::SiteInfoRecord>& records) {
    SiteListResult r;
    if (records.empty()) {
        r.message = "SiteInfo.dbf is empty. Nothing to export.";
        return r;
    }
    for (const data::SiteInfoRecord& site : records)
        if (site.SITE_ACT) r.rows.push_back(site.NAME + " - " + site.SITE);
    if (r.rows.empty()) r.message = "Export process completed, but 0 active sites were found. No file was saved.";
    return r;
}

workbook::Workbook siteListWorkbook(const std::vector<std::string>& rows) {
    workbook::Workbook book("SiteList");
    book.addRow({workbook::Cell::string("SITE")});
    for (const std::string& row : rows) book.addRow({workbook::Cell::string(row)});
    return book;
}

std::string proposedFileName(const std::string& year) { return "InvoiceSummary" + year + ".xlsx"; }

}  // namespace invreports
