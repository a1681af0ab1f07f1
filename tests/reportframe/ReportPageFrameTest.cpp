// The printer set-up and the report page frame: the grid from the resolution, the user's offsets,
// the heading line, page breaks, alignment, and the same page on the Qt backend read back from PDF.
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform_print/RunCommand.h"

#include "platform_print/PrintFixture.h"
#include "reportframe/ReportPageFrame.h"

namespace {

using app::FrameLayout;
using app::FrameSettings;
using app::PrinterMetrics;
using app::ReportPageFrame;

// A frame on a recording printer of `dpi`, prepared as SetPrinter prepares it.
struct Bench {
    explicit Bench(int dpi, FrameSettings settings = {}, FrameLayout layout = {})
        : printer(dpi, dpi), frame((app::preparePrinter(printer), printer), app::printerMetrics(printer), settings,
                                   layout) {}
    print::RecordingPrinter printer;
    ReportPageFrame frame;
};

TEST(PrinterMetrics, FollowTheResolution) {
    struct Case {
        int dpiX, dpiY, pageWidth;
        PrinterMetrics expected;
    };
    const Case cases[] = {
        {600, 600, 4800, {100, 75, 50, 600, 4800}},
        {300, 300, 2400, {50, 37, 25, 300, 2400}},
        {1200, 600, 9600, {100, 75, 100, 600, 9600}},  // a printer finer across than down
        {203, 203, 1624, {33, 25, 16, 203, 1624}},
        {600, 600, 70000, {100, 75, 50, 600, 65535}},  // held to the 16-bit field
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::printerMetrics(c.dpiX, c.dpiY, c.pageWidth), c.expected) << c.dpiX << "x" << c.dpiY;
}

TEST(PrinterMetrics, PreparingSetsTitleAndFontAndKeepsCopies) {
    print::RecordingPrinter p(600, 600);
    p.setCopies(3);
    p.setFont({"Arial", 8, print::fsBold});
    app::preparePrinter(p);
    EXPECT_EQ(p.title(), "Tavrino Print");
    EXPECT_EQ(p.font(), (print::Font{"Times New Roman", 11, print::fsNone}));
    EXPECT_EQ(p.copies(), 3);
}

// One step of PRT_UPDN is a quarter line (Line6 div 4), one of PRT_LTRT half a column (CharW div 2).
TEST(ReportPageFrame, OffsetsMoveThePage) {
    struct Case {
        int dpi, upDown, leftRight;
        int top, left;
    };
    const Case cases[] = {
        {600, 0, 0, 200, 250},    // two lines down, five columns in
        {600, 4, -2, 300, 200},   // one line down, one character left
        {600, -12, 12, -100, 550},
        {300, 1, 1, 112, 137},    // a quarter line of 50 is 12, half a column of 25 is 12
        {300, 50, -40, 244, -19}, // a damaged settings record is held to -12..12
    };
    for (const Case& c : cases) {
        Bench b(c.dpi, {"HEAD", c.upDown, c.leftRight});
        EXPECT_EQ(b.frame.top(), c.top) << c.dpi << " " << c.upDown;
        EXPECT_EQ(b.frame.left(), c.left) << c.dpi << " " << c.leftRight;
        b.frame.setHeadingBlock([](ReportPageFrame& f) { f.headingLine(); });
        b.frame.begin();
        b.frame.end();
        const print::TextRun* h = b.printer.findText("HEAD");
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->x, c.left);
        EXPECT_EQ(h->y, c.top);
    }
}

TEST(ReportPageFrame, LayoutConstantsPlaceTopLeftAndBottom) {
    Bench b(600, {"", 2, 0}, FrameLayout{3, 7, 53});
    EXPECT_EQ(b.frame.top(), 150 + 50);  // one and a half lines, plus two quarter lines
    EXPECT_EQ(b.frame.left(), 350);
    EXPECT_EQ(b.frame.bottom(), 200 + 53 * 100);
    EXPECT_EQ(b.frame.x(10), 850);
}

TEST(ReportPageFrame, HeadingLineIsBoldAndLeavesTheFont) {
    Bench b(600, {"BINGO HALL OF FAME", 0, 0});
    b.frame.begin();
    b.printer.setFontSize(10);
    b.frame.headingLine();
    b.frame.lines(1);
    b.frame.text(0, "after");
    b.frame.end();
    const auto& runs = b.printer.pages()[0].texts;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].font, (print::Font{"Times New Roman", 10, print::fsBold}));
    EXPECT_EQ(runs[1].font, (print::Font{"Times New Roman", 10, print::fsNone}));
    EXPECT_EQ(runs[1].y - runs[0].y, 100);
}

TEST(ReportPageFrame, NumbersEndAtTheirColumnAndTitlesByTheirWidth) {
    Bench b(600);
    b.frame.begin();
    b.frame.text(0, "Gross receipts");
    b.frame.textRight(30, "1234.56");
    b.frame.lines(1);
    b.frame.textRight(30, "(12.00)");
    b.frame.lines(1);
    b.frame.textRight(30, "-5.5");
    b.frame.lines(1);
    b.frame.titleRight(75, "Open Deals with Deposits");
    b.frame.lines(1);
    b.frame.titleCentred(40, "Centre");
    b.frame.end();
    const print::GridOptions grid{0, 0, b.frame.left(), b.frame.top(), false};
    const std::string page = b.printer.pageText(0, grid);
    std::istringstream lines(page);
    std::string l0, l1, l2;
    std::getline(lines, l0);
    std::getline(lines, l1);
    std::getline(lines, l2);
    EXPECT_EQ(l0, "Gross receipts         1234.56");
    EXPECT_EQ(l1, "                       (12.00)");
    EXPECT_EQ(l2, "                          -5.5");
    const auto& runs = b.printer.pages()[0].texts;
    EXPECT_EQ(runs[1].x, b.frame.x(23));
    EXPECT_EQ(runs[3].x, b.frame.x(26));
    // Titles are proportional text: measured in the printer font.
    const print::TextRun& title = runs[4];
    EXPECT_GT(title.width, 0);
    EXPECT_EQ(title.x + title.width, b.frame.x(75));
    const print::TextRun& centre = runs[5];
    EXPECT_NEAR(centre.x + centre.width / 2, b.frame.x(40), 1);
}

TEST(ReportPageFrame, CharactersAreCountedNotBytes) {
    EXPECT_EQ(app::charCount("12.50"), 5);
    EXPECT_EQ(app::charCount("Caf\u00e9 \u2014 ok"), 9);
    EXPECT_EQ(app::charCount(""), 0);
}

// A list of 30 rows two lines apart on pages of 20 lines: each page repeats the heading block.
TEST(ReportPageFrame, PageBreaksRepeatTheHeadingBlock) {
    Bench b(600, {"BINGO HALL OF FAME", 0, 0}, FrameLayout{4, 5, 20});
    int headings = 0;
    b.frame.setHeadingBlock([&](ReportPageFrame& f) {
        ++headings;
        f.headingLine();
        f.text(40, "Page " + std::to_string(f.pageNumber()));
        f.lines(1);
        f.text(0, "Serial");
        f.text(12, "Amount");
        f.lines(2);
    });
    b.frame.begin();
    for (int row = 1; row <= 30; ++row) {
        b.frame.text(0, "S" + std::to_string(row));
        b.frame.textRight(18, std::to_string(row * 10) + ".00");
        b.frame.lines(2);
        if (b.frame.pastBottom() && row < 30) {
            b.frame.revisionMark("Qvd 07/01");
            b.frame.newPage();
        }
    }
    b.frame.end();

    // Rows at lines 3, 5, ... of 20: nine rows a page, then the break.
    ASSERT_EQ(b.printer.pageCount(), 4);
    EXPECT_EQ(headings, 4);
    const print::GridOptions grid{0, 0, b.frame.left(), b.frame.top(), false};
    EXPECT_EQ(b.printer.pageText(1, grid),
              "BINGO HALL OF FAME                      Page 2\n"
              "Serial      Amount\n"
              "\n"
              "S10         100.00\n\nS11         110.00\n\nS12         120.00\n\nS13         130.00\n\n"
              "S14         140.00\n\nS15         150.00\n\nS16         160.00\n\nS17         170.00\n\n"
              "S18         180.00\n\n"
              "Qvd 07/01\n");
    const std::string last = b.printer.pageText(3, grid);
    EXPECT_EQ(last.substr(0, last.find('\n')), "BINGO HALL OF FAME                      Page 4");
    EXPECT_NE(last.find("S30         300.00"), std::string::npos) << last;
    EXPECT_EQ(last.find("Qvd"), std::string::npos);
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(b.printer.pages()[p].texts.front().font.bold());
}

TEST(ReportPageFrame, RulesRunBetweenColumnsOnTheCurrentLine) {
    Bench b(600);
    b.frame.begin();
    b.printer.setPenWidth(1);
    b.frame.lines(3);
    b.frame.rule(8, 62);
    b.frame.end();
    const print::Rule& r = b.printer.pages()[0].rules.at(0);
    EXPECT_EQ(r.x1, b.frame.x(8));
    EXPECT_EQ(r.x2, b.frame.x(62));
    EXPECT_EQ(r.y1, b.frame.top() + 300);
    EXPECT_EQ(r.y2, r.y1);
    EXPECT_EQ(r.penWidth, 3);
    EXPECT_EQ(b.printer.penWidth(), 1);
}

// ---------------------------------------------------------------------------------------------
// Through the registry: print dialog, settings record, SetPrinter.

using RecordingFrame = printtest::RegistryFixture<printtest::PrintHost>;

TEST_F(RecordingFrame, OpenReadsTheSettingsAndSetsUpThePrinter) {
    setSettings([](data::SettingsRecord& r) {
        r.HEADING = "  INDENTED HEADING";  // not written by the heading window, which trims
        r.PRT_UPDN = 4;
        r.PRT_LTRT = -2;
    });
    host.expectPrint(std::string("ignored.pdf"));
    auto frame = ReportPageFrame::open(reg);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(host.printJobs().at(0).title, "Tavrino Print");
    EXPECT_EQ(frame->settings().heading, "  INDENTED HEADING");
    EXPECT_EQ(main->Line6, 100);
    EXPECT_EQ(main->Line8, 75);
    EXPECT_EQ(main->CharW, 50);
    EXPECT_EQ(main->OneInch, 600);
    EXPECT_EQ(main->PageWidth, 4800);
    EXPECT_EQ(frame->top(), 300);
    EXPECT_EQ(frame->left(), 200);
    EXPECT_FALSE(dm->FlagNote.active());

    frame->setHeadingBlock([](ReportPageFrame& f) { f.headingLine(); });
    frame->begin();
    frame->end();
    host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
    ReportPageFrame::tellComplete(host);
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->title(), "Tavrino Print");
    EXPECT_EQ(job->copies(), 1);
    EXPECT_EQ(job->pageText(0), "\n\n\n      INDENTED HEADING\n");
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
}

TEST_F(RecordingFrame, CancelledDialogPrintsNothing) {
    host.expectPrint(std::nullopt);
    EXPECT_EQ(ReportPageFrame::open(reg), nullptr);
    EXPECT_TRUE(host.jobs().empty());
    EXPECT_EQ(main->Line6, 0);  // SetPrinter did not run
}

TEST_F(RecordingFrame, LandscapeReportsMeasureTheTurnedPage) {
    host.expectPrint(std::string("x.pdf"));
    FrameLayout layout;
    layout.orientation = print::Orientation::Landscape;
    auto frame = ReportPageFrame::open(reg, layout);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(main->PageWidth, 6300);
}

// The scripted host whose print dialog hands out recording printers of a resolution the test sets.
struct AnyPrinterHost : test::ScriptedHost, print::PrinterFactory {
    int dpiX = 600, dpiY = 600;
    std::shared_ptr<print::RecordingPrinter> job;
    std::shared_ptr<print::Printer> makePrinter(const ui::PrintOptions&) override {
        return job = std::make_shared<print::RecordingPrinter>(dpiX, dpiY);
    }
};

using AnyPrinterFrame = printtest::RegistryFixture<AnyPrinterHost>;

// A report printed through the main window is laid out on the printer the person chose: its lines,
// eighth-inch steps, columns, inches and page width are that printer's, whatever its resolution
// (across and down may differ) and whichever way the page is turned.
TEST_F(AnyPrinterFrame, ReportsAreLaidOutOnThePrinterTheyArePrintedOn) {
    struct Case {
        int dpiX, dpiY;
        print::Orientation orientation;
        int left, top, charW, line8, inch, pageWidth;  // in that printer's dots
    };
    const Case cases[] = {
        {300, 300, print::Orientation::Portrait, 125, 100, 25, 37, 300, 2400},
        {360, 720, print::Orientation::Portrait, 150, 240, 30, 90, 720, 2880},     // finer down than across
        {203, 203, print::Orientation::Landscape, 80, 66, 16, 25, 203, 2131},     // the 10.5-inch side across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpiX) + "x" + std::to_string(c.dpiY));
        host.dpiX = c.dpiX;
        host.dpiY = c.dpiY;
        host.expectPrint(std::string("x.pdf"));
        FrameLayout layout;
        layout.orientation = c.orientation;
        ASSERT_TRUE(ReportPageFrame::run(
            reg, layout,
            [](ReportPageFrame& f) {
                // As the reports use the grid: a column, an eighth-inch step, an inch, the page's width.
                f.text(10, "A");
                f.down(f.L8());
                f.text(10, "B");
                f.textAt(f.left() + f.metrics().OneInch, "C");
                f.textAt(f.metrics().PageWidth - f.printer().textWidth("D"), "D");
            },
            {}, ""));
        const print::RecordingPrinter& job = *host.job;
        const print::TextRun *a = job.findText("A"), *b = job.findText("B"), *i = job.findText("C"),
                             *d = job.findText("D");
        ASSERT_TRUE(a && b && i && d);
        EXPECT_EQ(a->x, c.left + 10 * c.charW);
        EXPECT_EQ(a->y, c.top);
        EXPECT_EQ(b->x, a->x);
        EXPECT_EQ(b->y, c.top + c.line8);
        EXPECT_EQ(i->x, c.left + c.inch);
        EXPECT_EQ(d->x + d->width, c.pageWidth);
        EXPECT_EQ(job.pageWidth(), c.pageWidth);
    }
}

TEST_F(RecordingFrame, RunPrintsTellsAndStopsOnCancel) {
    host.expectPrint(std::string("x.pdf"));
    host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
    const bool printed = ReportPageFrame::run(
        reg, FrameLayout{},
        [](ReportPageFrame& f) {
            f.text(0, "row");
            f.newPage();
        },
        [](ReportPageFrame& f) {
            f.headingLine();
            f.lines(1);
        });
    EXPECT_TRUE(printed);
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_EQ(host.lastJob()->pageCount(), 2);
    EXPECT_EQ(host.lastJob()->documentsEnded(), 1);
    const print::GridOptions grid{0, 0, 250, 200, false};
    EXPECT_EQ(host.lastJob()->pageText(0, grid), "BINGO HALL OF FAME\nrow\n");
    EXPECT_EQ(host.lastJob()->pageText(1, grid), "BINGO HALL OF FAME\n");

    host.expectPrint(std::nullopt);
    bool drawn = false;
    EXPECT_FALSE(ReportPageFrame::run(reg, FrameLayout{}, [&](ReportPageFrame&) { drawn = true; }));
    EXPECT_FALSE(drawn);
    EXPECT_EQ(host.messages().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The Qt backend puts on paper what the recording backend records.

using printtest::runCommand;

struct Word {
    double xMin, yMin;
    std::string text;
    int page;
};

// The words of a PDF with their boxes in points, from pdftotext -bbox.
std::vector<Word> pdfWords(const std::string& pdf) {
    const std::string html = runCommand("pdftotext -bbox '" + pdf + "' -");
    std::vector<Word> words;
    int page = -1;
    std::istringstream in(html);
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch m;
        if (std::regex_search(line, m, word)) words.push_back({std::stod(m[1]), std::stod(m[2]), m[3], page});
    }
    return words;
}

void drawSample(ReportPageFrame& f) {
    f.setHeadingBlock([](ReportPageFrame& g) {
        g.headingLine();
        g.titleRight(75, "Open Deals with Deposits");
        g.lines(2);
    });
    f.begin();
    f.text(8, "Serial");
    f.textRight(40, "1234.56");
    f.lines(1);
    f.rule(8, 62);
    f.lines(1);
    f.text(8, "Closing");
    f.newPage();
    f.text(0, "Qvd 07/01");
    f.end();
}

using PdfFrame = printtest::RegistryFixture<test::ScriptedHost>;

TEST_F(PdfFrame, ThePdfHoldsTheRecordedRunsAtTheirPlaces) {
    setSettings([](data::SettingsRecord& r) {
        r.PRT_UPDN = 2;
        r.PRT_LTRT = 3;
    });
    // The page on the recording backend at the PDF's resolution...
    const std::string pdf = dir_.filePath("report.pdf").toStdString();
    host.expectPrint(pdf);
    auto frame = ReportPageFrame::open(reg);
    ASSERT_NE(frame, nullptr);
    const int dpi = frame->printer().dpiX();
    EXPECT_EQ(main->CharW, dpi / 12);
    print::RecordingPrinter rec(dpi, frame->printer().dpiY());
    app::preparePrinter(rec);
    ReportPageFrame recFrame(rec, frame->metrics(), frame->settings());
    drawSample(recFrame);
    // ... and on paper.
    drawSample(*frame);
    frame.reset();

    const std::vector<Word> words = pdfWords(pdf);
    ASSERT_FALSE(words.empty()) << "pdftotext (poppler-utils) read nothing from " << pdf;
    // Each run's first word stands where the run was recorded: the page origin is the printable
    // area, a quarter inch in from the sheet's edges.
    const double toPt = 72.0 / dpi;
    int checked = 0;
    for (int page = 0; page < rec.pageCount(); ++page) {
        for (const print::TextRun& r : rec.pages()[page].texts) {
            const std::string first = r.text.substr(0, r.text.find(' '));
            auto w = std::find_if(words.begin(), words.end(),
                                  [&](const Word& x) { return x.page == page && x.text == first; });
            ASSERT_NE(w, words.end()) << "\"" << first << "\" missing on page " << page + 1;
            EXPECT_NEAR(w->xMin, 18 + r.x * toPt, 1.5) << first;
            EXPECT_NEAR(w->yMin, 18 + r.y * toPt, 3.0) << first;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 8);
    const std::string text = runCommand("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("BINGO HALL OF FAME"), std::string::npos) << text;
    EXPECT_NE(text.find("Open Deals with Deposits"), std::string::npos) << text;
    EXPECT_NE(text.find("Qvd 07/01"), std::string::npos) << text;
}

TEST_F(PdfFrame, AFileThatCannotBeWrittenIsToldAndNothingIsClaimed) {
    host.expectPrint(std::string("/nonexistent-folder/sub/report.pdf"));
    host.expectMessage("NOTHING WAS PRINTED.");
    bool drawn = false;
    EXPECT_FALSE(ReportPageFrame::run(reg, FrameLayout{}, [&](ReportPageFrame&) { drawn = true; }));
    EXPECT_FALSE(drawn);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].text.find("/nonexistent-folder/sub/report.pdf"), std::string::npos);
    EXPECT_EQ(host.messages()[0].kind, ui::MsgKind::Error);
}

}  // namespace
