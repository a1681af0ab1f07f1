// The month's review: which financial records become LG100C items, with which values, and which are
// taken for items already copied.
#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "GcbFixture.h"
#include "data/dmForm.h"
#include "gcb/Lg100cItems.h"
#include "data/SaveUnit.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/ItemEditing.h"
#include "session/Registry.h"
#include "support/SaveTables.h"
#include "support/DiskFaults.h"

using namespace gcbtest;

namespace {

class Lg100cReview : public GcbFixture {
protected:
    gcb::ReviewResult review(int month = 3) {
        const gcb::ReviewResult r =
            gcb::reviewMonth(*dm, gcb::monthFirst(month, 2024), gcb::nextMonthFirst(month, 2024), "12345");
        dm->CheckInfo.close();
        dm->Report_C.close();
        return r;
    }
    // The second item by number deleted through the item editor, the person confirming; its amount,
    // or nothing when the deletion was not saved.
    std::optional<core::Amount> deleteSecondItem() {
        dbf::Table& t = dm->Report_C;
        t.setFiltered(false);
        t.setIndexName("CHK_NUM");
        t.open();
        t.first();
        t.next();
        host.expectMessage("DELETE?");
        host.expectMessage("");
        return gcb::deleteCurrentItem(*reg.EditRptCFrm, *dm, t, "DELETE?", "DELETED.");
    }
};

TEST_F(Lg100cReview, TaxAndLawfulPurposePaymentsOfTheMonthBecomeItems) {
    addFin(day(3, 1), "TX", 1001, "250.00", "MN REVENUE", "", "Feb tax");  // the month's first day
    addFin(day(3, 9), "SC", 1002, "100.00", "SMITH, JOHN", "*", "Scholarship", "001");
    addFin(day(3, 9), " K", 1003, "40.00", "Not an item");
    addFin(day(2, 29), "SC", 990, "5.00", "Last month");
    addFin(day(4, 1), "SC", 1004, "5.00", "Next month");
    addFin(day(3, 31), "SC", 1005, "7.00", "EFT PAYEE", "#");

    const gcb::ReviewResult first = review();
    EXPECT_EQ(first.added, 3);
    EXPECT_EQ(first.newLawful, 2);
    const auto r = items();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].STATE_CODE, "a( 8)t");
    EXPECT_EQ(r[0].CHK_NUM, 1001);
    EXPECT_EQ(r[0].COMMENT1, "Feb tax");
    EXPECT_EQ(r[1].STATE_CODE, "");
    EXPECT_EQ(r[1].PAY_TO, "SMITH JOHN");
    EXPECT_EQ(r[1].CHK_SUB, "");  // outstanding is no mark of an item
    EXPECT_EQ(r[1].SITE, "001");
    EXPECT_EQ(r[1].CHAR_LIC, "12345");
    EXPECT_EQ(r[1].OK_DATE, day(3, 9));
    EXPECT_EQ(r[1].STATE_DATE, day(3, 9));
    EXPECT_EQ(r[1].M_OR_F, "");
    EXPECT_FALSE(r[1].TRC_ACCT);
    EXPECT_EQ(r[2].CHK_SUB, "#");

    const gcb::ReviewResult again = review();
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(items().size(), 3u);
}

TEST_F(Lg100cReview, DuplicatesAreFoundInEveryMonthByNumberAmountDateMarkAndPayee) {
    addFin(day(3, 9), "SC", 77, "10.00", "YOUTH HOCKEY ASSOCIATION");
    addFin(day(3, 9), "SC", 77, "10.00", "YOUTH HOCKEY CLUB");  // the same ten first characters
    EXPECT_EQ(review().added, 1);

    // An item changed in its first ten payee characters no longer stands for its payment.
    dm->Report_C.open();
    dm->Report_C.first();
    {
        data::RecordEdit e(dm->Report_C, data::RecordEdit::Edit);
        data::REPORT_C::PAY_TO.set(dm->Report_C, "YOUTH H. ASSOCIATION");
        e.post();
    }
    dm->Report_C.close();
    EXPECT_EQ(review().added, 1);
    EXPECT_EQ(items().size(), 2u);

    // Changed after the tenth character: still the same payment.
    dm->Report_C.open();
    dm->Report_C.first();
    {
        data::RecordEdit e(dm->Report_C, data::RecordEdit::Edit);
        data::REPORT_C::PAY_TO.set(dm->Report_C, "YOUTH HOCKEY ASSN");
        e.post();
    }
    dm->Report_C.close();
    EXPECT_EQ(review().added, 0);

    // A deleted item comes back; an item of another month with the same number does not count.
    dm->Report_C.open();
    dm->Report_C.setIndexName("CHK_DATE");
    while (!dm->Report_C.isEmpty()) {
        dm->Report_C.first();
        dm->Report_C.deleteRecord();
    }
    dm->PackTable(dm->Report_C);
    dm->Report_C.close();
    addItem(day(4, 9), 77, "10.00", "", [](data::Report_CRecord& r) { r.PAY_TO = "YOUTH HOCKEY ASSOCIATION"; });
    EXPECT_EQ(review().added, 1);
    // A record corrected in its amount is copied again; the old item stays.
    dm->CheckInfo.open();
    dm->CheckInfo.first();
    {
        data::RecordEdit e(dm->CheckInfo, data::RecordEdit::Edit);
        data::CHECKINF::CHK_AMT.set(dm->CheckInfo, amt("11.00"));
        e.post();
    }
    dm->CheckInfo.close();
    EXPECT_EQ(review().added, 1);
    EXPECT_EQ(items().size(), 3u);
}

// The star rating worksheet's and the LG100 summary's sums of a month's items by the group of their
// purpose code; the items are left unfiltered, so the next count of them sees every month's.
TEST_F(Lg100cReview, TheGroupSumsOfAMonthAndTheItemsLeftUnfiltered) {
    addItem(day(2, 29), 1, "1000.00", "a( 4)");  // last month
    addItem(day(3, 1), 2, "250.00", "a( 8)t");
    addItem(day(3, 5), 3, "100.00", "a( 4)");
    addItem(day(3, 9), 4, "60.00", "a(22)");
    addItem(day(3, 12), 5, "7.00", "");
    addItem(day(3, 25), 6, "5.00", "a( 0)");
    addItem(day(3, 28), 7, "40.00", "a(99)");  // in no group
    addItem(day(4, 1), 8, "999.00", "a(22)");  // next month

    const gcb::PurposeGroupSums s = gcb::purposeGroupSums(*dm, gcb::monthFirst(3, 2024), gcb::nextMonthFirst(3, 2024));
    EXPECT_EQ(s.taxesAndFees, amt("250.00"));
    EXPECT_EQ(s.charitable, amt("100.00"));
    EXPECT_EQ(s.other, amt("60.00"));
    EXPECT_TRUE(s.incomplete);
    EXPECT_EQ(s.lastIncomplete, day(3, 25));

    EXPECT_FALSE(dm->Report_C.filtered());
    const gcb::ItemTotals all = gcb::countItems(dm->Report_C);
    EXPECT_EQ(all.count, 8);
    EXPECT_EQ(all.total, amt("2461.00"));
}

// The item the LG100 summary asks to check is the latest one without a code by its date, also when an
// earlier day's item was typed after it; any index another reader left on the items does not change it.
TEST_F(Lg100cReview, TheLastItemWithoutACodeIsTheLatestByDate) {
    addItem(day(3, 25), 1, "5.00", "");
    addItem(day(3, 12), 2, "7.00", "a( 0)");  // typed afterwards
    addItem(day(3, 5), 3, "9.00", "a( 4)");
    dm->Report_C.setIndexName("CHK_NUM");
    const gcb::PurposeGroupSums s = gcb::purposeGroupSums(*dm, gcb::monthFirst(3, 2024), gcb::nextMonthFirst(3, 2024));
    EXPECT_TRUE(s.incomplete);
    EXPECT_EQ(s.lastIncomplete, day(3, 25));
    EXPECT_EQ(s.charitable, amt("9.00"));
}

}  // namespace

namespace {

// The month's new items are one save, and so is an item's deletion with the pack that follows it:
// whole or not at all on a full disk and after a crash.
TEST_F(Lg100cReview, TheNewItemsAndADeletionAreWholeOrNotAtAll) {
    for (int n = 0; n < 4; ++n)
        addFin(day(3, 9 + n), n % 2 ? "TX" : "SC", 1000 + n, "100.00", "PAYEE " + std::to_string(n));
    test::expectWholeOrNothing(
        {folder,
         test::throwing([&] { gcb::reviewMonth(*dm, gcb::monthFirst(3, 2024), gcb::nextMonthFirst(3, 2024), "12345"); }),
         [&] { dm->closeAll(); }, ""},
        "LG100C new items");
    ASSERT_EQ(items().size(), 4u);

    test::expectWholeOrNothing(
        {folder,
         [&] { return deleteSecondItem() ? std::string() : host.messages().back().text; },
         [&] { dm->closeAll(); }, data::notSavedText(gcb::kItemDeletionName, ""), false},
        "LG100C item deletion");
    EXPECT_EQ(items().size(), 3u);
}

}  // namespace

namespace {

// Every item the open table shows in record order and through each of its tags (the walk's item
// numbers, sorted), with the count it gives; the table is left in record order.
std::vector<std::string> walksOf(dbf::Table& t) {
    std::vector<std::string> out;
    std::vector<std::string> orders{""};
    for (const dbf::TagDef& tag : t.tags()) orders.push_back(tag.name);
    for (const std::string& order : orders) {
        t.setIndexName(order);
        std::vector<std::int64_t> numbers;
        for (t.first(); !t.eof(); t.next()) numbers.push_back(data::REPORT_C::CHK_NUM.get(t));
        std::sort(numbers.begin(), numbers.end());
        std::string walk = (order.empty() ? "record order" : order) + ": " + std::to_string(t.recordCount()) + " counted,";
        for (const std::int64_t n : numbers) walk += " " + std::to_string(n);
        out.push_back(walk);
    }
    t.setIndexName("");
    return out;
}

// A deletion whose pack fails at any one of its writes is rolled back, and the item table the window
// holds open reads every item again, in every order, as the table opened afresh reads them; so does
// the same table closed and opened again. The organization's folder is named here with its closing
// separator, as the settings hold folders.
TEST_F(Lg100cReview, AFailedDeletionLeavesTheOpenItemsAsAFreshOpenReadsThem) {
    for (int n = 0; n < 4; ++n) addItem(day(3, 9 + n), 1000 + n, "100.00", "a( 4)");
    dm->closeAll();
    dm->aliases->remove("TAVRINO");
    dm->aliases->add("TAVRINO", folder + "/");
    const test::Snapshot before = test::snapshot(folder);
    dbf::Table& t = dm->Report_C;
    t.setFiltered(false);
    t.open();
    const std::vector<std::string> fresh = walksOf(t);
    ASSERT_EQ(fresh.size(), 1 + t.tags().size());
    ASSERT_GT(t.tags().size(), 1u);
    EXPECT_EQ(fresh.front(), "record order: 4 counted, 1000 1001 1002 1003");
    dm->closeAll();
    int failures = 0;
    for (int n = 1; n < 200; ++n) {
        SCOPED_TRACE("the disk fails at change " + std::to_string(n));
        test::putBack(folder, before);
        std::optional<core::Amount> deleted;
        bool reached = false;
        {
            test::FailingDisk disk(folder, n);
            deleted = deleteSecondItem();
            reached = disk.failed();
        }
        if (!reached) {
            EXPECT_TRUE(deleted);
            EXPECT_EQ(items().size(), 3u);
            break;
        }
        if (deleted) {  // the engine wrote the index again where the one write failed: whole
            dm->closeAll();
            continue;
        }
        ++failures;
        EXPECT_EQ(walksOf(t), fresh) << "the table the window holds open";
        EXPECT_EQ(gcb::countItems(t).count, 4);
        t.close();
        t.open();
        EXPECT_EQ(walksOf(t), fresh) << "the same table opened again";
        dm->closeAll();
        EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
    }
    EXPECT_GT(failures, 3);
    dm->closeAll();
}

}  // namespace
