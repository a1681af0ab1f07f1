#include "taxreturn/ExemptRaffle.h"

#include "core/Text.h"

namespace taxreturn {

namespace {
const core::Date kWholeDollarCredits = core::Date::fromYmd(2013, 3, 1);
}

core::Amount exemptRaffleCredit(core::Amount net, core::Date periodStart) {
    // The exact product in ten-thousandths of a tenth of a cent (net x 85 / 1000), rounded once: to
    // whole dollars, or to the ten-thousandth before March 2013. Rounding to the ten-thousandth first
    // would carry 6.49995 up to 6.5000 and then to 7.
    const std::int64_t exact = net.raw() * 85;
    const std::int64_t per = periodStart >= kWholeDollarCredits ? 1000 * core::Amount::kScale : 1000;
    return core::Amount::fromRaw(core::roundDiv(exact, per) * (per / 1000));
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
