/*
 * Brings serials to one blank-padded form and counts them up or down. Both functions trim first,
 * and a stepped serial goes back through serialKey(), so stored, searched and stepped serials
 * compare equal. Widths count characters, not bytes.
 */
#include "data/SerialNumber.h"

#include <charconv>

#include "core/Text.h"

namespace data {

namespace {

// Characters of a UTF-8 text (a serial read from a file may hold an accented letter).
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::optional<long long> readWhole(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (*first == '+') ++first;
    long long value = 0;
    // std::from_chars takes no leading plus, so it is skipped above; text after the digits or a
    // number too large for long long gives nullopt.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

std::string serialKey(std::string_view text) {
    std::string s = core::trimmed(text);
    const std::size_t n = characters(s);
    // The early return also keeps the unsigned subtraction below from wrapping.
    if (s.empty() || n >= kSerialWidth) return s;
    return std::string(kSerialWidth - n, ' ') + s;
}

std::optional<std::string> stepSerial(std::string_view previous, int step) {
    const std::string t = core::trimmed(previous);
    const bool prefixed = !t.empty() && static_cast<unsigned char>(t.front()) >= 'A';
    // The prefix is one character, which in UTF-8 may take more than one byte.
    std::size_t prefixBytes = 0;
    if (prefixed) {
        prefixBytes = 1;
        while (prefixBytes < t.size() && (static_cast<unsigned char>(t[prefixBytes]) & 0xC0) == 0x80) ++prefixBytes;
    }
    const auto number = readWhole(t.substr(prefixBytes));
    if (!number) return std::nullopt;

    std::string digits = std::to_string(*number + step);
    const std::size_t width = characters(t);
    // "A0000099" stepped by +1 gives "100", filled with four zeros to "A0000100".
    if (prefixed && digits.size() + 1 < width) digits.insert(0, width - 1 - digits.size(), '0');
    const std::size_t room = prefixed ? kSerialWidth - 1 : kSerialWidth;
    // "A9999999" stepped by +1 gives eight digits where seven fit, so the result is "A0000000".
    if (digits.size() > room) digits = digits.substr(1, room);
    return serialKey(t.substr(0, prefixBytes) + digits);
}

}  // namespace data
