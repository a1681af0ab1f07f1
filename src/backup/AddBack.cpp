#include "backup/AddBack.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "backup/Restore.h"
#include "core/Text.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace backup {
namespace {

void closeQuietly(dbf::Table& t) noexcept {
    try {
        t.close();
    } catch (...) {
    }
}

std::size_t indexOf(const std::vector<dbf::FieldDef>& fields, const char* name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (core::upperCase(fields[i].name) == name) return i;
    throw ArchiveError(name, std::string("YOUR TABLE HAS NO FIELD ") + name + ".");
}

// What tells one record from another in the table: its key fields (games, invoices), or every value
// (deals, financial records).
class RecordKey {
public:
    RecordKey(AddBackKind kind, const std::vector<dbf::FieldDef>& fields) : kind_(kind) {
        switch (kind) {
            case AddBackKind::Deals:
                fields_ = {indexOf(fields, "SERIAL_NUM"), indexOf(fields, "MANF_FORM")};
                break;
            case AddBackKind::Invoices: fields_ = {indexOf(fields, "INVOICE"), indexOf(fields, "DIST_LIC")}; break;
            case AddBackKind::Games: fields_ = {indexOf(fields, "MANF_FORM")}; break;
            case AddBackKind::FinancialRecords: break;
        }
    }
    bool wholeRecord() const { return kind_ == AddBackKind::FinancialRecords || kind_ == AddBackKind::Deals; }
    // Games are keyed in capitals, whatever case a key was stored in.
    Row of(const Row& row) const {
        Row key;
        for (const std::size_t i : fields_) key.push_back(kind_ == AddBackKind::Games ? core::upperCase(row[i]) : row[i]);
        return key;
    }
    // A deal (not a move record "NEW SITE", which is history that never changes): a record of it in
    // the file that no live record equals may be an older state of a live record of the deal.
    bool changes(const Row& row) const {
        return kind_ == AddBackKind::Deals && row[fields_[0]] != "NEW SITE";
    }

private:
    AddBackKind kind_;
    std::vector<std::size_t> fields_;
};

// The file's records to add, in the file's order, when records are matched whole: each live record
// accounts for one file record equal to it in every value (a record held twice is added twice when
// the table holds it neither time, and so on). Of a deal's file records left, as many as the deal's
// live records left (changed since the file was written) are taken for their older states and
// skipped, the last in the file first; the rest are added.
std::vector<std::size_t> wholeRecordsToAdd(const RecordKey& key, const std::vector<Row>& liveRows,
                                           const std::vector<Row>& fileRows, AddBackResult& result) {
    std::map<Row, int> held;
    for (const Row& r : liveRows) ++held[r];
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < fileRows.size(); ++i) {
        int& n = held[fileRows[i]];
        if (n > 0) {
            --n;
            ++result.skipped;
        } else {
            left.push_back(i);
        }
    }
    std::map<Row, int> changed;  // live records left, by key
    for (const auto& [row, n] : held) changed[key.of(row)] += n;
    std::vector<std::size_t> toAdd;
    for (auto i = left.rbegin(); i != left.rend(); ++i) {
        const Row& row = fileRows[*i];
        if (key.changes(row)) {
            int& c = changed[key.of(row)];
            if (c > 0) {
                --c;
                ++result.skipped;
                continue;
            }
        }
        toAdd.push_back(*i);
    }
    std::reverse(toAdd.begin(), toAdd.end());
    return toAdd;
}

}  // namespace

AddBackResult addBack(AddBackKind kind, const std::string& folder, const std::string& fileName, dbf::Table& fromTo,
                      dbf::Table& live, FileSystem& files) {
    const std::string table = std::filesystem::path(live.tableName()).stem().string();
    if (live.state() == dbf::State::Edit || live.state() == dbf::State::Insert) live.cancel();
    live.setFiltered(false);
    try {
        checkSetFile(fromTo, folder, fileName, live);
    } catch (const RestoreError& e) {
        throw ArchiveError(fileName, std::string(e.what()) + "\n\rNOTHING WAS ADDED.");
    }
    const std::optional<std::string> path = paths::findFile(folder, fileName);
    if (!path) throw ArchiveError(fileName, "THE FILE " + fileName + " IS NOT IN " + folder + ".");

    // The records of the file and of the table, by the table's fields.
    std::vector<dbf::FieldDef> fields;
    std::vector<Row> liveRows;
    try {
        live.open();
        fields = live.fieldDefs();
        liveRows = readRows(live, fields);
        live.close();
    } catch (const std::exception& e) {
        closeQuietly(live);
        throw ArchiveError(live.filePath(), "YOUR TABLE " + table + " COULD NOT BE READ: " + describeError(e));
    }
    dbf::Table file;
    file.setDatabaseName(fs::path(*path).parent_path().string());
    file.setTableName(fs::path(*path).filename().string());
    file.setExclusive(false);
    std::vector<std::int64_t> fileRecords;
    std::vector<Row> fileRows;
    try {
        file.openWithoutIndex();
        const std::vector<int> map = fieldMap(file, fields);
        for (file.first(); !file.eof(); file.next()) {
            fileRecords.push_back(file.recNo());
            fileRows.push_back(readRow(file, map));
        }
    } catch (const std::exception& e) {
        closeQuietly(file);
        throw ArchiveError(*path, "THE FILE " + fileName + " COULD NOT BE READ: " + describeError(e) +
                                      "\n\rNOTHING WAS ADDED.");
    }

    // The records to add, in the file's order.
    AddBackResult result;
    std::vector<std::size_t> toAdd;
    const RecordKey key(kind, fields);
    if (key.wholeRecord()) {
        toAdd = wholeRecordsToAdd(key, liveRows, fileRows, result);
    } else {
        std::set<Row> held;
        for (const Row& r : liveRows) held.insert(key.of(r));
        std::map<Row, std::size_t> last;
        for (std::size_t i = 0; i < fileRows.size(); ++i) last[key.of(fileRows[i])] = i;
        for (std::size_t i = 0; i < fileRows.size(); ++i) {
            const Row k = key.of(fileRows[i]);
            if (held.count(k) || last[k] != i)
                ++result.skipped;
            else
                toAdd.push_back(i);
        }
    }
    if (toAdd.empty()) {
        closeQuietly(file);
        return result;
    }

    // The records are added as one unit of work: all of them, or the table as it was.
    dbf::journal::Unit unit(fs::path(live.filePath()).parent_path().string(), licenceOf(live), "THE RECORDS ADDED BACK");
    try {
        struct OpsGuard {
            dbf::Table& t;
            ~OpsGuard() { t.setFileOps(nullptr); }
        } ops{live};
        live.setFileOps(files.tableFileOps());
        live.open();
        const std::int64_t before = live.physicalCount();
        for (const std::size_t i : toAdd) {
            file.gotoBookmark(fileRecords[i]);
            live.append();
            copyRecord(file, live);
            live.post();
        }
        live.flush();
        // The records added read back as the file holds them, at the end of the table.
        const std::string tag = live.indexName();
        live.setIndexName("");
        const std::vector<int> map = fieldMap(live, fields);
        std::size_t n = 0;
        for (live.first(); !live.eof(); live.next()) {
            if (live.recNo() <= before) continue;
            if (n >= toAdd.size() || readRow(live, map) != fileRows[toAdd[n]])
                throw ArchiveError(live.filePath(), "THE RECORDS ADDED DID NOT READ BACK AS THE FILE HOLDS THEM.");
            ++n;
        }
        if (n != toAdd.size())
            throw ArchiveError(live.filePath(), "ONLY " + std::to_string(n) + " OF " + std::to_string(toAdd.size()) +
                                                    " RECORDS WERE ADDED.");
        live.setIndexName(tag);
        live.close();
        file.close();
        unit.commit();
    } catch (const std::exception& e) {
        closeQuietly(file);
        closeQuietly(live);
        const bool back = unit.rollBack();
        const std::string why = dynamic_cast<const ArchiveError*>(&e) ? std::string(e.what()) : describeError(e);
        std::string text = "ADDING THE RECORDS OF " + fileName + " TO " + table + " FAILED: " + why + "\n\r";
        if (back)
            text += "NOTHING WAS ADDED: YOUR TABLE " + table + " IS AS IT WAS.";
        else
            text += notPutBackYet(table);
        throw ArchiveError(live.filePath(), text);
    }
    result.added = static_cast<std::int64_t>(toAdd.size());
    return result;
}

}  // namespace backup
