#pragma once
// The multi-site allocation of an organization-level expense ("&Allocate/Save" of the entry window):
// one record per site, each the site's share of the amount by the allocation percentages kept in
// SITEINFO.SITE_TYPE (whole percent) of the active sites after the organization record.
//
// Only the expense lines " B", " C", " D", " E", " F" and " K" of site "000" are divided, and only when
// the percentages, each 0 to 100, add up to exactly 100; anything else is refused with its message and
// nothing is written. The shares come from core::Amount::allocatedByPercents: each share is rounded to
// cents and the site with which the percentages reach 100 takes what is left, so the records add up to
// the amount exactly. Sites after that one (all at 0 percent) get no record; an earlier site at 0
// percent gets a record of 0.00.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "finance/UseLine.h"

namespace finance {

inline constexpr const char* kMsgAllocateInvoices =
    "DO NOT USE 'Allocate' FOR USE/LINE ( A).\n\rTHE CHECK NUMBER MAY BE USED IN MORE THAN ONE INVOICE "
    "RECORD.\n\r\rJUST USE 'Save' FOR THIS CHECK.\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgAllocateLawfulPurpose =
    "DO NOT USE 'Allocate' FOR USE/LINE (SC).\n\rDONATIONS ARE NOT REPORTED ON LG100A.\n\r\rJUST USE 'Save' FOR "
    "THIS CHECK.\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgAllocateTaxes =
    "DO NOT use 'Allocate' FOR USE/LINE (TX).\n\rTAXES && FEES ARE NOT REPORTED ON LG100A.\n\r\rJUST USE 'Save' "
    "FOR THIS CHECK.\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgAllocateSite =
    "FOR AN EXPENSE ALLOCATION THE SITE MUST BE '000'.\n\r\rPLEASE CORRECT OR JUST USE 'Save'.\n\rCLICK 'OK' TO "
    "CONTINUE.";
inline constexpr const char* kMsgAllocateCode =
    "'Allocate/Save' OF THIS USE/LINE IS NOT APPROPRIATE.\n\r\rASSIGN TO ONE SITE OR, TO BE EQUALLY DIVIDED,\n\r"
    "USE SITE '000' and 'Save'.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgAllocationRates =
    "ALLOCATION RATES(%) HAVE NOT BEEN ESTABLISHED\n\rOR NO LONGER EQUAL 100%.\n\r\rWITH SITE '000' AND 'Save' AN "
    "EXPENSE WILL BE\n\rEQUALLY DIVIDED AMONG ALL ACTIVE SITES.\n\r\rOTHERWISE EITHER ASSIGN A SITE OR\n\rEXIT AND "
    "CLICK-ON 'Multi-site Allocation %'.\n\rCLICK 'OK' TO CONTINUE.";

struct AllocationSite {
    std::string site;  // SITEINFO.SITE
    int percent = 0;   // SITEINFO.SITE_TYPE
};

struct AllocationRequest {
    std::string useLine;
    std::string site;
    std::string payTo;
    core::Amount amount;
    // The active sites after the organization record, in SITE order.
    std::vector<AllocationSite> sites;
};

struct AllocationShare {
    std::string site;
    core::Amount amount;
    std::string payTo;  // the payee, marked with the total on the first record and "n of N" on the others
};

struct AllocationPlan {
    std::string problem;              // the refusal; empty when the shares are to be written
    FinField focus = FinField::None;  // where a refusal sends the focus
    std::vector<AllocationShare> shares;
};

// An empty Use/Line is "99" and an empty site "000" (both then refused).
AllocationPlan planAllocation(const AllocationRequest& request);

// The allocation percentages of the grid: whole numbers 0 to 100. nullopt for anything else.
std::optional<int> readAllocationPercent(std::string_view text);

}  // namespace finance
