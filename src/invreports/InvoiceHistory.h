#pragma once
// The invoice of the invoice history window: found by its pair, distributor licence and number, among
// every invoice of that number (the number compared exactly, case and all), whatever other distributors'
// invoices of the same number come first. No window.

#include <cstdint>
#include <string>

#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace invreports {

enum class InvoiceCheck {
    Found,             // the distributor's invoice of that number
    NotFound,          // no invoice of that number
    OtherDistributor,  // the number is held only by other distributors
};

struct InvoiceFound {
    InvoiceCheck result = InvoiceCheck::NotFound;
    std::int64_t check = 0;        // CHK_NUM, 0 while unpaid
    core::Date date;               // INV_DATE
    bool afterOthers = false;      // other distributors' invoices of that number come first
};

// `invInfo` is INV_INFO, open; its filter is switched off and it is left on the invoice found.
InvoiceFound findInvoice(dbf::Table& invInfo, const std::string& distLic, const std::string& number);

}  // namespace invreports
