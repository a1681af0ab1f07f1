#pragma once
// The Form G1 window (" MONTHLY SUMMARY AND TAX RETURN (G1)"): the dialog in which the person picks a
// month (or a run of months) and computes Form G1, shown in three part windows (TSchedG1Frm lines 1
// to 11, TSchedG2Frm lines 12 to 21, TSchedG3Frm lines 21 to 25 with the save and the audit file) through
// the display in parts (platform/ui/PartDisplay.h). It is also the system's Form G1 calculator object:
// the calculator's methods and the public fields named after the form's lines, which the save, the
// printed forms and other windows read after a computation.
//
// Activation takes the from-main copy (TMainFrm.mFromMain now), the preparer block and the officers,
// counts the active sites and, from the menu only, proposes last month. The months field is checked when
// it is left and at "&Begin": 1 to 12, else told and the text before returns.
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

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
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
    core::Date mMonthB4End;  // the last day of the month before the previous one
    int mForMonths = 1;
    int mYear = 0, mMonth = 0, mDay = 0;
    // --- the message policy ---
    bool mPrint = false;
    bool mFromLG100 = false;
    bool mFromMainCopy = false;  // TMainFrm.mFromMain as the window's last activation found it
    bool mRepeat = false;        // the display in parts runs while true
    // --- read by the save and the printed forms ---
    int mSiteCount = 0;
    std::string mOrgFedID, mOrgTaxID;
    // The print heading: the preparer block (a field still holding its default text counts as empty)
    // and the officers, read at activation; the organization's values, read at "&Begin".
    std::string mPrepBy, mPrepFirm, mPrepTitle, mPrepPhone, mBusMngr, mSiteMngr;
    std::string mOrgLicence, mOrgName, mOrgAddress, mOrgEmail, mOrgCity, mOrgState, mOrgZip, mOrgPhone;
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

    // The printed forms: the Form G1 (PrintG1) and Schedules ER and NRL. Without them (a caller that
    // clears them) the "Print" choice and part 3's "&Print Tax Return" stay disabled and the schedules
    // are only reminded of.
    std::function<void()> printG1, printSchedER, printSchedNRL;
    bool mYesPrint = false;  // the last print dialog was answered with a printer
    // Today's date, as the activation proposes last month from it.
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December"
    QSpinBox* YearBox = nullptr;    // 1998 to 2100, with its arrows (YearUpDn)
    QLineEdit* Months = nullptr;    // 1 to 12
    QWidget* UpDown2 = nullptr;
    QToolButton* MonthsUp = nullptr;
    QToolButton* MonthsDn = nullptr;
    QGroupBox* DisplayBox = nullptr;  // "Display", "Print"
    QRadioButton* DisplayItem = nullptr;
    QRadioButton* PrintItem = nullptr;
    QCheckBox* AmendedBox = nullptr;    // "check if an amended G1"
    QCheckBox* PrintDateBox = nullptr;  // "include date printed"
    QPushButton* BeginBtn = nullptr;    // "&Begin"
    QPushButton* ExitBtn = nullptr;     // "E&xit"

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxClick();
    void DisplayBoxClick();
    // false when the months text is not 1 to 12 (told; the text before returns).
    bool MonthsExit();
    void BeginBtnClick();
    void ExitBtnClick();
    // The print step: the Form G1, then (opened from the menu) the offers of Schedules ER and NRL.
    void PrintStep();
    // The caption of the part windows (" Activity Summary and Tax Return (G1)" and the months).
    std::string partCaption() const;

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
    // The printed Form G1 of the period (SchedGPrint.cpp): the print dialog, both pages, and for one
    // month the save and, from the main menu, the closing message. A cancelled dialog or a printer
    // fault prints what it could, saves nothing and tells nothing more.
    void PrintG1();
    // The printed Schedules ER and NRL of the month; no save, no message.
    void PrintSchedER();
    void PrintSchedNRL();

    // The fields as a calculator result, and back.
    taxreturn::FormG1Result resultFields() const;
    void setResultFields(const taxreturn::FormG1Result& r);

private:
    std::unique_ptr<Ui::SchedGFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::vector<std::string> pending_;  // the last computation's messages
    std::string monthsText_ = "1";      // the months text as the person last left it
};
