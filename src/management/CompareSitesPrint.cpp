/*
 * Lays out and draws the comparison pages. rows() gives the table of labels and steps, while
 * compareTotalCells and compareSiteCells give a column's cells in the order of the rows that carry
 * a value. Nothing but position ties a cell to its row, so a row added, removed or moved needs the
 * same change in both cell functions. drawComparison builds a fresh grid for each page and prints
 * the labels, the Total column and up to five sites.
 */
#include "management/CompareSitesPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"

namespace management {

namespace {

using core::Amount;
using Kind = GridCell::Kind;

// Advances in RowStep and HalfStep, added before a row.
constexpr Advance kRow{1}, kRowHalf{1, 1}, kRowTwoHalves{1, 2}, kTwoRows{2}, kTwoRowsHalf{2, 1};

// The step is written as the space before a row, which is easier to read in the table; rows()
// turns it into the step after the previous row that GridRow expects.
struct RowDef {
    const char* label;
    Advance before;
    LabelStyle style;
    bool mark;
    bool value;
};

// The rows, top to bottom, with the advance before each; `quarterStep` is HalfStep div 2.
std::vector<GridRow> rows(int quarterStep) {
    std::vector<RowDef> d{
        {"Active Sites", kRow, LabelStyle::Plain, true, true},
        {"Paper-Pulltab Games Closed", Advance{1, 0, 0, 0, 0, quarterStep}, LabelStyle::Plain, false, true},
        {"INCOME", kRowHalf, LabelStyle::Bold, false, false},
        {"Standard Bingo Gross", kRowHalf, LabelStyle::Plain, true, true},
        {"   Prizes", kRow, LabelStyle::Plain, false, true},
        {"   Net", kRow, LabelStyle::Plain, false, true},
    };
    // Adds gross, prizes and net, so each call uses up three consecutive cells of a column.
    const auto game = [&](const char* gross) {
        d.push_back({gross, kRowHalf, LabelStyle::Plain, false, true});
        d.push_back({"   Prizes", kRow, LabelStyle::Plain, false, true});
        d.push_back({"   Net", kRow, LabelStyle::Plain, false, true});
    };
    game("Raffles Gross");
    game("Paddle Ticket Gross");
    d.push_back({"Taxable Net: Bingo, Raffles, Paddle Tickets", kRowHalf, LabelStyle::Plain, false, true});
    d.push_back({"Interest/Other Income", kRowHalf, LabelStyle::Plain, false, true});
    game("Electronic Bingo");
    game("Tipboard Gross");
    game("Paper-Pulltab Gross");
    game("Electronic-Pulltab Gross");
    game("Sports Boards Gross");
    d.push_back({"Total Gross", kRowHalf, LabelStyle::Plain, false, true});
    d.push_back({"   Prizes", kRow, LabelStyle::Plain, false, true});
    d.push_back({"   Net before taxes & expenses . . (10C)", kRow, LabelStyle::Leader, false, true});
    d.push_back({"   Prizes as % of Gross", kRowHalf, LabelStyle::Leader, false, true});
    // A heading has no value and the values pass does not step over it, so the row that follows
    // each heading is marked to bring the values back level with the labels.
    d.push_back({"TAXES", kRowTwoHalves, LabelStyle::Bold, false, false});
    d.push_back({"Bingo, Raffle & Paddle Ticket Tax on net", kRowHalf, LabelStyle::Plain, true, true});
    d.push_back({"Combined Receipts & GCB Fee (or Site Share)", kRow, LabelStyle::Plain, false, true});
    d.push_back({"Total due to MN Revenue (or Site Share)", kRowHalf, LabelStyle::Leader, false, true});
    d.push_back({"EXPENSES", kRowTwoHalves, LabelStyle::Bold, false, false});
    d.push_back({"Gambling product purchase/paid", kRowHalf, LabelStyle::Plain, true, true});
    for (const char* label :
         {"Compensation, Payroll", "Penalty or Interest paid", "Advertising", "Accounting, etc. services", "Rent",
          "Manager's bond, new or renewal", "Local government investigation fee", "Other expenses not listed above",
          "Cash short(+) or long(-)", "Reimbursement for shortages (credit)"})
        d.push_back({label, kRow, LabelStyle::Plain, false, true});
    d.push_back({"Total Allowable Expenses", kRow, LabelStyle::Leader, false, true});
    d.push_back({"    Expenses as % of Net (10C)", kRowHalf, LabelStyle::Leader, false, true});
    d.push_back({"NET PROFIT   [10C - Expenses - Tax Due]", kTwoRows, LabelStyle::Leader, false, true});
    d.push_back({"Unsold Paper-Pulltabs Value", kTwoRowsHalf, LabelStyle::Leader, false, true});
    d.push_back({"% Sold of Closed Paper-Pulltabs", kRowHalf, LabelStyle::Leader, false, true});
    std::vector<GridRow> t;
    int v = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        GridRow r;
        r.label = {LabelPart{d[i].label}};
        r.style = d[i].style;
        // Only rows with a value take a number: "Active Sites" is 0, "Paper-Pulltab Games Closed"
        // 1, "INCOME" -1 and "Standard Bingo Gross" 2. The last row, "% Sold of Closed
        // Paper-Pulltabs", is 50, so a column must supply 51 cells.
        r.value = d[i].value ? v++ : -1;
        r.mark = d[i].mark;
        // The advance after a row is the next row's before; after the last, the revision tag's.
        r.afterLabel = i + 1 < d.size() ? d[i + 1].before : Advance{2, 1};
        t.push_back(r);
    }
    return t;
}

GridCell fixed(Amount a) {
    GridCell c;
    c.amount = a;
    return c;
}

// The adjustment changes the place of negative amounts only. With 2, "(1234.50)" counts 9 + 2 and
// starts eleven cells left of the edge; without it, nine.
GridCell pattern(Amount a, int negativeAdjust = 0, bool beforeTest = true, int blanks = 1) {
    GridCell c;
    c.amount = a;
    c.format.format = AmountFormat::Pattern;
    c.format.negativeAdjust = negativeAdjust;
    c.format.adjustBeforeTest = beforeTest;
    c.format.blanks = {{5, blanks}};
    return c;
}

// A count placed d cells further left than its own length (no blank in front).
GridCell countCell(const std::string& text, int d) {
    GridCell c;
    c.kind = Kind::Text;
    c.text = text;
    c.n = app::charCount(text) + d;
    // The default format would put a blank before a text counted at more than five characters,
    // such as a long site number in parentheses.
    c.format.blanks = {};
    return c;
}

// The count takes in the number and one cell more, not the whole " %": "12.5 %" is placed by 5 and
// gets no blank, "100.0 %" by 6 and gets one.
GridCell percent(Amount pc) {
    const std::string number = core::formatFixed(pc, 1);
    GridCell c;
    c.kind = Kind::Text;
    c.text = number + " %";
    c.n = app::charCount(number) + 1;
    return c;
}

// Counts the whole text, unlike percent(): "75.0 %" is placed by 6, one cell further left, and so
// also passes the limit for a blank.
GridCell percentSold(Amount pc) {
    GridCell c;
    c.kind = Kind::Text;
    c.text = core::formatFixed(pc, 1) + " %";
    c.n = app::charCount(c.text);
    return c;
}

}  // namespace

// The 28 amounts of the list fill cells 2 to 29, from the bingo gross to the total prizes; the
// pushes after it continue at "Net before taxes & expenses".
std::vector<GridCell> compareTotalCells(const data::SpreaderRecord& s) {
    const CompareTotal t = compareTotal(s);
    std::vector<GridCell> c{countCell(std::to_string(s.SITES), 2), countCell(std::to_string(s.GAMES), 1)};
    for (Amount a :
         {s.M1A, s.M1B, s.M1C, s.M2A, s.M2B, s.M2C, s.M3A, s.M3B, s.M3C, s.M4C, s.M5A, s.M6A, s.M6B,  s.M6C,
          s.M7A, s.M7B, s.M7C, s.M8A, s.M8B, s.M8C, s.M9A, s.M9B, s.M9C, s.M35, s.M36, s.M37, s.M10A, s.M10B})
        c.push_back(fixed(a));
    c.push_back(pattern(s.M10C, 2));
    c.push_back(percent(t.prizePercent));
    c.push_back(fixed(s.M11));
    c.push_back(fixed(t.taxBase));
    c.push_back(fixed(s.M20));
    for (Amount a : {s.mA, s.mB, s.mC, s.mD, s.mE}) c.push_back(fixed(a));
    // mH comes before mF and mG because the rows run rent, manager's bond, investigation fee.
    c.push_back(pattern(s.mH));
    c.push_back(pattern(s.mF));
    c.push_back(fixed(s.mG));
    c.push_back(pattern(s.mI + s.mJ + s.M38));
    c.push_back(pattern(s.M39));
    // The reimbursement is negated to show as a credit: 25 prints as "(25.00)", which counts 7 and
    // therefore gets the four blanks.
    c.push_back(pattern(-s.M40, 0, true, 4));
    c.push_back(fixed(t.expenses));
    c.push_back(percent(t.expensePercent));
    // Here the adjustment follows the blank test: "(50.00)" counts 7, gets a blank, and is then
    // placed by 6.
    c.push_back(pattern(t.netProfit, -1, false));
    c.push_back(fixed(s.M44));
    c.push_back(percentSold(t.soldPercent));
    return c;
}

// Must match compareTotalCells row for row, since both columns are drawn with the same table.
std::vector<GridCell> compareSiteCells(const CompareSite& s) {
    const gcb::Lg100aResult& r = s.r;
    // The -1 sets the site number one cell further right than its length: "(123)" is placed by 4.
    std::vector<GridCell> c{countCell("(" + s.site + ")", -1), countCell(std::to_string(r.mPTgame), 1)};
    for (Amount a :
         {r.m1A, r.m1B, r.m1C, r.m2A, r.m2B, r.m2C, r.m3A, r.m3B, r.m3C, s.taxable, r.m5A,  r.m6A,  r.m6B,   r.m6C,
          r.m7A, r.m7B, r.m7C, r.m8A, r.m8B, r.m8C, r.m9A, r.m9B, r.m9C, r.mSBA,    r.mSBB, r.mSBC, s.gross, s.prizes})
        c.push_back(fixed(a));
    c.push_back(pattern(s.net, 2));
    c.push_back(percent(s.prizePercent));
    c.push_back(fixed(s.tax));
    c.push_back(fixed(s.share));
    c.push_back(fixed(s.totalDue));
    for (Amount a : {r.mA, r.mB, r.mC, r.mD, r.mE}) c.push_back(fixed(a));
    c.push_back(pattern(r.mH));
    c.push_back(pattern(r.mF));
    c.push_back(fixed(r.mG));
    c.push_back(pattern(r.mI + r.mJ + r.mK));
    c.push_back(pattern(r.mL));
    c.push_back(pattern(-r.mM, 0, true, 4));
    c.push_back(fixed(s.expenses));
    c.push_back(percent(s.expensePercent));
    // Adjusted before the blank test, unlike the Total column: "(50.00)" counts 7 - 2 = 5, gets no
    // blank and is placed by 5.
    c.push_back(pattern(s.netProfit, -2, true));
    c.push_back(fixed(r.mTotUnsold));
    c.push_back(percentSold(s.soldPercent));
    return c;
}

// Expects a begun frame, whose first page is already open, so newPage is called from the second
// page on. With no sites the page count is 0 and nothing is drawn.
void drawComparison(app::ReportPageFrame& f, const ComparisonPages& pages) {
    const int C = f.C(), L = f.L();
    const int pageCount = comparisonPageCount(static_cast<int>(pages.sites.size()));
    const std::vector<GridCell> total = compareTotalCells(pages.saved);
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1) f.newPage();
        AmountGridReport g(f, f.L8() + 5);
        for (int i = 0; i < 26; ++i) g.LeaderDots += i + 1 < 26 ? ".  " : ".";
        g.PrintHeadingBlock("Total and Individual Sites", 60, "Active Sites (Premise Permit #)", 60, g.HalfStep, 88,
                            pages.orgName, pages.orgLic);
        // The heading block left y on its second rule; going back L and the gap, here HalfStep,
        // puts the month and page on the organization's line.
        f.printer().textOut(g.LeftX + 60 * C, g.y - L - g.HalfStep,
                            pages.monthText + " " + pages.yearText + "        Page " + std::to_string(page) + " of " +
                                std::to_string(pageCount));
        for (int k = 0; k <= 6; ++k) g.ColumnEdge[k] = C * (30 + 9 * k);
        g.y += g.HalfStep / 2;
        g.setFont(10);
        f.printer().textOut(g.LeftX + g.ColumnEdge[1] - 4 * C, g.y, "Total");
        // rows() hands on the steps from the second row onward, so the step down to the first row
        // is taken here.
        g.y += g.RowStep;
        const std::vector<GridRow> table = rows(g.HalfStep / 2);
        g.labelsPass(table);
        g.PrintLabel("Qvd 07/18", false);
        // Widened after "Total" is placed: the heading uses the edge at 39 cells, the amounts end
        // at 40.
        for (int& edge : g.ColumnEdge) edge += C;
        g.valuesPass(table, total, g.ColumnEdge[1]);
        // Page 2 starts at index 5. The five must agree with comparisonPageCount, or sites would
        // be left out or pages stay without them.
        const std::size_t first = static_cast<std::size_t>(page - 1) * 5;
        for (std::size_t i = first; i < pages.sites.size() && i < first + 5; ++i) {
            // The one edge moves along with the sites, nine cells each: 49, 58, 67, 76 and 85,
            // within the 88 cells of the rules.
            g.ColumnEdge[1] += 9 * C;
            g.valuesPass(table, compareSiteCells(pages.sites[i]), g.ColumnEdge[1]);
        }
    }
}

}  // namespace management
