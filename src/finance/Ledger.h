#pragma once
// The general ledger's rules without a window: its period of one to twelve months, and the twelve
// printed categories - which records each lists (by Use/Line code, site and the sign of the amount)
// and the amount a record adds to its category's total. The summary's figures are the checking
// calculator's (finance/CheckingTotals.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "finance/CheckingTotals.h"

namespace finance {

inline constexpr int kLedgerCategories = 12;

// The period of `months` months from the 1st of `month` of `year`; nullopt for a count outside 1 to
// 12 (the window tells kMsgLedgerMonths and runs nothing).
std::optional<MonthPeriod> ledgerPeriod(int year, int month, int months);
inline constexpr const char* kMsgLedgerMonths =
    "THE NUMBER OF MONTHS MUST BE FROM 1 TO 12.\n\r\rCLICK 'OK' TO CONTINUE.";
// The months field as typed: a whole number, nullopt for anything else.
std::optional<int> ledgerMonths(std::string_view text);

// The printed title of category 1 to 12.
const char* ledgerTitle(int category);

// The categories (1 to 12, in printing order) that list a record: none, one, or for a negative "SC"
// both 1 and 4.
std::vector<int> ledgerCategories(std::string_view code, std::string_view site, core::Amount amount);

// What a record listed in `category` prints and adds to its total: in the credit category 1 the
// absolute amount (a " J" with its sign), elsewhere the amount with its sign.
core::Amount ledgerAmount(int category, std::string_view code, core::Amount amount);

}  // namespace finance
