#pragma once
// " DELETE DEAL RECORD": removes one DEALINFO record for good - a deal entered in error, or a move
// record - after showing it and asking. Opened from the main menu.
//
// The serial box takes a serial, "TOP" (the first record), "BOTTOM" (the last) or "NEW SITE" with the
// moved deal's serial in `Invoice` (that deal's first move record). Nothing else is deleted with the
// record: a deal's move records stay, and so does the deal of a move record. The record deleted is the
// one shown, found again by its serial and game when "Delete Record" is pressed; DEALINFO is packed
// afterwards (TdmForm::PackTable) and the record that followed is shown.

#include <memory>
#include <optional>

#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class DeleteDealFrm;
}

class TDeleteDealFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TDeleteDealFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TDeleteDealFrm() override;

    QLabel* SerLab = nullptr;          // "Serial #" ("Move Record" on a move record)
    QLineEdit* SerialNum = nullptr;    // 8, capitals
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
    QLabel* DistLab = nullptr;         // "Dist.Lic" ("To Site" on a move record)
    QLineEdit* DistLic = nullptr;
    QLabel* InvLab = nullptr;          // "Invoice" ("Serial #" on a move record)
    QLineEdit* Invoice = nullptr;      // capitals; the moved serial of a "NEW SITE" search
    QLineEdit* DateRecd = nullptr;
    QLabel* RtnNote = nullptr;         // "Returned to Distributor"
    QPushButton* DeleteBtn = nullptr;  // "Delete Record"
    QPushButton* OutBtn = nullptr;     // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SerialNumEnter();
    void FindBtnClick();
    void UpBtnClick();
    void DnBtnClick();
    void DisplayDeal();
    void DeleteBtnClick();
    void OutBtnClick();

private:
    void setLabels(bool moveRecord);
    void showFound();
    void page(int step);

    std::unique_ptr<Ui::DeleteDealFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::optional<inventory::HeldDeal> shown_;
};
