// The printed Form G1 drawn from a computed month on the recording printer: the period texts of one
// and several months, the check boxes, the amounts on their edges with the blanks of wide figures, the
// lines the form adds itself, the printing date, and what the settings' offsets move and what they
// leave at the page's own heights.
#include <gtest/gtest.h>

#include <optional>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "platform/print/Printer.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/FormG1Print.h"

using core::Amount;
using namespace taxreturn;

namespace {

Amount usd(const char* text) { return g1test::G1Fixture::usd(text); }

constexpr int C = 50, L = 100;  // 600 dots an inch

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

TEST(FormG1Page, WideAndNegativeAmountsOnTheirEdges) {
    FormG1Result r = aMonth();
    r.m1C = usd("-1234");
    r.m9C = usd("123456");
    r.m16 = usd("123456");
    r.m21 = usd("123456");
    const Printed p(heading(), r);
    const auto c1 = p.amountOf(1), c9 = p.amountOf(9), l17 = p.amountOf(17);
    ASSERT_TRUE(c1 && c9 && l17);
    EXPECT_EQ(c1->text, "(1234)");
    EXPECT_EQ(p.cell(*c1), 82);
    EXPECT_EQ(c9->text, " 123456");
    EXPECT_EQ(p.cell(*c9), 81);
    EXPECT_EQ(l17->text, "123456");  // line 17 puts no blank in front
    EXPECT_EQ(p.cell(*l17), 81);
    const auto l22 = p.amountOf(22, 1);
    ASSERT_TRUE(l22);
    EXPECT_EQ(l22->text, "  123456");  // lines 22 to 24: two blanks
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

}  // namespace
