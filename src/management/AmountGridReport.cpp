/*
 * Prints a grid in two kinds of pass over the same GridRow table: one pass for the labels, then
 * one for the values of each column. The labels pass moves y down the page and stores the y of
 * marked rows in SectionMark; a values pass jumps back to those marks, so it has to follow the
 * labels pass of its page. Both work in the size last given to setFont and turn bold on just
 * around the texts that need it.
 */
#include "management/AmountGridReport.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "management/SixMonths.h"

namespace management {

using core::Amount;

app::FrameLayout amountGridLayout() {
    app::FrameLayout l;
    l.topHalfLines = 3;
    l.leftColumns = 6;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

// HalfStep drops an odd dot: a rowStep of 31 gives 15, so two half steps fall one dot short of a
// row step. The printer's font is not touched here; 11 is merely the size assumed until setFont is
// called.
AmountGridReport::AmountGridReport(app::ReportPageFrame& frame, int rowStep) : f_(frame) {
    LeftX = f_.left();
    TopY = f_.top();
    RowStep = rowStep;
    HalfStep = rowStep / 2;
    y = TopY;
}

int AmountGridReport::advance(const Advance& a) const {
    const int L = f_.L();
    return a.rowSteps * RowStep + a.halfSteps * HalfStep + a.lines * L + a.halfLines * (L / 2) +
           a.quarterLines * ((L / 2) / 2) + a.pixels;
}

// The size is remembered because the label and value methods restore the plain font from fontSize_
// after bold text.
void AmountGridReport::setFont(int size, bool bold) {
    fontSize_ = size;
    f_.printer().setFont(print::Font{"Times New Roman", size, bold ? print::fsBold : print::fsNone});
}

// Positions start from TopY, whatever y was before. On return y lies on the second rule, 3 L + 3
// gap below TopY, so the caller adds the space before its first row.
void AmountGridReport::PrintHeadingBlock(const std::string& title, int titleColumn, const std::string& note,
                                         int noteColumn, int gap, int ruleColumns, const std::string& orgName,
                                         const std::string& orgLic, int gridFontSize) {
    print::Printer& p = f_.printer();
    const int C = f_.C(), L = f_.L();
    y = TopY;
    setFont(11);
    p.textOut(LeftX, y, core::trimmed(f_.settings().heading));
    setFont(11, true);
    p.textOut(LeftX + titleColumn * C, y, title);
    setFont(11);
    y = TopY + L;
    p.textOut(LeftX, y, "Dudarore Vadadod and Reports");
    p.textOut(LeftX + noteColumn * C, y, note);
    if (gridFontSize > 0) setFont(gridFontSize);
    y += L + gap;
    PrintRule(ruleColumns);
    y += gap;
    p.textOut(LeftX, y, orgName + "  (" + orgLic + ")");
    y += L + gap;
    PrintRule(ruleColumns);
}

void AmountGridReport::PrintLabel(const std::string& text, bool bold) {
    setFont(fontSize_, bold);
    f_.printer().textOut(LeftX, y, text);
    setFont(fontSize_, false);
}

// The dots must go first: the label is drawn over them at the same x and hides those beneath it.
void AmountGridReport::PrintLeaderLabel(const std::string& text, bool bold) {
    setFont(fontSize_, false);
    f_.printer().textOut(LeftX, y, LeaderDots);
    PrintLabel(text, bold);
}

std::string AmountGridReport::amountText(Amount value, AmountFormat format) {
    return format == AmountFormat::Fixed ? core::formatFixed(value, 2)
                                         : core::formatNumber(value, "######0.00;(######0.00)");
}

// The limits add up, each one passed giving its blanks. With the default {5, 1}, "1234.56" counts
// 7 and gets one blank, while "12.50" counts 5 and gets none. The blank is left out of the
// returned count, so it pushes the digits right instead of moving x left.
std::pair<std::string, int> AmountGridReport::placed(const std::string& text, bool negative, const CellFormat& fmt) {
    int n = app::charCount(core::trimmed(text));
    if (negative && fmt.adjustBeforeTest) n += fmt.negativeAdjust;
    int blanks = 0;
    for (const auto& [limit, more] : fmt.blanks)
        if (n > limit) blanks += more;
    if (negative && !fmt.adjustBeforeTest) n += fmt.negativeAdjust;
    return {std::string(static_cast<std::size_t>(blanks), ' ') + text, n};
}

// The count is the caller's and need not be the text's length; no adjustment for a negative value
// is made here, so it must already be in n.
void AmountGridReport::PrintText(const std::string& text, int n, int edge, const CellFormat& format) {
    int blanks = 0;
    for (const auto& [limit, more] : format.blanks)
        if (n > limit) blanks += more;
    f_.printer().textOut(LeftX + edge - f_.C() * n, y, std::string(static_cast<std::size_t>(blanks), ' ') + text);
}

void AmountGridReport::PrintAmount(Amount value, int edge, const CellFormat& format) {
    const auto [text, n] = placed(amountText(value, format.format), value.isNegative(), format);
    f_.printer().textOut(LeftX + edge - f_.C() * n, y, text);
}

// The three extra cells stand for the ".00" of an amount: 42 starts five cells left of the edge,
// as "42.00" would.
void AmountGridReport::PrintCount(long long number, int edge) {
    const std::string text = std::to_string(number);
    f_.printer().textOut(LeftX + edge - f_.C() * (static_cast<int>(text.size()) + 3), y, text);
}

void AmountGridReport::PrintRule(int ruleColumns) {
    print::Printer& p = f_.printer();
    p.setPenWidth(3);
    p.line(LeftX, y, LeftX + ruleColumns * f_.C(), y);
}

void AmountGridReport::labelsPass(const std::vector<GridRow>& rows, const std::function<void()>& underlines) {
    // Marks left from an earlier table would send the next values pass to the wrong rows.
    SectionMark.clear();
    for (const GridRow& r : rows) {
        if (r.mark) SectionMark.push_back(y);
        for (std::size_t i = 0; i < r.label.size(); ++i) {
            const LabelPart& part = r.label[i];
            if (i == 0) {
                switch (r.style) {
                    case LabelStyle::Plain: PrintLabel(part.text, part.bold); break;
                    case LabelStyle::Bold: PrintLabel(part.text, true); break;
                    case LabelStyle::Leader: PrintLeaderLabel(part.text, true); break;
                    case LabelStyle::PlainLeader: PrintLeaderLabel(part.text, part.bold); break;
                }
                continue;
            }
            setFont(fontSize_, part.bold);
            f_.printer().textOut(LeftX + part.cells * f_.C() + (part.halfCell ? f_.C() / 2 : 0), y, part.text);
            setFont(fontSize_, false);
        }
        y += advance(r.afterLabel);
        if (r.underline) {
            if (underlines) underlines();
            // This step is taken even without an underlines function, and the values pass does not
            // take it: the next value row needs a mark, or this row an afterValue that includes
            // it.
            y += advance(r.afterUnderline);
        }
    }
}

void AmountGridReport::valuesPass(const std::vector<GridRow>& rows, const std::vector<GridCell>& cells, int edge) {
    std::size_t group = 0;
    setFont(fontSize_, false);
    for (const GridRow& r : rows) {
        if (r.mark && group < SectionMark.size()) y = SectionMark[group++];
        // A row without a value takes no step here, so the next value row has to be marked;
        // otherwise its value would land on the heading's line.
        if (r.value < 0) continue;
        // A column with fewer cells than the table has values throws std::out_of_range here.
        const GridCell& c = cells.at(static_cast<std::size_t>(r.value));
        // A bold row (a bold label or a bold leader) is bold in both passes.
        const bool bold = r.style == LabelStyle::Bold || r.style == LabelStyle::Leader;
        if (bold) setFont(fontSize_, true);
        switch (c.kind) {
            case GridCell::Kind::Amount: PrintAmount(c.amount, edge, c.format); break;
            case GridCell::Kind::Count: PrintCount(c.count, edge); break;
            case GridCell::Kind::Text: PrintText(c.text, c.n, edge, c.format); break;
        }
        if (bold) setFont(fontSize_, false);
        y += advance(r.valueAdvanceGiven ? r.afterValue : r.afterLabel);
    }
}

void AmountGridReport::sixMonthColumns(const std::vector<GridRow>& rows, const std::array<core::Date, 6>& months,
                                       int headingY, const std::function<std::vector<GridCell>(int)>& cellsOf) {
    const int C = f_.C();
    // The edges stay widened after the call, so a second call on the same object would shift the
    // columns by another cell.
    for (int& edge : ColumnEdge) edge += C;
    for (int k = 1; k <= 6; ++k) {
        if (k > 1) {
            // January carries its year; the heading ends two cells short of the amounts.
            const core::Date month = months[k - 1];
            f_.printer().textOut(LeftX + ColumnEdge[k] - (month.month() == 1 ? 7 : 5) * C, headingY,
                                 columnHeading(month, false));
        }
        valuesPass(rows, cellsOf(k), ColumnEdge[k]);
    }
}

}  // namespace management
