// Writes the empty base files of a new organization into the folder named on the command line,
// from the table declarations. Run by the build, so the base folder always matches the schemas.
//
// The files are written into a fresh folder beside the target and moved into place only when the
// whole set is there; a failure leaves the previous set as it was.

#include <exception>
#include <filesystem>
#include <iostream>

#include "data/Schemas.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <base folder>\n";
        return 2;
    }
    const fs::path target = argv[1];
    const fs::path fresh = target.string() + ".new";
    try {
        fs::remove_all(fresh);
        fs::create_directories(fresh);
        data::writeBaseFiles(fresh.string());
        for (const std::string& name : data::baseFolderFiles()) {
            if (!fs::exists(fresh / name)) {
                std::cerr << "base file " << (fresh / name).string() << " was not written\n";
                return 1;
            }
        }
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fresh)) ++count;
        if (count != data::baseFolderFiles().size()) {
            std::cerr << "the base folder " << fresh.string() << " holds " << count << " files, expected "
                      << data::baseFolderFiles().size() << "\n";
            return 1;
        }
        fs::remove_all(target);
        fs::rename(fresh, target);
    } catch (const std::exception& e) {
        std::cerr << "writing the base files into " << target.string() << " failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
