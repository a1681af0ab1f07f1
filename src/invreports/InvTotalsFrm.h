#pragma once
// The inventory by game type, options (INVENTORY > "ON-SITE BY &GAME-TYPE ($)", " SITE INVENTORY:
// GAME-TYPE TOTALS"): a month (the previous one proposed) and all sites or one site; "Begin" works out
// the organization's totals by game type and opens the result window TInvTotals2Frm, which shows a
// site beside them, steps from site to site and prints the report.
//
// The public fields are what the result window copies as it activates: the period, the choice, the
// organization record's name and licence, the active site count, the organization totals; the site
// fields hold the last site computed (GetSite). The computation is invreports/GameTypeTotals.h;
// nothing is written to any table.
//
// Created at start-up and reused: each opening starts over with all sites and the previous month.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class InvTotalsFrm;
}
namespace invreports {
struct GameTypeResult;
}

class TInvTotalsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvTotalsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvTotalsFrm() override;

    // --- controls ---
    QComboBox* MonthBox = nullptr;    // "January" .. "December"
    QSpinBox* YearBox = nullptr;      // 2000 to 2100
    QGroupBox* ForSiteBox = nullptr;  // "All Sites", "One    Site"
    QRadioButton* AllSitesItem = nullptr;
    QRadioButton* OneSiteItem = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;   // "?"
    QPushButton* BeginBtn = nullptr;  // "Begin"
    QPushButton* CancelBtn = nullptr; // "Exit"

    // --- public fields ---
    // The site computed last.
    core::Amount mPTsite, mTBsite, mPDsite, mBsite, mSBsite, mRBsite, mRsite;
    // The organization: every site record after the organization record, active or not.
    core::Amount mPTtotal, mTBtotal, mPDtotal, mBtotal, mSBtotal, mRBtotal, mRtotal, mG1total;
    std::string mOrgName, mOrgLic;
    bool mAllSites = true;
    int mSiteCount = 0;  // the active sites after the organization record
    std::string mTheSite;
    core::Date mThisMon1st, mThisMonEnd, mPrevMonEnd, mNextMon1st;
    // Organization amounts of the month found no active site to be shared among (left out).
    bool mUnshared = false;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void ForSiteBoxClick();
    void SiteExit();
    void SiteBtnClick();
    void MonthBoxCloseUp();
    void BeginBtnClick();
    void CancelBtnClick();

    void MakeDates();
    void GetSite();
    void GetTotal();

    // The choice of ForSiteBox: true for "All Sites".
    void chooseAllSites(bool all);

private:
    void takeSite(const invreports::GameTypeResult& r);

    std::unique_ptr<Ui::InvTotalsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
