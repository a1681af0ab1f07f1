#pragma once
// What the archive and the read-back of archived records share: records compared by their values,
// record copies between tables of the same fields, and what their units of work over a live table
// need.
//
// A record's values are compared by meaning, field by field in the order of the live table's
// fields: text as read (without trailing blanks), numbers in ten-thousandths (a blank number is 0),
// dates as the short date text ("" for no date), logicals as true or false (a blank one is false).
// So a record of an archive file whose number fields keep another count of decimals, or whose text
// fields are narrower, still compares equal to the live record it came from.

#include <cstdint>
#include <string>
#include <vector>

#include "backup/FileSystem.h"
#include "platform/dbf/Dbf.h"
#include "platform/dbf/Journal.h"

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

// The organization's licence: the name of the folder of its live table `live` (the journal's owner).
std::string licenceOf(const dbf::Table& live);

// A file or folder a unit of work over the tables of `dataFolder` makes (`unit.removeOnUndo`), when it
// lies in the organization's drive folder (the data folder's parent); one made elsewhere (another drive
// chosen for an archive) is not the journal's to take away.
void removeOnUndo(dbf::journal::Unit& unit, const std::string& dataFolder, const std::string& path);
// A file named so that the unit keeps after all (`unit.keepOnUndo`), likewise.
void keepOnUndo(dbf::journal::Unit& unit, const std::string& dataFolder, const std::string& path);

// What the person reads when a change to a live table failed and the table could not be put back at
// once: the journal stays, and the next start puts the table back.
std::string notPutBackYet(const std::string& table);

}  // namespace backup
