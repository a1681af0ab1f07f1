#include "backup/TableRows.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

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
        if (i < 0) {
            take(std::string_view());
            continue;
        }
        dbf::Field f = table.field(i);
        switch (f.def().type) {
            case dbf::FieldType::Numeric:
            case dbf::FieldType::Float: {
                char digits[24];
                const auto end = std::to_chars(digits, digits + sizeof digits, f.asAmount().raw()).ptr;
                take(std::string_view(digits, static_cast<std::size_t>(end - digits)));
                break;
            }
            case dbf::FieldType::Logical: take(std::string_view(f.asBoolean() ? "T" : "F")); break;
            case dbf::FieldType::Memo: take(std::string_view()); break;
            case dbf::FieldType::Character:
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
        const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(v.size(), 0xFFFF));
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.append(v.data(), n);
    });
}

std::vector<Row> readRows(dbf::Table& table, const std::vector<dbf::FieldDef>& fields) {
    const std::vector<int> map = fieldMap(table, fields);
    std::vector<Row> rows;
    for (table.first(); !table.eof(); table.next()) rows.push_back(readRow(table, map));
    return rows;
}

void copyRecord(dbf::Table& from, dbf::Table& to) {
    for (int i = 0; i < static_cast<int>(to.fieldDefs().size()); ++i) {
        dbf::Field target = to.field(i);
        const int j = from.fieldIndex(target.name());
        if (target.def().type == dbf::FieldType::Memo) continue;
        if (j < 0) {
            target.clear();
            continue;
        }
        dbf::Field source = from.field(j);
        if (source.isNull() || source.def().type == dbf::FieldType::Memo) {
            target.clear();
            continue;
        }
        switch (source.def().type) {
            case dbf::FieldType::Date: target.setDate(source.asDate()); break;
            case dbf::FieldType::Logical: target.setBoolean(source.asBoolean()); break;
            default: target.setString(source.asString()); break;
        }
    }
}

std::string describeError(const std::exception& e) {
    if (auto* f = dynamic_cast<const fs::filesystem_error*>(&e)) {
        std::string text = f->code().message();
        if (!f->path1().empty()) text += " (" + f->path1().string() + ")";
        return text;
    }
    return e.what();
}

namespace {

std::string baseName(const std::string& path) { return fs::path(path).filename().string(); }
std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }
std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

}  // namespace

std::string freshWorkFolder(const std::string& livePath, const std::string& stem, const std::string& stamp,
                            FileSystem& files) {
    const std::string base = paths::join(folderOf(livePath), stem + " " + stamp);
    std::string folder = base;
    for (int n = 2; files.exists(folder); ++n) folder = base + " (" + std::to_string(n) + ")";
    return folder;
}

LiveTableCopy::LiveTableCopy(dbf::Table& live, const std::string& workFolder, FileSystem& files)
    : live_(live), files_(files), folder_(workFolder) {
    live_.close();
    dataPath_ = live_.filePath();
    indexPath_ = paths::findFile(folderOf(dataPath_), stemOf(dataPath_) + ".mdx");
    files_.makeFolder(folder_);
    try {
        dataCopy_ = paths::join(folder_, baseName(dataPath_));
        files_.copyFile(dataPath_, dataCopy_);
        if (indexPath_) {
            indexCopy_ = paths::join(folder_, baseName(*indexPath_));
            files_.copyFile(*indexPath_, indexCopy_);
        }
    } catch (...) {
        files_.removeFolder(folder_);
        throw;
    }
}

LiveTableCopy::~LiveTableCopy() {
    if (kept_.empty()) files_.removeFolder(folder_);
}

bool LiveTableCopy::restore() noexcept {
    try {
        live_.close();
    } catch (...) {
    }
    try {
        files_.copyFile(dataCopy_, dataPath_);
        if (indexPath_) {
            files_.copyFile(indexCopy_, *indexPath_);
        } else if (const auto made = paths::findFile(folderOf(dataPath_), stemOf(dataPath_) + ".mdx")) {
            files_.remove(*made);
        }
        return true;
    } catch (...) {
        kept_ = folder_;
        return false;
    }
}

}  // namespace backup
