#pragma once
// Capitals and lower case of the program's texts (UTF-8 holding Windows-1252 characters): ASCII
// letters and the accented Latin-1 letters change case; everything else stays as it is.

#include <string>
#include <string_view>

namespace data {

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

}  // namespace data
