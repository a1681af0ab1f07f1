/*
 * Stands in for a printer by keeping each page's texts and rules in memory, where they can be
 * searched, checked against the page's foot or laid out as plain text. beginDoc() and newPage()
 * append a page, the drawing calls add to the last one, and endDoc() hands the finished recording
 * to a check shared by all recording printers. Positions stay in printer pixels until pageText()
 * rounds them to character cells.
 */
#include <QFontMetrics>
#include <utility>
#include <QImage>
#include <QString>

#include "platform/print/FontQt.h"
#include "platform/print/Printer.h"

namespace print {

namespace {

// A paint device of the printer's resolution, so fonts are measured as on the paper.
QImage measuringDevice(int dpiX, int dpiY) {
    // One pixel is enough: nothing is painted on the image, and only its resolution matters to the
    // font metrics. For 600 dots per inch, 600 / 0.0254 rounds to 23622 dots per metre.
    QImage image(1, 1, QImage::Format_Mono);
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    return image;
}

// Plain integer division rounds towards zero, which would pull positions just left of or above the
// origin into cell 0. Here -5 over 50 gives -1. The divisor must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// The cell nearest a pixel position.
int nearestCell(int pos, int origin, int size) { return floorDiv(pos - origin + size / 2, size); }

// A page of characters that grows as cells are written, with gaps filled by spaces. The last
// character put in a cell wins. text() drops spaces at line ends and blank rows at the foot but
// keeps blank rows above and between.
class Grid {
public:
    void put(int row, int col, char32_t c) {
        // Whatever lies left of or above the origin is dropped, as it has no cell.
        if (row < 0 || col < 0) return;
        if (row >= static_cast<int>(rows_.size())) rows_.resize(row + 1);
        auto& r = rows_[row];
        if (col >= static_cast<int>(r.size())) r.resize(col + 1, U' ');
        r[col] = c;
    }
    std::string text() const {
        std::u32string all;
        for (const auto& r : rows_) {
            std::u32string line = r;
            while (!line.empty() && line.back() == U' ') line.pop_back();
            all += line;
            all += U'\n';
        }
        while (all.size() >= 2 && all[all.size() - 1] == U'\n' && all[all.size() - 2] == U'\n') all.pop_back();
        // The loop above stops at a single newline, so a grid of blank rows alone is emptied here.
        if (all == U"\n") all.clear();
        return QString::fromStdU32String(all).toStdString();
    }

private:
    std::vector<std::u32string> rows_;
};

}  // namespace

RecordingPrinter::RecordingPrinter(int dpiX, int dpiY, int pageWidth, int pageHeight)
    : dpiX_(dpiX > 0 ? dpiX : 600),
      dpiY_(dpiY > 0 ? dpiY : 600),
      pageW_(pageWidth > 0 ? pageWidth : dpiX_ * 8),
      pageH_(pageHeight > 0 ? pageHeight : dpiY_ * 21 / 2) {}

// Landscape swaps the sides and converts between the two resolutions: a height of 3150 at 300 dots
// per inch becomes a width of 6300 at 600. The product is taken in 64 bits so that it cannot
// overflow.
int RecordingPrinter::pageWidth() const {
    return orientation() == Orientation::Portrait ? pageW_ : static_cast<int>(std::int64_t(pageH_) * dpiX_ / dpiY_);
}

int RecordingPrinter::pageHeight() const {
    return orientation() == Orientation::Portrait ? pageH_ : static_cast<int>(std::int64_t(pageW_) * dpiY_ / dpiX_);
}

void RecordingPrinter::beginDoc() {
    if (printing_) throw Error("printing: a document is already begun");
    printing_ = true;
    pageNumber_ = 1;
    ++begun_;
    // Earlier pages are kept, so a second document's first page follows the last page of the one
    // before, although pageNumber_ starts again at 1.
    pages_.emplace_back();
}

void RecordingPrinter::newPage() {
    requirePrinting("a new page");
    ++pageNumber_;
    pages_.emplace_back();
}

void RecordingPrinter::endDoc() {
    requirePrinting("the end of the document");
    printing_ = false;
    ++ended_;
    // Called last, when the document is already closed and counted, so the check sees the finished
    // state.
    if (documentCheck()) documentCheck()(*this);
}

RecordingPrinter::DocumentCheck& RecordingPrinter::documentCheck() {
    static DocumentCheck check;
    return check;
}

RecordingPrinter::DocumentCheck RecordingPrinter::setDocumentCheck(DocumentCheck check) {
    // The previous check is returned so that the caller can put it back afterwards.
    return std::exchange(documentCheck(), std::move(check));
}

std::vector<std::string> RecordingPrinter::textsBelowPage() const {
    std::vector<std::string> below;
    const int foot = pageHeight();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        for (const TextRun& t : pages_[page].texts) {
            // A baseline exactly on the foot passes: with a foot of 6300 and an ascent of 100, y
            // 6200 is accepted and 6201 is reported. The foot follows the orientation at the time
            // of the call, for all pages alike.
            if (t.y + t.ascent <= foot) continue;
            below.push_back("page " + std::to_string(page + 1) + ": \"" + t.text + "\" at y " + std::to_string(t.y) +
                            ", its baseline " + std::to_string(t.y + t.ascent) + " below the page's foot " +
                            std::to_string(foot));
        }
    }
    return below;
}

void RecordingPrinter::textOut(int x, int y, const std::string& text) {
    requirePrinting("text");
    // Font, width and ascent are stored with the text, because the printer's font may change
    // before the recording is read.
    pages_.back().texts.push_back(TextRun{x, y, text, font(), textWidth(text), ascent()});
}

int RecordingPrinter::textWidth(const std::string& text) const {
    const QImage device = measuringDevice(dpiX_, dpiY_);
    return QFontMetrics(toQFont(font()), &device).horizontalAdvance(QString::fromStdString(text));
}

int RecordingPrinter::ascent() const {
    const QImage device = measuringDevice(dpiX_, dpiY_);
    return QFontMetrics(toQFont(font()), &device).ascent();
}

int RecordingPrinter::textHeight(const std::string&) const {
    const QImage device = measuringDevice(dpiX_, dpiY_);
    return QFontMetrics(toQFont(font()), &device).height();
}

void RecordingPrinter::line(int x1, int y1, int x2, int y2) {
    requirePrinting("a line");
    pages_.back().rules.push_back(Rule{x1, y1, x2, y2, penWidth(), false});
}

void RecordingPrinter::rectangle(int x1, int y1, int x2, int y2) {
    requirePrinting("a rectangle");
    pages_.back().rules.push_back(Rule{x1, y1, x2, y2, penWidth(), true});
}

std::string RecordingPrinter::pageText(int index, const GridOptions& options) const {
    if (index < 0 || index >= pageCount()) throw Error("printing: no page " + std::to_string(index));
    // Without given sizes a cell is a twelfth of an inch wide and a sixth high, 50 by 100 pixels
    // at 600 dots per inch. The minimum of 1 keeps very low resolutions from dividing by zero.
    const int cw = options.cellWidth > 0 ? options.cellWidth : std::max(1, dpiX_ / 12);
    const int rh = options.rowHeight > 0 ? options.rowHeight : std::max(1, dpiY_ / 6);
    const RecordedPage& page = pages_[index];
    Grid grid;
    // Rules go in before the texts, so a character replaces the rule it falls on.
    if (options.rules) {
        auto hline = [&](int x1, int x2, int y) {
            const int row = nearestCell(y, options.originY, rh);
            const int c1 = nearestCell(std::min(x1, x2), options.originX, cw);
            const int c2 = nearestCell(std::max(x1, x2), options.originX, cw);
            // The end cell is left out, but at least one dash is drawn: with cells of 50, a line
            // from 0 to 240 fills columns 0 to 4, and one from 20 to 22 fills column 0.
            for (int c = c1; c < std::max(c2, c1 + 1); ++c) grid.put(row, c, U'-');
        };
        auto vline = [&](int x, int y1, int y2) {
            const int col = nearestCell(x, options.originX, cw);
            const int r1 = nearestCell(std::min(y1, y2), options.originY, rh);
            const int r2 = nearestCell(std::max(y1, y2), options.originY, rh);
            for (int r = r1; r <= r2; ++r) grid.put(r, col, U'|');
        };
        // A rectangle's upright sides come after its level ones, so its corners show as bars. A
        // slanting line leaves no mark.
        for (const Rule& r : page.rules) {
            if (r.rectangle) {
                hline(r.x1, r.x2, r.y1);
                hline(r.x1, r.x2, r.y2);
                vline(r.x1, r.y1, r.y2);
                vline(r.x2, r.y1, r.y2);
            } else if (r.y1 == r.y2) {
                hline(r.x1, r.x2, r.y1);
            } else if (r.x1 == r.x2) {
                vline(r.x1, r.y1, r.y2);
            }
        }
    }
    for (const TextRun& run : page.texts) {
        const int row = nearestCell(run.y, options.originY, rh);
        int col = nearestCell(run.x, options.originX, cw);
        // Each code point takes one cell whatever its printed width, so a long run may reach
        // further right here than on paper.
        for (char32_t c : QString::fromStdString(run.text).toStdU32String()) grid.put(row, col++, c);
    }
    return grid.text();
}

// A negative index searches all pages, in order, and the first match wins. The result points into
// the recording, so use it before more is recorded.
const TextRun* RecordingPrinter::findText(const std::string& part, int index) const {
    for (int i = 0; i < pageCount(); ++i) {
        if (index >= 0 && i != index) continue;
        for (const TextRun& run : pages_[i].texts)
            if (run.text.find(part) != std::string::npos) return &run;
    }
    return nullptr;
}

}  // namespace print
