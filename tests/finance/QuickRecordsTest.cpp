// The translation table's look-ups and stores, the codes and sites typed for it, and the records an
// import writes: all of them or none, and those already on file found.
#include "Money.h"
#include "data/DataFixture.h"
#include "data/FailingDisk.h"
#include "data/RecordEdit.h"
#include "finance/FinRecord.h"
#include "finance/QuickImport.h"
#include "finance/TranslationTable.h"
#include "finance/UseLine.h"

using core::Date;
using namespace finance;
using fintest::amt;
using fintest::day;

namespace {

class Translation : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        dm->QuickCat.open();
    }
    std::vector<data::QuickCatRecord> rows() {
        std::vector<data::QuickCatRecord> out;
        dbf::Table& t = dm->QuickCat;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::QuickCatRecord::read(t));
        return out;
    }
};

TEST_F(Translation, NamesAreFoundWholeWithoutRegardToCase) {
    ASSERT_TRUE(saveTranslation(dm->QuickCat, "  Youth Sports ", "SC", "12345"));
    ASSERT_TRUE(saveTranslation(dm->QuickCat, "Grants", " K", "12345"));

    const auto found = findTranslation(dm->QuickCat, "YOUTH SPORTS");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->LINE_SITE, "SC");
    EXPECT_EQ(found->ACCT_SUB, "Youth Sports");
    EXPECT_EQ(found->CHAR_LIC, "12345");
    EXPECT_FALSE(findTranslation(dm->QuickCat, "Youth"));      // no prefix match
    // A row the grid's "Add" left without a name translates no transaction that lacks a category.
    data::QuickCatRecord unnamed;
    unnamed.CHAR_LIC = "12345";
    unnamed.LINE_SITE = "SC";
    data::appendRecord(dm->QuickCat, unnamed);
    EXPECT_FALSE(findTranslation(dm->QuickCat, ""));
    EXPECT_FALSE(findTranslation(dm->QuickCat, "   "));
    // A class named like a category finds the category's row.
    EXPECT_EQ(findTranslation(dm->QuickCat, "grants")->LINE_SITE, " K");
}

TEST_F(Translation, LongNamesBySplitNeverAndASecondSaveRewritesTheRow) {
    const std::string longName = "Charitable Contributions to the Veterans Memorial Fund";
    ASSERT_TRUE(saveTranslation(dm->QuickCat, longName, "SC", "12345"));
    const std::string stored = "Charitable Contributions to the";  // 32 characters, the last a blank
    EXPECT_EQ(rows().back().ACCT_SUB, stored);
    EXPECT_TRUE(findTranslation(dm->QuickCat, stored + " Veterans Hall"));

    EXPECT_FALSE(saveTranslation(dm->QuickCat, "-SPLIT-", "99", "12345"));
    EXPECT_FALSE(saveTranslation(dm->QuickCat, "  ", "99", "12345"));
    EXPECT_FALSE(findTranslation(dm->QuickCat, "-SPLIT-"));

    dm->QuickCat.close();  // a store opens the table itself
    ASSERT_TRUE(saveTranslation(dm->QuickCat, longName, " K", "67890"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].LINE_SITE, " K");
    EXPECT_EQ(rows()[0].CHAR_LIC, "12345");  // the row keeps its creator
}

TEST(TypedCodes, UseLinesAndSitesByTheEntryRules) {
    struct Case {
        const char* text;
        const char* code;
        bool refused;
        std::size_t messages;
    };
    const Case useLines[] = {
        {"k", " K", false, 0}, {"5", "5A", false, 0}, {" sc ", "SC", false, 0}, {"", "", false, 0},
        {"41", "", true, 1},   {" Z", "", true, 1},   {"O1", "", true, 1},     {"1o", "", true, 1},
        {"AB", "SC", false, 1}, {"AA", "AA", false, 0},
    };
    for (const Case& c : useLines) {
        const TypedCode t = typedUseLine(c.text);
        EXPECT_EQ(t.code, c.code) << c.text;
        EXPECT_EQ(t.refused, c.refused) << c.text;
        EXPECT_EQ(t.messages.size(), c.messages) << c.text;
    }
    const std::vector<std::string> active{"000", "001", "003"};
    const Case sites[] = {
        {"5", "005", false, 1},  // kept, with the not-active warning
        {"1", "001", false, 0},  {"", "000", false, 0}, {"997", "997", false, 0}, {"r01", "R01", false, 0},
        {"905", "905", false, 0},  // begins with "9": no site record needed
        {"90", "090", false, 1},   // a "9" that is not the first character counts for nothing
        {"O1", "", true, 1},     {"1234", "", true, 1},
    };
    for (const Case& c : sites) {
        const TypedCode t = typedSite(c.text, active);
        EXPECT_EQ(t.code, c.code) << c.text;
        EXPECT_EQ(t.refused, c.refused) << c.text;
        EXPECT_EQ(t.messages.size(), c.messages) << c.text;
    }
    EXPECT_EQ(typedLineSite("k", active).code, " K");
    EXPECT_EQ(typedLineSite("003", active).code, "003");
    EXPECT_EQ(typedSite("5", active).messages[0], kMsgSiteNotActive);
    EXPECT_EQ(typedUseLine("41").messages[0], kMsgOldUseLine);
}


class ImportWrite : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        dm->CheckInfo.open();
        data::appendRecord(dm->CheckInfo, record(day(1, 2), 99, "-1", "Earlier"));
    }
    static data::CheckInfoRecord record(Date d, std::int64_t n, const char* amount, const char* payTo) {
        FinEntry e;
        e.date = d;
        e.checkNumber = n;
        e.amount = amt(amount);
        e.payTo = payTo;
        e.mark = "*";
        e.useLine = "99";
        e.site = "000";
        return finRecordFor(e, "12345", nullptr);
    }
    std::vector<data::CheckInfoRecord> onFile() {
        std::vector<data::CheckInfoRecord> out;
        dbf::Table& t = dm->CheckInfo;
        t.setIndexName("");
        for (t.first(); !t.eof(); t.next()) out.push_back(data::CheckInfoRecord::read(t));
        return out;
    }
    // The check numbers and payees on file, in record order.
    std::vector<std::string> summary() {
        std::vector<std::string> out;
        for (const auto& r : onFile()) out.push_back(std::to_string(r.CHK_NUM) + " " + r.PAY_TO);
        return out;
    }
};

TEST_F(ImportWrite, AllRecordsAreWrittenAndFoundOnFileAfterwards) {
    const std::vector<data::CheckInfoRecord> batch{record(day(1, 5), 1001, "12.50", "Acme"),
                                                   record(day(1, 5), 0, "40", "Fee")};
    EXPECT_FALSE(recordOnFile(dm->CheckInfo, batch[0]));
    writeImportRecords(dm->CheckInfo, batch);
    const auto all = onFile();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], batch[0]);
    EXPECT_TRUE(recordOnFile(dm->CheckInfo, batch[0]));
    EXPECT_TRUE(recordOnFile(dm->CheckInfo, record(day(1, 5), 1001, "12.50", " ACME ")));
    EXPECT_FALSE(recordOnFile(dm->CheckInfo, record(day(1, 5), 1001, "12.51", "Acme")));
    EXPECT_FALSE(recordOnFile(dm->CheckInfo, record(day(1, 6), 1001, "12.50", "Acme")));
    EXPECT_FALSE(recordOnFile(dm->CheckInfo, record(day(1, 2), 1001, "12.50", "Acme")));  // the same, days earlier
    // Found whatever filter a window left on CHECKINF (here: items outstanding before 01/01/2024).
    dm->mTestType = 1;
    dm->mToDate = day(1, 1);
    dm->CheckInfo.setFiltered(true);
    EXPECT_TRUE(recordOnFile(dm->CheckInfo, batch[0]));
    EXPECT_TRUE(dm->CheckInfo.filtered());
    dm->CheckInfo.setFiltered(false);
    // Found with the register closed, which is left closed.
    dm->CheckInfo.close();
    EXPECT_TRUE(recordOnFile(dm->CheckInfo, batch[0]));
    EXPECT_FALSE(dm->CheckInfo.active());
}

TEST_F(ImportWrite, AFailureHalfWayLeavesTheTableAsItWas) {
    const auto before = onFile();
    std::vector<data::CheckInfoRecord> batch;
    for (int i = 0; i < 5; ++i) batch.push_back(record(day(2, 1 + i), 2000 + i, "10", "Batch"));
    // A write fails once some records are written: the table is put back. Each failing write is tried
    // in turn, from the first record's to the last one's.
    int writes = 0;
    {
        struct Counting : dbf::Table::FileOps {
            int& n;
            explicit Counting(int& count) : n(count) {}
            void writing(const std::string& path, std::int64_t, std::size_t) override { n += datatest::isDataFile(path); }
        };
        dm->CheckInfo.setFileOps(std::make_shared<Counting>(writes));
        data::CheckInfoRecord probe = batch[0];
        probe.PAY_TO = "Probe";
        writeImportRecords(dm->CheckInfo, {probe});
        dm->CheckInfo.setFileOps(nullptr);
        dm->CheckInfo.deleteRecord();
    }
    ASSERT_GT(writes, 0);
    const auto start = summary();
    for (int failing = 1; failing <= writes * static_cast<int>(batch.size()); ++failing) {
        dm->CheckInfo.setFileOps(std::make_shared<datatest::FailingDisk>(failing));
        EXPECT_THROW(writeImportRecords(dm->CheckInfo, batch), dbf::Error) << failing;
        dm->CheckInfo.setFileOps(nullptr);
        ASSERT_EQ(summary(), start) << failing;
    }
    EXPECT_EQ(onFile(), before);
    dm->CheckInfo.close();
    dm->CheckInfo.open();
    EXPECT_EQ(onFile(), before);
    EXPECT_FALSE(recordOnFile(dm->CheckInfo, batch[0]));
}

}  // namespace
