#pragma once
// The Quicken Interchange Format (QIF) export of a bank or checking account, read whole into typed
// transactions before anything is written (QuickImport.h for the text, dates and amounts).
//
// The first line must be the account's header "!Type:Bank" or "!Type:Checking" (letter case aside).
// Then come transactions, each a run of lines that begin with a code letter and end with a line "^";
// the end of the file, or a further "!" header line, ends an open transaction too. Read: D date,
// T amount (signed; commas dropped), C cleared status, N number ("DEP" a deposit, "EFT" a banking
// e-file item), P payee, M memo, L category (the part after its first ":" the sub-account). Not used:
// U, A, S, E, $, B, Q, + and a blank letter. Payee, memo and number belong to their own transaction
// only.
//
// Refused, every problem named by line and code letter: a missing or other header, a transaction
// without a date or an amount, a date or amount that is none. Not refused, but told when the
// transaction is shown: a number that is not one (recorded as 0), a code letter not expected. A
// further "!" header ends the bank transactions: what follows is another section, told once and not
// read.
//
// Status: " " when the "C" line carries a status character (cleared or reconciled in Quicken), "*"
// (outstanding) when the transaction has no status, "#" for an "EFT".

#include <string>
#include <string_view>
#include <vector>

#include "finance/QuickImport.h"

namespace finance {

inline constexpr const char* kQifDefaultName = "Quicken.qif";
inline constexpr const char* kQifDialogFilter = "quicken files (*.*) (*)";
inline constexpr const char* kMsgQifEmpty = "The file is EMPTY. Try again?";
inline constexpr const char* kMsgQifNotBank = "File does not match Quicken export-type (Bank or Checking).";

// "THE QUICKEN CODE LETTER ( X ) WAS NOT EXPECTED...."
std::string unexpectedLetterMessage(std::string_view letter);

struct QifRead {
    std::vector<std::string> lines;   // the file's lines (for the work table WAY_IN)
    std::vector<ImportTransaction> transactions;
    std::vector<ImportProblem> problems;
    bool empty = false;               // the file has no line at all
    bool notBank = false;             // the header is not a bank or checking account's
    // The first line of a further section ("!Type:..."), 0 when none: the lines from it on are not
    // bank transactions and were not read.
    int otherSectionLine = 0;
    std::string otherSection;
    bool ok() const { return problems.empty(); }
};

QifRead readQif(std::string_view bytes);

// The note shown when the file has another section after its bank transactions; empty when none.
std::string otherSectionNote(const QifRead& read);

}  // namespace finance
