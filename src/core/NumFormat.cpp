#include "core/NumFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace core {
namespace {

struct Section {
    std::string prefix, suffix;
    int minInt = 0;       // '0' placeholders before the point
    int minDec = 0;       // '0' placeholders after the point
    int maxDec = 0;       // all placeholders after the point
    bool thousands = false;
};

std::vector<std::string> splitSections(const std::string& p) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : p) {
        if (quote) {
            if (c == quote) quote = 0;
            out.back() += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out.back() += c;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

Section parseSection(const std::string& s) {
    Section sec;
    int first = -1, last = -1;
    char quote = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') { quote = c; continue; }
        if (c == '0' || c == '#' || ((c == '.' || c == ',') && first >= 0)) {
            if (first < 0) first = i;
            last = i;
        } else if (c == '.' && first < 0) {
            first = i;
            last = i;
        }
    }
    auto literal = [](const std::string& t) {
        std::string r;
        char q = 0;
        for (char c : t) {
            if (q) {
                if (c == q) q = 0; else r += c;
            } else if (c == '\'' || c == '"') {
                q = c;
            } else {
                r += c;
            }
        }
        return r;
    };
    if (first < 0) {
        sec.prefix = literal(s);
        return sec;
    }
    sec.prefix = literal(s.substr(0, first));
    sec.suffix = literal(s.substr(last + 1));
    bool afterPoint = false;
    for (int i = first; i <= last; ++i) {
        char c = s[i];
        if (c == '.') { afterPoint = true; continue; }
        if (c == ',') { sec.thousands = true; continue; }
        if (afterPoint) {
            ++sec.maxDec;
            if (c == '0') sec.minDec = sec.maxDec;
        } else if (c == '0') {
            ++sec.minInt;
        }
    }
    return sec;
}

// magnitude (non-negative, in units of 10^-scaleDigits) brought to `places` decimals, rounded once,
// half away from zero, from the value as it stands: 12.49 to no decimals is 12, never 12.5 and then 13.
std::uint64_t roundedTo(std::uint64_t magnitude, int scaleDigits, int places) {
    if (scaleDigits <= places) return magnitude;
    std::uint64_t step = 1;
    for (int i = places; i < scaleDigits; ++i) step *= 10;
    // The quotient and the remainder apart: magnitude + step / 2 could pass the top of 64 bits.
    return magnitude / step + (magnitude % step >= step / 2 ? 1 : 0);
}

// magnitude: non-negative value in units of 10^-scaleDigits.
std::string render(const Section& sec, std::uint64_t magnitude, int scaleDigits) {
    const int dec = std::min(scaleDigits, sec.maxDec);
    const std::uint64_t v = roundedTo(magnitude, scaleDigits, sec.maxDec);
    std::uint64_t pow = 1;
    for (int i = 0; i < dec; ++i) pow *= 10;
    std::uint64_t whole = v / pow, frac = v % pow;
    std::string fracDigits;
    if (dec > 0) {
        fracDigits = std::to_string(frac);
        fracDigits.insert(0, static_cast<std::size_t>(dec) - fracDigits.size(), '0');
        // Optional digits are dropped from the right, down to the required ones.
        while (static_cast<int>(fracDigits.size()) > sec.minDec && !fracDigits.empty() && fracDigits.back() == '0')
            fracDigits.pop_back();
    }
    // A value with fewer decimals than the pattern requires (a whole number under "0.00") is exact:
    // the required places are zeros.
    if (static_cast<int>(fracDigits.size()) < sec.minDec)
        fracDigits.append(static_cast<std::size_t>(sec.minDec) - fracDigits.size(), '0');
    std::string intDigits = whole == 0 ? std::string() : std::to_string(whole);
    if (static_cast<int>(intDigits.size()) < sec.minInt)
        intDigits.insert(0, static_cast<std::size_t>(sec.minInt) - intDigits.size(), '0');
    if (sec.thousands && intDigits.size() > 3) {
        std::string g;
        int n = 0;
        for (auto it = intDigits.rbegin(); it != intDigits.rend(); ++it) {
            if (n && n % 3 == 0) g.insert(g.begin(), ',');
            g.insert(g.begin(), *it);
            ++n;
        }
        intDigits = g;
    }
    std::string out = sec.prefix + intDigits;
    if (!fracDigits.empty()) out += "." + fracDigits;
    return out + sec.suffix;
}

bool roundsToZero(std::uint64_t magnitude, int scaleDigits, int maxDec) {
    return roundedTo(magnitude, scaleDigits, maxDec) == 0;
}

std::string formatScaled(std::int64_t scaled, int scaleDigits, const std::string& patternIn) {
    // No pattern: the value as it stands, with the decimals it has.
    const std::string pattern =
        patternIn.empty() ? (scaleDigits > 0 ? "0." + std::string(static_cast<std::size_t>(scaleDigits), '#') : "0")
                          : patternIn;
    const auto parts = splitSections(pattern);
    const Section pos = parseSection(parts[0]);
    const bool neg = scaled < 0;
    const std::uint64_t mag = neg ? static_cast<std::uint64_t>(-(scaled + 1)) + 1 : static_cast<std::uint64_t>(scaled);
    if (parts.size() >= 3 && !parts[2].empty() && roundsToZero(mag, scaleDigits, pos.maxDec))
        return render(parseSection(parts[2]), 0, scaleDigits);
    if (!neg) return render(pos, mag, scaleDigits);
    if (parts.size() >= 2 && !parts[1].empty()) {
        const Section negSec = parseSection(parts[1]);
        if (roundsToZero(mag, scaleDigits, negSec.maxDec)) return render(pos, 0, scaleDigits);
        return render(negSec, mag, scaleDigits);
    }
    if (roundsToZero(mag, scaleDigits, pos.maxDec)) return render(pos, 0, scaleDigits);
    std::string text = render(pos, mag, scaleDigits);
    text.insert(text.begin(), '-');
    return text;
}

}  // namespace

std::string formatNumber(Amount value, const std::string& pattern) {
    return formatScaled(value.raw(), 4, pattern);
}

std::string formatNumber(double value, const std::string& pattern) {
    if (!std::isfinite(value)) return "";
    // Eight decimals cover every value the tables hold exactly; a value too large for eight keeps
    // as many as fit in 64 bits rather than wrapping around.
    int digits = 8;
    double scaled = value * 1e8;
    while (std::fabs(scaled) >= 9.0e18) {
        if (digits == 0) return "";
        --digits;
        scaled = value * std::pow(10.0, digits);
    }
    return formatScaled(static_cast<std::int64_t>(std::llround(scaled)), digits, pattern);
}

std::string formatNumber(long long value, const std::string& pattern) { return formatScaled(value, 0, pattern); }

namespace {
// "0", "0.0", "0.00", ...: plain fixed notation with `decimals` places.
std::string fixedPattern(int decimals) {
    std::string pat = "0";
    if (decimals > 0) {
        pat += '.';
        pat.append(static_cast<std::size_t>(decimals), '0');
    }
    return pat;
}
}  // namespace

std::string formatPrecision(Amount value, int precision, int decimals) {
    const bool negative = value.isNegative();
    // The magnitude in ten-thousandths, kept unsigned: the most negative amount has no positive twin.
    const std::uint64_t raw = negative ? 0 - static_cast<std::uint64_t>(value.raw()) : static_cast<std::uint64_t>(value.raw());
    const std::uint64_t whole = raw / static_cast<std::uint64_t>(Amount::kScale);
    const int intDigits = whole == 0 ? 0 : static_cast<int>(std::to_string(whole).size());
    if (precision < 1) precision = 1;
    if (decimals < 0) decimals = 0;
    if (intDigits > precision) {
        // Scientific: the leading `precision` digits of the whole part, rounded half away from zero.
        std::string digits = std::to_string(whole);
        const int exponent = intDigits - 1;
        std::string kept = digits.substr(0, static_cast<std::size_t>(precision));
        const bool roundUp = digits[static_cast<std::size_t>(precision)] >= '5';
        int exp = exponent;
        if (roundUp) {
            int i = precision - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++kept[static_cast<std::size_t>(i)];
            } else {
                kept.insert(kept.begin(), '1');
                kept.pop_back();
                ++exp;
            }
        }
        std::string out = negative ? "-" : "";
        out += kept.substr(0, 1);
        if (precision > 1) out += "." + kept.substr(1);
        std::string e = std::to_string(exp);
        while (e.size() < 3) e.insert(e.begin(), '0');
        return out + "E+" + e;
    }
    // Fixed: one rounding, to the decimals the significant digits leave or the decimals shown, the fewer.
    const int keep = std::min({precision - intDigits, decimals, 4});
    std::uint64_t step = 1;
    for (int i = keep; i < 4; ++i) step *= 10;
    const std::uint64_t rounded = (raw + step / 2) / step * step;
    if (rounded == 0) return formatFixed(Amount(), decimals);
    const std::int64_t signedRaw = negative ? -static_cast<std::int64_t>(rounded) : static_cast<std::int64_t>(rounded);
    return formatFixed(Amount::fromRaw(signedRaw), decimals);
}

std::string formatFixed(Amount value, int decimals) { return formatNumber(value, fixedPattern(decimals)); }

std::string formatFixed(double value, int decimals) { return formatNumber(value, fixedPattern(decimals)); }

}  // namespace core
