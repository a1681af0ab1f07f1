#pragma once
// The Form G1 window (" MONTHLY SUMMARY AND TAX RETURN (G1)") as the system's Form G1 calculator
// object. Its dialog and part windows come with the window itself; here are the calculator's methods
// and the public fields named after the form's lines, which the save, the printed forms and other
// windows read after a computation.
//
// Protocol: set the report period fields (or MakeDates from the month and year boxes), the message
// policy (mPrint, mFromLG100, the from-main copy) and call DoTaxReturn; read the line fields. The
// computation is FormG1Calculator's (taxreturn/FormG1Calculator.h); its messages are shown here, in
// order. SaveG1 stores the month from the fields as they are then (the start banks m87 and m24B may
// have been changed in between) through saveFormG1 (taxreturn/FormG1Save.h).
//
// Created once at start-up; the fields keep the last computation of any caller.

#include <functional>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"
#include "taxreturn/FormG1Calculator.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedGFrm;
}

class TSchedGFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedGFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedGFrm() override;

    // --- the report period ---
    core::Date mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st;
    int mForMonths = 1;
    int mYear = 0, mMonth = 0, mDay = 0;
    // --- the message policy ---
    bool mPrint = false;
    bool mFromLG100 = false;
    bool mFromMainCopy = false;  // TMainFrm.mFromMain as the window's last activation found it
    // --- read by the save and the printed forms ---
    int mSiteCount = 0;
    std::string mOrgFedID, mOrgTaxID;
    core::Amount mXGross, mXPrizes;
    // The month's exempt raffle figures for the save (the exempt raffle entry fills this in); without
    // it the saved figures stay.
    std::function<void(core::Amount& gross, core::Amount& prizes)> exemptRaffleEntry;

    // --- the results, by line ---
    core::Amount m1A, m1B, m1C, m2A, m2B, m2C, m3A, m3B, m3C, m4A, m4B, m4C, m5A, m5C, m6A, m6B, m6C;
    core::Amount m7A, m7B, m7C, m8A, m8B, m8C, m9A, m9B, m9C, mSBA, mSBB, mSBC, m10A, m10B, m10C;
    core::Amount m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21, m22, m23, m87, m24B, m26;
    core::Amount mA, mB, mC, mD, mE, mF, mG, mH, mI, mJ, mK, mL, mM, mLC;
    int mPTgame = 0, mTBgame = 0, mSBgame = 0, mRBgame = 0, mWHgame = 0, mWTgame = 0, mGameCount = 0;
    int mBingoCnt = 0, mEBingoCnt = 0, mETabCnt = 0, mRaffCnt = 0, mAllLCcnt = 0;
    core::Amount mTotUnsold, mTotUnUsed, mAllLCgames, m86, mTotal3B, mTotal7B, m21A, m23A;
    core::Amount m6E, m7E, m14A, m14Old, m15A;
    core::Amount mBegInv, mPurchInv, mAvailInv, mUsedInv, mEndInv;
    bool mSchedER = false, mSchedNRL = false, mSaveExempt = false;
    // The combined receipts tax rates of the period, in ten-thousandths (800 = 8%).
    std::int64_t mL1tax = 0, mL2tax = 0, mL3tax = 0, mL4tax = 0;
    // A month of a several-month period had no "81" record while the LG100 summary ran the calculator
    // (the summary reads it as its mNoYTD).
    bool mNoYTD = false;

    // --- the controls MakeDates reads ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December"
    QSpinBox* YearBox = nullptr;    // 1998 to 2100
    QLineEdit* Months = nullptr;    // 1 to 12

    // --- methods ---
    void FormCreate();
    // Clears every result field.
    void ZeroOut();
    // The computation from the period's records into the result fields (called by DoTaxReturn).
    void GetChecks();
    // ZeroOut, GetChecks, and the computation's messages shown in order.
    void DoTaxReturn();
    // The report period from the month box, the year box and the months field.
    void MakeDates();
    // Saves the computed month (one month only).
    void SaveG1();

    // The fields as a calculator result, and back.
    taxreturn::FormG1Result resultFields() const;
    void setResultFields(const taxreturn::FormG1Result& r);

private:
    std::unique_ptr<Ui::SchedGFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::vector<std::string> pending_;  // the last computation's messages
};
