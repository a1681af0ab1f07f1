#include "taxreturn/ExemptRaffle.h"

#include "core/Text.h"

namespace taxreturn {

namespace {
const core::Date kWholeDollarCredits = core::Date::fromYmd(2013, 3, 1);
}

core::Amount exemptRaffleCredit(core::Amount net, core::Date periodStart) {
    const core::Amount credit = core::Amount::fromRaw(core::roundDiv(net.raw() * 85, 1000));
    return periodStart >= kWholeDollarCredits ? credit.roundedToDollars() : credit;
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
