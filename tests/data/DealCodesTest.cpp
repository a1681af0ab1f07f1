// The game-type code of a deal (family, place played, state; both directions, and the deal editor's
// re-coding through its two boxes) and the serial-number helper.
#include <gtest/gtest.h>

#include <set>

#include "data/DealGameType.h"
#include "data/SerialNumber.h"

using namespace data;

namespace {

constexpr GameFamily PT = GameFamily::Pulltabs, SB = GameFamily::SportsBoards, TB = GameFamily::TipBoards,
                     RB = GameFamily::RaffleBoards, PD = GameFamily::PaddleTickets;
constexpr PlayedIn Any = PlayedIn::NotSpecific, Booth = PlayedIn::Booth, BarOp = PlayedIn::BarOp,
                   Disp = PlayedIn::Dispenser;

// Every family x place x state: the code, or 0 where the code set has none.
struct CodeRow {
    GameFamily family;
    int place[kPlayedInCount];  // plain deal: not specific, booth, bar-op, dispenser
    int move, returned, fundLoss, destroyed;
};
constexpr CodeRow kTable[] = {
    {PT, {1, 10, 11, 21}, 4, 7, 18, 19},
    {SB, {40, 41, 42, 0}, 43, 46, 0, 0},
    {TB, {2, 20, 12, 22}, 5, 8, 0, 0},
    {RB, {50, 51, 52, 0}, 53, 56, 0, 0},
    {PD, {3, 30, 13, 23}, 6, 9, 0, 0},
};

TEST(DealGameType, EveryFamilyPlaceAndStateBothWays) {
    std::set<int> seen;
    for (const CodeRow& r : kTable) {
        SCOPED_TRACE(static_cast<int>(r.family));
        const std::pair<DealState, int> states[] = {{DealState::Move, r.move},
                                                    {DealState::Returned, r.returned},
                                                    {DealState::FundLoss, r.fundLoss},
                                                    {DealState::Destroyed, r.destroyed}};
        for (int p = 0; p < kPlayedInCount; ++p) {
            const DealGameType plain{r.family, static_cast<PlayedIn>(p), DealState::Deal};
            if (r.place[p] == 0) {
                EXPECT_FALSE(encodeDealGameType(plain)) << p;
            } else {
                EXPECT_EQ(encodeDealGameType(plain), r.place[p]) << p;
                EXPECT_EQ(decodeDealGameType(r.place[p]), plain);
                EXPECT_TRUE(seen.insert(r.place[p]).second) << r.place[p];
            }
            // A record in any other state has no place played.
            for (const auto& [state, code] : states) {
                const DealGameType stated{r.family, static_cast<PlayedIn>(p), state};
                if (code == 0 || p != 0) {
                    EXPECT_FALSE(encodeDealGameType(stated)) << p << " " << static_cast<int>(state);
                } else {
                    EXPECT_EQ(encodeDealGameType(stated), code);
                    EXPECT_EQ(decodeDealGameType(code), stated);
                    EXPECT_TRUE(seen.insert(code).second) << code;
                }
            }
        }
        EXPECT_EQ(dealBaseCode(r.family), r.place[0]);
        EXPECT_EQ(moveCode(r.family), r.move);
        EXPECT_EQ(returnedCode(r.family), r.returned);
    }
    // Every code outside the table decodes to nothing.
    for (int code = -2; code <= 100; ++code)
        if (!seen.count(code)) {
            EXPECT_FALSE(decodeDealGameType(code)) << code;
            EXPECT_FALSE(familyOfDealCode(code)) << code;
        }
}

TEST(DealGameType, StateQuestions) {
    for (int code : {4, 5, 6, 43, 53}) EXPECT_TRUE(isMoveCode(code)) << code;
    for (int code : {7, 8, 9, 46, 56}) EXPECT_TRUE(isReturnedCode(code)) << code;
    for (int code : {1, 18, 19, 21, 41, 42, 60, 0}) {
        EXPECT_FALSE(isMoveCode(code)) << code;
        EXPECT_FALSE(isReturnedCode(code)) << code;
    }
    EXPECT_EQ(stateOfDealCode(18), DealState::FundLoss);
    EXPECT_EQ(stateOfDealCode(19), DealState::Destroyed);
    EXPECT_FALSE(stateOfDealCode(17));
}

// The deal editor: the code after its family box or "Played In" box was used.
TEST(DealGameType, RecodingThroughTheEditorsBoxes) {
    struct Case {
        const char* what;
        int current;
        GameFamily family;
        bool placeShown;
        std::optional<PlayedIn> place;
        int expected;
    };
    const Case cases[] = {
        {"booth pull-tabs to bar-op", 10, PT, true, BarOp, 11},
        {"pull-tabs to a dispenser", 10, PT, true, Disp, 21},
        {"dispenser pull-tabs become tipboards", 21, TB, true, Disp, 22},
        {"dispenser pull-tabs become paddle tickets", 21, PD, true, Disp, 23},
        {"sports boards have no dispenser", 21, SB, true, Disp, 40},
        {"raffle boards have no dispenser", 21, RB, true, Disp, 50},
        {"tipboard back to not specific", 22, TB, true, Any, 2},
        {"open deal: box hidden, base code", 1, RB, false, std::nullopt, 50},
        {"shown box without a selection keeps the code", 41, SB, true, std::nullopt, 41},
        {"a move record re-coded is a plain deal", 5, TB, false, std::nullopt, 2},
        {"a returned deal re-coded is a plain deal", 46, SB, false, std::nullopt, 40},
        // Neither box can say fund loss or destroyed: using them keeps the state.
        {"fund loss kept when 'Not Specific' is chosen", 18, PT, true, Any, 18},
        {"fund loss kept when a place is chosen", 18, PT, true, Booth, 18},
        {"destroyed kept with the box hidden", 19, PT, false, std::nullopt, 19},
        {"destroyed deal that becomes tipboards is a tipboard deal", 19, TB, true, Any, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recodeFromBoxes(c.current, c.family, c.placeShown, c.place), c.expected) << c.what;
}

TEST(DealGameType, ClearingTheClosingDate) {
    EXPECT_EQ(recodeNotClosed(41, SB), 40);
    EXPECT_EQ(recodeNotClosed(21, PT), 1);
    EXPECT_EQ(recodeNotClosed(12, TB), 2);
    EXPECT_EQ(recodeNotClosed(18, PT), 18);
    EXPECT_EQ(recodeNotClosed(19, PT), 19);
}

TEST(SerialNumber, KeyIsTrimmedAndRightJustified) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"     ", ""},
        {"123", "     123"},
        {"  123  ", "     123"},
        {"A0099", "   A0099"},
        {"12345678", "12345678"},
        {" 12345678 ", "12345678"},
        {"123456789", "123456789"},  // longer than the field: kept as trimmed, the field cuts it
        {"NEW SITE", "NEW SITE"},
        {"1 2", "     1 2"},
        {"\xC3\x89" "12", "     \xC3\x89" "12"},  // an accented letter is one character
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(serialKey(in), out) << '"' << in << '"';
}

TEST(SerialNumber, Stepping) {
    struct Case {
        const char* previous;
        int step;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"0", +1, "       1"},               // the previous serial at the start of a session
        {"   A0099", +1, "   A0100"},         // prefix kept, digits kept to the width
        {"   A0100", -1, "   A0099"},
        {"A0001", -1, "   A0000"},
        {"0012345", +1, "   12346"},          // no prefix: leading zeros are not kept
        {"     123", -1, "     122"},
        {"K9999999", +1, "K0000000"},          // eight digits after a prefix lose the first
        {"99999999", +1, "00000000"},          // nine digits without a prefix lose the first
        {"Z9", +1, "     Z10"},               // a longer number grows past the width
        {"", +1, std::nullopt},
        {"A", +1, std::nullopt},
        {"12X4", +1, std::nullopt},
        {"AB12", +1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepSerial(c.previous, c.step), c.expected) << '"' << c.previous << "\" " << c.step;
}

}  // namespace
