// The deal editor's requests from the lists of deals: served in the lists' fixed order whatever the
// order they were handed in, one per list, gone once withdrawn.

#include <gtest/gtest.h>

#include "session/DealDrillDown.h"

namespace {

using session::DealDrillDown;
using session::DealDrillDowns;
using session::DealList;

std::vector<DealList> lists(const DealDrillDowns& d) {
    std::vector<DealList> out;
    for (const DealDrillDown& r : d.pending()) out.push_back(r.from);
    return out;
}

TEST(DealDrillDownTest, PendingRequestsComeInTheEditorsOrderOnePerList) {
    DealDrillDowns d;
    d.hand({DealList::FindMov2, "    0007", ""});
    d.hand({DealList::SchedB2, "    0002", "ACE-100"});
    d.hand({DealList::CompDeals, "    0001", ""});
    d.hand({DealList::SchedB2, "    0003", "ACE-200"});  // the list's second request replaces its first
    EXPECT_EQ(lists(d), (std::vector<DealList>{DealList::CompDeals, DealList::SchedB2, DealList::FindMov2}));
    const std::vector<DealDrillDown> p = d.pending();
    EXPECT_EQ(p[1].serial, "    0003");
    EXPECT_EQ(p[1].form, "ACE-200");
    // The last one served decides the deal shown: the moved-deals browser's.
    EXPECT_EQ(p.back().serial, "    0007");

    d.withdraw(DealList::SchedB2);
    d.withdraw(DealList::InBox2);  // a list with nothing pending withdraws nothing
    EXPECT_EQ(lists(d), (std::vector<DealList>{DealList::CompDeals, DealList::FindMov2}));
}

}  // namespace
