#pragma once
// Record filters of the tables SITEINFO, DEALINFO, CHECKINF, INV_INFO, REPORT_C, REPORT_D, FANDWORK and
// DISKPOST.
//
// One filter mode (`mTestType`) and one set of parameters serve every table; the same mode number
// selects differently in each table. A caller sets the mode and the parameters it needs, switches
// the table's filter on, walks the table and switches it off. The handlers below decide on the
// current record of their table; the data module hands them to the table engine, which calls them at
// every step, so a change of the mode or a parameter shows at the next move.
//
// Comparisons are exact and case-sensitive on the values as read (text without trailing blanks)
// unless a mode says otherwise. The null date 01/01/2000 means "no date"; a period [a, b) includes a
// and ends before b.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace data {

// The parameter fields of the filters (public fields of the data module).
struct FilterParams {
    std::int32_t mTestType = 0;  // the filter mode
    std::string mSITE;           // site number
    std::string mDISTLIC;        // distributor licence (DEALINFO 4)
    std::string mINVOICE;        // invoice number (DEALINFO 4, DISKPOST); written by INV_INFO 5
    std::string mFORW;           // FANDWORK row kind: "F", "C", "R"
    std::string mACCTNUM;        // Use/Line code (CHECKINF 3, 4)
    std::string mSTATECODE;      // purpose code (REPORT_C 2, REPORT_D 2)
    core::Date mBegDate;         // period start, inclusive
    core::Date mEndDate;         // period end, exclusive
    core::Date mSiteDate;        // as-of date (DEALINFO 2, 5)
    core::Date mFromDate;        // inclusive (REPORT_C, REPORT_D, DEALINFO 14)
    core::Date mToDate;          // exclusive (REPORT_C, REPORT_D, DEALINFO 14, CHECKINF 1)
    bool mUseClose = false;      // DEALINFO 1: by closing date (true) or by deposit date
    core::Amount mAMTNUM;        // sought amount (CHECKINF 6)
    core::Amount mGameCost;      // sought deal cost (DEALINFO 13)
    std::int32_t mGameType = 0;  // DEALINFO 13: 3 move and return records (every family), 0 the others
    std::string mPAYNUM;         // sought text (CHECKINF 7, 9); put into capitals by the CHECKINF filter
    std::string mID;             // sought initials (DEALINFO 10)
    std::uint16_t mIDlen = 0;    // characters of the initials compared (DEALINFO 10)
    std::string mBoxID;          // storage box (DEALINFO 11)
    std::string mFORM;           // game key in capitals (DEALINFO 12)
    std::int32_t mCheckNum = 0;  // check number (INV_INFO 1)
};

// Each returns whether the current record of its table is visible under the mode and parameters.
bool siteInfoAccepts(const FilterParams& p, dbf::Table& t);
bool dealInfoAccepts(const FilterParams& p, dbf::Table& t);
// Puts p.mPAYNUM into capitals before testing (the field keeps the capitalised text).
bool checkInfoAccepts(FilterParams& p, dbf::Table& t);
// Mode 5 sets p.mINVOICE to the record's invoice and asks `dealWithInvoice` whether a deal of that
// invoice exists (the data module searches DEALINFO and leaves a found deal current).
bool invInfoAccepts(FilterParams& p, dbf::Table& t,
                    const std::function<bool(const std::string& invoice)>& dealWithInvoice);
bool report_CAccepts(const FilterParams& p, dbf::Table& t);
bool report_DAccepts(const FilterParams& p, dbf::Table& t);
bool fandWorkAccepts(const FilterParams& p, dbf::Table& t);
// Whatever the mode: INV_NUM is the invoice mINVOICE (sameInvoiceNumber).
bool diskPostAccepts(const FilterParams& p, dbf::Table& t);

// Invoice numbers are the same when they are equal trimmed, without regard to case: a distributor's
// file may write the number of one invoice differently from row to row and from the paper invoice.
bool sameInvoiceNumber(std::string_view a, std::string_view b);

}  // namespace data
