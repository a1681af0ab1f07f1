// The site comparison's figures: the Total column's percentages from the saved Form G1, a site column
// worked by hand, and the month's active sites read from the organization's record on whatever filter
// was left on the site table; the second page's heading block as the first's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Text.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "management/CompareSites.h"
#include "management/CompareSitesPrint.h"
#include "management/Lg100SummaryPrint.h"
#include "management/SitePerform.h"
#include "management/RecordedPages.h"
#include "taxreturn/G1Fixture.h"

using core::Amount;
using core::Date;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

// Prizes as a percentage of the gross when both are above 0; expenses as a percentage of the gross
// profit (10C) when it is not 0, its sign kept; sold as a percentage of sold and unsold when anything
// is unsold, else 100.
TEST(Comparison, TheTotalColumnsPercentages) {
    struct Case {
        const char *gross10A, *prizes10B, *prizePercent;
    };
    const Case prizes[] = {
        {"2000", "1500", "75"}, {"0", "0", "0"}, {"2000", "-100", "0"}, {"-2000", "1500", "0"}, {"0", "1500", "0"},
    };
    for (const Case& c : prizes) {
        SCOPED_TRACE(std::string(c.gross10A) + " " + c.prizes10B);
        data::SpreaderRecord s;
        s.M10A = usd(c.gross10A);
        s.M10B = usd(c.prizes10B);
        EXPECT_EQ(management::compareTotal(s).prizePercent, usd(c.prizePercent));
    }

    const std::pair<const char*, const char*> expenses[] = {{"1000", "30"}, {"-1000", "-30"}, {"0", "0"}};
    for (const auto& [m10c, percent] : expenses) {
        SCOPED_TRACE(m10c);
        data::SpreaderRecord s;
        s.mB = usd("300");
        s.M10C = usd(m10c);
        EXPECT_EQ(management::compareTotal(s).expensePercent, usd(percent));
    }

    const std::pair<const char*, const char*> sold[] = {{"200", "75"}, {"0", "100"}};
    for (const auto& [unsold, percent] : sold) {
        SCOPED_TRACE(unsold);
        data::SpreaderRecord s;
        s.M8A = usd("600");
        s.M44 = usd(unsold);
        EXPECT_EQ(management::compareTotal(s).soldPercent, usd(percent));
    }
}

// A site column by hand. The saved month: gross profit 10000.00 of which 2000.00 taxable net, so
// 8000.00 is shared; the base 400.00 (combined receipts 400.00 + fee 25.00 - credits 25.00). The site:
// taxable nets 1000.00, 2000.00 and 4000.00 and paper pull-tabs 2000.00: tax 8.5% of 7000.00 = 595.00;
// share ratio (9000.00 - 7000.00) / 8000.00 = 0.25, share 100.00; due 695.00; expenses 300.00; net
// profit 9000.00 - 695.00 - 300.00 = 8005.00.
TEST(Comparison, ASiteColumnWorkedByHand) {
    data::SpreaderRecord s;
    s.M10C = usd("10000");
    s.M4C = usd("2000");
    s.M12 = usd("400");
    s.M19 = usd("25");
    s.M14 = usd("20");
    s.M15 = usd("5");
    management::CompareSite c;
    c.r.m1C = usd("1000");
    c.r.m2C = usd("2000");
    c.r.m3C = usd("4000");
    c.r.m8C = usd("2000");
    c.r.mB = usd("300");
    management::computeCompareSite(c, s);
    EXPECT_EQ(c.net, usd("9000"));
    EXPECT_EQ(c.taxable, usd("7000"));
    EXPECT_EQ(c.tax, usd("595"));
    EXPECT_EQ(c.shareRatio, usd("0.25"));
    EXPECT_EQ(c.share, usd("100"));
    EXPECT_EQ(c.totalDue, usd("695"));
    EXPECT_EQ(c.expenses, usd("300"));
    EXPECT_EQ(c.netProfit, usd("8005"));
}

// Every percentage and ratio of the management reports has a figure of its own for a divisor of 0,
// and none ends the program: a paper pull-tab gross that cancels the unsold value (credits, returns)
// divided by 0 before.
TEST(ReportPercentages, EveryOneHasAFigureForADivisorOfZero) {
    using management::CompareSite;
    const auto total = [](auto set) {
        data::SpreaderRecord s;
        set(s);
        return management::compareTotal(s);
    };
    const auto site = [](auto set) {
        CompareSite c;
        set(c.r);
        management::computeCompareSite(c, data::SpreaderRecord{});
        return c;
    };
    const auto column = [](const char* siteNet) {
        management::PerformanceColumn col;
        col.BingoNet = usd(siteNet);
        col.TotalTax = usd("90");
        management::completeSiteColumn(col);
        return col;
    };
    const struct {
        const char* figure;
        Amount value;
        const char* expected;
    } cases[] = {
        {"a quotient by 0", management::quotient(usd("5"), Amount()), "0"},
        {"a percentage by 0", management::quotient(usd("-5"), Amount(), true), "0"},
        {"Total: prizes of no gross", total([](auto& s) { s.M10B = usd("5"); }).prizePercent, "0"},
        {"Total: expenses of no 10C", total([](auto& s) { s.mB = usd("300"); }).expensePercent, "0"},
        {"Total: sold, nothing unsold", total([](auto& s) { s.M8A = usd("600"); }).soldPercent, "100"},
        {"Total: sold, a gross cancelling the unsold value",
         total([](auto& s) { s.M8A = usd("-200"); s.M44 = usd("200"); }).soldPercent, "0"},
        {"Total: sold, nothing sold", total([](auto& s) { s.M44 = usd("200"); }).soldPercent, "0"},
        {"Site: prizes of no gross", site([](auto& r) { r.m8B = usd("5"); }).prizePercent, "0"},
        {"Site: expenses of no net", site([](auto& r) { r.mB = usd("300"); }).expensePercent, "0"},
        {"Site: share of no net beyond the taxable", site([](auto&) {}).shareRatio, "1"},
        {"Site: sold, nothing unsold", site([](auto& r) { r.m8A = usd("600"); }).soldPercent, "100"},
        {"Site: sold, a gross cancelling the unsold value",
         site([](auto& r) { r.m8A = usd("-200"); r.mTotUnsold = usd("200"); }).soldPercent, "0"},
        {"Performance: share of no organization net", column("100").Share, "1"},
        {"Performance: tax percentage of no site net", column("0").TaxPercent, "100"},
        {"LG100 summary: lawful purposes of no gross profit", management::starRatingPercent(usd("5"), Amount()), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, usd(c.expected)) << c.figure;
}

class ComparisonSites : public g1test::G1Fixture {};

// The financial entry window leaves the site table filtered on the active sites; with the
// organization's record not marked active the month's sites are still 001 and 003 (002 inactive).
TEST_F(ComparisonSites, EveryActiveSiteWhateverFilterWasLeftOnTheSiteTable) {
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.open();
    std::vector<std::string> messages;
    data::SpreaderRecord s;
    s.SITES = 2;
    std::vector<std::string> codes;
    for (const management::CompareSite& c : management::compareSites(*dm, Date::fromYmd(2024, 3, 1), s, messages))
        codes.push_back(c.site);
    dm->closeAll();
    EXPECT_EQ(codes, (std::vector<std::string>{"001", "003"}));
}

// Each site's column from its own records of the month and its share of the organization's: interest
// of 10.00 at 001 and 20.00 at 003, 60.00 of the organization's shared by the two sites, February's
// 40.00 left out. With no site to share them the organization's amounts are left out, and said so.
TEST_F(ComparisonSites, EachSiteFromItsOwnRecordsOfTheMonthAndItsShare) {
    addCheck("5A", "03/10/2024", "10.00");
    addCheck("5A", "03/12/2024", "20.00", {{"SITE", "003"}});
    addCheck("5A", "03/15/2024", "60.00", {{"SITE", "000"}});
    addCheck("5A", "02/10/2024", "40.00");
    data::SpreaderRecord s;
    s.SITES = 2;
    std::vector<std::string> messages;
    std::vector<Amount> interest;
    for (const management::CompareSite& c : management::compareSites(*dm, Date::fromYmd(2024, 3, 1), s, messages))
        interest.push_back(c.r.m5A);
    dm->closeAll();
    EXPECT_EQ(interest, (std::vector<Amount>{usd("40"), usd("50")}));
    EXPECT_TRUE(messages.empty());

    s.SITES = 0;
    interest.clear();
    for (const management::CompareSite& c : management::compareSites(*dm, Date::fromYmd(2024, 3, 1), s, messages))
        interest.push_back(c.r.m5A);
    dm->closeAll();
    EXPECT_EQ(interest, (std::vector<Amount>{usd("10"), usd("20")}));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], gcb::kNoSiteToShare);
}

// Six sites make two pages; the second page's heading block stands where the first's does, in the
// heading's size, though the grid of the first page was drawn smaller.
TEST(ComparisonPage, TheSecondPagesHeadingBlockAsTheFirsts) {
    management::ComparisonPages pages;
    pages.orgName = "Lakeside Lions";
    pages.orgLic = "12345";
    pages.monthText = "March";
    pages.yearText = "2024";
    pages.saved.SITES = 6;
    for (const char* code : {"001", "002", "003", "004", "005", "006"}) {
        management::CompareSite c;
        c.site = code;
        management::computeCompareSite(c, pages.saved);
        pages.sites.push_back(c);
    }
    pagetest::RecordedPages recorded;
    const print::RecordingPrinter& p =
        recorded.draw(management::amountGridLayout(), "LAKESIDE LIONS GAMBLING", 0, 0,
                      [&](app::ReportPageFrame& f) { management::drawComparison(f, pages); });
    ASSERT_EQ(p.pageCount(), 2);
    for (const char* text : {"LAKESIDE LIONS GAMBLING", "Total and Individual Sites", "Dudarore Vadadod and Reports",
                             "Lakeside Lions  (12345)"}) {
        SCOPED_TRACE(text);
        const print::TextRun* first = p.findText(text, 0);
        const print::TextRun* second = p.findText(text, 1);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->x, first->x);
        EXPECT_EQ(second->y, first->y);
        EXPECT_EQ(second->font, first->font);
        EXPECT_EQ(second->font.size, 11);
    }
}

}  // namespace
