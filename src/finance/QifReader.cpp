/*
 * Reads a Quicken export in one pass over its lines and gathers each transaction before judging
 * it. readQif checks the header, then collects code lines into an Open until "^", a further "!"
 * line or the end of the lines hands it to finish. There it becomes a typed transaction or adds
 * problems to the result. Problems and notes differ: a problem keeps its transaction out of the
 * list and makes ok() false, while a note travels with the transaction to be shown later.
 */
#include "finance/QifReader.h"

#include "core/Text.h"

namespace finance {

namespace {

bool sameText(std::string_view a, std::string_view b) { return core::upperCase(a) == core::upperCase(b); }

bool isBankHeader(const std::string& line) {
    const std::string h = core::trimmed(line);
    return sameText(h, "!Type:Bank") || sameText(h, "!Type:Checking");
}

// One transaction being read: its lines kept as they come, checked once it ends.
struct Open {
    int line = 0;
    int lastLine = 0;
    // Set by the first code line. While it is false, finish does nothing, so a "^" straight after
    // another yields no empty transaction.
    bool any = false;
    std::string dateText;
    int dateLine = 0;
    std::string amountText;
    int amountLine = 0;
    // Kept apart from the texts because a bare "D" or "T" line counts as given: it is then
    // reported as an unreadable value on its own line, not as missing.
    bool hasDate = false, hasAmount = false;
    ImportTransaction t;
};

void finish(Open& o, QifRead& read) {
    if (!o.any) return;
    ImportTransaction& t = o.t;
    t.line = o.line;
    t.lastLine = o.lastLine;
    // Problems of earlier transactions are already in the list, so only growth beyond this count
    // tells that the present one failed.
    const std::size_t before = read.problems.size();
    if (!o.hasDate) {
        read.problems.push_back({o.line, "D (date)", "the transaction has no date."});
    } else {
        std::string why;
        if (const auto d = readImportDate(o.dateText, core::Date::fromYmd(kImportLowestYear, 1, 1), &why))
            t.date = *d;
        else
            read.problems.push_back({o.dateLine, "D (date)", "\"" + o.dateText + "\" " + why + "."});
    }
    if (!o.hasAmount) {
        read.problems.push_back({o.line, "T (amount)", "the transaction has no amount."});
    } else if (const auto a = readImportAmount(o.amountText)) {
        t.amount = *a;
    } else {
        read.problems.push_back({o.amountLine, "T (amount)", "\"" + o.amountText + "\" is not an amount."});
    }
    // The two words are tested before the check number, since readImportCheckNumber takes digits
    // only and would turn them into a note. For both, the recorded number stays 0.
    const std::string number = core::upperCase(core::trimmed(t.numberText));
    if (number == "EFT") {
        // Replaces whatever the "C" line set. Doing it here, once all lines are in, makes the
        // order of the N and C lines irrelevant.
        t.status = "#";
    } else if (number == "DEP") {
        t.deposit = true;
    } else if (const auto n = readImportCheckNumber(t.numberText)) {
        t.number = *n;
    } else {
        // A note and not a problem: the transaction is still accepted, with number 0.
        t.notes.push_back(checkNumberMessage(core::trimmed(t.numberText), t.date.toString()));
    }
    if (read.problems.size() == before) read.transactions.push_back(std::move(t));
    // A fresh Open keeps payee, memo and the rest from leaking into the next transaction, and
    // clears what the move left behind.
    o = Open();
}

}  // namespace

std::string unexpectedLetterMessage(std::string_view letter) {
    return "THE QUICKEN CODE LETTER ( " + std::string(letter) +
           " ) WAS NOT EXPECTED.\n\rPLEASE MAKE A NOTE AND TELL ZIRIVIRO ABOUT IT. THANKS.\n\r\rCLICK 'OK' TO "
           "CONTINUE.";
}

QifRead readQif(std::string_view bytes) {
    QifRead read;
    read.lines = importLines(bytes);
    const auto firstLine = firstTextLine(read.lines, read.problems);
    read.empty = !firstLine;
    if (!firstLine) return read;
    const std::size_t first = *firstLine;
    if (!isBankHeader(read.lines[first])) {
        read.notBank = true;
        read.problems.push_back({static_cast<int>(first) + 1, "!Type",
                                 "the first line \"" + core::leadingChars(core::trimmed(read.lines[first]), 40) +
                                     "\" is not the header of a bank or checking account (!Type:Bank)."});
        return read;
    }

    Open o;
    // Empty lines met between two transactions, told with the transaction that follows them.
    std::vector<std::string> toldWithNext;
    for (std::size_t i = first + 1; i < read.lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        const std::string& line = read.lines[i];
        // Must come before line[0] is read below.
        if (line.empty()) {
            // An empty line has no code letter: it is told like an unexpected letter and the reading goes
            // on. It begins no transaction of its own (the file is not refused for it).
            (o.any ? o.t.notes : toldWithNext).push_back(unexpectedLetterMessage(""));
            continue;
        }
        if (core::trimmed(line).empty()) continue;  // a line of spaces: the " " code, not used
        // Taken from the untrimmed line: an indented " D1/15'24" has the blank as its code, and
        // its date is not used.
        const char letter = line[0];
        if (letter == '^') {
            finish(o, read);
            continue;
        }
        // finish has emptied the Open by the time the loop is left, so the call after the loop
        // adds nothing a second time.
        if (letter == '!') {
            finish(o, read);
            read.otherSectionLine = lineNo;
            read.otherSection = core::leadingChars(core::trimmed(line), 40);
            break;
        }
        if (!o.any) {
            o.any = true;
            o.line = lineNo;
            // The status when no "C" line follows.
            o.t.status = "*";
            o.t.notes = std::move(toldWithNext);
            // A vector that was moved from has no guaranteed content, so it is cleared before
            // further use.
            toldWithNext.clear();
        }
        o.lastLine = lineNo;
        const std::string rest = line.substr(1);
        switch (letter) {
            case 'D':
                o.hasDate = true;
                o.dateText = core::trimmed(rest);
                o.dateLine = lineNo;
                break;
            case 'T':
                o.hasAmount = true;
                o.amountText = core::trimmed(rest);
                o.amountLine = lineNo;
                break;
            case 'C':
                o.t.status = core::trimmed(rest).empty() ? "*" : " ";
                break;
            case 'N': o.t.numberText = core::trimmed(rest); break;
            case 'P': o.t.payee = core::trimmed(rest); break;
            case 'M': o.t.memo = core::trimmed(rest); break;
            case 'L': {
                const CategoryParts parts = splitCategory(rest, ':');
                // Only the first ":" cuts: "Auto:Fuel:Gas" gives "Auto" and "Fuel:Gas".
                o.t.category = parts.category;
                o.t.subAccount = parts.subAccount;
                break;
            }
            // Known codes pass without a note, yet they have already begun a transaction above: a
            // block of nothing else is reported as lacking both date and amount.
            case ' ': case 'A': case 'U': case 'S': case 'E': case '$': case 'B': case 'Q': case '+':
                break;
            default:
                o.t.notes.push_back(unexpectedLetterMessage(core::leadingChars(line, 1)));
                break;
        }
    }
    // Ends a last transaction that has no "^" after it.
    finish(o, read);
    return read;
}

std::string otherSectionNote(const QifRead& read) {
    if (read.otherSectionLine == 0) return {};
    return "THE FILE'S BANK TRANSACTIONS END AT LINE " + std::to_string(read.otherSectionLine) + " (\"" +
           read.otherSection + "\").\n\rWHAT FOLLOWS IS NOT READ.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace finance
