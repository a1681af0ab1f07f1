#pragma once
// The financial-record archive window: every financial record dated before a date (carry-over and
// month-end records too) copied into the financial archive file and, on request, deleted. Created
// by the archive menu window for one opening.

#include <memory>

#include "backup/ArchiveWindows.h"


namespace Ui {
class ArchFinFrm;
}

class TArchFinFrm : public backup::ArchiveWindow {
    Q_OBJECT
public:
    explicit TArchFinFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchFinFrm() override;

    void FormActivate() override;
    void FormClose() override;
    void WriteBtnClick();

private:
    std::unique_ptr<Ui::ArchFinFrm> form_;
};
