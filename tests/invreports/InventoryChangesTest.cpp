// The perpetual inventory's categories: each record's categories in the period, and the balance
// Beginning + Added = Used + Moved + Returned + Ending at every site, in counts and in amounts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "InvFixture.h"
#include "invreports/InventoryChanges.h"

using namespace invtest;
using invreports::Category;

namespace {

using Cats = std::set<Category>;

class Changes : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        // The period May 2025: F 05/01, E 06/01.
        add(deal("001", "1", 1, d(4, 1), d(5, 10), "10.00"));                   // before F, closed in it
        add(deal("001", "2", 10, d(5, 3), Date::nullDate(), "20.00"));          // received in it, open
        add(deal("001", "3", 1, d(5, 4), d(5, 20), "30.00"));                   // received and closed in it
        add(deal("001", "4", 1, d(5, 1), Date::nullDate(), "40.00"));           // received on F
        add(deal("001", "5", 1, d(4, 2), d(6, 1), "50.00"));                    // closed on E
        addMoved(deal("001", "6", 1, d(4, 3), Date::nullDate(), "60.00"), "003", d(5, 15), 4);  // moved in it
        addMoved(deal("001", "7", 1, d(4, 4), Date::nullDate(), "70.00"), "003", d(6, 1), 4);   // moved on E
        add(deal("001", "8", 7, d(4, 5), d(5, 12), "80.00"));                   // returned in it
        add(deal("001", "9", 18, d(4, 6), d(5, 13), "90.00"));                  // fund loss closed in it
        add(deal("001", "10", 19, d(5, 6), d(5, 14), "100.00"));                // destroyed, received and closed in it
        add(deal("001", "11", 1, Date::nullDate(), Date::nullDate(), "110.00"));  // no received date
        add(deal("001", "12", 1, d(3, 1), d(4, 20), "120.00"));                 // closed before F
        add(deal("001", "13", 2, d(4, 1), d(5, 10), "130.00"));                 // a tip board
        add(deal("003", "14", 1, d(6, 1), Date::nullDate(), "140.00"));         // received on E
        dm->DealInfo.open();
    }
    invreports::ChangesResult run(const std::string& site, int family = 1) {
        return invreports::inventoryChanges(invreports::DealsSince(*dm, d(5, 1)), {site, d(5, 1), d(6, 1), family});
    }
    static std::map<std::string, Cats> bySerial(const invreports::ChangesResult& r) {
        std::map<std::string, Cats> out;
        for (const auto& row : r.rows) {
            const std::string key = row.row.SERIAL_NUM == "NEW SITE" ? "moved " + core::trimmed(row.row.INVOICE)
                                                                     : core::trimmed(row.row.SERIAL_NUM);
            Cats c;
            for (int i = 0; i < invreports::kCategoryCount; ++i)
                if (row.in[i]) c.insert(static_cast<Category>(i));
            out[key] = c;
        }
        return out;
    }
    static void balances(const invreports::ChangesResult& r, const std::string& what) {
        const auto& t = [&](Category c) { return r.total(c); };
        EXPECT_EQ(t(Category::Beginning).count + t(Category::Added).count,
                  t(Category::Used).count + t(Category::Moved).count + t(Category::Returned).count + t(Category::Ending).count)
            << what;
        EXPECT_EQ(t(Category::Beginning).amount + t(Category::Added).amount,
                  t(Category::Used).amount + t(Category::Moved).amount + t(Category::Returned).amount +
                      t(Category::Ending).amount)
            << what;
    }
};

TEST_F(Changes, EachRecordsCategoriesAndTheBalance) {
    const auto B = Category::Beginning, A = Category::Added, U = Category::Used, M = Category::Moved,
               R = Category::Returned, E = Category::Ending;
    const std::map<std::string, Cats> at001 = bySerial(run("001"));
    const std::map<std::string, Cats> at003 = bySerial(run("003"));
    struct Case {
        const char* what;
        const std::map<std::string, Cats>& site;
        const char* serial;
        Cats cats;
    };
    const Case cases[] = {
        {"received before F, closed in the period", at001, "1", {B, U}},
        {"received in the period, open", at001, "2", {A, E}},
        {"received and closed in the period", at001, "3", {A, U}},
        {"received on F", at001, "4", {A, E}},
        {"closed on E", at001, "5", {B, E}},
        {"moved in the period: at the old site", at001, "moved 6", {B, M}},
        {"moved in the period: at the new site", at003, "6", {A, E}},
        {"moved on E: at the old site", at001, "moved 7", {B, E}},
        {"returned in the period", at001, "8", {B, R}},
        {"fund loss closed in the period", at001, "9", {B, U}},
        {"destroyed, received and closed in the period", at001, "10", {A, U}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.site.count(c.serial)) << c.what;
        EXPECT_EQ(c.site.at(c.serial), c.cats) << c.what;
    }
    // Not selected: no received date, closed before F, another family, received on E; the deal moved on
    // E is not at the new site.
    for (const char* serial : {"11", "12", "13"}) EXPECT_EQ(at001.count(serial), 0u) << serial;
    EXPECT_EQ(at003.count("7"), 0u);
    EXPECT_EQ(at003.count("14"), 0u);
    EXPECT_EQ(at001.size(), 10u);  // 1 to 10, with 6 and 7 by their move records
    balances(run("001"), "001");
    balances(run("003"), "003");
    const invreports::ChangesResult r = run("001");
    EXPECT_EQ(r.total(B), (invreports::CategoryTotal{amt("360.00"), 6}));  // 1, 5, moved 6, moved 7, 8, 9
    EXPECT_EQ(r.total(A), (invreports::CategoryTotal{amt("190.00"), 4}));  // 2, 3, 4, 10
    EXPECT_EQ(r.total(E), (invreports::CategoryTotal{amt("180.00"), 4}));  // 2, 4, 5, moved 7
    EXPECT_EQ(r.total(U), (invreports::CategoryTotal{amt("230.00"), 4}));  // 1, 3, 9, 10
    EXPECT_EQ(r.total(R), (invreports::CategoryTotal{amt("80.00"), 1}));
    EXPECT_EQ(r.total(M), (invreports::CategoryTotal{amt("60.00"), 1}));
}

// The days at the edges of the period: a deal used on F, a deal returned on E (still there at the end)
// and a deal closed in the period whose received date was typed as E (used, never added).
TEST_F(Changes, TheFirstDayAndTheDayAfterThePeriod) {
    const auto B = Category::Beginning, U = Category::Used, E = Category::Ending;
    add(deal("002", "15", 1, d(4, 8), d(5, 1), "15.00"));       // closed on F
    add(deal("002", "16", 7, d(4, 9), d(6, 1), "16.00"));       // returned on E
    add(deal("002", "17", 1, d(6, 1), d(5, 20), "17.00"));      // received on E, closed in the period
    const invreports::ChangesResult r = run("002");
    const std::map<std::string, Cats> at002 = bySerial(r);
    EXPECT_EQ(at002, (std::map<std::string, Cats>{{"15", {B, U}}, {"16", {B, E}}, {"17", {U}}}));
    EXPECT_EQ(r.total(B), (invreports::CategoryTotal{amt("31.00"), 2}));
    EXPECT_EQ(r.total(U), (invreports::CategoryTotal{amt("32.00"), 2}));
    EXPECT_EQ(r.total(E), (invreports::CategoryTotal{amt("16.00"), 1}));
    EXPECT_EQ(r.total(Category::Added), (invreports::CategoryTotal{}));
    EXPECT_EQ(r.total(Category::Returned), (invreports::CategoryTotal{}));
}

// A filter another window left switched on over DEALINFO (here: site 003's open deals only) hides none of
// 001's deals.
TEST_F(Changes, AFilterLeftOnTheDealsHidesNoRecord) {
    dm->mTestType = 15;
    dm->mSITE = "003";
    dm->DealInfo.setFiltered(true);
    const invreports::ChangesResult r = run("001");
    EXPECT_EQ(r.rows.size(), 10u);
    EXPECT_EQ(r.total(Category::Beginning), (invreports::CategoryTotal{amt("360.00"), 6}));
}

TEST(ProposedPeriod, ThePreviousMonth) {
    const auto p = invreports::proposedPeriod(d(1, 15, 2025));
    EXPECT_EQ(p.from, d(12, 1, 2024));
    EXPECT_EQ(p.to, d(1, 1, 2025));
    const auto q = invreports::proposedPeriod(d(7, 31, 2025));
    EXPECT_EQ(q.from, d(6, 1, 2025));
    EXPECT_EQ(q.to, d(7, 1, 2025));
}

}  // namespace
