/*
 * Works out a site's month-end inventory in dollars for seven kinds of game. The GameTypeMonth
 * constructor reads the deals, check records and bingo invoices once and keeps what it needs in
 * memory; totals() then goes over those lists for one site without touching a table. Deals are
 * stored grouped by site, while check and invoice entries stay in flat lists and are matched by
 * site on each call. gameTypeTotals() does both steps for a single question.
 */
#include "invreports/GameTypeTotals.h"

#include <cassert>

#include "data/KeepTable.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/MonthEndUpdate.h"
#include "invreports/InventoryFamily.h"
#include "invreports/OnSiteInventory.h"

namespace invreports {

namespace CI = data::CHECKINF;
namespace II = data::INV_INFO;

core::Amount GameTypeAmounts::total() const {
    return pullTabs + tipBoards + paddleTickets + bingoPaper + sportsBoards + raffleBoards + raffleTickets;
}

GameTypeAmounts& GameTypeAmounts::operator+=(const GameTypeAmounts& o) {
    pullTabs += o.pullTabs;
    tipBoards += o.tipBoards;
    paddleTickets += o.paddleTickets;
    bingoPaper += o.bingoPaper;
    sportsBoards += o.sportsBoards;
    raffleBoards += o.raffleBoards;
    raffleTickets += o.raffleTickets;
    return *this;
}

namespace {

// The family of a deal record's code among the five, 0 for none.
int familyOfRecord(int gameType) {
    for (const InventoryFamily& f : inventoryFamilies())
        if (listedAs(gameType, f.code)) return f.code;
    return 0;
}

// Code 0 has to be kept out by the caller: a code other than 1, 2, 3 and 40 lands in raffle
// boards, so a family added to inventoryFamilies() needs its own case here.
core::Amount& familyAmount(GameTypeAmounts& a, int familyCode) {
    switch (familyCode) {
        case 1: return a.pullTabs;
        case 2: return a.tipBoards;
        case 3: return a.paddleTickets;
        case 40: return a.sportsBoards;
        default: return a.raffleBoards;
    }
}

}  // namespace

GameTypeMonth::GameTypeMonth(TdmForm& dm, const data::MonthPeriod& period)
    : GameTypeMonth(
          [&] {
              data::KeepTable keep(dm.DealInfo);
              dm.DealInfo.open();
              return DealsSince(dm, period.nextMon1st);
          }(),
          dm.CheckInfo, dm.Inv_Info, period) {}

GameTypeMonth::GameTypeMonth(const DealsSince& deals, dbf::Table& checkInf, dbf::Table& invInfo,
                             const data::MonthPeriod& period)
    : period_(period) {
    assert(deals.since() <= period.nextMon1st);
    deals.forEach([&](const data::DealInfoRecord& d) {
        if (!atSiteOn(d, period.nextMon1st)) return;
        const int family = familyOfRecord(d.GAME_TYPE);
        if (family != 0) deals_[d.SITE].push_back({family, d.GAME_COST});
    });
    // Ending values of the previous month, in the order the date index gives them.
    data::walkDates(checkInf, period.prevMonEnd, period.thisMon1st, [&](dbf::Table& t) {
        if (CI::ACCT_NUM.get(t) == "89") beginning_.push_back({"89", CI::SITE.get(t), CI::CHK_DATE.get(t), CI::CHK_AMT.get(t)});
        return true;
    });
    data::walkDates(checkInf, period.thisMon1st, period.nextMon1st, [&](dbf::Table& t) {
        const std::string code = CI::ACCT_NUM.get(t);
        if (code == "22" || code == "89") month_.push_back({code, CI::SITE.get(t), CI::CHK_DATE.get(t), CI::CHK_AMT.get(t)});
        return true;
    });
    {
        data::KeepTable keep(invInfo);
        // A filter left on would drop invoices without notice, and both findNearest() and the stop
        // at the next month's first day rely on the date index.
        invInfo.setFiltered(false);
        invInfo.open();
        invInfo.setIndexName(II::INV_DATE.name);
        for (invInfo.findNearest(period.thisMon1st); !invInfo.eof() && II::INV_DATE.get(invInfo) < period.nextMon1st;
             invInfo.next())
            if (II::BING_INV.get(invInfo))
                bingoInvoices_.push_back({"", II::SITE.get(invInfo), II::INV_DATE.get(invInfo), II::GAME_DUE.get(invInfo)});
    }
}

GameTypeResult GameTypeMonth::totals(const std::string& site, bool active, int activeSites) const {
    GameTypeResult r;
    GameTypeAmounts& a = r.amounts;
    if (const auto it = deals_.find(site); it != deals_.end())
        for (const Deal& d : it->second) familyAmount(a, d.familyCode) += d.cost;

    const std::string raffle = finance::rafflePseudoSite(site);
    // An organization amount's share: an active site's; none without an active site to share it.
    const auto share = [&](core::Amount amount) {
        // Runs just for records of site "000", so `unshared` stays false in a month without them
        // even if no site is active. Example: 100.00 among 3 active sites gives each 33.3333, and
        // an inactive site 0.
        if (activeSites <= 0) {
            r.unshared = true;
            return core::Amount();
        }
        return active ? amount.dividedBy(activeSites) : core::Amount();
    };
    core::Amount bingoBeginning, raffleBeginning;
    for (const Entry& e : beginning_) {
        // Assigned, not added: two records of 500.00 and then 450.00 for the site leave 450.00.
        if (e.site == site) bingoBeginning = e.amount;
        if (e.site == raffle) raffleBeginning = e.amount;
    }
    core::Amount bingoUsed, raffleUsed, raffleAdded;
    for (const Entry& e : month_) {
        if (e.code == "22") {
            if (e.site == site) bingoUsed += e.amount;
            else if (e.site == "000") bingoUsed += share(e.amount);
            if (e.site == raffle) raffleUsed += e.amount;
        } else if (e.site == raffle && e.date == period_.thisMon1st) {
            // An "89" of the raffle pseudo-site dated later in the month is passed over; several
            // on the first day add up, unlike the beginning values.
            raffleAdded += e.amount;
        }
    }
    core::Amount bingoBought;
    for (const Entry& e : bingoInvoices_) {
        if (e.site == site) bingoBought += e.amount;
        else if (e.site == "000") bingoBought += share(e.amount);
    }
    // Example: 500.00 at the beginning, 300.00 bought and 650.00 used leave 150.00. Nothing holds
    // the result at zero, so more used than on hand gives a negative amount.
    a.bingoPaper = bingoBeginning + bingoBought - bingoUsed;
    a.raffleTickets = raffleBeginning + raffleAdded - raffleUsed;
    r.sum = a.total();
    return r;
}

// Reads the tables anew on each call; for several sites of one month, a single GameTypeMonth asked
// repeatedly saves those passes.
GameTypeResult gameTypeTotals(TdmForm& dm, const data::MonthPeriod& period, const std::string& site, bool active,
                              int activeSites) {
    return GameTypeMonth(dm, period).totals(site, active, activeSites);
}

}  // namespace invreports
