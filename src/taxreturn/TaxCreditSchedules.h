#pragma once
// Schedules ER and NRL, the two tax-credit schedules mailed with a month's Form G1:
//  - Schedule ER, "Lawful Gambling Tax Credit for Exempt Raffles": the exempt raffle's net receipts, its
//    8.5% credit, the credit carried from last month, and the credit left for next month;
//  - Schedule NRL, "Net Receipts Loss Tax Credit": a loss on bingo, raffles and paddle wheels (Form G1
//    line 4C below zero) turned into an 8.5% credit added to the credit carried forward, less the tax
//    of a positive line 4C.
//
// Each schedule's own lines come from a plain function of the Form G1 calculator's figures; the lines
// are printed only (TaxCreditSchedulesPrint.h), never stored.

#include <string>

#include "core/Amount.h"

namespace taxreturn {

// `plus` and 8.5% of `net`, rounded once to whole dollars (half away from zero) from the exact sum:
// rounding the 8.5% to the ten-thousandth first would carry 6.49995 up to 6.5000 and then to 7.
// The net receipts tax (Form G1 line 12), the credit a loss adds and the exempt raffle credit.
core::Amount eightAndAHalfPercentInDollars(core::Amount net, core::Amount plus = {});

struct ScheduleERLines {
    core::Amount gross, prizes;  // lines 1 and 2 (the exempt raffle's gross receipts and prizes)
    core::Amount line4a;         // line 3 x 8.5%, to the ten-thousandth, a tie to the even
    core::Amount line4b;         // Form G1 line 16 less line 4a: the credit carried or rounding
    core::Amount line4;          // Form G1 line 16
    core::Amount line5;          // Form G1 line 14 less line 15, not below zero
    core::Amount line6;          // line 4 less line 5, not below zero: the credit left for next month
};

// From the exempt raffle's gross and prizes and Form G1 lines 14 (m13), 15 (m14) and 16 (m15).
ScheduleERLines scheduleERLines(core::Amount gross, core::Amount prizes, core::Amount m13, core::Amount m14,
                                core::Amount m15);

struct ScheduleNRLLines {
    core::Amount m4C;     // Form G1 line 4C
    core::Amount line1;   // the credit carried forward from the previous Schedule NRL
    double line3 = 0;     // |line 4C| x 8.5%, in dollars, printed only
    core::Amount line4;   // line 1, plus line 3 when line 4C is negative
    core::Amount line6;   // line 4C x 8.5% in whole dollars when line 4C is positive, else 0
    core::Amount line7;   // line 4 less line 6, not below zero: the credit carried forward
};

// From Form G1 line 4C and the credit carried forward (m14Old).
ScheduleNRLLines scheduleNRLLines(core::Amount m4C, core::Amount m14Old);

}  // namespace taxreturn
