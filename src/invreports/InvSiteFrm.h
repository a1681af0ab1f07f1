#pragma once
// The on-site inventory (INVENTORY > "ON-&SITE && IN-PLAY (LG846)"): the deals of one game family that
// were at a site at 12:01 am of a chosen day (invreports/OnSiteInventory.h), for one site or every
// active site in turn, shown in a grid over the work table WAYOUT with their total cost and count, or
// printed as the substitute LG846 with or without check-off boxes (invreports/DealListReport.h).
//
// Two screen states: the options, and a result (the grid laid over the main window at its full size,
// or a print run just ended). Exit in the result state returns to the options and keeps the date last
// chosen; Exit in the options closes the window, and the next opening starts on the first of the
// current month. A grid row opens the deal editor (DealDrillDown) or, for a move record, tells the
// move; the game name opens the game editor; afterwards the site's inventory is gathered again.
//
// Every active site printed: "SHOULD WE STOP BETWEEN SITES?" - Yes shows the print dialog before every
// site (a cancelled dialog skips that site only), No shows it once and prints every site into that one
// job. The closing message is told only when at least one site was printed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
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
class InvSiteFrm;
}

class TInvSiteFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvSiteFrm() override;

    bool mFromSite = false;  // DealDrillDown flag: the deal or game editor opened here is on screen
    std::string mForSerial;  // DealDrillDown serial: the row last double-clicked

    QDateEdit* DatePicker = nullptr;     // as-of date, 02/01/2000 to 01/01/2100
    QLabel* Label2 = nullptr;
    QGroupBox* GameTypeBox = nullptr;    // "Pulltabs", "TipBoards", "Paddle Tickets", "Raffle Boards", "Sports Boards"
    QGroupBox* ForSiteBox = nullptr;
    QRadioButton* AllSitesItem = nullptr;  // "All Active Sites"
    QRadioButton* OneSiteItem = nullptr;   // "One  Site"
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;        // "?"
    QGroupBox* ListByBox = nullptr;        // "Received Dates" (WAYHERE), "Game Groups" (WAYFORM)
    QRadioButton* ByDate = nullptr;
    QRadioButton* ByGame = nullptr;
    QCheckBox* PrintBox = nullptr;         // "Print Report"
    QGroupBox* FormBox = nullptr;          // "Check Off", "No Boxes"
    QRadioButton* CheckOffItem = nullptr;
    QRadioButton* NoBoxesItem = nullptr;
    QPushButton* StartBtn = nullptr;       // "&Get Inventory"
    QPushButton* NextSiteBtn = nullptr;    // "Do &Next Site"
    QPushButton* PrintBtn = nullptr;       // "&Print Report"
    QPushButton* CancelBtn = nullptr;      // "E&xit"
    QLineEdit* NowSite = nullptr;
    QLineEdit* NowName = nullptr;
    ui::DBGrid* WayGrid = nullptr;
    ui::DBNavigator* WayNav = nullptr;
    QLineEdit* GameName = nullptr;
    QLineEdit* GamePrice = nullptr;
    QLineEdit* Total = nullptr;
    QLineEdit* Count = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void StartBtnClick();
    void GetInventory();
    void DisplaySite();
    void NextSiteBtnClick();
    void PrintBtnClick();
    void CancelBtnClick();
    void StayOpen();
    void SiteExit();
    void SiteBtnClick();
    void ForSiteBoxClick();
    void PrintBoxClick();
    void WayGridCellClick();
    void WayGridDblClick();
    void GameNameDblClick();

    // The listing of the current site.
    core::Amount listingTotal() const { return total_; }
    int listingCount() const { return count_; }
    bool optionsShown() const { return options_; }
    ui::DataSource& dataSource() { return *ds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int familyCode() const;
    void stepDate(int days);
    // Prints the listing of the current site; false when nothing was printed.
    bool PrintSite();
    // A print run of one listing or more (`listings` prints them and says whether any reached the
    // printer); the open document is ended afterwards. True when something was printed.
    bool printRun(const std::function<bool()>& listings);
    void showResult(bool shown);
    void showRowGame();
    void coverMainWindow();
    void normalPlace();
    // The organization's name and the active sites after the organization record, in site order.
    std::vector<invreports::ReportSite> readSites();
    void selectSite(std::size_t index);

    std::unique_ptr<Ui::InvSiteFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    std::unique_ptr<invreports::DealListJob> job_;

    bool options_ = false;     // the options are on screen, no result shown
    bool print_ = false;       // "Print Report" was ticked at Get Inventory
    bool checkOff_ = true;     // with check-off boxes
    bool allSites_ = true;
    bool siteFound_ = true;
    invreports::PrintFlags flags_;  // the print dialogs of a run
    int family_ = 1;           // T of the listing
    core::Date asOf_;
    std::string orgName_;
    std::string site_, siteName_;
    std::vector<invreports::ReportSite> sites_;
    std::size_t siteIndex_ = 0;
    core::Amount total_;
    int count_ = 0;
};
