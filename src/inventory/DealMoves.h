#pragma once
// The rules of moving and returning deals, apart from their windows (TMovDealFrm, TReturnDealFrm):
// which records may be moved or returned, the move record a move leaves at the site the deal left,
// and the writes of a move, a return and its undo.
//
// A deal lives at one site at a time. A move changes the deal record's SITE and DATE_SITE and, when
// the deal leaves a site other than the organization's "000", appends a move record ("NEW SITE")
// that keeps the deal's stay at that site, so that the site's reports of past periods still see the
// deal arrive and leave. A move writes both records or neither.
//
// A return marks a deal not yet played as gone back to the distributor: the family's returned code,
// the whole deal unsold, and the return date as its closing and deposit date. Undoing it puts back
// the base code, nothing unsold and the null dates.
//
// The actions find their deal again by key (HeldDeal) when they act, so a window that was reset or a
// table that moved underneath never has them write into another record. Engine errors pass on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Date.h"
#include "data/DealGameType.h"
#include "data/SerialNumber.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// A deal a window holds between finding it and acting on it: where it was, and what it was, so the
// action can tell that the record there is still that deal.
struct HeldDeal {
    dbf::Table::Bookmark mark = -1;
    data::DealInfoRecord record;  // as read when it was found
};
// The deal now current in DEALINFO.
HeldDeal holdCurrentDeal(dbf::Table& dealInfo);
// Makes the held deal current again: its record when it still holds the same serial and game, else
// the first record of that serial and game in serial order; false (and the table where it was) when
// the deal is no longer on file.
bool findHeldDeal(dbf::Table& dealInfo, const HeldDeal& held);

// ---- showing a record (the return and delete windows) ----

struct DealView {
    data::DealInfoRecord record;
    std::optional<data::GameInfoRecord> game;
    std::string gameName;                  // the game's name, or the window's text for a game not on file
    std::string family;                    // "Pulltab Game" ... ; empty for a code outside the set
    std::optional<data::DealState> state;  // nullopt for a code outside the set
    bool duplicate = false;                // the next record in serial order holds the same serial
};
// The current DEALINFO record (in serial order) with its game and what the windows show of it;
// `noGame` names a game that is not on file (each window has its own text for it).
DealView viewCurrentDeal(dbf::Table& dealInfo, dbf::Table& gameInfo, const char* noGame);

// ---- moving ----

// Why a record found for a move is refused (Get Deal and the duplicate arrow apply the same checks).
enum class MoveRefusal { None, MoveRecord, Returned, Closed, UnknownCode };
MoveRefusal moveRefusal(const data::DealInfoRecord& record);
std::string moveRefusalMessage(MoveRefusal refusal, int code);
inline constexpr const char* kAlreadyClosed =
    "THIS DEAL IS ALREADY CLOSED.\n\r\rTO MOVE IT, PLEASE CHANGE THE SITE\n\rIN THE DEAL RECORD DIRECTLY, NOT "
    "HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
// A closed deal reached by the duplicate arrow.
inline constexpr const char* kClosedOnArrow = "THIS DEAL IS ALREADY CLOSED.";

// The move record of `deal` leaving its site for `toSite` on `moveDate`, recorded on `recorded`,
// the whole deal (`playsPerDeal`) unsold at the site it left.
data::DealInfoRecord moveRecordOf(const data::DealInfoRecord& deal, const std::string& toSite, core::Date moveDate,
                                  core::Date recorded, std::int64_t playsPerDeal);

// The move date typed as month/day/two- or four-digit year: a year before 1980 is taken 100 years
// later; nullopt when the text is not a date.
std::optional<core::Date> readMoveDate(const std::string& typed);
// Whether a move date is earlier than the month before the month of `today` (year and month
// compared), which deal closing warns about.
bool beforeLastMonth(core::Date moveDate, core::Date today);
// Whether a move date is more than 60 days after `today` or more than 360 days before it.
bool unlikelyMoveDate(core::Date moveDate, core::Date today);

// Moves the held deal to `toSite` on `moveDate`. When it leaves a site other than "000" the move
// record is written first, then the deal; the caller runs the two as one save (data::SaveUnit), so
// that a failure between them leaves neither. `playsPerDeal` (the game's) goes into the move record. False when the deal is no longer on file (nothing written).
bool moveDeal(dbf::Table& dealInfo, const HeldDeal& held, const std::string& toSite, core::Date moveDate,
              core::Date recorded, std::int64_t playsPerDeal);

// ---- returning ----

// A deal may be returned only while it has not been played: not opened, closed or deposited, and no
// unsold plays, prizes or deposit recorded. A record that is not a deal (a move record, a returned
// deal, an unknown code) is never returned.
enum class ReturnRefusal { None, NotADeal, Played };
ReturnRefusal returnRefusal(const data::DealInfoRecord& record);
inline constexpr const char* kPlayedNotReturned =
    "THIS DEAL HAS BEEN OPENED, CLOSED OR DEPOSITED,\n\rSO IT CANNOT BE RETURNED HERE WITHOUT LOSING ITS "
    "RESULTS.\n\rCORRECT IT IN 'VIEW/EDIT Deal Records' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kDealGone =
    "THE DEAL SHOWN IS NO LONGER ON FILE. NOTHING IS WRITTEN.\n\rPLEASE FIND IT AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.";

// Records the return of the held deal on `returnDate`, recorded on `recorded`; the whole deal
// (`playsPerDeal`) unsold. False when the deal is no longer on file or may not be returned (its
// record as it is now says why; nothing written).
bool recordReturn(dbf::Table& dealInfo, const HeldDeal& held, core::Date returnDate, core::Date recorded,
                  std::int64_t playsPerDeal);
// Undoes the return of the held deal. False when it is no longer on file or no longer returned.
bool undoReturn(dbf::Table& dealInfo, const HeldDeal& held);

// ---- deleting ----

// Deletes the held record for good and packs DEALINFO with `pack` (TdmForm::PackTable); nothing else
// goes with it (a deal's move records stay, and a move record's deal). DEALINFO is left on the record
// that followed it in serial order, or on the first record when it was the last. False when the record
// is no longer on file (nothing deleted).
bool deleteDealRecord(dbf::Table& dealInfo, const HeldDeal& held, const std::function<void(dbf::Table&)>& pack);

}  // namespace inventory
