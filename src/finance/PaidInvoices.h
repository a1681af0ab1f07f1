#pragma once
// The invoices a check pays, marked while the check is entered in the financial records: what the
// financial entry window (TEditFinFrm.PaidInvoices) does for a check for invoices (Use/Line " A").
//
// The unpaid invoices (INV_INFO filter mode 1 with check number 0) are shown in the unpaid-invoice list
// TUnPaidInvFrm, handed the check being entered (TEditFinFrm.mCheck) in its mCheck; the person marks
// the invoices the check pays. When no invoice is unpaid the list is not shown. Either way the result
// names the invoices marked paid by the check, in date order, for the check's comment; telling the
// person about them is the entry window's part. INV_INFO is left closed and unfiltered.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Amount.h"

namespace session {
struct Registry;
}

namespace finance {

struct PaidInvoicesResult {
    bool listShown = false;             // some invoice was unpaid, and the list was shown
    std::vector<std::string> invoices;  // INVOICE of each invoice paid by the check, in date order
    core::Amount total;                 // what they come to: OTHER + GAME_DUE + SLS_TAX + GAME_TAX
};

PaidInvoicesResult PaidInvoices(session::Registry& reg, std::int32_t check);

}  // namespace finance
