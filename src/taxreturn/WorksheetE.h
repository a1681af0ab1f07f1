#pragma once
// Worksheet E, the combined receipts tax worksheet: the month's net receipts of the games the combined
// tax covers (interest, electronic linked bingo, tip boards, pull-tabs, electronic pull-tabs), added to
// last month's year to date (its "6E" record), the tax of the new year to date by the combined receipts
// tax table, and the tax due this month (less last month's "7E").
//
// Call order: fill a WorksheetEInput with the month (worksheetEMonth) and call computeWorksheetE; show or
// print the result; saveWorksheetE stores lines 8 and 9 as the month's "6E" and "7E" records, which the
// next month's worksheet and Form G1 read as their starting year to date.
//
// Whole dollars, half away from zero, where the worksheet is kept in dollars: the interest, the
// e-bingo net, the e-pull-tab gross and prizes each, and each deal's gross and prizes; the tax is the
// table's tax of the unrounded year to date, then rounded. Destroyed pull-tabs, paddle tickets, sports
// and raffle boards are not on the worksheet. A deal whose game is not on file counts with no plays or
// price and is told with the Schedule B2 game-not-found message.
//
// Saving: every "6E" and "7E" record of the month's last day (any site) takes line 8 and line 9 (0 in
// June, the fiscal year's end); a missing one is created at site "000". A record the Form G1 save made
// keeps its text. Table errors pass on, with what was posted before kept.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

class TdmForm;

namespace taxreturn {

struct WorksheetEInput {
    core::Date prevMonEnd, thisMon1st, thisMonEnd, nextMon1st;
};

// The report period of a month (1-12) of a year.
WorksheetEInput worksheetEMonth(int month, int year);

struct WorksheetEResult {
    core::Amount m5A;                  // interest and other income ("5A", "5B", "5C")
    core::Amount m6A, m6B;             // e-bingo gross and prizes
    core::Amount mEPTA, mEPTB;         // e-pull-tab gross and prizes (whole dollars)
    core::Amount m5C, m6C, m7C, m8C;   // lines 1 to 4
    core::Amount mEPTC, m9C;           // line 5 (m9C stays 0)
    core::Amount m4E, m5E, m6E, m7E, m8E, m9E;  // lines 6 to 11
    bool found6E = false, found7E = false;      // last month's records were on file
    std::vector<std::string> messages;          // due, in order, as the user sees them

    // Line n (1 to 11) of the worksheet.
    core::Amount line(int n) const;
};

inline constexpr const char* kNo7E = "THE PRIOR MONTH TAXES-PAID YTD NOT FOUND. ZERO WILL BE USED.";
inline constexpr const char* kNo6E = "The PRIOR MONTH YTD-TOTAL NOT FOUND. ZERO WILL BE USED.";
inline constexpr const char* kNoYtd =
    "THE PRIOR MONTH YTD TOTALS NOT FOUND. ZERO WILL BE USED.\n\r\rCLICK 'OK' TO CONTINUE.";

// The PAY_TO texts of the records the worksheet's save creates.
inline constexpr const char* kWorksheetPayTo6E = "COMBINED Net YTD  (8E)";
inline constexpr const char* kWorksheetPayTo7E = "COMBINED Taxes YTD  (9E)";

// Computes the worksheet of the period; writes nothing (DEALINFO's filter is left off).
WorksheetEResult computeWorksheetE(TdmForm& dm, const WorksheetEInput& in);

// Stores lines 8 and 9 as the "6E" and "7E" records of the period's last day, both or neither: "" when
// saved, else what the person reads (nothing was changed).
inline constexpr const char* kWorksheetESaveName = "WORKSHEET E";
std::string saveWorksheetE(TdmForm& dm, const WorksheetEResult& r, const WorksheetEInput& in, const std::string& orgLic);

}  // namespace taxreturn
