#pragma once
// Saving a month's Form G1: what the rest of the system needs from the return after the computation
// is gone - the carry-over records in CHECKINF ("6E", "7E", "81", "84" on the month's last day; "14",
// "15", "83" on next month's first day), the saved Form G1 record of the month in SPREADER, the
// month-end bingo and raffle inventories, and the two e-file month folders.
//
// Call order: compute the month with FormG1Calculator, then saveFormG1 with its result. Only a
// one-month computation is saved: a period of several months is refused with a message and nothing is
// written. A re-save of the same month edits the same records: carry-over records are found by code and
// date at any site (a new one is made through the month-end upsert, site "000"), the saved record by
// its MONTH; nothing is deleted. June's year-to-date records hold 0 (the year to date runs from July).
//
// Next month's credit records: with the schedule of the credit, every "14" (or "15") of next month's
// first day holds this month's carry-over; without it, the record this save made itself (its PAY_TO)
// is set to 0, so a credit removed by a correction is not claimed again next month, while a record a
// person typed is left alone.
//
// Errors: the save is one unit of work (data::SaveUnit), whole or not at all. When a record cannot be
// written, every table is rolled back as it was and the outcome says "FORM G1" was not saved, with the
// cause; a crash in the middle is rolled back at the next start. The folders are made once the month is
// saved; a folder that cannot be made is left missing.

#include <functional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "taxreturn/FormG1Calculator.h"

class TdmForm;
namespace dbf {
class Table;
}

namespace taxreturn {

// The save as the person knows it, in what a failure or a crash tells.
inline constexpr const char* kFormG1SaveName = "FORM G1";

// A carry-over record kind: its Use/Line code, the PAY_TO of a new record, the amount to hold.
struct CarryOver {
    const char* code;
    const char* payTo;
    core::Amount amount;
};

// Sets every record of the kinds dated `date` (any site) to the kind's amount, keeping its texts; a
// kind without a record that day is created at site "000" ("DO NOT DELETE", the licence).
void writeCarryOvers(dbf::Table& checkInf, core::Date date, const std::vector<CarryOver>& kinds,
                     const std::string& orgLic);

struct FormG1SaveInput {
    core::Date prevMonEnd, thisMon1st, thisMonEnd, nextMon1st;
    int forMonths = 1;
    std::string orgLic;
    int siteCount = 0;  // active sites, the organization record not counted
    core::Date today;
    std::string gcbPath, dorPath;  // the e-file folders (closing separator)
    // The month's exempt raffle figures, when the month has one: called with the saved record's
    // figures (0 when none); leaves them as they should be saved. Without it they stay as saved; a
    // month without its exempt raffle saves 0.
    std::function<void(core::Amount& gross, core::Amount& prizes)> exemptRaffle;
};

struct FormG1SaveOutcome {
    bool saved = false;
    bool failed = false;                // a table could not be written: nothing was saved
    std::vector<std::string> messages;  // the refusal or the failure, or the month-end inventory's messages
    core::Amount xGross, xPrizes;       // the exempt raffle figures saved
};

inline constexpr const char* kSaveOneMonthOnly =
    "FORM-G1 IS SAVED FOR ONE MONTH AT A TIME.\n\rDISPLAY A SINGLE MONTH TO SAVE IT.\n\r\rCLICK 'OK' TO CONTINUE.";

// The PAY_TO texts of the carry-over records this save creates, each as PAY_TO (30 characters) keeps
// it: a re-save finds its own "14" and "15" by comparing the stored payee with these. The "15" mark,
// "Tax Credit (G1-15) Exempt Raffle" as first written, is stored as its first 30 characters.
inline constexpr const char* kPayTo6E = "COMBINED Total YTD (8E)";
inline constexpr const char* kPayTo7E = "COMBINED  YTD  Tax (9E)";
inline constexpr const char* kPayTo81 = "COMBINED Tax (G1-13) for month";
inline constexpr const char* kPayTo84 = "This Month UNSOLD TICKET value";
inline constexpr const char* kPayTo14 = "Tax Credit (G1-14) 4C loss";
inline constexpr const char* kPayTo15 = "Tax Credit (G1-15) Exempt Raff";
inline constexpr const char* kPayTo83 = "Taxes (G1-21) due MN REVENUE";
inline constexpr const char* kCarryOverComment = "DO NOT DELETE";

// The e-file month folder's name: "For-" + licence + "-" + MM + "-" + YYYY.
std::string monthFolderName(const std::string& orgLic, core::Date monthEnd);

FormG1SaveOutcome saveFormG1(TdmForm& dm, const FormG1Result& g1, const FormG1SaveInput& in);

// The save's records written with no unit of work of its own and no folders made: only inside a unit
// the caller holds, or to measure what the unit costs (the benchmarks). Throws the engine's error.
FormG1SaveOutcome writeFormG1Records(TdmForm& dm, const FormG1Result& g1, const FormG1SaveInput& in);

}  // namespace taxreturn
