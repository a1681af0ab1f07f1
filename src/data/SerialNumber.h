#pragma once
// Deal serial numbers. DEALINFO.SERIAL_NUM holds a serial right-justified with blanks to eight
// characters, so every serial typed or read from a file passes through serialKey() before it is
// stored or searched for.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace data {

inline constexpr std::size_t kSerialWidth = 8;

// The serial as SERIAL_NUM holds it: the text without blanks at either end, right-justified with
// blanks to eight characters; a serial of eight characters or more stays as trimmed. A blank text
// gives the empty text (as a blank field reads back).
std::string serialKey(std::string_view text);

// The serial `step` (+1 or -1) from `previous`, as serialKey() gives it: when the trimmed serial
// begins with a character at or above "A" that character is a prefix kept in front, the rest are
// digits kept to the serial's width with leading zeros; without a prefix the whole text is the
// number and leading zeros are not kept. A result longer than its room (seven digits after a
// prefix, eight without) loses its first digit. nullopt when the digits do not read as a number.
std::optional<std::string> stepSerial(std::string_view previous, int step);

}  // namespace data
