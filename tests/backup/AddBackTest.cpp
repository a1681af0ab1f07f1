// Adding archived records back, without windows: which records of the file are added (games and
// invoices by their keys, the last of a key held twice), a live table read whole whatever its filter
// and kept in its own order, nothing written that the person did not post, the live table closed
// afterwards, and a table the disk cannot put back told as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ArchiveFixture.h"
#include "backup/AddBack.h"
#include "backup/Archive.h"
#include "backup/TableRows.h"
#include "data/Records.h"
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

class AddBackTest : public ::testing::Test {
public:
    ArchiveFixture f;
    backup::FileSystem files;
    std::string archives = f.org.folder("Archives");

    AddBackTest() { f.org.attach(archives); }

    // Writes the records of `table` that `accepts` takes to its archive file (letter `letter`); the
    // table is left closed.
    void archive(const char* table, char letter, const std::function<bool(dbf::Table&)>& accepts = {}) {
        dbf::Table& t = f.org.table(table);
        t.open();
        backup::writeArchive({archives, kLicence, letter}, t, backup::selectRecords(t, accepts), f.org.FromTo, files);
        t.close();
    }

    // Changes (or, without `change`, deletes) the records of `table` whose `field` reads `value`.
    void changeWhere(const char* table, const char* field, const std::string& value,
                     const std::function<void(dbf::Table&)>& change = {}) {
        dbf::Table& t = f.org.table(table);
        t.open();
        t.setIndexName("");
        int found = 0;
        for (t.first(); !t.eof(); t.next()) {
            if (t.field(field).asString() != value) continue;
            ++found;
            if (change) {
                t.edit();
                change(t);
                t.post();
            } else {
                t.deleteRecord();
            }
        }
        if (!change) t.pack();
        t.close();
        ASSERT_GT(found, 0) << table << " holds no " << field << " " << value;
    }

    backup::AddBackResult addBack(backup::AddBackKind kind, char letter, const char* table) {
        return backup::addBack(kind, archives, backup::archiveFileName(kLicence, letter), f.org.FromTo,
                               f.org.table(table), files);
    }
};

// A game or an invoice is the same record as long as its key is: one changed since it was archived
// (another name, another amount) is not added beside itself, and a game key typed again in capitals
// is still the game of the key in small letters. Only the record the table lost comes back.
TEST_F(AddBackTest, GamesAndInvoicesAreFoundByTheirKeysWhateverElseChanged) {
    archive("GAMEINFO", 'G');
    changeWhere("GAMEINFO", "MANF_FORM", "AB-1", [](dbf::Table& t) { data::GAMEINFO::GAME_NAME.set(t, std::string("RENAMED")); });
    changeWhere("GAMEINFO", "MANF_FORM", "zz-7", [](dbf::Table& t) { data::GAMEINFO::MANF_FORM.set(t, std::string("ZZ-7")); });
    changeWhere("GAMEINFO", "MANF_FORM", "XX-9");
    const backup::AddBackResult games = addBack(backup::AddBackKind::Games, 'G', "GAMEINFO");
    EXPECT_EQ(games.added, 1);
    EXPECT_EQ(games.skipped, 2);
    EXPECT_EQ(f.keys("GAMEINFO"), (std::vector<std::string>{"AB-1", "ZZ-7", "XX-9"}));
    EXPECT_NE(f.org.snapshot("GAMEINFO")[0].find("|RENAMED|"), std::string::npos) << "the live game stays as it is";

    archive("INV_INFO", 'I');
    changeWhere("INV_INFO", "INVOICE", "INV1",
                [](dbf::Table& t) { data::INV_INFO::GAME_DUE.set(t, core::Amount::fromCents(26000)); });
    changeWhere("INV_INFO", "INVOICE", "INV3");
    const Snapshot changed = f.org.snapshot("INV_INFO");
    const backup::AddBackResult invoices = addBack(backup::AddBackKind::Invoices, 'I', "INV_INFO");
    EXPECT_EQ(invoices.added, 1);
    EXPECT_EQ(invoices.skipped, 2);
    const Snapshot after = f.org.snapshot("INV_INFO");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(Snapshot(after.begin(), after.begin() + 2), changed);
    EXPECT_NE(after[2].find("|INV3|"), std::string::npos) << after[2];
}

// A game archived, changed and archived again is in the file twice: the table that lost it gets it
// back once, as it was last archived.
TEST_F(AddBackTest, OfAKeyTheFileHoldsTwiceOnlyTheLastArchivedIsAdded) {
    const auto xx9 = [](dbf::Table& t) { return data::GAMEINFO::MANF_FORM.get(t) == "XX-9"; };
    archive("GAMEINFO", 'G', xx9);
    changeWhere("GAMEINFO", "MANF_FORM", "XX-9", [](dbf::Table& t) { data::GAMEINFO::GAME_NAME.set(t, std::string("LATER")); });
    archive("GAMEINFO", 'G', xx9);
    ASSERT_EQ(f.fileSnapshot(archives + backup::archiveFileName(kLicence, 'G')).size(), 2u);
    changeWhere("GAMEINFO", "MANF_FORM", "XX-9");

    const backup::AddBackResult r = addBack(backup::AddBackKind::Games, 'G', "GAMEINFO");
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.skipped, 1);
    const Snapshot games = f.org.snapshot("GAMEINFO");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[2].substr(0, 11), "XX-9|LATER|") << games[2];
}

// The live table as a window left it filtered: every record it holds counts, the hidden ones too,
// so reading an archive whose records are all still there adds none of them again.
TEST_F(AddBackTest, AFilteredTableIsComparedWhole) {
    archive("CHECKINF", 'C');
    const Snapshot before = f.org.snapshot("CHECKINF");
    dbf::Table& checks = f.org.table("CHECKINF");
    checks.setOnFilterRecord([](dbf::Table& t) { return data::CHECKINF::CHK_NUM.get(t) == 103; });
    checks.setFiltered(true);
    checks.open();
    ASSERT_EQ(checks.recordCount(), 1);
    const backup::AddBackResult r = addBack(backup::AddBackKind::FinancialRecords, 'C', "CHECKINF");
    checks.setOnFilterRecord({});
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.skipped, static_cast<std::int64_t>(before.size()));
    EXPECT_EQ(f.org.snapshot("CHECKINF"), before);
}

// A record being changed or added in the live table and not posted is not written by the add-back:
// the table gets the file's records and nothing else.
TEST_F(AddBackTest, AChangeNotPostedIsNotWritten) {
    struct Case {
        const char* what;
        std::function<void(dbf::Table&)> begin;
    };
    const Case cases[] = {
        {"a record changed", [](dbf::Table& t) { t.first(); t.edit(); }},
        {"a record added", [](dbf::Table& t) { t.append(); }},
    };
    archive("CHECKINF", 'C', [](dbf::Table& t) { return data::CHECKINF::CHK_NUM.get(t) == 103; });
    changeWhere("CHECKINF", "CHK_NUM", "103");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Snapshot before = f.org.snapshot("CHECKINF");
        dbf::Table& checks = f.org.table("CHECKINF");
        checks.open();
        c.begin(checks);
        data::CHECKINF::PAY_TO.set(checks, std::string("NOT POSTED"));
        const backup::AddBackResult r = addBack(backup::AddBackKind::FinancialRecords, 'C', "CHECKINF");
        EXPECT_EQ(r.added, 1);
        const Snapshot after = f.org.snapshot("CHECKINF");
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(Snapshot(after.begin(), after.end() - 1), before);
        EXPECT_NE(after.back().find("|PAYEE 103|"), std::string::npos) << after.back();
        changeWhere("CHECKINF", "CHK_NUM", "103");
    }
}

// The live table in the order the program keeps it (deals by serial number, which the archive's
// order is not): the records added are read back in the order they were added, and the table keeps
// its order afterwards.
TEST_F(AddBackTest, TheTableKeepsItsOwnOrder) {
    dbf::Table& deals = f.org.table("DEALINFO");
    const Snapshot before = f.org.snapshot("DEALINFO");
    deals.open();
    const backup::Selection old = backup::selectRecords(deals, [](dbf::Table& t) {
        const std::string serial = data::DEALINFO::SERIAL_NUM.get(t);
        return serial == "   10001" || serial == "OPEN-B4" || serial == "   10007";
    });
    ASSERT_EQ(old.size(), 3u);  // in the archive in this order, which is not that of their serial numbers
    backup::writeArchive({archives, kLicence, 'R'}, deals, old, f.org.FromTo, files);
    backup::deleteArchived(deals, old, {}, [](dbf::Table& t) { t.pack(); }, files);
    deals.close();
    deals.setIndexName("SERIAL_NUM");

    const backup::AddBackResult r = addBack(backup::AddBackKind::Deals, 'R', "DEALINFO");
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(deals.indexName(), "SERIAL_NUM");
    EXPECT_EQ(sorted(f.org.snapshot("DEALINFO")), sorted(before));
}

// Whether records were added or not, the live table is closed afterwards, for the other windows and
// programs that open it.
TEST_F(AddBackTest, TheLiveTableIsClosedAfterwards) {
    archive("CHECKINF", 'C', [](dbf::Table& t) { return data::CHECKINF::CHK_NUM.get(t) == 103; });
    dbf::Table& checks = f.org.table("CHECKINF");
    for (const char* outcome : {"nothing added", "a record added"}) {
        SCOPED_TRACE(outcome);
        if (std::string(outcome) == "a record added") changeWhere("CHECKINF", "CHK_NUM", "103");
        checks.open();
        const backup::AddBackResult r = addBack(backup::AddBackKind::FinancialRecords, 'C', "CHECKINF");
        EXPECT_EQ(r.added, std::string(outcome) == "a record added" ? 1 : 0);
        EXPECT_FALSE(checks.active());
    }
}

// The disk cannot write the table at the end of the add-back, nor when it is put back: the person
// is told that the table is not as it was yet, not that nothing was added; the next start puts it
// back.
TEST_F(AddBackTest, ATableThatCannotBePutBackIsToldSo) {
    archive("CHECKINF", 'C');
    changeWhere("CHECKINF", "CHK_NUM", "103");
    dbf::Table& checks = f.org.table("CHECKINF");
    const std::string table = fs::path(checks.filePath()).filename().string();
    const std::string folder = fs::path(checks.filePath()).parent_path().string();
    const test::Snapshot before = test::snapshot(folder, true);
    std::string told;
    {
        test::FailingFlush disk(folder, 1, table, true);
        try {
            addBack(backup::AddBackKind::FinancialRecords, 'C', "CHECKINF");
            ADD_FAILURE() << "added on a disk that cannot write";
        } catch (const backup::ArchiveError& e) {
            told = e.what();
        }
        EXPECT_TRUE(disk.failed());
    }
    EXPECT_NE(told.find("COULD NOT BE PUT BACK AS IT WAS YET"), std::string::npos) << told;
    EXPECT_EQ(told.find("NOTHING WAS ADDED"), std::string::npos) << told;
    const dbf::journal::Recovery back = dbf::journal::recover(folder, backup::licenceOf(checks));
    EXPECT_EQ(back.outcome, dbf::journal::Recovery::Outcome::Undone) << back.problem;
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

}  // namespace
