#pragma once
// The annual site list: the organization's active sites as a one-sheet workbook ("SiteList", one
// text column "SITE" under its header), each row the site's name, " - " and its number, in the order
// the records are stored in the site file; the organization record counts when it is active. The
// year the person chooses only names the file.
//
// Call order: findSiteFile, readSiteFile (a cursor of its own, apart from the data module's, without
// an index), exportSiteList, then siteListWorkbook of the rows when the result carries no message.
// No Qt Widgets; the window (TSummaryInvAnnualFrm) shows the messages and asks where to save.

#include <optional>
#include <string>
#include <vector>

#include "data/Records.h"
#include "platform/zip/Workbook.h"

namespace invreports {

inline constexpr const char* kSiteFileName = "SiteInfo.dbf";

struct SiteListResult {
    std::vector<std::string> rows;  // NAME + " - " + SITE of each active record, in storage order
    std::string message;            // set when there is nothing to save; then rows is empty
};

// The site file of the data folder, found without regard to case; nullopt when there is none.
std::optional<std::string> findSiteFile(const std::string& dataFolder);
// Every record of the site file in the order stored (deleted records left out), read on a shared,
// read-only cursor of its own. Throws dbf::Error (the file and the cause).
std::vector<data::SiteInfoRecord> readSiteFile(const std::string& dataFolder);

SiteListResult exportSiteList(const std::vector<data::SiteInfoRecord>& records);

// The workbook of the rows: sheet "SiteList", the header "SITE" and one text row each.
workbook::Workbook siteListWorkbook(const std::vector<std::string>& rows);

// The name the save dialog proposes for a year: "InvoiceSummary" + year + ".xlsx".
std::string proposedFileName(const std::string& year);

}  // namespace invreports
