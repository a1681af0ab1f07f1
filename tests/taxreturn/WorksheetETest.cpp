// Worksheet E: a month worked by hand, the tax table at its edges and across the 07/01/2023 rate change,
// last month's missing records, the save (June 0, a second save editing the same records) and how the
// worksheet and the Form G1 save share the month's year-to-date records.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/Text.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"
#include "taxreturn/FormG1Save.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedB2Deals.h"
#include "taxreturn/WorksheetE.h"
#include "data/SaveUnit.h"
#include "support/SaveTables.h"

using namespace taxreturn;
using core::Amount;
using core::Date;

namespace {

class WorksheetE : public g1test::G1Fixture {
protected:
    WorksheetEResult sched(int m, int y) {
        WorksheetEResult r = computeWorksheetE(*dm, worksheetEMonth(m, y));
        dm->closeAll();
        return r;
    }
    void save(const WorksheetEResult& r, int m, int y) {
        saveWorksheetE(*dm, r, worksheetEMonth(m, y), "12345");
        dm->closeAll();
    }
    void lastMonth(const std::string& date, const char* ytd, const char* tax) {
        if (ytd) addCheck("6E", date, ytd, {{"SITE", "000"}});
        if (tax) addCheck("7E", date, tax, {{"SITE", "000"}});
    }
};

TEST_F(WorksheetE, AMonthByHand) {
    // Pull-tabs (type 1, a funds-loss 18, a destroyed 19 left out), a tip board, a paddle ticket left
    // out, a half-dollar deal, interest, e-bingo and e-pull-tabs with cents, a deal of another site.
    addGame("HD-1", "Half Dollar", "201", "0.50", "50.00");
    addDeal("1");                                                        // 2000 - 12 - 1500 = 488
    addDeal("2", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "2"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "400"}});  // 100
    addDeal("3", {{"SITE", "003"}, {"GAME_TYPE", "18"}, {"UNSOLD_TIC", "0"}});  // 500
    addDeal("4", {{"GAME_TYPE", "19"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "0"}});
    addDeal("5", {{"GAME_TYPE", "3"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "0"}});
    addDeal("6", {{"MANF_FORM", "HD-1"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "50.49"}});  // 101 - 50
    addDeal("7", {{"DATE_CLOSE", "04/01/2024"}});                        // next month
    addCheck("5A", "03/05/2024", "10.30");
    addCheck("5C", "03/06/2024", "0.30");    // interest 10.60 -> 11
    addCheck("6A", "03/13/2024", "1000.40");
    addCheck("6B", "03/13/2024", "700.00");  // e-bingo 300.40 -> 300
    addCheck("9A", "03/14/2024", "5000.50"); // -> 5001
    addCheck("9B", "03/14/2024", "4500.49"); // -> 4500
    addCheck("9A", "04/01/2024", "999");     // next month
    lastMonth("02/29/2024", "5000", "400");

    const WorksheetEResult r = sched(3, 2024);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    const char* expected[] = {"11", "300", "100", "1039", "501", "1951", "5000", "6951", "556", "400", "156"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(r.line(n), usd(expected[n - 1])) << "line " << n << " is " << r.line(n).toString();
}

// Each game type goes to one line: pull-tabs (and their funds-loss and e-pull-tab kinds) to line 4, tip
// boards of every kind to line 3, the rest (paddle tickets, destroyed deals) to neither.
TEST_F(WorksheetE, EachGameTypeGoesToItsLine) {
    struct Case {
        const char* type;
        const char *line3, *line4;
    };
    const Case cases[] = {{"1", "0", "2000"},  {"10", "0", "2000"}, {"11", "0", "2000"}, {"18", "0", "2000"},
                          {"21", "0", "2000"}, {"2", "2000", "0"},  {"12", "2000", "0"}, {"20", "2000", "0"},
                          {"22", "2000", "0"}, {"3", "0", "0"},     {"19", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("game type ") + c.type);
        dm->closeAll();
        dm->DealInfo.setFiltered(false);
        dm->DealInfo.open();
        dm->DealInfo.emptyTable();
        dm->DealInfo.close();
        addDeal("1", {{"GAME_TYPE", c.type}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "0"}});
        const WorksheetEResult r = sched(3, 2024);
        EXPECT_EQ(r.line(3), usd(c.line3)) << r.line(3).toString();
        EXPECT_EQ(r.line(4), usd(c.line4)) << r.line(4).toString();
    }
}

// Each financial record code goes to one line, from any site: the interest of every kind (the site
// account's "5B" included) to line 1, e-bingo to line 2, e-pull-tabs to line 5, the other deposits
// to none.
TEST_F(WorksheetE, EachRecordCodeGoesToItsLine) {
    struct Case {
        const char *code, *site, *amount;
        const char *line1, *line2, *line5;
    };
    const Case cases[] = {
        {"5A", "000", "100.40", "100", "0", "0"},   {"5B", "002", "100.40", "100", "0", "0"},
        {"5C", "003", "100.40", "100", "0", "0"},   {"6A", "001", "1000.00", "0", "1000", "0"},
        {"6B", "001", "300.00", "0", "-300", "0"},  {"9A", "003", "500.50", "0", "0", "501"},
        {"9B", "003", "200.50", "0", "0", "-201"},  {"00", "001", "1000.00", "0", "0", "0"},
        {"9C", "003", "250.00", "0", "0", "0"},     {"6C", "001", "250.00", "0", "0", "0"},
        {"90", "001", "250.00", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code ") + c.code);
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        lastMonth("02/29/2024", "0", "0");
        addCheck(c.code, "03/15/2024", c.amount, {{"SITE", c.site}});
        const WorksheetEResult r = sched(3, 2024);
        EXPECT_EQ(r.line(1), usd(c.line1)) << r.line(1).toString();
        EXPECT_EQ(r.line(2), usd(c.line2)) << r.line(2).toString();
        EXPECT_EQ(r.line(5), usd(c.line5)) << r.line(5).toString();
        EXPECT_EQ(r.line(6), usd(c.line1) + usd(c.line2) + usd(c.line5)) << r.line(6).toString();
    }
}

// A deal is on the month it was closed in: from the 1st to the last day, not the day before nor the
// 1st of the next month, and a deal still open is on no month.
TEST_F(WorksheetE, OnlyTheDealsClosedInTheMonthAreOnIt) {
    // 2000 plays at 1.00, all sold: each deal's net is 2000 less its prizes.
    addDeal("1", {{"DATE_CLOSE", "02/29/2024"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "1999"}});  // 1
    addDeal("2", {{"DATE_CLOSE", "03/01/2024"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "1990"}});  // 10
    addDeal("3", {{"DATE_CLOSE", "03/31/2024"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "1900"}});  // 100
    addDeal("4", {{"DATE_CLOSE", "04/01/2024"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "1000"}});  // 1000
    addDeal("5", {{"DATE_CLOSE", "01/01/2000"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "0"}});     // open
    addDeal("6", {{"DATE_CLOSE", "01/20/2024"}, {"GAME_TYPE", "2"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "1000"}});
    lastMonth("02/29/2024", "0", "0");
    const WorksheetEResult r = sched(3, 2024);
    EXPECT_EQ(r.line(3), Amount()) << r.line(3).toString();
    EXPECT_EQ(r.line(4), usd("110")) << r.line(4).toString();
    EXPECT_EQ(r.line(6), usd("110")) << r.line(6).toString();
}

// The worksheet reads the month's records by date whatever order another window (the financial
// record listing, in check-number order) left them in.
TEST_F(WorksheetE, TheMonthIsFoundWhateverOrderTheRecordsWereLeftIn) {
    addCheck("6A", "02/10/2024", "777", {{"CHK_NUM", "1"}});   // last month
    addCheck("9A", "04/01/2024", "999", {{"CHK_NUM", "2"}});   // next month
    addCheck("5A", "03/05/2024", "12", {{"CHK_NUM", "5"}});
    addCheck("6A", "03/20/2024", "1000", {{"CHK_NUM", "3"}});
    addCheck("6E", "02/29/2024", "5000", {{"SITE", "000"}, {"CHK_NUM", "9"}});
    addCheck("7E", "02/29/2024", "400", {{"SITE", "000"}, {"CHK_NUM", "4"}});
    dm->CheckInfo.setIndexName("CHK_NUM");
    const WorksheetEResult r = sched(3, 2024);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    // 8% of 6,012 = 480.96.
    const char* expected[] = {"12", "1000", "0", "0", "0", "1012", "5000", "6012", "481", "400", "81"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(r.line(n), usd(expected[n - 1])) << "line " << n << " is " << r.line(n).toString();
}

// Of last month's last day only the year-to-date records count: its interest, e-games and deposits
// are last month's, on no line, and stand for no missing year-to-date record.
TEST_F(WorksheetE, OnlyLastMonthsYearToDateRecordsStartTheYear) {
    struct Case {
        const char *ytd, *tax;
        std::vector<std::string> messages;
    };
    const Case cases[] = {{"5000", "400", {}}, {"5000", nullptr, {kNo7E}}, {nullptr, "400", {kNo6E}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ytd ? "6E" : "") + (c.tax ? " 7E" : ""));
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        lastMonth("02/29/2024", c.ytd, c.tax);
        addCheck("5A", "02/29/2024", "3");
        addCheck("6A", "02/29/2024", "40");
        addCheck("9A", "02/29/2024", "50", {{"SITE", "003"}});
        addCheck("00", "02/29/2024", "250");
        addCheck("SC", "02/29/2024", "600", {{"SITE", "000"}});
        const WorksheetEResult r = sched(3, 2024);
        EXPECT_EQ(r.messages, c.messages);
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(r.line(n), Amount()) << "line " << n << " is " << r.line(n).toString();
        EXPECT_EQ(r.line(7), c.ytd ? usd(c.ytd) : Amount()) << r.line(7).toString();
        EXPECT_EQ(r.line(10), c.tax ? usd(c.tax) : Amount()) << r.line(10).toString();
    }
}

TEST_F(WorksheetE, TheTaxTableOnLineEight) {
    struct Case {
        int month, year;
        const char *ytd, *tax, *eBingoNet;
        const char *line8, *line9, *line11;
    };
    const Case cases[] = {
        {8, 2023, "100000", "0", nullptr, "100000", "9125", "9125"},    // from 07/01/2023: 7,000 + 17%
        {5, 2023, "100000", "0", nullptr, "100000", "10125", "10125"},  // before: 7,875 + 18%
        {8, 2023, "87500", "0", nullptr, "87500", "7000", "7000"},      // the limit: first bracket
        {6, 2023, "87500", "0", nullptr, "87500", "7875", "7875"},
        {8, 2023, "87502.50", "0", nullptr, "87503", "7000", "7000"},  // tax of the unrounded line 8
        {8, 2023, "200000", "0", nullptr, "200000", "35938", "35938"},  // 21,700 + 33.5% of 42,500 = 35,937.50
        {8, 2023, "100000", "9125", "-1000", "99000", "8955", "-170"},  // the year to date falls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " " + c.ytd);
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        const Date first = Date::fromYmd(c.year, c.month, 1);
        lastMonth(first.addDays(-1).toString(), c.ytd, c.tax);
        if (c.eBingoNet) addCheck("6B", first.addDays(3).toString(), std::string(c.eBingoNet).substr(1));
        const WorksheetEResult r = sched(c.month, c.year);
        EXPECT_EQ(r.m6E, usd(c.line8)) << r.m6E.toString();
        EXPECT_EQ(r.m7E, usd(c.line9)) << r.m7E.toString();
        EXPECT_EQ(r.m9E, usd(c.line11)) << r.m9E.toString();
    }
}

TEST_F(WorksheetE, LastMonthsMissingRecordsAreToldAndCountAsZero) {
    struct Case {
        const char *ytd, *tax, *message;
    };
    const Case cases[] = {{"5000", nullptr, kNo7E}, {nullptr, "400", kNo6E}, {nullptr, nullptr, kNoYtd}};
    for (const Case& c : cases) {
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        lastMonth("02/29/2024", c.ytd, c.tax);
        const WorksheetEResult r = sched(3, 2024);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages.front(), c.message);
        EXPECT_EQ(r.found6E, c.ytd != nullptr);
        EXPECT_EQ(r.found7E, c.tax != nullptr);
        EXPECT_EQ(r.m5E, c.ytd ? usd(c.ytd) : Amount());
        EXPECT_EQ(r.m8E, c.tax ? usd(c.tax) : Amount());
    }
}

TEST_F(WorksheetE, AMissingGameCountsAsNothingAndIsTold) {
    addDeal("77", {{"MANF_FORM", "ZZ-9"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "40"}});
    lastMonth("02/29/2024", "0", "0");
    const WorksheetEResult r = sched(3, 2024);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages.front(), missingGameMessage("77"));
    EXPECT_EQ(r.m8C, usd("-40"));
}

// The deals are left as every other window expects them, unfiltered, so the next walk over them still
// sees the deals of other months: after a worksheet worked out, and after one that a game table that
// cannot be read stopped.
TEST_F(WorksheetE, TheDealsAreLeftUnfilteredWhetherTheWorksheetEndsOrStops) {
    addDeal("1");
    addDeal("7", {{"DATE_CLOSE", "04/01/2024"}});
    addDeal("8", {{"DATE_OPEN", "01/02/2024"}, {"DATE_CLOSE", "02/10/2024"}});
    lastMonth("02/29/2024", "0", "0");
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "game table unreadable" : "worksheet worked out");
        dm->closeAll();
        if (unreadable) {
            { std::ofstream(dbf::resolveFile(folder, "GAMEINFO.dbf"), std::ios::binary | std::ios::trunc) << "not a table"; }
            EXPECT_THROW(computeWorksheetE(*dm, worksheetEMonth(3, 2024)), dbf::Error);
        } else {
            EXPECT_EQ(computeWorksheetE(*dm, worksheetEMonth(3, 2024)).m8C, usd("488"));
        }
        dbf::Table& deals = dm->DealInfo;
        EXPECT_FALSE(deals.filtered());
        std::vector<std::string> seen;
        for (deals.first(); !deals.eof(); deals.next()) seen.push_back(core::trimmed(data::DEALINFO::SERIAL_NUM.get(deals)));
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<std::string>{"1", "7", "8"}));
    }
}

// The month's records and last month's year to date are read at every site, also when another window
// (the financial records shown for one site, in check-number order) left the table behind its filter.
TEST_F(WorksheetE, AFilterLeftOnTheFinancialRecordsHidesNothing) {
    addCheck("5A", "03/05/2024", "10", {{"SITE", "000"}});
    addCheck("6A", "03/13/2024", "1000", {{"SITE", "002"}});
    addCheck("6B", "03/13/2024", "700");
    lastMonth("02/29/2024", "5000", "400");
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->mTestType = 5;
    dm->mSITE = "003";
    dm->CheckInfo.setFiltered(true);

    const WorksheetEResult r = sched(3, 2024);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    EXPECT_EQ(r.line(1), usd("10"));
    EXPECT_EQ(r.line(2), usd("300"));
    EXPECT_EQ(r.line(7), usd("5000"));
    EXPECT_EQ(r.line(8), usd("5310"));
    EXPECT_EQ(r.line(10), usd("400"));
}

TEST_F(WorksheetE, JuneSavesZeroAndJulyStartsTheYearWithoutAMessage) {
    lastMonth("05/31/2024", "90000", "7200");
    addCheck("6A", "06/10/2024", "1000");
    const WorksheetEResult june = sched(6, 2024);
    EXPECT_EQ(june.m6E, usd("91000"));
    save(june, 6, 2024);
    EXPECT_EQ(amountOf("6E", "06/30/2024"), Amount());
    EXPECT_EQ(amountOf("7E", "06/30/2024"), Amount());

    addCheck("6A", "07/10/2024", "2000");
    const WorksheetEResult july = sched(7, 2024);
    EXPECT_TRUE(july.messages.empty());
    EXPECT_EQ(july.m5E, Amount());
    EXPECT_EQ(july.m6E, usd("2000"));
    EXPECT_EQ(july.m7E, usd("160"));
}

TEST_F(WorksheetE, ASecondSaveEditsTheSameRecordsAtAnySite) {
    lastMonth("02/29/2024", "5000", "400");
    addCheck("7E", "03/31/2024", "1", {{"SITE", "002"}, {"PAY_TO", "typed"}});
    addCheck("6A", "03/10/2024", "1000");
    save(sched(3, 2024), 3, 2024);
    addCheck("6A", "03/11/2024", "1000");
    const WorksheetEResult corrected = sched(3, 2024);
    // Saved while another window left the financial records in check-number order behind a filter.
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->CheckInfo.setFilter("SITE = '003'");
    dm->CheckInfo.setFiltered(true);
    save(corrected, 3, 2024);

    using Rec = std::tuple<std::string, std::string, Amount>;
    EXPECT_EQ(records("6E", "03/31/2024"), (std::vector<Rec>{{"000", kWorksheetPayTo6E, usd("7000")}}));
    EXPECT_EQ(records("7E", "03/31/2024"), (std::vector<Rec>{{"002", "typed", usd("560")}}));
}

// The worksheet rounds each deal to whole dollars, the Form G1 the year to date as a whole: with a
// half-dollar deal the two year-to-date figures differ (90,051 and 90,050), and next month starts from whichever was saved last; the record's
// text stays the first writer's.
TEST_F(WorksheetE, TheFormG1AndTheWorksheetShareTheYearToDateRecords) {
    addGame("HD-1", "Half Dollar", "201", "0.50", "50.00");
    addDeal("6", {{"MANF_FORM", "HD-1"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "50.49"}});
    lastMonth("02/29/2024", "90000", "7425");

    const FormG1Result g1 = compute(month(2024, 3));
    const WorksheetEResult we = sched(3, 2024);
    EXPECT_EQ(g1.m6E, usd("90050"));
    EXPECT_EQ(g1.m7E, usd("7434"));  // 7,000 + 17% of 2,550
    EXPECT_EQ(we.m6E, usd("90051"));
    EXPECT_EQ(we.m7E, usd("7434"));  // 7,000 + 17% of 2,551

    FormG1SaveInput g1Save;
    const FormG1Input m = month(2024, 3);
    g1Save.prevMonEnd = m.prevMonEnd, g1Save.thisMon1st = m.thisMon1st, g1Save.thisMonEnd = m.thisMonEnd;
    g1Save.nextMon1st = m.nextMon1st, g1Save.orgLic = "12345", g1Save.today = Date::fromYmd(2024, 4, 5);
    using Rec = std::tuple<std::string, std::string, Amount>;
    struct Order {
        bool worksheetLast;
        Rec ytd, tax;
        const char* aprilLine7;
    };
    const Order orders[] = {
        {true, {"000", kPayTo6E, usd("90051")}, {"000", kPayTo7E, usd("7434")}, "90051"},
        {false, {"000", kWorksheetPayTo6E, usd("90050")}, {"000", kWorksheetPayTo7E, usd("7434")}, "90050"},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.worksheetLast ? "worksheet saved last" : "Form G1 saved last");
        dm->closeAll();
        dm->CheckInfo.open();
        dm->CheckInfo.emptyTable();
        dm->CheckInfo.close();
        lastMonth("02/29/2024", "90000", "7425");
        const auto saveG1 = [&] {
            ASSERT_TRUE(saveFormG1(*dm, g1, g1Save).saved);
            dm->closeAll();
        };
        if (o.worksheetLast) {
            saveG1();
            save(we, 3, 2024);
        } else {
            save(we, 3, 2024);
            saveG1();
        }
        EXPECT_EQ(records("6E", "03/31/2024"), std::vector<Rec>{o.ytd});
        EXPECT_EQ(records("7E", "03/31/2024"), std::vector<Rec>{o.tax});
        const WorksheetEResult april = sched(4, 2024);
        EXPECT_EQ(april.m5E, usd(o.aprilLine7));
        EXPECT_EQ(compute(month(2024, 4)).m6E, usd(o.aprilLine7));
    }
}

}  // namespace

namespace {

// "6E" and "7E" are one save: a full disk or a crash never leaves the year to date without its tax.
TEST_F(WorksheetE, TheSaveIsWholeOrNotAtAll) {
    addDeal("1");
    lastMonth("02/29/2024", "5000", "400");
    const WorksheetEResult r = sched(3, 2024);
    test::expectWholeOrNothing({folder, [&] { return saveWorksheetE(*dm, r, worksheetEMonth(3, 2024), "12345"); },
                                [&] { dm->closeAll(); }, data::notSavedText(kWorksheetESaveName, "")},
                               "Worksheet E");
    EXPECT_EQ(amountOf("6E", "03/31/2024"), r.m6E);
    EXPECT_EQ(amountOf("7E", "03/31/2024"), r.m7E);
}

}  // namespace
