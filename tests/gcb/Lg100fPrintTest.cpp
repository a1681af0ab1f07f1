// The printed LG100F: the page moved by the settings' offsets, the amounts ending at their columns with
// the blank rule, the numbers twice, the verdict, the heading without an organization, the 2015
// descriptions, the notes, every text and rule of the page at its place; and one month printed as PDF
// through the real backend and read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>

#include <filesystem>
#include <string>
#include <vector>

#include "Lg100fFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "gcb/Lg100fPrint.h"
#include "gcb/SchedFFrm.h"
#include "platform_print/RunCommand.h"
#include "support/PrintedPlaces.h"

using core::Amount;
using core::Date;
using gcb::Lg100fHeading;
using gcb::Lg100fLines;

namespace {

// Both sizes split evenly where the checks need it: half a column and a quarter line are 25 dots
// each, half a line is 50. Expected positions are therefore exact whole dots and can be compared
// without rounding.
constexpr int C = 50, L = 100;  // a column and a line at 600 dots an inch

// The parsed result is dereferenced without a check, so each literal passed in must be a
// well-formed amount.
Amount usd(const char* text) { return *Amount::fromTyped(text); }

// One page drawn on a recording printer.
struct Printed {
    // Owns the recorded pages. The pointers returned by find and all point into it, so they must
    // not outlive this object.
    print::RecordingPrinter printer;
    // Draws the whole page at construction; the tests then just look at what was recorded. The
    // frame is local and gone afterwards, while the recording stays in the printer member.
    explicit Printed(const Lg100fLines& lines, const Lg100fHeading& h, int upDown = 0, int leftRight = 0) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        // The printer is prepared before its metrics are read, so the frame is built on the
        // prepared state. Drawing then has to sit between begin and end.
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, gcb::lg100fLayout());
        f.begin();
        gcb::drawLg100f(f, lines, h);
        f.end();
    }
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
    // Returns the texts equal to s as a whole, in the order they were drawn. "1" therefore does
    // not match "12", and callers can rely on the first and last entry to tell apart two copies of
    // the same text.
    std::vector<const print::TextRun*> all(const std::string& s) const {
        std::vector<const print::TextRun*> out;
        for (const print::TextRun& t : printer.pages().at(0).texts)
            if (t.text == s) out.push_back(&t);
        return out;
    }
};

Lg100fHeading march(const std::string& orgName = "Lakeside Lions") {
    Lg100fHeading h;
    h.orgName = orgName;
    h.orgLic = "12345";
    h.monthText = "March";
    h.yearText = "2024";
    h.thisMon1st = Date::fromYmd(2024, 3, 1);
    return h;
}

// Up/down counts quarter lines and left/right counts half columns: 4 gives 4 * 25 = 100 dots down,
// -2 gives 50 dots to the left.
TEST(Lg100fPage, TheSettingsOffsetsMoveTheWholePage) {
    const Printed plain(Lg100fLines{}, march());
    const auto* title = plain.find("MINNESOTA GAMBLING CONTROL BOARD");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 7 * C);
    EXPECT_EQ(title->y, 2 * L);
    EXPECT_TRUE(title->font.bold());
    const Printed moved(Lg100fLines{}, march(), 4, -2);
    // Title, form name, footer and a section title lie in different parts of the page, so an
    // offset applied to one block alone would show up here.
    for (const char* s : {"MINNESOTA GAMBLING CONTROL BOARD", "LG100F", "Qvd 07/18", "Checking Account"}) {
        SCOPED_TRACE(s);
        const auto *a = plain.find(s), *b = moved.find(s);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->y - a->y, 4 * (L / 4));
        EXPECT_EQ(b->x - a->x, -2 * (C / 2));
    }
}

TEST(Lg100fPage, AmountsEndAtTheirColumnWithTheBlankRule) {
    struct Case {
        int line;
        const char* amount;
        const char* printed;
        int column;
    };
    const Case cases[] = {
        {1, "1234.56", " 1234.56", 79},  // seven characters, over 6 on lines 1 to 4
        {1, "123.45", "123.45", 80},
        {4, "123.45", "123.45", 80},  // line 4 is the last with the threshold of 6
        {4, "1234.56", " 1234.56", 79},
        {5, "123.45", " 123.45", 66},  // over 5 on the other lines
        {5, "12.50", "12.50", 67},
        {28, "-10.00", " (10.00)", 80},  // a negative counts one shorter: 6, over 5
        {13, "-5.00", "(5.00)", 67},
        {7, "7.25", "7.25", 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.amount);
        const gcb::Lg100fAmountText t = gcb::lg100fAmount(usd(c.amount), c.line, c.line <= 4 || c.line == 28 ? 86 : 72);
        EXPECT_EQ(t.text, c.printed);
        EXPECT_EQ(t.column, c.column);
        Lg100fLines lines;
        lines.line(c.line) = usd(c.amount);
        const Printed p(lines, march());
        const auto found = p.all(c.printed);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.back()->x, 7 * C + c.column * C);
    }
}

TEST(Lg100fPage, EachLineHasItsNumberTwiceAndTheSectionsTheirTitles) {
    const Printed p(Lg100fLines{}, march());
    const print::TextRun* previous = nullptr;
    // Each number is drawn at the right first and at the left second, so numbers[0] is the one
    // beside the amount column and numbers[1] the one at the margin.
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE(n);
        const auto numbers = p.all(std::to_string(n));
        ASSERT_EQ(numbers.size(), 2u);
        EXPECT_EQ(numbers[0]->y, numbers[1]->y);
        EXPECT_TRUE(numbers[0]->font.bold());
        const bool outer = n <= 4 || n == 12 || n == 19 || n == 20 || n == 27 || n == 28;
        EXPECT_EQ(numbers[0]->x, 7 * C + ((outer ? 72 : 61) - (n >= 10 ? 1 : 0)) * C);
        EXPECT_EQ(numbers[1]->x, 7 * C + (n >= 10 ? 0 : C));
        if (previous) {
            EXPECT_EQ(numbers[0]->y - previous->y, n == 5 || n == 13 || n == 21 ? 2 * L + L / 2 : L + L / 2);
        }
        previous = numbers[0];
    }
    for (const char* title : {"Checking Account", "Additions", "Subtractions", "Reconciliation"})
        ASSERT_TRUE(p.find(title)) << title;
    // The leaders go first, the texts over them.
    const auto& texts = p.printer.pages().at(0).texts;
    const auto leader = std::find_if(texts.begin(), texts.end(), [](const print::TextRun& t) { return t.text[0] == '.'; });
    ASSERT_NE(leader, texts.end());
    // Forty dots with two characters between neighbours: 40 + 39 * 2 = 118.
    EXPECT_EQ(leader->text.size(), 40u * 3 - 2);
}

TEST(Lg100fPage, TheVerdictTheNotesAndTheHeading) {
    Lg100fLines lines;
    lines.mLn1 = usd("500");
    lines.mLn21 = usd("500");
    lines.mLn11 = usd("3");
    lines.mLn18 = usd("3");
    // The blanks around the note must not reach the page: the printed text below has the two
    // blanks of the wording after the colon and none from the note.
    lines.mFnote1 = " Refund owed ";
    lines.mFnote2 = "Paid twice";
    lines.computeTotals();
    // Guards the setup: if the two totals differed, the check of the verdict below would say
    // nothing about the equal case.
    ASSERT_EQ(lines.mLn20, lines.mLn27);
    Lg100fHeading h = march();
    h.amended = true;
    h.printedOn = "04/20/2024";
    const Printed p(lines, h);
    EXPECT_TRUE(p.find("Fund balance equals the profit carryover"));
    EXPECT_TRUE(p.find("[x] Check if amended"));
    EXPECT_TRUE(p.find("Explanation notes"));
    EXPECT_TRUE(p.find("Other additions (Line 11):  Refund owed"));
    EXPECT_TRUE(p.find("Other subtractions (Line 18):  Paid twice"));
    EXPECT_FALSE(p.find("(Line 26)"));  // no approved adjustment, no note for it
    EXPECT_TRUE(p.find("Other additions (see Note below)"));
    EXPECT_TRUE(p.find("Qvd 07/18    (printed 04/20/2024)"));
    EXPECT_TRUE(p.find("12345"));
    EXPECT_TRUE(p.find("March  2024"));

    lines.mLn1 = usd("400");
    lines.computeTotals();
    EXPECT_EQ(gcb::lg100fVerdict(lines), "Fund balance is less than profit carryover");
    lines.mLn1 = usd("600");
    lines.computeTotals();
    EXPECT_EQ(gcb::lg100fVerdict(lines), "Fund balance greater than profit carryover");

    // No organization name: no licence and no month either.
    const Printed unnamed(Lg100fLines{}, march(""));
    EXPECT_FALSE(unnamed.find("12345"));
    EXPECT_FALSE(unnamed.find("March"));
    EXPECT_TRUE(unnamed.find("[  ] Check if amended"));
    EXPECT_FALSE(unnamed.find("Explanation notes"));
}

// The notes' title comes with other additions or with any subtraction (line 19), each note only with
// its own line; an approved adjustment alone has its note without the title.
TEST(Lg100fPage, TheNotesTitleComesWithOtherAdditionsOrAnySubtraction) {
    struct Case {
        const char* name;
        int line;
        bool title, additions, subtractions, adjustment;
    };
    const Case cases[] = {
        {"other additions", 11, true, true, false, false},
        {"prizes due to the Provider", 13, true, false, false, false},
        {"other subtractions", 18, true, false, true, false},
        {"an approved adjustment", 26, false, false, false, true},
        {"a savings account", 7, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lg100fLines lines;
        lines.line(c.line) = usd("4");
        lines.mFnote1 = "Refund owed";
        lines.mFnote2 = "Paid twice";
        lines.computeTotals();
        Lg100fHeading h = march();
        h.ln26Date = "03/12/2024";
        const Printed p(lines, h);
        EXPECT_EQ(p.find("Explanation notes") != nullptr, c.title);
        EXPECT_EQ(p.find("Other additions (Line 11):  Refund owed") != nullptr, c.additions);
        EXPECT_EQ(p.find("Other subtractions (Line 18):  Paid twice") != nullptr, c.subtractions);
        EXPECT_EQ(p.find("(Line 26): Approved: 03/12/2024") != nullptr, c.adjustment);
    }
}

TEST(Lg100fPage, The2015ArrangementNamesLines22And26) {
    struct Case {
        Date first;
        const char *line22, *line26;
    };
    const Case cases[] = {
        {Date::fromYmd(2015, 7, 1), "Lawful purpose expenditures (from LG100C)", "Approved adjustments (June Tax paid)"},
        {Date::fromYmd(2015, 6, 1), "Lawful purpose expenditures (from LG100C) + Tax Due", "Approved adjustments"},
        {Date::fromYmd(2015, 8, 1), "Lawful purpose expenditures (from LG100C)", "Approved adjustments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toString());
        Lg100fHeading h = march();
        // The month text stays "March", so the wording is shown to follow this date and not the
        // printed month.
        h.thisMon1st = c.first;
        const Printed p(Lg100fLines{}, h);
        EXPECT_EQ(p.all(c.line22).size(), 1u);
        // The comparison of whole texts matters here: "Approved adjustments" is also the beginning
        // of July's longer wording and must not be counted there.
        EXPECT_EQ(p.all(c.line26).size(), 1u);
    }
}

// The page against the Board's form, as a person checks it: every text at its column and height in
// its face, each line's dot leader where its kind of line has it, the numbers, the section titles,
// the verdict, the notes and every rule. A line is 100 dots and a column 50; the page starts two
// lines down and seven columns in.
constexpr int X(int column) { return 7 * C + column * C; }

TEST(Lg100fPage, EveryTextAndRuleWhereTheFormHasIt) {
    Lg100fLines lines;
    lines.mLn1 = usd("500");
    lines.mLn11 = usd("3");
    lines.mLn18 = usd("3");
    lines.mLn26 = usd("5");
    lines.mFnote1 = "Refund owed";
    lines.mFnote2 = "Paid twice";
    lines.computeTotals();
    Lg100fHeading h = march();
    h.ln26Date = "03/12/2024";
    const Printed p(lines, h);
    std::vector<testsupport::Placed> items = {
        {"MINNESOTA GAMBLING CONTROL BOARD", X(0), 200, "T12b"},
        {"LG100F", X(76), 200, "A13b"},
        {"Lawful Gambling Fund Reconciliation", X(0), 350, "A15b"},
        {"[  ] Check if amended", X(72), 400, "T9"},
        {"Organization Name", X(0), 570, "T9"},
        {"License Number", X(59) + C / 2, 570, "T9"},
        {"Month/Year Reported", X(72), 570, "T9"},
        {"Lakeside Lions", X(0), 670, "T11"},
        {"12345", X(62), 670, "T11"},
        {"March  2024", X(73), 670, "T11"},
        {"Checking Account", X(0), 808, "T11b"},
        {"Additions", X(0), 1508, "T11b"},
        {"Subtractions", X(0), 2808, "T11b"},
        {"Reconciliation", X(0), 4108, "T11b"},
        {"500.00", X(80), 911, "T11"},
        {"3.00", X(68), 2511, "T11"},
        {gcb::lg100fVerdict(lines), X(3), 5361, "T11"},
        {"Explanation notes", X(0), 5558, "T11b"},
        {"Other additions (Line 11):  Refund owed", X(0), 5661, "T11"},
        {"Other subtractions (Line 18):  Paid twice", X(0), 5761, "T11"},
        {"(Line 26): Approved: 03/12/2024", X(0), 5861, "T11"},
        {"Qvd 07/18", X(0), 6011, "T10"},
    };
    // Each line: its leader, its number at the right of its column and at the left, its description.
    enum Kind { A, AHalf, B, P };
    struct Shape {
        Kind leader;
        bool outer;
        const char* description;
    };
    const Shape shapes[28] = {
        {A, true, "End-of-month checking account balance from bank statements"},
        {A, true, "Deposits made during the month not included in line 1 (in transit)"},
        {A, true, "Checks written during the month not included in line 1 (outstanding)"},
        {A, true, "End-of-month reconciled checking account balance (line1 + line2 - line3)"},
        {B, false, "End-of-month starting banks (sum of all LG100A's line 27)"},
        {B, false, "Deposits after month end for games in LG100A. Do not include in line 2."},
        {B, false, "Total in savings accounts or other non-checking accounts"},
        {P, false, "Fund losses (on LG250) not yet approved or denied"},
        {P, false, "Amount due, for fund loss adjustment denial"},
        {P, false, "End-of-month value of merchandise prize inventory "},
        {P, false, "Other additions (see Note below)"},
        {AHalf, true, "Total additions (add lines 5 through 11)"},
        {P, false, "Linked e-Bingo prize reconciliation (+/-) to or from the Provider"},
        {P, false, "Deposits for Games not yet reported on any LG100A"},
        {B, false, "End-of-month amount due for loans to gambling fund"},
        {B, false, "Total unpaid for merchandise prizes"},
        {P, false, "Raffle/other prizes in any LG100A not yet paid to winners"},
        {P, false, "Other subtractions (see Note below)"},
        {AHalf, true, "Total subtractions (add lines 13 through 18)"},
        {AHalf, true, "Gambling fund balance (line 4 + line 12 - line 19)"},
        {P, false, "Gross profit for the month (sum of all LG100A's line 11C)"},
        {P, false, "Lawful purpose expenditures (from LG100C)"},
        {P, false, "Total allowable expenses (sum of all LG100A's line 24)"},
        {P, false, "Profit Carryover change this month (line 21 - line 22 - line 23)"},
        {P, false, "Prior month's profit carryover (from prior LG100F, line 27)"},
        {P, false, "Approved adjustments"},
        {AHalf, true, "Profit carryover for this month (add lines 24, 25 and 26)"},
        {AHalf, true, "Profit carryover variance (subtract line 27 from line 20)"},
    };
    for (int n = 1; n <= 28; ++n) {
        const Shape& s = shapes[n - 1];
        // A line and a half apart; line 4 after line 3's short rule, the sections' titles a line more.
        const int y = n <= 3 ? 911 + (n - 1) * 150
                      : n == 4 ? 1361
                      : n <= 12 ? 1611 + (n - 5) * 150
                      : n <= 20 ? 2911 + (n - 13) * 150
                                : 4211 + (n - 21) * 150;
        const std::string number = std::to_string(n);
        // The half line taken off for the totals is 50 dots, the same as one column, so their
        // leader starts at column 16 instead of 17.
        switch (s.leader) {
            case A: items.push_back({testsupport::dotLeader(40), X(17), y, "T11"}); break;
            case AHalf: items.push_back({testsupport::dotLeader(40), X(17) - L / 2, y, "T11"}); break;
            case B: items.push_back({testsupport::dotLeader(20), X(34), y, "T11"}); break;
            case P: items.push_back({testsupport::dotLeader(40), X(6) + C / 2, y, "T11"}); break;
        }
        items.push_back({number, X((s.outer ? 72 : 61) - (n >= 10 ? 1 : 0)), y, "A10b"});
        items.push_back({number, n >= 10 ? X(0) : X(1), y, "A10b"});
        items.push_back({s.description, X(3), y, "T11"});
    }
    testsupport::expectPlaced(p.printer.pages().at(0), items);

    // The rules: under the heading and the organization block, the block's uprights, and the short
    // rule under line 3's amount.
    testsupport::expectRules(p.printer.pages().at(0),
                             {{X(0), 550, X(86), 550}, {X(58), 560, X(58), 774}, {X(71), 560, X(71), 774},
                              {X(0), 782, X(86), 782}, {X(77), 1311, X(86), 1311}});
}

// One portrait page, once, whatever copies and orientation the print dialog held.
TEST(Lg100fPage, OnePortraitCopyWhateverTheDialogSaid) {
    // Built by hand because Printed creates its own printer and leaves no moment to change it
    // beforehand. Copies and orientation start at values other than the expected ones, so the
    // checks at the end cannot pass on defaults.
    print::RecordingPrinter printer;
    printer.setCopies(3);
    printer.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, gcb::lg100fLayout());
    f.begin();
    gcb::drawLg100f(f, Lg100fLines{}, march());
    f.end();
    EXPECT_EQ(printer.copies(), 1);
    EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
    EXPECT_EQ(printer.pages().size(), 1u);
}

// Adds nothing to the fixture; the separate name lets a test filter pick or skip the test that
// needs the real printing backend.
class Lg100fPdf : public lg100ftest::Lg100fFixture {};

// Goes the user's way: menu, dialog, month, print. It needs the pdftotext and pdfinfo commands on
// the machine, since the finished file is read back through them.
TEST_F(Lg100fPdf, OneMonthThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    addG1("03/31/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}, {"M23", "150"}});
    setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("1234.56"); });
    const std::string pdf = folder + "/lg100f.pdf";
    // The handler is registered before the menu click, because the click opens the dialog modally
    // and the handler has to act while it is open.
    host.expectModal("TSchedFFrm", [&](ui::Form&) {
        TSchedFFrm& d = *reg.SchedFFrm;
        // The month list counts from 0, so 2 is March.
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.setDisplayItem(1);
        // The print and its closing message are announced before the button is clicked, as both
        // happen during that click.
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSchedFClick();
    // The layout option keeps texts of one row together, and the final dash sends the result to
    // standard output, where runCommand picks it up.
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"MINNESOTA GAMBLING CONTROL BOARD", "Lawful Gambling Fund Reconciliation", "Lakeside Lions",
                          "March", "1234.56", "Fund balance greater than profit carryover", "Qvd 07/18"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "' | grep '^Pages:'").find("1"), std::string::npos);
    // When the variable is set, the PDF is kept for looking at by eye. It must name an existing
    // folder, as copy_file creates none and throws; an earlier copy there is replaced.
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/lg100f.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
