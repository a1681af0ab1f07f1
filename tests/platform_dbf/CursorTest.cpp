// Moving, searching, filtering and changing records through a cursor.
#include <map>
#include <random>
#include <set>

#include "DbfTestSupport.h"

using dbf::ErrorKind;
using dbftest::column;
using dbftest::Deal;
using dbftest::TempFolder;

namespace {

// The year is fixed, so a date in 2000 among the results can come only from
// core::Date::nullDate().
core::Date day(int m, int d) { return core::Date::fromYmd(2024, m, d); }

// Five deals opened on the SERIAL_NUM tag. The order of adding differs from the order of the tag,
// so a test can tell by recNo() which record it stands on: in serial order the record numbers run
// 2, 4, 3, 1, 5.
class Cursor : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        // The alias is added in capitals and asked for in small letters below, so opening the
        // table also needs a lookup that ignores case.
        aliases->add("TAVRINO", dir.path());
        t.setAliases(aliases);
        t.setDatabaseName("tavrino");
        t.setTableName("DEALINFO.dbf");
        t.setIndexName("SERIAL_NUM");
        t.open();
        // Position in this array gives the record number, from 1. The numeric serials are padded
        // on the left to eight characters, so that sorting them as text also sorts them as
        // numbers.
        const Deal deals[] = {
            {"ab-100", "     300", "001", 10.5, day(3, 1), 1},
            {"AB-200", "     100", "002", 7.25, core::Date::nullDate(), 2},
            {"ab-100", "     200", "001", -3.0, day(1, 15), 1},
            {"CD-1", "     100", "003", 100.0, core::Date(), 40},  // duplicate serial
            {"CD-2", "NEW SITE", "001", 0.0, day(2, 2), 4},
        };
        for (const auto& d : deals) dbftest::addDeal(t, d);
    }
    // Members are destroyed in reverse order, so the table goes before the folder holding its
    // files is removed. Keep dir declared ahead of t.
    TempFolder dir;
    std::shared_ptr<dbf::Aliases> aliases = std::make_shared<dbf::Aliases>();
    dbf::Table t;
};

TEST_F(Cursor, TagsOrderKeysWithDuplicatesInRecordOrder) {
    // A blank sorts before digits and letters, which puts the padded numbers ahead of NEW SITE.
    EXPECT_EQ(column(t, "SERIAL_NUM"),
              (std::vector<std::string>{"     100", "     100", "     200", "     300", "NEW SITE"}));
    t.first();
    EXPECT_EQ(t.recNo(), 2);
    t.next();
    EXPECT_EQ(t.recNo(), 4);

    t.setIndexName("MANF_FORM");  // UPPER(MANF_FORM): ties by record number
    t.first();
    std::vector<std::int64_t> recs;
    for (; !t.eof(); t.next()) recs.push_back(t.recNo());
    // In capitals, records 1 and 3 both have the key AB-100. They come first, in record order,
    // then AB-200, CD-1 and CD-2.
    EXPECT_EQ(recs, (std::vector<std::int64_t>{1, 3, 2, 4, 5}));

    // A numeric tag sorts by value: -3.00 leads and 7.25 comes before 10.50, which as text would
    // be the other way round.
    t.setIndexName("GAME_COST");
    EXPECT_EQ(column(t, "GAME_COST"), (std::vector<std::string>{"-3.00", "0.00", "7.25", "10.50", "100.00"}));
    t.setIndexName("DATE_CLOSE");  // the empty date first, the null date before 2024
    EXPECT_EQ(column(t, "DATE_CLOSE"),
              (std::vector<std::string>{"", "01/01/2000", "01/15/2024", "02/02/2024", "03/01/2024"}));
    // The tag name is matched without regard to case. Its key is SITE followed by SERIAL_NUM, so
    // site 001 gives records 3, 1 and 5 by serial, then come 002 and 003.
    t.setIndexName("sitESER");
    EXPECT_EQ(column(t, "SERIAL_NUM"),
              (std::vector<std::string>{"     200", "     300", "NEW SITE", "     100", "     100"}));
    t.setIndexName("");
    // These are the types of records 1 to 5 as SetUp added them, not sorted by value.
    EXPECT_EQ(column(t, "GAME_TYPE"), (std::vector<std::string>{"1", "2", "1", "40", "4"}));
    EXPECT_THROW(t.setIndexName("NOPE"), dbf::Error);
}

TEST_F(Cursor, MovesAndBounds) {
    t.first();
    // Standing on the first record through first() already counts as bof(), with no attempt to
    // move before it. A prior() from there leaves the cursor on record 2.
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    t.prior();
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.recNo(), 2);
    t.last();
    // In the same way last() sets eof() at once while the last record stays current and readable.
    // A loop that tests eof() before reading must therefore start from first(), not from last().
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "NEW SITE");
    t.next();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 5);
    t.first();
    // moveBy returns the signed number of records really moved. From the first place, 3 leads to
    // the fourth; a further 10 finds only one record left and gives 1; -10 from the fifth place
    // goes back 4.
    EXPECT_EQ(t.moveBy(3), 3);
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "     300");
    EXPECT_EQ(t.moveBy(10), 1);
    EXPECT_EQ(t.moveBy(-10), -4);
    EXPECT_EQ(t.recordCount(), 5);
    // The lambda runs on the spot and leaves the cursor on the third record in order, record 3.
    // The bookmark must bring the cursor back there after last() has moved it away.
    const auto mark = [&] { t.first(); t.next(); t.next(); return t.bookmark(); }();
    t.last();
    t.gotoBookmark(mark);
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "     200");
    t.open();  // opening an open table does nothing
    EXPECT_EQ(t.recNo(), 3);
}

TEST_F(Cursor, FindKeyExactPrefixAndNearest) {
    EXPECT_TRUE(t.findKey("     100"));
    EXPECT_EQ(t.recNo(), 2);  // the first of the duplicates
    t.next();
    EXPECT_EQ(t.recNo(), 4);  // the duplicate is the next record
    EXPECT_TRUE(t.findKey("NEW"));  // a shorter key matches as a prefix
    EXPECT_EQ(t.recNo(), 5);
    EXPECT_FALSE(t.findKey("     250"));
    EXPECT_EQ(t.recNo(), 5);  // stays put
    // With no equal key, findNearest stops at the first greater one: 250 falls between 200 and
    // 300, so 300 is current. ZZZ is beyond the last key and ends in eof().
    t.findNearest("     250");
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "     300");
    t.findNearest("ZZZ");
    EXPECT_TRUE(t.eof());

    t.setIndexName("MANF_FORM");
    EXPECT_TRUE(t.findKey("ab-2"));  // the key is in capitals: so is the search
    EXPECT_EQ(t.recNo(), 2);
    t.setIndexName("GAME_COST");
    // On a numeric or date tag the search takes a number or a date, not its text. The nearest key
    // to 8.0 is the next one up, 10.5, although 7.25 is closer.
    EXPECT_TRUE(t.findKey(7.25));
    EXPECT_EQ(t.recNo(), 2);
    t.findNearest(8.0);
    EXPECT_EQ(t.field("GAME_COST").asFloat(), 10.5);
    t.setIndexName("DATE_CLOSE");
    EXPECT_TRUE(t.findKey(day(1, 15)));
    EXPECT_EQ(t.recNo(), 3);
    // The null date is a key that can be found, held by record 2. It is distinct from the empty
    // date of record 4, which sorts before it.
    EXPECT_TRUE(t.findKey(core::Date::nullDate()));
    EXPECT_EQ(t.recNo(), 2);
    t.setIndexName("");
    EXPECT_THROW(t.findKey("x"), dbf::Error);
}

TEST_F(Cursor, LocateExactPartialAndCaseInsensitive) {
    // The first option ignores case and the second accepts the beginning of a value. AB-100 thus
    // matches the ab-100 of records 1 and 3, and record 3 comes first because its serial is lower.
    EXPECT_TRUE(t.locate("MANF_FORM", "AB-100", {true, false}));
    EXPECT_EQ(t.recNo(), 3);  // first in SERIAL_NUM order
    // Without options the comparison is exact, so capitals do not match ab-100, and a failed
    // locate leaves the cursor where it was.
    EXPECT_FALSE(t.locate("MANF_FORM", "AB-100"));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_TRUE(t.locate("MANF_FORM", "CD", {false, true}));
    EXPECT_EQ(t.recNo(), 4);
    // With several fields, all the values must match in the same record. Numbers and dates are
    // given as the text that asString() shows, hence 10.50 with both decimals.
    EXPECT_TRUE(t.locate(std::vector<std::string>{"SITE", "GAME_COST"}, {"001", "10.50"}));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_TRUE(t.locate("DATE_CLOSE", "02/02/2024"));
    EXPECT_EQ(t.recNo(), 5);
    // 001 contains 01, but an exact search compares the whole value.
    EXPECT_FALSE(t.locate("SITE", "01"));
    EXPECT_THROW(t.locate("NOPE", "1"), dbf::Error);
}

TEST_F(Cursor, FilterCallbackFollowsItsParameters) {
    std::string site = "001";
    // The callback holds a reference to site, so assigning to site changes the filter without
    // telling the table. The cursor still has to be moved, here with first(), to land on a record
    // that passes.
    t.setOnFilterRecord([&site](dbf::Table& tb) { return tb.field("SITE").asString() == site; });
    t.setFiltered(true);
    EXPECT_EQ(column(t, "SERIAL_NUM"), (std::vector<std::string>{"     200", "     300", "NEW SITE"}));
    // recordCount() counts the records that pass the filter, so it falls from 3 to 1 once site is
    // 002.
    EXPECT_EQ(t.recordCount(), 3);
    site = "002";  // the table left filtered follows the change
    t.first();
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.recordCount(), 1);
    t.next();
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.findKey("     200"));  // not visible through the filter
    site = "009";
    t.first();
    EXPECT_TRUE(t.isEmpty());
    // When no record passes, the cursor is at both ends at once.
    EXPECT_TRUE(t.eof() && t.bof());
    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 5);
}

TEST_F(Cursor, FilterText) {
    // Each text is paired with the serials it lets through, listed in SERIAL_NUM order because
    // that tag is active. In the fourth case the date keeps records 1, 3 and 5, and the negated
    // bracket then drops record 5, which has site 001 and type 4. The star in 'ab*' stands for any
    // ending but case still counts, so AB-200 is left out. PAID is not set by addDeal and reads as
    // False.
    struct Case {
        std::string text;
        std::vector<std::string> serials;
    } cases[] = {
        {"Game_Type = 1 and Game_Cost < 5.00", {"     200"}},
        {"SITE = '001' or GAME_COST >= 100", {"     100", "     200", "     300", "NEW SITE"}},
        {"SITE <> \"001\"", {"     100", "     100"}},
        {"date_close >= '01/15/2024' and not (SITE = '001' and GAME_TYPE = 4)", {"     200", "     300"}},
        {"MANF_FORM = 'ab*'", {"     200", "     300"}},
        {"PAID = False", {"     100", "     100", "     200", "     300", "NEW SITE"}},
    };
    // Filtering is switched on once and stays on, so each new text takes effect as soon as it is
    // set.
    t.setFiltered(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        t.setFilter(c.text);
        EXPECT_EQ(column(t, "SERIAL_NUM"), c.serials);
    }
    // In turn: an unknown field, a missing value, an unknown operator, an unclosed quote and a
    // word compared with a number. The error must come from setFilter itself, before any record is
    // read.
    for (const char* bad : {"NOPE = 1", "GAME_TYPE = ", "GAME_TYPE ~ 3", "SITE = 'x", "GAME_TYPE = abc"}) {
        SCOPED_TRACE(bad);
        try {
            t.setFilter(bad);
            ADD_FAILURE();
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadFilter);
        }
    }
}

TEST_F(Cursor, EditMovesTheRecordInTheOrderAndMovingAwayPosts) {
    ASSERT_TRUE(t.findKey("     300"));
    t.edit();
    // Changing the field of the active tag moves the record: record 1 goes from fourth place to
    // first once the edit is posted.
    t.field("SERIAL_NUM").setString("      50");
    t.next();  // posts first
    EXPECT_EQ(t.state(), dbf::State::Browse);
    EXPECT_EQ(column(t, "SERIAL_NUM"),
              (std::vector<std::string>{"      50", "     100", "     100", "     200", "NEW SITE"}));
    ASSERT_TRUE(t.findKey("     200"));
    t.edit();
    t.field("SERIAL_NUM").setString("     999");
    // Cancelling brings back the stored value and leaves the same record current, so it can be
    // edited again straight away.
    t.cancel();
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "     200");
    t.edit();
    t.field("SERIAL_NUM").setString("     999");
    t.close();  // an unposted edit is discarded
    t.open();
    EXPECT_TRUE(t.findKey("     200"));
    EXPECT_FALSE(t.findKey("     999"));
}

TEST_F(Cursor, DeleteHidesPackRemovesAndRebuildsTags) {
    ASSERT_TRUE(t.findKey("     100"));
    t.deleteRecord();
    EXPECT_EQ(t.recNo(), 4);  // the next record in order becomes current
    EXPECT_EQ(t.recordCount(), 4);
    // Deletion only hides the record: it leaves recordCount() but stays in the file, and in
    // physicalCount(), until pack().
    EXPECT_EQ(t.physicalCount(), 5);
    t.last();
    // There is no record after the last one, so the cursor falls back to the one before it, 300,
    // and eof() is set.
    t.deleteRecord();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.field("SERIAL_NUM").asString(), "     300");
    t.pack();
    // Records 1, 3 and 4 are left, and both the serial and the cost tag must list just these
    // three.
    EXPECT_EQ(t.physicalCount(), 3);
    EXPECT_EQ(column(t, "SERIAL_NUM"), (std::vector<std::string>{"     100", "     200", "     300"}));
    t.setIndexName("GAME_COST");
    EXPECT_EQ(column(t, "GAME_COST"), (std::vector<std::string>{"-3.00", "10.50", "100.00"}));
    t.close();
    t.open();  // the index written by the pack matches the packed records
    // GAME_COST is still the active tag after reopening, so the serials come out by cost: -3.00,
    // 10.50, 100.00.
    EXPECT_EQ(column(t, "SERIAL_NUM"), (std::vector<std::string>{"     200", "     300", "     100"}));
}

TEST_F(Cursor, EmptyTableKeepsStructureAndTags) {
    t.emptyTable();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.physicalCount(), 0);
    // Adding a record and reopening shows that the emptied table can still be written and that its
    // five tags are still there.
    dbftest::addDeal(t, {"X", "       1", "001", 1, core::Date(), 1});
    t.close();
    t.open();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.tags().size(), 5u);
}

TEST_F(Cursor, AppendFromCopiesByFieldNameAndCopyTableCopiesWhole) {
    dbf::TableDef def;
    // Only SERIAL_NUM and GAME_COST exist in both tables. The shorter serial and the extra
    // decimals make the copy convert values, not just bytes.
    def.fields = {{"SERIAL_NUM", dbf::FieldType::Character, 6, 0},
                  {"GAME_COST", dbf::FieldType::Numeric, 12, 4},
                  {"OTHER", dbf::FieldType::Character, 3, 0}};
    def.tags = {{"SERIAL", "SERIAL_NUM"}};
    dbf::createTable(dir.file("WAYOUT.dbf"), def);
    dbf::Table w;
    w.setDatabaseName(dir.path());
    // The name is given in small letters and without extension, while the file is WAYOUT.dbf.
    w.setTableName("wayout");
    w.setIndexName("SERIAL");
    w.open();
    t.setFilter("SITE = '001'");
    t.setFiltered(true);
    // The filter of the source applies: only the three deals of site 001 are copied.
    w.appendFrom(t);
    EXPECT_EQ(w.recordCount(), 3);
    // The serial "     200" keeps its first six characters, five blanks and the 2.
    EXPECT_EQ(column(w, "SERIAL_NUM"), (std::vector<std::string>{"     2", "     3", "NEW SI"}));  // cut to six characters
    EXPECT_EQ(column(w, "GAME_COST"), (std::vector<std::string>{"-3.0000", "10.5000", "0.0000"}));
    w.close();
    w.open();
    EXPECT_EQ(w.recordCount(), 3);
    w.close();

    t.close();
    // The copy is made from the file and takes no notice of the filter set on t, so all five
    // records arrive. Its SERIAL_NUM tag can be used at once.
    dbf::copyTable(dir.file("DEALINFO.dbf"), dir.file("COPY.dbf"));
    dbf::Table c;
    c.setDatabaseName(dir.path());
    c.setTableName("COPY");
    c.setIndexName("SERIAL_NUM");
    c.open();
    EXPECT_EQ(c.recordCount(), 5);
    EXPECT_TRUE(c.findKey("NEW SITE"));
}

TEST_F(Cursor, AppendFromStopsWholeWhenAValueDoesNotFit) {
    dbf::TableDef def;
    // Width 5 with two decimals holds the other four costs, even 10.50 and -3.00. The one that
    // does not fit must keep those out too, so the count stays 0.
    def.fields = {{"GAME_COST", dbf::FieldType::Numeric, 5, 2}};
    dbf::createTable(dir.file("SMALL.dbf"), def);
    dbf::Table s;
    s.setDatabaseName(dir.path());
    s.setTableName("SMALL");
    s.open();
    EXPECT_THROW(s.appendFrom(t), dbf::Error);  // 100.00 needs six characters
    EXPECT_EQ(s.physicalCount(), 0);
}

}  // namespace

namespace {

// Thousands of posts and edits keep every tag in (key, record number) order, across blocks.
TEST(ManyRecords, OrderStaysSortedThroughPostsEditsAndPack) {
    TempFolder dir;
    dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALINFO");
    t.setIndexName("SERIAL_NUM");
    t.open();
    // The seed is fixed, so a failure comes back the same on the next run.
    std::mt19937 rng(11);
    std::map<std::int64_t, std::string> serials;  // record number -> serial
    for (int i = 0; i < 5000; ++i) {
        // 5000 records share at most 3000 serials, so duplicates are certain and the order by
        // record number within a key is really tested.
        const std::string s = std::to_string(rng() % 3000);
        dbftest::addDeal(t, {"F", s, "001", 1, core::Date(), 1});
        // After the post the new record is current, so recNo() gives its number. The map is the
        // model that the table is compared with.
        serials[t.recNo()] = s;
    }
    for (int i = 0; i < 1500; ++i) {  // change keys of records found by record number
        const auto rec = static_cast<std::int64_t>(1 + rng() % 5000);
        t.gotoBookmark(rec);
        t.edit();
        const std::string s = std::to_string(rng() % 3000);
        t.field("SERIAL_NUM").setString(s);
        t.post();
        serials[rec] = s;
    }
    // Builds the order the tag should have from the model alone: serials are filled with blanks to
    // the field width of 8, then sorted by key and, for equal keys, by record number. Serials have
    // at most four digits, so the fill length cannot go below zero.
    auto expected = [&serials] {
        std::vector<std::pair<std::string, std::int64_t>> v;
        for (const auto& [rec, s] : serials) v.emplace_back(s + std::string(8 - s.size(), ' '), rec);
        std::sort(v.begin(), v.end());
        std::vector<std::int64_t> recs;
        for (const auto& e : v) recs.push_back(e.second);
        return recs;
    };
    auto actual = [&t] {
        std::vector<std::int64_t> recs;
        for (t.first(); !t.eof(); t.next()) recs.push_back(t.recNo());
        return recs;
    };
    EXPECT_EQ(actual(), expected());
    t.close();
    t.open();  // and the index file written at close reads back the same
    EXPECT_EQ(actual(), expected());

    for (int i = 0; i < 1000; ++i) {
        const auto rec = static_cast<std::int64_t>(1 + rng() % 5000);
        // The same number may be drawn twice, and a record deleted earlier is no longer a valid
        // bookmark.
        if (!t.bookmarkValid(rec)) continue;
        t.gotoBookmark(rec);
        t.deleteRecord();
        serials.erase(rec);
    }
    t.pack();
    std::map<std::int64_t, std::string> renumbered;
    std::int64_t n = 0;
    // Packing closes the gaps and keeps the order, so the nth record kept becomes record n. The
    // map runs in ascending record number, which makes counting enough: if record 1 is gone,
    // record 2 becomes 1.
    for (const auto& [rec, s] : serials) renumbered[++n] = s;
    serials = renumbered;
    EXPECT_EQ(actual(), expected());
    for (const auto& [rec, s] : serials) {
        // The key is filled to its full width because a shorter one matches as a prefix: 12 alone
        // would also match 120.
        ASSERT_TRUE(t.findKey(s + std::string(8 - s.size(), ' ')));
        EXPECT_EQ(t.field("SERIAL_NUM").asString(), s);
        break;
    }
}

// Records of about 2 KB each, more of them than the record cache holds: walks in record order and
// in key order, jumps, and edits between them read every record as the file holds it, also after
// the cache has gone round and read runs it held before into other places.
TEST(ManyRecords, WalksBeyondTheRecordCacheReadEveryRecordAsWritten) {
    TempFolder dir;
    dbf::TableDef def;
    // Eight fields of 250 plus two of 8 and the deletion mark make 2,017 bytes a record, so 2,600
    // records take a little over 5 MB.
    for (int i = 0; i < 8; ++i) def.fields.push_back({"PAD" + std::to_string(i), dbf::FieldType::Character, 250, 0});
    def.fields.push_back({"NUM", dbf::FieldType::Numeric, 8, 0});
    def.fields.push_back({"KEY", dbf::FieldType::Character, 8, 0});
    def.tags = {{"KEY", "KEY"}};
    dbf::createTable(dir.file("BIG.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("BIG");
    t.open();
    constexpr int kRecords = 2600;
    std::vector<std::int64_t> num(kRecords + 1);  // record number -> the number it holds
    // Scatters the numbers so that key order jumps about the file: 1 gives 00007919, 13 gives
    // 00002947. 7919 and 100000 share no factor, so different numbers below 100000 never give the
    // same key.
    auto keyOf = [](std::int64_t n) {
        const std::string k = std::to_string((n * 7919) % 100000);
        return std::string(8 - k.size(), '0') + k;
    };
    for (int r = 1; r <= kRecords; ++r) {
        t.append();
        t.field("NUM").setInteger(r);
        t.field("KEY").setString(keyOf(r));
        // PAD7 lies near the end of the record and is not touched by the later edits. It names the
        // record it was written to, so it shows up a record read from the wrong place even after
        // NUM has changed.
        t.field("PAD7").setString("P" + std::to_string(r));
        t.post();
        num[static_cast<std::size_t>(r)] = r;
    }
    t.close();
    t.open();  // the records come from the file from here on
    auto checkRecordOrder = [&] {
        std::int64_t r = 0;
        for (t.first(); !t.eof(); t.next()) {
            ++r;
            ASSERT_EQ(t.recNo(), r);
            ASSERT_EQ(t.field("NUM").asInteger(), num[static_cast<std::size_t>(r)]) << "record " << r;
            ASSERT_EQ(t.field("PAD7").asString(), "P" + std::to_string(r)) << "record " << r;
        }
        EXPECT_EQ(r, kRecords);
    };
    // Besides the rising order, the key is worked out again from NUM, which catches a record whose
    // fields come from two different states. The count catches records skipped or visited twice.
    auto checkKeyOrder = [&] {
        std::string last;
        int seen = 0;
        for (t.first(); !t.eof(); t.next()) {
            ++seen;
            const std::string k = t.field("KEY").asString();
            ASSERT_LE(last, k);
            last = k;
            ASSERT_EQ(k, keyOf(t.field("NUM").asInteger())) << "record " << t.recNo();
        }
        EXPECT_EQ(seen, kRecords);
    };
    checkRecordOrder();
    t.setIndexName("KEY");
    checkKeyOrder();
    std::mt19937 rng(5);
    for (int i = 0; i < 3000; ++i) {  // jumps; every fifth one changes the record
        const auto rec = static_cast<std::int64_t>(1 + rng() % kRecords);
        t.gotoBookmark(rec);
        ASSERT_EQ(t.field("NUM").asInteger(), num[static_cast<std::size_t>(rec)]) << "record " << rec;
        if (i % 5 == 0) {
            // New numbers run from 10000 to 12995, clear of the first 2,600, so a value left over
            // from before an edit cannot pass for a new one.
            const auto n = static_cast<std::int64_t>(10000 + i);
            t.edit();
            t.field("NUM").setInteger(n);
            t.field("KEY").setString(keyOf(n));
            t.post();
            num[static_cast<std::size_t>(rec)] = n;
        }
    }
    checkKeyOrder();
    t.setIndexName("");
    checkRecordOrder();
    t.close();
    t.open();
    // The 600 edits must have reached the file, since the table has been closed and opened again.
    checkRecordOrder();
}

// A pack copies the kept records in long pieces: a table of wide records spanning several pieces,
// with deleted records at the start, on both sides of a piece's end and at the end, keeps every other
// record whole and in order, and the file ends with its end mark right after them. A table whose
// every record is deleted packs to no record.
TEST(ManyRecords, PackKeepsEveryRecordNotDeletedAcrossLongPieces) {
    TempFolder dir;
    constexpr int kTexts = 14;  // with the key, 3,565 bytes a record: 294 records in a piece of 1 MB
    dbf::TableDef def;
    def.fields.push_back({"K", dbf::FieldType::Character, 8, 0});
    for (int i = 0; i < kTexts; ++i)
        def.fields.push_back({"F" + std::to_string(i), dbf::FieldType::Character, 254, 0});
    def.tags = {{"K", "K"}};
    dbf::createTable(dir.file("WIDE.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("WIDE");
    t.open();
    const int records = 700;
    const auto key = [](int r) { return std::string(8 - std::to_string(r).size(), ' ') + std::to_string(r); };
    // Each text names its record and field, so a piece copied to the wrong place is noticed. The
    // longest has 206 characters and fits in 254.
    const auto text = [](int r, int f) { return std::to_string(r) + "-" + std::to_string(f) + std::string(200, 'x'); };
    for (int r = 0; r < records; ++r) {
        t.append();
        t.field(0).setString(key(r));
        for (int f = 0; f < kTexts; ++f) t.field(f + 1).setString(text(r, f));
        t.post();
    }
    // Keys count from 0, so the pieces begin at 0, 294 and 588. The deleted records lie on both
    // sides of the two inner borders and at both ends of the table; 691 of 700 remain.
    const std::set<int> deleted{0, 292, 293, 294, 295, 587, 588, 589, records - 1};
    for (const int r : deleted) {
        // Record numbers start at 1, keys at 0.
        t.gotoBookmark(r + 1);
        t.deleteRecord();
    }
    t.pack();
    EXPECT_EQ(t.physicalCount(), records - static_cast<int>(deleted.size()));
    t.close();
    const std::vector<char> bytes = dbftest::readBytes(dir.file("WIDE.dbf"));
    ASSERT_GT(bytes.size(), 10u);
    std::vector<int> expected;
    for (int r = 0; r < records; ++r)
        if (!deleted.count(r)) expected.push_back(r);
    // The header length is stored low byte first in bytes 8 and 9. The casts keep a byte above 127
    // from turning negative where char is signed.
    const std::size_t headerLength = static_cast<unsigned char>(bytes[8]) + 256u * static_cast<unsigned char>(bytes[9]);
    // Each record is one byte of deletion mark, 8 of key and 14 times 254 of text. The last 1 is
    // the end mark, so leftover bytes after the records would fail here.
    EXPECT_EQ(bytes.size(), headerLength + expected.size() * (1 + 8 + kTexts * 254) + 1);
    EXPECT_EQ(bytes.back(), '\x1a');
    t.open();
    std::vector<int> kept;
    for (t.first(); !t.eof(); t.next()) {
        const int r = std::stoi(t.field(0).asString());
        kept.push_back(r);
        for (int f = 0; f < kTexts; ++f) ASSERT_EQ(t.field(f + 1).asString(), text(r, f)) << r << " " << f;
    }
    EXPECT_EQ(kept, expected);
    t.setIndexName("K");
    EXPECT_EQ(dbftest::column(t, "K").size(), expected.size());

    // Every record deleted.
    t.setIndexName("");
    // Each step goes back to first() because the deleted record is hidden and another takes its
    // place. The loop ends when none is visible.
    for (t.first(); !t.eof(); t.first()) t.deleteRecord();
    t.pack();
    EXPECT_EQ(t.physicalCount(), 0);
    t.close();
    t.open();
    EXPECT_TRUE(t.isEmpty());
    // A table packed down to nothing must still take a new record and give it back after
    // reopening.
    t.append();
    t.field(0).setString("after");
    t.post();
    t.close();
    t.open();
    t.first();
    EXPECT_EQ(t.field(0).asString(), "after");
}

TEST(FilterCallback, SeesTheRecordItJudges) {
    TempFolder dir;
    dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALINFO");
    t.open();
    for (int i = 0; i < 6; ++i) dbftest::addDeal(t, {"F", std::to_string(i), "001", 1, core::Date(), 1});
    // Serials 0 to 5 sit in records 1 to 6, so even record numbers leave 1, 3 and 5. Inside the
    // callback recNo() must already be that of the record under test, not of the one the cursor is
    // leaving.
    t.setOnFilterRecord([](dbf::Table& tb) { return tb.recNo() % 2 == 0; });
    t.setFiltered(true);
    EXPECT_EQ(column(t, "SERIAL_NUM"), (std::vector<std::string>{"1", "3", "5"}));
}

}  // namespace

namespace {

// A key joining a field in capitals with one as typed: the search is put in capitals over the first
// part only.
TEST(MixedKey, SearchTakesCapitalsWhereTheKeyHasThem) {
    TempFolder dir;
    dbf::TableDef def;
    def.fields = {{"NAME", dbf::FieldType::Character, 4, 0}, {"CODE", dbf::FieldType::Character, 4, 0}};
    def.tags = {{"MIX", "UPPER(NAME)+CODE"}};
    dbf::createTable(dir.file("MIX.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("MIX");
    t.setIndexName("mix");
    t.open();
    // Both names are the same in capitals, so the two keys differ only in CODE, which keeps its
    // case. The accented letter must be put in capitals too.
    for (const auto& [name, code] : {std::pair{"abé", "xY"}, std::pair{"ABÉ", "xy"}}) {
        t.append();
        t.field("NAME").setString(name);
        t.field("CODE").setString(code);
        t.post();
    }
    // The name has three characters in a field of four, so a blank stands before the code in the
    // key searched for.
    EXPECT_TRUE(t.findKey("abé xY"));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_TRUE(t.findKey("Abé xy"));
    EXPECT_EQ(t.recNo(), 2);
    // The capitals apply to the name part only: XY equals neither xY nor xy.
    EXPECT_FALSE(t.findKey("abé XY"));
    // The code xz sorts after both xY and xy, so no key is left at or beyond it.
    t.findNearest("ABÉ xz");
    EXPECT_TRUE(t.eof());
}

}  // namespace
