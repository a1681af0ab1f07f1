#pragma once
// A disk on which the `failing`-th write into a table's data file (.dbf) fails with an I/O error, the
// writes before it succeeding: for the tests of groups of records written all or none.
#include <memory>
#include <string>

#include "platform/dbf/Dbf.h"

namespace datatest {

inline bool isDataFile(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".dbf"; }

struct FailingDisk : dbf::Table::FileOps {
    int failing;
    explicit FailingDisk(int n) : failing(n) {}
    void writing(const std::string& path, std::int64_t, std::size_t) override {
        if (isDataFile(path) && --failing == 0) throw dbf::Error(dbf::ErrorKind::Io, path, "write error");
    }
};

}  // namespace datatest
