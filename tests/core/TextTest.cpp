#include <gtest/gtest.h>

#include "core/Text.h"

namespace {

// One rule for blanks: spaces, tabs and line breaks at either end go, everything inside stays.
TEST(Text, TrimmedDropsTheBlanksAtBothEndsOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {{"  PT-100 ", "PT-100"},     {"\tLUCKY SEVENS\r\n", "LUCKY SEVENS"},
                          {"12 45", "12 45"},          {" \t\r\n ", ""},
                          {"", ""},                    {"caf\xC3\xA9 ", "caf\xC3\xA9"}};
    for (const Case& c : cases) EXPECT_EQ(core::trimmed(c.text), c.trimmed) << '"' << c.text << '"';
}

}  // namespace
