#pragma once
// The LG100A calculator: one site's receipts, prizes and net receipts of every game family, its
// allowable expenses, starting cash banks, inventory and net profit after its share of the month's
// gambling tax, for one month, from the month's financial records (CHECKINF), invoices (INV_INFO), the
// deals closed at the site (DEALINFO, GAMEINFO) and the month's saved Form G1 record (SPREADER).
//
// Call order: fill an Lg100aInput for one month and call compute(); read the Lg100aResult. For a run of
// months compute each month in order, add each result to an Lg100aPeriodStore, and let the store put
// the period sums into the last month's result (moveInto). Nothing is written to any table.
// Work done for every site of a month reads the month once (Lg100aMonth::read) and computes each site
// from it (compute(in, month)): the same figures and messages as compute(in) site by site, as long as
// no table changes between the sites.
//
// Site rule: most codes count a record of the site computed in full and a record of the organization
// ("000") as amount / siteCount, rounded to the ten-thousandth at each record, unless the site is a
// Specific Expenses site (excluded), which takes no share. Computing the site "000" itself counts the
// organization's records once, in full, never also as a share. With siteCount 0 an organization amount
// goes to no site, and that is said once per computation.
//
// An " A" check counts the invoices it paid (OTHER + GAME_DUE + SLS_TAX by the invoice's site); a check
// without a number cannot name them and counts its own amount by the site rule, as an "AA" does. mA is
// rounded to cents after each of them. A deal whose game is not on file counts with no plays, price or
// standard prizes and is told with the Schedule B2 text.
//
// Tax share: m10C x (the saved Form G1's total tax) / (its line 11C), in integer arithmetic, half away
// from zero to the ten-thousandth; 0 without a saved Form G1.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

class TdmForm;

namespace gcb {

struct Lg100aInput {
    core::Date thisMon1st, prevMonEnd, thisMonEnd, nextMon1st;
    std::string testSite;      // three digits
    int siteCount = 0;         // active sites that are not Specific Expenses sites (organization not counted)
    bool excluded = false;     // the site is a Specific Expenses site
    int bingSites = 0;         // sites with bingo (0: an organization bingo-paper invoice counts in full)
    bool print = false;        // printing: no raffle advisories
    bool fromMainCopy = false;  // the LG100A window was last opened from the main menu
};

struct Lg100aResult {
    // Lines 1 to 11 (A gross, B prizes, C net, D deposits).
    core::Amount m8A, m8B, m8C, m8D, m9A, m9B, m9C, m9D, m1A, m1B, m1C, m1D, m6A, m6B, m6C, m6D;
    core::Amount m3A, m3B, m3C, m3D, m3WTA, m3WTB, m3WTC, m3WTD, m2A, m2B, m2C, m2D, m2R, m2LS, m2BR;
    core::Amount m7A, m7B, m7C, m7D, mSBA, mSBB, mSBC, mSBD, mRBA, mRBB, mRBC, mRBD;
    core::Amount m4A, m4B, m4C, m5A, m5C, m10A, m10B, m10C;
    core::Amount mEtabA, mEtabB, mEtabC, mEtabD;
    // Lines 12 to 29.
    core::Amount mA, mB, mC, mD, mE, mF, mG, mH, mI, mJ, mK, mL, mM, m24, mStartBanks, m25B, m25, mEndInv, m26;
    core::Amount mBegInv, mPurchInv, mAvailInv, mUsedInv;
    // Loss games.
    core::Amount mLCLosses, mLCDue, mLC;
    int mLCCount = 0, mLCChecks = 0;
    // Long/short by kind and by type of operation.
    core::Amount mBingoLS, meBingoLS, mePulltabLS, mEGamesShort;
    core::Amount mBoothOpC, mBoothOpD, mBoothOpShort, mBarOpC, mBarOpD, mBarOPShort;
    core::Amount mDispensOpC, mDispensOpD, mDispensOpShort, mDisPensShort, mSchedB2LS;
    core::Amount mBarSBC, mBarSBD, mBarSBShort;
    // Counts.
    int mGameCount = 0, mPTgame = 0, mTBgame = 0, mWHgame = 0, mWTgame = 0, mSBgame = 0, mRBgame = 0;
    int mBingoCnt = 0, mEBingoCnt = 0, mETabCnt = 0, mRaffCnt = 0, mOpenCount = 0;
    core::Amount mTotUnsold, mTotUnUsed;
    bool mNotSpecific = false, mSchedER = false, mFoundX = false;
    // The saved Form G1 values and the site's tax share.
    core::Amount mG1m10C, mG1m21, mG1m12, mG1m4C, mG1m18, mTaxShare;
    // Messages due, in order, as the user sees them.
    std::vector<std::string> messages;
};

// The sums of a run of months: the fields the period sums, the others stay those of the last month.
class Lg100aPeriodStore {
public:
    void add(const Lg100aResult& month);
    // Puts the sums into `r` (the last month computed); mRaffCnt becomes the raffle records plus the
    // raffle-board deals of every month, mSchedER the last month's flag.
    void moveInto(Lg100aResult& r) const;
    // The period sums the windows read beside the result.
    core::Amount mYTotUnsold, mYTotUnUsed, mYBarSBC, mYBarSBD, mYBarSBShort;

private:
    Lg100aResult sum_;
    bool schedER_ = false;
};

// The sites sharing the organization's amounts and bingo paper: the active records after the
// organization record that are not Specific Expenses sites (never the organization record itself,
// whether or not it is marked active), and every record marked for bingo.
struct SiteCounts {
    int siteCount = 0;
    int bingSites = 0;
    bool excludeOne = false;  // some site is a Specific Expenses site
};
SiteCounts countLg100aSites(TdmForm& dm);

// What the LG100A of any site reads of one month (the dates of an Lg100aInput; the site and its
// counts play no part): the month's financial records with the invoices each invoice check paid, the
// records of the day before the month, of its first day and of the next month's first day, the
// month's invoices, the deals closed in the month (every site, in DEALINFO's active order, each with
// its game when on file), the deals not closed before the month (every site), and the month's saved
// Form G1. Read through the month index: the cost follows what the month holds, not the history.
struct Lg100aMonth {
    struct Invoice {
        std::string site;
        core::Amount paid;  // OTHER + GAME_DUE + SLS_TAX
    };
    struct Check {
        data::CheckInfoRecord record;
        std::vector<Invoice> invoices;  // an " A" check with a number: the invoices it paid
    };
    struct ClosedDeal {
        data::DealInfoRecord deal;
        std::optional<data::GameInfoRecord> game;
    };
    struct OnHand {
        std::string site;
        core::Date placed;  // DATE_SITE
        core::Amount cost;
    };
    std::vector<Check> checks;
    std::vector<data::CheckInfoRecord> dayBefore, firstDay, nextFirstDay;
    std::vector<data::Inv_InfoRecord> invoices;
    std::vector<ClosedDeal> closed;
    std::vector<OnHand> onHand;
    std::optional<data::SpreaderRecord> formG1;
    core::Date thisMon1st, prevMonEnd, thisMonEnd, nextMon1st;  // the month read

    // Leaves the data module's filter parameters as the walks set them and the tables unfiltered.
    static Lg100aMonth read(TdmForm& dm, const Lg100aInput& month);
    // Whether this is the month of `in`'s dates.
    bool isMonthOf(const Lg100aInput& in) const {
        return thisMon1st == in.thisMon1st && prevMonEnd == in.prevMonEnd && thisMonEnd == in.thisMonEnd &&
               nextMon1st == in.nextMon1st;
    }
};

class Lg100aCalculator {
public:
    explicit Lg100aCalculator(TdmForm& dm) : dm_(dm) {}
    // Reads the month and computes the site.
    Lg100aResult compute(const Lg100aInput& in);
    // Computes the site from a month read before with the same dates (std::invalid_argument otherwise).
    Lg100aResult compute(const Lg100aInput& in, const Lg100aMonth& month);

private:
    TdmForm& dm_;
};

// Every result field, for the window object that holds them under the same names.
#define LG100A_RESULT_FIELDS(X)                                                                                        \
    X(m8A) X(m8B) X(m8C) X(m8D) X(m9A) X(m9B) X(m9C) X(m9D) X(m1A) X(m1B) X(m1C) X(m1D) X(m6A) X(m6B) X(m6C) X(m6D)   \
    X(m3A) X(m3B) X(m3C) X(m3D) X(m3WTA) X(m3WTB) X(m3WTC) X(m3WTD) X(m2A) X(m2B) X(m2C) X(m2D) X(m2R) X(m2LS)       \
    X(m2BR) X(m7A) X(m7B) X(m7C) X(m7D) X(mSBA) X(mSBB) X(mSBC) X(mSBD) X(mRBA) X(mRBB) X(mRBC) X(mRBD) X(m4A)       \
    X(m4B) X(m4C) X(m5A) X(m5C) X(m10A) X(m10B) X(m10C) X(mEtabA) X(mEtabB) X(mEtabC) X(mEtabD) X(mA) X(mB) X(mC)    \
    X(mD) X(mE) X(mF) X(mG) X(mH) X(mI) X(mJ) X(mK) X(mL) X(mM) X(m24) X(mStartBanks) X(m25B) X(m25) X(mEndInv)     \
    X(m26) X(mBegInv) X(mPurchInv) X(mAvailInv) X(mUsedInv) X(mLCLosses) X(mLCDue) X(mLC) X(mLCCount) X(mLCChecks)   \
    X(mBingoLS) X(meBingoLS) X(mePulltabLS) X(mEGamesShort) X(mBoothOpC) X(mBoothOpD) X(mBoothOpShort) X(mBarOpC)   \
    X(mBarOpD) X(mBarOPShort) X(mDispensOpC) X(mDispensOpD) X(mDispensOpShort) X(mDisPensShort) X(mSchedB2LS)       \
    X(mBarSBC) X(mBarSBD) X(mBarSBShort) X(mGameCount) X(mPTgame) X(mTBgame) X(mWHgame) X(mWTgame) X(mSBgame)        \
    X(mRBgame) X(mBingoCnt) X(mEBingoCnt) X(mETabCnt) X(mRaffCnt) X(mOpenCount) X(mTotUnsold) X(mTotUnUsed)          \
    X(mNotSpecific) X(mSchedER) X(mFoundX) X(mG1m10C) X(mG1m21) X(mG1m12) X(mG1m4C) X(mG1m18) X(mTaxShare)

inline constexpr const char* kNoSiteToShare =
    "THERE IS NO ACTIVE SITE TO SHARE THE ORGANIZATION'S AMOUNTS.\n\rTHEY ARE LEFT OUT OF THIS LG100A.\n\r\rCLICK "
    "'OK' TO CONTINUE.";

}  // namespace gcb
