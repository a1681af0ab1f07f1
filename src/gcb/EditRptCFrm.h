#pragma once
// The LG100C item editor (" EDIT LG100C ITEM"): completes or deletes the current item of the open
// REPORT_C table - purpose code (gcb/PurposeCodes.h), the organization's and, for the codes that need
// it, the Board's approval date, the youth code's male/female mark, the unsold-ticket-refund mark,
// "Own ID", and the payee and purpose texts (never with a comma). Date, number, mark and amount come
// from the financial record and are shown read-only.
//
// Caller protocol: position REPORT_C on the item, ShowModal(), then read mDeleted; on a deletion the
// LG100C window's mDeletedAmt holds the item's amount. The editor opens REPORT_C when it is closed
// and neither moves the table nor changes its filter.
//
// The code box's rule (the M/F box for the youth code, the Board's date for its codes) follows the
// text as it is typed; the focus moves to "&Save" when a code is chosen from the list or Enter is
// pressed in the box, so that a two-character number can be typed. A date box whose text is not a
// date is told when it is left and keeps the date it had. Created once at start-up.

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
class EditRptCFrm;
}

class TEditRptCFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditRptCFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditRptCFrm() override;

    bool mDeleted = false;  // out: the window deleted the item

    QLineEdit *ChkDate = nullptr, *ChkNum = nullptr, *ChkSub = nullptr, *ChkAmt = nullptr;
    QLineEdit *PayTo = nullptr, *Comment1 = nullptr, *Site = nullptr;
    QCheckBox* TrcsBox = nullptr;  // "TRC use?"
    QLineEdit* AppDate = nullptr;
    QDateEdit* ApprovedPicker = nullptr;
    QComboBox* CodeBox = nullptr;
    QLabel* MorFLab = nullptr;  // "For M/F ?"
    QComboBox* MorFBox = nullptr;
    QLabel* BrdLab = nullptr;  // "By GCB"
    QLineEdit* BrdDate = nullptr;
    QDateEdit* BoardPicker = nullptr;
    QPlainTextEdit* CodeMemo = nullptr;
    QPushButton *SaveBtn = nullptr, *DeleteBtn = nullptr, *CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    // The code box's rule: the M/F box and the Board's date shown as the code asks.
    void CodeBoxChange();
    // A code chosen from the list, or Enter in the box: the rule, then the focus to "&Save".
    void CodeBoxSelect();
    void PayToExit();
    void Comment1Exit();
    void SiteExit();
    void AppDateExit();
    void BrdDateExit();
    void ApprovedPickerChange();
    void BoardPickerChange();
    void MorFBoxChange();
    void TrcsBoxClick();
    void SaveBtnClick();
    void DeleteBtnClick();
    void CancelBtnClick();

    // The M/F mark taken from the box ("M", "F", "B").
    const std::string& mark() const { return mark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commasOut(QLineEdit* edit);
    // Reads a date box into its picker and `date`; a text that is no date is told, and the box shows
    // `date` again.
    void dateExit(QLineEdit* box, QDateEdit* picker, core::Date& date);

    std::unique_ptr<Ui::EditRptCFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string mark_;
    core::Date okDate_, boardDate_;  // the dates the pickers hold (the empty date: none)
    bool loading_ = false;
};
