// Schedule B2's deal selection without a window: which deals a list takes, the row it writes for
// each, the long/short and the totals, a game not on file, and the dialog's choices as plain rules.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "core/Text.h"
#include "data/Records.h"
#include "taxreturn/B2Fixture.h"
#include "taxreturn/SchedB2Deals.h"

using namespace taxreturn;
using b2test::B2Fixture;
using core::Amount;
using core::Date;

namespace {

class B2Selection : public B2Fixture {
protected:
    // March 2024, site 001, all pull-tabs.
    B2SelectionInput march() {
        B2SelectionInput in;
        in.thisMon1st = Date::fromYmd(2024, 3, 1);
        in.nextMon1st = Date::fromYmd(2024, 4, 1);
        in.testSite = "001";
        in.gameType = 1;
        in.families = familiesForGameType(1);
        return in;
    }
    std::set<std::string> listed() {
        std::set<std::string> out;
        dbf::Table& w = dm->WayOut;
        for (w.first(); !w.eof(); w.next()) out.insert(core::trimmed(data::WAYOUT::SERIAL_NUM.get(w)));
        return out;
    }
};

TEST_F(B2Selection, TakesTheDealsOfTheSiteFamilyAndPeriod) {
    addDeal("1", {{"DATE_CLOSE", "03/01/2024"}});                       // the first day: listed
    addDeal("2", {{"DATE_CLOSE", "04/01/2024"}});                       // the next first: not
    addDeal("3", {{"DATE_CLOSE", "01/01/2000"}});                       // not closed (null date): never
    addDeal("4", {{"DATE_CLOSE", "03/31/2024"}, {"GAME_TYPE", "18"}});  // fund loss
    addDeal("5", {{"GAME_TYPE", "19"}});                                // destroyed
    addDeal("6", {{"GAME_TYPE", "10"}});                                // booth
    addDeal("7", {{"GAME_TYPE", "4"}});                                 // a move record
    addDeal("8", {{"GAME_TYPE", "7"}});                                 // returned
    addDeal("9", {{"GAME_TYPE", "2"}});                                 // tip board
    addDeal("10", {{"SITE", "003"}});                                   // another site
    addDeal("11", {{"DATE_CLOSE", "02/29/2024"}});                      // last month: not
    struct Case {
        const char* what;
        int gameType;
        std::set<std::string> expected;
        bool fundLoss, destroyed;
    };
    for (const Case& c : {Case{"all pull-tabs", 1, {"1", "4", "5", "6"}, true, true},
                          Case{"booth pull-tabs only", 10, {"6"}, false, false},
                          Case{"all tip boards", 2, {"9"}, false, false},
                          Case{"fund-loss pull-tabs", 18, {"4"}, true, false}}) {
        B2SelectionInput in = march();
        in.gameType = c.gameType;
        in.families = familiesForGameType(c.gameType);
        const B2SelectionResult r = selectB2Deals(*dm, in);
        EXPECT_EQ(listed(), c.expected) << c.what;
        EXPECT_EQ(r.count, static_cast<int>(c.expected.size())) << c.what;
        EXPECT_EQ(r.fundLoss, c.fundLoss) << c.what;
        EXPECT_EQ(r.destroyed, c.destroyed) << c.what;
    }
}

// Every choice of the dialog (game type by type of operation) against a site holding a deal of every
// code: a choice of one operation lists only that operation's deals; "Find Any !!" lists the whole
// family with the fund-loss and destroyed pull-tabs; sports and raffle boards have no dispenser, so
// their dispenser choice is "Find Any !!" too. Move and returned records are never listed.
TEST_F(B2Selection, EveryChoiceOfTheDialogListsItsOwnGameTypes) {
    for (int code : {1, 10, 11, 21, 18, 19, 2, 20, 12, 22, 3, 30, 13, 23, 40, 41, 42, 50, 51, 52,  // deals
                     4, 5, 6, 43, 53, 7, 8, 9, 46, 56})  // move records, returned deals
        addDeal(std::to_string(code), {{"GAME_TYPE", std::to_string(code)}});
    struct Case {
        const char* choice;
        int gameTypeItem, playedInItem;
        std::set<std::string> listed;
    };
    const Case cases[] = {
        {"Pulltabs, Booth only", 0, 0, {"10"}},
        {"Pulltabs, Bar-Op only", 0, 1, {"11"}},
        {"Pulltabs, Dispenser only", 0, 2, {"21"}},
        {"Pulltabs, Find Any", 0, 3, {"1", "10", "11", "21", "18", "19"}},
        {"TipBoards, Booth only", 1, 0, {"20"}},
        {"TipBoards, Bar-Op only", 1, 1, {"12"}},
        {"TipBoards, Dispenser only", 1, 2, {"22"}},
        {"TipBoards, Find Any", 1, 3, {"2", "20", "12", "22"}},
        {"Paddle Tickets, Booth only", 2, 0, {"30"}},
        {"Paddle Tickets, Bar-Op only", 2, 1, {"13"}},
        {"Paddle Tickets, Dispenser only", 2, 2, {"23"}},
        {"Paddle Tickets, Find Any", 2, 3, {"3", "30", "13", "23"}},
        {"Sports Boards, Booth only", 3, 0, {"41"}},
        {"Sports Boards, Bar-Op only", 3, 1, {"42"}},
        {"Sports Boards, Dispenser only", 3, 2, {"40", "41", "42"}},
        {"Sports Boards, Find Any", 3, 3, {"40", "41", "42"}},
        {"Raffle Boards, Booth only", 4, 0, {"51"}},
        {"Raffle Boards, Bar-Op only", 4, 1, {"52"}},
        {"Raffle Boards, Dispenser only", 4, 2, {"50", "51", "52"}},
        {"Raffle Boards, Find Any", 4, 3, {"50", "51", "52"}},
    };
    for (const Case& c : cases) {
        B2SelectionInput in = march();
        in.gameType = b2GameType(c.gameTypeItem, c.playedInItem);
        in.families = familiesForGameType(in.gameType);
        const B2SelectionResult r = selectB2Deals(*dm, in);
        EXPECT_EQ(listed(), c.listed) << c.choice;
        EXPECT_EQ(r.count, static_cast<int>(c.listed.size())) << c.choice;
    }
}

TEST_F(B2Selection, InitialsCompareTheStoredInitialsTrimmed) {
    addDeal("1", {{"INITIAL", "AB"}});
    addDeal("2", {{"INITIAL", "ABC"}});
    addDeal("3", {{"INITIAL", " AB"}});
    addDeal("4", {{"INITIAL", "XAB"}});
    addDeal("5", {{"INITIAL", "A"}});
    addDeal("6", {{"INITIAL", "AB"}, {"DATE_CLOSE", "04/02/2024"}});
    B2SelectionInput in = march();
    in.useID = true;
    in.id = "AB";
    in.idLen = 2;
    selectB2Deals(*dm, in);
    EXPECT_EQ(listed(), (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(B2Selection, RowHoldsTheDealWithItsLongShortAndTheListItsTotals) {
    addDeal("1", {{"ADD_PRIZES", "25.5"}, {"BOX", "B7"}, {"INVOICE", "INV-9"}});
    addDeal("2", {{"DATE_CLOSE", "03/05/2024"}, {"UNSOLD_TIC", "0"}, {"AMOUNT_DEP", "510"}});
    dm->DealInfo.setFiltered(true);  // as a deal list left it
    const B2SelectionResult r = selectB2Deals(*dm, march());
    ASSERT_EQ(r.count, 2);
    dbf::Table& w = dm->WayOut;
    w.first();  // closing-date order: deal 2 first
    const data::WayOutRecord first = data::WayOutRecord::read(w);
    EXPECT_EQ(core::trimmed(first.SERIAL_NUM), "2");
    EXPECT_EQ(first.GAME_COST, Amount::fromDollars(10));  // 510 - (2000 - 1500)
    w.next();
    const data::WayOutRecord row = data::WayOutRecord::read(w);
    EXPECT_EQ(row.DATE_SITE, Date::fromYmd(2024, 3, 10));  // the closing date, not the date received
    EXPECT_EQ(row.DATE_CLOSE, Date::fromYmd(2024, 3, 10));
    EXPECT_EQ(row.DATE_OPEN, Date::fromYmd(2024, 3, 2));
    EXPECT_EQ(row.DATE_DEPOS, Date::fromYmd(2024, 3, 11));
    EXPECT_EQ(row.UNSOLD_TIC, 12);
    EXPECT_EQ(row.ADD_PRIZES, Amount::fromCents(2550));
    EXPECT_EQ(row.INVOICE, "INV-9");
    EXPECT_EQ(row.BOX, "B7");
    EXPECT_EQ(row.CHAR_LIC, "12345");
    EXPECT_EQ(row.DIST_LIC, "0012");
    EXPECT_EQ(row.SITE, "001");
    EXPECT_EQ(row.GAME_TYPE, 1);
    // unsold 12 x 1.00, gross 2000 - 12, net 1988 - 1500, long/short 480 - 488
    EXPECT_EQ(row.GAME_COST, Amount::fromDollars(-8));
    EXPECT_EQ(r.totals.unsold, Amount::fromDollars(12));
    EXPECT_EQ(r.totals.gross, Amount::fromDollars(1988 + 2000));
    EXPECT_EQ(r.totals.prizes, Amount::fromDollars(3000));
    EXPECT_EQ(r.totals.net, Amount::fromDollars(488 + 500));
    EXPECT_EQ(r.totals.deposits, Amount::fromDollars(990));
    EXPECT_EQ(r.totals.longShort, Amount::fromDollars(2));
    EXPECT_EQ(r.gameName, "Lucky Sevens");
    EXPECT_TRUE(r.messages.empty());
    // The kept tables are as the callers rely on: DEALINFO closed and unfiltered, WAYOUT open on its first row.
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_FALSE(dm->DealInfo.filtered());
    EXPECT_TRUE(dm->WayOut.active());
    EXPECT_EQ(dm->mTestType, 1);
}

TEST_F(B2Selection, AGameNotOnFileIsToldCountedAndHasNoPlaysOrPrice) {
    addDeal("   77", {{"MANF_FORM", "ZZ-9"}, {"UNSOLD_TIC", "5"}, {"TAX_PRIZES", "100"}, {"AMOUNT_DEP", "50"}});
    const B2SelectionResult r = selectB2Deals(*dm, march());
    EXPECT_EQ(r.count, 1);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "GAME INFORMATION NOT FOUND\n\rFOR SERIAL #77, MAKE A NOTE\n\rAND CHECK THE DEAL INFORMATION.\n\r\rCLICK 'OK' "
              "TO CONTINUE.");
    EXPECT_EQ(r.gameName, kNoGameInfoFound);
    // no gross: net -100, long/short 50 - (-100)
    EXPECT_EQ(r.totals.gross, Amount());
    EXPECT_EQ(r.totals.longShort, Amount::fromDollars(150));
}

// A deal kept without a game key has no game, though a game left without a key (one begun and never
// named) is on file: it is told and has no plays or price, never that game's.
TEST_F(B2Selection, ADealWithoutAGameKeyHasNoGameThoughAGameWithoutAKeyIsOnFile) {
    addGame("", "Begun", "500", "2.00", "700.00");
    addDeal("5", {{"MANF_FORM", ""}});
    const B2SelectionResult r = selectB2Deals(*dm, march());
    EXPECT_EQ(r.count, 1);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("FOR SERIAL #5, MAKE A NOTE"), std::string::npos) << r.messages[0];
    EXPECT_EQ(r.gameName, kNoGameInfoFound);
    EXPECT_EQ(r.totals.gross, Amount());
}

// The game list window left the game table in name order showing tip boards of 1.00 only: the listed
// pull-tab's game is still found by its key, with its plays and price.
TEST_F(B2Selection, TheGamesAreFoundThoughTheGameListLeftItsTableFilteredInNameOrder) {
    addDeal("1");
    dm->GameInfo.open();
    dm->GameInfo.setIndexName("Game_Name");
    dm->GameInfo.setFilter("Game_Type = 2 and Price_Play = 1.00");
    dm->GameInfo.setFiltered(true);
    const B2SelectionResult r = selectB2Deals(*dm, march());
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.gameName, "Lucky Sevens");
    EXPECT_EQ(r.totals.gross, Amount::fromDollars(1988));  // 2000 plays at 1.00, 12 unsold
    // The same for every other reader of a deal's game (Form G1, Worksheet E, LG100A), which look it up
    // on the table as they find it.
    dm->GameInfo.setIndexName("Game_Name");
    dm->GameInfo.setFilter("Game_Type = 2 and Price_Play = 1.00");
    dm->GameInfo.setFiltered(true);
    const std::optional<data::GameInfoRecord> game = locateGame(dm->GameInfo, "ab-1");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->PLAYS_DEAL, 2000);
}

// No game on file at all: each listed deal is told and counted, as one whose game is missing.
TEST_F(B2Selection, WithNoGameOnFileEachDealIsToldAndCounted) {
    addDeal("1");
    addDeal("2");
    dm->GameInfo.open();
    dm->GameInfo.emptyTable();
    dm->GameInfo.close();
    const B2SelectionResult r = selectB2Deals(*dm, march());
    EXPECT_EQ(r.count, 2);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_NE(r.messages[1].find("FOR SERIAL #2, MAKE A NOTE"), std::string::npos) << r.messages[1];
    EXPECT_EQ(r.gameName, kNoGameInfoFound);
    EXPECT_EQ(r.totals.gross, Amount());
}

TEST_F(B2Selection, EachCallReplacesTheListAndNoFlagListsNothing) {
    addDeal("1");
    addDeal("2", {{"GAME_TYPE", "2"}});
    selectB2Deals(*dm, march());
    EXPECT_EQ(listed(), (std::set<std::string>{"1"}));
    B2SelectionInput tips = march();
    tips.gameType = 2;
    tips.families = familiesForGameType(2);
    selectB2Deals(*dm, tips);
    EXPECT_EQ(listed(), (std::set<std::string>{"2"}));
    B2SelectionInput none = march();
    none.families = {};
    const B2SelectionResult r = selectB2Deals(*dm, none);
    EXPECT_TRUE(r.empty());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(r.totals.longShort, Amount());
    EXPECT_EQ(r.gameName, kNoGameInfoFound);
    EXPECT_EQ(r.gameType, 1);  // unchanged without a row
}

TEST(B2Choices, SelectionMapOfGameTypeAndOperation) {
    const int expected[5][4] = {{10, 11, 21, 1}, {20, 12, 22, 2}, {30, 13, 23, 3}, {41, 42, 40, 40}, {51, 52, 50, 50}};
    for (int g = 0; g < 5; ++g)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(b2GameType(g, p), expected[g][p]) << g << "/" << p;
    EXPECT_EQ(dispenserRefusal(0), "");
    EXPECT_EQ(dispenserRefusal(3), "Sports Boards and Dispensers, not yet!    Let's find ANY!");
    EXPECT_EQ(dispenserRefusal(2), "Paddle Tickets and Dispensers, not yet!    Let's Find ANY!");
}

TEST(B2Choices, PeriodMonthsAndCaption) {
    const B2Period p = b2Period(11, 2023, 3);
    EXPECT_EQ(p.thisMon1st, Date::fromYmd(2023, 11, 1));
    EXPECT_EQ(p.nextMon1st, Date::fromYmd(2024, 2, 1));
    EXPECT_EQ(p.thisMonEnd, Date::fromYmd(2024, 1, 31));
    EXPECT_EQ(b2Period(1, 2024, 12).nextMon1st, Date::fromYmd(2025, 1, 1));
    // A period that ends with December ends in its own year.
    EXPECT_EQ(b2Period(11, 2024, 1).nextMon1st, Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(b2Period(10, 2024, 2).thisMonEnd, Date::fromYmd(2024, 11, 30));
    for (const char* bad : {"", "x", "0", "13", "1.5", "-1"}) EXPECT_FALSE(readMonths(bad)) << bad;
    EXPECT_EQ(readMonths(" 12"), 12);
    EXPECT_EQ(b2Caption(3, 1, false, 3, 11, 2023),
              " Schedule B-2   for ALL OPERATIONS PULLTAB GAMES FOR 3 MONTHS FROM November 2023");
    EXPECT_EQ(b2Caption(0, 10, true, 1, 3, 2024), " Schedule B-2   for BOOTH PROGRESSIVE PULLTAB GAMES");
    EXPECT_EQ(b2Caption(2, 40, false, 1, 3, 2024), " Schedule B-2   for DISPENSER SPORTS BOARD GAMES");
    EXPECT_EQ(siteTypeText(true, true, false, false), "Site Type(s): Booth && BarOp");
    EXPECT_EQ(siteTypeText(false, false, true, true), "Site Type: Machines only");
    EXPECT_EQ(siteTypeText(false, false, false, false), "Site Type(s): See Site information");
    EXPECT_EQ(noClosedDealsMessage(41, "003"), "NO CLOSED SORTS BOARD DEALS WERE FOUND\n\rFOR SITE (003).");
    EXPECT_TRUE(saveAsCounts(true, 18));
    EXPECT_FALSE(saveAsCounts(true, 2));
    EXPECT_FALSE(saveAsCounts(false, 1));
}

// The window's caption and the all-sites message name the family of every choice of the dialog.
TEST(B2Choices, EveryChoiceIsCaptionedWithItsFamily) {
    const char* const operation[] = {" Schedule B-2   for BOOTH ", " Schedule B-2   for BAR-OP ",
                                     " Schedule B-2   for DISPENSER ", " Schedule B-2   for ALL OPERATIONS "};
    const char* const family[] = {"PULLTAB GAMES", "TIPBOARD GAMES", "PADDLE TICKET GAMES", "SPORTS BOARD GAMES",
                                  "RAFFLE BOARD GAMES"};
    const char* const none[] = {"NO CLOSED PULLTAB DEALS WERE FOUND\n\rFOR SITE (001).",
                                "NO CLOSED TIPBOARD DEALS WERE FOUND\n\rFOR SITE (001).",
                                "NO CLOSED PADDLE TICKET DEALS WERE FOUND\n\rFOR SITE (001).",
                                "NO CLOSED SORTS BOARD DEALS WERE FOUND\n\rFOR SITE (001).",
                                "NO CLOSED RAFFLE BOARD DEALS WERE FOUND\n\rFOR SITE (001)."};
    for (int g = 0; g < 5; ++g)
        for (int p = 0; p < 4; ++p) {
            const int type = b2GameType(g, p);
            EXPECT_EQ(b2Caption(p, type, false, 1, 3, 2024), std::string(operation[p]) + family[g]) << type;
            EXPECT_EQ(noClosedDealsMessage(type, "001"), none[g]) << type;
        }
    // Progressive games are pull-tabs or tip boards.
    EXPECT_EQ(b2Caption(1, 11, true, 1, 3, 2024), " Schedule B-2   for BAR-OP PROGRESSIVE PULLTAB GAMES");
    EXPECT_EQ(b2Caption(0, 20, true, 1, 3, 2024), " Schedule B-2   for BOOTH PROGRESSIVE TIPBOARD GAMES");
    EXPECT_EQ(b2Caption(0, 30, true, 1, 3, 2024), " Schedule B-2   for BOOTH PADDLE TICKET GAMES");
    // A list whose last deal was reported as fund loss or destroyed is still a pull-tab list.
    for (int type : {18, 19}) EXPECT_EQ(noClosedDealsMessage(type, "001"), none[0]) << type;
}

// "History" opens the game statistics on the family of the listed game.
TEST(B2Choices, HistoryOpensOnTheListedGamesFamily) {
    struct Case {
        std::initializer_list<int> types;
        int view;  // 0 pull-tabs, 1 sports boards, 2 tip boards, 3 raffle boards, 4 paddle tickets
    };
    // A family's move records (4, 5, 6, 43, 53) and returned deals (7, 8, 9, 46, 56) count with it; a code
    // of no family opens on pull-tabs.
    for (const Case& c : {Case{{1, 4, 7, 10, 11, 18, 19, 21}, 0}, Case{{2, 5, 8, 12, 20, 22}, 2},
                          Case{{3, 6, 9, 13, 23, 30}, 4}, Case{{40, 41, 42, 43, 46}, 1}, Case{{50, 51, 52, 53, 56}, 3},
                          Case{{0, 39, 44, 47, 49, 54, 57, 60}, 0}})
        for (int type : c.types) EXPECT_EQ(historyFamilyIndex(type), c.view) << type;
}

// Where and how each deal was played, as the Revenue e-file and the G1/B2 audit file write it.
TEST(B2Choices, PlaceAndTypeOfEveryGameType) {
    struct Case {
        int type;
        const char *place, *kind, *state;
    };
    for (const Case& c : {Case{1, "BOOTH", "P", "1"},   Case{10, "BOOTH", "P", "1"},   Case{11, "BAROP", "P", "1"},
                          Case{21, "PTDISP", "P", "1"}, Case{18, "BOOTH", "P", "1"},   Case{19, "BOOTH", "P", "4"},
                          Case{2, "BOOTH", "T", "1"},   Case{20, "BOOTH", "T", "1"},   Case{12, "BAROP", "T", "1"},
                          Case{3, "BOOTH", "PW", "1"},  Case{30, "BOOTH", "PW", "1"},  Case{13, "BAROP", "PW", "1"},
                          Case{40, "BOOTH", "SB", "1"}, Case{41, "BOOTH", "SB", "1"},  Case{42, "BAROP", "SB", "1"},
                          Case{50, "BOOTH", "RB", "1"}, Case{51, "BOOTH", "RB", "1"},  Case{52, "BAROP", "RB", "1"},
                          Case{22, "", "", ""},         Case{23, "", "", ""},          Case{53, "", "", ""}}) {
        const B2PlaceAndType p = b2PlaceAndType(c.type);
        EXPECT_EQ(p.place, c.place) << c.type;
        EXPECT_EQ(p.type, c.kind) << c.type;
        EXPECT_EQ(p.kind, c.state) << c.type;
    }
}

}  // namespace
