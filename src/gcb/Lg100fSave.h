#pragma once
// Saving a month's LG100F: the saved LG100F row (FANDWORK, kind "F", one per month end), the profit
// carry-over record "29" of the month end in the financial records (line 27, from which next month's
// line 25 is taken) and line 1 as the last bank statement total (FLAGNOTE.RONBANKS).
//
// A month without its saved Form G1 record has no LG100F: nothing is written (foundG false). Saving
// again edits the same row and the same "29" record (the first "29" of the month end, whoever made
// it); nothing is deleted and no second row or record is made.
//
// The row: the lines of kLg100fFields (lines 4, 12, 19, 20 are not stored), RECDATE today; the note of
// line 11 when line 11 is not 0; the note of line 18 when line 18 is not 0, joined here, and only here,
// with the approval text of line 26 when line 26 is not 0 (" Line 26 Approved: " + date on a row
// edited, "Line 26: Approved Adjustment: " + date on a row appended), cut to the field's 37
// characters; fewer than four characters of the approval text left by the cut are left out, so the note
// reads back whole. The note handed in must be the note alone, as the calculator reads it back.
//
// Errors: a table error passes on; what was posted before it stays (the steps are posted one after
// another, as the tables have no transactions).

#include <string>

#include "core/Date.h"
#include "gcb/Lg100fCalculator.h"

class TdmForm;

namespace gcb {

struct Lg100fSaveInput {
    core::Date monthEnd;
    std::string ln26Date;  // the date of the month's last "28" record
    bool foundG = false;   // the month's saved Form G1 record exists
    std::string orgLic;
    core::Date today;
};

// What the save did.
enum class Lg100fSaved { Nothing, Appended, Edited };

// The stored note of line 18: the note and, when line 26 is not 0, the approval text.
std::string storedLine18Note(const std::string& note, bool line18, bool line26, const std::string& ln26Date,
                             bool rowEdited);

// The save as the person knows it, in what a failure or a crash tells.
inline constexpr const char* kLg100fSaveName = "THE LG100F";

// Writes the month's profit carry-over ("29"), its LG100F row and line 1 as the last statement total,
// all or none: when one cannot be written every table is rolled back and the engine's error thrown.
Lg100fSaved saveLg100f(TdmForm& dm, const Lg100fLines& lines, const Lg100fSaveInput& in);

}  // namespace gcb
