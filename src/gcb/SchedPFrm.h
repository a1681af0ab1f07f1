#pragma once
// Printing the standard forms of a month in one run (" SELECT FORMS TO PRINT", TAX RETURN > "&PRINT
// Standard Forms"): the month (last month proposed), the forms it needs checked - Form G1, the LG100A
// of every active site, Worksheet E and the LG100F always; the Schedule B2 families whose deals closed
// in the month; the LG100C when an "SC" payment is dated in it - and "&Start Print", which prints them
// in this order through their own windows' fields and handlers, none of them shown: Form G1 (printed
// and saved), the LG100As, the Schedule B2s (pull-tabs booth, bar-op, dispenser; the other families
// booth and bar-op; each over every active site with deals), the LG100C, Worksheet E (saved and
// printed), the LG100F (printed, and saved when the month's Form G1 is saved). A form's check box is
// red while it prints; a cancelled print dialog skips that print only.
//
// Every window driven prints the one month: its months count is set to 1, and the Schedule B2
// dialog's initials and "Progressive Games" are cleared, whatever an earlier run from the menu left.
//
// Created once at start-up; each opening proposes last month again.

#include <functional>
#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedPFrm;
}

class TSchedPFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedPFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedPFrm() override;

    // --- the organization and its sites ---
    std::string mOrgFedID, mOrgTaxID, mOrgName;
    int mSiteCount = 0;   // active sites that are not Specific Expenses sites
    int mBingSites = 0;   // sites marked for bingo
    bool mExcludeOne = false;  // some site is a Specific Expenses site
    // --- the batch period ---
    int mMonth = 1;
    core::Date mThisMon1st, mNextMon1st;

    // --- controls ---
    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;  // 2003 to 2100
    QCheckBox *G1box = nullptr, *SchedAbox = nullptr, *SchedBPbox = nullptr, *SchedBTbox = nullptr,
              *SchedBWbox = nullptr, *SchedBSbox = nullptr, *SchedBRBox = nullptr, *SchedCDbox = nullptr,
              *SchedEbox = nullptr, *SchedFbox = nullptr;
    QLabel *ALab = nullptr, *BLab = nullptr;
    QPushButton* PrintBtn = nullptr;   // "&Start Print"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // Today, for the month proposed.
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- handlers and methods ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxChange();
    // The month or year left: the period and the month checks again.
    void PeriodExit();
    void MakeDates();
    void CheckPTW();
    void Check41();
    void PrintBtnClick();
    void CancelBtnClick();

private:
    // Runs `print` with `box`'s caption red.
    void printing(QCheckBox* box, const std::function<void()>& print);
    void printG1();
    void printLg100a();
    void printSchedB2s();
    void printLg100c();
    void printWorksheetE();
    void printLg100f();

    std::unique_ptr<Ui::SchedPFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
