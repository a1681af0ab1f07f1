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

struct Layout {
    std::vector<FieldDef> fields;
    std::vector<int> offsets;     // of each field within a record (after the deletion flag)
    std::vector<char> rawTypes;   // the type byte as stored (unknown types read as text)
    std::uint32_t count = 0;
    int headerLength = 0;
    int recordLength = 0;
    bool hasMdx = false;
};

// Reads the header of a file's bytes. Throws Error(NotDbf) naming `path` when the bytes are not a
// dBase table or the header does not fit the size.
Layout parse(const std::vector<char>& bytes, const std::string& path);
// The same from the first bytes of a file of `fileSize` bytes (at least the header's length when
// the file is that long).
Layout parse(const std::vector<char>& head, std::uint64_t fileSize, const std::string& path);

// A new header (with the terminator) for these fields.
std::vector<char> makeHeader(const std::vector<FieldDef>& fields, const std::vector<TagDef>& tags,
                             std::uint32_t count);
// Checks and normalises a field list for a new table (names in capitals, fixed widths of L and D).
// Throws Error(BadDefinition) naming `path`.
std::vector<FieldDef> checkFields(const std::vector<FieldDef>& fields, const std::string& path);

// Writes the last-update date (today) and the record count into header bytes 1..7.
void stampHeader(char* header7, std::uint32_t count);

}  // namespace dbf::format
