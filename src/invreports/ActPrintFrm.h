#pragma once
// "PRINT ACTIVITY & GCB FORMS ...": the chooser of the paper forms the sites fill in by hand. "Begin"
// makes the window of the chosen form for this one use, shows it and frees it when it closes. Each
// opening chooses the last item, the electronic cash bank form.

#include <memory>

#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class ActPrintFrm;
}

class TActPrintFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TActPrintFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActPrintFrm() override;

    // The items of "Print ...".
    enum Item { SiteReport, InventoryLog, PulltabTracking, DispenserTracking, ProgressiveTracking, PrizeLog, ECashBank };

    QGroupBox* ActionBox = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void ActionBoxClick();
    void BeginBtnClick();
    void CancelBtnClick();

    int chosenItem() const;  // -1 when none
    void choose(int item);
    bool itemEnabled(int item) const;

private:
    std::unique_ptr<Ui::ActPrintFrm> form_;
    session::Registry& reg_;
};
