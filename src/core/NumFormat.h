#pragma once
// Number formatting by the display patterns of the windows and reports.
//
// A pattern has up to three sections separated by ';': positive, negative, zero. '0' is a digit that
// is always shown, '#' one shown only when significant, '.' the decimal point, ',' (anywhere among the
// digits) asks for thousands separators; text before the first and after the last placeholder is kept
// as it stands ("(" and ")" in "######0.00;(######0.00)"). With a negative section the magnitude is
// written in it; without one, a "-" leads. Rounding is to the pattern's decimals, half away from zero,
// and a value that rounds to zero never shows a sign. A whole number under a pattern with decimals
// shows them as zeros ("5.00"); an empty pattern shows the value with the decimals it has.

#include <string>

#include "core/Amount.h"

namespace core {

std::string formatNumber(Amount value, const std::string& pattern);
std::string formatNumber(double value, const std::string& pattern);
std::string formatNumber(long long value, const std::string& pattern);

// Fixed notation with the given decimals, a leading "-" and no thousands separator ("-1234.50").
std::string formatFixed(Amount value, int decimals = 2);
std::string formatFixed(double value, int decimals = 2);

// A value printed as (precision, decimals): brought to `precision` significant digits and then shown in
// fixed notation with `decimals` decimals, a leading "-" and no thousands separator, rounding once, half
// away from zero (123456.78 as (7, 2) is "123456.80"). A value with more digits before the point than
// the precision shows in scientific notation instead: the digits rounded to the precision, one before the
// point, then "E", the exponent's sign and at least three digits of it (10000000.00 as (7, 2) is
// "1.000000E+007").
std::string formatPrecision(Amount value, int precision, int decimals);

// The display pattern of amounts where negatives show in parentheses.
inline constexpr const char* kMoneyPattern = "######0.00;(######0.00)";

}  // namespace core
