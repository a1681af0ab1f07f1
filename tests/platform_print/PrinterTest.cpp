// The printer canvas: fonts and their widths, the recording backend's character grid, the Qt
// backend's PDF output, and starting a job through the print dialog.
#include <QFontDatabase>
#include <QPageSize>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "RunCommand.h"

#include "platform/print/Printer.h"
#include "platform/ui/Host.h"

namespace {

using printtest::runCommand;

// A host answering only the print dialog.
class DialogHost : public ui::Host {
public:
    // The three values below are the scripted answer of the dialog. A test sets them before it
    // calls startJob, since printDialog reads them at the moment it is asked.
    bool accept = true;
    std::string pdfPath;
    int copies = 1;
    // The options as the caller passed them in, copied before the answer is written over them, so
    // a test can check what the dialog would have been opened with.
    ui::PrintOptions asked;

    // A message box during these jobs is a test failure. ADD_FAILURE is used because the fatal
    // FAIL returns without a value and does not compile in a function that returns an Answer.
    ui::Answer message(const std::string&, const std::string&, ui::MsgKind, ui::Buttons) override {
        ADD_FAILURE() << "unexpected message";
        return ui::Answer::Cancel;
    }
    int runModal(ui::Form&) override { return 0; }
    std::optional<std::string> openFileName(const ui::FileDialogOptions&) override { return {}; }
    std::optional<std::string> saveFileName(const ui::FileDialogOptions&) override { return {}; }
    std::optional<std::string> folderName(const ui::FileDialogOptions&) override { return {}; }
    // The path and the copies are filled in even when accept is false, so a caller that is refused
    // must go by the return value and not by the options.
    bool printDialog(ui::PrintOptions& options) override {
        asked = options;
        options.pdfPath = pdfPath;
        options.copies = copies;
        return accept;
    }
    bool openDocument(const std::string&) override { return false; }
    std::optional<std::string> inputText(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
};

// One object is both the host handed to startJob and the factory whose jobs the test reads back
// afterwards with jobs() and lastJob().
class RecordingHost : public DialogHost, public print::RecordingFactory {};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fonts

TEST(PrintFonts, AbsentFacesFallBackToMetricCompatibleOnes) {
    struct Case {
        const char* name;
        const char* substitute;
    };
    for (const Case& c : {Case{"Times New Roman", "Liberation Serif"}, Case{"Arial", "Liberation Sans"},
                          Case{"Courier New", "Liberation Mono"}}) {
        const std::string family = print::resolveFamily(c.name);
        // The expected name depends on the fonts of the machine running the test: a face that is
        // installed must be kept, and the substitute is expected only where it is absent.
        if (QFontDatabase::hasFamily(QString::fromLatin1(c.name)))
            EXPECT_EQ(family, c.name);
        else
            EXPECT_EQ(family, c.substitute) << c.name;
    }
    EXPECT_EQ(print::resolveFamily("Liberation Serif"), "Liberation Serif");
}

// The digits of Times New Roman are half an em wide, those of Arial 0.556 em: ten digits in 11
// points at 600 dots per inch (an em of 91.67 pixels) measure 458 and 510 pixels.
TEST(PrintFonts, WidthsFollowTheFaceAndTheResolution) {
    // The expected width is that of ten digits at 11 points, in pixels of the given resolution. At
    // 300 dots per inch the em is 11 / 72 * 300 = 45.83 pixels, so ten half-em digits give 229.
    struct Case {
        const char* face;
        int dpi;
        unsigned style;
        int expected;
    };
    const Case cases[] = {
        {"Times New Roman", 600, print::fsNone, 458},
        {"Times New Roman", 300, print::fsNone, 229},
        {"Times New Roman", 600, print::fsBold, 458},  // bold digits keep the width
        {"Arial", 600, print::fsNone, 510},
    };
    for (const Case& c : cases) {
        print::RecordingPrinter p(c.dpi, c.dpi);
        p.setFont({c.face, 11, c.style});
        // The margin of 3 pixels leaves room for rounding and hinting but still tells Arial's 510
        // from the 458 of Times New Roman.
        EXPECT_NEAR(p.textWidth("0123456789"), c.expected, 3) << c.face << " " << c.dpi;
    }
    print::RecordingPrinter p;
    p.setFont({"Times New Roman", 11, print::fsNone});
    // A caption of letters is measured here because letters grow wider in bold, while the digits
    // would show no difference.
    const int regular = p.textWidth("INFORMATION TO PRINTER");
    p.setFontStyle(print::fsBold);
    EXPECT_GT(p.textWidth("INFORMATION TO PRINTER"), regular);
    // Changing the size must keep the face. The style is still bold at this point, which does not
    // disturb the sum: bold digits are as wide as regular ones, so doubling 11 points to 22
    // doubles 458 to 916.
    p.setFontSize(22);
    EXPECT_NEAR(p.textWidth("0123456789"), 2 * 458, 4);
}

// A layout worked out from textWidth on a recording printer holds on paper only if both backends
// agree, so they are compared text by text at the same resolution. One pixel of difference is
// allowed for rounding. No document is begun: measuring has to work before beginDoc.
TEST(PrintFonts, BothBackendsMeasureAlike) {
    QTemporaryDir dir;
    ui::PrintOptions options;
    options.pdfPath = dir.filePath("m.pdf").toStdString();
    print::QtPrinter qt(options, 600);
    print::RecordingPrinter rec(600, 600);
    for (const print::Font& f : {print::Font{"Times New Roman", 11, print::fsNone},
                                 print::Font{"Times New Roman", 11, print::fsBold},
                                 print::Font{"Arial", 10, print::fsBold}}) {
        qt.setFont(f);
        rec.setFont(f);
        for (const char* text : {"Open Deals with Deposits", "(1234.56)", "Qvd 07/18"})
            EXPECT_NEAR(qt.textWidth(text), rec.textWidth(text), 1) << f.name << ": " << text;
    }
}

// ---------------------------------------------------------------------------------------------
// The recording backend

TEST(RecordingPrinter, KeepsRunsWithPositionFontAndPage) {
    print::RecordingPrinter p(600, 600);
    p.setTitle("Job");
    p.beginDoc();
    // pageNumber() counts from 1, while pages(), pageText() and the page argument of findText()
    // count from 0. The second page is therefore number 2 here and index 1 in the checks below.
    EXPECT_EQ(p.pageNumber(), 1);
    p.setFont({"Times New Roman", 11, print::fsBold});
    p.textOut(250, 200, "HEADING");
    // The font changes after the first run was recorded. Each run has to keep the font it was
    // printed with, which the checks on texts[0] and texts[1] confirm.
    p.setFont({"Arial", 10, print::fsNone});
    p.textOut(300, 300, "12");
    p.newPage();
    EXPECT_EQ(p.pageNumber(), 2);
    p.setPenWidth(3);
    p.line(0, 400, 500, 400);
    p.endDoc();

    ASSERT_EQ(p.pageCount(), 2);
    // The sizes are asserted, not just expected, because the lines after them index into these
    // vectors and would read past the end if a run were missing.
    ASSERT_EQ(p.pages()[0].texts.size(), 2u);
    const print::TextRun& h = p.pages()[0].texts[0];
    EXPECT_EQ(h.x, 250);
    EXPECT_EQ(h.y, 200);
    EXPECT_TRUE(h.font.bold());
    EXPECT_EQ(h.font.name, "Times New Roman");
    EXPECT_EQ(p.pages()[0].texts[1].font, (print::Font{"Arial", 10, print::fsNone}));
    EXPECT_TRUE(p.pages()[1].texts.empty());
    ASSERT_EQ(p.pages()[1].rules.size(), 1u);
    EXPECT_EQ(p.pages()[1].rules[0].penWidth, 3);
    // The addresses are compared, so findText must return the stored run itself and not a copy.
    // Searching page index 1 gives a null pointer because "12" stands on the first page.
    EXPECT_EQ(p.findText("12"), &p.pages()[0].texts[1]);
    EXPECT_EQ(p.findText("12", 1), nullptr);
    EXPECT_EQ(p.documentsBegun(), 1);
    EXPECT_EQ(p.documentsEnded(), 1);
}

TEST(RecordingPrinter, DrawingOutsideADocumentIsAFault) {
    print::RecordingPrinter p;
    EXPECT_THROW(p.textOut(0, 0, "x"), print::Error);
    EXPECT_THROW(p.newPage(), print::Error);
    EXPECT_THROW(p.endDoc(), print::Error);
    // The refused second beginDoc must leave the open document as it was: the endDoc after it has
    // to succeed, and drawing is a fault again once it has run.
    p.beginDoc();
    EXPECT_THROW(p.beginDoc(), print::Error);
    p.endDoc();
    EXPECT_THROW(p.line(0, 0, 1, 1), print::Error);
    // Reading a finished document is allowed, but this one has a single page, so index 5 is out of
    // range and throws.
    EXPECT_THROW(p.pageText(5), print::Error);
}

// A text running off the foot of the printable page is named, with its page; a line whose descent
// alone reaches past the foot stands on the sheet. Every ended document goes through the program-wide check
// (the test programs' own fails the test), so the check here is swapped in and put back.
TEST(RecordingPrinter, TextsRunningOffTheFootOfThePageAreFound) {
    print::RecordingPrinter p(600, 600);
    const int foot = p.pageHeight();
    std::vector<std::string> checked;
    // The check is shared by all recording printers, and this lambda refers to the local
    // `checked`. It must be replaced before the test returns, or a later document would write
    // through a dangling reference. No fatal assertion stands between the swap and the restore,
    // since it would leave the test early.
    const auto before = print::RecordingPrinter::setDocumentCheck(
        [&](const print::RecordingPrinter& ended) { checked = ended.textsBelowPage(); });
    p.beginDoc();
    p.textOut(250, 100, "Top");
    const int line = p.textHeight("Fits");
    p.textOut(250, foot - line + 5, "Fits");  // only its descent reaches 5 dots past the foot
    p.newPage();
    // Starting a third of a line above the foot puts about two thirds of the line's height below
    // it, too much to be the descent alone.
    p.textOut(250, foot - line / 3, "Off");  // its baseline past the foot
    p.endDoc();
    print::RecordingPrinter::setDocumentCheck(before);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_NE(checked[0].find("page 2: \"Off\""), std::string::npos) << checked[0];
    // The list can be asked for again after the document has ended and must match what the check
    // saw from within endDoc.
    EXPECT_EQ(p.textsBelowPage(), checked);
}

TEST(RecordingPrinter, PageSizeFollowsResolutionAndOrientation) {
    // Unequal resolutions show which one each side uses. The printable area is 8 by 10.5 inches,
    // so upright it is 8 * 600 = 4800 by 10.5 * 300 = 3150. Turned, the inches change places but
    // the resolutions stay with their axes: 10.5 * 600 = 6300 by 8 * 300 = 2400.
    print::RecordingPrinter p(600, 300);
    EXPECT_EQ(p.pageWidth(), 4800);
    EXPECT_EQ(p.pageHeight(), 3150);
    p.setOrientation(print::Orientation::Landscape);
    EXPECT_EQ(p.pageWidth(), 6300);
    EXPECT_EQ(p.pageHeight(), 2400);
}

// At 600 dots per inch a cell is 50 pixels wide and a row 100 pixels high.
TEST(RecordingPrinter, PageRendersAsACharacterGrid) {
    struct Run {
        int x, y;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Run> runs;
        print::GridOptions grid;
        std::string expected;
    };
    // In the rounding case 24 / 50 and 49 / 100 round down to cell 0, while 25 and 50 round up to
    // cell 1. The run at -26 starts in column -1, so its "c" is cut off and its "d" lands in
    // column 0 over the earlier "a". In the origin case the first two grid numbers are the cell
    // size and the next two the origin: y 225 is (225 - 150) / 75 = row 1.
    const std::vector<Case> cases = {
        {"cells and rows", {{0, 0, "AB"}, {100, 100, "CD"}, {0, 300, "E"}}, {}, "AB\n  CD\n\nE\n"},
        {"nearest cell: half a cell rounds on", {{24, 49, "a"}, {25, 50, "b"}, {-26, 0, "cd"}}, {}, "d\n b\n"},
        {"a later run prints over an earlier one",
         {{0, 0, ". . . . . . . ."}, {100, 0, "Gross"}, {550, 0, "12.00"}},
         {},
         ". Gross . .12.00\n"},
        {"origin and Line8 rows", {{275, 150, "top"}, {275, 225, "next"}}, {50, 75, 275, 150, false}, "top\nnext\n"},
        {"non-ASCII text takes a cell per character", {{0, 0, "\u00e9t\u00e9"}, {150, 0, "x"}}, {}, "\u00e9t\u00e9x\n"},
        {"empty page", {}, {}, ""},
    };
    for (const Case& c : cases) {
        print::RecordingPrinter p(600, 600);
        p.beginDoc();
        for (const Run& r : c.runs) p.textOut(r.x, r.y, r.text);
        p.endDoc();
        EXPECT_EQ(p.pageText(0, c.grid), c.expected) << c.what;
    }
}

TEST(RecordingPrinter, RulesShowOnTheGridWhenAsked) {
    print::RecordingPrinter p(600, 600);
    p.beginDoc();
    p.rectangle(0, 0, 250, 200);
    p.line(300, 100, 500, 100);
    p.textOut(50, 100, "in");
    p.endDoc();
    // The rectangle spans columns 0 to 250 / 50 = 5 and rows 0 to 200 / 100 = 2, and the line
    // fills columns 6 to 9 of row 1. Zeros for the cell size give the usual 50 by 100 grid.
    // Without the flag row 0 holds nothing, which leaves the empty first line.
    EXPECT_EQ(p.pageText(0, {0, 0, 0, 0, true}), "|----|\n|in  |----\n|----|\n");
    EXPECT_EQ(p.pageText(0), "\n in\n");
}

// ---------------------------------------------------------------------------------------------
// The Qt backend

TEST(QtPrinter, PrintsPagesToAPdfFile) {
    QTemporaryDir dir;
    ui::PrintOptions options;
    options.pdfPath = dir.filePath("out.pdf").toStdString();
    options.title = "Tavrino Print";
    print::QtPrinter p(options, 600);
    EXPECT_EQ(p.outputFile(), options.pdfPath);
    EXPECT_EQ(p.dpiX(), 600);
    EXPECT_EQ(p.dpiY(), 600);
    EXPECT_EQ(p.pageWidth(), 8 * 600);  // letter less quarter-inch edges
    EXPECT_EQ(p.pageHeight(), 21 * 300);

    p.beginDoc();
    p.textOut(600, 600, "FIRST PAGE TEXT");
    p.setPenWidth(3);
    p.line(600, 800, 3000, 800);
    p.rectangle(600, 900, 3000, 1500);
    p.newPage();
    p.setFont({"Arial", 10, print::fsBold});
    p.textOut(600, 600, "SECOND PAGE");
    p.endDoc();

    // The file is read after endDoc, when it is complete. pdftotext ends each page with a form
    // feed, so the text before the first one is page one. If the tool cannot run, the text is
    // empty and the assertion below fails.
    const std::string text = runCommand("pdftotext -layout '" + options.pdfPath + "' -");
    const auto ff = text.find('\f');
    ASSERT_NE(ff, std::string::npos) << text;
    EXPECT_NE(text.substr(0, ff).find("FIRST PAGE TEXT"), std::string::npos) << text;
    EXPECT_NE(text.substr(ff).find("SECOND PAGE"), std::string::npos) << text;
    const std::string info = runCommand("pdfinfo '" + options.pdfPath + "'");
    EXPECT_NE(info.find("Tavrino Print"), std::string::npos) << info;
    // The line break is part of the searched text so that the count has to end after the 2.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792"), std::string::npos) << info;  // letter
}

// The print dialog's "pages from .. to": only those pages reach the paper, each on a sheet of its own.
TEST(QtPrinter, OnlyThePagesChosenInTheDialogArePrinted) {
    struct Case {
        int from, to;
        const char* pages;  // the pages found in the PDF, in order
    };
    // 0 to 0 means no range was chosen and prints everything. A range reaching past the end, 4 to
    // 9, prints the pages that exist.
    const Case cases[] = {{0, 0, "1234"}, {2, 3, "23"}, {1, 1, "1"}, {4, 9, "4"}, {3, 3, "3"}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ui::PrintOptions options;
        options.pdfPath = dir.filePath("range.pdf").toStdString();
        options.fromPage = c.from;
        options.toPage = c.to;
        print::QtPrinter p(options, 300);
        p.beginDoc();
        for (int page = 1; page <= 4; ++page) {
            if (page > 1) p.newPage();
            // The number counts every page of the document, including those left out of the print:
            // with the range 2 to 3 it still runs from 1 to 4.
            EXPECT_EQ(p.pageNumber(), page);
            p.textOut(300, 300, "PAGE" + std::to_string(page) + "OF4");
            p.line(300, 500, 900, 500);
        }
        p.endDoc();
        const std::string text = runCommand("pdftotext '" + options.pdfPath + "' -");
        std::string found;
        int sheets = 0;
        std::istringstream in(text);
        for (std::string part; std::getline(in, part, '\f');) {
            // The piece after the last form feed holds no page and is passed over. A blank sheet
            // would be passed over here too, but the page count from pdfinfo below would then be
            // too high.
            if (part.find_first_not_of(" \n") == std::string::npos) continue;
            ++sheets;
            const auto at = part.find("PAGE");
            ASSERT_NE(at, std::string::npos) << part;
            // The character after "PAGE" is the page's digit: "PAGE3OF4" adds "3". If two pages
            // shared a sheet, the second digit would be missing from `found`.
            found += part.substr(at + 4, 1);
        }
        EXPECT_EQ(found, c.pages) << c.from << "-" << c.to;
        const std::string info = runCommand("pdfinfo '" + options.pdfPath + "'");
        EXPECT_NE(info.find("Pages:           " + std::to_string(std::string(c.pages).size()) + "\n"),
                  std::string::npos)
            << c.from << "-" << c.to << "\n" << info;
    }
}

// The sheet chosen in the print dialog reaches the paper; without a choice the sheet is a letter.
TEST(QtPrinter, ThePaperChosenInTheDialogIsUsed) {
    struct Case {
        int sizeId;
        double widthPt, heightPt;
        const char* pdfSize;
    };
    // pdfinfo gives sizes in points, 72 to the inch: legal is 8.5 * 72 = 612 by 14 * 72 = 1008.
    // The width and height count for the custom size; the named size is given with zeros.
    const Case cases[] = {{-1, 0, 0, "612 x 792"},
                          {static_cast<int>(QPageSize::Legal), 0, 0, "612 x 1008"},
                          {static_cast<int>(QPageSize::Custom), 576, 720, "576 x 720"}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ui::PrintOptions options;
        options.pdfPath = dir.filePath("paper.pdf").toStdString();
        options.paperSizeId = c.sizeId;
        options.paperWidthPt = c.widthPt;
        options.paperHeightPt = c.heightPt;
        print::QtPrinter p(options, 300);
        p.beginDoc();
        p.textOut(300, 300, "SHEET");
        p.endDoc();
        const std::string info = runCommand("pdfinfo '" + options.pdfPath + "'");
        EXPECT_NE(info.find(c.pdfSize), std::string::npos) << c.sizeId << "\n" << info;
    }
}

TEST(QtPrinter, AnUnwritableFileIsReportedAtTheStart) {
    ui::PrintOptions options;
    options.pdfPath = "/nonexistent-folder/x/out.pdf";
    print::QtPrinter p(options, 300);
    // Creating the printer on a bad path does not fail; beginDoc does, with the path in its text.
    // The failed start must also leave no document open, which printing() shows afterwards.
    try {
        p.beginDoc();
        FAIL() << "no error";
    } catch (const print::Error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/x/out.pdf"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(p.printing());
}

TEST(QtPrinter, LandscapeTurnsThePage) {
    QTemporaryDir dir;
    ui::PrintOptions options;
    options.pdfPath = dir.filePath("l.pdf").toStdString();
    print::QtPrinter p(options, 300);
    // The page is turned before any document is begun, and the size must follow at once so that a
    // layout can be computed from it: 10.5 * 300 = 3150 by 8 * 300 = 2400.
    p.setOrientation(print::Orientation::Landscape);
    EXPECT_EQ(p.pageWidth(), 3150);
    EXPECT_EQ(p.pageHeight(), 2400);
}

// ---------------------------------------------------------------------------------------------
// Starting a job

TEST(StartJob, CancelledDialogGivesNoPrinter) {
    DialogHost host;
    host.accept = false;
    EXPECT_EQ(print::startJob(host, "Tavrino Print"), nullptr);
    // The title must be in the options before the dialog is shown, so it is recorded even though
    // the job was cancelled.
    EXPECT_EQ(host.asked.title, "Tavrino Print");
}

TEST(StartJob, TheDialogsChoicesReachThePrinter) {
    QTemporaryDir dir;
    DialogHost host;
    host.pdfPath = dir.filePath("job.pdf").toStdString();
    host.copies = 3;
    auto printer = print::startJob(host, "Report");
    ASSERT_NE(printer, nullptr);
    // This host makes no printers of its own, so the job must be the Qt backend. The cast gives
    // access to outputFile(), while copies and title are read through the pointer startJob
    // returned.
    auto* qt = dynamic_cast<print::QtPrinter*>(printer.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->outputFile(), host.pdfPath);
    EXPECT_EQ(printer->copies(), 3);
    EXPECT_EQ(printer->title(), "Report");
}

TEST(StartJob, AHostThatMakesPrintersSuppliesThem) {
    RecordingHost host;
    host.copies = 2;
    auto printer = print::startJob(host, "Report");
    ASSERT_NE(printer, nullptr);
    ASSERT_EQ(host.jobs().size(), 1u);
    EXPECT_EQ(host.lastJob(), printer.get());
    EXPECT_EQ(printer->copies(), 2);
    printer->beginDoc();
    printer->textOut(0, 0, "kept");
    printer->endDoc();
    // The caller lets go of its printer before the page is read. The host must keep the recording
    // alive beyond that, or lastJob() would point at a destroyed object.
    printer.reset();
    EXPECT_EQ(host.lastJob()->pageText(0), "kept\n");
}
