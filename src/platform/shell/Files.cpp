/*
 * Reads, writes, replaces, copies and removes whole files, and orders the flushes that make those
 * changes last. A replacement writes a neighbouring new file, gives it the old one's access rights
 * and renames it into place, after which renameOver() flushes the folder. Makes, renames and
 * removals are shown to the registered gates before the system is asked, and a gate's exception
 * stops the step. On POSIX systems the cause of a failure travels in errno until ioError() turns
 * it into a message, so clean-up in between has to preserve it.
 */
#include "platform/shell/Files.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace files {

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    // The last read usually comes up short and fails, yet still delivers bytes, hence the test of
    // gcount(). A file of 100000 bytes arrives as 65536 and then 34464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // Only reaching the end counts as success. A file that did not open never gets there, while an
    // empty one does and gives an empty string.
    if (!in.eof()) return std::nullopt;
    return bytes;
}
namespace fs = std::filesystem;

namespace {

// A path from the program's UTF-8 text.
fs::path native(const std::string& utf8) {
#ifdef _WIN32
    // The char8_t string tells the path that the text is UTF-8; a plain char string would be read
    // in the system's code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return fs::path(utf8);
#endif
}

// Reads errno as it stands, so nothing that may change it can come between the failed call and
// this one.
[[noreturn]] void ioError(const std::string& path, const std::string& what) {
    throw Error(path, what + " " + path + " failed: " + std::strerror(errno));
}

}  // namespace

#ifndef _WIN32
int forceToDisk(int fd) {
#ifdef TAVRINO_FUZZ_NO_SYNC
    (void)fd;
    return 0;
#else
    return ::fsync(fd);
#endif
}

int forceDataToDisk(int fd) {
#if defined(TAVRINO_FUZZ_NO_SYNC)
    (void)fd;
    return 0;
#elif defined(__linux__)
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

void flush(int fd, const std::string& path) {
    // The gate comes first, so one that throws leaves the flush unasked.
    beforeFlush(path);
    if (forceDataToDisk(fd) != 0) ioError(path, "Writing to the disk of");
}
#endif

// Both lists hold file paths: for each entry of namesOf it is the parent folder that is flushed,
// so "reports/a.txt" flushes "reports". The gates hear of all files before a handle is opened, so
// an exception there leaves nothing to close.
void flushFiles(const std::vector<std::string>& paths, const std::vector<std::string>& namesOf) {
    for (const std::string& path : paths) beforeFlush(path);  // in order, on this thread
#ifdef _WIN32
    (void)namesOf;  // Windows has no flush of a folder
    for (const std::string& path : paths) {
        // FlushFileBuffers() needs a handle with write access. The full sharing flags let this
        // open succeed beside other handles that read, write or delete.
        const HANDLE h = CreateFileW(native(path).wstring().c_str(), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = GetLastError();
            if (e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND) continue;
            throw Error(path, "Writing " + path + " to the disk failed.");
        }
        const bool done = FlushFileBuffers(h) != 0;
        CloseHandle(h);
        if (!done) throw Error(path, "Writing " + path + " to the disk failed.");
    }
#else
    // The descriptor is a bare number that nothing closes by itself, so every way out after an
    // open must go through closeAll().
    struct Open {
        std::string path;  // for a folder: the folder
        int fd;
        bool folder;
        int error = 0;
    };
    std::vector<Open> open;
    const auto closeAll = [&open] {
        for (const Open& o : open) ::close(o.fd);
    };
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            open.push_back({path, fd, false});
            continue;
        }
        if (errno == ENOENT) continue;
        // Closing the other descriptors may overwrite errno, so the cause is kept and put back for
        // the message.
        const int cause = errno;
        closeAll();
        errno = cause;
        ioError(path, "Writing to the disk of");
    }
    for (const std::string& path : namesOf) {
        std::string folder = native(path).parent_path().string();
        // A bare name such as "a.txt" has no parent part and lies in the current folder.
        if (folder.empty()) folder = ".";
        // A folder this program may not read (only pass through) cannot be flushed by it.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        open.push_back({folder, fd, true});
        try {
            beforeFlush(folder);
        } catch (...) {
            // A gate's exception would otherwise leave the descriptors opened so far behind.
            closeAll();
            throw;
        }
    }
    const auto force = [](Open& o) {
        if (!o.folder) {
            // The error is noted rather than thrown, so the remaining flushes are still asked.
            o.error = forceDataToDisk(o.fd) == 0 ? 0 : errno;
            return;
        }
        o.error = forceToDisk(o.fd) == 0 ? 0 : errno;
        // EINVAL: a file system without a flush of its folders (nothing to wait for there).
        if (o.error == EINVAL || o.error == ENOTSUP) o.error = 0;
    };
    // One after another on this thread, in the order given (a file's bytes before the names of its
    // folder). A second thread to overlap them cost more in waking it than the overlap gained: the
    // disk takes one flush at a time, and a flush after another finds little left to write.
    for (Open& o : open) force(o);
    closeAll();
    for (const Open& o : open)
        if (o.error != 0) {
            // ioError() takes its cause from errno, which later flushes and closes may have
            // changed since this one failed.
            errno = o.error;
            ioError(o.path, o.folder ? "Writing the names of the folder" : "Writing to the disk of");
        }
#endif
}

namespace {
// The list is made at first use, so gates can be added even while other static objects are being
// set up. It does not own the gates: whoever adds one removes it before destroying it.
std::vector<Gate*>& gates() {
    static std::vector<Gate*> g;
    return g;
}
}  // namespace

void addGate(Gate* gate) { gates().push_back(gate); }
// Takes out the first matching entry, so a gate added twice must be removed twice. An unknown gate
// is ignored.
void removeGate(Gate* gate) {
    auto& g = gates();
    for (auto it = g.begin(); it != g.end(); ++it)
        if (*it == gate) {
            g.erase(it);
            return;
        }
}
bool anyGate() { return !gates().empty(); }
void beforeChange(const Change& change) {
    // A copy: a gate may add or remove gates (a test's stop, the journal's end).
    const std::vector<Gate*> now = gates();
    // The walk goes over the copy, so a gate removed by an earlier one is still asked this time
    // and must stay alive until the walk ends.
    for (Gate* g : now) g->before(change);
}
void beforeFlush(const std::string& path) {
    if (gates().empty()) return;
    const std::vector<Gate*> now = gates();
    for (Gate* g : now) g->flushing(path);
}

// The new file shares the destination's folder, and so normally its file system, which a rename
// needs. A leftover from an interrupted run is emptied and reused by writeNew().
std::string newFileFor(const std::string& path) { return path + ".new"; }

// The pieces only point at their bytes, which must stay valid until this returns.
void writeNew(const std::string& path, const std::vector<Piece>& pieces, bool withName) {
    writeNew(path, [&pieces](const Sink& put) {
        for (const Piece& piece : pieces) put(piece.data, piece.size);
    }, withName);
}

void writeNew(const std::string& path, const Producer& produce, bool withName) {
    // Asked before the file is opened, so a refusal leaves an existing file's contents untouched.
    if (anyGate()) beforeChange(Change{ChangeKind::Make, path});
#ifdef _WIN32
    (void)withName;  // Windows has no flush of a folder
    std::ofstream out(native(path), std::ios::binary | std::ios::trunc);
    if (!out) ioError(path, "Creating");
    try {
        produce([&out](const char* data, std::size_t size) { out.write(data, static_cast<std::streamsize>(size)); });
    } catch (...) {
        // Closed before the removal, because Windows does not delete a file that this stream still
        // holds open.
        out.close();
        std::error_code ec;
        fs::remove(native(path), ec);
        throw;
    }
    out.flush();
    // A stream keeps its failed state, so this one test after the flush also covers the writes
    // before it.
    if (!out) {
        out.close();
        std::error_code ec;
        fs::remove(native(path), ec);
        ioError(path, "Writing");
    }
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ioError(path, "Creating");
    // Tells whether the descriptor is still ours. After a failed write, discard() has already run
    // when the exception reaches the outer handler, and a second close could hit a descriptor
    // since given to another file.
    bool open = true;
    const auto discard = [&] {
        // Closing and unlinking may change errno, which ioError() still needs after a failed
        // write.
        const int e = errno;
        if (open) ::close(fd);
        open = false;
        ::unlink(path.c_str());
        errno = e;
    };
    const auto writeAll = [&](const char* data, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            // The system may take fewer bytes than offered, so the loop goes on from what was
            // taken. A call interrupted by a signal is repeated; a result of zero counts as a
            // failure, which keeps the loop from running for ever.
            const ssize_t put = ::write(fd, data + done, size - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                discard();
                ioError(path, "Writing");
            }
            done += static_cast<std::size_t>(put);
        }
    };
    // Small pieces are gathered into writes of a megabyte; a longer piece goes on as it is.
    constexpr std::size_t kGathered = std::size_t{1} << 20;
    std::vector<char> gathered;
    try {
        produce([&](const char* data, std::size_t size) {
            // What is waiting goes out before a piece that would overfill the buffer: with 700000
            // bytes held and 400000 arriving, the 700000 are written first and the 400000 kept.
            // This also keeps the order when a long piece skips the buffer.
            if (gathered.size() + size > kGathered && !gathered.empty()) {
                writeAll(gathered.data(), gathered.size());
                gathered.clear();
            }
            if (size >= kGathered) {
                writeAll(data, size);
                return;
            }
            // Reserved at the first small piece, so a file made of long pieces alone needs no
            // buffer.
            if (gathered.capacity() == 0) gathered.reserve(kGathered);
            gathered.insert(gathered.end(), data, data + size);
        });
        // Writes what is left over. With nothing left no write is made, and a producer that gave
        // no bytes leaves an empty file.
        writeAll(gathered.data(), gathered.size());
    } catch (...) {
        if (open) discard();
        throw;
    }
    try {
        // Without the folder's names only the bytes are forced, which is enough before a rename,
        // since renameOver() flushes the folder afterwards.
        if (withName)
            flushFiles({path}, {path});
        else
            flush(fd, path);
    } catch (...) {
        discard();
        throw;
    }
    // The result matters because some file systems report a failed write only at the close.
    if (::close(fd) != 0) {
        ::unlink(path.c_str());
        ioError(path, "Writing");
    }
#endif
}

void renameOver(const std::string& from, const std::string& to) {
    if (anyGate()) {
        Change c{ChangeKind::Rename, to};
        c.from = &from;
        beforeChange(c);
    }
    std::error_code ec;
    fs::rename(native(from), native(to), ec);
    if (ec) throw Error(to, "Replacing " + to + " failed: " + ec.message());
    // Flushed after the rename, since only then does the folder hold the new name.
    syncFolderOf(to);
}

void removeFile(const std::string& path) {
    std::error_code ec;
    // A missing file ends the call here, so the gates are not shown a removal that will not
    // happen.
    if (!fs::exists(native(path), ec)) return;
    if (anyGate()) beforeChange(Change{ChangeKind::Remove, path});
    fs::remove(native(path), ec);
    if (ec) throw Error(path, "Removing " + path + " failed: " + ec.message());
    syncFolderOf(path);
}

void copyNew(const std::string& from, const std::string& to) {
    std::ifstream in(native(from), std::ios::binary);
    // The source is opened before writeNew() is called, so a missing source does not empty or
    // create the destination.
    if (!in) throw Error(from, "Reading " + from + " failed: " + std::strerror(errno));
    writeNew(to, [&](const Sink& put) {
        std::vector<char> chunk(std::size_t{1} << 20);
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
            put(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // Thrown inside the producer, so writeNew() removes the partial copy before passing the
        // error on.
        if (!in.eof()) throw Error(from, "Reading " + from + " failed.");
    });
}

void syncFolderOf(const std::string& path) { flushFiles({}, {path}); }

void keepPermissions(const std::string& newPath, const std::string& oldPath) {
    std::error_code ec;
    const fs::file_status st = fs::status(native(oldPath), ec);
    // With no old file to copy from, the new one keeps the rights it was created with.
    if (!ec && fs::exists(st)) fs::permissions(native(newPath), st.permissions(), ec);
}

void replaceWhole(const std::string& path, const std::vector<Piece>& pieces, const Rename& rename) {
    replaceWhole(path, [&pieces](const Sink& put) {
        for (const Piece& piece : pieces) put(piece.data, piece.size);
    }, rename);
}

void replaceWhole(const std::string& path, const Producer& produce, const Rename& rename) {
    const std::string tmp = newFileFor(path);
    writeNew(tmp, produce);
    // Done before the rename, so the file does not appear under its final name with the wrong
    // rights.
    keepPermissions(tmp, path);
    try {
        // A given rename takes over the whole step, including the gates and the folder flush that
        // renameOver() would see to.
        if (rename)
            rename(tmp, path);
        else
            renameOver(tmp, path);
    } catch (...) {
        std::error_code ec;
        // The error code form does not throw, so a failed removal cannot hide the error being
        // passed on.
        fs::remove(native(tmp), ec);
        throw;
    }
}

}  // namespace files
