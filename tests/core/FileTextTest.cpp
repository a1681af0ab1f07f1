/*
 * Checks the steps that take the raw bytes of a text file to fields: dropping a byte order mark
 * and turning UTF-16 into UTF-8, judging whether bytes are UTF-8, splitting lines and splitting
 * comma-separated fields. Each step is called on its own with literal input, so no test depends on
 * another.
 */
#include <gtest/gtest.h>

#include "core/FileText.h"

namespace {

using core::ByteOrderMark;
using core::CsvQuote;

// Takes ints so that zero bytes and values above 0x7F can be listed freely; a plain literal passed
// as a C string would end at the first zero of UTF-16 text.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

// A mark decides the encoding and goes; without one the bytes stay for the reader to judge.
TEST(FileText, ByteOrderMarksAndUtf16) {
    struct Case {
        const char* name;
        std::string in;
        ByteOrderMark mark;
        std::string text;
    };
    // The surrogate pair D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four bytes in
    // UTF-8. A surrogate without its partner becomes U+FFFD (EF BF BD), and the unit after it is
    // still read. Literals are split before a letter such as A or C because a hex escape would
    // swallow it as another digit.
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" "Caf\xC3\xA9\r\n", ByteOrderMark::Utf8, "Caf\xC3\xA9\r\n"},
        {"UTF-8 mark, then bytes that are not UTF-8", "\xEF\xBB\xBF\x92", ByteOrderMark::Utf8, "\x92"},
        {"little-endian", bytes({0xFF, 0xFE, 'A', 0, 0xE9, 0, 0xAC, 0x20}), ByteOrderMark::Utf16,
         "A\xC3\xA9\xE2\x82\xAC"},
        {"big-endian", bytes({0xFE, 0xFF, 0, 'A', 0, '\n'}), ByteOrderMark::Utf16, "A\n"},
        {"surrogate pair", bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), ByteOrderMark::Utf16, "\xF0\x9F\x98\x80"},
        {"lone high surrogate before a letter", bytes({0xFF, 0xFE, 0x3D, 0xD8, 'A', 0}), ByteOrderMark::Utf16,
         "\xEF\xBF\xBD" "A"},
        {"lone low surrogate", bytes({0xFF, 0xFE, 0x00, 0xDE}), ByteOrderMark::Utf16, "\xEF\xBF\xBD"},
        {"high surrogate at the end", bytes({0xFE, 0xFF, 0xD8, 0x3D}), ByteOrderMark::Utf16, "\xEF\xBF\xBD"},
        {"odd last byte dropped", bytes({0xFF, 0xFE, 'A', 0, 'B'}), ByteOrderMark::Utf16, "A"},
        {"no mark, Windows-1252 bytes kept", "Don\x92t caf\xE9", ByteOrderMark::None, "Don\x92t caf\xE9"},
        {"a mark only further on", "A\xEF\xBB\xBF", ByteOrderMark::None, "A\xEF\xBB\xBF"},
        {"empty", "", ByteOrderMark::None, ""},
    };
    for (const Case& c : cases) {
        const core::UnmarkedText t = core::dropByteOrderMark(c.in);
        EXPECT_EQ(t.mark, c.mark) << c.name;
        EXPECT_EQ(t.text, c.text) << c.name;
    }
}

// What is not UTF-8 must be told apart, so the reader can take it as its code page instead.
TEST(FileText, WellFormedUtf8) {
    struct Case {
        const char* name;
        std::string in;
        bool utf8;
    };
    // Overlong forms spell a character in more bytes than it needs: C0 AF and E0 80 AF both decode
    // to 0x2F, the slash. ED A0 80 would be U+D800 and F4 90 80 80 would be U+110000, one past the
    // last code point. E9 announces a three-byte sequence, so a letter or the end of the text
    // after it fails.
    const Case cases[] = {
        {"ASCII", "PT,12345-001", true},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"Windows-1252 right quote", "Don\x92t", false},
        {"Windows-1252 e acute before a letter", "Caf\xE9s", false},
        {"Windows-1252 e acute at the end", "Caf\xE9", false},
        {"sequence cut at the end", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte of five", "\xF8\x88\x80\x80\x80", false},
        {"continuation byte alone", "\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(core::isUtf8(c.in), c.utf8) << c.name;
    EXPECT_FALSE(core::hasNonAscii("PT,12345-001\r\n"));
    EXPECT_TRUE(core::hasNonAscii("Caf\xE9"));
}

TEST(FileText, LinesEndAtCrLfLfOrCr) {
    struct Case {
        const char* in;
        std::vector<std::string> lines;
    };
    // An ending closes a line instead of separating two, so a final one adds no empty line, and CR
    // LF counts once. In the third row the second of the last two CRs closes an empty line. Empty
    // input has no lines at all, though the field splitter below gives one empty field for it.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\r", {"a", "b", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(core::splitLines(c.in), c.lines) << '"' << c.in << '"';
}

// Both quote rules split alike where a quote opens a field; they part where a quote comes later.
TEST(FileText, CommaSeparatedFields) {
    using Fields = std::vector<std::string>;
    struct Case {
        const char* in;
        Fields anywhere;
        bool anywhereUnclosed;
        Fields atStart;
        bool atStartUnclosed;
    };
    // A doubled quote inside quotes is one literal quote and does not close the field, so the row
    // ending in two quotes yields b" and is still open. In the 5" tall row, quoting that may open
    // anywhere starts after the 5, which makes the comma plain text and leaves one unclosed field.
    const Case cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}, false, {"a", "b", "", "c"}, false},
        {"\"Lucky, 7\",x", {"Lucky, 7", "x"}, false, {"Lucky, 7", "x"}, false},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, false, {"say \"hi\"", "x"}, false},
        {"\"\"", {""}, false, {""}, false},
        {"", {""}, false, {""}, false},
        {"a,", {"a", ""}, false, {"a", ""}, false},
        {"\"open,x", {"open,x"}, true, {"open,x"}, true},
        {"a,\"b\"\"", {"a", "b\""}, true, {"a", "b\""}, true},
        // Blanks before an opening quote: kept by one rule, dropped by the other.
        {"  \"a,b\",c", {"  a,b", "c"}, false, {"a,b", "c"}, false},
        // A quote inside a field: opens quoting by one rule, is a character by the other.
        {"5\" tall,x", {"5 tall,x"}, true, {"5\" tall", "x"}, false},
        // Text after a closing quote stays in the field.
        {"\"a\"b,c", {"ab", "c"}, false, {"ab", "c"}, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that never sets the flag fails,
        // also when false is expected.
        bool unclosed = !c.anywhereUnclosed;
        EXPECT_EQ(core::splitCsvFields(c.in, CsvQuote::Anywhere, unclosed), c.anywhere) << c.in;
        EXPECT_EQ(unclosed, c.anywhereUnclosed) << c.in;
        unclosed = !c.atStartUnclosed;
        EXPECT_EQ(core::splitCsvFields(c.in, CsvQuote::AtFieldStart, unclosed), c.atStart) << c.in;
        EXPECT_EQ(unclosed, c.atStartUnclosed) << c.in;
    }
}

}  // namespace
