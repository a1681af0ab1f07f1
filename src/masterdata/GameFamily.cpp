#include "masterdata/GameFamily.h"

#include <array>

namespace masterdata {

namespace {

struct FamilyRow {
    GameFamily family;
    int index;
    int menuType;
    int gameInfoCode;
    int dealBase;
    const char* listItem;
    const char* editorItem;
    const char* addCaption;
};

// In family-index order.
constexpr std::array<FamilyRow, kFamilyCount> kRows = {{
    {GameFamily::Pulltabs, 0, 1, 1, 1, "Pulltabs", "Pulltabs", " Add a new PULLTAB game"},
    {GameFamily::SportsBoards, 1, 4, 8, 40, "Sports Boards", "Sports Boards", " Add a new SPORTS BOARD game"},
    {GameFamily::TipBoards, 2, 2, 2, 2, "TipBoards", "TipBoards", " Add a new TIPBOARD game"},
    {GameFamily::RaffleBoards, 3, 5, 7, 50, "Raffle Boards", "Raffle Boards", " Add a new RAFFLE BOARD game"},
    {GameFamily::PaddleTickets, 4, 3, 3, 3, "Paddle Tickets", "Paddle Tickets", " Add a new PADDLE TICKET game"},
}};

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

std::optional<GameFamily> familyFromDealCode(int dealCode) {
    switch (dealCode) {
        case 1: case 4: case 7: case 10: case 11: case 18: case 19: case 21:
            return GameFamily::Pulltabs;
        case 40: case 41: case 42: case 43: case 46:
            return GameFamily::SportsBoards;
        case 2: case 5: case 8: case 12: case 20: case 22:
            return GameFamily::TipBoards;
        case 50: case 51: case 52: case 53: case 56:
            return GameFamily::RaffleBoards;
        case 3: case 6: case 9: case 13: case 23: case 30:
            return GameFamily::PaddleTickets;
        default:
            return std::nullopt;
    }
}

int dealBaseCode(GameFamily family) { return row(family).dealBase; }

bool isReturnedDealCode(int dealCode) {
    return dealCode == 7 || dealCode == 8 || dealCode == 9 || dealCode == 46 || dealCode == 56;
}

std::string gameListItem(GameFamily family) { return row(family).listItem; }
std::string gameEditorItem(GameFamily family) { return row(family).editorItem; }
std::string addGameCaption(GameFamily family) { return row(family).addCaption; }

}  // namespace masterdata
