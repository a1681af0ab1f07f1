#pragma once
// The deal archive window: deals closed before a date (also the "OPEN-B4" deals and the deals without
// a cost), or every deal record of one site, copied into the deal archive file and, on request,
// deleted from the deals. Created by the archive menu window for one opening.

#include <memory>

#include "backup/ArchiveWindows.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace Ui {
class ArchDealsFrm;
}

class TArchDealsFrm : public backup::ArchiveWindow {
    Q_OBJECT
public:
    explicit TArchDealsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TArchDealsFrm() override;

    QLabel* DepLab = nullptr;
    QCheckBox* SiteBox = nullptr;
    QLineEdit* Site = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SiteBoxClick();
    void SiteExit();
    void WriteBtnClick();

private:
    std::unique_ptr<Ui::ArchDealsFrm> form_;
};
