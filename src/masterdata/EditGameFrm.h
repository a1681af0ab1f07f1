#pragma once
// The game editor (" MANUFACTURER GAME DETAILS"): edits or deletes the GAMEINFO record the cursor
// stands on. The caller opens GAMEINFO and locates the game first; the window never moves the
// cursor except to delete.
//
// The window holds plays, price, prizes and profit as numbers: leaving prizes recomputes the profit
// (plays times price less prizes) and leaving the profit recomputes the prizes. "&Save" refuses plays
// or a price of 0 or less, a price of 10.01 or more, and a profit that is 0 or differs from plays
// times price less prizes (computed exactly in amounts); otherwise it posts the record, shows
// "Saved" and stays open. The key cannot be changed here.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditGameFrm;
}

class TEditGameFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditGameFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditGameFrm() override;

    QLineEdit* GAMENAME = nullptr;     // 26
    QLineEdit* NICKNAME = nullptr;     // 7 typed; a stored 8 shown whole
    QLineEdit* MANFFORM = nullptr;     // the key, read-only
    QComboBox* GameTypeBox = nullptr;  // "Pulltabs", "TipBoards", "Paddle Tickets", "Sports Boards", "Raffle Boards"
    QLineEdit* Plays = nullptr;
    QLineEdit* Price = nullptr;
    QLineEdit* StdPrizes = nullptr;
    QLineEdit* StdNet = nullptr;
    QLineEdit* mGross = nullptr;       // plays times price, read-only
    QLabel* SavedLab = nullptr;        // "Saved"
    QPushButton* ApplyBtn = nullptr;   // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"
    QPushButton* DeleteBtn = nullptr;  // "Delete Game"

    // The numbers held.
    long long mPlays = 0;
    core::Amount mPrice;
    core::Amount mPrizes;
    core::Amount mProfit;
    int mGameType = 1;  // GAMEINFO.GAME_TYPE

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ApplyBtnClick();
    void CancelBtnClick();
    void DeleteBtnClick();
    void GAMENAMEExit();
    void NICKNAMEExit();
    void PlaysExit();
    void PriceExit();
    void StdPrizesExit();
    void StdNetExit();
    void GameTypeBoxChange();
    void MANFFORMEnter();
    void mGrossEnter();
    void GAMENAMEKeyPress();

private:
    void fillFromRecord();
    void showGross();
    void showAmount(QLineEdit* field, core::Amount amount);
    // Reads an amount field (an empty one as 0); left as shown, the held value stays to its last
    // decimal; a text that is not a number is told and the held value kept.
    bool readAmount(QLineEdit* field, core::Amount& held);

    std::unique_ptr<Ui::EditGameFrm> form_;
    TdmForm& dm_;
};
