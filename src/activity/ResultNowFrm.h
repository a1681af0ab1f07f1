#pragma once
// " ENTER DEAL RESULTS": closes the deals of one site and one game family. For each deal the user
// enters the dates opened, closed and deposited, the unsold plays, the prizes, the deposit, the
// storage box, the initials and where it was played; "&Save This" writes them into the deal's
// DEALINFO record and, by the set-up window's deposit mode, its deal deposit records into CHECKINF
// (DepositRecordWriter). Opened only by the set-up window (TResultClsFrm), whose choices it reads
// at activation.
//
// Deals are taken from the list of the site's open deals of the family (list mode) or found serial
// by serial; the arrows step through DEALINFO in serial order. A deal found at another site (or at
// "000") can be handed to the move window (session/ClosingMoveHandOff.h) and closed afterwards.
//
// What is refused (nothing written): a move record or a returned deal; a deal at another site;
// a figure or date whose field shows what cannot be stored; a deal closed before, unless the user
// agrees to record it again. Closing with unsaved results ("&Exit", Esc, the close box) offers to
// save them and stays open when that save did not complete or the person cancels.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/DealResultCalc.h"
#include "activity/DepositRecordWriter.h"
#include "data/Records.h"
#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class ResultNowFrm;
}

class TResultNowFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TResultNowFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TResultNowFrm() override;

    QLabel* SerialLab = nullptr;
    QLineEdit* SerialNum = nullptr;
    QComboBox* SerialNumBox = nullptr;
    QLabel* OnSiteLab = nullptr;
    QLabel* TheCount = nullptr;
    QPushButton* FindBtn = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    QLabel* DupNote = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* Price = nullptr;
    QDateEdit* PickOpen = nullptr;
    QDateEdit* PickClose = nullptr;
    QDateEdit* PickDeposit = nullptr;
    QLineEdit* OpenDate = nullptr;
    QLineEdit* ClosedDate = nullptr;
    QLineEdit* DepositDate = nullptr;
    QLineEdit* Unsold = nullptr;
    QLineEdit* PaidOut = nullptr;
    QLabel* PdLab = nullptr;
    QLineEdit* DepAmt = nullptr;
    QLabel* DepLab = nullptr;
    QLineEdit* Box = nullptr;
    QLineEdit* ID = nullptr;
    QComboBox* PlayedIn = nullptr;  // "Booth", "Bar-Op", "Dispenser", "You Pick It"
    QCheckBox* MerchBox = nullptr;
    QCheckBox* UseCalendar = nullptr;
    QLabel* LSNote = nullptr;
    QLineEdit* LSValue = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QLabel* SaveLab = nullptr;
    QLineEdit* SaveSer = nullptr;

    // The public fields of the hand-off to the move window live in the registry
    // (Registry::closingMove: mSerial, mSITE, mFromCloseNow).
    std::string& mSerial();
    std::string& mSITE();

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void GetInventory();
    void SerialNumBoxChange();
    void SerialNumEnter();
    void SerialNumExit();
    void FindBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void GameNameDblClick();
    void UseCalendarClick();
    void MerchBoxClick();
    void PlayedInClick();
    void OpenDateEnter();
    void CloseDateEnter();
    void DepositDateEnter();
    void PickExit(QDateEdit* pick);
    void TypedDateExit(QLineEdit* typed);
    void UnsoldExit();
    void PaidOutExit();
    void DepAmtExit();
    void BoxExit();
    void IDExit();
    void SeqUpBtnClick();
    void SeqDnBtnClick();
    // Returns whether the deal was written (or nothing needed writing).
    bool SaveBtnClick();
    void ResetBtnClick();
    void ExitBtnClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

    bool dealInHand() const { return held_.has_value(); }
    // The deposit state of the daily total (for the tests).
    const activity::DepositRecordWriter* depositWriter() const { return writer_ ? &*writer_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindOnGetAll();
    void FindOnGetSerial();
    void ChkDuplicate();
    void ResolveSite();
    void DisplayDeal();
    void SaveDeal(int gameType);
    bool CheckDate(QLineEdit* typed, core::Date& out);
    void takeCurrent();
    void clearFields();
    void showLongShort();
    void hideLongShort();
    void showMerchLabels();
    void setDates(const activity::DealDates& d);
    activity::DealDates shownDates() const;
    activity::DealFigures figures() const;
    bool readFields(activity::DealFigures& f, activity::DealDates& d);
    void stepSerial(int step);
    void stepTyped(int step);
    void openTables();
    // What the person enters for the deal in hand, as the fields show it.
    struct Entries {
        std::vector<std::string> texts;
        int playedIn = 0;
        bool operator==(const Entries&) const = default;
    };
    Entries entries() const;

    std::unique_ptr<Ui::ResultNowFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;

    activity::ClosingFamily family_ = activity::ClosingFamily::Pulltabs;
    bool getAll_ = false;
    std::optional<inventory::HeldDeal> held_;
    std::optional<data::GameInfoRecord> game_;
    bool unsaved_ = false;
    std::optional<Entries> shownEntries_;  // the entries as the deal in hand was shown
    bool insist_ = false;  // the 0/0 save was refused once: the next click saves
    bool fromList_ = false;
    bool playedChosen_ = false;
    activity::DealDates last_;
    std::string siteName_;
    std::optional<activity::DepositRecordWriter> writer_;
    activity::DailyTotalInChecking daily_;  // the daily total kept in CHECKINF as deals are saved
    bool outstanding_ = false;
    bool subtractLoss_ = false;
};
