// The G1/B2 audit file of a period of several months, written from part 3 of the Form G1 display:
// byte for byte against a reference, its name, the question before a second file, the heading alone
// without active sites, and deal lines that do not depend on an earlier Schedule B2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "session/MainWindow.h"
#include "taxreturn/G1AuditFile.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedB2Deals.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedG2Frm.h"
#include "taxreturn/SchedG3Frm.h"
#include "taxreturn/SchedGFrm.h"
#include "support/TestPaths.h"

using core::Date;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "the last line ends in CR LF";
    return out;
}

class G1AuditFile : public g1test::G1Fixture {
protected:
    void SetUp() override {
        G1Fixture::SetUp();
        main->mOrgLic = "12345";
        main->mAUDITPath = folder + "/AUDIT/";
        for (const char* end : {"01/31/2024", "02/29/2024", "03/31/2024"}) addCheck("81", end, "10", {{"SITE", "000"}});
        addCheck("1A", "01/12/2024", "1500");
        addCheck("1B", "01/12/2024", "1100.50");
        addCheck("1C", "01/12/2024", "399.50");
        addCheck("87", "02/01/2024", "300");
        addCheck(" B", "02/03/2024", "45.25");
        addGame("ÉX-SPORT", "Café Special", "500", "2.00", "700.00");
        addCheck("2A", "03/05/2024", "400");
        // Site 001: a pull-tab in the booth, a tipboard in a dispenser, a raffle board at the bar whose
        // game is not on file; site 003: a sports board; the inactive site 002 and April are left out.
        // Closed deals carry the initials of the person who closed them; the file lists them whoever it was.
        addDeal("1", {{"DATE_SITE", "12/20/2023"}, {"DATE_OPEN", "01/02/2024"}, {"DATE_CLOSE", "01/10/2024"},
                      {"INITIAL", "JD"}});
        addDeal("22", {{"MANF_FORM", "CD-2"}, {"GAME_TYPE", "22"}, {"DATE_OPEN", "02/01/2024"},
                       {"DATE_CLOSE", "02/15/2024"}, {"UNSOLD_TIC", "40"}, {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "129.50"}});
        addDeal("51", {{"MANF_FORM", "RB-BIG,ONE"}, {"GAME_TYPE", "51"}, {"DATE_OPEN", "03/01/2024"},
                       {"DATE_CLOSE", "03/05/2024"}, {"ADD_PRIZES", "25"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "100"},
                       {"AMOUNT_DEP", "-12.5"}});
        addDeal("41", {{"SITE", "003"}, {"MANF_FORM", "éx-sport"}, {"GAME_TYPE", "41"}, {"DATE_OPEN", "03/15/2024"},
                       {"DATE_CLOSE", "03/20/2024"}, {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "700"}, {"AMOUNT_DEP", "300"}});
        addDeal("2", {{"SITE", "002"}, {"DATE_SITE", "01/20/2024"}, {"DATE_OPEN", "02/02/2024"}, {"DATE_CLOSE", "02/10/2024"}});
        addDeal("3", {{"DATE_CLOSE", "04/01/2024"}});
    }
    std::string fileName() const { return folder + "/AUDIT/REVENUE-For-12345/FORM-G1B2s-12345-01-2024.csv"; }

    // January to March 2024 computed on the window, `drive` working on part 3.
    void onPart3(const std::function<void(TSchedG3Frm&)>& drive) {
        host.expectModal("TSchedGFrm", [&](ui::Form&) {
            TSchedGFrm& d = *reg.SchedGFrm;
            d.MonthBox->setCurrentIndex(0);
            d.YearBox->setValue(2024);
            d.Months->setText("3");
            host.expectMessage("GAME INFORMATION NOT FOUND\n\rFOR SERIAL #51");
            host.expectModal("TSchedG1Frm", [&](ui::Form&) {
                host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                    host.expectModal("TSchedG3Frm", [&](ui::Form&) {
                        drive(*reg.SchedG3Frm);
                        return static_cast<int>(ui::mrCancel);
                    });
                    reg.SchedG2Frm->GoPart3BtnClick();
                    return static_cast<int>(ui::mrCancel);
                });
                reg.SchedG1Frm->GoPart2BtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            d.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuG1Click();
        host.verifyAllConsumed();
    }
    taxreturn::G1AuditInput firstQuarter() {
        const taxreturn::FormG1Input in = month(2024, 1, 3);
        taxreturn::G1AuditInput a;
        a.g1 = compute(in);
        a.thisMon1st = in.thisMon1st;
        a.nextMon1st = in.nextMon1st;
        a.thisMonEnd = in.thisMonEnd;
        a.forMonths = 3;
        a.orgLic = "12345";
        return a;
    }
};

TEST_F(G1AuditFile, ThreeMonthsAreWrittenByteForByteUnderTheFirstMonthsName) {
    onPart3([&](TSchedG3Frm& p3) {
        p3.WriteCSVBtn->click();
        EXPECT_FALSE(p3.FileComplete->isHidden());
        EXPECT_EQ(p3.FileComplete->text().toStdString(), "File Complete");
        EXPECT_EQ(p3.focusWidget(), p3.ExitBtn);
    });
    // The next display of the quarter starts without the note.
    onPart3([&](TSchedG3Frm& p3) { EXPECT_TRUE(p3.FileComplete->isHidden()); });
    ASSERT_TRUE(std::filesystem::exists(fileName()));
    const std::string written = readBytes(fileName());
    EXPECT_EQ(written, readBytes(test::testData("g1audit/FORM-G1B2s-12345-01-2024.csv")));
}

TEST_F(G1AuditFile, ASecondFileIsWrittenOnlyWhenThePersonSaysYes) {
    std::filesystem::create_directories(folder + "/AUDIT/REVENUE-For-12345");
    std::ofstream(fileName(), std::ios::binary) << "kept";
    onPart3([&](TSchedG3Frm& p3) {
        host.expectMessage("AN AUDIT/REVENUE FORM-G1-B2 FILE\n\rFROM THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        p3.WriteCSVBtnClick();
        EXPECT_EQ(p3.FileComplete->text().toStdString(), "None Wrtten");
        EXPECT_FALSE(p3.FileComplete->isHidden());
        EXPECT_EQ(readBytes(fileName()), "kept");
        // Shown, either note reads whole in the same place.
        p3.show();
        QApplication::processEvents();
        const QRect noteAt = p3.FileComplete->geometry();
        EXPECT_GE(noteAt.width(), p3.FileComplete->sizeHint().width());
        host.expectMessage("AN AUDIT/REVENUE FORM-G1-B2 FILE", ui::Answer::Yes);
        p3.WriteCSVBtnClick();
        EXPECT_EQ(p3.FileComplete->text().toStdString(), "File Complete");
        QApplication::processEvents();
        EXPECT_EQ(p3.FileComplete->geometry(), noteAt);
        EXPECT_GE(noteAt.width(), p3.FileComplete->sizeHint().width());
        // Asked again, the note of the file before is not shown behind the question.
        host.atMessage = [&] { EXPECT_TRUE(p3.FileComplete->isHidden()); };
        host.expectMessage("AN AUDIT/REVENUE FORM-G1-B2 FILE", ui::Answer::No);
        p3.WriteCSVBtnClick();
        host.atMessage = nullptr;
        EXPECT_EQ(p3.FileComplete->text().toStdString(), "None Wrtten");
    });
    EXPECT_EQ(linesOf(readBytes(fileName())).size(), 13u);
}

TEST_F(G1AuditFile, AFileThatCannotBeWrittenIsToldAndNothingIsClaimed) {
    // A file where the folder should be: nothing can be made under it.
    std::filesystem::create_directories(folder + "/AUDIT");
    std::ofstream(folder + "/AUDIT/REVENUE-For-12345") << "in the way";
    onPart3([&](TSchedG3Frm& p3) {
        host.expectMessage("THE FOLDER OF " + fileName() + " COULD NOT BE MADE");
        p3.WriteCSVBtnClick();
        EXPECT_EQ(p3.FileComplete->text().toStdString(), "None Wrtten");
        EXPECT_FALSE(p3.FileComplete->isHidden());
    });
}

TEST_F(G1AuditFile, WithoutActiveSitesTheFileHoldsItsHeadingOnly) {
    deactivateSites();
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, firstQuarter()));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "FORM-G1 for 12345 From 01/01/2024 For 3 Months");
    EXPECT_EQ(lines[8].substr(0, 20), " SITE,OP-Type,GAME-T");
}

TEST_F(G1AuditFile, AnEarlierScheduleB2ChoosingSomeRaffleBoardsAddsNothing) {
    taxreturn::B2SelectionInput earlier;
    earlier.thisMon1st = Date::fromYmd(2024, 1, 1);
    earlier.nextMon1st = Date::fromYmd(2024, 4, 1);
    earlier.testSite = "001";
    earlier.gameType = 51;
    earlier.families.someRB = true;
    ASSERT_EQ(taxreturn::selectB2Deals(*dm, earlier).count, 1);
    dm->closeAll();
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, firstQuarter()));
    ASSERT_EQ(lines.size(), 13u);  // the heading and one line per deal of the period
    int raffle = 0;
    for (const std::string& l : lines) raffle += l.find("\"BIG,ONE\"") != std::string::npos;
    EXPECT_EQ(raffle, 1);  // under the raffle boards only
}

TEST_F(G1AuditFile, TheOrganizationsOwnStockIsNoSiteOfTheFile) {
    // The organization record is always active; a deal closed while in the organization's own stock
    // belongs to no site and has no line.
    dm->SiteInfo.open();
    dm->SiteInfo.first();
    {
        data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
        data::SITEINFO::SITE_ACT.set(dm->SiteInfo, true);
        edit.post();
    }
    dm->SiteInfo.close();
    addDeal("9", {{"SITE", "000"}, {"DATE_OPEN", "02/05/2024"}, {"DATE_CLOSE", "02/20/2024"}});
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, firstQuarter()));
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t i = 9; i < lines.size(); ++i) EXPECT_NE(lines[i].substr(0, 4), "000,") << lines[i];
}

TEST_F(G1AuditFile, OnlyDealsClosedWithinThePeriodHaveALine) {
    // Closed in December, before the three months (April's deal 3 is already after them).
    addDeal("5", {{"DATE_SITE", "11/20/2023"}, {"DATE_OPEN", "12/01/2023"}, {"DATE_CLOSE", "12/29/2023"}});
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, firstQuarter()));
    ASSERT_EQ(lines.size(), 13u);
    for (std::size_t i = 9; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find("29-Dec-2023"), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].find("01-Apr-2024"), std::string::npos) << lines[i];
    }
}

// Each family's selection takes every game type of the family, whatever the type of operation: a deal
// of every code closed at site 001 in the period has one line, a move or a returned deal none.
TEST_F(G1AuditFile, EachFamilyTakesEveryOneOfItsGameTypesAndNoMoveOrReturn) {
    const std::vector<int> deals{1, 10, 11, 21, 18, 19, 2, 20, 12, 22, 3, 30, 13, 23, 40, 41, 42, 50, 51, 52};
    for (int code : deals) addDeal("T" + std::to_string(code), {{"GAME_TYPE", std::to_string(code)}});
    for (int code : {4, 5, 6, 43, 53, 7, 8, 9, 46, 56})
        addDeal("T" + std::to_string(code), {{"GAME_TYPE", std::to_string(code)}});
    std::multiset<std::string> listed;
    for (const std::string& l : linesOf(taxreturn::g1AuditText(*dm, firstQuarter()))) {
        std::vector<std::string> fields(1);
        for (char c : l) {
            if (c == ',') fields.emplace_back();
            else fields.back() += c;
        }
        if (fields.size() > 6 && fields[6][0] == 'T') listed.insert(fields[6]);
    }
    std::multiset<std::string> expected;
    for (int code : deals) expected.insert("T" + std::to_string(code));
    EXPECT_EQ(listed, expected);
}

TEST_F(G1AuditFile, EveryActiveSiteComesInSiteOrderWhereverTheSiteTableStands) {
    const taxreturn::G1AuditInput quarter = firstQuarter();  // its computation closes the tables
    // The closed tavern's number given to another place, and site 002 taken up again: its record is now
    // the last of the table, after site 003.
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next())
        if (data::SITEINFO::SITE.get(dm->SiteInfo) == "002") {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::SITE.set(dm->SiteInfo, "004");
            edit.post();
            break;
        }
    datatest::appendRecord(dm->SiteInfo,
                           {{"SITE", "002"}, {"NAME", "Tavern Reopened"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
    // Another window left the site table open in the order the records were written, on its last one.
    dm->SiteInfo.setIndexName("");
    dm->SiteInfo.last();
    ASSERT_EQ(data::SITEINFO::SITE.get(dm->SiteInfo), "002");
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, quarter));
    std::vector<std::string> sites;
    for (std::size_t i = 9; i < lines.size(); ++i) sites.push_back(lines[i].substr(0, 3));
    EXPECT_EQ(sites, (std::vector<std::string>{"001", "001", "001", "002", "003"}));
}

TEST_F(G1AuditFile, AFilterLeftOnTheSiteTableHidesNoActiveSite) {
    // Site 003 runs bingo too; the site table was left filtered on the bingo sites.
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next())
        if (data::SITEINFO::SITE.get(dm->SiteInfo) == "003") {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::SITE_BINGO.set(dm->SiteInfo, true);
            edit.post();
            break;
        }
    const taxreturn::G1AuditInput quarter = firstQuarter();
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    const std::vector<std::string> lines = linesOf(taxreturn::g1AuditText(*dm, quarter));
    std::vector<std::string> sites;
    for (std::size_t i = 9; i < lines.size(); ++i) sites.push_back(lines[i].substr(0, 3));
    EXPECT_EQ(sites, (std::vector<std::string>{"001", "001", "001", "003"}));
}

TEST(G1AuditDates, DayMonthYear) {
    EXPECT_EQ(taxreturn::auditDate(Date::fromYmd(2024, 3, 5)), "05-Mar-2024");
    EXPECT_EQ(taxreturn::auditDate(Date::fromYmd(1999, 12, 31)), "31-Dec-1999");
    EXPECT_EQ(taxreturn::auditDate(Date()), "");  // a deal closed without an open date: the field left empty
    EXPECT_EQ(taxreturn::g1AuditFileName("12345", Date::fromYmd(2023, 11, 1)), "FORM-G1B2s-12345-11-2023.csv");
}

}  // namespace
