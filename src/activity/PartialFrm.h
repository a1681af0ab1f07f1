#pragma once
// " Open Deal Partial Results": interim results of deals still in play. For each entry the user gives
// a deal's paid-in, prizes and deposit (and for a paddle wheel the spins made, pages for a tri-wheel);
// "&Save Entry" adds the prizes and the deposit to the deal's DEALINFO totals, logs the entry as a row
// of the work table WAYOUT and, by the deposit choice, records the deposit in checking
// (PartialResults.h, DepositRecordWriter.h). "&Print Summary" prints the log as the "Open/Partial
// Deal Results" report and, with "Record Total of Deposits", records the total deposits (one record
// per site and family) and a tri-wheel's chips in transit.
//
// The log is the window's own: its rows are marked, the continuation question is asked only when
// WAYOUT holds the log's rows (any other rows are emptied without asking), and rows already put into
// a total deposit record are not recorded again unless the user says so.
//
// A deal gets a first-played date (TPartialOpenFrm) when it has none, and a closed date
// (TPartialClsFrm) when a paddle wheel is sold out or when the window closes, however it is closed
// (Exit, Esc, the close box).

#include <memory>
#include <optional>
#include <string>

#include "activity/PartialResults.h"
#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace ui {
class DataSource;
class DBGrid;
}
namespace session {
struct Registry;
}
namespace Ui {
class PartialFrm;
}

class TPartialFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TPartialFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TPartialFrm() override;

    QGroupBox* ModeBox = nullptr;     // "Paid-In - Prizes = Deposit", "Prizes && Deposit", "Deposit Only"
    QGroupBox* DepositBox = nullptr;  // "No (In Deal Record Only)", "Record Each Deposit", "Record Total of Deposits"
    QCheckBox* OutBox = nullptr;
    QLineEdit* SerialNum = nullptr;
    QPushButton* GetBtn = nullptr;
    QPushButton* DupBtn = nullptr;    // "Other"
    QLabel* DupNote = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* PricePlay = nullptr;
    QCheckBox* MerchBox = nullptr;
    QLineEdit* PaidIn = nullptr;
    QLineEdit* PaidOut = nullptr;
    QLineEdit* Deposit = nullptr;
    QLabel* DepositLab = nullptr;
    QLineEdit* AllOut = nullptr;
    QLineEdit* AllDeposit = nullptr;
    QLabel* PartLab = nullptr;
    QLineEdit* Spins = nullptr;
    QLabel* SpinsLab = nullptr;
    QLabel* MadeLab = nullptr;
    QLineEdit* Chips = nullptr;
    QLabel* ChipsLab1 = nullptr;
    QLabel* ChipsLab2 = nullptr;
    QCheckBox* UseDateBox = nullptr;
    QDateEdit* RptDate = nullptr;
    QLabel* DateLab = nullptr;
    QDateEdit* SumDate = nullptr;
    QLineEdit* Count = nullptr;
    QLineEdit* TotalDeps = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* DisplyBtn = nullptr;
    QPushButton* EndDisplayBtn = nullptr;
    QPushButton* Cancel = nullptr;
    ui::DBGrid* WayGrid = nullptr;

    std::uint16_t mAns = 7;     // 6 when a date dialog was saved, 7 otherwise
    bool mFromPartial = false;  // the deal editor is open from this window
    std::string mForSerial;     // the serial handed to the deal editor

    void FormCreate();
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void SerialNumExit();
    void SerialNumDblClick();
    void GameNameDblClick();
    void GetBtnClick();
    void DupBtnClick();
    void ModeBoxClick();
    void DepositBoxClick();
    void MerchBoxClick();
    void UseDateBoxClick();
    void AmountEnter(QLineEdit* box);
    void AmountExit(QLineEdit* box);
    void SpinsExit();
    void ChipsExit();
    void SaveBtnClick();
    void DisplyBtnClick();
    void EndDisplayBtnClick();
    void CancelClick();
    void PrintBtnClick();

    bool dealInHand() const { return held_.has_value(); }
    // Closing offers the closed date: a deal in hand, not a sports board, without one.
    bool closedDateOffered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DisplayDeal();
    void ChkDuplicate();
    void takeCurrent();
    void focusFirstAmount();
    void focusAfterAmounts();
    void clearEntry();
    // Runs a date dialog; the date chosen, or nullopt when it was not saved.
    std::optional<core::Date> askDate(ui::Form* dialog);
    std::optional<std::int64_t> readWhole(QLineEdit* box, const char* what, bool negativeAllowed);
    activity::PartialDeposit depositChoice() const;
    bool triWheelInHand() const;
    void showTotals();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows);
    void PrintSum(app::ReportPageFrame& f, const activity::PartialSummary& s, core::Amount citTotal, bool triWheel);

    std::unique_ptr<Ui::PartialFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;

    std::optional<inventory::HeldDeal> held_;
    std::int64_t playsPerDeal_ = 0;
    core::Amount pricePerPlay_;
    std::int64_t remainingPlays_ = 0;
    std::string remembered_;  // an amount box's text on entering it
    int rowCount_ = 0;
    core::Amount total_;
    // The printed heading's right block.
    int headRight_ = 0;
    std::string orgName_;
    std::string orgLic_;
};
