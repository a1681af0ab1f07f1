/*
 * Draws text, lines and rectangles with a QPainter on a QPrinter that leads either to a PDF file
 * or to a printer. The constructor settles output, paper and page range; beginDoc() then opens the
 * painter, and the drawing calls and newPage() are accepted until endDoc() closes it. Page numbers
 * count every page of the document, so a page outside the range still advances the count while its
 * drawing is dropped. Sizes and text measures come from the QPrinter itself and need no open
 * document.
 */
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QString>

#include "platform/print/FontQt.h"
#include "platform/print/Printer.h"
#include "platform/ui/Host.h"

namespace print {

struct QtPrinter::Impl {
    QPrinter printer{QPrinter::HighResolution};
    // Declared after the printer so that it is destroyed first, while the device it paints on
    // still exists.
    QPainter painter;
    std::string pdfPath;
    // The pages chosen in the print dialog (0, 0: all). QPrinter leaves the choice to the program:
    // pages outside it are drawn on nothing, and the first page inside it takes the sheet that
    // beginDoc() opened.
    int fromPage = 0, toPage = 0;
    bool sheetUsed = false;  // the open sheet holds a page of the range

    // With a range of 3 to 5, pages 1, 2 and 6 give false and pages 3, 4 and 5 give true.
    bool wanted(int page) const { return fromPage == 0 || (page >= fromPage && page <= toPage); }
};

QtPrinter::QtPrinter(const ui::PrintOptions& options, int resolution) : d_(std::make_unique<Impl>()) {
    QPrinter& p = d_->printer;
    if (!options.pdfPath.empty()) {
        d_->pdfPath = options.pdfPath;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(options.pdfPath));
        // A letter sheet with the quarter-inch unprintable edge of an office printer.
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    } else if (!options.printerName.empty()) {
        p.setPrinterName(QString::fromStdString(options.printerName));
    }
    // The sheet and sides chosen in the print dialog.
    if (options.paperSizeId >= 0) {
        // This comes after the PDF branch, so a paper chosen in the dialog replaces the letter
        // sheet set there. A negative id means no choice.
        const auto id = static_cast<QPageSize::PageSizeId>(options.paperSizeId);
        const QPageSize paper = id == QPageSize::Custom
                                    ? QPageSize(QSizeF(options.paperWidthPt, options.paperHeightPt), QPageSize::Point)
                                    : QPageSize(id);
        if (paper.isValid()) p.setPageSize(paper);
    }
    if (options.duplex >= 0) p.setDuplex(static_cast<QPrinter::DuplexMode>(options.duplex));
    if (resolution > 0) p.setResolution(resolution);
    // Both ends must make sense before either is stored: 3 to 2, or a start of 0, leaves 0, 0 and
    // prints all pages.
    if (options.fromPage > 0 && options.toPage >= options.fromPage) {
        d_->fromPage = options.fromPage;
        d_->toPage = options.toPage;
    }
    setTitle(options.title);
    setCopies(options.copies);
}

QtPrinter::~QtPrinter() {
    if (printing_) {
        // A report that stopped half-way: the job is withdrawn rather than printed in part.
        d_->printer.abort();
        // The painter is ended after the abort, because ending it first would complete the job.
        d_->painter.end();
    }
}

void QtPrinter::setOrientation(Orientation o) {
    Printer::setOrientation(o);
    d_->printer.setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int QtPrinter::dpiX() const { return d_->printer.logicalDpiX(); }
int QtPrinter::dpiY() const { return d_->printer.logicalDpiY(); }
int QtPrinter::pageWidth() const { return d_->printer.width(); }
int QtPrinter::pageHeight() const { return d_->printer.height(); }

std::string QtPrinter::outputFile() const { return d_->pdfPath; }

void QtPrinter::beginDoc() {
    if (printing_) throw Error("printing: a document is already begun");
    QPrinter& p = d_->printer;
    // Title and copies are handed over here, so changes made to them after the constructor still
    // count up to this call.
    p.setDocName(QString::fromStdString(title()));
    p.setCopyCount(copies());
    if (!d_->painter.begin(&p)) {
        const std::string where = d_->pdfPath.empty() ? "the printer \"" + p.printerName().toStdString() + "\""
                                                      : "the file \"" + d_->pdfPath + "\"";
        throw Error("Could not start printing to " + where + ".");
    }
    d_->painter.setBackground(Qt::white);
    // Text fills its own background with white, so it covers rules drawn earlier beneath it.
    d_->painter.setBackgroundMode(Qt::OpaqueMode);
    // Set only once the painter has begun, so a failed start leaves the destructor nothing to
    // withdraw.
    printing_ = true;
    pageNumber_ = 1;
    d_->sheetUsed = d_->wanted(1);
}

void QtPrinter::newPage() {
    requirePrinting("a new page");
    ++pageNumber_;
    if (!d_->wanted(pageNumber_)) return;
    // For the range 3 to 5, page 3 takes the sheet already open and pages 4 and 5 each ask for
    // another, which makes three sheets.
    if (d_->sheetUsed && !d_->printer.newPage()) throw Error("printing: the printer refused a new page");
    d_->sheetUsed = true;
}

void QtPrinter::endDoc() {
    requirePrinting("the end of the document");
    // Cleared before the painter ends, so that the destructor does not abort the job after a
    // failure here.
    printing_ = false;
    if (!d_->painter.end()) throw Error("printing: the document could not be finished");
}

void QtPrinter::textOut(int x, int y, const std::string& text) {
    requirePrinting("text");
    if (!d_->wanted(pageNumber_)) return;
    const QFont f = toQFont(font());
    QPainter& g = d_->painter;
    g.setFont(f);
    g.setPen(QPen(Qt::black));
    const QFontMetrics fm(f, &d_->printer);
    // The caller's y is the top of the text, while drawText() wants the baseline: y 100 with an
    // ascent of 80 draws at 180.
    g.drawText(QPoint(x, y + fm.ascent()), QString::fromStdString(text));
}

int QtPrinter::textWidth(const std::string& text) const {
    return QFontMetrics(toQFont(font()), &d_->printer).horizontalAdvance(QString::fromStdString(text));
}

int QtPrinter::textHeight(const std::string&) const {
    return QFontMetrics(toQFont(font()), &d_->printer).height();
}

void QtPrinter::line(int x1, int y1, int x2, int y2) {
    requirePrinting("a line");
    if (!d_->wanted(pageNumber_)) return;
    QPainter& g = d_->painter;
    // The flat cap ends the line at its end points; a square one would add half the pen's width at
    // each end.
    g.setPen(QPen(Qt::black, penWidth(), Qt::SolidLine, Qt::FlatCap));
    g.drawLine(x1, y1, x2, y2);
}

void QtPrinter::rectangle(int x1, int y1, int x2, int y2) {
    requirePrinting("a rectangle");
    if (!d_->wanted(pageNumber_)) return;
    QPainter& g = d_->painter;
    g.setPen(QPen(Qt::black, penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.setBrush(Qt::NoBrush);
    // Corners may come in any order: (50, 40) and (10, 20) become a top left of (10, 20) and a
    // bottom right of (50, 40).
    g.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

}  // namespace print
