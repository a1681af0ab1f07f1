// The bingo session figures (paper bingo's net sales, prizes, profit and long/short; e-bingo's proposed
// prizes, provider fee and prize balance), its dates and time, and the session records a save appends
// in their stored form, all or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "activity/BingoSessionCalc.h"
#include "activity/BingoSessionRecords.h"
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "data/DataFixture.h"
#include "data/FailingDisk.h"
#include "data/RecordEdit.h"

using namespace activity;
using core::Amount;
using core::Date;

namespace {

Amount money(const char* t) { return *Amount::fromTyped(t); }

BingoEntries standard() {
    BingoEntries e;
    e.type = BingoType::Standard;
    e.admissions = money("1000");
    e.coupons = money("50");
    e.floorSales = money("200");
    e.cash = money("600");
    e.merchandise = money("25");
    e.deposit = money("550");
    return e;
}

BingoEntries eBingo(BingoType type) {
    BingoEntries e;
    e.type = type;
    e.floorSales = money("1000");
    e.cash = money("700");
    e.byCheck = money("650");
    e.taxRate = BingoSessionCalc::salesTaxRate(money("6.875"));
    return e;
}

TEST(BingoSessionCalc, PaperFiguresAndTheLongShortOfTheDeposit) {
    BingoEntries e = standard();
    BingoFigures f = BingoSessionCalc::figures(e);
    EXPECT_EQ(f.netSales, money("1150"));
    EXPECT_EQ(f.totalPrizes, money("625"));
    EXPECT_EQ(f.netProfit, money("525"));
    EXPECT_EQ(f.idealDeposit, money("550"));
    EXPECT_EQ(f.longShort, money("0"));
    e.deposit = money("530");
    EXPECT_EQ(BingoSessionCalc::figures(e).longShort, money("-20"));
    // Prize checks count among the prizes and in the deposit the site should have.
    e.byCheck = money("100");
    f = BingoSessionCalc::figures(e);
    EXPECT_EQ(f.totalPrizes, money("725"));
    EXPECT_EQ(f.idealDeposit, money("550"));
    EXPECT_FALSE(BingoSessionCalc::proposedPrizes(BingoType::Bar, f.netSales));
}

TEST(BingoSessionCalc, ALinkPoolCountsAmongThePrizesAndInTheIdealDeposit) {
    // A paper session found again with its "1L"/"1M" link pool records: 40.00 of linked prizes.
    BingoEntries e = standard();
    e.byCheck = money("100");
    e.linkPool = money("40");
    const BingoFigures f = BingoSessionCalc::figures(e);
    EXPECT_EQ(f.totalPrizes, money("765"));   // 600 cash + 100 checks + 25 merchandise + 40 pool
    EXPECT_EQ(f.netProfit, money("385"));     // 1150 - 765
    EXPECT_EQ(f.idealDeposit, money("550"));  // 385 + 100 + 25 + 40
    EXPECT_EQ(f.longShort, money("0"));
}

TEST(BingoSessionCalc, EBingoProposalFeeAndPrizeBalance) {
    EXPECT_EQ(BingoSessionCalc::salesTaxRate(money("6.875")), money("0.0688"));
    const BingoEntries egs = eBingo(BingoType::Egs);
    EXPECT_EQ(BingoSessionCalc::proposedPrizes(BingoType::Egs, money("1000")), money("700"));
    EXPECT_EQ(BingoSessionCalc::proposedPrizes(BingoType::Pilot, money("1000")), money("850"));
    const BingoFigures f = BingoSessionCalc::figures(egs);
    EXPECT_EQ(f.netSales, money("1000"));
    EXPECT_EQ(f.totalPrizes, money("700"));
    EXPECT_EQ(f.netProfit, money("300"));
    EXPECT_EQ(f.prizeBalance, money("50"));
    EXPECT_EQ(BingoSessionCalc::balanceNote(f.prizeBalance), "You Owe");
    EXPECT_EQ(BingoSessionCalc::balanceNote(money("-1")), "Due You");
    EXPECT_EQ(BingoSessionCalc::balanceNote(money("0")), "");
    EXPECT_EQ(BingoSessionCalc::providerFee(money("300"), egs.taxRate), money("48.096"));
    EXPECT_EQ(f.feeShown, "48.10");
    EXPECT_EQ(f.fee, money("48.10"));
    const BingoFigures pilot = BingoSessionCalc::figures(eBingo(BingoType::Pilot));
    EXPECT_EQ(pilot.feeShown, "48.09");
    EXPECT_EQ(pilot.fee, money("48.09"));
    const struct {
        BingoType type;
        const char* fee;
        const char* shown;
    } shown[] = {
        {BingoType::Pilot, "150", "150"},   {BingoType::Pilot, "48.1", "48.1"}, {BingoType::Pilot, "-48.096", "-48.09"},
        {BingoType::Pilot, "0.004", "0"},   {BingoType::Egs, "150", "150.00"},  {BingoType::Egs, "0.005", "0.01"},
    };
    for (const auto& c : shown) EXPECT_EQ(BingoSessionCalc::feeText(c.type, money(c.fee)), c.shown) << c.fee;
    // The prize proposal leaves the gross as it was.
    EXPECT_EQ(BingoSessionCalc::figures(eBingo(BingoType::Pilot)).netSales, money("1000"));
}

TEST(BingoSessionCalc, DatesAndTime) {
    const Date dec15 = Date::fromYmd(2025, 12, 15);
    EXPECT_EQ(BingoSessionCalc::depositDate(BingoType::Egs, dec15), Date::fromYmd(2026, 1, 2));
    EXPECT_EQ(BingoSessionCalc::depositDate(BingoType::Pilot, Date::fromYmd(2025, 3, 31)), Date::fromYmd(2025, 4, 2));
    EXPECT_EQ(BingoSessionCalc::depositDate(BingoType::Standard, dec15), Date::fromYmd(2025, 12, 16));
    EXPECT_EQ(BingoSessionCalc::depositDate(BingoType::Bar, Date::fromYmd(2024, 2, 29)), Date::fromYmd(2024, 3, 1));
    EXPECT_EQ(BingoSessionCalc::readDepositDate("12/15/2085"), Date::fromYmd(1985, 12, 15));
    // Only a year after 2080 is taken 100 years earlier.
    EXPECT_EQ(BingoSessionCalc::readDepositDate("12/31/2080"), Date::fromYmd(2080, 12, 31));
    EXPECT_EQ(BingoSessionCalc::readDepositDate("01/01/2081"), Date::fromYmd(1981, 1, 1));
    EXPECT_EQ(BingoSessionCalc::readDepositDate("12/15/85"), Date::fromYmd(1985, 12, 15));
    EXPECT_EQ(BingoSessionCalc::readDepositDate("01/02/26"), Date::fromYmd(2026, 1, 2));
    EXPECT_FALSE(BingoSessionCalc::readDepositDate("13/01/26"));

    const struct {
        const char* typed;
        const char* hour;
    } hours[] = {{"7", " 7:00"}, {"730", " 7:30"}, {"1030", "10:30"}, {"10", "10:00"}, {"", " 7:00"},
                 {" 7:30", " 7:30"}, {"7:30", " 7:30"}, {"10:30", "10:30"}};
    for (const auto& h : hours) EXPECT_EQ(BingoSessionCalc::normalizedHour(h.typed), h.hour) << h.typed;

    EXPECT_EQ(BingoSessionCalc::sessionTimeText("PM", " 7:00", ""), "PM 7:00");
    EXPECT_EQ(BingoSessionCalc::sessionTimeText("AM", "10:30", "PM 7:00  note kept"), "AM10:30  note kept");
    EXPECT_EQ(BingoSessionCalc::sessionTimeText("PM", " 7:00", "AM10:30  note kept"), "PM 7:00  note kept");
    // A site's text no longer than a time (typed elsewhere, or an older record) is replaced whole.
    EXPECT_EQ(BingoSessionCalc::sessionTimeText("PM", " 7:00", "AM10"), "PM 7:00");
    EXPECT_EQ(BingoSessionCalc::sessionTimeText("AM", "10:30", "PM 7:00"), "AM10:30");
    const auto t = BingoSessionCalc::lastSessionTime("AM10:30");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->amPm, "AM");
    EXPECT_EQ(t->hour, "10:30");
    EXPECT_FALSE(BingoSessionCalc::lastSessionTime("   "));
    // The time is characters 3 to 7 only, whatever the site's record keeps after it.
    const auto kept = BingoSessionCalc::lastSessionTime("PM 7:00  note kept");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->amPm, "PM");
    EXPECT_EQ(kept->hour, " 7:00");

    EXPECT_EQ(BingoSessionCalc::readCount("85", 65535), 85);
    EXPECT_EQ(BingoSessionCalc::readCount("", 65535), 0);
    EXPECT_EQ(BingoSessionCalc::readCount("0", 65535), 0);  // no one came; loss check 0 is "No Check Now"
    EXPECT_EQ(BingoSessionCalc::readCount("65535", 65535), 65535);
    EXPECT_FALSE(BingoSessionCalc::readCount("65536", 65535));
    EXPECT_FALSE(BingoSessionCalc::readCount("8a", 65535));
}

BingoSession session(BingoEntries e) {
    BingoSession s;
    s.entries = e;
    s.figures = BingoSessionCalc::figures(e);
    s.orgLic = "01234";
    s.site = "001";
    s.siteName = "LAKESIDE HALL";
    s.sessionDate = Date::fromYmd(2025, 3, 14);
    s.depositDate = BingoSessionCalc::depositDate(e.type, s.sessionDate);
    s.attendance = 85;
    return s;
}

struct Row {
    std::string code;
    std::string date;
    std::string amount;
    std::string payTo;
    std::string comment;
    std::int64_t number;
    std::string mark;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "'" << r.code << "' " << r.date << " " << r.amount << " '" << r.payTo << "' '" << r.comment << "' "
             << r.number << " '" << r.mark << "'";
}
std::vector<Row> rows(const BingoSession& s) {
    std::vector<Row> out;
    for (const auto& r : BingoSessionRecords::records(s)) {
        EXPECT_EQ(r.SITE, s.site);
        EXPECT_EQ(r.CHAR_LIC, "01234");
        EXPECT_EQ(r.CLR_BY, Date::nullDate());
        out.push_back({r.ACCT_NUM, r.CHK_DATE.toString(), r.CHK_AMT.toString(), r.PAY_TO, r.COMMENT, r.CHK_NUM, r.CHK_SUB});
    }
    return out;
}

TEST(BingoSessionRecords, APaperSessionWithMerchandiseAndADepositInChecking) {
    BingoSession s = session(standard());
    s.outstanding = true;
    EXPECT_EQ(rows(s), (std::vector<Row>{
                           {"1A", "03/14/2025", "1150.00", "BINGO Gross C$50.00 F$200.00", " 7:00PM (85) Merch.$25.00", 0, ""},
                           {"1B", "03/14/2025", "625.00", "BINGO Prizes  (w/Merch.)", "LAKESIDE HALL", 0, ""},
                           {"1C", "03/14/2025", "525.00", "BINGO net/report", "LAKESIDE HALL", 0, ""},
                           {"00", "03/15/2025", "550.00", "BINGO Deposit (w/Merch.Part)", "For 03/14/2025 at 7:00 PM", 0, "*"},
                       }));
}

TEST(BingoSessionRecords, PaperTextsAndWhenNoDepositIsWritten) {
    BingoEntries e = standard();
    e.coupons = e.floorSales = e.merchandise = Amount();
    BingoSession s = session(e);
    auto r = rows(s);
    EXPECT_EQ(r[0].payTo, "BINGO Gross Admissions");
    EXPECT_EQ(r[0].comment, " 7:00PM (85) ");
    EXPECT_EQ(r[1].payTo, "BINGO Cash Prizes report");
    EXPECT_EQ(r[3].payTo, "BINGO Deposit");
    e.byCheck = money("100");
    s = session(e);
    s.checkNumber = 2001;
    r = rows(s);
    EXPECT_EQ(r[1].payTo, "BINGO Linked Prizes report");
    EXPECT_EQ(r[1].comment, "");
    EXPECT_EQ(r[3].number, 2001);

    s.site = "000";  // the organization: no deposit record
    EXPECT_EQ(rows(s).size(), 3u);
    s.site = "001";
    s.depositInChecking = false;  // "for the Site only"
    EXPECT_EQ(rows(s).size(), 3u);

    // Coupons without floor sales are still named in the gross record (they are read back from it).
    e = standard();
    e.floorSales = Amount();
    r = rows(session(e));
    EXPECT_EQ(r[0].payTo, "BINGO Gross C$50.00 F$0.00");
    // A link pool paid with no prize checks makes the prizes linked ones, with no site named.
    e = standard();
    e.merchandise = Amount();
    e.linkPool = money("75");
    r = rows(session(e));
    EXPECT_EQ(r[1].payTo, "BINGO Linked Prizes report");
    EXPECT_EQ(r[1].comment, "");
    EXPECT_EQ(r[1].amount, "675.00");
    // No deposit: no deposit record, and a loss check number left from a loss typed before is not used.
    e = standard();
    e.merchandise = Amount();
    e.deposit = Amount();
    s = session(e);
    s.lossCheck = 77;
    r = rows(s);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].payTo, "BINGO net/report");
    EXPECT_EQ(r[2].amount, "0.00");
}

TEST(BingoSessionRecords, LossesAndTheBarMark) {
    BingoEntries e = standard();
    e.admissions = money("100");
    e.coupons = e.floorSales = e.merchandise = Amount();
    e.cash = money("150");
    e.deposit = money("-40");
    BingoSession s = session(e);
    s.lossCheck = 1234;
    ASSERT_TRUE(s.figures.netProfit.isNegative());
    EXPECT_EQ(rows(s), (std::vector<Row>{
                           {"1A", "03/14/2025", "100.00", "BINGO Gross Admissions", " 7:00PM (85) ", 0, ""},
                           {"1B", "03/14/2025", "150.00", "BINGO Cash Prizes report", "LAKESIDE HALL", 0, ""},
                           {"1C", "03/14/2025", "-40.00", "BINGO (Loss) #1234", "LAKESIDE HALL", 0, ""},
                           {"LC", "03/15/2025", "40.00", "BINGO Start-Bank Loss", "For 03/14/2025 at 7:00 PM", 1234, ""},
                       }));
    s.outstanding = true;  // the loss check is marked outstanding as a deposit would be
    EXPECT_EQ(rows(s)[3].mark, "*");
    s.outstanding = false;
    s.lossCheck = 0;
    auto r = rows(s);
    ASSERT_EQ(r.size(), 3u);  // no loss check now
    EXPECT_EQ(r[2].payTo, "BINGO (Loss) Check Later");

    const struct {
        BingoType type;
        const char* cash;
        long check;
        const char* payTo;
    } nets[] = {
        {BingoType::Standard, "50", 0, "BINGO net/report for G1/A"},  // a profit, yet a negative deposit
        {BingoType::Bar, "50", 0, "Bar BINGO net/report"},
        {BingoType::Bar, "150", 77, "Bar BINGO (Loss) #77"},
        {BingoType::Bar, "150", 0, "Bar BINGO (Loss) Check Later"},
    };
    for (const auto& n : nets) {
        e.type = n.type;
        e.cash = money(n.cash);
        s = session(e);
        s.lossCheck = n.check;
        EXPECT_EQ(rows(s)[2].payTo, n.payTo) << n.payTo;
        EXPECT_EQ(rows(s)[2].amount, "-40.00") << n.payTo;
    }
    e.deposit = money("500");
    s = session(e);
    EXPECT_EQ(rows(s)[2].payTo, "Bar BINGO net/report");
}

TEST(BingoSessionRecords, EBingoFeeAndPrizeReconciliation) {
    BingoEntries e = eBingo(BingoType::Egs);
    e.byCheck = money("712.50");  // balance -12.50: the provider owes the organization
    BingoSession s = session(e);
    EXPECT_EQ(rows(s), (std::vector<Row>{
                           {"6A", "03/14/2025", "1000.00", "BINGO Gross C$0.00 F$1000.00", " 7:00PM (85) ", 0, ""},
                           {"6B", "03/14/2025", "700.00", "BINGO Linked Prizes report", "", 0, ""},
                           {"6C", "03/14/2025", "300.00", "e-BINGO net/report EGS", "LAKESIDE HALL", 0, ""},
                           {" J", "04/02/2025", "48.10", "To EGS e-BINGO Fee & Tax", "LAKESIDE HALL", 0, "A"},
                           {"00", "04/02/2025", "12.50", "From EGS: Prize Reconciliation", "LAKESIDE HALL/e-Bingo Prizes", 0, "B"},
                       }));

    e = eBingo(BingoType::Pilot);
    e.byCheck = money("670");  // balance 30.00: the organization owes
    s = session(e);
    auto r = rows(s);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[2].payTo, "e-BINGO net/report PILOT");
    EXPECT_EQ(r[3].amount, "48.09");
    EXPECT_EQ(r[3].payTo, "To PILOT e-BINGO Fee & Tax");
    EXPECT_EQ(r[4], (Row{"99", "04/02/2025", "30.00", "To PILOT: MAR (F13, Owe)", "LAKESIDE HALL/e-Bingo Prizes", 0, "B"}));

    // A deposit or a loss check typed before the session became e-bingo writes no record of its own:
    // e-bingo's net goes to checking through its net record alone.
    for (const char* deposit : {"500", "-40"}) {
        BingoEntries left = eBingo(BingoType::Egs);
        left.deposit = money(deposit);
        s = session(left);
        s.lossCheck = 77;
        r = rows(s);
        ASSERT_EQ(r.size(), 5u) << deposit;
        EXPECT_EQ(r[3].code, " J") << deposit;
        EXPECT_EQ(r[4].code, "99") << deposit;
        EXPECT_EQ(r[4].payTo, "To EGS: Prize Reconciliation") << deposit;
    }

    // Net receipts below 0: the net record carries them, and no fee is written.
    e.cash = money("1100");
    e.byCheck = money("1100");
    s = session(e);
    r = rows(s);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].amount, "-100.00");
    EXPECT_EQ(r[2].payTo, "e-BINGO (Loss) PILOT");
}

TEST(BingoSessionRecords, TextsAreCutToTheirFields) {
    BingoSession s = session(standard());
    s.siteName = "A VERY LONG SITE NAME THAT GOES ON";
    for (const auto& r : BingoSessionRecords::records(s)) {
        EXPECT_LE(r.PAY_TO.size(), 30u);
        EXPECT_LE(r.COMMENT.size(), 30u);
    }
    EXPECT_EQ(BingoSessionRecords::monthName(Date::fromYmd(2025, 12, 1)), "DEC");
}


class BingoSave : public datatest::DataFixture {};

TEST_F(BingoSave, ASaveIsWrittenWholeOrNotAtAll) {
    dbf::Table& t = dm->CheckInfo;
    t.open();
    const auto records = BingoSessionRecords::records(session(standard()));
    // The third write into the data file fails: the gross record already written is taken back.
    t.setFileOps(std::make_shared<datatest::FailingDisk>(3));
    EXPECT_THROW(appendSessionRecords(t, records), dbf::Error);
    t.setFileOps(nullptr);
    t.setIndexName("");
    int live = 0;
    for (t.first(); !t.eof(); t.next()) ++live;
    EXPECT_EQ(live, 0);
    appendSessionRecords(t, records);
    std::vector<std::string> codes;
    for (t.first(); !t.eof(); t.next()) codes.push_back(data::CheckInfoRecord::read(t).ACCT_NUM);
    EXPECT_EQ(codes, (std::vector<std::string>{"1A", "1B", "1C", "00"}));
}

// The session's records go to checking together or not at all when the disk fails at any one change
// of the save, and when the program stops at any one of them (then the next start undoes it).
TEST_F(BingoSave, AFullDiskOrAStopAtAnyChangeLeavesTheSessionWholeOrAbsent) {
    const auto records = BingoSessionRecords::records(session(standard()));
    dm->closeAll();
    dbf::Table& t = dm->CheckInfo;
    test::expectWholeOrNothing({folder, test::throwing([&] {
                                    if (!t.active()) t.open();
                                    appendSessionRecords(t, records);
                                }),
                                [&] { dm->closeAll(); }, ""},
                               "bingo session records");
}

}  // namespace
