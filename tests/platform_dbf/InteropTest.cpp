// Tables read and written by independent xBase tools: Python's dbfread and dbf packages and Perl's
// XBase (which also walks the tags of an .mdx). A tool that is not installed skips its test.
#include <cstdio>
#include <functional>
#include <sstream>

#include "DbfTestSupport.h"
#include "support/Command.h"

using dbf::FieldType;
using dbftest::TempFolder;

namespace {

using Outcome = test::CommandResult;
Outcome run(const std::string& command) { return test::runCommand(command); }

// Tries each interpreter in turn and gives back the first that can import both dbf and dbfread, so
// a machine with only one of the two packages counts as having neither. An empty result is the
// callers' signal to skip.
std::string python() {
    for (const char* p : {"/usr/bin/python3", "python3"})
        if (run(std::string(p) + " -c 'import dbf, dbfread'").status == 0) return p;
    return {};
}

// The program is just "1", so the exit status tells only whether both modules load. XBase::Index
// is asked for as well because the tag tests need it.
bool havePerlXBase() { return run("perl -MXBase -MXBase::Index -e 1").status == 0; }

std::string script(const TempFolder& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    dbftest::writeBytes(path, std::vector<char>(text.begin(), text.end()));
    return path;
}

// getline drops the line ends and a final newline adds no empty entry, so the size equals the
// number of lines printed. Blank lines in between are kept.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// A deal table written by the engine, with a deleted record and characters of Windows-1252.
class Interop : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every test starts from its own fresh table and may
    // empty or change it.
    void SetUp() override {
        dbf::createTable(dir.file("DEALINFO.dbf"), dbftest::dealDef());
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("DEALINFO");
        t.open();
        // Record numbers 1 to 5 follow this order, and the tag walks in the Perl test are written
        // in those numbers. The values are picked for ties and sorting: a serial used twice, two
        // empty dates, a negative and a zero cost, names differing in case. Date() is stored
        // blank, while nullDate() is stored as a real day, 2000-01-01.
        const dbftest::Deal deals[] = {
            {"Café-1", "     300", "001", 10.5, core::Date::fromYmd(2024, 3, 1), 1},
            {"ab-200", "     100", "002", -7.25, core::Date::nullDate(), 2},
            {"AB-100", "     200", "001", 0, core::Date(), 1},
            {"€uro", "     100", "003", 1234567.89, core::Date::fromYmd(1999, 12, 31), 40},
            {"gone", "     050", "009", 1, core::Date(), 1},
        };
        for (const auto& d : deals) dbftest::addDeal(t, d);
        t.last();  // "gone" is the last record in record order only without an index
        t.setIndexName("");
        t.last();
        // Deletion only marks the record: dbfread leaves it out, yet Perl still finds five records
        // and five entries in each tag.
        t.deleteRecord();
        // The table is closed before a test starts another process on its files.
        t.close();
    }
    // Holds the tables, their indexes and the scripts of one test. As a fixture member it outlives
    // the tables declared in the test bodies.
    TempFolder dir;
};

TEST_F(Interop, DbfreadReadsWhatTheEngineWrites) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbfread is not installed";
    // None is printed as nothing, so blank dates and the unset BOX and PAID show up as empty
    // columns. The encoding is passed explicitly, so this test does not depend on how dbfread
    // picks one.
    const std::string s = script(dir, "read.py", R"(import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1252')
print('|'.join(t.field_names))
for r in t:
    print('|'.join('' if v is None else str(v) for v in r.values()))
)");
    const Outcome r = run(py + " " + s + " " + dir.file("DEALINFO.dbf"));
    ASSERT_EQ(r.status, 0) << r.out;
    // Four records, not five: dbfread iterates over live records only. The leading blanks of the
    // serials must survive.
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{
                                "MANF_FORM|SERIAL_NUM|SITE|GAME_COST|DATE_CLOSE|GAME_TYPE|BOX|PAID",
                                "Café-1|     300|001|10.5|2024-03-01|1||",
                                "ab-200|     100|002|-7.25|2000-01-01|2||",
                                "AB-100|     200|001|0.0||1||",
                                "€uro|     100|003|1234567.89|1999-12-31|40||",
                            }));
}

// Numbers rounded half away from zero on their decimal, and a number below one that fits its
// field only without the leading zero ("-.5" in a field of three characters), as dbfread reads them.
TEST(InteropNumbers, DbfreadReadsRoundedNumbersAndDroppedLeadingZeros) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbfread is not installed";
    TempFolder dir;
    dbf::TableDef def;
    // With three characters and one decimal, "0.5" just fits while "-0.5" needs four, which forces
    // the form "-.5".
    def.fields = {{"SHORT", FieldType::Numeric, 3, 1}, {"AMT", FieldType::Numeric, 10, 2}};
    dbf::createTable(dir.file("NUMBERS.dbf"), def);
    {
        // The inner block ends the table's life before Python opens the file.
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("NUMBERS");
        t.open();
        // Each amount tells rounding methods apart. 0.125 is exact in binary and would become 0.12
        // if halves went to even; 2.675 and 1.005 are held slightly below their decimal, so
        // rounding the binary value would give 2.67 and 1.00. -0.04 rounds to zero and must lose
        // its sign, or Python would print "-0.0".
        for (const auto& [shortValue, amount] : {std::pair{-0.5, 0.125}, std::pair{0.5, -2.675}, std::pair{-0.04, 1.005}}) {
            t.append();
            t.field("SHORT").setFloat(shortValue);
            t.field("AMT").setFloat(amount);
            t.post();
        }
    }
    const Outcome r = run(py + " -c \"import dbfread; [print(r['SHORT'], r['AMT']) for r in dbfread.DBF('" +
                          dir.file("NUMBERS.dbf") + "')]\"");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"-0.5 0.13", "0.5 -2.68", "0.0 1.01"}));
}

TEST_F(Interop, PerlXBaseReadsTheRecordsAndTheIndexTags) {
    if (!havePerlXBase()) GTEST_SKIP() << "Perl XBase is not installed";
    // Prints one line for each physical record, then one for each tag. get_record counts from 0
    // and returns the deletion flag ahead of the fields; the numbers fetched from a tag count from
    // 1. The fetch loop ends when fetch returns an empty list.
    const std::string s = script(dir, "read.pl", R"(use strict; use XBase; use XBase::Index;
my ($dbf, $mdx) = @ARGV;
my $t = XBase->new(name => $dbf, ignorememo => 1) or die XBase->errstr;
for my $i (0 .. $t->last_record) { my @r = $t->get_record($i); print join('|', map { defined $_ ? $_ : '' } @r), "\n"; }
my $idx = XBase::Index->new($mdx) or die XBase::Index->errstr;
for my $tag ($idx->tags) {
  my $ix = XBase::Index->new($mdx, tag => $tag) or die XBase::Index->errstr;
  $ix->prepare_select;
  my @recs;
  while (my ($key, $val) = $ix->fetch) { push @recs, $val; }
  print "$tag:", join(',', @recs), "\n";
}
)");
    const Outcome r = run("perl " + s + " " + dir.file("DEALINFO.dbf") + " " + dir.file("DEALINFO.mdx"));
    ASSERT_EQ(r.status, 0) << r.out;
    const auto got = lines(r.out);
    // Five records plus five tags. This is an ASSERT because the lines below index into the
    // vector.
    ASSERT_EQ(got.size(), 10u) << r.out;
    // Perl passes the stored bytes through undecoded, so the é is the single Windows-1252 byte E9
    // and not its UTF-8 form.
    EXPECT_EQ(got[0], "0|Caf\xE9-1|     300|001|10.5|20240301|1||");
    EXPECT_EQ(got[4], "1|gone|     050|009|1||1||");  // deleted
    // Blank dates sort first, with the tie between 3 and 5 settled by record number; then 1999,
    // 2000 and 2024.
    EXPECT_EQ(got[5], "DATE_CLOSE:3,5,4,2,1");  // tags in name order; the deleted record stays indexed
    // By value: -7.25, 0, 1, 10.5, 1234567.89. Sorted as text, these would come out differently.
    EXPECT_EQ(got[6], "GAME_COST:2,3,5,1,4");
    // The euro sign is byte 80 hex, above the ASCII letters, so it comes last. Without the
    // upper-casing, "Café-1" would come before "ab-200" and the walk would be 3,1,2,5,4.
    EXPECT_EQ(got[7], "MANF_FORM:3,2,1,5,4");  // UPPER: "AB-100" "AB-200" "CAFÉ-1" "GONE" "€URO"
    // "050" first, then the two records with "100" in record order, then "200" and "300".
    EXPECT_EQ(got[8], "SERIAL_NUM:5,2,4,3,1");
    // Site first, serial within site: both 3 and 1 have site 001, and serial 200 comes before 300.
    EXPECT_EQ(got[9], "SITESER:3,1,2,4,5");
}

// Compares two readers of one index: the engine's own walk supplies the expected line, and Perl
// must meet the same records in the same order, equal keys included.
TEST_F(Interop, PerlXBaseWalksAManyBlockIndex) {
    if (!havePerlXBase()) GTEST_SKIP() << "Perl XBase is not installed";
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("DEALINFO");
    // With the tag chosen, first() and next() follow key order, which is what the expected line
    // must record.
    t.setIndexName("SERIAL_NUM");
    t.open();
    // Clears out the five deals from SetUp.
    t.emptyTable();
    // 7919 shares no factor with 1000, so the serials run through all of 0 to 999 in scattered
    // order (0, 919, 838, ...) and each occurs twice, at i and i + 1000. Keys therefore land all
    // over the tree instead of only at its end.
    for (int i = 0; i < 2000; ++i)
        dbftest::addDeal(t, {"F", std::to_string((i * 7919) % 1000), "001", 1, core::Date(), 1});
    std::string expected = "SERIAL_NUM:";
    for (t.first(); !t.eof(); t.next()) expected += std::to_string(t.recNo()) + ",";
    // Drops the last comma, since Perl's join puts none after the final number.
    expected.pop_back();
    t.close();
    const std::string s = script(dir, "walk.pl", R"(use strict; use XBase::Index;
my $ix = XBase::Index->new($ARGV[0], tag => 'SERIAL_NUM') or die XBase::Index->errstr;
$ix->prepare_select;
my @recs;
while (my ($key, $val) = $ix->fetch) { push @recs, $val; }
print "SERIAL_NUM:", join(',', @recs), "\n";
)");
    const Outcome r = run("perl " + s + " " + dir.file("DEALINFO.mdx"));
    ASSERT_EQ(r.status, 0) << r.out;
    // at() throws when there is no output, which fails the test instead of reading past the end.
    EXPECT_EQ(lines(r.out).at(0), expected);
}

TEST_F(Interop, EngineReadsWhatPythonDbfWrites) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbf is not installed";
    // The three records cover accented text, a negative amount, a date and a logical left unset,
    // and -9999, which fills all five characters of CNT.
    const std::string s = script(dir, "write.py", R"(import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'NAME C(12); AMT N(9,2); CNT N(5,0); WHEN D; FLAG L', codepage='cp1252', dbf_type='db3')
t.open(mode=dbf.READ_WRITE)
t.append(('Crème brûlée', -12.5, 42, datetime.date(2023, 7, 4), True))
t.append(('plain', 0, 0, None, False))
t.append(('€ 5', 99999.99, -9999, datetime.date(2000, 1, 1), None))
t.close()
)");
    const std::string path = dir.file("FROMPY.dbf");
    const Outcome r = run(py + " " + s + " " + path);
    ASSERT_EQ(r.status, 0) << r.out;
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("FROMPY");
    t.open();
    ASSERT_EQ(t.recordCount(), 3);
    t.first();
    EXPECT_EQ(t.field("NAME").asString(), "Crème brûlée");
    EXPECT_EQ(t.field("AMT").asAmount(), core::Amount::fromCents(-1250));
    EXPECT_EQ(t.field("CNT").asInteger(), 42);
    EXPECT_EQ(t.field("WHEN").asDate(), core::Date::fromYmd(2023, 7, 4));
    EXPECT_TRUE(t.field("FLAG").asBoolean());
    t.next();
    EXPECT_EQ(t.field("NAME").asString(), "plain");
    // A blank date is isEmpty(). The third record's 2000-01-01 is the engine's null date and
    // answers to isNull() below, although Python wrote it as an ordinary day.
    EXPECT_TRUE(t.field("WHEN").asDate().isEmpty());
    EXPECT_FALSE(t.field("FLAG").asBoolean());
    t.next();
    EXPECT_EQ(t.field("NAME").asString(), "€ 5");
    EXPECT_EQ(t.field("AMT").asAmount(), core::Amount::fromCents(9999999));
    EXPECT_EQ(t.field("CNT").asInteger(), -9999);
    EXPECT_TRUE(t.field("WHEN").asDate().isNull());
    // Python stored None here, and an unset logical reads as false.
    EXPECT_FALSE(t.field("FLAG").asBoolean());
    // and the engine can change it
    t.edit();
    t.field("NAME").setString("changed");
    t.post();
    t.close();
    const Outcome back = run(py + " -c \"import dbfread; print([r['NAME'] for r in dbfread.DBF('" + path +
                         "', encoding='cp1252')])\"");
    // The quotes belong to Python's list output, so the match also shows that the old text and the
    // padding are gone from the value. A failed command lacks the word and fails here too.
    EXPECT_NE(back.out.find("'changed'"), std::string::npos) << back.out;
}

TEST_F(Interop, EngineReadsWhatPerlXBaseWrites) {
    if (!havePerlXBase()) GTEST_SKIP() << "Perl XBase is not installed";
    const std::string path = dir.file("FROMPL.dbf");
    // set_record numbers records from 0. The middle one is deleted so that the engine has a gap to
    // step over.
    const std::string s = script(dir, "write.pl", R"(use strict; use XBase;
my $t = XBase->create(name => $ARGV[0], field_names => ['SERIAL', 'COST', 'WHEN', 'OK'],
  field_types => ['C', 'N', 'D', 'L'], field_lengths => [8, 10, 8, 1], field_decimals => [0, 2, 0, 0]) or die XBase->errstr;
$t->set_record(0, '     123', 15.75, '20240229', 1);
$t->set_record(1, 'ABC', -0.5, '', 0);
$t->delete_record(1);
$t->set_record(2, 'XYZ', 3, '19991231', undef);
$t->close;
)");
    const Outcome r = run("perl " + s + " " + path);
    ASSERT_EQ(r.status, 0) << r.out;
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("FROMPL");
    t.open();
    // recordCount() leaves out the deleted record, physicalCount() includes it.
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.physicalCount(), 3);
    t.first();
    EXPECT_EQ(t.field("SERIAL").asString(), "     123");
    EXPECT_EQ(t.field("COST").asAmount(), core::Amount::fromCents(1575));
    EXPECT_EQ(t.field("WHEN").asDate(), core::Date::fromYmd(2024, 2, 29));
    EXPECT_TRUE(t.field("OK").asBoolean());
    // Steps from the first physical record straight to the third.
    t.next();
    EXPECT_EQ(t.field("SERIAL").asString(), "XYZ");
    EXPECT_EQ(t.field("WHEN").asString(), "12/31/1999");
}

}  // namespace

namespace {

// Tables other programs write in the DOS code pages: their text reads and writes in their own code
// page, and is carried into our Windows-1252 tables as the same characters.
TEST_F(Interop, DosCodePageTablesKeepTheirText) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbf is not installed";
    struct Case {
        const char* codepage;
        int languageByte;
    };
    for (const Case c : {Case{"cp437", 0x01}, Case{"cp850", 0x02}}) {
        SCOPED_TRACE(c.codepage);
        const std::string path = dir.file(std::string("DOS") + c.codepage + ".dbf");
        const std::string s = script(dir, "dos.py", R"(import sys, dbf
t = dbf.Table(sys.argv[1], 'NAME C(20); AMT N(8,2)', dbf_type='db3', codepage=sys.argv[2])
t.open(mode=dbf.READ_WRITE)
t.append(('Crème Ñandú', 1.5))
t.close()
)");
        Outcome r = run(py + " " + s + " " + path + " " + c.codepage);
        ASSERT_EQ(r.status, 0) << r.out;
        // Byte 29 of the header names the code page. It is checked first because no call below
        // tells the engine which page to use; without the mark the text checks would mean nothing.
        ASSERT_EQ(static_cast<unsigned char>(dbftest::readBytes(path)[29]), c.languageByte);

        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName(std::filesystem::path(path).filename().string());
        t.open();
        t.first();
        EXPECT_EQ(t.field("NAME").asString(), "Crème Ñandú");
        // The key differs from the stored text in case and stops after the second word's first
        // letter, so a match needs both case folding and partial comparison, for accented letters
        // too.
        EXPECT_TRUE(t.locate("NAME", "crème ñ", {true, true}));
        t.edit();
        // É is byte 90 hex in both DOS pages but C9 in Windows-1252, so a raw copy of the bytes
        // into our table would show.
        t.field("NAME").setString("Éclair ü");
        t.post();

        // Into a table of ours: the same characters, in Windows-1252.
        dbf::createTable(dir.file("OURS.dbf"), {{{"NAME", FieldType::Character, 20, 0}}, {}});
        dbf::Table ours;
        ours.setDatabaseName(dir.path());
        ours.setTableName("OURS");
        ours.open();
        ours.appendFrom(t);
        ours.first();
        EXPECT_EQ(ours.field("NAME").asString(), "Éclair ü");
        ours.close();
        t.close();
        const auto bytes = dbftest::readBytes(dir.file("OURS.dbf"));
        // The file ends with the 20 characters of NAME and one end mark, so the first character of
        // the name stands 21 bytes before the end.
        EXPECT_EQ(static_cast<unsigned char>(bytes[bytes.size() - 21]), 0xC9);  // É in Windows-1252

        // Reads the DOS table again in its own code page, to show that the engine's edit did not
        // switch the file to Windows-1252.
        r = run(py + " -c \"import dbfread; print([x['NAME'] for x in dbfread.DBF('" + path + "', encoding='" +
                c.codepage + "')])\"");
        EXPECT_NE(r.out.find("Éclair ü"), std::string::npos) << r.out;
    }
}

// A memo field holds a block number of the memo file: it is never read as text, and a table that
// needs a value from it is refused by the field's name.
TEST_F(Interop, MemoFieldsAreNeverReadAsText) {
    const std::string py = python();
    if (py.empty()) GTEST_SKIP() << "python3 with dbf is not installed";
    const std::string path = dir.file("NOTES.dbf");
    const std::string s = script(dir, "memo.py", R"(import sys, dbf
t = dbf.Table(sys.argv[1], 'NAME C(12); NOTE M; AMT N(6,2)', dbf_type='db3', codepage='cp1252')
t.open(mode=dbf.READ_WRITE)
t.append(('first', 'a long note', 2.5))
t.close()
)");
    const Outcome r = run(py + " " + s + " " + path);
    ASSERT_EQ(r.status, 0) << r.out;
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("NOTES");
    t.open();
    t.first();
    EXPECT_EQ(t.field("NAME").asString(), "first");
    EXPECT_EQ(t.field("AMT").asAmount(), core::Amount::fromCents(250));
    EXPECT_EQ(t.field("NOTE").def().type, FieldType::Memo);
    // Passes only if the call throws a dbf::Error of kind MemoField whose message contains NOTE.
    // ADD_FAILURE records a call that returns normally, and the test goes on; an exception of
    // another type is not caught here.
    auto refusedNamingNote = [](const std::function<void()>& use) {
        try {
            use();
            ADD_FAILURE() << "the memo field was taken as a value";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), dbf::ErrorKind::MemoField);
            EXPECT_NE(std::string(e.what()).find("NOTE"), std::string::npos) << e.what();
        }
    };
    refusedNamingNote([&] { (void)t.field("NOTE").asString(); });
    refusedNamingNote([&] { (void)t.locate("NOTE", "a long note"); });

    // The target has a character field also called NOTE, so copying by name would need the memo's
    // value.
    dbf::createTable(dir.file("NEEDS.dbf"), {{{"NAME", FieldType::Character, 12, 0}, {"NOTE", FieldType::Character, 40, 0}}, {}});
    dbf::Table needs;
    needs.setDatabaseName(dir.path());
    needs.setTableName("NEEDS");
    needs.open();
    refusedNamingNote([&] { needs.appendFrom(t); });
    // The refusal must come before anything is written: not even a record holding just NAME may
    // remain.
    EXPECT_EQ(needs.recordCount(), 0);
    needs.close();

    dbf::createTable(dir.file("PLAIN.dbf"), {{{"NAME", FieldType::Character, 12, 0}}, {}});
    dbf::Table plain;
    plain.setDatabaseName(dir.path());
    plain.setTableName("PLAIN");
    plain.open();
    // The same source is accepted here because the target has no NOTE: a memo field blocks a copy
    // only when its value is wanted.
    plain.appendFrom(t);
    plain.first();
    EXPECT_EQ(plain.field("NAME").asString(), "first");
}

}  // namespace
