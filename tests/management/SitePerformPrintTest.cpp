// The printed page of the site performance report for a hand-made month and year to date at 600 dots
// an inch (L 100, C 50, margin 4C, top 2L): every text at its place in its font and both rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "management/RecordedPages.h"
#include "management/SitePerformPrint.h"
#include "reportframe/ReportPageFrame.h"

using core::Amount;
using management::PerformanceColumn;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

struct Game {
    const char *gross, *prizes, *net;
    int count;
};
void setGame(Amount& g, Amount& pz, Amount& n, int& cnt, const Game& v) {
    g = usd(v.gross);
    pz = usd(v.prizes);
    n = usd(v.net);
    cnt = v.count;
}

// Elm Street Bar, one of three active sites, in March 2025 and from July 2024.
management::PerformancePage elmStreet() {
    management::PerformancePage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "04512";
    page.siteCode = "002";
    page.siteName = "Elm Street Bar";
    page.reportSiteCount = 3;
    page.reportMonthText = "March";
    page.reportYearText = "2025";
    page.fromMonthText = "July";
    page.fromYearText = "2024";
    page.periodMonths = 9;

    PerformanceColumn& m = page.month;
    setGame(m.BingoGross, m.BingoPrizes, m.BingoNet, m.BingoCount, {"2400", "1800", "600", 12});
    setGame(m.RaffleGross, m.RafflePrizes, m.RaffleNet, m.RaffleCount, {"500", "200", "300", 4});
    setGame(m.PaddleGross, m.PaddlePrizes, m.PaddleNet, m.PaddleCount, {"900", "600", "300", 150});
    m.OtherIncome = usd("35.50");
    setGame(m.EBingoGross, m.EBingoPrizes, m.EBingoNet, m.EBingoCount, {"1200", "900", "300", 3});
    setGame(m.TipboardGross, m.TipboardPrizes, m.TipboardNet, m.TipboardCount, {"3000", "2250", "750", 120});
    setGame(m.PulltabGross, m.PulltabPrizes, m.PulltabNet, m.PulltabCount, {"15000", "11250", "3750", 45});
    setGame(m.EPulltabGross, m.EPulltabPrizes, m.EPulltabNet, m.EPulltabCount, {"8000", "7200", "800", 5});
    setGame(m.SportsGross, m.SportsPrizes, m.SportsNet, m.SportsCount, {"0", "0", "0", 0});
    m.TotalGross = usd("31000");
    m.TotalPrizes = usd("24200");
    m.TotalNet = usd("6835.50");
    m.ExpenseA = usd("1500");
    m.ExpenseB = usd("-120");
    m.ExpenseD = usd("80");
    m.ExpenseE = usd("150");
    m.ExpenseHIJ = usd("1300");
    m.ExpenseCFGK = usd("220");
    m.ExpenseL = usd("-35");
    m.ExpenseM = usd("-50");
    m.TotalExpenses = usd("3045");
    m.TotalTax = usd("700");
    m.Share = usd("0.3125");
    m.TaxShare = usd("218.75");
    m.TaxPercent = usd("3.2002");
    m.NetProfit = usd("3571.75");
    m.UnsoldValue = usd("4200");
    m.UnpaidPrizes = usd("2940");

    PerformanceColumn& y = page.ytd;
    setGame(y.BingoGross, y.BingoPrizes, y.BingoNet, y.BingoCount, {"21000", "15750", "5250", 105});
    setGame(y.RaffleGross, y.RafflePrizes, y.RaffleNet, y.RaffleCount, {"4500", "1800", "2700", 30});
    setGame(y.PaddleGross, y.PaddlePrizes, y.PaddleNet, y.PaddleCount, {"7200", "4800", "2400", 8});
    y.OtherIncome = usd("310.25");
    setGame(y.EBingoGross, y.EBingoPrizes, y.EBingoNet, y.EBingoCount, {"10800", "8100", "2700", 9});
    setGame(y.TipboardGross, y.TipboardPrizes, y.TipboardNet, y.TipboardCount, {"27000", "20250", "6750", 1080});
    setGame(y.PulltabGross, y.PulltabPrizes, y.PulltabNet, y.PulltabCount, {"135000", "101250", "33750", 405});
    setGame(y.EPulltabGross, y.EPulltabPrizes, y.EPulltabNet, y.EPulltabCount, {"72000", "64800", "7200", 45});
    setGame(y.SportsGross, y.SportsPrizes, y.SportsNet, y.SportsCount, {"600", "450", "150", 2});
    y.TotalGross = usd("278100");
    y.TotalPrizes = usd("217200");
    y.TotalNet = usd("61210.25");
    y.ExpenseA = usd("13500");
    y.ExpenseB = usd("2400");
    y.ExpenseD = usd("720");
    y.ExpenseE = usd("1350");
    y.ExpenseHIJ = usd("11700");
    y.ExpenseCFGK = usd("1980");
    y.ExpenseL = usd("45");
    y.ExpenseM = usd("-200");
    y.TotalExpenses = usd("31495");
    y.TotalTax = usd("6300");
    y.Share = usd("0.33");
    y.TaxShare = usd("2079");
    y.TaxPercent = usd("3.3965");
    y.NetProfit = usd("27636.25");
    y.UnsoldValue = usd("4200");
    y.UnpaidPrizes = usd("2940");
    return page;
}

class PerformancePrint : public ::testing::Test {
protected:
    const print::RecordedPage& draw(const management::PerformancePage& p, int upDown = 0, int leftRight = 0) {
        const print::RecordingPrinter& printer =
            pages_.draw(management::performanceLayout(), "LAKESIDE LIONS GAMBLING  ", upDown, leftRight,
                        [&](app::ReportPageFrame& f) { management::drawPerformancePage(f, p); });
        EXPECT_EQ(printer.pageCount(), 1);
        return printer.pages().at(0);
    }

private:
    pagetest::RecordedPages pages_;
};

struct Text {
    int cells;  // from the left margin, in twelfths of an inch
    int y;
    const char* text;
    bool bold;
};

// The texts in the order printed, each at its place and in Times New Roman 11 (the revision tag 10).
void expectTexts(const print::RecordedPage& page, const std::vector<Text>& want, int leftX = 200, int down = 0) {
    ASSERT_EQ(page.texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const print::TextRun& t = page.texts[i];
        SCOPED_TRACE(std::to_string(i) + ": " + want[i].text);
        EXPECT_EQ(t.text, want[i].text);
        EXPECT_EQ(t.x, leftX + want[i].cells * 50);
        EXPECT_EQ(t.y, want[i].y + down);
        const int size = i + 1 == want.size() ? 10 : 11;
        EXPECT_EQ(t.font, (print::Font{"Times New Roman", size, want[i].bold ? print::fsBold : print::fsNone}));
    }
}

// The runs right of the nth run reading `label`, on its line, left to right, as (text, cells from the
// margin); empty when there is no such label.
std::vector<std::pair<std::string, int>> cellsOf(const print::RecordedPage& page, const std::string& label,
                                                 int nth = 0) {
    std::vector<std::pair<std::string, int>> out;
    for (const print::TextRun& l : page.texts)
        if (l.text == label && nth-- == 0) {
            for (const print::TextRun& t : page.texts)
                if (t.y == l.y && t.x > l.x) out.emplace_back(t.text, (t.x - 200) / 50);
            std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            break;
        }
    return out;
}
using Cells = std::vector<std::pair<std::string, int>>;

// The site's page: the heading block, then every row's label and cells, the month's amounts ending at
// 43 cells, counts at 48 and averages at 60, the year to date's at 72, 77 and 89; percentages one
// cell after the amount's edge (two below ten); the share ending at the amount's edge.
const std::vector<Text> kElmStreetPage = {
    // The heading block.
    {0, 200, "LAKESIDE LIONS GAMBLING  ", false},
    {67, 200, "Site Performance Summary", true},
    {0, 300, "Dudarore Vadadod for 1 of 3 Active Sites", false},
    {68, 300, "Lakeside Lions (04512)", false},
    {0, 500, "Elm Street Bar (002)", false},
    {35, 500, "March  2025", false},
    {59, 500, "Year-to-Date from July 2024 (9 Months)", false},
    {37, 675, "This", true},
    {65, 675, "Year", true},
    {0, 775, "SITE INCOME", true},
    {37, 775, "Month", true},
    {65, 775, "To-Date", true},
    {46, 775, "Count      Average", false},
    {75, 775, "Count      Average", false},
    // The games, each gross with its count and the averages by it.
    {0, 900, "Standard Bingo Gross", false},
    {36, 900, " 2400.00", false},
    {48, 900, "12", false},
    {54, 900, " 200.00", false},
    {64, 900, " 21000.00", false},
    {76, 900, "105", false},
    {83, 900, " 200.00", false},
    {2, 1000, "Prizes", false},
    {36, 1000, " 1800.00", false},
    {54, 1000, " 150.00", false},
    {64, 1000, " 15750.00", false},
    {83, 1000, " 150.00", false},
    {2, 1100, "Net", false},
    {37, 1100, " 600.00", false},
    {55, 1100, "50.00", false},
    {65, 1100, " 5250.00", false},
    {84, 1100, "50.00", false},
    {0, 1225, "Raffle Gross", false},
    {37, 1225, " 500.00", false},
    {49, 1225, "4", false},
    {54, 1225, " 125.00", false},
    {65, 1225, " 4500.00", false},
    {77, 1225, "30", false},
    {83, 1225, " 150.00", false},
    {2, 1325, "Prizes", false},
    {37, 1325, " 200.00", false},
    {55, 1325, "50.00", false},
    {65, 1325, " 1800.00", false},
    {84, 1325, "60.00", false},
    {2, 1425, "Net", false},
    {37, 1425, " 300.00", false},
    {55, 1425, "75.00", false},
    {65, 1425, " 2700.00", false},
    {84, 1425, "90.00", false},
    {0, 1550, "Paddle Wheel Gross", false},
    {37, 1550, " 900.00", false},
    {48, 1550, "150", false},
    {56, 1550, "6.00", false},
    {65, 1550, " 7200.00", false},
    {78, 1550, "8", false},
    {83, 1550, " 900.00", false},
    {2, 1650, "Prizes", false},
    {37, 1650, " 600.00", false},
    {56, 1650, "4.00", false},
    {65, 1650, " 4800.00", false},
    {83, 1650, " 600.00", false},
    {2, 1750, "Net", false},
    {37, 1750, " 300.00", false},
    {56, 1750, "2.00", false},
    {65, 1750, " 2400.00", false},
    {83, 1750, " 300.00", false},
    {0, 1875, "Interest and Other Income", false},
    {38, 1875, "35.50", false},
    {66, 1875, " 310.25", false},
    // Electronic games: an average and "avg.mon" only in the year to date.
    {0, 2000, "Electronic Bingo Gross", false},
    {36, 2000, " 1200.00", false},
    {64, 2000, " 10800.00", false},
    {77, 2000, "avg.mon", false},
    {82, 2000, " 1200.00", false},
    {2, 2100, "Prizes", false},
    {37, 2100, " 900.00", false},
    {65, 2100, " 8100.00", false},
    {83, 2100, " 900.00", false},
    {2, 2200, "Net", false},
    {37, 2200, " 300.00", false},
    {65, 2200, " 2700.00", false},
    {83, 2200, " 300.00", false},
    {0, 2325, "TipBoard Gross", false},
    {36, 2325, " 3000.00", false},
    {47, 2325, "120", false},
    {55, 2325, "25.00", false},
    {64, 2325, " 27000.00", false},
    {76, 2325, "1080", false},
    {84, 2325, "25.00", false},
    {2, 2425, "Prizes", false},
    {36, 2425, " 2250.00", false},
    {55, 2425, "18.75", false},
    {64, 2425, " 20250.00", false},
    {84, 2425, "18.75", false},
    {2, 2525, "Net", false},
    {37, 2525, " 750.00", false},
    {56, 2525, "6.25", false},
    {65, 2525, " 6750.00", false},
    {85, 2525, "6.25", false},
    {0, 2650, "Paper Pulltab Gross", false},
    {35, 2650, " 15000.00", false},
    {48, 2650, "45", false},
    {54, 2650, " 333.33", false},
    {63, 2650, " 135000.00", false},
    {76, 2650, "405", false},
    {83, 2650, " 333.33", false},
    {2, 2750, "Prizes", false},
    {35, 2750, " 11250.00", false},
    {54, 2750, " 250.00", false},
    {63, 2750, " 101250.00", false},
    {83, 2750, " 250.00", false},
    {2, 2850, "Net", false},
    {36, 2850, " 3750.00", false},
    {55, 2850, "83.33", false},
    {64, 2850, " 33750.00", false},
    {84, 2850, "83.33", false},
    {0, 2975, "Electronic Pulltab Gross", false},
    {36, 2975, " 8000.00", false},
    {64, 2975, " 72000.00", false},
    {77, 2975, "avg.mon", false},
    {82, 2975, " 1600.00", false},
    {2, 3075, "Prizes", false},
    {36, 3075, " 7200.00", false},
    {64, 3075, " 64800.00", false},
    {82, 3075, " 1440.00", false},
    {2, 3175, "Net", false},
    {37, 3175, " 800.00", false},
    {65, 3175, " 7200.00", false},
    {83, 3175, " 160.00", false},
    {0, 3300, "Sports Boards Gross", false},
    {39, 3300, "0.00", false},
    {49, 3300, "0", false},
    {56, 3300, "0.00", false},
    {66, 3300, " 600.00", false},
    {78, 3300, "2", false},
    {83, 3300, " 300.00", false},
    {2, 3400, "Prizes", false},
    {39, 3400, "0.00", false},
    {56, 3400, "0.00", false},
    {66, 3400, " 450.00", false},
    {83, 3400, " 225.00", false},
    {2, 3500, "Net", false},
    {39, 3500, "0.00", false},
    {56, 3500, "0.00", false},
    {66, 3500, " 150.00", false},
    {84, 3500, "75.00", false},
    // The totals.
    {0, 3625, "Site Total Gross", false},
    {35, 3625, " 31000.00", false},
    {63, 3625, " 278100.00", false},
    {2, 3725, "Total Prizes", false},
    {35, 3725, " 24200.00", false},
    {44, 3725, "78.0 % of gross", false},
    {63, 3725, " 217200.00", false},
    {73, 3725, "78.1 % of gross", false},
    {2, 3825, "Site Total Net", true},
    {36, 3825, " 6835.50", true},
    {64, 3825, " 61210.25", true},
    // The expenses, some with their share of all expenses.
    {0, 4025, "SITE EXPENSES", true},
    {0, 4150, "Gambling Product (A)", false},
    {36, 4150, " 1500.00", false},
    {44, 4150, "49.26 % of expenses", false},
    {64, 4150, " 13500.00", false},
    {73, 4150, "42.86 % of expenses", false},
    {0, 4250, "Compensation (B)", false},
    {36, 4250, " (120.00)", false},
    {45, 4250, "(3.94) %", false},
    {65, 4250, " 2400.00", false},
    {74, 4250, "7.62 %", false},
    {0, 4350, "Advertising (D)", false},
    {38, 4350, "80.00", false},
    {66, 4350, " 720.00", false},
    {0, 4450, "Accounting (E)", false},
    {37, 4450, " 150.00", false},
    {65, 4450, " 1350.00", false},
    {0, 4550, "Rent & Equivalent (H,I,J)", false},
    {36, 4550, " 1300.00", false},
    {44, 4550, "42.69 %", false},
    {64, 4550, " 11700.00", false},
    {73, 4550, "37.15 %", false},
    {0, 4650, "All Other Expenses (C,F,G,K)", false},
    {37, 4650, " 220.00", false},
    {65, 4650, " 1980.00", false},
    {0, 4750, "Cash long/short [long (-) credit] (L)", false},
    {37, 4750, " (35.00)", false},
    {67, 4750, "45.00", false},
    {0, 4850, "Reimbursement for shortages (credit) (M)", false},
    {37, 4850, " (50.00)", false},
    {65, 4850, " (200.00)", false},
    {0, 4950, "Total of Site Expenses", true},
    {36, 4950, " 3045.00", true},
    {44, 4950, "44.55 % of Site Net", true},
    {64, 4950, " 31495.00", true},
    {73, 4950, "51.45 % of Site Net", true},
    // The taxes, the site's share, the net profit and the unsold tickets.
    {0, 5150, "TAXES", true},
    {0, 5275, "Total Taxes & Fees (Due on Activity)", false},
    {37, 5275, " 700.00", false},
    {65, 5275, " 6300.00", false},
    {0, 5375, "Site Share (Site Total Net / Org.Total Net)", false},
    {38, 5375, "31.25 %", false},
    {67, 5375, "33.00 %", false},
    {0, 5475, "Site Share of Taxes & Fees", true},
    {37, 5475, " 218.75", true},
    {45, 5475, "3.20 % of Site Net", true},
    {65, 5475, " 2079.00", true},
    {74, 5475, "3.40 % of Site Net", true},
    {0, 5675, "SITE NET PROFIT after taxes & expenses", true},
    {36, 5675, " 3571.75", true},
    {44, 5675, "52.25 % of Site Net", true},
    {64, 5675, " 27636.25", true},
    {73, 5675, "45.15 % of Site Net", true},
    {0, 5875, "Unsold Paper-Pulltabs Value", false},
    {36, 5875, " 4200.00", false},
    {65, 5875, " 4200.00", false},
    {0, 5975, "Unused Prizes Value", false},
    {36, 5975, " 2940.00", false},
    {44, 5975, "70.0 % of ticket value", false},
    {65, 5975, " 2940.00", false},
    {73, 5975, "70.0 % of ticket value", false},
    // The revision tag, size 10.
    {0, 6175, "Qvd 01/16", false},
};

TEST_F(PerformancePrint, TheSitesPageEveryTextAtItsPlaceAndBothRules) {
    const print::RecordedPage& page = draw(elmStreet());
    expectTexts(page, kElmStreetPage);
    ASSERT_EQ(page.rules.size(), 2u);
    for (const print::Rule& r : page.rules) {
        EXPECT_EQ(r.x1, 200);
        EXPECT_EQ(r.x2, 200 + 90 * 50);
        EXPECT_EQ(r.y2, r.y1);
        EXPECT_EQ(r.penWidth, 3);
    }
    EXPECT_EQ(page.rules[0].y1, 450);
    EXPECT_EQ(page.rules[1].y1, 650);

    // Four quarter lines up and two half cells left move every text and rule a line up and a cell
    // left (a line down would put the revision tag at the page's foot past the sheet).
    const print::RecordedPage& moved = draw(elmStreet(), -4, -2);
    expectTexts(moved, kElmStreetPage, 150, -100);
    ASSERT_EQ(moved.rules.size(), 2u);
    EXPECT_EQ((std::array{moved.rules[0].x1, moved.rules[0].x2, moved.rules[0].y1}), (std::array{150, 4650, 350}));
    EXPECT_EQ((std::array{moved.rules[1].x1, moved.rules[1].x2, moved.rules[1].y1}), (std::array{150, 4650, 550}));
}

// The organization's page: its own names in the heading and on five rows; the tax row bold with the
// tax as a share of the net (700.00 of 6835.50 is 10.24 %, cut to four characters; 5400.00 of
// 61210.25 is 8.82 %); no share rows, the net profit a section step after the taxes.
TEST_F(PerformancePrint, TheOrganizationsPage) {
    management::PerformancePage p = elmStreet();
    p.organization = true;
    p.siteName = "Lakeside Lions";
    p.month.TaxShare = p.month.TotalTax;
    p.ytd.TotalTax = p.ytd.TaxShare = usd("5400");
    const std::pair<const char*, const char*> names[] = {
        {"Site Performance Summary", "All Active Sites Summary"},
        {"Dudarore Vadadod for 1 of 3 Active Sites", "Dudarore Vadadod and Reports for 3 Active Sites"},
        {"Elm Street Bar (002)", "Lakeside Lions"},
        {"SITE INCOME", "ALL SITES INCOME"},
        {"Site Total Gross", "Organization Total Gross"},
        {"Site Total Net", "Organization Total Net"},
        {"SITE EXPENSES", "TOTAL EXPENSES"},
        {"Total of Site Expenses", "Total of Expenses"},
    };
    const auto taxes = std::find_if(kElmStreetPage.begin(), kElmStreetPage.end(),
                                    [](const Text& t) { return std::string(t.text) == "TAXES"; });
    std::vector<Text> want(kElmStreetPage.begin(), taxes + 1);
    for (Text& t : want)
        for (const auto& [site, org] : names)
            if (std::string(t.text) == site) t.text = org;
    // From the taxes on.
    const std::vector<Text> tail = {
        {0, 5275, "Total Taxes & Fees (Due on Activity)", true},
        {37, 5275, " 700.00", true},
        {44, 5275, "10.2 % of Net", true},
        {65, 5275, " 5400.00", true},
        {73, 5275, "8.82 % of Net", true},
        {0, 5475, "NET PROFIT after taxes & expenses", true},
        {36, 5475, " 3571.75", true},
        {44, 5475, "52.25 % of Site Net", true},
        {64, 5475, " 27636.25", true},
        {73, 5475, "45.15 % of Site Net", true},
        {0, 5675, "Unsold Paper-Pulltabs Value", false},
        {36, 5675, " 4200.00", false},
        {65, 5675, " 4200.00", false},
        {0, 5775, "Unused Prizes Value", false},
        {36, 5775, " 2940.00", false},
        {44, 5775, "70.0 % of ticket value", false},
        {65, 5775, " 2940.00", false},
        {73, 5775, "70.0 % of ticket value", false},
        {0, 5975, "Qvd 01/16", false},
    };
    want.insert(want.end(), tail.begin(), tail.end());
    expectTexts(draw(p), want);
}

// The month's percentages of expenses at their limits, of 1000.00 of expenses: gambling product cut
// to four characters below 10 % and to five from 10 % on (moved a cell right below 10 %); the month's
// compensation cut to four characters between 0 and 10 %, six between -10 % and 0, seven from -10 %
// down and five from 10 % up (moved a cell right when within 10 % of 0).
TEST_F(PerformancePrint, ThePercentagesOfExpensesCutAndPlacedAtTheirLimits) {
    struct Case {
        const char *a, *b;
        Cells aCells, bCells;
    };
    const Case cases[] = {
        {"100", "99.96", {{" 100.00", 37}, {"10.00 % of expenses", 44}}, {{"99.96", 38}, {"10.0 %", 45}}},
        {"105", "100", {{" 105.00", 37}, {"10.50 % of expenses", 44}}, {{" 100.00", 37}, {"10.00 %", 44}}},
        {"1250", "105", {{" 1250.00", 36}, {"125.0 % of expenses", 44}}, {{" 105.00", 37}, {"10.50 %", 44}}},
        {"0", "1250", {{"0.00", 39}, {"0.00 % of expenses", 45}}, {{" 1250.00", 36}, {"125.0 %", 44}}},
        {"0", "-99.96", {{"0.00", 39}, {"0.00 % of expenses", 45}}, {{" (99.96)", 37}, {"(10.00 %", 45}}},
        {"0", "-100", {{"0.00", 39}, {"0.00 % of expenses", 45}}, {{" (100.00)", 36}, {"(10.00) %", 44}}},
        {"0", "-1250", {{"0.00", 39}, {"0.00 % of expenses", 45}}, {{" (1250.00)", 35}, {"(125.00 %", 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        management::PerformancePage p = elmStreet();
        p.month.ExpenseA = usd(c.a);
        p.month.ExpenseB = usd(c.b);
        p.month.TotalExpenses = usd("1000");
        const print::RecordedPage& page = draw(p);
        Cells a = cellsOf(page, "Gambling Product (A)"), b = cellsOf(page, "Compensation (B)");
        a.resize(2);
        b.resize(2);  // the month's cells
        EXPECT_EQ(a, c.aCells);
        EXPECT_EQ(b, c.bCells);
    }
}

// Counts at their limits (one cell right below 10, one left above 99 but never for the month's bingo,
// raffle and paddle counts), an average by a count of 1, and the electronic games' year to date:
// "avg.mon" and an average only for a gross above 0, no average without a count.
TEST_F(PerformancePrint, CountsAveragesAndElectronicGamesAtTheirLimits) {
    struct Case {
        const char* what;
        std::function<void(management::PerformancePage&)> change;
        const char* label;
        Cells cells;
    };
    const Case cases[] = {
        {"a month's tipboard count of 10",
         [](auto& p) { p.month.TipboardCount = 10; },
         "TipBoard Gross",
         {{" 3000.00", 36}, {"10", 48}, {" 300.00", 54}, {" 27000.00", 64}, {"1080", 76}, {"25.00", 84}}},
        {"a month's tipboard count of 99",
         [](auto& p) { p.month.TipboardCount = 99; },
         "TipBoard Gross",
         {{" 3000.00", 36}, {"99", 48}, {"30.30", 55}, {" 27000.00", 64}, {"1080", 76}, {"25.00", 84}}},
        {"a month's bingo count of 100",
         [](auto& p) { p.month.BingoCount = 100; },
         "Standard Bingo Gross",
         {{" 2400.00", 36}, {"100", 48}, {"24.00", 55}, {" 21000.00", 64}, {"105", 76}, {" 200.00", 83}}},
        {"a year's bingo count of 99 and a month's of 1",
         [](auto& p) {
             p.ytd.BingoCount = 99;
             p.month.BingoCount = 1;
         },
         "Standard Bingo Gross",
         {{" 2400.00", 36}, {"1", 49}, {" 2400.00", 53}, {" 21000.00", 64}, {"99", 77}, {" 212.12", 83}}},
        {"no electronic bingo in the year",
         [](auto& p) { p.ytd.EBingoGross = Amount(); },
         "Electronic Bingo Gross",
         {{" 1200.00", 36}, {"0.00", 68}, {"0.00", 85}}},
        {"electronic bingo refunds in the year",
         [](auto& p) { p.ytd.EBingoGross = usd("-30"); },
         "Electronic Bingo Gross",
         {{" 1200.00", 36}, {" (30.00)", 66}, {"0.00", 85}}},
        {"electronic bingo without a count",
         [](auto& p) { p.ytd.EBingoCount = 0; },
         "Electronic Bingo Gross",
         {{" 1200.00", 36}, {" 10800.00", 64}, {"avg.mon", 77}, {"0.00", 85}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        management::PerformancePage p = elmStreet();
        c.change(p);
        EXPECT_EQ(cellsOf(draw(p), c.label), c.cells);
    }
}

// Percentages at 0 or below: one shown always prints at 0 (a month without expenses to divide by),
// one shown only above 0 is left out; a ratio of two negatives (a year's loss, a year's credits) is
// shown; a gross that is not above 0 gives no prize percentage. A cash long of 5.00 is placed by five
// characters with no blank in front.
TEST_F(PerformancePrint, PercentagesAtZeroOrBelow) {
    struct Case {
        const char* what;
        std::function<void(management::PerformancePage&)> change;
        const char* label;
        Cells cells;
    };
    const Case cases[] = {
        {"a month of refunds, a year without games",
         [](auto& p) {
             p.month.TotalGross = usd("-100");
             p.month.TotalPrizes = usd("-80");
             p.ytd.TotalGross = p.ytd.TotalPrizes = Amount();
         },
         "Total Prizes",
         {{" (80.00)", 37}, {"0.00", 68}}},
        {"a month's credits above its expenses",
         [](auto& p) {
             p.month.ExpenseA = usd("20");
             p.month.TotalExpenses = usd("-10");
         },
         "Gambling Product (A)",
         {{"20.00", 38}, {"0.00 % of expenses", 45}, {" 13500.00", 64}, {"42.86 % of expenses", 73}}},
        {"no rent in the month",
         [](auto& p) { p.month.ExpenseHIJ = Amount(); },
         "Rent & Equivalent (H,I,J)",
         {{"0.00", 39}, {"0.00 %", 45}, {" 11700.00", 64}, {"37.15 %", 73}}},
        {"a month's credits, a year's credits and loss",
         [](auto& p) {
             p.month.TotalExpenses = usd("-10");
             p.ytd.TotalNet = usd("-1000");
             p.ytd.TotalExpenses = usd("-200");
         },
         "Total of Site Expenses",
         {{" (10.00)", 37}, {" (200.00)", 65}, {"20.00 % of Site Net", 73}}},
        {"a month's cash long of 5.00",
         [](auto& p) { p.month.ExpenseL = usd("-5"); },
         "Cash long/short [long (-) credit] (L)",
         {{"(5.00)", 38}, {"45.00", 67}}},
        {"no tax in the month",
         [](auto& p) { p.month.TaxShare = p.month.TaxPercent = Amount(); },
         "Site Share of Taxes & Fees",
         {{"0.00", 39}, {"0.00 % of Site Net", 45}, {" 2079.00", 65}, {"3.40 % of Site Net", 74}}},
        {"a month's loss, a year's loss on a negative net",
         [](auto& p) {
             p.month.NetProfit = usd("-100");
             p.ytd.TotalNet = usd("-1000");
             p.ytd.NetProfit = usd("-750");
         },
         "SITE NET PROFIT after taxes & expenses",
         {{" (100.00)", 36}, {" (750.00)", 65}, {"75.00 % of Site Net", 73}}},
        {"no unsold tickets in the month, a year's negative value",
         [](auto& p) {
             p.month.UnsoldValue = p.month.UnpaidPrizes = Amount();
             p.ytd.UnsoldValue = usd("-100");
             p.ytd.UnpaidPrizes = usd("-70");
         },
         "Unused Prizes Value",
         {{"0.00", 39}, {" (70.00)", 66}, {"70.0 % of ticket value", 73}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        management::PerformancePage p = elmStreet();
        c.change(p);
        EXPECT_EQ(cellsOf(draw(p), c.label), c.cells);
    }

    // The organization's tax: left out for a month without tax, shown for a year's negative tax on
    // a negative net.
    management::PerformancePage org = elmStreet();
    org.organization = true;
    org.month.TotalTax = org.month.TaxShare = Amount();
    org.ytd.TotalTax = org.ytd.TaxShare = usd("-50");
    org.ytd.TotalNet = usd("-1000");
    EXPECT_EQ(cellsOf(draw(org), "Total Taxes & Fees (Due on Activity)"),
              (Cells{{"0.00", 39}, {" (50.00)", 66}, {"5.00 % of Net", 73}}));
}

// One portrait copy, whatever copies and orientation the print dialog held.
TEST(PerformancePrintJob, OnePortraitCopyWhateverTheDialogSaid) {
    print::RecordingPrinter printer;
    printer.setCopies(3);
    printer.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{},
                           management::performanceLayout());
    f.begin();
    management::drawPerformancePage(f, elmStreet());
    f.end();
    EXPECT_EQ(printer.copies(), 1);
    EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
    EXPECT_EQ(printer.pageCount(), 1);
}

}  // namespace
