#pragma once
// The invoice archive window: invoices dated before a date whose number no deal holds any more,
// copied into the invoice archive file and, on request, deleted. Created by the archive menu window
// for one opening.

#include <memory>

#include "backup/ArchiveWindows.h"


namespace Ui {
class ArchInvoiceFrm;
}

class TArchInvoiceFrm : public backup::ArchiveWindow {
    Q_OBJECT
public:
    explicit TArchInvoiceFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchInvoiceFrm() override;

    void FormActivate() override;
    void FormClose() override;
    void WriteBtnClick();

private:
    std::unique_ptr<Ui::ArchInvoiceFrm> form_;
};
