// The deal editor's rules against real tables: the serial box, finding and paging in serial order
// among three deals of one serial whatever order the table was left in, renaming a deal, the
// long/short of a closed deal set against the game statistics, and the check of every field on save.
#include <gtest/gtest.h>

#include <set>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SerialNumber.h"
#include "inventory/DealEditor.h"
#include "masterdata/GameStats.h"
#include "masterdata/SiteFixture.h"

using namespace inventory;
using core::Amount;
using core::Date;
using sitetest::amt;

namespace {

TEST(DealEditorSerialBox, TypedTextIsReadAsAKeywordOrAPaddedSerial) {
    struct Case {
        const char* typed;
        SerialSearchKind kind;
        const char* key;
    };
    const Case cases[] = {
        {"", SerialSearchKind::Blank, ""},
        {"   ", SerialSearchKind::Blank, ""},
        {"top", SerialSearchKind::Top, "     TOP"},
        {" BOTTOM ", SerialSearchKind::Bottom, "  BOTTOM"},
        {"MOVED", SerialSearchKind::Moved, "   MOVED"},
        {"12345", SerialSearchKind::Serial, "   12345"},
        {" a77 ", SerialSearchKind::Serial, "     A77"},
        {"123456789", SerialSearchKind::Serial, "123456789"},
    };
    for (const Case& c : cases) {
        const SerialSearch s = readSerialSearch(c.typed);
        EXPECT_EQ(s.kind, c.kind) << c.typed;
        if (c.kind != SerialSearchKind::Blank) {
            EXPECT_EQ(s.key, c.key) << c.typed;
        }
    }
}

class DealEditorRules : public sitetest::SiteFixture {
protected:
    static data::DealInfoRecord deal(const char* serial, const char* game, int type = 1) {
        data::DealInfoRecord d;
        d.SERIAL_NUM = data::serialKey(serial);
        d.MANF_FORM = game;
        d.SITE = "001";
        d.GAME_TYPE = type;
        d.CHAR_LIC = "12345";
        return d;
    }
    // Serial 200 is held by three deals of three games; the records are appended out of serial
    // order, so a table left in record order would page differently.
    void addDeals() {
        dm->DealInfo.open();
        for (const auto& d : {deal("300", "AA-001"), deal("200", "MM-002"), deal("100", "ZZ-900"),
                              deal("200", "BB-003"), deal("200", "CC-004")})
            data::appendRecord(dm->DealInfo, d);
    }
    std::string serial() { return core::trimmed(data::DEALINFO::SERIAL_NUM.get(dm->DealInfo)); }
    std::string game() { return data::DEALINFO::MANF_FORM.get(dm->DealInfo); }
};

TEST_F(DealEditorRules, FindsAndPagesInSerialOrderWhateverOrderTheTableWasLeftIn) {
    addDeals();
    dm->DealInfo.setIndexName("");  // record order, as the invoice audit leaves it
    dm->DealInfo.setFilter("SITE = '999'");
    dm->DealInfo.setFiltered(true);

    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::Found);
    EXPECT_EQ(dm->DealInfo.indexName(), "SERIAL_NUM");
    EXPECT_FALSE(duplicateSerialFollows(dm->DealInfo));

    // Page down walks the three deals of 200, each but the last with a duplicate after it.
    std::set<std::string> games;
    for (bool dupAfter : {true, true, false}) {
        ASSERT_TRUE(pageDeal(dm->DealInfo, +1));
        EXPECT_EQ(serial(), "200");
        EXPECT_EQ(duplicateSerialFollows(dm->DealInfo), dupAfter) << game();
        EXPECT_EQ(serial(), "200");  // looking ahead leaves the shown deal current
        games.insert(game());
    }
    EXPECT_EQ(games, (std::set<std::string>{"MM-002", "BB-003", "CC-004"}));
    ASSERT_TRUE(pageDeal(dm->DealInfo, +1));
    EXPECT_EQ(serial(), "300");
    EXPECT_FALSE(pageDeal(dm->DealInfo, +1));  // the end: nothing moves
    EXPECT_EQ(serial(), "300");

    // Finding 200 shows the first of its three deals, with duplicates after it.
    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("200")), DealFound::Found);
    EXPECT_TRUE(duplicateSerialFollows(dm->DealInfo));
    ASSERT_TRUE(pageDeal(dm->DealInfo, -1));
    EXPECT_EQ(serial(), "100");
    EXPECT_FALSE(pageDeal(dm->DealInfo, -1));  // the beginning: nothing moves
    EXPECT_EQ(serial(), "100");

    struct Case {
        const char* typed;
        DealFound found;
        const char* shown;
    };
    const Case cases[] = {
        {"TOP", DealFound::Found, "100"},  {"BOTTOM", DealFound::Found, "300"},
        {"250", DealFound::Nearest, "300"}, {"999", DealFound::Nearest, "300"},
        {"  300 ", DealFound::Found, "300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findDeal(dm->DealInfo, readSerialSearch(c.typed)), c.found) << c.typed;
        EXPECT_EQ(serial(), c.shown) << c.typed;
    }
}

// The lists' requests are served in the editor's fixed order, whatever order they were handed in;
// the last one served decides the deal shown.
TEST_F(DealEditorRules, DrillDownsAreServedInTheEditorsOrder) {
    addDeals();
    using session::DealList;
    struct Case {
        std::vector<session::DealDrillDown> handed;
        std::optional<DealFound> found;
        const char* serial;
        const char* game;
    };
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{{DealList::NoSite, "     300", ""}}, DealFound::Found, "300", "AA-001"},
        // Schedule B2 names the game: the third deal of 200, not the first.
        {{{DealList::SchedB2, "     200", "CC-004"}}, DealFound::Found, "200", "CC-004"},
        {{{DealList::SchedB2, "     200", "XX-999"}}, DealFound::Found, "200", ""},  // not that game: the serial
        // Handed later but served earlier: the invoice audit comes before Schedule B2.
        {{{DealList::SchedB2, "     200", "BB-003"}, {DealList::CompDeals, "     100", ""}}, DealFound::Found,
         "200", "BB-003"},
        {{{DealList::FindMov2, "250", ""}, {DealList::InvSite, "100", ""}}, DealFound::Nearest, "300", "AA-001"},
    };
    for (const Case& c : cases) {
        session::DealDrillDowns requests;
        for (const auto& r : c.handed) requests.hand(r);
        ASSERT_EQ(serveDrillDowns(dm->DealInfo, requests.pending()), c.found) << c.handed.size();
        if (!c.found) continue;
        EXPECT_EQ(serial(), c.serial);
        if (*c.game) {
            EXPECT_EQ(game(), c.game);
        }
    }
}

// The look-ahead and the paging keep to serial order even when the table's order was changed after
// the deal was found (here: record order, the shown deal staying current).
TEST_F(DealEditorRules, LookingAheadAndPagingKeepToSerialOrderAfterTheOrderWasChanged) {
    addDeals();
    for (int step : {0, +1}) {
        ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("200")), DealFound::Found);
        ASSERT_EQ(game(), "MM-002");
        dm->DealInfo.setIndexName("");  // record order: "100" follows MM-002's record
        if (step == 0) {
            EXPECT_TRUE(duplicateSerialFollows(dm->DealInfo));
        } else {
            ASSERT_TRUE(pageDeal(dm->DealInfo, step));
            EXPECT_EQ(serial(), "200");
        }
    }
}

// A Schedule B2 request names the game of its serial; other lists name none, and a deal whose game is
// blank is not taken for theirs: they show the serial's first deal. A B2 request without a serial
// finds nothing and leaves the shown deal where it was.
TEST_F(DealEditorRules, OnlyScheduleB2RequestsWithASerialPickTheGame) {
    addDeals();
    data::appendRecord(dm->DealInfo, deal("200", ""));
    using session::DealList;
    ASSERT_EQ(serveDrillDowns(dm->DealInfo, {{DealList::NoSite, "     200", ""}}), DealFound::Found);
    EXPECT_EQ(game(), "MM-002");
    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("300")), DealFound::Found);
    EXPECT_EQ(serveDrillDowns(dm->DealInfo, {{DealList::SchedB2, "", ""}}), DealFound::None);
    EXPECT_EQ(serial(), "300");
    dm->DealInfo.setIndexName("");  // whatever order the table was left in
    ASSERT_EQ(serveDrillDowns(dm->DealInfo, {{DealList::SchedB2, "     200", "CC-004"}}), DealFound::Found);
    EXPECT_EQ(game(), "CC-004");
}

// A move record not found leaves the shown deal current, also when the search before went past the
// last serial and left the table at its end (on its last deal). Found, the move record is current.
TEST_F(DealEditorRules, AMoveRecordNotFoundLeavesTheShownDealCurrent) {
    addDeals();
    data::DealInfoRecord move = deal("NEW SITE", "AA-001", 4);
    move.INVOICE = moveRecordInvoiceKey("999");
    for (const auto& d : {move, deal("PT000001", "AA-001"), deal("ZZ000001", "AA-001")})
        data::appendRecord(dm->DealInfo, d);
    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("ZZZZZZZZ")), DealFound::Nearest);
    ASSERT_EQ(serial(), "ZZ000001");
    EXPECT_EQ(findMoveRecord(dm->DealInfo, "555"), MoveRecordFound::NoneForSerial);
    EXPECT_EQ(serial(), "ZZ000001");
    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("300")), DealFound::Found);
    dm->DealInfo.setIndexName("");  // whatever order the table was left in
    EXPECT_EQ(findMoveRecord(dm->DealInfo, "555"), MoveRecordFound::NoneForSerial);
    EXPECT_EQ(serial(), "300");
    EXPECT_EQ(findMoveRecord(dm->DealInfo, " 999 "), MoveRecordFound::Found);
    EXPECT_EQ(serial(), "NEW SITE");
}

TEST_F(DealEditorRules, AnEmptyTableHasNoDealToShow) {
    EXPECT_EQ(currentDeal(dm->DealInfo).record.SERIAL_NUM, "");  // closed
    EXPECT_EQ(findDeal(dm->DealInfo, readSerialSearch("TOP")), DealFound::None);
    const DealShown shown = currentDeal(dm->DealInfo);  // open, no record
    EXPECT_EQ(shown.record.SERIAL_NUM, "");
    EXPECT_EQ(shown.closed, core::Date().toString());
    EXPECT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::None);
    EXPECT_FALSE(pageDeal(dm->DealInfo, +1));
    EXPECT_FALSE(duplicateSerialFollows(dm->DealInfo));
    // No move record either: told so, the table left with no record.
    EXPECT_EQ(findMoveRecord(dm->DealInfo, "555"), MoveRecordFound::NoMoveRecords);
    EXPECT_TRUE(dm->DealInfo.eof());
}

TEST_F(DealEditorRules, RenameIsTestedAgainstEveryDealOfTheSerial) {
    addDeals();
    const data::DealInfoRecord shownCc = deal("200", "CC-004");
    const data::DealInfoRecord shownZz = deal("100", "ZZ-900");
    struct Case {
        const data::DealInfoRecord& shown;
        const char* typed;
        SerialRename result;
    };
    const Case cases[] = {
        {shownZz, " 100", SerialRename::Unchanged},
        {shownZz, "  ", SerialRename::Blank},
        {shownZz, "400", SerialRename::Free},
        {shownZz, "200", SerialRename::OtherGames},  // three other games hold 200
        {shownCc, "200", SerialRename::Unchanged},
        {shownZz, "300", SerialRename::OtherGames},
        {deal("300", "CC-004"), "200", SerialRename::SameGame},  // CC-004 already has a 200
        {deal("NEW SITE", "AA-001", 4), "500", SerialRename::MoveRecord},
        {deal("NEW SITE", "AA-001", 18), "500", SerialRename::MoveRecord},  // a fund-loss deal's move keeps 18
        {deal("250", "AA-001", 43), "500", SerialRename::MoveRecord},       // a move code makes a move record
        {shownZz, "top", SerialRename::NotASerial},  // the serial box could never find it again
        {shownZz, "MOVED", SerialRename::NotASerial},
        {shownZz, "NEW SITE", SerialRename::NotASerial},
        {shownZz, "123456789", SerialRename::NotASerial},  // SERIAL_NUM would cut it
    };
    for (const Case& c : cases) {
        const SerialRenameCheck r = checkSerialRename(dm->DealInfo, c.shown, c.typed);
        EXPECT_EQ(r.result, c.result) << c.shown.MANF_FORM << " " << c.typed;
        EXPECT_EQ(r.message.empty(), c.result == SerialRename::Unchanged) << c.typed;
    }

    // The confirmed rename stores the new serial on the shown deal only, which stays current.
    ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::Found);
    const SerialRenameCheck r = checkSerialRename(dm->DealInfo, shownZz, "400");
    EXPECT_EQ(serial(), "100");  // the check itself leaves the shown deal where it was
    renameDeal(dm->DealInfo, r.key);
    EXPECT_EQ(serial(), "400");
    EXPECT_EQ(game(), "ZZ-900");
    EXPECT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::Nearest);
    EXPECT_EQ(dm->DealInfo.recordCount(), 5);
}

TEST_F(DealEditorRules, GameOfTheDealIsFoundByItsExactKeyInCapitals) {
    dm->GameInfo.open();
    data::GameInfoRecord g;
    g.MANF_FORM = "AA-1001";
    g.PLAYS_DEAL = 1000;
    data::appendRecord(dm->GameInfo, g);
    ASSERT_TRUE(dealGame(dm->GameInfo, "aa-1001"));
    EXPECT_EQ(dealGame(dm->GameInfo, "AA-1001")->PLAYS_DEAL, 1000);
    EXPECT_FALSE(dealGame(dm->GameInfo, "AA-100"));  // a shorter key is not a match
    // A deal with no game form has no game, even where the games hold a record of no form.
    data::GameInfoRecord blank;
    blank.PLAYS_DEAL = 500;
    data::appendRecord(dm->GameInfo, blank);
    for (const char* form : {"", "   "}) EXPECT_FALSE(dealGame(dm->GameInfo, form)) << '"' << form << '"';
    // Whatever order and filter another window left on the games (here: by name, hiding the game).
    dm->GameInfo.setIndexName("Game_Name");
    dm->GameInfo.setFilter("MANF_FORM = 'ZZ'");
    dm->GameInfo.setFiltered(true);
    ASSERT_TRUE(dealGame(dm->GameInfo, "AA-1001"));
    EXPECT_EQ(dm->GameInfo.indexName(), "Game_Name");  // and left so
    EXPECT_TRUE(dm->GameInfo.filtered());
}

data::GameInfoRecord game1000At50() {
    data::GameInfoRecord g;
    g.MANF_FORM = "AA-1001";
    g.PLAYS_DEAL = 1000;
    g.PRICE_PLAY = amt("0.50");
    g.STD_PRIZES = amt("350.00");
    g.STD_NET = amt("150.00");
    return g;
}

TEST(DealEditorLongShort, ExpectedNetLessPrizesAndDeposit) {
    // 1000 plays at 0.50 with 100 unsold take in 450.00; 300.00 prizes leave 150.00 to deposit.
    struct Case {
        const char* deposit;
        const char* note;
        const char* value;
    };
    const Case cases[] = {
        {"150.00", "Right On", "0.00"},
        {"100.00", "Short by", "50.00"},
        {"200.25", "Long by", "50.25"},
        {"-20.00", "Short by", "170.00"},  // a loss deposited as negative
    };
    for (const Case& c : cases) {
        const LongShort ls = dealLongShort(game1000At50(), 100, amt("300.00"), amt(c.deposit));
        EXPECT_TRUE(ls.shown);
        EXPECT_EQ(ls.note, c.note) << c.deposit;
        EXPECT_EQ(ls.value, c.value) << c.deposit;
    }
}

TEST(DealEditorLongShort, UnknownGameShowsNoFigureAndSaysWhy) {
    const LongShort ls = dealLongShort(std::nullopt, 100, amt("300.00"), amt("100.00"));
    EXPECT_FALSE(ls.shown);
    EXPECT_TRUE(ls.note.empty());
    EXPECT_EQ(ls.why, kNoLongShortWithoutGame);
}

// One closed deal: the editor's long/short is the game statistics' long/short of that deal seen from
// the other side (the statistics take the deposit less the expected net).
TEST(DealEditorLongShort, AgreesWithTheGameStatisticsOfTheSameDeal) {
    const data::GameInfoRecord g = game1000At50();
    for (const char* deposit : {"100.00", "180.00", "150.00"}) {
        masterdata::GameStatsInput in;
        in.familyIndex = 0;
        in.playsDeal = g.PLAYS_DEAL;
        in.pricePlay = g.PRICE_PLAY;
        in.stdNet = g.STD_NET;
        in.stdPrizes = g.STD_PRIZES;
        in.today = Date::fromYmd(2024, 6, 1);
        masterdata::GameStatsDeal d;
        d.serial = data::serialKey("100");
        d.gameType = 1;
        d.dateOpen = Date::fromYmd(2024, 3, 1);
        d.dateClose = Date::fromYmd(2024, 3, 9);
        d.unsold = 137;
        d.prizes = amt("281.50");
        d.profit = amt(deposit);
        in.deals.push_back(d);
        const masterdata::GameStatsDisplay stats =
            masterdata::gameStatsDisplay(masterdata::computeGameStats(in), g.MANF_FORM, "LUCKY 7");

        const LongShort ls = dealLongShort(g, d.unsold, d.prizes, d.profit);
        EXPECT_EQ(core::formatFixed(Amount() - ls.figure, 2), stats.LongShort) << deposit;
    }
}

// ---- saving ----

DealEntryTexts goodTexts() {
    DealEntryTexts t;
    t.site = "3";
    t.initials = " JK ";
    t.distLic = "12";
    t.invoice = " A100 ";
    t.box = "B7";
    t.unsold = "137";
    t.prizes = "281.50";
    t.deposit = "-12.245";  // shown as -12.25, stored as typed
    t.lastSale = "";
    t.gameCost = "25";
    t.dateRecd = "03/01/2024";
    t.dateOpen = "03/02/2024";
    t.dateClosed = "03/09/2024";
    t.dateDepos = "01/01/2000";
    t.gameType = 10;
    return t;
}

TEST(DealEditorSave, EveryFieldIsTakenFromTheWindowButTheDealsIdentity) {
    data::DealInfoRecord shown;
    shown.SERIAL_NUM = data::serialKey("200");
    shown.MANF_FORM = "CC-004";
    shown.CHAR_LIC = "12345";
    const DealSaveCheck c = checkDealSave(shown, goodTexts());
    ASSERT_EQ(c.problem, "");
    const data::DealInfoRecord& d = c.record;
    EXPECT_EQ(d.SERIAL_NUM, shown.SERIAL_NUM);
    EXPECT_EQ(d.MANF_FORM, "CC-004");
    EXPECT_EQ(d.CHAR_LIC, "12345");
    EXPECT_EQ(d.SITE, "003");
    EXPECT_EQ(d.INITIAL, "JK");
    EXPECT_EQ(d.DIST_LIC, "0012");
    EXPECT_EQ(d.INVOICE, "A100");
    EXPECT_EQ(d.BOX, "B7");
    EXPECT_EQ(d.UNSOLD_TIC, 137);
    EXPECT_EQ(d.TAX_PRIZES, amt("281.50"));
    EXPECT_EQ(d.AMOUNT_DEP, Amount::fromRaw(-122450));
    EXPECT_EQ(d.ADD_PRIZES, Amount());
    EXPECT_EQ(d.GAME_COST, amt("25.00"));
    EXPECT_EQ(d.DATE_SITE, Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(d.DATE_OPEN, Date::fromYmd(2024, 3, 2));
    EXPECT_EQ(d.DATE_CLOSE, Date::fromYmd(2024, 3, 9));
    EXPECT_EQ(d.DATE_DEPOS, Date::nullDate());
    EXPECT_EQ(d.GAME_TYPE, 10);
}

TEST(DealEditorSave, SitesLicencesAndMoveRecordsAreLaidOutAsStored) {
    struct Case {
        int gameType;
        const char* site;
        const char* distLic;
        const char* invoice;
        const char* storedSite;
        const char* storedDist;
        const char* storedInvoice;
    };
    const Case cases[] = {
        {1, "", "", "", "000", "0001", ""},
        {1, "12", "7", " 9 ", "012", "0007", "9"},
        {4, "1", "2", "12345", "001", " 002", "    12345"},  // a move record: destination and serial moved
        {53, "1", "", "", "001", " 00?", "        0"},
        {5, "1", " 003", "A1234567", "001", " 003", " A1234567"},
    };
    for (const Case& c : cases) {
        DealEntryTexts t = goodTexts();
        t.gameType = c.gameType;
        t.site = c.site;
        t.distLic = c.distLic;
        t.invoice = c.invoice;
        const DealSaveCheck s = checkDealSave(data::DealInfoRecord{}, t);
        ASSERT_EQ(s.problem, "") << c.gameType;
        EXPECT_EQ(s.record.SITE, c.storedSite) << c.gameType << " " << c.site;
        EXPECT_EQ(s.record.DIST_LIC, c.storedDist) << c.gameType << " " << c.distLic;
        EXPECT_EQ(s.record.INVOICE, c.storedInvoice) << c.gameType << " " << c.invoice;
    }
}

TEST(DealEditorSave, AnyInvalidFieldIsRefusedByName) {
    struct Case {
        std::string DealEntryTexts::*field;
        const char* text;
        DealField focus;
        const char* label;
    };
    const Case cases[] = {
        {&DealEntryTexts::unsold, "12a", DealField::Unsold, "Unsold Plays (count)"},
        {&DealEntryTexts::unsold, "-5", DealField::Unsold, "Unsold Plays (count)"},
        {&DealEntryTexts::unsold, "123456", DealField::Unsold, "Unsold Plays (count)"},
        {&DealEntryTexts::prizes, "1.2.3", DealField::Prizes, "Prizes Paid Out"},
        {&DealEntryTexts::deposit, "$12", DealField::Deposit, "Deposit Amount"},
        {&DealEntryTexts::lastSale, "0.12345", DealField::LastSale, "Last Sale Prize"},
        {&DealEntryTexts::gameCost, "abc", DealField::GameCost, "Game Cost"},
        {&DealEntryTexts::dateRecd, "", DealField::DateRecd, "Received/To Site"},
        {&DealEntryTexts::dateOpen, "02/30/2024", DealField::DateOpen, "Date Opened"},
        {&DealEntryTexts::dateClosed, "01/02/2100", DealField::DateClosed, "Date Closed"},
        {&DealEntryTexts::dateDepos, "3/9/24x", DealField::DateDepos, "Deposit Date"},
        {&DealEntryTexts::site, "1234", DealField::Site, "Site"},
        {&DealEntryTexts::distLic, "12345", DealField::DistLic, "Dist.Lic"},
        {&DealEntryTexts::invoice, "A123456789", DealField::Invoice, "Invoice #"},
        {&DealEntryTexts::initials, "ABCDEF", DealField::ID, "Initials"},
        {&DealEntryTexts::box, "BOX123", DealField::Box, "Storage Box"},
    };
    for (const Case& c : cases) {
        DealEntryTexts t = goodTexts();
        t.*c.field = c.text;
        const DealSaveCheck s = checkDealSave(data::DealInfoRecord{}, t);
        EXPECT_EQ(s.focus, c.focus) << c.text;
        EXPECT_NE(s.problem.find(c.label), std::string::npos) << s.problem;
    }
    // The pickers' last day itself is taken.
    DealEntryTexts last = goodTexts();
    last.dateClosed = "01/01/2100";
    const DealSaveCheck s = checkDealSave(data::DealInfoRecord{}, last);
    EXPECT_EQ(s.problem, "");
    EXPECT_EQ(s.record.DATE_CLOSE, core::Date::fromYmd(2100, 1, 1));
}

// A typed amount is stored as typed, to the four decimals a deal's amounts keep: never rounded to the
// cent, and one with more decimals is refused, saying the most the field takes.
TEST(DealEditorSave, AnAmountIsTakenAsTypedToFourDecimalsAndMoreAreRefused) {
    struct Case {
        const char* text;
        std::int64_t stored;  // ten-thousandths; ignored when refused
        const char* refusal;  // a part of the refusal, or ""
    };
    const Case cases[] = {
        {"23.125", 231250, ""},                  // under what the field keeps
        {"23.1250", 231250, ""},                 // at it
        {"0.0001", 1, ""},                       // its last place
        {"-12.245", -122450, ""},                // a loss
        {"23.12340", 231234, ""},                // a 0 past the fourth decimal changes nothing
        {" (1,234.5625) ", -12345625, ""},       // pasted with blanks, thousands and parentheses
        {"", 0, ""},                             // blank is 0
        {"23.12345", 0, "MORE THAN FOUR DECIMALS"},
        {"0.00005", 0, "MORE THAN FOUR DECIMALS"},
        {"-12.24501", 0, "MORE THAN FOUR DECIMALS"},
        {"12.3x", 0, "NOT AN AMOUNT"},
        {"12.3456x", 0, "NOT AN AMOUNT"},        // four decimals, but no amount: told as no amount
    };
    struct Field {
        std::string DealEntryTexts::*text;
        Amount data::DealInfoRecord::*stored;
        DealField focus;
    };
    const Field fields[] = {
        {&DealEntryTexts::prizes, &data::DealInfoRecord::TAX_PRIZES, DealField::Prizes},
        {&DealEntryTexts::deposit, &data::DealInfoRecord::AMOUNT_DEP, DealField::Deposit},
        {&DealEntryTexts::lastSale, &data::DealInfoRecord::ADD_PRIZES, DealField::LastSale},
        {&DealEntryTexts::gameCost, &data::DealInfoRecord::GAME_COST, DealField::GameCost},
    };
    for (const Field& f : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(int(f.focus)));
            DealEntryTexts t = goodTexts();
            t.*f.text = c.text;
            const DealSaveCheck s = checkDealSave(data::DealInfoRecord{}, t);
            if (*c.refusal) {
                EXPECT_EQ(s.focus, f.focus);
                EXPECT_NE(s.problem.find(c.refusal), std::string::npos) << s.problem;
                continue;
            }
            ASSERT_EQ(s.problem, "");
            EXPECT_EQ(s.record.*f.stored, Amount::fromRaw(c.stored));
        }
    }
}

// In the editor, an unsold count below 0 that the deal holds (a correction made elsewhere) is written
// back as read when left as shown; the same count typed is refused.
TEST(DealEditorSave, ANegativeUnsoldCountIsKeptOnlyAsShown) {
    data::DealInfoRecord shown;
    shown.UNSOLD_TIC = -12;
    DealEntryTexts asShown = goodTexts();
    asShown.unsold = "-12";
    const DealSaveCheck untouched = checkDealSave(shown, asShown, asShown);
    EXPECT_EQ(untouched.problem, "");
    EXPECT_EQ(untouched.record.UNSOLD_TIC, -12);
    DealEntryTexts typed = asShown;
    typed.prizes = "300.00";
    const DealSaveCheck otherField = checkDealSave(shown, asShown, typed);
    EXPECT_EQ(otherField.problem, "");
    EXPECT_EQ(otherField.record.UNSOLD_TIC, -12);
    EXPECT_EQ(otherField.record.TAX_PRIZES, amt("300.00"));
    typed.unsold = "-5";
    const DealSaveCheck refused = checkDealSave(shown, asShown, typed);
    EXPECT_EQ(refused.focus, DealField::Unsold);
    EXPECT_NE(refused.problem.find("NOT A WHOLE NUMBER OF PLAYS"), std::string::npos) << refused.problem;
    typed.unsold = "7";
    EXPECT_EQ(checkDealSave(shown, asShown, typed).record.UNSOLD_TIC, 7);
    typed.unsold = "12345";  // the field's five digits
    EXPECT_EQ(checkDealSave(shown, asShown, typed).record.UNSOLD_TIC, 12345);
    typed.unsold = "";  // blank is 0
    EXPECT_EQ(checkDealSave(shown, asShown, typed).record.UNSOLD_TIC, 0);
}

// What the check gives is what the table stores, a move record's layout included.
TEST_F(DealEditorRules, CheckedRecordIsStoredAsChecked) {
    addDeals();
    for (int gameType : {10, 4}) {
        ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::Found);
        DealEntryTexts t = goodTexts();
        t.gameType = gameType;
        t.invoice = "12345678";
        const DealSaveCheck ok = checkDealSave(data::DealInfoRecord::read(dm->DealInfo), t);
        ASSERT_EQ(ok.problem, "");
        data::postRecord(dm->DealInfo, ok.record);
        ASSERT_EQ(findDeal(dm->DealInfo, readSerialSearch("100")), DealFound::Found);
        EXPECT_EQ(data::DealInfoRecord::read(dm->DealInfo), ok.record) << gameType;
    }
}

}  // namespace
