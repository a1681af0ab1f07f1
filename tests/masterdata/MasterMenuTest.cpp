// The main-menu commands of the distributor and game windows: each opens its window as the
// editor's (mFromMain True while it is open) and the add-game commands choose the family.
#include <gtest/gtest.h>

#include <QAction>

#include "SiteFixture.h"
#include "app/MainFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/RptDisplayFrm.h"
#include "masterdata/ViewDistFrm.h"
#include "masterdata/ViewGameFrm.h"

using namespace sitetest;

namespace {

// Runs main-menu commands against the fixture's program, with a scripted host standing in for the
// user. A test first registers the messages and modal windows it expects, then calls the command,
// whose window is answered by the registered handler. mFromMain is checked twice, inside the
// handler while the window is open and again once the command has returned, so both the setting
// and the clearing of the flag are covered.
class MasterMenu : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        viewDist = reg.ViewDistFrm;
        addDist = reg.AddDistFrm;
        viewGame = reg.ViewGameFrm;
        addGame = reg.AddGameFrm;
    }
    // Expects the window of the class to open with mFromMain True.
    void expectFromMain(const char* className) {
        host.expectModal(className, [this](ui::Form&) {
            EXPECT_TRUE(main->mFromMain);
            // Cancel ends the modal run, so the command returns and the caller can check that the
            // flag was cleared.
            return ui::mrCancel;
        });
    }

    TViewDistFrm* viewDist = nullptr;
    TAddDistFrm* addDist = nullptr;
    TViewGameFrm* viewGame = nullptr;
    TAddGameFrm* addGame = nullptr;
};

TEST_F(MasterMenu, CommandsAreEnabled) {
    for (const char* name : {"MenuEditDist", "MenuAddDist", "MenuEditGame", "MenuNewPT", "ElectronicPulltab1",
                             "MenuNewTB", "SportsBoard1", "MenuNewPAD"}) {
        // Fatal, because the next line dereferences the item; a missing name ends the test there.
        ASSERT_NE(main->menuItem(name), nullptr) << name;
        EXPECT_TRUE(main->menuItem(name)->isEnabled()) << name;
    }
}

TEST_F(MasterMenu, DistributorCommands) {
    expectFromMain("TViewDistFrm");
    main->MenuEditDistClick();
    EXPECT_FALSE(main->mFromMain);
    expectFromMain("TAddDistFrm");
    main->MenuAddDistClick();
    EXPECT_FALSE(main->mFromMain);
}

TEST_F(MasterMenu, GameCommandsChooseTheFamily) {
    // The test adds no game records, so this message is expected as well as the window.
    host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");
    expectFromMain("TViewGameFrm");
    main->MenuEditGameClick();
    EXPECT_FALSE(main->mFromMain);
    struct Case {
        void (TMainFrm::*command)();
        int gameType;
        const char* caption;
    };
    // Pairings follow behaviour, not command names: ElectronicPulltab1Click must give type 4 and
    // the SPORTS BOARD caption, SportsBoard1Click type 5 and RAFFLE BOARD.
    const Case cases[] = {{&TMainFrm::MenuNewPTClick, 1, " Add a new PULLTAB game"},
                          {&TMainFrm::ElectronicPulltab1Click, 4, " Add a new SPORTS BOARD game"},
                          {&TMainFrm::MenuNewTBClick, 2, " Add a new TIPBOARD game"},
                          {&TMainFrm::SportsBoard1Click, 5, " Add a new RAFFLE BOARD game"},
                          {&TMainFrm::MenuNewPADClick, 3, " Add a new PADDLE TICKET game"}};
    for (const auto& c : cases) {
        host.expectMessage("AN INVOICE OR THE GAME FLARE IS THE BEST");
        host.expectModal("TAddGameFrm", [&](ui::Form& f) {
            EXPECT_TRUE(main->mFromMain);
            EXPECT_EQ(f.caption(), c.caption);
            return ui::mrCancel;
        });
        std::invoke(c.command, main);
        // Unlike mFromMain, the family number must outlast the window: after MenuNewTBClick it is
        // still 2.
        EXPECT_EQ(main->mGameType, c.gameType);
        EXPECT_FALSE(main->mFromMain);
    }
}

}  // namespace
