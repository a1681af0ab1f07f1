/*
 * Converts typed dates and sites into the form the entry works with, and dates and amounts into
 * the text or number it shows. The functions share no state and do not call each other. A date
 * that does not read comes back as nullopt, and the caller asks separately for the message.
 */
#include "finance/EntryFields.h"

#include <cstdio>

#include "core/NumFormat.h"
#include "core/Text.h"

namespace finance {

std::optional<core::Date> readTypedFinDate(std::string_view text) {
    // The mask leaves blanks or "_" where nothing was typed.
    std::string parts[3];
    int k = 0;
    for (char c : text) {
        if (c == ' ' || c == '_') continue;
        if (c == '/') {
            // k counts the slashes and also indexes parts, so a third slash must be refused before
            // it can reach past the array.
            if (++k > 2) return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        parts[k] += c;
    }
    if (k != 2 || parts[0].empty() || parts[0].size() > 2 || parts[1].empty() || parts[1].size() > 2 ||
        (parts[2].size() != 2 && parts[2].size() != 4))
        return std::nullopt;
    int year = std::stoi(parts[2]);
    if (parts[2].size() == 2) year += 2000;
    // This applies to years typed in full as well: 85 becomes 2085 and then 1985, and a typed 2085
    // also ends as 1985.
    if (year > 2080) year -= 100;
    const int month = std::stoi(parts[0]), day = std::stoi(parts[1]);
    if (!core::Date::isValidYmd(year, month, day)) return std::nullopt;
    return core::Date::fromYmd(year, month, day);
}

std::string notADateMessage(std::string_view text) {
    return "'" + core::trimmed(text) + "' IS NOT A DATE.\n\rPLEASE TYPE THE DATE AS MM/DD/YY.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string typedDateText(core::Date d) {
    if (d.isEmpty()) return "";
    char out[16];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", d.month(), d.day(), d.year());
    return out;
}

std::int64_t eftCheckNumber(core::Date d) {
    // Leading zeros are lost in a number, so 04/05/2005 gives 50405, five digits.
    return static_cast<std::int64_t>(d.year() % 100) * 10000 + d.month() * 100 + d.day();
}

std::string completedSite(std::string_view text) {
    const std::string site = core::trimmed(core::upperCase(text));
    if (site.empty()) return "000";
    if (site.size() == 1) return "00" + site;
    if (site.size() == 2) return "0" + site;
    return site;
}

bool siteMustBeActive(std::string_view site) {
    // The empty test must come before front(), which is undefined on an empty view.
    return site != "000" && !site.empty() && site.front() != '9' && site.front() != 'R';
}

std::string amountShown(core::Amount a) { return core::formatFixed(a, 2); }

bool dateLooksOld(core::Date d, core::Date today) { return today.daysSince(d) > 330; }

}  // namespace finance
