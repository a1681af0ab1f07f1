#pragma once
// The invoice history (INVENTORY > "Invoice &HISTORY/STATUS Report", " INVOICE HISTORY - DEAL STATUS
// REPORT"): what became of every deal bought on one distributor invoice - its site, when it was received,
// opened, closed and deposited, whether it was returned, its storage box. The invoice is typed as
// distributor licence and number or picked from the invoice list, and is found by that pair
// (invreports/InvoiceHistory.h). Its deals (DEALINFO filter mode 4, storage order) are shown in a grid
// or printed (invreports/InvoiceHistoryPrint.h). A grid row opens the deal editor (DealDrillDown); when
// it closes, the window gathers the deals again so the grid shows them as edited.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
class DBNavigator;
}  // namespace ui
namespace Ui {
class InvStatusFrm;
}

class TInvStatusFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvStatusFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvStatusFrm() override;

    bool mFromStatus = false;  // DealDrillDown flag
    std::string mForSerial;    // DealDrillDown serial

    QLabel* WhichLab = nullptr;       // "Which invoice"
    QLineEdit* DistLic = nullptr;     // 4
    QLineEdit* Invoice = nullptr;     // 9
    QPushButton* SeeInvBtn = nullptr; // "Get Invoice #"
    QGroupBox* DisplayBox = nullptr;  // "Display/Print": "Display", "Print"
    QRadioButton* DisplayItem = nullptr;
    QRadioButton* PrintItem = nullptr;
    QPushButton* BeginBtn = nullptr;  // "Get Deals"
    QPushButton* PrintBtn = nullptr;  // "&Print Report"
    QPushButton* CancelBtn = nullptr; // "&Cancel" / "E&xit"
    QLineEdit* InvDate = nullptr;     // "Invoice Date"
    QLineEdit* ChkNum = nullptr;      // "Paid-By Check #"
    ui::DBGrid* DealGrid = nullptr;
    ui::DBNavigator* DealNav = nullptr;
    QLineEdit* GameName = nullptr;    // "Current Game Name"

    void FormActivate() override;
    void FormClose() override;
    void SeeInvBtnClick();
    void DistLicExit();
    void InvoiceExit();
    void DistLicEnter();
    void BeginBtnClick();
    void PrintBtnClick();
    void GoPrint();
    void DealGridCellClick();
    void DealGridDblClick();
    void CancelBtnClick();

    bool confirmed() const { return confirmed_; }
    ui::DataSource& dataSource() { return *ds_; }

private:
    void showResult(bool shown);
    void showGame();
    void normalPlace();

    std::unique_ptr<Ui::InvStatusFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    bool confirmed_ = false;
    std::int64_t check_ = 0;
    core::Date invoiceDate_;
};
