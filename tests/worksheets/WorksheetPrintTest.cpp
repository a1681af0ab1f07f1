// The printed worksheets' grid on pages of different widths and with the printer offsets, and the
// type-of-operation boxes of a site.
#include <gtest/gtest.h>

#include "reportframe/ReportPageFrame.h"
#include "platform/print/Printer.h"
#include "worksheets/WorksheetPrint.h"

namespace {

// WORKSHEET CS on a recording printer of 600 dots per inch whose landscape page is `inches` wide.
std::unique_ptr<print::RecordingPrinter> printCashShortage(double inches, int upDown, int leftRight) {
    auto p = std::make_unique<print::RecordingPrinter>(600, 600, 600 * 8, static_cast<int>(600 * inches));
    p->setOrientation(print::Orientation::Landscape);
    app::preparePrinter(*p);
    app::FrameSettings settings;
    settings.upDown = upDown;
    settings.leftRight = leftRight;
    app::ReportPageFrame f(*p, app::printerMetrics(*p), settings, worksheets::cashShortageLayout());
    worksheets::CashShortagePage page;
    for (int i = 0; i < 12; ++i) page.M[i] = "07/2023";
    f.begin();
    worksheets::drawCashShortage(f, page);
    f.end();
    return p;
}

TEST(CashShortageSheet, TheCellIsATwelfthOfAnInchOrA130thOfThePage) {
    const struct {
        double inches;
        int cell;
    } cases[] = {{11.0, 50}, {12.0, 50}, {10.5, 48}, {9.0, 41}};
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

}  // namespace
