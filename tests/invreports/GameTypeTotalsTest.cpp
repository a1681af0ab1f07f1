// The inventory by game type: the month-end amounts of a site worked out by hand (deals on site at the
// next month's first day, bingo paper and raffle tickets from the month-end, goods-used and added
// records and the bingo paper invoices, the organization's shares), the game families of the deal
// codes, the raffle pseudo-sites, and no share at all when no site is active.
#include <gtest/gtest.h>

#include "GameTypeFixture.h"

namespace gametest {

class GameTypeTotals : public GameTypeFixture {};

TEST_F(GameTypeTotals, AMonthWorkedByHand) {
    handMonth();
    const invreports::GameTypeResult r = totals("001");
    EXPECT_EQ(r.amounts.pullTabs, amt("180.00")) << "100.00 placed 05/10 and the 80.00 moved away 06/05";
    EXPECT_EQ(r.amounts.tipBoards, amt("30.00"));
    EXPECT_EQ(r.amounts.paddleTickets, amt("0"));
    EXPECT_EQ(r.amounts.bingoPaper, amt("553.3333")) << "500 + 200 + 33.3333 - 150 - 30";
    EXPECT_EQ(r.amounts.raffleTickets, amt("55.00")) << "40 + 25 - 10";
    EXPECT_EQ(r.amounts.sportsBoards + r.amounts.raffleBoards, amt("0"));
    EXPECT_EQ(r.sum, amt("818.3333"));
    EXPECT_FALSE(r.unshared);
    // The deal moved to 003 is not there yet at the month end; 003 has its shares only.
    const invreports::GameTypeResult other = totals("003");
    EXPECT_EQ(other.amounts.pullTabs, amt("0"));
    EXPECT_EQ(other.amounts.bingoPaper, amt("3.3333"));
    EXPECT_EQ(other.sum, amt("3.3333"));
    // An inactive site holds what is its own, and no share of the organization's paper.
    EXPECT_EQ(totals("001", 3, 5, false).amounts.bingoPaper, amt("550.00"));
    // June begins with May's month-end record.
    EXPECT_EQ(totals("001", 3, 6).amounts.bingoPaper, amt("612.33")) << "553.33 + 70 - 11";
}

// Other records of the previous month's last day, read after its "89" records, begin nothing.
TEST_F(GameTypeTotals, OnlyTheMonthEndRecordOfThePreviousMonthBeginsTheMonth) {
    handMonth();
    fin(d(4, 30), "22", "001", "75.00");
    fin(d(4, 30), "22", "R01", "5.00");
    fin(d(4, 30), "12", "001", "60.00");
    const invreports::GameTypeResult r = totals("001");
    EXPECT_EQ(r.amounts.bingoPaper, amt("553.3333")) << "begins with the 500.00 month-end record";
    EXPECT_EQ(r.amounts.raffleTickets, amt("55.00")) << "begins with the 40.00 month-end record";
}

TEST_F(GameTypeTotals, RaffleTicketsOfSitesSharingTheLastTwoDigits) {
    handMonth();
    for (const char* site : {"001", "101", "201"}) EXPECT_EQ(totals(site).amounts.raffleTickets, amt("55.00")) << site;
    for (const char* site : {"002", "010", "100"}) EXPECT_EQ(totals(site).amounts.raffleTickets, amt("0")) << site;
}

TEST_F(GameTypeTotals, DealCodesCountInTheirFamilyWhileOnSiteAtTheNextMonthsFirst) {
    using A = invreports::GameTypeAmounts;
    struct Case {
        int code;
        Date received, closed;
        core::Amount A::*family;  // null: counted nowhere
    };
    const Date open = Date::nullDate();
    const Case cases[] = {
        {1, d(5, 31), open, &A::pullTabs},          {1, d(6, 1), open, nullptr},
        {21, d(4, 2), d(6, 1), &A::pullTabs},       {10, d(4, 2), d(5, 31), nullptr},
        {18, d(4, 2), d(6, 1), &A::pullTabs},       {19, d(4, 2), d(6, 9), &A::pullTabs},
        {18, d(4, 2), d(5, 31), nullptr},           {7, d(4, 2), d(6, 3), &A::pullTabs},
        {8, d(4, 2), d(5, 15), nullptr},            {8, d(4, 2), d(6, 15), &A::tipBoards},
        {22, d(4, 2), open, &A::tipBoards},         {6, d(4, 2), d(6, 2), &A::paddleTickets},
        {23, d(4, 2), open, &A::paddleTickets},     {42, d(4, 2), open, &A::sportsBoards},
        {46, d(4, 2), d(6, 3), &A::sportsBoards},   {52, d(4, 2), open, &A::raffleBoards},
        {53, d(4, 2), d(6, 2), &A::raffleBoards},   {56, d(4, 2), d(6, 3), &A::raffleBoards},
        {28, d(4, 2), open, nullptr},               {58, d(4, 2), open, nullptr},
        {60, d(4, 2), open, nullptr},
    };
    // Each case at a site of its own.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        add(deal(std::to_string(500 + i), "S" + std::to_string(i), cases[i].code, cases[i].received, cases[i].closed,
                 "10.00"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("code " + std::to_string(cases[i].code) + " case " + std::to_string(i));
        const invreports::GameTypeResult r = totals(std::to_string(500 + i));
        A expected;
        if (cases[i].family) expected.*cases[i].family = amt("10.00");
        EXPECT_EQ(r.amounts, expected);
    }
}

// The deal selection takes its own day: the filter parameters another window left behind (a Form G1 of
// July leaves the site date at 07/01, and the invoices filtered on site 003 in invoice-number order)
// change no total, and they are put back for that window.
TEST_F(GameTypeTotals, FilterParametersLeftBehindChangeNothingAndArePutBack) {
    handMonth();
    dm->mTestType = 2;
    dm->mSiteDate = d(7, 1);
    dm->mSITE = "003";
    dm->Inv_Info.open();
    dm->Inv_Info.setFiltered(true);
    dm->Inv_Info.setIndexName("INVOICE");
    invoice(d(6, 20), "001", "45.00", true, "30417");  // a June invoice, numbered before the others
    const invreports::GameTypeResult r = totals("001");
    EXPECT_EQ(r.amounts.bingoPaper, amt("553.3333")) << "the invoices of 001 and of the organization count";
    EXPECT_TRUE(dm->Inv_Info.filtered());
    EXPECT_EQ(dm->Inv_Info.indexName(), "INVOICE");
    EXPECT_EQ(r.amounts.pullTabs, amt("180.00"));
    EXPECT_EQ(r.amounts.tipBoards, amt("30.00")) << "closed on the next month's first day";
    EXPECT_EQ(r.sum, amt("818.3333"));
    EXPECT_EQ(dm->mTestType, 2);
    EXPECT_EQ(dm->mSiteDate, d(7, 1));
}

TEST_F(GameTypeTotals, NoActiveSiteGivesNoShareAndSaysSo) {
    handMonth();
    const invreports::GameTypeResult r = totals("001", 0);
    EXPECT_EQ(r.amounts.bingoPaper, amt("550.00")) << "500 + 200 - 150, the organization's left out";
    EXPECT_EQ(r.amounts.raffleTickets, amt("55.00"));
    EXPECT_TRUE(r.unshared);
    // A month without organization amounts has nothing to share.
    EXPECT_FALSE(totals("001", 0, 7).unshared);
}

}  // namespace gametest
