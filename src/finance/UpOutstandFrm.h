#pragma once
// "Locate Outstanding Checks and Deposits": the reconciliation of the checking account with the bank
// statement (FINANCIAL > "&RECONCILE Checking && Bank Statement"), and the calculator SumOutstanding
// that the LG100F calls for its outstanding totals.
//
// Two states. Choosing: a small window with the month and year and "&Locate (*) Outstanding/In-Transit".
// Reconciling: over the main window, the items outstanding at the month end (CHECKINF filter mode 1)
// in the grid (work table CHECKREG), their totals, the statement balance, the reconciled balance and
// its difference from the month-end checking balance; items are cleared one by one as the statement
// shows them; two printed reports.
//
// Each grid row keeps the record number of its financial record from the rebuild (finance/Outstanding.h),
// so clearing takes exactly the highlighted row's record; a row whose record is gone or changed is
// refused and the list read again. The statement balance is stored in the settings record (RONBANKS)
// only when the person types it; a balance loaded from a month's saved LG100F or from RONBANKS is
// shown and held in TMainFrm.mBanks for the LG100F, not stored.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "finance/Outstanding.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace ui {
class DBGrid;
class DataSource;
}
namespace Ui {
class UpOutstandFrm;
}

class TUpOutstandFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpOutstandFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpOutstandFrm() override;

    // Choosing.
    QLabel* Label1 = nullptr;  // "For the end of"
    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;  // 2000 to 2050
    QPushButton* BeginBtn = nullptr;    // "&Locate (*) Outstanding/In-Transit"
    QPushButton* CancelBtn1 = nullptr;  // "E&xit"
    // Reconciling.
    QPushButton* ClearBtn = nullptr;      // "&Clear (*) Item"
    QPushButton* GoFinBtn = nullptr;      // "Edit Financial (Add '*') "
    QPushButton* PrintThisBtn = nullptr;  // "&Print (+/-) list only"
    QPushButton* PrintThatBtn = nullptr;  // "Print &Reconciliation"
    QPushButton* CancelBtn2 = nullptr;    // "&Exit"
    QLabel* BanksLab = nullptr;
    QLineEdit* Banks = nullptr;  // the statement balance
    QLabel* DepositsLab = nullptr;
    QLineEdit* Deposits = nullptr;
    QLabel* ChecksLab = nullptr;
    QLineEdit* Checks = nullptr;
    QLabel* GivesLab = nullptr;
    QLineEdit* GivesBal = nullptr;  // the reconciled balance
    QLabel* BalanceLab = nullptr;
    QLineEdit* Balance = nullptr;  // "Computer has"
    QLabel* DifferenceLab = nullptr;
    QLineEdit* Difference = nullptr;
    QLabel* NoteLab = nullptr;
    QLabel* Smile = nullptr;
    ui::DBGrid* DBGrid = nullptr;

    // SumOutstanding's results.
    core::Amount mChecks, mDeposits;
    // The item being totalled, listed or printed.
    std::string mACCT, mSITE, mPAYTO, mCOMMENT;
    core::Amount mCHKAMT;
    // The printed page's geometry.
    std::uint16_t Line6 = 0, CharW = 0, mDble = 0, mLeftSide = 0, mNumPos = 0;
    int mThisLine = 0;

    // Totals the current CHECKINF view (filter mode 1 set by the caller) into mChecks and mDeposits.
    void SumOutstanding();

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxCloseUp();
    void BeginBtnClick();
    void OutTransDisplay();
    void ClearBtnClick();
    void DBGridCellClick();
    void BanksExit();
    void BalanceExit();
    void Reconcil();
    void GoFinBtnClick();
    void WriteReg();
    void CancelBtn1Click();
    void CancelBtn2Click();
    void PrintThisBtnClick();
    void PrintThatBtnClick();

    bool reconciling() const { return reconciling_; }
    const finance::ReconcileMonth& month() const { return month_; }
    core::Amount statementBalance() const { return statement_; }
    core::Amount computerBalance() const { return balances_.computer; }

private:
    void showChoosing();
    void showReconciling();
    void openOutstandingView();
    void selectRowOf(std::int64_t checkInfRecNo);
    std::string monthText() const;
    // Printing steps.
    void geometry(app::ReportPageFrame& f);
    // The three heading lines: settings heading and title, the system and licence, the organization and
    // the month; the right column starts where the title does.
    void headingBlock(app::ReportPageFrame& f, const std::string& title, const std::string& asOf);
    void PrintHeading(app::ReportPageFrame& f);
    void PrintCols(app::ReportPageFrame& f);
    void PrintLine(app::ReportPageFrame& f);
    void PrintSum(app::ReportPageFrame& f);
    void PrintHeading2(app::ReportPageFrame& f);
    void PrintHeading3(app::ReportPageFrame& f);
    void footer(app::ReportPageFrame& f);
    void newListPage(app::ReportPageFrame& f);

    std::unique_ptr<Ui::UpOutstandFrm> form_;
    session::Registry& reg_;
    std::unique_ptr<ui::DataSource> ds_;
    bool reconciling_ = false;
    finance::ReconcileMonth month_;
    finance::MonthEndBalances balances_;
    finance::CheckRegMap rows_;
    core::Amount statement_;
    QRect smallGeometry_;
    // Printing.
    std::string orgName_, orgLic_;
    int headRight_ = 0;  // x where the right heading column starts
};
