#pragma once
// The general ledger's selection of categories: the thirteen check boxes, cleared each time it opens;
// on closing, the categories ticked are added to the ledger window's choice (finance/UpLedgerFrm.h).

#include <array>
#include <memory>

#include "platform/ui/Form.h"

class QCheckBox;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class UpLedger2Frm;
}  // namespace Ui

class TUpLedger2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpLedger2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpLedger2Frm() override;

    std::array<QCheckBox*, 14> Cat{};  // Cat[1] to Cat[13]
    QPushButton* AllBtn = nullptr;     // "&Select all Categories"
    QPushButton* ReadyBtn = nullptr;   // "&Ready/Continue"

    void FormActivate() override;
    void FormClose() override;
    void AllBtnClick();

private:
    std::unique_ptr<Ui::UpLedger2Frm> form_;
    session::Registry& reg_;
};
