// The LG100A calculator of one site: the site rule for organization amounts, the invoice checks, the
// deal families and their groups, losses, line 26, the tax share from the saved Form G1, inventory,
// bingo paper, and a run of months through the calculator object.
#include <gtest/gtest.h>

#include "data/Records.h"
#include "gcb/Lg100aCalculator.h"
#include "gcb/SchedAFrm.h"
#include "taxreturn/G1Fixture.h"

using core::Amount;
using core::Date;
using gcb::Lg100aInput;
using gcb::Lg100aResult;

namespace {

class Lg100a : public g1test::G1Fixture {
protected:
    // March 2024 of `site`, three sites sharing organization amounts.
    static Lg100aInput march(const std::string& site = "001", int siteCount = 3, bool excluded = false) {
        Lg100aInput in;
        in.thisMon1st = Date::fromYmd(2024, 3, 1);
        in.prevMonEnd = Date::fromYmd(2024, 2, 29);
        in.thisMonEnd = Date::fromYmd(2024, 3, 31);
        in.nextMon1st = Date::fromYmd(2024, 4, 1);
        in.testSite = site;
        in.siteCount = siteCount;
        in.excluded = excluded;
        return in;
    }
    Lg100aResult lg100a(const Lg100aInput& in) {
        Lg100aResult r = gcb::Lg100aCalculator(*dm).compute(in);
        dm->closeAll();
        return r;
    }
    static Amount money(const char* text) { return usd(text); }
};

// One month worked by hand: site 001 (booth pull-tabs, bingo, raffle tickets), 003 a Specific Expenses
// site (a raffle, a sports board), organization amounts shared by two sites.
TEST_F(Lg100a, OneMonthByHandForEachSite) {
    addCheck(" K", "03/03/2024", "90", {{"SITE", "000"}});
    addCheck(" B", "03/04/2024", "200", {{"SITE", "001"}});
    addCheck(" E", "03/04/2024", "30", {{"SITE", "003"}});
    addCheck("1A", "03/06/2024", "1000");
    addCheck("1B", "03/06/2024", "700");
    addCheck("1C", "03/06/2024", "290");
    addCheck("5A", "03/07/2024", "20", {{"SITE", "000"}});
    addCheck("5C", "03/07/2024", "8", {{"SITE", "997"}});
    addCheck("87", "03/02/2024", "100");
    addCheck("87", "03/20/2024", "150");
    addCheck("2A", "03/08/2024", "500", {{"SITE", "003"}});
    addCheck("2B", "03/08/2024", "200", {{"SITE", "003"}});
    addCheck("2C", "03/08/2024", "300", {{"SITE", "003"}});
    addCheck("22", "03/30/2024", "40");
    addCheck("22", "03/30/2024", "10", {{"SITE", "R01"}});
    addCheck("89", "02/29/2024", "60");
    addCheck("89", "02/29/2024", "5", {{"SITE", "R01"}});
    addCheck("89", "03/01/2024", "15", {{"SITE", "R01"}});
    addInvoice("T-1", "03/05/2024", {{"SITE", "001"}, {"SLS_TAX", "6"}});
    addInvoice("T-2", "03/05/2024", {{"SITE", "000"}, {"SLS_TAX", "9"}});
    addDeal("1", {{"GAME_TYPE", "10"}, {"GAME_COST", "55"}});
    addDeal("7", {{"SITE", "003"}, {"GAME_TYPE", "41"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "0"},
                  {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "150"}});

    const Lg100aResult a = lg100a(march("001", 2));
    EXPECT_EQ(a.m8A, money("1988"));
    EXPECT_EQ(a.m8C, money("488"));
    EXPECT_EQ(a.m8D, money("480"));
    EXPECT_EQ(a.mBoothOpShort, money("8"));
    EXPECT_EQ(a.m1C, money("300"));
    EXPECT_EQ(a.mBingoLS, money("10"));
    EXPECT_EQ(a.m5A, money("14"));  // half of 20.00 and half of the 997's 8.00
    EXPECT_EQ(a.mK, money("45"));
    EXPECT_EQ(a.mB, money("200"));
    EXPECT_EQ(a.mA, money("15"));   // the raffle tickets added
    EXPECT_EQ(a.mL, money("18"));
    EXPECT_EQ(a.m24, money("278"));
    EXPECT_EQ(a.m10A, money("3002"));
    EXPECT_EQ(a.m10C, money("802"));
    EXPECT_EQ(a.mStartBanks, money("150"));
    EXPECT_EQ(a.mBegInv, money("120"));      // the deal on hand 55.00, the "89" records 65.00
    EXPECT_EQ(a.mPurchInv, money("25.5"));   // sales tax 6.00 + 4.50, raffle tickets 15.00
    EXPECT_EQ(a.mUsedInv, money("115.5"));   // the deal, the sales tax, goods used 40.00 + 10.00
    EXPECT_EQ(a.mEndInv, money("30"));
    EXPECT_EQ(a.mBingoCnt, 1);
    EXPECT_TRUE(a.messages.empty());

    const Lg100aResult c = lg100a(march("003", 2, true));
    EXPECT_TRUE(c.mK.isZero());
    EXPECT_TRUE(c.m5A.isZero());
    EXPECT_EQ(c.mE, money("30"));
    EXPECT_EQ(c.m2A, money("500"));
    EXPECT_EQ(c.m2B, money("200"));
    EXPECT_EQ(c.m2C, money("300"));
    EXPECT_EQ(c.mRaffCnt, 1);
    EXPECT_EQ(c.mSBA, money("500"));
    EXPECT_EQ(c.mSBC, money("150"));
    EXPECT_EQ(c.mBoothOpC, money("150"));
    EXPECT_EQ(c.mBarSBShort, Amount());
    EXPECT_EQ(c.m24, money("30"));
    EXPECT_EQ(c.m10C, money("450"));
    EXPECT_TRUE(c.mStartBanks.isZero());
}

TEST_F(Lg100a, OrganizationAmountsAreSharedByTheSitesButNotBySpecificExpensesSites) {
    addCheck(" K", "03/10/2024", "300", {{"SITE", "000"}});
    addCheck(" B", "03/11/2024", "100", {{"SITE", "000"}});
    addCheck(" B", "03/12/2024", "40", {{"SITE", "001"}});
    addCheck(" B", "03/12/2024", "70", {{"SITE", "003"}});
    struct Case {
        const char* site;
        bool excluded;
        const char* k;
        const char* b;
    };
    for (const Case& c : {Case{"001", false, "100", "73.3333"}, Case{"003", false, "100", "103.3333"},
                          Case{"003", true, "0", "70"}, Case{"000", false, "300", "100"}}) {
        SCOPED_TRACE(c.site);
        const Lg100aResult r = lg100a(march(c.site, 3, c.excluded));
        EXPECT_EQ(r.mK, money(c.k));
        EXPECT_EQ(r.mB, money(c.b));
    }
}

TEST_F(Lg100a, WithoutSitesToShareAnOrganizationAmountGoesNowhereAndIsToldOnce) {
    addCheck(" K", "03/10/2024", "300", {{"SITE", "000"}});
    addCheck(" B", "03/11/2024", "100", {{"SITE", "000"}});
    const Lg100aResult r = lg100a(march("001", 0));
    EXPECT_TRUE(r.mK.isZero());
    EXPECT_TRUE(r.mB.isZero());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], gcb::kNoSiteToShare);
}

TEST_F(Lg100a, InvoiceChecksCountTheInvoicesTheyPaidAtTheInvoicesSite) {
    addInvoice("I-1", "02/20/2024", {{"SITE", "002"}, {"CHK_NUM", "501"}, {"GAME_DUE", "200"}, {"SLS_TAX", "13.75"},
                                     {"OTHER", "5"}, {"GAME_TAX", "9"}});
    addInvoice("I-2", "02/21/2024", {{"SITE", "000"}, {"CHK_NUM", "0"}, {"GAME_DUE", "999"}});
    addCheck(" A", "03/04/2024", "227.75", {{"SITE", "001"}, {"CHK_NUM", "501"}});
    addCheck(" A", "03/05/2024", "40", {{"SITE", "001"}, {"CHK_NUM", "0"}});  // no number: itself
    addCheck("AA", "03/06/2024", "12.5", {{"SITE", "000"}});
    EXPECT_EQ(lg100a(march("002")).mA, money("218.75") + money("4.17"));  // the invoice, a third of the AA
    EXPECT_EQ(lg100a(march("001")).mA, money("40") + money("4.17"));      // never the unpaid 999.00
}

TEST_F(Lg100a, CashShortRaisesLines22And24ByExactlyItsAmount) {
    addDeal("1", {{"AMOUNT_DEP", "470"}});  // net 488, deposited 470: 18.00 short
    const Lg100aResult before = lg100a(march());
    addCheck(" L", "03/15/2024", "50");
    const Lg100aResult after = lg100a(march());
    EXPECT_EQ(before.mL, money("18"));
    EXPECT_EQ(after.mL - before.mL, money("50"));
    EXPECT_EQ(after.m24 - before.m24, money("50"));
}

TEST_F(Lg100a, DealsGoToTheirLinesGroupsAndLosses) {
    addGame("GT-1TW1", "Paddle Table", "100", "1.00", "60.00");
    addDeal("1", {{"GAME_TYPE", "1"}, {"AMOUNT_DEP", "-25"}});                          // no group, a loss
    addDeal("2", {{"GAME_TYPE", "2"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "350"},
                  {"AMOUNT_DEP", "150"}});                                                // booth tipboard
    addDeal("3", {{"GAME_TYPE", "13"}, {"MANF_FORM", "GT-1TW1"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "60"},
                  {"AMOUNT_DEP", "-5"}});                                                 // bar paddle with a table
    addDeal("4", {{"GAME_TYPE", "21"}, {"AMOUNT_DEP", "488"}});                          // dispenser pull-tab
    addDeal("5", {{"SERIAL_NUM", "NEW SITE"}, {"GAME_TYPE", "4"}, {"GAME_COST", "30"}});  // a move record
    addDeal("6", {{"GAME_TYPE", "7"}, {"GAME_COST", "20"}});                             // returned
    const Lg100aResult r = lg100a(march());
    EXPECT_TRUE(r.mNotSpecific);
    EXPECT_EQ(r.mPTgame, 2);
    EXPECT_EQ(r.m8A, money("3976"));
    EXPECT_EQ(r.m8C, money("976"));
    EXPECT_EQ(r.m7C, money("150"));
    EXPECT_EQ(r.mBoothOpC, money("150"));
    EXPECT_EQ(r.mBoothOpD, money("150"));
    EXPECT_EQ(r.mWTgame, 1);
    EXPECT_EQ(r.mWHgame, 0);
    EXPECT_EQ(r.m3WTC, money("40"));
    EXPECT_EQ(r.mBarOpC, money("40"));
    EXPECT_EQ(r.mDispensOpC, money("488"));
    EXPECT_EQ(r.mDisPensShort, Amount());
    EXPECT_EQ(r.mLCLosses, money("25"));  // the paddle's -5.00 is no loss game
    EXPECT_EQ(r.mLCCount, 1);
    EXPECT_EQ(r.mGameCount, 4);
    EXPECT_EQ(r.mPurchInv, -money("50"));  // the move and the return, nothing placed this month
}

TEST_F(Lg100a, Line26IsTheLossesDueUnlessNextMonthsFirstHoldsASavedAmount) {
    addDeal("1", {{"AMOUNT_DEP", "-25"}});
    addCheck("86", "03/01/2024", "10");
    addCheck("LC", "03/20/2024", "5");
    EXPECT_EQ(lg100a(march()).m25B, money("30"));
    addCheck("86", "04/01/2024", "0");
    EXPECT_EQ(lg100a(march()).m25B, Amount());
}

TEST_F(Lg100a, TheTaxShareNeedsTheSavedFormG1) {
    addDeal("1");  // net 488
    const Lg100aResult none = lg100a(march());
    EXPECT_FALSE(none.mFoundX);
    EXPECT_TRUE(none.mTaxShare.isZero());
    EXPECT_TRUE(none.m26.isZero());
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}, {"RECDATE", "04/05/2024"}, {"M34", "1464"},
                                          {"M20", "100"}, {"M21", "7"}});
    dm->Spreader.close();
    const Lg100aResult r = lg100a(march());
    EXPECT_TRUE(r.mFoundX);
    EXPECT_EQ(r.mG1m21, money("100"));
    EXPECT_EQ(r.mTaxShare, money("33.3333"));  // 488 x 100 / 1464
    EXPECT_EQ(r.m26, r.m10C - r.mTaxShare - r.m24);
}

TEST_F(Lg100a, OrganizationBingoPaperIsSharedByTheBingoSitesOrCountsWhole) {
    addInvoice("B-1", "03/03/2024", {{"SITE", "000"}, {"BING_INV", "T"}, {"GAME_DUE", "300"}});
    Lg100aInput in = march();
    in.bingSites = 0;
    EXPECT_EQ(lg100a(in).mPurchInv, money("300"));
    in.bingSites = 2;
    EXPECT_EQ(lg100a(in).mPurchInv, money("150"));
    in.excluded = true;  // the bingo share does not depend on it
    EXPECT_EQ(lg100a(in).mPurchInv, money("150"));
}

TEST_F(Lg100a, ARunOfMonthsSumsItsLinesAndKeepsTheLastMonthsBanksAndInventory) {
    for (const char* m : {"01", "02", "03"}) {
        const std::string closed = std::string(m) + "/10/2024";
        addDeal(std::string("S") + m, {{"GAME_TYPE", "41"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "980"},
                                       {"TAX_PRIZES", "0"}, {"AMOUNT_DEP", "10"}, {"DATE_SITE", closed},
                                       {"DATE_OPEN", closed}, {"DATE_CLOSE", closed}});
        addDeal(std::string("R") + m, {{"GAME_TYPE", "51"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "990"},
                                       {"TAX_PRIZES", "0"}, {"AMOUNT_DEP", "5"}, {"DATE_SITE", closed},
                                       {"DATE_OPEN", closed}, {"DATE_CLOSE", closed}});
        addCheck("87", std::string(m) + "/05/2024", std::string(m) == "03" ? "250" : "100");
    }
    TSchedAFrm& a = *reg.SchedAFrm;
    EXPECT_EQ(a.caption(), " LG100A   Per Site");  // from its Designer form
    a.mTestSite = "001";
    a.mSiteCount = 2;
    a.SetToZero();
    a.YTDToZero();
    for (int m = 1; m <= 3; ++m) {
        a.mThisMon1st = Date::fromYmd(2024, m, 1);
        a.mPrevMonEnd = a.mThisMon1st.addDays(-1);
        a.mNextMon1st = a.mThisMon1st.addMonths(1);
        a.mThisMonEnd = a.mNextMon1st.addDays(-1);
        a.DoSchedA();
        a.AddToYTD();
    }
    a.MoveFromYTD();
    dm->closeAll();
    EXPECT_EQ(a.mSBA, money("30"));
    EXPECT_EQ(a.mRBA, money("15"));
    EXPECT_EQ(a.mSBgame, 3);
    EXPECT_EQ(a.mRaffCnt, 3);  // the raffle-board deals of every month
    EXPECT_EQ(a.mRBgame, 1);   // the last month's
    EXPECT_EQ(a.mStartBanks, money("250"));
    EXPECT_EQ(a.mYBarSBC, money("30"));
}

}  // namespace
