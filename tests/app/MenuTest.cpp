/*
 * Checks the main menu from its table of entries to the windows its commands open. Some tests
 * compare captions, hints and enabled states with the table; others trigger an action and look at
 * the main window's fields from inside the scripted modal window, then again after it closes.
 * Commands that need data follow a fixed order: start, end the run, change the tables on disk,
 * start again. A small probe window stands in for a real one where the opening helpers are tested
 * directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <set>

#include "AppFixture.h"
#include "activity/BingGoodsFrm.h"
#include "taxreturn/SchedBFrm.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/FormG1Calculator.h"
#include "gcb/SchedAFrm.h"
#include "gcb/SchedC2Frm.h"
#include "gcb/WriteExportFrm.h"
#include "gcb/SchedCFrm.h"
#include "gcb/SchedFFrm.h"
#include "gcb/SchedPFrm.h"
#include "app/HelpGuide.h"
#include "app/HelpGuideFrm.h"
#include "app/MainMenu.h"
#include "inventory/InBoxFrm.h"
#include "session/Registry.h"
#include "app/VersionFrm.h"
#include "worksheets/GCBRatingFrm.h"
#include "reportframe/HeadFrm.h"
#include "app/HlpContactFrm.h"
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
#include "finance/UpOutstandFrm.h"
#include "finance/UpCheckFrm.h"
#include "finance/UpSitesFrm.h"
#include "finance/UpLedgerFrm.h"
#include "invreports/InvChgsFrm.h"
#include "invreports/InvSiteFrm.h"
#include "invreports/InvStatusFrm.h"
#include "invreports/InvTotalsFrm.h"
#include "invreports/SummaryInvAnnualFrm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/MovDealFrm.h"
#include "inventory/ReturnDealFrm.h"
#include "inventory/DeleteDealFrm.h"
#include "activity/ResultClsFrm.h"
#include "activity/PartialFrm.h"
#include "activity/EtabRptFrm.h"
#include "activity/AuditFrm.h"
#include "activity/UpOpenDepFrm.h"
#include "invreports/ActPrintFrm.h"
#include "inventory/FindMovedFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/ReadEPTFrm.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/AddSiteFrm.h"
#include "masterdata/ViewDistFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "masterdata/ViewSiteFrm.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "platform/shell/Paths.h"
#include "management/LG100AGFrm.h"
#include "management/SitePerformFrm.h"

namespace {

using apptest::AppFixture;

class MenuTest : public AppFixture {};

// A window for the dispatch helpers: records what it saw while it was open.
class TProbeFrm : public ui::Form {
public:
    // Keeps the registry so that the window can look at the main window's state at the moment it
    // is activated.
    TProbeFrm(session::Registry& reg, QWidget* parent = nullptr) : ui::Form(reg.host, parent), reg_(reg) {}
    // Reads the flag on activation, so a flag set only after the window was shown would be missed.
    void FormActivate() override { fromMainSeen = reg_.MainFrm->mFromMain; }
    bool fromMainSeen = false;
    // Starts at 0, so a 7 seen inside the window can only come from the command's set-up step.
    int mValue = 0;

private:
    session::Registry& reg_;
};

TEST_F(MenuTest, EightMenusWithTheirCaptionsAndAccessKeys) {
    QStringList captions;
    for (QAction* a : mainFrm().menuBar()->actions()) captions << a->text();
    // The comparison is exact: the padding spaces and the ampersand that marks each access key
    // count as part of the caption.
    EXPECT_EQ(captions, (QStringList{"  &FILE           ", "&INVENTORY      ", "&ACTIVITY       ", "FINAN&CIAL      ",
                                     "TAX &RETURN     ", "&MANAGEMENT     ", "&TESTS          ", "&HELP           "}));
    // Submenus nest as the table says: the game kinds under "Add a New Game".
    QAction* newGame = mainFrm().menuItem("MenuNewGame");
    // Stops the test here if the item or its submenu is missing, before the submenu is used.
    ASSERT_TRUE(newGame && newGame->menu());
    QStringList kinds;
    for (QAction* a : newGame->menu()->actions()) kinds << a->text();
    EXPECT_EQ(kinds, (QStringList{"Pulltabs", "Sports Boards", "Tip Boards", "RaffleBoards", "Paddle Tickets"}));
    // The allocation item follows the separator BarOne at the end of FINANCIAL.
    QAction* financial = mainFrm().menuBar()->actions()[3];
    const QList<QAction*> items = financial->menu()->actions();
    // Guards the index below: with fewer than two items, size minus 2 would be negative.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.back(), mainFrm().Allocation);
    EXPECT_EQ(items[items.size() - 2], mainFrm().BarOne);
    EXPECT_TRUE(mainFrm().BarOne->isSeparator());
}

TEST_F(MenuTest, EveryRowIsBuiltWithItsHintAndOnlyWiredCommandsAreEnabled) {
    int items = 0;
    mainFrm().showAllocation(true);  // a hidden item is never enabled
    for (const app::MenuEntry& e : app::mainMenuEntries()) {
        // Rows of other kinds carry no command, so the caption, hint and handler checks do not
        // apply to them.
        if (e.row != app::MenuRow::Item) continue;
        ++items;
        QAction* a = mainFrm().menuItem(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text().toStdString(), e.caption);
        // This item's hints are left out of the comparison with the table; its caption and enabled
        // state are still checked.
        if (std::string(e.name) != "MenuHlpEmailBackup") {
            // With no tool tip set, Qt returns the action's own text instead, so an empty hint
            // cannot be compared this way. The status tip has no such fallback and is checked in
            // both cases.
            if (*e.hint) {
                EXPECT_EQ(a->toolTip().toStdString(), app::shownHint(e.hint, paths::driveRoot())) << e.name;
            }
            EXPECT_EQ(a->statusTip().toStdString(), app::longHint(app::shownHint(e.hint, paths::driveRoot())))
                << e.name;
        }
        // The rule works in both directions: a row with a handler must be enabled, and a row
        // without one must be disabled.
        EXPECT_EQ(a->isEnabled(), e.handler != nullptr) << e.name;
    }
    // A lower bound on the rows seen, since an empty or shortened table would otherwise pass the
    // loop without checking much.
    EXPECT_GT(items, 80);
    // A few texts exactly as the user reads them.
    EXPECT_EQ(mainFrm().menuItem("SiteChanges")->text(), "All &CHANGES && ACTIVITY Report");
    EXPECT_EQ(mainFrm().menuItem("MenuBackUp")->statusTip(), "  Write all your data records to disk files...");
    EXPECT_EQ(mainFrm().menuItem("MenuSchedC")->statusTip(), "  Lawful Purpose expenditures for LG1010 ...");
    EXPECT_EQ(mainFrm().menuItem("SiteSummary")->statusTip(), " Each/all of the game types for each Site ...");
    // The help texts name the real guide folder.
    // A "short | long" hint: the status bar shows the long part, without the bar.
    EXPECT_EQ(mainFrm().menuItem("MenuHelp")->statusTip().toStdString(),
              " User's Guide in " + app::guideFolderShown(paths::driveRoot()));
    EXPECT_EQ(mainFrm().menuItem("MenuHlpOver")->statusTip().toStdString(),
              " In " + app::guideFolderShown(paths::driveRoot()) + " on your hard drive ...");
}

// Every enabled command, chosen from the menu: the window it opens (the long-lived instance, or a
// fresh one made for this use), mFromMain and mGameType as the window sees them, and mFromMain False
// again afterwards. A command enabled later joins this table.
TEST_F(MenuTest, EveryEnabledCommandOpensItsWindowWithItsFieldsSet) {
    // The first start leaves the organization's folder with its tables. The run is ended before
    // the sites are added, because the program's windows work on the same tables, and the second
    // start then comes up with an active organization and one active site.
    start("12345");
    endRun();
    apptest::addSites(dataFolder(), "Lions Club of Ely", true, {true});
    start("12345");
    // Taken after the second start: the windows of the first run were destroyed by endRun, and the
    // table below stores pointers to the long-lived ones.
    const session::Registry& reg = program().registry();
    // One row per command: what is triggered, the window it must open, and the state that window
    // must see while it is open.
    struct Case {
        const char* item;
        const char* window;
        ui::Form* longLived;  // nullptr: made for this use
        // The value expected inside the open window. After closing, the flag must be false for
        // each row, whatever stands here.
        bool fromMain;
        int gameType;             // 0: not set by the command
        const char* activation;  // a message the window shows as it opens ("" none)
    };
    // Several commands may lead to one window and differ in the state they set. The five commands
    // for a new game all open TAddGameFrm and are told apart by game type alone: 1, 4, 2, 5 and 3.
    const Case cases[] = {
        {"MenuBackUp", "TBackUpFrm", reg.BackUpFrm, false, 0, ""},
        {"MenuRestore", "TRestoreFrm", reg.RestoreFrm, false, 0, ""},
        {"MenuEditLic", "TViewSiteFrm", reg.ViewSiteFrm, false, 0, ""},
        {"MenuAddSite", "TAddSiteFrm", reg.AddSiteFrm, false, 0, ""},
        {"MenuEditDist", "TViewDistFrm", reg.ViewDistFrm, true, 0, ""},
        {"MenuAddDist", "TAddDistFrm", reg.AddDistFrm, true, 0, ""},
        {"MenuEditInvoice", "TViewInvFrm", reg.ViewInvFrm, true, 0, ""},
        {"MenuReadEPT", "TReadEPTFrm", reg.ReadEPTFrm, false, 0, "NO SITE is checked/indicates 'ELECTRONICS at this Site'."},
        {"MenuAddInvoice", "TAddInvFrm", reg.AddInvFrm, false, 0, ""},
        // The set-up takes mFromMain as it activates and clears it, so the lists it opens are pickers.
        {"MenuEnterDeals", "TEnterDealsFrm", reg.EnterDealsFrm, false, 0, ""},
        {"MenuEditDeal", "TEditDealFrm", reg.EditDealFrm, true, 0, ""},
        {"MenuCorrectDeal", "TEditDealFrm", reg.EditDealFrm, true, 0, ""},
        {"VIEWEDITDEALRecords1", "TEditDealFrm", reg.EditDealFrm, true, 0, ""},
        {"DealsToBoxes", "TEditDealFrm", reg.EditDealFrm, true, 0, ""},
        {"DealsToFrom", "TMovDealFrm", reg.MovDealFrm, false, 0, ""},
        {"MenuReturnDeal", "TReturnDealFrm", reg.ReturnDealFrm, false, 0, ""},
        {"MenuDeleteDeal", "TDeleteDealFrm", reg.DeleteDealFrm, false, 0, ""},
        {"MenuClosed", "TResultClsFrm", reg.ResultClsFrm, false, 0, ""},
        {"MenuPartial", "TPartialFrm", reg.PartialFrm, false, 0, ""},
        {"MenuAuditDeal", "TEtabRptFrm", reg.EtabRptFrm, false, 0, "NO SITE IS CHECKED/INDICATES 'ELECTRONICS AT THIS SITE'."},
        {"MenuOpenDeposits", "TUpOpenDepFrm", reg.UpOpenDepFrm, false, 0, ""},
        {"PrintActivityForms1", "TActPrintFrm", reg.ActPrintFrm, false, 0, ""},
        {"AuditanOpenDeal1", "TAuditFrm", reg.AuditFrm, false, 0, ""},
        {"FindDealsAssignedtoBoxes1", "TInBoxFrm", reg.InBoxFrm, false, 0, ""},
        {"DealsNotSite", "TNoSiteFrm", nullptr, false, 0, ""},
        {"MenuCheckAmts", "TTest2Frm", nullptr, false, 0, ""},
        {"MenuInvoiceChecks", "TTest1Frm", nullptr, false, 0, ""},
        {"FindMovedDealsbasedonCost1", "TFindMovedFrm", reg.FindMovedFrm, false, 0, ""},
        {"MenuEditGame", "TViewGameFrm", reg.ViewGameFrm, true, 0, "NO GAMES OF THIS TYPE WERE FOUND."},
        {"MenuNewPT", "TAddGameFrm", reg.AddGameFrm, true, 1, "AN INVOICE OR THE GAME FLARE IS THE BEST"},
        {"ElectronicPulltab1", "TAddGameFrm", reg.AddGameFrm, true, 4, "AN INVOICE OR THE GAME FLARE IS THE BEST"},
        {"MenuNewTB", "TAddGameFrm", reg.AddGameFrm, true, 2, "AN INVOICE OR THE GAME FLARE IS THE BEST"},
        {"SportsBoard1", "TAddGameFrm", reg.AddGameFrm, true, 5, "AN INVOICE OR THE GAME FLARE IS THE BEST"},
        {"MenuNewPAD", "TAddGameFrm", reg.AddGameFrm, true, 3, "AN INVOICE OR THE GAME FLARE IS THE BEST"},
        {"MenuRptHead", "THeadFrm", nullptr, false, 0, ""},
        {"PrinterAlignment", "TPrtSpaceFrm", nullptr, false, 0, ""},
        {"RemoveArchiveOldRecords1", "TRemoveFrm", reg.RemoveFrm, false, 0, ""},
        {"MenuHlpCodes", "THelpGuideFrm", reg.HelpGuideFrm, false, 0, ""},
        {"MenuHlpOver", "TVersionFrm", nullptr, false, 0, ""},
        {"MenuHlpGetUs", "THlpContactFrm", reg.HlpContactFrm, false, 0, ""},
        {"MenuHlpEmailBackup", "TEmailFrm", reg.EmailFrm, false, 0, ""},
        {"SiteInvoiceSummaryAnnual", "TSummaryInvAnnualFrm", reg.SummaryInvAnnualFrm, false, 0, ""},
        {"MenuUpdateAccts", "TUpDateFrm", reg.UpDateFrm, false, 0, ""},
        {"MenuG1", "TSchedGFrm", reg.SchedGFrm, true, 0, ""},
        {"MenuSchedB", "TSchedBFrm", reg.SchedBFrm, true, 0, ""},
        {"MenuSchedA", "TSchedAFrm", reg.SchedAFrm, true, 0, ""},
        {"WriteRevFiles", "TWriteExportFrm", reg.WriteExportFrm, false, 0, ""},
        {"MenuSchedE", "TSchedEFrm", reg.SchedEFrm, true, 0, ""},
        {"MenuSchedF", "TSchedFFrm", reg.SchedFFrm, true, 0, ""},
        {"SelectForms", "TSchedPFrm", reg.SchedPFrm, false, 0, ""},
        {"MenuSummaryG", "TSummaryGFrm", nullptr, false, 0, ""},
        {"MenuSummaryF", "TSummaryFFrm", nullptr, false, 0, ""},
        {"SitePerformance1", "TSitePerformFrm", reg.SitePerformFrm, false, 0, ""},
        {"PrintLG100SummaryYTD1", "TLG100AGFrm", reg.LG100AGFrm, false, 0, ""},
        {"SiteCOMPARISONsReportMonth1", "TCompareSitesFrm", nullptr, false, 0, ""},
        {"SiteRent", "TRentSiteFrm", nullptr, false, 0, ""},
        // The browser takes mFromMain as it activates (its start date) and clears it, so its edits
        // open the entry window in edit mode.
        {"MenuEditFin", "TViewFinFrm", reg.ViewFinFrm, false, 0, ""},
        {"ReviewCurrentitems1", "TSchedCFrm", reg.SchedCFrm, true, 0, ""},
        {"ReportHistoricalitems1", "TSchedC2Frm", reg.SchedC2Frm, false, 0, ""},
        {"MenuAddFin", "TEditFinFrm", reg.EditFinFrm, true, 0, ""},
        {"Allocation", "TAllocatePerFrm", reg.AllocatePerFrm, false, 0, ""},
        {"MenuOutstanding", "TUpOutstandFrm", reg.UpOutstandFrm, false, 0, ""},
        {"MenuReadQN", "TQuickQinFrm", reg.QuickQinFrm, false, 0, ""},
        {"MenuReadQB", "TQuickinFrm", reg.QuickinFrm, false, 0, ""},
        {"MenuQtable", "TQuickTFrm", reg.QuickTFrm, false, 0, "ALL 'USE/LINES' MUST BE TWO-CHARATERS"},
        {"MenuRegister", "TUpCheckFrm", reg.UpCheckFrm, false, 0, ""},
        {"MenuSiteAccts", "TUpSitesFrm", reg.UpSitesFrm, false, 0, ""},
        {"SitePhysical", "TInvSiteFrm", reg.InvSiteFrm, false, 0, ""},
        {"SitePerpetual", "TInvChgsFrm", reg.InvChgsFrm, false, 0, ""},
        {"SiteChanges", "TInvChgsFrm", reg.InvChgsFrm, false, 0, ""},
        {"MenuStatus", "TInvStatusFrm", reg.InvStatusFrm, false, 0, ""},
        {"SiteSummary", "TInvTotalsFrm", reg.InvTotalsFrm, false, 0, ""},
        {"MenuLedger", "TUpLedgerFrm", reg.UpLedgerFrm, false, 0, ""},
        {"MenuBingoSession", "TBing909Frm", nullptr, false, 0, "NO SITE IS MARKED AS A BINGO SITE."},
        {"REPORTeBINGOActivity1", "TBing909Frm", nullptr, false, 0, "NO SITE IS MARKED AS A BINGO SITE."},
        {"MenuGetLG909", "TBing909Frm", nullptr, false, 0, "NO SITE IS MARKED AS A BINGO SITE."},
        {"CalculateGoodsUsed1", "TBingGoodsFrm", reg.BingGoodsFrm, false, 0, "EXIT AND CHECK FOR A SITE MARKED AS A BINGO SITE."},
        {"MenuBingoSum", "TBingSumFrm", nullptr, false, 0, "NO SITE IS MARKED AS A BINGO SITE."},
        {"MenuCashShort", "TWorkCashFrm", nullptr, false, 0, ""},
        {"GCBRating", "TGCBRatingFrm", reg.GCBRatingFrm, false, 0, ""},
    };
    mainFrm().showAllocation(true);  // shown by the start-up with two or more active sites
    std::set<std::string> covered = {"Close1", "About1"};  // no window: tested on their own
    for (const Case& c : cases) {
        // Adds the command's name to any failure inside the loop, since all rows share the same
        // checks.
        SCOPED_TRACE(c.item);
        covered.insert(c.item);
        QAction* item = mainFrm().menuItem(c.item);
        ASSERT_TRUE(item && item->isEnabled());
        // Clears what the previous row left behind. MenuNewPAD sets 3, and without this the next
        // row, MenuRptHead, could see that 3 where it expects 0.
        mainFrm().mGameType = 0;
        if (*c.activation) host.expectMessage(c.activation);
        ui::Form* opened = nullptr;
        // A QPointer turns null when its object is destroyed. The plain pointer beside it keeps
        // the old address, which is used for comparison but not followed after the window has
        // closed.
        QPointer<ui::Form> alive;
        // Starts as the opposite of the expected value, and the game type below starts at -1,
        // which no row expects. If the handler did not run, both checks would fail instead of
        // passing by chance.
        bool fromMainInside = !c.fromMain;
        int gameTypeInside = -1;
        // The handler runs while the window is open and copies the main window's fields, which may
        // change again as soon as the window closes.
        host.expectModal(c.window, [&](ui::Form& f) {
            opened = &f;
            alive = &f;
            fromMainInside = mainFrm().mFromMain;
            gameTypeInside = mainFrm().mGameType;
            return ui::mrCancel;
        });
        item->trigger();
        // Placed inside the loop so that an unopened window or an unshown message is reported for
        // the row that caused it and does not spill into the next.
        host.verifyAllConsumed();
        ASSERT_NE(opened, nullptr);
        if (c.longLived) {
            // The address must match the registry's instance; the class name alone would also fit
            // a second window of the same class.
            EXPECT_EQ(opened, c.longLived);
        } else {
            EXPECT_TRUE(alive.isNull());  // made for this use and destroyed when closed
        }
        EXPECT_EQ(fromMainInside, c.fromMain);
        EXPECT_EQ(gameTypeInside, c.gameType);
        EXPECT_FALSE(mainFrm().mFromMain);
    }
    // No enabled command is left out of the table.
    for (const app::MenuEntry& e : app::mainMenuEntries()) {
        // The check in the other direction: a command that gains a handler without gaining a row
        // above fails here by name.
        if (e.row == app::MenuRow::Item && e.handler) {
            EXPECT_TRUE(covered.count(e.name)) << e.name;
        }
    }
}

// The messages that miss last month's year-to-date records say where they are entered: the menu and
// command, the window's caption and its fields, each as the program shows it.
TEST_F(MenuTest, TheYearToDateHelpNamesTheCommandTheWindowAndItsFieldsAsShown) {
    start("12345");
    // Line breaks are brought to one form first, because the text is searched for whole phrases.
    const std::string help = ui::normalizeLineBreaks(taxreturn::kYearToDateEntryHelp);
    // Turns a caption into what a reader sees: "FINAN&CIAL      " becomes "FINANCIAL". The
    // argument is taken by value because remove() changes the string in place.
    const auto shown = [](QString text) { return text.remove('&').trimmed().toStdString(); };
    // Position 3, counted from 0, is the fourth menu, FINANCIAL.
    QAction* financial = mainFrm().menuBar()->actions()[3];
    QAction* add = mainFrm().menuItem("MenuAddFin");
    ASSERT_TRUE(financial && add);
    // The phrase is put together from the live captions, so renaming the menu or the command
    // without changing the help text makes the test fail.
    const std::string command = shown(financial->text()) + " > '" + shown(add->text()) + "'";
    EXPECT_NE(help.find(command), std::string::npos) << command << "\n" << help;
    host.expectModal("TEditFinFrm", [&](ui::Form& f) {
        // The caption and the labels are read from the open window, not from copies in the test,
        // so the help text is held to what is shown.
        EXPECT_NE(help.find("(window '" + shown(f.windowTitle()) + "')"), std::string::npos) << help;
        for (const char* label : {"DateLab", "UseLineLab"}) {
            // Labels are found by object name. A missing one is recorded as a failure and skipped,
            // since a fatal ASSERT returns without a value and cannot be used in a lambda that
            // returns a result.
            auto* l = f.findChild<QLabel*>(label);
            if (!l) {
                ADD_FAILURE() << "no " << label;
                continue;
            }
            EXPECT_NE(help.find(shown(l->text())), std::string::npos) << shown(l->text());
        }
        return ui::mrCancel;
    });
    add->trigger();
    // The two Use/Line codes are values the person types and not captions, so they are written out
    // here.
    EXPECT_NE(help.find("Use/Line 6E"), std::string::npos);
    EXPECT_NE(help.find("Use/Line 7E"), std::string::npos);
}

// Only the storage-box command has the deal editor send the focus to the box, and only while open.
TEST_F(MenuTest, StorageBoxCommandMarksTheDealEditorsRun) {
    start("12345");
    // The first pair fixes the element type, which lets the second be given in braces alone. Both
    // commands open the same editor, so the flag is what tells them apart.
    for (auto [item, storing] : {std::pair{"DealsToBoxes", true}, {"MenuEditDeal", false}}) {
        SCOPED_TRACE(item);
        // Begins as the opposite of what is expected, so a handler that did not run shows up as a
        // failure.
        bool inside = !storing;
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            inside = mainFrm().mStoreDeals;
            return ui::mrCancel;
        });
        mainFrm().menuItem(item)->trigger();
        host.verifyAllConsumed();
        EXPECT_EQ(inside, storing);
        // Checked after both commands: a flag left set by the storage-box command would also
        // change how the editor behaves when the next command opens it.
        EXPECT_FALSE(mainFrm().mStoreDeals);
    }
}

TEST_F(MenuTest, HelpCommandsOpenTheirWindows) {
    start("12345");
    host.expectModal("THelpGuideFrm", [](ui::Form&) { return ui::mrCancel; });
    mainFrm().menuItem("MenuHlpCodes")->trigger();

    // Gives the window a position of its own, so that the values stored by the MenuHlpOver command
    // can be compared with where the window stands.
    mainFrm().move(30, 70);
    std::string shownText;
    host.expectModal("TVersionFrm", [&](ui::Form& f) {
        // The label's text is copied out while the window is open, because this window is made for
        // one use and is gone after the command returns.
        shownText = static_cast<TVersionFrm&>(f).Label1->text().toStdString();
        return ui::mrCancel;
    });
    mainFrm().menuItem("MenuHlpOver")->trigger();
    EXPECT_EQ(shownText, "The USER's GUIDE is located in " + app::guideFolderShown(paths::driveRoot()));
    // Compared with the window's reported position and not with 30 and 70, since the platform may
    // place the window elsewhere than asked.
    EXPECT_EQ(mainFrm().mLeft, mainFrm().x());
    EXPECT_EQ(mainFrm().mTop, mainFrm().y());

    host.expectModal("THlpContactFrm", [](ui::Form&) { return ui::mrCancel; });
    mainFrm().menuItem("MenuHlpGetUs")->trigger();

    // This command shows a message and opens no window, which is why the list of modal windows
    // below has no entry for it.
    host.expectMessage("Version 4.5.0.4");
    mainFrm().menuItem("About1")->trigger();
    host.verifyAllConsumed();
    // The first entry comes from the start-up, which asks for the licence before any command is
    // chosen.
    EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TGetLicFrm", "THelpGuideFrm", "TVersionFrm", "THlpContactFrm"}));
}

TEST_F(MenuTest, HeadingAndAlignmentWindowsAreMadeForOneUseWithoutSavingThePosition) {
    start("12345");
    // The value -1 serves as a marker: a command that stored the position, as MenuHlpOver does,
    // would replace it with the window's coordinates.
    mainFrm().mTop = -1;
    mainFrm().mLeft = -1;
    host.expectModal("THeadFrm", [](ui::Form&) { return ui::mrCancel; });
    mainFrm().menuItem("MenuRptHead")->trigger();
    host.expectModal("TPrtSpaceFrm", [](ui::Form&) { return ui::mrCancel; });
    mainFrm().menuItem("PrinterAlignment")->trigger();
    host.verifyAllConsumed();
    EXPECT_EQ(mainFrm().mTop, -1);
    EXPECT_EQ(mainFrm().mLeft, -1);
}

TEST_F(MenuTest, ExitStampsTheSettingsAndEnds) {
    start("12345");
    // The program's windows are ended before the settings table is opened directly, as openTable
    // needs the table to itself.
    endRun();
    {
        auto t = openTable("FlagNote.dbf");
        t->first();
        t->edit();
        // An old date replaces whatever the first run stored, so finding today's date at the end
        // shows that the second run wrote it. The block around this closes the table before that
        // run starts.
        t->field("LAST_IN").setDate(core::Date::fromYmd(2025, 3, 4));
        t->post();
    }
    start("12345");
    mainFrm().menuItem("Close1")->trigger();
    EXPECT_TRUE(mainFrm().terminated());
    // Exit also drops the database alias, and this is checked while the program object still
    // exists.
    EXPECT_FALSE(program().dmForm().aliases->has("TAVRINO"));
    // Ends the run before the table is opened again, so that the stamp is read from the file and
    // not from the program's memory.
    endRun();
    auto t = openTable("FlagNote.dbf");
    EXPECT_EQ(data::readSettings(*t).LAST_IN, core::Date::today());
}

TEST_F(MenuTest, FromMainIsTrueOnlyWhileTheWindowIsOpen) {
    // The probe belongs to the test and outlives the call, so what it recorded on activation can
    // still be read afterwards.
    TProbeFrm probe(program().registry());
    host.expectModal("TProbeFrm", [](ui::Form&) { return ui::mrOk; });
    mainFrm().openFromMain(probe);
    EXPECT_TRUE(probe.fromMainSeen);
    EXPECT_FALSE(mainFrm().mFromMain);
}

TEST_F(MenuTest, OnDemandWindowTakesTheSharedReferenceWhileOpen) {
    TProbeFrm longLived(program().registry());
    // Plays the part of a shared window pointer. It is passed by reference, so the helper can
    // point it at the new window and put the old value back later.
    TProbeFrm* shared = &longLived;
    TProbeFrm* seenInside = nullptr;
    // Inside the run the pointer must already lead to the window being shown, because code that
    // uses the shared reference would otherwise reach the long-lived one.
    host.expectModal("TProbeFrm", [&](ui::Form& f) {
        seenInside = shared;
        EXPECT_EQ(&f, shared);
        EXPECT_EQ(static_cast<TProbeFrm&>(f).mValue, 7);  // set by the command before it is shown
        return ui::mrOk;
    });
    // The set-up step runs on the new window before it is shown. Both windows have the same class
    // name, so the test tells them apart by address.
    mainFrm().openOnDemandShared<TProbeFrm>(shared, [](TProbeFrm& w) { w.mValue = 7; });
    // By now the window made for this use has closed, so its pointer is compared as an address and
    // not followed.
    EXPECT_NE(seenInside, &longLived);
    EXPECT_EQ(shared, &longLived);
}

}  // namespace

// The annual site list from its menu command in the running program, whose main window keeps the
// data module's cursor on the site file open: the export still reads the file and saves the active
// sites.
TEST_F(MenuTest, SiteInvoiceSummaryExportsTheActiveSites) {
    start("12345");
    endRun();
    // The organization is active, site "001" is active and site "002" is not. The organization's
    // own record counts too, which gives the total of 2 in the message below.
    apptest::addSites(dataFolder(), "Lions Club of Ely", true, {true, false});
    start("12345");
    const std::string path = drive.file("InvoiceSummary2019.xlsx");
    host.expectModal("TSummaryInvAnnualFrm", [](ui::Form& f) {
        QComboBox* years = static_cast<TSummaryInvAnnualFrm&>(f).CB_YearSelection;
        // findText looks the year up by its text, so the test does not depend on where the year
        // stands in the list.
        years->setCurrentIndex(years->findText("2019"));
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand to set off the export.
        emit years->activated(years->currentIndex());
        return ui::mrCancel;
    });
    // The file name and the closing message are asked for while the year window is still open, so
    // both must be queued before the command is triggered.
    host.expectSaveFile(path);
    host.expectMessage("Export successful to: " + path + "\r\nTotal Active Sites: 2");
    mainFrm().menuItem("SiteInvoiceSummaryAnnual")->trigger();
    host.verifyAllConsumed();
    // The message alone could be shown without a file, so the file itself is looked for on the
    // drive.
    EXPECT_TRUE(paths::fileExists(path));
}
