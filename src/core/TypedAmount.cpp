/*
 * Decides whether a typed text fits a field's decimals before turning it into an amount, and words
 * the refusal.
 */
#include "core/TypedAmount.h"

#include <algorithm>

#include "core/Text.h"

namespace core {

int typedDecimals(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return 0;
    int needed = 0;
    // Only a non-zero digit moves the count: "2.3040" sets 1 at the 3 and 3 at the 4, and the last
    // 0 changes nothing.
    for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (text[i] != '0') needed = int(i - point);
    return needed;
}

std::optional<Amount> typedAmount(std::string_view text, int decimals) {
    if (typedDecimals(text) > decimals) return std::nullopt;
    return Amount::fromTyped(text);
}

std::string tooManyDecimalsMessage(const std::string& typed, int decimals) {
    static const char* const kMost[] = {"ONE DECIMAL", "TWO DECIMALS", "THREE DECIMALS", "FOUR DECIMALS"};
    // The clamp keeps the index inside the four texts, so 0 decimals reads "ONE DECIMAL".
    const std::string most = kMost[std::clamp(decimals, 1, 4) - 1];
    const std::string how = decimals == 2 ? "TYPE IT IN DOLLARS AND CENTS" : "TYPE IT WITH AT MOST " + most;
    return "THE AMOUNT [ " + trimmed(typed) + " ] HAS MORE THAN " + most + ".\n\r" + how +
           ": NOTHING IS ROUNDED.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace core
