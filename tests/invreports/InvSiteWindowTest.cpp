// The on-site inventory window: the options and the result, one site or every active site, the grid and
// its drill-downs, the date keys and the date kept or reset, and the print runs with their dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "InvFixture.h"
#include "core/NumFormat.h"
#include "invreports/DealListReport.h"
#include "invreports/InvSiteFrm.h"
#include "invreports/InventoryWindow.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

using namespace invtest;

namespace {

constexpr const char* kAllPrinted = "PRINTER INFORMATION, FOR ALL SITES, COMPLETE.";

class InvSiteWindow : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        frm = reg.InvSiteFrm;
        ASSERT_NE(frm, nullptr);
        addGame("PT-100", "Lucky Lines", "1.00");
        add(deal("001", "1001", 1, d(3, 1), Date::nullDate(), "100.00"));
        add(deal("001", "1002", 1, d(3, 2), Date::nullDate(), "50.00", "XX-9"));
        addMoved(deal("001", "1003", 1, d(2, 1), Date::nullDate(), "25.00"), "003", d(3, 12), 4);
        add(deal("003", "3001", 1, d(3, 1)));
        add(deal("003", "3002", 2, d(3, 1)));  // a tip board
    }
    // Opens the window from the menu; `inside` runs while it is open.
    void open(const std::function<void()>& inside) {
        host.expectModal("TInvSiteFrm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        main->menuItem("SitePhysical")->trigger();
        host.verifyAllConsumed();
    }
    void oneSite(const char* site) {
        frm->OneSiteItem->setChecked(true);
        frm->ForSiteBoxClick();
        frm->Site->setText(site);
        frm->SiteExit();
    }
    void asOf(Date day) { ui::setPickerDate(frm->DatePicker, day); }
    std::vector<std::string> serials() {
        std::vector<std::string> out;
        ui::DataSource& ds = frm->dataSource();
        for (int r = 0; r < ds.rowCount(); ++r) out.push_back(core::trimmed(ds.text(r, 1)));
        return out;
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    TInvSiteFrm* frm = nullptr;
};

// The cursor each time a box is shown: the override cursor's shape, or -1 for the arrow.
struct CursorWhenShown : QObject {
    std::vector<int> seen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            const QCursor* c = QApplication::overrideCursor();
            seen.push_back(c ? static_cast<int>(c->shape()) : -1);
        }
        return false;
    }
};

// One site listed: its deals, total and count, the game of the row, the hourglass while the deals are
// gathered, Exit back to the options and Exit again closing the window.
TEST_F(InvSiteWindow, OneSiteShownWithItsTotalsAndGames) {
    EXPECT_TRUE(main->menuItem("SitePhysical")->isEnabled());
    open([&] {
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), Date::today().firstOfMonth()) << "a new opening: the 1st";
        EXPECT_FALSE(frm->FormBox->isEnabled());
        asOf(d(3, 10));
        oneSite("1");
        EXPECT_EQ(shown(frm->Site), "001");
        CursorWhenShown cursor;
        frm->NowSite->installEventFilter(&cursor);
        frm->StartBtnClick();
        frm->NowSite->removeEventFilter(&cursor);
        EXPECT_EQ(cursor.seen, std::vector<int>{Qt::WaitCursor}) << "the site shown while the deals are gathered";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the arrow again once they are listed";
        EXPECT_FALSE(frm->optionsShown());
        EXPECT_EQ(serials(), (std::vector<std::string>{"NEW SITE", "1001", "1002"})) << "by received date";
        EXPECT_EQ(shown(frm->Total), "175.00");
        EXPECT_EQ(shown(frm->Count), "3");
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_EQ(shown(frm->NowName), "Corner Bar");
        EXPECT_EQ(frm->Label2->text().toStdString(), "(Deals received on this date were after 12:01 am)");
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        EXPECT_EQ(shown(frm->GamePrice), "$1.00");
        frm->dataSource().moveToRow(2);
        frm->WayGridCellClick();
        EXPECT_EQ(shown(frm->GameName), "No Game Info.Found");
        EXPECT_EQ(shown(frm->GamePrice), "");
        EXPECT_TRUE(frm->WayGrid->isVisibleTo(frm));
        // Exit returns to the options and keeps the date.
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->optionsShown());
        EXPECT_FALSE(frm->WayGrid->isVisibleTo(frm));
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(3, 10));
        EXPECT_TRUE(frm->AllSitesItem->isChecked());
        EXPECT_EQ(frm->Label2->text().toStdString(), "(Deals Closed on this date were in-play at 12:01 am)");
        frm->CancelBtnClick();  // Exit in the options closes the window
    });
    // A new opening starts on the first of the current month again.
    open([&] { EXPECT_EQ(ui::pickerDate(frm->DatePicker), Date::today().firstOfMonth()); });
}

// The window closed while a site's listing is shown opens again on its options: the in-play note under
// the date, and the print choices shown.
TEST_F(InvSiteWindow, ClosedDuringAListingItOpensAgainOnItsOptions) {
    open([&] {
        asOf(d(3, 10));
        oneSite("1");
        frm->StartBtnClick();
        ASSERT_FALSE(frm->optionsShown());
        EXPECT_FALSE(frm->FormBox->isVisibleTo(frm));
        EXPECT_EQ(frm->Label2->text().toStdString(), "(Deals received on this date were after 12:01 am)");
    });
    open([&] {
        EXPECT_TRUE(frm->optionsShown());
        EXPECT_EQ(frm->Label2->text().toStdString(), "(Deals Closed on this date were in-play at 12:01 am)");
        EXPECT_TRUE(frm->FormBox->isVisibleTo(frm));
    });
}

// Each listed deal becomes one WAYOUT row holding the deal's seventeen columns as they are (a played-in
// code stays as it is).
TEST_F(InvSiteWindow, TheWorkTableRowHoldsTheDealsColumns) {
    data::DealInfoRecord r = deal("003", "3003", 10, d(3, 4), d(3, 20), "61.75", "PT-777");
    r.DIST_LIC = "0034";
    r.INVOICE = "A-5501";
    r.CHAR_LIC = "67890";
    r.ADD_PRIZES = amt("12.50");
    r.DATE_OPEN = d(3, 5);
    r.TAX_PRIZES = amt("340.00");
    r.UNSOLD_TIC = 27;
    r.DATE_DEPOS = d(3, 21);
    r.AMOUNT_DEP = amt("88.25");
    r.BOX = "B7";
    add(r);
    open([&] {
        asOf(d(3, 10));
        oneSite("003");
        frm->StartBtnClick();
        EXPECT_EQ(serials(), (std::vector<std::string>{"3001", "3003"}));
        dbf::Table& way = dm->WayOut;
        std::optional<data::WayOutRecord> row;
        for (way.first(); !way.eof(); way.next())
            if (data::WayOutRecord::read(way).SERIAL_NUM == "    3003") row = data::WayOutRecord::read(way);
        ASSERT_TRUE(row);
        const auto money = [](core::Amount a) { return core::formatFixed(a); };
        const std::pair<const char*, std::pair<std::string, std::string>> columns[] = {
            {"MANF_FORM", {row->MANF_FORM, "PT-777"}},
            {"SERIAL_NUM", {row->SERIAL_NUM, "    3003"}},
            {"DIST_LIC", {row->DIST_LIC, "0034"}},
            {"INVOICE", {row->INVOICE, "A-5501"}},
            {"ADD_PRIZES", {money(row->ADD_PRIZES), "12.50"}},
            {"CHAR_LIC", {row->CHAR_LIC, "67890"}},
            {"SITE", {row->SITE, "003"}},
            {"DATE_SITE", {row->DATE_SITE.toString(), d(3, 4).toString()}},
            {"DATE_OPEN", {row->DATE_OPEN.toString(), d(3, 5).toString()}},
            {"DATE_CLOSE", {row->DATE_CLOSE.toString(), d(3, 20).toString()}},
            {"TAX_PRIZES", {money(row->TAX_PRIZES), "340.00"}},
            {"UNSOLD_TIC", {std::to_string(row->UNSOLD_TIC), "27"}},
            {"DATE_DEPOS", {row->DATE_DEPOS.toString(), d(3, 21).toString()}},
            {"AMOUNT_DEP", {money(row->AMOUNT_DEP), "88.25"}},
            {"GAME_COST", {money(row->GAME_COST), "61.75"}},
            {"GAME_TYPE", {std::to_string(row->GAME_TYPE), "10"}},
            {"BOX", {row->BOX, "B7"}},
        };
        for (const auto& [name, values] : columns) EXPECT_EQ(values.first, values.second) << name;
    });
}

// A listing opens on its first row in the order chosen, not on the row filled last: the grid marks that
// row and its game is the one shown.
TEST_F(InvSiteWindow, TheListingOpensOnItsFirstRowInTheOrderChosen) {
    addGame("AA-1", "Aces High", "0.50");
    add(deal("003", "3003", 1, d(3, 4), Date::nullDate(), "20.00", "AA-1"));
    struct Case {
        const char* order;
        bool byGame;
        std::vector<std::string> serials;
        const char* game;
        const char* price;
    };
    const Case cases[] = {
        {"Received Dates", false, {"3001", "3003"}, "Lucky Lines", "$1.00"},
        {"Game Groups", true, {"3003", "3001"}, "Aces High", "$0.50"},
    };
    open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.order);
            asOf(d(3, 10));
            oneSite("003");
            (c.byGame ? frm->ByGame : frm->ByDate)->setChecked(true);
            frm->StartBtnClick();
            EXPECT_EQ(serials(), c.serials);
            EXPECT_EQ(frm->dataSource().currentRow(), 0);
            EXPECT_EQ(frm->WayGrid->currentIndex().row(), 0);
            EXPECT_EQ(shown(frm->GameName), c.game);
            EXPECT_EQ(shown(frm->GamePrice), c.price);
            frm->CancelBtnClick();
        }
    });
}

// A run locks the options and hides the print choices and the site picker; Exit frees them and puts each
// choice back on its first item (every active site, the site field hidden and reading "000", pull-tabs,
// received dates, no printing) with the focus on the date, which is kept; a new opening shows the same
// choices. After a printed site the print choice is off again, so the next Exit closes the window.
TEST_F(InvSiteWindow, ARunLocksTheOptionsAndExitPutsEachBackOnItsFirstChoice) {
    const auto visible = [&](std::initializer_list<QWidget*> ws, bool want, const char* when) {
        for (QWidget* w : ws) EXPECT_EQ(w->isVisibleTo(frm), want) << when << ": " << w->objectName().toStdString();
    };
    const auto enabled = [&](bool want, const char* when) {
        for (QWidget* w : std::initializer_list<QWidget*>{frm->DatePicker, frm->GameTypeBox, frm->ForSiteBox,
                                                          frm->ListByBox, frm->Site})
            EXPECT_EQ(w->isEnabled(), want) << when << ": " << w->objectName().toStdString();
    };
    const auto firstChoices = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(frm->optionsShown());
        enabled(true, when);
        visible({frm->PrintBox, frm->FormBox, frm->StartBtn}, true, when);
        visible({frm->Site, frm->SiteBtn, frm->NowSite, frm->NowName, frm->NextSiteBtn, frm->WayGrid, frm->WayNav,
                 frm->PrintBtn, frm->GameName, frm->Total, frm->Count},
                false, when);
        EXPECT_TRUE(frm->AllSitesItem->isChecked());
        EXPECT_EQ(shown(frm->Site), "000");
        EXPECT_TRUE(frm->GameTypeBox->findChildren<QRadioButton*>()[0]->isChecked()) << "Pulltabs";
        EXPECT_TRUE(frm->ByDate->isChecked());
        EXPECT_FALSE(frm->PrintBox->isChecked());
        EXPECT_TRUE(frm->CheckOffItem->isChecked());
        EXPECT_EQ(frm->focusWidget(), frm->DatePicker);
        EXPECT_FALSE(frm->mFromSite);
    };
    // A new opening, also after one site was chosen and the window closed without a run.
    open([&] {
        firstChoices("the first opening");
        oneSite("003");
        frm->CancelBtnClick();
        EXPECT_FALSE(frm->isVisible());
    });
    open([&] {
        firstChoices("opened again");
        asOf(d(3, 10));
        oneSite("003");
        frm->GameTypeBox->findChildren<QRadioButton*>()[1]->setChecked(true);  // TipBoards
        frm->ByGame->setChecked(true);
        QWidget* mainWindow = main->mainWidget();
        mainWindow->resize(1300, 700);
        frm->StartBtn->click();
        EXPECT_EQ(serials(), (std::vector<std::string>{"3002"}));
        EXPECT_EQ(frm->height(), 700) << "a listing on screen covers the main window";
        enabled(false, "one site shown");
        visible({frm->PrintBox, frm->FormBox, frm->SiteBtn, frm->StartBtn, frm->NextSiteBtn}, false, "one site shown");
        visible({frm->NowSite, frm->NowName, frm->WayGrid, frm->PrintBtn}, true, "one site shown");
        frm->CancelBtn->click();
        firstChoices("after one site");
        EXPECT_LT(frm->height(), 700) << "the options take their normal size again";
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(3, 10)) << "the date kept";

        frm->StartBtn->click();  // every active site, shown
        EXPECT_EQ(serials(), (std::vector<std::string>{"NEW SITE", "1001", "1002"}));
        visible({frm->NextSiteBtn, frm->NowSite}, true, "every site shown");
        visible({frm->StartBtn}, false, "every site shown");
        frm->NextSiteBtn->click();
        EXPECT_EQ(shown(frm->NowSite), "003");
        host.expectMessage("Should we include Check-Off boxes in the report?", ui::Answer::Cancel);
        frm->PrintBtn->click();
        frm->CancelBtn->click();
        firstChoices("after every site");

        oneSite("003");
        frm->PrintBox->setChecked(true);
        frm->PrintBoxClick();
        frm->NoBoxesItem->setChecked(true);
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage("Information to printer complete.");
        frm->StartBtnClick();
        firstChoices("after a printed site");
        EXPECT_FALSE(frm->FormBox->isEnabled());
        frm->CancelBtnClick();
        EXPECT_FALSE(frm->isVisible()) << "Exit in the options closes the window";
    });
}

// The site field takes three characters, in capitals. The picker opens on the site typed; its answer
// replaces it, an empty answer keeps it and "000" goes back to every active site; the focus then goes
// to Get Inventory, as after a choice of family, order or check-off boxes.
TEST_F(InvSiteWindow, TheSiteTypedThePickersAnswerAndTheFocusAfterEachChoice) {
    std::string openedOn;
    const auto pick = [&](const char* answer) {
        host.expectModal("TSelSiteNumFrm", [&openedOn, answer](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            openedOn = picker.mTheSite;
            picker.mTheSite = answer;
            return static_cast<int>(ui::mrOk);
        });
        frm->SiteBtn->click();
    };
    open([&] {
        frm->OneSiteItem->click();
        EXPECT_TRUE(frm->Site->isVisibleTo(frm));
        EXPECT_TRUE(frm->SiteBtn->isVisibleTo(frm));
        EXPECT_EQ(frm->focusWidget(), frm->Site);
        frm->Site->clear();
        host.expectMessage("THIS FIELD TAKES AT MOST 3 CHARACTERS.");
        QTest::keyClicks(frm->Site, "ab12");
        QApplication::processEvents();  // the refusal is told once the key is taken
        EXPECT_EQ(shown(frm->Site), "AB1");
        frm->Site->setText("1");
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);  // leaving the field pads the site
        QApplication::sendEvent(frm->Site, &leave);
        EXPECT_EQ(shown(frm->Site), "001");
        pick("003");
        EXPECT_EQ(openedOn, "001");
        EXPECT_EQ(shown(frm->Site), "003");
        EXPECT_TRUE(frm->OneSiteItem->isChecked());
        EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
        frm->Site->setFocus();
        pick("");
        EXPECT_EQ(shown(frm->Site), "003");
        EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
        pick("000");
        EXPECT_EQ(openedOn, "003");
        EXPECT_TRUE(frm->AllSitesItem->isChecked());
        EXPECT_FALSE(frm->Site->isVisibleTo(frm));
        EXPECT_FALSE(frm->SiteBtn->isVisibleTo(frm));
        EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
        frm->OneSiteItem->click();
        frm->AllSitesItem->click();
        EXPECT_FALSE(frm->Site->isVisibleTo(frm));
        EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
        frm->PrintBox->click();
        EXPECT_TRUE(frm->FormBox->isEnabled());
        for (QRadioButton* choice : {frm->GameTypeBox->findChildren<QRadioButton*>()[2], frm->ByGame, frm->NoBoxesItem}) {
            frm->DatePicker->setFocus();
            choice->click();
            EXPECT_EQ(frm->focusWidget(), frm->StartBtn) << choice->text().toStdString();
        }
    });
}

// Choosing one site shows the site field and its "?" in the room kept for them: no other option moves,
// and going back to every active site hides them without moving anything either.
TEST_F(InvSiteWindow, TheSiteFieldShowsAndHidesWithoutMovingTheOtherOptions) {
    open([&] {
        frm->show();
        QApplication::processEvents();
        const std::initializer_list<QWidget*> options = {frm->DatePicker, frm->GameTypeBox, frm->ForSiteBox,
                                                         frm->AllSitesItem, frm->OneSiteItem, frm->ListByBox,
                                                         frm->PrintBox, frm->FormBox, frm->StartBtn, frm->CancelBtn};
        const auto places = [&] {
            std::vector<QRect> out;
            for (QWidget* w : options) out.push_back(QRect(w->mapTo(frm, QPoint(0, 0)), w->size()));
            return out;
        };
        const std::vector<QRect> allSites = places();
        frm->OneSiteItem->click();
        QApplication::processEvents();
        ASSERT_TRUE(frm->Site->isVisible());
        EXPECT_EQ(places(), allSites) << "one site chosen";
        frm->AllSitesItem->click();
        QApplication::processEvents();
        ASSERT_FALSE(frm->Site->isVisible());
        EXPECT_EQ(places(), allSites) << "every active site again";
        frm->hide();
    });
}

// A listing on screen shows its site's number, a site name of the full thirty characters and a game name
// of the full twenty-six whole in their boxes.
TEST_F(InvSiteWindow, TheSiteAndTheGameOfAListingShowWhole) {
    addSite("004", "LAKESIDE LIONS BINGO HALL EAST");
    addGame("TD-500", "TRIPLE DIAMOND JACKPOT 500", "5.00");
    add(deal("004", "4001", 1, d(3, 1), Date::nullDate(), "80.00", "TD-500"));
    open([&] {
        frm->show();
        asOf(d(3, 10));
        oneSite("004");
        frm->StartBtnClick();
        QApplication::processEvents();
        expectListingShownWhole(*frm, "LAKESIDE LIONS BINGO HALL EAST", "TRIPLE DIAMOND JACKPOT 500");
        frm->hide();
    });
}

// The game of the current row follows the navigator and the row clicked, its key matched whatever its
// capitals; a double click on the game name opens the game editor and gathers the listing again, one on
// a deal's row the deal editor. The last row, reached by the navigator, is a row like the others.
TEST_F(InvSiteWindow, TheRowsGameFollowsTheNavigatorAndItsNameOpensTheGameEditor) {
    addGame("Ab-5", "Aces Mixed", "2.00");
    add(deal("003", "3003", 1, d(3, 4), Date::nullDate(), "20.00", "AB-5"));
    open([&] {
        asOf(d(3, 10));
        frm->OneSiteItem->click();
        frm->Site->setText("3");  // Get Inventory pads the site still being typed
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "003");
        ASSERT_EQ(serials(), (std::vector<std::string>{"3001", "3003"}));
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        frm->WayNav->press(ui::DBNavigator::Button::Next);
        EXPECT_EQ(shown(frm->GameName), "Aces Mixed");
        EXPECT_EQ(shown(frm->GamePrice), "$2.00");
        frm->WayNav->press(ui::DBNavigator::Button::First);
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        const QModelIndex second = frm->WayGrid->model()->index(1, 0);
        QTest::mouseClick(frm->WayGrid->viewport(), Qt::LeftButton, {}, frm->WayGrid->visualRect(second).center());
        EXPECT_EQ(shown(frm->GameName), "Aces Mixed");
        // The last row, reached by the navigator's last button, is a row like the others.
        frm->WayNav->press(ui::DBNavigator::Button::First);
        frm->WayNav->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(shown(frm->GameName), "Aces Mixed");
        host.expectModal("TEditGameFrm", [&](ui::Form&) {
            EXPECT_TRUE(frm->mFromSite);
            EXPECT_EQ(frm->mForSerial, "    3003");
            add(deal("003", "3004", 1, d(3, 5)));
            return ui::mrCancel;
        });
        QTest::mouseDClick(frm->GameName, Qt::LeftButton);
        host.verifyAllConsumed();
        EXPECT_FALSE(frm->GameName->hasSelectedText()) << "the double click is the editor's only";
        EXPECT_FALSE(frm->mFromSite);
        EXPECT_EQ(serials(), (std::vector<std::string>{"3001", "3003", "3004"})) << "gathered again";
        EXPECT_EQ(shown(frm->Count), "3");
        QTest::mouseClick(frm->GameName, Qt::LeftButton);  // a single click opens nothing
        // A double click on a deal's row opens the deal editor on it.
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_EQ(frm->mForSerial, "    3001");
            return ui::mrCancel;
        });
        const QPoint first = frm->WayGrid->visualRect(frm->WayGrid->model()->index(0, 0)).center();
        QTest::mousePress(frm->WayGrid->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(frm->WayGrid->viewport(), Qt::LeftButton, {}, first);
        host.verifyAllConsumed();
        frm->WayNav->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_EQ(frm->mForSerial, "    3004");
            return ui::mrCancel;
        });
        const QPoint last = frm->WayGrid->visualRect(frm->WayGrid->model()->index(2, 0)).center();
        QTest::mousePress(frm->WayGrid->viewport(), Qt::LeftButton, {}, last);
        QTest::mouseDClick(frm->WayGrid->viewport(), Qt::LeftButton, {}, last);
        host.verifyAllConsumed();
    });
}

// The listing's total keeps seven significant digits (a total of 123,456.78 shows "123456.80") and a
// game's price four (125.25 shows "$125.30"); total and count stand at the right of their boxes; the
// grid's columns take a quarter, an eighth, a ninth, an eighth, a seventh and an eighth of its width,
// the game key the rest. The options lie over the top of the main window at its width and 35 % of its
// height, a listing over the whole of it.
TEST_F(InvSiteWindow, TheListingsFiguresAndTheGridsColumnsAsShown) {
    addGame("SB-9", "Super Bowl Board", "125.25");
    add(deal("003", "3005", 1, d(3, 4), Date::nullDate(), "123356.78", "SB-9"));
    QWidget* mainWindow = main->mainWidget();
    mainWindow->resize(1300, 1000);
    mainWindow->move(40, 30);
    open([&] {
        frm->show();
        QApplication::processEvents();
        EXPECT_EQ(QRect(frm->pos(), frm->size()), QRect(mainWindow->pos(), QSize(1300, 350))) << "the options' normal place";
        asOf(d(3, 10));
        oneSite("003");
        frm->move(0, 0);
        frm->StartBtnClick();
        QApplication::processEvents();
        EXPECT_EQ(QRect(frm->pos(), frm->size()), QRect(mainWindow->pos(), QSize(1300, 1000))) << "a listing covers the main window";
        EXPECT_EQ(shown(frm->Total), "123456.80");
        EXPECT_EQ(shown(frm->Count), "2");
        frm->WayNav->press(ui::DBNavigator::Button::Next);
        EXPECT_EQ(shown(frm->GamePrice), "$125.30");
        for (QLineEdit* e : {frm->Total, frm->Count})
            EXPECT_TRUE(e->alignment() & Qt::AlignRight) << e->objectName().toStdString();
        const ui::DBGrid& grid = *frm->WayGrid;
        const int total = grid.viewport()->width();
        const int parts[] = {4, 8, 9, 8, 7, 8};
        int others = 0;
        for (int c = 1; c < 6; ++c) {
            EXPECT_EQ(grid.columnWidth(c), total / parts[c]) << "column " << c << " of " << total;
            others += grid.columnWidth(c);
        }
        EXPECT_EQ(grid.columnWidth(0), total - others) << "the game key takes the rest";
        EXPECT_GE(grid.columnWidth(0), total / 4);
        frm->CancelBtnClick();
        QApplication::processEvents();
        EXPECT_EQ(QRect(frm->pos(), frm->size()), QRect(mainWindow->pos(), QSize(1300, 350))) << "back to the options";
        frm->hide();
    });
}

// A site without a deal of the family prints nothing: it is told, no print dialog is shown and nothing
// is said to have reached the printer; in a run over every site the other sites still print.
TEST_F(InvSiteWindow, ASiteWithoutDealsOfTheFamilyPrintsNothing) {
    const auto tipBoardsPrinted = [&] {
        frm->GameTypeBox->findChildren<QRadioButton*>()[1]->setChecked(true);  // TipBoards: none at 001
        frm->PrintBox->setChecked(true);
        frm->PrintBoxClick();
        frm->StartBtnClick();
        EXPECT_TRUE(frm->optionsShown());
    };
    open([&] {
        asOf(d(3, 10));
        oneSite("001");
        host.expectMessage("No deals of this TYPE were found at this SITE.");
        tipBoardsPrinted();
        EXPECT_TRUE(host.printJobs().empty());
        host.expectMessage("SHOULD WE STOP BETWEEN SITES?", ui::Answer::No);
        host.expectMessage("No deals of this TYPE were found at this SITE.");
        host.expectPrint(std::string("tips.pdf"));
        host.expectMessage(kAllPrinted);
        tipBoardsPrinted();
    });
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find("Information to printer complete."), std::string::npos);
    ASSERT_EQ(host.printJobs().size(), 1u);
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_NE(host.lastJob()->findText("( 12345-003 )"), nullptr);
    EXPECT_EQ(host.lastJob()->findText("( 12345-001 )"), nullptr);
}

// A deal file whose index file is gone is mended as the deals are gathered (the person is told), and
// the site's deals are listed.
TEST_F(InvSiteWindow, ADealFileWithoutItsIndexFileIsMendedAsTheDealsAreGathered) {
    dm->DealInfo.close();
    const std::string dbfPath = dm->DealInfo.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx"));
    open([&] {
        asOf(d(3, 10));
        oneSite("1");
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        frm->StartBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(serials(), (std::vector<std::string>{"NEW SITE", "1001", "1002"}));
        EXPECT_EQ(shown(frm->Total), "175.00");
    });
}

TEST_F(InvSiteWindow, GameTypeAndNoDeals) {
    open([&] {
        asOf(d(3, 10));
        oneSite("003");
        frm->GameTypeBox->findChildren<QRadioButton*>()[1]->setChecked(true);  // TipBoards
        frm->StartBtnClick();
        EXPECT_EQ(serials(), (std::vector<std::string>{"3002"}));
        frm->CancelBtnClick();
        oneSite("001");
        frm->GameTypeBox->findChildren<QRadioButton*>()[3]->setChecked(true);  // Raffle Boards
        host.expectMessage("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.");
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->Count), "0");
        // Without a row a double click on the game name opens no editor.
        QTest::mouseDClick(frm->GameName, Qt::LeftButton);
        host.verifyAllConsumed();
        EXPECT_EQ(shown(frm->GameName), "");
        EXPECT_EQ(shown(frm->GamePrice), "") << "the last listing's price is not left";
    });
}

TEST_F(InvSiteWindow, SitesTypedAndEveryActiveSite) {
    open([&] {
        asOf(d(3, 10));
        // "000" as the one site runs every active site.
        oneSite("000");
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_TRUE(frm->NextSiteBtn->isVisibleTo(frm));
        EXPECT_FALSE(frm->StartBtn->isVisibleTo(frm));
        // The first active site's listing is on screen as one site's is.
        EXPECT_TRUE(frm->WayGrid->isVisibleTo(frm));
        EXPECT_EQ(shown(frm->Total), "175.00");
        EXPECT_EQ(shown(frm->Count), "3");
        EXPECT_EQ(shown(frm->GameName), "Lucky Lines");
        EXPECT_EQ(frm->Label2->text().toStdString(), "(Deals received on this date were after 12:01 am)");
        frm->NextSiteBtnClick();  // 002 is not active
        EXPECT_EQ(shown(frm->NowSite), "003");
        EXPECT_EQ(serials(), (std::vector<std::string>{"3001"}));
        EXPECT_EQ(shown(frm->Total), "100.00");
        EXPECT_EQ(shown(frm->Count), "1");
        frm->NextSiteBtnClick();  // past the last: the first active site again
        EXPECT_EQ(shown(frm->NowSite), "001");
        frm->CancelBtnClick();
        // A site not on file: told, then listed under "No-Name Site".
        oneSite("7");
        EXPECT_EQ(shown(frm->Site), "007");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        host.expectMessage("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.");
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "007");
        EXPECT_EQ(shown(frm->NowName), "No-Name Site");
    });
}

// A deal file that cannot be read as the walk moves on: the next site's number and name stand over
// empty figures, never over the count and total of the site before.
TEST_F(InvSiteWindow, ADealFileUnreadableAtTheNextSiteLeavesNoFigureOfTheSiteBefore) {
    open([&] {
        asOf(d(3, 10));
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_EQ(shown(frm->Count), "3");
        dm->DealInfo.close();
        { std::ofstream(dm->DealInfo.filePath(), std::ios::binary | std::ios::trunc) << "not a table"; }
        EXPECT_THROW(frm->NextSiteBtnClick(), dbf::Error);
        EXPECT_EQ(shown(frm->NowSite), "003");
        EXPECT_EQ(shown(frm->NowName), "Bingo Hall");
        EXPECT_EQ(shown(frm->Count), "");
        EXPECT_EQ(shown(frm->Total), "");
    });
}

// A print run of one site stopped by a deal file that cannot be read: Exit gives back the options, as
// after any run, and only the next Exit closes the window.
TEST_F(InvSiteWindow, ExitAfterAPrintRunStoppedByAnErrorGivesBackTheOptions) {
    open([&] {
        asOf(d(3, 10));
        oneSite("1");
        frm->PrintBox->setChecked(true);
        dm->DealInfo.close();
        { std::ofstream(dm->DealInfo.filePath(), std::ios::binary | std::ios::trunc) << "not a table"; }
        EXPECT_THROW(frm->StartBtnClick(), dbf::Error);
        EXPECT_FALSE(frm->DatePicker->isEnabled());
        frm->CancelBtnClick();
        EXPECT_EQ(frm->modalResult(), ui::mrNone) << "still open";
        EXPECT_TRUE(frm->DatePicker->isEnabled());
        EXPECT_TRUE(frm->PrintBox->isVisibleTo(frm));
        EXPECT_FALSE(frm->PrintBox->isChecked());
        frm->CancelBtnClick();
        EXPECT_EQ(frm->modalResult(), ui::mrCancel);
    });
}

TEST_F(InvSiteWindow, DrillDownsAndDateKeys) {
    open([&] {
        asOf(d(3, 10));
        // "-" on the site field moves the date back a day, "+" and "=" on the buttons forward.
        oneSite("001");
        QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-");
        QApplication::sendEvent(frm->Site, &minus);
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(3, 9));
        EXPECT_EQ(shown(frm->Site), "001") << "the key is consumed";
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
        QApplication::sendEvent(frm->StartBtn, &plus);
        EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(3, 10));
        frm->StartBtnClick();
        // A move record tells the move and opens no editor.
        ASSERT_TRUE(frm->dataSource().moveToRow(0));
        host.expectMessage("Serial #1003 was received at this Site on 02/01/2025\n\rand was moved on 03/12/2025 to Site 003.");
        frm->WayGridDblClick();
        // A deal opens the deal editor on its serial; the listing is gathered again afterwards.
        ASSERT_TRUE(frm->dataSource().moveToRow(1));
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_TRUE(frm->mFromSite);
            EXPECT_EQ(frm->mForSerial, "    1001");
            add(deal("001", "1004", 1, d(3, 3)));
            return ui::mrCancel;
        });
        frm->WayGridDblClick();
        EXPECT_FALSE(frm->mFromSite);
        EXPECT_EQ(shown(frm->Count), "4");
        EXPECT_TRUE(host.modalWindows().size() >= 2);
    });
}

TEST_F(InvSiteWindow, PrintingEveryActiveSite) {
    addSite("004", "Pub");
    add(deal("004", "4001", 1, d(3, 1)));
    const auto printAll = [&](ui::Answer stop, const std::function<void()>& dialogs) {
        open([&] {
            asOf(d(3, 10));
            frm->DatePicker->setFocus();
            frm->PrintBox->setChecked(true);
            frm->PrintBoxClick();
            EXPECT_TRUE(frm->FormBox->isEnabled());
            EXPECT_EQ(frm->focusWidget(), frm->StartBtn);
            host.expectMessage("SHOULD WE STOP BETWEEN SITES?", stop);
            dialogs();
            frm->StartBtnClick();
            EXPECT_TRUE(frm->optionsShown()) << "back to the options";
            EXPECT_EQ(ui::pickerDate(frm->DatePicker), d(3, 10));
        });
    };
    // No: one print dialog, every site into that job.
    std::size_t before = host.printJobs().size();
    printAll(ui::Answer::No, [&] {
        host.expectPrint(std::string("all.pdf"));
        host.expectMessage(kAllPrinted);
    });
    EXPECT_EQ(host.printJobs().size() - before, 1u);
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_EQ(host.lastJob()->pageCount(), 3);
    EXPECT_EQ(host.lastJob()->documentsBegun(), 1);
    EXPECT_EQ(host.lastJob()->documentsEnded(), 1);
    EXPECT_NE(host.lastJob()->findText("( 12345-004 )", 2), nullptr);
    // Every site's page is headed with the date chosen, at 12:01 am.
    for (int page = 0; page < 3; ++page)
        EXPECT_NE(host.lastJob()->findText("As of " + d(3, 10).toString() + "  12:01am", page), nullptr) << page;
    // Yes: a dialog before every site; the cancelled one skips its site only.
    before = host.printJobs().size();
    const std::size_t jobsBefore = host.jobs().size();
    printAll(ui::Answer::Yes, [&] {
        host.expectPrint(std::string("s1.pdf"));
        host.expectPrint(std::nullopt);
        host.expectPrint(std::string("s4.pdf"));
        host.expectMessage(kAllPrinted);
    });
    EXPECT_EQ(host.printJobs().size() - before, 3u);
    EXPECT_NE(host.lastJob()->findText("( 12345-004 )"), nullptr);
    // A document for each site printed, each ended.
    ASSERT_EQ(host.jobs().size() - jobsBefore, 2u);
    for (std::size_t i = jobsBefore; i < host.jobs().size(); ++i) EXPECT_EQ(host.jobs()[i]->documentsEnded(), 1) << i;
    // Every dialog cancelled: nothing was printed, and nothing is said to be.
    printAll(ui::Answer::Yes, [&] {
        host.expectPrint(std::nullopt);
        host.expectPrint(std::nullopt);
        host.expectPrint(std::nullopt);
    });
    int told = 0;
    for (const auto& m : host.messages()) told += m.text.find(kAllPrinted) != std::string::npos;
    EXPECT_EQ(told, 2);
    // Cancel at the question prints nothing; Exit returns to the options.
    open([&] {
        frm->PrintBox->setChecked(true);
        host.expectMessage("SHOULD WE STOP BETWEEN SITES?", ui::Answer::Cancel);
        frm->StartBtnClick();
        EXPECT_FALSE(frm->DatePicker->isEnabled());
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->DatePicker->isEnabled());
    });
}

// With one active site there is nothing to stop between: the listing goes straight to its print dialog.
TEST_F(InvSiteWindow, OneActiveSitePrintsWithoutAskingToStopBetweenSites) {
    {
        dbf::Table& t = siteRecord("003");
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        data::SITEINFO::SITE_ACT.set(t, false);
        edit.post();
    }
    dm->SiteInfo.close();
    const std::size_t before = host.printJobs().size();
    open([&] {
        asOf(d(3, 10));
        frm->PrintBox->setChecked(true);
        frm->PrintBoxClick();
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage(kAllPrinted);
        frm->StartBtnClick();
        EXPECT_TRUE(frm->optionsShown()) << "back to the options";
    });
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find("SHOULD WE STOP"), std::string::npos) << m.text;
    EXPECT_EQ(host.printJobs().size() - before, 1u);
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_NE(host.lastJob()->findText("( 12345-001 )"), nullptr);
    EXPECT_EQ(host.lastJob()->findText("( 12345-003 )"), nullptr) << "an inactive site is not listed";
}

// A listing without the dialog continues the document open, on a new page; with none open (a printer
// fault dropped it) it asks for the printer again.
TEST_F(InvSiteWindow, AListingWithoutTheDialogAsksWhenNoDocumentIsOpen) {
    invreports::DealListJob job(reg, invreports::DealListMember::OnSite);
    host.expectPrint(std::string("first.pdf"));
    ASSERT_TRUE(job.startListing(false));
    ASSERT_TRUE(job.startListing(false));
    job.finish();
    ASSERT_EQ(host.jobs().size(), 1u);
    EXPECT_EQ(host.lastJob()->pageCount(), 2);
    EXPECT_EQ(host.lastJob()->documentsEnded(), 1);
}

// A run stopped by an error that is not the printer's (a table that cannot be read half-way through the
// sites) withdraws its document at once: the sites listed so far are not printed as if they were all.
TEST_F(InvSiteWindow, ARunStoppedByAnErrorPrintsNoPartOfIt) {
    std::unique_ptr<invreports::DealListJob> job;
    host.expectPrint(std::string("half.pdf"));
    EXPECT_THROW(invreports::runListings(reg, *frm, invreports::DealListMember::OnSite, job,
                                         [&]() -> bool {
                                             EXPECT_TRUE(job->startListing(true));
                                             job->frame().text(0, "the first site's listing");
                                             throw std::runtime_error("DEALINFO could not be read");
                                         }),
                 std::runtime_error);
    EXPECT_EQ(job, nullptr) << "the run's job is dropped with the error";
    ASSERT_EQ(host.jobs().size(), 1u);
    EXPECT_EQ(host.lastJob()->documentsEnded(), 0) << "withdrawn, not printed in part";
    // A job dropped with a listing open withdraws it likewise; one finished is printed.
    host.expectPrint(std::string("open.pdf"));
    {
        invreports::DealListJob open(reg, invreports::DealListMember::OnSite);
        ASSERT_TRUE(open.startListing(true));
    }
    ASSERT_EQ(host.jobs().size(), 2u);
    EXPECT_EQ(host.lastJob()->documentsEnded(), 0);
}

// A printer fault as the run's document ends is told, and the run counts as not printed: the person is
// not told the listings went to the printer.
TEST_F(InvSiteWindow, APrinterFaultAtTheEndOfTheRunIsToldAndNothingCountsAsPrinted) {
    struct CheckPutBack {
        print::RecordingPrinter::DocumentCheck before;
        ~CheckPutBack() { print::RecordingPrinter::setDocumentCheck(std::move(before)); }
    } putBack{print::RecordingPrinter::setDocumentCheck(
        [](const print::RecordingPrinter&) { throw print::Error("The printer went off line."); })};
    std::unique_ptr<invreports::DealListJob> job;
    host.expectPrint(std::string("fault.pdf"));
    host.expectMessage("NOTHING WAS PRINTED.\n\rThe printer went off line.");
    const bool printed = invreports::runListings(reg, *frm, invreports::DealListMember::OnSite, job, [&] {
        EXPECT_TRUE(job->startListing(true));
        job->frame().text(0, "the only site's listing");
        return true;
    });
    EXPECT_FALSE(printed);
    EXPECT_EQ(job, nullptr) << "the run's job is dropped after its fault";
    host.verifyAllConsumed();
}

// A printed listing's look-ups: a game by its key, and a moved serial's deal; a key or a serial not on
// file finds nothing (the listing prints "No Game", "None"), never the record read last.
TEST_F(InvSiteWindow, AListingLooksUpItsGamesAndTheDealsOfItsMoves) {
    const invreports::ListingLookups look(*dm);
    const auto game = look.game()("PT-100");
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->MANF_FORM, "PT-100");
    EXPECT_FALSE(look.game()("ZZ-999").has_value());
    const auto moved = look.dealOf()("    1002");
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->INVOICE, "INV-1002");
    EXPECT_FALSE(look.dealOf()("    9999").has_value());
}

TEST_F(InvSiteWindow, PrintingOneSiteAndFromTheGrid) {
    open([&] {
        asOf(d(3, 10));
        oneSite("003");
        frm->PrintBox->setChecked(true);
        frm->PrintBoxClick();
        frm->NoBoxesItem->setChecked(true);
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage("Information to printer complete.");
        frm->StartBtnClick();
        EXPECT_TRUE(frm->optionsShown());
    });
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_NE(host.lastJob()->findText("PULLTAB Site Inventory  ( 12345-003 )"), nullptr);
    EXPECT_NE(host.lastJob()->findText("Bingo Hall"), nullptr);
    const print::TextRun* org = host.lastJob()->findText("Lakeside Lions");
    ASSERT_NE(org, nullptr) << "the organization's name on the Org: line";
    EXPECT_EQ(org->y, host.lastJob()->findText("Org:")->y);
    // Another window left the data module in its deals-at-a-site mode (for a site with none of these
    // deals): the moved deal is still found for its move record.
    dm->mTestType = 2;
    dm->mSITE = "002";
    open([&] {
        asOf(d(3, 10));
        oneSite("001");
        frm->StartBtnClick();
        host.expectMessage("Should we include Check-Off boxes in the report?", ui::Answer::Cancel);
        frm->PrintBtnClick();
        // The print dialog declined: nothing printed, nothing said, the listing stays on screen.
        host.expectMessage("Should we include Check-Off boxes in the report?", ui::Answer::Yes);
        host.expectPrint(std::nullopt);
        frm->PrintBtnClick();
        EXPECT_FALSE(frm->optionsShown());
        EXPECT_TRUE(frm->WayGrid->isVisibleTo(frm));
        host.expectMessage("Should we include Check-Off boxes in the report?", ui::Answer::Yes);
        host.expectPrint(std::string("grid.pdf"));
        host.expectMessage("Information to printer complete.");
        frm->PrintBtnClick();
        EXPECT_TRUE(frm->optionsShown());
    });
    EXPECT_NE(host.lastJob()->findText("PULLTAB Physical Inventory  ( 12345-001 )"), nullptr);
    // The move record prints its deal's invoice, read from DEALINFO unfiltered.
    EXPECT_NE(host.lastJob()->findText("INV-1003"), nullptr);
}

// Printed from the grid of an every-site listing, which stays on screen: the listing is back on its
// first row, so the game's drill-down still opens the game editor.
TEST_F(InvSiteWindow, AfterPrintingFromTheGridTheGameDrillDownStillOpens) {
    open([&] {
        asOf(d(3, 10));
        frm->StartBtnClick();  // every active site, on screen
        ASSERT_EQ(shown(frm->NowSite), "001");
        host.expectMessage("Should we include Check-Off boxes in the report?", ui::Answer::No);
        host.expectPrint(std::string("grid.pdf"));
        frm->PrintBtnClick();
        EXPECT_FALSE(frm->optionsShown()) << "an every-site listing stays on screen";
        EXPECT_EQ(frm->dataSource().currentRow(), 0);
        host.expectModal("TEditGameFrm", [&](ui::Form&) {
            EXPECT_TRUE(frm->mFromSite);
            EXPECT_EQ(frm->mForSerial, "NEW SITE") << "the first row's serial";
            return ui::mrCancel;
        });
        frm->GameNameDblClick();
        EXPECT_FALSE(frm->mFromSite);
        EXPECT_EQ(shown(frm->Count), "3");
        frm->CancelBtnClick();
    });
    EXPECT_NE(host.lastJob()->findText("PULLTAB Site Inventory  ( 12345-001 )"), nullptr);
}

// Leaving the window, back to the options or closed, lets its tables go for the next window: the settings
// table closed; the site, deal and game tables closed with no filter on, also the filters another window
// left when nothing was listed; the work table closed and emptied, so that a later session log kept there
// finds none of this listing's rows. A work table whose index file is gone is mended for that.
TEST_F(InvSiteWindow, LeavingTheWindowLetsItsTablesGoAndEmptiesTheWorkTable) {
    const auto letGo = [&](const char* when) {
        SCOPED_TRACE(when);
        for (dbf::Table* t : {&dm->FlagNote, &dm->SiteInfo, &dm->DealInfo, &dm->GameInfo, &dm->WayOut})
            EXPECT_FALSE(t->active()) << t->filePath();
        for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->GameInfo}) EXPECT_FALSE(t->filtered()) << t->filePath();
        dm->WayOut.open();
        EXPECT_TRUE(dm->WayOut.isEmpty());
        dm->WayOut.close();
    };
    open([&] {
        asOf(d(3, 10));
        oneSite("001");
        frm->StartBtnClick();
        EXPECT_EQ(frm->dataSource().rowCount(), 3);
        frm->CancelBtnClick();
        EXPECT_TRUE(frm->optionsShown());
        letGo("back to the options");
        frm->CancelBtnClick();
    });
    letGo("closed");

    dm->FlagNote.open();
    dm->mTestType = 2;
    for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->GameInfo}) {
        t->open();
        t->setFiltered(true);
    }
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "    9999"}, {"MANF_FORM", "PT-9"}});
    dm->WayOut.close();
    const std::string dbfPath = dm->WayOut.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx"));
    open([&] {
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        frm->CancelBtnClick();  // closed from its options, nothing listed
    });
    letGo("closed after another window's use");
}

// The sites come from the whole site file whatever filter another window left on it: here the data
// module's bingo-sites mode, which would hide the organization record and Corner Bar. With no active
// site after the organization record, or no record at all, the person is told and nothing is fetched.
TEST_F(InvSiteWindow, EveryActiveSiteReadFromTheWholeSiteFile) {
    dm->mTestType = 2;
    dm->SiteInfo.open();
    dm->SiteInfo.setFiltered(true);
    open([&] {
        asOf(d(3, 10));
        frm->StartBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "001");
        EXPECT_EQ(shown(frm->NowName), "Corner Bar");
        frm->NextSiteBtnClick();
        EXPECT_EQ(shown(frm->NowSite), "003");
        frm->CancelBtnClick();
    });

    const auto noneActive = [&](const char* why) {
        SCOPED_TRACE(why);
        open([&] {
            host.expectMessage("NO SITES ARE LISTED AS ACTIVE\n\r\rCLICK 'OK' TO CONTINUE.");
            frm->StartBtnClick();
            EXPECT_FALSE(frm->WayGrid->isVisibleTo(frm));
            EXPECT_EQ(frm->dataSource().rowCount(), 0);
            frm->CancelBtnClick();
            EXPECT_TRUE(frm->isVisible()) << "Exit returns to the options";
            EXPECT_TRUE(frm->optionsShown());
            EXPECT_TRUE(frm->DatePicker->isEnabled());
        });
    };
    dbf::Table& t = dm->SiteInfo;
    t.setFiltered(false);
    t.open();
    for (t.first(); !t.eof(); t.next()) {
        data::SiteInfoRecord r = data::SiteInfoRecord::read(t);
        if (r.SITE == "000") continue;  // the organization record stays active: it is not a site
        r.SITE_ACT = false;
        data::postRecord(t, r);
    }
    t.close();
    noneActive("every site inactive");
    t.open();
    t.emptyTable();
    t.close();
    noneActive("no record at all");
}

}  // namespace
