#pragma once
// A workbook's seven parts compared byte for byte with a committed reference folder under
// tests/data/workbook/, which holds each part under its name in the archive.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/TestPaths.h"
#include <vector>

#include "platform/zip/Workbook.h"

namespace test {

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void expectWorkbookParts(const std::vector<workbook::Part>& parts, const std::string& reference) {
    static const char* const names[] = {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                        "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/worksheets/sheet1.xml",
                                        "xl/sharedStrings.xml"};
    ASSERT_EQ(parts.size(), 7u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].name, names[i]);
        EXPECT_EQ(parts[i].bytes, readBytes(testData("workbook/" + reference + "/" + names[i])))
            << reference << ": " << parts[i].name;
    }
}

}  // namespace test
