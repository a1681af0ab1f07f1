// The six-month Form G1 summary's page: the heading block, every row's label on its step in its style
// (leader dots under the totals), the months' headings, and each month's cells on their labels' y,
// ending at the month's edge by their count; one month whose every cell differs shows a cell taken
// for another or set on another row. From the window, one upright copy.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>
#include <algorithm>
#include <string>
#include <vector>

#include "gcb/Lg100fFixture.h"
#include "management/AmountGridReport.h"
#include "management/RecordedPages.h"
#include "management/SixMonths.h"
#include "management/SummaryGFrm.h"
#include "management/SummaryGPrint.h"

using core::Amount;
using core::Date;

namespace {

// 600 dots an inch: a character cell, a sixth and an eighth of an inch; the grid of the page.
constexpr int C = 50, L = 100, L8 = 75;
constexpr int LeftX = 6 * C, TopY = L + L / 2;
constexpr int RowStep = L8 + 5, HalfStep = RowStep / 2;

Amount usd(const char* t) { return *Amount::fromTyped(t); }

// A month whose cells, in the order of the rows, are 1.01, 1.02, ...: no two alike.
management::G1Month distinctMonth() {
    management::G1Month m;
    m.found = true;
    data::SpreaderRecord& s = m.saved;
    s.SITES = 3;
    s.GAMES = 12;
    Amount* income[] = {&s.M1A, &s.M1B, &s.M1C, &s.M2A, &s.M2B,  &s.M2C,  &s.M3A,  &s.M3B, &s.M3C, &s.M4C, &s.M5C,
                        &s.M6A, &s.M6B, &s.M6C, &s.M7A, &s.M7B,  &s.M7C,  &s.M8A,  &s.M8B, &s.M8C, &s.M9A, &s.M9B,
                        &s.M9C, &s.M35, &s.M36, &s.M37, &s.M10A, &s.M10B, &s.M10C, &s.M11, &s.M12, &s.M19};
    int cents = 101;
    for (Amount* a : income) *a = Amount::fromRaw(cents++ * 100);
    m.credits = usd("1.33");
    m.totalTax = usd("1.34");
    s.mA = usd("1.35");
    s.mB = usd("1.36");
    s.mC = usd("1.37");
    s.mD = usd("1.38");
    s.mE = usd("1.39");
    s.mH = usd("1.40");
    s.mF = usd("1.41");
    s.mG = usd("1.42");
    s.mI = usd("1.00");  // with mJ and M38 on one row: 1.43
    s.mJ = usd("0.40");
    s.M38 = usd("0.03");
    s.M39 = usd("1.44");
    s.M40 = usd("1.45");  // a credit: (1.45)
    m.expenses = usd("1.46");
    m.netProfit = usd("1.47");
    s.M47 = usd("1.48");
    s.M44 = usd("1.49");
    m.prizePercent = usd("1.5");
    return m;
}

enum Style { Plain, Head, Leader };

struct Row {
    const char* label;
    Style style;
    int steps, halves;  // what y grows by after the row: RowSteps and HalfSteps
    const char* value;  // column 1 as drawn; nullptr for a head without values
    int n;              // the count that places it
};

// The rows top to bottom with column 1 of distinctMonth(). A count stands three cells further left.
const Row kRows[] = {
    {"Active Sites", Plain, 1, 0, "3", 1 + 3},
    {"Paper-Pulltab Games Closed", Plain, 1, 1, "12", 2 + 3},
    {"INCOME", Head, 1, 1, nullptr, 0},
    {"Standard Bingo Gross", Plain, 1, 0, "1.01", 4},
    {"   Prizes", Plain, 1, 0, "1.02", 4},
    {"   Net", Plain, 1, 1, "1.03", 4},
    {"Raffles Gross", Plain, 1, 0, "1.04", 4},
    {"   Prizes", Plain, 1, 0, "1.05", 4},
    {"   Net", Plain, 1, 1, "1.06", 4},
    {"Paddle Ticket Gross", Plain, 1, 0, "1.07", 4},
    {"   Prizes", Plain, 1, 0, "1.08", 4},
    {"   Net", Plain, 1, 1, "1.09", 4},
    {"Taxable Net: Bingo, Raffles, Paddle Tickets", Plain, 1, 1, "1.10", 4},
    {"Interest/Other Income", Plain, 1, 1, "1.11", 4},
    {"Electronic Bingo", Plain, 1, 0, "1.12", 4},
    {"   Prizes", Plain, 1, 0, "1.13", 4},
    {"   Net", Plain, 1, 1, "1.14", 4},
    {"Tipboard Gross", Plain, 1, 0, "1.15", 4},
    {"   Prizes", Plain, 1, 0, "1.16", 4},
    {"   Net", Plain, 1, 1, "1.17", 4},
    {"Paper-Pulltab Gross", Plain, 1, 0, "1.18", 4},
    {"   Prizes", Plain, 1, 0, "1.19", 4},
    {"   Net", Plain, 1, 1, "1.20", 4},
    {"Electronic-Pulltab Gross", Plain, 1, 0, "1.21", 4},
    {"   Prizes", Plain, 1, 0, "1.22", 4},
    {"   Net", Plain, 1, 1, "1.23", 4},
    {"SportsBoards Gross", Plain, 1, 0, "1.24", 4},
    {"   Prizes", Plain, 1, 0, "1.25", 4},
    {"   Net", Plain, 1, 1, "1.26", 4},
    {"Total Gross", Plain, 1, 0, "1.27", 4},
    {"   Prizes", Plain, 1, 0, "1.28", 4},
    {"   Net profit before taxes & expenses . . (10C)", Leader, 1, 2, "1.29", 4},
    {"TAXES", Head, 1, 1, nullptr, 0},
    {"Bingo, Raffle & Paddle Ticket Tax on net", Plain, 1, 0, "1.30", 4},
    {"Combined Receipts Tax on net", Plain, 1, 0, "1.31", 4},
    {"GCB Fee on total gross 0.125% (0.0125)", Plain, 1, 0, "1.32", 4},
    {"Tax Credits (ER or NRL)", Plain, 1, 1, "   (1.33)", 6},
    {"Total Taxes & Fees due to MN Revenue", Leader, 1, 2, "1.34", 4},
    {"EXPENSES", Head, 1, 1, nullptr, 0},
    {"Gambling product purchase/paid", Plain, 1, 0, "1.35", 4},
    {"Compensation, Payroll", Plain, 1, 0, "1.36", 4},
    {"Penalty or Interest paid", Plain, 1, 0, "1.37", 4},
    {"Advertising", Plain, 1, 0, "1.38", 4},
    {"Accounting, etc. services", Plain, 1, 0, "1.39", 4},
    {"Rent", Plain, 1, 0, "1.40", 4},
    {"Manager's bond, new or renewal", Plain, 1, 0, "1.41", 4},
    {"Local government investigation fee", Plain, 1, 0, "1.42", 4},
    {"Other expenses not listed above", Plain, 1, 0, "1.43", 4},
    {"Cash short(+) or long(-)", Plain, 1, 0, "1.44", 4},
    {"Reimbursement for shortages (credit)", Plain, 1, 0, "    (1.45)", 6},
    {"Total Allowable Expenses", Leader, 2, 0, "1.46", 4},
    {"Net Profit this month [10C-expenses-tax due]", Leader, 1, 1, "1.47", 4},
    {"LG100C this month", Leader, 1, 1, "1.48", 4},
    {"Unsold Paper-Pulltabs Value", Leader, 1, 1, "1.49", 4},
    {"Prizes as % of Gross", Leader, 2, 0, "1.5 %", 4},
};

// The heading row's y, and the first row's: the heading block of three lines and three gaps, 8 dots,
// then a RowStep and 8 dots more.
constexpr int HeadingY = TopY + 3 * L + 3 * HalfStep + 8;
constexpr int FirstRowY = HeadingY + RowStep + 8;

class G1SummaryPage : public ::testing::Test {
protected:
    const print::RecordingPrinter& draw() {
        management::G1SummaryPage page;
        page.orgName = "Lakeside Lions";
        page.orgLic = "12345";
        page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
        page.figures.fill(distinctMonth());
        return pages_.draw(management::amountGridLayout(), "  LAKESIDE LIONS GAMBLING  ", 0, 0,
                           [&](app::ReportPageFrame& f) { management::drawG1Summary(f, page); });
    }
    // The runs on `y` right of the label column, left to right.
    static std::vector<print::TextRun> cellsOn(const print::RecordingPrinter& p, int y) {
        std::vector<print::TextRun> out;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.y == y && t.x > LeftX) out.push_back(t);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return out;
    }
    pagetest::RecordedPages pages_;
};

TEST_F(G1SummaryPage, TheHeadingBlockAndTheMonthsHeadings) {
    const print::RecordingPrinter& p = draw();
    struct Text {
        const char* text;
        int x, y;
        int size;
        bool bold;
    };
    const Text texts[] = {
        {"LAKESIDE LIONS GAMBLING", LeftX, TopY, 11, false},  // the settings' heading, trimmed
        {"Gambling Monthly Summary", LeftX + 55 * C, TopY, 11, true},
        {"Dudarore Vadadod and Reports", LeftX, TopY + L, 11, false},
        {"(based on Form G1)", LeftX + 63 * C, TopY + L, 11, false},
        {"Lakeside Lions  (12345)", LeftX, TopY + 2 * L + 2 * HalfStep, 11, false},
        // The first month at 32 cells; the others five cells (January, with its year, seven) short of
        // their months' edges at 31 + 9k cells: at 44, 51, 62, 71 and 80 cells.
        {"Nov/2023", LeftX + 32 * C, HeadingY, 10, false},
        {"Dec", LeftX + 44 * C, HeadingY, 10, false},
        {"Jan/2024", LeftX + 51 * C, HeadingY, 10, false},
        {"Feb", LeftX + 62 * C, HeadingY, 10, false},
        {"Mar", LeftX + 71 * C, HeadingY, 10, false},
        {"Apr", LeftX + 80 * C, HeadingY, 10, false},
    };
    EXPECT_EQ(cellsOn(p, HeadingY).size(), 6u);  // each month's heading once
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const print::TextRun* run = p.findText(t.text, 0);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->text, t.text);
        EXPECT_EQ(run->x, t.x);
        EXPECT_EQ(run->y, t.y);
        EXPECT_EQ(run->font.size, t.size);
        EXPECT_EQ(run->font.bold(), t.bold);
    }
    // Two rules of 84 cells, a gap below the program's line and below the organization's.
    const auto& rules = p.pages().at(0).rules;
    ASSERT_EQ(rules.size(), 2u);
    const int ruleY[] = {TopY + 2 * L + HalfStep, TopY + 3 * L + 3 * HalfStep};
    for (int i : {0, 1}) {
        EXPECT_EQ(rules[i].x1, LeftX);
        EXPECT_EQ(rules[i].x2, LeftX + 84 * C);
        EXPECT_EQ(rules[i].y1, ruleY[i]);
        EXPECT_EQ(rules[i].y2, ruleY[i]);
        EXPECT_EQ(rules[i].penWidth, 3);
    }
}

TEST_F(G1SummaryPage, EveryRowOnItsStepWithItsCellInEveryMonth) {
    const print::RecordingPrinter& p = draw();
    const auto& texts = p.pages().at(0).texts;
    std::string dots;
    for (int i = 0; i < 26; ++i) dots += i + 1 < 26 ? ".  " : ".";
    // The labels in order, from the first row down.
    std::vector<const print::TextRun*> labels;
    for (const print::TextRun& t : texts)
        if (t.x == LeftX && t.y >= FirstRowY && t.text != dots) labels.push_back(&t);
    ASSERT_EQ(labels.size(), std::size(kRows) + 1);  // and the revision tag

    int y = FirstRowY;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        SCOPED_TRACE(std::to_string(i) + ": " + row.label);
        const print::TextRun& label = *labels[i];
        EXPECT_EQ(label.text, row.label);
        EXPECT_EQ(label.y, y);
        EXPECT_EQ(label.font.size, 10);
        EXPECT_EQ(label.font.bold(), row.style != Plain);
        // A total's label stands over the leader dots, drawn plain before it.
        const auto dotsRun = std::find_if(texts.begin(), texts.end(), [&](const print::TextRun& t) {
            return t.text == dots && t.y == y && t.x == LeftX;
        });
        EXPECT_EQ(dotsRun != texts.end(), row.style == Leader);
        if (dotsRun != texts.end()) {
            EXPECT_FALSE(dotsRun->font.bold());
            EXPECT_LT(dotsRun - texts.begin(), &label - texts.data());
        }

        const std::vector<print::TextRun> cells = cellsOn(p, y);
        if (!row.value) {
            EXPECT_TRUE(cells.empty());
        } else {
            ASSERT_EQ(cells.size(), 6u);
            for (int k = 1; k <= 6; ++k) {
                SCOPED_TRACE("month " + std::to_string(k));
                const print::TextRun& cell = cells[k - 1];
                // The credits take four blanks in months 2 to 5.
                const bool credits = std::string(row.label) == "Tax Credits (ER or NRL)";
                const std::string text = credits && k >= 2 && k <= 5 ? std::string(" ") + row.value : row.value;
                EXPECT_EQ(cell.text, text);
                EXPECT_EQ(cell.x, LeftX + (31 + 9 * k) * C - row.n * C);
                EXPECT_EQ(cell.font.size, 10);
            }
        }
        y += row.steps * RowStep + row.halves * HalfStep;
    }
    const print::TextRun& tag = *labels.back();
    EXPECT_EQ(tag.text, "Qvd 07/18");
    EXPECT_EQ(tag.y, y);
    EXPECT_FALSE(tag.font.bold());
}

// The net profit and the LG100C total at a loss, counted one short: the net profit after the blank
// test, the LG100C before it; a month without its saved Form G1 prints 0 counts; a percentage of
// 100.0 takes its blank.
TEST_F(G1SummaryPage, LossesCountedOneShortAndAMissingMonthsCounts) {
    management::G1SummaryPage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
    page.figures[0].found = page.figures[1].found = true;
    page.figures[0].saved.SITES = page.figures[1].saved.SITES = 3;
    page.figures[0].saved.GAMES = page.figures[1].saved.GAMES = 12;
    page.figures[0].netProfit = usd("-1.47");
    page.figures[0].saved.M47 = usd("-1.48");
    page.figures[1].netProfit = usd("-11.47");
    page.figures[1].saved.M47 = usd("-11.48");
    page.figures[1].prizePercent = usd("100");
    const print::RecordingPrinter& p = pages_.draw(
        management::amountGridLayout(), "", 0, 0, [&](app::ReportPageFrame& f) { management::drawG1Summary(f, page); });
    struct Cell {
        const char* label;
        int month;
        const char* text;
        int n;
    };
    const Cell cells[] = {
        {"Net Profit this month [10C-expenses-tax due]", 1, " (1.47)", 5},
        {"Net Profit this month [10C-expenses-tax due]", 2, " (11.47)", 6},
        {"LG100C this month", 1, "(1.48)", 5},
        {"LG100C this month", 2, " (11.48)", 6},
        {"Active Sites", 1, "3", 1 + 3},
        {"Active Sites", 3, "0", 1 + 3},
        {"Paper-Pulltab Games Closed", 2, "12", 2 + 3},
        {"Paper-Pulltab Games Closed", 3, "0", 1 + 3},
        {"Prizes as % of Gross", 2, " 100.0 %", 6},  // the count of the number and one more
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::string(c.label) + ", month " + std::to_string(c.month));
        const print::TextRun* label = p.findText(c.label, 0);
        ASSERT_TRUE(label);
        const std::vector<print::TextRun> row = cellsOn(p, label->y);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[c.month - 1].text, c.text);
        EXPECT_EQ(row[c.month - 1].x, LeftX + (31 + 9 * c.month) * C - c.n * C);
    }
}

// The totals are bold rows: their values are drawn bold in every month, as their labels; the values of
// the other rows plain.
TEST_F(G1SummaryPage, TheTotalsValuesAreBoldAsTheirLabels) {
    const print::RecordingPrinter& p = draw();
    int y = FirstRowY;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.label);
        for (const print::TextRun& cell : cellsOn(p, y)) EXPECT_EQ(cell.font.bold(), row.style == Leader) << cell.text;
        y += row.steps * RowStep + row.halves * HalfStep;
    }
}

class G1SummaryWindow : public lg100ftest::Lg100fFixture {};

// The page prints once, upright, whatever the print dialog was given.
TEST_F(G1SummaryWindow, OneUprightCopyWhateverThePrintDialogSaid) {
    addG1("03/31/2024", {{"M10C", "10"}});
    host.expectModal("TSummaryGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TSummaryGFrm&>(form);
        w.MonthBox->setCurrentIndex(2);
        w.YearBox->setValue(2024);
        host.expectPrint(std::string(), 3);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSummaryGClick();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(host.jobs[0]->copies(), 1);
    EXPECT_EQ(host.jobs[0]->orientation(), print::Orientation::Portrait);
}

}  // namespace
