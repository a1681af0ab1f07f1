#pragma once
// A ZIP archive (the PKWARE application note's format) built in memory: each entry compressed with
// deflate (method 8) by zlib, with its CRC-32, a local header before its data and a central
// directory at the end. Readers of the published format (Office, LibreOffice, Python's zipfile,
// unzip) read it. No Zip64: an archive of 65,535 entries or 4 GiB or more is refused (zip::Error).
//
// Call order: add() each entry in the order it is to be stored, then bytes().

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zip {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The modification time stored with every entry, in the MS-DOS form of the format (local time,
// two-second steps, years 1980 to 2107).
struct DosTime {
    std::uint16_t time = 0;
    std::uint16_t date = (0 << 9) | (1 << 5) | 1;  // 01/01/1980
    static DosTime of(int year, int month, int day, int hour, int minute, int second);
    static DosTime now();
};

class Writer {
public:
    explicit Writer(DosTime stamp = DosTime::now()) : stamp_(stamp) {}
    // Adds an entry under `name` (a path with '/' separators) holding `data`, deflated.
    void add(const std::string& name, std::string_view data);
    // The whole archive: the entries as added, then the central directory.
    std::vector<char> bytes() const;

private:
    struct Entry {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t size = 0;
        std::uint32_t packedSize = 0;
        std::uint32_t offset = 0;
    };
    void putCommonFields(std::vector<char>& out, const Entry& e) const;

    DosTime stamp_;
    std::vector<Entry> entries_;
    std::vector<char> body_;  // local headers and data
};

// The CRC-32 of the format (zlib's).
std::uint32_t crc32(std::string_view data);

}  // namespace zip
