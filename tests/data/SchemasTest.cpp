// The table declarations and the base files the build writes from them.

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "DataFixture.h"
#include "core/Text.h"

namespace {

namespace fs = std::filesystem;
using datatest::DataFixture;

// The base folder written by the build (CTest names it; a direct run uses the build folder's).
std::string builtBaseFolder() {
    // An empty variable counts as not set: after the null check, *env is the first character, so
    // "" falls through to the folder compiled in.
    if (const char* env = std::getenv("TAVRINO_BASEFILES"); env && *env) return env;
    return TAVRINO_BASEFILES_DIR;
}

std::string upper(const std::string& s) { return core::upperCase(s); }

// The folder is compared with the declared list as two sets, so the order of the directory does
// not matter. A missing file, an extra one and one spelled in another case each fail.
TEST(BaseFolder, HoldsTheBaseFilesSpelledAsCopied) {
    const std::string folder = builtBaseFolder();
    // Stops here with the folder's name, since directory_iterator throws on a folder that does not
    // exist.
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::set<std::string> present;
    for (const auto& e : fs::directory_iterator(folder)) present.insert(e.path().filename().string());
    const std::vector<std::string> expected = data::baseFolderFiles();
    EXPECT_EQ(present, std::set<std::string>(expected.begin(), expected.end()));
    // The counts are checked on the lists themselves: a name listed twice would vanish in the set
    // above, but shows here.
    EXPECT_EQ(data::baseFileNames().size(), 33u);
    EXPECT_EQ(expected.size(), 34u);
}

TEST(BaseFolder, EveryTableHasOneDataFileAndItsIndexFile) {
    std::map<std::string, int> dataFiles;
    const std::vector<std::string> files = data::baseFolderFiles();
    const std::set<std::string> names(files.begin(), files.end());
    for (const std::string& f : files) {
        const std::string table = data::tableOfBaseFile(f);
        // A file that is no table's data file gives an empty table name. The index files must do
        // so too, or their tables would be counted twice below.
        if (table.empty()) continue;
        ++dataFiles[table];
        // Swaps the four characters of the extension: "DealInfo.dbf" looks for "DealInfo.mdx",
        // with the stem spelled exactly as in the data file.
        const std::string mdx = f.substr(0, f.size() - 4) + ".mdx";
        // Two truths are compared, so it fails both ways: a table with tags but no index file, and
        // a table without tags that has one.
        EXPECT_EQ(names.count(mdx) == 1, !data::tableDef(table).tags.empty()) << f;
    }
    // The size has to be checked before the loop: dataFiles[t.name] adds an entry of 0 for a table
    // that was not found, and the sizes could then agree by accident.
    EXPECT_EQ(dataFiles.size(), data::allSchemas().size());
    for (const data::TableSchema& t : data::allSchemas()) EXPECT_EQ(dataFiles[t.name], 1) << t.name;
}

// Every base file read back through the engine: the declared fields and tags, no records.
TEST(BaseFolder, EngineReadsTheDeclaredLayouts) {
    const std::string folder = builtBaseFolder();
    for (const std::string& file : data::baseFileNames()) {
        const std::string table = data::tableOfBaseFile(file);
        if (table.empty()) continue;
        SCOPED_TRACE(file);
        const dbf::TableDef& def = data::tableDef(table);
        // The layout is read here from the file by its path, without a Table; the Table opened
        // further down serves the tags and the record count.
        const std::vector<dbf::FieldDef> read = dbf::readFieldDefs(folder + "/" + file);
        // Must stop the test when the counts differ, because the loop uses one index for both
        // lists.
        ASSERT_EQ(read.size(), def.fields.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            // Only the declared name is raised to capitals, so the file itself has to hold
            // capitals: a field declared as mBeg must be read as MBEG.
            EXPECT_EQ(read[i].name, upper(def.fields[i].name));
            EXPECT_EQ(read[i].type, def.fields[i].type) << read[i].name;
            EXPECT_EQ(read[i].width, def.fields[i].width) << read[i].name;
            EXPECT_EQ(read[i].decimals, def.fields[i].decimals) << read[i].name;
        }
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName(file);
        t.setExclusive(false);
        t.open();
        EXPECT_EQ(t.physicalCount(), 0);
        ASSERT_EQ(t.tags().size(), def.tags.size());
        // Tags are compared by position, so their order in the index file must be that of the
        // declaration. Both sides are raised to capitals, so here the case of the file does not
        // count.
        for (std::size_t i = 0; i < def.tags.size(); ++i) {
            EXPECT_EQ(upper(t.tags()[i].name), upper(def.tags[i].name));
            EXPECT_EQ(upper(t.tags()[i].expression), upper(def.tags[i].expression));
        }
        t.close();
    }
}

// The field lists of the tables as the organization database defines them, written out here on their
// own: name, then C and the width for text, N number, I small integer, D date, L logical.
struct Layout {
    // Spelled exactly as in the base folder: the test below compares these names with
    // data::baseFileNames() without folding case.
    const char* file;
    // One text for the whole table: items parted by commas, and in each item the name, one blank,
    // then the type letter. The compiler joins the pieces of a long list, so each piece but the
    // last has to end with its own comma.
    const char* fields;
};

// Kept apart from the declarations on purpose of the check: a change to a table must be made in
// both places, or the test below fails. DealInfo and WayOut look alike but are not: BOX is C5 in
// the first and C3 in the second, and only DealInfo has INITIAL.
const Layout kLayouts[] = {
    {"SiteInfo.dbf",
     "CITYGAMTAX N, COUNTY C10, CHAR_LIC C5, SITE C3, NAME C30, ADDRESS C28, CITY C28, STATE C2, ZIP C10, "
     "SITE_BINGO L, SITE_ACT L, LIC_EXP D, AC C3, PHONE C8, BUS_MNGR C28, SITE_MNGR C28, BANK_NAME C28, "
     "BANK_ACCT C15, START_DATE D, FED_ID C40, SITE_TYPE I, CITYSLSTAX N, BOOTH L, LEASEOPT C1, RENTMIN N, "
     "RENTPER N, RENTSBINGO N, RENTBBINGO N, BAROP L, MACHINE L, TEST1 L, TEST2 L, TEST3 L, MINN_ID C15, "
     "NEXTCHG C40, LEASEDSITE L"},
    {"DealInfo.dbf",
     "MANF_FORM C18, SERIAL_NUM C8, DIST_LIC C4, INVOICE C9, ADD_PRIZES N, CHAR_LIC C5, SITE C3, DATE_SITE D, "
     "DATE_OPEN D, DATE_CLOSE D, TAX_PRIZES N, UNSOLD_TIC N, DATE_DEPOS D, AMOUNT_DEP N, GAME_COST N, "
     "GAME_TYPE I, BOX C5, INITIAL C5"},
    {"GameInfo.dbf",
     "MANF_FORM C18, GAME_NAME C26, GAME_TYPE I, LAST_BUY D, PRICE_PLAY N, PLAYS_DEAL N, STD_PRIZES N, "
     "STD_NET N, NICK_NAME C8"},
    {"DistInfo.dbf",
     "DIST_LIC C4, NAME C24, ADDRESS C24, CITY C24, STATE C2, ZIP C10, AC C3, PHONE C8, PO_CONTACT C24, "
     "INVOICE_CT C24, GAME_PRICE N, COMMENT C24"},
    {"Inv_Info.dbf",
     "INV_DATE D, DIST_LIC C4, INVOICE C9, CHAR_LIC C5, BING_INV L, GAME_DUE N, SLS_TAX N, OTHER N, "
     "GAME_TAX N, CHK_NUM N, CUST_PO C11, COMMENT C30, SITE C3"},
    {"CheckInf.dbf",
     "SITE C3, CHK_NUM N, ACCT_NUM C2, CHK_DATE D, CHK_AMT N, PAY_TO C30, COMMENT C30, CHK_SUB C1, "
     "CHAR_LIC C5, CLR_BY D"},
    {"Report_C.dbf",
     "CHAR_LIC C5, SITE C3, CHK_DATE D, CHK_NUM N, CHK_SUB C1, CHK_AMT N, STATE_CODE C6, PAY_TO C30, "
     "COMMENT1 C30, COMMENT2 C30, OK_DATE D, STATE_DATE D, M_OR_F C1, TRC_ACCT L"},
    {"Report_D.dbf",
     "CHAR_LIC C5, SITE C3, CHK_DATE D, CHK_NUM N, CHK_SUB C1, CHK_AMT N, STATE_CODE C6, PAY_TO C30, "
     "COMMENT1 C30, COMMENT2 C30, OK_DATE D, STATE_DATE D, M_OR_F C1, TRC_ACCT L"},
    {"Prev_Pay.dbf", "PAY_TO C30, CHAR_LIC C5, USELINE C2, SITE C3"},
    {"QuickCat.dbf", "CHAR_LIC C5, ACCT_SUB C32, LINE_SITE C3"},
    {"FlagNote.dbf",
     "CHAR_LIC C5, HEADING C36, LAST_IN D, BACK_DIR C36, BACK_DATE D, QUICK_DIR C36, FLAG_1 L, FLAG_2 L, "
     "FLAG_3 L, FLAG_4 L, PRT_UPDN I, PRT_LTRT I, NUMBER N, FINCAL L, FINOUT L, CLSDEPOSIT I, CLSOUT L, "
     "CLSFINDBY I, CLSCAL L, CLSGAMES L, PARTMODE I, PARTDEP L, PARTOUT L, PARTDATE L, PREPBY C32, "
     "PREPFIRM C32, PREPTITLE C32, PREPPHONE C19, RONDATE D, RONBANKS N, INVOICEDIR C36, OTHERDIR C36, "
     "TRUEFALSE L"},
    {"FandWork.dbf",
     "CHAR_LIC C5, FORW C1, MONTHEND D, F01 N, F02 N, F04 N, F06 N, F06A N, F08 N, F09 N, F10 N, F10A N, "
     "F11 N, F11A N, F11B N, F11C N, F11D N, F11E N, F14 N, F14A N, F15 N, F16 N, F18 N, F18A N, F18B N, "
     "F18C N, F22 N, FNOTE1 C37, FNOTE2 C37, SITE C3, F23 N, F24 N, F25 N, F26 N, F27 N, F28 N, F29 N, "
     "F30 N, F07 N, F12 N, F13 N, F15A N, F15B N, F17 N, F19 N, F20 N, F21 N, RECDATE D"},
    {"Spreader.dbf",
     "CHAR_LIC C5, MONTH D, SITES I, GAMES N, M1A N, M1B N, M1C N, M2A N, M2B N, M2C N, M3A N, M3B N, "
     "M3C N, M4A N, M4B N, M4C N, M5A N, M5B N, M5C N, M6A N, M6B N, M6C N, M7A N, M7B N, M7C N, M8A N, "
     "M8B N, M8C N, M9A N, M9B N, M9C N, M10A N, M10B N, M10C N, M11 N, M12 N, M13 N, M14 N, M15 N, "
     "M16 N, M17 N, M18 N, M19 N, M20 N, M21 N, M22 N, M23 N, M24 N, M25 N, M26 N, M27 N, M28 N, M29 N, "
     "M30 N, M31 N, M32 N, M33 N, M34 N, M35 N, M36 N, M37 N, M38 N, M39 N, M40 N, M41 N, M42 N, M43 N, "
     "M44 N, M45 N, M46 N, M47 N, M48 N, M49 N, M50 N, m9 N, mBeg N, mAdded N, mAvail N, mEnd N, mUsed N, "
     "mA N, mB N, mC N, mD N, mE N, mF N, mG N, mH N, mI N, mJ N, m10 N, RECDATE D, M23B N, m23A N, "
     "mSchedER L, mSchedNRL L, mLINKED L"},
    {"WayOut.dbf",
     "MANF_FORM C18, SERIAL_NUM C8, DIST_LIC C4, INVOICE C9, ADD_PRIZES N, CHAR_LIC C5, SITE C3, "
     "DATE_SITE D, DATE_OPEN D, DATE_CLOSE D, TAX_PRIZES N, UNSOLD_TIC N, DATE_DEPOS D, AMOUNT_DEP N, "
     "GAME_COST N, GAME_TYPE I, BOX C3"},
    {"Way_In.dbf", "F1 C252"},
    {"DiskPost.dbf",
     "GNAME C26, MFCID C2, DIST_ID C4, PARTNO C15, GTYPE I, SERNO C8, GCOST N, SITENO C11, INV_NUM C9, "
     "PLCOST N, PLNOS N, IDLGRS N, IDLPRZ N, DPURCH D, POSTED C1, LASTSALE I, DBASELOCK C16"},
    {"CheckReg.dbf",
     "CHKNUM N, SUB C1, DATE D, ACCT C2, SITE C3, CHECK C10, DEPOSIT C10, DESCRIP C30"},
    {"USERID.dbf", "USERID C10"},
};

// Every base data file, opened through the engine, has the fields of its table in order, with their
// types and text widths; small integers are whole numbers wide enough for -32768.
TEST(BaseFolder, EngineReadsTheFieldsOfEveryTable) {
    const std::string folder = builtBaseFolder();
    // Collects the files whose fields were gone through, so the end of the test can tell whether a
    // table of the base set has no layout above.
    std::set<std::string> checked;
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.file);
        std::vector<std::string> expected;
        std::istringstream in(layout.fields);
        // Cuts the list at the commas and drops the blank after each: "SITE C3, NAME C30" gives
        // "SITE C3" and "NAME C30". An item of blanks alone would make substr throw, as
        // find_first_not_of then returns npos.
        for (std::string item; std::getline(in, item, ',');) expected.push_back(item.substr(item.find_first_not_of(' ')));

        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName(layout.file);
        t.setExclusive(false);
        t.open();
        const std::vector<dbf::FieldDef>& read = t.fieldDefs();
        ASSERT_EQ(read.size(), expected.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            // The first blank parts the item: "CHAR_LIC C5" gives the name "CHAR_LIC" and the type
            // "C5", whose first letter picks the case below and whose rest is the width.
            const std::string name = expected[i].substr(0, expected[i].find(' '));
            const std::string type = expected[i].substr(expected[i].find(' ') + 1);
            const dbf::FieldDef& f = read[i];
            SCOPED_TRACE(name);
            EXPECT_EQ(f.name, upper(name));
            EXPECT_GE(t.fieldIndex(name), 0) << "found by its name as spelled";
            // Ties the list written out here to the program's own declaration at the same
            // position. Either may use small letters, so both are raised.
            EXPECT_EQ(upper(data::tableDef(data::tableOfBaseFile(layout.file)).fields[i].name), upper(name));
            switch (type[0]) {
                case 'C':
                    EXPECT_EQ(f.type, dbf::FieldType::Character);
                    EXPECT_EQ(f.width, std::stoi(type.substr(1)));
                    break;
                case 'D': EXPECT_EQ(f.type, dbf::FieldType::Date); break;
                case 'L': EXPECT_EQ(f.type, dbf::FieldType::Logical); break;
                case 'I':
                    EXPECT_EQ(f.type, dbf::FieldType::Numeric);
                    EXPECT_EQ(f.decimals, 0);
                    // Six places hold the sign and five digits of -32768. A wider field passes as
                    // well, since the layout names no width for these.
                    EXPECT_GE(f.width, 6);
                    break;
                // Only the type is checked, as N carries no width; width and decimals are compared
                // with the declaration in EngineReadsTheDeclaredLayouts.
                case 'N':
                    EXPECT_EQ(f.type, dbf::FieldType::Numeric);
                    break;
                default: ADD_FAILURE() << "bad layout " << expected[i];
            }
        }
        EXPECT_EQ(t.physicalCount(), 0);
        t.close();
        checked.insert(layout.file);
    }
    // The data files of the base set, without the names that belong to no table. Equality with the
    // checked set fails both for a table without a layout and for a layout without a table.
    std::set<std::string> dataFiles;
    for (const std::string& f : data::baseFileNames())
        if (!data::tableOfBaseFile(f).empty()) dataFiles.insert(f);
    EXPECT_EQ(checked, dataFiles) << "every table of the base set";
}

// --- the independent xBase readers (Python dbfread for the tables, Perl XBase for the indexes) ---

std::optional<QString> pythonWithDbfread() {
    // Takes the first command that can import the module, and returns that command so the test
    // runs the same one. A command that cannot start or takes over 30 seconds makes
    // waitForFinished false, and a missing module gives a nonzero exit code; both move on to the
    // next candidate.
    for (const char* candidate : {"python3", "/usr/bin/python3"}) {
        QProcess p;
        p.start(candidate, {"-c", "import dbfread"});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return QString(candidate);
    }
    return std::nullopt;
}

bool perlWithXBase() {
    QProcess p;
    // -M loads the module before the one-word program runs, so a Perl without it ends with a
    // nonzero exit code.
    p.start("perl", {"-MXBase::Index", "-e", "1"});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    // A nonzero exit is recorded as a failure with the program's error text, but does not stop:
    // the caller still gets the output so far. Errors and output are read from separate channels,
    // so error text does not end up among the rows.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// Turns the scripts' output into rows of cells: "F|WayOut.dbf|BOX|C|3|0" becomes six cells. Both
// scripts must print "|" between values and one row to a line.
std::vector<std::vector<std::string>> lines(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream l(line);
        for (std::string cell; std::getline(l, cell, '|');) cells.push_back(cell);
        // Blank lines are left out, so callers may read row[0] without asking whether it exists.
        if (!cells.empty()) rows.push_back(cells);
    }
    return rows;
}

// Lets a reader that shares no code with the engine look at the built files. The scripts are
// written to a temporary folder that goes away with the fixture; the base folder is only read.
class IndependentReader : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no script is written to a
    // folder that was not made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString script(const char* name, const char* text) {
        const QString path = dir_.filePath(name);
        // The stream is a temporary: it is closed at the end of this statement, so the whole
        // script is in the file before an interpreter is started on it.
        std::ofstream(path.toStdString()) << text;
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(IndependentReader, DbfreadSeesTheDeclaredFields) {
    const auto python = pythonWithDbfread();
    if (!python) GTEST_SKIP() << "no Python with dbfread";
    // Prints one T row for a table, with its file name and number of records, then one F row for
    // each field in file order: name, type letter, length and decimals.
    const QString path = script("fields.py", R"(import os, sys, dbfread
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    if name.lower().endswith('.dbf'):
        t = dbfread.DBF(os.path.join(folder, name), load=True)
        print('T', name, len(t.records), sep='|')
        for f in t.fields:
            print('F', name, f.name, f.type, f.length, f.decimal_count, sep='|')
)");
    std::map<std::string, std::vector<std::vector<std::string>>> fields;
    std::map<std::string, std::string> records;
    for (const auto& row : lines(run(*python, {path, QString::fromStdString(builtBaseFolder())}))) {
        // Rows of another shape are passed over; what they should have told is then missed by the
        // checks below.
        if (row[0] == "T" && row.size() == 3) records[row[1]] = row[2];
        if (row[0] == "F" && row.size() == 6) fields[row[1]].push_back(row);
    }
    for (const std::string& file : data::baseFileNames()) {
        const std::string table = data::tableOfBaseFile(file);
        if (table.empty()) continue;
        SCOPED_TRACE(file);
        // A file the script did not report gives an empty text here, not "0", so it fails instead
        // of passing unnoticed.
        EXPECT_EQ(records[file], "0");
        const dbf::TableDef& def = data::tableDef(table);
        ASSERT_EQ(fields[file].size(), def.fields.size());
        for (std::size_t i = 0; i < def.fields.size(); ++i) {
            const auto& row = fields[file][i];
            EXPECT_EQ(row[2], upper(def.fields[i].name));
            // The enum's values are the type letters themselves, which is why a cast is enough to
            // compare them with what dbfread prints. Renumbering FieldType would break this.
            EXPECT_EQ(row[3], std::string(1, static_cast<char>(def.fields[i].type))) << row[2];
            EXPECT_EQ(row[4], std::to_string(def.fields[i].width)) << row[2];
            EXPECT_EQ(row[5], std::to_string(def.fields[i].decimals)) << row[2];
        }
    }
}

TEST_F(IndependentReader, XBaseSeesTheTagsOfTheIndexFiles) {
    if (!perlWithXBase()) GTEST_SKIP() << "no Perl with XBase::Index";
    const QString path = script("tags.pl", R"(use strict; use XBase::Index;
my ($folder) = @ARGV;
opendir(my $d, $folder) or die "$folder: $!";
for my $name (sort grep { /\.mdx$/i } readdir $d) {
    my $index = XBase::Index->new("$folder/$name") or die XBase::Index->errstr;
    print join('|', 'X', $name, $index->tags), "\n";
}
)");
    std::map<std::string, std::set<std::string>> tags;
    // The tags start at the third cell, after the X and the file name. The size check comes first
    // because row.begin() + 2 needs two cells; a file without tags gives an empty set.
    for (const auto& row : lines(run("perl", {path, QString::fromStdString(builtBaseFolder())})))
        if (row[0] == "X" && row.size() >= 2) tags[row[1]] = std::set<std::string>(row.begin() + 2, row.end());
    for (const std::string& file : data::baseFileNames()) {
        const std::string table = data::tableOfBaseFile(file);
        if (table.empty() || data::tableDef(table).tags.empty()) continue;
        SCOPED_TRACE(file);
        const std::string mdx = file.substr(0, file.size() - 4) + ".mdx";
        // Has to precede tags[mdx] below, which would quietly add an empty entry for an index file
        // Perl did not report.
        ASSERT_EQ(tags.count(mdx), 1u);
        // Compared as sets in capitals, so neither order nor case counts here; the order is
        // checked through the engine in EngineReadsTheDeclaredLayouts.
        std::set<std::string> expected, seen;
        for (const dbf::TagDef& t : data::tableDef(table).tags) expected.insert(upper(t.name));
        for (const std::string& t : tags[mdx]) seen.insert(upper(t));
        EXPECT_EQ(seen, expected);
    }
}

// --- values stored and read back ---

class StoredValues : public DataFixture {};

// Every number field keeps what the program writes: amounts and percentages to the ten-thousandth,
// counts and codes whole, at the largest magnitudes the program meets.
TEST_F(StoredValues, EveryNumberFieldReadsBackWhatWasWritten) {
    // Goes by the declarations, not by a list of its own, so a number field added to a table is
    // tried too, with values picked by its decimals and width.
    for (const data::TableSchema& s : data::allSchemas()) {
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName(s.name);
        t.open();
        for (const dbf::FieldDef& f : s.def.fields) {
            if (f.type != dbf::FieldType::Numeric) continue;
            SCOPED_TRACE(s.name + "." + f.name);
            std::vector<core::Amount> values;
            // Raw values are ten-thousandths. The first is 9,999,999,999.9999 and the second
            // -999,999,999.9999: without the commas each takes 15 characters, the narrowest width
            // this branch accepts. 123456785 is 12,345.6785, which would show a rounding to cents.
            if (f.decimals == 4 && f.width >= 15)  // amounts
                values = {core::Amount::fromRaw(99999999999999), core::Amount::fromRaw(-9999999999999),
                          core::Amount::fromRaw(1), core::Amount::fromRaw(123456785), core::Amount::fromCents(-1)};
            else if (f.decimals == 4)  // percentages
                values = {core::Amount::fromRaw(68750), core::Amount::fromRaw(1000000), core::Amount::fromRaw(1),
                          core::Amount::fromRaw(-68750)};
            else if (f.width >= 10)  // counts and check numbers
                values = {core::Amount::fromDollars(999999999), core::Amount::fromDollars(-99999999),
                          core::Amount::fromDollars(0)};
            else  // small integers
                values = {core::Amount::fromDollars(32767), core::Amount::fromDollars(-32768)};
            // Each value gets a record of its own and is read back after the post, while that
            // record is still the current one.
            for (core::Amount v : values) {
                t.append();
                t.field(f.name).setAmount(v);
                t.post();
                EXPECT_EQ(t.field(f.name).asAmount(), v) << v.toString();
            }
        }
        t.close();
    }
}

TEST_F(StoredValues, TextIsCutToTheFieldWidth) {
    dm->WayOut.open();
    // BOX is 3 wide in WAYOUT and MANF_FORM 18: "AB-" and the first 15 digits are kept, and the
    // rest is dropped without an error.
    datatest::appendRecord(dm->WayOut, {{"BOX", "ABCDE"}, {"MANF_FORM", "AB-1234567890123456789"}});
    EXPECT_EQ(dm->WayOut.field("BOX").asString(), "ABC") << "WAYOUT keeps 3 characters of a box";
    EXPECT_EQ(dm->WayOut.field("MANF_FORM").asString(), "AB-123456789012345");
    dm->DealInfo.open();
    // The same box text fits here, where BOX is 5 wide. The serial number fills its 8 places with
    // five blanks and three digits, so trimming on the left would show.
    datatest::appendRecord(dm->DealInfo, {{"BOX", "ABCDE"}, {"SERIAL_NUM", "     123"}});
    EXPECT_EQ(dm->DealInfo.field("BOX").asString(), "ABCDE");
    EXPECT_EQ(dm->DealInfo.field("SERIAL_NUM").asString(), "     123") << "leading blanks stay";
}

TEST_F(StoredValues, FieldNamesAreFoundWithoutRegardToCase) {
    dm->Spreader.open();
    dm->Spreader.append();
    // Each field is written under one spelling and read under another. The three amounts differ,
    // so a lookup that took M23A for M23B would be seen.
    dm->Spreader.field("m23A").setAmount(core::Amount::fromCents(123));
    dm->Spreader.field("M23B").setAmount(core::Amount::fromCents(456));
    dm->Spreader.field("mbeg").setAmount(core::Amount::fromCents(789));
    dm->Spreader.post();
    EXPECT_EQ(dm->Spreader.field("M23A").asAmount(), core::Amount::fromCents(123));
    EXPECT_EQ(dm->Spreader.field("m23b").asAmount(), core::Amount::fromCents(456));
    EXPECT_EQ(dm->Spreader.field("MBEG").asAmount(), core::Amount::fromCents(789));
    // The declarations are searched without regard to case too, both for the table and for the
    // column; a column that is not found gives a null pointer.
    EXPECT_NE(data::schema("spreader").column("MSCHEDER"), nullptr);
}

// The listing of WAYOUT by received date keeps rows of one day in the order they were written, also
// after the index is rebuilt; grouped by game, likewise.
TEST_F(StoredValues, EqualKeysStayInRecordOrder) {
    dbf::Table& w = dm->WayOut;
    w.open();
    // Three rows share a date and three share a form, and their serial numbers are not in rising
    // order. Ties broken by serial number would give "2013" in place of "2310".
    const char* rows[][3] = {{"     3", "03/02/2024", "ZZ-1"}, {"     1", "03/02/2024", "AA-1"},
                             {"     2", "03/01/2024", "ZZ-1"}, {"     0", "03/02/2024", "ZZ-1"}};
    for (const auto& r : rows)
        datatest::appendRecord(w, {{"SERIAL_NUM", r[0]}, {"DATE_SITE", r[1]}, {"MANF_FORM", r[2]}});
    const auto order = [&] {
        std::string s;
        // The serial numbers are padded on the left, so the last character is the digit that names
        // the row. The walk follows whichever index is in use.
        for (w.first(); !w.eof(); w.next()) s += w.field("SERIAL_NUM").asString().back();
        return s;
    };
    // Row 2 has the earlier date and comes first; 3, 1 and 0 share the later one and follow as
    // they were written.
    EXPECT_EQ(order(), "2310");
    // Packing rebuilds the index from records already there, a different path from adding keys one
    // by one, and the order must come out the same.
    dm->PackTable(w);
    EXPECT_EQ(order(), "2310");
    w.setIndexName("WAYFORM");
    // By form, AA-1 puts row 1 first; the ZZ-1 rows 3, 2 and 0 keep the order of their records,
    // although their dates differ.
    EXPECT_EQ(order(), "1320");
}

TEST(Schemas, GridColumnsFollowTheDeclarations) {
    const data::ColumnDisplay* lic = data::schema("DISTINFO").column("DIST_LIC");
    // column() returns null for an unknown name, so the test must stop before it reads through the
    // pointer.
    ASSERT_NE(lic, nullptr);
    EXPECT_EQ(lic->label, "License");
    EXPECT_EQ(lic->editMask, "0000;1;_");
    EXPECT_EQ(lic->alignment, data::Align::Center);
    const data::ColumnDisplay* tax = data::schema("SITEINFO").column("CITYGAMTAX");
    EXPECT_EQ(tax->alignment, data::Align::Left) << "declared left although a number";
    EXPECT_EQ(data::schema("CHECKINF").column("CHK_AMT")->alignment, data::Align::Right);
    EXPECT_EQ(data::schema("INV_INFO").column("CHK_NUM")->maxValue, 999999);
    // One display column for every field, for all tables: a field added without its column, or the
    // reverse, fails here.
    for (const data::TableSchema& s : data::allSchemas()) EXPECT_EQ(s.columns.size(), s.def.fields.size()) << s.name;
    // An unknown table throws, unlike an unknown column, which only gives null.
    EXPECT_THROW(data::schema("NOSUCH"), std::out_of_range);
}

}  // namespace
