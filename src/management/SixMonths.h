#pragma once
// The figures of the six-month summaries, one month (one printed column) at a time, without windows.
//
// The Form G1 summary reads each month's saved Form G1 record (SPREADER) as it was saved; a month
// without one gives zeros. The funds summary computes each month's LG100F lines with the LG100F
// calculator from what was saved (never from the reconciliation or last month's row: a summary shows
// the same figures whatever another window did before), and a month without a saved LG100F row
// shows 0 on the lines a person types (6, 7, 13, 17) and their totals (12, 19, 20), and on line 22.
//
// Nothing is written to any table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "gcb/Lg100fCalculator.h"

class TdmForm;

namespace management {

// The first of the six months the summaries propose on a day: six months before the day's month, so
// the six months end with the month before it (March 2025: September 2024).
core::Date defaultFirstMonth(core::Date today);

// The first days of the six months from `first` (any day of the first month).
std::array<core::Date, 6> sixMonths(core::Date first);

// A column's heading: "Sep/2024" for the first column and for January, "Oct" for the others.
std::string columnHeading(core::Date month, bool firstColumn);

// ---- the Form G1 summary ----

struct G1Month {
    bool found = false;          // the month's saved Form G1 record exists
    data::SpreaderRecord saved;  // the record (all zeros when not found)
    core::Amount totalTax;       // M20, or M21 in records saved before 07/20/2015
    core::Amount credits;        // M14 + M15
    core::Amount expenses;       // mA .. mJ + M38 + M39 - M40
    core::Amount netProfit;      // M10C - total tax - expenses
    core::Amount prizePercent;   // M10B / M10A x 100 to four decimals; 0 without gross
};

// The month of `monthEnd` from its saved Form G1 record.
G1Month g1Month(TdmForm& dm, core::Date monthEnd);

// The message of a first month without its saved Form G1 ("MARCH", "2024").
std::string noFormG1ForSummary(const std::string& monthText, int year);

// ---- the funds summary ----

struct FundsMonth {
    bool foundG = false, foundF = false;
    gcb::Lg100fLines lines;
    std::vector<std::string> messages;  // the calculator's (a month without its Form G1)
};

// The month of `first` by the LG100F calculator, from what was saved.
FundsMonth fundsMonth(TdmForm& dm, core::Date first);

// The messages of a first month without its saved Form G1 ("MARCH") or without its saved LG100F row.
std::string noFormG1ForFundsSummary(core::Date month);
inline constexpr const char* kNoLg100fRow =
    "NO LG100F RECORD FOUND.\n\rPLEASE GO TO 'Tax Return' AND SAVE THE LG100F\n\rOR CHOOSE A DIFFERENT MONTH TO "
    "START.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace management
