#pragma once
// The read-back window of deals and financial records: the deals of a deal archive file (or, when
// the folder holds none, of a backup set's deal file) or the records of a financial archive file
// added back to the live tables, all or nothing. Created by the archive menu window for one opening.

#include <memory>

#include "backup/ArchiveWindows.h"

namespace Ui {
class ArchReadFrm;
}

class TArchReadFrm : public backup::ReadBackWindow {
    Q_OBJECT
public:
    explicit TArchReadFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchReadFrm() override;

    void FormClose() override;
    void ReadBtnClick();

protected:
    bool otherAtActivation(const std::string& backDir) const override;

private:
    std::unique_ptr<Ui::ArchReadFrm> form_;
};
