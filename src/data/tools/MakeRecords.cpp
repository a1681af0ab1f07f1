// Writes data/Records.h, the typed record struct of every table, from the table declarations.
// Run by the build before any library that reads or writes records is compiled, so a field added,
// renamed or retyped in the declarations changes the structs with it.
//
// The header is rewritten only when its text changes, so a build after an unrelated change to the
// declarations recompiles nothing.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/Schemas.h"

namespace fs = std::filesystem;

namespace {

std::string memberType(const dbf::FieldDef& f) {
    switch (f.type) {
        case dbf::FieldType::Character: return "std::string";
        case dbf::FieldType::Date: return "core::Date";
        case dbf::FieldType::Logical: return "bool";
        case dbf::FieldType::Numeric:
        case dbf::FieldType::Float:
            if (f.decimals > 0) return "core::Amount";
            // Up to nine digits fit an int; wider whole numbers (counts, check numbers) take 64 bits.
            return f.width <= 9 ? "int" : "std::int64_t";
        case dbf::FieldType::Memo:
            // The program keeps no memo text; a declaration that gains one must say how it is read.
            break;
    }
    throw std::runtime_error("the field " + f.name + " has a type no record member stands for");
}

std::string initializer(const std::string& type) {
    if (type == "bool") return " = false";
    if (type == "int" || type == "std::int64_t") return " = 0";
    return "";
}

// The note as a C++ comment, folded at about 110 columns.
void writeNote(std::ostream& out, const std::string& note) {
    std::istringstream words(note);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && line.size() + 1 + word.size() > 100) {
            out << "    // " << line << "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out << "    // " << line << "\n";
}

void writeRecord(std::ostream& out, const data::TableSchema& t) {
    const std::string record = t.moduleName + "Record";
    out << "// The record of " << t.name << ".\n";
    out << "struct " << record << " {\n";
    out << "    static constexpr const char* kTable = \"" << t.name << "\";\n\n";
    for (std::size_t i = 0; i < t.def.fields.size(); ++i) {
        const dbf::FieldDef& f = t.def.fields[i];
        if (!t.notes[i].empty()) writeNote(out, t.notes[i]);
        const std::string type = memberType(f);
        out << "    " << type << " " << f.name << initializer(type) << ";\n";
    }
    out << "\n    bool operator==(const " << record << "&) const = default;\n\n";
    out << "    // The field names in the table's field order.\n";
    out << "    static constexpr std::array<const char*, " << t.def.fields.size() << "> kFieldNames{";
    for (std::size_t i = 0; i < t.def.fields.size(); ++i) out << (i ? ", " : "") << "\"" << t.def.fields[i].name << "\"";
    out << "};\n\n";
    out << "    // Calls f(field name, member) for every field, in the table's field order.\n";
    out << "    template <class Self, class F>\n";
    out << "    static void forEachField(Self& r, F&& f) {\n";
    for (const dbf::FieldDef& f : t.def.fields) out << "        f(\"" << f.name << "\", r." << f.name << ");\n";
    out << "    }\n";
    out << "    // The current record of the table (its fields found by name once per opening of the table).\n";
    out << "    static " << record << " read(dbf::Table& t) {\n";
    out << "        thread_local FieldPositions<kFieldNames.size()> positions;\n";
    out << "        " << record << " r;\n";
    out << "        forEachField(r, FieldReader{t, positions.of(t, kFieldNames)});\n";
    out << "        return r;\n";
    out << "    }\n";
    out << "    // Every field into the record buffer of the table (in Edit or Insert state); not posted.\n";
    out << "    void write(dbf::Table& t) const {\n";
    out << "        thread_local FieldPositions<kFieldNames.size()> positions;\n";
    out << "        forEachField(*this, FieldWriter{t, positions.of(t, kFieldNames)});\n";
    out << "    }\n";
    out << "};\n\n";

    out << "// The fields of " << t.name << ", one at a time.\n";
    out << "namespace " << t.name << " {\n";
    for (const dbf::FieldDef& f : t.def.fields)
        out << "inline constexpr FieldKey<" << memberType(f) << "> " << f.name << "{\"" << f.name << "\"};\n";
    out << "}  // namespace " << t.name << "\n\n";
}

std::string header() {
    std::ostringstream out;
    out << "#pragma once\n"
           "// The typed records of the tables, one struct per table with a member per field named as the field.\n"
           "// Made by the build (src/data/tools/MakeRecords.cpp) from the declarations of src/data/Schemas.cpp;\n"
           "// do not edit. Reading and writing: data/RecordIO.h; changing a record: data/RecordEdit.h.\n\n"
           "#include <array>\n#include <cstdint>\n#include <string>\n#include <tuple>\n\n"
           "#include \"core/Amount.h\"\n#include \"core/Date.h\"\n#include \"data/RecordIO.h\"\n"
           "#include \"platform/dbf/Dbf.h\"\n\n"
           "namespace data {\n\n";
    std::string all;
    for (const data::TableSchema& t : data::allSchemas()) {
        writeRecord(out, t);
        all += std::string(all.empty() ? "" : ", ") + t.moduleName + "Record";
    }
    out << "// Every record struct, in the order of the declarations.\n";
    out << "using AllRecords = std::tuple<" << all << ">;\n\n";
    out << "}  // namespace data\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <header to write>\n";
        return 2;
    }
    const fs::path target = argv[1];
    try {
        const std::string text = header();
        if (fs::exists(target)) {
            std::ifstream in(target, std::ios::binary);
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return 0;
        }
        fs::create_directories(target.parent_path());
        const fs::path fresh = target.string() + ".new";
        {
            std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush()) throw std::runtime_error("cannot write " + fresh.string());
        }
        fs::rename(fresh, target);
    } catch (const std::exception& e) {
        std::cerr << "writing the record structs into " << target.string() << " failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
