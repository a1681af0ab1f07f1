#pragma once
// An amount typed into a field that keeps a given number of decimals: taken exactly as typed, or
// refused, never rounded to fit ("10.005" is no amount of dollars and cents, "23.125" is an amount of a
// field of four decimals). The windows read such fields here and refuse with the one message below.

#include <optional>
#include <string>
#include <string_view>

#include "core/Amount.h"

namespace core {

// The decimals a typed amount needs: the places after its decimal point up to the last one that is not
// 0, counted over the digits that follow the point ("10.500" needs 1, "10.005" 3, "(1.50)" 1, "12" 0).
int typedDecimals(std::string_view text);

// The amount typed (Amount::fromTyped: blank is 0) for a field that keeps `decimals` decimals (0 to 4);
// nullopt for a text that is no amount and for one that needs more decimals (typedDecimals tells them
// apart).
std::optional<Amount> typedAmount(std::string_view text, int decimals);

// The refusal of a typed amount that needs more decimals than its field keeps (1 to 4): it says the most
// the field takes, and that nothing is rounded.
std::string tooManyDecimalsMessage(const std::string& typed, int decimals);

}  // namespace core
