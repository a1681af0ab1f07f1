#pragma once
// The add-a-game window (" Add a new PULLTAB game" and the other families): appends GAMEINFO records
// of one family.
//
// From the main menu TMainFrm.mGameType (1..5) chooses the family and the window starts again for
// the next game after each save. From the deal-entry window the caller puts the maker id, the form
// number and the GAMEINFO.GAME_TYPE code of its deal into mFromDealMfgID, mFromDealMfgForm and
// mFromDealGType before ShowModal (TMainFrm.mFromMain False); the window closes after the save, and
// the caller locates the game by the key built the same way (buildGameKey).
//
// The fields are checked as the person leaves them; the window is complete once a standard profit
// is accepted. "&Save" then builds the key from the fields as they stand and refuses it when it is
// incomplete or already on file; it refuses plays or a price of 0 or less, a price above 10.00 and a
// profit above the ideal gross, and stores the standard prizes as the ideal gross less the profit.
//
// "&Cancel" gives up what was typed. Esc, the close box or the program's closing with a game typed
// asks whether to save it: Yes saves as "&Save" does and closes (a refused check keeps the window
// open), No gives it up, Cancel keeps the window open.

#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;
namespace session {
class MainWindow;
struct Registry;
}  // namespace session
namespace Ui {
class AddGameFrm;
}

class TAddGameFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAddGameFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAddGameFrm() override;

    QLineEdit* MfgID = nullptr;        // maker id, 2
    QLineEdit* MfgForm = nullptr;      // form number, 15
    QLineEdit* mGameName = nullptr;    // 26
    QLineEdit* mNickName = nullptr;    // 8
    QLineEdit* mPlays = nullptr;       // 5
    QLineEdit* mPrice = nullptr;       // 5
    QLineEdit* mStdNet = nullptr;      // standard profit, 7
    QLineEdit* mGross = nullptr;       // ideal gross, read-only
    QLineEdit* mStdPayout = nullptr;   // standard payout (skipped by Tab)
    QPushButton* OkBtn = nullptr;      // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"

    // In, from the deal-entry window (TEachDealFrm.MfgID, .MfgForm, .mGType).
    std::string mFromDealMfgID;
    std::string mFromDealMfgForm;
    int mFromDealGType = 1;

    // The values held.
    int mGameTypeCode = 1;  // GAMEINFO.GAME_TYPE of the games added
    std::string mKey;       // the key built last
    long long mPlaysValue = 0;
    core::Amount mPriceValue;
    core::Amount mGrossValue;
    core::Amount mProfitValue;
    core::Amount mPayoutValue;
    core::Date mLastBuy;  // the null date: added by hand
    bool mComplete = false;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void OkBtnClick();
    void CancelBtnClick();
    void MfgFormEnter();
    void MfgFormExit();
    void mGameNameEnter();
    void mNickNameEnter();
    void mPlaysEnter();
    void mPlaysExit();
    void mPriceExit();
    void mStdNetEnter();
    void mStdNetExit();
    void mStdPayoutExit();

private:
    void startEntry();
    void resetFields();
    // An amount field read as a number (an empty one as `emptyAs`); nullopt after telling the person.
    std::optional<core::Amount> readAmount(QLineEdit* field, const char* emptyAs);

    bool savingToClose_ = false;  // the save asked for by the window's closing: no next game follows
    std::unique_ptr<Ui::AddGameFrm> form_;
    TdmForm& dm_;
    session::MainWindow& main_;
};
