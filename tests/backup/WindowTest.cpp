// The backup, restore and mail-note windows driven as a person would: the location choice, the
// questions, the messages, and what the main window shows afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <regex>
#include <fstream>

#include "Fixture.h"
#include "WindowPlaces.h"
#include "data/SettingsFolders.h"
#include "platform/shell/Paths.h"
#include "backup/BackUpFrm.h"
#include "backup/EmailFrm.h"
#include "backup/RestoreFrm.h"
#include "backup/SetFiles.h"
#include "backup/WindowSupport.h"
#include "data/dmForm.h"
#include "support/ScriptedHost.h"
#include "support/TestProgram.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const char* kBackupDone = "THE BACKUP OF THE DATA FILES IS COMPLETE.";
const char* kRestoreDone = "THE RESTORING OF DATA FILES IS COMPLETE.";
const char* kConfirm = "DO YOU NEED TO SAVE THE CURRENT FILES FIRST?";

// The scripted host that also lets a test look at the windows each time a message box comes up.
class WatchingHost : public test::ScriptedHost {
public:
    std::function<void(const std::string& text)> onMessage;
    ui::Answer message(const std::string& text, const std::string& title, ui::MsgKind kind,
                       ui::Buttons buttons) override {
        if (onMessage) onMessage(text);
        return ScriptedHost::message(text, title, kind, buttons);
    }
};

class BackupWindowTest : public ::testing::Test {
public:
    BackupWindowTest()
        : program(host, org.dataFolder, kLicence),
          reg(program.registry()),
          main(program.mainFrm()),
          dm(program.dmForm()),
          backUp(reg.BackUpFrm),
          restore(reg.RestoreFrm) {
        main.mBackPath = org.backFolder;
    }
    ~BackupWindowTest() override { dm.closeAll(); }

    // The tables as the person sees them (the data module's tables closed first).
    std::map<std::string, Snapshot> data() {
        dm.closeAll();
        return org.snapshotAll();
    }
    // Every table but the settings holds the records it held when the set was written.
    void expectRestored(const std::map<std::string, Snapshot>& backedUp) {
        for (const auto& [table, rows] : data()) {
            if (table == "FLAGNOTE") continue;
            EXPECT_EQ(rows, backedUp.at(table)) << table;
        }
    }
    // A restore from the backup folder with the file operations `files`, confirmed, ended by the message
    // `told`.
    void restoreConfirmed(const std::string& told, backup::FileSystem* files = nullptr) {
        restore->setFileSystem(files);
        restore->FormActivate();
        restore->setDriveIndex(0);
        host.expectMessage(kConfirm, ui::Answer::Ok);
        host.expectMessage(told);
        restore->ReadBtnClick();
        host.verifyAllConsumed();
        restore->setFileSystem(nullptr);
    }
    core::Date backDate() {
        dm.closeAll();
        return org.backDate();
    }
    void setFlag(const char* field, bool value) {
        dm.closeAll();
        org.setSetting(field, value);
    }
    void backupToDefault() {
        backUp->FormActivate();
        backUp->setDriveIndex(0);
        backUp->DriveGroupClick();
        host.expectMessage(kBackupDone);
        backUp->WriteBtnClick();
        host.verifyAllConsumed();
        dm.closeAll();
        firstMessage = host.messages().size();
    }
    std::size_t firstMessage = 0;  // the first message after backupToDefault()

    // A text field of the live settings record.
    std::string setting(const char* field) {
        dm.closeAll();
        dbf::Table& t = org.table("FLAGNOTE");
        t.open();
        t.first();
        const std::string value = t.field(field).asString();
        t.close();
        return value;
    }
    static std::string folderText(const std::string& folder) {
        return data::settingsFolderText(folder, paths::driveRoot()).value();
    }

    Organization org;
    WatchingHost host;
    test::TestProgram program;  // the main window, the data module and every window, as the program makes them
    session::Registry& reg;
    TMainFrm& main;
    TdmForm& dm;
    TBackUpFrm* backUp;
    TRestoreFrm* restore;
};

TEST_F(BackupWindowTest, BackupToTheDefaultFolder) {
    backUp->FormActivate();
    EXPECT_EQ(backUp->CancelBtn->text(), "&Cancel Backup");
    EXPECT_EQ(backUp->DriveGroup->toolTip().toStdString(), " will write to " + org.backFolder + "...");
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();

    EXPECT_EQ(Organization::folderBytes(org.backFolder).size(), 13u);
    EXPECT_EQ(backDate(), core::Date::today());
    EXPECT_EQ(backUp->CancelBtn->text(), "E&xit");
    EXPECT_TRUE(backUp->CancelBtn->isEnabled());
    EXPECT_TRUE(backUp->ProgressBar->isHidden());
    EXPECT_EQ(main.menuItem("MenuFile")->statusTip().toStdString(),
              " The last Backup was " + core::Date::today().toString());
    EXPECT_TRUE(main.NetShareLab->isHidden());
    EXPECT_EQ(dm.FromTo.databaseName(), "Temporary");
    EXPECT_FALSE(dm.aliases->has("BACKUPC"));
    // Opening the window again shows the cancel caption again.
    backUp->FormActivate();
    EXPECT_EQ(backUp->CancelBtn->text(), "&Cancel Backup");
}

TEST_F(BackupWindowTest, BackupToAnotherLocationInADropboxFolder) {
    const std::string other = org.folder("Dropbox/set");
    backUp->FormActivate();
    backUp->setDriveIndex(1);
    backUp->DriveGroupClick();
    EXPECT_EQ(backUp->WriteBtn->text(), "Write to/Save");
    host.expectSaveFile(other + "B12345S.dbf");
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    ASSERT_FALSE(host.fileDialogs().empty());
    EXPECT_EQ(host.fileDialogs()[0].title, "Backup to ...");
    EXPECT_EQ(host.fileDialogs()[0].fileName, "B12345S");
    EXPECT_FALSE(host.fileDialogs()[0].confirmOverwrite) << "the window asks its own question";
    EXPECT_EQ(Organization::folderBytes(other).size(), 13u);
    EXPECT_FALSE(main.NetShareLab->isHidden());
    EXPECT_EQ(backUp->locationState().counter, 2);
}

TEST_F(BackupWindowTest, StopBetweenFilesAsksEachFileButUserIdAndSettings) {
    setFlag("FLAG_1", true);
    backUp->FormActivate();
    EXPECT_TRUE(backUp->StopBetweenBtn->isChecked());
    std::string order;
    for (const backup::SetFile& f : backup::setFiles())
        if (f.writeQuestion) host.expectMessage(f.writeQuestion, f.letter == 'R' ? ui::Answer::Ignore : ui::Answer::Yes);
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    const auto files = Organization::folderBytes(org.backFolder);
    EXPECT_EQ(files.size(), 12u);
    EXPECT_FALSE(files.count(backup::setFileName(kLicence, 'R')));
}

TEST_F(BackupWindowTest, CancelAtTheOverwriteQuestionKeepsTheOldSetAndDate) {
    backupToDefault();
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.changeEverything();
    org.setSetting("BACK_DATE", core::Date::fromYmd(2025, 3, 4));
    org.setSetting("TRUEFALSE", true);
    backUp->FormActivate();
    host.expectMessage("IS IT OK TO WRITE OVER (REPLACE) THE", ui::Answer::Cancel);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages().back().title, " Please Confirm...");
    EXPECT_EQ(Organization::folderBytes(org.backFolder), oldSet);
    EXPECT_EQ(backDate(), core::Date::fromYmd(2025, 3, 4));
    EXPECT_EQ(setting("TRUEFALSE"), "False") << "cleared as the run starts";
    EXPECT_FALSE(dm.aliases->has("BACKUPC"));
}

TEST_F(BackupWindowTest, FailedBackupSaysSoAndTheWindowStaysUsable) {
    backupToDefault();
    const auto oldSet = Organization::folderBytes(org.backFolder);
    dm.closeAll();
    fs::create_directory(org.backFolder + "B12345X.new.dbf");
    backUp->FormActivate();
    host.expectMessage("THE BACKUP WAS NOT COMPLETED.");
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    EXPECT_NE(host.messages().back().text.find("B12345X.new.dbf"), std::string::npos);
    fs::remove(org.backFolder + "B12345X.new.dbf");
    EXPECT_EQ(Organization::folderBytes(org.backFolder), oldSet);
    // The next run works: the names of the failed run were deleted.
    host.expectMessage("IS IT OK TO WRITE OVER", ui::Answer::Ok);
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
}

// The location choice: the backup folder's item names the folder that holds it and sets the group's
// hint; another location sets the write button's caption, which choosing the backup folder again does
// not set back; either choice leaves the focus on the write button. Each opening opens the sites
// unfiltered.
TEST_F(BackupWindowTest, BackupLocationChoiceTellsWhereItWrites) {
    dm.mTestType = 1;
    dm.SiteInfo.open();
    dm.SiteInfo.setFiltered(true);
    dm.SiteInfo.close();
    backUp->FormActivate();
    EXPECT_TRUE(dm.SiteInfo.active());
    EXPECT_FALSE(dm.SiteInfo.filtered());
    backUp->show();
    const std::string hint = " will write to " + main.mBackPath + "...";
    struct Step {
        QRadioButton* choice;
        const char* caption;
    };
    for (const Step& s : {Step{backUp->DriveDefault, "Start Writing"}, Step{backUp->DriveOther, "Write to/Save"},
                          Step{backUp->DriveDefault, "Write to/Save"}}) {
        backUp->CancelBtn->setFocus();
        s.choice->click();
        EXPECT_EQ(backUp->DriveGroup->toolTip().toStdString(), hint);
        EXPECT_EQ(backUp->WriteBtn->text(), s.caption);
        EXPECT_EQ(backUp->focusWidget(), backUp->WriteBtn) << s.caption;
    }
#ifndef _WIN32
    EXPECT_EQ(fs::path(backUp->DriveDefault->text().toStdString()), fs::path(org.backFolder).parent_path().parent_path());
#endif
    backUp->hide();
}

// What the window shows as the files are written: the bar from file R on (and after every question but
// file S's), the cancel button off while a file from D on is copied and from file Z on; at each question
// and at the completion message the bar hidden and the button usable; the bar moved from 2 by two steps
// of 3 for each file written.
TEST_F(BackupWindowTest, ABackupShowsItsProgressAsTheFilesAreWritten) {
    auto shown = [this] {
        return std::string(backUp->ProgressBar->isHidden() ? "-" : "+") + (backUp->CancelBtn->isEnabled() ? "+" : "-");
    };
    // The state seen at each write into a file of the set, by file.
    struct WatchWrites : dbf::Table::FileOps {
        std::function<std::string()> shown;
        std::vector<std::pair<char, std::string>> seen;
        void writing(const std::string& path, std::int64_t, std::size_t) override {
            const std::string name = fs::path(path).filename().string();
            if (name.rfind("B12345", 0) != 0) return;
            const std::pair<char, std::string> now(name[6], shown());
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
    };
    auto watch = std::make_shared<WatchWrites>();
    watch->shown = shown;
    std::vector<std::string> atMessages;
    host.onMessage = [&](const std::string&) { atMessages.push_back(shown()); };
    struct Case {
        bool stopBetween;
        std::string seen;  // file: bar, button, as each is written
        int bar;
    };
    const Case cases[] = {
        {false, "S-+ D-- I-- R+- G+- C+- X+- L+- E+- W+- P+- Q+- Z+- ", 2 + 26 * 3},
        {true, "S-+ D+- I+- G+- C+- X+- L+- E+- W+- P+- Q+- Z+- ", 2 + 24 * 3},  // file R ignored
    };
    for (const Case& c : cases) {
        dm.closeAll();
        for (const auto& [name, bytes] : Organization::folderBytes(org.backFolder)) fs::remove(org.backFolder + name);
        backUp->FormActivate();
        backUp->setDriveIndex(0);
        backUp->StopBetweenBtn->setChecked(c.stopBetween);
        dm.FromTo.setFileOps(watch);
        watch->seen.clear();
        atMessages.clear();
        std::size_t questions = 0;
        if (c.stopBetween)
            for (const backup::SetFile& f : backup::setFiles())
                if (f.writeQuestion) {
                    host.expectMessage(f.writeQuestion, f.letter == 'R' ? ui::Answer::Ignore : ui::Answer::Yes);
                    ++questions;
                }
        host.expectMessage(kBackupDone);
        backUp->WriteBtnClick();
        host.verifyAllConsumed();
        dm.FromTo.setFileOps(nullptr);
        std::string seen;
        for (const auto& [letter, state] : watch->seen) seen += letter + state + " ";
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(atMessages, std::vector<std::string>(questions + 1, "-+"));
        EXPECT_EQ(backUp->ProgressBar->value(), c.bar);
        EXPECT_EQ(setting("FLAG_1"), c.stopBetween ? "True" : "False") << "the box's choice is kept";
    }
    host.onMessage = nullptr;
}

// A failed backup tells whether the files of an earlier backup in the place are as they were: a new
// file that cannot be put in place leaves them; settings that cannot take the date fail after the new
// set is in place. Either way the window is usable again.
TEST_F(BackupWindowTest, AFailedBackupSaysWhetherTheEarlierFilesAreAsTheyWere) {
    backupToDefault();
    const auto oldSet = Organization::folderBytes(org.backFolder);
    // The settings table refuses every write once the new files are being put in place.
    struct RefuseWrites : dbf::Table::FileOps {
        bool refusing = false;
        void writing(const std::string& path, std::int64_t, std::size_t) override {
            if (refusing) throw fs::filesystem_error("write", path, std::make_error_code(std::errc::no_space_on_device));
        }
    };
    auto refuse = std::make_shared<RefuseWrites>();
    struct RefuseSettingsAtRename : backup::FileSystem {
        std::shared_ptr<RefuseWrites> refuse;
        void rename(const std::string& from, const std::string& to) override {
            refuse->refusing = true;
            FileSystem::rename(from, to);
        }
    } settingsRefused;
    settingsRefused.refuse = refuse;
    FailingRename renameRefused(1);
    struct Case {
        backup::FileSystem* files;
        const char* told;
        bool setAsItWas;
    };
    const Case cases[] = {
        {&renameRefused, "THE NEW BACKUP FILES COULD NOT BE PUT IN PLACE: ", true},
        {&settingsRefused, "THE BACKUP FILES ARE WRITTEN, BUT THE DATE OF THIS BACKUP COULD NOT BE KEPT IN YOUR SETTINGS: ",
         false},
    };
    const std::string asTheyWere = "\n\r\rANY PREVIOUS BACKUP FILES IN THIS PLACE ARE AS THEY WERE.";
    const std::string closing = "\n\r\rCLICK 'OK' TO CONTINUE.";
    for (const Case& c : cases) {
        dm.closeAll();
        org.changeEverything();  // a new set differs from the old one
        org.setSetting("BACK_DATE", core::Date::fromYmd(2025, 3, 4));
        backUp->FormActivate();
        backUp->setFileSystem(c.files);
        dm.FlagNote.setFileOps(refuse);
        host.expectMessage("IS IT OK TO WRITE OVER", ui::Answer::Ok);
        host.expectMessage("THE BACKUP WAS NOT COMPLETED.\n\r\r" + std::string(c.told));
        backUp->WriteBtnClick();
        host.verifyAllConsumed();
        refuse->refusing = false;
        dm.FlagNote.setFileOps(nullptr);
        backUp->setFileSystem(nullptr);
        const std::string told = host.messages().back().text;
        const std::string end = c.setAsItWas ? asTheyWere + closing : closing;
        ASSERT_GT(told.size(), end.size() + asTheyWere.size());
        EXPECT_EQ(told.substr(told.size() - end.size()), end) << told;
        EXPECT_EQ(told.find(asTheyWere) != std::string::npos, c.setAsItWas) << told;
        EXPECT_EQ(told.find(asTheyWere), told.rfind(asTheyWere)) << told;
        EXPECT_EQ(Organization::folderBytes(org.backFolder) == oldSet, c.setAsItWas) << told;
        EXPECT_TRUE(backUp->CancelBtn->isEnabled());
        EXPECT_TRUE(backUp->ProgressBar->isHidden());
    }
}

// Settings that can no longer be read when the write button is clicked: the backup does not start.
TEST_F(BackupWindowTest, ABackupWhoseSettingsCannotBeReadWritesNothing) {
    backUp->FormActivate();
    dm.closeAll();
    std::ofstream(org.table("FLAGNOTE").filePath(), std::ios::binary | std::ios::trunc) << "garbage";
    host.expectMessage("THE SETTINGS FILE COULD NOT BE READ:\n\r");
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    const std::string told = host.messages().back().text;
    EXPECT_EQ(told.substr(told.size() - 26), "\n\r\rCLICK 'OK' TO CONTINUE.") << told;
    EXPECT_TRUE(host.fileDialogs().empty());
    EXPECT_TRUE(Organization::folderBytes(org.backFolder).empty());
    EXPECT_EQ(backUp->CancelBtn->text(), "&Cancel Backup");
}

// The menu command: the write button writes the set and the window stays open with "E&xit", which
// closes it.
TEST_F(BackupWindowTest, BackupCommandWritesAndTheWindowStaysOpenUntilExit) {
    host.expectModal("TBackUpFrm", [&](ui::Form& f) {
        auto& w = static_cast<TBackUpFrm&>(f);
        w.setDriveIndex(0);
        host.expectMessage(kBackupDone);
        w.WriteBtn->click();
        EXPECT_TRUE(w.isVisible()) << "the window stays open after a backup";
        EXPECT_EQ(w.CancelBtn->text(), "E&xit");
        w.CancelBtn->click();
        EXPECT_FALSE(w.isVisible());
        return ui::mrNone;
    });
    main.MenuBackUpClick();
    host.verifyAllConsumed();
    EXPECT_EQ(Organization::folderBytes(org.backFolder).size(), 13u);
}

TEST_F(BackupWindowTest, RestoreFromTheDefaultFolderBringsBackTheBackedUpState) {
    backupToDefault();
    const auto backedUp = data();
    org.changeEverything();
    ASSERT_NE(data(), backedUp);

    restore->FormActivate();
    EXPECT_EQ(restore->driveIndex(), 1) << "the window opens on another location";
    EXPECT_EQ(restore->ReadBtn->text(), "Read from/Open");
    restore->DriveDefault->click();  // the button tells the choice as it is clicked
    EXPECT_EQ(restore->driveIndex(), 0);
    EXPECT_EQ(restore->ReadBtn->text(), "Start Reading");
    host.expectMessage(kConfirm, ui::Answer::Ok);
    host.expectMessage(kRestoreDone);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages()[firstMessage].title, " PLEASE CONFIRM...");

    expectRestored(backedUp);
    EXPECT_TRUE(fs::is_directory(restore->lastAsideFolder()));
    EXPECT_EQ(dm.FromTo.databaseName(), "Temporary");
}

// A damaged settings table and a missing translation table do not stand in the way: the window opens
// as for settings that say nothing (the user-id file not read), the open dialog starts at the backup
// folder, and the restore brings back the records of every table it reads.
TEST_F(BackupWindowTest, RestoreOverADamagedSettingsTableAndAMissingTable) {
    backupToDefault();
    const auto backedUp = data();
    org.changeEverything();
    const auto changed = data();
    restore->FormActivate();
    ASSERT_TRUE(restore->mReadsE) << "the backup's settings say its sets carry the user-id file";
    dm.closeAll();
    std::ofstream(org.table("FLAGNOTE").filePath(), std::ios::binary | std::ios::trunc) << "garbage";
    fs::remove(org.table("QUICKCAT").filePath());

    restore->FormActivate();
    EXPECT_FALSE(restore->mReadsE);
    EXPECT_EQ(restore->driveIndex(), 1);
    host.expectOpenFile(org.backFolder + "B12345S.dbf");
    host.expectMessage(kConfirm, ui::Answer::Ok);
    host.expectMessage(kRestoreDone);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    ASSERT_FALSE(host.fileDialogs().empty());
    EXPECT_EQ(fs::path(host.fileDialogs().back().folder), fs::path(main.mBackPath));

    const auto now = data();
    for (const auto& [table, rows] : now) {
        if (table == "FLAGNOTE") continue;
        EXPECT_EQ(rows, table == "USERID" ? changed.at(table) : backedUp.at(table)) << table;
    }
    EXPECT_EQ(backDate(), core::Date::today()) << "the settings record is the set's";
}

// A set file that counts fewer records than it holds (its writer stopped before the count) is read
// whole, the window telling the counts before its confirmation; a live table whose header the
// start-up found one byte short, and left untouched, is what the restore mends.
TEST_F(BackupWindowTest, RestoreTellsACountThatDisagreesAndMendsAnUnreadableTable) {
    backupToDefault();
    const auto backedUp = data();
    auto lowerByte = [](const std::string& path, std::size_t at) {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekg(static_cast<std::streamoff>(at));
        const int value = f.get();
        f.seekp(static_cast<std::streamoff>(at));
        f.put(static_cast<char>(value - 1));
        return value;
    };
    const int held = lowerByte(org.backFolder + backup::setFileName(kLicence, 'D'), 4);
    ASSERT_GT(held, 1);
    org.changeEverything();
    lowerByte(org.table("SITEINFO").filePath(), 8);  // the header length, one byte short

    restore->FormActivate();
    restore->setDriveIndex(0);
    restore->DriveGroupClick();
    host.expectMessage("B12345D.dbf SAYS IT HOLDS " + std::to_string(held - 1) + " RECORDS, BUT " +
                       std::to_string(held) + " WHOLE RECORDS WERE FOUND IN IT.");
    host.expectMessage(kConfirm, ui::Answer::Ok);
    host.expectMessage(kRestoreDone);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    expectRestored(backedUp);
}

TEST_F(BackupWindowTest, MissingFileRetryThenCancelChangesNothing) {
    backupToDefault();
    fs::remove(org.backFolder + backup::setFileName(kLicence, 'Q'));
    org.changeEverything();
    const auto before = data();
    restore->FormActivate();
    restore->setDriveIndex(0);
    host.expectMessage("CHANGE THE LOCATION (or Disk) FROM WHICH", ui::Answer::Retry);
    host.expectMessage("CHANGE THE LOCATION (or Disk) FROM WHICH", ui::Answer::Cancel);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages()[firstMessage].title, "   MISSING THE QUICKBOOKS TRANSLATION FILE.");
    EXPECT_EQ(data(), before);
}

TEST_F(BackupWindowTest, ASetOfAnotherOrganizationIsMissingAtTheFirstFile) {
    backupToDefault();
    for (const auto& [name, bytes] : Organization::folderBytes(org.backFolder)) {
        std::string other = name;
        other.replace(1, 5, "54321");
        fs::rename(org.backFolder + name, org.backFolder + other);
    }
    restore->FormActivate();
    restore->setDriveIndex(0);
    host.expectMessage("CHANGE THE LOCATION", ui::Answer::Cancel);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages()[firstMessage].title, "   MISSING THE LICENSE INFORMATION FILE.");
}

TEST_F(BackupWindowTest, CancelAtTheConfirmationAndRefusedFilesChangeNothing) {
    backupToDefault();
    org.changeEverything();
    const auto before = data();
    restore->FormActivate();
    restore->setDriveIndex(0);
    host.expectMessage(kConfirm, ui::Answer::Cancel);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(data(), before);

    struct Bad {
        const char* what;
        std::function<void()> spoil;  // makes the set's file bad
        const char* named;            // the file the message names
    };
    const Bad bads[] = {
        {"a deal file that is really the distributors' file",
         [&] {
             fs::copy_file(org.backFolder + "B12345D.dbf", org.backFolder + "B12345R.dbf",
                           fs::copy_options::overwrite_existing);
         },
         "B12345R.dbf"},
        {"a settings file without its record",
         [&] {
             org.attach(org.backFolder);
             org.FromTo.setTableName("B12345Z.dbf");
             org.FromTo.openWithoutIndex();
             org.FromTo.emptyTable();
             org.FromTo.close();
         },
         "B12345Z.dbf HOLDS NO SETTINGS RECORD"},
    };
    const auto set = Organization::folderBytes(org.backFolder);
    for (const Bad& bad : bads) {
        for (const auto& [name, bytes] : set) std::ofstream(org.backFolder + name, std::ios::binary) << bytes;
        bad.spoil();
        restore->FormActivate();
        restore->setDriveIndex(0);
        host.expectMessage("THE RESTORE WAS NOT DONE.");
        restore->ReadBtnClick();
        host.verifyAllConsumed();
        EXPECT_NE(host.messages().back().text.find(bad.named), std::string::npos) << bad.what;
        EXPECT_NE(host.messages().back().text.find("NOTHING WAS CHANGED"), std::string::npos) << bad.what;
        EXPECT_EQ(data(), before) << bad.what;
    }
}

// A restore that fails once it has begun (no folder can be made for the tables set aside): the
// window says so, changes nothing, and is usable again: its cancel button back on, its bar hidden.
TEST_F(BackupWindowTest, ARestoreFailingPartWayLeavesTheWindowUsable) {
    backupToDefault();
    org.changeEverything();
    const auto before = data();
    struct NoNewFolders : backup::FileSystem {
        void makeFolder(const std::string& path) override {
            throw fs::filesystem_error("mkdir", path, std::make_error_code(std::errc::no_space_on_device));
        }
    } failing;
    restoreConfirmed("THE RESTORE WAS NOT DONE.", &failing);
    const std::string told = host.messages().back().text;
    EXPECT_EQ(told.find("THE RESTORE WAS NOT DONE.\n\r\rYOUR TABLES COULD NOT BE COPIED TO "), 0u) << told;
    const std::string closing = "\n\r\rCLICK 'OK' TO CONTINUE.";
    ASSERT_GT(told.size(), closing.size());
    EXPECT_EQ(told.substr(told.size() - closing.size()), closing) << told;
    EXPECT_EQ(told.find("NOTHING WAS CHANGED"), told.rfind("NOTHING WAS CHANGED")) << "said once: " << told;
    EXPECT_TRUE(restore->CancelBtn->isEnabled());
    EXPECT_TRUE(restore->ProgressBar->isHidden());
    EXPECT_EQ(data(), before);
}

// While the tables are replaced the bar shows and the cancel button is off; the bar moves from 2 by
// two steps of 10 for each file read and one more before the distributor and financial files (with the
// user-id file and without it); at the questions and at the completion message the bar is hidden and
// the button usable.
TEST_F(BackupWindowTest, ARestoreShowsItsProgressWhileTheTablesAreReplaced) {
    backupToDefault();
    using Shown = std::pair<bool, bool>;  // the bar shown, the cancel button enabled
    struct Watch : backup::FileSystem {
        TRestoreFrm* window = nullptr;
        std::vector<Shown> seen;  // as each table is put in place
        void rename(const std::string& from, const std::string& to) override {
            seen.emplace_back(!window->ProgressBar->isHidden(), window->CancelBtn->isEnabled());
            FileSystem::rename(from, to);
        }
    } watch;
    watch.window = restore;
    restore->setFileSystem(&watch);
    std::vector<Shown> atMessages;
    host.onMessage = [&](const std::string&) {
        atMessages.emplace_back(!restore->ProgressBar->isHidden(), restore->CancelBtn->isEnabled());
    };
    struct Case {
        bool readsE;
        int bar;
    };
    for (const Case c : {Case{true, 2 + 28 * 10}, Case{false, 2 + 26 * 10}}) {
        setFlag("FLAG_3", c.readsE);
        restore->FormActivate();
        ASSERT_EQ(restore->mReadsE, c.readsE);
        restore->setDriveIndex(0);
        watch.seen.clear();
        atMessages.clear();
        host.expectMessage(kConfirm, ui::Answer::Ok);
        host.expectMessage(kRestoreDone);
        restore->ReadBtnClick();
        host.verifyAllConsumed();
        ASSERT_FALSE(watch.seen.empty());
        for (const Shown& s : watch.seen) EXPECT_EQ(s, Shown(true, false)) << "while the tables are replaced";
        EXPECT_EQ(atMessages, std::vector<Shown>(2, Shown(false, true)));
        EXPECT_EQ(restore->ProgressBar->value(), c.bar) << "with the user-id file: " << c.readsE;
    }
    host.onMessage = nullptr;
    restore->setFileSystem(nullptr);
}

// The settings record after a restore is the set's, but for the folder read from (here another
// location's field) and the "stop between" choice as the box shows it; the tables as they were are kept
// in a dated folder in the backup folder; a folder in Dropbox shows the sharing label.
TEST_F(BackupWindowTest, TheRestoredSettingsNameTheFolderReadFromAndTheBoxesChoice) {
    backupToDefault();  // its settings file: the backup folder, the box not ticked
    const std::string other = org.folder("Dropbox/set");
    for (const auto& [name, bytes] : Organization::folderBytes(org.backFolder))
        std::ofstream(other + name, std::ios::binary) << bytes;
    restore->FormActivate();
    restore->StopBetweenBtn->setChecked(true);
    host.expectOpenFile(other + "B12345S.dbf");
    for (const backup::SetFile& f : backup::setFiles())
        if (f.readQuestion) host.expectMessage(f.readQuestion, ui::Answer::Yes);
    host.expectMessage(kConfirm, ui::Answer::Ok);
    host.expectMessage(kRestoreDone);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_FALSE(main.NetShareLab->isHidden());

    EXPECT_EQ(setting("OTHERDIR"), folderText(other));
    EXPECT_EQ(setting("BACK_DIR"), folderText(org.backFolder));
    EXPECT_EQ(setting("FLAG_1"), "True");
    fs::path aside = fs::path(restore->lastAsideFolder()).lexically_normal();
    if (aside.filename().empty()) aside = aside.parent_path();
    EXPECT_EQ(aside.parent_path(), fs::path(org.backFolder).lexically_normal().parent_path());
    EXPECT_TRUE(std::regex_match(aside.filename().string(),
                                 std::regex(R"(pre-restore \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d)")))
        << aside;
}

// The location choice tells where the read button reads from, in the radio group's and the button's
// hints and the button's caption; either choice, and the "stop between" box, leave the focus on the
// read button; each opening is on another location again.
TEST_F(BackupWindowTest, RestoreLocationChoiceTellsWhereItReads) {
    restore->FormActivate();
    restore->show();
    struct Case {
        int index;
        std::string hint;
        const char* caption;
    };
    for (const Case& c : {Case{0, " will read from " + main.mBackPath + "...", "Start Reading"},
                          Case{1, " will read from the device/location you select ...", "Read from/Open"}}) {
        restore->CancelBtn->setFocus();
        (c.index == 0 ? restore->DriveDefault : restore->DriveOther)->click();
        EXPECT_EQ(restore->DriveGroup->toolTip().toStdString(), c.hint);
        EXPECT_EQ(restore->ReadBtn->toolTip().toStdString(), c.hint);
        EXPECT_EQ(restore->ReadBtn->text(), c.caption);
        EXPECT_EQ(restore->focusWidget(), restore->ReadBtn) << c.caption;
    }
    restore->CancelBtn->setFocus();
    restore->StopBetweenBtn->click();
    EXPECT_EQ(restore->focusWidget(), restore->ReadBtn) << "after the box";
    // Each opening is on another location again, whatever the last choice.
    restore->DriveDefault->click();
    restore->FormActivate();
    EXPECT_EQ(restore->driveIndex(), 1);
    EXPECT_EQ(restore->ReadBtn->text(), "Read from/Open");
#ifndef _WIN32
    // No drive letter: the backup folder's item names the folder that holds it.
    EXPECT_EQ(fs::path(restore->DriveDefault->text().toStdString()),
              fs::path(org.backFolder).parent_path().parent_path());
#endif
    restore->hide();
}

// Another program that opens the site table the moment the restored tables are in place: the window
// says the data files were restored and what failed afterwards, and is usable again.
TEST_F(BackupWindowTest, AFailureAfterTheTablesAreRestoredIsToldAsSuch) {
    backupToDefault();
    const auto backedUp = data();
    org.changeEverything();
    struct SitesOpenedAtTheEnd : backup::FileSystem {
        dbf::Table* sites = nullptr;
        void removeFolder(const std::string& path) noexcept override {
            const bool workDone = path.find("restore-work") != std::string::npos && fs::exists(path);
            FileSystem::removeFolder(path);
            if (workDone && !sites->active()) try {
                    sites->open();
                } catch (...) {
                }
        }
    } other;
    other.sites = &org.table("SITEINFO");
    restoreConfirmed("YOUR DATA FILES WERE RESTORED, BUT AFTERWARDS:\n\r", &other);
    ASSERT_TRUE(other.sites->active()) << "the site table was not opened by the other program";
    other.sites->close();
    const std::string told = host.messages().back().text;
    const std::string closing = "\n\r\rCLICK 'OK' TO CONTINUE.";
    ASSERT_GT(told.size(), closing.size());
    EXPECT_EQ(told.substr(told.size() - closing.size()), closing) << told;
    EXPECT_EQ(told.find("NOTHING WAS CHANGED"), std::string::npos) << told;
    EXPECT_TRUE(restore->CancelBtn->isEnabled());
    EXPECT_TRUE(restore->ProgressBar->isHidden());
    expectRestored(backedUp);
}

// A set without its settings file: no question for it, and the settings record stays as it was but
// for the folder read from.
TEST_F(BackupWindowTest, ASetWithoutItsSettingsFileKeepsTheSettingsRecord) {
    backupToDefault();
    fs::remove(org.backFolder + backup::setFileName(kLicence, 'Z'));
    org.setSetting("BACK_DATE", core::Date::fromYmd(2025, 3, 4));
    org.setSettingText("BACK_DIR", "ELSEWHERE");
    restoreConfirmed(kRestoreDone);
    EXPECT_EQ(backDate(), core::Date::fromYmd(2025, 3, 4));
    EXPECT_EQ(setting("BACK_DIR"), folderText(org.backFolder));
}

// File E is passed over without a question when the settings say backups do not carry it; Ignore
// at the deal records question keeps the live deals.
TEST_F(BackupWindowTest, UserIdFileIsReadOnlyWhenTheSettingsSayBackupsCarryIt) {
    backupToDefault();
    const auto backedUp = data();
    setFlag("FLAG_3", false);
    org.changeEverything();
    const auto changed = data();
    setFlag("FLAG_1", true);
    restore->FormActivate();
    EXPECT_FALSE(restore->mReadsE);
    restore->setDriveIndex(0);
    for (const backup::SetFile& f : backup::setFiles())
        if (f.readQuestion && f.letter != 'E')
            host.expectMessage(f.readQuestion, f.letter == 'R' ? ui::Answer::Ignore : ui::Answer::Yes);
    host.expectMessage(kConfirm, ui::Answer::Ok);
    host.expectMessage(kRestoreDone);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages()[firstMessage].buttons, ui::Buttons::YesIgnore);
    const auto now = data();
    EXPECT_EQ(now.at("USERID"), changed.at("USERID"));
    EXPECT_EQ(now.at("DEALINFO"), changed.at("DEALINFO"));
    EXPECT_EQ(now.at("GAMEINFO"), backedUp.at("GAMEINFO"));
}

TEST_F(BackupWindowTest, RestoreLimitMessageAfterFourDifferentFolders) {
    backupToDefault();
    const char* limit = "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A DIFFERENT FILE LOCATION.";
    for (const char* folder : {"A", "B", "C"}) {
        restore->FormActivate();
        host.expectOpenFile(org.folder(folder) + "B12345S.dbf");
        host.expectMessage("CHANGE THE LOCATION", ui::Answer::Cancel);
        restore->ReadBtnClick();
    }
    restore->FormActivate();
    host.expectOpenFile(org.folder("D") + "B12345S.dbf");
    host.expectMessage(limit);
    restore->ReadBtnClick();
    restore->FormActivate();
    host.expectMessage(limit);
    restore->ReadBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(restore->locationState().counter, 5);
    EXPECT_EQ(backUp->locationState().counter, 1);
}

TEST_F(BackupWindowTest, BackupLimitMessageAfterFourDifferentFolders) {
    const char* limit =
        "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A NEW/CHANGED FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
    backUp->FormActivate();
    backUp->setDriveIndex(1);
    for (const char* folder : {"A", "B", "C"}) {
        host.expectSaveFile(org.folder(folder) + "B12345S.dbf");
        host.expectMessage(kBackupDone);
        backUp->WriteBtnClick();
    }
    host.expectSaveFile(org.folder("D") + "B12345S.dbf");
    host.expectMessage(limit);
    backUp->WriteBtnClick();
    host.expectMessage(limit);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages().back().buttons, ui::Buttons::Ok);
    EXPECT_TRUE(Organization::folderBytes(org.folder("D")).empty());
    EXPECT_EQ(backUp->locationState().counter, 5);
    EXPECT_EQ(restore->locationState().counter, 1);
    // The backup folder itself stays available.
    backUp->setDriveIndex(0);
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
}

// The restored sites decide whether the allocation item of the FINANCIAL menu shows.
TEST_F(BackupWindowTest, AllocationItemFollowsTheRestoredActiveSites) {
    struct Case {
        std::vector<bool> active;  // SITE_ACT of the organization record and the two sites
        bool shown;
    };
    bool first = true;
    for (const Case& c : {Case{{true, true, true}, true}, Case{{true, true, false}, false},
                          Case{{false, true, true}, false}}) {
        dm.closeAll();
        dbf::Table& sites = org.table("SITEINFO");
        sites.open();
        sites.setIndexName("");
        std::size_t i = 0;
        for (sites.first(); !sites.eof(); sites.next()) {
            sites.edit();
            sites.field("SITE_ACT").setBoolean(c.active.at(i++));
            sites.post();
        }
        sites.close();
        if (!first) host.expectMessage("IS IT OK TO WRITE OVER", ui::Answer::Ok);
        host.expectMessage(kBackupDone);
        first = false;
        backUp->FormActivate();
        backUp->setDriveIndex(0);
        backUp->WriteBtnClick();
        main.Allocation->setVisible(!c.shown);
        restore->FormActivate();
        restore->setDriveIndex(0);
        host.expectMessage(kConfirm, ui::Answer::Ok);
        host.expectMessage(kRestoreDone);
        restore->ReadBtnClick();
        EXPECT_EQ(main.Allocation->isVisible(), c.shown);
        EXPECT_EQ(main.BarOne->isVisible(), c.shown);
        host.verifyAllConsumed();
    }
}

// The menu command: the window opens with the settings and site tables closed and the sites
// unfiltered; its cancel button closes it; its read button restores and closes it; the caption then
// comes from the restored organization record, also when that record is not marked active.
TEST_F(BackupWindowTest, RestoreCommandRebuildsTheCaption) {
    dm.closeAll();
    dbf::Table& sites = org.table("SITEINFO");
    sites.open();
    sites.setIndexName("SITE");
    sites.first();
    const std::string orgName = sites.field("NAME").asString();
    for (; !sites.eof(); sites.next()) {
        sites.edit();
        sites.field("SITE_ACT").setBoolean(sites.field("NAME").asString() != orgName);
        sites.post();
    }
    sites.close();
    backupToDefault();
    sites.open();
    sites.setIndexName("SITE");
    sites.first();
    sites.edit();
    sites.field("NAME").setString("Changed after the backup");
    sites.post();
    sites.close();

    // Left open, the sites filtered to the active ones, by an earlier window.
    dm.mTestType = 1;
    dm.SiteInfo.open();
    dm.SiteInfo.setFiltered(true);
    dm.FlagNote.open();
    host.expectModal("TRestoreFrm", [&](ui::Form& f) {
        auto& w = static_cast<TRestoreFrm&>(f);
        EXPECT_FALSE(dm.SiteInfo.active());
        EXPECT_FALSE(dm.SiteInfo.filtered());
        EXPECT_FALSE(dm.FlagNote.active());
        w.CancelBtn->click();
        EXPECT_FALSE(w.isVisible()) << "the cancel button closes the window";
        return ui::mrNone;
    });
    main.MenuRestoreClick();
    EXPECT_EQ(main.windowTitle().toStdString(), " GAMBLING RECORDS for CHANGED AFTER THE BACKUP ( 12345 )");

    host.expectModal("TRestoreFrm", [&](ui::Form& f) {
        auto& w = static_cast<TRestoreFrm&>(f);
        w.setDriveIndex(0);
        host.expectMessage(kConfirm, ui::Answer::Ok);
        host.expectMessage(kRestoreDone);
        w.ReadBtn->click();
        EXPECT_FALSE(w.isVisible()) << "a completed restore closes the window";
        EXPECT_TRUE(dm.SiteInfo.active());
        EXPECT_FALSE(dm.SiteInfo.filtered());
        return ui::mrNone;
    });
    main.MenuRestoreClick();
    host.verifyAllConsumed();
    std::string upper = orgName;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(main.windowTitle().toStdString(), " GAMBLING RECORDS for " + upper + " ( 12345 )");
}

// A cancelled file dialog ends either run before anything is read or written.
TEST_F(BackupWindowTest, CancelledDialogsChangeNothing) {
    setFlag("TRUEFALSE", false);  // every backup run clears it first; nothing reads it
    const auto before = data();
    const core::Date date = backDate();
    backUp->FormActivate();
    backUp->setDriveIndex(1);
    // A busy cursor left on by an earlier step is put back to the arrow when the dialog is cancelled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    host.expectSaveFile(std::nullopt);
    backUp->WriteBtnClick();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    restore->FormActivate();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    host.expectOpenFile(std::nullopt);
    restore->ReadBtnClick();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    host.verifyAllConsumed();
    EXPECT_TRUE(host.messages().empty());
    EXPECT_TRUE(Organization::folderBytes(org.backFolder).empty());
    EXPECT_EQ(data(), before);
    EXPECT_EQ(backDate(), date);
    EXPECT_EQ(dm.FromTo.databaseName(), "Temporary");
    EXPECT_EQ(backUp->locationState().counter, 1);
}

// The dialog for another location opens at the backup folder until a backup went to another location,
// then at that location (the settings keep it).
TEST_F(BackupWindowTest, AnotherLocationsDialogOpensWhereTheLastBackupThereWent) {
    dm.closeAll();
    org.setSettingText("OTHERDIR", "");
    const std::string other = org.folder("Stick");
    backUp->FormActivate();
    backUp->setDriveIndex(1);
    backUp->DriveGroupClick();
    host.expectSaveFile(other + "B12345S.dbf");
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    host.expectSaveFile(std::nullopt);
    backUp->WriteBtnClick();
    host.verifyAllConsumed();
    ASSERT_EQ(host.fileDialogs().size(), 2u);
    EXPECT_EQ(host.fileDialogs()[0].folder, org.backFolder);
    EXPECT_EQ(fs::path(host.fileDialogs()[1].folder).lexically_normal(), fs::path(other).lexically_normal());
}

// The folder above the backup folder, as the location choice and the mail note name it where there
// is no drive letter: closing separators are no folder of their own, the top folder is named as "/",
// and a backup folder with no folder above it is named by the window's own text.
TEST(BackupFolderTexts, TheFolderAboveTheBackupFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names the drive's folder by the window's own text";
#endif
    struct Case {
        const char* backPath;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/ann/ZIRIVIRO/BackUp12345", "/home/ann/ZIRIVIRO"},
        {"/home/ann/ZIRIVIRO/BackUp12345///", "/home/ann/ZIRIVIRO"},
        {"/BackUp12345/", "/"},
        {"/", "/"},
        {"BackUp12345", "C:\\Ziriviro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backup::backupRootShown(c.backPath, "C:\\Ziriviro"), c.shown) << c.backPath;
}

// A failure's text loses its own closing line, once, so that the window's box can add its own; a text
// without it, or shorter than it, is left whole.
TEST(BackupFolderTexts, AFailureLosesItsOwnClosingLine) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"THE DISK IS FULL.\n\r\rCLICK 'OK' TO CONTINUE.", "THE DISK IS FULL."},
        {"THE DISK IS FULL. CLICK 'OK' TO CONTINUE.", "THE DISK IS FULL. "},
        {"A.\n\r\rCLICK 'OK' TO CONTINUE.\n\r\rCLICK 'OK' TO CONTINUE.", "A.\n\r\rCLICK 'OK' TO CONTINUE."},
        {"CLICK 'OK' TO CONTINUE.", ""},
        {"CLICK 'OK' TO CONTINUE. THEN TRY AGAIN.", "CLICK 'OK' TO CONTINUE. THEN TRY AGAIN."},
        {"FULL.", "FULL."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(backup::withoutClosingOk(c.text), c.shown) << c.text;
}

// A run shows the progress bar and changes the buttons' captions: the buttons stay where they were and
// the window keeps its size, so a click meant for one button never lands on another.
TEST_F(BackupWindowTest, ButtonsKeepTheirPlacesThroughARun) {
    backUp->FormActivate();
    backUp->show();
    const auto backUpPlaces = placesOf(*backUp, {backUp->WriteBtn, backUp->CancelBtn});
    ASSERT_EQ(backUp->CancelBtn->text(), "&Cancel Backup");
    host.expectMessage(kBackupDone);
    backUp->WriteBtnClick();
    ASSERT_EQ(backUp->CancelBtn->text(), "E&xit");
    EXPECT_EQ(placesOf(*backUp, {backUp->WriteBtn, backUp->CancelBtn}), backUpPlaces) << "after a run";
    backUp->ProgressBar->show();  // as while the files are written
    EXPECT_EQ(placesOf(*backUp, {backUp->WriteBtn, backUp->CancelBtn}), backUpPlaces) << "the bar shown";
    backUp->setDriveIndex(1);
    backUp->DriveGroupClick();
    ASSERT_EQ(backUp->WriteBtn->text(), "Write to/Save");
    EXPECT_EQ(placesOf(*backUp, {backUp->WriteBtn, backUp->CancelBtn}), backUpPlaces) << "another location";
    backUp->hide();
    dm.closeAll();

    restore->FormActivate();
    restore->show();
    ASSERT_EQ(restore->ReadBtn->text(), "Read from/Open");
    const auto restorePlaces = placesOf(*restore, {restore->ReadBtn, restore->CancelBtn});
    restore->setDriveIndex(0);
    restore->DriveGroupClick();
    ASSERT_EQ(restore->ReadBtn->text(), "Start Reading");
    EXPECT_EQ(placesOf(*restore, {restore->ReadBtn, restore->CancelBtn}), restorePlaces) << "the backup folder";
    restore->ProgressBar->show();  // as while the files are read
    EXPECT_EQ(placesOf(*restore, {restore->ReadBtn, restore->CancelBtn}), restorePlaces) << "the bar shown";
    restore->hide();
    host.verifyAllConsumed();
}

TEST_F(BackupWindowTest, MailNoteNamesTheBackupFolder) {
    TEmailFrm& note = *reg.EmailFrm;
    note.FormActivate();
    const std::string text = note.TheNote->text().toStdString();
    EXPECT_NE(text.find("FILES ARE IN " + org.backFolder + "."), std::string::npos);
    EXPECT_NE(text.find("THERE ARE 13 INDIVIDUAL FILES."), std::string::npos);
#ifdef _WIN32
    const std::string root = org.backFolder.substr(0, 2) + "\\ZIRIVIRO";
#else
    // No drive letter: the note names the folder that holds the backup folder.
    const std::string root = fs::path(org.backFolder).parent_path().parent_path().string();
#endif
    EXPECT_EQ(text.find("AFTER A BACKUP TO " + root + " THE\n"), 0u);
    // The button names the same folder (its middle left out where the path is longer than the note is
    // wide; see the next test).
    const QString button = note.BackupBtn->text();
    ASSERT_TRUE(button.startsWith("BACKUP TO ")) << button.toStdString();
    const QString shown = button.mid(10), full = QString::fromStdString(root);
    if (shown != full) {
        const QStringList ends = shown.split(QChar(0x2026));
        ASSERT_EQ(ends.size(), 2) << button.toStdString();
        EXPECT_TRUE(full.startsWith(ends[0]) && full.endsWith(ends[1])) << button.toStdString();
    }
    EXPECT_EQ(note.BackupBtn->toolTip().toStdString(), " WILL WRITE TO " + org.backFolder + " ...");
}

// A backup folder deep in a long path: the button keeps "BACKUP TO " and both ends of the folder and
// shows them whole within the note's width (the window does not grow past the note, off the screen);
// the note and the hint name the whole folder.
TEST_F(BackupWindowTest, MailNoteButtonKeepsItsTextWholeUnderALongFolder) {
    const std::string root = "/home/bookkeeper/" + std::string(90, 'd') + "/charitable-gambling/ZIRIVIRO";
    const std::string longFolder = root + "/BackUp12345/";
    main.mBackPath = longFolder;
    TEmailFrm& note = *reg.EmailFrm;
    note.FormActivate();
    note.show();
    QApplication::processEvents();
    const QString text = note.BackupBtn->text();
    EXPECT_TRUE(text.startsWith("BACKUP TO /home/")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("/ZIRIVIRO")) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_GE(note.BackupBtn->width(), note.BackupBtn->sizeHint().width()) << "the button is not squeezed";
    const QMargins margins = note.layout()->contentsMargins();
    EXPECT_LE(note.width(), note.TheNote->minimumWidth() + margins.left() + margins.right());
    EXPECT_NE(note.TheNote->text().toStdString().find("FILES ARE IN " + longFolder + "."), std::string::npos);
    EXPECT_EQ(note.BackupBtn->toolTip().toStdString(), " WILL WRITE TO " + longFolder + " ...");
    note.hide();

    // A folder whose name holds "&" shows it, not a key of the button.
    main.mBackPath = "/home/R&D/ZIRIVIRO/BackUp12345/";
    note.FormActivate();
    EXPECT_EQ(note.BackupBtn->text().toStdString(), "BACKUP TO /home/R&&D/ZIRIVIRO");
}

}  // namespace
