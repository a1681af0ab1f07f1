// The month index's questions asked directly: each answer holds exactly the records a scan of the table
// finds for it, record for record, wherever the answer comes from (the index built in memory, the records
// written since, the copy kept beside the table, a copy found damaged or foreign and built again) and
// for every range of days (blank and null dates, the first and last day of a range, ranges that hold
// nothing).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "DataFixture.h"
#include "data/MonthIndex.h"

namespace {

using datatest::Record;
using data::Bookmarks;

core::Date d(const char* text) { return *core::Date::parse(text); }

constexpr const char* kNull = "01/01/2000";
constexpr std::int64_t kBlank = std::numeric_limits<std::int64_t>::min();

Record deal(const std::string& serial, const std::string& site, const std::string& dateClose,
            const std::string& dateDeposited) {
    Record r{{"SERIAL_NUM", serial}, {"SITE", site}, {"DATE_SITE", "01/02/2024"}, {"GAME_TYPE", "1"},
             {"GAME_COST", "10.00"}};
    if (!dateClose.empty()) r.emplace_back("DATE_CLOSE", dateClose);  // "" leaves the date blank
    if (!dateDeposited.empty()) r.emplace_back("DATE_DEPOS", dateDeposited);
    return r;
}

Record invoice(const std::string& number, const std::string& check) {
    return {{"INV_DATE", "02/01/2024"}, {"INVOICE", number}, {"CHK_NUM", check}, {"SITE", "001"}};
}

// Deals closed on both sides of month ends (leap day, the turn of a year), open deals (the null date),
// blank dates, equal days at several sites, a blank site; deposits before, on and after the close.
const std::vector<Record> kDeals{
    deal("101", "001", "02/29/2024", "03/01/2024"),
    deal("102", "001", "03/01/2024", "03/01/2024"),
    deal("103", "002", "03/31/2024", ""),
    deal("104", "002", kNull, "03/15/2024"),
    deal("105", "003", "", ""),
    deal("106", "000", "12/31/2023", "01/01/2024"),
    deal("107", "", "01/01/2024", "12/31/2023"),
    deal("108", "001", "03/01/2024", kNull),
    deal("109", "003", kNull, ""),
    deal("110", "002", "04/01/2024", "04/01/2024"),
};

const std::vector<Record> kInvoices{invoice("A1", "1001"), invoice("A2", "0"), invoice("A3", "1001"),
                                     invoice("A4", "999999"), invoice("A5", "17")};

// A record as the scan sees it.
struct Row {
    dbf::Table::Bookmark rec;
    std::int64_t keys[2];
    std::string site;
};

class MonthIndexScanTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        fill(dm->DealInfo, kDeals);
        fill(dm->Inv_Info, kInvoices);
    }
    static void fill(dbf::Table& t, const std::vector<Record>& records) {
        t.open();
        for (const Record& r : records) datatest::appendRecord(t, r);
    }

    std::vector<Row> scanDeals() {
        dbf::Table& t = dm->DealInfo;
        if (!t.active()) t.open();
        std::vector<Row> rows;
        t.scanRecords([&](dbf::Table::Bookmark b) {
            rows.push_back({b, {t.field("DATE_CLOSE").asDate().serial(), t.field("DATE_DEPOS").asDate().serial()},
                            t.field("SITE").asString()});
        });
        return rows;
    }
    std::vector<std::pair<dbf::Table::Bookmark, std::int64_t>> scanInvoices() {
        dbf::Table& t = dm->Inv_Info;
        if (!t.active()) t.open();
        std::vector<std::pair<dbf::Table::Bookmark, std::int64_t>> rows;
        t.scanRecords([&](dbf::Table::Bookmark b) { rows.emplace_back(b, t.field("CHK_NUM").asInteger()); });
        return rows;
    }

    // Every question of both indexes, against the scan: ranges between any two of the days met in
    // the table (each with the day before and after it, a blank and the null date), at every site, at
    // a site no deal is at, and at none; every check met, its neighbours and one no invoice names.
    // Fewer ranges (each single day, and every day up to each) when not `everyRange`.
    void expectAnswersAsTheScan(const std::string& when, bool everyRange = true) {
        SCOPED_TRACE(when);
        const std::vector<Row> rows = scanDeals();
        std::set<std::int64_t> days{kBlank, core::Date::nullDate().serial(), std::numeric_limits<std::int64_t>::max()};
        std::set<std::string> sites{"999"};
        for (const Row& r : rows) {
            sites.insert(r.site);
            for (const std::int64_t k : r.keys)
                if (k != kBlank)
                    for (const std::int64_t near : {k - 1, k, k + 1}) days.insert(near);
        }
        const auto expected = [&](auto accepts, const std::string* site) {
            Bookmarks out;
            for (const Row& r : rows)
                if (accepts(r) && (!site || r.site == *site)) out.push_back(r.rec);
            return out;
        };
        data::MonthIndex::Deals& deals = dm->monthIndex.deals;
        std::vector<const std::string*> groups{nullptr};
        for (const std::string& s : sites) groups.push_back(&s);
        int wrong = 0;
        const auto check = [&](const Bookmarks& got, const Bookmarks& want, const std::string& what) {
            if (got != want && ++wrong <= 5) ADD_FAILURE() << what << ": " << list(got) << " instead of " << list(want);
        };
        for (const std::string* site : groups) {
            const std::string at = site ? " at site '" + *site + "'" : "";
            for (const std::int64_t from : days) {
                for (const std::int64_t to : days)
                    for (const int key : {0, 1}) {
                        if (!everyRange && to != from + 1 && from != kBlank) continue;
                        const core::Date f = core::Date::fromSerial(from), t = core::Date::fromSerial(to);
                        const Bookmarks got = key == 0 ? deals.closedIn(f, t, site) : deals.depositedIn(f, t, site);
                        std::ostringstream what;
                        what << (key == 0 ? "closed" : "deposited") << " in [" << from << ", " << to << ")" << at;
                        check(got, expected([&](const Row& r) { return r.keys[key] >= from && r.keys[key] < to; }, site),
                              what.str());
                    }
                check(deals.closedFrom(core::Date::fromSerial(from), site),
                      expected([&](const Row& r) { return r.keys[0] >= from || r.keys[0] == core::Date::nullDate().serial(); }, site),
                      "closed from " + std::to_string(from) + at);
            }
            check(deals.open(site), expected([](const Row& r) { return r.keys[0] == core::Date::nullDate().serial(); }, site),
                  "open" + at);
            if (site && askSites_) check(deals.ofSite(*site), expected([](const Row&) { return true; }, site), "of site" + at);
        }
        const auto invoices = scanInvoices();
        std::set<std::int64_t> checks{std::numeric_limits<std::int64_t>::max() - 1, -1};
        for (const auto& [rec, number] : invoices)
            for (const std::int64_t near : {number - 1, number, number + 1}) checks.insert(near);
        for (const std::int64_t number : checks) {
            Bookmarks want;
            for (const auto& [rec, n] : invoices)
                if (n == number) want.push_back(rec);
            check(dm->monthIndex.invoices.paidBy(number), want, "paid by check " + std::to_string(number));
        }
        EXPECT_EQ(wrong, 0) << "questions answered otherwise than the scan";
    }
    static std::string list(const Bookmarks& b) {
        std::string s = "{";
        for (const auto r : b) s += (s.size() > 1 ? "," : "") + std::to_string(r);
        return s + "}";
    }

    void editDeal(dbf::Table::Bookmark b, const char* field, const std::string& value) {
        dbf::Table& t = dm->DealInfo;
        t.gotoBookmark(b);
        t.edit();
        if (std::string(field).starts_with("DATE_")) t.field(field).setDate(value.empty() ? core::Date() : d(value.c_str()));
        else t.field(field).setString(value);
        t.post();
    }
    // The edits of a session, each followed by every question: the index keeps the records written
    // since it was made beside its lists, and answers for them.
    void changeTheDeals(const std::string& when) {
        dbf::Table& deals = dm->DealInfo;
        const struct {
            const char* name;
            std::function<void()> change;
        } steps[] = {
            {"a deal closed on the last day of a month", [&] { editDeal(4, "DATE_CLOSE", "03/31/2024"); }},
            {"a closed deal reopened", [&] { editDeal(1, "DATE_CLOSE", kNull); }},
            {"a close date made blank", [&] { editDeal(2, "DATE_CLOSE", ""); }},
            {"a blank close date set", [&] { editDeal(5, "DATE_CLOSE", "02/29/2024"); }},
            {"a deposit moved to the next month", [&] { editDeal(1, "DATE_DEPOS", "04/01/2024"); }},
            {"a deal moved to a site no deal was at", [&] { editDeal(3, "SITE", "004"); }},
            {"a deal moved to a blank site", [&] { editDeal(6, "SITE", ""); }},
            {"a deal appended", [&] { datatest::appendRecord(deals, deal("120", "004", "03/15/2024", "03/16/2024")); }},
            {"a deal deleted", [&] {
                 deals.gotoBookmark(8);
                 deals.deleteRecord();
             }},
            {"an edited deal deleted", [&] {
                 deals.gotoBookmark(4);
                 deals.deleteRecord();
             }},
            {"a record posted unchanged", [&] { editDeal(10, "SITE", "002"); }},
            {"a deal appended at a blank site with blank dates", [&] { datatest::appendRecord(deals, deal("121", "", "", "")); }},
        };
        for (const auto& s : steps) {
            s.change();
            expectAnswersAsTheScan(when + s.name);
        }
    }
    const data::KeyIndex& dealIndex() { return dm->monthIndex.deals.index(); }
    std::string keptCopy(const char* table = "DEALINFO.dbf") const { return data::KeyIndex::keptPath(dataFile(table)); }
    // Asks one month's question of each index, so that each is made ready (from its copy or the table).
    void askAMonth() {
        dm->monthIndex.deals.closedIn(d("03/01/2024"), d("04/01/2024"));
        dm->monthIndex.invoices.paidBy(1001);
    }
    std::string readCopy(const char* table = "DEALINFO.dbf") const {
        std::ifstream in(keptCopy(table), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeCopy(const std::string& bytes, const char* table = "DEALINFO.dbf") const {
        std::ofstream(keptCopy(table), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Whether every deal of each site is asked too (it reads a kept copy whole into memory).
    bool askSites_ = true;
};

TEST_F(MonthIndexScanTest, AnswersAsTheScanBuiltAndThroughEveryKindOfChange) {
    expectAnswersAsTheScan("built");
    ASSERT_TRUE(dealIndex().built());
    changeTheDeals("");
    EXPECT_TRUE(dealIndex().built()) << "single records are followed, the index not read again";
    for (const char* value : {"1002", "0"}) {
        dm->Inv_Info.gotoBookmark(1);
        dm->Inv_Info.edit();
        dm->Inv_Info.field("CHK_NUM").setString(value);
        dm->Inv_Info.post();
        expectAnswersAsTheScan(std::string("an invoice paid by check ") + value);
    }
}

// The next session answers from the copy kept at the close, before and after changes, and keeps them at
// its own close for the session after.
TEST_F(MonthIndexScanTest, TheNextSessionsAnswerFromTheKeptCopyAsTheScan) {
    expectAnswersAsTheScan("built");
    newSession();
    askSites_ = false;
    askAMonth();
    ASSERT_TRUE(dealIndex().fromKeptCopy());
    ASSERT_TRUE(dm->monthIndex.invoices.index().fromKeptCopy());
    expectAnswersAsTheScan("from the copy");
    changeTheDeals("from the copy, ");
    EXPECT_TRUE(dealIndex().fromKeptCopy()) << "the changes kept beside the copy";
    newSession();
    askAMonth();
    ASSERT_TRUE(dealIndex().fromKeptCopy()) << "the changes were kept at the close";
    expectAnswersAsTheScan("the session after the changes");
    // Every deal of a site reads the copy whole: the changes then made go into the lists read.
    askSites_ = true;
    expectAnswersAsTheScan("the copy read whole");
    EXPECT_FALSE(dealIndex().fromKeptCopy());
    editDeal(3, "DATE_CLOSE", "03/09/2024");
    expectAnswersAsTheScan("read whole, then changed");
    newSession();
    askSites_ = false;
    askAMonth();
    EXPECT_TRUE(dealIndex().fromKeptCopy());
    expectAnswersAsTheScan("the third session");
}

// Tables of a few records, their days in every order, all blank or far apart: the index sorts them as
// the scan finds them, in memory and in the copy the next session takes.
TEST_F(MonthIndexScanTest, FewRecordsInAnyOrder) {
    const struct {
        const char* name;
        std::vector<Record> deals;
        std::vector<std::string> checks;
    } tables[] = {
        {"none", {}, {}},
        {"one", {deal("201", "001", "03/02/2024", "")}, {"5"}},
        {"two, the later first",
         {deal("201", "001", "03/02/2024", "03/05/2024"), deal("202", "002", "03/01/2024", "03/04/2024")},
         {"1002", "1001"}},
        {"two, a blank and a null date", {deal("201", "001", "", ""), deal("202", "001", "03/01/2024", kNull)}, {"0", "0"}},
        {"all blank", {deal("201", "001", "", ""), deal("202", "002", "", ""), deal("203", "002", "", "")}, {}},
        {"three, the middle first",
         {deal("201", "001", "03/03/2024", "03/03/2024"), deal("202", "002", "03/01/2024", ""),
          deal("203", "001", "03/02/2024", "01/01/1990")},
         {"999999", "1", "500000"}},
        {"the lowest day before a blank one",
         {deal("201", "001", "03/01/2024", ""), deal("202", "001", "", "03/01/2024"), deal("203", "002", "03/02/2024", "03/02/2024")},
         {}},
        {"on both sides of the first day counted", {deal("201", "001", "01/19/1900", "12/20/1899"), deal("202", "001", "12/20/1899", "01/19/1900")},
         {}},
        {"a century apart", {deal("201", "001", "12/31/2099", "01/01/1901"), deal("202", "001", "01/01/1901", "12/31/2099")}, {"7", "7"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        dm->DealInfo.emptyTable();
        dm->Inv_Info.emptyTable();
        fill(dm->DealInfo, t.deals);
        for (const std::string& c : t.checks) datatest::appendRecord(dm->Inv_Info, invoice("I" + c, c));
        expectAnswersAsTheScan("in memory");
        newSession();
        askSites_ = false;  // the copy read a part at a time
        expectAnswersAsTheScan("the next session");
        askSites_ = true;
    }
}

// A kept copy is taken only when whole and made for this table: any bit of it damaged (its head, the
// site texts, the sums, the items), the other table's copy, a copy cut short or grown, and the answers
// are still the scan's, without an error or a wait.
TEST_F(MonthIndexScanTest, ADamagedOrForeignCopyIsNeverTrusted) {
    askAMonth();
    newSession();  // the copies written
    const std::string copy = readCopy(), invoices = readCopy("INV_INFO.dbf");
    ASSERT_GT(copy.size(), 80u);
    askAMonth();
    ASSERT_TRUE(dealIndex().fromKeptCopy()) << "the copy as written is taken";
    dm->closeAll();
    const auto expectTheScanWith = [&](const std::string& bytes, const std::string& what) {
        writeCopy(bytes);
        newSession();
        expectAnswersAsTheScan(what, false);
        dm->closeAll();
        writeCopy(copy);  // the close wrote the copy again where it was rejected
    };
    for (std::size_t at = 0; at < copy.size(); ++at)
        for (const unsigned char bit : {0x01, 0x80}) {
            std::string bytes = copy;
            bytes[at] = static_cast<char>(bytes[at] ^ bit);
            expectTheScanWith(bytes, "byte " + std::to_string(at) + " damaged");
        }
    expectTheScanWith(copy.substr(0, copy.size() - 16), "the last item cut off");
    expectTheScanWith(copy + std::string(16, '\0'), "an item's room added");
    expectTheScanWith(invoices, "the invoices' copy");
    expectTheScanWith("", "an empty file");
}

}  // namespace

namespace {

// A table lacking a key field or the text field kept beside the keys: every question is the engine's
// error for that field, never an answer without it.
TEST(MonthIndexFields, AFieldTheTableLacksIsAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const struct {
        const char* name;
        std::vector<dbf::FieldDef> fields;
    } cases[] = {
        {"no site", {{"DATE_CLOSE", dbf::FieldType::Date, 8}, {"DATE_DEPOS", dbf::FieldType::Date, 8}}},
        {"no deposit date", {{"DATE_CLOSE", dbf::FieldType::Date, 8}, {"SITE", dbf::FieldType::Character, 3}}},
        {"no close date", {{"DATE_DEPOS", dbf::FieldType::Date, 8}, {"SITE", dbf::FieldType::Character, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbf::createTable(folder + "/DEALS.dbf", {c.fields, {}});
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName("DEALS.dbf");
        t.open();
        datatest::appendRecord(t, {});
        data::MonthIndex::Deals deals(t);
        try {
            deals.closedIn(d("03/01/2024"), d("04/01/2024"));
            ADD_FAILURE() << "answered";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), dbf::ErrorKind::UnknownField);
        }
        t.close();
    }
}

}  // namespace
