#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/NumFormat.h"

using core::Amount;
using core::formatNumber;

namespace {

TEST(NumFormat, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* out;
    };
    const Case cases[] = {
        {1234.5, "######0.00;(######0.00)", "1234.50"},
        {-1234.5, "######0.00;(######0.00)", "(1234.50)"},
        {0, "######0.00;(######0.00)", "0.00"},
        {-0.001, "######0.00;(######0.00)", "0.00"},
        {0.125, "#0.00", "0.13"},
        {-0.125, "#0.00", "-0.13"},
        {5, "####0.00", "5.00"},
        {6.875, "0.0000", "6.8750"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {12.5, "0", "13"},
        {0.5, "#.##", ".5"},
        {3, "0.##", "3"},
        {0, "0.00;(0.00);\"zero\"", "zero"},
        {0, "0.00;(0.00);", "0.00"},  // an empty zero section: the positive one serves
        {7, "$0.00", "$7.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.out) << c.value << " " << c.pattern;
}

TEST(NumFormat, AmountsAndFixed) {
    EXPECT_EQ(formatNumber(Amount::fromDouble(-113.8), core::kMoneyPattern), "(113.80)");
    EXPECT_EQ(core::formatFixed(Amount::fromDouble(-1234.5)), "-1234.50");
    EXPECT_EQ(core::formatFixed(Amount::fromDouble(0.005)), "0.01");
    EXPECT_EQ(core::formatFixed(2.5, 0), "3");
    EXPECT_EQ(formatNumber(42LL, "000"), "042");
}

// Values held with fewer decimals than the pattern asks for (whole-number fields, counts) still show
// the pattern's places; large values never wrap around.
TEST(NumFormat, RequiredDecimalsAndLargeValues) {
    EXPECT_EQ(formatNumber(5LL, "0.00"), "5.00");
    EXPECT_EQ(formatNumber(-5LL, core::kMoneyPattern), "(5.00)");
    EXPECT_EQ(formatNumber(1234LL, "####0.00"), "1234.00");
    EXPECT_EQ(formatNumber(7LL, "0.##"), "7");
    EXPECT_EQ(formatNumber(Amount::fromRaw(12345), "0.000000"), "1.234500");
    EXPECT_EQ(formatNumber(1e12, "0.00"), "1000000000000.00");
    EXPECT_EQ(formatNumber(-2.5e13, "#,##0.00"), "-25,000,000,000,000.00");
    EXPECT_EQ(core::formatFixed(1e11), "100000000000.00");
}

// Every amount is rounded once, half away from zero, from its four decimals to the pattern's places:
// 12.49 to whole dollars is 12 (not 12.5 and then 13), 12.3449 to cents is 12.34.
TEST(NumFormat, RoundsOnceFromTheExactAmount) {
    struct Case {
        const char* value;
        const char* pattern;
        const char* out;
    };
    const Case cases[] = {
        {"12.49", "######0.;(######0.)", "12"},
        {"12.4999", "######0.;(######0.)", "12"},
        {"12.5", "######0.;(######0.)", "13"},
        {"12.5000", "0", "13"},
        {"-12.49", "######0.;(######0.)", "(12)"},
        {"-12.5", "######0.;(######0.)", "(13)"},
        {"-12.4999", "0", "-12"},
        {"0.49", "0", "0"},
        {"-0.49", "######0.;(######0.)", "0"},  // rounds to zero: no parentheses
        {"-0.4999", "0", "0"},
        {"0.5", "0", "1"},
        {"-0.5", "0", "-1"},
        {"12.3449", "######0.00;(######0.00)", "12.34"},
        {"12.345", "######0.00;(######0.00)", "12.35"},
        {"-12.3449", "######0.00;(######0.00)", "(12.34)"},
        {"-12.3450", "#######0.00;(######0.00)", "(12.35)"},
        {"0.0049", "######0.00;(######0.00)", "0.00"},
        {"-0.0049", "######0.00;(######0.00)", "0.00"},
        {"-0.005", "######0.00;(######0.00)", "(0.01)"},
        {"0.0049", "0.00;(0.00);\"none\"", "none"},
        {"0.005", "0.00;(0.00);\"none\"", "0.01"},
        {"1.2449", "0.0", "1.2"},
        {"1.25", "0.0", "1.3"},
        {"-1.2449", "0.0", "-1.2"},
        {"199.9949", "####0.00", "199.99"},
        {"199.995", "###0.00", "200.00"},
        {"99999.9949", "#####0.00", "99999.99"},
        {"2.4449", "#0.00", "2.44"},
        {"0.0875", "####0.0000;(####0.0000)", "0.0875"},
        {"-0.0875", "####0.0000;(####0.0000)", "(0.0875)"},
        {"149.49", "####0", "149"},
        {"1234.5449", "#,##0.00", "1,234.54"},
    };
    for (const auto& c : cases) {
        Amount a;
        ASSERT_TRUE(Amount::parse(c.value, a)) << c.value;
        EXPECT_EQ(formatNumber(a, c.pattern), c.out) << c.value << " " << c.pattern;
    }
    // Values that arrive as floating point take the same single rounding.
    EXPECT_EQ(formatNumber(12.49, "######0.;(######0.)"), "12");
    EXPECT_EQ(formatNumber(12.3449, "0.00"), "12.34");
    EXPECT_EQ(formatNumber(0.49, "0"), "0");
    EXPECT_EQ(core::formatFixed(0.4999, 0), "0");
    EXPECT_EQ(core::formatFixed(-2.449, 1), "-2.4");
}

// The whole-dollar and cents displays agree with the amount's own rounding (roundedToDollars,
// roundedToCents) for every ending that matters, on both sides of zero, and for the extremes.
TEST(NumFormat, AgreesWithTheAmountsOwnRounding) {
    std::vector<std::int64_t> raws;
    for (std::int64_t whole : {0LL, 1LL, 12LL, 99LL, 123456LL})
        for (std::int64_t ending : {0LL, 1LL, 49LL, 50LL, 51LL, 4949LL, 4950LL, 4999LL, 5000LL, 5001LL, 9949LL, 9950LL, 9999LL}) {
            raws.push_back(whole * Amount::kScale + ending);
            raws.push_back(-(whole * Amount::kScale + ending));
        }
    for (std::int64_t raw : raws) {
        const Amount a = Amount::fromRaw(raw);
        const std::int64_t dollars = a.wholeDollars();
        const std::string plainDollars = std::to_string(dollars);
        const std::string paren = dollars < 0 ? "(" + std::to_string(-dollars) + ")" : plainDollars;
        EXPECT_EQ(formatNumber(a, "0"), plainDollars) << raw;
        EXPECT_EQ(core::formatFixed(a, 0), plainDollars) << raw;
        EXPECT_EQ(formatNumber(a, "######0.;(######0.)"), paren) << raw;
        // Rounded to cents first, the amount has nothing left to round: both texts must be the same.
        const Amount cents = a.roundedToCents();
        EXPECT_EQ(formatNumber(a, core::kMoneyPattern), formatNumber(cents, core::kMoneyPattern)) << raw;
        EXPECT_EQ(core::formatFixed(a), core::formatFixed(cents)) << raw;
        EXPECT_EQ(formatNumber(a, "#######0.00;(######0.00)"), formatNumber(cents, core::kMoneyPattern)) << raw;
    }
    // The largest amounts round up without wrapping around.
    EXPECT_EQ(formatNumber(Amount::fromRaw(INT64_MAX), "0"), "922337203685478");
    EXPECT_EQ(formatNumber(Amount::fromRaw(INT64_MIN), core::kMoneyPattern), "(922337203685477.58)");
    EXPECT_EQ(formatNumber(Amount::fromRaw(INT64_MAX), "0.000"), "922337203685477.581");
}

TEST(NumFormat, EmptyPatternShowsTheValueAsItIs) {
    EXPECT_EQ(formatNumber(-1.0, ""), "-1");
    EXPECT_EQ(formatNumber(12.5, ""), "12.5");
    EXPECT_EQ(formatNumber(Amount::fromRaw(-1234567), ""), "-123.4567");
    EXPECT_EQ(formatNumber(0.0, ""), "0");
    EXPECT_EQ(formatNumber(42LL, ""), "42");
    // A floating-point field shows the decimal it was written as, not the binary value's digits.
    EXPECT_EQ(formatNumber(0.29, ""), "0.29");
    EXPECT_EQ(formatNumber(-0.085, ""), "-0.085");
    // A field holding no number (not a number, infinity) shows nothing.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(formatNumber(bad, core::kMoneyPattern), "") << bad;
}

}  // namespace

namespace {

// (precision, decimals): significant digits first, then fixed decimals, one rounding; scientific when
// the whole part has more digits than the precision.
TEST(NumFormat, PrecisionThenDecimals) {
    struct Case {
        const char* value;
        int precision, decimals;
        const char* out;
    };
    const Case cases[] = {
        {"123456.78", 7, 2, "123456.80"},
        {"123456.78", 6, 2, "123457.00"},
        {"-123456.78", 7, 2, "-123456.80"},
        {"1234.5449", 7, 2, "1234.54"},  // rounded once, not first to three decimals
        {"12.345", 6, 2, "12.35"},
        {"0.25", 4, 2, "0.25"},
        {"0", 7, 2, "0.00"},
        {"-0.001", 7, 2, "0.00"},
        {"1.5", 4, 2, "1.50"},
        {"10000000.00", 7, 2, "1.000000E+007"},
        {"-12345678.00", 7, 2, "-1.234568E+007"},
        {"99999999.99", 7, 2, "1.000000E+008"},
        {"5000000.00", 6, 2, "5.00000E+006"},
        {"12345675.00", 7, 2, "1.234568E+007"},  // the half of the last digit kept rounds up
        {"12345674.99", 7, 2, "1.234567E+007"},
    };
    for (const auto& c : cases) {
        Amount a;
        ASSERT_TRUE(Amount::parse(c.value, a)) << c.value;
        EXPECT_EQ(core::formatPrecision(a, c.precision, c.decimals), c.out) << c.value << " (" << c.precision << ", " << c.decimals << ")";
    }
}

}  // namespace
