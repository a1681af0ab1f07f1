// The month-end upsert: a record of a kind, site and month end is found and only its amount replaced,
// or appended with the kind's texts; never a second record, never a delete.
#include "Money.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/MonthEnd.h"

using core::Date;
using namespace finance;

namespace {

using fintest::amt;
using fintest::day;

// Each test works on its own CHECKINF table, which SetUp opens under the CHK_DATE index. A test
// changes the filter or the index itself when its case needs another state.
class MonthEndUpsert : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        checkInf.setDatabaseName(folder);
        checkInf.setTableName("CHECKINF");
        checkInf.setIndexName("CHK_DATE");
        checkInf.open();
    }
    void TearDown() override {
        // Closed before the base class tears down, the reverse of the order in SetUp.
        checkInf.close();
        DataFixture::TearDown();
    }
    // Turns the filter off and leaves it off, so a filter set by a test cannot hide a second
    // record from the count. The records come in the order of the index then selected.
    std::vector<data::CheckInfoRecord> all() {
        std::vector<data::CheckInfoRecord> out;
        checkInf.setFiltered(false);
        for (checkInf.first(); !checkInf.eof(); checkInf.next()) out.push_back(data::CheckInfoRecord::read(checkInf));
        return out;
    }
    void add(const data::CheckInfoRecord& r) { data::appendRecord(checkInf, r); }

    dbf::Table checkInf;
};

// With the defaults every call names the same record, code 87, site 003, March 31, so two calls
// differing only in amount must meet in one record. Passing a site or date makes a near miss.
data::CheckInfoRecord startBank(const char* amount, const char* site = "003", Date date = day(3, 31)) {
    return monthEndRecord("87", site, date, amt(amount), "Site START-BANK Total", "Corner Bar", "12345");
}

TEST_F(MonthEndUpsert, NoRecordOfTheKindAppendsItWithTheKindsTexts) {
    EXPECT_EQ(upsertMonthEnd(checkInf, startBank("400.00")), Upserted::Appended);
    const auto records = all();
    ASSERT_EQ(records.size(), 1u);
    const data::CheckInfoRecord& r = records[0];
    EXPECT_EQ(r.ACCT_NUM, "87");
    EXPECT_EQ(r.SITE, "003");
    EXPECT_EQ(r.CHK_DATE, day(3, 31));
    EXPECT_EQ(r.CHK_AMT, amt("400.00"));
    EXPECT_EQ(r.PAY_TO, "Site START-BANK Total");
    EXPECT_EQ(r.COMMENT, "Corner Bar");
    EXPECT_EQ(r.CHAR_LIC, "12345");
    // startBank gives neither a check number nor a mark, so both must be stored blank.
    EXPECT_EQ(r.CHK_NUM, 0);
    EXPECT_EQ(r.CHK_SUB, "");
}

TEST_F(MonthEndUpsert, AnExistingRecordGetsOnlyItsAmountReplaced) {
    // Written by the other writer of the kind, with its own texts and a mark the update would not give.
    data::CheckInfoRecord other = monthEndRecord("87", "003", day(3, 31), amt("250.00"), "Start-Bank", "Bar 3", "99999");
    // These fields and the texts above differ from what startBank carries, so an update that
    // rewrote more than the amount would show.
    other.CHK_NUM = 17;
    other.CHK_SUB = "#";
    other.CLR_BY = day(4, 30);
    add(other);
    EXPECT_EQ(upsertMonthEnd(checkInf, startBank("400.00")), Upserted::Replaced);
    const auto records = all();
    ASSERT_EQ(records.size(), 1u);
    // A copy with only the amount changed, so comparing whole records covers each field that must
    // survive.
    data::CheckInfoRecord expected = other;
    expected.CHK_AMT = amt("400.00");
    EXPECT_EQ(records[0], expected);
    EXPECT_EQ(data::CheckInfoRecord::read(checkInf), expected) << "the written record is current";
}

TEST_F(MonthEndUpsert, OnlyTheSameCodeSiteAndDateIsTheSameRecord) {
    struct Case {
        const char* what;
        data::CheckInfoRecord onFile;
    };
    // Each record misses the upserted one in one part of its key: site 004 or 3 against 003, March
    // 30 or April 1 against March 31, code 86 against 87, r03 against R03. A search that dropped
    // zeros, ignored case or accepted a nearby date would answer Replaced.
    const Case cases[] = {
        {"another site", startBank("1.00", "004")},
        {"a site written without its zeros", startBank("1.00", "3")},
        {"the day before", startBank("1.00", "003", day(3, 30))},
        {"the first of the next month", startBank("1.00", "003", day(4, 1))},
        {"another code", monthEndRecord("86", "003", day(3, 31), amt("1.00"), "x", "", "12345")},
        {"the raffle pseudo-site in other case",
         monthEndRecord("89", "r03", day(3, 31), amt("1.00"), "RAFFLE Tickets Value", "", "12345")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkInf.close();
        // Without this the 9.00 record of the case before would be found and replaced.
        checkInf.emptyTable();
        checkInf.open();
        add(c.onFile);
        // The raffle case needs a counterpart with code 89, since against a start bank it would
        // differ in code as well as in letter case.
        const data::CheckInfoRecord mine = c.onFile.ACCT_NUM == "89"
            ? monthEndRecord("89", "R03", day(3, 31), amt("9.00"), "RAFFLE Tickets Value", "", "12345")
            : startBank("9.00");
        EXPECT_EQ(upsertMonthEnd(checkInf, mine), Upserted::Appended);
        const auto records = all();
        ASSERT_EQ(records.size(), 2u);
        // The sum, 1.00 + 9.00, holds in either order: by date the March 30 record comes before
        // the new one and the April 1 record after it.
        EXPECT_EQ(records[0].CHK_AMT + records[1].CHK_AMT, amt("10.00")) << "the other record is untouched";
    }
}

TEST_F(MonthEndUpsert, RerunsKeepOneRecordHoweverTheTableIsOrderedOrFiltered) {
    // Shares site and date with the start bank and differs in code, so it must keep its 75.00
    // through all the runs.
    add(monthEndRecord("00", "003", day(3, 31), amt("75.00"), "PT 1001", "", "12345"));
    upsertMonthEnd(checkInf, startBank("400.00"));
    // A filter that hides the month-end record must not make the next run append a second one.
    checkInf.setOnFilterRecord([](dbf::Table& t) { return data::CHECKINF::ACCT_NUM.get(t) != "87"; });
    checkInf.setFiltered(true);
    EXPECT_EQ(upsertMonthEnd(checkInf, startBank("410.00")), Upserted::Replaced);
    EXPECT_TRUE(checkInf.filtered()) << "the caller's filter is put back";
    checkInf.setFiltered(false);
    // In record order, without the date index.
    checkInf.setIndexName("");
    EXPECT_EQ(upsertMonthEnd(checkInf, startBank("420.00")), Upserted::Replaced);
    checkInf.setIndexName("CHK_DATE");
    const auto records = all();
    ASSERT_EQ(records.size(), 2u);
    // Both records are dated March 31, so the date index leaves them as they were appended, 00
    // first and 87 second.
    EXPECT_EQ(records[1].ACCT_NUM, "87");
    EXPECT_EQ(records[1].CHK_AMT, amt("420.00"));
    EXPECT_EQ(records[0].CHK_AMT, amt("75.00"));
}

TEST_F(MonthEndUpsert, OfTwoRecordsAlreadyOnFileTheFirstIsRewrittenAndNoneDeleted) {
    add(startBank("100.00"));
    add(startBank("200.00"));
    EXPECT_EQ(upsertMonthEnd(checkInf, startBank("300.00")), Upserted::Replaced);
    const auto records = all();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].CHK_AMT, amt("300.00"));
    EXPECT_EQ(records[1].CHK_AMT, amt("200.00"));
    // The result is the place of the first match, not a count: two records match and it is 1. With
    // none it is 0, here for February 29, a real day in 2024.
    EXPECT_EQ(findMonthEnd(checkInf, "87", "003", day(3, 31)), 1);
    EXPECT_EQ(findMonthEnd(checkInf, "87", "003", day(2, 29)), 0);
}

}  // namespace
