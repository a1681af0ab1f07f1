#pragma once
// Whole files written so that a crash, a full disk or a failed write never leaves a half-written
// file under the name a reader uses: the bytes go to a new file beside the destination, are forced
// to the disk, and the new file is renamed over the destination. The table engine's rewrites and
// the workbooks the program saves go through here. No Qt.
//
// Errors are files::Error naming the file and the system's cause; a failed save removes its new
// file and leaves the destination as it was.

#include <cstddef>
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

// Writes the pieces, in order, to the file `path` (made or emptied) and forces it to the disk. On
// failure the file is removed and Error thrown.
void writeNew(const std::string& path, const std::vector<Piece>& pieces);
// A file's bytes made as they are written: `produce` hands them, in order, to the sink it is given
// (gathered into long writes). The file is written as writeNew writes pieces; whatever `produce`
// throws also removes the file, and goes on to the caller.
using Sink = std::function<void(const char* data, std::size_t size)>;
using Producer = std::function<void(const Sink& put)>;
void writeNew(const std::string& path, const Producer& produce);
// Moves `from` over `to`, atomically where the system allows, and forces the folder's names to the
// disk so that a finished replacement stays finished. Throws Error.
void renameOver(const std::string& from, const std::string& to);
// Forces the folder holding `path` (its names) to the disk, where the system allows; errors ignored.
void syncFolderOf(const std::string& path);
#ifndef _WIN32
// Forces an open file's data to the disk (fsync; skipped in the fuzz build, which rewrites small
// files thousands of times a second). 0 on success.
int forceToDisk(int fd);
#endif
// Gives `newPath` the access rights of `oldPath` when that exists; errors ignored.
void keepPermissions(const std::string& newPath, const std::string& oldPath);

// Replaces (or creates) `path` with the pieces through newFileFor(path) and a rename; `rename`, when
// given, renames in place of renameOver (a test's failing disk). The new file keeps the old file's
// access rights. Whatever fails, the old file stays whole and the new file is removed.
using Rename = std::function<void(const std::string& from, const std::string& to)>;
void replaceWhole(const std::string& path, const std::vector<Piece>& pieces, const Rename& rename = {});
void replaceWhole(const std::string& path, const Producer& produce, const Rename& rename = {});

}  // namespace files
