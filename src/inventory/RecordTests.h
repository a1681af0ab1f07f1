#pragma once
// Two consistency tests between the distributors' invoices (INV_INFO) and the checks that paid them
// (CHECKINF, the checks for games and bingo paper: Use/Line " A" or "AA"). They only read: each
// problem is handed to the caller as the message the person is told, and the caller says whether
// the test goes on.

#include <functional>
#include <string>

#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// A check for invoices of games or bingo paper (Use/Line " A" or "AA").
bool isInvoiceCheck(const std::string& useLine);

// What a test tells, in order: `problem` gets each problem's message and `ask` whether a continue
// question follows it; it returns false to end the test. `step` is called for the progress shown.
struct RecordTestCalls {
    std::function<bool(const std::string& message, bool ask)> problem;
    std::function<void()> step = [] {};
};

// The check number of every invoice dated on or after `from` (0 unpaid, negatives and 99999 are not
// tested) must be a check of the register, and one of the checks of that number an invoice check.
// Returns the number of problems told.
int testInvoiceCheckNumbers(dbf::Table& invoices, dbf::Table& checks, core::Date from, const RecordTestCalls& calls);

// Every invoice check dated on or after `from` must equal the total (product, game tax, sales tax
// and other) of the invoices marked as paid by it, looked for among the invoices dated from 120 days
// before `from`. Returns the number of problems told.
int testCheckAmounts(dbf::Table& checks, dbf::Table& invoices, core::Date from, const RecordTestCalls& calls);

inline constexpr const char* kRecordsTestComplete = "THE RECORDS TEST IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kContinueTest = "CONTINUE TEST?";

// The first day of the month the tests start from by default: that of `today` less 50 days.
core::Date recordTestStart(core::Date today);

}  // namespace inventory
