#pragma once
// The rules of the deal editor (TEditDealFrm) apart from its window: reading what was typed into the
// serial box, finding and paging deals in DEALINFO's own serial order, renaming a deal, the long/short
// of a closed deal, and the check of every field before a save.
//
// The editor always works on DEALINFO unfiltered in its SERIAL_NUM index order, whatever order a list
// that opened it left the table in: the next record is the next serial, and a serial held by several
// deals is found by looking at the records that follow.
//
// The serial box only looks deals up; a search never changes the shown deal. Changing a deal's serial
// is its own step (checkSerialRename, then renameDeal), tested against the deals already on file and
// confirmed by the user.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"
#include "session/DealDrillDown.h"

namespace inventory {

// ---- the serial box ----

enum class SerialSearchKind {
    Blank,   // nothing typed: nothing is searched
    Top,     // "TOP": the first record
    Bottom,  // "BOTTOM": the last record
    Moved,   // "MOVED": the move-record search
    Serial,  // a serial, searched as `key`
};
struct SerialSearch {
    SerialSearchKind kind = SerialSearchKind::Blank;
    std::string key;  // as SERIAL_NUM holds it: trimmed, right-justified with blanks to eight characters
};
// What was typed into the serial box (taken in capitals, as the box shows it).
SerialSearch readSerialSearch(const std::string& typed);

inline constexpr const char* kBlankSerialSearch =
    "NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kSerialNotFound = "NOT FOUND.  HERE IS THE NEAREST?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kDuplicateSerial =
    "THIS IS A DUPLICATE SERIAL #.\n\rCHECK THE GAME NAME FOR THE CORRECT DEAL.\n\rUSE UP/DOWN ARROW TO LOCATE "
    "ANOTHER?\n\r\rCLICK 'OK' TO CONTINUE.";

// ---- finding and paging ----

// Puts DEALINFO into the editor's order: unfiltered, index SERIAL_NUM, open. The current record is
// kept, except that switching a filter off goes to the first record.
void useSerialOrder(dbf::Table& dealInfo);

enum class DealFound {
    Found,    // the first deal of the serial (or the first / last record) is current
    Nearest,  // the serial is not on file: the nearest deal after it (the last when none) is current
    None,     // the table holds no deal
};
// Moves DEALINFO, in the editor's order, to the deal a Top, Bottom or Serial search asks for.
DealFound findDeal(dbf::Table& dealInfo, const SerialSearch& search);

// Whether the record after the current one in serial order holds the same serial; the current
// record stays current.
bool duplicateSerialFollows(dbf::Table& dealInfo);

// Moves one record forward (+1) or back (-1) in serial order. At either end of the table nothing
// moves and the answer is false.
bool pageDeal(dbf::Table& dealInfo, int step);

// Serves the lists' requests (session::DealDrillDowns::pending(), in the order the editor serves
// them), each as a search for its serial as typed into the serial box; Schedule B2's request first
// looks for the deal of both its serial and its game and searches the serial only when there is none.
// The last request served decides the deal left current. nullopt when no request is pending.
std::optional<DealFound> serveDrillDowns(dbf::Table& dealInfo, const std::vector<session::DealDrillDown>& pending);

// ---- move records ----

// A move record's SERIAL_NUM; the moved deal's serial is in its INVOICE (one blank and the deal's
// eight-character serial) and the destination site in its DIST_LIC (one blank and three digits).
inline constexpr const char* kMoveRecordSerial = "NEW SITE";

// A serial typed to look for a move record, as a move record's INVOICE holds it: trimmed and
// right-justified with blanks to nine characters; a blank text stays empty.
std::string moveRecordInvoiceKey(const std::string& typed);

enum class MoveRecordFound {
    Found,          // the first move record of the deal is current
    NoMoveRecords,  // DEALINFO holds no move record
    NoneForSerial,  // no move record of that deal
};
// Moves DEALINFO, in the editor's order, to the first move record ("NEW SITE") whose INVOICE,
// trimmed, is the serial `serial` trimmed. The move records follow one another in serial order, so
// a deal moved twice has its second move record among those after the first. When none is found
// the table stays where it was.
MoveRecordFound findMoveRecord(dbf::Table& dealInfo, const std::string& serial);

// The current DEALINFO record as the viewers of move records and returned deals show it: the record
// the table stands on (also with its end flagged, as after last(); empty when the table is closed or
// stands on no record) and its dates in the short date format.
struct DealShown {
    data::DealInfoRecord record;
    std::string received, opened, closed;  // DATE_SITE, DATE_OPEN, DATE_CLOSE
};
DealShown currentDeal(dbf::Table& dealInfo);

// ---- renaming a deal ----

enum class SerialRename {
    Unchanged,   // the typed serial is the deal's own
    Blank,       // refused: nothing typed
    NotASerial,  // refused: longer than SERIAL_NUM, a keyword of the serial box, or "NEW SITE"
    MoveRecord,  // refused: a move record keeps "NEW SITE"
    SameGame,    // refused: a deal of the same game already has the serial
    OtherGames,  // allowed once confirmed: deals of other games hold the serial too
    Free,        // allowed once confirmed
};
struct SerialRenameCheck {
    SerialRename result = SerialRename::Unchanged;
    std::string key;      // the new serial as SERIAL_NUM holds it
    std::string message;  // the refusal, or the question to confirm; empty when unchanged
};
// Whether the deal `shown` may take the serial `typed`, looked up among every deal of DEALINFO.
SerialRenameCheck checkSerialRename(dbf::Table& dealInfo, const data::DealInfoRecord& shown,
                                    const std::string& typed);
// Writes `key` as the SERIAL_NUM of the current DEALINFO record, which stays current.
void renameDeal(dbf::Table& dealInfo, const std::string& key);

// ---- long/short ----

// The long/short of a closed deal: what it should have taken in ((plays per deal - unsold plays) x
// price per play) less the prizes paid and the deposit. Without the deal's game on file there are no
// plays per deal nor a price, so no figure is shown and `why` says so.
struct LongShort {
    bool shown = false;
    core::Amount figure;  // above 0 short, below 0 long
    std::string note;     // "Short by", "Long by" or "Right On"
    std::string value;    // the figure's absolute value with two decimals
    std::string why;      // when not shown
};
inline constexpr const char* kGameInfoNotFound = "Game Info. NOT FOUND";
inline constexpr const char* kNoLongShortWithoutGame = "No long/short: the game information is not on file";
LongShort dealLongShort(const std::optional<data::GameInfoRecord>& game, std::int64_t unsold, core::Amount prizes,
                        core::Amount deposit);

// The game of a deal: GAMEINFO's record of the deal's MANF_FORM in capitals; nullopt when not on
// file. GAMEINFO is left as it was found.
std::optional<data::GameInfoRecord> dealGame(dbf::Table& gameInfo, const std::string& manfForm);

// ---- saving ----

// The editable fields as the window holds them when a save is asked for.
struct DealEntryTexts {
    std::string site, initials, distLic, invoice, box;
    std::string unsold, prizes, deposit, lastSale, gameCost;
    std::string dateRecd, dateOpen, dateClosed, dateDepos;  // "MM/dd/yyyy"
    int gameType = 0;                                       // the working game-type code
    bool operator==(const DealEntryTexts&) const = default;
};

// The field a refused save puts the focus in.
enum class DealField {
    None, Site, DistLic, Invoice, ID, Box, Unsold, Prizes, Deposit, LastSale, GameCost,
    DateRecd, DateOpen, DateClosed, DateDepos
};
struct DealSaveCheck {
    std::string problem;  // empty when the deal may be stored
    DealField focus = DealField::None;
    data::DealInfoRecord record;  // what is stored: `shown` with every field taken from the texts
};
// Checks every field of the texts and, when all are valid, gives the record to store. The deal's
// serial, game and charity licence are the shown record's: a search does not change them.
// A site is padded with "0" to three characters (empty "000"); a distributor licence to four (empty
// "0001"); a move record's destination site to three behind one blank (empty " 00?") and its
// invoice, the serial it moved, right-justified to nine characters (empty: eight blanks and "0").
// Dates must read as dates no later than 01/01/2100; unsold plays as a whole number from 0 to 99999;
// amounts as decimals of at most four places, kept as typed (a deposit may be negative, a loss);
// no text wider than its field.
DealSaveCheck checkDealSave(const data::DealInfoRecord& shown, const DealEntryTexts& texts);
// The check of a save in the editor, which showed the deal `shown` as the texts `asShown`: a value the
// person left as shown is written back as it was read (an amount stored to four decimals and shown to
// the cent, a blank date shown as the null date, a text shown trimmed); the rest as checkDealSave takes
// it from `texts`. An unsold count left as shown is not checked: a deal holding a negative count saves
// untouched, while one typed is refused.
DealSaveCheck checkDealSave(const data::DealInfoRecord& shown, const DealEntryTexts& asShown,
                            const DealEntryTexts& texts);

// The reminder after a save that changed the deposit.
inline constexpr const char* kDepositReminder =
    "REMINDER: IS THE DEPOSIT IN THE CHECK-REGISTER OK?\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace inventory
