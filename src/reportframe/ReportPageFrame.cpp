/*
 * Turns printer resolution, stored offsets and a report's layout into a pixel grid and drives the
 * print document on it. open() asks for the printer, reads the settings and fixes the grid;
 * begin() and newPage() put y back at the top and draw the heading block; the text calls draw at
 * the current y without moving it. run() wraps that sequence and turns print::Error into a
 * message.
 */
#include "reportframe/ReportPageFrame.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "platform/ui/Host.h"

namespace app {

namespace {

// A bare cast would wrap, making 70000 into 4464; the clamp gives 65535, and negative values
// become 0.
std::uint16_t word(int v) {
    return static_cast<std::uint16_t>(std::clamp(v, 0, int(std::numeric_limits<std::uint16_t>::max())));
}

}  // namespace

// For example "é" is the bytes C3 A9; A9 masks to 0x80 and is skipped, so the count is 1.
int charCount(const std::string& s) {
    // Every byte that does not continue a UTF-8 sequence starts a character.
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

PrinterMetrics printerMetrics(int dpiX, int dpiY, int pageWidth) {
    PrinterMetrics m;
    m.Line6 = word(dpiY / 6);
    m.Line8 = word(dpiY / 8);
    m.CharW = word(dpiX / 12);
    m.OneInch = word(dpiY);
    m.PageWidth = word(pageWidth);
    return m;
}

PrinterMetrics printerMetrics(const print::Printer& printer) {
    return printerMetrics(printer.dpiX(), printer.dpiY(), printer.pageWidth());
}

void preparePrinter(print::Printer& printer) {
    printer.setTitle(kPrintJobTitle);
    printer.setFont(print::Font{"Times New Roman", 11, print::fsNone});
}

FrameSettings readFrameSettings(TdmForm& dm) {
    // Remembered so that a table the caller already had open is not closed under it.
    const bool wasOpen = dm.FlagNote.active();
    const data::SettingsRecord rec = data::readSettings(dm.FlagNote);
    if (!wasOpen) dm.FlagNote.close();
    FrameSettings s;
    s.heading = rec.HEADING;
    s.upDown = std::clamp(rec.PRT_UPDN, kMinOffset, kMaxOffset);
    s.leftRight = std::clamp(rec.PRT_LTRT, kMinOffset, kMaxOffset);
    return s;
}

ReportPageFrame::ReportPageFrame(print::Printer& printer, const PrinterMetrics& metrics,
                                 const FrameSettings& settings, const FrameLayout& layout)
    : printer_(&printer), metrics_(metrics), settings_(settings), layout_(layout) {
    settings_.upDown = std::clamp(settings_.upDown, kMinOffset, kMaxOffset);
    settings_.leftRight = std::clamp(settings_.leftRight, kMinOffset, kMaxOffset);
    const int l = metrics_.Line6, c = metrics_.CharW;
    // With Line6 100, CharW 50, topHalfLines 4, leftColumns 5 and offsets -3 and 2, top is 200 -
    // 75 = 125 and left is 250 + 50 = 300. The quarter line and half column are rounded down
    // before multiplying, so each offset step moves the page equally far.
    top_ = layout_.topHalfLines * l / 2 + (l / 4) * settings_.upDown;
    left_ = layout_.leftColumns * c + (c / 2) * settings_.leftRight;
    y_ = top_;
}

std::unique_ptr<ReportPageFrame> ReportPageFrame::open(session::Registry& reg, const FrameLayout& layout) {
    if (!reg.dmForm) throw std::logic_error("a report needs the data module");
    const print::PdfProposal pdf{reg.MainFrm ? reg.MainFrm->mSessPath : std::string(),
                                 layout.pdfName.empty() ? std::string(kPrintJobTitle) + ".pdf" : layout.pdfName};
    std::shared_ptr<print::Printer> printer = print::startJob(reg.host, kPrintJobTitle, 1, pdf);
    if (!printer) return nullptr;
    const FrameSettings settings = readFrameSettings(*reg.dmForm);
    // The page is turned before the grid is taken, so PageWidth is the width of the page as printed.
    printer->setOrientation(layout.orientation);
    PrinterMetrics metrics;
    if (reg.MainFrm) {
        // SetPrinter leaves its metrics in the main window's shared fields; they are copied, so a
        // later SetPrinter cannot alter this frame's grid.
        reg.MainFrm->SetPrinter(*printer);
        const session::SharedState& m = *reg.MainFrm;
        metrics = PrinterMetrics{m.Line6, m.Line8, m.CharW, m.OneInch, m.PageWidth};
    } else {
        preparePrinter(*printer);
        metrics = printerMetrics(*printer);
    }
    auto frame = std::make_unique<ReportPageFrame>(*printer, metrics, settings, layout);
    // printer_ is a plain pointer, and owned_ keeps its target alive. A frame built directly has
    // owned_ empty, so its caller must keep the printer alive.
    frame->owned_ = std::move(printer);
    return frame;
}

void ReportPageFrame::tellComplete(ui::Host& host) { ui::showMessage(host, kPrintComplete); }

bool ReportPageFrame::run(session::Registry& reg, const FrameLayout& layout, const std::function<void(ReportPageFrame&)>& body,
                          const std::function<void(ReportPageFrame&)>& heading, const std::string& done) {
    // The frame lives inside the try block, so on print::Error it is destroyed, releasing its hold
    // on the printer, before the message appears.
    try {
        std::unique_ptr<ReportPageFrame> frame = open(reg, layout);
        if (!frame) return false;
        if (heading) frame->setHeadingBlock(heading);
        frame->begin();
        body(*frame);
        frame->end();
    } catch (const print::Error& e) {
        ui::showMessage(reg.host, std::string("NOTHING WAS PRINTED.\n\r") + e.what(), ui::kAppTitle,
                        ui::MsgKind::Error);
        return false;
    }
    if (!done.empty()) ui::showMessage(reg.host, done);
    return true;
}

void ReportPageFrame::begin() {
    if (layout_.copies > 0) printer_->setCopies(layout_.copies);
    printer_->setOrientation(layout_.orientation);
    printer_->beginDoc();
    y_ = top_;
    if (heading_) heading_(*this);
}

// y is reset first because the heading block draws from the current y. The block must not call
// newPage(), which would run it again without end.
void ReportPageFrame::newPage() {
    printer_->newPage();
    y_ = top_;
    if (heading_) heading_(*this);
}

void ReportPageFrame::end() { printer_->endDoc(); }

// The 8 characters of "1,250.00" at column 20 start at column 12.
void ReportPageFrame::textRight(int column, const std::string& s) { text(column - charCount(s), s); }

// The width is measured in the font set at the time, so choose the font before calling.
void ReportPageFrame::titleRight(int column, const std::string& s) { textAt(x(column) - printer_->textWidth(s), s); }

void ReportPageFrame::titleCentred(int column, const std::string& s) {
    textAt(x(column) - printer_->textWidth(s) / 2, s);
}

void ReportPageFrame::headingLine(int column) {
    const print::Font before = printer_->font();
    printer_->setFontStyle(before.style | print::fsBold);
    text(column, settings_.heading);
    printer_->setFont(before);
}

void ReportPageFrame::rule(int from, int to, int penWidth) {
    const int pen = printer_->penWidth();
    printer_->setPenWidth(penWidth);
    printer_->line(x(from), y_, x(to), y_);
    printer_->setPenWidth(pen);
}

void ReportPageFrame::vrule(int column, int y1, int y2, int penWidth) {
    const int pen = printer_->penWidth();
    printer_->setPenWidth(penWidth);
    printer_->line(x(column), y1, x(column), y2);
    printer_->setPenWidth(pen);
}

}  // namespace app
