// The generated organization: the last month holds the same records whatever the length of the
// history, the history holds what its shape says, and the figures a month needs are there.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/Records.h"
#include "historyorg/HistoryOrg.h"
#include "platform/dbf/Dbf.h"
#include "support/TempDrive.h"

namespace {

using historyorg::HistoryOrg;
using historyorg::HistoryShape;
using historyorg::smallShape;

struct Opened {
    dbf::Table t;
    Opened(const std::string& folder, const std::string& file) {
        t.setDatabaseName(folder);
        t.setTableName(file);
        t.open();
    }
};

// Every record of a table in file order, whole, as text.
template <class Record, class Keep>
std::multiset<std::string> recordsOf(const std::string& folder, const std::string& file, Keep keep) {
    Opened o(folder, file);
    std::multiset<std::string> out;
    for (o.t.first(); !o.t.eof(); o.t.next()) {
        const Record r = Record::read(o.t);
        if (!keep(r)) continue;
        std::string line;
        for (int i = 0; i < static_cast<int>(o.t.fieldDefs().size()); ++i) line += o.t.field(i).asString() + "|";
        out.insert(line);
    }
    return out;
}

TEST(HistoryOrg, theLastMonthIsTheSameAfterOneYearAndAfterThree) {
    test::TempDrive drive;
    const HistoryOrg one = historyorg::writeHistoryOrg(drive.file("one"), smallShape(1));
    const HistoryOrg three = historyorg::writeHistoryOrg(drive.file("three"), smallShape(3));
    ASSERT_EQ(one.thisMon1st, three.thisMon1st);
    EXPECT_EQ(one.firstMonth.addMonths(-24), three.firstMonth);
    const auto inMonth = [&](core::Date d) { return d >= one.thisMon1st && d <= one.nextMon1st; };

    const auto checks = [&](const HistoryOrg& o) {
        return recordsOf<data::CheckInfoRecord>(o.folder, "CheckInf.dbf",
                                                [&](const data::CheckInfoRecord& r) { return inMonth(r.CHK_DATE); });
    };
    const auto deals = [&](const HistoryOrg& o) {
        // What the month's reports see: deals received, closed or still open in the month.
        return recordsOf<data::DealInfoRecord>(o.folder, "DealInfo.dbf", [&](const data::DealInfoRecord& r) {
            return inMonth(r.DATE_SITE) || inMonth(r.DATE_CLOSE) || r.DATE_CLOSE.isNull();
        });
    };
    const auto invoices = [&](const HistoryOrg& o) {
        return recordsOf<data::Inv_InfoRecord>(o.folder, "Inv_Info.dbf",
                                               [&](const data::Inv_InfoRecord& r) { return inMonth(r.INV_DATE); });
    };
    const auto g1 = [&](const HistoryOrg& o) {
        return recordsOf<data::SpreaderRecord>(o.folder, "Spreader.dbf",
                                               [&](const data::SpreaderRecord& r) { return inMonth(r.MONTH); });
    };
    const auto c1 = checks(one);
    EXPECT_GT(c1.size(), 150u);
    EXPECT_EQ(c1, checks(three));
    const auto d1 = deals(one);
    EXPECT_GT(d1.size(), 60u);
    EXPECT_EQ(d1, deals(three));
    EXPECT_EQ(invoices(one), invoices(three));
    EXPECT_EQ(g1(one).size(), 1u);
    EXPECT_EQ(g1(one), g1(three));
}

TEST(HistoryOrg, holdsTheShapeItIsAskedFor) {
    test::TempDrive drive;
    const HistoryShape shape = smallShape(2);
    const HistoryOrg org = historyorg::writeHistoryOrg(drive.file("org"), shape);
    const auto count = [&](const std::string& file) {
        Opened o(org.folder, file);
        return o.t.recordCount();
    };
    const int months = 24;
    EXPECT_EQ(count("Spreader.dbf"), months);
    EXPECT_EQ(count("FandWork.dbf"), months);
    EXPECT_EQ(count("Inv_Info.dbf"), months * shape.invoicesPerMonth);
    EXPECT_EQ(count("SiteInfo.dbf"), shape.sites + 1);
    EXPECT_EQ(count("GameInfo.dbf"), shape.games);
    EXPECT_EQ(count("FlagNote.dbf"), 1);
    // Every deal of an invoice plus the move records: a few more records than deals.
    EXPECT_GE(count("DealInfo.dbf"), months * shape.dealsPerMonth);
    EXPECT_LT(count("DealInfo.dbf"), months * shape.dealsPerMonth * 11 / 10);
    EXPECT_GE(count("CheckInf.dbf"), months * shape.recordsPerMonth);

    // Each paid invoice's check is on file with its number and the invoice's total, and the carry-over
    // records a month's forms read are there for the month to benchmark.
    std::map<std::int64_t, core::Amount> checkAmounts;
    std::set<std::string> monthEndCodes;
    {
        Opened ci(org.folder, "CheckInf.dbf");
        for (ci.t.first(); !ci.t.eof(); ci.t.next()) {
            const auto c = data::CheckInfoRecord::read(ci.t);
            if (c.ACCT_NUM == " A") checkAmounts[c.CHK_NUM] += c.CHK_AMT;
            if (c.CHK_DATE == org.prevMonEnd || c.CHK_DATE == org.thisMonEnd || c.CHK_DATE == org.nextMon1st)
                monthEndCodes.insert(c.ACCT_NUM);
        }
    }
    int paid = 0;
    {
        Opened inv(org.folder, "Inv_Info.dbf");
        for (inv.t.first(); !inv.t.eof(); inv.t.next()) {
            const auto i = data::Inv_InfoRecord::read(inv.t);
            if (i.CHK_NUM == 0) continue;
            ++paid;
            ASSERT_TRUE(checkAmounts.count(i.CHK_NUM)) << i.INVOICE;
            EXPECT_EQ(checkAmounts[i.CHK_NUM], i.GAME_DUE + i.SLS_TAX + i.OTHER + i.GAME_TAX) << i.INVOICE;
        }
    }
    EXPECT_GT(paid, months * shape.invoicesPerMonth * 3 / 4);
    for (const char* code : {"80", "81", "86", "87", "89", "6E", "7E", "29"})
        EXPECT_TRUE(monthEndCodes.count(code)) << code;

    // Deals closed with results in the month, moves and still-open deals.
    int closedInMonth = 0, moves = 0, open = 0;
    {
        Opened d(org.folder, "DealInfo.dbf");
        for (d.t.first(); !d.t.eof(); d.t.next()) {
            const auto r = data::DealInfoRecord::read(d.t);
            if (r.SERIAL_NUM == "NEW SITE") ++moves;
            else if (r.DATE_CLOSE >= org.thisMon1st && r.DATE_CLOSE <= org.thisMonEnd && !r.AMOUNT_DEP.isZero())
                ++closedInMonth;
            else if (r.DATE_CLOSE.isNull()) ++open;
        }
    }
    EXPECT_GT(closedInMonth, shape.dealsPerMonth / 2);
    EXPECT_GT(moves, 0);
    EXPECT_GT(open, 0);
}

}  // namespace
