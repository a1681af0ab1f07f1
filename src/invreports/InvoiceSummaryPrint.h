#pragma once
// The printed "Invoice Summary Report" of a period (invreports/InvoiceSummary.h): on the report page
// frame (top one and a half lines, margin 5 columns, 58 lines to the bottom limit), the header on every
// page, two lines per invoice, the lists' totals and empty-list lines, the site sub-totals, and "Qvd
// 01/13" at the bottom limit of every page. A page breaks after an invoice examined by a list (printed
// or not) once the line has reached the limit less six lines and invoices remain; the site sub-totals
// break the same way between sites. The note of a restricted list ("BINGO only.  ", "SITE (nnn) only.")
// stands on its own line above the column heads of page 1, from the title's start.

#include <string>

#include "reportframe/ReportPageFrame.h"
#include "invreports/InvoiceSummary.h"

namespace invreports {

struct InvoiceSummaryReport {
    std::string orgName, orgLicence;
    SummaryPeriod period;
    bool bingoOnly = false;
    std::string site;       // "" for all sites
    bool showSubs = true;   // the site sub-totals
    std::vector<data::Inv_InfoRecord> invoices;  // every invoice examined, in the list's order
    SummaryResult result;
};

// The layout of the page: portrait, one copy.
app::FrameLayout invoiceSummaryLayout();

// Prints the report on a begun frame.
void printInvoiceSummary(app::ReportPageFrame& f, const InvoiceSummaryReport& r);

}  // namespace invreports
