#pragma once
// The rules of entering the deals of an invoice, apart from the two windows that do it (the set-up,
// TEnterDealsFrm, and the keyed entry, TEachDealFrm): finding the invoice the deals belong to, the
// set-up's choices, the game and serial checks of each deal and the DEALINFO record it becomes.
//
// The look-ups leave each table as they found it (open or closed, index, current record); engine
// errors pass to the caller. Every record with a number or serial is looked at, however many other
// distributors' invoices or other games' deals share it and in whatever order they sort.

#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// ---- the set-up ----

// The distributor typed into the set-up, padded with "0" to four characters; a blank entry becomes
// kNoDistributor, which the set-up then asks to be filled in.
inline constexpr const char* kNoDistributor = "00xx";
std::string setupDistributor(const std::string& text);

enum class InvoiceMatch { NotFound, OtherDistributor, Found };
struct InvoiceLookup {
    InvoiceMatch match = InvoiceMatch::NotFound;
    data::Inv_InfoRecord record;  // the invoice found
};
// The invoice `invoice` (trimmed) of distributor `distLic` in INV_INFO: found; on file only for other
// distributors; or not on file at all.
InvoiceLookup findInvoice(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice);

// Writes the site the deals go to into that invoice's record. False when the invoice is not on file.
bool setInvoiceSite(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice,
                    const std::string& site);

// The active sites, less the organization record (SITEINFO read unfiltered).
int activeSiteCount(dbf::Table& siteInfo);
// Whether SITEINFO (unfiltered) has the site.
bool siteOnFile(dbf::Table& siteInfo, const std::string& site);

// The set-up's method and where the distributor's file is read from.
enum class EntryMethod { Keyed, DiskPost };
enum class ReadFrom { LocalDisk, OtherLocation };
// The ready button's caption: "Ready to Start" to key deals in; for the file, "Read Deals Now" until
// a location is chosen, then "Read Now" (local disk) or "Read Deals/Open" (another location).
std::string readyCaption(EntryMethod method, std::optional<ReadFrom> readFrom);
// The folder the file dialog of the deal poster starts in: for another location the folder of the
// settings' QUICK_DIR (as stored) when it lies on the program's drive, below `driveRoot`; else the
// drive root itself.
std::string posterStartFolder(ReadFrom readFrom, const std::string& storedQuickDir, const std::string& driveRoot);

// ---- each deal ----

enum class GameMatch { Found, FoundWithMn, NotFound };
struct GameLookup {
    GameMatch match = GameMatch::NotFound;
    std::string key;  // the key the deal is recorded under (with "-MN" when found so)
    data::GameInfoRecord game;
};
// The game of a deal by its key; when the key is not on file, the same key followed by "-MN".
GameLookup findDealGame(dbf::Table& gameInfo, const std::string& key);

enum class SerialMatch { New, SameGame, OtherGame };
// Whether DEALINFO holds `serial` (as data::serialKey gives it) on the game `gameKey` (refused: the
// same deal twice), only on other games (a note), or not at all.
SerialMatch serialOnFile(dbf::Table& dealInfo, const std::string& serial, const std::string& gameKey);

// The decimals a deal's amounts are stored with (cost, last-sale prize, prizes paid, deposit): a typed
// amount takes at most these, never rounded.
inline constexpr int kDealAmountDecimals = 4;
// The refusal of a text typed into one of a deal's amount fields that is not taken: more decimals than
// the field keeps are told as such (nothing is rounded), anything else as no amount.
std::string dealAmountRefusal(const std::string& text);

// The cost of a deal as typed: more than 351.00 is taken as typed in cents (12500 is 125.00), kept
// to the cent.
core::Amount dealCost(core::Amount typed);

// What every deal of one keyed session shares.
struct KeyedSession {
    std::string distLic;
    std::string invoice;
    std::string site;
    std::string orgLic;
    core::Date invDate;  // received at the site on the invoice date
    int gameType = 1;    // DEALINFO.GAME_TYPE: the family's base code
};
// The DEALINFO record of one deal: not yet opened, closed or deposited (the null date), nothing
// sold or paid, in no box.
data::DealInfoRecord keyedDeal(const KeyedSession& session, const std::string& gameKey, const std::string& serial,
                               core::Amount lastSale, core::Amount cost);

// Appends the deal, then brings its game's LAST_BUY up to the invoice date when it was earlier (a
// game not on file is left alone).
void recordKeyedDeal(dbf::Table& dealInfo, dbf::Table& gameInfo, const data::DealInfoRecord& deal);

}  // namespace inventory
