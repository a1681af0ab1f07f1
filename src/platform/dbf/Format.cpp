/*
 * Reads, checks and builds table headers purely in memory; opening and writing files is left to
 * the callers. Reading walks the field descriptors with a running offset and refuses a header
 * whose parts disagree. For a new table the field list goes through checkFields first, and the
 * list it returns goes to makeHeader, which relies on those checks and repeats none of them. Every
 * refusal is thrown as an Error that carries the path.
 */
#include "platform/dbf/Format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/dbf/CodePage.h"
#include "platform/dbf/LittleEndian.h"

namespace dbf::format {
namespace {

using le::get16;
using le::get32;

[[noreturn]] void notDbf(const std::string& path, const std::string& why) {
    throw Error(ErrorKind::NotDbf, path, path + " is not a valid dBase table: " + why + ".");
}

// The low three bits decide for most versions, so 0x83 passes as 3. The values 0x30 to 0x32 have
// other low bits and are matched whole.
bool knownVersion(unsigned char v) {
    const unsigned low = v & 0x07u;
    return low == 3 || low == 5 || v == 0x30 || v == 0x31 || v == 0x32;
}

// dBase 7 tables (version 4) have another header and 48-byte field descriptors: read as dBase IV
// they would give wrong fields, so they are refused by name.
bool dbase7(unsigned char v) { return (v & 0x07u) == 4; }

}  // namespace

Layout parse(const std::vector<char>& bytes, const std::string& path) { return parse(bytes, bytes.size(), path); }

// `bytes` may be just the start of the file but must contain the whole header, as the descriptors
// are read from it. `fileSize` only serves to judge whether the lengths are possible.
Layout parse(const std::vector<char>& bytes, std::uint64_t fileSize, const std::string& path) {
    // Every fixed position read below lies within these 32 bytes.
    if (bytes.size() < 32 || fileSize < bytes.size()) notDbf(path, "the file is shorter than a table header");
    const char* b = bytes.data();
    // Asked before knownVersion, which would refuse the same byte with a less exact reason.
    if (dbase7(static_cast<unsigned char>(b[0]))) notDbf(path, "it is a dBase 7 table, which is not supported");
    if (!knownVersion(static_cast<unsigned char>(b[0]))) notDbf(path, "the first byte is no dBase version");
    if (b[15] != 0) notDbf(path, "it is encrypted");
    Layout l;
    l.count = get32(b + 4);
    l.headerLength = static_cast<int>(get16(b + 8));
    l.recordLength = static_cast<int>(get16(b + 10));
    l.hasMdx = b[kMdxFlagOffset] != 0;
    // 33 is the fixed 32 bytes plus the terminator. The test against bytes.size() keeps the
    // descriptor walk inside the buffer.
    if (l.headerLength < 33 || static_cast<std::uint64_t>(l.headerLength) > fileSize ||
        static_cast<std::size_t>(l.headerLength) > bytes.size())
        notDbf(path, "the header length does not fit the file");
    // The least is the deletion flag and one byte of data.
    if (l.recordLength < 2) notDbf(path, "the record length is not valid");
    l.language = static_cast<unsigned char>(b[kLanguageOffset]);
    if (!codepage::fromLanguageByte(l.language)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", l.language);
        notDbf(path, std::string("its text is in a code page this program cannot read (language byte ") + hex + ")");
    }
    // The header must agree with itself exactly: descriptors of 32 bytes, the terminator right after
    // the last one, nothing but zeros after it up to the header length, and a record length that is
    // the deletion flag plus the field widths. A header off by a byte would have every record read
    // shifted, so it is refused rather than guessed at.
    const auto headerLength = static_cast<std::size_t>(l.headerLength);
    // Starts after the deletion flag. Fields 10 and 5 wide get the offsets 1 and 11, and the walk
    // ends at 16, which must be the record length.
    int offset = 1;
    std::set<std::string> names;
    std::size_t at = 32;
    for (; at < headerLength && b[at] != kTerminator; at += 32) {
        // Tested before the descriptor is touched, since its 32 bytes may run past the header even
        // though its first byte does not.
        if (at + 32 > headerLength)
            notDbf(path, "the header length (" + std::to_string(l.headerLength) +
                             ") does not agree with its field descriptors");
        const char* d = b + at;
        // A name may fill all 11 bytes without a zero, so the scan is bounded and the string is
        // built from its length.
        std::size_t nl = 0;
        while (nl < 11 && d[nl] != '\0') ++nl;
        std::string name(d, nl);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (name.empty()) notDbf(path, "a field has no name");
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char type = d[11];
        int width = static_cast<unsigned char>(d[16]);
        int decimals = static_cast<unsigned char>(d[17]);
        // A stored width of 44 with 1 in the decimals byte is 44 + 256 = 300 characters.
        if (type == 'C' && decimals > 0) {  // long text fields keep the high byte of the width here
            width += decimals * 256;
            decimals = 0;
        }
        if (width < 1) notDbf(path, "the field " + name + " has no width");
        FieldDef f;
        f.name = name;
        f.width = width;
        f.decimals = decimals;
        switch (type) {
            case 'C': f.type = FieldType::Character; f.decimals = 0; break;
            case 'N': f.type = FieldType::Numeric; break;
            case 'F': f.type = FieldType::Float; break;
            case 'L': f.type = FieldType::Logical; break;
            case 'D': f.type = FieldType::Date; break;
            // Memo, binary, general and every other kind: its bytes are no text of the record.
            default: f.type = FieldType::Memo; f.decimals = 0; break;
        }
        // A date is always 8 characters and a logical 1: another width is no header of dBase's.
        if ((f.type == FieldType::Date && width != 8) || (f.type == FieldType::Logical && width != 1))
            notDbf(path, std::string("the ") + (f.type == FieldType::Date ? "date" : "logical") + " field " + name +
                             " is " + std::to_string(width) + " wide");
        // Checked at each field, so no offset kept in the layout lets a reader go past the end of
        // the record.
        if (offset + width > l.recordLength) notDbf(path, "the fields do not fit the record length");
        names.insert(name);
        l.fields.push_back(f);
        l.offsets.push_back(offset);
        // Keeps apart the kinds that are all read as Memo above.
        l.rawTypes.push_back(type);
        offset += width;
    }
    // The walk reached the end of the header without meeting a terminator.
    if (at >= headerLength)
        notDbf(path, "the header length (" + std::to_string(l.headerLength) +
                         ") leaves no room for the terminator of the field descriptors");
    // Visual FoxPro keeps 263 bytes after the terminator for the name of its database container.
    const bool foxPro = static_cast<unsigned char>(b[0]) >= 0x30 && static_cast<unsigned char>(b[0]) <= 0x32;
    // With two fields the terminator is at 96, so a Visual FoxPro header must be 96 + 1 + 263 =
    // 360 long; what those bytes hold is not looked at. For the others a header that ends right at
    // its terminator agrees too, as the range is then empty.
    const bool agrees = foxPro ? headerLength == at + 1 + 263
                               : std::all_of(b + at + 1, b + headerLength, [](char c) { return c == '\0'; });
    if (!agrees)
        notDbf(path, "the header length (" + std::to_string(l.headerLength) +
                         ") does not agree with its field descriptors");
    if (l.fields.empty()) notDbf(path, "it has no fields");
    // The loop refused fields that are too wide in sum; this also refuses a record with bytes no
    // field accounts for.
    if (offset != l.recordLength)
        notDbf(path, "the record length (" + std::to_string(l.recordLength) + ") does not agree with its fields (" +
                         std::to_string(offset) + ")");
    return l;
}

std::uint64_t wholeRecords(const Layout& l, std::uint64_t fileSize) {
    const auto header = static_cast<std::uint64_t>(l.headerLength);
    // Must come before the subtraction, which is unsigned and would wrap to a huge count for a
    // file shorter than its header.
    if (fileSize <= header || l.recordLength <= 0) return 0;
    // The division drops the rest: with a header of 97, records of 16 and a file of 146 bytes, 49
    // / 16 gives 3 and the odd byte is ignored.
    return (fileSize - header) / static_cast<std::uint64_t>(l.recordLength);
}

// `h` is the start of the header, not of the date, and needs at least 8 bytes. The year is stored
// as years since 1900 in one byte, so 2024 is 124. The count goes low byte first: 300 becomes 2C
// 01 00 00.
void stampHeader(char* h, std::uint32_t count) {
    const core::Date today = core::Date::today();
    h[1] = static_cast<char>((today.year() - 1900) % 256);
    h[2] = static_cast<char>(today.month());
    h[3] = static_cast<char>(today.day());
    for (int k = 0; k < 4; ++k) h[4 + k] = static_cast<char>((count >> (8 * k)) & 0xFF);
}

// Works on a copy and leaves `in` as it was, so the caller must go on with the returned list to
// have the capitals and the fixed widths.
std::vector<FieldDef> checkFields(const std::vector<FieldDef>& in, const std::string& path) {
    auto bad = [&path](const std::string& why) {
        throw Error(ErrorKind::BadDefinition, path, "The table " + path + " cannot be created: " + why + ".");
    };
    if (in.empty()) bad("it has no fields");
    std::vector<FieldDef> out = in;
    std::set<std::string> names;
    int recordLength = 1;
    for (FieldDef& f : out) {
        // Raised before the names are compared, so "Name" and "NAME" count as the same field.
        for (char& c : f.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Ten bytes at most leave the last of the descriptor's 11 name bytes as a closing zero.
        if (f.name.empty() || f.name.size() > 10) bad("the field name \"" + f.name + "\" is not 1 to 10 characters");
        for (char c : f.name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') bad("the field name " + f.name + " is not valid");
        if (!names.insert(f.name).second) bad("the field " + f.name + " is there twice");
        switch (f.type) {
            case FieldType::Character:
                // A width up to 254 fits the single width byte, so the decimals byte can stay 0
                // and is not read back as a high byte.
                if (f.width < 1 || f.width > 254) bad("the text field " + f.name + " is not 1 to 254 wide");
                f.decimals = 0;
                break;
            case FieldType::Numeric:
            case FieldType::Float:
                if (f.width < 1 || f.width > 20) bad("the number field " + f.name + " is not 1 to 20 wide");
                // Decimals need room for the point and one digit before it: a field 5 wide takes
                // at most 3, as in 9.999.
                if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
                    bad("the number field " + f.name + " has no room for its decimals");
                break;
            // The width asked for is replaced without complaint, here and for dates.
            case FieldType::Logical: f.width = 1; f.decimals = 0; break;
            case FieldType::Date: f.width = 8; f.decimals = 0; break;
            case FieldType::Memo: bad("the field " + f.name + " is a memo field, which this engine does not write");
        }
        recordLength += f.width;
    }
    // The sum includes the deletion flag, so the fields themselves may take 3999 bytes.
    if (recordLength > 4000) bad("the record is longer than 4000 bytes");
    return out;
}

// `fields` must come from checkFields: widths and decimals are cut to a byte here, and the tag
// comparison below expects names in capitals.
std::vector<char> makeHeader(const std::vector<FieldDef>& fields, const std::vector<TagDef>& tags,
                             std::uint32_t count) {
    const std::size_t headerLength = 32 + 32 * fields.size() + 1;
    // Starting from zeros matters: bytes not set below must read as zero, among them the
    // encryption flag and the ends of short names.
    std::vector<char> h(headerLength, '\0');
    h[0] = 0x03;
    stampHeader(h.data(), count);
    // Low byte first, as parse reads it: ten fields make 353 bytes, stored as 61 01.
    h[8] = static_cast<char>(headerLength & 0xFF);
    h[9] = static_cast<char>(headerLength >> 8);
    int recordLength = 1;
    for (const FieldDef& f : fields) recordLength += f.width;
    h[10] = static_cast<char>(recordLength & 0xFF);
    h[11] = static_cast<char>(recordLength >> 8);
    h[kMdxFlagOffset] = tags.empty() ? 0 : 1;
    // The language is fixed, so text in the new table's records has to be in code page 1252.
    h[29] = static_cast<char>(kLanguageAnsi);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        char* d = &h[32 + 32 * i];
        const FieldDef& f = fields[i];
        std::memcpy(d, f.name.data(), std::min<std::size_t>(f.name.size(), 10));
        // The enum value is written as the type byte itself, so each FieldType must have the
        // letter that parse looks for as its value.
        d[11] = static_cast<char>(f.type);
        d[16] = static_cast<char>(f.width & 0xFF);
        d[17] = static_cast<char>(f.decimals);
        // dBase IV marks a field that is itself the key of a production index tag.
        for (const TagDef& t : tags) {
            std::string e = t.expression;
            for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            while (!e.empty() && e.back() == ' ') e.pop_back();
            while (!e.empty() && e.front() == ' ') e.erase(e.begin());
            // Only an expression that is the bare field name counts, in any case and with blanks
            // around it. One such as UPPER(NAME) leaves the mark at 0.
            if (e == f.name) d[31] = 1;
        }
    }
    // The last byte of the header, so parse finds nothing after the terminator to object to.
    h[headerLength - 1] = kTerminator;
    return h;
}

}  // namespace dbf::format
