/*
 * Draws the one-page LG100 summary from a finished run record, reading no table itself. Each
 * section moves a shared vertical position down the page and leaves it on its last row, where the
 * next section takes over, so the sections depend on their order. Most rows come from small tables
 * that name a figure once and fetch it from both the month's and the year-to-date set. When the
 * year to date is not available, its cells stay empty and a note stands beside the section's
 * start. Only the star rating and the profit line are computed here; the other amounts are printed
 * as gathered.
 */
#include "management/Lg100SummaryPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "management/AmountGridReport.h"
#include "management/SitePerform.h"
#include "management/SitePerformPrint.h"

namespace management {

using core::Amount;
using Set = Lg100FigureSet;

// The site performance report's page: four columns in, two lines down, portrait, one copy.
app::FrameLayout lg100SummaryLayout() { return performanceLayout(); }

// Zero receipts give a zero percentage instead of a division by zero.
Amount starRatingPercent(Amount purposes, Amount grossProfit) {
    if (grossProfit.isZero()) return Amount();
    // Rounded once, to the hundredth it prints with: a quotient first rounded to the ten-thousandth
    // and then printed would carry 12.35496 % up to 12.3550 and print 12.36 %.
    const Amount hundredths = quotient(purposes, grossProfit * 100, true);  // the percentage x 100, raw
    return Amount::fromRaw(hundredths.raw() * 100);
}

namespace {

// The right edges of the month and year-to-date columns, counted in character cells; they are
// multiplied by the cell width C when drawn.
constexpr int kMonthEdge = 64;
constexpr int kYtdEdge = 86;
constexpr int kNotAvailableColumn = 75;  // the year-to-date edge less 11 cells
constexpr const char* kNotAvailable = "Not Available";
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kArial = "Arial";

// 31 periods, each followed by two blanks but the last by one.
std::string leaderDots() {
    std::string s;
    for (int i = 0; i < 30; ++i) s += ".  ";
    return s + ". ";
}
// A blank, then 18 periods two blanks apart.
std::string leaderExtension() {
    // The leading blank joins the single blank that ends leaderDots, so the two strings together
    // keep two blanks between periods across the seam: 31 + 18 = 49 evenly spaced periods.
    std::string s = " ";
    for (int i = 0; i < 18; ++i) s += i == 0 ? "." : "  .";
    return s;
}

// Keeps the drawing position in g_.y, which the grid's own PrintAmount and PrintRule share with
// the text helpers below. Code that changes it moves everything drawn afterwards.
class Page {
public:
    // The steps use whole-number division: with L = 50 a long step is L8 + 25 and a short one L8 +
    // 12. The run is held by reference and must outlive the drawing.
    Page(app::ReportPageFrame& f, const Lg100SummaryRun& run) : f_(f), g_(f, 0), r_(run) {
        g_.LeaderDots = leaderDots();
        C = f.C();
        L = f.L();
        L8 = f.L8();
        longStep = L8 + L / 2;
        shortStep = L8 + L / 4;
    }

    // PrintHeading must come first, as it alone sets the position to the top of the page; the
    // other sections only add to it.
    void draw() {
        PrintHeading();
        PrintGrossIncome();
        PrintExpenses();
        PrintProfit();
        PrintLPE();
        PrintBanking();
    }

private:
    int X(int cells) const { return g_.LeftX + cells * C; }
    void font(const char* name, int size, bool bold = false) {
        f_.printer().setFont(print::Font{name, size, bold ? print::fsBold : print::fsNone});
    }
    // Draws in whatever font was set last, so a caller sets the font first. `dy` shifts this one
    // text and leaves the row's position alone.
    void at(int x, const std::string& text, int dy = 0) { f_.printer().textOut(x, g_.y + dy, text); }
    bool ytd() const { return !r_.noYTD; }

    // An amount cell: the pattern, one less for a negative value before the test, `blanks` in front
    // above five characters.
    void amount(Amount value, int edge, int blanks, bool bold, int dy = 0) {
        CellFormat fmt;
        fmt.format = AmountFormat::Pattern;
        fmt.negativeAdjust = -1;
        fmt.adjustBeforeTest = true;
        // With no blanks asked for, the list stays empty rather than holding a pair with a zero.
        fmt.blanks = blanks > 0 ? std::vector<std::pair<int, int>>{{5, blanks}} : std::vector<std::pair<int, int>>{};
        font(kTimes, 11, bold);
        // PrintAmount takes no vertical offset, so the position is moved for the call and put
        // back; otherwise each shifted amount would push the following rows along with it.
        const int keep = g_.y;
        g_.y += dy;
        g_.PrintAmount(value, edge * C, fmt);
        g_.y = keep;
    }
    // The month amount and, when the year to date is available, the year-to-date amount.
    void amounts(Amount month, Amount yearToDate, int blanks, bool bold = false, int dy = 0) {
        amount(month, kMonthEdge, blanks, bold, dy);
        // A missing year to date leaves the cell empty rather than printing a partial sum;
        // notAvailable writes the explanation once for the section.
        if (ytd()) amount(yearToDate, kYtdEdge, blanks, bold, dy);
    }
    // A percentage: the number ends at the edge, " %" beyond it.
    void percent(Amount value, int edge) {
        // The start is counted back in cells: "12.35" has five characters, so at edge 64 it starts
        // at cell 59 and the percent sign falls to the right of the edge.
        const std::string text = core::formatNumber(value, core::kMoneyPattern);
        font(kTimes, 11, true);
        at(g_.LeftX + edge * C - C * app::charCount(text), text + " %");
    }
    // Leaves its bold Arial set, so plain text drawn after it has to choose its own font, as label
    // does.
    void reference(int x, const std::string& text) {
        font(kArial, 10, true);
        at(x, text);
    }
    void label(int x, const std::string& text) {
        font(kTimes, 11);
        at(x, text);
    }
    void notAvailable() {
        if (ytd()) return;
        font(kTimes, 11);
        at(X(kNotAvailableColumn), kNotAvailable);
    }
    // A bold section heading a long step down, "Not Available" beside it when `ytdHeading`.
    void sectionHeading(const std::string& text, bool ytdHeading) {
        // Steps down before drawing and stays on the heading's line, which puts "Not Available"
        // beside the heading. The rows that follow likewise step first and draw second.
        g_.y += longStep;
        font(kTimes, 11, true);
        at(g_.LeftX, text);
        if (ytdHeading) notAvailable();
    }

    void PrintHeading() {
        g_.y = g_.TopY;
        font(kTimes, 10, true);
        at(g_.LeftX, "MINNESOTA GAMBLING CONTROL BOARD");
        font(kArial, 10, true);
        at(X(78), "LG100");

        g_.y += L + L / 4;
        // Still in the bold Arial set for "LG100" above.
        at(g_.LeftX, "Lawful Gambling Activity Summary");
        font(kArial, 9);
        at(X(46), "(YTD: Using GCB Year from July " + std::to_string(r_.period.fiscalYearStart) + ")");
        at(X(76), "(Qvd Version)");

        g_.y += L + (L / 4) / 2;
        g_.PrintRule(86);
        // Drawn while the position is still at the upper rule, so the three lines start there and
        // part the boxes for name, month, year and license.
        for (int column : {46, 60, 74}) f_.printer().line(X(column), g_.y, X(column), g_.y + 2 * L);

        g_.y += 10;
        font(kTimes, 9);
        at(g_.LeftX, "Organization Name");
        at(X(48), "Month Reported");
        at(X(62), "Year Reported");
        at(X(75), "License Number");

        g_.y += L;
        font(kTimes, 11);
        at(g_.LeftX, r_.orgName + "    (Active Sites: " + std::to_string(r_.activeSites) + ")", -2);
        font(kTimes, 11, true);
        at(X(49), r_.monthName, -2);
        font(kTimes, 11);
        at(X(64), r_.yearText, -2);
        at(X(78), r_.orgLic, -2);

        g_.y += L;
        g_.PrintRule(86);
    }

    void PrintGrossIncome() {
        g_.y += L / 4;
        font(kTimes, 11, true);
        at(g_.LeftX, "Net Receipts");
        at(X(55), "This Month");
        at(X(75), "Year-To-Date");
        struct Row {
            int line;
            const char* text;
            Amount Set::*figure;
        };
        static const Row rows[] = {
            {1, "Non-Linked Bingo", &Set::m1C},
            {2, "Raffles", &Set::m2C},
            {3, "Paddle Tickets", &Set::m3C},
            {4, "Sub-Total  (add lines 1 through 3)", &Set::m4C},
            {5, "Interest and/or other income", &Set::m5C},
            {6, "Electronic Linked Bingo", &Set::m6C},
            {7, "Tipboards", &Set::m7C},
            {8, "Paper Pulltabs", &Set::m8C},
            {9, "Electronic Pulltabs", &Set::m9C},
            {10, "SportsBoards", &Set::mSBC},
            {11, "Totals  (add lines 4 through 10)", &Set::m10C},
        };
        for (const Row& row : rows) {
            g_.y += longStep;
            font(kTimes, 11);
            at(X(4), g_.LeaderDots);
            const std::string n = std::to_string(row.line);
            // "9" starts at cell 46 and "10" at cell 45, so their last digits line up.
            const int back = n.size() > 1 ? 1 : 0;  // a two-digit number starts a cell further left
            reference(X(46 - back), n);
            reference(X(1 - back), n);
            label(X(3), row.text);
            const int dy = row.line >= 10 ? -10 : 0;
            amounts(r_.month.*row.figure, r_.ytd.*row.figure, 1, row.line == 11, dy);
            // The heading line already has "Year-To-Date" in this column, so the note goes beside
            // the first row instead.
            if (row.line == 1) notAvailable();
        }
    }

    void PrintExpenses() {
        sectionHeading("Allowable Expenses paid during the month", true);
        // At 300 pixels to the inch this is 3 pixels, at 600 it is 6, so the shift keeps its
        // printed size; the twenty-pixel shift and the offsets of ten do not scale.
        const int nudge = f_.metrics().OneInch / 100;
        struct Row {
            int line;
            const char* letter;
            const char* text;
            Amount Set::*figure;
            int shift;  // 0 none, 1 a hundredth of an inch, 2 twenty pixels
        };
        static const Row rows[] = {
            {12, "a", "Cost of gambling product paid during the month", &Set::mA, 0},
            {13, "b", "Compensation and payroll taxes", &Set::mB, 0},
            {14, "c", "Penalty or interest on taxes, paid during the month", &Set::mC, 0},
            {15, "e", "Accounting services and annual financial review/audit", &Set::mE, 0},
            {16, "f", "Cost of new or renewed gambling managers bond", &Set::mF, 0},
            {17, "g", "Local government investigation fees", &Set::mG, 1},
            {18, "h", "Rent paid for conducting lawful gambling", &Set::mH, 1},
            {19, "i", "Electronic pulltab provider fees", &Set::mI, 0},
            {20, "j", "Electronic linked bingo provider fees", &Set::mJ, 0},
            {21, "k", "Other miscellaneous allowable expenses not listed above", &Set::mK, 1},
            {22, "l", "Cash long or short (long in parentheses, a credit)", &Set::mL, 1},
            {23, "m", "Reimbursement for excess cash shortage", &Set::reimbursement, 2},
            {24, "24", "Total of all allowable expenses ", &Set::totalExpenses, 0},
        };
        for (const Row& row : rows) {
            g_.y += longStep;
            font(kArial, 10);
            at(X(4), g_.LeaderDots);
            const bool total = row.line == 24;
            const int shift = row.shift == 1 ? nudge : row.shift == 2 ? 20 : 0;
            reference(total ? X(45) + 10 : X(46) - shift, row.letter);
            reference(g_.LeftX + 10, std::to_string(row.line));
            label(X(3), row.text);
            amounts(r_.month.*row.figure, r_.ytd.*row.figure, total ? 1 : 0, total, total ? -10 : 0);
        }
    }

    void PrintProfit() {
        sectionHeading("Profit Report", true);
        g_.y += longStep;
        label(g_.LeftX + 10, "Gambling tax/fees: a) Due for This Month, b) Paid Year-To-Date");
        // The two columns have different sources: the month shows the tax due from the calculator,
        // the year the taxes and fees paid according to the LG100C items. The year's figure is
        // therefore not the sum of the monthly ones.
        amounts(r_.month.m20, r_.ytdPurposes.taxesAndFees, 0);

        g_.y += shortStep;
        font(kArial, 10);
        at(X(4), g_.LeaderDots);
        reference(X(45) + 10, "29");
        reference(g_.LeftX + 10, "29");
        label(X(3), "Receipts - Expenses - Taxes (Due and Paid) = ");
        // Uses the same tax figures as the row above, due for the month and paid for the year.
        // Receipts of 10,000, expenses of 6,000 and 1,500 due give 2,500.
        amounts(r_.month.m10C - r_.month.totalExpenses - r_.month.m20,
                r_.ytd.m10C - r_.ytd.totalExpenses - r_.ytdPurposes.taxesAndFees, 0, true);
    }

    void PrintLPE() {
        sectionHeading("Lawful Purpose Expenditures (LG100C)", true);
        struct Row {
            int line;
            const char* text;
            Amount (*sum)(const gcb::PurposeGroupSums&);
        };
        static const Row rows[] = {
            {30, "Charitable contributions .  .(1-7, 10-15, 19) ",
             [](const gcb::PurposeGroupSums& s) { return s.charitable; }},
            {31, "Taxes and fees .  .  .  .  .  .  .(8, 18)",
             [](const gcb::PurposeGroupSums& s) { return s.taxesAndFees; }},
            {32, "Other lawful purposes .  .  .(9, 16, 17, 20-26)",
             [](const gcb::PurposeGroupSums& s) { return s.other; }},
            {33, "Total lawful purpose expenditures ", [](const gcb::PurposeGroupSums& s) { return s.total(); }},
        };
        for (const Row& row : rows) {
            g_.y += row.line == 30 ? longStep : shortStep;
            font(kArial, 10);
            at(X(4), g_.LeaderDots);
            at(g_.LeftX, g_.LeaderDots);
            reference(X(45) + 10, std::to_string(row.line));
            reference(g_.LeftX + 10, std::to_string(row.line));
            label(X(3) - 10, row.text);
            amounts(row.sum(r_.monthPurposes), row.sum(r_.ytdPurposes), 0);
        }

        g_.y += longStep;
        font(kTimes, 11);
        at(g_.LeftX, g_.LeaderDots);
        font(kTimes, 11, true);
        at(g_.LeftX, "Star Rating: Greater than 50% = 5 Star ");
        label(X(33), "(line 33 / line 11) ");
        percent(starRatingPercent(r_.monthPurposes.total(), r_.month.m10C), kMonthEdge);
        if (ytd()) percent(starRatingPercent(r_.ytdPurposes.total(), r_.ytd.m10C), kYtdEdge);
    }

    void PrintBanking() {
        g_.y += 2 * L8;
        font(kTimes, 11, true);
        at(g_.LeftX, "General financial status (complete details in LG100F)");
        struct Row {
            const char* right;
            const char* left;
            const char* text;
            Amount value;
        };
        const Lg100FundValues& v = r_.funds;
        // Unlike the other row tables this one must not be static: it holds this run's amounts,
        // and a static table would go on printing those of the first run.
        const Row rows[] = {
            {"F4", "F4", "Checking account balance at month-end ", v.checking},
            {"F6", "F6", "Checking deposits after month-end ", v.depositsAfter},
            {"F7  ", "F7", "Savings or Other account balances ", v.savings},
            {"F5  ", "F5", "Total of all Start-Banks ", v.startBanks},
            {"A28", "A28", "Ending Inventory total value ", r_.endingInventory},
            {"F15", "F15", "Loans to Gambling account (owed) ", v.loans},
        };
        // These rows have no month amount, so the dots are lengthened to run on across that column
        // toward the single amount at the right.
        const std::string leader = g_.LeaderDots + leaderExtension();
        for (const Row& row : rows) {
            g_.y += longStep;
            font(kTimes, 11);
            at(X(3), leader);
            reference(X(70) - 10, row.right);
            reference(g_.LeftX + 10, row.left);
            label(X(3) + 20, row.text);
            // Printed at the year-to-date edge even when the year to date is not available,
            // because these are balances from the month's saved records and not sums over the
            // year.
            amount(row.value, kYtdEdge, 1, false);
        }

        g_.y += 2 * L + L / 2;
        label(g_.LeftX, "Qvd 7/21");
    }

    app::ReportPageFrame& f_;
    AmountGridReport g_;
    const Lg100SummaryRun& r_;
    int C = 0, L = 0, L8 = 0, longStep = 0, shortStep = 0;
};

}  // namespace

// The Page lives for this call only, and its heading resets the position, so each call draws a
// full page from the top.
void drawLg100Summary(app::ReportPageFrame& f, const Lg100SummaryRun& run) { Page(f, run).draw(); }

}  // namespace management
