#pragma once
// " BINGO SUMMARY REPORT  (LG911)": the launcher of the month's bingo summary, the organization's
// substitute for the State's LG911. The person chooses the month and year, all bingo sites or one,
// "For E-Bingo Only", and "Display Totals" (TBingSum2Frm, two occasions at a time) or "Print Report"
// for 1 to 12 months in a row. The occasions are read back from the bingo session records by
// BingoOccasionWalker; the bingo paper inventory is the month-end bingo inventory of each bingo site
// (data/BingoInventory.h). Made fresh by "GET &SUMMARY Report" and destroyed when closed; it writes
// nothing.
//
// The bingo sites are those marked for bingo other than the organization record "000": they are
// counted (mSiteCount) and their inventories summed; "000" never holds paper of its own, its invoices
// and goods used being shared among them. A typed site must be on file. A merchandise text that does
// not read stops the summary with a message naming the record.
//
// The printed report (PrintRpt): a page set per month with its heading, two lines per occasion ("*"
// for bar bingo), the totals with the +/- word and, for paper bingo, the inventory block; a page that
// would pass the bottom limit breaks and repeats the heading (the totals block too); month and year
// are put back afterwards.

#include <memory>
#include <string>
#include <vector>

#include "activity/BingoOccasionWalker.h"
#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace app {
class ReportPageFrame;
}
namespace Ui {
class BingSumFrm;
}

class TBingSumFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TBingSumFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TBingSumFrm() override;

    // --- public fields ---
    bool mAllSites = true;
    int mSiteCount = 0;           // the bingo sites other than "000"
    core::Date mThisMon1st, mThisMonEnd, mPrevMonEnd, mNextMon1st;
    core::Amount mBegBal, mEndBal, mGoodsAdded, mGoodsUsed;

    // --- controls ---
    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QGroupBox* ForSiteBox = nullptr;  // "All Active Sites", " One    Site"
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;
    QCheckBox* EbingoBox = nullptr;
    QGroupBox* PrintBox = nullptr;  // "Display Totals", "Print Report"
    QLabel* ForLab = nullptr;
    QSpinBox* MonthCount = nullptr;  // 1 to 12
    QLabel* MonthsLab = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void ForSiteBoxClick();
    void SiteExit();
    void SiteBtnClick();
    void EbingoBoxClick();
    void PrintBoxClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // --- methods ---
    void MakeDates();
    // The bingo paper inventory of the report's sites for the period: false when the report's site is
    // not on file (told).
    void GetBingoInv();
    void DisplaySum();
    // The month's occasions of all bingo sites or of the report's site (`display`: the screen's
    // fallbacks of the time text); a problem is told by the caller.
    activity::BingoMonth AllSiteSess(bool display = false);
    activity::BingoMonth OneSiteSess();
    // The e-bingo prize payout due of the month: the records of the next month's first `days` days.
    core::Amount PrizePayoutDue(int days);
    // The printed report.
    void PrintRpt();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintSess(app::ReportPageFrame& f, const activity::BingoOccasion& o);
    void PrintSum(app::ReportPageFrame& f, const activity::BingoMonthTotals& t, core::Amount due);

    // What the launcher chose, for the display.
    bool eBingo() const;
    std::string reportSite() const { return site_; }
    std::string reportSiteName() const { return siteName_; }
    std::string monthText() const;  // "November 2025"

private:
    activity::BingoWalkInput walkInput(bool display) const;
    std::vector<data::CheckInfoRecord> monthRecords(core::Date from, core::Date to);
    bool siteOnFile(const std::string& site, std::string* name = nullptr);

    std::unique_ptr<Ui::BingSumFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string orgName_, orgLic_;
    std::string site_ = "000", siteName_;
    std::vector<std::string> bingoSites_;  // other than "000", in site order
    int headRight_ = 0;                    // where the printed title starts
    std::string printMonth_;               // the month a printed page is of ("November 2025")
};
