#include <gtest/gtest.h>

#include "activity/DealResultCalc.h"

using activity::ClosingFamily;
using activity::DealDates;
using activity::DealFigures;
using activity::DealResultCalc;
using activity::PlayedThru;
using core::Amount;
using core::Date;

namespace {

Amount money(const char* t) { return *Amount::fromTyped(t); }
Date day(int m, int d, int y = 2026) { return Date::fromYmd(y, m, d); }

DealFigures deal(std::int64_t unsold, const char* prizes, const char* deposit) {
    // 2000 plays at 0.50: a gross of 1000.00 when all sold; 640.00 of ideal prizes.
    return {2000, money("0.50"), money("640.00"), unsold, money(prizes), money(deposit)};
}

TEST(DealResultCalc, LongShortFromTheFigures) {
    struct Case {
        DealFigures f;
        const char* net;
        const char* note;
        const char* shown;
    } cases[] = {
        {deal(0, "640.00", "360.00"), "360.00", "Right On", "0.00"},
        {deal(0, "640.00", "350.25"), "360.00", "Short by", "9.75"},
        {deal(100, "640.00", "320.00"), "310.00", "Long by", "10.00"},
        {deal(0, "700.00", "-60.00"), "300.00", "Short by", "360.00"},
    };
    for (const Case& c : cases) {
        const activity::LongShort r = DealResultCalc::longShort(c.f);
        EXPECT_EQ(r.net, money(c.net)) << c.note;
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(r.shown, money(c.shown));
    }
    // Exact cents: 3 plays at 0.35 less 0.05 of prizes is exactly 1.00.
    const activity::LongShort exact = DealResultCalc::longShort({3, money("0.35"), {}, 0, money("0.05"), money("1.00")});
    EXPECT_EQ(exact.note, "Right On");
}

TEST(DealResultCalc, IdealPrizesAreProposedAtNothingUnsoldAndNoPrizesForTipBoardsAndPaddleTickets) {
    EXPECT_EQ(DealResultCalc::proposedPrizes(deal(0, "0", "0"), ClosingFamily::TipBoards), money("640.00"));
    EXPECT_EQ(DealResultCalc::proposedPrizes(deal(0, "0", "0"), ClosingFamily::PaddleTickets), money("640.00"));
    EXPECT_FALSE(DealResultCalc::proposedPrizes(deal(0, "0", "0"), ClosingFamily::Pulltabs));
    EXPECT_FALSE(DealResultCalc::proposedPrizes(deal(5, "0", "0"), ClosingFamily::TipBoards));
    EXPECT_FALSE(DealResultCalc::proposedPrizes(deal(0, "10", "0"), ClosingFamily::TipBoards));
}

TEST(DealResultCalc, PrizesWithACloseDateAndNoDepositProposeTheNetSoTheDealIsRightOn) {
    DealFigures f = deal(0, "640.00", "0");
    const std::optional<Amount> dep = DealResultCalc::proposedDeposit(f, true);
    ASSERT_TRUE(dep);
    EXPECT_EQ(*dep, money("360.00"));
    f.deposit = *dep;
    EXPECT_EQ(DealResultCalc::longShort(f).note, "Right On");
    EXPECT_FALSE(DealResultCalc::proposedDeposit(f, true));                     // a deposit is there
    EXPECT_FALSE(DealResultCalc::proposedDeposit(deal(0, "640", "0"), false));  // no close date
    EXPECT_FALSE(DealResultCalc::proposedDeposit(deal(0, "0", "0"), true));     // no prizes
}

TEST(DealResultCalc, DatesShownForADeal) {
    const Date today = day(3, 20);
    const DealDates none{Date::nullDate(), Date::nullDate(), Date::nullDate()};
    // Nothing on record, nothing entered: a week ago, six days ago, deposited on the close date.
    DealDates s = DealResultCalc::shownDates(none, none, today, ClosingFamily::Pulltabs);
    EXPECT_EQ(s.open, day(3, 13));
    EXPECT_EQ(s.close, day(3, 14));
    EXPECT_EQ(s.deposit, day(3, 14));
    // The dates entered last stand in for missing ones; the deposit is the later of close and last.
    s = DealResultCalc::shownDates(none, {day(3, 1), day(3, 5), day(3, 9)}, today, ClosingFamily::Pulltabs);
    EXPECT_EQ(s.open, day(3, 1));
    EXPECT_EQ(s.close, day(3, 5));
    EXPECT_EQ(s.deposit, day(3, 9));
    // The record's own dates win.
    const DealDates onFile{day(2, 1), day(2, 10), day(2, 11)};
    s = DealResultCalc::shownDates(onFile, {day(3, 1), day(3, 5), day(3, 9)}, today, ClosingFamily::Pulltabs);
    EXPECT_EQ(s.close, day(2, 10));
    EXPECT_EQ(s.deposit, day(2, 11));
    // 01/02/2000 and before are no date; the day after is one.
    EXPECT_FALSE(activity::datePresent(Date::nullDate()));
    EXPECT_FALSE(activity::datePresent(Date::fromYmd(2000, 1, 2)));
    EXPECT_TRUE(activity::datePresent(Date::fromYmd(2000, 1, 3)));
    EXPECT_EQ(DealResultCalc::shownDates({Date::fromYmd(2000, 1, 3), Date::nullDate(), Date::nullDate()}, none,
                                         today, ClosingFamily::Pulltabs).open,
              Date::fromYmd(2000, 1, 3));
}

TEST(DealResultCalc, SportsBoardsStartOpenOnlyWhenTheRecordHoldsNoCloseDate) {
    const Date today = day(3, 20);
    const DealDates none{Date::nullDate(), Date::nullDate(), Date::nullDate()};
    EXPECT_EQ(DealResultCalc::shownDates(none, {day(3, 1), day(3, 5), Date::nullDate()}, today,
                                         ClosingFamily::SportsBoards).close,
              Date::nullDate());
    // A board already closed keeps its close date, so saving it again does not reopen it.
    EXPECT_EQ(DealResultCalc::shownDates({day(2, 1), day(2, 10), day(2, 11)}, none, today,
                                         ClosingFamily::SportsBoards).close,
              day(2, 10));
}

TEST(DealResultCalc, ProposedCloseAndDepositDates) {
    EXPECT_EQ(DealResultCalc::proposedClose(day(3, 1), Date::nullDate(), ClosingFamily::Pulltabs), day(3, 3));
    EXPECT_EQ(DealResultCalc::proposedClose(day(3, 1), day(3, 9), ClosingFamily::TipBoards), day(3, 9));
    EXPECT_FALSE(DealResultCalc::proposedClose(day(3, 1), day(3, 9), ClosingFamily::SportsBoards));
    const Date today = day(3, 20);
    EXPECT_EQ(DealResultCalc::proposedDeposit(day(3, 5), Date::nullDate(), today), day(3, 5));
    EXPECT_EQ(DealResultCalc::proposedDeposit(day(3, 5), day(3, 9), today), day(3, 9));
    EXPECT_EQ(DealResultCalc::proposedDeposit(day(3, 5), day(3, 2), today), day(3, 5));
    // A board kept open (no close date): the last deposit date entered, else today, never the null date.
    EXPECT_EQ(DealResultCalc::proposedDeposit(Date::nullDate(), day(3, 9), today), day(3, 9));
    EXPECT_EQ(DealResultCalc::proposedDeposit(Date::nullDate(), Date::nullDate(), today), today);
    EXPECT_EQ(DealResultCalc::proposedDeposit(Date::fromYmd(2000, 1, 2), Date::nullDate(), today), today);
}

// A deal needs a deposit date when it has a deposit or goes into a record of checking.
TEST(DealResultCalc, ADepositDateIsNeededForADepositOrADepositRecord) {
    const struct {
        Date deposit;
        const char* amount;
        bool recorded;
        bool missing;
    } cases[] = {
        {Date::nullDate(), "500.00", false, true},
        {Date::nullDate(), "-20.00", false, true},
        {Date::nullDate(), "0", true, true},
        {Date::nullDate(), "0", false, false},         // a board kept open, nothing deposited, no record
        {Date::fromYmd(2000, 1, 2), "5.00", false, true},  // the day after the null date is no date either
        {Date::fromYmd(2000, 1, 3), "5.00", true, false},
        {day(3, 5), "500.00", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DealResultCalc::depositDateMissing(c.deposit, money(c.amount), c.recorded), c.missing)
            << c.deposit.toString() << " " << c.amount << " " << c.recorded;
    EXPECT_EQ(DealResultCalc::depositDateMissingMessage(day(3, 20)),
              "THE DEPOSIT DATE IS NOT GIVEN (01/01/2000): A DEPOSIT IS RECORDED ON THE DAY IT WENT TO THE BANK.\n\r"
              "THE DEPOSIT DATE IS NOW 03/20/2026: CHECK IT AND SAVE AGAIN.\n\rNOTHING HAS BEEN SAVED.\n\r\r"
              "CLICK 'OK' TO CONTINUE.");
}

TEST(DealResultCalc, ComposedGameTypeCode) {
    struct Case {
        int code;
        PlayedThru place;
        int composed;
    } cases[] = {
        {1, PlayedThru::Booth, 10},      {10, PlayedThru::BarOp, 11},    {1, PlayedThru::Dispenser, 21},
        {21, PlayedThru::YouPickIt, 1},  {2, PlayedThru::Booth, 20},     {2, PlayedThru::Dispenser, 12},
        {22, PlayedThru::YouPickIt, 2},  {3, PlayedThru::Booth, 30},     {23, PlayedThru::BarOp, 13},
        {40, PlayedThru::Booth, 41},     {40, PlayedThru::Dispenser, 42}, {50, PlayedThru::Booth, 51},
        {52, PlayedThru::YouPickIt, 50}, {18, PlayedThru::Booth, 18},     {19, PlayedThru::BarOp, 19},
        {20, PlayedThru::BarOp, 12},     {3, PlayedThru::Dispenser, 13}, {13, PlayedThru::YouPickIt, 3},
        {41, PlayedThru::BarOp, 42},     {42, PlayedThru::YouPickIt, 40}, {51, PlayedThru::BarOp, 52},
        {50, PlayedThru::Dispenser, 52}, {18, PlayedThru::YouPickIt, 18},
        {99, PlayedThru::Booth, 2},  // a code of no family takes the window's
    };
    for (const Case& c : cases)
        EXPECT_EQ(DealResultCalc::composedCode(c.code, c.place, ClosingFamily::TipBoards), c.composed) << c.code;
}

TEST(DealResultCalc, EveryCodeOfAFamilyBelongsToItsOwnClosingWindowOnly) {
    // Each family's codes: the base code and where it was played; pull-tabs also reported as fund
    // loss (18) or destroyed (19). A deal shown in a window of another family gets its "This is NOT
    // a ... record." note.
    struct Case {
        ClosingFamily window;
        std::initializer_list<int> codes;
    } cases[] = {
        {ClosingFamily::Pulltabs, {1, 10, 11, 21, 18, 19}}, {ClosingFamily::TipBoards, {2, 20, 12, 22}},
        {ClosingFamily::PaddleTickets, {3, 30, 13, 23}},    {ClosingFamily::SportsBoards, {40, 41, 42}},
        {ClosingFamily::RaffleBoards, {50, 51, 52}},
    };
    const ClosingFamily windows[] = {ClosingFamily::Pulltabs, ClosingFamily::SportsBoards, ClosingFamily::TipBoards,
                                     ClosingFamily::RaffleBoards, ClosingFamily::PaddleTickets};
    for (const Case& c : cases)
        for (int code : c.codes) {
            EXPECT_EQ(DealResultCalc::dealFamily(code), DealResultCalc::familyCode(c.window)) << code;
            for (ClosingFamily other : windows) {
                if (other == c.window) continue;
                EXPECT_NE(DealResultCalc::dealFamily(code), DealResultCalc::familyCode(other)) << code;
            }
        }
}

TEST(DealResultCalc, TypedFiguresAndDates) {
    EXPECT_EQ(DealResultCalc::readUnsold("", 2000), 0);
    EXPECT_EQ(DealResultCalc::readUnsold(" 120 ", 2000), 120);
    EXPECT_EQ(DealResultCalc::readUnsold("99999", 0), 99999);  // a game not on file: at most 99999
    EXPECT_FALSE(DealResultCalc::readUnsold("100000", 0));
    // A count too long for any number is refused, not taken as 0.
    for (const char* bad : {"12a", "-1", "2001", "1.5", "99999999999999999999"})
        EXPECT_FALSE(DealResultCalc::readUnsold(bad, 2000)) << bad;
    EXPECT_EQ(DealResultCalc::readMoney(""), Amount());
    EXPECT_EQ(DealResultCalc::readMoney("-12.5"), money("-12.50"));
    EXPECT_EQ(DealResultCalc::readMoney("10.05"), money("10.05"));
    EXPECT_EQ(DealResultCalc::readMoney("1234"), money("1234.00"));  // no decimals at all
    EXPECT_EQ(DealResultCalc::readMoney("(1.50)"), money("-1.50"));  // what follows the decimals is no decimal
    EXPECT_EQ(DealResultCalc::readMoney(" 1.75 "), money("1.75"));
    EXPECT_EQ(DealResultCalc::readMoney("10.500"), money("10.50"));  // zeros past the cents change nothing
    // Figures past the cents are refused, never rounded: not even those an amount to ten-thousandths drops.
    for (const char* bad : {"12.345", "10.005", "10.00001", "(1.50004)", "abc", "1,2"})
        EXPECT_FALSE(DealResultCalc::readMoney(bad)) << bad;
    EXPECT_EQ(DealResultCalc::readTypedDate("03/15/24"), day(3, 15, 2024));
    EXPECT_EQ(DealResultCalc::readTypedDate("03/15/85"), day(3, 15, 1985));
    EXPECT_EQ(DealResultCalc::readTypedDate("3/5/2026"), day(3, 5, 2026));
    for (const char* bad : {"02/30/26", "13/01/26", "__/__/__", "03/15/202", "03-15/24", "03/15-24"})
        EXPECT_FALSE(DealResultCalc::readTypedDate(bad)) << bad;
    EXPECT_TRUE(DealResultCalc::futureDate(day(4, 30), day(3, 30)));
    EXPECT_FALSE(DealResultCalc::futureDate(day(4, 29), day(3, 30)));
}

TEST(DealResultCalc, ATypedYearBefore80IsTakenACenturyLater) {
    struct Case {
        const char* typed;
        Date read;
    } cases[] = {
        {"12/31/79", day(12, 31, 2079)}, {"01/01/80", day(1, 1, 1980)},  {"12/31/99", day(12, 31, 1999)},
        {"01/01/00", day(1, 1, 2000)},   {"02/29/00", day(2, 29, 2000)}, {"01/01/1980", day(1, 1, 1980)},
    };
    for (const Case& c : cases) EXPECT_EQ(DealResultCalc::readTypedDate(c.typed), c.read) << c.typed;
}

}  // namespace
