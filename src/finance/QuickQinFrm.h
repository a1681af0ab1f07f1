#pragma once
// The Quicken import (" IMPORT QUICKEN-EXPORTED FILE"): chooses a QIF file, reads and checks it
// whole (QifReader.h), and only for a file without a problem copies its lines into the work table
// WAY_IN, keeps its folder in the settings and shows the reader TQuickQinFrm's file to
// TQuickQrdFrm; then it closes. A refused file (empty, not a bank account's, or with problems named
// by line) leaves the window open and changes nothing.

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
class QuickQinFrm;
}

class TQuickQinFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TQuickQinFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TQuickQinFrm() override;

    std::string mDrive;  // the folder the file dialog starts in

    QGroupBox* DriveGroup = nullptr;    // " Read from ...": "C:\ Local Disk", "Another Location"
    QPushButton* GetFileBtn = nullptr;  // "&Get File"

    enum { kLocalDisk = 0, kOtherLocation = 1 };

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DriveGroupClick();
    void GetFileBtnClick();

private:
    std::unique_ptr<Ui::QuickQinFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
