#pragma once
// A QuickBooks report printed to a comma-separated file (checks and payments, deposits, or paychecks
// and liability payments), read whole into typed transactions before anything is written
// (QuickImport.h for the text, dates and amounts).
//
// Line 1 names the columns; they are found by their names wherever they stand: "Type", "Date", "Num",
// "Name", a name beginning with "Memo", "Account", "Class", "Clr" (or "Cl"), "Split", "Amount",
// "Balance" (letter case and blanks around aside; the first of a repeated name counts). A file without
// "Date" or "Amount" is refused. Each later line is one row: fields separated by commas, a field in
// double quotes may hold commas and a doubled quote stands for one. Every row has as many fields as
// the first line names columns: a row with more or fewer (an amount with a thousands comma written
// without quotes) is a problem naming its line, since its fields no longer stand in their columns.
//
// Rows: a row of the chosen kind's types (first five characters of Type, letter case aside: checks
// "check", "payme", "bill "; deposits "depos"; paychecks "paych", "liabi") is a transaction; without
// a Type column, every row with a date is. A row with a date of another type is skipped and counted;
// a row without a date (a heading, a total; of the chosen type only when it has no amount either) is
// passed over. A transaction's date
// and amount must read (else a problem naming line and column); its number is 0 when empty and 0 with
// a note when it is not a number; its status is " " when Clr holds anything, else "*".
//
// Category and sub-account: checks and deposits take Split, paychecks Account, split at the first
// ":" or, without one, at the first "-". A deposit without a Name takes its Memo as the payee, and the
// memo is then empty.

#include <string>
#include <string_view>
#include <vector>

#include "finance/QuickImport.h"

namespace finance {

enum class QuickBooksKind { Checks = 1, Deposits = 2, Paychecks = 3 };

inline constexpr const char* kQuickBooksDialogFilter = "quickbooks files (*.*) (*)";
inline constexpr const char* kMsgQuickBooksEmpty = "THE FILE IS EMPTY. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgQuickBooksMismatch =
    "FILE-NAME AND FILE-TYPE DO NOT MATCH. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";

// "Checks.prn", "Deposits.prn", "Paychecks.prn".
const char* quickBooksDefaultName(QuickBooksKind kind);
// The first day a date of the kind's report is kept as read (checks 01/01/2000, the others 01/01/1990);
// an earlier one is moved a hundred years later (readImportDate).
core::Date quickBooksLowerBound(QuickBooksKind kind);
// The kind of a Type text, by its first five characters; nullopt for none of the six types.
std::optional<QuickBooksKind> quickBooksKindOf(std::string_view type);

// The columns present (the public fields mQType ... mQBalance of the staging window).
struct QuickBooksColumns {
    bool type = false, date = false, num = false, name = false, memo = false, account = false, cls = false,
         clr = false, split = false, amount = false, balance = false;
};

// The fields of one comma-separated line; `closed` false when a quoted field runs to the end.
std::vector<std::string> splitCsvLine(std::string_view line, bool* closed = nullptr);

struct QuickBooksRead {
    std::vector<std::string> lines;  // the file's lines (for the work table WAY_IN)
    QuickBooksColumns columns;
    std::vector<ImportTransaction> transactions;
    std::vector<ImportProblem> problems;
    bool empty = false;     // the file has no line
    bool mismatch = false;  // no transaction of the chosen kind
    std::vector<int> skippedLines;  // rows of another type, passed over
    bool ok() const { return problems.empty(); }
};

QuickBooksRead readQuickBooks(std::string_view bytes, QuickBooksKind kind);

// The note on the rows of another type that were passed over; empty when none was.
std::string skippedNote(const QuickBooksRead& read);

}  // namespace finance
