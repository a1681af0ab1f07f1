#pragma once
// Small distributor invoice files for the tests, written through the engine.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace diskposttest {

using Row = std::map<std::string, std::string>;

// The fields a distributor's file carries, wider than the program keeps them, and one it ignores.
inline std::vector<dbf::FieldDef> diskPostFields() {
    using T = dbf::FieldType;
    return {{"GNAME", T::Character, 30},   {"MFCID", T::Character, 2},    {"DIST_ID", T::Character, 6},
            {"PARTNO", T::Character, 20},  {"GTYPE", T::Numeric, 2},      {"SERNO", T::Character, 12},
            {"GCOST", T::Numeric, 10, 2},  {"SITENO", T::Character, 14},  {"INV_NUM", T::Character, 12},
            {"PLCOST", T::Numeric, 6, 2},  {"PLNOS", T::Numeric, 8},      {"IDLGRS", T::Numeric, 10, 2},
            {"IDLPRZ", T::Numeric, 10, 2}, {"DPURCH", T::Date, 8},        {"LASTSALE", T::Numeric, 8, 2},
            {"EXTRA", T::Character, 5}};
}

// A deal of invoice "inv77" of distributor 12 for site 001 of organization 12345, its game name and
// form number as long as the program keeps them (26 and 15 characters).
inline Row goodRow() {
    return {{"GNAME", "MEGABUCKS BONANZA DELUXE 6"}, {"MFCID", "ab"}, {"DIST_ID", "12"},
            {"PARTNO", "px-123456789012"}, {"GTYPE", "3"}, {"SERNO", " A123456"}, {"GCOST", "41.50"},
            {"SITENO", "12345-001"}, {"INV_NUM", "inv77"}, {"PLCOST", "1.00"}, {"PLNOS", "2400"},
            {"IDLGRS", "2400.00"}, {"IDLPRZ", "1800.00"}, {"DPURCH", "03/15/2024"}, {"LASTSALE", "0"}};
}

// Writes `rows` as the table `fileName` in `folder`; the records numbered in `deleted` (1-based) are
// marked deleted.
inline void writeDiskPost(const std::string& folder, const std::string& fileName, const std::vector<Row>& rows,
                          const std::vector<dbf::FieldDef>& fields = diskPostFields(),
                          const std::vector<int>& deleted = {}) {
    dbf::createTable(folder + "/" + fileName, dbf::TableDef{fields, {}});
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName(fileName);
    t.open();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.append();
        for (const auto& [name, value] : rows[i])
            if (t.hasField(name)) t.field(name).setString(value);
        t.post();
        for (int d : deleted)
            if (d == static_cast<int>(i) + 1) t.deleteRecord();
    }
    t.close();
}

// The header's record count and the lengths of a file written above.
struct Shape {
    std::uint32_t count = 0;
    int headerLength = 0;
    int recordLength = 0;
};
inline Shape shapeOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[12] = {};
    in.read(reinterpret_cast<char*>(h), 12);
    return {static_cast<std::uint32_t>(h[4] | (h[5] << 8) | (h[6] << 16) | (h[7] << 24)), h[8] | (h[9] << 8),
            h[10] | (h[11] << 8)};
}
// Writes `count` into the header as another program might have left it.
inline void setHeaderCount(const std::string& path, std::uint32_t count) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4);
    for (int k = 0; k < 4; ++k) f.put(static_cast<char>((count >> (8 * k)) & 0xFF));
}
// Cuts the file after `bytes` bytes of its record `record` (1-based): the file a copy or a download
// stopped inside that record leaves.
inline void cutInsideRecord(const std::string& path, int record, int bytes) {
    const Shape s = shapeOf(path);
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(s.headerLength + (record - 1) * s.recordLength + bytes));
}

}  // namespace diskposttest
