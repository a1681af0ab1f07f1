/*
 * Compares invoices with checks in two passes: the first table is read once into a map keyed by
 * check number, then the second is walked in date order and each record looked up there. This
 * spares a table search per record. Both tests leave the tables open, unfiltered and in the order
 * they set, and stand wherever the walk ended, so a caller must not count on its old position.
 */
#include "inventory/RecordTests.h"

#include <map>

#include "core/NumFormat.h"
#include "data/Records.h"

namespace inventory {

namespace CHECKINF = data::CHECKINF;
namespace INV_INFO = data::INV_INFO;

namespace {

constexpr std::int64_t kNoCheckNumber = 99999;

// Opens `t` unfiltered in the order of `index`.
void openInOrder(dbf::Table& t, const char* index) {
    t.setFiltered(false);
    t.setIndexName(index);
    if (!t.active()) t.open();
}

}  // namespace

// The match is exact, leading space included: "A" without it is not accepted.
bool isInvoiceCheck(const std::string& useLine) { return useLine == " A" || useLine == "AA"; }

// For 10 July, 50 days back is 21 May, so the test starts from 1 May.
core::Date recordTestStart(core::Date today) { return today.addDays(-50).firstOfMonth(); }

int testInvoiceCheckNumbers(dbf::Table& invoices, dbf::Table& checks, core::Date from, const RecordTestCalls& calls) {
    // The register once: each check number with whether one of its records is an invoice check.
    openInOrder(checks, "CHK_NUM");
    std::map<std::int64_t, bool> register_;
    for (checks.first(); !checks.eof(); checks.next()) {
        bool& invoiceCheck = register_[CHECKINF::CHK_NUM.get(checks)];
        // A number can occur on several records. The map entry starts as false and one invoice
        // check among them makes it true for good.
        invoiceCheck = invoiceCheck || isInvoiceCheck(CHECKINF::ACCT_NUM.get(checks));
    }
    openInOrder(invoices, "INV_DATE");
    int problems = 0;
    for (invoices.first(); !invoices.eof(); invoices.next()) {
        const core::Date dated = INV_INFO::INV_DATE.get(invoices);
        if (dated.isEmpty() || dated < from) continue;
        calls.step();
        const std::int64_t number = INV_INFO::CHK_NUM.get(invoices);
        if (number <= 0 || number == kNoCheckNumber) continue;
        const auto found = register_.find(number);
        if (found != register_.end() && found->second) continue;
        const std::string message = "PLEASE NOTE THE CHECK #" + std::to_string(number) + " IN AN INVOICE" + "\n\r" +
                                    (found == register_.end() ? "IS NOT IN THE CHECK REGISTER."
                                                              : "IS NOT USE/LINE ' A' NOR 'AA'.");
        ++problems;
        // The problem is counted before the question, so the returned number includes the one at
        // which the person stopped.
        if (!calls.problem(message, true)) break;
    }
    return problems;
}

int testCheckAmounts(dbf::Table& checks, dbf::Table& invoices, core::Date from, const RecordTestCalls& calls) {
    // The invoices dated from 120 days before the start, their totals by the check that paid them.
    const core::Date invoicesFrom = from.addDays(-120);
    openInOrder(invoices, "INV_DATE");
    std::map<std::int64_t, core::Amount> paid;
    for (invoices.first(); !invoices.eof(); invoices.next()) {
        const core::Date dated = INV_INFO::INV_DATE.get(invoices);
        if (dated.isEmpty() || dated < invoicesFrom) continue;
        const data::Inv_InfoRecord inv = data::Inv_InfoRecord::read(invoices);
        // Invoices paid by one check add up under its number, and negative amounts lower the sum.
        paid[inv.CHK_NUM] += inv.GAME_DUE + inv.GAME_TAX + inv.SLS_TAX + inv.OTHER;
    }
    openInOrder(checks, "CHK_DATE");
    int problems = 0;
    for (checks.first(); !checks.eof(); checks.next()) {
        const data::CheckInfoRecord check = data::CheckInfoRecord::read(checks);
        if (check.CHK_DATE.isEmpty() || check.CHK_DATE < from || !isInvoiceCheck(check.ACCT_NUM)) continue;
        calls.step();
        const auto found = paid.find(check.CHK_NUM);
        const core::Amount total = found == paid.end() ? core::Amount() : found->second;
        const std::string number = std::to_string(check.CHK_NUM);
        // Both a check with no map entry and one whose invoices cancel out to zero come here, so
        // no difference is worked out for them.
        if (total == core::Amount()) {
            ++problems;
            if (!calls.problem("PLEASE NOTE NO INVOICE IS MARKED AS PAID\n\rBY CHECK #" + number + "\n\r\r" +
                                   "CLICK 'OK' TO CONTINUE.",
                               false))
                break;
            continue;
        }
        // A check of 100.00 against invoices of 60.00 and 45.00 gives -5.00, told as less by
        // $5.00; the sign picks the wording and the amount is shown without it.
        const core::Amount difference = check.CHK_AMT - total;
        if (difference == core::Amount()) continue;
        ++problems;
        const std::string message = "PLEASE NOTE CHECK #" + number + "\n\r" + "THAT IS DATED " +
                                    check.CHK_DATE.toString() + "\n\r" +
                                    (difference.isNegative() ? "IS LESS THAN INVOICES BY $" : "IS MORE THAN INVOICES BY $") +
                                    core::formatFixed(difference.abs(), 2);
        if (!calls.problem(message, true)) break;
    }
    return problems;
}

}  // namespace inventory
