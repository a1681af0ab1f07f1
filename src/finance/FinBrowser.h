#pragma once
// The rules of the financial record browser (TViewFinFrm) that need no window: which CHECKINF filter
// mode a choice of site and Use/Line code gives, the date the browser starts at, the check number typed
// into its search field, the record a check register row stands for, and the totals of the printed
// listing. Which records the listing prints as checks and which as deposits is the one table of
// finance/CheckRegister.h (RegisterList::Listing).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "finance/CheckRegister.h"

namespace finance {

// The CHECKINF filter modes of the browser (TdmForm.mTestType).
enum BrowserFilter : int {
    kAllRecords = 0,
    kByUseLine = 3,        // ACCT_NUM = mACCTNUM
    kBySiteAndUseLine = 4,
    kBySite = 5,           // SITE = mSITE
    kByAmount = 6,         // within 0.25 of mAMTNUM, on whole cents
    kByPayTo = 7,          // PAY_TO begins with mPAYNUM, ignoring case
    kEftItems = 8,         // CHK_SUB "#"
    kByNote = 9,           // COMMENT begins with mPAYNUM, ignoring case
    kEPulltabs = 10, kEBingo = 11, kBingo = 12,
    kEPulltabsOfSite = 13, kEBingoOfSite = 14, kBingoOfSite = 15,
};

// The filter mode of a view: all sites or one (mSITE), all codes (an empty `code`) or one. A bingo
// code "1X", "1A", "1B" or "1C" shows the bingo group ("1A", "1B", "1C", "1P"), "9X" to "9C" the
// e-pull-tab group and "6X" to "6C" the e-bingo group; any other code only itself ("1P" only "1P").
int browserFilterMode(bool oneSite, std::string_view code);

// Where the browser starts when opened from the menu or the reconciliation: the first day of the month
// before today's (January gives December of the year before).
core::Date browserStartDate(core::Date today);

// The check number search field as it is left: at most 6 characters read as a whole number, an empty
// text 0; nullopt when the text is no whole number.
std::optional<std::int64_t> browserCheckNumber(std::string_view text);

// Whether a record is the one a check register row stands for: its check number is `number` and its
// amount lies within a cent of `amount`. The register shows amounts without their sign, so a record
// stored negative (a refund under a check code) matches its absolute amount too.
bool isRegisterRow(const data::CheckInfoRecord& r, std::int64_t number, core::Amount amount);

// The printed listing: 24 records to a page (records that print no line count too).
inline constexpr int kListingPageRecords = 24;

// The listing's totals: the amounts without their sign, a check line's into the checks (except the
// prizes "9B" and "6B", which are printed but already netted in the gross and net lines), a deposit
// line's into the deposits.
struct ListingTotals {
    core::Amount checks, deposits;
    void add(std::string_view code, RegisterSide side, core::Amount amount);
};

// The messages of the browser.
inline constexpr const char* kMsgNoSiteRecords =
    "NO FINANCIAL RECORDS WITH THIS SITE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgNoUseLineRecords =
    "NO FINANCIAL RECORDS WITH THIS USE/LINE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgCheckNotFound =
    "CHECK NOT FOUND. TRY ANOTHER NUMBER OR A DATE?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgNoAmount =
    "NO FINANCIAL RECORDS WITHIN +/- 0.25 OF THIS AMOUNT.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgNoPayTo =
    "NO FINANCIAL RECORDS PAY-TO/DESCRIPTION EXACTLY LIKE THIS.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgNoNote =
    "NO FINANCIAL RECORDS NOTE/COMMENT EXACTLY LIKE THIS.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace finance
