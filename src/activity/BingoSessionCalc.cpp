/*
 * Holds the arithmetic and the text rules of a bingo session, with no window or table involved.
 * figures() turns the entries into totals and branches early for e-bingo, where the fee goes
 * through providerFee() and feeText(). The other functions propose prizes and dates, and read or
 * write the typed hour, date and count. They keep no state, so each can be called on its own.
 */
#include "activity/BingoSessionCalc.h"


#include "activity/DealResultCalc.h"
#include "core/Text.h"

namespace activity {

namespace {

const core::Amount kFeeRate = core::Amount::fromRaw(1500);  // 0.15

}  // namespace

bool isEBingo(BingoType type) { return type == BingoType::Egs || type == BingoType::Pilot; }

BingoFigures BingoSessionCalc::figures(const BingoEntries& e) {
    BingoFigures f;
    f.netSales = e.admissions - e.coupons + e.floorSales;
    // For e-bingo the cash entry holds the total prizes and byCheck what the site paid to players.
    // The ideal deposit and longShort are not set on this path.
    if (isEBingo(e.type)) {
        f.totalPrizes = e.cash;
        f.netProfit = f.netSales - f.totalPrizes;
        f.prizeBalance = e.cash - e.byCheck;
        f.feeShown = feeText(e.type, providerFee(f.netProfit, e.taxRate));
        // The fee is read back from its shown text, so the number kept is the one the person sees,
        // after rounding or cutting.
        core::Amount::parse(f.feeShown, f.fee);
        return f;
    }
    f.totalPrizes = e.cash + e.byCheck + e.merchandise + e.linkPool;
    f.netProfit = f.netSales - f.totalPrizes;
    f.idealDeposit = f.netProfit + e.byCheck + e.merchandise + e.linkPool;
    f.longShort = e.deposit - f.idealDeposit;
    return f;
}

// A percentage becomes a fraction: 7.5 gives 0.075, the form providerFee() expects.
core::Amount BingoSessionCalc::salesTaxRate(core::Amount citySalesTaxPercent) {
    return citySalesTaxPercent.dividedBy(100);
}

// Net sales of 1000 propose 700 for Egs and 850 for Pilot. Other types get no proposal, which is
// not the same as a proposal of 0.
std::optional<core::Amount> BingoSessionCalc::proposedPrizes(BingoType type, core::Amount netSales) {
    if (type == BingoType::Egs) return netSales.timesRate(core::Amount::fromRaw(7000));
    if (type == BingoType::Pilot) return netSales.timesRate(core::Amount::fromRaw(8500));
    return std::nullopt;
}

// Tax is charged on the fee, not on the receipts: 300 at a tax rate of 0.07 gives 45 x 1.07 =
// 48.15.
core::Amount BingoSessionCalc::providerFee(core::Amount netReceipts, core::Amount taxRate) {
    return netReceipts.timesRate(kFeeRate).timesRate(core::Amount::fromDollars(1) + taxRate);
}

// A fee of 49.9995 shows as "50.00" for Egs but as "49.99" for Pilot, which also drops trailing
// zeros: 45.10 becomes "45.1" and 45.00 becomes "45".
std::string BingoSessionCalc::feeText(BingoType type, core::Amount fee) {
    if (type != BingoType::Pilot) return fee.roundedToCents().toString();
    // Cut after the second decimal, toward zero.
    const core::Amount cut = core::Amount::fromRaw(fee.raw() / 100 * 100);
    std::string s = cut.toString();
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// The balance is prizes less what the site paid out, so a positive one is owed by the site.
std::string BingoSessionCalc::balanceNote(core::Amount prizeBalance) {
    if (prizeBalance.isZero()) return "";
    return prizeBalance.isNegative() ? "Due You" : "You Owe";
}

// A paper session proposes the next day, e-bingo the 2nd of the following month: December 15, 2025
// gives January 2, 2026.
core::Date BingoSessionCalc::depositDate(BingoType type, core::Date sessionDate) {
    if (!isEBingo(type)) return sessionDate.addDays(1);
    const core::Date next = sessionDate.addMonths(1);
    return core::Date::fromYmd(next.year(), next.month(), 2);
}

std::optional<core::Date> BingoSessionCalc::readDepositDate(const std::string& typed) {
    std::optional<core::Date> d = DealResultCalc::readTypedDate(typed);
    // A year above 2080 is taken as the century before: 2095 becomes 1995, while 2080 stays.
    if (d && d->year() > 2080) d = d->addMonths(-1200);
    return d;
}

// Pads to five characters by length, then puts in a missing colon: "7" gives " 7:00", "730" gives
// " 7:30" and "1030" gives "10:30". The digits are not checked to be a real time.
std::string BingoSessionCalc::normalizedHour(const std::string& typed) {
    std::string t = core::trimmed(typed);
    switch (t.size()) {
        case 0: t = " 7:00"; break;
        case 1: t = " " + t + ":00"; break;
        case 2: t += ":00"; break;
        case 3: t = "  " + t; break;
        case 4: t = " " + t; break;
        default: break;
    }
    if (t.find(':') == std::string::npos && t.size() >= 5) return t.substr(1, 2) + ":" + t.substr(3, 2);
    return t;
}

std::string BingoSessionCalc::sessionTimeText(const std::string& amPm, const std::string& hour,
                                              const std::string& previous) {
    // The time takes the first seven characters ("PM 7:00"); what the record held after it stays where
    // it was, however often the time is written.
    constexpr std::size_t kTimeChars = 7;
    // Two characters of amPm and five of hour, as normalizedHour() pads it, must make up the
    // seven; another length would shift the kept text.
    std::string s = amPm + hour;
    if (!core::trimmed(previous).empty() && previous.size() > kTimeChars) s += previous.substr(kTimeChars);
    return s;
}

// Takes apart what sessionTimeText() wrote: "PM 7:00" gives "PM" and " 7:00". A text of one or two
// characters leaves the hour empty.
std::optional<BingoSessionCalc::SessionTime> BingoSessionCalc::lastSessionTime(const std::string& fedId) {
    if (core::trimmed(fedId).empty()) return std::nullopt;
    SessionTime t;
    t.amPm = fedId.substr(0, 2);
    t.hour = fedId.size() > 2 ? fedId.substr(2, 5) : "";
    return t;
}

std::optional<long> BingoSessionCalc::readCount(const std::string& typed, long most) {
    // A blank box counts as 0, not as a reading error.
    if (core::trimmed(typed).empty()) return 0;
    // The limit is narrowed to int, so most must fit in one.
    return core::wholeNumberIn(typed, 0, static_cast<int>(most));
}

}  // namespace activity
