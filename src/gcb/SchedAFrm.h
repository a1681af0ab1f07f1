#pragma once
// The LG100A window (" LG100A   Per Site") as the system's LG100A calculator object: the inputs and the
// result fields named after the form's lines, which the LG100A display, its printout and the other
// reports read after a computation. Its dialog comes with the LG100A window itself.
//
// Protocol (one month): set the period fields, mTestSite, mSiteCount, mExcluded, mBingSites, then
// SetToZero, YTDToZero, DoSchedA; read the fields. A run of months: SetToZero, YTDToZero, then for each
// month its period fields, DoSchedA, AddToYTD; finally MoveFromYTD. The computation is
// Lg100aCalculator's (gcb/Lg100aCalculator.h); DoSchedA shows its messages in order.
//
// Created once at start-up; the fields and the period store keep the last computation of any caller.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "gcb/Lg100aCalculator.h"
#include "platform/ui/Form.h"

class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedAFrm;
}

class TSchedAFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedAFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedAFrm() override;

    // --- the inputs ---
    core::Date mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st;
    int mForMonths = 1;
    std::string mTestSite = "000";
    int mSiteCount = 0;
    bool mExcluded = false;
    int mBingSites = 0;
    bool mPrint = false;
    bool mFromMainCopy = false;  // TMainFrm.mFromMain as the window's last activation found it

    // --- the results ---
#define X(f) decltype(gcb::Lg100aResult::f) f{};
    LG100A_RESULT_FIELDS(X)
#undef X
    // The period sums read beside the results.
    core::Amount mYTotUnsold, mYTotUnUsed, mYBarSBC, mYBarSBD, mYBarSBShort;

    // --- methods ---
    void SetToZero();
    // The month's computation into the result fields (called by DoSchedA).
    void GetChecks();
    // SetToZero, GetChecks, and the computation's messages shown in order.
    void DoSchedA();
    void YTDToZero();
    void AddToYTD();
    void MoveFromYTD();

    gcb::Lg100aResult resultFields() const;
    void setResultFields(const gcb::Lg100aResult& r);

private:
    std::unique_ptr<Ui::SchedAFrm> form_;  // the caption; the dialog's controls come with the LG100A window
    session::Registry& reg_;
    TdmForm& dm_;
    gcb::Lg100aPeriodStore store_;
    std::vector<std::string> pending_;
};
