// The month index: every selection it serves must visit the records a walk of the table under its
// filter visits, in the same order, however the table changed since the index was built: posts,
// deletes, pack, empty, batch appends, a close and reopen, and a file changed by another program while
// the table was closed.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "DataFixture.h"
#include "data/MonthIndex.h"

namespace {

using datatest::Record;

core::Date d(const char* text) { return *core::Date::parse(text); }

constexpr const char* kNull = "01/01/2000";

Record deal(const char* serial, const char* site, const char* dateSite, const char* dateClose,
            const char* gameType = "1", const char* dateDeposited = "") {
    Record r{{"SERIAL_NUM", serial}, {"SITE", site}, {"DATE_SITE", dateSite}, {"GAME_TYPE", gameType},
             {"GAME_COST", "10.00"}};
    if (*dateClose) r.emplace_back("DATE_CLOSE", dateClose);  // "" leaves the date blank
    if (*dateDeposited) r.emplace_back("DATE_DEPOS", dateDeposited);
    return r;
}

// Open and closed deals at three sites, two move records of the same serial, a blank close date;
// deposits on the close day, days after it, before it (an open deal's partial deposit) or never.
const std::vector<Record> kDeals{
    deal("     101", "001", "02/20/2024", kNull, "1", "03/01/2024"),
    deal("     102", "001", "02/10/2024", "03/15/2024", "10", "03/15/2024"),
    deal("NEW SITE", "001", "02/01/2024", "03/10/2024", "4", "03/10/2024"),
    deal("     105", "002", "03/10/2024", kNull),
    deal("NEW SITE", "002", "03/12/2024", "03/10/2024", "4"),
    deal("     107", "002", "03/05/2024", kNull, "60", kNull),
    deal("     108", "000", "01/05/2024", "02/29/2024", "1", "03/01/2024"),
    deal("     109", "001", "01/10/2024", "04/01/2024", "1", "03/31/2024"),
    deal("     110", "002", "01/05/2024", ""),
    deal("     111", "003", "12/05/2023", "12/31/2023"),
};

const std::vector<Record> kInvoices{
    {{"INV_DATE", "02/01/2024"}, {"INVOICE", "A1"}, {"CHK_NUM", "1001"}, {"SITE", "001"}},
    {{"INV_DATE", "02/15/2024"}, {"INVOICE", "A2"}, {"CHK_NUM", "1002"}, {"SITE", "002"}},
    {{"INV_DATE", "03/10/2024"}, {"INVOICE", "A3"}, {"CHK_NUM", "0"}, {"SITE", "001"}},
    {{"INV_DATE", "01/20/2024"}, {"INVOICE", "A4"}, {"CHK_NUM", "1001"}, {"SITE", "000"}},
};

class MonthIndexTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        fill(dm->DealInfo, kDeals);
        fill(dm->Inv_Info, kInvoices);
    }
    void fill(dbf::Table& t, const std::vector<Record>& records) {
        t.open();
        for (const Record& r : records) datatest::appendRecord(t, r);
    }
    data::Bookmarks selectDeals(bool throughIndex) {
        dm->monthIndex.setEnabled(throughIndex);
        data::Bookmarks b = data::dealsAccepted(*dm);
        dm->monthIndex.setEnabled(true);
        return b;
    }
    data::Bookmarks selectInvoices(bool throughIndex) {
        dm->monthIndex.setEnabled(throughIndex);
        data::Bookmarks b = data::invoicesAccepted(*dm);
        dm->monthIndex.setEnabled(true);
        return b;
    }
    // Every mode the deal index serves, at every site and for months around the records, and the
    // invoices of every check: through the index as by the walk.
    void expectSameAsTheWalk(const std::string& when,
                             const std::vector<core::Date>& months = {d("12/01/2023"), d("02/01/2024"), d("03/01/2024"),
                                                                      d("04/01/2024")},
                             const std::vector<int>& checks = {0, 1001, 1002, 1003}) {
        SCOPED_TRACE(when);
        for (const int mode : {1, 2, 3, 5, 6, 7, 9, 10, 15})
            for (const char* site : {"000", "001", "002", "003"})
                for (const core::Date m : months)
                    for (const bool byClose : {true, false}) {
                        if (!byClose && mode != 1) continue;  // the deposit date counts in mode 1 alone
                        dm->mTestType = mode;
                        dm->mSITE = site;
                        dm->mUseClose = byClose;
                        dm->mBegDate = m;
                        dm->mEndDate = m.addMonths(1);
                        dm->mSiteDate = m;
                        dm->mID = "";
                        dm->mIDlen = 0;
                        std::ostringstream what;
                        what << "mode " << mode << (byClose ? "" : " by deposit") << " site " << site << " month "
                             << m.toString();
                        EXPECT_EQ(selectDeals(true), selectDeals(false)) << what.str();
                    }
        for (const int check : checks) {
            dm->mTestType = 1;
            dm->mCheckNum = check;
            EXPECT_EQ(selectInvoices(true), selectInvoices(false)) << "check " << check;
        }
    }
    void editDeal(dbf::Table::Bookmark b, const char* field, const char* value) {
        dbf::Table& t = dm->DealInfo;
        t.gotoBookmark(b);
        t.edit();
        if (std::string(field).starts_with("DATE_")) t.field(field).setDate(d(value));
        else t.field(field).setString(value);
        t.post();
    }
    const data::KeyIndex& dealIndex() { return dm->monthIndex.deals.index(); }
    std::string keptCopy() const { return data::KeyIndex::keptPath(dataFile("DEALINFO.dbf")); }
    // Whether a month's question (March's closed deals) is answered from the kept copy. (A question of
    // every deal of a site reads the copy whole into memory.)
    bool monthFromKeptCopy() {
        dm->mTestType = 6;
        dm->mBegDate = d("03/01/2024");
        dm->mEndDate = d("04/01/2024");
        data::dealsAccepted(*dm);
        return dealIndex().fromKeptCopy();
    }
};

TEST_F(MonthIndexTest, ASelectionVisitsWhatTheFilteredWalkVisitsInItsOrder) {
    // A month's closed deals at one site, in serial order as the table's active tag has it.
    dm->mTestType = 1;
    dm->mUseClose = true;
    dm->mSITE = "001";
    dm->mBegDate = d("03/01/2024");
    dm->mEndDate = d("04/01/2024");
    EXPECT_EQ(data::dealsAccepted(*dm), (data::Bookmarks{2, 3}));
    // Mode 5 by the serial tag: the move records ("NEW SITE") after the deals, equal serials by record.
    dm->mTestType = 5;
    dm->mSiteDate = d("03/01/2024");
    EXPECT_EQ(data::dealsAccepted(*dm), (data::Bookmarks{1, 2, 4, 6, 8, 3, 5}));
    EXPECT_FALSE(dm->DealInfo.filtered()) << "the filter switch is left as it was";

    for (const char* order : {"SERIAL_NUM", ""}) {
        dm->DealInfo.setIndexName(order);
        expectSameAsTheWalk(std::string("order ") + order);
    }
}

TEST_F(MonthIndexTest, StaysInStepWithEveryChange) {
    dm->DealInfo.setIndexName("");
    expectSameAsTheWalk("built");
    ASSERT_TRUE(dealIndex().built());

    struct Step {
        const char* name;
        std::function<void()> change;
        bool keepsTheIndex;  // a change of single records is followed, not read again whole
    };
    dbf::Table& deals = dm->DealInfo;
    const Step steps[] = {
        {"append a deal closed in March", [&] { datatest::appendRecord(deals, deal("     120", "002", "03/01/2024", "03/20/2024")); }, true},
        {"close an open deal", [&] { editDeal(1, "DATE_CLOSE", "03/02/2024"); }, true},
        {"reopen a closed deal", [&] { editDeal(2, "DATE_CLOSE", kNull); }, true},
        {"deposit an open deal", [&] { editDeal(4, "DATE_DEPOS", "03/20/2024"); }, true},
        {"move a deposit into another month", [&] { editDeal(8, "DATE_DEPOS", "04/02/2024"); }, true},
        {"move a deal to another site", [&] { editDeal(4, "SITE", "001"); }, true},
        {"delete a deal", [&] { deals.gotoBookmark(8); deals.deleteRecord(); }, true},
        {"an edit left pending", [&] {
             deals.gotoBookmark(6);
             deals.edit();
             deals.field("DATE_CLOSE").setDate(d("03/31/2024"));
         }, true},
        {"pay an unpaid invoice", [&] {
             dm->Inv_Info.gotoBookmark(3);
             dm->Inv_Info.edit();
             dm->Inv_Info.field("CHK_NUM").setInteger(1002);
             dm->Inv_Info.post();
         }, true},
        {"delete an invoice", [&] { dm->Inv_Info.gotoBookmark(1); dm->Inv_Info.deleteRecord(); }, true},
        {"pack: the records after the deleted one move up", [&] { dm->PackTable(deals); }, false},
        {"batch append", [&] {
             dbf::Table copy;
             copy.setDatabaseName(folder);
             copy.setTableName("DEALINFO.dbf");
             dm->DealInfo.close();
             dbf::copyTable(dataFile("DEALINFO.dbf"), folder + "/COPY.dbf");
             copy.setTableName("COPY.dbf");
             copy.open();
             deals.open();
             expectSameAsTheWalk("before the batch append");
             deals.appendFrom(copy);
         }, false},
        {"empty", [&] { deals.emptyTable(); }, false},
    };
    for (const Step& s : steps) {
        s.change();
        if (s.keepsTheIndex) {
            EXPECT_TRUE(dealIndex().built()) << s.name;
        }
        expectSameAsTheWalk(s.name);
    }
}

TEST_F(MonthIndexTest, AReopenedTableKeepsTheIndexWhenNothingChangedTheFile) {
    expectSameAsTheWalk("built");
    editDeal(1, "DATE_CLOSE", "03/02/2024");  // our own change, made before the close
    dm->closeAll();
    dm->DealInfo.open();
    EXPECT_TRUE(dealIndex().built());
    expectSameAsTheWalk("reopened");
}

// Another program (or a restore) changes DEALINFO while the program has it closed: the index built
// before must not answer for the new file.
TEST_F(MonthIndexTest, AFileChangedWhileClosedIsReadAgain) {
    struct Case {
        const char* name;
        std::function<void(dbf::Table& other)> change;  // `other`: the table file opened by another cursor
    };
    const Case cases[] = {
        {"a close date changed in place",
         [](dbf::Table& t) {
             t.gotoBookmark(8);
             t.edit();
             t.field("DATE_CLOSE").setDate(d("03/03/2024"));
             t.post();
         }},
        {"a deal appended", [](dbf::Table& t) { datatest::appendRecord(t, deal("     130", "003", "03/01/2024", "03/05/2024")); }},
        {"a deal deleted", [](dbf::Table& t) { t.gotoBookmark(2); t.deleteRecord(); }},
        // A program that writes in place and puts the file's modification time back: the size and
        // that time are as before.
        {"a close date changed in place, the time set back",
         [](dbf::Table& t) {
             const std::filesystem::path file = t.filePath();
             const auto before = std::filesystem::last_write_time(file);
             t.gotoBookmark(8);
             t.edit();
             t.field("DATE_CLOSE").setDate(d("03/04/2024"));
             t.post();
             t.close();
             std::filesystem::last_write_time(file, before);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsTheWalk("before");
        ASSERT_TRUE(dealIndex().built());
        dm->closeAll();
        {
            dbf::Table other;
            other.setDatabaseName(folder);
            other.setTableName("DEALINFO.dbf");
            other.open();
            c.change(other);
            other.close();
        }
        dm->DealInfo.open();
        EXPECT_FALSE(dealIndex().built());
        expectSameAsTheWalk("after");
    }

    // A restore puts another file in the table's place.
    dm->closeAll();
    const std::string copy = folder + "/SAVED.dbf";
    dbf::copyTable(dataFile("DEALINFO.dbf"), copy);
    {
        dbf::Table saved;
        saved.setDatabaseName(folder);
        saved.setTableName("SAVED.dbf");
        saved.open();
        saved.gotoBookmark(1);
        saved.edit();
        saved.field("SITE").setString("003");
        saved.post();
    }
    dm->DealInfo.open();
    expectSameAsTheWalk("before the restore");
    dm->closeAll();
    dbf::moveTable(copy, dataFile("DEALINFO.dbf"));
    expectSameAsTheWalk("restored");
}

// The next session's first question reads the index kept beside the table at the last close, and
// answers as the walk does; changes made in that session are followed and kept at its close.
TEST_F(MonthIndexTest, TheNextSessionAnswersFromTheKeptCopy) {
    dm->DealInfo.setIndexName("");
    expectSameAsTheWalk("built");
    newSession();
    dm->DealInfo.setIndexName("");
    EXPECT_TRUE(monthFromKeptCopy());
    dbf::Table& deals = dm->DealInfo;
    datatest::appendRecord(deals, deal("     140", "003", "03/02/2024", "03/09/2024", "1", "03/09/2024"));
    editDeal(1, "DATE_CLOSE", "03/03/2024");
    editDeal(4, "SITE", "003");
    deals.gotoBookmark(2);
    deals.deleteRecord();
    EXPECT_TRUE(monthFromKeptCopy());
    expectSameAsTheWalk("changed in the session");

    newSession();
    dm->DealInfo.setIndexName("");
    EXPECT_TRUE(monthFromKeptCopy());
    expectSameAsTheWalk("second session's copy");
    dm->mTestType = 1;
    dm->mCheckNum = 1001;
    data::invoicesAccepted(*dm);
    EXPECT_TRUE(dm->monthIndex.invoices.index().fromKeptCopy());
}

// A copy that does not hold the table as it is is never taken: the index is built from the table.
TEST_F(MonthIndexTest, AKeptCopyIsTakenOnlyForTheTableAsItNamesIt) {
    struct Case {
        const char* name;
        std::function<void()> change;  // between the sessions, both tables closed
    };
    const auto otherProgram = [this](const std::function<void(dbf::Table&)>& change) {
        dbf::Table other;
        other.setDatabaseName(folder);
        other.setTableName("DEALINFO.dbf");
        other.open();
        change(other);
        other.close();
    };
    const auto rewrite = [this](const std::function<void(std::string&)>& change) {
        std::string bytes;
        {
            std::ifstream in(keptCopy(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        change(bytes);
        std::ofstream(keptCopy(), std::ios::binary | std::ios::trunc) << bytes;
    };
    std::string earlier;  // the copy of the session before, for the last case
    const Case cases[] = {
        {"another program closed a deal",
         [&] {
             otherProgram([](dbf::Table& t) {
                 t.gotoBookmark(4);
                 t.edit();
                 t.field("DATE_CLOSE").setDate(d("03/04/2024"));
                 t.post();
             });
         }},
        {"another program appended a deal",
         [&] { otherProgram([](dbf::Table& t) { datatest::appendRecord(t, deal("     150", "001", "03/01/2024", "03/06/2024")); }); }},
        {"the copy cut short", [&] { rewrite([](std::string& b) { b.resize(b.size() - 5); }); }},
        {"a record number in the copy damaged",  // the first of the close dates' items
         [&] {
             rewrite([](std::string& b) {
                 const std::size_t items = static_cast<unsigned char>(b[32]) | static_cast<unsigned char>(b[33]) << 8;
                 b[items + 8] ^= 0x40;
             });
         }},
        {"the copy's head damaged", [&] { rewrite([](std::string& b) { b[3] = 'x'; }); }},
        {"the invoices' copy in its place",
         [&] { std::filesystem::copy_file(data::KeyIndex::keptPath(dataFile("INV_INFO.dbf")), keptCopy(),
                                          std::filesystem::copy_options::overwrite_existing); }},
        {"a copy of an earlier state of the table put back",
         [&] {
             std::ifstream in(keptCopy(), std::ios::binary);
             earlier.assign(std::istreambuf_iterator<char>(in), {});
             in.close();
             dm->DealInfo.open();
             editDeal(5, "DATE_CLOSE", "03/05/2024");
             dm->closeAll();
             std::ofstream(keptCopy(), std::ios::binary | std::ios::trunc) << earlier;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameAsTheWalk("before");
        newSession();
        ASSERT_TRUE(std::filesystem::exists(keptCopy()));
        c.change();
        EXPECT_FALSE(monthFromKeptCopy());
        EXPECT_TRUE(dealIndex().built());
        expectSameAsTheWalk("after");
    }
}

// A copy that cannot be written (here a folder stands in its place) is no error: the close goes through
// and the next session builds the index from the table.
TEST_F(MonthIndexTest, ACopyThatCannotBeWrittenIsNoError) {
    std::filesystem::create_directories(keptCopy());
    std::filesystem::create_directories(keptCopy() + "/inside");
    expectSameAsTheWalk("built");
    EXPECT_NO_THROW(dm->closeAll());
    newSession();
    EXPECT_FALSE(monthFromKeptCopy());
    expectSameAsTheWalk("next session");
}

// A long history (more records than a block of the copy holds, record numbers past 255, close dates
// over ten years and deposits on both sides of them, blank and null dates; check numbers spread wide):
// the next session's answers from the kept copy are the walk's, before and after changes.
TEST_F(MonthIndexTest, ALongHistoryAnswersFromTheKeptCopyAsTheWalkDoes) {
    std::mt19937 rng(89);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const core::Date start = d("01/01/2015");
    const char* const sites[] = {"000", "001", "002", "003"};
    dbf::Table& deals = dm->DealInfo;
    for (int i = 0; i < 700; ++i) {
        const core::Date received = start.addDays(pick(3400));
        const int shape = pick(10);
        const std::string closed = shape == 0 ? kNull : shape == 1 ? "" : received.addDays(pick(120)).toString();
        const std::string deposited = shape < 3 ? "" : received.addDays(pick(150) - 20).toString();
        datatest::appendRecord(deals, deal(std::to_string(10000 + i).c_str(), sites[pick(4)], received.toString().c_str(),
                                           closed.c_str(), "1", deposited.c_str()));
    }
    std::vector<int> checks{0};
    for (int i = 0; i < 300; ++i) {
        const int check = pick(3) == 0 ? 0 : 1 + pick(999999);
        if (i % 50 == 0) checks.push_back(check);
        datatest::appendRecord(dm->Inv_Info, {{"INV_DATE", "02/01/2024"}, {"INVOICE", "L" + std::to_string(i)},
                                              {"CHK_NUM", std::to_string(check)}, {"SITE", sites[pick(4)]}});
    }
    const std::vector<core::Date> months{d("01/01/2015"), d("06/01/2019"), d("02/01/2024"), d("05/01/2024")};
    expectSameAsTheWalk("built", months, checks);
    newSession();
    EXPECT_TRUE(monthFromKeptCopy());
    dm->mTestType = 1;
    dm->mCheckNum = checks[1];
    data::invoicesAccepted(*dm);
    EXPECT_TRUE(dm->monthIndex.invoices.index().fromKeptCopy());
    for (dbf::Table::Bookmark b : {300, 301, 650}) editDeal(b, "DATE_CLOSE", "06/15/2019");
    editDeal(402, "SITE", "002");
    expectSameAsTheWalk("next session, changed", months, checks);
    newSession();
    EXPECT_TRUE(monthFromKeptCopy());
    expectSameAsTheWalk("changed, and the session after", months, checks);
}

}  // namespace
