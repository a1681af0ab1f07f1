/*
 * Decides which printed ledger categories a record falls in and what it adds to each. The choice
 * runs through an ordered chain of tests on code, site and sign in which the first match wins, so
 * moving a test can change the result. ledgerAmount is then applied once for each category found,
 * as a record in two categories can count differently in each.
 */
#include "finance/Ledger.h"

#include <algorithm>
#include <initializer_list>

#include "core/Text.h"
#include "finance/CheckRegister.h"

namespace finance {

namespace {

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

std::optional<MonthPeriod> ledgerPeriod(int year, int month, int months) {
    if (months < 1 || months > 12 || month < 1 || month > 12) return std::nullopt;
    return auditPeriod(year, month, months);
}

std::optional<int> ledgerMonths(std::string_view text) {
    const std::string t = core::trimmed(text);
    // Two digits at most, so std::stoi can neither fail nor overflow. The range is not checked
    // here: "0" gives 0 and "13" gives 13, which ledgerPeriod refuses.
    if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(t);
}

const char* ledgerTitle(int category) {
    static const char* const titles[kLedgerCategories] = {
        "Deposits, Credits and Transfers-in",
        "Start-Bank & From Checking to Savings",
        "Gambling Taxes to MN Department of Revenue",
        "LG100C Expenditures (Except Gambling Taxes)",
        "Compensation and Payroll Expenses",
        "Advertising",
        "Reporting, Accounting and Legal Services",
        "Insurance, License & Investigation Fees",
        "Rent & Fees for Conducting Gambling",
        "Miscellaneous and Charges",
        "Prizes or Merchandise",
        "Distributor Purchases: Pulltab, etc.",
    };
    return category >= 1 && category <= kLedgerCategories ? titles[category - 1] : "";
}

std::vector<int> ledgerCategories(std::string_view code, std::string_view site, core::Amount a) {
    const bool negative = a.isNegative();
    const bool positive = !negative && !a.isZero();
    // The credit category.
    const bool credit =
        (oneOf(code, {"00", "3A", "7A"}) && !negative) || oneOf(code, {"5A", "2A", "2C", "90", "34", "35"}) ||
        (negative && oneOf(code, {" B", " C", " D", " E", " F", " G", " H", " I", " J", " K", " L", "SB", "3B",
                                  "6B", "8B", "TX", "SC"})) ||
        (code == " M" && positive);
    // Comes before the credit result, since a negative "SC" is a credit too but belongs to two
    // categories: -5.00 gives 1 and 4, 5.00 only 4.
    if (code == "SC") {
        if (a.isZero()) return {};
        return negative ? std::vector<int>{1, 4} : std::vector<int>{4};
    }
    if (credit) return {1};
    if ((oneOf(code, {"LC", "SB"}) && positive) || (code == "99" && site == "997")) return {2};
    // Negative amounts end here, so the tests below see only zero or more: " B" of -20.00 was
    // already a credit, while " A" of -20.00 is listed nowhere.
    if (negative) {
        if (code == "99") return {10};
        return {};
    }
    if (code == "TX") return {3};
    if (code == " B") return {5};
    if (code == " D") return {6};
    if (code == " E") return {7};
    if (oneOf(code, {" F", " G"})) return {8};
    if (oneOf(code, {" H", " I", " J"})) return {9};
    if (oneOf(code, {" K", "99"})) return {10};
    if (oneOf(code, {"1P", "3B", "7B", "2B"})) return {11};
    if (oneOf(code, {" A", "AA"})) return {12};
    return {};
}

core::Amount ledgerAmount(int category, std::string_view code, core::Amount amount) {
    // An "SC" of -5.00 thus adds 5.00 to category 1 and -5.00 to category 4.
    if (category == 1 && code != " J") return amount.abs();
    return amount;
}

}  // namespace finance
