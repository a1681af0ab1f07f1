// The printed LG100A drawn from a computed site on the recording printer: amounts on their edges in
// both formats with the blank of wide figures, the heading's check box, run heading and the fields an
// unnamed organization leaves out, line 29 with and without the month's saved Form G1, what the
// settings' left offset moves, the long/short report, every text and rule at its place, and the
// single copy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "gcb/Lg100aPrint.h"
#include "platform/print/Printer.h"
#include "support/PrintedPlaces.h"

using core::Amount;
using gcb::Lg100aHeading;
using gcb::Lg100aResult;

namespace {

constexpr int C = 50, L = 100;  // 600 dots an inch

Amount usd(const char* text) { return *Amount::fromTyped(text); }

Lg100aHeading heading() {
    Lg100aHeading h;
    h.orgName = "Lakeside Lions";
    h.orgLic = "12345";
    h.siteName = "Corner Bar";
    h.siteNumber = "001";
    h.monthText = "March";
    h.yearText = "2024";
    return h;
}

Lg100aResult aSite() {
    Lg100aResult r;
    r.m8A = usd("1988"), r.m8B = usd("1500"), r.m8C = usd("488"), r.mPTgame = 1;
    r.m10A = usd("1988"), r.m10B = usd("1500"), r.m10C = usd("488");
    r.mA = usd("15"), r.mK = usd("45"), r.mM = usd("5");
    r.mStartBanks = usd("500"), r.m25B = usd("20"), r.mEndInv = usd("300");
    r.mTaxShare = usd("41.48"), r.m26 = usd("391.52"), r.mFoundX = true;
    return r;
}

// The long/short report of `r` printed as its own document on `printer`.
void printLongShort(print::RecordingPrinter& printer, const Lg100aResult& r) {
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), {}, gcb::lg100aLayout());
    f.begin();
    gcb::drawLongShort(f, heading(), r);
    f.end();
}

class Printed {
public:
    Printed(const Lg100aHeading& h, const Lg100aResult& r, int leftRight = 0)
        : left(5 * C + (C / 2) * leftRight) {
        app::FrameSettings settings;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, gcb::lg100aLayout());
        f.begin();
        gcb::drawLg100a(f, h, r);
        f.end();
    }
    const std::vector<print::TextRun>& texts() const { return printer.pages().at(0).texts; }
    const print::TextRun* exact(const std::string& s) const {
        for (const print::TextRun& t : texts())
            if (t.text == s) return &t;
        return nullptr;
    }
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
    // The run on line n's height right of `fromCell` (the line found by its number at page column 48 or
    // 47, or at cell 74 for lines 24 and 27 to 29), nearest the edge.
    std::optional<print::TextRun> onLine(int n, int fromCell) const {
        const std::string number = std::to_string(n);
        for (const print::TextRun& t : texts()) {
            if (t.text != number || !t.font.bold()) continue;
            const bool middle = n <= 11 && t.x == (n < 10 ? 48 : 47) * C;
            if (!middle && !(n > 11 && t.x == left + 74 * C)) continue;
            std::optional<print::TextRun> best;
            for (const print::TextRun& a : texts())
                if (a.y == t.y && a.x >= left + fromCell * C && a.text.find('.') != std::string::npos &&
                    a.text.find("  .  ") == std::string::npos && (!best || a.x > best->x))
                    best = a;
            return best;
        }
        return std::nullopt;
    }
    int cell(const print::TextRun& r) const { return (r.x - left) / C; }

    print::RecordingPrinter printer;
    const int left;
};

TEST(Lg100aPage, NetAmountsOnEdge87WithTheBlankOfAWideFigure) {
    struct Case {
        const char* line1Net;
        const char* printed;
        int fromCell;
    };
    for (const Case& c : {Case{"-12.34", " (12.34)", 81}, Case{"12.34", "12.34", 82}, Case{"-1.50", "(1.50)", 82}}) {
        SCOPED_TRACE(c.line1Net);
        Lg100aResult r = aSite();
        r.m8C = usd(c.line1Net);
        const Printed p(heading(), r);
        const auto net = p.onLine(1, 75);
        ASSERT_TRUE(net);
        EXPECT_EQ(net->text, c.printed);
        EXPECT_EQ(p.cell(*net), c.fromCell);
    }
}

TEST(Lg100aPage, ColumnsAAndBInFixedNotationAndLine6NetWithAMinus) {
    Lg100aResult r = aSite();
    r.m3WTA = usd("40"), r.m3WTB = usd("52.34"), r.m3WTC = usd("-12.34"), r.mWTgame = 2;
    const Printed p(heading(), r);
    const auto net6 = p.onLine(6, 75);
    ASSERT_TRUE(net6);
    EXPECT_EQ(net6->text, " -12.34");
    EXPECT_EQ(p.cell(*net6), 81);
    EXPECT_EQ(p.exact("1988.00")->x, p.left + 50 * C);  // A ends at 57
    EXPECT_EQ(p.exact("1500.00")->x, p.left + 66 * C);  // B ends at 73
    EXPECT_EQ(p.exact("- - -")->x, p.left + 69 * C);    // line 10 has no prizes
    EXPECT_EQ(p.exact("(2 games)")->x, p.left + 28 * C);
    EXPECT_EQ(p.exact("(1 games)")->x, p.left + 18 * C);
    // Line 11 prints its A and B parenthesised with the blank.
    EXPECT_EQ(p.exact(" 1988.00")->x, p.left + 50 * C);
}

// Line 24 adds every expense line a to l and takes the reimbursement of line 23 off; each line's
// amount a different power of two, so a line counted the wrong way shows in the total.
TEST(Lg100aPage, Line24AddsTheExpenseLinesLessTheReimbursement) {
    Lg100aResult r = aSite();
    r.mA = usd("1"), r.mB = usd("2"), r.mC = usd("4"), r.mE = usd("8"), r.mF = usd("16"), r.mG = usd("32");
    r.mH = usd("64"), r.mI = usd("128"), r.mJ = usd("256"), r.mK = usd("512"), r.mL = usd("1024");
    r.mM = usd("2048");
    {
        const Printed p(heading(), r);
        const auto l24 = p.onLine(24, 75);
        ASSERT_TRUE(l24);
        EXPECT_EQ(l24->text, "(1.00)");  // 2047 - 2048
        EXPECT_EQ(p.cell(*l24), 82);
    }
    // Line D has no line of its own on the page, but it is one of the expenses line 24 adds.
    r.mD = usd("4096");
    const Printed p(heading(), r);
    const auto l24 = p.onLine(24, 75);
    ASSERT_TRUE(l24);
    EXPECT_EQ(l24->text, " 4095.00");  // 2047 + 4096 - 2048, with the blank of a wide figure
}

// A site that lost money: the right column's totals print their negatives in parentheses, the ")" not
// counted in the width that decides the blank.
TEST(Lg100aPage, NegativeTotalsOfTheRightColumnInParentheses) {
    Lg100aResult r = aSite();
    r.mL = usd("-100");                                 // a long larger than the other expenses
    r.mStartBanks = usd("20"), r.m25B = usd("500");     // more to reimburse than the site started with
    r.m26 = usd("-391.52");
    const Printed p(heading(), r);
    struct Case {
        int line;
        const char* printed;
        int fromCell;
    };
    for (const Case& c : {Case{24, " (45.00)", 81}, Case{27, " (480.00)", 80}, Case{29, " (391.52)", 80}}) {
        SCOPED_TRACE(c.line);
        const auto amount = p.onLine(c.line, 75);
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->text, c.printed);
        EXPECT_EQ(p.cell(*amount), c.fromCell);
    }
}

TEST(Lg100aPage, InnerAmountsAndTheCreditOfLine23) {
    const Printed p(heading(), aSite());
    const int inner66 = 2 * p.left + 66 * C;
    EXPECT_EQ(p.exact("15.00")->x, inner66 - 5 * C);     // line 12
    EXPECT_EQ(p.exact("(5.00)")->x, inner66 - 5 * C);    // line 23, a credit
    EXPECT_EQ(p.exact("500.00")->x, inner66 - 6 * C);    // line 25, no blank
    const auto l24 = p.onLine(24, 75), l27 = p.onLine(27, 75);
    ASSERT_TRUE(l24 && l27);
    EXPECT_EQ(l24->text, "55.00");                       // 15 + 45 - 5
    EXPECT_EQ(l27->text, " 480.00");
    EXPECT_EQ(p.cell(*l27), 81);
}

TEST(Lg100aPage, LeftOffsetMovesCellsOnceInnerCellsTwiceAndPageColumnsNot) {
    const Printed plain(heading(), aSite()), moved(heading(), aSite(), 2);
    const auto x = [](const Printed& p, const std::string& s) { return p.exact(s)->x; };
    EXPECT_EQ(x(moved, "Paper Pulltabs") - x(plain, "Paper Pulltabs"), C);
    EXPECT_EQ(x(moved, "15.00") - x(plain, "15.00"), 2 * C);
    int middle = 0;
    for (const print::TextRun& t : moved.texts())
        if (t.font.bold() && t.text == "1") {
            if (t.x == 48 * C) ++middle;
        }
    EXPECT_EQ(middle, 1);
    bool eleven = false;
    for (const print::TextRun& t : moved.texts()) eleven |= t.text == "11" && t.x == 47 * C;
    EXPECT_TRUE(eleven);
}

TEST(Lg100aPage, HeadingCheckBoxRunAndUnnamedOrganization) {
    const Printed plain(heading(), aSite());
    EXPECT_TRUE(plain.exact("[  ] Check if amended"));
    EXPECT_FALSE(plain.find("Starting with"));
    EXPECT_FALSE(plain.find("(Specific to this Site only)"));
    EXPECT_EQ(plain.exact("12345")->x, plain.left + 78 * C);
    EXPECT_EQ(plain.exact("001")->x, plain.left + 51 * C);
    EXPECT_TRUE(plain.exact("March"));
    EXPECT_TRUE(plain.find("for this month"));

    Lg100aHeading h = heading();
    h.amended = true;
    h.forMonths = 3;
    h.excluded = true;
    const Printed run(h, aSite());
    EXPECT_TRUE(run.exact("[x] Check if amended"));
    const print::TextRun* start = run.exact("Starting with March 2024  for 3 months");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->x, run.left + 45 * C);
    EXPECT_TRUE(run.exact("(Specific to this Site only)"));
    const print::TextRun* label = run.find("Net profit after tax [11C - 24 - (41.48)*] for the period");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text.substr(label->text.size() - 18), ")*] for the period");

    h = heading();
    h.orgName.clear();
    const Printed unnamed(h, aSite());
    for (const char* gone : {"12345", "001", "March", "2024"}) EXPECT_FALSE(unnamed.exact(gone)) << gone;
    EXPECT_TRUE(unnamed.exact("Corner Bar"));
}

TEST(Lg100aPage, WithoutASavedFormG1Line29AsksForTheSaveAndPrintsZero) {
    Lg100aResult r = aSite();
    r.mFoundX = false;
    r.mTaxShare = r.m26 = Amount();
    const Printed p(heading(), r);
    EXPECT_TRUE(p.exact("Net profit after tax [11C - 24 - (0.00)*] for this month. . . . (you must Save G1 to complete)"));
    const auto l29 = p.onLine(29, 75);
    ASSERT_TRUE(l29);
    EXPECT_EQ(l29->text, "0.00");
}

TEST(Lg100aPage, ThePrintDateAfterTheRevisionMark) {
    EXPECT_TRUE(Printed(heading(), aSite()).exact("Qvd 07/18"));
    Lg100aHeading h = heading();
    h.printedOn = "04/02/2024";
    EXPECT_TRUE(Printed(h, aSite()).exact("Qvd 07/18    (printed 04/02/2024)"));
}

TEST(Lg100aPage, LongShortReport) {
    Lg100aResult r = aSite();
    r.mBingoLS = usd("10"), r.mBoothOpShort = usd("-8"), r.mDisPensShort = usd("2.5");
    print::RecordingPrinter printer;
    printLongShort(printer, r);
    ASSERT_EQ(printer.pageCount(), 1);
    const std::string page = printer.pageText(0);
    for (const char* s : {"LONG and/or SHORT REPORTED by 12345", "On LG100A for Corner Bar (001)  for March 2024",
                          "PAPER BINGO        =  10.00", "BOOTH-OP               =  (8.00)",
                          "DISPENSER              =  2.50", "Note: NEGATIVE '(  )' MEANS LONG."})
        EXPECT_NE(page.find(s), std::string::npos) << s << "\n" << page;
    const auto y = [&](const char* s) { return printer.findText(s, 0)->y; };
    EXPECT_EQ(y("SCHEDULE-B2's") - y("E-BINGO"), 2 * L);  // a blank line after e-bingo and the dispenser
    EXPECT_EQ(y("Note:") - y("DISPENSER"), 2 * L);
    EXPECT_EQ(y("BAR-OP") - y("SCHEDULE-B2's"), L);
    // The heading from the page's left margin; the rows start a line and a quarter under the rule.
    EXPECT_EQ(printer.findText("LONG and/or SHORT", 0)->x, 5 * C);
    ASSERT_EQ(printer.pages().at(0).rules.size(), 1u);
    EXPECT_EQ(y("PAPER BINGO") - printer.pages().at(0).rules[0].y1, L + L / 4);
}

// The long/short report line by line: the two heading lines in Times 12 bold a line and a half apart,
// the rule a line and a half under the second, the rows in Times 10 from cell 0, a blank line after
// e-bingo and the dispenser.
TEST(Lg100aPage, LongShortReportEveryLineAtItsPlace) {
    Lg100aResult r = aSite();
    r.mBingoLS = usd("10"), r.m2LS = usd("-1.25"), r.mePulltabLS = usd("3"), r.meBingoLS = usd("4");
    r.mBarOPShort = usd("5"), r.mBoothOpShort = usd("-8"), r.mDisPensShort = usd("2.5");
    print::RecordingPrinter printer;
    printLongShort(printer, r);
    ASSERT_EQ(printer.pageCount(), 1);
    const int x = 5 * C;
    testsupport::expectOnlyPlaced(
        printer.pages().at(0),
        {{"LONG and/or SHORT REPORTED by 12345", x, 200, "T12b"},
         {"On LG100A for Corner Bar (001)  for March 2024", x, 350, "T12b"},
         {"      PAPER BINGO        =  10.00", x, 625, "T10"},
         {"      RAFFLES                 =  (1.25)", x, 725, "T10"},
         {"      E-PULLTABS          =  3.00", x, 825, "T10"},
         {"      E-BINGO                  =  4.00", x, 925, "T10"},
         {"      SCHEDULE-B2's", x, 1125, "T10"},
         {"      BAR-OP                     =  5.00", x, 1225, "T10"},
         {"      BOOTH-OP               =  (8.00)", x, 1325, "T10"},
         {"      DISPENSER              =  2.50", x, 1425, "T10"},
         {"      Note: NEGATIVE '(  )' MEANS LONG.", x, 1625, "T10"}});
    testsupport::expectRules(printer.pages().at(0), {{x, 500, x + 86 * C, 500}});
}

// The page against the Board's form, as a person checks a printed LG100A: every caption, label, line
// number and amount at its place and height in its face, the dot leaders, and the rules of the boxes.
// A line is 100 dots and a cell 50; the page starts two lines down and five cells in; an inner cell
// counts the five cells twice; a page column is counted from the printable edge.
constexpr int X(int cell) { return 5 * C + cell * C; }
constexpr int Inner(int cell) { return 10 * C + cell * C; }

TEST(Lg100aPage, EveryTextAndRuleWhereTheFormHasIt) {
    Lg100aHeading h = heading();
    h.forMonths = 3;
    h.excluded = true;
    Lg100aResult r = aSite();
    r.mWHgame = 2, r.mWTgame = 4, r.mTBgame = 3, r.mSBgame = 5;
    const Printed p(h, r);
    ASSERT_EQ(p.printer.pageCount(), 1);

    std::vector<testsupport::Placed> items = {
        {"MINNESOTA GAMBLING CONTROL BOARD", X(0), 200, "T12b"},
        {"LG100A", X(78), 200, "A13b"},
        {"Starting with March 2024  for 3 months", X(45), 200, "A10b"},
        {"(Specific to this Site only)", X(60), 360, "A10b"},
        {"Lawful Gambling Receipts and Expenses by Site", X(0), 350, "A15b"},
        {"[  ] Check if amended", X(73), 475, "T9"},
        {"Organization Name", X(0), 610, "T9"},
        {"License Number", X(75), 610, "T9"},
        {"Lakeside Lions", X(0), 709, "T11"},
        {"12345", X(78), 709, "T11"},
        {"Location Name", X(0), 820, "T9"},
        {"Permit Number", X(47), 820, "T9"},
        {"Month Reported", X(62), 820, "T9"},
        {"Year Reported", X(76), 820, "T9"},
        {"Corner Bar", X(0), 920, "T11"},
        {"001", X(51), 920, "T11"},
        {"March", X(63), 920, "T11"},
        {"2024", X(78), 920, "T11"},
        {"A", X(51), 1045, "A10b"},
        {"B", X(68), 1045, "A10b"},
        {"C", X(82), 1045, "A10b"},
        {"Gross Profit", X(0), 1145, "A11b"},
        {"Gross Receipts", X(46), 1145, "T11"},
        {"Prizes Paid", X(64), 1145, "T11"},
        {"Net Receipts", X(77), 1145, "T11"},
        {"Paper Pulltabs", X(3), 1295, "T11"},
        {"(1 games)", X(18), 1295, "T11"},
        {"1988.00", X(50), 1295, "T11"},
        {"1500.00", X(66), 1295, "T11"},
        {" 488.00", X(81), 1295, "T11"},
        {"Electronic Pulltabs", X(3), 1445, "T11"},
        {"Standard Non-Linked Bingo  ", X(3), 1595, "T11"},
        {"Electronic Linked Bingo", X(3), 1745, "T11"},
        {"Paddle Tickets", X(3), 1895, "T11"},
        {"(2 games)", X(28), 1895, "T11"},
        {"Paddle Wheel with a Table", X(3), 2045, "T11"},
        {"(4 games)", X(28), 2045, "T11"},
        {"Raffles  ", X(3), 2195, "T11"},
        {"Tipboards", X(3), 2345, "T11"},
        {"(3 games)", X(18), 2345, "T11"},
        {"SportsBoards", X(3), 2495, "T11"},
        {"(5 games)", X(18), 2495, "T11"},
        {"Interest and other income", X(3), 2645, "T11"},
        {"- - -", X(69), 2645, "T11"},
        {"Totals  (add lines 1 through 9)", X(3), 2795, "T11"},
        {" 1988.00", X(50), 2795, "T11"},
        {" 1500.00", X(66), 2795, "T11"},
        {" 488.00", X(81), 2795, "T11"},
        {"Allowable Expenses paid during the month", X(0), 2995, "A11b"},
        {"15.00", Inner(66) - 5 * C, 3120, "T11"},
        {"45.00", Inner(66) - 5 * C, 4470, "T11"},
        {"(5.00)", Inner(66) - 5 * C, 4770, "T11"},
        {"24", X(74), 4920, "A10b"},
        {"24", X(0) + 10, 4920, "A10b"},
        {"Total of all allowable expenses    .  .  .  " + testsupport::dotLeader(30), X(3), 4920, "T11"},
        {"55.00", X(82), 4920, "T11"},
        {"Cash Banks", X(0), 5070, "A11b"},
        {"Starting cash banks for this Site (site records)", X(3), 5170, "T11"},
        {"500.00", Inner(66) - 6 * C, 5170, "T11"},
        {"Starting cash banks to be reimbursed after month end", X(3), 5320, "T11"},
        {"20.00", Inner(66) - 5 * C, 5320, "T11"},
        {"Total starting cash banks (subtract line 26 from 25)", X(3), 5470, "T11"},
        {" 480.00", X(81), 5470, "T11"},
        {"Ending Inventory", X(0), 5620, "A11b"},
        {"Dollar value of inventory on the end of the month for this site", X(3), 5720, "T11"},
        {" 300.00", X(81), 5720, "T11"},
        {"Net Profit", X(0), 5870, "A11b"},
        {"Net profit after tax [11C - 24 - (41.48)*] for the period", X(3), 5970, "T11"},
        {" 391.52", X(81), 5970, "T11"},
        {"* SiteTax = TotalTax [Site 11C/Total 11C]", X(25), 6070, "T11"},
        {"Qvd 07/18", X(0), 6170, "T11"},
    };
    // Lines 1 to 11: the leader at inner cell 2, the number at page column 48 (two digits: 47) and at
    // cell 1 (line 10: cell 0; line 11: 10 dots in).
    for (int n = 1; n <= 11; ++n) {
        const int y = 1295 + (n - 1) * 150;
        const std::string number = std::to_string(n);
        items.push_back({testsupport::dotLeader(27), Inner(2), y, "T11"});
        items.push_back({number, (n < 10 ? 48 : 47) * C, y, "A10b"});
        items.push_back({number, n < 10 ? X(1) : n == 10 ? X(0) : X(0) + 10, y, "A10b"});
    }
    // Lines 12 to 23 and 25, 26: the leader at inner cell 14, the letter (or number) at inner cell 54,
    // the letters g, h, k, l and m a hundredth of an inch further left, the number 10 dots in.
    const char* letters = "abcefghijklm";
    for (int n = 12; n <= 26; ++n) {
        if (n == 24) continue;
        const int y = n < 24 ? 3120 + (n - 12) * 150 : 5170 + (n - 25) * 150;
        const std::string mark = n < 24 ? std::string(1, letters[n - 12]) : std::to_string(n);
        const bool wide = n < 24 && std::string("ghklm").find(mark) != std::string::npos;
        items.push_back({testsupport::dotLeader(30), Inner(14), y, "T11"});
        items.push_back({mark, Inner(54) - (wide ? 6 : 0), y, "A10b"});
        items.push_back({std::to_string(n), X(0) + 10, y, "A10b"});
    }
    // Lines 27 to 29: the leader at cell 33, the numbers at cell 74 and 10 dots in.
    for (int n = 27; n <= 29; ++n) {
        const int y = 5470 + (n - 27) * 250;
        items.push_back({testsupport::dotLeader(30), X(33), y, "T11"});
        items.push_back({std::to_string(n), X(74), y, "A10b"});
        items.push_back({std::to_string(n), X(0) + 10, y, "A10b"});
    }
    testsupport::expectPlaced(p.printer.pages().at(0), items);

    // The rules: across the form (cells 0 to 86) and the boxes' upright sides.
    testsupport::expectRules(p.printer.pages().at(0),
                             {{X(0), 600, X(86), 600}, {X(0), 810, X(86), 810}, {X(0), 1020, X(86), 1020},
                              {X(74), 600, X(74), 800}, {X(46), 820, X(46), 1020}, {X(60), 820, X(60), 1020},
                              {X(74), 820, X(74), 1020}});
}

// A Specific Expenses site reported for one month: no run heading, and its own mark in the small face
// under the form's name.
TEST(Lg100aPage, TheSpecificExpensesMarkOfAOneMonthReport) {
    Lg100aHeading h = heading();
    h.excluded = true;
    const Printed p(h, aSite());
    EXPECT_FALSE(p.find("Starting with"));
    testsupport::expectPlaced(p.printer.pages().at(0), {{"LG100A", X(78), 200, "A13b"},
                                                        {"(Specific to this Site only)", X(60), 360, "A10b"},
                                                        {"Lawful Gambling Receipts and Expenses by Site", X(0), 350, "A15b"}});
}

// Only the lines of games played by the game print their count of games: pull-tabs, paddle tickets,
// paddle wheels, tipboards and sportsboards.
TEST(Lg100aPage, GameCountsOnlyOnTheLinesOfCountedGames) {
    Lg100aResult r = aSite();
    r.mWHgame = 2, r.mWTgame = 4, r.mTBgame = 3, r.mSBgame = 5;
    const Printed p(heading(), r);
    std::vector<std::tuple<std::string, int, int>> counts;
    for (const print::TextRun& t : p.texts())
        if (t.text.find(" games)") != std::string::npos) counts.emplace_back(t.text, t.x, t.y);
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"(1 games)", X(18), 1295}, {"(2 games)", X(28), 1895}, {"(4 games)", X(28), 2045},
        {"(3 games)", X(18), 2345}, {"(5 games)", X(18), 2495}};
    EXPECT_EQ(counts, expected);
}

// The page goes out once, whatever number of copies the print dialog held.
TEST(Lg100aPage, OneCopyWhateverTheDialogSaid) {
    print::RecordingPrinter printer;
    printer.setCopies(3);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, gcb::lg100aLayout());
    f.begin();
    gcb::drawLg100a(f, heading(), aSite());
    f.end();
    EXPECT_EQ(printer.copies(), 1);
}

}  // namespace
