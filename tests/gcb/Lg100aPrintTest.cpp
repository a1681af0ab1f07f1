// The printed LG100A drawn from a computed site on the recording printer: amounts on their edges in
// both formats with the blank of wide figures, the heading's check box, run heading and the fields an
// unnamed organization leaves out, line 29 with and without the month's saved Form G1, what the
// settings' left offset moves, and the long/short report.
#include <gtest/gtest.h>

#include <optional>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "gcb/Lg100aPrint.h"
#include "platform/print/Printer.h"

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
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), {}, gcb::lg100aLayout());
    f.begin();
    gcb::drawLongShort(f, heading(), r);
    f.end();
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
}

}  // namespace
