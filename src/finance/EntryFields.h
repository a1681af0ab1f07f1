#pragma once
// The field rules of the financial record entry that are not about the Use/Line code: the typed date,
// the banking e-file number made from a date, the site as it is completed, and the texts the fields
// show. Plain functions; the entry window (TEditFinFrm) applies them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Amount.h"
#include "core/Date.h"

namespace finance {

// A typed date: month/day/year, the year of two or four digits. A two-digit year is of the 2000s, and
// a year after 2080 is taken 100 years earlier (85 is 1985, 80 is 2080). nullopt for anything else or
// a day that does not exist.
std::optional<core::Date> readTypedFinDate(std::string_view text);
// The message for a typed date that does not read.
std::string notADateMessage(std::string_view text);
// The typed date field's text for a date, in full ("04/05/2023").
std::string typedDateText(core::Date d);

// The check number of a banking e-file item: the date's two-digit year, month and day (04/05/2023
// gives 230405).
std::int64_t eftCheckNumber(core::Date d);

inline constexpr const char* kMsgEftNumber =
    "FOR THIS 'Electronic Funds Transfer' (# = EFT)\n\rDO YOU WANT TO USE THE 'YEAR-MONTH-DAY'\n\rAS THE CHECK "
    "NUMBER NOW?";

// The site field as it is left: trimmed and upper-cased; empty is "000", one character gets "00" in
// front, two get "0".
std::string completedSite(std::string_view text);
inline constexpr const char* kMsgSiteLetterO =
    "THE LETTER 'O' IN THE SITE IS NOT ALLOWED.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgSiteNotActive =
    "THIS SITE IS NOT ACTIVE AND\n\rTHEREFORE MAY NOT BE APPROPRIATE.\n\r\rA CHANGE IS RECOMMENDED.\n\rCLICK 'OK' TO "
    "CONTINUE.";
// A site that must be an active SITEINFO record: any other than "000" and the accounts beginning with
// "9" (e-tab, savings) or "R" (raffle-ticket inventory).
bool siteMustBeActive(std::string_view site);

// An amount as the fields show it: two decimals, a leading "-" ("-12.50").
std::string amountShown(core::Amount a);

// A record dated more than 330 days before today: the year deserves a second look.
bool dateLooksOld(core::Date d, core::Date today);
inline constexpr const char* kMsgOldYear =
    "IF THE YEAR IS NOT CORRECT BE SURE TO EDIT/FIX IT LATER.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace finance
