/*
 * Parses a typed whole number digit by digit, answering nullopt for bad input instead of throwing
 * or wrapping around.
 */
#include "masterdata/EntryText.h"

#include <cctype>
#include <limits>

#include "masterdata/SiteRules.h"

namespace masterdata {

std::optional<long long> parseWhole(const std::string& text) {
    const std::string t = trimmed(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    if (i >= t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
        // Tested before the step, so that v * 10 + 9 still fits; numbers within a few units of the
        // maximum are refused too.
        if (v > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return negative ? -v : v;
}

}  // namespace masterdata
