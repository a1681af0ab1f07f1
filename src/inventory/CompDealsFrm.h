#pragma once
// The invoice audit (" COMPARE INVOICE-BILLING TO DEAL-RECORDS"): checks one distributor invoice - the
// pair of distributor and number - against the deals recorded for it. It totals the deals' costs,
// ideal gross and number, warns when the cost total differs from the invoiced product total by more
// than 0.02 or a game has no standard prizes, prints the audit report with the deals grouped by game
// and cost, and opens the deal editor (DealDrillDown) or the game editor on the current deal. It
// writes no record itself.
//
// Opened from the invoice list's "&Audit Invoice" (mFromAudit, the invoice in TViewInvFrm.mDist and
// mInvoice) and from the deal-entry set-up after the deals were entered (mFromEnter, the invoice in
// its DistLic and Invoice edits); with neither flag the invoice is typed or picked here.

#include <memory>
#include <string>
#include <vector>

#include "data/Records.h"
#include "inventory/InvoiceAudit.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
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
class CompDealsFrm;
}

class TCompDealsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TCompDealsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TCompDealsFrm() override;

    bool mFromAudit = false;  // opened from the invoice list; also the DealDrillDown flag
    bool mFromEnter = false;  // opened from the deal-entry set-up
    std::string mAuditSerial; // the DealDrillDown serial

    QLineEdit* DistLic = nullptr;   // "Dist.Lic", 4 in capitals
    QLineEdit* Invoice = nullptr;   // "Invoice #", 9 in capitals
    QPushButton* SeeInvBtn = nullptr;   // "Get Invoice #?"
    QPushButton* StartBtn = nullptr;    // "&Get Deals"
    QPushButton* CancelBtn = nullptr;   // "E&xit"
    QPushButton* PrintThisBtn = nullptr;// "&Print Report"
    QLineEdit* InvDate = nullptr;
    QLineEdit* SumInvProd = nullptr;
    QLineEdit* SumRecProd = nullptr;
    QLineEdit* SumGross = nullptr;
    QLineEdit* SumCount = nullptr;
    QLineEdit* SumOdds = nullptr;
    ui::DBGrid* DealGrid = nullptr;
    ui::DBNavigator* DealNav = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* GameGross = nullptr;
    QPushButton* EditInfoBtn = nullptr;  // "Correct/Edit"

    void FormActivate() override;
    void FormClose() override;
    void DistLicExit();
    void DistLicEnter();
    void InvoiceExit();
    void SeeInvBtnClick();
    void StartBtnClick();
    void DealGridDblClick();
    void GameNameDblClick();
    void GetGameName();
    void PrintThisBtnClick();
    void CancelBtnClick();

    // The totals of the last gathering.
    const inventory::AuditTotals& totals() const { return totals_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the invoice of the two edits; true when it may be audited.
    bool checkInvoice();
    void showIdle();
    void gatherDeals();

    std::unique_ptr<Ui::CompDealsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    bool accepted_ = false;
    data::Inv_InfoRecord invoice_;
    std::vector<data::DealInfoRecord> deals_;
    inventory::GamesByKey games_;
    inventory::AuditTotals totals_;
};
