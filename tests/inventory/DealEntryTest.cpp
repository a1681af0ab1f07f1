// The rules of entering an invoice's deals against real tables: the invoice among others of the same
// number, the game by its key, the serial among every deal that holds it, the record a deal becomes.
#include <gtest/gtest.h>

#include "data/Records.h"
#include "data/SerialNumber.h"
#include "inventory/DealEntry.h"
#include "platform/shell/Paths.h"
#include "masterdata/SiteFixture.h"

using namespace inventory;
using core::Date;
using sitetest::amt;

namespace {

class DealEntryRules : public sitetest::SiteFixture {
protected:
    void addInvoice(const char* dist, const char* number, const char* date, const char* site) {
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", number}, {"INV_DATE", date},
                                              {"GAME_DUE", "100"}, {"SITE", site}, {"CHAR_LIC", "12345"}});
        dm->Inv_Info.close();
    }
    void addDeal(const std::string& serial, const char* key) {
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", serial}, {"MANF_FORM", key}, {"SITE", "001"}});
        dm->DealInfo.close();
    }
    void addGame(const char* key, const char* lastBuy, const char* type = "1") {
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo,
                               {{"MANF_FORM", key}, {"GAME_NAME", "LUCKY 7"}, {"GAME_TYPE", type}, {"LAST_BUY", lastBuy}});
        dm->GameInfo.close();
    }
};

TEST_F(DealEntryRules, InvoiceIsFoundAmongEveryRecordOfItsNumber) {
    addInvoice("0012", "A100", "03/01/2024", "001");
    addInvoice("0034", "A100", "03/05/2024", "003");
    addInvoice("0056", "A100", "03/09/2024", "002");
    addInvoice("0012", "A1000", "03/02/2024", "001");
    addInvoice("0012", "", "03/03/2024", "004");  // a record stored without a number
    struct Case {
        const char* dist;
        const char* number;
        InvoiceMatch match;
        const char* site;
    };
    const Case cases[] = {
        {"0012", "A100", InvoiceMatch::Found, "001"},
        {"0034", "A100", InvoiceMatch::Found, "003"},
        {"0056", " A100 ", InvoiceMatch::Found, "002"},  // the third of the number is looked at too
        {"0078", "A100", InvoiceMatch::OtherDistributor, ""},
        {"0034", "A1000", InvoiceMatch::OtherDistributor, ""},
        {"0012", "A10", InvoiceMatch::NotFound, ""},
        {"0012", "   ", InvoiceMatch::NotFound, ""},  // no number is no invoice, though one was stored so
        {"0012", "", InvoiceMatch::NotFound, ""},
    };
    for (const Case& c : cases) {
        const InvoiceLookup r = findInvoice(dm->Inv_Info, c.dist, c.number);
        EXPECT_EQ(r.match, c.match) << c.dist << " " << c.number;
        if (c.match == InvoiceMatch::Found) {
            EXPECT_EQ(r.record.SITE, c.site) << c.dist;
        }
    }
    EXPECT_FALSE(dm->Inv_Info.active());  // left closed, as found
}

TEST_F(DealEntryRules, SiteIsWrittenIntoTheDistributorsInvoiceOnly) {
    addInvoice("0012", "A100", "03/01/2024", "001");
    addInvoice("0034", "A100", "03/05/2024", "001");
    EXPECT_TRUE(setInvoiceSite(dm->Inv_Info, "0034", "A100", "003"));
    EXPECT_FALSE(setInvoiceSite(dm->Inv_Info, "0078", "A100", "003"));
    EXPECT_EQ(findInvoice(dm->Inv_Info, "0034", "A100").record.SITE, "003");
    EXPECT_EQ(findInvoice(dm->Inv_Info, "0012", "A100").record.SITE, "001");
}

// Another window may leave the invoice table filtered (one check's invoices, one site's): the invoice
// is still found and its site written, and the table is left filtered.
TEST_F(DealEntryRules, InvoiceIsFoundWhateverFilterTheInvoiceTableWasLeftIn) {
    addInvoice("0012", "A100", "03/01/2024", "001");
    addInvoice("0034", "A100", "03/05/2024", "003");
    dm->mTestType = 2;  // one site's invoices
    dm->mSITE = "999";
    dm->Inv_Info.open();
    dm->Inv_Info.setFiltered(true);
    const InvoiceLookup r = findInvoice(dm->Inv_Info, "0034", "A100");
    EXPECT_EQ(r.match, InvoiceMatch::Found);
    EXPECT_EQ(r.record.SITE, "003");
    EXPECT_EQ(findInvoice(dm->Inv_Info, "0078", "A100").match, InvoiceMatch::OtherDistributor);
    EXPECT_TRUE(setInvoiceSite(dm->Inv_Info, "0012", "A100", "002"));
    EXPECT_TRUE(dm->Inv_Info.filtered());
    dm->Inv_Info.setFiltered(false);
    EXPECT_EQ(findInvoice(dm->Inv_Info, "0012", "A100").record.SITE, "002");
    dm->Inv_Info.close();
}

// Three records of one serial: the test reads every one, whatever order the games sort in.
TEST_F(DealEntryRules, SerialIsTestedAgainstEveryDealWithIt) {
    const std::string serial = data::serialKey("123");
    addDeal(serial, "AA-100");
    addDeal(serial, "BB-200");
    addDeal(serial, "CC-300");
    addDeal(data::serialKey("1234"), "DD-400");
    EXPECT_EQ(serialOnFile(dm->DealInfo, serial, "CC-300"), SerialMatch::SameGame);
    EXPECT_EQ(serialOnFile(dm->DealInfo, serial, "AA-100"), SerialMatch::SameGame);
    EXPECT_EQ(serialOnFile(dm->DealInfo, serial, "DD-400"), SerialMatch::OtherGame);
    EXPECT_EQ(serialOnFile(dm->DealInfo, data::serialKey("12"), "AA-100"), SerialMatch::New);
    // No serial is never a deal on file, though a record was stored without one.
    addDeal("", "AA-100");
    EXPECT_EQ(serialOnFile(dm->DealInfo, "", "AA-100"), SerialMatch::New);
    // Unpadded, the serial is another key: callers pass it through serialKey.
    EXPECT_EQ(serialOnFile(dm->DealInfo, data::serialKey("1234"), "DD-400"), SerialMatch::SameGame);
    // Every deal counts whatever filter and order another window left the deal table in, and the table
    // is left so.
    dm->mTestType = 1;
    dm->mSITE = "999";
    dm->DealInfo.setFiltered(true);
    dm->DealInfo.setIndexName("");
    EXPECT_EQ(serialOnFile(dm->DealInfo, serial, "CC-300"), SerialMatch::SameGame);
    EXPECT_EQ(serialOnFile(dm->DealInfo, data::serialKey("1234"), "AA-100"), SerialMatch::OtherGame);
    EXPECT_TRUE(dm->DealInfo.filtered());
    EXPECT_EQ(dm->DealInfo.indexName(), "");
}

TEST_F(DealEntryRules, GameIsFoundByItsKeyOrWithMn) {
    addGame("WW-1234-MN", "01/01/2000");
    addGame("WW-77", "01/01/2000", "2");
    addGame("WW-7788", "01/01/2000", "3");
    const GameLookup mn = findDealGame(dm->GameInfo, "WW-1234");
    EXPECT_EQ(mn.match, GameMatch::FoundWithMn);
    EXPECT_EQ(mn.key, "WW-1234-MN");
    EXPECT_EQ(mn.game.GAME_NAME, "LUCKY 7");
    const GameLookup plain = findDealGame(dm->GameInfo, "WW-77");
    EXPECT_EQ(plain.match, GameMatch::Found);
    EXPECT_EQ(plain.game.GAME_TYPE, 2);
    EXPECT_EQ(plain.key, "WW-77");
    EXPECT_EQ(findDealGame(dm->GameInfo, "WW-78").match, GameMatch::NotFound);
}

TEST_F(DealEntryRules, RecordingMovesTheGamesLastBuyUpOnly) {
    addGame("AA-1", "02/01/2024");
    addGame("AA-2", "04/01/2024");
    addGame("AB-5", "02/01/2024");
    KeyedSession s{"0012", "A100", "003", "12345", *Date::parse("03/01/2024"), 40};
    dm->DealInfo.open();
    // A deal of a game not on file moves no other game's date, not even the next one in key order.
    recordKeyedDeal(dm->DealInfo, dm->GameInfo, keyedDeal(s, "AB-4", data::serialKey("4"), amt("0"), amt("80")));
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-5"));
    EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), *Date::parse("02/01/2024"));
    dm->GameInfo.close();
    recordKeyedDeal(dm->DealInfo, dm->GameInfo, keyedDeal(s, "AA-1", data::serialKey("5"), amt("50"), amt("75")));
    recordKeyedDeal(dm->DealInfo, dm->GameInfo, keyedDeal(s, "AA-2", data::serialKey("6"), amt("0"), amt("80")));
    recordKeyedDeal(dm->DealInfo, dm->GameInfo, keyedDeal(s, "ZZ-9", data::serialKey("7"), amt("0"), amt("80")));
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AA-1"));
    EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), s.invDate);
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AA-2"));
    EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), *Date::parse("04/01/2024"));
    dm->GameInfo.close();
    EXPECT_EQ(dm->DealInfo.recordCount(), 4);
    ASSERT_TRUE(dm->DealInfo.locate("SERIAL_NUM", "       5"));
    const auto d = data::DealInfoRecord::read(dm->DealInfo);
    EXPECT_EQ(d.MANF_FORM, "AA-1");
    EXPECT_EQ(d.DIST_LIC, "0012");
    EXPECT_EQ(d.INVOICE, "A100");
    EXPECT_EQ(d.SITE, "003");
    EXPECT_EQ(d.CHAR_LIC, "12345");
    EXPECT_EQ(d.DATE_SITE, s.invDate);
    EXPECT_EQ(d.DATE_OPEN, Date::nullDate());
    EXPECT_EQ(d.DATE_CLOSE, Date::nullDate());
    EXPECT_EQ(d.DATE_DEPOS, Date::nullDate());
    EXPECT_EQ(d.GAME_TYPE, 40);
    EXPECT_EQ(d.ADD_PRIZES, amt("50"));
    EXPECT_EQ(d.GAME_COST, amt("75"));
    EXPECT_EQ(d.TAX_PRIZES, amt("0"));
    EXPECT_EQ(d.UNSOLD_TIC, 0);
    EXPECT_EQ(d.AMOUNT_DEP, amt("0"));
    EXPECT_EQ(d.BOX, "");
    dm->DealInfo.close();
}

// The game list leaves the games in name order and showing one family; keying a deal still finds its
// game by its key, of any family, moves its last purchase date, and gives the list its order and
// its family back.
TEST_F(DealEntryRules, TheGameIsFoundByItsKeyWhateverOrderTheGameListLeft) {
    addGame("WW-1234-MN", "01/01/2024");
    addGame("WW-77", "01/01/2024", "2");
    dm->GameInfo.setIndexName("Game_Name");
    dm->GameInfo.setFilter("Game_Type = 2");
    dm->GameInfo.open();
    dm->GameInfo.setFiltered(true);
    EXPECT_EQ(findDealGame(dm->GameInfo, "WW-77").match, GameMatch::Found);
    EXPECT_EQ(findDealGame(dm->GameInfo, "WW-1234").match, GameMatch::FoundWithMn);
    EXPECT_EQ(dm->GameInfo.indexName(), "Game_Name");
    KeyedSession s{"0012", "A100", "003", "12345", *Date::parse("03/01/2024"), 1};
    dm->DealInfo.open();
    recordKeyedDeal(dm->DealInfo, dm->GameInfo, keyedDeal(s, "WW-77", data::serialKey("5"), amt("0"), amt("75")));
    recordKeyedDeal(dm->DealInfo, dm->GameInfo,
                    keyedDeal(s, "WW-1234-MN", data::serialKey("6"), amt("0"), amt("75")));
    dm->DealInfo.close();
    EXPECT_EQ(dm->GameInfo.indexName(), "Game_Name");
    EXPECT_TRUE(dm->GameInfo.filtered());
    dm->GameInfo.setFiltered(false);
    for (const char* key : {"WW-77", "WW-1234-MN"}) {
        ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", key)) << key;
        EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), s.invDate) << key;
    }
}

// A site is on file only when its own number is, not when a later number is there.
TEST_F(DealEntryRules, ASiteIsOnFileOnlyByItsOwnNumber) {
    addSites({{{"SITE", "000"}}, {{"SITE", "001"}}, {{"SITE", "005"}}});
    dm->SiteInfo.close();
    const std::pair<const char*, bool> cases[] = {{"000", true}, {"005", true}, {"003", false}, {"009", false}};
    for (auto [site, onFile] : cases) EXPECT_EQ(siteOnFile(dm->SiteInfo, site), onFile) << site;
}

// Active sites are counted, and a site found, whatever filter and order another window left the site
// table in; the table is left so.
TEST_F(DealEntryRules, SitesAreCountedAndFoundWhateverStateTheSiteTableWasLeftIn) {
    addStandardSites();  // 000; 001 active; 002 not active; 003 active, bingo
    dm->mTestType = 2;   // showing bingo sites only
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.setIndexName("");
    EXPECT_EQ(activeSiteCount(dm->SiteInfo), 2);  // the organization's own record is not a site
    EXPECT_TRUE(siteOnFile(dm->SiteInfo, "001"));
    EXPECT_TRUE(siteOnFile(dm->SiteInfo, "002"));
    EXPECT_FALSE(siteOnFile(dm->SiteInfo, "004"));
    EXPECT_TRUE(dm->SiteInfo.filtered());
    EXPECT_EQ(dm->SiteInfo.indexName(), "");
    dm->SiteInfo.close();
}

TEST(DealEntryChoices, CostTypedInCents) {
    const std::pair<const char*, const char*> cases[] = {
        {"12500", "125.00"}, {"351.00", "351.00"}, {"351.01", "3.51"}, {"75.5", "75.50"}, {"0", "0"}, {"99999", "999.99"}};
    for (const auto& [typed, cost] : cases) EXPECT_EQ(dealCost(amt(typed)), amt(cost)) << typed;
}

TEST(DealEntryChoices, DistributorAndReadyButton) {
    EXPECT_EQ(setupDistributor(" 12 "), "0012");
    EXPECT_EQ(setupDistributor("   "), kNoDistributor);
    EXPECT_EQ(readyCaption(EntryMethod::Keyed, std::nullopt), "Ready to Start");
    EXPECT_EQ(readyCaption(EntryMethod::DiskPost, std::nullopt), "Read Deals Now");
    EXPECT_EQ(readyCaption(EntryMethod::DiskPost, ReadFrom::LocalDisk), "Read Now");
    EXPECT_EQ(readyCaption(EntryMethod::DiskPost, ReadFrom::OtherLocation), "Read Deals/Open");
    // The settings keep a folder on the program's drive from a single backslash below its root.
    const std::string root = "/drive/";
    const std::string disks = std::string("/drive/DISKS") + paths::separator();
    EXPECT_EQ(posterStartFolder(ReadFrom::OtherLocation, "\\DISKS\\", root), disks);
    EXPECT_EQ(posterStartFolder(ReadFrom::OtherLocation, "/elsewhere/DISKS/", root), root);
    EXPECT_EQ(posterStartFolder(ReadFrom::OtherLocation, "\\\\server\\share\\", root), root);
    EXPECT_EQ(posterStartFolder(ReadFrom::OtherLocation, "", root), root);
    EXPECT_EQ(posterStartFolder(ReadFrom::LocalDisk, "\\DISKS\\", root), root);
}

}  // namespace

// A refused deal amount is told for what it is: more than four decimals (nothing rounded), or no amount
// at all, also when the part after the point has no more than four digits.
TEST(DealAmountRefusal, TooManyDecimalsOrNoAmount) {
    const struct {
        const char* text;
        const char* told;
    } cases[] = {
        {"23.12345", "HAS MORE THAN FOUR DECIMALS"},
        {"-0.00001", "HAS MORE THAN FOUR DECIMALS"},
        {"12.3456x", "IS NOT AN AMOUNT"},
        {"12.3x", "IS NOT AN AMOUNT"},
        {"abc", "IS NOT AN AMOUNT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string told = dealAmountRefusal(c.text);
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find(c.text), std::string::npos) << told;  // the text as typed is named
    }
}
