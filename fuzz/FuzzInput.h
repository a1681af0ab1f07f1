#pragma once
// One fuzz input is a table and its index in one buffer: a 4-byte little-endian length of the data
// file's bytes, those bytes, then the index file's bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dbf/Dbf.h"

namespace fuzzinput {

inline void split(const std::uint8_t* data, std::size_t size, std::string& dbfBytes, std::string& mdxBytes) {
    if (size < 4) {
        dbfBytes.assign(reinterpret_cast<const char*>(data), size);
        mdxBytes.clear();
        return;
    }
    std::size_t n = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::size_t>(data[3]) << 24);
    n = std::min(n, size - 4);
    dbfBytes.assign(reinterpret_cast<const char*>(data) + 4, n);
    mdxBytes.assign(reinterpret_cast<const char*>(data) + 4 + n, size - 4 - n);
}

inline std::string join(const std::string& dbfBytes, const std::string& mdxBytes) {
    std::string out(4, '\0');
    const auto n = static_cast<std::uint32_t>(dbfBytes.size());
    for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(k)] = static_cast<char>((n >> (8 * k)) & 0xFF);
    return out + dbfBytes + mdxBytes;
}

// Opens the table (without its index when the index is refused) and walks every record in record
// order and in every tag's order, reading every field, searching and filtering. Engine errors are
// expected; anything else (a crash, a read outside a buffer) is the fault the fuzzer looks for.
inline void exercise(const std::string& folder) {
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName("FUZZ");
    try {
        t.open();
    } catch (const dbf::Error& e) {
        if (!e.isIndexError()) return;
        try {
            t.openWithoutIndex();
        } catch (const dbf::Error&) {
            return;
        }
    }
    auto readAll = [&t]() {
        int steps = 0;
        for (t.first(); !t.eof() && steps < 5000; t.next(), ++steps) {
            const int fields = static_cast<int>(t.fieldDefs().size());
            for (int i = 0; i < fields; ++i) {
                dbf::Field f = t.field(i);
                (void)f.asString();
                (void)f.isNull();
                // The reads of the field's own type; the others only now and then (they throw).
                const dbf::FieldType type = f.def().type;
                const bool all = steps % 16 == 0;
                if (all || type == dbf::FieldType::Numeric || type == dbf::FieldType::Float) {
                    try { (void)f.asFloat(); } catch (const dbf::Error&) {}
                    try { (void)f.asAmount(); } catch (const dbf::Error&) {}
                    try { (void)f.asInteger(); } catch (const dbf::Error&) {}
                }
                if (all || type == dbf::FieldType::Date) {
                    try { (void)f.asDate(); } catch (const dbf::Error&) {}
                }
                if (all || type == dbf::FieldType::Logical) {
                    try { (void)f.asBoolean(); } catch (const dbf::Error&) {}
                }
            }
        }
        for (t.last(); !t.bof() && steps < 10000; t.prior(), ++steps) {
        }
    };
    try {
        readAll();
        (void)t.recordCount();
        const auto tags = t.tags();
        for (const auto& tag : tags) {
            t.setIndexName(tag.name);
            readAll();
            t.first();
            if (!t.eof()) {
                const std::string key = t.field(0).asString();
                (void)t.findKey(key.substr(0, 3));
                t.findNearest(key);
            }
        }
        t.setIndexName("");
        if (!t.fieldDefs().empty()) {
            const std::string name = t.fieldDefs()[0].name;
            (void)t.locate(name, "A", {true, true});
            try {
                t.setFilter(name + " >= 'B'");
                t.setFiltered(true);
                readAll();
            } catch (const dbf::Error&) {
            }
        }
        t.close();
    } catch (const dbf::Error&) {
    }
}

}  // namespace fuzzinput
