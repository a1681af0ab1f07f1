#pragma once
// The lines of the two printed bingo session forms, apart from the printer: the substitute LG909/920
// "Bingo Occasion Summary" of a paper session and the "Linked/Electronic Bingo Activity" report of an
// e-bingo session. The session window's print methods place them on the report page frame.
//
// LG909/920 columns are counted in cells from the form's left margin; values end at column A (81),
// B (61) or C (49): a value starts its length in characters before the column; a negative one shown
// in parentheses starts one cell further left, so its ")" stands one cell past the column; line 14
// shows a negative difference as "(  " + digits + ")" starting two cells further left. Amounts are
// written with two decimals, no thousands separator, a leading "-" unless the line says otherwise.

#include <string>
#include <vector>

#include "activity/BingoSessionRecords.h"

namespace activity {

// The Gambling Control Board's mailing address, printed under "When needed copy:" on the LG909/920.
inline constexpr const char* kBoardAddress[] = {"1711 West County Road B, Suite 300 South",
                                                "Roseville, MN  55113"};

struct BingoFormRow {
    enum class Leader { None, Short, Long };
    std::string label;
    bool title = false;             // a bold section title
    Leader leader = Leader::None;
    int leaderAt = 0;               // the leader's column
    std::string value;              // the value as printed ("(12.50)")
    int valueAt = 0;                // the column the value starts at
    int halfLinesAfter = 2;         // how far down the next row is, in half lines
    bool ruleAfter = false;         // then a rule, and 4 printer dots down
};

struct BingoReportLine {
    std::string text;
    int linesAfter = 1;
};

class BingoFormLines {
public:
    static constexpr int kColumnA = 81;
    static constexpr int kColumnB = 61;
    static constexpr int kColumnC = 49;
    // ".  " twenty times; the long leader is it twice.
    static std::string shortLeader();
    static std::string longLeader();

    // The session date line of the LG909/920 heading: "March 15, 2025  (Saturday)  Time  7:00pm
    // Attendance: 85" and the bar bingo mark.
    static std::string dateLine(const BingoSession& s);
    // The body rows of the LG909/920, Part I and Part II.
    static std::vector<BingoFormRow> body(const BingoSession& s);

    // The e-bingo report's body, each line at 10 cells in.
    static std::vector<BingoReportLine> eReport(const BingoSession& s);
    // The e-bingo report's date: "March 15, 2025".
    static std::string longDate(core::Date d);

    // Where a value ending at `column` starts: plain, in parentheses (")" one past), or line 14's
    // "(  " form.
    enum class Shape { Plain, Parenthesised, Wide };
    static BingoFormRow valueAt(BingoFormRow row, core::Amount a, int column, Shape negative);
};

}  // namespace activity
