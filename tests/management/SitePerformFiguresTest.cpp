// The site performance report's span and figures: the longest span taken, the quotients rounded half
// away from zero whatever their signs.
#include <gtest/gtest.h>

#include <string>

#include "management/SitePerform.h"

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

}  // namespace
