// One month's Form G1 worked by hand and saved, the next month read from what was saved, and the
// save's own rules: June's year to date 0, a second save editing the same records, the credit records
// of next month, folders made once, several months refused; and the Form G1 calculator object.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "data/SaveUnit.h"
#include "data/Records.h"
#include "data/Schemas.h"
#include "finance/MonthEndUpdate.h"
#include "taxreturn/FormG1Save.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedGFrm.h"
#include "support/DiskFaults.h"
#include "support/FormG1Month.h"
#include "support/SaveTables.h"

using namespace taxreturn;
using core::Amount;
using core::Date;

namespace {

namespace CHECKINF = data::CHECKINF;

class G1Save : public g1test::G1Fixture {
protected:
    FormG1SaveInput saveInput(const FormG1Input& period, const std::string& lic = "12345") {
        FormG1SaveInput s;
        s.prevMonEnd = period.prevMonEnd;
        s.thisMon1st = period.thisMon1st;
        s.thisMonEnd = period.thisMonEnd;
        s.nextMon1st = period.nextMon1st;
        s.forMonths = period.forMonths;
        s.orgLic = lic;
        s.siteCount = 2;
        s.today = Date::fromYmd(2024, 4, 5);
        s.gcbPath = folder + "/GCB/";
        s.dorPath = folder + "/DOR/";
        return s;
    }
    FormG1SaveOutcome save(const FormG1Result& r, const FormG1SaveInput& s) {
        FormG1SaveOutcome o = saveFormG1(*dm, r, s);
        dm->closeAll();
        return o;
    }
    std::vector<data::SpreaderRecord> saved() {
        std::vector<data::SpreaderRecord> out;
        dbf::Table& t = dm->Spreader;
        t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(data::SpreaderRecord::read(t));
        t.close();
        return out;
    }
    std::int64_t checkInfCount() {
        dm->CheckInfo.open();
        const auto n = dm->CheckInfo.recordCount();
        dm->CheckInfo.close();
        return n;
    }
};

TEST_F(G1Save, OneMonthByHandThenTheNextMonthFromItsSavedRecords) {
    // Pull-tabs short by 8, a tip board with a loss deposit, a deal moved to site 003 and closed there.
    addDeal("1", {{"GAME_COST", "100"}});
    addDeal("2", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "2"}, {"DATE_CLOSE", "03/15/2024"}, {"UNSOLD_TIC", "0"},
                  {"TAX_PRIZES", "400"}, {"AMOUNT_DEP", "-50"}, {"GAME_COST", "30"}});
    addDeal("NEW SITE", {{"GAME_TYPE", "4"}, {"INVOICE", "       3"}, {"DIST_LIC", " 003"}, {"DATE_CLOSE", "03/05/2024"}});
    addDeal("3", {{"SITE", "003"}, {"DATE_SITE", "03/05/2024"}, {"DATE_CLOSE", "03/20/2024"}, {"UNSOLD_TIC", "0"},
                  {"AMOUNT_DEP", "500"}, {"GAME_COST", "100"}});
    // Bingo short by 50, a raffle with deposits, e-bingo and e-pull-tabs.
    addCheck("1A", "03/09/2024", "3000", {{"SITE", "003"}});
    addCheck("1B", "03/09/2024", "2000", {{"SITE", "003"}});
    addCheck("1C", "03/09/2024", "950", {{"SITE", "003"}});
    addCheck("2A", "03/12/2024", "400");
    addCheck("2B", "03/12/2024", "100");
    addCheck("2C", "03/12/2024", "300");
    addCheck("6A", "03/13/2024", "1000");
    addCheck("6B", "03/13/2024", "700");
    addCheck("6C", "03/13/2024", "300");
    addCheck("9A", "03/14/2024", "5000");
    addCheck("9B", "03/14/2024", "4500");
    addCheck("9C", "03/14/2024", "500");
    // Invoice checks, an expense and last month's year to date.
    addInvoice("A100", "02/20/2024", {{"GAME_DUE", "200"}, {"SLS_TAX", "10"}, {"CHK_NUM", "101"}});
    addInvoice("B200", "02/21/2024", {{"GAME_DUE", "75"}, {"CHK_NUM", "102"}});
    addCheck(" A", "03/02/2024", "210", {{"CHK_NUM", "101"}});
    addCheck("AA", "03/03/2024", "75", {{"CHK_NUM", "102"}});
    addCheck(" B", "03/04/2024", "120");
    addCheck("6E", "02/29/2024", "5000", {{"SITE", "000"}});
    addCheck("7E", "02/29/2024", "400", {{"SITE", "000"}});

    const FormG1Input march = month(2024, 3);
    const FormG1Result r = compute(march);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    struct Line {
        const char* name;
        Amount got;
        const char* expected;
    };
    for (const Line& l : {Line{"1C", r.m1C, "1000"}, {"2A", r.m2A, "400"}, {"2B", r.m2B, "100"}, {"4A", r.m4A, "3400"},
                          {"4C", r.m4C, "1300"}, {"6C", r.m6C, "300"}, {"7A", r.m7A, "500"}, {"7C", r.m7C, "100"},
                          {"8A", r.m8A, "3988"}, {"8B", r.m8B, "3000"}, {"8C", r.m8C, "988"}, {"9C", r.m9C, "500"},
                          {"10A", r.m10A, "13888"}, {"10B", r.m10B, "10700"}, {"10C", r.m10C, "3188"},
                          {"11", r.m11, "111"}, {"12", r.m12, "151"}, {"13", r.m13, "262"}, {"17", r.m17, "262"},
                          {"19", r.m19, "17"}, {"20", r.m20, "279"}, {"22", r.m22, "279"}, {"a", r.mA, "285"},
                          {"l", r.mL, "208"}, {"23", r.m23, "613"}, {"net profit", r.m26, "2296"},
                          {"6E", r.m6E, "6888"}, {"7E", r.m7E, "551"}, {"losses", r.mAllLCgames, "50"},
                          {"used", r.mUsedInv, "230"}, {"unsold", r.mTotUnsold, "12"}})
        EXPECT_EQ(l.got, usd(l.expected)) << l.name << " is " << l.got.toString();
    EXPECT_EQ(r.mPTgame, 2);
    EXPECT_EQ(r.mTBgame, 1);
    EXPECT_EQ(r.mGameCount, 3);
    EXPECT_FALSE(r.mSchedNRL);

    const FormG1SaveOutcome o = save(r, saveInput(march));
    ASSERT_TRUE(o.saved);
    EXPECT_EQ(amountOf("6E", "03/31/2024"), usd("6888"));
    EXPECT_EQ(amountOf("7E", "03/31/2024"), usd("551"));
    EXPECT_EQ(amountOf("81", "03/31/2024"), usd("151"));
    EXPECT_EQ(amountOf("84", "03/31/2024"), usd("12"));
    EXPECT_EQ(amountOf("83", "04/01/2024"), usd("279"));
    EXPECT_TRUE(records("14", "04/01/2024").empty());
    const auto sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].MONTH, Date::fromYmd(2024, 3, 31));
    EXPECT_EQ(sp[0].M20, usd("279"));
    EXPECT_EQ(sp[0].M24, usd("613"));
    EXPECT_EQ(sp[0].M26, usd("2296"));
    EXPECT_EQ(sp[0].M29, usd("5000"));
    EXPECT_EQ(sp[0].M41, usd("50"));
    EXPECT_EQ(sp[0].GAMES, 2);
    EXPECT_EQ(sp[0].SITES, 2);
    EXPECT_EQ(sp[0].RECDATE, Date::fromYmd(2024, 4, 5));

    // April, a month without activity, from March's saved records.
    const FormG1Result april = compute(month(2024, 4));
    EXPECT_EQ(april.m6E, usd("6888"));
    EXPECT_EQ(april.m7E, usd("551"));
    EXPECT_EQ(april.m12, Amount());
    EXPECT_EQ(april.m10A, Amount());
    EXPECT_EQ(april.m20, Amount());
    EXPECT_EQ(april.mGameCount, 0);
}

// The saved record carries what the Revenue e-file and the management reports read from it: line 5's
// interest (M5A, M5C; M5B always 0) and which schedules the return had. A correction saved over it
// replaces them.
TEST_F(G1Save, TheSavedRecordHoldsTheInterestAndTheSchedulesOfTheReturn) {
    addCheck("5A", "03/08/2024", "12.40");
    addCheck("5B", "03/09/2024", "3.10");
    addCheck("15", "03/01/2024", "72");  // an exempt raffle credit brought in: Schedule ER
    addCheck("1A", "03/10/2024", "0");   // a bingo loss: Schedule NRL
    addCheck("1B", "03/10/2024", "1000");
    addCheck("1C", "03/10/2024", "-1000");
    const FormG1Input march = month(2024, 3);
    FormG1Result r = compute(march);
    ASSERT_TRUE(r.mSchedER);
    ASSERT_TRUE(r.mSchedNRL);
    ASSERT_TRUE(save(r, saveInput(march)).saved);
    auto sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].M5A, usd("15.50"));
    EXPECT_EQ(sp[0].M5B, Amount());
    EXPECT_EQ(sp[0].M5C, usd("15.50"));
    EXPECT_TRUE(sp[0].mSchedER);
    EXPECT_TRUE(sp[0].mSchedNRL);

    // The correction: more interest, the credit and the loss taken away.
    addCheck("5C", "03/20/2024", "4.50");
    dm->CheckInfo.open();
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof();) {
        const std::string code = CHECKINF::ACCT_NUM.get(dm->CheckInfo);
        if (code == "15" || code == "1B" || code == "1C") {
            dm->CheckInfo.deleteRecord();
            dm->CheckInfo.first();
        } else {
            dm->CheckInfo.next();
        }
    }
    dm->CheckInfo.close();
    r = compute(march);
    ASSERT_FALSE(r.mSchedER);
    ASSERT_FALSE(r.mSchedNRL);
    ASSERT_TRUE(save(r, saveInput(march)).saved);
    sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].M5A, usd("20.00"));
    EXPECT_EQ(sp[0].M5C, usd("20.00"));
    EXPECT_FALSE(sp[0].mSchedER);
    EXPECT_FALSE(sp[0].mSchedNRL);
}

// A month with a figure on every line of its Form G1, each figure different, saved twice (the second
// time a correction over the saved record): the saved record holds each line where the Revenue e-file,
// the LG100F and the management reports read it, and the save returns the month-end raffle inventory's
// warning.
TEST_F(G1Save, TheSavedRecordHoldsEveryLineOfTheMonth) {
    addCheck("22", "03/20/2024", "15", {{"SITE", "R01"}});  // raffle tickets used that were never added
    const FormG1Input march = month(2024, 3);
    for (const int base : {100, 300}) {
        SCOPED_TRACE(base);
        int n = base;
        FormG1Result g;
        for (Amount* a : {&g.m1A, &g.m1B, &g.m1C, &g.m2A, &g.m2B, &g.m2C, &g.m3A, &g.m3B, &g.m3C, &g.m4A, &g.m4B,
                          &g.m4C, &g.m5A, &g.m5C, &g.m6A, &g.m6B, &g.m6C, &g.m7A, &g.m7B, &g.m7C, &g.m8A, &g.m8B,
                          &g.m8C, &g.m9A, &g.m9B, &g.m9C, &g.mSBA, &g.mSBB, &g.mSBC, &g.m10A, &g.m10B, &g.m10C,
                          &g.m11, &g.m12, &g.m13, &g.m14, &g.m15, &g.m16, &g.m17, &g.m18, &g.m19, &g.m20, &g.m21,
                          &g.m22, &g.m87, &g.m23A, &g.m24B, &g.m26, &g.mA, &g.mB, &g.mC, &g.mD, &g.mE, &g.mF,
                          &g.mG, &g.mH, &g.mI, &g.mJ, &g.mK, &g.mL, &g.mM, &g.mLC, &g.mAllLCgames, &g.m86,
                          &g.mTotUnsold, &g.m21A, &g.mTotal3B, &g.mTotal7B, &g.mBegInv, &g.mPurchInv,
                          &g.mAvailInv, &g.mEndInv, &g.mUsedInv, &g.m6E, &g.m7E})
            *a = usd(std::to_string(n++).c_str());
        g.mPTgame = base / 10;
        g.mSchedER = g.mSchedNRL = base == 100;

        const FormG1SaveOutcome o = save(g, saveInput(march));
        ASSERT_TRUE(o.saved);
        EXPECT_EQ(o.messages, std::vector<std::string>{finance::negativeRaffleMessage("R01", usd("-15"))});
        const auto sp = saved();
        ASSERT_EQ(sp.size(), 1u);
        const data::SpreaderRecord& s = sp[0];
        EXPECT_EQ(s.GAMES, base / 10);
        EXPECT_EQ(s.SITES, 2);
        EXPECT_EQ(s.mSchedER, base == 100);
        EXPECT_EQ(s.mSchedNRL, base == 100);
        struct Field {
            const char* name;
            Amount saved, expected;
        };
        for (const Field& f : {Field{"M1A", s.M1A, g.m1A}, {"M1B", s.M1B, g.m1B}, {"M1C", s.M1C, g.m1C},
                               {"M2A", s.M2A, g.m2A}, {"M2B", s.M2B, g.m2B}, {"M2C", s.M2C, g.m2C},
                               {"M3A", s.M3A, g.m3A}, {"M3B", s.M3B, g.m3B}, {"M3C", s.M3C, g.m3C},
                               {"M4A", s.M4A, g.m4A}, {"M4B", s.M4B, g.m4B}, {"M4C", s.M4C, g.m4C},
                               {"M5A", s.M5A, g.m5A}, {"M5B", s.M5B, Amount()}, {"M5C", s.M5C, g.m5C},
                               {"M6A", s.M6A, g.m6A}, {"M6B", s.M6B, g.m6B}, {"M6C", s.M6C, g.m6C},
                               {"M7A", s.M7A, g.m7A}, {"M7B", s.M7B, g.m7B}, {"M7C", s.M7C, g.m7C},
                               {"M8A", s.M8A, g.m8A}, {"M8B", s.M8B, g.m8B}, {"M8C", s.M8C, g.m8C},
                               {"M9A", s.M9A, g.m9A}, {"M9B", s.M9B, g.m9B}, {"M9C", s.M9C, g.m9C},
                               {"M10A", s.M10A, g.m10A}, {"M10B", s.M10B, g.m10B}, {"M10C", s.M10C, g.m10C},
                               {"M11", s.M11, g.m11}, {"M12", s.M12, g.m12}, {"M13", s.M13, g.m13},
                               {"M14", s.M14, g.m14}, {"M15", s.M15, g.m15}, {"M16", s.M16, g.m16},
                               {"M17", s.M17, g.m17}, {"M18", s.M18, g.m18}, {"M19", s.M19, g.m19},
                               {"M20", s.M20, g.m20}, {"M21", s.M21, g.m21}, {"M22", s.M22, g.m22},
                               {"M23 (line 23 as shown)", s.M23, g.m87}, {"M24", s.M24, g.m23A},
                               {"M23B", s.M23B, g.m24B}, {"M26", s.M26, g.m26},
                               {"M29", s.M29, g.m9A}, {"M30", s.M30, g.m9B}, {"M31", s.M31, g.m9C},
                               {"M32", s.M32, g.m10A}, {"M33", s.M33, g.m10B}, {"M34", s.M34, g.m10C},
                               {"M35", s.M35, g.mSBA}, {"M36", s.M36, g.mSBB}, {"M37", s.M37, g.mSBC},
                               {"M38", s.M38, g.mK}, {"M39", s.M39, g.mL}, {"M40", s.M40, g.mM},
                               {"M41", s.M41, g.mAllLCgames}, {"M42", s.M42, g.mLC}, {"M43", s.M43, g.m86},
                               {"M44", s.M44, g.mTotUnsold}, {"M47", s.M47, g.m21A}, {"M48", s.M48, g.mTotal3B},
                               {"M49", s.M49, g.mTotal7B}, {"mBeg", s.mBeg, g.mBegInv},
                               {"mAdded", s.mAdded, g.mPurchInv}, {"mAvail", s.mAvail, g.mAvailInv},
                               {"mEnd", s.mEnd, g.mEndInv}, {"mUsed", s.mUsed, g.mUsedInv}, {"mA", s.mA, g.mA},
                               {"mB", s.mB, g.mB}, {"mC", s.mC, g.mC}, {"mD", s.mD, g.mD}, {"mE", s.mE, g.mE},
                               {"mF", s.mF, g.mF}, {"mG", s.mG, g.mG}, {"mH", s.mH, g.mH}, {"mI", s.mI, g.mI},
                               {"mJ", s.mJ, g.mJ}})
            EXPECT_EQ(f.saved, f.expected) << f.name << " holds " << f.saved.toString();
    }
}

// A month saved before (by an older layout, or a record changed by hand) whose fields the save keeps
// at 0 hold figures, and whose mark of a linked record is set: a save over it writes them 0 and the
// mark false, leaves "m23A" and the exempt raffle figures as they were when no entry of them is made
// (the month has an exempt raffle but no entry window), and keeps the licence and the month.
TEST_F(G1Save, ASaveOverASavedMonthWritesTheFieldsItKeepsAtZero) {
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"CHAR_LIC", "11111"}, {"MONTH", "03/31/2024"}, {"RECDATE", "04/02/2024"},
                                          {"M5B", "1"}, {"M25", "2"}, {"M27", "3"}, {"M28", "4"}, {"M50", "5"},
                                          {"m9", "6"}, {"m10", "7"}, {"m23A", "8"}, {"M45", "700"}, {"M46", "300"},
                                          {"mLINKED", "T"}});
    dm->Spreader.close();
    FormG1Result g;
    g.m1A = usd("1000");
    g.mSaveExempt = true;
    const FormG1SaveOutcome o = save(g, saveInput(month(2024, 3)));
    ASSERT_TRUE(o.saved) << (o.messages.empty() ? "" : o.messages.front());
    EXPECT_EQ(o.xGross, usd("700"));
    EXPECT_EQ(o.xPrizes, usd("300"));
    const auto sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    const data::SpreaderRecord& s = sp[0];
    EXPECT_EQ(s.CHAR_LIC, "11111");
    EXPECT_EQ(s.MONTH, Date::fromYmd(2024, 3, 31));
    EXPECT_EQ(s.RECDATE, Date::fromYmd(2024, 4, 5));
    EXPECT_EQ(s.M1A, usd("1000"));
    struct Field {
        const char* name;
        Amount saved, expected;
    };
    for (const Field& f : {Field{"M5B", s.M5B, Amount()}, {"M25", s.M25, Amount()}, {"M27", s.M27, Amount()},
                           {"M28", s.M28, Amount()}, {"M50", s.M50, Amount()}, {"m9", s.m9, Amount()},
                           {"m10", s.m10, Amount()}, {"m23A", s.m23A, usd("8")}, {"M45", s.M45, usd("700")},
                           {"M46", s.M46, usd("300")}})
        EXPECT_EQ(f.saved, f.expected) << f.name << " holds " << f.saved.toString();
    EXPECT_FALSE(s.mLINKED);
}

// A month saved with an exempt raffle, then corrected to none: its exempt raffle figures go to 0
// (the Revenue e-file sends them, Schedule ER prints them).
TEST_F(G1Save, AMonthWithoutItsExemptRaffleSavesNoExemptRaffleFigures) {
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"CHAR_LIC", "12345"}, {"MONTH", "03/31/2024"}, {"M45", "700"}, {"M46", "300"}});
    dm->Spreader.close();
    FormG1Result g;
    g.m1A = usd("1000");
    g.mSchedER = true;  // a credit carried in, without an exempt raffle this month
    FormG1SaveInput in = saveInput(month(2024, 3));
    bool asked = false;
    in.exemptRaffle = [&](Amount&, Amount&) { asked = true; };
    const FormG1SaveOutcome o = save(g, in);
    ASSERT_TRUE(o.saved) << (o.messages.empty() ? "" : o.messages.front());
    EXPECT_FALSE(asked);
    EXPECT_EQ(o.xGross, Amount());
    EXPECT_EQ(o.xPrizes, Amount());
    const auto sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].M45, Amount());
    EXPECT_EQ(sp[0].M46, Amount());
}

TEST_F(G1Save, JuneHoldsNoYearToDateAndASecondSaveEditsTheSameRecords) {
    addCheck("6A", "06/10/2024", "1000");
    addCheck("6B", "06/10/2024", "0");
    addCheck("6C", "06/10/2024", "1000");
    addCheck("81", "06/30/2024", "5", {{"SITE", "001"}, {"PAY_TO", "typed by hand"}});
    const FormG1Input june = month(2024, 6);
    FormG1Result r = compute(june);
    EXPECT_EQ(r.m6E, usd("1000"));
    save(r, saveInput(june));
    EXPECT_EQ(amountOf("6E", "06/30/2024"), Amount());
    EXPECT_EQ(amountOf("7E", "06/30/2024"), Amount());
    EXPECT_EQ(amountOf("81", "06/30/2024"), usd("80"));  // the typed record takes the month's tax
    const auto count = checkInfCount();
    const std::string gcb = folder + "/GCB/For-12345-06-2024", dor = folder + "/DOR/For-12345-06-2024";
    EXPECT_TRUE(std::filesystem::is_directory(gcb));
    EXPECT_TRUE(std::filesystem::is_directory(dor));

    // A correction and a second save under another licence: the same records, the first texts.
    addCheck("6A", "06/11/2024", "500");
    r = compute(june);
    save(r, saveInput(june, "54321"));
    EXPECT_EQ(checkInfCount(), count + 1);  // only the added record
    EXPECT_EQ(amountOf("81", "06/30/2024"), usd("120"));
    const auto sp = saved();
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0].CHAR_LIC, "12345");
    EXPECT_EQ(sp[0].M6A, usd("1500"));
    EXPECT_EQ(std::get<1>(records("83", "07/01/2024").front()), kPayTo83);

    // July starts from nothing.
    EXPECT_EQ(compute(month(2024, 7)).m6E, Amount());
}

// The month's e-file folder is made under each e-file folder that is set, and nowhere for one that is
// not: not in the program's working folder.
TEST_F(G1Save, NoMonthFolderIsMadeForAnEfileFolderNotSet) {
    addCheck("6A", "06/10/2024", "1000");
    const FormG1Input june = month(2024, 6);
    const FormG1Result r = compute(june);
    FormG1SaveInput s = saveInput(june);
    s.gcbPath.clear();
    const std::filesystem::path work = std::filesystem::path(folder) / "working";
    std::filesystem::create_directories(work);
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(work);
    const FormG1SaveOutcome o = save(r, s);
    std::filesystem::current_path(was);
    EXPECT_FALSE(o.failed);
    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_FALSE(std::filesystem::exists(folder + "/GCB"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/DOR/For-12345-06-2024"));
}

// Next month's credit record of each kind, the net receipts loss credit ("14", Schedule NRL) and the
// exempt raffle credit ("15", Schedule ER): with the schedule a record typed by hand takes the credit
// carried and none is made beside it; without one the save makes its own; when a correction takes the
// schedule away, the save's own record goes to 0 while a typed one is left as typed and is what May
// is offered.
TEST_F(G1Save, NextMonthsCreditFollowsTheLastSave) {
    struct Case {
        const char* code;
        const char* mark;
        std::vector<std::tuple<const char*, const char*, const char*>> april;  // code, date, amount
        const char* carried;
        std::function<void()> correction;
    };
    const Case cases[] = {
        {"14", kPayTo14, {{"1A", "04/10/2024", "0"}, {"1B", "04/10/2024", "1000"}, {"1C", "04/10/2024", "-1000"}}, "85",
         [&] { addCheck("1A", "04/11/2024", "2000"); }},
        {"15", kPayTo15, {{"15", "04/01/2024", "72"}}, "72",
         [&] {
             dm->CheckInfo.open();
             for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
                 if (CHECKINF::CHK_DATE.get(dm->CheckInfo) == Date::fromYmd(2024, 4, 1)) dm->CheckInfo.deleteRecord();
             dm->CheckInfo.close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        addCheck(c.code, "05/01/2024", "9", {{"SITE", "001"}, {"PAY_TO", "typed credit"}});
        for (const auto& [code, date, amount] : c.april) addCheck(code, date, amount);
        const FormG1Input april = month(2024, 4);
        FormG1Result r = compute(april);
        ASSERT_TRUE(c.code == std::string("14") ? r.mSchedNRL : r.mSchedER);
        save(r, saveInput(april));
        // With the schedule every record of May 1st holds the carry-over; none is made beside them.
        auto credits = records(c.code, "05/01/2024");
        ASSERT_EQ(credits.size(), 1u);
        EXPECT_EQ(std::get<1>(credits[0]), "typed credit");
        EXPECT_EQ(std::get<2>(credits[0]), usd(c.carried));

        // Remove the typed record: the save makes its own.
        dm->CheckInfo.open();
        ASSERT_TRUE(dm->CheckInfo.locate("PAY_TO", "typed credit"));
        dm->CheckInfo.deleteRecord();
        dm->CheckInfo.close();
        save(r, saveInput(april));
        credits = records(c.code, "05/01/2024");
        ASSERT_EQ(credits.size(), 1u);
        EXPECT_EQ(std::get<1>(credits[0]), c.mark);
        EXPECT_EQ(std::get<2>(credits[0]), usd(c.carried));

        // A correction removes the schedule: the credit this save made goes to 0, not carried again in
        // May; the one typed since stays.
        c.correction();
        addCheck(c.code, "05/01/2024", "7", {{"SITE", "003"}, {"PAY_TO", "typed credit"}});
        r = compute(april);
        ASSERT_FALSE(r.mSchedNRL);
        ASSERT_FALSE(r.mSchedER);
        save(r, saveInput(april));
        credits = records(c.code, "05/01/2024");
        ASSERT_EQ(credits.size(), 2u);
        for (const auto& [site, payTo, amount] : credits)
            EXPECT_EQ(amount, payTo == c.mark ? Amount() : usd("7")) << payTo;
        const FormG1Result may = compute(month(2024, 5));
        EXPECT_EQ(c.code == std::string("14") ? may.m14Old : may.m15, usd("7"));
    }
}

// March carries a credit to April 1st, a correction takes it away and March is saved again through
// the window: the credit record the first save made holds 0, and April is not offered it again. The
// net receipts loss credit ("14") and the exempt raffle credit ("15", whose mark is longer than
// PAY_TO holds) alike.
TEST_F(G1Save, ACreditTakenAwayByACorrectionIsNotCarriedAgain) {
    struct Case {
        const char* code;
        const char* mark;
        std::vector<std::tuple<const char*, const char*, const char*>> march;  // code, date, amount
        const char* carried;
    };
    const Case cases[] = {
        {"14", kPayTo14, {{"1A", "03/10/2024", "0"}, {"1B", "03/10/2024", "1000"}, {"1C", "03/10/2024", "-1000"}}, "85"},
        {"15", kPayTo15, {{"15", "03/01/2024", "72"}}, "72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        for (const auto& [code, date, amount] : c.march) addCheck(code, date, amount);
        TSchedGFrm& g = *reg.SchedGFrm;
        const auto saveMarch = [&] {
            test::workFormG1Month(g, 2024, 3);
            g.SaveG1();
            dm->closeAll();
        };
        saveMarch();
        auto credit = records(c.code, "04/01/2024");
        ASSERT_EQ(credit.size(), 1u);
        EXPECT_EQ(std::get<1>(credit[0]), c.mark);
        EXPECT_EQ(std::get<2>(credit[0]), usd(c.carried));

        // The correction: March's own records of the credit go.
        dm->CheckInfo.open();
        for (dm->CheckInfo.first(); !dm->CheckInfo.eof();) {
            if (CHECKINF::CHK_DATE.get(dm->CheckInfo) < Date::fromYmd(2024, 3, 31)) {
                dm->CheckInfo.deleteRecord();
                dm->CheckInfo.first();
            } else {
                dm->CheckInfo.next();
            }
        }
        dm->CheckInfo.close();
        saveMarch();
        credit = records(c.code, "04/01/2024");
        ASSERT_EQ(credit.size(), 1u);
        EXPECT_EQ(std::get<2>(credit[0]), Amount());
        const FormG1Result april = compute(month(2024, 4));
        EXPECT_EQ(april.m14Old, Amount());
        EXPECT_EQ(april.m15, Amount());
        EXPECT_FALSE(april.mSchedER);
    }
}

// Every mark the save writes is kept whole by PAY_TO, so that what it compares is what it stored.
TEST(G1SaveMarks, EveryMarkFitsThePayee) {
    int width = 0;
    for (const dbf::FieldDef& f : data::tableDef("CHECKINF").fields)
        if (f.name == "PAY_TO") width = f.width;
    ASSERT_GT(width, 0);
    for (const char* mark : {kPayTo6E, kPayTo7E, kPayTo81, kPayTo84, kPayTo14, kPayTo15, kPayTo83})
        EXPECT_LE(std::string(mark).size(), static_cast<std::size_t>(width)) << mark;
}

// The save of `r` as the person makes it, over tables left as another window may leave them: the
// financial records in check-number order behind a filter, the saved months unordered behind a filter
// that hides them.
test::SaveUnderTest g1SaveUnderTest(TdmForm& dm, const std::string& folder, const FormG1Result& r,
                                    const FormG1SaveInput& in) {
    return {folder,
            [&dm, r, in] {
                dm.CheckInfo.setIndexName("CHK_NUM");
                dm.CheckInfo.setFilter("SITE = '003'");
                dm.CheckInfo.setFiltered(true);
                dm.Spreader.setIndexName("");
                dm.Spreader.setFilter("CHAR_LIC = '99999'");
                dm.Spreader.setFiltered(true);
                const FormG1SaveOutcome o = saveFormG1(dm, r, in);
                dm.Spreader.setFiltered(false);
                dm.CheckInfo.setFiltered(false);
                if (o.saved) return std::string();
                EXPECT_TRUE(o.failed);
                EXPECT_EQ(o.messages.size(), 1u);
                return o.messages.empty() ? std::string("(no message)") : o.messages.front();
            },
            [&dm] { dm.closeAll(); }, data::notSavedText(kFormG1SaveName, "")};
}

// A correction saved over a saved month edits the records the first save made, adds the raffle
// inventory and a saved record's new figures: whole or not at all on a full disk and after a crash.
TEST_F(G1Save, ACorrectionIsWholeOrNotAtAll) {
    addDeal("1", {{"GAME_COST", "100"}});
    addCheck("2A", "03/12/2024", "400");
    addCheck("2B", "03/12/2024", "100");
    addCheck("2C", "03/12/2024", "300");
    addCheck("89", "02/29/2024", "60", {{"SITE", "R01"}});
    addCheck("81", "03/31/2024", "5", {{"SITE", "001"}, {"PAY_TO", "typed by hand"}});
    const FormG1Input march = month(2024, 3);
    ASSERT_TRUE(save(compute(march), saveInput(march)).saved);
    addCheck("6A", "03/13/2024", "1000");  // a correction: more tax, new records of the month
    addCheck("6B", "03/13/2024", "700");
    addCheck("6C", "03/13/2024", "300");
    addCheck("22", "03/20/2024", "15", {{"SITE", "R01"}});  // and raffle tickets used: written after the saved record
    const FormG1Result corrected = compute(march);

    test::expectWholeOrNothing(g1SaveUnderTest(*dm, folder, corrected, saveInput(march)), "Form G1 correction");
    EXPECT_EQ(amountOf("81", "03/31/2024"), corrected.m12);
    EXPECT_EQ(saved().front().M6A, usd("1000"));
}

// The month's first save appends its records (the carry-overs of both days, the saved record, the
// raffle inventory): none is left behind by a full disk or a crash, so no carry-over is left that the
// next month would read.
TEST_F(G1Save, AFirstSaveIsWholeOrNotAtAll) {
    addDeal("1", {{"GAME_COST", "100"}});
    addCheck("6A", "03/13/2024", "1000");
    addCheck("6B", "03/13/2024", "700");
    addCheck("6C", "03/13/2024", "300");
    addCheck("89", "02/29/2024", "60", {{"SITE", "R01"}});
    addCheck("22", "03/20/2024", "15", {{"SITE", "R01"}});
    const FormG1Input march = month(2024, 3);
    const FormG1Result r = compute(march);
    const auto count = checkInfCount();

    test::expectWholeOrNothing(g1SaveUnderTest(*dm, folder, r, saveInput(march)), "Form G1 first save");
    EXPECT_EQ(checkInfCount(), count + 6);
    EXPECT_EQ(amountOf("81", "03/31/2024"), r.m12);
    EXPECT_EQ(amountOf("83", "04/01/2024"), r.m20);
    EXPECT_EQ(amountOf("89", "03/31/2024"), usd("45"));
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(saved().front().M6A, usd("1000"));
}

// The window tells a failed save as an error naming Form G1, with nothing changed, and a save once the
// disk has room goes through.
TEST_F(G1Save, TheWindowTellsAFailedSaveAndSavesAgain) {
    addCheck("6A", "03/13/2024", "1000");
    addCheck("6B", "03/13/2024", "700");
    addCheck("6C", "03/13/2024", "300");
    TSchedGFrm& g = *reg.SchedGFrm;
    test::workFormG1Month(g, 2024, 3);
    dm->closeAll();
    const auto count = checkInfCount();
    {
        test::FailingDisk disk(folder, 3);
        host.expectMessage(data::notSavedText(kFormG1SaveName, ""));
        g.SaveG1();
        dm->closeAll();
    }
    EXPECT_EQ(checkInfCount(), count);
    EXPECT_TRUE(saved().empty());
    g.SaveG1();
    dm->closeAll();
    EXPECT_EQ(saved().size(), 1u);
    EXPECT_EQ(amountOf("81", "03/31/2024"), g.m12);
}

TEST_F(G1Save, SeveralMonthsAreRefusedWithNothingWritten) {
    addCheck("81", "03/31/2024", "10", {{"SITE", "000"}});
    addCheck("81", "04/30/2024", "10", {{"SITE", "000"}});
    const FormG1Input two = month(2024, 3, 2);
    const FormG1Result r = compute(two);
    const auto before = checkInfCount();
    const FormG1SaveOutcome o = save(r, saveInput(two));
    EXPECT_FALSE(o.saved);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0], kSaveOneMonthOnly);
    EXPECT_EQ(checkInfCount(), before);
    EXPECT_TRUE(saved().empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/GCB"));
}

TEST_F(G1Save, TheCalculatorObjectShowsItsMessagesAndSavesFromItsFields) {
    TSchedGFrm& g = *reg.SchedGFrm;
    addCheck(" A", "03/04/2024", "50", {{"CHK_NUM", "0"}});
    g.MonthBox->setCurrentIndex(2);
    g.YearBox->setValue(2024);
    g.Months->setText("1");
    g.MakeDates();
    EXPECT_EQ(g.mThisMon1st, Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(g.mPrevMonEnd, Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(g.mThisMonEnd, Date::fromYmd(2024, 3, 31));
    EXPECT_EQ(g.mNextMon1st, Date::fromYmd(2024, 4, 1));
    host.expectMessage("WITH A CHECK # 0 AN INVOICE TEST IS NOT POSSIBLE.");
    g.DoTaxReturn();
    EXPECT_EQ(g.mA, usd("50"));
    EXPECT_EQ(g.m23, usd("50"));
    g.m87 = usd("300");  // changed on the display before the save
    g.mSiteCount = 2;
    g.SaveG1();
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(saved()[0].M23, usd("300"));
    g.Months->setText("2");
    g.MakeDates();
    host.expectMessage("WITH A CHECK # 0");
    host.expectMessage("MISSING THE 'Combined Tax' FOR 04/2024");
    g.DoTaxReturn();
    host.expectMessage("FORM-G1 IS SAVED FOR ONE MONTH AT A TIME.");
    g.SaveG1();
    dm->closeAll();
}

// The calculator object as the LG100 year-to-date summary runs it: with mFromLG100 set, a month of
// the period without its combined tax ("81") is left in mNoYTD for the caller instead of told; left
// clear, it is told and mNoYTD stays false. Either way the period's rates stay in mL1tax..mL4tax,
// the table before July 2023 or the one from then on.
TEST_F(G1Save, TheCalculatorObjectLeavesTheRatesAndAMissingCombinedTaxForItsCaller) {
    TSchedGFrm& g = *reg.SchedGFrm;
    addCheck("81", "05/31/2023", "10", {{"SITE", "000"}});  // June 2023 has none
    addCheck("81", "07/31/2023", "10", {{"SITE", "000"}});
    addCheck("81", "08/31/2023", "10", {{"SITE", "000"}});
    const struct {
        int first;  // month of 2023 the two months begin with
        bool fromLG100;
        const char* told;  // "": nothing
        bool noYTD;
        std::vector<std::int64_t> rates;  // ten-thousandths
        const char* line13;                 // the months' "81" records that are there
    } cases[] = {
        {5, true, "", true, {900, 1800, 2700, 3600}, "10"},
        {5, false, "MISSING THE 'Combined Tax' FOR 06/2023", false, {900, 1800, 2700, 3600}, "10"},
        {7, true, "", false, {800, 1700, 2500, 3350}, "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + (c.fromLG100 ? " for the summary" : ""));
        g.mThisMon1st = Date::fromYmd(2023, c.first, 1);
        g.mPrevMonEnd = g.mThisMon1st.addDays(-1);
        g.mNextMon1st = g.mThisMon1st.addMonths(2);
        g.mThisMonEnd = g.mNextMon1st.addDays(-1);
        g.mForMonths = 2;
        g.mFromLG100 = c.fromLG100;
        if (*c.told) host.expectMessage(c.told);
        g.DoTaxReturn();
        host.verifyAllConsumed();
        EXPECT_EQ(g.mNoYTD, c.noYTD);
        EXPECT_EQ((std::vector<std::int64_t>{g.mL1tax, g.mL2tax, g.mL3tax, g.mL4tax}), c.rates);
        EXPECT_EQ(g.m12, usd(c.line13));
        dm->closeAll();
    }
}

}  // namespace
