/*
 * Supplies the rules of a record listing: which filter a site choice and code select, where the
 * dates start, and how rows are matched and totalled. Only ListingTotals keeps state, growing with
 * each add.
 */
#include "finance/FinBrowser.h"

#include <algorithm>

#include "core/Text.h"

namespace finance {

namespace {

// The group a code stands for in the browser: 'X' the code itself.
char groupOf(std::string_view code) {
    // A whole group needs 1, 9 or 6 followed by X, A, B or C: "1A" selects group 1, while "1P"
    // filters on its own code.
    if (code.size() != 2) return 'X';
    const char second = code[1];
    if (second != 'X' && second != 'A' && second != 'B' && second != 'C') return 'X';
    if (code[0] == '1' || code[0] == '9' || code[0] == '6') return code[0];
    return 'X';
}

}  // namespace

int browserFilterMode(bool oneSite, std::string_view code) {
    if (code.empty()) return oneSite ? kBySite : kAllRecords;
    switch (groupOf(code)) {
        case '1': return oneSite ? kBingoOfSite : kBingo;
        case '9': return oneSite ? kEPulltabsOfSite : kEPulltabs;
        case '6': return oneSite ? kEBingoOfSite : kEBingo;
        default: return oneSite ? kBySiteAndUseLine : kByUseLine;
    }
}

// On 15 March this gives 1 February.
core::Date browserStartDate(core::Date today) { return today.firstOfMonth().addMonths(-1); }

std::optional<std::int64_t> browserCheckNumber(std::string_view text) {
    const std::string t = core::trimmed(core::leadingChars(text, 6));
    // A blank field means number 0, not a failure; the cut to six characters keeps stoll within
    // range.
    if (t.empty()) return 0;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoll(t);
}

bool isRegisterRow(const data::CheckInfoRecord& r, std::int64_t number, core::Amount amount) {
    if (r.CHK_NUM != number) return false;
    const core::Amount cent = core::Amount::fromCents(1);
    // Signs may differ: a stored -12.50 matches 12.50, but a full cent of difference does not.
    return (r.CHK_AMT - amount).abs() < cent || (r.CHK_AMT.abs() - amount.abs()).abs() < cent;
}

void ListingTotals::add(std::string_view code, RegisterSide side, core::Amount amount) {
    if (side == RegisterSide::Check) {
        // Codes "9B" and "6B" are left out of the check total only; as deposits they still count.
        if (code != "9B" && code != "6B") checks += amount.abs();
    } else if (side == RegisterSide::Deposit) {
        deposits += amount.abs();
    }
}

}  // namespace finance
