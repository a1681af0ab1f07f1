/*
 * Builds and probes paths as plain strings, with std::filesystem doing the disk work. The start-up
 * root is computed once, during static initialisation; a non-empty g_root overrides it in
 * driveRoot(). Filesystem calls report through error codes, which become false, nullopt or a
 * fallback path.
 */
#include "platform/shell/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace paths {

namespace {

std::string startupRoot() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) return std::string(1, separator());
#ifdef _WIN32
    // The drive of the current directory ("C:" plus the separator).
    return (cwd.root_name() / cwd.root_directory()).string();
#else
    return cwd.string();
#endif
}

// Taken when the program starts, before anything can change the current directory.
const std::string g_startupRoot = startupRoot();
std::string g_root;  // set by setDriveRoot; empty: the start-up value

bool isSeparator(char c) { return c == '/' || c == separator(); }

// Folds only A to Z, independent of locale; bytes of accented or multibyte characters must match
// exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

}  // namespace

char separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string driveRoot() { return g_root.empty() ? g_startupRoot : g_root; }

void setDriveRoot(const std::string& folder) { g_root = folder; }

// Every leading separator of b is dropped, so an absolute b still lands under a: "x/" and "//y"
// give "x/y". With a empty, b keeps its separators.
std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    std::size_t skip = 0;
    while (skip < b.size() && isSeparator(b[skip])) ++skip;
    if (isSeparator(a.back())) return a + b.substr(skip);
    return a + separator() + b.substr(skip);
}

std::string join(const std::string& a, const std::string& b, const std::string& c) { return join(join(a, b), c); }

std::optional<std::string> findFile(const std::string& folder, const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const std::string exact = join(folder, name);
    // A hit returns the name as the caller spelled it; the scan below returns the spelling on
    // disk. Folders match too.
    if (fs::exists(fs::path(exact), ec)) return exact;
    // An empty folder means the current directory, and the result is then the bare entry name.
    fs::directory_iterator it(fs::path(folder.empty() ? "." : folder), ec);
    if (ec) return std::nullopt;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return std::nullopt;
        const std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name)) return join(folder, entry);
    }
    return std::nullopt;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

bool makeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    // create_directories returns false for a folder that already exists, so the outcome is tested
    // instead.
    return folderExists(path);
}

std::string tempFolder() {
    for (const char* var : {"TEMP", "TMP"}) {
        const char* value = std::getenv(var);
        // A variable set to nothing counts as unset.
        if (value && *value) return value;
    }
    std::error_code ec;
    fs::path p = fs::temp_directory_path(ec);
    if (ec) return driveRoot();
    return p.string();
}

}  // namespace paths
