// Locks, failed rewrites, and files that are not what they claim.
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <functional>

#include "DbfTestSupport.h"
#include "platform/dbf/Mdx.h"

using dbf::ErrorKind;
using dbftest::TempFolder;

namespace {

class Safety : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        open(t);
        for (int i = 0; i < 10; ++i)
            dbftest::addDeal(t, {"AB-1", std::to_string(100 + i), "001", i * 1.0, core::Date(), 1});
    }
    void open(dbf::Table& tb) {
        tb.setDatabaseName(dir.path());
        tb.setTableName("DEALINFO");
        tb.setIndexName("SERIAL_NUM");
        tb.open();
    }
    ErrorKind openError(const std::string& name) {
        dbf::Table u;
        u.setDatabaseName(dir.path());
        u.setTableName(name);
        try {
            u.open();
        } catch (const dbf::Error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            return e.kind();
        }
        ADD_FAILURE() << "opened " << name;
        return ErrorKind::Io;
    }
    TempFolder dir;
    dbf::Table t;
};

TEST_F(Safety, PostedRecordsAreInTheFileAtOnce) {
    // Another reader sees the records without the table being closed.
    EXPECT_EQ(dbf::readFieldDefs(dir.file("DEALINFO.dbf")).size(), 8u);
    const auto b = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    EXPECT_EQ(b[4], 10);
    EXPECT_EQ(b.back(), 0x1A);
}

TEST_F(Safety, SecondExclusiveOpenIsRefused) {
    dbf::Table second;
    try {
        open(second);
        ADD_FAILURE();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::InUse);
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos);
    }
    t.close();
    open(second);
    EXPECT_EQ(second.recordCount(), 10);
}

TEST_F(Safety, SharedOpensLiveTogether) {
    t.close();
    dbf::Table a, b;
    a.setExclusive(false);
    b.setExclusive(false);
    open(a);
    open(b);
    EXPECT_EQ(b.recordCount(), 10);
    dbf::Table c;
    EXPECT_THROW(open(c), dbf::Error);
    EXPECT_THROW(a.pack(), dbf::Error);  // packing needs the table alone
}

// A work table opened shared (the check register's) is emptied while closed: alone for the time of
// the emptying, and refused while another cursor has it open.
TEST_F(Safety, AClosedSharedTableIsEmptiedAlone) {
    t.close();
    dbf::Table w;
    w.setExclusive(false);
    w.setDatabaseName(dir.path());
    w.setTableName("DEALINFO");
    w.setIndexName("SERIAL_NUM");
    dbf::Table reader;
    reader.setExclusive(false);
    open(reader);
    try {
        w.emptyTable();
        ADD_FAILURE() << "emptied under another cursor";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::InUse);
    }
    EXPECT_EQ(reader.recordCount(), 10);
    reader.close();
    w.emptyTable();
    EXPECT_FALSE(w.active());
    EXPECT_FALSE(w.exclusive());
    w.open();
    EXPECT_EQ(w.physicalCount(), 0);
    EXPECT_EQ(w.tags().size(), 5u);
    dbftest::addDeal(w, {"AB-1", "1", "001", 1, core::Date(), 1});
    EXPECT_TRUE(w.findKey("1"));
}

// A work table rebuilt again and again by a shared cursor (emptied while closed, refilled while
// open shared): every opening finds its index in step with its records.
TEST_F(Safety, ASharedWriterLeavesItsIndexInStep) {
    t.close();
    dbf::Table w;
    w.setExclusive(false);
    w.setDatabaseName(dir.path());
    w.setTableName("DEALINFO");
    w.setIndexName("SERIAL_NUM");
    for (int round = 0; round < 3; ++round) {
        w.close();
        w.emptyTable();
        w.open();
        for (int i = 0; i < 5 + round; ++i)
            dbftest::addDeal(w, {"AB-1", std::to_string(200 + i), "001", 1.0, core::Date(), 1});
        EXPECT_TRUE(w.findKey("201")) << "round " << round;
    }
    w.close();
    dbf::Table x;
    open(x);
    EXPECT_EQ(x.recordCount(), 7);
    EXPECT_TRUE(x.findKey("206"));
}

// A backup copies the files of a table the program holds open: after a flush the copy's index
// matches its records.
TEST_F(Safety, FlushBringsTheIndexFileUpToDate) {
    ASSERT_TRUE(t.findKey("109"));
    t.edit();
    t.field("SERIAL_NUM").setString("110");  // a pending edit is saved too
    t.flush();
    EXPECT_EQ(t.state(), dbf::State::Browse);
    dbf::copyTable(dir.file("DEALINFO.dbf"), dir.file("BACKUP.dbf"));
    dbf::Table copy;
    copy.setDatabaseName(dir.path());
    copy.setTableName("BACKUP");
    copy.setIndexName("SERIAL_NUM");
    copy.open();
    EXPECT_EQ(copy.recordCount(), 10);
    EXPECT_TRUE(copy.findKey("105"));
    EXPECT_TRUE(copy.findKey("110"));
    EXPECT_FALSE(copy.findKey("109"));
}

struct FailingRename : dbf::Table::FileOps {
    void rename(const std::string&, const std::string& to) override {
        throw dbf::Error(ErrorKind::Io, to, "disk full");
    }
};

TEST_F(Safety, FailedRenameDuringPackLeavesTheOldTableWhole) {
    t.first();
    t.deleteRecord();
    t.close();
    const auto before = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    open(t);
    t.setFileOps(std::make_shared<FailingRename>());
    EXPECT_THROW(t.pack(), dbf::Error);
    EXPECT_THROW(t.emptyTable(), dbf::Error);
    EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.dbf")), before);
    EXPECT_EQ(t.recordCount(), 9);  // still open and usable
    EXPECT_TRUE(t.findKey("109"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("DEALINFO.dbf.new")));
    t.setFileOps(nullptr);
    t.pack();
    EXPECT_EQ(t.physicalCount(), 9);
}

// The data file is packed but its index cannot be replaced: the index stays to be written, and the
// close writes it, so the table opens with its index afterwards.
struct FailingIndexRename : dbf::Table::FileOps {
    void rename(const std::string& from, const std::string& to) override {
        if (to.size() > 4 && to.substr(to.size() - 4) == ".mdx") throw dbf::Error(ErrorKind::Io, to, "disk full");
        dbf::Table::FileOps::rename(from, to);
    }
};

TEST_F(Safety, IndexNotWrittenAtPackIsWrittenAtClose) {
    t.close();
    open(t);
    t.first();
    t.deleteRecord();
    t.setFileOps(std::make_shared<FailingIndexRename>());
    EXPECT_THROW(t.pack(), dbf::Error);
    EXPECT_EQ(t.physicalCount(), 9);
    t.setFileOps(nullptr);
    t.close();
    open(t);
    EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"),
              (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107", "108", "109"}));
}

// A pack or an emptying whose data file is replaced but whose index file cannot be: the error is
// told, and the cursor stands in the new file (it was on the last record, which is no more there).
TEST_F(Safety, CursorFollowsTheNewFileWhenTheIndexCannotBeReplaced) {
    struct Case {
        const char* name;
        std::function<void(dbf::Table&)> run;
        std::vector<std::string> serials;
    } cases[] = {
        {"pack", [](dbf::Table& tb) { tb.pack(); }, {"101", "102", "103", "104", "105", "106", "107", "108"}},
        {"empty", [](dbf::Table& tb) { tb.emptyTable(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.close();
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        open(t);
        for (int i = 0; i < 10; ++i)
            dbftest::addDeal(t, {"AB-1", std::to_string(100 + i), "001", i * 1.0, core::Date(), 1});
        t.setIndexName("");
        t.first();
        t.deleteRecord();
        t.last();
        t.deleteRecord();
        ASSERT_EQ(t.recNo(), 9);
        t.setFileOps(std::make_shared<FailingIndexRename>());
        try {
            c.run(t);
            ADD_FAILURE() << "no error";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Io);
        }
        const auto count = static_cast<std::int64_t>(c.serials.size());
        EXPECT_EQ(t.physicalCount(), count);
        EXPECT_EQ(t.recNo(), count == 0 ? 0 : 1);
        EXPECT_EQ(t.eof(), count == 0);
        if (count == 0) {
            EXPECT_THROW(t.field("SERIAL_NUM").asString(), dbf::Error);
            EXPECT_THROW(t.edit(), dbf::Error);
        } else {
            EXPECT_EQ(t.field("SERIAL_NUM").asString(), c.serials.front());
            t.last();
            EXPECT_EQ(t.field("SERIAL_NUM").asString(), c.serials.back());
            t.edit();  // an edit goes to the record shown
            t.field("BOX").setString("moved");
            t.post();
            EXPECT_EQ(t.recNo(), count);
        }
        t.setIndexName("SERIAL_NUM");  // the tags follow the new file too
        EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), c.serials);
        t.setFileOps(nullptr);
        t.close();  // writes the index left to write
        open(t);
        EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), c.serials);
    }
}

// One write into the data file fails (an I/O error): the one whose offset and length `fails` picks.
struct FailingWrite : dbf::Table::FileOps {
    std::function<bool(std::int64_t, std::size_t)> fails;
    int left = 1;
    void writing(const std::string& path, std::int64_t offset, std::size_t size) override {
        if (path.size() > 4 && path.substr(path.size() - 4) == ".mdx") return;
        if (left > 0 && fails(offset, size)) {
            --left;
            throw dbf::Error(ErrorKind::Io, path, "Writing " + path + " failed: Input/output error");
        }
    }
};

// A post (or a copy of records) whose record or header-count write fails changes nothing: the file
// is as before, the record stays in its edit, and the retry takes effect once, in the file and in the
// index alike.
TEST_F(Safety, AFailedPostChangesNothingAndItsRetryPostsOnce) {
    dbf::createTable(dir.file("OTHER.dbf"), dbftest::dealDef());
    {
        dbf::Table other;
        other.setDatabaseName(dir.path());
        other.setTableName("OTHER");
        other.open();
        dbftest::addDeal(other, {"CD-2", "300", "002", 3, core::Date(), 2});
        dbftest::addDeal(other, {"CD-2", "301", "002", 4, core::Date(), 2});
    }
    dbf::Table other;
    other.setDatabaseName(dir.path());
    other.setTableName("OTHER");
    other.open();
    t.close();
    const auto start = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    const auto startIndex = dbftest::readBytes(dir.file("DEALINFO.mdx"));

    const std::vector<std::string> serials = {"100", "101", "102", "103", "104", "105", "106", "107", "108", "109"};
    auto with = [&](std::vector<std::string> s, const std::vector<std::string>& add, const char* remove) {
        for (const auto& a : add) s.push_back(a);
        if (remove) s.erase(std::find(s.begin(), s.end(), remove));
        std::sort(s.begin(), s.end());
        return s;
    };
    struct Op {
        const char* name;
        std::function<void()> begin, retry;
        dbf::State stateAfterFailure;
        std::vector<std::string> serials;
    } ops[] = {
        {"append",
         [&] {
             t.append();
             t.field("SERIAL_NUM").setString("200");
             t.post();
         },
         [&] { t.post(); }, dbf::State::Insert, with(serials, {"200"}, nullptr)},
        {"edit",
         [&] {
             ASSERT_TRUE(t.findKey("105"));
             t.edit();
             t.field("SERIAL_NUM").setString("205");
             t.post();
         },
         [&] { t.post(); }, dbf::State::Edit, with(serials, {"205"}, "105")},
        {"appendFrom", [&] { t.appendFrom(other); }, [&] { t.appendFrom(other); }, dbf::State::Browse,
         with(serials, {"300", "301"}, nullptr)},
    };
    struct Failure {
        const char* name;
        std::function<bool(std::int64_t, std::size_t)> fails;
    } failures[] = {
        {"header count", [](std::int64_t offset, std::size_t size) { return offset == 1 && size == 7; }},
        {"record", [](std::int64_t offset, std::size_t) { return offset > 1; }},
    };
    for (const Op& op : ops) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(op.name) + ", failing write: " + f.name);
            dbftest::writeBytes(dir.file("DEALINFO.dbf"), start);
            dbftest::writeBytes(dir.file("DEALINFO.mdx"), startIndex);
            open(t);
            auto failing = std::make_shared<FailingWrite>();
            failing->fails = f.fails;
            t.setFileOps(failing);
            try {
                op.begin();
                ADD_FAILURE() << "no error";
            } catch (const dbf::Error& e) {
                EXPECT_EQ(e.kind(), ErrorKind::Io);
            }
            EXPECT_EQ(failing->left, 0);
            EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.dbf")), start);
            EXPECT_EQ(t.state(), op.stateAfterFailure);
            EXPECT_EQ(t.physicalCount(), 10);
            EXPECT_EQ(t.recordCount(), 10);
            op.retry();
            EXPECT_EQ(t.state(), dbf::State::Browse);
            EXPECT_EQ(t.physicalCount(), static_cast<std::int64_t>(op.serials.size()));
            EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), op.serials);
            EXPECT_TRUE(t.findKey(op.serials.back()));
            dbftest::addDeal(t, {"AB-1", "999", "001", 1, core::Date(), 1});  // and the table goes on
            t.close();
            open(t);  // the index file written at the close matches the records
            auto expected = op.serials;
            expected.push_back("999");
            EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), expected);
            const auto bytes = dbftest::readBytes(dir.file("DEALINFO.dbf"));
            EXPECT_EQ(static_cast<unsigned char>(bytes[4]), expected.size());
            EXPECT_EQ(bytes.back(), 0x1A);
            t.close();
        }
    }
}

// A filter text that cannot be read is refused and the filter in force stays, so the table still
// opens after the close.
TEST_F(Safety, ARefusedFilterKeepsTheFilterInForce) {
    t.setFilter("GAME_COST > 4");
    t.setFiltered(true);
    EXPECT_EQ(t.recordCount(), 5);
    try {
        t.setFilter("GAME_COST >");
        ADD_FAILURE() << "accepted";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadFilter);
    }
    EXPECT_EQ(t.recordCount(), 5);
    t.close();
    open(t);
    EXPECT_EQ(t.recordCount(), 5);
}

TEST_F(Safety, TruncatedAndGarbageFilesAreRefused) {
    t.close();
    const auto good = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"EMPTY.dbf", {}});
    cases.push_back({"SHORT.dbf", std::vector<char>(good.begin(), good.begin() + 20)});
    cases.push_back({"TEXT.dbf", std::vector<char>(300, 'x')});
    auto badHeader = good;
    badHeader[8] = static_cast<char>(0xFF);
    badHeader[9] = static_cast<char>(0xFF);
    cases.push_back({"HEADER.dbf", badHeader});
    auto wideField = good;
    wideField[32 + 16] = static_cast<char>(250);
    cases.push_back({"FIELD.dbf", wideField});
    auto encrypted = good;
    encrypted[15] = 1;
    cases.push_back({"CRYPT.dbf", encrypted});
    auto level7 = good;  // dBase 7: another header layout
    level7[0] = 0x04;
    cases.push_back({"LEVEL7.dbf", level7});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbftest::writeBytes(dir.file(c.name), c.bytes);
        EXPECT_EQ(openError(c.name), ErrorKind::NotDbf);
    }
    EXPECT_EQ(openError("NOTHERE.dbf"), ErrorKind::NotFound);
}

TEST_F(Safety, ForeignFilesReadTolerantly) {
    t.close();
    auto b = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    b.pop_back();    // no end mark
    b[0] = static_cast<char>(0x83);  // another version byte
    b[28] = 0;       // and no index
    b[32 + 32 * 6 + 11] = 'X';  // an unknown field type: never read as text
    dbftest::writeBytes(dir.file("FOREIGN.dbf"), b);
    dbf::Table f;
    f.setDatabaseName(dir.path());
    f.setTableName("FOREIGN");
    f.open();
    EXPECT_EQ(f.recordCount(), 10);
    f.first();
    EXPECT_EQ(f.field("SERIAL_NUM").asString(), "100");
    for (const auto& use : std::vector<std::function<void()>>{[&] { (void)f.field("BOX").asString(); },
                                                             [&] { f.edit(); f.field("BOX").setString("x"); }}) {
        try {
            use();
            ADD_FAILURE() << "the field of unknown type was used as text";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::MemoField);
            EXPECT_NE(std::string(e.what()).find("BOX"), std::string::npos) << e.what();
        }
    }
}

TEST_F(Safety, OperationsOnAClosedTableFail) {
    t.close();
    try {
        t.first();
        ADD_FAILURE();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::NotOpen);
    }
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(t.eof());
}

TEST(Files, ResolveFileAndAliases) {
    TempFolder dir;
    dbftest::writeBytes(dir.file("FlagNote.dbf"), {'x'});
    EXPECT_EQ(dbf::resolveFile(dir.path(), "FLAGNOTE.DBF"), dir.file("FlagNote.dbf"));
    EXPECT_EQ(dbf::resolveFile(dir.path(), "OTHER.dbf"), dir.file("OTHER.dbf"));
    dbf::Aliases a;
    a.add("Tavrino", "/x");
    EXPECT_TRUE(a.has("TAVRINO"));
    EXPECT_EQ(a.folder("tavrino"), "/x");
    a.remove("TAVRINO");
    EXPECT_FALSE(a.folder("tavrino").has_value());
}

TEST(Files, CreateTableRefusesBadDefinitions) {
    TempFolder dir;
    using dbf::FieldType;
    const std::vector<dbf::TableDef> bad = {
        {{{"TOOLONGNAME1", FieldType::Character, 5, 0}}, {}},
        {{{"A", FieldType::Character, 0, 0}}, {}},
        {{{"A", FieldType::Numeric, 4, 3}}, {}},
        {{{"A", FieldType::Character, 5, 0}, {"a", FieldType::Character, 5, 0}}, {}},
        {{{"A", FieldType::Character, 5, 0}}, {{"T", "B"}}},
        {{{"A", FieldType::Numeric, 5, 0}, {"B", FieldType::Character, 5, 0}}, {{"T", "A+B"}}},
        {{{"A", FieldType::Character, 5, 0}}, {{"T", "LEFT(A,2)"}}},
    };
    for (const auto& def : bad) {
        try {
            dbf::createTable(dir.file("BAD.dbf"), def);
            ADD_FAILURE();
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadDefinition) << e.what();
        }
    }
}

}  // namespace

#ifndef _WIN32
namespace {

// A program that stops with the table open loses nothing it posted: its index entries were written
// with the records, the index is checked at the next open (no clean close was marked) and taken,
// and the other program was kept out while it ran.
TEST(ProgramStops, PostedRecordsSurviveWithTheirIndexEntries) {
    TempFolder dir;
    dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        t.open();
        for (int i = 0; i < 3; ++i) dbftest::addDeal(t, {"AB-1", std::to_string(7 - i), "001", 1, core::Date(), 1});
        char c = 1;
        (void)!write(ready[1], &c, 1);
        sleep(1);  // holds the table while the parent tries it
        _exit(0);  // stops without closing
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALINFO");
    try {
        t.open();
        ADD_FAILURE() << "opened while the other program holds it";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::InUse);
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    t.setIndexName("SERIAL_NUM");
    t.open();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), (std::vector<std::string>{"5", "6", "7"}));
}

// A program killed while it posts (its index blocks splitting and being rewritten): the table opens,
// after the repair where the index was caught half-written, with every record it had posted, and
// every one is found by its key.
TEST(ProgramStops, KilledWhilePostingLosesNoPostedRecord) {
    for (const int wait : {40, 250, 700}) {
        SCOPED_TRACE("killed after " + std::to_string(wait) + " posts");
        TempFolder dir;
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        int posted[2];
        ASSERT_EQ(pipe(posted), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(posted[0]);
            dbf::Table t;
            t.setDatabaseName(dir.path());
            t.setTableName("DEALINFO");
            t.open();
            for (int i = 0;; ++i) {
                const std::string serial = std::to_string((i * 7919) % 100000);
                dbftest::addDeal(t, {"AB-" + std::to_string(i % 13), serial, "001", i * 0.5, core::Date(), i % 7});
                if (i % 3 == 0) {  // and edits that move entries between blocks
                    t.edit();
                    t.field("MANF_FORM").setString("ZZ-" + std::to_string(i));
                    t.post();
                }
                const std::uint32_t n = static_cast<std::uint32_t>(i);
                if (write(posted[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        close(posted[1]);
        std::vector<std::uint32_t> done;
        std::uint32_t n = 0;
        while (static_cast<int>(done.size()) < wait && read(posted[0], &n, sizeof n) == sizeof n) done.push_back(n);
        kill(child, SIGKILL);
        while (read(posted[0], &n, sizeof n) == sizeof n) done.push_back(n);
        close(posted[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(done.empty());

        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        try {
            t.open();
        } catch (const dbf::Error& e) {
            ASSERT_TRUE(e.isIndexError()) << e.what();
            t.openWithoutIndex();
            t.regenerateIndexes();
        }
        EXPECT_GE(t.recordCount(), static_cast<std::int64_t>(done.size()));
        t.setIndexName("SERIAL_NUM");
        for (const std::uint32_t i : done) {
            ASSERT_TRUE(t.findKey(std::to_string((i * 7919) % 100000))) << "posted deal " << i;
            EXPECT_EQ(t.recNo(), static_cast<std::int64_t>(i) + 1);
        }
        t.setIndexName("MANF_FORM");
        EXPECT_TRUE(t.findKey("ZZ-" + std::to_string(done.back() / 3 * 3)));
    }
}

// A disk that fills up while a pack writes the new file: the pack fails, the old table stays
// whole and usable, and no part-written file is left. (A file size limit stands in for the full
// disk, in a child process so that nothing else is limited.)
TEST_F(Safety, FullDiskDuringPackLeavesTheOldTableWhole) {
    t.first();
    t.deleteRecord();
    const auto before = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(before.size() / 2);
        setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        try {
            t.pack();
            code = 1;  // the pack claimed success
        } catch (const dbf::Error& e) {
            if (e.kind() != ErrorKind::Io) code = 2;
        }
        if (code == 0 && (t.recordCount() != 9 || !t.findKey("109"))) code = 3;
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.dbf")), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("DEALINFO.dbf.new")));
    t.pack();
    EXPECT_EQ(t.physicalCount(), 9);
}

// A disk that fills up while a pack writes the new index: the pack tells it and the cursor goes on
// with the index held in memory; no part-written index file is left and the index file there stays
// as it was but for its clean-close mark, wiped as the change began. (A file size limit between the sizes of the packed data file and of its index stands
// in for the full disk, in a child process.)
TEST_F(Safety, FullDiskWhileThePackWritesTheIndexLeavesNoPartWrittenIndex) {
    t.first();
    t.deleteRecord();
    t.close();
    const auto indexBefore = dbftest::readBytes(dir.file("DEALINFO.mdx"));
    ASSERT_GT(indexBefore.size(), 8192u);
    ASSERT_LT(dbftest::readBytes(dir.file("DEALINFO.dbf")).size(), 4096u);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        dbf::Table c;
        open(c);
        try {
            c.pack();
            code = 1;  // the pack claimed success
        } catch (const dbf::Error& e) {
            if (e.kind() != ErrorKind::Io) code = 2;
        }
        if (code == 0 && (c.recordCount() != 9 || !c.findKey("109") || c.findKey("100"))) code = 3;
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<char> unmarked = indexBefore;
    dbf::mdx::clearStamp(unmarked.data());
    EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.mdx")), unmarked);
    EXPECT_FALSE(std::filesystem::exists(dir.file("DEALINFO.mdx.new")));
    dbf::Table u;
    u.setDatabaseName(dir.path());
    u.setTableName("DEALINFO");
    u.openWithoutIndex();
    EXPECT_EQ(u.physicalCount(), 9);  // the data file was packed before the index was written
}

// The disk fills up in the middle of an appended record (or records copied in): the append fails
// and the file is put back as it was, end mark and all, with no part of a record past the count.
TEST_F(Safety, FullDiskDuringAnAppendLeavesTheFileAsItWas) {
    dbf::createTable(dir.file("OTHER.dbf"), dbftest::dealDef());
    dbf::Table other;
    other.setDatabaseName(dir.path());
    other.setTableName("OTHER");
    other.open();
    for (int i = 0; i < 3; ++i) dbftest::addDeal(other, {"CD-2", std::to_string(300 + i), "002", 3, core::Date(), 2});
    const auto before = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    ASSERT_EQ(before.back(), 0x1A);
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "appendFrom" : "post");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(before.size() + 10);
            setrlimit(RLIMIT_FSIZE, &limit);
            int code = 0;
            try {
                if (copy) {
                    t.appendFrom(other);
                } else {
                    t.append();
                    t.field("SERIAL_NUM").setString("200");
                    t.post();
                }
                code = 1;  // the append claimed success
            } catch (const dbf::Error& e) {
                if (e.kind() != ErrorKind::Io) code = 2;
            }
            if (code == 0 && (t.physicalCount() != 10 || t.state() != (copy ? dbf::State::Browse : dbf::State::Insert)))
                code = 3;
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.dbf")), before);
    }
    t.appendFrom(other);
    EXPECT_EQ(t.physicalCount(), 13);
    const auto after = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    const std::size_t recordLength = static_cast<unsigned char>(before[10]) | static_cast<unsigned char>(before[11]) << 8;
    EXPECT_EQ(after.size(), before.size() + 3 * recordLength);
    EXPECT_EQ(after.back(), 0x1A);
}

// A pack replaces the files with new ones that keep the rights of the old (a folder shared by a
// group stays writable for the group).
TEST_F(Safety, PackKeepsTheFilesAccessRights) {
    namespace fs = std::filesystem;
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_read;
    t.flush();
    fs::permissions(dir.file("DEALINFO.dbf"), rights);
    fs::permissions(dir.file("DEALINFO.mdx"), rights);
    t.first();
    t.deleteRecord();
    t.pack();
    EXPECT_EQ(fs::status(dir.file("DEALINFO.dbf")).permissions(), rights);
    EXPECT_EQ(fs::status(dir.file("DEALINFO.mdx")).permissions(), rights);
}

}  // namespace
#endif

namespace {

TEST_F(Safety, AnOpenTableIsNotReplacedUnderItsCursor) {
    dbf::createTable(dir.file("OTHER.dbf"), dbftest::dealDef());
    for (auto replace : std::vector<std::function<void()>>{
             [&] { dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef()); },
             [&] { dbf::copyTable(dir.file("OTHER.dbf"), dir.file("dealinfo.DBF")); }}) {
        try {
            replace();
            ADD_FAILURE();
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::InUse);
        }
    }
    EXPECT_EQ(t.recordCount(), 10);
    t.close();
    dbf::copyTable(dir.file("OTHER.dbf"), dir.file("DEALINFO.dbf"));
    open(t);
    EXPECT_EQ(t.recordCount(), 0);
}

}  // namespace
