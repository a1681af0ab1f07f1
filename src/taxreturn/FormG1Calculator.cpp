/*
 * Works out a tax period's Form G1 from the financial records, invoices and closed deals, and
 * collects the advisories to show with it. The steps build on each other: record and deal walks
 * fill running totals, these become the lines, and the lines feed the taxes, the credits and the
 * net profit. Several result fields hold a carried-in value first and a computed one later, so
 * moving a step changes the amounts. The walks share the data module's tables, and their selection
 * criteria are set in its fields just before each query; cursors, indexes and filters are not put
 * back afterwards.
 */
#include "taxreturn/FormG1Calculator.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "core/Text.h"
#include "data/Records.h"
#include "data/MonthIndex.h"
#include "data/dmForm.h"
#include "taxreturn/SchedB2Deals.h"
#include "taxreturn/TaxCreditSchedules.h"

namespace taxreturn {

namespace {

namespace CHECKINF = data::CHECKINF;
namespace DEALINFO = data::DEALINFO;
namespace INV_INFO = data::INV_INFO;

using core::Amount;
using core::Date;

// Periods starting on or after this day count the "TX" records; earlier periods pass over them.
const Date kLayout2015 = Date::fromYmd(2015, 7, 1);
const Date kRates2023 = Date::fromYmd(2023, 7, 1);

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// a x num / den, to the nearest ten-thousandth (half away from zero).
Amount fraction(Amount a, std::int64_t num, std::int64_t den) { return Amount::fromRaw(core::roundDiv(a.raw() * num, den)); }
// Percent given in ten-thousandths of a unit rate: 850 = 8.5%.
Amount rateOf(Amount a, std::int64_t tenThousandths) { return fraction(a, tenThousandths, 10000); }

Amount dollars(Amount a) { return a.roundedToDollars(); }

std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The absolute difference of an invoice check to six significant digits, fixed with two decimals.
std::string sixDigits(Amount d) {
    // The sign is dropped, so the message does not tell which side was larger. From five integer
    // digits on, six digits leave fewer than two decimals and the value is rounded more coarsely:
    // 12345.67 has five, keep is 1, unit becomes 1000 (ten cents), and the result is 12345.70.
    d = d.abs();
    int intDigits = 1;
    for (std::int64_t v = d.raw() / Amount::kScale; v >= 10; v /= 10) ++intDigits;
    const int keep = 6 - intDigits;  // decimals the six digits leave
    if (keep < 2) {
        std::int64_t unit = 100;  // cents, in ten-thousandths
        for (int i = keep; i < 2; ++i) unit *= 10;
        d = Amount::fromRaw(core::roundDiv(d.raw(), unit) * unit);
    }
    return d.roundedToCents().toString();
}

const char* const kNoInvoiceTail =
    "\n\rYOU SHOULD GO TO 'Inventory View/Edit' AND CORRECT THIS.\n\r\rPLEASE MAKE A NOTE ... CLICK 'OK' TO CONTINUE.";

// The two endings mirror how compute books the check: an "AA" check enters line a with its own
// amount, an " A" check with the amounts of its invoices, so a difference reaches the expense in
// the second case.
std::string invoiceDifferenceMessage(bool aa, std::int64_t n, Amount d) {
    std::string s = "FOR CHECK #" + std::to_string(n) + " THE CHECK AMOUNT" + "\n\r" +
                    "DOES NOT EQUAL THE INVOICE(s) PAID TOTAL" + "\n\r" + "BY $" + sixDigits(d) +
                    "   PLEASE MAKE A NOTE ..." + "\n\r\r" + "THIS IS BETWEEN YOU AND THE DISTRIBUTOR" + "\n\r";
    if (aa)
        s += std::string("AND WILL NOT AFFECT YOUR LG100F.") + "\n\r\r" + "THE CHECK AMOUNT IS SHOWN AS THE EXPENSE" +
             "\n\r" + "IN THE SITE(s) INDICATED BY THE CHECK.";
    else
        s += std::string("BUT IT WILL ALSO AFFECT YOUR LG100F.") + "\n\r\r" +
             "THE INVOICE AMOUNT(s) IS SHOWN AS THE EXPENSE" + "\n\r" + "IN THE SITE(s) INDICATED BY THE INVOICE(s).";
    s += std::string("\n\r\r") + "Call Varnick's if you need help with this." + "\n\r" + "CLICK 'OK' TO CONTINUE.";
    return s;
}

std::string dealDateMessage(const char* what, const std::string& serial) {
    return std::string("THE CLOSE DATE IS BEFORE THE ") + what + " DATE FOR SERIAL # " + serial + "." + "\n\r\r" +
           "YOUR E-FILE MAY NOT BE ACCEPTED BY REVENUE." + "\n\r" + "PLEASE MAKE A NOTE AND CORRECT IT." + "\n\r" +
           "CLICK 'OK' TO CONTINUE.";
}

constexpr const char* kStartBankAdvisory =
    "THIS IS ONLY ADVISORY.\n\r\rTHE 'Un-Reimbursed Start-Banks' AMOUNT\n\rSAVED FOR THE SITE(s) IN LG100A(s)\n\rMAY NOT "
    "EQUAL THE AMOUNT FOUND ON LINE 24.\n\r\rHOWEVER, THE AMOUNT SHOWN HERE\n\rWAS PREVIOUSLY SAVED ON FORM-G1.\n\r\rIF "
    "THE AMOUNT IS NOT CORRECT CONSIDER\n\rCHANGING IT AND SAVING THE FORM-G1.\n\r\rCall Ziriviro sometime if this is "
    "not clear.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBingoCounts =
    "THERE IS PROBABLY AN ERROR IN THE BINGO REPORTING.\n\r\rIN THE 'FINANCIAL RECORDS' THE COUNT OF THE\n\rREPORTS: "
    "THE '1A', '1B' and '1C' ARE NOT EQUAL.\n\r\rCall Ziriviro sometime if this is not clear.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kCreditCarried =
    "NOTE: THERE IS A TAX CREDIT FOR LINE 14\n\rCARRIED FORWARD FROM LAST MONTH.\n\r\rYOU SHOULD UPDATE YOUR "
    "SCHEDULE-NRL\n\rTO ACCOMPANY YOUR FORM-G1 UNTIL\n\rTHE TAX CREDIT IS USED COMPLETELY.\n\r\rCLICK 'OK' TO CONTINUE.";
// Kept apart from its tail because compute puts a space between the two when a credit was also
// carried in.
constexpr const char* kLossHead =
    "THE LINE 4 (Bingo, Raffle, etc) IS A LOSS SO\n\rTHERE IS AN ADDED TAX CREDIT CARRIED FORWARD.\n\r\rYOU SHOULD "
    "COMPLETE A SCHEDULE-NRL\n\rTO ACCOMPANY YOUR FORM-G1 TO CLAIM THE TAX CREDIT.";
constexpr const char* kLossTail = "\n\rYOU SHOULD PRINT IT WHEN YOU PRINT THE FORM-G1.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kExemptNoCredit =
    "THERE IS AN EXEMPT RAFFLE REPORTED\n\rBUT NO TAX CREDIT ENTERED YET USING LINE 15.\n\r\rA SCHEDULE-ER SHOULD "
    "ACCOMPANY\n\rYOUR FORM-G1 AND THE TAX CREDIT ENTERED.\n\r\rMAKE A NOTE AND CLICK 'OK' TO CONTINUE.";
constexpr const char* kExemptCredit =
    "NOTE: THERE IS A TAX CREDIT FOR AN EXEMPT RAFFLE.\n\r\rBE SURE YOUR SCHEDULE-ER IS UP-TO-DATE\n\rTO ACCOMPANY "
    "YOUR FORM-G1 UNTIL\n\rTHE TAX CREDIT IS USED COMPLETELY.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRaffleNoPrizes =
    "YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.\n\r\rUNLESS ALL THE PRIZES ARE DONATED\n\rSEE THE USER's GUIDE OR "
    "CALL ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRafflePrizesOver =
    "THE RAFFLE GROSS IS LESS THAN THE PRIZES?\n\r\rIF THIS IS NOT CORRECT\n\rSEE THE USER's GUIDE or CALL "
    "ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
const std::string kNoPreviousYTD =
    std::string("WE DID NOT FIND THE PREVIOUS MONTH'S\n\rYTD RECORDS (FOR COMBINED RECEIPTS).\n\r\rSINCE THIS IS NOT FOR "
                "JULY ... Call Ziriviro.\n\r\r") +
    kYearToDateEntryHelp + "\n\r\rCLICK 'OK' TO CONTINUE.";

// Deal types that hold gambling product in inventory.
bool inventoryType(int t) {
    // These are the types of playedType plus 7, 8, 9, 46 and 56, which compute takes out of
    // purchases when closed instead of counting them as games.
    return (t >= 1 && t <= 3) || (t >= 7 && t <= 13) || (t >= 18 && t <= 23) || t == 30 || (t >= 40 && t <= 42) ||
           t == 46 || (t >= 50 && t <= 52) || t == 56;
}
// Played deal types whose opening date is checked against the closing date.
bool playedType(int t) {
    // Must stay the same set as the pt, tb, wh, sb and rb lists of step 6 together; a type added
    // to one belongs in the other too.
    return (t >= 1 && t <= 3) || (t >= 10 && t <= 13) || (t >= 18 && t <= 23) || t == 30 || (t >= 40 && t <= 42) ||
           (t >= 50 && t <= 52);
}

// Moves a table on its date index to the first record on or after `from`.
void seekDate(dbf::Table& t, const char* index, Date from) {
    t.setFiltered(false);
    t.setIndexName(index);
    if (!t.active()) t.open();
    // When no record is that late the table is expected at its end, which is why the walks test
    // eof before reading a date.
    t.findNearest(from);
}

}  // namespace

bool combinedRatesOf2023(Date periodStart) { return periodStart >= kRates2023; }

CombinedRates combinedRates(Date periodStart) {
    // Rates in ten-thousandths for the four bands, lowest first: 8%, 17%, 25% and 33.5% here, 9%,
    // 18%, 27% and 36% for earlier periods.
    if (combinedRatesOf2023(periodStart)) return {800, 1700, 2500, 3350};
    return {900, 1800, 2700, 3600};
}

// Marginal bands: each rate applies to the part of y inside its band, and base1 to base3 are the
// tax of the full bands below. With the 2023 rates, 100,000 gives 7,000 on the first 87,500 plus
// 17% of 12,500, or 2,125, in total 9,125. A negative y stays in the first band and gives a
// negative tax.
Amount combinedReceiptsTax(Amount y, Date periodStart) {
    const CombinedRates r = combinedRates(periodStart);
    const Amount b1 = Amount::fromDollars(87500), b2 = Amount::fromDollars(122500), b3 = Amount::fromDollars(157500);
    const Amount base1 = rateOf(b1, r.l1);
    const Amount base2 = base1 + rateOf(b2 - b1, r.l2);
    const Amount base3 = base2 + rateOf(b3 - b2, r.l3);
    if (y <= b1) return rateOf(y, r.l1);
    if (y <= b2) return base1 + rateOf(y - b1, r.l2);
    if (y <= b3) return base2 + rateOf(y - b2, r.l3);
    return base3 + rateOf(y - b3, r.l4);
}

std::string missingCombinedTaxMessage(Date monthEnd) {
    return "MISSING THE 'Combined Tax' FOR " + twoDigits(monthEnd.month()) + "/" + std::to_string(monthEnd.year()) +
           "\n\r\r" + "DISPLAY AND 'SAVE G1' (on part 3)" + "\n\r" + "FOR EACH MONTH TO BE INCLUDED." + "\n\r\r" +
           "CLICK 'OK' TO CONTINUE.";
}

FormG1Result FormG1Calculator::compute(const FormG1Input& in) {
    FormG1Result r;
    auto& msgs = r.messages;
    r.rates = combinedRates(in.thisMon1st);

    // Working totals of the computation.
    Amount bingoDep, eBingoDep, eTabGross, eTabPrizes, eTabDep, goodsUsed;
    Amount raffleGross, rafflePrizes, raffleDep, reportedRaffle, raffleLS;
    Amount rbGross, rbPrizes, rbNet, rbDep, ptDep, tbDep, whDep, sbDep;
    Amount gamblingTax, lRecords, begInv89, invoiceSalesTax, bingoPaper, storageBeg, storageEnd;
    int count1B = 0, count1C = 0;
    bool found6E = false, found7E = false;

    dbf::Table& ci = dm_.CheckInfo;
    dbf::Table& inv = dm_.Inv_Info;
    dbf::Table& deals = dm_.DealInfo;
    dbf::Table& games = dm_.GameInfo;
    inv.setFiltered(false);
    deals.setFiltered(false);

    // Step 2: the financial records of the period.
    seekDate(ci, "CHK_DATE", in.thisMon1st);
    // The " A" and "AA" checks wait here until the walk ends.
    std::vector<data::CheckInfoRecord> invoiceChecks;
    for (; !ci.eof(); ci.next()) {
        const data::CheckInfoRecord c = data::CheckInfoRecord::read(ci);
        // The date index puts the records in order, so the first one on or after the next period's
        // start ends the walk. The period includes its first day and excludes nextMon1st.
        if (!(c.CHK_DATE < in.nextMon1st)) break;
        // Codes are two characters wide, and a one-letter code has a leading space: " A" and "AA"
        // are different codes, and "A" alone would match nothing.
        const std::string& code = c.ACCT_NUM;
        const Amount a = c.CHK_AMT;
        if (code == " A" || code == "AA") invoiceChecks.push_back(c);  // after the walk: it reads INV_INFO
        else if (code == "87") r.m87 += a;
        else if (code == "89") {
            // An "89" record counts here when dated on the period's first day; step 3 reads those
            // dated on the previous month's last day as beginning inventory.
            if (c.CHK_DATE == in.thisMon1st) r.mA += a;
        } else if (code == " B") r.mB += a;
        else if (code == " C") r.mC += a;
        else if (code == " D") r.mD += a;
        else if (code == " E") r.mE += a;
        else if (code == " F") r.mF += a;
        else if (code == " G") r.mG += a;
        else if (code == " H") r.mH += a;
        else if (code == " I") r.mI += a;
        else if (code == " J") r.mJ += a;
        else if (code == " K") r.mK += a;
        else if (code == " L") lRecords += a;
        else if (code == " M") r.mM += a;
        else if (code == "LC") r.mLC += a;
        else if (code == "5A" || code == "5B" || code == "5C") r.m5A += a;
        else if (code == "SC") {
            if (core::leadingChars(c.PAY_TO, 6) != "EXEMPT") r.m21 += a;
        } else if (code == "TX") {
            if (in.thisMon1st >= kLayout2015) {
                r.m21 += a;
                gamblingTax += a;
            }
        } else if (code == "7B") r.mTotal7B += a;
        else if (code == "3B") r.mTotal3B += a;
        else if (code == "1A") {
            r.m1A += a;
            ++r.mBingoCnt;
        } else if (code == "1B") {
            r.m1B += a;
            ++count1B;
        } else if (code == "1C" || code == "6C") {
            (code == "1C" ? bingoDep : eBingoDep) += a;
            if (code == "1C") ++count1C;
            // A negative deposit is a losing game; its size and count go to the same totals that
            // lossCheck fills for deals in step 6.
            if (a.isNegative()) {
                r.mAllLCgames += a.abs();
                ++r.mAllLCcnt;
            }
        } else if (code == "1P") bingoDep -= a;
        else if (code == "6A") {
            r.m6A += a;
            ++r.mEBingoCnt;
        } else if (code == "6B") r.m6B += a;
        else if (code == "9A") {
            eTabGross += a;
            ++r.mETabCnt;
        } else if (code == "9B") eTabPrizes += a;
        else if (code == "9C") eTabDep += a;
        else if (code == "22") goodsUsed += a;
        else if (code == "2A") {
            raffleGross += a;
            ++r.mRaffCnt;
        } else if (code == "2B" || code == "2P") rafflePrizes += a;
        else if (code == "2C") raffleDep += a;
        else if (code == "2X" || code == "2R") {
            reportedRaffle += a;
            ++r.mRaffCnt;
            if (code == "2X") r.mSchedER = r.mSaveExempt = true;
        } else if (code == "2D") raffleLS += a;
        else if (code == "86") {
            if (c.CHK_DATE == in.thisMon1st) r.m86 += a;
        } else if (code == "14") {
            r.m14 += a;
            if (!r.m14.isZero()) r.mSchedNRL = true;
        } else if (code == "15") {
            r.m15 += a;
            if (!r.m15.isZero()) r.mSchedER = true;
        }
    }
    // The invoice checks, in date order: the invoices each paid.
    for (const data::CheckInfoRecord& c : invoiceChecks) {
        const bool aa = c.ACCT_NUM == "AA";
        const std::int64_t n = c.CHK_NUM;
        if (aa) r.mA += c.CHK_AMT;
        if (n == 0) {
            // A check without a number cannot name the invoices it paid: it counts as itself on line a.
            if (!aa) r.mA += c.CHK_AMT;
            // No invoice can be matched, so the loop goes on to the next check after counting this
            // one once: "AA" was already added above.
            msgs.push_back(std::string("WITH A CHECK # ") + "0" + " AN INVOICE TEST IS NOT POSSIBLE." + "\n\r" +
                           "CLICK 'OK' TO CONTINUE.");
            continue;
        }
        Amount paid;
        bool any = false;
        // invoicesAccepted takes its criteria from these fields of the data module, so they have
        // to be set before the call. It hands back bookmarks, and each record is then reached by
        // its bookmark.
        dm_.mTestType = 1;
        dm_.mCheckNum = static_cast<std::int32_t>(n);
        for (const dbf::Table::Bookmark b : data::invoicesAccepted(dm_)) {
            any = true;
            inv.gotoBookmark(b);
            const data::Inv_InfoRecord i = data::Inv_InfoRecord::read(inv);
            const Amount four = i.OTHER + i.GAME_DUE + i.SLS_TAX + i.GAME_TAX;
            paid += four;
            if (!aa) r.mA += four;
        }
        // Rounded after each check, so fractions of a cent do not build up from one check to the
        // next.
        r.mA = r.mA.roundedToCents();
        // With no invoice found, paid stays zero, so a check of a non-zero amount gets this
        // message and the difference message for its full amount.
        if (!any) msgs.push_back("NO INVOICE WAS FOUND/PAID-BY CHECK #" + std::to_string(n) + kNoInvoiceTail);
        if (paid != c.CHK_AMT) msgs.push_back(invoiceDifferenceMessage(aa, n, paid - c.CHK_AMT));
    }

    // Step 3: last month's carry-over.
    Amount lastYtdTax;
    // Carry-over records are dated exactly on the previous month's last day. The found flags tell
    // a missing record from one with a zero amount; step 18 needs that difference.
    seekDate(ci, "CHK_DATE", in.prevMonEnd);
    for (; !ci.eof() && CHECKINF::CHK_DATE.get(ci) == in.prevMonEnd; ci.next()) {
        const std::string code = CHECKINF::ACCT_NUM.get(ci);
        if (code == "89") begInv89 += CHECKINF::CHK_AMT.get(ci);
        else if (code == "6E") {
            r.m6E += CHECKINF::CHK_AMT.get(ci);
            found6E = true;
        } else if (code == "7E") {
            r.m7E += CHECKINF::CHK_AMT.get(ci);
            found7E = true;
        }
    }

    // Step 4: raffle tickets added.
    seekDate(ci, "CHK_DATE", in.thisMon1st);
    // These "89" records, whose site begins with "R", were already added to line a in step 2; here
    // they also count as purchased inventory.
    for (; !ci.eof() && CHECKINF::CHK_DATE.get(ci) == in.thisMon1st; ci.next())
        if (CHECKINF::ACCT_NUM.get(ci) == "89" && core::leadingChars(CHECKINF::SITE.get(ci), 1) == "R")
            r.mPurchInv += CHECKINF::CHK_AMT.get(ci);

    // Step 5: the invoices of the period.
    seekDate(inv, "INV_DATE", in.thisMon1st);
    for (; !inv.eof() && INV_INFO::INV_DATE.get(inv) < in.nextMon1st; inv.next()) {
        // Sales tax is taken from every invoice of the period, the game amount from those marked
        // as bingo invoices.
        invoiceSalesTax += INV_INFO::SLS_TAX.get(inv);
        if (INV_INFO::BING_INV.get(inv)) bingoPaper += INV_INFO::GAME_DUE.get(inv);
    }

    // Step 6: the deals closed in the period.
    dm_.mTestType = 6;
    dm_.mBegDate = in.thisMon1st;
    dm_.mEndDate = in.nextMon1st;
    for (const dbf::Table::Bookmark b : data::dealsAccepted(dm_)) {
        deals.gotoBookmark(b);
        const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        const int t = d.GAME_TYPE;
        // Closing a deal of these types lowers purchases by its cost and ends its part here: no
        // gross, prizes or game count.
        if (oneOf(t, {7, 8, 9, 46, 56})) {
            r.mPurchInv -= d.GAME_COST;
            continue;
        }
        const bool pt = oneOf(t, {1, 10, 11, 18, 19, 21}), tb = oneOf(t, {2, 12, 20, 22}),
                   wh = oneOf(t, {3, 13, 23, 30}), sb = oneOf(t, {40, 41, 42}), rb = oneOf(t, {50, 51, 52});
        if (!(pt || tb || wh || sb || rb)) continue;
        const auto game = locateGame(games, d.MANF_FORM);
        // A deal whose game is not found is still counted, with a price, play count and standard
        // prizes of zero: its gross is zero and its net is minus its prizes.
        if (!game) msgs.push_back(missingGameMessage(d.SERIAL_NUM));
        const Amount price = game ? game->PRICE_PLAY : Amount();
        const Amount idealGross = price * (game ? game->PLAYS_DEAL : 0);
        const Amount unsold = price * d.UNSOLD_TIC;
        // For a price of 1.00, 500 plays and 20 unsold tickets the gross is 480. With 350 in
        // prizes paid the net is 130, and with standard prizes of 370 and none added, unpaid is
        // 20.
        const Amount gross = idealGross - unsold;
        const Amount prizes = d.TAX_PRIZES;
        const Amount net = gross - prizes;
        const Amount unpaid = (game ? game->STD_PRIZES : Amount()) + d.ADD_PRIZES - prizes;
        const Amount deposit = d.AMOUNT_DEP;
        // Called for the pt, tb and sb deals; the wh and rb deals do not enter the losing-game
        // totals.
        const auto lossCheck = [&] {
            if (deposit.isNegative()) {
                r.mAllLCgames += deposit.abs();
                ++r.mAllLCcnt;
            }
        };
        if (pt) {
            r.m8A += gross, r.m8B += prizes, r.m8C += net, ptDep += deposit;
            r.mTotUnsold += unsold;
            r.mTotUnUsed += unpaid;
            ++r.mPTgame;
            lossCheck();
        } else if (tb) {
            r.m7A += gross, r.m7B += prizes, r.m7C += net, tbDep += deposit;
            ++r.mTBgame;
            lossCheck();
        } else if (wh) {
            r.m3A += gross, r.m3B += prizes, r.m3C += net, whDep += deposit;
            // The form number is upper-cased first, so the prefix matches in either case. Both
            // counts share the m3 amounts.
            if (core::leadingChars(core::upperCase(d.MANF_FORM), 7) == "GT-1TW1") ++r.mWTgame;
            else ++r.mWHgame;
        } else if (sb) {
            r.mSBA += gross, r.mSBB += prizes, r.mSBC += net, sbDep += deposit;
            ++r.mSBgame;
            lossCheck();
        } else {
            rbGross += gross, rbPrizes += prizes, rbNet += net, rbDep += deposit;
            ++r.mRBgame;
        }
        ++r.mGameCount;
        r.mUsedInv += d.GAME_COST;
    }

    // Step 7: deal dates and the inventory of the deals not closed before the period.
    inv.setIndexName("INVOICE");
    dm_.mTestType = 5;
    dm_.mSiteDate = in.thisMon1st;
    for (const dbf::Table::Bookmark b : data::dealsAccepted(dm_)) {
        deals.gotoBookmark(b);
        const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
        const int t = d.GAME_TYPE;
        // A deal still open has no closing date later than the null date, which keeps it out of
        // both date checks.
        const bool closed = d.DATE_CLOSE > Date::nullDate();
        if (closed && d.DATE_SITE > d.DATE_CLOSE) msgs.push_back(dealDateMessage("RECEIVED", d.SERIAL_NUM));
        if (playedType(t) && closed && d.DATE_OPEN > d.DATE_CLOSE)
            msgs.push_back(dealDateMessage("OPEN", d.SERIAL_NUM));
        if (!inventoryType(t)) continue;
        const bool atOrg = d.SITE == "000";
        if (!atOrg) {
            // A deal received on the period's last day is in neither branch; the storage test
            // below, which uses the same day with >=, takes it instead.
            if (d.DATE_SITE < in.thisMon1st) r.mBegInv += d.GAME_COST;
            else if (d.DATE_SITE < in.thisMonEnd) r.mPurchInv += d.GAME_COST;
        }
        // The deal's invoice: by its number, then its distributor among the invoices of that number.
        const std::string number = core::trimmed(d.INVOICE);
        bool found = false;
        Date invDate;
        for (inv.findNearest(d.INVOICE); !inv.eof(); inv.next()) {
            // The invoices of one number lie together under this index, so the search stops at the
            // first other number. Trimming makes padding on either side irrelevant.
            if (core::trimmed(INV_INFO::INVOICE.get(inv)) != number) break;
            if (INV_INFO::DIST_LIC.get(inv) == d.DIST_LIC) {
                found = true;
                invDate = INV_INFO::INV_DATE.get(inv);
                break;
            }
        }
        // Without its invoice a deal keeps the site amounts added above but takes no part in
        // storage.
        if (!found) continue;
        // Storage means invoiced but not yet at a site. For April, a deal costing 100, invoiced
        // March 20 and received April 5, added 100 to purchases above and adds 100 to storageBeg,
        // none to storageEnd. Step 8 then puts 100 in beginning inventory and takes 100 off
        // purchases, so nothing is counted twice.
        if (invDate < in.thisMon1st && (atOrg || d.DATE_SITE >= in.thisMon1st)) storageBeg += d.GAME_COST;
        if (!(invDate > in.thisMonEnd) && (atOrg || d.DATE_SITE >= in.thisMonEnd)) storageEnd += d.GAME_COST;
    }

    // Steps 8 to 10: the inventory.
    r.mBegInv += storageBeg + begInv89;
    r.mPurchInv += (storageEnd - storageBeg) + bingoPaper + invoiceSalesTax;
    // Sales tax goes into purchases and use alike, so it raises both lines and leaves the ending
    // inventory unchanged.
    r.mUsedInv += goodsUsed + invoiceSalesTax;
    r.mAvailInv = r.mBegInv + r.mPurchInv;
    r.mEndInv = r.mAvailInv - r.mUsedInv;

    // Step 11: the start banks saved with the month's Form G1.
    Amount startBanks;
    seekDate(ci, "CHK_DATE", in.nextMon1st);
    for (; !ci.eof() && CHECKINF::CHK_DATE.get(ci) == in.nextMon1st; ci.next())
        if (CHECKINF::ACCT_NUM.get(ci) == "86") startBanks += CHECKINF::CHK_AMT.get(ci);
    {
        dbf::Table& sp = dm_.Spreader;
        sp.setFiltered(false);
        sp.setIndexName("MONTH");
        if (!sp.active()) sp.open();
        if (sp.findKey(in.thisMonEnd)) {
            // The amount saved with the form is the one kept. The "86" records dated on the next
            // period's first day serve to compare with it, and a difference gives an advisory.
            // Without a saved record for the month there is no comparison.
            r.m24B = data::SPREADER::M23B.get(sp);
            if (r.m24B != startBanks) msgs.push_back(kStartBankAdvisory);
        }
    }

    // Step 12: lines 1 to 11 and the cash long or short.
    r.m1C = r.m1A - r.m1B;
    if (count1C != count1B || count1C != r.mBingoCnt) msgs.push_back(kBingoCounts);
    {
        Amount g = raffleGross + reportedRaffle + raffleLS, p = rafflePrizes;
        // A deposit decides how the raffle is rebuilt. With a reported gross of 1,000 and a
        // deposit of 400, the missing 600 is added to prizes. With no reported raffle, gross is
        // deposit plus prizes plus the "2D" amount: 300 and 200 make 500, in place of the "2A"
        // sum. With no deposit the recorded amounts stand.
        if (!raffleDep.isZero() && !reportedRaffle.isZero()) p += reportedRaffle - raffleDep;
        else if (!raffleDep.isZero()) g = raffleDep + p + raffleLS;
        r.m2A = g + rbGross;
        r.m2B = p + rbPrizes;
        r.m2C = r.m2A - r.m2B;
    }
    r.m4A = r.m1A + r.m2A + r.m3A;
    r.m4B = r.m1B + r.m2B + r.m3B;
    r.m4C = r.m1C + r.m2C + r.m3C;
    r.m6C = r.m6A - r.m6B;
    r.m5C = r.m5A;
    const Amount interest = dollars(r.m5A);
    r.m9A = eTabGross;
    r.m9B = eTabPrizes;
    r.m9C = r.m9A - r.m9B;
    r.m10A = r.m4A + r.m5A + r.m6A + r.m7A + r.m8A + r.m9A + r.mSBA;
    r.m10B = r.m4B + r.m6B + r.m7B + r.m8B + r.m9B + r.mSBB;
    r.m10C = r.m4C + r.m5C + r.m6C + r.m7C + r.m8C + r.m9C + r.mSBC;
    // Each bracket is net less deposit: a net of 130 with 125 deposited adds 5 as cash short, and
    // depositing more than the net lowers the line. The recorded raffles have no such bracket and
    // enter through raffleLS.
    r.mL = lRecords + (r.m1C - bingoDep) + raffleLS + (r.m3C - whDep) + (r.m6C - eBingoDep) + (r.m7C - tbDep) +
           (r.m8C - ptDep) + (r.m9C - eTabDep) + (rbNet - rbDep) + (r.mSBC - sbDep);
    r.m23 = r.mA + r.mB + r.mC + r.mD + r.mE + r.mF + r.mG + r.mH + r.mI + r.mJ + r.mK + r.mL - r.mM;
    r.m23A = r.m23;

    // Step 13: the combined receipts tax (lines 13 and 19).
    lastYtdTax = r.m7E;
    r.m7E = Amount();
    // m6E grows from last month's year-to-date receipts to this month's. The tax is taken on that
    // total and last month's tax subtracted: at the 2023 rates, 80,000 before and 100,000 now give
    // 9,125 less 6,400, so 2,725 for this month.
    r.m6E += interest + r.m6C + r.m7C + r.m8C + dollars(r.m9C);
    r.m7E = dollars(combinedReceiptsTax(r.m6E, in.thisMon1st));
    Amount change = r.m7E - lastYtdTax;
    if (change.isNegative()) {
        r.m18 = change;
        change = Amount();
    }
    r.m18 = dollars(r.m18);
    change = dollars(change);
    // Rounded after the tax was computed, so the bands saw the unrounded receipts.
    r.m6E = dollars(r.m6E);
    r.m12 = change;
    if (in.forMonths > 1) {
        r.m12 = Amount();
        Date monthEnd = in.thisMonEnd;
        for (int i = 0; i < in.forMonths; ++i) {
            bool found = false;
            seekDate(ci, "CHK_DATE", monthEnd);
            for (; !ci.eof() && CHECKINF::CHK_DATE.get(ci) == monthEnd; ci.next())
                if (CHECKINF::ACCT_NUM.get(ci) == "81" && CHECKINF::SITE.get(ci) == "000") {
                    r.m12 += CHECKINF::CHK_AMT.get(ci);
                    found = true;
                }
            if (!found) {
                r.monthsWithout81.push_back(monthEnd);
                // When called for the LG100 a missing month sets a flag for the caller instead of
                // adding a message; the month is listed in both cases.
                if (in.fromLG100) r.noYTD = true;
                else msgs.push_back(missingCombinedTaxMessage(monthEnd));
            }
            // The day before the first of the month is the previous month's end, whatever its
            // length.
            monthEnd = monthEnd.firstOfMonth().addDays(-1);
        }
    }

    // Step 14: the net receipts tax and the credits (lines 12, 14 to 18).
    const bool notes = !in.print && in.mainFromMain;
    if (notes && r.m4C > Amount() && r.m14 > Amount()) {
        msgs.push_back(kCreditCarried);
        r.mSchedNRL = true;
    }
    if (notes && r.m4C.isNegative() && !r.m14.isNegative()) {
        msgs.push_back(std::string(kLossHead) + (r.m14 > Amount() ? " " : "") + kLossTail);
        r.mSchedNRL = true;
    }
    if (r.mSaveExempt && r.m15.isZero() && !in.print) msgs.push_back(kExemptNoCredit);
    if (r.m15 > Amount() && notes) {
        msgs.push_back(kExemptCredit);
        r.mSchedER = true;
    }
    r.m11 = r.m4C > Amount() ? eightAndAHalfPercentInDollars(r.m4C) : Amount();
    r.m13 = r.m11 + r.m12;
    r.m14A = r.m14;
    // The credit as recorded is kept here, since below m14 becomes the part used and m14A the part
    // left to carry.
    r.m14Old = r.m14;
    r.m14 = Amount();
    // A loss adds its 8.5% to the credit carried in, the sum in whole dollars.
    r.m14A = eightAndAHalfPercentInDollars(r.m4C.isNegative() ? r.m4C.abs() : Amount(), r.m14A);
    if (r.m4C.isNegative()) r.mSchedNRL = true;
    // The credit can pay no more than the tax on this net. A net of 1,000 allows 85: a credit of
    // 100 uses 85 and carries 15, a credit of 60 is used up.
    if (r.m4C > Amount()) {
        const Amount b = eightAndAHalfPercentInDollars(r.m4C);
        if (r.m14A > b) {
            r.m14 = b;
            r.m14A -= b;
        } else {
            r.m14 = r.m14A;
            r.m14A = Amount();
        }
    }
    r.m14 = dollars(r.m14);
    r.m15 = dollars(r.m15);
    r.m16 = r.m14 + r.m15;
    if (!(r.m16 > r.m13)) {
        r.m17 = r.m13 - r.m16;
    } else {
        r.m17 = Amount();
        // The net receipts credit is used first; the exempt raffle credit pays what tax it leaves, and
        // what it does not pay carries to next month. A period whose combined tax adds up below the net
        // receipts credit (typed "81" records below zero) uses none of it: more than the credit can
        // never be left over.
        const Amount taxLeft = r.m13 > r.m14 ? r.m13 - r.m14 : Amount();
        // With a tax of 100, a net receipts credit of 85 and a raffle credit of 40, 15 of tax is
        // left and 25 of the raffle credit carries over.
        r.m15A = r.m15 - taxLeft;
    }
    if (r.m15A > Amount()) r.mSchedER = true;
    if (r.m14A > Amount()) r.mSchedNRL = true;
    r.m17 = dollars(r.m17);

    // Step 15: the regulatory fee, 0.125% of line 11A, and the total tax due.
    r.m19 = dollars(fraction(r.m10A, 125, 100000) + Amount::fromRaw(10));
    r.m20 = r.m17 + r.m18 + r.m19;

    // Step 16: lawful purpose expenditures and the net profit.
    r.m21A = r.m21;
    r.m21 = dollars(r.m21 - gamblingTax);
    r.m22 = r.m20 + r.m21;
    r.m26 = r.m10C - r.m20 - r.m23;

    // Step 17: raffle advisories.
    if (in.fromMainCopy && !in.print) {
        // The first test needs zero prizes and the second prizes above the gross, so at most one
        // applies to a positive gross.
        if (r.m2A > Amount() && r.m2B.isZero()) msgs.push_back(kRaffleNoPrizes);
        if (r.m2B > r.m2A && !r.m2B.isZero()) msgs.push_back(kRafflePrizesOver);
    }

    // Step 18.
    r.mYear = in.thisMon1st.year();
    r.mMonth = in.thisMon1st.month();
    r.mDay = in.thisMon1st.day();
    if (in.forMonths == 1 && (!found6E || !found7E) && r.mMonth != 7 && in.fromMainCopy) msgs.push_back(kNoPreviousYTD);
    return r;
}

}  // namespace taxreturn
