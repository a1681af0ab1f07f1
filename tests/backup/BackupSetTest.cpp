// The backup-set writer: the files it writes, the overwrite question, skipped files, and the rule
// that a failed run keeps the previous set whole and the backup date unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "Fixture.h"
#include "backup/BackupSet.h"
#include "backup/SetFiles.h"
#include "data/Records.h"
#include "data/SettingsFolders.h"
#include "platform/shell/Paths.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const core::Date kToday = core::Date::fromYmd(2026, 12, 12);

// A folder as the settings record keeps it.
std::string stored(const std::string& folder) { return data::settingsFolderText(folder, paths::driveRoot()).value(); }

class BackupSetTest : public ::testing::Test {
protected:
    backup::BackupResult write(const std::string& folder, backup::BackupPrompts prompts = {},
                               backup::FileSystem* files = nullptr) {
        org.attach(folder);
        backup::BackupRequest r;
        r.folder = folder;
        r.licence = kLicence;
        r.today = kToday;
        r.otherLocation = folder != org.backFolder;
        r.stopBetween = false;
        if (!prompts.confirmOverwrite) prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
        return backup::writeBackupSet(r, org.FromTo, org.live(), prompts, files ? *files : real);
    }

    Organization org;
    backup::FileSystem real;
};

TEST_F(BackupSetTest, WritesThirteenFilesWithEveryRecordAndNoIndex) {
    int steps = 0;
    backup::BackupPrompts prompts;
    std::string copied;
    prompts.step = [&](const backup::SetFile& f, bool done) {
        ++steps;
        if (done) copied += f.letter;
    };
    const auto before = org.snapshotAll();
    const backup::BackupResult result = write(org.backFolder, prompts);

    EXPECT_EQ(result.outcome, backup::BackupOutcome::Written);
    EXPECT_EQ(std::string(result.written.begin(), result.written.end()), "SDIRGCXLEWPQZ");
    EXPECT_EQ(steps, 26);
    EXPECT_EQ(copied, "SDIRGCXLEWPQZ");
    const auto files = Organization::folderBytes(org.backFolder);
    EXPECT_EQ(files.size(), 13u) << "only the set's .dbf files, no index or temporary file";
    for (const backup::SetFile& f : backup::setFiles()) {
        const std::string name = backup::setFileName(kLicence, f.letter);
        ASSERT_TRUE(files.count(name)) << name;
        EXPECT_EQ(dbf::readFieldDefs(org.backFolder + name).size(),
                  dbf::readFieldDefs(org.table(f.table).filePath()).size());
        if (f.letter == 'Z') continue;
        org.attach(org.backFolder);
        org.FromTo.setTableName(name);
        org.FromTo.open();
        EXPECT_EQ(org.FromTo.recordCount(), static_cast<std::int64_t>(before.at(f.table).size())) << name;
        org.FromTo.close();
    }
}

TEST_F(BackupSetTest, SettingsFileAndLiveRecordCarryThisBackup) {
    write(org.backFolder);
    EXPECT_EQ(org.backDate(), kToday);
    org.attach(org.backFolder);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'Z'));
    org.FromTo.open();
    org.FromTo.first();
    EXPECT_EQ(org.FromTo.field("BACK_DATE").asDate(), kToday);
    EXPECT_TRUE(org.FromTo.field("FLAG_3").asBoolean());
    EXPECT_FALSE(org.FromTo.field("FLAG_4").asBoolean());
    EXPECT_EQ(org.FromTo.field("NUMBER").asInteger(), 0);
    EXPECT_EQ(org.FromTo.field("BACK_DIR").asString(), stored(org.backFolder));
    org.FromTo.close();
}

TEST_F(BackupSetTest, SettingsKeepTheFolderRelativeToTheDriveRoot) {
    write(org.backFolder);
    dbf::Table& t = org.table("FLAGNOTE");
    t.open();
    t.first();
    const std::string kept = t.field("BACK_DIR").asString();
    t.close();
    EXPECT_EQ(kept.front(), '\\');
    EXPECT_EQ(fs::path(data::folderFromSettings(kept, paths::driveRoot())).lexically_normal(),
              (fs::path(org.backFolder) / "").lexically_normal());
}

TEST_F(BackupSetTest, AFolderTooLongForTheSettingsRecordIsRefusedBeforeWriting) {
    const std::string deep = org.folder(std::string(40, 'x'));
    EXPECT_THROW(write(deep), backup::BackupError);
    EXPECT_FALSE(backup::firstExistingFile(deep, kLicence));
    EXPECT_NE(org.backDate(), kToday);
}

TEST_F(BackupSetTest, AnotherLocationGoesToOtherDir) {
    const std::string other = org.folder("Stick");
    write(other);
    dbf::Table& t = org.table("FLAGNOTE");
    t.open();
    t.first();
    EXPECT_EQ(t.field("OTHERDIR").asString(), stored(other));
    EXPECT_NE(t.field("BACK_DIR").asString(), stored(other));
    t.close();
}

TEST_F(BackupSetTest, OverwriteQuestionIsAskedOnceAtTheFirstExistingFile) {
    struct Case {
        std::string existing;  // letters of older files already in the folder
        char askedAt;          // 0: no question
    };
    const Case cases[] = {{"", 0}, {"I", 'I'}, {"SDIRGCXLEWPQZ", 'S'}, {"DQ", 'D'}, {"Z", 'Z'}};
    for (const Case& c : cases) {
        Organization o;
        for (char letter : c.existing)
            o.drive.writeFile("ZIRIVIRO/BackUp12345/" + backup::setFileName(kLicence, letter), "old");
        std::string asked;
        backup::BackupPrompts prompts;
        prompts.confirmOverwrite = [&](const backup::SetFile& f) {
            asked += f.letter;
            return true;
        };
        o.attach(o.backFolder);
        backup::BackupRequest r{o.backFolder, kLicence, false, false, kToday};
        backup::FileSystem files;
        const auto result = backup::writeBackupSet(r, o.FromTo, o.live(), prompts, files);
        EXPECT_EQ(result.outcome, backup::BackupOutcome::Written) << c.existing;
        EXPECT_EQ(asked, c.askedAt ? std::string(1, c.askedAt) : std::string()) << c.existing;
        EXPECT_EQ(Organization::folderBytes(o.backFolder).size(), 13u) << c.existing;
    }
    EXPECT_STREQ(backup::setFile('I').overwriteText, "IS IT OK TO WRITE OVER THE PREVIOUS BACKUP FILES?");
    EXPECT_STREQ(backup::setFile('S').overwriteTitle, " Please Confirm...");
}

TEST_F(BackupSetTest, CancelAtTheOverwriteQuestionWritesNothing) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.changeEverything();
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [](const backup::SetFile&) { return false; };
    const core::Date date = org.backDate();
    EXPECT_EQ(write(org.backFolder, prompts).outcome, backup::BackupOutcome::Cancelled);
    EXPECT_EQ(Organization::folderBytes(org.backFolder), oldSet);
    EXPECT_EQ(org.backDate(), date);
}

TEST_F(BackupSetTest, OnlyAnOlderInvoiceFileAndCancelLeavesTheFolderAsItWas) {
    org.drive.writeFile("ZIRIVIRO/BackUp12345/" + backup::setFileName(kLicence, 'I'), "older");
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [](const backup::SetFile&) { return false; };
    write(org.backFolder, prompts);
    const auto files = Organization::folderBytes(org.backFolder);
    ASSERT_EQ(files.size(), 1u) << "no file written before the question";
    EXPECT_EQ(files.begin()->second, "older");
}

TEST_F(BackupSetTest, IgnoredFileKeepsTheOlderFileAndSettingsFilesAreNeverAsked) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.changeEverything();
    std::string asked;
    backup::BackupPrompts prompts;
    prompts.writeFile = [&](const backup::SetFile& f) {
        asked += f.letter;
        return f.letter != 'R';
    };
    const auto result = write(org.backFolder, prompts);
    EXPECT_EQ(asked, "SDIRGCXLWPQ");
    EXPECT_EQ(std::string(result.written.begin(), result.written.end()), "SDIGCXLEWPQZ");
    const auto newSet = Organization::folderBytes(org.backFolder);
    const std::string r = backup::setFileName(kLicence, 'R');
    EXPECT_EQ(newSet.at(r), oldSet.at(r));
    EXPECT_NE(newSet.at(backup::setFileName(kLicence, 'S')), oldSet.at(backup::setFileName(kLicence, 'S')));
}

TEST_F(BackupSetTest, FailedRenamesKeepTheOldSetWholeAndTheDateUnchanged) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    // Make the live date differ from what a new backup would stamp.
    org.setSetting("BACK_DATE", core::Date::fromYmd(2026, 1, 2));
    org.changeEverything();
    // 13 renames move the old files aside, 13 put the new ones in place: fail in both halves.
    for (int failAt : {1, 7, 13, 14, 20, 26}) {
        FailingRename files(failAt);
        EXPECT_THROW(write(org.backFolder, {}, &files), backup::BackupError) << failAt;
        EXPECT_EQ(Organization::folderBytes(org.backFolder), oldSet) << "fail at rename " << failAt;
        EXPECT_EQ(org.backDate(), core::Date::fromYmd(2026, 1, 2)) << failAt;
    }
}

TEST_F(BackupSetTest, FailureWhileWritingRemovesTheNewFilesAndKeepsTheOldSet) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.setSetting("BACK_DATE", core::Date::fromYmd(2026, 1, 2));
    // The live game table cannot be read: the run stops at file G after S, D, I and R are written.
    fs::remove(org.table("GAMEINFO").filePath());
    try {
        write(org.backFolder);
        FAIL() << "no error";
    } catch (const backup::BackupError& e) {
        EXPECT_NE(std::string(e.what()).find("GAMEINFO"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(org.backFolder), oldSet);
    EXPECT_EQ(org.backDate(), core::Date::fromYmd(2026, 1, 2));
}

// A damaged index does not keep the records out of the set.
TEST_F(BackupSetTest, ALiveTableWithADamagedIndexIsBackedUp) {
    const auto before = org.snapshotAll();
    const fs::path mdx = fs::path(org.table("DEALINFO").filePath()).replace_extension(".mdx");
    ASSERT_TRUE(fs::exists(mdx));
    std::ofstream(mdx, std::ios::binary | std::ios::trunc) << "not an index";
    org.table("DEALINFO").setIndexName("SERIAL_NUM");
    write(org.backFolder);
    EXPECT_FALSE(org.table("DEALINFO").active()) << "closed again as it was";
    EXPECT_EQ(org.table("DEALINFO").indexName(), "SERIAL_NUM");
    org.attach(org.backFolder);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'R'));
    org.FromTo.open();
    EXPECT_EQ(org.FromTo.recordCount(), static_cast<std::int64_t>(before.at("DEALINFO").size()));
    org.FromTo.close();
    EXPECT_EQ(org.backDate(), kToday);
}

// A live table as a window holds it (open, filtered, in its own order, a record being added or changed)
// is backed up whole, the record in hand with it, and left as the window had it.
TEST_F(BackupSetTest, ALiveTableOpenInAWindowIsBackedUpWholeAndLeftAsItWas) {
    const auto before = org.snapshotAll();
    dbf::Table& deals = org.table("DEALINFO");
    deals.setIndexName("SERIAL_NUM");
    deals.setOnFilterRecord([](dbf::Table&) { return false; });
    deals.setFiltered(true);
    deals.open();
    deals.append();
    deals.field("SERIAL_NUM").setString("NEW1");
    dbf::Table& dists = org.table("DISTINFO");
    dists.open();
    dists.first();
    dists.edit();
    dists.field(0).setString("CHNG");

    write(org.backFolder);

    EXPECT_TRUE(deals.active());
    EXPECT_TRUE(deals.filtered());
    EXPECT_EQ(deals.indexName(), "SERIAL_NUM");
    EXPECT_TRUE(dists.active());
    deals.setOnFilterRecord({});
    deals.setFiltered(false);
    org.attach(org.backFolder);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'R'));
    org.FromTo.open();
    EXPECT_EQ(org.FromTo.recordCount(), static_cast<std::int64_t>(before.at("DEALINFO").size()) + 1);
    org.FromTo.last();
    EXPECT_EQ(org.FromTo.field("SERIAL_NUM").asString(), "NEW1");
    org.FromTo.close();
    org.FromTo.setTableName(backup::setFileName(kLicence, 'D'));
    org.FromTo.open();
    org.FromTo.first();
    EXPECT_EQ(org.FromTo.field(0).asString(), "CHNG");
    org.FromTo.close();
    deals.close();
    dists.close();
}

// A live table that cannot be opened at all (another program holds it alone) stops the backup, and the
// table keeps its order: only a damaged index is passed over.
TEST_F(BackupSetTest, ALiveTableHeldByAnotherProgramStopsTheRunAndKeepsItsOrder) {
    dbf::Table& deals = org.table("DEALINFO");
    deals.setIndexName("SERIAL_NUM");
    dbf::Table other;
    other.setDatabaseName(fs::path(deals.filePath()).parent_path().string());
    other.setTableName(fs::path(deals.filePath()).filename().string());
    other.setExclusive(true);
    other.open();
    EXPECT_ANY_THROW(write(org.backFolder));
    other.close();
    EXPECT_FALSE(deals.active());
    EXPECT_EQ(deals.indexName(), "SERIAL_NUM");
}

TEST_F(BackupSetTest, ANameTakenByAFolderStopsTheRunBeforeWriting) {
    for (const std::string& taken : {backup::setFileName(kLicence, 'R'), std::string("B12345Q.new.dbf")}) {
        Organization o;
        o.attach(o.backFolder);
        backup::BackupRequest r{o.backFolder, kLicence, false, false, kToday};
        backup::FileSystem files;
        backup::BackupPrompts prompts;
        prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
        backup::writeBackupSet(r, o.FromTo, o.live(), prompts, files);
        const auto oldSet = Organization::folderBytes(o.backFolder);
        fs::remove(o.backFolder + taken);
        fs::create_directory(o.backFolder + taken);
        const auto withoutIt = Organization::folderBytes(o.backFolder);
        o.changeEverything();
        EXPECT_THROW(backup::writeBackupSet(r, o.FromTo, o.live(), prompts, files), backup::BackupError) << taken;
        EXPECT_EQ(Organization::folderBytes(o.backFolder), withoutIt) << taken;
        EXPECT_TRUE(fs::is_directory(o.backFolder + taken));
    }
}

TEST_F(BackupSetTest, OlderFilesInCapitalsAreReplacedNotDoubled) {
    write(org.backFolder);
    for (const backup::SetFile& f : backup::setFiles()) {
        const std::string name = backup::setFileName(kLicence, f.letter);
        std::string up = name;
        for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        fs::rename(org.backFolder + name, org.backFolder + up);
    }
    std::string asked;
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [&](const backup::SetFile& f) {
        asked += f.letter;
        return true;
    };
    write(org.backFolder, prompts);
    EXPECT_EQ(asked, "S");
    const auto files = Organization::folderBytes(org.backFolder);
    EXPECT_EQ(files.size(), 13u);
    EXPECT_TRUE(files.count(backup::setFileName(kLicence, 'S')));
}

// The settings record of the set and the live one carry the choice to stop between files, and the
// flag a backup in progress sets is cleared by the backup that completes.
TEST_F(BackupSetTest, TheSettingsCarryTheStopChoiceAndClearTheStartedFlag) {
    org.setSetting("TRUEFALSE", true);
    org.attach(org.backFolder);
    backup::BackupRequest r{org.backFolder, kLicence, false, true, kToday};
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
    backup::writeBackupSet(r, org.FromTo, org.live(), prompts, real);
    const auto flags = [](dbf::Table& t) {
        t.first();
        return std::pair{data::FLAGNOTE::FLAG_1.get(t), data::FLAGNOTE::TRUEFALSE.get(t)};
    };
    dbf::Table& live = org.table("FLAGNOTE");
    live.open();
    EXPECT_EQ(flags(live), std::pair(true, false));
    live.close();
    org.attach(org.backFolder);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'Z'));
    org.FromTo.open();
    EXPECT_EQ(flags(org.FromTo), std::pair(true, false));
    org.FromTo.close();
}

// The start of a backup marks the live settings record (TRUEFALSE cleared) and leaves the table
// open or closed as it found it.
TEST_F(BackupSetTest, TheStartOfABackupIsMarkedInTheSettings) {
    dbf::Table& live = org.table("FLAGNOTE");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        org.setSetting("TRUEFALSE", true);
        if (open) live.open();
        backup::markBackupStarted(live);
        EXPECT_EQ(live.active(), open);
        live.open();
        live.first();
        EXPECT_FALSE(data::FLAGNOTE::TRUEFALSE.get(live));
        EXPECT_EQ(live.state(), dbf::State::Browse);
        live.close();
    }
}

// An organization whose settings table holds no record: the set's settings file gets one carrying
// this backup, and the backup is complete.
TEST_F(BackupSetTest, AnEmptySettingsTableGivesTheSetASettingsRecord) {
    org.table("FLAGNOTE").emptyTable();
    EXPECT_NO_THROW(backup::markBackupStarted(org.table("FLAGNOTE")));
    EXPECT_EQ(write(org.backFolder).outcome, backup::BackupOutcome::Written);
    org.attach(org.backFolder);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'Z'));
    org.FromTo.open();
    ASSERT_EQ(org.FromTo.recordCount(), 1);
    org.FromTo.first();
    EXPECT_EQ(data::FLAGNOTE::BACK_DATE.get(org.FromTo), kToday);
    org.FromTo.close();
    dbf::Table& live = org.table("FLAGNOTE");
    live.open();
    EXPECT_EQ(live.recordCount(), 0) << "the live settings table is left as it is";
    live.close();
}

// A folder that is not there, and a caller that asks no overwrite question.
TEST_F(BackupSetTest, AMissingFolderIsToldAndNoQuestionMeansOverwrite) {
    const std::string gone = org.folder("ZIRIVIRO") + "Gone" + std::string(1, paths::separator());
    try {
        write(gone);
        ADD_FAILURE() << "written into a folder that is not there";
    } catch (const backup::BackupError& e) {
        EXPECT_NE(std::string(e.what()).find("THE FOLDER " + gone + " DOES NOT EXIST."), std::string::npos) << e.what();
    }
    write(org.backFolder);
    org.attach(org.backFolder);
    backup::BackupRequest r{org.backFolder, kLicence, false, false, kToday};
    EXPECT_EQ(backup::writeBackupSet(r, org.FromTo, org.live(), {}, real).outcome, backup::BackupOutcome::Written);
}

// Fails every rename from the n-th on (1-based), as a drive pulled out would: the renames that would
// put things back fail too.
class RenamesFailFrom : public backup::FileSystem {
public:
    explicit RenamesFailFrom(int n) : n_(n) {}
    void rename(const std::string& from, const std::string& to) override {
        if (++count_ >= n_) throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::no_space_on_device));
        backup::FileSystem::rename(from, to);
    }

private:
    int n_;
    int count_ = 0;
};

const std::string kNoSpace = std::make_error_code(std::errc::no_space_on_device).message();

std::string errorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const backup::BackupError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// A table file of the settings without the given fields (an older layout), holding one record.
void olderSettingsLayout(Organization& org, const std::set<std::string>& without) {
    dbf::Table& t = org.table("FLAGNOTE");
    t.open();
    std::vector<dbf::FieldDef> fields;
    for (const dbf::FieldDef& d : t.fieldDefs())
        if (!without.count(d.name)) fields.push_back(d);
    const std::string path = t.filePath();
    t.close();
    fs::remove(fs::path(path).replace_extension(".mdx"));
    fs::remove(path);
    dbf::createTable(path, dbf::TableDef{fields, {}});
    org.fill("FLAGNOTE", 1);
}

// The first backup into a folder, stopped while the new files are renamed into place: the files
// already renamed go back, so the folder holds no set file and no temporary file.
TEST_F(BackupSetTest, AFirstBackupThatCannotBePutInPlaceLeavesTheFolderEmpty) {
    const core::Date date = org.backDate();
    for (int failAt : {1, 5, 13}) {
        SCOPED_TRACE(failAt);
        FailingRename files(failAt);
        EXPECT_THROW(write(org.backFolder, {}, &files), backup::BackupError);
        EXPECT_EQ(Organization::folderBytes(org.backFolder), (std::map<std::string, std::string>{}));
        EXPECT_EQ(org.backDate(), date);
    }
}

// A file a run that stopped left under the name a file of the previous set waits under (the person
// was told of it): a backup that fails before its files are put in place leaves it as it was.
TEST_F(BackupSetTest, AFailedBackupLeavesAFileOfAnEarlierRunAsItWas) {
    write(org.backFolder);
    org.drive.writeFile("ZIRIVIRO/BackUp12345/B12345S.old.dbf", "kept by an earlier run");
    const auto before = Organization::folderBytes(org.backFolder);
    org.changeEverything();
    FailingRename files(1);
    EXPECT_THROW(write(org.backFolder, {}, &files), backup::BackupError);
    EXPECT_TRUE(Organization::folderBytes(org.backFolder) == before);
}

// What the person is told when the new set cannot be put in place: the system's words for the fault;
// and, when the files of the previous set cannot get their names back either, where they are.
TEST_F(BackupSetTest, AFailedPlacingTellsTheFaultAndWhereThePreviousSetWaits) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.changeEverything();
    const std::string head = "THE NEW BACKUP FILES COULD NOT BE PUT IN PLACE: " + kNoSpace;

    FailingRename once(14);  // the first of the new files; the old ones all get their names back
    EXPECT_EQ(errorOf([&] { write(org.backFolder, {}, &once); }), head);
    EXPECT_TRUE(Organization::folderBytes(org.backFolder) == oldSet);

    RenamesFailFrom gone(14);
    std::string expected = head + "\n\rTHESE FILES OF THE PREVIOUS BACKUP KEEP A TEMPORARY NAME:";
    std::map<std::string, std::string> aside;
    for (const backup::SetFile& f : backup::setFiles()) {
        const std::string name = "B" + std::string(kLicence) + f.letter + ".old.dbf";
        expected += "\n\r" + org.backFolder + name;
        aside[name] = oldSet.at(backup::setFileName(kLicence, f.letter));
    }
    EXPECT_EQ(errorOf([&] { write(org.backFolder, {}, &gone); }), expected);
    EXPECT_TRUE(Organization::folderBytes(org.backFolder) == aside);
}

// A new file the disk does not keep (its flush fails) never replaces a file of the previous set: the
// run stops naming the file and the fault, the spare table is closed and nothing else changed.
TEST_F(BackupSetTest, ANewFileTheDiskCannotKeepStopsTheRun) {
    write(org.backFolder);
    const auto oldSet = Organization::folderBytes(org.backFolder);
    org.setSetting("BACK_DATE", core::Date::fromYmd(2026, 1, 2));
    org.changeEverything();
    std::string told;
    {
        test::FailingFlush disk(fs::path(org.backFolder).parent_path().string(), 1, "B12345D.new.dbf");
        told = errorOf([&] { write(org.backFolder); });
        EXPECT_TRUE(disk.failed());
    }
    const std::string head = "WRITING " + backup::setFileName(kLicence, 'D') + " (DISTINFO) FAILED: ";
    EXPECT_EQ(told.rfind(head, 0), 0u) << told;
    EXPECT_NE(told.find("Input/output error", head.size()), std::string::npos) << told;
    EXPECT_FALSE(org.FromTo.active());
    EXPECT_TRUE(Organization::folderBytes(org.backFolder) == oldSet);
    EXPECT_EQ(org.backDate(), core::Date::fromYmd(2026, 1, 2));
}

// The settings are the table's first record: a backup (and the mark of its start) changes that one,
// wherever a window left the table, and leaves the table open or closed as it found it.
TEST_F(BackupSetTest, TheFirstSettingsRecordIsStampedAndTheTableLeftAsFound) {
    org.fill("FLAGNOTE", 1);
    dbf::Table& live = org.table("FLAGNOTE");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        org.setSetting("TRUEFALSE", true);
        org.setSetting("BACK_DATE", core::Date::fromYmd(2026, 1, 2));
        const std::string second = org.snapshot("FLAGNOTE").at(1);
        const auto onTheSecond = [&] {
            if (!open) return;
            live.open();
            live.last();
        };
        onTheSecond();
        backup::markBackupStarted(live);
        EXPECT_EQ(live.active(), open);
        live.open();
        live.first();
        EXPECT_FALSE(data::FLAGNOTE::TRUEFALSE.get(live));
        live.close();

        onTheSecond();
        write(org.backFolder);
        EXPECT_EQ(live.active(), open);
        if (open) EXPECT_EQ(live.state(), dbf::State::Browse);
        live.close();
        EXPECT_EQ(org.backDate(), kToday);
        EXPECT_EQ(org.snapshot("FLAGNOTE").at(1), second);
    }
}

// Settings of an older layout, without the fields a backup resets: the start is marked and the set
// written and dated all the same.
TEST_F(BackupSetTest, SettingsOfAnOlderLayoutAreBackedUp) {
    olderSettingsLayout(org, {"FLAG_4", "NUMBER", "TRUEFALSE"});
    dbf::Table& live = org.table("FLAGNOTE");
    EXPECT_NO_THROW(backup::markBackupStarted(live));
    EXPECT_FALSE(live.active());
    EXPECT_EQ(write(org.backFolder).outcome, backup::BackupOutcome::Written);
    EXPECT_EQ(org.backDate(), kToday);
    EXPECT_EQ(dbf::readFieldDefs(org.backFolder + backup::setFileName(kLicence, 'Z')).size(),
              dbf::readFieldDefs(live.filePath()).size());
}

// The spare table left open on another file of the folder (as another step may leave it): the set is
// written into its own files, and the other file is left as it was.
TEST_F(BackupSetTest, TheSpareTableOpenOnAnotherFileIsNotWrittenInto) {
    const auto before = org.snapshotAll();
    fs::copy_file(org.table("CHECKINF").filePath(), org.backFolder + "OTHER.dbf");
    const std::string other = Organization::folderBytes(org.backFolder).at("OTHER.dbf");
    org.attach(org.backFolder);
    org.FromTo.setTableName("OTHER.dbf");
    org.FromTo.openWithoutIndex();
    backup::BackupRequest r{org.backFolder, kLicence, false, false, kToday};
    EXPECT_EQ(backup::writeBackupSet(r, org.FromTo, org.live(), {}, real).outcome, backup::BackupOutcome::Written);
    EXPECT_FALSE(org.FromTo.active());
    EXPECT_EQ(Organization::folderBytes(org.backFolder).at("OTHER.dbf"), other);
    org.FromTo.setTableName(backup::setFileName(kLicence, 'S'));
    org.FromTo.open();
    EXPECT_EQ(org.FromTo.recordCount(), static_cast<std::int64_t>(before.at("SITEINFO").size()));
    org.FromTo.close();
}

}  // namespace
