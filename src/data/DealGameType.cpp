/*
 * Translates between the stored game type number and its family, place and state, using one table
 * for both directions. Decoding searches the table and encoding indexes it; no code appears twice,
 * so each number decodes to a single meaning. The family and state queries go through the decoder,
 * while the recode functions pick the new number after an edit.
 */
#include "data/DealGameType.h"

#include <array>

namespace data {

namespace {

// Fills the table cells for which a family has no code; it must stay a number that no record uses
// as a real code.
constexpr int kNone = -1;

// Per family (in family-index order): the plain codes by place, then move, returned, fund loss,
// destroyed.
struct FamilyCodes {
    std::array<int, kPlayedInCount> place;
    int move;
    int returned;
    int fundLoss;
    int destroyed;
};

// Rows are indexed by GameFamily and the inner lists by PlayedIn, so reordering either enum
// without this table would change the meaning of stored numbers.
constexpr std::array<FamilyCodes, kFamilyCount> kCodes = {{
    {{1, 10, 11, 21}, 4, 7, 18, 19},
    {{40, 41, 42, kNone}, 43, 46, kNone, kNone},
    {{2, 20, 12, 22}, 5, 8, kNone, kNone},
    {{50, 51, 52, kNone}, 53, 56, kNone, kNone},
    {{3, 30, 13, 23}, 6, 9, kNone, kNone},
}};

const FamilyCodes& codesOf(GameFamily family) { return kCodes[static_cast<std::size_t>(family)]; }

int stateCode(const FamilyCodes& c, DealState state) {
    switch (state) {
        case DealState::Move: return c.move;
        case DealState::Returned: return c.returned;
        case DealState::FundLoss: return c.fundLoss;
        case DealState::Destroyed: return c.destroyed;
        // A plain deal's code depends on its place, so it cannot be answered from the state alone.
        case DealState::Deal: break;
    }
    return kNone;
}

// Tests the new family, not the old one: code 18 is kept while the family is pull-tabs, but
// choosing tip boards lets it become 2.
bool keepsStateThroughBoxes(int current, GameFamily family) {
    const auto state = stateOfDealCode(current);
    return family == GameFamily::Pulltabs && (state == DealState::FundLoss || state == DealState::Destroyed);
}

}  // namespace

std::optional<DealGameType> decodeDealGameType(int code) {
    // Without this test, -1 would match the first empty cell and decode as a sports board played
    // at a dispenser.
    if (code == kNone) return std::nullopt;
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<GameFamily>(f);
        const FamilyCodes& c = kCodes[f];
        for (int p = 0; p < kPlayedInCount; ++p)
            if (c.place[p] == code) return DealGameType{family, static_cast<PlayedIn>(p), DealState::Deal};
        for (DealState s : {DealState::Move, DealState::Returned, DealState::FundLoss, DealState::Destroyed})
            if (stateCode(c, s) == code) return DealGameType{family, PlayedIn::NotSpecific, s};
    }
    return std::nullopt;
}

std::optional<int> encodeDealGameType(const DealGameType& type) {
    const FamilyCodes& c = codesOf(type.family);
    int code = kNone;
    if (type.state == DealState::Deal) code = c.place[static_cast<std::size_t>(type.place)];
    else if (type.place == PlayedIn::NotSpecific) code = stateCode(c, type.state);
    if (code == kNone) return std::nullopt;
    return code;
}

int dealBaseCode(GameFamily family) { return codesOf(family).place[0]; }
int moveCode(GameFamily family) { return codesOf(family).move; }
int returnedCode(GameFamily family) { return codesOf(family).returned; }

std::optional<GameFamily> familyOfDealCode(int code) {
    const auto type = decodeDealGameType(code);
    if (!type) return std::nullopt;
    return type->family;
}

std::optional<DealState> stateOfDealCode(int code) {
    const auto type = decodeDealGameType(code);
    if (!type) return std::nullopt;
    return type->state;
}

bool isMoveCode(int code) { return stateOfDealCode(code) == DealState::Move; }
bool isReturnedCode(int code) { return stateOfDealCode(code) == DealState::Returned; }

// The kept state is tested first, so it wins even when the place box is hidden. Otherwise tip
// boards with Dispenser give 22, and raffle boards with Dispenser fall back to 50.
int recodeFromBoxes(int current, GameFamily family, bool placeShown, std::optional<PlayedIn> place) {
    if (keepsStateThroughBoxes(current, family)) return current;
    if (!placeShown) return dealBaseCode(family);
    if (!place) return current;
    const int code = codesOf(family).place[static_cast<std::size_t>(*place)];
    return code == kNone ? dealBaseCode(family) : code;
}

// Clearing the date drops the place as well: a pull-tab deal at 11 goes back to 1, while 19 stays
// 19.
int recodeNotClosed(int current, GameFamily family) {
    if (keepsStateThroughBoxes(current, family)) return current;
    return dealBaseCode(family);
}

}  // namespace data
