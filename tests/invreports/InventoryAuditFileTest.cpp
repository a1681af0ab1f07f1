// The inventory audit file byte for byte against references, read back by Python's csv module, and the
// replacement that keeps the old file when the new one cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "InvFixture.h"
#include "invreports/InventoryAuditFile.h"
#include "platform/shell/Files.h"
#include "support/Command.h"
#include "support/TestPaths.h"

using namespace invtest;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

data::WayOutRecord wayRow(const std::string& received, const std::string& dist, const std::string& invoice,
                          const std::string& form, const std::string& serial, int type, const std::string& cost,
                          const std::string& opened, const std::string& closed, const std::string& deposit,
                          const std::string& deposited) {
    data::WayOutRecord r;
    r.DATE_SITE = *Date::parse(received);
    r.DIST_LIC = dist;
    r.INVOICE = invoice;
    r.MANF_FORM = form;
    r.SERIAL_NUM = serial;
    r.GAME_TYPE = type;
    r.GAME_COST = amt(cost.c_str());
    r.DATE_OPEN = *Date::parse(opened);
    r.DATE_CLOSE = *Date::parse(closed);
    r.AMOUNT_DEP = amt(deposit.c_str());
    r.DATE_DEPOS = *Date::parse(deposited);
    return r;
}

invreports::InventoryAuditInput mayListing() {
    invreports::InventoryAuditInput in;
    in.site = "001";
    in.licence = "12345";
    in.familyCode = 1;
    in.from = d(5, 1, 2024);
    in.to = d(6, 1, 2024);
    in.rows = {
        // Closed, not yet deposited: 0.00 and the null date.
        wayRow("04/10/2024", "0012", "A100", "PT-100", "    2001", 1, "25.50", "05/02/2024", "05/10/2024", "0", "01/01/2000"),
        // A loss: the deposit with its minus sign.
        wayRow("04/11/2024", "0012", "A100", "PT-100", "    2002", 10, "30.00", "05/03/2024", "05/11/2024", "-12.25", "05/12/2024"),
        // A move record and a returned deal end with ", ".
        wayRow("04/01/2024", " 003", " 2003", "PT-100", "NEW SITE", 4, "60.00", "05/15/2024", "05/15/2024", "0", "05/15/2024"),
        wayRow("04/02/2024", "0012", "A101", "PT-100", "    2004", 7, "40.00", "01/01/2000", "05/20/2024", "0", "01/01/2000"),
        // A comma and a quote stay inside their fields.
        wayRow("05/05/2024", "0034", "B\"7", "PT\xC3\x89,2", "    2005", 1, "15.00", "01/01/2000", "01/01/2000", "0", "01/01/2000"),
    };
    return in;
}

class AuditFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string folder() const { return invreports::inventoryAuditFolder(dir_.path().toStdString() + "/AUDIT/", "12345"); }
    QTemporaryDir dir_;
};

TEST_F(AuditFile, NameAndBytesAsTheReference) {
    const invreports::InventoryAuditInput in = mayListing();
    const std::string name = invreports::inventoryAuditFileName(in.site, in.familyCode, in.from);
    EXPECT_EQ(name, "INVENTORY (001)-PULLTABS-From-5-1-2024.csv");
    const std::string path = folder() + "/" + name;
    invreports::writeInventoryAuditFile(path, in);  // makes the folders with their parents
    EXPECT_EQ(readFile(path), readFile(test::testData("inventory/INVENTORY (001)-PULLTABS-From-5-1-2024.csv")));
    // Python's csv module reads every data line whole: ten fields, or eight for a move or a return.
    const test::CommandResult py = test::runCommand(
        "python3 -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1], encoding='cp1252', newline='')));"
        " print([len(r) for r in rows[3:]]); print(rows[7][2], rows[7][3])\" '" + path + "'");
    EXPECT_EQ(py.out, "[10, 10, 8, 9, 10]\nB\"7 PT\xC3\x89,2\n") << py.out;
}

// Only the raw code decides the shape of a line: the five move codes end at the move date, the five
// return codes at the return date, and every other code (a played-in one among them) is a deal line.
TEST_F(AuditFile, TheRawCodeDecidesTheLine) {
    const std::string common = "04/01/2024,0012,A100,PT-100,    2001,";
    const std::string moved = common + " MOVED ,05/20/2024, ";
    const std::string returned = common + "60.00, RETURNED ,05/20/2024, ";
    const std::string deal = common + "60.00,05/15/2024,05/20/2024,12.50,05/21/2024";
    const std::pair<int, const std::string*> cases[] = {
        {4, &moved},     {5, &moved},     {6, &moved},     {43, &moved},    {53, &moved},
        {7, &returned},  {8, &returned},  {9, &returned},  {46, &returned}, {56, &returned},
        {1, &deal},      {10, &deal},     {44, &deal},     {47, &deal},     {54, &deal},    {57, &deal},
    };
    invreports::InventoryAuditInput in = mayListing();
    for (const auto& [code, line] : cases) {
        in.rows = {wayRow("04/01/2024", "0012", "A100", "PT-100", "    2001", code, "60.00", "05/15/2024", "05/20/2024",
                          "12.50", "05/21/2024")};
        const std::string text = invreports::inventoryAuditText(in);
        const std::size_t heads = text.find("DATE\r\n");
        ASSERT_NE(heads, std::string::npos);
        EXPECT_EQ(text.substr(heads + 6), *line + "\r\n") << "code " << code;
    }
}

TEST_F(AuditFile, AnEmptyListingHasItsThreeLines) {
    invreports::InventoryAuditInput in;
    in.site = "003";
    in.licence = "12345";
    in.familyCode = 50;
    in.from = d(12, 1, 2024);
    in.to = d(1, 1, 2025);
    const std::string path = folder() + "/" + invreports::inventoryAuditFileName(in.site, in.familyCode, in.from);
    invreports::writeInventoryAuditFile(path, in);
    EXPECT_EQ(readFile(path), readFile(test::testData("inventory/INVENTORY (003)-RAFFLE BOARDS-From-12-1-2024.csv")));
}

TEST_F(AuditFile, AFailedWriteKeepsTheOldFile) {
    const invreports::InventoryAuditInput in = mayListing();
    const std::string path = folder() + "/" + invreports::inventoryAuditFileName(in.site, in.familyCode, in.from);
    std::filesystem::create_directories(folder());
    std::ofstream(path, std::ios::binary) << "the old file\r\n";
    // The new file cannot be made where it is written first.
    std::filesystem::create_directories(files::newFileFor(path));
    EXPECT_THROW(invreports::writeInventoryAuditFile(path, in), files::Error);
    EXPECT_EQ(readFile(path), "the old file\r\n");
}

// A file standing where the audit folder goes: the message names the file that could not be written and
// says its folder could not be made.
TEST_F(AuditFile, AFolderThatCannotBeMadeIsToldByName) {
    const invreports::InventoryAuditInput in = mayListing();
    std::filesystem::create_directories(dir_.path().toStdString() + "/AUDIT");
    std::ofstream(folder(), std::ios::binary) << "in the way";
    const std::string path = folder() + "/" + invreports::inventoryAuditFileName(in.site, in.familyCode, in.from);
    try {
        invreports::writeInventoryAuditFile(path, in);
        ADD_FAILURE() << "written";
    } catch (const files::Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("THE FOLDER OF " + path + " COULD NOT BE MADE: ", 0), 0u) << e.what();
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_EQ(readFile(folder()), "in the way");
}

}  // namespace
