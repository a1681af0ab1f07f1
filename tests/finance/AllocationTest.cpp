// The multi-site allocation of an expense by the sites' percentages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Money.h"
#include "finance/Allocation.h"

using core::Amount;
using namespace finance;

namespace {

using fintest::amt;

// Builds a request that passes with the default code and site, so a refusal case changes just the
// field it is about. The blanks around the payee are deliberate: the expected "NAME (100.00) "
// shows that the plan trims them.
AllocationRequest expense(const char* amount, std::vector<AllocationSite> sites, const char* code = " K",
                          const char* site = "000") {
    return {code, site, "  NAME  ", amt(amount), std::move(sites)};
}

// The rates add up to exactly 100, so the refusals that use these sites come from the code or the
// site, not from the rates.
const std::vector<AllocationSite> kThreeSites{{"001", 33}, {"002", 33}, {"003", 34}};

TEST(Allocation, SharesAddUpToTheAmountWithMarkedPayees) {
    struct Expected {
        const char* site;
        const char* amount;
        // The trailing blank belongs to the expected text. The first share is marked with the
        // whole expense, the later ones with their place among all the sites asked for, so two
        // shares of three sites still read "2 of 3".
        const char* payTo;
    };
    struct Case {
        const char* amount;
        std::vector<AllocationSite> sites;
        std::vector<Expected> shares;
    };
    // The site that brings the rates to 100 takes what is left instead of its own percentage. For
    // 100.01 the first two sites get 33.00 each and the third 100.01 - 66.00 = 34.01, where 34
    // percent would round to 34.00 and lose a cent.
    const std::vector<Case> cases{
        {"100.00",
         kThreeSites,
         {{"001", "33.00", "NAME (100.00) "}, {"002", "33.00", "NAME (2 of 3) "}, {"003", "34.00", "NAME (3 of 3) "}}},
        {"100.01",
         kThreeSites,
         {{"001", "33.00", "NAME (100.01) "}, {"002", "33.00", "NAME (2 of 3) "}, {"003", "34.01", "NAME (3 of 3) "}}},
        // The last percent: the site that brings the rates to 100 gets its record.
        {"100.00",
         {{"001", 99}, {"002", 1}},
         {{"001", "99.00", "NAME (100.00) "}, {"002", "1.00", "NAME (2 of 2) "}}},
        // One site takes it all: the sites before it get nothing, those after it no record.
        {"75.50",
         {{"001", 0}, {"002", 100}, {"003", 0}},
         {{"001", "0.00", "NAME (75.50) "}, {"002", "75.50", "NAME (2 of 3) "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const AllocationPlan plan = planAllocation(expense(c.amount, c.sites));
        EXPECT_EQ(plan.problem, "");
        ASSERT_EQ(plan.shares.size(), c.shares.size());
        Amount sum;
        for (std::size_t i = 0; i < c.shares.size(); ++i) {
            EXPECT_EQ(plan.shares[i].site, c.shares[i].site);
            EXPECT_EQ(plan.shares[i].amount, amt(c.shares[i].amount));
            EXPECT_EQ(plan.shares[i].payTo, c.shares[i].payTo);
            sum += plan.shares[i].amount;
        }
        // Catches a cent lost or gained in rounding, even if the expected shares above were
        // mistyped.
        EXPECT_EQ(sum, amt(c.amount));
    }
}

// A site with zero percent ahead of the paying ones still gets a record, and being first it
// carries the mark with the whole amount.
TEST(Allocation, ZeroPercentSitesAndALongPayee) {
    AllocationRequest r = expense("50.00", {{"001", 0}, {"002", 60}, {"004", 40}, {"005", 0}});
    r.payTo = "A VERY LONG PAYEE NAME OF THIRTY";
    const AllocationPlan plan = planAllocation(r);
    ASSERT_EQ(plan.shares.size(), 3u);  // none for the site after the percentages reach 100
    EXPECT_EQ(plan.shares[0].amount, Amount());
    // The payee is cut to 20 characters before the mark is added, so a long name cannot push the
    // mark out.
    EXPECT_EQ(plan.shares[0].payTo, "A VERY LONG PAYEE NA (50.00) ");
    EXPECT_EQ(plan.shares[1].payTo, "A VERY LONG PAYEE NA (2 of 4) ");
    EXPECT_EQ(plan.shares[2].site, "004");
    // 60 percent gives 30.00 and the last site the remaining 20.00.
    EXPECT_EQ(plan.shares[1].amount + plan.shares[2].amount, amt("50.00"));
}

TEST(Allocation, Refusals) {
    struct Case {
        const char* what;
        AllocationRequest request;
        const char* problem;
        FinField focus;
    };
    // Both lists with a negative rate add up to 100 (120 - 20 and 60 + 50 - 10), so checking the
    // total alone would let them through. The second has no single rate above 100 either.
    const std::vector<Case> cases{
        {"invoice check", expense("10", kThreeSites, " A"), kMsgAllocateInvoices, FinField::Save},
        {"lawful purpose", expense("10", kThreeSites, "SC"), kMsgAllocateLawfulPurpose, FinField::Save},
        {"taxes", expense("10", kThreeSites, "TX"), kMsgAllocateTaxes, FinField::Save},
        {"a site", expense("10", kThreeSites, " K", "003"), kMsgAllocateSite, FinField::None},
        {"rent is paid per site", expense("10", kThreeSites, " H"), kMsgAllocateCode, FinField::None},
        {"an empty code is 99", expense("10", kThreeSites, ""), kMsgAllocateCode, FinField::None},
        {"percentages of 99", expense("10", {{"001", 50}, {"002", 49}}), kMsgAllocationRates, FinField::None},
        {"no sites", expense("10", {}), kMsgAllocationRates, FinField::None},
        {"a negative percentage", expense("10", {{"001", 120}, {"002", -20}}), kMsgAllocationRates, FinField::None},
        {"a negative percentage among rates of 100 or less", expense("10", {{"001", 60}, {"002", 50}, {"003", -10}}),
         kMsgAllocationRates, FinField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AllocationPlan plan = planAllocation(c.request);
        EXPECT_EQ(plan.problem, c.problem);
        EXPECT_EQ(plan.focus, c.focus);
        // A refused plan holds no shares at all, so nothing partial is left for a caller to
        // record.
        EXPECT_TRUE(plan.shares.empty());
    }
    // The allocatable lines with an empty site (taken as "000") and 50/50 go through.
    for (const char* code : {" B", " C", " D", " E", " F", " K"})
        EXPECT_EQ(planAllocation(expense("10", {{"001", 50}, {"002", 50}}, code, "")).shares.size(), 2u) << code;
}

TEST(Allocation, PercentCells) {
    struct Case {
        const char* text;
        // No value means the text is refused, which differs from 0: an empty cell reads as 0,
        // while "101", "-5" and "3.5" give no value.
        std::optional<int> percent;
    };
    for (const Case& c : {Case{"34", 34}, Case{"90", 90}, Case{" 0 ", 0}, Case{"", 0}, Case{"100", 100}, Case{"101", std::nullopt},
                          Case{"-5", std::nullopt}, Case{"3.5", std::nullopt}, Case{"x", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readAllocationPercent(c.text), c.percent);
    }
}

}  // namespace
