#pragma once
// The deals not assigned to a site (" DEALS NOT ASSIGNED TO A SITE"): the deals of one game family the
// organization itself held (site "000") at 12:01am of a chosen day, as a grid with their count and
// cost total and as the printed substitute LG846 "INVENTORY  Not Yet Assigned A Site". The list lives
// in the work table WAYOUT, ordered by invoice date or grouped by game. A deal opens in the deal
// editor (DealDrillDown), after which the list is gathered again with the same choices.
//
// The menu command makes a fresh window for each use (a long-lived one exists for the registry). The
// window opens at its own size, placed by the main window's position at the command; once a list is
// shown it covers the main window (that position, the main window's present size), and the next
// opening takes its own place and size back.

#include <QPoint>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "data/Records.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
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
class NoSiteFrm;
}

class TNoSiteFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TNoSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TNoSiteFrm() override;

    bool mFromDeals = false;  // DealDrillDown flag
    std::string mForSerial;   // DealDrillDown serial

    QDateEdit* DatePicker = nullptr;  // "As of 12:01am on"
    QGroupBox* GameBox = nullptr;     // "Game Type"
    QGroupBox* ShowByBox = nullptr;   // "Show By": "Invoice Date", "Game Groups"
    QPushButton* FindBtn = nullptr;   // "&Find Deals"
    QPushButton* CancelBtn = nullptr; // "&Cancel"
    QPushButton* PrintBtn = nullptr;  // "&Print Report"
    ui::DBGrid* WayGrid = nullptr;
    ui::DBNavigator* WayNav = nullptr;
    QLineEdit* GameName = nullptr;    // "Current Game"
    QLineEdit* Count = nullptr;
    QLineEdit* Cost = nullptr;        // "Cost Total"

    void FormActivate() override;
    void FormClose() override;
    void GetDealsBtnClick();
    void WayGridDblClick();
    void ShowGameName();
    void PrintBtnClick();
    void CancelBtnClick();

private:
    int familyItem() const;
    // Gathers the list into WAYOUT; false when it is empty (told).
    bool gather();
    void showList(bool shown);
    // Places the window over the main window: the main window's position at the command, its size now.
    void coverMainWindow();
    void printPages(app::ReportPageFrame& f, bool checkOff);

    std::unique_ptr<Ui::NoSiteFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    core::Date asOf_;
    std::vector<data::WayOutRecord> rows_;
    QPoint mainPos_;  // the main window's position at the command (mLeft, mTop)
    QPoint ownPos_;   // this window's own place and size, taken back at each opening
    QSize ownSize_;
};
