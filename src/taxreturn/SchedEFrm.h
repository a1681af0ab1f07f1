#pragma once
// The Worksheet E dialog (" WORKSHEET-E    COMBINED RECEIPTS"): the month and year of the combined
// receipts tax worksheet, Display or Print. "&Begin" computes the worksheet (DoSched, the calculation
// of WorksheetE.h) and shows it in TSchedE1Frm, or saves the month's year-to-date records "6E"/"7E"
// (DoSave6E) and prints the worksheet (DoPrintE). Printing always saves first: the printed worksheet
// is the one next month starts from, whether or not the print dialog is then cancelled.
//
// Batch form printing drives the dialog without showing it: it chooses Print in DisplayBox, sets the
// month and year boxes and "include date printed", and calls BeginBtnClick (with TMainFrm.mFromMain
// False the print ends without its message).
//
// The year box takes typed text; one that is not a year is told when the box is left (and again by
// "&Begin"), and the last year the box held is put back, so the dates are always built from a year.
//
// Created once at start-up; the fields keep the last computation until the next one.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"
#include "taxreturn/WorksheetE.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedEFrm;
}

class TSchedEFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedEFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedEFrm() override;

    // --- the choices ---
    bool mPrint = false;
    int mMonth = 1;
    std::uint16_t mYear = 2000;
    // --- the report period ---
    core::Date mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st;
    // --- the organization (the first SITEINFO record) ---
    std::string mOrgLic, mOrgName;
    std::string mOrgTaxID;  // BANK_ACCT, printed as "Minnesota Tax ID"
    std::string mOrgFedID;  // MINN_ID, printed as "Federal ID Number"

    // --- the worksheet's lines (see WorksheetEResult) ---
    core::Amount m5A, m6A, m6B, mEPTA, mEPTB;
    core::Amount m5C, m6C, m7C, m8C, mEPTC, m9C;   // lines 1 to 5
    core::Amount m4E, m5E, m6E, m7E, m8E, m9E;     // lines 6 to 11
    // The line fields as one value (what the display shows and the save and print use).
    taxreturn::WorksheetEResult lines() const;

    // --- controls ---
    QComboBox* MonthBox = nullptr;     // "January" .. "December"
    QLineEdit* YearBox = nullptr;      // four digits
    QGroupBox* DisplayBox = nullptr;   // "Display/Print": item 0 "Display", item 1 "Print"
    QRadioButton* DisplayItem = nullptr;
    QRadioButton* PrintItem = nullptr;
    QCheckBox* PrintDateBox = nullptr; // "include date printed"
    QPushButton* BeginBtn = nullptr;   // "&Begin"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // DisplayBox's chosen item (0 Display, 1 Print) and choosing one (as a click does).
    int displayItem() const;
    void setDisplayItem(int item);

    // --- handlers and methods ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DisplayBoxClick();
    // false when the box does not hold a year (told; the last year is put back).
    bool YearBoxExit();
    void BeginBtnClick();
    void CancelBtnClick();
    // The calculation of the report period; tells last month's missing records and missing games.
    void DoSched();
    // Stores lines 8 and 9 as the "6E"/"7E" records of the period's last day.
    // Saves "6E" and "7E"; false (the failure told) when nothing was saved.
    bool DoSave6E();
    // The printed worksheet (the print dialog first; cancelled, nothing is printed).
    void DoPrintE();

private:
    void readOrganization();
    void takeResult(const taxreturn::WorksheetEResult& r);
    std::string licence() const;
    taxreturn::WorksheetEInput period() const;

    std::unique_ptr<Ui::SchedEFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string lastYear_;  // the year the box held last
};
