#pragma once
// The read-back window of games and invoices: the records of a game or invoice archive file added
// back to the live tables, all or nothing. Created by the archive menu window for one opening, with
// the kind of file chosen by its opener.

#include <memory>

#include "backup/ArchiveWindows.h"

namespace Ui {
class ArchRead2Frm;
}

class TArchRead2Frm : public backup::ReadBackWindow {
    Q_OBJECT
public:
    explicit TArchRead2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchRead2Frm() override;

    void FileTypeClick();
    void FormClose() override;
    void ReadBtnClick();

protected:
    bool otherAtActivation(const std::string& backDir) const override;

private:
    std::unique_ptr<Ui::ArchRead2Frm> form_;
};
