/*
 * Works out what closing a deal needs: the long or short of its deposit, the prizes, deposit and
 * dates to propose, the game type code to store, and the values read from typed text. The
 * functions keep no state and save nothing; they answer from their arguments, and an empty
 * optional means no proposal or text that does not read. The date functions share datePresent as
 * their test for a date that was really given.
 */
#include "activity/DealResultCalc.h"

#include <cctype>
#include <charconv>

#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/DealGameType.h"

namespace activity {

namespace {

const core::Date kNoLaterThan = core::Date::fromYmd(2000, 1, 2);

bool oneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

}  // namespace

// 01/02/2000 and everything before it counts as not given; 01/03/2000 is the first date taken as
// present.
bool datePresent(core::Date d) { return d > kNoLaterThan; }

// The value is net less deposit, so above 0 means short, the opposite sign to
// BingoFigures::longShort. At 1.00 a play, 1000 plays with 100 unsold gross 900; prizes of 700
// leave 200, and a deposit of 190 gives 10, "Short by" 10.
LongShort DealResultCalc::longShort(const DealFigures& f) {
    LongShort r;
    r.gross = f.pricePerPlay * (f.playsPerDeal - f.unsold);
    r.net = r.gross - f.prizes;
    r.value = r.net - f.deposit;
    r.note = r.value.isZero() ? "Right On" : (r.value.isNegative() ? "Long by" : "Short by");
    r.shown = r.value.abs();
    return r;
}

std::optional<core::Amount> DealResultCalc::proposedPrizes(const DealFigures& f, ClosingFamily family) {
    // Any unsold plays or prizes already entered stop the proposal, so it never replaces an
    // entered figure.
    if (f.unsold != 0 || !f.prizes.isZero()) return std::nullopt;
    if (family != ClosingFamily::TipBoards && family != ClosingFamily::PaddleTickets) return std::nullopt;
    return f.idealPrizes;
}

std::optional<core::Amount> DealResultCalc::proposedDeposit(const DealFigures& f, bool closeGiven) {
    if (!closeGiven || !f.deposit.isZero() || f.prizes.isZero()) return std::nullopt;
    // Proposing the net makes the long/short come out at 0.
    return longShort(f).net;
}

DealDates DealResultCalc::shownDates(const DealDates& record, const DealDates& last, core::Date today,
                                     ClosingFamily family) {
    DealDates shown;
    // Each date falls back from the record to the last one used, then to a day counted from today.
    shown.open = datePresent(record.open) ? record.open : datePresent(last.open) ? last.open : today.addDays(-7);
    if (datePresent(record.close))
        shown.close = record.close;
    else if (family == ClosingFamily::SportsBoards)
        shown.close = core::Date::nullDate();
    else
        shown.close = datePresent(last.close) ? last.close : today.addDays(-6);
    if (datePresent(record.deposit))
        shown.deposit = record.deposit;
    else {
        const core::Date lastDeposit = datePresent(last.deposit) ? last.deposit : core::Date::nullDate();
        // The proposed deposit is not before the close shown: a close of 03/14 with a last deposit
        // of 03/10 gives 03/14. A deposit date already in the record is shown unchanged.
        shown.deposit = std::max(shown.close, lastDeposit);
    }
    return shown;
}

std::optional<core::Date> DealResultCalc::proposedClose(core::Date opened, core::Date lastClose,
                                                        ClosingFamily family) {
    if (family == ClosingFamily::SportsBoards || family == ClosingFamily::RaffleBoards) return std::nullopt;
    return datePresent(lastClose) ? lastClose : opened.addDays(2);
}

core::Date DealResultCalc::proposedDeposit(core::Date closed, core::Date lastDeposit, core::Date today) {
    // An absent close date is earlier than any present one, so the last deposit date wins by
    // itself.
    if (datePresent(lastDeposit)) return std::max(closed, lastDeposit);
    return datePresent(closed) ? closed : today;
}

bool DealResultCalc::depositDateMissing(core::Date deposit, core::Amount amount, bool recorded) {
    // A deal with no deposit amount and none recorded may go without a date.
    return !datePresent(deposit) && (!amount.isZero() || recorded);
}

// The text says the proposed date is already set and nothing was saved, so the caller must do the
// first and hold back the save.
std::string DealResultCalc::depositDateMissingMessage(core::Date proposed) {
    return "THE DEPOSIT DATE IS NOT GIVEN (" + core::Date::nullDate().toString() +
           "): A DEPOSIT IS RECORDED ON THE DAY IT WENT TO THE BANK.\n\rTHE DEPOSIT DATE IS NOW " + proposed.toString() +
           ": CHECK IT AND SAVE AGAIN.\n\rNOTHING HAS BEEN SAVED.\n\r\rCLICK 'OK' TO CONTINUE.";
}

int DealResultCalc::familyCode(ClosingFamily family) {
    switch (family) {
        case ClosingFamily::Pulltabs: return 1;
        case ClosingFamily::SportsBoards: return 40;
        case ClosingFamily::TipBoards: return 2;
        case ClosingFamily::RaffleBoards: return 50;
        case ClosingFamily::PaddleTickets: return 3;
    }
    return 1;
}

// Folds the variants of a code into their family; an unknown code comes back as itself, which
// sends composedCode to its default branch.
int DealResultCalc::dealFamily(int gameType) {
    if (oneOf(gameType, {1, 10, 11, 18, 19, 21})) return 1;
    if (oneOf(gameType, {2, 12, 20, 22})) return 2;
    if (oneOf(gameType, {3, 13, 23, 30})) return 3;
    if (oneOf(gameType, {40, 41, 42})) return 40;
    if (oneOf(gameType, {50, 51, 52})) return 50;
    return gameType;
}

int DealResultCalc::composedCode(int gameType, PlayedThru playedThru, ClosingFamily family) {
    // Fund loss and destroyed are states no "Played thru" item can say: closing must not erase them.
    if (gameType == 18 || gameType == 19) return gameType;
    // The item's value indexes lists of four without a check, so it must be 0 to 3 and follow
    // their order. For type 12, item 0 gives 20 and item 3 gives 2; only the first family has
    // different codes for items 1 and 2.
    const int i = static_cast<int>(playedThru);
    switch (dealFamily(gameType)) {
        case 1: return std::initializer_list<int>{10, 11, 21, 1}.begin()[i];
        case 2: return std::initializer_list<int>{20, 12, 12, 2}.begin()[i];
        case 3: return std::initializer_list<int>{30, 13, 13, 3}.begin()[i];
        case 40: return std::initializer_list<int>{41, 42, 42, 40}.begin()[i];
        case 50: return std::initializer_list<int>{51, 52, 52, 50}.begin()[i];
        default: return familyCode(family);
    }
}

std::optional<std::int64_t> DealResultCalc::readUnsold(const std::string& typed, std::int64_t plays) {
    const std::string t = core::trimmed(typed);
    if (t.empty()) return 0;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be the number, so "12a" is refused.
    if (ec != std::errc() || end != t.data() + t.size() || n < 0) return std::nullopt;
    // All plays may be unsold, but not more; when the number of plays is not known, 99999 is the
    // limit.
    if (n > (plays > 0 ? plays : 99999)) return std::nullopt;
    return n;
}

std::optional<core::Amount> DealResultCalc::readMoney(const std::string& typed) {
    return core::typedAmount(typed, 2);
}

std::optional<core::Date> DealResultCalc::readTypedDate(const std::string& typed) {
    const std::string t = core::trimmed(typed);
    int m = 0, d = 0, y = 0;
    char s1 = 0, s2 = 0;
    int used = 0;
    // %n is not counted in sscanf's result, hence 5; comparing it with the length refuses text
    // after the year.
    if (std::sscanf(t.c_str(), "%d%c%d%c%d%n", &m, &s1, &d, &s2, &y, &used) != 5 || s1 != '/' || s2 != '/' ||
        used != static_cast<int>(t.size()))
        return std::nullopt;
    const std::size_t yearDigits = t.size() - t.rfind('/') - 1;
    if (yearDigits == 2) y += 1900;
    else if (yearDigits != 4) return std::nullopt;
    // "3/5/85" stays 1985, while "3/5/24" becomes 1924 and then 2024. The validity check must come
    // after this: 2/29/00 exists in 2000 but not in 1900.
    if (y < 1980) y += 100;
    if (!core::Date::isValidYmd(y, m, d)) return std::nullopt;
    return core::Date::fromYmd(y, m, d);
}

// Exactly 30 days ahead is still accepted; the 31st day counts as future.
bool DealResultCalc::futureDate(core::Date d, core::Date today) { return d > today.addDays(30); }

}  // namespace activity
