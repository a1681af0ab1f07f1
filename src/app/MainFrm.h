#pragma once
// The main window: the picture, the date line, the help lines and the status bar under the main
// menu, and the values every window shares while the program runs (the public fields of
// session::SharedState, which the other windows reach through the registry as session::MainWindow).
//
// Life: constructed first at program start (FormCreate work in the constructor); the start-up proper
// (FormActivate) runs exactly once, when the window is first shown and before any menu command (the
// menu bar stays disabled until it has finished); closing the window is the shut-down (FormClose).
// A failed start-up shows the program's own message naming the file or folder and the cause, and ends
// the program without stamping the settings record.
//
// The menu is built from one table (MainMenu.cpp): see there how a command is enabled.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef Q_MOC_RUN  // moc cannot parse the C++20 library headers these pull in
#include "session/MainWindow.h"
#endif

class QAction;
class QLabel;
class QStatusBar;

namespace session {
struct Registry;
}
namespace Ui {
class MainFrm;
}
namespace print {
class Printer;
}
namespace ui {
class Form;
}

class TMainFrm : public QMainWindow, public session::MainWindow {
    Q_OBJECT
public:
    explicit TMainFrm(session::Registry& reg);
    ~TMainFrm() override;

    session::Registry& registry() const { return reg_; }

    // --- values shared with the other windows: the fields of session::SharedState ---

    // Prepares a printer for a report (body in PrinterSetup.cpp).
    void SetPrinter(print::Printer& printer) override;

    // What the other windows ask of the main window (session::MainWindow).
    void showNetShare(bool shown) override;
    void showAllocation(bool shown) override;
    void setMenuHint(const std::string& item, const std::string& hint) override;
    QWidget* mainWidget() override { return this; }
    void enterPrizeChecks(const std::string& site, core::Date sessionDate, bool sessionVisible) override;

    // --- components ---
    QLabel* Image = nullptr;        // the picture; double-click toggles it
    QLabel* ImageLab = nullptr;     // the date line
    QLabel* ImageLab2 = nullptr;
    QLabel* HelpLab = nullptr;
    QLabel* EmailLab = nullptr;
    QLabel* NetShareLab = nullptr;  // "Internet Sharing Available" (shown by backup and restore)
    QStatusBar* MainStatus = nullptr;
    QAction* Allocation = nullptr;          // "Multi-Site ALLOCATION %"
    QAction* BarOne = nullptr;              // the separator above it
    QAction* MenuHlpEmailBackup = nullptr;  // "&E-mail 'BACKUP FILES' to Us"
    // A menu item, submenu or separator by its component name (the handler name without "Click");
    // nullptr when there is none.
    QAction* menuItem(const std::string& name) const;

    // --- life ---
    void FormActivate();  // the start-up (once per run)
    void FormClose();     // the shut-down (runs once)
    void FormResize();    // the resize rule (run after each resize, once the new position is known)
    void ImageDblClick();  // shows or hides the picture and its two labels
    bool startupDone() const { return startupDone_; }
    bool terminated() const { return terminated_; }
    // The folder the base files are looked for in when the drive root has none (the program's folder).
    void setProgramFolder(const std::string& folder) { programFolder_ = folder; }

    // Caption from the organization record and the allocation item from the active sites; used by
    // the start-up and again by the commands (and the restore window) that change them.
    void RefreshCaption() override;
    void RefreshAllocationItem() override;

    // --- menu commands (MainMenu.cpp). A command whose window is not built yet has no body and its
    // item stays disabled. ---
    // FILE
    void MenuBackUpClick();
    void MenuRestoreClick();
    void MenuEditLicClick();
    void MenuAddSiteClick();
    void MenuEditDistClick();
    void MenuAddDistClick();
    void MenuEditGameClick();
    void MenuNewPTClick();
    void ElectronicPulltab1Click();
    void MenuNewTBClick();
    void SportsBoard1Click();
    void MenuNewPADClick();
    void MenuRptHeadClick();
    void PrinterAlignmentClick();
    void RemoveArchiveOldRecords1Click();
    void Close1Click();
    // INVENTORY
    void MenuEditInvoiceClick();
    void MenuAddInvoiceClick();
    void MenuEnterDealsClick();
    void MenuEditDealClick();
    void MenuReturnDealClick();
    void MenuDeleteDealClick();
    void SitePhysicalClick();
    void SiteSummaryClick();
    void SitePerpetualClick();
    void SiteChangesClick();
    void MenuStatusClick();
    void DealsToFromClick();
    void FindMovedDealsbasedonCost1Click();
    void DealsNotSiteClick();
    void DealsToBoxesClick();
    void MenuReadEPTClick();
    void FindDealsAssignedtoBoxes1Click();
    // ACTIVITY
    void MenuClosedClick();
    void MenuCorrectDealClick();
    void VIEWEDITDEALRecords1Click();
    void PrintActivityForms1Click();
    void MenuAuditDealClick();
    void REPORTeBINGOActivity1Click();
    void MenuPartialClick();
    void MenuBingoSessionClick();
    void CalculateGoodsUsed1Click();
    void MenuBingoSumClick();
    void MenuGetLG909Click();
    // FINANCIAL
    void MenuEditFinClick();
    void MenuAddFinClick();
    void MenuUpdateAcctsClick();
    void MenuOutstandingClick();
    void MenuRegisterClick();
    void MenuLedgerClick();
    void MenuSiteAcctsClick();
    void MenuReadQNClick();
    void MenuReadQBClick();
    void MenuQtableClick();
    void MenuOpenDepositsClick();
    void AllocationClick();
    // TAX RETURN
    void MenuG1Click();
    void MenuSchedBClick();
    void MenuSchedAClick();
    void ReviewCurrentitems1Click();
    void ReportHistoricalitems1Click();
    void MenuSchedFClick();
    void MenuSchedEClick();
    void WriteRevFilesClick();
    void SelectFormsClick();
    void MenuCashShortClick();
    void GCBRatingClick();
    // MANAGEMENT
    void MenuSummaryGClick();
    void MenuSummaryFClick();
    void SitePerformance1Click();
    void SiteCOMPARISONsReportMonth1Click();
    void SiteRentClick();
    void PrintLG100SummaryYTD1Click();
    void SiteInvoiceSummaryAnnualClick();
    // TESTS
    void MenuCheckAmtsClick();
    void MenuInvoiceChecksClick();
    void AuditanOpenDeal1Click();
    // HELP
    void MenuHlpCodesClick();
    void MenuHlpOverClick();
    void MenuHlpGetUsClick();
    void MenuHlpEmailBackupClick();
    void About1Click();

    // --- what the command bodies are made of ---
    // Opens a long-lived window modally.
    int openModal(ui::Form& form);
    // Opens it with mFromMain True, and False again afterwards (also when it throws).
    int openFromMain(ui::Form& form);
    // Creates a window of class W, lets `before` set its fields, shows it modally and destroys it.
    // The main window's position is saved in mTop/mLeft first unless `savePosition` is false.
    template <class W>
    int openOnDemand(bool savePosition = true, const std::function<void(W&)>& before = {});
    // The same for a class that also has a long-lived instance: while the fresh window is open,
    // `shared` (its registry member) points at it; afterwards at the long-lived instance again.
    template <class W>
    int openOnDemandShared(W*& shared, const std::function<void(W&)>& before = {});

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void buildMenu();
    // Places the picture and its labels: they take the client area at its present height, or, while
    // the resize rule moves them down by `shift` (a maximized window), the height recorded at the
    // start-up, so that the shifted picture and labels stay whole on the screen.
    void placePicture(int shift);
    bool prepareOrganization();
    bool readable(const std::string& table) const;
    void showBackupReminder();
    void failStartup(const std::string& message);
    void stampLastIn();
    void closeTables();
    void removeAlias();
    void terminate();

    session::Registry& reg_;
    std::string programFolder_;
    bool activated_ = false;
    bool startupDone_ = false;
    // Tables the start-up found unreadable and left as they are ("SITEINFO", ...): the start-up steps
    // that would read them are passed over, so the person can reach the restore.
    std::vector<std::string> unreadable_;
    bool closed_ = false;
    bool terminated_ = false;
    std::unique_ptr<Ui::MainFrm> form_;
    int recordedClientHeight_ = 0;  // the client height recorded at start-up (the resize rule's base)
};

template <class W>
int TMainFrm::openOnDemand(bool savePosition, const std::function<void(W&)>& before) {
    if (savePosition) {
        mTop = y();
        mLeft = x();
    }
    W window(reg_, this);
    if (before) before(window);
    return window.ShowModal();
}

template <class W>
int TMainFrm::openOnDemandShared(W*& shared, const std::function<void(W&)>& before) {
    mTop = y();
    mLeft = x();
    W* const longLived = shared;
    W window(reg_, this);
    // Declared after the window, so the reference is back on the long-lived instance before the
    // fresh window is destroyed (also when the window throws).
    struct Restore {
        W*& ref;
        W* value;
        ~Restore() { ref = value; }
    } restore{shared, longLived};
    shared = &window;
    if (before) before(window);
    return window.ShowModal();
}
