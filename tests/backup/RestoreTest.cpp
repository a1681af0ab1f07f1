// Restoring from a backup set: the check of every file before anything changes, fields matched by
// name, and the rule that a restore either completes or leaves every live table as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "Fixture.h"
#include "data/Schemas.h"
#include "data/SettingsFolders.h"
#include "platform/dbf/IndexChecks.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"
#include "backup/BackupSet.h"
#include "backup/Restore.h"
#include "backup/SetFiles.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const core::Date kToday = core::Date::fromYmd(2026, 12, 12);
const std::string kAllLetters = "SDIRGCXLEWPQZ";
constexpr const char* kStamp = "2026-12-12 11.30.00";

class RestoreTest : public ::testing::Test {
public:
    void SetUp() override {
        org.attach(org.backFolder);
        backup::BackupRequest r{org.backFolder, kLicence, false, false, kToday};
        backup::BackupPrompts prompts;
        prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
        backup::writeBackupSet(r, org.FromTo, org.live(), prompts, files);
        backedUp = org.snapshotAll();
    }

    // Checks every file of `letters` (as the window does before its confirmation).
    void checkAll(const std::string& letters, const std::string& folder) {
        org.attach(folder);
        for (char letter : letters)
            backup::checkSetFile(org.FromTo, folder, backup::setFileName(kLicence, letter),
                                 org.table(backup::setFile(letter).table), letter == 'Z');
    }

    // Applies a restore of `letters` without checking the files first; `steps` counts its steps.
    backup::RestoreReport apply(const std::string& letters, backup::FileSystem& fs, const std::string& folder = {}) {
        backup::RestoreRequest r;
        r.setFolder = folder.empty() ? org.backFolder : folder;
        r.licence = kLicence;
        r.letters.assign(letters.begin(), letters.end());
        r.asideRoot = asideRoot.empty() ? org.backFolder : asideRoot;
        r.stamp = kStamp;
        r.otherLocation = false;
        r.stopBetween = true;
        return backup::applyRestore(r, org.FromTo, org.live(), fs, [this] { ++steps; });
    }

    backup::RestoreReport restore(const std::string& letters, backup::FileSystem& fs, const std::string& folder = {}) {
        checkAll(letters, folder.empty() ? org.backFolder : folder);
        return apply(letters, fs, folder);
    }

    // The folder the restore builds its tables in.
    std::string workFolder() { return paths::join(org.dataFolder, std::string("restore-work ") + kStamp); }

    std::string setPath(char letter) { return org.backFolder + backup::setFileName(kLicence, letter); }

    Organization org;
    backup::FileSystem files;
    std::map<std::string, Snapshot> backedUp;
    std::string asideRoot;  // where the copies before the restore go; empty: the backup folder
    int steps = 0;
};

// What a live table's data file can come to: deleted, cut to a few bytes, overwritten with text, or
// cut inside its records (the header still reads, the records it promises are not there).
enum class Spoil { Deleted, CutToAFewBytes, Garbage, RecordsCut };

void spoil(const std::string& path, Spoil how) {
    switch (how) {
        case Spoil::Deleted: fs::remove(path); break;
        case Spoil::CutToAFewBytes: fs::resize_file(path, 7); break;
        case Spoil::Garbage: {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < 40; ++i) out << "garbage, no table any more ";
            break;
        }
        case Spoil::RecordsCut: fs::resize_file(path, fs::file_size(path) - 10); break;
    }
}

// The bytes of a file; nullopt when there is none.
std::optional<std::string> fileBytes(const std::string& path) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes a folder hold exactly these files again (whatever else is in it goes).
void putFolder(const std::string& folder, const std::map<std::string, std::string>& bytes) {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    for (const auto& [name, content] : bytes) std::ofstream(folder + name, std::ios::binary) << content;
}

std::string firstField(const Snapshot& rows) { return rows.empty() ? "" : rows[0].substr(0, rows[0].find('|')); }

// FLAGNOTE's record after a restore differs from the set's in the two fields the restore sets.
void expectSameExceptSettings(const std::map<std::string, Snapshot>& a, const std::map<std::string, Snapshot>& b) {
    for (const auto& [table, rows] : a) {
        if (table == "FLAGNOTE") continue;
        EXPECT_EQ(rows, b.at(table)) << table;
    }
}

TEST_F(RestoreTest, RoundTripGivesBackTheBackedUpStateOfEveryTable) {
    org.changeEverything();
    ASSERT_NE(org.snapshotAll(), backedUp);
    int steps = 0;
    checkAll(kAllLetters, org.backFolder);
    backup::RestoreRequest r{org.backFolder, kLicence, {kAllLetters.begin(), kAllLetters.end()}, org.backFolder,
                             "stamp", false, true};
    const auto report = backup::applyRestore(r, org.FromTo, org.live(), files, [&] { ++steps; });
    EXPECT_EQ(report.tables.size(), 13u);
    EXPECT_EQ(steps, 28);
    expectSameExceptSettings(backedUp, org.snapshotAll());

    dbf::Table& flags = org.table("FLAGNOTE");
    flags.open();
    flags.first();
    EXPECT_EQ(flags.field("BACK_DATE").asDate(), kToday) << "the restored record is the backup's own";
    EXPECT_TRUE(flags.field("FLAG_1").asBoolean()) << "the restore's choice";
    EXPECT_EQ(flags.field("BACK_DIR").asString(), data::settingsFolderText(org.backFolder, paths::driveRoot()).value());
    EXPECT_EQ(flags.recordCount(), 1);
    flags.close();
    // The indexes were rebuilt with the records and closed cleanly with them: a restored table opens
    // without a check of its index against every record.
    dbf::Table& deals = org.table("DEALINFO");
    const std::uint64_t fullChecks = dbf::indexChecks().full;
    deals.open();
    EXPECT_EQ(dbf::indexChecks().full, fullChecks);
    EXPECT_EQ(deals.recordCount(), static_cast<std::int64_t>(backedUp.at("DEALINFO").size()));
    deals.close();
}

TEST_F(RestoreTest, TablesBeforeTheRestoreAreKeptAside) {
    org.changeEverything();
    const auto changed = org.snapshotAll();
    const auto report = restore(kAllLetters, files);
    ASSERT_TRUE(fs::is_directory(report.asideFolder));
    EXPECT_NE(report.asideFolder.find("pre-restore 2026-12-12 11.30.00"), std::string::npos);
    EXPECT_TRUE(fs::exists(fs::path(report.asideFolder) / "DealInfo.dbf"));
    EXPECT_TRUE(fs::exists(fs::path(report.asideFolder) / "DealInfo.mdx"));
    // A second restore in the same second gets its own folder.
    const auto second = restore(kAllLetters, files);
    EXPECT_EQ(second.asideFolder, paths::join(org.backFolder, "pre-restore 2026-12-12 11.30.00 (2)"));
    EXPECT_FALSE(fs::exists(fs::path(org.dataFolder) / "restore-work 2026-12-12 11.30.00"));
    (void)changed;
}

TEST_F(RestoreTest, SkippedFilesKeepTheirTables) {
    org.changeEverything();
    const auto changed = org.snapshotAll();
    restore("SDIGCXLWPQ", files);  // R and E skipped, no Z
    EXPECT_EQ(steps, 22) << "two for each file read, one more before D and C; none for the settings kept";
    const auto now = org.snapshotAll();
    EXPECT_EQ(now.at("DEALINFO"), changed.at("DEALINFO"));
    EXPECT_EQ(now.at("USERID"), changed.at("USERID"));
    EXPECT_EQ(now.at("SITEINFO"), backedUp.at("SITEINFO"));
    // Without file Z the settings record stays; only the folder and the choice change.
    org.table("FLAGNOTE").open();
    org.table("FLAGNOTE").first();
    EXPECT_EQ(org.table("FLAGNOTE").field("CHAR_LIC").asString(), "CHANG");
    EXPECT_TRUE(org.table("FLAGNOTE").field("FLAG_1").asBoolean());
    org.table("FLAGNOTE").close();
}

TEST_F(RestoreTest, AFailedSwapPutsEveryTableBack) {
    org.changeEverything();
    const auto changed = org.snapshotAll();
    // Renames: .dbf then .mdx per table; fail early, in the middle and at the last one.
    for (int failAt : {1, 2, 9, 20}) {
        FailingRename failing(failAt);
        try {
            restore(kAllLetters, failing);
            FAIL() << "no error at rename " << failAt;
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find("NOTHING WAS CHANGED"), std::string::npos) << e.what();
            // The system's own words for what went wrong, without the file names it adds.
            const std::string reason = std::make_error_code(std::errc::no_space_on_device).message();
            EXPECT_NE(std::string(e.what()).find(" FAILED: " + reason + "\n\r"), std::string::npos) << e.what();
        }
        EXPECT_EQ(org.snapshotAll(), changed) << "rename " << failAt;
    }
}

TEST_F(RestoreTest, FilesInCapitalsAreFound) {
    for (char letter : kAllLetters) {
        std::string up = backup::setFileName(kLicence, letter);
        for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        fs::rename(setPath(letter), org.backFolder + up);
    }
    org.changeEverything();
    restore(kAllLetters, files);
    expectSameExceptSettings(backedUp, org.snapshotAll());
}

void putRawText(const std::string& path, const std::string& name, const std::string& text);

TEST_F(RestoreTest, DamagedMissingOrForeignFilesAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(RestoreTest&)> spoil;
        std::string expected;  // in the message
    };
    const std::vector<Case> cases = {
        {"missing", [](RestoreTest& t) { fs::remove(t.setPath('Q')); }, "B12345Q.dbf IS NOT IN"},
        {"truncated",
         [](RestoreTest& t) {
             const auto size = fs::file_size(t.setPath('C'));
             fs::resize_file(t.setPath('C'), size - 40);
         },
         "B12345C.dbf"},
        {"a number field holding letters", [](RestoreTest& t) { putRawText(t.setPath('C'), "CHK_AMT", "12X4"); },
         "THE FILE B12345C.dbf IS DAMAGED"},
        {"not a dBase file",
         [](RestoreTest& t) { std::ofstream(t.setPath('R'), std::ios::binary | std::ios::trunc) << "hello"; },
         "B12345R.dbf IS NOT A READABLE DBASE FILE"},
        {"another table's file",
         [](RestoreTest& t) { fs::copy_file(t.setPath('D'), t.setPath('G'), fs::copy_options::overwrite_existing); },
         "B12345G.dbf HAS NO FIELD MANF_FORM"},
        {"settings file without record",
         [](RestoreTest& t) {
             dbf::createTable(t.setPath('Z'), dbf::TableDef{dbf::readFieldDefs(t.setPath('Z')), {}});
         },
         "B12345Z.dbf HOLDS NO SETTINGS RECORD"},
        // (Last: the next set could not be written over the folder.)
        {"a folder of the file's name",
         [](RestoreTest& t) {
             fs::remove(t.setPath('Q'));
             fs::create_directory(t.setPath('Q'));
         },
         "THE FILE B12345Q.dbf IS NOT IN"},
    };
    for (const Case& c : cases) {
        RestoreTest::SetUp();
        c.spoil(*this);
        org.changeEverything();
        const auto before = org.snapshotAll();
        try {
            restore(kAllLetters, files);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(org.snapshotAll(), before) << c.what;
        EXPECT_FALSE(org.FromTo.active()) << c.what << ": the refused file is let go";
    }
}

// Writes set file `letter` again with the fields `layout`, its records copied into it by field name
// (none when `withRecords` is false).
void rewriteSetFile(RestoreTest& t, char letter, const std::vector<dbf::FieldDef>& layout, bool withRecords = true) {
    const std::string tmp = t.org.backFolder + "layout.dbf";
    dbf::createTable(tmp, dbf::TableDef{layout, {}});
    if (withRecords) {
        dbf::Table from, to;
        from.setDatabaseName(t.org.backFolder);
        from.setTableName(backup::setFileName(kLicence, letter));
        to.setDatabaseName(t.org.backFolder);
        to.setTableName("layout.dbf");
        from.open();
        to.open();
        to.appendFrom(from);
        to.close();
        from.close();
    }
    fs::rename(tmp, t.setPath(letter));
}

// Puts `text` into the field `name` of the last record of a table file byte for byte, right-aligned as
// numbers are stored: a value as another program may have written it.
void putRawText(const std::string& path, const std::string& name, const std::string& text) {
    const std::vector<dbf::FieldDef> defs = dbf::readFieldDefs(path);
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    unsigned char head[12];
    f.read(reinterpret_cast<char*>(head), sizeof head);
    const std::int64_t count = head[4] | head[5] << 8 | head[6] << 16 | static_cast<std::int64_t>(head[7]) << 24;
    const int headerLength = head[8] | head[9] << 8, recordLength = head[10] | head[11] << 8;
    std::int64_t at = headerLength + (count - 1) * recordLength + 1;
    for (const dbf::FieldDef& d : defs) {
        if (d.name == name) {
            if (static_cast<int>(text.size()) > d.width) throw std::invalid_argument(text + " is wider than " + name);
            f.seekp(at);
            f << std::string(static_cast<std::size_t>(d.width) - text.size(), ' ') + text;
            return;
        }
        at += d.width;
    }
    throw std::invalid_argument("no field " + name + " in " + path);
}

// A file of the right table written by another layout: the same fields in another order go to their
// own columns; a field of another type or an extra field is refused by name.
TEST_F(RestoreTest, FieldsAreMatchedByName) {
    const std::string path = setPath('P');
    std::vector<dbf::FieldDef> defs = dbf::readFieldDefs(path);
    ASSERT_GE(defs.size(), 2u);

    auto rewrite = [&](const std::vector<dbf::FieldDef>& layout, bool withRecords = true) {
        rewriteSetFile(*this, 'P', layout, withRecords);
    };

    std::vector<dbf::FieldDef> reversed(defs.rbegin(), defs.rend());
    rewrite(reversed);
    org.changeEverything();
    restore("P", files);
    EXPECT_EQ(org.snapshot("PREV_PAY"), backedUp.at("PREV_PAY"));

    std::vector<dbf::FieldDef> extra = defs;
    extra.push_back({"SURPRISE", dbf::FieldType::Character, 5, 0});
    rewrite(extra);
    const auto before = org.snapshotAll();
    try {
        restore("P", files);
        ADD_FAILURE() << "no error";
    } catch (const backup::RestoreError& e) {
        EXPECT_NE(std::string(e.what()).find("SURPRISE"), std::string::npos) << e.what();
    }

    std::vector<dbf::FieldDef> retyped = defs;
    const std::string name = retyped[0].name;
    retyped[0].type = dbf::FieldType::Logical;
    retyped[0].width = 1;
    rewrite(retyped, false);
    try {
        restore("P", files);
        ADD_FAILURE() << "no error";
    } catch (const backup::RestoreError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_EQ(org.snapshotAll(), before);
}

// A live table whose index is damaged is still replaced; the new table has a sound index.
TEST_F(RestoreTest, ALiveTableWithADamagedIndexIsRestored) {
    org.changeEverything();
    const fs::path mdx = fs::path(org.table("DEALINFO").filePath()).replace_extension(".mdx");
    ASSERT_TRUE(fs::exists(mdx));
    std::ofstream(mdx, std::ios::binary | std::ios::trunc) << "not an index";
    dbf::Table& deals = org.table("DEALINFO");
    deals.setIndexName("SERIAL_NUM");  // as the data module keeps it
    restore(kAllLetters, files);
    EXPECT_EQ(deals.indexName(), "SERIAL_NUM");
    expectSameExceptSettings(backedUp, org.snapshotAll());
    deals.open();
    deals.first();
    const std::string serial = deals.field("SERIAL_NUM").asString();
    deals.last();
    EXPECT_TRUE(deals.findKey(serial));
    deals.close();
}

// A set in a folder too long for the settings record is still restored: the folder is not cut into
// the record, which keeps the folder it was backed up with.
TEST_F(RestoreTest, ASetInAFolderTooLongForTheSettingsRecordIsRestoredWithoutItsFolder) {
    const std::string deep = org.folder(std::string(40, 'x'));
    for (const auto& [name, bytes] : Organization::folderBytes(org.backFolder))
        fs::copy_file(org.backFolder + name, deep + name);
    ASSERT_FALSE(data::settingsFolderText(deep, paths::driveRoot()));
    org.changeEverything();
    restore(kAllLetters, files, deep);
    expectSameExceptSettings(backedUp, org.snapshotAll());

    dbf::Table& flags = org.table("FLAGNOTE");
    flags.open();
    flags.first();
    EXPECT_EQ(flags.field("BACK_DIR").asString(), data::settingsFolderText(org.backFolder, paths::driveRoot()).value())
        << "the folder the set was made in, not a cut one";
    flags.close();
}

// Writes file C again with its amount field CHK_AMT wider and with more decimals, every record
// copied; `last` (when given) then set into the last record's amount.
void rewriteAmounts(RestoreTest& t, int moreWidth, int moreDecimals, std::optional<double> last) {
    std::vector<dbf::FieldDef> defs = dbf::readFieldDefs(t.setPath('C'));
    for (dbf::FieldDef& d : defs)
        if (d.name == "CHK_AMT") {
            d.width += moreWidth;
            d.decimals += moreDecimals;
        }
    rewriteSetFile(t, 'C', defs);
    if (!last) return;
    dbf::Table to;
    to.setDatabaseName(t.org.backFolder);
    to.setTableName(backup::setFileName(kLicence, 'C'));
    to.open();
    to.last();
    to.edit();
    to.field("CHK_AMT").setFloat(*last);
    to.post();
    to.close();
}

// A set written by a program that keeps amounts with more decimals than ours: every value fits our
// four decimals, so the set restores with every value as it was backed up.
TEST_F(RestoreTest, AnAmountFieldWithMoreDecimalsRestoresWhenEveryValueFits) {
    rewriteAmounts(*this, 2, 2, std::nullopt);
    org.changeEverything();
    restore(kAllLetters, files);
    expectSameExceptSettings(backedUp, org.snapshotAll());
}

// A set file whose header counts one record fewer than it holds (its writer stopped before writing
// the count): the check says so, and every record of it is restored.
TEST_F(RestoreTest, ASetFileHoldingMoreRecordsThanItsHeaderCountsRestoresEveryRecord) {
    const std::string path = setPath('D');
    std::vector<char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const int held = static_cast<unsigned char>(bytes[4]);
    ASSERT_GT(held, 1);
    bytes[4] = static_cast<char>(held - 1);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    org.attach(org.backFolder);
    const backup::SetFileCheck check = backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'D'),
                                                            org.table(backup::setFile('D').table));
    EXPECT_EQ(check.records, held);
    EXPECT_NE(check.notice.find("B12345D.dbf SAYS IT HOLDS " + std::to_string(held - 1) + " RECORDS, BUT " +
                                std::to_string(held) + " WHOLE RECORDS WERE FOUND IN IT."),
              std::string::npos)
        << check.notice;
    org.changeEverything();
    restore(kAllLetters, files);
    expectSameExceptSettings(backedUp, org.snapshotAll());
}

// A set file another program holds is not damaged: the check says it is in use, and the file reads
// once that program lets it go.
TEST_F(RestoreTest, ASetFileHeldByAnotherProgramIsToldInUseNotDamaged) {
    dbf::Table other;
    other.setDatabaseName(org.backFolder);
    other.setTableName(backup::setFileName(kLicence, 'D'));
    other.setExclusive(true);
    other.open();
    org.attach(org.backFolder);
    try {
        backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'D'),
                             org.table(backup::setFile('D').table));
        ADD_FAILURE() << "a file held by another program was read";
    } catch (const backup::RestoreError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("THE FILE B12345D.dbf IS IN USE BY ANOTHER PROGRAM"), std::string::npos) << text;
        EXPECT_EQ(text.find("DAMAGED"), std::string::npos) << text;
    }
    other.close();
    EXPECT_EQ(backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'D'),
                                   org.table(backup::setFile('D').table))
                  .records,
              static_cast<std::int64_t>(backedUp.at(backup::setFile('D').table).size()));
}

// An amount field of another size in file C. Wider with a value too large for the table: the file
// passes the check but fails while it is read, after the tables were copied aside; more decimals
// with a value that would lose digits: refused by the check, naming the record and the field. Either
// way every table stays as it was and no work folder is left in the data folder.
TEST_F(RestoreTest, AnAmountFieldOfAnotherSizeLeavesEveryTableAsItWas) {
    struct Case {
        const char* what;
        int moreWidth, moreDecimals;
        bool tooLarge;
        std::string expected;
    };
    const Case cases[] = {
        {"too large", 3, 0, true, "NOTHING WAS CHANGED"},
        {"more decimals, one value losing digits", 2, 2, false,
         ", THE FIELD CHK_AMT HOLDS 1.234567, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 DECIMALS)."},
    };
    for (const Case& c : cases) {
        RestoreTest::SetUp();
        std::optional<double> last = 1.234567;
        if (c.tooLarge) {
            const std::vector<dbf::FieldDef> defs = dbf::readFieldDefs(setPath('C'));
            for (const dbf::FieldDef& d : defs)
                if (d.name == "CHK_AMT") last = std::pow(10.0, d.width - d.decimals);
        }
        rewriteAmounts(*this, c.moreWidth, c.moreDecimals, last);
        org.changeEverything();
        const auto before = org.snapshotAll();
        try {
            restore(kAllLetters, files);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find("B12345C.dbf"), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(org.snapshotAll(), before) << c.what;
        for (const auto& e : fs::directory_iterator(org.dataFolder))
            EXPECT_NE(e.path().filename().string().rfind("restore-work", 0), 0u) << e.path();
    }
}

// Every number of a set file must fit the decimals its live field keeps, whatever decimals the file's
// field declares and wherever the field stands among the others (here first). A value with a digit
// beyond them refuses the file, naming the record and the field, before anything changes; extra
// decimals that are all 0, a whole number written without a point, a number in exponent form that
// fits, and a number field of the other kind (F for N) restore as they are. A number field where the
// table keeps text is refused by name.
TEST_F(RestoreTest, EveryNumberOfASetFileMustFitTheDecimalsOfItsLiveField) {
    using dbf::FieldType;
    struct Case {
        const char* what;
        dbf::FieldDef def;     // the file's field, moved first
        bool records;          // the file's records copied into the new layout (else it holds none)
        const char* raw;       // then written as it stands into that field of the last record
        bool restores;
        std::string expected;  // the restored last record's value of the field, or in the refusal
    };
    const std::string refused = "IN THE FILE B12345C.dbf, RECORD ";
    const Case cases[] = {
        {"six decimals, the last two 0", {"CHK_AMT", FieldType::Numeric, 17, 6}, true, "1.234500", true, "1.2345"},
        {"six decimals, a whole number without a point", {"CHK_AMT", FieldType::Numeric, 17, 6}, true, "123456", true,
         "123456.0000"},
        {"six decimals, a digit beyond four", {"CHK_AMT", FieldType::Numeric, 17, 6}, true, "1.234567", false,
         ", THE FIELD CHK_AMT HOLDS 1.234567, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"four decimals declared, six written", {"CHK_AMT", FieldType::Numeric, 17, 4}, true, "1.234567", false,
         ", THE FIELD CHK_AMT HOLDS 1.234567, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"six decimals, a plus sign and a digit beyond four", {"CHK_AMT", FieldType::Numeric, 17, 6}, true, "+1.234567",
         false, ", THE FIELD CHK_AMT HOLDS +1.234567, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
                "DECIMALS)."},
        {"exponent form that fits", {"CHK_AMT", FieldType::Float, 17, 6}, true, "1.5E+3", true, "1500.0000"},
        {"six decimals, a negative amount with a digit beyond four", {"CHK_AMT", FieldType::Numeric, 17, 6}, true,
         "-1.234567", false,
         ", THE FIELD CHK_AMT HOLDS -1.234567, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"exponent form of two digits that fits", {"CHK_AMT", FieldType::Float, 17, 6}, true, "12345000000E-10", true,
         "1.2345"},
        {"exponent form beyond four decimals", {"CHK_AMT", FieldType::Float, 17, 6}, true, "1E-7", false,
         ", THE FIELD CHK_AMT HOLDS 1E-7, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"exponent form of two digits beyond four decimals", {"CHK_AMT", FieldType::Float, 17, 6}, true, "1E-12", false,
         ", THE FIELD CHK_AMT HOLDS 1E-12, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"exponent form after a digit other than 0", {"CHK_AMT", FieldType::Float, 17, 6}, true, "15E-1", true,
         "1.5000"},
        {"no 0 before the point, a digit beyond four", {"CHK_AMT", FieldType::Numeric, 17, 6}, true, ".00005", false,
         ", THE FIELD CHK_AMT HOLDS .00005, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 4 "
         "DECIMALS)."},
        {"a float field for the amount", {"CHK_AMT", FieldType::Float, 15, 4}, true, nullptr, true, ""},
        {"a whole-number field given decimals, a whole value", {"CHK_NUM", FieldType::Numeric, 12, 2}, true, "12.00",
         true, "12"},
        {"a whole-number field given decimals, a fraction", {"CHK_NUM", FieldType::Numeric, 12, 2}, true, "12.50",
         false,
         ", THE FIELD CHK_NUM HOLDS 12.50, WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT KEEPS 0 DECIMALS)."},
        {"a number where the table keeps text", {"SITE", FieldType::Numeric, 3, 0}, false, nullptr, false,
         "IN THE FILE B12345C.dbf THE FIELD SITE IS A NUMBER FIELD, NOT A TEXT FIELD."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreTest::SetUp();
        std::vector<dbf::FieldDef> layout{c.def};
        for (const dbf::FieldDef& d : dbf::readFieldDefs(setPath('C')))
            if (d.name != c.def.name) layout.push_back(d);
        rewriteSetFile(*this, 'C', layout, c.records);
        if (c.raw) putRawText(setPath('C'), c.def.name, c.raw);
        org.changeEverything();
        const Snapshot before = org.snapshot("CHECKINF");
        if (!c.restores) {
            try {
                restore("C", files);
                ADD_FAILURE() << "no error";
            } catch (const backup::RestoreError& e) {
                EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
                if (c.records) {
                    EXPECT_NE(std::string(e.what()).find(refused), std::string::npos) << e.what();
                }
            }
            EXPECT_EQ(org.snapshot("CHECKINF"), before);
            continue;
        }
        ASSERT_NO_THROW(restore("C", files));
        const Snapshot now = org.snapshot("CHECKINF");
        const Snapshot& backed = backedUp.at("CHECKINF");
        ASSERT_EQ(now.size(), backed.size());
        if (!c.raw) {
            EXPECT_EQ(now, backed);
            continue;
        }
        EXPECT_EQ(Snapshot(now.begin(), now.end() - 1), Snapshot(backed.begin(), backed.end() - 1));
        dbf::Table& t = org.table("CHECKINF");
        t.open();
        t.last();
        EXPECT_EQ(t.field(c.def.name).asString(), c.expected);
        t.close();
    }
}

// A live table whose data file is missing or is no table at all is what a restore is for: the table is
// built as it is declared, with its index tags, and gets every record of the set back like the others.
// The copy kept aside holds the damaged file's bytes as they were, and nothing for a missing file.
TEST_F(RestoreTest, ALiveTableMissingOrNoLongerATableIsRebuiltAndRestored) {
    struct Case {
        const char* what;
        const char* table;
        Spoil how;
    };
    const Case cases[] = {
        {"translation file deleted", "QUICKCAT", Spoil::Deleted},
        {"deal file cut to a few bytes", "DEALINFO", Spoil::CutToAFewBytes},
        {"financial file overwritten", "CHECKINF", Spoil::Garbage},
        {"game file cut inside its records", "GAMEINFO", Spoil::RecordsCut},
        {"settings file deleted", "FLAGNOTE", Spoil::Deleted},
        {"settings file overwritten", "FLAGNOTE", Spoil::Garbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreTest::SetUp();
        org.changeEverything();
        const std::string path = org.table(c.table).filePath();
        spoil(path, c.how);
        const std::optional<std::string> spoiled = fileBytes(path);

        backup::RestoreReport report;
        ASSERT_NO_THROW(report = restore(kAllLetters, files));
        expectSameExceptSettings(backedUp, org.snapshotAll());
        EXPECT_EQ(firstField(org.snapshot("FLAGNOTE")), firstField(backedUp.at("FLAGNOTE")));
        EXPECT_EQ(org.backDate(), kToday) << "the settings record is the set's";

        // The rebuilt table opens with a sound index holding its declared tags.
        dbf::Table& t = org.table(c.table);
        ASSERT_NO_THROW(t.open());
        std::vector<std::string> tags, declared;
        for (const dbf::TagDef& tag : t.tags()) tags.push_back(tag.name);
        for (const dbf::TagDef& tag : data::tableDef(c.table).tags) {
            std::string name = tag.name;
            for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            declared.push_back(name);
        }
        EXPECT_EQ(tags, declared);
        t.close();

        const std::optional<std::string> kept =
            paths::findFile(report.asideFolder, fs::path(path).filename().string());
        if (spoiled) {
            ASSERT_TRUE(kept);
            EXPECT_EQ(fileBytes(*kept), spoiled) << "the damaged file is kept aside as it was";
        } else {
            EXPECT_FALSE(kept) << "nothing to keep of a missing file";
        }
    }
}

// A restore that fails while the new tables are renamed into place, with damaged and missing live
// tables among them, puts every file of the data folder back byte for byte: the damaged file as it
// was, a missing file missing again, an index file left beside a missing table as it was, and no new
// index beside a table that had none.
TEST_F(RestoreTest, AFailedSwapPutsDamagedAndMissingTablesBackExactly) {
    org.changeEverything();
    const auto sound = Organization::folderBytes(org.dataFolder);
    const std::string deals = org.table("DEALINFO").filePath();
    const std::string translations = org.table("QUICKCAT").filePath();
    const std::string translationsIndex = fs::path(translations).replace_extension(".mdx").string();
    ASSERT_TRUE(fs::exists(translationsIndex));

    struct Case {
        const char* what;
        std::function<void()> spoilFiles;
    };
    const Case cases[] = {
        {"deal file overwritten, translation file deleted beside its index",
         [&] {
             spoil(deals, Spoil::Garbage);
             spoil(translations, Spoil::Deleted);
         }},
        {"deal file cut to a few bytes, translation file and index deleted",
         [&] {
             spoil(deals, Spoil::CutToAFewBytes);
             spoil(translations, Spoil::Deleted);
             fs::remove(translationsIndex);
         }},
    };
    // The renames go table by table, the data file and then its index: the first, the deal table's
    // index (its data file already in place), the translation table's index, the settings table (last).
    const std::pair<int, const char*> failures[] = {{1, "SITEINFO"}, {8, "DEALINFO"}, {24, "QUICKCAT"}, {25, "FLAGNOTE"}};
    for (const Case& c : cases) {
        for (const auto& [failAt, table] : failures) {
            SCOPED_TRACE(std::string(c.what) + ", rename " + std::to_string(failAt));
            putFolder(org.dataFolder, sound);
            c.spoilFiles();
            const auto before = Organization::folderBytes(org.dataFolder);
            FailingRename failing(failAt);
            try {
                restore(kAllLetters, failing);
                ADD_FAILURE() << "no error";
            } catch (const backup::RestoreError& e) {
                EXPECT_NE(std::string(e.what()).find(std::string("REPLACING ") + table + " FAILED"), std::string::npos)
                    << e.what();
                EXPECT_NE(std::string(e.what()).find("EVERY TABLE IS AS IT WAS BEFORE THE RESTORE"), std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
        }
    }
    putFolder(org.dataFolder, sound);
}

// The byte-for-byte copies of a damaged table and of index files go through the file system the
// restore is given: a copy that fails while the tables are set aside changes nothing and leaves no
// copies behind, nor does a failed swap.
class FailingCopy : public FailingRename {
public:
    FailingCopy(int renameFailAt, int copyFailAt) : FailingRename(renameFailAt), copyFailAt_(copyFailAt) {}
    void copyFile(const std::string& from, const std::string& to) override {
        if (++copies_ == copyFailAt_)
            throw fs::filesystem_error("copy", from, to, std::make_error_code(std::errc::no_space_on_device));
        backup::FileSystem::copyFile(from, to);
    }

private:
    int copyFailAt_;
    int copies_ = 0;
};

TEST_F(RestoreTest, FailedRawCopiesAreReportedAndLeaveNothingHalfDone) {
    org.changeEverything();
    const std::string deals = org.table("DEALINFO").filePath();
    spoil(deals, Spoil::Garbage);
    const auto before = Organization::folderBytes(org.dataFolder);
    const auto asideFolders = [&](const std::string& root) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(root)) n += e.is_directory();
        return n;
    };

    // Setting aside: the damaged deal file is the first raw copy, its index the second. The copies go
    // to the backup folder, or to a folder outside the organization's drive folder.
    for (const std::string& root : {org.backFolder, org.folder("Elsewhere")}) {
        for (int copyFailAt : {1, 2}) {
            SCOPED_TRACE(root + ", copy " + std::to_string(copyFailAt));
            asideRoot = root;
            FailingCopy failing(0, copyFailAt);
            try {
                restore(kAllLetters, failing);
                ADD_FAILURE() << "no error";
            } catch (const backup::RestoreError& e) {
                EXPECT_NE(std::string(e.what()).find("BEFORE THE RESTORE"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("NOTHING WAS CHANGED"), std::string::npos) << e.what();
            }
            EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
            EXPECT_EQ(asideFolders(root), 0);
        }
    }
    asideRoot.clear();

    // The last rename (the settings table) failed: the tables are rolled back, and the copies made
    // for the restore are taken away with it.
    FailingCopy failing(25, 0);
    try {
        restore(kAllLetters, failing);
        ADD_FAILURE() << "no error";
    } catch (const backup::RestoreError& e) {
        EXPECT_NE(std::string(e.what()).find("REPLACING FLAGNOTE FAILED"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
    EXPECT_EQ(asideFolders(org.backFolder), 0);
}

// The rebuild cures a file that is missing or is no table, nothing else: a set file that does not fit
// the declared table is still refused by name, and a folder standing where the table's file should be
// stops the restore. Either way before anything has changed.
TEST_F(RestoreTest, WhatARebuildCannotCureIsRefusedBeforeAnythingChanges) {
    org.changeEverything();
    const auto sound = Organization::folderBytes(org.dataFolder);
    const std::string deals = org.table("DEALINFO").filePath();
    struct Case {
        const char* what;
        std::function<void()> spoilFiles;
        std::string expected;
    };
    const Case cases[] = {
        {"another table's file over a damaged table",
         [&] {
             spoil(deals, Spoil::Garbage);
             fs::copy_file(setPath('D'), setPath('R'), fs::copy_options::overwrite_existing);
         },
         "B12345R.dbf HAS NO FIELD"},
        {"a folder in place of the table",
         [&] {
             fs::remove(deals);
             fs::create_directory(deals);
         },
         "COULD NOT BE READ"},
        {"a device in place of the table",
         [&] {
             fs::remove(deals);
             fs::create_symlink("/dev/null", deals);
         },
         "COULD NOT BE READ"},
    };
    const auto set = Organization::folderBytes(org.backFolder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFolder(org.dataFolder, sound);
        c.spoilFiles();
        const auto before = Organization::folderBytes(org.dataFolder);
        try {
            restore(kAllLetters, files);
            ADD_FAILURE() << "no error";
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
        for (const auto& [name, bytes] : set) std::ofstream(org.backFolder + name, std::ios::binary) << bytes;
    }
    putFolder(org.dataFolder, sound);
}

// Without file Z a damaged settings table has no record to keep: it is built anew with one record that
// holds the restore's folder and choice, and the tables read are restored.
TEST_F(RestoreTest, ADamagedSettingsTableWithoutFileZGetsAFreshRecord) {
    org.changeEverything();
    spoil(org.table("FLAGNOTE").filePath(), Spoil::Garbage);
    restore("SDIRGCXLEWPQ", files);
    const auto now = org.snapshotAll();
    for (const char* table : {"DEALINFO", "QUICKCAT", "USERID"}) EXPECT_EQ(now.at(table), backedUp.at(table)) << table;
    dbf::Table& flags = org.table("FLAGNOTE");
    flags.open();
    EXPECT_EQ(flags.recordCount(), 1);
    flags.first();
    EXPECT_EQ(flags.field("BACK_DIR").asString(), data::settingsFolderText(org.backFolder, paths::driveRoot()).value());
    EXPECT_TRUE(flags.field("FLAG_1").asBoolean());
    EXPECT_TRUE(flags.field("BACK_DATE").isNull());
    flags.close();
}

// A live table with an edit or a new record not yet posted (a window left it so) is closed without
// writing them: a restore that fails leaves every file as it was, without the unposted changes.
TEST_F(RestoreTest, UnpostedChangesOfLiveTablesAreNotWritten) {
    org.changeEverything();
    dbf::Table& deals = org.table("DEALINFO");
    dbf::Table& sites = org.table("SITEINFO");
    deals.open();
    deals.first();
    deals.edit();
    deals.field("MANF_FORM").setString("UNPOSTED");
    sites.open();
    sites.append();
    sites.field("NAME").setString("UNPOSTED");
    const auto before = Organization::folderBytes(org.dataFolder);
    FailingRename failing(1);
    EXPECT_THROW(restore(kAllLetters, failing), backup::RestoreError);
    EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
    EXPECT_FALSE(deals.active());
    EXPECT_FALSE(sites.active());
}

// A live table a window left filtered is restored whole and left without the filter; the settings
// record kept from the live table (no file Z read) is kept even when the filter hides it.
TEST_F(RestoreTest, FilteredLiveTablesAreRestoredWholeAndLeftUnfiltered) {
    org.changeEverything();
    const std::string kept = firstField(org.snapshot("FLAGNOTE"));
    dbf::Table& flags = org.table("FLAGNOTE");
    dbf::Table& deals = org.table("DEALINFO");
    flags.setFilter("CHAR_LIC = 'NONE'");
    deals.setFilter("MANF_FORM = 'NONE'");
    flags.setFiltered(true);
    deals.setFiltered(true);
    restore("SDIRGCXLEWPQ", files);
    EXPECT_FALSE(flags.filtered());
    EXPECT_FALSE(deals.filtered());
    EXPECT_EQ(org.snapshot("DEALINFO"), backedUp.at("DEALINFO"));
    EXPECT_EQ(firstField(org.snapshot("FLAGNOTE")), kept);
}

// A settings table given an index by another program, its table object on that index: the restore
// without file Z keeps its record, and the object keeps its choice of index.
TEST_F(RestoreTest, TheSettingsRecordIsKeptWhateverIndexItsTableHas) {
    org.changeEverything();
    const std::string kept = firstField(org.snapshot("FLAGNOTE"));
    dbf::Table& flags = org.table("FLAGNOTE");
    flags.open();
    flags.defineTags({{"CHAR_LIC", "CHAR_LIC"}});
    flags.close();
    flags.setIndexName("CHAR_LIC");
    ASSERT_NO_THROW(restore("SDIRGCXLEWPQ", files));
    EXPECT_EQ(flags.indexName(), "CHAR_LIC");
    EXPECT_EQ(firstField(org.snapshot("FLAGNOTE")), kept);
}

// A set file changed after its check (another program wrote it meanwhile) is checked again as it is
// read: another table's file, or an amount that would lose digits, is refused by name with every
// table as it was, and the file is let go.
TEST_F(RestoreTest, ASetFileChangedAfterItsCheckIsCheckedAgainAsItIsRead) {
    struct Case {
        const char* what;
        std::function<void(RestoreTest&)> change;
        std::string expected;
    };
    const Case cases[] = {
        {"another table's file",
         [](RestoreTest& t) { fs::copy_file(t.setPath('D'), t.setPath('G'), fs::copy_options::overwrite_existing); },
         "B12345G.dbf HAS NO FIELD MANF_FORM"},
        {"an amount that would lose digits", [](RestoreTest& t) { rewriteAmounts(t, 2, 2, 1.234567); },
         "THE FIELD CHK_AMT HOLDS 1.234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreTest::SetUp();
        org.changeEverything();
        checkAll(kAllLetters, org.backFolder);
        c.change(*this);
        const auto before = org.snapshotAll();
        try {
            apply(kAllLetters, files);
            ADD_FAILURE() << "no error";
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("NOTHING WAS CHANGED"), std::string::npos) << e.what();
        }
        EXPECT_EQ(org.snapshotAll(), before);
        EXPECT_FALSE(org.FromTo.active());
    }
}

// The spare table FromTo may be left open on another file by the window that used it last: the check
// and the restore read each set file all the same.
TEST_F(RestoreTest, TheSpareTableLeftOpenOnAnotherFileReadsEachSetFile) {
    org.changeEverything();
    org.attach(org.backFolder);
    const auto leaveOpenOnFileZ = [&] {
        org.FromTo.close();
        org.FromTo.setTableName(backup::setFileName(kLicence, 'Z'));
        org.FromTo.open();
    };
    leaveOpenOnFileZ();
    EXPECT_EQ(backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'D'),
                                   org.table(backup::setFile('D').table))
                  .records,
              static_cast<std::int64_t>(backedUp.at("DISTINFO").size()));
    checkAll(kAllLetters, org.backFolder);
    leaveOpenOnFileZ();
    ASSERT_NO_THROW(apply(kAllLetters, files));
    expectSameExceptSettings(backedUp, org.snapshotAll());
}

// A table that was empty when it was backed up is empty again after the restore: a set file without
// records is no fault (but for the settings file).
TEST_F(RestoreTest, AnEmptySetFileEmptiesItsTable) {
    dbf::createTable(setPath('Q'), dbf::TableDef{dbf::readFieldDefs(setPath('Q')), {}});
    org.changeEverything();
    org.attach(org.backFolder);
    EXPECT_EQ(backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'Q'), org.table("QUICKCAT"))
                  .records,
              0);
    restore(kAllLetters, files);
    EXPECT_TRUE(org.snapshot("QUICKCAT").empty());
    EXPECT_EQ(org.snapshot("PREV_PAY"), backedUp.at("PREV_PAY"));
}

// A live table the program does not declare has no declared fields to fall back on: its missing file
// is told, not guessed at.
TEST_F(RestoreTest, AMissingLiveTableThatIsNotDeclaredIsTold) {
    dbf::Table foreign;
    foreign.setAliases(org.aliases);
    foreign.setDatabaseName("TAVRINO");
    foreign.setTableName("NOTOURS.dbf");
    org.attach(org.backFolder);
    try {
        backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'Q'), foreign);
        ADD_FAILURE() << "no error";
    } catch (const backup::RestoreError& e) {
        EXPECT_NE(std::string(e.what()).find("YOUR TABLE NOTOURS.dbf COULD NOT BE READ"), std::string::npos) << e.what();
    }
}

// With the data folder itself gone nothing is built in its place: the restore stops, naming the table.
TEST_F(RestoreTest, AGoneDataFolderIsNotBuiltAgain) {
    fs::remove_all(org.dataFolder);
    try {
        restore(kAllLetters, files);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("COULD NOT BE READ"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(org.dataFolder));
}

// A live table another program has open is neither damaged nor written over. Held for itself alone,
// the check cannot read it and says so; shared, the check reads its fields (it only reads), and the
// restore, which needs the table to itself, stops before changing anything.
TEST_F(RestoreTest, ALiveTableAnotherProgramHasOpenIsNotWrittenOver) {
    org.changeEverything();
    const auto before = Organization::folderBytes(org.dataFolder);
    const std::string deals = org.table("DEALINFO").filePath();
    for (bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "held for itself" : "shared");
        dbf::Table other;
        other.setDatabaseName(org.dataFolder);
        other.setTableName(fs::path(deals).filename().string());
        other.setExclusive(exclusive);
        other.open();
        org.attach(org.backFolder);
        if (exclusive) {
            try {
                backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'R'), org.table("DEALINFO"));
                ADD_FAILURE() << "no error";
            } catch (const backup::RestoreError& e) {
                EXPECT_NE(std::string(e.what()).find("COULD NOT BE READ"), std::string::npos) << e.what();
            }
        } else {
            EXPECT_EQ(backup::checkSetFile(org.FromTo, org.backFolder, backup::setFileName(kLicence, 'R'),
                                           org.table("DEALINFO"))
                          .records,
                      static_cast<std::int64_t>(backedUp.at("DEALINFO").size()));
        }
        try {
            apply(kAllLetters, files);
            ADD_FAILURE() << "no error";
        } catch (const backup::RestoreError& e) {
            EXPECT_NE(std::string(e.what()).find("YOUR TABLE DEALINFO COULD NOT BE OPENED"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("NOTHING WAS CHANGED"), std::string::npos) << e.what();
        }
        other.close();
        EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
    }
}

// What a restore in the same second left under the work folder's name and could not clear (a file of
// that name; the folder, with a folder where a new table goes) is cleared first: the restore
// completes, and nothing of it is left.
TEST_F(RestoreTest, WhatIsLeftUnderTheWorkFolderNameIsClearedFirst) {
    const std::string settingsFile = fs::path(org.table("FLAGNOTE").filePath()).filename().string();
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"a file of that name", [&] { std::ofstream(workFolder(), std::ios::binary) << "left"; }},
        {"a folder where the settings table goes",
         [&] { fs::create_directories(paths::join(workFolder(), settingsFile)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreTest::SetUp();
        org.changeEverything();
        c.leave();
        ASSERT_NO_THROW(restore(kAllLetters, files));
        EXPECT_FALSE(fs::exists(workFolder()));
        expectSameExceptSettings(backedUp, org.snapshotAll());
    }
}

// A live table whose index file is gone, left open without it (as the index repair opens it), is
// closed and opened again for its tags: it is restored with the index it is declared with.
TEST_F(RestoreTest, ALiveTableLeftOpenWithoutItsIndexIsRestoredWithIt) {
    org.changeEverything();
    dbf::Table& deals = org.table("DEALINFO");
    const auto tagNames = [&] {
        std::vector<std::string> names;
        for (const dbf::TagDef& tag : deals.tags()) names.push_back(tag.name);
        return names;
    };
    deals.open();
    const std::vector<std::string> tags = tagNames();
    deals.close();
    ASSERT_FALSE(tags.empty());
    fs::remove(fs::path(deals.filePath()).replace_extension(".mdx"));
    deals.openWithoutIndex();
    restore(kAllLetters, files);
    deals.open();
    EXPECT_EQ(tagNames(), tags);
    deals.close();
    expectSameExceptSettings(backedUp, org.snapshotAll());
}

// Every change of a file under `folder` passes here: `refuse` decides, from the change and the changes
// before it, whether the disk fails it (files::Error, as a full or failing disk); `flushed` and
// `renamedUnforced` tell which files were renamed away with writes not yet forced to the disk.
class WatchedDisk : public files::Gate {
public:
    WatchedDisk(std::string folder, std::function<bool(const files::Change&)> refuse = {})
        : folder_(std::move(folder)), refuse_(std::move(refuse)) {
        files::addGate(this);
    }
    ~WatchedDisk() override { files::removeGate(this); }
    void before(const files::Change& c) override {
        if (c.path.rfind(folder_, 0) != 0) return;
        if (refuse_ && refuse_(c)) throw files::Error(c.path, "Writing " + c.path + " failed: the disk failed");
        if (c.kind == files::ChangeKind::Write || c.kind == files::ChangeKind::Truncate) unforced_.insert(c.path);
        if (c.kind == files::ChangeKind::Rename && c.from && unforced_.count(*c.from))
            renamedUnforced.push_back(*c.from);
    }
    void flushing(const std::string& path) override { unforced_.erase(path); }
    std::vector<std::string> renamedUnforced;

private:
    std::string folder_;
    std::function<bool(const files::Change&)> refuse_;
    std::set<std::string> unforced_;
};

// Each new table is forced to the disk, every byte of it, before it is renamed over the live one: a
// power cut after the restore cannot leave a table the system had not yet written.
TEST_F(RestoreTest, EveryNewTableIsOnTheDiskBeforeItReplacesTheLiveOne) {
    org.changeEverything();
    for (const std::string letters : {kAllLetters, std::string("SDIRGCXLEWPQ")}) {
        SCOPED_TRACE(letters);
        WatchedDisk disk(org.dataFolder);
        restore(letters, files);
        EXPECT_EQ(disk.renamedUnforced, std::vector<std::string>());
    }
}

// A new table that cannot be written stops the restore with every table as it was, and the live
// settings table it was being copied from (no file Z read) is let go.
TEST_F(RestoreTest, ANewTableThatCannotBeWrittenChangesNothing) {
    org.changeEverything();
    const std::string settingsFile = fs::path(org.table("FLAGNOTE").filePath()).filename().string();
    const std::string newSettings = paths::join(workFolder(), settingsFile);
    const auto before = Organization::folderBytes(org.dataFolder);
    WatchedDisk disk(org.dataFolder, [&](const files::Change& c) {
        return c.kind == files::ChangeKind::Write && c.path == newSettings;
    });
    try {
        restore("SDIRGCXLEWPQ", files);
        ADD_FAILURE() << "no error";
    } catch (const backup::RestoreError& e) {
        EXPECT_NE(std::string(e.what()).find("READING " + settingsFile + " INTO FLAGNOTE FAILED"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("NOTHING WAS CHANGED"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
    EXPECT_FALSE(org.table("FLAGNOTE").active());
    EXPECT_FALSE(fs::exists(workFolder()));
}

// A disk that goes bad in the middle of the swap refuses the rollback too: the person is told that the
// tables are not yet as they were and where the copies are, never that nothing changed; the work
// folder goes now, and the next start puts every table back.
TEST_F(RestoreTest, ARollBackThatCannotBeMadeIsToldAndMadeAtTheNextStart) {
    org.changeEverything();
    const auto before = Organization::folderBytes(org.dataFolder);
    const std::string dataFolder = fs::path(org.dataFolder).parent_path().string();
    std::string aside;
    {
        int renames = 0;
        bool bad = false;
        WatchedDisk disk(org.dataFolder, [&](const files::Change& c) {
            if (c.kind == files::ChangeKind::Rename && fs::path(c.path).parent_path().string() == dataFolder)
                bad = bad || ++renames == 2;
            return bad;
        });
        try {
            restore(kAllLetters, files);
            ADD_FAILURE() << "no error";
        } catch (const backup::RestoreError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("YOUR TABLES COULD NOT BE PUT BACK AS THEY WERE YET: THE PROGRAM PUTS THEM BACK WHEN "
                                "IT NEXT STARTS."),
                      std::string::npos)
                << text;
            EXPECT_EQ(text.find("NOTHING WAS CHANGED"), std::string::npos) << text;
            const std::string copies = "COPIES OF ALL YOUR TABLES AS THEY WERE BEFORE THE RESTORE ARE IN ";
            const std::size_t at = text.find(copies);
            ASSERT_NE(at, std::string::npos) << text;
            aside = text.substr(at + copies.size(), text.size() - at - copies.size() - 1);
        }
        EXPECT_TRUE(fs::is_directory(aside)) << aside;
        EXPECT_FALSE(fs::exists(workFolder()));
    }
    EXPECT_EQ(dbf::journal::recover(org.dataFolder, kLicence).outcome, dbf::journal::Recovery::Outcome::Undone);
    EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
}

// A restore stopped while the tables are set aside, whose rollback the disk then refuses: the person is
// told that the tables are not yet as they were, and no folder of copies is named, since none was
// kept; the next start puts every table back.
TEST_F(RestoreTest, ARollBackRefusedBeforeTheCopiesWereMadeNamesNoCopies) {
    org.changeEverything();
    spoil(org.table("DEALINFO").filePath(), Spoil::Garbage);
    const auto before = Organization::folderBytes(org.dataFolder);
    {
        WatchedDisk disk(org.dataFolder, [](const files::Change& c) {
            return c.kind == files::ChangeKind::Remove && fs::path(c.path).filename() == dbf::journal::kFileName;
        });
        FailingCopy failing(0, 1);
        try {
            restore(kAllLetters, failing);
            ADD_FAILURE() << "no error";
        } catch (const backup::RestoreError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("BEFORE THE RESTORE"), std::string::npos) << text;
            EXPECT_NE(text.find("YOUR TABLES COULD NOT BE PUT BACK AS THEY WERE YET"), std::string::npos) << text;
            EXPECT_EQ(text.find("COPIES OF ALL YOUR TABLES"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(dbf::journal::recover(org.dataFolder, kLicence).outcome, dbf::journal::Recovery::Outcome::Undone);
    EXPECT_EQ(Organization::folderBytes(org.dataFolder), before);
}

}  // namespace
