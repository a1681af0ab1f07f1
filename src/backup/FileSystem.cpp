#include "backup/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace backup {

void FileSystem::rename(const std::string& from, const std::string& to) { fs::rename(fs::path(from), fs::path(to)); }

void FileSystem::copyFile(const std::string& from, const std::string& to) {
    const fs::path tmp = fs::path(to + ".back");
    fs::copy_file(fs::path(from), tmp, fs::copy_options::overwrite_existing);
    try {
        fs::rename(tmp, fs::path(to));
    } catch (...) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
}

void FileSystem::remove(const std::string& path) { fs::remove(fs::path(path)); }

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
