#pragma once
// The game list (" VIEW/EDIT GAME INFORMATION"): the GAMEINFO records of one family and price class,
// by name or by key. From the main menu (TMainFrm.mFromMain True) it is the editor's list; opened by
// another window it is a game picker that hands the highlighted key back in mNewForm.
//
// It also owns the game statistics. ReportGame is a calculator that needs no window shown: the
// caller sets mFORM (the key, in capitals) and mViewGameType (the family index, 0 pull-tabs,
// 1 sports boards, 2 tip boards, 3 raffle boards, 4 paddle tickets), leaves GAMEINFO on the game and
// calls it; the result fields below are filled from masterdata::computeGameStats. On return DEALINFO
// is open, filtered with mode 12 on the key and after its last record. DisplayReport does the same
// for the game GAMEINFO stands on and opens the display window TRptDisplayFrm (or says that no deal
// was found); it, too, works without the list being shown.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "masterdata/GameStats.h"
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class ViewGameFrm;
}

class TViewGameFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TViewGameFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TViewGameFrm() override;

    QComboBox* GameBox = nullptr;   // "Game Type": the family index
    QComboBox* PriceBox = nullptr;  // "Price/Play": "1.00", "2.00", "> 2.00", "< 1.00"
    QComboBox* ListBox = nullptr;   // "List by": "Game Name", "Manufacturer"
    ui::DBGrid* DBGrid = nullptr;
    QPushButton* NavFirst = nullptr;
    QPushButton* NavPrior = nullptr;
    QPushButton* NavNext = nullptr;
    QPushButton* NavLast = nullptr;
    QPushButton* UpBtn = nullptr;      // "Page&Up"
    QPushButton* DownBtn = nullptr;    // "Page&Dn"
    QPushButton* EditBtn = nullptr;    // "&Edit Game Details"
    QPushButton* ReportBtn = nullptr;  // "Activity History"
    QPushButton* ExitBtn = nullptr;    // "E&xit (or Select)"

    // Out: the key chosen.
    std::string mNewForm;
    // The game of the statistics and its family.
    std::string mFORM;
    std::string mNAME;
    int mViewGameType = 0;

    // Results of ReportGame.
    int mDealCount = 0;
    core::Date mSoonest;
    core::Date mLatest;
    std::string mLastSERIAL;
    core::Amount mGameCost;
    int mDaysMin = 0, mDaysMax = 0;
    double mAvgDaysOpen = 0;
    long long mUnsoldMin = 0, mUnsoldMax = 0;
    core::Amount mAvgUnsold;
    core::Amount mPrizesMin, mPrizesMax, mAvgPrizes;
    core::Amount mProfitMin, mProfitMax, mAvgProfit;
    long long mIdealPlays = 0;
    core::Amount mPricePlay;
    core::Amount mIdealPrizes;
    core::Amount mIdealProfit;
    core::Amount mLastSale;
    // Working fields of ReportGame: the last deal of the walk.
    std::string mTestSerial;
    int mGameType = 0;
    int mDaysOpen = 0;
    long long mUnsold = 0;
    core::Amount mPrizes, mProfit;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void PriceBoxClick();
    void GameBoxClick();
    void UpBtnClick();
    void DownBtnClick();
    void EditBtnClick();
    void ExitBtnClick();
    void DBGridDblClick();
    void DBGridCellClick();
    void DisplayReport();
    void ReportGame();

    // The result fields as one result, for the display.
    masterdata::GameStatsResult statsFields() const;
    ui::DataSource& dataSource() { return *ds_; }

private:
    void applySelection();
    void afterMove();

    std::unique_ptr<Ui::ViewGameFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
