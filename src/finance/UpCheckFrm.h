#pragma once
// The check register (" CHECK REGISTER", FINANCIAL > "&CHECK REGISTER"): a month's beginning balance,
// deposits, checks and ending balance (the ending balance stored as the month's checking month-end
// record "80"/"000" by the month-end upsert), the month's checks and deposits in the work table
// CHECKREG for the grid window TUpChkRegFrm, the printed register, and the checking audit file of one
// to twelve months under the audit folder.
//
// Which records are checks and which deposits: finance/CheckRegister.h (one table for the register,
// its grid, the audit file and the browser's listing). The totals: the checking calculator
// (finance/CheckingTotals.h). A summary stands only for the month it was computed for: changing the
// month, the year or the action hides it.

#include <memory>
#include <string>

#include "finance/CheckingTotals.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace Ui {
class UpCheckFrm;
}

class TUpCheckFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpCheckFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpCheckFrm() override;

    enum Action { DisplaySummary = 0, PrintRegister = 1, AuditFile = 2 };

    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QSpinBox* ForMon = nullptr;  // months of the audit file, 1 to 12
    QRadioButton* ShowSummary = nullptr;
    QRadioButton* ShowPrint = nullptr;
    QRadioButton* ShowAudit = nullptr;
    QCheckBox* RunBalance = nullptr;  // "show running balances"
    QLineEdit* BegBal = nullptr;
    QLineEdit* Deposits = nullptr;
    QLineEdit* Checks = nullptr;
    QLineEdit* EndBal = nullptr;
    QLabel* CompleteLab = nullptr;
    QPushButton* BeginBtn = nullptr;    // "Begin" / "Write File"
    QPushButton* DisplayBtn = nullptr;  // "Display Detail"
    QPushButton* ExitBtn = nullptr;

    // The period of the last run (one month, or the audit file's months).
    finance::MonthPeriod mPeriod;
    finance::CheckRegisterResult mTotals;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    int action() const;
    void setAction(int action);
    void DisplayBoxClick();
    void MonthBoxEnter();
    void BeginBtnClick();
    void DisplayBtnClick();
    void ExitBtnClick();

    // The audit file's period from the month, year and month count.
    void MakeDates();
    // Empties CHECKREG and fills it with the month's checks and deposits.
    void WriteReg();
    void WriteAuditFile();
    void PrintReg();

    // The path of the audit file of the current period.
    std::string auditFilePath() const;

private:
    void hideSummary();
    finance::MonthPeriod monthPeriod() const;
    void PrintHeading(app::ReportPageFrame& f);
    void PrintSum(app::ReportPageFrame& f, bool outstanding);

    std::unique_ptr<Ui::UpCheckFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
