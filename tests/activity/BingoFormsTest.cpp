// The printed bingo session forms (the substitute LG909/920 and the e-bingo activity report) and a
// saved paper session found again: its records read back, the find window from the menu, and the
// form printed again.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "activity/Bing909Frm.h"
#include "activity/BingoFormLines.h"
#include "activity/BingoSessionReader.h"
#include "activity/BingoSessionRecords.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "support/PrintedPlaces.h"

using namespace sitetest;
using activity::BingoSession;
using activity::BingoSessionReader;
using activity::BingoType;
using activity::FoundSession;
using core::Amount;
using core::Date;

namespace {

// The parsed result is dereferenced without a check, so a test must pass text that reads as an
// amount. Odd but valid forms are used on purpose further down, such as "-999999999." with nothing
// after its point.
Amount money(const char* t) { return *Amount::fromTyped(t); }
// A real Saturday, which the date line "March 15, 2025  (Saturday)" depends on. The reader tests
// hang their other dates on it: the deposit one day later, the site's next session seven days
// later.
const Date kSaturday = Date::fromYmd(2025, 3, 15);

// A saved session's records, as the session window appends them.
std::vector<data::CheckInfoRecord> saved(activity::BingoEntries e, const char* hour = " 7:00", long attendance = 85,
                                         long lossCheck = 0, const char* site = "003") {
    // The figures are worked out from the same entries that are stored, so the records agree with
    // each other as they would after a real save. The deposit date is set one day past the session
    // date, so a reader that confused the two would be caught.
    BingoSession s;
    s.entries = e;
    s.figures = activity::BingoSessionCalc::figures(e);
    s.orgLic = "12345";
    s.site = site;
    s.siteName = "Bingo Hall";
    s.sessionDate = kSaturday;
    s.depositDate = kSaturday.addDays(1);
    s.hour = hour;
    s.attendance = attendance;
    s.lossCheck = lossCheck;
    s.checkNumber = 777;  // a deposit's own number: never the withdrawal check's
    // The records come back with the gross record first, and tests rely on this when they look at
    // rs[0]. Figures that do not fit a record's text make this call throw std::length_error, which
    // passes straight through to the test.
    return activity::BingoSessionRecords::records(s);
}

data::CheckInfoRecord record(const char* code, const char* site, Date date, const char* amount,
                             const char* payTo = "", const char* comment = "") {
    // One record built by hand, for sessions that were edited or added to in the financial
    // records. The check number is not set here; a test that needs one, such as the late net
    // record with check 4321, sets CHK_NUM on the returned copy.
    data::CheckInfoRecord r;
    r.ACCT_NUM = code;
    r.SITE = site;
    r.CHK_DATE = date;
    r.CHK_AMT = money(amount);
    r.PAY_TO = payTo;
    r.COMMENT = comment;
    return r;
}

template <class... Lists>
std::vector<data::CheckInfoRecord> joined(const Lists&... lists) {
    // The fold appends the lists in argument order. That order stands for the order of entry:
    // byDate keeps it among records of one date, so swapping two arguments can move a prize check
    // to the other side of a session's net or gross record and change what is read.
    std::vector<data::CheckInfoRecord> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

// The records in CHK_DATE order, as the table's date index gives them.
std::vector<data::CheckInfoRecord> byDate(std::vector<data::CheckInfoRecord> rs) {
    // The sort must be stable. A session's gross, prizes and net records share one date, and the
    // reader tells them apart by which comes first after the gross record. An unstable sort could
    // shuffle them and make these tests fail at random.
    std::stable_sort(rs.begin(), rs.end(), [](const auto& a, const auto& b) { return a.CHK_DATE < b.CHK_DATE; });
    return rs;
}

FoundSession findAt(const std::vector<data::CheckInfoRecord>& rs, const char* hour = " 7:00", const char* site = "003") {
    // Date and "PM" are fixed here, so a test of another date or of the morning calls the reader
    // directly. The hour is five characters wide, with a leading blank before a single digit: "
    // 7:00" against "12:00".
    return BingoSessionReader::find(byDate(rs), kSaturday, site, hour, "PM");
}

activity::BingoEntries paper(BingoType type, const char* admissions, const char* coupons, const char* floor,
                             const char* cash, const char* merch, const char* deposit) {
    // Prizes by check and the link pool are left at their defaults, because a saved session gets
    // them back from separate 1P, 1M or 1L records and not from these entries. Tests that need
    // them add such records.
    activity::BingoEntries e;
    e.type = type;
    e.admissions = money(admissions);
    e.coupons = money(coupons);
    e.floorSales = money(floor);
    e.cash = money(cash);
    e.merchandise = money(merch);
    e.deposit = money(deposit);
    return e;
}

// ---- reading a saved session back ----

TEST(BingoSessionReader, ASavedSessionReadsBackAsItWasEntered) {
    // The cases differ in the signs of deposit and goods and in whether the deposit matches the
    // ideal. For "bar, short": 0 - 10 + 900 = 890 gross, less 600 cash and 25 goods is 265, plus
    // the 25 of goods still in hand as cash gives an ideal of 290, so a deposit of 280 is 10
    // short.
    const struct {
        const char* name;
        activity::BingoEntries entries;
        long lossCheck;
    } cases[] = {
        {"admissions only", paper(BingoType::Standard, "800", "0", "0", "500", "0", "300"), 0},
        {"coupons, floor sales, goods", paper(BingoType::Standard, "1000", "50", "200", "600", "25", "550"), 0},
        {"bar, short", paper(BingoType::Bar, "0", "10", "900", "600", "25", "280"), 0},
        {"goods above the deposit", paper(BingoType::Standard, "100", "0", "0", "60", "30", "20"), 0},
        {"loss with a check", paper(BingoType::Standard, "100", "0", "0", "140", "0", "-40"), 1234},
        {"loss, goods, check later", paper(BingoType::Bar, "100", "0", "0", "120", "10", "-30"), 0},
        // A deposit below 0 that the goods would bring back above 0: the net record's payee tells it.
        {"loss, goods above the loss", paper(BingoType::Standard, "100", "0", "0", "120", "10", "-5"), 0},
        {"short below 0, goods above it", paper(BingoType::Standard, "200", "0", "0", "100", "10", "-5"), 0},
        {"bar, short below 0, goods", paper(BingoType::Bar, "0", "0", "900", "600", "10", "-30"), 0},
        {"goods taken back", paper(BingoType::Standard, "100", "0", "0", "60", "-10", "50"), 0},
    };
    for (const auto& c : cases) {
        // The whole round trip happens in this line: entries to records, records sorted by date,
        // records back to entries. Site, hour and attendance are the helper's defaults, so the
        // checks below can name them as constants.
        const FoundSession f = findAt(saved(c.entries, " 7:00", 85, c.lossCheck));
        ASSERT_EQ(f.outcome, FoundSession::Outcome::Found) << c.name;
        const activity::BingoEntries& e = f.entries;
        EXPECT_EQ(e.type, c.entries.type) << c.name;
        EXPECT_EQ(e.admissions, c.entries.admissions) << c.name;
        EXPECT_EQ(e.coupons, c.entries.coupons) << c.name;
        EXPECT_EQ(e.floorSales, c.entries.floorSales) << c.name;
        EXPECT_EQ(e.cash, c.entries.cash) << c.name;
        EXPECT_EQ(e.merchandise, c.entries.merchandise) << c.name;
        EXPECT_EQ(e.deposit, c.entries.deposit) << c.name;  // what was entered: lines 13 and 14 print again
        EXPECT_EQ(activity::BingoSessionCalc::figures(e).longShort,
                  activity::BingoSessionCalc::figures(c.entries).longShort)
            << c.name;
        EXPECT_EQ(f.attendance, 85) << c.name;
        EXPECT_EQ(f.hour, " 7:00") << c.name;
        EXPECT_EQ(f.amPm, "PM") << c.name;
        // The deposit's or the loss check's date; the session date when neither was written.
        const bool dated = c.entries.deposit > Amount() || c.lossCheck != 0;
        EXPECT_EQ(f.depositDate, dated ? kSaturday.addDays(1) : kSaturday) << c.name;
        // The session was saved with checkNumber 777 in every case, so a 0 here also proves that
        // the deposit's number was not taken for a withdrawal check. In the one case with a loss
        // check, 1234 must come back.
        EXPECT_EQ(f.checkNumber, c.lossCheck) << c.name;  // line 13's withdrawal check prints again
        EXPECT_FALSE(f.noNetRecord) << c.name;
    }
}

TEST(BingoSessionReader, TheLargestFiguresOfASessionReadBackWhole) {
    // The gross record's texts hold 30 characters: figures that the full texts would not hold keep a
    // shorter head, never fewer digits.
    const struct {
        // Worked lengths: "BINGO Gross C$150.00 F$12345.67" would be 31 characters, one too many,
        // so the head shrinks to "BINGO" and the text to 25. With "Merch." the longest comments
        // would pass 30 as well; "12:00PM (65535) $-999999999.00" without it is exactly 30.
        const char* coupons;
        const char* floor;
        const char* merch;
        const char* hour;
        long attendance;
        const char* payTo;
        const char* comment;
    } cases[] = {
        {"50", "200", "25", " 7:00", 85, "BINGO Gross C$50.00 F$200.00", " 7:00PM (85) Merch.$25.00"},
        {"150", "12345.67", "0", " 7:00", 85, "BINGO C$150.00 F$12345.67", " 7:00PM (85) "},
        {"1500", "12345.67", "12345.67", " 7:00", 85, "BINGO C$1500.00 F$12345.67", " 7:00PM (85) Merch.$12345.67"},
        // The largest an amount field takes (eleven characters, below a billion dollars).
        {"999999999.9", "999999999.9", "999999999.9", "12:00", 65535, "C$999999999.90 F$999999999.90",
         "12:00PM (65535) $999999999.90"},
        {"-99999999.9", "-99999999.9", "-999999999", "12:00", 65535, "C$-99999999.90 F$-99999999.90",
         "12:00PM (65535) $-999999999.00"},
        {"0", "-999999999", "-999999999.", "12:00", 65535, "BINGO C$0.00 F$-999999999.00",
         "12:00PM (65535) $-999999999.00"},
    };
    for (const auto& c : cases) {
        const activity::BingoEntries e = paper(BingoType::Standard, "1000", c.coupons, c.floor, "500", c.merch, "300");
        // The same hour goes into the save and into the find below, since the reader matches on
        // the full time. The fixed figures, 1000 of admissions, 500 of cash and a deposit of 300,
        // show that extreme coupons and goods do not disturb the values derived next to them.
        const auto rs = saved(e, c.hour, c.attendance);
        // The gross payee carries coupons and floor sales, the comment carries time, attendance
        // and goods. The texts are compared exactly because the reader finds its figures by their
        // marks and blanks, so a changed blank is a changed format.
        EXPECT_EQ(rs[0].PAY_TO, c.payTo);
        EXPECT_EQ(rs[0].COMMENT, c.comment);
        const FoundSession f = findAt(rs, c.hour);
        ASSERT_EQ(f.outcome, FoundSession::Outcome::Found) << c.payTo << ' ' << f.problem;
        EXPECT_EQ(f.entries.coupons, e.coupons) << c.payTo;
        EXPECT_EQ(f.entries.floorSales, e.floorSales) << c.payTo;
        // Admissions are not written anywhere as a figure of their own: they are rebuilt from the
        // gross amount plus coupons less floor sales. A digit lost from either text would
        // therefore show up here too.
        EXPECT_EQ(f.entries.admissions, e.admissions) << c.payTo;
        EXPECT_EQ(f.entries.merchandise, e.merchandise) << rs[0].COMMENT;
        EXPECT_EQ(f.entries.cash, e.cash) << rs[0].COMMENT;
        EXPECT_EQ(f.entries.deposit, e.deposit) << rs[0].COMMENT;
        EXPECT_EQ(f.attendance, c.attendance) << rs[0].COMMENT;
    }
    // Figures that no text of 30 characters holds whole: nothing is written.
    EXPECT_THROW(saved(paper(BingoType::Standard, "1000", "-999999999", "-999999999", "500", "0", "300")),
                 std::length_error);
}

TEST(BingoSessionReader, TheGrossRecordGivesAdmissionsCouponsAndFloorSales) {
    const Date d = kSaturday;
    // Only the gross payee varies; the amounts stay at 1150.00 gross, 600.00 prizes and 550.00
    // net. Any change in the admissions read is thus due to the payee's text alone.
    const auto one = [&](const char* payTo) {
        return findAt({record("1A", "003", d, "1150.00", payTo, " 7:00PM (85) "), record("1B", "003", d, "600.00"),
                       record("1C", "003", d, "550.00", "BINGO net/report")});
    };
    FoundSession f = one("BINGO Gross Admissions");
    EXPECT_TRUE(f.entries.coupons.isZero());
    EXPECT_TRUE(f.entries.floorSales.isZero());
    EXPECT_EQ(f.entries.admissions, money("1150"));
    f = one("BINGO Gross C$50.00 F$200.00");
    EXPECT_EQ(f.entries.coupons, money("50"));
    EXPECT_EQ(f.entries.floorSales, money("200"));
    // Gross is admissions less coupons plus floor sales, so the reader turns it round: 1150 + 50 -
    // 200 = 1000. With "C$50.00" alone it is 1150 + 50 = 1200, and with "F$200.00" alone 1150 -
    // 200 = 950, as checked below.
    EXPECT_EQ(f.entries.admissions, money("1000"));
    EXPECT_EQ(f.entries.type, BingoType::Standard);
    // A gross record corrected by hand to one of the two parts.
    f = one("BINGO Gross C$50.00");
    EXPECT_EQ(f.outcome, FoundSession::Outcome::Found) << f.problem;
    EXPECT_EQ(f.entries.coupons, money("50"));
    EXPECT_TRUE(f.entries.floorSales.isZero());
    EXPECT_EQ(f.entries.admissions, money("1200"));
    f = one("BINGO Gross F$200.00");
    EXPECT_TRUE(f.entries.coupons.isZero());
    EXPECT_EQ(f.entries.admissions, money("950"));
}

TEST(BingoSessionReader, AGrossRecordEditedByHandReadsItsPartsWhereTheyStand) {
    // The coupons run from "C$" up to "F$" (blank or not); without "F$" they, the floor sales and the
    // goods run from their mark to the next blank, so a note typed past them is not read; a mark with
    // nothing after it reads 0.
    const struct {
        // These texts are what a person may leave behind when editing a record: a missing blank
        // between two figures, a mark with no figure, a note after the figure, or an unclosed
        // bracket around the attendance. None of them may turn into an unreadable session.
        const char* payTo;
        const char* comment;
        const char* coupons;
        const char* floor;
        const char* goods;
    } cases[] = {
        {"BINGO Gross C$50.25F$200.00", " 7:00PM (85) ", "50.25", "200", "0"},
        {"BINGO Gross C$F$200.00", " 7:00PM (85) ", "0", "200", "0"},
        {"BINGO Gross C$50.00    (fixed)", " 7:00PM (85) ", "50", "0", "0"},
        {"BINGO Gross C$50.00 F$", " 7:00PM (85) ", "50", "0", "0"},
        {"BINGO Gross F$200.00 C$", " 7:00PM (85) $", "0", "200", "0"},
        {"BINGO Gross F$200.00   (fixed)", " 7:00PM (85) ", "0", "200", "0"},
        {"BINGO Gross Admissions", " 7:00PM (85", "0", "0", "0"},  // the attendance runs to the end
        {"BINGO Gross Admissions", " 7:00PM (85) $25.00    (ok)", "0", "0", "25"},
    };
    for (const auto& c : cases) {
        const FoundSession f =
            findAt({record("1A", "003", kSaturday, "1150.00", c.payTo, c.comment),
                    record("1B", "003", kSaturday, "600.00"), record("1C", "003", kSaturday, "550.00", "BINGO net")});
        ASSERT_EQ(f.outcome, FoundSession::Outcome::Found) << c.payTo << ' ' << f.problem;
        EXPECT_EQ(f.entries.coupons, money(c.coupons)) << c.payTo;
        EXPECT_EQ(f.entries.floorSales, money(c.floor)) << c.payTo;
        // The expected admissions are computed from the case's own parts. For "C$50.25F$200.00"
        // that is 1150 + 50.25 - 200 = 1000.25, which would be wrong if the coupon text ran on
        // into the floor sales.
        EXPECT_EQ(f.entries.admissions, money("1150") + money(c.coupons) - money(c.floor)) << c.payTo;
        EXPECT_EQ(f.entries.merchandise, money(c.goods)) << c.comment;
        EXPECT_EQ(f.attendance, 85) << c.comment;
    }
}

TEST(BingoSessionReader, TheNetRecordsPayeeGivesTheBingoType) {
    const struct {
        // The type is not stored as a code, so the wording of the net record's payee is all there
        // is to go by. Both "Bar" and "BAR" must count, and a loss record's payee with its check
        // number gives the type as well as an ordinary net payee.
        const char* payTo;
        BingoType type;
    } cases[] = {
        {"BINGO net/report", BingoType::Standard},  {"Bar BINGO net/report", BingoType::Bar},
        {"BAR BINGO (Loss) #1234", BingoType::Bar}, {"Linked BINGO net", BingoType::Egs},
        {"Electronic BINGO net", BingoType::Pilot},
    };
    for (const auto& c : cases) {
        const FoundSession f =
            findAt({record("1A", "003", kSaturday, "500.00", "BINGO Gross Admissions", " 7:00PM (9) "),
                    record("1B", "003", kSaturday, "300.00"), record("1C", "003", kSaturday, "200.00", c.payTo)});
        EXPECT_EQ(f.entries.type, c.type) << c.payTo;
    }
}

TEST(BingoSessionReader, PrizeChecksAndThePoolOfTheSessionsSiteOnly) {
    // Two bingo sites on one date; checks entered later for each land after both sessions.
    const Date d = kSaturday;
    // The order here is deliberate: both sessions first, then the loose checks. The checks for 003
    // come after the records of 004, so a reader that stopped at the next gross record of any
    // site, and not at the next one of its own site, would miss them.
    const auto rs = joined(saved(paper(BingoType::Standard, "1000", "0", "0", "700", "0", "300")),
                           saved(paper(BingoType::Bar, "500", "0", "0", "200", "0", "300"), " 7:00", 40, 0, "004"),
                           std::vector<data::CheckInfoRecord>{record("1P", "003", d, "100.00"),
                                                              record("1P", "004", d, "70.00"),
                                                              record("1P", "003", d, "50.00"),
                                                              record("1M", "003", d, "20.00")});
    const FoundSession a = findAt(rs);
    EXPECT_EQ(a.entries.byCheck, money("150"));
    EXPECT_EQ(a.entries.linkPool, money("20"));
    // The prizes record holds the whole 700.00. The checks 100 + 50 and the pool of 20 are found
    // as records of their own and taken out: 700 - 150 - 20 = 530 is what was paid in cash.
    EXPECT_EQ(a.entries.cash, money("530"));  // 700.00 of prizes less the checks and the pool
    EXPECT_EQ(a.entries.type, BingoType::Standard);
    const FoundSession b = findAt(rs, " 7:00", "004");
    EXPECT_EQ(b.entries.byCheck, money("70"));
    EXPECT_EQ(b.entries.type, BingoType::Bar);
    // A check after the site's next session belongs to that one.
    const Date next = d.addDays(7);
    // The next Saturday's gross record closes the first session. The 25.00 check after it must not
    // be counted, or the sum would be 175 where 150 is expected.
    const auto later = joined(rs, std::vector<data::CheckInfoRecord>{
                                      record("1A", "003", next, "100.00", "BINGO Gross Admissions", " 7:00PM (5) "),
                                      record("1P", "003", next, "25.00")});
    EXPECT_EQ(findAt(later).entries.byCheck, money("150"));
}

TEST(BingoSessionReader, TheWholeTimeTellsTwoSessionsOfADateApart) {
    // Hours of the same site and date that share the digit 1. The reader has to compare the whole
    // five-character text, because a match on the first digits alone could take the session at
    // 1:00 for the one at 10:00.
    const auto rs = joined(saved(paper(BingoType::Standard, "100", "0", "0", "50", "0", "50"), " 1:00"),
                           saved(paper(BingoType::Standard, "900", "0", "0", "500", "0", "400"), "10:00"));
    EXPECT_EQ(findAt(rs, " 1:00").entries.admissions, money("100"));
    EXPECT_EQ(findAt(rs, "10:00").entries.admissions, money("900"));
    EXPECT_EQ(findAt(rs, "10:00").entries.deposit, money("400"));
    const FoundSession am = BingoSessionReader::find(byDate(rs), kSaturday, "003", "10:00", "AM");
    // A session on the right date and site but at another time gets its own outcome, so that the
    // window can ask about the hour. No gross record for the site and date gives NoSession, as the
    // two checks after this one show.
    EXPECT_EQ(am.outcome, FoundSession::Outcome::WrongTime);
    EXPECT_TRUE(am.foundDate);
    EXPECT_EQ(findAt(rs, " 7:00", "004").outcome, FoundSession::Outcome::NoSession);
    // Both saved deposits are dated on this Sunday, so there are records of the site on the date
    // asked for. They are not gross records, and a deposit alone must not pass for a session.
    EXPECT_EQ(BingoSessionReader::find(rs, kSaturday.addDays(1), "003", " 1:00", "PM").outcome,
              FoundSession::Outcome::NoSession);
}

TEST(BingoSessionReader, ANumberThatDoesNotReadFillsNothingAndNamesTheRecord) {
    const struct {
        // The first two cases have the letter O where a zero belongs, the usual typing slip. An
        // attendance of 65536 is one more than the largest that reads, 65535, and is refused like
        // text that is not a number.
        const char* payTo;
        const char* comment;
        const char* field;
    } cases[] = {
        {"BINGO Gross C$5O.00 F$200.00", " 7:00PM (85) ", "A COUPON AMOUNT THAT IS NOT A NUMBER ( 5O.00 )"},
        {"BINGO Gross C$50.00 F$2OO.00", " 7:00PM (85) ", "A FLOOR SALES AMOUNT"},
        {"BINGO Gross Admissions", " 7:00PM (8a) ", "AN ATTENDANCE THAT IS NOT A NUMBER ( 8a )"},
        {"BINGO Gross Admissions", " 7:00PM (65536) ", "AN ATTENDANCE THAT IS NOT A NUMBER ( 65536 )"},
        {"BINGO Gross Admissions", " 7:00PM (85) Merch.$x", "A MERCHANDISE AMOUNT"},
        // Floor sales typed in front of the coupons: the coupons still run from "C$" to the next blank.
        {"BINGO F$C$50.00 (fixed)", " 7:00PM (85) ", "A FLOOR SALES AMOUNT THAT IS NOT A NUMBER ( C$50.00 )"},
    };
    for (const auto& c : cases) {
        const FoundSession f = findAt({record("1A", "003", kSaturday, "100.00", c.payTo, c.comment),
                                       record("1C", "003", kSaturday, "100.00", "BINGO net/report")});
        EXPECT_EQ(f.outcome, FoundSession::Outcome::Unreadable) << c.payTo;
        // The problem text must lead the user to the record: date and site here, and below it
        // which figure failed, for some cases with the text as it stands in the record.
        EXPECT_NE(f.problem.find("03/15/2025 AT SITE 003"), std::string::npos) << f.problem;
        EXPECT_NE(f.problem.find(c.field), std::string::npos) << f.problem;
        // The gross amount of 100.00 is perfectly readable, yet nothing is filled from it. A
        // half-filled form could be printed as if it were the session, so one bad figure leaves
        // all the entries empty.
        EXPECT_TRUE(f.entries.admissions.isZero());
    }
}

TEST(BingoSessionReader, ThePrizesAndNetRecordsAreTheFirstOfTheirCodesAfterTheGross) {
    const Date d = kSaturday;
    // A net record that may fall on another day and carry a check number. It captures by
    // reference, which is fine because it is used up while the table below is built.
    const auto net = [&](const char* code, Date on, const char* amount, long checkNumber = 0) {
        data::CheckInfoRecord r = record(code, "003", on, amount, "BINGO net");
        r.CHK_NUM = checkNumber;
        return r;
    };
    struct Read {
        // What should be read for each case. The members are given by position in the table, so
        // cash, deposit, prizes by check, deposit date and check number must stay in this order.
        const char* cash;
        const char* deposit;
        const char* byCheck;
        Date depositDate;
        long checkNumber;
    };
    const struct {
        const char* name;
        std::vector<data::CheckInfoRecord> after;  // the records after the gross record
        Read read;
    } cases[] = {
        {"a check entered before the net record",
         {record("1B", "003", d, "450.00"), record("1P", "003", d, "50.00"), net("1C", d, "550.00")},
         {"400", "550", "50", d, 0}},
        {"coded 6B and 6C, a link pool 1L",
         {record("6B", "003", d, "450.00"), net("6C", d, "480.00"), record("1L", "003", d, "30.00")},
         {"420", "480", "0", d, 0}},
        {"net record entered by hand later, with its check",
         {record("1B", "003", d, "450.00"), net("1C", d.addDays(2), "-20.00", 4321)},
         {"450", "-20", "0", d.addDays(2), 4321}},
        {"the prizes record removed by hand: its checks still read",
         {net("1C", d, "500.00"), record("1P", "003", d, "50.00")},
         {"-50", "500", "50", d, 0}},
    };
    for (const auto& c : cases) {
        // The gross record is the same in every case and is joined in front, as the search for
        // prizes and net starts from it. It has no coupons or floor sales, which leaves the
        // records after it as the sole difference.
        const std::vector<data::CheckInfoRecord> gross{
            record("1A", "003", d, "1000.00", "BINGO Gross Admissions", " 7:00PM (85) ")};
        const FoundSession f = findAt(joined(gross, c.after));
        EXPECT_FALSE(f.noNetRecord) << c.name;
        // Cash is the prizes record less checks and pool: 450 - 50 = 400, then 450 - 30 = 420.
        // With the prizes record gone the start is 0, so a check of 50 gives -50; the reader does
        // not hold the result at 0.
        EXPECT_EQ(f.entries.cash, money(c.read.cash)) << c.name;
        EXPECT_EQ(f.entries.deposit, money(c.read.deposit)) << c.name;
        EXPECT_EQ(f.entries.byCheck, money(c.read.byCheck)) << c.name;
        // None of these sessions has a "00" deposit record, so the date comes from the net record.
        // It matters in the third case, where the net record was entered two days later and moves
        // the date with it.
        EXPECT_EQ(f.depositDate, c.read.depositDate) << c.name;
        EXPECT_EQ(f.checkNumber, c.read.checkNumber) << c.name;
    }
}

TEST(BingoSessionReader, TheSessionsFirstDepositRecordDatesTheDeposit) {
    // A second deposit entered later for the same session does not move the date.
    const auto rs = joined(saved(paper(BingoType::Standard, "1000", "0", "0", "500", "0", "500")),
                           std::vector<data::CheckInfoRecord>{record("00", "003", kSaturday.addDays(3), "100.00",
                                                                     "BINGO Deposit", "For 03/15/2025 at 7:00 PM")});
    // The saved session already has its deposit one day later. The added "00" record lies three
    // days later and names the same session in its comment, so a reader that took the last match
    // would answer with that date.
    EXPECT_EQ(findAt(rs).depositDate, kSaturday.addDays(1));
}

TEST(BingoSessionReader, NoNetRecordBeforeTheNextSessionLeavesTheDepositAtZero) {
    const Date d = kSaturday;
    const FoundSession f = findAt({record("1A", "003", d, "500.00", "BINGO Gross Admissions", " 7:00PM (9) "),
                                   record("1B", "003", d, "300.00"),
                                   record("1A", "003", d.addDays(7), "100.00", "BINGO Gross Admissions", " 7:00PM (9) "),
                                   record("1C", "003", d.addDays(7), "60.00", "BINGO net/report")});
    EXPECT_EQ(f.outcome, FoundSession::Outcome::Found);
    // The search for the net record stops at the site's next gross record. The 60.00 of the
    // following Saturday belongs to that session, and reading it here would print another week's
    // deposit on this form.
    EXPECT_TRUE(f.noNetRecord);
    EXPECT_TRUE(f.entries.deposit.isZero());
    EXPECT_EQ(f.depositDate, d);
    EXPECT_EQ(f.entries.cash, money("300"));
    // A prizes record entered again after the net record: the net record is looked for after it.
    const FoundSession late =
        findAt({record("1A", "003", d, "500.00", "BINGO Gross Admissions", " 7:00PM (9) "),
                record("1C", "003", d, "200.00", "BINGO net/report"), record("1B", "003", d, "300.00")});
    // The net record stands between gross and prizes here. As soon as a prizes record is found,
    // the search goes on from there, so the 200.00 before it is not used.
    EXPECT_TRUE(late.noNetRecord);
    EXPECT_TRUE(late.entries.deposit.isZero());
    EXPECT_EQ(late.entries.cash, money("300"));
    // A session whose prizes record was removed in the financial records still has its net record.
    const FoundSession g = findAt({record("1A", "003", d, "500.00", "BINGO Gross Admissions", " 7:00PM (9) "),
                                   record("1C", "003", d, "500.00", "BINGO net/report")});
    // Without a prizes record the search cannot start from one and goes on from the gross record
    // instead, so the 500.00 is still found. Cash reads 0, since there is nothing to take it from.
    EXPECT_FALSE(g.noNetRecord);
    EXPECT_EQ(g.entries.deposit, money("500"));
    EXPECT_TRUE(g.entries.cash.isZero());
}

// ---- the printed lines ----

BingoSession printed(activity::BingoEntries e) {
    // A session filled just far enough for the line builders: entries, figures and the two dates.
    // Licence, site and attendance stay at their defaults, so tests using it should look at body
    // rows or at report figures and not at the heading.
    BingoSession s;
    s.entries = e;
    s.figures = activity::BingoSessionCalc::figures(e);
    s.sessionDate = kSaturday;
    s.depositDate = kSaturday.addDays(1);
    return s;
}

// The body row whose label begins `label`.
activity::BingoFormRow rowOf(const std::vector<activity::BingoFormRow>& rows, const std::string& label) {
    // The comparison with position 0 asks whether the label starts with the text, so a row number
    // like "7." inside another label does not match. The first match wins; with none, the test is
    // marked failed and an empty row returned, so the checks that follow still run.
    for (const auto& r : rows)
        if (r.label.rfind(label, 0) == 0) return r;
    ADD_FAILURE() << "no row " << label;
    return {};
}

TEST(BingoFormLines, NetAdmissionAndGrossSalesBelowZeroKeepTheirMinusSign) {
    // Coupons of 150.00 against admissions of 100.00 and no floor sales: rows 3 and 5 show -50.00
    // ending at column A, not in parentheses as the profit rows would.
    activity::BingoEntries e;
    e.admissions = money("100");
    e.coupons = money("150");
    const auto rows = activity::BingoFormLines::body(printed(e));
    for (const char* label : {"3.  Net admission sales", "5.  Total gross sales"}) {
        const auto r = rowOf(rows, label);
        EXPECT_EQ(r.value, "-50.00") << label;
        // A value's start is its column less its length: "-50.00" has six characters and starts at
        // cell 75, its last digit in cell 80, just before the edge at 81.
        EXPECT_EQ(r.valueAt, 81 - 6) << label;
    }
    const auto profit = rowOf(rows, "7.  Total gross profit");
    EXPECT_EQ(profit.value, "(50.00)");
    // In parentheses it is the digits that are lined up, not the whole text. "(50.00)" starts at
    // 81 - 5 - 1 = 75, so "50.00" fills cells 76 to 80 under the other figures and ")" falls in
    // cell 81.
    EXPECT_EQ(profit.valueAt, 81 - 5 - 1);
}

TEST(BingoFormLines, TheEReportSaysWhoOwesThePrizeBalance) {
    // Bingo prizes 700.00 against the prizes the site paid: the organization owes the provider when the
    // prizes are at least what the site paid, the provider owes it otherwise.
    const struct {
        const char* paidBySite;
        const char* line;
    } cases[] = {
        {"650", "Prize Reconciliation        =   50.00  You owe next month. (Total Prizes vs Paid-by-Site)"},
        {"700", "Prize Reconciliation        =   0.00  You owe next month. (Total Prizes vs Paid-by-Site)"},
        {"712.50", "Prize Reconciliation        =   12.50  Due you next month. (Total Prizes vs Paid-by-Site)"},
    };
    for (const auto& c : cases) {
        // Cash holds the bingo prizes and byCheck what the site paid out. The balance is the
        // difference without a sign, and the wording tells its direction: 700 - 650 is 50.00 owed
        // by the organization, 700 - 712.50 is 12.50 due to it, and 0.00 takes the "You owe"
        // wording.
        activity::BingoEntries e;
        e.type = BingoType::Egs;
        e.floorSales = money("1000");
        e.cash = money("700");
        e.byCheck = money(c.paidBySite);
        const auto lines = activity::BingoFormLines::eReport(printed(e));
        // The whole line is compared, blanks included, because the report is lined up with blanks
        // inside the text. A search for a part of it would let a shifted figure through.
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == c.line; });
        EXPECT_TRUE(found) << c.paidBySite;
    }
}

// ---- the windows ----

class BingoForms : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        // A second site for the electronic bingo report, under the same licence as 003 and with a
        // city sales tax rate, which 003 is not given here. It lets a test show that the report
        // follows the site typed in the window. The table is closed again before any window opens.
        addSites({{{"SITE", "004"}, {"NAME", "Lakeside Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"SITE_BINGO", "T"}, {"CITYSLSTAX", "6.875"}}});
        dm->SiteInfo.close();
    }
    void setUpDown(int quarterLines) {
        // The stored settings are read, two fields changed and the record written back, so all
        // other settings keep their values. The offset counts quarter lines: 4 moves the print by
        // one whole line, as the offset test shows.
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        s.PRT_UPDN = quarterLines;
        s.HEADING = "LAKESIDE LIONS GAMBLING";
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
    }
    // A window from the menu: new-session mode, or find mode.
    void window(bool find, std::function<void(TBing909Frm&)> drive) {
        // The script is handed over before the menu click, because the click does not return until
        // the window has closed. For the same reason the script may hold references to the test's
        // own variables: they outlive the window.
        host.expectModal("TBing909Frm", [&](ui::Form& f) {
            auto& w = dynamic_cast<TBing909Frm&>(f);
            // The same form class serves both menu entries, and this flag tells them apart. In
            // find mode it starts false and becomes true once a session has been found.
            EXPECT_EQ(w.mNew909, !find);
            drive(w);
            // Figures left typed and not saved are given up as the script's end closes the window.
            if (w.isVisible() && host.allConsumed() && w.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return static_cast<int>(ui::mrCancel);
        });
        if (find)
            main->MenuGetLG909Click();
        else
            main->MenuBingoSessionClick();
        // Fails the test when an announced message, print or window did not come. Scripts
        // therefore need to announce what they expect before the action that causes it, in the
        // order it will happen.
        host.verifyAllConsumed();
    }
    // Sets the text and nothing more. The window takes over a typed value in its exit handlers, so
    // after this the matching exit call is needed, as the helpers below and the attendance and
    // check number steps do.
    static void type(QLineEdit* field, const std::string& text) { ui::setTextOf(field, text); }
    static void amount(TBing909Frm& w, QLineEdit* field, const char* text) {
        // Typing and leaving the field belong together: without the exit call the window would go
        // on calculating with the old amount. The field is passed along because one handler serves
        // all the amounts.
        type(field, text);
        w.AmountExit(field);
    }
    static void typeItem(TBing909Frm& w, int item) {
        // The item is the button's position among the group box's buttons: 0 is ordinary bingo, 1
        // bar bingo and 2 EGS. Ticking the button is followed by the click handler, called by hand
        // with the same number.
        w.BingoType->findChildren<QAbstractButton*>()[item]->setChecked(true);
        w.BingoTypeClick(item);
    }
    static void sessionOn(TBing909Frm& w, const char* typed) {
        // The session date can come from the calendar or from a typed field. The calendar is
        // switched off first so that the typed date is the one in force; tests that set the picker
        // leave it on.
        w.UseCalendar->setChecked(false);
        w.UseCalendarClick();
        type(w.SessDate, typed);
        w.SessDateExit();
    }
    static void deposit(TBing909Frm& w, const char* text) {
        // The deposit has its own exit handler apart from the other amounts. Leaving it with a
        // value below 0 brings up the withdrawal check number field, so a test types the deposit
        // before the check.
        type(w.TheDeposit, text);
        w.TheDepositExit();
    }
    // Prints the form of the window and returns its page.
    std::string printForm(TBing909Frm& w, bool eReport = false) {
        // The print and the closing message are announced before the button is pressed. The two
        // forms have separate buttons and file names, so a press that printed the wrong one fails
        // here.
        host.expectPrint(std::string(eReport ? "e-report.pdf" : "lg909.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        if (eReport)
            w.PrintRecordBtnClick();
        else
            w.PrintBtnClick();
        // Only the first page's text is returned. Without a print job the result is an empty
        // string, which lets the caller's own checks fail with a message instead of reaching
        // through a null job.
        return host.lastJob() ? host.lastJob()->pageText(0) : std::string();
    }
    // The printed line holding `part`.
    static std::string lineWith(const std::string& page, const std::string& part) {
        // Returns the first line that holds the text, or an empty string. Tests use the empty
        // result as "not printed", and endsAt turns it into -1.
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) return line;
        return {};
    }
    // The column of the form (from its left margin of 6 cells) where `text` ends on the line holding `part`.
    static int endsAt(const std::string& page, const std::string& part, const std::string& text) {
        const std::string line = lineWith(page, part);
        // The search for the value starts behind the label, so digits in the label itself cannot
        // be taken for it; when label and value are the same text it starts at 0. The answer is
        // the cell of the last character, counted from 0, so a value set against column 81 gives
        // 80.
        const auto at = line.find(text, part == text ? 0 : line.find(part) + part.size());
        return at == std::string::npos ? -1 : static_cast<int>(at + text.size()) - 1 - 6;
    }
};

TEST_F(BingoForms, TheDateLineNamesTheDayTheTimeAndTheBarOccasion) {
    const struct {
        int item;
        const char* ending;
    } cases[] = {{1, "   BAR BINGO occasion"}, {0, " (not Bar Bingo)"}};
    for (const auto& c : cases) {
        window(false, [&](TBing909Frm& w) {
            // The type is chosen before date and figures, as a user would go down the window.
            // Site, licence and hour are not touched: the window opens with 003 and 7:00, and the
            // checks below read them from the print.
            typeItem(w, c.item);
            sessionOn(w, "03/15/25");
            type(w.Attendance, "85");
            w.AttendanceExit();
            amount(w, w.FloorSales, "500");
            const std::string page = printForm(w);
            EXPECT_NE(page.find("Bingo Occasion Summary  (Substitute LG909/920)"), std::string::npos) << page;
            EXPECT_NE(page.find("12345-003  Premise Name: Bingo Hall"), std::string::npos) << page;
            EXPECT_NE(page.find(std::string("March 15, 2025  (Saturday)  Time  7:00pm  Attendance: 85") + c.ending),
                      std::string::npos)
                << page;
            EXPECT_NE(page.find("1711 West County Road B"), std::string::npos) << page;
            EXPECT_NE(page.find("Qvd 08/06"), std::string::npos) << page;
        });
    }
}

TEST_F(BingoForms, NegativesAndTheCashDiscrepancyEndAtTheirColumns) {
    // A loss: net profit -12.50 in parentheses, ")" one cell past column A (row 7) and B (row 11a).
    window(false, [&](TBing909Frm& w) {
        amount(w, w.Admission, "100");
        amount(w, w.InCash, "112.50");
        const std::string page = printForm(w);
        // 100 - 112.50 = -12.50. A plain figure ends in cell 80 or 60; here the closing
        // parenthesis takes one cell more, 81 and 61, so that the digits stay under those of the
        // other rows. Column C ends at 48 in the same way.
        EXPECT_EQ(endsAt(page, "7.  Total gross profit", "(12.50)"), 81) << page;
        EXPECT_EQ(endsAt(page, "11a. Total gross profit", "(12.50)"), 61) << page;
        EXPECT_EQ(endsAt(page, "1.  Total gross admission sales", "100.00"), 60) << page;
        EXPECT_EQ(endsAt(page, "6a. Prizes paid in cash", "112.50"), 48) << page;
        EXPECT_NE(lineWith(page, "12.  Ideal Withdrawal Amount (Replenish Start Bank)").find("12.50"), std::string::npos);
        // No deposit was typed in this window, so row 13 has its own wording, while row 12 speaks
        // of a withdrawal because the ideal is below 0.
        EXPECT_NE(lineWith(page, "13.  No Deposit or Withdrawal Recorded"), "") << page;
    });
    // Ideal deposit 550.00: under by 20.00, over by 10.00 in the "(  )" form.
    const struct {
        const char* deposit;
        const char* label;
        const char* value;
        int end;
    } cases[] = {
        {"530", "14.  Cash Discrepancy - UNDER by", "20.00", 80},
        {"560", "14.  Cash Discrepancy - OVER by", "(  10.00)", 82},
        {"550", "14.  No Cash Discrepancy", "0.00", 80},
    };
    for (const auto& c : cases) {
        window(false, [&](TBing909Frm& w) {
            // The ideal deposit traced: 1000 - 50 + 200 = 1150, less prizes of 600 + 25 = 525,
            // plus the 25 of goods, which cost no cash from the drawer, makes 550. The three
            // deposits of the table then give 20 under, 10 over and no discrepancy.
            amount(w, w.Admission, "1000");
            amount(w, w.Coupon, "50");
            amount(w, w.FloorSales, "200");
            amount(w, w.InCash, "600");
            amount(w, w.MerchValue, "25");
            deposit(w, c.deposit);
            const std::string page = printForm(w);
            // The over amount is printed as "(  10.00)" and ends at 82, two cells past a plain
            // figure. The end is kept in the table for that reason and not derived from the
            // column.
            EXPECT_EQ(endsAt(page, c.label, c.value), c.end) << page;
            EXPECT_EQ(endsAt(page, "12.  Ideal Deposit Amount", "550.00"), 80) << page;
            // No session date is set in this window, so the deposit date is whatever it proposes.
            // The label is built from the window's own date, which keeps the test independent of
            // the day it runs.
            EXPECT_EQ(endsAt(page, "13.  Deposit Amount on " + w.depositDate().toString(), std::string(c.deposit) + ".00"),
                      80)
                << page;
        });
    }
    // A loss check: row 13 names the check and its date.
    window(false, [&](TBing909Frm& w) {
        amount(w, w.Admission, "100");
        amount(w, w.InCash, "140");
        deposit(w, "-40");
        // The check number field appears when the deposit is below 0. Row 13 then prints the
        // amount as 40.00 without a sign, since the label already calls it a withdrawal.
        EXPECT_TRUE(w.ChkNum->isVisibleTo(&w));
        type(w.ChkNum, "1234");
        w.ChkNumExit();
        const std::string page = printForm(w);
        EXPECT_EQ(endsAt(page, "13.  Withdrawal Check# 1234 on " + w.depositDate().toString(), "40.00"), 80) << page;
    });
}

// The LG909/920 laid over the State's form: every row's leader, label and value at its place and in its
// face, the section titles in bold and the rules. A line is 100 dots, a cell 50; the form starts two
// lines down and 6 cells in, and a value ends at its column (A 81, B 61, C 49).
TEST_F(BingoForms, EveryRowOfTheFormStandsWhereTheFormHasIt) {
    window(false, [&](TBing909Frm& w) {
        // A fixed date and the figures of the 20.00 shortage, so that every text on the page can
        // be written down in advance. The deposit date alone is still taken from the window when
        // the labels are built.
        sessionOn(w, "03/15/25");
        type(w.Attendance, "85");
        w.AttendanceExit();
        amount(w, w.Admission, "1000");
        amount(w, w.Coupon, "50");
        amount(w, w.FloorSales, "200");
        amount(w, w.InCash, "600");
        amount(w, w.MerchValue, "25");
        deposit(w, "530");
        EXPECT_TRUE(w.SiteBtn->isVisibleTo(&w));
        printForm(w);
        EXPECT_FALSE(w.SiteBtn->isVisibleTo(&w));  // the site is settled once the form is printed
        // A leader is a run of dots followed by two blanks, and the long one is two short ones in
        // a row. Labels are printed over the leader's start, so both appear as separate texts at
        // the same height.
        const std::string shortLeader = testsupport::dotLeader(20) + "  ";
        const std::string longLeader = shortLeader + shortLeader;
        // The 300 dots are the left margin of 6 cells of 50. A value's left edge is counted back
        // from its column by its length: "1000.00" against 61 starts at cell 54, which is 300 + 54
        // * 50 = 3000 dots.
        const auto X = [](int cell) { return 300 + cell * 50; };
        const auto to = [&](int column, const std::string& value) { return X(column - int(value.size())); };
        enum Lead { Short, Long };
        const struct {
            // Each entry is one printed row and stands for three texts: label, leader and value.
            // For the handwritten rows 8 to 10 the column is 0, and the value, a writing line,
            // starts at a cell of its own.
            std::string label;
            Lead leader;
            int leaderAt;
            const char* value;
            int column;  // the value's right edge; 0: the value starts at `start`
            int start;
            int y;
        } rows[] = {
            {"1.  Total gross admission sales  (line 4 of LG905)", Short, 23, "1000.00", 61, 0, 1029},
            {"2.  Less coupons redeemed  (line 5 of LG905)", Short, 23, "50.00", 61, 0, 1129},
            {"3.  Net admission sales", Long, 12, "950.00", 81, 0, 1229},
            {"4.  Total gross floor sales  (line 4 of all of LG906's)", Short, 23, "200.00", 61, 0, 1329},
            {"5.  Total gross sales", Long, 12, "1150.00", 81, 0, 1429},
            {"  6a. Prizes paid in cash  (line 3 of LG907)", Short, 12, "600.00", 49, 0, 1529},
            {"  6b. Prizes paid by check  (in line 1 of LG907)", Short, 12, "0.00", 49, 0, 1629},
            {"  6c. Merchandise prizes  (in line 1 of LG907)", Short, 12, "25.00", 49, 0, 1729},
            {"  6d. Link prize pool (line 2 of LG907)", Short, 12, "0.00", 49, 0, 1829},
            {"6.  Total prizes paid  (line 4 of LG907)", Long, 12, "625.00", 81, 0, 1929},
            {"7.  Total gross profit  (net receipts)  (line 5 minus line 6)", Long, 12, "525.00", 81, 0, 2029},
            // Part II: its writing lines a line and a half apart.
            {"8.  Total Ending Cash on Hand", Short, 23, "(in ink) . . ____________", 0, 46, 2333},
            {"9.  Total Starting Cash", Short, 23, "(in ink) . . ____________", 0, 46, 2483},
            {"10. Cash result  (line 9 more than 8 means a loss) see line 13 below", Long, 12, "____________", 0, 66,
             2633},
            {"11a. Total gross profit  (line 7)", Short, 23, "525.00", 61, 0, 2783},
            {"11b. Prizes paid by check  (line 6b)", Short, 23, "0.00", 61, 0, 2883},
            {"11c. Merchandise prizes  (line 6c)", Short, 23, "25.00", 61, 0, 2983},
            {"11d. Prize Pool check  (line 6d)", Short, 23, "0.00", 61, 0, 3083},
            {"11.  Ideal Cash Result (sum 11a, b, c, d) see line 12", Short, 23, "550.00", 61, 0, 3183},
            {"12.  Ideal Deposit Amount", Long, 12, "550.00", 81, 0, 3333},
            {"13.  Deposit Amount on " + w.depositDate().toString(), Long, 12, "530.00", 81, 0, 3433},
            {"14.  Cash Discrepancy - UNDER by", Long, 12, "20.00", 81, 0, 3533},
        };
        const std::string declare =
            "To the best of my knowledge, I declare that this information is accurate and complete.";
        const std::string signature =
            "Signature (in ink) __________________________________________  Date: _________________";
        // The texts that are not table rows: title, heading, the two section titles and the
        // signature block. "Signature of preparer" appears twice at one place, once inside the
        // plain line and once in bold, because the bold words are printed over the plain ones.
        std::vector<testsupport::Placed> items = {
            {"Minnesota Lawful Gambling", X(0), 200, "T11b"},
            {"Bingo Occasion Summary  (Substitute LG909/920)", X(0), 300, "T11"},
            {"Lakeside Lions", X(0), 525, "T11"},
            {"12345-003  Premise Name: Bingo Hall", X(0), 625, "T11"},
            {"March 15, 2025  (Saturday)  Time  7:00pm  Attendance: 85 (not Bar Bingo)", X(0), 725, "T11"},
            {"Part I - Computation of Net Sales", X(0), 929, "T11b"},
            {"Part II - Computation of Cash Discrepancy  (if any).", X(0), 2233, "T11b"},
            // The signature block: the preparer's, the explanation's four writing lines, the manager's.
            {"Signature of preparer     " + declare, X(0), 3883, "T11"},
            {"Signature of preparer", X(0), 3883, "T11b"},
            {signature, X(0), 4133, "T11"},
            {"Part III - Discrepancy Explanation  (Please complete when needed)", X(0), 4383, "T11b"},
            {"|", X(0), 4483, "T11"},
            {"|", X(0), 4583, "T11"},
            {"|", X(0), 4683, "T11"},
            {"|", X(0), 4783, "T11"},
            {declare, X(0), 4933, "T11"},
            {"Name G.Mgr/CEO  __________________________________________  Title _________________", X(0), 5133, "T11"},
            {signature, X(0), 5333, "T11"},
            {"When needed copy:", X(0), 5533, "T11"},
            {"Gambling Control Board", X(18), 5533, "T11"},
            {activity::kBoardAddress[0], X(18), 5633, "T11"},
            {activity::kBoardAddress[1], X(18), 5733, "T11"},
            {"Qvd 08/06", X(0), 5983, "T11"},
        };
        for (const auto& r : rows) {
            // The table's rows are added to the same list, so the check below covers the page as a
            // whole. A new row on the form needs an entry in the table and new heights for the
            // rows beneath it.
            items.push_back({r.leader == Short ? shortLeader : longLeader, X(r.leaderAt), r.y, "T11"});
            items.push_back({r.label, X(0), r.y, "T11"});
            items.push_back({r.value, r.column ? to(r.column, r.value) : X(r.start), r.y, "T11"});
        }
        const print::RecordedPage& page = host.lastJob()->pages().at(0);
        testsupport::expectOnlyPlaced(page, items);
        // Every body text is one of these: no row printed twice or out of the table.
        int body = 0;
        // Counts the texts between the rule under the heading, at 925, and the rule above the
        // signatures, at 3833; each comparison adds 0 or 1. The expected count is the two section
        // titles plus three texts for each row: with 22 rows, 2 + 66 = 68.
        for (const print::TextRun& t : page.texts) body += t.y > 925 && t.y < 3833;
        EXPECT_EQ(body, 2 + 3 * int(std::size(rows)));
        // The rules: under the title and the heading, under Part I, and the bottom block's.
        testsupport::expectRules(page, {{X(0), 500, X(81), 500},
                                        {X(0), 925, X(81), 925},
                                        {X(0), 2229, X(81), 2229},
                                        {X(0), 3833, X(81), 3833},
                                        {X(0), 4333, X(81), 4333},
                                        {X(0), 4683, X(81), 4683},
                                        {X(0), 4883, X(81), 4883},
                                        {X(0), 5933, X(81), 5933}});
    });
}

TEST_F(BingoForms, ThePrinterOffsetMovesEveryLineButTheEReportsMark) {
    // Element 0 holds the print without an offset, element 1 the print moved by 4 quarter lines.
    // Both forms come from one window with the same figures, so the offset alone can make the two
    // prints differ.
    std::string lg909[2], eReport[2];
    for (int i = 0; i < 2; ++i) {
        setUpDown(i == 0 ? 0 : 4);
        window(false, [&](TBing909Frm& w) {
            amount(w, w.Admission, "100");
            amount(w, w.InCash, "60");
            lg909[i] = printForm(w);
            typeItem(w, 2);
            amount(w, w.FloorSales, "1000");
            // Entering the cash field of an e-bingo session makes the window propose the prizes.
            // It is called after the floor sales are in, as the proposal is based on them, and
            // before the amount paid by the site, which is set against it.
            w.InCashEnter();
            amount(w, w.ByCheck, "650");
            EXPECT_TRUE(w.PrintRecordBtn->isVisibleTo(&w));
            eReport[i] = printForm(w, true);
        });
    }
    // One line more at the top and otherwise the same text, so everything on this form moves
    // together, its own "Qvd 08/06" mark included.
    EXPECT_EQ(lg909[1], "\n" + lg909[0]);
    EXPECT_NE(lg909[0].find("Qvd 08/06"), std::string::npos);
    // The e-bingo report's revision mark stays on line 56 of the page.
    const auto mark = [](const std::string& page) {
        std::istringstream in(page);
        // Rows are counted from 0. At 100 dots a line, row 56 is the height 5600 at which the
        // report's layout test expects the mark.
        int row = 0;
        for (std::string line; std::getline(in, line); ++row)
            if (line.find("Qvd 2020") != std::string::npos) return row;
        return -1;
    };
    EXPECT_EQ(mark(eReport[0]), 56);
    EXPECT_EQ(mark(eReport[1]), 56);
    const auto withoutMark = [](std::string page) {
        // Takes out the eight characters of the mark and then the blank lines that led down to it.
        // Their number depends on the offset because the mark stays put, so the pages can be
        // compared only without them. The mark has to be on the page, or erase throws.
        page.erase(page.find("Qvd 2020"), 8);
        while (!page.empty() && (page.back() == '\n' || page.back() == ' ')) page.pop_back();
        return page;
    };
    EXPECT_EQ(withoutMark(eReport[1]), "\n" + withoutMark(eReport[0]));
    EXPECT_NE(eReport[0].find("LAKESIDE LIONS GAMBLING"), std::string::npos) << eReport[0];
}

TEST_F(BingoForms, TheEReportShowsThePrizeBalanceAndTheFee) {
    setUpDown(0);
    window(false, [&](TBing909Frm& w) {
        type(w.Site, "004");
        // The site is changed first, so that the e-bingo type and its figures apply to 004 from
        // the start. The heading's "12345-004: Lakeside Hall" below proves that the change reached
        // the report.
        w.SiteExit();
        typeItem(w, 2);  // EGS
        sessionOn(w, "03/15/25");
        amount(w, w.FloorSales, "1000");
        w.InCashEnter();  // 700.00 proposed
        amount(w, w.ByCheck, "712.50");
        EXPECT_TRUE(w.SiteBtn->isVisibleTo(&w));
        const std::string page = printForm(w, true);
        EXPECT_NE(page.find("Linked/Electronic Bingo Activity"), std::string::npos) << page;
        EXPECT_NE(page.find("12345-004: Lakeside Hall"), std::string::npos) << page;
        EXPECT_NE(page.find("March 15, 2025"), std::string::npos) << page;
        EXPECT_NE(page.find("Total Gross/Income =  1000.00       ( 6A in Financial Records)"), std::string::npos) << page;
        // The reported net is the gross less the prizes, 1000 - 700 = 300. What the site paid out,
        // 712.50, does not enter into it and shows only in the reconciliation lines.
        EXPECT_NE(page.find("Reported Net            =  300.00"), std::string::npos) << page;
        EXPECT_NE(page.find("Prizes by Site to Players  =  712.50"), std::string::npos) << page;
        EXPECT_NE(page.find("Prize Reconciliation        =   12.50  Due you next month. (Total Prizes vs Paid-by-Site)"),
                  std::string::npos)
            << page;
        EXPECT_NE(page.find("Provider Fee & Tax         =    48.10  You owe next month."), std::string::npos) << page;
        // The window keeps the difference 712.50 - 700.00 in this field, the same 12.50 that the
        // reconciliation line prints. After the print the site can no longer be changed, and the
        // focus goes on to the button that saves.
        EXPECT_EQ(ui::textOf(w.ByLink), "12.50");
        EXPECT_FALSE(w.SiteBtn->isVisibleTo(&w));
        EXPECT_EQ(w.focusWidget(), w.FinishedBtn);
        // Each line at its height: the figures a line apart in their groups, the notes after three lines.
        // The report starts two lines down and 10 cells in; its lines stand 10 cells further in.
        const int x = 1000;
        testsupport::expectPlaced(
            host.lastJob()->pages().at(0),
            {{"LAKESIDE LIONS GAMBLING", 500, 200, "T11b"},
             {"Linked/Electronic Bingo Activity", 500, 325, "T11"},
             // The organization's name on the first rule, its licence, site and site name on the next line.
             {"Lakeside Lions", 500, 525, "T11"},
             {"12345-004: Lakeside Hall", 500, 625, "T11"},
             {"March 15, 2025", 500 + (82 - 14) * 50, 625, "T11"},  // ending at cell 82
             {"Total Gross/Income =  1000.00       ( 6A in Financial Records)", x, 1029, "T11"},
             {"Total Prizes              =  700.00       ( 6B in Financial Records)", x, 1129, "T11"},
             {"---------------------------------------", x, 1229, "T11"},
             {"Reported Net            =  300.00       ( 6C in Financial Records)", x, 1329, "T11"},
             {"Ideal Net        =  300.00", x, 1529, "T11"},
             {"Long/Short     =  0.00", x, 1729, "T11"},
             {"Prizes by Site to Players  =  712.50", x, 1929, "T11"},
             {"Prize Reconciliation        =   12.50  Due you next month. (Total Prizes vs Paid-by-Site)", x, 2029,
              "T11"},
             {"Provider Fee & Tax         =    48.10  You owe next month.", x, 2129, "T11"},
             {"6A and 6B are reported on Line 6 of the FORM-G1 report and on Line 4 of the LG100A.", x, 2429, "T11"},
             {"The NET reported on line 6 of the FORM-G1 and on the LG100A is the IDEAL NET.", x, 2529, "T11"},
             {"The IDEAL net to be reported (6A minus 6B) is specified by the DOR and the GCB.", x, 2729, "T11"},
             {"The difference between the IDEAL NET and 6C above, if any, is reported on Line 22", x, 2929, "T11"},
             {"of the LG100A (the Long/Short) is included in the total expenses of the LG100A", x, 3029, "T11"},
             {"which are reported in the FORM-G1.", x, 3129, "T11"},
             {"The recorded 6A, 6B and 6C may be edited in the FINANCIAL records, if needed.", x, 3329, "T11"},
             {"Qvd 2020", x, 5600, "T11"}});
        // The heading's two rules run the width of the form from the left margin (cells of 50 dots).
        const auto& rules = host.lastJob()->pages().at(0).rules;
        // The count is asserted first, so that the loop cannot pass by having nothing to look at.
        // Equal heights at both ends make each rule level, and 500 + 81 * 50 = 4550 is its right
        // end.
        ASSERT_EQ(rules.size(), 2u);
        for (const print::Rule& r : rules) {
            EXPECT_EQ(r.x1, 500);
            EXPECT_EQ(r.x2, 500 + 81 * 50);
            EXPECT_EQ(r.y1, r.y2);
        }
    });
}

TEST_F(BingoForms, ASavedSessionIsFoundAndPrintsTheFirstPageAgain) {
    std::string first;
    Date day;
    window(false, [&](TBing909Frm& w) {
        // Gross is 1000 - 50 + 200 = 1150, prizes are 500 + 100 + 25 = 625, the profit 525. Adding
        // back check and goods gives an ideal of 650, so the deposit of 540 is 110 under; the find
        // below must show the same -110.00.
        amount(w, w.Admission, "1000");
        amount(w, w.Coupon, "50");
        amount(w, w.FloorSales, "200");
        amount(w, w.InCash, "500");
        amount(w, w.ByCheck, "100");
        amount(w, w.MerchValue, "25");
        type(w.Attendance, "85");
        w.AttendanceExit();
        deposit(w, "540");
        // The window's proposed date is kept, since the prize check has to be dated on it and the
        // find window must open on it again.
        day = w.sessionDate();
        // The question about the prize check comes because an amount was paid by check. It is
        // answered No so that the record can be added by hand later, the way a user would in the
        // financial records.
        host.expectMessage("SHOULD WE RECORD THE PRIZE CHECK (USE '1P') NOW?", ui::Answer::No);
        host.expectMessage("THIS LG909/920 SESSION INFORMATION HAS BEEN SAVED.\n\rWOULD YOU LIKE TO PRINT THE FORM NOW?",
                           ui::Answer::Yes);
        host.expectPrint(std::string("first.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        host.expectMessage("THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.");
        w.FinishedBtnClick();
        // The page has to be fetched while it is the last job: each further print takes that
        // place.
        first = host.lastJob()->pageText(0);
    });
    ASSERT_NE(first.find("14.  Cash Discrepancy - UNDER by"), std::string::npos) << first;
    // The prize check entered afterwards in the financial records.
    data::CheckInfoRecord check;
    // This record decides how the prizes are split on reading. The saved prizes record holds cash
    // and checks together, 600.00; with the check found, 100.00 goes to the check field and 500.00
    // to cash. Without it the form would show 600.00 in cash and the two prints would differ.
    check.ACCT_NUM = "1P";
    check.SITE = "003";
    check.CHK_DATE = day;
    check.CHK_AMT = money("100");
    check.PAY_TO = "Pat Winner";
    dm->CheckInfo.open();
    data::appendRecord(dm->CheckInfo, check);
    // The financial records left open in check-number order, filtered to another site: the find reads
    // all of them by date all the same.
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->CheckInfo.setFilter("SITE = '001'");
    dm->CheckInfo.setFiltered(true);

    window(true, [&](TBing909Frm& w) {
        EXPECT_TRUE(w.FindBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.FinishedBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.PrintBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.BingoType->isVisibleTo(&w));
        // Both windows propose the same date, so the find needs no date typed.
        EXPECT_EQ(w.sessionDate(), day);
        w.FindBtnClick();
        EXPECT_TRUE(w.mFound);
        // From here on the window behaves like one for a new session, with its figures and its
        // print button showing; mFound is what still marks the session as found and keeps the save
        // button hidden.
        EXPECT_TRUE(w.mNew909);
        EXPECT_FALSE(w.FindBtn->isVisibleTo(&w));
        EXPECT_TRUE(w.PrintBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.FinishedBtn->isVisibleTo(&w));  // a found session is never saved again
        EXPECT_EQ(ui::textOf(w.Admission), "1000.00");
        EXPECT_EQ(ui::textOf(w.Coupon), "50.00");
        EXPECT_EQ(ui::textOf(w.FloorSales), "200.00");
        EXPECT_EQ(ui::textOf(w.InCash), "500.00");
        EXPECT_EQ(ui::textOf(w.ByCheck), "100.00");
        EXPECT_EQ(ui::textOf(w.MerchValue), "25.00");
        EXPECT_EQ(ui::textOf(w.TheDeposit), "540.00");
        EXPECT_EQ(ui::textOf(w.Attendance), "85");
        EXPECT_EQ(ui::textOf(w.LSnum), "-110.00");
        EXPECT_EQ(w.depositDate(), day.addDays(1));  // the deposit record's date
        // The strongest check of the test: the texts of the whole page are equal, so a single
        // field that reads back differently, even the deposit date or the attendance, makes it
        // fail.
        EXPECT_EQ(printForm(w), first);
    });
    // The find has to leave the table as it met it, in check-number order. The filter is taken off
    // afterwards because a count under it would leave out the records of site 003.
    EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_NUM");
    dm->CheckInfo.setFiltered(false);
    dm->CheckInfo.setFilter("");
    // Nothing more was written.
    dm->CheckInfo.open();
    // Four records from the save, namely gross, prizes, net and deposit, and the prize check added
    // by hand. Neither the find nor the second print may add to them.
    EXPECT_EQ(dm->CheckInfo.recordCount(), 5);
    dm->CheckInfo.close();
}

TEST_F(BingoForms, ASessionFoundAgainPrintsWhatWasSaved) {
    const struct {
        const char* name;
        const char* coupons;
        const char* floor;
        const char* cash;
        const char* deposit;
        const char* lossCheck;  // nullptr: the deposit asks for none
        // Guards the comparison that follows: two prints could be equal and both lack the figure
        // in question. This line shows that the first print really carried it.
        const char* printed;    // a line of the first print
    } cases[] = {
        {"figures longer than the full gross texts", "1500", "12345.67", "500", "12845.67", nullptr, "12345.67"},
        {"a loss with its withdrawal check", "0", "0", "150", "-40", "1234", "13.  Withdrawal Check# 1234"},
    };
    int day = 0;
    for (const auto& c : cases) {
        std::string first;
        Date on;
        window(false, [&](TBing909Frm& w) {
            // The counter moves on by a week per case, so each session has a date of its own and
            // the second find cannot meet the first session. The date is then read back from the
            // window, to be used again in the find.
            ui::setPickerDate(w.DateSess, kSaturday.addDays(7 * day++));
            on = w.sessionDate();
            amount(w, w.Admission, "100");
            amount(w, w.Coupon, c.coupons);
            amount(w, w.FloorSales, c.floor);
            amount(w, w.InCash, c.cash);
            type(w.Attendance, "85");
            w.AttendanceExit();
            deposit(w, c.deposit);
            if (c.lossCheck) {
                // An ASSERT in a script leaves the script, not the test; the window is still
                // closed by the helper around it. The check number can be typed only once the
                // field has appeared, which the deposit of -40 brings about.
                ASSERT_TRUE(w.ChkNum->isVisibleTo(&w)) << c.name;
                type(w.ChkNum, c.lossCheck);
                w.ChkNumExit();
            }
            // A part of the message is enough here; the full text with its first sentence is
            // checked in the test before this one. No prize was paid by check, so the question
            // about recording it does not come first.
            host.expectMessage("WOULD YOU LIKE TO PRINT THE FORM NOW?", ui::Answer::Yes);
            host.expectPrint(std::string("first.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            host.expectMessage("THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.");
            w.FinishedBtnClick();
            first = host.lastJob()->pageText(0);
        });
        EXPECT_NE(first.find(c.printed), std::string::npos) << c.name << '\n' << first;
        window(true, [&](TBing909Frm& w) {
            ui::setPickerDate(w.DateSess, on);
            w.FindBtnClick();
            ASSERT_TRUE(w.mFound) << c.name;
            // For the loss this covers the check number and its date in row 13, both of which have
            // to come from the records. For the long figures it shows that the shortened gross
            // text loses nothing on paper.
            EXPECT_EQ(printForm(w), first) << c.name;
        });
    }
}

TEST_F(BingoForms, ASessionWhoseFiguresNoGrossRecordHoldsIsNotSaved) {
    window(false, [&](TBing909Frm& w) {
        amount(w, w.Admission, "100");
        // "C$-999999999.00 F$-999999999.00" has 31 characters even without a head, one more than
        // the record holds. Coupons are subtracted and floor sales added, so the two cancel out:
        // the gross stays 100 and the deposit of 100 matches the ideal.
        amount(w, w.Coupon, "-999999999");
        amount(w, w.FloorSales, "-999999999");
        deposit(w, "100");
        // The refusal must come in place of the usual question about printing. Had the window
        // asked that question, this script would not have announced it.
        host.expectMessage("THE BINGO SESSION WAS NOT SAVED, AND NOTHING WAS CHANGED: EVERY TABLE IS AS IT WAS BEFORE THE "
                           "SAVE.\n\nTHE COUPONS AND FLOOR SALES DO NOT FIT WHOLE IN THE GROSS RECORD ('1A'), WHICH "
                           "HOLDS 30 CHARACTERS");
        w.FinishedBtnClick();
        EXPECT_TRUE(w.mQuit);
    });
    dm->CheckInfo.open();
    // No record at all may remain. The gross text is what does not fit, but prizes, net and
    // deposit must be missing too, or the books would hold part of a session.
    EXPECT_EQ(dm->CheckInfo.recordCount(), 0);
    dm->CheckInfo.close();
}

TEST_F(BingoForms, AFindThatFindsNothingSaysWhy) {
    Date day;
    window(false, [&](TBing909Frm& w) {
        // One session at the proposed date and hour is saved first, so that both finds below miss
        // something that exists: the first by its hour, the second by its day.
        day = w.sessionDate();
        amount(w, w.Admission, "100");
        amount(w, w.InCash, "50");
        deposit(w, "50");
        host.expectMessage("WOULD YOU LIKE TO PRINT THE FORM NOW?", ui::Answer::No);
        host.expectMessage("THE REPORT HAS BEEN SAVED");
        w.FinishedBtnClick();
    });
    const struct {
        // The hour 10 on the saved date gives the question about the hour, with foundDate set. The
        // next day at the right hour gives the plain message, although the deposit of the saved
        // session may carry that date.
        const char* hour;
        int dayOffset;
        const char* told;
        bool foundDate;
    } cases[] = {
        {"10", 0, "DATE OK, CHECK THE SESSION HOUR? TRY AGAIN?", true},
        {"7", 1, "NO PAPER-BINGO SESSION FOUND\n\rFOR THIS DATE AND HOUR.", false},
    };
    for (const auto& c : cases) {
        window(true, [&](TBing909Frm& w) {
            type(w.Hour, c.hour);
            w.HourExit();
            ui::setPickerDate(w.DateSess, day.addDays(c.dayOffset));
            host.expectMessage(c.told);
            w.FindBtnClick();
            // After a miss the window has to stay ready for another try: still in find mode, the
            // find button in place and the amounts at 0.00, with nothing filled from the session
            // that did not match.
            EXPECT_FALSE(w.mFound);
            EXPECT_EQ(w.mFoundDate, c.foundDate);
            EXPECT_FALSE(w.mNew909);
            EXPECT_TRUE(w.FindBtn->isVisibleTo(&w));
            EXPECT_EQ(ui::textOf(w.Admission), "0.00");
        });
    }
    EXPECT_EQ(text("003", "FED_ID"), "");  // a find writes no session time
    // A gross record without its net record before the next session: told, deposit 0.
    dm->CheckInfo.open();
    // Entered two days after the saved session, so that it cannot be taken for that one. The time
    // in its comment is the one the find window proposes, and no "1C" record follows it.
    data::appendRecord(dm->CheckInfo, record("1A", "003", day.addDays(2), "200.00", "BINGO Gross Admissions",
                                              " 7:00PM (9) "));
    data::appendRecord(dm->CheckInfo, record("1B", "003", day.addDays(2), "120.00"));
    dm->CheckInfo.close();
    window(true, [&](TBing909Frm& w) {
        ui::setPickerDate(w.DateSess, day.addDays(2));
        // The message speaks of another session's record, but it also comes when the table simply
        // ends without a net record, as it does here.
        host.expectMessage("NO DEPOSIT '1C' FOUND BEFORE ANOTHER SESSION ('1A/6A') RECORD.");
        w.FindBtnClick();
        // The session still counts as found: the prizes of 120.00 are filled in and the deposit is
        // left at 0.00. The flag below is set as well, so this path differs from an ordinary find
        // in more than the message.
        EXPECT_TRUE(w.mFound);
        EXPECT_TRUE(w.mQuit);
        EXPECT_EQ(ui::textOf(w.TheDeposit), "0.00");
        EXPECT_EQ(ui::textOf(w.InCash), "120.00");
    });
}

}  // namespace
