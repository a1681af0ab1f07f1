// The LG100A calculator of one site: the site rule for organization amounts, the invoice checks, the
// deal families and their groups, losses, line 26, the tax share from the saved Form G1, inventory,
// bingo paper, and a run of months through the calculator object.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Records.h"
#include "gcb/GcbEfile.h"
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
    // January to March 2024 of site 001 (two sites sharing) as the LG100A window runs a period: month by
    // month, each added to the period's sums, the sums then moved into the window's fields.
    void firstQuarter(TSchedAFrm& a) {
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
    }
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

// Every Use/Line code of the site's own records, one site per code so nothing else mixes in: the
// line it lands on, the count it raises, and (for the expense lines) line 24 or (for receipts) line 11.
TEST_F(Lg100a, EachUseLineCodeLandsOnItsLine) {
    using F = Amount Lg100aResult::*;
    using N = int Lg100aResult::*;
    struct Case {
        const char* code;
        const char* amount;
        F field;
        const char* want;
        N count = nullptr;
        F total = nullptr;  // line 24 or line 11A
        const char* wantTotal = nullptr;
    };
    const Case cases[] = {
        {"AA", "40", &Lg100aResult::mA, "40", nullptr, &Lg100aResult::m24, "40"},
        {" B", "40", &Lg100aResult::mB, "40", nullptr, &Lg100aResult::m24, "40"},
        {" C", "40", &Lg100aResult::mC, "40", nullptr, &Lg100aResult::m24, "40"},
        {" D", "40", &Lg100aResult::mK, "40", nullptr, &Lg100aResult::m24, "40"},  // old line d: other expenses
        {" E", "40", &Lg100aResult::mE, "40", nullptr, &Lg100aResult::m24, "40"},
        {" F", "40", &Lg100aResult::mF, "40", nullptr, &Lg100aResult::m24, "40"},
        {" G", "40", &Lg100aResult::mG, "40", nullptr, &Lg100aResult::m24, "40"},
        {" H", "40", &Lg100aResult::mH, "40", nullptr, &Lg100aResult::m24, "40"},
        {" I", "40", &Lg100aResult::mI, "40", nullptr, &Lg100aResult::m24, "40"},
        {" J", "40", &Lg100aResult::mJ, "40", nullptr, &Lg100aResult::m24, "40"},
        {" K", "40", &Lg100aResult::mK, "40", nullptr, &Lg100aResult::m24, "40"},
        {" L", "40", &Lg100aResult::mL, "40", nullptr, &Lg100aResult::m24, "40"},
        {" M", "40", &Lg100aResult::mM, "40", nullptr, &Lg100aResult::m24, "-40"},  // a reimbursement: a credit
        {"5B", "40", &Lg100aResult::m5A, "40", nullptr, &Lg100aResult::m10C, "40"},
        {"5C", "40", &Lg100aResult::m5C, "40", nullptr, &Lg100aResult::m10A, "40"},
        {"1A", "40", &Lg100aResult::m1A, "40", &Lg100aResult::mBingoCnt, &Lg100aResult::m10A, "40"},
        {"1A", "40", &Lg100aResult::m1A, "40", &Lg100aResult::mBingoCnt, &Lg100aResult::m10C, "40"},
        {"1B", "40", &Lg100aResult::m1B, "40", nullptr, &Lg100aResult::m10B, "40"},
        {"1C", "40", &Lg100aResult::m1D, "40", nullptr, &Lg100aResult::mBingoLS, "-40"},
        {"1C", "-40", &Lg100aResult::mLCLosses, "40", &Lg100aResult::mLCCount},  // a bingo loss
        {"1P", "40", &Lg100aResult::m1D, "-40", nullptr, &Lg100aResult::mL, "40"},
        {"6A", "40", &Lg100aResult::m6A, "40", &Lg100aResult::mEBingoCnt, &Lg100aResult::m10A, "40"},
        {"6A", "40", &Lg100aResult::m6A, "40", &Lg100aResult::mEBingoCnt, &Lg100aResult::m10C, "40"},
        {"6B", "40", &Lg100aResult::m6B, "40", nullptr, &Lg100aResult::m10B, "40"},
        {"6C", "40", &Lg100aResult::m6D, "40", nullptr, &Lg100aResult::meBingoLS, "-40"},
        {"6C", "-40", &Lg100aResult::mLCLosses, "40", &Lg100aResult::mLCCount},
        {"9A", "40", &Lg100aResult::m9A, "40", &Lg100aResult::mETabCnt, &Lg100aResult::m10A, "40"},
        {"9A", "40", &Lg100aResult::m9A, "40", &Lg100aResult::mETabCnt, &Lg100aResult::m10C, "40"},
        {"9B", "40", &Lg100aResult::m9B, "40", nullptr, &Lg100aResult::m10B, "40"},
        {"9C", "40", &Lg100aResult::m9D, "40", nullptr, &Lg100aResult::mePulltabLS, "-40"},
        {"2A", "40", &Lg100aResult::m2A, "40", &Lg100aResult::mRaffCnt, &Lg100aResult::m10A, "40"},
        {"2B", "40", &Lg100aResult::m2B, "40", nullptr, &Lg100aResult::m2C, "-40"},
        {"2P", "40", &Lg100aResult::m2B, "40", nullptr, &Lg100aResult::m10B, "40"},
        // Only deposits reported: the gross is what was deposited plus the prizes.
        {"2C", "40", &Lg100aResult::m2D, "40", nullptr, &Lg100aResult::m2A, "40"},
        {"2R", "40", &Lg100aResult::m2R, "40", &Lg100aResult::mRaffCnt, &Lg100aResult::m2A, "40"},
        {"2X", "40", &Lg100aResult::m2R, "40", &Lg100aResult::mRaffCnt, &Lg100aResult::m2C, "40"},
        {"2D", "40", &Lg100aResult::m2LS, "-40", nullptr, &Lg100aResult::m2A, "40"},
        {"LC", "40", &Lg100aResult::mLC, "40", &Lg100aResult::mLCChecks},
        {"87", "40", &Lg100aResult::mStartBanks, "40"},
        {"22", "40", &Lg100aResult::mUsedInv, "40", nullptr, &Lg100aResult::mEndInv, "-40"},
    };
    int n = 100;
    for (const Case& c : cases) {
        const std::string site = std::to_string(++n);
        // Each with a check number, as a check written for it has: only " A" looks for invoices.
        addCheck(c.code, "03/12/2024", c.amount, {{"SITE", site}, {"CHK_NUM", std::to_string(n)}});
        SCOPED_TRACE(std::string("'") + c.code + "' " + c.amount);
        const Lg100aResult r = lg100a(march(site));
        EXPECT_EQ(r.*c.field, money(c.want));
        if (c.count) {
            EXPECT_EQ(r.*c.count, 1);
        }
        if (c.total) {
            EXPECT_EQ(r.*c.total, money(c.wantTotal));
        }
        EXPECT_EQ(r.mSchedER, std::string(c.code) == "2X");
    }
    // A code the LG100A does not know moves nothing, and nor do the records of another site.
    addCheck("3A", "03/12/2024", "40", {{"SITE", "199"}});
    const Lg100aResult none = lg100a(march("199"));
    EXPECT_TRUE(none.m24.isZero());
    EXPECT_TRUE(none.m10A.isZero());
    EXPECT_TRUE(none.mEndInv.isZero());
}

// The month's financial records run from its first day to its last: an expense of the day before or of
// next month's first day is not the month's, on line 12 nor on line 24.
TEST_F(Lg100a, TheMonthsRecordsRunFromItsFirstDayToItsLast) {
    addCheck(" B", "02/29/2024", "1");
    addCheck(" B", "03/01/2024", "10");
    addCheck(" B", "03/31/2024", "100");
    addCheck(" B", "04/01/2024", "1000");
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mB, money("110"));
    EXPECT_EQ(r.m24, money("110"));
}

// The financial records another window left filtered (the check register showing site 002's own) are
// all the month's still: site 001's expense and its share of the organization's.
TEST_F(Lg100a, RecordsAnotherWindowLeftFilteredAreStillTheMonths) {
    addCheck(" B", "03/04/2024", "30");
    addCheck(" B", "03/05/2024", "60", {{"SITE", "000"}});
    addCheck(" B", "03/06/2024", "7", {{"SITE", "002"}});
    dm->mTestType = 5;
    dm->mSITE = "002";
    dm->CheckInfo.open();
    dm->CheckInfo.setFiltered(true);
    EXPECT_EQ(lg100a(march()).mB, money("50"));  // 30.00 and a third of 60.00
}

// E-pulltabs, e-bingo and a raffle with its long/short at site 001, worked by hand:
// e-pulltabs 1000.00 sold, 700.00 prizes, 290.00 deposited: net 300.00, 10.00 short;
// e-bingo 500.00, 350.00, 140.00: net 150.00, 10.00 short;
// raffle 200.00 gross, 80.00 prizes, long/short record "2D" 5.00: gross 205.00, net 125.00, 5.00 short.
// Line 22 (and so line 24) is the three shortages, 25.00; line 11 adds each game's gross, prizes and net.
TEST_F(Lg100a, ElectronicGamesAndARaffleShortByHand) {
    for (const auto& [code, amount] : std::vector<std::pair<const char*, const char*>>{
             {"9A", "1000"}, {"9B", "700"}, {"9C", "290"}, {"6A", "500"}, {"6B", "350"}, {"6C", "140"},
             {"2A", "200"}, {"2B", "80"}, {"2D", "5"}})
        addCheck(code, "03/12/2024", amount);
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.m9C, money("300"));
    EXPECT_EQ(r.mePulltabLS, money("10"));
    EXPECT_EQ(r.m6C, money("150"));
    EXPECT_EQ(r.meBingoLS, money("10"));
    EXPECT_EQ(r.mEGamesShort, money("20"));
    EXPECT_EQ(r.m2A, money("205"));
    EXPECT_EQ(r.m2C, money("125"));
    EXPECT_EQ(r.mL, money("25"));
    EXPECT_EQ(r.m24, money("25"));
    EXPECT_EQ(r.m10A, money("1705"));
    EXPECT_EQ(r.m10B, money("1130"));
    EXPECT_EQ(r.m10C, money("575"));
}

// The financial records and the invoices another window left in number order (the entry of new checks
// by check number, the Form G1 the invoices by invoice number) are still read by date: only the month's
// count.
TEST_F(Lg100a, RecordsAndInvoicesLeftInNumberOrderAreStillReadByDate) {
    addCheck(" B", "02/25/2024", "1", {{"CHK_NUM", "5"}});
    addCheck(" B", "03/10/2024", "10", {{"CHK_NUM", "10"}});
    addCheck(" B", "04/05/2024", "1000", {{"CHK_NUM", "20"}});
    addCheck(" B", "03/20/2024", "100", {{"CHK_NUM", "30"}});
    addInvoice("A-1", "04/02/2024", {{"SITE", "001"}, {"SLS_TAX", "1000"}});
    addInvoice("B-1", "03/10/2024", {{"SITE", "001"}, {"SLS_TAX", "10"}});
    addInvoice("C-1", "02/20/2024", {{"SITE", "001"}, {"SLS_TAX", "1"}});
    addInvoice("D-1", "03/20/2024", {{"SITE", "001"}, {"SLS_TAX", "100"}});
    dm->CheckInfo.open();
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->Inv_Info.open();
    dm->Inv_Info.setIndexName("INVOICE");
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mB, money("110"));
    EXPECT_EQ(r.m24, money("110"));
    EXPECT_EQ(r.mPurchInv, money("110"));  // the month's sales tax
    EXPECT_EQ(r.mUsedInv, money("110"));
}

// The deals and invoices are left as every other window expects them, unfiltered, also when another
// window had left them filtered (on the deals of site 003, a filter that hides every invoice), so the next
// walk over them sees them all; the month's deal and invoice of site 001 count all the same.
TEST_F(Lg100a, TheDealsAndInvoicesAreLeftUnfiltered) {
    addDeal("1");
    addInvoice("I-1", "03/05/2024", {{"SITE", "001"}, {"SLS_TAX", "3"}});
    dm->mTestType = 9;  // the deals of site 003
    dm->mSITE = "003";
    for (dbf::Table* t : {&dm->DealInfo, &dm->Inv_Info}) {
        t->open();
        t->setFiltered(true);
    }
    const Lg100aResult r = gcb::Lg100aCalculator(*dm).compute(march());
    EXPECT_FALSE(dm->DealInfo.filtered());
    EXPECT_FALSE(dm->Inv_Info.filtered());
    dm->closeAll();
    EXPECT_EQ(r.mPTgame, 1);
    EXPECT_EQ(r.mPurchInv, money("3"));
}

// A site computed from a month read before (as the LG100A window computes every site from one reading)
// leaves the data module's deal filter as that site's own walks leave it, whatever another window set
// meanwhile: the deals closed at the site in the month, by their close date, and last the deals not
// closed before the month, which the deal table shows when it is filtered next.
TEST_F(Lg100a, ASiteComputedFromAMonthReadBeforeLeavesTheDealFilterAsItsOwnWalks) {
    addDeal("MARCH");                                 // closed 03/10/2024
    addDeal("FEB", {{"DATE_CLOSE", "02/10/2024"}});  // closed before March
    const gcb::Lg100aMonth month = gcb::Lg100aMonth::read(*dm, march());
    dm->mTestType = 9;  // another window: the deals of site 003 in 2023
    dm->mSITE = "003";
    dm->mUseClose = false;
    dm->mBegDate = Date::fromYmd(2023, 1, 1);
    dm->mEndDate = Date::fromYmd(2024, 1, 1);
    dm->mSiteDate = Date::fromYmd(2023, 1, 1);
    gcb::Lg100aCalculator(*dm).compute(march("002"), month);
    EXPECT_EQ(dm->mTestType, 5);
    EXPECT_EQ(dm->mSiteDate, Date::fromYmd(2024, 3, 1));
    EXPECT_TRUE(dm->mUseClose);
    EXPECT_EQ(dm->mSITE, "002");
    EXPECT_EQ(dm->mBegDate, Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(dm->mEndDate, Date::fromYmd(2024, 4, 1));
    dbf::Table& deals = dm->DealInfo;
    deals.open();
    deals.setFiltered(true);
    std::vector<std::string> shown;
    for (deals.first(); !deals.eof(); deals.next()) shown.push_back(data::DEALINFO::SERIAL_NUM.get(deals));
    deals.setFiltered(false);
    dm->closeAll();
    EXPECT_EQ(shown, std::vector<std::string>{"MARCH"});
}

// Raffles: the gross reported, the deposits, the prizes and the long/short come together on line 7,
// with the raffle boards among the deals.
TEST_F(Lg100a, RaffleLineFromItsParts) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> records;  // code, amount
        const char *gross, *prizes, *net;
    };
    const Case cases[] = {
        // Gross reported 500 less the 20.00 long/short of a "2D" of -20.00; the prizes of 200.00 are
        // raised by what the deposits of 280.00 leave of the reported gross.
        {{{"2R", "500"}, {"2B", "200"}, {"2C", "280"}, {"2D", "-20"}}, "480", "420", "60"},
        // Deposits and prizes only: the gross is their sum, less the long/short.
        {{{"2B", "200"}, {"2C", "300"}, {"2D", "-10"}}, "490", "200", "290"},
        // Plain receipts and prizes.
        {{{"2A", "500"}, {"2B", "200"}}, "500", "200", "300"},
    };
    int n = 300;
    for (const Case& c : cases) {
        const std::string site = std::to_string(++n);
        for (const auto& [code, amount] : c.records) addCheck(code, "03/09/2024", amount, {{"SITE", site}});
        SCOPED_TRACE(site);
        const Lg100aResult r = lg100a(march(site));
        EXPECT_EQ(r.m2A, money(c.gross));
        EXPECT_EQ(r.m2B, money(c.prizes));
        EXPECT_EQ(r.m2C, money(c.net));
        EXPECT_EQ(r.m10C, money(c.net));
    }
}

// The two raffle advisories, only for the window opened from the main menu and never in print.
TEST_F(Lg100a, RaffleAdvisories) {
    addCheck("2A", "03/09/2024", "500", {{"SITE", "401"}});
    addCheck("2A", "03/09/2024", "100", {{"SITE", "402"}});
    addCheck("2B", "03/09/2024", "150", {{"SITE", "402"}});
    addCheck("2A", "03/09/2024", "100", {{"SITE", "403"}});
    addCheck("2B", "03/09/2024", "100", {{"SITE", "403"}});
    addCheck("2D", "03/09/2024", "-5", {{"SITE", "404"}});  // only a long/short: gross -5.00, no prizes
    addCheck(" B", "03/09/2024", "40", {{"SITE", "405"}});  // no raffle at all
    struct Case {
        const char* site;
        bool print, fromMain;
        std::vector<std::string> messages;
    };
    const std::string noPrizes =
        "YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.\n\r\rUNLESS ALL THE PRIZES ARE DONATED\n\rSEE THE USER's "
        "GUIDE or CALL ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
    const std::string prizesOver =
        "RAFFLE GROSS IS LESS THAN PRIZES?\n\r\rIF THIS IS NOT CORRECT\n\rSEE THE USER'S GUIDE or CALL "
        "ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
    const Case cases[] = {
        {"401", false, true, {noPrizes}},
        {"402", false, true, {prizesOver}},
        {"403", false, true, {}},  // prizes equal to the gross
        {"404", false, true, {}},  // no prizes are never more than the gross
        {"405", false, true, {}},  // no gross, no prizes
        {"401", true, true, {}},
        {"402", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.print ? " printing" : "") + (c.fromMain ? " from the menu" : ""));
        Lg100aInput in = march(c.site);
        in.print = c.print;
        in.fromMainCopy = c.fromMain;
        EXPECT_EQ(lg100a(in).messages, c.messages);
    }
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
    // One organization amount or three: told once.
    Lg100aResult r = lg100a(march("001", 0));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], gcb::kNoSiteToShare);
    addCheck(" B", "03/11/2024", "100", {{"SITE", "000"}});
    addCheck(" C", "03/12/2024", "50", {{"SITE", "000"}});
    r = lg100a(march("001", 0));
    EXPECT_TRUE(r.mK.isZero());
    EXPECT_TRUE(r.mB.isZero());
    EXPECT_TRUE(r.mC.isZero());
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
    addInvoice("I-3", "02/22/2024", {{"SITE", "002"}, {"CHK_NUM", "1"}, {"GAME_DUE", "30"}});  // the first check
    addCheck(" A", "03/07/2024", "30", {{"SITE", "001"}, {"CHK_NUM", "1"}});
    EXPECT_EQ(lg100a(march("002")).mA, money("248.75") + money("4.17"));  // the invoices, a third of the AA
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

// Every game type of a deal closed in the month, each at a site of its own: the deal (2000 plays at
// 1.00, 12 unsold, prizes 1500.00, deposit 480.00: gross 1988.00, net 488.00, 8.00 short) lands on its
// line, its count and its type-of-operation group; every kind reaches lines 11 and 22. Move and
// returned records only take their cost off the inventory added; unknown types count nowhere.
TEST_F(Lg100a, EachGameTypeGoesToItsLineCountAndGroup) {
    using F = Amount Lg100aResult::*;
    using N = int Lg100aResult::*;
    struct Line {
        F a, b, c, d;
    };
    const Line pulltab{&Lg100aResult::m8A, &Lg100aResult::m8B, &Lg100aResult::m8C, &Lg100aResult::m8D};
    const Line tipboard{&Lg100aResult::m7A, &Lg100aResult::m7B, &Lg100aResult::m7C, &Lg100aResult::m7D};
    const Line paddle{&Lg100aResult::m3A, &Lg100aResult::m3B, &Lg100aResult::m3C, &Lg100aResult::m3D};
    const Line table{&Lg100aResult::m3WTA, &Lg100aResult::m3WTB, &Lg100aResult::m3WTC, &Lg100aResult::m3WTD};
    const Line sports{&Lg100aResult::mSBA, &Lg100aResult::mSBB, &Lg100aResult::mSBC, &Lg100aResult::mSBD};
    const Line raffleBoard{&Lg100aResult::mRBA, &Lg100aResult::mRBB, &Lg100aResult::mRBC, &Lg100aResult::mRBD};
    struct Group {
        F c, d, shortage;
    };
    const Group booth{&Lg100aResult::mBoothOpC, &Lg100aResult::mBoothOpD, &Lg100aResult::mBoothOpShort};
    const Group bar{&Lg100aResult::mBarOpC, &Lg100aResult::mBarOpD, &Lg100aResult::mBarOPShort};
    const Group dispenser{&Lg100aResult::mDispensOpC, &Lg100aResult::mDispensOpD, &Lg100aResult::mDispensOpShort};
    enum Kind { Counted, MovedOrReturned, Unknown };
    struct Case {
        int type;
        Kind kind;
        const Line* line = nullptr;
        N count = nullptr;
        const Group* group = nullptr;
        const char* form = "AB-1";
    };
    addGame("GT-1TW1", "Paddle Table", "2000", "1.00", "1500.00");
    addGame("GT-1TW1-B", "Paddle Table B", "2000", "1.00", "1500.00");
    const Case cases[] = {
        {1, Counted, &pulltab, &Lg100aResult::mPTgame},
        {10, Counted, &pulltab, &Lg100aResult::mPTgame, &booth},
        {18, Counted, &pulltab, &Lg100aResult::mPTgame, &booth},
        {19, Counted, &pulltab, &Lg100aResult::mPTgame, &booth},
        {11, Counted, &pulltab, &Lg100aResult::mPTgame, &bar},
        {21, Counted, &pulltab, &Lg100aResult::mPTgame, &dispenser},
        {2, Counted, &tipboard, &Lg100aResult::mTBgame, &booth},
        {20, Counted, &tipboard, &Lg100aResult::mTBgame, &booth},
        {12, Counted, &tipboard, &Lg100aResult::mTBgame, &bar},
        {22, Counted, &tipboard, &Lg100aResult::mTBgame},
        {3, Counted, &paddle, &Lg100aResult::mWHgame, &booth},
        {30, Counted, &paddle, &Lg100aResult::mWHgame, &booth},
        {13, Counted, &paddle, &Lg100aResult::mWHgame, &bar},
        {23, Counted, &paddle, &Lg100aResult::mWHgame},
        {23, Counted, &table, &Lg100aResult::mWTgame, nullptr, "GT-1TW1"},
        {13, Counted, &table, &Lg100aResult::mWTgame, &bar, "GT-1TW1-B"},  // a form that begins so
        {3, Counted, &table, &Lg100aResult::mWTgame, &booth, "gt-1tw1"},    // typed in small letters
        {40, Counted, &sports, &Lg100aResult::mSBgame},
        {41, Counted, &sports, &Lg100aResult::mSBgame, &booth},
        {42, Counted, &sports, &Lg100aResult::mSBgame, &bar},
        {50, Counted, &raffleBoard, &Lg100aResult::mRBgame},
        {51, Counted, &raffleBoard, &Lg100aResult::mRBgame, &booth},
        {52, Counted, &raffleBoard, &Lg100aResult::mRBgame, &bar},
        {4, MovedOrReturned}, {5, MovedOrReturned}, {6, MovedOrReturned}, {43, MovedOrReturned},
        {53, MovedOrReturned}, {7, MovedOrReturned}, {8, MovedOrReturned}, {9, MovedOrReturned},
        {46, MovedOrReturned}, {56, MovedOrReturned},
        {0, Unknown}, {14, Unknown}, {24, Unknown}, {31, Unknown}, {44, Unknown}, {60, Unknown},
    };
    int n = 500;
    for (const Case& c : cases) {
        const std::string site = std::to_string(++n);
        addDeal("D" + site, {{"SITE", site}, {"GAME_TYPE", std::to_string(c.type)}, {"MANF_FORM", c.form},
                             {"GAME_COST", "30"}, {"ADD_PRIZES", "20"}});
        SCOPED_TRACE("GAME_TYPE " + std::to_string(c.type) + " " + c.form);
        const Lg100aResult r = lg100a(march(site));
        const bool counted = c.kind == Counted;
        EXPECT_EQ(r.mGameCount, counted ? 1 : 0);
        EXPECT_EQ(r.m10A, counted ? money("1988") : Amount());
        EXPECT_EQ(r.m10B, counted ? money("1500") : Amount());
        EXPECT_EQ(r.m10C, counted ? money("488") : Amount());
        EXPECT_EQ(r.mL, counted ? money("8") : Amount());
        EXPECT_EQ(r.m24, counted ? money("8") : Amount());
        EXPECT_EQ(r.mUsedInv, counted ? money("30") : Amount());
        EXPECT_EQ(r.mPurchInv, c.kind == MovedOrReturned ? -money("30") : Amount());
        if (c.line) {
            EXPECT_EQ(r.*c.line->a, money("1988"));
            EXPECT_EQ(r.*c.line->b, money("1500"));
            EXPECT_EQ(r.*c.line->c, money("488"));
            EXPECT_EQ(r.*c.line->d, money("480"));
        }
        if (c.count) {
            EXPECT_EQ(r.*c.count, 1);
        }
        EXPECT_EQ(r.mPTgame + r.mTBgame + r.mWHgame + r.mWTgame + r.mSBgame + r.mRBgame, counted ? 1 : 0);
        for (const Group* g : {&booth, &bar, &dispenser}) {
            const bool in = g == c.group;
            EXPECT_EQ(r.*g->c, in ? money("488") : Amount());
            EXPECT_EQ(r.*g->d, in ? money("480") : Amount());
            EXPECT_EQ(r.*g->shortage, in ? money("8") : Amount());
        }
        EXPECT_EQ(r.mSchedB2LS, c.group ? money("8") : Amount());
        EXPECT_EQ(r.mDisPensShort, c.group == &dispenser ? money("8") : Amount());
        const bool sportsboard = c.line == &sports;
        EXPECT_EQ(r.mBarSBC, sportsboard ? money("488") : Amount());
        EXPECT_EQ(r.mBarSBD, sportsboard ? money("480") : Amount());
        EXPECT_EQ(r.mBarSBShort, sportsboard ? money("8") : Amount());
        // Raffle boards are part of line 7.
        EXPECT_EQ(r.m2A, c.line == &raffleBoard ? money("1988") : Amount());
        EXPECT_EQ(r.m2C, c.line == &raffleBoard ? money("488") : Amount());
        // Pull-tabs only: the unsold tickets' value and the prizes not paid (1500.00 + 20.00 added - 1500.00).
        const bool isPulltab = c.line == &pulltab;
        EXPECT_EQ(r.mTotUnsold, isPulltab ? money("12") : Amount());
        EXPECT_EQ(r.mTotUnUsed, isPulltab ? money("20") : Amount());
        EXPECT_EQ(r.mNotSpecific, c.type == 1);
    }
}

// A deal whose close date is before the date it came to the site is told about, once per deal, and
// still counted; a deal not closed yet (null close date) is not told about.
TEST_F(Lg100a, ADealClosedBeforeItReachedTheSiteIsToldAbout) {
    addDeal("  EARLY ", {{"DATE_SITE", "03/12/2024"}, {"DATE_OPEN", "03/02/2024"}, {"DATE_CLOSE", "03/10/2024"}});
    addDeal("SAMEDAY", {{"DATE_SITE", "03/10/2024"}, {"DATE_OPEN", "03/10/2024"}, {"DATE_CLOSE", "03/10/2024"}});
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mGameCount, 2);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "THE CLOSE DATE IS BEFORE THE RECEIVED DATE\n\rFOR SERIAL #EARLY.\n\r\rPLEASE MAKE A NOTE AND CORRECT "
              "IT.\n\rCLICK 'OK' TO CONTINUE.");
}

// A deal whose game is not in the game table is told about by its serial number, and counted with no
// gross (no price to take it from).
TEST_F(Lg100a, ADealWithoutItsGameIsToldAbout) {
    addDeal("NOGAME", {{"MANF_FORM", "XX-404"}, {"TAX_PRIZES", "0"}, {"AMOUNT_DEP", "0"}});
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mGameCount, 1);
    EXPECT_TRUE(r.m8A.isZero());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], "GAME INFORMATION NOT FOUND\n\rFOR SERIAL #NOGAME, MAKE A NOTE\n\rAND CHECK THE DEAL "
                             "INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.");
}

// The site's own records only: an organization "LC", "87" or negative "1C" is no loss check, start
// bank or loss game of the site (the "1C" is still shared as a deposit).
TEST_F(Lg100a, LossChecksStartBanksAndBingoLossesAreTheSitesOwn) {
    addCheck("LC", "03/05/2024", "90", {{"SITE", "000"}});
    addCheck("87", "03/05/2024", "90", {{"SITE", "000"}});
    addCheck("1C", "03/05/2024", "-30", {{"SITE", "000"}});
    addCheck("6C", "03/05/2024", "-60", {{"SITE", "000"}});
    const Lg100aResult r = lg100a(march("001", 3));
    EXPECT_TRUE(r.mLC.isZero());
    EXPECT_EQ(r.mLCChecks, 0);
    EXPECT_TRUE(r.mStartBanks.isZero());
    EXPECT_TRUE(r.mLCLosses.isZero());
    EXPECT_EQ(r.mLCCount, 0);
    EXPECT_EQ(r.m1D, -money("10"));
    EXPECT_EQ(r.m6D, -money("20"));
}

// Invoices of the month: the site's sales tax and its bingo paper are inventory added; a game
// invoice's product is not (its deals come in when they reach the site). A deal placed on the first
// of the month is inventory added, one placed before it beginning inventory, one placed next month
// neither.
TEST_F(Lg100a, InventoryAddedFromInvoicesAndDealsPlaced) {
    addInvoice("P-1", "03/03/2024", {{"SITE", "001"}, {"BING_INV", "T"}, {"GAME_DUE", "80"}, {"SLS_TAX", "5"}});
    addInvoice("G-1", "03/04/2024", {{"SITE", "001"}, {"BING_INV", "F"}, {"GAME_DUE", "500"}, {"SLS_TAX", "2"}});
    addInvoice("G-2", "04/01/2024", {{"SITE", "001"}, {"BING_INV", "T"}, {"GAME_DUE", "700"}, {"SLS_TAX", "9"}});
    const auto placed = [&](const char* serial, const char* day, const char* cost) {
        addDeal(serial, {{"DATE_SITE", day}, {"DATE_OPEN", "05/01/2024"}, {"DATE_CLOSE", "05/15/2024"},
                         {"GAME_COST", cost}});  // still on hand through March
    };
    placed("FIRST", "03/01/2024", "40");
    placed("BEFORE", "02/29/2024", "25");
    placed("LAST", "03/31/2024", "3");
    placed("NEXT", "04/01/2024", "600");
    // Another site's deals on hand are its own inventory.
    addDeal("THERE-B",
            {{"SITE", "002"}, {"DATE_SITE", "02/10/2024"}, {"DATE_CLOSE", "05/15/2024"}, {"GAME_COST", "1000"}});
    addDeal("THERE-P",
            {{"SITE", "002"}, {"DATE_SITE", "03/10/2024"}, {"DATE_CLOSE", "05/15/2024"}, {"GAME_COST", "2000"}});
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mPurchInv, money("130"));  // paper 80.00, sales tax 5.00 + 2.00, deals 40.00 + 3.00
    EXPECT_EQ(r.mBegInv, money("25"));
    EXPECT_EQ(r.mUsedInv, money("7"));     // the sales tax
    EXPECT_EQ(r.mAvailInv, money("155"));
    EXPECT_EQ(r.mEndInv, money("148"));
    const Lg100aResult there = lg100a(march("002"));
    EXPECT_EQ(there.mBegInv, money("1000"));
    EXPECT_EQ(there.mPurchInv, money("2000"));
    EXPECT_EQ(there.mEndInv, money("3000"));
}

// The GCB e-file's LG100A of each active site is that site's LG100A of the month: February's records
// stay out, the beginning inventory saved on February's last day counts, and March's saved Form G1 is
// found. The window's progress bar moves once for each active site (001 and 003).
TEST_F(Lg100a, TheEfilesSitesHaveTheirMonthsLg100a) {
    addCheck(" B", "02/15/2024", "70", {{"SITE", "001"}});
    addCheck(" B", "03/15/2024", "40", {{"SITE", "001"}});
    addCheck("89", "02/29/2024", "10", {{"SITE", "001"}});
    addCheck("89", "01/31/2024", "900", {{"SITE", "001"}});
    dm->Spreader.open();  // March's saved Form G1, which the site's tax share is taken from
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}});
    dm->Spreader.close();
    std::vector<std::string> messages;
    const std::vector<gcb::GcbSite> sites = gcb::gcbSiteResults(*dm, gcb::efileMonth(3, 2024), messages, {});
    dm->closeAll();
    ASSERT_EQ(sites.size(), 2u);
    int steps = 0;
    gcb::gcbSiteResults(*dm, gcb::efileMonth(3, 2024), messages, [&] { ++steps; });
    dm->closeAll();
    EXPECT_EQ(steps, 2);
    const auto it = std::find_if(sites.begin(), sites.end(), [](const gcb::GcbSite& g) { return g.site == "001"; });
    ASSERT_NE(it, sites.end());
    EXPECT_EQ(it->r.mB, money("40"));
    EXPECT_EQ(it->r.mBegInv, money("10"));
    EXPECT_TRUE(it->r.mFoundX);
}

// The site chooser leaves the site list showing the active sites only, the organization record (not
// active here) hidden: the e-file still has the A record of each active site, 001 and 003, and each takes
// half of the organization's expense.
TEST_F(Lg100a, TheSiteListLeftShowingActiveSitesChangesNoShare) {
    addCheck(" B", "03/15/2024", "60", {{"SITE", "000"}});
    dm->mTestType = 1;  // the site list's active sites
    dm->SiteInfo.open();
    dm->SiteInfo.setFiltered(true);
    std::vector<std::string> messages;
    const std::vector<gcb::GcbSite> sites = gcb::gcbSiteResults(*dm, gcb::efileMonth(3, 2024), messages, {});
    dm->closeAll();
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].site, "001");
    EXPECT_EQ(sites[1].site, "003");
    for (const gcb::GcbSite& g : sites) EXPECT_EQ(g.r.mB, money("30")) << g.site;
    EXPECT_TRUE(messages.empty());
}

// The beginning inventory saved at the end of February ("89") counts for the site and its raffle
// tickets ("R01" beside "001"), not for another site; the site's other records of that day (its start
// banks, its raffle tickets used, an expense) are no inventory.
TEST_F(Lg100a, TheBeginningInventoryIsTheSitesOwnAndItsRaffleTickets) {
    addCheck("89", "02/29/2024", "10", {{"SITE", "001"}});
    addCheck("89", "02/29/2024", "5", {{"SITE", "R01"}});
    addCheck("89", "02/29/2024", "1000", {{"SITE", "003"}});
    addCheck("89", "02/29/2024", "200", {{"SITE", "R03"}});
    addCheck("87", "02/29/2024", "300", {{"SITE", "001"}});
    addCheck("22", "02/29/2024", "7", {{"SITE", "R01"}});
    addCheck(" B", "02/29/2024", "70", {{"SITE", "003"}});
    EXPECT_EQ(lg100a(march("001")).mBegInv, money("15"));
    EXPECT_EQ(lg100a(march("003")).mBegInv, money("1200"));
}

// On the month's first day the raffle tickets added ("89" of R01) raise line 12 and the inventory added;
// the tickets used that day ("22" of R01) are inventory used, on neither.
TEST_F(Lg100a, OnTheFirstDayOnlyTheRaffleTicketsAddedAreBought) {
    addCheck("89", "03/01/2024", "15", {{"SITE", "R01"}});
    addCheck("22", "03/01/2024", "4", {{"SITE", "R01"}});
    const Lg100aResult r = lg100a(march("001"));
    EXPECT_EQ(r.mA, money("15"));
    EXPECT_EQ(r.mPurchInv, money("15"));
    EXPECT_EQ(r.mUsedInv, money("4"));
    EXPECT_EQ(r.mEndInv, money("11"));
}

// Line 25 is the site's last start-bank record ("87") of the month; the site's bingo inventory saved
// the same day after it is no start bank.
TEST_F(Lg100a, Line25IsTheSitesLastStartBanksWhateverFollowsIt) {
    addCheck("87", "03/20/2024", "100");
    addCheck("87", "03/31/2024", "150");
    addCheck("89", "03/31/2024", "40");
    EXPECT_EQ(lg100a(march("001")).mStartBanks, money("150"));
}

// A month's records read for other dates are refused rather than shown as this month's figures.
TEST_F(Lg100a, AMonthReadForOtherDatesIsRefused) {
    addCheck(" B", "02/15/2024", "70");
    Lg100aInput february = march();
    february.thisMon1st = Date::fromYmd(2024, 2, 1);
    february.prevMonEnd = Date::fromYmd(2024, 1, 31);
    february.thisMonEnd = Date::fromYmd(2024, 2, 29);
    february.nextMon1st = Date::fromYmd(2024, 3, 1);
    const gcb::Lg100aMonth read = gcb::Lg100aMonth::read(*dm, february);
    gcb::Lg100aCalculator calculator(*dm);
    EXPECT_EQ(calculator.compute(february, read).mB, money("70"));
    EXPECT_THROW(calculator.compute(march(), read), std::invalid_argument);
    dm->closeAll();
}

// An " A" check that paid an organization invoice takes the site's share of it, in whole cents.
TEST_F(Lg100a, AnInvoiceChecksShareIsRoundedToCents) {
    addInvoice("O-1", "02/20/2024", {{"SITE", "000"}, {"CHK_NUM", "777"}, {"GAME_DUE", "100"}});
    addCheck(" A", "03/04/2024", "100", {{"SITE", "000"}, {"CHK_NUM", "777"}});
    EXPECT_EQ(lg100a(march("001", 3)).mA, money("33.33"));
    EXPECT_EQ(lg100a(march("001", 3, true)).mA, Amount());  // a Specific Expenses site takes none
}

// So is the share of an organization's "AA" and of its invoice check without a number, after each: a
// third of 10.00 is 3.33 on line 12, and line 24 adds the third of a 4.00 expense, 1.3333: 4.6633, shown
// as 4.66 (not 4.67); with the second check line 12 is 6.66 and line 24 7.99 (not 8.00).
TEST_F(Lg100a, AnOrganizationProductChecksShareIsRoundedToCents) {
    addCheck("AA", "03/04/2024", "10", {{"SITE", "000"}});
    addCheck(" B", "03/05/2024", "4", {{"SITE", "000"}});
    Lg100aResult r = lg100a(march("001", 3));
    EXPECT_EQ(r.mA, money("3.33"));
    EXPECT_EQ(r.m24, money("4.6633"));
    addCheck(" A", "03/06/2024", "10", {{"SITE", "000"}, {"CHK_NUM", "0"}});
    r = lg100a(march("001", 3));
    EXPECT_EQ(r.mA, money("6.66"));
    EXPECT_EQ(r.m24, money("7.9933"));
}

// Every record closed in the month before the day it came to the site is told, a move or a return as much
// as a deal played out; one closed on the day it came is not.
TEST_F(Lg100a, ARecordClosedBeforeItWasReceivedIsToldWhateverItsType) {
    const struct {
        const char* serial;
        const char* type;
        const char* received;
        bool told;
    } cases[] = {
        {"PLAYED", "10", "03/12/2024", true},   // closed 03/10, received two days later
        {"MOVED", "4", "03/11/2024", true},     // a move record
        {"RETURNED", "7", "03/20/2024", true},  // returned to the distributor
        {"SAMEDAY", "5", "03/10/2024", false},
        {"INORDER", "1", "02/01/2024", false},
    };
    for (const auto& c : cases)
        addDeal(c.serial, {{"GAME_TYPE", c.type}, {"DATE_SITE", c.received}, {"DATE_OPEN", "03/01/2024"}});
    const Lg100aResult r = lg100a(march());
    std::vector<std::string> expected;
    for (const auto& c : cases)
        if (c.told)
            expected.push_back(std::string("THE CLOSE DATE IS BEFORE THE RECEIVED DATE\n\rFOR SERIAL #") + c.serial +
                               ".\n\r\rPLEASE MAKE A NOTE AND CORRECT IT.\n\rCLICK 'OK' TO CONTINUE.");
    std::vector<std::string> told;
    for (const std::string& m : r.messages)
        if (m.rfind("THE CLOSE DATE", 0) == 0) told.push_back(m);
    std::sort(told.begin(), told.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
}

TEST_F(Lg100a, Line26IsTheLossesDueUnlessNextMonthsFirstHoldsASavedAmount) {
    addDeal("1", {{"AMOUNT_DEP", "-25"}});
    addCheck("86", "03/01/2024", "10");
    // The first day's other records: another site's losses due and the site's own expense are none.
    addCheck("86", "03/01/2024", "50", {{"SITE", "003"}});
    addCheck(" B", "03/01/2024", "7");
    addCheck("LC", "03/20/2024", "5");
    // Next month's first day: another site's "86" and the site's other records replace nothing.
    addCheck("86", "04/01/2024", "77", {{"SITE", "002"}});
    addCheck("87", "04/01/2024", "66");
    EXPECT_EQ(lg100a(march()).m25B, money("30"));
    addCheck("86", "04/01/2024", "0");
    EXPECT_EQ(lg100a(march()).m25B, Amount());
}

// Loss checks beyond the losses due leave line 26 at 0, never below.
TEST_F(Lg100a, Line26IsNeverBelowZero) {
    addDeal("1", {{"AMOUNT_DEP", "-25"}});
    addCheck("86", "03/01/2024", "10");
    addCheck("LC", "03/20/2024", "40");
    EXPECT_EQ(lg100a(march()).m25B, Amount());  // 25.00 + 10.00 - 40.00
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
    dm->Spreader.setIndexName("");  // the saved months as another window may leave them: unordered
    const Lg100aResult r = lg100a(march());
    EXPECT_TRUE(r.mFoundX);
    EXPECT_EQ(r.mG1m21, money("100"));
    EXPECT_EQ(r.mTaxShare, money("33.3333"));  // 488 x 100 / 1464
    EXPECT_EQ(r.m26, r.m10C - r.mTaxShare - r.m24);
}

// The site's tax share is its line 11C over the return's line 11C times the return's total tax, to the
// nearest ten-thousandth, half away from zero; the total tax is M20 on a return saved from 07/20/2015
// on, M21 on one saved before. A return with no line 11C gives no share.
TEST_F(Lg100a, TheTaxShareByHand) {
    struct Case {
        int month;  // of 2024, each with its own saved return and one pull-tab deal (net 488.00)
        const char* recdate;
        const char* m34;
        const char* share;
        const char* tax;
    };
    const Case cases[] = {
        {4, "05/05/2024", "1464", "33.3333", "100"},  // 488 x 100 / 1464 = 33.33333
        {5, "06/05/2024", "732", "66.6667", "100"},   // 66.66666: rounded up
        {6, "07/20/2015", "1464", "33.3333", "100"},  // saved on the layout date: M20
        {7, "07/19/2015", "1464", "2.3333", "7"},     // saved the day before: M21
        {8, "09/05/2024", "0", "0", "100"},           // no line 11C on the return
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        Lg100aInput in = march();
        in.thisMon1st = Date::fromYmd(2024, c.month, 1);
        in.prevMonEnd = in.thisMon1st.addDays(-1);
        in.nextMon1st = in.thisMon1st.addMonths(1);
        in.thisMonEnd = in.nextMon1st.addDays(-1);
        dm->Spreader.open();
        datatest::appendRecord(dm->Spreader, {{"MONTH", in.thisMonEnd.toString()}, {"RECDATE", c.recdate},
                                              {"M34", c.m34}, {"M20", "100"}, {"M21", "7"}, {"M12", "12"},
                                              {"M4C", "44"}, {"M18", "18"}});
        dm->Spreader.close();
        addDeal("T" + std::to_string(c.month), {{"DATE_CLOSE", Date::fromYmd(2024, c.month, 10).toString()},
                                                {"AMOUNT_DEP", "488"}});
        const Lg100aResult r = lg100a(in);
        EXPECT_TRUE(r.mFoundX);
        EXPECT_EQ(r.m10C, money("488"));
        EXPECT_EQ(r.mG1m21, money(c.tax));
        EXPECT_EQ(r.mG1m10C, money(c.m34));
        EXPECT_EQ(r.mG1m12, money("12"));
        EXPECT_EQ(r.mG1m4C, money("44"));
        EXPECT_EQ(r.mG1m18, money("18"));
        EXPECT_EQ(r.mTaxShare, money(c.share));
        EXPECT_EQ(r.m26, std::string(c.m34) == "0" ? Amount() : money("488") - money(c.share));
    }
}

// An exact half ten-thousandth rounds away from zero: 1000.99 x 100.00 / 20000.00 = 5.004950, so the tax
// share is 5.0050, which shows as 5.01 (5.0049 would show as 5.00).
TEST_F(Lg100a, ATaxShareOfExactlyHalfATenThousandthRoundsUp) {
    addCheck("1A", "03/06/2024", "1000.99");
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}, {"RECDATE", "04/05/2024"}, {"M34", "20000"},
                                          {"M20", "100"}});
    dm->Spreader.close();
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.m10C, money("1000.99"));
    EXPECT_EQ(r.mTaxShare, money("5.005"));
    EXPECT_EQ(r.mTaxShare.roundedToCents(), money("5.01"));
}

// A month the organization lost money (line 11C -3000.00) while the site made 100.12: the share of the
// 123.00 tax is 100.12 x 123.00 / -3000.00 = -4.104920, to the nearest ten-thousandth -4.1049, shown as
// -4.10 (never pushed to -4.1050, -4.11).
TEST_F(Lg100a, ATaxShareAgainstAnOrganizationLossRoundsToTheNearest) {
    addCheck("1A", "03/06/2024", "100.12");
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}, {"RECDATE", "04/05/2024"}, {"M34", "-3000"},
                                          {"M20", "123"}});
    dm->Spreader.close();
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.mTaxShare, -money("4.1049"));
    EXPECT_EQ(r.mTaxShare.roundedToCents(), -money("4.10"));
}

// The least line 11C a return can hold, 0.0002, still rounds half away from zero: a product that leaves
// a remainder of one ten-thousandth is exactly half of it. 0.0099 x 0.0001 / 0.0002 = 0.00495, so the
// share is 0.0050, shown 0.01 (0.0049 would show 0.00); against -0.0002 it is -0.0050.
TEST_F(Lg100a, ATaxShareOverTheLeastLine11CRoundsItsHalfAwayFromZero) {
    addCheck("1A", "03/06/2024", "0.0099");
    const gcb::Lg100aMonth read = gcb::Lg100aMonth::read(*dm, march());
    dm->closeAll();
    for (const auto& [m34, share] : {std::pair{"0.0002", "0.005"}, std::pair{"-0.0002", "-0.005"}}) {
        SCOPED_TRACE(m34);
        gcb::Lg100aMonth month = read;
        data::SpreaderRecord saved;
        saved.MONTH = month.thisMonEnd;
        saved.RECDATE = Date::fromYmd(2024, 4, 5);
        saved.M34 = money(m34);
        saved.M20 = money("0.0001");
        month.formG1 = saved;
        const Lg100aResult r = gcb::Lg100aCalculator(*dm).compute(march(), month);
        EXPECT_EQ(r.m10C, money("0.0099"));
        EXPECT_EQ(r.mTaxShare, money(share));
        EXPECT_EQ(r.mTaxShare.roundedToCents(), money(share[0] == '-' ? "-0.01" : "0.01"));
    }
}

// A site that lost money has a negative tax share, rounded away from zero like a positive one.
TEST_F(Lg100a, ANegativeTaxShareRoundsAwayFromZero) {
    addDeal("LOSS", {{"TAX_PRIZES", "2188"}, {"AMOUNT_DEP", "-200"}});  // net -200.00, deposited -200.00
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}, {"RECDATE", "04/05/2024"}, {"M34", "300"},
                                          {"M20", "100"}});
    dm->Spreader.close();
    const Lg100aResult r = lg100a(march());
    EXPECT_EQ(r.m10C, -money("200"));
    EXPECT_EQ(r.mTaxShare, -money("66.6667"));  // -66.66666
    EXPECT_EQ(r.m26, -money("200") + money("66.6667"));
}

TEST_F(Lg100a, OrganizationBingoPaperIsSharedByTheBingoSitesOrCountsWhole) {
    addInvoice("B-1", "03/03/2024", {{"SITE", "000"}, {"BING_INV", "T"}, {"GAME_DUE", "300"}});
    // The organization's game invoice is no bingo paper: its deals count when they reach a site.
    addInvoice("G-1", "03/04/2024", {{"SITE", "000"}, {"BING_INV", "F"}, {"GAME_DUE", "800"}});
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
                                       {"TAX_PRIZES", "0"}, {"AMOUNT_DEP", "8"}, {"DATE_SITE", closed},
                                       {"DATE_OPEN", closed}, {"DATE_CLOSE", closed}});
        // A pull-tab deal: 12 tickets unsold (12.00), 20.00 of its prizes not paid out.
        addDeal(std::string("P") + m, {{"ADD_PRIZES", "20"}, {"DATE_SITE", closed}, {"DATE_OPEN", closed},
                                       {"DATE_CLOSE", closed}});
        addDeal(std::string("R") + m, {{"GAME_TYPE", "51"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "990"},
                                       {"TAX_PRIZES", "0"}, {"AMOUNT_DEP", "5"}, {"DATE_SITE", closed},
                                       {"DATE_OPEN", closed}, {"DATE_CLOSE", closed}});
        addCheck("87", std::string(m) + "/05/2024", std::string(m) == "03" ? "250" : "100");
    }
    TSchedAFrm& a = *reg.SchedAFrm;
    EXPECT_EQ(a.caption(), " LG100A   Per Site");  // from its Designer form
    firstQuarter(a);
    EXPECT_EQ(a.mSBA, money("30"));
    EXPECT_EQ(a.mRBA, money("15"));
    EXPECT_EQ(a.mSBgame, 3);
    EXPECT_EQ(a.mRaffCnt, 3);  // the raffle-board deals of every month
    EXPECT_EQ(a.mRBgame, 1);   // the last month's
    EXPECT_EQ(a.mStartBanks, money("250"));
    // The period's unsold tickets, prizes not paid and sportsboard group (net 10.00, deposited 8.00 a month).
    EXPECT_EQ(a.mYTotUnsold, money("36"));
    EXPECT_EQ(a.mYTotUnUsed, money("60"));
    EXPECT_EQ(a.mYBarSBC, money("30"));
    EXPECT_EQ(a.mYBarSBD, money("24"));
    EXPECT_EQ(a.mYBarSBShort, money("6"));
}

// "Raffles [x] Tax exempt at this site" on the LG100A of a run of months follows the last month: an
// exempt raffle ("2X") of the site in March marks January to March; one in January only does not.
TEST_F(Lg100a, ARunOfMonthsIsMarkedTaxExemptByItsLastMonth) {
    TSchedAFrm& a = *reg.SchedAFrm;
    const auto run = [&] {
        firstQuarter(a);
        return a.mSchedER;
    };
    addCheck("2X", "01/12/2024", "40");
    EXPECT_FALSE(run());
    addCheck("2X", "03/12/2024", "60");
    EXPECT_TRUE(run());
    EXPECT_EQ(a.m2R, money("100"));
    EXPECT_EQ(a.mRaffCnt, 2);
}

}  // namespace
