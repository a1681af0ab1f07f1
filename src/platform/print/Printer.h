#pragma once
// The printer canvas of the printed forms.
//
// A report draws its pages itself: it sets the job title, copies and orientation, begins the
// document, writes text runs at printer-pixel positions (the top-left corner of the text, as the
// classic printer canvas does), draws lines and rectangles with the pen, starts new pages and ends
// the document. Positions and widths are in device pixels of the chosen printer; dpiX()/dpiY() give
// its resolution so a report can build its grid of lines and columns from it.
//
// Two backends:
//  - QtPrinter draws with QPainter on a QPrinter: the system printer, or a PDF file when the print
//    dialog chose one.
//  - RecordingPrinter keeps every page's text runs (position, font, style) and rules, and renders a
//    page as a grid of characters so a test can assert a form's layout as text.
//
// Text is drawn over a white box the size of the text (the canvas' default brush), so text printed
// over a dot leader hides the dots beneath it; on the character grid the later run wins likewise.
//
// Fonts are asked for by name; "Times New Roman" and "Arial" fall back to the metric-compatible
// "Liberation Serif" and "Liberation Sans" where they are not installed, so widths measured here
// match the widths of the original faces.
//
// Errors: a printer or file that cannot be opened makes beginDoc() throw print::Error; calls that
// draw outside a begun document throw print::Error as well (a report fault, never ignored).

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
class Host;
struct PrintOptions;
}  // namespace ui

namespace print {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Font styles, combined with |.
enum FontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct Font {
    std::string name = "Times New Roman";
    int size = 11;           // points
    unsigned style = fsNone; // FontStyle flags

    bool bold() const { return (style & fsBold) != 0; }
    bool italic() const { return (style & fsItalic) != 0; }
    bool underline() const { return (style & fsUnderline) != 0; }
    bool operator==(const Font&) const = default;
};

// The installed family that prints a font name: the name itself when installed, else its
// metric-compatible substitute ("Times New Roman" -> "Liberation Serif", "Arial" -> "Liberation Sans",
// "Courier New" -> "Liberation Mono"), else the name unchanged (the font system picks a face).
std::string resolveFamily(const std::string& name);

enum class Orientation { Portrait, Landscape };

class Printer {
public:
    virtual ~Printer() = default;

    // --- the job (title, copies and orientation before beginDoc) ---
    void setTitle(const std::string& title) { title_ = title; }
    const std::string& title() const { return title_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
    int copies() const { return copies_; }
    virtual void setOrientation(Orientation o) { orientation_ = o; }
    Orientation orientation() const { return orientation_; }

    // Device resolution in pixels per inch.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // The printable area of a page, in device pixels, for the current orientation.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    bool printing() const { return printing_; }
    // 1 on the first page of a begun document.
    int pageNumber() const { return pageNumber_; }

    // --- the canvas ---
    void setFont(const Font& font) { font_ = font; }
    const Font& font() const { return font_; }
    void setFontName(const std::string& name) { font_.name = name; }
    void setFontSize(int points) { font_.size = points; }
    void setFontStyle(unsigned style) { font_.style = style; }

    // Writes `text` (UTF-8) in the current font with the top-left corner of its line at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // The width and height of `text` in the current font, in device pixels.
    virtual int textWidth(const std::string& text) const = 0;
    virtual int textHeight(const std::string& text) const = 0;

    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    int penWidth() const { return penWidth_; }
    // A solid line in the pen's width from (x1, y1) to (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // The outline of the rectangle with corners (x1, y1) and (x2, y2), in the pen's width.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // The pen position of moveTo / lineTo.
    void moveTo(int x, int y) { penX_ = x, penY_ = y; }
    void lineTo(int x, int y) {
        line(penX_, penY_, x, y);
        moveTo(x, y);
    }

protected:
    void requirePrinting(const char* what) const;
    bool printing_ = false;
    int pageNumber_ = 0;

private:
    std::string title_;
    int copies_ = 1;
    Orientation orientation_ = Orientation::Portrait;
    Font font_;
    int penWidth_ = 1;
    int penX_ = 0, penY_ = 0;
};

// ---------------------------------------------------------------------------------------------
// QtPrinter: draws on a QPrinter, the system printer or a PDF file.

class QtPrinter : public Printer {
public:
    // The printer named in `options` (the default printer when none), or a PDF file when
    // options.pdfPath is set; title and copies from the options. `resolution` > 0 asks the device
    // for that many dots per inch (PDF output honours it; a real printer may keep its own).
    // When the options name a page range, only those pages of the document reach the paper; the
    // others are drawn on nothing (pageNumber() still counts every page of the document).
    explicit QtPrinter(const ui::PrintOptions& options, int resolution = 0);
    ~QtPrinter() override;

    void setOrientation(Orientation o) override;
    int dpiX() const override;
    int dpiY() const override;
    int pageWidth() const override;
    int pageHeight() const override;
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;

    // The PDF file written, "" when printing to a printer.
    std::string outputFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// ---------------------------------------------------------------------------------------------
// RecordingPrinter: keeps what a report prints, for tests.

struct TextRun {
    int x = 0, y = 0;
    std::string text;
    Font font;
    int width = 0;  // textWidth(text) in that font
    int ascent = 0; // the font's ascent: the text's baseline is at y + ascent
};

struct Rule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 1;
    bool rectangle = false;  // an outline rectangle rather than a line
};

struct RecordedPage {
    std::vector<TextRun> texts;  // in the order printed
    std::vector<Rule> rules;
};

// How a page becomes a character grid: a column per `cellWidth` pixels and a row per `rowHeight`
// pixels counted from (originX, originY); a run starts in the cell nearest its position and takes
// one cell per character. Zero sizes mean a twelfth of an inch wide and a sixth of an inch high.
struct GridOptions {
    int cellWidth = 0;
    int rowHeight = 0;
    int originX = 0;
    int originY = 0;
    bool rules = false;  // also draw horizontal rules as '-' and vertical ones as '|' (under the text)
};

class RecordingPrinter : public Printer {
public:
    // A printer of the given resolution; the printable page defaults to 8 by 10.5 inches (a letter
    // sheet less quarter-inch margins), turned for landscape.
    explicit RecordingPrinter(int dpiX = 600, int dpiY = 600, int pageWidth = 0, int pageHeight = 0);

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }
    int pageWidth() const override;
    int pageHeight() const override;
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int x1, int y1, int x2, int y2) override;

    // How many documents were begun and ended on this printer.
    int documentsBegun() const { return begun_; }
    int documentsEnded() const { return ended_; }

    const std::vector<RecordedPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Page `index` (0-based) as lines of text, trailing blanks and trailing empty rows removed.
    std::string pageText(int index, const GridOptions& grid = {}) const;
    // The first run (on page `index`, or on any page with -1) whose text contains `part`; null if none.
    const TextRun* findText(const std::string& part, int index = -1) const;

    // Every text that runs off the foot of the printable page, one description each ("page 2: \"Corner
    // Bar\" at y 6250, its baseline 6331 below the page's foot 6300"); empty when every text stands on
    // the sheet. A text stands on it when its baseline (the foot of its capitals and digits) does: a
    // descender reaching a few dots into the margin of the sheet still prints.
    std::vector<std::string> textsBelowPage() const;

    // A check run on every document of every recording printer when it ends (endDoc). A test program
    // sets it once, before its tests run, to fail the test that printed a page running off the sheet.
    // Returns the check it replaces.
    using DocumentCheck = std::function<void(const RecordingPrinter&)>;
    static DocumentCheck setDocumentCheck(DocumentCheck check);

private:
    static DocumentCheck& documentCheck();
    // The current font's ascent in device pixels.
    int ascent() const;

    int dpiX_, dpiY_, pageW_, pageH_;
    int begun_ = 0, ended_ = 0;
    std::vector<RecordedPage> pages_;
};

// ---------------------------------------------------------------------------------------------
// Starting a print job.

// A source of printers other than the system's. A host that also implements this interface (the
// tests' host) supplies the printer of every job started through it.
class PrinterFactory {
public:
    virtual ~PrinterFactory() = default;
    virtual std::shared_ptr<Printer> makePrinter(const ui::PrintOptions& options) = 0;
};

// Hands out RecordingPrinters and keeps them, so a test can look at every job after the report has
// finished with it.
class RecordingFactory : public PrinterFactory {
public:
    explicit RecordingFactory(int dpiX = 600, int dpiY = 600) : dpiX_(dpiX), dpiY_(dpiY) {}
    std::shared_ptr<Printer> makePrinter(const ui::PrintOptions& options) override;
    const std::vector<std::shared_ptr<RecordingPrinter>>& jobs() const { return jobs_; }
    // The latest job; null when none was started.
    RecordingPrinter* lastJob() const { return jobs_.empty() ? nullptr : jobs_.back().get(); }

private:
    int dpiX_, dpiY_;
    std::vector<std::shared_ptr<RecordingPrinter>> jobs_;
};

// Where a job printed to a PDF file goes unless the person chooses otherwise: a folder and a file name.
struct PdfProposal {
    std::string folder;
    std::string name;
};
// The name of a printed form's PDF file: the form, the licence and the month, "FormG1-12345-11-2026.pdf".
std::string formFileName(const std::string& form, const std::string& licence, int month, int year);

// Shows the print dialog of `host` (with `title` and `copies` proposed, and `pdf` as the file when the
// person prints to a file) and returns the printer the person chose, with the dialog's title and
// copies set; null when the dialog was cancelled. The printer comes from the host when it is a
// PrinterFactory, else it is a QtPrinter.
std::shared_ptr<Printer> startJob(ui::Host& host, const std::string& title = "", int copies = 1,
                                  const PdfProposal& pdf = {});

}  // namespace print
