#pragma once
// The site rent launcher (" Site Rent using LG215 (June 2015 Form)", MANAGEMENT > "Site  RENT
// Calculation       (Based on LG215)"): an activity month (last month proposed), each active site or
// one site, and "&Begin", which computes each site's LG100A for the month (gcb::Lg100aCalculator,
// every input set here) and opens the rent window TRentSite1Frm on it with the figures the rent takes.
//
// Each-site mode walks its own list of the active sites after the organization record, made at
// "&Begin"; the rent window's check hand-off moves SITEINFO, never this list. The month's records are
// read once for the run's sites (management::RentRun), again at every "&Begin" and after a rent window
// wrote its check. "&Cancel" in a rent
// window (mQuitNow) ends the run; "&Next Site" and the close box go on. A one-site code that is no
// active site is refused before anything is computed.
//
// The counts at activation: mSiteCount = active SITEINFO records less one (they divide the
// organization's amounts), mBingSites and mBoothSites every record marked so.
//
// Created for each opening by the menu command and destroyed when it closes. Computes no rent and
// writes nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "management/SiteRent.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;
class TRentSite1Frm;

namespace session {
struct Registry;
}
namespace Ui {
class RentSiteFrm;
}

class TRentSiteFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TRentSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRentSiteFrm() override;

    // --- public fields ---
    bool mQuitNow = false;
    bool mAllActive = true;
    std::string mTestSite = "000";
    std::string mOrgName;
    int mSiteCount = 0, mBingSites = 0, mBoothSites = 0;
    int mForMonths = 1;
    core::Date mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st;
    core::Amount mBarOpC, mBarShort, mBoothOpC, mDispensOpC, mEtabC, mEBingoNetC, mStdBingoNet, mEGamesShort;
    bool mNotSpecific = false;  // the calculator's flag for the site computed
    // Today's date, as the activation proposes last month from it.
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December", a list
    QSpinBox* YearBox = nullptr;    // 2003 to 2100, with its arrows
    QLabel* ChkMonth = nullptr;     // "in January."
    QGroupBox* RptType = nullptr;   // "For which ...": "Each Active Site", "One   Site"
    QRadioButton* RptEach = nullptr;
    QRadioButton* RptOne = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;  // "?"
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxChange();
    void RptTypeClick();
    void SiteExit();
    // The year box left: a year not typed in full (the box takes digits only) is told, and the last
    // whole year returns.
    void YearExit();
    void SiteBtnClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // --- the run ---
    void MakeDates();
    // The each-site loop over the list "&Begin" made.
    void DisplayAllSites();
    // The figures the rent takes, as the launcher passes them on.
    management::RentFigures figures() const;
    std::string monthText() const;
    std::string yearText() const;

private:
    void chooseEach();
    // The LG100A of the site for the month, its figures kept, then the rent window on it.
    void siteStep(const data::SiteInfoRecord& site);

    std::unique_ptr<Ui::RentSiteFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::vector<data::SiteInfoRecord> walk_;  // the each-site run's active sites, made at "&Begin"
    management::RentRun run_{dm_};            // the month read once for the run's sites
};
