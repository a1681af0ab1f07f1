/*
 * Sorts uncleared financial records into checks and deposits, lists them in a work table, clears
 * them one by one and compares the bank statement with the stored computer balance. sumOutstanding
 * totals the caller's view through addToOutstanding, and reconcile takes those totals.
 * rebuildCheckReg returns the map that itemOfRow needs to get from a grid row back to its record,
 * and itemOfRow leaves that record current for clearItem to edit. The totals and the grid choose
 * an item's side by separate rules, so a change to one does not reach the other.
 */
#include "finance/Outstanding.h"

#include <initializer_list>
#include <string_view>

#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "finance/CheckingTotals.h"

namespace finance {

namespace CI = data::CHECKINF;
namespace CR = data::CHECKREG;
namespace DI = data::DEALINFO;

namespace {

// The match is exact, blanks included: " M" and "M" are different codes.
bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (code == c) return true;
    return false;
}

// " A", "AA" and the expense lines " B" to " L".
bool isExpenseCheck(std::string_view code) {
    if (code == " A" || code == "AA") return true;
    return code.size() == 2 && code[0] == ' ' && code[1] >= 'B' && code[1] <= 'L';
}

// A negative amount changes sides as its absolute value: -25.00 under a check code adds 25.00 to
// the deposits.
void checkRule(OutstandingTotals& t, core::Amount a) {
    if (a > core::Amount()) t.checks += a;
    else t.deposits += a.abs();
}
void depositRule(OutstandingTotals& t, core::Amount a) {
    if (a > core::Amount()) t.deposits += a;
    else t.checks += a.abs();
}

}  // namespace

// The first two branches move a negative amount to the other side; "90" and the last group add it
// with its sign, so there it lowers the total. A code in no branch, or a "90" of a site other than
// "000", counts nowhere.
void addToOutstanding(OutstandingTotals& t, const std::string& code, const std::string& site, core::Amount a) {
    if (oneOf(code, {"00", "3A", "7A", "5A", "2A", "2C", " M"})) depositRule(t, a);
    else if (oneOf(code, {"3B", "7B", "SB", "SC"}) || isExpenseCheck(code)) checkRule(t, a);
    else if (code == "90") {
        if (site == "000") t.deposits += a;
    } else if (oneOf(code, {"TX", "LC", "1P", "2B", "99"})) {
        t.checks += a;
    }
}

OutstandingTotals sumOutstanding(dbf::Table& view) {
    OutstandingTotals t;
    for (view.first(); !view.eof(); view.next())
        addToOutstanding(t, CI::ACCT_NUM.get(view), CI::SITE.get(view), CI::CHK_AMT.get(view));
    view.first();
    return t;
}

// June 2024 gives June 30, July 1 and August 1.
ReconcileMonth ReconcileMonth::of(int year, int month) {
    const MonthPeriod p = MonthPeriod::of(year, month);
    return {p.thisMonEnd, p.nextMon1st, p.nextMon1st.addMonths(1)};
}

ItemColumn checkRegColumn(const std::string& code, const std::string& site, core::Amount a) {
    return registerSide(RegisterList::Grid, code, site, a);
}

// The site is fixed at "000", so a site's "90" gets the column of the organization's own.
ItemColumn printedColumn(const std::string& code, core::Amount a) {
    return registerSide(RegisterList::Reconciliation, code, "000", a);
}

// -1234.5 becomes " 1234.50", one blank in front; a text of 8 or more characters is kept whole.
std::string gridAmount(core::Amount a) {
    std::string s = a.abs().roundedToCents().toString();
    if (s.size() < 8) s.insert(0, 8 - s.size(), ' ');
    return s;
}

std::optional<data::CheckRegRecord> checkRegRow(const data::CheckInfoRecord& item, core::Date firstAfterNext) {
    const ItemColumn column = checkRegColumn(item.ACCT_NUM, item.SITE, item.CHK_AMT);
    if (column == ItemColumn::None) return std::nullopt;
    data::CheckRegRecord row;
    row.DATE = item.CHK_DATE;
    row.CHKNUM = item.CHK_NUM > 0 ? item.CHK_NUM : 0;
    // For June the limit is August 1: an item cleared as of July 31 shows its own mark, one
    // cleared as of August 31 shows "*".
    row.SUB = item.CLR_BY > firstAfterNext && item.CLR_BY > core::Date::nullDate() ? "*" : item.CHK_SUB;
    row.ACCT = item.ACCT_NUM;
    row.SITE = item.SITE;
    (column == ItemColumn::Check ? row.CHECK : row.DEPOSIT) = gridAmount(item.CHK_AMT);
    row.DESCRIP = item.PAY_TO;
    return row;
}

CheckRegMap rebuildCheckReg(dbf::Table& view, dbf::Table& checkReg, core::Date firstAfterNext) {
    checkReg.close();
    // Written by this program alone: a shared cursor would keep the rows' index in memory only and
    // leave the index file out of date for the next opening.
    checkReg.setExclusive(true);
    checkReg.emptyTable();
    checkReg.open();
    CheckRegMap map;
    for (view.first(); !view.eof(); view.next()) {
        const std::optional<data::CheckRegRecord> row = checkRegRow(data::CheckInfoRecord::read(view), firstAfterNext);
        if (!row) continue;
        data::RecordEdit edit(checkReg, data::RecordEdit::Append);
        row->write(checkReg);
        if (row->CHKNUM == 0) checkReg.field(CR::CHKNUM.name).clear();  // no check number: left empty
        edit.post();
        // Both cursors must still stand on the pair here, the posted row and its source record.
        // itemOfRow later uses the stored number as a bookmark in CHECKINF. The next rebuild
        // empties the table, so a map serves only the rows it was built with.
        map[checkReg.recNo()] = view.recNo();
    }
    view.first();
    checkReg.first();
    return map;
}

bool rowShowsItem(const data::CheckRegRecord& row, const data::CheckInfoRecord& item) {
    // The check number is brought to 0 the same way as in checkRegRow; otherwise a record with a
    // negative number would not match its own row.
    if (row.CHKNUM != (item.CHK_NUM > 0 ? item.CHK_NUM : 0) || row.DESCRIP != item.PAY_TO || row.ACCT != item.ACCT_NUM)
        return false;
    // A row fills only one of the two amount columns, so the filled one is compared, without its
    // padding.
    return core::trimmed(row.CHECK.empty() ? row.DEPOSIT : row.CHECK) == core::trimmed(gridAmount(item.CHK_AMT));
}

std::int64_t itemOfRow(dbf::Table& checkInf, const CheckRegMap& map, std::int64_t checkRegRecNo,
                       const data::CheckRegRecord& row) {
    const auto it = map.find(checkRegRecNo);
    if (it == map.end() || !checkInf.bookmarkValid(it->second)) return 0;
    // -1 means there is no record to go back to. The old position is restored only when the record
    // no longer fits the row; on a match the cursor stays on the record found.
    const dbf::Table::Bookmark was = checkInf.isEmpty() || checkInf.eof() ? -1 : checkInf.bookmark();
    checkInf.gotoBookmark(it->second);
    if (rowShowsItem(row, data::CheckInfoRecord::read(checkInf))) return it->second;
    if (was > 0 && checkInf.bookmarkValid(was)) checkInf.gotoBookmark(was);
    return 0;
}

// Edits whichever record is current, so the caller must have placed the cursor first, as itemOfRow
// does.
void clearItem(dbf::Table& checkInf, core::Date monthEnd) {
    data::RecordEdit edit(checkInf, data::RecordEdit::Edit);
    CI::CHK_SUB.set(checkInf, " ");
    CI::CLR_BY.set(checkInf, monthEnd);
    edit.post();
}

MonthEndBalances monthEndBalances(dbf::Table& checkInf, core::Date monthEnd) {
    MonthEndBalances b;
    // The end date is not part of the range, so this walks the month's last day alone.
    walkDates(checkInf, monthEnd, monthEnd.addDays(1), [&](dbf::Table& t) {
        if (CI::ACCT_NUM.get(t) != "80") return true;
        const std::string site = CI::SITE.get(t);
        const core::Amount a = CI::CHK_AMT.get(t);
        // The last of each kind that day counts.
        if (site == "000") b.computer = a, b.computerFound = true;
        else if (site == "997") b.savings = a, b.savingsFound = true;
        else if (site == "996") b.eTab = a, b.eTabFound = true;
        return true;
    });
    return b;
}

// Statement 1000.00, deposits 200.00 and checks 150.00 give 1050.00; against a computer balance of
// 1060.00 the difference is -10.00, "Computer more than Bank."
Reconciliation reconcile(core::Amount statement, const OutstandingTotals& totals, core::Amount computer) {
    Reconciliation r;
    r.reconciled = statement + totals.deposits - totals.checks;
    r.difference = r.reconciled - computer;
    r.note = r.difference.isZero() ? "Right on !!"
             : r.difference.isNegative() ? "Computer more than Bank."
                                         : "Computer less than Bank.";
    return r;
}

std::vector<AfterMonthDeal> dealsAfterMonthEnd(dbf::Table& dealInfo, const std::string& site, core::Date firstAfter,
                                               core::Date firstAfterNext) {
    data::KeepTable keep(dealInfo);
    dealInfo.setFiltered(false);
    dealInfo.open();
    dealInfo.setIndexName(DI::SERIAL_NUM.name);
    std::vector<AfterMonthDeal> out;
    for (dealInfo.first(); !dealInfo.eof(); dealInfo.next()) {
        if (DI::SITE.get(dealInfo) != site) continue;
        const std::string serial = DI::SERIAL_NUM.get(dealInfo);
        if (serial == "NEW SITE") continue;
        const core::Date deposited = DI::DATE_DEPOS.get(dealInfo);
        if (deposited < firstAfter || !(deposited < firstAfterNext)) continue;
        const core::Date closed = DI::DATE_CLOSE.get(dealInfo);
        // A deal with no closing date would pass the first test, so the null date is ruled out as
        // well. For a June month end, a deal closed June 28 and deposited July 3 is listed.
        if (!(closed < firstAfter) || !(closed > core::Date::nullDate())) continue;
        if (core::trimmed(serial) == "OPEN-B4") continue;
        const int type = DI::GAME_TYPE.get(dealInfo);
        out.push_back({core::trimmed(serial), DI::AMOUNT_DEP.get(dealInfo), type == 2 || type == 3,
                       DI::TAX_PRIZES.get(dealInfo)});
    }
    return out;
}

PendingBingo pendingBingo(dbf::Table& checkInf, core::Date monthEnd) {
    PendingBingo b;
    core::Amount pendingAmount;
    // Depends on the order of the walk: a deposit settles only the session net read last before
    // it. Nets of 300.00 and 200.00 followed by one bingo deposit leave 300.00 and a count of 1,
    // with pending false. Further deposits change nothing until another "1C" comes.
    walkDates(checkInf, monthEnd.addDays(-1), monthEnd.addDays(1), [&](dbf::Table& t) {
        const std::string code = CI::ACCT_NUM.get(t);
        if (code == "1C") {
            pendingAmount = CI::CHK_AMT.get(t);
            b.total += pendingAmount;
            ++b.count;
            b.pending = true;
        } else if (b.pending && code == "00") {
            const std::string payTo = core::upperCase(CI::PAY_TO.get(t));
            if (payTo.starts_with("BINGO") || payTo.starts_with("BAR B")) {
                b.total -= pendingAmount;
                --b.count;
                b.pending = false;
            }
        }
        return true;
    });
    return b;
}

}  // namespace finance
