// Outstanding items: the totals, the grid's rows and columns, the printed column, the reconciliation,
// a grid row's record, the deals and bingo nets after the month end.
#include "Money.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/Outstanding.h"

using core::Amount;
using core::Date;
using namespace finance;

namespace {

using fintest::amt;
using fintest::day;

// Each case starts from zero totals and puts one item through the totalling, the grid column and
// the printed column, so the table shows where the three disagree for the same code, site and
// amount.
TEST(OutstandingRules, TotalsAndColumnsByCode) {
    using C = ItemColumn;
    // The checks and deposits fields are the totals expected from zero after this one item. The
    // printed column is chosen without the site, which is how "90" at site "997" can have no grid
    // column and still print as a deposit.
    struct Case {
        const char* code;
        const char* site;
        const char* amount;
        const char* checks;
        const char* deposits;
        C grid;
        C printed;
    };
    // The sign can pick the side: "00" at 500.00 adds to deposits, while "00" at -50.00 adds a
    // positive 50.00 to checks. "TX" and "LC" keep their sign instead, so -10.00 of "TX" lowers
    // the checks total although the grid shows it as a deposit.
    const Case cases[] = {
        {"00", "001", "500.00", "0", "500.00", C::Deposit, C::Deposit},
        {"00", "001", "-50.00", "50.00", "0", C::Check, C::Check},
        {"5A", "000", "20.00", "0", "20.00", C::Deposit, C::Deposit},
        {" B", "000", "200.00", "200.00", "0", C::Check, C::Check},
        {" K", "000", "-25.00", "0", "25.00", C::Deposit, C::Deposit},  // a voided check
        {" L", "000", "5.00", "5.00", "0", C::Check, C::Check},          // cash long/short as a check
        {" M", "000", "8.00", "0", "8.00", C::Deposit, C::Deposit},
        {" M", "000", "-8.00", "8.00", "0", C::Check, C::Check},
        {"90", "000", "100.00", "0", "100.00", C::Deposit, C::Deposit},
        {"90", "997", "100.00", "0", "0", C::None, C::Deposit},  // not listed, not totalled
        {"TX", "000", "-10.00", "-10.00", "0", C::Deposit, C::Check},  // signed in the totals
        {"99", "997", "300.00", "300.00", "0", C::Check, C::Check},
        {"SB", "001", "-30.00", "0", "30.00", C::Deposit, C::Deposit},
        {"1P", "001", "60.00", "60.00", "0", C::Check, C::Check},
        {"5C", "000", "3.21", "0", "0", C::None, C::Deposit},  // interest: printed, never totalled
        {" A", "000", "480.00", "480.00", "0", C::Check, C::Check},  // invoices
        {"AA", "000", "-30.00", "0", "30.00", C::Deposit, C::Deposit},
        {"SC", "000", "15.00", "15.00", "0", C::Check, C::Check},
        {"7B", "001", "10.00", "10.00", "0", C::Check, C::Check},
        {"3B", "001", "-5.00", "0", "5.00", C::Deposit, C::Deposit},
        {"3A", "001", "40.00", "0", "40.00", C::Deposit, C::Deposit},
        {"2C", "001", "-40.00", "40.00", "0", C::Deposit, C::Deposit},
        {"LC", "001", "-20.00", "-20.00", "0", C::Deposit, C::Deposit},  // signed in the totals
        {"80", "000", "999.00", "0", "0", C::None, C::None},
        {"1C", "001", "400.00", "0", "0", C::None, C::None},
        {" N", "000", "12.00", "0", "0", C::None, C::None},  // a letter past the expense lines moves nothing
        {" Z", "000", "-12.00", "0", "0", C::None, C::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.site + " " + c.amount);
        // A fresh total for every case, since addToOutstanding accumulates into what it is given
        // and an earlier case would otherwise leak into the next.
        OutstandingTotals t;
        addToOutstanding(t, c.code, c.site, amt(c.amount));
        EXPECT_EQ(t.checks, amt(c.checks));
        EXPECT_EQ(t.deposits, amt(c.deposits));
        EXPECT_EQ(checkRegColumn(c.code, c.site, amt(c.amount)), c.grid);
        EXPECT_EQ(printedColumn(c.code, amt(c.amount)), c.printed);
    }
    // The sign is dropped because the column already tells it. Text is padded on the left to eight
    // characters, and a longer amount widens instead of being cut: 123456.5 gives nine.
    EXPECT_EQ(gridAmount(amt("-25")), "   25.00");
    EXPECT_EQ(gridAmount(amt("123456.5")), "123456.50");
}

TEST(OutstandingRules, TheReconciliationAndItsNote) {
    // Outstanding checks come off the bank's balance and deposits go on: 10000.00 - 1200.00 +
    // 500.00 = 9300.00, which equals the computer's balance, so the difference is zero.
    const Reconciliation r = reconcile(amt("10000.00"), {amt("1200.00"), amt("500.00")}, amt("9300.00"));
    EXPECT_EQ(r.reconciled, amt("9300.00"));
    EXPECT_EQ(r.difference, Amount());
    EXPECT_STREQ(r.note, "Right on !!");
    // With no outstanding items the reconciled figure stays 10000.00, so a single cent either way
    // is enough to change the note.
    EXPECT_STREQ(reconcile(amt("10000.00"), {}, amt("10000.01")).note, "Computer more than Bank.");
    EXPECT_STREQ(reconcile(amt("10000.00"), {}, amt("9999.99")).note, "Computer less than Bank.");
    // December is the month where both following dates fall in the next year. The firstAfter dates
    // are the first day past a month, so they serve as exclusive upper bounds.
    const ReconcileMonth dec = ReconcileMonth::of(2023, 12);
    EXPECT_EQ(dec.monthEnd, day(12, 31, 2023));
    EXPECT_EQ(dec.firstAfter, day(1, 1, 2024));
    EXPECT_EQ(dec.firstAfterNext, day(2, 1, 2024));
}

// Gives the tests an open check table read in date order, a short way to append items, and the
// month's filter. Tests that need other tables open them themselves.
class OutstandingItems : public datatest::DataFixture {
protected:
    // The base set-up has to run first because dm is used straight after it.
    void SetUp() override {
        DataFixture::SetUp();
        dm->CheckInfo.setIndexName("CHK_DATE");
        dm->CheckInfo.open();
    }
    // The defaults describe an uncleared item: marked "*", no cleared date, no check number, site
    // "000". An empty mark with a later cleared date makes an item that was still outstanding at
    // the month end but has been cleared since.
    void item(Date date, const char* code, const char* amount, const char* payTo, const char* mark = "*",
              Date cleared = Date::nullDate(), std::int64_t number = 0, const char* site = "000") {
        data::CheckInfoRecord r;
        r.CHK_DATE = date;
        r.ACCT_NUM = code;
        r.CHK_AMT = amt(amount);
        r.PAY_TO = payTo;
        r.CHK_SUB = mark;
        r.CLR_BY = cleared;
        r.CHK_NUM = number;
        r.SITE = site;
        data::appendRecord(dm->CheckInfo, r);
    }
    // The outstanding view of the month (filter mode 1).
    void view(const ReconcileMonth& m) {
        // The mode and the date are set before the filter is switched on, so the first record it
        // tests already sees them. The date is the day after the month's last.
        dm->mTestType = 1;
        dm->mToDate = m.firstAfter;
        dm->CheckInfo.setFiltered(true);
    }
};

// Twelve items go in and eight reach the grid. The April item and the one cleared on March 31 are
// outside the view; the savings transfer and the interest have no grid column.
TEST_F(OutstandingItems, AMonthsOutstandingChecksAndDepositsInTransit) {
    item(day(3, 5), " B", "200.00", "Printer Co", "*", Date::nullDate(), 101);
    item(day(3, 10), "00", "500.00", "PT deposit");
    item(day(3, 12), " K", "-25.00", "Void", "*", Date::nullDate(), 102);
    item(day(3, 15), "90", "300.00", "To savings", "*", Date::nullDate(), 0, "997");
    item(day(3, 16), "90", "100.00", "Transfer in");
    item(day(3, 20), "TX", "-10.00", "Tax refund");
    item(day(3, 22), "5C", "3.21", "Interest");
    item(day(4, 2), " B", "999.00", "After the month");
    item(day(3, 25), " H", "700.00", "Rent", "", day(4, 30), 103);  // cleared the next month
    item(day(3, 26), " H", "50.00", "Rent2", "", day(5, 31), 104);  // cleared two months later
    item(day(3, 2), " B", "40.00", "Old", "", day(3, 31), 99);      // cleared with this month
    item(day(3, 28), "1P", "60.00", "Prize");
    const ReconcileMonth m = ReconcileMonth::of(2024, 3);
    view(m);
    // The sum walks the filtered view, so view() must come first. The tax refund takes 10.00 off
    // the checks, while the 300.00 to savings and the 3.21 of interest add to neither side.
    const OutstandingTotals t = sumOutstanding(dm->CheckInfo);
    EXPECT_EQ(t.checks, amt("1000.00"));   // 200 - 10 + 700 + 50 + 60
    EXPECT_EQ(t.deposits, amt("625.00"));  // 500 + 25 + 100

    // The table is rebuilt twice to show that a rebuild replaces the rows: appending would leave
    // sixteen instead of eight.
    rebuildCheckReg(dm->CheckInfo, dm->CheckReg, m.firstAfterNext);
    const CheckRegMap map = rebuildCheckReg(dm->CheckInfo, dm->CheckReg, m.firstAfterNext);  // a second time
    std::vector<data::CheckRegRecord> rows;
    for (dm->CheckReg.first(); !dm->CheckReg.eof(); dm->CheckReg.next())
        rows.push_back(data::CheckRegRecord::read(dm->CheckReg));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(map.size(), 8u);
    // Finds a row by its payee, which is distinct for each row here. A missing payee records a
    // failure and returns a blank record, because the fatal assertion macros cannot be used in a
    // function that returns a value.
    const auto rowOf = [&](const char* payTo) {
        for (const auto& r : rows)
            if (r.DESCRIP == payTo) return r;
        ADD_FAILURE() << payTo;
        return data::CheckRegRecord{};
    };
    EXPECT_EQ(rowOf("Void").DEPOSIT, "   25.00");
    EXPECT_EQ(rowOf("Void").CHECK, "");
    EXPECT_EQ(rowOf("Tax refund").DEPOSIT, "   10.00");
    // The mark depends on the date handed to the rebuild, May 1. Rent was cleared on April 30,
    // before it, and shows no mark; Rent2 was cleared on May 31 and still shows "*".
    EXPECT_EQ(rowOf("Rent").SUB, "");
    EXPECT_EQ(rowOf("Rent2").SUB, "*");
    EXPECT_EQ(rowOf("Printer Co").CHKNUM, 101);
    EXPECT_EQ(rowOf("Printer Co").CHECK, "  200.00");
    EXPECT_EQ(rowOf("Printer Co").DATE, day(3, 5));
    EXPECT_EQ(rowOf("Printer Co").ACCT, " B");
    EXPECT_EQ(rowOf("Printer Co").SITE, "000");
    EXPECT_EQ(rowOf("PT deposit").DEPOSIT, "  500.00");
    EXPECT_EQ(rowOf("Prize").SITE, "000");
    // An empty number reads as 0 through the typed accessor, so only isNull on the field itself
    // can tell an empty field from a stored zero.
    for (dm->CheckReg.first(); !dm->CheckReg.eof(); dm->CheckReg.next())
        EXPECT_EQ(dm->CheckReg.field("CHKNUM").isNull(), data::CHECKREG::DESCRIP.get(dm->CheckReg) == "PT deposit" ||
                                                          data::CHECKREG::CHKNUM.get(dm->CheckReg) == 0)
            << "no check number: left empty";
}

// The two payments agree in payee, Use/Line, amount and check number, so the row's text cannot
// tell them apart. Only the map from grid row to record can.
TEST_F(OutstandingItems, ARowFindsItsOwnRecordOrNone) {
    // The same monthly payment in two months, both outstanding at the second month's end.
    item(day(2, 15), " H", "700.00", "Hall Rent", "*");
    item(day(3, 15), " H", "700.00", "Hall Rent", "*");
    const ReconcileMonth m = ReconcileMonth::of(2024, 3);
    view(m);
    const CheckRegMap map = rebuildCheckReg(dm->CheckInfo, dm->CheckReg, m.firstAfterNext);
    // Rows are written in the items' date order, so the last one is March's.
    dm->CheckReg.last();
    const std::int64_t row = dm->CheckReg.recNo();
    const data::CheckRegRecord shown = data::CheckRegRecord::read(dm->CheckReg);
    // Returns the item's record number, or 0 when there is none, and on success leaves the check
    // table on that record. The date check and clearItem below both work on that current record.
    const std::int64_t rec = itemOfRow(dm->CheckInfo, map, row, shown);
    // Fatal on purpose: going on after a failed lookup would clear whichever record happened to be
    // current.
    ASSERT_NE(rec, 0);
    EXPECT_EQ(data::CHECKINF::CHK_DATE.get(dm->CheckInfo), day(3, 15));
    clearItem(dm->CheckInfo, m.monthEnd);
    // Once cleared as of March 31 the item no longer belongs to the outstanding view, so the
    // filter comes off before going back to it.
    dm->CheckInfo.setFiltered(false);
    dm->CheckInfo.gotoBookmark(rec);
    EXPECT_EQ(data::CHECKINF::CHK_SUB.get(dm->CheckInfo), "");
    EXPECT_EQ(data::CHECKINF::CLR_BY.get(dm->CheckInfo), day(3, 31));
    // The table began empty and February's item was appended first, so it is record 1 and March's
    // is record 2.
    dm->CheckInfo.gotoBookmark(1);
    EXPECT_EQ(data::CHECKINF::CHK_SUB.get(dm->CheckInfo), "*") << "February's payment is still outstanding";

    // A record changed since the list was made, or deleted, is no longer the row's.
    dm->CheckInfo.gotoBookmark(1);
    {
        // The inner braces end the edit object's life before the table is moved again.
        data::RecordEdit edit(dm->CheckInfo, data::RecordEdit::Edit);
        data::CHECKINF::CHK_AMT.set(dm->CheckInfo, amt("700.01"));
        edit.post();
    }
    dm->CheckReg.first();
    // Parks the table on March's record, which still has the payee, amount and number of
    // February's row. The lookup must neither accept it as a match nor move away from it.
    dm->CheckInfo.gotoBookmark(2);
    EXPECT_EQ(itemOfRow(dm->CheckInfo, map, dm->CheckReg.recNo(), data::CheckRegRecord::read(dm->CheckReg)), 0);
    EXPECT_EQ(dm->CheckInfo.recNo(), 2) << "the items stay where they were when the row's item is not found";
    dm->CheckInfo.gotoBookmark(2);
    dm->CheckInfo.deleteRecord();
    dm->CheckReg.next();
    EXPECT_EQ(itemOfRow(dm->CheckInfo, map, dm->CheckReg.recNo(), data::CheckRegRecord::read(dm->CheckReg)), 0);
    // The shown values are those of a genuine row, so the row number, absent from the map, is what
    // makes this fail.
    EXPECT_EQ(itemOfRow(dm->CheckInfo, map, 99, shown), 0) << "a row the rebuild did not write";
}

// A row stands for its record only while the record still shows the row's check number, payee,
// Use/Line and amount.
TEST_F(OutstandingItems, ARecordChangedSinceTheListWasMadeIsNoLongerTheRows) {
    // Each case alters a single field after the list is built, so a failure points at the one
    // comparison that is missing. A null field means no edit.
    const struct {
        const char* what;
        const char* field;
        const char* value;
        bool found;
    } cases[] = {
        {"unchanged", nullptr, nullptr, true},
        {"another payee", "PAY_TO", "Hall Rental", false},
        {"another Use/Line", "ACCT_NUM", " K", false},
        {"another check number", "CHK_NUM", "2", false},
        {"another amount", "CHK_AMT", "700.01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the filter on and an item behind. Clearing both leaves the new
        // item as the only record, which the edit below relies on being current.
        dm->CheckInfo.setFiltered(false);
        dm->CheckInfo.close();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.open();
        item(day(3, 15), " H", "700.00", "Hall Rent", "*", Date::nullDate(), 1);
        const ReconcileMonth m = ReconcileMonth::of(2024, 3);
        view(m);
        const CheckRegMap map = rebuildCheckReg(dm->CheckInfo, dm->CheckReg, m.firstAfterNext);
        // Read without moving to the first row, so this counts on the rebuild leaving the grid
        // table on its single row. The check number below confirms it.
        const data::CheckRegRecord row = data::CheckRegRecord::read(dm->CheckReg);
        EXPECT_EQ(row.CHKNUM, 1);
        if (c.field) {
            data::RecordEdit edit(dm->CheckInfo, data::RecordEdit::Edit);
            dm->CheckInfo.field(c.field).setString(c.value);
            edit.post();
        }
        EXPECT_EQ(itemOfRow(dm->CheckInfo, map, dm->CheckReg.recNo(), row) != 0, c.found);
    }
}

// The month-end balances of the reconciliation: the organization's checking, savings and e-tab
// balance records of the month's last day, among the sites' own "80" balances of that day.
TEST_F(OutstandingItems, TheMonthEndBalancesAreTheirOwnRecords) {
    // The site separates the balances: "000" is the checking account, "996" the e-tab and "997"
    // the savings. The last two items are decoys, one with another site and one with the right
    // site but the wrong day.
    item(day(3, 31), "80", "10325.00", "CHECKING Account Balance", "");
    item(day(3, 31), "80", "300.00", "E-TAB Account Balance", "", Date::nullDate(), 0, "996");
    item(day(3, 31), "80", "2500.00", "CD\\SAVINGs Account Balance", "", Date::nullDate(), 0, "997");
    item(day(3, 31), "80", "777.00", "Site account", "", Date::nullDate(), 0, "001");
    item(day(3, 30), "80", "1.00", "The day before", "", Date::nullDate(), 0, "996");
    MonthEndBalances b = monthEndBalances(dm->CheckInfo, day(3, 31));
    EXPECT_EQ(b.computer, amt("10325.00"));
    EXPECT_EQ(b.savings, amt("2500.00"));
    EXPECT_EQ(b.eTab, amt("300.00"));
    EXPECT_TRUE(b.eTabFound);
    // A site's own balance is no e-tab balance.
    item(day(2, 29), "80", "777.00", "Site account", "", Date::nullDate(), 0, "001");
    // The only record of this day belongs to site "001". The found flags tell a missing balance
    // record from a balance of zero.
    b = monthEndBalances(dm->CheckInfo, day(2, 29));
    EXPECT_FALSE(b.eTabFound);
    EXPECT_FALSE(b.computerFound);
}

// A net is settled by a later "00" item whose payee mentions bingo in either letter case. Every
// item is 400.00, so the expected total is 400.00 times the count of unsettled nets.
TEST_F(OutstandingItems, BingoNetsNotDepositedByTheMonthEnd) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> records;  // code, pay-to on the 31st
        bool pending;
        const char* total;
        int count;
    };
    const Case cases[] = {
        {"a net and its deposit", {{"1C", "Bingo net"}, {"00", "BINGO Deposit"}}, false, "0", 0},
        {"a net alone", {{"1C", "Bingo net"}}, true, "400.00", 1},
        {"two nets", {{"1C", "Bingo net"}, {"1C", "Bingo net"}}, true, "800.00", 2},
        {"a bar bingo deposit", {{"1C", "Bingo net"}, {"00", "bar bingo"}}, false, "0", 0},
        {"another deposit", {{"1C", "Bingo net"}, {"00", "PT 1001"}}, true, "400.00", 1},
        {"the session's gross is no deposit", {{"1C", "Bingo net"}, {"1A", "BINGO Gross"}}, true, "400.00", 1},
        {"a deposit before the net settles nothing", {{"00", "BINGO Deposit"}, {"1C", "Bingo net"}}, true, "400.00", 1},
        {"a second deposit after the net settled",
         {{"1C", "Bingo net"}, {"00", "BINGO Deposit"}, {"00", "BINGO Deposit"}},
         false,
         "0",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dm->CheckInfo.close();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.open();
        // All items share one date, so their order is the order of entry, and the case with the
        // deposit before the net depends on it.
        for (const auto& [code, payTo] : c.records) item(day(3, 31), code, "400.00", payTo, "");
        const PendingBingo b = pendingBingo(dm->CheckInfo, day(3, 31));
        EXPECT_EQ(b.pending, c.pending);
        EXPECT_EQ(b.total, amt(c.total));
        EXPECT_EQ(b.count, c.count);
    }

    // The month's last two days count: a net of the 30th is pending, one of the 29th is not, and a
    // deposit of April 1st settles nothing of March.
    struct Day {
        Date net;
        Date deposit;
        bool pending;
    };
    // A null deposit date stands for no deposit record at all. The net of the 29th is not pending
    // even though nothing was deposited for it, because it falls before the two days that count.
    for (const Day& c : {Day{day(3, 30), Date::nullDate(), true}, Day{day(3, 29), Date::nullDate(), false},
                         Day{day(3, 30), day(4, 1), true}, Day{day(3, 30), day(3, 31), false}}) {
        SCOPED_TRACE(c.net.toString() + " " + c.deposit.toString());
        dm->CheckInfo.close();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.open();
        item(c.net, "1C", "400.00", "Bingo net", "");
        if (!c.deposit.isEmpty()) item(c.deposit, "00", "400.00", "BINGO Deposit", "");
        const PendingBingo b = pendingBingo(dm->CheckInfo, day(3, 31));
        EXPECT_EQ(b.pending, c.pending);
        EXPECT_EQ(b.total, c.pending ? amt("400.00") : Amount());
    }
}

// Four of the eleven deals qualify: right site, an ordinary serial number, closed before April 1,
// and deposited from April 1 up to but not including May 1. The others each miss one of these
// conditions.
TEST_F(OutstandingItems, DealsClosedByTheMonthEndAndDepositedAfterIt) {
    dm->DealInfo.open();
    const auto deal = [&](const char* serial, const char* site, Date closed, Date deposited, const char* amount,
                          int type) {
        data::DealInfoRecord d;
        d.SERIAL_NUM = serial;
        d.SITE = site;
        d.DATE_CLOSE = closed;
        d.DATE_DEPOS = deposited;
        d.AMOUNT_DEP = amt(amount);
        // Every deal gets the same prizes, so whether the prize part is reported rests on the game
        // type: 2 and 3 report it, 1 and 20 do not.
        d.TAX_PRIZES = amt("80.00");
        d.GAME_TYPE = type;
        data::appendRecord(dm->DealInfo, d);
    };
    // Entered ahead of 200001 so that record order and serial order differ, which gives the order
    // check below something to prove.
    deal("  200002", "001", day(3, 30), day(4, 2), "150.00", 2);   // tip board: prizes named
    deal("  200001", "001", day(3, 29), day(4, 3), "-20.00", 1);   // a loss
    deal("  200003", "001", day(4, 1), day(4, 3), "99.00", 1);     // closed after the month end
    deal("  200004", "001", day(3, 1), day(3, 31), "99.00", 1);    // deposited within the month
    deal("  200005", "002", day(3, 30), day(4, 2), "99.00", 1);    // another site
    // This and the next one pass the site and both dates; their serial numbers alone keep them
    // out.
    deal(" OPEN-B4", "001", day(3, 30), day(4, 2), "99.00", 1);
    deal("NEW SITE", "001", day(3, 30), day(4, 2), "99.00", 1);
    deal("  200006", "001", day(3, 30), day(4, 1), "60.00", 3);    // paddle tickets, deposited on the 1st
    deal("  200007", "001", day(3, 30), day(5, 1), "99.00", 1);    // deposited the month after
    deal("  200008", "001", Date::nullDate(), day(4, 2), "99.00", 1);  // never closed
    deal("  200009", "001", day(3, 31), day(4, 30), "70.00", 20);  // a tip board of another family code
    // Another window left the deals in record order, filtered to a site of its own: the list reads them
    // all the same, in serial-number order.
    dm->DealInfo.setIndexName("");
    // Left in force, this filter would hide every deal of site "001" and the list would come back
    // empty.
    dm->DealInfo.setFilter("SITE = '002'");
    dm->DealInfo.setFiltered(true);
    const ReconcileMonth m = ReconcileMonth::of(2024, 3);
    const std::vector<AfterMonthDeal> deals = dealsAfterMonthEnd(dm->DealInfo, "001", m.firstAfter, m.firstAfterNext);
    // Fatal, because the lines below index four elements.
    ASSERT_EQ(deals.size(), 4u);
    // Stored padded to eight characters, the serial number comes back without its leading blanks.
    EXPECT_EQ(deals[0].serial, "200001");  // serial-number order
    EXPECT_EQ(deals[0].amount, amt("-20.00"));
    EXPECT_FALSE(deals[0].prizePart);
    EXPECT_EQ(deals[1].serial, "200002");
    EXPECT_TRUE(deals[1].prizePart);
    EXPECT_EQ(deals[1].prizes, amt("80.00"));
    EXPECT_EQ(deals[2].serial, "200006");
    EXPECT_EQ(deals[2].amount, amt("60.00"));
    EXPECT_TRUE(deals[2].prizePart);
    EXPECT_EQ(deals[3].serial, "200009");
    EXPECT_FALSE(deals[3].prizePart);
    EXPECT_TRUE(dm->DealInfo.filtered()) << "the other window's filter given back";
}

}  // namespace
