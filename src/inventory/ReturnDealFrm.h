#pragma once
// " RETURN DEAL TO DISTRIBUTOR": marks one deal as gone back to the distributor unplayed, against a
// credit memo, or undoes the return of a deal (inventory/DealMoves.h). Opened from the main menu.
//
// The window holds the deal it shows between finding it and an action; each action finds that deal
// again by its serial and game and refuses when it is no longer on file. The reset after an action
// (and at opening) hides every action and forgets the deal, so a button left from an earlier deal can
// never write into whatever record the table stands on. A deal that was opened, closed or deposited
// is not returned: its results would be lost.

#include <memory>
#include <optional>

#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class ReturnDealFrm;
}

class TReturnDealFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TReturnDealFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TReturnDealFrm() override;

    QLineEdit* SerialNum = nullptr;  // capitals
    QPushButton* FindBtn = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DnBtn = nullptr;
    QLabel* DupNote = nullptr;
    QLineEdit* MfgForm = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* GameTypeBox = nullptr;  // the family
    QLabel* AssignedLab = nullptr;     // "Assigned Site"
    QLabel* MovNote = nullptr;         // "Record of Move From"
    QLineEdit* Site = nullptr;
    QLineEdit* DistLic = nullptr;
    QLineEdit* Invoice = nullptr;
    QLineEdit* DateRecd = nullptr;
    QLabel* RtnNote = nullptr;         // "Returned Date"
    QDateEdit* DateRtn = nullptr;
    QPushButton* DoRtnBtn = nullptr;   // "Mark it Returned"
    QPushButton* RecRtnBtn = nullptr;  // "Record Return"
    QPushButton* CancelBtn = nullptr;  // "Cancel Return"
    QPushButton* UnDoRtnBtn = nullptr; // "Undo the Return"
    QPushButton* OutBtn = nullptr;     // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SerialNumEnter();
    void FindBtnClick();
    void UpBtnClick();
    void DnBtnClick();
    void DisplayDeal();
    void DoRtnBtnClick();
    void DateRtnCloseUp();
    void RecRtnBtnClick();
    void CancelBtnClick();
    void UnDoRtnBtnClick();
    void OutBtnClick();

    // Whether a deal is held for an action.
    bool dealHeld() const { return held_.has_value(); }

private:
    // The reset of the opening and after an action: fields emptied, every action hidden, no deal held.
    void reset();
    void page(int step);

    std::unique_ptr<Ui::ReturnDealFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::optional<inventory::HeldDeal> held_;
    std::optional<std::int64_t> playsPerDeal_;  // of the held deal's game, when on file
};
