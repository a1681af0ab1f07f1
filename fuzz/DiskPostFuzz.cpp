// libFuzzer target: arbitrary bytes read as a distributor's invoice file (scripts/fuzz --diskpost builds
// and runs it). The reader must never crash on them, and must give back rows only for a file without
// a single problem.
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "inventory/DiskPostReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::write(fuzzfiles::folder() + "/DISKPOST.DBF",
                     std::string(reinterpret_cast<const char*>(data), size));
    const inventory::DiskPostRead read = inventory::readDiskPost(fuzzfiles::folder(), "DISKPOST.DBF");
    if (!read.ok() && !read.rows.empty()) std::abort();
    if (!read.ok() && read.problemText().empty()) std::abort();
    for (const auto& p : read.problems)
        if (p.text().empty()) std::abort();
    return 0;
}
