#pragma once
// " OPEN DEALS WITH DEPOSITS": the open deals of one site that already have a deposit
// (OpenDepositList.h), listed in the work table WAYOUT in game order with the site's count, prizes and
// deposits; "&Next Site" goes on to the next active site when the launcher (TUpOpenDepFrm) asked for
// all sites. A double-click on a row opens the deal in the deal editor (DealDrillDown) and lists the
// site again afterwards: a deal closed there leaves the list. "&Print This" prints the site's list.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace ui {
class DataSource;
class DBGrid;
}
namespace session {
struct Registry;
}
namespace Ui {
class UpOpenDep2Frm;
}

class TUpOpenDep2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpOpenDep2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpOpenDep2Frm() override;

    std::string mTestSite;       // the site being listed
    bool mFromUpOpen = false;    // DealDrillDown: the deal editor is open from this list
    std::string mForSerial;      // the serial handed to the editor

    ui::DBGrid* WayGrid = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;  // WayNav
    QLineEdit* NowSite = nullptr;
    QLineEdit* NowName = nullptr;
    QDateEdit* RptDate = nullptr;
    QLineEdit* GameName = nullptr;  // "Current Game"
    QLineEdit* Count = nullptr;
    QLineEdit* PrizeTotal = nullptr;
    QLineEdit* DepTotal = nullptr;
    QPushButton* NextSiteBtn = nullptr;
    QPushButton* PrintThisBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void GetDeals();
    void NextSiteBtnClick();
    void WayNavClick();
    void WayGridCellClick();
    void WayGridDblClick();
    void PrintThisBtnClick();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f);
    void PrintSum(app::ReportPageFrame& f);
    void CancelBtnClick();

private:
    void showCurrentGame();
    // The site of the current SITEINFO record becomes the one listed.
    void takeCurrentSite();

    std::unique_ptr<Ui::UpOpenDep2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    bool allSites_ = false;
    std::string theOrg_;
    core::Amount prizes_, deposits_;
    // The printed heading.
    int titleX_ = 0;
    std::string orgName_, orgLic_;
};
