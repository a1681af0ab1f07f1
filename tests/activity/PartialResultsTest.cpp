// Partial results of open deals: an entry's effect on its deal, its log row and deposit record, the
// summary's totals and total records, and the chips in transit of a tri-wheel.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "activity/PartialResults.h"
#include "data/Schemas.h"
#include "data/RecordEdit.h"
#include "support/BaseFiles.h"

using namespace activity;
using core::Amount;
using core::Date;

namespace {

// The parse result is dereferenced unchecked, so callers must pass text that Amount::fromTyped
// accepts. The empty text used in one entry further down has to count as nothing paid in.
Amount money(const char* t) { return *Amount::fromTyped(t); }
Date day(int y, int m, int d) { return Date::fromYmd(y, m, d); }

// The deal starts with prizes of 10.00 and a deposit of 5.00 instead of zero, so a test can tell
// an amount added to the deal from one that replaces it. Tests that need another price set
// pricePerPlay on the returned copy.
PartialDeal dealOf(const char* serial, int code, std::int64_t unsold, const char* form = "PD-1",
                   const char* site = "001") {
    PartialDeal d;
    d.deal.SERIAL_NUM = serial;
    d.deal.GAME_TYPE = code;
    d.deal.UNSOLD_TIC = unsold;
    d.deal.MANF_FORM = form;
    d.deal.SITE = site;
    d.deal.TAX_PRIZES = money("10.00");
    d.deal.AMOUNT_DEP = money("5.00");
    d.playsPerDeal = 1000;
    d.pricePerPlay = money("1.00");
    d.remainingPlays = unsold;
    return d;
}

// Choice, outstanding and merchandise stay at their defaults here; a test that depends on one sets
// it on the result. The fixed date and licence number reappear in the log row, where the tests
// look for them.
PartialEntryInput entry(const char* paidIn, const char* prizes, const char* deposit, std::int64_t spins = 0) {
    PartialEntryInput in;
    in.paidIn = money(paidIn);
    in.prizes = money(prizes);
    in.deposit = money(deposit);
    in.spinsMade = spins;
    in.entryDate = day(2026, 3, 7);
    in.orgLic = "12345";
    return in;
}

// A spin takes 30 tickets off a plain paddle wheel, and the unsold count may reach 0 but not pass
// it. The same wheel is entered twice: enter returns the changed deal in its result and leaves its
// argument as it was, so the second call starts from 90 again.
TEST(PartialEntry, APaddleWheelSellsBySpinsAndOffersTheCloseWhenSoldOut) {
    const PartialDeal wheel = dealOf("      90", 3, 90);
    // 90 unsold tickets at 30 a spin make 3 spins.
    EXPECT_EQ(PartialEntryCalc::spinsAvailable(wheel.deal), 3);
    // Four spins would need 120 tickets with 90 left, so the entry is refused.
    PartialEntryResult r = PartialEntryCalc::enter(wheel, entry("0", "0", "50.00", 4));
    EXPECT_TRUE(r.refusedSpins);
    EXPECT_NE(r.refusal.find("TOO MANY SPINS"), std::string::npos);
    r = PartialEntryCalc::enter(wheel, entry("0", "0", "50.00", 3));
    EXPECT_TRUE(r.refusal.empty());
    EXPECT_EQ(r.deal.UNSOLD_TIC, 0);
    EXPECT_TRUE(r.nothingUnsold);
    // On the log row of a paddle deal UNSOLD_TIC holds the spins made in this entry, not the
    // tickets left, and INVOICE holds as text the spins still available.
    EXPECT_EQ(r.logRow.UNSOLD_TIC, 3);
    EXPECT_EQ(r.logRow.INVOICE, "0");

    // Every paddle code is checked, not only 3: a booth wheel (30) cannot go below 0 either.
    EXPECT_TRUE(PartialEntryCalc::enter(dealOf("      91", 30, 60), entry("0", "0", "1.00", 3)).refusedSpins);
    // 95 less 2 spins of 30 leaves 35 tickets. That is one more whole spin, so INVOICE reads "1",
    // and since tickets remain the close is not offered.
    r = PartialEntryCalc::enter(dealOf("      91", 30, 95), entry("0", "0", "1.00", 2));
    EXPECT_EQ(r.deal.UNSOLD_TIC, 35);
    EXPECT_FALSE(r.nothingUnsold);
    EXPECT_EQ(r.logRow.INVOICE, "1");

    // A tri-wheel sells by the page, five tickets each.
    const PartialDeal tri = dealOf("      92", 3, 90, "GT-1TW1-A");
    // The form tells a tri-wheel from a plain wheel here, as the code is 3 for both. 90 tickets at
    // five a page make 18 pages.
    EXPECT_EQ(PartialEntryCalc::madeAvailable(tri.deal), 18);
    r = PartialEntryCalc::enter(tri, entry("0", "0", "40.00", 5));
    // Five pages take 25 tickets: 90 - 25 = 65, which leaves 13 pages for INVOICE. Nineteen pages
    // would be one more than the 18 available.
    EXPECT_EQ(r.deal.UNSOLD_TIC, 65);
    EXPECT_EQ(r.logRow.INVOICE, "13");
    EXPECT_TRUE(PartialEntryCalc::enter(tri, entry("0", "0", "40.00", 19)).refusedSpins);
}

// Follows one pull-tab entry into the three places it reaches: the deal's running amounts, the log
// row and the deposit record.
TEST(PartialEntry, TheEntryAddsToTheDealAndLogsItsRow) {
    PartialDeal pull = dealOf("     101", 10, 400, "PT-1", "003");
    PartialEntryInput in = entry("100.00", "70.00", "30.00");
    // EachDeposit is what makes enter fill depositRecord; the DealOnly choice at the end of this
    // test leaves it empty.
    in.choice = PartialDeposit::EachDeposit;
    in.outstanding = true;
    PartialEntryResult r = PartialEntryCalc::enter(pull, in);
    ASSERT_TRUE(r.refusal.empty());
    // Prizes and deposit add to what the deal already held: 10.00 + 70.00 = 80.00 and 5.00 + 30.00
    // = 35.00.
    EXPECT_EQ(r.deal.TAX_PRIZES, money("80.00"));
    EXPECT_EQ(r.deal.AMOUNT_DEP, money("35.00"));
    EXPECT_EQ(r.deal.UNSOLD_TIC, 400);  // a pull-tab's unsold does not follow the paid-in
    // The log row uses the deal columns with other meanings: TAX_PRIZES holds the paid-in,
    // AMOUNT_DEP the prizes and ADD_PRIZES the deposit. Code that reads the log must not take
    // AMOUNT_DEP for the deposit.
    EXPECT_EQ(r.logRow.TAX_PRIZES, money("100.00"));
    EXPECT_EQ(r.logRow.AMOUNT_DEP, money("70.00"));
    EXPECT_EQ(r.logRow.ADD_PRIZES, money("30.00"));
    EXPECT_EQ(r.logRow.SITE, "003");
    EXPECT_EQ(r.logRow.DIST_LIC, kPartialLogMark);
    EXPECT_EQ(r.logRow.DATE_DEPOS, day(2026, 3, 7));
    // A deal that does not sell by spins has no spins left to show, so the column is empty, not
    // "0".
    EXPECT_TRUE(r.logRow.INVOICE.empty());
    ASSERT_TRUE(r.depositRecord);
    EXPECT_EQ(r.depositRecord->CHK_AMT, money("30.00"));
    EXPECT_EQ(r.depositRecord->ACCT_NUM, "00");
    EXPECT_EQ(r.depositRecord->SITE, "003");
    EXPECT_EQ(r.depositRecord->CHK_SUB, "*");
    // The serial is trimmed of its leading blanks and marked with "#"; a total record lists its
    // serials without the mark.
    EXPECT_EQ(r.depositRecord->COMMENT, "#101");
    EXPECT_EQ(r.addedToTotal, money("30.00"));

    // A negative deposit is recorded signed, as the deal's deposit falls.
    r = PartialEntryCalc::enter(pull, [&] { auto i = in; i.deposit = money("-12.00"); return i; }());
    // The lambda changes a copy of the input, so the later checks still enter 30.00. The deal
    // again starts from its 5.00, and 5.00 - 12.00 = -7.00.
    EXPECT_EQ(r.depositRecord->CHK_AMT, money("-12.00"));
    EXPECT_EQ(r.deal.AMOUNT_DEP, money("-7.00"));

    // With merchandise the gross counts, and the deal-only choice writes no record.
    in.merchandise = true;
    in.choice = PartialDeposit::DealOnly;
    r = PartialEntryCalc::enter(pull, in);
    EXPECT_FALSE(r.depositRecord);
    // The gross is deposit plus prizes, 30.00 + 70.00. It equals the paid-in in this entry, but
    // the merchandise summary below has a row with no paid-in that tells the two apart.
    EXPECT_EQ(r.addedToTotal, money("100.00"));

    // An entry is refused when paid-in, prizes and deposit all come to nothing; an empty field
    // counts the same as a zero.
    EXPECT_EQ(PartialEntryCalc::enter(pull, entry("", "0", "0.00")).refusal,
              "NOTHING TO SAVE YET.\n\r\rCLICK 'OK' TO CONTINUE.");
}

TEST(PartialEntry, EveryCodeOfAFamilySellsAsItsFamily) {
    // 91 unsold tickets, three spins made: a paddle wheel of any code keeps 1 ticket (no close offered
    // yet); the other families' unsold stays and their log row holds no spins.
    const struct {
        int code;
        std::int64_t spins;
        // The tickets expected on the deal after the entry: 91 - 3 * 30 = 1 for a paddle wheel,
        // and an unchanged 91 for the others.
        std::int64_t unsold;
        std::int64_t logged;
        // The text expected in INVOICE. "0" means a paddle wheel with less than a whole spin left,
        // while the empty text means a family that is not sold by spins.
        const char* remain;
    } cases[] = {
        {3, 3, 1, 3, "0"}, {13, 3, 1, 3, "0"}, {23, 3, 1, 3, "0"}, {30, 3, 1, 3, "0"}, {1, 0, 91, 0, ""},
        {2, 0, 91, 0, ""}, {12, 0, 91, 0, ""}, {20, 0, 91, 0, ""}, {22, 0, 91, 0, ""},
    };
    for (const auto& c : cases) {
        const PartialEntryResult r =
            PartialEntryCalc::enter(dealOf("      91", c.code, 91), entry("0", "0", "30.00", c.spins));
        ASSERT_TRUE(r.refusal.empty()) << c.code;
        EXPECT_EQ(r.deal.UNSOLD_TIC, c.unsold) << c.code;
        EXPECT_FALSE(r.nothingUnsold) << c.code;
        EXPECT_EQ(r.logRow.UNSOLD_TIC, c.logged) << c.code;
        EXPECT_EQ(r.logRow.INVOICE, c.remain) << c.code;
        EXPECT_EQ(r.logRow.CHAR_LIC, "12345") << c.code;
    }
    // 60 tickets hold two spins, so a third is refused for these paddle codes as well.
    EXPECT_TRUE(PartialEntryCalc::enter(dealOf("      13", 13, 60), entry("0", "0", "1.00", 3)).refusedSpins);
    EXPECT_TRUE(PartialEntryCalc::enter(dealOf("      23", 23, 60), entry("0", "0", "1.00", 3)).refusedSpins);
}

// Each input has a single amount that is not zero, which is enough for an entry. The checks also
// pin which log column each of the three amounts goes to.
TEST(PartialEntry, AnyOneAmountMakesAnEntry) {
    const PartialDeal pull = dealOf("     101", 1, 400, "PT-1");
    for (const PartialEntryInput& in :
         {entry("100.00", "0", "0"), entry("0", "70.00", "0"), entry("0", "0", "30.00")}) {
        const PartialEntryResult r = PartialEntryCalc::enter(pull, in);
        EXPECT_TRUE(r.refusal.empty()) << r.refusal;
        EXPECT_EQ(r.logRow.TAX_PRIZES, in.paidIn);
        EXPECT_EQ(r.logRow.AMOUNT_DEP, in.prizes);
        EXPECT_EQ(r.logRow.ADD_PRIZES, in.deposit);
    }
}

// For these codes the plays sold are worked out from the paid-in and the price per play, since no
// spins are entered.
TEST(PartialEntry, ASportsBoardsUnsoldFollowsThePaidIn) {
    for (int code : {40, 41, 42}) {
        PartialDeal board = dealOf("     201", code, 100, "SB-1");
        board.pricePerPlay = money("2.00");
        PartialEntryResult r = PartialEntryCalc::enter(board, entry("41.00", "0", "41.00"));
        // 41.00 at 2.00 a play is 20.5 plays, which rounds up to 21: 100 - 21 = 79.
        EXPECT_EQ(r.deal.UNSOLD_TIC, 79) << code;  // 20.5 plays sold, to the nearest play
        // With no price the plays sold cannot be worked out by dividing, so the unsold count must
        // stay at 100.
        board.pricePerPlay = Amount();
        EXPECT_EQ(PartialEntryCalc::enter(board, entry("41.00", "0", "41.00")).deal.UNSOLD_TIC, 100) << code;
    }
}

// Builds a log row as an entry would leave it, with the amounts in the log's own columns. BOX is
// left unset, so the row counts as not yet in a total, and the DIST_LIC mark makes it one of the
// partial results' own rows.
data::WayOutRecord row(const char* serial, int code, const char* site, const char* paidIn, const char* prizes,
                       const char* deposit, const char* form = "PT-1") {
    data::WayOutRecord r;
    r.SERIAL_NUM = serial;
    r.GAME_TYPE = code;
    r.SITE = site;
    r.MANF_FORM = form;
    r.TAX_PRIZES = money(paidIn);
    r.AMOUNT_DEP = money(prizes);
    r.ADD_PRIZES = money(deposit);
    r.DIST_LIC = kPartialLogMark;
    return r;
}

// Takes one log through four summaries, changing the same input step by step: without recording,
// recording, after all rows are marked as recorded, and with a new row added. Each step relies on
// the flags and rows set before it.
TEST(PartialSummary, OneTotalPerSiteAndFamilyWithTheChipsOnTheTriWheel) {
    PartialSummaryInput in;
    in.rows = {row("     101", 10, "001", "100", "70", "30"), row("     102", 1, "001", "50", "20", "30"),
               row("     101", 10, "001", "10", "5", "5"), row("     301", 3, "001", "0", "0", "400", "GT-1TW1-A"),
               row("     401", 2, "002", "0", "10", "60", "TB-1")};
    in.summaryDate = day(2026, 3, 31);
    in.orgLic = "12345";
    in.triWheelSite = "001";
    in.chipsChange = 50;
    PartialSummary s = PartialSummaryCalc::summarize(in);
    EXPECT_EQ(s.paidIn, money("160"));
    EXPECT_EQ(s.prizes, money("105"));
    // All five rows count, whatever their site: 30 + 30 + 5 + 400 + 60 = 525. The chips change is
    // left out as long as no total is recorded.
    EXPECT_EQ(s.deposits, money("525"));
    EXPECT_TRUE(s.totalRecords.empty());  // no total recorded without the choice
    EXPECT_TRUE(s.chipsChange.isZero());

    in.recordTotal = true;
    s = PartialSummaryCalc::summarize(in);
    // The 50.00 of chips now comes off the deposits: 525 - 50 = 475.
    EXPECT_EQ(s.deposits, money("475"));
    EXPECT_EQ(s.chipsChange, money("50"));
    // Codes 10 and 1 share the pull-tab total of site 001, the tri-wheel has its own there, and
    // the tipboard makes the third at site 002.
    ASSERT_EQ(s.totalRecords.size(), 3u);
    EXPECT_EQ(s.totalRecords[0].SITE, "001");
    EXPECT_EQ(s.totalRecords[0].ACCT_NUM, "00");
    EXPECT_EQ(s.totalRecords[0].PAY_TO, "Pulltab Deposit (via Partial)");
    EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("65"));
    // Serial 101 has two rows in the log, and both deposits are in the 65, but it is named once.
    EXPECT_EQ(s.totalRecords[0].COMMENT, "101, 102");
    EXPECT_EQ(s.totalRecords[1].PAY_TO, "Tri-Wheel Deposit (via Partial)");
    EXPECT_EQ(s.totalRecords[1].ACCT_NUM, "00");
    EXPECT_EQ(s.totalRecords[1].CHK_AMT, money("350"));
    EXPECT_EQ(s.totalRecords[2].SITE, "002");
    EXPECT_EQ(s.totalRecords[2].ACCT_NUM, "7A");
    EXPECT_EQ(s.totalRecords[2].CHK_AMT, money("60"));
    EXPECT_EQ(s.totalRecords[2].CHK_DATE, day(2026, 3, 31));

    // Rows already in a total are not recorded again unless asked.
    for (auto& r : in.rows) r.BOX = kTotalRecordedMark;
    s = PartialSummaryCalc::summarize(in);
    EXPECT_TRUE(s.allRecordedBefore);
    EXPECT_TRUE(s.totalRecords.empty());
    // When every row was recorded before, the chips change is held back too; otherwise running the
    // summary a second time would take it off twice.
    EXPECT_TRUE(s.chipsChange.isZero());
    in.rows.push_back(row("     103", 1, "001", "0", "0", "12"));
    s = PartialSummaryCalc::summarize(in);
    EXPECT_FALSE(s.allRecordedBefore);
    ASSERT_EQ(s.totalRecords.size(), 2u);  // the new row, and the chips change on the tri-wheel's
    EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("12"));
    // The tri-wheel's row is already recorded, so its 400 is not counted again and the chips
    // change stands alone: 0 - 50.
    EXPECT_EQ(s.totalRecords[1].CHK_AMT, money("-50"));
    in.recordAgain = true;
    // Recording again brings the marked rows back in. The new row 103 joins the pull-tab total of
    // site 001, so the count is again three, not four.
    EXPECT_EQ(PartialSummaryCalc::summarize(in).totalRecords.size(), 3u);
}

// The log as a continuation and the print read it: in the order it was entered, though the open
// deposits list leaves the table in form order, and its own rows told from another window's.
class PartialLog : public ::testing::Test {
protected:
    // The table works on real files in a temporary directory. A failed ASSERT in SetUp makes
    // GoogleTest skip the test body, so no test runs against a table that was not opened.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        test::writeBaseFiles(dir.path().toStdString());
        t.setDatabaseName(dir.path().toStdString());
        t.setTableName("WayOut.dbf");
        t.open();
    }
    // Declared before the table so that it is destroyed after it: members go in reverse order, and
    // the directory is removed from disk when this object goes.
    QTemporaryDir dir;
    dbf::Table t;
};

TEST_F(PartialLog, IsReadInTheOrderEnteredAndMarkedOnceRecorded) {
    // The forms are entered in reverse alphabetical order, so that reading by form would put 101
    // first and reading by entry puts 102 first.
    data::appendRecord(t, row("     102", 10, "001", "10", "0", "10", "ZZ-9"));
    data::appendRecord(t, row("     101", 1, "001", "20", "0", "20", "AA-1"));
    // Leaves the table under the form index, the state in which readLog has to cope with it.
    t.setIndexName("WAYFORM");
    bool own = false;
    std::vector<data::WayOutRecord> rows = readLog(t, own);
    EXPECT_TRUE(own);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.front().SERIAL_NUM, "     102");
    EXPECT_EQ(rows.back().SERIAL_NUM, "     101");  // the deal a continuation goes on with

    PartialSummaryInput in;
    in.rows = rows;
    in.recordTotal = true;
    in.summaryDate = day(2026, 3, 31);
    const PartialSummary s = PartialSummaryCalc::summarize(in);
    ASSERT_EQ(s.totalRecords.size(), 1u);
    // The serials follow the order of the rows passed in, so the order that readLog gives is
    // visible in the recorded comment.
    EXPECT_EQ(s.totalRecords[0].COMMENT, "102, 101");

    markLogRecorded(t);
    // The rows read earlier are copies and do not see the marks written to the table, so the log
    // is read again.
    rows = readLog(t, own);
    for (const data::WayOutRecord& r : rows) EXPECT_EQ(r.BOX, kTotalRecordedMark) << r.SERIAL_NUM;

    // A row another window left makes the log not this window's own.
    data::WayOutRecord other = row("     300", 1, "001", "0", "0", "0");
    // The helper sets the partial results' mark; taking it away makes this a row of another
    // window.
    other.DIST_LIC = "";
    data::appendRecord(t, other);
    // Just the flag matters here: one foreign row is enough to turn it off, though the two before
    // it are the log's own.
    readLog(t, own);
    EXPECT_FALSE(own);
}

TEST(PartialSummary, WithMerchandiseEachTotalRecordHoldsTheGross) {
    PartialSummaryInput in;
    in.rows = {row("     101", 1, "001", "100", "70", "30"), row("     102", 1, "001", "50", "20", "30"),
               row("     401", 2, "002", "0", "10", "60", "TB-1")};
    in.summaryDate = day(2026, 3, 31);
    in.recordTotal = true;
    in.merchandise = true;
    const PartialSummary s = PartialSummaryCalc::summarize(in);
    ASSERT_EQ(s.totalRecords.size(), 2u);
    EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("150"));  // deposits 60.00 and prizes 90.00
    EXPECT_EQ(s.totalRecords[0].COMMENT, "Total w/Merch.prize part");
    // Deposit 60.00 plus prizes 10.00. This row has no paid-in, which shows that the gross is not
    // taken from that column.
    EXPECT_EQ(s.totalRecords[1].CHK_AMT, money("70"));
    // The summary's own deposit total stays without the prizes, 30 + 30 + 60; the gross goes into
    // the total records alone.
    EXPECT_EQ(s.deposits, money("120"));
    EXPECT_EQ(s.prizes, money("100"));
}

// The two deposits of site 001 cancel out, 30 - 30 = 0, and a record of zero is not written. Site
// 002 must still get its own.
TEST(PartialSummary, ASiteWhoseDepositsComeToNothingGetsNoTotalRecord) {
    PartialSummaryInput in;
    in.rows = {row("     101", 1, "001", "0", "0", "30"), row("     102", 1, "001", "0", "0", "-30"),
               row("     103", 1, "002", "0", "0", "60")};
    in.summaryDate = day(2026, 3, 31);
    in.recordTotal = true;
    const PartialSummary s = PartialSummaryCalc::summarize(in);
    ASSERT_EQ(s.totalRecords.size(), 1u);
    EXPECT_EQ(s.totalRecords[0].SITE, "002");
    EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("60"));
}

TEST(PartialSummary, TheChipsChangeComesOffTheTriWheelsTotal) {
    // A negative change raises the total: 400 - (-20) = 420.
    for (const std::int64_t change : {50, 1, -20}) {
        PartialSummaryInput in;
        in.rows = {row("     301", 3, "001", "0", "0", "400", "GT-1TW1-A")};
        in.summaryDate = day(2026, 3, 31);
        in.recordTotal = true;
        in.triWheelSite = "001";
        in.chipsChange = change;
        const PartialSummary s = PartialSummaryCalc::summarize(in);
        // The chips change is entered in whole dollars and has to become an Amount before it is
        // taken off the deposits.
        const Amount cents = Amount::fromDollars(change);
        EXPECT_EQ(s.chipsChange, cents) << change;
        EXPECT_EQ(s.deposits, money("400") - cents) << change;
        ASSERT_EQ(s.totalRecords.size(), 1u) << change;
        EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("400") - cents) << change;
    }
}

// Codes 3 and 30 are both paddle codes, and it is the form that separates the wheels. They need
// separate totals because Use/Line and payee differ.
TEST(PartialSummary, ATriWheelAndAPlainWheelOfOneSiteAreTotalledApart) {
    PartialSummaryInput in;
    in.rows = {row("     301", 3, "001", "0", "0", "400", "GT-1TW1-A"), row("     302", 30, "001", "0", "0", "25", "PD-1")};
    in.summaryDate = day(2026, 3, 31);
    in.recordTotal = true;
    const PartialSummary s = PartialSummaryCalc::summarize(in);
    ASSERT_EQ(s.totalRecords.size(), 2u);
    EXPECT_EQ(s.totalRecords[0].PAY_TO, "Tri-Wheel Deposit (via Partial)");
    EXPECT_EQ(s.totalRecords[0].ACCT_NUM, "00");
    EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("400"));
    EXPECT_EQ(s.totalRecords[1].PAY_TO, "Wheel Deposit (via Partial)");
    EXPECT_EQ(s.totalRecords[1].ACCT_NUM, "3A");
    EXPECT_EQ(s.totalRecords[1].CHK_AMT, money("25"));
}

// A returned deal keeps its serial and a move record is got by its serial "NEW SITE", so either can be
// given partial results: its deposit goes into checking as a deal of its family's would, under the
// family's Use/Line and payee (a tri-wheel's own; none for a raffle board), never without a Use/Line.
TEST(PartialDepositOfAMoveOrReturn, GoesUnderTheDealsFamilyEntryByEntryAndInTheTotal) {
    const struct {
        int code;
        const char* form;
        const char* useLine;
        const char* payTo;
    } cases[] = {
        {4, "PT-1", "00", "Pulltab Deposit (via Partial)"},
        {7, "PT-1", "00", "Pulltab Deposit (via Partial)"},
        {5, "TB-1", "7A", "Tipboard Deposit (via Partial)"},
        {8, "TB-1", "7A", "Tipboard Deposit (via Partial)"},
        {6, "PD-1", "3A", "Wheel Deposit (via Partial)"},
        {9, "PD-1", "3A", "Wheel Deposit (via Partial)"},
        {6, "GT-1TW1-A", "00", "Tri-Wheel Deposit (via Partial)"},
        {9, "GT-1TW1-A", "00", "Tri-Wheel Deposit (via Partial)"},
        {43, "SB-1", "00", "e-Pulltab (via Partial)"},
        {46, "SB-1", "00", "e-Pulltab (via Partial)"},
        {53, "RB-1", "00", ""},
        {56, "RB-1", "00", ""},
    };
    // Both ways of recording a deposit are run on the same case, so that a change to the family
    // rules in one and not the other shows up.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.form);
        // "Record Each Deposit"
        PartialEntryInput in = entry("0", "0", "40.00");
        in.choice = PartialDeposit::EachDeposit;
        // The deal has no unsold tickets and the entry no spins, so the paddle families are not
        // refused for too many spins.
        const PartialEntryResult r = PartialEntryCalc::enter(dealOf("     701", c.code, 0, c.form), in);
        ASSERT_TRUE(r.depositRecord);
        EXPECT_EQ(r.depositRecord->ACCT_NUM, c.useLine);
        EXPECT_EQ(r.depositRecord->PAY_TO, c.payTo);
        EXPECT_EQ(r.depositRecord->CHK_AMT, money("40.00"));
        EXPECT_EQ(r.depositRecord->COMMENT, "#701");
        EXPECT_EQ(r.depositRecord->SITE, "001");

        // "Record Total of Deposits"
        PartialSummaryInput total;
        total.rows = {row("     701", c.code, "001", "0", "0", "40.00", c.form)};
        total.recordTotal = true;
        total.summaryDate = day(2026, 3, 31);
        const PartialSummary s = PartialSummaryCalc::summarize(total);
        ASSERT_EQ(s.totalRecords.size(), 1u);
        EXPECT_EQ(s.totalRecords[0].ACCT_NUM, c.useLine);
        EXPECT_EQ(s.totalRecords[0].PAY_TO, c.payTo);
        EXPECT_EQ(s.totalRecords[0].CHK_AMT, money("40.00"));
        EXPECT_EQ(s.totalRecords[0].COMMENT, "701");
    }
}

// A log of returned deals, move records and deals: one total per site and family, the returned deals
// and move records with the deals of their family, a tri-wheel's move record with the tri-wheels.
TEST(PartialDepositOfAMoveOrReturn, IsTotalledWithTheDealsOfItsFamilyAtItsSite) {
    // Rows of one family are kept apart in the log by other families and sites, so the totals have
    // to be gathered by site and family, not by neighbouring rows.
    PartialSummaryInput in;
    in.rows = {row("     701", 7, "001", "0", "0", "40.00"),
               row("     801", 8, "001", "0", "0", "25.00", "TB-1"),
               row("NEW SITE", 4, "001", "0", "0", "10.00"),
               row("     102", 1, "001", "0", "0", "30.00"),
               row("NEW SITE", 6, "001", "0", "0", "15.00", "GT-1TW1-A"),
               row("     302", 3, "001", "0", "0", "20.00", "PD-1"),
               row("     561", 56, "001", "0", "0", "12.00", "RB-1"),
               row("     702", 7, "002", "0", "0", "5.00")};
    in.recordTotal = true;
    in.summaryDate = day(2026, 3, 31);
    const PartialSummary s = PartialSummaryCalc::summarize(in);
    // The totals are expected in the order in which their first rows stand in the log. The first
    // one gathers codes 7, 4 and 1: 40 + 10 + 30 = 80. "NEW SITE" appears under two totals because
    // two move records of different families share that serial.
    const struct {
        const char* site;
        const char* useLine;
        const char* payTo;
        const char* amount;
        const char* serials;
    } expected[] = {
        {"001", "00", "Pulltab Deposit (via Partial)", "80.00", "701, NEW SITE, 102"},
        {"001", "7A", "Tipboard Deposit (via Partial)", "25.00", "801"},
        {"001", "00", "Tri-Wheel Deposit (via Partial)", "15.00", "NEW SITE"},
        {"001", "3A", "Wheel Deposit (via Partial)", "20.00", "302"},
        {"001", "00", "", "12.00", "561"},
        {"002", "00", "Pulltab Deposit (via Partial)", "5.00", "702"},
    };
    // Must be an ASSERT: the loop below indexes totalRecords by the size of the expected list.
    ASSERT_EQ(s.totalRecords.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].serials);
        const data::CheckInfoRecord& r = s.totalRecords[i];
        EXPECT_EQ(r.SITE, expected[i].site);
        EXPECT_EQ(r.ACCT_NUM, expected[i].useLine);
        EXPECT_EQ(r.PAY_TO, expected[i].payTo);
        EXPECT_EQ(r.CHK_AMT, money(expected[i].amount));
        EXPECT_EQ(r.COMMENT, expected[i].serials);
    }
    // The sum of all eight rows over both sites, the raffle board without a payee included.
    EXPECT_EQ(s.deposits, money("157.00"));
}

TEST(PartialSummary, TheReportDateInWords) {
    const struct {
        Date date;
        const char* words;
    } cases[] = {{day(2026, 1, 5), "January 5, 2026"},
                 {day(2026, 5, 31), "May  31, 2026"},  // May's name carries a blank of its own
                 {day(2025, 12, 1), "December 1, 2025"}};
    for (const auto& c : cases) EXPECT_EQ(reportDateInWords(c.date), c.words);
}

// Covers a year's last month, a leap February (29 days in 2028), and a January whose previous
// month end falls in the year before. The day within the month makes no difference to the result.
TEST(PartialSummary, MonthBoundaries) {
    EXPECT_EQ(PartialSummaryCalc::monthEnd(day(2026, 12, 15)), day(2026, 12, 31));
    EXPECT_EQ(PartialSummaryCalc::previousMonthEnd(day(2026, 12, 15)), day(2026, 11, 30));
    EXPECT_EQ(PartialSummaryCalc::monthEnd(day(2028, 2, 1)), day(2028, 2, 29));
    EXPECT_EQ(PartialSummaryCalc::previousMonthEnd(day(2027, 1, 31)), day(2026, 12, 31));
}

class ChipsInTransit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        test::writeBaseFiles(dir.path().toStdString());
        t.setDatabaseName(dir.path().toStdString());
        t.setTableName("CHECKINF.dbf");
        t.open();
    }
    // Picks out the chips records by their ACCT_NUM of "85" and returns copies in table order, so
    // the test can rely on November standing before December.
    std::vector<data::CheckInfoRecord> chips() {
        std::vector<data::CheckInfoRecord> out;
        for (t.first(); !t.eof(); t.next())
            if (data::CHECKINF::ACCT_NUM.get(t) == "85") out.push_back(data::CheckInfoRecord::read(t));
        return out;
    }
    QTemporaryDir dir;
    dbf::Table t;
};

TEST_F(ChipsInTransit, TheFirstChangeOfAMonthCarriesThePreviousMonthEnd) {
    // Each call returns the month's running total, not the change given. The second November
    // change updates the first one's record, 30 - 5 = 25, so three calls leave two records.
    EXPECT_EQ(recordChipsInTransit(t, day(2026, 11, 10), money("30"), "12345"), money("30"));
    EXPECT_EQ(recordChipsInTransit(t, day(2026, 11, 20), money("-5"), "12345"), money("25"));
    // December's first change starts from November's month end.
    EXPECT_EQ(recordChipsInTransit(t, day(2026, 12, 3), money("50"), "12345"), money("75"));
    const auto records = chips();
    ASSERT_EQ(records.size(), 2u);
    // The records carry the last day of the month, not the day of the change. November keeps its
    // 25 after December starts from it: 25 + 50 = 75.
    EXPECT_EQ(records[0].CHK_DATE, day(2026, 11, 30));
    EXPECT_EQ(records[0].CHK_AMT, money("25"));
    EXPECT_EQ(records[1].CHK_DATE, day(2026, 12, 31));
    EXPECT_EQ(records[1].CHK_AMT, money("75"));
    EXPECT_EQ(records[1].SITE, "000");
    EXPECT_EQ(records[1].PAY_TO, "CHIPS In-Transit");
    EXPECT_EQ(records[1].COMMENT, "Total");
    EXPECT_EQ(records[1].CHAR_LIC, "12345");
}

}  // namespace
