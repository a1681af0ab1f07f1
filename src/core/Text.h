#pragma once
// The program's texts (UTF-8 holding Windows-1252 characters): one rule for blanks and one for
// capitals, used wherever a text is trimmed or changes case (typed entries, keys, names, payees,
// captions), so the same text always compares the same.
//
// Blanks are spaces, tabs and line breaks. Capitals and lower case: ASCII letters and the accented
// Latin-1 letters change case; everything else stays as it is (no capital sharp s, signs stay).

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The text without the blanks at either end.
std::string trimmed(std::string_view text);

std::string upperCase(std::string_view text);
// The first n characters of the text (all of it when shorter); an accented letter is one character
// and is never split.
std::string leadingChars(std::string_view text, std::size_t n);
std::string lowerCase(std::string_view text);

// A whole number typed in a box: only digits once the blanks at either end are dropped, and within
// [low, high]; nullopt for anything else (an empty box, a sign, a fraction, a number out of range).
std::optional<int> wholeNumberIn(std::string_view text, int low, int high);

}  // namespace core
