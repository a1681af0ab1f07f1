// The file-location alias: names, the location counter and its limit, and the clean-up on every way
// out of a run.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Fixture.h"
#include "backup/LocationAlias.h"
#include "support/ScriptedHost.h"

using namespace backuptest;

namespace {

const char* kLimit = "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A NEW/CHANGED FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";

backup::LocationConfig backupConfig() {
    return {"BACKUPC", {"OTHER", "OTHER1", "OTHER2", "OTHER3"}, true, "Backup to ...", kLimit};
}

class LocationAliasTest : public ::testing::Test {
protected:
    // One "Another Location" run that picks a file in `folder`; returns the alias used or "" when
    // the run ended.
    std::string runOther(backup::LocationAlias& loc, const std::string& folder, bool limit = false) {
        if (loc.state().counter < backup::kLocationLimit) host.expectSaveFile(folder + "B12345S.dbf");
        if (limit) host.expectMessage("PLEASE EXIT THE PROGRAM ENTIRELY");
        auto a = loc.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S");
        if (!a) return "";
        EXPECT_EQ(org.FromTo.databaseName(), a->aliasName());
        EXPECT_EQ(org.aliases->folder(a->aliasName()), folder);
        return a->aliasName();
    }
    std::size_t limitMessages() const {
        std::size_t n = 0;
        for (const auto& m : host.messages())
            if (m.text == kLimit) ++n;
        return n;
    }

    Organization org;
    test::ScriptedHost host;
};

TEST_F(LocationAliasTest, DefaultFolderThroughTheDefaultNameAndCleanUpAfterwards) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    {
        auto a = loc.attachDefault(org.FromTo, *org.aliases, org.backFolder);
        EXPECT_EQ(org.FromTo.databaseName(), "BACKUPC");
        EXPECT_EQ(org.aliases->folder("BACKUPC"), org.backFolder);
        EXPECT_EQ(loc.chosenFolder(), org.backFolder);
        EXPECT_FALSE(a.other());
    }
    EXPECT_EQ(org.FromTo.databaseName(), backup::kDetachedName);
    EXPECT_FALSE(org.aliases->has("BACKUPC"));
    EXPECT_TRUE(org.aliases->has("TAVRINO"));
    EXPECT_EQ(state.counter, 1);
}

TEST_F(LocationAliasTest, CounterFollowsEveryChangeOfFolderUpToTheLimit) {
    const std::string a = org.folder("A"), b = org.folder("B"), c = org.folder("C"), d = org.folder("D");
    struct Step {
        std::string folder;
        std::string alias;  // "" : the limit stopped the run
        int counter;
    };
    // The first run takes the second name; the same folder again keeps the count; going back to an
    // earlier folder counts; the fourth change reaches 5 and every later run stops before its dialog.
    const std::vector<Step> steps = {{a, "OTHER1", 2}, {a, "OTHER1", 2}, {b, "OTHER2", 3},
                                     {a, "OTHER3", 4}, {c, "", 5},       {d, "", 5}};
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(runOther(loc, steps[i].folder, steps[i].alias.empty()), steps[i].alias) << "step " << i;
        EXPECT_EQ(state.counter, steps[i].counter) << "step " << i;
        EXPECT_EQ(org.FromTo.databaseName(), backup::kDetachedName) << "step " << i;
    }
    EXPECT_EQ(limitMessages(), 2u);
    EXPECT_EQ(host.fileDialogs().size(), 5u) << "no dialog once the limit is reached";
    EXPECT_EQ(host.fileDialogs()[0].title, "Backup to ...");
    EXPECT_EQ(host.fileDialogs()[0].fileName, "B12345S");
    host.verifyAllConsumed();

    // The default folder still serves; another window's counter is its own.
    { auto att = loc.attachDefault(org.FromTo, *org.aliases, org.backFolder); }
    backup::LocationState restoreState;
    backup::LocationAlias other({"RESTOREC", {"OTHERONE", "OTHERONE1", "OTHERONE2", "OTHERONE3"}, false,
                                 "Read from ...", "limit"},
                                restoreState);
    host.expectOpenFile(a + "B12345S.dbf");
    EXPECT_TRUE(other.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S"));
    EXPECT_EQ(restoreState.counter, 2);
}

TEST_F(LocationAliasTest, TheBackupFolderPickedThroughTheDialogIsAnotherLocation) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    EXPECT_EQ(runOther(loc, org.backFolder), "OTHER1");
    EXPECT_EQ(state.lastOther, org.backFolder);
}

TEST_F(LocationAliasTest, CancelledDialogCleansUpAndCountsNothing) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    org.aliases->add("OTHER2", org.backFolder);  // left by an earlier run
    host.expectSaveFile(std::nullopt);
    EXPECT_FALSE(loc.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S"));
    EXPECT_EQ(state.counter, 1);
    EXPECT_FALSE(org.aliases->has("OTHER2"));
    EXPECT_EQ(org.FromTo.databaseName(), backup::kDetachedName);
}

TEST_F(LocationAliasTest, AnErrorInTheMiddleOfARunStillDetaches) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    const std::string a = org.folder("A");
    for (int run = 0; run < 2; ++run) {
        try {
            host.expectSaveFile(a + "x.dbf");
            auto att = loc.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S");
            ASSERT_TRUE(att);
            org.FromTo.setTableName("NOSUCH.dbf");
            org.FromTo.open();  // the file is not there: the engine throws
            FAIL() << "opened a missing file";
        } catch (const dbf::Error&) {
        }
        EXPECT_FALSE(org.aliases->has("OTHER1")) << run;
        EXPECT_EQ(org.FromTo.databaseName(), backup::kDetachedName);
    }
    EXPECT_EQ(state.counter, 2);
}

// A chosen folder ends with exactly one separator, whichever the person typed; an empty folder (the
// current one) stays empty and never becomes the root of the disk.
TEST(LocationAliasFolder, AChosenFolderEndsWithOneSeparator) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/media/stick", "/media/stick/"},
        {"/media/stick/", "/media/stick/"},
        {"E:\\Backups\\", "E:\\Backups\\"},
        {"", ""},
    };
    for (const auto& [typed, taken] : cases) EXPECT_EQ(backup::LocationAlias::withSeparator(typed), taken) << typed;
}

// The dialog never asks its own overwrite question (the backup asks once for the whole set), and a name
// typed without its extension is a .dbf file, and only .dbf files are offered. A file picked without a folder is taken in the folder the dialog opened in.
TEST_F(LocationAliasTest, TheDialogAsksNoOverwriteAndAFileWithoutFolderIsInTheFolderOffered) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    host.expectSaveFile("B12345S.dbf");
    const auto a = loc.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S");
    ASSERT_TRUE(a);
    EXPECT_EQ(org.aliases->folder(a->aliasName()), org.backFolder);
    EXPECT_TRUE(a->other());
    ASSERT_EQ(host.fileDialogs().size(), 1u);
    EXPECT_EQ(host.fileDialogs()[0].filter, backup::kDbfDialogFilter);
    EXPECT_FALSE(host.fileDialogs()[0].confirmOverwrite);
    EXPECT_EQ(host.fileDialogs()[0].defaultSuffix, "dbf");
}

// The archive windows ask for their file first and tell the limit after; the backup tells it before any
// dialog.
TEST_F(LocationAliasTest, TheArchiveWindowsTellTheLimitAfterTheirDialog) {
    backup::LocationState state;
    state.counter = backup::kLocationLimit;
    backup::LocationConfig archive = backupConfig();
    archive.limitBeforeDialog = false;
    backup::LocationAlias loc(archive, state);
    host.expectSaveFile(org.folder("A") + "B12345S.dbf");
    host.expectMessage("PLEASE EXIT THE PROGRAM ENTIRELY");
    EXPECT_FALSE(loc.attachOther(host, org.FromTo, *org.aliases, org.backFolder, "B12345S"));
    EXPECT_EQ(host.fileDialogs().size(), 1u);
    host.verifyAllConsumed();
}

// The spare table is closed before it is pointed at another folder: left open, it would go on reading
// and writing the file of the folder chosen before.
TEST_F(LocationAliasTest, PointingTheSpareTableElsewhereClosesIt) {
    backup::LocationState state;
    backup::LocationAlias loc(backupConfig(), state);
    org.attach(org.dataFolder);
    org.FromTo.open();
    ASSERT_TRUE(org.FromTo.active());
    auto a = loc.attachDefault(org.FromTo, *org.aliases, org.backFolder);
    EXPECT_FALSE(org.FromTo.active());
    EXPECT_EQ(org.FromTo.databaseName(), "BACKUPC");
}

TEST(LocationAliasFolder, FolderOfAPickedFile) {
    EXPECT_EQ(backup::LocationAlias::folderOf("/media/stick/B12345S.dbf"), "/media/stick/");
    EXPECT_EQ(backup::LocationAlias::folderOf("E:\\Backups\\B12345S.dbf"), "E:\\Backups\\");
    EXPECT_EQ(backup::LocationAlias::folderOf("B12345S.dbf"), "");
}

}  // namespace
