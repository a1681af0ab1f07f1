/*
 * Carries out positioned reads, writes, cuts, locking and flushing on one open file, once through
 * Win32 calls and once through POSIX calls, with a few whole-file helpers at the end. Opening
 * comes first, because the other operations use the stored handle or descriptor without checking
 * it. Each read and write brings its own offset, so calls share no file position. A write or cut
 * is shown to the gates before the system call, and a gate that throws stops it while the old
 * bytes are still in place. Errors thrown by files:: are turned into dbf::Error of kind Io.
 */
#include "platform/dbf/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/dbf/Dbf.h"

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace dbf::io {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void ioError(const std::string& path, const std::string& what) {
    throw Error(ErrorKind::Io, path, what + " " + path + " failed: " + std::strerror(errno));
}
// A gate's refusal, as the engine's error.
void passGates(const files::Change& c) {
    // Only files::Error is translated; any other exception a gate throws passes through unchanged.
    try {
        files::beforeChange(c);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}
#ifdef _WIN32
// A gate's stand-in for a flush the system could not make, as the engine's error.
void passFlush(const std::string& path) {
    try {
        files::beforeFlush(path);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}
#endif
}  // namespace

void File::announce(bool cut, std::uint64_t offset, std::uint64_t size) {
    // With no gate set, an ordinary write is spared the extra size query.
    if (!files::anyGate()) return;
    // For a cut, offset is the new length: cutting 1000 bytes to 600 gives offset 600, size 0 and
    // fileSize 1000.
    files::Change c{cut ? files::ChangeKind::Truncate : files::ChangeKind::Write, path_};
    c.offset = offset;
    c.size = size;
    c.fileSize = this->size();
    // Lets a gate fetch the old bytes before they are overwritten. It captures this object, so it
    // works only while the File stays alive, in place and open.
    c.read = [this](std::uint64_t at, char* dst, std::size_t n) { readAt(static_cast<std::int64_t>(at), dst, n); };
    passGates(c);
}

File::~File() { close(); }

// The default member values make this object a closed file first, so the close() inside the
// assignment finds nothing to release.
File::File(File&& o) noexcept { *this = std::move(o); }

File& File::operator=(File&& o) noexcept {
    // Without this test, a move onto itself would close the file it is meant to keep.
    if (this != &o) {
        close();
#ifdef _WIN32
        h_ = o.h_;
        o.h_ = nullptr;
#else
        fd_ = o.fd_;
        // The source must give the descriptor up, or its destructor would close the file under the
        // new owner. The mark is -1 because 0 is a valid descriptor.
        o.fd_ = -1;
#endif
        writable_ = o.writable_;
        path_ = std::move(o.path_);
    }
    return *this;
}

#ifdef _WIN32

void File::open(const std::string& path) {
    close();
    path_ = path;
    const std::wstring w = nativePath(path).wstring();
    // Opening keeps nobody out, and sharing delete lets the file be renamed while open; exclusion
    // is left to lock().
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE h = CreateFileW(w.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    writable_ = h != INVALID_HANDLE_VALUE;
    if (h == INVALID_HANDLE_VALUE)
        h = CreateFileW(w.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // This is the error of the second, read-only attempt, as the first one's has been replaced
        // by now.
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND)
            throw Error(ErrorKind::NotFound, path, "Table " + path + " does not exist.");
        throw Error(ErrorKind::Io, path, "Opening " + path + " failed.");
    }
    h_ = h;
}

bool File::lock(bool exclusive) {
    OVERLAPPED ov{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    // The range starts at byte 0 and its length has all 64 bits set, so it also covers bytes
    // appended later.
    return LockFileEx(static_cast<HANDLE>(h_), flags, 0, MAXDWORD, MAXDWORD, &ov) != 0;
}

bool File::isOpen() const { return h_ != nullptr; }

std::uint64_t File::size() {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(static_cast<HANDLE>(h_), &size)) ioError(path_, "Reading");
    return static_cast<std::uint64_t>(size.QuadPart);
}

void File::readAt(std::int64_t offset, char* dst, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED ov{};
        const auto at = static_cast<std::uint64_t>(offset) + done;
        ov.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        ov.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        // ReadFile takes a 32-bit count, so large reads go in steps of at most 1 GiB: 2.5 GiB
        // takes at least three calls.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        if (!ReadFile(static_cast<HANDLE>(h_), dst + done, want, &got, &ov) || got == 0) ioError(path_, "Reading");
        done += got;
    }
}

void File::writeAt(std::int64_t offset, const void* data, std::size_t size) {
    announce(false, static_cast<std::uint64_t>(offset), size);
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
    ov.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    DWORD put = 0;
    if (!WriteFile(static_cast<HANDLE>(h_), data, static_cast<DWORD>(size), &put, &ov) || put != size)
        ioError(path_, "Writing");
}

void File::truncate(std::uint64_t size) {
    announce(true, size, 0);
    // Reads and writes give their offsets, so moving the file pointer here disturbs nothing.
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFilePointerEx(static_cast<HANDLE>(h_), at, nullptr, FILE_BEGIN) || !SetEndOfFile(static_cast<HANDLE>(h_)))
        ioError(path_, "Writing");
}

Identity File::identity() {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    // Two queries are needed: the first gives the volume and file number, but only the second has
    // ChangeTime.
    if (!GetFileInformationByHandle(static_cast<HANDLE>(h_), &info) ||
        !GetFileInformationByHandleEx(static_cast<HANDLE>(h_), FileBasicInfo, &basic, sizeof basic))
        ioError(path_, "Reading");
    // Windows counts in steps of 100 ns, so 10,000,000 steps become 1,000,000,000, one second.
    // fileClockNow scales the same way, which keeps the two comparable.
    auto ns = [](std::uint64_t hundreds) { return static_cast<std::int64_t>(hundreds * 100); };
    Identity id;
    id.device = info.dwVolumeSerialNumber;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 2 and low 5 give 8589934597.
    id.number = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    id.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    id.changed = ns(static_cast<std::uint64_t>(basic.LastWriteTime.QuadPart));
    id.touched = ns(static_cast<std::uint64_t>(basic.ChangeTime.QuadPart));
    return id;
}

std::int64_t fileClockNow() {
    FILETIME ft{};
    GetSystemTimeAsFileTime(&ft);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) * 100);
}

void File::sync() {
    passFlush(path_);
    if (!FlushFileBuffers(static_cast<HANDLE>(h_)))
        throw Error(ErrorKind::Io, path_, "Writing " + path_ + " to the disk failed.");
}

void File::close() {
    if (h_) {
        CloseHandle(static_cast<HANDLE>(h_));
        h_ = nullptr;
    }
}

#else

void File::open(const std::string& path) {
    close();
    path_ = path;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    writable_ = fd >= 0;
    // Only a refusal to write leads to the read-only attempt; writable_ stays false then. Other
    // errors are reported below.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw Error(ErrorKind::NotFound, path, "Table " + path + " does not exist.");
        ioError(path, "Opening");
    }
    struct stat st {};
    // Devices and pipes can be opened too. The descriptor is not yet in fd_, so the destructor
    // would not close it; it has to be closed here before throwing.
    if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Error(ErrorKind::NotDbf, path, path + " is not a dBase file.");
    }
    fd_ = fd;
}

bool File::lock(bool exclusive) {
    // flock belongs to the opening, not the process, so two cursors in one program also exclude
    // each other. A call broken off by a signal is repeated; any other failure returns false.
    while (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool File::isOpen() const { return fd_ >= 0; }

std::uint64_t File::size() {
    struct stat st {};
    if (fstat(fd_, &st) != 0) ioError(path_, "Reading");
    return static_cast<std::uint64_t>(st.st_size);
}

Identity File::identity() {
    struct stat st {};
    if (fstat(fd_, &st) != 0) ioError(path_, "Reading");
    auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    Identity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.number = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.changed = ns(st.st_mtim);
    // ctime is the last status change, not the creation time; a change of permissions moves it
    // too.
    id.touched = ns(st.st_ctim);
    return id;
}

std::int64_t fileClockNow() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void File::readAt(std::int64_t offset, char* dst, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd_, dst + done, size - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before the requested bytes were read, which is an error here;
        // dst may already be partly filled.
        if (got <= 0) ioError(path_, "Reading");
        done += static_cast<std::size_t>(got);
    }
}

void File::writeAt(std::int64_t offset, const void* data, std::size_t size) {
    // Announced once for the whole range, so continuing after a short write does not ask the gates
    // again.
    announce(false, static_cast<std::uint64_t>(offset), size);
    const char* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd_, p + done, size - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        // Bytes put down by earlier rounds stay in the file; undoing them is up to the caller.
        if (put <= 0) ioError(path_, "Writing");
        done += static_cast<std::size_t>(put);
    }
}

void File::truncate(std::uint64_t size) {
    announce(true, size, 0);
    // Growing a file this way fills the new part with zeros.
    while (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) ioError(path_, "Writing");
    }
}

void File::sync() {
    try {
        files::flush(fd_, path_);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

void File::close() {
    if (fd_ >= 0) {
        ::close(fd_);  // releases the lock with the descriptor
        fd_ = -1;
    }
}

#endif

std::vector<char> File::readAll() {
    // The size is taken once: bytes appended afterwards are left out, and a file that shrinks
    // meanwhile makes readAt throw.
    std::vector<char> out(static_cast<std::size_t>(size()));
    readAt(0, out.data(), out.size());
    return out;
}

void writeNewFile(const std::string& tmpPath, const char* bytes, std::size_t size) {
    writeNewFile(tmpPath, std::vector<Piece>{{bytes, size}});
}

void writeNewFile(const std::string& tmpPath, const std::vector<Piece>& pieces) {
    try {
        files::writeNew(tmpPath, pieces);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

bool readFile(const std::string& path, std::vector<char>& out) {
    std::ifstream in(nativePath(path), std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff n = in.tellg();
    // A failed seek or tell gives -1, which would turn into a huge size in the cast below.
    if (n < 0) return false;
    in.seekg(0);
    out.resize(static_cast<std::size_t>(n));
    in.read(out.data(), n);
    // A short read returns false with out already resized; an empty file counts as read.
    return static_cast<bool>(in) || n == 0;
}

bool exists(const std::string& path) {
    std::error_code ec;
    // With the error code given, a path that cannot be examined yields false instead of an
    // exception, as does a folder.
    return fs::is_regular_file(nativePath(path), ec);
}

void syncFolderOf(const std::string& path) {
    try {
        files::syncFolderOf(path);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

void removeFile(const std::string& path) {
    std::error_code ec;
    // A file that is already absent returns before the gates are asked.
    if (!fs::exists(nativePath(path), ec)) return;
    if (files::anyGate()) passGates(files::Change{files::ChangeKind::Remove, path});
    // A failed removal is not reported, whereas a gate's refusal above throws.
    fs::remove(nativePath(path), ec);
}

}  // namespace dbf::io
