/*
 * Turns raw file bytes into UTF-8 text and cuts that text into lines and comma-separated fields.
 * dropByteOrderMark picks the decoding by the leading bytes and passes UTF-16 to fromUtf16, which
 * writes each character through appendUtf8. decodeUtf8 checks a single sequence, and isUtf8 walks
 * a whole text with it. splitLines and splitCsvFields look only for ASCII characters, which never
 * occur inside a multibyte UTF-8 sequence.
 */
#include "core/FileText.h"

#include "core/Text.h"

namespace core {

// The lead byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // Needing two bytes for each step is what drops an odd last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits above U+10000: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Steps over the low half; the loop's own step covers the high one.
                i += 2;
                continue;
            }
        }
        // Reached only by a surrogate without its partner. UTF-8 may not encode one, and isUtf8
        // would reject the result.
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        appendUtf8(out, u);
    }
    return out;
}

Utf8Char decodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    // C0 and C1 could only start overlong forms, and leads above F4 only values past U+10FFFF.
    // `least` is the smallest code that needs this length.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07, least = 0x10000;
    else return {};
    // Must precede the loop, which reads the following bytes unchecked.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below 0x800, so it is
    // overlong.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = decodeUtf8(s, i).length;
        // A length of 0 would also leave the loop standing still.
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool hasNonAscii(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

UnmarkedText dropByteOrderMark(std::string_view bytes) {
    const auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (startsWith("\xEF\xBB\xBF")) return {ByteOrderMark::Utf8, std::string(bytes.substr(3))};
    if (startsWith("\xFF\xFE")) return {ByteOrderMark::Utf16, fromUtf16(bytes.substr(2), false)};
    if (startsWith("\xFE\xFF")) return {ByteOrderMark::Utf16, fromUtf16(bytes.substr(2), true)};
    return {ByteOrderMark::None, std::string(bytes)};
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text ending in a line end adds nothing more: "a\n" is one line, "a\nb" two.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> splitCsvFields(std::string_view line, CsvQuote quote, bool& unclosed) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                // Inside quotes, two quotes stand for one, so "a""b" in quotes reads as a"b; the
                // second is skipped so that it does not close the quoting.
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no specified content, so it is cleared before reuse.
            field.clear();
        } else if (c == '"' && quote == CsvQuote::Anywhere) {
            quoted = true;
        } else if (c == '"' && trimmed(field).empty()) {
            // Drops the blanks before the opening quote.
            field.clear();
            quoted = true;
        } else {
            field += c;
        }
    }
    unclosed = quoted;
    // The last field has no comma after it, so it is added here: an empty line gives one empty
    // field, "a," gives two.
    fields.push_back(std::move(field));
    return fields;
}

}  // namespace core
