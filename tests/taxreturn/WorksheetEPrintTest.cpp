// The printed Worksheet E: the tax table of the period, the amounts ending at one column with a
// blank before a long one, the organization block, the notes measured from the printable edge, every
// text and rule of the page at its place, and one worksheet printed as PDF through the real backend
// and read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "platform_print/RunCommand.h"
#include "support/PrintedPlaces.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/WorksheetEPrint.h"

using core::Amount;
using core::Date;
using taxreturn::WorksheetEPage;

namespace {

// One page drawn on a recording printer of 600 dots an inch (a line 100 pixels, a column 50).
struct Printed {
    // The frame is local to the constructor, but the printer is a member, so the recorded page
    // outlives the drawing and the tests can read it.
    print::RecordingPrinter printer;
    // Runs one complete print: the printer is prepared before its metrics are taken, and the
    // drawing stands between begin and end of the frame. A nonzero leftRight shifts the frame by
    // half a column per unit, which the test of the notes relies on.
    explicit Printed(const WorksheetEPage& page, int leftRight = 0) {
        app::FrameSettings settings;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, taxreturn::worksheetELayout());
        f.begin();
        taxreturn::drawWorksheetE(f, page);
        f.end();
    }
    // The result points into the recorded page, so it may be used only while this Printed lives.
    // It is null when nothing matches, so a test that dereferences it should assert it first.
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
    // The runs whose text is exactly `s`.
    std::vector<const print::TextRun*> all(const std::string& s) const {
        // Exact comparison matters for short texts: "1" must not match "10" or "11", and the
        // licence "12345" is also a part of the federal ID "41-1234567".
        std::vector<const print::TextRun*> out;
        for (const print::TextRun& t : printer.pages().at(0).texts)
            if (t.text == s) out.push_back(&t);
        return out;
    }
};

// At 600 dots an inch this gives 12 columns and 6 lines to the inch. kLeft is 350, the x of cell 0
// when the frame has no sideways offset.
constexpr int C = 50, L = 100, kLeft = 7 * C;

// Month and year are taken from the first day, so the three cannot disagree. The amounts keep
// their defaults and print as 0.00. The default month lies after July 1, 2023 and so gets the
// later tax table.
WorksheetEPage aPage(Date first = Date::fromYmd(2024, 3, 1)) {
    WorksheetEPage p;
    p.thisMon1st = first;
    p.month = first.month();
    p.year = first.year();
    p.orgName = "Lakeside Lions";
    p.orgLic = "12345";
    p.orgFedID = "41-1234567";
    p.orgTaxID = "7654321";
    return p;
}

TEST(WorksheetEPage, TheTaxTableFollowsThePeriodsFirstDay) {
    struct Case {
        Date first;
        std::vector<const char*> shown, absent;
    };
    // The two months lie on either side of the change on July 1, 2023. Each add is the tax on all
    // lower brackets. Before: 9% of 87,500 is 7,875, plus 18% of 35,000 is 14,175, plus 27% of
    // 35,000 is 23,625. After: 8%, 17% and 25% give 7,000, 12,950 and 21,700 the same way.
    const Case cases[] = {
        {Date::fromYmd(2023, 6, 1),
         {".090 ( 9.0%)", ".180 (18.0%)", ".270 (27.0%)", ".360 (36.0%)", "$     7,875", "$     14,175", "$     23,625"},
         {".080 (8.0%)", "$     7,000", "$     12,950", "$     21,700"}},
        {Date::fromYmd(2023, 7, 1),
         {".080 (8.0%)", ".170 (17.0%)", ".250 (25.0%)", ".335 (33.50%)", "$     7,000", "$     12,950", "$     21,700"},
         {".090 ( 9.0%)", "$     7,875", "$     14,175", "$     23,625"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toString());
        const Printed p(aPage(c.first));
        // Each text must appear exactly once and those of the other period not at all, so a table
        // mixing old rates with new adds fails.
        for (const char* s : c.shown) EXPECT_EQ(p.all(s).size(), 1u) << s;
        for (const char* s : c.absent) EXPECT_TRUE(p.all(s).empty()) << s;
        // The rows stand one line apart under the header, rate and add in their columns.
        const auto* header = p.find("Result By");
        const auto* rate = p.all(c.shown[3]).front();
        ASSERT_TRUE(header && rate);
        // shown[3] is the rate of the fourth and last row, hence four lines below the header.
        // shown[6] is the add of that same row.
        EXPECT_EQ(rate->y - header->y, 4 * L);
        EXPECT_EQ(rate->x, kLeft + 46 * C);
        EXPECT_EQ(p.all(c.shown[6]).front()->x, kLeft + 62 * C);
    }
}

TEST(WorksheetEPage, AmountsEndAtOneColumnWithABlankBeforeALongOne) {
    // The blank appears from seven characters on, with the sign and the decimal point counted:
    // "-12.00" has six and stays as it is, "-123.00" has seven and gets one.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.56", " 1234.56"}, {"123.45", "123.45"}, {"-12.00", "-12.00"}, {"-123.00", " -123.00"}, {"0", "0.00"}};
    for (auto [amount, printed] : cases) {
        Amount a;
        ASSERT_TRUE(Amount::parse(amount, a));
        EXPECT_EQ(taxreturn::worksheetEAmount(a), printed) << amount;
    }
    WorksheetEPage page = aPage();
    ASSERT_TRUE(Amount::parse("1234.56", page.lines.m6E));  // line 8
    ASSERT_TRUE(Amount::parse("123.45", page.lines.m7E));   // line 9
    const Printed p(page);
    const auto* long8 = p.find(" 1234.56");
    const auto* short9 = p.find("123.45");
    ASSERT_TRUE(long8 && short9);
    // A text is placed by its left end, so the start is cell 80 less the length. " 1234.56" has
    // eight characters with its blank and starts at cell 72; "123.45" has six and starts at cell
    // 74. Both end at cell 80.
    EXPECT_EQ(long8->x, kLeft + (80 - 8) * C);
    EXPECT_EQ(short9->x, kLeft + (80 - 6) * C);
    EXPECT_EQ(short9->y - long8->y, 3 * L);  // three lines after line 8
}

TEST(WorksheetEPage, TheElevenLinesWithTheirNumbersReferencesAndRules) {
    const Printed p(aPage());
    const print::TextRun* previous = nullptr;
    for (int n = 1; n <= 11; ++n) {
        const auto numbers = p.all(std::to_string(n));
        // Each line number is printed twice on the same height, once at the left of the line and
        // once before the amount. The assertion also guards the indexing of both entries here and
        // in the loop over the gaps.
        ASSERT_EQ(numbers.size(), 2u) << n;
        EXPECT_EQ(numbers[0]->y, numbers[1]->y);
        EXPECT_TRUE(numbers[0]->font.bold());
        if (previous) {
            EXPECT_GT(numbers[0]->y, previous->y);
        }
        previous = numbers[0];
    }
    const int gaps[] = {2, 2, 2, 2, 2, 3, 2, 3, 2, 2};  // lines between line n and n + 1
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(p.all(std::to_string(n + 1))[0]->y - p.all(std::to_string(n))[0]->y, gaps[n - 1] * L) << n;
    EXPECT_EQ(p.find("(Tax Return, form G1 line 9)")->x, kLeft + 38 * C);
    EXPECT_FALSE(p.find("form G1 line 10"));
    const auto* line11 = p.find("Combined Receipt Tax Due This Month");
    ASSERT_TRUE(line11);
    EXPECT_TRUE(line11->font.bold());
    EXPECT_EQ(p.find("(line 9 minus line 10)")->x, kLeft + 35 * C);
    // The short rules under the amounts of lines 5, 7 and 10.
    int shortRules = 0;
    // The ends at cells 71 and 80 tell these rules from the longer ones of the organization block,
    // and equal y values leave out the uprights.
    for (const print::Rule& r : p.printer.pages()[0].rules)
        if (r.x1 == kLeft + 71 * C && r.x2 == kLeft + 80 * C && r.y1 == r.y2) ++shortRules;
    EXPECT_EQ(shortRules, 3);
    // The page holds everything, the revision mark last.
    const auto* mark = p.find("Qvd 07/19");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text, "Qvd 07/19");
    // The comparison allows equality because the mark itself is among the texts walked here.
    for (const print::TextRun& t : p.printer.pages()[0].texts) EXPECT_LE(t.y, mark->y) << t.text;
    EXPECT_LT(mark->y + L, p.printer.pageHeight());
}

TEST(WorksheetEPage, AnEmptyOrganizationNameLeavesLicenceAndMonthOut) {
    // The page with a name comes first to show that these texts do print; without it their absence
    // from the second page would prove nothing.
    const Printed named(aPage());
    EXPECT_EQ(named.all("12345").size(), 1u);
    EXPECT_TRUE(named.find("March  2024"));
    EXPECT_EQ(named.find("41-1234567")->x, kLeft + 44 * C);
    WorksheetEPage page = aPage();
    page.orgName.clear();
    const Printed unnamed(page);
    // The name decides over the licence and the month alone; the federal and the state tax numbers
    // print without it.
    EXPECT_TRUE(unnamed.all("12345").empty());
    EXPECT_FALSE(unnamed.find("March"));
    EXPECT_TRUE(unnamed.find("41-1234567"));
    EXPECT_TRUE(unnamed.find("7654321"));
}

TEST(WorksheetEPage, TheNotesStandFromThePrintableEdgeWhateverTheOffset) {
    for (int offset : {0, 4, -6}) {
        SCOPED_TRACE(offset);
        const Printed p(aPage(), offset);
        const int left = kLeft + offset * C / 2;
        EXPECT_EQ(p.find("Interest and other income")->x, left + 3 * C);
        EXPECT_EQ(p.find("Usually enter line 11 on the Tax Return (Form G1) line 13.")->x, 38 * C);
        EXPECT_EQ(p.find("If line 11 is negative, enter on Form-G1 line 19, enter 0.00 on line 13.")->x, 38 * C);
        EXPECT_EQ(p.find("Note:")->x, left);
    }
}

// The worksheet goes out on a portrait page in as many copies as the person asked for in the print
// dialog: unlike the State forms, it sets no number of copies of its own.
TEST(WorksheetEPage, AsManyCopiesAsThePrintDialogHeld) {
    print::RecordingPrinter printer;
    printer.setCopies(3);
    // Landscape is set beforehand so that the portrait found at the end must come from the print
    // run and not from the printer's starting state.
    printer.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, taxreturn::worksheetELayout());
    f.begin();
    taxreturn::drawWorksheetE(f, aPage());
    f.end();
    EXPECT_EQ(printer.copies(), 3);
    EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
}

// The page against the Department's worksheet, as a person checks it: every text at its cell and
// height in its face, the dot leaders, both copies of each line number, the amounts (0.00 where the
// month has none), nothing else, and every rule. A line is 100 dots and a cell 50; the page starts
// two lines down and seven cells in; the notes on line 11 stand 38 cells from the printable edge.
constexpr int X(int cell) { return kLeft + cell * C; }

TEST(WorksheetEPage, EveryTextAndRuleWhereTheFormHasIt) {
    WorksheetEPage page = aPage();
    ASSERT_TRUE(Amount::parse("12.50", page.lines.m5C));  // line 1
    ASSERT_TRUE(Amount::parse("308", page.lines.m9E));    // line 11
    const Printed p(page);
    // Amounts are entered by their left end, so the cell depends on the length: "12.50" starts at
    // 75 and "308.00" at 74, both ending at 80. In the tax table the "Over" and "Subtract" figures
    // of a row are the same.
    std::vector<testsupport::Placed> items = {
        {"MINNESOTA REVENUE", X(0), 200, "T12b"},
        {"E", X(77), 200, "A12"},
        {"Worksheet E -- Lawful Gambling Combined Receipts Tax", X(0), 350, "A14b"},
        {"Keep for your records. Do not mail to the Department of Revenue.", X(0), 550, "T9b"},
        {"Federal ID Number", X(42), 710, "T9"},
        {"Minnesota Tax ID", X(55), 710, "T9"},
        {"License Number", X(68), 710, "T9"},
        {"41-1234567", X(44), 809, "T11"},
        {"7654321", X(57), 809, "T11"},
        {"12345", X(70), 809, "T11"},
        {"Organization Name", X(0), 920, "T9"},
        {"Month and Year", X(67), 920, "T9"},
        {"Lakeside Lions", X(0), 1020, "T11"},
        {"March  2024", X(67), 1020, "T11"},
        {"On Net Profit", X(45), 1170, "T11"},
        {"Interest and other income", X(3), 1320, "T11"},
        {"(Tax Return, form G1 line 5)", X(38), 1320, "T11"},
        {"12.50", X(75), 1320, "T11"},
        {"Electronic Linked Bingo", X(3), 1520, "T11"},
        {"(Tax Return, form G1 line 6)", X(38), 1520, "T11"},
        {"Tipboards ", X(3), 1720, "T11"},
        {"(Tax Return, form G1 line 7)", X(38), 1720, "T11"},
        {"Pulltabs", X(3), 1920, "T11"},
        {"(Tax Return, form G1 line 8)", X(38), 1920, "T11"},
        {"Electronic Pulltabs", X(3), 2120, "T11"},
        {"(Tax Return, form G1 line 9)", X(38), 2120, "T11"},
        {"Sub-Total  (Add lines 1 through 5)", X(3), 2320, "T11"},
        {"Last Month's Combined Receipts Total (Worksheet-E line 8. See note below.)", X(3), 2620, "T11"},
        {"This Month's Combined Receipts Total  (Add lines 6 and 7)", X(3), 2820, "T11"},
        {"Total Tax Due  (Tax amount from the Tax Table below)", X(3), 3120, "T11"},
        {"Last Month's Total Tax Due (Worksheet-E line 9, see note below)", X(3), 3320, "T11"},
        {"Combined Receipt Tax Due This Month", X(3), 3520, "T11b"},
        {"(line 9 minus line 10)", X(35), 3520, "T11"},
        {"308.00", X(74), 3520, "T11"},
        {"Usually enter line 11 on the Tax Return (Form G1) line 13.", 38 * C, 3720, "T10b"},
        {"If line 11 is negative, enter on Form-G1 line 19, enter 0.00 on line 13.", 38 * C, 3820, "T10b"},
        {"COMBINED RECEIPTS TAX TABLE (On Net)", X(27), 4120, "T10"},
        {"If the amount on line 8 is  . . .", X(10), 4320, "T10"},
        {"Multiply the", X(46), 4420, "T10"},
        {"Over", X(10), 4520, "T10"},
        {"and", X(20), 4520, "T10"},
        {"Under", X(25), 4520, "T10"},
        {"Subtract", X(36), 4520, "T10"},
        {"Result By", X(46), 4520, "T10"},
        {"and", X(58), 4520, "T10"},
        {"Add", X(64), 4520, "T10"},
        {"       0.00", X(10), 4620, "T10"},
        {"$  87,500", X(25), 4620, "T10"},
        {"       0.00", X(36), 4620, "T10"},
        {".080 (8.0%)", X(46), 4620, "T10"},
        {"", X(62), 4620, "T10"},  // the first row adds nothing
        {"$  87,500", X(10), 4720, "T10"},
        {"$122,500", X(25), 4720, "T10"},
        {"$  87,500", X(36), 4720, "T10"},
        {".170 (17.0%)", X(46), 4720, "T10"},
        {"$     7,000", X(62), 4720, "T10"},
        {"$122,500", X(10), 4820, "T10"},
        {"$157,500", X(25), 4820, "T10"},
        {"$122,500", X(36), 4820, "T10"},
        {".250 (25.0%)", X(46), 4820, "T10"},
        {"$     12,950", X(62), 4820, "T10"},
        {"$157,500", X(10), 4920, "T10"},
        {"       -", X(25), 4920, "T10"},
        {"$157,500", X(36), 4920, "T10"},
        {".335 (33.50%)", X(46), 4920, "T10"},
        {"$     21,700", X(62), 4920, "T10"},
        {". . . and enter the result on Line 9 of this Worksheet.", X(32), 5220, "T10"},
        {"Note:", X(0), 5620, "T10b"},
        {"Use 0.00 in July of each year for lines 7 and 10 above. ", X(0), 5720, "T10b"},
        {"Qvd 07/19", X(0), 5920, "T10"},
    };
    const std::string leader = testsupport::dotLeader(40) + "  ";
    const int lineY[11] = {1320, 1520, 1720, 1920, 2120, 2320, 2620, 2820, 3120, 3320, 3520};
    for (int n = 1; n <= 11; ++n) {
        items.push_back({leader, X(9), lineY[n - 1], "T10"});
        items.push_back({std::to_string(n), X(64), lineY[n - 1], "A10b"});
        items.push_back({std::to_string(n), X(1), lineY[n - 1], "A10b"});
        if (n != 1 && n != 11) items.push_back({"0.00", X(76), lineY[n - 1], "T11"});
    }
    testsupport::expectOnlyPlaced(p.printer.pages().at(0), items);

    // The rules: the organization block's (its uprights half a cell left of their columns), the short
    // rules under lines 5, 7 and 10, and the tax table's header underlines.
    const int h = C / 2;
    std::vector<testsupport::RuleLine> rules = {
        {X(42) - h, 700, X(80), 700},        {X(0), 910, X(80), 910},           {X(42) - h, 710, X(42) - h, 910},
        {X(55) - h, 710, X(55) - h, 910},    {X(67) - h, 710, X(67) - h, 910},  {X(0), 1120, X(80), 1120},
        {X(67) - h, 920, X(67) - h, 1120},   {X(71), 2220, X(80), 2220},        {X(71), 2720, X(80), 2720},
        {X(71), 3420, X(80), 3420},
    };
    // The underlines are eight cells wide, start at the header columns and lie ten dots above the
    // first row at 4620. Only the first pair names its type; the list takes its element type from
    // it, so it must stay spelled out.
    for (auto [from, to] : {std::pair{10, 18}, {25, 33}, {36, 44}, {46, 54}, {62, 70}})
        rules.push_back({X(from), 4610, X(to), 4610});
    testsupport::expectRules(p.printer.pages().at(0), rules);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, since TEST_F takes
// the suite name from the class.
class WorksheetEPdf : public g1test::G1Fixture {};

TEST_F(WorksheetEPdf, OneWorksheetThroughTheRealBackend) {
    addDeal("1");
    // The two records stand for last month's year to date and its tax, so they are dated on the
    // last day of February.
    addCheck("6E", "02/29/2024", "90000", {{"SITE", "000"}});
    addCheck("7E", "02/29/2024", "7200", {{"SITE", "000"}});
    host.mode = b2test::B2Host::Mode::Real;
    const std::string pdf = folder + "/worksheet-e.pdf";
    // The handler has to be registered before the menu click that opens the dialog. Inside it, the
    // print and the message are announced before the Begin button is clicked, because that click
    // sets them off.
    host.expectModal("TSchedEFrm", [&](ui::Form&) {
        TSchedEFrm& d = *reg.SchedEFrm;
        // The index counts from zero, so 2 is March.
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setText("2024");
        d.setDisplayItem(1);
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTED COMPLETE.");
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSchedEClick();
    host.verifyAllConsumed();
    // The closing dash sends the extracted text to standard output, where the test picks it up.
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"Worksheet E -- Lawful Gambling Combined Receipts Tax", "Lakeside Lions", "March",
                          "90488.00", "7508.00", "308.00", ".170 (17.0%)", "Qvd 07/19"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    const std::string pages = printtest::runCommand("pdfinfo '" + pdf + "' | grep '^Pages:'");
    // Takes what follows the colon. If the command gives no such line, find returns npos, and npos
    // + 1 wraps to 0, so the whole output is compared and the test fails with a message instead of
    // an exception.
    EXPECT_EQ(core::trimmed(pages.substr(pages.find(':') + 1)), "1") << pages;
    // With the variable set, the PDF is also copied to the folder it names, replacing an earlier
    // copy, so that a person can look at it. The folder must exist, or copy_file throws and the
    // test fails.
    if (const char* keep = std::getenv("TAVRINO_SHOTS")) std::filesystem::copy_file(
        pdf, std::string(keep) + "/worksheet-e.pdf", std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
