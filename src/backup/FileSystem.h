#pragma once
// The file operations of the backup writer and the restore, behind a small interface so a test can
// make one of them fail (a full disk, a rename refused) and check that nothing is left half done.
// The base class itself is the standard library's file system. Every failure throws
// std::filesystem::filesystem_error (or any std::exception).

#include <string>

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
};

}  // namespace backup
