#pragma once
// The deal editor (" EDIT/VIEW DEAL RECORD"): shows one DEALINFO record at a time and corrects its
// fields - site, dates, results, cost and last-sale prize, initials, storage box, game family and
// where it was played. Opened from the main menu, or by a list of deals through DealDrillDown
// (session/DealDrillDown.h), which opens it directly on one deal.
//
// The serial box only looks deals up ("TOP", "BOTTOM" or a serial; the nearest when the serial is not
// on file): a search never changes the shown deal. "Change Serial #" gives the shown deal the serial
// typed in the box, once tested against the deals on file and confirmed. The editor finds and pages in
// DEALINFO's own serial order, whatever order the list that opened it left the table in.
//
// A field whose text does not read is told when it is left and keeps its text; "&Save" and the page
// buttons check every field and store nothing while any is invalid, naming it. The long/short of a
// closed deal needs its game on file; without it the editor says why no figure is shown.

#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "data/Records.h"
#include "inventory/DealEditor.h"
#include "platform/ui/Form.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct DealDrillDown;
struct Registry;
}
namespace Ui {
class EditDealFrm;
}

class TEditDealFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditDealFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditDealFrm() override;

    // A deal record is shown and may be saved.
    bool mFound = false;

    QLabel* SerLab = nullptr;          // "Serial #" ("Move Record" on a move record)
    QLineEdit* SerialNum = nullptr;    // 8, capitals: the search box
    QPushButton* FindBtn = nullptr;    // "Find Deal"
    QPushButton* UpBtn = nullptr;      // save and page up
    QPushButton* DownBtn = nullptr;    // save and page down
    QLabel* DupNote = nullptr;         // "(Not Unique)"
    QPushButton* RenameBtn = nullptr;  // "Change Serial #"
    QPushButton* HistoryBtn = nullptr; // "History"
    QPushButton* SaveBtn = nullptr;    // "&Save"
    QLabel* SavedLab = nullptr;        // "Saved"
    QPushButton* CancelBtn = nullptr;  // "E&xit"
    QLineEdit* MfgForm = nullptr;      // read-only
    QLineEdit* GameName = nullptr;     // read-only
    QLineEdit* Site = nullptr;         // 3
    QLineEdit* ID = nullptr;           // 5, capitals
    QComboBox* GameTypeBox = nullptr;  // the family box
    QLabel* DistLab = nullptr;         // "Dist." ("To Site" on a move record)
    QLineEdit* DistLic = nullptr;      // 4, capitals
    QLabel* InvLab = nullptr;          // "Invoice #" ("Serial #" on a move record)
    QLineEdit* Invoice = nullptr;      // 9, capitals
    QDateEdit* DateRecd = nullptr;
    QLineEdit* GameCost = nullptr;     // 6
    QLineEdit* Price = nullptr;        // read-only: the game's price per play
    QDateEdit* DateOpen = nullptr;
    QDateEdit* DateClosed = nullptr;
    QComboBox* PlayedIn = nullptr;     // the played-in box
    QLineEdit* Unsold = nullptr;       // 5
    QLineEdit* Prizes = nullptr;
    QLineEdit* LastSale = nullptr;     // 8
    QLineEdit* Deposit = nullptr;
    QDateEdit* DateDepos = nullptr;
    QLineEdit* Box = nullptr;          // 5, capitals
    QLabel* LSLabel = nullptr;         // "Long/Short Result"
    QLabel* LSNote = nullptr;          // "Short by", "Long by", "Right On", or why there is no figure
    QLineEdit* LSValue = nullptr;
    QLabel* MovNote = nullptr;
    QLabel* RtnNote = nullptr;
    QLabel* RecordNote = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void FindBtnClick();
    void DisplayDeal();
    void SaveBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void RenameBtnClick();
    void HistoryBtnClick();
    void GameNameDblClick();
    void SerialNumEnter();
    void SiteEnter();
    void SiteExit();
    void DistLicExit();
    void UnsoldExit();
    void PrizesExit();
    void DepositExit();
    void LastSaleExit();
    void GameCostExit();
    void DateDeposExit();
    void IDExit();
    void GameTypeBoxEnter();
    void GameTypeBoxChange();
    void PlayedInEnter();
    void PlayedInClick();
    void DateClosedExit();
    void CancelBtnClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

    // The working game-type code (DEALINFO.GAME_TYPE as the boxes have it).
    int gameTypeCode() const { return gameType_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the shown deal when every field reads; false (nothing stored) otherwise.
    bool SaveDeal();
    // The editable fields as they read now.
    inventory::DealEntryTexts enteredTexts() const;
    void page(int step);
    void showFound();
    void showLongShort(bool shown);
    void clearFields();
    std::optional<core::Amount> readAmountField(QLineEdit* field, core::Amount& into);
    bool moveRecordShown() const;
    void showGame();

    std::unique_ptr<Ui::EditDealFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    data::DealInfoRecord shown_;                  // the deal as on file when shown
    std::optional<data::GameInfoRecord> game_;    // its game, when on file
    std::int64_t shownMark_ = -1;                 // its record
    inventory::DealEntryTexts shownTexts_;        // its fields as shown (or as last saved)
    int gameType_ = 1;
    std::int64_t unsold_ = 0;
    core::Amount prizes_, deposit_, lastSale_, gameCost_;
    bool depositChanged_ = false;
    bool firstFamilyEntry_ = true;
    bool showing_ = false;  // the window itself is filling the fields
};

// DealDrillDown, a list's side (session/DealDrillDown.h), for every list of deals: hands the list's
// request - which list, the row's serial as the list holds it, and for Schedule B2 the row's game -
// opens the editor modally on that deal and, once the editor has closed, withdraws the request. The
// invoice audit and the deals-not-assigned list hold theirs (`holdUntilListCloses`) and withdraw it
// when they close. The list then gathers its rows again: the deal may have changed. Returns the
// editor's modal result.
int openDealEditor(session::Registry& reg, const session::DealDrillDown& request, bool holdUntilListCloses = false);
