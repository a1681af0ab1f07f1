#pragma once
// Whole files written so that a crash, a full disk or a failed write never leaves a half-written
// file under the name a reader uses: the bytes go to a new file beside the destination, are forced
// to the disk, and the new file is renamed over the destination. The table engine's rewrites and
// the workbooks the program saves go through here. No Qt.
//
// Errors are files::Error naming the file and the system's cause; a failed save removes its new
// file and leaves the destination as it was.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace files {

class Error : public std::runtime_error {
public:
    Error(std::string path, const std::string& message) : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct Piece {
    const char* data;
    std::size_t size;
};

// Every byte of the file at `path`, or nullopt when it cannot be opened or a read fails part-way (a
// drive taken away, a bad sector): a stream stops short of the end at a read error without a word,
// so what was read is never handed out as the whole file. The importers check the size first.
std::optional<std::string> readWhole(const std::string& path);

// The new file a replacement of `path` is written to before it is renamed over it.
std::string newFileFor(const std::string& path);

// Writes the pieces, in order, to the file `path` (made or emptied) and forces it to the disk; with
// `withName`, the names of its folder (the new file's among them) at the same time, in one wait. On
// failure the file is removed and Error thrown.
void writeNew(const std::string& path, const std::vector<Piece>& pieces, bool withName = false);
// A file's bytes made as they are written: `produce` hands them, in order, to the sink it is given
// (gathered into long writes). The file is written as writeNew writes pieces; whatever `produce`
// throws also removes the file, and goes on to the caller.
using Sink = std::function<void(const char* data, std::size_t size)>;
using Producer = std::function<void(const Sink& put)>;
void writeNew(const std::string& path, const Producer& produce, bool withName = false);
// Moves `from` over `to`, atomically where the system allows, and forces the folder's names to the
// disk so that a finished replacement stays finished. Throws Error.
void renameOver(const std::string& from, const std::string& to);
// Forces the folder holding `path` (its names: files made, renamed, removed) to the disk. Throws Error
// when the system says it could not; a system or drive that has no such flush (Windows, some network
// drives) passes.
void syncFolderOf(const std::string& path);
#ifndef _WIN32
// Forces an open file (or folder) to the disk (fsync; skipped in the fuzz build, which rewrites small
// files thousands of times a second). 0 on success. Callers go through flush(), which the gates see.
int forceToDisk(int fd);
// The same for a file's bytes and what reading them needs (its length), without the times of last
// change (fdatasync where the system has it): a rewrite in place waits for no file-system journal.
int forceDataToDisk(int fd);
// Forces the open file `fd`, named `path`, to the disk. Throws Error when that fails: what the system
// did not confirm is never taken as written (and a second try is no proof: the system forgets a
// failed write once it has reported it).
void flush(int fd, const std::string& path);
#endif
// Forces the files at `paths` to the disk, each through a handle of its own, then the names of the
// `folders` (as syncFolderOf does), one after another in that order. A file that is not there is
// passed. Every flush is asked even after one failed; throws Error naming the first that failed.
void flushFiles(const std::vector<std::string>& paths, const std::vector<std::string>& folders = {});
// Gives `newPath` the access rights of `oldPath` when that exists; errors ignored.
void keepPermissions(const std::string& newPath, const std::string& oldPath);

// Removes a file (nothing when there is none), forcing the folder's names to the disk. Throws Error.
void removeFile(const std::string& path);
// Copies a file's bytes to a new file `to` (made or emptied) and forces it to the disk. Throws Error.
void copyNew(const std::string& from, const std::string& to);

// --- Every change to a file passes the gates first ---
// The program's changes to files (bytes written into an open file, a file cut, a file made, a rename,
// a removal) are shown to the gates before they are made, in the order they are made: the rollback
// journal of a save keeps what puts each file back, and a test stands for a full disk or a stop of
// the program at any one of them. A gate refuses a change by throwing (files::Error); the change is
// then not made.
enum class ChangeKind { Write, Truncate, Make, Rename, Remove };
struct Change {
    Change(ChangeKind k, const std::string& p) : kind(k), path(p) {}
    ChangeKind kind;
    const std::string& path;          // the file changed; for Rename the file replaced (`to`)
    const std::string* from = nullptr;  // Rename: the file that takes its place
    std::uint64_t offset = 0;         // Write: where the bytes go; Truncate: the new size
    std::uint64_t size = 0;           // Write: how many bytes
    std::uint64_t fileSize = 0;       // Write, Truncate: the file's size now
    // Write, Truncate: reads the open file as it is now, through the writer's own handle.
    std::function<void(std::uint64_t offset, char* dst, std::size_t size)> read;
};
class Gate {
public:
    virtual ~Gate() = default;
    virtual void before(const Change& change) = 0;
    // A flush of the file `path` to the disk (or, for a folder, of its names) about to be asked of the
    // system. A gate that throws (files::Error) stands for a flush the system could not make.
    virtual void flushing(const std::string& path) { (void)path; }
};
// Gates are asked in the order they were added. The program adds one (the journal); tests add theirs.
void addGate(Gate* gate);
void removeGate(Gate* gate);
bool anyGate();
// Shows a change to every gate; what a gate throws goes on to the caller.
void beforeChange(const Change& change);
// Shows a coming flush to every gate; what a gate throws goes on to the caller.
void beforeFlush(const std::string& path);

// Replaces (or creates) `path` with the pieces through newFileFor(path) and a rename; `rename`, when
// given, renames in place of renameOver (a test's failing disk). The new file keeps the old file's
// access rights. Whatever fails, the old file stays whole and the new file is removed.
using Rename = std::function<void(const std::string& from, const std::string& to)>;
void replaceWhole(const std::string& path, const std::vector<Piece>& pieces, const Rename& rename = {});
void replaceWhole(const std::string& path, const Producer& produce, const Rename& rename = {});

}  // namespace files
