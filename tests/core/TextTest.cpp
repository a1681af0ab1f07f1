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

// A cut by characters never splits an accented letter (two bytes in UTF-8).
TEST(Text, LeadingCharsCountsCharactersNotBytes) {
    EXPECT_EQ(core::leadingChars("ACME SUPPLY CO", 10), "ACME SUPPL");
    EXPECT_EQ(core::leadingChars("caf\xC3\xA9 AU LAIT", 4), "caf\xC3\xA9");
    EXPECT_EQ(core::leadingChars("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(core::leadingChars("ABC", 10), "ABC");
    EXPECT_EQ(core::leadingChars("ABC", 0), "");
}

}  // namespace
