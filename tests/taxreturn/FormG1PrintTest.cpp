// The printed Form G1 drawn from a computed month on the recording printer: the period texts of one
// and several months, the check boxes, the amounts on their edges with the blanks of wide figures, the
// lines the form adds itself, the printing date, what the settings' offsets move and what they leave
// at the page's own heights, every text and rule of both pages at its place, and the single copy.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "platform/print/Printer.h"
#include "support/PrintedPlaces.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/FormG1Print.h"

using core::Amount;
using namespace taxreturn;

namespace {

Amount usd(const char* text) { return g1test::G1Fixture::usd(text); }

constexpr int C = 50, L = 100;  // 600 dots an inch

// Cell n of the form: it starts four cells in.
constexpr int X(int cell) { return 4 * C + cell * C; }

FormG1Heading heading() {
    FormG1Heading h;
    h.orgName = "Lakeside Lions";
    h.address = "12 Shore Rd";
    h.email = "lions@example.org";
    h.city = "Lakeside";
    h.state = "MN";
    h.zip = "55000";
    h.phone = "218-5550100";
    h.fedID = "41-1234567";
    h.taxID = "7654321";
    h.licence = "12345";
    h.officer = "Pat Doe";
    h.monthText = "March";
    h.yearText = "2024";
    h.siteCount = 2;
    return h;
}

FormG1Result aMonth() {
    FormG1Result r;
    r.m1A = usd("5000"), r.m1B = usd("4000"), r.m1C = usd("1000");
    r.m4A = usd("5000"), r.m4B = usd("4000"), r.m4C = usd("1000");
    r.m10A = usd("5000"), r.m10B = usd("4000"), r.m10C = usd("1000");
    r.m11 = usd("85"), r.m13 = usd("85"), r.m17 = usd("85"), r.m19 = usd("6"), r.m20 = usd("91");
    r.m21 = usd("300"), r.m23 = usd("200"), r.m87 = usd("500"), r.m24B = usd("120"), r.m26 = usd("709");
    return r;
}

class Printed {
public:
    Printed(const FormG1Heading& h, const FormG1Result& r, int upDown = 0, int leftRight = 0)
        : left(4 * C + leftRight * C / 2), top(4 * L + (L / 4) * upDown) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, formG1Layout());
        f.begin();
        drawFormG1(f, h, r);
        f.end();
    }
    const std::vector<print::TextRun>& texts(int page) const { return printer.pages().at(page).texts; }
    const print::TextRun* find(const std::string& s, int page = 0) const { return printer.findText(s, page); }
    const print::TextRun* exact(const std::string& s, int page = 0) const {
        for (const print::TextRun& t : texts(page))
            if (t.text == s) return &t;
        return nullptr;
    }
    // The amount printed in column C (or the single amount) of line n: the run on the line's y that
    // starts right of cell 74. The line is found by its bold number at cell 72 (lines 12 to 25) or by
    // its copy in the middle (lines 1 to 11).
    std::optional<print::TextRun> amountOf(int n, int page = 0) const {
        const std::string number = std::to_string(n);
        for (const print::TextRun& t : texts(page)) {
            if (t.text != number || !t.font.bold()) continue;
            const bool middle = n <= 11 && (t.x == (n < 10 ? 48 : 47) * C);
            if (!middle && !(n > 11 && t.x == left + 72 * C)) continue;
            for (const print::TextRun& a : texts(page))
                if (a.y == t.y && a.x >= left + 74 * C) return a;
        }
        return std::nullopt;
    }
    int cell(const print::TextRun& r) const { return (r.x - left) / C; }

    print::RecordingPrinter printer;
    const int left, top;
};

TEST(FormG1Page, OneMonthAndSeveralMonthsPrintTheirPeriods) {
    const Printed one(heading(), aMonth());
    ASSERT_EQ(one.printer.pageCount(), 2);
    EXPECT_EQ(one.exact("March  2024")->x, one.left + 72 * C);
    EXPECT_EQ(one.exact("March  2024", 1)->x, one.left + 73 * C);
    EXPECT_FALSE(one.find("months"));

    FormG1Heading h = heading();
    h.forMonths = 3;
    const Printed three(h, aMonth());
    const std::string longForm = "From March  2024 for 3 months";
    int shown = 0;
    for (const print::TextRun& t : three.texts(0))
        if (t.text == longForm) ++shown;
    EXPECT_EQ(shown, 2);  // beside the title and in Month/Year
    testsupport::expectPlaced(three.printer.pages().at(0),
                              {{longForm, X(60), 550, "T11b"}, {longForm, X(72), 1070, "T11"}});
    testsupport::expectPlaced(three.printer.pages().at(1), {{"March  2024", X(73), 650, "T11"}});
    EXPECT_FALSE(three.find("months", 1));
    EXPECT_TRUE(three.exact("March  2024", 1));

    h.orgName.clear();
    const Printed unnamed(h, aMonth());
    EXPECT_FALSE(unnamed.find("March"));
    EXPECT_FALSE(unnamed.exact("12345"));
    EXPECT_FALSE(unnamed.exact("12345", 1));
}

TEST(FormG1Page, CheckBoxesAndTheLossLabel) {
    const Printed busy(heading(), aMonth());
    EXPECT_TRUE(busy.exact("[  ]  No gambling activity this month"));
    EXPECT_TRUE(busy.exact("[  ] Schedule NRL"));
    EXPECT_TRUE(busy.exact("[  ] Schedule ER"));
    EXPECT_TRUE(busy.exact("[  ]  Amended return"));
    EXPECT_TRUE(busy.exact("Sub-Total  (add lines 1 through 3)"));

    FormG1Result r = aMonth();
    r.m10C = Amount();
    r.m4C = usd("-250");
    r.mGameCount = 4;
    r.mSchedER = true;
    FormG1Heading h = heading();
    h.amended = true;
    const Printed quiet(h, r);
    EXPECT_TRUE(quiet.exact("[x]  No gambling activity this month"));
    EXPECT_TRUE(quiet.exact("[x] Schedule NRL"));  // line 15 is 0: the loss alone checks it
    EXPECT_TRUE(quiet.exact("[x] Schedule B2"));
    EXPECT_TRUE(quiet.exact("[x] Schedule ER"));
    EXPECT_TRUE(quiet.exact("[x]  Amended return"));
    EXPECT_TRUE(quiet.exact("Add lines 1 though 3 (A loss, Schedule-NRL attached)"));
    EXPECT_TRUE(quiet.exact("2  Raffles [x] Exempt, Schedule-ER attached"));
    EXPECT_EQ(quiet.amountOf(4)->text, "(250)");
}

// Each box of page 1 checked by its own figure of the month, and left empty at the figure's edge:
// one game on the Schedule B2s, a line 4C of zero, a cent of credit on line 15 or 16, a line 11C that
// is a loss rather than nothing. Line 4 calls itself a loss only below zero.
TEST(FormG1Page, EachBoxAndTheLossLabelFollowTheirFigures) {
    struct Case {
        const char* what;
        void (*set)(FormG1Result&);
        const char* printed;
    };
    const Case cases[] = {
        {"no games", [](FormG1Result& r) { r.mGameCount = 0; }, "[  ] Schedule B2"},
        {"one game", [](FormG1Result& r) { r.mGameCount = 1; }, "[x] Schedule B2"},
        {"line 4C zero", [](FormG1Result& r) { r.m4C = Amount(); }, "[  ] Schedule NRL"},
        {"line 4C zero: no loss", [](FormG1Result& r) { r.m4C = Amount(); }, "Sub-Total  (add lines 1 through 3)"},
        {"a cent of loss", [](FormG1Result& r) { r.m4C = usd("-0.01"); }, "[x] Schedule NRL"},
        {"a cent of NRL credit", [](FormG1Result& r) { r.m14 = usd("0.01"); }, "[x] Schedule NRL"},
        {"a negative NRL credit", [](FormG1Result& r) { r.m14 = usd("-5"); }, "[  ] Schedule NRL"},
        {"a cent of raffle credit", [](FormG1Result& r) { r.m15 = usd("0.01"); }, "[x] Schedule ER"},
        {"a negative raffle credit", [](FormG1Result& r) { r.m15 = usd("-5"); }, "[  ] Schedule ER"},
        {"line 11C a loss", [](FormG1Result& r) { r.m10C = usd("-5"); }, "[  ]  No gambling activity this month"},
        {"line 11C nothing", [](FormG1Result& r) { r.m10C = Amount(); }, "[x]  No gambling activity this month"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormG1Result r = aMonth();
        c.set(r);
        const Printed p(heading(), r);
        EXPECT_TRUE(p.exact(c.printed));
    }
}

// The game counts beside the labels of lines 2, 3, 7, 8 and 10: paddle tickets told apart by the
// table, raffle boards after the raffle label in either of its forms, and no count at all for a kind
// with no games. Line 2's label row is at 2374, line 3 at 2524, line 7 at 3124, line 8 at 3274 and
// line 10 at 3574.
TEST(FormG1Page, GameCountsBesideTheirLines) {
    struct Case {
        const char* what;
        void (*set)(FormG1Result&);
        std::vector<testsupport::Placed> printed;
    };
    const std::string raffle = "2  Raffles, for Exempt attach Schedule-ER";
    const std::string exempt = "2  Raffles [x] Exempt, Schedule-ER attached";
    const std::vector<Case> cases = {
        {"paddles without a table", [](FormG1Result& r) { r.mWHgame = 1; }, {{"(1 games)", X(15), 2524, "T11"}}},
        {"paddles with a table", [](FormG1Result& r) { r.mWTgame = 1; },
         {{"(1 games with Table)", X(15), 2524, "T11"}}},
        {"paddles of both kinds", [](FormG1Result& r) { r.mWHgame = 1, r.mWTgame = 1; },
         {{"(1 of the 2 are games with Table)", X(15), 2524, "T11"}}},
        {"paddles of both kinds, more with a table", [](FormG1Result& r) { r.mWHgame = 2, r.mWTgame = 5; },
         {{"(5 of the 7 are games with Table)", X(15), 2524, "T11"}}},
        {"one raffle board", [](FormG1Result& r) { r.mRBgame = 1; },
         {{raffle + "  (1 games)", X(1), 2374, "T11"}}},
        {"raffle boards of an exempt raffle", [](FormG1Result& r) { r.mRBgame = 3, r.mSchedER = true; },
         {{exempt + " (3 games)", X(1), 2374, "T11"}}},
        {"one tipboard, one pull-tab, one sports board",
         [](FormG1Result& r) { r.mTBgame = 1, r.mPTgame = 1, r.mSBgame = 1; },
         {{"(1 games)", X(12), 3124, "T11"}, {"(1 games)", X(18), 3274, "T11"}, {"(1 games)", X(18), 3574, "T11"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormG1Result r = aMonth();
        c.set(r);
        const Printed p(heading(), r);
        testsupport::expectPlaced(p.printer.pages().at(0), c.printed);
    }
    // A month without any of those games prints no count anywhere, not even a count of none.
    const Printed none(heading(), aMonth());
    for (const print::TextRun& t : none.texts(0)) {
        EXPECT_EQ(t.text.find(" games)"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("with Table)"), std::string::npos) << t.text;
    }
    EXPECT_TRUE(none.exact(raffle));
}

// Lines 1 to 11 each carry their own three figures of the month, A and B plain on edges 57 and 73,
// C on edge 87; line 5 has no column B. Line n is at 2224 + 150 (n - 1).
TEST(FormG1Page, EveryReceiptsLineShowsItsOwnThreeColumns) {
    FormG1Result r;
    Amount* columns[11][3] = {
        {&r.m1A, &r.m1B, &r.m1C}, {&r.m2A, &r.m2B, &r.m2C}, {&r.m3A, &r.m3B, &r.m3C},     {&r.m4A, &r.m4B, &r.m4C},
        {&r.m5A, nullptr, &r.m5C}, {&r.m6A, &r.m6B, &r.m6C}, {&r.m7A, &r.m7B, &r.m7C},    {&r.m8A, &r.m8B, &r.m8C},
        {&r.m9A, &r.m9B, &r.m9C}, {&r.mSBA, &r.mSBB, &r.mSBC}, {&r.m10A, &r.m10B, &r.m10C},
    };
    std::vector<testsupport::Placed> printed;
    for (int n = 1; n <= 11; ++n) {
        const int y = 2224 + (n - 1) * 150;
        const int edges[3] = {57, 73, 87};
        for (int col = 0; col < 3; ++col) {
            const std::string text = std::to_string(100 * n + col + 1);  // 101, 102, 103, ... 1103
            if (!columns[n - 1][col]) {
                printed.push_back({"- - -", X(69), y, "T11"});
                continue;
            }
            *columns[n - 1][col] = usd(text.c_str());
            printed.push_back({text, X(edges[col] - static_cast<int>(text.size())), y, "T11"});
        }
    }
    const Printed p(heading(), r);
    testsupport::expectPlaced(p.printer.pages().at(0), printed);
    int dashes = 0;
    for (const print::TextRun& t : p.texts(0))
        if (t.text == "- - -") ++dashes;
    EXPECT_EQ(dashes, 1);
}

TEST(FormG1Page, WideAndNegativeAmountsOnTheirEdges) {
    FormG1Result r = aMonth();
    r.m1C = usd("-1234");
    r.m9C = usd("123456");
    r.m16 = usd("123456");
    r.m20 = usd("123456");
    r.m21 = usd("123456");
    r.m26 = usd("1234");
    const Printed p(heading(), r);
    const auto c1 = p.amountOf(1), c9 = p.amountOf(9), l17 = p.amountOf(17);
    ASSERT_TRUE(c1 && c9 && l17);
    EXPECT_EQ(c1->text, "(1234)");
    EXPECT_EQ(p.cell(*c1), 82);
    EXPECT_EQ(c9->text, " 123456");
    EXPECT_EQ(p.cell(*c9), 81);
    EXPECT_EQ(l17->text, "123456");  // line 17 puts no blank in front
    EXPECT_EQ(p.cell(*l17), 81);
    const auto l21 = p.amountOf(21);  // the other tax lines do
    ASSERT_TRUE(l21);
    EXPECT_EQ(l21->text, " 123456");
    EXPECT_EQ(p.cell(*l21), 81);
    const auto l22 = p.amountOf(22, 1);
    ASSERT_TRUE(l22);
    EXPECT_EQ(l22->text, "  123456");  // lines 22 to 24: two blanks
    // The net profit counts its "$ " in the width: 1234 is wide and gets its blank.
    testsupport::expectPlaced(p.printer.pages().at(1), {{" $ 1234", X(81), 5300, "T11"}});
    // Columns A and B plain, ending at 57 and 73; line 5 has no prizes.
    const print::TextRun* a1 = p.exact("5000");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->x, p.left + 53 * C);
    EXPECT_EQ(p.exact("4000")->x, p.left + 69 * C);
    EXPECT_EQ(p.exact("- - -")->x, p.left + 69 * C);
}

// An amount with cents prints the same whole dollars in every column: interest of 12.49 is 12 in
// column A and in column C, and -0.49 prints as 0 with no parentheses.
TEST(FormG1Page, WholeDollarsAreRoundedOnceInEveryColumn) {
    FormG1Result r = aMonth();
    r.m5A = usd("12.49"), r.m5C = usd("12.49");
    r.m7A = usd("149.4999"), r.m7B = usd("0.5"), r.m7C = usd("148.9999");
    r.m9C = usd("-0.49");
    const Printed p(heading(), r);
    const auto c5 = p.amountOf(5), c7 = p.amountOf(7), c9 = p.amountOf(9);
    ASSERT_TRUE(c5 && c7 && c9);
    EXPECT_EQ(c5->text, "12");
    EXPECT_EQ(c7->text, "149");
    EXPECT_EQ(c9->text, "0");
    const auto onLine = [&](const print::TextRun& line, int edge) -> std::string {
        for (const print::TextRun& t : p.texts(0))
            if (t.y == line.y && t.x + static_cast<int>(t.text.size()) * C == p.left + edge * C) return t.text;
        return "";
    };
    EXPECT_EQ(onLine(*c5, 57), "12");
    EXPECT_EQ(onLine(*c7, 57), "149");
    EXPECT_EQ(onLine(*c7, 73), "1");
}

TEST(FormG1Page, LinesTheFormAddsItself) {
    FormG1Result r = aMonth();
    r.m20 = usd("91"), r.m21 = usd("300");
    r.m87 = usd("500"), r.m24B = usd("120");
    r.m22 = usd("999999");  // the calculator's own field is not what line 23 prints
    const Printed p(heading(), r);
    EXPECT_EQ(p.amountOf(23, 1)->text, "391");
    EXPECT_EQ(p.amountOf(25, 1)->text, "380");
    EXPECT_EQ(p.amountOf(21)->text, "91");
    const print::TextRun* start = p.exact("500", 1);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->x, p.left + 64 * C);  // 25a on edge 67
    EXPECT_TRUE(p.exact("Starting cash banks, total from LG100A's (site books)", 1));
    FormG1Heading oneSite = heading();
    oneSite.siteCount = 1;
    const Printed single(oneSite, r);
    testsupport::expectPlaced(single.printer.pages().at(1),
                              {{"Starting cash bank, from LG100A (site books)", X(5), 1910, "T11"}});
    const print::TextRun* profit = p.exact("$ 709", 1);
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->x, p.left + 82 * C);
    EXPECT_TRUE(p.exact("Chief Executive Officer", 1));
    EXPECT_TRUE(p.exact("Gambling Manger (Print)", 1));
    EXPECT_TRUE(p.exact("Preparer Name (Print)", 1));
}

TEST(FormG1Page, ThePrintDateOnBothPages) {
    const Printed plain(heading(), aMonth());
    for (int page : {0, 1}) EXPECT_TRUE(plain.exact("Qvd 07/18", page));
    FormG1Heading h = heading();
    h.printedOn = "04/02/2024";
    const Printed dated(h, aMonth());
    for (int page : {0, 1}) EXPECT_TRUE(dated.exact("Qvd 07/18  (Printed: 04/02/2024)", page)) << page;
}

TEST(FormG1Page, OffsetsMoveTheFormButNotTheFooterOrTheNetProfitDown) {
    const Printed still(heading(), aMonth());
    const Printed moved(heading(), aMonth(), -4, 2);
    const auto shift = [&](const std::string& s, int page) {
        const print::TextRun *a = still.exact(s, page), *b = moved.exact(s, page);
        EXPECT_TRUE(a && b) << s;
        return a && b ? std::pair{b->x - a->x, b->y - a->y} : std::pair{0, 0};
    };
    for (const char* s : {"MINNESOTA REVENUE", "Lakeside Lions", "Totals  (add lines 4 through 10)"})
        EXPECT_EQ(shift(s, 0), std::pair(C, -L)) << s;  // four quarter lines up, one cell right
    EXPECT_EQ(shift("Qvd 07/18", 0), std::pair(C, 0));
    EXPECT_EQ(shift("Qvd 07/18", 1), std::pair(C, 0));
    EXPECT_EQ(still.exact("Qvd 07/18", 1)->y, 59 * L);
    const auto netProfit = shift("$ 709", 1);
    EXPECT_EQ(netProfit, std::pair(C, 0));
    // The middle copy of the line numbers stays at its place from the printable edge.
    EXPECT_EQ(moved.amountOf(1)->text, "1000");
    int copies = 0;
    for (const print::TextRun& t : moved.texts(0))
        if (t.font.bold() && ((t.text == "7" && t.x == 48 * C) || (t.text == "11" && t.x == 47 * C))) ++copies;
    EXPECT_EQ(copies, 2);
}

// Both pages against the State's form, as a person checks a printed return: every caption, label,
// value and amount at its cell and height in its face, the dot leaders under the lines, both copies
// of each line number, and the rules that draw the boxes. A line is 100 dots and a cell 50; the form
// starts four lines down and four cells in; a line step is a line and a half.

TEST(FormG1Page, EveryTextAndRuleWhereTheFormHasIt) {
    FormG1Heading h = heading();
    h.manager = "Sam Roe";
    h.officerPhone = "218-5550101";
    h.prepBy = "Ann Poe";
    h.prepFirm = "Poe & Co";
    h.prepPhone = "218-5550102";
    FormG1Result r = aMonth();
    r.mGameCount = 4;
    r.mWHgame = 1, r.mTBgame = 3, r.mPTgame = 5, r.mSBgame = 2;
    const Printed p(h, r);
    ASSERT_EQ(p.printer.pageCount(), 2);

    struct Item {
        int page;
        std::string text;
        int x, y;
        const char* font;
    };
    std::vector<Item> items = {
        {0, "MINNESOTA REVENUE", X(0), 400, "T12b"},
        {0, "G1", X(83), 400, "A13b"},
        {0, "Lawful Gambling Monthly Tax Return", X(0), 550, "A15b"},
        {0, "Organization Name", X(0), 760, "T9"},
        {0, "Federal ID Number", X(42), 760, "T9"},
        {0, "Minnesota Tax ID", X(59), 760, "T9"},
        {0, "License Number", X(73), 760, "T9"},
        {0, "Lakeside Lions", X(0), 859, "T11"},
        {0, "41-1234567", X(44), 859, "T11"},
        {0, "7654321", X(61), 859, "T11"},
        {0, "12345", X(76), 859, "T11"},
        {0, "USmail Address ", X(0), 970, "T9"},
        {0, "[  ] Check if changed", X(25), 970, "T9"},
        {0, "E-mail Address", X(40), 970, "T9"},
        {0, "[  ] Check to subscribe to updates", X(50), 970, "T9"},
        {0, "Month/Year reported", X(72), 970, "T9"},
        {0, "12 Shore Rd", X(0), 1069, "T11"},
        {0, "lions@example.org", X(40), 1060, "T11"},
        {0, "March  2024", X(72), 1070, "T11"},
        {0, "City", X(0), 1180, "T9"},
        {0, "State", X(37), 1180, "T9"},
        {0, "Zip Code", X(50), 1180, "T9"},
        {0, "Number of Sites", X(72), 1180, "T9"},
        {0, "Lakeside", X(0), 1280, "T11"},
        {0, "MN", X(37), 1280, "T11"},
        {0, "55000", X(50), 1280, "T11"},
        {0, "2", X(76), 1280, "T11"},
        {0, "Number of all games reported", X(0), 1390, "T9"},
        {0, "Check all ", X(28), 1390, "T9"},
        {0, "[  ]  Amended return", X(37), 1390, "T9"},
        {0, "[  ]  Filing under extension", X(64), 1390, "T9"},
        {0, "that apply:", X(28), 1465, "T9"},
        {0, "on Schedule B2s for the month:", X(0), 1540, "T9"},
        {0, "4", X(21), 1525, "T11"},
        {0, "[  ]  No gambling activity this month", X(37), 1540, "T9"},
        {0, "[  ]  Final return", X(64), 1540, "T9"},
        {0, "This return includes:", X(0), 1664, "T9"},
        {0, "[x] Schedule B2", X(18), 1664, "T9"},
        {0, "[  ] Schedule NRL", X(33), 1664, "T9"},
        {0, "[  ] Schedule ER", X(48), 1664, "T9"},
        {0, "A", X(51), 1924, "A10b"},
        {0, "B", X(68), 1924, "A10b"},
        {0, "C", X(82), 1924, "A10b"},
        {0, "Gross Profit", X(2), 2074, "A10b"},
        {0, "Gross Receipts", X(46), 2074, "T11"},
        {0, "Prizes Paid", X(64), 2074, "T11"},
        {0, "Net Receipts", X(77), 2074, "T11"},
        {0, "Non-Linked Bingo", X(3), 2224, "T11"},
        {0, "2  Raffles, for Exempt attach Schedule-ER", X(1), 2374, "T11"},
        {0, "Paddle Tickets", X(3), 2524, "T11"},
        {0, "(1 games)", X(15), 2524, "T11"},
        {0, "Sub-Total  (add lines 1 through 3)", X(3), 2674, "T11"},
        {0, "Interest and/or other income", X(3), 2824, "T11"},
        {0, "- - -", X(69), 2824, "T11"},
        {0, "Electronic Linked Bingo", X(3), 2974, "T11"},
        {0, "Tipboards", X(3), 3124, "T11"},
        {0, "(3 games)", X(12), 3124, "T11"},
        {0, "Paper Pulltabs", X(3), 3274, "T11"},
        {0, "(5 games)", X(18), 3274, "T11"},
        {0, "Electronic Pulltabs", X(3), 3424, "T11"},
        {0, "SportsBoards", X(3), 3574, "T11"},
        {0, "(2 games)", X(18), 3574, "T11"},
        {0, "Totals  (add lines 4 through 10)", X(3), 3724, "T11"},
        {0, "5000", X(53), 2224, "T11"},
        {0, "4000", X(69), 2224, "T11"},
        {0, "1000", X(83), 2224, "T11"},
        {0, "1000", X(83), 2674, "T11"},
        {0, "1000", X(83), 3724, "T11"},
        {0, "Taxes and Fees", X(2), 3874, "A10b"},
        {0, "85", X(85), 4024, "T11"},
        {0, "0", X(86), 4624, "A11"},
        {0, "85", X(85), 4924, "T11"},
        {0, "6", X(86), 5224, "T11"},
        {0, "91", X(85), 5374, "T11"},
        {0, "Net receipts tax (multiply line 4C by 8.5% [0.085]; if negative, enter zero)", X(3), 4024, "T11"},
        {0, "Exempt raffle tax credit (from Schedule-ER)", X(3), 4624, "A11"},
        {0, "Total credits (add lines 15 and 16)", X(3), 4774, "T11"},
        {0, "TOTAL TAX DUE OR REFUND", X(3), 5374, "T11b"},
        {0, "(add lines 18, 19, 20)", X(30), 5374, "T11"},
        {0, "Continued on page 2", X(71), 5724, "T11"},
        {0, "Qvd 07/18", X(0), 5900, "T11"},

        {1, "MINNESOTA REVENUE", X(0), 400, "T12b"},
        {1, "G1 P2", X(80), 400, "A13b"},
        {1, "Lawful Gambling Monthly Tax Return", X(0), 550, "A15b"},
        {1, "(Continued)", X(45), 575, "T11"},
        {1, "March  2024", X(73), 650, "T11"},
        {1, "Organization Name", X(0), 760, "T9"},
        {1, "Federal ID Number", X(42), 760, "T9"},
        {1, "Minnesota Tax ID", X(59), 760, "T9"},
        {1, "License Number", X(73), 760, "T9"},
        {1, "Lakeside Lions", X(0), 859, "T11"},
        {1, "41-1234567", X(44), 859, "T11"},
        {1, "7654321", X(61), 859, "T11"},
        {1, "12345", X(76), 859, "T11"},
        {1, "Expenditures/Expenses", X(2), 1110, "A10b"},
        {1, "Lawful purpose expenditures (on GCB LG100C without gambling tax)", X(3), 1260, "T11"},
        {1, "Total lawful purpose expenditures (add lines 21 and 22)", X(3), 1410, "T11"},
        {1, "Allowable expenses (total of all GCB LG100A's)", X(3), 1560, "T11"},
        {1, "300", X(84), 1260, "T11"},
        {1, "391", X(84), 1410, "T11"},
        {1, "200", X(84), 1560, "T11"},
        {1, "Start Banks", X(2), 1760, "A10b"},
        {1, "500", X(64), 1910, "T11"},
        {1, "120", X(64), 2060, "T11"},
        {1, "380", X(84), 2210, "T11"},
        {1, " " + testsupport::dotLeader(23) + "  ", X(24), 1910, "T11"},
        {1, "25a", X(54), 1910, "A10b"},
        {1, "25  a", X(0), 1910, "A10b"},
        {1, "Starting cash banks, total from LG100A's (site books)", X(5), 1910, "T11"},
        {1, testsupport::dotLeader(24, "  ") + "  ", X(20), 2060, "T11"},
        {1, "25b", X(54), 2060, "A10b"},
        {1, "b", X(3), 2060, "A10b"},
        {1, "Unreimbursed start banks at month end", X(5), 2060, "T11"},
        {1, testsupport::dotLeader(40), X(15), 2210, "T11"},
        {1, "25", X(72), 2210, "A10b"},
        {1, "End of month cash balance in starting banks (subtract 25b from 25a)", X(3), 2210, "T11"},
        {1, "I declare that all information on this summary and tax return is true, correct and complete.", X(0), 2660,
         "T11b"},
        {1, "Chief Executive Officer", X(0), 2795, "T8"},
        {1, "Chief Executive Officer Signature", X(42), 2795, "T8"},
        {1, "Date", X(74), 2795, "T8"},
        {1, "Pat Doe", X(0), 2895, "T11b"},
        {1, "Phone:", X(74), 2996, "T8"},
        {1, "218-5550101", X(78), 2996, "T8b"},
        {1, "Gambling Manager", X(0), 3130, "T8"},
        {1, "Gambling Manager Signature", X(42), 3130, "T8"},
        {1, "Date", X(74), 3130, "T8"},
        {1, "Sam Roe", X(0), 3230, "T11b"},
        {1, "Phone:", X(74), 3331, "T8"},
        {1, "218-5550100", X(78), 3331, "T8b"},
        {1, "Preparer Name", X(0), 3475, "T8"},
        {1, "Name of Firm", X(16), 3475, "T8"},
        {1, "Preparer Signature", X(42), 3475, "T8"},
        {1, "Date", X(74), 3475, "T8"},
        {1, "Ann Poe", X(0), 3550, "T11b"},
        {1, "Poe & Co", X(16), 3650, "T11b"},
        {1, "Phone:", X(74), 3676, "T8"},
        {1, "218-5550102", X(78), 3676, "T8b"},
        {1, "Mail Form-G1 with schedules and any required attachments to:", X(0), 3827, "T11"},
        {1, "Minnesota Revenue, Mail Station 3350, St.Paul, MN 55146 - 3350", X(0), 3927, "T11"},
        {1,
         "Net profit this month: Gross profit (11C) minus Taxes due (line 21) minus Expenses (line 24) . . . . . . ",
         X(0), 5300, "T11"},
        {1, "$ 709", X(82), 5300, "T11"},
        {1, "Qvd 07/18", X(0), 5900, "T11"},
    };
    // Lines 1 to 11: the leader at cell 4, the number at cell 1 (two digits: 0) and its copy at 48
    // (47) cells from the printable edge; lines 12 to 24: the leader at cell 15 (line 12 a quarter
    // line left of cell 21), the numbers at 72 and 0.
    const std::string receiptsLeader = testsupport::dotLeader(26) + "   " + testsupport::dotLeader(3);
    for (int n = 1; n <= 11; ++n) {
        const int y = 2224 + (n - 1) * 150;
        const std::string number = std::to_string(n);
        items.push_back({0, receiptsLeader, X(4), y, "T11"});
        items.push_back({0, number, X(n < 10 ? 1 : 0), y, "A10b"});
        items.push_back({0, number, (n < 10 ? 48 : 47) * C, y, "A10b"});
    }
    for (int n = 12; n <= 24; ++n) {
        const int page = n <= 21 ? 0 : 1, y = n <= 21 ? 4024 + (n - 12) * 150 : 1260 + (n - 22) * 150;
        items.push_back({page, testsupport::dotLeader(40), n == 12 ? X(21) - L / 4 : X(15), y, "T11"});
        items.push_back({page, std::to_string(n), X(72), y, "A10b"});
        items.push_back({page, std::to_string(n), X(0), y, "A10b"});
    }
    for (int page : {0, 1}) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        std::vector<testsupport::Placed> placed;
        for (const Item& it : items)
            if (it.page == page) placed.push_back({it.text, it.x, it.y, it.font});
        testsupport::expectPlaced(p.printer.pages().at(page), placed);
    }

    // The rules: across the form (cells 0 to 86) and the boxes' upright sides.
    using testsupport::RuleLine;
    const auto across = [](int y) { return RuleLine{X(0), y, X(86), y}; };
    const auto upright = [](int x, int y1, int y2) { return RuleLine{x, y1, x, y2}; };
    const int signature = X(41) + C / 2;
    const std::vector<RuleLine> rules[2] = {
        {across(750), across(960), across(1170), across(1380), across(1640), across(1774), upright(X(39), 760, 960),
         upright(X(58), 760, 960), upright(X(71), 760, 1372), upright(X(39), 970, 1170), upright(X(27), 1375, 1640)},
        {across(750), across(960), across(2785), across(3120), across(3465), across(3775), upright(X(39), 760, 960),
         upright(X(58), 760, 960), upright(X(71), 760, 960), upright(signature, 2795, 3095),
         upright(signature, 3130, 3430), upright(signature, 3475, 3775)},
    };
    for (int page : {0, 1}) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        testsupport::expectRules(p.printer.pages().at(page), rules[page]);
    }
}

// The form goes out once, whatever number of copies the print dialog held.
TEST(FormG1Page, OneCopyWhateverTheDialogSaid) {
    print::RecordingPrinter printer;
    printer.setCopies(3);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, formG1Layout());
    f.begin();
    drawFormG1(f, heading(), aMonth());
    f.end();
    EXPECT_EQ(printer.copies(), 1);
}

}  // namespace

