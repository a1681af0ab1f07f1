// The perpetual inventory and changes window: both menu commands and captions, the proposed period and
// the dates kept, the grid with the six summaries, the drill-down of a move record, the printed
// variants, the audit file with its overwrite question and the family kept by the next site.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "InvFixture.h"
#include "invreports/InvChgsFrm.h"
#include "invreports/InventoryChanges.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/shell/Files.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

using namespace invtest;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class InvChgsWindow : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        frm = reg.InvChgsFrm;
        ASSERT_NE(frm, nullptr);
        main->mAUDITPath = folder + "/AUDIT/";
        addGame("PT-100", "Lucky Lines", "1.00", "Lucky");
        data::DealInfoRecord used = deal("001", "1", 1, d(4, 1), d(5, 10), "10.00");
        used.DATE_OPEN = d(5, 2);
        used.TAX_PRIZES = amt("250.00");
        used.UNSOLD_TIC = 42;
        used.AMOUNT_DEP = amt("75.50");
        used.DATE_DEPOS = d(6, 3);  // deposited after the period
        add(used);
        data::DealInfoRecord banked = deal("001", "2", 1, d(5, 3), d(5, 20), "20.00");
        banked.DATE_OPEN = d(5, 4);
        banked.AMOUNT_DEP = amt("-5.25");
        banked.DATE_DEPOS = d(5, 21);
        banked.UNSOLD_TIC = 7;
        banked.TAX_PRIZES = amt("30.00");
        add(banked);
        addMoved(deal("001", "3", 1, d(4, 3), Date::nullDate(), "30.00"), "003", d(5, 15), 4);
        add(deal("001", "4", 7, d(4, 5), d(5, 12), "40.00"));
        add(deal("001", "5", 2, d(4, 5)));  // a tip board
        add(deal("003", "6", 2, d(4, 5)));  // a tip board at 003
    }
    void open(const char* item, const std::function<void()>& inside) {
        host.expectModal("TInvChgsFrm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        main->menuItem(item)->trigger();
        host.verifyAllConsumed();
    }
    void may() {
        ui::setPickerDate(frm->DatePicker, d(5, 1));
        ui::setPickerDate(frm->EndPicker, d(6, 1));
    }
    void oneSite(const char* site) {
        frm->OneSiteItem->setChecked(true);
        frm->ForSiteBoxClick();
        frm->Site->setText(site);
        frm->SiteExit();
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    TInvChgsFrm* frm = nullptr;
};

TEST_F(InvChgsWindow, BothCommandsTheProposedPeriodAndTheSummaries) {
    EXPECT_TRUE(main->menuItem("SitePerpetual")->isEnabled());
    EXPECT_TRUE(main->menuItem("SiteChanges")->isEnabled());
    const invreports::ProposedPeriod proposed = invreports::proposedPeriod(Date::today());
    open("SitePerpetual", [&] {
        EXPECT_EQ(frm->caption(), " Perpetual Inventory Report");
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), proposed.from);
        EXPECT_EQ(ui::pickerDate(frm->EndPicker), proposed.to);
        EXPECT_FALSE(frm->WriteAuditBtn->isVisibleTo(frm));
        may();
        oneSite("1");
        frm->StartBtnClick();
        EXPECT_TRUE(frm->WriteAuditBtn->isVisibleTo(frm));
        EXPECT_EQ(shown(frm->BegTotal), "80.00");
        EXPECT_EQ(shown(frm->BegCnt), "  3");
        EXPECT_EQ(shown(frm->Added), "20.00");
        EXPECT_EQ(shown(frm->Used), "30.00");
        EXPECT_EQ(shown(frm->Moved), "30.00");
        EXPECT_EQ(shown(frm->Returned), "40.00");
        EXPECT_EQ(shown(frm->Total), "0.00");
        EXPECT_EQ(shown(frm->EndCnt), "  0");
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        EXPECT_EQ(frm->dataSource().rowCount(), 4);
        // The move record tells the move and opens no editor.
        bool found = false;
        for (int r = 0; r < frm->dataSource().rowCount() && !found; ++r)
            if (frm->dataSource().text(r, 1) == "NEW SITE") {
                frm->dataSource().moveToRow(r);
                found = true;
            }
        ASSERT_TRUE(found);
        host.expectMessage("SERIAL #3 WAS RECEIVED AT THIS SITE ON 04/03/2025\n\rAND WAS MOVED TO SITE 003 ON "
                           "05/15/2025.\n\r\rTHE MOVE WAS RECORDED ON 05/15/2025.\n\r\rCLICK 'OK' TO CONTINUE.");
        frm->WayGridDblClick();
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->optionsShown());
        frm->CancelBtnClick();
    });
    // A later opening keeps the dates last used, and the other command shows the other caption.
    open("SiteChanges", [&] {
        EXPECT_EQ(frm->caption(), " Activity/Changes in Inventory Report");
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(5, 1));
        EXPECT_EQ(ui::pickerDate(frm->EndPicker), d(6, 1));
        oneSite("9");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        frm->StartBtnClick();
        oneSite("2");
        frm->GameTypeBox->findChildren<QRadioButton*>()[3]->setChecked(true);  // Raffle Boards
        host.expectMessage("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE (002).\n\r\rCLICK 'OK' TO CONTINUE.");
        frm->StartBtnClick();
    });
}

TEST_F(InvChgsWindow, TheAuditFileAskedBeforeReplacingAndTheNextSiteKeepsTheFamily) {
    const std::string file = folder + "/AUDIT/INVENTORY-For-12345/INVENTORY (001)-TIPBOARDS-From-5-1-2025.csv";
    open("SitePerpetual", [&] {
        may();
        frm->GameTypeBox->findChildren<QRadioButton*>()[1]->setChecked(true);  // TipBoards, every active site
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        frm->WriteAuditBtn->click();  // pressed as the person does
        EXPECT_TRUE(frm->CompleteLab->isVisibleTo(frm));
        EXPECT_EQ(frm->CompleteLab->text().toStdString(), "File Complete");
        const std::string first = readFile(file);
        EXPECT_EQ(first.substr(0, first.find("\r\n")), "INVENTORY (001) 12345 From 5/1/2025 to 6/1/2025: TIPBOARDS");
        EXPECT_NE(first.find("    5,100.00,01/01/2000"), std::string::npos) << first;
        // A second write: No keeps the old file.
        std::ofstream(file, std::ios::binary) << "kept\r\n";
        host.expectMessage("AN INVENTORY FILE FOR THIS MONTH\n\r(For this Site & Game-Type) ALREADY EXISTS.", ui::Answer::No);
        frm->WriteAuditBtnClick();
        EXPECT_EQ(frm->CompleteLab->text().toStdString(), "None Written");
        EXPECT_EQ(readFile(file), "kept\r\n");
        // A write that fails: told, the old file kept, nothing claimed.
        std::filesystem::create_directories(files::newFileFor(file));
        host.expectMessage("ALREADY EXISTS.", ui::Answer::Yes);
        host.expectMessage(files::newFileFor(file));
        frm->WriteAuditBtnClick();
        EXPECT_FALSE(frm->CompleteLab->isVisibleTo(frm));
        EXPECT_EQ(readFile(file), "kept\r\n");
        // The next site lists the same family.
        frm->NextSiteBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "003");
        EXPECT_FALSE(frm->CompleteLab->isVisibleTo(frm));
        ASSERT_EQ(frm->dataSource().rowCount(), 1);
        EXPECT_EQ(core::trimmed(frm->dataSource().text(0, 1)), "6");
        // A file written for this site is no longer said complete at the next.
        frm->WriteAuditBtnClick();
        EXPECT_TRUE(frm->CompleteLab->isVisibleTo(frm));
        frm->NextSiteBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_FALSE(frm->CompleteLab->isVisibleTo(frm));
    });
}

TEST_F(InvChgsWindow, PrintedVariants) {
    const auto printOne = [&](const char* item) {
        open(item, [&] {
            may();
            oneSite("001");
            frm->PrintBox->setChecked(true);
            host.expectPrint(std::string("p.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
            frm->StartBtnClick();
            EXPECT_TRUE(frm->optionsShown());
        });
        return host.lastJob();
    };
    print::RecordingPrinter* perpetual = printOne("SitePerpetual");
    ASSERT_NE(perpetual, nullptr);
    EXPECT_NE(perpetual->findText("PULLTABs Perpetual Inventory ( 12345-001 )"), nullptr);
    EXPECT_NE(perpetual->findText("(Substitute LG844)   from 05/01/2025  to  06/01/2025"), nullptr);
    const print::TextRun* to = perpetual->findText("To  003 on 05/15/2025");
    ASSERT_NE(to, nullptr);
    EXPECT_TRUE(to->font.bold());
    EXPECT_NE(perpetual->findText("Returned  05/12/2025"), nullptr);
    print::RecordingPrinter* changes = printOne("SiteChanges");
    ASSERT_NE(changes, nullptr);
    EXPECT_NE(changes->findText("PULLTABs Inventory Changes ( 12345-001 )"), nullptr);
    EXPECT_NE(changes->findText("Activity from  05/01/2025  to  06/01/2025"), nullptr);
    EXPECT_NE(changes->findText("-5.25"), nullptr) << "deposited in the period";
    EXPECT_EQ(changes->findText("75.50"), nullptr) << "deposited after the period";
    EXPECT_NE(changes->findText("Site Summary"), nullptr);
}

// A listing on screen shows its site's number, a site name of the full thirty characters and a game name
// of the full twenty-six whole in their boxes, the window being as wide as its own contents.
TEST_F(InvChgsWindow, TheSiteAndTheGameOfAListingShowWhole) {
    addSite("004", "LAKESIDE LIONS BINGO HALL EAST");
    addGame("TD-500", "TRIPLE DIAMOND JACKPOT 500", "5.00");
    add(deal("004", "4001", 1, d(4, 1), Date::nullDate(), "80.00", "TD-500"));
    open("SitePerpetual", [&] {
        frm->show();
        may();
        oneSite("004");
        frm->StartBtnClick();
        QApplication::processEvents();
        expectListingShownWhole(*frm, "LAKESIDE LIONS BINGO HALL EAST", "TRIPLE DIAMOND JACKPOT 500");
        frm->CancelBtnClick();
        frm->hide();
    });
}

// A run locks the options and hides the site picker's "?" and the print choice; a listing's amounts and
// counts stand at the right of their boxes and the grid's columns take a tenth, an eleventh, an
// eleventh, a seventh, a seventh, a ninth and an eleventh of its width, the game key the rest. Each
// choice of family, order or printing puts the focus on Get Inventory.
TEST_F(InvChgsWindow, ARunLocksTheOptionsAndEachChoiceFocusesGetInventory) {
    main->mainWidget()->resize(1300, 700);
    open("SitePerpetual", [&] {
        frm->show();
        for (QAbstractButton* choice : {static_cast<QAbstractButton*>(frm->GameTypeBox->findChildren<QRadioButton*>()[1]),
                                        static_cast<QAbstractButton*>(frm->ByGame),
                                        static_cast<QAbstractButton*>(frm->PrintBox)}) {
            frm->DatePicker->setFocus();
            choice->click();
            EXPECT_EQ(frm->focusWidget(), frm->StartBtn) << choice->text().toStdString();
        }
        frm->PrintBox->setChecked(false);
        frm->GameTypeBox->findChildren<QRadioButton*>()[0]->setChecked(true);
        frm->ByDate->setChecked(true);
        may();
        oneSite("1");
        EXPECT_TRUE(frm->SiteBtn->isVisibleTo(frm));
        EXPECT_TRUE(frm->PrintBox->isVisibleTo(frm));
        frm->StartBtnClick();
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{frm->SiteBtn, frm->PrintBox})
            EXPECT_FALSE(w->isVisibleTo(frm)) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{frm->DatePicker, frm->EndPicker, frm->Site})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QLineEdit* e : {frm->BegTotal, frm->Added, frm->Used, frm->Moved, frm->Returned, frm->Total, frm->BegCnt,
                             frm->AddCnt, frm->UsedCnt, frm->MovCnt, frm->RtnCnt, frm->EndCnt})
            EXPECT_TRUE(e->alignment() & Qt::AlignRight) << e->objectName().toStdString();
        const ui::DBGrid& grid = *frm->WayGrid;
        const int total = grid.viewport()->width();
        const int parts[] = {6, 10, 11, 11, 7, 7, 9, 11};
        int others = 0;
        for (int c = 1; c < 8; ++c) {
            EXPECT_EQ(grid.columnWidth(c), total / parts[c]) << "column " << c << " of " << total;
            others += grid.columnWidth(c);
        }
        EXPECT_EQ(grid.columnWidth(0), total - others) << "the game key takes the rest";
        EXPECT_GE(grid.columnWidth(0), total / 6);
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->PrintBox->isVisibleTo(frm)) << "back to the options";
        EXPECT_TRUE(frm->DatePicker->isEnabled());
        frm->hide();
    });
}

// The window opens at the main window's top. A listing on screen stretches the window to the main
// window's height and Exit gives it back its normal height; a print run leaves it there. The site
// picker's "000" stays a typed site here; Get Inventory then runs every site.
TEST_F(InvChgsWindow, TheWindowsHeightAndThePickersAnswer) {
    main->mainWidget()->move(40, 130);
    frm->move(300, 420);
    open("SitePerpetual", [&] {
        EXPECT_EQ(frm->y(), 130) << "at the main window's top";
        main->mainWidget()->resize(1300, 700);
        may();
        oneSite("1");
        frm->StartBtnClick();
        EXPECT_EQ(frm->height(), 700);
        frm->CancelBtnClick();
        const int normal = std::max(280, frm->minimumSizeHint().height());
        EXPECT_EQ(frm->height(), normal);
        // With "Print Report" ticked the window is not laid over the main window: a site not on file
        // leaves it at its normal height, the options disabled until Exit.
        frm->PrintBox->setChecked(true);
        oneSite("9");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        frm->StartBtnClick();
        EXPECT_FALSE(frm->DatePicker->isEnabled());
        EXPECT_EQ(frm->height(), normal);
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->DatePicker->isEnabled());
        EXPECT_EQ(frm->height(), normal);
        oneSite("3");
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "000";
            return static_cast<int>(ui::mrOk);
        });
        frm->SiteBtn->click();
        EXPECT_TRUE(frm->OneSiteItem->isChecked());
        EXPECT_TRUE(frm->Site->isVisibleTo(frm));
        EXPECT_EQ(shown(frm->Site), "000");
        EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_TRUE(frm->NextSiteBtn->isVisibleTo(frm));
    });
}

}  // namespace
