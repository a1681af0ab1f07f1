#pragma once
// " AUDIT OPEN GAME ": the audit of one open deal (OpenDealAudit.h), opened by the audit session
// (TAuditFrm) with DEALINFO on the deal. The user enters the start bank, the unsold plays counted,
// prizes paid since the deal record was updated and the cash on hand; the window shows the deal's
// result to date. "&Save" adds the audit as a row of the session; the up and down buttons move to the
// previous or next deal in serial order.
//
// A deal whose game is not on file shows "No Game Info.Found" and no result, and is not saved. A
// double-click on the serial opens the deal in the deal editor (DealDrillDown), on the game name the
// game editor.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class Audit2Frm;
}

class TAudit2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TAudit2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAudit2Frm() override;

    bool mSavedFor = false;     // an audit row was saved; cleared by the session when it opens
    bool mFromAudit2 = false;   // DealDrillDown: the deal editor is open from this window
    std::string mSerial;        // the deal audited
    core::Date mClosedDate;     // its DATE_CLOSE

    QLineEdit* Serial = nullptr;
    QLineEdit* MfgForm = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* Plays = nullptr;
    QLineEdit* Price = nullptr;
    QLineEdit* StdPrizes = nullptr;
    QLineEdit* LastSale = nullptr;
    QLineEdit* RecPrizes = nullptr;
    QLineEdit* RecCash = nullptr;
    QLineEdit* StartBank = nullptr;
    QLineEdit* Unsold = nullptr;
    QLineEdit* Prizes = nullptr;
    QLineEdit* CashNow = nullptr;
    QLabel* CashLab = nullptr;
    QLineEdit* Result = nullptr;
    QLabel* ResultLab = nullptr;
    QLabel* OpenClosedLab = nullptr;
    QPushButton* SaveBtn = nullptr;
    QLabel* SavedLab = nullptr;
    QPushButton* NextBtn = nullptr;  // "&Next/Exit"

    void FormCreate();
    void FormActivate() override;
    void UpBtnClick();
    void DownBtnClick();
    void EntryEnter(QLineEdit* box);
    void StartBankExit();
    void UnsoldExit();
    void PrizesExit();
    void CashNowEnter();
    void CashNowExit();
    void CheckDeal();
    void SaveBtnClick();
    void NextBtnClick();
    void SerialDblClick();
    void GameNameDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDeal();
    // Reads an amount entry; a text that is no number is told and the value on entry comes back.
    void amountExit(QLineEdit* box, core::Amount& into);

    std::unique_ptr<Ui::Audit2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    inventory::HeldDeal held_;
    std::optional<data::GameInfoRecord> game_;
    core::Amount startBank_, addedPrizes_, cashNow_;
    std::int64_t unsold_ = 0;
    std::string entered_;  // an entry's text as it was entered
};
