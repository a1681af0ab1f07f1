// The remembered payees of the entry window.
#include <memory>

#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/Payees.h"

using namespace finance;

namespace {

// Each test gets its own open PREV_PAY table, which the payee functions take as an argument.
// Results are checked twice: by the returned value, and by reading the records back.
class Payees : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        prevPay.setDatabaseName(folder);
        prevPay.setTableName("PREV_PAY");
        prevPay.open();
    }
    void TearDown() override {
        // Closed before the base fixture is torn down, the reverse of the order in SetUp.
        prevPay.close();
        DataFixture::TearDown();
    }
    void add(const char* name, const char* code, const char* site) {
        // The second field is the same "12345" that the tests pass last to rememberPayee, so rows
        // seeded here and rows it adds compare alike.
        data::appendRecord(prevPay, data::Prev_PayRecord{name, "12345", code, site});
    }
    // Moves the table's cursor to the end, so check the current record before calling this.
    std::vector<data::Prev_PayRecord> all() {
        std::vector<data::Prev_PayRecord> out;
        for (prevPay.first(); !prevPay.eof(); prevPay.next()) out.push_back(data::Prev_PayRecord::read(prevPay));
        return out;
    }

    dbf::Table prevPay;
};

TEST_F(Payees, ANewPayeeIsRememberedWithItsCodeAndSite) {
    EXPECT_EQ(rememberPayee(prevPay, "Acme Supply Co", " K", "003", "12345"), PayeeSaved::Added);
    EXPECT_EQ(all(), (std::vector<data::Prev_PayRecord>{{"Acme Supply Co", "12345", " K", "003"}}));
    // Found although case and ending differ: both names begin "ACME SUPPL" once case is ignored.
    const auto found = findRememberedPayee(prevPay, "ACME SUPPLY COMPANY");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->USELINE, " K");
    EXPECT_EQ(found->SITE, "003");
}

TEST_F(Payees, ALaterNameSharingTenCharactersUpdatesTheFirst) {
    add("ACME SUPPLY CO", " K", "003");
    add("BETA BINGO", " A", "000");
    EXPECT_EQ(rememberPayee(prevPay, "  Acme Supply Inc", " D", "000", "12345"), PayeeSaved::Updated);
    // The update replaces code and site but keeps the stored name; the leading blanks of the new
    // name don't count.
    EXPECT_EQ(all(), (std::vector<data::Prev_PayRecord>{{"ACME SUPPLY CO", "12345", " D", "000"},
                                                         {"BETA BINGO", "12345", " A", "000"}}));
    // Ten are enough, whatever follows ("ACME SUPPL" + "IES")...
    EXPECT_EQ(rememberPayee(prevPay, "Acme Supplies", " E", "001", "12345"), PayeeSaved::Updated);
    EXPECT_EQ(all().front(), (data::Prev_PayRecord{"ACME SUPPLY CO", "12345", " E", "001"}));
    // ...and nine matching characters are another payee.
    EXPECT_EQ(rememberPayee(prevPay, "ACME SUPPXY", "99", "000", "12345"), PayeeSaved::Added);
    EXPECT_EQ(all().size(), 3u);
}

TEST_F(Payees, TheFirstInNameOrderMatchesAndEmptyMatchesNothing) {
    // Y is added before X, so a search in record order would return the wrong one.
    add("CITY OF Y", " G", "002");
    add("CITY OF X", " G", "001");
    add("Cab Co", "99", "000");
    const auto shadow = findPayeeStartingWith(prevPay, "city");
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->PAY_TO, "CITY OF X");
    EXPECT_EQ(data::PREV_PAY::PAY_TO.get(prevPay), "CITY OF X");  // left current
    EXPECT_FALSE(findPayeeStartingWith(prevPay, "CITY OF Z"));
    EXPECT_FALSE(findPayeeStartingWith(prevPay, ""));
    EXPECT_FALSE(findRememberedPayee(prevPay, "   "));
    EXPECT_EQ(rememberPayee(prevPay, "  ", "99", "000", "12345"), PayeeSaved::Skipped);
    // The skipped blank name added no record.
    EXPECT_EQ(all().size(), 3u);
}

}  // namespace
