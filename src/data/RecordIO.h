#pragma once
// Typed reading and writing of one field of a table's current record, for the record structs and
// field keys of data/Records.h (made by the build from the table declarations).
//
// Member types follow the field types: text -> std::string (without trailing blanks), numbers with
// decimals -> core::Amount (rounded to the nearest ten-thousandth, as Field::asAmount), whole numbers
// -> int (small integers) or std::int64_t (counts), dates -> core::Date, logicals -> bool. A date
// field left blank reads as the empty date and an empty date writes a blank field, so "no date" stays
// apart from the null date 01/01/2000. A blank number reads as 0 and a blank logical as false.
//
// Errors are the engine's: a field the file lacks (UnknownField), no current record, a number that
// does not fit its field (ValueDoesNotFit). Nothing here catches them.

#include <cstdint>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace data {

inline void readField(dbf::Table& t, const char* name, std::string& v) { v = t.field(name).asString(); }
inline void readField(dbf::Table& t, const char* name, core::Amount& v) { v = t.field(name).asAmount(); }
inline void readField(dbf::Table& t, const char* name, core::Date& v) { v = t.field(name).asDate(); }
inline void readField(dbf::Table& t, const char* name, bool& v) { v = t.field(name).asBoolean(); }
inline void readField(dbf::Table& t, const char* name, int& v) { v = static_cast<int>(t.field(name).asInteger()); }
inline void readField(dbf::Table& t, const char* name, std::int64_t& v) { v = t.field(name).asInteger(); }

inline void writeField(dbf::Table& t, const char* name, const std::string& v) { t.field(name).setString(v); }
inline void writeField(dbf::Table& t, const char* name, core::Amount v) { t.field(name).setAmount(v); }
inline void writeField(dbf::Table& t, const char* name, core::Date v) {
    if (v.isEmpty()) t.field(name).clear();
    else t.field(name).setDate(v);
}
inline void writeField(dbf::Table& t, const char* name, bool v) { t.field(name).setBoolean(v); }
inline void writeField(dbf::Table& t, const char* name, int v) { t.field(name).setInteger(v); }
inline void writeField(dbf::Table& t, const char* name, std::int64_t v) { t.field(name).setInteger(v); }

// One field of one table, typed: for a look-up or filter that reads a field or two of each record,
// and for the few writers that set one field of a record (inside a RecordEdit).
template <class T>
struct FieldKey {
    const char* name;

    T get(dbf::Table& t) const {
        T v{};
        readField(t, name, v);
        return v;
    }
    void set(dbf::Table& t, const T& v) const { writeField(t, name, v); }
    // Whether the table's file has the field (a file of an older layout may lack it).
    bool in(const dbf::Table& t) const { return t.hasField(name); }
};

// The visitors the record structs read and write themselves with.
struct FieldReader {
    dbf::Table& t;
    template <class T>
    void operator()(const char* name, T& member) const {
        readField(t, name, member);
    }
};
struct FieldWriter {
    dbf::Table& t;
    template <class T>
    void operator()(const char* name, const T& member) const {
        writeField(t, name, member);
    }
};

}  // namespace data
