#pragma once
// The general ledger's summary: the checking calculator's totals of the period chosen in the ledger
// window (finance/UpLedgerFrm.h), one figure per category, the e-pulltab balance only when there is one.

#include <memory>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class UpLedger1Frm;
}  // namespace Ui

class TUpLedger1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpLedger1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpLedger1Frm() override;

    QLineEdit *MonYear = nullptr, *BegBal = nullptr, *Deposits = nullptr, *Banks = nullptr, *Taxes = nullptr,
              *Law41 = nullptr, *Payroll = nullptr, *Adverts = nullptr, *AcctLegal = nullptr, *InsLicEtc = nullptr,
              *Rent = nullptr, *Charges = nullptr, *Prizes = nullptr, *Invoices = nullptr, *ToSavings = nullptr,
              *TotSavings = nullptr, *SBTotal = nullptr, *EtabTotal = nullptr, *EndBal = nullptr;
    QPushButton* ExitBtn = nullptr;

    void FormActivate() override;

private:
    std::unique_ptr<Ui::UpLedger1Frm> form_;
    session::Registry& reg_;
};
