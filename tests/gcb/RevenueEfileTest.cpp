// The Revenue e-file and its workbook: the G1 record's carried year to date, whole dollars, the B2
// record of a deal field by field, the place and type of play (and the deals that have none), a month
// written through the e-file window byte for byte against references (the text file and each part of
// the workbook), the workbook read back by independent readers, the copy into the GCB folder, the
// amended names, and a failed write that keeps the files of the month.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Text.h"
#include "data/Records.h"
#include "gcb/RevenueEfile.h"
#include "gcb/WriteExportFrm.h"
#include "platform/shell/Files.h"
#include "taxreturn/SchedB2Deals.h"
#include "session/MainWindow.h"
#include "support/Command.h"
#include "support/WorkbookParts.h"
#include "gcb/EfileFixture.h"
#include "support/TestPaths.h"

using core::Amount;
using core::Date;
using test::readBytes;

namespace {

Amount usd(const char* text) { return *Amount::fromTyped(text); }

TEST(RevenueRecords, WholeDollarsHalfAwayFromZeroAndTheTwoDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.50", "3"}, {"-2.50", "-3"}, {"2.49", "2"}, {"-0.40", "0"}, {"0", "0"}, {"1234567.5", "1234568"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(gcb::wholeDollars(usd(amount)), text) << amount;
    EXPECT_EQ(gcb::revenueG1Date(Date::fromYmd(2024, 1, 31)), "31-Jan-2024");
    EXPECT_EQ(gcb::revenueG1Date(Date::fromYmd(2024, 2, 9)), "9-Feb-2024");
    EXPECT_EQ(gcb::revenueEfileName("12345", gcb::efileMonth(7, 2015), false), "MDOR-G1B2s-12345-07-2015.txt");
    EXPECT_EQ(gcb::revenueWorkbookName("MDOR-G1B2s-12345-07-2015-Amended.txt"), "MDOR-G1B2s-12345-07-2015-Amended.xlsx");
    EXPECT_EQ(gcb::gcbWorkbookCopyName("MDOR-G1B2s-12345-07-2015.xlsx"), "12345-07-2015.xlsx");
    EXPECT_EQ(gcb::gcbWorkbookCopyName("MDOR-G1B2s-12345-07-2015-Amended.xlsx"), "12345-07-2015-Amended.xlsx");
}

// The deal of the worked example: game "ab-7101", 2400 plays at 0.50, 900.00 standard prizes.
gcb::RevenueDeal exampleDeal(int gameType) {
    gcb::RevenueDeal d;
    d.site = "001";
    d.row.MANF_FORM = "ab-7101";
    d.row.SERIAL_NUM = "  123456";
    d.row.UNSOLD_TIC = 100;
    d.row.TAX_PRIZES = usd("850.50");
    d.row.AMOUNT_DEP = usd("299.50");
    d.row.GAME_TYPE = gameType;
    d.row.DATE_OPEN = Date::fromYmd(2024, 3, 5);
    d.row.DATE_CLOSE = Date::fromYmd(2024, 3, 28);
    data::GameInfoRecord g;
    g.MANF_FORM = "AB-7101";
    g.PLAYS_DEAL = 2400;
    g.PRICE_PLAY = usd("0.50");
    g.STD_PRIZES = usd("900");
    d.game = g;
    return d;
}

TEST(RevenueRecords, TheB2RecordOfADealAndItsPlaceAndTypeOfPlay) {
    const gcb::RevenueEfileWriter w(gcb::efileMonth(3, 2024));
    EXPECT_EQ(w.b2Record(exampleDeal(11)),
              "G1-B2,001,BAROP,P,1,AB,7101,123456,05-Mar-2024,1200,900,50,851,300,28-Mar-2024");
    const std::pair<int, const char*> cases[] = {{19, ",BOOTH,P,4,"}, {18, ",BOOTH,P,1,"}, {21, ",PTDISP,P,1,"},
                                                 {13, ",BAROP,PW,1,"}, {41, ",BOOTH,SB,1,"}, {52, ",BAROP,RB,1,"},
                                                 {22, "G1-B2,001,,,,AB,"}, {23, "G1-B2,001,,,,AB,"}};
    for (const auto& [type, part] : cases) {
        const std::string r = w.b2Record(exampleDeal(type));
        EXPECT_NE(r.find(part), std::string::npos) << type << ": " << r;
        EXPECT_EQ(std::count(r.begin(), r.end(), ','), 14) << r;  // fifteen fields, always
    }
    // A game not on file: no ideal gross, no unsold value, the added prizes alone.
    gcb::RevenueDeal lost = exampleDeal(10);
    lost.game.reset();
    lost.row.ADD_PRIZES = usd("20");
    EXPECT_NE(w.b2Record(lost).find(",05-Mar-2024,0,20,0,851,300,"), std::string::npos) << w.b2Record(lost);
    // The deals without a place and type are named for the person.
    std::vector<gcb::RevenueDeal> deals{exampleDeal(11), exampleDeal(22)};
    deals[1].row.SERIAL_NUM = "  777001";
    const std::string told = gcb::unplacedDealsMessage(deals);
    EXPECT_NE(told.find("777001  (GAME TYPE 22)"), std::string::npos) << told;
    EXPECT_EQ(told.find("123456"), std::string::npos);
    EXPECT_EQ(gcb::unplacedDealsMessage({exampleDeal(11)}), "");
}

// The deal's text fields (site, game, serial number) can hold whatever was typed: the record keeps
// its fifteen fields, with no quote or line break, and the workbook made from the lines its cells.
TEST(RevenueRecords, TheB2RecordKeepsItsFieldsWhateverItsTextsHold) {
    const gcb::RevenueEfileWriter w(gcb::efileMonth(3, 2024));
    for (const char* text : {"1,2", "\"x\"", "a\r\nb", ",,,", "\x01\x1a"}) {
        gcb::RevenueDeal d = exampleDeal(11);
        d.site = text;
        d.row.MANF_FORM = std::string("ab-") + text + "7101";
        d.row.SERIAL_NUM = text;
        const std::string r = w.b2Record(d);
        EXPECT_EQ(std::count(r.begin(), r.end(), ','), 14) << r;
        EXPECT_EQ(r.find_first_of("\"\r\n\x01\x1a"), std::string::npos) << r;
        EXPECT_NE(r.find(",05-Mar-2024,1200,900,50,851,300,28-Mar-2024"), std::string::npos) << r;
    }
    gcb::RevenueDeal d = exampleDeal(11);
    d.row.SERIAL_NUM = "12,3456";
    EXPECT_EQ(w.b2Record(d), "G1-B2,001,BAROP,P,1,AB,7101,123456,05-Mar-2024,1200,900,50,851,300,28-Mar-2024");
}

TEST(RevenueWorkbook, NumberCellsKeepTheirTextAndTextsAreMatchedExactly) {
    for (const char* n : {"001", "-3", "+2.", ".5", "1e5", "2.5E-3", "0"}) EXPECT_TRUE(gcb::isNumberField(n)) << n;
    for (const char* t : {"", "1,5", "1.2.3", "e5", "12-Mar-2024", "1e", "BOOTH", " 1"})
        EXPECT_FALSE(gcb::isNumberField(t)) << t;
    const workbook::Workbook book =
        gcb::revenueWorkbook({"G1-B2,001,ab12,AB12,ab12,A&B<\"x'>", "", "single", "G1-B2, 7 ,PW"});
    const std::vector<workbook::Part> parts = book.parts();
    const std::string& sheet = parts[5].bytes;
    const std::string& shared = parts[6].bytes;
    EXPECT_NE(sheet.find("<c r=\"A1\"><v>001</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D1\" t=\"s\"><v>0</v></c>"), std::string::npos) << sheet;  // ab12 again: entry 0
    EXPECT_NE(sheet.find("<row r=\"2\">\r\n</row>"), std::string::npos) << sheet;           // one field, no cells
    EXPECT_NE(sheet.find("<c r=\"A3\"><v>7</v></c>"), std::string::npos) << sheet;         // the blank line used no row
    EXPECT_NE(shared.find("<si><t>ab12</t></si>\r\n<si><t>AB12</t></si>"), std::string::npos) << shared;
    EXPECT_NE(shared.find("<t>A&amp;B&lt;&quot;x&apos;&gt;</t>"), std::string::npos) << shared;
}

// ---------------------------------------------------------------------------------------------
// Through the window.

class RevenueWindow : public efiletest::EfileWindow {
protected:
    void SetUp() override {
        EfileWindow::SetUp();
        dorFolder = folder + "/DOR/For-12345-03-2024/";
        gcbFolder = folder + "/GCB/For-12345-03-2024/";
        std::filesystem::create_directories(dorFolder);
        std::filesystem::create_directories(gcbFolder);
        text = dorFolder + "MDOR-G1B2s-12345-03-2024.txt";
        book = dorFolder + "MDOR-G1B2s-12345-03-2024.xlsx";
    }
    // March 2024 saved with two sites; its deals: two at 001 (pull-tabs, a destroyed deal, a tipboard),
    // one at 003, one at the inactive 002.
    void aMonth() {
        dm->Spreader.open();
        datatest::appendRecord(dm->Spreader,
                               {{"MONTH", "03/31/2024"}, {"RECDATE", "04/05/2024"}, {"SITES", "2"}, {"M1A", "1000.50"},
                                {"M1B", "700"}, {"M6A", "40"}, {"M6B", "30"}, {"M29", "500"}, {"M30", "400"},
                                {"M2A", "300"}, {"M2B", "120"}, {"M45", "50"}, {"M46", "20"}, {"M5A", "12.49"},
                                {"M11", "85"}, {"M14", "10"}, {"M21", "250"}, {"M24", "278"}, {"M23", "500"},
                                {"M23B", "120"}, {"M20", "91"}});
        dm->Spreader.close();
        addCheck("6E", "02/29/2024", "15000", {{"SITE", "000"}});
        addCheck("7E", "02/29/2024", "1234.5", {{"SITE", "000"}});
        addCheck("6E", "02/28/2024", "999999", {{"SITE", "000"}});  // another day: not seen
        addGame("AB-7101", "Example", "2400", "0.50", "900");
        addDeal("123456", {{"MANF_FORM", "ab-7101"}, {"SERIAL_NUM", "  123456"}, {"GAME_TYPE", "11"},
                           {"UNSOLD_TIC", "100"}, {"TAX_PRIZES", "850.50"}, {"AMOUNT_DEP", "299.50"},
                           {"DATE_OPEN", "03/05/2024"}, {"DATE_CLOSE", "03/28/2024"}});
        addDeal("AB12", {{"GAME_TYPE", "19"}, {"DATE_CLOSE", "03/12/2024"}});
        addDeal("ab12", {{"GAME_TYPE", "20"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "350"},
                         {"AMOUNT_DEP", "150"}, {"DATE_CLOSE", "03/15/2024"}});
        addDeal("300300", {{"SITE", "003"}, {"GAME_TYPE", "41"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "0"},
                           {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "150"}});
        addDeal("200200", {{"SITE", "002"}});
    }

    std::string dorFolder, gcbFolder, text, book;
};

// The progress bar moves after each family of a site but its last: four steps for each active site.
TEST_F(RevenueWindow, TheDealsAreGatheredFourProgressStepsForEachActiveSite) {
    aMonth();
    std::vector<std::string> messages;
    int steps = 0;
    gcb::revenueDeals(*dm, gcb::efileMonth(3, 2024), messages, [&] { ++steps; });
    dm->closeAll();
    EXPECT_EQ(steps, 2 * 4);
}

// Two sites written to the file out of their order, and the site records left open in the order they
// were written, on the last of them: the deals still come site by site in site order, from the first.
TEST_F(RevenueWindow, TheSitesComeInSiteOrderFromSiteRecordsLeftInTheOrderTheyWereWritten) {
    aMonth();
    dm->SiteInfo.open();
    for (const char* site : {"005", "004"})
        datatest::appendRecord(dm->SiteInfo, {{"SITE", site}, {"NAME", "Site"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
    for (const char* site : {"005", "004"})
        addDeal(std::string(site) + "000", {{"SITE", site}, {"GAME_TYPE", "41"}, {"MANF_FORM", "CD-2"},
                                            {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "150"}});
    dm->SiteInfo.setIndexName("");
    dm->SiteInfo.last();
    std::vector<std::string> messages;
    const std::vector<gcb::RevenueDeal> deals = gcb::revenueDeals(*dm, gcb::efileMonth(3, 2024), messages);
    dm->closeAll();
    std::vector<std::string> got;
    for (const gcb::RevenueDeal& d : deals) got.push_back(d.site + " " + core::trimmed(d.row.SERIAL_NUM));
    EXPECT_EQ(got, (std::vector<std::string>{"001 AB12", "001 123456", "001 ab12", "003 300300", "004 004000",
                                             "005 005000"}));
}

// Fields 14 and 15 come from the "6E" and "7E" of the previous month's last day, whichever site holds
// them, and only from that day: the rest of February's save on the same day ("81", "84"), an
// inventory ("89") and records of the day before or of March 1st are not read. The financial records
// are left as another window may leave them: in check-number order behind a filter hiding site 000.
TEST_F(RevenueWindow, TheYearToDateIsTheOneOfThePreviousMonthsLastDay) {
    aMonth();
    addCheck("81", "02/29/2024", "410", {{"SITE", "000"}});
    addCheck("84", "02/29/2024", "37", {{"SITE", "000"}});
    addCheck("89", "02/29/2024", "60", {{"SITE", "R01"}});
    addCheck("6E", "03/01/2024", "777", {{"SITE", "000"}});
    addCheck("7E", "03/01/2024", "888", {{"SITE", "000"}});
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->CheckInfo.setFilter("SITE = '001'");
    dm->CheckInfo.setFiltered(true);
    dm->CheckInfo.open();
    const gcb::CarriedYearToDate y = gcb::carriedYearToDate(*dm, gcb::efileMonth(3, 2024));
    dm->closeAll();
    EXPECT_TRUE(y.complete());
    EXPECT_EQ(y.e6, usd("15000"));
    EXPECT_EQ(y.e7, usd("1234.5"));
    dm->CheckInfo.setFilter("");
    dm->CheckInfo.setFiltered(false);
    // The Revenue G1 record of the month: 15000 and 1235 in fields 14 and 15.
    EXPECT_EQ(gcb::RevenueEfileWriter(gcb::efileMonth(3, 2024)).g1Record(data::SpreaderRecord{}, y),
              "G1,31-Mar-2024,0,0,0,0,0,0,0,0,0,0,0,15000,1235,0,0,0,0,0,0,0");
}

// The deals of every active site, site by site in site order and family by family, whatever state
// the site records were left in (behind a filter showing site 003 alone, on its last record); a deal
// whose game is not on file is told with the selection's own message.
TEST_F(RevenueWindow, TheDealsOfEveryActiveSiteInSiteOrderWithTheSelectionsMessages) {
    aMonth();
    addDeal("404404", {{"SITE", "003"}, {"GAME_TYPE", "50"}, {"MANF_FORM", "ZZ-404"}, {"DATE_CLOSE", "03/25/2024"}});
    dm->SiteInfo.setFilter("SITE = '003'");
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.open();
    dm->SiteInfo.last();
    std::vector<std::string> messages;
    const std::vector<gcb::RevenueDeal> deals = gcb::revenueDeals(*dm, gcb::efileMonth(3, 2024), messages);
    dm->closeAll();
    dm->SiteInfo.setFilter("");
    dm->SiteInfo.setFiltered(false);
    std::vector<std::string> got;
    for (const gcb::RevenueDeal& d : deals) got.push_back(d.site + " " + core::trimmed(d.row.SERIAL_NUM));
    // 001's pull-tabs (in closing-date order: the destroyed deal closed first) and tip board; then
    // 003's sports board and raffle board.
    EXPECT_EQ(got, (std::vector<std::string>{"001 AB12", "001 123456", "001 ab12", "003 300300", "003 404404"}));
    EXPECT_EQ(messages, std::vector<std::string>{taxreturn::missingGameMessage("404404")});
    ASSERT_EQ(deals.size(), 5u);
    EXPECT_FALSE(deals[4].game.has_value());
    EXPECT_EQ(gcb::RevenueEfileWriter(gcb::efileMonth(3, 2024)).b2Record(deals[4]),
              "G1-B2,003,BOOTH,RB,1,ZZ,404,404404,02-Mar-2024,0,0,0,1500,480,25-Mar-2024");
}

TEST_F(RevenueWindow, AMonthWrittenByteForByteWithItsWorkbookAndTheCopy) {
    aMonth();
    window(3, 2024, [&](TWriteExportFrm& w) {
        EXPECT_TRUE(w.BeginRevBtn->isEnabled());
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Complete");
        // The note names the folder that holds the file.
        EXPECT_EQ(label(w.ToFolderLab), "Note: Written to " + std::filesystem::path(text).parent_path().string());
        EXPECT_EQ(w.mG12A, usd("300"));
        EXPECT_EQ(w.mXRprizes, usd("20"));
    });
    EXPECT_EQ(readBytes(text), readBytes(test::testData("revenue/MDOR-G1B2s-12345-03-2024.txt")));
    ASSERT_TRUE(std::filesystem::exists(book));
    if (const char* keep = std::getenv("TAVRINO_SHOTS"))
        std::filesystem::copy_file(book, std::string(keep) + "/revenue.xlsx", std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(readBytes(gcbFolder + "12345-03-2024.xlsx"), readBytes(book));
    // Each part against its reference (the deflated bytes vary with zlib).
    std::vector<std::string> lines;
    {
        std::ifstream in(text, std::ios::binary);
        for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
    }
    test::expectWorkbookParts(gcb::revenueWorkbook(lines).parts(), "revenue");

    // Independent readers.
    const test::CommandResult unzip = test::runCommand("unzip -t '" + book + "'");
    EXPECT_EQ(unzip.status, 0) << unzip.out;
    const std::string parts = folder + "/parts";
    ASSERT_EQ(test::runCommand("unzip -q -o '" + book + "' -d '" + parts + "'").status, 0);
    for (const char* p : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                          "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
        const test::CommandResult x = test::runCommand("xmllint --noout '" + parts + "/" + p + "'");
        EXPECT_EQ(x.status, 0) << p << ": " << x.out;
    }
    const std::string py = test::pythonWithOpenpyxl();
    if (py.empty()) GTEST_SKIP() << "python3 with openpyxl is not installed";
    const test::CommandResult r = test::dumpWorkbook(py, book);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("methods: 8 8 8 8 8 8 8\ncrc: ok\nsheets: Sheet1\n"), std::string::npos) << r.out;
    // Each cell equals the text's field after the first.
    std::string want;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        std::vector<std::string> fields;
        std::stringstream s(lines[row]);
        for (std::string f; std::getline(s, f, ',');) fields.push_back(f);
        for (std::size_t c = 1; c < fields.size(); ++c) {
            if (fields[c].empty()) continue;
            const std::string ref = workbook::columnLetters(int(c)) + std::to_string(row + 1);
            const bool number = gcb::isNumberField(fields[c]);
            want += ref + (number ? " n " : " s '") + fields[c] + (number ? "" : "'") + "\n";
        }
    }
    const std::string cells = r.out.substr(r.out.find("sheets: Sheet1\n") + 15);
    // openpyxl shows numbers as numbers: "001" is 1, "1234.5" stays, "15000" is 15000.
    EXPECT_NE(cells.find("A1 s '31-Mar-2024'\nB1 n 1001\n"), std::string::npos) << cells;
    EXPECT_NE(cells.find("A3 n 1\nB3 s 'BAROP'\nC3 s 'P'\nD3 n 1\nE3 s 'AB'\nF3 n 7101\nG3 n 123456\n"),
              std::string::npos)
        << cells;
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '\n'), std::count(want.begin(), want.end(), '\n')) << cells;
}

TEST_F(RevenueWindow, MissingYearToDateIsToldAndZeroWrittenAndJulyReadsJunesZero) {
    aMonth();
    dm->CheckInfo.open();
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
        if (data::CHECKINF::ACCT_NUM.get(dm->CheckInfo) == "7E") dm->CheckInfo.deleteRecord();
    dm->CheckInfo.close();
    window(3, 2024, [&](TWriteExportFrm& w) {
        host.expectMessage("DID NOT FIND ONE OR BOTH OF 6E && 7E");
        w.BeginRevBtnClick();
        // It says where the two are entered and what a first month does.
        EXPECT_NE(host.messages().back().text.find("ENTER THEM TO CORRECT THIS.\n\r\r" +
                                                   std::string(taxreturn::kYearToDateEntryHelp) +
                                                   "\n\r\rCLICK 'OK' TO CONTINUE."),
                  std::string::npos);
        EXPECT_EQ(label(w.RevFinLab), "Complete");
    });
    const std::string g1 = readBytes(text).substr(0, readBytes(text).find("\r\n"));
    EXPECT_NE(g1.find(",12,15000,0,85,"), std::string::npos) << g1;
    // July: the carry-over of June's end holds 0 (a new fiscal year).
    std::filesystem::create_directories(folder + "/DOR/For-12345-07-2024/");
    dm->Spreader.open();
    datatest::appendRecord(dm->Spreader, {{"MONTH", "07/31/2024"}, {"RECDATE", "08/05/2024"}, {"SITES", "2"}});
    dm->Spreader.close();
    addCheck("6E", "06/30/2024", "0", {{"SITE", "000"}});
    addCheck("7E", "06/30/2024", "0", {{"SITE", "000"}});
    window(3, 2024, [&](TWriteExportFrm& w) {
        w.MonthBox->setCurrentIndex(6);
        w.BeginRevBtnClick();
    });
    // No deal closed in July: one line.
    EXPECT_EQ(readBytes(folder + "/DOR/For-12345-07-2024/MDOR-G1B2s-12345-07-2024.txt"),
              "G1,31-Jul-2024,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "/GCB/For-12345-07-2024/12345-07-2024.xlsx"));  // no GCB folder
}

TEST_F(RevenueWindow, AmendedFilesGoBesideThePlainOnesAndAreReplacedUnasked) {
    aMonth();
    std::ofstream(text, std::ios::binary) << "plain";
    std::ofstream(dorFolder + "MDOR-G1B2s-12345-03-2024-Amended.txt", std::ios::binary) << "old amended";
    window(3, 2024, [&](TWriteExportFrm& w) {
        host.expectMessage("THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "None Written");
        host.expectMessage("CHECK WITH REVENUE TO SEE IF YOU MAY");
        w.AmendedG1Box->setChecked(true);
        w.AmendedG1BoxClick();
        w.BeginRevBtnClick();  // no question for the amended name
        EXPECT_EQ(label(w.RevFinLab), "Complete");
    });
    EXPECT_EQ(readBytes(text), "plain");
    EXPECT_EQ(readBytes(dorFolder + "MDOR-G1B2s-12345-03-2024-Amended.txt"),
              readBytes(test::testData("revenue/MDOR-G1B2s-12345-03-2024.txt")));
    EXPECT_TRUE(std::filesystem::exists(dorFolder + "MDOR-G1B2s-12345-03-2024-Amended.xlsx"));
    EXPECT_TRUE(std::filesystem::exists(gcbFolder + "12345-03-2024-Amended.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(book));
}

TEST_F(RevenueWindow, DealsWithoutAPlaceAndTypeAreToldAndKeepTheirFifteenFields) {
    aMonth();
    addDeal("222222", {{"GAME_TYPE", "22"}, {"MANF_FORM", "CD-2"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "350"},
                       {"AMOUNT_DEP", "150"}, {"DATE_CLOSE", "03/20/2024"}});
    // A raffle board whose game is not on file: told as the deals are gathered, and still written.
    addDeal("404404", {{"SITE", "003"}, {"GAME_TYPE", "50"}, {"MANF_FORM", "ZZ-404"}, {"DATE_CLOSE", "03/25/2024"}});
    window(3, 2024, [&](TWriteExportFrm& w) {
        host.expectMessage(taxreturn::missingGameMessage("404404"));
        host.expectMessage("SERIAL # 222222  (GAME TYPE 22)");
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Complete");
    });
    const std::string all = readBytes(text);
    const auto at = all.find("G1-B2,001,,,,CD,2,222222,");
    ASSERT_NE(at, std::string::npos) << all;
    const std::string line = all.substr(at, all.find("\r\n", at) - at);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 14) << line;
    EXPECT_NE(all.find("G1-B2,003,BOOTH,RB,1,ZZ,404,404404,"), std::string::npos) << all;
}

// The day and month of a B2 date as the window gives them: two digits of day and the month's text.
TEST(RevenueRecords, TheDayAndMonthOfADate) {
    const struct {
        int day, month;
        const char* text;
    } cases[] = {{1, 1, "01-Jan-"}, {9, 2, "09-Feb-"}, {10, 3, "10-Mar-"}, {31, 12, "31-Dec-"}, {15, 0, "15"},
                 {15, 13, "15"}};
    for (const auto& c : cases) EXPECT_EQ(TWriteExportFrm::StringMonth(c.day, c.month), c.text) << c.day << "/" << c.month;
}

// Each file's button shows its own result alone; touching the month, the year or an amended box hides
// the results and the note; the next opening starts afresh whatever the last one left.
TEST_F(RevenueWindow, EachButtonShowsItsOwnResultAndTouchingTheMonthHidesIt) {
    aMonth();
    const std::string disk = folder + "/";
    // Left open by other windows, the invoices in invoice order.
    dm->FlagNote.open();
    dm->Inv_Info.setIndexName("INVOICE");
    dm->Inv_Info.open();
    window(3, 2024, [&](TWriteExportFrm& w) {
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "When Written: Written to " + disk + " ...");
        EXPECT_EQ(w.toolTip().toStdString(), "Files Written: to " + disk + " ...");
        EXPECT_EQ(w.BeginRevBtn->toolTip().toStdString(), "Files written to DOR-eFiling ... in C:\\ZIRIVIRO");
        EXPECT_EQ(w.BeginGCBBtn->toolTip().toStdString(), "Files written to GCB-eFiling ... in C:\\ZIRIVIRO");

        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Complete");
        // The GCB file of a month without its LG100F: its refusal alone is shown.
        host.expectMessage("BUT LG100F HAS NOT YET BEEN SAVED.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
        host.expectMessage("THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Complete");
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "Note: Written to " + folder + "/DOR/For-12345-03-2024");
        // Not replaced: the note of the file written before goes.
        host.expectMessage("THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "None Written");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");

        // Entering the month or the year hides the results and the note.
        w.MonthBoxEnter();
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
        // The Revenue amended box: the warning when checked (not when cleared); the way on is its button.
        host.expectMessage("THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "None Written");
        host.expectMessage("CHECK WITH REVENUE TO SEE IF YOU MAY\n\rSEND THEM AN AMENDED e-FILE.");
        w.AmendedG1Box->setChecked(true);
        w.AmendedG1BoxClick();
        EXPECT_TRUE(host.allConsumed()) << "told when checked";
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        EXPECT_EQ(w.focusWidget(), w.BeginRevBtn);
        const std::size_t told = host.messages().size();
        w.AmendedG1Box->setChecked(false);
        w.AmendedG1BoxClick();
        EXPECT_EQ(host.messages().size(), told) << "cleared: nothing told";
        // The GCB amended box: the way on is Exit.
        host.expectMessage("BUT LG100F HAS NOT YET BEEN SAVED.");
        w.BeginGCBBtnClick();
        w.AmendedGCBBox->setChecked(true);
        w.AmendedGCBBox->setFocus();  // as the click leaves it
        w.AmendedGCBBoxClick();
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        // A month picked from the list clears both amended boxes.
        w.AmendedG1Box->setChecked(true);
        w.BeginRevBtn->setFocus();
        w.MonthBoxCloseUp();
        EXPECT_FALSE(w.AmendedG1Box->isChecked());
        EXPECT_FALSE(w.AmendedGCBBox->isChecked());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        // The year's arrows step the year and hide the results.
        host.expectMessage("ALREADY EXISTS.", ui::Answer::No);
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "None Written");
        w.YearUp->click();
        EXPECT_EQ(w.YearBox->text().toStdString(), "2025");
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        w.YearDn->click();
        EXPECT_EQ(w.YearBox->text().toStdString(), "2024");
        // Left with both amended boxes checked, a result shown and the note hidden.
        w.AmendedG1Box->setChecked(true);
        w.AmendedGCBBox->setChecked(true);
        host.expectMessage("BUT LG100F HAS NOT YET BEEN SAVED.");
        w.BeginGCBBtnClick();
        EXPECT_EQ(label(w.GCBFinLab), "Not Written");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
    });
    // Closed: the tables it read are closed for the next window, the invoices back in date order.
    EXPECT_FALSE(dm->FlagNote.active());
    EXPECT_FALSE(dm->Inv_Info.active());
    EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    // Opened again: no result, the note on the disk, the amended boxes cleared.
    window(3, 2024, [&](TWriteExportFrm& w) {
        EXPECT_EQ(label(w.RevFinLab), "(hidden)");
        EXPECT_EQ(label(w.GCBFinLab), "(hidden)");
        EXPECT_EQ(label(w.ToFolderLab), "When Written: Written to " + disk + " ...");
        EXPECT_FALSE(w.AmendedG1Box->isChecked());
        EXPECT_FALSE(w.AmendedGCBBox->isChecked());
    });
}

TEST_F(RevenueWindow, AFailedWriteKeepsTheFilesOfTheMonth) {
    aMonth();
    std::ofstream(text, std::ios::binary) << "good text";
    std::ofstream(book, std::ios::binary) << "good book";
    reg.WriteExportFrm->renameForTests = [](const std::string&, const std::string& to) {
        throw files::Error(to, "Replacing " + to + " failed: Input/output error");
    };
    window(3, 2024, [&](TWriteExportFrm& w) {
        host.expectMessage("ALREADY EXISTS.", ui::Answer::Yes);
        host.expectMessage("WAS NOT WRITTEN");
        w.YearBox->setFocus();
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Not Written");
        EXPECT_TRUE(w.ProgressBar->isHidden());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
    });
    reg.WriteExportFrm->renameForTests = nullptr;
    EXPECT_EQ(readBytes(text), "good text");
    EXPECT_EQ(readBytes(book), "good book");
    EXPECT_NE(host.messages().back().text.find("MDOR-G1B2s-12345-03-2024.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(gcbFolder + "12345-03-2024.xlsx"));
}

// The text file written but its workbook not (the disk full by then): the person is told which file is
// written and why the workbook is not, the result is "Not Written" with no note of a folder, the bar is
// gone and the way on is Exit; the workbook of the month written before is kept.
TEST_F(RevenueWindow, AWorkbookThatCannotBeWrittenIsToldBesideTheTextWritten) {
    aMonth();
    std::ofstream(book, std::ios::binary) << "good book";
    reg.WriteExportFrm->renameForTests = [](const std::string& from, const std::string& to) {
        if (to.size() > 5 && to.substr(to.size() - 5) == ".xlsx")
            throw files::Error(to, "Replacing " + to + " failed: No space left on device");
        std::filesystem::rename(from, to);
    };
    window(3, 2024, [&](TWriteExportFrm& w) {
        w.YearBox->setFocus();
        host.expectMessage("THE REVENUE e-FILE\n\r" + text + "\n\rIS WRITTEN, BUT ITS WORKBOOK WAS NOT: Replacing " +
                           book + " failed: No space left on device\n\r\rCLICK 'OK' TO CONTINUE.");
        w.BeginRevBtnClick();
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
        EXPECT_EQ(label(w.RevFinLab), "Not Written");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
        EXPECT_TRUE(w.ProgressBar->isHidden());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
    });
    reg.WriteExportFrm->renameForTests = nullptr;
    EXPECT_EQ(readBytes(text), readBytes(test::testData("revenue/MDOR-G1B2s-12345-03-2024.txt")));
    EXPECT_EQ(readBytes(book), "good book");
    EXPECT_FALSE(std::filesystem::exists(gcbFolder + "12345-03-2024.xlsx"));

    // The text file gone before the workbook reads it back (a folder on a network that lost it): told,
    // and no workbook of no lines is made in place of the month's.
    std::filesystem::remove(text);
    reg.WriteExportFrm->renameForTests = [](const std::string& from, const std::string& to) {
        if (to.size() > 4 && to.substr(to.size() - 4) == ".txt")
            std::filesystem::remove(from);
        else
            std::filesystem::rename(from, to);
    };
    window(3, 2024, [&](TWriteExportFrm& w) {
        host.expectMessage("THE REVENUE e-FILE\n\r" + text + "\n\rIS WRITTEN, BUT ITS WORKBOOK WAS NOT: Reading " +
                           text + " failed\n\r\rCLICK 'OK' TO CONTINUE.");
        w.BeginRevBtnClick();
        EXPECT_EQ(label(w.RevFinLab), "Not Written");
        EXPECT_EQ(label(w.ToFolderLab), "(hidden)");
    });
    reg.WriteExportFrm->renameForTests = nullptr;
    EXPECT_EQ(readBytes(book), "good book");
    EXPECT_FALSE(std::filesystem::exists(gcbFolder + "12345-03-2024.xlsx"));
}

}  // namespace
