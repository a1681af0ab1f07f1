#pragma once
// Reading what a person typed into the game and distributor windows' fields, beside the number and
// blank helpers of SiteRules.h (trimmed, parseRate, notANumberMessage), which these windows share.

#include <optional>
#include <string>

namespace masterdata {

// A whole number: blanks around ignored, an optional sign, digits only; nullopt otherwise.
std::optional<long long> parseWhole(const std::string& text);

}  // namespace masterdata
