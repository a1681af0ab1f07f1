#pragma once
// The code page of a table's text, named by the language byte of its header. Our own tables are
// Windows-1252; tables written by other xBase programs may be in the DOS code pages 437 or 850.

#include <optional>
#include <string>
#include <string_view>

namespace dbf::codepage {

enum class CodePage { Windows1252, Dos437, Dos850 };

// The code page a language byte names; nullopt for one this engine cannot read. A byte of 0 (no
// language named) is taken as Windows-1252.
std::optional<CodePage> fromLanguageByte(unsigned char languageByte);
// "Windows-1252", "DOS 437", "DOS 850".
const char* name(CodePage page);

// The page's bytes to the program's UTF-8, and back ('?' for a character the page lacks).
std::string toUtf8(CodePage page, std::string_view bytes);
std::string fromUtf8(CodePage page, std::string_view utf8);
// The capital of one character of the page (the letters of Latin-1 and the page's own).
unsigned char upper(CodePage page, unsigned char c);

}  // namespace dbf::codepage
