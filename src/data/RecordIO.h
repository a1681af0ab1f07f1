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
// A field is found by name once per opening of the table (Table::openingId) and read by its position
// afterwards: a scan never compares field names record by record. A table opened again, on the same
// file or on another one of another layout, has its fields found anew.
//
// Errors are the engine's: a field the file lacks (UnknownField), no current record, a number that
// does not fit its field (ValueDoesNotFit). Nothing here catches them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace data {

inline void readField(dbf::Field f, std::string& v) { v = f.asString(); }
inline void readField(dbf::Field f, core::Amount& v) { v = f.asAmount(); }
inline void readField(dbf::Field f, core::Date& v) { v = f.asDate(); }
inline void readField(dbf::Field f, bool& v) { v = f.asBoolean(); }
inline void readField(dbf::Field f, int& v) { v = static_cast<int>(f.asInteger()); }
inline void readField(dbf::Field f, std::int64_t& v) { v = f.asInteger(); }

inline void writeField(dbf::Field f, const std::string& v) { f.setString(v); }
inline void writeField(dbf::Field f, core::Amount v) { f.setAmount(v); }
inline void writeField(dbf::Field f, core::Date v) {
    if (v.isEmpty()) f.clear();
    else f.setDate(v);
}
inline void writeField(dbf::Field f, bool v) { f.setBoolean(v); }
inline void writeField(dbf::Field f, int v) { f.setInteger(v); }
inline void writeField(dbf::Field f, std::int64_t v) { f.setInteger(v); }

// Writes `v` unless the field already reads as `v`, so that a field a change leaves alone keeps its
// bytes (see ChangedFieldWriter below).
template <class T>
void writeFieldIfChanged(dbf::Field f, const T& v) {
    bool same = false;
    try {
        T held{};
        readField(f, held);
        same = held == v;
    } catch (const dbf::Error&) {
    }
    if (!same) writeField(f, v);
}

// The field at `position` (found by `name` for this opening), or, when the position is unknown (-1:
// the file lacks the field, or the table is closed), the field by name, which raises the engine's
// error.
inline dbf::Field fieldAt(dbf::Table& t, int position, const char* name) {
    return position >= 0 ? t.field(position) : t.field(std::string(name));
}

// The position of one field in one opening of a table, found on first use and again whenever the
// table was opened anew.
struct FieldPosition {
    std::uint64_t opening = 0;
    int index = -1;

    int of(const dbf::Table& t, const char* name) {
        const std::uint64_t now = t.openingId();
        if (now != opening || now == 0) {
            index = t.fieldIndex(name);
            opening = now;
        }
        return index;
    }
};

// The positions of all the fields of a record struct in one opening of a table, likewise.
template <std::size_t N>
struct FieldPositions {
    std::uint64_t opening = 0;
    std::array<int, N> index{};

    const int* of(const dbf::Table& t, const std::array<const char*, N>& names) {
        const std::uint64_t now = t.openingId();
        if (now != opening || now == 0) {
            for (std::size_t i = 0; i < N; ++i) index[i] = t.fieldIndex(names[i]);
            opening = now;
        }
        return index.data();
    }
};

// One field of one table, typed: for a look-up or filter that reads a field or two of each record,
// and for the few writers that set one field of a record (inside a RecordEdit).
template <class T>
struct FieldKey {
    const char* name;
    // Where the field was last found (a key is used by one thread at a time: the program's).
    mutable FieldPosition position{};

    T get(dbf::Table& t) const {
        T v{};
        readField(fieldAt(t, position.of(t, name), name), v);
        return v;
    }
    // In a record being edited, a value the field already holds leaves its bytes as they were.
    void set(dbf::Table& t, const T& v) const {
        const dbf::Field f = fieldAt(t, position.of(t, name), name);
        if (t.state() == dbf::State::Edit) writeFieldIfChanged(f, v);
        else writeField(f, v);
    }
    // Whether the table's file has the field (a file of an older layout may lack it).
    bool in(const dbf::Table& t) const { return position.of(t, name) >= 0; }
};

// The visitors the record structs read and write themselves with, the fields' positions found.
struct FieldReader {
    dbf::Table& t;
    const int* position;
    template <class T>
    void operator()(const char* name, T& member) {
        readField(fieldAt(t, *position++, name), member);
    }
};
struct FieldWriter {
    dbf::Table& t;
    const int* position;
    template <class T>
    void operator()(const char* name, const T& member) {
        writeField(fieldAt(t, *position++, name), member);
    }
};

// Writes into the record buffer of a record in Edit state only the fields whose value differs from what
// the buffer holds: a field left alone keeps its bytes as they were (a blank number, a blank logical, a
// number another program wrote with other blanks or decimals around it). A field that does not read
// (a number too large for an amount, a date that is none) is written.
struct ChangedFieldWriter {
    dbf::Table& t;
    const int* position;
    template <class T>
    void operator()(const char* name, const T& member) {
        writeFieldIfChanged(fieldAt(t, *position++, name), member);
    }
};
template <class Record>
void writeChangedFields(dbf::Table& t, const Record& r) {
    thread_local FieldPositions<Record::kFieldNames.size()> positions;
    Record::forEachField(r, ChangedFieldWriter{t, positions.of(t, Record::kFieldNames)});
}

// An editor's record to store, with what the person did not change kept as it was read. An editor shows
// a record's values as texts (an amount to the cent, a date in full, a text trimmed) and reads them back
// when saving: `fromShown` is what the texts as first shown read back as, `fromTyped` what the texts read
// back as now. Each field whose value the person left as shown takes its value from `asRead`, so that
// 23.1250 shown as "23.13" and saved untouched stays 23.1250, and a blank date stays blank; the other
// fields are `fromTyped`'s.
template <class Record>
Record keepUnedited(const Record& asRead, const Record& fromShown, const Record& fromTyped) {
    std::vector<const void*> read, shown;
    Record::forEachField(asRead, [&read](const char*, const auto& member) { read.push_back(&member); });
    Record::forEachField(fromShown, [&shown](const char*, const auto& member) { shown.push_back(&member); });
    Record out = fromTyped;
    std::size_t i = 0;
    Record::forEachField(out, [&](const char*, auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if (member == *static_cast<const T*>(shown[i])) member = *static_cast<const T*>(read[i]);
        ++i;
    });
    return out;
}

}  // namespace data
