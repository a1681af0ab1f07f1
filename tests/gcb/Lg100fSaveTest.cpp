// Saving an LG100F: one row and one profit carry-over record per month, edited by every later save;
// the notes and the approval text of line 26; the statement total; nothing without the Form G1.
#include <gtest/gtest.h>

#include "Lg100fFixture.h"
#include "data/Settings.h"

using core::Amount;
using gcb::Lg100fFill;
using gcb::Lg100fResult;
using gcb::Lg100fSaved;

namespace {

class Lg100fSave : public lg100ftest::Lg100fFixture {
protected:
    void SetUp() override {
        Lg100fFixture::SetUp();
        addG1("03/31/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}, {"M23", "150"}});
    }
    static Amount m(const char* text) { return usd(text); }
    // The month's LG100F as the dialog computes it, with `edit` applied as the window would.
    Lg100fResult march(const std::function<void(Lg100fResult&)>& edit = {}) {
        Lg100fResult r = lg100f("03/01/2024", Lg100fFill::FromSources);
        if (edit) edit(r);
        r.computeTotals();
        return r;
    }
};

TEST_F(Lg100fSave, AFirstSaveMakesOneRowAndOneCarryOverASecondEditsBoth) {
    Lg100fResult r = march([](Lg100fResult& l) {
        l.mLn1 = usd("4321.09");
        l.mLn14 = usd("-12.5");
        l.mLn17 = usd("40");
    });
    EXPECT_EQ(save(r, "03/31/2024"), Lg100fSaved::Appended);
    ASSERT_EQ(rows().size(), 1u);
    data::FandWorkRecord row = rows()[0];
    EXPECT_EQ(row.CHAR_LIC, "12345");
    EXPECT_EQ(row.MONTHEND, date("03/31/2024"));
    EXPECT_EQ(row.RECDATE, date("04/20/2024"));
    EXPECT_EQ(row.F01, m("4321.09"));
    EXPECT_EQ(row.F16, m("-12.5"));
    EXPECT_EQ(row.F13, m("40"));
    EXPECT_EQ(row.F15A, m("150"));
    EXPECT_EQ(row.F21, m("1000"));
    EXPECT_EQ(row.F22, m("200"));
    EXPECT_EQ(row.F27, m("500"));
    EXPECT_EQ(row.F28, r.mLn28);
    auto carry = records("29", "03/31/2024");
    ASSERT_EQ(carry.size(), 1u);
    EXPECT_EQ(std::get<0>(carry[0]), "000");
    EXPECT_EQ(std::get<1>(carry[0]), "PROFIT CARRY-OVER this month");
    EXPECT_EQ(std::get<2>(carry[0]), m("500"));
    EXPECT_EQ(settings().RONBANKS, m("4321.09"));

    // Saved again with lines changed: the same row and record, nothing added.
    r = lg100f("03/01/2024", Lg100fFill::FromSources);
    EXPECT_TRUE(r.mFoundF);
    EXPECT_EQ(r.mLn14, m("-12.5"));
    addCheck("28", "03/25/2024", "25", {{"SITE", "000"}});
    r = lg100f("03/01/2024", Lg100fFill::FromSources);
    r.mLn1 = m("4000");
    r.computeTotals();
    EXPECT_EQ(save(r, "03/31/2024", "04/22/2024"), Lg100fSaved::Edited);
    ASSERT_EQ(rows().size(), 1u);
    row = rows()[0];
    EXPECT_EQ(row.RECDATE, date("04/22/2024"));
    EXPECT_EQ(row.F01, m("4000"));
    EXPECT_EQ(row.F27, m("525"));
    carry = records("29", "03/31/2024");
    ASSERT_EQ(carry.size(), 1u);
    EXPECT_EQ(std::get<2>(carry[0]), m("525"));
    // ... and next month's line 25 follows.
    addG1("04/30/2024");
    EXPECT_EQ(lg100f("04/01/2024").mLn25, m("525"));
}

TEST_F(Lg100fSave, AHandEditedCarryOverIsUpdatedInPlace) {
    addCheck("29", "03/31/2024", "1", {{"SITE", "001"}, {"PAY_TO", "my own carry-over"}});
    save(march(), "03/31/2024");
    const auto carry = records("29", "03/31/2024");
    ASSERT_EQ(carry.size(), 1u);
    EXPECT_EQ(carry[0], std::make_tuple(std::string("001"), std::string("my own carry-over"), m("500")));
}

struct NoteCase {
    const char* name;
    const char* line18;
    bool adjustment;     // a "28" record on the 25th
    const char* note;
    const char* first;   // FNOTE2 after the first save ("{date}": the adjustment's)
    const char* second;  // after later saves
};

TEST_F(Lg100fSave, TheLine18NoteAndTheApprovalTextOfLine26) {
    const NoteCase cases[] = {
        {"line 26 is 0", "10", false, "Underpaid invoice", "Underpaid invoice", "Underpaid invoice"},
        {"line 18 is 0", "0", true, "Underpaid invoice", "Line 26: Approved Adjustment: {date}",
         " Line 26 Approved: {date}"},
        {"both", "10", true, "Underpaid", "UnderpaidLine 26: Approved Adjustment", "Underpaid Line 26 Approved: {date}"},
        {"cut at 37", "10", true, "Underpaid invoice of distributor", "Underpaid invoice of distributorLine",
         "Underpaid invoice of distributor Line"},
        {"under four characters left out", "10", true, "Underpaid invoice to the distribut",
         "Underpaid invoice to the distribut", "Underpaid invoice to the distribut"},
    };
    int month = 4;
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A month of its own per case.
        const core::Date first = core::Date::fromYmd(2024, month++, 1);
        const std::string end = first.lastOfMonth().toString(), on25 = first.addDays(24).toString();
        // "{date}" stands for the adjustment's date; the stored text is cut at 37.
        const auto withDate = [&](std::string text) {
            const std::size_t at = text.find("{date}");
            if (at != std::string::npos) text.replace(at, 6, on25);
            return text.substr(0, 37);
        };
        addG1(end);
        if (c.adjustment) addCheck("28", on25, "25", {{"SITE", "000"}});
        Lg100fResult r = lg100f(first.toString(), Lg100fFill::FromSources);
        r.mLn18 = usd(c.line18);
        r.mFnote2 = c.note;
        r.computeTotals();
        save(r, end);
        const auto noteOf = [&] {
            for (const data::FandWorkRecord& row : rows())
                if (row.MONTHEND == first.lastOfMonth()) return row.FNOTE2;
            return std::string("no row");
        };
        EXPECT_EQ(noteOf(), withDate(c.first));
        // Each further save reads the note back and stores it with one approval text.
        for (int i = 0; i < 3; ++i) save(lg100f(first.toString(), Lg100fFill::FromSources), end);
        EXPECT_EQ(noteOf(), withDate(c.second));
    }
    EXPECT_EQ(rows().size(), std::size(cases));
}

// The month's other rows and records stay out of the save: the star rating worksheet's row of the same
// month end ("R") is neither taken for the LG100F row nor changed, and a site's records that another
// window left filtered hide no carry-over, so a second save still edits the one "29".
TEST_F(Lg100fSave, TheStarRatingRowAndAFilterLeftOnTheRecordsAreNotTakenForTheMonthsOwn) {
    addRow("03/31/2024", {{"FORW", "R"}, {"F01", "77"}, {"SITE", "000"}});
    save(march(), "03/31/2024");
    const Lg100fResult r = march([](Lg100fResult& l) { l.mLn1 = usd("100"); });
    dm->mTestType = 5;  // the financial records of site 001 only
    dm->mSITE = "001";
    dm->CheckInfo.open();
    dm->CheckInfo.setFiltered(true);
    const gcb::Lg100fSaveInput in = [&] {
        gcb::Lg100fSaveInput i;
        i.monthEnd = date("03/31/2024"), i.foundG = true, i.orgLic = "12345", i.today = date("04/22/2024");
        return i;
    }();
    EXPECT_EQ(gcb::saveLg100f(*dm, r, in), Lg100fSaved::Edited);
    dm->closeAll();

    EXPECT_EQ(records("29", "03/31/2024").size(), 1u);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].F01, m("100"));
    dm->FandWork.open();
    int starRows = 0;
    for (dm->FandWork.first(); !dm->FandWork.eof(); dm->FandWork.next())
        if (data::FANDWORK::FORW.get(dm->FandWork) == "R") {
            ++starRows;
            EXPECT_EQ(data::FANDWORK::F01.get(dm->FandWork), m("77"));
        }
    dm->FandWork.close();
    EXPECT_EQ(starRows, 1);
}

TEST_F(Lg100fSave, TheNoteOfLine11OnlyWithLine11) {
    save(march([](Lg100fResult& l) { l.mFnote1 = "Refund due"; }), "03/31/2024");
    EXPECT_EQ(rows()[0].FNOTE1, "");
    save(march([](Lg100fResult& l) {
             l.mLn11 = usd("5");
             l.mFnote1 = "Refund due";
         }),
         "03/31/2024");
    EXPECT_EQ(rows()[0].FNOTE1, "Refund due");
}

TEST_F(Lg100fSave, NothingIsSavedWithoutTheMonthsFormG1) {
    setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("77"); });
    const Lg100fResult r = lg100f("05/01/2024", Lg100fFill::FromSources);
    ASSERT_FALSE(r.mFoundG);
    Lg100fResult typed = r;
    typed.mLn1 = m("1234");
    EXPECT_EQ(save(typed, "05/31/2024"), Lg100fSaved::Nothing);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(records("29", "05/31/2024").empty());
    EXPECT_EQ(settings().RONBANKS, m("77"));
}

}  // namespace
