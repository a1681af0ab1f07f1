#pragma once
// The account window of the site accounts: a site's account of the month chosen in the launcher
// (finance/UpSitesFrm.h) - its deals deposited in the month (the work table WAYOUT, DEALINFO filter
// mode 1), beginning balance, bingo and other receipts, what went into checking and the ending balance
// the site still holds - shown or printed; it steps to the next active site and opens the deal editor
// (DealDrillDown) or the game editor on a listed deal.
//
// The account's figures from CHECKINF are the month-end update's site account (finance/MonthEndUpdate.h
// `siteAccount`) with the deal deposits of the deals listed.

#include <memory>
#include <string>

#include "finance/CheckingTotals.h"
#include "finance/MonthEndUpdate.h"
#include "platform/ui/Form.h"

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
class UpSites2Frm;
}  // namespace Ui

class TUpSites2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpSites2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpSites2Frm() override;

    bool mFromAcct = false;  // DealDrillDown flag
    std::string mForSerial;  // DealDrillDown serial

    // The account of the current site.
    finance::SiteAccountResult mAccount;
    int mCount = 0;
    core::Amount mSubTotal;

    QLineEdit* NowSite = nullptr;
    QLineEdit* NowName = nullptr;
    QLineEdit* MonthBox = nullptr;
    QLineEdit* YearBox = nullptr;
    QLineEdit* Count = nullptr;     // "Deal Count"
    QLineEdit* Results = nullptr;   // "Deal Deposits"
    QLineEdit* BegBal = nullptr;    // "Beg. Balance"
    QLineEdit* Bingo = nullptr;     // "Bingo Deposits"
    QLineEdit* Other = nullptr;     // "Other Deposits "
    QLineEdit* SubTotal = nullptr;  // "Sub-Total"
    QLineEdit* Deposits = nullptr;  // "In Checking"
    QLineEdit* EndBal = nullptr;    // "Ending Balance"
    ui::DBGrid* WayGrid = nullptr;
    ui::DBNavigator* WayNav = nullptr;
    QLineEdit* GameName = nullptr;  // "Current Game"
    QPushButton* PrintThisBtn = nullptr;  // "&Print This"
    QPushButton* NextSiteBtn = nullptr;   // "Do &Next Site"
    QPushButton* CancelBtn = nullptr;     // "&Cancel"

    void FormActivate() override;
    void FormClose() override;
    // Computes the current site's account of the month and fills WAYOUT with its deals.
    void GetDeals();
    void ShowGameName();
    void WayGridDblClick();
    void GameNameDblClick();
    void NextSiteBtnClick();
    void PrintThisBtnClick();
    void CancelBtnClick();

    ui::DataSource& dataSource() { return *ds_; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Prints the current site's account; false when the print dialog was cancelled.
    bool printAccount(bool tellComplete);
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f);
    void PrintSum(app::ReportPageFrame& f);
    void newPage(app::ReportPageFrame& f);
    void showSite();
    bool nextActiveSite();

    std::unique_ptr<Ui::UpSites2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    finance::MonthPeriod period_;
    bool print_ = false, allSites_ = false;
    std::string lic_;
    int page_ = 0;
};
