#include "backup/Restore.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "backup/TableRows.h"
#include "data/Schemas.h"
#include "data/SettingsFolders.h"
#include "platform/dbf/Dbf.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Paths.h"

namespace backup {
namespace {

std::string describe(const std::exception& e) {
    if (auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return f->code().message();
    return e.what();
}

std::string baseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
std::string folderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }
std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool numeric(dbf::FieldType t) { return t == dbf::FieldType::Numeric || t == dbf::FieldType::Float; }

const char* typeName(dbf::FieldType t) {
    switch (t) {
        case dbf::FieldType::Character: return "TEXT";
        case dbf::FieldType::Numeric:
        case dbf::FieldType::Float: return "NUMBER";
        case dbf::FieldType::Logical: return "LOGICAL";
        case dbf::FieldType::Date: return "DATE";
        case dbf::FieldType::Memo: return "MEMO";
    }
    return "UNKNOWN";
}

void closeQuietly(dbf::Table& t) noexcept {
    try {
        t.close();
    } catch (...) {
    }
}

// The fields of a set file against those of its live table, by name.
void compareFields(const std::string& fileName, const std::vector<dbf::FieldDef>& file,
                   const std::vector<dbf::FieldDef>& live) {
    auto find = [](const std::vector<dbf::FieldDef>& defs, const std::string& name) -> const dbf::FieldDef* {
        for (const dbf::FieldDef& d : defs)
            if (core::upperCase(d.name) == core::upperCase(name)) return &d;
        return nullptr;
    };
    for (const dbf::FieldDef& l : live) {
        const dbf::FieldDef* f = find(file, l.name);
        if (!f) throw RestoreError(fileName, "THE FILE " + fileName + " HAS NO FIELD " + core::upperCase(l.name) + ".");
        if (f->type != l.type && !(numeric(f->type) && numeric(l.type)))
            throw RestoreError(fileName, "IN THE FILE " + fileName + " THE FIELD " + core::upperCase(l.name) + " IS A " +
                                             typeName(f->type) + " FIELD, NOT A " + typeName(l.type) + " FIELD.");
        if (l.type == dbf::FieldType::Character && f->width > l.width)
            throw RestoreError(fileName, "IN THE FILE " + fileName + " THE FIELD " + core::upperCase(l.name) + " IS WIDER (" +
                                             std::to_string(f->width) + ") THAN IN YOUR TABLE (" +
                                             std::to_string(l.width) + ").");
    }
    for (const dbf::FieldDef& f : file)
        if (!find(live, f.name))
            throw RestoreError(fileName, "THE FILE " + fileName + " HAS A FIELD " + core::upperCase(f.name) +
                                             " THAT YOUR TABLE DOES NOT HAVE.");
}

// Whether a field of `decimals` places keeps a number text whole: no digit other than 0 lies beyond
// those places ("12.340000" fits two places, "12.345" does not). A text with an exponent stands for
// the decimal it names: "1.5E+3" is 1500 and fits any places, "1.5E-7" loses its digits in four.
bool keepsEveryDigit(const std::string& number, int decimals) {
    std::string digits;        // the digits of the mantissa
    std::int64_t point = -1;   // how many of them stand before its point
    std::size_t k = 0;
    if (k < number.size() && (number[k] == '-' || number[k] == '+')) ++k;
    for (; k < number.size(); ++k) {
        const char c = number[k];
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c == '.')
            point = static_cast<std::int64_t>(digits.size());
        else
            break;
    }
    if (point < 0) point = static_cast<std::int64_t>(digits.size());
    if (k < number.size()) {
        // An exponent: the text was read as a number, so its mark ("E", "e") is followed by a signed
        // whole number. One beyond every digit and place counts as much as any farther one.
        const bool negative = number[k + 1] == '-';
        std::int64_t exponent = 0;
        for (std::size_t e = k + 1; e < number.size(); ++e)
            if (std::isdigit(static_cast<unsigned char>(number[e])))
                exponent = std::min<std::int64_t>(exponent * 10 + (number[e] - '0'), 1000000000);
        point += negative ? -exponent : exponent;
    }
    const std::int64_t kept = std::max<std::int64_t>(point + decimals, 0);
    for (std::int64_t i = kept; i < static_cast<std::int64_t>(digits.size()); ++i)
        if (digits[static_cast<std::size_t>(i)] != '0') return false;
    return true;
}

// Reads every value of every record of the open set file, so a file damaged inside is found before
// anything is changed; every number must fit the decimals of its live field without losing a digit,
// whatever decimals the file's header gives its field (a file may hold more digits than it declares),
// else the file is refused naming the record and the field. Returns the records read.
std::int64_t readEveryValue(dbf::Table& file, const std::string& fileName, const std::vector<dbf::FieldDef>& live) {
    std::vector<int> liveDecimals;  // by field of the file; -1 where no digit can be lost
    for (const dbf::FieldDef& f : file.fieldDefs()) {
        int keeps = -1;
        for (const dbf::FieldDef& l : live)
            if (core::upperCase(l.name) == core::upperCase(f.name) && numeric(f.type) && numeric(l.type))
                keeps = l.decimals;
        liveDecimals.push_back(keeps);
    }
    std::int64_t count = 0;
    for (file.first(); !file.eof(); file.next()) {
        for (int i = 0; i < static_cast<int>(liveDecimals.size()); ++i) {
            dbf::Field f = file.field(i);
            switch (f.def().type) {
                case dbf::FieldType::Character: (void)f.asString(); break;
                case dbf::FieldType::Numeric:
                case dbf::FieldType::Float: {
                    (void)f.asFloat();
                    const int keeps = liveDecimals[static_cast<std::size_t>(i)];
                    if (keeps >= 0 && !keepsEveryDigit(f.asString(), keeps))
                        throw RestoreError(fileName, "IN THE FILE " + fileName + ", RECORD " +
                                                         std::to_string(file.recNo()) + ", THE FIELD " +
                                                         core::upperCase(f.name()) + " HOLDS " + f.asString() +
                                                         ", WHICH YOUR TABLE CANNOT KEEP WITHOUT LOSING DIGITS (IT "
                                                         "KEEPS " + std::to_string(keeps) + " DECIMALS).");
                    break;
                }
                case dbf::FieldType::Logical: (void)f.asBoolean(); break;
                case dbf::FieldType::Date: (void)f.asDate(); break;
                case dbf::FieldType::Memo: break;  // refused by the field comparison, never read
            }
        }
        ++count;
    }
    return count;
}

// The state of a live table's data file.
enum class LiveFile {
    Sound,    // it opens as a table (its index may still be damaged: the table is rebuilt anyway)
    Missing,  // there is no such file in the data folder
    Damaged,  // there is a file, but it is not a table (cut short, overwritten)
};

// Whether a failure to open a live table means that its data file is missing or is not a table at
// all: the two cases a restore cures by building the table anew from its declaration. Anything else
// (a table in use, a file that cannot be read, a folder of that name, the data folder gone) is not
// cured by writing over the file, and stops the restore.
std::optional<LiveFile> curable(const dbf::Error& e, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (e.kind() == dbf::ErrorKind::NotFound && !std::filesystem::exists(p, ec) &&
        std::filesystem::is_directory(p.parent_path(), ec))
        return LiveFile::Missing;
    if (e.kind() == dbf::ErrorKind::NotDbf && std::filesystem::is_regular_file(p, ec)) return LiveFile::Damaged;
    return std::nullopt;
}

// The fields a set file must have: those of its live table, read from the table's file; when that file
// is missing or is not a table, those the table is declared with.
std::vector<dbf::FieldDef> liveFields(dbf::Table& live) {
    if (live.active()) return live.fieldDefs();
    const std::string path = live.filePath();
    // Opened as the restore will open it (the whole file, not only its header), without touching the
    // data module's own table object; its index plays no part in the field list.
    dbf::Table probe;
    probe.setDatabaseName(folderOf(path));
    probe.setTableName(baseName(path));
    probe.setExclusive(false);
    try {
        probe.openWithoutIndex();
        std::vector<dbf::FieldDef> defs = probe.fieldDefs();
        probe.close();
        return defs;
    } catch (const dbf::Error& e) {
        closeQuietly(probe);
        const data::TableSchema* declared = data::schemaOfFile(live.tableName());
        if (!declared || !curable(e, path)) throw;
        return declared->def.fields;
    }
}

// One live table to be replaced.
struct Job {
    std::string table;
    char letter = 0;  // the set file it is built from; 0: FLAGNOTE from the live record
    dbf::Table* live = nullptr;
    dbf::TableDef def;
    LiveFile state = LiveFile::Sound;
    std::string livePath;  // the live data file as found (as configured when missing)
    std::string fileName;  // its name
    std::string asidePath;
    std::string workPath;
    // A table whose data file is missing or damaged is kept aside byte for byte, with the index file
    // found beside it, if any.
    std::optional<std::string> liveMdx;
    std::string asideMdx;
};

class Applier {
public:
    Applier(const RestoreRequest& r, dbf::Table& fromTo, const LiveTables& live, FileSystem& files,
            const std::function<void()>& step)
        : req_(r), fromTo_(fromTo), liveTables_(live), files_(files), step_(step) {}

    ~Applier() {
        if (!work_.empty()) files_.removeFolder(work_);
    }

    RestoreReport run() {
        // The set's folder is kept in the settings record when it fits; it is never cut. A folder too long
        // for the record does not stand in the way of getting the data back: the restored record then
        // keeps the folder it was backed up with.
        folderText_ = data::settingsFolderText(req_.setFolder, paths::driveRoot());
        prepareJobs();
        // Every table of the set is replaced, or none: one unit of work, rolled back on a failure here
        // and, after a crash, when the organization is next opened.
        dbf::journal::Unit unit(dataFolder_, req_.licence, "THE RESTORE");
        try {
            copyAside(unit);
            buildAll(unit);
            swapAll();
            files_.removeFolder(work_);
            work_.clear();
            unit.commit();
        } catch (const RestoreError& e) {
            throw RestoreError(e.file(), std::string(e.what()) + "\n\r" + afterRollBack(unit));
        } catch (const std::exception& e) {
            throw RestoreError(dataFolder_, "THE RESTORE COULD NOT BE COMPLETED: " + describe(e) + "\n\r" +
                                                afterRollBack(unit));
        }
        RestoreReport report;
        for (const Job& j : jobs_) report.tables.push_back(j.table);
        report.asideFolder = aside_;
        return report;
    }

private:
    // Rolls the restore back; what the person reads about their tables afterwards.
    std::string afterRollBack(dbf::journal::Unit& unit) {
        if (unit.rollBack()) return "NOTHING WAS CHANGED: EVERY TABLE IS AS IT WAS BEFORE THE RESTORE.";
        std::string text = "YOUR TABLES COULD NOT BE PUT BACK AS THEY WERE YET: THE PROGRAM PUTS THEM BACK WHEN IT "
                           "NEXT STARTS.";
        if (!aside_.empty())
            text += "\n\rCOPIES OF ALL YOUR TABLES AS THEY WERE BEFORE THE RESTORE ARE IN " + aside_ + ".";
        return text;
    }

    void step() {
        if (step_) step_();
    }

    void prepareJobs() {
        auto add = [&](const std::string& table, char letter) {
            Job j;
            j.table = table;
            j.letter = letter;
            j.live = &liveTables_(table);
            jobs_.push_back(std::move(j));
        };
        const bool readsZ = std::find(req_.letters.begin(), req_.letters.end(), 'Z') != req_.letters.end();
        for (char letter : req_.letters)
            if (letter != 'Z') add(setFile(letter).table, letter);
        add("FLAGNOTE", readsZ ? 'Z' : 0);
        for (Job& j : jobs_) {
            try {
                dbf::Table& t = *j.live;
                if (t.state() == dbf::State::Edit || t.state() == dbf::State::Insert) t.cancel();
                t.setFiltered(false);
                t.close();
                try {
                    t.open();
                    j.def = dbf::TableDef{t.fieldDefs(), t.tags()};
                } catch (const dbf::Error& e) {
                    closeQuietly(t);
                    if (e.isIndexError()) {
                        // A damaged or out-of-date index must not stand in the way of a restore: the
                        // table is built anew with the tags it is declared with.
                        const std::string tag = t.indexName();
                        t.setIndexName("");
                        t.openWithoutIndex();
                        j.def = dbf::TableDef{t.fieldDefs(), data::tableDef(j.table).tags};
                        t.close();
                        t.setIndexName(tag);  // the table object's own choice, for its next opening
                    } else if (const std::optional<LiveFile> state = curable(e, t.filePath())) {
                        // Nor a data file that is missing or no longer a table: the restore is how the
                        // records come back. The table is built as it is declared, with its tags.
                        j.state = *state;
                        j.def = data::tableDef(j.table);
                    } else {
                        throw;
                    }
                }
                j.livePath = t.filePath();
                j.fileName = baseName(j.livePath);
                t.close();
            } catch (const std::exception& e) {
                throw RestoreError(j.table, "YOUR TABLE " + j.table + " COULD NOT BE OPENED: " + describe(e) +
                                                "\n\rNOTHING WAS CHANGED.");
            }
        }
        dataFolder_ = folderOf(jobs_.front().livePath);
    }

    void copyAside(dbf::journal::Unit& unit) {
        std::string folder = paths::join(req_.asideRoot, "pre-restore " + req_.stamp);
        for (int n = 2; files_.exists(folder); ++n)
            folder = paths::join(req_.asideRoot, "pre-restore " + req_.stamp + " (" + std::to_string(n) + ")");
        try {
            removeOnUndo(unit, dataFolder_, folder);
            files_.makeFolder(folder);
            for (Job& j : jobs_) {
                j.asidePath = paths::join(folder, j.fileName);
                if (j.state == LiveFile::Sound) {
                    dbf::copyTable(j.livePath, j.asidePath);
                    continue;
                }
                // Whatever is left of the table, as it is: its bytes may still be worth something to
                // whoever repairs it.
                if (j.state == LiveFile::Damaged) files_.copyFile(j.livePath, j.asidePath);
                j.liveMdx = paths::findFile(folderOf(j.livePath), stemOf(j.fileName) + ".mdx");
                if (j.liveMdx) {
                    j.asideMdx = paths::join(folder, baseName(*j.liveMdx));
                    files_.copyFile(*j.liveMdx, j.asideMdx);
                }
            }
        } catch (const std::exception& e) {
            files_.removeFolder(folder);
            throw RestoreError(folder, "YOUR TABLES COULD NOT BE COPIED TO " + folder +
                                           " BEFORE THE RESTORE: " + describe(e));
        }
        aside_ = folder;
    }

    void buildAll(dbf::journal::Unit& unit) {
        work_ = paths::join(dataFolder_, "restore-work " + req_.stamp);
        try {
            unit.removeOnUndo(work_);
            files_.removeFolder(work_);
            files_.makeFolder(work_);
        } catch (const std::exception& e) {
            throw RestoreError(work_, "THE WORK FOLDER " + work_ + " COULD NOT BE MADE: " + describe(e));
        }
        // Two steps for each file read, one more before the distributor and financial files; the
        // settings table kept from the live record takes none.
        for (Job& j : jobs_) {
            if (j.letter) step();
            if (j.letter == 'D' || j.letter == 'C') step();
            build(j);
            if (j.letter) step();
        }
    }

    void build(Job& j) {
        const std::string source = j.letter ? setFileName(req_.licence, j.letter) : j.fileName;
        j.workPath = paths::join(work_, j.fileName);
        dbf::Table fresh;
        try {
            dbf::createTable(j.workPath, j.def);
            fresh.setDatabaseName(work_);
            fresh.setTableName(j.fileName);
            fresh.setExclusive(true);
            fresh.open();
            std::int64_t expected = 0;
            if (j.letter) {
                fromTo_.close();
                fromTo_.setTableName(source);
                fromTo_.openWithoutIndex();
                // The file may have been changed since it was checked: its fields again, by name.
                compareFields(source, fromTo_.fieldDefs(), j.def.fields);
                readEveryValue(fromTo_, source, j.def.fields);
                fresh.appendFrom(fromTo_);
                expected = fromTo_.recordCount();
                fromTo_.close();
            } else if (j.state == LiveFile::Sound) {
                dbf::Table& t = *j.live;
                const std::string tag = t.indexName();
                t.setIndexName("");
                t.openWithoutIndex();  // record order; the settings table's index plays no part
                t.setFiltered(false);
                fresh.appendFrom(t);
                expected = t.recordCount();
                t.close();
                t.setIndexName(tag);
            }
            if (fresh.recordCount() != expected)
                throw RestoreError(source, "ONLY " + std::to_string(fresh.recordCount()) + " OF " +
                                               std::to_string(expected) + " RECORDS OF " + source + " WERE READ.");
            // (A settings table whose file is missing or damaged, with no file Z read, starts from a
            // blank record.)
            if (j.table == "FLAGNOTE") {
                namespace F = data::FLAGNOTE;
                fresh.first();
                data::RecordEdit edit(fresh, fresh.isEmpty() ? data::RecordEdit::Append : data::RecordEdit::Edit);
                if (folderText_) (req_.otherLocation ? F::OTHERDIR : F::BACK_DIR).set(fresh, *folderText_);
                F::FLAG_1.set(fresh, req_.stopBetween);
                edit.post();
            }
            // On the disk before it replaces the live table.
            fresh.flush();
            fresh.close();
        } catch (const std::exception& e) {
            closeQuietly(fresh);
            closeQuietly(fromTo_);
            closeQuietly(*j.live);
            const std::string why = dynamic_cast<const RestoreError*>(&e) ? std::string(e.what()) : describe(e);
            throw RestoreError(source, "READING " + source + " INTO " + j.table + " FAILED: " + why);
        }
    }

    // The new tables renamed over the live ones, table by table; a failure part-way is rolled back
    // with the unit.
    void swapAll() {
        std::string current;
        try {
            for (Job& j : jobs_) {
                current = j.table;
                const std::string workMdx = paths::join(work_, stemOf(j.fileName) + ".mdx");
                std::string liveMdx;
                if (files_.exists(workMdx)) {
                    std::optional<std::string> found = paths::findFile(dataFolder_, stemOf(j.fileName) + ".mdx");
                    liveMdx = found ? *found : paths::join(dataFolder_, stemOf(j.fileName) + ".mdx");
                }
                files_.rename(j.workPath, j.livePath);
                if (!liveMdx.empty()) files_.rename(workMdx, liveMdx);
            }
        } catch (const std::exception& e) {
            throw RestoreError(current, "REPLACING " + current + " FAILED: " + describe(e));
        }
    }

    const RestoreRequest& req_;
    dbf::Table& fromTo_;
    const LiveTables& liveTables_;
    FileSystem& files_;
    const std::function<void()>& step_;
    std::vector<Job> jobs_;
    std::string dataFolder_;
    std::string aside_;
    std::string work_;
    std::optional<std::string> folderText_;  // the set's folder as the settings record keeps it, when it fits
};

}  // namespace

SetFileCheck checkSetFile(dbf::Table& fromTo, const std::string& folder, const std::string& fileName,
                          dbf::Table& live, bool needsRecord) {
    // (Nothing found is an empty path, which no file has.)
    const std::string path = paths::findFile(folder, fileName).value_or(std::string());
    if (!paths::fileExists(path))
        throw RestoreError(fileName, "THE FILE " + fileName + " IS NOT IN " + folder + ".");
    std::vector<dbf::FieldDef> fileDefs;
    try {
        fileDefs = dbf::readFieldDefs(path);
    } catch (const std::exception& e) {
        throw RestoreError(fileName, "THE FILE " + fileName + " IS NOT A READABLE DBASE FILE: " + describe(e));
    }
    std::vector<dbf::FieldDef> liveDefs;
    try {
        liveDefs = liveFields(live);
    } catch (const std::exception& e) {
        throw RestoreError(live.tableName(), "YOUR TABLE " + live.tableName() + " COULD NOT BE READ: " + describe(e));
    }
    compareFields(fileName, fileDefs, liveDefs);
    SetFileCheck check;
    try {
        fromTo.close();
        fromTo.setTableName(baseName(path));
        fromTo.openWithoutIndex();
        // A file that holds fewer records than its header counts has lost some: it is not restored.
        if (const auto mismatch = fromTo.recordCountMismatch(); mismatch && mismatch->inFile < mismatch->inHeader)
            throw RestoreError(fileName, "THE FILE " + fileName + " IS CUT SHORT: ITS HEADER COUNTS " +
                                             std::to_string(mismatch->inHeader) + " RECORDS BUT IT HOLDS " +
                                             std::to_string(mismatch->inFile) + ".");
        // One that holds more (its writer stopped before it wrote the count) is read whole, and the
        // person told.
        if (const auto mismatch = fromTo.recordCountMismatch())
            check.notice = "THE FILE " + fileName + " SAYS IT HOLDS " + std::to_string(mismatch->inHeader) +
                           " RECORDS, BUT " + std::to_string(mismatch->inFile) +
                           " WHOLE RECORDS WERE FOUND IN IT.\n\rALL " + std::to_string(mismatch->inFile) +
                           " WILL BE READ.\n\r\rCLICK 'OK' TO CONTINUE.";
        check.records = readEveryValue(fromTo, fileName, liveDefs);
        fromTo.close();
    } catch (const RestoreError&) {
        closeQuietly(fromTo);
        throw;
    } catch (const std::exception& e) {
        closeQuietly(fromTo);
        // A file another program holds is not damaged: it reads once that program lets it go.
        const auto* held = dynamic_cast<const dbf::Error*>(&e);
        if (held && held->kind() == dbf::ErrorKind::InUse)
            throw RestoreError(fileName, "THE FILE " + fileName + " IS IN USE BY ANOTHER PROGRAM: " + describe(e));
        throw RestoreError(fileName, "THE FILE " + fileName + " IS DAMAGED: " + describe(e));
    }
    if (needsRecord && check.records == 0)
        throw RestoreError(fileName, "THE FILE " + fileName + " HOLDS NO SETTINGS RECORD.");
    return check;
}

RestoreReport applyRestore(const RestoreRequest& request, dbf::Table& fromTo, const LiveTables& live,
                           FileSystem& files, const std::function<void()>& step) {
    Applier applier(request, fromTo, live, files, step);
    return applier.run();
}

std::string timeStamp() { return core::localTimeText("%Y-%m-%d %H.%M.%S"); }

}  // namespace backup
