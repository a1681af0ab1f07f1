// The table declarations and the base files the build writes from them.

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "DataFixture.h"
#include "data/TextCase.h"

namespace {

namespace fs = std::filesystem;
using datatest::DataFixture;

// The base folder written by the build (CTest names it; a direct run uses the build folder's).
std::string builtBaseFolder() {
    if (const char* env = std::getenv("TAVRINO_BASEFILES"); env && *env) return env;
    return TAVRINO_BASEFILES_DIR;
}

std::string upper(const std::string& s) { return data::upperCase(s); }

TEST(BaseFolder, HoldsTheBaseFilesSpelledAsCopied) {
    const std::string folder = builtBaseFolder();
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::set<std::string> present;
    for (const auto& e : fs::directory_iterator(folder)) present.insert(e.path().filename().string());
    const std::vector<std::string> expected = data::baseFolderFiles();
    EXPECT_EQ(present, std::set<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(data::baseFileNames().size(), 33u);
    EXPECT_EQ(expected.size(), 34u);
}

TEST(BaseFolder, EveryTableHasOneDataFileAndItsIndexFile) {
    std::map<std::string, int> dataFiles;
    const std::vector<std::string> files = data::baseFolderFiles();
    const std::set<std::string> names(files.begin(), files.end());
    for (const std::string& f : files) {
        const std::string table = data::tableOfBaseFile(f);
        if (table.empty()) continue;
        ++dataFiles[table];
        const std::string mdx = f.substr(0, f.size() - 4) + ".mdx";
        EXPECT_EQ(names.count(mdx) == 1, !data::tableDef(table).tags.empty()) << f;
    }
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
        const std::vector<dbf::FieldDef> read = dbf::readFieldDefs(folder + "/" + file);
        ASSERT_EQ(read.size(), def.fields.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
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
        for (std::size_t i = 0; i < def.tags.size(); ++i) {
            EXPECT_EQ(upper(t.tags()[i].name), upper(def.tags[i].name));
            EXPECT_EQ(upper(t.tags()[i].expression), upper(def.tags[i].expression));
        }
        t.close();
    }
}

// --- the independent xBase readers (Python dbfread for the tables, Perl XBase for the indexes) ---

std::optional<QString> pythonWithDbfread() {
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
    p.start("perl", {"-MXBase::Index", "-e", "1"});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

std::vector<std::vector<std::string>> lines(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream l(line);
        for (std::string cell; std::getline(l, cell, '|');) cells.push_back(cell);
        if (!cells.empty()) rows.push_back(cells);
    }
    return rows;
}

class IndependentReader : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString script(const char* name, const char* text) {
        const QString path = dir_.filePath(name);
        std::ofstream(path.toStdString()) << text;
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(IndependentReader, DbfreadSeesTheDeclaredFields) {
    const auto python = pythonWithDbfread();
    if (!python) GTEST_SKIP() << "no Python with dbfread";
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
        if (row[0] == "T" && row.size() == 3) records[row[1]] = row[2];
        if (row[0] == "F" && row.size() == 6) fields[row[1]].push_back(row);
    }
    for (const std::string& file : data::baseFileNames()) {
        const std::string table = data::tableOfBaseFile(file);
        if (table.empty()) continue;
        SCOPED_TRACE(file);
        EXPECT_EQ(records[file], "0");
        const dbf::TableDef& def = data::tableDef(table);
        ASSERT_EQ(fields[file].size(), def.fields.size());
        for (std::size_t i = 0; i < def.fields.size(); ++i) {
            const auto& row = fields[file][i];
            EXPECT_EQ(row[2], upper(def.fields[i].name));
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
    for (const auto& row : lines(run("perl", {path, QString::fromStdString(builtBaseFolder())})))
        if (row[0] == "X" && row.size() >= 2) tags[row[1]] = std::set<std::string>(row.begin() + 2, row.end());
    for (const std::string& file : data::baseFileNames()) {
        const std::string table = data::tableOfBaseFile(file);
        if (table.empty() || data::tableDef(table).tags.empty()) continue;
        SCOPED_TRACE(file);
        const std::string mdx = file.substr(0, file.size() - 4) + ".mdx";
        ASSERT_EQ(tags.count(mdx), 1u);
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
    for (const data::TableSchema& s : data::allSchemas()) {
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName(s.name);
        t.open();
        for (const dbf::FieldDef& f : s.def.fields) {
            if (f.type != dbf::FieldType::Numeric) continue;
            SCOPED_TRACE(s.name + "." + f.name);
            std::vector<core::Amount> values;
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
    datatest::appendRecord(dm->WayOut, {{"BOX", "ABCDE"}, {"MANF_FORM", "AB-1234567890123456789"}});
    EXPECT_EQ(dm->WayOut.field("BOX").asString(), "ABC") << "WAYOUT keeps 3 characters of a box";
    EXPECT_EQ(dm->WayOut.field("MANF_FORM").asString(), "AB-123456789012345");
    dm->DealInfo.open();
    datatest::appendRecord(dm->DealInfo, {{"BOX", "ABCDE"}, {"SERIAL_NUM", "     123"}});
    EXPECT_EQ(dm->DealInfo.field("BOX").asString(), "ABCDE");
    EXPECT_EQ(dm->DealInfo.field("SERIAL_NUM").asString(), "     123") << "leading blanks stay";
}

TEST_F(StoredValues, FieldNamesAreFoundWithoutRegardToCase) {
    dm->Spreader.open();
    dm->Spreader.append();
    dm->Spreader.field("m23A").setAmount(core::Amount::fromCents(123));
    dm->Spreader.field("M23B").setAmount(core::Amount::fromCents(456));
    dm->Spreader.field("mbeg").setAmount(core::Amount::fromCents(789));
    dm->Spreader.post();
    EXPECT_EQ(dm->Spreader.field("M23A").asAmount(), core::Amount::fromCents(123));
    EXPECT_EQ(dm->Spreader.field("m23b").asAmount(), core::Amount::fromCents(456));
    EXPECT_EQ(dm->Spreader.field("MBEG").asAmount(), core::Amount::fromCents(789));
    EXPECT_NE(data::schema("spreader").column("MSCHEDER"), nullptr);
}

// The listing of WAYOUT by received date keeps rows of one day in the order they were written, also
// after the index is rebuilt; grouped by game, likewise.
TEST_F(StoredValues, EqualKeysStayInRecordOrder) {
    dbf::Table& w = dm->WayOut;
    w.open();
    const char* rows[][3] = {{"     3", "03/02/2024", "ZZ-1"}, {"     1", "03/02/2024", "AA-1"},
                             {"     2", "03/01/2024", "ZZ-1"}, {"     0", "03/02/2024", "ZZ-1"}};
    for (const auto& r : rows)
        datatest::appendRecord(w, {{"SERIAL_NUM", r[0]}, {"DATE_SITE", r[1]}, {"MANF_FORM", r[2]}});
    const auto order = [&] {
        std::string s;
        for (w.first(); !w.eof(); w.next()) s += w.field("SERIAL_NUM").asString().back();
        return s;
    };
    EXPECT_EQ(order(), "2310");
    dm->PackTable(w);
    EXPECT_EQ(order(), "2310");
    w.setIndexName("WAYFORM");
    EXPECT_EQ(order(), "1320");
}

TEST(Schemas, GridColumnsFollowTheDeclarations) {
    const data::ColumnDisplay* lic = data::schema("DISTINFO").column("DIST_LIC");
    ASSERT_NE(lic, nullptr);
    EXPECT_EQ(lic->label, "License");
    EXPECT_EQ(lic->editMask, "0000;1;_");
    EXPECT_EQ(lic->alignment, data::Align::Center);
    const data::ColumnDisplay* tax = data::schema("SITEINFO").column("CITYGAMTAX");
    EXPECT_EQ(tax->alignment, data::Align::Left) << "declared left although a number";
    EXPECT_EQ(data::schema("CHECKINF").column("CHK_AMT")->alignment, data::Align::Right);
    EXPECT_EQ(data::schema("INV_INFO").column("CHK_NUM")->maxValue, 999999);
    for (const data::TableSchema& s : data::allSchemas()) EXPECT_EQ(s.columns.size(), s.def.fields.size()) << s.name;
    EXPECT_THROW(data::schema("NOSUCH"), std::out_of_range);
}

}  // namespace
