// The Open E-Pulltab file read without windows: its rows, its dates and numbers, the lines kept, the
// text forms it comes in, and every fault of a line named by line and field.
#include <gtest/gtest.h>

#include <functional>

#include "EPulltabFiles.h"
#include "inventory/EPulltabFile.h"

using namespace inventory;
using namespace epttest;
using core::Amount;
using core::Date;

namespace {

// Checks how the bytes of an Open E-Pulltab file become typed rows, kept lines or a fault, for one
// fixed month and organization. Most tests build lines with eptLine, changing fields by their
// number from 1, join them with eptFile below a title line, and pass the bytes to read(). The
// first data line decides whether the file belongs to the organization and the month; faults in
// later lines are collected as problems by line and field. Others call the date, number, field and
// message helpers directly. March 2012 is the month throughout, so the expected dates depend on
// it.
const EptMonth kMarch = EptMonth::of(2012, 3);

// Turns an expected value into an Amount. A text that does not parse is recorded as a failure of
// the test itself, and does not pass silently as zero.
Amount amount(const char* text) {
    Amount a;
    EXPECT_TRUE(Amount::parse(text, a)) << text;
    return a;
}

// Fixes month and organization for the tests here, so a line differs from a good one only in the
// fields a test changes.
EptRead read(const std::string& bytes) { return readEpt(bytes, kMarch, "12345"); }

// The UTF-16 file (little-endian, with its mark) of a Latin-1 text: each byte widened to 16 bits is its code unit.
std::string utf16Of(const std::string& latin1) {
    // The mark is FF FE, low byte first, so each character follows as its byte and then a zero.
    // This holds only for characters below 256: E9, the accented e of Latin-1, becomes E9 00.
    std::string utf16 = "\xFF\xFE";
    for (char c : latin1) {
        utf16 += c;
        utf16 += '\0';
    }
    return utf16;
}

TEST(EPulltabFile, GoodLineBecomesTypedRow) {
    const EptRead r = read(eptFile({eptLine()}));
    ASSERT_TRUE(r.ok()) << eptRefusedMessage("f", r);
    ASSERT_EQ(r.rows.size(), 1u);
    const EptRow& row = r.rows[0];
    EXPECT_EQ(row.line, 2);
    EXPECT_EQ(row.makerId, "PT");
    EXPECT_EQ(row.licence, "12345");
    EXPECT_EQ(row.site, "001");
    EXPECT_EQ(row.gameKey, "PT-6123");
    // The serial number is set to the right in eight places: five digits with three blanks in
    // front.
    EXPECT_EQ(row.serial, "   45678");
    EXPECT_EQ(row.cost, amount("99.50"));
    EXPECT_EQ(row.dateOpen, Date::fromYmd(2012, 3, 5));
    EXPECT_EQ(row.playsSold, 250);
    EXPECT_EQ(row.prizes, amount("180.00"));
    EXPECT_EQ(row.netDeposit, amount("70.00"));
    EXPECT_FALSE(row.closed);
    // A deal still in play has the null date as its closing date, not the end of the month.
    EXPECT_EQ(row.dateClose, Date::nullDate());
    EXPECT_EQ(row.reportDate, Date::fromYmd(2012, 3, 31));
    EXPECT_EQ(r.dataLines, std::vector<std::string>{eptLine()});
}

// Shows how the dates are settled for March. A closed deal without a date, or with one after the
// month such as 4/15, closes on 3/31. A deal without an opening date opens on 3/1, while an
// earlier one such as 2/11 is kept. In play, a closing date in the line is ignored. Case and outer
// blanks of the status do not matter.
TEST(EPulltabFile, StatusAndDatesOfAClosedOrOpenDeal) {
    struct Case {
        const char* status;
        const char* closedOn;
        const char* opened;
        bool closed;
        Date close;
        Date open;
    };
    const Date null = Date::nullDate();
    const Case cases[] = {
        {"Closed", "", "3/5/2012", true, Date::fromYmd(2012, 3, 31), Date::fromYmd(2012, 3, 5)},
        {"closed", "3/20/2012", "", true, Date::fromYmd(2012, 3, 20), Date::fromYmd(2012, 3, 1)},
        {"SOLD OUT", "4/15/2012", "3/5/2012", true, Date::fromYmd(2012, 3, 31), Date::fromYmd(2012, 3, 5)},
        {"in-play", "3/20/2012", "2/11/2012", false, null, Date::fromYmd(2012, 2, 11)},
        {" In-Play ", "", "", false, null, Date::fromYmd(2012, 3, 1)},
    };
    for (const Case& c : cases) {
        // Field 17 is the status, 18 the date closed and 10 the date opened.
        const EptRead r = read(eptFile({eptLine({{17, c.status}, {18, c.closedOn}, {10, c.opened}})}));
        ASSERT_TRUE(r.ok()) << c.status << eptRefusedMessage("f", r);
        EXPECT_EQ(r.rows[0].closed, c.closed) << c.status;
        EXPECT_EQ(r.rows[0].dateClose, c.close) << c.status;
        EXPECT_EQ(r.rows[0].dateOpen, c.open) << c.status;
    }
}

TEST(EPulltabFile, DatesInTheFormsOfTheFileAndNoOthers) {
    // Slash and dash allow one-digit parts in either order of the year; other signs are read only
    // as year, month and day with two-digit parts. "3/5/12" falls in 2012.
    for (const char* t : {"2012-3-5", "2012/3/5", "3/5/2012", "03-05-2012", "3-5-2012", "2012.03.05", "2012 03 05",
                          "3/5/12", " 03/05/2012 "})
        EXPECT_EQ(eptDate(t), Date::fromYmd(2012, 3, 5)) << t;
    // The first year read is 1900.
    EXPECT_EQ(eptDate("3/5/1900"), Date::fromYmd(1900, 3, 5));
    // The last year before the limit is refused and not moved to another century.
    EXPECT_EQ(eptDate("3/5/1899"), std::nullopt);
    // Dates that do not exist are refused rather than rolled over: 2/30 does not become 3/1. Mixed
    // signs, as in "2012-03/05", are refused too. In "2012103105" the digit 1 stands where a sign
    // would be, so it must not pass for 2012, 03 and 05.
    for (const char* t : {"", "2012/13/5", "3/32/2012", "2/30/2012", "5.3.2012", "20120305", "3/5", "3/5/2012/1",
                          "2012-03/05", "2012.03-05", "3/5/212", "x3/5/2012", "March 5, 2012", "2012.3.5",
                          // more digits than a month, a day or a year has; a part that is no number
                          "003/5/2012", "3/005/2012", "3/5/02012", "2012/003/5", "2012/3/005", "3/5/1x", "3/x/2012",
                          "2012/x/5", "201x/3/5",
                          // year, month and day apart by some other sign: the same sign twice, never a digit,
                          // and nothing after the day
                          "2012.03_05", "2012103105", "2012.03.055"})
        EXPECT_EQ(eptDate(t), std::nullopt) << t;
}

TEST(EPulltabFile, NumbersWithAPointWhateverTheLocale) {
    // Values are rounded to four decimals with a half going up: 1.23454 gives 1.2345 and 1.23455
    // gives 1.2346. Either side of the point may be empty, but not both.
    const std::pair<const char*, const char*> good[] = {{"99.5", "99.50"},    {"-5.25", "-5.25"},
                                                        {"1.23456", "1.2346"}, {"1.23454", "1.2345"}, {"1.23455", "1.2346"},
                                                        {".5", "0.50"},        {"5.", "5.00"},
                                                        {" 007 ", "7.00"},     {"123456789.99", "123456789.99"},
                                                        // leading zeros do not count among the nine digits
                                                        {"000000000123456789.99", "123456789.99"}};
    for (const auto& [text, value] : good) EXPECT_EQ(eptNumber(text), amount(value)) << text;
    // "1234567890" has ten digits before the point, one more than is read. A comma is refused both
    // between thousands and as a decimal sign, so "5,5" is never taken for 55.
    for (const char* t : {"", "-", ".", "1,234.00", "12a", "1e5", "1234567890", "(5.00)", "$5", "5,5", "1.2.3"})
        EXPECT_EQ(eptNumber(t), std::nullopt) << t;
}

TEST(EPulltabFile, OnlyDataLinesAreKeptAndLinesAreNumberedAsInTheFile) {
    const std::string text = kTitleLine + "\r\n\r\n" + eptLine({{4, "1"}}) + "\r\n" + "pt," + eptLine().substr(3) +
                             "\r\n" + "Totals,,,,,199.00\r\n" + eptLine({{4, "2"}, {1, "CG"}}) + "\r\n";
    const EptRead r = read(text);
    ASSERT_TRUE(r.ok()) << eptRefusedMessage("f", r);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].line, 3);
    // Skipped lines still count, so a number told to the user is the one an editor shows.
    EXPECT_EQ(r.rows[1].line, 6);
    EXPECT_EQ(r.rows[1].gameKey, "CG-6123");
    EXPECT_EQ(r.dataLines.size(), 2u);

    const EptRead none = read(kTitleLine + "\r\nTotals,,,\r\n");
    // A file with only a title and totals has a fault of its own and is not accepted as an empty
    // month.
    EXPECT_EQ(none.fault, EptRead::Fault::NoDataLines);
    EXPECT_TRUE(none.rows.empty());
}

TEST(EPulltabFile, TextFormsOfTheSameFileGiveTheSameRows) {
    // The same second line in two encodings: the accented letter is two bytes in UTF-8 and one in
    // Latin-1.
    const std::string a = eptLine({{4, "11"}}), b = eptLine({{4, "12"}, {5, "Caf\xC3\xA9"}});
    const std::string bLatin1 = eptLine({{4, "12"}, {5, "Caf\xE9"}});
    const std::string crlf = eptFile({a, b});
    const std::string utf16 = utf16Of(eptFile({a, bLatin1}, "\n"));
    // Each form carries the same two deals. The one with the byte-order mark has no title line, so
    // the mark stands right before "PT"; left in place, it would hide the first deal.
    const std::pair<const char*, std::string> forms[] = {
        {"CR LF", crlf},
        {"byte-order mark", "\xEF\xBB\xBF" + eptLine({{4, "11"}}) + "\r\n" + b + "\r\n"},
        {"LF", eptFile({a, b}, "\n")},
        {"CR", eptFile({a, b}, "\r")},
        {"no end on the last line", eptFile({a}) + b},
        {"Windows-1252", eptFile({a, bLatin1})},
        {"UTF-16", utf16},
        {"quoted fields", eptFile({"\"PT\",\"12345-001\"," + eptLine({{4, "11"}}).substr(13),
                                   eptLine({{4, "12"}, {5, "\"Lucky, \"\"7\"\", Sevens\""}})})},
    };
    for (const auto& [name, bytes] : forms) {
        const EptRead r = read(bytes);
        ASSERT_TRUE(r.ok()) << name << ": " << eptRefusedMessage("f", r);
        ASSERT_EQ(r.rows.size(), 2u) << name;
        EXPECT_EQ(r.rows[0].serial, "      11") << name;
        EXPECT_EQ(r.rows[1].serial, "      12") << name;
        EXPECT_EQ(r.rows[1].reportDate, Date::fromYmd(2012, 3, 31)) << name;
        EXPECT_EQ(r.rows[1].prizes, amount("180.00")) << name;
        // The line kept for the work table is the same UTF-8 text whatever form the file came in.
        if (std::string(name) != "quoted fields") EXPECT_EQ(r.dataLines[1], b) << name;
    }
    bool unclosed = false;
    // Inside quotes a comma is text and two quotes stand for one: the middle field is read as
    // b,"c" without its outer quotes.
    EXPECT_EQ(eptFields("a,\"b,\"\"c\"\"\",d", unclosed), (std::vector<std::string>{"a", "b,\"c\"", "d"}));
    EXPECT_FALSE(unclosed);
    // A quote opens a quoted field only at its start; later in a field it is a character.
    EXPECT_EQ(eptFields("5\" pad, \"a,b\"", unclosed), (std::vector<std::string>{"5\" pad", "a,b"}));
    EXPECT_FALSE(unclosed);
    // The length is given because a string made from the bare literal would end at the NUL, and
    // the byte under test would be lost.
    EXPECT_EQ(read(std::string("PT,12345-001\0,x", 16)).fault, EptRead::Fault::NotText);
}

// A NUL byte marks a file that is no text only where the file is 8-bit; a UTF-16 file is text by its mark,
// so a NUL character in a field the program does not use leaves its deals read.
TEST(EPulltabFile, ANulCharacterRefusesAn8BitFileButNotAUtf16One) {
    const std::string line = eptLine({{5, std::string("Lucky\0 7", 8)}});
    // Widened, the NUL is two zero bytes among many others that are zero, so a search for zero
    // bytes would refuse any such UTF-16 file.
    const EptRead wide = read(utf16Of(eptFile({line})));
    ASSERT_TRUE(wide.ok()) << eptRefusedMessage("f", wide);
    ASSERT_EQ(wide.rows.size(), 1u);
    EXPECT_EQ(wide.rows[0].serial, "   45678");
    // The kept line still holds the NUL; it is neither removed nor treated as the line's end.
    EXPECT_EQ(wide.dataLines, std::vector<std::string>{line});
    EXPECT_EQ(read(eptFile({line})).fault, EptRead::Fault::NotText);
}

TEST(EPulltabFile, LongLineKeepsItsReportDateAndWayInKeepsItsFirst252Characters) {
    // 300 characters in field 20, after the report date in field 19, make the line longer than
    // what is kept of it.
    const std::string line = eptLine({{20, std::string(300, 'z')}});
    const EptRead r = read(eptFile({line}));
    ASSERT_TRUE(r.ok()) << eptRefusedMessage("f", r);
    EXPECT_EQ(r.rows[0].reportDate, Date::fromYmd(2012, 3, 31));
    ASSERT_EQ(r.dataLines.size(), 1u);
    // Only the kept copy is cut to 252 characters. The row is taken from the fields of the line
    // itself, which is why no problem arises.
    EXPECT_EQ(r.dataLines[0], line.substr(0, 252));
}

TEST(EPulltabFile, AnotherOrganizationsOrAForeignFileIsRefusedByItsFirstLine) {
    // "05678-001" has the shape of a licence and site, so the message can name the other
    // organization.
    const EptRead other = read(eptFile({eptLine({{2, "05678-001"}})}));
    EXPECT_EQ(other.fault, EptRead::Fault::Foreign);
    EXPECT_EQ(eptForeignMessage(other.foreignLicence, "12345"),
              "The file is for (05678) and not for you (12345).\n\r\rClick 'OK' to continue.");
    // "AB" holds no licence, so there is none to name and the message speaks of the wrong type
    // instead.
    const EptRead foreign = read(eptFile({eptLine({{2, "AB"}})}));
    EXPECT_EQ(foreign.fault, EptRead::Fault::Foreign);
    EXPECT_EQ(eptForeignMessage(foreign.foreignLicence, "12345"),
              "The file is the WRONG TYPE\n\ror not for you (12345).\n\r\rClick 'OK' to continue.");
    EXPECT_TRUE(other.rows.empty());
    // A first field that only begins with a manufacturer id is no such file either.
    EXPECT_EQ(read(eptFile({eptLine({{1, "PTX"}})})).fault, EptRead::Fault::Foreign);
    // The organization's own line cut short after the licence is its file, refused for what the line lacks.
    EXPECT_EQ(read(eptFile({"PT,12345-001"})).fault, EptRead::Fault::Problems);
}

TEST(EPulltabFile, AFileOfAnotherMonthIsRefusedByItsFirstRow) {
    // Even another day of March is refused: the report date must be the month's last, 3/31. The
    // second line has the right date, which does not save the file, as the first one decides.
    const EptRead r = read(eptFile({eptLine({{19, "03/30/2012"}}), eptLine({{4, "2"}})}));
    EXPECT_EQ(r.fault, EptRead::Fault::WrongMonth);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(eptWrongMonthMessage(kMarch), "This file is NOT FOR MARCH.\n\r\rClick 'OK' to continue.");
}

// Every later line is checked too: a fault on line 3 refuses the whole file, naming line and field.
TEST(EPulltabFile, EachKindOfBadLineIsNamedByLineAndField) {
    struct Case {
        const char* what;
        std::string line;
        int field;
        const char* says;
    };
    const Case cases[] = {
        {"another organization", eptLine({{2, "05678-001"}}), 2, "organization (05678), not for you (12345)"},
        {"no site", eptLine({{2, "12345001"}}), 2, "is not a licence"},
        {"another month", eptLine({{19, "4/30/2012"}}), 19, "is not the month's last day 03/31/2012"},
        {"no report date", eptLine({{19, ""}}), 19, "The date is empty."},
        {"report date not a date", eptLine({{19, "31.3.2012"}}), 19, "is not a date"},
        {"empty status", eptLine({{17, "  "}}), 17, "The status is empty"},
        {"line cut short", eptLine({}, 16), 17, "only 16 fields"},
        {"plays below 0", eptLine({{11, "-3"}}), 11, "below 0"},
        {"plays not a number", eptLine({{11, "ten"}}), 11, "not a whole number"},
        {"plays empty", eptLine({{11, ""}}), 11, "not a whole number"},
        {"plays only a fraction", eptLine({{11, ".5"}}), 11, "not a whole number"},
        {"plays of ten digits", eptLine({{11, "1234567890"}}), 11, "not a whole number"},
        {"plays of twenty digits", eptLine({{11, "12345678901234567890.5"}}), 11, "not a whole number"},
        {"cost not a number", eptLine({{6, "9x50"}}), 6, "not a number"},
        {"prizes below 0", eptLine({{13, "-1.00"}}), 13, "below 0"},
        {"net not a number", eptLine({{14, ""}}), 14, "not a number"},
        {"opened not a date", eptLine({{10, "3/35/2012"}}), 10, "not a date"},
        {"closed before the month", eptLine({{17, "Closed"}, {18, "2/28/2012"}}), 18, "before the month"},
        {"manufacturer", eptLine({{1, "PTX"}}), 1, "not a manufacturer id"},
        {"serial too long", eptLine({{4, "123456789"}}), 4, "longer than 8"},
        {"game too long", eptLine({{3, "ABCDEFGHIJKLMNOP"}}), 3, "longer than 18"},
        {"empty form", eptLine({{3, ""}}), 3, "empty"},
        {"open quote", eptLine({{5, "\"open"}}), 0, "not closed"},
    };
    for (const Case& c : cases) {
        const EptRead r = read(eptFile({eptLine({{4, "1"}}), c.line}));
        EXPECT_EQ(r.fault, EptRead::Fault::Problems) << c.what;
        EXPECT_TRUE(r.rows.empty()) << c.what;
        ASSERT_FALSE(r.problems.empty()) << c.what;
        // Only the first problem is compared, since a line may have more: one cut after 16 fields
        // lacks field 17 and also field 19.
        EXPECT_EQ(r.problems[0].line, 3) << c.what;
        // Field 0 means the line as a whole: with a quote left open, the fields after it cannot be
        // told apart.
        EXPECT_EQ(r.problems[0].field, c.field) << c.what << ": " << r.problems[0].text();
        EXPECT_NE(r.problems[0].message.find(c.says), std::string::npos) << c.what << ": " << r.problems[0].text();
    }
}

// A fault is told with its line and its field's number and name; a fault of the whole file with neither.
TEST(EPulltabFile, EachFaultNamesItsLineAndField) {
    const std::pair<std::string, const char*> cases[] = {
        {eptLine({{1, "PTX"}}), "Line 3, field 1 (manufacturer): "},
        {eptLine({{2, "12345001"}}), "Line 3, field 2 (licence and site): "},
        {eptLine({{3, ""}}), "Line 3, field 3 (form/part number): "},
        {eptLine({{4, "123456789"}}), "Line 3, field 4 (serial number): "},
        {eptLine({{6, "9x50"}}), "Line 3, field 6 (cost): "},
        {eptLine({{10, "3/35/2012"}}), "Line 3, field 10 (date opened): "},
        {eptLine({{11, "ten"}}), "Line 3, field 11 (plays sold): "},
        {eptLine({{13, "-1"}}), "Line 3, field 13 (prizes): "},
        {eptLine({{14, "x"}}), "Line 3, field 14 (net deposit): "},
        {eptLine({{17, ""}}), "Line 3, field 17 (status): "},
        {eptLine({{17, "Closed"}, {18, "2/28/2012"}}), "Line 3, field 18 (date closed): "},
        {eptLine({{19, "4/30/2012"}}), "Line 3, field 19 (report date): "},
        {eptLine({{5, "\"open"}}), "Line 3: A quote"},
    };
    for (const auto& [line, told] : cases) {
        const EptRead r = read(eptFile({eptLine({{4, "1"}}), line}));
        ASSERT_FALSE(r.problems.empty()) << told;
        // Compares the beginning only, so the wording after the field's name is free to change
        // here.
        EXPECT_EQ(r.problems[0].text().rfind(told, 0), 0u) << r.problems[0].text();
    }
    const std::string end = "\n\rClick 'OK' to continue.";
    // With no data line there is no line or field to name, so the reason stands alone between the
    // opening and the closing sentence.
    EXPECT_EQ(eptRefusedMessage("/in/e.csv", read(kTitleLine + "\r\n")),
              "The file /in/e.csv cannot be used; nothing was changed.\n\rThe file has no Open E-Pulltab line (a line "
              "beginning PT, AC, ET, IG, NS or CG).\n\r" + end);
    EXPECT_EQ(eptRefusedMessage("/in/e.csv", read(std::string("PT,12345-001\0,x", 16))),
              "The file /in/e.csv cannot be used; nothing was changed.\n\rThe file is not a text file.\n\r" + end);
}

// A line cut short is told once for each field it lacks that a deal needs, and for no other.
TEST(EPulltabFile, ALineCutShortIsToldForEachNeededFieldItLacks) {
    // Fields 5, 7, 8, 9, 12, 15, 16 and 18 are missing from the lists because a deal can be read
    // without them; 18, the date closed, may be empty even for a closed deal.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {2, 3, 4, 6, 10, 11, 13, 14, 17, 19}},
        {2, {3, 4, 6, 10, 11, 13, 14, 17, 19}},
        {3, {4, 6, 10, 11, 13, 14, 17, 19}},
        {4, {6, 10, 11, 13, 14, 17, 19}},
        {16, {17, 19}},
    };
    for (const auto& [count, lacking] : cases) {
        SCOPED_TRACE(count);
        // The whole line in front settles organization and month, so the short one, even with the
        // manufacturer alone, is told as a set of problems and not as a foreign file.
        const EptRead r = read(eptFile({eptLine(), eptLine({}, count)}));
        EXPECT_EQ(r.fault, EptRead::Fault::Problems);
        std::vector<int> fields;
        for (const EptProblem& p : r.problems) {
            EXPECT_EQ(p.line, 3);
            EXPECT_EQ(p.message, "The line has only " + std::to_string(count) + " fields.") << p.text();
            fields.push_back(p.field);
        }
        // The lists are compared in order, so the problems must come by rising field number and
        // none may come twice.
        EXPECT_EQ(fields, lacking);
    }
}

// Values at the edge of what a deal record holds or the month allows are read, not refused: a form
// that makes an 18-character game key, an 8-character serial, nine digits of plays, a signed zero
// or a "+" before the plays, a deal closed on the month's first day.
TEST(EPulltabFile, ValuesAtTheEdgesAreAccepted) {
    // `changes` turns a good line into one at the limit, and `check` looks at the one value that
    // matters in its row.
    struct Case {
        const char* what;
        Fields changes;
        std::function<void(const EptRow&)> check;
    };
    // Limits are met exactly: a form of 15 with "PT-" makes 18, and the accented serial has 8
    // characters in 9 bytes. Plays lose their fraction instead of being rounded, so "123456789.4"
    // keeps nine digits and "-0.7" becomes 0, which is not below zero.
    const Case cases[] = {
        {"form of 15", {{3, "abcdefghijklmno"}}, [](const EptRow& r) { EXPECT_EQ(r.gameKey, "PT-ABCDEFGHIJKLMNO"); }},
        {"serial of 8", {{4, " 12345678"}}, [](const EptRow& r) { EXPECT_EQ(r.serial, "12345678"); }},
        // widths are counted in characters, not in the bytes of the UTF-8 text
        {"serial of 8 with an accented letter", {{4, "12345\xC3\x84" "78"}},
         [](const EptRow& r) { EXPECT_EQ(r.serial, "12345\xC3\x84" "78"); }},
        {"form of 15 with an accented letter", {{3, "caf\xC3\xa9-1234567890"}},
         [](const EptRow& r) { EXPECT_EQ(r.gameKey, "PT-CAF\xC3\x89-1234567890"); }},
        {"plays of nine digits", {{11, "123456789.4"}}, [](const EptRow& r) { EXPECT_EQ(r.playsSold, 123456789); }},
        {"plays with a plus", {{11, "+250"}}, [](const EptRow& r) { EXPECT_EQ(r.playsSold, 250); }},
        {"plays of minus zero", {{11, "-0.7"}}, [](const EptRow& r) { EXPECT_EQ(r.playsSold, 0); }},
        {"closed on the first", {{17, "Closed"}, {18, "3/1/2012"}},
         [](const EptRow& r) {
             EXPECT_TRUE(r.closed);
             EXPECT_EQ(r.dateClose, Date::fromYmd(2012, 3, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EptRead r = read(eptFile({eptLine(), eptLine(c.changes)}));
        ASSERT_TRUE(r.ok()) << eptRefusedMessage("f", r);
        ASSERT_EQ(r.rows.size(), 2u);
        // rows[0] is the ordinary line in front; the changed one is second.
        c.check(r.rows[1]);
    }
}

TEST(EPulltabFile, TheRefusalNamesTheFileAndEveryFault) {
    std::vector<std::string> lines{eptLine()};
    for (int i = 0; i < 14; ++i) lines.push_back(eptLine({{11, "-1"}}));
    lines.push_back(eptLine({{17, ""}}));
    const EptRead r = read(eptFile(lines));
    ASSERT_EQ(r.problems.size(), 15u);
    EXPECT_EQ(r.problems.back().text(), "Line 17, field 17 (status): The status is empty: the line does not say "
                                        "whether the deal is in play.");
    // The last argument limits how many problems are listed. Twelve of the 15 are written out and
    // the rest are only counted, "... and 3 more."
    const std::string m = eptRefusedMessage("/in/EPT-12345-2012-03.csv", r, 12);
    EXPECT_EQ(m.rfind("The file /in/EPT-12345-2012-03.csv cannot be used; nothing was changed.\n\r", 0), 0u) << m;
    EXPECT_NE(m.find("Line 3, field 11 (plays sold): The plays sold -1 are below 0.\n\r"), std::string::npos) << m;
    EXPECT_NE(m.find("... and 3 more."), std::string::npos) << m;
    std::size_t listed = 0;
    // Counts the listed problems by their line starts. Going on from at + 1 moves past each match,
    // without which the loop would not end.
    for (std::size_t at = m.find("\n\rLine "); at != std::string::npos; at = m.find("\n\rLine ", at + 1)) ++listed;
    EXPECT_EQ(listed, 12u) << m;
}

TEST(EPulltabFile, DefaultFileNameOfTheMonth) {
    // The licence is text and keeps its leading zero, and the month is written with two digits.
    EXPECT_EQ(eptDefaultFileName("01234", 2012, 3), "EPT-01234-2012-03.csv");
    EXPECT_EQ(kMarch.first, Date::fromYmd(2012, 3, 1));
    // 2012 is a leap year, so the last day must come from the calendar and not from a fixed 28.
    EXPECT_EQ(EptMonth::of(2012, 2).last, Date::fromYmd(2012, 2, 29));
}

}  // namespace
