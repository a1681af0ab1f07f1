// Saving an LG100F: one row and one profit carry-over record per month, edited by every later save;
// the notes and the approval text of line 26; the statement total; nothing without the Form G1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Lg100fFixture.h"
#include "data/Settings.h"
#include "gcb/GcbEfile.h"
#include "support/SaveTables.h"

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

// March worked by hand, every line a figure of its own: each line is stored in its own field of the
// row (lines 4, 12, 19 and 20 in none), the month computed again shows every line as saved, and the
// F record the Board receives carries each line in its own place, the four totals worked out from the
// stored lines.
TEST_F(Lg100fSave, EveryLineHasItsOwnFieldInTheRowAndItsOwnPlaceInTheFRecord) {
    addCheck("29", "02/29/2024", "40", {{"SITE", "000"}});  // line 25
    addCheck("28", "03/25/2024", "25", {{"SITE", "000"}});  // line 26
    const Lg100fResult r = march([](Lg100fResult& l) {
        for (int n : {6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18}) l.line(n) = Amount::fromDollars(n);
        l.mLn1 = usd("4000");
        l.mLn2 = usd("250");
        l.mLn3 = usd("100");
    });
    save(r, "03/31/2024");
    struct Line {
        int line;
        const char* field;  // "" when the line is not stored
        const char* figure;
    };
    const Line lines[] = {
        {1, "F01", "4000.00"}, {2, "F02", "250.00"}, {3, "F04", "100.00"},
        {4, "", "4150.00"},     // 4000 + 250 - 100
        {5, "F15A", "150.00"},  // the Form G1's start banks
        {6, "F07", "6.00"},    {7, "F08", "7.00"},   {8, "F09", "8.00"},   {9, "F10", "9.00"},
        {10, "F11", "10.00"},  {11, "F12", "11.00"},
        {12, "", "201.00"},  // 150 + 6 + 7 + 8 + 9 + 10 + 11
        {13, "F15", "13.00"},  {14, "F16", "14.00"}, {15, "F17", "15.00"}, {16, "F18", "16.00"},
        {17, "F13", "17.00"},  {18, "F19", "18.00"},
        {19, "", "93.00"},    // 13 + 14 + 15 + 16 + 17 + 18
        {20, "", "4258.00"},  // 4150 + 201 - 93
        {21, "F21", "1000.00"}, {22, "F22", "200.00"}, {23, "F23", "300.00"},
        {24, "F24", "500.00"},  // 1000 - 200 - 300
        {25, "F25", "40.00"},   {26, "F26", "25.00"},
        {27, "F27", "565.00"},   // 500 + 40 + 25
        {28, "F28", "3693.00"},  // 4258 - 565
    };
    // The row's amount fields by name.
    std::map<std::string, Amount> stored;
    dbf::Table& t = dm->FandWork;
    t.setFiltered(false);
    t.open();
    ASSERT_EQ(t.recordCount(), 1);
    t.first();
    for (const dbf::FieldDef& d : t.fieldDefs())
        if (d.name.rfind("F", 0) == 0 && d.name.rfind("FNOTE", 0) != 0 && d.name != "FORW")
            stored[d.name] = t.field(d.name).asAmount();
    t.close();
    const Lg100fResult again = lg100f("03/01/2024");
    ASSERT_TRUE(again.mFoundF);
    // The F record split at its commas, as the Board's reader splits it.
    std::vector<std::string> f(1);
    for (char c : gcb::GcbEfileWriter("12345", gcb::efileMonth(3, 2024)).fRecord(rows()[0])) {
        if (c == ',') f.emplace_back();
        else f.back() += c;
    }
    ASSERT_EQ(f.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(f.begin(), f.begin() + 4), (std::vector<std::string>{"F", "12345", "03", "2024"}));
    for (const Line& l : lines) {
        SCOPED_TRACE("line " + std::to_string(l.line));
        EXPECT_EQ(r.line(l.line), m(l.figure));
        if (*l.field) EXPECT_EQ(stored[l.field], m(l.figure)) << l.field;
        EXPECT_EQ(again.line(l.line), m(l.figure));
        EXPECT_EQ(f[3 + l.line], l.figure);
    }
    // No other amount field of the row holds anything.
    for (const auto& [name, amount] : stored) {
        const bool aLine = std::any_of(std::begin(lines), std::end(lines), [&](const Line& l) { return name == l.field; });
        if (!aLine) EXPECT_TRUE(amount.isZero()) << name;
    }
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

// The financial records left open in check number order (as the invoice entry leaves them after
// looking a check up) and the saved rows left in record order and filtered to the star rating
// worksheet's rows: saving again still finds the month's "29" and its row by their date and edits them.
TEST_F(Lg100fSave, ASaveAfterTheTablesWereLeftInAnotherOrderEditsTheMonthsOwn) {
    save(march(), "03/31/2024");
    addCheck("28", "03/25/2024", "25", {{"SITE", "000"}});
    const Lg100fResult r = march([](Lg100fResult& l) { l.mLn1 = usd("100"); });
    dm->CheckInfo.open();
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->FandWork.open();
    dm->FandWork.setIndexName("");
    dm->mFORW = "R";
    dm->mTestType = 1;  // the rows of one kind
    dm->FandWork.setFiltered(true);
    gcb::Lg100fSaveInput in;
    in.monthEnd = date("03/31/2024"), in.ln26Date = r.mLn26Date, in.foundG = true, in.orgLic = "12345";
    in.today = date("04/22/2024");
    EXPECT_EQ(gcb::saveLg100f(*dm, r, in), Lg100fSaved::Edited);
    dm->closeAll();

    const auto carry = records("29", "03/31/2024");
    ASSERT_EQ(carry.size(), 1u);
    EXPECT_EQ(std::get<2>(carry[0]), m("525"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].F01, m("100"));
    EXPECT_EQ(rows()[0].F27, m("525"));
}

// The row keeps the licence it was made under: a later save, under the organization's new licence
// number, edits its lines and leaves the licence as it was.
TEST_F(Lg100fSave, AnEditedRowKeepsTheLicenceItWasMadeUnder) {
    save(march(), "03/31/2024");
    const Lg100fResult r = march([](Lg100fResult& l) { l.mLn1 = usd("100"); });
    gcb::Lg100fSaveInput in;
    in.monthEnd = date("03/31/2024"), in.foundG = true, in.orgLic = "54321", in.today = date("04/22/2024");
    EXPECT_EQ(gcb::saveLg100f(*dm, r, in), Lg100fSaved::Edited);
    dm->closeAll();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].CHAR_LIC, "12345");
    EXPECT_EQ(rows()[0].F01, m("100"));
    EXPECT_EQ(rows()[0].RECDATE, date("04/22/2024"));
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

// An organization whose settings hold no record yet: the month is saved, and line 1 is kept nowhere
// else (no settings record is made by the save).
TEST_F(Lg100fSave, WithoutASettingsRecordTheMonthIsSavedAndNoSettingsRecordMade) {
    dm->FlagNote.open();
    dm->FlagNote.emptyTable();
    dm->closeAll();
    EXPECT_EQ(save(march([](Lg100fResult& l) { l.mLn1 = usd("4321.09"); }), "03/31/2024"), Lg100fSaved::Appended);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].F01, m("4321.09"));
    EXPECT_EQ(records("29", "03/31/2024").size(), 1u);
    dm->FlagNote.open();
    EXPECT_TRUE(dm->FlagNote.isEmpty());
    dm->closeAll();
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

namespace {

// The first save of the month (the "29" carry-over, the row and the statement total appended or set)
// and a second save editing them: whole or not at all on a full disk and after a crash.
TEST_F(Lg100fSave, TheSaveIsWholeOrNotAtAll) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second save" : "first save");
        if (second) save(march(), "03/31/2024");
        const Lg100fResult r = march([&](Lg100fResult& l) { l.mLn1 = usd(second ? "2000" : "1234.56"); });
        gcb::Lg100fSaveInput in;
        in.monthEnd = date("03/31/2024"), in.foundG = true, in.orgLic = "12345", in.today = date("04/22/2024");
        test::expectWholeOrNothing(
            {folder, test::throwing([&] { gcb::saveLg100f(*dm, r, in); }), [&] { dm->closeAll(); }, ""},
            second ? "LG100F second save" : "LG100F first save");
        EXPECT_EQ(records("29", "03/31/2024").size(), 1u);
        EXPECT_EQ(rows().size(), 1u);
        EXPECT_EQ(settings().RONBANKS, usd(second ? "2000" : "1234.56"));
    }
}

}  // namespace
