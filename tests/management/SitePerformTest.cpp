// The site performance report: the span and its refusals, the column figures (the LG100A net profit
// kept, the difference in the tax share), the printed page's cells, and the window from the menu:
// each active site as its own print job, the span checked first, an unknown site refused, the
// organization's page; the page once as PDF through the real backend.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <filesystem>

#include "reportframe/ReportPageFrame.h"
#include "gcb/Lg100aCalculator.h"
#include "gcb/Lg100fFixture.h"
#include "management/AmountGridReport.h"
#include "management/SitePerform.h"
#include "management/SitePerformFrm.h"
#include "management/SitePerformPrint.h"
#include "platform_print/RunCommand.h"
#include "management/RecordedPages.h"

using core::Amount;
using core::Date;
using management::PerformanceColumn;

namespace {

constexpr int C = 50, L = 100;  // 600 dots an inch
Amount usd(const char* t) { return *Amount::fromTyped(t); }

TEST(PerformancePeriod, MonthsAndRefusals) {
    struct Case {
        int r, ry, f, fy;
        int months;
        const char* refusal;
    };
    const Case cases[] = {
        {3, 2024, 7, 2023, 9, ""},
        {3, 2024, 7, 2024, 0, management::kReportBeforeFrom},
        {2, 2024, 3, 2023, 0, management::kSpanOverTwelve},  // 337 days
        {3, 2024, 4, 2023, 12, ""},                           // 335 days
        {12, 2024, 7, 2024, 6, ""},
        {5, 2024, 5, 2024, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + "/" + std::to_string(c.ry));
        const management::PerformancePeriod p = management::performancePeriod(c.r, c.ry, c.f, c.fy);
        EXPECT_EQ(p.refusal, c.refusal);
        if (!*c.refusal) {
            EXPECT_EQ(p.PeriodMonths, c.months);
        }
    }
    const management::PerformancePeriod dec = management::performancePeriod(12, 2024, 7, 2024);
    EXPECT_EQ(dec.thisMonEnd, Date::fromYmd(2024, 12, 31));
    EXPECT_EQ(dec.nextMon1st, Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(dec.prevMonEnd, Date::fromYmd(2024, 11, 30));

    // Opened in January 2025: December 2024 from July 2024; in April 2025: March 2025 from July 2025,
    // which "Print Report" refuses until the From year is changed.
    const auto jan = management::performanceDefaults(Date::fromYmd(2025, 1, 14));
    EXPECT_EQ(jan.report, Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(jan.from, Date::fromYmd(2024, 7, 1));
    const auto apr = management::performanceDefaults(Date::fromYmd(2025, 4, 2));
    EXPECT_EQ(apr.report, Date::fromYmd(2025, 3, 1));
    EXPECT_EQ(apr.from, Date::fromYmd(2025, 7, 1));
    EXPECT_EQ(management::performancePeriod(3, 2025, 7, 2025).refusal, management::kReportBeforeFrom);
}

TEST(PerformanceColumnFigures, TheLg100aNetProfitIsKeptAndTheDifferenceLandsInTheTaxShare) {
    PerformanceColumn c;
    c.BingoNet = usd("1000");
    c.OtherIncome = usd("0");
    c.OrgNet = usd("3000");
    c.TotalTax = usd("100");
    c.ExpenseA = usd("0");
    c.LineNetProfit = usd("966");
    management::completeSiteColumn(c);
    EXPECT_EQ(c.Share, usd("0.3333"));
    // 100 x 0.3333 = 33.33, 1000 - 33.33 = 966.67: the 0.67 moves into the tax share.
    EXPECT_EQ(c.TaxShare, usd("34"));
    EXPECT_EQ(c.NetProfit, usd("966"));
    EXPECT_EQ(c.TaxPercent, usd("3.4"));

    // No gross profit on the saved Form G1: the whole share, and the LG100A's net profit of 0.
    PerformanceColumn z;
    z.BingoNet = usd("500");
    z.ExpenseB = usd("120");
    z.TotalTax = usd("40");
    management::completeSiteColumn(z);
    EXPECT_EQ(z.Share, usd("1"));
    EXPECT_TRUE(z.NetProfit.isZero());
    EXPECT_EQ(z.TaxShare, usd("380"));

    PerformanceColumn none;
    management::completeSiteColumn(none);
    EXPECT_EQ(none.TaxPercent, usd("100"));

    // The organization: its tax share is the total tax, nothing adjusted.
    PerformanceColumn org;
    org.PulltabGross = usd("5000");
    org.PulltabPrizes = usd("3800");
    org.PulltabNet = usd("1200");
    org.OtherIncome = usd("10");
    org.TotalTax = usd("90");
    org.ExpenseM = usd("-15");
    org.LineNetProfit = usd("1");
    management::completeOrgColumn(org);
    EXPECT_EQ(org.TotalGross, usd("5010"));
    EXPECT_EQ(org.TotalPrizes, usd("3800"));
    EXPECT_EQ(org.TotalNet, usd("1210"));
    EXPECT_EQ(org.TaxShare, usd("90"));
    EXPECT_EQ(org.NetProfit, usd("1135"));
}

// A site's column from its LG100A: every kind of game in the totals (each its own power of two, so a
// kind left out or taken off shows), and its share of the organization's net on the saved Form G1.
TEST(PerformanceColumnFigures, EveryKindOfGameInTheTotalsAndTheShareOfTheOrganizationsNet) {
    gcb::Lg100aResult r;
    struct Kind {
        Amount *gross, *prizes, *net;
        const char *g, *p;
    };
    const Kind kinds[] = {{&r.m1A, &r.m1B, &r.m1C, "1", "0.5"},       {&r.m2A, &r.m2B, &r.m2C, "2", "1"},
                          {&r.m3A, &r.m3B, &r.m3C, "4", "2"},         {&r.m6A, &r.m6B, &r.m6C, "16", "8"},
                          {&r.m7A, &r.m7B, &r.m7C, "32", "16"},       {&r.m8A, &r.m8B, &r.m8C, "64", "32"},
                          {&r.m9A, &r.m9B, &r.m9C, "128", "64"},      {&r.mSBA, &r.mSBB, &r.mSBC, "256", "128"}};
    for (const Kind& k : kinds) {
        *k.gross = usd(k.g);
        *k.prizes = usd(k.p);
        *k.net = usd(k.g) - usd(k.p);
    }
    r.m5A = usd("8");  // interest and other income: gross and net
    r.mA = usd("4.5");
    r.mG1m10C = usd("519");
    r.mG1m21 = usd("10");
    r.m26 = usd("250");
    PerformanceColumn c = management::siteColumn(r, false);
    management::completeSiteColumn(c);
    EXPECT_EQ(c.TotalGross, usd("511"));
    EXPECT_EQ(c.TotalPrizes, usd("251.5"));
    EXPECT_EQ(c.TotalNet, usd("259.5"));
    EXPECT_EQ(c.TotalExpenses, usd("4.5"));
    EXPECT_EQ(c.Share, usd("0.5"));  // 259.50 of the organization's 519.00
    EXPECT_EQ(c.TaxShare, usd("5"));
    EXPECT_EQ(c.NetProfit, usd("250"));
    EXPECT_EQ(c.TaxPercent, usd("1.9268"));  // 5.00 / 259.50
}

// ---- the printed page ----

class PerformancePageTest : public ::testing::Test {
protected:
    print::RecordingPrinter& draw(const management::PerformancePage& page, int upDown = 0, int leftRight = 0) {
        return pages_.draw(management::performanceLayout(), "LAKESIDE LIONS GAMBLING", upDown, leftRight,
                           [&](app::ReportPageFrame& f) { management::drawPerformancePage(f, page); });
    }
    static management::PerformancePage sitePage() {
        management::PerformancePage page;
        page.orgName = "Lakeside Lions";
        page.orgLic = "12345";
        page.siteCode = "001";
        page.siteName = "Corner Bar";
        page.reportSiteCount = 2;
        page.reportMonthText = "March";
        page.reportYearText = "2024";
        page.fromMonthText = "July";
        page.fromYearText = "2023";
        page.periodMonths = 9;
        PerformanceColumn& m = page.month;
        m.BingoGross = usd("1250");
        m.BingoCount = 150;
        m.RaffleCount = 7;
        m.RafflePrizes = usd("300");
        m.TotalGross = usd("1000");
        m.TotalPrizes = usd("850");
        m.ExpenseA = usd("45");
        m.ExpenseB = usd("-50");
        m.TotalExpenses = usd("1000");
        m.Share = usd("0.4523");
        PerformanceColumn& y = page.ytd;
        y.BingoGross = usd("1250");
        y.BingoCount = 0;
        y.RaffleCount = 10;
        y.RafflePrizes = usd("500");
        y.TipboardCount = 150;
        y.ExpenseB = usd("-50");
        y.TotalExpenses = usd("1000");
        y.Share = usd("1");
        y.EBingoGross = usd("400");
        y.EBingoCount = 8;
        return page;
    }
    // The runs on the y of the label `label`, left to right (the label's own run first).
    static std::vector<const print::TextRun*> rowOf(const print::RecordingPrinter& p, const std::string& label,
                                                    int nth = 0) {
        std::vector<const print::TextRun*> labels;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.text == label) labels.push_back(&t);
        std::vector<const print::TextRun*> out;
        if (labels.size() <= static_cast<std::size_t>(nth)) return out;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.y == labels[nth]->y) out.push_back(&t);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x < b->x; });
        return out;
    }
    static const print::TextRun* cell(const print::RecordingPrinter& p, const std::string& label,
                                      const std::string& text, int nth = 0) {
        for (const print::TextRun* t : rowOf(p, label, nth))
            if (t->text == text) return t;
        return nullptr;
    }
    static int xOf(const print::RecordingPrinter& p, const std::string& label, const std::string& text, int nth = 0) {
        const print::TextRun* t = cell(p, label, text, nth);
        return t ? t->x : -1;
    }
    pagetest::RecordedPages pages_;
};

TEST_F(PerformancePageTest, CountsAveragesAndPercentagesArePlacedByTheirRules) {
    const print::RecordingPrinter& p = draw(sitePage());
    const int X = 4 * C;
    // Counts: 150 at the month's bingo edge itself, 7 one cell right, a year-to-date 150 one cell left.
    EXPECT_EQ(xOf(p, "Standard Bingo Gross", "150"), X + 48 * C);
    EXPECT_EQ(xOf(p, "Raffle Gross", "7"), X + 49 * C);
    EXPECT_EQ(xOf(p, "TipBoard Gross", "150"), X + 76 * C);
    // Averages: 1250.00 / 150 in the month, / 0 in the year to date; raffle prizes / 7 and / 10.
    EXPECT_EQ(xOf(p, "Standard Bingo Gross", "8.33"), X + 60 * C - 4 * C);
    EXPECT_EQ(xOf(p, "Standard Bingo Gross", "0.00"), X + 89 * C - 4 * C);
    EXPECT_TRUE(cell(p, "Prizes", "42.86", 1));
    EXPECT_TRUE(cell(p, "Prizes", "50.00", 1));
    // Electronic bingo: "avg.mon" and the average only in the year to date.
    EXPECT_EQ(xOf(p, "Electronic Bingo Gross", "avg.mon"), X + 77 * C);
    EXPECT_TRUE(cell(p, "Electronic Bingo Gross", "50.00"));
    EXPECT_EQ(rowOf(p, "Electronic Bingo Gross").size(), 5u);  // label, two amounts, avg.mon, average
    // Percentages.
    EXPECT_EQ(xOf(p, "Total Prizes", "85.0 % of gross"), X + 44 * C);
    EXPECT_EQ(xOf(p, "Gambling Product (A)", "4.50 % of expenses"), X + 45 * C);
    EXPECT_EQ(xOf(p, "Compensation (B)", "(5.00) %"), X + 45 * C);
    EXPECT_EQ(xOf(p, "Compensation (B)", "(5.0 %"), X + 74 * C);
    const std::string share = "Site Share (Site Total Net / Org.Total Net)";
    EXPECT_EQ(xOf(p, share, "45.23 %"), X + 43 * C - 5 * C);
    EXPECT_EQ(xOf(p, share, "100.0 %"), X + 72 * C - 5 * C);
    // The year to date has no gross: no prize percentage there.
    EXPECT_EQ(rowOf(p, "Total Prizes").size(), 4u);
    // A negative amount: one character less before the blank test.
    EXPECT_EQ(xOf(p, "Compensation (B)", " (50.00)"), X + 43 * C - 6 * C);

    // The heading block and the revision tag.
    EXPECT_TRUE(p.findText("Site Performance Summary", 0)->font.bold());
    EXPECT_TRUE(p.findText("Dudarore Vadadod for 1 of 2 Active Sites", 0));
    EXPECT_TRUE(p.findText("Corner Bar (001)", 0));
    const print::TextRun* span = p.findText("Year-to-Date from July 2023 (9 Months)", 0);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->x, X + C * (98 - 38) - C);
    const print::TextRun* tag = p.findText("Qvd 01/16", 0);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->font.size, 10);
    EXPECT_EQ(p.pageCount(), 1);
}

TEST_F(PerformancePageTest, TheOrganizationsPageAndTheOffsets) {
    management::PerformancePage page = sitePage();
    page.organization = true;
    page.siteName = "Lakeside Lions";
    page.month.TotalNet = usd("2000");
    page.month.TotalTax = usd("150");
    page.month.TaxShare = usd("150");
    const print::RecordingPrinter& p = draw(page);
    EXPECT_TRUE(p.findText("All Active Sites Summary", 0));
    EXPECT_TRUE(p.findText("Dudarore Vadadod and Reports for 2 Active Sites", 0));
    EXPECT_TRUE(p.findText("Organization Total Gross", 0));
    EXPECT_FALSE(p.findText("Site Share", 0));
    const auto tax = rowOf(p, "Total Taxes & Fees (Due on Activity)");
    ASSERT_FALSE(tax.empty());
    EXPECT_TRUE(tax.front()->font.bold());
    EXPECT_TRUE(cell(p, "Total Taxes & Fees (Due on Activity)", "7.50 % of Net"));
    // The net profit follows the taxes after a section step.
    const print::TextRun* profit = p.findText("NET PROFIT after taxes & expenses", 0);
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->y, tax.front()->y + 2 * L);

    page.reportSiteCount = 1;
    const print::RecordingPrinter& moved = draw(page, 4, -2);
    EXPECT_TRUE(moved.findText("Dudarore Vadadod and Reports for 1 Active Site", 0));
    const print::TextRun* a = p.findText("Organization Total Gross", 0);
    const print::TextRun* b = moved.findText("Organization Total Gross", 0);
    EXPECT_EQ(b->y, a->y + L);
    EXPECT_EQ(b->x, a->x - C);
}

// The heading block at 600 dots an inch: every text at its place and style, the organization's line
// ending at 90 cells, the two rules across 90 cells.
TEST_F(PerformancePageTest, TheHeadingBlockTextsAndRules) {
    const print::RecordingPrinter& p = draw(sitePage());
    const int X = 4 * C;
    struct Text {
        const char* text;
        int x, y;
        bool bold;
    };
    const Text texts[] = {
        {"LAKESIDE LIONS GAMBLING", X, 2 * L, false},
        {"Site Performance Summary", X + 67 * C, 2 * L, true},
        {"Dudarore Vadadod for 1 of 2 Active Sites", X, 3 * L, false},
        {"Lakeside Lions (12345)", X + (90 - 22) * C, 3 * L, false},
        {"Corner Bar (001)", X, 5 * L, false},
        {"March  2024", X + 35 * C, 5 * L, false},
        {"This", X + 37 * C, 6 * L + L / 2 + L / 4, true},
        {"Year", X + 65 * C, 6 * L + L / 2 + L / 4, true},
        {"SITE INCOME", X, 7 * L + L / 2 + L / 4, true},
        {"Month", X + 37 * C, 7 * L + L / 2 + L / 4, true},
        {"To-Date", X + 65 * C, 7 * L + L / 2 + L / 4, true},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const auto& runs = p.pages().at(0).texts;
        const auto r = std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run.text == t.text; });
        ASSERT_NE(r, runs.end());
        EXPECT_EQ(r->x, t.x);
        EXPECT_EQ(r->y, t.y);
        EXPECT_EQ(r->font.bold(), t.bold);
    }
    std::vector<int> columns;
    for (const print::TextRun& t : p.pages().at(0).texts)
        if (t.text == "Count      Average") {
            columns.push_back(t.x);
            EXPECT_EQ(t.y, 7 * L + L / 2 + L / 4);
            EXPECT_FALSE(t.font.bold());
        }
    EXPECT_EQ(columns, (std::vector<int>{X + 46 * C, X + 75 * C}));
    const auto& rules = p.pages().at(0).rules;
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ((std::array{rules[0].x1, rules[0].x2, rules[0].y1}), (std::array{X, X + 90 * C, 4 * L + L / 2}));
    EXPECT_EQ((std::array{rules[1].x1, rules[1].x2, rules[1].y1}), (std::array{X, X + 90 * C, 6 * L + L / 2}));
}

// A percentage of ten or more keeps five characters and moves no cell right; the month's
// compensation keeps all seven of a negative ten or more, brackets included.
TEST_F(PerformancePageTest, PercentagesOfTenOrMoreAreCutAndPlacedByTheirRows) {
    management::PerformancePage page = sitePage();
    page.month.ExpenseB = usd("-125");
    page.month.ExpenseHIJ = usd("250");
    page.ytd.ExpenseB = usd("-125");
    const print::RecordingPrinter& p = draw(page);
    const int X = 4 * C;
    struct Case {
        const char *label, *text;
        int x;
    };
    const Case cases[] = {
        {"Compensation (B)", "(12.50) %", X + 44 * C},
        {"Compensation (B)", "(12. %", X + 74 * C},  // the year to date cuts any negative as below ten
        {"Rent & Equivalent (H,I,J)", "25.00 %", X + 44 * C},
        {"Gambling Product (A)", "4.50 % of expenses", X + 45 * C},
    };
    for (const Case& c : cases) EXPECT_EQ(xOf(p, c.label, c.text), c.x) << c.label << ": " << c.text;
}

// ---- the window ----

class PerformanceWindow : public lg100ftest::Lg100fFixture {
protected:
    void SetUp() override {
        Lg100fFixture::SetUp();
        // The organization record active, and a Specific Expenses site beside 001 and 003.
        dm->SiteInfo.open();
        dm->SiteInfo.first();
        {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::SITE_ACT.set(dm->SiteInfo, true);
            edit.post();
        }
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "004"}, {"NAME", "Own Hall"}, {"CHAR_LIC", "12345"},
                                              {"SITE_ACT", "T"}, {"TEST1", "T"}});
        dm->SiteInfo.close();
    }
    // Drives the window: report month and From month, the choice, the site.
    void run(int r, int ry, int f, int fy, int choice, const std::string& site,
             const std::function<void(TSitePerformFrm&)>& expect) {
        host.expectModal("TSitePerformFrm", [&](ui::Form& form) {
            auto& w = static_cast<TSitePerformFrm&>(form);
            EXPECT_EQ(w.caption(), "Site Performance Report");
            w.MonthBox1->setCurrentIndex(r - 1);
            w.YearBox1->setValue(ry);
            w.MonthBox2->setCurrentIndex(f - 1);
            w.YearBox2->setValue(fy);
            w.setForSite(choice);
            w.ForSiteBoxClick();
            if (!site.empty()) w.Site->setText(QString::fromStdString(site));
            expect(w);
            w.PrintBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->SitePerformance1Click();
    }
};

// Without stops every active site's page goes into one document, so printing to a file keeps them all.
TEST_F(PerformanceWindow, EveryActiveSitesPageInOneDocumentWithItsShareOfTheOrganization) {
    addG1("02/29/2024", {{"M34", "100"}, {"M20", "0"}});
    addG1("03/31/2024", {{"M34", "100"}, {"M20", "0"}});
    addCheck("5A", "02/10/2024", "20.00");
    addCheck("5A", "03/10/2024", "10.00");
    addCheck("5A", "03/12/2024", "60.00", {{"SITE", "000"}});
    run(3, 2024, 2, 2024, 0, "", [&](TSitePerformFrm& w) {
        EXPECT_EQ(w.ReportSiteCount, 2);  // the Specific Expenses site and the organization not counted
        EXPECT_FALSE(w.Site->isVisibleTo(&w));
        host.expectMessage("SHOULD WE STOP PRINTING BETWEEN SITES?", ui::Answer::No);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    EXPECT_EQ(p.documentsBegun(), 1);
    ASSERT_EQ(p.pageCount(), 3);
    EXPECT_TRUE(p.findText("Corner Bar (001)", 0));
    EXPECT_TRUE(p.findText("Legion Post (003)", 1));
    EXPECT_TRUE(p.findText("Own Hall (004)", 2));
    EXPECT_TRUE(p.findText("Year-to-Date from February 2024 (2 Months)", 0));
    // Site 001: its own 10.00 and half the organization's 60.00 this month; 20.00 more in February.
    const auto interestOf = [&](int page) {
        std::vector<std::string> out;
        const print::TextRun* label = p.findText("Interest and Other Income", page);
        for (const print::TextRun& t : p.pages().at(page).texts)
            if (t.y == label->y && t.x > label->x) out.push_back(t.text);
        return out;
    };
    EXPECT_EQ(interestOf(0), (std::vector<std::string>{"40.00", "60.00"}));
    EXPECT_EQ(interestOf(1), (std::vector<std::string>{"30.00", "30.00"}));
    EXPECT_EQ(interestOf(2), (std::vector<std::string>{"0.00", "0.00"}));  // no share for a Specific site
}

TEST_F(PerformanceWindow, StoppingBetweenSitesAsksBeforeEachNextSite) {
    addG1("03/31/2024");
    run(3, 2024, 3, 2024, 0, "", [&](TSitePerformFrm&) {
        host.expectMessage("SHOULD WE STOP PRINTING BETWEEN SITES?", ui::Answer::Yes);
        host.expectPrint(std::string());
        host.expectMessage("SHOULD WE PRINT THE NEXT SITE NOW?", ui::Answer::Yes);
        host.expectMessage("SHOULD WE PRINT THE NEXT SITE NOW?", ui::Answer::No);
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(host.jobs[0]->pageCount(), 2);
    EXPECT_EQ(host.jobs[0]->documentsBegun(), 2);  // each site's page leaves the printer before the question
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find("COMPLETE"), std::string::npos);
}

TEST_F(PerformanceWindow, RefusalsComeBeforeThePrintDialog) {
    // The report month without its Form G1.
    run(3, 2024, 1, 2024, 1, "001",
        [&](TSitePerformFrm&) { host.expectMessage("YOU MUST HAVE SAVED FORM-G1 FOR EACH MONTH"); });
    // A month of the span without it: named, nothing begun (the other sites would go unprinted).
    addG1("03/31/2024");
    addG1("01/31/2024");
    run(3, 2024, 1, 2024, 0, "", [&](TSitePerformFrm&) { host.expectMessage("NO SAVED FORM-G1 FOR FEBRUARY 2024."); });
    // A site code that is no site.
    run(3, 2024, 3, 2024, 1, "009", [&](TSitePerformFrm& w) {
        EXPECT_TRUE(w.Site->isVisibleTo(&w));
        host.expectMessage("SITE 009 IS NOT ON FILE.");
    });
    // A report month before the From month.
    run(3, 2024, 7, 2024, 2, "",
        [&](TSitePerformFrm&) { host.expectMessage("THE 'REPORT MONTH' IS BEFORE THE 'FROM' MONTH."); });
    EXPECT_TRUE(host.jobs.empty());
}

TEST_F(PerformanceWindow, OneSiteAndTheOrganization) {
    addG1("03/31/2024");
    addCheck("5A", "03/10/2024", "10.00", {{"SITE", "003"}});
    run(3, 2024, 3, 2024, 1, "3", [&](TSitePerformFrm& w) {
        w.SiteExit();
        EXPECT_EQ(w.Site->text(), "003");
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(host.jobs[0]->findText("Legion Post (003)", 0));

    run(3, 2024, 3, 2024, 2, "", [&](TSitePerformFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 2u);
    EXPECT_TRUE(host.jobs[1]->findText("All Active Sites Summary", 0));
    EXPECT_TRUE(host.jobs[1]->findText("Lakeside Lions", 0));
}

// A month of the span whose Form G1 is not saved marks every site's figures, so the window prints no
// page of wrong year-to-date figures; the figures are still computed.
TEST_F(PerformanceWindow, AMonthOfTheSpanWithoutItsSavedFormG1MarksEverySitesFigures) {
    addG1("03/31/2024");
    addCheck("5A", "03/10/2024", "10.00");
    const management::PerformancePeriod p = management::performancePeriod(3, 2024, 2, 2024);
    ASSERT_TRUE(p.refusal.empty());
    const std::vector<management::PerformanceSite> sites{{"001", false}, {"003", false}};
    std::vector<management::PerformanceFigures> all = management::sitesPerformance(*dm, p, sites, 2);
    dm->closeAll();
    ASSERT_EQ(all.size(), 2u);
    for (const management::PerformanceFigures& f : all) EXPECT_FALSE(f.mFoundG);
    EXPECT_EQ(all[0].month.OtherIncome, usd("10"));

    addG1("02/29/2024");
    all = management::sitesPerformance(*dm, p, sites, 2);
    dm->closeAll();
    for (const management::PerformanceFigures& f : all) EXPECT_TRUE(f.mFoundG);
}

// The organization's page: the month, and the year to date computed over the whole span from the From
// month. It is a print: the Form G1 window's notes on its schedules are not shown.
TEST_F(PerformanceWindow, TheOrganizationsYearToDateIsTheSpanAndItsPageShowsNoneOfTheFormG1WindowsNotes) {
    for (const char* end : {"02/29/2024", "03/31/2024"}) {
        addG1(end);
        addCheck("81", end, "0", {{"SITE", "000"}});  // the months' combined-tax records
    }
    // An exempt raffle with no line 15 credit: the Form G1 window would tell to add a Schedule ER.
    addCheck("2X", "03/10/2024", "50.00", {{"SITE", "000"}});
    addCheck("5A", "02/20/2024", "20.00", {{"SITE", "000"}});
    addCheck("5A", "03/12/2024", "10.00", {{"SITE", "000"}});
    run(3, 2024, 2, 2024, 2, "", [&](TSitePerformFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(host.messages().size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    const print::TextRun* label = p.findText("Interest and Other Income", 0);
    ASSERT_TRUE(label);
    std::vector<std::string> interest;
    for (const print::TextRun& t : p.pages().at(0).texts)
        if (t.y == label->y && t.x > label->x) interest.push_back(t.text);
    EXPECT_EQ(interest, (std::vector<std::string>{"10.00", "30.00"}));
}

// The organization's month carries the year-to-date tax over from the day before the report month, its
// span from the day before the From month: a year-to-date tax above what the period owes comes back as
// a negative line 18. The messages of both runs are shown, the month's first; only the span, over more
// than one month, misses February's combined-tax record.
TEST_F(PerformanceWindow, TheOrganizationsCarryOverFromTheDayBeforeEachRunAndTheMessagesOfBoth) {
    addG1("02/29/2024");
    addG1("03/31/2024");
    addCheck("81", "03/31/2024", "0", {{"SITE", "000"}});
    addCheck("7E", "01/31/2024", "250.00", {{"SITE", "000"}});
    addCheck("7E", "02/29/2024", "100.00", {{"SITE", "000"}});
    addCheck(" A", "03/15/2024", "5.00", {{"SITE", "000"}});  // an invoice check without its number
    const management::PerformancePeriod p = management::performancePeriod(3, 2024, 2, 2024);
    ASSERT_TRUE(p.refusal.empty());
    const management::PerformanceFigures f = management::orgPerformance(*dm, p);
    dm->closeAll();
    EXPECT_EQ(f.month.TotalTax, usd("-100"));
    EXPECT_EQ(f.ytd.TotalTax, usd("-250"));
    const std::string noNumber = "WITH A CHECK # 0 AN INVOICE TEST IS NOT POSSIBLE.\n\rCLICK 'OK' TO CONTINUE.";
    EXPECT_EQ(f.messages, (std::vector<std::string>{noNumber, noNumber,
                                                    "MISSING THE 'Combined Tax' FOR 02/2024\n\r\rDISPLAY AND "
                                                    "'SAVE G1' (on part 3)\n\rFOR EACH MONTH TO BE INCLUDED.\n\r\r"
                                                    "CLICK 'OK' TO CONTINUE."}));
}

TEST_F(PerformanceWindow, ThePageThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    addG1("03/31/2024", {{"M34", "100"}});
    addCheck("5A", "03/10/2024", "12.34");
    const std::string pdf = folder + "/site-performance.pdf";
    run(3, 2024, 3, 2024, 1, "001", [&](TSitePerformFrm&) {
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE.");
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"Site Performance Summary", "Corner Bar (001)", "Interest and Other Income", "12.34",
                          "Qvd 01/16", "SITE NET PROFIT after taxes & expenses"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/site-performance.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
