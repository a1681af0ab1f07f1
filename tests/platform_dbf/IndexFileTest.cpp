// The .mdx production index: changed a block at a time, marked at a clean close, checked at an open
// that finds no matching mark (and that check remembered while both files stay as they were).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "DbfTestSupport.h"
#include "platform/dbf/IndexChecks.h"
#include "platform/dbf/LittleEndian.h"
#include "platform/dbf/Mdx.h"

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

// ---------------------------------------------------------------------------------------------
// Index blocks changed in place

namespace {

struct TagEntries {
    std::string name, expression;
    std::vector<char> keys;
    std::vector<std::uint32_t> recNos;
    bool operator==(const TagEntries&) const = default;
};

std::vector<TagEntries> entriesOf(const std::string& mdxPath) {
    std::vector<dbf::mdx::TagOut> tags;
    std::string why;
    EXPECT_TRUE(dbf::mdx::read(dbftest::readBytes(mdxPath), true, tags, why)) << why;
    std::vector<TagEntries> out;
    for (auto& t : tags) out.push_back({t.name, t.expression, t.keys, t.recNos});
    return out;
}

// The entries of every tag of a table's index, and of the index built afresh from its records.
std::pair<std::vector<TagEntries>, std::vector<TagEntries>> kept_and_fresh(const TempFolder& dir) {
    std::filesystem::create_directories(dir.file("fresh"));
    dbf::copyTable(dir.file("DEALINFO.dbf"), dir.file("fresh/DEALINFO.dbf"));
    dbf::Table f;
    f.setDatabaseName(dir.file("fresh"));
    f.setTableName("DEALINFO");
    f.openWithoutIndex();
    f.regenerateIndexes();
    f.close();
    return {entriesOf(dir.file("DEALINFO.mdx")), entriesOf(dir.file("fresh/DEALINFO.mdx"))};
}

std::string perlTagWalk(const std::string& mdxPath) {
    if (std::system("perl -MXBase::Index -e 1 >/dev/null 2>&1") != 0) return {};
    FILE* p = popen(("perl -MXBase::Index -e 'my $i = XBase::Index->new($ARGV[0]) or die; for my $tag ($i->tags) {"
                     " my $x = XBase::Index->new($ARGV[0], tag => $tag) or die; $x->prepare_select; my @r;"
                     " while (my ($k, $v) = $x->fetch) { push @r, $v } print \"$tag:\", join(\",\", @r), \"\\n\" }' " +
                     mdxPath + " 2>&1")
                        .c_str(),
                    "r");
    std::string out;
    char b[4096];
    for (std::size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) out.append(b, n);
    pclose(p);
    return out;
}

std::string expectedWalk(std::vector<TagEntries> tags) {
    std::sort(tags.begin(), tags.end(), [](const TagEntries& a, const TagEntries& b) { return a.name < b.name; });
    std::string out;
    for (const TagEntries& t : tags) {
        out += t.name + ":";
        for (std::size_t i = 0; i < t.recNos.size(); ++i) out += (i ? "," : "") + std::to_string(t.recNos[i]);
        out += "\n";
    }
    return out;
}

// Random appends, edits, deletions and packs, the table closed and opened again now and then: each
// tag holds what the index built from the records holds, entry for entry, and an independent
// reader walks the same order.
TEST(IndexBlocks, RandomChangesKeepEveryTagAsIfBuiltAfresh) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempFolder dir;
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        auto deal = [&]() {
            return dbftest::Deal{"F" + std::to_string(pick(40)), std::to_string(pick(3000)), "00" + std::to_string(pick(4)),
                                 pick(200) * 0.25 - 10, pick(5) ? core::Date::fromYmd(2020, 1, 1).addDays(pick(90)) : core::Date(),
                                 pick(9)};
        };
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        t.setIndexName("SITESER");
        t.open();
        for (int step = 0; step < 2500; ++step) {
            const int what = pick(100);
            if (what < 55 || t.isEmpty()) {
                dbftest::addDeal(t, deal());
            } else if (what < 80) {
                t.first();
                t.moveBy(pick(static_cast<int>(t.recordCount())));
                const dbftest::Deal d = deal();
                t.edit();
                t.field("SERIAL_NUM").setString(d.serial);
                if (pick(2)) t.field("MANF_FORM").setString(d.form);
                if (pick(2)) t.field("GAME_COST").setFloat(d.cost);
                t.post();
            } else if (what < 95) {
                t.first();
                t.moveBy(pick(static_cast<int>(t.recordCount())));
                t.deleteRecord();
            } else if (what < 97) {
                t.pack();
            } else {
                t.close();
                t.open();
            }
        }
        // A run of neighbours in one tag's order all moved to its end: blocks emptied and unhooked.
        t.setIndexName("SERIAL_NUM");
        t.first();
        for (int i = 0; i < 150 && !t.eof(); ++i) {
            t.edit();
            t.field("SERIAL_NUM").setString("zz" + std::to_string(i));
            t.post();
            t.first();
        }
        t.close();
        t.open();
        const auto records = static_cast<std::size_t>(t.physicalCount());
        t.close();
        const auto [kept, fresh] = kept_and_fresh(dir);
        ASSERT_EQ(kept.size(), 5u);
        for (const TagEntries& tag : fresh) {  // the index built afresh holds every record once
            std::vector<std::uint32_t> recs = tag.recNos;
            std::sort(recs.begin(), recs.end());
            ASSERT_EQ(recs.size(), records) << tag.name;
            for (std::size_t i = 0; i < recs.size(); ++i) ASSERT_EQ(recs[i], i + 1) << tag.name;
        }
        EXPECT_TRUE(kept == fresh);
        for (std::size_t i = 0; i < kept.size() && i < fresh.size(); ++i) {
            EXPECT_EQ(kept[i].recNos, fresh[i].recNos) << kept[i].name;
            EXPECT_EQ(kept[i].keys, fresh[i].keys) << kept[i].name;
        }
        const std::string walk = perlTagWalk(dir.file("DEALINFO.mdx"));
        if (!walk.empty()) {
            EXPECT_EQ(walk, expectedWalk(fresh));
        }
    }
}

// A pack writes every tag anew from the kept records. Thousands of records with many equal keys,
// a fifth of them deleted (the first and the last among them): each tag walks the kept records in
// (key, record number) order as worked out here from their values - a text key, one longer than 24
// bytes whose equal beginnings differ only past that point, an UPPER key, numbers (negative among
// them) and dates (empty among them) - a search finds the first record of each key, and the index
// file holds the same entries in a readable tree.
TEST(IndexBlocks, PackWritesEveryTagInKeyOrderFromTheKeptRecords) {
    using dbf::FieldType;
    TempFolder dir;
    dbf::TableDef def;
    def.fields = {{"SERIAL", FieldType::Character, 8, 0}, {"FORM", FieldType::Character, 18, 0},
                  {"SITE", FieldType::Character, 3, 0},   {"COST", FieldType::Numeric, 10, 2},
                  {"CLOSED", FieldType::Date, 8, 0}};
    def.tags = {{"SERIAL", "SERIAL"}, {"LONGKEY", "SITE+FORM+SERIAL"}, {"FORM", "UPPER(FORM)"}, {"COST", "COST"},
                {"CLOSED", "CLOSED"}};
    dbf::createTable(dir.file("DEALS.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALS");
    t.open();
    struct Row {
        std::string serial, form, site;
        double cost;
        core::Date closed;
    };
    const auto padded = [](std::string s, std::size_t width) { return s + std::string(width - s.size(), ' '); };
    std::mt19937 rng(23);
    std::vector<Row> rows;
    for (int i = 0; i < 3000; ++i) {
        std::string number = std::to_string(rng() % 700);
        Row r{"S" + std::string(4 - number.size(), '0') + number,
              std::string(rng() % 2 ? "ab-" : "AB-") + std::to_string(rng() % 9), "00" + std::to_string(rng() % 3),
              (static_cast<int>(rng() % 400) - 200) * 0.25,
              rng() % 6 ? core::Date::fromYmd(2020, 1, 1).addDays(static_cast<int>(rng() % 60)) : core::Date()};
        t.append();
        t.field("SERIAL").setString(r.serial);
        t.field("FORM").setString(r.form);
        t.field("SITE").setString(r.site);
        t.field("COST").setFloat(r.cost);
        t.field("CLOSED").setDate(r.closed);
        t.post();
        rows.push_back(r);
    }
    std::vector<Row> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || i + 1 == rows.size() || rng() % 5 == 0) {
            t.gotoBookmark(static_cast<std::int64_t>(i) + 1);
            t.deleteRecord();
        } else {
            kept.push_back(rows[i]);
        }
    }
    t.pack();
    ASSERT_EQ(t.physicalCount(), static_cast<std::int64_t>(kept.size()));

    // Each tag's order of the kept records (numbered from 1 as the pack leaves them).
    const auto orderBy = [&](auto key) {
        std::vector<std::pair<decltype(key(kept[0])), std::uint32_t>> entries;
        for (std::size_t i = 0; i < kept.size(); ++i) entries.emplace_back(key(kept[i]), static_cast<std::uint32_t>(i + 1));
        std::sort(entries.begin(), entries.end());
        std::vector<std::uint32_t> recs;
        for (const auto& e : entries) recs.push_back(e.second);
        return recs;
    };
    const auto serialKey = [&](const Row& r) { return padded(r.serial, 8); };
    const auto longKey = [&](const Row& r) { return padded(r.site, 3) + padded(r.form, 18) + padded(r.serial, 8); };
    const std::map<std::string, std::vector<std::uint32_t>> expected = {
        {"SERIAL", orderBy(serialKey)},
        {"LONGKEY", orderBy(longKey)},
        {"FORM", orderBy([&](const Row& r) {
             std::string k = padded(r.form, 18);
             std::transform(k.begin(), k.end(), k.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
             return k;
         })},
        {"COST", orderBy([](const Row& r) { return r.cost; })},
        {"CLOSED", orderBy([](const Row& r) { return r.closed.isSet() ? r.closed.serial() : std::int64_t{-1}; })},
    };
    for (const auto& [tag, recs] : expected) {
        SCOPED_TRACE(tag);
        t.setIndexName(tag);
        std::vector<std::uint32_t> walked;
        for (t.first(); !t.eof(); t.next()) walked.push_back(static_cast<std::uint32_t>(t.recNo()));
        EXPECT_EQ(walked, recs);
    }
    for (const auto& [tag, keyOf] : std::vector<std::pair<std::string, std::function<std::string(const Row&)>>>{
             {"SERIAL", serialKey}, {"LONGKEY", longKey}}) {
        SCOPED_TRACE(tag);
        t.setIndexName(tag);
        std::set<std::string> searched;
        for (const std::uint32_t rec : expected.at(tag)) {  // the first record of each key in the tag's order
            const std::string key = keyOf(kept[rec - 1]);
            if (!searched.insert(key).second) continue;
            ASSERT_TRUE(t.findKey(key)) << key;
            EXPECT_EQ(t.recNo(), rec) << key;
        }
    }
    t.close();
    for (const TagEntries& tag : entriesOf(dir.file("DEALS.mdx"))) EXPECT_EQ(tag.recNos, expected.at(tag.name)) << tag.name;
}

// The first byte where two index files differ, or none when they are the same.
std::optional<std::size_t> firstDifference(const std::vector<char>& a, const std::vector<char>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return i;
    if (a.size() != b.size()) return std::min(a.size(), b.size());
    return std::nullopt;
}

// A table of deals whose tags hold every kind of key: text, text longer than 24 bytes whose equal
// beginnings differ only past that point, UPPER, numbers (negative among them), dates (empty among
// them) and a text key that is mostly blank; many keys are equal.
dbf::TableDef packedDef() {
    using dbf::FieldType;
    dbf::TableDef def;
    def.fields = {{"SERIAL", FieldType::Character, 8, 0}, {"FORM", FieldType::Character, 18, 0},
                  {"SITE", FieldType::Character, 3, 0},   {"COST", FieldType::Numeric, 10, 2},
                  {"CLOSED", FieldType::Date, 8, 0},      {"BOX", FieldType::Character, 5, 0}};
    def.tags = {{"SERIAL", "SERIAL"}, {"LONGKEY", "SITE+FORM+SERIAL"}, {"FORM", "UPPER(FORM)"},
                {"COST", "COST"},     {"CLOSED", "CLOSED"},            {"BOX", "BOX"}};
    return def;
}

void addPacked(dbf::Table& t, std::mt19937& rng) {
    const std::string number = std::to_string(rng() % 500);
    t.append();
    t.field("SERIAL").setString("S" + std::string(4 - number.size(), '0') + number);
    t.field("FORM").setString(std::string(rng() % 2 ? "ab-" : "AB-") + std::to_string(rng() % 9));
    t.field("SITE").setString("00" + std::to_string(rng() % 3));
    t.field("COST").setFloat((static_cast<int>(rng() % 400) - 200) * 0.25);
    t.field("CLOSED").setDate(rng() % 6 ? core::Date::fromYmd(2020, 1, 1).addDays(static_cast<int>(rng() % 60)) : core::Date());
    t.field("BOX").setString(rng() % 4 ? "" : "B" + std::to_string(rng() % 3));
    t.post();
}

// A pack takes each tag's entries from the index it finds in step with the records, in their order,
// the dropped records' entries left out and the others numbered anew: the index file it writes is
// the very one the tags built from the packed records make, byte for byte, however the tags came
// to their shape (grown by posts, taken at an open by the clean-close mark or by a full check,
// written whole by an earlier pack and changed since) and whichever records go.
TEST(IndexBlocks, PackFromTheIndexWritesTheIndexTheRecordsMake) {
    enum class Shape { Posted, Reopened, CheckedAtOpen, PackedBefore };
    struct Case {
        const char* name;
        Shape shape;
        std::function<bool(std::size_t i, std::size_t n, std::mt19937& rng)> drop;
    } cases[] = {
        {"a fifth dropped, the first and the last among them", Shape::Posted,
         [](std::size_t i, std::size_t n, std::mt19937& rng) { return i == 0 || i + 1 == n || rng() % 5 == 0; }},
        {"none dropped", Shape::Posted, [](std::size_t, std::size_t, std::mt19937&) { return false; }},
        {"every one dropped", Shape::Posted, [](std::size_t, std::size_t, std::mt19937&) { return true; }},
        {"all but one dropped", Shape::Posted, [](std::size_t i, std::size_t, std::mt19937&) { return i != 700; }},
        {"a run dropped, the index taken by its mark", Shape::Reopened,
         [](std::size_t i, std::size_t, std::mt19937&) { return i >= 300 && i < 900; }},
        {"half dropped, the index found in step by a full check", Shape::CheckedAtOpen,
         [](std::size_t, std::size_t, std::mt19937& rng) { return rng() % 2 == 0; }},
        {"a tenth dropped, the index written by an earlier pack and changed since", Shape::PackedBefore,
         [](std::size_t, std::size_t, std::mt19937& rng) { return rng() % 10 == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dbf::Table t;
        dbftest::createAndOpen(t, dir, "DEALS", packedDef());
        std::mt19937 rng(7);
        for (int i = 0; i < 1500; ++i) addPacked(t, rng);
        if (c.shape == Shape::PackedBefore) {
            t.gotoBookmark(5);
            t.deleteRecord();
            t.pack();
            for (int i = 0; i < 400; ++i) addPacked(t, rng);  // blocks split and added at the end of the file
            for (std::int64_t r = 1; r <= t.physicalCount(); r += 7) {
                t.gotoBookmark(r);
                t.edit();
                t.field("SERIAL").setString("E" + std::to_string(r % 300));
                t.post();
            }
        }
        if (c.shape == Shape::Reopened || c.shape == Shape::CheckedAtOpen) {
            t.close();
            if (c.shape == Shape::CheckedAtOpen) {
                std::vector<char> unmarked = dbftest::readBytes(dir.file("DEALS.mdx"));
                dbf::mdx::clearStamp(unmarked.data());
                dbftest::writeBytes(dir.file("DEALS.mdx"), unmarked);
            }
            t.open();
        }
        const auto n = static_cast<std::size_t>(t.physicalCount());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!c.drop(i, n, rng)) {
                ++kept;
                continue;
            }
            t.gotoBookmark(static_cast<std::int64_t>(i) + 1);
            t.deleteRecord();
        }
        const auto before = dbf::indexChecks();
        t.pack();
        EXPECT_EQ(dbf::indexChecks().packedFromIndex, before.packedFromIndex + 1);
        ASSERT_EQ(t.physicalCount(), static_cast<std::int64_t>(kept));
        const std::vector<char> packed = dbftest::readBytes(dir.file("DEALS.mdx"));
        t.regenerateIndexes();
        const std::vector<char> built = dbftest::readBytes(dir.file("DEALS.mdx"));
        EXPECT_EQ(firstDifference(packed, built), std::nullopt) << packed.size() << " bytes packed, " << built.size() << " built";
        t.close();
    }
}

// An index that says it is in step (by its clean-close mark, so that the open does not read it
// through) but whose tree does not hold the records as they are: the pack does not carry its faults
// into the packed index but builds the tags from the records.
TEST(IndexBlocks, PackOfAnIndexNotAsItsMarkSaysBuildsTheTagsFromTheRecords) {
    using dbf::le::get32;
    using dbf::le::put32;
    // One leaf for the serial tag: 20 records, each serial twice (records 1 and 2 "S00", 3 and 4
    // "S01", ...), so that the entries are (S00,1) (S00,2) (S01,3) (S01,4) ...
    struct Case {
        const char* name;
        std::function<void(char* leaf, std::size_t item, char* header)> spoil;
    } cases[] = {
        {"a record twice", [](char* leaf, std::size_t item, char*) { put32(leaf + 8 + 2 * item, 1); }},
        {"equal keys out of record order",
         [](char* leaf, std::size_t item, char*) {
             put32(leaf + 8, 2);
             put32(leaf + 8 + item, 1);
         }},
        {"keys out of order",
         [](char* leaf, std::size_t item, char*) { std::swap_ranges(leaf + 12, leaf + 20, leaf + 12 + 2 * item); }},
        {"a record number past the records", [](char* leaf, std::size_t item, char*) { put32(leaf + 8 + 5 * item, 99); }},
        {"an entry missing", [](char* leaf, std::size_t, char*) { put32(leaf, get32(leaf) - 1); }},
        {"more keys than the block holds", [](char* leaf, std::size_t, char*) { put32(leaf, 5000); }},
        {"a root outside the file", [](char*, std::size_t, char* header) { put32(header, 0x00FFFFF0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dbf::Table t;
        dbftest::createAndOpen(t, dir, "DEALINFO", dbftest::dealDef());
        for (int i = 0; i < 20; ++i)
            dbftest::addDeal(t, {"AB-" + std::to_string(i % 3), "S0" + std::to_string(i / 2), "001", i * 1.5, core::Date(), 1});
        t.close();
        std::vector<char> mdx = dbftest::readBytes(dir.file("DEALINFO.mdx"));
        char* header = mdx.data() + std::size_t{get32(mdx.data() + 544)} * 512;  // the first tag's, SERIAL_NUM
        const std::size_t item = dbf::le::get16(header + 18);
        char* leaf = mdx.data() + std::size_t{get32(header)} * 512;
        ASSERT_EQ(get32(leaf), 20u);
        c.spoil(leaf, item, header);
        dbftest::writeBytes(dir.file("DEALINFO.mdx"), mdx);

        t.open();
        for (const std::int64_t r : {4, 11}) {
            t.gotoBookmark(r);
            t.deleteRecord();
        }
        const auto before = dbf::indexChecks();
        t.pack();
        EXPECT_EQ(dbf::indexChecks().packedFromIndex, before.packedFromIndex);
        const std::vector<char> packed = dbftest::readBytes(dir.file("DEALINFO.mdx"));
        t.regenerateIndexes();
        EXPECT_EQ(firstDifference(packed, dbftest::readBytes(dir.file("DEALINFO.mdx"))), std::nullopt);
        t.setIndexName("SERIAL_NUM");
        ASSERT_TRUE(t.findKey("S05"));
        EXPECT_EQ(t.recNo(), 10);  // old record 12 (11, the first of the key, went, and 4 before it)
        t.close();
    }
}

}  // namespace

namespace {

std::optional<dbf::mdx::Stamp> markOf(const std::string& mdxPath) {
    const auto bytes = dbftest::readBytes(mdxPath);
    if (bytes.size() < 544) return std::nullopt;
    return dbf::mdx::getStamp(bytes.data());
}

// The index says it was closed cleanly only while nothing is under way: the first change of a
// session wipes the mark before the data file changes, the close puts it back naming the records,
// and a data file written again by another program no longer matches it.
TEST(IndexBlocks, TheCleanCloseMarkIsWipedByTheFirstChangeAndPutBackByTheClose) {
    TempFolder dir;
    dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALINFO");
    t.open();
    dbftest::addDeal(t, {"AB-1", "1", "001", 1, core::Date(), 1});
    dbftest::addDeal(t, {"AB-2", "2", "001", 1, core::Date(), 1});
    t.first();
    t.deleteRecord();
    t.close();
    const auto closed = markOf(dir.file("DEALINFO.mdx"));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->count, 2u);
    EXPECT_EQ(closed->deleted, 1u);
    EXPECT_EQ(closed->dbfSize, std::filesystem::file_size(dir.file("DEALINFO.dbf")));

    t.open();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_TRUE(markOf(dir.file("DEALINFO.mdx")));  // opening and reading change nothing
    dbftest::addDeal(t, {"AB-3", "3", "001", 1, core::Date(), 1});
    EXPECT_FALSE(markOf(dir.file("DEALINFO.mdx")));  // a stop from here on is found at the next open
    t.close();
    const auto again = markOf(dir.file("DEALINFO.mdx"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->count, 3u);
    EXPECT_NE(again->dbfTime, closed->dbfTime);

    // The same bytes written again by another program: the mark no longer matches, the index is
    // checked against the records and taken, and the next close after a change marks it again.
    dbftest::writeBytes(dir.file("DEALINFO.dbf"), dbftest::readBytes(dir.file("DEALINFO.dbf")));
    t.setIndexName("SERIAL_NUM");
    t.open();
    EXPECT_EQ(dbftest::column(t, "SERIAL_NUM"), (std::vector<std::string>{"2", "3"}));
    t.close();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// An index without a clean-close mark, found in step by a full check, taken again without one while
// both files stay exactly as they were

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tests wait 50 ms for files to count as settled instead of two seconds.
constexpr auto kSettle = 50ms;
struct ShortSettle {
    ShortSettle() { dbf::setIndexCheckSettle(kSettle); }
    ~ShortSettle() { dbf::setIndexCheckSettle(2s); }
};

// 300 deals, serials 1000 to 1299, in a table whose data file was written again with the same bytes
// (as a copy or a restore leaves it): its index carries no mark naming it, so every open checks the
// index against the records until one remembers the check.
struct UnmarkedTable {
    TempFolder dir;
    UnmarkedTable() {
        dbf::createTable(dbfPath(), dbftest::dealDef());
        dbf::Table t;
        configure(t);
        t.open();
        for (int i = 0; i < 300; ++i)
            dbftest::addDeal(t, {"AB-" + std::to_string(i % 7), std::to_string(1000 + i), "001", i * 0.5,
                                 core::Date::fromYmd(2020, 1, 1).addDays(i % 40), i % 5});
        t.close();
        dbftest::writeBytes(dbfPath(), dbftest::readBytes(dbfPath()));
        std::this_thread::sleep_for(kSettle + 20ms);
    }
    std::string dbfPath() const { return dir.file("DEALINFO.dbf"); }
    std::string mdxPath() const { return dir.file("DEALINFO.mdx"); }
    void configure(dbf::Table& t, bool exclusive = true) const {
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        t.setIndexName("SERIAL_NUM");
        t.setExclusive(exclusive);
    }
    // Opens and closes the table; true when the open took a remembered check.
    bool openAndClose() const {
        const auto before = dbf::indexChecks();
        dbf::Table t;
        configure(t);
        t.open();
        t.close();
        return dbf::indexChecks().remembered == before.remembered + 1;
    }
    // Where record `rec` (1-based) starts in the data file.
    std::size_t recordAt(int rec) const {
        const auto b = dbftest::readBytes(dbfPath());
        const std::size_t headerLength = static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8;
        const std::size_t recordLength = static_cast<unsigned char>(b[10]) | static_cast<unsigned char>(b[11]) << 8;
        return headerLength + static_cast<std::size_t>(rec - 1) * recordLength;
    }
};

// Writes `bytes` at `at` in place, the file's size kept, as another program changing a record does.
void overwriteAt(const std::string& path, std::size_t at, const std::string& bytes) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs `change` on a file and then sets its time of last change back to what it was.
void keepingTime(const std::string& path, const std::function<void()>& change) {
    const auto was = fs::last_write_time(path);
    change();
    fs::last_write_time(path, was);
}

TEST(RememberedIndexCheck, AnUnchangedTableIsCheckedOnceAndItsFilesAreLeftAsTheyWere) {
    const ShortSettle settle;
    const UnmarkedTable u;
    const auto dbfBytes = dbftest::readBytes(u.dbfPath());
    const auto mdxBytes = dbftest::readBytes(u.mdxPath());
    const auto before = dbf::indexChecks();
    for (int i = 0; i < 3; ++i) {
        dbf::Table t;
        u.configure(t);
        t.open();
        EXPECT_EQ(t.recordCount(), 300);
        EXPECT_TRUE(t.findKey("1150"));
        EXPECT_EQ(t.recNo(), 151);
        t.setIndexName("GAME_COST");
        t.last();
        EXPECT_EQ(t.recNo(), 300);
        t.close();
    }
    EXPECT_EQ(dbf::indexChecks().full - before.full, 1u);
    EXPECT_EQ(dbf::indexChecks().remembered - before.remembered, 2u);
    // Nothing is written to remember a check: no mark, no time.
    EXPECT_EQ(dbftest::readBytes(u.dbfPath()), dbfBytes);
    EXPECT_EQ(dbftest::readBytes(u.mdxPath()), mdxBytes);

    // Files changed just before the check are checked at every open: a later change could leave
    // their times as they are.
    dbf::setIndexCheckSettle(2s);
    dbftest::writeBytes(u.dbfPath(), dbftest::readBytes(u.dbfPath()));
    EXPECT_FALSE(u.openAndClose());
    EXPECT_FALSE(u.openAndClose());
}

// Another program's change while the table was closed, each kind on a table whose check is
// remembered: the next open must see it, never take the remembered check.
TEST(RememberedIndexCheck, AChangeByAnotherProgramIsSeenAtTheNextOpen) {
    const ShortSettle settle;
    struct Case {
        const char* what;
        std::function<void(const UnmarkedTable&)> change;
        std::optional<ErrorKind> error;  // else: 299 records, serial 1005 gone
    };
    auto deleteRecord6 = [](const UnmarkedTable& u) { overwriteAt(u.dbfPath(), u.recordAt(6), "*"); };
    const Case cases[] = {
        {"a record marked deleted in place, the size kept",
         [&](const UnmarkedTable& u) { deleteRecord6(u); }, std::nullopt},
        {"a record marked deleted in place, the size and the time kept",
         [&](const UnmarkedTable& u) { keepingTime(u.dbfPath(), [&] { deleteRecord6(u); }); }, std::nullopt},
        {"a serial changed in place, the size and the time kept",
         [](const UnmarkedTable& u) { keepingTime(u.dbfPath(), [&] { overwriteAt(u.dbfPath(), u.recordAt(6) + 1 + 18, "0999"); }); },
         ErrorKind::IndexOutOfDate},
        {"the index of another state of the table written over it, the size and the time kept",
         [](const UnmarkedTable& u) {
             // The same table with record 6's serial changed, in another folder: its index differs
             // in one key.
             TempFolder other;
             fs::copy_file(u.dbfPath(), other.file("DEALINFO.dbf"));
             fs::copy_file(u.mdxPath(), other.file("DEALINFO.mdx"));
             dbf::Table t;
             t.setDatabaseName(other.path());
             t.setTableName("DEALINFO");
             t.open();
             t.gotoBookmark(6);
             t.edit();
             t.field("SERIAL_NUM").setString("0999");
             t.post();
             t.close();
             const auto bytes = dbftest::readBytes(other.file("DEALINFO.mdx"));
             ASSERT_EQ(bytes.size(), fs::file_size(u.mdxPath()));
             keepingTime(u.mdxPath(), [&] { dbftest::writeBytes(u.mdxPath(), bytes); });
         },
         ErrorKind::IndexOutOfDate},
        {"the data file replaced through a rename by one of the same size and time",
         [](const UnmarkedTable& u) {
             auto bytes = dbftest::readBytes(u.dbfPath());
             bytes[u.recordAt(6)] = '*';
             const std::string fresh = u.dir.file("fresh.tmp");
             dbftest::writeBytes(fresh, bytes);
             fs::last_write_time(fresh, fs::last_write_time(u.dbfPath()));
             fs::rename(fresh, u.dbfPath());
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UnmarkedTable u;
        u.openAndClose();
        ASSERT_TRUE(u.openAndClose());  // the check is remembered before the change
        c.change(u);
        const auto before = dbf::indexChecks();
        dbf::Table t;
        u.configure(t);
        if (c.error) {
            try {
                t.open();
                ADD_FAILURE() << "opened";
            } catch (const dbf::Error& e) {
                EXPECT_EQ(e.kind(), *c.error) << e.what();
            }
        } else {
            t.open();
            EXPECT_EQ(t.recordCount(), 299);
            EXPECT_FALSE(t.findKey("1005"));
            EXPECT_TRUE(t.findKey("1006"));
            t.close();
        }
        EXPECT_EQ(dbf::indexChecks().full, before.full + 1);
        EXPECT_EQ(dbf::indexChecks().remembered, before.remembered);
    }
}

// The table's own changes, after an open that took a remembered check or while a check is
// remembered: the next opens (by the same cursor or another) find the index in step with them.
TEST(RememberedIndexCheck, OurOwnChangesAreInTheIndexAtTheNextOpen) {
    const ShortSettle settle;
    const UnmarkedTable u;
    u.openAndClose();
    dbf::Table t;
    u.configure(t);
    const auto before = dbf::indexChecks();
    t.open();
    ASSERT_EQ(dbf::indexChecks().remembered, before.remembered + 1);
    dbftest::addDeal(t, {"ZZ-1", "0500", "002", 1, core::Date(), 1});
    ASSERT_TRUE(t.findKey("1010"));
    t.deleteRecord();
    ASSERT_TRUE(t.findKey("1020"));
    t.edit();
    t.field("SERIAL_NUM").setString("2000");
    t.post();
    t.close();

    dbf::Table other;
    u.configure(other);
    for (dbf::Table* cursor : {&t, &other}) {
        cursor->open();
        EXPECT_EQ(cursor->recordCount(), 300);
        const auto serials = dbftest::column(*cursor, "SERIAL_NUM");
        EXPECT_EQ(serials.front(), "0500");
        EXPECT_EQ(serials.back(), "2000");
        EXPECT_EQ(std::count(serials.begin(), serials.end(), "1010"), 0);
        EXPECT_EQ(std::count(serials.begin(), serials.end(), "1020"), 0);
        cursor->close();
    }


    // A record deleted by a shared cursor of this program while the check of the table is
    // remembered.
    const UnmarkedTable v;
    v.openAndClose();
    {
        dbf::Table s;
        v.configure(s, false);
        s.open();
        ASSERT_TRUE(s.findKey("1010"));
        s.deleteRecord();
        s.close();
    }
    dbf::Table w;
    v.configure(w);
    w.open();
    EXPECT_EQ(w.recordCount(), 299);
    EXPECT_FALSE(w.findKey("1010"));
}

// Cursors open on the table at the same time: the lock still keeps a second one off an exclusive
// cursor that took a remembered check, and shared cursors check the index each for itself and
// leave the remembered check as it was.
TEST(RememberedIndexCheck, CursorsOpenAtOnceTakeNothingFromOneAnother) {
    const ShortSettle settle;
    const UnmarkedTable u;
    u.openAndClose();
    {
        dbf::Table a, b;
        u.configure(a);
        u.configure(b);
        a.open();
        try {
            b.open();
            ADD_FAILURE() << "a second cursor opened the table held exclusively";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::InUse);
        }
    }
    const auto before = dbf::indexChecks();
    {
        dbf::Table b, c;
        u.configure(b, false);
        u.configure(c, false);
        b.open();
        c.open();
        EXPECT_TRUE(b.findKey("1150"));
        EXPECT_TRUE(c.findKey("1299"));
        EXPECT_EQ(b.recNo(), 151);
        EXPECT_EQ(c.recNo(), 300);
    }
    EXPECT_EQ(dbf::indexChecks().full, before.full + 2);
    EXPECT_EQ(dbf::indexChecks().remembered, before.remembered);
    EXPECT_TRUE(u.openAndClose());
}

}  // namespace
