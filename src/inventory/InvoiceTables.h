#pragma once
// The look-ups of the invoice windows in the tables: whether a distributor's invoice is on file,
// whether a check is in the check register, and the site a new invoice starts with.
//
// Each leaves the table as it found it: open or closed, with its active index and current record;
// engine errors pass to the caller.

#include <cstdint>
#include <string>

#include "platform/dbf/Dbf.h"

namespace inventory {

// Whether INV_INFO holds the invoice `invoice` of distributor `distLic`: every record with that number
// is compared, whatever other distributors' invoices of the same number sort before it.
bool invoiceOnFile(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice);

// Whether CHECKINF holds a financial record with check number `check`.
bool checkInRegister(dbf::Table& checkInfo, std::int64_t check);

// The SITE of the first SITEINFO record after the organization record "000" in site order; "" when
// the organization has no site yet. SITEINFO is read unfiltered.
std::string firstSiteAfterOrganization(dbf::Table& siteInfo);

}  // namespace inventory
