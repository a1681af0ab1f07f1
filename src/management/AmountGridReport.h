#pragma once
// The page layout of the printed management reports: a column of labels at the left margin and
// columns of amounts, each amount placed by its count of characters so that it ends at its column's
// right edge. One object per print run holds the layout state (LeftX, TopY, RowStep, HalfStep,
// ColumnEdge, SectionMark, LeaderDots, the current y) and draws on a begun report page frame.
//
// The grid is the frame's: LeftX = 6 columns and TopY = one and a half lines, both moved by the
// settings' offsets (the frame's left and top with amountGridLayout()). Members describe their rows
// as tables (GridRow) and draw them with labelsPass and valuesPass; the two passes advance y by the
// row's own steps, so a label and its values stand on the same y unless the member's steps differ.
//
// The amount rule: the text (fixed two decimals, or "######0.00;(######0.00)"), its count n of
// characters, a negative value's count changed by the cell's adjustment before or after the blank
// test, blanks in front by the cell's thresholds (tested on that count; the position is not moved by
// them), and x = LeftX + edge - CharW x n. A count sits at LeftX + edge - CharW x (digits + 3).
// Every text is drawn opaque (the printer canvas's white background), so a label hides the leader
// dots drawn under it.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace management {

// Portrait, one and a half lines down, six columns in, one copy.
app::FrameLayout amountGridLayout();

enum class AmountFormat { Fixed, Pattern };

// How one amount cell is written and placed.
struct CellFormat {
    AmountFormat format = AmountFormat::Fixed;
    int negativeAdjust = 0;        // the change of the count for a negative value
    bool adjustBeforeTest = true;  // the change made before the blank test (else after it)
    // Blanks put in front: for each (limit, blanks), that many more when the count passes the limit.
    std::vector<std::pair<int, int>> blanks{{5, 1}};
};

// Which lengths a step is made of.
struct Advance {
    int rowSteps = 0, halfSteps = 0;             // RowStep, HalfStep
    int lines = 0, halfLines = 0, quarterLines = 0;  // Line6, Line6 div 2, (Line6 div 2) div 2
    int pixels = 0;
};

enum class LabelStyle { Plain, Bold, Leader, PlainLeader };

// One part of a label drawn at LeftX + cells x CharW (+ CharW div 2 with halfCell).
struct LabelPart {
    std::string text;
    int cells = 0;
    bool halfCell = false;
    bool bold = false;
};

// One row of a member's table. A row without a value (value -1: a heading such as "INCOME") is drawn
// by the labels pass only; a row marked starts a group whose first y both passes share.
struct GridRow {
    std::vector<LabelPart> label;  // the first part at LeftX in the row's style, further parts as given
    LabelStyle style = LabelStyle::Plain;
    int value = -1;                // the index of the row's value in a column's cells; -1 none
    bool mark = false;
    Advance afterLabel;            // in the labels pass
    bool underline = false;        // the labels pass draws the underlines after afterLabel ...
    Advance afterUnderline;        // ... and advances by this
    Advance afterValue;            // in the values pass (the labels pass's advance when empty)
    bool valueAdvanceGiven = false;
};

// One cell of a column: an amount, a count, or a text with its own count, with the cell's format.
struct GridCell {
    enum class Kind { Amount, Count, Text } kind = Kind::Amount;
    core::Amount amount;
    long long count = 0;
    std::string text;  // Text: drawn as given
    int n = 0;         // Text: the count it is placed by
    CellFormat format;
};

class AmountGridReport {
public:
    AmountGridReport(app::ReportPageFrame& frame, int rowStep);

    // --- the layout state ---
    int LeftX = 0, TopY = 0, RowStep = 0, HalfStep = 0;
    std::array<int, 7> ColumnEdge{};  // pixels from LeftX
    std::vector<int> SectionMark;     // the y of each group, in order
    std::string LeaderDots;
    int y = 0;

    app::ReportPageFrame& frame() const { return f_; }
    int advance(const Advance& a) const;

    // --- drawing ---
    // The heading block: the settings' heading, the title in bold, the program's line with the note,
    // a rule, the organization line, a rule. `gridFontSize` (0: none) is set before the first rule.
    void PrintHeadingBlock(const std::string& title, int titleColumn, const std::string& note, int noteColumn,
                           int gap, int ruleColumns, const std::string& orgName, const std::string& orgLic,
                           int gridFontSize = 0);
    void PrintLabel(const std::string& text, bool bold);
    void PrintLeaderLabel(const std::string& text, bool bold = true);
    void PrintAmount(core::Amount value, int edge, const CellFormat& format);
    void PrintCount(long long number, int edge);
    void PrintText(const std::string& text, int n, int edge, const CellFormat& format);
    void PrintRule(int ruleColumns);
    void setFont(int size, bool bold = false);

    // The labels pass of `rows` from the current y (marks remembered); `underlines` draws a row's
    // underlines at the current y.
    void labelsPass(const std::vector<GridRow>& rows, const std::function<void()>& underlines = {});
    // The values pass of one column: from the first mark, each row's cell at `edge`.
    void valuesPass(const std::vector<GridRow>& rows, const std::vector<GridCell>& cells, int edge);

    // The six months' columns after the labels pass: every edge widened by a cell, then for column k
    // (1 to 6) its month's heading on `headingY` (column 1's is drawn before the labels) and the values
    // pass of `cellsOf(k)`.
    void sixMonthColumns(const std::vector<GridRow>& rows, const std::array<core::Date, 6>& months, int headingY,
                         const std::function<std::vector<GridCell>(int)>& cellsOf);

    // The text and count of an amount in a format (before adjustments and blanks).
    static std::string amountText(core::Amount value, AmountFormat format);
    // The text as drawn (blanks in front) and the count it is placed by.
    static std::pair<std::string, int> placed(const std::string& text, bool negative, const CellFormat& format);

private:
    app::ReportPageFrame& f_;
    int fontSize_ = 11;
};

}  // namespace management
