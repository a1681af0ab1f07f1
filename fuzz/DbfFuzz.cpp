// libFuzzer target: arbitrary bytes opened as a .dbf with its .mdx (scripts/fuzz builds and runs it).
// An index whose reserved header byte 47 is not zero is first given the mark of a clean close that
// matches its data file, so the engine takes its blocks as they are, reading them (and changing them
// with a few posts) a block at a time.
#include <chrono>
#include <filesystem>
#include <string>

#include "FuzzFiles.h"
#include "FuzzInput.h"
#include "platform/dbf/Mdx.h"

namespace {

void markClean(const std::string& folder, std::string& mdxBytes) {
    if (mdxBytes.size() < 544 || mdxBytes[47] == 0) return;
    dbf::mdx::Stamp s;
    try {
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName("FUZZ");
        t.openWithoutIndex();
        s.count = static_cast<std::uint32_t>(t.physicalCount());
        s.deleted = static_cast<std::uint32_t>(t.physicalCount() - t.recordCount());
        t.close();
    } catch (const dbf::Error&) {
        return;
    }
    const auto path = std::filesystem::path(folder) / "FUZZ.dbf";
    std::error_code ec;
    s.dbfSize = std::filesystem::file_size(path, ec);
    s.dbfTime = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::filesystem::last_write_time(path, ec).time_since_epoch())
                    .count();
    if (ec) return;
    dbf::mdx::putStamp(mdxBytes.data(), s);
    fuzzfiles::write(folder + "/FUZZ.mdx", mdxBytes);
}

// A few posts into the trusted index: entries inserted and removed in its blocks.
void post(const std::string& folder) {
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName("FUZZ");
    try {
        t.open();
        const auto tags = t.tags();
        if (!tags.empty()) t.setIndexName(tags[0].name);
        for (int i = 0; i < 3 && !t.fieldDefs().empty(); ++i) {
            t.append();
            t.field(0).setString(std::string(1 + i, 'M'));
            t.post();
            t.edit();
            t.field(0).setString("A");
            t.post();
            t.first();
            if (!t.eof()) t.deleteRecord();
        }
        t.close();
    } catch (const dbf::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string dbfBytes, mdxBytes;
    fuzzinput::split(data, size, dbfBytes, mdxBytes);
    fuzzfiles::write(fuzzfiles::folder() + "/FUZZ.dbf", dbfBytes);
    if (mdxBytes.empty())
        std::filesystem::remove(fuzzfiles::folder() + "/FUZZ.mdx");
    else
        fuzzfiles::write(fuzzfiles::folder() + "/FUZZ.mdx", mdxBytes);
    markClean(fuzzfiles::folder(), mdxBytes);
    fuzzinput::exercise(fuzzfiles::folder());
    if (mdxBytes.size() >= 544 && mdxBytes[47] != 0) post(fuzzfiles::folder());
    return 0;
}
