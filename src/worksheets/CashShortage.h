#pragma once
// The cash shortage worksheet of one site: twelve months from the month the shortage credit restarts
// (July; August for years before 2004), each month's shortage limit of 0.3 % of the site's gross
// receipts against its cash short or long and the reimbursement for excess shortage, and a balance
// carried from month to month that starts at 0.00 in the first month.
//
// The row rule, for each month n: B = A x 0.003 + 0.01 in whole dollars (an exact half to the even
// dollar), E = C + D, F = B - E, G = the H of month n - 1 (0 in month 1), H = G + F. D, the
// reimbursement, is never positive: an entered positive amount is made negative. The chain is always
// worked from month 1 to 12, so a change of any month carries into every later balance.
//
// The months are kept as FANDWORK rows of kind "C" (CashShortageRow): one per site and month end, the
// first in MONTHEND order when a month has two; F01 = A, F02 = C, F08 = D, F04 = G, F06 = H.
//
// Errors: the table engine's errors pass on; a save stops at the row that failed, with the rows before
// it written.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "worksheets/WorksheetRows.h"

class TdmForm;

namespace worksheets {

// --- the row rule ---

// The shortage limit of a month's gross receipts: A x 0.003 + 0.01, to whole dollars with an exact
// half to the even dollar (1,830.00 -> 6.00, 830.00 -> 2.00, 1,500.00 -> 5.00).
core::Amount shortageLimit(core::Amount gross);
// The reimbursement as the worksheet keeps it: zero or negative.
inline core::Amount reimbursement(core::Amount typed) { return typed.isNegative() ? typed : -typed; }

// What a month's row takes: A gross receipts, C cash short (positive) or long (negative), D the
// reimbursement (zero or negative).
struct CashShortageEntry {
    core::Amount A, C, D;
    bool operator==(const CashShortageEntry&) const = default;
};
// A month's row with the amounts the rule gives.
struct CashShortageLine {
    core::Amount A, B, C, D, E, F, G, H;
};
std::array<CashShortageLine, kMonths> cashShortageChain(const std::array<CashShortageEntry, kMonths>& months);

// --- the year ---

// The month the worksheet of a year starts with: 7 (July) from 2004 on, 8 (August) before.
int cashShortageStartMonth(int year);
// The year the launcher proposes on `today`: this year, less one from January to June (on a day
// before 08/01/2004, January to July).
int cashShortageDefaultYear(core::Date today);
// The last days of the twelve months from the start month of `year`.
std::array<core::Date, kMonths> cashShortageMonthEnds(int year);
// The month text of a month end: "MM/YYYY".
std::string monthText(core::Date monthEnd);

// The period of one month, as the LG100A and Form G1 calculators take it.
struct MonthPeriod {
    core::Date prevMonEnd, thisMon1st, thisMonEnd, nextMon1st;
    core::Date monthB4End;  // the last day of the month before the previous one
};
MonthPeriod monthPeriod(int year, int month);

// --- the saved rows ---

// A month as stored: A, C, D and the balances saved with it.
struct StoredCashShortage {
    core::Amount A, C, D, G, H;
};
// The stored row of each month end of `monthEnds` for `site`, none where the month has no row.
std::array<std::optional<StoredCashShortage>, kMonths> loadCashShortageRows(
    TdmForm& dm, const std::string& site, const std::array<core::Date, kMonths>& monthEnds);

struct CashShortageSaveRow {
    core::Date monthEnd;
    CashShortageLine line;
    bool changed = false;  // edited or fetched since the worksheet opened
};
// The save as the person knows it, in what a failure or a crash tells.
inline constexpr const char* kCashShortageSaveName = "THE CASH SHORTAGE ROWS";
// Writes the months: a month that has a row gets its amounts and balances (zeros too), so a correction
// to zero and a balance moved by an earlier month are stored; a month without one gets a new row when
// it was changed and its gross is not 0. Returns the number of rows written. Every row or none: when one
// cannot be written the table is rolled back and the engine's error thrown.
int saveCashShortageRows(TdmForm& dm, const std::string& site, const std::string& licence,
                         const std::array<CashShortageSaveRow, kMonths>& rows);

// --- the month fetch ---

// The LG100A inputs of a site as the LG100A window sets them from the site list: the active sites
// that are not Specific Expenses sites (the organization record not counted), the bingo sites, and
// whether the site is a Specific Expenses site.
struct SiteShares {
    int siteCount = 0;
    int bingSites = 0;
    bool excluded = false;
};
SiteShares siteShares(TdmForm& dm, const std::string& site);

// The amounts a month's LG100A gives the worksheet: A = line 10A, C = line L, D = - line M; with the
// calculator's own messages in order.
struct CashShortageFetch {
    CashShortageEntry entry;
    std::vector<std::string> messages;
};
CashShortageFetch fetchCashShortageMonth(TdmForm& dm, const std::string& site, const MonthPeriod& period,
                                         bool lg100aFromMain);

// The message when a fetched month has no gross receipts.
std::string noSiteActivityMessage(const std::string& monthText);

}  // namespace worksheets
