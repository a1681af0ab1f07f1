#pragma once
// The output of a command line ("" when it cannot run): the PDF tools read printed files back.

#include <array>
#include <cstdio>
#include <string>

namespace printtest {

inline std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

}  // namespace printtest
