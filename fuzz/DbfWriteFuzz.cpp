// libFuzzer target that writes (WriteScript.h; scripts/fuzz --write builds and runs it).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "WriteScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = fuzzwrite::exercise(data, size, fuzzfiles::folder());
    if (!fault.empty()) {
        std::fprintf(stderr, "write fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
