// Field values: what is stored for each type at its edges, and what reads back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include "DbfTestSupport.h"
#include "platform/dbf/Keys.h"

using dbf::ErrorKind;
using dbf::FieldType;
using dbftest::TempFolder;

namespace {

// Each test gets its own new, empty VALUES.dbf, created from six field definitions and left open
// in t. Records a test adds pile up in that one table, so a test that calls roundTrip several
// times reads back the newest record, not the only one.
class Values : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::TableDef def;
        // The order matters as well as the names: other tests expect WHEN at index 4 and RATE,
        // with its four decimals, at index 3. The widths add up to 39 bytes, or 40 with the
        // leading deletion flag, and the header test's file size follows from that.
        def.fields = {{"TEXT", FieldType::Character, 8, 0}, {"AMT", FieldType::Numeric, 8, 2},
                      {"CNT", FieldType::Numeric, 4, 0},     {"RATE", FieldType::Float, 10, 4},
                      {"WHEN", FieldType::Date, 8, 0},       {"FLAG", FieldType::Logical, 1, 0}};
        path = dir.file("VALUES.dbf");
        dbf::createTable(path, def);
        t.setDatabaseName(dir.path());
        t.setTableName("VALUES");
        t.open();
    }
    // Stores through `set`, posts, reopens and returns the field's text as read back.
    template <class F>
    std::string roundTrip(const std::string& field, F set) {
        // The table must be neither appending nor editing here. If `set` throws, the exception
        // leaves this function with the new record still pending, so values that should be refused
        // are tried with a plain append and cancel instead.
        t.append();
        set(t.field(field));
        t.post();
        t.close();
        // Closing and opening again makes the text come from the file and not from a record buffer
        // still held in memory. It also loses the position, hence the call to last(), which finds
        // the new record because append adds at the end.
        t.open();
        t.last();
        // The table stays open on this record, so a caller can go on to read the same field
        // through the typed getters, as the date and amount tests do.
        return t.field(field).asString();
    }
    // Declared before t, so it is destroyed after it: the table object is gone before the folder
    // that holds its file.
    TempFolder dir;
    std::string path;
    dbf::Table t;
};

TEST_F(Values, TextIsCutToWidthAndKeepsLeadingBlanks) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"ABC", "ABC"},
        {"ABCDEFGHIJK", "ABCDEFGH"},   // cut to 8 characters
        {"   12345", "   12345"},      // right-justified serial stays so
        {"ab  ", "ab"},                // trailing blanks dropped
        {"Café €5", "Café €5"},        // Windows-1252 characters, one byte each
        {"ééééééééé", "éééééééé"},     // cut in characters, not bytes
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundTrip("TEXT", [&](dbf::Field f) { f.setString(c.in); }), c.out);
    }
    // the bytes in the file are Windows-1252
    const auto bytes = dbftest::readBytes(path);
    // Built from the iterator pair so that the zero bytes of the header do not end the string
    // early; the search then covers the whole file.
    const std::string file(bytes.begin(), bytes.end());
    // The literal is split before the 5 because a hex escape takes in all hex digits that follow
    // it, and \x805 would not be one byte.
    EXPECT_NE(file.find("Caf\xE9 \x80" "5"), std::string::npos);
}

TEST_F(Values, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The three UTF-8 bytes form one character, so one question mark is expected and not three.
    // The literal is split because b is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(roundTrip("TEXT", [](dbf::Field f) { f.setString("a\xE4\xB8\xAD" "b"); }), "a?b");
}

TEST_F(Values, NumbersRoundTripAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setFloat(-1234.5); }), "-1234.50");
    // Raw amounts count ten-thousandths: 12345 is 1.2345 and rounds down to 1.23, while 12355 is
    // 1.2355 and rounds up to 1.24. The negative case below mirrors it, away from zero.
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setAmount(core::Amount::fromRaw(12345)); }), "1.23");
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setAmount(core::Amount::fromRaw(12355)); }), "1.24");
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setAmount(core::Amount::fromRaw(-12355)); }), "-1.24");
    // A negative value that rounds to nothing must lose its sign, so the text is 0.00 and not
    // -0.00.
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setFloat(-0.001); }), "0.00");
    // The largest value that fits: 99999.99 takes exactly the 8 characters of AMT. In the same way
    // -999 fills the 4 characters of CNT, since the sign takes up a place of its own.
    EXPECT_EQ(roundTrip("AMT", [](dbf::Field f) { f.setFloat(99999.99); }), "99999.99");
    EXPECT_EQ(roundTrip("CNT", [](dbf::Field f) { f.setInteger(-999); }), "-999");
    EXPECT_EQ(roundTrip("RATE", [](dbf::Field f) { f.setString("6.875"); }), "6.8750");

    // One appended record serves all the refusals. A refused set must leave the table in its
    // append state, or the next case would fail with another kind of error.
    t.append();
    struct Case {
        const char* field;
        std::function<void(dbf::Field)> set;
    } bad[] = {
        {"AMT", [](dbf::Field f) { f.setFloat(100000.0); }},  // 9 characters in 8
        {"CNT", [](dbf::Field f) { f.setInteger(10000); }},
        {"CNT", [](dbf::Field f) { f.setInteger(-1000); }},
        {"AMT", [](dbf::Field f) { f.setAmount(core::Amount::fromDollars(-99999)); }},
        {"AMT", [](dbf::Field f) { f.setString("12x"); }},
        {"WHEN", [](dbf::Field f) { f.setString("02/30/2024"); }},
        {"FLAG", [](dbf::Field f) { f.setString("maybe"); }},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.field);
        try {
            c.set(t.field(c.field));
            ADD_FAILURE() << "no error";
        } catch (const dbf::Error& e) {
            // The kind alone is not enough: the error must also carry the path of the table and
            // name the field in its message, so that a user can tell which value was turned down.
            EXPECT_EQ(e.kind(), ErrorKind::ValueDoesNotFit);
            EXPECT_EQ(e.file(), path);
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos);
        }
    }
    // Drops the record that was appended only to try the values on; none of them was stored.
    t.cancel();
}

// Number fields round on the decimal as written, half away from zero, whatever the value came as:
// a text by its digits, a double by the shortest decimal that reads back as it (0.125 is a tie
// although "%.2f" of the double gives 0.12), a number of another field by its digits as stored.
TEST(NumberRounding, HalfAwayFromZeroOnTheDecimalAsWritten) {
    TempFolder dir;
    dbf::TableDef def;
    // A is an ordinary money-like field, E takes whole numbers with more digits than a double can
    // hold exactly, and S is so narrow that -0.5 does not fit with its leading zero: four
    // characters in a field of three.
    def.fields = {{"A", FieldType::Numeric, 10, 2}, {"E", FieldType::Numeric, 20, 0}, {"S", FieldType::Numeric, 3, 1}};
    dbf::createTable(dir.file("ROUND.dbf"), def);
    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("ROUND");
    t.open();
    struct Case {
        // Cases mix the ways a value can arrive. The double 2.675 lies slightly below that
        // decimal, so rounding its binary value would give 2.67; its shortest decimal text is a
        // tie and gives 2.68. With 99.995 the carry runs through the point and adds a digit,
        // giving 100.00.
        const char* field;
        std::function<void(dbf::Field)> set;
        const char* stored;  // the field's bytes, without the leading blanks; "" for refused
    } cases[] = {
        {"A", [](dbf::Field f) { f.setFloat(0.125); }, "0.13"},
        {"A", [](dbf::Field f) { f.setFloat(-0.125); }, "-0.13"},
        {"A", [](dbf::Field f) { f.setFloat(2.675); }, "2.68"},
        {"A", [](dbf::Field f) { f.setFloat(1.005); }, "1.01"},
        {"A", [](dbf::Field f) { f.setFloat(99.995); }, "100.00"},
        {"A", [](dbf::Field f) { f.setFloat(113.8); }, "113.80"},
        {"A", [](dbf::Field f) { f.setFloat(0.124999); }, "0.12"},
        {"A", [](dbf::Field f) { f.setFloat(-0.004); }, "0.00"},
        {"A", [](dbf::Field f) { f.setFloat(1e-300); }, "0.00"},
        {"A", [](dbf::Field f) { f.setString("1.005"); }, "1.01"},
        {"A", [](dbf::Field f) { f.setString("2.675"); }, "2.68"},
        {"A", [](dbf::Field f) { f.setString("-2.665"); }, "-2.67"},
        {"A", [](dbf::Field f) { f.setString("0.12499999999999999999"); }, "0.12"},
        {"A", [](dbf::Field f) { f.setString(" 9999999.995 "); }, ""},  // 11 characters once rounded
        {"A", [](dbf::Field f) { f.setString("+.5"); }, "0.50"},
        {"A", [](dbf::Field f) { f.setString("7."); }, "7.00"},
        {"A", [](dbf::Field f) { f.setString("1.2345e2"); }, "123.45"},
        {"E", [](dbf::Field f) { f.setString("12345678901234567"); }, "12345678901234567"},
        {"E", [](dbf::Field f) { f.setString("-12345678901234567.5"); }, "-12345678901234568"},
        {"E", [](dbf::Field f) { f.setString("0099"); }, "99"},
        // the leading zero goes only when the number would not fit with it, as dBase writes it
        {"S", [](dbf::Field f) { f.setFloat(-0.5); }, "-.5"},
        {"S", [](dbf::Field f) { f.setString("-0.45"); }, "-.5"},
        {"S", [](dbf::Field f) { f.setAmount(core::Amount::fromCents(-50)); }, "-.5"},
        {"S", [](dbf::Field f) { f.setFloat(0.5); }, "0.5"},
        {"S", [](dbf::Field f) { f.setFloat(-0.04); }, "0.0"},
        {"S", [](dbf::Field f) { f.setFloat(-1.5); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " -> " + c.stored);
        // Each case has its own record, so the fields it does not set stay blank. The reopening at
        // the end relies on this when it counts the records whose S is below zero.
        t.append();
        try {
            c.set(t.field(c.field));
            t.post();
            // Also catches a value that should have been refused but was stored: its text would be
            // compared with the empty string and fail.
            EXPECT_EQ(t.field(c.field).asString(), c.stored);
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::ValueDoesNotFit);
            EXPECT_STREQ(c.stored, "") << e.what();
            // Ends the pending append after a refusal, so that the next case can append again and
            // no half-filled record reaches the file.
            t.cancel();
        }
    }
    // ".5" and "-.5" read back as the numbers they are
    t.close();
    t.open();
    t.setFilter("S < 0");
    t.setFiltered(true);
    // The three are the -.5 records, which came from -0.5, from -0.45 rounded, and from -50 cents.
    // Records with a blank S do not count as negative, and -1.5 was refused. Asserting the count
    // first keeps the loop below from passing without running.
    ASSERT_EQ(t.recordCount(), 3);
    for (t.first(); !t.eof(); t.next()) {
        EXPECT_EQ(t.field("S").asFloat(), -0.5);
        EXPECT_EQ(t.field("S").asAmount(), core::Amount::fromCents(-50));
    }
}

TEST(NumberRounding, AppendFromRoundsNumbersOfOtherDecimalsByTheirDigits) {
    TempFolder dir;
    dbf::TableDef from, to;
    // Three decimals hold each of the test values exactly, so the only rounding happens on the way
    // into the two decimals of the target table.
    from.fields = {{"AMT", FieldType::Numeric, 12, 3}};
    to.fields = {{"AMT", FieldType::Numeric, 10, 2}};
    dbf::createTable(dir.file("FROM.dbf"), from);
    dbf::createTable(dir.file("TO.dbf"), to);
    dbf::Table src, dst;
    for (auto [table, name] : {std::pair{&src, "FROM"}, std::pair{&dst, "TO"}}) {
        table->setDatabaseName(dir.path());
        table->setTableName(name);
        table->open();
    }
    for (const char* v : {"1.005", "2.675", "-0.125", "0.004"}) {
        src.append();
        src.field("AMT").setString(v);
        src.post();
    }
    dst.appendFrom(src);
    // The middle two values are exact ties on their digits, 2.675 and -0.125, and go away from
    // zero. Passing 1.005 through a double printed with two decimals would give 1.00 instead of
    // 1.01.
    EXPECT_EQ(dbftest::column(dst, "AMT"), (std::vector<std::string>{"1.01", "2.68", "-0.13", "0.00"}));
}

// A date field holds four digits of year: a later (or earlier) day is refused, not cut.
TEST_F(Values, DatesOutsideFourDigitYearsAreRefused) {
    const core::Date last = core::Date::fromYmd(9999, 12, 31);
    const core::Date first = core::Date::fromYmd(1, 1, 1);
    EXPECT_EQ(roundTrip("WHEN", [&](dbf::Field f) { f.setDate(last); }), "12/31/9999");
    EXPECT_EQ(roundTrip("WHEN", [&](dbf::Field f) { f.setDate(first); }), "01/01/0001");
    // Still on the record roundTrip has just read, so this checks the date value behind the text
    // 01/01/0001.
    EXPECT_EQ(t.field("WHEN").asDate(), first);
    t.append();
    // The day after the last is in year 10000, which needs five digits, and the day before the
    // first falls ahead of year 1. The far negative serial checks that a day nowhere near the
    // range is refused as well.
    for (const core::Date d : {last.addDays(1), first.addDays(-1), core::Date::fromSerial(-1000000000)}) {
        SCOPED_TRACE(d.serial());
        try {
            t.field("WHEN").setDate(d);
            ADD_FAILURE() << "stored";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), ErrorKind::ValueDoesNotFit);
            EXPECT_NE(std::string(e.what()).find("WHEN"), std::string::npos);
        }
        // A refusal must not leave part of a date behind: the field is still blank after each
        // attempt, in the same appended record.
        EXPECT_TRUE(t.field("WHEN").isNull());
    }
    t.cancel();
}

// Field texts as other programs store them, put straight into the file: numbers read as the C
// library reads them, dates checked.
TEST(ForeignValues, NumberAndDateTextsReadExactly) {
    // Blank records are first posted through the table, so that the header and the record count
    // are right. The field bytes are then overwritten in the file itself, past all checks made by
    // the setters, and the table is opened again to read them.
    TempFolder dir;
    dbf::TableDef def;
    def.fields = {{"NUM", FieldType::Numeric, 20, 4}, {"WHEN", FieldType::Date, 8, 0}};
    const std::string path = dir.file("RAW.dbf");
    dbf::createTable(path, def);
    struct Case {
        std::string num, when;
    } cases[] = {
        {"0.1", "20240229"},          {"-1234.56", "19991231"},   {"123456789012.345", "        "},
        {"12345678901234567", "00000000"}, {".5", "20000101"},   {"1.", "18991230"},
        {"+3", "20991231"},          {"-0.29", "20230229"},      {"1e3", "2024 1 1"},
        {"0.000000000000001", "2024013x"}, {"999999999999999", "20241301"},
    };
    {
        // The inner block destroys the table before the file is read and rewritten as raw bytes.
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("RAW");
        t.open();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            t.append();
            t.post();
        }
    }
    auto bytes = dbftest::readBytes(path);
    // The header length is stored low byte first. Each byte goes through unsigned char because a
    // plain char may be signed, and a value above 127 would then spoil the sum.
    const std::size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A record takes 29 bytes: one deletion flag, 20 for NUM and 8 for WHEN. The flag at
        // offset 0 is left alone.
        char* rec = bytes.data() + header + i * 29;
        // Right-justifies the number: NUM covers offsets 1 to 20, so the three characters of 0.1
        // land at 18 to 20, and the blanks of the posted record stay in front of them.
        std::memcpy(rec + 1 + 20 - cases[i].num.size(), cases[i].num.data(), cases[i].num.size());
        std::memcpy(rec + 21, cases[i].when.data(), 8);
    }
    dbftest::writeBytes(path, bytes);

    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("RAW");
    t.open();
    t.first();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num + " / " + c.when);
        EXPECT_EQ(t.field("NUM").asFloat(), std::strtod(c.num.c_str(), nullptr));  // bit for bit
        const bool blank = c.when.find_first_not_of(' ') == std::string::npos || c.when == "00000000";
        int y = 0, m = 0, d = 0;
        // The scan alone is too lenient. It skips blanks, so "2024 1 1" gives three numbers, and
        // it stops at a letter, so "2024013x" gives day 3. The digits-only test rejects both, and
        // isValidYmd rejects days such as 30 February or month 13.
        const bool valid = std::sscanf(c.when.c_str(), "%4d%2d%2d", &y, &m, &d) == 3 &&
                           c.when.find_first_not_of("0123456789") == std::string::npos &&
                           core::Date::isValidYmd(y, m, d);
        if (blank) {
            EXPECT_TRUE(t.field("WHEN").asDate().isEmpty());
            EXPECT_EQ(t.field("WHEN").asString(), "");
        } else if (valid) {
            EXPECT_EQ(t.field("WHEN").asDate(), core::Date::fromYmd(y, m, d));
        } else {
            try {
                // Reading such a text as a date must fail, while reading it as a string further
                // down must still work, so that a user can see what the field holds.
                t.field("WHEN").asDate();
                ADD_FAILURE() << "read as a date";
            } catch (const dbf::Error& e) {
                EXPECT_EQ(e.kind(), ErrorKind::ValueDoesNotFit);
            }
            EXPECT_EQ(t.field("WHEN").asString(), c.when);  // shown as it stands
        }
        t.next();
    }
    // and exact amounts from the same texts
    t.first();
    EXPECT_EQ(t.field("NUM").asAmount(), core::Amount::fromRaw(1000));
    // Moves from the first record to the eighth, whose text is -0.29. This depends on the order of
    // the cases above.
    t.moveBy(7);
    EXPECT_EQ(t.field("NUM").asAmount(), core::Amount::fromCents(-29));
}

// Field texts as any program may leave them, read through the table and checked against what the
// field's rules say: text without trailing blanks and NULs, from Windows-1252; numbers as strtod
// reads the text (blanks and NULs around it); amounts exactly from a decimal text of at most four
// decimals (commas and parentheses aside), else from that number; dates from eight digits that make
// a day, blank or all zeros the empty date. Fixed edges first, then texts made at random.
namespace readback {

// NULs count as blanks here. Leading ones are removed for numbers and dates only, as text keeps
// its indentation. Both loops stop where the ends meet, so a field of nothing but blanks gives an
// empty string, and NULs between other characters stay.
std::string trimmed(std::string_view raw, bool leading) {
    const auto blank = [](char c) { return c == ' ' || c == '\0'; };
    std::size_t b = 0, e = raw.size();
    while (leading && b < e && blank(raw[b])) ++b;
    while (e > b && blank(raw[e - 1])) --e;
    return std::string(raw.substr(b, e - b));
}

// Bytes other than these two pass through unchanged. If the rows or Maker ever use another byte
// above 127, it needs a branch here, or the expected text will be wrong.
std::string utf8(const std::string& bytes) {  // the two non-ASCII bytes the texts use
    std::string out;
    for (char c : bytes) {
        if (c == '\xE9')
            out += "\xC3\xA9";  // é
        else if (c == '\x80')
            out += "\xE2\x82\xAC";  // €
        else
            out += c;
    }
    return out;
}

// Gives the value that asFloat is expected to return, or nullopt where the read must be refused. A
// blank field is zero, not an error.
std::optional<double> number(std::string_view raw) {
    const std::string t = trimmed(raw, true);
    if (t.empty()) return 0.0;
    // Narrows what strtod would take by itself: it also accepts a leading tab, hexadecimal, "inf"
    // and "nan". A text without digits, such as a lone point or sign, is refused here too.
    if (t.find_first_not_of("0123456789+-.eE") != std::string::npos || t.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Refuses a text that strtod read only in part, such as 12.34.5, where it stops at the second
    // point, and one too large for a double.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Expected result of asAmount, worked out in two steps: the exact decimal reading first, then the
// nearest amount to the double. A text with commas or parentheses skips the first step and is
// refused by number(), which does not allow those characters.
std::optional<core::Amount> amount(std::string_view raw) {
    const std::string t = trimmed(raw, true);
    if (t.empty()) return core::Amount();
    core::Amount a;
    if (t.find_first_of(",()") == std::string::npos && core::Amount::parse(t, a)) return a;
    const auto v = number(raw);
    // An amount counts ten-thousandths in 64 bits, and 9.2e14 times 10000 is 9.2e18, just under
    // the limit of about 9.22e18. The bound applies only to values that come by way of a double.
    if (!v || !(std::fabs(*v) < 9.2e14)) return std::nullopt;
    return core::Amount::fromDouble(*v);
}

std::optional<core::Date> date(std::string_view raw) {
    if (trimmed(raw, true).empty()) return core::Date();
    // Must come before the conversions below: with eight digits assured, std::stoi cannot throw
    // and cannot accept a blank or a sign inside a part.
    if (raw.size() != 8 || raw.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::string s(raw);
    const int y = std::stoi(s.substr(0, 4)), m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
    // Tested before isValidYmd, because all zeros means the empty date and not a day that fails
    // the check.
    if (y == 0 && m == 0 && d == 0) return core::Date();
    if (!core::Date::isValidYmd(y, m, d)) return std::nullopt;
    return core::Date::fromYmd(y, m, d);
}

// Makes field texts from a fixed seed, so a failing record number points to the same row when the
// same build runs again. Each draw moves the generator on, so adding or removing one changes all
// the rows made after it.
struct Maker {
    std::mt19937 rng{89};
    // Returns 0 to n - 1; n must be positive, since it is the divisor.
    int below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    // Uses strlen, so a NUL cannot be among the characters to pick from. That is why number()
    // indexes its own literal where it wants one.
    char pick(const char* from) { return from[below(static_cast<int>(std::strlen(from)))]; }
    std::string digits(int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += static_cast<char>('0' + below(10));
        return s;
    }
    // Gives exactly `width` bytes: a body of random length, then padding to the end. Of 40 draws
    // in the body, one each stands for é, € and NUL, five for a blank and the rest for a plain
    // character. About a sixth of the padding is NULs, so blanks and NULs also come mixed.
    std::string text(int width) {
        std::string s;
        const int length = below(width + 1);
        for (int k = 0; k < length; ++k) {
            const int r = below(40);
            s += r == 0 ? '\xE9' : r == 1 ? '\x80' : r == 2 ? '\0' : r < 8 ? ' ' : pick("ABCXYZabcxyz0189-/#");
        }
        while (static_cast<int>(s.size()) < width) s += below(6) == 0 ? '\0' : ' ';
        return s;
    }
    // Four draws in twenty give an unusual shape: a lone sign or point, a long run of digits, an
    // odd character between digits, or a tab, NUL or parenthesis in front. The other sixteen give
    // ordinary decimals, where the whole part may be empty, as in -.5.
    std::string number(int width) {
        for (;;) {
            std::string s;
            const int r = below(20);
            if (r == 0) s = pick("-+.");
            if (r == 1) s = digits(1 + below(20));  // many digits, leading zeros among them
            if (r == 2) s = digits(1 + below(3)) + pick("eE,( \t.x:/") + digits(below(3));
            if (r == 3) s = std::string(1, "\t\0("[below(3)]) + digits(1 + below(4)) + (below(2) ? ")" : "");
            if (r >= 4) {
                if (below(3) == 0) s += below(6) ? '-' : '+';
                s += digits(below(4) ? below(8) : below(16));
                if (below(4)) s += '.' + digits(below(4) ? below(6) : below(16));  // up to fifteen decimals
            }
            std::string trail(below(4) == 0 ? below(3) : 0, below(2) ? ' ' : '\0');
            s += trail;
            // A text that is too long is thrown away and drawn again rather than cut, since
            // cutting would change its shape. The loop ends because short shapes keep turning up,
            // and the narrowest field used has six places.
            if (static_cast<int>(s.size()) > width) continue;
            return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
        }
    }
    // Most draws give a year from 1890 to 2109, a month from 1 to 12 and a day from 1 to 31, so
    // impossible days such as 31 April come up by themselves. Single values of r widen the year,
    // month or day beyond its range, or replace one character.
    std::string date() {
        const int r = below(12);
        if (r == 0) return std::string(8, below(2) ? ' ' : '\0');
        if (r == 1) return "00000000";
        char b[16];
        const int y = r == 2 ? below(10000) : 1890 + below(220);
        std::snprintf(b, sizeof b, "%04d%02d%02d", y, r == 3 ? below(14) : 1 + below(12), r == 4 ? below(33) : 1 + below(31));
        std::string s(b, 8);
        if (r == 5) s[static_cast<std::size_t>(below(8))] = pick(" x/\xE9");
        return s;
    }
};

}  // namespace readback

TEST(ForeignValues, EveryTextReadsAsTheFieldRulesSay) {
    using namespace readback;
    TempFolder dir;
    dbf::TableDef def;
    // The checks below go by position: fields 0 to 3 are text, 4 to 7 numbers and 8 the date. A
    // record takes 106 bytes, 105 for the fields and one for the deletion flag.
    def.fields = {{"T3", FieldType::Character, 3, 0},   {"T8", FieldType::Character, 8, 0},
                  {"T18", FieldType::Character, 18, 0}, {"T20", FieldType::Character, 20, 0},
                  {"N6", FieldType::Numeric, 6, 0},     {"N10", FieldType::Numeric, 10, 2},
                  {"N20", FieldType::Numeric, 20, 4},   {"F12", FieldType::Float, 12, 4},
                  {"D", FieldType::Date, 8, 0}};
    // Each text must fill its field to the last byte. Those with NULs inside are given with a
    // length, because a string built from a bare literal would end at the first NUL.
    std::vector<std::vector<std::string>> rows = {
        // text: a last character at each place a word of eight bytes begins or ends; non-ASCII at
        // either end and in a middle word; blanks and NULs inside and after
        {"A  ", "ABCDEFGH", "ABCDEFGHIJKLMNOPQR", "\xE9" "BCDEFGH" "IJKLMNOP" "QRST", "     0", "      0.00",
         "                   0", "           0", "19991231"},
        {"   ", "        ", "ABCDEFGH          ", "ABCDEFGHIJKLMNOPQRS\xE9", "    -0", "     -0.00",
         std::string(20, ' '), std::string(12, '\0'), "        "},
        {std::string("\0\0\0", 3), std::string("A\0B\0\0\0\0\0", 8), "ABCDEFGHI         ", "ABCDEFGHIJ\x80" "LMNOP    ",
         "   -.5", "        5.", "  922337203685476.00", "    -1.23456", "00000000"},
        {"\xE9  ", "       A", "A                 ", "A B C D E F G H I J ", "999999", "9999999.99",
         "  922337203685477.00", "  1.234567e2", "20240229"},
        {"A\xE9" "B", std::string("\0\0\0\0\0\0\0A", 8), "ABCDEFGHIJKLMNOP  ", std::string("ABCDEFGHIJKLMNOP\0\0\0\0", 20), "    +7", "  12.3456 ",
         "  12345678901234567 ", std::string("     12.5\0\0\0", 12), "20230229"},
        {"AB ", "ABCDEFG ", "ABCDEFGHIJKLMNOPQ ", "ABCDEFGH            ", "  1 2 ", "   1,234.5", "  -0.000000000000001",
         "\t12.50      ", "2024 1 1"},
        {"ABC", " \xE9      ", "\x80" "                 ", "                   \x80", "   12.", "   (12.50)",
         "   00000000000000099", "           .", "00010101"},
        {"A B", "ABCDEFG\xE9", "ABCDEFG\xE9" "          ", std::string(20, '\0'), "     -", "   12.34.5",
         " 99999999999999.9999", "      1.2345", "99991231"},
        // numbers that fill their field, each followed by a field that begins with a point
        {"ABC", "ABCDEFGH", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQRST", "123456", ".123456789",
         ".0000000000000000001", ".12345678901", "20240101"},
    };
    Maker make;
    // These widths and those in the loop for the numbers repeat the order of def.fields and must
    // change with it.
    const int widths[] = {3, 8, 18, 20};
    for (int r = 0; r < 3000; ++r) {
        std::vector<std::string> row;
        for (int w : widths) row.push_back(make.text(w));
        for (int w : {6, 10, 20, 12}) row.push_back(make.number(w));
        row.push_back(make.date());
        rows.push_back(row);
    }
    const std::string path = dir.file("FOREIGN.dbf");
    dbf::createTable(path, def);
    {
        dbf::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("FOREIGN");
        t.open();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            t.append();
            t.post();
        }
    }
    auto bytes = dbftest::readBytes(path);
    const std::size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    const std::size_t length = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t at = header + i * length + 1;
        for (std::size_t f = 0; f < def.fields.size(); ++f) {
            // The write position moves on by the size of each text, so one of the wrong width
            // would push the rest of the record out of place. The test stops here instead of
            // writing such a file.
            ASSERT_EQ(rows[i][f].size(), static_cast<std::size_t>(def.fields[f].width)) << i << " " << f;
            std::memcpy(bytes.data() + at, rows[i][f].data(), rows[i][f].size());
            at += rows[i][f].size();
        }
    }
    dbftest::writeBytes(path, bytes);

    dbf::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("FOREIGN");
    t.open();
    std::size_t i = 0;
    // True only when the read throws with kind ValueDoesNotFit. A read that returns a value, or
    // fails with another kind, gives false and so fails the check.
    const auto refused = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const dbf::Error& e) {
            return e.kind() == ErrorKind::ValueDoesNotFit;
        }
        return false;
    };
    // Table and rows advance together: records come back in the order in which they were appended.
    // Records 0 to 8 are the fixed rows, later ones come from Maker.
    for (t.first(); !t.eof(); t.next(), ++i) {
        const auto& row = rows[i];
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE("record " + std::to_string(i) + " text " + std::to_string(f) + " [" + row[f] + "]");
            EXPECT_EQ(t.field(f).asString(), utf8(trimmed(row[f], false)));
        }
        for (int f = 4; f < 8; ++f) {
            SCOPED_TRACE("record " + std::to_string(i) + " number [" + row[f] + "]");
            // The two reads are judged separately, since one text can be a good number and still
            // be too large for an amount, such as 12345678901234567.
            if (const auto v = number(row[f]))
                EXPECT_EQ(t.field(f).asFloat(), *v);
            else
                EXPECT_TRUE(refused([&] { t.field(f).asFloat(); }));
            if (const auto a = amount(row[f]))
                EXPECT_EQ(t.field(f).asAmount(), *a);
            else
                EXPECT_TRUE(refused([&] { t.field(f).asAmount(); }));
        }
        SCOPED_TRACE("record " + std::to_string(i) + " date [" + row[8] + "]");
        if (const auto d = date(row[8]))
            EXPECT_EQ(t.field(8).asDate(), *d);
        else
            EXPECT_TRUE(refused([&] { t.field(8).asDate(); }));
    }
    // Without this, a loop that ended early would pass with the remaining rows unread.
    EXPECT_EQ(i, rows.size());
}

// The usual texts of a number field are read exactly on the short way, without a double; any other
// text is left to the long way (nullopt), never read as some other amount.
TEST(PlainAmounts, UsualTextsReadExactlyAndTheRestLeftToTheLongWay) {
    using core::Amount;
    struct Case {
        // For 12.34 the count is 12 times 10000 plus 34 times 100, which is 123400. A blank text
        // is a usual one and gives zero, whereas a lone sign or point gives nullopt.
        std::string text;
        std::optional<std::int64_t> raw;  // ten-thousandths; nullopt: not a usual text
    } cases[] = {
        {"     12.34", 123400},
        {"12345678", 123456780000},          // eight digits, no blank
        {"        12", 120000},              // a word of blanks, then the number
        {"                1", 10000},        // two words of blanks
        {"  -.5", -5000},
        {"+7", 70000},
        {"5.", 50000},
        {"-0.00", 0},
        {"   1.2345", 12345},
        {"12  ", 120000},                    // blanks and NULs after it
        {std::string("12\0\0", 4), 120000},
        {"     ", 0},                        // blank
        {std::string("\0\0\0", 3), 0},
        {"", 0},
        {"0000000000000000012", 120000},     // nineteen digits
        {"922337203685476.9999", 9223372036854769999},
        {"   12.34567", std::nullopt},       // a fifth decimal: rounded the long way
        {"922337203685477", std::nullopt},   // more dollars than the count holds
        {"00000000000000000012", std::nullopt},  // twenty digits
        {"1,234.50", std::nullopt},
        {"(12.50)", std::nullopt},
        {"1e3", std::nullopt},
        {"\t12", std::nullopt},
        {std::string("\0" "12", 3), std::nullopt},
        {"1:5", std::nullopt},
        {"1/5", std::nullopt},
        {"  1 2", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"12x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        const auto a = dbf::keys::plainAmount(c.text);
        // Stops the test when only one side holds a value, so both are known to be present when
        // they are dereferenced below.
        ASSERT_EQ(a.has_value(), c.raw.has_value());
        if (a) {
            EXPECT_EQ(*a, Amount::fromRaw(*c.raw));
        }
    }
}

TEST_F(Values, AmountsReadExactly) {
    // Called for its effect: it leaves the table on the stored record. As a double, 0.29 times 100
    // falls just short of 29, so cutting it off would lose a cent; the amount must come from the
    // digits.
    roundTrip("AMT", [](dbf::Field f) { f.setString("0.29"); });
    EXPECT_EQ(t.field("AMT").asAmount(), core::Amount::fromCents(29));
    EXPECT_DOUBLE_EQ(t.field("AMT").asFloat(), 0.29);
    roundTrip("RATE", [](dbf::Field f) { f.setAmount(core::Amount::fromRaw(-10001)); });
    EXPECT_EQ(t.field("RATE").asString(), "-1.0001");
    EXPECT_EQ(t.field("RATE").asAmount(), core::Amount::fromRaw(-10001));
}

TEST_F(Values, EmptyFieldsReadAsTheirEmptyValues) {
    // Posted without setting a field, so all six are blank in the file.
    t.append();
    t.post();
    EXPECT_EQ(t.field("AMT").asFloat(), 0.0);
    EXPECT_EQ(t.field("CNT").asInteger(), 0);
    EXPECT_EQ(t.field("AMT").asAmount(), core::Amount());
    EXPECT_FALSE(t.field("FLAG").asBoolean());
    EXPECT_TRUE(t.field("WHEN").asDate().isEmpty());
    // An empty date and the null date are two different values: a blank field gives the empty one.
    EXPECT_FALSE(t.field("WHEN").asDate().isNull());
    EXPECT_EQ(t.field("WHEN").asString(), "");
    EXPECT_TRUE(t.field("TEXT").isNull());
    EXPECT_EQ(t.field("AMT").asString(), "");
}

TEST_F(Values, DatesAndLogicalsRoundTrip) {
    EXPECT_EQ(roundTrip("WHEN", [](dbf::Field f) { f.setDate(core::Date::fromYmd(2024, 2, 29)); }), "02/29/2024");
    EXPECT_EQ(t.field("WHEN").asDate(), core::Date::fromYmd(2024, 2, 29));
    // The null date is written as an ordinary day, 1 January 2000, and is recognised as null again
    // when read back. It is not a blank field.
    EXPECT_EQ(roundTrip("WHEN", [](dbf::Field f) { f.setDate(core::Date::nullDate()); }), "01/01/2000");
    EXPECT_TRUE(t.field("WHEN").asDate().isNull());
    // The text is read month first, so this is 7 March, and single digits come back padded to two.
    EXPECT_EQ(roundTrip("WHEN", [](dbf::Field f) { f.setString("3/7/2023"); }), "03/07/2023");
    EXPECT_EQ(roundTrip("FLAG", [](dbf::Field f) { f.setBoolean(true); }), "True");
    EXPECT_TRUE(t.field("FLAG").asBoolean());
    EXPECT_EQ(roundTrip("FLAG", [](dbf::Field f) { f.setString("F"); }), "False");
}

TEST_F(Values, FieldNamesIgnoreCaseAndUnknownNamesFail) {
    t.append();
    t.field("text").setString("x");
    t.field("Amt").setFloat(1);
    // Indexes count from zero in the order of the definition, and looking one up ignores case just
    // as field() does.
    EXPECT_EQ(t.fieldIndex("when"), 4);
    try {
        t.field("NOPE");
        ADD_FAILURE();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::UnknownField);
        EXPECT_NE(std::string(e.what()).find("VALUES.dbf"), std::string::npos);
    }
}

TEST_F(Values, WritingOutsideEditAndReadingWithoutRecordFail) {
    // Has to run before the append below, while the table still has no records.
    EXPECT_THROW(t.field("TEXT").asString(), dbf::Error);  // empty table: no current record
    // The post ends the append, which leaves a current record that can be read but not written to,
    // so the refusal comes from the state and not from a lack of records.
    t.append();
    t.post();
    try {
        t.field("TEXT").setString("x");
        ADD_FAILURE();
    } catch (const dbf::Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::WrongState);
    }
}

TEST_F(Values, HeaderIsDbaseCompatible) {
    t.append();
    t.field("TEXT").setString("A");
    t.post();
    // Read while the table is still open, so post must already have written the record, the count
    // in the header and the end mark to the file.
    const auto b = dbftest::readBytes(path);
    ASSERT_GT(b.size(), 32u);
    EXPECT_EQ(b[0], 0x03);
    EXPECT_EQ(b[4], 1);  // record count
    const int headerLength = static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8;
    // 32 bytes of fixed header, 32 for each of the six fields and one closing byte make 225. That
    // is above 127, so the low byte would turn negative where char is signed, but for the cast
    // above.
    EXPECT_EQ(headerLength, 32 + 6 * 32 + 1);
    EXPECT_EQ(b[headerLength - 1], 0x0D);
    EXPECT_EQ(b[29], 0x03);  // Windows ANSI
    EXPECT_EQ(b[28], 0);     // no production index
    EXPECT_EQ(b.back(), 0x1A);
    const int recordLength = static_cast<unsigned char>(b[10]) | static_cast<unsigned char>(b[11]) << 8;
    // 225 for the header, 40 for the one record and 1 for the end mark: 266 bytes, with nothing
    // after them.
    EXPECT_EQ(b.size(), static_cast<std::size_t>(headerLength + recordLength + 1));
    EXPECT_EQ(dbf::readFieldDefs(path).size(), 6u);
    EXPECT_EQ(dbf::readFieldDefs(path)[3].decimals, 4);
}

}  // namespace
