#pragma once
// The .dbf file layout: header, field descriptors and records (dBase III+/IV).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace dbf::format {

constexpr char kTerminator = 0x0D;
constexpr char kEndMark = 0x1A;
constexpr unsigned char kLanguageAnsi = 0x03;  // Windows ANSI, code page 1252
constexpr int kMdxFlagOffset = 28;
constexpr int kLanguageOffset = 29;

struct Layout {
    std::vector<FieldDef> fields;
    std::vector<int> offsets;     // of each field within a record (after the deletion flag)
    std::vector<char> rawTypes;   // the type byte as stored
    std::uint32_t count = 0;      // as the header says (the file may hold more or fewer)
    int headerLength = 0;
    int recordLength = 0;
    bool hasMdx = false;
    unsigned char language = 0;   // the language byte: the code page of the text
};

// Reads the header of a file's bytes. Throws Error(NotDbf) naming `path` and the fault when the
// bytes are not a dBase table or the header does not agree with itself (its length, the field
// descriptors, their terminator and the record length). The record count is taken as it stands: the
// file may hold more or fewer records (see wholeRecords).
Layout parse(const std::vector<char>& bytes, const std::string& path);
// The same from the first bytes of a file of `fileSize` bytes (at least the header's length when
// the file is that long).
Layout parse(const std::vector<char>& head, std::uint64_t fileSize, const std::string& path);

// The number of whole records a file of `fileSize` bytes holds after its header (an end mark or the
// part of a record cut short are not counted).
std::uint64_t wholeRecords(const Layout& layout, std::uint64_t fileSize);

// A new header (with the terminator) for these fields.
std::vector<char> makeHeader(const std::vector<FieldDef>& fields, const std::vector<TagDef>& tags,
                             std::uint32_t count);
// Checks and normalises a field list for a new table (names in capitals, fixed widths of L and D).
// Throws Error(BadDefinition) naming `path`.
std::vector<FieldDef> checkFields(const std::vector<FieldDef>& fields, const std::string& path);

// Writes the last-update date (today) and the record count into header bytes 1..7.
void stampHeader(char* header7, std::uint32_t count);

}  // namespace dbf::format
