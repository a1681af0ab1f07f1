#pragma once
// What the two bank-export readers (Quicken QIF, QifReader.h; QuickBooks report, QuickBooksReader.h)
// share, and how a read transaction becomes a financial record (CHECKINF).
//
// Call order: a reader turns the file's bytes into lines (importLines) and the lines into typed
// transactions, or into a list of problems each naming the file, the line and the field; nothing is
// written for a file with any problem. The window then shows the transactions one at a time, the
// translation table (TranslationTable.h) giving each its Use/Line and site, and hands the records the
// person accepts to writeImportRecords, which writes them all or none.
//
// Text: a file may start with a byte-order mark (UTF-8, UTF-16 little or big endian) and end its lines
// with CR LF, LF or CR; a file without a mark is taken as UTF-8 when it is valid UTF-8 with at least one
// character beyond ASCII, else as Windows-1252 (what the bank programs write). The last line counts
// whether or not a line end follows it.
//
// Amounts keep their sign as read. Dates: a two-digit year is 19yy; a date before the reader's lower
// bound is taken 100 calendar years later, one after 01/01/2050 100 years earlier, each only when that
// lands inside 01/01/1990 to 01/01/2050; a date still outside is a problem.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace finance {

// ---- lines ----

// The file's lines decoded to UTF-8, without their line ends. `encoding` (optional) receives what the
// text was read as: "UTF-8", "UTF-16" or "Windows-1252".
std::vector<std::string> importLines(std::string_view bytes, std::string* encoding = nullptr);

// ---- problems ----

struct ImportProblem {
    int line = 0;        // 1-based; 0 the file as a whole
    std::string field;   // the field or code letter; empty the line as a whole
    std::string message;
    // "line 7, D (date): ..." / "line 7: ..." / the message
    std::string text() const;
};

// "THE FILE <name> CANNOT BE IMPORTED:" and each problem on a line of its own (at most `shown` of them,
// then how many more); nothing was written.
std::string refusalMessage(const std::string& fileName, const std::vector<ImportProblem>& problems,
                           std::size_t shown = 15);

// The index of the first line that is not blank; nullopt, with the problem "the file is empty.",
// when there is none.
std::optional<std::size_t> firstTextLine(const std::vector<std::string>& lines, std::vector<ImportProblem>& problems);

// ---- values ----

inline constexpr int kImportLowestYear = 1990;
inline const core::Date kImportUpperBound = core::Date::fromYmd(2050, 1, 1);

// A date as the exports write it: month, day and year separated by "/", "'" or "-", blanks around the
// numbers allowed ("1/15'24", " 1/ 5' 4", "01/15/2024"), then moved into the years the program keeps
// (see the header comment). nullopt when it is no date or stays outside them; `why` says which.
std::optional<core::Date> readImportDate(std::string_view text, core::Date lowerBound, std::string* why = nullptr);

// An amount: blanks around, thousands commas, a leading "-" or "+", or parentheses for a negative; at
// most four decimals, rounded to cents; below a billion dollars. nullopt otherwise.
std::optional<core::Amount> readImportAmount(std::string_view text);

// A check number: blank is 0; otherwise a whole number 0 to 999999 (blanks around allowed).
std::optional<std::int64_t> readImportCheckNumber(std::string_view text);

// "THE CHECK NUMBER ( text ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED...", with the date line of
// the Quicken reader when `dated` is not empty.
std::string checkNumberMessage(std::string_view text, std::string_view dated);

// The category and sub-account of a name: the part before the first `separator` and the part after
// it, each trimmed; no separator, no sub-account.
struct CategoryParts {
    std::string category;
    std::string subAccount;
};
CategoryParts splitCategory(std::string_view name, char separator);

// ---- transactions ----

// One transaction of an export as read, before translation.
struct ImportTransaction {
    int line = 0;              // the file line it starts on
    int lastLine = 0;          // the file line it ends on
    core::Date date;
    core::Amount amount;       // signed as the file has it
    std::string numberText;    // the number as written ("1001", "DEP", "EFT", "")
    std::int64_t number = 0;   // the number recorded
    std::string status;        // " " cleared, "*" outstanding, "#" banking e-file item
    bool deposit = false;      // the number read "DEP"
    std::string payee;
    std::string memo;
    std::string category;      // trimmed, whole (the translation table cuts it)
    std::string subAccount;
    std::string type;          // QuickBooks: the Type column
    std::vector<std::string> notes;  // messages shown when the transaction is read
};

// ---- the record ----

// The sign of a recorded amount: amounts are kept positive for their code's direction, so money out is
// positive under a check code and negative under a deposit code, money in the reverse; a code that
// moves no money (a report or month-end value, or one the register does not know) keeps the amount
// as it is.
enum class SignRule {
    BySign,         // the amount is signed: negative money out, positive money in (Quicken; deposits)
    MoneyOut,       // every amount is money paid out, whatever its sign (checks and paychecks)
};
core::Amount recordedAmount(core::Amount amount, std::string_view useLine, SignRule rule);

// The Use/Line of a transaction the translation table does not place: money out "99", money in "90".
std::string defaultUseLine(core::Amount signedAmount);

// The financial record of a transaction as the person left it is finRecordFor (FinRecord.h) of its
// fields as a new record: the organization's licence, the mark blanked for the codes that keep none,
// no clearing date.

// True when CHECKINF holds a record of the same date, check number, amount and pay-to (trimmed,
// without regard to case): the transaction was imported, or entered by hand, before. The table is
// left where it was, its index and filter as they were.
bool recordOnFile(dbf::Table& checkInf, const data::CheckInfoRecord& record);

// The save as the person knows it (what a failure or an undone save names).
inline constexpr const char* kImportSaveName = "THE RECORDING OF THE BANK FILE'S TRANSACTIONS";

// Appends the records in order, all or none, as one save (kImportSaveName): when a write fails, or the
// program stops in the middle, none of them is in the table, and the error passes on. The table is left
// on the last record written.
void writeImportRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records);

}  // namespace finance
