/*
 * Gives a test its own drive root. The constructor makes a fresh folder and points the shared root
 * at it; the destructor puts the earlier root back, then deletes the folder. Because each object
 * remembers the root it replaced, nested drives must end in reverse order of creation.
 */
#include "support/TempDrive.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace test {

namespace {

fs::path uniqueFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        fs::path p = base / ("tavrino-drive-" + std::to_string(rd()) + "-" + std::to_string(stamp % 1000000) + "-" +
                             std::to_string(counter++));
        std::error_code ec;
        // False without an error means the name already exists, so another is tried and no
        // existing folder is adopted.
        if (fs::create_directory(p, ec)) return p;
    }
    throw std::runtime_error("cannot create a temporary drive folder in " + base.string());
}

}  // namespace

// The folder comes first: if uniqueFolder throws, the root has not been changed.
TempDrive::TempDrive() : path_(uniqueFolder().string()), previousRoot_(paths::driveRoot()) {
    paths::setDriveRoot(path_);
}

TempDrive::~TempDrive() {
    paths::setDriveRoot(previousRoot_);
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(fs::path(path_), ec);
}

std::string TempDrive::file(const std::string& relative) const { return paths::join(path_, relative); }

bool TempDrive::installBaseFiles() const {
    const char* from = std::getenv("TAVRINO_BASEFILES");
    if (!from || !*from || !fs::is_directory(fs::path(from))) return false;
    const fs::path to = fs::path(path_) / "Tavrino-BaseFiles";
    std::error_code ec;
    fs::create_directories(to, ec);
    fs::copy(fs::path(from), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

std::string TempDrive::writeFile(const std::string& relative, const std::string& bytes) const {
    // An absolute `relative` would replace path_ here and land outside the drive.
    const fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
    return p.string();
}

}  // namespace test
