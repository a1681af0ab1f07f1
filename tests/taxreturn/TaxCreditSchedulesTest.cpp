// Schedules ER and NRL: their own lines worked out from the Form G1 figures (the 8.5% credits to the
// ten-thousandth with a tie to the even, whole dollars where the form keeps them), and the printed
// pages on the recording printer: each amount on its line at its cell, "0.00" where the form wants
// it, the organization block and the notes that stay at their heights whatever the offsets, and every
// text and rule of both pages at its place.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "core/Amount.h"
#include "platform/print/Printer.h"
#include "support/PrintedPlaces.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/TaxCreditSchedules.h"
#include "taxreturn/TaxCreditSchedulesPrint.h"

using core::Amount;
using namespace taxreturn;

namespace {

Amount usd(const char* text) { return g1test::G1Fixture::usd(text); }

TEST(TaxCreditLines, ScheduleER) {
    struct Case {
        const char *gross, *prizes, *m13, *m14, *m15;
        const char *l4a, *l4b, *l5, *l6;
    };
    const Case cases[] = {
        {"1000", "400", "100", "30", "60", "51", "9", "70", "0"},
        {"0", "0", "100", "30", "25", "0", "25", "70", "0"},       // no raffle: the credit carried
        {"1000", "400", "30", "100", "60", "51", "9", "0", "60"},  // line 14 below line 15: line 6 = line 16
        {"0.01", "0", "0", "0", "0", "0.0008", "-0.0008", "0", "0"},  // 0.00085: the tie goes to 8
        {"0.03", "0", "0", "0", "0", "0.0026", "-0.0026", "0", "0"},  // 0.00255: to 6
        {"0.05", "0.04", "0", "0", "0", "0.0008", "-0.0008", "0", "0"},
        // A raffle that paid more than it took: line 4a below zero, rounded the same way on that side.
        {"400", "1000", "0", "0", "0", "-51", "51", "0", "0"},
        {"0.03", "0.06", "0", "0", "0", "-0.0026", "0.0026", "0", "0"},  // -0.00255: to -6
        {"0", "0.0007", "0", "0", "0", "-0.0001", "0.0001", "0", "0"},   // -0.0000595: away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.prizes + " " + c.m13 + " " + c.m14 + " " + c.m15);
        const ScheduleERLines l = scheduleERLines(usd(c.gross), usd(c.prizes), usd(c.m13), usd(c.m14), usd(c.m15));
        EXPECT_EQ(l.line4a, usd(c.l4a)) << l.line4a.toString();
        EXPECT_EQ(l.line4b, usd(c.l4b));
        EXPECT_EQ(l.line4, usd(c.m15));
        EXPECT_EQ(l.line5, usd(c.l5));
        EXPECT_EQ(l.line6, usd(c.l6));
    }
}

TEST(TaxCreditLines, ScheduleNRL) {
    struct Case {
        const char *m4C, *m14Old;
        double l3;
        const char *l4, *l6, *l7;
    };
    const Case cases[] = {
        {"-1000", "0", 85.0, "85", "0", "85"},
        {"510", "100", 43.35, "100", "43", "57"},    // 43.35 kept in whole dollars
        {"1000", "20", 85.0, "20", "85", "0"},       // more tax than credit: nothing carried
        {"0", "20", 0.0, "20", "0", "20"},
        {"-123.46", "10.5", 10.4941, "20.9941", "0", "20.9941"},  // to the ten-thousandth
        {"100", "10", 8.5, "10", "9", "1"},          // 8.50 whole: half away from zero
        {"76.47", "10", 6.49995, "10", "6", "4"},    // 6.49995 rounded once: 6, not 6.5000 and then 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m4C) + " " + c.m14Old);
        const ScheduleNRLLines l = scheduleNRLLines(usd(c.m4C), usd(c.m14Old));
        EXPECT_EQ(l.line1, usd(c.m14Old));
        EXPECT_NEAR(l.line3, c.l3, 1e-9);
        EXPECT_EQ(l.line4, usd(c.l4)) << l.line4.toString();
        EXPECT_EQ(l.line6, usd(c.l6)) << l.line6.toString();
        EXPECT_EQ(l.line7, usd(c.l7)) << l.line7.toString();
    }
}

// A page on a recording printer of 600 dots an inch (a line 100 pixels, a column 50).
constexpr int C = 50, L = 100;

class Page {
public:
    template <class Draw>
    Page(Draw draw, int upDown = 0, int leftRight = 0) : left(5 * C + leftRight * C / 2) {
        app::FrameSettings settings;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), settings, taxCreditScheduleLayout());
        f.begin();
        draw(f);
        f.end();
    }
    const std::vector<print::TextRun>& texts() const { return printer.pages().at(0).texts; }
    const print::TextRun* find(const std::string& s) const { return printer.findText(s, 0); }
    // The run whose text is `s` itself.
    const print::TextRun* exact(const std::string& s) const {
        for (const print::TextRun& t : texts())
            if (t.text == s) return &t;
        return nullptr;
    }
    // The run of a line's amount: on the line's y less 12, right of cell 60. The line is found by the
    // copy of its number at `copyCell`.
    std::optional<print::TextRun> amount(const std::string& number, int copyCell = 70) const {
        for (const print::TextRun& n : texts()) {
            if (n.text != number || n.x != left + copyCell * C) continue;
            for (const print::TextRun& a : texts())
                if (a.y == n.y - 12 && a.x >= left + 60 * C && &a != &n) return a;
        }
        return std::nullopt;
    }
    // The cell an amount starts at.
    int cell(const print::TextRun& r) const { return (r.x - left) / C; }

    print::RecordingPrinter printer;
    const int left;
};

ScheduleHeading heading() {
    return {"Lakeside Lions", "41-1234567", "7654321", "12345", "March", "2024"};
}

struct Expect {
    const char* number;
    int copyCell;
    const char* text;
    int cell;
    bool bold = false;
};

void expectAmounts(const Page& p, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string("line ") + e.number);
        const auto a = p.amount(e.number, e.copyCell);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text, e.text);
        EXPECT_EQ(p.cell(*a), e.cell);
        EXPECT_EQ(a->font.bold(), e.bold);
    }
}

TEST(TaxCreditPages, ScheduleERWithoutARaffleCarriesTheCreditOnLine4b) {
    const ScheduleERLines l = scheduleERLines(Amount(), Amount(), usd("100"), usd("30"), usd("25"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    expectAmounts(p, {{"1", 70, "0.00", 80}, {"2", 70, "0.00", 80}, {"3", 70, "0.00", 80}, {"4a", 58, "0.00", 68},
                      {"4b", 58, "25", 66}, {"4", 70, "25", 79}, {"5", 70, "70", 78}, {"6", 70, "0.00", 80}});
    EXPECT_TRUE(p.find("Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles"));
    EXPECT_TRUE(p.find("Receipts and Tax Credits"));
}

TEST(TaxCreditPages, ScheduleERWithARaffleAndNoPrizesPrintsTheZeroOfTheFormat) {
    const ScheduleERLines l = scheduleERLines(usd("1000"), Amount(), usd("30"), usd("100"), usd("85"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    expectAmounts(p, {{"1", 70, "1000", 78}, {"2", 70, "0", 78}, {"3", 70, "1000", 78}, {"4a", 58, "85", 66},
                      {"4b", 58, "0.00", 67}, {"4", 70, "85", 79}, {"5", 70, "0.00", 80}, {"6", 70, "85", 78}});
}

TEST(TaxCreditPages, ScheduleERWithARaffleThatPaidPrizesPrintsItsPrizesAndNet) {
    const ScheduleERLines l = scheduleERLines(usd("1000"), usd("400"), usd("100"), usd("30"), usd("60"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    expectAmounts(p, {{"1", 70, "1000", 78}, {"2", 70, "400", 78}, {"3", 70, "600", 78}, {"4a", 58, "51", 66},
                      {"4b", 58, "9", 66}, {"4", 70, "60", 79}, {"5", 70, "70", 78}, {"6", 70, "0.00", 80}});
}

// No credit claimed (line 16 of Form G1 is 0): line 4 prints "0.00", with a raffle or without one; a
// raffle that paid out all it took prints its zero lines in the whole-dollar format.
TEST(TaxCreditPages, ScheduleERWithNoCreditPrintsZeroOnLine4) {
    struct Case {
        const char *gross, *prizes;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"0", "0",
         {{"1", 70, "0.00", 80}, {"2", 70, "0.00", 80}, {"3", 70, "0.00", 80}, {"4a", 58, "0.00", 68},
          {"4b", 58, "0.00", 67}, {"4", 70, "0.00", 80}, {"5", 70, "70", 78}, {"6", 70, "0.00", 80}}},
        {"500", "500",
         {{"1", 70, "500", 78}, {"2", 70, "500", 78}, {"3", 70, "0", 78}, {"4a", 58, "0", 66},
          {"4b", 58, "0.00", 67}, {"4", 70, "0.00", 80}, {"5", 70, "70", 78}, {"6", 70, "0.00", 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " " + c.prizes);
        const ScheduleERLines l = scheduleERLines(usd(c.gross), usd(c.prizes), usd("100"), usd("30"), Amount());
        const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
        for (const Expect& e : c.expected) expectAmounts(p, {e});
    }
}

TEST(TaxCreditPages, ScheduleNRL) {
    struct Case {
        const char *m4C, *m14Old;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"-1000", "0",
         {{"1", 70, "0", 80}, {"2", 56, "1000", 62}, {"3", 70, "85", 79}, {"4", 70, "85", 79, true},
          {"5", 56, "0.00", 65}, {"6", 70, "0.00", 80, true}, {"7", 70, "85", 79}}},
        {"510", "100",
         {{"1", 70, "100", 79}, {"2", 56, "0.00", 65}, {"3", 70, "0.00", 80}, {"4", 70, "100", 79, true},
          {"5", 56, "510", 62}, {"6", 70, "43", 79, true}, {"7", 70, "57", 79}}},
        {"0", "0",
         {{"1", 70, "0", 80}, {"2", 56, "0.00", 65}, {"3", 70, "0.00", 80}, {"4", 70, "0", 80, true},
          {"5", 56, "0.00", 65}, {"6", 70, "0.00", 80, true}, {"7", 70, "0.00", 80}}},
        {"0", "20", {{"4", 70, "20", 79, true}, {"7", 70, "20", 79}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m4C) + " " + c.m14Old);
        const ScheduleNRLLines l = scheduleNRLLines(usd(c.m4C), usd(c.m14Old));
        const Page p([&](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), l); });
        for (const Expect& e : c.expected) expectAmounts(p, {e});
    }
}

TEST(TaxCreditPages, TheOrganizationBlockAndTheNotesAtTheirHeights) {
    const ScheduleNRLLines l = scheduleNRLLines(usd("-1000"), Amount());
    for (auto [upDown, leftRight] : {std::pair{0, 0}, {-4, 2}}) {
        SCOPED_TRACE(upDown);
        const Page p([&](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), l); }, upDown, leftRight);
        const int top = 2 * L + (L / 4) * upDown;
        EXPECT_EQ(p.find("MINNESOTA REVENUE")->y, top);
        EXPECT_EQ(p.find("MINNESOTA REVENUE")->x, p.left);
        EXPECT_EQ(p.find("March  2024")->x, p.left + 73 * C);
        EXPECT_EQ(p.exact("12345")->x, p.left + 62 * C);
        EXPECT_EQ(p.find("Federal ID Number")->x, p.left + 31 * C + L / 2);
        // The notes stand at the page's own lines.
        EXPECT_EQ(p.find("NOTE:")->y, 53 * L);
        EXPECT_EQ(p.find("NOTE:")->x, p.left);
        EXPECT_EQ(p.find("Qvd   07/18")->y, 56 * L);
        EXPECT_EQ(p.find("Qvd   07/18")->x, p.left + 76 * C);
        // Everything above the notes.
        EXPECT_LT(p.find("b) If line 6 is NOT ZERO")->y, 53 * L);
    }
    ScheduleHeading unnamed = heading();
    unnamed.orgName.clear();
    const Page p([&](app::ReportPageFrame& f) {
        drawScheduleER(f, unnamed, scheduleERLines(Amount(), Amount(), Amount(), Amount(), Amount()));
    });
    EXPECT_FALSE(p.exact("12345"));
    EXPECT_FALSE(p.find("March"));
    EXPECT_TRUE(p.find("41-1234567"));
    EXPECT_EQ(p.find("NOTE:")->y, 49 * L);
    EXPECT_LT(p.find("(If this line 6 is not zero")->y, 49 * L);
}

// Each schedule goes out once on a portrait page, whatever the print dialog held.
TEST(TaxCreditPages, OneCopyPortraitWhateverTheDialogSaid) {
    const std::function<void(app::ReportPageFrame&)> draws[] = {
        [](app::ReportPageFrame& f) {
            drawScheduleER(f, heading(), scheduleERLines(usd("1000"), usd("200"), usd("100"), usd("30"), usd("85")));
        },
        [](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), scheduleNRLLines(usd("-1000"), Amount())); },
    };
    for (const auto& draw : draws) {
        print::RecordingPrinter printer;
        printer.setCopies(3);
        printer.setOrientation(print::Orientation::Landscape);
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{}, taxCreditScheduleLayout());
        f.begin();
        draw(f);
        f.end();
        EXPECT_EQ(printer.copies(), 1);
        EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
        EXPECT_EQ(printer.pages().size(), 1u);
    }
}

// Both schedules against the State's forms, as a person checks a printed page: every text at its
// cell and height in its face, the amounts too, the dot leaders, both copies of each line number,
// the underline of each amount's box and the rules of the organization block, and nothing else. A
// line is 100 dots and a cell 50; the page starts two lines down and five cells in.
using testsupport::Placed;
using testsupport::RuleLine;

constexpr int X(int cell) { return 5 * C + cell * C; }

// The page holds these texts and rules and nothing more.
void expectLayout(const Page& p, const std::vector<Placed>& items, const std::vector<RuleLine>& rules) {
    testsupport::expectOnlyPlaced(p.printer.pages().at(0), items);
    testsupport::expectRules(p.printer.pages().at(0), rules);
}

// The header both schedules share, down to the rule under the organization block at 1182.
std::vector<Placed> sharedHeader(const char* code, const char* title, const char* intro1, const char* intro2) {
    return {
        {"MINNESOTA REVENUE", X(0), 200, "T12b"},
        {code, X(81), 200, "A13b"},
        {title, X(0), 350, "A15b"},
        {"(Substitute)", X(79), 350, "T9"},
        {intro1, X(0), 550, "T9"},
        {intro2, X(0), 650, "T9"},
        {"Organization Name", X(0), 970, "T9"},
        {"Federal ID Number", X(31) + L / 2, 970, "T9"},
        {"Minnesota Tax ID", X(46), 970, "T9"},
        {"License Number", X(59) + L / 2, 970, "T9"},
        {"Month/Year Reported", X(72), 970, "T9"},
        {"Lakeside Lions", X(0), 1070, "T11"},
        {"41-1234567", X(33), 1070, "T11"},
        {"7654321", X(48), 1070, "T11"},
        {"12345", X(62), 1070, "T11"},
        {"March  2024", X(73), 1070, "T11"},
    };
}

// The notes both schedules end with, at the page's own lines 53 and 56.
std::vector<Placed> footNotes(const std::string& code) {
    return {
        {"NOTE:", X(0), 5300, "T11b"},
        {"Any carry-forward tax credit must be claimed in the succeeding month by filing a schedule-" + code + " in",
         X(6), 5300, "T11"},
        {"that month. It is the responsibility of the licensed organization to properly claim any tax credit.", X(0),
         5400, "T11"},
        {"Attach this schedule to your Form G1 in the order prescribed.", X(0), 5600, "T11b"},
        {"Qvd   07/18", X(76), 5600, "T11"},
    };
}

std::vector<RuleLine> sharedRules() {
    std::vector<RuleLine> r = {{X(0), 950, X(86), 950}, {X(0), 1182, X(86), 1182}};
    for (int c : {31, 45, 58, 71}) r.push_back({X(c), 960, X(c), 1174});
    return r;
}

// A numbered line at y: its leader, its number and the number's copy, and the underline of its box.
void numbered(std::vector<Placed>& items, std::vector<RuleLine>& rules, const std::string& number, int y,
              int numberCell, int copyCell, int leaderCell, int dots, int boxFrom, int boxTo) {
    items.push_back({testsupport::dotLeader(dots, " ") + " ", X(leaderCell), y, "T11"});
    items.push_back({number, X(numberCell), y, "A10b"});
    items.push_back({number, X(copyCell), y, "A10b"});
    rules.push_back({X(boxFrom), y + L, X(boxTo), y + L});
}

TEST(TaxCreditPages, ScheduleEREveryTextAndRuleWhereTheFormHasIt) {
    const ScheduleERLines l = scheduleERLines(usd("1000"), usd("200"), usd("100"), usd("30"), usd("85"));
    const Page p([&](app::ReportPageFrame& f) { drawScheduleER(f, heading(), l); });
    std::vector<Placed> items = sharedHeader(
        "ER", "Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles",
        "This schedule is to claim a tax credit for an exempt raffle. An exempt raffle is one in which the net "
        "proceeds are used exclusively for lawful",
        "purpose A(2), \"to relieve the effects of poverty, homelessness or disability\". The net proceeds "
        "distribution/payout is be reported on LG100C.");
    std::vector<RuleLine> rules = sharedRules();
    const std::vector<Placed> lines = {
        {"Receipts and Tax Credits", X(0), 1232, "T11b"},
        {"Gross receipts for exempt raffle", X(2), 1382, "T11"},
        {"Prizes awarded for exempt raffle", X(2), 1682, "T11"},
        {"Net receipts for exempt raffle", X(2), 1982, "T11"},
        {"Exempt raffle tax credit, multiply line 3 by 8.5% (0.085)", X(4), 2282, "T11"},
        {"Unused tax credit carried forward, if any (or rounding)", X(4), 2582, "T11"},
        {"(See line 6 of your previous month's schedule-ER, if any)", X(4), 2682, "T11"},
        {"Add lines 4a and 4b.", X(2), 2982, "T11"},
        {testsupport::dotLeader(50, " ") + " ", X(20), 2982, "T11"},
        {"Enter the result here and on Form G1 line 15 (Use/Line '15')", X(17) + 22, 2977, "T11b"},
        {"Subtract Form G1 Line 14 from Form G1 Line 13", X(2), 3282, "T11b"},
        {"(If the result is negative enter 0.00)", X(2), 3382, "T11"},
        {"Subtract line 5 from line 4, if negative enter 0.00 (zero)", X(2), 3682, "T11"},
        {"(If this line 6 is not zero it is your \"unused tax credit\" to be carried forward.)", X(2), 3782, "T11"},
        {"NOTE:", X(0), 4900, "T11b"},
        {"You must document in monthly meeting minutes, the recipients of all exempt raffle proceeds PRIOR", X(6),
         4900, "T11"},
        {"to the raffle being conducted. You must donate the net proceeds of the raffle from the gambling account",
         X(0), 5000, "T11"},
        {"directly to the recipients, the individual or family.", X(0), 5100, "T11"},
        // The amounts, 12 dots above their lines: 1000 less 200 of prizes nets 800, whose 8.5% is 68 of
        // the 85 claimed; 100 of tax less 30 of credit leaves 70, and 85 less 70 is carried.
        {"1000", X(78), 1370, "T11"},
        {"200", X(78), 1670, "T11"},
        {"800", X(78), 1970, "T11"},
        {"68", X(66), 2270, "T11"},
        {"17", X(66), 2570, "T11"},
        {"85", X(79), 2970, "T11"},
        {"70", X(78), 3270, "T11"},
        {"15", X(78), 3670, "T11"},
    };
    items.insert(items.end(), lines.begin(), lines.end());
    const std::vector<Placed> foot = footNotes("ER");
    items.insert(items.end(), foot.begin(), foot.end());
    // Two line steps apart; a sub-text line adds a line.
    for (const auto& [number, y] : {std::pair<const char*, int>{"1", 1382}, {"2", 1682}, {"3", 1982}, {"4", 2982},
                                    {"5", 3282}, {"6", 3682}})
        numbered(items, rules, number, y, 0, 70, 24, 50, 74, 86);
    numbered(items, rules, "4a", 2282, 1, 58, 13, 50, 61, 73);
    numbered(items, rules, "4b", 2582, 1, 58, 13, 50, 61, 73);
    expectLayout(p, items, rules);
}

TEST(TaxCreditPages, ScheduleNRLEveryTextAndRuleWhereTheFormHasIt) {
    const ScheduleNRLLines l = scheduleNRLLines(usd("-1000"), Amount());
    const Page p([&](app::ReportPageFrame& f) { drawScheduleNRL(f, heading(), l); });
    std::vector<Placed> items =
        sharedHeader("NRL", "Schedule NRL -- Net Receipts Loss Tax Credit",
                     "This schedule is to calculate a possible credit if you incurred a loss on the total net "
                     "receipts for bingo, raffle and paddle wheel activity.",
                     "The tax credit can be used when the loss is offset by a positive net receipts (a gain) in a "
                     "subsequent period.");
    std::vector<RuleLine> rules = sharedRules();
    const std::string asPositive = "as a positive number otherwise enter 0.00 (zero).";
    const std::vector<Placed> lines = {
        {"Tax credit forward from a previous Schedule-NRL line 7, if any", X(2), 1382, "T11"},
        {"If line 4C of Form G1 is NEGATIVE enter it here", X(2), 1582, "T11"},
        {asPositive, X(2), 1682, "T11"},
        {"Multiply line 2 by 8.5% (0.085)", X(2), 1882, "T11"},
        {"Add lines 1 and 3.", X(2), 2082, "T11"},
        {testsupport::dotLeader(50, " ") + " ", X(20), 2082, "T11"},
        {"If line 4C of Form G1 is POSITIVE enter it here", X(2), 2282, "T11"},
        {asPositive, X(2), 2382, "T11"},
        {"Multiply line 5 by 8.5% (0.085)", X(2), 2582, "T11"},
        {"Subtract line 6 from line 4.", X(2), 2782, "T11"},
        {"See the instruction below", X(23), 2777, "T11b"},
        {"a) If the result is POSITIVE or ZERO enter it here.  b) If the result is NEGATIVE enter 0.00 here.", X(2),
         2982, "T11"},
        {"The amount on line 7 is your 'unused tax credit' to be carried forward.", X(2), 3132, "T11b"},
        {"8", X(0), 3382, "A10b"},
        {"Your tax credit for this month is a) or b) below.", X(2), 3382, "T11b"},
        {"a) If line 6 is ZERO" + std::string(28, ' ') + "should be entered on Form G1, line 14.", X(2), 3532, "T11b"},
        {"then zero (0.00)", X(18), 3532, "T11"},
        {"b) If line 6 is NOT ZERO" + std::string(52, ' ') + "should be entered on Form G1, line 14.", X(2), 3682,
         "T11b"},
        {"the LESSER of line 4 or line 6", X(22) + 20, 3682, "T11"},
        // The amounts of a loss of 1000 with no credit brought forward, 12 dots above their lines.
        {"0", X(80), 1370, "T11"},
        {"1000", X(62), 1570, "T11"},
        {"85", X(79), 1870, "T11"},
        {"85", X(79), 2070, "T11b"},
        {"0.00", X(65), 2270, "T11"},
        {"0.00", X(80), 2570, "T11b"},
        {"85", X(79), 2770, "T11"},
    };
    items.insert(items.end(), lines.begin(), lines.end());
    const std::vector<Placed> foot = footNotes("NRL");
    items.insert(items.end(), foot.begin(), foot.end());
    // Two lines apart; a sub-text line adds a line.
    for (const auto& [number, y] :
         {std::pair<const char*, int>{"1", 1382}, {"3", 1882}, {"4", 2082}, {"6", 2582}, {"7", 2782}})
        numbered(items, rules, number, y, 0, 70, 24, 50, 74, 86);
    numbered(items, rules, "2", 1582, 0, 56, 30, 30, 58, 70);
    numbered(items, rules, "5", 2282, 0, 56, 30, 30, 58, 70);
    expectLayout(p, items, rules);
}

}  // namespace
