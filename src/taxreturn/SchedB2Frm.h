#pragma once
// The Schedule B2 window (" SCHEDULE-B2  BARCODED GAMES"): lists the deals the dialog TSchedBFrm
// chose for the site SITEINFO is on (GetDeals, the deal selection of SchedB2Deals.h), steps through
// the active sites, prints the State's Schedule B2 (PrintThisBtnClick, PrintAllSites), and opens the
// deal editor (DealDrillDown) or the game editor on a listed deal, after which the list is built
// again.
//
// A list chosen by initials of pull-tab deals may be printed as reported for funds loss or as
// destroyed ("Save As Funds Loss", "Save As Destroyed"): the printed deals are then marked with
// GAME_TYPE 18 or 19, all together once the document has ended without a printer fault; a cancelled
// print dialog or a failed print marks none.
//
// Created once at start-up and alive for the run; its fields keep their values between openings,
// except what the activation resets.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"
#include "taxreturn/SchedB2Deals.h"

class QCheckBox;
class QGroupBox;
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
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class SchedB2Frm;
}

class TSchedB2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedB2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedB2Frm() override;

    // --- the selection's inputs (GetDeals) ---
    core::Date mThisMon1st, mNextMon1st, mThisMonEnd;
    std::string mTestSite;
    bool mUseID = false;
    std::string mID;
    int mGameType = 0;
    bool mForAllPT = false, mForAllTB = false, mForAllWH = false, mForAllSB = false, mForAllRB = false;
    bool mForSomePT = false, mForSomeTB = false, mForSomeWH = false, mForSomeSB = false, mForSomeRB = false;
    int mForMonths = 1;
    int mPlayedIn = 3;
    // --- DealDrillDown ---
    bool mFromB2 = false;
    std::string mForSerial, mForForm;
    // --- the print ---
    std::string mTheOrg;
    core::Date mDateOpen, mDateClose;

    // The list's results (GetDeals).
    int dealCount() const { return result_.count; }
    const taxreturn::B2Totals& totals() const { return result_.totals; }
    bool emptyList() const { return emptyList_; }
    // The initials length handed to the selection: the dialog's initials', 1 when none.
    std::uint16_t idLen() const { return idLen_; }

    // --- controls ---
    QLineEdit *MonthBox = nullptr, *YearBox = nullptr;
    QLineEdit *NowSite = nullptr, *NowName = nullptr;
    QLabel* SiteType = nullptr;
    QLabel* IDLab = nullptr;  // "For"
    QLineEdit* ID = nullptr;
    ui::DBGrid* WayGrid = nullptr;
    ui::DataSource* WaySource = nullptr;
    QWidget* WayNav = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QLabel* GameNameLab = nullptr;  // "Current Game"
    QLineEdit* GameName = nullptr;
    QGroupBox* TotalsBox = nullptr;  // "Site  Totals"
    QLineEdit *UnTotal = nullptr, *GrossTotal = nullptr, *PrizeTotal = nullptr, *NetTotal = nullptr,
              *DepTotal = nullptr, *LSTotal = nullptr, *Count = nullptr;
    QPushButton *NextSiteBtn = nullptr, *PrintThisBtn = nullptr, *HistoryBtn = nullptr, *CancelBtn = nullptr;
    QLabel* OnPrintNote = nullptr;  // "WHEN PRINTED:"
    QCheckBox *SaveAsFundLoss = nullptr, *SaveAsDestroyed = nullptr;
    QLineEdit* B2NOTE = nullptr;

    // --- handlers and methods ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void GetDeals();
    void NextSiteBtnClick();
    void WayGridCellClick();
    void WayGridDblClick();
    void GameNameDblClick();
    void HistoryBtnClick();
    void SaveAsFundLossClick();
    void SaveAsDestroyedClick();
    void PrintThisBtnClick();
    void PrintAllSites();
    void CancelBtnClick();
    // Clears the two marks of the printed heading (the dialog's "Use Initials" unchecked).
    void clearHeadingMarks();
    // Told the site whose Schedule B2 is about to print in a run over all sites (batch printing shows it).
    std::function<void(const std::string& site)> showPrintingSite;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listByInitials() const;
    bool saveAsCounts() const;
    void showListControls(bool shown);
    void showTotals();
    void setSiteFromRecord(bool fromNextSite);
    void buildList(bool tellEmpty);
    void showCurrentGame();
    // Prints the current list on `frame` (one site's form, its pages from 1); the deals printed are
    // added to `printed` as (serial, game key).
    void printList(app::ReportPageFrame& frame, std::vector<std::pair<std::string, std::string>>& printed);
    // Marks the printed deals 18 or 19 when a "Save As" box counts.
    void markPrinted(const std::vector<std::pair<std::string, std::string>>& printed);

    std::unique_ptr<Ui::SchedB2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    taxreturn::B2SelectionResult result_;
    bool emptyList_ = false;
    std::uint16_t idLen_ = 1;
    bool markReported_ = false, markDestroyed_ = false;
    bool printDialog_ = true;
    // Copies of the dialog's choices.
    bool print_ = false, checkPrint_ = false, useNames_ = false, allSites_ = false, progressive_ = false,
         printDate_ = false;
    std::string fedID_, mnTaxID_;
    int month_ = 1, year_ = 2000;
};
