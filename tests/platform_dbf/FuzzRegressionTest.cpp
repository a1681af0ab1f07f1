// Inputs that once made the fuzz target fail, replayed through the same walk; and the faults they
// showed, pinned down.
#include <filesystem>

#include "DbfTestSupport.h"
#include "FuzzInput.h"
#include "WriteScript.h"

using dbftest::TempFolder;

namespace {

TEST(FuzzRegressions, SavedInputsOpenAndWalkWithoutFault) {
    const std::filesystem::path inputs = DBF_FUZZ_REGRESSIONS;
    ASSERT_TRUE(std::filesystem::is_directory(inputs));
    for (const auto& entry : std::filesystem::directory_iterator(inputs)) {
        if (entry.path().filename().string().rfind("write-", 0) == 0) continue;  // the writing target's
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = dbftest::readBytes(entry.path().string());
        std::string dbfBytes, mdxBytes;
        fuzzinput::split(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), dbfBytes, mdxBytes);
        TempFolder dir;
        dbftest::writeBytes(dir.file("FUZZ.dbf"), std::vector<char>(dbfBytes.begin(), dbfBytes.end()));
        if (!mdxBytes.empty())
            dbftest::writeBytes(dir.file("FUZZ.mdx"), std::vector<char>(mdxBytes.begin(), mdxBytes.end()));
        fuzzinput::exercise(dir.path());
    }
}

// Inputs of the writing target ("write-..."), run through its script again: none may show a fault.
TEST(FuzzRegressions, SavedWritingInputsRunWithoutFault) {
    const std::filesystem::path inputs = DBF_FUZZ_REGRESSIONS;
    for (const auto& entry : std::filesystem::directory_iterator(inputs)) {
        if (entry.path().filename().string().rfind("write-", 0) != 0) continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = dbftest::readBytes(entry.path().string());
        TempFolder dir;
        EXPECT_EQ(fuzzwrite::exercise(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), dir.path()), "");
    }
}

// A number field wider than any amount: read as a number, refused as an amount (it once overflowed
// the amount's parser).
TEST(FuzzRegressions, NumberBeyondAnyAmountIsRefusedAsAmount) {
    TempFolder dir;
    dbf::TableDef def;
    def.fields = {{"BIG", dbf::FieldType::Numeric, 20, 0}, {"CENTS", dbf::FieldType::Numeric, 20, 2}};
    dbf::createTable(dir.file("BIG.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("BIG");
    t.open();
    t.append();
    t.field("BIG").setString("999999999999999");
    t.field("CENTS").setString("92233720368547.58");
    t.post();
    EXPECT_DOUBLE_EQ(t.field("BIG").asFloat(), 999999999999999.0);
    try {
        t.field("BIG").asAmount();
        ADD_FAILURE();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), dbf::ErrorKind::ValueDoesNotFit);
    }
    EXPECT_EQ(t.field("CENTS").asAmount(), core::Amount::fromRaw(922337203685475800LL));
}

}  // namespace
