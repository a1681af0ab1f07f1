#pragma once
// The LG100C items (REPORT_C): the month's review that copies lawful-purpose ("SC") and tax ("TX")
// payments from the financial records, the periods the LG100C windows choose, and the walks over a
// period's items.
//
// An item belongs to the month of its CHK_DATE. Items and financial records are independent once
// copied: correcting or deleting one leaves the other as it is.
//
// The review may be repeated safely: a payment is copied only when no item of any month has its
// check number, amount, date, mark and first ten payee characters. An item whose payee was changed
// in those characters, or that was deleted, is therefore copied again by the next review.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

class TdmForm;
namespace dbf {
class Table;
}

namespace gcb {

// The first day of a month, and the first day of the month after it (December rolls over).
core::Date monthFirst(int month, int year);
core::Date nextMonthFirst(int month, int year);
// The month before the one of `today` (January gives December of the previous year).
core::Date monthBefore(core::Date today);

// The end of a run of `months` whole months from the first of `month` (the first day after the
// last month); nullopt when `months` is not 1 to 12.
std::optional<core::Date> runEnd(int month, int year, int months);

struct ReviewResult {
    int added = 0;      // items appended
    int newLawful = 0;  // of them, items of "SC" payments (the ones that still need a code)
};

// Copies the "SC" and "TX" financial records dated first <= CHK_DATE < next into REPORT_C, skipping
// those already there (see the header comment). Opens CHECKINF and REPORT_C (TdmForm.SafeOpenTable)
// when closed, switches their filters off, and leaves CHECKINF in CHK_DATE order and REPORT_C in
// CHK_NUM order. The new items: the licence `orgLic`, the record's site, date, number, amount and
// comment, the mark with "*" (outstanding) dropped, the payee without commas, "a( 8)t" for "TX",
// OK_DATE and STATE_DATE the payment date. The new items are one save: every one or none (the table
// rolled back and the engine's error thrown).
inline constexpr const char* kReviewSaveName = "THE MONTH'S NEW LG100C ITEMS";
ReviewResult reviewMonth(TdmForm& dm, core::Date first, core::Date next, const std::string& orgLic);

// A payee or purpose text as an item holds it: without commas.
std::string withoutCommas(std::string_view text);

// The count and sum of the visible items of REPORT_C (as its filter leaves them), from the first;
// the table is left on its first item.
struct ItemTotals {
    int count = 0;
    core::Amount total;
};
ItemTotals countItems(dbf::Table& reportC);

// The items dated first <= CHK_DATE < next summed by their lawful purpose group (PurposeCodes.h),
// walked in CHK_DATE order; an item not coded yet ("a( 0)" or blank) counts in no group and is
// remembered. REPORT_C is opened when closed and left unfiltered.
struct PurposeGroupSums {
    core::Amount taxesAndFees, charitable, other;
    bool incomplete = false;    // an item not coded yet
    core::Date lastIncomplete;  // the date of the last such item
    core::Amount total() const { return taxesAndFees + charitable + other; }
};
PurposeGroupSums purposeGroupSums(TdmForm& dm, core::Date first, core::Date next);

}  // namespace gcb
