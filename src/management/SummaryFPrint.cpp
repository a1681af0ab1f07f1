/*
 * Describes the funds summary as tables and draws it through an AmountGridReport. The rows() table
 * gives the labels, spacing and order, and both the labels pass and the amounts pass walk it. For
 * each month fundsSummaryCells supplies 28 amounts with their formats, and a row finds its amount
 * by position, so the two must keep the same numbering. drawFundsSummary prints the heading first,
 * because the vertical positions of all that follows are measured from where it ends.
 */
#include "management/SummaryFPrint.h"

#include <set>

#include "reportframe/ReportPageFrame.h"

namespace management {

namespace {

constexpr AmountFormat F = AmountFormat::Fixed, P = AmountFormat::Pattern;

// Leaves the first two parts of an Advance at 0 and sets the rest, so lines(1, 1) is one line and
// a half, and lines(1, 0, 0, 8) is one line and 8 pixels.
constexpr Advance lines(int l, int halves = 0, int quarters = 0, int pixels = 0) {
    return Advance{0, 0, l, halves, quarters, pixels};
}
constexpr Advance kLine = lines(1), kLineHalf = lines(1, 1);

// A section heading carries no amount, so only its label, style and label advance are set.
GridRow head(const char* text) {
    GridRow r;
    r.label = {LabelPart{text}};
    r.style = LabelStyle::Bold;
    r.afterLabel = kLine;
    return r;
}

// Line n: its label (with a leader unless `dots` is false), its advance in the labels pass (an
// underline after `label` and then `afterUnderline` when given) and in the amounts pass.
GridRow line(int n, std::vector<LabelPart> label, Advance afterLabel, Advance afterAmount, bool dots = true,
             bool underline = false, Advance afterUnderline = {}) {
    GridRow r;
    r.label = std::move(label);
    r.style = dots ? LabelStyle::PlainLeader : LabelStyle::Plain;
    r.value = n - 1;
    r.mark = n == 1;
    r.afterLabel = afterLabel;
    r.underline = underline;
    r.afterUnderline = afterUnderline;
    r.afterValue = afterAmount;
    r.valueAdvanceGiven = true;
    return r;
}

GridRow line(int n, const char* label, Advance afterLabel = kLineHalf, Advance afterAmount = kLineHalf,
             bool dots = true) {
    return line(n, {LabelPart{label}}, afterLabel, afterAmount, dots);
}

GridRow underlined(int n, const char* label, int pixels, Advance afterAmount) {
    return line(n, {LabelPart{label}}, lines(1, 0, 0, pixels), afterAmount, true, true, lines(0, 1));
}

// Built once, on the first call, and shared by both passes. The order here is the printed order; a
// new or renumbered line also needs its place in fundsSummaryCells, formatOf and kBlankRules.
const std::vector<GridRow>& rows() {
    static const std::vector<GridRow> table{
        head("Gambling checking account"),
        line(1, " 1  Checking balance from statements"),
        line(2, " 2  Deposits in transit "),
        underlined(3, " 3  Checks outstanding ", 8, kLineHalf),
        line(4, " 4  Reconciled Bank Balance ", kLineHalf, lines(2, 1)),
        head("Additions to the checking balance"),
        line(5, " 5  Starting banks at month-end "),
        line(6, " 6  Deposits after month-end "),
        line(7, " 7  Total of Savings/CD or other funds"),
        line(8, " 8  Fund loss (LG250) not yet decided"),
        line(9, " 9  Amount due, for fund loss denial "),
        line(10, "10  Prizes paid for, not yet awarded"),
        underlined(11, "11  Other additions", 8, lines(1, 1, 1)),
        line(12, "12 Total of additions (5 through 11)", kLineHalf, lines(2, 1)),
        head("Subtractions & open game deposits"),
        line(13, "13 Linked bingo prize amount owed to Provider"),
        line(14, "14 Deposits for games in play, not in LG100A's"),
        line(15, "15 Total of loans to gambling at month-end"),
        line(16, "16 Total owed for merchandise prizes"),
        line(17, "17 Raffle or other reported prizes not yet paid"),
        underlined(18, "18 Other subtractions ", 10, kLineHalf),
        line(19, "19 Total of subractions (13 through 18)"),
        line(20, {{"20"}, {"Gambling fund balance", 2, true, true}, {"(line 4 + 12 - 19):", 20}}, lines(1, 2),
             lines(2, 2)),
        head("Gambling Funds Reconciliation"),
        line(21, "21  Gross profit . . . .(sum LG100A's line 10C)", kLineHalf, kLineHalf, false),
        line(22, "22  LG100C "),
        underlined(23, "23  Allowable expenses(sum LG100A's line 24)", 10, lines(1, 1, 0, 10)),
        line(24, "24  Change in profit carryover (line 21 -22 -23)", kLineHalf, kLineHalf, false),
        line(25, "25  Prior month's profit carryover"),
        underlined(26, "26  Approved Adjustment", 8, lines(1, 1, 0, 8)),
        line(27, "27  Profit carryover . . (sum lines 24, 25, 26)"),
        line(28, {{"28"}, {"The Difference!", 2, true, true}, {"(line 20 minus line 27)", 16}}, lines(3), {}),
    };
    return table;
}

// The format of each line, and the cells that differ by month.
AmountFormat formatOf(int n, int month) {
    if (n == 16) return month <= 2 ? F : P;
    if (n == 22) return month == 3 || month == 6 ? P : F;
    return n == 5 || n >= 23 ? P : F;
}

// Applies to one form line in the listed columns; its pairs are handed to the cell's format
// unchanged.
struct BlankRule {
    int line;
    std::set<int> months;
    std::vector<std::pair<int, int>> blanks;
};
// Each line has at most one rule here. A second rule matching the same line and column would
// replace the first one's pairs, not add to them.
const BlankRule kBlankRules[] = {
    {14, {1, 2, 3, 4, 5, 6}, {{5, 1}, {6, 1}}},
    {20, {1, 2, 3, 4}, {{5, 2}}},
    {21, {3, 6}, {{5, 1}, {6, 1}}},
    {22, {4, 5}, {{5, 1}, {6, 1}}},
    {24, {1, 2, 3, 4, 5}, {{5, 2}, {7, 2}}},
    {27, {1, 2, 3, 4, 5, 6}, {{5, 2}}},
    {28, {6}, {{5, 1}, {6, 1}, {7, 1}}},
};

}  // namespace

std::vector<GridCell> fundsSummaryCells(const gcb::Lg100fLines& l, int month) {
    std::vector<GridCell> cells;
    // Cells are added in form-line order without gaps, even for zero amounts, because rows look
    // them up by position.
    for (int n = 1; n <= 28; ++n) {
        GridCell c;
        c.amount = l.line(n);
        c.format.format = formatOf(n, month);
        for (const BlankRule& r : kBlankRules)
            if (r.line == n && r.months.count(month)) c.format.blanks = r.blanks;
        cells.push_back(c);
    }
    return cells;
}

void drawFundsSummary(app::ReportPageFrame& f, const FundsSummaryPage& page) {
    const int C = f.C(), L = f.L();
    AmountGridReport g(f, L + L / 2);
    // Edges stand 9 character widths apart, from 30 to 84: column 1 lies between 30 and 39, and
    // column 6 ends at 84.
    for (int k = 0; k <= 6; ++k) g.ColumnEdge[k] = (30 + 9 * k) * C;
    // Gives 37 dots with a space between them and none after the last.
    for (int i = 0; i < 37; ++i) g.LeaderDots += i + 1 < 37 ? ". " : ".";

    g.PrintHeadingBlock("Gambling Funds Reconciliation Summary", 50, "(based on LG100F)", 68, L / 2, 84, page.orgName,
                        page.orgLic, 10);
    // Saved before g.y moves on, since both the column headings and the first row are placed from
    // it.
    const int secondRule = g.y;
    const int headingY = secondRule + (f.L8() + 5) / 2;
    f.printer().textOut(g.LeftX + 33 * C, headingY, columnHeading(page.months[0], true));
    g.y = secondRule + L;
    // Reads g.y when called, so the rules land wherever the labels pass then stands. Each is 7
    // characters wide and ends at its column's right edge: column 1's runs from 32 to 39, leaving
    // a gap of 2 after the previous edge.
    const auto underlines = [&] {
        f.printer().setPenWidth(3);
        for (int k = 1; k <= 6; ++k)
            f.printer().line(g.LeftX + g.ColumnEdge[k] - 7 * C, g.y, g.LeftX + g.ColumnEdge[k], g.y);
    };
    g.labelsPass(rows(), underlines);
    g.PrintLabel("Qvd 07/15", false);

    // Receives the same headingY as the first heading. Columns count from 1, so column 1 takes
    // figures[0].
    g.sixMonthColumns(rows(), page.months, headingY,
                      [&](int k) { return fundsSummaryCells(page.figures[k - 1].lines, k); });
}

}  // namespace management
