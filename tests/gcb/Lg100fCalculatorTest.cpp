// The LG100F calculator: the lines from the saved Form G1, the saved row, the financial records and,
// for a month not saved yet, the reconciliation and last month's row; the 2015 arrangement; the
// merchandise prize balance; a month without its Form G1.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "gcb/Lg100aCalculator.h"
#include "gcb/Lg100fCalculator.h"
#include "Lg100fFixture.h"

using core::Amount;
using gcb::Lg100fFill;
using gcb::Lg100fResult;

namespace {

class Lg100f : public lg100ftest::Lg100fFixture {
protected:
    static Amount m(const char* text) { return usd(text); }
};

// ---- the saved Form G1 and the 2015 arrangement ----

struct Line22Case {
    const char* month;    // first day
    const char* g1Saved;  // the saved Form G1's RECDATE
    const char* line22;
    const char* line15A;
    bool oldF;
};

TEST_F(Lg100f, Line22AndTheTaxDueFollowTheMonthAndTheFormG1Layout) {
    const Line22Case cases[] = {
        {"07/01/2015", "08/10/2015", "500.00", "0", false},  // from July 2015: M47 exactly
        {"03/01/2024", "04/05/2024", "500.00", "0", false},
        {"06/01/2015", "07/10/2015", "340.00", "40.00", true},  // saved before 07/20/2015: M22 + M21
        {"05/01/2015", "07/25/2015", "560.00", "60.00", true},  // saved after: M47 + M20
        {"04/01/2015", "07/20/2015", "560.00", "60.00", true},  // saved on the layout date: the new layout
    };
    for (const Line22Case& c : cases) {
        SCOPED_TRACE(c.month);
        const core::Date first = date(c.month);
        addG1(first.lastOfMonth().toString(),
              {{"M47", "500"}, {"M22", "300"}, {"M21", "40"}, {"M20", "60"}, {"M34", "900"}, {"M24", "100"},
               {"M23", "250"}, {"M23B", "50"}},
              c.g1Saved);
        const Lg100fResult r = lg100f(c.month);
        EXPECT_TRUE(r.mFoundG);
        EXPECT_EQ(r.mOldF, c.oldF);
        EXPECT_EQ(r.mLn22, m(c.line22));
        EXPECT_EQ(r.mLn15A, m(c.line15A));
        EXPECT_EQ(r.mLn21, m("900"));
        EXPECT_EQ(r.mLn23, m("100"));
        EXPECT_EQ(r.mLn5, m("200"));  // 25a less 25b
        EXPECT_EQ(r.mLn24, m("900") - r.mLn22 - m("100"));
        EXPECT_TRUE(r.mLn15B.isZero());
    }
}

TEST_F(Lg100f, OnlyJuly2015PutsTheTaxPaidOnLine26) {
    for (const char* month : {"06/01/2015", "07/01/2015", "08/01/2015"}) {
        const core::Date first = date(month);
        addG1(first.lastOfMonth().toString(), {}, "09/01/2015");
        addCheck("TX", first.addDays(4).toString(), "120");
        addCheck("TX", first.addDays(9).toString(), "30");
        addCheck("28", first.addDays(14).toString(), "20");  // an approved adjustment
        addCheck("10", first.addDays(15).toString(), "500");  // an expense: on no line here
    }
    const Lg100fResult july = lg100f("07/01/2015");
    EXPECT_TRUE(july.mJunTaxPd);
    EXPECT_EQ(july.mJunTax, m("150"));
    EXPECT_EQ(july.mLn26, m("170"));  // the adjustment 20.00 and June's tax 150.00
    for (const char* month : {"06/01/2015", "08/01/2015"}) {
        const Lg100fResult r = lg100f(month);
        EXPECT_FALSE(r.mJunTaxPd) << month;
        EXPECT_EQ(r.mLn26, m("20")) << month;
    }
}

TEST_F(Lg100f, AnOldMonthsLine18TakesTheTaxDueAndItsNoteSaysSoOnce) {
    // May 2015, Form G1 saved before the layout date: tax due M21 40.00.
    addG1("05/31/2015", {{"M21", "40"}, {"M22", "300"}}, "06/10/2015");
    addRow("05/31/2015", {{"F19", "10"}, {"F15B", "5"}, {"FNOTE2", "Refund"}}, "06/12/2015");
    const Lg100fResult before = lg100f("05/01/2015");
    EXPECT_EQ(before.mLn18, m("55"));  // F19 + F15B + tax due
    EXPECT_EQ(before.mFnote2, "Tax Due & Refund");

    // April 2015, its row saved after the layout date: the tax due alone.
    addG1("04/30/2015", {{"M21", "25"}, {"M22", "300"}}, "05/10/2015");
    addRow("04/30/2015", {{"F19", "10"}, {"F15B", "5"}}, "08/01/2015");
    const Lg100fResult after = lg100f("04/01/2015");
    EXPECT_EQ(after.mLn18, m("25"));
    EXPECT_EQ(after.mFnote2, "Tax Due");

    // March 2015, its row saved on the layout date: the tax due alone too.
    addG1("03/31/2015", {{"M21", "30"}, {"M22", "300"}}, "04/10/2015");
    addRow("03/31/2015", {{"F19", "10"}, {"F15B", "5"}}, "07/20/2015");
    EXPECT_EQ(lg100f("03/01/2015").mLn18, m("30"));

    // February 2015 without tax due: its line 18 is the saved figures alone and the note stays as saved.
    addG1("02/28/2015", {{"M22", "300"}}, "03/10/2015");
    addRow("02/28/2015", {{"F19", "10"}, {"F15B", "5"}, {"FNOTE2", "Refund"}}, "03/12/2015");
    const Lg100fResult none = lg100f("02/01/2015");
    EXPECT_EQ(none.mLn18, m("15"));
    EXPECT_EQ(none.mFnote2, "Refund");

    // January 2015 not saved yet: the tax due joins line 18 only from a saved row.
    addG1("01/31/2015", {{"M21", "35"}, {"M22", "300"}}, "02/10/2015");
    const Lg100fResult unsaved = lg100f("01/01/2015", Lg100fFill::FromSources);
    EXPECT_FALSE(unsaved.mFoundF);
    EXPECT_EQ(unsaved.mLn22, m("335"));
    EXPECT_TRUE(unsaved.mLn18.isZero());
    EXPECT_EQ(unsaved.mFnote2, "");

    // Computed and saved three times: "Tax Due" stays one.
    for (int i = 0; i < 3; ++i) save(lg100f("05/01/2015"), "05/31/2015", "08/02/2015");
    const Lg100fResult again = lg100f("05/01/2015");
    EXPECT_EQ(again.mFnote2, "Tax Due & Refund");
    EXPECT_EQ(again.mLn18, m("40"));  // saved after the layout date now: the tax due alone
}

// A saved month worked by hand: every line the person typed is read back from the row, lines 5 and
// 21-23 come from the Form G1, 25 and 26 from the records, and every total adds up as on the form.
TEST_F(Lg100f, ASavedMonthByHand) {
    addG1("03/31/2024", {{"M23", "250"}, {"M23B", "50"}, {"M34", "900"}, {"M47", "500"}, {"M24", "100"},
                         {"M41", "60"}, {"M42", "15"}, {"M43", "20"}});
    addRow("03/31/2024", {{"F01", "5000"}, {"F02", "250"}, {"F04", "100"}, {"F07", "6"}, {"F08", "7"},
                          {"F09", "8"}, {"F10", "9"}, {"F11", "10"}, {"F12", "11"}, {"F15", "13"}, {"F16", "14"},
                          {"F17", "15"}, {"F18", "16"}, {"F13", "17"}, {"F19", "18"}, {"F29", "25"},
                          {"F15A", "999"}, {"F21", "999"}, {"F22", "999"}, {"F23", "999"}, {"F24", "999"},
                          {"F25", "999"}, {"F26", "999"}, {"F27", "999"}, {"F28", "999"}});
    addCheck("28", "03/12/2024", "26");
    const Lg100fResult r = lg100f("03/01/2024");
    ASSERT_TRUE(r.mFoundF);
    const char* want[29] = {nullptr, "5000", "250", "100", "5150", "200", "6", "7", "8", "9", "10", "11",
                            "251",   // 200 + 6 + 7 + 8 + 9 + 10 + 11
                            "13", "14", "15", "16", "17", "18",
                            "93",    // 13 + 14 + 15 + 16 + 17 + 18
                            "5308",  // 5150 + 251 - 93
                            "900", "500", "100",
                            "300",   // 900 - 500 - 100
                            "25", "26",
                            "351",   // 300 + 25 + 26
                            "4957"}; // 5308 - 351
    for (int n = 1; n <= 28; ++n) EXPECT_EQ(r.line(n), m(want[n])) << "line " << n;
    // The start-bank advisory's figures: game losses, losses forward, "LC" checks.
    EXPECT_EQ(r.mGames, m("60"));
    EXPECT_EQ(r.m86, m("20"));
    EXPECT_EQ(r.mLC, m("15"));
}

// Only the month's own LG100F row is read: the star rating and cash shortage rows of the same month end
// are no LG100F, and a later month's row is not this month's, whether read for the month or as last
// month's.
TEST_F(Lg100f, OnlyTheMonthsOwnRowIsRead) {
    addG1("03/31/2024");
    addRow("03/31/2024", {{"FORW", "R"}, {"SITE", "000"}, {"F01", "77"}, {"F09", "7"}});
    addRow("03/31/2024", {{"FORW", "C"}, {"SITE", "001"}, {"F01", "66"}, {"F09", "6"}});
    addRow("04/30/2024", {{"F01", "4444"}, {"F09", "44"}});
    // March has no row of its own yet.
    Lg100fResult r = lg100f("03/01/2024");
    EXPECT_FALSE(r.mFoundF);
    EXPECT_TRUE(r.mLn1.isZero());
    EXPECT_TRUE(r.mLn8.isZero());
    // Filled from the sources: February has no row either, so nothing is carried from one.
    r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_FALSE(r.mFoundF);
    EXPECT_FALSE(r.mFoundOldF);
    EXPECT_TRUE(r.mLn8.isZero());
    // March's own row, stored after the others.
    addRow("03/31/2024", {{"F01", "5000"}, {"F09", "8"}});
    r = lg100f("03/01/2024");
    EXPECT_TRUE(r.mFoundF);
    EXPECT_EQ(r.mLn1, m("5000"));
    EXPECT_EQ(r.mLn8, m("8"));
}

// Another window (a site's cash shortage worksheet) left the worksheet rows and the financial records
// filtered: the month's row, its approved adjustment and last month's carry-over are read all the same.
TEST_F(Lg100f, AFilterAnotherWindowLeftHidesNothing) {
    addG1("03/31/2024");
    addRow("03/31/2024", {{"F01", "5000"}, {"F19", "18"}});
    addCheck("28", "03/12/2024", "26", {{"SITE", "000"}});
    addCheck("29", "02/29/2024", "25", {{"SITE", "000"}});
    dm->mTestType = 2;  // the cash shortage rows of site 001; the financial records before February
    dm->mFORW = "C";
    dm->mSITE = "001";
    dm->mEndDate = date("02/01/2024");
    for (dbf::Table* t : {&dm->FandWork, &dm->CheckInfo}) {
        t->open();
        t->setFiltered(true);
    }
    const Lg100fResult r = lg100f("03/01/2024");
    EXPECT_TRUE(r.mFoundF);
    EXPECT_EQ(r.mLn1, m("5000"));
    EXPECT_EQ(r.mLn18, m("18"));
    EXPECT_EQ(r.mLn25, m("25"));
    EXPECT_EQ(r.mLn26, m("26"));
    EXPECT_EQ(r.mLn26Date, "03/12/2024");
}

// ---- financial records: lines 25 and 26 ----

TEST_F(Lg100f, ApprovedAdjustmentsAreSummedWithTheLaterDate) {
    addG1("03/31/2024");
    addCheck("28", "03/20/2024", "15.25");
    addCheck("28", "03/05/2024", "4.75");
    addCheck("28", "04/01/2024", "99");  // next month
    const Lg100fResult r = lg100f("03/01/2024");
    EXPECT_EQ(r.mLn26, m("20"));
    EXPECT_EQ(r.mLn26Date, "03/20/2024");
    EXPECT_EQ(r.mLn27, r.mLn24 + r.mLn25 + m("20"));
}

TEST_F(Lg100f, Line25IsTheFirstCarryOverOfLastMonthEndElseTheRowsF29) {
    addG1("03/31/2024");
    // Last month end's other records carry nothing over: its checking and savings balances.
    addCheck("80", "02/29/2024", "4321", {{"SITE", "000"}});
    addCheck("80", "02/29/2024", "700", {{"SITE", "997"}});
    EXPECT_TRUE(lg100f("03/01/2024").mLn25.isZero());

    addRow("03/31/2024", {{"F29", "77"}});
    EXPECT_EQ(lg100f("03/01/2024").mLn25, m("77"));

    addCheck("29", "02/29/2024", "1200", {{"SITE", "000"}});
    addCheck("29", "02/29/2024", "1300", {{"SITE", "000"}});
    EXPECT_EQ(lg100f("03/01/2024").mLn25, m("1200"));
    // A month not saved yet, filled from the sources, takes the first one too.
    addG1("04/30/2024");
    addCheck("29", "03/31/2024", "10", {{"SITE", "000"}});
    addCheck("29", "03/31/2024", "20", {{"SITE", "000"}});
    EXPECT_EQ(lg100f("04/01/2024", Lg100fFill::FromSources).mLn25, m("10"));
}

// ---- a month not saved yet ----

// March 2024 with every source of an unsaved month: statement total, outstanding items, savings,
// e-bingo settlements, last month's row.
class Lg100fSources : public Lg100f {
protected:
    void SetUp() override {
        Lg100f::SetUp();
        addG1("03/31/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}});
        setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("5000"); });
        addCheck(" B", "03/10/2024", "100", {{"SITE", "000"}, {"CHK_SUB", "*"}, {"CHK_NUM", "501"}});
        addCheck("00", "03/30/2024", "250", {{"SITE", "000"}, {"CHK_SUB", "*"}});
        addCheck("80", "03/31/2024", "700", {{"SITE", "997"}});
        addCheck("99", "03/31/2024", "300", {{"SITE", "997"}});  // a transfer into savings, no balance
        addCheck("80", "03/31/2024", "4321", {{"SITE", "000"}});  // the checking balance is no savings
        addCheck("00", "04/03/2024", "40", {{"SITE", "000"}, {"PAY_TO", "From EGS settlement"}});
        addCheck("00", "03/15/2024", "33", {{"SITE", "000"}, {"PAY_TO", "FROM EGS March"}});
        addCheck("99", "04/05/2024", "12", {{"SITE", "000"}, {"PAY_TO", "to egs weekly"}});
        addCheck("99", "04/06/2024", "6", {{"SITE", "000"}, {"PAY_TO", "Bank service charge"}});
        addCheck("00", "04/07/2024", "9", {{"SITE", "000"}, {"PAY_TO", "To EGS refund"}});
        addCheck("99", "04/08/2024", "5", {{"SITE", "000"}, {"PAY_TO", "From Pilot adjustment"}});
        addRow("02/29/2024", {{"F09", "8"}, {"F10", "9"}, {"F17", "15"}, {"F13", "17"}, {"F30", "-3"}});
    }
};

TEST_F(Lg100fSources, AnUnsavedMonthStartsFromTheReconciliationAndLastMonthsRow) {
    const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_FALSE(r.mFoundF);
    EXPECT_TRUE(r.mFoundOldF);
    EXPECT_TRUE(r.mBanksSet);
    EXPECT_EQ(r.mBanks, m("5000"));
    EXPECT_EQ(r.mLn1, m("5000"));
    EXPECT_EQ(r.mLn2, m("250"));
    EXPECT_EQ(r.mLn3, m("100"));
    EXPECT_EQ(r.mLn4, m("5150"));
    EXPECT_EQ(r.mLn7, m("700"));
    // -40 after the month, +12; the March settlement, the bank's charge, a deposit that names the e-bingo
    // supplier as payee and a check that names it as payer do not count.
    EXPECT_EQ(r.mLn13, m("-28"));
    EXPECT_EQ(r.mFnote1, "e-Bingo Owes Us");
    EXPECT_EQ(r.mLn8, m("8"));
    EXPECT_EQ(r.mLn9, m("9"));
    EXPECT_EQ(r.mLn15, m("15"));
    EXPECT_EQ(r.mLn17, m("17"));
    EXPECT_EQ(r.mLaDiff, m("-3"));
    EXPECT_EQ(r.mLn20, r.mLn4 + r.mLn12 - r.mLn19);
    EXPECT_EQ(r.mLn28, r.mLn20 - r.mLn27);
}

TEST_F(Lg100fSources, WithoutAskingForTheSourcesTheTypedLinesStayZero) {
    const Lg100fResult r = lg100f("03/01/2024");
    EXPECT_TRUE(r.mFoundG);
    EXPECT_FALSE(r.mFoundF);
    EXPECT_FALSE(r.mBanksSet);
    for (int n : {1, 2, 3, 7, 8, 9, 10, 13, 15, 16, 17}) EXPECT_TRUE(r.line(n).isZero()) << "line " << n;
    EXPECT_EQ(r.mFnote1, "");
    EXPECT_EQ(r.mLn21, m("1000"));
}

TEST_F(Lg100fSources, TheItemsOutstandingAreThoseOfTheMonthWhateverDateAnotherWindowLeft) {
    const Lg100fResult plain = lg100f("03/01/2024", Lg100fFill::FromSources);
    // Another window left the data module on another month (and mode).
    dm->mToDate = date("01/01/2024");
    dm->mTestType = 3;
    dm->mSITE = "001";
    const Lg100fResult after = gcb::Lg100fCalculator(*dm).compute(
        gcb::Lg100fInput::forMonth(date("03/01/2024"), Lg100fFill::FromSources));
    // The financial records are left unfiltered, as every other window expects them: the next walk over
    // them sees every site's, not those of site 001 the data module is left on.
    EXPECT_FALSE(dm->CheckInfo.filtered());
    dm->closeAll();
    EXPECT_EQ(after.mLn2, plain.mLn2);
    EXPECT_EQ(after.mLn3, plain.mLn3);
    EXPECT_EQ(dm->mToDate, date("01/01/2024"));  // and puts it back
    EXPECT_EQ(dm->mTestType, 3);
    EXPECT_EQ(dm->mSITE, "001");
}

// A record that cannot be read while the items outstanding are summed: the LG100F fails, and the
// financial records and the data module are left as the other window had them, not filtered to the
// LG100F's outstanding items.
TEST_F(Lg100fSources, AFaultWhileSummingTheItemsOutstandingLeavesTheRecordsUnfiltered) {
    dm->mToDate = date("01/01/2024");
    dm->mTestType = 3;
    dm->mSITE = "001";
    dm->CheckInfo.setOnFilterRecord([](dbf::Table& t) -> bool {
        if (data::CHECKINF::CHK_AMT.get(t) == usd("250")) throw std::runtime_error("Reading CHECKINF failed.");
        return true;
    });
    EXPECT_THROW(lg100f("03/01/2024", Lg100fFill::FromSources), std::runtime_error);
    EXPECT_FALSE(dm->CheckInfo.filtered());
    EXPECT_EQ(dm->mToDate, date("01/01/2024"));
    EXPECT_EQ(dm->mTestType, 3);
    EXPECT_EQ(dm->mSITE, "001");
}

TEST_F(Lg100fSources, ASavedRowBeatsTheReconciliation) {
    addRow("03/31/2024", {{"F01", "4100"}, {"F02", "20"}, {"F04", "30"}, {"F08", "5"}, {"F15", "-6"},
                          {"F12", "11"}, {"FNOTE1", "Overpaid invoice"}, {"F15A", "999"}});
    const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_TRUE(r.mFoundF);
    EXPECT_FALSE(r.mBanksSet);
    EXPECT_EQ(r.mLn1, m("4100"));
    EXPECT_EQ(r.mLn2, m("20"));
    EXPECT_EQ(r.mLn3, m("30"));
    EXPECT_EQ(r.mLn7, m("5"));
    EXPECT_EQ(r.mLn13, m("-6"));
    EXPECT_EQ(r.mLn11, m("11"));
    EXPECT_EQ(r.mFnote1, "Overpaid invoice");
    EXPECT_TRUE(r.mLn5.isZero());  // line 5 comes from the Form G1, never from the row
    EXPECT_TRUE(r.mLn8.isZero());  // nothing from last month's row
}

// ---- merchandise prizes ----

class Lg100fMerchandise : public Lg100f {
protected:
    void SetUp() override {
        Lg100f::SetUp();
        addG1("03/31/2024", {{"M48", "50"}});  // "3B" merchandise bought this month
        // A paddle ticket deal closed in March at 001 with 175.00 prizes.
        addDeal("9", {{"GAME_TYPE", "3"}, {"TAX_PRIZES", "175"}, {"AMOUNT_DEP", "10"}});
        // One closed in February: last month's prizes.
        addDeal("7", {{"GAME_TYPE", "3"}, {"TAX_PRIZES", "400"}, {"AMOUNT_DEP", "10"}, {"DATE_SITE", "01/10/2024"},
                      {"DATE_OPEN", "02/01/2024"}, {"DATE_CLOSE", "02/20/2024"}, {"DATE_DEPOS", "02/21/2024"}});
        addRow("02/29/2024", {{"F11", "100"}});
    }
    void setSite(const std::string& site, const datatest::Record& fields) {
        dbf::Table& t = dm->SiteInfo;
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (data::SITEINFO::SITE.get(t) == site) {
                data::RecordEdit edit(t, data::RecordEdit::Edit);
                for (const auto& [name, value] : fields) t.field(name).setString(value);
                edit.post();
            }
        t.close();
    }
};

TEST_F(Lg100fMerchandise, TheBalanceGoesToLine10OrAsItsAbsoluteValueToLine16) {
    // No site gives merchandise prizes: 0 and 0 whatever last month held.
    Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_TRUE(r.mLn10.isZero());
    EXPECT_TRUE(r.mLn16.isZero());

    // 100.00 + 50.00 - 175.00 = -25.00.
    setSite("001", {{"MINN_ID", "Yes"}});
    r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_TRUE(r.mLn10.isZero());
    EXPECT_EQ(r.mLn16, m("25"));

    // Balance exactly 0.
    dm->Spreader.open();
    dm->Spreader.first();
    {
        data::RecordEdit edit(dm->Spreader, data::RecordEdit::Edit);
        data::SPREADER::M48.set(dm->Spreader, m("75"));
        edit.post();
    }
    dm->Spreader.close();
    r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_TRUE(r.mLn10.isZero());
    EXPECT_TRUE(r.mLn16.isZero());
}

TEST_F(Lg100fMerchandise, AnInactiveSiteWithTipboardMerchandiseTakesPart) {
    addDeal("8", {{"SITE", "002"}, {"GAME_TYPE", "2"}, {"TAX_PRIZES", "30"}, {"AMOUNT_DEP", "10"}});
    setSite("002", {{"NEXTCHG", "Yes"}});
    const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_EQ(r.mLn10, m("120"));  // 100.00 + 50.00 - 30.00; 001's paddle prizes are not merchandise
    EXPECT_TRUE(r.mLn16.isZero());
    // The same when another window left the site table showing its active sites only.
    dm->mTestType = 1;
    dm->SiteInfo.open();
    dm->SiteInfo.setFiltered(true);
    EXPECT_EQ(lg100f("03/01/2024", Lg100fFill::FromSources).mLn10, m("120"));
}

// Each site counts the prizes of the merchandise it gives: 001 gives tipboard merchandise only, so its
// paddle ticket prizes (175.00) stay out; 002 gives paddle merchandise only, so its tipboard prizes
// (30.00) stay out: 100.00 + 50.00 = 150.00 on line 10.
TEST_F(Lg100fMerchandise, EachSiteCountsOnlyThePrizesOfTheMerchandiseItGives) {
    addDeal("8", {{"SITE", "002"}, {"GAME_TYPE", "2"}, {"TAX_PRIZES", "30"}, {"AMOUNT_DEP", "10"}});
    setSite("001", {{"NEXTCHG", "Yes"}});
    setSite("002", {{"MINN_ID", "Yes"}});
    const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_EQ(r.mLn10, m("150"));
    EXPECT_TRUE(r.mLn16.isZero());
}

// Without last month's row there is no balance to carry: April, after a March never saved, leaves lines
// 10 and 16 at 0 though merchandise was bought.
TEST_F(Lg100fMerchandise, WithoutLastMonthsRowLines10And16StayZero) {
    addG1("04/30/2024", {{"M48", "50"}, {"M49", "40"}});
    setSite("001", {{"MINN_ID", "Yes"}});
    setSite("003", {{"NEXTCHG", "Yes"}});
    const Lg100fResult r = lg100f("04/01/2024", Lg100fFill::FromSources);
    EXPECT_FALSE(r.mFoundOldF);
    EXPECT_TRUE(r.mLn10.isZero());
    EXPECT_TRUE(r.mLn16.isZero());
}

// The LG100A run for a site taking part shares the organization's amounts among the active sites that
// are not Specific Expenses sites, the organization record never among them; with none to share them it
// says so, and the LG100F passes that on once.
TEST_F(Lg100fMerchandise, TheLg100aIsGivenTheSitesThatShare) {
    addCheck(" B", "03/05/2024", "90", {{"SITE", "000"}});
    struct Case {
        const char* name;
        const char* active[4];  // SITE_ACT of 000, 001, 002, 003
        const char* test1003;   // 003 a Specific Expenses site
        const char* takesPart;  // the sites with tipboard merchandise: they take part, active or not
        bool told;
    };
    const Case cases[] = {
        {"one active site", {"F", "T", "F", "F"}, "F", "002", false},
        {"every site inactive", {"F", "F", "F", "F"}, "F", "001 002", true},  // both say it: told once
        {"the only active site a Specific Expenses site", {"F", "F", "F", "T"}, "T", "002", true},
        {"only the organization record active", {"T", "F", "F", "F"}, "F", "002", true},
        // A Specific Expenses site takes no share, so it has none to miss.
        {"only a Specific Expenses site takes part", {"F", "F", "F", "T"}, "T", "003", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* sites[] = {"000", "001", "002", "003"};
        for (int i = 0; i < 4; ++i)
            setSite(sites[i], {{"SITE_ACT", c.active[i]}, {"NEXTCHG", std::string(c.takesPart).find(sites[i]) != std::string::npos ? "Yes" : ""}});
        setSite("003", {{"TEST1", c.test1003}});
        const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
        EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), std::string(gcb::kNoSiteToShare)), c.told ? 1 : 0);
    }
}

// Every part of the balance: last month's line 10 100.00 + paddle merchandise bought 50.00 + tipboard
// merchandise bought 40.00 - last month's line 16 30.00 - paddle prizes 175.00 - tipboard prizes 30.00
// = -45.00, so line 16 is 45.00.
TEST_F(Lg100fMerchandise, TheBalanceByHand) {
    dm->Spreader.open();
    dm->Spreader.first();
    {
        data::RecordEdit edit(dm->Spreader, data::RecordEdit::Edit);
        data::SPREADER::M49.set(dm->Spreader, m("40"));
        edit.post();
    }
    dm->Spreader.close();
    dm->FandWork.setFiltered(false);
    dm->FandWork.open();
    dm->FandWork.first();  // last month's row
    {
        data::RecordEdit edit(dm->FandWork, data::RecordEdit::Edit);
        data::FANDWORK::F18.set(dm->FandWork, m("30"));
        edit.post();
    }
    dm->FandWork.close();
    addDeal("8", {{"SITE", "002"}, {"GAME_TYPE", "2"}, {"TAX_PRIZES", "30"}, {"AMOUNT_DEP", "10"}});
    setSite("001", {{"MINN_ID", "Yes"}});
    setSite("002", {{"NEXTCHG", "Yes"}});
    const Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_EQ(r.mOld10, m("100"));
    EXPECT_EQ(r.mOld16, m("30"));
    EXPECT_TRUE(r.mLn10.isZero());
    EXPECT_EQ(r.mLn16, m("45"));
}

// ---- a month without its Form G1 ----

TEST_F(Lg100f, AMonthWithoutItsFormG1HasNoLg100f) {
    addRow("07/31/2024", {{"F01", "100"}});
    addCheck("28", "07/10/2024", "5");
    const Lg100fResult r = lg100f("07/01/2024", Lg100fFill::FromSources);
    EXPECT_FALSE(r.mFoundG);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0],
              "YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rJULY BEFORE DOING LG100F.\n\r\rPLEASE CLICK 'OK' TO "
              "CONTINUE.");
    for (int n = 1; n <= 28; ++n) EXPECT_TRUE(r.line(n).isZero()) << "line " << n;
}

// A line the form does not have is refused by name, never read from some other figure.
TEST(Lg100fLines, ALineTheFormDoesNotHaveIsRefused) {
    gcb::Lg100fLines lines;
    for (int n : {0, 29, -1}) {
        EXPECT_THROW(lines.line(n), std::out_of_range) << n;
        EXPECT_THROW(std::as_const(lines).line(n), std::out_of_range) << n;
    }
    lines.line(28) = Amount::fromDollars(5);
    EXPECT_EQ(std::as_const(lines).line(28), Amount::fromDollars(5));
}

// ---- the note of line 18 read back ----

TEST(Lg100fNote, TheApprovalTextIsTakenOffWhateverWordingOrCut) {
    const std::pair<const char*, const char*> cases[] = {
        {"Refund Line 26 Approved: 03/20/2024", "Refund"},
        {"Line 26: Approved Adjustment: 03/20/", ""},  // cut at 37
        {"RefundLine 26: Approved Adjustment: ", "Refund"},
        {"A note of thirty characters.. Line 26", "A note of thirty characters.."},  // cut in the wording
        {"Refund of the overpaid invoice 77 Lin", "Refund of the overpaid invoice 77"},  // four characters of it
        {"Refund Line 26 Approved: 03/20/2024 Line 26 Approved: 03/2", "Refund"},  // an older note's repeats
        {"See Line 26 Approved: by the board", "See Line 26 Approved: by the board"},  // the person's own text
        {"Tax Due Line 26 Approved:", "Tax Due"},  // no "28" record, no date
        {"Line 26: Approved Adjustment:", ""},       // ... and no note of line 18: the wording alone
        {" Line 26 Approved:", ""},
        {"Short note Line", "Short note Line"},  // no cut, no wording
        {"Refund Line 26 Approved: 09/19/2019", "Refund"},  // every digit of a date
        {"Refund Line 26 Approved: yes", "Refund Line 26 Approved: yes"},  // a word, no date
    };
    for (const auto& [stored, note] : cases) EXPECT_EQ(gcb::noteWithoutApproval(stored), note) << stored;
}

}  // namespace
