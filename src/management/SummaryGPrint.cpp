/*
 * Lays out a table of amounts with one line per row of the summary and one column per month. The
 * row table holds labels, spacing and a value number, and g1SummaryCells returns a month's cells
 * in that same numbering, so a row and its cell must be added or moved together. drawG1Summary
 * sets the column edges and the heading, then prints the labels, then the six columns.
 */
#include "management/SummaryGPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"

namespace management {

namespace {

using core::Amount;
using Kind = GridCell::Kind;

constexpr AmountFormat F = AmountFormat::Fixed, P = AmountFormat::Pattern;

// Advances in RowStep and HalfStep.
constexpr Advance kRow{1}, kRowHalf{1, 1}, kRowTwoHalves{1, 2}, kTwoRows{2};

// Section headings pass -1 as value, since no cell belongs to them; other rows give the index of
// their cell in what g1SummaryCells returns.
GridRow row(const char* label, int value, Advance after, LabelStyle style = LabelStyle::Plain, bool mark = false) {
    GridRow r;
    r.label = {LabelPart{label}};
    r.style = style;
    r.value = value;
    r.mark = mark;
    r.afterLabel = after;
    return r;
}

// The rows, top to bottom; `value` numbers the cells of a column (g1SummaryCells).
const std::vector<GridRow>& rows() {
    // Built once, on the first call; the labels pass and the columns pass both read this one
    // table, so their rows cannot drift apart.
    static const std::vector<GridRow> table = [] {
        std::vector<GridRow> t{
            row("Active Sites", 0, kRow, LabelStyle::Plain, true),
            row("Paper-Pulltab Games Closed", 1, kRowHalf),
            row("INCOME", -1, kRowHalf, LabelStyle::Bold),
            row("Standard Bingo Gross", 2, kRow, LabelStyle::Plain, true),
            row("   Prizes", 3, kRow),
            row("   Net", 4, kRowHalf),
        };
        // Numbering goes on from the five values written by hand above, and from here the order of
        // the push_back calls alone decides it. A row put in the middle shifts each later number
        // by one.
        int v = 5;
        // One game takes three consecutive numbers: Raffles gets 5, 6 and 7, Paddle Ticket 8, 9
        // and 10.
        const auto game = [&](const char* gross) {
            t.push_back(row(gross, v++, kRow));
            t.push_back(row("   Prizes", v++, kRow));
            t.push_back(row("   Net", v++, kRowHalf));
        };
        game("Raffles Gross");
        game("Paddle Ticket Gross");
        t.push_back(row("Taxable Net: Bingo, Raffles, Paddle Tickets", v++, kRowHalf));
        t.push_back(row("Interest/Other Income", v++, kRowHalf));
        game("Electronic Bingo");
        game("Tipboard Gross");
        game("Paper-Pulltab Gross");
        game("Electronic-Pulltab Gross");
        game("SportsBoards Gross");
        t.push_back(row("Total Gross", v++, kRow));
        t.push_back(row("   Prizes", v++, kRow));
        t.push_back(row("   Net profit before taxes & expenses . . (10C)", v++, kRowTwoHalves, LabelStyle::Leader));
        t.push_back(row("TAXES", -1, kRowHalf, LabelStyle::Bold));
        t.push_back(row("Bingo, Raffle & Paddle Ticket Tax on net", v++, kRow, LabelStyle::Plain, true));
        t.push_back(row("Combined Receipts Tax on net", v++, kRow));
        t.push_back(row("GCB Fee on total gross 0.125% (0.0125)", v++, kRow));
        t.push_back(row("Tax Credits (ER or NRL)", v++, kRowHalf));
        t.push_back(row("Total Taxes & Fees due to MN Revenue", v++, kRowTwoHalves, LabelStyle::Leader));
        t.push_back(row("EXPENSES", -1, kRowHalf, LabelStyle::Bold));
        t.push_back(row("Gambling product purchase/paid", v++, kRow, LabelStyle::Plain, true));
        // These ten labels take values 37 to 46, so Rent is 41 and the expenses not listed above
        // are 44.
        for (const char* label : {"Compensation, Payroll", "Penalty or Interest paid", "Advertising",
                                  "Accounting, etc. services", "Rent", "Manager's bond, new or renewal",
                                  "Local government investigation fee", "Other expenses not listed above",
                                  "Cash short(+) or long(-)", "Reimbursement for shortages (credit)"})
            t.push_back(row(label, v++, kRow));
        t.push_back(row("Total Allowable Expenses", v++, kTwoRows, LabelStyle::Leader));
        t.push_back(row("Net Profit this month [10C-expenses-tax due]", v++, kRowHalf, LabelStyle::Leader));
        t.push_back(row("LG100C this month", v++, kRowHalf, LabelStyle::Leader));
        t.push_back(row("Unsold Paper-Pulltabs Value", v++, kRowHalf, LabelStyle::Leader));
        GridRow percent = row("Prizes as % of Gross", v++, kTwoRows, LabelStyle::Leader);
        // The last row has value 51, which makes 52 cells a column. Its value has an advance of
        // its own, one row, where the label has two.
        percent.afterValue = kRow;
        percent.valueAdvanceGiven = true;
        t.push_back(percent);
        return t;
    }();
    return table;
}

// The cells that differ by column: the gross profit (10C), the tax credits and the rent.
struct ColumnRule {
    int negative10C;  // the change of the 10C cell's count for a negative value
    int blanks10C, blanksCredits;
    AmountFormat rent;
};
// Read in the order of ColumnRule: the first column changes the count of a negative 10C by 2 and
// prints rent in Pattern, the last takes two blanks for 10C, and the middle ones take four blanks
// for the credits.
constexpr ColumnRule kFirst{2, 1, 3, P}, kMiddle{0, 1, 4, F}, kLast{0, 2, 3, F};

GridCell amount(Amount a, AmountFormat format = F, int blanks = 1, int negativeAdjust = 0, bool beforeTest = true) {
    GridCell c;
    c.amount = a;
    c.format.format = format;
    c.format.blanks = {{5, blanks}};
    c.format.negativeAdjust = negativeAdjust;
    c.format.adjustBeforeTest = beforeTest;
    return c;
}

GridCell count(long long n) {
    GridCell c;
    c.kind = Kind::Count;
    c.count = n;
    return c;
}

}  // namespace

std::vector<GridCell> g1SummaryCells(const G1Month& m, int column) {
    // Columns count from 1; a number other than 1 and 6 gets the middle rule.
    const ColumnRule& rule = column == 1 ? kFirst : column == 6 ? kLast : kMiddle;
    const data::SpreaderRecord& s = m.saved;
    std::vector<GridCell> c{count(m.found ? s.SITES : 0), count(m.found ? s.GAMES : 0)};
    for (Amount a : {s.M1A, s.M1B, s.M1C, s.M2A, s.M2B, s.M2C, s.M3A, s.M3B, s.M3C, s.M4C, s.M5C, s.M6A, s.M6B,
                     s.M6C, s.M7A, s.M7B, s.M7C, s.M8A, s.M8B, s.M8C, s.M9A, s.M9B, s.M9C, s.M35, s.M36, s.M37,
                     s.M10A, s.M10B})
        c.push_back(amount(a));
    c.push_back(amount(s.M10C, P, rule.blanks10C, rule.negative10C));
    for (Amount a : {s.M11, s.M12, s.M19}) c.push_back(amount(a));
    // Credits change sign for printing, as M40 does below: 150.00 held becomes -150.00.
    c.push_back(amount(-m.credits, P, rule.blanksCredits));
    c.push_back(amount(m.totalTax));
    for (Amount a : {s.mA, s.mB, s.mC, s.mD, s.mE}) c.push_back(amount(a));
    c.push_back(amount(s.mH, rule.rent));
    c.push_back(amount(s.mF, P));
    c.push_back(amount(s.mG));
    // Three amounts share the one row for expenses not listed above: 10.00, 5.00 and 2.50 print as
    // 17.50.
    c.push_back(amount(s.mI + s.mJ + s.M38, P));
    c.push_back(amount(s.M39, P));
    c.push_back(amount(-s.M40, P, 4));
    c.push_back(amount(m.expenses));
    c.push_back(amount(m.netProfit, P, 1, -1, false));
    c.push_back(amount(s.M47, P, 1, -1, true));
    // A zero M44 beside a nonzero 10C is shown as an unknown value, not as 0.00; when both are
    // zero the amount itself is printed.
    if (s.M44.isZero() && !s.M10C.isZero()) {
        GridCell unknown;
        unknown.kind = Kind::Text;
        unknown.text = "?.??";
        unknown.n = 4;
        c.push_back(unknown);
    } else {
        c.push_back(amount(s.M44));
    }
    GridCell percent;
    percent.kind = Kind::Text;
    const std::string number = core::formatFixed(m.prizePercent, 1);
    percent.text = number + " %";
    percent.n = app::charCount(number) + 1;
    c.push_back(percent);
    return c;
}

void drawG1Summary(app::ReportPageFrame& f, const G1SummaryPage& page) {
    const int C = f.C();
    AmountGridReport g(f, f.L8() + 5);
    // Seven edges bound six columns of 9 C each: 30, 39, 48 and on to 84 times C.
    for (int k = 0; k <= 6; ++k) g.ColumnEdge[k] = (30 + 9 * k) * C;
    for (int i = 0; i < 26; ++i) g.LeaderDots += i + 1 < 26 ? ".  " : ".";

    g.PrintHeadingBlock("Gambling Monthly Summary", 55, "(based on Form G1)", 63, g.HalfStep, 84, page.orgName,
                        page.orgLic);
    g.y += 8;
    g.setFont(10);
    // Kept before y moves on, because the columns pass prints its month headings on this same
    // line.
    const int headingY = g.y;
    f.printer().textOut(g.LeftX + 32 * C, headingY, columnHeading(page.months[0], true));
    g.y += g.RowStep + 8;
    g.labelsPass(rows());
    g.PrintLabel("Qvd 07/18", false);

    // Columns arrive as 1 to 6 and figures is indexed from 0, hence k - 1.
    g.sixMonthColumns(rows(), page.months, headingY, [&](int k) { return g1SummaryCells(page.figures[k - 1], k); });
}

}  // namespace management
