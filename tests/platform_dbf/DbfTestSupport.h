/*
 * Gives the table tests their files and sample data. A test makes a TempFolder, creates a table in
 * it, opens a dbf::Table on it, fills it with addDeal and reads a field back with column as text.
 * The folder must outlive the table opened in it, so declare it first. The byte helpers go round
 * the table code and look at or replace a file directly.
 */
#pragma once
// A temporary folder per test and a small deal table to work on.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dbf/Dbf.h"

namespace dbftest {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folder.
        path_ = std::filesystem::temp_directory_path() / ("tavrino-dbf-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty vector, so check the size before indexing.
inline std::vector<char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Part of the deal table: serial, game, site, cost, dates, type, a flag.
inline dbf::TableDef dealDef() {
    using dbf::FieldType;
    dbf::TableDef def;
    def.fields = {{"MANF_FORM", FieldType::Character, 18, 0}, {"SERIAL_NUM", FieldType::Character, 8, 0},
                  {"SITE", FieldType::Character, 3, 0},       {"GAME_COST", FieldType::Numeric, 10, 2},
                  {"DATE_CLOSE", FieldType::Date, 8, 0},      {"GAME_TYPE", FieldType::Numeric, 4, 0},
                  {"BOX", FieldType::Character, 5, 0},        {"PAID", FieldType::Logical, 1, 0}};
    def.tags = {{"SERIAL_NUM", "SERIAL_NUM"},
                {"MANF_FORM", "UPPER(MANF_FORM)"},
                {"SITESER", "SITE+SERIAL_NUM"},
                {"GAME_COST", "GAME_COST"},
                {"DATE_CLOSE", "DATE_CLOSE"}};
    return def;
}

// A new table `name` (without extension) of `def` in `dir`, opened on `t`.
inline void createAndOpen(dbf::Table& t, const TempFolder& dir, const std::string& name, const dbf::TableDef& def) {
    dbf::createTable(dir.file(name + ".dbf"), def);
    t.setDatabaseName(dir.path());
    t.setTableName(name);
    t.open();
}

struct Deal {
    std::string form, serial, site;
    double cost;
    core::Date closed;
    int type;
};

// BOX and PAID are left unset. The new record is posted and current on return.
inline void addDeal(dbf::Table& t, const Deal& d) {
    t.append();
    t.field("MANF_FORM").setString(d.form);
    t.field("SERIAL_NUM").setString(d.serial);
    t.field("SITE").setString(d.site);
    t.field("GAME_COST").setFloat(d.cost);
    t.field("DATE_CLOSE").setDate(d.closed);
    t.field("GAME_TYPE").setInteger(d.type);
    t.post();
}

// The values of one field over the visible records in the current order.
inline std::vector<std::string> column(dbf::Table& t, const std::string& field) {
    std::vector<std::string> out;
    // Moves the cursor and leaves it at eof(), so a caller that needs its place must go back to
    // it.
    for (t.first(); !t.eof(); t.next()) out.push_back(t.field(field).asString());
    return out;
}

}  // namespace dbftest
