/*
 * Computes the LG100A of one site for one month from the financial records, invoices, closed
 * deals, inventory on hand and saved Form G1. Lg100aMonth::read loads all of these from the tables
 * once, and compute then works on that copy, so one reading can serve every site. The steps of
 * compute build on each other: the records are summed first, then inventory, then lines and
 * totals, and last the tax share. Lg100aPeriodStore adds up monthly results and hands the sums
 * back. Both read and compute write the data module's filter parameters, so other users of those
 * must set their own.
 */
#include "gcb/Lg100aCalculator.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "core/Text.h"
#include "data/Records.h"
#include "data/MonthIndex.h"
#include "data/dmForm.h"
#include "taxreturn/SchedB2Deals.h"

namespace gcb {

namespace {

namespace CHECKINF = data::CHECKINF;
using core::Amount;
using core::Date;

// The saved Form G1 records from this day on hold the total tax in M20, older ones in M21.
const Date kG1Layout = Date::fromYmd(2015, 7, 20);

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The filter is taken off and the index chosen before the search, because findNearest looks in the
// current index. Callers then walk forward and stop by date themselves.
void seekDate(dbf::Table& t, const char* index, Date from) {
    t.setFiltered(false);
    t.setIndexName(index);
    if (!t.active()) t.open();
    t.findNearest(from);
}

// The financial records of one day, in date-index order.
std::vector<data::CheckInfoRecord> dayRecords(dbf::Table& ci, Date day) {
    std::vector<data::CheckInfoRecord> out;
    seekDate(ci, "CHK_DATE", day);
    // Stops at the first other date, so a day without records gives an empty list.
    for (; !ci.eof() && CHECKINF::CHK_DATE.get(ci) == day; ci.next()) out.push_back(data::CheckInfoRecord::read(ci));
    return out;
}

std::string closeDateMessage(const std::string& serial) {
    return "THE CLOSE DATE IS BEFORE THE RECEIVED DATE\n\rFOR SERIAL #" + serial + "." + "\n\r\r" +
           "PLEASE MAKE A NOTE AND CORRECT IT." + "\n\r" + "CLICK 'OK' TO CONTINUE.";
}

constexpr const char* kRaffleNoPrizes =
    "YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.\n\r\rUNLESS ALL THE PRIZES ARE DONATED\n\rSEE THE USER's GUIDE or "
    "CALL ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRafflePrizesOver =
    "RAFFLE GROSS IS LESS THAN PRIZES?\n\r\rIF THIS IS NOT CORRECT\n\rSEE THE USER'S GUIDE or CALL "
    "ZIRIVIRO.\n\r\rCLICK "
    "'OK' TO CONTINUE.";

// clang-format off
// The result fields the period sums.
#define LG100A_SUMMED_AMOUNTS(X)                                                                                       \
    X(m8A) X(m8B) X(m8C) X(m8D) X(m9A) X(m9B) X(m9C) X(m9D) X(m1A) X(m1B) X(m1C) X(m1D) X(m6A) X(m6B) X(m6C) X(m6D)   \
    X(m3A) X(m3B) X(m3C) X(m3D) X(m3WTA) X(m3WTB) X(m3WTC) X(m3WTD) X(m2A) X(m2B) X(m2C) X(m2D) X(m2R) X(m2LS)       \
    X(m7A) X(m7B) X(m7C) X(m7D) X(mSBA) X(mSBB) X(mSBC) X(mSBD) X(mRBA) X(mRBB) X(mRBC) X(mRBD) X(m4A) X(m4B) X(m4C) \
    X(m5A) X(m5C) X(m10A) X(m10B) X(m10C) X(mA) X(mB) X(mC) X(mD) X(mE) X(mF) X(mG) X(mH) X(mI) X(mJ) X(mK) X(mL)     \
    X(mM) X(m24) X(m26) X(mTaxShare) X(mLCDue) X(mLC) X(mLCLosses) X(mBarOpC) X(mBarOpD) X(mBarOPShort) X(mBoothOpC)  \
    X(mBoothOpD) X(mBoothOpShort) X(mDispensOpC) X(mDispensOpD) X(mDispensOpShort) X(mBarSBC) X(mBarSBD)              \
    X(mBarSBShort) X(mG1m10C) X(mG1m21) X(mG1m12) X(mG1m4C) X(mG1m18) X(mTotUnsold) X(mTotUnUsed)
#define LG100A_SUMMED_COUNTS(X)                                                                                        \
    X(mLCChecks) X(mLCCount) X(mBingoCnt) X(mEBingoCnt) X(mETabCnt) X(mPTgame) X(mTBgame) X(mSBgame) X(mWHgame)       \
    X(mWTgame)
// clang-format on

}  // namespace

// Adds one month to the running sums. The two lists above decide what is summed: an amount or
// count named in neither, and not handled by hand below, is lost to the period.
void Lg100aPeriodStore::add(const Lg100aResult& m) {
#define X(f) sum_.f += m.f;
    LG100A_SUMMED_AMOUNTS(X)
    LG100A_SUMMED_COUNTS(X)
#undef X
    sum_.mRaffCnt += m.mRaffCnt + m.mRBgame;
    // A flag, not a sum: the month added last decides it, so the months have to be added in date
    // order if the latest is to count.
    schedER_ = m.mSchedER;
    // These copies are taken after the sums, so they hold the totals including the month just
    // added.
    mYTotUnsold = sum_.mTotUnsold;
    mYTotUnUsed = sum_.mTotUnUsed;
    mYBarSBC = sum_.mBarSBC;
    mYBarSBD = sum_.mBarSBD;
    mYBarSBShort = sum_.mBarSBShort;
}

// Overwrites the listed fields of `r` and leaves its others as they were. mRaffCnt already
// includes the mRBgame counts: a month with 2 and 1 contributes 3.
void Lg100aPeriodStore::moveInto(Lg100aResult& r) const {
#define X(f) r.f = sum_.f;
    LG100A_SUMMED_AMOUNTS(X)
    LG100A_SUMMED_COUNTS(X)
#undef X
    r.mRaffCnt = sum_.mRaffCnt;
    r.mSchedER = schedER_;
}

SiteCounts countLg100aSites(TdmForm& dm) {
    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm.SafeOpenTable(sites);
    SiteCounts c;
    // The first record in SITE order is kept out of siteCount only; its bingo and TEST1 marks
    // still count.
    bool first = true;
    for (sites.first(); !sites.eof(); sites.next()) {
        const bool test1 = data::SITEINFO::TEST1.get(sites);
        if (test1) c.excludeOne = true;
        if (data::SITEINFO::SITE_BINGO.get(sites)) ++c.bingSites;
        // Counts the sites that divide the "000" records. With two active sites after the first
        // record, one of them marked TEST1, the count is 1 and that site takes the whole amount.
        if (!first && data::SITEINFO::SITE_ACT.get(sites) && !test1) ++c.siteCount;
        first = false;
    }
    return c;
}

// Leaves the tables on its own indexes and positions, and the filter parameters on their last
// values. The four dates are stored with the data so that compute can tell whether it was given
// the right month.
Lg100aMonth Lg100aMonth::read(TdmForm& dm, const Lg100aInput& in) {
    Lg100aMonth m;
    m.thisMon1st = in.thisMon1st;
    m.prevMonEnd = in.prevMonEnd;
    m.thisMonEnd = in.thisMonEnd;
    m.nextMon1st = in.nextMon1st;
    dbf::Table& ci = dm.CheckInfo;
    dbf::Table& inv = dm.Inv_Info;
    dbf::Table& deals = dm.DealInfo;
    inv.setFiltered(false);
    deals.setFiltered(false);

    // The financial records of the month, then the invoices each invoice check paid.
    seekDate(ci, "CHK_DATE", in.thisMon1st);
    for (; !ci.eof(); ci.next()) {
        data::CheckInfoRecord c = data::CheckInfoRecord::read(ci);
        // The index is in date order, so the first record of the next month ends the reading.
        if (!(c.CHK_DATE < in.nextMon1st)) break;
        m.checks.push_back({std::move(c), {}});
    }
    for (Check& c : m.checks) {
        // Only " A" records with a check number get their invoices looked up. The others keep an
        // empty list, and compute uses their own amount.
        if (c.record.ACCT_NUM != " A" || c.record.CHK_NUM == 0) continue;
        // invoicesAccepted takes its test and check number from the data module, so both must be
        // set before each call.
        dm.mTestType = 1;
        dm.mCheckNum = static_cast<std::int32_t>(c.record.CHK_NUM);
        for (const dbf::Table::Bookmark b : data::invoicesAccepted(dm)) {
            inv.gotoBookmark(b);
            const data::Inv_InfoRecord i = data::Inv_InfoRecord::read(inv);
            // One check can pay invoices of several sites, so each keeps its own site with the sum
            // of its three amounts.
            c.invoices.push_back({i.SITE, i.OTHER + i.GAME_DUE + i.SLS_TAX});
        }
    }
    // The days on both sides of the month start are read apart, as they hold opening amounts that
    // compute takes up in steps 3 and 4.
    m.dayBefore = dayRecords(ci, in.prevMonEnd);
    m.firstDay = dayRecords(ci, in.thisMon1st);

    // The invoices of the month.
    seekDate(inv, "INV_DATE", in.thisMon1st);
    for (; !inv.eof(); inv.next()) {
        data::Inv_InfoRecord i = data::Inv_InfoRecord::read(inv);
        if (!(i.INV_DATE < in.nextMon1st)) break;
        m.invoices.push_back(std::move(i));
    }

    // The deals closed in the month, then those not closed before it.
    dbf::Table& games = dm.GameInfo;
    // The test and its dates are set before dealsAccepted runs. The end date is the first day of
    // the next month.
    dm.mTestType = 6;
    dm.mBegDate = in.thisMon1st;
    dm.mEndDate = in.nextMon1st;
    for (const dbf::Table::Bookmark b : data::dealsAccepted(dm)) {
        deals.gotoBookmark(b);
        data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        // A deal whose game is not found is kept with an empty game, so that compute can report
        // it.
        std::optional<data::GameInfoRecord> game = taxreturn::locateGame(games, d.MANF_FORM);
        m.closed.push_back({std::move(d), std::move(game)});
    }
    // A second test over the same table, so the parameters change only after the closed deals have
    // been read.
    dm.mTestType = 5;
    dm.mSiteDate = in.thisMon1st;
    for (const dbf::Table::Bookmark b : data::dealsAccepted(dm)) {
        // Only the site, the date and the cost are needed for the inventory, so the whole record
        // is not copied.
        deals.gotoBookmark(b);
        m.onHand.push_back({data::DEALINFO::SITE.get(deals), data::DEALINFO::DATE_SITE.get(deals),
                            data::DEALINFO::GAME_COST.get(deals)});
    }

    m.nextFirstDay = dayRecords(ci, in.nextMon1st);

    // The month's saved Form G1.
    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    sp.setIndexName("MONTH");
    if (!sp.active()) sp.open();
    // Without a Form G1 saved under the month's last day formG1 stays empty, and compute leaves
    // out the tax share.
    if (sp.findKey(in.thisMonEnd)) m.formG1 = data::SpreaderRecord::read(sp);
    return m;
}

// For a single site. A caller with several sites reads the month once and uses the other overload,
// which spares the tables.
Lg100aResult Lg100aCalculator::compute(const Lg100aInput& in) { return compute(in, Lg100aMonth::read(dm_, in)); }

Lg100aResult Lg100aCalculator::compute(const Lg100aInput& in, const Lg100aMonth& month) {
    // Figures of another month would give a result that looks right, so a mismatch throws before
    // anything is computed.
    if (!month.isMonthOf(in)) throw std::invalid_argument("The LG100A of " + in.thisMon1st.toString() + " was given another month.");
    Lg100aResult r;
    auto& msgs = r.messages;
    const std::string& site = in.testSite;
    // Site "012" has its raffle records under "R12"; a site name shorter than three characters is
    // used whole, so "5" gives "R5".
    const std::string raffleSite = "R" + (site.size() >= 3 ? site.substr(1, 2) : site);
    bool toldNoShare = false;

    // The site rule: the amount the record adds, or nothing.
    const auto share = [&](const std::string& recordSite, Amount a) -> std::optional<Amount> {
        // The site's own records count in full. Those of "000" are divided among the counted
        // sites, and records of other sites, or "000" for an excluded site, add nothing.
        if (recordSite == site) return a;
        if (recordSite != "000" || in.excluded) return std::nullopt;
        // Prevents a division by zero. The flag keeps the message to one for each site, however
        // many shared records follow.
        if (in.siteCount <= 0) {
            if (!toldNoShare) msgs.push_back(kNoSiteToShare);
            toldNoShare = true;
            return std::nullopt;
        }
        // With four counted sites a "000" record of 100.00 adds 25.00 to each.
        return a.dividedBy(in.siteCount);
    };
    // Returns whether the record applied to this site, not whether the amount was nonzero. The
    // counts below rely on that, so a shared record raises the count at every site that takes a
    // share.
    const auto add = [&](Amount& field, const std::string& recordSite, Amount a) {
        const std::optional<Amount> s = share(recordSite, a);
        if (s) field += *s;
        return s.has_value();
    };

    // Work totals that steps 2, 3 and 5 fill and step 8 adds to the inventory.
    Amount goodsUsed, begInvWork, salesTax, bingoPaper;

    // Step 2: the financial records of the month.
    for (const Lg100aMonth::Check& check : month.checks) {
        const data::CheckInfoRecord& c = check.record;
        const std::string& code = c.ACCT_NUM;
        const Amount a = c.CHK_AMT;
        const std::string& at = c.SITE;
        if (code == " A" && c.CHK_NUM != 0) {
            // The invoices the check paid, each by its own site.
            for (const Lg100aMonth::Invoice& i : check.invoices) add(r.mA, i.site, i.paid);
            // The running total is rounded after each check, not once at the end: a 100.00 invoice
            // shared by three sites adds 33.33.
            r.mA = r.mA.roundedToCents();
        } else if (code == " A" || code == "AA") {
            // An " A" record without a check number has no invoices to follow, so its own amount
            // and site are used, as for "AA".
            add(r.mA, at, a);
            r.mA = r.mA.roundedToCents();
        } else if (code == " B")
            add(r.mB, at, a);
        else if (code == " C")
            add(r.mC, at, a);
        else if (code == " D")
            add(r.mK, at, a);
        else if (code == " E")
            add(r.mE, at, a);
        else if (code == " F")
            add(r.mF, at, a);
        else if (code == " G")
            add(r.mG, at, a);
        else if (code == " H")
            add(r.mH, at, a);
        else if (code == " I")
            add(r.mI, at, a);
        else if (code == " J")
            add(r.mJ, at, a);
        else if (code == " K")
            add(r.mK, at, a);
        else if (code == " L")
            add(r.mL, at, a);
        else if (code == " M")
            add(r.mM, at, a);
        else if (code == "LC") {
            // Taken only from the site's own records; "000" is not shared out here.
            if (at == site) {
                r.mLC += a;
                ++r.mLCChecks;
            }
        } else if (code == "5A" || code == "5B" || code == "5C") {
            // A record at "997" is treated as one at "000" and is shared by the same rule.
            if (at == site)
                r.m5A += a;
            else if (at == "997")
                add(r.m5A, "000", a);
            else
                add(r.m5A, at, a);
        } else if (code == "1A") {
            if (add(r.m1A, at, a)) ++r.mBingoCnt;
        } else if (code == "1B")
            add(r.m1B, at, a);
        else if (code == "1C" || code == "6C") {
            // Shared records reach the D field, but only a negative amount at the site itself
            // counts as a loss: -40.00 adds 40.00 to mLCLosses and 1 to mLCCount.
            add(code == "1C" ? r.m1D : r.m6D, at, a);
            if (at == site && a.isNegative()) {
                r.mLCLosses += a.abs();
                ++r.mLCCount;
            }
        } else if (code == "1P")
            add(r.m1D, at, -a);
        else if (code == "6A") {
            if (add(r.m6A, at, a)) ++r.mEBingoCnt;
        } else if (code == "6B")
            add(r.m6B, at, a);
        else if (code == "9A") {
            if (add(r.mEtabA, at, a)) ++r.mETabCnt;
        } else if (code == "9B")
            add(r.mEtabB, at, a);
        else if (code == "9C")
            add(r.mEtabD, at, a);
        else if (code == "22") {
            // Records under the site's raffle name count in full; share would reject that name as
            // another site.
            if (at == raffleSite)
                goodsUsed += a;
            else
                add(goodsUsed, at, a);
        } else if (code == "2A") {
            if (add(r.m2A, at, a)) ++r.mRaffCnt;
        } else if (code == "2B" || code == "2P")
            add(r.m2B, at, a);
        else if (code == "2C")
            add(r.m2D, at, a);
        else if (code == "2R" || code == "2X") {
            if (add(r.m2R, at, a)) ++r.mRaffCnt;
            // A shared "2X" record adds to m2R but does not set the flag.
            if (code == "2X" && at == site) r.mSchedER = true;
        } else if (code == "2D")
            add(r.m2LS, at, -a);
        else if (code == "87") {
            // Assigned, not added, so the last "87" record of the month stands.
            if (at == site) r.mStartBanks = a;
        }
    }

    // Step 3: the beginning inventory of the site and its raffle tickets.
    for (const data::CheckInfoRecord& c : month.dayBefore) {
        // Both the site's own name and its raffle name are accepted, and nothing is shared from
        // "000".
        if (c.ACCT_NUM == "89" && (c.SITE == site || c.SITE == raffleSite)) begInvWork += c.CHK_AMT;
    }

    // Step 4: raffle tickets added and the game losses due, on the month's first day.
    r.mLCDue = Amount();
    for (const data::CheckInfoRecord& c : month.firstDay) {
        const std::string &code = c.ACCT_NUM, &at = c.SITE;
        const Amount a = c.CHK_AMT;
        if (code == "89" && at == raffleSite) {
            // Raffle tickets added are both a purchase and an expense, so the amount goes into the
            // inventory and into mA. It comes after the rounding of mA in step 2.
            r.mPurchInv += a;
            r.mA += a;
        } else if (code == "86" && at == site)
            r.mLCDue += a;
    }

    // Step 5: the invoices of the month.
    for (const data::Inv_InfoRecord& i : month.invoices) {
        if (i.SITE == site) {
            salesTax += i.SLS_TAX;
            if (i.BING_INV) bingoPaper += i.GAME_DUE;
        } else if (i.SITE == "000") {
            // Sales tax follows the ordinary sharing rule, while the bingo paper below is divided
            // by the number of bingo sites: 90.00 over three of them gives 30.00. With no bingo
            // site the whole amount is taken, which avoids dividing by zero.
            add(salesTax, "000", i.SLS_TAX);
            if (i.BING_INV) bingoPaper += in.bingSites > 0 ? i.GAME_DUE.dividedBy(in.bingSites) : i.GAME_DUE;
        }
    }

    // Step 6: the deals closed at the site in the month.
    const auto eachClosed = [&](const data::DealInfoRecord& d, const std::optional<data::GameInfoRecord>& game) {
        const int t = d.GAME_TYPE;
        // A deal without a close date cannot be out of order, so the null date is ruled out first.
        const bool closedBeforeReceived = d.DATE_CLOSE > Date::nullDate() && d.DATE_SITE > d.DATE_CLOSE;
        // A move or a return leaves the site's inventory; its dates are checked like any deal's.
        if (oneOf(t, {4, 5, 6, 43, 53, 7, 8, 9, 46, 56})) {
            r.mPurchInv -= d.GAME_COST;
            if (closedBeforeReceived) msgs.push_back(closeDateMessage(core::trimmed(d.SERIAL_NUM)));
            return;
        }
        // The game type decides the result lines. Type numbers in none of these groups leave the
        // function before anything is added.
        const bool pt = oneOf(t, {1, 10, 18, 19, 11, 21}), tb = oneOf(t, {2, 20, 12, 22}),
                   wh = oneOf(t, {3, 30, 13, 23}), sb = oneOf(t, {40, 41, 42}), rb = oneOf(t, {50, 51, 52});
        if (!(pt || tb || wh || sb || rb)) return;
        // The deal still counts without its game, but price and plays are then zero, so the gross
        // is zero and the net is the prizes as a negative amount.
        if (!game) msgs.push_back(taxreturn::missingGameMessage(d.SERIAL_NUM));
        const Amount price = game ? game->PRICE_PLAY : Amount();
        // Unsold tickets come off the full value: 500 plays at 1.00 with 20 unsold give 480.00.
        // Prizes of 400.00 then leave a net of 80.00.
        const Amount gross = price * (game ? game->PLAYS_DEAL : 0) - price * d.UNSOLD_TIC;
        const Amount unsold = price * d.UNSOLD_TIC;
        const Amount prizes = d.TAX_PRIZES, net = gross - prizes, deposit = d.AMOUNT_DEP;
        if (closedBeforeReceived) msgs.push_back(closeDateMessage(core::trimmed(d.SERIAL_NUM)));
        // Each branch points these at one set of result fields and raises its game count in the
        // same statement, so the addition below is written once.
        Amount *A, *B, *C, *D;
        if (pt)
            A = &r.m8A, B = &r.m8B, C = &r.m8C, D = &r.m8D, ++r.mPTgame;
        else if (tb)
            A = &r.m7A, B = &r.m7B, C = &r.m7C, D = &r.m7D, ++r.mTBgame;
        else if (sb)
            A = &r.mSBA, B = &r.mSBB, C = &r.mSBC, D = &r.mSBD, ++r.mSBgame;
        else if (rb)
            A = &r.mRBA, B = &r.mRBB, C = &r.mRBC, D = &r.mRBD, ++r.mRBgame;
        else if (core::leadingChars(core::upperCase(d.MANF_FORM), 7) == "GT-1TW1")
            A = &r.m3WTA, B = &r.m3WTB, C = &r.m3WTC, D = &r.m3WTD, ++r.mWTgame;
        else
            A = &r.m3A, B = &r.m3B, C = &r.m3C, D = &r.m3D, ++r.mWHgame;
        *A += gross, *B += prizes, *C += net, *D += deposit;
        // The type of operation.
        Amount *groupC = nullptr, *groupD = nullptr;
        // Types 1, 22, 23, 40 and 50 match none of these lists, so the three operation sums can be
        // smaller than the lines they come from.
        if (oneOf(t, {10, 18, 19, 2, 20, 3, 30, 41, 51}))
            groupC = &r.mBoothOpC, groupD = &r.mBoothOpD;
        else if (oneOf(t, {11, 12, 13, 42, 52}))
            groupC = &r.mBarOpC, groupD = &r.mBarOpD;
        else if (t == 21)
            groupC = &r.mDispensOpC, groupD = &r.mDispensOpD;
        if (groupC) *groupC += net, *groupD += deposit;
        if (t == 1) r.mNotSpecific = true;
        ++r.mGameCount;
        r.mUsedInv += d.GAME_COST;
        // A negative deposit is a loss to be covered: -25.00 adds 25.00 to mLCLosses. Games of the
        // `wh` group are left out.
        if (!wh && deposit.isNegative()) {
            r.mLCLosses += deposit.abs();
            ++r.mLCCount;
        }
        if (pt) {
            r.mTotUnsold += unsold;
            // The prizes the deal offered less those paid: standard 380.00 plus added 20.00 less
            // 350.00 gives 50.00.
            r.mTotUnUsed += (game ? game->STD_PRIZES : Amount()) + d.ADD_PRIZES - prizes;
        }
    };
    for (const Lg100aMonth::ClosedDeal& c : month.closed)
        if (c.deal.SITE == site) eachClosed(c.deal, c.game);

    // Step 7: the site's inventory on hand.
    for (const Lg100aMonth::OnHand& d : month.onHand) {
        if (d.site != site) continue;
        // Deals placed before the month open the inventory and those placed during it are
        // purchases. One placed on or after the next month's first day is in neither.
        if (d.placed < in.thisMon1st)
            r.mBegInv += d.cost;
        else if (d.placed < in.nextMon1st)
            r.mPurchInv += d.cost;
    }

    // Step 8: inventory totals.
    r.mBegInv += begInvWork;
    r.mPurchInv += bingoPaper + salesTax;
    // Sales tax was also added to the purchases, so it passes through as used and cancels out of
    // the ending inventory.
    r.mUsedInv += salesTax + goodsUsed;
    r.mAvailInv = r.mBegInv + r.mPurchInv;
    // Needs all additions above to be finished. Beginning 500.00, purchases 200.00 and used 300.00
    // leave 400.00.
    r.mEndInv = r.mAvailInv - r.mUsedInv;

    // Step 9: line 26, replaced by the amount saved for the site on next month's first day.
    r.m25B = r.mLCLosses + r.mLCDue - r.mLC;
    // More covered than lost leaves nothing to carry: losses 50.00 plus due 20.00 less 100.00
    // gives -30.00, which becomes zero. A saved "86" amount replaces the result afterwards and
    // does not pass through this limit.
    if (r.m25B.isNegative()) r.m25B = Amount();
    for (const data::CheckInfoRecord& c : month.nextFirstDay)
        if (c.ACCT_NUM == "86" && c.SITE == site) r.m25B = c.CHK_AMT;

    // Step 10: lines, long/short and totals.
    r.m1C = r.m1A - r.m1B;
    r.mBingoLS = r.m1C - r.m1D;
    // The "2D" records were added to m2LS with the sign turned, so subtracting it adds them back.
    // Sales of 500.00, 100.00 in m2R and a "2D" of 10.00 give 610.00.
    r.m2A = r.m2A + r.m2R - r.m2LS;
    r.m2BR = Amount();
    // With both amounts present, what m2R exceeds the deposit by is counted as prizes: 300.00 less
    // 180.00 adds 120.00 to m2B.
    if (!r.m2D.isZero() && !r.m2R.isZero()) r.m2BR = r.m2R - r.m2D;
    // With a deposit but nothing in m2R, the gross is worked back from deposit and prizes,
    // replacing the value computed above.
    if (!r.m2D.isZero() && r.m2R.isZero()) r.m2A = r.m2D + r.m2B - r.m2LS;
    r.m2B += r.m2BR;
    // Added only now, because the assignment just above would overwrite it.
    r.m2A += r.mRBA;
    r.m2B += r.mRBB;
    r.m2C = r.m2A - r.m2B;
    r.m4A = r.m1A + r.m2A + r.m3A + r.m3WTA;
    r.m4B = r.m1B + r.m2B + r.m3B + r.m3WTB;
    r.m4C = r.m1C + r.m2C + r.m3C + r.m3WTC;
    r.m5C = r.m5A;
    r.mSBC = r.mSBA - r.mSBB;
    r.mBarSBC = r.mSBC;
    r.mBarSBD = r.mSBD;
    r.mEtabC = r.mEtabA - r.mEtabB;
    r.m9A = r.mEtabA, r.m9B = r.mEtabB, r.m9C = r.mEtabC, r.m9D = r.mEtabD;
    r.mePulltabLS = r.m9C - r.m9D;
    r.m6C = r.m6A - r.m6B;
    r.meBingoLS = r.m6C - r.m6D;
    // Adds each game's net less its deposit to the " L" records: a net of 80.00 with 75.00
    // deposited adds 5.00. The raffle difference is already in m2LS. This must come before m24,
    // which includes mL.
    r.mL = r.mL + (r.m1C - r.m1D) - r.m2LS + (r.m3C - r.m3D) + (r.m3WTC - r.m3WTD) + (r.m6C - r.m6D) + (r.m7C - r.m7D) +
           (r.mSBC - r.mSBD) + (r.m8C - r.m8D) + (r.m9C - r.m9D) + (r.mRBC - r.mRBD);
    // mM reduces the expenses, so it is the one amount subtracted.
    r.m24 = r.mA + r.mB + r.mC + r.mD + r.mE + r.mF + r.mG + r.mH + r.mI + r.mJ + r.mK + r.mL - r.mM;
    r.mBarOPShort = r.mBarOpC - r.mBarOpD;
    r.mBoothOpShort = r.mBoothOpC - r.mBoothOpD;
    r.mDispensOpShort = r.mDispensOpC - r.mDispensOpD;
    r.mDisPensShort = r.mDispensOpShort;
    r.mSchedB2LS = r.mBarOPShort + r.mBoothOpShort + r.mDispensOpShort;
    r.mBarSBShort = r.mBarSBC - r.mBarSBD;
    // m4A already holds bingo, raffle and the two m3 lines, so only the remaining lines are added.
    // m5A has no prizes, so m10B has no m5 amount.
    r.m10A = r.m4A + r.m5A + r.m6A + r.m7A + r.m8A + r.m9A + r.mSBA;
    r.m10B = r.m4B + r.m6B + r.m7B + r.m8B + r.m9B + r.mSBB;
    r.m10C = r.m4C + r.m5C + r.m6C + r.m7C + r.m8C + r.m9C + r.mSBC;
    r.mEGamesShort = r.mePulltabLS + r.meBingoLS;

    // Step 11: the tax share and line 29 from the month's saved Form G1.
    r.m26 = Amount();
    r.mFoundX = month.formG1.has_value();
    if (r.mFoundX) {
        const data::SpreaderRecord& s = *month.formG1;
        r.mG1m21 = s.RECDATE >= kG1Layout ? s.M20 : s.M21;
        r.mG1m10C = s.M34;
        r.mG1m12 = s.M12;
        r.mG1m4C = s.M4C;
        r.mG1m18 = s.M18;
        if (!r.mG1m10C.isZero()) {
            // m10C x total tax / 11C, exactly, half away from zero to the ten-thousandth.
            const __int128 n = static_cast<__int128>(r.m10C.raw()) * r.mG1m21.raw();
            const __int128 den = r.mG1m10C.raw();
            __int128 q = n / den, rem = n % den;
            // Integer division cuts toward zero, so a remainder of at least half the divisor moves
            // the quotient one step outward: 7 / 2 becomes 4 and -7 / 2 becomes -4. The signs of n
            // and den give the direction, as q itself may be zero.
            if (rem != 0 && 2 * (rem < 0 ? -rem : rem) >= (den < 0 ? -den : den)) q += ((n < 0) != (den < 0)) ? -1 : 1;
            r.mTaxShare = Amount::fromRaw(static_cast<std::int64_t>(q));
            // What the site has left after its tax share and its expenses.
            r.m26 = r.m10C - r.mTaxShare - r.m24;
        }
    }

    // Step 12: the raffle advisories.
    if (!in.print && in.fromMainCopy) {
        // These compare the finished raffle lines, after the corrections of step 10, and only add
        // messages; no figure changes.
        if (r.m2A > Amount() && r.m2B.isZero()) msgs.push_back(kRaffleNoPrizes);
        if (!r.m2B.isZero() && r.m2B > r.m2A) msgs.push_back(kRafflePrizesOver);
    }

    // The filter parameters as the site's own walks of DEALINFO left them.
    dm_.mTestType = 5;
    // compute reads the copied month and needs none of these itself. They are set for code that
    // later uses the data module's deal filter.
    dm_.mUseClose = true;
    dm_.mSITE = site;
    dm_.mBegDate = in.thisMon1st;
    dm_.mEndDate = in.nextMon1st;
    dm_.mSiteDate = in.thisMon1st;
    return r;
}

}  // namespace gcb
