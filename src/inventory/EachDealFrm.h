#pragma once
// The keyed entry of deals (" Enter Individual Deals to Site " and the site): records the deals of
// the invoice chosen in the deal-entry set-up (TEnterDealsFrm) one at a time, each as a DEALINFO
// record at the set-up's site, received on the invoice date and not yet opened, closed or deposited.
//
// Opened only by the set-up's ready button; at activation it takes the invoice's distributor, number
// and date, the site and the family from the set-up. For each deal the person types the game (maker
// id and form number; a game not on file may be added on the spot through TAddGameFrm), the serial,
// the last-sale prize and the cost. "+" and "-" in the serial field step from the previous serial.
//
// A serial already on file for the same game is refused, whichever other games hold it too and in
// whatever order; "&Record This" trims, right-justifies and tests the serial itself, so a deal keyed
// and recorded without leaving the serial field is checked the same way. "E&xit/Quit" tells the
// set-up that the entry is complete (mReadComplete); the close box does not. A deal whose serial is
// typed and not recorded is asked about however the window is closed (Yes records it).

#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EachDealFrm;
}

class TEachDealFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEachDealFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEachDealFrm() override;

    int mGameType = 1;  // DEALINFO.GAME_TYPE of every deal: the family's base code
    int mGType = 1;     // GAMEINFO.GAME_TYPE of the family, for a game added from here

    QLineEdit* MfgID = nullptr;       // 2, capitals
    QLineEdit* MfgForm = nullptr;     // 15, capitals
    QPushButton* ChkGameBtn = nullptr;// "?"
    QLineEdit* GameName = nullptr;    // read-only
    QLineEdit* SerialNum = nullptr;   // 8, capitals
    QLineEdit* LastSale = nullptr;    // 6
    QLineEdit* Cost = nullptr;        // 6
    QPushButton* RecordBtn = nullptr; // "&Record This"
    QPushButton* ChageBtn = nullptr;  // "&Change Site"
    QPushButton* ExitBtn = nullptr;   // "E&xit/Quit"
    QLabel* Count = nullptr;          // deals recorded since activation
    QLabel* LastLab = nullptr;        // "Last Serial #"
    QLineEdit* LastSer = nullptr;

    // The site the following deals go to.
    const std::string& site() const { return site_; }

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MfgIDChange();
    void MfgFormEnter();
    void MfgFormExit();
    void SerialNumEnter();
    void ChkGameBtnClick();
    void SerialNumExit();
    // "+"/"=" (step +1) and "-" (step -1) in the serial field.
    void SerialNumStep(int step);
    void LastSaleExit();
    void CostExit();
    void RecordBtnClick();
    void ChageBtnClick();
    void ExitBtnClick();

    // A deal typed and not recorded is asked about however the window is closed; Yes is "&Record This".
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

private:
    enum class SerialCheck { Refused, Accepted, NoteShown };
    // The duplicate test of `serial` on the game `key`; a refusal empties the field.
    SerialCheck checkSerial(const std::string& serial, const std::string& key);
    void showCost(core::Amount cost);
    void showCaption();

    std::unique_ptr<Ui::EachDealFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string distLic_, invoice_, site_, orgLic_;
    core::Date invDate_;
    std::string prevSerial_ = "0";
    std::string checked_;  // the serial and game key last tested
    // The cost as the window last showed it, already worked out: the cents rule applies only to a cost
    // typed over it, so that 400.00 carried to the next deal is not taken for 40000 cents.
    int count_ = 0;
};
