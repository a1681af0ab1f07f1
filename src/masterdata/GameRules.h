#pragma once
// Rules of the game records (GAMEINFO), apart from the windows that keep them.
//
// A game form is keyed by MANF_FORM: the maker's two-character id, "-", and the form number, in
// capitals. Its standard profit STD_NET must equal plays times price less the standard prizes,
// computed exactly in amounts (2280 plays at 0.25 less 456.20 is 113.80). Every later statistic
// divides by the plays and the price, so neither may be 0 or less in a stored record.

#include <functional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

namespace masterdata {

// The short name printed on reports, from the game name: a trimmed name of at most 8 characters is
// taken whole; a longer one with a blank gives its first character, "." and at most 6 characters
// after the first blank ("TIC TAC TOE PROGRESSIVE" -> "T.TAC TO"); one without a blank its first 8.
std::string nickNameFor(const std::string& gameName);

// A form number ending in "MN" carries it as "-MN" ("1234MN" -> "1234-MN"); trimmed.
std::string withMnSuffix(const std::string& formNumber);

// The key of a game: trimmed maker id, "-", trimmed form number, in capitals.
std::string buildGameKey(const std::string& makerId, const std::string& formNumber);

// The game list's "Price/Play" box, in item order.
enum class PriceClass { One, Two, OverTwo, UnderOne };
inline constexpr int kPriceClassCount = 4;
std::string priceClassItem(PriceClass priceClass);  // "1.00", "2.00", "> 2.00", "< 1.00"
// The filter text of the game list for a family index and a price class:
// "Game_Type = 3 and Price_Play < 1.00". An unknown family index gives "".
std::string gameListFilter(int familyIndex, PriceClass priceClass);

// Price per play limits: the editor refuses 10.01 and more, the add window anything above 10.00.
bool editorPriceTooHigh(core::Amount price);
bool addPriceTooHigh(core::Amount price);
inline constexpr int kMaxPlaysWithoutQuestion = 21000;

core::Amount idealGross(long long plays, core::Amount price);

// The profit check of the game editor's Save: plays times price less prizes must equal the profit,
// and the profit must not be 0.
bool profitMatches(long long plays, core::Amount price, core::Amount prizes, core::Amount profit);

enum class GameSaveProblem { None, PlaysNotPositive, PriceNotPositive, PriceTooHigh, ProfitMismatch };

struct GameNumbers {
    long long plays = 0;
    core::Amount price;
    core::Amount prizes;
    core::Amount profit;
};
// What stops the game editor from saving the numbers.
GameSaveProblem checkEditorSave(const GameNumbers& numbers);
// What stops the add window from saving a complete game (the profit there was checked on entry).
GameSaveProblem checkAddSave(const GameNumbers& numbers);
std::string gameSaveMessage(GameSaveProblem problem);

// Message texts of the game windows.
inline constexpr const char* kPlaysNotPositive = "NUMBER OF PLAYS MUST BE > 0\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kTooManyPlays = "MORE THAN TWENTY-ONE THOUSAND PLAYS?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kPriceNotPositive =
    "PRICE PER PLAY MUST BE GREATER THAN $0.00\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kAddPriceTooHigh =
    "PRICE PER PLAY 'NOT ALLOWED' GREATER THAN $10.00\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kEditorPriceTooHigh = "PRICE PER PLAY LIMIT IS $10.00.";
inline constexpr const char* kProfitMismatch = "THE (PRICE * PLAYS - PRIZES) DOES NOT EQUAL PROFIT.";
inline constexpr const char* kGameOnFile = "THE GAME INFORMATION IS ON-FILE. USE VIEW/EDIT TO CHECK?";
inline constexpr const char* kMakerIdShort =
    "THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kFormFirst = "THE FORM/PART# MUST BE ENTERED FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNameFirst = "NEED THE 'GAME NAME' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kProfitNotPositive = "STANDARD PROFIT MUST BE MORE THAN $0.00\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kProfitAboveGross = "PROFIT GREATER THAN GROSS? UNLIKELY?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNotComplete = "THE GAME INFORMATION IS NOT COMPLETE ENOGH.";

// The add window's fields as they stand when "&Save" is pressed.
struct AddGameEntry {
    bool complete = false;  // a standard profit was accepted
    std::string makerId, formNumber, gameName, nickName;  // as typed
    long long plays = 0;
    core::Amount price;
    core::Amount profit;
    int gameTypeCode = 1;  // GAMEINFO.GAME_TYPE of the family added
    core::Date lastBuy;    // the null date: added by hand
};

// The field a refused Save of a game window puts the focus in (None: it stays where it is).
enum class GameField { None, MfgID, MfgForm, GameName, Plays, Price, StdNet };

// What stops the game editor's Save: the message and the field to go back to; no message when the
// numbers may be stored.
struct GameEditorSave {
    std::string problem;
    GameField focus = GameField::None;
};
GameEditorSave checkGameEditorSave(const GameNumbers& numbers);

struct AddGameSave {
    std::string problem;  // the message; empty when the game is to be stored
    GameField focus = GameField::None;
    // What the window shows and holds afterwards, as far as the checks got: the form number with its
    // "-MN" suffix, the nick name made from the game name when it was left empty, the key, the gross.
    std::string formNumber, nickName, key;
    core::Amount gross;
    data::GameInfoRecord game;  // the record to append (no problem): prizes are the gross less the profit
};

// The checks of the add window's Save, in order: the entry complete, a two-character maker id, a form
// number, a key not on file (`keyOnFile`), a game name, plays and a price above 0 with the price at
// most 10.00, and a profit above 0 and not above the gross of the plays and price as they stand now
// (they may have changed since the profit was accepted, and the stored record must balance).
AddGameSave checkAddGameSave(const AddGameEntry& entry, const std::function<bool(const std::string& key)>& keyOnFile);

}  // namespace masterdata
