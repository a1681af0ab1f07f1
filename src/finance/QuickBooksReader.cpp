/*
 * Turns a comma-separated QuickBooks report into typed transactions of one chosen kind. The first
 * line with text gives the column positions, and every later field is looked up through them. A
 * row is first checked for closed quotes and field count, then sorted by Type and date into
 * transaction, skipped row or heading, and only then read value by value. Problems in the header
 * end the reading at once, since no row could be understood; problems in a row let it go on, so
 * that one pass names them all.
 */
#include "finance/QuickBooksReader.h"

#include "core/FileText.h"
#include "core/Text.h"

namespace finance {

namespace {

// The Split text of a transaction spread over several accounts: a category of its own, never cut.
constexpr const char* kSplitName = "-SPLIT-";

// Column positions; -1 when absent.
struct Positions {
    // Zero-based indexes into the fields of a row, valid for a row only once its field count
    // equals that of the header.
    int type = -1, date = -1, num = -1, name = -1, memo = -1, account = -1, cls = -1, clr = -1, split = -1,
        amount = -1, balance = -1;
};

Positions findColumns(const std::vector<std::string>& names) {
    Positions p;
    // Fills a slot only while it is still -1, which is how the first of a repeated column name
    // wins.
    const auto take = [](int& slot, int i) {
        if (slot < 0) slot = i;
    };
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string n = core::upperCase(core::trimmed(names[static_cast<std::size_t>(i)]));
        if (n == "TYPE") take(p.type, i);
        else if (n == "DATE") take(p.date, i);
        else if (n == "NUM") take(p.num, i);
        else if (n == "NAME") take(p.name, i);
        else if (n.rfind("MEMO", 0) == 0) take(p.memo, i);
        else if (n == "ACCOUNT") take(p.account, i);
        else if (n == "CLASS") take(p.cls, i);
        else if (n == "CLR" || n == "CL") take(p.clr, i);
        else if (n == "SPLIT") take(p.split, i);
        else if (n == "AMOUNT") take(p.amount, i);
        else if (n == "BALANCE") take(p.balance, i);
    }
    return p;
}

// An absent column and an empty field both give empty text. Callers that must tell them apart look
// at the column flags.
std::string cell(const std::vector<std::string>& row, int at) {
    if (at < 0 || at >= static_cast<int>(row.size())) return {};
    return core::trimmed(row[static_cast<std::size_t>(at)]);
}

// Called only when the two counts differ, so "not more" means fewer. With four columns, a row
// Check,01/15/2024,Smith,-1,250.00 splits into five fields and gets the comma hint.
std::string fieldCountMessage(std::size_t fields, std::size_t columns) {
    return "the line has " + std::to_string(fields) + " fields where the first line names " +
           std::to_string(columns) + " columns" +
           (fields > columns ? " (a comma outside double quotes, as in an amount written -1,250.00, splits a field in two)."
                             : " (a field is missing).");
}

// The category and sub-account of a Split or Account text: at the first ":", else at the first "-".
CategoryParts categoryOf(const std::string& text) {
    // Tested before any cut: "-SPLIT-" holds no ":" and would be cut at its leading "-", leaving
    // an empty category and the sub-account "SPLIT-".
    if (core::upperCase(core::trimmed(text)) == kSplitName) return {core::trimmed(text), ""};
    // A ":" anywhere outranks an earlier "-": "Auto-Repair:Oil" gives "Auto-Repair" and "Oil",
    // while "Travel-Meals" gives "Travel" and "Meals".
    return splitCategory(text, text.find(':') != std::string::npos ? ':' : '-');
}

}  // namespace

// The bound only proposes a move. A check dated 12/31/1999 lies before 2000, but 2099 would pass
// the upper limit, so readImportDate leaves it in 1999.
core::Date quickBooksLowerBound(QuickBooksKind kind) {
    return core::Date::fromYmd(kind == QuickBooksKind::Checks ? 2000 : kImportLowestYear, 1, 1);
}

const char* quickBooksDefaultName(QuickBooksKind kind) {
    switch (kind) {
        case QuickBooksKind::Checks: return "Checks.prn";
        case QuickBooksKind::Deposits: return "Deposits.prn";
        case QuickBooksKind::Paychecks: return "Paychecks.prn";
    }
    return "";
}

std::optional<QuickBooksKind> quickBooksKindOf(std::string_view type) {
    const std::string t = core::lowerCase(core::leadingChars(core::trimmed(type), 5));
    // The blank in "bill " is the fifth character: "Bill Pmt -Check" matches, but a plain "Bill"
    // has only four characters after trimming and does not.
    if (t == "check" || t == "payme" || t == "bill ") return QuickBooksKind::Checks;
    if (t == "depos") return QuickBooksKind::Deposits;
    if (t == "paych" || t == "liabi") return QuickBooksKind::Paychecks;
    return std::nullopt;
}

std::vector<std::string> splitCsvLine(std::string_view line, bool* closed) {
    bool unclosed = false;
    std::vector<std::string> fields = core::splitCsvFields(line, core::CsvQuote::Anywhere, unclosed);
    // Written on every call, true or false, so a caller may reuse one variable from line to line.
    if (closed) *closed = !unclosed;
    return fields;
}

QuickBooksRead readQuickBooks(std::string_view bytes, QuickBooksKind kind) {
    QuickBooksRead read;
    read.lines = importLines(bytes);
    const auto firstLine = firstTextLine(read.lines, read.problems);
    read.empty = !firstLine;
    if (!firstLine) return read;
    const std::size_t first = *firstLine;
    const int headerLine = static_cast<int>(first) + 1;
    bool closed = true;
    const std::vector<std::string> names = splitCsvLine(read.lines[first], &closed);
    const Positions at = findColumns(names);
    QuickBooksColumns& c = read.columns;
    // Filled by position: the order here must be the order of the members in QuickBooksColumns.
    // Since all are bool, a swapped pair would compile unnoticed.
    c = {at.type >= 0, at.date >= 0, at.num >= 0,   at.name >= 0,  at.memo >= 0,   at.account >= 0,
         at.cls >= 0,  at.clr >= 0,  at.split >= 0, at.amount >= 0, at.balance >= 0};
    if (!closed) read.problems.push_back({headerLine, "", "a quoted column name is not closed."});
    if (!c.date) read.problems.push_back({headerLine, "Date", "the first line names no column \"Date\"."});
    if (!c.amount) read.problems.push_back({headerLine, "Amount", "the first line names no column \"Amount\"."});
    // All header problems are gathered before leaving. Past this point the Date and Amount columns
    // are known to exist.
    if (!read.ok()) return read;

    bool otherKindOnly = false;  // rows of the six types were seen, none of the chosen kind
    for (std::size_t i = first + 1; i < read.lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        // Blank lines go before the split, or they would be judged by their field count.
        if (core::trimmed(read.lines[i]).empty()) continue;
        const std::vector<std::string> row = splitCsvLine(read.lines[i], &closed);
        if (!closed) {
            read.problems.push_back({lineNo, "", "a quoted field is not closed."});
            continue;
        }
        // A field too many or too few moves every field after it into the next column: the amount
        // -1,250.00 written without quotes reads as -1 with 250.00 as the balance.
        if (row.size() != names.size()) {
            read.problems.push_back({lineNo, "", fieldCountMessage(row.size(), names.size())});
            continue;
        }
        const std::string type = cell(row, at.type);
        const std::string dateText = cell(row, at.date);
        if (c.type) {
            const auto rowKind = quickBooksKindOf(type);
            // An empty optional is unequal to any kind, so a Type text that is unknown or blank
            // also takes this branch.
            if (rowKind != kind) {
                // A row without a date is a heading or a total; one with a date is another type.
                if (!dateText.empty()) {
                    // A dated row of an unknown type is listed as skipped but does not set the
                    // flag, which only chooses the wording of the message at the end.
                    if (rowKind) otherKindOnly = true;
                    read.skippedLines.push_back(lineNo);
                }
                continue;
            }
            // With an amount but no date the row goes on and is reported as a date problem, so no
            // money is passed over silently.
            if (dateText.empty() && cell(row, at.amount).empty()) continue;  // a heading
        } else if (dateText.empty()) {
            // Without a Type column the date alone marks a transaction; a total with an amount but
            // no date is passed over here.
            continue;
        }
        // Compared at the end of the row, so that only its own problems keep it out. Date and
        // amount are both tried, and both may be named.
        const std::size_t problemsBefore = read.problems.size();
        ImportTransaction t;
        t.line = t.lastLine = lineNo;
        t.type = type;
        std::string why;
        if (const auto d = readImportDate(dateText, quickBooksLowerBound(kind), &why))
            t.date = *d;
        else
            read.problems.push_back({lineNo, "Date", "\"" + dateText + "\" " + why + "."});
        const std::string amountText = cell(row, at.amount);
        if (const auto a = readImportAmount(amountText))
            t.amount = *a;
        else
            read.problems.push_back({lineNo, "Amount", "\"" + amountText + "\" is not an amount."});
        t.numberText = cell(row, at.num);
        // An empty number reads as 0 without a note; "A12" leaves the number at 0 and adds one.
        if (const auto n = readImportCheckNumber(t.numberText))
            t.number = *n;
        else
            t.notes.push_back(checkNumberMessage(t.numberText, ""));
        // When there is no Clr column the cell is empty, and each row counts as outstanding.
        t.status = cell(row, at.clr).empty() ? "*" : " ";
        t.payee = cell(row, at.name);
        t.memo = cell(row, at.memo);
        if (kind == QuickBooksKind::Deposits && t.payee.empty()) {
            t.payee = t.memo;
            t.memo.clear();
        }
        const CategoryParts parts = categoryOf(cell(row, kind == QuickBooksKind::Paychecks ? at.account : at.split));
        t.category = parts.category;
        t.subAccount = parts.subAccount;
        // A row with a problem is named, never handed back half read.
        if (read.problems.size() == problemsBefore) read.transactions.push_back(std::move(t));
    }
    // Asked only when nothing else went wrong: a file whose rows all failed to read keeps those
    // problems and is not called a mismatch. Adding the problem makes ok() false, so a file
    // without transactions is refused too.
    if (read.ok() && read.transactions.empty()) {
        read.mismatch = true;
        read.problems.push_back({0, "Type", otherKindOnly ? "the file holds no transaction of the chosen type."
                                                          : "the file holds no transaction."});
    }
    return read;
}

std::string skippedNote(const QuickBooksRead& read) {
    if (read.skippedLines.empty()) return {};
    std::string lines;
    // At most ten line numbers are listed, but the count is of all: twelve skipped rows give "12
    // LINE(S)", ten numbers and ", ...".
    for (std::size_t i = 0; i < read.skippedLines.size() && i < 10; ++i)
        lines += (i ? ", " : "") + std::to_string(read.skippedLines[i]);
    if (read.skippedLines.size() > 10) lines += ", ...";
    return std::to_string(read.skippedLines.size()) + " LINE(S) OF ANOTHER TRANSACTION TYPE WILL BE SKIPPED (LINE " +
           lines + ").\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace finance
