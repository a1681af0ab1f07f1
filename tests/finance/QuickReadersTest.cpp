// The bank-export readers without windows: the text of the files (marks, line ends, code pages), dates
// and amounts as the exports write them, Quicken QIF and QuickBooks report files read whole into
// transactions or refused with every problem named by line and field.
#include <gtest/gtest.h>

#include "Money.h"
#include "finance/QifReader.h"
#include "finance/QuickBooksReader.h"

using core::Date;
using namespace finance;
using fintest::amt;
using fintest::day;

namespace {

// Lines joined with CR LF, as the Windows exports end them.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

std::string problemsOf(const std::vector<ImportProblem>& problems) {
    std::string s;
    for (const auto& p : problems) s += p.text() + "\n";
    return s;
}

TEST(ImportText, LineEndsMarksAndCodePages) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        const char* encoding;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}, "Windows-1252"},
        {"a\nb", {"a", "b"}, "Windows-1252"},         // the last line without a line end still counts
        {"a\rb\r\r", {"a", "b", ""}, "Windows-1252"},  // old Mac line ends; an empty line is a line
        {"\xEF\xBB\xBFPay\r\n", {"Pay"}, "UTF-8"},
        {"\xEF\xBB\xBFO\x92" "Brien\r\n", {"O\xE2\x80\x99" "Brien"}, "Windows-1252"},  // a mark over 1252 bytes
        {"Caf\xE9 \x80" "5\r\n", {"Caf\xC3\xA9 \xE2\x82\xAC" "5"}, "Windows-1252"},
        {"Caf\xC3\xA9\n", {"Caf\xC3\xA9"}, "UTF-8"},
        {std::string("\xFF\xFE" "A\0\xE9\0\r\0\n\0B\0", 12), {"A\xC3\xA9", "B"}, "UTF-16"},
        {std::string("\xFE\xFF\0A\0\n", 6), {"A"}, "UTF-16"},
        {"", {}, "Windows-1252"},
    };
    for (const Case& c : cases) {
        std::string encoding;
        EXPECT_EQ(importLines(c.bytes, &encoding), c.lines) << c.bytes;
        EXPECT_EQ(encoding, c.encoding) << c.bytes;
    }
}

TEST(ImportText, DatesAreMovedByWholeYearsIntoTheKeptYears) {
    const Date from1990 = Date::fromYmd(1990, 1, 1);
    struct Case {
        const char* text;
        std::optional<Date> expected;
    };
    const Case cases[] = {
        {"1/15'24", day(1, 15)},              // Quicken's apostrophe before a year of this century
        {" 1/ 5' 4", day(1, 5, 2004)},         // and its blanks
        {"01/15/2024", day(1, 15)},
        {"1-15-2024", day(1, 15)},
        {"12/31/99", day(12, 31, 1999)},
        {"01/15/1924", day(1, 15, 2024)},      // the day of the month stays
        {"02/29/1924", day(2, 29, 2024)},
        {"06/01/2069", std::nullopt},          // a century earlier is still outside the kept years
        {"1/1/2051", std::nullopt},
        {"01/01/2050", day(1, 1, 2050)},
        {"1/1/90", day(1, 1, 1990)},           // the first day kept
        {"01/15/2124", day(1, 15)},            // a century later comes back
        {"2/30/24", std::nullopt},
        {"13/01/24", std::nullopt},
        {"1/15/024", std::nullopt},
        {"1/15", std::nullopt},
        {"1/15/", std::nullopt},               // no year is no year 1900
        {"1//2024", std::nullopt},
        {"1.5/2/2024", std::nullopt},
        {"", std::nullopt},
        {"Jan 15 2024", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(readImportDate(c.text, from1990, &why), c.expected) << c.text;
        EXPECT_EQ(why.empty(), c.expected.has_value()) << c.text;
    }
    // Why a date is refused: not written as one (a part left out or not two digits, a year of three),
    // no day of the calendar, or outside the kept years.
    const std::pair<const char*, const char*> refused[] = {
        {"1//2024", "is not a date (month/day/year)"},
        {"x/15/2024", "is not a date (month/day/year)"},
        {"1/x/2024", "is not a date (month/day/year)"},
        {"001/15/2024", "is not a date (month/day/year)"},
        {"1/015/2024", "is not a date (month/day/year)"},
        {"1/15/024", "is not a date (month/day/year)"},
        {"2/30/24", "is not a day of the calendar"},
        {"1/1/2051", "is outside the years 1990 to 2050"},
    };
    for (const auto& [text, reason] : refused) {
        std::string why;
        EXPECT_FALSE(readImportDate(text, from1990, &why)) << text;
        EXPECT_EQ(why, reason) << text;
    }
}

// The checks reader keeps its dates from 2000 on: a date before that moves a century later only when
// the later date is still one of the kept years, so a check written in the 1990s keeps its own year
// instead of becoming a check of the 2090s.
TEST(ImportText, AChecksDateBefore2000MovesOnlyIntoTheKeptYears) {
    const Date from2000 = Date::fromYmd(2000, 1, 1);
    const std::pair<const char*, Date> cases[] = {
        {"1/15/05", day(1, 15, 2005)},     // two digits: 1905, a century later
        {"01/15/1924", day(1, 15, 2024)},
        {"12/31/99", day(12, 31, 1999)},   // 2099 is past the kept years: 1999 stays
        {"06/30/1995", day(6, 30, 1995)},
        {"1/1/2000", day(1, 1, 2000)},
    };
    for (const auto& [text, expected] : cases) {
        std::string why;
        EXPECT_EQ(readImportDate(text, from2000, &why), expected) << text;
        EXPECT_EQ(why, "") << text;
    }
}

// A check number is a whole number of at most six digits, blanks around allowed; blank is 0.
TEST(ImportText, CheckNumbers) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1001", 1001},
        {"", 0},
        {" 42 ", 42},
        {"999999", 999999},
        {"1000000", std::nullopt},
        {"1.5", std::nullopt},
        {"12 3", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"ATM", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(readImportCheckNumber(text), number) << text;
    // QuickBooks tells a number that is not one without a date; Quicken with the item's date.
    EXPECT_EQ(checkNumberMessage("ATM", ""),
              "THE CHECK NUMBER ( ATM ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED.\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(checkNumberMessage("ATM", "01/19/2024"),
              "THE CHECK NUMBER ( ATM ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED.\n\r\rTHE ITEM IS DATED "
              "01/19/2024\n\rPLEASE MAKE A NOTE AND CHECK IT.\n\r\rCLICK 'OK' TO CONTINUE.");
}

TEST(ImportText, AmountsKeepTheirSign) {
    struct Case {
        const char* text;
        std::optional<core::Amount> expected;
    };
    const Case cases[] = {
        {"-1,234.56", amt("-1234.56")}, {"1234.56", amt("1234.56")}, {" +5 ", amt("5")},
        {"(12.00)", amt("-12")},        {"1.005", amt("1.01")},       {"-0.004", amt("0")},
        {"999999999.99", amt("999999999.99")},
        {"1000000000", std::nullopt},   {"12.34567", std::nullopt},   {"1.2.3", std::nullopt},
        {"", std::nullopt},             {"-", std::nullopt},          {"1e5", std::nullopt},
        {"$12", std::nullopt},          {"--5", std::nullopt},        {"(12", std::nullopt},
        {"12)", std::nullopt},          {"()", std::nullopt},         {"(1,234.56)", amt("-1234.56")},
        {".", std::nullopt},            {"-,.", std::nullopt},        {"1..5", std::nullopt},
        {"2.0001", amt("2")},           // four decimals are taken
    };
    for (const Case& c : cases) EXPECT_EQ(readImportAmount(c.text), c.expected) << c.text;
}

TEST(ImportText, TheRecordedAmountFollowsTheDirectionOfItsCode) {
    struct Case {
        const char* amount;
        const char* code;
        SignRule rule;
        const char* recorded;
    };
    const Case cases[] = {
        {"-1234.56", "99", SignRule::BySign, "1234.56"},   // a check paid out
        {"-1234.56", "00", SignRule::BySign, "-1234.56"},  // money out under a game deposit
        {"500", "90", SignRule::BySign, "500"},
        {"500", " K", SignRule::BySign, "-500"},           // a refund of an expense
        {"-20", " L", SignRule::BySign, "20"},
        {"-7", "5B", SignRule::BySign, "7"},               // a value that moves no money
        {"-7", "ZZ", SignRule::BySign, "7"},
        {"-100", "99", SignRule::MoneyOut, "100"},
        {"100", "99", SignRule::MoneyOut, "100"},
        {"100", "00", SignRule::MoneyOut, "-100"},
        {"-100", "23", SignRule::MoneyOut, "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordedAmount(amt(c.amount), c.code, c.rule), amt(c.recorded)) << c.amount << " " << c.code;
    EXPECT_EQ(defaultUseLine(amt("-1")), "99");
    EXPECT_EQ(defaultUseLine(amt("1")), "90");
}

// ---- Quicken ----

TEST(QifReader, AGoodFileGivesEveryTransactionWithItsOwnFields) {
    const std::string file = "\xEF\xBB\xBF" + crlf({
        "!Type:Bank",
        "D1/15'24", "T-1,234.56", "CX", "N1001", "PAcme Supply, Inc.", "MInvoice 7", "LSupplies:Site 2", "^",
        "D1/16'24", "T-40.00", "PBank fee", "^",          // a withdrawal without a number
        "D01/17/2024", "T250.00", "NDEP", "C", "^",        // a deposit, outstanding
        "D1/18'24", "T-75.10", "NEFT", "PPower Co", "^",
        "D1/19'24", "T-5.00", "NATM", "UExtra", "^",
    }) + "D1/20'24\r\nT-1.00\r\nPLast one";                 // no "^" and no line end after the last line
    const QifRead r = readQif(file);
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    ASSERT_EQ(r.transactions.size(), 6u);

    const ImportTransaction& check = r.transactions[0];
    EXPECT_EQ(check.line, 2);
    EXPECT_EQ(check.date, day(1, 15));
    EXPECT_EQ(check.amount, amt("-1234.56"));
    EXPECT_EQ(check.number, 1001);
    EXPECT_EQ(check.status, " ");
    EXPECT_EQ(check.payee, "Acme Supply, Inc.");
    EXPECT_EQ(check.memo, "Invoice 7");
    EXPECT_EQ(check.category, "Supplies");
    EXPECT_EQ(check.subAccount, "Site 2");

    const ImportTransaction& fee = r.transactions[1];
    EXPECT_EQ(fee.amount, amt("-40"));
    EXPECT_EQ(fee.number, 0);
    EXPECT_EQ(fee.memo, "");       // nothing of the transaction before
    EXPECT_EQ(fee.category, "");
    EXPECT_EQ(fee.status, "*");    // no status in Quicken: not through the bank yet

    const ImportTransaction& dep = r.transactions[2];
    EXPECT_TRUE(dep.deposit);
    EXPECT_EQ(dep.number, 0);
    EXPECT_EQ(dep.payee, "");
    EXPECT_EQ(dep.status, "*");
    EXPECT_TRUE(dep.notes.empty());

    EXPECT_EQ(r.transactions[3].status, "#");
    EXPECT_EQ(r.transactions[3].number, 0);
    EXPECT_TRUE(r.transactions[3].notes.empty());

    ASSERT_EQ(r.transactions[4].notes.size(), 1u);  // "ATM" is no number: 0, told when shown
    EXPECT_NE(r.transactions[4].notes[0].find("THE CHECK NUMBER ( ATM ) IS NOT A NUMBER"), std::string::npos);
    EXPECT_NE(r.transactions[4].notes[0].find("THE ITEM IS DATED 01/19/2024"), std::string::npos);

    EXPECT_EQ(r.transactions[5].payee, "Last one");
    EXPECT_EQ(r.transactions[5].amount, amt("-1"));
    EXPECT_EQ(r.lines.size(), 31u);
}

TEST(QifReader, BadFilesAreRefusedWithEveryProblemNamed) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"empty", "\r\n\r\n", {"the file is empty."}},
        {"investment account", crlf({"!Type:Invst", "D1/1'24", "T1", "^"}),
         {"line 1, !Type: the first line \"!Type:Invst\" is not the header of a bank or checking account (!Type:Bank)."}},
        {"bad date in the middle",
         crlf({"!Type:Bank", "D1/2'24", "T-1", "^", "D1/32'24", "T-2", "^", "D1/3'24", "T-3", "^"}),
         {"line 5, D (date): \"1/32'24\" is not a day of the calendar."}},
        {"bad amount and missing date",
         crlf({"!type:CHECKING", "D1/2'24", "T12,34x", "^", "T-2", "PNo date", "^"}),
         {"line 3, T (amount): \"12,34x\" is not an amount.", "line 5, D (date): the transaction has no date."}},
        {"missing amount at the end", crlf({"!Type:Bank", "D1/2'24", "PNo amount"}),
         {"line 2, T (amount): the transaction has no amount."}},
        {"a long first line is shown by its first 40 characters",
         crlf({"  !Option:AutoSwitch plus forty more characters", "D1/1'24", "T1", "^"}),
         {"line 1, !Type: the first line \"!Option:AutoSwitch plus forty more chara\" is not the header of a "
          "bank or checking account (!Type:Bank)."}},
    };
    for (const Case& c : cases) {
        const QifRead r = readQif(c.file);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.transactions.empty() || !r.ok()) << c.name;
        std::vector<std::string> texts;
        for (const auto& p : r.problems) texts.push_back(p.text());
        EXPECT_EQ(texts, c.problems) << c.name;
    }
    EXPECT_TRUE(readQif("").empty);
    EXPECT_TRUE(readQif("!Type:Cash\n").notBank);
}

TEST(QifReader, AnotherSectionEndsTheBankTransactions) {
    const QifRead r = readQif(crlf({"!Type:Bank", "D1/2'24", "T-1", "N7", "^", "D1/3'24", "T-2", "N8",
                                    "!Type:Cat", "NSupplies", "^"}));
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    ASSERT_EQ(r.transactions.size(), 2u);       // the open one ends at the header
    EXPECT_EQ(r.transactions[1].number, 8);
    EXPECT_EQ(r.otherSectionLine, 9);
    EXPECT_NE(otherSectionNote(r).find("LINE 9 (\"!Type:Cat\")"), std::string::npos);

    // A long header of the next section is named by its first 40 characters.
    const QifRead longer = readQif(crlf({"!Type:Bank", "D1/2'24", "T-1", "^",
                                         "!Type:Memorized transactions of the household account"}));
    ASSERT_TRUE(longer.ok()) << problemsOf(longer.problems);
    EXPECT_EQ(longer.otherSection, "!Type:Memorized transactions of the hous");
    EXPECT_NE(otherSectionNote(longer).find("LINE 5 (\"!Type:Memorized transactions of the hous\")"),
              std::string::npos);
}

TEST(QifReader, AnUnexpectedLetterIsToldAndTheReadingGoesOn) {
    const QifRead r = readQif(crlf({"!Type:Bank", "D1/2'24", "T-1", "FReimbursable", "S", "$1", "^"}));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.transactions.size(), 1u);
    EXPECT_EQ(r.transactions[0].notes, std::vector<std::string>{unexpectedLetterMessage("F")});
}

TEST(QifReader, AnEmptyLineIsToldAsALineWithoutACodeLetterAndRefusesNothing) {
    // Empty lines after the header, inside a transaction, between two and at the end; a line of spaces
    // is the unused " " code.
    const QifRead r = readQif(crlf({"!Type:Bank", "", "D1/2'24", "T-1", "", "N7", "^", "", "", "   ",
                                    "D1/3'24", "T-2", "^", "", ""}));
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    ASSERT_EQ(r.transactions.size(), 2u);
    const std::string told = unexpectedLetterMessage("");
    EXPECT_EQ(told.substr(0, 46), "THE QUICKEN CODE LETTER (  ) WAS NOT EXPECTED.");
    // the one after the header and the one inside, with the first transaction
    EXPECT_EQ(r.transactions[0].notes, (std::vector<std::string>{told, told}));
    EXPECT_EQ(r.transactions[0].number, 7);
    EXPECT_EQ(r.transactions[0].line, 3);
    // the two between, with the transaction they come before; the ones at the end with none
    EXPECT_EQ(r.transactions[1].notes, (std::vector<std::string>{told, told}));
    EXPECT_EQ(r.transactions[1].amount, amt("-2"));
    EXPECT_EQ(r.transactions[1].line, 11);
}

// ---- QuickBooks ----

const char* kChecksHeader = ",\"Type\",\"Date\",\"Num\",\"Name\",\"Memo\",\"Account\",\"Class\",\"Clr\",\"Split\",\"Amount\",\"Balance\"";

TEST(QuickBooksReader, AChecksReportGivesItsChecksAndSkipsOtherTypes) {
    const std::string file = crlf({
        kChecksHeader,
        ",\"Checking\",,,,,,,,,,",                       // a heading: passed over
        ",\"Check\",\"01/05/2024\",\"1001\",\"Smith, Jones & Co\",\"Rent \"\"Jan\"\"\",\"Checking\",\"Site 1\",\"X\",\"6100 - Supplies\",\"-1,250.00\",\"8,750.00\"",
        ",\"Deposit\",\"01/06/2024\",\"\",\"Bar\",\"\",\"Checking\",\"\",\"\",\"Sales\",\"500.00\",\"9,250.00\"",
        ",\"Bill Pmt -Check\",\"01/07/2024\",\"\",\"Power Co\",,\"Checking\",,,\"Utilities:Site 3\",-80.5,9169.50",
        ",\"Payment\",\"01/08/2024\",\"EFT\",\"\",\"Gas card\",\"Checking\",,,\"Fuel\",-1,",
        ",\"Total Checking\",,,,,,,,,\"-831.50\",",        // a total: passed over
    });
    const QuickBooksRead r = readQuickBooks(file, QuickBooksKind::Checks);
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    EXPECT_TRUE(r.columns.type && r.columns.clr && r.columns.split && r.columns.balance);
    ASSERT_EQ(r.transactions.size(), 3u);
    const ImportTransaction& c = r.transactions[0];
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.type, "Check");
    EXPECT_EQ(c.date, day(1, 5));
    EXPECT_EQ(c.number, 1001);
    EXPECT_EQ(c.payee, "Smith, Jones & Co");
    EXPECT_EQ(c.memo, "Rent \"Jan\"");
    EXPECT_EQ(c.status, " ");
    EXPECT_EQ(c.category, "6100");
    EXPECT_EQ(c.subAccount, "Supplies");
    EXPECT_EQ(c.amount, amt("-1250"));
    EXPECT_EQ(r.transactions[1].type, "Bill Pmt -Check");
    EXPECT_EQ(r.transactions[1].category, "Utilities");
    EXPECT_EQ(r.transactions[1].subAccount, "Site 3");
    EXPECT_EQ(r.transactions[1].status, "*");
    EXPECT_EQ(r.transactions[1].number, 0);
    EXPECT_EQ(r.transactions[2].notes.size(), 1u);  // "EFT" is no number here
    EXPECT_EQ(r.transactions[2].payee, "");          // only a deposit takes its memo for a missing name
    EXPECT_EQ(r.transactions[2].memo, "Gas card");
    EXPECT_EQ(r.skippedLines, std::vector<int>{4});
    EXPECT_NE(skippedNote(r).find("1 LINE(S)"), std::string::npos);
}

TEST(QuickBooksReader, ColumnsAreFoundByTheirNames) {
    // No Class and no Clr, and the columns in another order: each value is still read from its own.
    const QuickBooksRead r = readQuickBooks(crlf({"\"Amount\",\"Date\",\"Name\",\"Type\",\"Split\"",
                                                  "\"-12.00\",\"2/3/2024\",\"Ace\",\"Check\",\"Postage\""}),
                                            QuickBooksKind::Checks);
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    EXPECT_FALSE(r.columns.cls || r.columns.clr || r.columns.num);
    ASSERT_EQ(r.transactions.size(), 1u);
    EXPECT_EQ(r.transactions[0].amount, amt("-12"));
    EXPECT_EQ(r.transactions[0].date, day(2, 3));
    EXPECT_EQ(r.transactions[0].payee, "Ace");
    EXPECT_EQ(r.transactions[0].category, "Postage");
    EXPECT_EQ(r.transactions[0].status, "*");

    // Without a Split column the amount is still the Amount column's.
    const QuickBooksRead noSplit = readQuickBooks(
        crlf({"\"Type\",\"Date\",\"Num\",\"Name\",\"Amount\"", "\"Check\",\"02/03/2024\",\"12\",\"Ace\",\"-7.25\""}),
        QuickBooksKind::Checks);
    ASSERT_EQ(noSplit.transactions.size(), 1u);
    EXPECT_EQ(noSplit.transactions[0].amount, amt("-7.25"));
    EXPECT_EQ(noSplit.transactions[0].category, "");

    // "Cl" names the Clr column; of two names beginning with "Memo" the first counts; a column of
    // another name is none of the eleven, so without a "Balance" no Balance column is present.
    const QuickBooksRead other = readQuickBooks(
        crlf({"\"Memo\",\"Type\",\"Date\",\"Cl\",\"Debit\",\"Amount\",\"Memo/Description\"",
              "\"Rent\",\"Check\",\"2/3/2024\",\"X\",\"9\",\"-12.00\",\"Hall\""}),
        QuickBooksKind::Checks);
    ASSERT_TRUE(other.ok()) << problemsOf(other.problems);
    ASSERT_EQ(other.transactions.size(), 1u);
    EXPECT_EQ(other.transactions[0].memo, "Rent");
    EXPECT_EQ(other.transactions[0].status, " ");
    EXPECT_EQ(other.transactions[0].amount, amt("-12"));
    const QuickBooksColumns& c = other.columns;
    EXPECT_EQ((std::vector<bool>{c.type, c.date, c.num, c.name, c.memo, c.account, c.cls, c.clr, c.split, c.amount,
                                 c.balance}),
              (std::vector<bool>{true, true, false, false, true, false, false, true, false, true, false}));
}

TEST(QuickBooksReader, DepositsAndPaychecks) {
    const QuickBooksRead dep = readQuickBooks(
        crlf({"\"Type\",\"Date\",\"Name\",\"Memo\",\"Split\",\"Amount\"",
              "\"Deposit\",\"03/01/2024\",\"\",\"Pull-tab cash\",\"Games:Site 1\",\"1,000.00\"",
              "\"Deposit\",\"03/02/2024\",\"Bank\",\"Returned item\",\"Fees\",\"-25.00\""}),
        QuickBooksKind::Deposits);
    ASSERT_TRUE(dep.ok()) << problemsOf(dep.problems);
    ASSERT_EQ(dep.transactions.size(), 2u);
    EXPECT_EQ(dep.transactions[0].payee, "Pull-tab cash");  // no Name: the memo is the payee
    EXPECT_EQ(dep.transactions[0].memo, "");
    EXPECT_EQ(dep.transactions[0].category, "Games");
    EXPECT_EQ(dep.transactions[1].amount, amt("-25"));

    const QuickBooksRead pay = readQuickBooks(
        crlf({"\"Type\",\"Date\",\"Num\",\"Name\",\"Account\",\"Class\",\"Amount\"",
              "\"Paycheck\",\"03/15/2024\",\"501\",\"Lee\",\"Wages:Site 1\",\"Hall\",\"-400.00\"",
              "\"General Journal\",\"03/15/2024\",\"\",\"\",\"Wages\",\"\",\"10.00\"",
              "\"Liability Check\",\"03/16/2024\",\"502\",\"IRS\",\"Payroll Taxes\",\"\",\"-90.00\""}),
        QuickBooksKind::Paychecks);
    ASSERT_TRUE(pay.ok()) << problemsOf(pay.problems);
    ASSERT_EQ(pay.transactions.size(), 2u);  // the journal line between them is skipped
    EXPECT_EQ(pay.transactions[0].category, "Wages");
    EXPECT_EQ(pay.transactions[0].subAccount, "Site 1");
    EXPECT_EQ(pay.transactions[1].number, 502);
    EXPECT_EQ(pay.skippedLines, std::vector<int>{3});
}

// Each of the eleven columns is found by its name alone, also when it is the first column, and no
// other column is taken for present.
TEST(QuickBooksReader, EachColumnIsFoundWhereverItStands) {
    const char* names[] = {"Type",  "Date", "Num",   "Name",   "Memo",   "Account",
                           "Class", "Clr",  "Split", "Amount", "Balance"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string header = std::string("\"") + names[i] + "\",\"Open Balance\"";
        const QuickBooksColumns c = readQuickBooks(crlf({header.c_str()}), QuickBooksKind::Checks).columns;
        std::vector<bool> expected(std::size(names), false);
        expected[i] = true;
        EXPECT_EQ((std::vector<bool>{c.type, c.date, c.num, c.name, c.memo, c.account, c.cls, c.clr, c.split, c.amount,
                                     c.balance}),
                  expected)
            << names[i];
    }
}

// A report without a Type column: every row with a date is a transaction of the chosen kind, and a
// row without one (a total) is passed over.
TEST(QuickBooksReader, WithoutATypeColumnEveryDatedRowIsRead) {
    const QuickBooksRead r = readQuickBooks(crlf({"\"Date\",\"Num\",\"Name\",\"Amount\"",
                                                  "\"01/05/2024\",\"1001\",\"Ace\",\"-10.00\"",
                                                  "\"01/06/2024\",\"1002\",\"Bay\",\"-20.00\"",
                                                  "\"\",\"\",\"Total\",\"-30.00\""}),
                                            QuickBooksKind::Checks);
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    ASSERT_EQ(r.transactions.size(), 2u);
    EXPECT_EQ(r.transactions[0].payee, "Ace");
    EXPECT_EQ(r.transactions[1].number, 1002);
    EXPECT_EQ(r.transactions[1].amount, amt("-20"));
    EXPECT_TRUE(r.skippedLines.empty());
}

// The note on rows of another type names at most ten of their lines.
TEST(QuickBooksReader, TheSkippedNoteNamesAtMostTenLines) {
    const auto noteFor = [](int deposits) {
        std::vector<std::string> rows{"\"Type\",\"Date\",\"Amount\""};
        for (int i = 0; i < deposits; ++i) rows.push_back("\"Deposit\",\"1/2/2024\",\"5.00\"");
        rows.push_back("\"Check\",\"1/3/2024\",\"-1.00\"");
        std::string file;
        for (const auto& row : rows) file += row + "\r\n";
        const QuickBooksRead r = readQuickBooks(file, QuickBooksKind::Checks);
        EXPECT_EQ(r.transactions.size(), 1u);
        return skippedNote(r);
    };
    EXPECT_EQ(noteFor(0), "");
    EXPECT_EQ(noteFor(3),
              "3 LINE(S) OF ANOTHER TRANSACTION TYPE WILL BE SKIPPED (LINE 2, 3, 4).\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(noteFor(10), "10 LINE(S) OF ANOTHER TRANSACTION TYPE WILL BE SKIPPED (LINE 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                           "11).\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(noteFor(11), "11 LINE(S) OF ANOTHER TRANSACTION TYPE WILL BE SKIPPED (LINE 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                           "11, ...).\n\r\rCLICK 'OK' TO CONTINUE.");
}

// A report printed with two-digit years: each kind's dates are of this century.
TEST(QuickBooksReader, TwoDigitYearsAreReadInTheYearsKept) {
    const std::pair<QuickBooksKind, const char*> kinds[] = {
        {QuickBooksKind::Checks, "Check"},
        {QuickBooksKind::Deposits, "Deposit"},
        {QuickBooksKind::Paychecks, "Paycheck"},
    };
    for (const auto& [kind, type] : kinds) {
        const std::string row = std::string("\"") + type + "\",\"01/05/24\",\"-1.00\"";
        const QuickBooksRead r = readQuickBooks(crlf({"\"Type\",\"Date\",\"Amount\"", row.c_str()}), kind);
        ASSERT_TRUE(r.ok()) << type << "\n" << problemsOf(r.problems);
        ASSERT_EQ(r.transactions.size(), 1u) << type;
        EXPECT_EQ(r.transactions[0].date, day(1, 5)) << type;
    }
}

TEST(QuickBooksReader, BadFilesAreRefusedWithEveryProblemNamed) {
    struct Case {
        const char* name;
        std::string file;
        QuickBooksKind kind;
        std::vector<std::string> problems;
        bool mismatch = false;
    };
    const Case cases[] = {
        {"no date column", crlf({"\"Type\",\"Num\",\"Amount\"", "\"Check\",\"1\",\"-1\""}), QuickBooksKind::Checks,
         {"line 1, Date: the first line names no column \"Date\"."}},
        {"no amount column", crlf({"\"Type\",\"Date\"", "\"Check\",\"1/1/2024\""}), QuickBooksKind::Checks,
         {"line 1, Amount: the first line names no column \"Amount\"."}},
        {"bad date in the middle",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Check\",\"1/2/2024\",\"-1\"", "\"Check\",\"1/2/20245\",\"-2\"",
               "\"Check\",\"1/3/2024\",\"-3\""}),
         QuickBooksKind::Checks, {"line 3, Date: \"1/2/20245\" is not a date (month/day/year)."}},
        {"bad amount and open quote",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Check\",\"1/2/2024\",\"abc\"", "\"Check\",\"1/3/2024,-3"}),
         QuickBooksKind::Checks,
         {"line 2, Amount: \"abc\" is not an amount.", "line 3: a quoted field is not closed."}},
        {"deposits chosen for a checks file",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Check\",\"1/2/2024\",\"-1\""}), QuickBooksKind::Deposits,
         {"Type: the file holds no transaction of the chosen type."}, true},
        {"empty", "", QuickBooksKind::Checks, {"the file is empty."}},
        // Headings and totals alone, or rows of a type that is none of the six: no transaction at all.
        {"headings and a total only",
         crlf({kChecksHeader, ",\"Checking\",,,,,,,,,,", ",\"Total Checking\",,,,,,,,,\"0.00\","}),
         QuickBooksKind::Checks, {"Type: the file holds no transaction."}, true},
        {"a journal entry only", crlf({"\"Type\",\"Date\",\"Amount\"", "\"General Journal\",\"1/2/2024\",\"-1\""}),
         QuickBooksKind::Checks, {"Type: the file holds no transaction."}, true},
        // A dated check without an amount is no heading either.
        {"check without an amount",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Check\",\"1/2/2024\",\"\"", "\"Check\",\"1/3/2024\",\"-3\""}),
         QuickBooksKind::Checks, {"line 2, Amount: \"\" is not an amount."}},
        // A heading has neither date nor amount; a check with an amount and no date is no heading.
        {"check without a date",
         crlf({"\"Type\",\"Date\",\"Amount\"", "\"Check\",\"\",\"\"", "\"Check\",\"\",\"-5.00\""}),
         QuickBooksKind::Checks, {"line 3, Date: \"\" is not a date (month/day/year)."}},
        {"open quote in the first line", crlf({"\"Type\",\"Date\",\"Amount", "\"Check\",\"1/2/2024\",\"-1\""}),
         QuickBooksKind::Checks, {"line 1: a quoted column name is not closed."}},
        // A row whose columns slipped: four fields short, the Name landed in the Date column.
        {"deposit with a shifted row",
         crlf({kChecksHeader, ",\"Checking\",,,,,,,,,,",
               ",\"Deposit\",\"01/06/2024\",\"\",\"Bar\",\"\",\"Checking\",\"\",\"\",\"Sales\",\"500.00\",\"9,250.00\"",
               ",\"Deposit\",\"ng\",\"\",\"\",\"Sales:Site 1\",\"500.00\",\"9,250.00\""}),
         QuickBooksKind::Deposits,
         {"line 4: the line has 8 fields where the first line names 12 columns (a field is missing)."}},
        // An amount with a thousands comma and no quotes: -1 and a balance of 250.00, one field too
        // many. The row is refused, not taken as a check of -1.00; so is a total of the same kind.
        {"amount with an unquoted thousands comma",
         crlf({"\"Type\",\"Date\",\"Num\",\"Amount\",\"Balance\"", "\"Check\",\"1/2/2024\",\"101\",-5.00,95.00",
               "\"Check\",\"1/3/2024\",\"102\",-1,250.00,-1155.00", "\"Total\",,,-1,255.00,"}),
         QuickBooksKind::Checks,
         {"line 3: the line has 6 fields where the first line names 5 columns (a comma outside double quotes, as "
          "in an amount written -1,250.00, splits a field in two).",
          "line 4: the line has 6 fields where the first line names 5 columns (a comma outside double quotes, as "
          "in an amount written -1,250.00, splits a field in two)."}},
    };
    for (const Case& c : cases) {
        const QuickBooksRead r = readQuickBooks(c.file, c.kind);
        std::vector<std::string> texts;
        for (const auto& p : r.problems) texts.push_back(p.text());
        EXPECT_EQ(texts, c.problems) << c.name;
        EXPECT_EQ(r.mismatch, c.mismatch) << c.name;
        // A row named in a problem never comes back as a transaction.
        for (const auto& t : r.transactions)
            for (const auto& p : r.problems) EXPECT_NE(t.line, p.line) << c.name;
    }
}

// Empty lines and lines of blanks between the rows are passed over; every row keeps its own line.
TEST(QuickBooksReader, BlankLinesBetweenRowsArePassedOver) {
    const QuickBooksRead r = readQuickBooks(crlf({"\"Type\",\"Date\",\"Amount\"", "", "\"Check\",\"1/2/2024\",\"-1\"",
                                                  "   ", "\"Check\",\"1/3/2024\",\"-3\""}),
                                            QuickBooksKind::Checks);
    ASSERT_TRUE(r.ok()) << problemsOf(r.problems);
    ASSERT_EQ(r.transactions.size(), 2u);
    EXPECT_EQ(r.transactions[0].line, 3);
    EXPECT_EQ(r.transactions[1].line, 5);
    EXPECT_EQ(r.transactions[1].amount, amt("-3"));
    EXPECT_TRUE(r.skippedLines.empty());
}

TEST(QuickBooksReader, QuotedFieldsHoldCommasAndQuotes) {
    bool closed = false;
    EXPECT_EQ(splitCsvLine("\"a,b\",,\"c\"\"d\",e", &closed), (std::vector<std::string>{"a,b", "", "c\"d", "e"}));
    EXPECT_TRUE(closed);
    EXPECT_EQ(splitCsvLine("", &closed), std::vector<std::string>{""});
    splitCsvLine("\"open", &closed);
    EXPECT_FALSE(closed);
    // A quote opens quoting anywhere in a field, so an inch mark in a memo leaves the line unclosed.
    EXPECT_EQ(splitCsvLine("5\" pad,x", &closed), std::vector<std::string>{"5 pad,x"});
    EXPECT_FALSE(closed);
    // Without asking whether the quotes close.
    EXPECT_EQ(splitCsvLine("a,\"b,c\""), (std::vector<std::string>{"a", "b,c"}));
}

TEST(ImportText, TheRefusalNamesTheFileAndCutsALongList) {
    std::vector<ImportProblem> problems(20, ImportProblem{4, "Date", "bad."});
    const std::string m = refusalMessage("/x/Checks.prn", problems, 3);
    EXPECT_NE(m.find("THE FILE /x/Checks.prn CANNOT BE IMPORTED; NOTHING WAS RECORDED."), std::string::npos);
    EXPECT_NE(m.find("line 4, Date: bad."), std::string::npos);
    EXPECT_NE(m.find("... and 17 more."), std::string::npos);

    // One problem: the file and it alone.
    EXPECT_EQ(refusalMessage("Q.qif", {{0, "", "the file is empty."}}),
              "THE FILE Q.qif CANNOT BE IMPORTED; NOTHING WAS RECORDED.\n\rthe file is empty.\n\r\rCLICK 'OK' TO CONTINUE.");
    // As many problems as are shown: all of them, and nothing more.
    problems.resize(3);
    problems[2].line = 9;
    EXPECT_EQ(refusalMessage("Q.qif", problems, 3),
              "THE FILE Q.qif CANNOT BE IMPORTED; NOTHING WAS RECORDED.\n\rline 4, Date: bad.\n\rline 4, Date: bad."
              "\n\rline 9, Date: bad.\n\r\rCLICK 'OK' TO CONTINUE.");
    problems.push_back({12, "Amount", "none."});
    EXPECT_EQ(refusalMessage("Q.qif", problems, 3),
              "THE FILE Q.qif CANNOT BE IMPORTED; NOTHING WAS RECORDED.\n\rline 4, Date: bad.\n\rline 4, Date: bad."
              "\n\rline 9, Date: bad.\n\r... and 1 more.\n\r\rCLICK 'OK' TO CONTINUE.");
}

}  // namespace
