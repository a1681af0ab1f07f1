// The printed "Rent Calculation Summary" of a hand-made month at 600 dots an inch (L 100, C 50, margin
// 6C, top 2L): every text at its place in its font and every rule of the page.
#include <gtest/gtest.h>

#include "management/RecordedPages.h"
#include "management/RentSummaryPrint.h"
#include "reportframe/ReportPageFrame.h"

using core::Amount;

namespace {

Amount usd(const char* t) { return *Amount::fromTyped(t); }

// Pine Tavern, a booth, bar-operation, dispenser and bingo site in May 2025: booth games 18000.00 at
// 10% give 1800.00, held to the net maximum 1750.00 - 300.00 = 1450.00; electronic 4000.00 at 12%,
// dispenser 2500.00 at 9%, bar-op games a loss of 300.00 at 8%; bingo 6000.00 less 1500.00 bar bingo
// at 11%; an adjustment of -40.00 and a shortage of 60.00 withheld before the check is written.
management::RentSummaryPage pineTavern() {
    management::RentSummaryPage p;
    p.orgName = "Lakeside Lions";
    p.orgLic = "04512";
    p.monthName = "May";
    p.yearText = "2025";
    management::RentSite& s = p.site;
    s.site = "004";
    s.name = "Pine Tavern";
    s.booth = s.barOp = s.dispenser = s.bingoSite = true;
    s.boothRate = usd("0.1");
    s.electronicRate = usd("0.12");
    s.dispenserRate = usd("0.09");
    s.barOpRate = usd("0.08");
    s.bingoRate = usd("0.11");
    management::RentResult& r = p.rent;
    r.boothGames = usd("18000");
    r.boothPay = usd("1800");
    r.eGames = usd("4000");
    r.ePay = usd("480");
    r.dispenserGames = usd("2500");
    r.dispenserPay = usd("225");
    r.barOpGames = usd("-300");
    r.barOpPay = usd("-24");
    r.boothToPay = usd("1450");
    r.bingoTotal = usd("6000");
    r.barBingo = usd("1500");
    r.stdBingoNet = usd("4500");
    r.bingoRent = usd("495");
    r.adjustment = usd("-40");
    r.rentTotal = usd("2586");
    r.barShort = usd("60");
    r.netRent = usd("2526");
    p.maxRentText = "1750.00";
    p.byOtherText = "300.00";
    p.netMaxRentText = "1450.00";
    p.chkMonthLab = "Check in June.";
    return p;
}

class RentSummaryPage : public ::testing::Test {
protected:
    const print::RecordedPage& draw(const management::RentSummaryPage& p, int upDown = 0, int leftRight = 0) {
        const print::RecordingPrinter& printer =
            pages_.draw(management::rentSummaryLayout(), "  LAKESIDE LIONS GAMBLING  ", upDown, leftRight,
                        [&](app::ReportPageFrame& f) { management::drawRentSummary(f, p); });
        EXPECT_EQ(printer.pageCount(), 1);
        return printer.pages().at(0);
    }

private:
    pagetest::RecordedPages pages_;
};

struct Text {
    int x, y;
    const char* text;
    bool bold;
};

// The texts in the order printed, each at its place and in Times New Roman 11, bold or plain.
void expectTexts(const print::RecordedPage& page, const std::vector<Text>& want) {
    ASSERT_EQ(page.texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const print::TextRun& t = page.texts[i];
        SCOPED_TRACE(want[i].text);
        EXPECT_EQ(t.text, want[i].text);
        EXPECT_EQ(t.x, want[i].x);
        EXPECT_EQ(t.y, want[i].y);
        EXPECT_EQ(t.font, (print::Font{"Times New Roman", 11, want[i].bold ? print::fsBold : print::fsNone}));
    }
}

TEST_F(RentSummaryPage, EveryTextAtItsPlaceAndEveryRule) {
    const print::RecordedPage& page = draw(pineTavern());
    expectTexts(page,
                {
                    // The heading: the settings' heading trimmed, the title ending 87 cells in, the organization
                    // and the site with its kind of operation.
                    {350, 200, "LAKESIDE LIONS GAMBLING", false},
                    {350, 300, "Dudarore Vadadod and Reports", false},
                    {3250, 300, "Site Rent based on May, 2025", true},
                    {350, 500, "Lakeside Lions  (04512)", false},
                    {3200, 500, "Substitute LG216", false},
                    {350, 600, "Pine Tavern (004): Booth/Bar and Dispenser(s) Operation", false},
                    {3200, 600, "Rent Calculation Summary", false},
                    // The booth block (labels at 16 cells, amounts ending at 48) and the maximum beside it (labels
                    // at 54 cells, amounts ending at 81).
                    {800, 950, "Booth Games:", true},
                    {2000, 950, "18000.00", false},
                    {800, 1100, "Booth (%) rate:", false},
                    {2100, 1100, "0.1000", false},
                    {800, 1275, "Booth Rent:", false},
                    {2050, 1275, "1800.00  (1)", false},
                    {2700, 950, "Booth Maximum Rent:", false},
                    {3700, 950, "1750.00", false},
                    {2700, 1100, "By Other Organization:", false},
                    {3750, 1100, "300.00", false},
                    {2700, 1275, "Net Maximum Rent:", false},
                    {3700, 1275, "1450.00  (2)", false},
                    {2700, 1425, "Booth To Pay:", false},
                    {3700, 1425, "1450.00", false},
                    {2700, 1525, "(The lesser of 1 or 2)", false},
                    // Electronic, dispenser and bar-operation games down the left.
                    {800, 1725, "Electronic Games:", true},
                    {2050, 1725, "4000.00", false},
                    {800, 1875, "Electronic (%) rate:", false},
                    {2100, 1875, "0.1200", false},
                    {800, 2050, "Electronic Rent:", false},
                    {2100, 2050, "480.00", false},
                    {800, 2350, "Dispenser Games:", true},
                    {2050, 2350, "2500.00", false},
                    {800, 2500, "Dispenser (%) rate:", false},
                    {2100, 2500, "0.0900", false},
                    {800, 2675, "Dispenser Games Rent:", false},
                    {2100, 2675, "225.00", false},
                    {800, 2975, "Bar Operation Games:", true},
                    {2000, 2975, "(300.00)", false},
                    {800, 3125, "Bar-Op (%) rate:", false},
                    {2100, 3125, "0.0800", false},
                    {800, 3300, "Bar-Op Games Rent:", false},
                    {2050, 3300, "(24.00)", false},
                    // The bingo block at the right, level with the bar-operation games.
                    {2700, 2975, "Standard Bingo Rent", true},
                    {2700, 3100, "Bingo Total:", false},
                    {3700, 3100, "6000.00", false},
                    {2700, 3250, "less Bar Bingo:", false},
                    {3700, 3250, "1500.00", false},
                    {2700, 3400, "Standard Bingo Net:", false},
                    {3700, 3400, "4500.00", false},
                    {2700, 3550, "Standard Bingo (%) rate:", false},
                    {3750, 3550, "0.1100", false},
                    {2700, 3700, "Bingo Rent:", false},
                    {3750, 3700, "495.00", false},
                    // The summary: 1450.00 + 225.00 - 24.00 + 480.00 without bingo, a bar-operation site's
                    // electronic rent included; the shortage note six cells right of the net rent.
                    {800, 3900, "Rent Summary - - - - - - - -", true},
                    {800, 4050, "Booth/Bar Total", false},
                    {2050, 4050, "2131.00", false},
                    {800, 4200, "Standard Bingo Rent:", false},
                    {2100, 4200, "495.00", false},
                    {800, 4350, "Rent Adjustment:", false},
                    {2050, 4350, "(40.00)  (by Lease agreement)", false},
                    {800, 4500, "Rent Total:", false},
                    {2050, 4500, "2586.00", false},
                    {800, 4650, "less BarOp Shortages:", false},
                    {2150, 4650, "60.00   (see BarOp B2's and/or Electronics)", false},
                    {800, 4800, "Net Rent Total:", false},
                    {2050, 4800, "2526.00   by Check in June.", false},
                    {2350, 4950, "   (by GCB rule shortage withheld are to be included", false},
                    {2350, 5075, "   on lines 18 and 23 of the LG100A.)", false},
                    {300, 5600, "Qvd  01/13", false},
                });

    // The heading's two rules across 81 cells; under the left column's rates from 44 to 53 cells in
    // the games blocks and from 45 in the summary; under the right column from 78 to 86 cells.
    struct Line {
        int x1, x2, y;
    };
    const Line lines[] = {{300, 4350, 450},   {300, 4350, 750},   {1900, 2350, 1225}, {3600, 4000, 1225},
                          {1900, 2350, 2000}, {1900, 2350, 2625}, {1900, 2350, 3250}, {3600, 4000, 3375},
                          {3600, 4000, 3675}, {1950, 2350, 4475}, {1950, 2350, 4775}};
    ASSERT_EQ(page.rules.size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        const print::Rule& r = page.rules[i];
        EXPECT_EQ(r.x1, lines[i].x1);
        EXPECT_EQ(r.x2, lines[i].x2);
        EXPECT_EQ(r.y1, lines[i].y);
        EXPECT_EQ(r.y2, lines[i].y);
        EXPECT_EQ(r.penWidth, 3);
        EXPECT_FALSE(r.rectangle);
    }
}

// The text printed on a label's line right of it; "" when none, "(no label)" when the label is missing.
std::string besides(const print::RecordedPage& page, const std::string& label) {
    for (const print::TextRun& l : page.texts)
        if (l.text == label) {
            for (const print::TextRun& t : page.texts)
                if (t.y == l.y && t.x > l.x && t.x < l.x + 1900) return t.text;
            return "";
        }
    return "(no label)";
}

// What the kind of site changes: the booth games' label, the electronic rent's note (a booth site
// without bar operation tests it with the booth rent against the maximum) and whether the summary's
// first total takes the electronic rent (a bar-operation site).
TEST_F(RentSummaryPage, TheKindOfSiteNamesTheBoothGamesAndPlacesTheElectronicRent) {
    struct Case {
        bool booth, barOp;
        const char* boothGames;
        const char *gamesLabel, *electronicRent, *totalLabel, *total;
    };
    const Case cases[] = {
        {true, false, "18000", "Booth Games:", "480.00  [include with (1) in Max. Test]", "Booth/Bar Total", "1651.00"},
        {true, true, "18000", "Booth Games:", "480.00", "Booth/Bar Total", "2131.00"},
        {false, true, "18000", "Non-BarOp Games:", "480.00", "Dispenser/Bar Total:", "2131.00"},
        {false, true, "0", "Booth Games:", "480.00", "Dispenser/Bar Total:", "2131.00"},
        {false, false, "18000", "Non-BarOp Games:", "480.00", "Dispenser Total:", "1651.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gamesLabel) + " " + c.totalLabel);
        management::RentSummaryPage p = pineTavern();
        p.site.booth = c.booth;
        p.site.barOp = c.barOp;
        p.rent.boothGames = usd(c.boothGames);
        const print::RecordedPage& page = draw(p);
        EXPECT_EQ(page.texts.at(7).text, c.gamesLabel);
        EXPECT_TRUE(page.texts.at(7).font.bold());
        EXPECT_EQ(page.texts.at(7).y, 950);
        EXPECT_EQ(besides(page, "Electronic Rent:"), c.electronicRent);
        EXPECT_EQ(besides(page, c.totalLabel), c.total);
    }
}

// The shortage's note beside the amount when one is withheld, the two lines under the net rent only
// until the rent check is written; no adjustment row for an adjustment of 0.
TEST_F(RentSummaryPage, TheShortageNotesAndTheAdjustmentRow) {
    management::RentSummaryPage p = pineTavern();
    p.chkWritten = true;
    const print::RecordedPage& written = draw(p);
    EXPECT_EQ(besides(written, "less BarOp Shortages:"), "60.00   (see BarOp B2's and/or Electronics)");
    EXPECT_EQ(written.texts.back().text, "Qvd  01/13");
    EXPECT_EQ(written.texts[written.texts.size() - 2].text, "2526.00   by Check in June.");

    p = pineTavern();
    p.rent.barShort = Amount();
    p.rent.adjustment = Amount();
    const print::RecordedPage& none = draw(p);
    EXPECT_EQ(besides(none, "less BarOp Shortages:"), "0.00");
    EXPECT_EQ(besides(none, "Rent Adjustment:"), "(no label)");
    // The rows below the missing adjustment move up a step.
    EXPECT_EQ(none.texts.back().text, "Qvd  01/13");
    const print::TextRun& net = none.texts[none.texts.size() - 2];
    EXPECT_EQ(net.text, "2526.00   by Check in June.");
    EXPECT_EQ(net.y, 4800 - 150);
}

// One portrait page, once, whatever copies and orientation the print dialog held.
TEST(RentSummaryJob, OnePortraitCopyWhateverTheDialogSaid) {
    print::RecordingPrinter printer;
    printer.setCopies(3);
    printer.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(printer);
    app::ReportPageFrame f(printer, app::printerMetrics(printer), app::FrameSettings{},
                           management::rentSummaryLayout());
    f.begin();
    management::drawRentSummary(f, pineTavern());
    f.end();
    EXPECT_EQ(printer.copies(), 1);
    EXPECT_EQ(printer.orientation(), print::Orientation::Portrait);
    EXPECT_EQ(printer.pageCount(), 1);
}

}  // namespace
