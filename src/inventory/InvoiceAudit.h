#pragma once
// The audit of one distributor invoice against the deals recorded for it, without windows: the
// deals of the invoice (distributor and number) gathered with their games and the totals the
// window shows and prints.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// The games of GAMEINFO by their key in capitals.
using GamesByKey = std::map<std::string, data::GameInfoRecord>;
GamesByKey gamesByKey(dbf::Table& gameInfo);
// The game of a deal's key (compared in capitals); null when not on file.
const data::GameInfoRecord* gameOf(const GamesByKey& games, const std::string& key);

// A deal's ideal gross: its game's plays times the price per play.
core::Amount idealGross(const data::GameInfoRecord& game);

struct AuditTotals {
    int count = 0;
    core::Amount cost;         // the deals' GAME_COST
    core::Amount idealGross;   // of the deals whose game is on file
    core::Amount idealNet;     // ideal gross less the game's prizes and the deal's added prizes
    int oddPlays = 0;          // games under 1.00 a play with an odd number of plays
    bool zeroPrizes = false;   // a game with standard prizes under 0.01
};
AuditTotals auditTotals(const std::vector<data::DealInfoRecord>& deals, const GamesByKey& games);

// The deals' cost differs from the invoiced product total by more than 0.02.
bool costMismatch(core::Amount dealCost, core::Amount invoiced);

inline constexpr const char* kCostMismatch =
    "THE PRODUCT COST DOES NOT MATCH\n\rTHE INVOICED AMOUNT ENTERED.\n\r\n\rPLEASE CHECK THE COST OF EACH DEAL?";
inline constexpr const char* kCostMismatchTitle = " Check Billing vs Disk Records";
inline constexpr const char* kZeroPrizesAtGathering =
    "CHECK THE GAME INFORMATION FOR EACH DIFFERENT GAME.\n\rThe PRIZES of at least ONE GAME are  0.00\n\r\rClick 'ok' "
    "to  continue.";
inline constexpr const char* kZeroPrizesOfGame =
    "PRIZES = 0.00, MAKE A NOTE AND\n\rCHECK THE GAME INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE,\n\rTHEN CLICK ON "
    "'Correct/Edit' NEXT.";
inline constexpr const char* kNoDealsOfInvoice =
    "THE INVOICE ($) HAS BEEN ENTERED BUT NO DEALs WERE FOUND.\n\rYOU NEED TO ENTER THE DEALS AS WELL?\n\r\rUSE "
    "'ENTER DEALS (Continuation)' UNDER 'INVENORY'.\n\rCLICK 'OK' TO CONTINUE.";

}  // namespace inventory
