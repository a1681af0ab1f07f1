// Archiving old records and adding them back, without windows: what is chosen, what the archive
// file holds, what is deleted, what comes back, and that a failure at any step of a run leaves the
// live table whole and the archive file as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "ArchiveFixture.h"
#include "backup/AddBack.h"
#include "backup/Archive.h"
#include "backup/TableRows.h"
#include "core/Text.h"
#include "data/Filters.h"
#include "data/Records.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const core::Date kCutOff = core::Date::fromYmd(2023, 1, 1);

// The deals the date mode archives before the cut-off (filter mode 8).
backup::Selection oldDeals(dbf::Table& deals) {
    data::FilterParams p;
    p.mTestType = 8;
    p.mEndDate = kCutOff;
    return backup::selectRecords(deals, [&p](dbf::Table& t) { return data::dealInfoAccepts(p, t); });
}

backup::Selection oldChecks(dbf::Table& checks) {
    data::FilterParams p;
    p.mTestType = 2;
    p.mEndDate = kCutOff;
    return backup::selectRecords(checks, [&p](dbf::Table& t) { return data::checkInfoAccepts(p, t); });
}

// Makes a folder's files those of `files` again (the tables closed).
void putBack(const std::string& folder, const std::map<std::string, std::string>& files) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) fs::remove(e.path());
    for (const auto& [name, bytes] : files) std::ofstream(folder + name, std::ios::binary) << bytes;
}

// The archive folder, with FromTo attached to it as the window's location step leaves it.
std::string attached(ArchiveFixture& f, const std::string& name) {
    const std::string folder = f.org.folder(name);
    f.org.attach(folder);
    return folder;
}

class ArchiveTest : public ::testing::Test {
public:
    ArchiveFixture f;
    backup::FileSystem files;
    std::string archives = attached(f, "Archives");

    backup::ArchiveTarget target(char letter) { return {archives, kLicence, letter}; }

    // One whole run: choose, write the archive, delete; the deleted and kept counts.
    backup::ArchiveDeleted archiveDeals(backup::FileSystem& fs) {
        dbf::Table& deals = f.org.table("DEALINFO");
        deals.open();
        const backup::Selection chosen = oldDeals(deals);
        backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, fs);
        return backup::deleteArchived(deals, chosen, {}, [](dbf::Table& t) { t.pack(); }, fs);
    }
};

TEST_F(ArchiveTest, OldDealsGoToTheArchiveAndComeBackWhole) {
    const Snapshot before = f.org.snapshot("DEALINFO");
    const backup::ArchiveDeleted done = archiveDeals(files);
    EXPECT_EQ(done.deleted, 4);  // closed before the cut-off, "OPEN-B4" and the deal without cost
    EXPECT_EQ(done.kept, 0);

    // The recent deals stay, the deal closed on the cut-off day among them.
    EXPECT_EQ(f.serials("DEALINFO"), (std::vector<std::string>{"   10003", "   10004", "   10006"}));
    // The archive holds the old ones with every value, INITIAL included, and no index.
    const Snapshot archived = f.fileSnapshot(archives + "A12345R.dbf");
    ASSERT_EQ(archived.size(), 4u);
    EXPECT_NE(archived[0].find("JKL"), std::string::npos) << archived[0];
    EXPECT_FALSE(fs::exists(archives + "A12345R.mdx"));
    EXPECT_FALSE(fs::exists(f.org.dataFolder + "archive-work test")) << "the work copy is taken away";

    const backup::AddBackResult back = backup::addBack(backup::AddBackKind::Deals, archives, "A12345R.dbf",
                                                       f.org.FromTo, f.org.table("DEALINFO"), files);
    EXPECT_EQ(back.added, 4);
    EXPECT_EQ(back.skipped, 0);
    EXPECT_EQ(sorted(f.org.snapshot("DEALINFO")), sorted(before));
}

TEST_F(ArchiveTest, ADealIsFoundAmongEveryRowOfItsSerialNumber) {
    // Three deals share a serial number under three games; the archive holds the third and a fourth.
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.emptyTable();
    for (const char* form : {"AA-1", "BB-2", "CC-3"}) f.addDeal("  777777", form, core::Date::fromYmd(2020, 1, 1));
    f.addDeal("  777777", "DD-4", core::Date::fromYmd(2020, 1, 1));
    deals.open();
    backup::Selection chosen = backup::selectRecords(deals, [](dbf::Table& t) {
        const std::string form = data::DEALINFO::MANF_FORM.get(t);
        return form == "CC-3" || form == "DD-4";
    });
    backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files);
    // Only DD-4 is deleted (its archive copy is then the one that is missing from the table).
    backup::Selection dd = chosen;
    dd.records.erase(dd.records.begin());
    dd.rows.erase(dd.rows.begin());
    backup::deleteArchived(deals, dd, {}, [](dbf::Table& t) { t.pack(); }, files);
    const backup::AddBackResult r = backup::addBack(backup::AddBackKind::Deals, archives, "A12345R.dbf",
                                                    f.org.FromTo, deals, files);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(f.org.snapshot("DEALINFO").size(), 4u);
}

TEST_F(ArchiveTest, ArchivingTheSameRecordsTwiceKeepsOneCopyOfEach) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = oldChecks(checks);
    ASSERT_EQ(chosen.size(), 3u);  // two of them alike in every value
    EXPECT_EQ(backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files).added, 3);
    const backup::ArchiveWritten again = backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyThere, 3);
    EXPECT_EQ(f.fileSnapshot(archives + "A12345C.dbf").size(), 3u);
    // Both alike records are deleted, and both come back.
    backup::deleteArchived(checks, chosen, {}, [](dbf::Table& t) { t.pack(); }, files);
    EXPECT_EQ(backup::addBack(backup::AddBackKind::FinancialRecords, archives, "A12345C.dbf", f.org.FromTo, checks,
                              files)
                  .added,
              3);
}

// A record corrected in the table after it was archived (its amount another now) is a record of its
// own: archived again, it is added beside the copy of its old state.
TEST_F(ArchiveTest, ARecordThatDiffersOnlyInItsAmountIsNotTakenForTheArchivedOne) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    backup::Selection chosen = oldChecks(checks);
    ASSERT_EQ(chosen.size(), 3u);
    backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    checks.gotoBookmark(chosen.records[0]);
    checks.edit();
    data::CHECKINF::CHK_AMT.set(checks, data::CHECKINF::CHK_AMT.get(checks) + core::Amount::fromDollars(1));
    checks.post();
    chosen = oldChecks(checks);
    const backup::ArchiveWritten again = backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    EXPECT_EQ(again.added, 1);
    EXPECT_EQ(again.alreadyThere, 2);
    EXPECT_EQ(f.fileSnapshot(archives + "A12345C.dbf").size(), 4u);
}

// Records are compared value by value, each whole: a payee holding a NUL byte (from a file of
// elsewhere) whose text after it was moved into the comment is a record of its own, archived again
// and so never deleted without a copy in the archive.
TEST_F(ArchiveTest, ATextMovedAcrossANulByteIntoTheNextFieldMakesAnotherRecord) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    backup::Selection chosen = oldChecks(checks);
    ASSERT_EQ(chosen.size(), 3u);
    const auto setTexts = [&](const std::string& payee, const std::string& comment) {
        checks.gotoBookmark(chosen.records[0]);
        checks.edit();
        checks.field("PAY_TO").setString(payee);
        checks.field("COMMENT").setString(comment);
        checks.post();
    };
    setTexts(std::string("HALL\0RENT", 9), "JAN");
    chosen = oldChecks(checks);
    backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    setTexts("HALL", std::string("RENT\0JAN", 8));
    chosen = oldChecks(checks);
    const backup::ArchiveWritten again = backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    EXPECT_EQ(again.added, 1);
    EXPECT_EQ(again.alreadyThere, 2);
    const Snapshot archived = f.fileSnapshot(archives + "A12345C.dbf");
    ASSERT_EQ(archived.size(), 4u);
    EXPECT_EQ(std::count_if(archived.begin(), archived.end(),
                            [](const std::string& r) { return r.find(std::string("|HALL\0RENT|JAN|", 15)) != r.npos; }),
              1);
    EXPECT_NE(archived[3].find(std::string("|HALL|RENT\0JAN|", 15)), std::string::npos) << "added at the end";
}

// A fault of the file system is told with the file it concerns, when it names one.
TEST(ArchiveMessages, AFileSystemFaultNamesItsFile) {
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_EQ(backup::describeError(fs::filesystem_error("copy", fs::path("/x/A12345C.dbf"), full)),
              full.message() + " (/x/A12345C.dbf)");
    EXPECT_EQ(backup::describeError(fs::filesystem_error("copy", full)), full.message());
    EXPECT_EQ(backup::describeError(std::runtime_error("THE DISK IS FULL")), "THE DISK IS FULL");
}

TEST_F(ArchiveTest, AGameADealTookUpMeanwhileIsNotDeleted) {
    dbf::Table& games = f.org.table("GAMEINFO");
    dbf::Table& deals = f.org.table("DEALINFO");
    games.open();
    deals.open();
    const backup::Selection unused = backup::unusedGames(games, deals);
    ASSERT_EQ(unused.size(), 2u);  // XX-9 (kind 2) and ZZ-7; games are keyed in capitals
    backup::writeArchive(target('G'), games, unused, f.org.FromTo, files);
    deals.close();
    f.addDeal("   55555", "ZZ-7", core::Date());
    deals.open();
    const std::set<std::string> inUse = backup::gameKeysInUse(deals);
    const backup::ArchiveDeleted done = backup::deleteArchived(
        games, unused,
        [&inUse](dbf::Table& g) { return inUse.count(core::upperCase(data::GAMEINFO::MANF_FORM.get(g))) == 0; },
        [](dbf::Table& t) { t.pack(); }, files);
    EXPECT_EQ(done.deleted, 1);
    EXPECT_EQ(done.kept, 1);
    EXPECT_EQ(f.keys("GAMEINFO"), (std::vector<std::string>{"AB-1", "zz-7"}));
    // Each archived game keeps its own kind.
    const Snapshot archived = f.fileSnapshot(archives + "A12345G.dbf");
    ASSERT_EQ(archived.size(), 2u);
    EXPECT_EQ(archived[0].substr(0, 5), "XX-9|");
    EXPECT_NE(archived[0].find("|2|"), std::string::npos) << archived[0];
}

TEST_F(ArchiveTest, AnArchiveIsNeverWrittenIntoTheDataFolder) {
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    for (const std::string& folder : {f.org.dataFolder, f.org.dataFolder + "." + std::string(1, fs::path::preferred_separator)}) {
        backup::ArchiveTarget t{folder, kLicence, 'R'};
        try {
            backup::writeArchive(t, deals, chosen, f.org.FromTo, files);
            ADD_FAILURE() << "written into " << folder;
        } catch (const backup::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find("NEVER WRITTEN INTO YOUR DATA FOLDER"), std::string::npos);
        }
    }
    EXPECT_FALSE(fs::exists(f.org.dataFolder + "A12345R.dbf"));
}

// A damaged or foreign archive file: refused before anything changes, naming the file and the fault.
TEST_F(ArchiveTest, ADamagedArchiveIsRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> damage;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 40); }, "A12345R.dbf"},
        {"not a table", [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "hello"; },
         "NOT A READABLE DBASE FILE"},
        {"another table's file",
         [this](const std::string& p) { fs::copy_file(f.org.dataFolder + "CheckInf.dbf", p, fs::copy_options::overwrite_existing); },
         "HAS NO FIELD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture g;
        const std::string folder = attached(g, "Archives");
        dbf::Table& deals = g.org.table("DEALINFO");
        deals.open();
        const backup::Selection chosen = oldDeals(deals);
        backup::writeArchive({folder, kLicence, 'R'}, deals, chosen, g.org.FromTo, files);
        c.damage(folder + "A12345R.dbf");
        const auto archiveBytes = Organization::folderBytes(folder);
        deals.close();
        const Snapshot live = g.org.snapshot("DEALINFO");

        deals.open();
        try {
            backup::writeArchive({folder, kLicence, 'R'}, deals, chosen, g.org.FromTo, files);
            ADD_FAILURE() << "added to a damaged archive";
        } catch (const backup::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("A12345R.dbf"), std::string::npos) << e.what();
        }
        try {
            backup::addBack(backup::AddBackKind::Deals, folder, "A12345R.dbf", g.org.FromTo, deals, files);
            ADD_FAILURE() << "read a damaged archive";
        } catch (const backup::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find("NOTHING WAS ADDED"), std::string::npos) << e.what();
        }
        deals.close();
        EXPECT_EQ(Organization::folderBytes(folder), archiveBytes);
        EXPECT_EQ(g.org.snapshot("DEALINFO"), live);
    }
}

// A failure at each file operation of a run in turn (the archive written, the live table copied,
// records deleted, the table packed): the run either completes or leaves the live table whole and
// the archive file as it was.
TEST_F(ArchiveTest, AFailureAtAnyStepLeavesTheLiveTableWhole) {
    // The archive folder holds an archive from an earlier run: the run adds to it. Each try starts
    // from the same files.
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    backup::Selection first = oldDeals(deals);
    first.records.resize(1);
    first.rows.resize(1);
    backup::writeArchive(target('R'), deals, first, f.org.FromTo, files);
    deals.close();
    const Snapshot live = f.org.snapshot("DEALINFO");
    const std::string archive = archives + "A12345R.dbf";
    const Snapshot archived = f.fileSnapshot(archive);
    const auto dataFiles = Organization::folderBytes(f.org.dataFolder);
    const auto archiveFiles = Organization::folderBytes(archives);

    int failures = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 3000) << "the run never completes";
        FailAt failing(n);
        deals.open();
        const backup::Selection chosen = oldDeals(deals);
        bool done = false;
        try {
            backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, failing);
            backup::deleteArchived(deals, chosen, {}, [](dbf::Table& t) { t.pack(); }, failing);
            done = true;
        } catch (const backup::ArchiveError& e) {
            EXPECT_TRUE(failing.failed()) << e.what();
        }
        deals.close();
        f.org.FromTo.close();
        if (!done) {
            ++failures;
            ASSERT_EQ(f.org.snapshot("DEALINFO"), live) << "failure at operation " << n;
            // The archive as it was, or whole with every chosen record (a failure after it was written).
            const Snapshot now = f.fileSnapshot(archive);
            ASSERT_TRUE(now == archived || now.size() == chosen.size()) << "failure at operation " << n;
        } else {
            EXPECT_EQ(f.fileSnapshot(archive).size(), chosen.size());
            EXPECT_EQ(f.org.snapshot("DEALINFO").size(), live.size() - chosen.size());
            if (!failing.failed()) break;
        }
        putBack(f.org.dataFolder, dataFiles);
        putBack(archives, archiveFiles);
    }
    EXPECT_GT(failures, 10);
}

TEST_F(ArchiveTest, AFailureWhileAddingBackLeavesTheTableAsItWas) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = oldChecks(checks);
    backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    backup::deleteArchived(checks, chosen, {}, [](dbf::Table& t) { t.pack(); }, files);
    const Snapshot live = f.org.snapshot("CHECKINF");
    const std::string table = fs::path(checks.tableName()).stem().string();
    int failures = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 3000);
        FailAt failing(n);
        try {
            backup::addBack(backup::AddBackKind::FinancialRecords, archives, "A12345C.dbf", f.org.FromTo, checks,
                            failing);
        } catch (const backup::ArchiveError& e) {
            ++failures;
            EXPECT_TRUE(failing.failed()) << e.what();
            EXPECT_NE(std::string(e.what()).find("NOTHING WAS ADDED: YOUR TABLE " + table + " IS AS IT WAS."),
                      std::string::npos)
                << e.what();
            EXPECT_FALSE(checks.active()) << "failure at operation " << n;
            ASSERT_EQ(f.org.snapshot("CHECKINF"), live) << "failure at operation " << n;
            continue;
        }
        EXPECT_EQ(f.org.snapshot("CHECKINF").size(), live.size() + chosen.size());
        break;
    }
    EXPECT_GT(failures, 0) << "the failing disk never reached the table's writes";
}

// A file system that damages the new archive file as it is renamed into place: the read-back after
// the rename finds it, and the archive file as it was comes back.
TEST_F(ArchiveTest, AnArchiveThatDoesNotReadBackIsNotKept) {
    struct Damaging : backup::FileSystem {
        void rename(const std::string& from, const std::string& to) override {
            backup::FileSystem::rename(from, to);
            if (from.find(".new.dbf") != std::string::npos) fs::resize_file(to, fs::file_size(to) - 10);
        }
    } damaging;
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    backup::Selection chosen = oldDeals(deals);
    backup::Selection first = chosen;
    first.records.resize(1);
    first.rows.resize(1);
    backup::writeArchive(target('R'), deals, first, f.org.FromTo, files);
    const auto before = Organization::folderBytes(archives);
    try {
        backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, damaging);
        ADD_FAILURE() << "a damaged archive was kept";
    } catch (const backup::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("DID NOT READ BACK AS WRITTEN"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(archives), before);
}

// Records added to an archive file that already holds one: the read-back compares the file's
// records, then the ones added, with the new file record by record. A record changed as the new file
// is renamed into place is found and named (and the archive file as it was comes back); written
// again unharmed, the file holds the one it had and the others added after it.
TEST_F(ArchiveTest, TheReadBackNamesTheRecordThatDiffersAmongTheOnesAdded) {
    struct Changing : backup::FileSystem {
        void rename(const std::string& from, const std::string& to) override {
            backup::FileSystem::rename(from, to);
            if (from.find(".new.dbf") == std::string::npos) return;
            std::fstream file(to, std::ios::binary | std::ios::in | std::ios::out);
            char head[12];
            file.read(head, sizeof head);
            const auto recLen = static_cast<std::streamoff>(static_cast<unsigned char>(head[10]) |
                                                            static_cast<unsigned char>(head[11]) << 8);
            file.seekp(static_cast<std::streamoff>(fs::file_size(to)) - 1 - recLen + 1);  // the last record's first field
            file.put('#');
        }
    } changing;
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    ASSERT_GE(chosen.size(), 3u);
    backup::Selection first = chosen;
    first.records.resize(1);
    first.rows.resize(1);
    backup::writeArchive(target('R'), deals, first, f.org.FromTo, files);
    const auto before = Organization::folderBytes(archives);
    try {
        backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, changing);
        ADD_FAILURE() << "a changed archive was kept";
    } catch (const backup::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("RECORD " + std::to_string(chosen.size()) + " DIFFERS"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(archives), before);

    const backup::ArchiveWritten written = backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files);
    EXPECT_EQ(written.alreadyThere, 1);
    EXPECT_EQ(written.added, static_cast<std::int64_t>(chosen.size()) - 1);
    EXPECT_EQ(written.inFile, static_cast<std::int64_t>(chosen.size()));
}

}  // namespace
