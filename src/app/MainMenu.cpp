// The main menu table and the bodies of its commands.
//
// HOW TO ENABLE A COMMAND (one place, this file): when the window a command opens exists,
//   1. include its header below ("// windows of the commands"),
//   2. write the handler body at the end of this file (the Part of the window says what the command
//      sets before and after; use openModal / openFromMain for long-lived windows from the registry,
//      openOnDemand<TXxxFrm>() for windows created for one use, openOnDemandShared for TNoSiteFrm,
//      TBing909Frm and TCompareSitesFrm),
//   3. replace `nullptr` by `&TMainFrm::TheHandlerClick` in the command's row of the table,
//   4. if the window's library is not linked into tavrino_app yet, add it to APP_WINDOW_LIBS in
//      src/app/CMakeLists.txt, and if the window is long-lived make sure app::Program creates it.
// Rows with a null handler are shown disabled, never with a placeholder window.

#include "app/MainMenu.h"

#include <QApplication>
#include <QString>

#include "app/HelpGuide.h"
#include "app/HelpGuideFrm.h"
#include "app/HlpContactFrm.h"
#include "app/MainFrm.h"
#include "app/OrgSetup.h"
#include "session/Registry.h"
#include "app/VersionFrm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

// windows of the commands
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/AddSiteFrm.h"
#include "masterdata/ViewSiteFrm.h"
#include "reportframe/HeadFrm.h"
#include "reportframe/PrtSpaceFrm.h"
#include "backup/BackUpFrm.h"
#include "backup/EmailFrm.h"
#include "backup/RemoveFrm.h"
#include "backup/RestoreFrm.h"
#include "finance/QuickQinFrm.h"
#include "finance/QuickTFrm.h"
#include "finance/QuickinFrm.h"
#include "finance/UpDateFrm.h"
#include "finance/AllocatePerFrm.h"
#include "finance/EditFinFrm.h"
#include "finance/ViewFinFrm.h"
#include "finance/UpSitesFrm.h"
#include "finance/UpLedgerFrm.h"
#include "finance/UpOutstandFrm.h"
#include "finance/UpCheckFrm.h"
#include "gcb/SchedAFrm.h"
#include "gcb/SchedC2Frm.h"
#include "gcb/WriteExportFrm.h"
#include "gcb/SchedCFrm.h"
#include "gcb/SchedFFrm.h"
#include "gcb/SchedPFrm.h"
#include "management/SummaryFFrm.h"
#include "management/SummaryGFrm.h"
#include "invreports/InvChgsFrm.h"
#include "invreports/InvStatusFrm.h"
#include "invreports/InvSiteFrm.h"
#include "invreports/InvTotalsFrm.h"
#include "management/LG100AGFrm.h"
#include "management/SitePerformFrm.h"
#include "management/CompareSitesFrm.h"
#include "management/RentSiteFrm.h"
#include "invreports/SummaryInvAnnualFrm.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/WorkCashFrm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/MovDealFrm.h"
#include "activity/Bing909Frm.h"
#include "activity/BingGoodsFrm.h"
#include "activity/BingSumFrm.h"
#include "activity/ResultClsFrm.h"
#include "activity/PartialFrm.h"
#include "activity/EtabRptFrm.h"
#include "activity/AuditFrm.h"
#include "activity/UpOpenDepFrm.h"
#include "invreports/ActPrintFrm.h"
#include "inventory/ReturnDealFrm.h"
#include "inventory/DeleteDealFrm.h"
#include "inventory/FindMovedFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InBoxFrm.h"
#include "inventory/NoSiteFrm.h"
#include "inventory/RecordTestFrm.h"
#include "inventory/ReadEPTFrm.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/ViewDistFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "taxreturn/SchedBFrm.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/SchedGFrm.h"

namespace app {

namespace {

using M = TMainFrm;
constexpr MenuRow Top = MenuRow::Top, Sub = MenuRow::Sub, End = MenuRow::End, Sep = MenuRow::Separator,
                  Item = MenuRow::Item;

}  // namespace

const std::vector<MenuEntry>& mainMenuEntries() {
    // clang-format off
    static const std::vector<MenuEntry> entries = {
        {Top, "MenuFile", "  &FILE           ", "", ""},
        {Item, "MenuBackUp", "&BACKUP/SAVE all data files", "  Write all your data records to disk files...", "", &M::MenuBackUpClick},
        {Item, "MenuRestore", "&RESTORE/RELOAD from Backup files", "  Read/Replace your data records from a previously written set of files...", "", &M::MenuRestoreClick},
        {Sep, "", "", "", ""},
        {Sub, "MenuLicense", "Organization/Site &LICENSE INFORMATION", "  The organization's State license information...", ""},
        {Item, "MenuEditLic", "&View/Edit Information", "  Edit information: Site active/inactive, rent facts, etc. ...", "", &M::MenuEditLicClick},
        {Item, "MenuAddSite", "&Add a New License/Site ", "  Every organization has at least one site...", "", &M::MenuAddSiteClick},
        {End, "", "", "", ""},
        {Sub, "MenuDist", "DISTRIBUTOR &Information", "  Who might you buy from...", ""},
        {Item, "MenuEditDist", "&View/Edit Information", "  License number and Name are important...", "", &M::MenuEditDistClick},
        {Item, "MenuAddDist", "&Add a New Distributor", "  Need the license number...", "", &M::MenuAddDistClick},
        {End, "", "", "", ""},
        {Sub, "MenuGame", "&Manufacturer GAME INFORMATION", "  Game: Manufacturer and Part/Form# information (Game: one / Deals: many)...", ""},
        {Item, "MenuEditGame", "&View/Edit Information", "  List all games  or edit/correct the number of plays, profit, etc....", "", &M::MenuEditGameClick},
        {Sub, "MenuNewGame", "&Add a New Game", "  Add here (or from a distributor disk) the Mfg-Part#, plays, price, payout, profit, etc...", ""},
        {Item, "MenuNewPT", "Pulltabs", "", "", &M::MenuNewPTClick},
        {Item, "ElectronicPulltab1", "Sports Boards", "", "", &M::ElectronicPulltab1Click},
        {Item, "MenuNewTB", "Tip Boards", "", "", &M::MenuNewTBClick},
        {Item, "SportsBoard1", "RaffleBoards", "", "", &M::SportsBoard1Click},
        {Item, "MenuNewPAD", "Paddle Tickets", "", "", &M::MenuNewPADClick},
        {End, "", "", "", ""},
        {End, "", "", "", ""},
        {Sep, "", "", "", ""},
        {Item, "MenuRptHead", "SET/Change REPORT HEADING", "  Create your own 'Heading' for general printed reports....", "", &M::MenuRptHeadClick},
        {Item, "PrinterAlignment", "PRINTER Page &Alignment", "  Change the left margin or top line positions ...", "", &M::PrinterAlignmentClick},
        {Sep, "", "", "", ""},
        {Item, "RemoveArchiveOldRecords1", "REMOVE/Archive OUT-OF-DATE Records", "", "", &M::RemoveArchiveOldRecords1Click},
        {Sep, "", "", "", ""},
        {Item, "Close1", "E&XIT ... Leave Dudarore Vadadod", "  Leave/Exit the program...", "", &M::Close1Click},

        {Top, "MenuInventory", "&INVENTORY      ", "", ""},
        {Item, "MenuEditInvoice", "VIEW/EDIT &Invoices", "  Identify by date or invoice number...", "", &M::MenuEditInvoiceClick},
        {Item, "MenuAddInvoice", "&ADD A NEW Invoice", "  With a copy of the invoce (or credit-memo) in hand...", "", &M::MenuAddInvoiceClick},
        {Item, "MenuEnterDeals", "&Enter Deals (ADD TO AN INVOICE RECORD)", "  With the invoice already entered, enter deal cost and serial #s...", "", &M::MenuEnterDealsClick},
        {Sep, "", "", "", ""},
        {Item, "MenuEditDeal", "&VIEW/EDIT Deal Records", "  Correct the cost, the serial number, etc...", "", &M::MenuEditDealClick},
        {Item, "MenuReturnDeal", "&RETURN DEAL to the Distributor", "  Use the same date as the distributor's credit-memo...", "", &M::MenuReturnDealClick},
        {Item, "MenuDeleteDeal", "&DELETE Deal Record", "  Usually only if the Mfg-Part Number is not correct...", "", &M::MenuDeleteDealClick},
        {Item, "MenuReadEPT", "READ Open E-Pull&TAB Activity File", "  With this month's file from the electronic pull-tab system, update its deals...", "", &M::MenuReadEPTClick},
        {Sep, "", "", "", ""},
        {Item, "SitePhysical", "ON-&SITE && IN-PLAY (LG846)", "  As of 8am on any date you choose...", "", &M::SitePhysicalClick},
        {Item, "SiteSummary", "ON-SITE BY &GAME-TYPE ($)", " Each/all of the game types for each Site ...", "", &M::SiteSummaryClick},
        {Sep, "", "", "", ""},
        {Item, "SitePerpetual", "&PERPETUAL Inventory (LG844)", "  Covering any period you choose...", "", &M::SitePerpetualClick},
        {Item, "SiteChanges", "All &CHANGES && ACTIVITY Report", "  Complete information for the period chosen...", "", &M::SiteChangesClick},
        {Item, "MenuStatus", "Invoice &HISTORY/STATUS Report", "  The status of every deal of any invoice...", "", &M::MenuStatusClick},
        {Sep, "", "", "", ""},
        {Item, "DealsToFrom", "&MOVE DEALS To/From a Site", "  You will need the serial number(s) and date(s)...", "", &M::DealsToFromClick},
        {Item, "FindMovedDealsbasedonCost1", "FIND Deal(s) &on DATE or COST", "  Cost without Sales Tax ...", "", &M::FindMovedDealsbasedonCost1Click},
        {Item, "DealsNotSite", "Show DEALS ASSIGNED to '000'/&No Site", "  As of any date...", "", &M::DealsNotSiteClick},
        {Sep, "", "", "", ""},
        {Item, "DealsToBoxes", "ASSIGN Deals to STORAGE &BOXES", "  You need the serial #'s for closed and deposited deals...", "", &M::DealsToBoxesClick},
        {Item, "FindDealsAssignedtoBoxes1", "&FIND DEALS Assigned to a Box", " List all deals assigned to one box ...", "", &M::FindDealsAssignedtoBoxes1Click},

        {Top, "MenuActivity", "&ACTIVITY       ", "", ""},
        {Item, "MenuClosed", "&ENTER CLOSED DEAL Results", " with the open & closed dates, unsold plays, payout and deposit amount & date...", "", &M::MenuClosedClick},
        {Item, "MenuCorrectDeal", "EDIT/&CORRECT Entry Errors", " To correct dates, deal results or deposit amount...", "", &M::MenuEditDealClick},
        {Item, "VIEWEDITDEALRecords1", "&VIEW/EDIT DEAL Records", "", "", &M::MenuEditDealClick},
        {Sep, "", "", "", ""},
        {Item, "PrintActivityForms1", "PRINT Activity &FORMS", "", "", &M::PrintActivityForms1Click},
        {Item, "MenuAuditDeal", "REPORT e-&PULLTAB Activity", " with this month's E-Pulltab results ...", "", &M::MenuAuditDealClick},
        {Item, "REPORTeBINGOActivity1", "REPORT e-&BINGO    Activity", " with this month's e-Bingo results ...", "", &M::REPORTeBINGOActivity1Click},
        {Sep, "", "", "", ""},
        {Item, "MenuPartial", "Enter &PARTIAL RESULTS for Deals", "  Record the \"partial\" results (unsold, prizes, deposit) of deals still \"in play\"...", "", &M::MenuPartialClick},
        {Sep, "", "", "", ""},
        {Sub, "MenuBingo", "&ALL BINGO Activity", " |  Identify the session date and the time and attendance...", ""},
        {Item, "MenuBingoSession", "&ENTER SESSION Results", "  You need the LG909/920 type information ...", "", &M::MenuBingoSessionClick},
        {Item, "CalculateGoodsUsed1", "Inventory / &GOODS USED", " When you have LG903 Ending Inventory ($) ...", "", &M::CalculateGoodsUsed1Click},
        {Item, "MenuBingoSum", "GET &SUMMARY Report", "  For all of the sessions like an LG911 report ...", "", &M::MenuBingoSumClick},
        {Item, "MenuGetLG909", "Print &PREVIOUS LG909/920", "  Re-create the form from the information recorded...", "", &M::MenuGetLG909Click},
        {End, "", "", "", ""},

        {Top, "MenuFinancial", "FINAN&CIAL      ", "", ""},
        {Item, "MenuEditFin", "&VIEW/EDIT Records", "  Find and correct \"checks\", \"deposits\" and other \"financial records\"...", "", &M::MenuEditFinClick},
        {Item, "MenuAddFin", "&ADD/CREATE New Records", "  Checks, Deposit/Fund transfers, starting values, etc...", "", &M::MenuAddFinClick},
        {Sep, "", "", "", ""},
        {Item, "MenuUpdateAccts", "&UPDATE Account BALANCES", "  Calculate new month-end balances...", "", &M::MenuUpdateAcctsClick},
        {Item, "MenuOutstanding", "&RECONCILE Checking && Bank Statement", "  With bank statement & checks/deposits marked as outstanding: reconcil the checkbook...", "", &M::MenuOutstandingClick},
        {Sep, "", "", "", ""},
        {Item, "MenuRegister", "&CHECK REGISTER", "  The checkbook for the Organization.....", "", &M::MenuRegisterClick},
        {Item, "MenuLedger", "&GENERAL LEDGER", "  The checking information in a general ledger format...", "", &M::MenuLedgerClick},
        {Item, "MenuSiteAccts", "&Site ACCOUNTS", "  The real (or artificial) account for each licensed site, individual deal deposits and dates...", "", &M::MenuSiteAcctsClick},
        {Sep, "", "", "", ""},
        {Item, "MenuReadQN", "Read/Import &QUICKEN file", "  You write an export QIF file in Quicken and read it here..", "", &M::MenuReadQNClick},
        {Item, "MenuReadQB", "Read/Import QUICK&BOOKS file", "  You write an export file in QuickBooks and read it here....", "", &M::MenuReadQBClick},
        {Item, "MenuQtable", "TRANSLATION &TABLE View/Edit", "  To equate accounts/categories to Tax Return line numbers and Premises...", "", &M::MenuQtableClick},
        {Sep, "", "", "", ""},
        {Item, "MenuOpenDeposits", "Find OPEN DEALS with Deposits", "  Find any deals with deposits recorded but not closed yet...", "", &M::MenuOpenDepositsClick},
        {Sep, "BarOne", "", "", ""},
        {Item, "Allocation", "Multi-Site ALLOCATION %", "", "", &M::AllocationClick},

        {Top, "MenuTaxReturn", "TAX &RETURN     ", "", ""},
        {Item, "MenuG1", "FORM-&G1", "  Summary for income, taxes paid, expenses and contributions...", "", &M::MenuG1Click},
        {Item, "MenuSchedB", "SCHEDULE-&B2", "  Deals closed in the month...", "", &M::MenuSchedBClick},
        {Item, "MenuSchedA", "LG100 &A  Activity per Site", "  Site report, for each active Site ...", "", &M::MenuSchedAClick},
        {Sub, "MenuSchedC", "LG100 &C  Lawful Purpose", "  Lawful Purpose expenditures for LG1010 ...", ""},
        {Item, "ReviewCurrentitems1", "View/Edit Report items", "| Find and display Schedule-C items...", "", &M::ReviewCurrentitems1Click},
        {Item, "ReportHistoricalitems1", "Report Historical items", "| Select the criteria for reporting past expenditures....", "", &M::ReportHistoricalitems1Click},
        {End, "", "", "", ""},
        {Item, "MenuSchedF", "LG100 &F  Funds Reconciliation", "  Funds Reconciliation form...", "", &M::MenuSchedFClick},
        {Item, "MenuSchedE", "Worksheet-&E  Combined Receipts Tax", "  Combined Reciepts taxes  and year-to-date status...", "", &M::MenuSchedEClick},
        {Sep, "", "", "", ""},
        {Item, "WriteRevFiles", "&WRITE e-FILES for Revenue && GCB", " GCB export files for A, C and F ... MDOR export file for G1-B2's ...", "", &M::WriteRevFilesClick},
        {Sep, "", "", "", ""},
        {Item, "SelectForms", "&PRINT Standard Forms", "  Pick the forms to print: G1 & Schedules ...", "", &M::SelectFormsClick},
        {Sep, "", "", "", ""},
        {Item, "MenuCashShort", "Cash &Shortage WORKSHEET", "  The \"cash shortage\" worksheet of each site, month by month for the fiscal year...", "", &M::MenuCashShortClick},
        {Sep, "", "", "", ""},
        {Item, "GCBRating", "STAR RATING Worksheet", "", "", &M::GCBRatingClick},

        {Top, "MenuManagement", "&MANAGEMENT     ", "", ""},
        {Item, "MenuSummaryG", "Print: TAX RETURN-G1  (6 MONTHS in Columns)", "  Print six month summary of Tax Return activity ...", "", &M::MenuSummaryGClick},
        {Sep, "", "", "", ""},
        {Item, "MenuSummaryF", "Print: LG100 F               (6 MONTHS in Columns)", "  Print six months cash results and funds reconciliation...", "", &M::MenuSummaryFClick},
        {Sep, "", "", "", ""},
        {Item, "SitePerformance1", "SITE  PERFORMANCE  Report    (Month && From for YTD)", "", "", &M::SitePerformance1Click},
        {Item, "SiteCOMPARISONsReportMonth1", "SITE  COMPARISONS  Report    (Month with All Sites)", "", "", &M::SiteCOMPARISONsReportMonth1Click},
        {Sep, "", "", "", ""},
        {Item, "SiteRent", "Site  RENT Calculation       (Based on LG215)", " Calculate rent using License info and Activity ...", "", &M::SiteRentClick},
        {Sep, "", "", "", ""},
        {Item, "PrintLG100SummaryYTD1", "Print: LG100 SUMMARY    (Month && GCB Fiscal YTD)", "", "", &M::PrintLG100SummaryYTD1Click},
        {Sep, "", "", "", ""},
        {Item, "SiteInvoiceSummaryAnnual", "SITE INVOICE SUMMARY (Annual)", "", "", &M::SiteInvoiceSummaryAnnualClick},

        {Top, "MenuTests", "&TESTS          ", "", ""},
        {Item, "MenuCheckAmts", "Test Check &AMOUNTS vs INVOICES", "  Find checks that paid invoices then find the invoices ...", "", &M::MenuCheckAmtsClick},
        {Item, "MenuInvoiceChecks", "Test Check &NUMBERS IN INVOICES", "  Look at invoices then find the paid-by check number in the check register...", "", &M::MenuInvoiceChecksClick},
        {Sep, "", "", "", ""},
        {Item, "AuditanOpenDeal1", "AUDIT an OPEN Deal", "", "", &M::AuditanOpenDeal1Click},
        {Sep, "", "", "", ""},

        {Top, "MenuHelp", "&HELP           ", "| User's Guide in C:\\ZerureroDizaz", ""},
        {Item, "MenuHlpCodes", "VIEW USER'S GUIDE &Contents", " User's Guide pick the subject ...", "", &M::MenuHlpCodesClick},
        {Item, "MenuHlpOver", "USER'S GUIDE &Location", " In C:\\ZerureroDizaz on your hard drive ...", "", &M::MenuHlpOverClick},
        {Item, "MenuHlpGetUs", "CONTACT &US", "  Call (651) 555-0142 or write to help@tavrino.example ... \"we are glad to help\"", "", &M::MenuHlpGetUsClick},
        // The hint is set at start-up: " | attach the files in " + the backup folder.
        {Item, "MenuHlpEmailBackup", "&E-mail 'BACKUP FILES' to Us", "", "", &M::MenuHlpEmailBackupClick},
        {Item, "About1", "About", "", "", &M::About1Click},
    };
    // clang-format on
    return entries;
}

std::string shownHint(const std::string& hint, const std::string& driveRoot) {
    const std::string windowsFolder = "C:\\ZerureroDizaz";
    std::string shown = hint;
    const std::size_t at = shown.find(windowsFolder);
    if (at != std::string::npos) shown.replace(at, windowsFolder.size(), guideFolderShown(driveRoot));
    return shown;
}

std::string longHint(const std::string& hint) {
    const std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

}  // namespace app

// ---------------------------------------------------------------------------------------------------
// Command bodies.

// FILE

// The heading and printer-alignment windows are made for one use; the main window's position is
// not saved for them.
void TMainFrm::MenuRptHeadClick() { openOnDemand<THeadFrm>(false); }

void TMainFrm::PrinterAlignmentClick() { openOnDemand<TPrtSpaceFrm>(false); }

// Backup and restore: the long-lived windows; after a restore, whether or not it ran, the caption is
// rebuilt from the organization record.
void TMainFrm::MenuBackUpClick() {
    if (reg_.BackUpFrm) openModal(*reg_.BackUpFrm);
}

void TMainFrm::MenuRestoreClick() {
    if (reg_.RestoreFrm) openModal(*reg_.RestoreFrm);
    RefreshCaption();
}

// The archive menu window; back over the main window, the spare table points at the organization's
// folder again and the archive windows' last other folders are the backup folder again.
void TMainFrm::RemoveArchiveOldRecords1Click() {
    if (reg_.RemoveFrm) openModal(*reg_.RemoveFrm);
    mOtherDriveR = mOtherDriveC = mOtherDriveG = mOtherDriveI = mBackPath;
    TdmForm& dm = *reg_.dmForm;
    dm.FromTo.close();
    dm.FromTo.setDatabaseName(app::kAliasName);
}

void TMainFrm::Close1Click() { close(); }

// Distributors and games: the lists and add windows run as the editor's (mFromMain True while open).
void TMainFrm::MenuEditDistClick() {
    if (reg_.ViewDistFrm) openFromMain(*reg_.ViewDistFrm);
}

void TMainFrm::MenuAddDistClick() {
    if (reg_.AddDistFrm) openFromMain(*reg_.AddDistFrm);
}

// Invoices: the list runs as the editor's (mFromMain True while open); a new invoice needs the
// organization's record first.
void TMainFrm::MenuEditInvoiceClick() {
    if (reg_.ViewInvFrm) openFromMain(*reg_.ViewInvFrm);
}

void TMainFrm::MenuAddInvoiceClick() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    t.setFiltered(false);
    t.open();
    t.first();
    if (t.isEmpty() || data::SITEINFO::NAME.get(t).empty()) {
        ui::showMessage(reg_.host,
                        "PLEASE ENTER YOUR ORGANIZATION LICENSE INFORMATION\n\rUNDER 'FILE' FIRST.\n\r\rCLICK 'OK' TO "
                        "CONTINUE.");
        return;
    }
    if (reg_.AddInvFrm) openModal(*reg_.AddInvFrm);
}

// Deals of an invoice already on file: the set-up runs as opened from the menu (mFromMain True).
void TMainFrm::MenuEnterDealsClick() {
    if (reg_.EnterDealsFrm) openFromMain(*reg_.EnterDealsFrm);
}

// The deal editor; assigning deals to storage boxes sends the focus to the box after every find.
void TMainFrm::MenuEditDealClick() {
    if (reg_.EditDealFrm) openFromMain(*reg_.EditDealFrm);
}

void TMainFrm::MenuReturnDealClick() {
    if (reg_.ReturnDealFrm) openModal(*reg_.ReturnDealFrm);
}

void TMainFrm::MenuDeleteDealClick() {
    if (reg_.DeleteDealFrm) openModal(*reg_.DeleteDealFrm);
}

// Moving deals from the menu starts without a deal: nothing handed over from deal closing.
void TMainFrm::DealsToFromClick() {
    reg_.closingMove.mSerial.clear();
    if (reg_.MovDealFrm) openModal(*reg_.MovDealFrm);
}

void TMainFrm::MenuClosedClick() {
    if (reg_.ResultClsFrm) openModal(*reg_.ResultClsFrm);
}

void TMainFrm::MenuPartialClick() {
    if (reg_.PartialFrm) openModal(*reg_.PartialFrm);
}

void TMainFrm::PrintActivityForms1Click() {
    if (reg_.ActPrintFrm) openModal(*reg_.ActPrintFrm);
}

void TMainFrm::MenuAuditDealClick() {
    if (reg_.EtabRptFrm) openModal(*reg_.EtabRptFrm);
}

void TMainFrm::MenuOpenDepositsClick() {
    if (reg_.UpOpenDepFrm) openModal(*reg_.UpOpenDepFrm);
}

void TMainFrm::AuditanOpenDeal1Click() {
    if (reg_.AuditFrm) openModal(*reg_.AuditFrm);
}

void TMainFrm::FindMovedDealsbasedonCost1Click() {
    if (reg_.FindMovedFrm) openModal(*reg_.FindMovedFrm);
}

void TMainFrm::DealsToBoxesClick() {
    if (!reg_.EditDealFrm) return;
    ui::FlagGuard storing(mStoreDeals);
    openFromMain(*reg_.EditDealFrm);
}

// A bingo session, paper or e-bingo: a fresh window for each use, for a new session.
void TMainFrm::MenuBingoSessionClick() {
    openOnDemandShared<TBing909Frm>(reg_.Bing909Frm, [](TBing909Frm& w) { w.mNew909 = true; });
}
void TMainFrm::REPORTeBINGOActivity1Click() { MenuBingoSessionClick(); }
// The bingo paper used in a month at a bingo site, and its month-end inventory.
void TMainFrm::CalculateGoodsUsed1Click() {
    if (reg_.BingGoodsFrm) openModal(*reg_.BingGoodsFrm);
}
// The month's bingo summary (LG911): a fresh window for each use.
void TMainFrm::MenuBingoSumClick() { openOnDemand<TBingSumFrm>(); }
// A saved paper session found again and its form printed: a fresh window in find mode.
void TMainFrm::MenuGetLG909Click() {
    openOnDemandShared<TBing909Frm>(reg_.Bing909Frm, [](TBing909Frm& w) { w.mNew909 = false; });
}

// The deals at the organization as of a day: a fresh window for each use.
void TMainFrm::DealsNotSiteClick() { openOnDemandShared(reg_.NoSiteFrm); }

// The deals in one storage box.
void TMainFrm::FindDealsAssignedtoBoxes1Click() {
    if (reg_.InBoxFrm) openModal(*reg_.InBoxFrm);
}

void TMainFrm::MenuEditGameClick() {
    if (reg_.ViewGameFrm) openFromMain(*reg_.ViewGameFrm);
}

// The add-game commands choose the family (mGameType): 1 pull-tabs, 2 tip boards, 3 paddle tickets,
// 4 sports boards, 5 raffle boards.
static void openAddGame(TMainFrm& main, int gameType) {
    main.mGameType = gameType;
    if (TAddGameFrm* w = main.registry().AddGameFrm) main.openFromMain(*w);
}
void TMainFrm::MenuNewPTClick() { openAddGame(*this, 1); }
void TMainFrm::ElectronicPulltab1Click() { openAddGame(*this, 4); }
void TMainFrm::MenuNewTBClick() { openAddGame(*this, 2); }
void TMainFrm::SportsBoard1Click() { openAddGame(*this, 5); }
void TMainFrm::MenuNewPADClick() { openAddGame(*this, 3); }

// The site editor; a missing or blank organization record is sent to the add window first.
void TMainFrm::MenuEditLicClick() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    t.setFiltered(false);
    t.open();
    t.first();
    if (t.isEmpty() || data::SITEINFO::NAME.get(t).empty()) {
        if (ui::askYesNo(reg_.host, "STARTING A NEW ORGANIZATION?\n\r\rWANT TO ENTER LICENSE INFORMATION NOW?")) {
            ui::showMessage(reg_.host, "PLEASE USE 'ADD A NEW LICENSE/SITE' \n\r\rCLICK 'OK' TO CONTINUE.");
            return;
        }
        ui::showMessage(reg_.host,
                        "BE SURE TO 'DELETE' THE PROBLEM/BLANK RECORD BY DOING THE FOLLOWING:\n\r\r(YOU MIGHT MAKE A "
                        "NOTE OF THIS)\n\r\r1) AFTER CLICKING 'OK' ...\n\r2) DO 'DOWN ARROW' THEN ...\n\r3) Do 'UP "
                        "ARROW' THEN ...\n\r4) DELETE THE BLANK RECORD ...\n\r5) THEN EXIT AND DO A "
                        "'SAVE/BACKUP'.\n\r\rCLICK 'OK' TO CONTINUE.");
    }
    if (reg_.ViewSiteFrm) openModal(*reg_.ViewSiteFrm);
    // The organization's name may have changed: the caption shows it at once.
    RefreshCaption();
}

void TMainFrm::MenuAddSiteClick() {
    if (reg_.AddSiteFrm) openModal(*reg_.AddSiteFrm);
    // The organization record may have been added: the caption shows its name at once.
    RefreshCaption();
}

// FINANCIAL

void TMainFrm::MenuUpdateAcctsClick() {
    if (reg_.UpDateFrm) openModal(*reg_.UpDateFrm);
}

// The prize checks of a bingo session, in the financial entry window in add mode.
void TMainFrm::enterPrizeChecks(const std::string& site, core::Date sessionDate, bool sessionVisible) {
    if (!reg_.EditFinFrm) return;
    TEditFinFrm& fin = *reg_.EditFinFrm;
    struct Clear {
        finance::PrizeCheck& handOff;
        ~Clear() { handOff = {}; }
    } clear{fin.PrizeCheckHandOff};
    fin.PrizeCheckHandOff = {true, sessionVisible, site};
    fin.mDate = sessionDate;
    openFromMain(fin);
}

// New financial records start on today's date.
void TMainFrm::MenuEditFinClick() {
    if (reg_.ViewFinFrm) openFromMain(*reg_.ViewFinFrm);
}

void TMainFrm::MenuAddFinClick() {
    if (!reg_.EditFinFrm) return;
    reg_.EditFinFrm->mDate = core::Date::today();
    openFromMain(*reg_.EditFinFrm);
}

void TMainFrm::MenuLedgerClick() {
    if (reg_.UpLedgerFrm) openModal(*reg_.UpLedgerFrm);
}

void TMainFrm::MenuSiteAcctsClick() {
    if (reg_.UpSitesFrm) openModal(*reg_.UpSitesFrm);
}

void TMainFrm::MenuRegisterClick() {
    if (reg_.UpCheckFrm) openModal(*reg_.UpCheckFrm);
}

void TMainFrm::AllocationClick() {
    if (reg_.AllocatePerFrm) openModal(*reg_.AllocatePerFrm);
}

void TMainFrm::MenuOutstandingClick() {
    if (reg_.UpOutstandFrm) openModal(*reg_.UpOutstandFrm);
}

// The imports of bank exports and their translation table.
void TMainFrm::MenuReadQNClick() {
    if (reg_.QuickQinFrm) openModal(*reg_.QuickQinFrm);
}

void TMainFrm::MenuReadQBClick() {
    if (reg_.QuickinFrm) openModal(*reg_.QuickinFrm);
}

void TMainFrm::MenuQtableClick() {
    if (reg_.QuickTFrm) openModal(*reg_.QuickTFrm);
}

// INVENTORY reports

void TMainFrm::SitePhysicalClick() {
    if (reg_.InvSiteFrm) openModal(*reg_.InvSiteFrm);
}

// The period inventory in its two variants: the window reads mChgsType as it activates.
void TMainFrm::SitePerpetualClick() {
    mChgsType = false;
    if (reg_.InvChgsFrm) openModal(*reg_.InvChgsFrm);
}

void TMainFrm::SiteSummaryClick() {
    if (reg_.InvTotalsFrm) openModal(*reg_.InvTotalsFrm);
}

void TMainFrm::MenuStatusClick() {
    if (reg_.InvStatusFrm) openModal(*reg_.InvStatusFrm);
}

void TMainFrm::SiteChangesClick() {
    mChgsType = true;
    if (reg_.InvChgsFrm) openModal(*reg_.InvChgsFrm);
}

// MANAGEMENT

void TMainFrm::SiteInvoiceSummaryAnnualClick() {
    if (reg_.SummaryInvAnnualFrm) openModal(*reg_.SummaryInvAnnualFrm);
}

// TESTS

// The record tests: each window made for one use.
void TMainFrm::MenuCheckAmtsClick() { openOnDemand<TTest2Frm>(); }
void TMainFrm::MenuInvoiceChecksClick() { openOnDemand<TTest1Frm>(); }

// HELP

void TMainFrm::MenuHlpCodesClick() {
    if (reg_.HelpGuideFrm) openModal(*reg_.HelpGuideFrm);
}

void TMainFrm::MenuHlpOverClick() { openOnDemand<TVersionFrm>(); }

void TMainFrm::MenuHlpGetUsClick() {
    if (reg_.HlpContactFrm) openModal(*reg_.HlpContactFrm);
}

void TMainFrm::MenuHlpEmailBackupClick() {
    if (reg_.EmailFrm) openModal(*reg_.EmailFrm);
}

void TMainFrm::About1Click() { ui::showMessage(reg_.host, "Version 4.5.0.4"); }

// Form G1: the dialog runs as opened from the menu (mFromMain True while open).
void TMainFrm::MenuG1Click() {
    if (reg_.SchedGFrm) openFromMain(*reg_.SchedGFrm);
}

// Schedule B2: the dialog runs as opened from the menu (mFromMain True while open).
void TMainFrm::MenuSchedBClick() {
    if (reg_.SchedBFrm) openFromMain(*reg_.SchedBFrm);
}

// LG100A: the dialog runs as opened from the menu (mFromMain True while open).
void TMainFrm::MenuSchedAClick() {
    if (reg_.SchedAFrm) openFromMain(*reg_.SchedAFrm);
}

// The e-files of a month for the Board and Revenue.
void TMainFrm::WriteRevFilesClick() {
    if (reg_.WriteExportFrm) openModal(*reg_.WriteExportFrm);
}

// Worksheet E: the dialog runs as opened from the menu (mFromMain True while open).
// The standard forms of a month in one run; the forms it drives run as not from the main menu.
void TMainFrm::SelectFormsClick() {
    if (reg_.SchedPFrm) openModal(*reg_.SchedPFrm);
}

void TMainFrm::MenuSchedFClick() {
    if (reg_.SchedFFrm) openFromMain(*reg_.SchedFFrm);
}

void TMainFrm::MenuSchedEClick() {
    if (reg_.SchedEFrm) openFromMain(*reg_.SchedEFrm);
}

// The cash shortage worksheet: its launcher is made for one use.
void TMainFrm::MenuCashShortClick() { openOnDemand<TWorkCashFrm>(); }

// The star rating worksheet: its launcher and the worksheet are long-lived.
void TMainFrm::GCBRatingClick() {
    if (reg_.GCBRatingFrm) openModal(*reg_.GCBRatingFrm);
}

// The month's LG100C items: review, list, item editor, print.
void TMainFrm::ReviewCurrentitems1Click() {
    if (reg_.SchedCFrm) openFromMain(*reg_.SchedCFrm);
}

// The LG100C items of past months, by purpose code or "Own ID".
void TMainFrm::ReportHistoricalitems1Click() {
    if (reg_.SchedC2Frm) openModal(*reg_.SchedC2Frm);
}

// The month's electronic pull-tab activity into the deal records.
void TMainFrm::MenuReadEPTClick() {
    if (reg_.ReadEPTFrm) openModal(*reg_.ReadEPTFrm);
}

// MANAGEMENT

// The six-month summaries: a fresh window per opening, run as not from the main menu.
void TMainFrm::MenuSummaryGClick() {
    openOnDemand<TSummaryGFrm>(true, [this](TSummaryGFrm&) { mFromMain = false; });
}

void TMainFrm::MenuSummaryFClick() {
    openOnDemand<TSummaryFFrm>(true, [this](TSummaryFFrm&) { mFromMain = false; });
}

// The site performance report: the window lives for the run.
void TMainFrm::SitePerformance1Click() {
    if (reg_.SitePerformFrm) openModal(*reg_.SitePerformFrm);
}

// The LG100 activity summary: the window lives for the run.
void TMainFrm::PrintLG100SummaryYTD1Click() {
    if (reg_.LG100AGFrm) openModal(*reg_.LG100AGFrm);
}

// The site comparison: a fresh window per opening, run as not from the main menu.
void TMainFrm::SiteCOMPARISONsReportMonth1Click() {
    openOnDemand<TCompareSitesFrm>(true, [this](TCompareSitesFrm&) { mFromMain = false; });
}

// The site rent launcher: a fresh window per opening, run as not from the main menu.
void TMainFrm::SiteRentClick() {
    openOnDemand<TRentSiteFrm>(true, [this](TRentSiteFrm&) { mFromMain = false; });
}
