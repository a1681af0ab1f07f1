// Opening a kept table through the repair: headers that disagree with themselves are refused and left
// alone; record counts that disagree with the file keep every whole record; an index that is missing,
// damaged, out of step or of other tags is rebuilt from the declared tags; new files left by a stopped
// rewrite are removed.
#include <cstring>
#include <functional>

#include "DbfTestSupport.h"
#include "platform/dbf/Repair.h"

using dbf::ErrorKind;
using dbf::IndexState;
using dbftest::TempFolder;

namespace {

// Comes to 289 bytes. The last of them, at offset 288, is the terminator that one refusal case
// blanks, and the first record starts right after it.
constexpr int kHeaderLength = 32 + 32 * 8 + 1;  // the deal table's eight fields
constexpr int kRecordLength = 58;

// Each test starts from a closed table of ten records with an index in step, so it can rewrite the
// files on disk before opening them again through t.
class Repair : public ::testing::Test {
public:
    void SetUp() override {
        dbf::createTable(path(), dbftest::dealDef());
        configure(t);
        t.open();
        // Serials run from 100 to 109 and the site code cycles through 000, 001 and 002. Record i
        // = 5 therefore has site 002 and serial 105, which the combined key looked up later
        // depends on.
        for (int i = 0; i < 10; ++i)
            dbftest::addDeal(t, {"AB-1", std::to_string(100 + i), "00" + std::to_string(i % 3), i * 1.5, core::Date(), 1});
        t.close();
    }
    void configure(dbf::Table& tb) const {
        tb.setDatabaseName(dir.path());
        tb.setTableName("DEALINFO");
        tb.setIndexName("SERIAL_NUM");
    }
    std::string path() const { return dir.file("DEALINFO.dbf"); }
    std::string mdx() const { return dir.file("DEALINFO.mdx"); }
    // Stores v low byte first, as the header keeps its 16-bit lengths: 288 is 0x0120 and goes in
    // as 0x20, 0x01. The value must fit in 16 bits and at + 1 must lie inside the buffer.
    static void put16(std::vector<char>& b, std::size_t at, int v) {
        b[at] = static_cast<char>(v & 0xFF);
        b[at + 1] = static_cast<char>(v >> 8);
    }
    // Reads the record count from header bytes 4 to 7 in the host's byte order, so b must hold at
    // least 8 bytes. Copying avoids an unaligned read.
    static std::uint32_t countOf(const std::vector<char>& b) {
        std::uint32_t n = 0;
        std::memcpy(&n, b.data() + 4, 4);
        return n;
    }
    // The serials in key order: every record is found through the rebuilt index.
    std::vector<std::string> serials() {
        // This changes the table's current index and leaves it changed, so a caller that had
        // chosen another tag must set it again.
        t.setIndexName("SERIAL_NUM");
        return dbftest::column(t, "SERIAL_NUM");
    }
    // The upper end is excluded: range(100, 110) gives "100" to "109", and equal ends give an
    // empty list.
    static std::vector<std::string> range(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i < to; ++i) out.push_back(std::to_string(i));
        return out;
    }

    // Declared before t so that it is destroyed after it: the table object is gone by the time the
    // folder's destructor runs.
    TempFolder dir;
    dbf::Table t;
    const std::vector<dbf::TagDef> declared = dbftest::dealDef().tags;
};

TEST_F(Repair, AHeaderThatDisagreesWithItselfIsRefusedNamingTheFaultAndLeftAlone) {
    const auto good = dbftest::readBytes(path());
    const auto goodIndex = dbftest::readBytes(mdx());
    // spoil edits a copy of the good bytes, and fault is a piece of text the error message must
    // contain.
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> spoil;
        const char* fault;
    };
    const Case cases[] = {
        {"header length short by one", [](auto& b) { put16(b, 8, kHeaderLength - 1); }, "header length"},
        {"header length long by one", [](auto& b) { put16(b, 8, kHeaderLength + 1); }, "header length"},
        {"record length short by one", [](auto& b) { put16(b, 10, kRecordLength - 1); }, "record length"},
        {"record length long by one", [](auto& b) { put16(b, 10, kRecordLength + 1); }, "record length"},
        {"terminator missing", [](auto& b) { b[kHeaderLength - 1] = ' '; }, "header length"},
        {"a code page not read", [](auto& b) { b[29] = 0x26; }, "code page"},
        // A date is written as 8 characters: a narrower one would be written past its record.
        {"a date field 3 wide",
         [](auto& b) {
             // Descriptors are 32 bytes each after the 32-byte start, so the fifth begins at 160
             // and its width byte is at 176. Narrowing 8 to 3 takes 5 off the record length as
             // well; without that, the lengths would disagree and the case would not reach the
             // date rule.
             b[32 + 32 * 4 + 16] = 3;
             put16(b, 10, kRecordLength - 5);
         },
         "date field DATE_CLOSE is 3 wide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one fault never hides behind the one before it.
        auto bytes = good;
        c.spoil(bytes);
        dbftest::writeBytes(path(), bytes);
        try {
            dbf::openRepaired(t, declared);
            ADD_FAILURE() << "opened";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::NotDbf);
            EXPECT_NE(std::string(e.what()).find(path()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
        // A refusal must leave the table closed, both files byte for byte as they were found, and
        // the index name still set.
        EXPECT_FALSE(t.active());
        EXPECT_EQ(dbftest::readBytes(path()), bytes);
        EXPECT_EQ(dbftest::readBytes(mdx()), goodIndex);
        EXPECT_EQ(t.indexName(), "SERIAL_NUM");
    }
}

TEST_F(Repair, ACountThatDisagreesWithTheFileKeepsEveryWholeRecordAndACopyOfTheFile) {
    const auto good = dbftest::readBytes(path());
    struct Case {
        const char* what;
        std::uint32_t headerCount;
        std::size_t cutBytes;  // taken off the end of the file
        int held;
    };
    // Ten records take 580 bytes after the header. Cutting 31 bytes from the end breaks into the
    // tenth, so nine whole ones remain although the header still says 10.
    const Case cases[] = {
        {"header counts fewer (a stop between record and count)", 7, 0, 10},
        {"header counts more than the file holds", 12, 0, 10},
        {"file cut inside its last record", 10, 31, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copies set aside by the case before, so each case starts without them.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find("as-found") != std::string::npos) std::filesystem::remove(e.path());
        auto bytes = good;
        bytes.resize(bytes.size() - c.cutBytes);
        std::memcpy(bytes.data() + 4, &c.headerCount, 4);
        dbftest::writeBytes(path(), bytes);

        const dbf::RepairReport r = dbf::openRepaired(t, declared);
        ASSERT_TRUE(r.count.has_value());
        EXPECT_EQ(r.count->inHeader, c.headerCount);
        EXPECT_EQ(r.count->inFile, c.held);
        EXPECT_EQ(serials(), range(100, 100 + c.held));
        // The copy must hold the bytes as they were before the repair, wrong count included, while
        // the table file itself already has the corrected count.
        EXPECT_EQ(dbftest::readBytes(r.asideCopy), bytes);
        EXPECT_EQ(countOf(dbftest::readBytes(path())), static_cast<std::uint32_t>(c.held));
        // An append goes after the last record held.
        dbftest::addDeal(t, {"AB-1", "999", "001", 1, core::Date(), 1});
        // Reopening with the plain open shows that the count and the index are right on disk, with
        // no repair in between to put them right.
        t.close();
        t.open();
        EXPECT_FALSE(t.recordCountMismatch().has_value());
        auto expected = range(100, 100 + c.held);
        expected.push_back("999");
        EXPECT_EQ(serials(), expected);
        t.close();
        // Restoring the table bytes alone would leave an index that still knows serial 999, so the
        // tags are defined again over the ten records before the next case.
        dbftest::writeBytes(path(), good);
        t.setIndexName("");
        t.openWithoutIndex();
        t.defineTags(declared);
        t.close();
        t.setIndexName("SERIAL_NUM");
    }
}

TEST_F(Repair, AnAppendNeverOverwritesARecordTheFileHolds) {
    auto bytes = dbftest::readBytes(path());
    const std::uint32_t seven = 7;
    std::memcpy(bytes.data() + 4, &seven, 4);
    dbftest::writeBytes(path(), bytes);
    // The repair is not used here: the table itself must take its count from the file. Trusting
    // the header's 7 would put the new record over the eighth.
    t.setIndexName("");
    t.openWithoutIndex();
    ASSERT_TRUE(t.recordCountMismatch().has_value());
    EXPECT_EQ(t.recordCount(), 10);
    dbftest::addDeal(t, {"AB-1", "999", "001", 1, core::Date(), 1});
    auto expected = range(100, 110);
    expected.push_back("999");
    EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), expected);
    // The append also settles the mismatch, writing 11 to the header: the ten records found plus
    // the new one.
    EXPECT_FALSE(t.recordCountMismatch().has_value());
    EXPECT_EQ(countOf(dbftest::readBytes(path())), 11u);
}

TEST_F(Repair, AnIndexThatIsNotInStepIsRebuiltFromTheDeclaredTags) {
    const auto goodTable = dbftest::readBytes(path());
    const auto staleIndex = dbftest::readBytes(mdx());
    // The same records under other tags, and an index of a table with other fields.
    dbf::createTable(dir.file("OTHER.dbf"), {dbftest::dealDef().fields, {{"BYSITE", "SITE"}}});
    // Puts the ten deal records under the other table's name; defining BYSITE below then builds an
    // index over those same records. The block ends the life of o before a case reads that index
    // file.
    std::filesystem::copy_file(path(), dir.file("OTHER.dbf"), std::filesystem::copy_options::overwrite_existing);
    {
        dbf::Table o;
        o.setDatabaseName(dir.path());
        o.setTableName("OTHER");
        o.openWithoutIndex();
        o.defineTags({{"BYSITE", "SITE"}});
    }
    dbf::createTable(dir.file("SITES.dbf"), {{{"NAME", dbf::FieldType::Character, 20, 0}}, {{"NAME", "NAME"}}});
    struct Case {
        const char* what;
        std::function<void(Repair&)> spoil;
        IndexState found;
    };
    // The expected state separates the causes: a readable index with other tags is Foreign, one
    // that lags behind the records is OutOfStep, and both garbage and the index of a table with
    // other fields count as Damaged.
    const Case cases[] = {
        {"index file missing", [](Repair& f) { std::filesystem::remove(f.mdx()); }, IndexState::Missing},
        {"no index file and the header names none",
         [](Repair& f) {
             std::filesystem::remove(f.mdx());
             auto b = dbftest::readBytes(f.path());
             b[28] = 0;
             dbftest::writeBytes(f.path(), b);
         },
         IndexState::Missing},
        {"left behind by a program that stopped after posting",
         [&staleIndex](Repair& f) {
             // The eleventh record is added and the table closed before the ten-record index is
             // put back, which leaves the table one record ahead of its index.
             f.t.setIndexName("");
             f.t.open();
             dbftest::addDeal(f.t, {"AB-1", "110", "001", 1, core::Date(), 1});
             f.t.close();
             dbftest::writeBytes(f.mdx(), staleIndex);
             f.t.setIndexName("SERIAL_NUM");
         },
         IndexState::OutOfStep},
        {"garbage", [](Repair& f) { dbftest::writeBytes(f.mdx(), std::vector<char>(3000, 'x')); }, IndexState::Damaged},
        {"other tags over the same records",
         [](Repair& f) { dbftest::writeBytes(f.mdx(), dbftest::readBytes(f.dir.file("OTHER.mdx"))); },
         IndexState::Foreign},
        {"the index of another table",
         [](Repair& f) { dbftest::writeBytes(f.mdx(), dbftest::readBytes(f.dir.file("SITES.mdx"))); },
         IndexState::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are restored because a case may have changed either one, and the rebuild has
        // replaced the index.
        dbftest::writeBytes(path(), goodTable);
        dbftest::writeBytes(mdx(), staleIndex);
        c.spoil(*this);
        // Counts whole records from the file size; integer division drops a trailing part. It
        // gives 11 for the case that adds serial 110 and 10 for the others.
        const int held = static_cast<int>((std::filesystem::file_size(path()) - kHeaderLength) / kRecordLength);

        const dbf::RepairReport r = dbf::openRepaired(t, declared);
        EXPECT_EQ(r.index, c.found) << dbf::describe(r.index) << ": " << r.indexFault;
        EXPECT_FALSE(r.count.has_value());
        ASSERT_TRUE(t.active());
        ASSERT_EQ(t.tags().size(), declared.size());
        for (std::size_t i = 0; i < declared.size(); ++i) EXPECT_EQ(t.tags()[i].name, declared[i].name);
        EXPECT_EQ(serials(), range(100, 100 + held));
        t.setIndexName("SITESER");
        // The key is the site followed by the serial, so this finds serial 105 at site 002 and
        // shows that a second tag was rebuilt too.
        EXPECT_TRUE(t.findKey("002105"));
        t.close();
        t.setIndexName("SERIAL_NUM");
        // Byte 28 is the header's index flag. One case clears it, so the rebuild has to set it
        // again as well as write the index file.
        EXPECT_EQ(dbftest::readBytes(path())[28], 1);
        std::string fault;
        EXPECT_EQ(dbf::openIfInStep(t, declared, fault), IndexState::InStep) << fault;
        t.close();
    }
}

TEST_F(Repair, ATableInStepIsOpenedAsItIs) {
    const auto table = dbftest::readBytes(path());
    const auto index = dbftest::readBytes(mdx());
    const dbf::RepairReport r = dbf::openRepaired(t, declared);
    EXPECT_FALSE(r.repaired());
    EXPECT_TRUE(t.active());
    // Closing comes before the comparison, so a write made at close would show up too.
    t.close();
    EXPECT_EQ(dbftest::readBytes(path()), table);
    EXPECT_EQ(dbftest::readBytes(mdx()), index);
}

TEST_F(Repair, NewFilesLeftByAStoppedRewriteAreRemovedAtOpen) {
    dbftest::writeBytes(path() + ".new", {'h', 'a', 'l', 'f'});
    dbftest::writeBytes(mdx() + ".new", {'h', 'a', 'l', 'f'});
    // The plain open does the removal, without the repair. The ten records show that the table was
    // read from its own file and not from the four-byte leftover.
    t.open();
    EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(mdx() + ".new"));
    EXPECT_EQ(t.recordCount(), 10);
}

}  // namespace
