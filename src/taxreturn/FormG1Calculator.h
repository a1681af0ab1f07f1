#pragma once
// The Form G1 calculator: every line of the monthly lawful gambling tax return (2015 layout, lines 1
// to 25 and the net profit) for a period of one month or of several whole months, from the financial
// records of the period (CHECKINF, by Use/Line code), the deals closed in the period and the deals
// still in inventory (DEALINFO, GAMEINFO), the distributor invoices (INV_INFO), last month's carry-over
// records and the saved Form G1 record of the month (SPREADER).
//
// Call order: fill a FormG1Input (the period and the message policy) and call compute(); read the
// FormG1Result. Nothing is written to any table and nothing is kept between two computations. The
// messages due (invoice checks, deal dates, advisories) are in the result in the order the steps give
// them, their texts as the user sees them; the caller shows them.
//
// Rounding: amounts are exact (ten-thousandths). Lines are rounded to whole dollars, half away from
// zero, only where the return rounds them: interest and the e-pull-tab net entering the year to date,
// the combined receipts tax and its credit, the net receipts tax and its credits, the total tax, the
// regulatory fee (0.125% of line 11A plus 0.001 before rounding) and the lawful purpose expenditures.
// The combined receipts tax is the table's tax of the unrounded year to date, then rounded.
//
// A deal whose game is not on file counts with no plays, price or standard prizes and is told with the
// Schedule B2 game-not-found message.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

class TdmForm;

namespace taxreturn {

// The combined receipts tax of a year to date of net receipts, by the rate set of the period's first
// day (from 07/01/2023 8%, 17%, 25%, 33.5% on bases 7,000, 12,950, 21,700; before 9%, 18%, 27%, 36%
// on 7,875, 14,175, 23,625); a value on a bracket limit belongs to the lower bracket; not rounded.
core::Amount combinedReceiptsTax(core::Amount yearToDate, core::Date periodStart);
// True when a period starting on `periodStart` is taxed by the table in force from 07/01/2023.
bool combinedRatesOf2023(core::Date periodStart);

// The four rates of the table for a period, in ten-thousandths (800 = 8%).
struct CombinedRates {
    std::int64_t l1, l2, l3, l4;
};
CombinedRates combinedRates(core::Date periodStart);

struct FormG1Input {
    core::Date thisMon1st;   // first day of the period
    core::Date prevMonEnd;   // the day before
    core::Date thisMonEnd;   // last day of the period
    core::Date nextMon1st;   // first day after the period
    int forMonths = 1;       // months in the period
    bool fromMainCopy = false;  // the Form G1 window's copy of mFromMain (raffle and year-to-date advisories)
    bool mainFromMain = false;  // TMainFrm.mFromMain now (the notes of the tax credits)
    bool print = false;         // computing for a print: no notes or advisories
    bool fromLG100 = false;     // the LG100 summary runs it: a missing "81" is reported to it, not shown
};

struct FormG1Result {
    // Lines 1 to 11 (A gross, B prizes, C net).
    core::Amount m1A, m1B, m1C, m2A, m2B, m2C, m3A, m3B, m3C, m4A, m4B, m4C, m5A, m5C, m6A, m6B, m6C;
    core::Amount m7A, m7B, m7C, m8A, m8B, m8C, m9A, m9B, m9C, mSBA, mSBB, mSBC, m10A, m10B, m10C;
    // Lines 12 to 25 and the net profit.
    core::Amount m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22, m23, m87, m24B, m26;
    // Expense lines a to m and the loss checks.
    core::Amount mA, mB, mC, mD, mE, mF, mG, mH, mI, mJ, mK, mL, mM, mLC;
    // Counts.
    int mPTgame = 0, mTBgame = 0, mSBgame = 0, mRBgame = 0, mWHgame = 0, mWTgame = 0, mGameCount = 0;
    int mBingoCnt = 0, mEBingoCnt = 0, mETabCnt = 0, mRaffCnt = 0, mAllLCcnt = 0;
    core::Amount mTotUnsold, mTotUnUsed, mAllLCgames, m86, mTotal3B, mTotal7B, m21A, m23A;
    // Year to date and credits carried.
    core::Amount m6E, m7E, m14A, m14Old, m15A;
    // Gambling product inventory.
    core::Amount mBegInv, mPurchInv, mAvailInv, mUsedInv, mEndInv;
    bool mSchedER = false, mSchedNRL = false, mSaveExempt = false;
    // The rates used.
    CombinedRates rates{};
    // One month: the parts of the first day; several: the first month's month and year.
    int mYear = 0, mMonth = 0, mDay = 0;
    // Months of a several-month period without the monthly combined-tax record "81" (the LG100
    // summary's mNoYTD).
    bool noYTD = false;
    std::vector<core::Date> monthsWithout81;  // their last days, latest first
    std::vector<std::string> messages;
};

class FormG1Calculator {
public:
    explicit FormG1Calculator(TdmForm& dm) : dm_(dm) {}
    FormG1Result compute(const FormG1Input& in);

private:
    TdmForm& dm_;
};

// Texts shared with the other forms.
std::string missingCombinedTaxMessage(core::Date monthEnd);
// Where last month's year-to-date combined receipts ("6E") and their tax ("7E") are entered when they
// were not found, and what an organization's first month does: the close of the messages that tell so.
inline constexpr const char* kYearToDateEntryHelp =
    "TO ENTER THEM: FINANCIAL > 'ADD/CREATE New Records'\n\r"
    "(window 'Add to Financial Records'), Item Date the LAST\n\r"
    "DAY OF LAST MONTH, ONE RECORD FOR EACH:\n\r"
    "   Use/Line 6E: LAST MONTH'S WORKSHEET-E LINE 8\n\r"
    "   Use/Line 7E: LAST MONTH'S WORKSHEET-E LINE 9\n\r"
    "IN YOUR FIRST MONTH WITH THIS PROGRAM TAKE THEM FROM\n\r"
    "LAST MONTH'S RETURN; AFTER THAT, SAVING EACH MONTH'S\n\r"
    "FORM-G1 WRITES THEM FOR THE NEXT MONTH.\n\r"
    "(A FIRST MONTH OF JULY NEEDS NONE: THE YEAR STARTS IN JULY.)";

}  // namespace taxreturn
