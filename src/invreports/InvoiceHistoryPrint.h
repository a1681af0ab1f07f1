#pragma once
// The printed invoice history: the deals of one distributor invoice, where each went and what became of
// it, the third member of the deal listings (invreports/DealListReport.h). Heads in font size 10 under
// underlines two dots wide; a row every row step; a page breaks as soon as a row step reaches the bottom
// limit (55 lines), with no look ahead, so a last row that reaches it leaves a last page of heading,
// heads and foot; "Continued...." three lines under the row, the foot at the limit.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/Date.h"
#include "data/Records.h"

namespace invreports {

struct InvoiceHistoryListing {
    std::string heading;        // FLAGNOTE.HEADING
    std::string orgName, orgLicence;
    std::string distLic, invoice;
    core::Date invoiceDate;
    std::int64_t check = 0;     // the paying check, 0 while unpaid
    std::vector<data::DealInfoRecord> deals;  // in storage order
    std::function<std::optional<data::GameInfoRecord>(const std::string& form)> game;
};

// "Invoice History Report ( " + licence + "/" + number + " )".
std::string invoiceHistoryTitle(const InvoiceHistoryListing& l);

// Prints the listing from the top of the frame's current page.
void printInvoiceHistory(app::ReportPageFrame& f, const InvoiceHistoryListing& l);

}  // namespace invreports
