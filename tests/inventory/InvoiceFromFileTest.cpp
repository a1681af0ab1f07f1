// The invoice read from a distributor's file: the new-invoice window's "Read from file?" driven as a
// person would, with small files written here; the sales tax and folder rules on their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>

#include "DiskPostFiles.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/CompDealsFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceFromFile.h"
#include "inventory/PostDeals.h"
#include "inventory/PostDealsFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/shell/Paths.h"
#include "platform/ui/DatePicker.h"
#include "support/ButtonKeys.h"
#include "support/TempDrive.h"

using namespace sitetest;
using namespace diskposttest;
using core::Amount;
using core::Date;

namespace {

class InvoiceFromFile : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        std::filesystem::create_directories(files());
        addStandardSites();
        dm->SiteInfo.close();
        add = reg.AddInvFrm;
        reader = reg.AddInvDskFrm;
        dm->DistInfo.open();
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0012"}, {"NAME", "NORTH GAMES"}});
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0034"}, {"NAME", "SOUTH TABS"}});
        dm->DistInfo.close();
    }

    // The distributor's files lie in a folder of the test's own drive, so the folder remembered in the
    // settings is the same short text wherever the temporary folders are.
    std::string files() const { return drive.file("INVOICES"); }
    std::string filePath(const std::string& name = "Diskpost.dbf") const { return files() + "/" + name; }
    // A deal of the file, bought ten days ago.
    static Row deal(const std::string& invoice, const std::string& serial, const std::string& cost) {
        Row r = goodRow();
        r["INV_NUM"] = invoice;
        r["SERNO"] = serial;
        r["GCOST"] = cost;
        r["DPURCH"] = kBought.toString();
        return r;
    }
    std::vector<data::Inv_InfoRecord> invoices() {
        std::vector<data::Inv_InfoRecord> out;
        dbf::Table& t = dm->Inv_Info;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(data::Inv_InfoRecord::read(t));
        if (!wasOpen) t.close();
        return out;
    }
    std::string quickDir() { return data::readSettings(dm->FlagNote).QUICK_DIR; }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    // Inside the open new-invoice window: "Read from file?", the reader's "Read from/Open" and the
    // file `picked` chosen in its dialog; `then` scripts what follows the choice.
    void readFromFile(std::optional<std::string> picked, const std::function<void()>& then = [] {}) {
        host.expectModal("TAddInvDskFrm", [&](ui::Form&) {
            host.expectOpenFile(picked);
            then();
            reader->StartBtnClick();
            return reader->modalResult();
        });
        add->ReadDiskBtnClick();
    }
    void inNewInvoice(const std::function<void()>& drive) {
        host.expectModal("TAddInvFrm", [&](ui::Form& f) {
            drive();
            // An invoice left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        add->ShowModal();
    }

    // The reader opened on its own over the new-invoice window's fields as they stand; `drive` works it
    // while it is shown.
    void inReader(const std::function<void()>& drive) {
        host.expectModal("TAddInvDskFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        reader->ShowModal();
    }
    void setQuickDir(const std::string& stored) {
        dm->FlagNote.open();
        data::SettingsRecord settings = data::readSettings(dm->FlagNote);
        settings.QUICK_DIR = stored;
        data::writeSettings(dm->FlagNote, settings);
        dm->FlagNote.close();
    }
    void setSiteRate(const std::string& site, const char* rate) {
        dbf::Table& t = siteRecord(site);
        t.edit();
        t.field("CITYSLSTAX").setString(rate);
        t.post();
        t.close();
    }

    static inline const Date kBought = Date::today().addDays(-10);
    test::TempDrive drive;
    TAddInvFrm* add = nullptr;
    TAddInvDskFrm* reader = nullptr;
};

TEST_F(InvoiceFromFile, TheFirstInvoiceOfTheFileIsSavedWithItsTotalsSiteFamilyAndDate) {
    Row big = deal("inv77", "A2", "58.50");
    big["LASTSALE"] = "1500";
    writeDiskPost(files(), "Diskpost.dbf", {deal("inv77", "A1", "41.50"), deal("INV78", "B1", "9.00"), big});
    const std::string quickBefore = quickDir();
    inNewInvoice([&] {
        EXPECT_TRUE(add->ReadDiskBtn->isEnabled());
        readFromFile(filePath(), [&] {
            host.expectMessage("THESE INVOICEs (inv77,  INV78,  inv77 )");
            host.expectMessage("THE LAST_SALE FOR SERIAL #A2\n\rIS $1500 IN THE INVOICE READ");
            host.expectMessage("PLEASE CHECK/CORRECT THE SALES TAX");  // site 001 has no rate: 6.875%
            host.expectModal("TSelSiteNumFrm", [](ui::Form&) { return ui::mrCancel; });
            // The set-up offers the file's family and the file as the method; the poster takes the
            // file just read without asking for it.
            host.expectModal("TEnterDealsFrm", [&](ui::Form&) {
                TEnterDealsFrm& setup = *reg.EnterDealsFrm;
                EXPECT_EQ(TEnterDealsFrm::itemOf(setup.MethodBox), 1);
                setup.ReadyBtnClick();
                return ui::mrOk;
            });
            host.expectModal("TPostDealsFrm", [&](ui::Form&) {
                reg.PostDealsFrm->RecordAllBtnClick();
                return ui::mrOk;
            });
            host.expectMessage("THE END OF THE INVOICE.");
            // The deals posted, the invoice is audited against them at once.
            host.expectMessage("SHALL WE AUDIT THE INVOICE NOW?.", ui::Answer::Yes);
            host.expectModal("TCompDealsFrm", [&](ui::Form&) {
                TCompDealsFrm& audit = *reg.CompDealsFrm;
                EXPECT_TRUE(audit.mFromEnter);
                EXPECT_EQ(shown(audit.DistLic), "0012");
                EXPECT_EQ(shown(audit.Invoice), "INV77");
                EXPECT_EQ(shown(audit.SumCount), "2");
                EXPECT_EQ(shown(audit.SumRecProd), "100.00");
                EXPECT_EQ(shown(audit.SumInvProd), "100.00");
                return ui::mrCancel;
            });
            host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::Yes);
        });
        EXPECT_TRUE(reader->mFoundFileOk);
        EXPECT_TRUE(reader->mReadInvoice);
        EXPECT_TRUE(reader->mBlankInvoice);
        EXPECT_EQ(reader->mSaveSite, "001");
        EXPECT_EQ(reader->mTDrive, "Diskpost.dbf");
        EXPECT_EQ(reader->mRows.size(), 2u);
        EXPECT_EQ(TEnterDealsFrm::itemOf(reg.EnterDealsFrm->GameTypeGroup), 0);  // pull-tabs
        EXPECT_EQ(add->modalResult(), ui::mrNone);  // the next invoice is offered
        EXPECT_EQ(shown(add->Product), "0.00");
    });
    EXPECT_FALSE(reader->mReadInvoice);  // cleared when the new-invoice window closed
    EXPECT_NE(quickDir(), quickBefore);
    const auto stored = invoices();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].DIST_LIC, "0012");
    EXPECT_EQ(stored[0].INVOICE, "INV77");
    EXPECT_EQ(stored[0].INV_DATE, kBought);
    EXPECT_EQ(stored[0].GAME_DUE, amt("100.00"));
    EXPECT_EQ(stored[0].SLS_TAX, amt("6.88"));
    EXPECT_EQ(stored[0].SITE, "001");
    EXPECT_EQ(stored[0].COMMENT, "Pulltabs");
    dm->DealInfo.open();
    EXPECT_EQ(dm->DealInfo.recordCount(), 2);  // the invoice's two deals, not the other invoice's
    dm->DealInfo.close();
}

// A distributor's file that keeps costs to the ten-thousandth: the invoice's product total is the
// sum rounded once to cents, as shown, and its sales tax is worked from that total.
TEST_F(InvoiceFromFile, ProductTotalOfCostsInTenThousandthsIsStoredInCents) {
    std::vector<dbf::FieldDef> fields = diskPostFields();
    for (dbf::FieldDef& f : fields)
        if (f.name == "GCOST") f.decimals = 4;
    writeDiskPost(files(), "Diskpost.dbf", {deal("inv77", "A1", "41.5050"), deal("inv77", "B1", "58.5000")}, fields);
    inNewInvoice([&] {
        readFromFile(filePath(), [&] {
            host.expectMessage("PLEASE CHECK/CORRECT THE SALES TAX");
            host.expectModal("TSelSiteNumFrm", [](ui::Form&) { return ui::mrCancel; });
            host.expectModal("TEnterDealsFrm", [](ui::Form&) { return ui::mrCancel; });
            host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::No);
        });
        EXPECT_EQ(shown(add->Product), "100.01");
        EXPECT_EQ(shown(add->Total), "106.89");
    });
    const auto stored = invoices();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GAME_DUE, amt("100.01"));  // 100.005 rounded half away from zero
    EXPECT_EQ(stored[0].SLS_TAX, amt("6.88"));     // 100.01 x 6.875% = 6.8757
}

// A refused file changes nothing: the new invoice's fields, the note that a file was read, the
// settings and the invoices stay as they were.
TEST_F(InvoiceFromFile, ARefusedFileTouchesNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;  // writes the file into the folder (or not)
        const char* picked;                          // the file chosen
        const char* typedDist;
        const char* typedInvoice;
        const char* message;
    };
    const std::vector<Case> cases{
        {"other distributor", [](const std::string& folder) { writeDiskPost(folder, "Diskpost.dbf", {deal("inv77", "A1", "1")}); },
         "Diskpost.dbf", "0034", "", "BUT A DIFFERENT DISTRIBUTOR ( 0012 )."},
        {"other organization",
         [](const std::string& folder) {
             Row r = deal("inv77", "A1", "1");
             r["SITENO"] = "54321-001";
             writeDiskPost(folder, "Diskpost.dbf", {r});
         },
         "Diskpost.dbf", "", "", "BUT FOR A DIFFERENT ORGANIZATION ( 54321 )."},
        {"a later row of another distributor",
         [](const std::string& folder) {
             Row r = deal("inv77", "A2", "1");
             r["DIST_ID"] = "34";
             writeDiskPost(folder, "Diskpost.dbf", {deal("inv77", "A1", "1"), r});
         },
         "Diskpost.dbf", "", "", "BUT A DIFFERENT DISTRIBUTOR ( 0034 )."},
        {"another organization on one row, another distributor on a later one",
         [](const std::string& folder) {
             Row org = deal("inv77", "A1", "1");
             org["SITENO"] = "54321-001";
             Row dist = deal("inv77", "A2", "1");
             dist["DIST_ID"] = "34";
             writeDiskPost(folder, "Diskpost.dbf", {org, dist});
         },
         "Diskpost.dbf", "", "", "BUT A DIFFERENT DISTRIBUTOR ( 0034 )."},
        {"invoice not in the file",
         [](const std::string& folder) {
             writeDiskPost(folder, "Diskpost.dbf", {deal("A", "A1", "1"), deal("B", "B1", "1")});
         },
         "Diskpost.dbf", "", "ZZ9", "BUT THE INVOICEs ( A,  B ) ARE."},
        {"empty file", [](const std::string& folder) { writeDiskPost(folder, "Diskpost.dbf", {}); }, "Diskpost.dbf", "",
         "X1", "THE FILE IS EMPTY.\n\rTHE INVOICE ( X1 )"},
        {"empty file, nothing typed", [](const std::string& folder) { writeDiskPost(folder, "Diskpost.dbf", {}); },
         "Diskpost.dbf", "", "", "THE FILE IS EMPTY.\n\rTHE INVOICE (  )"},
        {"a row without a serial",
         [](const std::string& folder) {
             writeDiskPost(folder, "Diskpost.dbf", {deal("inv77", "A1", "1"), deal("inv77", "", "1")});
         },
         "Diskpost.dbf", "", "", "Record 2, SERNO"},
        {"not a dBase file",
         [](const std::string& folder) { std::ofstream(folder + "/notes.txt") << "just some text, no table\n"; },
         "notes.txt", "", "", "WAS NOT READ"},
        {"file not there", [](const std::string&) {}, "Missing.dbf", "", "", "THE FILE NAMED ( Missing.dbf )"},
    };
    // What an earlier read left in the work table the grids show.
    dm->DiskPost.open();
    datatest::appendRecord(dm->DiskPost, {{"INV_NUM", "KEEP"}});
    dm->DiskPost.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One folder for every case: a run reads from four folders at most.
        for (const auto& entry : std::filesystem::directory_iterator(files())) std::filesystem::remove_all(entry);
        c.make(files());
        const std::string quickBefore = quickDir();
        inNewInvoice([&] {
            add->DistLic->setText(c.typedDist);
            add->Invoice->setText(c.typedInvoice);
            const std::string siteBefore = shown(add->Site);
            readFromFile(filePath(c.picked), [&] { host.expectMessage(c.message); });
            EXPECT_FALSE(reader->mFoundFileOk);
            EXPECT_FALSE(reader->mReadInvoice);
            EXPECT_EQ(shown(add->DistLic), c.typedDist);
            EXPECT_EQ(shown(add->Invoice), c.typedInvoice);
            EXPECT_EQ(shown(add->Site), siteBefore);
            EXPECT_EQ(shown(add->Product), "0.00");
            EXPECT_EQ(add->modalResult(), ui::mrNone);
        });
        EXPECT_EQ(quickDir(), quickBefore);
        EXPECT_TRUE(invoices().empty());
        dm->DiskPost.open();
        EXPECT_EQ(dm->DiskPost.recordCount(), 1);
        EXPECT_EQ(data::DiskPostRecord::read(dm->DiskPost).INV_NUM, "KEEP");
        dm->DiskPost.close();
    }
}

// The work table the grids show holds every row of an accepted file at the invoice's full width, the
// last sale in whole dollars up to 999, and is filtered to the invoice by the same rule as the file's
// rows (trimmed, without regard to case); a work table of the older, narrower layout is made anew.
TEST_F(InvoiceFromFile, TheWorkTableHoldsTheFileRowsAtFullWidthFilteredToTheInvoice) {
    dbf::createTable(dm->DiskPost.filePath(),
                     dbf::TableDef{{{"INV_NUM", dbf::FieldType::Character, 8}, {"SERNO", dbf::FieldType::Character, 8},
                                    {"GNAME", dbf::FieldType::Character, 20}},
                                   {}});
    Row first = deal("INV123456", "A1234567", "41.50");
    first["LASTSALE"] = "1500.40";
    Row second = deal("inv123456", "A2", "9.00");
    second["LASTSALE"] = "12.50";
    writeDiskPost(files(), "Diskpost.dbf", {first, deal("OTHER", "B1", "1.00"), second});
    const inventory::DiskPostRead read = inventory::readDiskPost(files(), "Diskpost.dbf");
    ASSERT_TRUE(read.ok()) << read.problemText();
    inventory::fillDiskPost(dm->DiskPost, read.rows, [&](dbf::Table& t) { dm->SafeOpenTable(t); });

    dbf::Table& t = dm->DiskPost;
    std::vector<data::DiskPostRecord> all;
    for (t.first(); !t.eof(); t.next()) all.push_back(data::DiskPostRecord::read(t));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].INV_NUM, "INV123456");
    EXPECT_EQ(all[0].SERNO, "A1234567");
    EXPECT_EQ(all[0].LASTSALE, 999);
    EXPECT_EQ(all[0].GCOST, amt("41.50"));
    EXPECT_EQ(all[0].GNAME, "MEGABUCKS BONANZA DELUXE 6");  // whole, as the game record keeps it
    EXPECT_EQ(all[0].PARTNO, "PX-123456789012");
    EXPECT_EQ(all[0].MFCID, "AB");
    EXPECT_EQ(all[0].DIST_ID, "0012");
    EXPECT_EQ(all[0].SITENO, "12345-001");
    EXPECT_EQ(all[0].PLNOS, 2400);
    EXPECT_EQ(all[0].GTYPE, 3);
    EXPECT_EQ(all[0].PLCOST, amt("1.00"));
    EXPECT_EQ(all[0].IDLGRS, amt("2400.00"));
    EXPECT_EQ(all[0].IDLPRZ, amt("1800.00"));
    EXPECT_EQ(all[0].DPURCH, kBought);
    EXPECT_EQ(all[0].POSTED, "");
    EXPECT_EQ(all[0].DBASELOCK, "");
    EXPECT_EQ(all[1].INV_NUM, "OTHER");
    EXPECT_EQ(all[2].LASTSALE, 13);

    dm->mINVOICE = "Inv123456 ";
    t.setFiltered(true);
    std::vector<std::string> serials;
    for (t.first(); !t.eof(); t.next()) serials.push_back(data::DiskPostRecord::read(t).SERNO);
    EXPECT_EQ(serials, (std::vector<std::string>{"A1234567", "A2"}));
    t.setFiltered(false);
    t.close();
}

// A cost wider than the work table keeps (a distributor's field of more digits) stops the filling
// with the engine's error and leaves the work table empty, not holding the rows before it.
TEST_F(InvoiceFromFile, AValueTheWorkTableCannotHoldLeavesItEmpty) {
    std::vector<dbf::FieldDef> fields = diskPostFields();
    for (dbf::FieldDef& f : fields)
        if (f.name == "GCOST") f.width = 20;
    writeDiskPost(files(), "Diskpost.dbf", {deal("inv77", "A1", "41.50"), deal("inv77", "A2", "123456789012.00")}, fields);
    const inventory::DiskPostRead read = inventory::readDiskPost(files(), "Diskpost.dbf");
    ASSERT_TRUE(read.ok()) << read.problemText();
    dm->DiskPost.open();
    datatest::appendRecord(dm->DiskPost, {{"INV_NUM", "KEEP"}});
    EXPECT_THROW(inventory::fillDiskPost(dm->DiskPost, read.rows, [&](dbf::Table& t) { dm->SafeOpenTable(t); }),
                 dbf::Error);
    if (!dm->DiskPost.active()) dm->DiskPost.open();
    EXPECT_EQ(dm->DiskPost.recordCount(), 0);
    dm->DiskPost.close();
}

TEST_F(InvoiceFromFile, ACancelledDialogReadsNothing) {
    inNewInvoice([&] {
        readFromFile(std::nullopt);
        EXPECT_FALSE(reader->mFoundFileOk);
        EXPECT_EQ(shown(add->Product), "0.00");
    });
    EXPECT_TRUE(invoices().empty());
}

// The settings are opened as the reader opens, by the opening that checks a table: a settings file
// whose header miscounts its record is told and its count corrected then.
TEST_F(InvoiceFromFile, TheOpeningCorrectsASettingsFileThatMiscountsItsRecord) {
    dm->FlagNote.close();
    const std::string path = dm->FlagNote.filePath();
    const auto countInHeader = [&] {
        std::ifstream f(path, std::ios::binary);
        f.seekg(4);
        return f.get();
    };
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4);
        f.put(0);
    }
    host.expectMessage("SAID IT HELD 0 RECORDS, BUT 1 WHOLE RECORDS WERE FOUND IN IT.");
    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    inReader([] {});
    host.verifyAllConsumed();
    EXPECT_EQ(countInHeader(), 1);
}

// The location choice as a person makes it: "Another Location" at each opening, its button and hint,
// "C:\ Local Disk" with its own, the focus on the button after each choice, Enter and "+" moving on
// from the buttons; the dialog starts on the drive or in the folder of the settings. "&Cancel", a
// cancelled dialog and a read alike close the window, and an opening after a read finds no invoice.
TEST_F(InvoiceFromFile, TheLocationChoiceTheButtonsAndEachOpeningAfresh) {
    writeDiskPost(files(), "Diskpost.dbf", {deal("inv77", "A1", "100.00")});
    setSiteRate("001", "7.5");
    setQuickDir("\\INVOICES\\");
    const auto startsAsOther = [&] {
        EXPECT_TRUE(reader->isVisible());
        EXPECT_EQ(TEnterDealsFrm::itemOf(reader->DriveGroup), TAddInvDskFrm::kOtherLocation);
        EXPECT_EQ(reader->StartBtn->text().toStdString(), "Read from/Open");
        EXPECT_EQ(reader->StartBtn->toolTip().toStdString(), " from the place you pick ...");
        EXPECT_EQ(reader->focusWidget(), reader->StartBtn);
        EXPECT_FALSE(reader->mFoundFileOk);
    };
    const auto radio = [&](int item) {
        return reader->DriveGroup->findChildren<QRadioButton*>().at(item);
    };
    inReader([&] {
        startsAsOther();
        test::expectButtonKeysMoveOn(*reader, {reader->StartBtn, reader->CancelBtn});
        // Both captions show whole on a button that stays where it is, and moves nothing.
        const auto places = [&] {
            QApplication::processEvents();
            return std::vector<QRect>{reader->StartBtn->geometry(), reader->CancelBtn->geometry()};
        };
        const std::vector<QRect> placesOther = places();
        reader->CancelBtn->setFocus();
        radio(TAddInvDskFrm::kLocalDisk)->click();
        EXPECT_EQ(places(), placesOther);
        EXPECT_GE(reader->StartBtn->width(), reader->StartBtn->fontMetrics().horizontalAdvance("Read from/Open"));
        EXPECT_EQ(reader->StartBtn->text().toStdString(), "Read Now");
        EXPECT_EQ(reader->StartBtn->toolTip().toStdString(), " with diskette ready ...");
        EXPECT_EQ(reader->focusWidget(), reader->StartBtn);
        reader->CancelBtn->setFocus();
        radio(TAddInvDskFrm::kOtherLocation)->click();
        EXPECT_EQ(reader->StartBtn->text().toStdString(), "Read from/Open");
        EXPECT_EQ(reader->focusWidget(), reader->StartBtn);
        radio(TAddInvDskFrm::kLocalDisk)->click();
        host.expectOpenFile(std::nullopt);
        reader->StartBtn->click();
        EXPECT_FALSE(reader->isVisible());
    });
    ASSERT_EQ(host.fileDialogs().size(), 1u);
    EXPECT_EQ(host.fileDialogs()[0].folder, paths::driveRoot());
    EXPECT_EQ(host.fileDialogs()[0].fileName, "Diskpost.dbf");
    EXPECT_EQ(host.fileDialogs()[0].filter, inventory::kDiskPostDialogFilter);
    EXPECT_FALSE(reader->mFoundFileOk);
    EXPECT_FALSE(reader->mReadInvoice);

    inReader([&] {
        startsAsOther();
        host.expectOpenFile(filePath());
        reader->StartBtn->click();
        EXPECT_FALSE(reader->isVisible());
    });
    ASSERT_EQ(host.fileDialogs().size(), 2u);
    EXPECT_EQ(host.fileDialogs()[1].folder, data::folderFromSettings("\\INVOICES\\", paths::driveRoot()));
    EXPECT_TRUE(reader->mFoundFileOk);
    EXPECT_TRUE(reader->mReadInvoice);
    EXPECT_EQ(shown(add->Invoice), "INV77");

    reader->mReadInvoice = false;  // as the new-invoice window's closing leaves it
    inReader([&] {
        startsAsOther();
        reader->CancelBtn->click();
        EXPECT_FALSE(reader->isVisible());
    });
    EXPECT_EQ(reader->modalResult(), ui::mrCancel);
    EXPECT_FALSE(reader->mFoundFileOk);
    EXPECT_FALSE(reader->mReadInvoice);
    EXPECT_EQ(host.fileDialogs().size(), 2u);
}

// What an accepted read leaves in the new-invoice window, worked by hand: $41.50 + $58.50 = $100.00 of
// tipboards; the tax at the site's own rate (7.5%: $7.50, no question about it) found even where the
// sites are filtered to the active ones and the site is closed, or where the sites are not open; at the
// state's 6.875% ($6.88, with the question) for a site not on file. The site's fields shown, the
// set-up offered the family and the file, the work table filtered to the invoice's rows; the folder
// remembered when the settings can hold it.
TEST_F(InvoiceFromFile, TheAcceptedInvoiceFillsTheNewInvoiceWindowWithTheSitesTax) {
    setSiteRate("002", "7.5");
    setSiteRate("003", "8");
    const std::string deep = "INVOICES/a-folder-name-longer-than-the-settings-keep";
    struct Case {
        const char* siteNumber;
        bool sitesFiltered;  // the sites open and filtered to the active ones, else closed
        std::string folder;
        const char* tax;
        const char* total;
        bool question;
        const char* quickDir;  // as stored after the read
    };
    const std::vector<Case> cases{
        {"12345-002", true, "INVOICES", "7.50", "107.50", false, "\\INVOICES\\"},
        {"12345-003", false, "INVOICES/B", "8.00", "108.00", false, "\\INVOICES\\B\\"},
        {"12345-009", false, deep, "6.88", "106.88", true, "\\INVOICES\\B\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.siteNumber);
        const std::string folder = drive.file(c.folder);
        std::filesystem::create_directories(folder);
        Row first = deal("T5", "A1", "41.50");
        Row second = deal("T5", "A2", "58.50");
        Row other = deal("T6", "B1", "9.00");
        for (Row* r : {&first, &second, &other}) {
            (*r)["GTYPE"] = "2";
            (*r)["SITENO"] = c.siteNumber;
        }
        writeDiskPost(folder, "Diskpost.dbf", {first, other, second});
        add->DistLic->clear();
        add->Invoice->setText("T5");
        add->Comment->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{add->SiteLabel, add->Site, add->SiteQBtn}) w->hide();
        TEnterDealsFrm& setup = *reg.EnterDealsFrm;
        TEnterDealsFrm::setItem(setup.GameTypeGroup, 0);
        TEnterDealsFrm::setItem(setup.MethodBox, 0);
        dm->mTestType = c.sitesFiltered ? 1 : 0;
        if (c.sitesFiltered) {
            dm->SiteInfo.open();
            dm->SiteInfo.setFiltered(true);
        } else {
            dm->SiteInfo.close();
        }
        inReader([&] {
            host.expectOpenFile(folder + "/Diskpost.dbf");
            if (c.question) host.expectMessage(inventory::kCheckSalesTaxMessage);
            reader->StartBtn->click();
        });
        host.verifyAllConsumed();
        EXPECT_TRUE(reader->mFoundFileOk);
        EXPECT_EQ(shown(add->DistLic), "0012");
        EXPECT_EQ(shown(add->Invoice), "T5");
        EXPECT_EQ(shown(add->Site), std::string(c.siteNumber).substr(6));
        EXPECT_EQ(shown(add->Comment), "Tipboards");
        EXPECT_EQ(shown(add->TheDate), kBought.toString());
        EXPECT_EQ(ui::pickerDate(add->DatePicker), kBought);
        EXPECT_EQ(shown(add->Product), "100.00");
        EXPECT_EQ(shown(add->SlsTax), c.tax);
        EXPECT_EQ(shown(add->SubTotal), c.total);
        EXPECT_EQ(shown(add->Total), c.total);
        EXPECT_EQ(add->mProduct, amt("100.00"));
        EXPECT_EQ(add->mSlsTax, amt(c.tax));
        EXPECT_EQ(add->mSubTotal, amt(c.total));
        EXPECT_EQ(add->mTotal, amt(c.total));
        for (QWidget* w : std::initializer_list<QWidget*>{add->SiteLabel, add->Site, add->SiteQBtn})
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup.GameTypeGroup), 2);  // tipboards
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup.MethodBox), 1);      // "Read DiskPost file"
        EXPECT_EQ(dm->SiteInfo.filtered(), c.sitesFiltered);
        EXPECT_EQ(quickDir(), c.quickDir);
        dbf::Table& work = dm->DiskPost;
        EXPECT_FALSE(work.active());  // closed with the window
        work.open();
        std::vector<std::string> serials;
        for (work.first(); !work.eof(); work.next()) serials.push_back(data::DiskPostRecord::read(work).SERNO);
        EXPECT_EQ(serials, (std::vector<std::string>{"A1", "A2"}));
        work.close();
        dm->SiteInfo.setFiltered(false);
        dm->SiteInfo.close();
        dm->mTestType = 0;
    }
}

// Files from four folders a run: a fifth folder is refused before the dialog with the question to start
// the program again; a folder used again does not count.
TEST_F(InvoiceFromFile, AFifthFolderInARunIsRefusedBeforeTheDialog) {
    for (const char* folder : {"A", "A", "B", "C", "D"}) {
        SCOPED_TRACE(folder);
        inReader([&] {
            host.expectOpenFile(drive.file(folder) + "/Missing.dbf");
            host.expectMessage("THE FILE NAMED ( Missing.dbf )");
            reader->StartBtn->click();
        });
        host.verifyAllConsumed();
    }
    inReader([&] {
        host.expectMessage(inventory::kTooManyFoldersMessage);
        reader->StartBtn->click();
        EXPECT_FALSE(reader->isVisible());
    });
    EXPECT_EQ(host.fileDialogs().size(), 5u);
    EXPECT_FALSE(reader->mFoundFileOk);
}

// A cost wider than the work table keeps is refused with the engine's message: nothing is filled in.
TEST_F(InvoiceFromFile, ACostTheWorkTableCannotHoldRefusesTheRead) {
    std::vector<dbf::FieldDef> fields = diskPostFields();
    for (dbf::FieldDef& f : fields)
        if (f.name == "GCOST") f.width = 20;
    writeDiskPost(files(), "Diskpost.dbf", {deal("inv77", "A1", "41.50"), deal("inv77", "A2", "123456789012.00")},
                  fields);
    const std::string quickBefore = quickDir();
    add->Product->setText("1.00");
    inReader([&] {
        host.expectOpenFile(filePath());
        host.expectMessage("GCOST");
        reader->StartBtn->click();
        EXPECT_FALSE(reader->isVisible());
    });
    EXPECT_FALSE(reader->mFoundFileOk);
    EXPECT_FALSE(reader->mReadInvoice);
    EXPECT_EQ(shown(add->Invoice), "");
    EXPECT_EQ(shown(add->Product), "1.00");
    EXPECT_EQ(quickDir(), quickBefore);
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
}

// With no invoice typed the file's first is read, and the invoices of the file are listed as they
// change from row to row by the reader's rule: trimmed and without regard to case.
TEST(InvoiceOfTheFile, TheFirstIsReadAndTheFilesInvoicesAreListedAsTheyChange) {
    const auto rows = [](std::vector<const char*> invoices) {
        std::vector<inventory::DiskPostRow> out;
        for (const char* inv : invoices) {
            inventory::DiskPostRow r;
            r.record = static_cast<std::int64_t>(out.size()) + 1;
            r.invoice = inv;
            r.distributor = "0012";
            r.licence = "12345";
            r.site = "001";
            out.push_back(r);
        }
        return out;
    };
    struct Case {
        std::vector<const char*> invoices;
        const char* list;  // "" for no note
        std::size_t read;
    };
    for (const Case& c : std::vector<Case>{{{"A", "A", "B", "A"}, "A,  B,  A", 3},
                                           {{"A", "a", "B"}, "A,  B", 2},
                                           {{"A1", "a1"}, "", 2}}) {
        const inventory::InvoiceFromFile got = inventory::invoiceFromFile(rows(c.invoices), "/f/", "D.dbf", "", "", "12345");
        EXPECT_EQ(got.refusal, "");
        EXPECT_EQ(got.invoice, c.invoices.front());
        EXPECT_EQ(got.rows.size(), c.read);
        if (std::string(c.list).empty()) {
            EXPECT_TRUE(got.notes.empty());
        } else {
            ASSERT_EQ(got.notes.size(), 1u);
            EXPECT_EQ(got.notes[0].rfind(std::string("THESE INVOICEs (") + c.list + " )\n\r", 0), 0u) << got.notes[0];
        }
    }
}

std::vector<inventory::DiskPostRow> invoiceRows(const std::vector<std::pair<const char*, const char*>>& invoiceAndLastSale) {
    std::vector<inventory::DiskPostRow> out;
    for (const auto& [invoice, lastSale] : invoiceAndLastSale) {
        inventory::DiskPostRow r;
        r.record = static_cast<std::int64_t>(out.size()) + 1;
        r.invoice = invoice;
        r.serial = "S" + std::to_string(r.record);
        r.lastSale = amt(lastSale);
        r.distributor = "0012";
        r.licence = "12345";
        r.site = "001";
        out.push_back(r);
    }
    return out;
}

// The invoice read takes the family of its first row: the new invoice's comment and the family the
// deal entry is offered.
TEST(InvoiceOfTheFile, TheFirstRowsFamilyNamesTheInvoice) {
    using data::GameFamily;
    for (const auto& [family, comment] : std::vector<std::pair<GameFamily, const char*>>{
             {GameFamily::Pulltabs, "Pulltabs"},
             {GameFamily::TipBoards, "Tipboards"},
             {GameFamily::PaddleTickets, "Paddle Tickets"},
             {GameFamily::SportsBoards, "Sports Boards"},
             {GameFamily::RaffleBoards, "Raffle Boards"}}) {
        SCOPED_TRACE(comment);
        std::vector<inventory::DiskPostRow> rows = invoiceRows({{"A", "0"}, {"A", "0"}});
        rows[0].family = family;
        rows[1].family = GameFamily::Pulltabs;
        const inventory::InvoiceFromFile got = inventory::invoiceFromFile(rows, "/f/", "D.dbf", "A", "", "12345");
        ASSERT_EQ(got.refusal, "");
        EXPECT_EQ(got.family, family);
        EXPECT_EQ(inventory::familyComment(got.family), comment);
    }
}

// The refusal of an invoice the file does not hold names the invoice the file has, or the ones it has.
TEST(InvoiceOfTheFile, AnInvoiceNotInTheFileIsToldWithTheFilesInvoiceOrInvoices) {
    const std::pair<std::vector<std::pair<const char*, const char*>>, const char*> cases[] = {
        {{{"A", "0"}, {"A", "0"}}, "THE INVOICE ( ZZ9 )\n\rIS NOT IN ( /f/D.dbf )\n\rBUT THE INVOICE ( A ) IS.\n\r\r"},
        {{{"A", "0"}, {"B", "0"}},
         "THE INVOICE ( ZZ9 )\n\rIS NOT IN ( /f/D.dbf )\n\rBUT THE INVOICEs ( A,  B ) ARE.\n\r\r"},
    };
    for (const auto& [rows, told] : cases) {
        const inventory::InvoiceFromFile got =
            inventory::invoiceFromFile(invoiceRows(rows), "/f/", "D.dbf", "ZZ9", "", "12345");
        EXPECT_EQ(got.refusal.rfind(told, 0), 0u) << got.refusal;
        EXPECT_TRUE(got.rows.empty());
    }
}

// A last-sale prize above $999.00 is noted with the serial and the file's whole dollars; $999.00 is not.
TEST(InvoiceOfTheFile, ALastSaleAbove999IsNoted) {
    const inventory::InvoiceFromFile got = inventory::invoiceFromFile(
        invoiceRows({{"A", "999.00"}, {"A", "999.01"}, {"A", "1500.00"}}), "/f/", "D.dbf", "A", "", "12345");
    ASSERT_EQ(got.refusal, "");
    ASSERT_EQ(got.notes.size(), 2u);
    EXPECT_EQ(got.notes[0], "MAKE A NOTE:\n\rTHE LAST_SALE FOR SERIAL #S2\n\rIS $999 IN THE INVOICE READ\n\rBUT WILL BE "
                            "SAVED AS $999\n\rPLEASE CORRECT IT IN THE FINAL DEAL RECORD.");
    EXPECT_EQ(got.notes[1].rfind("MAKE A NOTE:\n\rTHE LAST_SALE FOR SERIAL #S3\n\rIS $1500 IN", 0), 0u) << got.notes[1];
}

TEST(FileInvoiceSalesTax, SiteRateOrTheStateRate) {
    struct Case {
        const char* rate;
        const char* product;
        const char* tax;
        bool check;
    };
    for (const Case& c : std::vector<Case>{{"7.375", "1000.00", "73.75", false},
                                           {"0", "1000.00", "68.75", true},
                                           {"5", "1000.00", "50.00", true},
                                           {"6.875", "100.00", "6.88", false},
                                           // a rate typed as a fraction is taken as it stands
                                           {"0.07", "1000.00", "0.70", true},
                                           {"0.0687", "1000.00", "68.75", true}}) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(inventory::fileInvoiceSalesTax(amt(c.product), amt(c.rate)), amt(c.tax));
        EXPECT_EQ(inventory::salesTaxNeedsCheck(amt(c.rate)), c.check);
    }
}

TEST(FileFolders, FourFoldersARunAndTheSameFolderAgainDoesNotCount) {
    inventory::FileFolders f;
    for (const char* folder : {"/a/", "/a/", "/b/", "/c/", "/c/", "/d/"}) {
        EXPECT_FALSE(f.exhausted()) << folder;
        f.use(folder);
    }
    EXPECT_EQ(f.counter, 4);
    EXPECT_TRUE(f.exhausted());  // even for the fourth folder again
}

}  // namespace
