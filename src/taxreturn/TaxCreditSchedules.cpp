#include "taxreturn/TaxCreditSchedules.h"

#include <cmath>
#include <cstdlib>

namespace taxreturn {

using core::Amount;

namespace {

// 8.5% of an amount to the ten-thousandth, a tie going to the even ten-thousandth (the way the
// schedules' credits were always worked out).
Amount eightAndAHalfPercent(Amount a) {
    const std::int64_t product = a.raw() * 85;
    std::int64_t q = product / 1000;
    const std::int64_t r = product % 1000;
    const std::int64_t ar = std::llabs(r);
    if (ar > 500 || (ar == 500 && (q % 2) != 0)) q += product < 0 ? -1 : 1;
    return Amount::fromRaw(q);
}

Amount notBelowZero(Amount a) { return a < Amount() ? Amount() : a; }

}  // namespace

Amount eightAndAHalfPercentInDollars(Amount net, Amount plus) {
    // In thousandths of a ten-thousandth: the exact 8.5% (net x 85) and the amount added.
    const std::int64_t exact = net.raw() * 85 + plus.raw() * 1000;
    return Amount::fromRaw(core::roundDiv(exact, 1000 * Amount::kScale) * Amount::kScale);
}

ScheduleERLines scheduleERLines(Amount gross, Amount prizes, Amount m13, Amount m14, Amount m15) {
    ScheduleERLines l;
    l.gross = gross;
    l.prizes = prizes;
    l.line4a = eightAndAHalfPercent(gross - prizes);
    l.line4b = m15 - l.line4a;
    l.line4 = m15;
    l.line5 = notBelowZero(m13 - m14);
    l.line6 = notBelowZero(m15 - l.line5);
    return l;
}

ScheduleNRLLines scheduleNRLLines(Amount m4C, Amount m14Old) {
    ScheduleNRLLines l;
    l.m4C = m4C;
    l.line1 = m14Old;
    l.line3 = std::fabs(m4C.toDouble()) * 0.085;
    l.line4 = m14Old;
    if (m4C < Amount()) l.line4 = Amount::fromRaw(std::llrint((m14Old.toDouble() + l.line3) * Amount::kScale));
    if (m4C > Amount()) l.line6 = eightAndAHalfPercentInDollars(m4C);
    l.line7 = notBelowZero(l.line4 - l.line6);
    return l;
}

}  // namespace taxreturn
