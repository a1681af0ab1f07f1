// The printed audit of an invoice on the recording printer, from hand-made deals and games: which ideal
// total the invoice's date asks for, the star and footnote of a game without prizes, and the page
// break between groups with "Continued....", the page foot and the footnote of the last page.
// A line is 100 dots, a column 50; the margin is 4 columns (200) and the top two lines (200).
#include <gtest/gtest.h>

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
    // The report of invoice 0012/INV9 dated `date` over `deals`, its totals gathered from them.
    print::RecordingPrinter* print(const core::Date& date, const std::vector<data::DealInfoRecord>& deals,
                                   const inventory::GamesByKey& games) {
        inventory::AuditReport r;
        r.organization = "Lakeside Lions";
        r.orgLicence = "12345";
        r.distributorName = "NORTH GAMES";
        r.invoice.DIST_LIC = "0012";
        r.invoice.INVOICE = "INV9";
        r.invoice.INV_DATE = date;
        r.invoice.SITE = "001";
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

}  // namespace
