#include <gtest/gtest.h>

#include "activity/DepositRecordWriter.h"
#include "data/DataFixture.h"

using namespace activity;
using core::Amount;
using core::Date;

namespace {

Amount money(const char* t) { return *Amount::fromTyped(t); }
Date day(int m, int d) { return Date::fromYmd(2026, m, d); }

ClosingChoices choices(DepositMode mode, ClosingFamily family = ClosingFamily::Pulltabs) {
    ClosingChoices c;
    c.mode = mode;
    c.family = family;
    c.orgLic = "01234";
    c.site = "001";
    c.siteName = "CORNER BAR";
    return c;
}

SavedDeal saved(const char* serial, Date d, const char* deposit, const char* prizes = "0", int code = 10) {
    return {serial, code, d, money(deposit), money(prizes)};
}

TEST(DepositRecordWriter, OnePerDealUnderTheFamilyCodeAndLabel) {
    ClosingChoices c = choices(DepositMode::Individually, ClosingFamily::TipBoards);
    c.outstanding = true;
    DepositRecordWriter w(c);
    std::vector<data::CheckInfoRecord> r = w.dealSaved(saved("   12345", day(3, 5), "150.00", "40.00", 20));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "7A");
    EXPECT_EQ(r[0].CHK_DATE, day(3, 5));
    EXPECT_EQ(r[0].SITE, "001");
    EXPECT_EQ(r[0].PAY_TO, "For #12345");
    EXPECT_EQ(r[0].COMMENT, "TIPs @ CORNER BAR");
    EXPECT_EQ(r[0].CHK_AMT, money("150.00"));
    EXPECT_EQ(r[0].CHK_SUB, "*");
    EXPECT_EQ(r[0].CHK_NUM, 0);
    EXPECT_EQ(r[0].CHAR_LIC, "01234");
    EXPECT_EQ(r[0].CLR_BY, Date::nullDate());  // not cleared by any reconciliation yet

    w.setMerchandise(true);
    r = w.dealSaved(saved("   12346", day(3, 5), "150.00", "40.00", 30));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "3A");
    EXPECT_EQ(r[0].PAY_TO, "For #12346 w/Prize Part");
    EXPECT_EQ(r[0].COMMENT, "WHEEL @ CORNER BAR");
    EXPECT_EQ(r[0].CHK_AMT, money("190.00"));

    // A deal whose game type has no family is deposited under the window's family.
    r = w.dealSaved(saved("   12348", day(3, 5), "60.00", "0", 0));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "7A");
    EXPECT_EQ(r[0].COMMENT, "TIPs @ CORNER BAR");

    // A deal of another family than the window's keeps its own family's code and label.
    const struct {
        int code;
        const char *line, *label;
    } others[] = {{10, "00", "P-PTabs @ CORNER BAR"}, {41, "00", "SPORTS @ CORNER BAR"}, {51, "00", "RAFFLE @ CORNER BAR"}};
    for (const auto& o : others) {
        r = w.dealSaved(saved("   12349", day(3, 5), "80.00", "0", o.code));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].ACCT_NUM, o.line) << o.code;
        EXPECT_EQ(r[0].COMMENT, o.label) << o.code;
    }

    // A tip board closed in the pull-tab window is deposited as a tip board.
    DepositRecordWriter pulltabs(choices(DepositMode::Individually));
    r = pulltabs.dealSaved(saved("   12350", day(3, 5), "80.00", "0", 20));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "7A");
    EXPECT_EQ(r[0].COMMENT, "TIPs @ CORNER BAR");

    // A negative deposit writes nothing; nothing is pending at closing.
    EXPECT_TRUE(w.dealSaved(saved("   12347", day(3, 5), "-20.00")).empty());
    EXPECT_FALSE(w.closing());
}

// Which deals go into a record of checking (and so need a deposit date): every deal of 0 or more one
// by one; in the daily total a loss deal only with the loss choice, any deal with merchandise.
TEST(DepositRecordWriter, TheDealsThatGoIntoARecord) {
    const struct {
        DepositMode mode;
        bool loss, merchandise;
        const char* deposit;
        bool recorded;
    } cases[] = {
        {DepositMode::Individually, false, false, "10.00", true},
        {DepositMode::Individually, false, false, "0", true},
        {DepositMode::Individually, true, true, "-10.00", false},
        {DepositMode::DailyTotal, false, false, "0", true},
        {DepositMode::DailyTotal, false, false, "-10.00", false},
        {DepositMode::DailyTotal, true, false, "-10.00", true},
        {DepositMode::DailyTotal, false, true, "-10.00", true},
        {DepositMode::SiteOnly, true, true, "10.00", false},
    };
    for (const auto& c : cases) {
        ClosingChoices ch = choices(c.mode);
        ch.subtractLoss = c.loss;
        ch.merchandise = c.merchandise;
        const SavedDeal deal = saved("7", day(3, 5), c.deposit, "5.00");
        DepositRecordWriter w(ch);
        EXPECT_EQ(w.recordsDeal(deal), c.recorded) << static_cast<int>(c.mode) << c.loss << c.merchandise << c.deposit;
        // As the writer then does: a record of its own, or a place in the day's total.
        const std::vector<data::CheckInfoRecord> own = w.dealSaved(deal);
        const bool summed = !w.serialList().empty() || !w.runningPrizes().isZero();
        EXPECT_EQ(!own.empty() || summed, c.recorded) << static_cast<int>(c.mode) << c.loss << c.merchandise << c.deposit;
    }
}

TEST(DepositRecordWriter, SiteOnlyWritesNothing) {
    DepositRecordWriter w(choices(DepositMode::SiteOnly));
    EXPECT_TRUE(w.dealSaved(saved("1", day(3, 5), "100")).empty());
    EXPECT_FALSE(w.closing());
}

TEST(DepositRecordWriter, ThreeDealsOfOneDateGiveOneRecordWhenTheDateChanges) {
    DepositRecordWriter w(choices(DepositMode::DailyTotal));
    EXPECT_TRUE(w.dealSaved(saved("     101", day(3, 5), "100.00")).empty());
    EXPECT_TRUE(w.dealSaved(saved("     102", day(3, 5), "50.25")).empty());
    EXPECT_TRUE(w.dealSaved(saved("     103", day(3, 5), "10.00")).empty());
    const std::vector<data::CheckInfoRecord> r = w.dealSaved(saved("     201", day(3, 6), "70.00"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].PAY_TO, "For #101,102,103");
    EXPECT_EQ(r[0].COMMENT, "PULLTABs CORNER BAR");
    EXPECT_EQ(r[0].CHK_AMT, money("160.25"));
    EXPECT_EQ(r[0].CHK_DATE, day(3, 5));
    EXPECT_EQ(r[0].ACCT_NUM, "00");
    // The next day is pending and written at closing.
    EXPECT_EQ(w.pendingDate(), day(3, 6));
    const std::optional<data::CheckInfoRecord> last = w.closing();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->PAY_TO, "For #201");
    EXPECT_EQ(last->CHK_AMT, money("70.00"));
    EXPECT_EQ(last->ACCT_NUM, "00");  // a deposit, not a loss check
    EXPECT_EQ(last->CLR_BY, Date::nullDate());
    EXPECT_FALSE(w.closing());
}

TEST(DepositRecordWriter, EachDayOfMerchandiseCarriesItsOwnPrizes) {
    ClosingChoices c = choices(DepositMode::DailyTotal, ClosingFamily::TipBoards);
    c.merchandise = true;
    DepositRecordWriter w(c);
    w.dealSaved(saved("     101", day(3, 5), "100.00", "40.00", 20));
    std::vector<data::CheckInfoRecord> r = w.dealSaved(saved("     102", day(3, 6), "50.00", "10.00", 20));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_AMT, money("140.00"));
    const std::optional<data::CheckInfoRecord> last = w.closing();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->CHK_AMT, money("60.00"));

    // A loss deal left off the list still brings its prizes paid in goods into the day's gross.
    DepositRecordWriter loss(c);
    loss.dealSaved(saved("     103", day(3, 5), "-10.00", "40.00", 20));
    r = loss.dealSaved(saved("     104", day(3, 6), "20.00", "0", 20));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_DATE, day(3, 5));
    EXPECT_EQ(r[0].CHK_AMT, money("40.00"));
}

TEST(DepositRecordWriter, ALongSerialListSpillsIntoTheComment) {
    DepositRecordWriter w(choices(DepositMode::DailyTotal, ClosingFamily::RaffleBoards));
    for (const char* s : {"10000001", "10000002", "10000003", "10000004", "10000005"})
        w.dealSaved(saved(s, day(3, 5), "1.00", "0", 51));
    EXPECT_EQ(w.serialList(), "For #10000001,10000002,10000003,10000004,10000005");
    const std::optional<data::CheckInfoRecord> r = w.closing();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PAY_TO, "For #10000001,10000002,");
    EXPECT_EQ(r->COMMENT, "10000003,10000004,100");
    // An entry that with its comma would make PAY_TO 31 characters long goes to the comment.
    EXPECT_EQ(DepositRecordWriter::packSerialList("For #10000001,10000002,1000003,10000004", "RAFFLE BOARDs X"),
              (std::pair<std::string, std::string>{"For #10000001,10000002,", "1000003,10000004"}));
    // Exactly 30 characters: the whole list; an entry that with its comma makes PAY_TO exactly 30
    // characters long stays in PAY_TO; a last entry with no comma after it goes to the comment.
    EXPECT_EQ(DepositRecordWriter::packSerialList("For #10000001,10000002,1000003", "RAFFLE BOARDs X"),
              (std::pair<std::string, std::string>{"For #10000001,10000002,1000003", "RAFFLE BOARDs X"}));
    EXPECT_EQ(DepositRecordWriter::packSerialList("For #10000001,10000002,100003,10000004", "RAFFLE BOARDs X"),
              (std::pair<std::string, std::string>{"For #10000001,10000002,100003,", "10000004"}));
    EXPECT_EQ(DepositRecordWriter::packSerialList("For #1,2,3,4,5,6,7,8,9,10,11,12", "RAFFLE BOARDs X"),
              (std::pair<std::string, std::string>{"For #1,2,3,4,5,6,7,8,9,10,11,", "12"}));
    // Short enough: the family label of the closing record.
    EXPECT_EQ(DepositRecordWriter::packSerialList("For #1,2", "RAFFLE BOARDs X"),
              (std::pair<std::string, std::string>{"For #1,2", "RAFFLE BOARDs X"}));
}

TEST(DepositRecordWriter, ALossDealIsListedInParenthesesAndSubtractedOnlyWithTheLossChoice) {
    ClosingChoices c = choices(DepositMode::DailyTotal);
    c.subtractLoss = true;
    DepositRecordWriter with(c);
    with.dealSaved(saved("     101", day(3, 5), "100.00"));
    with.dealSaved(saved("     102", day(3, 5), "-30.00"));
    std::optional<data::CheckInfoRecord> r = with.closing();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PAY_TO, "For #101,(102)");
    EXPECT_EQ(r->CHK_AMT, money("70.00"));

    DepositRecordWriter without(choices(DepositMode::DailyTotal));
    without.dealSaved(saved("     101", day(3, 5), "100.00"));
    without.dealSaved(saved("     102", day(3, 5), "-30.00"));
    r = without.closing();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PAY_TO, "For #101");
    EXPECT_EQ(r->CHK_AMT, money("100.00"));
}

TEST(DepositRecordWriter, ANegativeDayIsALossCheckAtClosingAndNegativeAtADateChange) {
    ClosingChoices c = choices(DepositMode::DailyTotal, ClosingFamily::TipBoards);
    c.subtractLoss = true;
    DepositRecordWriter atChange(c);
    atChange.dealSaved(saved("     101", day(3, 5), "-40.00", "0", 20));
    const std::vector<data::CheckInfoRecord> r = atChange.dealSaved(saved("     102", day(3, 6), "10.00", "0", 20));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "7A");
    EXPECT_EQ(r[0].CHK_AMT, money("-40.00"));
    EXPECT_EQ(r[0].PAY_TO, "For #(101)");

    DepositRecordWriter atClose(c);
    atClose.dealSaved(saved("     101", day(3, 5), "-40.00", "0", 20));
    const std::optional<data::CheckInfoRecord> last = atClose.closing();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->ACCT_NUM, "LC");
    EXPECT_EQ(last->CHK_AMT, money("40.00"));
}

TEST(DepositRecordWriter, ADayIsWrittenWhenADealWasSummedAndDepositsPlusPrizesAreNotZero) {
    // Merchandise prizes with no cash deposit: the day's gross still goes into checking.
    ClosingChoices c = choices(DepositMode::DailyTotal, ClosingFamily::TipBoards);
    c.merchandise = true;
    DepositRecordWriter merch(c);
    merch.dealSaved(saved("     101", day(3, 5), "0.00", "250.00", 20));
    std::optional<data::CheckInfoRecord> r = merch.closing();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CHK_AMT, money("250.00"));
    EXPECT_EQ(r->ACCT_NUM, "7A");
    EXPECT_EQ(r->PAY_TO, "For #101");

    // A day where nothing was summed (a loss without the loss choice) writes nothing at a date change.
    DepositRecordWriter nothing(choices(DepositMode::DailyTotal));
    nothing.dealSaved(saved("     101", day(3, 5), "-10.00"));
    EXPECT_TRUE(nothing.dealSaved(saved("     102", day(3, 6), "5.00")).empty());
    // A day of a deal of 0 alone comes to nothing and writes nothing.
    DepositRecordWriter none(choices(DepositMode::DailyTotal));
    none.dealSaved(saved("     101", day(3, 5), "0.00"));
    EXPECT_TRUE(none.dealSaved(saved("     102", day(3, 6), "5.00")).empty());
    // A first deal of 0 stays on the list with the next deal of the day.
    DepositRecordWriter zero(choices(DepositMode::DailyTotal));
    zero.dealSaved(saved("     101", day(3, 5), "0.00"));
    zero.dealSaved(saved("     102", day(3, 5), "5.00"));
    r = zero.closing();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PAY_TO, "For #101,102");
}

TEST(DepositRecordWriter, UseLineOfEveryVariant) {
    struct Case {
        DepositVariant v;
        int code;
        bool tri;
        const char* line;
    } cases[] = {
        {DepositVariant::ClosingPerDeal, 21, false, "00"},    {DepositVariant::ClosingDailyTotal, 12, false, "7A"},
        {DepositVariant::ClosingPerDeal, 13, true, "3A"},     {DepositVariant::ClosingPerDeal, 42, false, "00"},
        {DepositVariant::ClosingDailyTotal, 52, false, "00"}, {DepositVariant::PartialEntry, 3, true, "00"},
        {DepositVariant::PartialEntry, 30, false, "3A"},      {DepositVariant::PartialTotal, 3, true, "00"},
        {DepositVariant::PartialTotal, 2, false, "7A"},       {DepositVariant::PartialEntry, 50, false, "00"},
        {DepositVariant::ClosingPerDeal, 4, false, ""},
        // A partial deposit of a move record or a returned deal goes under its family's code.
        {DepositVariant::PartialEntry, 8, false, "7A"},       {DepositVariant::PartialTotal, 6, true, "00"},
        {DepositVariant::PartialTotal, 9, false, "3A"},       {DepositVariant::PartialEntry, 56, false, "00"},
    };
    for (const Case& c : cases) EXPECT_EQ(depositUseLine(c.v, c.code, c.tri), c.line) << c.code;
}

TEST(DepositRecordWriter, PartialRecords) {
    PartialEntry e{"    7001", 3, "GT-1TW1-X", "002", day(3, 7), money("-25.00"), money("5.00"), false, true};
    data::CheckInfoRecord r = partialEntryRecord(e, "01234");
    EXPECT_EQ(r.ACCT_NUM, "00");
    EXPECT_EQ(r.PAY_TO, "Tri-Wheel Deposit (via Partial)");
    EXPECT_EQ(r.COMMENT, "#7001");
    EXPECT_EQ(r.CHK_AMT, money("-25.00"));  // signed, as the deal's deposit falls
    EXPECT_EQ(r.SITE, "002");
    EXPECT_EQ(r.CHK_SUB, "*");
    EXPECT_EQ(r.CHK_NUM, 0);  // a deposit carries no check number
    EXPECT_EQ(r.CHAR_LIC, "01234");
    EXPECT_EQ(r.CLR_BY, Date::nullDate());
    e.merchandise = true;
    e.manfForm = "AB-100";
    r = partialEntryRecord(e, "01234");
    EXPECT_EQ(r.ACCT_NUM, "3A");
    EXPECT_EQ(r.COMMENT, "#7001 w/Merch. Prizes");
    EXPECT_EQ(r.CHK_AMT, money("-20.00"));

    // The payee of an entry names the deal's family; a raffle board's entry has none.
    const std::pair<int, const char*> payees[] = {{10, "Pulltab Deposit (via Partial)"},
                                                  {22, "Tipboard Deposit (via Partial)"},
                                                  {23, "Wheel Deposit (via Partial)"},
                                                  {41, "e-Pulltab (via Partial)"},
                                                  {51, ""}};
    for (const auto& [code, payee] : payees) {
        const PartialEntry one{"    7002", code, "AB-1", "002", day(3, 7), money("10.00"), money("0"), false, false};
        EXPECT_EQ(partialEntryRecord(one, "01234").PAY_TO, payee) << code;
    }

    PartialTotal t{2, "AB-1", "003", day(3, 31), money("300.00"), money("20.00"), "#1,#2", false, false};
    r = partialTotalRecord(t, "01234");
    EXPECT_EQ(r.ACCT_NUM, "7A");
    EXPECT_EQ(r.PAY_TO, "Tipboard Deposit (via Partial)");
    EXPECT_EQ(r.COMMENT, "#1,#2");
    EXPECT_EQ(r.CHK_AMT, money("300.00"));
    t.merchandise = true;
    r = partialTotalRecord(t, "01234");
    EXPECT_EQ(r.COMMENT, "Total w/Merch.prize part");
    EXPECT_EQ(r.CHK_AMT, money("320.00"));
}

// The day's total stands in checking as the closing would write it after every deal saved: it follows
// the running total, goes when the day comes to nothing, and a loss day stands as the loss check.
class DayInChecking : public datatest::DataFixture {
protected:
    std::vector<data::CheckInfoRecord> inChecking() {
        dbf::Table& t = dm->CheckInfo;
        t.setIndexName("");
        std::vector<data::CheckInfoRecord> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::CheckInfoRecord::read(t));
        return out;
    }
    void save(DepositRecordWriter& w, DailyTotalInChecking& daily, const SavedDeal& deal) {
        const std::vector<data::CheckInfoRecord> ended = w.dealSaved(deal);
        daily.dealSaved(dm->CheckInfo, ended, w.pendingDay());
    }
};

TEST_F(DayInChecking, TheDaysRecordFollowsEachSaveAndGoesWhenTheDayComesToNothing) {
    dm->CheckInfo.open();
    ClosingChoices c = choices(DepositMode::DailyTotal);
    c.subtractLoss = true;
    DepositRecordWriter w(c);
    DailyTotalInChecking daily;

    save(w, daily, saved("     101", day(3, 5), "100.00"));
    std::vector<data::CheckInfoRecord> r = inChecking();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_AMT, money("100.00"));
    EXPECT_EQ(r[0].ACCT_NUM, "00");

    // A loss of the same size: the day comes to 0 and its record goes.
    save(w, daily, saved("     102", day(3, 5), "-100.00"));
    EXPECT_TRUE(inChecking().empty());

    // A further loss: the day stands as the loss check the closing writes, not as a negative deposit.
    save(w, daily, saved("     103", day(3, 5), "-40.00"));
    r = inChecking();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "LC");
    EXPECT_EQ(r[0].CHK_AMT, money("40.00"));
    EXPECT_EQ(r[0].PAY_TO, "For #101,(102),(103)");

    daily.closing(dm->CheckInfo, w.closing());
    r = inChecking();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "LC");
    EXPECT_EQ(r[0].CHK_AMT, money("40.00"));
}

// A day that ends because a deal of another date comes is rewritten in its final form: a loss day
// keeps its sign under the family's code (the loss check is the closing's alone).
TEST_F(DayInChecking, ADayThatEndsIsRewrittenAsItsFinalRecord) {
    dm->CheckInfo.open();
    ClosingChoices c = choices(DepositMode::DailyTotal, ClosingFamily::TipBoards);
    c.subtractLoss = true;
    DepositRecordWriter w(c);
    DailyTotalInChecking daily;
    save(w, daily, saved("     101", day(3, 5), "-40.00", "0", 20));
    ASSERT_EQ(inChecking().size(), 1u);
    EXPECT_EQ(inChecking()[0].ACCT_NUM, "LC");  // as the closing would write it so far

    save(w, daily, saved("     102", day(3, 6), "10.00", "0", 20));
    daily.closing(dm->CheckInfo, w.closing());
    const std::vector<data::CheckInfoRecord> r = inChecking();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].CHK_DATE, day(3, 5));
    EXPECT_EQ(r[0].ACCT_NUM, "7A");
    EXPECT_EQ(r[0].CHK_AMT, money("-40.00"));
    EXPECT_EQ(r[0].PAY_TO, "For #(101)");
    EXPECT_EQ(r[1].CHK_DATE, day(3, 6));
    EXPECT_EQ(r[1].ACCT_NUM, "7A");
    EXPECT_EQ(r[1].CHK_AMT, money("10.00"));
}

TEST_F(DayInChecking, ADayOfNothingWritesNothing) {
    dm->CheckInfo.open();
    // A loss without the loss choice is not summed: the day has nothing to write, at its save nor at closing.
    DepositRecordWriter w(choices(DepositMode::DailyTotal));
    DailyTotalInChecking daily;
    save(w, daily, saved("     101", day(3, 5), "-25.00"));
    EXPECT_TRUE(inChecking().empty());
    daily.closing(dm->CheckInfo, w.closing());
    EXPECT_TRUE(inChecking().empty());
}

}  // namespace
