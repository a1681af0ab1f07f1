#pragma once
// The writing fuzz target's run over one input: a table and its index (perhaps damaged) are opened
// through the repair, changed by a script of operations (append, edit, delete, pack, move, reopen,
// change of tag, flush), closed and opened again. Engine errors are expected; a table that this engine
// wrote and closed but cannot open again in step with every record visible in every tag's order is a
// fault, returned in words (a crash or a read outside a buffer is found by the sanitizers).
//
// Input: one byte N, N bytes of script, then a table and its index as the reading target takes them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/dbf/Repair.h"

namespace fuzzwrite {

namespace detail {

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The tags a program would declare for such a table: one on its first field that can be a key, and
// one on the capitals of its first text field.
inline std::vector<dbf::TagDef> declaredFor(const std::vector<dbf::FieldDef>& fields) {
    std::vector<dbf::TagDef> tags;
    for (const dbf::FieldDef& f : fields)
        if (f.type != dbf::FieldType::Logical && f.type != dbf::FieldType::Memo) {
            tags.push_back({"FIRST", f.name});
            break;
        }
    for (const dbf::FieldDef& f : fields)
        if (f.type == dbf::FieldType::Character) {
            tags.push_back({"UP", "UPPER(" + f.name + ")"});
            break;
        }
    return tags;
}

// A value for field `i` made from the script byte `b`.
inline void setValue(dbf::Table& t, int i, unsigned char b) {
    dbf::Field f = t.field(i);
    switch (f.def().type) {
        case dbf::FieldType::Character: f.setString(std::string(1 + b % 5, static_cast<char>('A' + b % 26)) + "\xC3\xA9"); break;
        case dbf::FieldType::Numeric:
        case dbf::FieldType::Float: f.setInteger(static_cast<int>(b) - 128); break;
        case dbf::FieldType::Date: f.setDate(b % 7 ? core::Date::fromYmd(1990 + b % 40, 1 + b % 12, 1 + b % 28) : core::Date()); break;
        case dbf::FieldType::Logical: f.setBoolean(b & 1); break;
        case dbf::FieldType::Memo: break;
    }
}

// Every tag's order walks over every visible record; the fault otherwise.
inline std::string everyTagComplete(dbf::Table& t) {
    const std::int64_t n = t.recordCount();
    const std::vector<dbf::TagDef> tags = t.tags();
    for (const dbf::TagDef& tag : tags) {
        t.setIndexName(tag.name);
        std::int64_t seen = 0;
        for (t.first(); !t.eof() && seen <= n; t.next()) ++seen;
        if (seen != n) return "a tag's order does not hold every record";
    }
    t.setIndexName("");
    return {};
}

}  // namespace detail

// Runs one input in `dir` (emptied first); the fault found, or "" when none.
inline std::string exercise(const std::uint8_t* data, std::size_t size, const std::string& dir) {
    using namespace detail;
    if (size < 1) return {};
    const std::size_t scriptLength = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t* script = data + 1;
    std::string dbfBytes, mdxBytes;
    fuzzinput::split(data + 1 + scriptLength, size - 1 - scriptLength, dbfBytes, mdxBytes);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(e.path(), ec);
    writeFile(dir + "/FUZZ.dbf", dbfBytes);
    if (!mdxBytes.empty()) writeFile(dir + "/FUZZ.mdx", mdxBytes);

    std::vector<dbf::TagDef> declared;
    try {
        declared = declaredFor(dbf::readFieldDefs(dir + "/FUZZ.dbf"));
    } catch (const dbf::Error&) {
        return {};
    }
    dbf::Table t;
    t.setDatabaseName(dir);
    t.setTableName("FUZZ");
    try {
        dbf::openRepaired(t, declared);
    } catch (const dbf::Error&) {
        return {};  // refused as it is: nothing to write into
    }

    std::int64_t expected = t.recordCount();
    for (std::size_t k = 0; k < scriptLength; ++k) {
        const unsigned char op = script[k];
        const unsigned char arg = k + 1 < scriptLength ? script[k + 1] : 0;
        const int fields = static_cast<int>(t.fieldDefs().size());
        try {
            switch (op % 9) {
                case 0:
                case 1: {  // append a record
                    t.append();
                    for (int i = 0; i < fields; ++i) setValue(t, i, static_cast<unsigned char>(arg + i));
                    t.post();
                    ++expected;
                    break;
                }
                case 2:  // edit the current record
                    if (t.eof() && t.bof()) break;
                    t.edit();
                    setValue(t, arg % fields, arg);
                    t.post();
                    break;
                case 3: {  // delete the current record
                    if (t.isEmpty() || t.recNo() == 0) break;
                    t.deleteRecord();
                    --expected;
                    break;
                }
                case 4: t.pack(); break;
                case 5: t.moveBy(static_cast<int>(arg % 7) - 3); break;
                case 6:  // close and open again through the repair: what the engine wrote opens
                    t.close();
                    try {
                        dbf::openRepaired(t, declared);
                    } catch (const dbf::Error& e) {
                        return std::string("a table written and closed by the engine cannot be opened again: ") + e.what();
                    }
                    break;
                case 7: t.setIndexName(t.indexName().empty() && !t.tags().empty() ? t.tags()[0].name : ""); break;
                case 8: t.flush(); break;
            }
        } catch (const dbf::Error&) {
            t.cancel();
            if (!t.active()) return {};
        }
    }
    if (t.recordCount() != expected) return "the records visible differ from those posted and deleted";
    try {
        t.close();
    } catch (const dbf::Error&) {
        return {};
    }
    // What this engine wrote and closed opens again in step, with every record.
    t.setIndexName("");
    dbf::RepairReport again;
    try {
        again = dbf::openRepaired(t, declared);
    } catch (const dbf::Error& e) {
        return std::string("a table written and closed by the engine cannot be opened again: ") + e.what();
    }
    if (again.repaired()) return "a table written and closed by the engine needed a repair";
    if (t.recordCount() != expected) return "records were lost or gained over the close";
    const std::string incomplete = everyTagComplete(t);
    t.close();
    return incomplete;
}

}  // namespace fuzzwrite
