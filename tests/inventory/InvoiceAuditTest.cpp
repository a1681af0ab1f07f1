// The audit of an invoice against its deals: the totals on their own, and the window opened from the
// invoice list on an invoice whose deals match and on one whose deals do not, its report read on the
// recording printer's page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Records.h"
#include "inventory/CompDealsFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InvoiceAudit.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"
#include "support/PrintedPlaces.h"

using namespace sitetest;

namespace {

data::GameInfoRecord game(const char* key, const char* price, int plays, const char* prizes) {
    data::GameInfoRecord g;
    g.MANF_FORM = key;
    g.PRICE_PLAY = amt(price);
    g.PLAYS_DEAL = plays;
    g.STD_PRIZES = amt(prizes);
    return g;
}

data::DealInfoRecord deal(const char* key, const char* cost, const char* added = "0") {
    data::DealInfoRecord d;
    d.MANF_FORM = key;
    d.GAME_COST = amt(cost);
    d.ADD_PRIZES = amt(added);
    return d;
}

TEST(InvoiceAuditTotals, IdealTotalsOddPlaysAndZeroPrizesFromTheGames) {
    inventory::GamesByKey games;
    games.emplace("AB-1", game("AB-1", "0.50", 1000, "350"));  // ideal gross 500.00
    games.emplace("CD-2", game("CD-2", "0.50", 999, "100"));   // odd plays under 1.00
    games.emplace("EF-3", game("EF-3", "1.00", 999, "0"));     // odd plays at 1.00 do not count; no prizes
    const auto t = inventory::auditTotals(
        {deal("ab-1", "20", "10"), deal("AB-1", "20"), deal("ZZ-9", "5"), deal("CD-2", "1"), deal("EF-3", "1")}, games);
    EXPECT_EQ(t.count, 5);
    EXPECT_EQ(t.cost, amt("47.00"));  // the deal without its game counts in cost and number only
    EXPECT_EQ(t.idealGross, amt("2498.50"));
    // 290.00 of the two AB-1 deals (500 - 350 - 10, 500 - 350), 399.50 of CD-2, 999.00 of EF-3.
    EXPECT_EQ(t.idealNet, amt("1688.50"));
    EXPECT_EQ(t.oddPlays, 1);
    EXPECT_TRUE(t.zeroPrizes);
    // A cent of prizes is prizes.
    inventory::GamesByKey centGames;
    centGames.emplace("GH-4", game("GH-4", "1.00", 100, "0.01"));
    EXPECT_FALSE(inventory::auditTotals({deal("GH-4", "1")}, centGames).zeroPrizes);
    EXPECT_FALSE(inventory::costMismatch(amt("100.02"), amt("100.00")));
    EXPECT_FALSE(inventory::costMismatch(amt("99.98"), amt("100.00")));
    EXPECT_TRUE(inventory::costMismatch(amt("100.03"), amt("100.00")));
}

class InvoiceAudit : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        s.HEADING = "LAKESIDE LIONS GAMBLING";
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
        dm->DistInfo.open();
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0012"}, {"NAME", "NORTH GAMES"}});
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0034"}, {"NAME", "SOUTH TABS"}});
        dm->DistInfo.close();
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AB-1"}, {"GAME_NAME", "LUCKY SEVENS"},
                                              {"NICK_NAME", "LUCKY7"}, {"PLAYS_DEAL", "1000"}, {"PRICE_PLAY", "0.50"},
                                              {"STD_PRIZES", "350"}, {"STD_NET", "150"}});
        dm->GameInfo.close();
        // Invoice 77 of two distributors; 88 of the first, whose deals cost 0.03 more than invoiced.
        addInvoice("0012", "INV77", "80.00", "03/01/2024");
        addInvoice("0034", "INV77", "5.00", "03/02/2024");
        addInvoice("0012", "INV88", "20.00", "03/03/2024");
        for (int i = 1; i <= 7; ++i) addDeal("0012", "INV77", "AB-1", 100 + i, "10.00");
        addDeal("0012", "INV77", "ZZ-9", 200, "10.00");  // a game not on file
        addDeal("0034", "INV77", "AB-1", 300, "5.00");
        addDeal("0012", "INV88", "AB-1", 400, "20.03");
    }
    void addInvoice(const char* dist, const char* number, const char* product, const char* date) {
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", number}, {"GAME_DUE", product},
                                              {"SLS_TAX", "5.50"}, {"GAME_TAX", "1.25"}, {"OTHER", "2.00"},
                                              {"INV_DATE", date}, {"SITE", "001"}, {"CHK_NUM", "1234"},
                                              {"COMMENT", "Pulltabs"}});
        dm->Inv_Info.close();
    }
    void addDeal(const char* dist, const char* invoice, const char* key, int serial, const char* cost) {
        char text[9];
        std::snprintf(text, sizeof text, "%8d", serial);
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", text}, {"MANF_FORM", key}, {"DIST_LIC", dist},
                                              {"INVOICE", invoice}, {"GAME_COST", cost}, {"SITE", "001"},
                                              {"DATE_SITE", "03/01/2024"}, {"GAME_TYPE", "1"}});
        dm->DealInfo.close();
    }
    // The audit as the invoice list opens it for (dist, number), `drive` inside.
    void audit(const char* dist, const char* number, const std::function<void(TCompDealsFrm&)>& drive) {
        reg.ViewInvFrm->mDist = dist;
        reg.ViewInvFrm->mInvoice = number;
        reg.CompDealsFrm->mFromAudit = true;
        host.expectModal("TCompDealsFrm", [&](ui::Form&) {
            drive(*reg.CompDealsFrm);
            return static_cast<int>(ui::mrCancel);
        });
        reg.CompDealsFrm->ShowModal();
        EXPECT_FALSE(reg.CompDealsFrm->mFromAudit);
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    // "&Print Report" to a file, and the complete message.
    void print(TCompDealsFrm& a) {
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        a.PrintThisBtnClick();
    }
};

TEST_F(InvoiceAudit, MatchingDealsAreTotalledAndPrintedByGameAndCost) {
    // The games are read whatever filter the game list left on their table (here: no pull-tab of 1.00).
    dm->GameInfo.setFilter("Game_Type = 1 and Price_Play = 1.00");
    dm->GameInfo.setFiltered(true);
    audit("0012", "INV77", [&](TCompDealsFrm& a) {
        EXPECT_EQ(shown(a.SumCount), "8");
        EXPECT_EQ(shown(a.SumRecProd), "80.00");
        EXPECT_EQ(shown(a.SumInvProd), "80.00");
        EXPECT_EQ(shown(a.SumGross), "3500.00");
        EXPECT_EQ(shown(a.InvDate), "03/01/2024");
        EXPECT_EQ(shown(a.GameName), "LUCKY SEVENS");
        print(a);
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const std::string page = job->pageText(0, print::GridOptions{50, 100, 200, 200, false});
    for (const char* part :
         {"INVOICE ( 0012/INV77 ) AUDIT REPORT", "Lakeside Lions: 12345-001", "Distributor: NORTH GAMES",
          "Invoice Date  03/01/2024",
          // the group of seven: the count and total on the first serial line, "Serial #s" on the second
          "      LUCKY7    AB-1                1000  0.50   500.00   0.00  150.00   10.00",
          "\n  7                  101       102       103       104       105       106         70.00\n",
          "\n      Serial #s      107\n",
          // a deal whose game is not on file: its count and total on its group line
          "\n  1   No Game Information Found.                                         10.00     10.00\n",
          "\n      Serial #       200\n",
          "\n  8                             Ideal Net Total 1050.00         Product Total      80.00\n",
          "Invoiced Gam.Tax   1.25         Invoiced Sales Tax  5.50",
          "Paid by check# 1234", "Note: Pulltabs", "Invoiced Total     88.75", "Qvd 01/13"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

// The report laid over its form: every text at its place and in its face, nothing else printed, and
// its rules. A line is 100 dots, a column 50; the margin is 4 columns (200) and the top two lines (200).
TEST_F(InvoiceAudit, EveryTextAndRuleOfTheReportWhereItBelongs) {
    audit("0012", "INV77", [&](TCompDealsFrm& a) {
        print(a);
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const std::vector<testsupport::Placed> items = {
        // The heading; the title and the distributor four inches in.
        {"LAKESIDE LIONS GAMBLING", 200, 200, "T11"},
        {"INVOICE ( 0012/INV77 ) AUDIT REPORT", 2600, 200, "T11b"},
        {"Lakeside Lions: 12345-001", 200, 300, "T11"},
        {"Distributor: NORTH GAMES", 2600, 300, "T11"},
        {"Invoice Date  03/01/2024", 2600, 400, "T11"},
        // The column heads two lines under the date.
        {"Price", 2250, 600, "T10"}, {"Ideal", 2650, 600, "T10"}, {"Last", 3050, 600, "T10"},
        {"Ideal", 3400, 600, "T10"}, {"Unit", 3850, 600, "T10"}, {"Total", 4300, 600, "T10"},
        {"Deals", 200, 700, "T10"}, {"Game Name", 500, 700, "T10"}, {"ID-Form/Part#", 1000, 700, "T10"},
        {"Plays", 1950, 700, "T10"}, {"/Play", 2250, 700, "T10"}, {"Gross", 2650, 700, "T10"},
        {"Sale", 3100, 700, "T10"}, {"Net", 3450, 700, "T10"}, {"Price", 3850, 700, "T10"},
        {"Price", 4350, 700, "T10"},
        // The seven deals of AB-1: the group line a line under the rules (804) and half a line more;
        // an amount ending at column e starts at 200 + 50 x (e - its length).
        {"LUCKY7", 500, 904, "T11"}, {"AB-1", 1000, 904, "T11"}, {"1000", 2000, 904, "T11"},
        {"0.50", 2300, 904, "T11"}, {"500.00", 2650, 904, "T11"}, {"0.00", 3100, 904, "T11"},
        {"150.00", 3400, 904, "T11"}, {"10.00", 3850, 904, "T11"},
        {"     101", 1000, 1004, "T11"}, {"     102", 1500, 1004, "T11"}, {"     103", 2000, 1004, "T11"},
        {"     104", 2500, 1004, "T11"}, {"     105", 3000, 1004, "T11"}, {"     106", 3500, 1004, "T11"},
        {"7", 300, 1004, "T11"}, {"70.00", 4350, 1004, "T11"},
        {"     107", 1000, 1104, "T11"}, {"Serial #s", 500, 1104, "T11"},
        // The deal whose game is not on file, two lines under the last serial line.
        {"No Game Information Found.", 500, 1304, "T11"}, {"10.00", 3850, 1304, "T11"},
        {"1", 300, 1304, "T11"}, {"10.00", 4350, 1304, "T11"},
        {"     200", 1000, 1404, "T11"}, {"Serial #", 500, 1404, "T11"},
        // The end block under its rules (1504).
        {"8", 300, 1604, "T11"}, {"Ideal Net Total", 1800, 1604, "T11"}, {"1050.00", 2600, 1604, "T11"},
        {"Product Total", 3400, 1604, "T11"}, {"80.00", 4350, 1604, "T11"},
        {"Invoiced Gam.Tax", 1800, 1804, "T11"}, {"1.25", 2750, 1804, "T11"},
        {"Invoiced Sales Tax", 3400, 1804, "T11"}, {"5.50", 4400, 1804, "T11"},
        {"Paid by check# 1234", 200, 1904, "T11"},
        {"Note: Pulltabs", 200, 2004, "T11"}, {"Invoiced Other  ", 1800, 2004, "T11"}, {"2.00", 2750, 2004, "T11"},
        {"Invoiced Total", 3400, 2004, "T11"}, {"88.75", 4350, 2004, "T11"},
        // The page foot on line 60.
        {"Qvd 01/13", 200, 6000, "T11"}, {"Page 1", 4200, 6000, "T11"},
    };
    const print::RecordedPage& page = job->pages()[0];
    testsupport::expectOnlyPlaced(page, items);
    testsupport::expectRules(page, {// under the column heads
                                    {200, 804, 400, 804},
                                    {500, 804, 950, 804},
                                    {1000, 804, 1850, 804},
                                    {1950, 804, 2150, 804},
                                    {2250, 804, 2450, 804},
                                    {2550, 804, 2900, 804},
                                    {3000, 804, 3250, 804},
                                    {3350, 804, 3650, 804},
                                    {3750, 804, 4050, 804},
                                    {4200, 804, 4550, 804},
                                    // over the totals
                                    {200, 1504, 400, 1504},
                                    {2550, 1504, 2900, 1504},
                                    {4200, 1504, 4550, 1504}});
}

// The end block totals the ideal gross (1000 plays at 0.50) for an invoice dated before 06/30/2012
// and the ideal net (150.00) from that day on: the caption at column 32, the amount ending at 55.
TEST_F(InvoiceAudit, TheIdealTotalIsGrossBeforeJune30Of2012AndNetFromIt) {
    const struct {
        const char* invoice;
        const char* date;
        const char* caption;
        const char* total;
    } cases[] = {{"INV29", "06/29/2012", "Ideal Gross Total", "500.00"},
                 {"INV30", "06/30/2012", "Ideal Net Total", "150.00"},
                 {"INV31", "07/01/2012", "Ideal Net Total", "150.00"}};
    int serial = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        addInvoice("0012", c.invoice, "10.00", c.date);
        addDeal("0012", c.invoice, "AB-1", ++serial, "10.00");
        audit("0012", c.invoice, [&](TCompDealsFrm& a) { print(a); });
        print::RecordingPrinter* job = host.lastJob();
        ASSERT_NE(job, nullptr);
        const print::TextRun* caption = job->findText("Ideal ", 0);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_EQ(caption->x, 1800);
        bool totalAtItsPlace = false;
        for (const print::TextRun& r : job->pages()[0].texts)
            if (r.text == c.total && r.y == caption->y && r.x == 200 + 50 * (55 - 6)) totalAtItsPlace = true;
        EXPECT_TRUE(totalAtItsPlace);
    }
}

// Sixteen groups of one deal each (their unit prices differ): fifteen fill page 1, whose last group
// line stands at 5104, so the sixteenth would reach the end of the body (line 50 of the page, 5200):
// "Continued...." three lines under the last serial line, the page foot, and page 2 opens with the
// heading and the column heads, its first group half a line under the rules. The footnote on
// games without prizes follows the page: a page break clears it, a group printed after it sets it.
TEST_F(InvoiceAudit, ALongInvoiceBreaksBetweenGroupsAndTheFootnoteFollowsThePage) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "ZP-0"}, {"GAME_NAME", "NO PRIZES"}, {"NICK_NAME", "NOPRIZE"},
                                          {"PLAYS_DEAL", "100"}, {"PRICE_PLAY", "1.00"}, {"STD_PRIZES", "0"},
                                          {"STD_NET", "100"}});
    dm->GameInfo.close();
    const struct {
        const char* invoice;
        int groups;
        int zeroAt;     // the group of the game without prizes
        bool footnote;  // printed at the end
    } cases[] = {{"PAGE1", 16, 0, false}, {"PAGE2", 16, 15, true}, {"SHORT", 2, 1, true}};
    int serial = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invoice);
        int product = 0;
        for (int k = 0; k < c.groups; ++k) {
            product += k + 1;
            addDeal("0012", c.invoice, k == c.zeroAt ? "ZP-0" : "AB-1", ++serial, (std::to_string(k + 1) + ".00").c_str());
        }
        addInvoice("0012", c.invoice, (std::to_string(product) + ".00").c_str(), "03/05/2024");
        if (c.zeroAt == 0) host.expectMessage("PRIZES = 0.00, MAKE A NOTE AND");  // the first deal's game
        host.expectMessage("CHECK THE GAME INFORMATION FOR EACH DIFFERENT GAME.");
        audit("0012", c.invoice, [&](TCompDealsFrm& a) { print(a); });
        host.verifyAllConsumed();
        print::RecordingPrinter* job = host.lastJob();
        ASSERT_NE(job, nullptr);
        const int pages = c.groups > 15 ? 2 : 1;
        ASSERT_EQ(job->pageCount(), pages);
        // Where `text` stands on page `page`, {-1, -1} when it is not there.
        const auto at = [&](int page, const std::string& text) {
            for (const print::TextRun& r : job->pages()[page].texts)
                if (r.text == text) return std::pair{r.x, r.y};
            return std::pair{-1, -1};
        };
        const auto unitPrice = [](int k) { return std::to_string(k + 1) + ".00"; };
        // The flag of the game without prizes beyond column 70 on its group line.
        const int zeroPage = c.zeroAt < 15 ? 0 : 1;
        const int zeroLine = c.zeroAt < 15 ? 904 + 300 * c.zeroAt : 854;
        EXPECT_EQ(at(zeroPage, " *"), (std::pair{3700, zeroLine}));
        if (pages == 2) {
            EXPECT_EQ(at(0, unitPrice(14)).second, 5104);  // the fifteenth group line
            EXPECT_EQ(at(0, "Continued...."), (std::pair{200, 5504}));
            EXPECT_EQ(at(0, "Page 1"), (std::pair{4200, 6000}));
            EXPECT_EQ(at(0, "Qvd 01/13"), (std::pair{200, 6000}));
            EXPECT_EQ(at(1, "INVOICE ( 0012/" + std::string(c.invoice) + " ) AUDIT REPORT"), (std::pair{2600, 200}));
            EXPECT_EQ(at(1, "Deals"), (std::pair{200, 700}));
            EXPECT_EQ(at(1, unitPrice(15)).second, 854);  // the sixteenth group line
            EXPECT_EQ(at(1, "Page 2"), (std::pair{4200, 6000}));
            EXPECT_EQ(at(1, "16"), (std::pair{200 + 50 * 1, 1154}));  // the deal count of the end block
        } else {
            EXPECT_EQ(at(0, "Continued...."), (std::pair{-1, -1}));
        }
        const int last = pages - 1;
        const int note = at(last, "Note: Pulltabs").second;
        if (c.footnote) {
            EXPECT_EQ(at(last, "* means Game Information Prizes = 0.00"), (std::pair{200, note + 200}));
            EXPECT_EQ(at(last, "  Check Game Information"), (std::pair{200, note + 300}));
        } else {
            EXPECT_EQ(at(last, "* means Game Information Prizes = 0.00"), (std::pair{-1, -1}));
        }
    }
}

// A first group of seven deals takes two serial lines, so the fourteenth group's serial line stands
// at 5004: the next group line would come within two lines of the end of the body (5200), and the
// page ends there.
TEST_F(InvoiceAudit, APageEndsWhenTheNextGroupLineWouldComeWithinTwoLinesOfTheEnd) {
    int product = 0;
    for (int i = 1; i <= 7; ++i) addDeal("0012", "TWO", "AB-1", 700 + i, "1.00");
    for (int k = 1; k <= 14; ++k) addDeal("0012", "TWO", "AB-1", 710 + k, (std::to_string(k + 1) + ".00").c_str());
    for (int k = 1; k <= 15; ++k) product += k;
    addInvoice("0012", "TWO", (std::to_string(product - 1 + 7) + ".00").c_str(), "03/05/2024");
    audit("0012", "TWO", [&](TCompDealsFrm& a) { print(a); });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const auto at = [&](int page, const std::string& text) {
        for (const print::TextRun& r : job->pages()[page].texts)
            if (r.text == text) return std::pair{r.x, r.y};
        return std::pair{-1, -1};
    };
    EXPECT_EQ(at(0, "     723").second, 5004);  // the fourteenth group's serial line
    EXPECT_EQ(at(0, "Continued...."), (std::pair{200, 5304}));
    EXPECT_EQ(at(1, "15.00").second, 854);  // the fifteenth group line opens page 2
}

// A group line shows its first deal's added prizes under "Last Sale" and the game's ideal net less
// them; a game with a cent of standard prizes has prizes: no flag, no footnote.
TEST_F(InvoiceAudit, TheGroupLineTakesTheFirstDealsAddedPrizesAndACentOfPrizesIsNoFlag) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "CP-1"}, {"GAME_NAME", "ONE CENT"}, {"NICK_NAME", "CENT"},
                                          {"PLAYS_DEAL", "100"}, {"PRICE_PLAY", "1.00"}, {"STD_PRIZES", "0.01"},
                                          {"STD_NET", "50"}});
    dm->GameInfo.close();
    dm->DealInfo.open();
    for (const auto& [serial, key, cost, added] :
         {std::tuple{"     801", "AB-1", "10.00", "25.00"}, {"     802", "AB-1", "10.00", "5.00"}, {"     803", "CP-1", "3.00", "0"}})
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", serial}, {"MANF_FORM", key}, {"DIST_LIC", "0012"},
                                              {"INVOICE", "ADDS"}, {"GAME_COST", cost}, {"ADD_PRIZES", added},
                                              {"SITE", "001"}, {"DATE_SITE", "03/01/2024"}, {"GAME_TYPE", "1"}});
    dm->DealInfo.close();
    addInvoice("0012", "ADDS", "23.00", "03/05/2024");
    audit("0012", "ADDS", [&](TCompDealsFrm& a) { print(a); });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    const auto at = [&](const std::string& text) {
        for (const print::TextRun& r : job->pages()[0].texts)
            if (r.text == text) return std::pair{r.x, r.y};
        return std::pair{-1, -1};
    };
    EXPECT_EQ(at("25.00"), (std::pair{3050, 904}));   // "Last Sale": the first deal's added prizes
    EXPECT_EQ(at("125.00"), (std::pair{3400, 904}));  // "Ideal Net": 150.00 less them
    EXPECT_EQ(at("CENT"), (std::pair{500, 1204}));
    EXPECT_EQ(at("50.00"), (std::pair{3450, 1204}));
    EXPECT_EQ(at(" *"), (std::pair{-1, -1}));
    EXPECT_EQ(at("* means Game Information Prizes = 0.00"), (std::pair{-1, -1}));
}

TEST_F(InvoiceAudit, DealsNotMatchingTheInvoiceAreToldAndEachInvoiceIsItsDistributorsOwn) {
    host.expectMessage("THE PRODUCT COST DOES NOT MATCH");  // told as the deals are gathered
    audit("0012", "INV88", [&](TCompDealsFrm& a) { EXPECT_EQ(shown(a.SumRecProd), "20.03"); });
    EXPECT_EQ(host.messages().back().title, " Check Billing vs Disk Records");
    // The second distributor's invoice of the same number, with its own deal.
    audit("0034", "INV77", [&](TCompDealsFrm& a) {
        EXPECT_EQ(shown(a.SumCount), "1");
        EXPECT_EQ(shown(a.SumRecProd), "5.00");
    });
    // The audit opened with no invoice asks for one; a number on file only for another distributor
    // is refused.
    host.expectModal("TCompDealsFrm", [&](ui::Form&) {
        TCompDealsFrm& a = *reg.CompDealsFrm;
        a.DistLic->setText("56");
        a.DistLicExit();
        EXPECT_EQ(shown(a.DistLic), "0056");
        a.Invoice->setText("INV77");
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.");
        a.InvoiceExit();
        host.expectMessage("WE NEED A DIST.LIC && INVOICE # FIRST.");
        a.StartBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    reg.CompDealsFrm->ShowModal();
}

// The audit's fields are checked as the person leaves them: the licence padded, an invoice not on file
// refused with the focus back on its text, selected; Cancel leaves without any check.
TEST_F(InvoiceAudit, TheFieldsAreCheckedOnLeavingAndCancelLeavesWithoutACheck) {
    host.expectModal("TCompDealsFrm", [&](ui::Form&) {
        TCompDealsFrm& a = *reg.CompDealsFrm;
        a.DistLic->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(a.DistLic, "12");
        a.Invoice->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shown(a.DistLic), "0012");
        QTest::keyClicks(a.Invoice, "NOPE");
        host.expectMessage("INOICE NOT FOUND. PLEASE CHECK IT.");
        a.StartBtn->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(QApplication::focusWidget(), a.Invoice);
        EXPECT_EQ(a.Invoice->selectedText().toStdString(), "NOPE");
        const std::size_t told = host.messages().size();
        QTest::mouseClick(a.CancelBtn, Qt::LeftButton);
        EXPECT_EQ(a.modalResult(), ui::mrCancel);
        EXPECT_EQ(host.messages().size(), told);  // no check on the way to Cancel
        return static_cast<int>(ui::mrCancel);
    });
    reg.CompDealsFrm->ShowModal();
}

// What the audit shows follows the highlighted deal: a click on a row of the deal list or a step of its
// navigator names that deal's game (or tells that it is not on file), and a double click opens the deal
// in the deal editor, or, on the game name, its game in the game editor.
TEST_F(InvoiceAudit, TheHighlightedDealsGameIsNamedAndOpened) {
    audit("0012", "INV77", [&](TCompDealsFrm& a) {
        // The deals in the order recorded: 101 to 107 of LUCKY SEVENS, then 200, whose game is not on file.
        const auto cell = [&](int row) {
            const QModelIndex at = a.DealGrid->model()->index(row, 0);
            a.DealGrid->scrollTo(at);
            return a.DealGrid->visualRect(at).center();
        };
        EXPECT_EQ(shown(a.GameName), "LUCKY SEVENS");
        QTest::mouseClick(a.DealGrid->viewport(), Qt::LeftButton, {}, cell(7));
        EXPECT_EQ(shown(a.GameName), "No Game Info.Found");
        EXPECT_EQ(shown(a.GameGross), "0.00");
        host.expectMessage("MFG-FORM/PART# NOT FOUND.");
        QTest::mouseDClick(a.GameName, Qt::LeftButton);
        host.verifyAllConsumed();

        a.DealNav->press(ui::DBNavigator::Button::First);
        EXPECT_EQ(shown(a.GameName), "LUCKY SEVENS");
        EXPECT_EQ(shown(a.GameGross), "500.00");
        a.DealNav->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(shown(a.GameName), "No Game Info.Found");

        QTest::mouseClick(a.DealGrid->viewport(), Qt::LeftButton, {}, cell(2));
        EXPECT_EQ(shown(a.GameName), "LUCKY SEVENS");
        host.expectModal("TEditGameFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(reg.EditGameFrm->MANFFORM), "AB-1");
            return static_cast<int>(ui::mrCancel);
        });
        QTest::mouseDClick(a.GameName, Qt::LeftButton);
        host.verifyAllConsumed();
        host.expectModal("TEditGameFrm", [&](ui::Form&) {  // "Edit Info" opens it as well
            EXPECT_EQ(shown(reg.EditGameFrm->MANFFORM), "AB-1");
            return static_cast<int>(ui::mrCancel);
        });
        QTest::mouseClick(a.EditInfoBtn, Qt::LeftButton);
        host.verifyAllConsumed();
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(reg.EditDealFrm->SerialNum), "     103");
            return static_cast<int>(ui::mrCancel);
        });
        QTest::mouseDClick(a.DealGrid->viewport(), Qt::LeftButton, {}, cell(2));
        host.verifyAllConsumed();
    });
}

// The audit typed and clicked as a person would: the licence and the number typed in capitals and cut
// to their widths, "&Get Deals" gathering the invoice's deals and "&Print Report" printing them.
TEST_F(InvoiceAudit, TheAuditTypedAndClickedGathersAndPrints) {
    host.expectModal("TCompDealsFrm", [&](ui::Form&) {
        TCompDealsFrm& a = *reg.CompDealsFrm;
        a.DistLic->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(a.DistLic, "ab123");
        EXPECT_EQ(shown(a.DistLic), "AB12");
        a.DistLic->selectAll();
        QTest::keyClicks(a.DistLic, "12");
        a.Invoice->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(a.Invoice, "inv77abcdefg");
        EXPECT_EQ(shown(a.Invoice), "INV77ABCD");
        a.Invoice->selectAll();
        QTest::keyClicks(a.Invoice, "inv77");
        a.StartBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shown(a.DistLic), "0012");
        QTest::mouseClick(a.StartBtn, Qt::LeftButton);
        EXPECT_EQ(shown(a.SumCount), "8");
        EXPECT_EQ(shown(a.SumRecProd), "80.00");
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        QTest::mouseClick(a.PrintThisBtn, Qt::LeftButton);
        host.verifyAllConsumed();
        return static_cast<int>(ui::mrCancel);
    });
    reg.CompDealsFrm->ShowModal();
    ASSERT_NE(host.lastJob(), nullptr);
    const std::string page = host.lastJob()->pageText(0, print::GridOptions{50, 100, 200, 200, false});
    EXPECT_NE(page.find("INVOICE ( 0012/INV77 ) AUDIT REPORT"), std::string::npos) << page;
}

// Leaving the invoice number checks it: nothing typed is passed over without a word, a number not on
// file is refused, and each time "Get Invoice #?" stays offered and the invoice date waits for
// "&Get Deals". Only the last check counts: an invoice accepted, then typed over or emptied, is not
// audited. An invoice index found missing is rebuilt on the way.
TEST_F(InvoiceAudit, LeavingTheInvoiceChecksItAndOnlyTheLastCheckCounts) {
    std::filesystem::remove(folder + "/Inv_Info.mdx");
    host.expectModal("TCompDealsFrm", [&](ui::Form&) {
        TCompDealsFrm& a = *reg.CompDealsFrm;
        const QWidget* dateLabel = a.findChild<QWidget*>("InvDateLab");
        struct Case {
            const char* typed;
            const char* told;  // "" when nothing is told
        };
        const Case cases[] = {
            {"", ""},
            {"INV77", "Found Database Error, Fixed."},
            {"NOPE", "INOICE NOT FOUND. PLEASE CHECK IT."},
            {"INV77", ""},
            {"", ""},
        };
        a.DistLic->setText("0012");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("'") + c.typed + "'");
            a.Invoice->setFocus(Qt::TabFocusReason);
            a.Invoice->setText(c.typed);
            if (*c.told) host.expectMessage(c.told);
            a.StartBtn->setFocus(Qt::TabFocusReason);
            host.verifyAllConsumed();
            EXPECT_TRUE(a.SeeInvBtn->isVisible());
            EXPECT_FALSE(a.InvDate->isVisible());
            EXPECT_TRUE(dateLabel && !dateLabel->isVisible());
        }
        host.expectMessage("WE NEED A DIST.LIC && INVOICE # FIRST.");
        a.StartBtnClick();
        host.verifyAllConsumed();
        EXPECT_FALSE(a.SumCount->isVisible());
        return static_cast<int>(ui::mrCancel);
    });
    reg.CompDealsFrm->ShowModal();
}

// An invoice picked with "Get Invoice #?" hides the button and moves on to "&Get Deals"; going back
// into the distributor or the invoice number to change them offers the button again. The list closed
// without a choice leaves the button offered, with the focus.
TEST_F(InvoiceAudit, GoingBackIntoTheInvoiceOffersTheListAgain) {
    host.expectModal("TCompDealsFrm", [&](ui::Form&) {
        TCompDealsFrm& a = *reg.CompDealsFrm;
        // The list closed without a choice: nothing is taken, and "Get Invoice #?" is offered again.
        host.expectModal("TViewInvFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        QTest::mouseClick(a.SeeInvBtn, Qt::LeftButton);
        host.verifyAllConsumed();
        a.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(shown(a.Invoice), "");
        EXPECT_TRUE(a.SeeInvBtn->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), a.SeeInvBtn);
        for (QLineEdit* field : {a.DistLic, a.Invoice}) {
            SCOPED_TRACE(field->objectName().toStdString());
            host.expectModal("TViewInvFrm", [&](ui::Form&) {
                reg.ViewInvFrm->mDist = "0034";
                reg.ViewInvFrm->mInvoice = "INV77";
                return static_cast<int>(ui::mrOk);
            });
            QTest::mouseClick(a.SeeInvBtn, Qt::LeftButton);
            host.verifyAllConsumed();
            a.activateWindow();  // back from the list
            QApplication::processEvents();
            EXPECT_EQ(shown(a.DistLic), "0034");
            EXPECT_FALSE(a.SeeInvBtn->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), a.StartBtn);
            field->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(a.SeeInvBtn->isVisible());
        }
        // The list closed with its close box makes no choice, though it still holds the invoice picked
        // before: what was typed stays, and the list is offered again.
        a.SeeInvBtn->setFocus(Qt::TabFocusReason);
        a.DistLic->setText("0012");
        a.Invoice->setText("A9");
        host.expectModal("TViewInvFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        QTest::mouseClick(a.SeeInvBtn, Qt::LeftButton);
        host.verifyAllConsumed();
        a.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(shown(a.DistLic), "0012");
        EXPECT_EQ(shown(a.Invoice), "A9");
        EXPECT_TRUE(a.SeeInvBtn->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), a.SeeInvBtn);
        return static_cast<int>(ui::mrCancel);
    });
    reg.CompDealsFrm->ShowModal();
}

// "&Audit Invoice" of the invoice list: the highlighted invoice audited, bingo-paper invoices and
// credits refused; a deal opened from the audit in the deal editor, the deals gathered again after.
TEST_F(InvoiceAudit, TheInvoiceListAuditsTheHighlightedInvoiceAndTheAuditOpensTheDealEditor) {
    dm->Inv_Info.open();
    datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", "B1"}, {"BING_INV", "T"},
                                          {"INV_DATE", "03/04/2024"}});
    datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", "C1"}, {"GAME_DUE", "-5"},
                                          {"INV_DATE", "03/05/2024"}});
    dm->Inv_Info.close();
    TViewInvFrm& list = *reg.ViewInvFrm;
    const auto highlight = [&](const char* number) {
        dm->Inv_Info.setFiltered(false);
        ASSERT_TRUE(dm->Inv_Info.locate("INVOICE", number));
    };
    main->mFromMain = true;
    host.expectModal("TViewInvFrm", [&](ui::Form&) {
        EXPECT_TRUE(list.AuditBtn->isEnabled());
        highlight("B1");
        host.expectMessage("THIS IS A BINGO INVOICE. TRY AGAIN?");
        list.AuditBtnClick();
        highlight("C1");
        host.expectMessage("THIS IS A CREDIT INVOICE. TRY AGAIN?");
        list.AuditBtnClick();
        highlight("INV77");
        host.expectModal("TCompDealsFrm", [&](ui::Form&) {
            TCompDealsFrm& a = *reg.CompDealsFrm;
            EXPECT_EQ(shown(a.Invoice), "INV77");
            // The deal of the current row in the editor; its cost changed there is totalled again.
            dm->DealInfo.first();
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                EXPECT_EQ(shown(reg.EditDealFrm->SerialNum), "     101");
                reg.EditDealFrm->GameCost->setText("12.00");
                reg.EditDealFrm->SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            host.expectMessage("THE PRODUCT COST DOES NOT MATCH");
            a.DealGridDblClick();
            EXPECT_TRUE(a.mFromAudit);
            EXPECT_EQ(shown(a.SumRecProd), "82.00");
            return static_cast<int>(ui::mrCancel);
        });
        list.AuditBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    list.ShowModal();
    main->mFromMain = false;
}

}  // namespace
