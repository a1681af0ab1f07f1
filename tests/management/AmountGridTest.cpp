// The amount grid of the management reports: where an amount, a count and a text go by their count of
// characters, the blanks in front, the negative adjustment before or after the blank test, the leader
// label over its dots, and the settings' offsets moving the grid.
#include <gtest/gtest.h>

#include "reportframe/ReportPageFrame.h"
#include "management/AmountGridReport.h"
#include "platform/print/Printer.h"

using core::Amount;
using management::AmountFormat;
using management::AmountGridReport;
using management::CellFormat;

namespace {

constexpr int C = 50, L = 100;  // a column and a line at 600 dots an inch
constexpr int kEdge = 40 * C;

Amount usd(const char* text) { return *Amount::fromTyped(text); }

// A grid on a recording printer; `draw` draws on it at its top.
struct Grid {
    print::RecordingPrinter printer;
    explicit Grid(const std::function<void(AmountGridReport&)>& draw, int upDown = 0, int leftRight = 0) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        settings.heading = "  BINGO HALL OF FAME ";
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, management::amountGridLayout());
        f.begin();
        AmountGridReport g(f, f.L8() + 5);
        draw(g);
        f.end();
    }
    const print::TextRun& only() const { return printer.pages().at(0).texts.at(0); }
};

TEST(AmountGrid, AnAmountEndsAtItsEdgeByItsCountWithBlanksInFront) {
    struct Case {
        const char* amount;
        AmountFormat format;
        int adjust;
        bool beforeTest;
        const char* printed;
        int n;
    };
    const Case cases[] = {
        {"0", AmountFormat::Fixed, 0, true, "0.00", 4},
        {"100", AmountFormat::Fixed, 0, true, " 100.00", 6},
        {"-5", AmountFormat::Fixed, 0, true, "-5.00", 5},
        {"-1234.50", AmountFormat::Pattern, -1, true, " (1234.50)", 8},
        {"-5", AmountFormat::Pattern, -1, true, "(5.00)", 5},     // n - 1 before the test: no blank
        {"-5", AmountFormat::Pattern, -1, false, " (5.00)", 5},   // after the test: a blank, n 5
        {"-5", AmountFormat::Pattern, 2, true, " (5.00)", 8},     // n + 2
        {"12345678.9", AmountFormat::Fixed, 0, true, " 12345678.90", 11},  // cents kept at any size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        CellFormat format;
        format.format = c.format;
        format.negativeAdjust = c.adjust;
        format.adjustBeforeTest = c.beforeTest;
        const Grid g([&](AmountGridReport& r) { r.PrintAmount(usd(c.amount), kEdge, format); });
        EXPECT_EQ(g.only().text, c.printed);
        EXPECT_EQ(g.only().x, 6 * C + kEdge - c.n * C);
    }
}

TEST(AmountGrid, FurtherBlanksAtFurtherCountsAndCountsThreeCellsFurtherLeft) {
    CellFormat format;
    format.blanks = {{5, 2}, {7, 2}};
    for (auto [amount, printed] : {std::pair{"1234.56", "  1234.56"}, {"12345.67", "    12345.67"}, {"1.00", "1.00"}}) {
        const Grid g([&](AmountGridReport& r) { r.PrintAmount(usd(amount), kEdge, format); });
        EXPECT_EQ(g.only().text, printed);
    }
    const Grid count([&](AmountGridReport& r) { r.PrintCount(7, kEdge); });
    EXPECT_EQ(count.only().text, "7");
    EXPECT_EQ(count.only().x, 6 * C + kEdge - 4 * C);
}

TEST(AmountGrid, TheOffsetsMoveTheHeadingAndEveryCell) {
    const auto draw = [](AmountGridReport& r) {
        r.PrintHeadingBlock("Gambling Monthly Summary", 55, "(based on Form G1)", 63, r.HalfStep, 84,
                            "Lakeside Lions", "12345");
        r.PrintAmount(usd("1"), kEdge, {});
    };
    const Grid plain(draw), moved(draw, -12, 12);
    const auto* heading = plain.printer.findText("BINGO HALL OF FAME", 0);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, "BINGO HALL OF FAME");  // trimmed
    EXPECT_EQ(heading->x, 6 * C);
    EXPECT_EQ(heading->y, L + L / 2);
    const auto* cut = moved.printer.findText("BINGO HALL OF FAME", 0);
    EXPECT_EQ(cut->y, L + L / 2 - 12 * (L / 4));  // above the printable area: cut off
    EXPECT_LT(cut->y, 0);
    for (const char* s : {"Gambling Monthly Summary", "Lakeside Lions  (12345)", "1.00"})
        EXPECT_EQ(moved.printer.findText(s, 0)->x - plain.printer.findText(s, 0)->x, 12 * (C / 2)) << s;
    EXPECT_TRUE(plain.printer.findText("Gambling Monthly Summary", 0)->font.bold());
}

TEST(AmountGrid, ALeaderLabelIsDrawnOverItsDots) {
    const Grid g([](AmountGridReport& r) {
        r.LeaderDots = ".  .  .";
        r.PrintLeaderLabel("Total");
    });
    const auto& texts = g.printer.pages().at(0).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, ".  .  .");
    EXPECT_FALSE(texts[0].font.bold());
    EXPECT_EQ(texts[1].text, "Total");
    EXPECT_TRUE(texts[1].font.bold());
    EXPECT_EQ(texts[0].x, texts[1].x);
}

}  // namespace
