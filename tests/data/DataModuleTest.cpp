// The data module's tables, the null date, SafeOpenTable and PackTable.

#include <filesystem>
#include <fstream>
#include <set>

#include "DataFixture.h"
#include "core/Text.h"
#include "data/dmSources.h"

namespace {

namespace fs = std::filesystem;
using datatest::DataFixture;

// Runs the data module over real table files in a temporary folder and checks how it opens,
// repairs, packs and closes them. Many of the tests store three deals out of order, damage a file
// or delete a record, call SafeOpenTable or PackTable, and read the serials back, so one list
// shows both what was kept and that the index works. They share the module, the folder and the
// scripted host; a message a repair will show is registered with the host before the call. Files
// are altered while the table is closed.
class DataModuleTest : public DataFixture {
protected:
    // Three deals in DEALINFO, the table left closed.
    void threeDeals() {
        dm->DealInfo.open();
        // Appended as 300, 100, 200, so a walk that gives 100, 200, 300 went through the index and
        // not through the file order. The serials are padded on the left to eight characters, the
        // form findKey is given below.
        for (const char* serial : {"     300", "     100", "     200"})
            datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", serial}, {"SITE", "001"}, {"GAME_COST", "12.5"}});
        dm->DealInfo.close();
    }
    // Needs an open table. The walk follows the active index, passes over deleted records and
    // leaves the table at its end, so a test that needs a current record looks it up again
    // afterwards.
    std::vector<std::string> serials() {
        std::vector<std::string> s;
        for (dm->DealInfo.first(); !dm->DealInfo.eof(); dm->DealInfo.next())
            s.push_back(dm->DealInfo.field("SERIAL_NUM").asString());
        return s;
    }
};

TEST_F(DataModuleTest, EveryTableOpensOnTheBaseFilesWithItsActiveIndex) {
    for (dbf::Table* t : dm->allTables()) {
        SCOPED_TRACE(t->tableName());
        EXPECT_EQ(t->databaseName(), "TAVRINO");
        ASSERT_NO_THROW(t->open());
        EXPECT_TRUE(t->isEmpty());
        if (!t->indexName().empty()) {
            bool found = false;
            for (const dbf::TagDef& tag : t->tags())
                found = found || core::upperCase(tag.name) == core::upperCase(t->indexName());
            EXPECT_TRUE(found) << "active index " << t->indexName();
        }
        t->close();
    }
    EXPECT_EQ(dm->allTables().size(), 19u);
    // How the two are opened decides what PackTable can do: DEALINFO is held by this program alone
    // and can be packed, CHECKREG is shared and cannot.
    EXPECT_FALSE(dm->CheckReg.exclusive());
    EXPECT_TRUE(dm->DealInfo.exclusive());
}

TEST_F(DataModuleTest, EveryDataSourceShowsItsTableWithTheDeclaredColumns) {
    TdmSources grids(*dm);
    const std::vector<std::pair<ui::DataSource*, dbf::Table*>> sources{
        {&grids.dsFlagNote, &dm->FlagNote}, {&grids.dsSiteInfo, &dm->SiteInfo},   {&grids.dsCheckInfo, &dm->CheckInfo},
        {&grids.dsDealInfo, &dm->DealInfo}, {&grids.dsDistInfo, &dm->DistInfo},   {&grids.dsGameInfo, &dm->GameInfo},
        {&grids.dsInv_Info, &dm->Inv_Info}, {&grids.dsReport_C, &dm->Report_C},   {&grids.dsReport_D, &dm->Report_D},
        {&grids.dsFandWork, &dm->FandWork}, {&grids.dsPrev_Pay, &dm->Prev_Pay},   {&grids.dsQuickCat, &dm->QuickCat},
        {&grids.dsWay_In, &dm->Way_In},     {&grids.dsWayOut, &dm->WayOut},       {&grids.dsDiskPost, &dm->DiskPost},
        {&grids.dsSpreader, &dm->Spreader}, {&grids.dsCheckReg, &dm->CheckReg},   {&grids.dsUSERID, &dm->UserID}};
    for (auto [ds, table] : sources) {
        SCOPED_TRACE(table->tableName());
        EXPECT_EQ(&ds->table(), table);
        // Opened before refresh and left open: WAYOUT takes a record further down without another
        // open, and TearDown closes them all.
        table->open();
        EXPECT_NO_THROW(ds->refresh());
        EXPECT_EQ(ds->columnCount(), static_cast<int>(table->fieldDefs().size()));
    }

    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "    1234"}, {"GAME_TYPE", "43"}, {"GAME_COST", "-12.5"}});
    grids.dsWayOut.refresh();
    // Finds a column by its exact header, blanks included, and gives -1 when no header matches;
    // the cost column's label starts with a blank.
    const auto column = [&](const char* label) {
        for (int c = 0; c < grids.dsWayOut.columnCount(); ++c)
            if (grids.dsWayOut.headerData(c, Qt::Horizontal).toString().toStdString() == label) return c;
        return -1;
    };
    ASSERT_GE(column("Game Type"), 0);
    EXPECT_EQ(grids.dsWayOut.text(0, column("Game Type")), "43");
    EXPECT_EQ(grids.dsWayOut.text(0, column(" Cost")), "-12.50");
}

TEST_F(DataModuleTest, NullDateIsTheFirstOfJanuary2000) {
    EXPECT_EQ(dm->NullDate, core::Date::fromYmd(2000, 1, 1));
    // The null date is an ordinary calendar day that counts as no date, so an event on that very
    // day could not be told from a missing one.
    EXPECT_TRUE(dm->NullDate.isNull());
}

TEST_F(DataModuleTest, SafeOpenRepairsAnOutOfDateIndexAndSaysSoOnce) {
    const std::string mdx = dataFile("DealInfo.mdx");
    const std::string emptyIndex = folder + "/empty.mdx.keep";
    // Copied before the deals are added, while the index still belongs to an empty table; after
    // threeDeals the real one has entries for them.
    fs::copy_file(mdx, emptyIndex);
    threeDeals();
    // The index of an empty table holds no entry for the three deals now in the file.
    fs::copy_file(emptyIndex, mdx, fs::copy_options::overwrite_existing);

    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dm->SafeOpenTable(dm->DealInfo);
    ASSERT_TRUE(dm->DealInfo.active());
    EXPECT_EQ(dm->DealInfo.indexName(), "SERIAL_NUM");
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
    EXPECT_TRUE(dm->DealInfo.findKey("     200"));
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "Found Database Error, Fixed.  Please try again.");

    dm->DealInfo.close();
    dm->SafeOpenTable(dm->DealInfo);  // sound now: no second message
    EXPECT_EQ(host.messages().size(), 1u);
}

TEST_F(DataModuleTest, SafeOpenRebuildsAMissingIndexFileFromTheDeclaration) {
    threeDeals();
    fs::remove(dataFile("DealInfo.mdx"));

    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dm->SafeOpenTable(dm->DealInfo);
    ASSERT_TRUE(dm->DealInfo.active());
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
    EXPECT_TRUE(fs::exists(folder + "/DEALINFO.mdx") || fs::exists(folder + "/DealInfo.mdx"));
}

// Every table kept with an index file gets its declared tags back, whatever its file name's spelling
// ("SPREADER" without extension, "Quickcat.mdx"), and opens on its active index.
TEST_F(DataModuleTest, SafeOpenRebuildsTheIndexOfEveryIndexedTable) {
    for (dbf::Table* t : dm->allTables()) {
        if (t == &dm->FromTo || t->indexName().empty()) continue;
        SCOPED_TRACE(t->tableName());
        t->open();
        // One blank record, so the rebuild has something to index and the count of 1 below shows
        // that the repair kept the data.
        t->append();
        t->post();
        t->close();
        const std::string dbfPath = t->filePath();
        // Swaps the four characters of the extension: a path ending in SPREADER.dbf becomes one
        // ending in SPREADER.mdx.
        fs::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx");

        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        ASSERT_NO_THROW(dm->SafeOpenTable(*t));
        EXPECT_TRUE(t->active());
        EXPECT_EQ(t->recordCount(), 1);
        std::set<std::string> tags, declared;
        for (const dbf::TagDef& tag : t->tags()) tags.insert(core::upperCase(tag.name));
        for (const dbf::TagDef& tag : data::schemaOfFile(t->tableName())->def.tags)
            declared.insert(core::upperCase(tag.name));
        EXPECT_EQ(tags, declared);
        EXPECT_TRUE(tags.count(core::upperCase(t->indexName())));
        t->close();
    }
    // One message for each table that passed the skip above: 15 of the module's 19.
    EXPECT_EQ(host.messages().size(), 15u);
}

TEST_F(DataModuleTest, SafeOpenRepairsADamagedIndexFile) {
    threeDeals();
    // The temporary stream is closed at the end of this statement, so the twelve bytes of text are
    // in the file before the table is opened.
    std::ofstream(dataFile("DealInfo.mdx"), std::ios::binary | std::ios::trunc) << "not an index";

    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dm->SafeOpenTable(dm->DealInfo);
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
}

// Another table's index copied over DEALINFO's: its tags are not DEALINFO's, so it is replaced by the
// declared ones, not kept through the repair.
TEST_F(DataModuleTest, SafeOpenReplacesTheIndexOfAnotherTable) {
    threeDeals();
    fs::copy_file(dataFile("GameInfo.mdx"), dataFile("DealInfo.mdx"), fs::copy_options::overwrite_existing);

    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dm->SafeOpenTable(dm->DealInfo);
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
    std::set<std::string> tags, declared;
    for (const dbf::TagDef& tag : dm->DealInfo.tags()) tags.insert(core::upperCase(tag.name));
    for (const dbf::TagDef& tag : data::tableDef("DEALINFO").tags) declared.insert(core::upperCase(tag.name));
    EXPECT_EQ(tags, declared);
}

// A stop between writing a record and its count leaves the header one short: the record is kept, the
// person told the counts and where the file as it was is kept.
TEST_F(DataModuleTest, SafeOpenKeepsARecordTheHeaderDoesNotCountAndSaysSo) {
    threeDeals();
    std::fstream f(dataFile("DealInfo.dbf"), std::ios::binary | std::ios::in | std::ios::out);
    // In a DBF header the record count is a four-byte number at offset 4, lowest byte first.
    // Writing 2 into that byte turns 3 into 2, as the other three are zero.
    f.seekp(4);
    f.put(2);
    f.close();

    host.expectMessage("SAID IT HELD 2 RECORDS, BUT 3 WHOLE RECORDS WERE FOUND IN IT.");
    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dm->SafeOpenTable(dm->DealInfo);
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
    const std::string& told = host.messages().at(0).text;
    // The path of the kept copy stands between two fixed pieces of the message. "IS IN" with its
    // two control characters is 7 long, hence the + 7 for the start and the - 7 for the length.
    const std::string aside = told.substr(told.find("IS IN\n\r") + 7, told.find("\n\r\rPLEASE") - told.find("IS IN\n\r") - 7);
    EXPECT_TRUE(fs::exists(aside)) << told;
    EXPECT_FALSE(dm->DealInfo.recordCountMismatch().has_value());
}

// A header one byte short would have every record read one byte off: the table is refused, its file
// left as it was, and no pack runs over the shifted records.
TEST_F(DataModuleTest, SafeOpenRefusesAHeaderThatDisagreesAndTouchesNothing) {
    threeDeals();
    std::vector<char> bytes;
    {
        std::ifstream in(dataFile("DealInfo.dbf"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Bytes 8 and 9 hold the header length, low byte first; the casts keep a byte above 127 from
    // turning negative. Bytes 161 and 1 would give 161 + 256 = 417, and the 416 written back would
    // be 160 and 1.
    const int headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    bytes[8] = static_cast<char>((headerLength - 1) & 0xFF);
    bytes[9] = static_cast<char>((headerLength - 1) >> 8);
    std::ofstream(dataFile("DealInfo.dbf"), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    try {
        dm->SafeOpenTable(dm->DealInfo);
        FAIL() << "opened";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), dbf::ErrorKind::NotDbf);
        EXPECT_NE(std::string(e.what()).find("header length"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(host.messages().empty());
    std::ifstream in(dataFile("DealInfo.dbf"), std::ios::binary);
    // Compared with the bytes as altered above, so even a corrected header length would count as a
    // change.
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(DataModuleTest, SafeOpenPassesAMissingDataFileOnWithoutAMessage) {
    fs::remove(dataFile("DealInfo.dbf"));
    try {
        dm->SafeOpenTable(dm->DealInfo);
        FAIL() << "no error";
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), dbf::ErrorKind::NotFound);
    }
    EXPECT_TRUE(host.messages().empty());
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_EQ(dm->DealInfo.indexName(), "SERIAL_NUM");
}

TEST_F(DataModuleTest, PackRemovesDeletedRecordsAndKeepsTheIndex) {
    threeDeals();
    dm->DealInfo.open();
    ASSERT_TRUE(dm->DealInfo.findKey("     200"));
    dm->DealInfo.deleteRecord();
    dm->PackTable(dm->DealInfo);
    // physicalCount takes in deleted records too, so 2 means the record has left the file and is
    // not just hidden.
    EXPECT_EQ(dm->DealInfo.physicalCount(), 2);
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     300"}));
    EXPECT_TRUE(dm->DealInfo.findKey("     300"));
    EXPECT_FALSE(dm->DealInfo.findKey("     200"));
}

TEST_F(DataModuleTest, PackWithoutDeletedRecordsLeavesThemUnchanged) {
    threeDeals();
    dm->DealInfo.open();
    dm->PackTable(dm->DealInfo);
    EXPECT_EQ(dm->DealInfo.physicalCount(), 3);
    EXPECT_EQ(serials(), (std::vector<std::string>{"     100", "     200", "     300"}));
    dm->DealInfo.findKey("     300");
    // The 12.5 given to threeDeals reads back as 1250 cents, so the fields came through along with
    // the serials.
    EXPECT_EQ(dm->DealInfo.field("GAME_COST").asAmount(), core::Amount::fromCents(1250));
}

// The shared work table CHECKREG cannot be packed (packing needs the table for this program alone):
// its indexes are rebuilt instead and nothing is reported.
TEST_F(DataModuleTest, PackOfASharedTableOnlyRebuildsItsIndexes) {
    dm->CheckReg.open();
    // DESCRIP repeats the date, so the list read back below shows the order of the index: 03/01,
    // then 03/05, with the deleted 03/03 missing.
    for (const char* date : {"03/05/2024", "03/01/2024", "03/03/2024"})
        datatest::appendRecord(dm->CheckReg, {{"DATE", date}, {"DESCRIP", date}});
    ASSERT_TRUE(dm->CheckReg.findKey(*core::Date::parse("03/03/2024")));
    dm->CheckReg.deleteRecord();
    EXPECT_NO_THROW(dm->PackTable(dm->CheckReg));
    std::vector<std::string> seen;
    for (dm->CheckReg.first(); !dm->CheckReg.eof(); dm->CheckReg.next())
        seen.push_back(dm->CheckReg.field("DESCRIP").asString());
    EXPECT_EQ(seen, (std::vector<std::string>{"03/01/2024", "03/05/2024"}));
    EXPECT_EQ(dm->CheckReg.physicalCount(), 3) << "the deleted record stays in the file, hidden";
    EXPECT_TRUE(host.messages().empty());
}

// A rename that always fails, as on a full or read-only disk.
struct FailingRename : dbf::Table::FileOps {
    void rename(const std::string& from, const std::string&) override {
        throw dbf::Error(dbf::ErrorKind::Io, from, "rename failed");
    }
};

TEST_F(DataModuleTest, PackThatCannotWriteRaisesTheErrorAndLosesNothing) {
    threeDeals();
    dm->DealInfo.open();
    ASSERT_TRUE(dm->DealInfo.findKey("     100"));
    dm->DealInfo.deleteRecord();
    // Set after the deletion, so the pack is what meets the failure; taken off again before
    // SafeOpenTable opens the table.
    dm->DealInfo.setFileOps(std::make_shared<FailingRename>());
    EXPECT_THROW(dm->PackTable(dm->DealInfo), dbf::Error);
    dm->DealInfo.setFileOps(nullptr);
    dm->DealInfo.close();
    dm->SafeOpenTable(dm->DealInfo);
    // Deal 100 was marked deleted before the pack and stays so; the failed pack costs neither of
    // the others.
    EXPECT_EQ(serials(), (std::vector<std::string>{"     200", "     300"}));
}

TEST_F(DataModuleTest, CloseAllClosesEveryTableAndSwitchesFiltersOff) {
    dm->DealInfo.open();
    dm->SiteInfo.open();
    // One table is open without a filter and one with it, and the loop also covers the tables that
    // were never opened.
    dm->SiteInfo.setFiltered(true);
    dm->closeAll();
    for (dbf::Table* t : dm->allTables()) {
        EXPECT_FALSE(t->active()) << t->tableName();
        EXPECT_FALSE(t->filtered()) << t->tableName();
    }
}

}  // namespace
