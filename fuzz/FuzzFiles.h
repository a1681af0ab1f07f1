#pragma once
// The work folder of a fuzz target (one per process, removed at exit) and the writing of its files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzfiles {

inline std::filesystem::path folderPath() {
    return std::filesystem::temp_directory_path() / ("tavrino-fuzz-" + std::to_string(getpid()));
}

inline const std::string& folder() {
    static const std::string dir = [] {
        std::filesystem::create_directories(folderPath());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folderPath(), ec);
        });
        return folderPath().string();
    }();
    return dir;
}

inline void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzfiles
