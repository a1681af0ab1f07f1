/*
 * Drives the organization window and the main window through whole program runs, from the licence
 * question to the shut-down. A test queues on host the windows and messages it expects, then
 * triggers the step that raises them, and verifyAllConsumed shows that they came. start and endRun
 * bracket a run; between runs the tests open the organization's tables directly, to prepare a
 * state or to read what the run left. Such a table must be let go before the next start, because a
 * table held open elsewhere stops the start-up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTest>
#include <filesystem>

#include "AppFixture.h"
#include "app/GetLicFrm.h"
#include "backup/BackUpFrm.h"
#include "backup/RestoreFrm.h"
#include "session/Registry.h"
#include "app/StartupRules.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "gcb/SchedA1Frm.h"
#include "masterdata/AddSiteFrm.h"
#include "gcb/SchedA2Frm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedG3Frm.h"

namespace fs = std::filesystem;

namespace {

using apptest::AppFixture;

// The table is a local, so it is released on return and does not stand in the way of the next
// start.
data::SettingsRecord settingsOf(AppFixture& f) {
    auto t = f.openTable("FlagNote.dbf");
    return data::readSettings(*t);
}

// Rewrites the dates in the first settings record, between runs. An empty lastIn leaves LAST_IN as
// it is. The fields are set between edit and post, and the table is released on return, so the
// next start can open it.
void setBackDate(AppFixture& f, core::Date backDate, core::Date lastIn = core::Date()) {
    auto t = f.openTable("FlagNote.dbf");
    t->first();
    t->edit();
    t->field("BACK_DATE").setDate(backDate);
    if (!lastIn.isEmpty()) t->field("LAST_IN").setDate(lastIn);
    t->post();
}

// ----- the organization window -----

class GetLicTest : public AppFixture {
protected:
    // Builds the window on first use and calls FormActivate by hand, since ShowModal is not used
    // here. Later calls give the same window, so several entries in one test follow each other in
    // it, as they would for a user.
    TGetLicFrm& window() {
        if (!lic_) {
            lic_ = std::make_unique<TGetLicFrm>(program().registry());
            lic_->FormActivate();
        }
        return *lic_;
    }
    void type(const std::string& text) { window().LicenseEdit->setText(QString::fromStdString(text)); }
    // Null until window() is first called; a test that shows its own TGetLicFrm leaves it so.
    std::unique_ptr<TGetLicFrm> lic_;
};

TEST_F(GetLicTest, FiveDigitsAreTaken) {
    type("54321");
    window().OkBtnClick();
    EXPECT_EQ(mainFrm().mOrgLic, "54321");
    EXPECT_EQ(window().modalResult(), ui::mrOk);
    EXPECT_TRUE(host.messages().empty());
}

// Enter in the box takes the number as "Use this one" does; a refused number stays in the box,
// selected, so the corrected one typed next replaces it.
TEST_F(GetLicTest, EnterTakesTheNumberAndARefusedOneIsSelectedInTheBox) {
    // This function runs inside the ShowModal call below and plays the user. Its checks therefore
    // see the window while it is open, with the focus where the window itself put it.
    host.expectModal("TGetLicFrm", [&](ui::Form& f) {
        auto& w = static_cast<TGetLicFrm&>(f);
        EXPECT_EQ(w.focusWidget(), w.LicenseEdit);
        QTest::keyClicks(w.LicenseEdit, "1234");
        // Queued after the typing and just before Return, so the message is tied to that key.
        host.expectMessage("LICENSE MUST BE 5 CHARACTERS.");
        QTest::keyClick(w.LicenseEdit, Qt::Key_Return);
        host.verifyAllConsumed();
        EXPECT_EQ(w.focusWidget(), w.LicenseEdit);
        EXPECT_EQ(w.LicenseEdit->selectedText().toStdString(), "1234");
        // Saves a picture of the window only when the environment variable names a folder; no
        // check depends on it.
        if (const QString shots = qEnvironmentVariable("TAVRINO_SHOTS"); !shots.isEmpty())
            w.grab().save(shots + "/licence-refused.png");
        // "Use this one" refuses the same way, and puts the focus back in the box.
        w.OkBtn->setFocus();
        host.expectMessage("LICENSE MUST BE 5 CHARACTERS.");
        QTest::mouseClick(w.OkBtn, Qt::LeftButton);
        EXPECT_EQ(w.focusWidget(), w.LicenseEdit);
        EXPECT_EQ(w.LicenseEdit->selectedText().toStdString(), "1234");
        // Nothing clears the box first. The digits replace "1234" because it is selected; without
        // the selection they would be added to it, and the number taken below could not be 54321.
        QTest::keyClicks(w.LicenseEdit, "54321");
        QTest::keyClick(w.LicenseEdit, Qt::Key_Return);
        EXPECT_EQ(w.modalResult(), ui::mrOk);
        // ShowModal still gives mrOk below: the result set by the accepted Return counts, not this
        // one. If Return had not taken the number, mrCancel would show it.
        return ui::mrCancel;
    });
    TGetLicFrm w(program().registry());
    EXPECT_EQ(w.ShowModal(), ui::mrOk);
    EXPECT_EQ(mainFrm().mOrgLic, "54321");
}

TEST_F(GetLicTest, RefusedEntriesKeepTheWindowAndTheCloseBoxFollowsTheLastEntry) {
    struct Case {
        const char* typed;
        const char* message;
        bool closeBoxAllowed;
    };
    const Case cases[] = {
        {"", "LICENSE MAY NOT BE BLANK", false},
        {"123", "LICENSE MUST BE 5 CHARACTERS.", false},
        {" 1234", "LICENSE MUST BE 5 CHARACTERS.", false},
        {"12A45", "LICENSE MUST CONTAIN NUMBERS ONLY.", true},
    };
    // The cases go through one window, so the close box is asked right after each refusal. It
    // stays shut after a blank entry and after those that are too short once trimmed, " 1234"
    // among them. "12A45" is refused too, but has its five characters, and the box opens; the
    // organization number stays "00000" throughout.
    for (const Case& c : cases) {
        host.expectMessage(c.message);
        type(c.typed);
        window().OkBtnClick();
        EXPECT_EQ(mainFrm().mOrgLic, "00000") << c.typed;
        EXPECT_EQ(window().FormCloseQuery(), c.closeBoxAllowed) << c.typed;
        EXPECT_EQ(host.messages().back().title, ui::kAppTitle);
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    }
    // Closing after the five characters with a letter keeps "no organization".
    window().FormClose();
    EXPECT_EQ(mainFrm().mOrgLic, "00000");
}

TEST_F(GetLicTest, CloseBoxAtOnceKeepsNoOrganization) {
    // The pending entry starts as "00000", not blank, which is why the close box works before
    // anything is typed.
    EXPECT_EQ(window().pending(), "00000");
    EXPECT_TRUE(window().FormCloseQuery());
    window().FormClose();
    EXPECT_EQ(mainFrm().mOrgLic, "00000");
}

TEST_F(GetLicTest, EntryIsUpperCasedAsTyped) {
    for (char c : std::string("ab1")) {
        // The event carries key code 0 and just the text, so the upper-casing has to work from the
        // character that arrives, not from the key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(window().LicenseEdit, &press);
    }
    EXPECT_EQ(window().LicenseEdit->text(), "AB1");
    EXPECT_EQ(ui::typedWidthOf(window().LicenseEdit), 5);
}

// ----- the start-up -----

class StartupTest : public AppFixture {};

TEST_F(StartupTest, NoOrganizationQuitsAndCreatesNothing) {
    // Typing "00000" and closing the window must end alike. The missing alias and folder show that
    // the program quits before it prepares anything on the disk.
    for (const char* how : {"00000", "close box"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "00000") {
            expectLicence("00000");
        } else {
            host.expectModal("TGetLicFrm", [](ui::Form&) { return ui::mrCancel; });  // closed at once
        }
        host.expectMessage("NO ORGANIZATION INDICATED, SO QUITTING ....");
        mainFrm().FormActivate();
        host.verifyAllConsumed();
        EXPECT_TRUE(mainFrm().terminated());
        EXPECT_FALSE(mainFrm().startupDone());
        EXPECT_FALSE(program().dmForm().aliases->has("TAVRINO"));
        EXPECT_FALSE(paths::folderExists(drive.file("ZIRIVIRO")));
        endRun();
    }
}

TEST_F(StartupTest, FirstStartPreparesTheOrganization) {
    auto& reg = program().registry();
    // The flags are set to the opposite of what the start-up must leave. Without this the checks
    // for false further down would also pass if the start-up never touched them.
    reg.SchedG1Frm->mDoNext = true;
    reg.SchedG3Frm->mDoNext = true;
    reg.SchedA1Frm->mDoNextPart = true;
    reg.SchedA2Frm->mDoNextPart = true;
    // Stops the test here if either window is missing, since the next lines go through both
    // pointers.
    ASSERT_TRUE(reg.BackUpFrm && reg.RestoreFrm);
    reg.BackUpFrm->mBeenHere = true;
    reg.RestoreFrm->mBeenHere = true;
    mainFrm().mStoreDeals = true;
    EXPECT_FALSE(mainFrm().menuBar()->isEnabled());

    start("12345");
    host.verifyAllConsumed();
    EXPECT_TRUE(host.messages().empty());  // no reminder: the first backup date is today
    EXPECT_TRUE(mainFrm().startupDone());
    EXPECT_TRUE(mainFrm().menuBar()->isEnabled());
    EXPECT_FALSE(mainFrm().mOneTime);

    EXPECT_FALSE(reg.SchedG1Frm->mDoNext);
    EXPECT_FALSE(reg.SchedG3Frm->mDoNext);
    EXPECT_FALSE(reg.SchedA1Frm->mDoNextPart);
    EXPECT_FALSE(reg.SchedA2Frm->mDoNextPart);
    EXPECT_FALSE(reg.BackUpFrm->mBeenHere);
    EXPECT_FALSE(reg.RestoreFrm->mBeenHere);
    EXPECT_FALSE(mainFrm().mStoreDeals);

    EXPECT_EQ(mainFrm().mSessPath, dataFolder());
    EXPECT_EQ(mainFrm().mSessName, "TAVRINO");
    EXPECT_EQ(mainFrm().mBackPath, drive.file("ZIRIVIRO/BackUp12345/"));
    EXPECT_EQ(mainFrm().mOtherDriveR, mainFrm().mBackPath);
    EXPECT_EQ(mainFrm().mOtherDriveI, mainFrm().mBackPath);
    EXPECT_EQ(mainFrm().mDORPath, drive.file("ZIRIVIRO/For-DOR-eFiling-12345/"));
    EXPECT_EQ(mainFrm().mAUDITPath, drive.file("ZIRIVIRO/For-AUDIT-12345/"));
    EXPECT_EQ(apptest::fileCount(dataFolder()), 34);
    EXPECT_EQ(program().dmForm().aliases->folder("TAVRINO"), dataFolder());

    // An empty SITEINFO: the design caption with the licence, no allocation item.
    EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS & REPORTS  for 12345");
    EXPECT_FALSE(mainFrm().Allocation->isVisible());
    EXPECT_EQ(mainFrm().ImageLab->text().toStdString(), app::dateLine(core::Date::today()));
    EXPECT_EQ(mainFrm().MenuHlpEmailBackup->statusTip().toStdString(), " attach the files in " + mainFrm().mBackPath);

    // The data module's tables read the organization's folder through the alias.
    dbf::Table& flag = program().dmForm().FlagNote;
    flag.open();
    flag.first();
    EXPECT_EQ(flag.field("CHAR_LIC").asString(), "12345");
}

#ifndef _WIN32
// An organization folder that cannot be written (read-only media, a copy without write rights) is told
// as the program starts, before anything is typed: nothing can be saved. The program still starts, so
// the records can be read; at Exit the date of this use cannot be written either, and says so.
TEST_F(StartupTest, AFolderThatCannotBeWrittenIsToldBeforeAnythingIsTyped) {
    start("12345");
    endRun();
    {
        // The object lives to the end of the block, so the folder is without write rights both
        // while the program starts and while endRun shuts it down. The second message is queued
        // only after the start, which ties it to the shut-down.
        const apptest::WithoutWriteRights readOnly(drive.path(), dataFolder(), true);
        start("12345", {"NO FILE CAN BE MADE IN THE ORGANIZATION'S FOLDER:\n\r" + dataFolder() +
                        "\n\r\rNOTHING CAN BE SAVED"});
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
        EXPECT_TRUE(mainFrm().startupDone());
        host.expectMessage("THE DATE OF THIS USE COULD NOT BE WRITTEN");
        endRun();
    }
    host.verifyAllConsumed();
}
#endif

TEST_F(StartupTest, StartUpRunsOnce) {
    start("12345");
    mainFrm().FormActivate();  // a later activation: no question, no step again
    host.verifyAllConsumed();
    // The licence window is the one modal window of the run; a second would mean that the later
    // activation asked again.
    EXPECT_EQ(host.modalWindows().size(), 1u);
}

// The organization record saved on the first day: the caption names the organization at once, not
// only from the next start.
TEST_F(StartupTest, TheCaptionFollowsTheOrganizationRecordAsSoonAsItIsSaved) {
    start("12345");
    EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS & REPORTS  for 12345");
    host.expectModal("TAddSiteFrm", [&](ui::Form& f) {
        auto& w = static_cast<TAddSiteFrm&>(f);
        EXPECT_TRUE(w.mOrgMode);
        w.mName->setText("Lakeside Lions");
        w.mCounty->setText("Cook");
        w.mBusMgr->setText("Chris CEO");
        w.mSiteMgr->setText("Morgan Manager");
        host.expectMessage("THANKS. NOW THE SITE (SCHEDULE-B2) INFORMATION.");
        // The message is queued first because it comes up inside this call. The caption is checked
        // before the function returns, so it must have changed during the save. The mrCancel that
        // follows closes the window without undoing the saved record, and the caption stays.
        w.SaveBtnClick();
        // While the window goes on to the first site.
        EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS for LAKESIDE LIONS ( 12345 )");
        return ui::mrCancel;
    });
    mainFrm().MenuAddSiteClick();
    host.verifyAllConsumed();
    EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS for LAKESIDE LIONS ( 12345 )");
}

TEST_F(StartupTest, CaptionAndAllocationItemFollowTheSites) {
    struct Case {
        bool orgActive;
        std::vector<bool> sites;
        bool itemShown;
    };
    const Case cases[] = {
        {true, {true}, false},               // one active site
        {true, {true, false, true}, true},   // two active sites
        {true, {false, true}, false},        // the active organization record does not count
    };
    // The first start of each case only makes the organization's folder. SiteInfo is then filled
    // between the runs, and the second start has to work out the caption and the menu item from
    // it.
    for (const Case& c : cases) {
        start("12345");
        endRun();
        // Table and index are replaced as a pair, so that they match when addSites adds its
        // records. The old files go first because copy_file, without an overwrite option, fails on
        // a target that exists.
        fs::remove(fs::path(dataFolder() + "/SiteInfo.mdx"));
        fs::remove(fs::path(dataFolder() + "/SiteInfo.dbf"));
        fs::copy_file(fs::path(baseFolder() + "/SiteInfo.dbf"), fs::path(dataFolder() + "/SiteInfo.dbf"));
        fs::copy_file(fs::path(baseFolder() + "/SiteInfo.mdx"), fs::path(dataFolder() + "/SiteInfo.mdx"));
        apptest::addSites(dataFolder(), "Lions Club of Ely", c.orgActive, c.sites);
        start("12345");
        EXPECT_EQ(mainFrm().windowTitle().toStdString(), " GAMBLING RECORDS for LIONS CLUB OF ELY ( 12345 )");
        EXPECT_EQ(mainFrm().Allocation->isVisible(), c.itemShown) << c.sites.size();
        endRun();
        // Removes the organization, so that the next case does not find the sites of this one.
        fs::remove_all(fs::path(drive.file("ZIRIVIRO")));
    }
}

TEST_F(StartupTest, BackupReminderFromTheSixthDay) {
    const core::Date today = core::Date::today();
    start("12345");
    endRun();

    setBackDate(*this, today.addDays(-5));
    start("12345");
    EXPECT_TRUE(host.messages().empty());
    endRun();

    setBackDate(*this, today.addDays(-6));
    start("12345", {" YOUR LAST BACKUP WAS WRITTEN ON " + today.addDays(-6).toString() + " !!"});
    host.verifyAllConsumed();
    // The host keeps its messages over all the runs of the test, so a count of one also shows that
    // the first two starts said nothing. The list given to start holds just the beginning of the
    // text; the next check compares the whole.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, app::backupReminderText(today.addDays(-6)));
    EXPECT_TRUE(mainFrm().startupDone());
}

TEST_F(StartupTest, ShutDownStampsLastUseAndRemovesTheAlias) {
    start("12345");
    endRun();
    // The old date makes the stamp visible: LAST_IN must go from 2 January 2024 to today. It is
    // read back first, to show that the preparation itself worked.
    setBackDate(*this, core::Date::today(), core::Date::fromYmd(2024, 1, 2));
    EXPECT_EQ(settingsOf(*this).LAST_IN, core::Date::fromYmd(2024, 1, 2));

    start("12345");
    TdmForm& dm = program().dmForm();
    mainFrm().move(40, 60);
    // FormClose is called directly, so that the alias and the tables can be looked at before
    // endRun finishes the run.
    mainFrm().FormClose();
    EXPECT_TRUE(mainFrm().terminated());
    EXPECT_FALSE(dm.aliases->has("TAVRINO"));
    EXPECT_FALSE(dm.SiteInfo.active());
    EXPECT_FALSE(dm.FlagNote.active());
    // Compared with the window's actual position, not with 40 and 60, so the check also holds
    // where the window system places it differently.
    EXPECT_EQ(mainFrm().mLeft, mainFrm().x());
    EXPECT_EQ(mainFrm().mTop, mainFrm().y());
    endRun();
    EXPECT_EQ(settingsOf(*this).LAST_IN, core::Date::today());
}

TEST_F(StartupTest, SettingsFileMissingIsRemadeAndTold) {
    start("12345");
    endRun();
    // The deal is there to show that remaking the settings table leaves the other records alone:
    // it must still be counted after the second start.
    apptest::addDeals(dataFolder(), {"  700001"});
    fs::remove(fs::path(dataFolder() + "/FlagNote.dbf"));
    start("12345", {"THE SETTINGS FILE FLAGNOTE.DBF WAS MISSING"});
    host.verifyAllConsumed();
    EXPECT_TRUE(mainFrm().startupDone());
    auto deals = openTable("DealInfo.dbf");
    EXPECT_EQ(deals->recordCount(), 1);
}

TEST_F(StartupTest, FailedStartUpSaysWhyEndsTheProgramAndLeavesNothing) {
    // The base file is removed, and the program folder is set to a name that this test does not
    // create, so GameInfo.dbf cannot be found there either. Both must be done before FormActivate,
    // which runs the start-up.
    fs::remove(fs::path(baseFolder() + "/GameInfo.dbf"));
    mainFrm().setProgramFolder(drive.file("no-program-folder"));
    expectLicence("12345");
    host.expectMessage("GameInfo.dbf");
    mainFrm().FormActivate();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    EXPECT_NE(host.messages().back().text.find("A BASE FILE WAS NOT FOUND"), std::string::npos);
    EXPECT_TRUE(mainFrm().terminated());
    EXPECT_FALSE(mainFrm().startupDone());
    EXPECT_FALSE(mainFrm().menuBar()->isEnabled());
    EXPECT_FALSE(program().dmForm().aliases->has("TAVRINO"));
    EXPECT_FALSE(paths::folderExists(dataFolder()));
}

TEST_F(StartupTest, LockedTableStopsTheStartUpWithoutStampingTheSettings) {
    start("12345");
    endRun();
    setBackDate(*this, core::Date::today(), core::Date::fromYmd(2024, 1, 2));
    // Another program holds SITEINFO.
    auto other = openTable("SiteInfo.dbf");
    expectLicence("12345");
    host.expectMessage("SiteInfo");
    mainFrm().FormActivate();
    host.verifyAllConsumed();
    EXPECT_NE(host.messages().back().text.find("IN USE"), std::string::npos);
    EXPECT_TRUE(mainFrm().terminated());
    EXPECT_FALSE(mainFrm().startupDone());
    // The table is let go before the run ends. LAST_IN must still be the date of 2024 afterwards:
    // ending a run whose start-up did not finish does not count as a use of the program.
    other.reset();
    endRun();
    EXPECT_EQ(settingsOf(*this).LAST_IN, core::Date::fromYmd(2024, 1, 2));
}

TEST_F(StartupTest, MaximizingMovesThePictureDownAndRestoringBringsItBack) {
    TMainFrm& m = mainFrm();
    const int top = m.Image->y();
    const int labTop = m.ImageLab->y();
    m.move(m.x(), 0);
    // Called directly, so the rule works at once on the position just set. With the top at 0 the
    // picture goes down by the shift; at 100 the shift is 0 and the picture returns to its own
    // top.
    m.FormResize();
    const int shift = app::pictureShift(0, m.mScreenHeight, m.mMainHeight);
    EXPECT_EQ(m.Image->y(), top + shift);
    EXPECT_EQ(m.ImageLab->y(), labTop + shift);
    m.move(m.x(), 100);
    m.FormResize();
    EXPECT_EQ(m.Image->y(), top);
    EXPECT_EQ(m.ImageLab->y(), labTop);
}

TEST_F(StartupTest, TheRuleFollowsResizingNotMovingAndAShiftIsNotCountedTwice) {
    TMainFrm& m = mainFrm();
    const int top = m.Image->y();
    const int emailTop = m.EmailLab->y();
    const QPoint oldPos = m.pos();
    m.move(m.x(), 0);
    const int shift = app::pictureShift(0, m.mScreenHeight, m.mMainHeight);
    // With a shift of 0 the checks below would pass whether or not anything moved.
    ASSERT_NE(shift, 0);

    // Dragging the window to the top of the screen moves nothing inside it.
    QMoveEvent moved(m.pos(), oldPos);
    QApplication::sendEvent(&m, &moved);
    QApplication::processEvents();
    EXPECT_EQ(m.Image->y(), top);

    // A resize there does, once the event loop has the new position.
    QResizeEvent resized(m.size(), m.size());
    QApplication::sendEvent(&m, &resized);
    // Still unmoved right after the event: the rule is put off to the event loop, so that it sees
    // the window's new position. processEvents lets it run.
    EXPECT_EQ(m.Image->y(), top);
    QApplication::processEvents();
    EXPECT_EQ(m.Image->y(), top + shift);

    // The start-up records the tops while shifted; restoring still brings them back to where they were.
    start("12345");
    m.move(m.x(), 100);
    m.FormResize();
    EXPECT_EQ(m.Image->y(), top);
    EXPECT_EQ(m.EmailLab->y(), emailTop);
}

// On a tall screen a maximized window is moved to the top and grows: the picture and its labels move
// down by the rule's shift and still stand whole inside the window, the picture under the menu.
TEST_F(StartupTest, AMaximizedWindowOnATallScreenKeepsThePictureAndItsLabelsWhole) {
    start("12345");
    TMainFrm& m = mainFrm();
    m.show();
    QApplication::processEvents();
    // Fixes the numbers whatever the real screen is: the height difference is 480, so the shift is
    // 480 / 2 = 240.
    m.mScreenHeight = m.mMainHeight + 480;  // a screen 480 pixels taller than the window's start
    m.resize(m.width() + 600, m.mScreenHeight - 30);
    m.move(m.x(), 0);
    QApplication::processEvents();
    // The rule may already have run in processEvents; running it again must not add the shift a
    // second time.
    m.FormResize();
    const int shift = app::pictureShift(0, m.mScreenHeight, m.mMainHeight);
    ASSERT_EQ(shift, 240);
    const QWidget* client = m.centralWidget();
    for (const QLabel* l : {m.Image, m.ImageLab2, m.ImageLab, m.HelpLab, m.EmailLab}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_GE(l->y(), shift);
        EXPECT_LE(l->geometry().bottom(), client->height());
    }
    m.hide();
}

TEST_F(StartupTest, DoubleClickTogglesThePicture) {
    TMainFrm& m = mainFrm();
    // isHidden asks whether the widget itself was hidden, so it also works while the main window
    // is not shown; isVisible would then be false for the picture in both states.
    ASSERT_FALSE(m.Image->isHidden());
    m.ImageDblClick();
    EXPECT_TRUE(m.Image->isHidden());
    EXPECT_TRUE(m.ImageLab->isHidden());
    EXPECT_TRUE(m.ImageLab2->isHidden());
    EXPECT_FALSE(m.HelpLab->isHidden());
    m.ImageDblClick();
    EXPECT_FALSE(m.Image->isHidden());
    EXPECT_FALSE(m.ImageLab2->isHidden());
}

}  // namespace
