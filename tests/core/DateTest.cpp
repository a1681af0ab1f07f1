/*
 * Exercises a calendar date type: its two kinds of missing date, reading from and writing to text,
 * and stepping by days and months. The tests share no state, and the table-driven ones print the
 * row's input when a check fails. Expected dates are built with fromYmd, so the other checks lean
 * on it.
 */
#include <gtest/gtest.h>

#include "core/Date.h"

using core::Date;

namespace {

TEST(Date, EmptyAndNullDatesAreDistinct) {
    const Date empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(Date::nullDate().isNull());
    // The null date is an ordinary calendar day used as a marker, so a real 01/01/2000 counts as
    // null and not set, while the day after it is set.
    EXPECT_EQ(Date::nullDate(), Date::fromYmd(2000, 1, 1));
    EXPECT_EQ(Date::nullDate().toString(), "01/01/2000");
    EXPECT_LT(empty, Date::fromYmd(1, 1, 1));
    EXPECT_NE(empty, Date::nullDate());
    EXPECT_EQ(empty.toString(), "");
    EXPECT_EQ(empty.toDbf(), "        ");
    EXPECT_FALSE(Date::nullDate().isSet());
    EXPECT_TRUE(Date::fromYmd(2000, 1, 2).isSet());
}

TEST(Date, ParseShortDateFormat) {
    struct Case {
        const char* text;
        int y, m, d;  // y == 0: refused
    };
    const Case cases[] = {{"12/10/2026", 2026, 12, 10}, {"1/1/2000", 2000, 1, 1}, {"02/29/2024", 2024, 2, 29},
                          {"02/29/2023", 0, 0, 0},      {"13/01/2020", 0, 0, 0},  {"12/10/26", 0, 0, 0},
                          {"2026-12-10", 0, 0, 0},      {"", 0, 0, 0},            {"04/31/2020", 0, 0, 0}};
    for (const auto& c : cases) {
        auto d = Date::parse(c.text);
        if (c.y == 0) {
            EXPECT_FALSE(d.has_value()) << c.text;
        } else {
            // An ASSERT, because going on would dereference an empty optional.
            ASSERT_TRUE(d.has_value()) << c.text;
            EXPECT_EQ(*d, Date::fromYmd(c.y, c.m, c.d)) << c.text;
        }
    }
}

TEST(Date, MonthArithmetic) {
    struct Case {
        Date from;
        int months;
        Date to;
    };
    // A day past the end of the target month becomes that month's last day: 31 March 2026 less 13
    // months lands in February 2025, hence the 28th.
    const Case cases[] = {
        {Date::fromYmd(2026, 1, 31), 1, Date::fromYmd(2026, 2, 28)},
        {Date::fromYmd(2024, 1, 31), 1, Date::fromYmd(2024, 2, 29)},
        {Date::fromYmd(2026, 12, 15), 1, Date::fromYmd(2027, 1, 15)},
        {Date::fromYmd(2026, 1, 15), -1, Date::fromYmd(2025, 12, 15)},
        {Date::fromYmd(2026, 3, 31), -13, Date::fromYmd(2025, 2, 28)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.addMonths(c.months), c.to) << c.from.toString();
    EXPECT_EQ(Date::fromYmd(2024, 2, 10).lastOfMonth(), Date::fromYmd(2024, 2, 29));
    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 is one.
    EXPECT_EQ(Date::fromYmd(1900, 2, 10).lastOfMonth(), Date::fromYmd(1900, 2, 28));
    EXPECT_EQ(Date::fromYmd(2000, 2, 10).lastOfMonth(), Date::fromYmd(2000, 2, 29));
    EXPECT_EQ(Date::fromYmd(2026, 12, 10).firstOfMonth(), Date::fromYmd(2026, 12, 1));
    EXPECT_EQ(Date::fromYmd(2026, 12, 31).addDays(1), Date::fromYmd(2027, 1, 1));
    EXPECT_EQ(Date::fromYmd(2027, 1, 1).daysSince(Date::fromYmd(2026, 12, 25)), 7);
}

TEST(Date, NamesAndStorage) {
    const Date d = Date::fromYmd(2026, 12, 10);
    EXPECT_EQ(d.weekdayName(), "Thursday");
    // Days count from Sunday as 1, which makes Thursday 5.
    EXPECT_EQ(d.dayOfWeek(), 5);
    EXPECT_EQ(d.monthName(), "December");
    EXPECT_EQ(d.toString(), "12/10/2026");
    EXPECT_EQ(d.toDbf(), "20261210");
    EXPECT_EQ(Date::fromDbf("20261210"), d);
    // Eight blanks read successfully as the empty date, whereas damaged digits or an impossible
    // day give no value.
    EXPECT_EQ(Date::fromDbf("        "), Date());
    EXPECT_FALSE(Date::fromDbf("2026121x").has_value());
    EXPECT_FALSE(Date::fromDbf("20260230").has_value());
    EXPECT_EQ(Date::nullDate().serial(), 36526);
    // fromYmd reports an impossible day by returning the empty date, so a mistyped expected date
    // would turn into an empty one unnoticed.
    EXPECT_EQ(Date::fromYmd(2026, 2, 30), Date());
}

}  // namespace
