// The Form G1 calculator without a window: the combined receipts tax table, the credit chain, the
// whole-dollar rounding, which deals count, the several-month combined tax, the invoice checks, and
// the advisories due.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "taxreturn/FormG1Calculator.h"
#include "taxreturn/G1Fixture.h"

using namespace taxreturn;
using core::Amount;
using core::Date;
using g1test::G1Fixture;

namespace {

Amount usd(const char* text) { return G1Fixture::usd(text); }

// The notes of the net receipts credit, as the window tells them: a credit carried in, and a line 4 loss
// (head and tail; one blank between them more when a credit was carried in too).
const std::string kCreditCarriedNote =
    "NOTE: THERE IS A TAX CREDIT FOR LINE 14\n\rCARRIED FORWARD FROM LAST MONTH.\n\r\rYOU SHOULD UPDATE YOUR "
    "SCHEDULE-NRL\n\rTO ACCOMPANY YOUR FORM-G1 UNTIL\n\rTHE TAX CREDIT IS USED COMPLETELY.\n\r\rCLICK 'OK' TO "
    "CONTINUE.";
const std::string kLossNoteHead =
    "THE LINE 4 (Bingo, Raffle, etc) IS A LOSS SO\n\rTHERE IS AN ADDED TAX CREDIT CARRIED FORWARD.\n\r\rYOU SHOULD "
    "COMPLETE A SCHEDULE-NRL\n\rTO ACCOMPANY YOUR FORM-G1 TO CLAIM THE TAX CREDIT.";
const std::string kLossNoteTail = "\n\rYOU SHOULD PRINT IT WHEN YOU PRINT THE FORM-G1.\n\r\rCLICK 'OK' TO CONTINUE.";


bool hasMessage(const FormG1Result& r, const std::string& part) {
    for (const std::string& m : r.messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

TEST(CombinedReceiptsTax, BothRateSetsAndTheirBases) {
    struct Case {
        Date start;
        const char* ytd;
        const char* tax;
    };
    const Date before = Date::fromYmd(2023, 6, 1), from = Date::fromYmd(2023, 7, 1);
    for (const Case& c : {Case{before, "87500", "7875"}, {before, "100000", "10125"}, {before, "130000", "16200"},
                          {before, "160000", "24525"}, {before, "-1000", "-90"}, {from, "87500", "7000"},
                          {from, "87500.01", "7000.0017"}, {from, "100000", "9125"}, {from, "130000", "14825"},
                          {from, "160000", "22537.50"}, {from, "0", "0"}}) {
        EXPECT_EQ(combinedReceiptsTax(usd(c.ytd), c.start), usd(c.tax)) << c.start.toString() << " " << c.ytd;
    }
    EXPECT_EQ(combinedRates(before).l4, 3600);
    EXPECT_EQ(combinedRates(from).l4, 3350);
}

class G1Calculator : public G1Fixture {
public:
    using G1Fixture::SetUp;
    using G1Fixture::TearDown;
    // A deal not yet opened in March: on `invoice`, at `site` since `placed`, opened and closed in April.
    void storedDeal(const char* serial, const char* invoice, const char* site, const char* placed, const char* cost) {
        addDeal(serial, {{"INVOICE", invoice}, {"SITE", site}, {"DATE_SITE", placed}, {"DATE_OPEN", "04/02/2024"},
                         {"DATE_CLOSE", "04/20/2024"}, {"GAME_COST", cost}});
    }
};

// One case: records of March 2024 (or the given month) and what the return shows for them.
struct LineCase {
    const char* what;
    std::function<void(G1Calculator&)> records;
    std::function<void(const FormG1Result&)> check;
    FormG1Input (*period)() = [] { return G1Fixture::month(2024, 3); };
};

TEST_F(G1Calculator, LinesCreditsAndRoundingAsTheFormGivesThem) {
    const LineCase cases[] = {
        {"line 4C -1,000: no tax, 85 of credit carried",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "500");
             f.addCheck("1B", "03/05/2024", "1500");
             f.addCheck("1C", "03/05/2024", "-1000");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m4C, usd("-1000"));
             EXPECT_EQ(r.m11, Amount());
             EXPECT_EQ(r.m14A, usd("85"));
             EXPECT_TRUE(r.mSchedNRL);
             EXPECT_EQ(r.mAllLCgames, usd("1000"));
             EXPECT_EQ(r.mAllLCcnt, 1);
         }},
        {"line 4C -5.00: its credit of 0.425 rounds to nothing, the Schedule NRL is still due",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "100");
             f.addCheck("1B", "03/05/2024", "105");
             f.addCheck("1C", "03/05/2024", "-5");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m4C, usd("-5"));
             EXPECT_EQ(r.m14A, Amount());
             EXPECT_TRUE(r.mSchedNRL);
         }},
        {"line 4C 1,000 with 200 carried: 85 used, 115 carried on",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "1500");
             f.addCheck("1B", "03/05/2024", "500");
             f.addCheck("1C", "03/05/2024", "1000");
             f.addCheck("14", "03/01/2024", "200", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m11, usd("85"));
             EXPECT_EQ(r.m14Old, usd("200"));
             EXPECT_EQ(r.m14, usd("85"));
             EXPECT_EQ(r.m14A, usd("115"));
             EXPECT_EQ(r.m17, Amount());
             EXPECT_TRUE(r.mSchedNRL);
         }},
        {"tax 100, NRL credit 30, ER credit 90: no tax, 20 of ER credit carried",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "1176.48");  // 8.5% = 100.0008
             f.addCheck("1B", "03/05/2024", "0");
             f.addCheck("1C", "03/05/2024", "1176.48");
             f.addCheck("14", "03/01/2024", "30", {{"SITE", "000"}});
             f.addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m13, usd("100"));
             EXPECT_EQ(r.m14, usd("30"));
             EXPECT_EQ(r.m14A, Amount());  // the whole NRL credit used
             EXPECT_EQ(r.m16, usd("120"));
             EXPECT_EQ(r.m17, Amount());
             EXPECT_EQ(r.m15A, usd("20"));
             EXPECT_TRUE(r.mSchedER);
         }},
        {"an exempt raffle credit typed with cents is line 16 in whole dollars",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "1176.48");  // tax 100
             f.addCheck("1B", "03/05/2024", "0");
             f.addCheck("1C", "03/05/2024", "1176.48");
             f.addCheck("15", "03/01/2024", "40.60", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m15, usd("41"));
             EXPECT_EQ(r.m16, usd("41"));
             EXPECT_EQ(r.m17, usd("59"));
             EXPECT_EQ(r.m15A, Amount());
         }},
        {"8.5% of 76.47 is 6.49995, rounded once to 6 (not to 6.5000 and then 7); 6 of the 10 carried used",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "176.47");
             f.addCheck("1B", "03/05/2024", "100");
             f.addCheck("1C", "03/05/2024", "76.47");
             f.addCheck("14", "03/01/2024", "10", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m11, usd("6"));
             EXPECT_EQ(r.m14, usd("6"));
             EXPECT_EQ(r.m14A, usd("4"));
         }},
        {"a loss of 76.47 adds 6.49995 to the 10 carried: 16.49995, so 16 carried on (not 16.5000 and then 17)",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "100");
             f.addCheck("1B", "03/05/2024", "176.47");
             f.addCheck("1C", "03/05/2024", "-76.47");
             f.addCheck("14", "03/01/2024", "10", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m11, Amount());
             EXPECT_EQ(r.m14A, usd("16"));
             EXPECT_TRUE(r.mSchedNRL);
         }},
        {"a loss of 76.47 with nothing carried: 6.49995, so 6 carried on (not 6.5000 and then 7)",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "100");
             f.addCheck("1B", "03/05/2024", "176.47");
             f.addCheck("1C", "03/05/2024", "-76.47");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m14A, usd("6"));
             EXPECT_TRUE(r.mSchedNRL);
         }},
        {"8.5% of 500.00 is 43 and the fee of 2,799.60 is 3.4995 + 0.001, so 4",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "2799.60");
             f.addCheck("1B", "03/05/2024", "2299.60");
             f.addCheck("1C", "03/05/2024", "500");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m11, usd("43"));
             EXPECT_EQ(r.m10A, usd("2799.60"));
             EXPECT_EQ(r.m19, usd("4"));
             EXPECT_EQ(r.m20, usd("47"));
         }},
        {"interest 12.50 enters the year to date as 13, an e-pull-tab net of -2.50 as -3",
         [](G1Calculator& f) {
             f.addCheck("5A", "03/05/2024", "12.50");
             f.addCheck("9A", "03/06/2024", "10");
             f.addCheck("9B", "03/06/2024", "12.50");
             f.addCheck("9C", "03/06/2024", "-2.50");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m5C, usd("12.50"));
             EXPECT_EQ(r.m9C, usd("-2.50"));
             EXPECT_EQ(r.m6E, usd("10"));  // 13 - 3
             EXPECT_EQ(r.m7E, usd("1"));   // 8% of 10 = 0.80
             EXPECT_EQ(r.m12, usd("1"));
             EXPECT_EQ(r.mETabCnt, 1);
         }},
        {"interest, whichever of its three codes, is line 5",
         [](G1Calculator& f) {
             f.addCheck("5A", "03/05/2024", "1.00");
             f.addCheck("5B", "03/06/2024", "2.00");
             f.addCheck("5C", "03/07/2024", "4.00");
         },
         [](const FormG1Result& r) { EXPECT_EQ(r.m5C, usd("7")); }},
        {"line A: the raffle tickets added, an \"89\" dated the 1st; a month-end inventory \"89\" is no purchase",
         [](G1Calculator& f) {
             f.addCheck("89", "03/01/2024", "40", {{"SITE", "R01"}, {"PAY_TO", "RAFFLE Tickets Value"}});
             f.addCheck("89", "03/31/2024", "600", {{"PAY_TO", "Site BINGO INVENTORY"}});
             f.addCheck("89", "03/31/2024", "25", {{"SITE", "R01"}, {"PAY_TO", "RAFFLE Tickets Value"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.mA, usd("40"));
             EXPECT_EQ(r.m23, usd("40"));
             EXPECT_EQ(r.mPurchInv, usd("40"));
         }},
        {"raffle tickets added are the raffle site's \"89\" of the 1st: a bingo site's \"89\" typed on the 1st is "
         "line a only, and the raffle site's other records of the 1st add no tickets",
         [](G1Calculator& f) {
             f.addCheck("89", "03/01/2024", "70", {{"PAY_TO", "Site BINGO INVENTORY"}});
             f.addCheck("22", "03/01/2024", "15", {{"SITE", "R01"}, {"PAY_TO", "RAFFLE Tickets Used"}});
             f.addCheck("2A", "03/01/2024", "55", {{"SITE", "R01"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.mA, usd("70"));
             EXPECT_EQ(r.mPurchInv, Amount());
             EXPECT_EQ(r.mUsedInv, usd("15"));
             EXPECT_EQ(r.mEndInv, usd("-15"));
         }},
        {"paper pull-tab prizes not paid out: the game's standard prizes and the deal's added prizes less "
         "those paid; a tipboard's are not counted",
         [](G1Calculator& f) {
             f.addDeal("1", {{"ADD_PRIZES", "50"}, {"TAX_PRIZES", "1400"}});
             f.addDeal("2", {{"GAME_TYPE", "2"}, {"ADD_PRIZES", "20"}, {"TAX_PRIZES", "1000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m8B, usd("1400"));
             EXPECT_EQ(r.mTotUnUsed, usd("150"));  // 1,500 + 50 - 1,400
             EXPECT_EQ(r.mTotUnsold, usd("12"));
         }},
        {"line 21: lawful-purpose checks and the taxes paid, but not a check paid out of an exempt raffle",
         [](G1Calculator& f) {
             f.addCheck("SC", "03/08/2024", "250.40", {{"PAY_TO", "COUNTY FOOD SHELF"}});
             f.addCheck("SC", "03/09/2024", "100", {{"PAY_TO", "EXEMPT RAFFLE PRIZE"}});
             f.addCheck("TX", "03/20/2024", "30", {{"PAY_TO", "COMMISSIONER OF REVENUE"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m21A, usd("280.40"));  // kept with the taxes and the cents
             EXPECT_EQ(r.m21, usd("250"));
             EXPECT_EQ(r.m22, r.m20 + usd("250"));
         }},
        {"line 4 adds bingo, raffles and paddle wheels; a raffle without deposits is its gross, the gross "
         "reported and its long/short",
         [](G1Calculator& f) {
             f.addCheck("1A", "03/05/2024", "1000");
             f.addCheck("1B", "03/05/2024", "700");
             f.addCheck("1C", "03/05/2024", "300");
             f.addCheck("2A", "03/12/2024", "400");
             f.addCheck("2X", "03/12/2024", "100");
             f.addCheck("2D", "03/12/2024", "5");
             f.addCheck("2B", "03/12/2024", "150");
             f.addDeal("1", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "3"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "300"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m2A, usd("505"));
             EXPECT_EQ(r.m2B, usd("150"));
             EXPECT_EQ(r.m3A, usd("500"));
             EXPECT_EQ(r.m4A, usd("2005"));
             EXPECT_EQ(r.m4B, usd("1150"));
             EXPECT_EQ(r.m4C, usd("855"));
         }},
        {"a falling year to date goes to line 19",
         [](G1Calculator& f) {
             f.addCheck("6E", "02/29/2024", "12500", {{"SITE", "000"}});
             f.addCheck("7E", "02/29/2024", "1000", {{"SITE", "000"}});
             f.addDeal("1", {{"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "4500"}, {"AMOUNT_DEP", "-2500"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m8C, usd("-2500"));
             EXPECT_EQ(r.m6E, usd("10000"));
             EXPECT_EQ(r.m7E, usd("800"));
             EXPECT_EQ(r.m18, usd("-200"));
             EXPECT_EQ(r.m12, Amount());
             EXPECT_EQ(r.m20, r.m17 + r.m18 + r.m19);
         }},
        {"last month's year-to-date tax typed with cents: a fall is line 19 in whole dollars",
         [](G1Calculator& f) {
             f.addCheck("6E", "02/29/2024", "10000", {{"SITE", "000"}});
             f.addCheck("7E", "02/29/2024", "1000.40", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m7E, usd("800"));
             EXPECT_EQ(r.m18, usd("-200"));  // -200.40
             EXPECT_EQ(r.m12, Amount());
             EXPECT_EQ(r.m20, usd("-200"));
         }},
        {"last month's year-to-date tax typed with cents: a rise is line 13 in whole dollars",
         [](G1Calculator& f) {
             f.addCheck("6E", "02/29/2024", "10000", {{"SITE", "000"}});
             f.addCheck("7E", "02/29/2024", "700.40", {{"SITE", "000"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m7E, usd("800"));
             EXPECT_EQ(r.m12, usd("100"));  // 99.60
             EXPECT_EQ(r.m13, usd("100"));
             EXPECT_EQ(r.m18, Amount());
         }},
        {"July starts the year to date: 87,500 of net receipts exactly at the first rate",
         [](G1Calculator& f) {
             f.addCheck("6A", "07/05/2023", "87500");
             f.addCheck("6B", "07/05/2023", "0");
             f.addCheck("6C", "07/05/2023", "87500");
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.m6E, usd("87500"));
             EXPECT_EQ(r.m7E, usd("7000"));
             EXPECT_EQ(r.m12, usd("7000"));
             EXPECT_EQ(r.rates.l1, 800);
             EXPECT_FALSE(hasMessage(r, "PREVIOUS MONTH'S"));
         },
         [] { return G1Fixture::month(2023, 7); }},
        {"deals: closed on the last day counted, on the next first not; a table paddle game; a returned deal "
         "and a move record not counted",
         [](G1Calculator& f) {
             f.addDeal("1", {{"DATE_CLOSE", "03/31/2024"}});
             f.addDeal("2", {{"DATE_CLOSE", "04/01/2024"}});
             f.addDeal("3", {{"MANF_FORM", "GT-1TW1-A"}, {"GAME_TYPE", "3"}, {"GAME_COST", "40"}});
             f.addDeal("4", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "30"}, {"GAME_COST", "20"}});
             f.addDeal("5", {{"GAME_TYPE", "7"}, {"GAME_COST", "75"}});
             f.addDeal("NEW SITE", {{"GAME_TYPE", "4"}, {"GAME_COST", "60"}});
         },
         [](const FormG1Result& r) {
             EXPECT_EQ(r.mPTgame, 1);
             EXPECT_EQ(r.mWTgame, 1);
             EXPECT_EQ(r.mWHgame, 1);
             EXPECT_EQ(r.mGameCount, 3);
             EXPECT_EQ(r.mUsedInv, usd("60"));  // 40 + 20: the pull-tab deal cost nothing
             EXPECT_EQ(r.m8A, usd("1988"));
             EXPECT_EQ(r.mTotUnsold, usd("12"));
             EXPECT_TRUE(hasMessage(r, "GAME INFORMATION NOT FOUND\n\rFOR SERIAL #3,"));
             EXPECT_EQ(r.mPurchInv, usd("-75"));
         }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.records(*this);
        c.check(compute(c.period()));
    }
}

// Each expense code is its letter of the expense lines, whatever the site; line 24 adds a to l and takes
// m (the reimbursement of an excess shortage) off. The loss checks ("LC"), the starting cash banks
// ("87") and the prizes paid by check for paddle wheels ("3B") and tipboards ("7B") are kept apart.
TEST_F(G1Calculator, EachExpenseCodeIsItsLetterAndLine24AddsThem) {
    struct Case {
        const char* code;
        const char* amount;
        Amount FormG1Result::*line;
    };
    const Case cases[] = {{" B", "1", &FormG1Result::mB},        {" C", "2", &FormG1Result::mC},
                          {" D", "4", &FormG1Result::mD},        {" E", "8", &FormG1Result::mE},
                          {" F", "16", &FormG1Result::mF},       {" G", "32", &FormG1Result::mG},
                          {" H", "64", &FormG1Result::mH},       {" I", "128", &FormG1Result::mI},
                          {" J", "256", &FormG1Result::mJ},      {" K", "512", &FormG1Result::mK},
                          {" L", "1024", &FormG1Result::mL},     {" M", "100", &FormG1Result::mM},
                          {"LC", "7.50", &FormG1Result::mLC},    {"87", "300", &FormG1Result::m87},
                          {"3B", "33", &FormG1Result::mTotal3B}, {"7B", "45", &FormG1Result::mTotal7B}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string day = Date::fromYmd(2024, 3, 2 + n % 27).toString();
        addCheck(c.code, day, c.amount, {{"SITE", n++ % 2 ? "000" : "003"}});
    }
    const FormG1Result r = compute(month(2024, 3));
    for (const Case& c : cases) EXPECT_EQ(r.*c.line, usd(c.amount)) << "code \"" << c.code << "\"";
    EXPECT_EQ(r.m23, usd("1947"));  // 1 + 2 + ... + 1,024 - 100
    EXPECT_EQ(r.m23A, usd("1947"));
    EXPECT_EQ(r.m26, usd("-1947"));
}

// The gambling taxes paid ("TX") are lawful-purpose expenditures for the LG100C total from July 2015 on;
// line 22 leaves them out in every month. Each month has a lawful-purpose check of 100 and a tax check
// of 30.
TEST_F(G1Calculator, GamblingTaxChecksJoinTheLawfulPurposeTotalFromJuly2015) {
    struct Case {
        int year, month;
        const char* lg100cTotal;
    };
    for (const Case& c : {Case{2015, 6, "100"}, {2015, 7, "130"}, {2015, 8, "130"}, {2016, 6, "130"}}) {
        const Date first = Date::fromYmd(c.year, c.month, 1);
        const auto day = [&](int d) { return Date::fromYmd(c.year, c.month, d).toString(); };
        addCheck("SC", day(3), "100", {{"PAY_TO", "COUNTY FOOD SHELF"}});
        addCheck("TX", day(20), "30", {{"PAY_TO", "COMMISSIONER OF REVENUE"}});
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.m21A, usd(c.lg100cTotal)) << first.toString();
        EXPECT_EQ(r.m21, usd("100")) << first.toString();
    }
}

// The regulatory fee is 0.125% of line 11A with 0.001 added, then rounded to whole dollars (half up).
// Line 11A is a bingo gross with prizes as large, so there is no other tax.
TEST_F(G1Calculator, TheRegulatoryFeeOfLine11A) {
    struct Case {
        const char *gross, *fee;
    };
    int monthNo = 0;
    for (const Case& c : {Case{"2799.60", "4"},  // 3.4995 + 0.001
                          {"9999.12", "12"},     // 12.4989 + 0.001
                          {"99598.40", "124"},   // 124.498 + 0.001
                          {"99599.60", "125"},   // 124.4995 + 0.001
                          {"100000", "125"}}) {  // 125 + 0.001
        const Date first = Date::fromYmd(2024, 1, 1).addMonths(monthNo++);
        const std::string day = Date::fromYmd(first.year(), first.month(), 5).toString();
        addCheck("1A", day, c.gross);
        addCheck("1B", day, c.gross);
        addCheck("1C", day, "0");
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.m10A, usd(c.gross));
        EXPECT_EQ(r.m19, usd(c.fee)) << c.gross;
        EXPECT_EQ(r.m20, usd(c.fee)) << c.gross;
    }
}

// Line 11 adds every line's gross, prizes and net: bingo, raffles and paddle tickets (line 4), interest
// (gross and net only), e-bingo, tipboards, pull-tabs, e-pull-tabs and sports boards. The deals are the
// 2,000-play game (gross 1,988, prizes 1,500, net 488) and the 1,000-play paddle game all sold.
TEST_F(G1Calculator, Line11AddsEveryLine) {
    for (const auto& [code, amount] : std::vector<std::pair<const char*, const char*>>{
             {"1A", "1000"}, {"1B", "700"}, {"1C", "300"}, {"2A", "400"}, {"2B", "150"}, {"5A", "10"},
             {"6A", "400"},  {"6B", "300"}, {"6C", "100"}, {"9A", "200"}, {"9B", "150"}, {"9C", "50"}})
        addCheck(code, "03/05/2024", amount);
    addDeal("PADDLE", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "3"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "300"}});
    addDeal("TIPBOARD", {{"GAME_TYPE", "2"}});
    addDeal("PULLTAB", {{"GAME_TYPE", "1"}});
    addDeal("SPORTS", {{"GAME_TYPE", "40"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.m4A, usd("1900"));
    EXPECT_EQ(r.m4B, usd("1150"));
    EXPECT_EQ(r.m4C, usd("750"));
    EXPECT_EQ(r.m10A, usd("8474"));  // 1,900 + 10 + 400 + 3 x 1,988 + 200
    EXPECT_EQ(r.m10B, usd("6100"));  // 1,150 + 300 + 3 x 1,500 + 150
    EXPECT_EQ(r.m10C, usd("2374"));  // 750 + 10 + 100 + 3 x 488 + 50
}

// Expense line l, the cash short, adds the " L" records and the short of every kind: each line's net less
// its deposits, and the raffles' long/short. The shorts here are 1 (" L"), 2 (bingo: a net of 300, 398
// deposited less a prize check "1P" of 100), 4 (raffle), 8 (paddle tickets), 16 (e-bingo), 32
// (tipboard), 64 (pull-tabs), 128 (e-pull-tabs), 256 (raffle board) and 512 (sports board, deposited
// -24).
TEST_F(G1Calculator, LineLAddsTheCashShortOfEveryKind) {
    for (const auto& [code, amount] : std::vector<std::pair<const char*, const char*>>{
             {" L", "1"},  {"1A", "1000"}, {"1B", "700"}, {"1C", "398"}, {"1P", "100"}, {"2D", "4"},
             {"6A", "400"}, {"6B", "300"}, {"6C", "84"},   {"9A", "200"}, {"9B", "150"}, {"9C", "-78"}})
        addCheck(code, "03/05/2024", amount);
    addDeal("PADDLE", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "3"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "300"},
                       {"AMOUNT_DEP", "192"}});
    addDeal("TIPBOARD", {{"GAME_TYPE", "2"}, {"AMOUNT_DEP", "456"}});
    addDeal("PULLTAB", {{"GAME_TYPE", "1"}, {"AMOUNT_DEP", "424"}});
    addDeal("RAFFLEBD", {{"GAME_TYPE", "50"}, {"AMOUNT_DEP", "232"}});
    addDeal("SPORTS", {{"GAME_TYPE", "40"}, {"AMOUNT_DEP", "-24"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mL, usd("1023"));
    EXPECT_EQ(r.m23, usd("1023"));
}

// Raffles on line 2: the gross reported, the deposits, the prizes and the long/short come together.
// Each case is a month of its own.
TEST_F(G1Calculator, RaffleLineFromItsParts) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> records;  // code, amount
        const char *gross, *prizes, *net;
        int raffles;  // records of a raffle's gross
        bool exempt = false;  // an exempt raffle: Schedule ER
    };
    const Case cases[] = {
        // Gross reported 500 less the 20.00 long/short of a "2D" of -20.00; the prizes of 200.00 are
        // raised by what the deposits of 280.00 leave of the reported gross.
        {{{"2R", "500"}, {"2B", "200"}, {"2C", "280"}, {"2D", "-20"}}, "480", "420", "60", 1},
        // The same with an exempt raffle's gross and prizes paid by check ("2P").
        {{{"2X", "500"}, {"2P", "200"}, {"2C", "280"}}, "500", "420", "80", 1, true},
        // Deposits and prizes only: the gross is their sum, less the long/short.
        {{{"2B", "200"}, {"2C", "300"}, {"2D", "-10"}}, "490", "200", "290", 0},
        // Plain receipts and prizes.
        {{{"2A", "500"}, {"2B", "200"}}, "500", "200", "300", 1},
    };
    int monthNo = 0;
    for (const Case& c : cases) {
        const Date first = Date::fromYmd(2024, 1, 1).addMonths(monthNo++);
        const std::string day = Date::fromYmd(first.year(), first.month(), 9).toString();
        for (const auto& [code, amount] : c.records) addCheck(code, day, amount);
        SCOPED_TRACE(first.toString());
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.m2A, usd(c.gross));
        EXPECT_EQ(r.m2B, usd(c.prizes));
        EXPECT_EQ(r.m2C, usd(c.net));
        EXPECT_EQ(r.m4C, usd(c.net));
        EXPECT_EQ(r.mRaffCnt, c.raffles);
        EXPECT_EQ(r.mSaveExempt, c.exempt);
        EXPECT_EQ(r.mSchedER, c.exempt);
    }
}

// A monthly record typed with cents is summed as it stands; the total tax of the period (line 17, and
// so the tax due) is whole dollars.
TEST_F(G1Calculator, SeveralMonthsSumTheMonthlyCombinedTaxAndNameAMissingMonth) {
    addCheck("81", "11/30/2023", "120.30", {{"SITE", "000"}});
    addCheck("81", "01/31/2024", "80.45", {{"SITE", "000"}});
    addCheck("81", "12/31/2023", "999", {{"SITE", "001"}});  // not the organization's
    addCheck("6E", "11/30/2023", "50000", {{"SITE", "000"}});  // the year to date carried: no combined tax
    FormG1Input in = month(2023, 11, 3);
    FormG1Result r = compute(in);
    EXPECT_EQ(r.m12, usd("200.75"));
    EXPECT_EQ(r.m17, usd("201"));
    EXPECT_EQ(r.m20, usd("201"));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "MISSING THE 'Combined Tax' FOR 12/2023\n\r\rDISPLAY AND 'SAVE G1' (on part 3)\n\rFOR EACH MONTH TO BE "
              "INCLUDED.\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_FALSE(r.noYTD);
    in.fromLG100 = true;
    r = compute(in);
    EXPECT_TRUE(r.noYTD);
    EXPECT_TRUE(r.messages.empty());
}

// The combined tax of several months can add up below zero when an "81" was typed negative: the
// exempt raffle credit then pays nothing and is left whole; with none there is no Schedule ER; a credit
// typed below zero that only brings the credits level with the tax leaves nothing to carry.
TEST_F(G1Calculator, SeveralMonthsBelowZeroLeaveTheExemptRaffleCreditWhole) {
    struct Case {
        const char* what;
        const char* credit;  // the "15" of the first month, or none
        const char* left;
        bool schedER;
    };
    const Case cases[] = {
        {"no exempt raffle credit: none left, no Schedule ER", nullptr, "0", false},
        {"a credit of 50: all of it left", "50", "50", true},
        {"a credit typed as -200, as much as the tax: nothing carried on", "-200", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        addCheck("81", "01/31/2024", "-300", {{"SITE", "000"}});
        addCheck("81", "02/29/2024", "100", {{"SITE", "000"}});
        if (c.credit) addCheck("15", "01/01/2024", c.credit, {{"SITE", "000"}});
        const FormG1Result r = compute(month(2024, 1, 2));
        EXPECT_EQ(r.m13, usd("-200"));
        EXPECT_EQ(r.m17, Amount());
        EXPECT_EQ(r.m15A, usd(c.left));
        EXPECT_EQ(r.mSchedER, c.schedER);
    }
}

// The carry-over records as the month's walk reads them, for a print (no notes told): a "14" or "15"
// credit marks its schedule whenever it is not 0, also when this month's tax uses it up and nothing is
// carried on; a credit of 0 marks nothing; only the "86" of the first day is last month's loss due.
// Line 4C is 1,176.48, a tax of 100.
TEST_F(G1Calculator, CarryOverRecordsOfTheMonthForAPrint) {
    struct Case {
        const char* what;
        const char *credit14, *credit15;
        bool schedNRL, schedER;
        const char* line17;
    };
    const Case cases[] = {
        {"30 and 20 carried in, both used up", "30", "20", true, true, "50"},
        {"credits of 0", "0", "0", false, false, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        addCheck("1A", "03/05/2024", "1176.48");
        addCheck("1B", "03/05/2024", "0");
        addCheck("1C", "03/05/2024", "1176.48");
        addCheck("14", "03/01/2024", c.credit14, {{"SITE", "000"}});
        addCheck("15", "03/01/2024", c.credit15, {{"SITE", "000"}});
        addCheck("86", "03/01/2024", "20", {{"SITE", "000"}});
        addCheck("86", "03/15/2024", "30", {{"SITE", "000"}});
        FormG1Input in = month(2024, 3);
        in.print = true;
        const FormG1Result r = compute(in);
        EXPECT_EQ(r.m13, usd("100"));
        EXPECT_EQ(r.m17, usd(c.line17));
        EXPECT_EQ(r.m14A, Amount());
        EXPECT_EQ(r.m15A, Amount());
        EXPECT_EQ(r.mSchedNRL, c.schedNRL);
        EXPECT_EQ(r.mSchedER, c.schedER);
        EXPECT_EQ(r.m86, usd("20"));
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST_F(G1Calculator, InvoiceChecksCountTheInvoicesTheyPaid) {
    addInvoice("I-1", "02/20/2024", {{"GAME_DUE", "300"}, {"SLS_TAX", "20"}, {"CHK_NUM", "101"}});
    addInvoice("I-2", "02/21/2024", {{"GAME_DUE", "100"}, {"OTHER", "5"}, {"CHK_NUM", "102"}});
    addInvoice("I-3", "02/22/2024", {{"GAME_DUE", "999"}});  // unpaid
    addCheck(" A", "03/02/2024", "320", {{"CHK_NUM", "101"}});
    addCheck("AA", "03/03/2024", "100", {{"CHK_NUM", "102"}});  // 5 short of the invoice
    addCheck(" A", "03/04/2024", "50", {{"CHK_NUM", "0"}});
    addCheck(" A", "03/05/2024", "10", {{"CHK_NUM", "555"}});
    const FormG1Result r = compute(month(2024, 3));
    // 320 (invoice I-1) + 100 (the AA check itself) + 50 (the check without a number, itself) + 0
    EXPECT_EQ(r.mA, usd("470"));
    ASSERT_EQ(r.messages.size(), 4u);
    EXPECT_EQ(r.messages[0],
              "FOR CHECK #102 THE CHECK AMOUNT\n\rDOES NOT EQUAL THE INVOICE(s) PAID TOTAL\n\rBY $5.00   PLEASE MAKE A "
              "NOTE ...\n\r\rTHIS IS BETWEEN YOU AND THE DISTRIBUTOR\n\rAND WILL NOT AFFECT YOUR LG100F.\n\r\rTHE CHECK "
              "AMOUNT IS SHOWN AS THE EXPENSE\n\rIN THE SITE(s) INDICATED BY THE CHECK.\n\r\rCall Varnick's if you need "
              "help with this.\n\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(r.messages[1], "WITH A CHECK # 0 AN INVOICE TEST IS NOT POSSIBLE.\n\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(r.messages[2],
              "NO INVOICE WAS FOUND/PAID-BY CHECK #555\n\rYOU SHOULD GO TO 'Inventory View/Edit' AND CORRECT "
              "THIS.\n\r\rPLEASE MAKE A NOTE ... CLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(r.messages[3],
              "FOR CHECK #555 THE CHECK AMOUNT\n\rDOES NOT EQUAL THE INVOICE(s) PAID TOTAL\n\rBY $10.00   PLEASE MAKE A "
              "NOTE ...\n\r\rTHIS IS BETWEEN YOU AND THE DISTRIBUTOR\n\rBUT IT WILL ALSO AFFECT YOUR LG100F.\n\r\rTHE "
              "INVOICE AMOUNT(s) IS SHOWN AS THE EXPENSE\n\rIN THE SITE(s) INDICATED BY THE INVOICE(s).\n\r\rCall "
              "Varnick's if you need help with this.\n\rCLICK 'OK' TO CONTINUE.");
}

// A check without a number counts once on line a whatever its kind: an "AA" check is its own amount
// already, a " A" check counts as itself because it names no invoice.
TEST_F(G1Calculator, ACheckWithoutANumberCountsOnceOnLineA) {
    const std::pair<const char*, const char*> cases[] = {{"AA", "50"}, {" A", "50"}};
    for (const auto& [code, lineA] : cases) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        addInvoice("I-3", "02/22/2024", {{"GAME_DUE", "999"}});  // unpaid
        addCheck(code, "03/04/2024", "50", {{"CHK_NUM", "0"}});
        const FormG1Result r = compute(month(2024, 3));
        EXPECT_EQ(r.mA, usd(lineA));
        ASSERT_FALSE(r.messages.empty());
        EXPECT_EQ(r.messages[0], "WITH A CHECK # 0 AN INVOICE TEST IS NOT POSSIBLE.\n\rCLICK 'OK' TO CONTINUE.");
    }
}

// An invoice's four amounts (product, other charges, sales tax and game tax) are what its check paid: a
// " A" check of exactly their sum is told nothing and counts all four on line a.
TEST_F(G1Calculator, AnInvoicesGameTaxIsPaidByItsCheck) {
    addInvoice("I-1", "02/20/2024",
               {{"GAME_DUE", "300"}, {"OTHER", "5"}, {"SLS_TAX", "20"}, {"GAME_TAX", "12.50"}, {"CHK_NUM", "101"}});
    addCheck(" A", "03/02/2024", "337.50", {{"CHK_NUM", "101"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mA, usd("337.50"));
    EXPECT_TRUE(r.messages.empty());
}

// Invoice amounts hold ten-thousandths: line a is rounded to cents after each check's invoices, so two
// checks paying 100.005 each give 100.01 and then 200.015, 200.02 (not 200.010, 200.01).
TEST_F(G1Calculator, LineAIsRoundedToCentsAfterEachChecksInvoices) {
    addInvoice("I-1", "02/20/2024", {{"GAME_DUE", "100.005"}, {"CHK_NUM", "101"}});
    addInvoice("I-2", "02/21/2024", {{"GAME_DUE", "100.005"}, {"CHK_NUM", "102"}});
    addCheck(" A", "03/02/2024", "100.01", {{"CHK_NUM", "101"}});
    addCheck(" A", "03/03/2024", "100.01", {{"CHK_NUM", "102"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mA, usd("200.02"));
}

// The difference between a check and the invoices it paid is told without a sign, to six significant
// digits, with two decimals: from 10,000 on it loses its cents. Each check pays one invoice of its own.
TEST_F(G1Calculator, ACheckOffItsInvoicesIsToldByTheDifferenceToSixDigits) {
    struct Case {
        const char* invoice;
        const char* check;
        const char* shown;
    };
    const Case cases[] = {{"105", "117.25", "12.25"},          {"9999.99", "0.01", "9999.98"},
                          {"20000.55", "10000", "10000.60"},   {"10000", "20000.55", "10000.60"},
                          {"45679.91", "1", "45678.90"},       {"99999.96", "0.01", "100000.00"},
                          {"100000.55", "0.01", "100001.00"},  {"124456.78", "1000", "123457.00"}};
    int n = 300;
    for (const Case& c : cases) {
        ++n;
        addInvoice("I-" + std::to_string(n), "02/20/2024", {{"GAME_DUE", c.invoice}, {"CHK_NUM", std::to_string(n)}});
        addCheck("AA", "03/02/2024", c.check, {{"CHK_NUM", std::to_string(n)}});
    }
    const FormG1Result r = compute(month(2024, 3));
    ASSERT_EQ(r.messages.size(), std::size(cases));
    n = 300;
    for (const Case& c : cases) {
        ++n;
        EXPECT_TRUE(hasMessage(r, "FOR CHECK #" + std::to_string(n) +
                                      " THE CHECK AMOUNT\n\rDOES NOT EQUAL THE INVOICE(s) PAID TOTAL\n\rBY $" +
                                      c.shown + "   PLEASE MAKE A NOTE ..."))
            << c.invoice << " paid by " << c.check;
    }
}

// Which deal types are gambling product in inventory (their cost bought in the month is line "purchases"
// of the inventory) and which are played deals whose open date is checked against the close date. Each
// type gets one deal received on the 5th of a month of its own, closed on the 10th of the next month
// and opened on the 20th, paid by an invoice not on file (so nothing is in storage).
TEST_F(G1Calculator, DealTypesInInventoryAndTheirDateChecks) {
    struct Case {
        int type;
        bool inventory;
        bool played;
    };
    const Case cases[] = {
        {0, false, false},  {1, true, true},    {3, true, true},    {4, false, false},  {6, false, false},
        {7, true, false},   {9, true, false},   {10, true, true},   {13, true, true},   {14, false, false},
        {17, false, false}, {18, true, true},   {23, true, true},   {24, false, false}, {29, false, false},
        {30, true, true},   {31, false, false}, {39, false, false}, {40, true, true},   {42, true, true},
        {43, false, false}, {45, false, false}, {46, true, false},  {47, false, false}, {49, false, false},
        {50, true, true},   {52, true, true},   {53, false, false}, {55, false, false}, {56, true, false},
        {57, false, false}};
    int monthNo = 0;
    for (const Case& c : cases) {
        // (three months apart, so no month computed holds another type's closing)
        const Date first = Date::fromYmd(2016, 1, 1).addMonths(3 * monthNo++);
        const std::string serial = "T" + std::to_string(c.type);
        const Date next = first.addMonths(1);
        const auto day = [](Date m, int d) { return Date::fromYmd(m.year(), m.month(), d).toString(); };
        addDeal(serial, {{"GAME_TYPE", std::to_string(c.type)}, {"GAME_COST", "40.00"}, {"INVOICE", "NONE"},
                         {"DATE_SITE", day(first, 5)}, {"DATE_CLOSE", day(next, 10)}, {"DATE_OPEN", day(next, 20)},
                         {"DATE_DEPOS", day(next, 11)}});
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.mPurchInv, c.inventory ? usd("40") : Amount()) << "type " << c.type;
        EXPECT_EQ(hasMessage(r, "THE CLOSE DATE IS BEFORE THE OPEN DATE FOR SERIAL # " + serial + "."), c.played)
            << "type " << c.type;
    }
}

// Each played game type on its line of the return (gross, prizes, net), its count, and the cash short
// of its line (net less the deposit): one deal of each type closed in March, the 2,000-play game at
// 1.00 with 12 unsold and 1,500 of prizes, deposited 480 (gross 1,988, net 488, 8 short). Raffle boards
// go to line 2 with the raffles (none here).
TEST_F(G1Calculator, EachPlayedGameTypeGoesToItsLine) {
    struct Line {
        Amount FormG1Result::*gross;
        Amount FormG1Result::*prizes;
        Amount FormG1Result::*net;
        int FormG1Result::*count;
    };
    const Line pullTabs{&FormG1Result::m8A, &FormG1Result::m8B, &FormG1Result::m8C, &FormG1Result::mPTgame};
    const Line tipBoards{&FormG1Result::m7A, &FormG1Result::m7B, &FormG1Result::m7C, &FormG1Result::mTBgame};
    const Line paddles{&FormG1Result::m3A, &FormG1Result::m3B, &FormG1Result::m3C, &FormG1Result::mWHgame};
    const Line sportsBoards{&FormG1Result::mSBA, &FormG1Result::mSBB, &FormG1Result::mSBC, &FormG1Result::mSBgame};
    const Line raffleBoards{&FormG1Result::m2A, &FormG1Result::m2B, &FormG1Result::m2C, &FormG1Result::mRBgame};
    struct Case {
        int type;
        Line line;
    };
    const Case cases[] = {{1, pullTabs},      {10, pullTabs},     {11, pullTabs},     {18, pullTabs},
                          {19, pullTabs},     {21, pullTabs},     {2, tipBoards},     {12, tipBoards},
                          {20, tipBoards},    {22, tipBoards},    {3, paddles},       {13, paddles},
                          {23, paddles},      {30, paddles},      {40, sportsBoards}, {41, sportsBoards},
                          {42, sportsBoards}, {50, raffleBoards}, {51, raffleBoards}, {52, raffleBoards}};
    int monthNo = 0;
    for (const Case& c : cases) {
        const Date first = Date::fromYmd(2021, 1, 1).addMonths(monthNo++);
        const auto day = [&](int d) { return Date::fromYmd(first.year(), first.month(), d).toString(); };
        addDeal("G" + std::to_string(c.type), {{"GAME_TYPE", std::to_string(c.type)}, {"DATE_SITE", day(1)},
                                               {"DATE_OPEN", day(2)}, {"DATE_CLOSE", day(10)}, {"DATE_DEPOS", day(11)}});
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.*c.line.gross, usd("1988")) << "type " << c.type;
        EXPECT_EQ(r.*c.line.prizes, usd("1500")) << "type " << c.type;
        EXPECT_EQ(r.*c.line.net, usd("488")) << "type " << c.type;
        EXPECT_EQ(r.*c.line.count, 1) << "type " << c.type;
        EXPECT_EQ(r.mGameCount, 1) << "type " << c.type;
        EXPECT_EQ(r.mL, usd("8")) << "type " << c.type;
    }
}

// The losses of the month are the negative deposits of the closed pull-tab, tipboard and sports-board
// deals, each by its absolute value; a paddle game's or a raffle board's is not counted. One deal of
// each type, deposited -25, closed in a month of its own.
TEST_F(G1Calculator, TheMonthsLossesAreThoseOfPullTabsTipboardsAndSportsBoards) {
    struct Case {
        int type;
        bool counted;
    };
    int monthNo = 0;
    for (const Case& c : {Case{1, true}, {2, true}, {40, true}, {3, false}, {50, false}}) {
        const Date first = Date::fromYmd(2020, 1, 1).addMonths(monthNo++);
        const auto day = [&](int d) { return Date::fromYmd(first.year(), first.month(), d).toString(); };
        addDeal("L" + std::to_string(c.type), {{"GAME_TYPE", std::to_string(c.type)}, {"DATE_SITE", day(1)},
                                               {"DATE_OPEN", day(2)}, {"DATE_CLOSE", day(10)}, {"DATE_DEPOS", day(11)},
                                               {"AMOUNT_DEP", "-25"}});
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.mAllLCgames, c.counted ? usd("25") : Amount()) << "type " << c.type;
        EXPECT_EQ(r.mAllLCcnt, c.counted ? 1 : 0) << "type " << c.type;
    }
}

// A deal still open holds the null date as its closing date: it is in the inventory and no date of it
// is told; a deal closed before the day it was received is.
TEST_F(G1Calculator, AnOpenDealIsNotToldAsClosedBeforeItWasReceived) {
    addDeal("OPEN", {{"DATE_SITE", "03/05/2024"}, {"DATE_OPEN", "03/06/2024"}, {"DATE_CLOSE", "01/01/2000"},
                     {"DATE_DEPOS", "01/01/2000"}, {"GAME_COST", "40"}, {"INVOICE", "NONE"}});
    FormG1Result r = compute(month(2024, 3));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.mPurchInv, usd("40"));
    EXPECT_EQ(r.mGameCount, 0);
    // received, opened and closed on one day: no date is before another
    addDeal("ONEDAY", {{"DATE_SITE", "03/15/2024"}, {"DATE_OPEN", "03/15/2024"}, {"DATE_CLOSE", "03/15/2024"}});
    r = compute(month(2024, 3));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.mGameCount, 1);
    addDeal("EARLY", {{"DATE_SITE", "03/12/2024"}, {"DATE_OPEN", "03/02/2024"}, {"DATE_CLOSE", "03/10/2024"}});
    r = compute(month(2024, 3));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "THE CLOSE DATE IS BEFORE THE RECEIVED DATE FOR SERIAL # EARLY.\n\r\rYOUR E-FILE MAY NOT BE ACCEPTED BY "
              "REVENUE.\n\rPLEASE MAKE A NOTE AND CORRECT IT.\n\rCLICK 'OK' TO CONTINUE.");
}

// The calculator leaves the deals and invoices unfiltered, also when another window left them filtered
// (here to site 002's), and asks for the deals of its own month whatever date another window left in
// the filter.
TEST_F(G1Calculator, TheTablesAreLeftUnfilteredAndAnEarlierFilterDateIsNotUsed) {
    addInvoice("I-1", "02/20/2024", {{"GAME_DUE", "300"}, {"CHK_NUM", "101"}});
    addCheck(" A", "03/02/2024", "300", {{"CHK_NUM", "101"}});
    addDeal("ON-HAND", {{"DATE_SITE", "03/05/2024"}, {"DATE_OPEN", "04/02/2024"}, {"DATE_CLOSE", "04/10/2024"},
                        {"GAME_COST", "40"}});
    for (const bool leftFiltered : {false, true}) {
        SCOPED_TRACE(leftFiltered ? "left filtered" : "left unfiltered");
        dm->mSiteDate = Date::fromYmd(2024, 6, 1);
        dm->mTestType = 2;
        dm->mSITE = "002";
        if (leftFiltered) {
            dm->DealInfo.open();
            dm->DealInfo.setFiltered(true);
            dm->Inv_Info.open();
            dm->Inv_Info.setFiltered(true);
        }
        taxreturn::FormG1Calculator calc(*dm);
        const FormG1Result r = calc.compute(month(2024, 3));
        EXPECT_FALSE(dm->DealInfo.filtered());
        EXPECT_FALSE(dm->Inv_Info.filtered());
        dm->closeAll();
        EXPECT_EQ(r.mA, usd("300"));
        EXPECT_EQ(r.mPurchInv, usd("40"));
    }
}

// The financial records another window left filtered (the check register showing site 002's own) are
// all the month's still: the Form G1 is the organization's, every site together.
TEST_F(G1Calculator, FinancialRecordsAnotherWindowLeftFilteredAreStillTheMonths) {
    addCheck(" B", "03/04/2024", "30");
    addCheck(" B", "03/05/2024", "60", {{"SITE", "000"}});
    addCheck(" B", "03/06/2024", "7", {{"SITE", "002"}});
    addCheck("6E", "02/29/2024", "5000", {{"SITE", "000"}});
    addCheck("7E", "02/29/2024", "400", {{"SITE", "000"}});
    dm->mTestType = 5;
    dm->mSITE = "002";
    dm->CheckInfo.open();
    dm->CheckInfo.setFiltered(true);
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mB, usd("97"));
    EXPECT_EQ(r.m23, usd("97"));
    EXPECT_EQ(r.m6E, usd("5000"));
    EXPECT_EQ(r.m7E, usd("400"));
}

// Another window left the financial records in check-number order and the invoices in invoice-number
// order: the month's records and invoices are still found by their dates.
TEST_F(G1Calculator, RecordsAndInvoicesAnotherWindowLeftInAnotherOrderAreStillTheMonths) {
    addCheck(" B", "02/29/2024", "1000", {{"CHK_NUM", "1"}});
    addCheck(" B", "03/31/2024", "30", {{"CHK_NUM", "2"}});
    addCheck(" B", "03/01/2024", "60", {{"CHK_NUM", "900"}});
    addCheck(" B", "04/01/2024", "2000", {{"CHK_NUM", "3"}});
    addInvoice("A-APR", "04/10/2024", {{"SLS_TAX", "50"}});
    addInvoice("Z-MAR", "03/10/2024", {{"SLS_TAX", "6"}});
    dm->CheckInfo.open();
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->Inv_Info.open();
    dm->Inv_Info.setIndexName("INVOICE");
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mB, usd("90"));
    EXPECT_EQ(r.mPurchInv, usd("6"));
    EXPECT_EQ(r.mUsedInv, usd("6"));
}

// A deal's invoice is the one of its number from its own distributor: another distributor's invoice of
// the same number, filed first, is not it, and an invoice number not on file finds none. Each deal is
// kept at the organization and costs 40; "X1" of distributor 0099 is March's.
TEST_F(G1Calculator, ADealsInvoiceIsItsNumberFromItsDistributor) {
    addInvoice("X1", "02/10/2024", {{"DIST_LIC", "0012"}});
    addInvoice("X1", "03/10/2024", {{"DIST_LIC", "0099"}});
    addInvoice("X3", "02/10/2024", {{"DIST_LIC", "0099"}});
    addDeal("FROM99", {{"INVOICE", "X1"}, {"DIST_LIC", "0099"}, {"SITE", "000"}, {"DATE_SITE", "03/10/2024"},
                       {"DATE_OPEN", "01/01/2000"}, {"DATE_CLOSE", "01/01/2000"}, {"GAME_COST", "40"}});
    addDeal("NOTFILED", {{"INVOICE", "X2"}, {"DIST_LIC", "0099"}, {"SITE", "000"}, {"DATE_SITE", "02/10/2024"},
                         {"DATE_OPEN", "01/01/2000"}, {"DATE_CLOSE", "01/01/2000"}, {"GAME_COST", "40"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mBegInv, Amount());      // nothing was in storage when March began
    EXPECT_EQ(r.mPurchInv, usd("40"));  // FROM99 bought in March
    EXPECT_EQ(r.mEndInv, usd("40"));
}

// The inventory of March worked by hand: deals at the organization ("000") are in storage from their
// invoice's date; a deal placed at a site leaves storage on the day it was placed.
TEST_F(G1Calculator, InventoryInStorageAndAtTheSites) {
    addInvoice("FEB", "02/20/2024");
    addInvoice("MAR", "03/15/2024");
    addInvoice("APR", "04/02/2024");
    // (a deal at the organization keeps the day it was last placed, which no longer counts)
    storedDeal("STORED", "FEB", "000", "01/05/2024", "100");  // in storage all month
    storedDeal("MOVED", "FEB", "001", "03/10/2024", "50");    // left storage for a site in March
    storedDeal("PLACED", "FEB", "001", "02/25/2024", "30");   // at the site before March
    storedDeal("LASTDAY", "FEB", "001", "03/31/2024", "7");   // placed on the last day: in storage at the end
    storedDeal("BOUGHT", "MAR", "000", "03/20/2024", "200");  // bought in March, in storage at the end
    storedDeal("LATER", "APR", "000", "04/05/2024", "999");   // bought after March
    storedDeal("NOINV", "ZZZ", "000", "02/05/2024", "5000");  // its invoice is not on file: not counted
    addDeal("GONE", {{"INVOICE", "FEB"}, {"DATE_SITE", "02/21/2024"}, {"DATE_OPEN", "02/22/2024"},
                     {"DATE_CLOSE", "02/28/2024"}, {"GAME_COST", "3000"}});  // closed before March
    const FormG1Result r = compute(month(2024, 3));
    // storage at the beginning 100 + 50 + 7, at the end 100 + 7 + 200
    EXPECT_EQ(r.mBegInv, usd("187"));    // 30 at the site + 157 in storage
    EXPECT_EQ(r.mPurchInv, usd("200"));  // 50 placed in March + (307 - 157)
    EXPECT_EQ(r.mAvailInv, usd("387"));
    EXPECT_EQ(r.mEndInv, usd("387"));
}

// The month's first and last days: an invoice dated the 1st was bought in the month (not in storage at
// the beginning), one dated the last day is in storage at the end, and a deal placed at a site on the
// 1st was still in storage when the month began. The sales tax of the month's invoices is bought and
// used up at once; the goods used ("22") are used.
TEST_F(G1Calculator, InventoryInStorageOnTheMonthsFirstAndLastDays) {
    addInvoice("FEB", "02/20/2024", {{"SLS_TAX", "900"}});
    addInvoice("MAR1", "03/01/2024", {{"SLS_TAX", "6"}});
    addInvoice("MAR31", "03/31/2024");
    storedDeal("BOUGHT1ST", "MAR1", "000", "03/01/2024", "10");
    storedDeal("BOUGHTLAST", "MAR31", "000", "03/31/2024", "20");
    storedDeal("PLACED1ST", "FEB", "001", "03/01/2024", "40");
    addCheck("22", "03/30/2024", "15", {{"SITE", "R01"}});
    const FormG1Result r = compute(month(2024, 3));
    // storage at the beginning 40 (PLACED1ST), at the end 10 + 20
    EXPECT_EQ(r.mBegInv, usd("40"));
    EXPECT_EQ(r.mPurchInv, usd("36"));  // 40 placed in March + (30 - 40) + 6 of sales tax
    EXPECT_EQ(r.mAvailInv, usd("76"));
    EXPECT_EQ(r.mUsedInv, usd("21"));  // 15 + 6
    EXPECT_EQ(r.mEndInv, usd("55"));
}

// Last month's inventories of bingo paper and raffle tickets (the "89" records of its last day, any site)
// begin the month's inventory; an "89" of an earlier day does not. The goods used ("22") are used.
TEST_F(G1Calculator, LastMonthsBingoAndRaffleInventoriesBeginTheMonth) {
    addCheck("89", "02/29/2024", "600", {{"PAY_TO", "Site BINGO INVENTORY"}});
    addCheck("89", "02/29/2024", "25", {{"SITE", "R01"}, {"PAY_TO", "RAFFLE Tickets Value"}});
    addCheck("89", "02/28/2024", "999", {{"SITE", "003"}, {"PAY_TO", "Site BINGO INVENTORY"}});
    addCheck("22", "03/30/2024", "100", {{"PAY_TO", "BINGO Goods Used"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mBegInv, usd("625"));
    EXPECT_EQ(r.mPurchInv, Amount());
    EXPECT_EQ(r.mAvailInv, usd("625"));
    EXPECT_EQ(r.mUsedInv, usd("100"));
    EXPECT_EQ(r.mEndInv, usd("525"));
}

// Bingo paper has no deals: a bingo invoice of the month, the organization's or a site's, is bought
// for its product total. A game invoice's product is bought through its deals (none here). The sales
// tax of every invoice of the month is bought and used. Invoices of the days before and after the
// month are not March's.
TEST_F(G1Calculator, TheMonthsInvoicesBuyTheirBingoPaperAndSalesTax) {
    addInvoice("B-FEB", "02/29/2024", {{"BING_INV", "T"}, {"GAME_DUE", "777"}, {"SLS_TAX", "40"}});
    addInvoice("B-SITE", "03/01/2024", {{"BING_INV", "T"}, {"GAME_DUE", "120"}, {"SLS_TAX", "8"}, {"SITE", "001"}});
    addInvoice("GAMES", "03/15/2024", {{"GAME_DUE", "300"}, {"SLS_TAX", "20"}});
    addInvoice("B-ORG", "03/31/2024", {{"BING_INV", "T"}, {"GAME_DUE", "60"}});
    addInvoice("B-APR", "04/01/2024", {{"BING_INV", "T"}, {"GAME_DUE", "999"}, {"SLS_TAX", "50"}});
    const FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.mBegInv, Amount());
    EXPECT_EQ(r.mPurchInv, usd("208"));  // 120 + 60 of bingo paper, 8 + 20 of sales tax
    EXPECT_EQ(r.mUsedInv, usd("28"));
    EXPECT_EQ(r.mEndInv, usd("180"));
}

// A deal returned to the distributor (types 7, 8, 9, 46, 56) leaves the inventory in the month it is
// closed: it was on hand at the beginning and its cost comes off the purchases; it is no played deal.
// A move record (4, 53) is neither inventory nor a purchase. Each deal was placed at its site the
// month before, costs 40 and is closed on the 10th.
TEST_F(G1Calculator, AReturnedDealLeavesTheInventoryInTheMonthItIsClosed) {
    struct Case {
        int type;
        const char *beginning, *purchases;
    };
    int monthNo = 0;
    for (const Case& c : {Case{7, "40", "-40"}, {8, "40", "-40"}, {9, "40", "-40"}, {46, "40", "-40"},
                          {56, "40", "-40"}, {4, "0", "0"}, {53, "0", "0"}}) {
        const Date first = Date::fromYmd(2022, 1, 1).addMonths(2 * monthNo++);
        const auto day = [](Date m, int d) { return Date::fromYmd(m.year(), m.month(), d).toString(); };
        addDeal("R" + std::to_string(c.type),
                {{"GAME_TYPE", std::to_string(c.type)}, {"GAME_COST", "40"}, {"INVOICE", "NONE"},
                 {"DATE_SITE", day(first.addMonths(-1), 5)}, {"DATE_OPEN", day(first.addMonths(-1), 6)},
                 {"DATE_CLOSE", day(first, 10)}, {"DATE_DEPOS", day(first, 10)}});
        const FormG1Result r = compute(month(first.year(), first.month()));
        EXPECT_EQ(r.mBegInv, usd(c.beginning)) << "type " << c.type;
        EXPECT_EQ(r.mPurchInv, usd(c.purchases)) << "type " << c.type;
        EXPECT_EQ(r.mEndInv, Amount()) << "type " << c.type;
        EXPECT_EQ(r.mGameCount, 0) << "type " << c.type;
        EXPECT_EQ(r.mUsedInv, Amount()) << "type " << c.type;
    }
}

// Line 24B is the start banks saved with the month's Form G1; when the "86" records of next month's
// first day add up to something else, the person is advised.
TEST_F(G1Calculator, TheSavedStartBanksAndTheAdvisoryWhenThe86RecordsDiffer) {
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "03/31/2024"}, {"M23B", "250"}});
    datatest::appendRecord(dm->Spreader, {{"MONTH", "02/29/2024"}, {"M23B", "999"}});
    dm->Spreader.close();
    addCheck("86", "04/01/2024", "150", {{"SITE", "001"}});
    addCheck("86", "04/01/2024", "100", {{"SITE", "002"}});
    addCheck("86", "03/01/2024", "999", {{"SITE", "001"}});
    addCheck(" B", "03/15/2024", "1");
    dm->Spreader.setIndexName("");  // as a window reading the saved months in record order leaves it
    FormG1Result r = compute(month(2024, 3));
    EXPECT_EQ(r.m24B, usd("250"));
    EXPECT_FALSE(hasMessage(r, "THIS IS ONLY ADVISORY."));
    addCheck("86", "04/01/2024", "5", {{"SITE", "003"}});
    r = compute(month(2024, 3));
    EXPECT_EQ(r.m24B, usd("250"));
    EXPECT_TRUE(hasMessage(r, "THIS IS ONLY ADVISORY.\n\r\rTHE 'Un-Reimbursed Start-Banks' AMOUNT"));
}

// The bingo sessions of the month are told as probably wrong when their gross ("1A"), prizes ("1B") and
// net ("1C") records are not as many; the e-bingo net ("6C") is no bingo net. The message is due
// whoever runs the Form G1, printing included.
TEST_F(G1Calculator, BingoRecordsNotAsManyAreTold) {
    const std::string told =
        "THERE IS PROBABLY AN ERROR IN THE BINGO REPORTING.\n\r\rIN THE 'FINANCIAL RECORDS' THE COUNT OF THE\n\rREPORTS: "
        "THE '1A', '1B' and '1C' ARE NOT EQUAL.\n\r\rCall Ziriviro sometime if this is not clear.\n\rCLICK 'OK' TO "
        "CONTINUE.";
    struct Case {
        int gross, prizes, net, eNet;
        bool toldIt;
    };
    for (const Case& c : {Case{1, 1, 1, 0, false}, {2, 2, 2, 1, false}, {2, 1, 1, 0, true}, {1, 2, 1, 0, true},
                          {1, 1, 2, 0, true}, {2, 2, 1, 1, true}, {0, 0, 0, 1, false}}) {
        TearDown();
        SetUp();
        for (int i = 0; i < c.gross; ++i) addCheck("1A", "03/05/2024", "100");
        for (int i = 0; i < c.prizes; ++i) addCheck("1B", "03/05/2024", "60");
        for (int i = 0; i < c.net; ++i) addCheck("1C", "03/05/2024", "40");
        for (int i = 0; i < c.eNet; ++i) addCheck("6C", "03/05/2024", "10");
        FormG1Input in = month(2024, 3);
        in.print = true;
        const FormG1Result r = compute(in);
        EXPECT_EQ(r.mBingoCnt, c.gross);
        EXPECT_EQ(r.messages, c.toldIt ? std::vector<std::string>{told} : std::vector<std::string>{})
            << c.gross << " 1A, " << c.prizes << " 1B, " << c.net << " 1C, " << c.eNet << " 6C";
    }
}

// The notes of the tax credits, only while the Form G1 runs from the main window and not for a print: a
// net receipts credit carried in while line 4 is a gain, and a line 4 loss that adds a credit (one blank
// more in the text when a credit was carried in too). A line 4 of nothing has neither.
TEST_F(G1Calculator, TheNotesOfTheNetReceiptsCredit) {
    struct Case {
        const char* what;
        const char *gross, *prizes;  // bingo
        const char* creditIn;        // a "14" of the 1st, or none
        bool fromMain, print;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"gain with a credit carried in", "1500", "500", "200", true, false, {kCreditCarriedNote}},
        {"the same, not from the main window", "1500", "500", "200", false, false, {}},
        {"the same, for a print", "1500", "500", "200", true, true, {}},
        {"line 4 of nothing with a credit carried in", "500", "500", "200", true, false, {}},
        {"loss", "500", "1500", nullptr, true, false, {kLossNoteHead + kLossNoteTail}},
        {"loss with a credit carried in", "500", "1500", "200", true, false, {kLossNoteHead + " " + kLossNoteTail}},
        {"loss for a print", "500", "1500", nullptr, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        addCheck("1A", "03/05/2024", c.gross);
        addCheck("1B", "03/05/2024", c.prizes);
        addCheck("1C", "03/05/2024", (usd(c.gross) - usd(c.prizes)).toString());
        if (c.creditIn) addCheck("14", "03/01/2024", c.creditIn, {{"SITE", "000"}});
        FormG1Input in = month(2024, 3);
        in.mainFromMain = c.fromMain;
        in.print = c.print;
        const FormG1Result r = compute(in);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.mSchedNRL, c.creditIn != nullptr || usd(c.gross) < usd(c.prizes));
    }
}

// The net receipts credit carried in ("14") worked by hand through line 14 (used) and what is carried on,
// with the notes of the Form G1 window run from the main menu: the credit is used up to 8.5% of line 4C
// (rounded), a line 4C of 0 uses none of it, a loss adds 8.5% of itself to what is carried on, and a
// credit typed below zero is no credit to note. Line 4C is one bingo occasion of March.
TEST_F(G1Calculator, TheNetReceiptsCreditUsedAndCarriedOn) {
    struct Case {
        const char* what;
        const char *gross, *prizes, *net;  // the bingo occasion
        const char* credit;                // the "14" carried in, or none
        std::vector<std::string> messages;
        const char *line14, *carriedOn;
    };
    const Case cases[] = {
        {"30 into net receipts of 1,000 (85): used up, nothing carried on", "1500", "500", "1000", "30", {kCreditCarriedNote}, "30",
         "0"},
        {"500 into net receipts of 5,000 (425): 425 used, 75 carried on", "6000", "1000", "5000", "500", {kCreditCarriedNote},
         "425", "75"},
        {"30 into a line 4C of 0: none used, all carried on", "500", "500", "0", "30", {}, "0", "30"},
        {"-10 into a line 4C of 0: none used, carried on as typed", "500", "500", "0", "-10", {}, "0", "-10"},
        {"a loss of 5,000, no credit: 425 carried on", "500", "5500", "-5000", nullptr, {kLossNoteHead + kLossNoteTail}, "0", "425"},
        {"a loss of 5,000 and 30: 455 carried on", "500", "5500", "-5000", "30", {kLossNoteHead + " " + kLossNoteTail}, "0",
         "455"},
        {"a loss of 5,000 and -10: no note, 415 carried on", "500", "5500", "-5000", "-10", {}, "0", "415"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        addCheck("1A", "03/05/2024", c.gross);
        addCheck("1B", "03/05/2024", c.prizes);
        addCheck("1C", "03/05/2024", c.net);
        if (c.credit) addCheck("14", "03/01/2024", c.credit, {{"SITE", "000"}});
        FormG1Input in = month(2024, 3);
        in.mainFromMain = true;
        const FormG1Result r = compute(in);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.m14Old, c.credit ? usd(c.credit) : Amount());
        EXPECT_EQ(r.m14, usd(c.line14));
        EXPECT_EQ(r.m14A, usd(c.carriedOn));
        EXPECT_TRUE(r.mSchedNRL);
    }
}

// An exempt raffle credit used up in the month is noted from the main window, and the return still has
// its Schedule ER.
TEST_F(G1Calculator, AnExemptRaffleCreditUsedUpIsNotedWithItsSchedule) {
    addCheck("1A", "03/05/2024", "1176.48");  // tax 100
    addCheck("1B", "03/05/2024", "0");
    addCheck("1C", "03/05/2024", "1176.48");
    addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});
    FormG1Input in = month(2024, 3);
    in.mainFromMain = true;
    const FormG1Result r = compute(in);
    EXPECT_EQ(r.messages, std::vector<std::string>{
                              "NOTE: THERE IS A TAX CREDIT FOR AN EXEMPT RAFFLE.\n\r\rBE SURE YOUR SCHEDULE-ER IS "
                              "UP-TO-DATE\n\rTO ACCOMPANY YOUR FORM-G1 UNTIL\n\rTHE TAX CREDIT IS USED "
                              "COMPLETELY.\n\r\rCLICK 'OK' TO CONTINUE."});
    EXPECT_EQ(r.m15, usd("90"));
    EXPECT_EQ(r.m17, usd("10"));
    EXPECT_EQ(r.m15A, Amount());
    EXPECT_TRUE(r.mSchedER);
}

// The raffle advisories of the Form G1 window: a raffle without prizes, and prizes above the gross; a
// raffle whose prizes equal its gross, or a raffle short alone, is told nothing. Last month's year-to-date
// records are both looked for. Each case is a March whose February left both unless it says otherwise.
TEST_F(G1Calculator, TheRaffleAndYearToDateAdvisoriesOfTheWindow) {
    const std::string noPrizes =
        "YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.\n\r\rUNLESS ALL THE PRIZES ARE DONATED\n\rSEE THE USER's "
        "GUIDE OR CALL ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
    const std::string prizesOver =
        "THE RAFFLE GROSS IS LESS THAN THE PRIZES?\n\r\rIF THIS IS NOT CORRECT\n\rSEE THE USER's GUIDE or CALL "
        "ZIRIVIRO.\n\r\rCLICK 'OK' TO CONTINUE.";
    // It closes with where the two records are entered and what a first month does.
    const std::string noYtd =
        "WE DID NOT FIND THE PREVIOUS MONTH'S\n\rYTD RECORDS (FOR COMBINED RECEIPTS).\n\r\rSINCE THIS IS NOT FOR "
        "JULY ... Call Ziriviro.\n\r\rTO ENTER THEM: FINANCIAL > 'ADD/CREATE New Records'\n\r(window 'Add to "
        "Financial Records'), Item Date the LAST\n\rDAY OF LAST MONTH, ONE RECORD FOR EACH:\n\r   Use/Line 6E: LAST "
        "MONTH'S WORKSHEET-E LINE 8\n\r   Use/Line 7E: LAST MONTH'S WORKSHEET-E LINE 9\n\rIN YOUR FIRST MONTH WITH "
        "THIS PROGRAM TAKE THEM FROM\n\rLAST MONTH'S RETURN; AFTER THAT, SAVING EACH MONTH'S\n\rFORM-G1 WRITES THEM "
        "FOR THE NEXT MONTH.\n\r(A FIRST MONTH OF JULY NEEDS NONE: THE YEAR STARTS IN JULY.)\n\r\rCLICK 'OK' TO "
        "CONTINUE.";
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> records;  // code, amount
        std::vector<std::string> messages;
        bool with6E = true, with7E = true;
    };
    const Case cases[] = {
        {"no prizes", {{"2A", "500"}}, {noPrizes}},
        {"prizes above the gross", {{"2A", "500"}, {"2B", "500.01"}}, {prizesOver}},
        {"prizes equal to the gross", {{"2A", "500"}, {"2B", "500"}}, {}},
        {"a raffle short alone", {{"2D", "-5"}}, {}},
        {"last month's year-to-date receipts only", {}, {noYtd}, true, false},
        {"last month's year-to-date tax only", {}, {noYtd}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        for (const auto& [code, amount] : c.records) addCheck(code, "03/12/2024", amount);
        if (c.with6E) addCheck("6E", "02/29/2024", "0", {{"SITE", "000"}});
        if (c.with7E) addCheck("7E", "02/29/2024", "0", {{"SITE", "000"}});
        FormG1Input in = month(2024, 3);
        in.fromMainCopy = true;
        EXPECT_EQ(compute(in).messages, c.messages);
    }
}

TEST_F(G1Calculator, AdvisoriesFollowTheMessagePolicy) {
    addCheck("2A", "08/05/2024", "500");  // a raffle with no prizes
    FormG1Input in = month(2024, 8);
    FormG1Result r = compute(in);
    EXPECT_TRUE(r.messages.empty());  // not from the Form G1 window's menu run
    in.fromMainCopy = true;
    r = compute(in);
    EXPECT_TRUE(hasMessage(r, "YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES."));
    EXPECT_TRUE(hasMessage(r, "WE DID NOT FIND THE PREVIOUS MONTH'S\n\rYTD RECORDS"));  // August without July's
    in.print = true;  // printing silences the raffle advisory, not the year-to-date one
    r = compute(in);
    EXPECT_FALSE(hasMessage(r, "YOU ARE REPORTING A RAFFLE"));
    EXPECT_TRUE(hasMessage(r, "WE DID NOT FIND THE PREVIOUS MONTH'S"));
    FormG1Input july = month(2024, 7);  // July starts the year to date: June's records are not looked for
    july.fromMainCopy = true;
    EXPECT_FALSE(hasMessage(compute(july), "PREVIOUS MONTH'S"));
}

}  // namespace
