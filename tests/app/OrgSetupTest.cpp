/*
 * Runs app::prepareOrganization against a temporary drive and checks what it leaves on disk and
 * what it reports in PrepareResult. Most tests follow one path: a first prepare() makes the
 * organization, the test then adds deals or removes files, and a second prepare() shows what
 * start-up copies, reindexes or leaves alone. The last tests take away base files or write rights
 * and check the error or notice, and that existing tables survive. The drive and the fixed date in
 * the fixture are the state that the helpers share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AppFixture.h"
#include "app/OrgSetup.h"
#include "data/Schemas.h"
#include "data/Settings.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace {

using apptest::addDeals;
#ifndef _WIN32
using apptest::WithoutWriteRights;
#endif
using apptest::fileCount;

// GoogleTest builds a new fixture for each test, so a test may delete or rename base files without
// putting them back.
class OrgSetupTest : public ::testing::Test {
protected:
    // The members declared below are already initialised when this body runs, so drive can be used
    // here. The organization's own folders are left for prepare() to make.
    OrgSetupTest() {
        fs::create_directories(fs::path(drive.file("Tavrino-BaseFiles")));
        data::writeBaseFiles(drive.file("Tavrino-BaseFiles"));
    }
    // The base folder is looked up again on each call, so a test that renames or removes it
    // changes what the next prepare() sees. The fallback lies under a folder that the fixture
    // never makes.
    app::OrgPaths paths(const std::string& licence = "12345") const {
        return app::orgPaths(drive.path(), licence, app::findBaseFolder(drive.path(), drive.file("no-program-folder")));
    }
    app::PrepareResult prepare(const std::string& licence = "12345") {
        return app::prepareOrganization(paths(licence), today);
    }
    // With no name this gives the data folder with a closing slash. The licence is fixed at 12345,
    // so organizations prepared under another licence are out of its reach.
    std::string data(const std::string& name = "") const { return drive.file("ZIRIVIRO/12345/" + name); }
    long long dealCount() {
        dbf::Table t;
        t.setDatabaseName(data());
        t.setTableName("DealInfo.dbf");
        t.setIndexName("SERIAL_NUM");
        t.open();
        return t.recordCount();
    }
    // EXPECT_EQ is used because the ASSERT_ macros return without a value, which a function
    // returning a record does not allow. A wrong count is reported and the read still goes on.
    data::SettingsRecord settings() {
        dbf::Table t;
        t.setDatabaseName(data());
        t.setTableName("FlagNote.dbf");
        t.open();
        EXPECT_EQ(t.recordCount(), 1);
        return data::readSettings(t);
    }

    test::TempDrive drive;
    // A fixed day keeps the expected LAST_IN and BACK_DATE independent of the clock.
    core::Date today = core::Date::fromYmd(2026, 12, 10);
};

// sessPath is the one path here without a closing separator; code that joins a file name to it has
// to add one.
TEST_F(OrgSetupTest, PathsHangFromTheDriveRoot) {
    const app::OrgPaths p = paths();
    const std::string sep(1, paths::separator());
    EXPECT_EQ(p.localDisk, drive.file("ZIRIVIRO") + sep);
    EXPECT_EQ(p.sessPath, drive.file("ZIRIVIRO/12345"));
    EXPECT_EQ(p.backPath, drive.file("ZIRIVIRO/BackUp12345") + sep);
    EXPECT_EQ(p.dorPath, drive.file("ZIRIVIRO/For-DOR-eFiling-12345") + sep);
    EXPECT_EQ(p.gcbPath, drive.file("ZIRIVIRO/For-GCB-eFiling-12345") + sep);
    EXPECT_EQ(p.auditPath, drive.file("ZIRIVIRO/For-AUDIT-12345") + sep);
    EXPECT_EQ(p.basePath, drive.file("Tavrino-BaseFiles") + sep);
}

TEST_F(OrgSetupTest, BaseFolderAtTheDriveRootWinsElseTheOneBesideTheProgram) {
    EXPECT_EQ(app::findBaseFolder(drive.path(), "/opt/tavrino"), drive.file("Tavrino-BaseFiles") + "/");
    // Only the case of the name changes. The folder must still be found, and be returned as it is
    // spelled on the disk.
    fs::rename(fs::path(drive.file("Tavrino-BaseFiles")), fs::path(drive.file("TAVRINO-basefiles")));
    EXPECT_EQ(app::findBaseFolder(drive.path(), "/opt/tavrino"), drive.file("TAVRINO-basefiles") + "/");
    fs::remove_all(fs::path(drive.file("TAVRINO-basefiles")));
    EXPECT_EQ(app::findBaseFolder(drive.path(), "/opt/tavrino"), "/opt/tavrino/Tavrino-BaseFiles/");
}

TEST_F(OrgSetupTest, FirstStartMakesTheFoldersTheFilesAndOneSettingsRecord) {
    const app::PrepareResult r = prepare();
    EXPECT_TRUE(r.newOrganization);
    EXPECT_FALSE(r.settingsRemade);
    for (const char* f : {"ZIRIVIRO/12345", "ZIRIVIRO/BackUp12345", "ZIRIVIRO/For-DOR-eFiling-12345",
                          "ZIRIVIRO/For-GCB-eFiling-12345"})
        EXPECT_TRUE(paths::folderExists(drive.file(f))) << f;
    // The audit folder has a path in OrgPaths, but start-up does not make it.
    EXPECT_FALSE(paths::folderExists(drive.file("ZIRIVIRO/For-AUDIT-12345")));

    // The 33 base files of the set plus the index of the work table WAYOUT, nothing else.
    EXPECT_EQ(fileCount(data()), 34);
    for (const std::string& name : data::baseFolderFiles()) EXPECT_TRUE(paths::fileExists(data(name))) << name;
    EXPECT_EQ(r.copied.size(), 34u);

    const data::SettingsRecord s = settings();
    // The whole record is compared with firstSettings, then single fields with literal values, so
    // that a change inside firstSettings shows too. BACK_DIR holds backslashes and no drive on
    // every platform, unlike backPath.
    EXPECT_EQ(s, data::firstSettings("12345", "\\ZIRIVIRO\\BackUp12345\\", today));
    EXPECT_EQ(s.CHAR_LIC, "12345");
    EXPECT_EQ(s.BACK_DIR, "\\ZIRIVIRO\\BackUp12345\\");
    EXPECT_EQ(s.OTHERDIR, s.BACK_DIR);
    EXPECT_EQ(s.QUICK_DIR, s.BACK_DIR);
    EXPECT_EQ(s.INVOICEDIR, s.BACK_DIR);
    EXPECT_EQ(s.LAST_IN, today);
    EXPECT_EQ(s.BACK_DATE, today);
    EXPECT_EQ(s.CLSDEPOSIT, 1);
    EXPECT_EQ(s.CLSFINDBY, 1);
    EXPECT_TRUE(s.PARTDEP);
    EXPECT_EQ(s.PRT_UPDN, 0);
    EXPECT_EQ(s.PRT_LTRT, 0);
    EXPECT_FALSE(s.HEADING.empty());
    EXPECT_LE(s.HEADING.size(), 36u);
    EXPECT_TRUE(s.PREPBY.empty());
    // No temporary file is left behind.
    EXPECT_FALSE(paths::findFile(data(), "FlagNote-new.dbf"));
}

TEST_F(OrgSetupTest, SecondStartCopiesNothingAndKeepsTheSettings) {
    prepare();
    {
        // The inner block ends this table's life before prepare() runs again. The changed heading
        // is the mark: a settings record made anew would not carry it.
        dbf::Table t;
        t.setDatabaseName(data());
        t.setTableName("FlagNote.dbf");
        t.open();
        t.first();
        t.edit();
        t.field("HEADING").setString("ELY LIONS GAMBLING");
        t.post();
    }
    addDeals(data(), {"  100001"});
    const app::PrepareResult r = prepare();
    EXPECT_FALSE(r.newOrganization);
    EXPECT_TRUE(r.copied.empty());
    EXPECT_TRUE(r.reindexed.empty());
    EXPECT_EQ(settings().HEADING, "ELY LIONS GAMBLING");
    EXPECT_EQ(dealCount(), 1);
}

TEST_F(OrgSetupTest, SettingsFileIsFoundWithoutRegardToCase) {
    prepare();
    fs::rename(fs::path(data("FlagNote.dbf")), fs::path(data("FLAGNOTE.DBF")));
    const app::PrepareResult r = prepare();
    EXPECT_FALSE(r.newOrganization);
    EXPECT_TRUE(r.copied.empty());
}

TEST_F(OrgSetupTest, DeletedDealIndexComesBackWithEveryDeal) {
    prepare();
    // The deals are added out of serial order, so reading 100001 first proves that the index
    // orders them. The empty copied list shows that the index was rebuilt from the table and not
    // taken from the base files.
    addDeals(data(), {"  100003", "  100001", "  100002"});
    fs::remove(fs::path(data("DealInfo.mdx")));
    const app::PrepareResult r = prepare();
    EXPECT_TRUE(paths::fileExists(data("DealInfo.mdx")));
    EXPECT_EQ(r.reindexed, std::vector<std::string>{"DealInfo"});
    EXPECT_TRUE(r.copied.empty());

    dbf::Table t;
    t.setDatabaseName(data());
    t.setTableName("DealInfo.dbf");
    t.setIndexName("SERIAL_NUM");
    t.open();
    EXPECT_EQ(t.recordCount(), 3);
    t.first();
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "  100001");  // in serial order through the new index
    EXPECT_TRUE(t.findKey(std::string("  100002")));
}

TEST_F(OrgSetupTest, OnlySettingsMissingKeepsEveryOtherTable) {
    prepare();
    addDeals(data(), {"  200001", "  200002"});
    fs::remove(fs::path(data("FlagNote.dbf")));
    const app::PrepareResult r = prepare();
    // A missing FlagNote.dbf alone makes newOrganization true, even with deals present.
    // settingsRemade tells this case from a real first start, where it is false.
    EXPECT_TRUE(r.newOrganization);
    EXPECT_TRUE(r.settingsRemade);
    EXPECT_EQ(r.copied, std::vector<std::string>{"FlagNote.dbf"});
    EXPECT_EQ(dealCount(), 2);
    EXPECT_EQ(settings().CHAR_LIC, "12345");
    EXPECT_EQ(fileCount(data()), 34);
    EXPECT_NE(app::settingsRemadeText(paths()).find(drive.file("ZIRIVIRO/12345")), std::string::npos);
}

TEST_F(OrgSetupTest, SettingsAndADealIndexMissingRebuildTheIndexFromTheDeals) {
    prepare();
    addDeals(data(), {"  300001", "  300002"});
    fs::remove(fs::path(data("FlagNote.dbf")));
    fs::remove(fs::path(data("DealInfo.mdx")));
    const app::PrepareResult r = prepare();
    EXPECT_TRUE(r.settingsRemade);
    // Even on the new-organization path the index is rebuilt, not copied: reindexed gives the
    // table name without extension, while copied lists file names.
    EXPECT_EQ(r.reindexed, std::vector<std::string>{"DealInfo"});
    EXPECT_EQ(dealCount(), 2);
}

TEST_F(OrgSetupTest, MissingTablesOfANewOrganizationAreCopiedOnly) {
    prepare();
    addDeals(data(), {"  400001"});
    fs::remove(fs::path(data("FlagNote.dbf")));
    fs::remove(fs::path(data("GameInfo.dbf")));
    fs::remove(fs::path(data("GameInfo.mdx")));
    const app::PrepareResult r = prepare();
    // The comparison covers order as well: FlagNote.dbf is listed last, after the missing table
    // and its index.
    EXPECT_EQ(r.copied, (std::vector<std::string>{"GameInfo.dbf", "GameInfo.mdx", "FlagNote.dbf"}));
    EXPECT_EQ(dealCount(), 1);
}

TEST_F(OrgSetupTest, MissingDistributorFileIndexReplacesTheWorkTable) {
    prepare();
    {
        dbf::Table t;
        t.setDatabaseName(data());
        t.setTableName("DiskPost.dbf");
        t.open();
        t.append();
        t.post();
        EXPECT_EQ(t.recordCount(), 1);
    }
    fs::remove(fs::path(data("DiskPost.mdx")));
    const app::PrepareResult r = prepare();
    // Unlike DealInfo, this table is not reindexed: table and index are both replaced from the
    // base files, so the one record posted above is gone and the count falls from 1 to 0.
    EXPECT_EQ(r.copied, (std::vector<std::string>{"DiskPost.dbf", "DiskPost.mdx"}));
    dbf::Table t;
    t.setDatabaseName(data());
    t.setTableName("DiskPost.dbf");
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
}

TEST_F(OrgSetupTest, MissingBaseFolderStopsANewOrganizationAndLeavesNothing) {
    fs::remove_all(fs::path(drive.file("Tavrino-BaseFiles")));
    try {
        prepare();
        // FAIL returns from the test at once, so the folder check after the catch is reached only
        // when StartupError was thrown.
        FAIL() << "no error";
    } catch (const app::StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("BASE FILES"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Tavrino-BaseFiles"), std::string::npos);
    }
    EXPECT_FALSE(paths::folderExists(drive.file("ZIRIVIRO")));
}

TEST_F(OrgSetupTest, MissingBaseFileStopsAndRemovesWhatThisRunCopied) {
    fs::remove(fs::path(drive.file("Tavrino-BaseFiles/Spreader.mdx")));
    try {
        prepare();
        FAIL() << "no error";
    } catch (const app::StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("Spreader.mdx"), std::string::npos);
        EXPECT_EQ(e.path(), drive.file("Tavrino-BaseFiles/Spreader.mdx"));
    }
    // The undo goes up to the root folder, since this run made that as well.
    EXPECT_FALSE(paths::folderExists(data()));
    EXPECT_FALSE(paths::folderExists(drive.file("ZIRIVIRO")));
}

TEST_F(OrgSetupTest, FailureInAnExistingOrganizationKeepsItsTables) {
    prepare();
    addDeals(data(), {"  500001"});
    fs::remove(fs::path(data("FlagNote.dbf")));
    fs::remove(fs::path(drive.file("Tavrino-BaseFiles/FlagNote.dbf")));
    EXPECT_THROW(prepare(), app::StartupError);
    EXPECT_EQ(dealCount(), 1);
    EXPECT_FALSE(paths::findFile(data(), "FlagNote.dbf"));
    // The 34 files less the removed FlagNote.dbf. The undo must not touch tables from an earlier
    // run, and with the settings still absent the next start takes the new-organization path
    // again.
    EXPECT_EQ(fileCount(data()), 33);
}

TEST_F(OrgSetupTest, ExistingOrganizationNeedsNoBaseFolder) {
    prepare();
    fs::remove_all(fs::path(drive.file("Tavrino-BaseFiles")));
    EXPECT_NO_THROW(prepare());
}

#ifndef _WIN32
// An organization whose folder cannot be written starts all the same (its records can be read and
// printed), and the start-up tells, before anything is typed, that nothing can be saved.
TEST_F(OrgSetupTest, AFolderThatCannotBeWrittenIsToldAtTheStart) {
    // This first call also makes the folder and files whose write rights are taken away below.
    EXPECT_TRUE(prepare().notices.empty());
    const std::string folder = paths().sessPath;
    EXPECT_EQ(app::firstUnwritable(folder), std::nullopt);
    const struct {
        bool folderToo;
        const char* told;
    } cases[] = {
        {true, "NO FILE CAN BE MADE IN THE ORGANIZATION'S FOLDER:"},
        {false, "THE ORGANIZATION'S FOLDER HOLDS A FILE THAT CANNOT BE WRITTEN:"},  // files copied read-only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        const WithoutWriteRights readOnly(drive.path(), folder, c.folderToo);
        const std::optional<std::string> blocked = app::firstUnwritable(folder);
        ASSERT_TRUE(blocked.has_value());
        // firstUnwritable names the folder itself when that is blocked, otherwise a path other
        // than the folder; the notice must quote the same path.
        EXPECT_EQ(*blocked == folder, c.folderToo);
        const app::PrepareResult r = prepare();
        ASSERT_EQ(r.notices.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a starts-with test and the
        // rest of the notice stays free.
        EXPECT_EQ(r.notices[0].rfind(std::string(c.told) + "\n\r" + *blocked + "\n\r\rNOTHING CAN BE SAVED", 0), 0u)
            << r.notices[0];
        EXPECT_TRUE(r.unreadable.empty());
    }
    // The guard's life ended with each turn of the loop, so the notice must be gone once the
    // rights are back.
    EXPECT_TRUE(prepare().notices.empty());
}
#endif

}  // namespace
