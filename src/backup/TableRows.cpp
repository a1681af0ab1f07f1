/*
 * Turns dBase records into comparable values, copies records between tables, and supplies the path
 * and message helpers for changes to a live table. A field map made by fieldMap steers eachValue,
 * which feeds both readRow and readPackedRow, so the two forms follow the same conversion rules.
 * These functions work on the table's current record, and the caller positions it, except in
 * readRows, which moves through the table itself.
 */
#include "backup/TableRows.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/Text.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace backup {

std::vector<int> fieldMap(const dbf::Table& table, const std::vector<dbf::FieldDef>& fields) {
    std::vector<int> map;
    map.reserve(fields.size());
    for (const dbf::FieldDef& f : fields) map.push_back(table.fieldIndex(f.name));
    return map;
}

namespace {

// Hands each value of the current record (by the field map) to `take`, as a string_view.
template <class Take>
void eachValue(dbf::Table& table, const std::vector<int>& map, Take&& take) {
    for (const int i : map) {
        // A missing field still yields an empty value, so later values keep their positions and
        // rows stay comparable.
        if (i < 0) {
            take(std::string_view());
            continue;
        }
        dbf::Field f = table.field(i);
        switch (f.def().type) {
            case dbf::FieldType::Numeric:
            case dbf::FieldType::Float: {
                char digits[24];
                // The scaled integer is written, so 12.5 becomes "125000" whatever number of
                // decimals the field keeps. A 64-bit value needs at most 20 characters, so the
                // buffer suffices.
                const auto end = std::to_chars(digits, digits + sizeof digits, f.asAmount().raw()).ptr;
                take(std::string_view(digits, static_cast<std::size_t>(end - digits)));
                break;
            }
            case dbf::FieldType::Logical: take(std::string_view(f.asBoolean() ? "T" : "F")); break;
            // Memo text is not read: records that differ only there compare equal.
            case dbf::FieldType::Memo: take(std::string_view()); break;
            case dbf::FieldType::Character:
            // The view points into a temporary string that dies when this statement ends, so
            // `take` must copy the bytes, as both callers do.
            case dbf::FieldType::Date: take(std::string_view(f.asString())); break;
        }
    }
}

}  // namespace

Row readRow(dbf::Table& table, const std::vector<int>& map) {
    Row row;
    row.reserve(map.size());
    eachValue(table, map, [&row](std::string_view v) { row.emplace_back(v); });
    return row;
}

void readPackedRow(dbf::Table& table, const std::vector<int>& map, PackedRow& out) {
    out.clear();
    eachValue(table, map, [&out](std::string_view v) {
        // The length must fit two bytes, low byte first: "AB" is stored as 2, 0, 'A', 'B'. The
        // prefix keeps the values "AB","C" apart from "A","BC". A longer value is cut at 65535
        // bytes, so length and content still agree.
        const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(v.size(), 0xFFFF));
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.append(v.data(), n);
    });
}

std::vector<Row> readRows(dbf::Table& table, const std::vector<dbf::FieldDef>& fields) {
    const std::vector<int> map = fieldMap(table, fields);
    std::vector<Row> rows;
    // Moves the table's cursor and leaves it at the end; a caller that needs its old position must
    // restore it.
    for (table.first(); !table.eof(); table.next()) rows.push_back(readRow(table, map));
    return rows;
}

void copyRecord(dbf::Table& from, dbf::Table& to) {
    for (int i = 0; i < static_cast<int>(to.fieldDefs().size()); ++i) {
        dbf::Field target = to.field(i);
        const int j = from.fieldIndex(target.name());
        // Tested before the rest, so a memo target is neither copied nor cleared.
        if (target.def().type == dbf::FieldType::Memo) continue;
        if (j < 0) {
            target.clear();
            continue;
        }
        dbf::Field source = from.field(j);
        // Without the null test a blank logical would be copied as a real false.
        if (source.isNull() || source.def().type == dbf::FieldType::Memo) {
            target.clear();
            continue;
        }
        // The source's type picks the transfer; numbers and text both go across as strings.
        switch (source.def().type) {
            case dbf::FieldType::Date: target.setDate(source.asDate()); break;
            case dbf::FieldType::Logical: target.setBoolean(source.asBoolean()); break;
            default: target.setString(source.asString()); break;
        }
    }
}

std::string describeError(const std::exception& e) {
    // A file system error is rebuilt from its code and first path, because the wording of what()
    // varies between standard libraries.
    if (auto* f = dynamic_cast<const fs::filesystem_error*>(&e)) {
        std::string text = f->code().message();
        if (!f->path1().empty()) text += " (" + f->path1().string() + ")";
        return text;
    }
    return e.what();
}

std::string licenceOf(const dbf::Table& live) {
    return fs::path(live.filePath()).parent_path().filename().string();
}

namespace {

// Whether `path` lies in the organization's drive folder (the parent of `dataFolder`).
bool inDriveFolder(const std::string& dataFolder, const std::string& path) {
    std::error_code ec;
    fs::path folder = fs::absolute(fs::path(dataFolder), ec).lexically_normal();
    // A trailing separator leaves an empty last part, and parent_path would then strip only that:
    // "/drive/12/" must become "/drive/12" before its parent "/drive" is taken.
    if (folder.filename().empty()) folder = folder.parent_path();
    const fs::path rel = fs::absolute(fs::path(path), ec).lexically_normal().lexically_relative(folder.parent_path());
    // With parent "/drive", "/drive/arch/a.dbf" gives "arch/a.dbf" and is inside; "/other/a.dbf"
    // starts with ".." and is outside. Paths with different roots give an empty result, also
    // outside. Links are not resolved.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

void removeOnUndo(dbf::journal::Unit& unit, const std::string& dataFolder, const std::string& path) {
    if (inDriveFolder(dataFolder, path)) unit.removeOnUndo(path);
}

void keepOnUndo(dbf::journal::Unit& unit, const std::string& dataFolder, const std::string& path) {
    if (inDriveFolder(dataFolder, path)) unit.keepOnUndo(path);
}

std::string notPutBackYet(const std::string& table) {
    return "YOUR TABLE " + table + " COULD NOT BE PUT BACK AS IT WAS YET: THE PROGRAM PUTS IT BACK WHEN IT NEXT "
           "STARTS.";
}

}  // namespace backup
