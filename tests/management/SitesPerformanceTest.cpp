// Site performance of every site at once (each month read once for all sites, through the month
// index) gives each site the figures and messages of the site computed alone by plain walks of the
// whole tables (the index switched off), on a generated organization of several years.
#include <gtest/gtest.h>

#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "historyorg/HistoryOrg.h"
#include "management/SitePerform.h"
#include "support/ScriptedHost.h"
#include "support/TempDrive.h"

namespace {

// Every figure of a column, for one comparison.
std::vector<core::Amount> amountsOf(const management::PerformanceColumn& c) {
    return {c.BingoGross, c.BingoPrizes, c.BingoNet, c.RaffleGross, c.RafflePrizes, c.RaffleNet, c.PaddleGross,
            c.PaddlePrizes, c.PaddleNet, c.OtherIncome, c.EBingoGross, c.EBingoPrizes, c.EBingoNet,
            c.TipboardGross, c.TipboardPrizes, c.TipboardNet, c.PulltabGross, c.PulltabPrizes, c.PulltabNet,
            c.EPulltabGross, c.EPulltabPrizes, c.EPulltabNet, c.SportsGross, c.SportsPrizes, c.SportsNet,
            c.UnsoldValue, c.UnpaidPrizes, c.OrgNet, c.TotalTax, c.ExpenseA, c.ExpenseB, c.ExpenseD, c.ExpenseE,
            c.ExpenseHIJ, c.ExpenseCFGK, c.ExpenseL, c.ExpenseM, c.LineNetProfit, c.TotalGross, c.TotalPrizes,
            c.TotalNet, c.TotalExpenses, c.Share, c.TaxShare, c.NetProfit, c.TaxPercent};
}
std::vector<int> countsOf(const management::PerformanceColumn& c) {
    return {c.BingoCount, c.RaffleCount, c.PaddleCount, c.EBingoCount, c.TipboardCount, c.PulltabCount,
            c.EPulltabCount, c.SportsCount};
}

// The reference: one site computed alone, month by month, by the LG100A calculator reading each month
// for that site only; every calculator input given as the site performance window gives it.
management::PerformanceFigures sitePerformance(TdmForm& dm, const management::PerformancePeriod& p,
                                               const std::string& site, bool excluded, int siteCount) {
    management::PerformanceFigures out;
    const int bingSites = gcb::countLg100aSites(dm).bingSites;
    gcb::Lg100aCalculator calc(dm);
    const auto monthOf = [&](core::Date first) {
        gcb::Lg100aInput in;
        in.thisMon1st = first;
        in.prevMonEnd = first.addDays(-1);
        in.nextMon1st = first.addMonths(1);
        in.thisMonEnd = in.nextMon1st.addDays(-1);
        in.testSite = site;
        in.siteCount = siteCount;
        in.excluded = excluded;
        in.bingSites = bingSites;
        in.print = true;
        gcb::Lg100aResult r = calc.compute(in);
        if (!r.mFoundX) out.mFoundG = false;
        out.messages.insert(out.messages.end(), r.messages.begin(), r.messages.end());
        return r;
    };
    out.month = management::siteColumn(monthOf(p.thisMon1st), false);
    management::completeSiteColumn(out.month);

    gcb::Lg100aPeriodStore store;
    gcb::Lg100aResult last;
    for (int k = 0; k < p.PeriodMonths; ++k) {
        last = monthOf(p.fromFirst.addMonths(k));
        store.add(last);
    }
    store.moveInto(last);
    out.ytd = management::siteColumn(last, true);
    management::completeSiteColumn(out.ytd);
    return out;
}

TEST(SitesPerformance, EverySiteAtOnceAsEachSiteAlone) {
    test::TempDrive drive;
    const historyorg::HistoryOrg org = historyorg::writeHistoryOrg(drive.file("org"), historyorg::smallShape());
    test::ScriptedHost host;
    TdmForm dm(host);
    dm.aliases->add("TAVRINO", org.folder);

    std::vector<management::PerformanceSite> sites;
    for (std::size_t i = 0; i < org.sites.size(); ++i) sites.push_back({org.sites[i], i == 2});
    sites.push_back({"000", false});  // the organization's own records, as a site code
    const int siteCount = 4;
    const core::Date last = org.thisMon1st;
    struct Span {
        int reportBack, fromBack;  // months before the last month
    };
    // A whole year, a span that does not end with a July start, one month, and the year before.
    for (const Span s : {Span{0, 11}, Span{0, 4}, Span{0, 0}, Span{12, 20}}) {
        const core::Date r = last.addMonths(-s.reportBack), f = last.addMonths(-s.fromBack);
        const management::PerformancePeriod p =
            management::performancePeriod(r.month(), r.year(), f.month(), f.year());
        ASSERT_TRUE(p.refusal.empty());
        const std::vector<management::PerformanceFigures> all = management::sitesPerformance(dm, p, sites, siteCount);
        ASSERT_EQ(all.size(), sites.size());
        for (std::size_t i = 0; i < sites.size(); ++i) {
            dm.monthIndex.setEnabled(false);
            const management::PerformanceFigures alone =
                sitePerformance(dm, p, sites[i].code, sites[i].excluded, siteCount);
            dm.monthIndex.setEnabled(true);
            const std::string what = sites[i].code + " " + r.toString() + " from " + f.toString();
            EXPECT_EQ(amountsOf(all[i].month), amountsOf(alone.month)) << what;
            EXPECT_EQ(countsOf(all[i].month), countsOf(alone.month)) << what;
            EXPECT_EQ(amountsOf(all[i].ytd), amountsOf(alone.ytd)) << what;
            EXPECT_EQ(countsOf(all[i].ytd), countsOf(alone.ytd)) << what;
            EXPECT_EQ(all[i].mFoundG, alone.mFoundG) << what;
            EXPECT_EQ(all[i].messages, alone.messages) << what;
        }
    }
}

}  // namespace
