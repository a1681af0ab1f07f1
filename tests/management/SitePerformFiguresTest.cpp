// The site performance report's span and figures: the longest span taken, the quotients to the nearest
// ten-thousandth whatever their signs, the lines of a site's and the organization's column, and the
// calculator's word when no site shares the organization's amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gcb/Lg100aCalculator.h"
#include "management/SitePerform.h"
#include "taxreturn/FormG1Calculator.h"
#include "taxreturn/G1Fixture.h"

using core::Amount;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

// From May 2023 to April 2024, over a February of 29 days: 336 days from first day to first day, the
// longest span taken; twelve months.
TEST(PerformanceSpan, ThreeHundredThirtySixDaysAreTwelveMonths) {
    const management::PerformancePeriod p = management::performancePeriod(4, 2024, 5, 2023);
    EXPECT_EQ(p.refusal, "");
    EXPECT_EQ(p.PeriodMonths, 12);
}

// A site's share and tax percentage when the site, the organization or both are at a loss: each
// quotient to the nearest ten-thousandth, away from zero or toward it as it lies nearer, whatever the
// signs. The LG100A net profit agrees with the computed one, so nothing moves into the tax share.
TEST(PerformanceColumnFigures, SharesAndPercentagesOfLossesToTheNearestTenThousandth) {
    struct Case {
        const char *siteNet, *orgNet, *tax;
        const char *share, *taxShare, *netProfit, *taxPercent;
    };
    const Case cases[] = {
        // -700 / 900 = -0.77777..., 90 x -0.7778 = -70.002, -70.002 / -700 x 100 = 10.000285...
        {"-700", "900", "90", "-0.7778", "-70.002", "-629.998", "10.0003"},
        {"700", "-900", "90", "-0.7778", "-70.002", "770.002", "-10.0003"},
        {"-700", "-900", "90", "0.7778", "70.002", "-770.002", "-10.0003"},
        // 100 / -300 = -0.33333...: toward zero.
        {"100", "-300", "30", "-0.3333", "-9.999", "109.999", "-9.999"},
        {"-100", "-300", "30", "0.3333", "9.999", "-109.999", "-9.999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.siteNet) + " of " + c.orgNet);
        management::PerformanceColumn col;
        col.BingoNet = usd(c.siteNet);
        col.OrgNet = usd(c.orgNet);
        col.TotalTax = usd(c.tax);
        col.LineNetProfit = usd(c.netProfit);
        management::completeSiteColumn(col);
        EXPECT_EQ(col.Share, usd(c.share));
        EXPECT_EQ(col.TaxShare, usd(c.taxShare));
        EXPECT_EQ(col.NetProfit, usd(c.netProfit));
        EXPECT_EQ(col.TaxPercent, usd(c.taxPercent));
    }
}

// The expense groups of a column, from a site's LG100A and from the organization's Form G1 alike:
// every line its own power of two, so a line left out, taken twice or subtracted shows. The
// reimbursement for shortages is a credit; with the unsold and unpaid values, taken as they are.
TEST(PerformanceColumnFigures, TheExpenseGroupsAndTheUnsoldAndUnpaidValues) {
    const auto fill = [](auto& r) {
        int dollars = 1;
        for (Amount* a : {&r.mA, &r.mB, &r.mC, &r.mD, &r.mE, &r.mF, &r.mG, &r.mH, &r.mI, &r.mJ, &r.mK, &r.mL, &r.mM}) {
            *a = Amount::fromDollars(dollars);
            dollars *= 2;
        }
        r.mTotUnsold = usd("8192");
        r.mTotUnUsed = usd("16384");
    };
    gcb::Lg100aResult site;
    fill(site);
    taxreturn::FormG1Result org;
    fill(org);
    management::PerformanceColumn columns[] = {management::siteColumn(site, false), management::orgColumn(org)};
    management::completeSiteColumn(columns[0]);
    management::completeOrgColumn(columns[1]);
    for (const management::PerformanceColumn& c : columns) {
        EXPECT_EQ(c.ExpenseA, usd("1"));
        EXPECT_EQ(c.ExpenseB, usd("2"));
        EXPECT_EQ(c.ExpenseD, usd("8"));
        EXPECT_EQ(c.ExpenseE, usd("16"));
        EXPECT_EQ(c.ExpenseHIJ, usd("896"));    // 128 + 256 + 512
        EXPECT_EQ(c.ExpenseCFGK, usd("1124"));  // 4 + 32 + 64 + 1024
        EXPECT_EQ(c.ExpenseL, usd("2048"));
        EXPECT_EQ(c.ExpenseM, usd("-4096"));
        EXPECT_EQ(c.TotalExpenses, usd("-1"));  // 4095 of expenses less the 4096 credit
        EXPECT_EQ(c.UnsoldValue, usd("8192"));
        EXPECT_EQ(c.UnpaidPrizes, usd("16384"));
    }
}

// The raffle count, the total tax and the organization's net of a column from their lines: a site's
// month counts raffles as bingo-hall raffle games and raffle records, its year to date the span's
// raffle total; the organization's tax is its Form G1's total tax, which is its tax share.
TEST(PerformanceColumnFigures, TheRaffleCountAndTheTaxFromTheirLines) {
    gcb::Lg100aResult r;
    r.mRBgame = 2;
    r.mRaffCnt = 5;
    r.mG1m21 = usd("77");
    r.mG1m10C = usd("1000");
    r.m26 = usd("3");
    const management::PerformanceColumn month = management::siteColumn(r, false);
    EXPECT_EQ(month.RaffleCount, 7);
    EXPECT_EQ(month.TotalTax, usd("77"));
    EXPECT_EQ(month.OrgNet, usd("1000"));
    EXPECT_EQ(month.LineNetProfit, usd("3"));
    EXPECT_EQ(management::siteColumn(r, true).RaffleCount, 5);

    taxreturn::FormG1Result g;
    g.mRBgame = 2;
    g.mRaffCnt = 5;
    g.m20 = usd("88");
    management::PerformanceColumn org = management::orgColumn(g);
    management::completeOrgColumn(org);
    EXPECT_EQ(org.RaffleCount, 7);
    EXPECT_EQ(org.TotalTax, usd("88"));
    EXPECT_EQ(org.TaxShare, usd("88"));
    EXPECT_EQ(org.NetProfit, usd("-88"));
}

class PerformanceOfSites : public g1test::G1Fixture {};

// With no site to share them the organization's amounts are left out of a site's figures, and the
// calculator says so for the report month and for each month of the span.
TEST_F(PerformanceOfSites, NoSiteToShareTheOrganizationsAmountsIsSaid) {
    addCheck("5A", "03/10/2024", "10.00");
    addCheck("5A", "03/15/2024", "60.00", {{"SITE", "000"}});
    const management::PerformancePeriod p = management::performancePeriod(3, 2024, 3, 2024);
    const std::vector<management::PerformanceFigures> all = management::sitesPerformance(*dm, p, {{"001"}}, 0);
    dm->closeAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].month.OtherIncome, usd("10"));
    // Once for the report month's column and once for it as the span's one month.
    EXPECT_EQ(all[0].messages, (std::vector<std::string>{gcb::kNoSiteToShare, gcb::kNoSiteToShare}));
}

// A raffle board closed in the report month counts as a raffle of the month's column and of the span.
TEST_F(PerformanceOfSites, ARaffleBoardClosedInTheMonthCountsAsARaffle) {
    addDeal("RB1", {{"GAME_TYPE", "50"},
                    {"DATE_SITE", "02/20/2024"},
                    {"DATE_OPEN", "03/02/2024"},
                    {"DATE_CLOSE", "03/10/2024"},
                    {"DATE_DEPOS", "03/11/2024"},
                    {"AMOUNT_DEP", "500"}});
    const management::PerformancePeriod p = management::performancePeriod(3, 2024, 3, 2024);
    const std::vector<management::PerformanceFigures> all = management::sitesPerformance(*dm, p, {{"001"}}, 2);
    dm->closeAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].month.RaffleCount, 1);
    EXPECT_EQ(all[0].ytd.RaffleCount, 1);
}

// The organization's page from the Form G1 calculator: the report month's column and the span's, each
// with its totals and its net profit after the total tax.
TEST_F(PerformanceOfSites, TheOrganizationsMonthAndSpanWithTheirTotals) {
    addCheck("5A", "02/10/2024", "20.00");
    addCheck("5A", "03/10/2024", "10.00");
    addCheck("5A", "03/15/2024", "60.00", {{"SITE", "000"}});
    const management::PerformancePeriod p = management::performancePeriod(3, 2024, 2, 2024);
    const management::PerformanceFigures org = management::orgPerformance(*dm, p);
    dm->closeAll();
    EXPECT_EQ(org.month.OtherIncome, usd("70"));
    EXPECT_EQ(org.month.TotalGross, usd("70"));
    EXPECT_EQ(org.month.TotalNet, usd("70"));
    EXPECT_EQ(org.month.TaxShare, org.month.TotalTax);
    EXPECT_EQ(org.month.NetProfit, usd("70") - org.month.TotalTax);
    EXPECT_EQ(org.ytd.OtherIncome, usd("90"));
    EXPECT_EQ(org.ytd.TotalNet, usd("90"));
    EXPECT_EQ(org.ytd.NetProfit, usd("90") - org.ytd.TotalTax);
}

}  // namespace
