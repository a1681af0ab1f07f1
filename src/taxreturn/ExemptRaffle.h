#pragma once
// The exempt raffle of a month: a raffle exempt from the gambling tax earns the organization a tax
// credit (Schedule ER) of 8.5% of its net. What the month's return stores of it are the gross and
// prizes stated for the e-file (the saved Form G1 record's M45 and M46); the credit itself is taken on
// line 16 from the "15" records a person enters, and the entry window compares the two.
//
// Rounding: the credit of a period starting on or after 03/01/2013 is whole dollars, half away from
// zero, rounded once from the exact 8.5% (a net of 76.47 gives 6.49995, so 6); earlier credits keep
// their cents (8.5% to the nearest ten-thousandth).

#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

namespace taxreturn {

// 8.5% of the exempt raffle's net, for a period starting on `periodStart`.
core::Amount exemptRaffleCredit(core::Amount net, core::Date periodStart);

// An amount typed into a box of the Form G1 windows: blank is nullopt with `blank` true; a text
// that is no amount is nullopt with `blank` false.
std::optional<core::Amount> typedAmount(const std::string& text, bool& blank);

// The refusal of a typed text that is not an amount (the box gets its previous text back).
std::string notAnAmountMessage(const std::string& text);

inline constexpr const char* kGrossOverG1 =
    "THIS GROSS IS GREATER THAN\n\rTHE FORM-G1 RAFFLE GROSS.\n\r\rCHECK IT OUT. CLICK 'OK' TO CONTINUE.";
inline constexpr const char* kPrizesOverG1 =
    "THESE PRIZES ARE GREATER THAN\n\rTHE FORM-G1 RAFFLE PRIZES.\n\r\rCHECK IT OUT. CLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoCreditRecorded =
    "NO CREDIT HAS BEEN RECORDED\n\rFOR THE FORM-G1 LINE 15.\n\r\rPLEASE GO BACK, ENTER THE PROPER CREDIT\n\rWITH "
    "USE/LINE '15'.  CLICK 'OK' TO CONTINUE.";
inline constexpr const char* kCreditDiffers =
    "THIS CREDIT DOES NOT EQUAL THE AMOUNT\n\rRECORDED ON THE FORM-G1 LINE 15.\n\r\r(WAS THE CORRECT CREDIT "
    "ENTERED,\n\r  OR WAS THERE A CARRY-OVER?).\n\r\rPLEASE BE SURE THE PROPER CREDIT IS ENTERED.\n\r\rCHECK IT "
    "OUT.    CLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNothingSaved = "NOTHING WILL BE SAVED.\n\r\r  IS THAT 'OK'?\n\r\rCLICK 'NO' TO GO BACK.";

}  // namespace taxreturn
