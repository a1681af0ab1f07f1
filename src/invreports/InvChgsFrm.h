#pragma once
// The perpetual inventory and the changes report (INVENTORY > "&PERPETUAL Inventory (LG844)" and "All
// &CHANGES && ACTIVITY Report", TMainFrm.mChgsType false or true): the movement of one game family at a
// site over a period [From, To) - Beginning, Added, Used, Moved, Returned, Ending with counts and cost
// (invreports/InventoryChanges.h) - for one site or every active site in turn, in a grid over WAYOUT with
// the six summaries, or printed as the substitute LG844 or the changes listing
// (invreports/DealListReport.h); the listing shown can be written as the inventory audit file
// (invreports/InventoryAuditFile.h).
//
// Two screen states, as the on-site inventory: the options, and a result. The first opening in a run
// proposes the previous month; later openings keep the dates last used. A grid row opens the deal
// editor (DealDrillDown) or, for a move record, tells the move; the game name opens the game editor.
// Every active site printed: as the on-site inventory (one dialog for all, or one per site), the
// closing message only when a site was printed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "invreports/InventoryChanges.h"
#include "invreports/InventoryWindow.h"
#include "invreports/ReportSites.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace invreports {
class DealListJob;
}
namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
class DBNavigator;
}  // namespace ui
namespace Ui {
class InvChgsFrm;
}

class TInvChgsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvChgsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvChgsFrm() override;

    bool mFromSite = false;  // DealDrillDown flag
    std::string mForSerial;  // DealDrillDown serial

    QDateEdit* DatePicker = nullptr;   // "From (On or After)"
    QDateEdit* EndPicker = nullptr;    // "To  (but Before)"
    QGroupBox* GameTypeBox = nullptr;  // "GameType"
    QGroupBox* ForSiteBox = nullptr;
    QRadioButton* AllSitesItem = nullptr;
    QRadioButton* OneSiteItem = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;
    QGroupBox* ListByBox = nullptr;    // "Rec'd Dates" (WAYHERE), "Game Groups" (WAYFORM)
    QRadioButton* ByDate = nullptr;
    QRadioButton* ByGame = nullptr;
    QCheckBox* PrintBox = nullptr;     // "Print Report"
    QPushButton* WriteAuditBtn = nullptr;  // "Write Audit '.csv' File"
    QLabel* CompleteLab = nullptr;         // "File Complete" / "None Written"
    QPushButton* StartBtn = nullptr;
    QPushButton* NextSiteBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLineEdit* NowSite = nullptr;
    QLineEdit* NowName = nullptr;
    ui::DBGrid* WayGrid = nullptr;
    ui::DBNavigator* WayNav = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit *BegTotal = nullptr, *Added = nullptr, *Used = nullptr, *Moved = nullptr, *Returned = nullptr,
              *Total = nullptr;
    QLineEdit *BegCnt = nullptr, *AddCnt = nullptr, *UsedCnt = nullptr, *MovCnt = nullptr, *RtnCnt = nullptr,
              *EndCnt = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void StartBtnClick();
    void GetInventory();
    void DisplaySite();
    void NextSiteBtnClick();
    void PrintBtnClick();
    void WriteAuditBtnClick();
    void CancelBtnClick();
    void StayOpen();
    void SiteExit();
    void SiteBtnClick();
    void ForSiteBoxClick();
    void WayGridCellClick();
    void WayGridDblClick();
    void GameNameDblClick();

    const invreports::ChangesResult& listing() const { return result_; }
    bool optionsShown() const { return options_; }
    ui::DataSource& dataSource() { return *ds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int familyCode() const;
    // The picker's day as a whole date (its short-date text).
    static core::Date wholeDate(const QDateEdit* picker);
    bool PrintSite();
    bool printRun(const std::function<bool()>& listings);
    void showResult(bool shown);
    void showRowGame();
    std::vector<invreports::ReportSite> readSites();
    void selectSite(std::size_t index);

    std::unique_ptr<Ui::InvChgsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    std::unique_ptr<invreports::DealListJob> job_;

    bool options_ = false;
    bool changes_ = false;   // the report variant: all changes and activity
    bool print_ = false;
    bool allSites_ = true;
    invreports::PrintFlags flags_;  // the print dialogs of a run
    int family_ = 1;
    core::Date from_, to_;
    std::string orgName_, site_, siteName_;
    std::vector<invreports::ReportSite> sites_;
    std::size_t siteIndex_ = 0;
    invreports::ChangesResult result_;
};
