#include <gtest/gtest.h>

#include "core/Amount.h"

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

TEST(Amount, TimesRateRoundsToNearest) {
    EXPECT_EQ(Amount::fromDouble(1000).timesRate(0.0875).raw(), 875000);
    EXPECT_EQ(Amount::fromRaw(1).timesRate(0.5).raw(), 1);      // half away from zero
    EXPECT_EQ(Amount::fromRaw(-1).timesRate(0.5).raw(), -1);
    EXPECT_EQ(Amount::fromRaw(3).timesRate(0.1).raw(), 0);
    EXPECT_EQ(Amount::fromDouble(200).timesRate(Amount::fromDouble(6.875)).toString(), "1375.00");
    EXPECT_EQ(Amount::fromDouble(10).dividedBy(3).raw(), 33333);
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

}  // namespace
