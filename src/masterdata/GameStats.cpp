/*
 * Turns the deals of one game form into numbers and then into display texts. computeGameStats goes
 * through the deals once, asks isCountedDeal about each one, and gathers extremes and sums that
 * become averages after the loop. gameStatsDisplay works from that result alone and derives the
 * percentages and the long or short figure. Nothing is kept between calls. The deals must arrive
 * in serial order, because the first deal, the last counted deal and ties on the opening date are
 * settled by position.
 */
#include "masterdata/GameStats.h"

#include <algorithm>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "masterdata/GameFamily.h"

namespace masterdata {

bool isCountedDeal(const GameStatsDeal& deal, int familyIndex) {
    // A code that belongs to no family yields no value here, so such a deal is left out whatever
    // family index is asked for.
    const auto family = data::familyOfDealCode(deal.gameType);
    if (!family || toFamilyIndex(*family) != familyIndex) return false;
    // Serials are right-justified; the two markers are compared without the padding.
    const std::string serial = core::trimmed(deal.serial);
    if (serial == "NEW SITE" || serial == "OPEN-B4") return false;
    if (data::isReturnedCode(deal.gameType)) return false;
    // An open deal has the null date (a blank date is no closing either).
    return deal.dateClose.isSet();
}

GameStatsResult computeGameStats(const GameStatsInput& in) {
    GameStatsResult r;
    r.soonest = in.today;
    r.latest = core::Date::fromYmd(1900, 1, 1);
    r.lastSerial = "Not Found";
    r.idealPlays = in.playsDeal;
    r.pricePlay = in.pricePlay;

    // The first deal of the walk supplies this prize even when it is not counted itself. It moves
    // money from ideal profit to ideal prizes and leaves their sum alone: prizes 456.20 and profit
    // 113.80 with a 10.00 last sale become 466.20 and 103.80.
    core::Amount firstLastSale;
    if (!in.deals.empty()) {
        firstLastSale = in.deals.front().lastSale;
        r.gameCost = in.deals.front().gameCost;
    }
    r.lastSale = firstLastSale;
    r.idealPrizes = in.stdPrizes + firstLastSale;
    r.idealProfit = in.stdNet - firstLastSale;

    long long sumDays = 0;
    long long sumUnsold = 0;
    core::Amount sumPrizes;
    core::Amount sumProfit;
    for (const auto& d : in.deals) {
        if (!isCountedDeal(d, in.familyIndex)) continue;
        // A blank opening date reads as the program's "no date".
        const core::Date opened = d.dateOpen.isEmpty() ? core::Date::nullDate() : d.dateOpen;
        // Both end days count, so a deal opened and closed on the same day was open 1 day, and one
        // opened on the 1st and closed on the 3rd was open 3.
        const int days = d.dateClose.daysSince(opened) + 1;
        // Must be read before the count goes up. The first counted deal sets the extremes
        // outright; compared with the initial zeros instead, a minimum of positive values would
        // stay 0.
        const bool first = r.dealCount == 0;
        ++r.dealCount;
        r.lastSale = d.lastSale;
        if (first || opened < r.soonest) r.soonest = opened;
        // Among deals opened the same day the one met last in serial order is the last deal.
        if (first || opened >= r.latest) {
            r.latest = opened;
            r.lastSerial = d.serial;
            r.gameCost = d.gameCost;
        }
        if (first) {
            r.daysMin = r.daysMax = days;
            r.unsoldMin = r.unsoldMax = d.unsold;
            r.prizesMin = r.prizesMax = d.prizes;
            r.profitMin = r.profitMax = d.profit;
        } else {
            r.daysMin = std::min(r.daysMin, days);
            r.daysMax = std::max(r.daysMax, days);
            r.unsoldMin = std::min(r.unsoldMin, d.unsold);
            r.unsoldMax = std::max(r.unsoldMax, d.unsold);
            r.prizesMin = std::min(r.prizesMin, d.prizes);
            r.prizesMax = std::max(r.prizesMax, d.prizes);
            r.profitMin = std::min(r.profitMin, d.profit);
            r.profitMax = std::max(r.profitMax, d.profit);
        }
        sumDays += days;
        sumUnsold += d.unsold;
        sumPrizes += d.prizes;
        sumProfit += d.profit;
    }
    // Guards the divisions; with nothing counted the averages keep their initial 0.
    if (r.dealCount > 0) {
        r.avgDaysOpen = static_cast<double>(sumDays) / r.dealCount;
        // Unsold plays are whole numbers, but the average goes through Amount to keep four
        // decimals: 10 unsold over 3 deals gives 3.3333.
        r.avgUnsold = core::Amount::fromDollars(sumUnsold).dividedBy(r.dealCount);
        r.avgPrizes = sumPrizes.dividedBy(r.dealCount);
        r.avgProfit = sumProfit.dividedBy(r.dealCount);
    }
    return r;
}

namespace {

// part / whole * 100 with one decimal; blank when the whole is 0.
std::string percentText(core::Amount part, core::Amount whole) {
    if (whole.isZero()) return {};
    // Both raw values carry the same scale, so it cancels out: 45.00 of 60.00 gives 75.0.
    return core::formatFixed(static_cast<double>(part.raw()) / static_cast<double>(whole.raw()) * 100.0, 1);
}

}  // namespace

GameStatsDisplay gameStatsDisplay(const GameStatsResult& r, const std::string& form, const std::string& name) {
    GameStatsDisplay d;
    d.Count = " " + std::to_string(r.dealCount);
    d.MfgForm = form;
    d.Name = name;
    d.DaysOpen = core::formatFixed(r.avgDaysOpen, 1);
    d.OpenMin = " " + std::to_string(r.daysMin);
    d.OpenMax = " " + std::to_string(r.daysMax);
    d.FromDate = r.soonest.toString();
    d.ToDate = r.latest.toString();
    d.LastDeal = r.lastSerial;
    d.GameCost = core::formatFixed(r.gameCost);
    d.UnsoldMin = std::to_string(r.unsoldMin);
    d.UnsoldMax = std::to_string(r.unsoldMax);
    d.PrizesMin = core::formatFixed(r.prizesMin);
    d.PrizesMax = core::formatFixed(r.prizesMax);
    d.ProfitMin = core::formatFixed(r.profitMin);
    d.ProfitMax = core::formatFixed(r.profitMax);
    d.Unsold = core::formatFixed(r.avgUnsold, 1);
    d.Prizes = core::formatFixed(r.avgPrizes);
    d.Profit = core::formatFixed(r.avgProfit);

    // The play count becomes an Amount so that it has the same scale as the average unsold it is
    // divided into and subtracted from.
    const core::Amount idealPlays = core::Amount::fromDollars(r.idealPlays);
    d.PerUnsold = percentText(r.avgUnsold, idealPlays);
    d.PerPrizes = percentText(r.avgPrizes, r.idealPrizes);
    d.PerProfit = percentText(r.avgProfit, r.idealProfit);
    d.StdPlays = std::to_string(r.idealPlays);
    d.PerPlay = core::formatFixed(r.pricePlay);
    d.StdPrizes = core::formatFixed(r.idealPrizes);
    d.LastSale = core::formatFixed(r.lastSale);
    d.StdProfit = core::formatFixed(r.idealProfit);

    // Gross of the plays sold in an average deal: 2280 plays less 80 unsold at 0.25 is 550.00.
    // With average prizes of 456.20 the expected profit is 93.80, and an average deposit of 90.00
    // then shows as 3.80 short.
    const core::Amount avgGross = (idealPlays - r.avgUnsold).timesRate(r.pricePlay);
    const core::Amount idealAvgProfit = avgGross - r.avgPrizes;
    d.GrossAvg = core::formatFixed(avgGross);
    d.PrizesAvg = core::formatFixed(r.avgPrizes);
    d.PerGross = percentText(r.avgPrizes, avgGross);
    d.ProfitAvg = core::formatFixed(idealAvgProfit);
    d.ProfitAct = core::formatFixed(r.avgProfit);
    // Long or short is taken between the two profits as they are shown, to the cent.
    d.LongShort = core::formatFixed(r.avgProfit.roundedToCents() - idealAvgProfit.roundedToCents());
    return d;
}

}  // namespace masterdata
