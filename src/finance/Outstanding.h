#pragma once
// Outstanding items and the reconciliation with the bank statement.
//
// An item is outstanding at a month end when it is dated before the first day after the month and is
// marked "*" or was cleared by a later month's reconciliation (CHECKINF filter mode 1). The totals of
// the outstanding checks and the deposits in transit follow the rules of addToOutstanding; the grid's
// work table CHECKREG lists the items by the column rules of checkRegColumn, one row per item, and
// remembers which financial record each row stands for (CheckRegMap): a row is never matched back to
// a record by its texts and amount, so two alike items of different months are told apart, and a row
// whose record is gone or changed is refused, nothing cleared.
//
// Clearing an item blanks its mark and sets CLR_BY to the reconciled month's last day, posted at once.
// Amounts are exact (core::Amount). Engine errors pass on.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "finance/CheckRegister.h"
#include "platform/dbf/Dbf.h"

namespace finance {

struct OutstandingTotals {
    core::Amount checks;    // outstanding checks
    core::Amount deposits;  // deposits in transit
};

// Adds one outstanding item to the totals by its code and site.
void addToOutstanding(OutstandingTotals& t, const std::string& useLine, const std::string& site, core::Amount amount);
// Totals the items of the table's current view (its filter as the caller set it), from the first; the
// table is left on its first item.
OutstandingTotals sumOutstanding(dbf::Table& view);

// The period of a reconciled month: its last day, the first day after it (filter mode 1's mToDate) and
// the first day of the month after next (an item cleared after that shows "*" in the grid).
struct ReconcileMonth {
    core::Date monthEnd, firstAfter, firstAfterNext;
    static ReconcileMonth of(int year, int month);
};

// The column of an item: the one table of checks and deposits (finance/CheckRegister.h).
using ItemColumn = RegisterSide;
// The grid's column of an item, or None for an item the grid does not list (the register's grid).
ItemColumn checkRegColumn(const std::string& useLine, const std::string& site, core::Amount amount);
// The printed lists' column of an item, or None for an item they do not print (a site's "90" is printed
// as a deposit though the grid leaves it out).
ItemColumn printedColumn(const std::string& useLine, core::Amount amount);
// An amount as the grid shows it: absolute, two decimals, blanks in front up to 8 characters.
std::string gridAmount(core::Amount amount);

// The grid row of an item, or nullopt when the grid does not list it.
std::optional<data::CheckRegRecord> checkRegRow(const data::CheckInfoRecord& item, core::Date firstAfterNext);

// CHECKREG record number -> CHECKINF record number, for the rows of the last rebuild.
using CheckRegMap = std::map<std::int64_t, std::int64_t>;
// Empties CHECKREG and writes a row for every listed item of the view, in the view's order; both
// tables are left on their first record.
CheckRegMap rebuildCheckReg(dbf::Table& view, dbf::Table& checkReg, core::Date firstAfterNext);

// Whether a financial record is still the item a grid row shows: same check number, payee, code and
// amount (the row shows the absolute amount).
bool rowShowsItem(const data::CheckRegRecord& row, const data::CheckInfoRecord& item);

// The record of a grid row, made current in CHECKINF; 0 with the table left where it was when the row
// has no record or the record is gone or no longer the row's item.
std::int64_t itemOfRow(dbf::Table& checkInf, const CheckRegMap& map, std::int64_t checkRegRecNo,
                       const data::CheckRegRecord& row);

// Clears the current financial record as of the month end: CHK_SUB " ", CLR_BY = monthEnd; posted.
void clearItem(dbf::Table& checkInf, core::Date monthEnd);

// The month-end balance records of a month end: the last "80"/"000", "80"/"997" and "80"/"996" of
// that day, each with a found-mark.
struct MonthEndBalances {
    core::Amount computer, savings, eTab;
    bool computerFound = false, savingsFound = false, eTabFound = false;
};
MonthEndBalances monthEndBalances(dbf::Table& checkInf, core::Date monthEnd);

// Statement + deposits in transit - outstanding checks, and its difference from the computer balance.
struct Reconciliation {
    core::Amount reconciled;  // "Gives a balance of"
    core::Amount difference;  // reconciled - computer; shown without sign
    const char* note = "";    // "Right on !!", "Computer more than Bank.", "Computer less than Bank."
};
Reconciliation reconcile(core::Amount statement, const OutstandingTotals& totals, core::Amount computer);

inline constexpr const char* kMsgComputerNotFound =
    "COMPUTER BALANCE NOT FOUND.\n\rPLEASE EXIT AND DO 'UPDATE ACCOUNT BALANCES' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgLastSaved =
    "THE BANK STATEMENT BALANCE SHOWN\n\rIS THE 'LAST SAVED' AMOUNT.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgNoOutstanding =
    "NO ITEMS MARKED (*) AS OUTSTANDING/IN-TRANSIT.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgItemGone =
    "THE FINANCIAL RECORD OF THIS ITEM IS NO LONGER ON FILE\n\rOR HAS BEEN CHANGED; NOTHING WAS CLEARED.\n\r\r"
    "THE LIST IS READ AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.";

// ---- after the month end (the reconciliation sheet, for the LG100F) ----

// A deal of a site closed by the month end and deposited in the following month.
struct AfterMonthDeal {
    std::string serial;      // trimmed
    core::Amount amount;     // AMOUNT_DEP
    bool prizePart = false;  // a tip board or paddle ticket game (types 2, 3): its prizes are named
    core::Amount prizes;     // TAX_PRIZES
};
// The site's deals (not move records) deposited firstAfter <= DATE_DEPOS < firstAfterNext, closed before
// firstAfter (and not on the null date), other than "OPEN-B4", in serial-number order. DEALINFO is
// left as it was found.
std::vector<AfterMonthDeal> dealsAfterMonthEnd(dbf::Table& dealInfo, const std::string& site, core::Date firstAfter,
                                               core::Date firstAfterNext);

// Bingo session nets of the month's last two days not yet followed by their bingo deposit.
struct PendingBingo {
    bool pending = false;  // the last session walked is not deposited
    core::Amount total;    // the nets not settled
    int count = 0;
};
PendingBingo pendingBingo(dbf::Table& checkInf, core::Date monthEnd);

}  // namespace finance
