#pragma once
// Windows-1252, the code page of the table files, to and from the program's UTF-8.

#include <string>
#include <string_view>

namespace dbf::cp1252 {

// UTF-8 to Windows-1252; a character the code page lacks (or a broken UTF-8 sequence) becomes '?'.
std::string fromUtf8(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes pass as the C1 controls of the same value.
std::string toUtf8(std::string_view bytes);
// Capital of one Windows-1252 character (ASCII and the accented letters of the code page).
unsigned char upper(unsigned char c);
// Capitals of a UTF-8 text, through the code page (characters outside it are kept as they are).
std::string upperUtf8(std::string_view utf8);
// Capitals of the ASCII letters only: field, tag and alias names.
std::string upperAscii(std::string s);

}  // namespace dbf::cp1252
