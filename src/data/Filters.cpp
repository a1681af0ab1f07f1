#include "data/Filters.h"

#include <cmath>

#include "data/TextCase.h"

namespace data {

namespace {

std::string text(dbf::Table& t, const char* field) { return t.field(field).asString(); }
core::Date date(dbf::Table& t, const char* field) { return t.field(field).asDate(); }
bool logical(dbf::Table& t, const char* field) { return t.field(field).asBoolean(); }

bool isNull(core::Date d) { return d.isNull(); }
// d in [from, to)
bool inPeriod(core::Date d, core::Date from, core::Date to) { return d >= from && d < to; }

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The first n characters of s (all of s when shorter). Texts are UTF-8: an accented letter is one
// character of two bytes, and is never split.
std::string leading(const std::string& s, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < s.size(); ++chars) {
        if (chars == n) break;
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    }
    return s.substr(0, end);
}

// The number of characters of a UTF-8 text.
std::size_t length(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool isMoveOrReturnCode(std::int64_t gameType) { return gameType >= 4 && gameType <= 9; }

}  // namespace

bool siteInfoAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return logical(t, "SITE_ACT");
        case 2: return logical(t, "SITE_BINGO");
        default: return true;
    }
}

bool dealInfoAccepts(const FilterParams& p, dbf::Table& t) {
    if (p.mTestType < 1 || p.mTestType > 15) return true;
    const auto site = [&] { return text(t, "SITE"); };
    const auto closed = [&] { return date(t, "DATE_CLOSE"); };
    switch (p.mTestType) {
        case 1:
            if (site() != p.mSITE) return false;
            if (!p.mUseClose)
                return text(t, "SERIAL_NUM") != "NEW SITE" && inPeriod(date(t, "DATE_DEPOS"), p.mBegDate, p.mEndDate);
            return inPeriod(closed(), p.mBegDate, p.mEndDate) && !isNull(closed());
        case 2: {
            if (site() != p.mSITE) return false;
            const core::Date c = closed();
            return date(t, "DATE_SITE") < p.mSiteDate && (c >= p.mSiteDate || isNull(c));
        }
        case 3: {
            if (site() != p.mSITE) return false;
            const core::Date s = date(t, "DATE_SITE");
            const core::Date c = closed();
            return (s < p.mEndDate && s > core::Date::nullDate() && isNull(c)) || (s < p.mEndDate && c >= p.mEndDate) ||
                   inPeriod(c, p.mBegDate, p.mEndDate);
        }
        case 4: return text(t, "DIST_LIC") == p.mDISTLIC && text(t, "INVOICE") == p.mINVOICE;
        case 5: {
            const core::Date c = closed();
            return c >= p.mSiteDate || isNull(c);
        }
        case 6: return inPeriod(closed(), p.mBegDate, p.mEndDate) && !isNull(closed());
        case 7:
            if (p.mSITE != "000")
                return site() == p.mSITE && isNull(closed()) && t.field("GAME_TYPE").asInteger() < 60;
            return isNull(closed());
        case 8: {
            const core::Date c = closed();
            return (c < p.mEndDate && !isNull(c)) || text(t, "SERIAL_NUM") == "OPEN-B4" ||
                   t.field("GAME_COST").asAmount().isZero();
        }
        case 9: return site() == p.mSITE;
        case 10:
            return site() == p.mSITE && leading(trimmed(text(t, "INITIAL")), p.mIDlen) == p.mID &&
                   inPeriod(closed(), p.mBegDate, p.mEndDate);
        case 11: return trimmed(text(t, "BOX")) == p.mBoxID;
        case 12: return upperCase(text(t, "MANF_FORM")) == p.mFORM;
        case 13: {
            if (t.field("GAME_COST").asAmount() != p.mGameCost) return false;
            return isMoveOrReturnCode(t.field("GAME_TYPE").asInteger()) ? p.mGameType == 3 : p.mGameType == 0;
        }
        case 14:
            return isMoveOrReturnCode(t.field("GAME_TYPE").asInteger()) &&
                   inPeriod(date(t, "DATE_OPEN"), p.mFromDate, p.mToDate);
        case 15: return site() == p.mSITE && isNull(closed());
    }
    return true;
}

bool checkInfoAccepts(FilterParams& p, dbf::Table& t) {
    p.mPAYNUM = upperCase(p.mPAYNUM);
    const std::size_t L = length(p.mPAYNUM);
    const auto acct = [&] { return text(t, "ACCT_NUM"); };
    const auto site = [&] { return text(t, "SITE"); };
    const auto oneOf = [](const std::string& v, std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (v == c) return true;
        return false;
    };
    switch (p.mTestType) {
        case 1: {
            if (!(date(t, "CHK_DATE") < p.mToDate)) return false;
            const core::Date cleared = date(t, "CLR_BY");
            return text(t, "CHK_SUB") == "*" || (cleared > p.mToDate && cleared > core::Date::nullDate());
        }
        case 2: return date(t, "CHK_DATE") < p.mEndDate;
        case 3: return acct() == p.mACCTNUM;
        case 4: return site() == p.mSITE && acct() == p.mACCTNUM;
        case 5: return site() == p.mSITE;
        case 6: {
            // 0.26 either side of the sought amount, both bounds excluded. The stored amount is
            // compared exactly, in ten-thousandths.
            const std::int64_t amount = t.field("CHK_AMT").asAmount().raw();
            return p.mAMTNUM.raw() - 2600 < amount && amount < p.mAMTNUM.raw() + 2600;
        }
        case 7: return leading(upperCase(text(t, "PAY_TO")), L) == p.mPAYNUM;
        case 8: return text(t, "CHK_SUB") == "#";
        case 9: return leading(upperCase(text(t, "COMMENT")), L) == p.mPAYNUM;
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
        case 1: return std::llround(t.field("CHK_NUM").asFloat()) == p.mCheckNum;
        case 2: return text(t, "SITE") == p.mSITE;
        case 3: return text(t, "SITE") == p.mSITE && logical(t, "BING_INV");
        case 4: return logical(t, "BING_INV");
        case 5: {
            // Every record examined is searched for, whatever its date.
            p.mINVOICE = text(t, "INVOICE");
            const bool hasDeal = dealWithInvoice(p.mINVOICE);
            return date(t, "INV_DATE") < p.mEndDate && !hasDeal;
        }
        default: return false;
    }
}

namespace {

bool reportPeriod(const FilterParams& p, dbf::Table& t) {
    return inPeriod(date(t, "CHK_DATE"), p.mFromDate, p.mToDate);
}

}  // namespace

bool report_CAccepts(const FilterParams& p, dbf::Table& t) {
    if (p.mTestType < 1 || p.mTestType > 4 || !reportPeriod(p, t)) return false;
    switch (p.mTestType) {
        case 2: return leading(lowerCase(text(t, "STATE_CODE")), 6) == p.mSTATECODE;
        case 3: return text(t, "SITE") == p.mSITE;
        case 4: return logical(t, "TRC_ACCT");
        default: return true;
    }
}

bool report_DAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return reportPeriod(p, t);
        case 2: return reportPeriod(p, t) && text(t, "STATE_CODE") == leading(p.mSTATECODE, 6);
        default: return false;
    }
}

bool fandWorkAccepts(const FilterParams& p, dbf::Table& t) {
    switch (p.mTestType) {
        case 1: return text(t, "FORW") == p.mFORW;
        case 2: return text(t, "FORW") == p.mFORW && text(t, "SITE") == p.mSITE;
        default: return false;
    }
}

bool diskPostAccepts(const FilterParams& p, dbf::Table& t) { return text(t, "INV_NUM") == p.mINVOICE; }

}  // namespace data
