#pragma once
// The LG100F calculator: the 28 lines of the monthly Lawful Gambling Fund Reconciliation of one month,
// from the month's saved Form G1 record (SPREADER: lines 5, 21, 22, 23), the month's saved LG100F row
// (FANDWORK "F": the lines a person types), the financial records (CHECKINF: the approved adjustments
// "28" and the June 2015 tax of line 26, the profit carry-over "29" of the previous month end for line
// 25) and, for a month not saved yet when the caller asks for it, the sources a first LG100F starts from:
// the last bank statement total (FLAGNOTE.RONBANKS), the items outstanding at the month's end, the
// savings balance, the e-bingo settlements after the month, and the previous month's saved row with the
// merchandise prize balance through the LG100A calculator.
//
// Call order: fill an Lg100fInput (Lg100fInput::forMonth gives the usual one) and call compute(); read
// the Lg100fResult. Nothing is written to any table. When the month has no saved Form G1 record,
// mFoundG is false, every line is 0 and the one message says so; no caller shows, prints or saves an
// LG100F then.
//
// The fill mode is the caller's: only the LG100F dialog and the batch form printing ask for the sources
// (Lg100fFill::FromSources); every other reader (the summaries) gets a month without a saved row with
// those lines at 0. The items outstanding are taken as of the date handed in, never as of whatever date
// another window last left in the data module; the filter parameters used are put back afterwards.
//
// Rounding: amounts are exact (ten-thousandths); the totals are plain sums.
//
// The note of line 18 is read without the approval text a save joins to it when line 26 is not 0
// (either wording, also when the 37-character cut left only its beginning), so a note saved again
// keeps one approval text.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

class TdmForm;

namespace gcb {

// The first month of the 2015 arrangement, in which the tax due left lines 18 and 22.
inline const core::Date kLg100f2015 = core::Date::fromYmd(2015, 7, 1);
// Saved Form G1 records and LG100F rows from this day on have the 2015 layout.
inline const core::Date kG1LayoutDate = core::Date::fromYmd(2015, 7, 20);

// clang-format off
#define LG100F_LINES(X)                                                                                                \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20)     \
    X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28)
// clang-format on

// The 28 lines and the two notes: what the window edits, the save stores and the print shows.
struct Lg100fLines {
#define X(n) core::Amount mLn##n;
    LG100F_LINES(X)
#undef X
    std::string mFnote1, mFnote2;

    // Line n (1 to 28).
    core::Amount& line(int n);
    core::Amount line(int n) const;
    // The totals from the other lines: 4, 12, 19, 20, 24, 27, 28.
    void computeTotals();
    bool operator==(const Lg100fLines&) const = default;
};

// Which lines of the row a line is stored in: one table for the calculator, the save and the e-file.
struct Lg100fField {
    int line;
    core::Amount data::FandWorkRecord::* field;
    const char* name;
    // The calculator takes the line back from the row (lines 13 and 18 follow their own rules, line 5
    // and lines 21 to 28 are recomputed).
    bool readBack;
};
extern const std::vector<Lg100fField> kLg100fFields;

enum class Lg100fFill {
    SavedOnly,    // a month without a saved row keeps the typed lines at 0
    FromSources,  // a month without a saved row starts from the reconciliation and last month's row
};

struct Lg100fInput {
    core::Date thisMon1st, thisMonEnd, nextMon1st, lastMonEnd;
    Lg100fFill fill = Lg100fFill::SavedOnly;
    // Lines 2 and 3 of a month not saved: the items outstanding as of this day (items dated before it,
    // marked outstanding or cleared after it).
    core::Date outstandingAsOf;

    // The month of `anyDay`, the items outstanding as of the first day after it.
    static Lg100fInput forMonth(core::Date anyDay, Lg100fFill fill = Lg100fFill::SavedOnly);
};

struct Lg100fResult : Lg100fLines {
    core::Amount mLn6A, mLn15A, mLn15B;  // G1 line 25b; the total tax due (months before July 2015); 0
    std::string mLn26Date;               // the date of the month's last "28" record, empty without one
    bool mFoundG = false;                // the month's saved Form G1 record exists
    bool mFoundF = false;                // the month's saved LG100F row exists
    bool mFoundOldF = false;             // the previous month's saved row exists (filled months only)
    bool mOldF = false;                  // the month is before July 2015
    bool mJunTaxPd = false;              // line 26 holds the June 2015 tax paid in July 2015
    core::Amount mJunTax, mSavings;
    core::Amount mGames, mLC, m86, mTotal3B, mTotal7B;  // from the saved Form G1
    core::Amount mOld10, mOld16, mLaDiff;               // the previous month's lines 10, 16 and difference
    core::Date mRecDate;                                // the save date of the record read last
    bool mBanksSet = false;                             // filled from the sources: the statement total read
    core::Amount mBanks;                                // ... which is it (TMainFrm.mBanks)
    std::vector<std::string> messages;                  // to show, in order
};

inline constexpr const char* kPayToProfitCarryOver = "PROFIT CARRY-OVER this month";

// The message of a month without a saved Form G1 record ("JULY").
std::string noFormG1Message(core::Date monthEnd);

// The note of line 18 as stored, less the approval text of line 26 a save joined to it.
std::string noteWithoutApproval(const std::string& stored);

class Lg100fCalculator {
public:
    explicit Lg100fCalculator(TdmForm& dm) : dm_(dm) {}
    Lg100fResult compute(const Lg100fInput& in);

private:
    // Lines 10 and 16 from last month's lines and the month's merchandise prizes.
    void merchandisePrizes(const Lg100fInput& in, Lg100fResult& r);
    TdmForm& dm_;
};

}  // namespace gcb
