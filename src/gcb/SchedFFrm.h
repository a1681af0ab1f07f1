#pragma once
// The LG100F dialog ("  LG100F   FUNDS RECONCILIATION", CONTROL BOARD > "LG100 &F  Funds
// Reconciliation") and the LG100F calculator object: the month and year, Display or Print, and for a
// print "Amended" and "include date printed". "&Begin" computes the month (DoSchedF, the calculation
// of gcb/Lg100fCalculator.h) and prints it at once, saving nothing, or shows it in TSchedF1Frm, whose
// "&Print LG100F" saves, hands its lines back and has the dialog print them.
//
// The result fields carry the names of the form's lines (mLn1 .. mLn28, mFnote1, mFnote2, mFoundG, ...:
// gcb::Lg100fResult) and hold the last computation of any caller. DoSchedF fills a month not saved yet
// from the reconciliation and last month's row only when its caller asks (the dialog's Begin does; a
// summary does not), and then hands the statement total to TMainFrm.mBanks.
//
// The closing message of a print from the main menu says the LG100F was saved only when this run
// saved it.
//
// Batch form printing drives the dialog without showing it: FormActivate, Print chosen, the month and
// year set, "include date printed" ticked, BeginBtnClick; then the window's FormActivate and DoSave.
//
// Created once at start-up.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Date.h"
#include "gcb/Lg100fCalculator.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedFFrm;
}

class TSchedFFrm : public ui::Form, public gcb::Lg100fResult {
    Q_OBJECT
public:
    explicit TSchedFFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedFFrm() override;

    // --- the choices ---
    bool mPrint = false;
    int mMonth = 1;
    std::uint16_t mYear = 2000;
    // --- the period (set by the caller of DoSchedF) ---
    core::Date mThisMon1st, mThisMonEnd, mNextMon1st, mLastMonEnd;
    // --- the organization ---
    std::string mOrgLic, mOrgName;
    // This run of the dialog saved the month (from the LG100F window or the batch).
    bool mSavedThisRun = false;

    // --- controls ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December"
    QSpinBox* YearBox = nullptr;    // 1995 to 2100
    QGroupBox* DisplayBox = nullptr;
    QRadioButton* DisplayItem = nullptr;
    QRadioButton* PrintItem = nullptr;
    QCheckBox* AmendedBox = nullptr;    // "Amended"
    QCheckBox* PrintDateBox = nullptr;  // "include date printed"
    QPushButton* BeginBtn = nullptr;    // "&Begin"
    QPushButton* CancelBtn = nullptr;   // "E&xit"

    // The month the dialog proposes on a day: the month before (January: December of the year before).
    static core::Date proposedMonth(core::Date today);

    int displayItem() const;
    void setDisplayItem(int item);

    // --- handlers and methods ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DisplayBoxClick();
    void MonthBoxChange();
    void BeginBtnClick();
    void CancelBtnClick();
    // The month of the period fields into the result fields; the calculator's messages are shown.
    void DoSchedF(gcb::Lg100fFill fill = gcb::Lg100fFill::SavedOnly);
    // The printed LG100F of the result fields (the print dialog first; cancelled, nothing).
    void DoPrintF();

    // The result fields as lines, and taking lines back (the window's "&Print LG100F").
    gcb::Lg100fLines lines() const { return *this; }
    void takeLines(const gcb::Lg100fLines& l) { static_cast<gcb::Lg100fLines&>(*this) = l; }

private:
    void readOrganization();

    std::unique_ptr<Ui::SchedFFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
