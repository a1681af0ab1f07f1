#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/TypedAmount.h"

using core::Amount;

namespace {

struct FromDoubleCase {
    double in;
    std::int64_t raw;
};

TEST(Amount, FromDoubleRoundsToNearestTenThousandth) {
    const FromDoubleCase cases[] = {
        {0.0, 0},        {113.8, 1138000},    {-113.8, -1138000}, {0.00005, 1},
        {-0.00005, -1},  {0.00004, 0},        {1234567.89, 12345678900}, {0.1 + 0.2, 3000},
        // Ties as written, whichever side of them the nearest double lies.
        {2.00005, 20001}, {1.00005, 10001},   {0.00015, 2},       {12.34565, 123457},
        {-113.80005, -1138001}, {1234.56785, 12345679}, {2.000049, 20000}, {1e-9, 0},
        {456.2, 4562000}, {-0.99995, -10000}, {123456789012.3456, 1234567890123456},
    };
    for (const auto& c : cases) EXPECT_EQ(Amount::fromDouble(c.in).raw(), c.raw) << c.in;
}

TEST(Amount, ArithmeticIsExact) {
    EXPECT_EQ(Amount::fromDouble(570.00) - Amount::fromDouble(456.20), Amount::fromDouble(113.80));
    EXPECT_EQ((Amount::fromDouble(570.00) - Amount::fromDouble(456.20)).toString(), "113.80");
    Amount sum;
    for (int i = 0; i < 10; ++i) sum += Amount::fromDouble(0.1);
    EXPECT_EQ(sum, Amount::fromDollars(1));
    EXPECT_EQ(Amount::fromDouble(0.25) * 2280, Amount::fromDouble(570.00));
    EXPECT_EQ(3 * Amount::fromCents(5), Amount::fromCents(15));
    EXPECT_LT(Amount::fromDouble(-1), Amount());
}

// Sums and differences that drift in floating point come out exact, and convert back to the very
// double the literal gives (so a stored 113.80 is 113.80, not 113.80000000000001).
TEST(Amount, SumsAndDifferencesAreExactTable) {
    struct Case {
        double a, b;
        char op;
        const char* result;
        double asDouble;
    };
    const Case cases[] = {
        {570.00, 456.20, '-', "113.80", 113.80}, {0.1, 0.2, '+', "0.30", 0.3},
        {1.15, 1.0, '-', "0.15", 0.15},           {-456.20, 570.00, '+', "113.80", 113.80},
        {100.0, 100.01, '-', "-0.01", -0.01},     {0.3, 0.1, '-', "0.20", 0.2},
        {1234567.89, 0.01, '+', "1234567.90", 1234567.90},
    };
    for (const auto& c : cases) {
        const Amount a = Amount::fromDouble(c.a), b = Amount::fromDouble(c.b);
        const Amount r = c.op == '+' ? a + b : a - b;
        EXPECT_EQ(r.toString(), c.result) << c.a << c.op << c.b;
        EXPECT_EQ(r.toDouble(), c.asDouble) << c.a << c.op << c.b;
        EXPECT_EQ(r, Amount::fromDouble(c.asDouble)) << c.a << c.op << c.b;
    }
}

TEST(Amount, TimesRateRoundsToNearest) {
    EXPECT_EQ(Amount::fromDouble(1000).timesRate(0.0875).raw(), 875000);
    EXPECT_EQ(Amount::fromRaw(1).timesRate(0.5).raw(), 1);      // half away from zero
    EXPECT_EQ(Amount::fromRaw(-1).timesRate(0.5).raw(), -1);
    EXPECT_EQ(Amount::fromRaw(3).timesRate(0.1).raw(), 0);
    EXPECT_EQ(Amount::fromDouble(200).timesRate(Amount::fromDouble(6.875)).toString(), "1375.00");
    // Ties of the fifth decimal go away from zero, for both signs and both kinds of rate.
    struct RateCase {
        std::int64_t raw;
        double rate;
        std::int64_t product;
    };
    const RateCase rateCases[] = {{5, 0.5, 3},          {-5, 0.5, -3},     {15, 0.1, 2},   {-15, 0.1, -2},
                                  {14, 0.1, 1},         {1000000, 0.0875, 87500},          {125000, 0.09, 11250},
                                  {3333, 3, 9999},      {-12345, -1, 12345}};
    for (const auto& c : rateCases) {
        EXPECT_EQ(Amount::fromRaw(c.raw).timesRate(c.rate).raw(), c.product) << c.raw << " x " << c.rate;
        EXPECT_EQ(Amount::fromRaw(c.raw).timesRate(Amount::fromDouble(c.rate)).raw(), c.product)
            << c.raw << " x " << c.rate;
    }
    // Products beyond 64 bits before the division are exact, and still round half away from zero.
    struct WideCase {
        std::int64_t raw;
        std::int64_t rateRaw;  // the rate as an amount
        std::int64_t product;
    };
    const WideCase wideCases[] = {{900000000000000000, 15000, 1350000000000000000},
                                  {-900000000000000001, 15000, -1350000000000000002},
                                  {900000000000000001, -15000, -1350000000000000002},
                                  {-922337203685477580, -10000, 922337203685477580},
                                  {3, 5000, 2}};
    for (const auto& c : wideCases) {
        EXPECT_EQ(Amount::fromRaw(c.raw).timesRate(Amount::fromRaw(c.rateRaw)).raw(), c.product)
            << c.raw << " x " << c.rateRaw;
        EXPECT_EQ(Amount::fromRaw(c.raw).timesRate(c.rateRaw / 10000.0).raw(), c.product) << c.raw << " x " << c.rateRaw;
    }
    EXPECT_EQ(Amount::fromDouble(10).dividedBy(3).raw(), 33333);
    EXPECT_EQ(Amount::fromRaw(5).dividedBy(2).raw(), 3);
    EXPECT_EQ(Amount::fromRaw(-5).dividedBy(2).raw(), -3);
    EXPECT_EQ(Amount::fromDouble(10).dividedBy(0), Amount());
}

struct DollarCase {
    double in;
    std::int64_t dollars;
};

TEST(Amount, WholeDollarsRoundHalfAwayFromZero) {
    const DollarCase cases[] = {{12.49, 12}, {12.50, 13}, {12.5001, 13}, {-12.50, -13},
                                {-12.49, -12}, {0.4999, 0}, {-0.5, -1}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Amount::fromDouble(c.in).wholeDollars(), c.dollars) << c.in;
        EXPECT_EQ(Amount::fromDouble(c.in).roundedToDollars(), Amount::fromDollars(c.dollars)) << c.in;
    }
    EXPECT_EQ(Amount::fromRaw(150).roundedToCents().raw(), 200);
    EXPECT_EQ(Amount::fromRaw(-150).roundedToCents().raw(), -200);
}

TEST(Amount, WholeDollarsWithAnExactHalfToTheEvenDollar) {
    const DollarCase cases[] = {{5.50, 6}, {2.50, 2}, {3.50, 4}, {2.5001, 3}, {2.4999, 2},
                                {-2.50, -2}, {-3.50, -4}, {-2.51, -3}, {0.50, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Amount::fromDouble(c.in).roundedToEvenDollars(), Amount::fromDollars(c.dollars)) << c.in;
    EXPECT_EQ(core::roundDivHalfEven(25, 10), 2);
    EXPECT_EQ(core::roundDivHalfEven(35, -10), -4);
}

TEST(Amount, ParseAndPrint) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t raw;
    };
    const Case cases[] = {{"123.45", true, 1234500}, {" -0.5 ", true, -5000}, {"(12.00)", true, -120000},
                          {"1,234.50", true, 12345000}, {"1.23456", false, 0}, {"abc", false, 0},
                          {"", false, 0}, {"-", false, 0}, {"1.2.3", false, 0}, {".5", true, 5000}};
    for (const auto& c : cases) {
        Amount a;
        EXPECT_EQ(Amount::parse(c.text, a), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(a.raw(), c.raw) << c.text;
        }
    }
    EXPECT_EQ(Amount::fromDouble(-0.004).toString(), "0.00");
    EXPECT_EQ(Amount::fromDouble(-0.005).toString(), "-0.01");
}

// The one reader of amounts typed in the windows (invoices, deals, financial records, rates): exact,
// whatever the number of decimals.
TEST(Amount, TypedAmountsReadExactly) {
    const struct {
        const char* text;
        std::optional<std::int64_t> raw;
    } cases[] = {
        {"", 0},                 {"   ", 0},               {"12.5", 125000},          {" -25.00 ", -250000},
        {"+2.5", 25000},         {".5", 5000},             {"7.", 70000},             {"(12.00)", -120000},
        {"1,234.50", 12345000},  {"12,345,678", 123456780000},
        {"100.004", 1000040},    {"0.00005", 1},           {"-0.00005", -1},          {"0.000049999", 0},
        {"7.12345", 71235},      {"999999999.99", 9999999999900},
        // Just under a half of the fourth decimal stays down (a double would have made it a half).
        {"1.000049999999999999", 10000},
        {"12,50", std::nullopt}, {"1,5", std::nullopt},    {",123", std::nullopt},    {"1234,567", std::nullopt},
        {"$5", std::nullopt},    {"abc", std::nullopt},    {"1.2.3", std::nullopt},   {"1e3", std::nullopt},
        {"-", std::nullopt},     {".", std::nullopt},      {"5%", std::nullopt},      {"- 5", std::nullopt},
        {"1000000000", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Amount> a = Amount::fromTyped(c.text);
        ASSERT_EQ(a.has_value(), c.raw.has_value());
        if (a) {
            EXPECT_EQ(a->raw(), *c.raw);
        }
    }
}

// An amount typed into a field that keeps fewer decimals is taken whole or refused, never rounded: the
// decimals it needs are those up to its last figure other than 0.
TEST(TypedAmount, ForAFieldOfSomeDecimalsItIsNeverRounded) {
    const struct {
        const char* text;
        int needs;
        std::optional<std::int64_t> cents;  // read for a field of two decimals
        std::optional<std::int64_t> four;   // read for a field of four
    } cases[] = {
        {"", 0, 0, 0},
        {"12", 0, 120000, 120000},
        {"12.", 0, 120000, 120000},
        {"10.5", 1, 105000, 105000},
        {"10.500", 1, 105000, 105000},
        {"-10.05", 2, -100500, -100500},
        {"10.005", 3, std::nullopt, 100050},
        {"(1,234.5625)", 4, std::nullopt, -12345625},
        {"0.00005", 5, std::nullopt, std::nullopt},
        {"23.123400", 4, std::nullopt, 231234},
        {"23.12340001", 8, std::nullopt, std::nullopt},
        {"1.2.3", 1, std::nullopt, std::nullopt},  // no amount, whatever its decimals
        {"1.0x", 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(core::typedDecimals(c.text), c.needs);
        for (const auto& [decimals, want] : {std::pair{2, c.cents}, std::pair{4, c.four}}) {
            const std::optional<Amount> a = core::typedAmount(c.text, decimals);
            ASSERT_EQ(a.has_value(), want.has_value()) << decimals;
            if (a) {
                EXPECT_EQ(a->raw(), *want);
            }
        }
    }
    // A text that is the start of a longer one: the digits past its end are not its own.
    const std::string_view longer = "10.59";
    EXPECT_EQ(core::typedDecimals(longer.substr(0, 4)), 1);
    EXPECT_EQ(core::typedDecimals(longer.substr(0, 3)), 0);
}

// The refusal says the most decimals the field takes, in dollars and cents for two.
TEST(TypedAmount, TheRefusalSaysTheMostDecimalsTaken) {
    EXPECT_EQ(core::tooManyDecimalsMessage(" 10.005 ", 2),
              "THE AMOUNT [ 10.005 ] HAS MORE THAN TWO DECIMALS.\n\rTYPE IT IN DOLLARS AND CENTS: NOTHING IS "
              "ROUNDED.\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(core::tooManyDecimalsMessage("23.12345", 4),
              "THE AMOUNT [ 23.12345 ] HAS MORE THAN FOUR DECIMALS.\n\rTYPE IT WITH AT MOST FOUR DECIMALS: NOTHING "
              "IS ROUNDED.\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_NE(core::tooManyDecimalsMessage("1.25", 1).find("MORE THAN ONE DECIMAL.\n\rTYPE IT WITH AT MOST ONE DECIMAL:"),
              std::string::npos);
}

// Shares of an amount by whole percentages add up to the amount exactly, the share that brings the
// percentages to 100 taking what the cents rounding of the others left.
TEST(Amount, AllocatedByPercentsAddsUpExactly) {
    struct Case {
        const char* what;
        std::int64_t cents;
        std::vector<int> percents;
        std::vector<std::int64_t> shares;  // in cents
    };
    const Case cases[] = {
        {"100.00 over three sites", 10000, {33, 33, 34}, {3300, 3300, 3400}},
        {"100.01 over three sites", 10001, {33, 33, 34}, {3300, 3300, 3401}},
        {"100.00 in thirds rounded", 10000, {33, 34, 33}, {3300, 3400, 3300}},
        {"a cent over two sites", 1, {50, 50}, {1, 0}},
        {"10.00 at 1, 1, 98 percent", 1000, {1, 1, 98}, {10, 10, 980}},
        {"an odd amount", 12345, {17, 29, 54}, {2099, 3580, 6666}},
        {"a negative amount", -10001, {33, 33, 34}, {-3300, -3300, -3401}},
        {"an earlier zero share and none after 100", 5000, {0, 60, 40, 0}, {0, 3000, 2000, 0}},
        {"one site takes all", 777, {100}, {777}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Amount total = Amount::fromCents(c.cents);
        const std::vector<Amount> shares = total.allocatedByPercents(c.percents);
        ASSERT_EQ(shares.size(), c.shares.size());
        Amount sum;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i], Amount::fromCents(c.shares[i])) << i;
            sum += shares[i];
        }
        EXPECT_EQ(sum, total);
    }
}

TEST(Amount, AllocatedByPercentsRefusesPercentagesNotMakingAWhole) {
    const Amount a = Amount::fromDollars(100);
    for (const std::vector<int>& percents : {std::vector<int>{50, 49}, std::vector<int>{}, std::vector<int>{101, -1},
                                             std::vector<int>{60, 60, -20}})
        EXPECT_THROW(a.allocatedByPercents(percents), std::invalid_argument);
}

}  // namespace
