#pragma once
// The empty tables of a fresh data folder for a test. The program writes them one table at a time,
// each forced to the disk, which costs a window test a tenth of its time; a test program writes them
// once into a folder of its own and copies those files, byte for byte, into each test's folder.

#include <filesystem>
#include <string>

#include <QTemporaryDir>

#include "data/Schemas.h"

namespace test {

inline void writeBaseFiles(const std::string& folder) {
    static QTemporaryDir written;
    static const bool ready = [] {
        if (!written.isValid()) return false;
        data::writeBaseFiles(written.path().toStdString());
        return true;
    }();
    if (!ready) {
        data::writeBaseFiles(folder);
        return;
    }
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(written.path().toStdString()))
        fs::copy_file(e.path(), fs::path(folder) / e.path().filename(), fs::copy_options::overwrite_existing);
}

}  // namespace test
