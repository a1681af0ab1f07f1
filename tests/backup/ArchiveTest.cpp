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
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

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

// A file system that changes the first field of some records of the new archive file as it renames
// it into place (records counted from 0, or from the end when negative).
struct ChangingRecords : backup::FileSystem {
    explicit ChangingRecords(std::vector<int> records) : records(std::move(records)) {}
    void rename(const std::string& from, const std::string& to) override {
        backup::FileSystem::rename(from, to);
        if (from.find(".new.dbf") == std::string::npos) return;
        std::fstream file(to, std::ios::binary | std::ios::in | std::ios::out);
        unsigned char head[12];
        file.read(reinterpret_cast<char*>(head), sizeof head);
        const std::streamoff count = head[4] | head[5] << 8 | head[6] << 16;
        const std::streamoff header = head[8] | head[9] << 8;
        const std::streamoff recLen = head[10] | head[11] << 8;
        for (const int r : records) {
            file.seekp(header + (r < 0 ? count + r : r) * recLen + 1);
            file.put('#');
        }
    }
    std::vector<int> records;
};

class ArchiveTest : public ::testing::Test {
public:
    ArchiveFixture f;
    backup::FileSystem files;
    std::string archives = attached(f, "Archives");

    backup::ArchiveTarget target(char letter) { return {archives, kLicence, letter}; }

    // The old checks of the open register, written to the checks' archive file.
    backup::Selection archiveOldChecks(dbf::Table& checks) {
        const backup::Selection chosen = oldChecks(checks);
        backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
        return chosen;
    }
    // Deletes the chosen records from the table by a pack, as the archive window does.
    backup::ArchiveDeleted deleteByPack(dbf::Table& t, const backup::Selection& chosen) {
        return backup::deleteArchived(t, chosen, {}, [](dbf::Table& table) { table.pack(); }, files);
    }

    // The old deals of the open table, the first of them in the archive file already (from an
    // earlier run, written through `fs`).
    backup::Selection oldDealsOneArchived(dbf::Table& deals, backup::FileSystem& fs) {
        const backup::Selection chosen = oldDeals(deals);
        backup::Selection first = chosen;
        first.records.resize(1);
        first.rows.resize(1);
        EXPECT_EQ(backup::writeArchive(target('R'), deals, first, f.org.FromTo, fs).keptCopy, "")
            << "a first run keeps no copy";
        return chosen;
    }
    // The names of the files in the archive folder.
    std::vector<std::string> archiveNames() {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : Organization::folderBytes(archives)) names.push_back(name);
        return names;
    }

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
    deleteByPack(checks, chosen);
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
// The archive folder anywhere, or beside the data folder (where the journal also takes away what the
// run made when it is rolled back).
TEST_F(ArchiveTest, AFailureAtAnyStepLeavesTheLiveTableWhole) {
  for (const std::string where : {"Archives", "ZIRIVIRO/Archives"}) {
    SCOPED_TRACE(where);
    archives = attached(f, where);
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
        backup::ArchiveWritten written;
        try {
            written = backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, failing);
            backup::deleteArchived(deals, chosen, {}, [](dbf::Table& t) { t.pack(); }, failing);
            done = true;
        } catch (const backup::ArchiveError& e) {
            EXPECT_TRUE(failing.failed()) << e.what();
            // The disk failed once: whatever the run had changed was put back.
            EXPECT_EQ(std::string(e.what()).find("COULD NOT BE PUT BACK"), std::string::npos) << e.what();
            EXPECT_FALSE(f.org.FromTo.active()) << "failure at operation " << n;
            if (std::string(e.what()).rfind("DELETING", 0) == 0) EXPECT_FALSE(deals.active()) << e.what();
        }
        deals.close();
        f.org.FromTo.close();
        if (!done) {
            ++failures;
            // Nothing of the run beside the archive file: no new file, no copy of the old one.
            std::vector<std::string> names;
            for (const auto& [name, bytes] : Organization::folderBytes(archives)) names.push_back(name);
            EXPECT_EQ(names, std::vector<std::string>{"A12345R.dbf"}) << "failure at operation " << n;
            ASSERT_EQ(f.org.snapshot("DEALINFO"), live) << "failure at operation " << n;
            // The archive as it was, or whole with every chosen record (a failure after it was written).
            const Snapshot now = f.fileSnapshot(archive);
            ASSERT_TRUE(now == archived || now.size() == chosen.size()) << "failure at operation " << n;
        } else {
            // Nothing of the run beside the archive file but a copy of it the run could not take away,
            // which it names.
            std::vector<std::string> left{"A12345R.dbf"};
            if (!written.keptCopy.empty()) {
                left.push_back("A12345R.old.dbf");
                EXPECT_EQ(written.keptCopy, archives + "A12345R.old.dbf");
            }
            EXPECT_EQ(archiveNames(), left) << "failure at operation " << n;
            EXPECT_EQ(f.fileSnapshot(archive).size(), chosen.size());
            EXPECT_EQ(f.org.snapshot("DEALINFO").size(), live.size() - chosen.size());
            if (!failing.failed()) break;
        }
        putBack(f.org.dataFolder, dataFiles);
        putBack(archives, archiveFiles);
    }
    EXPECT_GT(failures, 10);
    putBack(f.org.dataFolder, dataFiles);
  }
}

TEST_F(ArchiveTest, AFailureWhileAddingBackLeavesTheTableAsItWas) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = archiveOldChecks(checks);
    deleteByPack(checks, chosen);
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
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "an archive written before" : "no archive before");
        fs::remove(archives + "A12345R.dbf");
        if (earlier) {
            backup::Selection first = chosen;
            first.records.resize(1);
            first.rows.resize(1);
            backup::writeArchive(target('R'), deals, first, f.org.FromTo, files);
        }
        const auto before = Organization::folderBytes(archives);
        try {
            backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, damaging);
            ADD_FAILURE() << "a damaged archive was kept";
        } catch (const backup::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find("DID NOT READ BACK AS WRITTEN"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("COULD NOT BE PUT BACK"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Organization::folderBytes(archives), before);
    }
}

// Records added to an archive file that already holds one: the read-back compares the file's
// records, then the ones added, with the new file record by record. A record changed as the new file
// is renamed into place is found and named (and the archive file as it was comes back); written
// again unharmed, the file holds the one it had and the others added after it.
TEST_F(ArchiveTest, TheReadBackNamesTheRecordThatDiffersAmongTheOnesAdded) {
    ChangingRecords changing({-1});  // the last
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

// A record the table holds twice alike, once in the archive already: the second is added, so each
// record deleted has its own copy in the archive.
TEST_F(ArchiveTest, ARecordHeldTwiceAndArchivedOnceIsArchivedAgain) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = oldChecks(checks);
    ASSERT_EQ(chosen.size(), 3u);  // the second and third alike in every value
    ASSERT_EQ(chosen.rows[1], chosen.rows[2]);
    backup::Selection one = chosen;
    one.records = {chosen.records[1]};
    one.rows = {chosen.rows[1]};
    backup::writeArchive(target('C'), checks, one, f.org.FromTo, files);
    const backup::ArchiveWritten again = backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    EXPECT_EQ(again.alreadyThere, 1);
    EXPECT_EQ(again.added, 2);
    EXPECT_EQ(again.inFile, 3);
    EXPECT_EQ(f.fileSnapshot(archives + "A12345C.dbf").size(), 3u);
}

// Records that are all in the archive already: nothing is written, not even a copy of the file, so
// a disk that would fail at the first change does not stop it.
TEST_F(ArchiveTest, RecordsAllInTheArchiveAlreadyWriteNothing) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = archiveOldChecks(checks);
    const auto before = Organization::folderBytes(archives);
    FailAt failing(1);
    const backup::ArchiveWritten again = backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, failing);
    EXPECT_FALSE(failing.failed());
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyThere, static_cast<std::int64_t>(chosen.size()));
    EXPECT_EQ(Organization::folderBytes(archives), before);
}

// Records added to an archive file: the folder holds the archive file afterwards and nothing else
// of the run (neither the new file nor the old one kept beside it).
TEST_F(ArchiveTest, AddingToAnArchiveLeavesOnlyTheArchiveFile) {
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDealsOneArchived(deals, files);
    EXPECT_EQ(backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files).keptCopy, "");
    EXPECT_EQ(archiveNames(), std::vector<std::string>{"A12345R.dbf"});
}

// A file system that refuses to remove the copy of the archive file kept during a run.
struct KeepingCopies : backup::FileSystem {
    void remove(const std::string& path) override {
        if (path.find(".old.dbf") != std::string::npos)
            throw fs::filesystem_error("remove", path, std::make_error_code(std::errc::permission_denied));
        backup::FileSystem::remove(path);
    }
};

// The copy of the archive file as it was, kept beside it while the new one takes its place, that
// cannot be taken away afterwards: the run completes and names it, and why; the copy is the archive
// file as it was, and the archive file holds every record of it and the ones added.
TEST_F(ArchiveTest, ACopyOfTheArchiveThatCannotBeRemovedIsNamed) {
    KeepingCopies keeping;
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDealsOneArchived(deals, keeping);
    const std::string before = Organization::folderBytes(archives).at("A12345R.dbf");
    const backup::ArchiveWritten written = backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, keeping);
    EXPECT_EQ(written.added, static_cast<std::int64_t>(chosen.size()) - 1);
    EXPECT_EQ(written.keptCopy, archives + "A12345R.old.dbf");
    EXPECT_NE(written.keptCopyFault.find(std::make_error_code(std::errc::permission_denied).message()),
              std::string::npos)
        << written.keptCopyFault;
    EXPECT_EQ(Organization::folderBytes(archives).at("A12345R.old.dbf"), before);
    EXPECT_EQ(f.fileSnapshot(archives + "A12345R.dbf").size(), chosen.size());
}

// A stop of the program at each change of a run that adds to an archive file beside the data folder,
// followed by the start-up: nothing of the run is left beside the archive file (no new file, no copy
// of the file as it was, no part of such a copy), and the archive file is as it was or holds every
// chosen record.
TEST_F(ArchiveTest, AStopWhileAddingToAnArchiveLeavesOnlyTheArchiveFile) {
    archives = attached(f, "ZIRIVIRO/Archives");
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDealsOneArchived(deals, files);
    deals.close();
    f.org.FromTo.close();
    const std::string archive = archives + "A12345R.dbf";
    const Snapshot archived = f.fileSnapshot(archive);
    const auto dataFiles = Organization::folderBytes(f.org.dataFolder);
    const auto archiveFiles = Organization::folderBytes(archives);
    const std::string root = fs::path(f.org.dataFolder).parent_path().parent_path().string();
    int tried = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 500) << "the run never completes";
        const test::Stop stop = test::stopAt(root, n, [&] {
            dbf::journal::Unit run(f.org.dataFolder, kLicence, "THE ARCHIVE");
            deals.open();
            backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files);
            run.commit();
        });
        ASSERT_NE(stop, test::Stop::Crashed) << "change " << n;
        if (stop == test::Stop::Completed) break;
        ++tried;
        dbf::journal::recover(f.org.dataFolder, kLicence);
        EXPECT_EQ(archiveNames(), std::vector<std::string>{"A12345R.dbf"}) << "stopped before change " << n;
        const Snapshot now = f.fileSnapshot(archive);
        EXPECT_TRUE(now == archived || now.size() == chosen.size()) << "stopped before change " << n;
        putBack(f.org.dataFolder, dataFiles);
        putBack(archives, archiveFiles);
    }
    EXPECT_GT(tried, 5);
}

// A new archive file that does not read back in its place, and the archive file as it was that
// cannot be put back either: the person is told where that file is kept, and it is there, in the
// archive folder anywhere or beside the data folder (where the run's unit takes away what it made).
TEST_F(ArchiveTest, AnArchiveFileThatCannotBePutBackIsKeptWhereTheMessageSays) {
    struct Failing : backup::FileSystem {
        void rename(const std::string& from, const std::string& to) override {
            if (from.find(".old.dbf") != std::string::npos)
                throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::io_error));
            backup::FileSystem::rename(from, to);
            if (from.find(".new.dbf") != std::string::npos) fs::resize_file(to, fs::file_size(to) - 10);
        }
    } failing;
    for (const std::string where : {"Archives", "ZIRIVIRO/Archives"}) {
        SCOPED_TRACE(where);
        archives = attached(f, where);
        dbf::Table& deals = f.org.table("DEALINFO");
        deals.open();
        const backup::Selection chosen = oldDealsOneArchived(deals, files);
        const std::string before = Organization::folderBytes(archives).at("A12345R.dbf");
        const std::string kept = archives + "A12345R.old.dbf";
        try {
            backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, failing);
            ADD_FAILURE() << "a damaged archive was kept";
        } catch (const backup::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find("IT IS KEPT AS " + kept + "."), std::string::npos) << e.what();
        }
        deals.close();
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(Organization::folderBytes(archives).at("A12345R.old.dbf"), before);
    }
}

// Fails the next flush of the journal once armed, as a disk that cannot write it.
struct JournalDisk : files::Gate {
    JournalDisk() { files::addGate(this); }
    ~JournalDisk() override { files::removeGate(this); }
    void before(const files::Change&) override {}
    void flushing(const std::string& path) override {
        if (!armed || fs::path(path).filename() != dbf::journal::kFileName) return;
        armed = false;
        throw files::Error(path, "Writing " + path + " to the disk failed: Input/output error");
    }
    bool armed = false;
};

// The same beside the data folder, where the run's unit cannot be told to keep that copy (the journal
// cannot be written): the message names the copy and says it could not be kept, never that it is kept,
// and the rollback takes it away.
TEST_F(ArchiveTest, ACopyTheRunCannotKeepIsNotToldAsKept) {
    JournalDisk journal;
    struct Failing : backup::FileSystem {
        explicit Failing(JournalDisk& j) : journal(j) {}
        void rename(const std::string& from, const std::string& to) override {
            if (from.find(".old.dbf") != std::string::npos) {
                journal.armed = true;
                throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::io_error));
            }
            backup::FileSystem::rename(from, to);
            if (from.find(".new.dbf") != std::string::npos) fs::resize_file(to, fs::file_size(to) - 10);
        }
        JournalDisk& journal;
    } failing(journal);
    archives = attached(f, "ZIRIVIRO/Archives");
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDealsOneArchived(deals, files);
    const std::string kept = archives + "A12345R.old.dbf";
    try {
        backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, failing);
        ADD_FAILURE() << "a damaged archive was kept";
    } catch (const backup::ArchiveError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("THE ARCHIVE FILE AS IT WAS COULD NOT BE PUT BACK ("), std::string::npos) << text;
        EXPECT_NE(text.find("; ITS COPY " + kept + " COULD NOT BE KEPT ("), std::string::npos) << text;
        EXPECT_EQ(text.find("IS KEPT AS"), std::string::npos) << text;
    }
    deals.close();
    EXPECT_FALSE(journal.armed) << "the copy was never asked to be kept";
    EXPECT_FALSE(fs::exists(kept));
}

// A first archive file beside the data folder that does not read back in its place and cannot be
// taken away either: there was no archive file before, so no copy is told of (kept or not), even
// when the journal cannot be written; the rollback of the run takes the damaged file away.
TEST_F(ArchiveTest, AFirstArchiveThatCannotBeTakenAwayTellsOfNoCopy) {
    JournalDisk journal;
    struct Failing : backup::FileSystem {
        explicit Failing(JournalDisk& j) : journal(j) {}
        void rename(const std::string& from, const std::string& to) override {
            backup::FileSystem::rename(from, to);
            if (from.find(".new.dbf") != std::string::npos) fs::resize_file(to, fs::file_size(to) - 10);
        }
        void remove(const std::string& path) override {
            if (fs::path(path).filename() == "A12345R.dbf") {
                journal.armed = true;
                throw fs::filesystem_error("remove", path, std::make_error_code(std::errc::io_error));
            }
            backup::FileSystem::remove(path);
        }
        JournalDisk& journal;
    } failing(journal);
    archives = attached(f, "ZIRIVIRO/Archives");
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    try {
        backup::writeArchive(target('R'), deals, oldDeals(deals), f.org.FromTo, failing);
        ADD_FAILURE() << "a damaged archive was kept";
    } catch (const backup::ArchiveError& e) {
        const std::string text = e.what();
        const std::string lost = "\n\rTHE ARCHIVE FILE AS IT WAS COULD NOT BE PUT BACK (";
        const std::size_t at = text.find(lost);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.substr(at), lost + std::make_error_code(std::errc::io_error).message() + " (" + archives +
                                       "A12345R.dbf)).")
            << text;
    }
    deals.close();
    EXPECT_TRUE(journal.armed) << "the journal was written for a copy that was never made";
    EXPECT_EQ(archiveNames(), std::vector<std::string>{});
}

// A folder (not a file) under the archive file's name: told as such, and the folder left alone.
TEST_F(ArchiveTest, AFolderUnderTheArchivesNameIsTold) {
    fs::create_directory(archives + "A12345R.dbf");
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    try {
        backup::writeArchive(target('R'), deals, oldDeals(deals), f.org.FromTo, files);
        ADD_FAILURE() << "written over a folder";
    } catch (const backup::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("THE NAME A12345R.dbf IS TAKEN BY A FOLDER OR DEVICE IN " + archives),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fs::is_directory(archives + "A12345R.dbf"));
}

// The games the deals use are those of every deal, the ones the deal window's filter hides too (a
// game a hidden deal uses is not archived); the filter is the window's again afterwards.
TEST_F(ArchiveTest, TheGamesInUseAreThoseOfEveryDealWhateverTheFilter) {
    dbf::Table& games = f.org.table("GAMEINFO");
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.setOnFilterRecord([](dbf::Table& t) { return data::DEALINFO::MANF_FORM.get(t) != "AB-1"; });
    deals.setFiltered(true);
    games.open();
    deals.open();
    ASSERT_EQ(deals.recordCount(), 0);
    int seen = 0;
    const backup::Selection unused = backup::unusedGames(games, deals, [&seen] { ++seen; });
    EXPECT_EQ(f.keys("GAMEINFO").size(), 3u);
    EXPECT_EQ(seen, 3) << "one step for each game";
    ASSERT_EQ(unused.size(), 2u);
    EXPECT_TRUE(deals.filtered());
    EXPECT_EQ(deals.recordCount(), 0);
    deals.setOnFilterRecord({});
}

// Two records changed as the new file is renamed into place: the read-back names the first of them.
TEST_F(ArchiveTest, TheReadBackNamesTheFirstRecordThatDiffers) {
    ChangingRecords changing({1, -1});  // the second and the last
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    ASSERT_GE(chosen.size(), 3u);
    const auto before = Organization::folderBytes(archives);
    try {
        backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, changing);
        ADD_FAILURE() << "a changed archive was kept";
    } catch (const backup::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("RECORD 2 DIFFERS"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(archives), before);
}

// The new archive file reaches the disk before it takes the place of the archive file: a disk that
// cannot force it there leaves the folder as it was.
TEST_F(ArchiveTest, ANewArchiveTheDiskCannotKeepIsNotPutInPlace) {
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    const auto before = Organization::folderBytes(archives);
    {
        test::FailingFlush disk(fs::path(archives).parent_path().string(), 1, "A12345R.new.dbf", true);
        EXPECT_THROW(backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files), backup::ArchiveError);
        EXPECT_TRUE(disk.failed());
    }
    EXPECT_EQ(Organization::folderBytes(archives), before);
}

// The deletion takes only records that are still what the archive holds: one changed since it was
// chosen stays. The rest are gone from the file itself (the table packed), and the table is closed
// afterwards.
TEST_F(ArchiveTest, ARecordChangedSinceItWasChosenIsNotDeleted) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = oldChecks(checks);
    ASSERT_EQ(chosen.size(), 3u);
    backup::writeArchive(target('C'), checks, chosen, f.org.FromTo, files);
    checks.gotoBookmark(chosen.records[0]);
    checks.edit();
    data::CHECKINF::PAY_TO.set(checks, std::string("CORRECTED"));
    checks.post();
    const backup::ArchiveDeleted done = deleteByPack(checks, chosen);
    EXPECT_EQ(done.deleted, 2);
    EXPECT_EQ(done.kept, 1);
    EXPECT_FALSE(checks.active());
    const Snapshot left = f.org.snapshot("CHECKINF");
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NE(left[0].find("|CORRECTED|"), std::string::npos) << left[0];
    checks.open();
    EXPECT_EQ(checks.physicalCount(), 3) << "the deleted records are gone from the file";
    checks.close();
}

// The live table as the window leaves it: a record being changed or added and not posted is not
// written by the deletion; a filter hiding chosen records does not keep them from being deleted.
TEST_F(ArchiveTest, TheDeletionWritesNothingNotPostedAndSeesPastTheFilter) {
    struct Case {
        const char* what;
        std::function<void(dbf::Table&)> leave;
    };
    const Case cases[] = {
        {"a record changed", [](dbf::Table& t) { t.open(); t.last(); t.edit(); data::CHECKINF::PAY_TO.set(t, std::string("NOT POSTED")); }},
        {"a record added", [](dbf::Table& t) { t.open(); t.append(); data::CHECKINF::PAY_TO.set(t, std::string("NOT POSTED")); }},
        {"the chosen hidden", [](dbf::Table& t) {
             t.setOnFilterRecord([](dbf::Table& r) { return data::CHECKINF::CHK_NUM.get(r) == 103; });
             t.setFiltered(true);
             t.open();
         }},
    };
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = archiveOldChecks(checks);
    checks.close();
    const auto dataFiles = Organization::folderBytes(f.org.dataFolder);
    const Snapshot all = f.org.snapshot("CHECKINF");
    const Snapshot kept(all.begin() + 3, all.end());  // the chosen are the first three
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave(checks);
        const backup::ArchiveDeleted done =
            deleteByPack(checks, chosen);
        checks.setOnFilterRecord({});
        checks.setFiltered(false);
        EXPECT_EQ(done.deleted, 3);
        EXPECT_EQ(f.org.snapshot("CHECKINF"), kept);
        putBack(f.org.dataFolder, dataFiles);
    }
}

// A pack that loses a record it should have kept: the deletion is refused, told with both counts,
// and the table is as it was. A table the disk cannot put back is told so.
TEST_F(ArchiveTest, ADeletionThatGoesWrongIsToldAsItIs) {
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.open();
    const backup::Selection chosen = archiveOldChecks(checks);
    checks.close();
    const Snapshot live = f.org.snapshot("CHECKINF");
    checks.open();
    try {
        backup::deleteArchived(checks, chosen, {}, [](dbf::Table& t) {
            t.first();
            t.deleteRecord();
            t.pack();
        }, files);
        ADD_FAILURE() << "a record lost by the pack went unseen";
    } catch (const backup::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("THE TABLE HOLDS 1 RECORDS AFTER THE DELETION, NOT 2."), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("NONE WAS DELETED"), std::string::npos) << e.what();
    }
    EXPECT_EQ(f.org.snapshot("CHECKINF"), live);

    // The disk stops writing at each of its flushes in turn: the deletion is told undone and is, or
    // told not put back yet and put back at the next start.
    const std::string folder = fs::path(checks.filePath()).parent_path().string();
    const test::Snapshot before = test::snapshot(folder, true);
    int notPutBack = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 100);
        std::string told;
        checks.open();
        {
            test::FailingFlush disk(folder, n, "", true);
            try {
                deleteByPack(checks, chosen);
            } catch (const backup::ArchiveError& e) {
                told = e.what();
            }
            if (!disk.failed()) break;
        }
        ASSERT_FALSE(told.empty()) << "a failing disk told as a deletion made, at flush " << n;
        const bool undone = told.find("NONE WAS DELETED: YOUR TABLE") != std::string::npos;
        if (!undone) {
            ++notPutBack;
            EXPECT_NE(told.find("COULD NOT BE PUT BACK AS IT WAS YET"), std::string::npos) << told;
        }
        // (A rollback whose files could not be forced to the disk leaves its journal too: the next
        // start rolls it back again, to the same files.)
        const dbf::journal::Recovery back = dbf::journal::recover(folder, backup::licenceOf(checks));
        if (!undone) EXPECT_EQ(back.outcome, dbf::journal::Recovery::Outcome::Undone) << told;
        ASSERT_EQ(test::differences(before, test::snapshot(folder, true)), "") << told;
    }
    EXPECT_GT(notPutBack, 0);
}

// The spare table left open on another file of the folder (as another step may leave it): the
// archive is written into its own file, and the other file is left as it was.
TEST_F(ArchiveTest, TheSpareTableOpenOnAnotherFileIsNotWrittenInto) {
    fs::copy_file(f.org.dataFolder + "CheckInf.dbf", archives + "OTHER.dbf");
    const auto before = Organization::folderBytes(archives);
    f.org.FromTo.setTableName("OTHER.dbf");
    f.org.FromTo.openWithoutIndex();
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    const backup::Selection chosen = oldDeals(deals);
    EXPECT_EQ(backup::writeArchive(target('R'), deals, chosen, f.org.FromTo, files).added,
              static_cast<std::int64_t>(chosen.size()));
    EXPECT_FALSE(f.org.FromTo.active());
    EXPECT_EQ(f.fileSnapshot(archives + "A12345R.dbf").size(), chosen.size());
    EXPECT_EQ(Organization::folderBytes(archives).at("OTHER.dbf"), before.at("OTHER.dbf"));
}

}  // namespace
