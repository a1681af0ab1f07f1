// libFuzzer target: arbitrary bytes opened as a .dbf with its .mdx (scripts/fuzz builds and runs it).
#include <filesystem>
#include <string>

#include "FuzzFiles.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string dbfBytes, mdxBytes;
    fuzzinput::split(data, size, dbfBytes, mdxBytes);
    fuzzfiles::write(fuzzfiles::folder() + "/FUZZ.dbf", dbfBytes);
    if (mdxBytes.empty())
        std::filesystem::remove(fuzzfiles::folder() + "/FUZZ.mdx");
    else
        fuzzfiles::write(fuzzfiles::folder() + "/FUZZ.mdx", mdxBytes);
    fuzzinput::exercise(fuzzfiles::folder());
    return 0;
}
