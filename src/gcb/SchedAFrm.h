#pragma once
// The LG100A window (" LG100A   Per Site"), and with it the system's LG100A calculator object: the
// inputs and the result fields named after the form's lines, which the LG100A display, its printout
// and the other reports read after a computation.
//
// The dialog: a month and year, a number of months (1 to 12, checked when the box is left and at
// "&Begin": else told and the text before returns), display or print, all active sites or one site.
// Each site is computed and shown in two parts (TSchedA1Frm lines 1 to 11, TSchedA2Frm lines 12 to 29,
// through the display in parts of platform/ui/PartDisplay.h) or printed (PrintSchedA, PrintPage; the
// page itself is gcb/Lg100aPrint.h's). All sites on display go one site per "&Begin"/"&Next Site";
// all sites in print go in one run, with a print dialog per site when the person stops between sites.
//
// Sites sharing the organization's amounts (mSiteCount): the active sites after the organization
// record that are not Specific Expenses sites; bingo sites (mBingSites): every record marked for bingo.
//
// Calculator protocol (one month): set the period fields, mTestSite, mSiteCount, mExcluded, mBingSites,
// then SetToZero, YTDToZero, DoSchedA; read the fields. A run of months: SetToZero, YTDToZero, then for
// each month its period fields (MakeDates moves them one month on), DoSchedA, AddToYTD; finally
// MoveFromYTD. The computation is Lg100aCalculator's (gcb/Lg100aCalculator.h); DoSchedA shows its
// messages in order.
//
// Created once at start-up; the fields and the period store keep the last computation of any caller.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "gcb/Lg100aCalculator.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace gcb {
struct Lg100aHeading;
}
namespace session {
struct Registry;
}
namespace Ui {
class SchedAFrm;
}

class TSchedAFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedAFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedAFrm() override;

    // --- the inputs ---
    core::Date mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st;
    int mForMonths = 1;
    std::string mTestSite = "000";
    int mSiteCount = 0;
    bool mExcluded = false;
    int mBingSites = 0;
    bool mPrint = false;
    bool mFromMainCopy = false;  // TMainFrm.mFromMain as the window's last activation found it

    // --- the results ---
#define X(f) decltype(gcb::Lg100aResult::f) f{};
    LG100A_RESULT_FIELDS(X)
#undef X
    // The period sums read beside the results.
    core::Amount mYTotUnsold, mYTotUnUsed, mYBarSBC, mYBarSBD, mYBarSBShort;

    // --- the window's own fields ---
    std::string mOrgName, mOrgTaxID, mOrgFedID;
    std::string mSiteName;  // the site's name as shown and printed
    bool mActiveSite = false;
    bool mBoothSite = false, mBarOp = false, mMachine = false, mLeased = false;
    bool mExcludeOne = false;  // some site is a Specific Expenses site
    int mMonth = 0, mYear = 0, mMonIndex = 0;
    bool mRepeat = false;      // the display in parts runs while true
    bool mDoNextNow = false;   // "Next Site" was pressed in a part
    bool mYesPrint = false;    // the last print dialog was answered with a printer
    // Batch form printing shows the site being printed in its own label while it drives this window.
    std::function<void(const std::string& site)> showPrintingSite;
    // Today's date, as the activation proposes last month from it.
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QComboBox* MonthBox = nullptr;  // "January" .. "December"
    QSpinBox* YearBox = nullptr;    // with its arrows (YearUpDn)
    QLineEdit* Months = nullptr;    // 1 to 12
    QWidget* UpDown2 = nullptr;
    QToolButton* MonthsUp = nullptr;
    QToolButton* MonthsDn = nullptr;
    QGroupBox* ForSiteBox = nullptr;  // "All Active Sites", "  One  Site"
    QRadioButton* ForSiteAll = nullptr;
    QRadioButton* ForSiteOne = nullptr;
    QGroupBox* DisplayBox = nullptr;  // "Display", "Print"
    QRadioButton* DisplayItem = nullptr;
    QRadioButton* PrintItem = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;  // "?"
    QLineEdit* NextSite = nullptr;
    QLabel* SiteLab = nullptr;          // "Next"
    QCheckBox* PrintDateBox = nullptr;  // "include date printed"
    QCheckBox* AmendedBox = nullptr;    // "Amended"
    QPushButton* BeginBtn = nullptr;    // "&Begin", "&Next Site" while all sites are shown
    QPushButton* CancelBtn = nullptr;   // "E&xit"

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxClick();
    void DisplayBoxClick();
    void ForSiteBoxClick();
    void SiteExit();
    void SiteBtnClick();
    // false when the months text is not 1 to 12 (told; the text before returns).
    bool MonthsExit();
    void BeginBtnClick();
    void CancelBtnClick();
    // Hides NextSite and SiteLab, restarts the all-sites walk and restores "&Begin".
    void Resets();

    // --- the runs ---
    void PrintAllSites();
    void DisplayAllSites();
    // The period fields from the month and year texts; each call moves them one month on.
    void MakeDates();
    // The print dialog of a page (mYesPrint its answer); then PrintPage draws on the job it opened.
    void PrintSchedA();
    void PrintPage();
    // The page's heading values as the window holds them now.
    gcb::Lg100aHeading printHeading() const;
    // The caption of the parts: " LG100 A" or " LG100 A FOR n MONTHS from" (part 1), " LG100-A" or
    // " LG100 A for n months from" (part 2), then 100 blanks and "Part k of 2".
    std::string partCaption(int part) const;
    std::string monthText() const;
    std::string yearText() const;
    // An all-sites display is under way (the parts offer "Next Site").
    bool walkingSites() const;

    // --- calculator methods ---
    void SetToZero();
    // The month's computation into the result fields (called by DoSchedA).
    void GetChecks();
    // SetToZero, GetChecks, and the computation's messages shown in order.
    void DoSchedA();
    void YTDToZero();
    void AddToYTD();
    void MoveFromYTD();

    gcb::Lg100aResult resultFields() const;
    void setResultFields(const gcb::Lg100aResult& r);

private:
    // The site's number, name and flags from its SITEINFO record.
    void takeSite(const data::SiteInfoRecord& s);
    // SetToZero .. MoveFromYTD over the dialog's months (the period starts again at the month box).
    void computeSite();
    // Display in parts, or print, of the site computed.
    void showOrPrint();
    // The site's page as its own print job; false when its dialog was cancelled.
    bool printOneSite();
    // Counts the sites at activation; tells when no site shares the organization's amounts.
    void countSites();
    void restartWalk();

    std::unique_ptr<Ui::SchedAFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    gcb::Lg100aPeriodStore store_;
    std::vector<std::string> pending_;
    std::string monthsText_ = "1";    // the months text as the person last left it
    std::string monthText_, yearText_;  // the month (two digits) and year that MakeDates advances
    bool restart_ = true;             // the next "&Begin" starts the all-sites walk again
    bool stopBetween_ = true;
    std::vector<data::SiteInfoRecord> walk_;  // the active sites of the all-sites run
    std::size_t walkAt_ = 0;
    std::unique_ptr<app::ReportPageFrame> job_;  // the print job PrintSchedA opened
    // While every site is printed nothing changes the tables: each month is read once for all sites.
    bool keepMonths_ = false;
    std::vector<gcb::Lg100aMonth> months_;
};
