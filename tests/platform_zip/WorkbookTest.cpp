// The one-sheet workbook: its seven parts byte for byte against committed references, the archive
// opened by openpyxl, the shared strings' matching, and the save that keeps an old file until the
// new one is complete.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/shell/Files.h"
#include "platform/zip/Workbook.h"
#include "support/Command.h"
#include "support/WorkbookParts.h"

namespace {

using workbook::Cell;
using workbook::Workbook;

using test::readBytes;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Two rows: number cells whose text must stay as written, a text met twice, a text with every
// character XML escapes, and a row reaching column 27.
Workbook mixedSheet() {
    Workbook w("Sheet1");
    w.addRow({Cell::number("001"), Cell::string("Pull-tab"), Cell::number("-12.5"),
              Cell::string("Tom & Jerry's <\"best\">")});
    std::vector<Cell> second{Cell::string("Pull-tab")};
    for (int i = 1; i <= 25; ++i) second.push_back(Cell::number(std::to_string(i)));
    second.push_back(Cell::string("Last"));
    w.addRow(second);
    return w;
}

TEST(Workbook, PartsMatchReference) { test::expectWorkbookParts(mixedSheet().parts(), "mixed"); }

TEST(Workbook, ArchiveOpensInOpenpyxl) {
    const std::string py = test::pythonWithOpenpyxl();
    if (py.empty()) GTEST_SKIP() << "python3 with openpyxl is not installed";
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/mixed.xlsx";
    mixedSheet().save(path);
    const test::CommandResult r = test::dumpWorkbook(py, path);
    ASSERT_EQ(r.status, 0) << r.out;
    std::string want =
        "entries: [Content_Types].xml _rels/.rels xl/workbook.xml xl/_rels/workbook.xml.rels xl/styles.xml "
        "xl/worksheets/sheet1.xml xl/sharedStrings.xml\n"
        "methods: 8 8 8 8 8 8 8\n"
        "crc: ok\n"
        "sheets: Sheet1\n"
        "A1 n 1\nB1 s 'Pull-tab'\nC1 n -12.5\nD1 s 'Tom & Jerry\\'s <\"best\">'\n"
        "A2 s 'Pull-tab'\n";
    const std::string letters = "BCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < 25; ++i) want += std::string(1, letters[i]) + "2 n " + std::to_string(i + 1) + "\n";
    want += "AA2 s 'Last'\n";
    EXPECT_EQ(r.out, want);
}

TEST(Workbook, ColumnLettersAreBijectiveBase26) {
    const std::pair<int, const char*> cases[] = {{1, "A"},   {2, "B"},    {26, "Z"},   {27, "AA"},
                                                 {52, "AZ"}, {53, "BA"},  {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [column, letters] : cases) EXPECT_EQ(workbook::columnLetters(column), letters) << column;
}

// The sheet's shared strings part.
std::string sharedStrings(const Workbook& w) { return w.parts()[6].bytes; }

TEST(Workbook, CaseBlindMatchSharesTheFirstSpelling) {
    Workbook blind("S", workbook::TextMatch::IgnoreCase);
    Workbook exact("S");
    for (Workbook* w : {&blind, &exact}) {
        w->addRow({Cell::string("Ab12c"), Cell::string("AB12C"), Cell::string("\xC3\xA9t\xC3\xA9"),
                   Cell::string("\xC3\x89T\xC3\x89")});
    }
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                             "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" ";
    EXPECT_EQ(sharedStrings(blind), head + "count=\"2\" uniqueCount=\"2\">\r\n"
                                           "<si><t>Ab12c</t></si>\r\n<si><t>\xC3\xA9t\xC3\xA9</t></si>\r\n</sst>\r\n");
    EXPECT_EQ(sharedStrings(exact), head + "count=\"4\" uniqueCount=\"4\">\r\n<si><t>Ab12c</t></si>\r\n"
                                           "<si><t>AB12C</t></si>\r\n<si><t>\xC3\xA9t\xC3\xA9</t></si>\r\n"
                                           "<si><t>\xC3\x89T\xC3\x89</t></si>\r\n</sst>\r\n");
    // The second text of the row points at the first one's entry.
    EXPECT_NE(blind.parts()[5].bytes.find("<c r=\"B1\" t=\"s\"><v>0</v></c>"), std::string::npos);
}

TEST(Workbook, BlanksAtTheEndsOfATextAreKept) {
    Workbook w("S");
    w.addRow({Cell::string(" lead"), Cell::string("inner space"), Cell::string("trail "), Cell::string("\ttab"),
              Cell::string("line\n"), Cell::string("\rx")});
    const std::string s = sharedStrings(w);
    for (const char* kept : {" lead", "trail ", "\ttab", "line\n", "\rx"})
        EXPECT_NE(s.find(std::string("<si><t xml:space=\"preserve\">") + kept + "</t></si>"), std::string::npos) << kept << s;
    EXPECT_NE(s.find("<si><t>inner space</t></si>"), std::string::npos) << s;
}

// Texts typed or imported with control characters (0x01, the old end-of-file mark 0x1A) or with
// bytes that are no UTF-8 still give parts an XML parser reads to the end: the characters XML does
// not allow are left out and each broken byte becomes U+FFFD.
TEST(Workbook, EveryPartIsXmlWhateverTheTextsHold) {
    Workbook w("Sheet\x01" "1");
    w.addRow({Cell::string("Pull\x01tab"), Cell::string("\x1a"), Cell::string("caf\xe9"), Cell::string("\xed\xa0\x80"),
              Cell::string("x\xef\xbf\xbe"), Cell::string("\x01 lead"), Cell::number("12\x1a")});
    for (const workbook::Part& part : w.parts()) {
        QXmlStreamReader xml(QByteArray::fromStdString(part.bytes));
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << part.name << ": " << xml.errorString().toStdString() << "\n" << part.bytes;
    }
    const std::string s = sharedStrings(w);
    EXPECT_NE(s.find("<si><t>Pulltab</t></si>"), std::string::npos) << s;
    EXPECT_NE(s.find("<si><t xml:space=\"preserve\"> lead</t></si>"), std::string::npos) << s;  // the blank now leads

    const std::pair<const char*, const char*> cases[] = {
        {"a\x01" "b\x1a", "ab"},
        {"tab\there\r\nline", "tab\there\r\nline"},
        {"<&>\"'", "&lt;&amp;&gt;&quot;&apos;"},
        {"\x7f", "\x7f"},
        {"\xe2\x82\xac 5 \xf0\x9f\x8e\xb2", "\xe2\x82\xac 5 \xf0\x9f\x8e\xb2"},  // euro sign, a four-byte character
        {"caf\xe9", "caf\xef\xbf\xbd"},                                            // Windows-1252, not UTF-8
        {"\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd"},                                  // cut short
        {"\xc0\xbc", "\xef\xbf\xbd\xef\xbf\xbd"},                                  // an overlong "<"
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},                  // a surrogate
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // past U+10FFFF
        {"\xef\xbf\xbe\xef\xbf\xbf-", "-"},                                        // U+FFFE, U+FFFF
        {"\xef\xbf\xbd", "\xef\xbf\xbd"},
        // The first and last characters of each length and of each range XML allows are kept whole.
        {"\xc2\x80 \xc2\xa9 \xdf\xbf", "\xc2\x80 \xc2\xa9 \xdf\xbf"},
        {"\xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80", "\xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80"},
        {"\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf"},
        {"\x1f\x20", " "},
        {"\xed\xbf\xbf", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // the last surrogate
        {"\xe0\x9f\xbf", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // an overlong U+07FF
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(workbook::escapeXml(in), out) << in;

    const std::string py = test::pythonWithOpenpyxl();
    if (py.empty()) GTEST_SKIP() << "python3 with openpyxl is not installed";
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/controls.xlsx";
    w.save(path);
    const test::CommandResult r = test::dumpWorkbook(py, path);
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* line : {"sheets: Sheet1\n", "A1 s 'Pulltab'\n", "F1 s ' lead'\n", "G1 n 12\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
}

TEST(Workbook, SaveReplacesAnOldFileWhole) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/book.xlsx";
    writeFile(path, "old workbook");
    const Workbook w = mixedSheet();
    w.save(path);
    const std::vector<char> bytes = w.archive();
    // The stored times may differ by the clock; the archive's size and contents do not.
    EXPECT_EQ(readBytes(path).size(), bytes.size());
    EXPECT_FALSE(std::filesystem::exists(files::newFileFor(path)));
}

TEST(Workbook, FailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/book.xlsx";
    writeFile(path, "old workbook");
    // The new file cannot be made: its name is taken by a folder.
    std::filesystem::create_directory(files::newFileFor(path));
    EXPECT_THROW(mixedSheet().save(path), files::Error);
    EXPECT_EQ(readBytes(path), "old workbook");

    const std::string nowhere = dir.path().toStdString() + "/missing/book.xlsx";
    EXPECT_THROW(mixedSheet().save(nowhere), files::Error);
    EXPECT_FALSE(std::filesystem::exists(dir.path().toStdString() + "/missing"));
}

}  // namespace
