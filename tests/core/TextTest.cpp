#include <gtest/gtest.h>

#include <optional>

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

// A number typed in a box is digits only, within its range; anything else is no number at all, so a
// month or year box never takes a sign, a fraction or a value that would overflow.
TEST(Text, WholeNumberInTakesDigitsWithinTheRangeOnly) {
    struct Case {
        const char* text;
        int low, high;
        std::optional<int> number;
    };
    const Case cases[] = {{" 12 ", 1, 12, 12},     {"1", 1, 12, 1},        {"13", 1, 12, std::nullopt},
                          {"0", 1, 12, std::nullopt}, {"007", 1, 12, 7},   {"-3", 1, 12, std::nullopt},
                          {"+3", 1, 12, std::nullopt}, {"3.0", 1, 12, std::nullopt}, {"", 1, 12, std::nullopt},
                          {"2026", 2000, 2100, 2026}, {"1999", 2000, 2100, std::nullopt},
                          {"99999999999999999999", 0, 9999, std::nullopt}, {"20 26", 2000, 2100, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(core::wholeNumberIn(c.text, c.low, c.high), c.number) << '"' << c.text << '"';
}

}  // namespace
