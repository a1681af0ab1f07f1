#pragma once
// The check register of a month and the checking audit file: which financial records are checks and
// which deposits in the printed register, its grid (the work table CHECKREG) and the audit file, the
// lines they show, and the audit file's text. No window; the register window TUpCheckFrm prints and
// shows what these give. The month's totals come from the checking calculator (CheckingTotals.h).
//
// One table (registerSide) classifies a Use/Line code with its site and the sign of its amount for
// every list of checks and deposits: the printed register, the grid, the audit file, the browser's
// printed listing and the reconciliation's grid and printed lists. Where the lists differ on purpose the table says so per code (the grid shows a "5A"
// as a deposit whatever its sign and leaves out "1L"; the listing has its own wider columns). The audit
// file uses the printed register's classification, so the auditors' file and the printed register of
// a period never disagree about a record (an interest deposit "5A" is a deposit, an invoice check "AA"
// a check).
//
// Amounts are exact; a check shows its absolute amount in the check column, a deposit in the deposit
// column. CHECKINF is read on its CHK_DATE index, unfiltered, and left as it was found.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "finance/CheckingTotals.h"
#include "platform/dbf/Dbf.h"

namespace finance {

enum class RegisterSide { None, Check, Deposit };
enum class RegisterList {
    Printed,  // the printed check register, and the checking audit file
    Grid,     // the register's grid (CHECKREG)
    Listing,  // the financial record browser's printed listing
    Reconciliation,  // the reconciliation's printed list and sheet (its grid is the Grid list)
};

// Where a record of `code` (two characters as stored), `site` and `amount` goes in `list`.
RegisterSide registerSide(RegisterList list, std::string_view code, std::string_view site, core::Amount amount);

// One check or deposit of the register.
struct RegisterLine {
    core::Date date;
    std::int64_t number = 0;
    std::string sub;  // CHK_SUB, "*" when the item was cleared only after the period
    std::string storedSub;  // CHK_SUB as stored
    std::string code;
    std::string site;
    core::Amount amount;  // as stored, with its sign
    RegisterSide side = RegisterSide::None;
    std::string payTo;
    std::string comment;
};

// The mark a register shows: "*" for an item cleared after the period (CLR_BY later than the first day
// after it and not the null date), else the stored CHK_SUB.
std::string registerSub(const data::CheckInfoRecord& r, core::Date nextMon1st);

// The checks and deposits of the period in date order, by `list`'s classification.
std::vector<RegisterLine> registerLines(dbf::Table& checkInf, const MonthPeriod& period, RegisterList list);

// The CHECKREG row of a line: CHKNUM only when above 0; the amount, absolute with two decimals padded
// on the left to 8 characters, in CHECK or DEPOSIT.
data::CheckRegRecord checkRegRow(const RegisterLine& line);
// Empties CHECKREG (closed afterwards) and fills it with the grid's lines of the period.
void fillCheckReg(dbf::Table& checkReg, dbf::Table& checkInf, const MonthPeriod& period);

// ---- the checking audit file ----

// The N-month period of the audit file: from the month's first day to the first day N months later
// (N of 1 to 12; anything else is held to that range).
MonthPeriod auditPeriod(int year, int month, int months);
// "CHECKS-From-7-1-2019.csv" for a period beginning 07/01/2019.
std::string auditFileName(core::Date first);
// The folder below the audit folder: "CHECKING-For-" + licence.
std::string auditFolderName(const std::string& orgLic);

inline constexpr const char* kMsgAuditFileExists =
    "A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW FILE?";

// The whole file (UTF-8; the writer stores it in Windows-1252): the four heading lines, the three
// opening balances of the day before the period, then one line per check or deposit of the period
// (the printed register's classification: a check's amount is a DEBIT, a deposit's a CREDIT, each
// absolute). Lines end with CR LF. Standard CSV: a field holding a comma, a quote or a line break is
// quoted with its quotes doubled, so a payee "Smith, John" stays one field.
std::string auditFileText(dbf::Table& checkInf, const MonthPeriod& period, const std::string& orgLic);

// Stores the file's text in Windows-1252 through a new file renamed over the old one (files::Error).
void writeAuditFile(const std::string& path, const std::string& text);

// One CSV field as the audit file writes it.
std::string csvField(std::string_view text);

}  // namespace finance
