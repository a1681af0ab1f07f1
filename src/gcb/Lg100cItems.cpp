/*
 * Copies payments from the financial records into the LG100C items and adds up those items for a
 * period. Periods are half-open: the date helpers give a first day and the first day after the
 * period, and the walks take dates from the one up to but not including the other. The review and
 * the group sums set index and filter on the shared tables of the data module themselves, while
 * the plain count takes the table as its caller left it. A review leaves "SC" items without a
 * state code, and the group sums depend on that code being filled in later.
 */
#include "gcb/Lg100cItems.h"

#include <algorithm>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "gcb/PurposeCodes.h"

namespace gcb {

core::Date monthFirst(int month, int year) { return core::Date::fromYmd(year, month, 1); }

core::Date nextMonthFirst(int month, int year) { return monthFirst(month, year).addMonths(1); }

// 15 March 2024 goes to 1 March, then 29 February, then 1 February, so month lengths never matter.
core::Date monthBefore(core::Date today) { return today.firstOfMonth().addDays(-1).firstOfMonth(); }

// A month outside 1 to 12 gives nullopt too. November 2024 with 3 months gives 1 February 2025.
std::optional<core::Date> runEnd(int month, int year, int months) {
    if (months < 1 || months > 12 || month < 1 || month > 12) return std::nullopt;
    return monthFirst(month, year).addMonths(months);
}

std::string withoutCommas(std::string_view text) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), ','), out.end());
    return out;
}

namespace {

// The payment as the review would store it.
struct Candidate {
    std::int64_t number = 0;
    std::string mark;
    core::Amount amount;
    core::Date date;
    std::string payee;
};

// Whether an item of any month already holds the payment: same number, amount, date, mark and first
// ten payee characters. REPORT_C is in CHK_NUM order.
bool alreadyCopied(dbf::Table& items, const Candidate& c) {
    using namespace data::REPORT_C;
    // Needs the CHK_NUM index and no filter, both set by reviewMonth. Several items may share a
    // number, so the walk goes on until the number changes.
    items.findNearest(static_cast<double>(c.number));
    const std::string key = core::leadingChars(c.payee, 10);
    for (; !items.eof() && CHK_NUM.get(items) == c.number; items.next()) {
        if (CHK_AMT.get(items) == c.amount && CHK_DATE.get(items) == c.date && CHK_SUB.get(items) == c.mark &&
            core::leadingChars(PAY_TO.get(items), 10) == key)
            return true;
    }
    return false;
}

}  // namespace

ReviewResult reviewMonth(TdmForm& dm, core::Date first, core::Date next, const std::string& orgLic) {
    dbf::Table& items = dm.Report_C;
    dbf::Table& fin = dm.CheckInfo;
    for (dbf::Table* t : {&items, &fin}) {
        // A filter left on would hide items already copied, and their payments would be added
        // again.
        t->setFiltered(false);
        if (!t->active()) dm.SafeOpenTable(*t);
    }
    items.setIndexName("CHK_NUM");
    fin.setIndexName("CHK_DATE");

    data::SaveUnit unit(dm, kReviewSaveName);
    ReviewResult result;
    for (fin.findNearest(first); !fin.eof(); fin.next()) {
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(fin);
        if (r.CHK_DATE >= next) break;
        if (r.CHK_DATE < first || (r.ACCT_NUM != "SC" && r.ACCT_NUM != "TX")) continue;
        Candidate c;
        c.number = r.CHK_NUM;
        c.mark = core::trimmed(r.CHK_SUB);
        // Cleared before the comparison, because items are stored without the "*"; otherwise an
        // outstanding payment would never match its own item.
        if (c.mark == "*") c.mark.clear();
        c.amount = r.CHK_AMT;
        c.date = r.CHK_DATE;
        c.payee = withoutCommas(r.PAY_TO);
        if (alreadyCopied(items, c)) continue;

        data::Report_CRecord item;
        item.CHAR_LIC = orgLic;
        item.SITE = r.SITE;
        item.CHK_DATE = c.date;
        item.CHK_NUM = c.number;
        item.CHK_SUB = c.mark;
        item.CHK_AMT = c.amount;
        item.STATE_CODE = r.ACCT_NUM == "TX" ? kStateTaxCode : "";
        item.PAY_TO = c.payee;
        item.COMMENT1 = r.COMMENT;
        item.OK_DATE = c.date;
        item.STATE_DATE = c.date;
        data::appendRecord(items, item);
        ++result.added;
        if (r.ACCT_NUM == "SC") ++result.newLawful;
    }
    unit.commit();
    return result;
}

ItemTotals countItems(dbf::Table& reportC) {
    ItemTotals t;
    for (reportC.first(); !reportC.eof(); reportC.next()) {
        ++t.count;
        t.total += data::REPORT_C::CHK_AMT.get(reportC);
    }
    reportC.first();
    return t;
}

PurposeGroupSums purposeGroupSums(TdmForm& dm, core::Date first, core::Date next) {
    constexpr int kItemsOfPeriod = 1;  // REPORT_C filter mode: [mFromDate, mToDate)
    PurposeGroupSums out;
    dbf::Table& items = dm.Report_C;
    items.close();
    items.setFiltered(false);
    items.setIndexName("CHK_DATE");
    // The filter takes its period and mode from these shared fields, so they are set before it is
    // switched on; they keep these values after the return.
    dm.mFromDate = first;
    dm.mToDate = next;
    dm.mTestType = kItemsOfPeriod;
    items.setFiltered(true);
    dm.SafeOpenTable(items);
    for (items.first(); !items.eof(); items.next()) {
        const data::Report_CRecord item = data::Report_CRecord::read(items);
        switch (lawfulPurposeGroup(item.STATE_CODE)) {
            case LawfulPurposeGroup::TaxesAndFees: out.taxesAndFees += item.CHK_AMT; break;
            case LawfulPurposeGroup::Charitable: out.charitable += item.CHK_AMT; break;
            case LawfulPurposeGroup::Other: out.other += item.CHK_AMT; break;
            case LawfulPurposeGroup::Incomplete:
                out.incomplete = true;
                // The walk is in date order, so the last one written is the latest.
                out.lastIncomplete = item.CHK_DATE;
                break;
            case LawfulPurposeGroup::None: break;
        }
    }
    items.setFiltered(false);
    return out;
}

}  // namespace gcb
