// The plain rules of the distributor and game records: families, licences, keys, nick names,
// price limits and the profit check.
#include <gtest/gtest.h>

#include "SiteFixture.h"
#include "core/Text.h"
#include "masterdata/DistRules.h"
#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"

using core::Amount;
using namespace masterdata;

namespace {

using sitetest::amt;

// Checks each row in both directions, so a wrong entry in either the forward or the reverse
// mapping fails. The three numberings differ in order as well as in start: Sports Boards is index
// 1, menu number 4 and game info code 8. A number from one must never be passed to a function
// expecting another.
TEST(GameFamily, EveryNumberingNamesTheSameFamily) {
    struct Row {
        GameFamily family;
        int index, menu, gameInfo;
        const char* listItem;
        const char* caption;
    };
    const Row rows[] = {
        {GameFamily::Pulltabs, 0, 1, 1, "Pulltabs", " Add a new PULLTAB game"},
        {GameFamily::SportsBoards, 1, 4, 8, "Sports Boards", " Add a new SPORTS BOARD game"},
        {GameFamily::TipBoards, 2, 2, 2, "TipBoards", " Add a new TIPBOARD game"},
        {GameFamily::RaffleBoards, 3, 5, 7, "Raffle Boards", " Add a new RAFFLE BOARD game"},
        {GameFamily::PaddleTickets, 4, 3, 3, "Paddle Tickets", " Add a new PADDLE TICKET game"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.listItem);
        EXPECT_EQ(toFamilyIndex(r.family), r.index);
        EXPECT_EQ(familyFromIndex(r.index), r.family);
        EXPECT_EQ(toMenuGameType(r.family), r.menu);
        EXPECT_EQ(familyFromMenuGameType(r.menu), r.family);
        // The editor's box has no column of its own because it follows the menu order counted from
        // 0: Paddle Tickets is menu number 3 and so box item 2.
        EXPECT_EQ(toEditorBoxItem(r.family), r.menu - 1);
        EXPECT_EQ(toGameInfoCode(r.family), r.gameInfo);
        EXPECT_EQ(familyFromGameInfoCode(r.gameInfo), r.family);
        EXPECT_EQ(gameListItem(r.family), r.listItem);
        EXPECT_EQ(addGameCaption(r.family), r.caption);
    }
    // Outside each numbering there is no family; 0 is a game about to be archived.
    EXPECT_FALSE(familyFromIndex(5));
    EXPECT_FALSE(familyFromIndex(-1));
    EXPECT_FALSE(familyFromMenuGameType(0));
    EXPECT_FALSE(familyFromMenuGameType(6));
    EXPECT_FALSE(familyFromGameInfoCode(0));
    // The game info codes in the table are 1, 2, 3, 7 and 8, so 4 lies in a gap. A plain test for
    // a number between 1 and 8 would wrongly accept it.
    EXPECT_FALSE(familyFromGameInfoCode(4));
    // Item 2 is menu number 3 and item 3 is menu number 4. Dereferencing the result directly is
    // only sound because both items exist.
    EXPECT_EQ(gameEditorItem(*familyFromEditorBoxItem(2)), "Paddle Tickets");
    EXPECT_EQ(gameEditorItem(*familyFromEditorBoxItem(3)), "Sports Boards");
}

TEST(DistRules, LicencePadding) {
    // Blanks are trimmed before the zeros are added, so " 123 " gains one zero. An empty or
    // all-blank licence stays empty instead of becoming "0000"; otherwise the save check for an
    // empty licence would not catch it.
    const std::pair<const char*, const char*> cases[] = {{"7", "0007"},    {"12", "0012"}, {" 123 ", "0123"},
                                                         {"1234", "1234"}, {"", ""},       {"   ", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(padLicence(in), out) << in;
}

TEST(DistRules, CentsWarningOnlyBetweenZeroAndOne) {
    // Both ends are excluded: 0 and 1 give no warning, while 0.9999 does. A negative amount gives
    // none either.
    const std::pair<const char*, bool> cases[] = {{"0.5", true},  {"0.9999", true}, {"1", false},
                                                  {"1.4", false}, {"0", false},     {"-0.5", false}};
    for (const auto& [text, warn] : cases) EXPECT_EQ(looksLikeDollars(amt(text)), warn) << text;
    // The default lies above 1, so it does not set off the warning tested above.
    EXPECT_EQ(kDefaultCentsPerPlay, amt("1.4"));
}

// Whether the licence is taken is passed in as a flag, so the rule itself looks nothing up. Each
// failing case has just one problem; the table does not fix which is reported when several apply.
TEST(DistRules, SaveNeedsNameAndAFreeLicence) {
    struct Case {
        const char* licence;
        const char* name;
        bool taken;
        DistSaveProblem problem;
    };
    const Case cases[] = {
        {"0007", "ACME GAMES", false, DistSaveProblem::None},
        {"0007", "  ", false, DistSaveProblem::EmptyName},
        {"", "ACME GAMES", false, DistSaveProblem::EmptyLicence},
        {"0007", "ACME GAMES", true, DistSaveProblem::LicenceTaken},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkDistributorSave(c.licence, c.name, c.taken), c.problem) << c.licence << "/" << c.name;
        // The message is empty exactly when there is no problem, so a caller can use the text
        // itself as the test.
        EXPECT_EQ(distSaveMessage(c.problem).empty(), c.problem == DistSaveProblem::None);
    }
    EXPECT_EQ(distSaveMessage(DistSaveProblem::EmptyName), "WE NEED 'NAME' PLEASE.");
}

TEST(GameRules, NickNames) {
    // The name is trimmed, and kept whole if it then has at most 8 characters, even with a space
    // in it, as "BIG WIN" does. A longer name with a space has its first word cut to an initial
    // and a full stop, then the whole is cut to 8: "HOT LOTS OF CASH" becomes "H.LOTS OF CASH",
    // then "H.LOTS O". A longer single word is just cut.
    const std::pair<const char*, const char*> cases[] = {
        {"TIC TAC TOE PROGRESSIVE", "T.TAC TO"},
        {"BINGOBONANZA", "BINGOBON"},
        {"LUCKY 7S", "LUCKY 7S"},
        {"  CHERRY  ", "CHERRY"},
        {"BIG WIN", "BIG WIN"},
        {"ABCDEFGH", "ABCDEFGH"},
        {"ABCDEFGHI", "ABCDEFGH"},
        {"A B", "A B"},
        {"HOT LOTS OF CASH", "H.LOTS O"},
        {"", ""},
    };
    for (const auto& [name, nick] : cases) EXPECT_EQ(nickNameFor(name), nick) << name;
    // A name with accented letters is cut between characters.
    EXPECT_EQ(nickNameFor("CAF\u00C9 CR\u00C8ME BR\u00DBL\u00C9E"), "C.CR\u00C8ME ");
}

TEST(GameRules, MnSuffixAndKey) {
    // The dash goes in only before an MN that ends the trimmed text and has something in front of
    // it, so "MN" and "MN12" stay as they are. Either letter case is recognised and kept, and a
    // dash already there is not doubled.
    const std::pair<const char*, const char*> cases[] = {{"1234MN", "1234-MN"},
                                                         {"1234-MN", "1234-MN"},
                                                         {" 1234mn ", "1234-mn"},
                                                         {"1234", "1234"},
                                                         {"MN", "MN"},
                                                         {"MN12", "MN12"},
                                                         {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(withMnSuffix(in), out) << in;
    // Both parts are trimmed and put in capitals, then joined by a dash.
    EXPECT_EQ(buildGameKey(" ab ", " 1234-mn "), "AB-1234-MN");
    EXPECT_EQ(buildGameKey("GT", "1TW1"), "GT-1TW1");
}

TEST(GameRules, ListFilterText) {
    struct Case {
        int family;
        PriceClass price;
        const char* filter;
    };
    // The first number is the family index, but the filter carries the game info code: index 1
    // gives Game_Type 8. An index without a family gives an empty filter. One and Two match their
    // price exactly, so a price of 1.50 fits none of the four classes used here.
    const Case cases[] = {
        {0, PriceClass::One, "Game_Type = 1 and Price_Play = 1.00"},
        {1, PriceClass::Two, "Game_Type = 8 and Price_Play = 2.00"},
        {2, PriceClass::OverTwo, "Game_Type = 2 and Price_Play > 2.00"},
        {3, PriceClass::One, "Game_Type = 7 and Price_Play = 1.00"},
        {4, PriceClass::UnderOne, "Game_Type = 3 and Price_Play < 1.00"},
        {5, PriceClass::One, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gameListFilter(c.family, c.price), c.filter);
    EXPECT_EQ(priceClassItem(PriceClass::OverTwo), "> 2.00");
}

TEST(GameRules, PriceLimitsOfEachWindow) {
    struct Case {
        const char* price;
        bool editorRefuses;
        bool addRefuses;
    };
    // The windows disagree just above the limit: 10.005 passes in the editor but is refused when
    // adding. Replacing the two functions by one would change one of the windows.
    const Case cases[] = {{"10.00", false, false},
                          {"10.01", true, true},
                          {"10.005", false, true},
                          {"25", true, true},
                          {"0.25", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(editorPriceTooHigh(amt(c.price)), c.editorRefuses) << c.price;
        EXPECT_EQ(addPriceTooHigh(amt(c.price)), c.addRefuses) << c.price;
    }
}

TEST(GameRules, ProfitCheckIsExact) {
    struct Case {
        long long plays;
        const char* price;
        const char* prizes;
        const char* profit;
        bool matches;
    };
    // The rule is plays times price less prizes equals profit, to the cent: 2280 x 0.25 = 570,
    // less 456.20 leaves 113.80. The case with prizes of 1500 does balance at 0 and is still
    // refused, so the zero test is separate from the sum.
    const Case cases[] = {
        {2280, "0.25", "456.20", "113.80", true}, {3000, "0.50", "1050", "450", true},
        {4000, "0.50", "1050", "450", false},  // plays changed after the profit was entered
        {3000, "0.50", "1500", "0", false},    // a profit of 0 is never accepted
        {3000, "0.50", "1050", "450.01", false},  {2280, "0.35", "604.19", "193.81", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profitMatches(c.plays, amt(c.price), amt(c.prizes), amt(c.profit)), c.matches)
            << c.plays << " x " << c.price;
    EXPECT_EQ(idealGross(2280, amt("0.25")), amt("570"));
}

TEST(GameRules, SaveRefusesPlaysOrPriceOfZeroOrLess) {
    struct Case {
        GameNumbers n;
        GameSaveProblem editor;
        GameSaveProblem add;
    };
    // The cases with plays or price of zero or less all balance, for example 100 x -0.25 + 50 =
    // 25, so the profit check alone would let them through. Plays are tested before price, as -100
    // plays at -1 shows. In the last case 4000 x 0.50 - 1050 is 950, not 450; only the editor's
    // check refuses it.
    const Case cases[] = {
        {{2280, amt("0.25"), amt("456.20"), amt("113.80")}, GameSaveProblem::None, GameSaveProblem::None},
        {{0, amt("0.25"), amt("-10"), amt("10")}, GameSaveProblem::PlaysNotPositive, GameSaveProblem::PlaysNotPositive},
        {{-100, amt("-1"), amt("0"), amt("100")}, GameSaveProblem::PlaysNotPositive, GameSaveProblem::PlaysNotPositive},
        {{100, amt("0"), amt("-5"), amt("5")}, GameSaveProblem::PriceNotPositive, GameSaveProblem::PriceNotPositive},
        {{100, amt("-0.25"), amt("-50"), amt("25")},
         GameSaveProblem::PriceNotPositive,
         GameSaveProblem::PriceNotPositive},
        {{100, amt("10.01"), amt("1"), amt("1000")}, GameSaveProblem::PriceTooHigh, GameSaveProblem::PriceTooHigh},
        {{4000, amt("0.50"), amt("1050"), amt("450")}, GameSaveProblem::ProfitMismatch, GameSaveProblem::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkEditorSave(c.n), c.editor) << c.n.plays << " x " << c.n.price.toString();
        EXPECT_EQ(checkAddSave(c.n), c.add) << c.n.plays << " x " << c.n.price.toString();
    }
    EXPECT_EQ(gameSaveMessage(GameSaveProblem::PlaysNotPositive), kPlaysNotPositive);
    EXPECT_EQ(gameSaveMessage(GameSaveProblem::ProfitMismatch), "THE (PRICE * PLAYS - PRIZES) DOES NOT EQUAL PROFIT.");
}

// The editor's Save: the message and the field to go back to for each problem of the numbers.
TEST(GameRules, EditorSaveNamesTheFieldToGoBackTo) {
    struct Case {
        GameNumbers n;
        const char* problem;
        GameField focus;
    };
    const Case cases[] = {
        {{2280, amt("0.25"), amt("456.20"), amt("113.80")}, "", GameField::None},
        {{0, amt("0.25"), amt("-10"), amt("10")}, kPlaysNotPositive, GameField::Plays},
        {{100, amt("0"), amt("-5"), amt("5")}, kPriceNotPositive, GameField::Price},
        {{100, amt("10.01"), amt("1"), amt("1000")}, kEditorPriceTooHigh, GameField::Price},
        // A profit that does not balance: told, and the person stays in the field being changed.
        {{4000, amt("0.50"), amt("1050"), amt("450")}, kProfitMismatch, GameField::None},
    };
    for (const Case& c : cases) {
        // Success is told by an empty problem, not by the focus: a profit mismatch also has no
        // field to go back to.
        const GameEditorSave save = checkGameEditorSave(c.n);
        EXPECT_EQ(save.problem, c.problem) << c.n.plays << " x " << c.n.price.toString();
        EXPECT_EQ(save.focus, c.focus) << c.n.plays << " x " << c.n.price.toString();
    }
}

// A pull-tab game as the add window holds it once its profit is accepted: 2280 plays at 0.25, 113.80
// profit.
AddGameEntry completeEntry() {
    // The nick name is left unset, which lets a later test see it made from the game name.
    AddGameEntry e;
    e.complete = true;
    e.makerId = "ab";
    e.formNumber = "1234mn";
    e.gameName = "TIC TAC TOE PROGRESSIVE";
    e.plays = 2280;
    e.price = amt("0.25");
    e.profit = amt("113.80");
    e.gameTypeCode = 2;
    e.lastBuy = core::Date::nullDate();
    return e;
}

// The add window's Save: the first check that fails names the problem and the field to go back to.
TEST(GameRules, AddSaveRefusesTheFirstProblemAndNamesItsField) {
    const AddGameEntry good = completeEntry();

    struct Case {
        const char* name;
        // Alters one field of an otherwise valid entry, so the expected problem comes from that
        // change.
        std::function<void(AddGameEntry&)> change;
        const char* problem;
        GameField focus;
    };
    // Some changes break two rules and so fix the order: with 0 plays the gross is 0, below the
    // profit of 113.80, yet the plays are named. With 400 plays the gross is 100, still below
    // 113.80, and the profit is refused.
    const Case cases[] = {
        {"profit not yet accepted", [](AddGameEntry& e) { e.complete = false; }, kNotComplete, GameField::Plays},
        {"one-character maker", [](AddGameEntry& e) { e.makerId = " A "; }, kMakerIdShort, GameField::MfgID},
        {"blank form", [](AddGameEntry& e) { e.formNumber = "   "; }, kFormFirst, GameField::MfgForm},
        {"key on file", [](AddGameEntry& e) { e.formNumber = "ON FILE"; }, kGameOnFile, GameField::MfgID},
        {"blank name", [](AddGameEntry& e) { e.gameName = " "; }, kNameFirst, GameField::GameName},
        {"no plays", [](AddGameEntry& e) { e.plays = 0; }, kPlaysNotPositive, GameField::Plays},
        {"free plays", [](AddGameEntry& e) { e.price = amt("0"); }, kPriceNotPositive, GameField::Price},
        {"price above 10.00", [](AddGameEntry& e) { e.price = amt("10.01"); }, kAddPriceTooHigh, GameField::Price},
        {"plays cut after the profit was accepted", [](AddGameEntry& e) { e.plays = 400; }, kProfitAboveGross,
         GameField::StdNet},
        {"no profit", [](AddGameEntry& e) { e.profit = amt("0"); }, kProfitNotPositive, GameField::StdNet},
        {"price 10.00 exactly", [](AddGameEntry& e) { e.price = amt("10"); }, "", GameField::None},
    };
    // Answers true for the finished key only, so the case passes only if maker and form are joined
    // and capitalised before the lookup.
    const auto onFile = [](const std::string& key) { return key == "AB-ON FILE"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a fresh copy, so no change carries over into the next case.
        AddGameEntry entry = good;
        c.change(entry);
        const AddGameSave save = checkAddGameSave(entry, onFile);
        EXPECT_EQ(save.problem, c.problem);
        EXPECT_EQ(save.focus, c.focus);
    }
}

TEST(GameRules, AddSaveMakesABalancedRecordFromTheFieldsAsTheyStand) {
    AddGameEntry e = completeEntry();
    e.makerId = " ab";
    e.formNumber = "1234mn ";
    e.gameName = "  TIC TAC TOE PROGRESSIVE";
    std::vector<std::string> asked;
    // Records each key it is asked about and answers that it is free, which lets the save go
    // through.
    const AddGameSave save = checkAddGameSave(e, [&](const std::string& key) {
        asked.push_back(key);
        return false;
    });
    ASSERT_EQ(save.problem, "");
    // Exactly one lookup is expected. Asking with the form as typed, without its dash, would miss
    // a game already stored under "AB-1234-MN".
    EXPECT_EQ(asked, std::vector<std::string>{"AB-1234-MN"}) << "the key is tested as it is stored";
    // The form number handed back gains its dash but keeps its small letters; only the key is
    // capitalised.
    EXPECT_EQ(save.formNumber, "1234-mn");
    EXPECT_EQ(save.nickName, "T.TAC TO") << "an empty nick name is made from the game name";
    EXPECT_EQ(save.game.MANF_FORM, "AB-1234-MN");
    EXPECT_EQ(save.game.GAME_NAME, "TIC TAC TOE PROGRESSIVE");
    EXPECT_EQ(save.game.NICK_NAME, "T.TAC TO");
    EXPECT_EQ(save.game.GAME_TYPE, 2);
    EXPECT_EQ(save.game.PLAYS_DEAL, 2280);
    EXPECT_EQ(save.game.PRICE_PLAY, amt("0.25"));
    EXPECT_EQ(save.game.STD_NET, amt("113.80"));
    // 2280 x 0.25 = 570, less 113.80 is 456.20. Because prizes are derived, the new record meets
    // the editor's profit check.
    EXPECT_EQ(save.game.STD_PRIZES, amt("456.20")) << "prizes are the gross less the profit";
    EXPECT_TRUE(save.game.LAST_BUY.isNull());

    // A nick name typed is kept (trimmed).
    e.nickName = " TTT ";
    EXPECT_EQ(checkAddGameSave(e, [](const std::string&) { return false; }).game.NICK_NAME, "TTT");
}

TEST(EntryText, WholeNumbers) {
    EXPECT_EQ(parseWhole(" 3000 "), 3000);
    EXPECT_EQ(parseWhole("-5"), -5);
    // The whole text must be a number: "30.5" is refused, not read as 30.
    EXPECT_FALSE(parseWhole("30.5"));
    EXPECT_FALSE(parseWhole("abc"));
    EXPECT_FALSE(parseWhole(""));
    // Twenty nines do not fit in 64 bits; the result is a refusal, not a wrapped or clamped
    // number.
    EXPECT_FALSE(parseWhole("99999999999999999999"));
    EXPECT_EQ(core::upperCase("ab-12mn"), "AB-12MN");
}

}  // namespace
