// Schedules ER and NRL: their own lines worked out from the Form G1 figures (the 8.5% credits to the
// ten-thousandth with a tie to the even, whole dollars where the form keeps them), and the printed
// pages on the recording printer: each amount on its line at its cell, "0.00" where the form wants
// it, the organization block and the notes that stay at their heights whatever the offsets.
#include <gtest/gtest.h>

#include <optional>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "platform/print/Printer.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/TaxCreditSchedules.h"
#include "taxreturn/TaxCreditSchedulesPrint.h"

using core::Amount;
using namespace taxreturn;

namespace {

Amount usd(const char* text) { return g1test::G1Fixture::usd(text); }

TEST(TaxCreditLines, ScheduleER) {
    struct Case {
        const char *gross, *prizes, *m13, *m14, *m15;
        const char *l4a, *l4b, *l5, *l6;
    };
    const Case cases[] = {
        {"1000", "400", "100", "30", "60", "51", "9", "70", "0"},
        {"0", "0", "100", "30", "25", "0", "25", "70", "0"},       // no raffle: the credit carried
        {"1000", "400", "30", "100", "60", "51", "9", "0", "60"},  // line 14 below line 15: line 6 = line 16
        {"0.01", "0", "0", "0", "0", "0.0008", "-0.0008", "0", "0"},  // 0.00085: the tie goes to 8
        {"0.03", "0", "0", "0", "0", "0.0026", "-0.0026", "0", "0"},  // 0.00255: to 6
        {"0.05", "0.04", "0", "0", "0", "0.0008", "-0.0008", "0", "0"},
        // A raffle that paid more than it took: line 4a below zero, rounded the same way on that side.
        {"400", "1000", "0", "0", "0", "-51", "51", "0", "0"},
        {"0.03", "0.06", "0", "0", "0", "-0.0026", "0.0026", "0", "0"},  // -0.00255: to -6
        {"0", "0.0007", "0", "0", "0", "-0.0001", "0.0001", "0", "0"},   // -0.0000595: away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.prizes + " " + c.m13 + " " + c.m14 + " " + c.m15);
        const ScheduleERLines l = scheduleERLines(usd(c.gross), usd(c.prizes), usd(c.m13), usd(c.m14), usd(c.m15));
        EXPECT_EQ(l.line4a, usd(c.l4a)) << l.line4a.toString();
        EXPECT_EQ(l.line4b, usd(c.l4b));
        EXPECT_EQ(l.line4, usd(c.m15));
        EXPECT_EQ(l.line5, usd(c.l5));
        EXPECT_EQ(l.line6, usd(c.l6));
    }
}

TEST(TaxCreditLines, ScheduleNRL) {
    struct Case {
        const char *m4C, *m14Old;
        double l3;
        const char *l4, *l6, *l7;
    };
    const Case cases[] = {
        {"-1000", "0", 85.0, "85", "0", "85"},
        {"510", "100", 43.35, "100", "43", "57"},    // 43.35 kept in whole dollars
        {"1000", "20", 85.0, "20", "85", "0"},       // more tax than credit: nothing carried
        {"0", "20", 0.0, "20", "0", "20"},
        {"-123.46", "10.5", 10.4941, "20.9941", "0", "20.9941"},  // to the ten-thousandth
        {"100", "10", 8.5, "10", "9", "1"},          // 8.50 whole: half away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m4C) + " " + c.m14Old);
        const ScheduleNRLLines l = scheduleNRLLines(usd(c.m4C), usd(c.m14Old));
        EXPECT_EQ(l.line1, usd(c.m14Old));
        EXPECT_NEAR(l.line3, c.l3, 1e-9);
        EXPECT_EQ(l.line4, usd(c.l4)) << l.line4.toString();
        EXPECT_EQ(l.line6, usd(c.l6)) << l.line6.toString();
        EXPECT_EQ(l.line7, usd(c.l7)) << l.line7.toString();
    }
}

// A page on a recording printer of 600 dots an inch (a line 100 pixels, a column 50).
constexpr int C = 50, L = 100;

class Page {
public:
    template <class Draw>
    Page(Draw draw, int upDown = 0, int leftRight = 0) : left(5 * C + leftRight * C / 2) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, taxCreditScheduleLayout());
        f.begin();
        draw(f);
        f.end();
    }
    const std::vector<print::TextRun>& texts() const { return printer.pages().at(0).texts; }
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
    // The run whose text is `s` itself.
    const print::TextRun* exact(const std::string& s) const {
        for (const print::TextRun& t : texts())
            if (t.text == s) return &t;
        return nullptr;
    }
    // The run of a line's amount: on the line's y less 12, right of cell 60. The line is found by the
    // copy of its number at `copyCell`.
    std::optional<print::TextRun> amount(const std::string& number, int copyCell = 70) const {
        for (const print::TextRun& n : texts()) {
            if (n.text != number || n.x != left + copyCell * C) continue;
            for (const print::TextRun& a : texts())
                if (a.y == n.y - 12 && a.x >= left + 60 * C && &a != &n) return a;
        }
        return std::nullopt;
    }
    // The cell an amount starts at.
    int cell(const print::TextRun& r) const { return (r.x - left) / C; }

    print::RecordingPrinter printer;
    const int left;
};

ScheduleHeading heading() {
    return {"Lakeside Lions", "41-1234567", "7654321", "12345", "March", "2024"};
}

struct Expect {
    const char* number;
    int copyCell;
    const char* text;
    int cell;
    bool bold = false;
};

void expectAmounts(const Page& p, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string("line ") + e.number);
        const auto a = p.amount(e.number, e.copyCell);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text, e.text);
        EXPECT_EQ(p.cell(*a), e.cell);
        EXPECT_EQ(a->font.bold(), e.bold);
    }
}

TEST(TaxCreditPages, ScheduleERWithoutARaffleCarriesTheCreditOnLine4b) {
    const ScheduleERLines l = scheduleERLines(Amount(), Amount(), usd("100"), usd("30"), usd("25"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    expectAmounts(p, {{"1", 70, "0.00", 80}, {"2", 70, "0.00", 80}, {"3", 70, "0.00", 80}, {"4a", 58, "0.00", 68},
                      {"4b", 58, "25", 66}, {"4", 70, "25", 79}, {"5", 70, "70", 78}, {"6", 70, "0.00", 80}});
    EXPECT_TRUE(p.find("Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles"));
    EXPECT_TRUE(p.find("Receipts and Tax Credits"));
}

TEST(TaxCreditPages, ScheduleERWithARaffleAndNoPrizesPrintsTheZeroOfTheFormat) {
    const ScheduleERLines l = scheduleERLines(usd("1000"), Amount(), usd("30"), usd("100"), usd("85"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    expectAmounts(p, {{"1", 70, "1000", 78}, {"2", 70, "0", 78}, {"3", 70, "1000", 78}, {"4a", 58, "85", 66},
                      {"4b", 58, "0.00", 67}, {"4", 70, "85", 79}, {"5", 70, "0.00", 80}, {"6", 70, "85", 78}});
}

TEST(TaxCreditPages, ScheduleNRL) {
    struct Case {
        const char *m4C, *m14Old;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"-1000", "0",
         {{"1", 70, "0", 80}, {"2", 56, "1000", 62}, {"3", 70, "85", 79}, {"4", 70, "85", 79, true},
          {"5", 56, "0.00", 65}, {"6", 70, "0.00", 80, true}, {"7", 70, "85", 79}}},
        {"510", "100",
         {{"1", 70, "100", 79}, {"2", 56, "0.00", 65}, {"3", 70, "0.00", 80}, {"4", 70, "100", 79, true},
          {"5", 56, "510", 62}, {"6", 70, "43", 79, true}, {"7", 70, "57", 79}}},
        {"0", "0",
         {{"1", 70, "0", 80}, {"2", 56, "0.00", 65}, {"3", 70, "0.00", 80}, {"4", 70, "0", 80, true},
          {"5", 56, "0.00", 65}, {"6", 70, "0.00", 80, true}, {"7", 70, "0.00", 80}}},
        {"0", "20", {{"4", 70, "20", 79, true}, {"7", 70, "20", 79}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m4C) + " " + c.m14Old);
        const ScheduleNRLLines l = scheduleNRLLines(usd(c.m4C), usd(c.m14Old));
        const Page p([&](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), l); });
        for (const Expect& e : c.expected) expectAmounts(p, {e});
    }
}

TEST(TaxCreditPages, TheOrganizationBlockAndTheNotesAtTheirHeights) {
    const ScheduleNRLLines l = scheduleNRLLines(usd("-1000"), Amount());
    for (auto [upDown, leftRight] : {std::pair{0, 0}, {-4, 2}}) {
        SCOPED_TRACE(upDown);
        const Page p([&](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), l); }, upDown, leftRight);
        const int top = 2 * L + (L / 4) * upDown;
        EXPECT_EQ(p.find("MINNESOTA REVENUE")->y, top);
        EXPECT_EQ(p.find("MINNESOTA REVENUE")->x, p.left);
        EXPECT_EQ(p.find("March  2024")->x, p.left + 73 * C);
        EXPECT_EQ(p.exact("12345")->x, p.left + 62 * C);
        EXPECT_EQ(p.find("Federal ID Number")->x, p.left + 31 * C + L / 2);
        // The notes stand at the page's own lines.
        EXPECT_EQ(p.find("NOTE:")->y, 53 * L);
        EXPECT_EQ(p.find("NOTE:")->x, p.left);
        EXPECT_EQ(p.find("Qvd   07/18")->y, 56 * L);
        EXPECT_EQ(p.find("Qvd   07/18")->x, p.left + 76 * C);
        // Everything above the notes.
        EXPECT_LT(p.find("b) If line 6 is NOT ZERO")->y, 53 * L);
    }
    ScheduleHeading unnamed = heading();
    unnamed.orgName.clear();
    const Page p([&](app::ReportPageFrame& f) {
        drawScheduleER(f, unnamed, scheduleERLines(Amount(), Amount(), Amount(), Amount(), Amount()));
    });
    EXPECT_FALSE(p.exact("12345"));
    EXPECT_FALSE(p.find("March"));
    EXPECT_TRUE(p.find("41-1234567"));
    EXPECT_EQ(p.find("NOTE:")->y, 49 * L);
    EXPECT_LT(p.find("(If this line 6 is not zero")->y, 49 * L);
}

}  // namespace
