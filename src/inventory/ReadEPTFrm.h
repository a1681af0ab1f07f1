#pragma once
// The Open E-Pulltab activity import ("READ OPEN E-PULLTAB ACTIVITY FILE"): reads one month's file of
// the electronic pull-tab system, prints its "Open/Partial Deal Results" per site, and brings the
// month's activity into the deal records.
//
// "Get File" disables "Print Report" and "UpDate Records", reads and checks the whole file
// (inventory/EPulltabFile.h), and enables them only when every line passed; a refused file names its
// faults and leaves the deals alone. "UpDate Records" runs the test pass over every row and saves
// all rows and the month noted as one save, whole or not at all (inventory/EPulltabImport.h); a month
// already imported is refused.

#include <memory>
#include <string>
#include <vector>

#include "inventory/EPulltabFile.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class ReadEPTFrm;
}

class TReadEPTFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TReadEPTFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TReadEPTFrm() override;

    QComboBox* MonthBox = nullptr;      // "January" .. "December"
    QSpinBox* YearBox = nullptr;        // 2010 .. 2100
    QGroupBox* ReadFromBox = nullptr;   // "Read From ...": "C:\ Local Disk", "Another Location"
    QLineEdit* EtabSites = nullptr;     // the active electronic-games sites
    QPushButton* GetFileBtn = nullptr;  // "Get File"
    QPushButton* PrintBtn = nullptr;    // "Print Report"
    QPushButton* UpDateBtn = nullptr;   // "UpDate Records"
    QPushButton* CancelBtn = nullptr;   // "&Cancel"

    bool mPrinted = false;          // a report page was printed since the window opened
    inventory::EptMonth mMonth;     // the month of the file read (MakeDates)
    std::string mFilePath;          // the file read last
    std::vector<inventory::EptRow> mRows;  // its rows, once every check passed

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MakeDates();
    void MonthChanged();
    void GetFileBtnClick();
    void PrintBtnClick();
    void UpDateBtnClick();
    void CancelBtnClick();

private:
    void setReady(bool ready);
    // Settles an update an earlier version of the program left part-way (DEALINFO closed for it).
    void finishLeftUpdate();

    std::unique_ptr<Ui::ReadEPTFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
