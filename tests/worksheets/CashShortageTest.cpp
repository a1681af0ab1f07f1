// The cash shortage worksheet's rules without a window: the shortage limit, the chain of balances,
// the year's months and the period of a fetched month.
#include <gtest/gtest.h>

#include "worksheets/CashShortage.h"

using core::Amount;
using core::Date;
using namespace worksheets;

namespace {

Amount usd(const char* text) { return *Amount::fromTyped(text); }

TEST(CashShortageRule, TheLimitIsAFractionOfGrossToTheEvenDollar) {
    const struct {
        const char* gross;
        const char* limit;
    } cases[] = {{"1830.00", "6.00"},  // 5.49 + 0.01 = 5.50, to the even dollar
                 {"830.00", "2.00"},   // 2.49 + 0.01 = 2.50, to the even dollar
                 {"1500.00", "5.00"},  // 4.50 + 0.01 = 4.51
                 {"0.00", "0.00"},     {"10000.00", "30.00"}, {"20000.00", "60.00"},
                 {"1163.33", "3.00"},  // 3.48999 + 0.01 = 3.49999
                 {"-1000.00", "-3.00"}};
    for (const auto& c : cases) EXPECT_EQ(shortageLimit(usd(c.gross)), usd(c.limit)) << c.gross;
}

TEST(CashShortageRule, TheBalanceRunsFromTheFirstMonthThroughTheYear) {
    std::array<CashShortageEntry, kMonths> months{};
    months[0] = {usd("10000"), usd("45"), usd("0")};
    months[1] = {usd("20000"), usd("10"), usd("5")};  // an entered reimbursement counts as negative
    auto chain = cashShortageChain(months);
    const CashShortageLine& one = chain[0];
    EXPECT_EQ(one.B, usd("30"));
    EXPECT_EQ(one.E, usd("45"));
    EXPECT_EQ(one.F, usd("-15"));
    EXPECT_EQ(one.G, Amount());
    EXPECT_EQ(one.H, usd("-15"));
    const CashShortageLine& two = chain[1];
    EXPECT_EQ(two.D, usd("-5"));
    EXPECT_EQ(two.B, usd("60"));
    EXPECT_EQ(two.E, usd("5"));
    EXPECT_EQ(two.F, usd("55"));
    EXPECT_EQ(two.G, usd("-15"));
    EXPECT_EQ(two.H, usd("40"));
    // Months without amounts carry the balance on to June.
    EXPECT_EQ(chain[11].G, usd("40"));
    EXPECT_EQ(chain[11].H, usd("40"));

    // A change of the first month moves every later balance.
    months[0].C = usd("50");
    chain = cashShortageChain(months);
    EXPECT_EQ(chain[1].G, usd("-20"));
    EXPECT_EQ(chain[1].H, usd("35"));
    EXPECT_EQ(chain[11].H, usd("35"));
}

TEST(CashShortageYear, TheStartMonthAndTheProposedYear) {
    auto ends = cashShortageMonthEnds(2003);
    EXPECT_EQ(monthText(ends[0]), "08/2003");
    EXPECT_EQ(monthText(ends[11]), "07/2004");
    EXPECT_EQ(ends[6], Date::fromYmd(2004, 2, 29));
    ends = cashShortageMonthEnds(2004);
    EXPECT_EQ(monthText(ends[0]), "07/2004");
    EXPECT_EQ(ends[11], Date::fromYmd(2005, 6, 30));

    const struct {
        Date today;
        int year;
    } cases[] = {{Date::fromYmd(2016, 6, 30), 2015}, {Date::fromYmd(2016, 7, 1), 2016},
                 {Date::fromYmd(2016, 1, 1), 2015},  {Date::fromYmd(2016, 12, 31), 2016},
                 {Date::fromYmd(2004, 7, 31), 2003}, {Date::fromYmd(2004, 8, 1), 2004},
                 {Date::fromYmd(2003, 7, 15), 2002}, {Date::fromYmd(2003, 8, 15), 2003},
                 {Date::fromYmd(2005, 7, 15), 2005}};  // the first July after the change: this year
    for (const auto& c : cases) EXPECT_EQ(cashShortageDefaultYear(c.today), c.year) << c.today.toString();
}

TEST(CashShortageYear, ThePeriodOfAFetchedMonth) {
    MonthPeriod p = monthPeriod(2004, 12);
    EXPECT_EQ(p.thisMon1st, Date::fromYmd(2004, 12, 1));
    EXPECT_EQ(p.thisMonEnd, Date::fromYmd(2004, 12, 31));
    EXPECT_EQ(p.nextMon1st, Date::fromYmd(2005, 1, 1));
    EXPECT_EQ(p.prevMonEnd, Date::fromYmd(2004, 11, 30));
    p = monthPeriod(2005, 1);
    EXPECT_EQ(p.prevMonEnd, Date::fromYmd(2004, 12, 31));
    EXPECT_EQ(p.monthB4End, Date::fromYmd(2004, 11, 30));
    EXPECT_EQ(p.nextMon1st, Date::fromYmd(2005, 2, 1));
}

}  // namespace
