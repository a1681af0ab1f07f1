/*
 * Prints Worksheet E on one portrait page: heading, organization block, the eleven lines with
 * their amounts, the tax table and the notes. The amounts come ready from WorksheetEResult::line,
 * and the tax table is fixed text picked by the period, so nothing is calculated here. Everything
 * is placed by moving the frame's y downward, which makes each block's position depend on the
 * moves before it.
 */
#include "taxreturn/WorksheetEPrint.h"

#include <array>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "taxreturn/FormG1Calculator.h"

namespace taxreturn {

namespace {

// A null reference means the row has no Form G1 line to point to, and the drawing then leaves that
// text out.
struct LineText {
    const char* caption;
    const char* reference;
};

// Row n of the worksheet is entry n - 1, so this order must match the numbering in
// WorksheetEResult::line.
constexpr std::array<LineText, 11> kLines{{
    {"Interest and other income", "(Tax Return, form G1 line 5)"},
    {"Electronic Linked Bingo", "(Tax Return, form G1 line 6)"},
    {"Tipboards ", "(Tax Return, form G1 line 7)"},
    {"Pulltabs", "(Tax Return, form G1 line 8)"},
    {"Electronic Pulltabs", "(Tax Return, form G1 line 9)"},
    {"Sub-Total  (Add lines 1 through 5)", nullptr},
    {"Last Month's Combined Receipts Total (Worksheet-E line 8. See note below.)", nullptr},
    {"This Month's Combined Receipts Total  (Add lines 6 and 7)", nullptr},
    {"Total Tax Due  (Tax amount from the Tax Table below)", nullptr},
    {"Last Month's Total Tax Due (Worksheet-E line 9, see note below)", nullptr},
    {"Combined Receipt Tax Due This Month", nullptr},
}};

// A row of the tax table: over, under, subtract, rate and add, for periods from 07/01/2023 and before.
struct TableRow {
    const char *over, *under, *subtract;
    const char *rate2023, *rateBefore;
    const char *add2023, *addBefore;
};

// Each amount to add is the tax of all the brackets below. For the 2023 rates, 8% of 87,500 is
// 7,000, plus 17% of the next 35,000 is 12,950, plus 25% of the next 35,000 is 21,700. These are
// texts only, so a change of rates must be made here as well as in the tax calculation.
constexpr std::array<TableRow, 4> kTable{{
    {"       0.00", "$  87,500", "       0.00", ".080 (8.0%)", ".090 ( 9.0%)", "", ""},
    {"$  87,500", "$122,500", "$  87,500", ".170 (17.0%)", ".180 (18.0%)", "$     7,000", "$     7,875"},
    {"$122,500", "$157,500", "$122,500", ".250 (25.0%)", ".270 (27.0%)", "$     12,950", "$     14,175"},
    {"$157,500", "       -", "$157,500", ".335 (33.50%)", ".360 (36.0%)", "$     21,700", "$     23,625"},
}};

void font(app::ReportPageFrame& f, const char* name, int size, unsigned style = print::fsNone) {
    f.printer().setFont(print::Font{name, size, style});
}

// Sets the pen width itself, so the rule does not depend on what was drawn before.
void vrule(app::ReportPageFrame& f, int x, int y1, int y2) {
    print::Printer& p = f.printer();
    p.setPenWidth(3);
    p.line(x, y1, x, y2);
}

}  // namespace

app::FrameLayout worksheetELayout() {
    app::FrameLayout l;
    // In half lines, so 4 is two lines down.
    l.topHalfLines = 4;
    l.leftColumns = 7;
    l.copies = 0;  // the print dialog's number of copies stands
    l.orientation = print::Orientation::Portrait;
    return l;
}

// Text of more than six characters gets a blank in front: 999.99 stays as it is, 12345.00 is
// widened by one.
std::string worksheetEAmount(core::Amount a) {
    std::string s = core::formatFixed(a, 2);
    if (app::charCount(s) > 6) s = " " + s;
    return s;
}

void drawWorksheetE(app::ReportPageFrame& f, const WorksheetEPage& page) {
    // Here half is half a column, used to set the vertical rules just left of their captions; half
    // lines are written out as L / 2.
    const int L = f.L(), half = f.C() / 2;
    // Without an organization name the licence and the month are left blank too, while the two ID
    // numbers print as given.
    const bool named = !page.orgName.empty();

    // The heading.
    f.setY(f.top());
    font(f, "Times New Roman", 12, print::fsBold);
    f.text(0, "MINNESOTA REVENUE");
    font(f, "Arial", 12);
    f.text(77, "E");
    f.down(L + L / 2);
    font(f, "Arial", 14, print::fsBold);
    f.text(0, "Worksheet E -- Lawful Gambling Combined Receipts Tax");
    f.lines(2);
    font(f, "Times New Roman", 9, print::fsBold);
    f.text(0, "Keep for your records. Do not mail to the Department of Revenue.");

    // The organization block.
    f.down(L + L / 2);
    f.printer().setPenWidth(3);
    // The upper part of the block starts at column 42 only; the organization name below it takes
    // the full width from column 0.
    f.printer().line(f.x(42) - half, f.y(), f.x(80), f.y());
    f.down(10);
    font(f, "Times New Roman", 9);
    f.text(42, "Federal ID Number");
    f.text(55, "Minnesota Tax ID");
    f.text(68, "License Number");
    f.lines(1);
    font(f, "Times New Roman", 11);
    f.printer().textOut(f.x(44), f.y() - 1, page.orgFedID);
    f.printer().textOut(f.x(57), f.y() - 1, page.orgTaxID);
    if (named) f.printer().textOut(f.x(70), f.y() - 1, page.orgLic);
    f.lines(1);
    f.rule(0, 80);
    // Drawn after the rows, reaching back up two lines from the closing rule. The lower part
    // repeats this with the one rule at column 67.
    for (int c : {42, 55, 67}) vrule(f, f.x(c) - half, f.y() - 2 * L, f.y());
    f.down(10);
    font(f, "Times New Roman", 9);
    f.text(0, "Organization Name");
    f.text(67, "Month and Year");
    f.lines(1);
    font(f, "Times New Roman", 11);
    f.text(0, page.orgName);
    if (named) f.text(67, core::Date::monthName(page.month) + "  " + std::to_string(page.year));
    f.lines(1);
    f.rule(0, 80);
    vrule(f, f.x(67) - half, f.y() - 2 * L, f.y());

    // The eleven lines.
    f.down(L / 2);
    f.text(45, "On Net Profit");
    f.down(L + L / 2);
    for (int n = 1; n <= 11; ++n) {
        const LineText& t = kLines[n - 1];
        font(f, "Times New Roman", 10);
        std::string leader;
        for (int i = 0; i < 40; ++i) leader += ".  ";
        // The leader runs the length of the row, and the caption and reference are printed over it
        // afterwards.
        f.text(9, leader);
        font(f, "Arial", 10, print::fsBold);
        f.text(64, std::to_string(n));
        f.text(1, std::to_string(n));
        font(f, "Times New Roman", 11, n == 11 ? print::fsBold : print::fsNone);
        f.text(3, t.caption);
        font(f, "Times New Roman", 11);
        if (t.reference) f.text(38, t.reference);
        if (n == 11) f.text(35, "(line 9 minus line 10)");
        // Set by the right end at column 80, so the cents line up whatever the size of the amount.
        f.textRight(80, worksheetEAmount(page.lines.line(n)));
        if (n <= 4) {
            f.lines(2);
        } else if (n == 5 || n == 7 || n == 10) {
            f.lines(1);
            f.rule(71, 80);
            f.lines(1);
        } else if (n == 6 || n == 8) {
            f.lines(3);
        } else if (n == 9) {
            f.lines(2);
        }
    }

    // Where line 11 goes, measured from the printable edge.
    f.lines(2);
    font(f, "Times New Roman", 10, print::fsBold);
    f.textAt(38 * f.C(), "Usually enter line 11 on the Tax Return (Form G1) line 13.");
    f.lines(1);
    f.textAt(38 * f.C(), "If line 11 is negative, enter on Form-G1 line 19, enter 0.00 on line 13.");

    // The tax table of the period.
    const bool of2023 = combinedRatesOf2023(page.thisMon1st);
    font(f, "Times New Roman", 10);
    f.lines(3);
    f.text(27, "COMBINED RECEIPTS TAX TABLE (On Net)");
    f.lines(2);
    f.text(10, "If the amount on line 8 is  . . .");
    f.lines(1);
    f.text(46, "Multiply the");
    f.lines(1);
    // The first entry names std::pair so that the type of the list can be deduced; the others are
    // converted to it.
    for (auto [c, s] : {std::pair{10, "Over"}, {20, "and"}, {25, "Under"}, {36, "Subtract"}, {46, "Result By"},
                        {58, "and"}, {64, "Add"}})
        f.text(c, s);
    f.down(L - 10);
    // These underline the five columns that hold figures; the two "and" captions get none.
    for (auto [from, to] : {std::pair{10, 18}, {25, 33}, {36, 44}, {46, 54}, {62, 70}}) f.rule(from, to);
    f.down(10);
    // The bracket limits are the same for both periods; only the rate and the amount to add
    // differ.
    for (const TableRow& r : kTable) {
        f.text(10, r.over);
        f.text(25, r.under);
        f.text(36, r.subtract);
        f.text(46, of2023 ? r.rate2023 : r.rateBefore);
        f.text(62, of2023 ? r.add2023 : r.addBefore);
        f.lines(1);
    }
    f.lines(2);
    f.text(32, ". . . and enter the result on Line 9 of this Worksheet.");

    // The fiscal year's note and the revision mark.
    f.lines(4);
    font(f, "Times New Roman", 10, print::fsBold);
    f.text(0, "Note:");
    f.lines(1);
    f.text(0, "Use 0.00 in July of each year for lines 7 and 10 above. ");
    f.lines(2);
    font(f, "Times New Roman", 10);
    std::string mark = "Qvd 07/19";
    // An empty print date leaves just the revision mark.
    if (!page.printedOn.empty()) mark += "    (printed " + page.printedOn + ")";
    f.revisionMark(mark);
}

}  // namespace taxreturn
