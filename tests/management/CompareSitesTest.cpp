// The site comparison report: the month proposed, the pages, a site's taxes and share, the cells'
// placing rules, and the window from the menu (every active site computed as the saved month counted
// them, five to a page, a month without its saved Form G1 told); the pages once as PDF.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLayout>
#include <QSpinBox>

#include <algorithm>
#include <filesystem>

#include "reportframe/ReportPageFrame.h"
#include "gcb/Lg100fFixture.h"
#include "management/AmountGridReport.h"
#include "management/CompareSites.h"
#include "management/CompareSitesFrm.h"
#include "management/CompareSitesPrint.h"
#include "management/RecordedPages.h"
#include "platform/ui/TitleBar.h"
#include "platform_print/RunCommand.h"

using core::Amount;
using core::Date;
using management::AmountGridReport;
using management::GridCell;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

std::pair<std::string, int> drawn(const GridCell& c) {
    if (c.kind == GridCell::Kind::Text) return {c.text, c.n};
    return AmountGridReport::placed(AmountGridReport::amountText(c.amount, c.format.format), c.amount.isNegative(),
                                    c.format);
}

TEST(Comparison, TheMonthProposedAndThePages) {
    EXPECT_EQ(management::comparisonDefault(Date::fromYmd(2017, 1, 20)), Date::fromYmd(2016, 12, 1));
    EXPECT_EQ(management::comparisonDefault(Date::fromYmd(2017, 3, 1)), Date::fromYmd(2017, 2, 1));
    const std::pair<int, int> pages[] = {{1, 1}, {5, 1}, {6, 2}, {21, 5}};
    for (auto [sites, count] : pages) EXPECT_EQ(management::comparisonPageCount(sites), count) << sites;
    EXPECT_NE(management::noFormG1ForComparison("Sepember", 2024).find("NO FORM-G1 FOUND FOR SEPEMBER 2024\n\r\r"),
              std::string::npos);
}

TEST(Comparison, ASitesTaxesShareAndPercentages) {
    data::SpreaderRecord s;
    s.M10C = usd("1000");
    s.M4C = usd("1000");  // nothing but taxable net: every site's share ratio is 1
    s.M12 = usd("50");
    s.M19 = usd("10");
    s.M14 = usd("5");
    s.M15 = usd("2.50");
    management::CompareSite c;
    c.r.m1C = usd("100");
    c.r.m8A = usd("0");
    management::computeCompareSite(c, s);
    EXPECT_EQ(c.taxable, usd("100"));
    EXPECT_EQ(c.tax, usd("9"));  // 8.50 half away from zero
    EXPECT_EQ(c.shareRatio, usd("1"));
    EXPECT_EQ(c.share, usd("53"));  // 52.50 of the base
    EXPECT_EQ(c.totalDue, usd("62"));
    EXPECT_EQ(c.netProfit, usd("38"));
    EXPECT_EQ(c.soldPercent, usd("100"));  // no unsold tickets
    EXPECT_EQ(drawn(management::compareSiteCells(c).back()), (std::pair<std::string, int>{"100.0 %", 7}));

    // A site's share by its part of the net other than the taxable net; every column the same base.
    s.M4C = usd("200");
    management::CompareSite d;
    d.r.m8A = usd("600");
    d.r.m8C = usd("200");
    d.r.m8B = usd("400");
    d.r.mTotUnsold = usd("200");
    d.r.mB = usd("300");
    management::computeCompareSite(d, s);
    EXPECT_EQ(d.shareRatio, usd("0.25"));
    EXPECT_EQ(d.share, usd("13"));  // 13.125
    EXPECT_EQ(d.tax, Amount());
    EXPECT_EQ(d.prizePercent, usd("66.6667"));
    EXPECT_EQ(d.expensePercent, usd("150"));
    EXPECT_EQ(d.soldPercent, usd("75"));
    EXPECT_EQ(drawn(management::compareSiteCells(d)[31]), (std::pair<std::string, int>{"66.7 %", 5}));

    management::CompareSite none;
    none.r.mB = usd("10");
    management::computeCompareSite(none, s);
    EXPECT_EQ(none.expensePercent, Amount());  // no net: 0.0 %
}

// Every kind of game in a site's gross, prizes and net, and every expense line in a site's expenses
// and, from the saved Form G1, in the Total column's (each its own power of two, so a line left out or
// of the wrong sign shows).
TEST(Comparison, EveryGameAndExpenseLineInTheSums) {
    data::SpreaderRecord s;
    Amount* const expenses[] = {&s.mA, &s.mB, &s.mC, &s.mD, &s.mE, &s.mF, &s.mG, &s.mH, &s.mI, &s.mJ, &s.M38, &s.M39};
    Amount line = usd("1");
    for (Amount* e : expenses) {
        *e = line;
        line = line + line;
    }
    s.M40 = line;  // 4096.00, the reimbursement for shortages: a credit
    s.M10C = usd("10000");
    s.M20 = usd("900");
    s.M10A = usd("30000");
    s.M10B = usd("20000");
    const management::CompareTotal t = management::compareTotal(s);
    EXPECT_EQ(t.expenses, usd("-1"));  // 4095.00 of expenses less the 4096.00 credit
    EXPECT_EQ(t.netProfit, usd("9101"));
    EXPECT_EQ(t.prizePercent, usd("66.6667"));  // the Total column's prizes as a percentage of its gross

    management::CompareSite c;
    gcb::Lg100aResult& r = c.r;
    Amount* const gross[] = {&r.m1A, &r.m2A, &r.m3A, &r.m5A, &r.m6A, &r.m7A, &r.m8A, &r.m9A, &r.mSBA};
    Amount* const prizes[] = {&r.m1B, &r.m2B, &r.m3B, &r.m6B, &r.m7B, &r.m8B, &r.m9B, &r.mSBB};
    Amount* const net[] = {&r.m1C, &r.m2C, &r.m3C, &r.m5A, &r.m6C, &r.m7C, &r.m8C, &r.m9C, &r.mSBC};
    line = usd("1");
    for (Amount* g : gross) {
        *g = line;
        line = line + line;
    }
    line = usd("1");
    for (Amount* p : prizes) {
        *p = line;
        line = line + line;
    }
    line = usd("1");
    for (Amount* n : net) {
        if (n != &r.m5A) *n = line;  // other income (8.00) is its gross and its net
        line = line + line;
    }
    Amount* const siteExpenses[] = {&r.mA, &r.mB, &r.mC, &r.mD, &r.mE, &r.mF,
                                    &r.mG, &r.mH, &r.mI, &r.mJ, &r.mK, &r.mL};
    line = usd("1");
    for (Amount* e : siteExpenses) {
        *e = line;
        line = line + line;
    }
    r.mM = line;  // 4096.00, the site's reimbursement for shortages
    management::computeCompareSite(c, s);
    EXPECT_EQ(c.gross, usd("511"));
    EXPECT_EQ(c.prizes, usd("255"));
    EXPECT_EQ(c.net, usd("511"));
    EXPECT_EQ(c.expenses, usd("-1"));
}

TEST(Comparison, CellRules) {
    data::SpreaderRecord s;
    s.M40 = usd("25");
    s.M10C = usd("-5");
    s.SITES = 12;
    const auto total = management::compareTotalCells(s);
    // The reimbursement: four blanks in front of (25.00), placed by its 7 characters.
    EXPECT_EQ(drawn(total[45]), (std::pair<std::string, int>{"    (25.00)", 7}));
    // A negative 10C: two more characters before the blank test.
    EXPECT_EQ(drawn(total[30]), (std::pair<std::string, int>{" (5.00)", 8}));
    // SITES two cells further left than its length.
    EXPECT_EQ(drawn(total[0]), (std::pair<std::string, int>{"12", 4}));
    // The Total column's net profit: the blank tested on the plain count, then one less.
    data::SpreaderRecord loss;
    loss.M10C = usd("-5");
    EXPECT_EQ(drawn(management::compareTotalCells(loss)[48]), (std::pair<std::string, int>{" (5.00)", 5}));

    management::CompareSite c;
    c.site = "003";
    c.net = usd("-123.45");
    c.netProfit = usd("-123.45");
    const auto site = management::compareSiteCells(c);
    EXPECT_EQ(drawn(site[0]), (std::pair<std::string, int>{"(003)", 4}));
    EXPECT_EQ(drawn(site[30]), (std::pair<std::string, int>{" (123.45)", 10}));
    EXPECT_EQ(drawn(site[48]), (std::pair<std::string, int>{" (123.45)", 6}));
    c.net = usd("123.45");
    EXPECT_EQ(drawn(management::compareSiteCells(c)[30]), (std::pair<std::string, int>{" 123.45", 6}));
}

// One page at 600 dots an inch (a row step of 80 dots, a half step of 40): the "Total" heading half
// a half step under the heading block, every row on its own step down the page with its values on
// its line, the Total column ending 40 cells from the margin and the sites' nine cells apart.
TEST(ComparisonPage, TheRowsStandOnTheirStepsAndTheColumnsNineCellsApart) {
    constexpr int C = 50, X = 6 * C;
    management::ComparisonPages pages;
    pages.orgName = "Lakeside Lions";
    pages.orgLic = "12345";
    pages.monthText = "March";
    pages.yearText = "2024";
    pages.saved.SITES = 3;
    pages.saved.M1A = usd("1000");
    for (const auto& [code, bingo] : {std::pair{"001", "200"}, std::pair{"002", "30"}}) {
        management::CompareSite c;
        c.site = code;
        c.r.m1A = usd(bingo);
        management::computeCompareSite(c, pages.saved);
        pages.sites.push_back(c);
    }
    pagetest::RecordedPages recorded;
    const print::RecordingPrinter& p =
        recorded.draw(management::amountGridLayout(), "", 0, 0,
                      [&](app::ReportPageFrame& f) { management::drawComparison(f, pages); });
    const auto& texts = p.pages().at(0).texts;
    const auto exact = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    };
    struct Row {
        const char* label;
        int y;
    };
    const Row rows[] = {
        {"Active Sites", 670},
        {"Paper-Pulltab Games Closed", 770},
        {"INCOME", 890},
        {"Standard Bingo Gross", 1010},
        {"Taxable Net: Bingo, Raffles, Paddle Tickets", 1850},
        {"   Prizes as % of Gross", 3770},
        {"TAXES", 3930},
        {"Total due to MN Revenue (or Site Share)", 4250},
        {"EXPENSES", 4410},
        {"Total Allowable Expenses", 5410},
        {"NET PROFIT   [10C - Expenses - Tax Due]", 5690},
        {"% Sold of Closed Paper-Pulltabs", 6010},
        {"Qvd 07/18", 6210},
    };
    for (const Row& r : rows) {
        const print::TextRun* t = exact(r.label);
        ASSERT_TRUE(t) << r.label;
        EXPECT_EQ(t->y, r.y) << r.label;
        EXPECT_EQ(t->x, X) << r.label;
    }
    // The runs right of a label on its line, left to right, as (text, x).
    const auto valuesOf = [&](const std::string& label) {
        const print::TextRun* l = exact(label);
        std::vector<std::pair<std::string, int>> out;
        for (const print::TextRun& t : texts)
            if (l && t.y == l->y && t.x > l->x + 20 * C) out.emplace_back(t.text, t.x);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return out;
    };
    using Cells = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(valuesOf("Standard Bingo Gross"),
              (Cells{{" 1000.00", X + 40 * C - 7 * C}, {" 200.00", X + 49 * C - 6 * C}, {"30.00", X + 58 * C - 5 * C}}));
    EXPECT_EQ(valuesOf("Active Sites"), (Cells{{"3", X + 40 * C - 3 * C}, {"(001)", X + 49 * C - 4 * C},
                                               {"(002)", X + 58 * C - 4 * C}}));
    const print::TextRun* total = exact("Total");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->x, X + 35 * C);
    EXPECT_EQ(total->y, 590);
    const print::TextRun* month = exact("March 2024        Page 1 of 1");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->x, X + 60 * C);
    EXPECT_EQ(month->y, exact("Lakeside Lions  (12345)")->y);
}

class ComparisonWindow : public lg100ftest::Lg100fFixture {
protected:
    void SetUp() override {
        Lg100fFixture::SetUp();
        dm->SiteInfo.open();
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "004"}, {"NAME", "Own Hall"}, {"CHAR_LIC", "12345"},
                                              {"SITE_ACT", "T"}, {"TEST1", "T"}});
        dm->SiteInfo.close();
    }
    void addSites(const std::vector<std::string>& codes) {
        dm->SiteInfo.open();
        for (const std::string& code : codes)
            datatest::appendRecord(dm->SiteInfo,
                                   {{"SITE", code}, {"NAME", "Site " + code}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        dm->SiteInfo.close();
    }
    void run(int month, int year, const std::function<void()>& script) {
        host.expectModal("TCompareSitesFrm", [&](ui::Form& form) {
            auto& w = static_cast<TCompareSitesFrm&>(form);
            EXPECT_EQ(w.caption(), "PRINT SITEs COMPARISON REPORT");
            w.layout()->activate();
            EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
            const Date proposed = management::comparisonDefault(Date::today());
            EXPECT_EQ(w.MonthBox->currentIndex(), proposed.month() - 1);
            EXPECT_EQ(w.YearBox->value(), proposed.year());
            EXPECT_EQ(w.YearBox->text().toStdString(), std::to_string(proposed.year())) << "a year, not a number with commas";
            w.MonthBox->setCurrentIndex(month - 1);
            w.YearBox->setValue(year);
            script();
            w.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->SiteCOMPARISONsReportMonth1Click();
    }
    static std::vector<std::string> rowOf(const print::RecordingPrinter& p, const std::string& label, int page = 0) {
        const print::TextRun* l = nullptr;
        for (const print::TextRun& t : p.pages().at(page).texts)
            if (!l && t.text == label) l = &t;
        std::vector<std::string> out;
        if (!l) return out;
        std::vector<const print::TextRun*> runs;
        for (const print::TextRun& t : p.pages().at(page).texts)
            if (t.y == l->y && t.x > l->x && t.text.find(". .") == std::string::npos) runs.push_back(&t);
        std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (auto* t : runs) out.push_back(t->text);
        return out;
    }
};

TEST_F(ComparisonWindow, EveryActiveSiteBesideTheTotalAsTheMonthWasSaved) {
    addG1("03/31/2024", {{"SITES", "3"}, {"M5A", "60"}, {"M10C", "60"}, {"M44", "0"}});
    addCheck("5A", "03/12/2024", "60.00", {{"SITE", "000"}});
    run(3, 2024, [&] {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_TRUE(p.findText("March 2024        Page 1 of 1", 0));
    // The inactive 002 takes no column; the Specific Expenses site 004 no share of the organization's.
    EXPECT_EQ(rowOf(p, "Active Sites"), (std::vector<std::string>{"3", "(001)", "(003)", "(004)"}));
    EXPECT_EQ(rowOf(p, "Interest/Other Income"), (std::vector<std::string>{"60.00", "30.00", "30.00", "0.00"}));
    EXPECT_EQ(rowOf(p, "% Sold of Closed Paper-Pulltabs"),
              (std::vector<std::string>{" 100.0 %", " 100.0 %", " 100.0 %", " 100.0 %"}));
    // Values on leader rows are bold.
    const print::TextRun* label = p.findText("Total Allowable Expenses", 0);
    for (const print::TextRun& t : p.pages()[0].texts)
        if (t.y == label->y && t.x > label->x + 30 * 50) {
            EXPECT_TRUE(t.font.bold()) << t.text;
        }
    EXPECT_TRUE(p.findText("Qvd 07/18", 0));
    EXPECT_TRUE(p.findText("Total and Individual Sites", 0));
    // The organization named with its licence, from the organization record (site 000, "Lakeside Lions" here)
    // and the main window.
    const std::string org = main->mOrgLic;
    EXPECT_FALSE(org.empty());
    EXPECT_TRUE(p.findText("Lakeside Lions  (" + org + ")", 0)) << "the organization's line";
    EXPECT_EQ(p.documentsEnded(), 1) << "the document is ended, not withdrawn";
}

// The window proposes the month before today, its year included: in the first half of a year that is not
// the year six months back that the other six-month windows start from.
TEST_F(ComparisonWindow, TheMonthProposedIsTheMonthBeforeToday) {
    const struct {
        const char* today;
        int month, year;
    } cases[] = {{"03/10/2024", 2, 2024}, {"06/30/2025", 5, 2025}, {"01/15/2024", 12, 2023}, {"12/01/2024", 11, 2024}};
    host.expectModal("TCompareSitesFrm", [&](ui::Form& form) {
        auto& w = static_cast<TCompareSitesFrm&>(form);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.today);
            w.proposeMonth(*Date::parse(c.today));
            EXPECT_EQ(w.MonthBox->currentIndex(), c.month - 1);
            EXPECT_EQ(w.YearBox->value(), c.year);
        }
        return static_cast<int>(ui::mrCancel);
    });
    main->SiteCOMPARISONsReportMonth1Click();
    EXPECT_TRUE(host.jobs.empty());
}

TEST_F(ComparisonWindow, FiveSitesAPageAndAMonthWithoutItsFormG1) {
    run(9, 2024, [&] { host.expectMessage("NO FORM-G1 FOUND FOR SEPEMBER 2024"); });
    EXPECT_TRUE(host.jobs.empty());

    addSites({"005", "006", "007"});
    addG1("12/31/2023", {{"SITES", "5"}});
    run(12, 2023, [&] {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_TRUE(p.findText("December 2023        Page 1 of 2", 0));
    EXPECT_TRUE(p.findText("December 2023        Page 2 of 2", 1));
    EXPECT_EQ(rowOf(p, "Active Sites", 0), (std::vector<std::string>{"5", "(001)", "(003)", "(004)", "(005)", "(006)"}));
    EXPECT_EQ(rowOf(p, "Active Sites", 1), (std::vector<std::string>{"5", "(007)"}));
}

// The print dialog cancelled prints nothing and tells nothing; a month whose sites are all inactive is
// told and nothing is printed.
TEST_F(ComparisonWindow, NothingIsPrintedWhenThePrintIsCancelledOrNoSiteIsActive) {
    addG1("03/31/2024", {{"SITES", "3"}, {"M10C", "60"}});
    run(3, 2024, [&] { host.expectPrint(std::nullopt); });
    host.verifyAllConsumed();
    EXPECT_TRUE(host.jobs.empty());
    EXPECT_TRUE(host.messages().empty());

    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next()) {
        dm->SiteInfo.edit();
        dm->SiteInfo.field("SITE_ACT").setBoolean(false);
        dm->SiteInfo.post();
    }
    dm->SiteInfo.close();
    run(3, 2024, [&] {
        host.expectPrint(std::string());
        host.expectMessage("NO SITE IS LISTED AS ACTIVE.");
    });
    host.verifyAllConsumed();
    for (const auto& job : host.jobs) EXPECT_EQ(job->pageCount(), 0);
    EXPECT_EQ(host.messages().size(), 1u);
}

TEST_F(ComparisonWindow, ThePagesThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    addG1("03/31/2024", {{"SITES", "3"}, {"M5A", "60"}, {"M10C", "60"}});
    addCheck("5A", "03/12/2024", "60.00", {{"SITE", "000"}});
    const std::string pdf = folder + "/site-comparison.pdf";
    run(3, 2024, [&] {
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"Total and Individual Sites", "Page 1 of 1", "(001)", "(004)", "Interest/Other Income",
                          "30.00", "Gambling product purchase/paid"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/site-comparison.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
