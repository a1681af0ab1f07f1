/*
 * Copies the totals of the ledger window's last run into one line edit per figure and shows them
 * until the exit button ends the window. The constructor binds the widgets and sets their widths;
 * FormActivate then reads mTotals and periodText from the ledger window, which it finds through
 * the registry. The ledger window must therefore have filled its totals and its month count before
 * it shows this one.
 */
#include "finance/UpLedger1Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "finance/CheckingTotals.h"
#include "finance/UpLedgerFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpLedger1Frm.h"

using namespace ui;

TUpLedger1Frm::TUpLedger1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpLedger1Frm>()), reg_(reg) {
    form_->setupUi(this);
    MonYear = form_->MonYear;
    BegBal = form_->BegBal;
    Deposits = form_->Deposits;
    Banks = form_->Banks;
    Taxes = form_->Taxes;
    Law41 = form_->Law41;
    Payroll = form_->Payroll;
    Adverts = form_->Adverts;
    AcctLegal = form_->AcctLegal;
    InsLicEtc = form_->InsLicEtc;
    Rent = form_->Rent;
    Charges = form_->Charges;
    Prizes = form_->Prizes;
    Invoices = form_->Invoices;
    ToSavings = form_->ToSavings;
    TotSavings = form_->TotSavings;
    SBTotal = form_->SBTotal;
    EtabTotal = form_->EtabTotal;
    EndBal = form_->EndBal;
    ExitBtn = form_->ExitBtn;
    applyBoldRule(this);
    sizeToChars(MonYear, 24);
    for (QLineEdit* e : {BegBal, Deposits, Banks, Taxes, Law41, Payroll, Adverts, AcctLegal, InsLicEtc, Rent, Charges,
                         Prizes, Invoices, ToSavings, TotSavings, SBTotal, EtabTotal, EndBal}) {
        sizeToChars(e, 12);
        e->setAlignment(Qt::AlignRight);
    }
    connect(ExitBtn, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

TUpLedger1Frm::~TUpLedger1Frm() = default;

void TUpLedger1Frm::FormActivate() {
    const TUpLedgerFrm* ledger = reg_.UpLedgerFrm;
    // With no ledger window registered, the fields keep what they held.
    if (!ledger) return;
    const finance::CheckRegisterResult& r = ledger->mTotals;
    setTextOf(MonYear, ledger->periodText("/"));
    // Pairs each field with its amount so that one loop can format them. InsLicEtc takes the sum
    // of two totals: 100.00 and 25.00 show as 125.00.
    const std::pair<QLineEdit*, core::Amount> figures[] = {
        {BegBal, r.begBal},       {Deposits, r.deposits},  {Banks, r.sBand23},
        {Taxes, r.taxesFees},     {Law41, r.schedC},       {Payroll, r.comp},
        {Adverts, r.advert},      {AcctLegal, r.acctg},    {InsLicEtc, r.mgrBond + r.localGov},
        {Rent, r.rent},           {Charges, r.misc},       {Prizes, r.prizes},
        {Invoices, r.distInvs},   {ToSavings, r.toSavings}, {TotSavings, r.saveBal},
        {SBTotal, r.startBanks},  {EtabTotal, r.eTabBal},  {EndBal, r.endBal},
    };
    for (const auto& [edit, amount] : figures) setTextOf(edit, core::formatFixed(amount));
    // A zero balance hides the figure together with its label; a negative one is still shown.
    const bool eTab = !r.eTabBal.isZero();
    EtabTotal->setVisible(eTab);
    form_->EtabTotalLab->setVisible(eTab);
    ExitBtn->setFocus();
}
