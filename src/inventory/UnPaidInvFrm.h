#pragma once
// The unpaid-invoice list (" UNPAID INVOICES (& UNUSED CREDITS)"): opened while a check for invoices
// is entered in the financial records, it lists the invoices not yet paid and marks the highlighted
// ones as paid by that check.
//
// Caller protocol: open INV_INFO filtered to the unpaid invoices (filter mode 1 with
// TdmForm.mCheckNum 0), hand the number of the check being entered in mCheck (the financial entry
// window's TEditFinFrm.mCheck), ShowModal(), then read INV_INFO again. "Mark Paid" (or a double-click)
// writes the check number into the highlighted invoice's CHK_NUM; the invoice leaves the list, and
// the window closes when none is left. It closes INV_INFO, unfiltered, when it closes.

#include <cstdint>
#include <memory>

#include "platform/ui/Form.h"

class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class UnPaidInvFrm;
}

class TUnPaidInvFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUnPaidInvFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUnPaidInvFrm() override;

    // In: the number of the check being entered (TEditFinFrm.mCheck), set by the caller.
    std::int32_t mCheck = 0;

    ui::DBGrid* DBGrid = nullptr;
    QPushButton* MarkBtn = nullptr;    // "Mark Paid"
    QPushButton* EditBtn = nullptr;    // "&Edit Invoice"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MarkBtnClick();
    void EditBtnClick();
    void CancelBtnClick();

    ui::DataSource& dataSource() { return *ds_; }

private:
    // Shows the list again; closes the window when no unpaid invoice is left.
    void refreshOrClose();

    std::unique_ptr<Ui::UnPaidInvFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    std::int32_t check_ = 0;  // the check number taken at activation
};
