// The printed LG100F: the page moved by the settings' offsets, the amounts ending at their columns with
// the blank rule, the numbers twice, the verdict, the heading without an organization, the 2015
// descriptions, the notes; and one month printed as PDF through the real backend and read back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>

#include <filesystem>

#include "Lg100fFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "gcb/Lg100fPrint.h"
#include "gcb/SchedFFrm.h"
#include "platform_print/RunCommand.h"

using core::Amount;
using core::Date;
using gcb::Lg100fHeading;
using gcb::Lg100fLines;

namespace {

constexpr int C = 50, L = 100;  // a column and a line at 600 dots an inch

Amount usd(const char* text) { return *Amount::fromTyped(text); }

// One page drawn on a recording printer.
struct Printed {
    print::RecordingPrinter printer;
    explicit Printed(const Lg100fLines& lines, const Lg100fHeading& h, int upDown = 0, int leftRight = 0) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, gcb::lg100fLayout());
        f.begin();
        gcb::drawLg100f(f, lines, h);
        f.end();
    }
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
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

TEST(Lg100fPage, TheSettingsOffsetsMoveTheWholePage) {
    const Printed plain(Lg100fLines{}, march());
    const auto* title = plain.find("MINNESOTA GAMBLING CONTROL BOARD");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 7 * C);
    EXPECT_EQ(title->y, 2 * L);
    EXPECT_TRUE(title->font.bold());
    const Printed moved(Lg100fLines{}, march(), 4, -2);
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
        {5, "123.45", " 123.45", 66},  // over 5 on the other lines
        {5, "12.50", "12.50", 67},
        {28, "-10.00", " (10.00)", 80},  // a negative counts one shorter: 6, over 5
        {13, "-5.00", "(5.00)", 67},
        {7, "7.25", "7.25", 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.amount);
        const gcb::Lg100fAmountText t = gcb::lg100fAmount(usd(c.amount), c.line, c.line == 1 || c.line == 28 ? 86 : 72);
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
    EXPECT_EQ(leader->text.size(), 40u * 3 - 2);
}

TEST(Lg100fPage, TheVerdictTheNotesAndTheHeading) {
    Lg100fLines lines;
    lines.mLn1 = usd("500");
    lines.mLn21 = usd("500");
    lines.mLn11 = usd("3");
    lines.mLn18 = usd("3");
    lines.mFnote1 = " Refund owed ";
    lines.mFnote2 = "Paid twice";
    lines.computeTotals();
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
        h.thisMon1st = c.first;
        const Printed p(Lg100fLines{}, h);
        EXPECT_EQ(p.all(c.line22).size(), 1u);
        EXPECT_EQ(p.all(c.line26).size(), 1u);
    }
}

class Lg100fPdf : public lg100ftest::Lg100fFixture {};

TEST_F(Lg100fPdf, OneMonthThroughTheRealBackend) {
    host.mode = b2test::B2Host::Mode::Real;
    addG1("03/31/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}, {"M23", "150"}});
    setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("1234.56"); });
    const std::string pdf = folder + "/lg100f.pdf";
    host.expectModal("TSchedFFrm", [&](ui::Form&) {
        TSchedFFrm& d = *reg.SchedFFrm;
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.setDisplayItem(1);
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSchedFClick();
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"MINNESOTA GAMBLING CONTROL BOARD", "Lawful Gambling Fund Reconciliation", "Lakeside Lions",
                          "March", "1234.56", "Fund balance greater than profit carryover", "Qvd 07/18"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "' | grep '^Pages:'").find("1"), std::string::npos);
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/lg100f.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
