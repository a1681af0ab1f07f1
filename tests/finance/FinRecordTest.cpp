// Financial records written from the entry fields: new records, stored records reached by their record
// number, the clearing date, the bar rent shortage pair.
#include "Money.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/FinRecord.h"

using core::Date;
using namespace finance;

namespace {

using fintest::amt;
using fintest::day;

// Base entry that the tests vary: use line "00", site "003" and mark "*". Check number and comment
// keep the defaults of FinEntry, so a test that depends on them sets them itself.
FinEntry deposit(const char* amount, const char* payTo) {
    FinEntry e;
    e.date = day(3, 12);
    e.payTo = payTo;
    e.amount = amt(amount);
    e.useLine = "00";
    e.site = "003";
    e.mark = "*";
    return e;
}

class FinRecords : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // DataFixture::SetUp has to run first, because folder comes from the base fixture.
        checkInf.setDatabaseName(folder);
        checkInf.setTableName("CHECKINF");
        checkInf.open();
    }
    void TearDown() override {
        checkInf.close();
        DataFixture::TearDown();
    }
    // Moves the cursor of the shared checkInf, so a test that still needs the current record
    // number takes it before calling this.
    data::CheckInfoRecord record(std::int64_t recNo) {
        checkInf.gotoBookmark(recNo);
        return data::CheckInfoRecord::read(checkInf);
    }

    dbf::Table checkInf;
};

TEST_F(FinRecords, ANewRecordCarriesTheLicenceAndNoClearingDate) {
    FinEntry e = deposit("12.50", "Raffle");
    e.useLine = "90";  // a deposit of a site account keeps no mark
    appendFinRecord(checkInf, e, "12345");
    const data::CheckInfoRecord r = record(1);
    EXPECT_EQ(r.CHAR_LIC, "12345");
    // The entry came in with the mark "*", so the empty value shows that appendFinRecord drops it
    // for use line "90".
    EXPECT_EQ(r.CHK_SUB, "");
    EXPECT_EQ(r.CLR_BY, Date::nullDate());
    EXPECT_EQ(r.CHK_AMT, amt("12.50"));
    EXPECT_EQ(r.SITE, "003");
}

TEST_F(FinRecords, TwoDepositsOfOneDateAreEachEdited) {
    appendFinRecord(checkInf, deposit("100.00", "PT 1001"), "12345");
    appendFinRecord(checkInf, deposit("200.00", "PT 1002"), "12345");
    // Both deposits share date, use line and site. Record 2 is edited before record 1, so a save
    // that looked for the first record of that date would change the 100.00 and be noticed.
    ASSERT_TRUE(saveFinRecord(checkInf, 2, deposit("250.00", "PT 1002"), "12345"));
    EXPECT_EQ(record(1).CHK_AMT, amt("100.00"));
    EXPECT_EQ(record(2).CHK_AMT, amt("250.00"));
    ASSERT_TRUE(saveFinRecord(checkInf, 1, deposit("150.00", "PT 1001"), "12345"));
    EXPECT_EQ(record(1).CHK_AMT, amt("150.00"));
    EXPECT_EQ(record(2).CHK_AMT, amt("250.00"));
    EXPECT_EQ(checkInf.recordCount(), 2);
}

TEST_F(FinRecords, AnEditedClearedRecordKeepsItsClearingDate) {
    struct Case {
        const char* mark;
        Date clearedBy;
    };
    const Date cleared = day(3, 31);
    // Saving with an empty mark or "#" leaves the clearing date alone, while "*" resets it to the
    // null date. Each pass appends its own record, so no case sees the result of another.
    for (const Case& c : {Case{"", cleared}, Case{"#", cleared}, Case{"*", Date::nullDate()}}) {
        SCOPED_TRACE(c.mark);
        FinEntry e = deposit("100.00", "PT 1001");
        e.mark = "";
        appendFinRecord(checkInf, e, "12345");
        // The append leaves the table on the new record, whose number is taken here before
        // anything moves the cursor.
        const std::int64_t recNo = checkInf.recNo();
        {
            // The block ends this edit before saveFinRecord writes to the same table.
            data::RecordEdit edit(checkInf, data::RecordEdit::Edit);
            data::CHECKINF::CLR_BY.set(checkInf, cleared);  // cleared by the March reconciliation
            edit.post();
        }
        e.amount = amt("101.00");
        e.mark = c.mark;
        ASSERT_TRUE(saveFinRecord(checkInf, recNo, e, "12345"));
        EXPECT_EQ(record(recNo).CLR_BY, c.clearedBy);
        EXPECT_EQ(record(recNo).CHK_AMT, amt("101.00"));
    }
}

TEST_F(FinRecords, ARecordThatIsGoneIsNotWritten) {
    appendFinRecord(checkInf, deposit("100.00", "PT 1001"), "12345");
    appendFinRecord(checkInf, deposit("200.00", "PT 1002"), "12345");
    checkInf.gotoBookmark(1);
    checkInf.deleteRecord();
    // Record 1 was deleted and record 3 never existed. Both saves return false and must neither
    // append nor touch record 2, which keeps its number after the deletion.
    EXPECT_FALSE(saveFinRecord(checkInf, 1, deposit("1.00", "X"), "12345"));
    EXPECT_FALSE(saveFinRecord(checkInf, 3, deposit("1.00", "X"), "12345"));
    EXPECT_EQ(checkInf.recordCount(), 1);
    EXPECT_EQ(record(2).CHK_AMT, amt("200.00"));
}

TEST(FinRecordShown, ARecordWithoutADateShowsTodayAndOthersTheirOwn) {
    // The current day is passed in, so the result does not depend on the clock.
    const Date today = day(12, 12, 2026);
    data::CheckInfoRecord r;
    // A default Date and the null date both count as no date.
    for (const Date stored : {Date(), Date::nullDate()}) {
        r.CHK_DATE = stored;
        EXPECT_EQ(entryOf(r, today).date, today);
    }
    for (const Date stored : {day(12, 31, 1999), day(1, 2, 2000), day(3, 12)}) {
        r.CHK_DATE = stored;
        EXPECT_EQ(entryOf(r, today).date, stored);
    }
}

TEST(FinRecordShown, AStoredRecordShowsEachOfItsFields) {
    data::CheckInfoRecord r;
    r.CHAR_LIC = "12345";
    r.CHK_NUM = 4711;
    r.CHK_SUB = "#";
    r.CHK_DATE = day(3, 12);
    r.PAY_TO = "Bar X";
    r.CHK_AMT = amt("1234.56");
    // The leading blank is part of the use line and must survive into the entry.
    r.ACCT_NUM = " H";
    r.SITE = "003";
    r.COMMENT = "Based on March results";
    const FinEntry e = entryOf(r, day(12, 12, 2026));
    EXPECT_EQ(e.checkNumber, 4711);
    EXPECT_EQ(e.mark, "#");
    EXPECT_EQ(e.date, day(3, 12));
    EXPECT_EQ(e.payTo, "Bar X");
    EXPECT_EQ(e.amount, amt("1234.56"));
    EXPECT_EQ(e.useLine, " H");
    EXPECT_EQ(e.site, "003");
    EXPECT_EQ(e.comment, "Based on March results");
}

TEST(FinRecordShortage, TheReimbursementAndRentPair) {
    FinEntry rent = deposit("500.00", "Bar X");
    rent.useLine = " H";
    rent.comment = "Based on March results";
    // Both records take the shortage of 40.00, not the 500.00 of the rent entry. Site, date and
    // comment are copied from the entry, but its payee "Bar X" is replaced and its mark "*" is
    // dropped.
    const auto pair = shortageRecords(rent, amt("40.00"), "12345");
    ASSERT_EQ(pair.size(), 2u);
    // The order is fixed: " M" comes first, then the rent line " H".
    EXPECT_EQ(pair[0].ACCT_NUM, " M");
    EXPECT_EQ(pair[1].ACCT_NUM, " H");
    for (const data::CheckInfoRecord& r : pair) {
        EXPECT_EQ(r.CHK_AMT, amt("40.00"));
        EXPECT_EQ(r.PAY_TO, "SHORTAGE (withheld) report");
        EXPECT_EQ(r.CHK_NUM, 0);
        EXPECT_EQ(r.CHK_SUB, "");
        EXPECT_EQ(r.SITE, "003");
        EXPECT_EQ(r.CHK_DATE, day(3, 12));
        EXPECT_EQ(r.COMMENT, "Based on March results");
        EXPECT_EQ(r.CHAR_LIC, "12345");
        EXPECT_TRUE(r.CLR_BY.isEmpty());
    }
}

}  // namespace
