#pragma once
// The window both site inventory listings are built on (the on-site inventory LG846 and the perpetual
// inventory / changes report): the options (date, game family, one site or every active site, list
// order, print), a run over the sites, the grid over the work table WAYOUT with the game of its row, the
// drill-down into the deal and game editors, and the print run of one site or of every site. What a
// listing gathers, shows and prints is the window's own (the hooks below); the texts that differ
// between the two are given at construction.

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "invreports/DealsSince.h"
#include "invreports/InventoryWindow.h"
#include "invreports/ReportSites.h"
#include "platform/ui/Form.h"
#include "session/DealDrillDown.h"

class QDateEdit;
class QGroupBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace dbf {
class Table;
}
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
struct ColumnInfo;
}  // namespace ui

namespace invreports {

class InventoryListWindow : public ui::Form {
    Q_OBJECT
public:
    // The messages that differ between the listings.
    struct Texts {
        const char* noActive;        // no active site for an every-site run
        const char* noDealsPrinted;  // a site with nothing to print
        const char* onePrinted;      // one site's listing reached the printer
    };

    InventoryListWindow(session::Registry& reg, QWidget* parent, DealListMember member, session::DealList dealList,
                        Texts texts);
    ~InventoryListWindow() override;

    bool mFromSite = false;  // DealDrillDown flag: the deal or game editor opened here is on screen
    std::string mForSerial;  // DealDrillDown serial: the row last double-clicked

    QDateEdit* DatePicker = nullptr;
    QGroupBox* GameTypeBox = nullptr;
    QGroupBox* ForSiteBox = nullptr;
    QRadioButton* AllSitesItem = nullptr;
    QRadioButton* OneSiteItem = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;
    QGroupBox* ListByBox = nullptr;  // received dates (WAYHERE) or game groups (WAYFORM)
    QRadioButton* ByDate = nullptr;
    QRadioButton* ByGame = nullptr;
    QCheckBox* PrintBox = nullptr;  // "Print Report"
    QPushButton* StartBtn = nullptr;
    QPushButton* NextSiteBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLineEdit* NowSite = nullptr;
    QLineEdit* NowName = nullptr;
    ui::DBGrid* WayGrid = nullptr;
    ui::DBNavigator* WayNav = nullptr;
    QLineEdit* GameName = nullptr;

    void StartBtnClick();
    void GetInventory();
    virtual void DisplaySite() = 0;
    void NextSiteBtnClick();
    void PrintBtnClick();
    virtual void CancelBtnClick();
    void StayOpen();
    void SiteExit();
    void SiteBtnClick();
    void ForSiteBoxClick();
    void WayGridCellClick();
    void WayGridDblClick();
    void GameNameDblClick();

    bool optionsShown() const { return options_; }
    ui::DataSource& dataSource() { return *ds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Wiring once the form's controls are set: the grid over WAYOUT with `columns`, the option and
    // button handlers; a choice in `focusStartGroups` moves the focus to Get Inventory.
    void connectControls(std::vector<ui::ColumnInfo> columns, std::initializer_list<QGroupBox*> focusStartGroups);
    // The shared controls taken from the window's form (both forms name them alike).
    template <class UiForm>
    void takeControls(const UiForm& f) {
        DatePicker = f.DatePicker;
        GameTypeBox = f.GameTypeBox;
        ForSiteBox = f.ForSiteBox;
        AllSitesItem = f.AllSitesItem;
        OneSiteItem = f.OneSiteItem;
        Site = f.Site;
        SiteBtn = f.SiteBtn;
        ListByBox = f.ListByBox;
        ByDate = f.ByDate;
        ByGame = f.ByGame;
        PrintBox = f.PrintBox;
        StartBtn = f.StartBtn;
        NextSiteBtn = f.NextSiteBtn;
        PrintBtn = f.PrintBtn;
        CancelBtn = f.CancelBtn;
        NowSite = f.NowSite;
        NowName = f.NowName;
        WayGrid = f.WayGrid;
        WayNav = f.WayNav;
        GameName = f.GameName;
    }
    // The heading and rows of a site's printed listing (either kind): the organization, the site, the
    // family, the rows of WAYOUT and the look-ups.
    template <class Listing>
    void fillListing(Listing& l, const std::vector<data::WayOutRecord>& rows, const ListingLookups& lookups) const {
        l.orgLicence = organizationLicence();
        l.orgName = orgName_;
        l.site = site_;
        l.siteName = siteName_;
        l.familyCode = family_;
        l.rows = rows;
        l.game = lookups.game();
        l.dealOf = lookups.dealOf();
    }
    std::string organizationLicence() const;
    // The sizes and flags of a new window; the listing's own parts follow in its FormCreate.
    void formCreateCommon();
    // The options as a new opening shows them (every site, first family and order, no printing, Get
    // Inventory shown, the focus on the date).
    void resetOptions();

    int familyCode() const;
    // Prints the listing of the current site; false when nothing was printed.
    bool PrintSite();
    // A print run of one listing or more (`listings` prints them and says whether any reached the
    // printer); the open document is ended afterwards. True when something was printed.
    bool printRun(const std::function<bool()>& listings);
    void showResult(bool shown);
    void showRowGame();
    // The organization's name and the active sites after the organization record, in site order.
    std::vector<ReportSite> readSites();
    void selectSite(std::size_t index);

    // The listing's hooks.
    // The options of its own taken at Get Inventory (after the family, sites and print choice).
    virtual void takeOptions() = 0;
    // The window laid over the main window for a result, and back at its place over the options.
    virtual void coverMainWindow() = 0;
    virtual void normalPlace() = 0;
    // A one-site run whose site is not on file, before that is told: true goes on with the run.
    virtual bool goOnWithoutSite() = 0;
    // After every site was printed, before the return to the options.
    virtual void afterEverySitePrinted() {}
    // The first day the listing asks about: the deals are taken for it (DealsSince.h).
    virtual core::Date takenSince() const = 0;
    // The current site's inventory from the deals taken for every site: the rows for WAYOUT.
    virtual std::vector<data::WayOutRecord> gather(const DealsSince& deals) = 0;
    // The game of the grid row: GAMEINFO on its record, or null when the game is not on file.
    virtual void showGame(dbf::Table* games) = 0;
    // What the double-click on a move record tells.
    virtual std::string moveMessage(const data::WayOutRecord& move) const = 0;
    // The fields of the site left by Do Next Site.
    virtual void leaveSite() = 0;
    // The next site's listing in a print run.
    virtual void printNextSite();
    // Asked before Print Report; false stops it.
    virtual bool beforePrint() { return true; }
    // The current site's listing on the page, from the rows of WAYOUT.
    virtual void printSiteListing(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                                  const ListingLookups& lookups) = 0;

    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    std::unique_ptr<DealListJob> job_;
    const DealListMember member_;
    const session::DealList dealList_;
    const Texts texts_;
    // The options locked during a run, the controls hidden when it starts, those shown again back at
    // the options, and the parts of a shown result.
    std::vector<QWidget*> optionControls_, hiddenInRun_, shownAtOptions_, resultWidgets_;
    bool pickerAllSites_ = false;  // the site picker's "000" turns to every active site

    bool options_ = false;  // the options are on screen, no result shown
    // The deals of every site, taken once for a run and dropped when the run ends or a deal may have
    // been edited.
    std::optional<DealsSince> taken_;
    bool print_ = false;    // "Print Report" was ticked at Get Inventory
    bool allSites_ = true;
    PrintFlags flags_;  // the print dialogs of a run
    int family_ = 1;    // T of the listing
    std::string orgName_;
    std::string site_, siteName_;
    std::vector<ReportSite> sites_;
    std::size_t siteIndex_ = 0;
};

}  // namespace invreports
