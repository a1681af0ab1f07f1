// The annual site list: the window's year list, the export from the site file to the workbook chosen
// in the save dialog, and every message on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "invreports/ReportSites.h"
#include "invreports/SiteListExport.h"
#include "invreports/SummaryInvAnnualFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/shell/Files.h"
#include "platform/ui/TitleBar.h"
#include "support/Command.h"
#include "support/WorkbookParts.h"

namespace {

namespace fs = std::filesystem;
using datatest::Record;

Record site(const std::string& number, const std::string& name, bool active) {
    return {{"SITE", number}, {"NAME", name}, {"CHAR_LIC", "12345"}, {"SITE_ACT", active ? "T" : "F"}};
}

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(e.path().string());
    return names;
}

// The program's windows over fresh base files (the site windows' fixture) and the export window the
// program made; the data module's cursor stays open on the site file after addSites, as the main
// window leaves it.
class SiteList : public sitetest::SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        main->mSessPath = folder;
        frm = reg.SummaryInvAnnualFrm;
        ASSERT_NE(frm, nullptr);
        ASSERT_TRUE(out_.isValid());
        out = out_.path().toStdString();
    }

    // The person picks a year in the list, also the one already shown.
    void choose(int year) {
        const int i = frm->CB_YearSelection->findText(QString::number(year));
        ASSERT_GE(i, 0) << year;
        frm->CB_YearSelection->setCurrentIndex(i);
        emit frm->CB_YearSelection->activated(i);
    }
    // What Python's zipfile and openpyxl read in a saved workbook.
    std::string dump(const std::string& path) {
        const std::string py = test::pythonWithOpenpyxl();
        if (py.empty()) return "(python3 with openpyxl is not installed)";
        const test::CommandResult r = test::dumpWorkbook(py, path);
        EXPECT_EQ(r.status, 0) << r.out;
        return r.out;
    }
    std::string savedPath(const std::string& name) const { return out + "/" + name; }
    std::string successText(const std::string& path, int count) const {
        return "Export successful to: " + path + "\r\nTotal Active Sites: " + std::to_string(count);
    }

    TSummaryInvAnnualFrm* frm = nullptr;
    QTemporaryDir out_;
    std::string out;  // where the person saves
};

const std::string kEntries =
    "entries: [Content_Types].xml _rels/.rels xl/workbook.xml xl/_rels/workbook.xml.rels xl/styles.xml "
    "xl/worksheets/sheet1.xml xl/sharedStrings.xml\nmethods: 8 8 8 8 8 8 8\ncrc: ok\n";

// The window: its caption shown whole in the title bar, and the years to choose from.
TEST_F(SiteList, YearListRunsFrom2000ToTheCurrentYear) {
    EXPECT_EQ(frm->windowTitle().toStdString(), "Summary Invoice (Annual)");
    frm->show();
    QApplication::processEvents();
    EXPECT_GE(frm->width(), ui::titleBarWidth(frm));  // the label and the year list alone are narrower
    frm->hide();

    const int thisYear = QDate::currentDate().year();
    EXPECT_EQ(frm->CB_YearSelection->count(), thisYear - 2000 + 1);
    EXPECT_EQ(frm->CB_YearSelection->itemText(0), "2000");
    EXPECT_EQ(frm->CB_YearSelection->currentText(), QString::number(thisYear));
    EXPECT_FALSE(frm->CB_YearSelection->isEditable());

    // A year after 2025 is on the list and proposed.
    frm->FormCreate(2031);
    EXPECT_EQ(frm->CB_YearSelection->count(), 32);
    EXPECT_EQ(frm->CB_YearSelection->currentText(), "2031");
}

TEST_F(SiteList, OnlyTheOrganizationActiveGivesItsOwnRow) {
    addSites({site("000", "Lakeside Lions", true), site("001", "Corner Bar", false), site("002", "Closed Tavern", false)});
    const std::string path = savedPath("sites.xlsx");
    host.expectSaveFile(path);
    host.expectMessage(successText(path, 1));
    choose(QDate::currentDate().year());  // the year already shown
    EXPECT_EQ(dump(path), kEntries + "sheets: SiteList\nA1 s 'SITE'\nA2 s 'Lakeside Lions - 000'\n");
}

TEST_F(SiteList, TwoSitesMatchTheReferenceWorkbook) {
    addSites({site("000", "Lakeside Lions", true), site("002", "Closed Tavern", false),
              site("001", "O'Brien's Pub", true)});
    dm->SiteInfo.close();
    const invreports::SiteListResult r = invreports::exportSiteList(invreports::readSiteFile(folder));
    ASSERT_EQ(r.message, "");
    test::expectWorkbookParts(invreports::siteListWorkbook(r.rows).parts(), "sitelist");

    const std::string path = savedPath("sites.xlsx");
    host.expectSaveFile(path);
    host.expectMessage(successText(path, 2));
    choose(2024);
    EXPECT_EQ(dump(path),
              kEntries + "sheets: SiteList\nA1 s 'SITE'\nA2 s 'Lakeside Lions - 000'\nA3 s \"O'Brien's Pub - 001\"\n");
}

TEST_F(SiteList, RowsFollowTheStorageOrderNotTheSiteNumbers) {
    addSites({site("003", "Zenith Hall", true), site("000", "Lakeside Lions", true), site("004", "Gone", false),
              site("001", "Anchor Inn", true)});
    dm->SiteInfo.close();
    // The file is found whatever the case of its name.
    for (const char* ext : {".dbf", ".mdx"})
        fs::rename(dataFile(std::string("SITEINFO") + ext), folder + "/SITEINFO" + (ext[1] == 'd' ? ".DBF" : ".MDX"));
    const invreports::SiteListResult r = invreports::exportSiteList(invreports::readSiteFile(folder));
    EXPECT_EQ(r.rows, (std::vector<std::string>{"Zenith Hall - 003", "Lakeside Lions - 000", "Anchor Inn - 001"}));

    host.expectSaveFile(savedPath("a.xlsx"));
    host.expectMessage(successText(savedPath("a.xlsx"), 3));
    choose(2019);
}

// The export only reads: another program reading the site file at the same time does not stop it.
TEST_F(SiteList, ReadsWhileAnotherProgramReadsTheSiteFile) {
    addSites({site("000", "Lakeside Lions", true), site("001", "Corner Bar", true)});
    dm->SiteInfo.close();
    dbf::Table other;
    other.setDatabaseName(folder);
    other.setTableName(invreports::kSiteFileName);
    other.setExclusive(false);
    other.openWithoutIndex();
    const invreports::SiteListResult r = invreports::exportSiteList(invreports::readSiteFile(folder));
    EXPECT_EQ(r.rows, (std::vector<std::string>{"Lakeside Lions - 000", "Corner Bar - 001"}));
    other.close();
}

TEST_F(SiteList, YearNamesTheFileOnly) {
    addSites({site("000", "Lakeside Lions", true), site("001", "Corner Bar", true)});
    for (int year : {2019, 2000}) {
        const std::string path = savedPath(std::to_string(year) + ".xlsx");
        host.expectSaveFile(path);
        host.expectMessage(successText(path, 2));
        choose(year);
    }
    ASSERT_EQ(host.fileDialogs().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const ui::FileDialogOptions& d = host.fileDialogs()[i];
        EXPECT_EQ(d.fileName, i == 0 ? "InvoiceSummary2019.xlsx" : "InvoiceSummary2000.xlsx");
        EXPECT_EQ(d.filter, "Excel Workbook (*.xlsx)");
        EXPECT_EQ(d.defaultSuffix, "xlsx");
        EXPECT_TRUE(d.confirmOverwrite);
    }
    EXPECT_EQ(dump(savedPath("2019.xlsx")), dump(savedPath("2000.xlsx")));
}

// Nothing to save: the message, no save dialog, and no file made anywhere.
struct NothingCase {
    const char* name;
    std::vector<Record> sites;
    bool removeFile;
    std::string message;  // after the data folder and a separator for the missing file
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class SiteListNothing : public SiteList, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(SiteListNothing, TellsWhyAndWritesNothing) {
    const NothingCase& c = GetParam();
    addSites(c.sites);
    dm->SiteInfo.close();
    if (c.removeFile) {
        fs::remove(dataFile("SITEINFO.dbf"));
        fs::remove(dataFile("SITEINFO.mdx"));
    }
    const std::set<std::string> before = filesIn(folder);
    host.expectMessage(c.removeFile ? "File not found: " + folder + "/SiteInfo.dbf" : c.message);
    choose(2020);
    EXPECT_EQ(host.messages().back().text, c.removeFile ? "File not found: " + folder + "/SiteInfo.dbf" : c.message);
    EXPECT_TRUE(host.fileDialogs().empty());
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_TRUE(filesIn(out).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SiteListNothing,
    ::testing::Values(NothingCase{"MissingSiteFile", {}, true, ""},
                      NothingCase{"EmptySiteFile", {}, false, "SiteInfo.dbf is empty. Nothing to export."},
                      NothingCase{"NoActiveRecord",
                                  {site("000", "Lakeside Lions", false), site("001", "Corner Bar", false)},
                                  false,
                                  "Export process completed, but 0 active sites were found. No file was saved."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiteList, CancelledDialogLeavesNoFile) {
    addSites({site("000", "Lakeside Lions", true)});
    dm->SiteInfo.close();
    const std::set<std::string> before = filesIn(folder);
    host.expectSaveFile(std::nullopt);
    choose(2019);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_TRUE(filesIn(out).empty());
}

TEST_F(SiteList, FailedSaveKeepsTheOldWorkbook) {
    addSites({site("000", "Lakeside Lions", true)});
    const std::string path = savedPath("InvoiceSummary2019.xlsx");
    { std::ofstream(path, std::ios::binary) << "last year's workbook"; }
    // The destination's folder cannot take the new file: its name is taken by a folder.
    fs::create_directory(files::newFileFor(path));
    host.expectSaveFile(path);
    host.expectMessage("Error saving file to destination.");
    choose(2019);
    EXPECT_EQ(test::readBytes(path), "last year's workbook");
}

TEST_F(SiteList, UnreadableSiteFileIsAnExportError) {
    dm->SiteInfo.close();
    { std::ofstream(dataFile("SITEINFO.dbf"), std::ios::binary | std::ios::trunc) << "not a table"; }
    host.expectMessage("Export Error: ");
    choose(2019);
    EXPECT_EQ(host.messages().back().text.rfind("Export Error: ", 0), 0u);
    EXPECT_NE(host.messages().back().text.find("SiteInfo.dbf"), std::string::npos) << host.messages().back().text;
    EXPECT_TRUE(host.fileDialogs().empty());
    EXPECT_TRUE(filesIn(out).empty());
}

// The organization and its active sites in site order, whatever filter and place a window left on the
// site table (here: the active sites, the organization's record not marked active, the last record).
TEST_F(SiteList, TheReportsSitesWhateverFilterWasLeftOnTheSiteTable) {
    addStandardSites(false);
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.last();
    const invreports::ReportSites sites = invreports::reportSites(dm->SiteInfo);
    EXPECT_EQ(sites.orgName, "Lakeside Lions");
    std::vector<std::string> codes;
    for (const auto& s : sites.active) codes.push_back(s.site);
    EXPECT_EQ(codes, (std::vector<std::string>{"001", "003"}));
}

}  // namespace
