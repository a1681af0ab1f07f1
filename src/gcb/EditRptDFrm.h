#pragma once
// The Schedule D item editor (" Edit Schedule-D item"): edits or deletes the current record of REPORT_D,
// an expenditure of a project the Gambling Control Board approved before July 1, 2009 - payee,
// purpose, the two approval dates, the Schedule D code (gcb/PurposeCodes.h), the male/female mark of
// the youth-property code "b3-a7" and the unsold-ticket-refund mark. Date, number, mark and amount are
// shown and never changed here.
//
// Caller protocol: position REPORT_D on the item, ShowModal(), then read mDeleted. No menu command
// opens it: the system keeps no list of Schedule D items.
//
// The code is checked when the box is left and again at "&Save": one of the six codes, or the code
// the item already has, or nothing. "b3(iii)" is stored cut to the six characters of STATE_CODE and
// shown whole again, so a reopened item keeps its code. Created once at start-up.

#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditRptDFrm;
}

class TEditRptDFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditRptDFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditRptDFrm() override;

    bool mDeleted = false;  // out: the window deleted the item

    QLineEdit *ChkDate = nullptr, *ChkNum = nullptr, *ChkSub = nullptr, *ChkAmt = nullptr;
    QLineEdit *PayTo = nullptr, *Comment1 = nullptr;
    QDateEdit *ApprovedPicker = nullptr, *BoardPicker = nullptr;
    QComboBox* CodeBox = nullptr;
    QLabel* MorFLab = nullptr;
    QComboBox* MorFBox = nullptr;
    QCheckBox* TrcsBox = nullptr;  // "TRC?"
    QPlainTextEdit* CodeMemo = nullptr;
    QPushButton *ApplyBtn = nullptr, *DeleteBtn = nullptr, *CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void CodeBoxChange();
    // Leaving the code box; false when its code was refused.
    bool CodeBoxExit();
    void MorFBoxChange();
    void ApprovedPickerChange();
    void BoardPickerChange();
    void TrcsBoxClick();
    void ApplyBtnClick();
    void DeleteBtnClick();
    void CancelBtnClick();

    // The letter the M/F box has given ("M", "F", "B"; "" none).
    const std::string& mark() const { return mark_; }

private:
    std::unique_ptr<Ui::EditRptDFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string mark_;
    std::string storedCode_;  // the item's code as shown at activation
    core::Date okDate_, boardDate_;  // the pickers' dates; the empty date while the item has none
    bool loading_ = false;
};
