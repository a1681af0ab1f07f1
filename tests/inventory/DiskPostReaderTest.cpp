// The distributor's invoice file read and checked as a whole: small files written here through the
// engine (and patched byte by byte where a value the engine would never write is needed).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DiskPostFiles.h"
#include "core/FileText.h"
#include "inventory/DiskPostReader.h"
#include "platform/dbf/Dbf.h"
#include "support/Command.h"

using namespace inventory;

namespace {

using namespace diskposttest;

// Checks how a distributor's dBase invoice table becomes typed rows or a list of problems. Tests
// on the fixture write a small table into a temporary folder, patch or cut its bytes where needed,
// and pass folder and name to readDiskPost; they then compare the rows, or the record, field and
// message of the problems. A refused file is expected to give no rows, even for its good records.
// Patching and cutting work on the finished bytes, so the table must be written and closed first.
// The tests after the fixture's own call the site and invoice helpers directly, and the last one
// reads a table made by a Python script.
class DiskPostFile : public ::testing::Test {
protected:
    std::string folder() const { return dir_.path().toStdString(); }
    // The default name is the table that write() creates, so patch() and the damaging helpers
    // reach the same file. Other names are for tests that put their own bytes, or nothing, in the
    // folder.
    std::string path(const std::string& name = "Diskpost.dbf") const { return folder() + "/" + name; }

    // Returns with the table closed, so its bytes can be patched, cut or read at once. Numbers in
    // `deleted` start at 1; such a record is only marked and keeps its place, so the records after
    // it keep their numbers.
    void write(const std::vector<Row>& rows, std::vector<dbf::FieldDef> fields = diskPostFields(),
               const std::vector<int>& deleted = {}) {
        writeDiskPost(folder(), "Diskpost.dbf", rows, fields, deleted);
    }

    // Puts `bytes` (padded with blanks to the field's width) into a field of a record on disk, for
    // values the engine refuses to write.
    void patch(int record, const std::string& field, const std::string& bytes) {
        // Opened for reading and writing together, the file keeps its contents and is changed in
        // place; opened for writing alone it would be emptied first.
        std::fstream f(path(), std::ios::in | std::ios::out | std::ios::binary);
        unsigned char h[12];
        f.read(reinterpret_cast<char*>(h), 12);
        // Both lengths are 16-bit numbers with the low byte first. The default fields take 163
        // bytes, and with the deletion mark a record has 164, stored as A4 00.
        const int headerLength = h[8] | (h[9] << 8);
        const int recordLength = h[10] | (h[11] << 8);
        // The first byte of a record is its deletion mark, so the fields begin at 1. PLNOS comes
        // after 114 bytes of other fields and so starts at 115.
        int offset = 1;
        int width = 0;
        // Offsets are summed from the default layout, not from the descriptors on disk, so a patch
        // lands in the right field only in a table written with these same fields.
        for (const dbf::FieldDef& d : diskPostFields()) {
            if (d.name == field) {
                width = d.width;
                break;
            }
            offset += d.width;
        }
        // A width still 0 means that no field has this name. The assertion then leaves patch()
        // alone, before anything is written; the calling test goes on with the failure recorded.
        ASSERT_GT(width, 0);
        std::string value = bytes;
        // The value is brought to exactly the field's width, so a short one leaves no old digits
        // behind and a long one cannot run into the next field. "?" in GTYPE becomes "? ".
        value.resize(static_cast<std::size_t>(width), ' ');
        // Record numbers start at 1, so record 2 lies one record length after the header: its
        // PLNOS is at headerLength + 164 + 115.
        f.seekp(headerLength + (record - 1) * recordLength + offset);
        f.write(value.data(), width);
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the files of another,
    // and the folder goes away with the object.
    QTemporaryDir dir_;
};

// Four records go in and three come out. The third would be refused for its empty serial number if
// it were checked, so an accepted file also proves that deleted records are passed over before the
// checks.
TEST_F(DiskPostFile, GoodFileGivesTypedRowsAtFullWidthInFileOrderWithoutDeletedRecords) {
    Row second = goodRow();
    second["INV_NUM"] = "INV78";
    second["GTYPE"] = "5";
    second["SERNO"] = "B7";
    Row third = goodRow();
    third["GTYPE"] = "7";
    third["SITENO"] = "X 12345-002";
    third["DIST_ID"] = "";
    third["SERNO"] = "";  // deleted below: never checked
    Row fourth = goodRow();
    fourth["GTYPE"] = "8";
    fourth["SITENO"] = "MN12345-003";
    fourth["LASTSALE"] = "1500.00";
    write({goodRow(), second, third, fourth}, diskPostFields(), {3});

    const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
    // Stops here on a refusal and prints the problems, since the indexing below needs the rows to
    // be there.
    ASSERT_TRUE(read.ok()) << read.problemText();
    ASSERT_EQ(read.rows.size(), 3u);

    const DiskPostRow& r = read.rows[0];
    EXPECT_EQ(r.record, 1);
    EXPECT_EQ(r.gameName, "MEGABUCKS BONANZA DELUXE 6");  // 26 characters, as the game record keeps them
    // Manufacturer and form number are put in capitals and joined by a dash: 2 + 1 + 15 characters
    // make the longest key, 18.
    EXPECT_EQ(r.gameKey(), "AB-PX-123456789012");
    // "12" in the file is filled with zeros on the left to four digits, the form in which
    // distributors are compared later.
    EXPECT_EQ(r.distributor, "0012");
    EXPECT_EQ(r.family, data::GameFamily::Pulltabs);
    // The file holds " A123456"; the blank in front is not part of the serial number.
    EXPECT_EQ(r.serial, "A123456");
    EXPECT_EQ(r.cost, core::Amount::fromCents(4150));
    EXPECT_EQ(r.licence, "12345");
    EXPECT_EQ(r.site, "001");
    // Unlike the game key, the invoice number keeps the case of the file. Comparing without regard
    // to case is left to rowsOfInvoice and sameInvoice.
    EXPECT_EQ(r.invoice, "inv77");
    EXPECT_EQ(r.pricePerPlay, core::Amount::fromDollars(1));
    EXPECT_EQ(r.plays, 2400);
    EXPECT_EQ(r.idealGross, core::Amount::fromDollars(2400));
    EXPECT_EQ(r.idealPrizes, core::Amount::fromDollars(1800));
    EXPECT_EQ(r.purchased, core::Date::fromYmd(2024, 3, 15));

    EXPECT_EQ(read.rows[1].record, 2);
    EXPECT_EQ(read.rows[1].family, data::GameFamily::RaffleBoards);
    EXPECT_EQ(read.rows[2].record, 4);  // the deleted third record is skipped, the numbering kept
    EXPECT_EQ(read.rows[2].family, data::GameFamily::SportsBoards);
    // "MN12345-003" has two characters before the licence, and the site is still the three digits
    // after the separator.
    EXPECT_EQ(read.rows[2].site, "003");
    EXPECT_EQ(read.rows[2].lastSale, core::Amount::fromDollars(1500));  // the cap is the caller's note

    // The number asked for has blanks around it and capitals, while the rows hold "inv77". Records
    // 1 and 4 match; record 2 is of INV78 and stays out, and the file's order is kept.
    const std::vector<DiskPostRow> invoice = rowsOfInvoice(read.rows, "  INV77 ");
    ASSERT_EQ(invoice.size(), 2u);
    EXPECT_EQ(invoice[0].record, 1);
    EXPECT_EQ(invoice[1].record, 4);
}

// The codes are not a plain run: 5 and 7 both give raffle boards, while 4 and 6 between them give
// nothing. 0 and 9 test just outside the known range.
TEST_F(DiskPostFile, BothRaffleBoardCodesAndNoOtherUnknownCodeAreGameTypes) {
    const std::vector<std::pair<int, std::optional<data::GameFamily>>> cases = {
        {3, data::GameFamily::Pulltabs},     {2, data::GameFamily::TipBoards},
        {1, data::GameFamily::PaddleTickets}, {8, data::GameFamily::SportsBoards},
        {5, data::GameFamily::RaffleBoards},  {7, data::GameFamily::RaffleBoards},
        {0, std::nullopt}, {4, std::nullopt}, {6, std::nullopt}, {9, std::nullopt}};
    // The code is printed on failure, because the families alone would not tell which of the two
    // raffle codes went wrong.
    for (const auto& [code, family] : cases) EXPECT_EQ(diskPostFamily(code), family) << code;
}

// One value that must be refused, with the part of the message that names the reason.
struct BadRow {
    const char* field;
    const char* value;
    bool raw;  // written into the file's bytes, past the engine's own checks
    const char* message;
};

// Most of the values too long for the program still fit the file's wider fields, so it is the
// reader's limit that refuses them and not the table's. The nine characters of "123456789" fit
// SERNO's twelve but pass the limit of eight.
TEST_F(DiskPostFile, EachBadValueIsRefusedNamingRecordAndFieldAndNoRowIsReturned) {
    const BadRow cases[] = {
        {"SERNO", "", false, "The serial number is empty."},
        {"SERNO", "123456789", false, "is longer than 8 characters"},
        {"INV_NUM", "", false, "The invoice number is empty."},
        {"INV_NUM", "INV123456X", false, "is longer than 9 characters"},
        {"DIST_ID", "12345", false, "is longer than 4 characters"},
        {"PARTNO", "", false, "The form/part number is empty."},
        {"PARTNO", "px-1234567890123", false, "is longer than 15 characters"},
        {"MFCID", "a", false, "is not two characters"},
        {"MFCID", "", false, "is not two characters"},
        {"GNAME", "MEGABUCKS BONANZA DELUXE 27", false, "is longer than 26 characters"},
        {"GTYPE", "4", false, "The game type 4 is not a known game type."},
        {"SITENO", "12345001", false, "is not a licence, a separator and a site"},
        {"SITENO", "ABC12345-001", false, "is not a licence, a separator and a site"},
        {"GCOST", "-5.00", false, "The amount is below zero."},
        {"PLNOS", "-1", false, "are not between 0 and 999999"},
        {"PLNOS", "1000000", false, "are not between 0 and 999999"},
        {"PLNOS", "12x", true, "The value cannot be read"},
        {"GTYPE", "?", true, "The value cannot be read"},
        {"IDLGRS", "1.2.3", true, "The value cannot be read"},
        {"DPURCH", "20241399", true, "The value cannot be read"},
        {"DPURCH", "", false, "The purchase date is empty."},
    };
    // Each case writes the table anew, so a patch from the case before does not remain in it.
    for (const BadRow& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.value + "\"");
        Row bad = goodRow();
        // A raw case leaves the good value in place here, as the engine would refuse the bad one;
        // patch() overwrites it once the table is closed.
        if (!c.raw) bad[c.field] = c.value;
        // The good record in front shows two things: the problem must name record 2, and one bad
        // record is enough to withhold the good one too.
        write({goodRow(), bad});
        if (c.raw) patch(2, c.field, c.value);

        const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
        EXPECT_TRUE(read.rows.empty());
        // Exactly one problem is expected, so a value that cannot be read must not also be
        // reported as empty or out of range.
        ASSERT_EQ(read.problems.size(), 1u) << read.problemText();
        EXPECT_EQ(read.problems[0].record, 2);
        EXPECT_EQ(read.problems[0].field, c.field);
        EXPECT_NE(read.problems[0].message.find(c.message), std::string::npos) << read.problems[0].message;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix "Record 2, FIELD: ".
        EXPECT_EQ(read.problems[0].text().rfind(std::string("Record 2, ") + c.field + ": ", 0), 0u);
    }
}

// Texts at the full width of the records they become are read, their widths counted in characters
// (an accented letter is two bytes of the engine's UTF-8), and so are the most plays a game keeps.
TEST_F(DiskPostFile, ValuesAtTheFullWidthOfTheRecordsAreRead) {
    Row row = goodRow();
    row["GNAME"] = "M\xC3\x89GABUCKS BONANZA DELUXE 6";  // 26 characters
    // The literal is split because a hex escape takes in as many hex digits as follow: unsplit,
    // the digits after \x89 would become part of it. The serial has 8 characters in 9 bytes.
    row["SERNO"] = "\xC3\x89" "1234567";                   // 8 characters
    row["PARTNO"] = "px-12345678901\xC3\xa9";               // 15 characters
    row["PLNOS"] = "999999";
    write({row});

    const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
    ASSERT_TRUE(read.ok()) << read.problemText();
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].gameName, "M\xC3\x89GABUCKS BONANZA DELUXE 6");
    EXPECT_EQ(read.rows[0].serial, "\xC3\x89" "1234567");
    // The small accented letter of the form number comes back as a capital (A9 becomes 89 in its
    // second byte), so capitals are made beyond plain ASCII too.
    EXPECT_EQ(read.rows[0].gameKey(), "AB-PX-12345678901\xC3\x89");
    EXPECT_EQ(read.rows[0].plays, 999999);
}

// Sets the limit from both sides: with no plays, a price of exactly 0.10 passes and 0.05 is
// refused. The accepted record stands first, so the only problem must name record 2.
TEST_F(DiskPostFile, NoPlaysAreRefusedOnlyWhenThePriceCannotBeTakenFromThem) {
    Row cheapWithoutPlays = goodRow();
    cheapWithoutPlays["PLNOS"] = "0";
    cheapWithoutPlays["PLCOST"] = "0.05";
    Row pricedWithoutPlays = goodRow();
    pricedWithoutPlays["PLNOS"] = "0";
    pricedWithoutPlays["PLCOST"] = "0.10";
    write({pricedWithoutPlays, cheapWithoutPlays});

    const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
    ASSERT_EQ(read.problems.size(), 1u) << read.problemText();
    EXPECT_EQ(read.problems[0].text(), "Record 2, PLNOS: The plays per deal are 0 and the price per play is below 0.10.");
}

// Checking does not stop at the first fault of a record, nor at the first faulty record. The text
// is compared whole, which also fixes the order: by record, and within record 1 the serial number
// before the invoice number.
TEST_F(DiskPostFile, EveryFaultOfEveryRecordIsReported) {
    Row twoFaults = goodRow();
    twoFaults["SERNO"] = "";
    twoFaults["INV_NUM"] = "";
    Row oneFault = goodRow();
    oneFault["GTYPE"] = "9";
    write({twoFaults, goodRow(), oneFault});

    const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
    EXPECT_TRUE(read.rows.empty());
    EXPECT_EQ(read.problemText(),
              "Record 1, SERNO: The serial number is empty.\n"
              "Record 1, INV_NUM: The invoice number is empty.\n"
              "Record 3, GTYPE: The game type 9 is not a known game type.");
}

// Field names and types are checked before the records are. With DPURCH left blank the record
// would add a problem of its own, so the single problem proves that no record was looked at.
TEST_F(DiskPostFile, HeaderWithoutAFieldOrWithAFieldOfTheWrongTypeIsRefusedBeforeAnyRecord) {
    struct Case {
        const char* field;
        std::optional<dbf::FieldDef> replacement;  // nullopt: the field is left out
        const char* message;
    };
    const Case cases[] = {
        {"SERNO", std::nullopt, "The file has no field SERNO."},
        {"DPURCH", dbf::FieldDef{"DPURCH", dbf::FieldType::Character, 10}, "The field must be a date (D) field."},
        {"GCOST", dbf::FieldDef{"GCOST", dbf::FieldType::Character, 10}, "The field must be a number (N or F) field."},
        {"SITENO", dbf::FieldDef{"SITENO", dbf::FieldType::Numeric, 11}, "The field must be a text (C) field."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<dbf::FieldDef> fields;
        // A replaced field goes in at the place of the old one, so only its type and width differ
        // from the good layout; without a replacement it is dropped.
        for (const dbf::FieldDef& d : diskPostFields())
            if (d.name != c.field) fields.push_back(d);
            else if (c.replacement) fields.push_back(*c.replacement);
        Row row = goodRow();
        // The good value may not suit the new type: "12345-001" is no number for a numeric SITENO.
        // Without it the table can be written and the header remains the only thing at fault.
        row.erase(c.field);
        write({row}, fields);

        const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
        EXPECT_TRUE(read.rows.empty());
        ASSERT_EQ(read.problems.size(), 1u) << read.problemText();
        // Record 0 stands for a fault of the file as a whole, and text() then leaves out the
        // "Record n" part.
        EXPECT_EQ(read.problems[0].record, 0);
        EXPECT_EQ(read.problems[0].text(), std::string(c.field) + ": " + c.message);
    }
}

TEST_F(DiskPostFile, FileThatIsNoDbaseTableIsOneProblemNamingTheFile) {
    write({goodRow()});
    std::string whole;
    {
        // The stream lives in its own block, so the table is closed again before the cases begin.
        std::ifstream in(path(), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Forty bytes hold the 32-byte start of a dBase header and only a piece of the first field's
    // description, so the truncated case fails inside the header.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not dBase", "GNAME,SERNO\nLUCKY 7,A1\n"},
        {"truncated", whole.substr(0, 40)},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        {
            // The inner block closes the stream, which puts the bytes on disk before the read.
            // Truncating matters as well, since the cases share one file name.
            std::ofstream out(path("Other.dbf"), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        const DiskPostRead read = readDiskPost(folder(), "Other.dbf");
        EXPECT_TRUE(read.rows.empty());
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].record, 0);
        EXPECT_NE(read.problems[0].message.find("Other.dbf"), std::string::npos) << read.problems[0].message;
    }
    // A file that does not exist is told in the same way, as one problem with its name, and not by
    // an exception reaching the caller.
    const DiskPostRead missing = readDiskPost(folder(), "Missing.dbf");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].message.find("Missing.dbf"), std::string::npos) << missing.problems[0].message;
}

// The file is only read: another program holding it open (a viewer of the distributor's, another
// window reading it) does not stop it from being read whole.
TEST_F(DiskPostFile, AFileAnotherProgramHoldsOpenIsReadAllTheSame) {
    write({goodRow()});
    dbf::Table other;
    other.setDatabaseName(folder());
    other.setTableName("Diskpost.dbf");
    // The second table is opened shared and stays open during the read below; closing it earlier
    // would leave nothing to test.
    other.setExclusive(false);
    other.openWithoutIndex();
    const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
    EXPECT_TRUE(read.problems.empty()) << read.problemText();
    EXPECT_EQ(read.rows.size(), 1u);
    other.close();
}

// A file that has lost deals is refused as a whole, naming the fault; a file whose writer stopped
// before it counted its last whole records, or that has no end mark, loses nothing and is read whole.
TEST_F(DiskPostFile, AFileCutShortIsRefusedAndAWholeOneWithAnOddHeaderIsRead) {
    Row second = goodRow(), third = goodRow();
    second["SERNO"] = "B2";
    third["SERNO"] = "C3";
    // Bytes that are no record after the last whole one, where the end mark belongs.
    static const auto garbageAfterTheRecords = [](const std::string& p) {
        // Record 4 does not exist: cutting 0 bytes into it keeps the three whole records and
        // removes what follows them, the end mark included.
        cutInsideRecord(p, 4, 0);
        // As many bytes as one record has, so the length alone would pass for a fourth record. A
        // dBase record starts with a blank or an asterisk, and 'X' is neither.
        std::ofstream(p, std::ios::binary | std::ios::app) << std::string(static_cast<std::size_t>(shapeOf(p).recordLength), 'X');
    };
    // A file is refused when bytes are missing or do not fit, and read when only its bookkeeping
    // is odd. With 3 counted and a cut 40 bytes into record 3, two whole records are left and the
    // count gives it away; with 5 counted and 3 present it is the count as well.
    const struct {
        const char* name;
        void (*damage)(const std::string& path);
        std::size_t rows;     // read when accepted
        const char* problem;  // nullptr: accepted
        int extraWidth = 5;   // the ignored field's width: 200 makes a record longer than 255 bytes
    } cases[] = {
        {"the last record half there", [](const std::string& p) { cutInsideRecord(p, 3, 40); }, 0,
         "The file is cut short: its header counts 3 records but it holds 2."},
        {"the header counts more records", [](const std::string& p) { setHeaderCount(p, 5); }, 0,
         "The file is cut short: its header counts 5 records but it holds 3."},
        {"a record begun after those counted",
         [](const std::string& p) {
             // The count is lowered to 2 first, so header and whole records agree and only the 40
             // bytes left over show that a record was lost.
             setHeaderCount(p, 2);
             cutInsideRecord(p, 3, 40);
         },
         0, "The file is cut short: it ends inside record 3 (40 of its "},
        {"the last record without its last byte", [](const std::string& p) { cutInsideRecord(p, 3, shapeOf(p).recordLength - 1); },
         0, "The file is cut short: its header counts 3 records but it holds 2."},
        {"the header counts fewer records", [](const std::string& p) { setHeaderCount(p, 2); }, 3, nullptr},
        {"no end mark", [](const std::string& p) { cutInsideRecord(p, 4, 0); }, 3, nullptr},
        {"a record of 359 bytes begun after those counted",
         [](const std::string& p) {
             // The wide ignored field makes a record of 158 + 200 + 1 = 359 bytes. Both numbers in
             // the message are above 255, so a length kept in one byte would show here.
             setHeaderCount(p, 2);
             cutInsideRecord(p, 3, 300);
         },
         0, "The file is cut short: it ends inside record 3 (300 of its 359 bytes are there).", 200},
        {"a whole record's bytes after the records, not a record", garbageAfterTheRecords, 0,
         "The file is damaged: 164 bytes after record 3 are not a record."},
        {"blank bytes after the end mark, up to the size limit",
         [](const std::string& p) { std::filesystem::resize_file(p, core::kLargestImportFile); }, 3, nullptr},
        {"too large", [](const std::string& p) { std::filesystem::resize_file(p, core::kLargestImportFile + 1); }, 0,
         "The file is too large for a distributor invoice file (67108865 bytes)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fields = diskPostFields();
        // EXTRA is the last field and is not read by the program, so its width changes the record
        // length without moving another field.
        fields.back().width = c.extraWidth;
        write({goodRow(), second, third}, fields);
        c.damage(path());
        const DiskPostRead read = readDiskPost(folder(), "Diskpost.dbf");
        if (!c.problem) {
            EXPECT_TRUE(read.ok()) << read.problemText();
            ASSERT_EQ(read.rows.size(), c.rows);
            // The last serial number shows that the third record is really read, also where the
            // header counts only two.
            EXPECT_EQ(read.rows.back().serial, "C3");
            continue;
        }
        EXPECT_TRUE(read.rows.empty());
        ASSERT_EQ(read.problems.size(), 1u) << read.problemText();
        EXPECT_EQ(read.problems[0].record, 0);
        EXPECT_EQ(read.problems[0].text().rfind(c.problem, 0), 0u) << read.problemText();
    }
}

// After trimming, the accepted texts have 9, 10 or 11 characters: none, one or two before the
// licence. Eight and twelve are refused. The separator may be a blank as well as a dash.
TEST(DiskPostSiteNumber, LicenceAndSiteAreTakenByTheTrimmedLength) {
    const std::vector<std::pair<const char*, std::optional<std::pair<std::string, std::string>>>> cases = {
        {"12345-001", std::pair<std::string, std::string>{"12345", "001"}},
        {" X12345-001 ", std::pair<std::string, std::string>{"12345", "001"}},
        {"MN12345 001", std::pair<std::string, std::string>{"12345", "001"}},
        {"12345001", std::nullopt},
        {"ABC12345-001", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [siteNo, want] : cases) {
        const auto got = splitDiskPostSite(siteNo);
        ASSERT_EQ(got.has_value(), want.has_value()) << siteNo;
        if (got) {
            EXPECT_EQ(got->licence, want->first) << siteNo;
            EXPECT_EQ(got->site, want->second) << siteNo;
        }
    }
}

// Only the blanks at the ends are ignored: one inside the number makes it another number, and a
// number that merely begins the same does not match.
TEST(DiskPostInvoice, NumbersCompareTrimmedWithoutRegardToCase) {
    EXPECT_TRUE(sameInvoice(" inv77  ", "INV77"));
    EXPECT_FALSE(sameInvoice("INV77", "INV771"));
    EXPECT_FALSE(sameInvoice("INV 77", "INV77"));
}

TEST(DiskPostInvoice, EveryRowOfTheInvoiceMustBeOfTheDistributorAndTheOrganization) {
    DiskPostRow a;
    a.record = 1;
    a.distributor = "0012";
    a.licence = "12345";
    DiskPostRow b = a;
    b.record = 3;
    b.distributor = "0034";
    b.licence = "54321";

    // "12" must match the row's "0012", so the number asked for is filled with zeros before it is
    // compared.
    EXPECT_TRUE(checkInvoiceOwner({a}, "12345", "12").empty());
    // Row b is wrong in both ways and gives one problem for each. They name record 3, its number
    // in the file, and not its second place in the list.
    const std::vector<DiskPostProblem> problems = checkInvoiceOwner({a, b}, "12345", "0012");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text(), "Record 3, DIST_ID: The invoice is from distributor 0034, not 0012.");
    EXPECT_EQ(problems[1].text(), "Record 3, SITENO: The invoice is for organization 54321, not 12345.");
}

}  // namespace

// A file written by an independent dBase writer (Python's dbf package): dBase III, Windows-1252 text,
// fields the program does not read, a deleted record. Skipped where that package is not installed.
TEST(DiskPostFromAnotherWriter, EveryValueIsReadAndTheDeletedRecordSkipped) {
    // The probe imports the package itself, because Python may be there without it. Skipping keeps
    // a machine without it from counting as a failure.
    if (test::runCommand("/usr/bin/python3 -c 'import dbf'").status != 0)
        GTEST_SKIP() << "python3 with dbf is not installed";
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // The stream is a temporary that ends with this statement, so the script is on disk before it
    // is run. The raw literal ends at the first closing parenthesis followed by a double quote,
    // which is why the script keeps to single quotes.
    std::ofstream(folder + "/write.py") << R"(import sys, datetime, dbf
t = dbf.Table(sys.argv[1], 'GNAME C(30); MFCID C(2); DIST_ID C(4); PARTNO C(20); GTYPE N(2,0); SERNO C(12); '
              'GCOST N(10,2); SITENO C(14); INV_NUM C(12); PLCOST N(6,2); PLNOS N(8,0); IDLGRS N(10,2); '
              'IDLPRZ N(10,2); DPURCH D; LASTSALE N(8,2); NOTE C(10); QTY N(3,0)', codepage='cp1252', dbf_type='db3')
t.open(mode=dbf.READ_WRITE)
t.append(('Café Crème Jackpot', 'ab', '12', 'px-1', 3, 'A1', 41.5, '12345-001', 'INV123456', 1.0, 2400, 2400,
          1800, datetime.date(2024, 3, 15), 150.25, 'x', 7))
t.append(('gone', 'ab', '12', 'px-2', 3, '', 1, 'bad', 'INV123456', 0.05, 0, 0, 0, None, 0, 'y', 1))
t.append(('€ Raffle', 'cd', '0034', 'r-9', 7, 'B1234567', 5, 'X 12345-002', 'inv123456', 0.5, 0, 100, 80,
          datetime.date(2024, 3, 16), 0, '', 0))
with t[1] as r:
    dbf.delete(r)
t.close()
)";
    const auto wrote = test::runCommand("/usr/bin/python3 '" + folder + "/write.py' '" + folder + "/Diskpost.dbf'");
    // The script's output is shown on failure, since without a table the checks below would only
    // say that the file is missing.
    ASSERT_EQ(wrote.status, 0) << wrote.out;

    const DiskPostRead read = readDiskPost(folder, "Diskpost.dbf");
    // The deleted record has an empty serial number, a bad site and no date, so an accepted file
    // shows that none of it was checked.
    ASSERT_TRUE(read.ok()) << read.problemText();
    ASSERT_EQ(read.rows.size(), 2u);
    const DiskPostRow& a = read.rows[0];
    EXPECT_EQ(a.record, 1);
    EXPECT_EQ(a.gameName, "Café Crème Jackpot");
    EXPECT_EQ(a.makerId, "AB");
    EXPECT_EQ(a.distributor, "0012");
    EXPECT_EQ(a.formNumber, "PX-1");
    EXPECT_EQ(a.gameTypeCode, 3);
    EXPECT_EQ(a.family, data::GameFamily::Pulltabs);
    EXPECT_EQ(a.serial, "A1");
    EXPECT_EQ(a.cost, core::Amount::fromCents(4150));
    EXPECT_EQ(a.siteNumber, "12345-001");
    EXPECT_EQ(a.licence, "12345");
    EXPECT_EQ(a.site, "001");
    EXPECT_EQ(a.invoice, "INV123456");
    EXPECT_EQ(a.pricePerPlay, core::Amount::fromCents(100));
    EXPECT_EQ(a.plays, 2400);
    EXPECT_EQ(a.idealGross, core::Amount::fromCents(240000));
    EXPECT_EQ(a.idealPrizes, core::Amount::fromCents(180000));
    EXPECT_EQ(a.purchased, core::Date::fromYmd(2024, 3, 15));
    EXPECT_EQ(a.lastSale, core::Amount::fromCents(15025));
    const DiskPostRow& b = read.rows[1];
    EXPECT_EQ(b.record, 3);  // the deleted record 2 is counted, not read
    // In Windows-1252 the euro sign is byte 80, which Latin-1 keeps for a control character, so
    // this name comes out right only with the proper code page.
    EXPECT_EQ(b.gameName, "€ Raffle");
    EXPECT_EQ(b.distributor, "0034");
    EXPECT_EQ(b.gameTypeCode, 7);
    EXPECT_EQ(b.family, data::GameFamily::RaffleBoards);
    EXPECT_EQ(b.serial, "B1234567");
    EXPECT_EQ(b.siteNumber, "X 12345-002");
    EXPECT_EQ(b.licence, "12345");
    EXPECT_EQ(b.site, "002");
    EXPECT_EQ(b.invoice, "inv123456");
    EXPECT_EQ(b.pricePerPlay, core::Amount::fromCents(50));
    // No plays are accepted here because the price is 0.50, not below 0.10.
    EXPECT_EQ(b.plays, 0);
    EXPECT_EQ(b.idealGross, core::Amount::fromCents(10000));
    EXPECT_EQ(b.idealPrizes, core::Amount::fromCents(8000));
    EXPECT_EQ(b.purchased, core::Date::fromYmd(2024, 3, 16));
    EXPECT_EQ(b.lastSale, core::Amount());
}
