#pragma once
// The page frame every printed report draws on.
//
// The grid: a line is Line6 printer pixels (a sixth of an inch; Line8 an eighth), a column CharW
// pixels (a twelfth of an inch), from the printer's resolution (printerMetrics, set on the main window
// by TMainFrm::SetPrinter). The user's offsets of the settings record move the whole page: PRT_UPDN
// quarter lines down and PRT_LTRT half columns right (each -12 to 12; a stored value outside that
// range is held to it, so a damaged settings record cannot push every report off the paper).
//
//   top    = (topHalfLines x Line6) / 2 + (Line6 / 4) x PRT_UPDN
//   left   = leftColumns x CharW + (CharW / 2) x PRT_LTRT
//   bottom = top + pageLines x Line6        (the report's page length)
//
// Call order of a report:
//   auto frame = app::ReportPageFrame::open(reg, layout);   // print dialog, settings, SetPrinter
//   if (!frame) return;                                      // the dialog was cancelled
//   frame->setHeadingBlock([&](ReportPageFrame& f) { f.headingLine(0); ... });
//   frame->begin();                  // copies, orientation, the document, y = top, heading block
//   ... f.text(col, s); f.textRight(col, s); f.down(f.L()); if (f.pastBottom()) f.newPage(); ...
//   frame->end();
//   app::ReportPageFrame::tellComplete(reg.host);
//
// A column c is the pixel left + c x CharW. Numbers and other texts right-aligned to column c start
// at column c less their length in characters (the forms were laid out that way); titles are
// right-aligned or centred by their width in the printer font. Each report decides itself when a
// page breaks (pastBottom / reachedBottom, then newPage, which repeats the heading block).
//
// Or in one call, which also turns a printer fault into a message naming the printer or file:
//   app::ReportPageFrame::run(reg, layout, [&](ReportPageFrame& f) { ... draw the pages ... });
//
// Errors: a printer that cannot be opened makes begin() throw print::Error; open() catches nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/print/Printer.h"

class TdmForm;

namespace ui {
class Host;
}

namespace session {
struct Registry;
}

namespace app {

// The title of every print job.
inline constexpr const char* kPrintJobTitle = "Tavrino Print";
// The message most reports end with.
inline constexpr const char* kPrintComplete = "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

// The grid of a printer, in printer pixels (TMainFrm's fields of the same names).
struct PrinterMetrics {
    std::uint16_t Line6 = 0;      // vertical dots per inch div 6
    std::uint16_t Line8 = 0;      // vertical dots per inch div 8
    std::uint16_t CharW = 0;      // horizontal dots per inch div 12
    std::uint16_t OneInch = 0;    // vertical dots per inch
    std::uint16_t PageWidth = 0;  // the printable width of the page
    bool operator==(const PrinterMetrics&) const = default;
};

// The grid from a printer's resolution and page width (values beyond 16 bits are held at 65535).
PrinterMetrics printerMetrics(int dpiX, int dpiY, int pageWidth);
PrinterMetrics printerMetrics(const print::Printer& printer);

// What SetPrinter does to the printer: the job title and the font "Times New Roman" 11, no style.
// Copies and orientation stay as they are.
void preparePrinter(print::Printer& printer);

// The settings every report reads from the first FLAGNOTE record.
struct FrameSettings {
    std::string heading;  // HEADING as stored (the heading window stores it trimmed)
    int upDown = 0;       // PRT_UPDN, quarter lines down
    int leftRight = 0;    // PRT_LTRT, half columns right
};

// The offsets a user may set: -12 to 12.
inline constexpr int kMinOffset = -12;
inline constexpr int kMaxOffset = 12;

// Reads the first FLAGNOTE record (the table is opened when closed, and closed again afterwards);
// empty settings when it holds no record. Offsets outside -12..12 are held to the range.
FrameSettings readFrameSettings(TdmForm& dm);

// The report's own constants.
struct FrameLayout {
    int topHalfLines = 4;   // the top margin in half lines (4: two lines; 3: one and a half)
    int leftColumns = 5;    // the left margin in columns
    int pageLines = 48;     // the page length: lines below the top
    int copies = 1;         // copies set before the document begins; 0 keeps the print dialog's
    print::Orientation orientation = print::Orientation::Portrait;
    // The name of the PDF file proposed when the person prints to a file (print::formFileName for a
    // form of a month); empty: the job's title. The file is proposed in the organization's folder.
    std::string pdfName;
};

class ReportPageFrame {
public:
    // A frame on a printer already prepared (preparePrinter / SetPrinter) with its metrics.
    ReportPageFrame(print::Printer& printer, const PrinterMetrics& metrics, const FrameSettings& settings,
                    const FrameLayout& layout = {});
    // Steps of every report before it begins: the print dialog (null when cancelled), the settings of
    // FLAGNOTE, TMainFrm::SetPrinter (or, without a main window, the same preparation) and the grid.
    static std::unique_ptr<ReportPageFrame> open(session::Registry& reg, const FrameLayout& layout = {});
    // Tells kPrintComplete.
    static void tellComplete(ui::Host& host);
    // open, begin, `body` (which draws the pages; the frame is begun and y is the top, after the
    // heading block when `heading` is given), end, and then `done` (kPrintComplete by default; "" for
    // none). A cancelled dialog returns false and tells nothing. A printer fault (print::Error) is
    // told as an error message, the job is withdrawn and false returned; other errors pass on.
    static bool run(session::Registry& reg, const FrameLayout& layout, const std::function<void(ReportPageFrame&)>& body,
                    const std::function<void(ReportPageFrame&)>& heading = {},
                    const std::string& done = kPrintComplete);

    print::Printer& printer() const { return *printer_; }
    const PrinterMetrics& metrics() const { return metrics_; }
    const FrameSettings& settings() const { return settings_; }
    const FrameLayout& layout() const { return layout_; }

    // The grid.
    int L() const { return metrics_.Line6; }
    int L8() const { return metrics_.Line8; }
    int C() const { return metrics_.CharW; }
    int top() const { return top_; }
    int left() const { return left_; }
    int bottom() const { return top_ + layout_.pageLines * metrics_.Line6; }
    int x(int column) const { return left_ + column * metrics_.CharW; }

    // The running line position.
    int y() const { return y_; }
    void setY(int y) { y_ = y; }
    void down(int pixels) { y_ += pixels; }
    void lines(int count) { y_ += count * metrics_.Line6; }
    bool pastBottom() const { return y_ > bottom(); }
    bool reachedBottom() const { return y_ >= bottom(); }

    // --- the document ---
    // Drawn at the top of the first page by begin() and of every later page by newPage(), from y = top.
    void setHeadingBlock(std::function<void(ReportPageFrame&)> block) { heading_ = std::move(block); }
    void begin();
    void newPage();
    void end();
    int pageNumber() const { return printer_->pageNumber(); }

    // --- drawing on the current line (y) ---
    void text(int column, const std::string& s) { textAt(x(column), s); }
    void textAt(int xPixel, const std::string& s) { printer_->textOut(xPixel, y_, s); }
    // Ends at column c: starts at c less the length of `s` in characters.
    void textRight(int column, const std::string& s);
    // Titles: ends at column c, or is centred on column c, by its width in the printer font.
    void titleRight(int column, const std::string& s);
    void titleCentred(int column, const std::string& s);
    // The settings heading in bold at column c (the font is restored afterwards).
    void headingLine(int column = 0);
    // A solid rule on the current line from column `from` to column `to`.
    void rule(int from, int to, int penWidth = 3);
    // An upright rule at cell `column` from y1 down to y2 (printer pixels), in the same pen as `rule`.
    void vrule(int column, int y1, int y2, int penWidth = 3);
    // The revision mark (the form's own text, "Qvd 07/18") at column c.
    void revisionMark(const std::string& mark, int column = 0) { text(column, mark); }

private:
    std::shared_ptr<print::Printer> owned_;
    print::Printer* printer_;
    PrinterMetrics metrics_;
    FrameSettings settings_;
    FrameLayout layout_;
    int top_ = 0, left_ = 0, y_ = 0;
    std::function<void(ReportPageFrame&)> heading_;
};

// The length of a text in characters (UTF-8 code points).
int charCount(const std::string& s);

}  // namespace app
