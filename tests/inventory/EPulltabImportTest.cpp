// The Open E-Pulltab import window driven as a person would: a month's file read, printed and
// applied to the deals; every refusal changing nothing; a second import refused; the update whole or
// not at all on a full disk and after a stop; what an earlier version's update left part-way settled.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "EPulltabFiles.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SerialNumber.h"
#include "data/Schemas.h"
#include "data/Settings.h"
#include "data/WholeSave.h"
#include "inventory/EPulltabImport.h"
#include "inventory/ReadEPTFrm.h"
#include "platform/print/Printer.h"
#include "support/BaseFiles.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "support/ScriptedHost.h"
#include "support/TestProgram.h"

using namespace inventory;
using namespace epttest;
using core::Amount;
using core::Date;
namespace fs = std::filesystem;

namespace {

class PrintHost : public test::ScriptedHost, public print::RecordingFactory {};

Amount amt(const char* text) {
    Amount a;
    EXPECT_TRUE(Amount::parse(text, a)) << text;
    return a;
}

const Date kMarchEnd = Date::fromYmd(2012, 3, 31);

class EPulltabImport : public ::testing::Test {
protected:
    EPulltabImport()
        : folder(dir_.path().toStdString() + "/data"), program(host, folder), reg(program.registry()),
          dm(&program.dmForm()) {}

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        fs::create_directories(folder);
        test::writeBaseFiles(folder);
        data::SettingsRecord s = data::firstSettings("12345", folder + "/", Date::fromYmd(2024, 5, 17));
        s.HEADING = "LIONS GAMBLING";
        data::createSettingsRecord(dm->FlagNote, s);
        dm->FlagNote.close();
        addSite("000", "Lakeside Lions", true, false, false);
        addSite("001", "Corner Bar", true, true, false);    // electronic games run by the bar: 42
        addSite("002", "Lanes", true, true, true);          // electronic games in the booth: 41
        addSite("003", "Old Tavern", false, true, false);   // not active
        dm->SiteInfo.close();
        addGame("PT-6123", "Lucky Sevens", 1000, "1.00");
        addGame("PT-7000", "Cherry Pie", 500, "0.50");
        dm->GameInfo.close();
        // Not yet opened at site 001; opened in February at site 002.
        addDeal("45678", "PT-6123", "001", Date::nullDate(), 0, "0", "0");
        addDeal("11111", "PT-7000", "002", Date::fromYmd(2012, 2, 10), 400, "10.00", "5.00");
        addDeal("22222", "PT-7000", "002", Date::nullDate(), 0, "0", "0");
        dm->DealInfo.close();
        window = reg.ReadEPTFrm;
    }
    void TearDown() override {
        dm->closeAll();
        host.verifyAllConsumed();
    }

    void addSite(const char* site, const char* name, bool active, bool eGames, bool booth) {
        data::SiteInfoRecord r;
        r.SITE = site;
        r.NAME = name;
        r.CHAR_LIC = "12345";
        r.SITE_ACT = active;
        r.TEST2 = eGames;
        r.TEST3 = booth;
        if (!dm->SiteInfo.active()) dm->SiteInfo.open();
        data::appendRecord(dm->SiteInfo, r);
    }
    void addGame(const char* key, const char* name, std::int64_t plays, const char* price) {
        data::GameInfoRecord g;
        g.MANF_FORM = key;
        g.GAME_NAME = name;
        g.GAME_TYPE = 8;
        g.PLAYS_DEAL = plays;
        g.PRICE_PLAY = amt(price);
        if (!dm->GameInfo.active()) dm->GameInfo.open();
        data::appendRecord(dm->GameInfo, g);
    }
    void addDeal(const char* serial, const char* key, const char* site, Date opened, std::int64_t unsold,
                 const char* prizes, const char* deposit) {
        data::DealInfoRecord d;
        d.SERIAL_NUM = data::serialKey(serial);
        d.MANF_FORM = key;
        d.SITE = site;
        d.CHAR_LIC = "12345";
        d.DIST_LIC = "0012";
        d.INVOICE = "INV1";
        d.GAME_TYPE = 40;
        d.DATE_SITE = Date::fromYmd(2012, 1, 15);
        d.DATE_OPEN = opened;
        d.DATE_CLOSE = Date::nullDate();
        d.DATE_DEPOS = Date::nullDate();
        d.UNSOLD_TIC = unsold;
        d.TAX_PRIZES = amt(prizes);
        d.AMOUNT_DEP = amt(deposit);
        d.GAME_COST = amt("99.50");
        if (!dm->DealInfo.active()) dm->DealInfo.open();
        data::appendRecord(dm->DealInfo, d);
    }

    template <class R>
    std::vector<R> all(dbf::Table& t) {
        std::vector<R> out;
        t.close();
        t.setFiltered(false);
        t.setIndexName("");
        t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(R::read(t));
        t.close();
        return out;
    }
    std::vector<data::DealInfoRecord> deals() { return all<data::DealInfoRecord>(dm->DealInfo); }
    Date ronDate() {
        const Date d = data::readSettings(dm->FlagNote).RONDATE;
        dm->FlagNote.close();
        return d;
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.path().toStdString() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The month's file: deal 45678 at site 001 opened before the month, deal 11111 at site 002
    // closed on March 20.
    static std::string monthFile() {
        return eptFile({eptLine({{10, "2/25/2012"}}),
                        eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"}, {11, "100"}, {13, "20.00"},
                                 {14, "30.00"}, {17, "Closed"}, {18, "2012-03-20"}})});
    }

    // Opens the window, chooses March 2012 and runs `drive` in it.
    void run(const std::function<void()>& drive) {
        host.expectModal("TReadEPTFrm", [&](ui::Form&) {
            window->MonthBox->setCurrentIndex(2);
            window->YearBox->setValue(2012);
            drive();
            return ui::mrCancel;
        });
        window->ShowModal();
    }
    void getFile(const std::string& path, const char* says = "Reading the Open E-PT file is complete.") {
        host.expectOpenFile(path);
        host.expectMessage(says);
        window->GetFileBtnClick();
    }
    void update(const char* says) {
        host.expectMessage(says);
        window->UpDateBtnClick();
    }
    // The rows of a file as the window read them (the window opened and closed again).
    std::vector<EptRow> rowsOf(const std::string& path) {
        std::vector<EptRow> rows;
        run([&] {
            getFile(path);
            rows = window->mRows;
        });
        return rows;
    }
    bool ready() const { return window->PrintBtn->isEnabled() && window->UpDateBtn->isEnabled(); }
    // Any file an update left beside the tables (an earlier version staged its update in such files).
    bool staged() const {
        for (const auto& f : fs::directory_iterator(folder))
            if (f.path().filename().string().rfind("EPTSTAGE", 0) == 0 || f.path().filename() == "SAVE.JNL") return true;
        return false;
    }

    QTemporaryDir dir_;
    std::string folder;
    PrintHost host;
    test::TestProgram program;
    session::Registry& reg;
    TdmForm* dm;
    TReadEPTFrm* window = nullptr;
};

TEST_F(EPulltabImport, MonthFileIsAppliedToItsDeals) {
    const std::string path = writeFile("EPT-12345-2012-03.csv", monthFile());
    run([&] {
        EXPECT_FALSE(ready());
        EXPECT_EQ(window->EtabSites->text().toStdString(), "  2");
        getFile(path);
        EXPECT_TRUE(ready());
        EXPECT_EQ(host.fileDialogs().back().fileName, "EPT-12345-2012-03.csv");
        update("The NEWLY OPEN count = 1,\n\rthe PREVIOUSLY OPEN count = 1\n\rand  the  CLOSED  count = 1.");
    });
    EXPECT_EQ(host.messages().back().text,
              "The Deal Records HAVE BEEN UPDATED\n\rfrom the file as of 03/31/2012.\n\r\rThe NEWLY OPEN count = "
              "1,\n\rthe PREVIOUSLY OPEN count = 1\n\rand  the  CLOSED  count = 1.\n\r\rCheck your Schedule-B2's "
              "against\n\rthe PRINTED REPORT of the file.\n\r\rClick 'OK' to continue.");
    const auto d = deals();
    ASSERT_EQ(d.size(), 3u);
    // Newly opened: from the first of the month (the file's date is earlier) and the game's plays.
    EXPECT_EQ(d[0].GAME_TYPE, 42);
    EXPECT_EQ(d[0].DATE_OPEN, Date::fromYmd(2012, 3, 1));
    EXPECT_EQ(d[0].UNSOLD_TIC, 750);
    EXPECT_EQ(d[0].TAX_PRIZES, amt("180.00"));
    EXPECT_EQ(d[0].AMOUNT_DEP, amt("70.00"));
    EXPECT_EQ(d[0].DATE_DEPOS, kMarchEnd);
    EXPECT_EQ(d[0].DATE_CLOSE, Date::nullDate());
    // Previously open: keeps its opening date, counts down from its own unsold plays, closes.
    EXPECT_EQ(d[1].GAME_TYPE, 41);
    EXPECT_EQ(d[1].DATE_OPEN, Date::fromYmd(2012, 2, 10));
    EXPECT_EQ(d[1].UNSOLD_TIC, 300);
    EXPECT_EQ(d[1].TAX_PRIZES, amt("30.00"));
    EXPECT_EQ(d[1].AMOUNT_DEP, amt("35.00"));
    EXPECT_EQ(d[1].DATE_DEPOS, kMarchEnd);
    EXPECT_EQ(d[1].DATE_CLOSE, Date::fromYmd(2012, 3, 20));
    EXPECT_EQ(d[2].GAME_TYPE, 40);  // not in the file
    EXPECT_EQ(d[2].DATE_DEPOS, Date::nullDate());
    EXPECT_EQ(ronDate(), kMarchEnd);
    EXPECT_FALSE(staged());
    // The file's data lines, as they stand, without its column titles.
    const auto lines = all<data::Way_InRecord>(dm->Way_In);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].F1, eptLine({{10, "2/25/2012"}}));
    EXPECT_EQ(lines[1].F1.rfind("PT,12345-002,7000,11111,", 0), 0u) << lines[1].F1;
    // The work rows, field by field: the closed deal at site 002 and the open one at site 001.
    const auto rows = all<data::WayOutRecord>(dm->WayOut);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].CHAR_LIC, "12345");
    EXPECT_EQ(rows[1].SITE, "002");
    EXPECT_EQ(rows[1].MANF_FORM, "PT-7000");
    EXPECT_EQ(rows[1].SERIAL_NUM, data::serialKey("11111"));
    EXPECT_EQ(rows[1].GAME_COST, amt("99.50"));
    EXPECT_EQ(rows[1].DATE_OPEN, Date::fromYmd(2012, 3, 5));
    EXPECT_EQ(rows[1].UNSOLD_TIC, 100);
    EXPECT_EQ(rows[1].TAX_PRIZES, amt("20.00"));
    EXPECT_EQ(rows[1].AMOUNT_DEP, amt("30.00"));
    EXPECT_EQ(rows[1].ADD_PRIZES, Amount());
    EXPECT_EQ(rows[1].DATE_CLOSE, Date::fromYmd(2012, 3, 20));
    EXPECT_EQ(rows[1].DATE_SITE, kMarchEnd);
    EXPECT_EQ(rows[1].GAME_TYPE, 41);
    EXPECT_EQ(rows[0].SITE, "001");
    EXPECT_EQ(rows[0].SERIAL_NUM, data::serialKey("45678"));
    EXPECT_EQ(rows[0].DATE_OPEN, Date::fromYmd(2012, 2, 25));
    EXPECT_EQ(rows[0].UNSOLD_TIC, 250);
    EXPECT_EQ(rows[0].DATE_CLOSE, Date::nullDate());
    EXPECT_EQ(rows[0].GAME_TYPE, 42);
    // The deal table's index still finds every deal.
    dm->DealInfo.setIndexName("SERIAL_NUM");
    dm->DealInfo.open();
    EXPECT_TRUE(dm->DealInfo.findKey(data::serialKey("22222")));
}

// The game type of a row comes from its site's record, found whatever state another window left the
// site table in; a site not in the records is judged by the organization record's flags.
TEST_F(EPulltabImport, TheGameTypeOfASiteNotOnFileIsTheOrganizations) {
    dm->SiteInfo.open();
    ASSERT_TRUE(dm->SiteInfo.locate("SITE", "000"));
    data::SiteInfoRecord org = data::SiteInfoRecord::read(dm->SiteInfo);
    org.TEST2 = true;  // the organization's electronic games are run by the bar operation
    org.TEST3 = false;
    data::postRecord(dm->SiteInfo, org);
    dm->SiteInfo.close();
    addSite("004", "Bingo Hall", true, false, false);  // active, no electronic games
    dm->SiteInfo.close();
    // Left showing bingo sites only (none here), in record order.
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.setIndexName("");
    const std::string path = writeFile("march.csv", eptFile({eptLine({{2, "12345-002"}}), eptLine({{2, "12345-009"}}),
                                                             eptLine({{2, "12345-001"}})}));
    run([&] {
        // The active electronic-games sites: 001 and 002; the organization's own record is none.
        EXPECT_EQ(window->EtabSites->text().toStdString(), "  2");
        getFile(path);
    });
    const auto rows = all<data::WayOutRecord>(dm->WayOut);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].GAME_TYPE, 41);  // site 002: in the booth
    EXPECT_EQ(rows[1].GAME_TYPE, 42);  // site 009: the organization's
    EXPECT_EQ(rows[2].GAME_TYPE, 42);  // site 001: by the bar
}

// The same rule on the site table as it stands: a site not in it takes the organization's flags, also
// when the table is in record order and the organization's record is not its first; with no record at
// all a row is of the booth.
TEST_F(EPulltabImport, TheGameTypeOfASiteIsFoundFromWhereverTheSiteTableStands) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    addSite("002", "Lanes", true, true, true);            // in the booth: 41
    addSite("000", "Lakeside Lions", true, true, false);  // the organization's, by the bar: 42
    dm->SiteInfo.setIndexName("");
    dm->SiteInfo.first();
    EXPECT_EQ(eptDealGameType(dm->SiteInfo, "009"), 42);
    EXPECT_EQ(eptDealGameType(dm->SiteInfo, "002"), 41);
    EXPECT_EQ(dm->SiteInfo.indexName(), "");
    dm->SiteInfo.emptyTable();
    EXPECT_EQ(eptDealGameType(dm->SiteInfo, "001"), 41);
    dm->SiteInfo.close();
}

TEST_F(EPulltabImport, ReportPrintedPerSiteBeforeTheUpdate) {
    // The deal table as another window may leave it: filtered to another site, in record order. The
    // report still finds every deal of the file that is on file.
    dm->mTestType = 1;
    dm->mSITE = "009";
    dm->DealInfo.setFiltered(true);
    dm->DealInfo.setIndexName("");
    const std::string path = writeFile("march.csv", eptFile({eptLine({{10, "2/25/2012"}}),
                                                           eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"},
                                                                    {11, "100"}, {13, "20.00"}, {14, "30.00"},
                                                                    {17, "Closed"}, {18, "2012-03-20"}}),
                                                           eptLine({{2, "12345-002"}, {3, "9999"}, {4, "333"}, {11, "10"}})}));
    run([&] {
        getFile(path);
        host.expectPrint(std::string("report.pdf"));
        host.expectMessage("Information to printer complete.");
        window->PrintBtnClick();
        EXPECT_TRUE(window->mPrinted);
        // The row of a deal not on file refuses the update; nothing is changed.
        update("We could NOT FIND Serial number #      333\n\r    OR the Mfg-Form/Part# PT-9999\n\r");
        EXPECT_FALSE(window->UpDateBtn->isEnabled());
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const std::string site1 = job->pageText(0), site2 = job->pageText(1);
    EXPECT_NE(site1.find("LIONS GAMBLING"), std::string::npos) << site1;
    EXPECT_NE(site1.find("Open/Partial Deal Results"), std::string::npos) << site1;
    EXPECT_NE(site1.find("for 12345"), std::string::npos) << site1;
    EXPECT_NE(site1.find("Lakeside Lions:   Site (001)     Page 1"), std::string::npos) << site1;
    EXPECT_NE(site1.find("March 31, 2012"), std::string::npos) << site1;
    EXPECT_NE(site1.find("#    45678  (PT-6123)"), std::string::npos) << site1;
    EXPECT_NE(site1.find("250.00     180.00     70.00"), std::string::npos) << site1;
    EXPECT_NE(site1.find("Open Date: 02/25/2012"), std::string::npos) << site1;
    EXPECT_NE(site1.find("Lucky Sevens"), std::string::npos) << site1;
    EXPECT_EQ(site1.find("(Missing Serial #)"), std::string::npos) << site1;
    EXPECT_NE(site1.find("Game Count (1)"), std::string::npos) << site1;
    EXPECT_NE(site2.find("Site (002)     Page 1"), std::string::npos) << site2;
    EXPECT_NE(site2.find("Closed: 03/20/2012"), std::string::npos) << site2;
    // Without its game the paid-in is the plays times the row's cost: 10 x 99.50.
    EXPECT_NE(site2.find("MISSING Game-Info    (Missing Serial #)"), std::string::npos) << site2;
    EXPECT_NE(site2.find("995.00     180.00    815.00"), std::string::npos) << site2;
    EXPECT_NE(site2.find("Site Totals1045.00     200.00    845.00"), std::string::npos) << site2;
    EXPECT_NE(site2.find("Game Count (2)"), std::string::npos) << site2;
    EXPECT_EQ(ronDate(), Date());
    EXPECT_EQ(deals()[0].DATE_DEPOS, Date::nullDate());
}

// The report date in words; May is written with a blank after it.
TEST(EPulltabReportDate, MonthDayAndYearInWords) {
    EXPECT_EQ(eptReportDate(Date::fromYmd(2012, 3, 31)), "March 31, 2012");
    EXPECT_EQ(eptReportDate(Date::fromYmd(2012, 5, 31)), "May  31, 2012");
    EXPECT_EQ(eptReportDate(Date::fromYmd(2012, 6, 30)), "June 30, 2012");
}

// The report has a page set for each active electronic-games site with rows in the file and for no
// other: a file of one site prints that site alone, and a file whose rows are all at a site that is
// not active prints nothing and says why.
TEST_F(EPulltabImport, ReportPrintsOnlyTheActiveSitesOfTheFile) {
    const std::string oneSite = writeFile("one.csv", eptFile({eptLine()}));  // site 001 only
    const std::string inactive = writeFile("inactive.csv", eptFile({eptLine({{2, "12345-003"}})}));
    run([&] {
        getFile(oneSite);
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage(kEptPrintedMessage);
        window->PrintBtnClick();
        getFile(inactive);
        host.expectMessage(kEptNothingPrintedMessage);
        window->PrintBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    EXPECT_NE(job->pageText(0).find("Site (001)     Page 1"), std::string::npos) << job->pageText(0);
    EXPECT_NE(job->pageText(0).find("Game Count (1)"), std::string::npos) << job->pageText(0);
}

// The sites print in site order, also when their records were added in another order and the site
// table was left in record order.
TEST_F(EPulltabImport, ReportPrintsTheSitesInSiteOrder) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    addSite("000", "Lakeside Lions", true, false, false);
    addSite("002", "Lanes", true, true, true);
    addSite("001", "Corner Bar", true, true, false);
    dm->SiteInfo.close();
    dm->SiteInfo.setIndexName("");
    const std::string path = writeFile("two.csv", eptFile({eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"}}), eptLine()}));
    run([&] {
        getFile(path);
        host.expectPrint(std::string("two.pdf"));
        host.expectMessage(kEptPrintedMessage);
        window->PrintBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    EXPECT_NE(job->pageText(0).find("Site (001)     Page 1"), std::string::npos) << job->pageText(0);
    EXPECT_NE(job->pageText(1).find("Site (002)     Page 1"), std::string::npos) << job->pageText(1);
}

// A deal the bookkeeper already closed by hand, reported still in play by the file: the month's
// figures go in and the close date stays; it counts as previously open, not as closed.
TEST_F(EPulltabImport, InPlayRowKeepsTheCloseDateOnFile) {
    dm->DealInfo.setIndexName("SERIAL_NUM");
    dm->DealInfo.open();
    ASSERT_TRUE(dm->DealInfo.findKey(data::serialKey("11111")));
    data::DealInfoRecord closedByHand = data::DealInfoRecord::read(dm->DealInfo);
    closedByHand.DATE_CLOSE = Date::fromYmd(2012, 3, 15);
    data::postRecord(dm->DealInfo, closedByHand);
    dm->DealInfo.close();
    const std::string path = writeFile("march.csv", eptFile({eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"},
                                                                      {11, "100"}, {13, "20.00"}, {14, "30.00"}})}));
    run([&] {
        getFile(path);
        update("The NEWLY OPEN count = 0,\n\rthe PREVIOUSLY OPEN count = 1\n\rand  the  CLOSED  count = 0.");
    });
    const data::DealInfoRecord d = deals()[1];
    EXPECT_EQ(d.DATE_CLOSE, Date::fromYmd(2012, 3, 15));
    EXPECT_EQ(d.UNSOLD_TIC, 300);
    EXPECT_EQ(d.TAX_PRIZES, amt("30.00"));
    EXPECT_EQ(d.DATE_DEPOS, kMarchEnd);
}

TEST_F(EPulltabImport, SecondImportOfTheMonthIsRefused) {
    const std::string path = writeFile("march.csv", monthFile());
    run([&] {
        getFile(path);
        update("HAVE BEEN UPDATED");
        update("This APPEARS to be the SECOND time");
    });
    const auto once = deals();
    EXPECT_EQ(once[0].UNSOLD_TIC, 750);
    // Read again in a new opening: still refused, by the month noted and not by the deposit dates.
    run([&] {
        getFile(path);
        update("This APPEARS to be the SECOND time");
    });
    EXPECT_EQ(deals(), once);
}

// A deal whose every unsold play was sold in the month goes in with none left.
TEST_F(EPulltabImport, ADealSoldOutInTheMonthGoesInWithNoPlaysLeft) {
    const std::string path = writeFile("march.csv", eptFile({eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"},
                                                                      {11, "400"}, {17, "Closed"}})}));
    run([&] {
        getFile(path);
        update("The NEWLY OPEN count = 0,\n\rthe PREVIOUSLY OPEN count = 1\n\rand  the  CLOSED  count = 1.");
    });
    EXPECT_EQ(deals()[1].UNSOLD_TIC, 0);
    EXPECT_EQ(deals()[1].DATE_CLOSE, kMarchEnd);
}

// The month after the last one updated goes in, and the deals are found even when another window left
// the deal table filtered to a site they are not at.
TEST_F(EPulltabImport, TheNextMonthGoesInWhateverFilterTheDealTableWasLeftWith) {
    data::SettingsRecord s = data::readSettings(dm->FlagNote);
    s.RONDATE = Date::fromYmd(2012, 2, 29);  // February was updated
    data::writeSettings(dm->FlagNote, s);
    dm->FlagNote.close();
    dm->mTestType = 1;
    dm->mSITE = "009";
    dm->DealInfo.setFiltered(true);
    const std::string path = writeFile("march.csv", monthFile());
    run([&] {
        getFile(path);
        update("The NEWLY OPEN count = 1,\n\rthe PREVIOUSLY OPEN count = 1\n\rand  the  CLOSED  count = 1.");
    });
    EXPECT_EQ(ronDate(), kMarchEnd);
    EXPECT_EQ(deals()[1].UNSOLD_TIC, 300);
}

// Each refusal of the test pass changes nothing: not the deals, not the month noted.
TEST_F(EPulltabImport, RowsThatCannotApplyRefuseTheWholeUpdate) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* says;
    };
    const std::string good = eptLine();
    const Case cases[] = {
        {"two deals not on file",
         {good, eptLine({{4, "901"}}), eptLine({{4, "902"}})},
         "We could NOT FIND 2 SERIAL NUMBERs in your inventory\n\rOR the MFG-FORM/PART#s are a MISS-MATCH\n\r\r  ... "
         "for example Serial Number #      901\n\r          with the Mfg-Form/Part # PT-6123"},
        {"the deal on another game", {good, eptLine({{4, "11111"}})}, "We could NOT FIND Serial number #    11111"},
        {"a deal twice", {good, eptLine({{11, "1"}})}, "Line 3, field 4 (serial number): The deal #    45678 (PT-6123) is already on line 2."},
        {"more plays than unsold", {good, eptLine({{2, "12345-002"}, {3, "7000"}, {4, "11111"}, {11, "401"}})},
         "Line 3, field 11 (plays sold): The plays sold 401 are more than the 400 unsold plays"},
        {"newly opened deal's game not on file", {good, eptLine({{3, "7000"}, {4, "22222"}})}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = deals();
        const std::string path = writeFile("bad.csv", eptFile(c.lines));
        if (std::string(c.what) == "newly opened deal's game not on file") {
            // The deal's game leaves the game records.
            dm->GameInfo.setIndexName("MANF_FORM");
            dm->GameInfo.open();
            ASSERT_TRUE(dm->GameInfo.findKey("PT-7000"));
            dm->GameInfo.deleteRecord();
            dm->GameInfo.close();
        }
        run([&] {
            getFile(path);
            update(*c.says ? c.says
                           : "Line 3, field 3 (form/part number): The game PT-7000 of the newly opened deal #    22222 is "
                             "not in your game records.");
            EXPECT_FALSE(window->UpDateBtn->isEnabled());
        });
        EXPECT_EQ(deals(), before);
        EXPECT_EQ(ronDate(), Date());
    }
}

// The deals of the file and the month noted: a full disk at any change of the update, and a stop of
// the program at any change (undone at the next start), leave both as they were or both updated.
TEST_F(EPulltabImport, TheUpdateIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    const std::string path = writeFile("march.csv", monthFile());
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    run([&] {
                                        getFile(path);
                                        const test::Saving saving;
                                        window->UpDateBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE E-PULLTAB ACTIVITY OF MARCH 2012 WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "E-pulltab update (2 deals and the month noted)");
    EXPECT_EQ(deals()[0].UNSOLD_TIC, 750);
    EXPECT_EQ(deals()[1].UNSOLD_TIC, 300);
    EXPECT_EQ(ronDate(), kMarchEnd);
    EXPECT_FALSE(staged());
}

// A failed update names the month's activity as not saved and gives the cause; the button waits for
// the file to be read again, and then the same file goes in whole.
TEST_F(EPulltabImport, AFailedUpdateSaysWhatWasNotSavedAndTheFileGoesInAfterwards) {
    const std::string path = writeFile("march.csv", monthFile());
    const auto before = deals();
    run([&] {
        getFile(path);
        host.expectMessage("THE E-PULLTAB ACTIVITY OF MARCH 2012 WAS NOT SAVED, AND NOTHING WAS CHANGED: EVERY "
                           "TABLE IS AS IT WAS BEFORE THE SAVE.\n\n");
        {
            test::FailingDisk disk(folder, 1);
            window->UpDateBtnClick();
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
        EXPECT_FALSE(window->UpDateBtn->isEnabled());
        getFile(path);
        update("HAVE BEEN UPDATED");
    });
    EXPECT_NE(deals(), before);
    EXPECT_EQ(deals()[0].UNSOLD_TIC, 750);
    EXPECT_EQ(ronDate(), kMarchEnd);
}

// An earlier version of the program made its update on a copy of the deal table ("EPTSTAGE.dbf",
// with its index), wrote a mark of the month ("EPTSTAGE.txt") last, moved the copy's index and then
// its data over the deal table's, then noted the month from the mark and removed it; a failure removed
// the copy, then the mark. Whatever a stop left of that is settled when the window opens: the month
// is noted only when the copy had taken the deal table's place (the mark alone), so the month's file
// goes in exactly once; nothing of it stays in the folder.
TEST_F(EPulltabImport, AnUpdateAnEarlierVersionLeftPartWayIsSettledWhenTheWindowOpens) {
    struct Case {
        const char* what;
        bool copy, copyIndex;         // EPTSTAGE.dbf, EPTSTAGE.mdx
        const char* newFile;          // a file written new and not yet renamed ("" none)
        const char* mark;             // EPTSTAGE.txt's text (nullptr: none)
        Date ronBefore, ronAfter;  // RONDATE before, and once the window is open
    };
    const Case cases[] = {
        {"copied, changed and marked: the move not begun", true, true, "", "20120331\n", {}, {}},
        {"cut while copying the data", false, false, "EPTSTAGE.dbf.new", nullptr, {}, {}},
        {"cut while copying the index", true, false, "EPTSTAGE.mdx.new", nullptr, {}, {}},
        {"cut while writing the mark", true, true, "EPTSTAGE.txt.new", nullptr, {}, {}},
        {"the index moved over the deals', the data not yet", true, false, "", "20120331\n", {}, {}},
        {"cut while removing a failed copy: its index and the mark left", false, true, "", "20120331\n", {}, {}},
        {"the deals in place, the month not yet noted", false, false, "", "20120331\n", {}, kMarchEnd},
        {"the deals in place, February noted before", false, false, "", "20120331\n", Date::fromYmd(2012, 2, 29),
         kMarchEnd},
        {"a mark of February with March already noted: never moved back", false, false, "", "20120229\n", kMarchEnd,
         kMarchEnd},
        {"a mark that is not a date", false, false, "", "not a date\n", {}, {}},
        {"a mark of the null date", false, false, "", "20000101\n", {}, {}},
    };
    const std::string dealsFile = dm->DealInfo.filePath();
    const std::string path = writeFile("march.csv", monthFile());
    dm->closeAll();
    const test::Snapshot start = test::snapshot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::putBack(folder, start);
        if (c.ronBefore.isSet()) {
            data::SettingsRecord s = data::readSettings(dm->FlagNote);
            s.RONDATE = c.ronBefore;
            data::writeSettings(dm->FlagNote, s);
            dm->FlagNote.close();
        }
        if (c.copy || c.copyIndex) dbf::copyTable(dealsFile, folder + "/EPTSTAGE.dbf");
        if (!c.copy) fs::remove(folder + "/EPTSTAGE.dbf");
        if (!c.copyIndex) fs::remove(folder + "/EPTSTAGE.mdx");
        if (*c.newFile) std::ofstream(folder + "/" + c.newFile) << "part";
        if (c.mark) std::ofstream(folder + "/EPTSTAGE.txt") << c.mark;
        const auto before = deals();
        const bool applied = c.ronAfter == kMarchEnd;
        run([&] {
            EXPECT_FALSE(staged());
            EXPECT_EQ(data::readSettings(dm->FlagNote).RONDATE, c.ronAfter);
            getFile(path);
            update(applied ? "This APPEARS to be the SECOND time" : "HAVE BEEN UPDATED");
        });
        if (applied)
            EXPECT_EQ(deals(), before);
        else
            EXPECT_EQ(deals()[1].UNSOLD_TIC, 300);
        EXPECT_EQ(ronDate(), kMarchEnd);
        EXPECT_FALSE(staged());
    }
}

// The test pass and the update called on the deal table as another window left it: closed, filtered
// to a site none of the file's deals is at, in record order. Every deal is found and written, and the
// table is left as found.
TEST_F(EPulltabImport, ThePlanAndTheUpdateFindTheDealsHoweverTheDealTableWasLeft) {
    const std::string path = writeFile("march.csv", monthFile());
    const std::vector<EptRow> rows = rowsOf(path);
    dm->closeAll();
    dm->mTestType = 1;
    dm->mSITE = "009";
    dm->DealInfo.setIndexName("");
    dm->DealInfo.setFiltered(true);
    const EptMonth march = EptMonth::of(2012, 3);
    const EptPlan plan = planEptImport(dm->DealInfo, dm->GameInfo, dm->SiteInfo, rows, march, Date(), path);
    ASSERT_TRUE(plan.ok()) << plan.refusal;
    EXPECT_EQ(plan.changes.size(), 2u);
    applyEptImport(dm->DealInfo, dm->FlagNote, plan, march);
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_TRUE(dm->DealInfo.filtered());
    EXPECT_EQ(dm->DealInfo.indexName(), "");
    dm->FlagNote.close();
    EXPECT_EQ(deals()[0].UNSOLD_TIC, 750);
    EXPECT_EQ(deals()[1].UNSOLD_TIC, 300);
    EXPECT_EQ(ronDate(), kMarchEnd);
}

// The update writes a deal only at the record where the test pass found it: a deal changed meanwhile
// (another serial, or another game, at that record) stops the update, and the save takes back the
// deal already written.
TEST_F(EPulltabImport, TheUpdateStopsAtADealNoLongerWhereTheTestPassFoundIt) {
    const std::string path = writeFile("march.csv", monthFile());
    const std::vector<EptRow> rows = rowsOf(path);
    const EptMonth march = EptMonth::of(2012, 3);
    dm->closeAll();
    const test::Snapshot start = test::snapshot(folder);
    for (const bool otherGame : {false, true}) {
        SCOPED_TRACE(otherGame ? "another game" : "another serial");
        test::putBack(folder, start);
        const EptPlan plan = planEptImport(dm->DealInfo, dm->GameInfo, dm->SiteInfo, rows, march, Date(), path);
        ASSERT_EQ(plan.changes.size(), 2u);
        dm->DealInfo.setIndexName("");
        dm->DealInfo.open();
        dm->DealInfo.gotoBookmark(plan.changes[1].record);  // deal 11111, the file's second
        data::DealInfoRecord d = data::DealInfoRecord::read(dm->DealInfo);
        if (otherGame)
            d.MANF_FORM = "PT-6123";
        else
            d.SERIAL_NUM = data::serialKey("11112");
        data::postRecord(dm->DealInfo, d);
        dm->closeAll();
        const auto before = deals();
        const std::string told = data::saveWhole(
            *dm, eptSaveName(march), [&] { applyEptImport(dm->DealInfo, dm->FlagNote, plan, march); });
        EXPECT_EQ(told.rfind("THE E-PULLTAB ACTIVITY OF MARCH 2012 WAS NOT SAVED, AND NOTHING WAS CHANGED", 0), 0u)
            << told;
        EXPECT_NE(told.find("is not where the test pass found it"), std::string::npos) << told;
        dm->closeAll();
        EXPECT_EQ(deals(), before);
        EXPECT_EQ(ronDate(), Date());
    }
}

// The work tables are filled whether they were open or closed, and left open.
TEST_F(EPulltabImport, TheWorkTablesAreFilledOpenOrClosed) {
    const std::string path = writeFile("march.csv", monthFile());
    const std::vector<EptRow> rows = rowsOf(path);
    dm->closeAll();
    fillWayIn(dm->Way_In, {"one", "two", "three"});
    fillWayOut(dm->WayOut, dm->SiteInfo, rows, "12345");
    EXPECT_TRUE(dm->Way_In.active());
    EXPECT_TRUE(dm->WayOut.active());
    EXPECT_EQ(all<data::Way_InRecord>(dm->Way_In).size(), 3u);
    EXPECT_EQ(all<data::WayOutRecord>(dm->WayOut).size(), 2u);
}

TEST_F(EPulltabImport, FileThatFailsItsChecksLeavesTheButtonsDisabled) {
    const std::string good = writeFile("march.csv", monthFile());
    const std::string bad = writeFile("bad.csv", eptFile({eptLine(), eptLine({{4, "2"}, {17, ""}})}));
    const std::string april = writeFile("april.csv", eptFile({eptLine({{19, "4/30/2012"}})}));
    const std::string other = writeFile("other.csv", eptFile({eptLine({{2, "05678-001"}})}));
    const std::string empty = writeFile("empty.csv", kTitleLine + "\r\n");
    run([&] {
        getFile(good);
        ASSERT_TRUE(ready());
        getFile(bad, "Line 3, field 17 (status): The status is empty");
        EXPECT_FALSE(ready());
        EXPECT_NE(host.messages().back().text.find(bad), std::string::npos);
        getFile(good);
        getFile(april, "This file is NOT FOR MARCH.");
        EXPECT_FALSE(ready());
        getFile(other, "The file is for (05678) and not for you (12345).");
        EXPECT_FALSE(ready());
        getFile(empty, "has no Open E-Pulltab line");
        EXPECT_FALSE(ready());
        // A file whose reading fails (here at its first byte) is refused as unreadable, not read as empty.
        if (std::filesystem::exists("/proc/self/mem")) {
            getFile("/proc/self/mem", "The file cannot be read.");
            EXPECT_FALSE(ready());
        }
        getFile(good);
        window->YearBox->setValue(2013);  // another month: the file must be read again
        EXPECT_FALSE(ready());
    });
    EXPECT_EQ(deals()[0].DATE_DEPOS, Date::nullDate());
    // The line and row tables hold the last file's lines and rows alone, not those of every file before.
    EXPECT_EQ(all<data::Way_InRecord>(dm->Way_In).size(), 2u);
    EXPECT_EQ(all<data::WayOutRecord>(dm->WayOut).size(), 2u);
}

}  // namespace
