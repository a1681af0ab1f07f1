#pragma once
// DEALINFO.GAME_TYPE: one small integer holding a deal's game family, where it was played once
// closed, and the state of the record.
//
//   family          base  booth  bar-op  dispenser  move  returned  fund loss  destroyed
//   pull-tabs         1    10     11       21        4      7         18         19
//   sports boards    40    41     42        -       43     46          -          -
//   tip boards        2    20     12       22        5      8          -          -
//   raffle boards    50    51     52        -       53     56          -          -
//   paddle tickets    3    30     13       23        6      9          -          -
//
// A record in a state other than a plain deal has no place played ("Not Specific"). The
// electronic pull-tab import also writes 41 and 42 (sports-board codes by number); they decode as
// sports boards, as every reader of the table has always taken them.
//
// Every reader and writer of the field goes through here; a code outside the table decodes to
// nothing (nullopt), and the reader decides what an unknown code means for it.

#include <optional>

namespace data {

// In the order of the family index (the game list's "Game Type" box, the game statistics, the
// deal editor's family box and the deal-entry set-up's "Game type ..." group): the enumerator's
// value is that index.
enum class GameFamily { Pulltabs, SportsBoards, TipBoards, RaffleBoards, PaddleTickets };
inline constexpr int kFamilyCount = 5;

// Where a closed deal was played: the deal editor's "Played In" box, items in this order.
enum class PlayedIn { NotSpecific, Booth, BarOp, Dispenser };
inline constexpr int kPlayedInCount = 4;

enum class DealState {
    Deal,       // a plain deal
    Move,       // the move record left at the old site
    Returned,   // returned to the distributor
    FundLoss,   // pull-tabs reported as part of the funds lost (LG250)
    Destroyed,  // pull-tabs destroyed with the Department of Revenue's approval
};

struct DealGameType {
    GameFamily family = GameFamily::Pulltabs;
    PlayedIn place = PlayedIn::NotSpecific;
    DealState state = DealState::Deal;
    bool operator==(const DealGameType&) const = default;
};

std::optional<DealGameType> decodeDealGameType(int code);
// The code of a family, place and state; nullopt when the code set has none (a dispenser for sports
// or raffle boards, fund loss or destroyed for anything but pull-tabs, a place for a state other
// than a plain deal).
std::optional<int> encodeDealGameType(const DealGameType& type);

// The family's code of a plain deal played nowhere in particular: 1, 40, 2, 50, 3.
int dealBaseCode(GameFamily family);
int moveCode(GameFamily family);      // 4, 43, 5, 53, 6
int returnedCode(GameFamily family);  // 7, 46, 8, 56, 9

std::optional<GameFamily> familyOfDealCode(int code);
// The state of a known code; nullopt for a code outside the set.
std::optional<DealState> stateOfDealCode(int code);
bool isMoveCode(int code);
bool isReturnedCode(int code);

// The deal editor's two boxes. The working code after the family box or the "Played In" box was
// used (`placeShown`: the box is visible; `place`: its selection, nullopt when none):
//  - hidden box: the family's base code;
//  - shown box without a selection: the code as it was;
//  - otherwise the family's code for the place, where a dispenser for sports or raffle boards
//    (which have none) gives the base code.
// A pull-tab deal reported as fund loss or destroyed keeps its code while the family stays
// pull-tabs: neither box can say that state, so using them must not erase it.
int recodeFromBoxes(int current, GameFamily family, bool placeShown, std::optional<PlayedIn> place);
// The working code when the closing date is cleared (the deal is not closed): the family's base
// code, except that a fund-loss or destroyed pull-tab deal keeps its state.
int recodeNotClosed(int current, GameFamily family);

}  // namespace data
