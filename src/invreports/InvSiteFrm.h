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

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "invreports/InventoryListWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace session {
struct Registry;
}
namespace Ui {
class InvSiteFrm;
}

class TInvSiteFrm : public invreports::InventoryListWindow {
    Q_OBJECT
public:
    explicit TInvSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvSiteFrm() override;

    // The date picker: the as-of date, 02/01/2000 to 01/01/2100. Game types "Pulltabs", "TipBoards",
    // "Paddle Tickets", "Raffle Boards", "Sports Boards"; sites "All Active Sites", "One  Site" with
    // "?"; list by "Received Dates" (WAYHERE) or "Game Groups" (WAYFORM); buttons "&Get Inventory",
    // "Do &Next Site", "&Print Report", "E&xit".
    QLabel* Label2 = nullptr;
    QGroupBox* FormBox = nullptr;          // "Check Off", "No Boxes"
    QRadioButton* CheckOffItem = nullptr;
    QRadioButton* NoBoxesItem = nullptr;
    QLineEdit* GamePrice = nullptr;
    QLineEdit* Total = nullptr;
    QLineEdit* Count = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DisplaySite() override;
    void CancelBtnClick() override;
    void PrintBoxClick();

    // The listing of the current site.
    core::Amount listingTotal() const { return total_; }
    int listingCount() const { return count_; }

private:
    void stepDate(int days);
    void takeOptions() override;
    void coverMainWindow() override;
    void normalPlace() override;
    bool goOnWithoutSite() override;
    void afterEverySitePrinted() override;
    core::Date takenSince() const override;
    std::vector<data::WayOutRecord> gather(const invreports::DealsSince& deals) override;
    void showGame(dbf::Table* games) override;
    std::string moveMessage(const data::WayOutRecord& move) const override;
    void leaveSite() override;
    void printNextSite() override;
    bool beforePrint() override;
    void printSiteListing(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                          const invreports::ListingLookups& lookups) override;

    std::unique_ptr<Ui::InvSiteFrm> form_;

    bool checkOff_ = true;     // with check-off boxes
    bool siteFound_ = true;
    core::Date asOf_;
    core::Amount total_;
    int count_ = 0;
};
