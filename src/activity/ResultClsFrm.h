#pragma once
// " ENTER CLOSED DEAL RESULTS": the set-up of closing deals. The user chooses the site, the game
// family, how the deals are found (all open deals of the site in a list, or serial by serial) and
// how their deposits go into the checking account; "&Get Deals" opens the results window
// (TResultNowFrm) for that site and family.
//
// The deposit mode, "Mark deposits", the finding mode and "Use Calendars" are kept in the settings
// record from one use to the next. The deposit mode stored is the one last chosen under a family
// other than sports boards (or the one read at opening): a choice made for sports boards serves
// that run only. "Use Calendars" follows the stored choice at the first opening of a run and the
// results window's box afterwards.
//
// The window lives for the run: its public fields keep their values between openings.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class ResultClsFrm;
}

class TResultClsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TResultClsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TResultClsFrm() override;

    QGroupBox* GameTypeBox = nullptr;  // "Pulltabs", "Sports Boards", "TipBoards", "Raffle Boards", "Paddle Tickets"
    QGroupBox* FindByBox = nullptr;    // "List all on Site", "By Serial #"
    QLineEdit* Site = nullptr;
    QPushButton* SiteQBtn = nullptr;
    QGroupBox* DepositBox = nullptr;   // "Daily total in Checking", "Individually in Checking", "in Deal Record (Site) only"
    QCheckBox* MerchBox = nullptr;
    QLabel* MerchLab = nullptr;
    QCheckBox* OutBox = nullptr;
    QLabel* OutLab = nullptr;
    QCheckBox* LossBox = nullptr;
    QCheckBox* UseCalendar = nullptr;
    QPushButton* BeginBtn = nullptr;   // "&Get Deals"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // Set by "&Get Deals", read by the results window.
    std::string mSITE;
    std::uint16_t mGameType = 1;  // 1 pull-tabs, 2 sports boards, 3 tip boards, 4 raffle boards, 5 paddle tickets
    bool mGetAll = false;
    bool mSiteok = false;
    bool mDepBoth = false;    // "Daily total in Checking"
    bool mDepChking = false;  // "Individually in Checking"
    bool mDepMerch = false;
    bool mUseCalendar = false;  // written by the results window

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SiteExit();
    void SiteQBtnClick();
    void GameTypeBoxClick();
    void DepositBoxClick();
    void LossBoxClick();
    void MerchBoxClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // The deposit mode stored at closing.
    int rememberedDepositMode() const { return depositMode_; }

private:
    std::unique_ptr<Ui::ResultClsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    int depositMode_ = 1;
    bool calendarRead_ = false;  // the stored "Use Calendars" was taken at the first opening of the run
};
