// libFuzzer target that writes: a table and its index (perhaps damaged) are opened through the
// repair, changed by a script of operations (append, edit, delete, pack, move, reopen, change of
// tag, flush), closed and opened again. Engine errors are expected; a crash, a read outside a buffer,
// or a table that this engine wrote and closed but cannot open again in step with every record
// visible in every tag's order is the fault it looks for (scripts/fuzz builds and runs it).
//
// Input: one byte N, N bytes of script, then a table and its index as the reading target takes them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFiles.h"
#include "FuzzInput.h"
#include "platform/dbf/Repair.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "write fuzz: %s\n", what);
    std::abort();
}

// The tags a program would declare for such a table: one on its first field that can be a key, and
// one on the capitals of its first text field.
std::vector<dbf::TagDef> declaredFor(const std::vector<dbf::FieldDef>& fields) {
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
void setValue(dbf::Table& t, int i, unsigned char b) {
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

// Every tag's order walks over every visible record.
void expectEveryTagComplete(dbf::Table& t) {
    const std::int64_t n = t.recordCount();
    const std::vector<dbf::TagDef> tags = t.tags();
    for (const dbf::TagDef& tag : tags) {
        t.setIndexName(tag.name);
        std::int64_t seen = 0;
        for (t.first(); !t.eof() && seen <= n; t.next()) ++seen;
        if (seen != n) fault("a tag's order does not hold every record");
    }
    t.setIndexName("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t scriptLength = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t* script = data + 1;
    std::string dbfBytes, mdxBytes;
    fuzzinput::split(data + 1 + scriptLength, size - 1 - scriptLength, dbfBytes, mdxBytes);
    const std::string dir = fuzzfiles::folder();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(e.path(), ec);
    fuzzfiles::write(dir + "/FUZZ.dbf", dbfBytes);
    if (!mdxBytes.empty()) fuzzfiles::write(dir + "/FUZZ.mdx", mdxBytes);

    std::vector<dbf::TagDef> declared;
    try {
        declared = declaredFor(dbf::readFieldDefs(dir + "/FUZZ.dbf"));
    } catch (const dbf::Error&) {
        return 0;
    }
    dbf::Table t;
    t.setDatabaseName(dir);
    t.setTableName("FUZZ");
    try {
        dbf::openRepaired(t, declared);
    } catch (const dbf::Error&) {
        return 0;  // refused as it is: nothing to write into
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
                        std::fprintf(stderr, "%s\n", e.what());
                        fault("a table written and closed by the engine cannot be opened again");
                    }
                    break;
                case 7: t.setIndexName(t.indexName().empty() && !t.tags().empty() ? t.tags()[0].name : ""); break;
                case 8: t.flush(); break;
            }
        } catch (const dbf::Error&) {
            t.cancel();
            if (!t.active()) return 0;
        }
    }
    if (t.recordCount() != expected) fault("the records visible differ from those posted and deleted");
    try {
        t.close();
    } catch (const dbf::Error&) {
        return 0;
    }
    // What this engine wrote and closed opens again in step, with every record.
    t.setIndexName("");
    dbf::RepairReport again;
    try {
        again = dbf::openRepaired(t, declared);
    } catch (const dbf::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fault("a table written and closed by the engine cannot be opened again");
    }
    if (again.repaired()) fault("a table written and closed by the engine needed a repair");
    if (t.recordCount() != expected) fault("records were lost or gained over the close");
    expectEveryTagComplete(t);
    t.close();
    return 0;
}
