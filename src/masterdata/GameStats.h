#pragma once
// The game statistics: for one game form, what its closed deals did (how many, days open, unsold
// plays, prizes and deposited profit, each with its minimum, maximum and average) set against the
// game's ideal numbers.
//
// Call order: the caller walks the game's deals (DEALINFO in serial order, all records of the key)
// into GameStatsInput.deals, adds the game record's numbers, and calls computeGameStats; the
// display texts come from gameStatsDisplay.
//
// Counted deals: of the chosen family, not a move record ("NEW SITE") nor "OPEN-B4", not returned
// to the distributor, and closed (DATE_CLOSE not the null date). Minima and maxima come from the
// counted deals themselves (the first counted deal starts them); with no counted deal they are 0.
// Averages are sums divided by the count, amounts rounded to the nearest ten-thousandth.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

namespace masterdata {

struct GameStatsDeal {
    std::string serial;  // SERIAL_NUM as stored (right-justified)
    int gameType = 0;    // DEALINFO.GAME_TYPE
    core::Date dateOpen;
    core::Date dateClose;
    long long unsold = 0;   // UNSOLD_TIC
    core::Amount prizes;    // TAX_PRIZES
    core::Amount profit;    // AMOUNT_DEP: the deposit is the deal's profit
    core::Amount gameCost;  // GAME_COST
    core::Amount lastSale;  // ADD_PRIZES: the last-sale prize the distributor added
};

struct GameStatsInput {
    int familyIndex = 0;  // 0 pull-tabs, 1 sports boards, 2 tip boards, 3 raffle boards, 4 paddle tickets
    // From the GAMEINFO record.
    long long playsDeal = 0;
    core::Amount pricePlay;
    core::Amount stdNet;
    core::Amount stdPrizes;
    std::vector<GameStatsDeal> deals;  // in serial order
    core::Date today;                  // the start of "first open" when nothing is counted
};

struct GameStatsResult {
    int dealCount = 0;
    core::Date soonest;      // earliest DATE_OPEN (today with none)
    core::Date latest;       // latest DATE_OPEN (01/01/1900 with none)
    std::string lastSerial;  // serial of the deal with the latest DATE_OPEN ("Not Found")
    core::Amount gameCost;   // its GAME_COST (the first deal's with none counted)
    int daysMin = 0, daysMax = 0;
    double avgDaysOpen = 0;
    long long unsoldMin = 0, unsoldMax = 0;
    core::Amount avgUnsold;  // plays, to four decimals
    core::Amount prizesMin, prizesMax, avgPrizes;
    core::Amount profitMin, profitMax, avgProfit;
    long long idealPlays = 0;
    core::Amount pricePlay;
    core::Amount idealPrizes;  // STD_PRIZES plus the first deal's last-sale prize
    core::Amount idealProfit;  // STD_NET less that prize
    core::Amount lastSale;     // last-sale prize of the last counted deal (the first deal's with none)
};

// Whether a deal of the walk is counted for the family.
bool isCountedDeal(const GameStatsDeal& deal, int familyIndex);

GameStatsResult computeGameStats(const GameStatsInput& input);

// The texts of the statistics display, box by box. A percentage whose divisor is 0 is left blank.
struct GameStatsDisplay {
    std::string Count, MfgForm, Name;
    std::string DaysOpen, OpenMin, OpenMax, FromDate, ToDate, LastDeal, GameCost;
    std::string UnsoldMin, UnsoldMax, PrizesMin, PrizesMax, ProfitMin, ProfitMax;
    std::string Unsold, Prizes, Profit;  // the hidden averages
    std::string PerUnsold, PerPrizes, PerProfit;
    std::string StdPlays, PerPlay, StdPrizes, LastSale, StdProfit;
    std::string GrossAvg, PrizesAvg, PerGross, ProfitAvg, ProfitAct, LongShort;
};

GameStatsDisplay gameStatsDisplay(const GameStatsResult& r, const std::string& form, const std::string& name);

}  // namespace masterdata
