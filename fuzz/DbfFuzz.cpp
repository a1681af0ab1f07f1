// libFuzzer target: arbitrary bytes opened as a .dbf with its .mdx (scripts/fuzz builds and runs it).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FuzzInput.h"

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        const auto p = std::filesystem::temp_directory_path() / ("tavrino-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("tavrino-fuzz-" + std::to_string(getpid())), ec);
        });
        return p.string();
    }();
    return dir;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string dbfBytes, mdxBytes;
    fuzzinput::split(data, size, dbfBytes, mdxBytes);
    write(folder() + "/FUZZ.dbf", dbfBytes);
    if (mdxBytes.empty())
        std::filesystem::remove(folder() + "/FUZZ.mdx");
    else
        write(folder() + "/FUZZ.mdx", mdxBytes);
    fuzzinput::exercise(folder());
    return 0;
}
