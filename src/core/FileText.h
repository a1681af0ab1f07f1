#pragma once
// The text of files from outside (bank exports, the E-Pulltab report): byte-order marks, UTF-16 and
// UTF-8, line ends of any system, and comma-separated fields with quotes. The readers decide what a
// text without a mark is (UTF-8 when well-formed, else their code page) and what a fault means.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The largest file from outside that an import reads (an activity file, a bank export, a
// distributor's invoice file): far above any real month's or invoice's file, and small enough that a
// wrong file picked by mistake is refused before it is read.
inline constexpr std::uintmax_t kLargestImportFile = 64u * 1024u * 1024u;

// One Unicode character (below U+110000) added to a UTF-8 text.
void appendUtf8(std::string& out, char32_t cp);

// UTF-16 after its mark, as UTF-8; a lone surrogate becomes U+FFFD and an odd last byte is dropped.
std::string fromUtf16(std::string_view bytes, bool bigEndian);

// The character of the UTF-8 sequence at text[i] (i < text.size()) and the sequence's length in bytes;
// a length of 0 when the bytes there are no well-formed sequence (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value past U+10FFFF).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Char decodeUtf8(std::string_view text, std::size_t i);

// Well-formed UTF-8 (ASCII alone is too): no overlong form, no surrogate, nothing past U+10FFFF, no
// sequence cut at the end.
bool isUtf8(std::string_view bytes);
// Whether any byte is beyond ASCII.
bool hasNonAscii(std::string_view bytes);

enum class ByteOrderMark { None, Utf8, Utf16 };

struct UnmarkedText {
    ByteOrderMark mark = ByteOrderMark::None;
    // UTF-16 turned into UTF-8; UTF-8 without its mark; without a mark, the bytes as they stand.
    std::string text;
};
// The file's text past its byte-order mark (EF BB BF, FF FE little-endian, FE FF big-endian).
UnmarkedText dropByteOrderMark(std::string_view bytes);

// The lines of a text: CR LF, LF and CR each end one. An empty line is a line; characters after the
// last line end make one more.
std::vector<std::string> splitLines(std::string_view text);

// Where a quote opens a quoted field: anywhere in it (the text before it kept), or only at its start,
// blanks before it dropped (a quote later in the field is an ordinary character).
enum class CsvQuote { Anywhere, AtFieldStart };

// The comma-separated fields of one line. Inside quotes a comma is text and a doubled quote is one
// quote; the closing quote ends the quoting, not the field. `unclosed` tells whether the line ended
// inside quotes (the last field then holds what was read).
std::vector<std::string> splitCsvFields(std::string_view line, CsvQuote quote, bool& unclosed);

}  // namespace core
