/*
 * Lays out the rows of two bingo session printouts from a BingoSession, without touching a
 * printer. For the paper form, body() starts each row with labelled() or title(), and textAt() or
 * valueAt() then sets its value at a cell column. For the e-bingo report, eReport() returns plain
 * text lines, each with its own count of line feeds. Both read the session's entries and its
 * figures, so the figures must be worked out before either is called. Nothing is kept between
 * calls.
 */
#include "activity/BingoFormLines.h"

#include "core/Text.h"

namespace activity {

namespace {

using Row = BingoFormRow;
using Leader = BingoFormRow::Leader;
using core::Amount;

// The row has no value yet: textAt() fills value and valueAt. The spacing is in half lines, so the
// default 2 is one full line and 3 is a line and a half.
Row labelled(Leader leader, int at, const std::string& label, int halfLinesAfter = 2) {
    Row r;
    r.leader = leader;
    r.leaderAt = at;
    r.label = label;
    r.halfLinesAfter = halfLinesAfter;
    return r;
}

Row title(const std::string& text) {
    Row r;
    r.title = true;
    r.label = text;
    return r;
}

// Takes the row by value and hands it back, so the call can be wrapped around labelled(). The
// column here is where the text starts, not where it ends.
Row textAt(Row r, const std::string& text, int column) {
    r.value = text;
    r.valueAt = column;
    return r;
}

// Amount texts are plain ASCII: one character a byte.
int length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

// Sixty characters, the trailing two spaces included; the long leader is therefore 120.
std::string BingoFormLines::shortLeader() {
    std::string s;
    for (int i = 0; i < 20; ++i) s += ".  ";
    return s;
}

std::string BingoFormLines::longLeader() { return shortLeader() + shortLeader(); }

std::string BingoFormLines::longDate(core::Date d) {
    return d.monthName() + " " + std::to_string(d.day()) + ", " + std::to_string(d.year());
}

// The hour is printed as stored, so a padded " 7:00" leaves two spaces after "Time".
std::string BingoFormLines::dateLine(const BingoSession& s) {
    return longDate(s.sessionDate) + "  (" + s.sessionDate.weekdayName() + ")  Time " + s.hour +
           core::lowerCase(s.amPm) + "  Attendance: " + std::to_string(s.attendance) +
           (s.entries.type == BingoType::Bar ? "   BAR BINGO occasion" : " (not Bar Bingo)");
}

// Turns an end column into a start column by subtracting the text's length: 12.50 at column 61
// starts at 56. Zero and positive amounts come out plain whatever shape is asked for.
BingoFormRow BingoFormLines::valueAt(BingoFormRow row, Amount a, int column, Shape negative) {
    const std::string digits = a.abs().toString();
    if (!a.isNegative() || negative == Shape::Plain) {
        const std::string text = a.toString();
        return textAt(std::move(row), text, column - length(text));
    }
    // -12.50 at column 61 becomes "(12.50)" starting at 55, so its digits stay lined up with the
    // plain amounts above and below.
    if (negative == Shape::Parenthesised) return textAt(std::move(row), "(" + digits + ")", column - length(digits) - 1);
    // -20.00 at column 81 becomes "(  20.00)" starting at 74.
    return textAt(std::move(row), "(  " + digits + ")", column - length(digits) - 2);
}

// The rows are in print order and each one's halfLinesAfter places the next, so adding or dropping
// a row moves everything below it. The line numbers quoted inside the labels must then be kept in
// step by hand.
std::vector<BingoFormRow> BingoFormLines::body(const BingoSession& s) {
    const BingoEntries& e = s.entries;
    const BingoFigures& f = s.figures;
    constexpr Shape plain = Shape::Plain, paren = Shape::Parenthesised;
    std::vector<Row> rows;
    // A negative amount keeps its leading "-" unless the call passes another shape.
    auto add = [&](Row r, Amount a, int column, Shape negative = Shape::Plain) {
        rows.push_back(valueAt(std::move(r), a, column, negative));
    };

    rows.push_back(title("Part I - Computation of Net Sales"));
    add(labelled(Leader::Short, 23, "1.  Total gross admission sales  (line 4 of LG905)"), e.admissions, kColumnB);
    add(labelled(Leader::Short, 23, "2.  Less coupons redeemed  (line 5 of LG905)"), e.coupons, kColumnB);
    add(labelled(Leader::Long, 12, "3.  Net admission sales"), e.admissions - e.coupons, kColumnA);
    add(labelled(Leader::Short, 23, "4.  Total gross floor sales  (line 4 of all of LG906's)"), e.floorSales, kColumnB);
    add(labelled(Leader::Long, 12, "5.  Total gross sales"), f.netSales, kColumnA);
    add(labelled(Leader::Short, 12, "  6a. Prizes paid in cash  (line 3 of LG907)"), e.cash, kColumnC);
    add(labelled(Leader::Short, 12, "  6b. Prizes paid by check  (in line 1 of LG907)"), e.byCheck, kColumnC);
    add(labelled(Leader::Short, 12, "  6c. Merchandise prizes  (in line 1 of LG907)"), e.merchandise, kColumnC);
    add(labelled(Leader::Short, 12, "  6d. Link prize pool (line 2 of LG907)"), e.linkPool, kColumnC);
    // On a paper session this is the sum of 6a to 6d: 600 cash, 100 by check, 50 merchandise and
    // 50 link pool give 800.
    add(labelled(Leader::Long, 12, "6.  Total prizes paid  (line 4 of LG907)"), f.totalPrizes, kColumnA);
    // Held in a variable because labelled() cannot set ruleAfter. With net sales of 1000 and
    // prizes of 800 the line shows 200.00.
    Row profit = labelled(Leader::Long, 12, "7.  Total gross profit  (net receipts)  (line 5 minus line 6)", 4);
    profit.ruleAfter = true;
    add(std::move(profit), f.netProfit, kColumnA, paren);

    rows.push_back(title("Part II - Computation of Cash Discrepancy  (if any)."));
    rows.push_back(textAt(labelled(Leader::Short, 23, "8.  Total Ending Cash on Hand", 3), "(in ink) . . ____________", 46));
    rows.push_back(textAt(labelled(Leader::Short, 23, "9.  Total Starting Cash", 3), "(in ink) . . ____________", 46));
    rows.push_back(textAt(
        labelled(Leader::Long, 12, "10. Cash result  (line 9 more than 8 means a loss) see line 13 below", 3),
        "____________", 66));
    add(labelled(Leader::Short, 23, "11a. Total gross profit  (line 7)"), f.netProfit, kColumnB, paren);
    add(labelled(Leader::Short, 23, "11b. Prizes paid by check  (line 6b)"), e.byCheck, kColumnB);
    add(labelled(Leader::Short, 23, "11c. Merchandise prizes  (line 6c)"), e.merchandise, kColumnB);
    add(labelled(Leader::Short, 23, "11d. Prize Pool check  (line 6d)"), e.linkPool, kColumnB);
    const Amount ideal = f.idealDeposit;
    // Prizes not paid in cash are added back to the profit: 200 + 100 + 50 + 50 = 400, which is
    // the net sales of 1000 less the 600 paid in cash.
    add(labelled(Leader::Short, 23, "11.  Ideal Cash Result (sum 11a, b, c, d) see line 12", 3), ideal, kColumnB, paren);
    // The wording carries the sign, so the amount itself is printed without one. Zero takes the
    // deposit wording.
    add(labelled(Leader::Long, 12,
                 ideal.isNegative() ? "12.  Ideal Withdrawal Amount (Replenish Start Bank)" : "12.  Ideal Deposit Amount"),
        ideal.abs(), kColumnA, plain);
    // The entry is signed: a negative deposit is a withdrawal and is printed with its check
    // number, again without the sign.
    const Amount deposit = e.deposit;
    const std::string on = " on " + s.depositDate.toString();
    add(labelled(Leader::Long, 12,
                 deposit.isZero()       ? "13.  No Deposit or Withdrawal Recorded"
                 : deposit.isNegative() ? "13.  Withdrawal Check# " + std::to_string(s.lossCheck) + on
                                        : "13.  Deposit Amount on " + s.depositDate.toString()),
        deposit.abs(), kColumnA, plain);
    // Ideal less recorded, the opposite sign of the figures' longShort. With an ideal of 400, a
    // deposit of 380 prints UNDER by 20.00, and one of 420 gives -20, printed as OVER by "(
    // 20.00)".
    const Amount discrepancy = ideal - deposit;
    add(labelled(Leader::Long, 12,
                 deposit < ideal   ? "14.  Cash Discrepancy - UNDER by"
                 : ideal < deposit ? "14.  Cash Discrepancy - OVER by"
                                   : "14.  No Cash Discrepancy"),
        discrepancy, kColumnA, Shape::Wide);
    return rows;
}

std::vector<BingoReportLine> BingoFormLines::eReport(const BingoSession& s) {
    const BingoEntries& e = s.entries;
    const BingoFigures& f = s.figures;
    // Taken from gross and prizes instead of from netProfit, so that Long/Short below can measure
    // the reported net against it.
    const Amount idealNet = f.netSales - f.totalPrizes;
    const Amount longShort = f.netProfit - idealNet;
    // The wording gives the direction, which is why prizeBalance is printed without its sign:
    // prizes of 700 against 750 paid by the site read as 50.00 due you.
    const std::string owe = f.totalPrizes < e.byCheck ? "  Due you next month. (Total Prizes vs Paid-by-Site)"
                                                      : "  You owe next month. (Total Prizes vs Paid-by-Site)";
    return {
        {"Total Gross/Income =  " + f.netSales.toString() + "       ( 6A in Financial Records)", 1},
        {"Total Prizes              =  " + f.totalPrizes.toString() + "       ( 6B in Financial Records)", 1},
        {"---------------------------------------", 1},
        {"Reported Net            =  " + f.netProfit.toString() + "       ( 6C in Financial Records)", 2},
        {"Ideal Net        =  " + idealNet.toString(), 2},
        {"Long/Short     =  " + longShort.toString(), 2},
        {"Prizes by Site to Players  =  " + e.byCheck.toString(), 1},
        {"Prize Reconciliation        =   " + f.prizeBalance.abs().toString() + owe, 1},
        {"Provider Fee & Tax         =    " + f.fee.toString() + "  You owe next month.", 3},
        {"6A and 6B are reported on Line 6 of the FORM-G1 report and on Line 4 of the LG100A.", 1},
        {"The NET reported on line 6 of the FORM-G1 and on the LG100A is the IDEAL NET.", 2},
        {"The IDEAL net to be reported (6A minus 6B) is specified by the DOR and the GCB.", 2},
        {"The difference between the IDEAL NET and 6C above, if any, is reported on Line 22", 1},
        {"of the LG100A (the Long/Short) is included in the total expenses of the LG100A", 1},
        {"which are reported in the FORM-G1.", 2},
        {"The recorded 6A, 6B and 6C may be edited in the FINANCIAL records, if needed.", 0},
    };
}

}  // namespace activity
