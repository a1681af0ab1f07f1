/*
 * Record tests for the table filters: each looks at the record the table stands on and answers
 * whether it passes, in most cases by the test chosen in mTestType. Date ranges include their
 * start and exclude their end, and a null closing date means the deal is still open. An unknown
 * test number lets everything through for sites, deals and checks, but nothing for invoices, the
 * two reports and FANDWORK. The check and invoice tests also write to the parameters they are
 * given.
 */
#include "data/Filters.h"

#include "data/DealGameType.h"
#include "data/DealPresence.h"
#include "data/Records.h"
#include "core/Text.h"

namespace data {

namespace {

bool isNull(core::Date d) { return d.isNull(); }
// d in [from, to)
bool inPeriod(core::Date d, core::Date from, core::Date to) { return d >= from && d < to; }

// The number of characters of a UTF-8 text.
std::size_t length(const std::string& s) {
    // Continuation bytes (binary 10xxxxxx) are skipped, so an accented letter of two bytes counts
    // once. This must agree with core::leadingChars, which takes the result as its character
    // count.
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The move and return codes of every family (4 to 9, and the boards' 43, 46, 53, 56), which the
// moved-and-returned search looks for.
bool isMoveOrReturnCode(std::int64_t gameType) {
    // A number outside the code set decodes to nothing and counts as neither a move nor a return.
    const auto type = decodeDealGameType(static_cast<int>(gameType));
    return type && (type->state == DealState::Move || type->state == DealState::Returned);
}

}  // namespace

bool siteInfoAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return SITEINFO::SITE_ACT.get(t);
        case 2: return SITEINFO::SITE_BINGO.get(t);
        default: return true;
    }
}

// For April as the period: a deal received in March and still open passes by the first part, one
// received April 10 and closed May 2 by the second, and one closed April 20 by the third, which
// does not look at the received date.
bool presentInPeriod(core::Date s, core::Date c, core::Date from, core::Date to) {
    return (s < to && s > core::Date::nullDate() && isNull(c)) || (s < to && c >= to) || inPeriod(c, from, to);
}

bool dealInfoAccepts(const FilterParams& p, dbf::Table& t) {
    if (p.mTestType < 1 || p.mTestType > 15) return true;
    const auto site = [&] { return DEALINFO::SITE.get(t); };
    const auto closed = [&] { return DEALINFO::DATE_CLOSE.get(t); };
    switch (p.mTestType) {
        case 1:
            if (site() != p.mSITE) return false;
            // Without mUseClose the period applies to the deposit date, and records with the
            // serial "NEW SITE" are left out.
            if (!p.mUseClose)
                return DEALINFO::SERIAL_NUM.get(t) != "NEW SITE" &&
                       inPeriod(DEALINFO::DATE_DEPOS.get(t), p.mBegDate, p.mEndDate);
            // The null test matters when the period starts at the null date, since open deals
            // would then fall inside it.
            return inPeriod(closed(), p.mBegDate, p.mEndDate) && !isNull(closed());
        case 2: {
            if (site() != p.mSITE) return false;
            const core::Date c = closed();
            // Deals on hand as mSiteDate begins: one that arrived that very day is out, one closed
            // that day is still in.
            return DEALINFO::DATE_SITE.get(t) < p.mSiteDate && (c >= p.mSiteDate || isNull(c));
        }
        case 3:
            return site() == p.mSITE && presentInPeriod(DEALINFO::DATE_SITE.get(t), closed(), p.mBegDate, p.mEndDate);
        case 4: return DEALINFO::DIST_LIC.get(t) == p.mDISTLIC && DEALINFO::INVOICE.get(t) == p.mINVOICE;
        case 5: {
            const core::Date c = closed();
            return c >= p.mSiteDate || isNull(c);
        }
        case 6: return inPeriod(closed(), p.mBegDate, p.mEndDate) && !isNull(closed());
        case 7:
            // Site "000" stands for all sites here, and the limit on the game type applies only
            // when a single site is asked for.
            if (p.mSITE != "000")
                return site() == p.mSITE && isNull(closed()) && DEALINFO::GAME_TYPE.get(t) < 60;
            return isNull(closed());
        case 8: {
            const core::Date c = closed();
            // The serial "OPEN-B4" or a zero cost admits a record whatever its closing date, even
            // when it is still open.
            return (c < p.mEndDate && !isNull(c)) || DEALINFO::SERIAL_NUM.get(t) == "OPEN-B4" ||
                   DEALINFO::GAME_COST.get(t).isZero();
        }
        case 9: return site() == p.mSITE;
        case 10:
            // mIDlen has to be the length of mID in characters: "JO" with 2 finds "JOE", but with
            // 3 it finds only "JO" itself.
            return site() == p.mSITE && core::leadingChars(core::trimmed(DEALINFO::INITIAL.get(t)), p.mIDlen) == p.mID &&
                   inPeriod(closed(), p.mBegDate, p.mEndDate);
        case 11: return core::trimmed(DEALINFO::BOX.get(t)) == p.mBoxID;
        // Only the record's side is capitalized, so mFORM must arrive in capitals or nothing
        // matches.
        case 12: return core::upperCase(DEALINFO::MANF_FORM.get(t)) == p.mFORM;
        case 13: {
            if (DEALINFO::GAME_COST.get(t) != p.mGameCost) return false;
            // mGameType is a switch here, not a stored code: 3 asks for moves and returns, 0 for
            // all other records, and any other value finds nothing.
            return isMoveOrReturnCode(DEALINFO::GAME_TYPE.get(t)) ? p.mGameType == 3 : p.mGameType == 0;
        }
        case 14:
            return isMoveOrReturnCode(DEALINFO::GAME_TYPE.get(t)) &&
                   inPeriod(DEALINFO::DATE_OPEN.get(t), p.mFromDate, p.mToDate);
        case 15: return site() == p.mSITE && isNull(closed());
    }
    return true;
}

bool checkInfoAccepts(FilterParams& p, dbf::Table& t) {
    // Changes the caller's parameter, so that payee and comment searches compare capitals with
    // capitals. Doing it again for the next record alters nothing.
    p.mPAYNUM = core::upperCase(p.mPAYNUM);
    const std::size_t L = length(p.mPAYNUM);
    const auto acct = [&] { return CHECKINF::ACCT_NUM.get(t); };
    const auto site = [&] { return CHECKINF::SITE.get(t); };
    const auto oneOf = [](const std::string& v, std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (v == c) return true;
        return false;
    };
    switch (p.mTestType) {
        case 1: {
            if (!(CHECKINF::CHK_DATE.get(t) < p.mToDate)) return false;
            const core::Date cleared = CHECKINF::CLR_BY.get(t);
            return CHECKINF::CHK_SUB.get(t) == "*" || (cleared > p.mToDate && cleared > core::Date::nullDate());
        }
        case 2: return CHECKINF::CHK_DATE.get(t) < p.mEndDate;
        case 3: return acct() == p.mACCTNUM;
        case 4: return site() == p.mSITE && acct() == p.mACCTNUM;
        case 5: return site() == p.mSITE;
        case 6: {
            // 0.26 either side of the sought amount, both bounds excluded. The stored amount is
            // compared exactly, in ten-thousandths.
            const std::int64_t amount = CHECKINF::CHK_AMT.get(t).raw();
            // For 100.00 (raw 1000000) the accepted raw values run from 997401 to 1002599, so
            // 99.75 passes and 99.74 does not.
            return p.mAMTNUM.raw() - 2600 < amount && amount < p.mAMTNUM.raw() + 2600;
        }
        // A prefix search: the payee is cut to as many characters as were typed, so an empty
        // search text matches every record.
        case 7: return core::leadingChars(core::upperCase(CHECKINF::PAY_TO.get(t)), L) == p.mPAYNUM;
        case 8: return CHECKINF::CHK_SUB.get(t) == "#";
        case 9: return core::leadingChars(core::upperCase(CHECKINF::COMMENT.get(t)), L) == p.mPAYNUM;
        case 10: return oneOf(acct(), {"9A", "9B", "9C"});
        case 11: return oneOf(acct(), {"6A", "6B", "6C"});
        case 12: return oneOf(acct(), {"1A", "1B", "1C", "1P"});
        case 13: return oneOf(acct(), {"9A", "9B", "9C"}) && site() == p.mSITE;
        case 14: return oneOf(acct(), {"6A", "6B", "6C"}) && site() == p.mSITE;
        case 15: return oneOf(acct(), {"1A", "1B", "1C", "1P"}) && site() == p.mSITE;
        default: return true;
    }
}

bool invInfoAccepts(FilterParams& p, dbf::Table& t,
                    const std::function<bool(const std::string& invoice)>& dealWithInvoice) {
    switch (p.mTestType) {
        case 1: return INV_INFO::CHK_NUM.get(t) == p.mCheckNum;
        case 2: return INV_INFO::SITE.get(t) == p.mSITE;
        case 3: return INV_INFO::SITE.get(t) == p.mSITE && INV_INFO::BING_INV.get(t);
        case 4: return INV_INFO::BING_INV.get(t);
        case 5: {
            // Every record examined is searched for, whatever its date.
            p.mINVOICE = INV_INFO::INVOICE.get(t);
            const bool hasDeal = dealWithInvoice(p.mINVOICE);
            // The lookup has already run by now, so a late date does not spare it, and mINVOICE
            // keeps the number of the last record examined.
            return INV_INFO::INV_DATE.get(t) < p.mEndDate && !hasDeal;
        }
        default: return false;
    }
}

namespace {

// REPORT_C and REPORT_D share one layout.
bool reportPeriod(const FilterParams& p, dbf::Table& t) {
    // Reads records of both tables through REPORT_C's field, so a layout change in one table has
    // to be made in the other too.
    return inPeriod(REPORT_C::CHK_DATE.get(t), p.mFromDate, p.mToDate);
}

}  // namespace

bool report_CAccepts(const FilterParams& p, dbf::Table& t) {
    // The period applies to all four tests, so the switch below only narrows it; test 1 is the
    // period alone.
    if (p.mTestType < 1 || p.mTestType > 4 || !reportPeriod(p, t)) return false;
    switch (p.mTestType) {
        // The record's code is lowered and cut to six characters, so mSTATECODE must already be in
        // lower case and no longer than six.
        case 2: return core::leadingChars(core::lowerCase(REPORT_C::STATE_CODE.get(t)), 6) == p.mSTATECODE;
        case 3: return REPORT_C::SITE.get(t) == p.mSITE;
        case 4: return REPORT_C::TRC_ACCT.get(t);
        default: return true;
    }
}

bool report_DAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return reportPeriod(p, t);
        // Here the parameter is the side that is cut to six, and the record's code is compared
        // whole, with case counting.
        case 2: return reportPeriod(p, t) && REPORT_D::STATE_CODE.get(t) == core::leadingChars(p.mSTATECODE, 6);
        default: return false;
    }
}

bool fandWorkAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return FANDWORK::FORW.get(t) == p.mFORW;
        case 2: return FANDWORK::FORW.get(t) == p.mFORW && FANDWORK::SITE.get(t) == p.mSITE;
        default: return false;
    }
}

// Does not look at mTestType: the invoice number is the only test for this table.
bool diskPostAccepts(const FilterParams& p, dbf::Table& t) {
    return sameInvoiceNumber(DISKPOST::INV_NUM.get(t), p.mINVOICE);
}

// " ab12 " and "AB12" are the same number, but blanks inside the text still count. Two blank
// numbers are equal.
bool sameInvoiceNumber(std::string_view a, std::string_view b) {
    return core::upperCase(core::trimmed(a)) == core::upperCase(core::trimmed(b));
}

}  // namespace data
