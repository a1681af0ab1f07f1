#pragma once
// " FIND ANY MOVED/RETURNED DEALS ...": finds DEALINFO records by what the user knows when the serial
// is not known - the cost of the deal, the days a move or return was recorded, or the game - and opens
// the browser of the records found (TFindMov2Frm). Opened from the main menu.
//
// Search kinds (`FindTypeBox`): "Moved or Returned" (by cost or by the day recorded: move and return
// records of every family), "Any Game Type" (by cost: every other record), "Mfg-Form/Part" (by game:
// any record). The records are selected by DEALINFO's record filter (modes 13, 14 and 12), which stays
// on while the browser is open and until this window closes.

#include <functional>
#include <memory>
#include <string>

#ifndef Q_MOC_RUN  // moc cannot parse the C++20 library headers these pull in
#include "core/Amount.h"
#endif
#include "platform/ui/Form.h"

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class FindMovedFrm;
}

class TFindMovedFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TFindMovedFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TFindMovedFrm() override;

    // The search kinds, in the order of FindTypeBox's items.
    enum FindType { MovedOrReturned = 0, AnyGameType = 1, MfgForm = 2 };

    core::Amount mDealCost;  // the cost searched
    bool mShowCost = false;  // the last search was by cost: the browser shows it in its heading

    QLineEdit* DealCost = nullptr;
    QPushButton* ByCostBtn = nullptr;
    QDateEdit* DatePicker = nullptr;  // "On or After"
    QDateEdit* EndPicker = nullptr;   // "... and Before"
    QPushButton* ByDateBtn = nullptr;
    QGroupBox* FindTypeBox = nullptr;
    QRadioButton* TypeMoved = nullptr;
    QRadioButton* TypeAny = nullptr;
    QRadioButton* TypeForm = nullptr;
    QLineEdit* TheForm = nullptr;     // capitals
    QPushButton* ByFormBtn = nullptr;
    QLabel* FoundLab = nullptr;       // "None Found"
    QPushButton* CancelBtn = nullptr;

    int findType() const;
    void setFindType(int type);

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void FindTypeBoxClick();
    void DealCostEnter();
    // Reads the cost typed; false when it is no cost (told, and the box given back to mend).
    bool DealCostExit();
    void DatePickerCloseUp();
    void TheFormExit();
    void ByCostBtnClick();
    void ByDateBtnClick();
    void ByFormBtnClick();
    void CancelBtnClick();

private:
    // Selects the records with the filter `mode` (parameters set by `setParameters`) and opens the
    // browser on them, or says "None Found".
    void search(int mode, bool byCost, const std::function<void()>& setParameters);

    std::unique_ptr<Ui::FindMovedFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    QButtonGroup* types_ = nullptr;
    std::string formSearched_;
};
