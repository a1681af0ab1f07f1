#include "taxreturn/ExemptRaffle.h"

#include "core/Text.h"
#include "taxreturn/TaxCreditSchedules.h"

namespace taxreturn {

namespace {
const core::Date kWholeDollarCredits = core::Date::fromYmd(2013, 3, 1);
}

core::Amount exemptRaffleCredit(core::Amount net, core::Date periodStart) {
    // 8.5% of the net, rounded once from the exact product: to whole dollars, or to the ten-thousandth
    // before March 2013.
    if (periodStart >= kWholeDollarCredits) return eightAndAHalfPercentInDollars(net);
    return core::Amount::fromRaw(core::roundDiv(net.raw() * 85, 1000));
}

std::optional<core::Amount> typedAmount(const std::string& text, bool& blank) {
    const std::string t = core::trimmed(text);
    blank = t.empty();
    if (blank) return std::nullopt;
    return core::Amount::fromTyped(t);
}

std::string notAnAmountMessage(const std::string& text) {
    return "\"" + core::trimmed(text) + "\" IS NOT AN AMOUNT.\n\rTHE AMOUNT WAS NOT CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace taxreturn
