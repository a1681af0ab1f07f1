#pragma once
// The inventory by game type, result (" SITE INVENTORY  GAME-TYPE TOTALS"): one site's month-end
// inventory by game type beside the organization's totals, opened by TInvTotalsFrm's "Begin".
//
// On each activation it copies the period, the choice, the active site count, the organization's
// name, licence and totals from TInvTotalsFrm, and shows the first active site (all sites) or the site
// typed (one site). "&Next Site" steps through the active sites, round again past the last. The
// sports board, raffle board and raffle ticket columns show only when the organization holds some
// (a total other than 0). Amounts show "######0.00;(######0.00)".
//
// "&Print Report" prints the one-page "Game-Type Inventory Report" (invreports/GameTypePrint.h): every
// active site computed and shown in turn, the organization line and, when the active sites' totals do
// not add up to the organization's (inactive sites holding inventory, or less than none), the warning
// and the inactive sites' lines; a report longer than a page goes on over further pages with
// the heads repeated. With one site chosen, that site's line alone.
//
// With no active site, organization amounts cannot be shared; they are left out and the window says so
// once as it opens.

#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "invreports/GameTypeTotals.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace Ui {
class InvTotals2Frm;
}

class TInvTotals2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvTotals2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvTotals2Frm() override;

    // --- controls ---
    QLabel* MonYear = nullptr;
    QLabel* AllLabel = nullptr;
    // Heads of the optional columns (line 1 and line 2).
    QLabel *SBhead1 = nullptr, *SBhead2 = nullptr, *RBhead1 = nullptr, *RBhead2 = nullptr;
    QLabel *Rhead1 = nullptr, *Rhead2 = nullptr;
    // The site row.
    QLineEdit* SiteName1 = nullptr;
    QLineEdit *PTvalue1 = nullptr, *TBvalue1 = nullptr, *PDvalue1 = nullptr, *Bvalue1 = nullptr;
    QLineEdit *SBvalue1 = nullptr, *RBvalue1 = nullptr, *Rvalue1 = nullptr, *SiteTotal1 = nullptr;
    // The organization row.
    QLineEdit* OrgName = nullptr;
    QLineEdit *PTtotal = nullptr, *TBtotal = nullptr, *PDtotal = nullptr, *Btotal = nullptr;
    QLineEdit *SBtotal = nullptr, *RBtotal = nullptr, *Rtotal = nullptr, *G1total = nullptr;
    QPushButton* NextBtn = nullptr;    // "&Next Site"
    QPushButton* PrintBtn = nullptr;   // "&Print Report"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // --- handlers ---
    void FormActivate() override;
    void ClearAll();
    void GetSite();
    void NextBtnClick();
    void PrintBtnClick();
    void CancelBtnClick();

    // The site shown ("001").
    const std::string& shownSite() const { return site_; }

private:
    struct SiteRow {
        std::string site, name;
        bool active = false;
    };
    void readSites();
    // Shows site row `i` of sites_ (computed); -1 for the typed site not on file.
    void showSite(int i);
    int firstActive() const;
    void PrintHeading(app::ReportPageFrame& f);
    void PrtSiteLine(app::ReportPageFrame& f);
    void PrtTotalLine(app::ReportPageFrame& f);
    // Before a line: a new page when the line would reach the revision mark; true when one began.
    bool roomForLine(app::ReportPageFrame& f);
    void revisionMark(app::ReportPageFrame& f);

    std::unique_ptr<Ui::InvTotals2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;

    // Copies taken at activation.
    data::MonthPeriod period_;
    bool allSites_ = true;
    int siteCount_ = 0;
    std::string orgName_, orgLic_;
    invreports::GameTypeAmounts totals_;
    core::Amount g1total_;
    std::string typedSite_;

    std::vector<SiteRow> sites_;  // the site records after the organization record, in site order
    int shown_ = -1;              // index in sites_, -1 for a typed site not on file
    std::string site_;
    std::unique_ptr<invreports::GameTypeMonth> month_;
    invreports::GameTypeAmounts values_;  // the shown site's
};
