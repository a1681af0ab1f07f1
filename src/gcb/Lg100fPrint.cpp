/*
 * Draws the reconciliation page in one pass from the top down, on a frame whose y position moves
 * on row by row. drawLg100f counts the rows from 1 to 28, takes a row's dots, amount column and
 * wording from the table kLines, and lets description() supply the wording that depends on amounts
 * or the month. lg100fAmount and lg100fVerdict turn amounts into text without drawing anything. A
 * font stays set until the next font call, so each change has to come before the text it is meant
 * for.
 */
#include "gcb/Lg100fPrint.h"

#include <array>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"

namespace gcb {

namespace {

// Where a row's dots start and how many there are: LongA has 40 from column 17, LongAHalf the same
// moved left by half of L, ShortB 20 from column 34, and LongP 40 from half a column past column
// 6.
enum class Leader { LongA, LongAHalf, ShortB, LongP };
enum class Column { Outer, Inner };  // the amount ends at 86, its number at 72/71; or 72, 61/60

struct PrintedLine {
    Leader leader;
    Column column;
    // Null where the wording varies. description() needs a case of its own for such a line,
    // because its default branch builds a std::string from this pointer and that must not be null.
    const char* description;
};

// clang-format off
const std::array<PrintedLine, 28> kLines{{
    {Leader::LongA, Column::Outer, "End-of-month checking account balance from bank statements"},
    {Leader::LongA, Column::Outer, "Deposits made during the month not included in line 1 (in transit)"},
    {Leader::LongA, Column::Outer, "Checks written during the month not included in line 1 (outstanding)"},
    {Leader::LongA, Column::Outer, "End-of-month reconciled checking account balance (line1 + line2 - line3)"},
    {Leader::ShortB, Column::Inner, "End-of-month starting banks (sum of all LG100A's line 27)"},
    {Leader::ShortB, Column::Inner, "Deposits after month end for games in LG100A. Do not include in line 2."},
    {Leader::ShortB, Column::Inner, "Total in savings accounts or other non-checking accounts"},
    {Leader::LongP, Column::Inner, "Fund losses (on LG250) not yet approved or denied"},
    {Leader::LongP, Column::Inner, "Amount due, for fund loss adjustment denial"},
    {Leader::LongP, Column::Inner, "End-of-month value of merchandise prize inventory "},
    {Leader::LongP, Column::Inner, nullptr},  // line 11: by its amount
    {Leader::LongAHalf, Column::Outer, "Total additions (add lines 5 through 11)"},
    {Leader::LongP, Column::Inner, "Linked e-Bingo prize reconciliation (+/-) to or from the Provider"},
    {Leader::LongP, Column::Inner, "Deposits for Games not yet reported on any LG100A"},
    {Leader::ShortB, Column::Inner, "End-of-month amount due for loans to gambling fund"},
    {Leader::ShortB, Column::Inner, "Total unpaid for merchandise prizes"},
    {Leader::LongP, Column::Inner, "Raffle/other prizes in any LG100A not yet paid to winners"},
    {Leader::LongP, Column::Inner, nullptr},  // line 18: by its amount
    {Leader::LongAHalf, Column::Outer, "Total subtractions (add lines 13 through 18)"},
    {Leader::LongAHalf, Column::Outer, "Gambling fund balance (line 4 + line 12 - line 19)"},
    {Leader::LongP, Column::Inner, "Gross profit for the month (sum of all LG100A's line 11C)"},
    {Leader::LongP, Column::Inner, nullptr},  // line 22: by the month
    {Leader::LongP, Column::Inner, "Total allowable expenses (sum of all LG100A's line 24)"},
    {Leader::LongP, Column::Inner, "Profit Carryover change this month (line 21 - line 22 - line 23)"},
    {Leader::LongP, Column::Inner, "Prior month's profit carryover (from prior LG100F, line 27)"},
    {Leader::LongP, Column::Inner, nullptr},  // line 26: by the month
    {Leader::LongAHalf, Column::Outer, "Profit carryover for this month (add lines 24, 25 and 26)"},
    {Leader::LongAHalf, Column::Outer, "Profit carryover variance (subtract line 27 from line 20)"},
}};
// clang-format on

std::string description(int n, const Lg100fLines& lines, core::Date thisMon1st) {
    // n is the printed line number, 1 to 28, so the table index is n - 1.
    switch (n) {
        case 11: return lines.mLn11.isZero() ? "Other additions" : "Other additions (see Note below)";
        case 18: return lines.mLn18.isZero() ? "Other subtractions" : "Other subtractions (see Note below)";
        case 22:
            return thisMon1st >= kLg100f2015 ? "Lawful purpose expenditures (from LG100C)"
                                             : "Lawful purpose expenditures (from LG100C) + Tax Due";
        case 26: return thisMon1st == kLg100f2015 ? "Approved adjustments (June Tax paid)" : "Approved adjustments";
        default: return kLines[n - 1].description;
    }
}

// 40 or 20 dots, each but the last followed by two blanks.
std::string leader(int dots) {
    std::string s;
    // leader(3) gives ".  .  .", and 40 dots make 39 * 3 + 1 = 118 characters with no blanks at
    // the end.
    for (int i = 0; i < dots; ++i) s += i + 1 < dots ? ".  " : ".";
    return s;
}

// Sets name, size and style together, so a call that leaves out the style also ends bold printing.
void font(app::ReportPageFrame& f, const char* name, int size, unsigned style = print::fsNone) {
    f.printer().setFont(print::Font{name, size, style});
}

// Leaves bold type set and y one line lower. The row loop sets its own font at the start of a row,
// so the bold does not carry over.
void sectionTitle(app::ReportPageFrame& f, const char* title) {
    font(f, "Times New Roman", 11, print::fsBold);
    f.printer().textOut(f.x(0), f.y() - 3, title);
    f.lines(1);
}

}  // namespace

app::FrameLayout lg100fLayout() {
    app::FrameLayout l;
    // Counted in half lines: 4 of them are the two lines left free at the top.
    l.topHalfLines = 4;
    l.leftColumns = 7;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

Lg100fAmountText lg100fAmount(core::Amount amount, int line, int endColumn) {
    Lg100fAmountText t;
    t.text = core::formatNumber(amount, "######0.00;(######0.00)");
    int n = app::charCount(t.text);
    if (amount.isNegative()) --n;
    // Worked out before the blank is added. Counting the blank would move the start one column
    // left and cancel the shift it gives the digits.
    t.column = endColumn - n;
    if (n > (line <= 4 ? 6 : 5)) t.text = " " + t.text;
    return t;
}

std::string lg100fVerdict(const Lg100fLines& lines) {
    if (lines.mLn20 == lines.mLn27) return "Fund balance equals the profit carryover";
    if (lines.mLn20 > lines.mLn27) return "Fund balance greater than profit carryover";
    return "Fund balance is less than profit carryover";
}

void drawLg100f(app::ReportPageFrame& f, const Lg100fLines& lines, const Lg100fHeading& h) {
    print::Printer& p = f.printer();
    const int L = f.L(), C = f.C();
    p.setPenWidth(3);

    // The heading and the organization block.
    f.setY(f.top());
    font(f, "Times New Roman", 12, print::fsBold);
    f.text(0, "MINNESOTA GAMBLING CONTROL BOARD");
    font(f, "Arial", 13, print::fsBold);
    f.text(76, "LG100F");
    f.down(L + L / 2);
    font(f, "Arial", 15, print::fsBold);
    f.text(0, "Lawful Gambling Fund Reconciliation");
    font(f, "Times New Roman", 9);
    p.textOut(f.x(72), f.y() + L / 2, h.amended ? "[x] Check if amended" : "[  ] Check if amended");
    f.lines(2);
    f.rule(0, 86);
    f.down(10);
    // From here y moves by 10 + L + L + 12 = 2L + 22 before the closing rule, so these dividers
    // end 8 units above that position. Their length has to follow any change to the moves below.
    for (int c : {58, 71}) p.line(f.x(c), f.y(), f.x(c), f.y() + 2 * L + 14);
    f.down(10);
    f.text(0, "Organization Name");
    f.textAt(f.x(59) + C / 2, "License Number");
    f.text(72, "Month/Year Reported");
    f.lines(1);
    font(f, "Times New Roman", 11);
    f.text(0, h.orgName);
    // Without an organization name the license number and month are left out too, and the boxes
    // show their labels alone.
    if (!h.orgName.empty()) {
        f.text(62, h.orgLic);
        f.text(73, h.monthText + "  " + h.yearText);
    }
    f.down(L + 12);
    f.rule(0, 86);
    f.down(L / 4 + 4);

    // The 28 lines.
    sectionTitle(f, "Checking Account");
    for (int n = 1; n <= 28; ++n) {
        const PrintedLine& pl = kLines[n - 1];
        const bool outer = pl.column == Column::Outer;
        font(f, "Times New Roman", 11);
        // The dots go down first, so that the number, description and amount are printed over
        // them.
        switch (pl.leader) {
            case Leader::LongA: f.text(17, leader(40)); break;
            case Leader::LongAHalf: f.textAt(f.x(17) - L / 2, leader(40)); break;
            case Leader::ShortB: f.text(34, leader(20)); break;
            case Leader::LongP: f.textAt(f.x(6) + C / 2, leader(40)); break;
        }
        font(f, "Arial", 10, print::fsBold);
        const std::string number = std::to_string(n);
        // A two-digit number starts one column earlier, at 71 or 60, to keep the units under each
        // other. The number at the left edge does the same with columns 1 and 0.
        const int numberColumn = (outer ? 72 : 61) - (n >= 10 ? 1 : 0);
        f.text(numberColumn, number);
        f.textAt(n >= 10 ? f.x(0) : f.x(0) + C, number);
        font(f, "Times New Roman", 11);
        f.text(3, description(n, lines, h.thisMon1st));
        const Lg100fAmountText a = lg100fAmount(lines.line(n), n, outer ? 86 : 72);
        f.text(a.column, a.text);

        if (n == 3) {
            // A short rule under line 3's amount, in the same line and a half.
            f.lines(1);
            f.rule(77, 86);
            f.down(L / 2);
            // Passes over the move below, as this branch has already gone down L + L / 2.
            continue;
        }
        // The last row moves down a single line, which puts the verdict closer than another row
        // would be.
        if (n == 28) {
            f.lines(1);
            break;
        }
        f.down(L + L / 2);
        if (n == 4) sectionTitle(f, "Additions");
        if (n == 12) sectionTitle(f, "Subtractions");
        if (n == 20) sectionTitle(f, "Reconciliation");
    }

    // The verdict.
    font(f, "Times New Roman", 11);
    f.text(3, lg100fVerdict(lines));
    f.lines(2);

    // The explanation notes: the title with line 11 or the subtractions, each note with its own line.
    if (!lines.mLn11.isZero() || !lines.mLn19.isZero()) {
        font(f, "Times New Roman", 11, print::fsBold);
        p.textOut(f.x(0), f.y() - 3, "Explanation notes");
    }
    font(f, "Times New Roman", 11);
    // The title leaves y where it is and a note moves down before it prints. The first note thus
    // stands one line below the title, and a note left out leaves no gap.
    if (!lines.mLn11.isZero()) {
        f.lines(1);
        f.text(0, "Other additions (Line 11):  " + core::trimmed(lines.mFnote1));
    }
    if (!lines.mLn18.isZero()) {
        f.lines(1);
        f.text(0, "Other subtractions (Line 18):  " + core::trimmed(lines.mFnote2));
    }
    if (!lines.mLn26.isZero()) {
        f.lines(1);
        f.text(0, "(Line 26): Approved: " + h.ln26Date);
    }

    // The revision mark.
    f.down(L + L / 2);
    font(f, "Times New Roman", 10);
    std::string mark = "Qvd 07/18";
    // With no print date the mark stands alone, without empty parentheses.
    if (!h.printedOn.empty()) mark += "    (printed " + h.printedOn + ")";
    f.revisionMark(mark);
}

}  // namespace gcb
