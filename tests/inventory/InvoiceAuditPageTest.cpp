// The printed audit of an invoice on the recording printer, from hand-made deals and games: which ideal
// total the invoice's date asks for, the star and footnote of a game without prizes, and the page
// break between groups with "Continued....", the page foot and the footnote of the last page; the whole
// page of a one-deal invoice with the invoice's own figures, serials six a line and a deal whose game
// is not on file.
// A line is 100 dots, a column 50; the margin is 4 columns (200) and the top two lines (200).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Records.h"
#include "inventory/InvoiceAuditReport.h"
#include "masterdata/SiteFixture.h"
#include "support/PrintedPlaces.h"

using namespace sitetest;

namespace {

data::GameInfoRecord game(const char* key, const char* prizes) {
    data::GameInfoRecord g;
    g.MANF_FORM = key;
    g.NICK_NAME = std::string("NICK") + key;
    g.PRICE_PLAY = amt("1.00");
    g.PLAYS_DEAL = 200;  // ideal gross 200.00
    g.STD_PRIZES = amt(prizes);
    g.STD_NET = amt("60.00");
    return g;
}

data::DealInfoRecord deal(const char* key, int serial, const std::string& cost, const char* added = "0") {
    data::DealInfoRecord d;
    d.MANF_FORM = key;
    d.SERIAL_NUM = "S" + std::to_string(serial);
    d.GAME_COST = amt(cost.c_str());
    d.ADD_PRIZES = amt(added);
    return d;
}

// Whether `text` is printed whole on page `index`.
bool printed(const print::RecordingPrinter& job, int index, const std::string& text) {
    for (const print::TextRun& t : job.pages()[index].texts)
        if (t.text == text) return true;
    return false;
}

class InvoiceAuditPage : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        s.HEADING = "LAKESIDE LIONS GAMBLING";
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
    }
    // The report of invoice 0012/INV9 dated `date` over `deals`, its totals gathered from them; `invoice`
    // sets the invoice's own figures.
    print::RecordingPrinter* print(const core::Date& date, const std::vector<data::DealInfoRecord>& deals,
                                   const inventory::GamesByKey& games,
                                   const std::function<void(data::Inv_InfoRecord&)>& invoice = {}) {
        inventory::AuditReport r;
        r.organization = "Lakeside Lions";
        r.orgLicence = "12345";
        r.distributorName = "NORTH GAMES";
        r.invoice.DIST_LIC = "0012";
        r.invoice.INVOICE = "INV9";
        r.invoice.INV_DATE = date;
        r.invoice.SITE = "001";
        if (invoice) invoice(r.invoice);
        r.totals = inventory::auditTotals(deals, games);
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        EXPECT_TRUE(inventory::printInvoiceAudit(reg, r, deals, games));
        host.verifyAllConsumed();
        return host.lastJob();
    }
};

// One deal of 2.50 added prizes: the ideal gross total before 06/30/2012 (or without a date), the ideal
// net total from that day on; a game under a cent of prizes starred beyond its net and footnoted.
TEST_F(InvoiceAuditPage, TheIdealTotalByTheDateAndTheStarOfAGameWithoutPrizes) {
    struct Case {
        core::Date date;
        const char* prizes;
        const char* label;
        const char* total;
        bool starred;
    };
    for (const Case& c : {Case{core::Date::fromYmd(2012, 6, 29), "0", "Ideal Gross Total", "200.00", true},
                          Case{core::Date(), "0.01", "Ideal Gross Total", "200.00", false},
                          Case{core::Date::fromYmd(2012, 6, 30), "0.01", "Ideal Net Total", "197.49", false},
                          Case{core::Date::fromYmd(2024, 3, 1), "0", "Ideal Net Total", "197.50", true}}) {
        SCOPED_TRACE(std::string(c.label) + " " + c.prizes + " " + c.date.toString());
        inventory::GamesByKey games;
        games.emplace("AB-1", game("AB-1", c.prizes));
        print::RecordingPrinter* job = print(c.date, {deal("AB-1", 7, "12.00", "2.50")}, games);
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->pageCount(), 1);
        const print::RecordedPage& page = job->pages()[0];
        std::vector<testsupport::Placed> items = {
            // the group line: plays, price, ideal gross, added prizes, net less them, unit price
            {"NICKAB-1", 500, 904, "T11"}, {"AB-1", 1000, 904, "T11"}, {"200", 2050, 904, "T11"},
            {"1.00", 2300, 904, "T11"}, {"200.00", 2650, 904, "T11"}, {"2.50", 3100, 904, "T11"},
            {"57.50", 3450, 904, "T11"}, {"12.00", 3850, 904, "T11"}, {"1", 300, 904, "T11"},
            {"12.00", 4350, 904, "T11"}, {"S7", 1000, 1004, "T11"}, {"Serial #", 500, 1004, "T11"},
            // the end block
            {"1", 300, 1204, "T11"}, {c.label, 1800, 1204, "T11"}, {c.total, 2650, 1204, "T11"},
            {"12.00", 4350, 1204, "T11"}, {"Page 1", 4200, 6000, "T11"},
        };
        if (c.starred) {
            items.push_back({" *", 3700, 904, "T11"});
            items.push_back({"* means Game Information Prizes = 0.00", 200, 1804, "T11"});
            items.push_back({"  Check Game Information", 200, 1904, "T11"});
        }
        testsupport::expectPlaced(page, items);
        EXPECT_EQ(printed(*job, 0, " *"), c.starred);
        EXPECT_EQ(printed(*job, 0, "* means Game Information Prizes = 0.00"), c.starred);
        EXPECT_EQ(printed(*job, 0, "  Check Game Information"), c.starred);
    }
}

// Sixteen groups of one deal each: fifteen fill the first page, the sixteenth would stand less than two
// lines above the end of the body, so "Continued...." ends the page three lines under the last serial,
// and the last group and the invoice's totals go on page 2 under its own heading. The footnote belongs
// to the page of the game without prizes: it is left off when that game stood on page 1 only.
TEST_F(InvoiceAuditPage, PagesBreakBetweenGroupsAndTheFootnoteFollowsTheLastPagesGames) {
    inventory::GamesByKey games;
    games.emplace("AB-1", game("AB-1", "140.00"));
    games.emplace("ZP-0", game("ZP-0", "0"));
    for (bool lastPage : {false, true}) {
        SCOPED_TRACE(lastPage ? "no prizes on page 2" : "no prizes on page 1");
        std::vector<data::DealInfoRecord> deals;
        for (int i = 1; i <= 16; ++i) {
            const bool noPrizes = lastPage ? i == 16 : i == 1;
            deals.push_back(deal(noPrizes ? "ZP-0" : "AB-1", 100 + i, std::to_string(i) + ".00"));
        }
        print::RecordingPrinter* job = print(core::Date::fromYmd(2024, 3, 1), deals, games);
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->pageCount(), 2);
        testsupport::expectPlaced(job->pages()[0],
                                  {// the fifteenth group three lines under the fourteenth
                                   {"15.00", 3850, 5104, "T11"},
                                   {"1", 300, 5104, "T11"},
                                   {"15.00", 4350, 5104, "T11"},
                                   {"S115", 1000, 5204, "T11"},
                                   {"Continued....", 200, 5504, "T11"},
                                   {"Qvd 01/13", 200, 6000, "T11"},
                                   {"Page 1", 4200, 6000, "T11"}});
        EXPECT_FALSE(printed(*job, 0, "S116"));
        EXPECT_FALSE(printed(*job, 0, "Product Total"));
        EXPECT_EQ(printed(*job, 0, " *"), !lastPage);
        EXPECT_FALSE(printed(*job, 0, "* means Game Information Prizes = 0.00"));
        std::vector<testsupport::Placed> second = {
            {"LAKESIDE LIONS GAMBLING", 200, 200, "T11"},
            {"INVOICE ( 0012/INV9 ) AUDIT REPORT", 2600, 200, "T11b"},
            {"Deals", 200, 700, "T10"},
            // the body half a line under the rules, without the first page's further half line
            {"16.00", 3850, 854, "T11"},
            {"1", 300, 854, "T11"},
            {"16.00", 4350, 854, "T11"},
            {"S116", 1000, 954, "T11"},
            {"Serial #", 500, 954, "T11"},
            // the invoice's totals: sixteen deals costing 1.00 to 16.00
            {"16", 250, 1154, "T11"},
            {"Ideal Net Total", 1800, 1154, "T11"},
            {"Product Total", 3400, 1154, "T11"},
            {"136.00", 4300, 1154, "T11"},
            {"Qvd 01/13", 200, 6000, "T11"},
            {"Page 2", 4200, 6000, "T11"},
        };
        if (lastPage) {
            second.push_back({" *", 3700, 854, "T11"});
            second.push_back({"* means Game Information Prizes = 0.00", 200, 1754, "T11"});
            second.push_back({"  Check Game Information", 200, 1854, "T11"});
        }
        testsupport::expectPlaced(job->pages()[1], second);
        EXPECT_EQ(printed(*job, 1, "* means Game Information Prizes = 0.00"), lastPage);
        EXPECT_FALSE(printed(*job, 1, "Continued...."));
    }
}

// A first group of seven deals takes two serial lines, so the fourteenth group's serial stands on 5004:
// the next group line would come on 5204, past the body's end at 5200, and the fifteenth group goes to
// page 2.
TEST_F(InvoiceAuditPage, TheNextGroupLinePastTheBodysEndBreaksThePage) {
    inventory::GamesByKey games;
    games.emplace("AB-1", game("AB-1", "140.00"));
    std::vector<data::DealInfoRecord> deals;
    for (int i = 1; i <= 7; ++i) deals.push_back(deal("AB-1", i, "1.00"));
    for (int i = 2; i <= 15; ++i) deals.push_back(deal("AB-1", 100 + i, std::to_string(i) + ".00"));
    print::RecordingPrinter* job = print(core::Date::fromYmd(2024, 3, 1), deals, games);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    testsupport::expectPlaced(job->pages()[0], {{"S114", 1000, 5004, "T11"}, {"Continued....", 200, 5304, "T11"}});
    EXPECT_FALSE(printed(*job, 0, "S115"));
    testsupport::expectPlaced(job->pages()[1], {{"15.00", 3850, 854, "T11"}, {"S115", 1000, 954, "T11"}});
}

// A one-deal invoice read as a whole page: the heading's three lines, the column heads in size 10 with
// their rules, the group and its serial, and the end block with the invoice's own figures: its taxes,
// other charges, the check that paid it, its note, and its total (due + game tax + other + sales tax =
// 100.00 + 3.25 + 1.50 + 8.13 = 112.88). Nothing else is printed.
TEST_F(InvoiceAuditPage, TheWholePageOfAOneDealInvoice) {
    inventory::GamesByKey games;
    games.emplace("AB-1", game("AB-1", "140.00"));
    print::RecordingPrinter* job =
        print(core::Date::fromYmd(2024, 3, 1), {deal("AB-1", 7, "12.00", "2.50")}, games, [](data::Inv_InfoRecord& i) {
            i.GAME_DUE = amt("100.00");
            i.GAME_TAX = amt("3.25");
            i.OTHER = amt("1.50");
            i.SLS_TAX = amt("8.13");
            i.CHK_NUM = 4321;
            i.COMMENT = "Shorted one box";
        });
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const print::RecordedPage& page = job->pages()[0];
    const auto X = [](int column) { return 200 + 50 * column; };
    testsupport::expectOnlyPlaced(
        page, {
                  {"LAKESIDE LIONS GAMBLING", X(0), 200, "T11"},
                  {"INVOICE ( 0012/INV9 ) AUDIT REPORT", 2600, 200, "T11b"},
                  {"Lakeside Lions: 12345-001", X(0), 300, "T11"},
                  {"Distributor: NORTH GAMES", 2600, 300, "T11"},
                  {"Invoice Date  03/01/2024", 2600, 400, "T11"},
                  // the column heads: the first line over the second
                  {"Price", X(41), 600, "T10"},
                  {"Ideal", X(49), 600, "T10"},
                  {"Last", X(57), 600, "T10"},
                  {"Ideal", X(64), 600, "T10"},
                  {"Unit", X(73), 600, "T10"},
                  {"Total", X(82), 600, "T10"},
                  {"Deals", X(0), 700, "T10"},
                  {"Game Name", X(6), 700, "T10"},
                  {"ID-Form/Part#", X(16), 700, "T10"},
                  {"Plays", X(35), 700, "T10"},
                  {"/Play", X(41), 700, "T10"},
                  {"Gross", X(49), 700, "T10"},
                  {"Sale", X(58), 700, "T10"},
                  {"Net", X(65), 700, "T10"},
                  {"Price", X(73), 700, "T10"},
                  {"Price", X(83), 700, "T10"},
                  // the group and its serial
                  {"NICKAB-1", X(6), 904, "T11"},
                  {"AB-1", X(16), 904, "T11"},
                  {"200", X(37), 904, "T11"},
                  {"1.00", X(42), 904, "T11"},
                  {"200.00", X(49), 904, "T11"},
                  {"2.50", X(58), 904, "T11"},
                  {"57.50", X(65), 904, "T11"},
                  {"12.00", X(73), 904, "T11"},
                  {"1", X(2), 904, "T11"},
                  {"12.00", X(83), 904, "T11"},
                  {"S7", X(16), 1004, "T11"},
                  {"Serial #", X(6), 1004, "T11"},
                  // the end block
                  {"1", X(2), 1204, "T11"},
                  {"Ideal Net Total", X(32), 1204, "T11"},
                  {"57.50", X(50), 1204, "T11"},  // 200.00 less 140.00 of prizes and 2.50 added
                  {"Product Total", X(64), 1204, "T11"},
                  {"12.00", X(83), 1204, "T11"},
                  {"Invoiced Gam.Tax", X(32), 1404, "T11"},
                  {"3.25", X(51), 1404, "T11"},
                  {"Invoiced Sales Tax", X(64), 1404, "T11"},
                  {"8.13", X(84), 1404, "T11"},
                  {"Paid by check# 4321", X(0), 1504, "T11"},
                  {"Note: Shorted one box", X(0), 1604, "T11"},
                  {"Invoiced Other  ", X(32), 1604, "T11"},
                  {"1.50", X(51), 1604, "T11"},
                  {"Invoiced Total", X(64), 1604, "T11"},
                  {"112.88", X(82), 1604, "T11"},
                  {"Qvd 01/13", X(0), 6000, "T11"},
                  {"Page 1", X(80), 6000, "T11"},
              });
    // The heads' rules under the second line, and the totals' rules over the end block.
    std::vector<testsupport::RuleLine> rules;
    for (const auto& [from, to] : {std::pair{0, 4}, {6, 15}, {16, 33}, {35, 39}, {41, 45}, {47, 54}, {56, 61},
                                   {63, 69}, {71, 77}, {80, 87}})
        rules.push_back({X(from), 804, X(to), 804});
    for (const auto& [from, to] : {std::pair{0, 4}, {47, 54}, {80, 87}}) rules.push_back({X(from), 1104, X(to), 1104});
    testsupport::expectRules(page, rules);
}

// Seven deals of one game and price fill one serial line with six and start a second: the count and
// the group's total stand on the line above the last serial line, and the label reads "Serial #s". A
// form typed in small letters is listed in capitals. A deal whose game is not on file is listed with
// its price, count and total under "No Game Information Found.".
TEST_F(InvoiceAuditPage, SerialsSixALineAndADealWithoutItsGame) {
    inventory::GamesByKey games;
    games.emplace("AB-1", game("AB-1", "140.00"));
    std::vector<data::DealInfoRecord> deals;
    for (int i = 1; i <= 7; ++i) deals.push_back(deal(i == 1 ? "ab-1" : "AB-1", i, "1.25"));
    deals.push_back(deal("XX-9", 90, "2.00"));
    print::RecordingPrinter* job = print(core::Date::fromYmd(2024, 3, 1), deals, games);
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const print::RecordedPage& page = job->pages()[0];
    const auto X = [](int column) { return 200 + 50 * column; };
    testsupport::expectPlaced(page, {
                                        {"AB-1", X(16), 904, "T11"},
                                        {"1.25", X(74), 904, "T11"},
                                        {"S1", X(16), 1004, "T11"},
                                        {"S2", X(26), 1004, "T11"},
                                        {"S3", X(36), 1004, "T11"},
                                        {"S4", X(46), 1004, "T11"},
                                        {"S5", X(56), 1004, "T11"},
                                        {"S6", X(66), 1004, "T11"},
                                        {"7", X(2), 1004, "T11"},
                                        {"8.75", X(84), 1004, "T11"},
                                        {"S7", X(16), 1104, "T11"},
                                        {"Serial #s", X(6), 1104, "T11"},
                                        // the deal without its game, two lines under the last serial line
                                        {"No Game Information Found.", X(6), 1304, "T11"},
                                        {"2.00", X(74), 1304, "T11"},
                                        {"1", X(2), 1304, "T11"},
                                        {"2.00", X(84), 1304, "T11"},
                                        {"S90", X(16), 1404, "T11"},
                                        {"Serial #", X(6), 1404, "T11"},
                                        // eight deals costing 10.75 in all
                                        {"8", X(2), 1604, "T11"},
                                        {"10.75", X(83), 1604, "T11"},
                                    });
    EXPECT_FALSE(printed(*job, 0, "ab-1"));
}

}  // namespace
