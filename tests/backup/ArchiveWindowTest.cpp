// The archive menu window, the four archive windows and the two read-back windows driven as a person
// would: the menu command, the location, the questions and messages, and what the tables and the
// archive folder hold afterwards.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTest>
#include <filesystem>
#include <set>

#include "ArchiveFixture.h"
#include "WindowPlaces.h"
#include "backup/ArchDealsFrm.h"
#include "backup/ArchFinFrm.h"
#include "backup/ArchGameFrm.h"
#include "backup/ArchInvoiceFrm.h"
#include "backup/ArchRead2Frm.h"
#include "backup/ArchReadFrm.h"
#include "backup/RemoveFrm.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SettingsFolders.h"
#include "data/dmForm.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Paths.h"
#include "platform/ui/DatePicker.h"
#include "support/ScriptedHost.h"
#include "support/TestProgram.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

const char* kAdd = "IS IT OK TO ADD TO THE PREVIOUS ARCHIVE FILE";
const char* kDelete = "IS IT OK TO DELETE THE ARCHIVED RECORDS FROM THE ACTIVE FILE?";
const char* kSafety = "DO YOU HAVE A GOOD BACKUP OF YOUR CURRENT DATA FILES";

// The scripted host, which also lets a test look at the window behind each message as it is shown.
class WatchingHost : public test::ScriptedHost {
public:
    ui::Answer message(const std::string& text, const std::string& title, ui::MsgKind kind,
                       ui::Buttons buttons) override {
        if (onMessage) onMessage(text);
        return ScriptedHost::message(text, title, kind, buttons);
    }
    std::function<void(const std::string&)> onMessage;
};

class ArchiveWindowTest : public ::testing::Test {
public:
    ArchiveWindowTest()
        : program(host, f.org.dataFolder, kLicence), main(program.mainFrm()), dm(program.dmForm()),
          remove(program.registry().RemoveFrm) {
        main.mBackPath = f.org.backFolder;
        main.mOtherDriveR = main.mOtherDriveC = main.mOtherDriveG = main.mOtherDriveI = main.mBackPath;
    }
    ~ArchiveWindowTest() override { dm.closeAll(); }

    Snapshot table(const char* name) {
        dm.closeAll();
        return f.org.snapshot(name);
    }
    // Opens the archive menu window by its menu command and begins item `item`, whose window `drive`
    // works in.
    void begin(int item, const std::string& window, std::function<void(ui::Form&)> drive) {
        host.expectModal("TRemoveFrm", [&](ui::Form& w) {
            // As a person does: the item's button, then Begin.
            QRadioButton* choice = w.findChild<QRadioButton*>(QString("Action%1").arg(item));
            QPushButton* beginButton = w.findChild<QPushButton*>("BeginBtn");
            if (!choice || !beginButton) {
                ADD_FAILURE() << "the archive menu window lacks item " << item << " or its Begin button";
                return ui::mrCancel;
            }
            choice->setFocus();
            choice->click();
            EXPECT_EQ(remove->actionIndex(), item);
            EXPECT_EQ(w.focusWidget(), beginButton) << "an item chosen hands the focus to Begin";
            host.expectModal(window, [&](ui::Form& opened) {
                drive(opened);
                return ui::mrNone;
            });
            beginButton->click();
            EXPECT_EQ(remove->actionIndex(), 0) << "item 0 again on return";
            return ui::mrCancel;
        });
        main.menuItem("RemoveArchiveOldRecords1")->trigger();
        host.verifyAllConsumed();
    }
    std::string backDir() {
        dm.closeAll();
        dbf::Table& t = f.org.table("FLAGNOTE");
        t.open();
        t.first();
        const std::string dir = t.field("BACK_DIR").asString();
        t.close();
        return dir;
    }

    ArchiveFixture f;
    WatchingHost host;
    test::TestProgram program;
    TMainFrm& main;
    TdmForm& dm;
    TRemoveFrm* remove;
};

TEST_F(ArchiveWindowTest, CancelClosesTheArchiveMenuWindowAndOpensNoOther) {
    host.expectModal("TRemoveFrm", [&](ui::Form& w) -> int {
        QPushButton* cancel = w.findChild<QPushButton*>("CancelBtn");
        if (!cancel) {
            ADD_FAILURE() << "the archive menu window has no Cancel button";
            return ui::mrCancel;
        }
        cancel->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        return w.modalResult();
    });
    main.menuItem("RemoveArchiveOldRecords1")->trigger();
    host.verifyAllConsumed();
}

// The caption of a window's run button and the hints of the button and of the place group, at one place.
struct PlaceTexts {
    std::string caption, buttonHint, groupHint;
};

// A location window, shown, as a person clicks "Another Location", the backup folder and "Another
// Location" again from the place it came up on (`startsOther`): each place gives its caption and hints,
// the focus stays on the run button, neither button moves and the caption shows whole. The backup
// folder's item names the folder above it; Cancel closes the window.
void switchPlaces(backup::LocationWindow& w, QPushButton* run, bool startsOther, const PlaceTexts& backupFolder,
                  const PlaceTexts& other) {
    w.show();
    const std::vector<QRect> places = placesOf(w, {run, w.CancelBtn});
    const auto expectPlace = [&](bool isOther) {
        const PlaceTexts& texts = isOther ? other : backupFolder;
        EXPECT_EQ(w.DriveOther->isChecked(), isOther);
        EXPECT_EQ(run->text().toStdString(), texts.caption);
        EXPECT_EQ(run->toolTip().toStdString(), texts.buttonHint);
        EXPECT_EQ(w.DriveGroup->toolTip().toStdString(), texts.groupHint);
        EXPECT_EQ(w.focusWidget(), run);
        EXPECT_EQ(placesOf(w, {run, w.CancelBtn}), places);
        EXPECT_GE(run->width(), run->sizeHint().width()) << "the caption shows whole";
    };
    EXPECT_EQ(w.DriveDefault->text().toStdString(), "/Org");
    expectPlace(startsOther);
    for (QRadioButton* place : {w.DriveOther, w.DriveDefault, w.DriveOther}) {
        w.CancelBtn->setFocus();
        place->click();
        expectPlace(place == w.DriveOther);
    }
    w.CancelBtn->click();
    EXPECT_EQ(w.modalResult(), ui::mrCancel) << "Cancel closes the window";
}

// Each archive window as it comes up: the backup folder chosen and named by the folder above it, the
// date (where there is one) about three and a half years back, Write ready with the focus. Clicking
// "Another Location" and back changes Write's caption and both hints, the focus staying on Write and
// neither button moving, Write's caption whole; Cancel closes the window.
TEST_F(ArchiveWindowTest, EachArchiveWindowComesUpOnTheBackupFolderAndTheOtherPlaceChangesItsHints) {
    main.mBackPath = "/Org/Ziriviro/";
    const std::string toBackup = " will write to /Org/Ziriviro/...";
    const PlaceTexts backupFolder{"Start Writing", toBackup, toBackup};
    const PlaceTexts other{"Write to/Save", " Pick the place ...",
                           " for a CD drive write to '/O' first then copy files to the CD drive..."};
    const struct {
        int item;
        const char* window;
        bool dated;
    } cases[] = {{0, "TArchDealsFrm", true}, {1, "TArchFinFrm", true}, {3, "TArchGameFrm", false},
                 {4, "TArchInvoiceFrm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        begin(c.item, c.window, [&](ui::Form& form) {
            auto& w = dynamic_cast<backup::ArchiveWindow&>(form);
            EXPECT_EQ(w.ArchBefore != nullptr, c.dated);
            if (w.ArchBefore) EXPECT_EQ(ui::pickerDate(w.ArchBefore), core::Date::today().addDays(-1278));
            switchPlaces(w, w.WriteBtn, false, backupFolder, other);
        });
    }
    EXPECT_TRUE(host.messages().empty());
}

// Each read-back window as it comes up: the backup folder named by the folder above it, Read ready with
// the focus, both hints naming the place chosen (the deal reader on "Another Location" after a backup to
// a diskette). Changing the place changes Read's caption and both hints, the focus staying on Read and
// neither button moving, Read's caption whole.
TEST_F(ArchiveWindowTest, EachReadBackWindowComesUpOnItsPlaceAndTheOtherPlaceChangesItsHints) {
    main.mBackPath = "/Org/Ziriviro/";
    const std::string toBackup = " will write to /Org/Ziriviro/...";
    const std::string picked = " from the location you pick ...";
    const PlaceTexts backupFolder{"Start Reading", toBackup, toBackup};
    const PlaceTexts other{"Look In/Open", picked, picked};
    const struct {
        int item;
        const char* window;
        const char* backDir;
        bool startsOther;
    } cases[] = {{2, "TArchReadFrm", "", false}, {2, "TArchReadFrm", "A:\\", true}, {5, "TArchRead2Frm", "A:\\", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " after a backup to " + c.backDir);
        dm.closeAll();
        f.org.setSettingText("BACK_DIR", c.backDir);
        begin(c.item, c.window, [&](ui::Form& form) {
            auto& w = dynamic_cast<backup::ReadBackWindow&>(form);
            switchPlaces(w, w.ReadBtn, c.startsOther, backupFolder, other);
        });
    }
    EXPECT_TRUE(host.messages().empty());
}

// One program run: each change to another folder counts; the fourth is refused with the limit message
// after the folder is picked, and so is every later other folder of that window, each after its dialog;
// the backup folder still takes the archive. Each folder is reached through the window's own name.
TEST_F(ArchiveWindowTest, TheFourthOtherFolderOfARunIsRefusedAndTheBackupFolderStillServes) {
    struct NamingFolders : backup::FileSystem {
        explicit NamingFolders(TdmForm& d) : dm(d) {}
        void createTable(const std::string& path, const dbf::TableDef& def) override {
            names.push_back(dm.FromTo.databaseName());
            backup::FileSystem::createTable(path, def);
        }
        TdmForm& dm;
        std::vector<std::string> names;
    } naming(dm);
    remove->setFileSystem(&naming);
    const std::string limit =
        "PLEASE EXIT THE PROGRAM ENTIRELY\n\rAND RE-ENTER TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
    const std::string remain = "ARCHIVED DEALS REMAIN IN THE ACTIVE FILE.\n\r\rCLICK 'OK' TO CONTINUE.";
    const auto archiveTo = [&](const std::optional<std::string>& other, bool refused) {
        begin(0, "TArchDealsFrm", [&](ui::Form& form) {
            auto& w = dynamic_cast<TArchDealsFrm&>(form);
            ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
            if (other) {
                w.DriveOther->click();
                host.expectSaveFile(*other + "picked.dbf");
            }
            if (refused) {
                host.expectMessage(limit);
            } else {
                host.expectMessage(kDelete, ui::Answer::No);
                host.expectMessage(remain);
            }
            w.WriteBtn->click();
            EXPECT_EQ(host.messages().back().text, refused ? limit : remain);
            EXPECT_EQ(w.modalResult(), refused ? ui::mrNone : ui::mrCancel);
        });
    };
    const std::string first = f.org.folder("First"), second = f.org.folder("Second"), third = f.org.folder("Third"),
                      fourth = f.org.folder("Fourth");
    archiveTo(first, false);
    archiveTo(second, false);
    archiveTo(third, false);
    archiveTo(fourth, true);
    archiveTo(first, true);
    EXPECT_EQ(host.fileDialogs().size(), 5u) << "every other folder is asked for before the limit is told";
    for (const std::string& folder : {first, second, third})
        EXPECT_EQ(f.fileSnapshot(folder + "A12345R.dbf").size(), 4u) << folder;
    EXPECT_FALSE(fs::exists(fourth + "A12345R.dbf"));
    // The backup folder.
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtn->click();
        EXPECT_EQ(host.messages().back().text, "ARCHIVING IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
    });
    remove->setFileSystem(nullptr);
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345R.dbf").size(), 4u);
    EXPECT_EQ(naming.names, (std::vector<std::string>{"OTHERR1", "OTHERR2", "OTHERR3", "ARCHDC"}));
    EXPECT_EQ(table("DEALINFO").size(), 3u);
}

TEST_F(ArchiveWindowTest, OldDealsArchivedIntoTheBackupFolderAndDeleted) {
    ASSERT_TRUE(main.menuItem("RemoveArchiveOldRecords1")->isEnabled());
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        EXPECT_TRUE(w.DriveDefault->isChecked());
        EXPECT_EQ(ui::pickerDate(w.ArchBefore), core::Date::today().addDays(-1278));
        EXPECT_TRUE(w.Site->isHidden());
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtnClick();
    });
    EXPECT_EQ(table("DEALINFO").size(), 3u);
    EXPECT_EQ(f.serials("DEALINFO"), (std::vector<std::string>{"   10003", "   10004", "   10006"}));
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345R.dbf").size(), 4u);
    EXPECT_EQ(backDir(), *data::settingsFolderText(f.org.backFolder, paths::driveRoot()));
    EXPECT_EQ(dm.FromTo.databaseName(), "TAVRINO") << "the main window takes FromTo back";
    EXPECT_FALSE(dm.aliases->has("ARCHDC"));
}

TEST_F(ArchiveWindowTest, TheDealWindowComesUpReadyAndItsSiteBoxSwapsTheDateForASite) {
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        // As it comes up: the backup folder named over Write, which has the focus.
        EXPECT_EQ(w.WriteBtn->toolTip().toStdString(), " will write to " + main.mBackPath + "...");
        EXPECT_EQ(w.focusWidget(), w.WriteBtn);
        // One site: the date gives way to the site, "000" to start with the focus in it.
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        w.SiteBox->click();
        EXPECT_EQ(w.SiteBox->text(), "Remove All From Site");
        EXPECT_TRUE(w.ArchBefore->isHidden());
        EXPECT_TRUE(w.DepLab->isHidden());
        EXPECT_FALSE(w.Site->isHidden());
        EXPECT_EQ(w.Site->text(), "000");
        EXPECT_EQ(w.focusWidget(), w.Site);
        // A site takes three characters; a shorter one is padded with zeros as the field is left.
        w.Site->selectAll();
        host.expectMessage("THIS FIELD TAKES AT MOST 3 CHARACTERS.\n\rWHAT WOULD GO PAST THAT IS NOT TAKEN.\n\r\rCLICK 'OK' TO CONTINUE.");
        QTest::keyClicks(w.Site, "1234");
        QApplication::processEvents();
        EXPECT_EQ(w.Site->text(), "123");
        w.Site->selectAll();
        QTest::keyClicks(w.Site, "7");
        w.WriteBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.Site->text(), "007");
        // Back to a date: the date starts over at the default, the site hidden.
        w.SiteBox->click();
        EXPECT_EQ(w.SiteBox->text(), "From One Site");
        EXPECT_FALSE(w.ArchBefore->isHidden());
        EXPECT_FALSE(w.DepLab->isHidden());
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_EQ(ui::pickerDate(w.ArchBefore), core::Date::today().addDays(-1278));
        EXPECT_EQ(w.focusWidget(), w.ArchBefore);
        // One site again: the site typed before starts over at "000".
        w.SiteBox->click();
        EXPECT_EQ(w.Site->text(), "000");
        host.verifyAllConsumed();
    });
}

// Swapping the date for a site and back moves nothing else: the window keeps its size, and the box and
// the buttons stay where they were, so a click meant for one never lands on another.
TEST_F(ArchiveWindowTest, TheSiteBoxMovesNothingInTheDealWindow) {
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        w.show();
        const auto places = [&] {
            QApplication::processEvents();
            std::vector<QRect> out{w.rect()};
            for (QWidget* c : std::initializer_list<QWidget*>{w.SiteBox, w.WriteBtn, w.CancelBtn}) out.push_back(c->geometry());
            return out;
        };
        const std::vector<QRect> before = places();
        w.SiteBox->click();
        EXPECT_EQ(places(), before) << "with the site shown";
        w.SiteBox->click();
        EXPECT_EQ(places(), before) << "with the date shown again";
    });
}

TEST_F(ArchiveWindowTest, AllDealsOfOneSiteKeptWhenTheDeleteIsDeclined) {
    f.addDeal("   20001", "AB-1", core::Date::nullDate());
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        w.SiteBox->setChecked(true);
        w.SiteBoxClick();
        EXPECT_EQ(w.SiteBox->text(), "Remove All From Site");
        EXPECT_TRUE(w.ArchBefore->isHidden());
        w.Site->setText("1");
        w.SiteExit();
        EXPECT_EQ(w.Site->text(), "001");
        host.expectMessage(kDelete, ui::Answer::No);
        host.expectMessage("ARCHIVED DEALS REMAIN IN THE ACTIVE FILE.");
        w.WriteBtnClick();
    });
    EXPECT_EQ(table("DEALINFO").size(), 8u);
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345R.dbf").size(), 8u);
}

TEST_F(ArchiveWindowTest, FinancialRecordsStartAtTheBackupFolderAndNeverGoToTheDataFolder) {
    begin(1, "TArchFinFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchFinFrm&>(form);
        EXPECT_TRUE(w.DriveDefault->isChecked()) << "a folder is chosen from the start";
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        // Another location that is the data folder itself: refused, nothing written or deleted.
        w.setDriveIndex(1);
        w.DriveGroupClick();
        EXPECT_EQ(w.WriteBtn->text(), "Write to/Save");
        host.expectSaveFile(f.org.dataFolder + "A12345C.dbf");
        host.expectMessage("AN ARCHIVE FILE IS NEVER WRITTEN INTO YOUR DATA FOLDER");
        w.WriteBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone) << "the window stays for another try";
        EXPECT_EQ(host.fileDialogs().back().fileName, "A12345C");
        EXPECT_EQ(host.fileDialogs().back().title, "");
        // The backup folder.
        w.setDriveIndex(0);
        w.DriveGroupClick();
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLTE.");
        w.WriteBtnClick();
    });
    EXPECT_FALSE(fs::exists(f.org.dataFolder + "A12345C.dbf"));
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345C.dbf").size(), 3u);
    EXPECT_EQ(table("CHECKINF").size(), 2u);
}

// Invoices and checks entered late (dated before those already in the table) go into the archive file
// in date order, even when another window left the tables in invoice or check-number order; a date
// before every record is told as none and the window stays for another date.
TEST_F(ArchiveWindowTest, InvoicesAndChecksAreArchivedInDateOrderOrToldThereAreNone) {
    const auto appendLate = [&](const char* name, const std::function<void(dbf::Table&)>& set) {
        dm.closeAll();
        dbf::Table& t = f.org.table(name);
        t.open();
        t.append();
        set(t);
        t.post();
        t.close();
    };
    appendLate("INV_INFO", [](dbf::Table& t) {
        data::INV_INFO::INV_DATE.set(t, core::Date::fromYmd(2020, 12, 1));
        data::INV_INFO::DIST_LIC.set(t, std::string("0042"));
        data::INV_INFO::INVOICE.set(t, std::string("INV9"));
        data::INV_INFO::SITE.set(t, std::string("000"));
    });
    dm.Inv_Info.setIndexName("INVOICE");
    dm.CheckInfo.setIndexName("CHK_NUM");
    // The window of menu item `item` is asked first for a date before every record, then for 2023-01-01.
    const auto archiveTwice = [&](int item, const std::string& window, const std::string& none, ui::Answer del,
                                  const std::string& done) {
        begin(item, window, [&](ui::Form& form) {
            auto& w = dynamic_cast<backup::ArchiveWindow&>(form);
            ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2020, 1, 1));
            host.expectMessage(none);
            w.WriteBtn->click();
            EXPECT_EQ(w.modalResult(), ui::mrNone);
            ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
            host.expectMessage(kDelete, del);
            host.expectMessage(done);
            w.WriteBtn->click();
        });
    };
    archiveTwice(4, "TArchInvoiceFrm", "THERE ARE NO INVOICE RECORDS BEFORE THIS DATE", ui::Answer::Yes,
                 "ARCHIVING IS COMPLETE.");
    const Snapshot invoices = f.fileSnapshot(f.org.backFolder + "A12345I.dbf");
    ASSERT_EQ(invoices.size(), 2u);
    EXPECT_NE(invoices[0].find("INV9"), std::string::npos) << "the earliest invoice first";
    EXPECT_NE(invoices[1].find("INV2"), std::string::npos);
    const Snapshot kept = table("INV_INFO");
    ASSERT_EQ(kept.size(), 2u) << "INV1 is still a deal's invoice, INV3 is later";
    EXPECT_NE(kept[0].find("INV1"), std::string::npos);
    EXPECT_NE(kept[1].find("INV3"), std::string::npos);

    appendLate("CHECKINF", [](dbf::Table& t) {
        data::CHECKINF::SITE.set(t, std::string("000"));
        data::CHECKINF::CHK_NUM.set(t, std::int64_t{199});
        data::CHECKINF::ACCT_NUM.set(t, std::string("5A"));
        data::CHECKINF::CHK_DATE.set(t, core::Date::fromYmd(2020, 5, 5));
        data::CHECKINF::CHK_AMT.set(t, core::Amount::fromCents(1500));
        data::CHECKINF::PAY_TO.set(t, std::string("PAYEE 199"));
    });
    archiveTwice(1, "TArchFinFrm", "THERE ARE NO FINANCIAL RECORDS BEFORE THIS DATE.", ui::Answer::No,
                 "ARCHIVED RECORDS REMAIN IN THE ACTIVE FILE.");
    const Snapshot checks = f.fileSnapshot(f.org.backFolder + "A12345C.dbf");
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_NE(checks[0].find("PAYEE 199"), std::string::npos) << "the earliest check first";
    EXPECT_NE(checks[1].find("PAYEE 101"), std::string::npos);
    EXPECT_EQ(table("CHECKINF").size(), 6u) << "the delete was declined";
}

// A date before every record with another location: the folder is asked for first and the data folder
// refused as such; then the person is told there are none; nothing is written and the window stays for
// another date.
TEST_F(ArchiveWindowTest, NoRecordsBeforeTheDateAreToldAfterTheOtherFolderIsPicked) {
    const std::string other = f.org.folder("Other");
    begin(1, "TArchFinFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchFinFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2020, 1, 1));
        w.DriveOther->click();
        host.expectSaveFile(f.org.dataFolder + "A12345C.dbf");
        host.expectMessage("AN ARCHIVE FILE IS NEVER WRITTEN INTO YOUR DATA FOLDER");
        w.WriteBtn->click();
        host.expectSaveFile(other + "A12345C.dbf");
        host.expectMessage("THERE ARE NO FINANCIAL RECORDS BEFORE THIS DATE.\n\r\rCLICK 'OK' TO CONTINUE.");
        w.WriteBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
    });
    EXPECT_FALSE(fs::exists(other + "A12345C.dbf"));
}

// Cancel is greyed while the archive file is written and while the archived deals are deleted, and
// ready again at the delete question and at the closing message.
TEST_F(ArchiveWindowTest, CancelIsGreyedWhileTheArchiveIsWrittenAndTheDealsDeleted) {
    struct WatchingCancel : backup::FileSystem {
        struct Ops : dbf::Table::FileOps {
            explicit Ops(WatchingCancel& o) : owner(o) {}
            void writing(const std::string& path, std::int64_t, std::size_t) override {
                if (path.find("DealInfo.dbf") != std::string::npos) owner.seen("deleting");
            }
            WatchingCancel& owner;
        };
        void createTable(const std::string& path, const dbf::TableDef& def) override {
            seen("writing");
            backup::FileSystem::createTable(path, def);
        }
        std::shared_ptr<dbf::Table::FileOps> tableFileOps() override { return std::make_shared<Ops>(*this); }
        void seen(const std::string& step) {
            if (cancel && cancel->isEnabled()) enabled.insert(step);
            steps.insert(step);
        }
        QPushButton* cancel = nullptr;
        std::set<std::string> steps, enabled;
    } watching;
    remove->setFileSystem(&watching);
    std::vector<std::pair<std::string, bool>> cancelAtMessages;  // each message and whether Cancel was ready
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        watching.cancel = w.CancelBtn;
        host.onMessage = [&](const std::string& text) { cancelAtMessages.push_back({text, w.CancelBtn->isEnabled()}); };
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtn->click();
        watching.cancel = nullptr;
        host.onMessage = nullptr;
    });
    remove->setFileSystem(nullptr);
    EXPECT_EQ(watching.steps, (std::set<std::string>{"deleting", "writing"}));
    EXPECT_TRUE(watching.enabled.empty());
    EXPECT_EQ(cancelAtMessages, (std::vector<std::pair<std::string, bool>>{
                                    {kDelete, true}, {"ARCHIVING IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.", true}}));
    EXPECT_EQ(table("DEALINFO").size(), 3u);
}

// A folder whose name is too long for the settings record takes the archive all the same; the folder
// the next run offers first stays the one kept before.
TEST_F(ArchiveWindowTest, AFolderTooLongToKeepTakesTheArchiveAndLeavesTheKeptFolder) {
    {
        dbf::Table& t = f.org.table("FLAGNOTE");
        t.open();
        t.first();
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        data::FLAGNOTE::BACK_DIR.set(t, std::string("\\KEPT\\"));
        edit.post();
        t.close();
    }
    const std::string longFolder = f.org.folder(std::string(40, 'L'));
    ASSERT_FALSE(data::settingsFolderText(longFolder, paths::driveRoot()));
    begin(1, "TArchFinFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchFinFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        w.DriveOther->click();
        host.expectSaveFile(longFolder + "A12345C.dbf");
        host.expectMessage(kDelete, ui::Answer::No);
        host.expectMessage("ARCHIVED RECORDS REMAIN IN THE ACTIVE FILE.");
        w.WriteBtn->click();
    });
    EXPECT_EQ(backDir(), "\\KEPT\\");
    EXPECT_EQ(f.fileSnapshot(longFolder + "A12345C.dbf").size(), 3u);
}

TEST_F(ArchiveWindowTest, DecliningToAddToAnArchiveWritesNothing) {
    begin(4, "TArchInvoiceFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchInvoiceFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kDelete, ui::Answer::No);
        host.expectMessage("ARCHIVED INVOICES REMAIN IN THE ACTIVE FILE.");
        w.WriteBtnClick();
    });
    // Only INV2: INV1 is still the invoice of a deal.
    const Snapshot archived = f.fileSnapshot(f.org.backFolder + "A12345I.dbf");
    ASSERT_EQ(archived.size(), 1u);
    EXPECT_NE(archived[0].find("INV2"), std::string::npos);
    const auto bytes = Organization::folderBytes(f.org.backFolder);
    begin(4, "TArchInvoiceFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchInvoiceFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kAdd, ui::Answer::No);
        w.WriteBtnClick();
    });
    EXPECT_EQ(Organization::folderBytes(f.org.backFolder), bytes);
    EXPECT_EQ(table("INV_INFO").size(), 3u);
}

TEST_F(ArchiveWindowTest, UnusedGamesKeepTheirKindWhateverTheAnswers) {
    const Snapshot games = table("GAMEINFO");
    // Cancelled at the folder dialog, then declined at the delete question: no game changed.
    begin(3, "TArchGameFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchGameFrm&>(form);
        w.setDriveIndex(1);
        host.expectSaveFile(std::nullopt);
        w.WriteBtnClick();
        EXPECT_TRUE(w.ProgBar->isHidden());
        w.setDriveIndex(0);
        host.expectMessage(kDelete, ui::Answer::No);
        host.expectMessage("ARCHIVED GAME INFORMATION IS STILL IN THE ACTIVE FILE.");
        w.WriteBtnClick();
    });
    EXPECT_EQ(table("GAMEINFO"), games);
    const Snapshot archived = f.fileSnapshot(f.org.backFolder + "A12345G.dbf");
    ASSERT_EQ(archived.size(), 2u);
    EXPECT_EQ(archived[0].substr(0, 10), "XX-9|GAME ");
    EXPECT_NE(archived[0].find("|2|"), std::string::npos) << "tip boards stay tip boards";
}

// The game window's bar, beside the buttons: hidden as the window comes up, shown from 1 while the games
// are walked for the choice (50 div the games, plus 1, a game) and again from 1 while the chosen ones are
// deleted (50 div the chosen, plus 1, a game), never past its end, and hidden once done. Showing it
// moves neither button. `path` is each value the bar takes, and whether it is shown as it takes it.
struct BarStep {
    int value;
    bool shown;
};
void archiveGamesWatchingTheBar(ArchiveWindowTest& t, const std::vector<BarStep>& path) {
    t.begin(3, "TArchGameFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchGameFrm&>(form);
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.ProgBar->isHidden()) << "no bar before a run";
        const std::vector<QRect> buttons{w.WriteBtn->geometry(), w.CancelBtn->geometry()};
        std::vector<BarStep> seen;
        QObject::connect(w.ProgBar, &QProgressBar::valueChanged, &w, [&](int v) {
            seen.push_back({v, w.ProgBar->isVisibleTo(&w)});
            w.layout()->activate();
            EXPECT_EQ((std::vector<QRect>{w.WriteBtn->geometry(), w.CancelBtn->geometry()}), buttons) << "at " << v;
        });
        t.host.expectMessage(kDelete, ui::Answer::Yes);
        t.host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtnClick();
        ASSERT_EQ(seen.size(), path.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].value, path[i].value) << i;
            EXPECT_EQ(seen[i].shown, path[i].shown) << i;
        }
        EXPECT_TRUE(w.ProgBar->isHidden());
    });
}

TEST_F(ArchiveWindowTest, TheGameBarWalksTheGamesThenTheChosenOnes) {
    // Three games walked (17 a game); two chosen (26 a game).
    archiveGamesWatchingTheBar(*this, {{1, false}, {18, true}, {35, true}, {52, true}, {0, true},
                                       {1, false}, {27, true}, {53, true}, {0, true}});
}

TEST_F(ArchiveWindowTest, TheGameBarWalksOneChosenGameInOneStep) {
    f.addDeal("   20001", "XX-9", core::Date::nullDate());
    // Three games walked (17 a game); one chosen (51).
    archiveGamesWatchingTheBar(*this, {{1, false}, {18, true}, {35, true}, {52, true}, {0, true},
                                       {1, false}, {52, true}, {0, true}});
}

// With no game on file there is nothing to walk: the person is told, and nothing is archived.
TEST_F(ArchiveWindowTest, NoGamesAtAllAreToldAsNoneUnused) {
    f.org.table("GAMEINFO").emptyTable();
    begin(3, "TArchGameFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchGameFrm&>(form);
        host.expectMessage("THERE ARE NO UNUSED GAME TYPES, ALL ARE IN USE.");
        w.WriteBtnClick();
        EXPECT_TRUE(w.ProgBar->isHidden());
    });
    EXPECT_FALSE(fs::exists(f.org.backFolder + "A12345G.dbf"));
}

// A filter another window left on the games (the game list's choice of a kind) hides none of them from
// the choice: both unused games are archived, the tip board with them.
TEST_F(ArchiveWindowTest, AFilterLeftOnTheGamesHidesNoneFromTheChoice) {
    begin(3, "TArchGameFrm", [&](ui::Form& form) {
        dm.GameInfo.open();
        dm.GameInfo.setFilter("Game_Type = 2");
        dm.GameInfo.setFiltered(true);
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        dynamic_cast<TArchGameFrm&>(form).WriteBtnClick();
    });
    EXPECT_EQ(f.keys("GAMEINFO"), std::vector<std::string>{"AB-1"});
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345G.dbf").size(), 2u);
}

// A write into one table's file that fails (a full disk), as the archived records are deleted.
struct FailingWritesTo : backup::FileSystem {
    explicit FailingWritesTo(std::string file) : file(std::move(file)) {}
    struct Ops : dbf::Table::FileOps {
        explicit Ops(std::string file) : file(std::move(file)) {}
        void writing(const std::string& path, std::int64_t, std::size_t) override {
            if (path.find(file) != std::string::npos)
                throw fs::filesystem_error("write", std::make_error_code(std::errc::no_space_on_device));
        }
        std::string file;
    };
    std::shared_ptr<dbf::Table::FileOps> tableFileOps() override { return std::make_shared<Ops>(file); }
    std::string file;
};

TEST_F(ArchiveWindowTest, UnusedGamesLeaveTheActiveFileAndThenNoneAreLeftToArchive) {
    const std::size_t before = table("GAMEINFO").size();
    begin(3, "TArchGameFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchGameFrm&>(form);
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtnClick();
        EXPECT_TRUE(w.ProgBar->isHidden()) << "the bar goes once the games are archived";
        // Every game left is one a deal uses.
        host.expectMessage("THERE ARE NO UNUSED GAME TYPES, ALL ARE IN USE.");
        w.WriteBtnClick();
    });
    EXPECT_EQ(table("GAMEINFO").size(), before - 2);
    EXPECT_EQ(f.fileSnapshot(f.org.backFolder + "A12345G.dbf").size(), 2u);
}

// A full disk as the archived deals or games are deleted: the person is told, the table and the archive
// folder are as they were, and the window stays with Cancel ready (and the game window's bar gone) for
// another try.
TEST_F(ArchiveWindowTest, AFailedDeletionIsToldAndLeavesTheTableWhole) {
    const struct {
        int item;
        const char* window;
        const char* table;
        const char* file;
        const char* archive;
    } cases[] = {{0, "TArchDealsFrm", "DEALINFO", "DealInfo.dbf", "A12345R.dbf"},
                 {3, "TArchGameFrm", "GAMEINFO", "GameInfo.dbf", "A12345G.dbf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const Snapshot before = table(c.table);
        FailingWritesTo failing(c.file);
        remove->setFileSystem(&failing);
        begin(c.item, c.window, [&](ui::Form& form) {
            auto& w = dynamic_cast<backup::ArchiveWindow&>(form);
            if (w.ArchBefore) ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
            host.expectMessage(kDelete, ui::Answer::Yes);
            host.expectMessage(std::string("NONE WAS DELETED: YOUR TABLE ") + c.table + " IS AS IT WAS.");
            w.WriteBtn->click();
            EXPECT_TRUE(w.CancelBtn->isEnabled());
            if (auto* games = dynamic_cast<TArchGameFrm*>(&w)) EXPECT_TRUE(games->ProgBar->isHidden());
            EXPECT_EQ(w.modalResult(), ui::mrNone) << "the window stays open";
        });
        remove->setFileSystem(nullptr);
        EXPECT_EQ(table(c.table), before);
        // The archive file the run made goes with the rolled-back run: it never holds records the table holds.
        EXPECT_FALSE(fs::exists(f.org.backFolder + c.archive));
        EXPECT_FALSE(fs::exists(f.org.dataFolder + dbf::journal::kFileName));
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    }
}

// Adding to an archive file, whose copy kept during the run cannot be removed afterwards: the run
// completes and its last message names the copy, which is left.
TEST_F(ArchiveWindowTest, ACopyOfTheArchiveLeftBehindIsNamed) {
    {
        f.org.attach(f.org.backFolder);
        dbf::Table& deals = f.org.table("DEALINFO");
        deals.open();
        const backup::Selection one = backup::selectRecords(
            deals, [](dbf::Table& t) { return data::DEALINFO::SERIAL_NUM.get(t) == "   10001"; });
        ASSERT_EQ(one.size(), 1u);
        backup::FileSystem files;
        backup::writeArchive({f.org.backFolder, kLicence, 'R'}, deals, one, f.org.FromTo, files);
        deals.close();
        f.org.FromTo.close();
    }
    struct KeepingCopies : backup::FileSystem {
        void remove(const std::string& path) override {
            if (path.find(".old.dbf") != std::string::npos)
                throw fs::filesystem_error("remove", path, std::make_error_code(std::errc::permission_denied));
            backup::FileSystem::remove(path);
        }
    } keeping;
    remove->setFileSystem(&keeping);
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kAdd, ui::Answer::Yes);
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("THE COPY OF THE ARCHIVE FILE AS IT WAS, " + f.org.backFolder +
                           "A12345R.old.dbf, COULD NOT BE REMOVED (");
        w.WriteBtnClick();
    });
    remove->setFileSystem(nullptr);
    EXPECT_NE(host.messages().back().text.find("ARCHIVING IS COMPLETE."), std::string::npos);
    EXPECT_TRUE(fs::exists(f.org.backFolder + "A12345R.old.dbf"));
    EXPECT_EQ(table("DEALINFO").size(), 3u);
}

TEST_F(ArchiveWindowTest, DealsComeBackFromTheArchiveOnceAndFromABackupSet) {
    begin(0, "TArchDealsFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchDealsFrm&>(form);
        ui::setPickerDate(w.ArchBefore, core::Date::fromYmd(2023, 1, 1));
        host.expectMessage(kDelete, ui::Answer::Yes);
        host.expectMessage("ARCHIVING IS COMPLETE.");
        w.WriteBtnClick();
    });
    auto readDeals = [&](const char* done) {
        begin(2, "TArchReadFrm", [&](ui::Form& form) {
            auto& w = dynamic_cast<TArchReadFrm&>(form);
            EXPECT_EQ(w.fileType(), 0);
            EXPECT_TRUE(w.DriveDefault->isChecked());
            host.expectMessage(kSafety, ui::Answer::Yes);
            host.expectMessage(done);
            w.ReadBtnClick();
            EXPECT_EQ(w.modalResult(), ui::mrCancel) << "the window closes once the deals are added";
        });
    };
    readDeals("4 RECORDS WERE ADDED.");
    EXPECT_EQ(table("DEALINFO").size(), 7u);
    readDeals("0 RECORDS WERE ADDED; 4 WERE IN YOUR RECORDS ALREADY AND SKIPPED.");
    EXPECT_EQ(table("DEALINFO").size(), 7u);
    EXPECT_EQ(host.messages().back().text.substr(0, 35), "RESTORING DEAL RECORDS IS COMPLETE.");

    // A folder with a backup set's deal file and no deal archive: its missing deals are added.
    const std::string other = f.org.folder("Set");
    dm.closeAll();
    fs::copy_file(f.org.dataFolder + "DealInfo.dbf", other + "B12345R.dbf");
    f.addDeal("   30001", "AB-1", core::Date::nullDate());
    {
        dbf::Table& t = f.org.table("DEALINFO");
        t.open();
        t.last();
        t.deleteRecord();
        t.first();
        t.deleteRecord();
        t.pack();
        t.close();
    }
    begin(2, "TArchReadFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchReadFrm&>(form);
        w.setDriveIndex(1);
        w.DriveGroupClick();
        EXPECT_EQ(w.ReadBtn->text(), "Look In/Open");
        host.expectMessage(kSafety, ui::Answer::Yes);
        host.expectOpenFile(other + "anything.dbf");
        host.expectMessage("1 RECORD WAS ADDED; 6 WERE IN YOUR RECORDS ALREADY AND SKIPPED.");
        w.ReadBtnClick();
        EXPECT_EQ(host.fileDialogs().back().fileName, "A12345R") << "the dialog offers the deal archive";
    });
    EXPECT_EQ(table("DEALINFO").size(), 7u);
    EXPECT_EQ(main.mPassRL, 1) << "the first folder picked counts";
}

// The deal read-back window starts on "another location" when the last backup went to a diskette
// (drive A); the invoice read-back window always starts on the backup folder.
TEST_F(ArchiveWindowTest, ReadBackStartsOnTheDisketteWhereTheLastBackupWent) {
    const auto setBackDir = [&](const std::string& dir) {
        dm.closeAll();
        dbf::Table& t = f.org.table("FLAGNOTE");
        t.open();
        t.first();
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        data::FLAGNOTE::BACK_DIR.set(t, dir);
        edit.post();
        t.close();
    };
    struct Case {
        std::string backDir;
        bool other;
    } cases[] = {{"A:\\", true}, {"A:\\BACKUP\\", true}, {"\\ARCHIVE\\", false}, {"C:\\A\\", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backDir);
        setBackDir(c.backDir);
        EXPECT_EQ(backDir(), c.backDir);
        begin(2, "TArchReadFrm", [&](ui::Form& form) {
            auto& w = dynamic_cast<TArchReadFrm&>(form);
            EXPECT_EQ(w.DriveOther->isChecked(), c.other);
            EXPECT_EQ(w.ReadBtn->text(), c.other ? "Look In/Open" : "Start Reading");
        });
        begin(5, "TArchRead2Frm", [&](ui::Form& form) {
            EXPECT_TRUE(dynamic_cast<TArchRead2Frm&>(form).DriveDefault->isChecked());
        });
    }
}

// Closing an archive or read-back window leaves the tables it works on closed and unfiltered, however
// they stood when it closed.
TEST_F(ArchiveWindowTest, ClosingAWindowLeavesItsTablesClosedAndUnfiltered) {
    const struct {
        int item;
        const char* window;
        std::vector<dbf::Table*> tables;
    } cases[] = {{0, "TArchDealsFrm", {&dm.DealInfo}},
                 {2, "TArchReadFrm", {&dm.DealInfo, &dm.CheckInfo}},
                 {4, "TArchInvoiceFrm", {&dm.Inv_Info, &dm.DealInfo}},
                 {1, "TArchFinFrm", {&dm.CheckInfo}},
                 {3, "TArchGameFrm", {&dm.GameInfo, &dm.DealInfo}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        begin(c.item, c.window, [&](ui::Form& form) {
            for (dbf::Table* t : c.tables) {
                t->open();
                t->setFiltered(true);
            }
            form.Close();
        });
        for (dbf::Table* t : c.tables) {
            EXPECT_FALSE(t->active()) << t->tableName();
            EXPECT_FALSE(t->filtered()) << t->tableName();
        }
    }
}

// Choosing what to read back hands the focus to the read button, so that Enter reads.
TEST_F(ArchiveWindowTest, AFileTypeChosenHandsTheFocusToRead) {
    begin(5, "TArchRead2Frm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchRead2Frm&>(form);
        for (QRadioButton* type : {w.FileType0, w.FileType1}) {
            w.CancelBtn->setFocus();
            type->click();
            EXPECT_EQ(w.focusWidget(), w.ReadBtn) << type->objectName().toStdString();
        }
    });
}

TEST_F(ArchiveWindowTest, ReadBackStopsAtTheSafetyQuestionAndAtAMissingFile) {
    const Snapshot deals = table("DEALINFO");
    const Snapshot invoices = table("INV_INFO");
    // Neither a deal archive nor a backup set's deal file in the backup folder.
    begin(2, "TArchReadFrm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchReadFrm&>(form);
        host.expectMessage(kSafety, ui::Answer::Yes);
        host.expectMessage("A DEAL RECORDS FILE OF NEITHER NAME");
        w.ReadBtnClick();
        EXPECT_EQ(host.messages().back().text, "A DEAL RECORDS FILE OF NEITHER NAME\n\r(A12345R.dbf) NOR (B12345R.dbf)\n\rIS IN THE "
                                               "LOCATION '" + f.org.backFolder + "'  TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        EXPECT_EQ(w.modalResult(), ui::mrNone);
    });
    // A backup set's deal file serves the deal reader only: the invoices and games are still missing.
    dm.closeAll();
    fs::copy_file(f.org.dataFolder + "DealInfo.dbf", f.org.backFolder + "B12345R.dbf");
    begin(5, "TArchRead2Frm", [&](ui::Form& form) {
        auto& w = dynamic_cast<TArchRead2Frm&>(form);
        EXPECT_EQ(w.fileType(), 1) << "the menu window asks for invoices";
        host.expectMessage(kSafety, ui::Answer::No);
        host.expectMessage("TO BE SAFE, PLEASE EXIT AND WRITE A SEPARATE BACKUP");
        w.ReadBtnClick();
        host.expectMessage(kSafety, ui::Answer::Yes);
        host.expectMessage("THE ARCHIVED INVOICE RECORDS FILE (A12345I.dbf)\n\rIS NOT IN " + f.org.backFolder);
        w.ReadBtnClick();
        // Games archived elsewhere come back.
        w.setFileType(0);
        host.expectMessage(kSafety, ui::Answer::Yes);
        host.expectMessage("THE ARCHIVED GAME INFORMATION FILE (A12345G.dbf)");
        w.ReadBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
    });
    EXPECT_EQ(table("INV_INFO"), invoices);
    EXPECT_EQ(table("DEALINFO"), deals);
}

// The safety question is asked unless the last backup is dated two or more days after today (the
// clock set back since); declined, it stops the run with the focus on Cancel and the window open.
TEST_F(ArchiveWindowTest, TheSafetyQuestionIsLeftOutOnlyForABackupDatedTwoDaysAhead) {
    const struct {
        int daysAhead;
        bool asked;
    } cases[] = {{-400, true}, {0, true}, {1, true}, {2, false}, {30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAhead);
        dm.closeAll();
        f.org.setSetting("BACK_DATE", core::Date::today().addDays(c.daysAhead));
        begin(5, "TArchRead2Frm", [&](ui::Form& form) {
            auto& w = dynamic_cast<TArchRead2Frm&>(form);
            if (c.asked) {
                host.expectMessage(kSafety, ui::Answer::No);
                host.expectMessage("TO BE SAFE, PLEASE EXIT AND WRITE A SEPARATE BACKUP OF YOUR CURRENT FILES.");
                w.ReadBtn->click();
                EXPECT_EQ(w.focusWidget(), w.CancelBtn);
            } else {
                host.expectMessage("THE ARCHIVED INVOICE RECORDS FILE (A12345I.dbf)");
                w.ReadBtn->click();
                EXPECT_EQ(host.fileDialogs().size(), 0u);
            }
            EXPECT_EQ(w.modalResult(), ui::mrNone);
        });
    }
}

}  // namespace
