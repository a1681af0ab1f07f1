/*
 * Draws the two schedules, one page each, from figures already worked out; the arithmetic left is
 * the net receipts on Schedule ER and turning a loss positive on Schedule NRL. Each draw function
 * wraps the frame in a SchedulePage, prints the header and walks down the form: a row's text is
 * drawn, its amount is set on the same y, then y moves on. The y lives in the frame and the font
 * in its printer, so the order of the calls matters. The foot notes come last because they set y
 * outright.
 */
#include "taxreturn/TaxCreditSchedulesPrint.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"

namespace taxreturn {

using core::Amount;

namespace {

constexpr const char* kWholeDollars = "######0.;(######0.)";

// The font stays set on the printer until the next call, so a method that changes it either puts
// Times New Roman 11 back or leaves the next drawing step to choose its own.
void font(app::ReportPageFrame& f, const char* name, int size, unsigned style = print::fsNone) {
    f.printer().setFont(print::Font{name, size, style});
}

// Leaders: `count` dots with one blank between.
std::string dots(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += ". ";
    return s;
}

// One page being drawn: the schedules' shared header and numbered line.
class SchedulePage {
public:
    // The halves are whole-number divisions: an L of 33 gives half 16 and step 49, so two steps
    // are 98 and not quite three lines.
    explicit SchedulePage(app::ReportPageFrame& f) : f(f), L(f.L()), half(f.L() / 2), step(f.L() + f.L() / 2) {}

    void header(const ScheduleHeading& h, const char* code, const char* title, const char* intro1,
                const char* intro2) {
        // An empty organization name also blanks the licence and the month and year; the two ID
        // numbers print as given.
        const bool named = !h.orgName.empty();
        f.setY(f.top());
        font(f, "Times New Roman", 12, print::fsBold);
        f.text(0, "MINNESOTA REVENUE");
        font(f, "Arial", 13, print::fsBold);
        f.text(81, code);
        f.down(step);
        font(f, "Arial", 15, print::fsBold);
        f.text(0, title);
        font(f, "Times New Roman", 9);
        f.text(79, "(Substitute)");
        f.lines(2);
        f.text(0, intro1);
        f.lines(1);
        f.text(0, intro2);
        f.lines(3);
        f.rule(0, 86);
        f.down(10);
        // The column rules are drawn before the captions, their length reckoned from this y. It
        // has to cover the moves made below (10, one line, L + 12), so a change to one needs a
        // change to the other.
        for (int c : {31, 45, 58, 71}) vrule(f.x(c), f.y(), f.y() + 2 * L + 14);
        f.down(10);
        f.text(0, "Organization Name");
        // Half a line height serves here as a small shift to the right of the cell.
        f.textAt(f.x(31) + half, "Federal ID Number");
        f.text(46, "Minnesota Tax ID");
        f.textAt(f.x(59) + half, "License Number");
        f.text(72, "Month/Year Reported");
        f.lines(1);
        font(f, "Times New Roman", 11);
        f.text(0, h.orgName);
        f.text(33, h.orgFedID);
        f.text(48, h.orgTaxID);
        f.text(62, named ? h.licence : std::string());
        f.text(73, named ? h.monthText + "  " + h.yearText : std::string());
        f.down(L + 12);
        f.rule(0, 86);
        f.down(half);
    }

    // Callers fill this by position, so the order of the fields is part of its use: the label
    // comes after all the cell numbers, and only boldLabel and extraLeader can be left off.
    struct Line {
        const char* number;
        int numberCell = 0, leaderCell = 24, leaderDots = 50, copyCell = 70, boxFrom = 74, boxTo = 86;
        int labelCell = 2;
        const char* label;
        bool boldLabel = false;
        int extraLeader = -1;  // a second leader, drawn after the first
    };

    // The numbered line: leader, number and its copy, the box's underline, the label; the amount (or
    // "0.00") is printed by `amount` / `zero` afterwards, on the same y.
    void line(const Line& l) {
        // The leaders go down first and the label is printed later over the same row. The y is not
        // moved and the font ends as plain Times New Roman 11, which is what lets amountAt and
        // subText follow directly.
        font(f, "Times New Roman", 11);
        f.text(l.leaderCell, dots(l.leaderDots));
        if (l.extraLeader >= 0) f.text(l.extraLeader, dots(l.leaderDots));
        font(f, "Arial", 10, print::fsBold);
        f.text(l.numberCell, l.number);
        f.text(l.copyCell, l.number);
        font(f, "Times New Roman", 11);
        f.printer().setPenWidth(3);
        f.printer().line(f.x(l.boxFrom), f.y() + L, f.x(l.boxTo), f.y() + L);
        font(f, "Times New Roman", 11, l.boldLabel ? print::fsBold : print::fsNone);
        f.text(l.labelCell, l.label);
        font(f, "Times New Roman", 11);
    }
    // The text is raised 12 units from the row's y to sit above the box's underline. The cell is
    // the left end, so callers choose it by what they print, for example 79 for an amount and 80
    // for "0.00".
    void amountAt(int cell, const std::string& text, bool bold = false) {
        font(f, "Times New Roman", 11, bold ? print::fsBold : print::fsNone);
        f.printer().textOut(f.x(cell), f.y() - 12, text);
        font(f, "Times New Roman", 11);
    }
    // Moves y down one line and leaves it there, so the gap to the next row is counted from this
    // text and not from the numbered line.
    void subText(int cell, const std::string& text) {
        f.lines(1);
        f.text(cell, text);
    }
    void vrule(int x, int y1, int y2) {
        f.printer().setPenWidth(3);
        f.printer().line(x, y1, x, y2);
    }
    // The notes at the foot stand at fixed heights of the page.
    void atPageLine(int n) { f.setY(n * L); }
    // Prints two lines and leaves y on the second, so a caller can go on with a third line of its
    // own.
    void note(const char* first, const char* second) {
        font(f, "Times New Roman", 11, print::fsBold);
        f.text(0, "NOTE:");
        font(f, "Times New Roman", 11);
        f.text(6, first);
        f.lines(1);
        f.text(0, second);
    }
    void attachLine() {
        font(f, "Times New Roman", 11, print::fsBold);
        f.text(0, "Attach this schedule to your Form G1 in the order prescribed.");
        font(f, "Times New Roman", 11);
        f.text(76, "Qvd   07/18");
    }

    app::ReportPageFrame& f;
    const int L, half, step;
};

}  // namespace

std::string scheduleAmount(Amount a) { return core::formatNumber(a, kWholeDollars); }

app::FrameLayout taxCreditScheduleLayout() {
    app::FrameLayout l;
    // Counted in half lines: 4 moves the page down two lines.
    l.topHalfLines = 4;
    l.leftColumns = 5;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

void drawScheduleER(app::ReportPageFrame& f, const ScheduleHeading& heading, const ScheduleERLines& lines) {
    SchedulePage pg(f);
    pg.header(heading, "ER", "Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles",
              "This schedule is to claim a tax credit for an exempt raffle. An exempt raffle is one in which the net "
              "proceeds are used exclusively for lawful",
              "purpose A(2), \"to relieve the effects of poverty, homelessness or disability\". The net proceeds "
              "distribution/payout is be reported on LG100C.");
    font(f, "Times New Roman", 11, print::fsBold);
    f.text(0, "Receipts and Tax Credits");
    f.down(pg.step);

    const bool raffled = lines.gross > Amount();
    // Lines 1 to 3: the raffle's figures when it took in money, else "0.00".
    const auto outer = [&](const char* n, const char* label, Amount a, bool shown, int at = 78) {
        pg.line({n, 0, 24, 50, 70, 74, 86, 2, label});
        if (shown) pg.amountAt(at, scheduleAmount(a));
        else pg.amountAt(80, "0.00");
    };
    outer("1", "Gross receipts for exempt raffle", lines.gross, raffled);
    f.down(2 * pg.step);
    outer("2", "Prizes awarded for exempt raffle", lines.prizes, raffled);
    f.down(2 * pg.step);
    outer("3", "Net receipts for exempt raffle", lines.gross - lines.prizes, raffled);
    f.down(2 * pg.step);
    pg.line({"4a", 1, 13, 50, 58, 61, 73, 4, "Exempt raffle tax credit, multiply line 3 by 8.5% (0.085)"});
    // Prizes above the gross make this credit negative, and it then prints in parentheses: gross
    // 1000 and prizes 1200 give -17.
    if (raffled) pg.amountAt(66, scheduleAmount(lines.line4a));
    else pg.amountAt(68, "0.00");
    f.down(2 * pg.step);
    pg.line({"4b", 1, 13, 50, 58, 61, 73, 4, "Unused tax credit carried forward, if any (or rounding)"});
    if (lines.line4b > Amount()) pg.amountAt(66, scheduleAmount(lines.line4b));
    else pg.amountAt(67, "0.00");
    pg.subText(4, "(See line 6 of your previous month's schedule-ER, if any)");
    f.down(2 * pg.step);
    // The short label leaves room on the left, so a second leader starts at cell 20.
    pg.line({"4", 0, 24, 50, 70, 74, 86, 2, "Add lines 4a and 4b.", false, 20});
    font(f, "Times New Roman", 11, print::fsBold);
    // Drawn over the leaders of the same row, slightly raised, in bold; amountAt then sets its own
    // font and puts the plain one back.
    f.printer().textOut(f.x(17) + 22, f.y() - 5, "Enter the result here and on Form G1 line 15 (Use/Line '15')");
    if (lines.line4 > Amount()) pg.amountAt(79, scheduleAmount(lines.line4));
    else pg.amountAt(80, "0.00");
    f.down(2 * pg.step);
    pg.line({"5", 0, 24, 50, 70, 74, 86, 2, "Subtract Form G1 Line 14 from Form G1 Line 13", true});
    if (lines.line5 > Amount()) pg.amountAt(78, scheduleAmount(lines.line5));
    else pg.amountAt(80, "0.00");
    pg.subText(2, "(If the result is negative enter 0.00)");
    f.down(2 * pg.step);
    outer("6", "Subtract line 5 from line 4, if negative enter 0.00 (zero)", lines.line6, lines.line6 > Amount());
    pg.subText(2, "(If this line 6 is not zero it is your \"unused tax credit\" to be carried forward.)");
    f.down(pg.step);

    // The first note takes three lines, 49 to 51, the second takes 53 and 54, and the attach line
    // stands at 56. A longer note would run into the next one.
    pg.atPageLine(49);
    pg.note("You must document in monthly meeting minutes, the recipients of all exempt raffle proceeds PRIOR",
            "to the raffle being conducted. You must donate the net proceeds of the raffle from the gambling account");
    f.lines(1);
    f.text(0, "directly to the recipients, the individual or family.");
    pg.atPageLine(53);
    pg.note("Any carry-forward tax credit must be claimed in the succeeding month by filing a schedule-ER in",
            "that month. It is the responsibility of the licensed organization to properly claim any tax credit.");
    pg.atPageLine(56);
    pg.attachLine();
}

void drawScheduleNRL(app::ReportPageFrame& f, const ScheduleHeading& heading, const ScheduleNRLLines& lines) {
    SchedulePage pg(f);
    pg.header(heading, "NRL", "Schedule NRL -- Net Receipts Loss Tax Credit",
              "This schedule is to calculate a possible credit if you incurred a loss on the total net receipts for "
              "bingo, raffle and paddle wheel activity.",
              "The tax credit can be used when the loss is offset by a positive net receipts (a gain) in a subsequent "
              "period.");
    f.down(pg.step);

    const bool loss = lines.m4C < Amount(), gain = lines.m4C > Amount();
    const char* const asPositive = "as a positive number otherwise enter 0.00 (zero).";
    pg.line({"1", 0, 24, 50, 70, 74, 86, 2, "Tax credit forward from a previous Schedule-NRL line 7, if any"});
    pg.amountAt(lines.line1 > Amount() ? 79 : 80, scheduleAmount(lines.line1));
    f.lines(2);
    pg.line({"2", 0, 30, 30, 56, 58, 70, 2, "If line 4C of Form G1 is NEGATIVE enter it here"});
    // The form asks for the loss as a positive number, so the sign is turned before formatting,
    // which would otherwise add parentheses.
    if (loss) pg.amountAt(62, scheduleAmount(Amount() - lines.m4C));
    else pg.amountAt(65, "0.00");
    pg.subText(2, asPositive);
    f.lines(2);
    pg.line({"3", 0, 24, 50, 70, 74, 86, 2, "Multiply line 2 by 8.5% (0.085)"});
    if (loss) pg.amountAt(79, core::formatNumber(lines.line3, kWholeDollars));
    else pg.amountAt(80, "0.00");
    f.lines(2);
    pg.line({"4", 0, 24, 50, 70, 74, 86, 2, "Add lines 1 and 3.", false, 20});
    pg.amountAt(loss || lines.line4 > Amount() ? 79 : 80, scheduleAmount(lines.line4), true);
    f.lines(2);
    pg.line({"5", 0, 30, 30, 56, 58, 70, 2, "If line 4C of Form G1 is POSITIVE enter it here"});
    if (gain) pg.amountAt(62, scheduleAmount(lines.m4C));
    else pg.amountAt(65, "0.00");
    pg.subText(2, asPositive);
    f.lines(2);
    pg.line({"6", 0, 24, 50, 70, 74, 86, 2, "Multiply line 5 by 8.5% (0.085)"});
    if (gain) pg.amountAt(79, scheduleAmount(lines.line6), true);
    else pg.amountAt(80, "0.00", true);
    f.lines(2);
    pg.line({"7", 0, 24, 50, 70, 74, 86, 2, "Subtract line 6 from line 4."});
    font(f, "Times New Roman", 11, print::fsBold);
    f.printer().textOut(f.x(23), f.y() - 5, "See the instruction below");
    if (lines.line7 > Amount()) pg.amountAt(79, scheduleAmount(lines.line7));
    else pg.amountAt(80, "0.00");

    f.lines(2);
    font(f, "Times New Roman", 11);
    f.text(2, "a) If the result is POSITIVE or ZERO enter it here.  b) If the result is NEGATIVE enter 0.00 here.");
    f.down(pg.step);
    font(f, "Times New Roman", 11, print::fsBold);
    f.text(2, "The amount on line 7 is your 'unused tax credit' to be carried forward.");
    f.down(2 * pg.L + pg.half);
    font(f, "Arial", 10, print::fsBold);
    f.text(0, "8");
    font(f, "Times New Roman", 11, print::fsBold);
    f.text(2, "Your tax credit for this month is a) or b) below.");
    f.down(pg.step);
    // The run of blanks leaves a gap in the bold sentence, and the plain words printed next at
    // cell 18 fill it. Changing the wording, the font or the number of blanks moves the two texts
    // against each other; b) below is built the same way.
    f.text(2, "a) If line 6 is ZERO" + std::string(28, ' ') + "should be entered on Form G1, line 14.");
    font(f, "Times New Roman", 11);
    f.text(18, "then zero (0.00)");
    f.down(pg.step);
    font(f, "Times New Roman", 11, print::fsBold);
    f.text(2, "b) If line 6 is NOT ZERO" + std::string(52, ' ') + "should be entered on Form G1, line 14.");
    font(f, "Times New Roman", 11);
    f.textAt(f.x(22) + 20, "the LESSER of line 4 or line 6");

    // Set from the page and not from the rows above, so rows added to the form do not push the
    // notes down.
    pg.atPageLine(53);
    pg.note("Any carry-forward tax credit must be claimed in the succeeding month by filing a schedule-NRL in",
            "that month. It is the responsibility of the licensed organization to properly claim any tax credit.");
    pg.atPageLine(56);
    pg.attachLine();
}

}  // namespace taxreturn
