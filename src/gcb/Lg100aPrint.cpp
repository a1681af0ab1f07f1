/*
 * Draws two pages from an already computed Lg100aResult and its heading: the LG100A form itself,
 * and a short list of the amounts long or short. Both work through a small page helper that turns
 * column numbers into positions and right-aligns amounts by counting characters. The frame holds
 * the current y, so the order of drawing calls is the layout: text goes at the present y, and
 * moving down is a separate step. The font is likewise set before the text it applies to. The only
 * sums made here are the expense total and the cash bank difference, which the form draws through
 * the same functions other code can call.
 */
#include "gcb/Lg100aPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"

namespace gcb {

using core::Amount;

namespace {

// `count` dots with two blanks between them.
std::string leader(int count) {
    // The text is 3 x count - 2 characters long: a count of 3 gives ".  .  .", and 0 or less gives
    // an empty string.
    std::string s;
    for (int i = 0; i < count; ++i) s += i == 0 ? "." : "  .";
    return s;
}

// A negative amount comes out in parentheses, which is what widthOf looks for when it leaves the
// closing one past the edge.
std::string parenthesised(Amount a) { return core::formatNumber(a, core::kMoneyPattern); }

// The width of an amount's text on its edge: its length, less the ")" of a negative in parentheses.
int widthOf(const std::string& s) { return app::charCount(s) - (!s.empty() && s.front() == '(' ? 1 : 0); }

// Keeps a reference to the frame, so it must not outlive it, and takes the line height and
// character width once at construction. The divisions are whole-number ones: with L = 15, half is
// 7, quarter is 3 and step is 22.
class Page {
public:
    explicit Page(app::ReportPageFrame& f)
        : f(f), L(f.L()), half(f.L() / 2), quarter(f.L() / 2 / 2), step(f.L() + f.L() / 2), C(f.C()) {}

    // The font stays set for later calls, so text after a bold number needs its own call to go
    // back to plain.
    void T(int size, unsigned style = print::fsNone) { f.printer().setFont(print::Font{"Times New Roman", size, style}); }
    void A(int size, unsigned style = print::fsNone) { f.printer().setFont(print::Font{"Arial", size, style}); }
    void cell(int n, const std::string& s, int dy = 0) { f.printer().textOut(f.x(n), f.y() + dy, s); }
    // Counts from device position 0 without adding the left margin, unlike the inner and left-edge
    // helpers.
    void pageColumn(int n, const std::string& s) { f.printer().textOut(n * C, f.y(), s); }
    // The left margin enters twice here, so an inner column number can't be swapped for a cell
    // number of the same value.
    int innerX(int n) const { return 2 * f.left() + n * C; }
    // dx is subtracted, so a positive value moves the text to the left.
    void inner(int n, const std::string& s, int dx = 0) { f.printer().textOut(innerX(n) - dx, f.y(), s); }
    void atLeftPlus10(const std::string& s) { f.printer().textOut(f.left() + 10, f.y(), s); }
    void rule() { f.rule(0, 86); }
    // Leaves the pen width at 3 for whatever is drawn next.
    void vline(int n, int y1, int y2) {
        f.printer().setPenWidth(3);
        f.printer().line(f.x(n), y1, f.x(n), y2);
    }
    // Fixed notation ending at edge e.
    void fixedOn(int e, Amount a) {
        // The start is found by counting characters: "123.45" on edge 57 starts at cell 51.
        const std::string s = core::formatFixed(a, 2);
        cell(e - app::charCount(s), s);
    }
    // Parenthesised (or, with `fixed`, fixed notation) on edge e, one blank in front of a width over 5.
    void withBlank(int e, Amount a, bool fixed = false) {
        // The blank is added after the start is worked out, so it pushes the digits right by its
        // own width: on edge 87, "123.45" starts at cell 81 with a blank first, while "12.34"
        // starts at cell 82 without one.
        const std::string s = fixed ? core::formatFixed(a, 2) : parenthesised(a);
        const int w = fixed ? app::charCount(s) : widthOf(s);
        cell(e - w, (w > 5 ? " " : "") + s);
    }
    // Parenthesised on inner edge 66, no blank.
    void innerAmount(Amount a) {
        const std::string s = parenthesised(a);
        f.printer().textOut(innerX(66) - widthOf(s) * C, f.y(), s);
    }

    app::ReportPageFrame& f;
    const int L, half, quarter, step, C;
};

}  // namespace

app::FrameLayout lg100aLayout() {
    app::FrameLayout l;
    l.topHalfLines = 4;
    l.leftColumns = 5;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

// mM is a reimbursement and is subtracted, in step with row m of the form, which prints it
// negated: with mA 500, mL -20, mM 30 and the rest 0, the total is 450. mD is part of the sum
// although the form has no row for it.
Amount lg100aLine24(const Lg100aResult& r) {
    return r.mA + r.mB + r.mC + r.mD + r.mE + r.mF + r.mG + r.mH + r.mI + r.mJ + r.mK + r.mL - r.mM;
}

Amount lg100aLine27(const Lg100aResult& r) { return r.mStartBanks - r.m25B; }

void drawLg100a(app::ReportPageFrame& f, const Lg100aHeading& h, const Lg100aResult& r) {
    Page pg(f);
    const int L = pg.L, half = pg.half, quarter = pg.quarter, step = pg.step;
    // Without an organization name the license, permit number, month and year stay blank, while
    // the site name is still drawn.
    const bool named = !h.orgName.empty();

    // ---- the heading ----
    f.setY(f.top());
    pg.T(12, print::fsBold);
    pg.cell(0, "MINNESOTA GAMBLING CONTROL BOARD");
    pg.A(13, print::fsBold);
    pg.cell(78, "LG100A");
    if (h.forMonths > 1) {
        pg.A(10, print::fsBold);
        pg.cell(45, "Starting with " + h.monthText + " " + h.yearText + "  for " + std::to_string(h.forMonths) +
                        " months");
    }
    f.down(L + half);
    if (h.excluded) {
        pg.A(10, print::fsBold);
        pg.cell(60, "(Specific to this Site only)", 10);
    }
    pg.A(15, print::fsBold);
    pg.cell(0, "Lawful Gambling Receipts and Expenses by Site");
    f.down(L + quarter);
    pg.T(9);
    pg.cell(73, h.amended ? "[x] Check if amended" : "[  ] Check if amended");
    f.down(L + quarter);
    pg.rule();
    pg.vline(74, f.y(), f.y() + 2 * L);
    f.down(10);
    pg.T(9);
    pg.cell(0, "Organization Name");
    pg.cell(75, "License Number");
    f.down(L);
    pg.T(11);
    pg.cell(0, h.orgName, -1);
    pg.cell(78, named ? h.orgLic : std::string(), -1);
    f.down(L);
    pg.rule();
    f.down(10);
    pg.T(9);
    pg.cell(0, "Location Name");
    pg.cell(47, "Permit Number");
    pg.cell(62, "Month Reported");
    pg.cell(76, "Year Reported");
    f.down(L);
    pg.T(11);
    pg.cell(0, h.siteName);
    pg.cell(51, named ? h.siteNumber : std::string());
    pg.cell(63, named ? h.monthText : std::string());
    pg.cell(78, named ? h.yearText : std::string());
    // Drawn while y is on the second text row, so that a reach of L up and L down covers both the
    // captions and the values.
    for (int n : {46, 60, 74}) pg.vline(n, f.y() - L, f.y() + L);
    f.down(L);
    pg.rule();
    f.down(quarter);
    pg.A(10, print::fsBold);
    pg.cell(51, "A");
    pg.cell(68, "B");
    pg.cell(82, "C");
    f.down(L);
    pg.A(11, print::fsBold);
    pg.cell(0, "Gross Profit");
    pg.T(11);
    pg.cell(46, "Gross Receipts");
    pg.cell(64, "Prizes Paid");
    pg.cell(77, "Net Receipts");
    f.down(half + L);

    // ---- lines 1 to 11 ----
    struct Receipt {
        // The games text is drawn at countCell only when count is not 0, so a line without a count
        // passes 0 for both.
        std::string label;
        int countCell, count;
        Amount a, b, c;
    };
    const Receipt receipts[11] = {
        {"Paper Pulltabs", 18, r.mPTgame, r.m8A, r.m8B, r.m8C},
        {"Electronic Pulltabs", 0, 0, r.m9A, r.m9B, r.m9C},
        {"Standard Non-Linked Bingo  ", 0, 0, r.m1A, r.m1B, r.m1C},
        {"Electronic Linked Bingo", 0, 0, r.m6A, r.m6B, r.m6C},
        {"Paddle Tickets", 28, r.mWHgame, r.m3A, r.m3B, r.m3C},
        {"Paddle Wheel with a Table", 28, r.mWTgame, r.m3WTA, r.m3WTB, r.m3WTC},
        {r.mSchedER ? "Raffles [x] Tax exempt at this site" : "Raffles  ", 0, 0, r.m2A, r.m2B, r.m2C},
        {"Tipboards", 18, r.mTBgame, r.m7A, r.m7B, r.m7C},
        {"SportsBoards", 18, r.mSBgame, r.mSBA, r.mSBB, r.mSBC},
        {"Interest and other income", 0, 0, r.m5A, Amount(), r.m5C},
        {"Totals  (add lines 1 through 9)", 0, 0, r.m10A, r.m10B, r.m10C},
    };
    for (int n = 1; n <= 11; ++n) {
        const Receipt& line = receipts[n - 1];
        const std::string number = std::to_string(n);
        pg.T(11);
        pg.inner(2, leader(27));
        pg.A(10, print::fsBold);
        // A one-digit number starts one column further right than a two-digit one, so that their
        // last digits line up.
        if (n < 10) {
            pg.pageColumn(48, number);
            pg.cell(1, number);
        } else {
            pg.pageColumn(47, number);
            if (n == 10) pg.cell(0, number);
            else pg.atLeftPlus10(number);
        }
        pg.T(11);
        pg.cell(3, line.label);
        if (line.count != 0) pg.cell(line.countCell, "(" + std::to_string(line.count) + " games)");
        // The totals show negatives in parentheses, while the lines above use plain fixed notation
        // in columns A and B.
        if (n == 11) {
            pg.withBlank(57, line.a);
            pg.withBlank(73, line.b);
        } else {
            pg.fixedOn(57, line.a);
            if (n == 10) pg.cell(69, "- - -");
            else pg.fixedOn(73, line.b);
        }
        pg.withBlank(87, line.c, n == 6);
        if (n < 11) f.down(step);
    }

    // ---- lines 12 to 23 ----
    f.down(2 * L);
    pg.A(11, print::fsBold);
    pg.cell(0, "Allowable Expenses paid during the month");
    f.down(L + quarter);
    struct Expense {
        char letter;
        const char* label;
        Amount amount;
    };
    // Indexed by n - 12, so the order here fixes the printed numbers 12 to 23. The last amount is
    // negated: a reimbursement of 30 prints in parentheses, as a deduction.
    const Expense expenses[12] = {
        {'a', "Cost of gambling product paid during the month", r.mA},
        {'b', "Compensation and payroll taxes", r.mB},
        {'c', "Penalty or interest on taxes, paid during the month", r.mC},
        {'e', "Accounting services including annual financial review or audit, etc.", r.mE},
        {'f', "Cost of new or renewed gambling managers bond", r.mF},
        {'g', "Local government investigation fees", r.mG},
        {'h', "Rent paid for conducting lawful gambling", r.mH},
        {'i', "Electronic pulltab provider fees", r.mI},
        {'j', "Electronic linked bingo provider fees", r.mJ},
        {'k', "Other miscellaneous allowable expenses not listed above", r.mK},
        {'l', "Cash long or short (long in parentheses, a credit)", r.mL},
        {'m', "Reimbursement for excess cash shortage", -r.mM},
    };
    // A hundredth of an inch in device units, for instance 6 at 600 to the inch, by which the
    // wider letters are moved left.
    const int wideLetter = f.metrics().OneInch / 100;
    // A line of the inner column: leader, letter or number, its own number, label, amount.
    const auto innerLine = [&](const std::string& mark, int markShift, const std::string& number,
                               const std::string& label, Amount amount) {
        pg.T(11);
        pg.inner(14, leader(30));
        pg.A(10, print::fsBold);
        pg.inner(54, mark, markShift);
        pg.atLeftPlus10(number);
        pg.T(11);
        pg.cell(3, label);
        pg.innerAmount(amount);
    };
    for (int n = 12; n <= 23; ++n) {
        const Expense& e = expenses[n - 12];
        const bool wide = e.letter == 'g' || e.letter == 'h' || e.letter == 'k' || e.letter == 'l' || e.letter == 'm';
        innerLine(std::string(1, e.letter), wide ? wideLetter : 0, std::to_string(n), e.label, e.amount);
        f.down(step);
    }

    // ---- totals and the lower block ----
    // A line of the right column: leader (at `leaderCell`, or after the label), number, label, amount.
    const auto rightLine = [&](const std::string& number, const std::string& label, Amount amount) {
        pg.T(11);
        pg.cell(33, leader(30));
        pg.A(10, print::fsBold);
        pg.cell(74, number);
        pg.atLeftPlus10(number);
        pg.T(11);
        pg.cell(3, label);
        pg.withBlank(87, amount);
    };
    // Moves down both before and after its text, so the row that follows is drawn at once; rows
    // themselves never move y, and two in a row need a step between them.
    const auto heading = [&](const char* text) {
        f.down(step);
        pg.A(11, print::fsBold);
        pg.cell(0, text);
        f.down(L);
    };
    // Drawn by hand because its dots follow the label in the same string, where rightLine puts
    // them at a fixed cell.
    pg.A(10, print::fsBold);
    pg.cell(74, "24");
    pg.atLeftPlus10("24");
    pg.T(11);
    pg.cell(3, "Total of all allowable expenses    .  .  .  " + leader(30));
    pg.withBlank(87, lg100aLine24(r));
    heading("Cash Banks");
    innerLine("25", 0, "25", "Starting cash banks for this Site (site records)", r.mStartBanks);
    f.down(step);
    innerLine("26", 0, "26", "Starting cash banks to be reimbursed after month end", r.m25B);
    f.down(step);
    rightLine("27", "Total starting cash banks (subtract line 26 from 25)", lg100aLine27(r));
    heading("Ending Inventory");
    rightLine("28", "Dollar value of inventory on the end of the month for this site", r.mEndInv);
    heading("Net Profit");
    // The tax share is only shown in the label; the amount on this line is m26 as the result holds
    // it, with nothing deducted here.
    std::string label29 = "Net profit after tax [11C - 24 - (" + parenthesised(r.mTaxShare) + ")*] " +
                          (h.forMonths > 1 ? "for the period" : "for this month");
    if (!r.mFoundX) label29 += ". . . . (you must Save G1 to complete)";
    rightLine("29", label29, r.m26);
    f.down(L);
    pg.T(11);
    pg.cell(25, "* SiteTax = TotalTax [Site 11C/Total 11C]");
    f.down(L);
    pg.cell(0, h.printedOn.empty() ? "Qvd 07/18" : "Qvd 07/18    (printed " + h.printedOn + ")");
}

// Shows the result's long and short fields as they stand, without a total; the sign convention is
// printed as the last row.
void drawLongShort(app::ReportPageFrame& f, const Lg100aHeading& h, const Lg100aResult& r) {
    Page pg(f);
    const int L = pg.L, half = pg.half, quarter = pg.quarter;
    f.setY(f.top());
    pg.T(12, print::fsBold);
    pg.cell(0, "LONG and/or SHORT REPORTED by " + h.orgLic);
    f.down(L + half);
    pg.cell(0, "On LG100A for " + h.siteName + " (" + h.siteNumber + ") " + " for " + h.monthText + " " + h.yearText);
    f.down(L + half);
    pg.T(10);
    pg.rule();
    f.down(L + quarter);
    // The number beside each text is how many lines to move down after it; a 2 leaves a blank line
    // that closes a group.
    const std::pair<std::string, int> rows[] = {
        {"      PAPER BINGO        =  " + parenthesised(r.mBingoLS), 1},
        {"      RAFFLES                 =  " + parenthesised(r.m2LS), 1},
        {"      E-PULLTABS          =  " + parenthesised(r.mePulltabLS), 1},
        {"      E-BINGO                  =  " + parenthesised(r.meBingoLS), 2},
        {"      SCHEDULE-B2's", 1},
        {"      BAR-OP                     =  " + parenthesised(r.mBarOPShort), 1},
        {"      BOOTH-OP               =  " + parenthesised(r.mBoothOpShort), 1},
        {"      DISPENSER              =  " + parenthesised(r.mDisPensShort), 2},
        {"      Note: NEGATIVE '(  )' MEANS LONG.", 1},
    };
    for (const auto& [text, lines] : rows) {
        pg.cell(0, text);
        f.down(lines * L);
    }
}

}  // namespace gcb
