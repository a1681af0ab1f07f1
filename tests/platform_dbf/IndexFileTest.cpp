// The .mdx production index: written on close, checked at open.
#include "DbfTestSupport.h"

using dbf::ErrorKind;
using dbftest::TempFolder;

namespace {

class IndexFile : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        t.setIndexName("SERIAL_NUM");
        t.open();
        for (int i = 0; i < 300; ++i)  // several index blocks per tag
            dbftest::addDeal(t, {"AB-" + std::to_string(i % 7), std::to_string(1000 - i % 150), "00" + std::to_string(i % 3),
                                 i * 0.25 - 20, core::Date::fromYmd(2020, 1, 1).addDays(i % 40), i % 5});
        t.close();
    }
    ErrorKind openError() {
        dbf::Table u;
        u.setDatabaseName(dir.path());
        u.setTableName("DEALINFO");
        try {
            u.open();
        } catch (const dbf::Error& e) {
            EXPECT_TRUE(e.isIndexError()) << e.what();
            EXPECT_NE(std::string(e.what()).find("DEALINFO"), std::string::npos);
            return e.kind();
        }
        ADD_FAILURE() << "opened";
        return ErrorKind::Io;
    }
    TempFolder dir;
    dbf::Table t;
};

TEST_F(IndexFile, WrittenAndReadBack) {
    const auto b = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    EXPECT_EQ(b[28], 1);  // production index flag
    t.open();
    EXPECT_EQ(t.tags().size(), 5u);
    EXPECT_EQ(t.tags()[1].expression, "UPPER(MANF_FORM)");
    EXPECT_TRUE(t.findKey("851"));
    EXPECT_EQ(t.recNo(), 150);
    t.next();
    EXPECT_EQ(t.recNo(), 300);  // the duplicate follows
}

TEST_F(IndexFile, MissingDamagedAndOutOfDateAreToldApart) {
    const std::string mdx = dir.file("DEALINFO.mdx");
    const auto good = dbftest::readBytes(mdx);

    std::filesystem::remove(mdx);
    EXPECT_EQ(openError(), ErrorKind::IndexMissing);

    auto bad = good;
    bad.resize(600);
    dbftest::writeBytes(mdx, bad);
    EXPECT_EQ(openError(), ErrorKind::IndexDamaged);

    bad = good;
    for (std::size_t i = 2048; i < bad.size(); ++i) bad[i] = static_cast<char>(0xFF);
    dbftest::writeBytes(mdx, bad);
    EXPECT_EQ(openError(), ErrorKind::IndexDamaged);

    // records posted by a program that stopped before closing the table
    dbftest::writeBytes(mdx, good);
    {
        dbf::Table u;
        u.setDatabaseName(dir.path());
        u.setTableName("DEALINFO");
        u.open();
        const auto before = dbftest::readBytes(mdx);
        dbftest::addDeal(u, {"ZZ-1", "       1", "001", 1, core::Date(), 1});
        u.close();
        dbftest::writeBytes(mdx, before);
    }
    EXPECT_EQ(openError(), ErrorKind::IndexOutOfDate);

    // the repair: open without the index, rebuild, and the table opens again
    t.setIndexName("");
    t.openWithoutIndex();
    t.regenerateIndexes();
    t.close();
    t.setIndexName("SERIAL_NUM");
    t.open();
    EXPECT_EQ(t.recordCount(), 301);
    EXPECT_TRUE(t.findKey("       1"));
}

TEST_F(IndexFile, AKeyChangedBehindTheIndexIsOutOfDate) {
    // Change one serial number in the data file itself.
    auto b = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    const int headerLength = static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8;
    b[static_cast<std::size_t>(headerLength) + 1 + 18 + 3] = 'X';
    dbftest::writeBytes(dir.file("DEALINFO.dbf"), b);
    EXPECT_EQ(openError(), ErrorKind::IndexOutOfDate);
}

TEST_F(IndexFile, DefineTagsForTheRepairWhenTheIndexIsGone) {
    std::filesystem::remove(dir.file("DEALINFO.mdx"));
    t.setIndexName("");
    t.openWithoutIndex();
    EXPECT_TRUE(t.tags().empty());
    t.defineTags({{"SERIAL_NUM", "SERIAL_NUM"}});
    t.close();
    t.setIndexName("serial_num");
    t.open();
    EXPECT_EQ(t.tags().size(), 1u);
    EXPECT_TRUE(t.findKey("851"));
}

TEST_F(IndexFile, IndexFileFoundWithoutRegardToCase) {
    std::filesystem::rename(dir.file("DEALINFO.mdx"), dir.file("DealInfo.MDX"));
    std::filesystem::rename(dir.file("DEALINFO.dbf"), dir.file("dealinfo.DBF"));
    t.open();
    EXPECT_TRUE(t.findKey("851"));
    dbftest::addDeal(t, {"ZZ-1", "       1", "001", 1, core::Date(), 1});
    t.close();
    EXPECT_FALSE(std::filesystem::exists(dir.file("DEALINFO.mdx")));
    t.open();
    EXPECT_TRUE(t.findKey("       1"));
}

}  // namespace

namespace {

// Reading a table without its index (a backup set, a distributor's file) leaves its files as they
// were, also where they cannot be written.
TEST_F(IndexFile, OpeningWithoutIndexOnlyToReadChangesNothing) {
    const auto dbfBefore = dbftest::readBytes(dir.file("DEALINFO.dbf"));
    const auto mdxBefore = dbftest::readBytes(dir.file("DEALINFO.mdx"));
    t.setIndexName("");
    t.openWithoutIndex();
    EXPECT_EQ(t.tags().size(), 5u);  // read from the index file, built from the records
    t.setIndexName("SERIAL_NUM");
    EXPECT_TRUE(t.findKey("851"));
    t.close();
    EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.dbf")), dbfBefore);
    EXPECT_EQ(dbftest::readBytes(dir.file("DEALINFO.mdx")), mdxBefore);
}

}  // namespace
