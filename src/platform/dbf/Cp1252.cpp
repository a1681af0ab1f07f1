/*
 * Converts table text between UTF-8 and three single-byte code pages, and finds capitals in each.
 * Bytes below 0x80 are the same everywhere, so the tables cover just the upper half and are
 * indexed by byte minus 0x80. Text going to a page passes through decode to a code point, which is
 * then looked up in that page's table; the way back is a direct index followed by appendUtf8. The
 * codepage functions hand Windows-1252 to the cp1252 ones and treat the two DOS pages themselves.
 * No mutable state is shared between calls.
 */
#include "platform/dbf/Cp1252.h"
#include "platform/dbf/CodePage.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/FileText.h"

namespace dbf::cp1252 {
namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};


// Code points of the bytes 0x80..0xFF of the DOS code pages.
constexpr std::array<char16_t, 128> kDos437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
constexpr std::array<char16_t, 128> kDos850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Outside 0x80..0x9F a byte is its own code point, as Windows-1252 agrees with Latin-1 there: 0xE9
// stays 0xE9, while 0x80 becomes 0x20AC.
char32_t codePoint(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

// The inverse of codePoint, or -1 when the page has no such character. Of the code points
// 0x80..0x9F just the five unassigned ones are found, since the table holds them as themselves:
// 0x81 gives 0x81, but 0x80 gives -1.
int fromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<std::size_t>(i)] == cp) return 0x80 + i;
    return -1;
}

using core::appendUtf8;

// Decodes one UTF-8 character at s[i]; advances i. Returns -1 for a broken sequence (one byte used).
long decode(std::string_view s, std::size_t& i) {
    // The caller must ensure that i is inside s; this read is not checked.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int n = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return -1;
    }
    // i + n is the index of the last byte the lead byte promises. With i = 4, n = 1 and a size of
    // 5, that index is 5, so the sequence is cut short.
    if (i + static_cast<std::size_t>(n) >= s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Just the lead byte is used up, so the byte that broke the sequence is decoded afresh: C3
        // 41 gives -1 and then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 0x03 and becomes 0x03 << 6 |
        // 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(n) + 1;
    return static_cast<long>(cp);
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    // Enough for the whole result: each output byte uses up at least one input byte.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {  // the common case, without decoding
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const long cp = decode(utf8, i);
        const int c = cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
        out += c < 0 ? '?' : static_cast<char>(c);
    }
    return out;
}

std::string toUtf8(std::string_view bytes) {
    std::size_t ascii = 0;  // most texts are ASCII throughout: copied whole
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii == bytes.size()) return std::string(bytes);
    std::string out;
    // A first guess for a few accented letters, which take two or three bytes in UTF-8; the string
    // grows when there are more.
    out.reserve(bytes.size() + 8);
    out.append(bytes.substr(0, ascii));
    for (char ch : bytes.substr(ascii)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, codePoint(b));
    }
    return out;
}

unsigned char upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Capitals lie 32 below: 0xE9 gives 0xC9. 0xF7 is the division sign and would turn into the
    // multiplication sign. 0xFF is left out because 32 below it lies 0xDF, the sharp s; its
    // capital is in the switch.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return c;
    }
}

// Works on UTF-8 as well, since the bytes of a character past ASCII are all 0x80 or above and are
// left alone.
std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string upperUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Kept so that a character outside the page, or a broken byte, can be copied exactly as it
        // came, where fromUtf8 would put '?'.
        const std::size_t start = i;
        const long cp = decode(utf8, i);
        const int c = cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
        if (c < 0) {
            out.append(utf8.substr(start, i - start));
        } else {
            appendUtf8(out, codePoint(upper(static_cast<unsigned char>(c))));
        }
    }
    return out;
}

}  // namespace dbf::cp1252

namespace dbf::codepage {
namespace {

// Any page but Dos437 gets the 850 table, so callers must deal with Windows1252 first.
const std::array<char16_t, 128>& dosTable(CodePage page) { return page == CodePage::Dos437 ? cp1252::kDos437 : cp1252::kDos850; }

}  // namespace

std::optional<CodePage> fromLanguageByte(unsigned char b) {
    switch (b) {
        case 0x00: case 0x03: case 0x57: case 0x58: case 0x59: return CodePage::Windows1252;
        // DOS 437: US and the national variants of dBase IV that use it
        case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19:
        case 0x1B: return CodePage::Dos437;
        // DOS 850: international and its national variants
        case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D:
        case 0x25: case 0x37: return CodePage::Dos850;
        default: return std::nullopt;
    }
}

const char* name(CodePage page) {
    switch (page) {
        case CodePage::Windows1252: return "Windows-1252";
        case CodePage::Dos437: return "DOS 437";
        case CodePage::Dos850: return "DOS 850";
    }
    // Reached just for a value that is none of the enumerators.
    return "";
}

std::string toUtf8(CodePage page, std::string_view bytes) {
    if (page == CodePage::Windows1252) return cp1252::toUtf8(bytes);
    const auto& table = dosTable(page);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            cp1252::appendUtf8(out, table[b - 0x80]);
    }
    return out;
}

std::string fromUtf8(CodePage page, std::string_view utf8) {
    if (page == CodePage::Windows1252) return cp1252::fromUtf8(utf8);
    const auto& table = dosTable(page);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long cp = cp1252::decode(utf8, i);
        if (cp >= 0 && cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        char c = '?';
        // A broken sequence (cp below 0) skips the search and stays '?', as does a character the
        // table lacks. 0xE9 is found at k = 2 and gives byte 0x82.
        for (std::size_t k = 0; cp >= 0 && k < table.size(); ++k)
            if (table[k] == static_cast<char32_t>(cp)) {
                c = static_cast<char>(0x80 + k);
                break;
            }
        out += c;
    }
    return out;
}

unsigned char upper(CodePage page, unsigned char c) {
    if (page == CodePage::Windows1252 || c < 0x80) return cp1252::upper(c);
    static const auto table = [](CodePage p) {
        std::array<unsigned char, 128> t{};
        const auto& codes = dosTable(p);
        for (std::size_t k = 0; k < 128; ++k) {
            // A character without a capital in this page stands for itself.
            t[k] = static_cast<unsigned char>(0x80 + k);
            const char32_t cp = codes[k];
            // The cast below keeps eight bits, so a Greek letter such as 0x03B1 would be taken for
            // 0xB1 if it got that far.
            if (cp < 0xA0 || cp > 0xFF) continue;  // no letter of Latin-1
            // The capital is found as a code point, then looked up in the same page. In DOS 437,
            // byte 0x82 is 0xE9, its capital 0xC9 sits at j = 16, and the result is 0x90. When the
            // page lacks the capital, as 437 lacks 0xC0, the byte stays as it is.
            const char32_t up = cp1252::upper(static_cast<unsigned char>(cp));
            for (std::size_t j = 0; j < 128; ++j)
                if (codes[j] == up) t[k] = static_cast<unsigned char>(0x80 + j);
        }
        return t;
    };
    // Both tables are built once, at the first call that gets here, and only read afterwards.
    static const std::array<unsigned char, 128> dos437 = table(CodePage::Dos437);
    static const std::array<unsigned char, 128> dos850 = table(CodePage::Dos850);
    return (page == CodePage::Dos437 ? dos437 : dos850)[c - 0x80];
}

}  // namespace dbf::codepage
