// The six-month summaries: the month proposed, the months and their headings, the Form G1 summary's
// figures and column rules, the funds summary's months from the LG100F calculator and its cell rules,
// the two windows from the menu (messages, nothing printed without the first month), and each page
// once as PDF through the real backend.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>

#include <filesystem>
#include <iterator>
#include <set>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "gcb/Lg100fFixture.h"
#include "management/SixMonths.h"
#include "management/SummaryFFrm.h"
#include "management/SummaryFPrint.h"
#include "management/SummaryGFrm.h"
#include "management/SummaryGPrint.h"
#include "management/RecordedPages.h"
#include "platform/ui/TitleBar.h"
#include "platform_print/RunCommand.h"

using core::Amount;
using core::Date;
using management::AmountGridReport;
using management::GridCell;

namespace {

constexpr int C = 50, L = 100;  // 600 dots an inch

// The text and count of a cell as drawn.
std::pair<std::string, int> drawn(const GridCell& c) {
    return AmountGridReport::placed(AmountGridReport::amountText(c.amount, c.format.format), c.amount.isNegative(),
                                    c.format);
}

TEST(SixMonths, TheFirstMonthProposedAndTheColumnHeadings) {
    const std::pair<Date, Date> proposals[] = {
        {Date::fromYmd(2024, 3, 10), Date::fromYmd(2023, 9, 1)},
        {Date::fromYmd(2025, 3, 31), Date::fromYmd(2024, 9, 1)},
        {Date::fromYmd(2025, 1, 1), Date::fromYmd(2024, 7, 1)},
        {Date::fromYmd(2025, 7, 15), Date::fromYmd(2025, 1, 1)},
    };
    for (auto [today, first] : proposals) EXPECT_EQ(management::defaultFirstMonth(today), first) << today.toString();

    const auto headings = [](Date first) {
        std::vector<std::string> out;
        const auto months = management::sixMonths(first);
        for (int k = 0; k < 6; ++k) out.push_back(management::columnHeading(months[k], k == 0));
        return out;
    };
    EXPECT_EQ(headings(Date::fromYmd(2023, 9, 1)),
              (std::vector<std::string>{"Sep/2023", "Oct", "Nov", "Dec", "Jan/2024", "Feb"}));
    EXPECT_EQ(headings(Date::fromYmd(2023, 12, 1)),
              (std::vector<std::string>{"Dec/2023", "Jan/2024", "Feb", "Mar", "Apr", "May"}));
    EXPECT_EQ(headings(Date::fromYmd(2024, 1, 1)),
              (std::vector<std::string>{"Jan/2024", "Feb", "Mar", "Apr", "May", "Jun"}));
}

// ---- the Form G1 summary's column rules ----

TEST(G1SummaryCells, TheGrossProfitAndTheCreditsDifferByColumn) {
    management::G1Month m;
    m.found = true;
    m.saved.M10C = *Amount::fromTyped("-5");
    m.credits = *Amount::fromTyped("125");
    const auto cellOf = [&](int column, Amount data::SpreaderRecord::*field) -> GridCell {
        const auto cells = management::g1SummaryCells(m, column);
        // The 10C cell holds M10C; the credits cell the credits negated.
        for (const GridCell& c : cells)
            if (field ? c.amount == m.saved.*field : c.amount == -m.credits) return c;
        return {};
    };
    struct Case {
        int column;
        const char* m10c;
        int n10c;
        const char* credits;
    };
    const Case cases[] = {
        {1, " (5.00)", 8, "   (125.00)"},  {2, " (5.00)", 6, "    (125.00)"}, {5, " (5.00)", 6, "    (125.00)"},
        {6, "  (5.00)", 6, "   (125.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const auto [text, n] = drawn(cellOf(c.column, &data::SpreaderRecord::M10C));
        EXPECT_EQ(text, c.m10c);
        EXPECT_EQ(n, c.n10c);
        EXPECT_EQ(drawn(cellOf(c.column, nullptr)).first, c.credits);
    }
}

// ---- with data ----

class Summaries : public lg100ftest::Lg100fFixture {
protected:
    // A page of the Form G1 summary from `first`, on a recording printer.
    print::RecordingPrinter& printG1(Date first) {
        management::G1SummaryPage page;
        page.orgName = "Lakeside Lions";
        page.orgLic = "12345";
        page.months = management::sixMonths(first);
        for (int k = 0; k < 6; ++k) page.figures[k] = management::g1Month(*dm, page.months[k].lastOfMonth());
        dm->closeAll();
        return draw([&](app::ReportPageFrame& f) { management::drawG1Summary(f, page); });
    }
    print::RecordingPrinter& printFunds(Date first) {
        management::FundsSummaryPage page;
        page.orgName = "Lakeside Lions";
        page.orgLic = "12345";
        page.months = management::sixMonths(first);
        for (int k = 0; k < 6; ++k) page.figures[k] = management::fundsMonth(*dm, page.months[k]);
        dm->closeAll();
        return draw([&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
    }
    print::RecordingPrinter& draw(const std::function<void(app::ReportPageFrame&)>& body) {
        printers_.push_back(std::make_unique<print::RecordingPrinter>());
        print::RecordingPrinter& p = *printers_.back();
        app::preparePrinter(p);
        app::ReportPageFrame f(p, app::printerMetrics(p), app::FrameSettings{}, management::amountGridLayout());
        f.begin();
        body(f);
        f.end();
        return p;
    }
    // The texts of a page on the y of the text `label` (the label's own run first).
    static std::vector<std::string> rowOf(const print::RecordingPrinter& p, const std::string& label, int dy = 0) {
        const print::TextRun* l = p.findText(label, 0);
        std::vector<std::string> out;
        if (!l) return out;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.y == l->y - dy && t.x > l->x && t.text.find(". .") == std::string::npos) out.push_back(t.text);
        return out;
    }
    std::vector<std::unique_ptr<print::RecordingPrinter>> printers_;
};

TEST_F(Summaries, TheG1SummaryReadsEachSavedMonthAndPrintsZerosForAMissingOne) {
    addG1("09/30/2023", {{"SITES", "3"}, {"GAMES", "12"}, {"M1A", "1000"}, {"M10A", "2000"}, {"M10B", "1500"},
                         {"M10C", "500"}, {"M20", "40"}, {"M21", "7"}, {"mA", "100"}, {"M40", "10"}});
    // October saved before the layout date holds its total tax in M21; no unsold value with a 10C.
    addG1("10/31/2023", {{"M10C", "300"}, {"M20", "99"}, {"M21", "30"}, {"M44", "0"}}, "07/01/2015");
    const print::RecordingPrinter& p = printG1(Date::fromYmd(2023, 9, 1));
    for (const char* heading : {"Sep/2023", "Oct", "Nov", "Dec", "Jan/2024", "Feb"})
        EXPECT_TRUE(p.findText(heading, 0)) << heading;
    EXPECT_EQ(rowOf(p, "Total Taxes & Fees due to MN Revenue"),
              (std::vector<std::string>{"40.00", "30.00", "0.00", "0.00", "0.00", "0.00"}));
    // September: 500 - 40 - (100 - 10) = 370; October: 300 - 30.
    EXPECT_EQ(rowOf(p, "Net Profit this month"),
              (std::vector<std::string>{" 370.00", " 270.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rowOf(p, "Unsold Paper-Pulltabs Value"),
              (std::vector<std::string>{"?.??", "?.??", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(rowOf(p, "Prizes as % of Gross"),
              (std::vector<std::string>{"75.0 %", "0.0 %", "0.0 %", "0.0 %", "0.0 %", "0.0 %"}));
    const auto sites = rowOf(p, "Active Sites");
    ASSERT_EQ(sites.size(), 6u);
    EXPECT_EQ(sites[0], "3");
    EXPECT_FALSE(p.findText("Qvd 07/18", 0)->font.bold());
    // "?.??" is placed as four characters, where an amount of four would stand.
    EXPECT_EQ(p.findText("?.??", 0)->x, 6 * C + 40 * C - 4 * C);
    // The amounts of column k end at 31 + 9k cells from the margin.
    const print::TextRun* gross = p.findText("1000.00", 0);
    ASSERT_TRUE(gross);
    EXPECT_EQ(gross->x, 6 * C + (31 + 9) * C - 7 * C);
}

// A month worked by hand: every expense line in the total (the reimbursement a credit), both tax credits,
// the total tax of a record saved on the layout date itself, and a prize percentage that lies exactly
// half a ten-thousandth above 75.0499: kept as 75.0500, it prints 75.1 %.
TEST_F(Summaries, TheG1SummaryFiguresOfASavedMonthWorkedByHand) {
    addG1("11/30/2023",
          {{"M10A", "20000.00"}, {"M10B", "15009.99"}, {"M10C", "4990.01"}, {"M20", "3000.00"}, {"M21", "999.00"},
           {"M14", "25.00"}, {"M15", "7.00"}, {"mA", "1000.00"}, {"mB", "200.00"}, {"mC", "30.00"}, {"mD", "4.00"},
           {"mE", "0.50"}, {"mF", "0.06"}, {"mG", "300.00"}, {"mH", "20.00"}, {"mI", "3.00"}, {"mJ", "0.40"},
           {"M38", "0.07"}, {"M39", "2.00"}, {"M40", "10.00"}},
          "07/20/2015");
    // The saved months as another window may leave them: unordered, and filtered to another licence.
    dm->Spreader.open();
    dm->Spreader.setIndexName("");
    dm->Spreader.setFilter("CHAR_LIC = '99999'");
    dm->Spreader.setFiltered(true);
    const management::G1Month m = management::g1Month(*dm, Date::fromYmd(2023, 11, 30));
    dm->closeAll();
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.totalTax, usd("3000"));  // saved on 07/20/2015: M20
    EXPECT_EQ(m.credits, usd("32"));
    // 1000 + 200 + 30 + 4 + 0.50 + 0.06 + 300 + 20 + 3 + 0.40 + 0.07 + 2 - 10
    EXPECT_EQ(m.expenses, usd("1550.03"));
    EXPECT_EQ(m.netProfit, usd("439.98"));  // 4990.01 - 3000 - 1550.03
    EXPECT_EQ(m.prizePercent, usd("75.05"));  // 15009.99 / 20000 x 100 = 75.04995

    // The percentage is rounded once, to the nearest ten-thousandth, a half away from zero.
    struct Percent {
        const char *monthEnd, *gross, *prizes, *percent;
    };
    for (const Percent& c : {Percent{"12/31/2023", "50000.00", "30000.02", "60.0000"},  // 60.00004
                             Percent{"01/31/2024", "20000.00", "-15009.99", "-75.0500"},
                             Percent{"02/29/2024", "30000.00", "-20000.00", "-66.6667"},
                             Percent{"03/31/2024", "0.00", "500.00", "0"},  // no gross: 0
                             Percent{"04/30/2024", "-100.00", "500.00", "0"}}) {
        addG1(c.monthEnd, {{"M10A", c.gross}, {"M10B", c.prizes}});
        EXPECT_EQ(management::g1Month(*dm, *Date::parse(c.monthEnd)).prizePercent, usd(c.percent)) << c.monthEnd;
        dm->closeAll();
    }

    const print::RecordingPrinter& p = printG1(Date::fromYmd(2023, 11, 1));
    EXPECT_EQ(rowOf(p, "Total Allowable Expenses")[0], " 1550.03");
    EXPECT_EQ(rowOf(p, "Tax Credits (ER or NRL)")[0], "   (32.00)");
    EXPECT_EQ(rowOf(p, "Prizes as % of Gross")[0], "75.1 %");
}

TEST_F(Summaries, TheFundsSummaryTakesEachMonthFromTheCalculatorAsSaved) {
    // September 2024 saved; October has a Form G1 but no row; November has neither.
    addG1("09/30/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}});
    addRow("09/30/2024", {{"F01", "123.45"}, {"F07", "6"}, {"F08", "7"}, {"F18", "-123.45"}});
    addG1("10/31/2024", {{"M34", "800"}, {"M47", "100"}, {"M24", "50"}, {"M23", "20"}});
    // Sources a first LG100F would start from: never read by the summary.
    setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("999"); });
    addCheck("80", "10/31/2024", "700", {{"SITE", "997"}});

    // A month with its row keeps the lines taken from it.
    const management::FundsMonth september = management::fundsMonth(*dm, Date::fromYmd(2024, 9, 1));
    EXPECT_TRUE(september.foundF);
    EXPECT_EQ(september.lines.mLn6, usd("6"));
    EXPECT_EQ(september.lines.mLn7, usd("7"));
    const management::FundsMonth october = management::fundsMonth(*dm, Date::fromYmd(2024, 10, 1));
    EXPECT_TRUE(october.foundG);
    EXPECT_FALSE(october.foundF);
    EXPECT_TRUE(october.messages.empty());
    for (int n : {1, 2, 3, 6, 7, 12, 13, 17, 19, 20, 22}) EXPECT_TRUE(october.lines.line(n).isZero()) << n;
    EXPECT_EQ(october.lines.mLn21, usd("800"));
    EXPECT_EQ(october.lines.mLn5, usd("20"));
    const management::FundsMonth november = management::fundsMonth(*dm, Date::fromYmd(2024, 11, 1));
    EXPECT_FALSE(november.foundG);
    ASSERT_EQ(november.messages.size(), 1u);
    EXPECT_NE(november.messages[0].find("NOVEMBER BEFORE DOING LG100F."), std::string::npos);
    dm->closeAll();

    const print::RecordingPrinter& p = printFunds(Date::fromYmd(2024, 9, 1));
    EXPECT_EQ(rowOf(p, " 1  Checking balance from statements"),
              (std::vector<std::string>{" 123.45", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // From line 19 on a label stands 26 - L/4 pixels below its amounts: 1 at 600 dots an inch.
    EXPECT_EQ(rowOf(p, "21  Gross profit", 1),
              (std::vector<std::string>{" 1000.00", " 800.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_TRUE(p.findText("Qvd 07/15", 0));
    EXPECT_TRUE(p.findText("Gambling Funds Reconciliation Summary", 0));
}

TEST(FundsSummaryCells, FormatsAndBlanksByRowAndMonth) {
    gcb::Lg100fLines l;
    l.mLn16 = *Amount::fromTyped("-123.45");
    l.mLn1 = *Amount::fromTyped("123.45");
    l.mLn24 = *Amount::fromTyped("1234.56");
    gcb::Lg100fLines big;
    big.mLn24 = *Amount::fromTyped("-12345.67");
    for (int month = 1; month <= 6; ++month) {
        SCOPED_TRACE(month);
        const auto cells = management::fundsSummaryCells(l, month);
        EXPECT_EQ(drawn(cells[0]).first, " 123.45");
        EXPECT_EQ(drawn(cells[15]).first, month <= 2 ? " -123.45" : " (123.45)");
        EXPECT_EQ(drawn(cells[23]).first, month <= 5 ? "  1234.56" : " 1234.56");
        EXPECT_EQ(drawn(management::fundsSummaryCells(big, month)[23]).first,
                  month <= 5 ? "    (12345.67)" : " (12345.67)");
        EXPECT_EQ(drawn(cells[6]).first, "0.00");
    }
}

// A negative amount in parentheses where the row's format is the pattern, with a minus sign where it
// is fixed: the pattern on line 5 and from line 23 on, on line 16 from the third month and on line 22
// in the third and sixth months only.
TEST(FundsSummaryCells, EachLinesFormatInEachMonth) {
    gcb::Lg100fLines l;
    for (int n = 1; n <= 28; ++n) l.line(n) = *Amount::fromTyped("-1.25");
    for (int month = 1; month <= 6; ++month) {
        const auto cells = management::fundsSummaryCells(l, month);
        for (int n = 1; n <= 28; ++n) {
            const bool pattern =
                n == 5 || n >= 23 || (n == 16 && month >= 3) || (n == 22 && (month == 3 || month == 6));
            EXPECT_EQ(core::trimmed(drawn(cells[n - 1]).first), pattern ? "(1.25)" : "-1.25")
                << "line " << n << ", month " << month;
        }
    }
}

// The blanks put in front of an amount, by its length (n characters unpadded), in every row and month:
// one when n > 5, and in the rows and months of the form's own rules more.
TEST(FundsSummaryCells, TheBlanksInFrontOfEveryCell) {
    struct Rule {
        int line;
        std::set<int> months;
        std::vector<std::pair<int, int>> blanks;  // (n above, blanks)
    };
    const Rule rules[] = {
        {14, {1, 2, 3, 4, 5, 6}, {{5, 1}, {6, 1}}}, {20, {1, 2, 3, 4}, {{5, 2}}},
        {21, {3, 6}, {{5, 1}, {6, 1}}},             {22, {4, 5}, {{5, 1}, {6, 1}}},
        {24, {1, 2, 3, 4, 5}, {{5, 2}, {7, 2}}},    {27, {1, 2, 3, 4, 5, 6}, {{5, 2}}},
        {28, {6}, {{5, 1}, {6, 1}, {7, 1}}},
    };
    const char* amounts[] = {"12.34", "123.45", "1234.56", "12345.67", "123456.78"};
    for (const char* text : amounts) {
        gcb::Lg100fLines l;
        for (int n = 1; n <= 28; ++n) l.line(n) = *Amount::fromTyped(text);
        const int count = static_cast<int>(std::string(text).size());
        for (int month = 1; month <= 6; ++month) {
            const auto cells = management::fundsSummaryCells(l, month);
            for (int n = 1; n <= 28; ++n) {
                std::vector<std::pair<int, int>> blanks{{5, 1}};
                for (const Rule& r : rules)
                    if (r.line == n && r.months.count(month)) blanks = r.blanks;
                int front = 0;
                for (const auto& [above, more] : blanks)
                    if (count > above) front += more;
                EXPECT_EQ(drawn(cells[n - 1]).first, std::string(front, ' ') + text)
                    << "line " << n << ", month " << month;
            }
        }
    }
}

// The rows that put further blanks in front, in their own months and in the others.
TEST(FundsSummaryCells, FurtherBlanksOnlyInTheirRowsAndMonths) {
    struct Case {
        int line, month;
        const char *amount, *printed;
    };
    const Case cases[] = {
        {14, 1, "1234.56", "  1234.56"}, {14, 6, "1234.56", "  1234.56"}, {13, 1, "1234.56", " 1234.56"},
        {20, 4, "123.45", "  123.45"},   {20, 5, "123.45", " 123.45"},    {21, 3, "1234.56", "  1234.56"},
        {21, 2, "1234.56", " 1234.56"},  {22, 4, "1234.56", "  1234.56"}, {22, 6, "1234.56", " 1234.56"},
        {27, 1, "123.45", "  123.45"},   {28, 6, "12345.67", "   12345.67"}, {28, 5, "12345.67", " 12345.67"},
    };
    for (const Case& c : cases) {
        gcb::Lg100fLines l;
        l.line(c.line) = *Amount::fromTyped(c.amount);
        EXPECT_EQ(drawn(management::fundsSummaryCells(l, c.month)[c.line - 1]).first, c.printed)
            << "line " << c.line << ", month " << c.month;
    }
}

// Every row shows its own LG100F line, and from line 4 on a label stands below its amounts by the
// form's steps: 8 dots on lines 4 to 11, 16 less a quarter line on lines 12 to 18 and 26 less a
// quarter line from line 19 on (8, -9 and 1 at 600 dots an inch).
TEST(FundsSummaryPage, EachRowShowsItsOwnLineBesideItsLabel) {
    management::FundsSummaryPage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
    for (int n = 1; n <= 28; ++n) page.figures[0].lines.line(n) = Amount::fromDollars(n);
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p =
        pages.draw(management::amountGridLayout(), "", 0, 0,
                   [&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
    const char* labels[] = {" 1  Checking balance from statements",
                            " 2  Deposits in transit ",
                            " 3  Checks outstanding ",
                            " 4  Reconciled Bank Balance ",
                            " 5  Starting banks at month-end ",
                            " 6  Deposits after month-end ",
                            " 7  Total of Savings/CD or other funds",
                            " 8  Fund loss (LG250) not yet decided",
                            " 9  Amount due, for fund loss denial ",
                            "10  Prizes paid for, not yet awarded",
                            "11  Other additions",
                            "12 Total of additions (5 through 11)",
                            "13 Linked bingo prize amount owed to Provider",
                            "14 Deposits for games in play, not in LG100A's",
                            "15 Total of loans to gambling at month-end",
                            "16 Total owed for merchandise prizes",
                            "17 Raffle or other reported prizes not yet paid",
                            "18 Other subtractions ",
                            "19 Total of subractions (13 through 18)",
                            "20",
                            "21  Gross profit . . . .(sum LG100A's line 10C)",
                            "22  LG100C ",
                            "23  Allowable expenses(sum LG100A's line 24)",
                            "24  Change in profit carryover (line 21 -22 -23)",
                            "25  Prior month's profit carryover",
                            "26  Approved Adjustment",
                            "27  Profit carryover . . (sum lines 24, 25, 26)",
                            "28"};
    const auto& texts = p.pages().at(0).texts;
    const auto run = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : texts)
            if (core::trimmed(t.text) == text) return &t;
        return nullptr;
    };
    // Each label's y below the second rule: a line to the first head and a line below it row 1, then
    // a line and a half a row (a line more before a head, 8 or 10 dots more over an underline, half a
    // line more after line 20).
    const int labelY[] = {200,  350,  500,  658,  908,  1058, 1208, 1358, 1508, 1658, 1808, 1966, 2216, 2366,
                          2516, 2666, 2816, 2966, 3126, 3276, 3576, 3726, 3876, 4036, 4186, 4336, 4494, 4644};
    const int secondRule = p.pages().at(0).rules.at(1).y1;
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE(n);
        const print::TextRun* label = run(core::trimmed(labels[n - 1]));
        const print::TextRun* amount = run(std::to_string(n) + ".00");
        ASSERT_TRUE(label && amount);
        EXPECT_EQ(label->y - secondRule, labelY[n - 1]);
        // Month 1 ends 40 cells from the margin.
        EXPECT_EQ(amount->x, 6 * C + 40 * C - app::charCount(core::trimmed(amount->text)) * C);
        const int below = n <= 3 ? 0 : n <= 11 ? 8 : n <= 18 ? -9 : 1;
        EXPECT_EQ(label->y - amount->y, below);
    }
    // The month headings on one line: the first at 33 cells, the others ending two cells short of
    // their amounts, January's with its year.
    const std::pair<const char*, int> headings[] = {{"Nov/2023", 33}, {"Dec", 44}, {"Jan/2024", 51},
                                                    {"Feb", 62},      {"Mar", 71}, {"Apr", 80}};
    for (const auto& [text, cells] : headings) {
        const print::TextRun* h = run(text);
        ASSERT_TRUE(h) << text;
        EXPECT_EQ(h->x, 6 * C + cells * C) << text;
        EXPECT_EQ(h->y, run("Nov/2023")->y) << text;
    }
    // The heading's two rules across 84 cells; under lines 3, 11, 18, 23 and 26 a rule under each
    // month's last seven cells (the edges before they widen), 8 or 10 dots below the label.
    const auto& rules = p.pages().at(0).rules;
    ASSERT_EQ(rules.size(), 2u + 5 * 6);
    for (int i : {0, 1}) {
        EXPECT_EQ(rules[i].x1, 6 * C);
        EXPECT_EQ(rules[i].x2, 6 * C + 84 * C);
        EXPECT_EQ(rules[i].y1, rules[i].y2);
    }
    const std::pair<int, int> underlined[] = {{3, 8}, {11, 8}, {18, 10}, {23, 10}, {26, 8}};
    for (std::size_t u = 0; u < std::size(underlined); ++u) {
        const auto [n, below] = underlined[u];
        const int y = run(core::trimmed(labels[n - 1]))->y + L + below;
        for (int k = 1; k <= 6; ++k) {
            const print::Rule& r = rules[2 + u * 6 + (k - 1)];
            SCOPED_TRACE("line " + std::to_string(n) + ", month " + std::to_string(k));
            EXPECT_EQ(r.x1, 6 * C + (30 + 9 * k) * C - 7 * C);
            EXPECT_EQ(r.x2, 6 * C + (30 + 9 * k) * C);
            EXPECT_EQ(r.y1, y);
            EXPECT_EQ(r.y2, y);
            EXPECT_EQ(r.penWidth, 3);
        }
    }
}

// The four section heads of the funds summary, bold at the margin, each a line above the first row of
// its section.
TEST(FundsSummaryPage, TheSectionHeadsStandBoldALineAboveTheirRows) {
    management::FundsSummaryPage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p =
        pages.draw(management::amountGridLayout(), "", 0, 0,
                   [&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
    const auto& texts = p.pages().at(0).texts;
    const auto run = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : texts)
            if (core::trimmed(t.text) == text) return &t;
        return nullptr;
    };
    const std::pair<const char*, const char*> heads[] = {
        {"Gambling checking account", "1  Checking balance from statements"},
        {"Additions to the checking balance", "5  Starting banks at month-end"},
        {"Subtractions & open game deposits", "13 Linked bingo prize amount owed to Provider"},
        {"Gambling Funds Reconciliation", "21  Gross profit . . . .(sum LG100A's line 10C)"},
    };
    for (const auto& [head, firstRow] : heads) {
        SCOPED_TRACE(head);
        const print::TextRun* h = run(head);
        const print::TextRun* row = run(firstRow);
        ASSERT_TRUE(h && row);
        EXPECT_TRUE(h->font.bold());
        EXPECT_FALSE(row->font.bold());
        EXPECT_EQ(h->x, 6 * C);
        EXPECT_EQ(row->y - h->y, L);
    }
}

// Lines 20 and 28 print in three parts on one line: the number at the margin, the name bold two and a
// half cells in, and the sum it stands for plain, at 20 and 16 cells. The revision tag stands plain at
// the margin three lines below line 28.
TEST(FundsSummaryPage, TheBalanceAndTheDifferenceLinesInThreePartsAndTheTagBelow) {
    management::FundsSummaryPage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p =
        pages.draw(management::amountGridLayout(), "", 0, 0,
                   [&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
    const auto run = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (core::trimmed(t.text) == text) return &t;
        return nullptr;
    };
    struct Part {
        const char* text;
        int x;
        bool bold;
    };
    const Part lines[][3] = {
        {{"20", 6 * C, false}, {"Gambling fund balance", 6 * C + 2 * C + C / 2, true}, {"(line 4 + 12 - 19):", 6 * C + 20 * C, false}},
        {{"28", 6 * C, false}, {"The Difference!", 6 * C + 2 * C + C / 2, true}, {"(line 20 minus line 27)", 6 * C + 16 * C, false}},
    };
    for (const auto& parts : lines) {
        const print::TextRun* number = run(parts[0].text);
        ASSERT_TRUE(number) << parts[0].text;
        for (const Part& part : parts) {
            SCOPED_TRACE(part.text);
            const print::TextRun* t = run(part.text);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->x, part.x);
            EXPECT_EQ(t->y, number->y);
            EXPECT_EQ(t->font.bold(), part.bold);
        }
    }
    const print::TextRun* tag = run("Qvd 07/15");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->x, 6 * C);
    EXPECT_EQ(tag->y, run("28")->y + 3 * L);
    EXPECT_FALSE(tag->font.bold());
}

// The funds summary's heading block: the title bold at 50 cells, the note a line lower at 68 cells, the
// first rule a line and a half below it, the organization and its licence half a line below that in
// size 10, the second rule a line and a half lower, and the month headings half of (an eighth of an
// inch and five dots) below it. Every leader is 37 periods a blank apart.
TEST(FundsSummaryPage, TheHeadingBlockAndTheLeader) {
    management::FundsSummaryPage page;
    page.orgName = "Lakeside Lions";
    page.orgLic = "12345";
    page.months = management::sixMonths(Date::fromYmd(2023, 11, 1));
    pagetest::RecordedPages pages;
    const print::RecordingPrinter& p =
        pages.draw(management::amountGridLayout(), "", 0, 0,
                   [&](app::ReportPageFrame& f) { management::drawFundsSummary(f, page); });
    const auto run = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.text == text) return &t;
        return nullptr;
    };
    const print::TextRun* title = run("Gambling Funds Reconciliation Summary");
    const print::TextRun* note = run("(based on LG100F)");
    const print::TextRun* org = run("Lakeside Lions  (12345)");
    const print::TextRun* month = run("Nov/2023");
    ASSERT_TRUE(title && note && org && month);
    EXPECT_EQ(title->x, 6 * C + 50 * C);
    EXPECT_TRUE(title->font.bold());
    EXPECT_EQ(note->x, 6 * C + 68 * C);
    EXPECT_EQ(note->y, title->y + L);
    const auto& rules = p.pages().at(0).rules;
    ASSERT_GE(rules.size(), 2u);
    EXPECT_EQ(rules[0].y1, note->y + L + L / 2);
    EXPECT_EQ(org->x, 6 * C);
    EXPECT_EQ(org->y, rules[0].y1 + L / 2);
    EXPECT_EQ(org->font.size, 10);
    EXPECT_EQ(rules[1].y1, org->y + L + L / 2);
    EXPECT_EQ(month->y, rules[1].y1 + (75 + 5) / 2);
    const print::TextRun* firstHead = run("Gambling checking account");
    ASSERT_TRUE(firstHead);
    EXPECT_EQ(firstHead->y, rules[1].y1 + L);  // the rows begin a line below the rule
    // On a printer of 1200 dots an inch (an eighth of an inch 150 dots): 77 dots below the rule.
    print::RecordingPrinter fine(1200, 1200);
    app::preparePrinter(fine);
    app::ReportPageFrame frame(fine, app::printerMetrics(fine), app::FrameSettings{}, management::amountGridLayout());
    frame.begin();
    management::drawFundsSummary(frame, page);
    frame.end();
    const print::TextRun* fineMonth = fine.findText("Nov/2023", 0);
    ASSERT_TRUE(fineMonth);
    ASSERT_GE(fine.pages().at(0).rules.size(), 2u);
    EXPECT_EQ(fineMonth->y, fine.pages().at(0).rules[1].y1 + (150 + 5) / 2);
    std::string leader;
    for (int i = 0; i < 37; ++i) leader += i < 36 ? ". " : ".";
    int leaders = 0;
    for (const print::TextRun& t : p.pages().at(0).texts)
        if (t.text.rfind(". .", 0) == 0) {
            EXPECT_EQ(t.text, leader);
            ++leaders;
        }
    EXPECT_EQ(leaders, 26);
}

TEST_F(Summaries, TheFundsSummaryRowsAndTheirLeaders) {
    addG1("03/31/2024");
    addRow("03/31/2024");
    const print::RecordingPrinter& p = printFunds(Date::fromYmd(2024, 3, 1));
    int leaders = 0;
    for (const print::TextRun& t : p.pages().at(0).texts)
        if (t.text.rfind(". . .", 0) == 0) ++leaders;
    EXPECT_EQ(leaders, 26);  // 28 lines, 21 and 24 without
    const auto* balance = p.findText("Gambling fund balance", 0);
    ASSERT_TRUE(balance);
    EXPECT_TRUE(balance->font.bold());
    EXPECT_EQ(balance->x, 6 * C + 2 * C + C / 2);
    EXPECT_TRUE(p.findText("The Difference!", 0)->font.bold());
    // Line 3's label and its amounts share their y; line 4's label stands 8 pixels lower.
    const auto* line3 = p.findText(" 3  Checks outstanding", 0);
    const auto* line4 = p.findText(" 4  Reconciled Bank Balance", 0);
    ASSERT_TRUE(line3 && line4);
    EXPECT_EQ(rowOf(p, " 3  Checks outstanding").size(), 6u);
    EXPECT_EQ(rowOf(p, " 4  Reconciled Bank Balance", 8).size(), 6u);
}

// ---- the windows ----

TEST_F(Summaries, TheG1WindowNeedsTheFirstMonthsFormG1) {
    host.expectModal("TSummaryGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TSummaryGFrm&>(form);
        EXPECT_EQ(w.caption(), " PRINT ACTIVITY REPORT (BASED ON FORM-G1)");
        const Date proposed = management::defaultFirstMonth(Date::today());
        EXPECT_EQ(w.MonthBox->currentIndex(), proposed.month() - 1);
        EXPECT_EQ(w.YearBox->value(), proposed.year());
        EXPECT_FALSE(w.MonthBox->isEditable());
        // The month first; a month picked sends the focus on to "Begin", for Enter to start the run.
        EXPECT_EQ(w.focusWidget(), w.MonthBox);
        w.MonthBox->setCurrentIndex(2);
        emit w.MonthBox->activated(2);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.YearBox->setValue(2024);
        host.expectMessage("NO FORM-G1 FOUND FOR MARCH 2024\n\r\rPLEASE DISPLAY THE FORM-G1, THEN ON PART 3,");
        w.BeginBtnClick();
        EXPECT_EQ(w.MonthBox->currentIndex(), 2);  // the month chosen stays after the message
        addG1("03/31/2024", {{"M10C", "10"}});
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    // A filter another window left on the sites does not hide the organization's name.
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    main->MenuSummaryGClick();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(host.jobs[0]->findText("Lakeside Lions  (12345)"));
    EXPECT_TRUE(host.jobs[0]->findText("Mar/2024"));
    EXPECT_TRUE(host.jobs[0]->findText("Aug"));
}

// The heading names the organization (SITE "000", first in site order) however another window left the
// sites: open, in file order, on another record, here a site's record that stands before the
// organization's in the file. "Begin" is pressed as a person does.
TEST_F(Summaries, TheHeadingNamesTheOrganizationWhereverAnotherWindowLeftTheSites) {
    addG1("03/31/2024", {{"M10C", "10"}});
    dbf::Table& sites = dm->SiteInfo;
    sites.setIndexName("");
    sites.open();
    sites.first();
    sites.edit();
    sites.field("SITE").setString("099");
    sites.field("NAME").setString("Old Hall");
    sites.post();
    datatest::appendRecord(sites, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}});
    sites.first();  // "Old Hall", the first record of the file
    host.expectModal("TSummaryGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TSummaryGFrm&>(form);
        w.layout()->activate();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        w.MonthBox->setCurrentIndex(2);
        w.YearBox->setValue(2024);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtn->click();
        host.verifyAllConsumed();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSummaryGClick();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(host.jobs[0]->findText("Lakeside Lions  (12345)"));
    EXPECT_FALSE(host.jobs[0]->findText("Old Hall"));
}

TEST_F(Summaries, TheFundsWindowNeedsTheFirstMonthsFormG1AndRow) {
    host.expectModal("TSummaryFFrm", [&](ui::Form& form) {
        auto& w = static_cast<TSummaryFFrm&>(form);
        EXPECT_EQ(w.caption(), " PRINT FUNDS REPORT (BASED ON LG100F)");
        w.MonthBox->setCurrentIndex(11);
        w.YearBox->setValue(2023);
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rDECEMBER AND DISPLAY AND SAVE LG100F.");
        w.BeginBtnClick();
        addG1("12/31/2023");
        host.expectMessage("NO LG100F RECORD FOUND.");
        w.BeginBtnClick();
        addRow("12/31/2023");
        addG1("01/31/2024");
        // February to May have no Form G1: the calculator says so before the print begins.
        for (const char* month : {"FEBRUARY", "MARCH", "APRIL", "MAY"})
            host.expectMessage(std::string("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\r") + month);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        w.CancelBtn->click();  // "Exit" closes the window
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        return w.modalResult();
    });
    main->MenuSummaryFClick();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(host.jobs[0]->findText("Lakeside Lions  (12345)"));
    EXPECT_TRUE(host.jobs[0]->findText("Dec/2023"));
    EXPECT_TRUE(host.jobs[0]->findText("Jan/2024"));
}

// The funds window closed, with a month refused or without "Begin", leaves the tables it reads closed
// and unfiltered, the financial records and the invoices in date order, as the next window expects
// them: also the filters and orders another window left before it opened.
TEST_F(Summaries, TheFundsWindowLeavesItsTablesClosedUnfilteredAndInDateOrder) {
    for (const bool begin : {false, true}) {
        SCOPED_TRACE(begin ? "a month refused" : "no Begin");
        const std::vector<dbf::Table*> tables = {&dm->FandWork, &dm->CheckInfo, &dm->DealInfo, &dm->Inv_Info,
                                                 &dm->SiteInfo};
        for (dbf::Table* t : tables) {
            t->open();
            t->setFiltered(true);
        }
        dm->CheckInfo.setIndexName("CHK_NUM");
        dm->Inv_Info.setIndexName("INVOICE");
        dm->FlagNote.open();
        host.expectModal("TSummaryFFrm", [&](ui::Form& form) {
            auto& w = static_cast<TSummaryFFrm&>(form);
            if (begin) {
                w.MonthBox->setCurrentIndex(0);
                w.YearBox->setValue(2020);
                host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rJANUARY");
                w.BeginBtn->click();
            }
            w.CancelBtn->click();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSummaryFClick();
        host.verifyAllConsumed();
        for (dbf::Table* t : tables) {
            EXPECT_FALSE(t->active()) << t->tableName();
            EXPECT_FALSE(t->filtered()) << t->tableName();
        }
        EXPECT_FALSE(dm->FlagNote.active());
        EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
        EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    }
}

TEST_F(Summaries, EachPageThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    addG1("09/30/2023", {{"M1A", "1000"}, {"M10A", "1000"}, {"M10B", "700"}, {"M10C", "300"}, {"M34", "300"}});
    addRow("09/30/2023", {{"F01", "4321.09"}});
    struct Run {
        const char* window;
        const char* file;
        std::vector<const char*> texts;
    };
    const Run runs[] = {
        {"TSummaryGFrm", "summary-g1.pdf", {"Gambling Monthly Summary", "Sep/2023", "Standard Bingo Gross", "1000.00", "Total Gross", "70.0 %"}},
        {"TSummaryFFrm", "summary-f.pdf", {"Gambling Funds Reconciliation Summary", "Sep/2023", "4321.09", "Qvd 07/15"}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.window);
        const std::string pdf = folder + "/" + r.file;
        host.expectModal(r.window, [&](ui::Form& form) {
            auto* g = dynamic_cast<TSummaryGFrm*>(&form);
            auto* f = dynamic_cast<TSummaryFFrm*>(&form);
            QComboBox* month = g ? g->MonthBox : f->MonthBox;
            QSpinBox* year = g ? g->YearBox : f->YearBox;
            month->setCurrentIndex(8);
            year->setValue(2023);
            if (f)
                for (int i = 0; i < 5; ++i) host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR");
            host.expectPrint(pdf);
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            if (g) g->BeginBtnClick();
            else f->BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        if (std::string(r.window) == "TSummaryGFrm") main->MenuSummaryGClick();
        else main->MenuSummaryFClick();
        const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
        for (const char* s : r.texts) EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "' | grep '^Pages:'").find("1"), std::string::npos);
        if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
            std::filesystem::copy_file(pdf, std::string(keep) + "/" + r.file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
