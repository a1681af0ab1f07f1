#pragma once
// The invoice from the distributor's file (" ADD INVOICE FROM FILE"): opened by the new-invoice
// window's "Read from file?" button. It asks for the file, reads and checks it as a whole, picks the
// invoice (the one typed, else the file's first), checks that every row of it is the distributor's
// and this organization's, and only then fills the new-invoice window: distributor, number, both
// dates, product total, sales tax from the site's rate, totals, site and the game family's comment;
// it also preselects the family of the deal-entry set-up. A file refused for any reason leaves the
// new-invoice window, the settings and mReadInvoice as they were.

#include <memory>
#include <string>

#include "inventory/InvoiceFromFile.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class AddInvDskFrm;
}

class TAddInvDskFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAddInvDskFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAddInvDskFrm() override;

    bool mFoundFileOk = false;  // the invoice was read and accepted in this opening
    bool mReadInvoice = false;  // a file was accepted since the new-invoice window opened
    bool mFileOk = false;       // the chosen file was accepted
    bool mBlankInvoice = false; // the new-invoice window's number was empty when reading started
    std::string mDrive;         // the file's folder (closing separator), or the dialog's start folder
    std::string mTDrive;        // the file name without folder
    std::string mSaveSite;      // the site of the invoice's site number
    // The invoice's rows of the file accepted last.
    std::vector<inventory::DiskPostRow> mRows;

    QGroupBox* DriveGroup = nullptr;  // " Read from ...": "C:\ Local Disk", "Another Location"
    QPushButton* StartBtn = nullptr;  // "Read Now" / "Read from/Open"
    QPushButton* CancelBtn = nullptr; // "&Cancel"

    enum { kLocalDisk = 0, kOtherLocation = 1 };

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DriveGroupClick();
    void StartBtnClick();
    void CancelBtnClick();
    // Chooses, reads and checks the file; true when the invoice was accepted and written into the
    // new-invoice window.
    bool ReadDiskPost();

private:
    // The product, sales tax and totals of the accepted invoice into the new-invoice window.
    void showAmounts();

    std::unique_ptr<Ui::AddInvDskFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    inventory::FileFolders folders_;  // for the program run
};
