#pragma once
// Runs a command line and gives its exit status and output (standard error included): the tests
// read files back with independent tools (Python's zipfile and openpyxl, the PDF tools).

#include <cstdio>
#include <string>

#include "support/TestPaths.h"

namespace test {

struct CommandResult {
    int status = -1;  // as pclose gives it; 0 on success
    std::string out;
};

inline CommandResult runCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    r.status = pclose(p);
    return r;
}

// The path of a Python 3 that has openpyxl ("" when none), and the workbook dump script of the tests
// (tests/support/dump_workbook.py) run on `path`.
inline std::string pythonWithOpenpyxl() {
    for (const char* py : {"/usr/bin/python3", "python3"})
        if (runCommand(std::string(py) + " -c 'import openpyxl, zipfile'").status == 0) return py;
    return {};
}

inline CommandResult dumpWorkbook(const std::string& python, const std::string& path) {
    return runCommand(python + " '" + test::testSupport("dump_workbook.py") + "' '" + path + "'");
}

}  // namespace test
