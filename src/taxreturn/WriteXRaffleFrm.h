#pragma once
// The exempt raffle entry ("REPORT EXEMPT RAFFLE IN E-FILE"): when a month with an exempt raffle is
// saved, the save shows this dialog for the raffle's gross and prizes as the e-file reports them. It
// shows the net and the tax credit (taxreturn/ExemptRaffle.h) and compares them with the month's
// Form G1: the gross and prizes are capped at the Form G1 raffle figures, and a credit other than the
// one recorded on line 16 is told.
//
// On activation it takes the starting figures (TSchedGFrm's mXGross and mXPrizes: the month's saved
// figures, or 0), the Form G1 raffle gross and prizes, line 16 and the period start. A text that is no
// amount is refused with a message and the box shows its amount before; nothing else changes.
//
// mSaved tells the save whether the person left by "&Save" with a gross above the prizes: only then
// are mEXGross and mEXPrizes stored; "&Cancel", the close box and Yes to "NOTHING WILL BE SAVED" leave
// the month's figures as they were.
//
// Created once at program start and alive for the run.

#include <memory>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class WriteXRaffleFrm;
}

class TWriteXRaffleFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TWriteXRaffleFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TWriteXRaffleFrm() override;

    core::Amount mEXGross, mEXPrizes, mEXNet, mEXCredit;
    bool mSaved = false;  // left by "&Save" with figures to store

    QLineEdit *EXGross = nullptr, *EXPrizes = nullptr, *EXNet = nullptr, *EXCredit = nullptr;
    QPushButton *SaveBtn = nullptr, *CancelBtn = nullptr;

    void FormActivate() override;
    void EXGrossExit();
    void EXPrizesExit();
    void SaveBtnClick();
    void CancelBtnClick();

private:
    // Reads a box into `held` as the person left it: left as shown, `held` stays to its last decimal;
    // blank is 0.00; not an amount is refused (the box shows `held` again). Returns false when refused.
    bool readBox(QLineEdit* box, core::Amount& held);

    std::unique_ptr<Ui::WriteXRaffleFrm> form_;
    session::Registry& reg_;
    // The month's Form G1 figures the entry is compared with.
    core::Amount m2A_, m2B_, m15_;
    core::Date periodStart_;
};
