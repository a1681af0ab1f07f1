#include "core/Amount.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace core {

std::int64_t roundDiv(std::int64_t n, std::int64_t d) {
    if (d < 0) { n = -n; d = -d; }
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) r = -r;
    if (2 * r >= d) q += (n < 0 ? -1 : 1);
    return q;
}

std::int64_t roundDivHalfEven(std::int64_t n, std::int64_t d) {
    if (d < 0) { n = -n; d = -d; }
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) r = -r;
    if (2 * r > d || (2 * r == d && q % 2 != 0)) q += (n < 0 ? -1 : 1);
    return q;
}

Amount Amount::fromDouble(double value) {
    if (!std::isfinite(value)) return Amount();
    const double magnitude = std::fabs(value);
    // Far below half a ten-thousandth: zero. Beyond what the decimal text below can hold: the
    // product rounded (no table amount comes near).
    if (magnitude < 1e-5) return Amount();
    if (magnitude >= 9.0e14) return Amount(static_cast<std::int64_t>(std::llround(value * kScale)));
    // The decimal the double stands for (the shortest text that reads back as the same double) is
    // rounded, half away from zero: 2.00005 and 0.00015 are ties as written, although the nearest
    // doubles lie a hair below them and value * 10000 lands on either side of the tie.
    char buf[128];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
    if (ec != std::errc()) return Amount(static_cast<std::int64_t>(std::llround(value * kScale)));
    std::int64_t v = 0;
    int decimals = -1;  // -1: before the point
    bool roundUp = false;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.') {
            decimals = 0;
            continue;
        }
        if (decimals == 4) {
            roundUp = *p >= '5';
            break;
        }
        v = v * 10 + (*p - '0');
        if (decimals >= 0) ++decimals;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) v *= 10;
    if (roundUp) ++v;
    return Amount(value < 0 ? -v : v);
}

Amount Amount::roundedToDollars() const { return Amount(roundDiv(v_, kScale) * kScale); }

Amount Amount::roundedToEvenDollars() const { return Amount(roundDivHalfEven(v_, kScale) * kScale); }

Amount Amount::roundedToCents() const { return Amount(roundDiv(v_, 100) * 100); }

namespace {

// a x b / d, rounded to the nearest integer, half away from zero; d from 1 to 2^32 - 1. The product
// is held in four 32-bit limbs, so it is exact however large (standard C++ has no 128-bit integer),
// and divided limb by limb. A quotient beyond 64 bits keeps its low 64 bits.
std::int64_t mulDivRounded(std::int64_t a, std::int64_t b, std::uint32_t d) {
    const bool negative = (a < 0) != (b < 0);
    const std::uint64_t ua = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    const std::uint64_t ub = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
    const std::uint64_t mask = 0xFFFFFFFFu;
    const std::uint64_t a0 = ua & mask, a1 = ua >> 32, b0 = ub & mask, b1 = ub >> 32;
    // The four partial products, each below 2^64, added into the limbs with their carries.
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    std::uint64_t limb[4];  // most significant first
    std::uint64_t t = p00 >> 32;
    limb[3] = p00 & mask;
    t += (p01 & mask) + (p10 & mask);
    limb[2] = t & mask;
    t = (t >> 32) + (p01 >> 32) + (p10 >> 32) + (p11 & mask);
    limb[1] = t & mask;
    limb[0] = (t >> 32) + (p11 >> 32);
    std::uint64_t quotient = 0, rem = 0;
    for (std::uint64_t l : limb) {
        const std::uint64_t cur = (rem << 32) | l;  // rem < d < 2^32: fits
        quotient = (quotient << 32) | (cur / d);
        rem = cur % d;
    }
    if (2 * rem >= d) ++quotient;
    return negative ? static_cast<std::int64_t>(0 - quotient) : static_cast<std::int64_t>(quotient);
}

}  // namespace

Amount Amount::timesRate(double rate) const {
    // The rate is taken to 9 decimals (exact for every rate the forms use) and the product kept in
    // integers, so 0.1 * 3 never drifts.
    return Amount(mulDivRounded(v_, std::llround(rate * 1e9), 1000000000u));
}

Amount Amount::timesRate(Amount rate) const { return Amount(mulDivRounded(v_, rate.v_, kScale)); }

Amount Amount::dividedBy(std::int64_t count) const {
    if (count == 0) return Amount();
    return Amount(roundDiv(v_, count));
}

std::vector<Amount> Amount::allocatedByPercents(const std::vector<int>& percents) const {
    int total = 0;
    for (int p : percents) {
        if (p < 0 || p > 100) throw std::invalid_argument("a percentage outside 0 to 100");
        total += p;
    }
    if (total != 100) throw std::invalid_argument("percentages that do not add up to 100");
    const Amount onePercent = dividedBy(100);
    std::vector<Amount> shares(percents.size());
    Amount given;
    int reached = 0;
    for (std::size_t i = 0; i < percents.size() && reached < 100; ++i) {
        reached += percents[i];
        shares[i] = reached == 100 ? *this - given : (onePercent * percents[i]).roundedToCents();
        given += shares[i];
    }
    return shares;
}

std::string Amount::toString() const {
    const std::int64_t cents = roundDiv(v_, 100);
    const std::int64_t a = cents < 0 ? -cents : cents;
    std::string s = std::to_string(a / 100);
    const int c = static_cast<int>(a % 100);
    s += '.';
    s += static_cast<char>('0' + c / 10);
    s += static_cast<char>('0' + c % 10);
    return cents < 0 ? "-" + s : s;
}

bool Amount::parse(const std::string& textIn, Amount& out) {
    std::string t;
    for (char c : textIn) {
        if (c == ',') continue;
        t += c;
    }
    std::size_t b = 0, e = t.size();
    while (b < e && std::isspace(static_cast<unsigned char>(t[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(t[e - 1]))) --e;
    t = t.substr(b, e - b);
    if (t.empty()) return false;
    bool neg = false;
    if (t.front() == '(' && t.back() == ')') {
        neg = true;
        t = t.substr(1, t.size() - 2);
    }
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        neg = neg != (t[0] == '-');
        t = t.substr(1);
    }
    if (t.empty()) return false;
    std::int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool seenDot = false, anyDigit = false;
    for (char c : t) {
        if (c == '.') {
            if (seenDot) return false;
            seenDot = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        anyDigit = true;
        if (seenDot) {
            if (++fracDigits > 4) return false;
            frac = frac * 10 + (c - '0');
        } else {
            whole = whole * 10 + (c - '0');
            if (whole > 922337203685476LL) return false;  // whole * kScale + frac must fit
        }
    }
    if (!anyDigit) return false;
    while (fracDigits < 4) { frac *= 10; ++fracDigits; }
    std::int64_t v = whole * kScale + frac;
    out = Amount(neg ? -v : v);
    return true;
}

std::optional<Amount> Amount::fromTyped(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return Amount();
    bool neg = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        neg = true;
        t = t.substr(1, t.size() - 2);
    } else if (t.front() == '-' || t.front() == '+') {
        neg = t.front() == '-';
        t = t.substr(1);
    }
    const std::size_t dot = t.find('.');
    const std::string_view whole = t.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : t.substr(dot + 1);
    if (whole.empty() && frac.empty()) return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The whole part: digits, or digits grouped by commas in threes after a first group of one to three.
    std::string digits;
    if (whole.find(',') != std::string_view::npos) {
        std::size_t group = 0, groups = 0;
        for (std::size_t i = 0; i <= whole.size(); ++i) {
            if (i == whole.size() || whole[i] == ',') {
                if (groups == 0 ? (group < 1 || group > 3) : group != 3) return std::nullopt;
                ++groups;
                group = 0;
                continue;
            }
            if (!digit(whole[i])) return std::nullopt;
            digits += whole[i];
            ++group;
        }
    } else {
        for (char c : whole) {
            if (!digit(c)) return std::nullopt;
            digits += c;
        }
    }
    for (char c : frac)
        if (!digit(c)) return std::nullopt;
    std::size_t lead = 0;
    while (lead + 1 < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    if (digits.size() > 9) return std::nullopt;  // a billion dollars or more
    std::int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    for (std::size_t i = 0; i < 4; ++i) v = v * 10 + (i < frac.size() ? frac[i] - '0' : 0);
    if (frac.size() > 4 && frac[4] >= '5') ++v;  // what follows the fifth decimal cannot change the rounding
    return Amount(neg ? -v : v);
}

}  // namespace core
