#pragma once
// What the archive and the read-back of archived records share: records compared by their values,
// record copies between tables of the same fields, and the copy of a live table kept aside while
// records are deleted from it or added to it, so that a failure puts the table back as it was.
//
// A record's values are compared by meaning, field by field in the order of the live table's
// fields: text as read (without trailing blanks), numbers in ten-thousandths (a blank number is 0),
// dates as the short date text ("" for no date), logicals as true or false (a blank one is false).
// So a record of an archive file whose number fields keep another count of decimals, or whose text
// fields are narrower, still compares equal to the live record it came from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backup/FileSystem.h"
#include "platform/dbf/Dbf.h"

namespace backup {

using Row = std::vector<std::string>;

// For each field of `fields`, the index of the field of that name in `table` (-1 when it has none).
std::vector<int> fieldMap(const dbf::Table& table, const std::vector<dbf::FieldDef>& fields);

// The values of the current record of `table`, by a field map (a missing field reads as blank).
Row readRow(dbf::Table& table, const std::vector<int>& map);

// Every visible record of `table` in its current order, by the fields of `fields`.
std::vector<Row> readRows(dbf::Table& table, const std::vector<dbf::FieldDef>& fields);

// The values of readRow in one string: each value as its length (two bytes) and its bytes, so that
// two records are equal exactly when their strings are. The archive keeps the records it chooses,
// and compares the records it reads back, one string each.
using PackedRow = std::string;
void readPackedRow(dbf::Table& table, const std::vector<int>& map, PackedRow& out);

// Sets every field of the current record of `to` (in Insert or Edit state) from the field of that name
// of the current record of `from`; a field `from` lacks is left blank. Blank values stay blank.
void copyRecord(dbf::Table& from, dbf::Table& to);

// The text of an error for a message: the engine's and the file system's say what failed and where.
std::string describeError(const std::exception& e);

// A copy of one live table's files (data and index) in a work folder, taken while the table is
// closed, for the length of a change made to the table in place. restore() puts the files back
// byte for byte; the work folder is taken away when the guard ends, unless a failed put-back left
// the copy as the only good one (keptCopy()).
class LiveTableCopy {
public:
    // `live` must be closed; `workFolder` is made (it must not exist).
    LiveTableCopy(dbf::Table& live, const std::string& workFolder, FileSystem& files);
    ~LiveTableCopy();
    LiveTableCopy(const LiveTableCopy&) = delete;
    LiveTableCopy& operator=(const LiveTableCopy&) = delete;

    // Closes the live table and puts its files back; false when that failed (the copy is then kept
    // in the work folder, see keptCopy()).
    bool restore() noexcept;
    // The work folder holding the copy when a put-back failed; empty otherwise.
    const std::string& keptCopy() const { return kept_; }

private:
    dbf::Table& live_;
    FileSystem& files_;
    std::string folder_;
    std::string dataPath_, dataCopy_;
    std::optional<std::string> indexPath_;
    std::string indexCopy_;
    std::string kept_;
};

// A work folder beside `livePath`'s table that does not exist yet: "<stem> <stamp>", numbered when
// taken.
std::string freshWorkFolder(const std::string& livePath, const std::string& stem, const std::string& stamp,
                            FileSystem& files);

}  // namespace backup
