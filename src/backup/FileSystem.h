#pragma once
// The file operations of the backup writer, the restore, the archive and the read-back of archived
// records, behind a small interface so a test can make one of them fail (a full disk, a rename
// refused, a write that does not reach the disk) and check that nothing is left half done.
// The base class itself is the standard library's file system and the table engine. Every failure
// throws std::filesystem::filesystem_error, dbf::Error (or any std::exception).

#include <memory>
#include <string>

#include "platform/dbf/Dbf.h"

namespace backup {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Moves `from` to `to`, replacing a file `to` (atomic where the system allows).
    virtual void rename(const std::string& from, const std::string& to);
    // Copies a file's bytes over `to` through a new file beside it and a rename, so `to` is whole or
    // as it was; the new file is taken away when the copy fails.
    virtual void copyFile(const std::string& from, const std::string& to);
    // Removes a file; nothing when it does not exist.
    virtual void remove(const std::string& path);
    // Removes a folder with everything in it; never throws (used on the way out of a failure).
    virtual void removeFolder(const std::string& path) noexcept;
    virtual void makeFolder(const std::string& path);
    virtual bool exists(const std::string& path) const;
    virtual bool isFile(const std::string& path) const;
    // Creates an empty table file (dbf::createTable).
    virtual void createTable(const std::string& path, const dbf::TableDef& def);
    // The engine's file operations for the tables a run writes into (records, header, index and the
    // renames of a pack); nullptr: the engine's own.
    virtual std::shared_ptr<dbf::Table::FileOps> tableFileOps() { return nullptr; }
};

// The new file copyFile writes beside `to` before renaming it over `to`.
std::string copyNewFile(const std::string& to);

}  // namespace backup
