#include "backup/FileSystem.h"

#include <filesystem>
#include <system_error>

#include "platform/shell/Files.h"

namespace fs = std::filesystem;

namespace backup {

// The changes go through the program's file gates, so that a save's rollback journal sees the changes
// made to the organization's tables; the copy is written by the program itself, so a full disk is told
// as a full disk.
void FileSystem::rename(const std::string& from, const std::string& to) { files::renameOver(from, to); }

std::string copyNewFile(const std::string& to) { return to + ".back"; }

void FileSystem::copyFile(const std::string& from, const std::string& to) {
    const std::string tmp = copyNewFile(to);
    try {
        files::copyNew(from, tmp);
        files::renameOver(tmp, to);
    } catch (...) {
        try {
            files::removeFile(tmp);
        } catch (...) {
        }
        throw;
    }
}

void FileSystem::remove(const std::string& path) { files::removeFile(path); }

void FileSystem::removeFolder(const std::string& path) noexcept {
    std::error_code ec;
    fs::remove_all(fs::path(path), ec);
}

void FileSystem::makeFolder(const std::string& path) { fs::create_directories(fs::path(path)); }

bool FileSystem::exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

bool FileSystem::isFile(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

void FileSystem::createTable(const std::string& path, const dbf::TableDef& def) { dbf::createTable(path, def); }

}  // namespace backup
