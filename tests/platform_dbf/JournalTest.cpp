// The rollback journal: a unit of work over several tables is whole or not at all, when the disk fails
// at any one of its changes and when the program stops at any one of them; a journal that cannot be
// trusted is never applied.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <sys/fsuid.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DbfTestSupport.h"
#include "platform/dbf/File.h"
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;
using dbf::journal::Recovery;

namespace {

constexpr const char* kOwner = "12345";

// Two tables of deals in an organization's folder, with records to change.
class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + "/" + kOwner;
        fs::create_directories(folder);
        for (const char* name : {"DEALS.dbf", "MOVES.dbf"}) dbf::createTable(folder + "/" + name, dbftest::dealDef());
        open(deals, "DEALS");
        open(moves, "MOVES");
        for (int i = 0; i < 40; ++i)
            dbftest::addDeal(deals, {"CD-" + std::to_string(i % 7), std::to_string(1000 + i), "001", 10.0 + i, core::Date(), 1});
        dbftest::addDeal(moves, {"CD-1", "1001", "002", 11, core::Date(), 1});
        deals.flush();
        moves.flush();
    }
    void open(dbf::Table& t, const std::string& name) {
        t.setDatabaseName(folder);
        t.setTableName(name);
        t.setIndexName("SERIAL_NUM");
        t.open();
    }
    // A save of several records over both tables: changed, added, deleted, and one table packed.
    void save() {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES", named);
        ASSERT_TRUE(deals.findKey("1005"));
        deals.edit();
        deals.field("SITE").setString("003");
        deals.post();
        for (int i = 0; i < 3; ++i) dbftest::addDeal(moves, {"CD-2", std::to_string(2000 + i), "003", 5, core::Date(), 2});
        ASSERT_TRUE(deals.findKey("1010"));
        deals.deleteRecord();
        moves.pack();
        dbftest::addDeal(deals, {"CD-9", "3000", "004", 99, core::Date(), 3});
        unit.commit();
    }
    std::string journalPath() const { return folder + "/" + dbf::journal::kFileName; }
    // `change` made in a unit that the program's stop at the n-th change of the folder cuts short: its
    // journal is left for the next start; the tables closed.
    void crashIn(int n, const std::vector<std::string>& writes, const std::function<void()>& change) {
        test::CrashAt crash(folder, n);
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES", writes);
        try {
            change();
        } catch (const dbf::Error&) {
        }
        EXPECT_TRUE(crash.crashed());
        EXPECT_FALSE(unit.rollBack());
        deals.close();
        moves.close();
    }
    // Deal 1005 written with `value` in `field`.
    void setDeal(const char* field, const std::string& value) {
        ASSERT_TRUE(deals.findKey("1005"));
        deals.edit();
        deals.field(field).setString(value);
        deals.post();
    }

    dbftest::TempFolder dir;
    std::string folder;
    dbf::Table deals, moves;
    std::vector<std::string> named;  // the files save() says it will write
};

// The tables of a failure at each change, for the save naming the tables it writes, and not.
class JournalTables : public Journal, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Journal::SetUp();
        if (GetParam()) named = {folder + "/DEALS.dbf", folder + "/MOVES.dbf"};
    }
};
INSTANTIATE_TEST_SUITE_P(Saves, JournalTables, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "NamingItsTables" : "NamingNone"; });

TEST_F(Journal, AWholeUnitLeavesNoJournalAndEveryChange) {
    save();
    EXPECT_FALSE(fs::exists(journalPath()));
    EXPECT_EQ(deals.recordCount(), 40);
    EXPECT_EQ(moves.recordCount(), 4);
    ASSERT_TRUE(deals.findKey("1005"));
    EXPECT_EQ(deals.field("SITE").asString(), "003");
}

// The organization's folder named with its closing separator (as an alias may hold it) is the same
// folder: its tables are kept and put back, the table open on it reads them as they were again (and
// its close writes nothing of the undone save), and a work folder beside it is taken away.
TEST_F(Journal, AFolderNamedWithItsClosingSeparatorIsRolledBack) {
    deals.close();
    const test::Snapshot before = test::snapshot(folder, true);
    open(deals, "DEALS");
    const std::string work = dir.path() + "/work of the save";
    {
        dbf::journal::Unit unit(folder + "/", kOwner, "THE DEAL MOVES");
        unit.removeOnUndo(work);
        fs::create_directories(work);
        ASSERT_TRUE(deals.findKey("1005"));
        deals.edit();
        deals.field("SITE").setString("003");
        deals.post();
        deals.flush();
    }
    // the table open on the folder reads the deal as it was
    ASSERT_TRUE(deals.findKey("1005"));
    EXPECT_EQ(deals.field("SITE").asString(), "001");
    deals.close();
    EXPECT_EQ(test::differences(test::snapshot(folder, true), before), "");
    EXPECT_FALSE(fs::exists(work));
}

TEST_F(Journal, AUnitThatChangesNothingWritesNoJournal) {
    const test::Snapshot before = test::snapshot(folder);
    {
        dbf::journal::Unit unit(folder, kOwner, "NOTHING");
        EXPECT_TRUE(deals.findKey("1005"));
        unit.commit();
    }
    EXPECT_EQ(test::snapshot(folder), before);
}

// The disk fails at each change of the save in turn: the save fails, every file is as it was before
// it, byte for byte, and the tables open on them read what the files hold.
TEST_P(JournalTables, AFullDiskAtAnyChangeLeavesEveryFileAsItWas) {
    deals.close();
    moves.close();
    const test::Snapshot before = test::snapshot(folder);
    open(deals, "DEALS");
    open(moves, "MOVES");
    save();
    deals.close();
    moves.close();
    const test::Snapshot after = test::snapshot(folder, true);
    int failures = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        // back to the state before the save
        for (const auto& [name, bytes] : before) std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
        open(deals, "DEALS");
        open(moves, "MOVES");
        bool failed = false, reached = false;
        {
            test::FailingDisk disk(folder, n);
            try {
                save();
            } catch (const dbf::Error&) {
                failed = true;
            }
            reached = disk.failed();
        }
        if (!reached) {  // the save made fewer changes: it is whole
            EXPECT_FALSE(failed);
            EXPECT_GT(failures, 10);
            break;
        }
        ++failures;
        EXPECT_FALSE(fs::exists(journalPath()));
        if (!failed) {  // the engine wrote the index again where the one write failed: the save is whole
            deals.close();
            moves.close();
            EXPECT_EQ(test::differences(after, test::snapshot(folder, true)), "");
            continue;
        }
        EXPECT_EQ(deals.recordCount(), 40);
        EXPECT_EQ(moves.recordCount(), 1);
        ASSERT_TRUE(deals.findKey("1005"));
        EXPECT_EQ(deals.field("SITE").asString(), "001");
        deals.close();
        moves.close();
        const test::Snapshot now = test::snapshot(folder);
        EXPECT_EQ(test::differences(before, now), "");
    }
}

// The program stops just before each change of the save in turn; the folder is then opened as at
// start-up: every file is as before the save or as after the whole save, never between, and nothing of
// the save is left behind.
TEST_P(JournalTables, AStopAtAnyChangeIsUndoneAtTheNextStart) {
    deals.close();
    moves.close();
    const test::Snapshot before = test::snapshot(folder, true);
    const auto restoreBefore = [&] {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : test::snapshot(dir.path() + "/before")) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    };
    fs::create_directories(dir.path() + "/before");
    for (const auto& [name, bytes] : test::snapshot(folder)) std::ofstream(dir.path() + "/before/" + name, std::ios::binary) << bytes;
    test::Snapshot after;
    int stopped = 0, undone = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("stopped before change " + std::to_string(n));
        restoreBefore();
        open(deals, "DEALS");
        open(moves, "MOVES");
        const test::Stop s = test::stopAt(folder, n, [&] { save(); });
        deals.close();  // as the parent: it wrote nothing meanwhile
        moves.close();
        ASSERT_NE(s, test::Stop::Crashed);
        if (s == test::Stop::Completed) {
            after = test::snapshot(folder, true);
            EXPECT_FALSE(after.count(dbf::journal::kFileName));
            break;
        }
        ++stopped;
        const Recovery r = dbf::journal::recover(folder, kOwner);
        if (r.outcome == Recovery::Outcome::Undone) {
            ++undone;
            EXPECT_EQ(r.saveName, "THE DEAL MOVES");
        } else {
            EXPECT_EQ(r.outcome, Recovery::Outcome::None);
        }
        const test::Snapshot now = test::snapshot(folder, true);
        EXPECT_EQ(test::differences(before, now), "");
    }
    EXPECT_GT(stopped, 10);
    EXPECT_GT(undone, 5);
    EXPECT_NE(test::differences(before, after), "");
    // the last stop (before the journal's removal) ends with the save undone, the whole save never torn
    open(deals, "DEALS");
    EXPECT_EQ(deals.recordCount(), 40);
}

// Notes, at each flush asked of the system, whether the journal still stood in the folder.
class FlushWatch : public files::Gate {
public:
    explicit FlushWatch(std::string journal) : journal_(std::move(journal)) { files::addGate(this); }
    ~FlushWatch() override { files::removeGate(this); }
    void before(const files::Change& c) override {
        if (fs::path(c.path).filename() == dbf::journal::kFileName) return;
        if (c.kind != files::ChangeKind::Write && c.kind != files::ChangeKind::Truncate) ++namesChanged;
        if (!firstChange) firstChange = names.size();
    }
    void flushing(const std::string& path) override {
        journalStood.push_back(fs::exists(journal_));
        names.push_back(fs::path(path).filename().string());
        namesChangedBefore.push_back(namesChanged);
    }
    std::vector<bool> journalStood;
    std::vector<std::string> names;  // of the file flushed (of the folder, for its names)
    std::vector<int> namesChangedBefore;  // files made, renamed or removed (not the journal) before it
    int namesChanged = 0;
    std::optional<std::size_t> firstChange;  // of a file not the journal: the flushes before it

private:
    std::string journal_;
};

// A save that removes a file (a table made again without its index) keeps the folder's names on the
// disk before its journal goes: a crash after the removal of the journal finds the save whole, never
// the removed file back beside the new table.
TEST_F(Journal, TheNamesASaveChangedReachTheDiskBeforeItsJournalGoes) {
    moves.close();
    ASSERT_TRUE(fs::exists(folder + "/MOVES.mdx"));
    dbf::TableDef plain = dbftest::dealDef();
    plain.tags.clear();
    FlushWatch watch(journalPath());
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        dbf::createTable(folder + "/MOVES.dbf", plain);
        unit.commit();
    }
    EXPECT_FALSE(fs::exists(folder + "/MOVES.mdx"));
    ASSERT_GT(watch.namesChanged, 0);
    bool namesKept = false;
    for (std::size_t i = 0; i < watch.names.size(); ++i)
        if (watch.names[i] == kOwner && watch.journalStood[i] && watch.namesChangedBefore[i] == watch.namesChanged) namesKept = true;
    EXPECT_TRUE(namesKept);
}

// The journal's bytes and its name are on the disk before the first table changes; at the end only
// the files the save wrote are forced (not the index kept with its table and never written), and the
// journal's removal is not waited for.
TEST_F(Journal, TheJournalIsOnTheDiskBeforeTheFirstChangeAndOnlyWrittenFilesAreForcedAtTheEnd) {
    deals.close();
    deals.setExclusive(false);  // shared: its index is written whole, when its keys change
    open(deals, "DEALS");
    dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
    FlushWatch watch(journalPath());  // after the unit's gate: sees each change once the journal kept it
    ASSERT_TRUE(deals.findKey("1005"));
    deals.edit();
    deals.field("BOX").setString("B7");  // no tag holds it
    deals.post();
    ASSERT_TRUE(watch.firstChange);
    const std::vector<std::string> before(watch.names.begin(), watch.names.begin() + *watch.firstChange);
    EXPECT_EQ(before, (std::vector<std::string>{dbf::journal::kFileName, kOwner}));
    const std::size_t end = watch.names.size();
    unit.commit();
    const std::vector<std::string> atEnd(watch.names.begin() + end, watch.names.end());
    EXPECT_EQ(atEnd, (std::vector<std::string>{"DEALS.dbf"}));
    ASSERT_TRUE(deals.findKey("1005"));
    EXPECT_EQ(deals.field("BOX").asString(), "B7");
}

// A save that names the tables it writes keeps them all with its journal's first entries: one wait
// for the disk before its first change, where each table's first change would wait again. A table
// named and never changed is left as it is when the save is rolled back, its time of change too
// (the one its index's mark names), now and at the next start after a crash.
TEST_F(Journal, TheTablesASaveNamesAreKeptInItsFirstWait) {
    const auto change = [&] {
        setDeal("SITE", "003");
        dbftest::addDeal(moves, {"CD-2", "2000", "003", 5, core::Date(), 2});
        deals.flush();
        moves.flush();
    };
    const auto journalWaits = [&](const std::vector<std::string>& writes) {
        FlushWatch watch(journalPath());
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES", writes);
        change();
        EXPECT_TRUE(unit.rollBack());
        return std::count(watch.names.begin(), watch.names.end(), dbf::journal::kFileName);
    };
    EXPECT_EQ(journalWaits({}), 2);
    EXPECT_EQ(journalWaits({folder + "/DEALS.dbf", folder + "/MOVES.dbf"}), 1);
    // a file elsewhere, or not there, named: nothing kept of it, the save as without it
    EXPECT_EQ(journalWaits({dir.path() + "/DEALS.dbf", folder + "/NONE.dbf"}), 2);

    deals.close();
    moves.close();
    const std::string spare = folder + "/SPARE.dbf";
    fs::copy_file(folder + "/MOVES.dbf", spare);
    const auto spareTime = fs::last_write_time(spare);
    const test::Snapshot before = test::snapshot(folder, true);
    open(deals, "DEALS");
    open(moves, "MOVES");
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES", {spare, folder + "/MOVES.dbf"});
        change();
        EXPECT_TRUE(unit.rollBack());
    }
    EXPECT_EQ(fs::last_write_time(spare), spareTime);
    crashIn(5, {spare, folder + "/MOVES.dbf"}, change);
    EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
    EXPECT_EQ(fs::last_write_time(spare), spareTime);
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

// A made save's journal is removed without a wait for the disk. The first change of a file after the
// save forces the folder's names first, once (a crash can then no longer bring the journal back to
// roll the save back over that change); a change refused by the disk waits for them again. The next
// unit's journal carries the removal with its own name, in its one wait before its first change; a
// unit that changes nothing leaves it to the next change.
TEST_F(Journal, AMadeSavesRemovalReachesTheDiskBeforeAnyLaterChange) {
    const auto change = [&](const std::string& box) {
        setDeal("BOX", box);
        deals.flush();
    };
    const auto unitSave = [&](const std::string& box) {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        change(box);
        unit.commit();
    };
    // the flushes asked before the first change of `then`, and all the folder's flushes meanwhile
    const auto watched = [&](const std::function<void()>& then) {
        FlushWatch watch(journalPath());
        then();
        EXPECT_TRUE(watch.firstChange);
        for (bool stood : watch.journalStood) EXPECT_FALSE(stood);
        const std::vector<std::string> before(watch.names.begin(), watch.names.begin() + watch.firstChange.value_or(0));
        return std::make_pair(before, std::count(watch.names.begin(), watch.names.end(), kOwner));
    };
    const auto flushedFirst = std::make_pair(std::vector<std::string>{kOwner}, std::ptrdiff_t{1});
    const auto noneFlushed = std::make_pair(std::vector<std::string>{}, std::ptrdiff_t{0});
    unitSave("B1");
    EXPECT_EQ(watched([&] { change("B2"); }), flushedFirst);
    EXPECT_EQ(watched([&] { change("B3"); }), noneFlushed);

    unitSave("B4");
    {
        test::FailingFlush disk(folder, 1, kOwner);
        EXPECT_THROW(change("B5"), dbf::Error);
        EXPECT_TRUE(disk.failed());
    }
    const auto closing = watched([&] { deals.close(); });  // its mark of a clean close: a change
    ASSERT_FALSE(closing.first.empty());
    EXPECT_EQ(closing.first.back(), kOwner);
    EXPECT_EQ(closing.second, 1);
    open(deals, "DEALS");
    ASSERT_TRUE(deals.findKey("1005"));
    EXPECT_EQ(deals.field("BOX").asString(), "B4");

    const auto nothing = [&](const std::string& in) {
        dbf::journal::Unit unit(in, kOwner, "NOTHING");
        unit.commit();
    };
    unitSave("B6");
    nothing(folder);
    nothing(dir.path() + "/54321");  // another organization's
    EXPECT_EQ(watched([&] { change("B7"); }), flushedFirst);
    nothing(folder);
    EXPECT_EQ(watched([&] { change("B8"); }), noneFlushed);
    unitSave("C1");
    {
        dbf::journal::Unit undone(folder, kOwner, "NOTHING");  // rolled back, having changed nothing
    }
    EXPECT_EQ(watched([&] { change("C2"); }), flushedFirst);

    unitSave("B9");
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        FlushWatch watch(journalPath());
        change("B10");
        ASSERT_TRUE(watch.firstChange);
        const std::vector<std::string> before(watch.names.begin(), watch.names.begin() + *watch.firstChange);
        EXPECT_EQ(before, (std::vector<std::string>{dbf::journal::kFileName, kOwner}));
        unit.commit();
    }
    EXPECT_EQ(watched([&] { change("B11"); }), flushedFirst);
}

// The session's end forces a made save's removal of its journal, in one wait for the folder's names: a
// crash after the program ends finds the save made, where the removal left waiting would come back
// with the crash and the next start would undo the save. With no removal waiting it asks nothing of the
// disk. A flush of the names the disk refuses is told, and the removal still waits for the next change.
TEST_F(Journal, TheSessionsEndForcesAMadeSavesRemoval) {
    deals.close();
    deals.setExclusive(false);  // shared: its close writes nothing after the save
    open(deals, "DEALS");
    const auto unitSave = [&](const std::string& box) {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        setDeal("BOX", box);
        deals.flush();
        unit.commit();
    };
    struct Case {
        const char* end;
        std::function<void()> run;
        bool made;  // the save found after the crash
    };
    const Case cases[] = {{"the tables closed", [] {}, false},
                          {"the tables closed and the session ended", [] { dbf::journal::endSession(); }, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        test::LostRemovals disk(folder);
        unitSave(c.made ? "B1" : "B0");
        deals.close();
        c.run();
        EXPECT_EQ(disk.cut(), c.made ? 0 : 1);  // the crash: the journal back, or not
        const Recovery r = dbf::journal::recover(folder, kOwner);
        EXPECT_EQ(r.outcome, c.made ? Recovery::Outcome::None : Recovery::Outcome::Undone);
        open(deals, "DEALS");
        ASSERT_TRUE(deals.findKey("1005"));
        EXPECT_EQ(deals.field("BOX").asString(), c.made ? "B1" : "");
    }
    {
        FlushWatch watch(journalPath());
        dbf::journal::endSession();
        EXPECT_TRUE(watch.names.empty());
    }

    unitSave("B2");
    {
        test::FailingFlush disk(folder, 1, kOwner);
        EXPECT_THROW(dbf::journal::endSession(), dbf::Error);
        EXPECT_TRUE(disk.failed());
    }
    FlushWatch watch(journalPath());
    setDeal("BOX", "B3");
    ASSERT_TRUE(watch.firstChange);
    EXPECT_EQ(std::vector<std::string>(watch.names.begin(), watch.names.begin() + *watch.firstChange),
              std::vector<std::string>{kOwner});
}

// A made save's removal of its journal is forced before a unit of another organization's folder takes
// its place: at that unit's journal, made for a work file of its own before any table changes, and at
// a change of this folder's files made while that unit is open. A crash after a later change then
// finds the save made and the change standing, never both rolled back by a journal come back.
TEST_F(Journal, AMadeSavesRemovalIsForcedBeforeAnotherFoldersUnit) {
    const std::string other = dir.path() + "/54321";
    fs::create_directories(other);
    const auto unitSave = [&](const std::string& box) {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        setDeal("BOX", box);
        unit.commit();
    };
    struct Case {
        const char* what;
        std::function<void(dbf::journal::Unit&)> inOther;  // while the other folder's unit is open
        bool otherMade;
    };
    const Case cases[] = {
        {"a work file first, the unit made, then a change here", [&](dbf::journal::Unit& u) {
             u.removeOnUndo(dir.path() + "/BackUp54321/work");
         }, true},
        {"a change here while it is open", [&](dbf::journal::Unit&) { setDeal("BOX", "L2"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LostRemovals disk(folder);
        unitSave("S1");
        int lost = 0;
        {
            dbf::journal::Unit unit(other, "54321", "THE ARCHIVE");
            c.inOther(unit);
            if (c.otherMade) {
                unit.commit();
                setDeal("BOX", "L1");
            }
            lost = disk.cut();  // the crash
        }
        EXPECT_EQ(lost, 0);
        deals.close();
        moves.close();
        EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::None);
        open(deals, "DEALS");
        open(moves, "MOVES");
        ASSERT_TRUE(deals.findKey("1005"));
        EXPECT_EQ(deals.field("BOX").asString(), c.otherMade ? "L1" : "L2");
    }
}

// The start-up's rollback of a journal a crash left forces the journal's removal before it ends: a
// crash after later changes cannot bring that journal back to roll them back with the save.
TEST_F(Journal, AJournalUndoneAtTheStartIsGoneForGood) {
    crashIn(5, {}, [&] { save(); });
    ASSERT_TRUE(fs::exists(journalPath()));
    test::LostRemovals disk(folder);
    EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
    EXPECT_EQ(disk.cut(), 0);
    EXPECT_FALSE(fs::exists(journalPath()));
}

// A save rolled back forces each file it put back to the disk while its journal still stands, and the
// journal's removal at once: a crash can neither find a table between nor bring the journal back over
// a later change. Bytes written back, and a file only cut back to its length.
TEST_F(Journal, ARollbackIsOnTheDiskBeforeItsJournalGoes) {
    deals.close();
    const std::string dealsFile = folder + "/DEALS.dbf";
    const auto writeAt = [&](std::uint64_t at) {
        dbf::io::File f;
        f.open(dealsFile);
        f.writeAt(static_cast<std::int64_t>(at), "####", 4);
    };
    const std::uint64_t size = fs::file_size(dealsFile);
    for (const std::uint64_t at : {std::uint64_t{100}, size}) {
        SCOPED_TRACE("written at " + std::to_string(at));
        const std::string before = files::readWhole(dealsFile).value();
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        writeAt(at);
        FlushWatch watch(journalPath());
        EXPECT_TRUE(unit.rollBack());
        EXPECT_EQ(files::readWhole(dealsFile).value(), before);
        bool tableForced = false;
        for (std::size_t i = 0; i < watch.names.size(); ++i)
            if (watch.names[i] == "DEALS.dbf" && watch.journalStood[i]) tableForced = true;
        EXPECT_TRUE(tableForced);
        ASSERT_FALSE(watch.names.empty());
        EXPECT_EQ(watch.names.back(), kOwner);
        EXPECT_FALSE(watch.journalStood.back());
    }
}

// Keeps a copy of the journal as it stands just before its removal.
class JournalCopy : public files::Gate {
public:
    explicit JournalCopy(std::string journal) : journal_(std::move(journal)) { files::addGate(this); }
    ~JournalCopy() override { files::removeGate(this); }
    void before(const files::Change& c) override {
        if (c.kind == files::ChangeKind::Remove && c.path == journal_) bytes = files::readWhole(journal_).value_or("");
    }
    std::string bytes;

private:
    std::string journal_;
};

// A crash before a made save's removal of its journal reaches the disk brings the journal back: the
// next start rolls the save back whole, to the files as they were before it, and names it.
TEST_F(Journal, AJournalBackAfterAMadeSaveRollsItBackWhole) {
    deals.close();
    moves.close();
    const test::Snapshot before = test::snapshot(folder, true);
    open(deals, "DEALS");
    open(moves, "MOVES");
    std::string journal;
    {
        JournalCopy copy(journalPath());
        save();
        journal = copy.bytes;
    }
    deals.close();
    moves.close();
    ASSERT_FALSE(journal.empty());
    EXPECT_NE(test::differences(before, test::snapshot(folder, true)), "");
    std::ofstream(journalPath(), std::ios::binary) << journal;
    const Recovery r = dbf::journal::recover(folder, kOwner);
    EXPECT_EQ(r.outcome, Recovery::Outcome::Undone) << r.problem;
    EXPECT_EQ(r.saveName, "THE DEAL MOVES");
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

// A record added to a table and its index is kept in the journal in few waits for the disk: the
// table's header and last page, and its index's, are kept together at its first change; the index's
// blocks in between that its keys reach, apart.
TEST_F(Journal, ARecordAddedIsKeptInOneWait) {
    FlushWatch watch(journalPath());
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        dbftest::addDeal(moves, {"CD-2", "2000", "003", 5, core::Date(), 2});
        moves.flush();
        unit.commit();
    }
    EXPECT_LE(std::count(watch.names.begin(), watch.names.end(), dbf::journal::kFileName), 2);
    EXPECT_EQ(moves.recordCount(), 2);
}

// The disk cannot write what a flush of the save asks, at each flush in turn: that flush alone; that
// one and every later one (a disk gone bad); or the journal's, or the folder's, from that one on. While the journal
// stands, the save is not made: it fails, or it is whole where the engine wrote the index again into
// a new file that did reach the disk. A journal that cannot reach the disk stops the save before the
// change it was to guard. What failed is rolled back now, or, when the disk cannot take the rollback
// either, at the next start. Once the journal is gone the save is made; a failed flush of the folder's
// names then only means a crash may still undo it at the next start.
TEST_F(Journal, AFailedFlushIsNeverTakenAsWritten) {
    deals.close();
    moves.close();
    const test::Snapshot before = test::snapshot(folder);
    const test::Snapshot beforeMarks = test::snapshot(folder, true);
    // every run from the same files (made anew: their times are not those the index marks name)
    const auto fresh = [&] {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : before) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        open(deals, "DEALS");
        open(moves, "MOVES");
    };
    fresh();
    std::vector<bool> journalStood;
    std::vector<std::string> flushed;
    {
        FlushWatch watch(journalPath());
        save();
        journalStood = watch.journalStood;
        flushed = watch.names;
    }
    deals.close();
    moves.close();
    const test::Snapshot after = test::snapshot(folder, true);
    ASSERT_GT(journalStood.size(), 5u);
    EXPECT_TRUE(journalStood.front());
    EXPECT_TRUE(journalStood.back());  // its removal reaches the disk with the next change
    struct Disk {
        const char* what;
        std::string name;  // of the file whose flushes fail; "" any
        bool lasting;
    };
    const Disk disks[] = {{"only flush ", "", false},
                          {"every flush from flush ", "", true},
                          {"every flush of the journal from its flush ", dbf::journal::kFileName, true},
                          {"every flush of the folder's names from its flush ", kOwner, true}};
    int failedNow = 0, failedLater = 0;
    for (const Disk& d : disks) {
        std::vector<std::size_t> points;  // the flushes of the sound save that are failed in turn
        for (std::size_t i = 0; i < flushed.size(); ++i)
            if (d.name.empty() || flushed[i] == d.name) points.push_back(i);
        for (std::size_t n = 1; n <= points.size(); ++n) {
            SCOPED_TRACE(d.what + std::to_string(n) + " fails (" + flushed[points[n - 1]] + ")");
            const bool journalThere = journalStood[points[n - 1]];
            fresh();
            std::string failure;
            bool left = false;
            {
                test::FailingFlush disk(folder, static_cast<int>(n), d.name, d.lasting);
                try {
                    save();
                } catch (const dbf::Error& e) {
                    failure = e.what();
                }
                EXPECT_TRUE(disk.failed());
                left = fs::exists(journalPath());
                EXPECT_EQ(left, dbf::journal::undoFailed());
            }
            deals.close();
            moves.close();
            if (failure.empty()) {  // whole: the journal was gone, or the index was written again
                EXPECT_TRUE(!journalThere || !d.lasting);
                EXPECT_FALSE(left);
                EXPECT_EQ(test::differences(after, test::snapshot(folder, true)), "");
                continue;
            }
            EXPECT_TRUE(journalThere) << failure;
            if (left) {
                ++failedLater;
                EXPECT_TRUE(d.lasting);
                EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
                EXPECT_EQ(test::differences(beforeMarks, test::snapshot(folder, true)), "");
            } else {
                ++failedNow;
                EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
            }
        }
    }
    EXPECT_GT(failedNow, 5);
    EXPECT_GT(failedLater, 5);
}

// A journal that cannot be trusted is never applied: it is kept aside and the tables stay as they are.
class UntrustedJournal : public Journal {
protected:
    // The folder as a stop in the middle of the save left it: its journal and the torn tables.
    std::string tornJournal() {
        deals.close();
        moves.close();
        int n = 1;
        std::string journal;
        for (;; ++n) {
            open(deals, "DEALS");
            open(moves, "MOVES");
            const test::Snapshot keep = test::snapshot(folder);
            const test::Stop s = test::stopAt(folder, n, [&] { save(); });
            deals.close();
            moves.close();
            EXPECT_EQ(s, test::Stop::Stopped);
            if (fs::exists(journalPath()) && fs::file_size(journalPath()) > 300) break;
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
            for (const auto& [name, bytes] : keep) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        }
        return files::readWhole(journalPath()).value();
    }
    void expectKept(const Recovery& r, const test::Snapshot& torn) {
        EXPECT_EQ(r.outcome, Recovery::Outcome::Kept);
        EXPECT_FALSE(r.problem.empty());
        EXPECT_TRUE(fs::exists(r.keptAs)) << r.keptAs;
        EXPECT_FALSE(fs::exists(journalPath()));
        test::Snapshot now = test::snapshot(folder);
        now.erase(fs::path(r.keptAs).filename().string());
        test::Snapshot was = torn;
        was.erase(dbf::journal::kFileName);
        EXPECT_EQ(test::differences(was, now), "");
    }
};

TEST_F(UntrustedJournal, ACutShortJournalIsKeptAsideAndNotApplied) {
    const std::string journal = tornJournal();
    for (const std::size_t cut : {std::size_t{5}, std::size_t{40}, journal.size() / 2, journal.size() - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        std::ofstream(journalPath(), std::ios::binary | std::ios::trunc) << journal.substr(0, cut);
        const test::Snapshot torn = test::snapshot(folder);
        const Recovery r = dbf::journal::recover(folder, kOwner);
        expectKept(r, torn);
        fs::remove(r.keptAs);
    }
}

TEST_F(UntrustedJournal, AnotherOrganizationsJournalIsKeptAside) {
    tornJournal();
    const test::Snapshot torn = test::snapshot(folder);
    const Recovery r = dbf::journal::recover(folder, "54321");
    expectKept(r, torn);
    EXPECT_NE(r.problem.find("ANOTHER ORGANIZATION"), std::string::npos);
    EXPECT_EQ(r.saveName, "THE DEAL MOVES");
}

TEST_F(UntrustedJournal, AJournalNamingAMissingTableIsKeptAside) {
    tornJournal();
    fs::remove(folder + "/DEALS.dbf");
    const test::Snapshot torn = test::snapshot(folder);
    const Recovery r = dbf::journal::recover(folder, kOwner);
    expectKept(r, torn);
    EXPECT_NE(r.problem.find("DEALS.dbf"), std::string::npos);
}

// Damage the checks must find: a byte changed, two bytes swapped, an entry made another kind of entry.
TEST_F(UntrustedJournal, DamageInsideTheJournalIsFound) {
    const std::string journal = tornJournal();
    const std::size_t firstEntry = 12 + (static_cast<unsigned char>(journal[8]) | static_cast<unsigned char>(journal[9]) << 8) + 8;
    ASSERT_EQ(journal[firstEntry], 'F');  // the first table's length before the save
    std::size_t swapAt = journal.size() / 2;
    while (journal[swapAt] == journal[swapAt + 1]) ++swapAt;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"a byte in the middle", [](std::string& j) { j[j.size() / 2] ^= 0x55; }},
        {"two bytes swapped", [swapAt](std::string& j) { std::swap(j[swapAt], j[swapAt + 1]); }},
        {"an entry made another kind", [firstEntry](std::string& j) { j[firstEntry] = 'N'; }},
    };
    const test::Snapshot torn = test::snapshot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = journal;
        c.damage(damaged);
        std::ofstream(journalPath(), std::ios::binary | std::ios::trunc) << damaged;
        const Recovery r = dbf::journal::recover(folder, kOwner);
        expectKept(r, torn);
        fs::remove(r.keptAs);
    }
}

// A journal of this program, made here entry by entry (its format: header, entries, end mark, each
// with its checksum), for journals that name what the program never names.
std::string journalOf(const std::string& owner, const std::vector<std::pair<char, std::string>>& entries) {
    const auto sum = [](const std::string& b) {
        std::uint64_t h = 14695981039346656037ULL;
        for (const char c : b) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
        return h;
    };
    const auto u32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    const auto u64 = [](std::string& out, std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    std::string rest;
    u32(rest, static_cast<std::uint32_t>(owner.size()));
    rest += owner;
    u32(rest, 8);
    rest += "THE SAVE";
    std::string out = "TAVJNL01";
    u32(out, static_cast<std::uint32_t>(rest.size()));
    out += rest;
    u64(out, sum(out));
    for (const auto& [type, name] : entries) {
        std::string payload;
        u32(payload, static_cast<std::uint32_t>(name.size()));
        payload += name;
        u64(payload, 0);
        std::string e(1, type);
        u32(e, static_cast<std::uint32_t>(payload.size()));
        e += payload;
        u64(e, sum(e));
        out += e;
    }
    std::string end = "TAVJEND!";
    u32(end, static_cast<std::uint32_t>(entries.size()));
    u64(end, sum(end));
    return out + end;
}

// A journal naming a file outside the organization's folder (or a work file outside its drive
// folder) is never applied: nothing outside is cut, made or removed.
TEST_F(UntrustedJournal, AJournalNamingAFileOutsideTheFolderIsKeptAside) {
    deals.close();
    moves.close();
    const std::string outside = dir.path() + "/OUTSIDE.dbf";
    std::ofstream(outside, std::ios::binary) << "a table of another folder";
    fs::create_directories(folder + "/sub");
    std::ofstream(folder + "/sub/DEALS.dbf", std::ios::binary) << "a table in a folder of its own";
    const std::vector<std::pair<char, std::string>> bad = {
        {'F', "../OUTSIDE.dbf"}, {'F', outside}, {'F', "sub/DEALS.dbf"}, {'F', "./DEALS.dbf"}, {'F', "."},
        {'F', ""}, {'N', "../OUTSIDE.dbf"}, {'D', "../OUTSIDE.dbf"}, {'D', outside}, {'D', "12345/./sub"},
        {'D', ""}};
    const test::Snapshot folderBefore = test::snapshot(folder);
    for (const auto& entry : bad) {
        SCOPED_TRACE(std::string(1, entry.first) + " " + entry.second);
        std::ofstream(journalPath(), std::ios::binary | std::ios::trunc)
            << journalOf(kOwner, {{'F', "DEALS.dbf"}, entry});
        const Recovery r = dbf::journal::recover(folder, kOwner);
        EXPECT_EQ(r.outcome, Recovery::Outcome::Kept);
        EXPECT_NE(r.problem.find("OUTSIDE THE ORGANIZATION'S FOLDER"), std::string::npos) << r.problem;
        fs::remove(r.keptAs);
        EXPECT_EQ(files::readWhole(outside).value(), "a table of another folder");
        EXPECT_EQ(test::differences(folderBefore, test::snapshot(folder)), "");
    }
    // the same journal naming only the folder's own table is applied
    std::ofstream(journalPath(), std::ios::binary | std::ios::trunc) << journalOf(kOwner, {{'N', "NEW.dbf"}});
    std::ofstream(folder + "/NEW.dbf", std::ios::binary) << "made by the save";
    EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
    EXPECT_FALSE(fs::exists(folder + "/NEW.dbf"));
}

// The checks of a read-only folder or file made as a user without the right to write them (the
// superuser, who writes anything, takes another user's rights for them).
class WithoutWriteRights {
public:
    WithoutWriteRights() {
        if (::geteuid() != 0) return;
        ::setfsgid(65534);
        ::setfsuid(65534);
    }
    ~WithoutWriteRights() {
        if (::geteuid() != 0) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
};

TEST_F(UntrustedJournal, AReadOnlyFolderLeavesTheJournalToUndoLater) {
    tornJournal();
    const test::Snapshot torn = test::snapshot(folder);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    Recovery r;
    {
        WithoutWriteRights user;
        r = dbf::journal::recover(folder, kOwner);
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.outcome, Recovery::Outcome::Left);
    EXPECT_NE(r.problem.find("CANNOT BE WRITTEN"), std::string::npos);
    EXPECT_EQ(r.keptAs, journalPath());  // told where it waits
    EXPECT_EQ(test::snapshot(folder), torn);
    EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
}

TEST_F(UntrustedJournal, AReadOnlyTableLeavesTheJournalToUndoLater) {
    tornJournal();
    const test::Snapshot torn = test::snapshot(folder);
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::all);
    for (const auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms::all);
    fs::permissions(folder + "/DEALS.dbf", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Recovery r;
    {
        WithoutWriteRights user;
        r = dbf::journal::recover(folder, kOwner);
    }
    EXPECT_EQ(r.outcome, Recovery::Outcome::Left);
    EXPECT_NE(r.problem.find("DEALS.dbf"), std::string::npos);
    EXPECT_TRUE(fs::exists(journalPath()));
    EXPECT_EQ(test::differences(torn, test::snapshot(folder)), "");
}

// A table whose index the program may not write (another user's file, kept read-only): a save that
// writes its records and not its keys keeps nothing of the index, so its rollback, now or after a
// crash at the next start, has nothing to write into it.
TEST_F(UntrustedJournal, AnIndexThatCannotBeWrittenIsNotKeptWithItsTable) {
    deals.close();
    moves.close();
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::all);
    for (const auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms::all);
    fs::permissions(folder + "/DEALS.mdx", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const test::Snapshot before = test::snapshot(folder, true);
    WithoutWriteRights user;
    const auto change = [&] {
        deals.setExclusive(false);  // shared: its index is held in memory and written whole
        open(deals, "DEALS");
        ASSERT_TRUE(deals.findKey("1005"));
        deals.edit();
        deals.field("SITE").setString("003");
        deals.post();
        deals.flush();
    };
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        change();
        EXPECT_TRUE(unit.rollBack());
    }
    EXPECT_FALSE(fs::exists(journalPath()));
    deals.close();
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
    // the program stops after the record's change: the next start undoes it
    crashIn(3, {}, change);
    ASSERT_TRUE(fs::exists(journalPath()));
    const Recovery r = dbf::journal::recover(folder, kOwner);
    EXPECT_EQ(r.outcome, Recovery::Outcome::Undone) << r.problem;
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

// A file the save would replace that the program cannot read (another user's, kept from it): the
// journal cannot keep it, so it is not replaced; the save fails and what it made before is taken away.
TEST_F(Journal, AFileThatCannotBeReadIsNotReplaced) {
    deals.close();
    moves.close();
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::all);
    const std::string spare = folder + "/SPARE.dbf";
    std::ofstream(spare, std::ios::binary) << "kept from the program";
    fs::permissions(spare, fs::perms::owner_write);
    const test::Snapshot before = test::snapshot(folder);
    bool refused = false;
    {
        WithoutWriteRights user;
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        try {
            files::writeNew(folder + "/NEW.dbf", {files::Piece{"new", 3}});
            files::renameOver(folder + "/NEW.dbf", spare);
        } catch (const dbf::Error& e) {
            refused = std::string(e.what()).find("SPARE.dbf") != std::string::npos;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(fs::exists(journalPath()));
    EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
}

// A journal the program cannot take away at the end of the save (the folder made read-only meanwhile):
// the save is not made; the journal stays, and the next start, the folder writable again, undoes it.
TEST_F(Journal, AJournalThatCannotBeRemovedLeavesTheSaveUndone) {
    deals.close();
    moves.close();
    fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::all);
    for (const auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms::all);
    const test::Snapshot before = test::snapshot(folder, true);
    {
        std::optional<WithoutWriteRights> user(std::in_place);
        open(deals, "DEALS");
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        setDeal("SITE", "003");
        deals.flush();
        user.reset();  // the folder's owner takes the right away
        fs::permissions(folder, fs::perms::others_write | fs::perms::group_write | fs::perms::owner_write, fs::perm_options::remove);
        user.emplace();
        EXPECT_THROW(unit.commit(), dbf::Error);
        EXPECT_TRUE(dbf::journal::undoFailed());
        user.reset();
        fs::permissions(folder, fs::perms::all);
        user.emplace();
        deals.close();
    }
    ASSERT_TRUE(fs::exists(journalPath()));
    const Recovery r = dbf::journal::recover(folder, kOwner);
    EXPECT_EQ(r.outcome, Recovery::Outcome::Undone) << r.problem;
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

// A table packed (its file replaced) and then written in place in the same save is put back as it
// was before the pack, not with bytes of the packed file laid over it.
TEST_F(Journal, ATableReplacedAndThenWrittenIsPutBackAsBeforeTheSave) {
    ASSERT_TRUE(deals.findKey("1010"));
    deals.deleteRecord();
    deals.flush();
    deals.close();
    moves.close();
    const test::Snapshot before = test::snapshot(folder, true);
    open(deals, "DEALS");
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        deals.pack();
        setDeal("SITE", "003");
        dbftest::addDeal(deals, {"CD-9", "3000", "004", 99, core::Date(), 3});
        deals.flush();
    }
    deals.close();
    EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
}

// Changes the journal must put back besides records written near a table's start and end: bytes
// written in the middle of a long file, across the edge of two pages, a file cut short, an existing
// file renamed over another. Each unit is rolled back: every file is as it was, byte for byte.
TEST_F(Journal, EveryKindOfChangeIsPutBack) {
    for (int i = 40; i < 600; ++i)
        dbftest::addDeal(deals, {"CD-" + std::to_string(i % 7), std::to_string(1000 + i), "001", 10.0 + i, core::Date(), 1});
    deals.close();
    moves.close();
    std::ofstream(folder + "/SPARE.dbf", std::ios::binary) << std::string(5000, 'x');
    const std::string dealsFile = folder + "/DEALS.dbf";
    ASSERT_GT(fs::file_size(dealsFile), 7 * 4096u);
    const test::Snapshot before = test::snapshot(folder);
    const auto writeAt = [&](std::uint64_t at, std::size_t n) {
        dbf::io::File f;
        f.open(dealsFile);
        const std::string bytes(n, '#');
        f.writeAt(static_cast<std::int64_t>(at), bytes.data(), bytes.size());
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"bytes inside a middle page", [&] { writeAt(2 * 4096 + 100, 50); }},
        {"bytes across the edge of two middle pages", [&] { writeAt(3 * 4096 - 20, 40); }},
        {"writes in two pages, then one over them, the pages between, before and after", [&] {
             writeAt(3 * 4096 + 10, 10);
             writeAt(5 * 4096 + 10, 10);
             writeAt(2 * 4096 + 4000, 4 * 4096 + 200);
         }},
        {"a write from a page's start to its end", [&] { writeAt(4 * 4096, 4096); }},
        {"the file cut in the middle", [&] {
             dbf::io::File f;
             f.open(dealsFile);
             f.truncate(3 * 4096 + 7);
         }},
        {"an existing file renamed over a table", [&] { files::renameOver(folder + "/SPARE.dbf", folder + "/MOVES.dbf"); }},
        {"a table made", [&] { dbf::createTable(folder + "/NEW.dbf", dbftest::dealDef()); }},
        {"an index replaced whole, then its table written in place", [&] {
             const std::string index = folder + "/DEALS.mdx";
             const std::string other = files::readWhole(index).value() + std::string(5000, '#');
             files::replaceWhole(index, {files::Piece{other.data(), other.size()}});
             writeAt(2 * 4096 + 100, 50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
            c.change();
            EXPECT_NE(test::differences(before, test::snapshot(folder)), "");
            EXPECT_TRUE(unit.rollBack());
        }
        EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
    }
}

// The organization's folder reached through a link is the same folder; a table of the same name in
// another folder is not the organization's, and the journal never touches it.
TEST_F(Journal, OnlyTheOrganizationsFolderIsKeptHoweverItIsSpelled) {
    deals.close();
    moves.close();
    const std::string link = dir.path() + "/the same folder";
    fs::create_directory_symlink(folder, link);
    const std::string other = dir.path() + "/other";
    fs::create_directories(other);
    fs::copy_file(folder + "/DEALS.dbf", other + "/DEALS.dbf");
    std::ofstream(other + "/DEALS.dbf", std::ios::binary | std::ios::app) << "x";  // not the same bytes
    const test::Snapshot before = test::snapshot(folder);
    const auto scribble = [](const std::string& file) {
        dbf::io::File f;
        f.open(file);
        f.writeAt(10, "####", 4);
    };
    {
        dbf::journal::Unit unit(folder, kOwner, "THE DEAL MOVES");
        scribble(link + "/DEALS.dbf");
        scribble(other + "/DEALS.dbf");
    }
    EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
    EXPECT_EQ(files::readWhole(other + "/DEALS.dbf").value().substr(10, 4), "####");
}

// A work file of a save is removed when the save is undone; one outside the organization's drive
// folder is refused before the save changes anything.
TEST_F(Journal, AWorkFileOutsideTheDriveFolderIsRefused) {
    dbf::journal::Unit unit(folder, kOwner, "THE ARCHIVE");
    for (const std::string& outside : {dir.path() + "/../elsewhere", dir.path(), dir.path() + "/"}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(unit.removeOnUndo(outside), dbf::Error);
    }
    EXPECT_NO_THROW(unit.removeOnUndo(dir.path() + "/BackUp12345"));
}

TEST_F(Journal, AJournalLeftBehindIsNeverWrittenOver) {
    std::ofstream(journalPath(), std::ios::binary) << "an earlier save's";
    const test::Snapshot before = test::snapshot(folder);
    EXPECT_THROW(save(), dbf::Error);
    EXPECT_EQ(files::readWhole(journalPath()).value(), "an earlier save's");
    deals.close();
    moves.close();
    EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
}

TEST_F(Journal, AUnitInsideAnotherJoinsIt) {
    const test::Snapshot before = test::snapshot(folder);
    {
        dbf::journal::Unit outer(folder, kOwner, "OUTER");
        dbftest::addDeal(moves, {"CD-2", "2000", "003", 5, core::Date(), 2});
        {
            dbf::journal::Unit inner(folder, kOwner, "INNER");
            dbftest::addDeal(moves, {"CD-2", "2001", "003", 5, core::Date(), 2});
            inner.commit();
        }
        EXPECT_TRUE(fs::exists(journalPath()));
        // the outer unit ends without its commit: both parts are undone
    }
    EXPECT_EQ(moves.recordCount(), 1);
    deals.close();
    moves.close();
    EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
}

// A work file the save named for removal and then keeps after all (it holds what the person must
// still have): the rollback, in the program or at the start after a crash, leaves it and takes the
// other work files away.
TEST_F(Journal, AWorkFileKeptAfterAllStaysWhenTheSaveIsUndone) {
    const std::string work = dir.path() + "/BackUp12345";
    fs::create_directories(work);
    const std::string made = work + "/A12345R.new.dbf", kept = work + "/A12345R.old.dbf";
    const auto change = [&] {
        dbf::journal::Unit part(folder, kOwner, "THE ARCHIVE");
        part.removeOnUndo(made);
        part.removeOnUndo(kept);
        std::ofstream(made) << "new";
        std::ofstream(kept) << "old";
        part.keepOnUndo(kept);
        setDeal("BOX", "L1");
        part.commit();
    };
    {
        dbf::journal::Unit unit(folder, kOwner, "THE ARCHIVE");
        change();
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::exists(kept));

    int changes = 0;
    {
        dbf::journal::Unit unit(folder, kOwner, "THE ARCHIVE");
        changes = test::changesMadeBy(folder, change);
    }
    fs::remove(kept);
    crashIn(changes, {}, change);  // the program stops before the last change of the deal
    ASSERT_TRUE(fs::exists(journalPath()));
    EXPECT_EQ(dbf::journal::recover(folder, kOwner).outcome, Recovery::Outcome::Undone);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(Journal, AWorkFolderOfAnUndoneSaveIsRemoved) {
    const std::string work = dir.path() + "/BackUp12345/work";
    {
        dbf::journal::Unit unit(folder, kOwner, "THE ARCHIVE");
        fs::create_directories(work);
        unit.removeOnUndo(work);
        dbftest::addDeal(moves, {"CD-2", "2000", "003", 5, core::Date(), 2});
    }
    EXPECT_FALSE(fs::exists(work));
    EXPECT_TRUE(fs::exists(dir.path() + "/BackUp12345"));
}

}  // namespace
