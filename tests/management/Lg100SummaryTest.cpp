// The LG100 activity summary: the period rules, the printed page (positions, formats, "Not
// Available"), the gathering of a run and the window from the menu: the messages that stop a run, the
// year to date without its combined-tax records, the searches made afresh, the run's own texts on the
// page; the page once as PDF through the real backend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <filesystem>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "gcb/Lg100fFixture.h"
#include "management/LG100AGFrm.h"
#include "management/Lg100Summary.h"
#include "management/Lg100SummaryPrint.h"
#include "platform_print/RunCommand.h"
#include "management/RecordedPages.h"
#include "taxreturn/FormG1Calculator.h"

using core::Amount;
using core::Date;

namespace {

constexpr int C = 50, L = 100;  // 600 dots an inch
Amount usd(const char* t) { return *Amount::fromTyped(t); }

// ---- the period ----

TEST(Lg100Period, DefaultMonthFiscalYearAndMonthCount) {
    struct Default {
        Date today, month;
    };
    for (const Default& d : {Default{Date::fromYmd(2024, 3, 20), Date::fromYmd(2024, 3, 1)},
                             Default{Date::fromYmd(2024, 3, 21), Date::fromYmd(2024, 2, 1)},
                             Default{Date::fromYmd(2025, 1, 21), Date::fromYmd(2024, 12, 1)},
                             Default{Date::fromYmd(2025, 1, 20), Date::fromYmd(2025, 1, 1)}})
        EXPECT_EQ(management::lg100DefaultMonth(d.today), d.month) << d.today.toString();

    struct Case {
        int month, year;
        int start, count;
        const char* label;
    };
    const Case cases[] = {
        {3, 2016, 2015, 9, "From July 2015 to"},
        {8, 2025, 2025, 2, "From July 2025 to"},
        {5, 2026, 2025, 11, "From July 2025 to"},
        {7, 2015, 2015, 1, "From July 2015 to"},
        {6, 2024, 2023, 12, "From July 2023 to"},
        {7, 2024, 2024, 1, "From July 2024 to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        const management::Lg100Period p = management::lg100Period(c.month, c.year);
        EXPECT_EQ(p.refusal, "");
        EXPECT_EQ(p.fiscalYearStart, c.start);
        EXPECT_EQ(management::lg100FromLabel(p.fiscalYearStart), c.label);
        EXPECT_EQ(p.monthCount, c.count);
        EXPECT_EQ(p.ytdStart, Date::fromYmd(c.start, 7, 1));
        EXPECT_EQ(p.reportMonth, Date::fromYmd(c.year, c.month, 1));
        EXPECT_EQ(p.ytdStart.addMonths(p.monthCount), p.nextMonth());
    }
    // Before July 2015: refused, no date built; the label of such a year still reads 2015.
    for (const auto& [m, y] : {std::pair{6, 2015}, std::pair{12, 2014}, std::pair{1, 2014}, std::pair{3, 0}}) {
        const management::Lg100Period p = management::lg100Period(m, y);
        EXPECT_EQ(p.refusal, management::kLg100BeforeJuly2015);
        EXPECT_TRUE(p.reportMonth.isEmpty());
    }
    // 2015 and earlier start in July 2015, whatever the month.
    for (const auto& [m, y] : {std::pair{3, 2014}, std::pair{3, 2015}, std::pair{6, 2015}})
        EXPECT_EQ(management::lg100FromLabel(management::lg100FiscalYearStart(m, y)), "From July 2015 to")
            << m << "/" << y;
}

TEST(Lg100Figures, TheTotalExpensesCountLineDAndTheReimbursementIsNegated) {
    taxreturn::FormG1Result r;
    r.mA = usd("100");
    r.mB = usd("20");
    r.mC = usd("1000");
    r.mD = usd("7");
    r.mE = usd("0.50");
    r.mF = usd("0.06");
    r.mG = usd("3000");
    r.mH = usd("0.70");
    r.mI = usd("40");
    r.mJ = usd("0.08");
    r.mK = usd("500");
    r.mL = usd("-3");
    r.mM = usd("15");
    r.m10C = usd("900");
    const management::Lg100FigureSet s = management::lg100FigureSet(r);
    EXPECT_EQ(s.reimbursement, usd("-15"));
    // 100 + 20 + 1000 + 7 + 0.50 + 0.06 + 3000 + 0.70 + 40 + 0.08 + 500 - 3 - 15
    EXPECT_EQ(s.totalExpenses, usd("4650.34"));
    EXPECT_EQ(s.m10C, usd("900"));
    // Each expense line keeps its own amount for its own row.
    const std::pair<Amount management::Lg100FigureSet::*, const char*> lines[] = {
        {&management::Lg100FigureSet::mA, "100"}, {&management::Lg100FigureSet::mB, "20"},
        {&management::Lg100FigureSet::mC, "1000"}, {&management::Lg100FigureSet::mD, "7"},
        {&management::Lg100FigureSet::mE, "0.50"}, {&management::Lg100FigureSet::mF, "0.06"},
        {&management::Lg100FigureSet::mG, "3000"}, {&management::Lg100FigureSet::mH, "0.70"},
        {&management::Lg100FigureSet::mI, "40"},   {&management::Lg100FigureSet::mJ, "0.08"},
        {&management::Lg100FigureSet::mK, "500"},  {&management::Lg100FigureSet::mL, "-3"}};
    for (const auto& [line, amount] : lines) EXPECT_EQ(s.*line, usd(amount)) << amount;
}

// ---- the printed page ----

class Lg100PageTest : public ::testing::Test {
protected:
    print::RecordingPrinter& draw(const management::Lg100SummaryRun& run, int upDown = 0, int leftRight = 0) {
        return pages_.draw(management::lg100SummaryLayout(), "NOT PRINTED ON THIS PAGE", upDown, leftRight,
                           [&](app::ReportPageFrame& f) { management::drawLg100Summary(f, run); });
    }
    static management::Lg100SummaryRun sample() {
        management::Lg100SummaryRun r;
        r.period = management::lg100Period(3, 2024);
        r.monthName = "March";
        r.yearText = "2024";
        r.orgName = "Lakeside Lions";
        r.orgLic = "12345";
        r.activeSites = 2;
        r.month.m2C = usd("1234.50");
        r.ytd.m2C = usd("-1234.50");
        r.month.m8C = usd("-12.50");
        r.month.mB = usd("-12.50");
        r.month.m10C = Amount();
        r.ytd.m10C = usd("2468");
        r.ytdPurposes.charitable = usd("1000");
        r.ytdPurposes.taxesAndFees = usd("234");
        r.funds.checking = usd("1150");
        r.funds.loans = usd("70");
        r.endingInventory = usd("321");
        return r;
    }
    // The runs on the y of the first run holding `label`, left to right.
    static std::vector<const print::TextRun*> rowOf(const print::RecordingPrinter& p, const std::string& label) {
        std::vector<const print::TextRun*> out;
        const print::TextRun* l = p.findText(label, 0);
        if (!l) return out;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.y == l->y) out.push_back(&t);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->x < b->x; });
        return out;
    }
    // The run of `text` on the row of `label`, or on the y just above it (amounts drawn 10 higher).
    static const print::TextRun* cell(const print::RecordingPrinter& p, const std::string& label,
                                      const std::string& text) {
        const print::TextRun* l = p.findText(label, 0);
        if (!l) return nullptr;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.text == text && (t.y == l->y || t.y == l->y - 10)) return &t;
        return nullptr;
    }
    static int count(const print::RecordingPrinter& p, const std::string& text) {
        const auto& t = p.pages().at(0).texts;
        return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const auto& r) { return r.text == text; }));
    }
    pagetest::RecordedPages pages_;
};

TEST_F(Lg100PageTest, TheReferencesStandFiftyCellsInAndTheOffsetsMoveEverything) {
    const print::RecordingPrinter& p = draw(sample());
    const int X = 4 * C;
    // The right references of the net receipts: 50 cells from the printable edge (a two-digit line a
    // cell further left), the left ones one cell in.
    const auto raffles = rowOf(p, "Raffles");
    ASSERT_FALSE(raffles.empty());
    EXPECT_EQ(raffles[0]->text, "2");
    EXPECT_EQ(raffles[0]->x, X + C);
    EXPECT_EQ(raffles[0]->font, (print::Font{"Arial", 10, print::fsBold}));
    int right = 0;
    for (const print::TextRun* t : raffles)
        if (t->text == "2" && t->x > X + C) right = t->x;
    EXPECT_EQ(right, 50 * C);
    const std::vector<std::string> rows = printtest::pageRows(p, 0);
    const auto rowHolding = [&](const std::string& part) {
        for (const std::string& r : rows)
            if (r.find(part) != std::string::npos) return r;
        return std::string();
    };
    const std::string sports = rowHolding("SportsBoards");
    ASSERT_GE(sports.size(), 51u);
    EXPECT_EQ(sports.substr(49, 2), "10");  // the two-digit reference one cell left in the grid
    EXPECT_EQ(sports.substr(4, 2), "10");

    // Every text and rule moves by the same amount: PRT_LTRT 4 (two cells right), PRT_UPDN -2 (half a
    // line up).
    const print::RecordingPrinter& moved = draw(sample(), -2, 4);
    ASSERT_EQ(moved.pages().at(0).texts.size(), p.pages().at(0).texts.size());
    for (std::size_t i = 0; i < p.pages()[0].texts.size(); ++i) {
        const print::TextRun& a = p.pages()[0].texts[i];
        const print::TextRun& b = moved.pages()[0].texts[i];
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.x, a.x + 2 * C) << a.text;
        EXPECT_EQ(b.y, a.y - 2 * (L / 4)) << a.text;
    }
    ASSERT_EQ(moved.pages()[0].rules.size(), p.pages()[0].rules.size());
    for (std::size_t i = 0; i < p.pages()[0].rules.size(); ++i) EXPECT_EQ(moved.pages()[0].rules[i].x1, p.pages()[0].rules[i].x1 + 2 * C);
    EXPECT_EQ(p.pageCount(), 1);
}

TEST_F(Lg100PageTest, AmountsArePlacedByTheirOwnSignAndTheirSectionsBlanks) {
    const print::RecordingPrinter& p = draw(sample());
    const int X = 4 * C;
    // -12.50 prints (12.50): 7 characters, n = 6; one blank in front in the net receipts ...
    const print::TextRun* pulltabs = cell(p, "Paper Pulltabs", " (12.50)");
    ASSERT_TRUE(pulltabs);
    EXPECT_EQ(pulltabs->x, X + 64 * C - 6 * C);
    EXPECT_FALSE(pulltabs->font.bold());
    // ... none in an expenses row, at the same x.
    const print::TextRun* comp = cell(p, "Compensation and payroll taxes", "(12.50)");
    ASSERT_TRUE(comp);
    EXPECT_EQ(comp->x, X + 64 * C - 6 * C);
    // A negative year to date beside a positive month: each placed by its own sign.
    const print::TextRun* month = cell(p, "Raffles", " 1234.50");
    const print::TextRun* ytd = cell(p, "Raffles", " (1234.50)");
    ASSERT_TRUE(month && ytd);
    EXPECT_EQ(month->x, X + 64 * C - 7 * C);
    EXPECT_EQ(ytd->x, X + 86 * C - 8 * C);
    // Lines 10 and 11 stand 10 pixels higher, line 11 bold.
    const print::TextRun* total = cell(p, "Totals  (add lines 4 through 10)", " 2468.00");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->y, p.findText("Totals  (add lines 4 through 10)", 0)->y - 10);
    EXPECT_TRUE(total->font.bold());
    // The financial status: one amount at the year-to-date edge, blanks 1.
    const print::TextRun* checking = cell(p, "Checking account balance at month-end ", " 1150.00");
    ASSERT_TRUE(checking);
    EXPECT_EQ(checking->x, X + 86 * C - 7 * C);
    EXPECT_EQ(rowOf(p, "Checking account balance at month-end ").size(), 5u);  // leader, refs, label, amount
    EXPECT_TRUE(cell(p, "Ending Inventory total value ", " 321.00"));
}

TEST_F(Lg100PageTest, LineTwentyNineAndTheStarRating) {
    management::Lg100SummaryRun run = sample();
    run.month.m10C = usd("500");
    run.month.totalExpenses = usd("120");
    run.month.m20 = usd("30");
    run.ytd.totalExpenses = usd("400");
    const print::RecordingPrinter& p = draw(run);
    const int X = 4 * C;
    const std::string line29 = "Receipts - Expenses - Taxes (Due and Paid) = ";
    // The month less its tax due; the year to date less the taxes and fees paid (234.00).
    EXPECT_TRUE(cell(p, line29, "350.00"));
    EXPECT_TRUE(cell(p, line29, "1834.00"));
    const std::string tax = "Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date";
    EXPECT_TRUE(cell(p, tax, "30.00"));
    EXPECT_TRUE(cell(p, tax, "234.00"));
    // 1234.00 of 2468.00: 50.00 %, the number ending at the edge; no gross profit: 0.00 %.
    const print::TextRun* ytd = cell(p, "Star Rating: Greater than 50% = 5 Star ", "50.00 %");
    ASSERT_TRUE(ytd);
    EXPECT_EQ(ytd->x, X + 86 * C - 5 * C);
    EXPECT_TRUE(ytd->font.bold());
    run.month.m10C = Amount();
    const print::RecordingPrinter& zero = draw(run);
    const print::TextRun* month = cell(zero, "Star Rating: Greater than 50% = 5 Star ", "0.00 %");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->x, X + 64 * C - 4 * C);
    // Line d has no row of its own, yet line 24 counts it: rows 12 to 23 do not add up to it.
    taxreturn::FormG1Result g1;
    g1.mA = usd("100");
    g1.mD = usd("7");
    run.month = management::lg100FigureSet(g1);
    const print::RecordingPrinter& withD = draw(run);
    EXPECT_EQ(count(withD, "d"), 0);
    EXPECT_EQ(count(withD, "7.00"), 0);
    EXPECT_TRUE(cell(withD, "Total of all allowable expenses ", " 107.00"));
    EXPECT_TRUE(p.findText("Qvd 7/21", 0));
}

TEST(Lg100StarRating, ThePercentageIsRoundedOnceToTheHundredthItPrints) {
    struct Case {
        const char *purposes, *grossProfit, *printed;
    };
    const Case cases[] = {
        {"1234", "2468", "50.00"},
        {"1234", "0", "0.00"},
        {"12354.96", "100000", "12.35"},  // 12.35496: not carried up through 12.3550
        {"12355.00", "100000", "12.36"},  // a half rounds away from zero
        {"-100", "300", "(33.33)"},
        {"200", "300", "66.67"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::formatNumber(management::starRatingPercent(usd(c.purposes), usd(c.grossProfit)),
                                     core::kMoneyPattern),
                  c.printed)
            << c.purposes << " of " << c.grossProfit;
}

TEST_F(Lg100PageTest, WithoutTheYearToDateNotAvailableStandsFourTimes) {
    management::Lg100SummaryRun run = sample();
    run.noYTD = true;
    const print::RecordingPrinter& p = draw(run);
    EXPECT_EQ(count(p, "Not Available"), 4);
    const int ytdColumn = 4 * C + 75 * C;
    // Nothing else right of the month's amounts above the financial status but the headings; that
    // block whole.
    const int banking = p.findText("General financial status (complete details in LG100F)", 0)->y;
    const int heading = p.findText("Net Receipts", 0)->y;
    for (const print::TextRun& t : p.pages()[0].texts) {
        if (t.text == "Not Available") {
            EXPECT_EQ(t.x, ytdColumn);
        } else if (t.y > heading && t.y < banking && t.x > 4 * C + 66 * C) {
            ADD_FAILURE() << "a year-to-date cell: " << t.text;
        }
    }
    EXPECT_FALSE(cell(p, "Raffles", " (1234.50)"));
    EXPECT_FALSE(cell(p, "Star Rating: Greater than 50% = 5 Star ", "50.00 %"));
    EXPECT_TRUE(cell(p, "Loans to Gambling account (owed) ", "70.00"));
    EXPECT_TRUE(cell(p, "Checking account balance at month-end ", " 1150.00"));
}

TEST_F(Lg100PageTest, TheHeadingShowsTheRunsMonthYearAndFiscalYear) {
    const print::RecordingPrinter& p = draw(sample());
    const print::TextRun* org = p.findText("Lakeside Lions    (Active Sites: 2)", 0);
    ASSERT_TRUE(org);
    const print::TextRun* month = p.findText("March", 0);
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->font.bold());
    EXPECT_EQ(month->y, org->y);
    EXPECT_EQ(month->x, 4 * C + 49 * C);
    EXPECT_TRUE(p.findText("(YTD: Using GCB Year from July 2023)", 0));
    EXPECT_EQ(p.findText("LG100", 0)->font.name, "Arial");
    EXPECT_FALSE(p.findText("NOT PRINTED ON THIS PAGE", 0));
    const print::TextRun* head = p.findText("MINNESOTA GAMBLING CONTROL BOARD", 0);
    EXPECT_EQ(head->y, 2 * L);
    EXPECT_EQ(head->x, 4 * C);
}

// The page top to bottom at 600 dots an inch (a line 100 dots, an eighth of an inch 75): the heading
// block's lines and rules, then each section's rows a long step (125) or a short step (100) apart.
TEST_F(Lg100PageTest, TheHeadingRulesAndEveryRowStandTheirStepsDownThePage) {
    const print::RecordingPrinter& p = draw(sample());
    struct Row {
        const char* text;
        int y;
    };
    const Row rows[] = {
        {"MINNESOTA GAMBLING CONTROL BOARD", 200},
        {"Lawful Gambling Activity Summary", 325},
        {"Organization Name", 447},  // the first rule at 437, and 10 below it
        {"Lakeside Lions    (Active Sites: 2)", 545},
        {"Net Receipts", 672},  // a quarter line below the second rule
        {"Non-Linked Bingo", 797},
        {"Totals  (add lines 4 through 10)", 2047},
        {"Allowable Expenses paid during the month", 2172},
        {"Cost of gambling product paid during the month", 2297},
        {"Total of all allowable expenses ", 3797},
        {"Profit Report", 3922},
        {"Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date", 4047},
        {"Receipts - Expenses - Taxes (Due and Paid) = ", 4147},
        {"Lawful Purpose Expenditures (LG100C)", 4272},
        {"Charitable contributions", 4397},
        {"Taxes and fees .", 4497},
        {"Total lawful purpose expenditures ", 4697},
        {"Star Rating: Greater than 50% = 5 Star ", 4822},
        {"General financial status (complete details in LG100F)", 4972},
        {"Checking account balance at month-end ", 5097},
        {"Loans to Gambling account (owed) ", 5722},
        {"Qvd 7/21", 5972},
    };
    for (const Row& r : rows) {
        const print::TextRun* t = p.findText(r.text, 0);
        ASSERT_TRUE(t) << r.text;
        EXPECT_EQ(t->y, r.y) << r.text;
    }
    // Two rules across 86 cells and three column lines two lines deep between them, all 3 pixels wide.
    struct Line {
        int x1, y1, x2, y2;
    };
    const Line lines[] = {{200, 437, 4500, 437}, {2500, 437, 2500, 637}, {3200, 437, 3200, 637},
                          {3900, 437, 3900, 637}, {200, 647, 4500, 647}};
    const auto& rules = p.pages().at(0).rules;
    ASSERT_EQ(rules.size(), std::size(lines));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ((std::array{rules[i].x1, rules[i].y1, rules[i].x2, rules[i].y2}),
                  (std::array{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}))
            << i;
        EXPECT_EQ(rules[i].penWidth, 3) << i;
    }
}

// Each row's references: the expense lines' letters at 46 cells less their nudge (a hundredth of an
// inch for g, h, k and l, 20 dots for m), line 24 at 45 cells and 10 dots; the financial status's at
// 70 cells less 10 dots; the line numbers 10 dots in. The lawful purpose rows draw their leader twice.
TEST_F(Lg100PageTest, TheReferencesOfTheExpensesAndTheFinancialStatus) {
    const print::RecordingPrinter& p = draw(sample());
    const int X = 4 * C;
    // The x of every run on `label`'s row whose text is `text`, left to right.
    const auto xs = [&](const std::string& label, const std::string& text) {
        std::vector<int> out;
        for (const print::TextRun* t : rowOf(p, label))
            if (t->text == text) out.push_back(t->x);
        return out;
    };
    struct Ref {
        const char* label;
        const char *left, *right;
        int rightX;
    };
    const Ref refs[] = {
        {"Cost of gambling product paid during the month", "12", "a", X + 46 * C},
        {"Accounting services and annual financial review/audit", "15", "e", X + 46 * C},
        {"Cost of new or renewed gambling managers bond", "16", "f", X + 46 * C},
        {"Local government investigation fees", "17", "g", X + 46 * C - 6},
        {"Rent paid for conducting lawful gambling", "18", "h", X + 46 * C - 6},
        {"Electronic pulltab provider fees", "19", "i", X + 46 * C},
        {"Other miscellaneous allowable expenses not listed above", "21", "k", X + 46 * C - 6},
        {"Cash long or short (long in parentheses, a credit)", "22", "l", X + 46 * C - 6},
        {"Reimbursement for excess cash shortage", "23", "m", X + 46 * C - 20},
        {"Checking account balance at month-end ", "F4", "F4", X + 70 * C - 10},
        {"Savings or Other account balances ", "F7", "F7  ", X + 70 * C - 10},
        {"Ending Inventory total value ", "A28", "A28", X + 70 * C - 10},
    };
    for (const Ref& r : refs) {
        SCOPED_TRACE(r.label);
        const std::vector<int> left = xs(r.label, r.left);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.front(), X + 10);
        const std::vector<int> right = xs(r.label, r.right);
        ASSERT_FALSE(right.empty());
        EXPECT_EQ(right.back(), r.rightX);
        for (const print::TextRun* t : rowOf(p, r.label)) {
            if (t->text == r.right) {
                EXPECT_EQ(t->font, (print::Font{"Arial", 10, print::fsBold}));
            }
        }
    }
    EXPECT_EQ(xs("Total of all allowable expenses ", "24"), (std::vector<int>{X + 10, X + 45 * C + 10}));
    // The lawful purpose rows: the leader at the margin and four cells in, the label 10 dots left of
    // three cells.
    for (const char* label : {"Charitable contributions .  .(1-7, 10-15, 19) ", "Total lawful purpose expenditures "}) {
        int leaders = 0;
        for (const print::TextRun* t : rowOf(p, label))
            if (t->text.rfind(".  .  .", 0) == 0) {
                EXPECT_TRUE(t->x == X || t->x == X + 4 * C) << t->x;
                ++leaders;
            }
        EXPECT_EQ(leaders, 2) << label;
        EXPECT_EQ(p.findText(label, 0)->x, X + 3 * C - 10);
    }
}

// The leader: 31 periods, each followed by two blanks but the last by one, on every numbered row (twice
// on the lawful purpose rows) and the star rating's; the financial status rows carry it with its
// extension of a blank and 18 periods two blanks apart.
TEST_F(Lg100PageTest, TheLeaderAndItsExtension) {
    const print::RecordingPrinter& p = draw(sample());
    std::string leader;
    for (int i = 0; i < 31; ++i) leader += i < 30 ? ".  " : ". ";
    ASSERT_EQ(leader.size(), 92u);
    std::string extension = " .";
    for (int i = 1; i < 18; ++i) extension += "  .";
    ASSERT_EQ(extension.size(), 53u);
    EXPECT_EQ(count(p, leader), 11 + 13 + 1 + 2 * 4 + 1);
    EXPECT_EQ(count(p, leader + extension), 6);
    const int X = 4 * C;
    for (const print::TextRun* t : rowOf(p, "Checking account balance at month-end "))
        if (t->text == leader + extension) {
            EXPECT_EQ(t->x, X + 3 * C);
        }
    for (const print::TextRun* t : rowOf(p, "Raffles"))
        if (t->text == leader) {
            EXPECT_EQ(t->x, X + 4 * C);
        }
}

// Every numbered row of the body and the star rating, each text at its place and in its font: the
// leader, the two references, the label and the amounts (lines 10, 11 and 24 10 dots higher). Every figure has its own
// amount of five characters at most, so no blank goes in front.
TEST_F(Lg100PageTest, EveryRowOfTheBodyTextByTextAtItsPlaceAndFont) {
    using Set = management::Lg100FigureSet;
    management::Lg100SummaryRun run = sample();
    const std::pair<Amount Set::*, int> figures[] = {
        {&Set::m1C, 1},  {&Set::m2C, 2},  {&Set::m3C, 3},  {&Set::m4C, 4},  {&Set::m5C, 5},
        {&Set::m6C, 6},  {&Set::m7C, 7},  {&Set::m8C, 8},  {&Set::m9C, 9},  {&Set::mSBC, 10},
        {&Set::m10C, 11}, {&Set::mA, 12}, {&Set::mB, 13}, {&Set::mC, 14}, {&Set::mE, 15},
        {&Set::mF, 16}, {&Set::mG, 17}, {&Set::mH, 18}, {&Set::mI, 19}, {&Set::mJ, 20},
        {&Set::mK, 21}, {&Set::mL, 22}, {&Set::reimbursement, 23}, {&Set::totalExpenses, 24}};
    for (const auto& [figure, line] : figures) {
        run.month.*figure = usd((std::to_string(line) + ".11").c_str());
        run.ytd.*figure = usd((std::to_string(line) + ".22").c_str());
    }
    run.month.m20 = usd("25.11");
    run.monthPurposes.charitable = usd("30.11");
    run.monthPurposes.taxesAndFees = usd("31.11");
    run.monthPurposes.other = usd("32.11");
    run.ytdPurposes.charitable = usd("30.22");
    run.ytdPurposes.taxesAndFees = usd("31.22");
    run.ytdPurposes.other = usd("32.22");
    run.funds.checking = usd("41.22");
    run.funds.depositsAfter = usd("42.22");
    run.funds.savings = usd("43.22");
    run.funds.startBanks = usd("44.22");
    run.endingInventory = usd("45.22");
    run.funds.loans = usd("46.22");
    const print::RecordingPrinter& p = draw(run);

    const int X = 4 * C, month = X + 64 * C, ytd = X + 86 * C;
    const print::Font times{"Times New Roman", 11, print::fsNone}, timesBold{"Times New Roman", 11, print::fsBold},
        arial{"Arial", 10, print::fsNone}, number{"Arial", 10, print::fsBold};
    std::string leader;
    for (int i = 0; i < 31; ++i) leader += i < 30 ? ".  " : ". ";
    std::string extension = " .";
    for (int i = 1; i < 18; ++i) extension += "  .";
    // One text as "x y font text" (y relative to the row).
    const auto show = [](int x, int dy, const print::Font& f, const std::string& text) {
        return std::to_string(x) + " " + std::to_string(dy) + " " + f.name + std::to_string(f.size) +
               (f.bold() ? "b" : "") + " [" + text + "]";
    };
    // The amount `text` ending at `edge`, a negative one a character further right.
    const auto amount = [&](int edge, const std::string& text, int dy, const print::Font& f) {
        const int n = static_cast<int>(text.size()) - (text[0] == '(' ? 1 : 0);
        return show(edge - n * C, dy, f, text);
    };
    struct Row {
        const char* label;
        int y, labelX;
        std::vector<std::string> texts;  // the row's other texts
        bool boldLabel = false;
    };
    std::vector<Row> rows;
    const char* receipts[] = {"Non-Linked Bingo",
                              "Raffles",
                              "Paddle Tickets",
                              "Sub-Total  (add lines 1 through 3)",
                              "Interest and/or other income",
                              "Electronic Linked Bingo",
                              "Tipboards",
                              "Paper Pulltabs",
                              "Electronic Pulltabs",
                              "SportsBoards",
                              "Totals  (add lines 4 through 10)"};
    for (int line = 1; line <= 11; ++line) {
        const std::string n = std::to_string(line);
        const int back = line >= 10 ? C : 0, dy = line >= 10 ? -10 : 0;
        const print::Font& f = line == 11 ? timesBold : times;
        rows.push_back({receipts[line - 1], 797 + 125 * (line - 1), X + 3 * C,
                        {show(X + 4 * C, 0, times, leader), show(X + C - back, 0, number, n),
                         show(X + 46 * C - back, 0, number, n), amount(month, n + ".11", dy, f),
                         amount(ytd, n + ".22", dy, f)}});
    }
    struct Expense {
        const char *letter, *label;
        int shift;
    };
    const Expense expenses[] = {
        {"a", "Cost of gambling product paid during the month", 0},
        {"b", "Compensation and payroll taxes", 0},
        {"c", "Penalty or interest on taxes, paid during the month", 0},
        {"e", "Accounting services and annual financial review/audit", 0},
        {"f", "Cost of new or renewed gambling managers bond", 0},
        {"g", "Local government investigation fees", 6},  // a hundredth of an inch
        {"h", "Rent paid for conducting lawful gambling", 6},
        {"i", "Electronic pulltab provider fees", 0},
        {"j", "Electronic linked bingo provider fees", 0},
        {"k", "Other miscellaneous allowable expenses not listed above", 6},
        {"l", "Cash long or short (long in parentheses, a credit)", 6},
        {"m", "Reimbursement for excess cash shortage", 20},
    };
    for (int line = 12; line <= 23; ++line) {
        const Expense& e = expenses[line - 12];
        const std::string n = std::to_string(line);
        rows.push_back({e.label, 2297 + 125 * (line - 12), X + 3 * C,
                        {show(X + 4 * C, 0, arial, leader), show(X + 10, 0, number, n),
                         show(X + 46 * C - e.shift, 0, number, e.letter), amount(month, n + ".11", 0, times),
                         amount(ytd, n + ".22", 0, times)}});
    }
    rows.push_back({"Total of all allowable expenses ", 3797, X + 3 * C,
                    {show(X + 4 * C, 0, arial, leader), show(X + 10, 0, number, "24"),
                     show(X + 45 * C + 10, 0, number, "24"), amount(month, "24.11", -10, timesBold),
                     amount(ytd, "24.22", -10, timesBold)}});
    // The tax row: no leader, no references.
    rows.push_back({"Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date", 4047, X + 10,
                    {amount(month, "25.11", 0, times), amount(ytd, "31.22", 0, times)}});
    // 11.11 - 24.11 - 25.11 and 11.22 - 24.22 - 31.22.
    rows.push_back({"Receipts - Expenses - Taxes (Due and Paid) = ", 4147, X + 3 * C,
                    {show(X + 4 * C, 0, arial, leader), show(X + 10, 0, number, "29"),
                     show(X + 45 * C + 10, 0, number, "29"), amount(month, "(38.11)", 0, timesBold),
                     amount(ytd, "(44.22)", 0, timesBold)}});
    const char* purposes[] = {"Charitable contributions .  .(1-7, 10-15, 19) ", "Taxes and fees .  .  .  .  .  .  .(8, 18)",
                              "Other lawful purposes .  .  .(9, 16, 17, 20-26)", "Total lawful purpose expenditures "};
    const char* purposeMonth[] = {"30.11", "31.11", "32.11", "93.33"};
    const char* purposeYtd[] = {"30.22", "31.22", "32.22", "93.66"};
    for (int line = 30; line <= 33; ++line) {
        const std::string n = std::to_string(line);
        rows.push_back({purposes[line - 30], line == 30 ? 4397 : 4397 + 100 * (line - 30), X + 3 * C - 10,
                        {show(X, 0, arial, leader), show(X + 4 * C, 0, arial, leader), show(X + 10, 0, number, n),
                         show(X + 45 * C + 10, 0, number, n), amount(month, purposeMonth[line - 30], 0, times),
                         amount(ytd, purposeYtd[line - 30], 0, times)}});
    }
    // The star rating: 93.33 of 11.11 and 93.66 of 11.22, each number ending at its edge.
    rows.push_back({"Star Rating: Greater than 50% = 5 Star ", 4822, X,
                    {show(X, 0, times, leader), show(X + 33 * C, 0, times, "(line 33 / line 11) "),
                     show(month - 6 * C, 0, timesBold, "840.05 %"), show(ytd - 6 * C, 0, timesBold, "834.76 %")},
                    true});
    struct Status {
        const char *right, *left, *label, *value;
    };
    const Status status[] = {
        {"F4", "F4", "Checking account balance at month-end ", "41.22"},
        {"F6", "F6", "Checking deposits after month-end ", "42.22"},
        {"F7  ", "F7", "Savings or Other account balances ", "43.22"},
        {"F5  ", "F5", "Total of all Start-Banks ", "44.22"},
        {"A28", "A28", "Ending Inventory total value ", "45.22"},
        {"F15", "F15", "Loans to Gambling account (owed) ", "46.22"},
    };
    for (int i = 0; i < 6; ++i) {
        const Status& s = status[i];
        rows.push_back({s.label, 5097 + 125 * i, X + 3 * C + 20,
                        {show(X + 3 * C, 0, times, leader + extension), show(X + 10, 0, number, s.left),
                         show(X + 70 * C - 10, 0, number, s.right), amount(ytd, s.value, 0, times)}});
    }

    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        std::vector<std::string> expected = r.texts;
        expected.push_back(show(r.labelX, 0, r.boldLabel ? timesBold : times, r.label));
        std::vector<std::string> actual;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if (t.y == r.y || t.y == r.y - 10) actual.push_back(show(t.x, t.y - r.y, t.font, t.text));
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

// Amounts are drawn in Times New Roman 11; a negative amount counts one character less before its
// section's blank test, so (1.25) in the net receipts takes no blank and ends at the month edge.
TEST_F(Lg100PageTest, AmountsInTimes11AndTheSignCountedBeforeTheBlankTest) {
    management::Lg100SummaryRun run = sample();
    run.month.m3C = usd("-1.25");
    const print::RecordingPrinter& p = draw(run);
    const int X = 4 * C;
    const print::TextRun* paddle = cell(p, "Paddle Tickets", "(1.25)");
    ASSERT_TRUE(paddle);
    EXPECT_EQ(paddle->x, X + 64 * C - 5 * C);
    EXPECT_EQ(paddle->font, (print::Font{"Times New Roman", 11, print::fsNone}));
    const print::TextRun* total = cell(p, "Totals  (add lines 4 through 10)", " 2468.00");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->font, (print::Font{"Times New Roman", 11, print::fsBold}));
    const print::TextRun* checking = cell(p, "Checking account balance at month-end ", " 1150.00");
    ASSERT_TRUE(checking);
    EXPECT_EQ(checking->font, (print::Font{"Times New Roman", 11, print::fsNone}));
}

// The fonts of the cells: the tax line's and the lawful purpose rows' amounts plain, the percentages
// bold, "Not Available" plain, all Times New Roman 11; with the year to date "Not Available" nowhere.
// The form's name "LG100" in Arial 10 bold.
TEST_F(Lg100PageTest, TheFontsOfTheCellsAndNotAvailableOnlyWithoutTheYearToDate) {
    management::Lg100SummaryRun run = sample();
    run.month.m20 = usd("30");
    run.monthPurposes.charitable = usd("45");
    const print::RecordingPrinter& p = draw(run);
    EXPECT_EQ(count(p, "Not Available"), 0);
    EXPECT_EQ(p.findText("LG100", 0)->font, (print::Font{"Arial", 10, print::fsBold}));
    const print::Font plain{"Times New Roman", 11, print::fsNone}, bold{"Times New Roman", 11, print::fsBold};
    struct Case {
        const char* label;
        const char* text;
        print::Font font;
    };
    const Case cases[] = {
        {"Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date", "30.00", plain},
        {"Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date", "234.00", plain},
        {"Charitable contributions .  .(1-7, 10-15, 19) ", "45.00", plain},
        {"Charitable contributions .  .(1-7, 10-15, 19) ", "1000.00", plain},
        {"Total lawful purpose expenditures ", "1234.00", plain},
        {"Star Rating: Greater than 50% = 5 Star ", "50.00 %", bold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const print::TextRun* t = cell(p, c.label, c.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->font, c.font);
    }
    run.noYTD = true;
    const print::RecordingPrinter& without = draw(run);
    for (const print::TextRun& t : without.pages()[0].texts)
        if (t.text == "Not Available") {
            EXPECT_EQ(t.font, plain);
        }
}

// The heading block at 600 dots an inch (a line 100 dots): every text at its place and in its font.
TEST_F(Lg100PageTest, TheHeadingBlockTextsAtTheirPlacesAndFonts) {
    const print::RecordingPrinter& p = draw(sample());
    const int X = 4 * C, top = 2 * L;
    const int second = top + L + L / 4, rule = second + L + (L / 4) / 2, captions = rule + 10, values = captions + L - 2;
    const print::Font times9{"Times New Roman", 9, print::fsNone}, times11{"Times New Roman", 11, print::fsNone},
        times11Bold{"Times New Roman", 11, print::fsBold}, arial9{"Arial", 9, print::fsNone},
        arial10Bold{"Arial", 10, print::fsBold};
    struct Case {
        const char* text;
        int x, y;
        print::Font font;
    };
    const Case cases[] = {
        {"MINNESOTA GAMBLING CONTROL BOARD", X, top, print::Font{"Times New Roman", 10, print::fsBold}},
        {"LG100", X + 78 * C, top, arial10Bold},
        {"Lawful Gambling Activity Summary", X, second, arial10Bold},
        {"(YTD: Using GCB Year from July 2023)", X + 46 * C, second, arial9},
        {"(Qvd Version)", X + 76 * C, second, arial9},
        {"Organization Name", X, captions, times9},
        {"Month Reported", X + 48 * C, captions, times9},
        {"Year Reported", X + 62 * C, captions, times9},
        {"License Number", X + 75 * C, captions, times9},
        {"Lakeside Lions    (Active Sites: 2)", X, values, times11},
        {"March", X + 49 * C, values, times11Bold},
        {"2024", X + 64 * C, values, times11},
        {"12345", X + 78 * C, values, times11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const print::TextRun* t = nullptr;
        for (const print::TextRun& r : p.pages()[0].texts)
            if (r.text == c.text && !t) t = &r;
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, c.x);
        EXPECT_EQ(t->y, c.y);
        EXPECT_EQ(t->font, c.font);
    }
}

// The heads of the two amount columns stand bold on the line of "Net Receipts": "This Month" 55 cells
// and "Year-To-Date" 75 cells in from the margin.
TEST_F(Lg100PageTest, TheColumnHeadsOnTheNetReceiptsLine) {
    const print::RecordingPrinter& p = draw(sample());
    const print::Font times11Bold{"Times New Roman", 11, print::fsBold};
    const auto find = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& r : p.pages()[0].texts)
            if (r.text == text) return &r;
        return nullptr;
    };
    const print::TextRun* net = find("Net Receipts");
    ASSERT_TRUE(net);
    const int X = 4 * C;
    for (const auto& [text, cells] : {std::pair{"This Month", 55}, {"Year-To-Date", 75}}) {
        SCOPED_TRACE(text);
        const print::TextRun* head = find(text);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->x, X + cells * C);
        EXPECT_EQ(head->y, net->y);
        EXPECT_EQ(head->font, times11Bold);
    }
}

// The section headings and the star rating's label are bold Times New Roman 11; the labels plain.
TEST_F(Lg100PageTest, TheFontsOfTheHeadingsAndLabels) {
    const print::RecordingPrinter& p = draw(sample());
    const print::Font bold{"Times New Roman", 11, print::fsBold}, plain{"Times New Roman", 11, print::fsNone};
    struct Case {
        const char* text;
        print::Font font;
    };
    const Case cases[] = {
        {"Net Receipts", bold},
        {"This Month", bold},
        {"Year-To-Date", bold},
        {"Allowable Expenses paid during the month", bold},
        {"Profit Report", bold},
        {"Lawful Purpose Expenditures (LG100C)", bold},
        {"Star Rating: Greater than 50% = 5 Star ", bold},
        {"General financial status (complete details in LG100F)", bold},
        {"Raffles", plain},
        {"(line 33 / line 11) ", plain},
        {"Qvd 7/21", plain},
        {"Organization Name", print::Font{"Times New Roman", 9, print::fsNone}},
        {"(Qvd Version)", print::Font{"Arial", 9, print::fsNone}},
        {"MINNESOTA GAMBLING CONTROL BOARD", print::Font{"Times New Roman", 10, print::fsBold}},
    };
    for (const Case& c : cases) {
        const print::TextRun* t = p.findText(c.text, 0);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->font, c.font) << c.text;
    }
}

// ---- the window ----

class Lg100Window : public lg100ftest::Lg100fFixture {
protected:
    // The saved Form G1, the saved LG100F row and the combined-tax records of every month of the fiscal
    // year July 2023 to `last` (the last day of a month).
    void savedMonths(const Date& last) {
        for (Date m = Date::fromYmd(2023, 7, 1); m <= last; m = m.addMonths(1))
            addCheck("81", m.lastOfMonth().toString(), "0", {{"SITE", "000"}});
        addG1(last.toString(), {{"mEnd", "321.00"}});
        addRow(last.toString(), {{"F01", "1000"}, {"F02", "200"}, {"F04", "50"}, {"F07", "30"}, {"F08", "400"},
                                 {"F15A", "600"}, {"F17", "70"}});
    }
    void addItem(const std::string& date, const std::string& code, const std::string& amount) {
        dm->Report_C.setFiltered(false);
        dm->Report_C.open();
        datatest::appendRecord(dm->Report_C, {{"CHK_DATE", date}, {"STATE_CODE", code}, {"CHK_AMT", amount},
                                              {"CHAR_LIC", "12345"}, {"SITE", "000"}});
        dm->Report_C.close();
    }
    // Opens the window on `today`, sets month and year, presses "&Begin" after `before`.
    void run(int month, const std::string& year, const std::function<void(TLG100AGFrm&)>& before,
             const Date& today = Date::fromYmd(2024, 4, 25)) {
        reg.LG100AGFrm->clock = [today] { return today; };
        host.expectModal("TLG100AGFrm", [&](ui::Form& form) {
            auto& w = static_cast<TLG100AGFrm&>(form);
            EXPECT_EQ(w.caption(), "PRINT THE YTD SUMMARY (LG100) ...");
            w.MonthBox->setCurrentIndex(month - 1);
            w.YearBox->setText(QString::fromStdString(year));
            before(w);
            w.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->PrintLG100SummaryYTD1Click();
        dm->closeAll();
    }
    std::string amountsOf(const print::RecordingPrinter& p, const std::string& label) {
        std::string out;
        const print::TextRun* l = p.findText(label, 0);
        if (!l) return "(no row)";
        std::vector<const print::TextRun*> cells;
        for (const print::TextRun& t : p.pages().at(0).texts)
            if ((t.y == l->y || t.y == l->y - 10) && t.x > 4 * C + 50 * C && t.font.name != "Arial")
                cells.push_back(&t);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->x < b->x; });
        for (const print::TextRun* t : cells) out += "[" + t->text + "]";
        return out;
    }
};

TEST_F(Lg100Window, AMonthAndItsFiscalYearToDateOnOnePage) {
    savedMonths(Date::fromYmd(2024, 3, 31));
    addCheck("5A", "08/10/2023", "20.00");
    addCheck("5A", "03/10/2024", "10.00");
    addCheck(" B", "03/12/2024", "35.00");
    addCheck(" D", "02/12/2024", "7.00");
    addItem("03/05/2024", "a( 8)t", "25.00");
    addItem("01/15/2024", "a( 1)", "40.00");
    addItem("08/15/2023", "a( 9)", "10.00");
    addItem("03/06/2024", "A( 1)", "99.00");  // a code in no group counts nowhere, silently
    addItem("04/01/2024", "a( 0)", "5.00");   // after the month: not looked at
    addItem("06/30/2023", "", "5.00");        // before the fiscal year
    run(3, "2024", [&](TLG100AGFrm& w) {
        EXPECT_EQ(w.LabFrom->text(), "From July 2023 to");
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    TLG100AGFrm& w = *reg.LG100AGFrm;
    EXPECT_FALSE(w.mNoYTD);
    EXPECT_EQ(w.mRun.period.monthCount, 9);
    EXPECT_EQ(w.mRun.ytdPurposes.charitable, usd("40"));
    EXPECT_EQ(w.mRun.ytdPurposes.taxesAndFees, usd("25"));
    EXPECT_EQ(w.mRun.ytdPurposes.other, usd("10"));
    EXPECT_EQ(w.mRun.monthPurposes.total(), usd("25"));
    // The figures are the calculator's for each period.
    const auto march = management::lg100FigureSet(compute(month(2024, 3)));
    EXPECT_EQ(w.mRun.month.m5C, march.m5C);
    EXPECT_EQ(w.mRun.month.m10C, march.m10C);
    EXPECT_EQ(w.mRun.month.totalExpenses, usd("35"));
    EXPECT_EQ(w.mRun.ytd.totalExpenses, usd("42"));  // line d counts
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    EXPECT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.copies(), 1);
    // The organization record is not active: the two active sites, not one.
    EXPECT_TRUE(p.findText("Lakeside Lions    (Active Sites: 2)", 0));
    EXPECT_TRUE(p.findText("(YTD: Using GCB Year from July 2023)", 0));
    EXPECT_EQ(amountsOf(p, "Interest and/or other income"), "[10.00][30.00]");
    EXPECT_EQ(amountsOf(p, "Compensation and payroll taxes"), "[35.00][35.00]");
    EXPECT_EQ(amountsOf(p, "Total of all allowable expenses "), "[35.00][42.00]");
    EXPECT_EQ(amountsOf(p, "Charitable contributions .  .(1-7, 10-15, 19) "), "[0.00][40.00]");
    EXPECT_EQ(amountsOf(p, "Taxes and fees .  .  .  .  .  .  .(8, 18)"), "[25.00][25.00]");
    EXPECT_EQ(amountsOf(p, "Total lawful purpose expenditures "), "[25.00][75.00]");
    EXPECT_EQ(amountsOf(p, "Checking account balance at month-end "), "[ 1150.00]");
    EXPECT_EQ(amountsOf(p, "Savings or Other account balances "), "[ 400.00]");
    EXPECT_EQ(amountsOf(p, "Total of all Start-Banks "), "[ 600.00]");
    EXPECT_EQ(amountsOf(p, "Ending Inventory total value "), "[ 321.00]");
    EXPECT_EQ(amountsOf(p, "Loans to Gambling account (owed) "), "[70.00]");
    EXPECT_EQ(amountsOf(p, "Checking deposits after month-end "), "[30.00]");
}

// The heading names the organization by its own record and shows the year and licence the run began with,
// whatever another window left on the sites: unordered, filtered to one site, on its last record.
TEST_F(Lg100Window, TheHeadingTakesTheOrganizationRecordAndTheRunsYearAndLicence) {
    savedMonths(Date::fromYmd(2024, 3, 31));
    main->mOrgLic = "12345";
    dbf::Table& sites = dm->SiteInfo;
    sites.open();
    sites.first();
    sites.deleteRecord();  // the organization record now stands after the site's
    datatest::appendRecord(sites, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}});
    sites.setIndexName("");
    sites.setFilter("SITE = '001'");
    sites.setFiltered(true);
    sites.last();
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    EXPECT_TRUE(p.findText("Lakeside Lions    (Active Sites: 2)", 0));
    std::vector<std::string> heading;
    const print::TextRun* month = p.findText("March", 0);
    ASSERT_TRUE(month);
    for (const print::TextRun& t : p.pages().at(0).texts)
        if (t.y == month->y) heading.push_back(t.text);
    for (const char* text : {"2024", "12345"})
        EXPECT_NE(std::find(heading.begin(), heading.end(), text), heading.end()) << text;
}

TEST_F(Lg100Window, AMonthWithoutItsCombinedTaxRecordMakesTheYearToDateNotAvailableSilently) {
    savedMonths(Date::fromYmd(2024, 3, 31));
    // December's "81" record goes: the year to date is not available, and no message says so.
    dm->CheckInfo.open();
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
        if (data::CHECKINF::CHK_DATE.get(dm->CheckInfo) == Date::fromYmd(2023, 12, 31)) {
            dm->CheckInfo.deleteRecord();
            break;
        }
    dm->CheckInfo.close();
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    EXPECT_TRUE(reg.LG100AGFrm->mNoYTD);
    ASSERT_EQ(host.messages().size(), 1u);
    ASSERT_EQ(host.jobs.size(), 1u);
    const print::RecordingPrinter& p = *host.jobs[0];
    int notAvailable = 0;
    for (const print::TextRun& t : p.pages()[0].texts) notAvailable += t.text == "Not Available";
    EXPECT_EQ(notAvailable, 4);
    EXPECT_EQ(amountsOf(p, "Loans to Gambling account (owed) "), "[70.00]");

    // July: one month, no search for the records, both periods the same month.
    addG1("07/31/2024");
    addRow("07/31/2024");
    addCheck("5A", "07/10/2024", "12.00");
    addItem("07/11/2024", "a( 1)", "8.00");
    run(7, "2024", [&](TLG100AGFrm& w) {
        EXPECT_EQ(w.LabFrom->text(), "From July 2024 to");
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    TLG100AGFrm& w = *reg.LG100AGFrm;
    EXPECT_FALSE(w.mNoYTD);
    EXPECT_EQ(w.mRun.period.monthCount, 1);
    EXPECT_EQ(w.mRun.month.m5C, w.mRun.ytd.m5C);
    EXPECT_EQ(w.mRun.month.m10C, w.mRun.ytd.m10C);
    EXPECT_EQ(w.mRun.monthPurposes.charitable, usd("8"));
    EXPECT_EQ(w.mRun.ytdPurposes.charitable, usd("8"));
}

// The month's figures are the Form G1's of the month: its combined receipts tax figured on from
// February's carry-over. The run is a print: the Form G1 window's notes on its schedules are not shown.
TEST_F(Lg100Window, TheMonthsTaxFollowsLastMonthsCarryOverAndTheFormG1WindowsNotesAreNotShown) {
    savedMonths(Date::fromYmd(2024, 3, 31));
    addCheck("6E", "02/29/2024", "150000.00", {{"SITE", "000"}});
    addCheck("7E", "02/29/2024", "9000.00", {{"SITE", "000"}});
    addCheck("5A", "03/10/2024", "1000.00");
    // An exempt raffle without its line 15 credit: the Form G1 window would ask for a Schedule ER.
    addCheck("2X", "03/11/2024", "40.00", {{"SITE", "000"}});
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    EXPECT_EQ(host.messages().size(), 1u);
    const taxreturn::FormG1Result march = compute(month(2024, 3));
    EXPECT_FALSE(march.m20.isZero());
    EXPECT_EQ(reg.LG100AGFrm->mRun.month.m20, march.m20);
}

TEST_F(Lg100Window, MessagesThatStopTheRunBeforeAnythingIsPrinted) {
    // No saved LG100F row; then the row without the saved Form G1.
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE LG100F FOR\n\rMARCH BEFORE DOING LG100 !!\n\r\rCLICK 'OK' "
                           "TO CONTINUE.");
    });
    addRow("03/31/2024");
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rMARCH BEFORE DOING LG100 !!");
    });
    // A month with both prints; right after, a month without its Form G1 does not borrow the other's.
    savedMonths(Date::fromYmd(2024, 2, 29));
    run(2, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    addRow("01/31/2024");
    run(1, "2024", [&](TLG100AGFrm&) {
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rJANUARY BEFORE DOING LG100 !!");
    });
    // An item not coded yet in the year to date stops the run with the date of the last one.
    addItem("09/12/2023", "a( 0)", "5.00");
    addItem("11/03/2023", "   ", "6.00");
    run(2, "2024", [&](TLG100AGFrm&) {
        host.expectMessage("COULD YOU CHECK ... It APPEARS THERE IS\n\rA 'BLANK' OR 'A( 0)' CODE.\n\r\rCHECK THE DATE "
                           "11/03/2023 IN THE LG100C RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.");
    });
    // Before July 2015, and a year box without a number: told, nothing else.
    run(6, "2015", [&](TLG100AGFrm&) { host.expectMessage(management::kLg100BeforeJuly2015); });
    run(12, "2014", [&](TLG100AGFrm&) { host.expectMessage(management::kLg100BeforeJuly2015); });
    run(3, "", [&](TLG100AGFrm&) { host.expectMessage(management::kLg100NoYear); });
    EXPECT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(host.printJobs().size(), 1u);
}

TEST_F(Lg100Window, ACancelledPrintAndACalculatorMessageLeaveTheRunAsItBegan) {
    savedMonths(Date::fromYmd(2024, 3, 31));
    // A March check without a number: the calculator tells it in both of its runs; the run goes on.
    addCheck(" A", "03/14/2024", "50.00");
    const char* noNumber = "WITH A CHECK # 0 AN INVOICE TEST IS NOT POSSIBLE.";
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectMessage(noNumber);
        host.expectMessage(noNumber);
        host.expectPrint(std::nullopt);
    });
    EXPECT_TRUE(host.jobs.empty());
    EXPECT_EQ(host.messages().size(), 2u);  // the cancelled dialog tells nothing
    // "&Begin" again, on a day whose proposed month is May: the same count of sites, the run's March.
    run(
        3, "2024",
        [&](TLG100AGFrm&) {
            host.expectMessage(noNumber);
            host.expectMessage(noNumber);
            host.expectPrint(std::string());
            host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
        },
        Date::fromYmd(2024, 6, 25));
    EXPECT_EQ(reg.LG100AGFrm->MonthBox->currentText(), "March");
    ASSERT_EQ(host.jobs.size(), 1u);
    for (const auto& job : host.jobs) {
        EXPECT_TRUE(job->findText("Lakeside Lions    (Active Sites: 2)", 0));
        EXPECT_TRUE(job->findText("March", 0));
        EXPECT_TRUE(job->findText("(YTD: Using GCB Year from July 2023)", 0));
    }
}

TEST_F(Lg100Window, APrinterThatFailsIsToldAndTheRunIsNotCalledComplete) {
    host.mode = b2test::B2Host::Mode::Fail;
    savedMonths(Date::fromYmd(2024, 3, 31));
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("NOTHING WAS PRINTED.\n\rthe printer stopped: out of paper");
    });
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find("COMPLETE"), std::string::npos);
}

TEST_F(Lg100Window, DefaultsOnOpeningTheLabelFollowsEveryChangeAndTheArrowsStepTheYear) {
    reg.LG100AGFrm->clock = [] { return Date::fromYmd(2025, 1, 21); };
    host.expectModal("TLG100AGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TLG100AGFrm&>(form);
        EXPECT_EQ(w.MonthBox->currentText(), "December");
        EXPECT_EQ(w.YearBox->text(), "2024");
        EXPECT_EQ(w.LabFrom->text(), "From July 2024 to");
        w.MonthBox->setCurrentIndex(4);  // May, as the keyboard chooses it
        EXPECT_EQ(w.LabFrom->text(), "From July 2023 to");
        EXPECT_EQ(w.mFiscalYearStart, 2023);
        w.YearBox->setText("2026");
        EXPECT_EQ(w.LabFrom->text(), "From July 2025 to");
        w.YearBox->setText("");
        EXPECT_EQ(w.LabFrom->text(), "From July 2025 to");  // no number: the label stays
        w.YearBox->setText("2016");
        w.UpDown2Click(-1);
        EXPECT_EQ(w.YearBox->text(), "2015");
        w.UpDown2Click(-1);
        EXPECT_EQ(w.YearBox->text(), "2015");
        // The arrows reach the years after the window was written: 2030 steps on to 2031, and 2100 is
        // the last year they give.
        w.YearBox->setText("2030");
        EXPECT_EQ(w.LabFrom->text(), "From July 2029 to");
        w.YearUp->click();
        EXPECT_EQ(w.YearBox->text(), "2031");
        EXPECT_EQ(w.LabFrom->text(), "From July 2030 to");
        w.YearBox->setText("2100");
        w.YearUp->click();
        EXPECT_EQ(w.YearBox->text(), "2100");
        int pos = 0;
        QString typed = "20a6";
        EXPECT_NE(w.YearBox->validator()->validate(typed, pos), QValidator::Acceptable);
        return static_cast<int>(ui::mrCancel);
    });
    main->PrintLG100SummaryYTD1Click();
}

// The window is worked from the keyboard: the focus starts on the month, Enter there moves on to the
// year, which takes four digits and steps with "+" and "-"; the arrows take no focus and, from an
// empty box, start at this year. "&Begin" on an empty year tells so and sends the focus back to it;
// a year of 0 is a year before July 2015. Opened again on the same year, the month proposed brings
// its own fiscal year to the label, whatever month was chosen before.
TEST_F(Lg100Window, TheKeysTheFocusAndTheButtons) {
    reg.LG100AGFrm->clock = [] { return Date::fromYmd(2025, 1, 21); };
    host.expectModal("TLG100AGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TLG100AGFrm&>(form);
        EXPECT_EQ(w.focusWidget(), w.MonthBox);
        QTest::keyClick(w.MonthBox, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.YearBox);
        w.YearBox->clear();
        host.expectMessage("THIS FIELD TAKES AT MOST 4 CHARACTERS.");
        QTest::keyClicks(w.YearBox, "20245");
        QApplication::processEvents();
        EXPECT_EQ(w.YearBox->text(), "2024");
        QTest::keyClick(w.YearBox, Qt::Key_Plus);
        QTest::keyClick(w.YearBox, Qt::Key_Plus);
        EXPECT_EQ(w.YearBox->text(), "2026");
        QTest::keyClick(w.YearBox, Qt::Key_Minus);
        EXPECT_EQ(w.YearBox->text(), "2025");
        EXPECT_EQ(w.LabFrom->text(), "From July 2025 to");
        QTest::keyClick(w.YearBox, Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);  // not the arrows
        EXPECT_EQ(w.YearUp->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(w.YearDn->focusPolicy(), Qt::NoFocus);
        w.YearBox->clear();
        w.YearUp->click();
        EXPECT_EQ(w.YearBox->text(), "2026");

        w.YearBox->clear();
        host.expectMessage(management::kLg100NoYear);
        w.BeginBtn->click();
        EXPECT_EQ(w.focusWidget(), w.YearBox);
        w.YearBox->setText("0");
        EXPECT_EQ(w.LabFrom->text(), "From July 2015 to");
        host.expectMessage(management::kLg100BeforeJuly2015);
        w.BeginBtn->click();
        host.verifyAllConsumed();

        w.YearBox->setText("2024");
        w.MonthBox->setCurrentIndex(4);
        EXPECT_EQ(w.LabFrom->text(), "From July 2023 to");
        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        return static_cast<int>(ui::mrCancel);
    });
    main->PrintLG100SummaryYTD1Click();
    host.expectModal("TLG100AGFrm", [&](ui::Form& form) {
        auto& w = static_cast<TLG100AGFrm&>(form);
        EXPECT_EQ(w.MonthBox->currentText(), "December");
        EXPECT_EQ(w.YearBox->text(), "2024");
        EXPECT_EQ(w.LabFrom->text(), "From July 2024 to");
        EXPECT_EQ(w.mFiscalYearStart, 2024);
        EXPECT_EQ(w.focusWidget(), w.MonthBox);  // not where the last opening left it
        return static_cast<int>(ui::mrCancel);
    });
    main->PrintLG100SummaryYTD1Click();
    EXPECT_TRUE(host.jobs.empty());
}

TEST_F(Lg100Window, ThePageThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    savedMonths(Date::fromYmd(2024, 3, 31));
    addCheck("5A", "03/10/2024", "12.00");
    addItem("03/05/2024", "a( 1)", "6.00");
    const std::string pdf = folder + "/lg100-summary.pdf";
    run(3, "2024", [&](TLG100AGFrm&) {
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTER IS COMPLETE.");
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"MINNESOTA GAMBLING CONTROL BOARD", "Lawful Gambling Activity Summary", "Lakeside Lions",
                          "Net Receipts", "This Month", "Year-To-Date", "12.00", "Qvd 7/21",
                          "General financial status (complete details in LG100F)"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "'").find("Pages:           1\n"), std::string::npos);
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/lg100-summary.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
