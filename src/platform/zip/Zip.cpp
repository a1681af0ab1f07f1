/*
 * Builds a ZIP archive in memory. Writer::add() compresses the data, appends a local header, the
 * name and the packed bytes to body_, and records the sizes, CRC and offset in entries_.
 * Writer::bytes() copies body_ and turns those records into the central directory and the end
 * record. Both write their shared fields through putCommonFields(), and sizes and offsets pass
 * checkedSize() before they are stored in 32 bits.
 */
#include "platform/zip/Zip.h"

#include <zlib.h>

#include <ctime>
#include <limits>

namespace zip {

namespace {

// put32() writes the low byte first, so this signature appears in the archive as 50 4B 03 04, "PK"
// and then 3 and 4.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfCentral = 0x06054b50;
constexpr std::uint16_t kVersion = 20;  // 2.0: deflate
constexpr std::uint16_t kDeflate = 8;
// Flag bit 11 tells a reader that the name is UTF-8; putCommonFields() sets it only for names with
// a byte of 0x80 or more.
constexpr std::uint16_t kUtf8Names = 1u << 11;

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t checkedSize(std::size_t n, const std::string& what) {
    // The largest 32-bit value is refused too, because the format reserves it as the mark of a
    // Zip64 field.
    if (n >= std::numeric_limits<std::uint32_t>::max())
        throw Error("The archive cannot hold " + what + ": it is 4 GiB or more.");
    return static_cast<std::uint32_t>(n);
}

bool plainAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Raw deflate (no zlib header), as the format stores it.
std::vector<char> deflateRaw(std::string_view data, const std::string& name) {
    z_stream z{};
    // The negative window size is what makes zlib leave out its own header and trailer.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Compressing " + name + " failed: zlib could not start.");
    // deflateBound() gives the worst-case size, so a single deflate() call with Z_FINISH can
    // complete the stream.
    std::vector<char> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    // The narrowing relies on add() having passed the size through checkedSize() first.
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const std::size_t produced = out.size() - z.avail_out;
    // The state is released before rc is tested, so a failed compression frees it too.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw Error("Compressing " + name + " failed.");
    out.resize(produced);
    return out;
}

}  // namespace

// A year before 1980 gives the default stamp, and one after 2107 is cut to 2107, as only seven
// bits hold the year. For 2024-03-15, (44 << 9) | (3 << 5) | 15 is 0x586F; 13:45:31 gives 0x6DAF,
// which reads back as 13:45:30.
DosTime DosTime::of(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1980) return DosTime{};
    if (year > 2107) year = 2107;
    DosTime t;
    t.date = static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
    t.time = static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
    return t;
}

DosTime DosTime::now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    return of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::uint32_t crc32(std::string_view data) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < data.size()) {
        // zlib takes a 32-bit length, so longer data goes in pieces of up to 1 GiB, each
        // continuing the CRC so far. Empty data gives 0.
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(data.size() - done, 1u << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data.data() + done), chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

void Writer::add(const std::string& name, std::string_view data) {
    if (entries_.size() >= 0xFFFF) throw Error("The archive cannot hold more than 65,534 entries.");
    if (name.empty() || name.size() > 0xFFFF) throw Error("An archive entry needs a name of 1 to 65,535 bytes.");
    Entry e;
    e.name = name;
    e.crc = crc32(data);
    e.size = checkedSize(data.size(), name);
    const std::vector<char> packed = deflateRaw(data, name);
    e.packedSize = checkedSize(packed.size(), name);
    // Must be read before anything is appended: it is where this entry's local header starts.
    e.offset = checkedSize(body_.size(), name);

    put32(body_, kLocalHeader);
    putCommonFields(body_, e);
    put16(body_, 0);  // no extra field
    body_.insert(body_.end(), name.begin(), name.end());
    body_.insert(body_.end(), packed.begin(), packed.end());
    checkedSize(body_.size(), name);
    entries_.push_back(std::move(e));
}

// The fields the local header and the directory entry share, from "version needed" to the name's
// length.
void Writer::putCommonFields(std::vector<char>& out, const Entry& e) const {
    // The order is fixed by the format, with the packed size before the original one. These 24
    // bytes, the signature and the extra field's length make up the 30-byte local header.
    put16(out, kVersion);
    put16(out, plainAscii(e.name) ? 0 : kUtf8Names);
    put16(out, kDeflate);
    put16(out, stamp_.time);
    put16(out, stamp_.date);
    put32(out, e.crc);
    put32(out, e.packedSize);
    put32(out, e.size);
    put16(out, static_cast<std::uint16_t>(e.name.size()));
}

std::vector<char> Writer::bytes() const {
    // Working on a copy leaves the writer as it was, so more entries can follow a call.
    std::vector<char> out(body_);
    const std::uint32_t directoryOffset = checkedSize(out.size(), "its directory");
    for (const Entry& e : entries_) {
        put32(out, kCentralHeader);
        put16(out, kVersion);  // made by: MS-DOS attributes, version 2.0
        putCommonFields(out, e);
        put16(out, 0);  // extra field
        put16(out, 0);  // comment
        put16(out, 0);  // disk number
        put16(out, 0);  // internal attributes
        put32(out, 0);  // external attributes
        put32(out, e.offset);
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    const std::uint32_t directorySize = checkedSize(out.size() - directoryOffset, "its directory");
    put32(out, kEndOfCentral);
    put16(out, 0);  // this disk
    put16(out, 0);  // the disk the directory starts on
    // The count is written twice: entries on this disk, then entries in total. With no entries the
    // archive is just this 22-byte end record.
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);  // no comment
    return out;
}

}  // namespace zip
