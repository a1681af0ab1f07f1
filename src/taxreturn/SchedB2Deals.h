#pragma once
// Schedule B2's list of deals: for one site, one game family and one type of operation, every deal
// that closed in the reported period, with its ideal and actual results and its long/short.
//
// selectB2Deals is the calculator behind TSchedB2Frm.GetDeals. It is also called, with no window,
// once per site and family by the writers of the G1/B2 audit file and the Revenue e-file, which then
// read the rows it left in WAYOUT. Everything it depends on is in its input, given whole in every
// call: no family flag or initials survive from an earlier Schedule B2.
//
// Call order and side effects: WAYOUT is emptied and refilled (its content belongs to the last list
// built), each row's GAME_COST holds the deal's long/short, not a cost. The data module's filter
// parameters (mTestType 1 or 10, mUseClose, mSITE, mID, mIDlen, mBegDate, mEndDate) keep the values
// set here. DEALINFO is left closed and unfiltered; GAMEINFO open on the first row's game when it is
// on file; WAYOUT open on its index WAYHERE (closing date order) on the first row. No kept table is
// changed.
//
// Amounts are exact in the amount convention (ten-thousandths): price x plays is a whole-number
// product, no rounding happens anywhere in a row's figures.
//
// A row whose game is missing from GAMEINFO stays in the list and is counted, with no plays, no price
// and no standard prizes (so its unsold value and gross are 0 and its long/short is its deposit plus
// its prizes paid); the result carries the message that names its serial.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

class TdmForm;

namespace dbf {
class Table;
}

namespace taxreturn {

// The ten family flags: a deal is taken when any set flag accepts its GAME_TYPE.
struct B2Families {
    bool allPT = false, allTB = false, allWH = false, allSB = false, allRB = false;   // the whole family
    bool somePT = false, someTB = false, someWH = false, someSB = false, someRB = false;  // exactly the chosen type
};

// Whether a deal of `dealGameType` is listed under `families`, the "some" flags comparing with
// `chosenGameType`. Move records and returned deals belong to no family.
bool b2Accepts(const B2Families& families, int dealGameType, int chosenGameType);

// The flags the Schedule B2 window sets for the game-type code the dialog chose (1 all pull-tabs,
// 10 booth pull-tabs, 40 sports boards, ...).
B2Families familiesForGameType(int gameType);

struct B2SelectionInput {
    core::Date thisMon1st;  // first day of the period (inclusive)
    core::Date nextMon1st;  // first day after the period (exclusive)
    std::string testSite;   // three digits
    bool useID = false;     // only deals closed under the initials `id`
    std::string id;         // 1 to 5 characters (when useID)
    std::uint16_t idLen = 1;  // characters of the stored initials compared: the dialog's initials' length, 1 when none
    int gameType = 0;       // one DEALINFO.GAME_TYPE, for the "some" flags
    B2Families families;
};

// The list's six totals.
struct B2Totals {
    core::Amount unsold, gross, prizes, net, deposits, longShort;
};

inline constexpr const char* kNoGameInfoFound = "No Game Info.Found";

struct B2SelectionResult {
    int count = 0;             // rows written to WAYOUT
    B2Totals totals;
    std::string gameName;      // the first row's game name, or kNoGameInfoFound (also for an empty list)
    int gameType = 0;          // the GAME_TYPE of the last row handled; the input's when no row
    bool fundLoss = false;     // a listed deal has GAME_TYPE 18
    bool destroyed = false;    // a listed deal has GAME_TYPE 19
    std::vector<std::string> messages;  // a game-not-found message per such row, in list order
    bool empty() const { return count == 0; }
};

B2SelectionResult selectB2Deals(TdmForm& dm, const B2SelectionInput& in);

// The message for a deal whose game is not in GAMEINFO ("GAME INFORMATION NOT FOUND ...").
std::string missingGameMessage(const std::string& serial);

// GAMEINFO's record of a game key (looked up in capitals, the whole value), leaving GAMEINFO open on
// its MANF_FORM index, on that record when found.
std::optional<data::GameInfoRecord> locateGame(dbf::Table& gameInfo, const std::string& manfForm);

// The figures of one listed deal, from its row and its game (none: no plays, price or prizes).
struct B2DealFigures {
    core::Amount idealGross;   // plays per deal x price per play
    core::Amount idealPrizes;  // standard prizes + the row's last-sale prize
    core::Amount unsold;       // unsold plays x price
    core::Amount gross;        // ideal gross - unsold value
    core::Amount prizesPaid;   // TAX_PRIZES
    core::Amount net;          // gross - prizes paid
    core::Amount deposit;      // AMOUNT_DEP
    core::Amount longShort;    // deposit - net: above 0 cash over, below 0 short
};
B2DealFigures b2Figures(const data::WayOutRecord& row, const std::optional<data::GameInfoRecord>& game);

// Where and how a deal of a game type was played, as the Revenue e-file and the G1/B2 audit file
// write it: the place ("BOOTH", "BAROP", "PTDISP"), the game type letters ("P", "T", "PW", "SB", "RB")
// and the kind ("1" played, "4" destroyed); all three empty for a type without them (tip boards and
// paddle tickets in a dispenser, 22 and 23).
struct B2PlaceAndType {
    std::string place, type, kind;
};
B2PlaceAndType b2PlaceAndType(int gameType);

// ---- the dialog's choices ----

// The game-type code of the dialog's game type (0 Pulltabs, 1 TipBoards, 2 Paddle Tickets, 3 Sports
// Boards, 4 Raffle Boards) and type of operation (0 Booth only, 1 Bar-Op only, 2 Dispenser only,
// 3 Find Any !!).
int b2GameType(int gameTypeItem, int playedInItem);

// The refusal of "Dispenser only" for a family without dispensers (every family but pull-tabs);
// empty for pull-tabs.
std::string dispenserRefusal(int gameTypeItem);

// The reported period: `months` (1 to 12) months from the first of `month`/`year`.
struct B2Period {
    core::Date thisMon1st, nextMon1st, thisMonEnd;
};
B2Period b2Period(int month, int year, int months);

// The "Months" box read as a number of months, 1 to 12; nullopt otherwise.
std::optional<int> readMonths(const std::string& text);
inline constexpr const char* kMonthsRange = "THE NUMBER OF MONTHS MUST BE 1 TO 12.\n\r\rCLICK 'OK' TO CONTINUE.";

// The window's caption for a type of operation (0..3), game type, "Progressive Games" and period.
std::string b2Caption(int playedIn, int gameType, bool progressive, int months, int month, int year);

// The site-type text from a site's BOOTH, BAROP and MACHINE flags: as the window's activation shows
// it ("Site Type(s): Booth Operation") or as "Do Next Site" does ("Site Type: Booth only").
std::string siteTypeText(bool booth, bool barOp, bool machine, bool fromNextSite);

// The game family a Schedule B2 game type lists: 0 pull-tabs, 1 tip boards, 2 paddle tickets,
// 3 sports boards, 4 raffle boards; -1 for none.
int b2Family(int gameType);
// The family's all-sites message for a site without deals ("NO CLOSED PULLTAB DEALS WERE FOUND ...").
std::string noClosedDealsMessage(int gameType, const std::string& site);

// Whether the "Save As" marks of a printed Schedule B2 count: a list chosen by initials of pull-tab
// deals (the only family with fund-loss and destroyed codes).
bool saveAsCounts(bool byInitials, int gameType);

// The TViewGameFrm family index of the history of a listed game, by the list's game type.
int historyFamilyIndex(int gameType);

}  // namespace taxreturn
