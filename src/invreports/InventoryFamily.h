#pragma once
// The game families of the inventory windows (on-site, perpetual and changes, inventory by game type)
// and how a deal record's GAME_TYPE is counted in them.
//
// Each family has a base code T (1 pull-tabs, 2 tip boards, 3 paddle tickets, 50 raffle boards, 40
// sports boards). A record's code is first mapped: a plain deal of any place of play, and a pull-tab
// deal reported as fund loss (18) or destroyed (19), becomes its family's base code; a move record
// (T + 3) and a returned deal (T + 6) keep their own; a code outside the code set stays as it is. A
// record belongs to family T when its mapped code is T, T + 3 or T + 6. Only the code decides: a move
// record that carries a played-in code such as 10 counts as a plain deal.

#include <array>
#include <optional>
#include <string>

#include "data/DealGameType.h"
#include "data/Records.h"

namespace invreports {

struct InventoryFamily {
    const char* item;          // the item of the windows' "Game Type" box
    int code;                  // the base code T
    const char* listWord;      // before the on-site listing's title: "PULLTAB "
    const char* changesWord;   // before the perpetual and changes listings' title: "PULLTABs "
    const char* fileWord;      // the item in capitals, in the audit file's name and title: "PULLTABS"
};

// In the order of the "Game Type" box: "Pulltabs", "TipBoards", "Paddle Tickets", "Raffle Boards",
// "Sports Boards".
const std::array<InventoryFamily, 5>& inventoryFamilies();
// The family of a base code; null for any other code.
const InventoryFamily* inventoryFamilyOf(int code);

// The mapped code of a record's GAME_TYPE (see the header comment).
int mappedGameType(int gameType);

// How a record is listed in family T: a deal, a move record or a returned deal; nullopt when it is
// not of the family.
enum class ListedAs { Deal, Move, Returned };
std::optional<ListedAs> listedAs(int gameType, int familyCode);

// The work-table row of a deal record: the seventeen columns copied unchanged.
data::WayOutRecord wayOutRow(const data::DealInfoRecord& deal);

// The serial a move record stands for: its INVOICE trimmed, padded on the left with blanks to eight
// characters (as DEALINFO keeps serials).
std::string movedSerial(const data::WayOutRecord& moveRecord);

}  // namespace invreports
