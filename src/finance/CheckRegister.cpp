/*
 * Turns check records into the lines of the checking lists, the rows of a work table and the text
 * of an audit file. One table of rules decides, by code, list, site and sign, whether a record is
 * a check, a deposit or left out. The walk over a period applies that table and collects lines,
 * which two outputs then format: the work table under the grid's rules, the audit file under the
 * printed register's. Lines keep the sign of their amount; the outputs drop it, because the column
 * already tells the side.
 */
#include "finance/CheckRegister.h"

#include <algorithm>
#include <cstdio>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "platform/dbf/Cp1252.h"
#include "platform/shell/Files.h"

namespace finance {

namespace {

// How a code is shown in a list.
enum class Rule {
    None,              // not shown
    Check,             // a check whatever the sign
    Deposit,           // a deposit whatever the sign
    CheckOrDeposit,    // a check when 0 or more, a deposit when negative
    DepositOrCheck,    // a deposit when 0 or more, a check when negative
    DepositAtOrg,      // a deposit when the site is "000", else not shown
};

// One row of the table below: a code and the rule each list applies to it. Codes are compared
// exactly, so " A" with its leading blank does not match "A".
struct CodeRules {
    std::string_view code;
    Rule printed, grid, listing, reconciliation;
};

using R = Rule;

// The one table of checks and deposits. The printed register and the grid differ only on "5A" (the
// grid shows it as a deposit whatever its sign) and "1L" (the grid leaves it out); the browser's
// listing also prints the activity results and month-end values its views list. The reconciliation's
// grid is the register's grid; its printed lists print a "90" of any site and savings interest "5C" as
// deposits and "99" and "TX" as checks whatever their sign, and leave out "1L".
constexpr CodeRules kRules[] = {
    // code   printed            grid               listing            reconciliation
    {"2A", R::Deposit, R::Deposit, R::Deposit, R::Deposit},
    {"2C", R::Deposit, R::Deposit, R::Deposit, R::Deposit},
    {"3A", R::Deposit, R::Deposit, R::Deposit, R::DepositOrCheck},
    {"7A", R::Deposit, R::Deposit, R::Deposit, R::DepositOrCheck},
    {"90", R::DepositAtOrg, R::DepositAtOrg, R::Deposit, R::Deposit},
    {"00", R::DepositOrCheck, R::DepositOrCheck, R::Deposit, R::DepositOrCheck},
    {"5A", R::DepositOrCheck, R::Deposit, R::DepositOrCheck, R::Deposit},
    {" M", R::DepositOrCheck, R::DepositOrCheck, R::DepositOrCheck, R::DepositOrCheck},
    {"99", R::CheckOrDeposit, R::CheckOrDeposit, R::Check, R::Check},
    {"TX", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::Check},
    {"SC", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {"LC", R::CheckOrDeposit, R::CheckOrDeposit, R::Check, R::CheckOrDeposit},
    {"SB", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {"1P", R::CheckOrDeposit, R::CheckOrDeposit, R::Check, R::CheckOrDeposit},
    {"2B", R::CheckOrDeposit, R::CheckOrDeposit, R::Check, R::CheckOrDeposit},
    {"3B", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {"7B", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" A", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {"AA", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" B", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" C", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" D", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" E", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" F", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" G", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" H", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" I", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" J", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" K", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {" L", R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit, R::CheckOrDeposit},
    {"1L", R::CheckOrDeposit, R::None, R::None, R::None},
    // Shown only by the listing.
    {"1A", R::None, R::None, R::Deposit, R::None},
    {"1B", R::None, R::None, R::Check, R::None},
    {"1C", R::None, R::None, R::DepositOrCheck, R::None},
    {"1M", R::None, R::None, R::Check, R::None},
    {"2P", R::None, R::None, R::Check, R::None},
    {"2R", R::None, R::None, R::Deposit, R::None},
    {"2X", R::None, R::None, R::Deposit, R::None},
    {"5C", R::None, R::None, R::DepositOrCheck, R::Deposit},
    {"6A", R::None, R::None, R::Check, R::None},
    {"6B", R::None, R::None, R::Check, R::None},
    {"6C", R::None, R::None, R::DepositOrCheck, R::None},
    {"6E", R::None, R::None, R::Check, R::None},
    {"7E", R::None, R::None, R::Check, R::None},
    {"9A", R::None, R::None, R::Check, R::None},
    {"9B", R::None, R::None, R::Check, R::None},
    {"9C", R::None, R::None, R::DepositOrCheck, R::None},
    {"18", R::None, R::None, R::CheckOrDeposit, R::None},
    {"22", R::None, R::None, R::CheckOrDeposit, R::None},
    {"28", R::None, R::None, R::CheckOrDeposit, R::None},
    {"29", R::None, R::None, R::CheckOrDeposit, R::None},
    {"80", R::None, R::None, R::CheckOrDeposit, R::None},
    {"81", R::None, R::None, R::CheckOrDeposit, R::None},
    {"82", R::None, R::None, R::CheckOrDeposit, R::None},
    {"83", R::None, R::None, R::CheckOrDeposit, R::None},
    {"84", R::None, R::None, R::CheckOrDeposit, R::None},
    {"85", R::None, R::None, R::CheckOrDeposit, R::None},
    {"86", R::None, R::None, R::CheckOrDeposit, R::None},
    {"87", R::None, R::None, R::CheckOrDeposit, R::None},
    {"88", R::None, R::None, R::CheckOrDeposit, R::None},
    {"89", R::None, R::None, R::CheckOrDeposit, R::None},
};

// Turns a rule into a side for one record. Under CheckOrDeposit an amount of -25.00 is a deposit,
// while 25.00 and 0.00 are checks; DepositOrCheck is the mirror image. The site matters to
// DepositAtOrg alone.
RegisterSide apply(Rule rule, std::string_view site, core::Amount amount) {
    const bool negative = amount.isNegative();
    switch (rule) {
        case Rule::None: return RegisterSide::None;
        case Rule::Check: return RegisterSide::Check;
        case Rule::Deposit: return RegisterSide::Deposit;
        case Rule::CheckOrDeposit: return negative ? RegisterSide::Deposit : RegisterSide::Check;
        case Rule::DepositOrCheck: return negative ? RegisterSide::Check : RegisterSide::Deposit;
        case Rule::DepositAtOrg: return site == "000" ? RegisterSide::Deposit : RegisterSide::None;
    }
    return RegisterSide::None;
}

std::string twoDecimals(core::Amount a) { return core::formatFixed(a, 2); }

}  // namespace

// Scans the table from the top and stops at the first row with the code, so a second row for the
// same code would have no effect. A "90" of site "012" is left out of the printed register but is
// a deposit in the listing. A code without a row is not shown in any list.
RegisterSide registerSide(RegisterList list, std::string_view code, std::string_view site, core::Amount amount) {
    for (const CodeRules& r : kRules) {
        if (r.code != code) continue;
        // The reconciliation column is the fallback of this chain, so a value added to
        // RegisterList would take it silently unless it gets a branch here.
        const Rule rule = list == RegisterList::Printed   ? r.printed
                          : list == RegisterList::Grid    ? r.grid
                          : list == RegisterList::Listing ? r.listing
                                                          : r.reconciliation;
        return apply(rule, site, amount);
    }
    return RegisterSide::None;
}

// The mark shown for a record as seen from the end of the period. With nextMon1st at June 1, a
// CLR_BY of June 2 shows "*", while June 1 itself keeps the stored CHK_SUB.
std::string registerSub(const data::CheckInfoRecord& r, core::Date nextMon1st) {
    if (r.CHK_SUB == "*") return r.CHK_SUB;
    // The second comparison keeps an empty CLR_BY from ever producing the mark, whatever
    // nextMon1st holds.
    if (r.CLR_BY > nextMon1st && r.CLR_BY > core::Date::nullDate()) return "*";
    return r.CHK_SUB;
}

std::vector<RegisterLine> registerLines(dbf::Table& checkInf, const MonthPeriod& period, RegisterList list) {
    std::vector<RegisterLine> lines;
    // The end date passed is the first day after the period, not its last day.
    walkDates(checkInf, period.thisMon1st, period.nextMon1st, [&](dbf::Table& t) {
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
        const RegisterSide side = registerSide(list, r.ACCT_NUM, r.SITE, r.CHK_AMT);
        // Both marks are kept: the computed one goes to the work table, the stored one to the
        // audit file.
        if (side != RegisterSide::None)
            lines.push_back({r.CHK_DATE, r.CHK_NUM, registerSub(r, period.nextMon1st), r.CHK_SUB, r.ACCT_NUM, r.SITE,
                             r.CHK_AMT, side, r.PAY_TO, r.COMMENT});
        return true;
    });
    return lines;
}

// Builds the work table row from a line. The amount goes into either CHECK or DEPOSIT as text
// without its sign, and the other column stays as the new record has it.
data::CheckRegRecord checkRegRow(const RegisterLine& line) {
    data::CheckRegRecord row;
    // A number of 0 or less becomes 0 here, and fillCheckReg then clears the field.
    row.CHKNUM = line.number > 0 ? line.number : 0;
    row.SUB = line.sub;
    row.DATE = line.date;
    row.ACCT = line.code;
    row.SITE = line.site;
    std::string amount = twoDecimals(line.amount.abs());
    // Padding to eight characters lines the text up on the right: "12.50" gets three leading
    // blanks. Longer amounts are kept whole.
    if (amount.size() < 8) amount.insert(0, 8 - amount.size(), ' ');
    (line.side == RegisterSide::Check ? row.CHECK : row.DEPOSIT) = amount;
    row.DESCRIP = line.payTo;
    return row;
}

void fillCheckReg(dbf::Table& checkReg, dbf::Table& checkInf, const MonthPeriod& period) {
    // The lines are collected before the work table is touched, so an error while reading the
    // checks leaves its old rows in place.
    const std::vector<RegisterLine> lines = registerLines(checkInf, period, RegisterList::Grid);
    checkReg.setFiltered(false);
    checkReg.close();
    // The work table is filled while this program holds it alone; it is left configured as it was.
    const bool exclusive = checkReg.exclusive();
    // The mode is changed while the table is closed, and the open below then uses it.
    checkReg.setExclusive(true);
    // Puts the earlier mode back on every way out of the function, exceptions included. The close
    // comes before the mode change, and its errors are swallowed because an exception leaving a
    // destructor would end the program.
    struct Restore {
        dbf::Table& t;
        bool exclusive;
        ~Restore() {
            try {
                t.close();  // after an error only; the normal way closes below and tells its own errors
            } catch (...) {
            }
            t.setExclusive(exclusive);
        }
    } restore{checkReg, exclusive};
    checkReg.open();
    // Rows of the previous fill go first, so the table ends up holding the lines of this period
    // alone.
    checkReg.emptyTable();
    for (const RegisterLine& line : lines) {
        data::RecordEdit edit(checkReg, data::RecordEdit::Append);
        checkRegRow(line).write(checkReg);
        // This has to stand between the write, which stores the 0, and the post, which ends the
        // edit.
        if (line.number <= 0) checkReg.field(data::CHECKREG::CHKNUM.name).clear();  // left empty, not 0
        edit.post();
    }
    checkReg.close();
}

// Stretches a MonthPeriod over several months, so its "month" fields then describe the whole span.
// Year 2024, month 11 and 3 months give November 1 as the start, February 1, 2025 as nextMon1st
// and January 31 as thisMonEnd. A count of 0 is raised to 1 and 20 is cut to 12.
MonthPeriod auditPeriod(int year, int month, int months) {
    months = std::clamp(months, 1, 12);
    MonthPeriod p = MonthPeriod::of(year, month);
    p.nextMon1st = p.thisMon1st.addMonths(months);
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    return p;
}

// Month and day are not padded with zeros: March 1, 2024 gives "CHECKS-From-3-1-2024.csv".
std::string auditFileName(core::Date first) {
    return "CHECKS-From-" + std::to_string(first.month()) + "-" + std::to_string(first.day()) + "-" +
           std::to_string(first.year()) + ".csv";
}

std::string auditFolderName(const std::string& orgLic) { return "CHECKING-For-" + orgLic; }

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: A "B", C becomes "A ""B"", C". Other text, blanks included, passes unchanged.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Puts the file together in order: the notes and column titles, three opening balance lines dated
// the day before the period, then one line per check or deposit.
std::string auditFileText(dbf::Table& checkInf, const MonthPeriod& period, const std::string& orgLic) {
    const core::Date dayBefore = period.thisMon1st.addDays(-1);
    core::Amount checking, startBanks, savings;
    // Reads just the day before the period, where the balances it opens with are stored.
    walkDates(checkInf, dayBefore, period.thisMon1st, [&](dbf::Table& t) {
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
        // The two balances are assigned, so the last matching record of the day wins, whereas the
        // "87" amounts below are summed over all sites.
        if (r.ACCT_NUM == "80" && r.SITE == "000") checking = r.CHK_AMT;
        if (r.ACCT_NUM == "87") startBanks += r.CHK_AMT;
        if (r.ACCT_NUM == "80" && r.SITE == "997") savings = r.CHK_AMT;
        return true;
    });
    const std::string eol = "\r\n";
    std::string out;
    out += "CHECKING LIC: " + orgLic + " From " + period.thisMon1st.toString() + eol;
    out += "Note: For USE see TAVRINO: ADD-CREATE under FINANCIAL. In addition" + eol;
    out += std::string("USE(80) means CHECKING BALANCE  &  ") + "USE(87) means STARTBANK TOTAL  &  " +
           "SITE(997) means SAVINGS ACCOUNT " + eol;
    out += "DATE, NUMBER, SUB, USE, SITE, DEBIT, CREDIT, DESCRIPTION, COMMENT" + eol;
    // Balances go in the CREDIT column with their sign kept, and DEBIT is 0.00. The texts are
    // fixed and free of commas and quotes, so they skip csvField.
    const auto opening = [&](const char* code, const char* site, core::Amount balance, const char* what) {
        out += dayBefore.toString() + ",    0,  ," + code + "," + site + ",0.00," + twoDecimals(balance) + "," + what +
               ", " + eol;
    };
    opening("80", "000", checking, "Checking Balance");
    opening("87", "000", startBanks, "StartBanks Total");
    opening("80", "997", savings, "Savings Balance");
    for (const RegisterLine& l : registerLines(checkInf, period, RegisterList::Printed)) {
        const bool check = l.side == RegisterSide::Check;
        const std::string amount = twoDecimals(l.amount.abs());
        // The order must follow the column titles above. A check of 45.00 gives "45.00" as debit
        // and "0.00" as credit, a deposit the reverse. The stored mark is used, so a "*" worked
        // out for the grid does not appear here.
        const std::string fields[] = {l.date.toString(),   std::to_string(l.number), csvField(l.storedSub),
                                      csvField(core::trimmed(l.code)), csvField(l.site),
                                      check ? amount : "0.00", check ? "0.00" : amount,
                                      csvField(l.payTo),   csvField(l.comment)};
        for (const std::string& f : fields) out += f + ",";
        out += eol;
    }
    return out;
}

// Converts the UTF-8 text to Windows-1252 before writing. The converted string is a named local
// because the call below receives a pointer into it.
void writeAuditFile(const std::string& path, const std::string& text) {
    const std::string bytes = dbf::cp1252::fromUtf8(text);
    files::replaceWhole(path, {{bytes.data(), bytes.size()}});
}

}  // namespace finance
