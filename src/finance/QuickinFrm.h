#pragma once
// The QuickBooks import (" IMPORT QUICKBOOKS-EXPORTED FILE"): the transaction type and the file are
// chosen, the file is read and checked whole (QuickBooksReader.h), and only a file without a problem
// has its lines copied into the work table WAY_IN, its folder kept in the settings and its
// transactions shown by the reader of the type (TQCheckFrm, TQDepositFrm, TQPaycheckFrm); then the
// window closes. A refused file (empty, no transaction of the type, problems named by line and
// column) leaves the window open and changes nothing.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class QuickinFrm;
}

class TQuickinFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TQuickinFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TQuickinFrm() override;

    // The columns of the accepted file (its first line).
    bool mQType = false, mQDate = false, mQNum = false, mQName = false, mQMemo = false, mQAccount = false,
         mQClass = false, mQClr = false, mQSplit = false, mQAmount = false, mQBalance = false;
    std::string mDrive;  // the folder the file dialog starts in

    QGroupBox* TypeGroup = nullptr;     // "Transaction Type ...": checks, deposits, paychecks
    QGroupBox* DriveGroup = nullptr;    // " Read from ...": "C:\ Local Disk", "Another Location"
    QPushButton* GetFileBtn = nullptr;  // "Get File"

    enum { kChecks = 0, kDeposits = 1, kPaychecks = 2 };
    enum { kLocalDisk = 0, kOtherLocation = 1 };

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void TypeGroupClick();
    void DriveGroupClick();
    void GetFileBtnClick();

private:
    std::unique_ptr<Ui::QuickinFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
