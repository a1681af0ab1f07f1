#include "core/Text.h"

namespace core {

namespace {

// Latin-1 letters are encoded as 0xC3 followed by 0x80..0xBF: capitals 0x80..0x9E (0x97 is the
// multiplication sign), small letters 0xA0..0xBE (0xB7 is the division sign). A small letter is its
// capital plus 0x20. 0xC3 0x9F (sharp s) and 0xC3 0xBF (y with diaeresis) have no partner here.
std::string changeCase(std::string_view text, bool toUpper) {
    std::string r(text);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c < 0x80) {
            if (toUpper && c >= 'a' && c <= 'z') r[i] = static_cast<char>(c - 0x20);
            if (!toUpper && c >= 'A' && c <= 'Z') r[i] = static_cast<char>(c + 0x20);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto n = static_cast<unsigned char>(r[i + 1]);
            if (toUpper && n >= 0xA0 && n <= 0xBE && n != 0xB7) r[i + 1] = static_cast<char>(n - 0x20);
            if (!toUpper && n >= 0x80 && n <= 0x9E && n != 0x97) r[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string leadingChars(std::string_view text, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < n; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto b = text.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b, text.find_last_not_of(kBlanks) - b + 1));
}

std::string upperCase(std::string_view text) { return changeCase(text, true); }
std::string lowerCase(std::string_view text) { return changeCase(text, false); }

std::optional<int> wholeNumberIn(std::string_view text, int low, int high) {
    const std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > high) return std::nullopt;  // also keeps a long row of digits from overflowing
    }
    if (v < low) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace core
