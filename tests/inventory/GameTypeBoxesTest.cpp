// The deal editor's family and played-in boxes over the game-type code: when the played-in box shows,
// the dispenser refusals and the warnings before a record that is not a plain deal is re-coded.
#include <gtest/gtest.h>

#include "inventory/GameTypeBoxes.h"

using namespace inventory;
using core::Date;
using data::GameFamily;

namespace {

TEST(GameTypeBoxes, PlayedInShowsForOpenedOrClosedDealsOnly) {
    const Date null = Date::nullDate();
    const Date dayAfter = null.addDays(1);
    const Date later = null.addDays(2);
    struct Case {
        int code;
        Date opened, closed;
        bool shown;
    };
    const Case cases[] = {
        {1, null, null, false},      {1, dayAfter, dayAfter, false},  // 01/02/2000 is not yet a date
        {10, later, null, true},     {41, null, later, true},
        {18, later, later, true},    {19, later, later, true},
        {5, later, later, false},    {43, later, later, false},  // move records
        {8, later, later, false},    {56, later, later, false},  // returned deals
    };
    for (const Case& c : cases) EXPECT_EQ(playedInShown(c.code, c.opened, c.closed), c.shown) << c.code;
}

TEST(GameTypeBoxes, DispenserOnlyForPulltabs) {
    EXPECT_FALSE(dispenserRefusal(GameFamily::Pulltabs));
    EXPECT_EQ(dispenserRefusal(GameFamily::TipBoards), "Tipboards and Machines, not yet! We'll change it back!");
    EXPECT_EQ(dispenserRefusal(GameFamily::SportsBoards), "Sports Boards and Dispensers, not yet! We'll change it back!");
    EXPECT_EQ(dispenserRefusal(GameFamily::RaffleBoards), "RaffleBoards and Machines, not yet! We'll change it back!");
    EXPECT_EQ(dispenserRefusal(GameFamily::PaddleTickets), "Paddle Tickets and Machines, not yet! We'll change it back!");
}

TEST(GameTypeBoxes, WarningsBeforeRecodingARecordInAState) {
    // The first words of each warning, or "" for none.
    struct Case {
        int code;
        const char* familyBox;
        const char* playedIn;
    };
    const Case cases[] = {
        {5, "THIS IS THE RECORD OF A MOVED GAME\n", "THIS IS THE RECORD OF A MOVED GAME."},
        {43, "THIS IS THE RECORD OF A MOVED GAME\n", ""},
        {9, "THIS IS THE RECORD OF A RETURNED GAME\n", "THIS IS THE RECORD OF A RETURNED GAME."},
        {56, "THIS IS THE RECORD OF A RETURNED GAME\n", ""},
        {19, "THIS IS THE RECORD OF A DESTROYED GAME\n", "THIS IS THE RECORD OF A DESTROYED GAME."},
        {18, "", "THIS DEAL HAS BEEN REPORTED AS\n"},
        {21, "", ""},
        {1, "", ""},
        {99, "", ""},
    };
    const auto starts = [](const std::optional<std::string>& text, const char* prefix) {
        if (!*prefix) return !text.has_value();
        return text.has_value() && text->rfind(prefix, 0) == 0;
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(starts(familyBoxWarning(c.code), c.familyBox)) << c.code;
        EXPECT_TRUE(starts(playedInWarning(c.code), c.playedIn)) << c.code;
    }
}

}  // namespace
