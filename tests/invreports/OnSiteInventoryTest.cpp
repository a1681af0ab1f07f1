// The on-site inventory's selection: which records were at a site at 12:01 am of a day, by family.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "InvFixture.h"
#include "invreports/DealsSince.h"
#include "invreports/InventoryFamily.h"
#include "invreports/OnSiteInventory.h"

using namespace invtest;

namespace {

class OnSiteSelection : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        const Date D = d(3, 10);
        add(deal("001", "1001", 1, d(3, 9), d(3, 10)));               // received D - 1, closed D
        add(deal("001", "1002", 1, D));                                // received D
        add(deal("001", "1003", 1, d(2, 1), d(3, 9)));                 // closed D - 1
        add(deal("001", "1004", 10, d(2, 1)));                         // never closed (the null date)
        add(deal("001", "1005", 18, d(2, 1), d(3, 20)));               // fund loss, with the pull-tabs
        add(deal("001", "1006", 19, d(2, 1)));                         // destroyed, with the pull-tabs
        add(deal("001", "OPEN-B4", 1, d(2, 1)));
        add(deal("001", "OPEN-NOW", 1, d(2, 1)));
        add(deal("001", "1007", 7, d(2, 1), d(3, 15)));                // returned after D
        add(deal("003", "1008", 1, d(2, 1)));                          // another site
        addMoved(deal("001", "1009", 1, d(2, 1)), "003", d(3, 10), 4);  // moved away on D
        addMoved(deal("001", "1010", 1, d(2, 1)), "003", d(3, 5), 4);   // moved away before D
        for (int code : {50, 51, 52, 53, 56, 40, 41, 42, 43, 46, 2, 3})
            add(deal("001", "5" + std::to_string(code), code, d(2, 1)));
        dm->DealInfo.open();
    }
    // The serials listed (trimmed; a move record by the serial it stands for).
    std::vector<std::string> listed(const std::string& site, Date asOf, int family) {
        const invreports::OnSiteResult r = invreports::onSiteInventory(invreports::DealsSince(*dm, asOf), {site, asOf, family});
        std::vector<std::string> out;
        for (const auto& row : r.rows)
            out.push_back(core::trimmed(row.SERIAL_NUM == "NEW SITE" ? "moved " + core::trimmed(row.INVOICE) : row.SERIAL_NUM));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(OnSiteSelection, WholeDatesFamiliesAndMoves) {
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* site;
        Date asOf;
        int family;
        V serials;
    };
    const Case cases[] = {
        // Received D - 1 and closed D: listed; received D, closed D - 1: not; never closed: listed; 18 and
        // 19 with the pull-tabs; "OPEN-B4" and "OPEN-NOW" never; a returned deal (7) while not yet returned;
        // the deal moved on D through its move record, the one moved before D not at all.
        {"pull-tabs of 001 on 03/10", "001", d(3, 10), 1,
         V{"1001", "1004", "1005", "1006", "1007", "moved 1009"}},
        // At the new site the moved deal is there only after its new received date.
        {"pull-tabs of 003 on 03/10", "003", d(3, 10), 1, V{"1008", "1010"}},
        {"pull-tabs of 003 on 03/11", "003", d(3, 11), 1, V{"1008", "1009", "1010"}},
        {"raffle boards", "001", d(3, 10), 50, V{"550", "551", "552", "553", "556"}},
        {"sports boards", "001", d(3, 10), 40, V{"540", "541", "542", "543", "546"}},
        {"tip boards", "001", d(3, 10), 2, V{"52"}},
        {"paddle tickets", "001", d(3, 10), 3, V{"53"}},
        // A day later the deal received on D is there and the one closed on D is not.
        {"pull-tabs of 001 on 03/11", "001", d(3, 11), 1, V{"1002", "1004", "1005", "1006", "1007"}},
    };
    for (const Case& c : cases) EXPECT_EQ(listed(c.site, c.asOf, c.family), c.serials) << c.what;
}

TEST_F(OnSiteSelection, TotalAndCount) {
    const invreports::OnSiteResult r = invreports::onSiteInventory(invreports::DealsSince(*dm, d(3, 10)), {"001", d(3, 10), 50});
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.total, amt("500.00"));
}

// A filter another window left switched on over DEALINFO (here: site 003's open deals only) hides none of
// 001's deals from its inventory, nor from the total.
TEST_F(OnSiteSelection, AFilterLeftOnTheDealsHidesNoRecord) {
    dbf::Table& deals = dm->DealInfo;
    dm->mTestType = 15;
    dm->mSITE = "003";
    deals.setFiltered(true);
    EXPECT_EQ(listed("001", d(3, 10), 1), (std::vector<std::string>{"1001", "1004", "1005", "1006", "1007", "moved 1009"}));
    deals.setFiltered(true);
    const invreports::OnSiteResult r = invreports::onSiteInventory(invreports::DealsSince(*dm, d(3, 10)), {"001", d(3, 10), 50});
    EXPECT_EQ(r.count, 5);
    EXPECT_EQ(r.total, amt("500.00"));
}

// The deals taken once for a run do not depend on the filter mode and parameters another window left in
// the data module (here: the open deals of site 003, and a later day), and those are put back after.
TEST_F(OnSiteSelection, DealsTakenWhateverFilterAnotherWindowLeft) {
    dm->mTestType = 15;
    dm->mSITE = "003";
    dm->mSiteDate = d(12, 31);
    const invreports::DealsSince taken(*dm, d(3, 10));
    const invreports::OnSiteResult r = invreports::onSiteInventory(taken, {"001", d(3, 10), 1});
    std::vector<std::string> serials;
    for (const auto& row : r.rows)
        serials.push_back(core::trimmed(row.SERIAL_NUM == "NEW SITE" ? "moved " + core::trimmed(row.INVOICE) : row.SERIAL_NUM));
    std::sort(serials.begin(), serials.end());
    EXPECT_EQ(serials, (std::vector<std::string>{"1001", "1004", "1005", "1006", "1007", "moved 1009"}));
    EXPECT_EQ(dm->mTestType, 15);
    EXPECT_EQ(dm->mSITE, "003");
    EXPECT_EQ(dm->mSiteDate, d(12, 31));
    EXPECT_FALSE(dm->DealInfo.filtered()) << "the deal table is left unfiltered for the next walk";
}

// A deal table that cannot be read stops the taking, and the other window's filter is put back all the same.
TEST_F(OnSiteSelection, TheFilterIsPutBackWhenTheDealsCannotBeRead) {
    dm->mTestType = 15;
    dm->mSiteDate = d(12, 31);
    dm->closeAll();
    { std::ofstream(dbf::resolveFile(folder, "DEALINFO.dbf"), std::ios::binary | std::ios::trunc) << "not a table"; }
    EXPECT_THROW(invreports::DealsSince(*dm, d(3, 10)), dbf::Error);
    EXPECT_EQ(dm->mTestType, 15);
    EXPECT_EQ(dm->mSiteDate, d(12, 31));
}

TEST(InventoryFamily, MappingAndMembership) {
    using invreports::ListedAs;
    struct Case {
        int code, family;
        std::optional<ListedAs> as;
    };
    const Case cases[] = {
        {1, 1, ListedAs::Deal},  {10, 1, ListedAs::Deal},     {21, 1, ListedAs::Deal},  {18, 1, ListedAs::Deal},
        {19, 1, ListedAs::Deal}, {4, 1, ListedAs::Move},      {7, 1, ListedAs::Returned}, {2, 1, std::nullopt},
        {12, 2, ListedAs::Deal}, {5, 2, ListedAs::Move},      {8, 2, ListedAs::Returned}, {13, 3, ListedAs::Deal},
        {9, 3, ListedAs::Returned}, {41, 40, ListedAs::Deal}, {43, 40, ListedAs::Move},  {46, 40, ListedAs::Returned},
        {52, 50, ListedAs::Deal}, {53, 50, ListedAs::Move},   {56, 50, ListedAs::Returned}, {60, 50, std::nullopt},
        {28, 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(invreports::listedAs(c.code, c.family), c.as) << c.code << " in " << c.family;
    EXPECT_EQ(invreports::mappedGameType(99), 99);
}

}  // namespace
