#pragma once
// The star rating worksheet of the organization (the Gambling Control Board's LG1012): for each month
// of a fiscal year, July to June, the gross profit beside the lawful purpose expenditures of the month
// in three groups (taxes and fees D, charitable E, other lawful purposes B), with year-to-date sums of
// both and the year-to-date expenditures as a percentage of the year-to-date gross profit.
//
// The rules over the twelve months (starRatingChain): C = the running sum of A; F = D + E + B;
// G = the previous month's G (0 for July, and 0 when the month's F and C are both 0) + F; H = G / C x
// 100 to four decimals, then as its cell shows it (two decimals, half away from zero), for every month
// whose C is not 0 (the others have none and show "0.0"). A row stores H as its cell reads.
//
// The months are kept as FANDWORK rows of kind "R", site "000" (StarRatingRow), one per month end:
// F01 A, F02 C, F04 D, F06 E, F06A B, F08 F, F09 G, F10 H.
//
// The month fetch takes A from the month's saved Form G1 record (SPREADER.M10C) and D, E, B from the
// month's LG100C items (REPORT_C) by LawfulPurposeGroup (gcb/PurposeCodes.h).
//
// Errors: the table engine's errors pass on; each saved row is posted by itself.

#include <array>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "worksheets/WorksheetRows.h"

class TdmForm;

namespace worksheets {

inline constexpr int kStarMonths = kMonths;

// What a month takes: A gross profit, D taxes and fees, E charitable, B other lawful purposes.
struct StarRatingEntry {
    core::Amount A, D, E, B;
};
struct StarRatingLine {
    core::Amount A, C, D, E, B, F, G, H;
    bool hasH = false;  // C is not 0
};
std::array<StarRatingLine, kStarMonths> starRatingChain(const std::array<StarRatingEntry, kStarMonths>& months);
// G / C x 100 to four decimals (half away from zero); 0 when C is 0 (the month then has no percentage).
core::Amount lpePercent(core::Amount g, core::Amount c);

// --- the year ---

// The year the launcher proposes on `today`: this year, less one from January to May.
int starRatingDefaultYear(core::Date today);
// The year typed in the launcher: a whole number, plus 2000 below 100; nullopt when it is no number or
// a year after 2100.
std::optional<int> starRatingYear(const std::string& typed);
// The first year the worksheet takes.
inline constexpr int kFirstStarRatingYear = 2015;
inline constexpr int kLastStarRatingYear = 2100;
// The last days of July of `year` to June of the next year.
std::array<core::Date, kStarMonths> starRatingMonthEnds(int year);

// --- the saved rows ---

// The stored row of each month end, none where the month has no row.
std::array<std::optional<StarRatingLine>, kStarMonths> loadStarRatingRows(
    TdmForm& dm, const std::array<core::Date, kStarMonths>& monthEnds);
// The save as the person knows it, in what a failure or a crash tells.
inline constexpr const char* kStarRatingSaveName = "THE STAR RATING ROWS";
// Writes each marked month: its row is edited, or one appended (licence, "R", "000", the month end).
// Every row or none: when one cannot be written the table is rolled back and the engine's error thrown.
void saveStarRatingRows(TdmForm& dm, const std::string& licence, const std::array<core::Date, kStarMonths>& monthEnds,
                        const std::array<StarRatingLine, kStarMonths>& lines,
                        const std::array<bool, kStarMonths>& marked);

// --- the month fetch ---

struct StarRatingFetch {
    bool found = false;      // the month's saved Form G1 record exists
    core::Amount A, D, E, B, F;
    core::Amount lg100cTotal;  // SPREADER.M47
    bool incomplete = false;   // an item has a blank code or "a( 0)"
};
// The month of `monthEnd` from its saved Form G1 record; the items from `first` up to, not including,
// `nextFirst`.
StarRatingFetch fetchStarRatingMonth(TdmForm& dm, core::Date monthEnd, core::Date first, core::Date nextFirst);

std::string noFormG1Message(const std::string& monthText);
inline constexpr const char* kIncompleteCodes =
    "THE LG100C HAS AT LEAST ONE BLANK \n\rOR HAS 'a( 0)' AS A PURPOSE-CODE\n\rSO THE SUB-TOTALS ARE "
    "INCOMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kLg100cDiffers =
    "THE LG100C DOES NOT MATCH THE FORM-G1 AMOUNT.\n\rPLEASE REVIEW THE LG100C (OR SAVE FORM-G1).\n\rFOR THE "
    "MONTH. !\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kOnly2015On = "SORRY. ONLY 2015 AND LATER.\n\r\rClick 'OK' to continue.";

}  // namespace worksheets
