/*
 * Builds a throwaway organization on a temporary drive and gives tests the means to alter it and
 * compare its state. The constructor writes the base files, opens a route to them through the
 * alias "TAVRINO", and fills the set's tables. Tests then read states as text with the snapshots
 * or as raw bytes with folderBytes, and change records between two readings. The counter filled_
 * runs through all inserted records, whichever table they go to. FailingRename stands apart and
 * makes one chosen rename fail.
 */
#include "Fixture.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "backup/SetFiles.h"
#include "data/Schemas.h"
#include "platform/shell/Paths.h"
#include "support/BaseFiles.h"

namespace fs = std::filesystem;

namespace backuptest {

Organization::Organization() : aliases(std::make_shared<dbf::Aliases>()) {
    dataFolder = folder("ZIRIVIRO/12345");
    backFolder = folder("ZIRIVIRO/BackUp12345");
    test::writeBaseFiles(dataFolder);
    aliases->add("TAVRINO", dataFolder);
    for (const std::string& file : data::baseFileNames()) {
        const std::string name = data::tableOfBaseFile(file);
        if (name.empty()) continue;
        auto t = std::make_unique<dbf::Table>();
        t->setAliases(aliases);
        t->setDatabaseName("TAVRINO");
        t->setTableName(file);
        tables_[name] = std::move(t);
    }
    FromTo.setAliases(aliases);
    FromTo.setDatabaseName("Temporary");
    FromTo.setTableName("FLAGNOTE.dbf");
    // Comes last because fill looks tables up in tables_. File Z gets one record, the others
    // three.
    for (const backup::SetFile& f : backup::setFiles()) fill(f.table, f.letter == 'Z' ? 1 : 3);
}

dbf::Table& Organization::table(const std::string& name) { return *tables_.at(name); }

backup::LiveTables Organization::live() {
    // The lambda holds `this`, so it must not outlive the Organization; an unknown name throws
    // std::out_of_range from at().
    return [this](const std::string& name) -> dbf::Table& { return table(name); };
}

std::string Organization::folder(const std::string& relative) {
    const std::string path = paths::join(drive.path(), relative);
    fs::create_directories(path);
    return path.back() == paths::separator() ? path : path + paths::separator();
}

void Organization::attach(const std::string& folder) {
    aliases->remove("TESTSET");
    aliases->add("TESTSET", folder);
    // Closed before its database name changes; the table name stays as it was.
    FromTo.close();
    FromTo.setDatabaseName("TESTSET");
}

namespace {

// A made-up value for field i of record n that fits the field.
void setSample(dbf::Field f, const dbf::FieldDef& d, int n, int i) {
    switch (d.type) {
        case dbf::FieldType::Character: {
            std::string v = std::to_string(n) + d.name;
            // The number stands first so that cutting to the width keeps it: n = 12, name SITE,
            // width 3 gives "12S".
            f.setString(v.substr(0, static_cast<std::size_t>(d.width)));
            break;
        }
        case dbf::FieldType::Numeric:
        case dbf::FieldType::Float: {
            // Places before the point, less one for a sign: width 15 with 4 decimals gives 15 - 5
            // - 1 = 9. Below three places only n's last digit is used.
            const int digits = d.width - (d.decimals ? d.decimals + 1 : 0) - 1;
            const int whole = digits >= 3 ? n * 7 + i : n % 10;
            f.setFloat(whole + (d.decimals >= 2 ? 0.25 : 0.0));
            break;
        }
        case dbf::FieldType::Logical: f.setBoolean((n + i) % 2 == 0); break;
        // Month stays in 1 to 12 and day in 1 to 28, so the date exists in every month: n = 14, i
        // = 30 gives 3 March.
        case dbf::FieldType::Date: f.setDate(core::Date::fromYmd(2024, 1 + n % 12, 1 + i % 28)); break;
        case dbf::FieldType::Memo: break;
    }
}

}  // namespace

void Organization::fill(const std::string& name, int count) {
    dbf::Table& t = table(name);
    const bool wasActive = t.active();
    t.open();
    for (int r = 0; r < count; ++r) {
        const int n = ++filled_;
        t.append();
        for (int i = 0; i < static_cast<int>(t.fieldDefs().size()); ++i)
            setSample(t.field(i), t.fieldDefs()[static_cast<std::size_t>(i)], n, i);
        t.post();
    }
    if (!wasActive) t.close();
}

Snapshot Organization::snapshot(const std::string& name) {
    dbf::Table& t = table(name);
    const bool wasActive = t.active();
    t.open();
    const std::string index = t.indexName();
    // Without an index the rows come in record order, so snapshots compare equal whatever index
    // the table object was on.
    t.setIndexName("");
    Snapshot s;
    for (t.first(); !t.eof(); t.next()) {
        std::string row;
        for (int i = 0; i < static_cast<int>(t.fieldDefs().size()); ++i) row += t.field(i).asString() + "|";
        s.push_back(row);
    }
    t.setIndexName(index);
    if (!wasActive) t.close();
    return s;
}

std::map<std::string, Snapshot> Organization::snapshotAll() {
    std::map<std::string, Snapshot> all;
    for (const backup::SetFile& f : backup::setFiles()) all[f.table] = snapshot(f.table);
    return all;
}

void Organization::changeEverything() {
    for (const backup::SetFile& f : backup::setFiles()) {
        dbf::Table& t = table(f.table);
        t.open();
        // Makes first and last go by record order. The index name is left empty afterwards.
        t.setIndexName("");
        t.first();
        t.edit();
        if (t.fieldDefs()[0].type == dbf::FieldType::Character)
            t.field(0).setString("CHANGED");
        else
            setSample(t.field(0), t.fieldDefs()[0], 500 + ++filled_, 3);
        t.post();
        // Z holds a single record at first, so deleting the last would remove the one just edited.
        // With the record added below, Z goes from 1 to 2 and the others stay at 3.
        if (f.letter != 'Z') {
            t.last();
            t.deleteRecord();
            t.pack();
        }
        t.close();
        fill(f.table, 1);
    }
}

core::Date Organization::backDate() {
    dbf::Table& t = table("FLAGNOTE");
    t.open();
    t.first();
    const core::Date d = t.field("BACK_DATE").asDate();
    t.close();
    return d;
}

namespace {

void editSettings(dbf::Table& t, const std::function<void(dbf::Table&)>& change) {
    t.open();
    t.first();
    t.edit();
    change(t);
    t.post();
    t.close();
}

}  // namespace

void Organization::setSetting(const std::string& field, core::Date value) {
    editSettings(table("FLAGNOTE"), [&](dbf::Table& t) { t.field(field).setDate(value); });
}

void Organization::setSetting(const std::string& field, bool value) {
    editSettings(table("FLAGNOTE"), [&](dbf::Table& t) { t.field(field).setBoolean(value); });
}

// Has its own name because a string literal given to setSetting would choose the bool overload
// over a std::string one.
void Organization::setSettingText(const std::string& field, const std::string& value) {
    editSettings(table("FLAGNOTE"), [&](dbf::Table& t) { t.field(field).setString(value); });
}

void FailingRename::rename(const std::string& from, const std::string& to) {
    // Counts attempts, so later renames, such as those of a rollback, go through. A failAt_ of 0
    // never fails, since the first count is 1.
    if (++count_ == failAt_)
        throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::no_space_on_device));
    backup::FileSystem::rename(from, to);
}

std::map<std::string, std::string> Organization::folderBytes(const std::string& folder) {
    std::map<std::string, std::string> bytes;
    for (const auto& e : fs::directory_iterator(folder)) {
        // Subfolders are skipped, so their contents don't enter the comparison.
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        bytes[e.path().filename().string()] = s.str();
    }
    return bytes;
}

}  // namespace backuptest
