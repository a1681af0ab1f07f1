#pragma once
// The printed audit of an invoice: its deals grouped by game and cost, with the invoice's totals.

#include <string>
#include <vector>

#include "inventory/InvoiceAudit.h"

namespace session {
struct Registry;
}

namespace inventory {

// What the printed audit report shows besides the deals.
struct AuditReport {
    std::string organization;     // the organization record's NAME
    std::string orgLicence;
    std::string distributorName;  // DISTINFO.NAME of the licence
    data::Inv_InfoRecord invoice;
    AuditTotals totals;
};

// Prints the report through the report page frame (print dialog, settings, pages) and then says
// "INFORMATION TO PRINTER COMPLETE."; false when the dialog was cancelled (nothing printed or said).
bool printInvoiceAudit(session::Registry& reg, const AuditReport& report,
                       const std::vector<data::DealInfoRecord>& deals, const GamesByKey& games);

}  // namespace inventory
