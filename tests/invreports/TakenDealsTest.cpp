// The inventory reports from the deals taken once for every site give what every record of DEALINFO
// gives, row for row and in the same order, on a generated organization of several years.
#include <gtest/gtest.h>

#include <random>

#include "InvFixture.h"
#include "data/MonthEnd.h"
#include "invreports/DealsSince.h"
#include "invreports/GameTypeTotals.h"
#include "invreports/InventoryChanges.h"
#include "invreports/InventoryFamily.h"
#include "invreports/OnSiteInventory.h"

using namespace invtest;

namespace {

constexpr int kFirstYear = 2019, kYears = 6;
const char* const kSites[] = {"000", "001", "002", "003", "004"};
// Every code the families know, some no family has, and the fund-loss and destroyed pull-tabs.
const int kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 30, 40, 41, 42, 43, 46,
                      50, 51, 52, 53, 56, 60, 99};

class TakenDeals : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        addSites({{{"SITE", "004"}, {"NAME", "Harbor Pub"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}}});
        dm->SiteInfo.close();
        generate();
        dm->DealInfo.open();
    }

    // Deals received over the years at every site: most closed some weeks later, some still open,
    // some moved to another site, a few with serials never listed, a close date before the received
    // date or an empty close date; and each month's "89" and "22" records and bingo paper invoices.
    void generate() {
        std::mt19937 rng(71);
        const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const Date start = Date::fromYmd(kFirstYear, 1, 1);
        const int days = Date::fromYmd(kFirstYear + kYears, 1, 1).daysSince(start);
        dbf::Table& deals = dm->DealInfo;
        deals.open();
        for (int i = 0; i < 1500; ++i) {
            const std::string site = kSites[pick(5)];
            const Date received = start.addDays(pick(days));
            Date closed = received.addDays(pick(90));
            const int shape = pick(20);
            if (shape < 4 || closed >= start.addDays(days)) closed = Date::nullDate();
            else if (shape == 4) closed = received.addDays(-1 - pick(10));
            else if (shape == 5) closed = Date();
            std::string serial = std::to_string(100000 + i);
            if (shape == 6) serial = pick(2) ? "OPEN-B4" : "OPEN-NOW";
            const int code = kCodes[pick(static_cast<int>(std::size(kCodes)))];
            const std::string cost = std::to_string(10 + pick(300)) + "." + std::to_string(10 + pick(90));
            data::DealInfoRecord r = deal(site, serial, code, received, closed, cost);
            if (shape == 7 && closed.isNull()) {
                const Date moved = received.addDays(1 + pick(60));
                deals.close();
                addMoved(r, kSites[1 + pick(4)], moved, 4 + pick(3));
                deals.open();
                continue;
            }
            data::appendRecord(deals, r);
        }
        deals.close();
        for (int m = 0; m < kYears * 12; ++m) {
            const Date first = start.addMonths(m);
            for (const char* site : {"001", "002", "003", "004", "R01", "R03"}) {
                fin(first.addDays(-1), "89", site, 100 + pick(500));
                fin(first.addDays(pick(28)), "22", site, pick(200));
                if (pick(3) == 0) fin(first, "89", site, pick(100));
            }
            fin(first.addDays(pick(28)), "22", "000", pick(300));
            invoice(first.addDays(pick(28)), kSites[pick(5)], 50 + pick(400));
        }
    }
    void fin(Date date, const std::string& code, const std::string& site, int dollars) {
        data::CheckInfoRecord r;
        r.SITE = site;
        r.ACCT_NUM = code;
        r.CHK_DATE = date;
        r.CHK_AMT = core::Amount::fromDollars(dollars);
        r.CHAR_LIC = "12345";
        r.CLR_BY = Date::nullDate();
        dbf::Table& t = dm->CheckInfo;
        t.open();
        data::appendRecord(t, r);
    }
    void invoice(Date date, const std::string& site, int dollars) {
        data::Inv_InfoRecord r;
        r.INV_DATE = date;
        r.DIST_LIC = "0012";
        r.INVOICE = "B" + std::to_string(++invoices_);
        r.CHAR_LIC = "12345";
        r.BING_INV = true;
        r.GAME_DUE = core::Amount::fromDollars(dollars);
        r.SITE = site;
        dbf::Table& t = dm->Inv_Info;
        t.open();
        data::appendRecord(t, r);
    }
    int invoices_ = 0;
};

// Days across the history: month firsts, a mid-month day, the last month.
std::vector<Date> someDays() {
    return {Date::fromYmd(kFirstYear, 7, 1), Date::fromYmd(kFirstYear + 2, 4, 17), Date::fromYmd(kFirstYear + 4, 1, 1),
            Date::fromYmd(kFirstYear + kYears - 1, 12, 1)};
}

// The reference: every record of the table (taken for the lowest day there is), by a plain walk (the
// index switched off).
invreports::DealsSince wholeTable(TdmForm& dm) {
    dm.monthIndex.setEnabled(false);
    invreports::DealsSince whole(dm, Date());
    dm.monthIndex.setEnabled(true);
    return whole;
}

TEST_F(TakenDeals, OnSiteAndChangesListTheSameRowsAsTheWholeTableInEitherOrder) {
    dbf::Table& deals = dm->DealInfo;
    for (const char* order : {"SERIAL_NUM", ""}) {
        deals.setIndexName(order);
        const invreports::DealsSince whole = wholeTable(*dm);
        for (const Date day : someDays()) {
            // Taken for the day itself and for a day before it, as a run over several questions does.
            for (const Date since : {day, day.addDays(-45)}) {
                const invreports::DealsSince taken(*dm, since);
                for (const char* site : kSites)
                    for (const invreports::InventoryFamily& f : invreports::inventoryFamilies()) {
                        const std::string what = std::string(order) + " " + site + " family " +
                                                 std::to_string(f.code) + " on " + day.toString();
                        const invreports::OnSiteInput in{site, day, f.code};
                        const invreports::OnSiteResult a = invreports::onSiteInventory(taken, in);
                        const invreports::OnSiteResult b = invreports::onSiteInventory(whole, in);
                        EXPECT_EQ(a.rows, b.rows) << what;
                        EXPECT_EQ(a.total, b.total) << what;
                        EXPECT_EQ(a.count, b.count) << what;

                        const invreports::ChangesInput ci{site, day, day.addMonths(1 + (f.code % 12)), f.code};
                        const invreports::ChangesResult c = invreports::inventoryChanges(taken, ci);
                        const invreports::ChangesResult e = invreports::inventoryChanges(whole, ci);
                        ASSERT_EQ(c.rows.size(), e.rows.size()) << what;
                        for (std::size_t i = 0; i < c.rows.size(); ++i) {
                            EXPECT_EQ(c.rows[i].row, e.rows[i].row) << what;
                            EXPECT_EQ(c.rows[i].in, e.rows[i].in) << what;
                        }
                        EXPECT_EQ(c.totals, e.totals) << what;
                    }
            }
        }
    }
}

TEST_F(TakenDeals, GameTypeTotalsOfEverySiteAsFromTheWholeTable) {
    const invreports::DealsSince whole = wholeTable(*dm);
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y)
        for (int m : {1, 6, 12}) {
            const data::MonthPeriod p = data::MonthPeriod::of(y, m);
            const invreports::GameTypeMonth taken(*dm, p);
            const invreports::GameTypeMonth reference(whole, dm->CheckInfo, dm->Inv_Info, p);
            for (const char* site : kSites) {
                const invreports::GameTypeResult a = taken.totals(site, true, 4);
                const invreports::GameTypeResult b = reference.totals(site, true, 4);
                EXPECT_EQ(a.amounts, b.amounts) << site << " " << p.thisMon1st.toString();
                EXPECT_EQ(a.sum, b.sum);
            }
        }
}

}  // namespace
