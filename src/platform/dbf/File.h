#pragma once
// The operating-system file under a table: positioned reads and writes and the whole-file lock
// that keeps a second program (or a second cursor) off a table opened exclusively.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/Files.h"

namespace dbf::io {

// What tells one state of a file from another without reading it: the file itself (device and
// number), its size, and its times of last change of the contents (mtime) and of anything about it
// (ctime, which no program can set back). Times in nanoseconds (Windows: counted from 1601).
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0;   // contents
    std::int64_t touched = 0;   // contents or anything about the file
    bool operator==(const Identity&) const = default;
};
// The clock the file times of Identity follow.
std::int64_t fileClockNow();

// A path from the program's UTF-8 text.
inline std::filesystem::path nativePath(const std::string& utf8) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(utf8);
#endif
}

class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& o) noexcept;
    File& operator=(File&& o) noexcept;

    // Opens an existing file for reading and writing, or for reading only when it may not be
    // written. Throws dbf::Error (NotFound, Io).
    void open(const std::string& path);
    // Takes the whole-file lock without waiting: exclusive, or shared with other shared holders.
    // False when another holder keeps it.
    bool lock(bool exclusive);
    bool isOpen() const;
    bool writable() const { return writable_; }
    std::vector<char> readAll();
    std::uint64_t size();
    Identity identity();
    // Reads exactly `size` bytes at `offset`; throws dbf::Error (Io) when the file is shorter.
    void readAt(std::int64_t offset, char* dst, std::size_t size);
    void writeAt(std::int64_t offset, const void* data, std::size_t size);
    // Cuts (or extends) the file to `size` bytes.
    void truncate(std::uint64_t size);
    // Forces the file's bytes to the disk. Throws dbf::Error (Io) when the system could not.
    void sync();
    void close();
    const std::string& path() const { return path_; }
    // The file now has this name (renamed while open).
    void renamed(const std::string& path) { path_ = path; }

private:
    // Shows the coming write (or cut, to `offset`) to the gates of files:: (platform/shell/Files.h).
    void announce(bool cut, std::uint64_t offset, std::uint64_t size);
#ifdef _WIN32
    void* h_ = nullptr;
#else
    int fd_ = -1;
#endif
    bool writable_ = false;
    std::string path_;
};

// Writes `bytes` to a new file `tmpPath` and forces it to the disk (files::writeNew). Throws
// dbf::Error (Io).
void writeNewFile(const std::string& tmpPath, const char* bytes, std::size_t size);
using Piece = files::Piece;
void writeNewFile(const std::string& tmpPath, const std::vector<Piece>& pieces);
// Reads a whole file; false when it cannot be opened.
bool readFile(const std::string& path, std::vector<char>& out);
bool exists(const std::string& path);
// Forces the folder holding `path` (its names) to the disk (files::syncFolderOf). Throws dbf::Error (Io).
void syncFolderOf(const std::string& path);
void removeFile(const std::string& path);

}  // namespace dbf::io
