// The game statistics calculator and its display texts.
#include <gtest/gtest.h>

#include "SiteFixture.h"
#include "masterdata/GameStats.h"

using core::Amount;
using core::Date;
using namespace masterdata;

namespace {

using sitetest::amt;

// Month and day come first and the year is optional, the reverse of fromYmd: day(3, 5) is 5 March
// 2024.
Date day(int m, int d, int y = 2024) { return Date::fromYmd(y, m, d); }

// The values fill GameStatsDeal by position, so their order here must match the order of its
// fields. Amounts are given as text and go through amt. A test that does not care about cost or
// last sale gets 50.00 and 0.
GameStatsDeal deal(const char* serial, int type, Date open, Date close, long long unsold, const char* prizes,
                   const char* profit, const char* cost = "50.00", const char* lastSale = "0") {
    return {serial, type, open, close, unsold, amt(prizes), amt(profit), amt(cost), amt(lastSale)};
}

// The ideals agree with each other: 2280 plays at 0.25 gross 570.00, and 570.00 less 456.20 in
// prizes leaves 113.80. Today lies in 2026, well after the deals of 2024, so a first date that
// came from today instead of from a deal would show.
GameStatsInput pulltabGame() {
    GameStatsInput in;
    in.familyIndex = 0;
    in.playsDeal = 2280;
    in.pricePlay = amt("0.25");
    in.stdPrizes = amt("456.20");
    in.stdNet = amt("113.80");
    in.today = day(12, 12, 2026);
    return in;
}

// Days open count both end dates: 1 to 5 March is 5 days and 10 to 12 March is 3, which average
// 4.0. The types 1 and 10 both belong to family 0, so both deals enter the averages.
TEST(GameStats, TwoClosedDeals) {
    auto in = pulltabGame();
    in.deals = {deal("     101", 1, day(3, 1), day(3, 5), 100, "450.00", "80.00", "40.00"),
                deal("     102", 10, day(3, 10), day(3, 12), 60, "470.00", "95.00", "42.50")};
    const auto r = computeGameStats(in);
    EXPECT_EQ(r.dealCount, 2);
    EXPECT_EQ(r.daysMin, 3);
    EXPECT_EQ(r.daysMax, 5);
    EXPECT_DOUBLE_EQ(r.avgDaysOpen, 4.0);
    // Both dates are opening dates. The latest is therefore 10 March, when the second deal was
    // opened, and not its closing on the 12th. The last serial and the game cost come from that
    // same deal.
    EXPECT_EQ(r.soonest, day(3, 1));
    EXPECT_EQ(r.latest, day(3, 10));
    EXPECT_EQ(r.lastSerial, "     102");
    EXPECT_EQ(r.gameCost, amt("42.50"));
    EXPECT_EQ(r.unsoldMin, 60);
    EXPECT_EQ(r.unsoldMax, 100);
    EXPECT_EQ(r.avgUnsold, amt("80"));
    EXPECT_EQ(r.prizesMin, amt("450"));
    EXPECT_EQ(r.prizesMax, amt("470"));
    EXPECT_EQ(r.avgPrizes, amt("460"));
    EXPECT_EQ(r.profitMin, amt("80"));
    EXPECT_EQ(r.profitMax, amt("95"));
    EXPECT_EQ(r.avgProfit, amt("87.50"));
}

// Each row varies one thing from a counted deal: the type, the serial or the closing date. The
// streamed serial and type tell which row failed, since the loop goes on after a failure.
TEST(GameStats, WhichDealsAreCounted) {
    const Date open = day(3, 1), close = day(3, 2);
    struct Case {
        GameStatsDeal d;
        bool counted;
    };
    const Case cases[] = {
        {deal("     201", 1, open, close, 0, "1", "1"), true},
        {deal("     202", 18, open, close, 0, "1", "1"), true},  // fund loss is still a pull-tab deal
        {deal("     203", 19, open, close, 0, "1", "1"), true},  // destroyed with approval
        {deal("     204", 7, open, close, 0, "1", "1"), false},  // returned to the distributor
        {deal("NEW SITE", 4, open, close, 0, "1", "1"), false},  // move record
        {deal("OPEN-B4", 1, open, close, 0, "1", "1"), false},
        {deal(" OPEN-B4", 1, open, close, 0, "1", "1"), false},             // as the serial windows store it
        {deal("     208", 1, open, Date(), 0, "1", "1"), false},            // a blank closing date
        {deal("     205", 1, open, Date::nullDate(), 0, "1", "1"), false},  // still open
        {deal("     206", 40, open, close, 0, "1", "1"), false},            // another family
        {deal("     207", 99, open, close, 0, "1", "1"), false},            // no family
    };
    for (const auto& c : cases) EXPECT_EQ(isCountedDeal(c.d, 0), c.counted) << c.d.serial << " " << c.d.gameType;
    // Index 9 is the row with serial 206 and type 40. It was refused for family 0 and is accepted
    // for family 1, so only the family kept it out. A row inserted above it would shift this
    // index.
    EXPECT_TRUE(isCountedDeal(cases[9].d, 1));
    EXPECT_FALSE(isCountedDeal(cases[0].d, 1));  // sports boards chosen for a pull-tab form
}

// Both deals open on 2 April, so the opening date cannot decide which is the last one. The
// different costs, 30.00 and 31.00, show that the cost follows the deal that wins.
TEST(GameStats, SameDayDealsAndOneDayOpen) {
    auto in = pulltabGame();
    in.deals = {deal("     301", 1, day(4, 2), day(4, 2), 0, "1", "1", "30.00"),
                deal("     302", 1, day(4, 2), day(4, 9), 0, "1", "1", "31.00")};
    const auto r = computeGameStats(in);
    EXPECT_EQ(r.daysMin, 1);  // opened and closed the same day
    EXPECT_EQ(r.daysMax, 8);
    EXPECT_EQ(r.lastSerial, "     302");  // the later one in serial order wins the tie
    EXPECT_EQ(r.gameCost, amt("31.00"));
}

// The figures lie outside what a fixed start value would allow. A largest profit that began at
// zero would stay at 0.00 here instead of becoming -5.00, so the extremes must be taken from the
// deals themselves.
TEST(GameStats, MinimaAndMaximaComeFromTheDealsEvenWhenAllLost) {
    auto in = pulltabGame();
    in.deals = {deal("     401", 1, day(5, 1), day(5, 3), 200000, "200000.00", "-20.00"),
                deal("     402", 1, day(5, 4), day(5, 6), 150000, "150000.00", "-5.00")};
    const auto r = computeGameStats(in);
    EXPECT_EQ(r.profitMax, amt("-5.00"));
    EXPECT_EQ(r.profitMin, amt("-20.00"));
    EXPECT_EQ(r.unsoldMin, 150000);  // above the old start value of 100000
    EXPECT_EQ(r.prizesMin, amt("150000"));
}

TEST(GameStats, IdealsTakeTheFirstDealsLastSalePrize) {
    auto in = pulltabGame();
    // The first record of the walk (a move record, not counted) gives the last-sale prize of the ideals
    // and the starting cost.
    in.deals = {deal("NEW SITE", 4, day(6, 1), day(6, 1), 0, "0", "0", "11.00", "25.00"),
                deal("     501", 1, day(6, 1), Date::nullDate(), 0, "0", "0", "12.00", "30.00")};
    auto r = computeGameStats(in);
    // Neither record counts: the first is a move record and the second has the null closing date.
    // The results below are therefore what a caller gets for a game without counted deals, apart
    // from the figures taken from the first record.
    EXPECT_EQ(r.dealCount, 0);
    // The last-sale prize of 25.00 raises the ideal prizes, 456.20 + 25.00 = 481.20, and lowers
    // the ideal profit by the same amount, 113.80 - 25.00 = 88.80.
    EXPECT_EQ(r.idealPrizes, amt("481.20"));
    EXPECT_EQ(r.idealProfit, amt("88.80"));
    EXPECT_EQ(r.lastSale, amt("25.00"));
    EXPECT_EQ(r.gameCost, amt("11.00"));
    EXPECT_EQ(r.lastSerial, "Not Found");
    EXPECT_EQ(r.soonest, in.today);
    EXPECT_EQ(r.latest, Date::fromYmd(1900, 1, 1));
    EXPECT_EQ(r.profitMax, Amount());
    EXPECT_EQ(r.avgProfit, Amount());

    // One counted deal is added behind the other two. It replaces the last-sale prize, but the
    // ideals stay at 481.20 because they still take the 25.00 of the first record.
    in.deals.push_back(deal("     502", 1, day(6, 2), day(6, 4), 0, "0", "0", "12.00", "35.00"));
    r = computeGameStats(in);
    EXPECT_EQ(r.lastSale, amt("35.00"));  // the last counted deal's
    EXPECT_EQ(r.idealPrizes, amt("481.20"));
}

// A blank opening date does not exclude a deal, although a blank closing date does. The null date
// is 1 January 2000, so closing on 10 January gives 10 days with both ends counted.
TEST(GameStats, ABlankOpeningDateCountsFromTheNullDate) {
    auto in = pulltabGame();
    in.deals = {deal("     601", 1, Date(), Date::fromYmd(2000, 1, 10), 0, "1", "1")};
    const auto r = computeGameStats(in);
    EXPECT_EQ(r.daysMax, 10);
    EXPECT_EQ(r.soonest, Date::nullDate());
}

TEST(GameStats, AveragesRoundToFourDecimals) {
    auto in = pulltabGame();
    in.deals = {deal("       1", 1, day(1, 1), day(1, 1), 1, "10.00", "10.00"),
                deal("       2", 1, day(1, 1), day(1, 2), 0, "10.00", "10.00"),
                deal("       3", 1, day(1, 1), day(1, 2), 0, "10.01", "10.00")};
    const auto r = computeGameStats(in);
    // The raw value counts ten-thousandths: 1 unsold over 3 deals is 0.3333, or 3333, and 30.01
    // over 3 is 10.0033, or 100033. The days average, (1 + 2 + 2) / 3, is a double and is not cut
    // to four decimals.
    EXPECT_EQ(r.avgUnsold.raw(), 3333);
    EXPECT_EQ(r.avgPrizes.raw(), 100033);
    EXPECT_NEAR(r.avgDaysOpen, 5.0 / 3.0, 1e-12);
}

TEST(GameStatsDisplay, BoxesOfAnExample) {
    auto in = pulltabGame();
    in.deals = {deal("     101", 1, day(3, 1), day(3, 5), 100, "450.00", "80.00", "40.00"),
                deal("     102", 1, day(3, 10), day(3, 12), 60, "470.00", "95.00", "42.50")};
    const auto d = gameStatsDisplay(computeGameStats(in), "AB-1234", "LUCKY 7S");
    // The deal count and the days are padded to a width of two, hence the leading blank.
    EXPECT_EQ(d.Count, " 2");
    EXPECT_EQ(d.MfgForm, "AB-1234");
    EXPECT_EQ(d.Name, "LUCKY 7S");
    EXPECT_EQ(d.DaysOpen, "4.0");
    EXPECT_EQ(d.OpenMin, " 3");
    EXPECT_EQ(d.OpenMax, " 5");
    EXPECT_EQ(d.FromDate, "03/01/2024");
    EXPECT_EQ(d.ToDate, "03/10/2024");
    EXPECT_EQ(d.LastDeal, "     102");
    EXPECT_EQ(d.GameCost, "42.50");
    EXPECT_EQ(d.UnsoldMin, "60");
    EXPECT_EQ(d.ProfitMax, "95.00");
    EXPECT_EQ(d.PerUnsold, "3.5");    // 80 / 2280
    EXPECT_EQ(d.PerPrizes, "100.8");  // 460 / 456.20
    EXPECT_EQ(d.PerProfit, "76.9");   // 87.50 / 113.80
    EXPECT_EQ(d.StdPlays, "2280");
    EXPECT_EQ(d.PerPlay, "0.25");
    EXPECT_EQ(d.GrossAvg, "550.00");  // (2280 - 80) * 0.25
    EXPECT_EQ(d.PrizesAvg, "460.00");
    // Average prizes over average gross: 460.00 / 550.00 = 83.6 percent.
    EXPECT_EQ(d.PerGross, "83.6");
    // The profit the average gross should leave is 550.00 - 460.00 = 90.00. The deals really made
    // 87.50 on average, so the game is 2.50 short, shown as a negative figure.
    EXPECT_EQ(d.ProfitAvg, "90.00");
    EXPECT_EQ(d.ProfitAct, "87.50");
    EXPECT_EQ(d.LongShort, "-2.50");
}

// With no plays, no price and no deals, all four divisors are zero. The boxes must then be empty
// text, while plain amounts such as the long or short figure still show 0.00.
TEST(GameStatsDisplay, PercentagesOverZeroAreBlank) {
    GameStatsInput in;  // a game record with nothing in it and no deals
    in.today = day(12, 12, 2026);
    const auto d = gameStatsDisplay(computeGameStats(in), "AB-1", "EMPTY");
    EXPECT_EQ(d.Count, " 0");
    EXPECT_EQ(d.PerUnsold, "");
    EXPECT_EQ(d.PerPrizes, "");
    EXPECT_EQ(d.PerProfit, "");
    EXPECT_EQ(d.PerGross, "");
    EXPECT_EQ(d.LastDeal, "Not Found");
    EXPECT_EQ(d.ToDate, "01/01/1900");
    EXPECT_EQ(d.LongShort, "0.00");
}

// Each row after the first brings one divisor to zero and leaves the others alone. With no ideal
// plays the average gross is (0 - 100) * 0.25 = -25.00, which is not zero, so its percentage is
// still shown.
TEST(GameStatsDisplay, EachPercentageIsBlankOnlyWhenItsOwnDivisorIsZero) {
    // The four percentages and their divisors: ideal plays, ideal prizes, ideal profit, average gross.
    struct Case {
        const char* what;
        long long plays;
        const char* price;
        const char* stdPrizes;
        const char* stdNet;
        bool unsoldBlank, prizesBlank, profitBlank, grossBlank;
    };
    const Case cases[] = {
        {"all ideals set", 2280, "0.25", "456.20", "113.80", false, false, false, false},
        {"no ideal plays", 0, "0.25", "456.20", "113.80", true, false, false, false},
        {"no ideal prizes", 2280, "0.25", "-5.00", "113.80", false, true, false, false},  // with the 5.00 last sale
        {"no ideal profit", 2280, "0.25", "456.20", "5.00", false, false, true, false},   // STD_NET = last sale
        {"no price, no gross", 2280, "0", "456.20", "113.80", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatsInput in;
        in.playsDeal = c.plays;
        in.pricePlay = amt(c.price);
        in.stdPrizes = amt(c.stdPrizes);
        in.stdNet = amt(c.stdNet);
        in.today = day(12, 12, 2026);
        // The last-sale prize of 5.00 shifts the ideals, which is how two rows reach zero: prizes
        // of -5.00 + 5.00 and a profit of 5.00 - 5.00.
        in.deals = {deal("     101", 1, day(3, 1), day(3, 5), 100, "450.00", "80.00", "40.00", "5.00")};
        const auto d = gameStatsDisplay(computeGameStats(in), "AB-1", "GAME");
        EXPECT_EQ(d.PerUnsold.empty(), c.unsoldBlank) << d.PerUnsold;
        EXPECT_EQ(d.PerPrizes.empty(), c.prizesBlank) << d.PerPrizes;
        EXPECT_EQ(d.PerProfit.empty(), c.profitBlank) << d.PerProfit;
        EXPECT_EQ(d.PerGross.empty(), c.grossBlank) << d.PerGross;
    }
}

}  // namespace
