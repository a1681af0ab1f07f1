// The printed site comparison of a hand-made month at 600 dots an inch (a row step of 80 dots, a half
// step of 40, margin 6C): every row's label and its Total and site cells at their places and in their
// fonts, the heading block and the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "management/AmountGridReport.h"
#include "management/CompareSites.h"
#include "management/CompareSitesPrint.h"
#include "management/RecordedPages.h"
#include "reportframe/ReportPageFrame.h"

using core::Amount;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

// The month of March 2025 as the Form G1 saved it: two sites, every line its own figure.
data::SpreaderRecord savedMarch() {
    data::SpreaderRecord s;
    s.SITES = 2;
    s.GAMES = 14;
    s.M1A = usd("5000"), s.M1B = usd("3750"), s.M1C = usd("1250");
    s.M2A = usd("800"), s.M2B = usd("300"), s.M2C = usd("500");
    s.M3A = usd("600"), s.M3B = usd("400"), s.M3C = usd("200");
    s.M4C = usd("1950");
    s.M5A = usd("42.75");
    s.M6A = usd("2000"), s.M6B = usd("1580"), s.M6C = usd("420");
    s.M7A = usd("3500"), s.M7B = usd("2625"), s.M7C = usd("875");
    s.M8A = usd("20000"), s.M8B = usd("15400"), s.M8C = usd("4600");
    s.M9A = usd("9000"), s.M9B = usd("8100"), s.M9C = usd("900");
    s.M35 = usd("700"), s.M36 = usd("560"), s.M37 = usd("140");
    s.M10A = usd("41642.75"), s.M10B = usd("32715"), s.M10C = usd("8927.75");
    s.M11 = usd("165.75");
    s.M12 = usd("410"), s.M19 = usd("25"), s.M14 = usd("12"), s.M15 = usd("8");
    s.M20 = usd("580.75");
    s.mA = usd("2600"), s.mB = usd("1400"), s.mC = usd("15"), s.mD = usd("120"), s.mE = usd("300");
    s.mH = usd("1500"), s.mF = usd("45"), s.mG = usd("60"), s.mI = usd("100"), s.mJ = usd("50"), s.M38 = usd("30");
    s.M39 = usd("-25.50");
    s.M40 = usd("40");
    s.M44 = usd("3000");
    return s;
}

management::CompareSite site(const std::string& code, const data::SpreaderRecord& saved, bool bingo) {
    management::CompareSite c;
    c.site = code;
    gcb::Lg100aResult& r = c.r;
    if (bingo) {
        r.mPTgame = 9;
        r.m1A = usd("5000"), r.m1B = usd("3750"), r.m1C = usd("1250");
        r.m2A = usd("550"), r.m2B = usd("220"), r.m2C = usd("330");
        r.m3A = usd("640"), r.m3B = usd("410"), r.m3C = usd("230");
        r.m5A = usd("20.50");
        r.m6A = usd("2100"), r.m6B = usd("1640"), r.m6C = usd("460");
        r.m7A = usd("2000"), r.m7B = usd("1500"), r.m7C = usd("500");
        r.m8A = usd("12000"), r.m8B = usd("9240"), r.m8C = usd("2760");
        r.m9A = usd("6000"), r.m9B = usd("5400"), r.m9C = usd("600");
        r.mSBA = usd("720"), r.mSBB = usd("570"), r.mSBC = usd("150");
        r.mTotUnsold = usd("1800");
        r.mA = usd("1560"), r.mB = usd("900"), r.mC = usd("9"), r.mD = usd("70"), r.mE = usd("180");
        r.mF = usd("25"), r.mG = usd("35"), r.mH = usd("1000"), r.mI = usd("60"), r.mJ = usd("30"), r.mK = usd("20");
        r.mL = usd("-15.25"), r.mM = usd("25");
    } else {
        r.mPTgame = 5;
        r.m2A = usd("300"), r.m2B = usd("100"), r.m2C = usd("200");
        r.m5A = usd("22.25");
        r.m7A = usd("1500"), r.m7B = usd("1125"), r.m7C = usd("375");
        r.m8A = usd("8000"), r.m8B = usd("6160"), r.m8C = usd("1840");
        r.m9A = usd("3000"), r.m9B = usd("2700"), r.m9C = usd("300");
        r.mA = usd("1040"), r.mB = usd("500"), r.mC = usd("6"), r.mD = usd("50"), r.mE = usd("120");
        r.mF = usd("20"), r.mG = usd("25"), r.mH = usd("480"), r.mI = usd("40"), r.mJ = usd("20"), r.mK = usd("10");
        r.mL = usd("-10.25"), r.mM = usd("15");
    }
    management::computeCompareSite(c, saved);
    return c;
}

management::ComparisonPages march(int sites = 2) {
    management::ComparisonPages p;
    p.orgName = "Lakeside Lions";
    p.orgLic = "04512";
    p.monthText = "March";
    p.yearText = "2025";
    p.saved = savedMarch();
    // Site 001 and every fifth after it a bingo site, the others as site 002.
    for (int i = 0; i < sites; ++i) p.sites.push_back(site("00" + std::to_string(i + 1), p.saved, i % 5 == 0));
    return p;
}

const print::RecordingPrinter& drawn(pagetest::RecordedPages& pages, const management::ComparisonPages& p) {
    return pages.draw(management::amountGridLayout(), "  LAKESIDE LIONS GAMBLING ", 0, 0,
                      [&](app::ReportPageFrame& f) { management::drawComparison(f, p); });
}

enum Style { Plain, Bold, Leader };
struct Cell {
    const char* text;
    int cells;  // from the left margin, in twelfths of an inch
};
struct Row {
    const char* label;
    int y;
    Style style;
    std::vector<Cell> cells;  // the Total column, site 001, site 002
};

// March's page: each row's label at the margin and its cells, the Total column ending 40 cells from the
// margin and the sites' 49 and 58, each placed by its character count (counts further left, amounts of
// more than five characters with a blank in front, the reimbursement with four).
const std::vector<Row> kMarchRows = {
    {"Active Sites", 670, Plain, {{"2", 37}, {"(001)", 45}, {"(002)", 54}}},
    {"Paper-Pulltab Games Closed", 770, Plain, {{"14", 37}, {"9", 47}, {"5", 56}}},
    {"INCOME", 890, Bold, {}},
    {"Standard Bingo Gross", 1010, Plain, {{" 5000.00", 33}, {" 5000.00", 42}, {"0.00", 54}}},
    {"   Prizes", 1090, Plain, {{" 3750.00", 33}, {" 3750.00", 42}, {"0.00", 54}}},
    {"   Net", 1170, Plain, {{" 1250.00", 33}, {" 1250.00", 42}, {"0.00", 54}}},
    {"Raffles Gross", 1290, Plain, {{" 800.00", 34}, {" 550.00", 43}, {" 300.00", 52}}},
    {"   Prizes", 1370, Plain, {{" 300.00", 34}, {" 220.00", 43}, {" 100.00", 52}}},
    {"   Net", 1450, Plain, {{" 500.00", 34}, {" 330.00", 43}, {" 200.00", 52}}},
    {"Paddle Ticket Gross", 1570, Plain, {{" 600.00", 34}, {" 640.00", 43}, {"0.00", 54}}},
    {"   Prizes", 1650, Plain, {{" 400.00", 34}, {" 410.00", 43}, {"0.00", 54}}},
    {"   Net", 1730, Plain, {{" 200.00", 34}, {" 230.00", 43}, {"0.00", 54}}},
    {"Taxable Net: Bingo, Raffles, Paddle Tickets", 1850, Plain, {{" 1950.00", 33}, {" 1810.00", 42}, {" 200.00", 52}}},
    {"Interest/Other Income", 1970, Plain, {{"42.75", 35}, {"20.50", 44}, {"22.25", 53}}},
    {"Electronic Bingo", 2090, Plain, {{" 2000.00", 33}, {" 2100.00", 42}, {"0.00", 54}}},
    {"   Prizes", 2170, Plain, {{" 1580.00", 33}, {" 1640.00", 42}, {"0.00", 54}}},
    {"   Net", 2250, Plain, {{" 420.00", 34}, {" 460.00", 43}, {"0.00", 54}}},
    {"Tipboard Gross", 2370, Plain, {{" 3500.00", 33}, {" 2000.00", 42}, {" 1500.00", 51}}},
    {"   Prizes", 2450, Plain, {{" 2625.00", 33}, {" 1500.00", 42}, {" 1125.00", 51}}},
    {"   Net", 2530, Plain, {{" 875.00", 34}, {" 500.00", 43}, {" 375.00", 52}}},
    {"Paper-Pulltab Gross", 2650, Plain, {{" 20000.00", 32}, {" 12000.00", 41}, {" 8000.00", 51}}},
    {"   Prizes", 2730, Plain, {{" 15400.00", 32}, {" 9240.00", 42}, {" 6160.00", 51}}},
    {"   Net", 2810, Plain, {{" 4600.00", 33}, {" 2760.00", 42}, {" 1840.00", 51}}},
    {"Electronic-Pulltab Gross", 2930, Plain, {{" 9000.00", 33}, {" 6000.00", 42}, {" 3000.00", 51}}},
    {"   Prizes", 3010, Plain, {{" 8100.00", 33}, {" 5400.00", 42}, {" 2700.00", 51}}},
    {"   Net", 3090, Plain, {{" 900.00", 34}, {" 600.00", 43}, {" 300.00", 52}}},
    {"Sports Boards Gross", 3210, Plain, {{" 700.00", 34}, {" 720.00", 43}, {"0.00", 54}}},
    {"   Prizes", 3290, Plain, {{" 560.00", 34}, {" 570.00", 43}, {"0.00", 54}}},
    {"   Net", 3370, Plain, {{" 140.00", 34}, {" 150.00", 43}, {"0.00", 54}}},
    {"Total Gross", 3490, Plain, {{" 41642.75", 32}, {" 29030.50", 41}, {" 12822.25", 50}}},
    {"   Prizes", 3570, Plain, {{" 32715.00", 32}, {" 22730.00", 41}, {" 10085.00", 50}}},
    {"   Net before taxes & expenses . . (10C)", 3650, Leader, {{" 8927.75", 33}, {" 6300.50", 42}, {" 2737.25", 51}}},
    {"   Prizes as % of Gross", 3770, Leader, {{"78.6 %", 35}, {"78.3 %", 44}, {"78.7 %", 53}}},
    {"TAXES", 3930, Bold, {}},
    {"Bingo, Raffle & Paddle Ticket Tax on net", 4050, Plain, {{" 165.75", 34}, {" 154.00", 43}, {"17.00", 53}}},
    {"Combined Receipts & GCB Fee (or Site Share)", 4130, Plain, {{" 415.00", 34}, {" 267.00", 43}, {" 151.00", 52}}},
    {"Total due to MN Revenue (or Site Share)", 4250, Leader, {{" 580.75", 34}, {" 421.00", 43}, {" 168.00", 52}}},
    {"EXPENSES", 4410, Bold, {}},
    {"Gambling product purchase/paid", 4530, Plain, {{" 2600.00", 33}, {" 1560.00", 42}, {" 1040.00", 51}}},
    {"Compensation, Payroll", 4610, Plain, {{" 1400.00", 33}, {" 900.00", 43}, {" 500.00", 52}}},
    {"Penalty or Interest paid", 4690, Plain, {{"15.00", 35}, {"9.00", 45}, {"6.00", 54}}},
    {"Advertising", 4770, Plain, {{" 120.00", 34}, {"70.00", 44}, {"50.00", 53}}},
    {"Accounting, etc. services", 4850, Plain, {{" 300.00", 34}, {" 180.00", 43}, {" 120.00", 52}}},
    {"Rent", 4930, Plain, {{" 1500.00", 33}, {" 1000.00", 42}, {" 480.00", 52}}},
    {"Manager's bond, new or renewal", 5010, Plain, {{"45.00", 35}, {"25.00", 44}, {"20.00", 53}}},
    {"Local government investigation fee", 5090, Plain, {{"60.00", 35}, {"35.00", 44}, {"25.00", 53}}},
    {"Other expenses not listed above", 5170, Plain, {{" 180.00", 34}, {" 110.00", 43}, {"70.00", 53}}},
    {"Cash short(+) or long(-)", 5250, Plain, {{" (25.50)", 33}, {" (15.25)", 42}, {" (10.25)", 51}}},
    {"Reimbursement for shortages (credit)",
     5330,
     Plain,
     {{"    (40.00)", 33}, {"    (25.00)", 42}, {"    (15.00)", 51}}},
    {"Total Allowable Expenses", 5410, Leader, {{" 6154.50", 33}, {" 3848.75", 42}, {" 2285.75", 51}}},
    {"    Expenses as % of Net (10C)", 5530, Leader, {{"68.9 %", 35}, {"61.1 %", 44}, {"83.5 %", 53}}},
    {"NET PROFIT   [10C - Expenses - Tax Due]", 5690, Leader, {{" 2192.50", 33}, {" 2030.75", 42}, {" 283.50", 52}}},
    {"Unsold Paper-Pulltabs Value", 5890, Leader, {{" 3000.00", 33}, {" 1800.00", 42}, {"0.00", 54}}},
    {"% Sold of Closed Paper-Pulltabs", 6010, Leader, {{" 87.0 %", 34}, {" 87.0 %", 43}, {" 100.0 %", 51}}},
};

struct PrintedRun {
    int cells, y;
    std::string text;
    int size;
    bool bold;
};

// The runs of March's page in the order printed: the heading block, the "Total" heading, the labels
// (a leader row's dots, plain, then its label, bold), the revision tag, then the Total column's cells
// and each site's, bold on leader rows.
std::vector<PrintedRun> marchRuns(int page, int pages) {
    std::vector<PrintedRun> runs = {
        {0, 150, "LAKESIDE LIONS GAMBLING", 11, false},
        {60, 150, "Total and Individual Sites", 11, true},
        {0, 250, "Dudarore Vadadod and Reports", 11, false},
        {60, 250, "Active Sites (Premise Permit #)", 11, false},
        {0, 430, "Lakeside Lions  (04512)", 11, false},
        {60, 430, "March 2025        Page " + std::to_string(page) + " of " + std::to_string(pages), 11, false},
        {35, 590, "Total", 10, false},
    };
    const std::string dots = ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .";
    for (const Row& r : kMarchRows) {
        if (r.style == Leader) runs.push_back({0, r.y, dots, 10, false});
        runs.push_back({0, r.y, r.label, 10, r.style != Plain});
    }
    runs.push_back({0, 6210, "Qvd 07/18", 10, false});
    for (std::size_t column = 0; column < 3; ++column)
        for (const Row& r : kMarchRows)
            if (!r.cells.empty())
                runs.push_back({r.cells[column].cells, r.y, r.cells[column].text, 10, r.style == Leader});
    return runs;
}

void expectRuns(const print::RecordedPage& page, const std::vector<PrintedRun>& want) {
    ASSERT_EQ(page.texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const print::TextRun& t = page.texts[i];
        SCOPED_TRACE(std::to_string(i) + ": " + want[i].text);
        EXPECT_EQ(t.text, want[i].text);
        EXPECT_EQ(t.x, 300 + want[i].cells * 50);
        EXPECT_EQ(t.y, want[i].y);
        EXPECT_EQ(t.font, (print::Font{"Times New Roman", want[i].size, want[i].bold ? print::fsBold : print::fsNone}));
    }
}

TEST(ComparisonPrint, EveryRowsLabelAndCellsAtTheirPlacesAndTheRules) {
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p = drawn(pages, march());
    ASSERT_EQ(p.pageCount(), 1);
    const print::RecordedPage& page = p.pages()[0];
    expectRuns(page, marchRuns(1, 1));
    // The heading block's two rules across 88 cells.
    ASSERT_EQ(page.rules.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.rules[i].x1, 300);
        EXPECT_EQ(page.rules[i].x2, 300 + 88 * 50);
        EXPECT_EQ(page.rules[i].y1, i == 0 ? 390 : 570);
        EXPECT_EQ(page.rules[i].y2, page.rules[i].y1);
        EXPECT_EQ(page.rules[i].penWidth, 3);
    }
}

// Seven sites: five site columns on the first page, nine cells apart up to 85 cells from the margin,
// and the last two on the second page in the first two columns, each page with its heading block,
// labels and Total column and its number of the two.
TEST(ComparisonPrint, FiveSiteColumnsAPageAndTheRestOnTheNext) {
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p = drawn(pages, march(7));
    ASSERT_EQ(p.pageCount(), 2);

    std::vector<PrintedRun> first = marchRuns(1, 2);
    const auto valueRows =
        std::count_if(kMarchRows.begin(), kMarchRows.end(), [](const Row& r) { return !r.cells.empty(); });
    const std::vector<PrintedRun> site002(first.end() - valueRows, first.end());
    ASSERT_EQ(site002.front().text, "(002)");
    for (int k = 3; k <= 5; ++k)
        for (PrintedRun r : site002) {
            r.cells += 9 * (k - 2);
            if (r.text == "(002)") r.text = "(00" + std::to_string(k) + ")";
            first.push_back(r);
        }
    expectRuns(p.pages()[0], first);

    std::vector<PrintedRun> second = marchRuns(2, 2);
    for (PrintedRun& r : second) {
        if (r.text == "(001)") r.text = "(006)";
        if (r.text == "(002)") r.text = "(007)";
    }
    expectRuns(p.pages()[1], second);
    EXPECT_EQ(p.pages()[1].rules.size(), 2u);
}

// Losses and long counts: the Total column's net profit of -5.00 tested for its blank on its six
// characters and placed by five; a site's of -50.00 placed by five characters with no blank, one of
// -123.45 by six after its blank; closed-game counts of five digits without a blank in front.
TEST(ComparisonPrint, NetProfitLossesAndLongCountsByTheirRules) {
    management::ComparisonPages p;
    p.orgName = "Lakeside Lions";
    p.orgLic = "04512";
    p.monthText = "March";
    p.yearText = "2025";
    p.saved.SITES = 2;
    p.saved.GAMES = 12345;
    p.saved.M10C = usd("100");
    p.saved.mA = usd("105");
    for (const auto& [code, expenses] : {std::pair{"001", "150"}, std::pair{"002", "223.45"}}) {
        management::CompareSite c;
        c.site = code;
        c.r.mPTgame = 23456;
        c.r.m5A = usd("100");
        c.r.mA = usd(expenses);
        management::computeCompareSite(c, p.saved);
        p.sites.push_back(c);
    }
    pagetest::RecordedPages pages;
    const print::RecordedPage& page = drawn(pages, p).pages().at(0);
    const auto cellsOn = [&](int y) {
        std::vector<std::pair<std::string, int>> out;
        for (const print::TextRun& t : page.texts)
            if (t.y == y && t.x > 300 + 20 * 50) out.emplace_back(t.text, (t.x - 300) / 50);
        return out;
    };
    using Cells = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(cellsOn(770), (Cells{{"12345", 40 - 6}, {"23456", 49 - 6}, {"23456", 58 - 6}}));
    EXPECT_EQ(cellsOn(5690), (Cells{{" (5.00)", 40 - 5}, {"(50.00)", 49 - 5}, {" (123.45)", 58 - 6}}));
}

}  // namespace
