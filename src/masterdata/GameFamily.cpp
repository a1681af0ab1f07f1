/*
 * Converts a game family to and from the numbers and texts that stand for it, all from one
 * constant table with a row per family. Going from a family reads the row at its enum value;
 * coming from a number searches the rows, and no match gives nullopt. Sports boards, for instance,
 * have index 1, menu type 4, box item 3 and GAMEINFO code 8.
 */
#include "masterdata/GameFamily.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace masterdata {

namespace {

// The menu types have to run from 1 to kFamilyCount without a gap, since the game editor fills its
// box by position and reads each family untested.
struct FamilyRow {
    GameFamily family;
    int index;
    int menuType;
    int gameInfoCode;
    const char* listItem;
    const char* editorItem;
    const char* addCaption;
};

// In family-index order.
constexpr std::array<FamilyRow, kFamilyCount> kRows = {{
    {GameFamily::Pulltabs, 0, 1, 1, "Pulltabs", "Pulltabs", " Add a new PULLTAB game"},
    {GameFamily::SportsBoards, 1, 4, 8, "Sports Boards", "Sports Boards", " Add a new SPORTS BOARD game"},
    {GameFamily::TipBoards, 2, 2, 2, "TipBoards", "TipBoards", " Add a new TIPBOARD game"},
    {GameFamily::RaffleBoards, 3, 5, 7, "Raffle Boards", "Raffle Boards", " Add a new RAFFLE BOARD game"},
    {GameFamily::PaddleTickets, 4, 3, 3, "Paddle Tickets", "Paddle Tickets", " Add a new PADDLE TICKET game"},
}};

// Looks up by position, without a search, so the rows must stay in the order of the GameFamily
// values.
const FamilyRow& row(GameFamily family) { return kRows[static_cast<std::size_t>(family)]; }

template <typename Pred>
std::optional<GameFamily> findRow(Pred pred) {
    for (const auto& r : kRows)
        if (pred(r)) return r.family;
    return std::nullopt;
}

}  // namespace

int toFamilyIndex(GameFamily family) { return row(family).index; }
std::optional<GameFamily> familyFromIndex(int index) {
    return findRow([&](const FamilyRow& r) { return r.index == index; });
}

int toMenuGameType(GameFamily family) { return row(family).menuType; }
std::optional<GameFamily> familyFromMenuGameType(int menuGameType) {
    return findRow([&](const FamilyRow& r) { return r.menuType == menuGameType; });
}

int toEditorBoxItem(GameFamily family) { return row(family).menuType - 1; }
std::optional<GameFamily> familyFromEditorBoxItem(int item) { return familyFromMenuGameType(item + 1); }

int toGameInfoCode(GameFamily family) { return row(family).gameInfoCode; }
std::optional<GameFamily> familyFromGameInfoCode(int code) {
    return findRow([&](const FamilyRow& r) { return r.gameInfoCode == code; });
}

std::string gameListItem(GameFamily family) { return row(family).listItem; }
std::string gameEditorItem(GameFamily family) { return row(family).editorItem; }
std::string addGameCaption(GameFamily family) { return row(family).addCaption; }

}  // namespace masterdata
