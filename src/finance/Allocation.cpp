/*
 * Decides how one organization-level expense is split among sites without touching a table: a
 * request goes in, and a plan comes out holding either a refusal or the shares to write. The
 * reader for typed percentages is here too, and both hold to the range 0 to 100.
 */
#include "finance/Allocation.h"

#include <algorithm>

#include "core/Text.h"

namespace finance {

namespace {

// The first 20 characters of the trimmed payee and its mark, ending with a blank.
std::string markedPayTo(const std::string& payTo, const std::string& mark) {
    return core::leadingChars(core::trimmed(payTo), 20) + " (" + mark + ") ";
}

}  // namespace

AllocationPlan planAllocation(const AllocationRequest& request) {
    AllocationPlan plan;
    const std::string code = core::trimmed(request.useLine).empty() ? "99" : request.useLine;
    const std::string site = core::trimmed(request.site).empty() ? "000" : request.site;
    const auto refuse = [&](const char* message, FinField focus) {
        plan.problem = message;
        plan.focus = focus;
        return plan;
    };
    // These three codes are tested first so that each gets its own message before the site and
    // general code checks.
    if (code == " A") return refuse(kMsgAllocateInvoices, FinField::Save);
    if (code == "SC") return refuse(kMsgAllocateLawfulPurpose, FinField::Save);
    if (code == "TX") return refuse(kMsgAllocateTaxes, FinField::Save);
    if (site != "000") return refuse(kMsgAllocateSite, FinField::None);
    if (!isAllocatableUseLine(code)) return refuse(kMsgAllocateCode, FinField::None);

    std::vector<int> percents;
    int total = 0;
    for (const AllocationSite& s : request.sites) {
        // A percentage outside 0 to 100 (from a table kept elsewhere) makes the rates unusable as a whole.
        if (s.percent < 0 || s.percent > 100) return refuse(kMsgAllocationRates, FinField::None);
        percents.push_back(s.percent);
        total += s.percent;
    }
    if (total != 100) return refuse(kMsgAllocationRates, FinField::None);

    const std::vector<core::Amount> shares = request.amount.allocatedByPercents(percents);
    const std::string count = std::to_string(request.sites.size());
    int reached = 0;
    // Stops at the site that brings the percentages to 100. With 0, 60, 40, 0 it plans three
    // shares, the first of them 0.00 and the last marked "3 of 4".
    for (std::size_t i = 0; i < request.sites.size() && reached < 100; ++i) {
        reached += percents[i];
        const std::string mark = i == 0 ? request.amount.toString() : std::to_string(i + 1) + " of " + count;
        plan.shares.push_back({request.sites[i].site, shares[i], markedPayTo(request.payTo, mark)});
    }
    return plan;
}

std::optional<int> readAllocationPercent(std::string_view text) {
    const std::string t = core::trimmed(text);
    // A cleared cell counts as 0 percent.
    if (t.empty()) return 0;
    // At most three digits reach stoi, so it cannot overflow or fail; "007" gives 7, while "5.5"
    // and "-1" are refused.
    if (t.size() > 3 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int p = std::stoi(t);
    if (p > 100) return std::nullopt;
    return p;
}

}  // namespace finance
