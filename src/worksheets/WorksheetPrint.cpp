/*
 * Draws two landscape forms by placing text and rules at cell columns and line heights. Cell texts
 * are parsed to amounts where arithmetic or a zero test needs it and otherwise printed as they
 * stand. The frame must be begun with the layout that matches the draw function, as columns and
 * heights are counted from its margins. A font set on the printer stays in force for the text
 * after it, so the order of calls matters.
 */
#include "worksheets/WorksheetPrint.h"

#include <algorithm>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "core/NumFormat.h"
#include "core/Text.h"

namespace worksheets {

namespace {

using core::Amount;

Amount amountOf(const std::string& text) { return Amount::fromTyped(core::trimmed(text)).value_or(Amount()); }

void font(app::ReportPageFrame& f, const char* name, int size, unsigned style = print::fsNone) {
    f.printer().setFont(print::Font{name, size, style});
}
void font(app::ReportPageFrame& f, int size, unsigned style = print::fsNone) { font(f, "Times New Roman", size, style); }

// Text starting half a cell after cell `column`.
void textHalf(app::ReportPageFrame& f, int column, const std::string& s) { f.textAt(f.x(column) + f.C() / 2, s); }

// Right-aligned to `edge` by the trimmed text's count of characters.
void rightTo(app::ReportPageFrame& f, int edge, const std::string& s) { f.textRight(edge, core::trimmed(s)); }

}  // namespace

// --- WORKSHEET CS ---

// A landscape page two lines down and `leftColumns` cells in, one copy.
static app::FrameLayout landscape(int leftColumns) {
    app::FrameLayout l;
    // Counted in half lines, so 4 is the two lines that atPage in drawStarRating takes off again;
    // change both together.
    l.topHalfLines = 4;
    l.leftColumns = leftColumns;
    l.copies = 1;
    l.orientation = print::Orientation::Landscape;
    return l;
}

app::FrameLayout cashShortageLayout() { return landscape(8); }

// The blanks after a label vary with the ticks, to make up for an empty box being typed one
// character wider than a ticked one. With neither of the others ticked, an empty Booth box keeps
// four blanks instead of three.
std::string operationBoxes(bool booth, bool barOp, bool machine) {
    std::string s = booth ? "[x] Booth    " : (barOp || machine ? "[  ] Booth   " : "[  ] Booth    ");
    s += barOp ? "[x] Bar-Op    " : "[  ] Bar-Op   ";
    s += machine ? "[x] Machine dispenser(s)" : "[  ] Machine dispenser(s)";
    return s;
}

void drawCashShortage(app::ReportPageFrame& frame, const CashShortagePage& page) {
    // The form's grid: 130 cells must fit across the page.
    app::PrinterMetrics m = frame.metrics();
    // The division rounds down, so 130 cells can't exceed the page: with a PageWidth of 3150 and a
    // CharW of 25, 3150 / 130 gives 24 and the cells take 3120.
    if (m.PageWidth / 130 < m.CharW) m.CharW = static_cast<std::uint16_t>(m.PageWidth / 130);
    // The narrower cell needs a frame of its own over the same printer; columns taken from the
    // passed frame would keep the old width.
    app::ReportPageFrame f(frame.printer(), m, frame.settings(), frame.layout());
    const int L = f.L(), top = f.top();
    const auto at = [&](int y) { f.setY(top + y); };

    // The heading.
    at(0);
    font(f, 11, print::fsBold);
    f.text(0, "MINNESOTA REVENUE");
    font(f, "Arial", 12, print::fsBold);
    f.text(112, "G1CS");
    at(3 * L / 2);
    font(f, 11, print::fsBold);
    f.text(0, "WORKSHEET CS -- LAWFUL GAMBLING CASH SHORTAGE REIMBURSEMENT");
    at(3 * L);
    font(f, 9);
    f.text(0, "Keep this for your records. Do not send this to the Department of Revenue nor to the Gambling "
              "Control Board.");
    // The halving comes after the multiplication, which keeps odd line heights accurate: with L at
    // 25, 9 * L / 2 is 112, where 9 * (L / 2) would be 108.
    at(9 * L / 2);
    f.rule(0, 119);
    at(9 * L / 2 + 10);
    f.text(0, "Organization Name");
    f.text(77, "Federal ID Number");
    f.text(93, "Minnesota Tax ID");
    f.text(107, "License Number");
    for (int c : {76, 92, 106}) f.vrule(c, f.y(), f.y() + 2 * L);
    at(11 * L / 2 + 9);
    font(f, 11);
    f.text(0, page.orgName);
    f.text(79, page.orgFedID);
    f.text(95, page.orgTaxID);
    f.text(109, page.orgLic);
    at(13 * L / 2 + 10);
    f.rule(0, 119);
    at(13 * L / 2 + 20);
    font(f, 9);
    f.text(77, "Site Name");
    f.text(107, "Site Number");
    for (int c : {76, 106}) f.vrule(c, f.y(), f.y() + 2 * L);
    at(15 * L / 2 + 16);
    font(f, 11);
    f.text(0, "Type of operation ( 'x' all that apply):");
    const int line = f.y();
    // The value in line is already a page position, so it goes to setY directly; at would add top
    // a second time. The boxes go 5 units above it, the site name and number 6 below.
    f.setY(line - 5);
    f.text(31, operationBoxes(page.booth, page.barOp, page.machine));
    f.setY(line + 6);
    f.text(77, page.siteName);
    f.text(110, page.siteNumber);
    at(17 * L / 2 + 26);
    f.rule(0, 119);
    // Positions are relative from here through the last month, so an added heading line pushes the
    // months down towards the notes, which are fixed at 38 * L.
    f.down(L / 4);
    font(f, 10);
    const std::pair<int, const char*> letters[] = {{12, "A *"}, {23, "B"}, {32, "C"}, {43, "D"},
                                                   {53, "E"},   {64, "F"}, {74, "G **"}, {86, "H"}};
    for (auto [c, s] : letters) f.text(c, s);
    f.down(L);
    f.text(11, "Gross");
    f.text(21, "Shortage");
    f.text(31, "Actual");
    f.text(41, "Current");
    textHalf(f, 51, "Previous");
    textHalf(f, 60, "Current YTD");
    textHalf(f, 71, "[Bar-Ops]");
    f.text(82, "Adjusted YTD");
    f.down(L);
    f.text(0, "Month");
    f.text(10, "Receipts");
    f.text(22, "Limit");
    f.text(29, "-Long/+Short");
    f.text(39, "Excess/Credit");
    f.text(52, "Carry");
    f.text(60, "Carry  Forward");
    f.text(72, "Reported");
    f.text(82, "Carry  Forward");
    f.down(L);
    f.text(0, "    /Year");
    f.text(10, "Line 10A");
    f.text(21, "A x .003");
    f.text(31, "Line L");
    f.text(40, "B minus C");
    textHalf(f, 51, "Forward");
    f.text(62, "D plus E");
    f.text(73, "Line M");
    f.text(83, "F minus G");
    f.down(L + 10);
    font(f, 11);
    f.rule(0, 119);

    // The months.
    font(f, 11);
    for (int i = 0; i < 12; ++i) {
        // Read from the H cell of the month before, not from the h worked out below, so the
        // printed carry follows the worksheet's own cell.
        const std::string e = i == 0 ? "0.00" : page.H[i - 1];
        // With B 30.00, C 45.00, a carry of 5.00 and D 0.00, d is -15.00, and fwd and h are both
        // -10.00.
        const Amount d = amountOf(page.B[i]) - amountOf(page.C[i]);
        const Amount fwd = amountOf(e) + d;
        const Amount h = fwd - amountOf(page.D[i]);
        f.down(L);
        f.text(0, core::trimmed(page.M[i]));
        // A month without receipts still takes its two line steps, so the later months keep their
        // places. An A cell that can't be read counts as zero here too.
        if (!amountOf(page.A[i]).isZero()) {
            rightTo(f, 18, page.A[i]);
            rightTo(f, 27, page.B[i]);
            rightTo(f, 37, page.C[i]);
            rightTo(f, 47, core::formatFixed(d, 2));
            rightTo(f, 57, e);
            rightTo(f, 69, core::formatFixed(fwd, 2));
            rightTo(f, 79, page.D[i]);
            rightTo(f, 91, core::formatFixed(h, 2));
        }
        f.down(L);
    }

    // The notes.
    const std::string& last = page.M[11];
    // In a month text such as 06/2026, substr(3, 4) gives 2026. The length check keeps substr in
    // range, and a shorter text is used whole.
    const std::string year = last.size() >= 7 ? last.substr(3, 4) : last;
    font(f, 10);
    at(38 * L);
    f.rule(0, 119);
    at(38 * L + L / 2);
    f.text(0, "All line numbers refer to the LG100A.  ** means monthly for Bar-Ops");
    f.text(97, "Note:");
    f.text(102, "(+3) minus (-2)  = +5");
    at(39 * L + L / 2);
    f.text(102, "( -3) minus (-2)  =  -1");
    at(40 * L + L / 2);
    f.text(102, "( -3)   plus  (-2)  =  -5");
    at(40 * L);
    f.text(0, "If column H is negative for June " + year +
                  " then a deposit equal to the amount must be made in the gambling account by July 20th ");
    at(41 * L);
    f.text(0, "from non-gambling funds. Report the amount on line 23 (Use/Line 'M') of the June LG100A such that "
              "column H becomes zero.");
    at(43 * L);
    f.revisionMark("Qvd 11/11");
}

// --- STAR RATING WORKSHEET ---

app::FrameLayout starRatingLayout() { return landscape(6); }

// Unlike the cash shortage form, this draws on the frame as passed, with its cell width unchanged.
// One pass over the months both prints and adds, so the totals can't include a month that isn't on
// the page.
void drawStarRating(app::ReportPageFrame& f, const StarRatingPage& page) {
    const int L = f.L(), top = f.top();
    const auto at = [&](int y) { f.setY(top + y); };

    at(0);
    font(f, 10, print::fsBold);
    f.text(0, "MINNESOTA LAWFUL GAMBLING");
    f.text(90, "GAMBLING CONTROL BOARD");
    at(L);
    font(f, 12, print::fsBold);
    f.text(0, "STAR RATING WORKSHEET");
    font(f, 10);
    textHalf(f, 90, "Lawful Purpose Expenditure Rating");
    at(5 * L / 2);
    f.rule(0, 115);
    at(5 * L / 2 + 10);
    font(f, 10);
    f.text(0, "Organization Name");
    f.text(50, "For Fiscal Year");
    f.text(100, "License Number");
    at(7 * L / 2 + 10);
    font(f, 11);
    f.text(0, page.orgName);
    f.text(53, page.M[0].size() >= 7 ? page.M[0].substr(3, 4) : std::string());
    f.text(104, page.orgLic);
    at(9 * L / 2 + 10);
    f.rule(0, 115);
    // The bars end on the rule just drawn and start 2 units under the one above: 9 * L / 2 + 10
    // less 2 * L + 8 is 5 * L / 2 + 2.
    for (int c : {48, 98}) f.vrule(c, f.y() - 2 * L - 8, f.y());

    // The heads, each in its column's style.
    struct Head {
        int at1;
        const char* line1;
        int at2;
        const char* line2;
        bool bold;
    };
    const Head heads[] = {{0, "Month", 3, "/Year", false},
                          {12, " Gross Profit", 12, " This Month", false},
                          {24, " Year-to-Date", 24, " Gross Profit", true},
                          {39, "  Taxes & Fees", 39, "  This Month", false},
                          {54, "  Charitable", 54, " This Month", false},
                          {67, "Other LP", 66, " This Month", false},
                          {78, "Total LG100C", 78, " This Month", false},
                          {92, "LPE Year-to-Date", 92, "Lawful Purpose", true},
                          {106, "LPE/Gross", 106, "Year-to-Date", false}};
    at(9 * L / 2 + 20);
    for (const Head& h : heads) {
        font(f, 10, h.bold ? print::fsBold : print::fsNone);
        f.text(h.at1, h.line1);
    }
    at(11 * L / 2 + 20);
    for (const Head& h : heads) {
        font(f, 10, h.bold ? print::fsBold : print::fsNone);
        f.text(h.at2, h.line2);
    }
    at(13 * L / 2 + 20);
    f.rule(0, 115);

    // The months marked without a break from July.
    Amount taxes, charitable, other, total;
    // With the first three months and the fifth marked, three lines print and the fifth is neither
    // printed nor added.
    for (int i = 0; i < 12 && page.marked[i]; ++i) {
        // Each line is placed from the top, one and a half lines apart, so rounding doesn't build
        // up: with L at 25 the first three offsets are 0, 37 and 75.
        at(7 * L + 20 + i * 3 * L / 2);
        font(f, 11);
        f.text(1, core::trimmed(page.M[i]));
        rightTo(f, 21, page.A[i]);
        font(f, 11, print::fsBold);
        rightTo(f, 34, page.C[i]);
        font(f, 11);
        rightTo(f, 49, page.D[i]);
        rightTo(f, 64, page.E[i]);
        rightTo(f, 76, page.B[i]);
        rightTo(f, 88, page.F[i]);
        font(f, 11, print::fsBold);
        rightTo(f, 104, page.G[i]);
        font(f, 11);
        // Trimmed before the sign is added, as blanks after the number would otherwise stand
        // between the two.
        f.textRight(113, core::trimmed(page.H[i]) + "%");
        taxes += amountOf(page.D[i]);
        charitable += amountOf(page.E[i]);
        other += amountOf(page.B[i]);
        total += amountOf(page.F[i]);
    }

    // The totals and the Board's notes, placed from the top of the printable area moved by the offset.
    const auto atPage = [&](int y) { f.setY(top - 2 * L + y); };
    font(f, 11);
    // Heights given to atPage are two lines larger than those for at: atPage(28 * L) lands where
    // at(26 * L) would.
    atPage(53 * L / 2);
    for (int edge : {49, 64, 76, 88}) f.textRight(edge, "__________");
    atPage(28 * L);
    f.text(21, "Year-to-Date Totals");
    // These edges repeat those of the D, E, B and F cells and of the underlines; a column moved in
    // one place has to move in all three.
    const std::pair<int, Amount> totals[] = {{49, taxes}, {64, charitable}, {76, other}, {88, total}};
    for (auto [edge, a] : totals) f.textRight(edge, core::formatNumber(a, core::kMoneyPattern));
    atPage(34 * L);
    f.rule(0, 115);
    atPage(69 * L / 2);
    f.text(0, "For each 12-month period beginning July 1 a licensed organization will be evaluated by the Gambling "
              "Control Board");
    f.text(98, "Do not mail to the");
    atPage(71 * L / 2);
    f.text(0, "based on the percentage of lawful purpose expenditures compared to available gross profit for the "
              "period.");
    f.text(98, "Gambling Control Board.");
    atPage(37 * L);
    f.text(0, "An organization that fails to expend a minimum of 30% of available gross profit on lawful purposes in "
              "the period");
    atPage(38 * L);
    f.text(0, "to allowable expenses in the period is automatically on probation for the next 12-month period.");
    f.text(98, "Report to Members.");
}

}  // namespace worksheets
