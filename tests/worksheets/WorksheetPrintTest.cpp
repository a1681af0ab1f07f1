// The printed worksheets' grid on pages of different widths and with the printer offsets, the
// type-of-operation boxes of a site, and every text and rule of both pages at its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "platform/print/Printer.h"
#include "support/PrintedPlaces.h"
#include "worksheets/WorksheetPrint.h"

using testsupport::Placed;
using testsupport::RuleLine;

namespace {

// WORKSHEET CS of `page` on a recording printer of 600 dots per inch whose landscape page is `inches` wide.
std::unique_ptr<print::RecordingPrinter> printCashShortage(const worksheets::CashShortagePage& page, double inches = 11,
                                                           int upDown = 0, int leftRight = 0) {
    auto p = std::make_unique<print::RecordingPrinter>(600, 600, 600 * 8, static_cast<int>(600 * inches));
    p->setOrientation(print::Orientation::Landscape);
    app::preparePrinter(*p);
    app::FrameSettings settings;
    settings.upDown = upDown;
    settings.leftRight = leftRight;
    app::ReportPageFrame f(*p, app::printerMetrics(*p), settings, worksheets::cashShortageLayout());
    f.begin();
    worksheets::drawCashShortage(f, page);
    f.end();
    return p;
}

// The same with every month's text "07/2023".
std::unique_ptr<print::RecordingPrinter> printCashShortage(double inches, int upDown, int leftRight) {
    worksheets::CashShortagePage page;
    for (int i = 0; i < 12; ++i) page.M[i] = "07/2023";
    return printCashShortage(page, inches, upDown, leftRight);
}

TEST(CashShortageSheet, TheCellIsATwelfthOfAnInchOrA130thOfThePage) {
    const struct {
        double inches;
        int cell;
    } cases[] = {{11.0, 50}, {12.0, 50}, {10.5, 48}, {10.0, 46}, {9.0, 41}};
    for (const auto& c : cases) {
        const auto p = printCashShortage(c.inches, 0, 0);
        const print::TextRun* title = p->findText("MINNESOTA REVENUE");
        const print::TextRun* form = p->findText("G1CS");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, 8 * c.cell) << c.inches;
        EXPECT_EQ(form->x - title->x, 112 * c.cell) << c.inches;
        EXPECT_EQ(title->y, 200);
    }
}

// A cell never grows past a twelfth of an inch: at 2400 dots an inch (a cell of 200 dots) a page of 26150
// dots, whose 130th is 201, keeps the cell at 200; one of 25870 takes its 130th, 199.
TEST(CashShortageSheet, AFinePrinterKeepsTheSmallerCell) {
    const struct {
        int width, cell;
    } cases[] = {{26150, 200}, {26000, 200}, {25870, 199}};
    for (const auto& c : cases) {
        print::RecordingPrinter p(2400, 2400, 2400 * 8, c.width);
        p.setOrientation(print::Orientation::Landscape);
        app::preparePrinter(p);
        app::ReportPageFrame f(p, app::printerMetrics(p), app::FrameSettings{}, worksheets::cashShortageLayout());
        f.begin();
        worksheets::drawCashShortage(f, worksheets::CashShortagePage{});
        f.end();
        const print::TextRun* title = p.findText("MINNESOTA REVENUE");
        const print::TextRun* form = p.findText("G1CS");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(title->x, 8 * c.cell) << c.width;
        EXPECT_EQ(form->x - title->x, 112 * c.cell) << c.width;
    }
}

TEST(CashShortageSheet, TheOffsetsMoveThePage) {
    // Four quarter lines down, two half cells left: one line down, one cell left.
    const auto p = printCashShortage(11.0, 4, -2);
    const print::TextRun* title = p->findText("MINNESOTA REVENUE");
    EXPECT_EQ(title->x, 7 * 50);
    EXPECT_EQ(title->y, 300);
    EXPECT_EQ(p->findText("Qvd 11/11")->y, 300 + 43 * 100);
}

TEST(CashShortageSheet, TheOperationBoxesOfASite) {
    const struct {
        bool booth, barOp, machine;
        const char* text;
    } cases[] = {{true, false, false, "[x] Booth    [  ] Bar-Op   [  ] Machine dispenser(s)"},
                 {true, true, false, "[x] Booth    [x] Bar-Op    [  ] Machine dispenser(s)"},
                 {true, true, true, "[x] Booth    [x] Bar-Op    [x] Machine dispenser(s)"},
                 {true, false, true, "[x] Booth    [  ] Bar-Op   [x] Machine dispenser(s)"},
                 {false, true, false, "[  ] Booth   [x] Bar-Op    [  ] Machine dispenser(s)"},
                 {false, true, true, "[  ] Booth   [x] Bar-Op    [x] Machine dispenser(s)"},
                 {false, false, true, "[  ] Booth   [  ] Bar-Op   [x] Machine dispenser(s)"},
                 {false, false, false, "[  ] Booth    [  ] Bar-Op   [  ] Machine dispenser(s)"}};
    for (const auto& c : cases) EXPECT_EQ(worksheets::operationBoxes(c.booth, c.barOp, c.machine), c.text);
}

// The twelve month texts of a year from July.
std::array<std::string, 12> monthsFromJuly(int year) {
    std::array<std::string, 12> m;
    for (int i = 0; i < 12; ++i) {
        const int month = (i + 6) % 12 + 1;
        m[i] = (month < 10 ? "0" : "") + std::to_string(month) + "/" + std::to_string(i < 6 ? year : year + 1);
    }
    return m;
}

// WORKSHEET CS on an 11-inch landscape page at 600 dots an inch: a cell is 50 dots (a twelfth of an
// inch, 130 of them fit), a line 100; the margin is 8 cells (400) and the top line two lines down (200).
TEST(CashShortageSheet, EveryTextAndRuleWhereTheFormHasIt) {
    worksheets::CashShortagePage page;
    page.M = monthsFromJuly(2023);
    for (auto* col : {&page.A, &page.B, &page.C, &page.D, &page.H}) col->fill("0.00");
    // July: short 45.00 against a limit of 30.00.
    page.A[0] = "10000.00", page.B[0] = "30.00", page.C[0] = "45.00", page.H[0] = "-15.00";
    // August had no gross receipts (its month prints alone), yet its H cell is September's E.
    page.H[1] = "-18.00";
    page.A[2] = "20000.00", page.B[2] = "60.00", page.C[2] = "10.00", page.D[2] = "-5.00", page.H[2] = "37.00";
    page.orgName = "Lakeside Lions", page.orgFedID = "41-1234567", page.orgTaxID = "7654321", page.orgLic = "12345";
    page.siteName = "Corner Bar", page.siteNumber = "001";
    page.booth = page.barOp = true;
    const auto printed = printCashShortage(page);
    const print::RecordingPrinter& p = *printed;
    ASSERT_EQ(p.pageCount(), 1);

    // x = 400 + 50 x cell; an amount of n characters ending at cell e starts at cell e - n.
    std::vector<Placed> items = {
        {"MINNESOTA REVENUE", 400, 200, "T11b"},
        {"G1CS", 6000, 200, "A12b"},
        {"WORKSHEET CS -- LAWFUL GAMBLING CASH SHORTAGE REIMBURSEMENT", 400, 350, "T11b"},
        {"Keep this for your records. Do not send this to the Department of Revenue nor to the Gambling Control "
         "Board.",
         400, 500, "T9"},
        {"Organization Name", 400, 660, "T9"},
        {"Federal ID Number", 4250, 660, "T9"},
        {"Minnesota Tax ID", 5050, 660, "T9"},
        {"License Number", 5750, 660, "T9"},
        {"Lakeside Lions", 400, 759, "T11"},
        {"41-1234567", 4350, 759, "T11"},
        {"7654321", 5150, 759, "T11"},
        {"12345", 5850, 759, "T11"},
        {"Site Name", 4250, 870, "T9"},
        {"Site Number", 5750, 870, "T9"},
        {"Type of operation ( 'x' all that apply):", 400, 966, "T11"},
        {"[x] Booth    [x] Bar-Op    [  ] Machine dispenser(s)", 1950, 961, "T11"},
        {"Corner Bar", 4250, 972, "T11"},
        {"001", 5900, 972, "T11"},
        // The column heads, a quarter line under the rule at 1076.
        {"A *", 1000, 1101, "T10"}, {"B", 1550, 1101, "T10"}, {"C", 2000, 1101, "T10"}, {"D", 2550, 1101, "T10"},
        {"E", 3050, 1101, "T10"}, {"F", 3600, 1101, "T10"}, {"G **", 4100, 1101, "T10"}, {"H", 4700, 1101, "T10"},
        {"Gross", 950, 1201, "T10"}, {"Shortage", 1450, 1201, "T10"}, {"Actual", 1950, 1201, "T10"},
        {"Current", 2450, 1201, "T10"}, {"Previous", 2975, 1201, "T10"}, {"Current YTD", 3425, 1201, "T10"},
        {"[Bar-Ops]", 3975, 1201, "T10"}, {"Adjusted YTD", 4500, 1201, "T10"},
        {"Month", 400, 1301, "T10"}, {"Receipts", 900, 1301, "T10"}, {"Limit", 1500, 1301, "T10"},
        {"-Long/+Short", 1850, 1301, "T10"}, {"Excess/Credit", 2350, 1301, "T10"}, {"Carry", 3000, 1301, "T10"},
        {"Carry  Forward", 3400, 1301, "T10"}, {"Reported", 4000, 1301, "T10"}, {"Carry  Forward", 4500, 1301, "T10"},
        {"    /Year", 400, 1401, "T10"}, {"Line 10A", 900, 1401, "T10"}, {"A x .003", 1450, 1401, "T10"},
        {"Line L", 1950, 1401, "T10"}, {"B minus C", 2400, 1401, "T10"}, {"Forward", 2975, 1401, "T10"},
        {"D plus E", 3500, 1401, "T10"}, {"Line M", 4050, 1401, "T10"}, {"F minus G", 4550, 1401, "T10"},
        // July, a line under the rule at 1511: D = B - C, E 0.00, F = E + D, G the D cell, H = F - G.
        {"10000.00", 900, 1611, "T11"}, {"30.00", 1500, 1611, "T11"}, {"45.00", 2000, 1611, "T11"},
        {"-15.00", 2450, 1611, "T11"}, {"0.00", 3050, 1611, "T11"}, {"-15.00", 3550, 1611, "T11"},
        {"0.00", 4150, 1611, "T11"}, {"-15.00", 4650, 1611, "T11"},
        // September: E is August's H cell; F = -18.00 + 50.00; H = 32.00 - (-5.00).
        {"20000.00", 900, 2011, "T11"}, {"60.00", 1500, 2011, "T11"}, {"10.00", 2000, 2011, "T11"},
        {"50.00", 2500, 2011, "T11"}, {"-18.00", 2950, 2011, "T11"}, {"32.00", 3600, 2011, "T11"},
        {"-5.00", 4100, 2011, "T11"}, {"37.00", 4700, 2011, "T11"},
        // The notes under the bottom rule at 4000, the year that of the twelfth month.
        {"All line numbers refer to the LG100A.  ** means monthly for Bar-Ops", 400, 4050, "T10"},
        {"Note:", 5250, 4050, "T10"},
        {"(+3) minus (-2)  = +5", 5500, 4050, "T10"},
        {"( -3) minus (-2)  =  -1", 5500, 4150, "T10"},
        {"( -3)   plus  (-2)  =  -5", 5500, 4250, "T10"},
        {"If column H is negative for June 2024 then a deposit equal to the amount must be made in the gambling "
         "account by July 20th ",
         400, 4200, "T10"},
        {"from non-gambling funds. Report the amount on line 23 (Use/Line 'M') of the June LG100A such that column H "
         "becomes zero.",
         400, 4300, "T10"},
        {"Qvd 11/11", 400, 4500, "T10"},
    };
    // Each month's text, two lines apart; only July and September have gross receipts.
    for (int i = 0; i < 12; ++i) items.push_back({page.M[i], 400, 1611 + 200 * i, "T11"});
    testsupport::expectOnlyPlaced(p.pages()[0], items);

    // The rules across to cell 119 (6350), and the upright ones between the identification boxes.
    testsupport::expectRules(p.pages()[0], {{400, 650, 6350, 650},
                                            {400, 860, 6350, 860},
                                            {400, 1076, 6350, 1076},
                                            {400, 1511, 6350, 1511},
                                            {400, 4000, 6350, 4000},
                                            {4200, 660, 4200, 860},
                                            {5000, 660, 5000, 860},
                                            {5700, 660, 5700, 860},
                                            {4200, 870, 4200, 1070},
                                            {5700, 870, 5700, 1070}});
}

// The star rating worksheet at 600 dots an inch: a cell 50 dots, a line 100; the margin is 6 cells (300)
// and the top line two lines down (200).
TEST(StarRatingSheet, EveryTextAndRuleWhereTheFormHasIt) {
    print::RecordingPrinter p;
    p.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), app::FrameSettings{}, worksheets::starRatingLayout());
    worksheets::StarRatingPage page;
    page.M = monthsFromJuly(2023);
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    struct Row {
        const char *A, *C, *D, *E, *B, *F, *G, *H;
    };
    const Row filled[] = {{"1000.00", "1000.00", "10.00", "20.00", "5.00", "35.00", "35.00", "3.50"},
                          {"2000.00", "3000.00", "20.00", "20.00", "-30.00", "10.00", "45.00", "1.50"},
                          {"3000.00", "6000.00", "30.00", "20.00", "5.00", "55.00", "100.00", "1.67"},
                          {"0.00", "6000.00", "0.00", "0.00", "0.00", "0.00", "100.00", "1.67"},
                          {"999.00", "6999.00", "999.00", "0.00", "0.00", "999.00", "1099.00", "15.70"}};
    for (int i = 0; i < 5; ++i) {
        const Row& r = filled[i];
        page.A[i] = r.A, page.C[i] = r.C, page.D[i] = r.D, page.E[i] = r.E;
        page.B[i] = r.B, page.F[i] = r.F, page.G[i] = r.G, page.H[i] = r.H;
    }
    // July to September saved, October not: November, though saved, prints no line.
    page.marked = {true, true, true, false, true};
    f.begin();
    worksheets::drawStarRating(f, page);
    f.end();
    ASSERT_EQ(p.pageCount(), 1);

    std::vector<Placed> items = {
        {"MINNESOTA LAWFUL GAMBLING", 300, 200, "T10b"},
        {"GAMBLING CONTROL BOARD", 4800, 200, "T10b"},
        {"STAR RATING WORKSHEET", 300, 300, "T12b"},
        {"Lawful Purpose Expenditure Rating", 4825, 300, "T10"},
        {"Organization Name", 300, 460, "T10"},
        {"For Fiscal Year", 2800, 460, "T10"},
        {"License Number", 5300, 460, "T10"},
        {"Lakeside Lions", 300, 560, "T11"},
        {"2023", 2950, 560, "T11"},
        {"12345", 5500, 560, "T11"},
        // The heads, each in its column's face.
        {"Month", 300, 670, "T10"}, {" Gross Profit", 900, 670, "T10"}, {" Year-to-Date", 1500, 670, "T10b"},
        {"  Taxes & Fees", 2250, 670, "T10"}, {"  Charitable", 3000, 670, "T10"}, {"Other LP", 3650, 670, "T10"},
        {"Total LG100C", 4200, 670, "T10"}, {"LPE Year-to-Date", 4900, 670, "T10b"}, {"LPE/Gross", 5600, 670, "T10"},
        {"/Year", 450, 770, "T10"}, {" This Month", 900, 770, "T10"}, {" Gross Profit", 1500, 770, "T10b"},
        {"  This Month", 2250, 770, "T10"}, {" This Month", 3000, 770, "T10"}, {" This Month", 3600, 770, "T10"},
        {" This Month", 4200, 770, "T10"}, {"Lawful Purpose", 4900, 770, "T10b"}, {"Year-to-Date", 5600, 770, "T10"},
        // The month lines from 920, a line and a half apart; an amount of n characters ending at cell e
        // starts at 300 + 50 x (e - n).
        {"07/2023", 350, 920, "T11"}, {"1000.00", 1000, 920, "T11"}, {"1000.00", 1650, 920, "T11b"},
        {"10.00", 2500, 920, "T11"}, {"20.00", 3250, 920, "T11"}, {"5.00", 3900, 920, "T11"},
        {"35.00", 4450, 920, "T11"}, {"35.00", 5250, 920, "T11b"}, {"3.50%", 5700, 920, "T11"},
        {"08/2023", 350, 1070, "T11"}, {"2000.00", 1000, 1070, "T11"}, {"3000.00", 1650, 1070, "T11b"},
        {"20.00", 2500, 1070, "T11"}, {"20.00", 3250, 1070, "T11"}, {"-30.00", 3800, 1070, "T11"},
        {"10.00", 4450, 1070, "T11"}, {"45.00", 5250, 1070, "T11b"}, {"1.50%", 5700, 1070, "T11"},
        {"09/2023", 350, 1220, "T11"}, {"3000.00", 1000, 1220, "T11"}, {"6000.00", 1650, 1220, "T11b"},
        {"30.00", 2500, 1220, "T11"}, {"20.00", 3250, 1220, "T11"}, {"5.00", 3900, 1220, "T11"},
        {"55.00", 4450, 1220, "T11"}, {"100.00", 5200, 1220, "T11b"}, {"1.67%", 5700, 1220, "T11"},
        // The totals of the three printed lines' D, E, B and F.
        {"__________", 2250, 2650, "T11"}, {"__________", 3000, 2650, "T11"},
        {"__________", 3600, 2650, "T11"}, {"__________", 4200, 2650, "T11"},
        {"Year-to-Date Totals", 1350, 2800, "T11"},
        {"60.00", 2500, 2800, "T11"}, {"60.00", 3250, 2800, "T11"}, {"(20.00)", 3750, 2800, "T11"},
        {"100.00", 4400, 2800, "T11"},
        {"For each 12-month period beginning July 1 a licensed organization will be evaluated by the Gambling "
         "Control Board",
         300, 3450, "T11"},
        {"Do not mail to the", 5200, 3450, "T11"},
        {"based on the percentage of lawful purpose expenditures compared to available gross profit for the period.",
         300, 3550, "T11"},
        {"Gambling Control Board.", 5200, 3550, "T11"},
        {"An organization that fails to expend a minimum of 30% of available gross profit on lawful purposes in the "
         "period",
         300, 3700, "T11"},
        {"to allowable expenses in the period is automatically on probation for the next 12-month period.", 300, 3800,
         "T11"},
        {"Report to Members.", 5200, 3800, "T11"},
    };
    testsupport::expectOnlyPlaced(p.pages()[0], items);

    // Rules across to cell 115 (6050); the identification block's uprights from 2 lines and 8 dots above
    // the rule under it.
    testsupport::expectRules(p.pages()[0], {{300, 450, 6050, 450},
                                            {300, 660, 6050, 660},
                                            {300, 870, 6050, 870},
                                            {300, 3400, 6050, 3400},
                                            {2700, 452, 2700, 660},
                                            {5200, 452, 5200, 660}});
}

}  // namespace

namespace {

// The star rating page's texts with the given months marked; every month's cells hold the month's
// number as its taxes and fees, 1.00 charitable, 2.00 other and the sum as the month's total.
std::vector<print::TextRun> starRatingTexts(const std::array<bool, 12>& marked) {
    print::RecordingPrinter p;
    p.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), app::FrameSettings{}, worksheets::starRatingLayout());
    worksheets::StarRatingPage page;
    page.M = monthsFromJuly(2023);
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        page.A[i] = "100.00", page.C[i] = std::to_string(100 * (i + 1)) + ".00";
        page.D[i] = n + ".00", page.E[i] = "1.00", page.B[i] = "2.00";
        page.F[i] = std::to_string(i + 4) + ".00", page.G[i] = "0.00", page.H[i] = "0.00";
    }
    page.marked = marked;
    f.begin();
    worksheets::drawStarRating(f, page);
    f.end();
    return p.pages().at(0).texts;
}

// Whether `s` is printed at (x, y), in the face `font` when one is given (as testsupport::face reads it).
bool printedAt(const std::vector<print::TextRun>& texts, const std::string& s, int x, int y,
               const char* font = nullptr) {
    return std::any_of(texts.begin(), texts.end(), [&](const print::TextRun& t) {
        return t.text == s && t.x == x && t.y == y && (!font || t.font == testsupport::face(font));
    });
}

}  // namespace

// A line per month from July while the months carry their mark, and the totals of the printed lines
// only; with no month printed, the foot still prints in Times New Roman 11.
TEST(StarRatingSheet, TheMonthsPrintedAndTheirTotals) {
    std::array<bool, 12> all;
    all.fill(true);
    std::array<bool, 12> noJuly = all;
    noJuly[0] = false;
    const struct {
        const char* name;
        std::array<bool, 12> marked;
        int lines;
        const char *taxes, *charitable, *other, *total;
    } cases[] = {
        // Taxes 1 + 2 + ... + 12 = 78, charitable 12 x 1, other 12 x 2, totals 4 + 5 + ... + 15 = 114.
        {"the whole year", all, 12, "78.00", "12.00", "24.00", "114.00"},
        {"July unmarked", noJuly, 0, "0.00", "0.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        const auto texts = starRatingTexts(c.marked);
        const auto months = monthsFromJuly(2023);
        // The month lines from 920, a line and a half (150) apart.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(printedAt(texts, months[i], 350, 920 + 150 * i), i < c.lines) << c.name << " " << months[i];
        // The underscores at 2650 and the totals at 2800: each ends at its column's end
        // (300 + 50 x end).
        const struct {
            const char* text;
            int end;
        } totals[] = {{c.taxes, 49}, {c.charitable, 64}, {c.other, 76}, {c.total, 88}};
        for (const auto& t : totals) {
            EXPECT_TRUE(printedAt(texts, t.text, 300 + 50 * (t.end - static_cast<int>(std::string(t.text).size())),
                                  2800, "T11"))
                << c.name << " " << t.text;
            EXPECT_TRUE(printedAt(texts, "__________", 300 + 50 * (t.end - 10), 2650, "T11")) << c.name;
        }
        EXPECT_TRUE(printedAt(texts, "Year-to-Date Totals", 1350, 2800, "T11")) << c.name;
    }
}

// Column E of each month carries the previous month's H cell as the worksheet shows it, and July's is
// 0.00 whatever June's cells hold; D, F and H are worked afresh from the month's own cells.
TEST(CashShortageSheet, EachMonthCarriesThePreviousMonthsHCell) {
    worksheets::CashShortagePage page;
    page.M = monthsFromJuly(2023);
    for (int i = 0; i < 12; ++i) {
        // Month i + 1: B 30.00, C 10.00 (D 20.00), G 0.00, and an H cell of i + 1 dollars that is not
        // the printed H (E + 20.00): the next month shows the cell, not the figure.
        page.A[i] = "10000.00", page.B[i] = "30.00", page.C[i] = "10.00", page.D[i] = "0.00";
        page.H[i] = std::to_string(i + 1) + ".00";
    }
    page.D[11] = "-7.00";  // June's G: its H is 11.00 + 20.00 + 7.00
    const auto printed = printCashShortage(page);
    const print::RecordingPrinter& p = *printed;
    const auto& texts = p.pages().at(0).texts;
    // A line is 100 dots, a cell 50 from the margin at 400; month i's line lies at 1611 + 200 i.
    const auto endsAt = [](int cell, const std::string& s) { return 400 + 50 * (cell - static_cast<int>(s.size())); };
    for (int i = 0; i < 12; ++i) {
        const int y = 1611 + 200 * i;
        const std::string e = i == 0 ? "0.00" : std::to_string(i) + ".00";
        const std::string fwd = std::to_string(i + 20) + ".00";
        const std::string h = i == 11 ? "38.00" : fwd;
        EXPECT_TRUE(printedAt(texts, e, endsAt(57, e), y)) << page.M[i] << " E " << e;
        EXPECT_TRUE(printedAt(texts, fwd, endsAt(69, fwd), y)) << page.M[i] << " F " << fwd;
        EXPECT_TRUE(printedAt(texts, h, endsAt(91, h), y)) << page.M[i] << " H " << h;
    }
}

// Each worksheet goes out as one copy on a landscape page, whatever number of copies and orientation
// the print dialog held.
TEST(WorksheetPages, OneLandscapeCopyWhateverTheDialogHeld) {
    const struct {
        const char* name;
        app::FrameLayout layout;
        std::function<void(app::ReportPageFrame&)> draw;
    } sheets[] = {
        {"cash shortage", worksheets::cashShortageLayout(),
         [](app::ReportPageFrame& f) { worksheets::drawCashShortage(f, worksheets::CashShortagePage{}); }},
        {"star rating", worksheets::starRatingLayout(),
         [](app::ReportPageFrame& f) { worksheets::drawStarRating(f, worksheets::StarRatingPage{}); }},
    };
    for (const auto& s : sheets) {
        print::RecordingPrinter printer;
        printer.setCopies(3);
        printer.setOrientation(print::Orientation::Portrait);
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, s.layout);
        f.begin();
        s.draw(f);
        f.end();
        EXPECT_EQ(printer.copies(), 1) << s.name;
        EXPECT_EQ(printer.orientation(), print::Orientation::Landscape) << s.name;
        EXPECT_EQ(printer.pageCount(), 1) << s.name;
    }
}
