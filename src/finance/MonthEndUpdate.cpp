/*
 * Computes a month's closing balances and inventories from CHECKINF, DEALINFO, SITEINFO and
 * INV_INFO and writes them back to CHECKINF as records dated the month end, from which the next
 * month begins. monthEndUpdate runs the parts in a fixed order: checking, start banks, savings,
 * e-tab, bingo and raffle inventory, chips in transit. Each part takes its beginning value from
 * the previous month's end, so months have to be updated in order. saveMonthEnd wraps the whole
 * run in one save unit, and the observer receives progress steps and messages on the way.
 */
#include "finance/MonthEndUpdate.h"

#include <algorithm>
#include <set>

#include "data/KeepTable.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "data/BingoInventory.h"
#include "finance/MonthEnd.h"

namespace finance {

namespace CI = data::CHECKINF;
namespace DI = data::DEALINFO;
namespace II = data::INV_INFO;
namespace SI = data::SITEINFO;

std::string negativeRaffleMessage(const std::string& pseudoSite, core::Amount endBal) {
    return "YOUR RAFFLE TICKET INVENTORY FOR SITE (" + pseudoSite + ") IS LESS THAN ZERO\n\rAT " +
           endBal.roundedToCents().toString() +
           "\n\rMAKE A NOTE AND CHECK IT AS SOON AS YOU CAN.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string notBingoSiteMessage(const std::string& site) {
    return "THE SITE (" + site + ") HAS BINGO INVENTORY AT MONTH-END\n\rBUT IS NOT CHECKED AS A BINGO SITE.\n\r\r"
           "CHECK THE USE/LINE '89' RECORD(s) AT MONTH-END.\n\rDELETE ANY THAT DO NOT BELONG.\n\r\r"
           "MAKE A NOTE AND CLICK 'OK' TO CONTINUE.";
}

namespace {

// Both callbacks are optional; an unset one is passed over.
void step(const MonthEndObserver& o) {
    if (o.step) o.step();
}
void tell(const MonthEndObserver& o, const std::string& text) {
    if (o.tell && !text.empty()) o.tell(text);
}

struct SiteRow {
    std::string site, name;
    bool active = false, bingo = false;
};

// Every SITEINFO record in SITE order; the first is the organization record.
std::vector<SiteRow> readSites(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    // A filter left on the table would hide sites, and the loops that skip index 0 as the
    // organization record would then skip the wrong one.
    siteInfo.setFiltered(false);
    siteInfo.open();
    siteInfo.setIndexName(SI::SITE.name);
    std::vector<SiteRow> rows;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next())
        rows.push_back({SI::SITE.get(siteInfo), SI::NAME.get(siteInfo), SI::SITE_ACT.get(siteInfo),
                        SI::SITE_BINGO.get(siteInfo)});
    return rows;
}

// Deals of other game types add nothing to a site's results.
bool isPlayedGame(int type) {
    static const int kTypes[] = {1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23, 30, 40, 41, 42, 50, 51, 52};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

}  // namespace

// ---- one site's account ----

DealResults::DealResults(dbf::Table& dealInfo, const MonthPeriod& p, data::MonthIndex* index) {
    data::KeepTable keep(dealInfo);
    dealInfo.setFiltered(false);
    dealInfo.open();
    // Adds the current deal if it counts. Both ways of reading below go through it, so the date,
    // "NEW SITE" and game type tests hold with or without the index. The period runs up to but not
    // including nextMon1st: for March, a deposit of March 31 counts and one of April 1 does not.
    const auto add = [&] {
        const core::Date deposited = DI::DATE_DEPOS.get(dealInfo);
        if (deposited < p.thisMon1st || !(deposited < p.nextMon1st)) return;
        if (DI::SERIAL_NUM.get(dealInfo) == "NEW SITE" || !isPlayedGame(DI::GAME_TYPE.get(dealInfo))) return;
        bySite_[DI::SITE.get(dealInfo)] += DI::AMOUNT_DEP.get(dealInfo);
    };
    // The index only narrows the records visited to the period's deposits; without it the whole
    // table is read.
    if (index && index->enabled()) {
        for (const dbf::Table::Bookmark b : index->deals.depositedIn(p.thisMon1st, p.nextMon1st)) {
            dealInfo.gotoBookmark(b);
            add();
        }
        return;
    }
    for (dealInfo.first(); !dealInfo.eof(); dealInfo.next()) add();
}

core::Amount DealResults::of(const std::string& site) const {
    const auto it = bySite_.find(site);
    // A site without counted deals has results of zero, which is no error.
    return it == bySite_.end() ? core::Amount() : it->second;
}

// Works out one site's account in two passes over CHECKINF: the first picks up the beginning
// balances around the previous month end, the second sums the month's records by code. Nothing is
// written.
SiteAccountResult siteAccount(dbf::Table& checkInf, const MonthPeriod& p, const std::string& site,
                              core::Amount results, BeginningRecord beginning) {
    SiteAccountResult r;
    // The last of each kind in date order counts, or for "80" the first when asked.
    bool begFound = false;
    walkDates(checkInf, p.prevMonEnd, p.thisMon1st, [&](dbf::Table& t) {
        if (CI::SITE.get(t) != site) return true;
        const std::string code = CI::ACCT_NUM.get(t);
        if (code == "80") {
            // With two "80" records of 100.00 and then 120.00, Last ends with 120.00, as each
            // overwrites the one before, and otherwise 100.00 is kept.
            if (beginning == BeginningRecord::Last || !begFound) r.begBal = CI::CHK_AMT.get(t);
            begFound = true;
        } else if (code == "87") {
            r.sbBegBal = CI::CHK_AMT.get(t);
        }
        return true;
    });
    walkDates(checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& t) {
        if (CI::SITE.get(t) != site) return true;
        const std::string code = CI::ACCT_NUM.get(t);
        const core::Amount amount = CI::CHK_AMT.get(t);
        // Deposits are kept as one net figure: "LC", "3B" and "7B" take away from what "00", "3A"
        // and "7A" add.
        if (code == "00" || code == "3A" || code == "7A") r.deposits += amount;
        else if (code == "LC" || code == "3B" || code == "7B") r.deposits -= amount;
        else if (code == "1C") r.bingo += amount;
        else if (code == "SB") r.sbChgs += amount;
        else if (code == "90" || code == "9C" || code == "6C" || code == "5B") r.other += amount;
        return true;
    });
    r.results = results;
    // What the site took in less what it deposited: 500.00 at the beginning, results 1200.00,
    // bingo 300.00, other 0.00 and deposits 1400.00 leave 600.00. The start bank is a separate
    // balance and does not enter here.
    r.endBal = r.begBal + r.results + r.bingo + r.other - r.deposits;
    r.sbEndBal = r.sbBegBal + r.sbChgs;
    return r;
}

SiteAccountResult siteAccount(dbf::Table& checkInf, const DealResults& deals, const MonthPeriod& p,
                              const std::string& site) {
    return siteAccount(checkInf, p, site, deals.of(site));
}

SiteAccountResult siteAccount(dbf::Table& checkInf, dbf::Table& dealInfo, const MonthPeriod& p,
                              const std::string& site) {
    // Reads the deals anew for each call. A loop over sites should build DealResults once and use
    // the overload above, as monthEndUpdate does.
    return siteAccount(checkInf, DealResults(dealInfo, p), p, site);
}

// ---- inventories ----

std::string rafflePseudoSite(const std::string& site) {
    // Replaces the first character with "R" and keeps the next two: "012" becomes "R12". The min
    // keeps substr from throwing on an empty site, which gives just "R".
    return "R" + site.substr(std::min<std::size_t>(1, site.size()), 2);
}

InventoryResult raffleInventory(dbf::Table& checkInf, const InventoryInput& in) {
    InventoryResult r;
    const MonthPeriod& p = in.period;
    // Raffle tickets: a beginning record of 0 alone is no activity.
    r.activity = data::beginningValue(checkInf, p, "89", in.site, r.begBal) && !r.begBal.isZero();
    walkDates(checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& t) {
        if (CI::SITE.get(t) != in.site) return true;
        const std::string code = CI::ACCT_NUM.get(t);
        // The date test separates tickets added from the "89" record this update itself writes at
        // the month end. Without it a rerun would count its own earlier result as new goods.
        if (code == "89" && CI::CHK_DATE.get(t) == p.thisMon1st) {
            r.goodsAdded += CI::CHK_AMT.get(t);  // tickets added, dated the month's first day
            r.activity = true;
        } else if (code == "22") {
            r.goodsUsed += CI::CHK_AMT.get(t);
        }
        return true;
    });
    r.endBal = r.begBal + r.goodsAdded - r.goodsUsed;
    // Catches a month with only "22" records: 0.00 at the beginning and 20.00 used give -20.00,
    // which is activity and also brings the message below. Tickets used alone do not set the flag
    // above.
    if (!r.endBal.isZero()) r.activity = true;
    if (r.endBal.isNegative()) r.message = negativeRaffleMessage(in.site, r.endBal);
    return r;
}

// Computes and stores the "89" inventories, first the bingo sites and then the raffle
// pseudo-sites, and last reports bingo inventory found at other sites. The sites are counted
// before the first inventory because each one is given the total count.
SiteBingoResult siteBingo(dbf::Table& checkInf, dbf::Table& siteInfo, dbf::Table& invInfo, const MonthPeriod& p,
                          const std::string& orgLic, const MonthEndObserver& observer) {
    const std::vector<SiteRow> sites = readSites(siteInfo);
    SiteBingoResult out;
    // The sites that receive a share of the organization's amounts: every bingo site after the
    // organization record, which never receives one even when it carries the bingo mark.
    std::set<std::string> bingoSites;
    int shares = 0;
    for (std::size_t i = 1; i < sites.size(); ++i)
        if (sites[i].bingo) {
            bingoSites.insert(sites[i].site);
            ++shares;
        }
    // Never 0, even when no site is marked for bingo; the raffle inputs below receive this count
    // as well.
    out.siteCount = std::max(1, shares);

    bool first = true;
    for (std::size_t i = 1; i < sites.size(); ++i) {
        if (!sites[i].bingo) continue;
        InventoryInput in{p, sites[i].site, out.siteCount, first};
        first = false;
        out.last = bingoInventory(checkInf, invInfo, in);
        out.lastSite = sites[i].site;
        out.lastName = sites[i].name;
        tell(observer, out.last.message);
        // Without activity nothing is written, and a month-end record already there stays as it
        // is.
        if (out.last.activity)
            upsertMonthEnd(checkInf, monthEndRecord("89", sites[i].site, p.thisMonEnd, out.last.endBal,
                                                    kBingoInventoryPayTo, sites[i].name, orgLic));
    }
    // Chosen by the active mark, not the bingo mark, so a site with both can get two "89" records,
    // one under its own code and one under its "R" code. This loop also overwrites out.last, which
    // ends as a bingo result only when no site is active.
    for (std::size_t i = 1; i < sites.size(); ++i) {
        if (!sites[i].active) continue;
        InventoryInput in{p, rafflePseudoSite(sites[i].site), out.siteCount, false};
        out.last = raffleInventory(checkInf, in);
        out.lastSite = in.site;
        out.lastName = sites[i].name;
        tell(observer, out.last.message);
        if (out.last.activity)
            upsertMonthEnd(checkInf, monthEndRecord("89", in.site, p.thisMonEnd, out.last.endBal, kRaffleValuePayTo,
                                                    sites[i].name, orgLic));
    }

    // Bingo inventory held at the month end by a site this run does not compute is never carried on:
    // said once per site.
    std::set<std::string> told;
    // Both month ends are searched, as a site may hold inventory at either. The records just
    // written above are met here too, but their sites are in bingoSites or start with "R". The
    // insert stands last in the condition, so a site enters `told` only when it is about to be
    // reported, and its second record finds it there.
    for (core::Date day : {p.prevMonEnd, p.thisMonEnd})
        walkDates(checkInf, day, day.addDays(1), [&](dbf::Table& t) {
            const std::string site = CI::SITE.get(t);
            if (CI::ACCT_NUM.get(t) == "89" && !site.starts_with("R") && !bingoSites.contains(site) &&
                told.insert(site).second)
                tell(observer, notBingoSiteMessage(site));
            return true;
        });
    return out;
}

// ---- the update ----

int monthEndSteps(dbf::Table& siteInfo) {
    const std::vector<SiteRow> sites = readSites(siteInfo);
    int active = 0;
    for (std::size_t i = 1; i < sites.size(); ++i) active += sites[i].active ? 1 : 0;
    // Must match the calls of step in monthEndUpdate: with 4 active sites there are 7. The
    // inventories and the chips make no step, so adding one there means changing this number.
    return 3 + active;  // checking, each site, savings, e-tab
}

MonthEndUpdateResult monthEndUpdate(const MonthEndTables& t, const MonthPeriod& p, const std::string& orgLic,
                                    const MonthEndObserver& observer) {
    MonthEndUpdateResult out;
    const std::vector<SiteRow> sites = readSites(t.siteInfo);
    // Without even the organization record the run ends before anything is written, and noSites
    // tells the caller why.
    if (sites.empty()) {
        out.noSites = true;
        return out;
    }

    // Checking account.
    out.checking = checkRegister(t.checkInf, p);
    step(observer);
    upsertMonthEnd(t.checkInf, monthEndRecord("80", "000", p.thisMonEnd, out.checking.endBal, kCheckingBalancePayTo,
                                              "", orgLic));

    // Start bank of each active site after the organization record.
    const DealResults deals(t.dealInfo, p, t.index);
    for (std::size_t i = 1; i < sites.size(); ++i) {
        if (!sites[i].active) continue;
        out.lastSite = siteAccount(t.checkInf, deals, p, sites[i].site);
        out.lastSiteCode = sites[i].site;
        out.lastSiteName = sites[i].name;
        ++out.activeSites;
        step(observer);
        // Only the start bank balance is stored. The rest of the site's account is just returned,
        // and only for the last active site.
        upsertMonthEnd(t.checkInf, monthEndRecord("87", sites[i].site, p.thisMonEnd, out.lastSite.sbEndBal,
                                                  kStartBankPayTo, sites[i].name, orgLic));
    }

    // Savings/CD account: interest of any site, transfers in and out of site "997".
    {
        core::Amount begin, interest, moneyIn, moneyOut;
        data::beginningValue(t.checkInf, p, "80", "997", begin);
        walkDates(t.checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& r) {
            const std::string code = CI::ACCT_NUM.get(r);
            // Tested before the site, so interest counts whichever site it is filed under, "997"
            // included, and is added once.
            if (code == "5C") interest += CI::CHK_AMT.get(r);
            else if (CI::SITE.get(r) == "997") {
                if (code == "90" || code == "99") moneyIn += CI::CHK_AMT.get(r);
                else if (code == "00") moneyOut += CI::CHK_AMT.get(r);
            }
            return true;
        });
        // From 1000.00, with 200.00 moved out, 5.00 interest and 300.00 moved in, the balance is
        // 1105.00. Unlike the e-tab balance below, it is written even when it is zero.
        out.savingsBal = begin - moneyOut + interest + moneyIn;
        step(observer);
        upsertMonthEnd(t.checkInf, monthEndRecord("80", "997", p.thisMonEnd, out.savingsBal, kSavingsBalancePayTo, "",
                                                  orgLic));
    }

    // E-tab account. A zero balance is written too when the month end already has a record (a rerun
    // after the balance fell to 0), so the next month never begins from a stale figure.
    {
        core::Amount begin, moneyIn, moneyOut;
        data::beginningValue(t.checkInf, p, "80", "996", begin);
        walkDates(t.checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& r) {
            if (CI::SITE.get(r) != "996") return true;
            const std::string code = CI::ACCT_NUM.get(r);
            if (code == "90") moneyIn += CI::CHK_AMT.get(r);
            else if (code == "00") moneyOut += CI::CHK_AMT.get(r);
            return true;
        });
        out.eTabBal = begin + moneyIn - moneyOut;
        step(observer);
        // The lookup is made only for a zero balance. If last run stored 75.00 and the balance is
        // now 0.00, the record is found and overwritten; with no record, a zero writes nothing and
        // eTabWritten stays as it was.
        if (!out.eTabBal.isZero() || findMonthEnd(t.checkInf, "80", "996", p.thisMonEnd) != 0) {
            upsertMonthEnd(t.checkInf, monthEndRecord("80", "996", p.thisMonEnd, out.eTabBal, kETabBalancePayTo, "",
                                                      orgLic));
            out.eTabWritten = true;
        }
    }

    // Bingo paper and raffle tickets.
    out.bingo = siteBingo(t.checkInf, t.siteInfo, t.invInfo, p, orgLic, observer);

    // Chips in transit: the previous month end's value carried once; a month end's own is never changed.
    if (findMonthEnd(t.checkInf, "85", "000", p.thisMonEnd) == 0 &&
        findMonthEnd(t.checkInf, "85", "000", p.prevMonEnd) != 0) {
        const core::Amount previous = CI::CHK_AMT.get(t.checkInf);
        upsertMonthEnd(t.checkInf, monthEndRecord("85", "000", p.thisMonEnd, previous, kChipsPayTo, kChipsComment, orgLic));
        out.chipsCarried = true;
    }
    return out;
}

MonthEndUpdateResult saveMonthEnd(TdmForm& dm, const MonthPeriod& period, const std::string& orgLic,
                                  const MonthEndObserver& observer) {
    data::SaveUnit unit(dm, kMonthEndSaveName);
    MonthEndUpdateResult r =
        monthEndUpdate({dm.CheckInfo, dm.SiteInfo, dm.DealInfo, dm.Inv_Info, &dm.monthIndex}, period, orgLic, observer);
    // Reached only when the whole update has returned; an exception from any part skips the
    // commit. A run that ended for lack of sites is committed too, with nothing written.
    unit.commit();
    return r;
}

}  // namespace finance
