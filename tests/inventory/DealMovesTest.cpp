// Moving, returning and deleting deals, and finding moved and returned deals, driven through their
// windows as a person would, with the rules apart where a table of cases says it better.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QRadioButton>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/SerialNumber.h"
#include "inventory/DealEditor.h"
#include "inventory/DealMoves.h"
#include "inventory/DealWindows.h"
#include "inventory/MovDealFrm.h"
#include "inventory/ReturnDealFrm.h"
#include "inventory/DeleteDealFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/FindMov2Frm.h"
#include "inventory/FindMovedFrm.h"
#include "masterdata/SiteFixture.h"
#include "support/ButtonKeys.h"
#include "support/TabStops.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace sitetest;
using core::Date;
namespace DEALINFO = data::DEALINFO;

namespace {

Date d(const char* text) { return *Date::parse(text); }
// A date as the typed move date takes it: month/day/two-digit year.
QString typed(Date date) {
    const std::string t = date.toString();
    return QString::fromStdString(t.substr(0, 6) + t.substr(8, 2));
}

class DealMoves : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        dm->GameInfo.open();
        for (auto [form, plays] : {std::pair{"AB-1", "1000"}, {"CD-2", "240"}})
            datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", form}, {"GAME_NAME", std::string("GAME ") + form},
                                                  {"GAME_TYPE", "1"}, {"PLAYS_DEAL", plays}, {"PRICE_PLAY", "1.00"},
                                                  {"LAST_BUY", "01/15/2024"}});
        dm->GameInfo.close();
    }
    // A deal received on 03/01/2024 at `site`; `more` sets further fields over these.
    void addDeal(const char* serial, const char* form, const char* site, const Record& more = {}) {
        Record r{{"SERIAL_NUM", data::serialKey(serial)}, {"MANF_FORM", form}, {"SITE", site}, {"DIST_LIC", "0012"},
                 {"INVOICE", "A100"}, {"DATE_SITE", "03/01/2024"}, {"GAME_TYPE", "1"}, {"GAME_COST", "45.00"},
                 {"ADD_PRIZES", "25.00"}, {"CHAR_LIC", "12345"},
                 {"DATE_OPEN", "01/01/2000"}, {"DATE_CLOSE", "01/01/2000"}, {"DATE_DEPOS", "01/01/2000"}};
        r.insert(r.end(), more.begin(), more.end());
        dbf::Table& t = dm->DealInfo;
        const bool wasOpen = t.active();
        t.open();
        datatest::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // Every record of DEALINFO in serial order.
    std::vector<data::DealInfoRecord> records() {
        dbf::Table& t = dm->DealInfo;
        const bool wasOpen = t.active();
        const bool wasFiltered = t.filtered();
        t.setFiltered(false);
        t.open();
        std::vector<data::DealInfoRecord> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::DealInfoRecord::read(t));
        t.setFiltered(wasFiltered);
        if (!wasOpen) t.close();
        return out;
    }
    std::vector<data::DealInfoRecord> moveRecords() {
        std::vector<data::DealInfoRecord> out;
        for (const auto& r : records())
            if (r.SERIAL_NUM == "NEW SITE") out.push_back(r);
        return out;
    }
    data::DealInfoRecord deal(const char* serial, const char* form) {
        for (const auto& r : records())
            if (r.SERIAL_NUM == data::serialKey(serial) && r.MANF_FORM == form) return r;
        ADD_FAILURE() << "no deal " << serial << " " << form;
        return {};
    }
    // The serials of the records on site `site` at `asOf` (the on-site inventory's selection).
    std::vector<std::string> onSite(const char* site, const char* asOf) {
        std::vector<std::string> out;
        for (const auto& r : records())
            if (r.SITE == site && r.DATE_SITE < d(asOf) && (r.DATE_CLOSE >= d(asOf) || r.DATE_CLOSE.isNull()))
                out.push_back(r.SERIAL_NUM == "NEW SITE" ? r.INVOICE : r.SERIAL_NUM);
        return out;
    }

    // Opens the move window with `drive` inside it.
    void runMove(const std::function<void(TMovDealFrm&)>& drive) {
        host.expectModal("TMovDealFrm", [&](ui::Form& f) {
            drive(static_cast<TMovDealFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        reg.MovDealFrm->ShowModal();
        host.verifyAllConsumed();
    }
    static void getDeal(TMovDealFrm& w, const char* serial) {
        w.SerialNumEnter();
        w.SerialNum->setText(serial);
        w.GetDealBtnClick();
    }
    // Moves to `site` on the typed date `date`.
    static void moveTo(TMovDealFrm& w, const char* site, const char* date) {
        w.Site->setText(site);
        w.SiteExit();
        w.ManDate->setText(date);
        w.DoMoveBtnClick();
    }
    void expectMoved() { host.expectMessage("THE MOVE HAS BEEN RECORDED."); }
};

TEST_F(DealMoves, MoveCodesFollowTheFamily) {
    const std::pair<int, int> cases[] = {{1, 4},   {10, 4}, {11, 4}, {21, 4}, {2, 5},   {12, 5},  {20, 5},
                                         {22, 5},  {3, 6},  {13, 6}, {23, 6}, {30, 6},  {40, 43}, {41, 43},
                                         {42, 43}, {50, 53}, {51, 53}, {52, 53}, {18, 18}, {19, 19}};
    for (auto [code, moved] : cases) {
        data::DealInfoRecord r;
        r.GAME_TYPE = code;
        EXPECT_EQ(inventory::moveRecordOf(r, "002", d("03/15/2024"), d("03/16/2024"), 10).GAME_TYPE, moved) << code;
    }
}

TEST_F(DealMoves, TypedMoveDatesAndTheMonthWarning) {
    const std::pair<const char*, const char*> dates[] = {
        {"03/15/24", "03/15/2024"}, {"3/5/24", "03/05/2024"}, {"03/15/85", "03/15/1985"},
        {"03/15/80", "03/15/1980"}, {"03/15/79", "03/15/2079"},  // only a year before 1980 is a century later
        {"03/15/2024", "03/15/2024"}, {"02/30/24", ""}, {"13/01/24", ""}, {"03/15", ""}, {"", ""},
        {"03/15-2024", ""}, {"03/15/2024x", ""},  // a stray character is refused, not skipped
        {"03/15/100", "03/15/0200"}};             // a year of three digits before 1980 is a century later too
    for (auto [typed, read] : dates) {
        const auto date = inventory::readMoveDate(typed);
        EXPECT_EQ(date ? date->toString() : std::string(), read) << typed;
    }
    // Year and month together: December is the month before January.
    const std::tuple<const char*, const char*, bool> months[] = {
        {"12/15/2026", "01/10/2027", false}, {"11/30/2026", "01/10/2027", true},
        {"01/15/2026", "01/10/2027", true},  {"01/01/2027", "01/31/2027", false},
        {"03/01/2027", "01/10/2027", false}};
    for (auto [move, today, warned] : months)
        EXPECT_EQ(inventory::beforeLastMonth(d(move), d(today)), warned) << move << " " << today;
}

// The deal a window holds is found by its place while that place still holds it (two deals may share
// serial and game), else by serial and game in serial order, whatever order the file was left in. A deal
// gone is refused by every action on it, which writes nothing and leaves the file where it stood.
TEST_F(DealMoves, TheHeldDealIsFoundByItsPlaceThenByItsSerialAndADealGoneIsRefused) {
    addDeal("100", "AB-1", "001");
    addDeal("200", "AB-1", "001");
    addDeal("200", "AB-1", "002");
    const std::vector<data::DealInfoRecord> before = records();
    dbf::Table& t = dm->DealInfo;
    t.open();
    inventory::useSerialOrder(t);
    std::map<std::string, dbf::Table::Bookmark> at;  // serial and site -> place
    for (t.first(); !t.eof(); t.next()) {
        const auto r = data::DealInfoRecord::read(t);
        at[core::trimmed(r.SERIAL_NUM) + "/" + r.SITE] = t.bookmark();
    }
    ASSERT_EQ(at.size(), 3u);
    t.gotoBookmark(at["200/002"]);
    const inventory::HeldDeal atSite2 = inventory::holdCurrentDeal(t);
    t.gotoBookmark(at["200/001"]);  // the same serial and game at another place
    EXPECT_TRUE(inventory::findHeldDeal(t, atSite2));
    EXPECT_EQ(t.bookmark(), at["200/002"]);

    t.gotoBookmark(at["100/001"]);
    const inventory::HeldDeal byKey{-1, inventory::holdCurrentDeal(t).record};
    t.setIndexName("");
    t.gotoBookmark(at["200/001"]);
    EXPECT_TRUE(inventory::findHeldDeal(t, byKey));
    EXPECT_EQ(t.bookmark(), at["100/001"]);

    inventory::HeldDeal gone = byKey;
    gone.record.SERIAL_NUM = data::serialKey("150");
    t.gotoBookmark(at["100/001"]);
    EXPECT_FALSE(inventory::findHeldDeal(t, gone));
    EXPECT_EQ(t.bookmark(), at["100/001"]);
    inventory::useSerialOrder(t);
    t.last();  // at the end, on the last deal: it stays there too
    EXPECT_FALSE(inventory::findHeldDeal(t, gone));
    EXPECT_EQ(t.bookmark(), at["200/002"]);
    t.gotoBookmark(at["100/001"]);
    EXPECT_FALSE(inventory::recordReturn(t, gone, d("04/01/2024"), d("04/02/2024"), 1000));
    EXPECT_FALSE(inventory::undoReturn(t, gone));
    EXPECT_FALSE(inventory::moveDeal(t, gone, "002", d("04/01/2024"), d("04/02/2024"), 1000));
    EXPECT_FALSE(inventory::deleteDealRecord(t, gone, [](dbf::Table& x) { x.pack(); }));
    t.close();
    const std::vector<data::DealInfoRecord> after = records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].SITE, before[i].SITE) << i;
        EXPECT_EQ(after[i].GAME_TYPE, before[i].GAME_TYPE) << i;
        EXPECT_EQ(after[i].DATE_CLOSE, before[i].DATE_CLOSE) << i;
    }
}

// A return recorded through the rules tells that it was written; deleting the last deal in serial
// order leaves the file on the first in serial order (not the first written).
TEST_F(DealMoves, AReturnSaysItWroteAndDeletingTheLastDealGoesToTheFirst) {
    addDeal("300", "AB-1", "001");
    addDeal("100", "AB-1", "001");
    addDeal("500", "AB-1", "001");
    dbf::Table& t = dm->DealInfo;
    t.open();
    inventory::useSerialOrder(t);
    t.first();
    EXPECT_TRUE(inventory::recordReturn(t, inventory::holdCurrentDeal(t), d("04/01/2024"), d("04/02/2024"), 1000));
    t.last();
    ASSERT_EQ(data::DealInfoRecord::read(t).SERIAL_NUM, data::serialKey("500"));
    EXPECT_TRUE(inventory::deleteDealRecord(t, inventory::holdCurrentDeal(t), [](dbf::Table& x) { x.pack(); }));
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(data::DealInfoRecord::read(t).SERIAL_NUM, data::serialKey("100"));
    // The same when the pack fails and only the index is made again, as the program then does.
    t.last();
    ASSERT_EQ(data::DealInfoRecord::read(t).SERIAL_NUM, data::serialKey("300"));
    EXPECT_TRUE(inventory::deleteDealRecord(t, inventory::holdCurrentDeal(t), [](dbf::Table& x) { x.regenerateIndexes(); }));
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(data::DealInfoRecord::read(t).SERIAL_NUM, data::serialKey("100"));
    t.close();
}

// A move date more than 60 days ahead of today or more than 360 days back is questioned on leaving
// the date, typed or picked; the days up to those limits are taken without a word.
TEST_F(DealMoves, AMoveDateFarFromTodayIsQuestioned) {
    const std::pair<int, bool> cases[] = {{0, false}, {60, false}, {61, true}, {-360, false}, {-361, true}};
    runMove([&](TMovDealFrm& w) {
        for (bool calendar : {false, true}) {
            w.UseCalendar->setChecked(calendar);
            w.UseCalendarClick();
            for (auto [days, asked] : cases) {
                SCOPED_TRACE(std::to_string(days) + (calendar ? " picked" : " typed"));
                const Date date = Date::today().addDays(days);
                if (asked) host.expectMessage("PLEASE CHECK THE DATE (OR YOUR COMPUTER DATE).");
                if (calendar) {
                    ui::setPickerDate(w.MovDate, date);
                    w.MovDateExit();
                } else {
                    w.ManDate->setText(typed(date));
                    w.ManDateExit();
                }
                host.verifyAllConsumed();
                EXPECT_EQ(ui::pickerDate(w.MovDate), date);
            }
        }
    });
}

// A deal leaves the organization's inventory (no move record), then site 001 for 003: the move record
// keeps its stay at 001, so 001's past still has the deal and 003 has it from the move date.
TEST_F(DealMoves, AMoveKeepsTheOldSitesPastInTheMoveRecord) {
    addDeal("10", "AB-1", "000", {{"GAME_TYPE", "10"}});
    addDeal("20", "CD-2", "001", {{"GAME_TYPE", "41"}});
    runMove([&](TMovDealFrm& w) {
        getDeal(w, "10");
        EXPECT_TRUE(w.dealHeld());
        EXPECT_EQ(w.NowSite->text().toStdString(), "000");
        EXPECT_EQ(w.GameName->text().toStdString(), "GAME AB-1");
        expectMoved();
        moveTo(w, "1", "03/10/24");
        EXPECT_FALSE(w.dealHeld());
        EXPECT_TRUE(w.SerialNum->text().isEmpty());
    });
    EXPECT_EQ(deal("10", "AB-1").SITE, "001");
    EXPECT_EQ(deal("10", "AB-1").DATE_SITE, d("03/10/2024"));
    EXPECT_TRUE(moveRecords().empty());

    runMove([&](TMovDealFrm& w) {
        getDeal(w, "10");
        expectMoved();
        moveTo(w, "003", "03/15/24");
        getDeal(w, "20");
        expectMoved();
        moveTo(w, "003", "03/20/24");
    });
    const data::DealInfoRecord moved = deal("10", "AB-1");
    EXPECT_EQ(moved.SITE, "003");
    EXPECT_EQ(moved.DATE_SITE, d("03/15/2024"));
    EXPECT_EQ(moved.GAME_TYPE, 10);
    const std::vector<data::DealInfoRecord> m = moveRecords();
    ASSERT_EQ(m.size(), 2u);
    const data::DealInfoRecord& r = m[0].INVOICE == "       10" ? m[0] : m[1];
    EXPECT_EQ(r.INVOICE, "       10");  // a blank and the eight-character serial
    EXPECT_EQ(r.DIST_LIC, " 003");
    EXPECT_EQ(r.SITE, "001");
    EXPECT_EQ(r.MANF_FORM, "AB-1");
    EXPECT_EQ(r.DATE_SITE, d("03/10/2024"));
    EXPECT_EQ(r.DATE_OPEN, Date::today());
    EXPECT_EQ(r.DATE_CLOSE, d("03/15/2024"));
    EXPECT_EQ(r.DATE_DEPOS, d("03/15/2024"));
    EXPECT_EQ(r.UNSOLD_TIC, 1000);
    EXPECT_TRUE(r.TAX_PRIZES.isZero());
    EXPECT_TRUE(r.AMOUNT_DEP.isZero());
    EXPECT_EQ(core::formatFixed(r.GAME_COST, 2), "45.00");
    EXPECT_EQ(core::formatFixed(r.ADD_PRIZES, 2), "25.00");
    EXPECT_EQ(r.CHAR_LIC, "12345");
    EXPECT_EQ(r.GAME_TYPE, 4);
    EXPECT_TRUE(r.BOX.empty());
    EXPECT_TRUE(r.INITIAL.empty());
    const data::DealInfoRecord& board = m[0].INVOICE == "       20" ? m[0] : m[1];
    EXPECT_EQ(board.GAME_TYPE, 43);
    EXPECT_EQ(board.UNSOLD_TIC, 240);

    // The on-site selection of a report before and after the move.
    EXPECT_EQ(onSite("001", "03/12/2024"), (std::vector<std::string>{"       10", "       20"}));
    EXPECT_EQ(onSite("001", "03/16/2024"), (std::vector<std::string>{"       20"}));
    EXPECT_TRUE(onSite("001", "03/21/2024").empty());
    EXPECT_TRUE(onSite("003", "03/12/2024").empty());
    EXPECT_EQ(onSite("003", "03/16/2024"), (std::vector<std::string>{"      10"}));
}

TEST_F(DealMoves, RefusedMovesWriteNothing) {
    addDeal("10", "AB-1", "001");
    addDeal("30", "AB-1", "001", {{"DATE_CLOSE", "03/20/2024"}});
    addDeal("40", "AB-1", "001", {{"GAME_TYPE", "7"}});
    addDeal("NEW SITE", "AB-1", "002", {{"GAME_TYPE", "4"}, {"INVOICE", "       10"}});
    addDeal("70", "ZZ-9", "001");  // its game is not on file
    addDeal("80", "AB-1", "001", {{"GAME_TYPE", "99"}});  // a code outside the code set
    const auto before = records();
    runMove([&](TMovDealFrm& w) {
        host.expectMessage("WE NEED A NON-BLANK SERIAL #.");
        getDeal(w, " ");
        host.expectMessage("NOT FOUND. PLEASE TRY AGAIN?");
        getDeal(w, "99");
        host.expectMessage("DO NOT USE NEW SITE.");
        getDeal(w, "new site");
        EXPECT_FALSE(w.dealHeld());
        host.expectMessage("ALREADY RETURNED TO THE DISTRIBUTOR.");
        getDeal(w, "40");
        EXPECT_FALSE(w.dealHeld());
        host.expectMessage("THIS RECORD'S GAME TYPE CODE 99 IS NOT THE CODE OF A DEAL, SO IT IS NOT MOVED.");
        getDeal(w, "80");
        EXPECT_FALSE(w.dealHeld());
        host.expectMessage("WE NEED A SERIAL NUMBER FIRST!");
        w.DoMoveBtnClick();

        getDeal(w, "10");
        host.expectMessage("THE MOVE DATE IS BEFORE THE RECEIVED DATE.");
        moveTo(w, "003", "02/28/24");
        host.expectMessage("'TO' SAME AS 'FROM' NOT ALLOWED.");
        moveTo(w, "001", "03/10/24");
        EXPECT_EQ(w.Site->text().toStdString(), "000");
        host.expectMessage("BACK TO THE ORGANIZATION INVENTORY?", ui::Answer::Cancel);
        moveTo(w, "", "03/10/24");
        host.expectMessage("SITE NUMBER NOT FOUND.");
        moveTo(w, "9", "03/10/24");
        host.expectMessage("IS THE 'MOVED ON DATE' OF TODAY OK?", ui::Answer::No);
        w.UseCalendar->setChecked(true);
        w.UseCalendarClick();
        ui::setPickerDate(w.MovDate, Date::today().addDays(3));
        w.DoMoveBtnClick();
        w.UseCalendar->setChecked(false);
        w.UseCalendarClick();
        host.expectMessage("IS NOT A DATE");
        moveTo(w, "003", "13/40/24");
        // The date step keys of the typed date.
        w.ManDate->setText("03/31/24");
        for (int key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Equal}) EXPECT_TRUE(w.ManDateKeyPress(key));
        EXPECT_EQ(w.ManDate->text().toStdString(), "04/02/2024");
        EXPECT_EQ(ui::pickerDate(w.MovDate), d("04/02/2024"));
        EXPECT_FALSE(w.ManDateKeyPress(Qt::Key_5));
        // Touching the serial releases the deal.
        w.SerialNumEnter();
        EXPECT_FALSE(w.dealHeld());

        // A deal leaving a site needs its game's plays per deal for the move record.
        getDeal(w, "70");
        EXPECT_EQ(w.GameName->text().toStdString(), "No Game Info.Found");
        host.expectMessage("THE GAME ZZ-9 IS NOT ON FILE");
        moveTo(w, "003", "03/10/24");
    });
    // A closed deal found by its serial closes the window.
    runMove([&](TMovDealFrm& w) {
        host.expectMessage("THIS DEAL IS ALREADY CLOSED.");
        getDeal(w, "30");
        EXPECT_FALSE(w.dealHeld());
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
    const auto after = records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].SITE, before[i].SITE);
        EXPECT_EQ(after[i].DATE_SITE, before[i].DATE_SITE);
    }
}

// Each refusal of the move window puts the focus back in the box to mend with its text selected, so
// what is typed next replaces it: the serial after a blank or unknown serial, a move with no deal or
// with a deal gone from the file meanwhile; the site after a site not on file or a move back to the
// organization declined. A move recorded leaves the serial box empty for the next deal.
TEST_F(DealMoves, EachRefusalGivesTheBoxToMendWithItsTextSelected) {
    addDeal("10", "AB-1", "001");
    addDeal("20", "AB-1", "001");
    runMove([&](TMovDealFrm& w) {
        // The person presses `button` with the mouse; `told` answered `answer`; the focus goes to
        // `field` with `selected` selected.
        const auto press = [&](QPushButton* button, const char* told, ui::Answer answer, QLineEdit* field,
                               const char* selected) {
            SCOPED_TRACE(told);
            host.expectMessage(told, answer);
            button->setFocus(Qt::MouseFocusReason);
            button->click();
            host.verifyAllConsumed();
            EXPECT_EQ(QApplication::focusWidget(), field);
            EXPECT_EQ(field->selectedText().toStdString(), selected);
        };
        const ui::Answer ok = ui::Answer::Ok;
        w.SerialNum->setText("");
        press(w.GetDealBtn, "WE NEED A NON-BLANK SERIAL #.", ok, w.SerialNum, "");
        w.SerialNum->setText("99");
        press(w.GetDealBtn, "NOT FOUND. PLEASE TRY AGAIN?", ok, w.SerialNum, "      99");
        press(w.DoMoveBtn, "WE NEED A SERIAL NUMBER FIRST!", ok, w.SerialNum, "      99");

        w.SerialNum->setText("10");
        w.GetDealBtn->click();
        ASSERT_TRUE(w.dealHeld());
        w.ManDate->setText("03/10/24");
        w.Site->setText("");
        press(w.DoMoveBtn, "BACK TO THE ORGANIZATION INVENTORY?", ui::Answer::Cancel, w.Site, "000");
        QTest::keyClicks(w.Site, "9");
        EXPECT_EQ(w.Site->text().toStdString(), "9");
        press(w.DoMoveBtn, "SITE NUMBER NOT FOUND.", ok, w.Site, "009");
        w.Site->setText("003");
        press(w.DoMoveBtn, "THE MOVE HAS BEEN RECORDED.", ok, w.SerialNum, "");

        // The deal shown is deleted behind the window: the move finds it gone.
        w.SerialNum->setText("20");
        w.GetDealBtn->click();
        ASSERT_TRUE(w.dealHeld());
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("      20"));
        t.deleteRecord();
        t.first();
        w.Site->setText("003");
        press(w.DoMoveBtn, "THE DEAL SHOWN IS NO LONGER ON FILE.", ok, w.SerialNum, "      20");
    });
    EXPECT_EQ(deal("10", "AB-1").SITE, "003");
    EXPECT_EQ(moveRecords().size(), 1u);
}

// The file packed behind the window after Get Deal (a record before the deal deleted): the records
// after it shift up, yet the move goes to the deal that was found, not to the record now in its place.
TEST_F(DealMoves, TheDealFoundIsTheOneMovedAfterTheFileWasPacked) {
    addDeal("10", "AB-1", "001");
    addDeal("20", "AB-1", "001");
    addDeal("30", "AB-1", "001");
    runMove([&](TMovDealFrm& w) {
        getDeal(w, "20");
        ASSERT_TRUE(w.dealHeld());
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("      10"));
        t.deleteRecord();
        t.pack();
        expectMoved();
        moveTo(w, "002", "03/15/24");
    });
    EXPECT_EQ(deal("20", "AB-1").SITE, "002");
    EXPECT_EQ(deal("30", "AB-1").SITE, "001");
    const std::vector<data::DealInfoRecord> m = moveRecords();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].INVOICE, "       20");
}

// Get Deal and the arrow to the next deal of a serial refuse the same records; a closed first deal
// leaves the window open while another deal of its serial follows.
TEST_F(DealMoves, TheDuplicateArrowAppliesTheChecksOfGetDeal) {
    addDeal("50", "CD-2", "001");
    addDeal("50", "AB-1", "001", {{"DATE_CLOSE", "03/20/2024"}});
    addDeal("60", "AB-1", "001", {{"DATE_CLOSE", "03/20/2024"}});
    addDeal("60", "CD-2", "001", {{"GAME_TYPE", "8"}});
    addDeal("60", "ZZ-9", "002");
    runMove([&](TMovDealFrm& w) {
        host.expectMessage("DUPLICATE SERIAL#, CHECK THE GAME NAME. ARROW DOWN?");
        getDeal(w, "50");
        EXPECT_TRUE(w.dealHeld());
        EXPECT_FALSE(w.DownBtn->isHidden());
        host.expectMessage("THIS DEAL IS ALREADY CLOSED.");
        w.DownBtnClick();
        EXPECT_FALSE(w.dealHeld());
        EXPECT_EQ(w.modalResult(), ui::mrNone);  // still open
        // On the arrow the closed deal is told in short, not with Get Deal's way round it.
        EXPECT_EQ(host.messages().back().text, "THIS DEAL IS ALREADY CLOSED.");
        EXPECT_EQ(host.messages().back().title, ui::kAppTitle);
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
        host.expectMessage("WE NEED A SERIAL NUMBER FIRST!");
        moveTo(w, "003", "03/21/24");

        host.expectMessage("THIS DEAL IS ALREADY CLOSED.");
        getDeal(w, "60");
        EXPECT_EQ(host.messages().back().text,
                  "THIS DEAL IS ALREADY CLOSED.\n\r\rTO MOVE IT, PLEASE CHANGE THE SITE\n\rIN THE DEAL RECORD DIRECTLY, "
                  "NOT HERE.\n\r\rCLICK 'OK' TO CONTINUE.");
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_FALSE(w.DownBtn->isHidden());
        host.expectMessage("ALREADY RETURNED TO THE DISTRIBUTOR.");
        w.DownBtnClick();
        EXPECT_FALSE(w.dealHeld());
        w.DownBtnClick();
        EXPECT_TRUE(w.dealHeld());
        EXPECT_EQ(w.NowSite->text().toStdString(), "002");
        EXPECT_TRUE(w.DownBtn->isHidden());
    });
    EXPECT_EQ(deal("50", "AB-1").SITE, "001");
}

// Disk trouble while the deal itself is written: the move record written first is taken out again.
struct FailingDealWrite : dbf::Table::FileOps {
    std::string file;
    std::int64_t from = 0, to = 0;
    void writing(const std::string& path, std::int64_t offset, std::size_t) override {
        if (path == file && offset >= from && offset < to) throw dbf::Error(dbf::ErrorKind::Io, path, "disk full");
    }
};

TEST_F(DealMoves, AFailedWriteDuringAMoveLeavesBothRecordsAsTheyWere) {
    addDeal("10", "AB-1", "001");
    addDeal("20", "AB-1", "001");
    dbf::Table& t = dm->DealInfo;
    inventory::useSerialOrder(t);
    ASSERT_TRUE(t.findKey("      10"));
    const inventory::HeldDeal held = inventory::holdCurrentDeal(t);
    const std::int64_t count = t.physicalCount();
    // The deal's own record in the file: after the header, at its record number.
    auto failing = std::make_shared<FailingDealWrite>();
    failing->file = t.filePath();
    std::ifstream file(failing->file, std::ios::binary);
    unsigned char lengths[12] = {};
    file.read(reinterpret_cast<char*>(lengths), sizeof lengths);
    const std::int64_t header = lengths[8] | lengths[9] << 8, recordLength = lengths[10] | lengths[11] << 8;
    failing->from = header + (t.recNo() - 1) * recordLength;
    failing->to = failing->from + recordLength;
    t.setFileOps(failing);
    // The move runs as one save, as the move window runs it: the unit takes the move record out again.
    EXPECT_THROW(
        {
            data::SaveUnit save(*dm, "THE MOVE");
            inventory::moveDeal(t, held, "003", d("03/15/2024"), d("03/16/2024"), 1000);
            save.commit();
        },
        dbf::Error);
    t.setFileOps(nullptr);
    t.close();
    EXPECT_TRUE(moveRecords().empty());
    EXPECT_EQ(deal("10", "AB-1").SITE, "001");
    EXPECT_EQ(deal("10", "AB-1").DATE_SITE, d("03/01/2024"));
    t.open();
    EXPECT_EQ(t.physicalCount(), count);
}

// A move from site 001 to 003 writes the move record and the deal as one save: the disk failing at
// any one of its changes leaves DEALINFO as it was (no move record while the deal is still at 001),
// tells that nothing was saved, and moving again once there is room moves the deal whole.
TEST_F(DealMoves, AFullDiskAtAnyChangeOfAMoveChangesNothingAndMovingAgainIsWhole) {
    addDeal("10", "AB-1", "001");
    dm->closeAll();
    const test::Snapshot original = test::snapshot(folder);
    int tried = 0, held = 0, lost = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
        for (const auto& [name, bytes] : original) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        bool reached = false;
        int fault = 0;
        runMove([&](TMovDealFrm& w) {
            getDeal(w, "10");
            const test::Snapshot before = test::snapshot(folder);
            {
                test::FailingDisk disk(folder, n);
                host.expectMessage("");  // the move recorded, or what was not saved
                moveTo(w, "003", "03/15/24");
                reached = disk.failed();
            }
            if (!reached) return;
            const std::string told = host.messages().back().text;
            if (told.find("THE MOVE HAS BEEN RECORDED.") != std::string::npos) return;  // written again: whole
            if (told.find("THE MOVE OF DEAL #10 WAS NOT SAVED, AND NOTHING WAS CHANGED") == std::string::npos)
                fault = 1;
            else if (const std::string diff = test::differences(before, test::snapshot(folder)); !diff.empty())
                fault = 2;
            else if (!w.dealHeld())
                fault = 3;
            else {
                expectMoved();
                moveTo(w, "003", "03/15/24");
            }
        });
        if (!reached) break;
        if (fault == 0 && (deal("10", "AB-1").SITE != "003" || moveRecords().size() != 1u)) fault = 4;
        ++tried;
        fault == 0 ? ++held : ++lost;
        EXPECT_EQ(fault, 0);
    }
    std::printf("deal move, full disk: %d failure points tried, %d held, %d lost\n", tried, held, lost);
    EXPECT_GT(tried, 4);
    EXPECT_EQ(lost, 0);
}

// The move window's save under both tables: the move record and the deal at its new site, on file
// together or not at all, on a full disk at any change and after a stop of the program at any change.
TEST_F(DealMoves, AMoveIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    addDeal("10", "AB-1", "001");
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runMove([&](TMovDealFrm& w) {
                                        getDeal(w, "10");
                                        const test::Saving saving;
                                        moveTo(w, "003", "03/15/24");
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE MOVE OF DEAL #10 WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "deal move (move record and deal)");
    EXPECT_EQ(deal("10", "AB-1").SITE, "003");
    EXPECT_EQ(moveRecords().size(), 1u);
}

// Deal closing hands its deal and site over; the menu command starts empty.
TEST_F(DealMoves, ClosingHandsItsDealToTheMoveWindow) {
    addDeal("20", "AB-1", "000");
    reg.closingMove = {"      20", "003", true};
    const Date today = Date::today();
    const Date twoMonthsBack = today.addMonths(-2);
    runMove([&](TMovDealFrm& w) {
        EXPECT_TRUE(w.dealHeld());
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      20");
        EXPECT_EQ(w.Site->text().toStdString(), "003");
        EXPECT_EQ(w.focusWidget(), w.ChkSiteBtn);
        host.expectMessage("You should use the month you are working on");
        w.ManDate->setText(typed(twoMonthsBack));
        w.ManDateExit();
        // In the calendar the same date warns in capitals.
        w.UseCalendar->setChecked(true);
        w.UseCalendarClick();
        host.expectMessage("YOU SHOULD USE THE MONTH YOU ARE WORKING ON");
        w.MovDateExit();
        expectMoved();
        w.DoMoveBtnClick();
    });
    EXPECT_EQ(deal("20", "AB-1").SITE, "003");
    EXPECT_EQ(deal("20", "AB-1").DATE_SITE, twoMonthsBack);

    // From the menu: no deal handed, and no month warning.
    reg.closingMove = {"      20", "001", false};
    host.expectModal("TMovDealFrm", [&](ui::Form& f) {
        auto& w = static_cast<TMovDealFrm&>(f);
        EXPECT_FALSE(w.dealHeld());
        EXPECT_TRUE(w.SerialNum->text().isEmpty());
        w.ManDate->setText(typed(twoMonthsBack));
        w.ManDateExit();
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsToFromClick();
    host.verifyAllConsumed();
    EXPECT_TRUE(reg.closingMove.mSerial.empty());
}

// The deal windows close their tables so that the next reader starts clean: a change an error left
// begun is not written, and neither table is left filtered, so a reader that opens them next sees every
// game and every deal.
TEST_F(DealMoves, ClosingTheDealTablesWritesNoChangeLeftBegunAndHidesNothingFromTheNextReader) {
    addDeal("1", "AB-1", "001");
    addDeal("2", "CD-2", "002");
    dm->GameInfo.open();
    dm->GameInfo.setFilter("MANF_FORM = 'AB-1'");
    dm->GameInfo.setFiltered(true);
    dm->DealInfo.open();
    dm->DealInfo.setFilter("SITE = '001'");
    dm->DealInfo.setFiltered(true);
    dm->DealInfo.first();
    ASSERT_EQ(DEALINFO::SERIAL_NUM.get(dm->DealInfo), data::serialKey("1"));
    dm->DealInfo.edit();
    DEALINFO::GAME_COST.set(dm->DealInfo, amt("99.00"));
    inventory::closeDealTables(*dm);
    EXPECT_FALSE(dm->GameInfo.active());
    EXPECT_FALSE(dm->DealInfo.active());

    const auto walk = [](dbf::Table& t, const data::FieldKey<std::string>& key) {
        t.open();
        std::vector<std::string> seen;
        for (t.first(); !t.eof(); t.next()) seen.push_back(key.get(t));
        t.close();
        return seen;
    };
    EXPECT_EQ(walk(dm->GameInfo, data::GAMEINFO::MANF_FORM), (std::vector<std::string>{"AB-1", "CD-2"}));
    EXPECT_EQ(walk(dm->DealInfo, DEALINFO::MANF_FORM), (std::vector<std::string>{"AB-1", "CD-2"}));
    EXPECT_EQ(deal("1", "AB-1").GAME_COST, amt("45.00"));
}

// ---- returning ----

class DealReturns : public DealMoves {
protected:
    void runReturn(const std::function<void(TReturnDealFrm&)>& drive) {
        host.expectModal("TReturnDealFrm", [&](ui::Form& f) {
            drive(static_cast<TReturnDealFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        reg.ReturnDealFrm->ShowModal();
        host.verifyAllConsumed();
    }
    static void find(TReturnDealFrm& w, const char* serial) {
        w.SerialNumEnter();
        w.SerialNum->setText(serial);
        w.FindBtnClick();
    }
    // Marks the shown deal returned on `date` and records it.
    void markReturned(TReturnDealFrm& w, const char* date) {
        w.DoRtnBtnClick();
        ui::setPickerDate(w.DateRtn, d(date));
        host.expectMessage("The return has been RECORDED.");
        w.RecRtnBtnClick();
    }
    void expectReturnedViewer() {
        host.expectModal("TEditRtnedFrm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
    }
    static bool everyActionHidden(TReturnDealFrm& w) {
        for (QWidget* b : std::initializer_list<QWidget*>{w.DoRtnBtn, w.RecRtnBtn, w.CancelBtn, w.UnDoRtnBtn})
            if (!b->isHidden()) return false;
        return true;
    }
};

TEST_F(DealReturns, AReturnTakesTheFamilysReturnedCodeAndKeepsTheDealsOtherFields) {
    const std::tuple<const char*, const char*, const char*, int, std::int64_t> cases[] = {
        {"1", "1", "AB-1", 7, 1000}, {"2", "22", "AB-1", 8, 1000}, {"3", "51", "CD-2", 56, 240},
        {"4", "41", "CD-2", 46, 240}, {"5", "18", "AB-1", 18, 1000}, {"6", "13", "AB-1", 9, 1000}};
    for (auto [serial, code, form, returned, plays] : cases)
        addDeal(serial, form, "001", {{"GAME_TYPE", code}, {"BOX", "B1"}, {"INITIAL", "PQ"}});
    for (auto [serial, code, form, returned, plays] : cases) {
        SCOPED_TRACE(serial);
        runReturn([&](TReturnDealFrm& w) {
            find(w, serial);
            EXPECT_FALSE(w.DoRtnBtn->isHidden());
            EXPECT_FALSE(w.AssignedLab->isHidden());
            markReturned(w, "05/10/2024");
            EXPECT_TRUE(everyActionHidden(w));
            EXPECT_FALSE(w.dealHeld());
            EXPECT_TRUE(w.SerialNum->text().isEmpty());
        });
        const data::DealInfoRecord r = deal(serial, form);
        EXPECT_EQ(r.GAME_TYPE, returned);
        EXPECT_EQ(r.UNSOLD_TIC, plays);
        EXPECT_EQ(r.DATE_OPEN, Date::today());
        EXPECT_EQ(r.DATE_CLOSE, d("05/10/2024"));
        EXPECT_EQ(r.DATE_DEPOS, d("05/10/2024"));
        EXPECT_EQ(r.SITE, "001");
        EXPECT_EQ(core::formatFixed(r.GAME_COST, 2), "45.00");
        EXPECT_EQ(r.BOX, "B1");
        EXPECT_TRUE(r.TAX_PRIZES.isZero());
    }
}

TEST_F(DealReturns, UndoingAReturnPutsBackTheBaseCodeAndTheNullDates) {
    addDeal("4", "CD-2", "001", {{"GAME_TYPE", "46"}, {"UNSOLD_TIC", "240"}, {"DATE_OPEN", "05/12/2024"},
                                 {"DATE_CLOSE", "05/10/2024"}, {"DATE_DEPOS", "05/10/2024"}});
    runReturn([&](TReturnDealFrm& w) {
        expectReturnedViewer();
        find(w, "4");
        EXPECT_EQ(w.GameTypeBox->text().toStdString(), "Sports Board");
        EXPECT_FALSE(w.UnDoRtnBtn->isHidden());
        EXPECT_TRUE(w.DoRtnBtn->isHidden());
        EXPECT_EQ(ui::pickerDate(w.DateRtn), d("05/10/2024"));
        host.expectMessage("The RETURN has been UNDONE.");
        w.UnDoRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    const data::DealInfoRecord r = deal("4", "CD-2");
    EXPECT_EQ(r.GAME_TYPE, 40);
    EXPECT_EQ(r.UNSOLD_TIC, 0);
    for (Date x : {r.DATE_OPEN, r.DATE_CLOSE, r.DATE_DEPOS}) EXPECT_TRUE(x.isNull());
}

// After the reset no action is offered, and an action pressed anyway (a button left from before)
// finds no deal and writes nothing; nor does one whose deal left the file meanwhile.
TEST_F(DealReturns, AStaleActionIsRefusedAndWritesNothing) {
    addDeal("1", "AB-1", "001");
    addDeal("2", "AB-1", "001", {{"GAME_TYPE", "7"}, {"UNSOLD_TIC", "1000"}, {"DATE_CLOSE", "05/10/2024"}});
    addDeal("3", "AB-1", "001");
    runReturn([&](TReturnDealFrm& w) {
        expectReturnedViewer();
        find(w, "2");
        host.expectMessage("The RETURN has been UNDONE.");
        w.UnDoRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.UnDoRtnBtnClick();
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.RecRtnBtnClick();

        // The deal shown is deleted behind the window: recording its return finds nothing.
        find(w, "3");
        w.DoRtnBtnClick();
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       3"));
        t.deleteRecord();
        t.first();  // the table now stands on another deal
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.RecRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    EXPECT_EQ(deal("1", "AB-1").GAME_TYPE, 1);
    EXPECT_TRUE(deal("1", "AB-1").DATE_CLOSE.isNull());
    // The undone deal was written once, and nothing else changed.
    EXPECT_EQ(deal("2", "AB-1").GAME_TYPE, 1);
    EXPECT_EQ(records().size(), 2u);
}

// The deal shown deleted behind the window while a listing read the file to its end: the return is
// refused as for any deal gone, and the deal left on file is untouched.
TEST_F(DealReturns, ADealGoneWhileTheFileStoodAtItsEndIsToldGone) {
    addDeal("1", "AB-1", "001");
    addDeal("3", "AB-1", "001");
    runReturn([&](TReturnDealFrm& w) {
        find(w, "3");
        w.DoRtnBtnClick();
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       3"));
        t.deleteRecord();
        for (t.first(); !t.eof(); t.next()) {
        }
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.RecRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(deal("1", "AB-1").GAME_TYPE, 1);
    EXPECT_TRUE(deal("1", "AB-1").DATE_CLOSE.isNull());
}

// The game of the deal shown corrected behind the window (the last serial on file): the deal found is
// no longer the one shown, so the return is refused and the corrected deal keeps its code.
TEST_F(DealReturns, ADealWhoseGameWasCorrectedBehindTheWindowIsNotReturned) {
    addDeal("1", "AB-1", "001");
    addDeal("3", "AB-1", "001");
    runReturn([&](TReturnDealFrm& w) {
        find(w, "3");
        w.DoRtnBtnClick();
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       3"));
        data::DealInfoRecord corrected = data::DealInfoRecord::read(t);
        corrected.MANF_FORM = "CD-2";
        data::postRecord(t, corrected);
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.RecRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    EXPECT_EQ(deal("3", "CD-2").GAME_TYPE, 1);
    EXPECT_TRUE(deal("3", "CD-2").DATE_CLOSE.isNull());
    EXPECT_EQ(deal("3", "CD-2").UNSOLD_TIC, 0);
}

// The deal shown names its game, or tells that its game is not on file, with its own distributor,
// invoice and date received (never those of the deal shown before it).
TEST_F(DealReturns, TheDealShownNamesItsGame) {
    addDeal("1", "AB-1", "001");
    addDeal("2", "ZZ-9", "001", {{"DIST_LIC", "0099"}, {"INVOICE", "Z777"}, {"DATE_SITE", "04/15/2024"}});
    struct Case {
        const char *serial, *name, *distLic, *invoice, *received;
    };
    const Case cases[] = {{"1", "GAME AB-1", "0012", "A100", "03/01/2024"},
                          {"2", "No Game Info.Found", "0099", "Z777", "04/15/2024"}};
    runReturn([&](TReturnDealFrm& w) {
        for (const Case& c : cases) {
            find(w, c.serial);
            EXPECT_EQ(w.GameName->text().toStdString(), c.name) << c.serial;
            EXPECT_EQ(core::trimmed(w.DistLic->text().toStdString()), c.distLic) << c.serial;
            EXPECT_EQ(core::trimmed(w.Invoice->text().toStdString()), c.invoice) << c.serial;
            EXPECT_EQ(w.DateRecd->text().toStdString(), c.received) << c.serial;
        }
    });
}

// A game file whose index file is missing is mended as the window opens, and the deal found names its game.
TEST_F(DealReturns, AGameFileWithoutItsIndexFileIsMendedAsTheWindowOpens) {
    addDeal("1", "AB-1", "001");
    dm->GameInfo.close();
    const std::string dbfPath = dm->GameInfo.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx"));
    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    runReturn([&](TReturnDealFrm& w) {
        host.verifyAllConsumed();
        find(w, "1");
        EXPECT_EQ(w.GameName->text().toStdString(), "GAME AB-1");
    });
}

// The returned deal shown deleted behind the window while the file stands on another returned deal:
// "Undo the Return" tells that the deal shown is gone and leaves the other deal returned.
TEST_F(DealReturns, UndoingAReturnGoneBehindTheWindowLeavesTheOtherReturnedDeals) {
    addDeal("2", "AB-1", "001", {{"GAME_TYPE", "7"}, {"UNSOLD_TIC", "1000"}, {"DATE_CLOSE", "05/10/2024"}});
    addDeal("4", "AB-1", "001", {{"GAME_TYPE", "8"}, {"UNSOLD_TIC", "1000"}, {"DATE_CLOSE", "05/11/2024"}});
    runReturn([&](TReturnDealFrm& w) {
        expectReturnedViewer();
        find(w, "2");
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       2"));
        t.deleteRecord();
        ASSERT_TRUE(t.findKey("       4"));
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.UnDoRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(deal("4", "AB-1").GAME_TYPE, 8);
    EXPECT_EQ(deal("4", "AB-1").DATE_CLOSE, d("05/11/2024"));
}

// The deal shown changed or went behind the window: its return undone elsewhere, or the only deal on
// file deleted. The button pressed then tells that the deal shown is gone and writes nothing.
TEST_F(DealReturns, ADealChangedOrDeletedBehindTheWindowIsNotActedOn) {
    addDeal("2", "AB-1", "001", {{"GAME_TYPE", "7"}, {"UNSOLD_TIC", "1000"}, {"DATE_CLOSE", "05/10/2024"}});
    runReturn([&](TReturnDealFrm& w) {
        expectReturnedViewer();
        find(w, "2");
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       2"));
        data::DealInfoRecord undone = data::DealInfoRecord::read(t);
        undone.GAME_TYPE = 1;
        undone.UNSOLD_TIC = 0;
        undone.DATE_CLOSE = Date::nullDate();
        data::postRecord(t, undone);
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.UnDoRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    EXPECT_EQ(deal("2", "AB-1").GAME_TYPE, 1);

    if (!dm->DealInfo.active()) dm->DealInfo.open();
    dm->DealInfo.emptyTable();
    dm->DealInfo.close();
    addDeal("3", "AB-1", "001");
    runReturn([&](TReturnDealFrm& w) {
        find(w, "3");
        w.DoRtnBtnClick();
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("       3"));
        t.deleteRecord();
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.RecRtnBtnClick();
        EXPECT_TRUE(everyActionHidden(w));
    });
    EXPECT_TRUE(records().empty());
}

// Only a deal goes back to the distributor: a move record, a deal already returned or a record of a
// code outside the set is left as it is, even with no play on it.
TEST_F(DealReturns, ARecordThatIsNotADealIsNotReturned) {
    const std::pair<const char*, const char*> records_[] = {{"1", "4"}, {"2", "7"}, {"3", "43"}, {"4", "56"}, {"5", "99"}};
    for (auto [serial, code] : records_) addDeal(serial, "AB-1", "001", {{"GAME_TYPE", code}});
    for (auto [serial, code] : records_) {
        SCOPED_TRACE(code);
        const data::DealInfoRecord before = deal(serial, "AB-1");
        EXPECT_EQ(inventory::returnRefusal(before), inventory::ReturnRefusal::NotADeal);
        EXPECT_FALSE(inventory::recordReturn(dm->DealInfo, {-1, before}, d("05/10/2024"), d("05/12/2024"), 1000));
        EXPECT_EQ(deal(serial, "AB-1"), before);
    }
    dm->DealInfo.close();
}

// A refused search of the return window puts the focus back in the serial box with its text
// selected, so the serial typed next replaces it.
// A serial with a letter the deal file cannot hold is not the deal the file holds with "?" there.
TEST_F(DealReturns, ARefusedSearchGoesBackToTheSerialWithItsTextSelected) {
    addDeal("1", "AB-1", "001");
    addDeal("A?1", "AB-1", "001");
    const struct {
        const char* typed;
        const char* told;
        const char* selected;
    } cases[] = {{"", "Need a NON-BLANK Serial #.", ""},
                 {"99", "Not found. Please try again?", "      99"},
                 {"A\u01411", "Not found. Please try again?", "     A\u01411"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        runReturn([&](TReturnDealFrm& w) {
            w.SerialNum->setText(c.typed);
            host.expectMessage(c.told);
            w.FindBtn->setFocus(Qt::MouseFocusReason);
            w.FindBtn->click();
            host.verifyAllConsumed();
            ASSERT_EQ(QApplication::focusWidget(), w.SerialNum);
            EXPECT_EQ(w.SerialNum->selectedText().toStdString(), c.selected);
            QTest::keyClicks(w.SerialNum, "1");
            EXPECT_EQ(w.SerialNum->text().toStdString(), "1");
        });
    }
}

// What the window offers for each kind of record it shows: a deal its site and "Mark it Returned"; a
// move record its note, after the move-record viewer, and nothing to do; a returned deal its return
// date and "Undo the Return", after the returned-deal viewer; a record of a code outside the set only
// its lines. "TOP" shows the first record wherever the file stood.
TEST_F(DealReturns, EachKindOfRecordOffersItsOwnAction) {
    addDeal("1", "AB-1", "001");
    addDeal("2", "CD-2", "001", {{"GAME_TYPE", "43"}});
    addDeal("3", "CD-2", "001", {{"GAME_TYPE", "56"}, {"DATE_CLOSE", "05/10/2024"}, {"DATE_DEPOS", "05/10/2024"}});
    addDeal("4", "AB-1", "001", {{"GAME_TYPE", "99"}});
    const auto offered = [](TReturnDealFrm& w) {
        std::vector<std::string> out;
        for (QWidget* c : std::initializer_list<QWidget*>{w.AssignedLab, w.MovNote, w.RtnNote, w.DateRtn, w.DoRtnBtn,
                                                          w.RecRtnBtn, w.CancelBtn, w.UnDoRtnBtn})
            if (!c->isHidden()) out.push_back(c->objectName().toStdString());
        return out;
    };
    using Names = std::vector<std::string>;
    const struct {
        const char* typed;
        const char* viewer;
        Names shown;
    } cases[] = {
        {"1", nullptr, {"AssignedLab", "DoRtnBtn"}},
        {"4", nullptr, {}},
        {"3", "TEditRtnedFrm", {"RtnNote", "DateRtn", "UnDoRtnBtn"}},
        {"2", "TEditMovedFrm", {"MovNote"}},
        {"top", nullptr, {"AssignedLab", "DoRtnBtn"}},
    };
    runReturn([&](TReturnDealFrm& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            if (c.viewer) host.expectModal(c.viewer, [](ui::Form&) { return static_cast<int>(ui::mrOk); });
            find(w, c.typed);
            host.verifyAllConsumed();
            EXPECT_EQ(offered(w), c.shown);
        }
        EXPECT_EQ(w.SerialNum->text().toStdString(), "       1");
        expectReturnedViewer();
        find(w, "3");
        EXPECT_EQ(ui::pickerDate(w.DateRtn), d("05/10/2024"));  // the day it went back
    });
}

TEST_F(DealReturns, APlayedDealIsNotReturnedAndCancelWritesNothing) {
    // Any one result makes a deal played: opened, closed, deposited, unsold plays, prizes, a deposit.
    addDeal("1", "AB-1", "001", {{"DATE_OPEN", "03/05/2024"}});
    addDeal("2", "AB-1", "001", {{"AMOUNT_DEP", "120"}});
    addDeal("11", "AB-1", "001", {{"DATE_CLOSE", "03/06/2024"}});
    addDeal("12", "AB-1", "001", {{"DATE_DEPOS", "03/07/2024"}});
    addDeal("13", "AB-1", "001", {{"UNSOLD_TIC", "10"}});
    addDeal("14", "AB-1", "001", {{"TAX_PRIZES", "50"}});
    addDeal("3", "AB-1", "001");
    addDeal("NEW SITE", "CD-2", "001", {{"GAME_TYPE", "43"}, {"INVOICE", "       9"}, {"DIST_LIC", " 003"}});
    const auto before = records();
    runReturn([&](TReturnDealFrm& w) {
        for (const char* serial : {"1", "2", "11", "12", "13", "14"}) {
            SCOPED_TRACE(serial);
            find(w, serial);
            host.expectMessage("THIS DEAL HAS BEEN OPENED, CLOSED OR DEPOSITED");
            w.DoRtnBtnClick();
            EXPECT_TRUE(w.RecRtnBtn->isHidden());
        }
        find(w, "3");
        w.DoRtnBtnClick();
        EXPECT_FALSE(w.RecRtnBtn->isHidden());
        ui::setPickerDate(w.DateRtn, d("02/20/2024"));
        host.expectMessage("Returned before Received?");
        w.DateRtnCloseUp();
        w.CancelBtnClick();
        EXPECT_TRUE(w.RecRtnBtn->isHidden());
        EXPECT_FALSE(w.DoRtnBtn->isHidden());

        // A move record of a sports board offers no return.
        host.expectModal("TEditMovedFrm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
        find(w, "NEW SITE");
        EXPECT_EQ(w.GameTypeBox->text().toStdString(), "Sports Board");
        EXPECT_FALSE(w.MovNote->isHidden());
        EXPECT_TRUE(everyActionHidden(w));
        host.expectMessage("Not found. Please try again?");
        find(w, "99");
        host.expectMessage("Need a NON-BLANK Serial #.");
        find(w, "");
    });
    const auto after = records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].GAME_TYPE, before[i].GAME_TYPE);
        EXPECT_EQ(after[i].DATE_CLOSE, before[i].DATE_CLOSE);
    }
}

// The return window worked with the mouse and the keyboard: the serial box takes eight capitals and
// is trimmed as it is entered; Tab reaches only what can be used; Enter or "+" on a button moves on
// without pressing it; the return date steps a day with "+" and "-"; the calendar warns of a date
// before the day received (not of that day itself); every button does what it says.
TEST_F(DealReturns, TheWindowWorkedWithTheMouseAndTheKeyboard) {
    addDeal("20", "AB-1", "001");
    addDeal("20", "CD-2", "001");
    addDeal("30", "AB-1", "001", {{"GAME_TYPE", "7"}, {"UNSOLD_TIC", "1000"}, {"DATE_CLOSE", "05/10/2024"}});
    host.expectModal("TReturnDealFrm", [&](ui::Form& f) {
        auto& w = static_cast<TReturnDealFrm&>(f);
        EXPECT_EQ(QApplication::focusWidget(), w.SerialNum);
        host.expectMessage("'SERIAL #' TAKES AT MOST 8 CHARACTERS.");
        QTest::keyClicks(w.SerialNum, "abcdefghx");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "ABCDEFGH");
        w.SerialNum->clear();
        QTest::keyClicks(w.SerialNum, " 20 ");
        w.OutBtn->setFocus(Qt::TabFocusReason);
        w.SerialNum->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.SerialNum->text().toStdString(), "20");
        EXPECT_FALSE(w.UpBtn->icon().isNull());
        EXPECT_FALSE(w.DnBtn->icon().isNull());
        EXPECT_EQ(test::tabStops(w.SerialNum, 2), (std::vector<std::string>{"SerialNum", "FindBtn", "OutBtn"}));
        // The notes, arrows and buttons show in room kept for them: nothing else moves.
        w.show();
        QApplication::processEvents();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        const auto places = [&] {
            std::vector<std::pair<std::string, QRect>> out;
            for (QWidget* c : std::initializer_list<QWidget*>{w.SerialNum, w.FindBtn, w.MfgForm, w.GameName, w.GameTypeBox,
                                                              w.Site, w.DistLic, w.Invoice, w.DateRecd, w.OutBtn})
                out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        const auto before = places();

        w.FindBtn->click();
        EXPECT_EQ(QApplication::focusWidget(), w.DoRtnBtn);
        EXPECT_FALSE(w.DupNote->isHidden());
        EXPECT_EQ(test::tabStops(w.SerialNum, 5),
                  (std::vector<std::string>{"SerialNum", "FindBtn", "UpBtn", "DnBtn", "DoRtnBtn", "OutBtn"}));
        test::expectButtonKeysMoveOn(w, {w.FindBtn, w.UpBtn, w.DnBtn, w.DoRtnBtn, w.OutBtn}, [&] {
            EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");
            EXPECT_TRUE(w.RecRtnBtn->isHidden());
        });
        w.DnBtn->click();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        w.UpBtn->click();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");

        // "Mark it Returned", then "Cancel Return": back as before, nothing written.
        w.DoRtnBtn->click();
        EXPECT_EQ(ui::pickerDate(w.DateRtn), Date::today());
        EXPECT_EQ(QApplication::focusWidget(), w.DateRtn);
        for (QWidget* shown : std::initializer_list<QWidget*>{w.RtnNote, w.DateRtn, w.RecRtnBtn, w.CancelBtn})
            EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
        EXPECT_TRUE(w.DoRtnBtn->isHidden());
        QApplication::processEvents();
        EXPECT_EQ(places(), before);
        w.CancelBtn->click();
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.RtnNote, w.DateRtn, w.RecRtnBtn, w.CancelBtn})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_FALSE(w.DoRtnBtn->isHidden());

        // The date steps with the keys; the calendar's day before the day received is questioned.
        w.DoRtnBtn->click();
        ui::setPickerDate(w.DateRtn, d("03/02/2024"));
        QTest::keyClick(w.DateRtn, Qt::Key_Minus);
        EXPECT_EQ(ui::pickerDate(w.DateRtn), d("03/01/2024"));
        w.DateRtn->calendarWidget()->clicked(QDate(2024, 3, 1));  // the day received: no question
        QTest::keyClick(w.DateRtn, Qt::Key_Minus);
        host.expectMessage("Returned before Received?");
        w.DateRtn->calendarWidget()->clicked(QDate(2024, 2, 29));
        host.verifyAllConsumed();
        QTest::keyClick(w.DateRtn, Qt::Key_Plus);
        QTest::keyClick(w.DateRtn, Qt::Key_Plus);
        EXPECT_EQ(ui::pickerDate(w.DateRtn), d("03/02/2024"));
        test::expectButtonKeysMoveOn(w, {w.RecRtnBtn, w.CancelBtn}, [&] { EXPECT_TRUE(w.DoRtnBtn->isHidden()); });
        host.expectMessage("The return has been RECORDED.");
        w.RecRtnBtn->click();
        EXPECT_EQ(QApplication::focusWidget(), w.SerialNum);
        EXPECT_TRUE(w.SerialNum->text().isEmpty());

        // A returned deal: its viewer, then "Undo the Return".
        w.SerialNum->setText("30");
        expectReturnedViewer();
        w.FindBtn->click();
        EXPECT_EQ(w.focusWidget(), w.UnDoRtnBtn);
        test::expectButtonKeysMoveOn(w, {w.UnDoRtnBtn}, [&] { EXPECT_FALSE(w.UnDoRtnBtn->isHidden()); });
        host.expectMessage("The RETURN has been UNDONE.");
        w.UnDoRtnBtn->click();
        EXPECT_TRUE(w.UnDoRtnBtn->isHidden());
        w.OutBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        w.hide();
        return static_cast<int>(ui::mrCancel);
    });
    reg.ReturnDealFrm->ShowModal();
    host.verifyAllConsumed();
    EXPECT_EQ(deal("20", "AB-1").GAME_TYPE, 7);
    EXPECT_EQ(deal("20", "AB-1").DATE_CLOSE, d("03/02/2024"));
    EXPECT_EQ(deal("20", "CD-2").GAME_TYPE, 1);
    EXPECT_EQ(deal("30", "AB-1").GAME_TYPE, 1);
}

// The deal shown after one whose game is on file has no game on file itself: its plays per deal are
// not known, so "Record Return" refuses and writes nothing (never the plays of the deal shown before).
TEST_F(DealReturns, ADealWhoseGameIsNotOnFileIsNotReturned) {
    addDeal("1", "AB-1", "001");
    addDeal("2", "zz-9", "001");
    runReturn([&](TReturnDealFrm& w) {
        find(w, "1");
        w.DnBtnClick();
        EXPECT_EQ(w.GameName->text().toStdString(), "No Game Info.Found");
        w.DoRtnBtnClick();
        host.expectMessage("THE GAME ZZ-9 IS NOT ON FILE, SO ITS PLAYS PER DEAL ARE NOT KNOWN.\n\rNOTHING IS RECORDED.");
        w.RecRtnBtnClick();
        ASSERT_FALSE(host.messages().empty());
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    });
    const data::DealInfoRecord r = deal("2", "zz-9");
    EXPECT_EQ(r.GAME_TYPE, 1);
    EXPECT_EQ(r.UNSOLD_TIC, 0);
    EXPECT_TRUE(r.DATE_CLOSE.isNull());
    EXPECT_EQ(deal("1", "AB-1").GAME_TYPE, 1);
}

// Each opening starts blank whatever the last one showed (here a returned deal: its note, date and
// "Undo the Return"), and closing lets go of the deal and game files. The arrows do nothing before a
// deal is found, nor past either end of the file; "TOP" finds nothing in an empty file.
TEST_F(DealReturns, EachOpeningStartsBlankAndTheArrowsStopAtTheEnds) {
    const auto expectBlank = [](TReturnDealFrm& w) {
        EXPECT_EQ(QApplication::focusWidget(), w.SerialNum);
        for (QLineEdit* e : {w.SerialNum, w.MfgForm, w.GameName, w.GameTypeBox, w.Site, w.DistLic, w.Invoice, w.DateRecd})
            EXPECT_EQ(e->text().toStdString(), "") << e->objectName().toStdString();
        for (QWidget* h : std::initializer_list<QWidget*>{w.DupNote, w.UpBtn, w.DnBtn, w.AssignedLab, w.MovNote, w.RtnNote,
                                                          w.DateRtn, w.DoRtnBtn, w.RecRtnBtn, w.CancelBtn, w.UnDoRtnBtn})
            EXPECT_TRUE(h->isHidden()) << h->objectName().toStdString();
        EXPECT_FALSE(w.dealHeld());
    };
    runReturn([&](TReturnDealFrm& w) {
        expectBlank(w);
        find(w, "top");  // an empty file: nothing found, nothing said
        EXPECT_TRUE(w.UpBtn->isHidden());
        EXPECT_TRUE(w.DoRtnBtn->isHidden());
        EXPECT_FALSE(w.dealHeld());
    });
    addDeal("10", "AB-1", "001", {{"GAME_TYPE", "7"}, {"DATE_CLOSE", "05/10/2024"}});
    addDeal("20", "AB-1", "003");
    addDeal("30", "CD-2", "002", {{"DIST_LIC", "0099"}});
    runReturn([&](TReturnDealFrm& w) {
        w.UpBtnClick();
        w.DnBtnClick();
        expectBlank(w);
        expectReturnedViewer();
        find(w, "top");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        w.UpBtnClick();  // the first: the viewer does not open again
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        w.DnBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      20");
        EXPECT_EQ(w.Site->text().toStdString(), "003");
        EXPECT_TRUE(w.UnDoRtnBtn->isHidden());
        w.DnBtnClick();
        w.DnBtnClick();  // past the last: stays
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      30");
        EXPECT_EQ(w.DistLic->text().toStdString(), "0099");
        w.UpBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      20");
        expectReturnedViewer();
        find(w, "10");
        EXPECT_FALSE(w.UnDoRtnBtn->isHidden());
    });
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_FALSE(dm->GameInfo.active());
    runReturn([&](TReturnDealFrm& w) { expectBlank(w); });
}

// ---- deleting ----

class DealDeletes : public DealMoves {
protected:
    void SetUp() override {
        DealMoves::SetUp();
        addDeal("10", "AB-1", "003", {{"GAME_TYPE", "10"}});
        addDeal("20", "AB-1", "001");
        addDeal("20", "CD-2", "001");
        addDeal("30", "AB-1", "001", {{"GAME_TYPE", "7"}});
        // Deal 10 moved twice: 001 to 002, then 002 to 003.
        addDeal("NEW SITE", "AB-1", "001", {{"GAME_TYPE", "4"}, {"INVOICE", "       10"}, {"DIST_LIC", " 002"}});
        addDeal("NEW SITE", "AB-1", "002", {{"GAME_TYPE", "4"}, {"INVOICE", "       10"}, {"DIST_LIC", " 003"}});
    }
    void runDelete(const std::function<void(TDeleteDealFrm&)>& drive) {
        host.expectModal("TDeleteDealFrm", [&](ui::Form& f) {
            drive(static_cast<TDeleteDealFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        reg.DeleteDealFrm->ShowModal();
        host.verifyAllConsumed();
    }
    static void find(TDeleteDealFrm& w, const char* serial, const char* invoice = "") {
        w.SerialNumEnter();
        w.SerialNum->setText(serial);
        w.Invoice->setText(invoice);
        w.FindBtnClick();
    }
    void confirm(ui::Answer answer) {
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", answer);
        if (answer == ui::Answer::Ok) host.expectMessage("THIS RECORD HAS BEEN DELETED.");
    }
    std::vector<std::pair<std::string, std::string>> serialsAndGames() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& r : records()) out.emplace_back(r.SERIAL_NUM, r.MANF_FORM + (r.SERIAL_NUM == "NEW SITE" ? r.SITE : ""));
        return out;
    }
    std::int64_t recordsInFile() {
        dbf::Table& t = dm->DealInfo;
        const bool wasOpen = t.active();
        t.open();
        const std::int64_t n = t.physicalCount();
        if (!wasOpen) t.close();
        return n;
    }
    void expectDuplicate() { host.expectMessage("DUPLICATE SERIAL #,\n\rCHECK THE GAME NAME. ARROW DOWN?"); }
    void expectMovedViewer() {
        host.expectModal("TEditMovedFrm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
    }
};

TEST_F(DealDeletes, DeletesTheShownRecordByItsSerialAndPacksTheTable) {
    runDelete([&](TDeleteDealFrm& w) {
        EXPECT_TRUE(w.DeleteBtn->isHidden());
        expectDuplicate();
        find(w, "20");
        EXPECT_FALSE(w.DupNote->isHidden());
        EXPECT_FALSE(w.DeleteBtn->isHidden());
        w.DnBtnClick();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        // Cancel: nothing deleted, the same record shown again.
        confirm(ui::Answer::Cancel);
        w.DeleteBtnClick();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        confirm(ui::Answer::Ok);
        host.expectModal("TEditRtnedFrm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
        w.DeleteBtnClick();
        // The record that followed is shown: the returned deal 30.
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      30");
        EXPECT_FALSE(w.RtnNote->isHidden());
        EXPECT_TRUE(w.Site->isHidden());
    });
    EXPECT_EQ(serialsAndGames(), (std::vector<std::pair<std::string, std::string>>{
                                     {"      10", "AB-1"}, {"      20", "AB-1"}, {"      30", "AB-1"},
                                     {"NEW SITE", "AB-1001"}, {"NEW SITE", "AB-1002"}}));
    EXPECT_EQ(recordsInFile(), 5);  // packed: no deleted record left in the file
}

// Three deals share serial 20: deleting the middle one shows the one that followed it (its game
// tells them apart), not the first deal of the serial.
TEST_F(DealDeletes, AmongDealsOfOneSerialTheDealThatFollowedIsShownAfterADelete) {
    addDeal("20", "EF-3", "002");
    runDelete([&](TDeleteDealFrm& w) {
        expectDuplicate();
        find(w, "20");
        EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");
        expectDuplicate();
        w.DnBtnClick();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        confirm(ui::Answer::Ok);
        w.DeleteBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      20");
        EXPECT_EQ(w.MfgForm->text().toStdString(), "EF-3");
        EXPECT_EQ(w.Site->text().toStdString(), "002");
        EXPECT_TRUE(w.DupNote->isHidden());
    });
    EXPECT_EQ(serialsAndGames(), (std::vector<std::pair<std::string, std::string>>{
                                     {"      10", "AB-1"}, {"      20", "AB-1"}, {"      20", "EF-3"}, {"      30", "AB-1"},
                                     {"NEW SITE", "AB-1001"}, {"NEW SITE", "AB-1002"}}));
}

// The record shown deleted behind the window while the file stands on another deal: "Delete Record"
// tells that the record shown is gone and deletes nothing else.
TEST_F(DealDeletes, ARecordGoneBehindTheWindowIsToldAndNothingElseIsDeleted) {
    runDelete([&](TDeleteDealFrm& w) {
        find(w, "10");
        dbf::Table& t = dm->DealInfo;
        ASSERT_TRUE(t.findKey("      10"));
        t.deleteRecord();
        ASSERT_TRUE(t.findKey("      20"));
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        host.expectMessage("THE DEAL SHOWN IS NO LONGER ON FILE.");
        w.DeleteBtnClick();
        host.verifyAllConsumed();
        // Nothing is held until the deal is found again: the arrows show no other record and
        // "Delete Record" asks nothing and deletes nothing.
        w.DnBtn->click();
        w.UpBtn->click();
        w.DeleteBtn->click();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");
    });
    EXPECT_EQ(serialsAndGames(), (std::vector<std::pair<std::string, std::string>>{
                                     {"      20", "AB-1"}, {"      20", "CD-2"}, {"      30", "AB-1"},
                                     {"NEW SITE", "AB-1001"}, {"NEW SITE", "AB-1002"}}));
}

// What each kind of record shows: a deal its assigned site; a returned deal its note and no site; a
// move record its note, its site and the labels of a move. The notes, arrows and "Delete Record" show
// in room kept for them, so every box and button stands where it stood at the opening, and the
// caption shows whole.
TEST_F(DealDeletes, EachKindOfRecordShowsItsNotesInRoomKeptForThem) {
    struct Case {
        const char* serial;
        const char* invoice;
        const char* viewer;  // the viewer that opens over the record, if any
        bool duplicate;
        const char* serLab;
        const char* distLab;
        const char* invLab;
        bool movNote, rtnNote, assigned, site;
    };
    const Case cases[] = {
        {"10", "", nullptr, false, "Serial #", "Dist.Lic", "Invoice", false, false, true, true},
        {"30", "", "TEditRtnedFrm", false, "Serial #", "Dist.Lic", "Invoice", false, true, false, false},
        {"NEW SITE", "10", "TEditMovedFrm", true, "Move Record", "To Site", "Serial #", true, false, false, true},
        {"20", "", nullptr, true, "Serial #", "Dist.Lic", "Invoice", false, false, true, true},
    };
    runDelete([&](TDeleteDealFrm& w) {
        const auto places = [&] {
            QApplication::processEvents();
            std::vector<std::pair<std::string, QRect>> out{{"window", QRect(QPoint(), w.size())}};
            for (QWidget* c : std::initializer_list<QWidget*>{w.SerLab, w.SerialNum, w.FindBtn, w.MfgForm, w.GameName,
                                                              w.GameTypeBox, w.DistLab, w.DistLic, w.InvLab, w.Invoice,
                                                              w.DateRecd, w.OutBtn})
                out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));
        const auto opening = places();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.serial) + "/" + c.invoice);
            if (c.viewer) host.expectModal(c.viewer, [](ui::Form&) { return static_cast<int>(ui::mrOk); });
            if (c.duplicate) expectDuplicate();
            find(w, c.serial, c.invoice);
            host.verifyAllConsumed();
            EXPECT_EQ(w.SerLab->text().toStdString(), c.serLab);
            EXPECT_EQ(w.DistLab->text().toStdString(), c.distLab);
            EXPECT_EQ(w.InvLab->text().toStdString(), c.invLab);
            for (QLabel* label : {w.SerLab, w.DistLab, w.InvLab})  // whole
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->objectName().toStdString();
            EXPECT_EQ(!w.DupNote->isHidden(), c.duplicate);
            EXPECT_EQ(!w.MovNote->isHidden(), c.movNote);
            EXPECT_EQ(!w.RtnNote->isHidden(), c.rtnNote);
            EXPECT_EQ(!w.AssignedLab->isHidden(), c.assigned);
            EXPECT_EQ(!w.Site->isHidden(), c.site);
            EXPECT_EQ(places(), opening);
        }
    });
}

// Cancel at the question shows the record shown again, even when the file was moved to another
// record behind the window (here the returned deal 30, whose viewer would open).
TEST_F(DealDeletes, CancelShowsTheRecordShownAgainWhereverTheFileStands) {
    runDelete([&](TDeleteDealFrm& w) {
        find(w, "10");
        ASSERT_TRUE(dm->DealInfo.findKey("      30"));
        confirm(ui::Answer::Cancel);
        w.DeleteBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        EXPECT_EQ(w.Site->text().toStdString(), "003");
        EXPECT_TRUE(w.RtnNote->isHidden());
    });
    EXPECT_EQ(serialsAndGames().size(), 6u);
}

// The game file's index lost: the opening mends it and tells so, and the game is then named.
TEST_F(DealDeletes, AGameFileWithALostIndexIsMendedAsTheWindowOpens) {
    dm->GameInfo.close();
    const std::string dbf = dm->GameInfo.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbf.substr(0, dbf.size() - 4) + ".mdx")) << dbf;
    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    runDelete([&](TDeleteDealFrm& w) {
        find(w, "10");
        EXPECT_EQ(w.GameName->text().toStdString(), "GAME AB-1");
    });
}

// The record shown names its game, or tells that its game is not on file.
TEST_F(DealDeletes, TheRecordShownNamesItsGame) {
    addDeal("40", "ZZ-9", "001");
    const std::pair<const char*, const char*> cases[] = {{"10", "GAME AB-1"}, {"40", "Game Info. NOT FOUND"}};
    runDelete([&](TDeleteDealFrm& w) {
        for (auto [serial, name] : cases) {
            find(w, serial);
            EXPECT_EQ(w.GameName->text().toStdString(), name) << serial;
        }
    });
}

// Deal 10's two move records share serial and game: the one shown (its stay at 002, reached with
// "BOTTOM") is the one deleted, and its stay at 001 stays on file.
TEST_F(DealDeletes, OfTwoMoveRecordsOfADealTheOneShownIsDeleted) {
    runDelete([&](TDeleteDealFrm& w) {
        expectMovedViewer();
        find(w, "BOTTOM");
        EXPECT_EQ(w.Site->text().toStdString(), "002");
        confirm(ui::Answer::Ok);
        w.DeleteBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");  // the last record gone: the first
    });
    EXPECT_EQ(serialsAndGames(), (std::vector<std::pair<std::string, std::string>>{
                                     {"      10", "AB-1"}, {"      20", "AB-1"}, {"      20", "CD-2"}, {"      30", "AB-1"},
                                     {"NEW SITE", "AB-1001"}}));
}

TEST_F(DealDeletes, TopBottomAndTheMoveRecordsOfADeal) {
    runDelete([&](TDeleteDealFrm& w) {
        find(w, "top");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        host.expectMessage("NEED A NON-BLANK 'INVOICE' # (SERIAL #).");
        find(w, "NEW SITE");
        // While that is told the serial box shows the moved deal's serial searched, trimmed; then
        // "NEW SITE" again.
        std::vector<std::pair<std::string, std::size_t>> serialShown;  // the box's text, the messages told before it
        const auto watch = QObject::connect(w.SerialNum, &QLineEdit::textChanged, [&](const QString& t) {
            serialShown.emplace_back(t.toStdString(), host.messages().size());
        });
        host.expectMessage("NO 'MOVED DEAL' RECORDS FOR THIS SERIAL NUMBER.");
        find(w, "NEW SITE", " 77");
        QObject::disconnect(watch);
        std::string whileTold;
        for (const auto& [text, toldBefore] : serialShown)
            if (toldBefore < host.messages().size()) whileTold = text;
        EXPECT_EQ(whileTold, "77");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "NEW SITE");
        // The deal's first move record: its labels, its viewer.
        expectMovedViewer();
        expectDuplicate();
        find(w, "NEW SITE", "10");
        EXPECT_EQ(w.SerLab->text().toStdString(), "Move Record");
        EXPECT_EQ(w.DistLab->text().toStdString(), "To Site");
        EXPECT_EQ(w.InvLab->text().toStdString(), "Serial #");
        EXPECT_EQ(w.Site->text().toStdString(), "001");
        EXPECT_FALSE(w.MovNote->isHidden());
        confirm(ui::Answer::Ok);
        expectMovedViewer();  // the record that followed: the deal's other move record
        w.DeleteBtnClick();
        // The last record deleted: the first is shown.
        expectMovedViewer();
        find(w, "BOTTOM");
        EXPECT_EQ(w.Site->text().toStdString(), "002");
        confirm(ui::Answer::Ok);
        w.DeleteBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        EXPECT_EQ(w.SerLab->text().toStdString(), "Serial #");
        host.expectMessage("THERE ARE NO 'MOVED DEAL' RECORDS.");
        find(w, "NEW SITE", "10");
        host.expectMessage("NOT FOUND. PLEASE TRY AGAIN?");
        find(w, "99");
    });
    // The deal stays when its move records go.
    EXPECT_EQ(serialsAndGames(), (std::vector<std::pair<std::string, std::string>>{
                                     {"      10", "AB-1"}, {"      20", "AB-1"}, {"      20", "CD-2"}, {"      30", "AB-1"}}));
}

// A refused search puts the focus back in the box to mend, its text selected, so what the person
// types next replaces it there: the serial box after a blank serial, a serial not on file or a move
// record search with no move records at all; the invoice box (the moved deal's serial) after a move
// record search without it.
TEST_F(DealDeletes, ARefusedSearchGoesBackToTheBoxToMendWithItsTextSelected) {
    struct Case {
        const char* serial;
        const char* invoice;
        const char* told;
        bool inInvoice;        // the invoice box takes the focus, not the serial box
        const char* selected;  // the box's text, selected
        bool noMoveRecords;    // the move records are gone before the search
    };
    const Case cases[] = {
        {"", "", "NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.", false, "", false},
        {"99", "", "NOT FOUND. PLEASE TRY AGAIN?", false, "      99", false},
        {"NEW SITE", "", "NEED A NON-BLANK 'INVOICE' # (SERIAL #).", true, "", false},
        {"NEW SITE", "10", "THERE ARE NO 'MOVED DEAL' RECORDS.", false, "NEW SITE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serial) + "/" + c.invoice);
        if (c.noMoveRecords) {
            dbf::Table& t = dm->DealInfo;
            t.open();
            while (t.locate("SERIAL_NUM", "NEW SITE")) t.deleteRecord();
            t.close();
        }
        runDelete([&](TDeleteDealFrm& w) {
            w.SerialNum->setText(c.serial);
            w.Invoice->setText(c.invoice);
            // Find pressed by the mouse: the button has the focus when the search is refused.
            w.FindBtn->setFocus(Qt::MouseFocusReason);
            host.expectMessage(c.told);
            w.FindBtn->click();
            host.verifyAllConsumed();
            QLineEdit* field = c.inInvoice ? w.Invoice : w.SerialNum;
            ASSERT_EQ(QApplication::focusWidget(), field);
            EXPECT_EQ(field->selectedText().toStdString(), c.selected);
            QTest::keyClicks(QApplication::focusWidget(), "20");
            EXPECT_EQ(field->text().toStdString(), "20");
        });
    }
}

// The window as a person works it with the mouse and the keyboard: the serial box takes the focus,
// typed text in capitals and no longer than the stored field; the serial box trims what it holds when
// it is entered again; the arrows are pictures; Tab reaches the serial box and the buttons only; the
// buttons pressed page, delete and close; Enter or "+" on a button moves on.
TEST_F(DealDeletes, TheWindowWorkedWithTheMouseAndTheKeyboard) {
    host.expectModal("TDeleteDealFrm", [&](ui::Form& f) {
        auto& w = static_cast<TDeleteDealFrm&>(f);
        EXPECT_EQ(QApplication::focusWidget(), w.SerialNum);
        QTest::keyClicks(w.SerialNum, "12345678x");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "12345678");
        w.SerialNum->clear();
        QTest::keyClicks(w.Invoice, "abcdefghij");
        EXPECT_EQ(w.Invoice->text().toStdString(), "ABCDEFGHI");
        w.Invoice->clear();
        QTest::keyClicks(w.SerialNum, " bottom");
        w.OutBtn->setFocus(Qt::TabFocusReason);
        w.SerialNum->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.SerialNum->text().toStdString(), "BOTTOM");
        EXPECT_FALSE(w.UpBtn->icon().isNull());
        EXPECT_FALSE(w.DnBtn->icon().isNull());
        EXPECT_EQ(test::tabStops(w.SerialNum, 2), (std::vector<std::string>{"SerialNum", "FindBtn", "OutBtn"}));
        w.SerialNum->setText("20");
        w.SerialNum->setFocus(Qt::TabFocusReason);
        expectDuplicate();
        w.FindBtn->click();
        EXPECT_EQ(QApplication::focusWidget(), w.OutBtn);
        EXPECT_EQ(test::tabStops(w.SerialNum, 5),
                  (std::vector<std::string>{"SerialNum", "FindBtn", "UpBtn", "DnBtn", "DeleteBtn", "OutBtn"}));
        test::expectButtonKeysMoveOn(w, {w.FindBtn, w.UpBtn, w.DnBtn, w.DeleteBtn, w.OutBtn}, [&] {
            EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");
        });
        w.DnBtn->click();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        expectDuplicate();
        w.UpBtn->click();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "AB-1");
        confirm(ui::Answer::Ok);
        w.DeleteBtn->click();
        EXPECT_EQ(w.MfgForm->text().toStdString(), "CD-2");
        w.OutBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        return static_cast<int>(ui::mrCancel);
    });
    reg.DeleteDealFrm->ShowModal();
    host.verifyAllConsumed();
    EXPECT_EQ(deal("20", "CD-2").SITE, "001");
    EXPECT_EQ(serialsAndGames().size(), 5u);
}

// Each opening starts blank whatever the last one showed (here a move record: its labels, its note,
// the arrows and "Delete Record"), and closing lets go of the deal and game files. The arrows do
// nothing past either end of the file (the last record's viewer does not open again), and deleting
// the last deal on file brings the window back to its opening state.
TEST_F(DealDeletes, EachOpeningStartsBlankAndTheArrowsStopAtTheEnds) {
    const auto expectBlank = [](TDeleteDealFrm& w) {
        EXPECT_EQ(QApplication::focusWidget(), w.SerialNum);
        for (QLineEdit* e : {w.SerialNum, w.MfgForm, w.GameName, w.GameTypeBox, w.Site, w.DistLic, w.Invoice, w.DateRecd})
            EXPECT_EQ(e->text().toStdString(), "") << e->objectName().toStdString();
        EXPECT_EQ(w.SerLab->text().toStdString(), "Serial #");
        EXPECT_EQ(w.DistLab->text().toStdString(), "Dist.Lic");
        EXPECT_EQ(w.InvLab->text().toStdString(), "Invoice");
        for (QWidget* h : std::initializer_list<QWidget*>{w.DupNote, w.UpBtn, w.DnBtn, w.DeleteBtn, w.RtnNote, w.MovNote})
            EXPECT_TRUE(h->isHidden()) << h->objectName().toStdString();
    };
    runDelete([&](TDeleteDealFrm& w) {
        expectBlank(w);
        find(w, "top");
        w.UpBtnClick();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "      10");
        expectMovedViewer();
        find(w, "bottom");
        w.DnBtnClick();
        EXPECT_EQ(w.Site->text().toStdString(), "002");
        expectMovedViewer();
        expectDuplicate();
        find(w, "NEW SITE", "10");
        EXPECT_FALSE(w.MovNote->isHidden());
    });
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_FALSE(dm->GameInfo.active());
    runDelete([&](TDeleteDealFrm& w) { expectBlank(w); });
    // One deal left on file, then none.
    dbf::Table& t = dm->DealInfo;
    t.open();
    while (t.locate("SERIAL_NUM", "NEW SITE")) t.deleteRecord();
    for (const char* serial : {"      20", "      20", "      30"})
        if (t.findKey(serial)) t.deleteRecord();
    t.close();
    runDelete([&](TDeleteDealFrm& w) {
        find(w, "10");
        confirm(ui::Answer::Ok);
        w.DeleteBtnClick();
        expectBlank(w);
        // With no record on file, "TOP" and "BOTTOM" find nothing to show or delete, and a serial is
        // not found.
        for (const char* serial : {"top", "bottom", "10"}) {
            if (serial == std::string("10")) host.expectMessage("NOT FOUND. PLEASE TRY AGAIN?");
            find(w, serial);
            host.verifyAllConsumed();
            EXPECT_TRUE(w.DeleteBtn->isHidden()) << serial;
            EXPECT_TRUE(w.DnBtn->isHidden()) << serial;
            EXPECT_EQ(w.MfgForm->text().toStdString(), "") << serial;
        }
    });
    EXPECT_TRUE(records().empty());
}

// ---- finding moved and returned deals ----

class DealFinder : public DealMoves {
protected:
    void SetUp() override {
        DealMoves::SetUp();
        const std::string today = Date::today().toString(), yesterday = Date::today().addDays(-1).toString(),
                          before = Date::today().addDays(-2).toString();
        addDeal("1", "AB-1", "001", {{"DATE_OPEN", today}});
        addDeal("2", "AB-1", "001", {{"GAME_TYPE", "19"}, {"DATE_OPEN", today}});
        addDeal("3", "CD-2", "001", {{"GAME_COST", "60.00"}});
        // Move records: a pull-tab deal, a sports board and a raffle board.
        addDeal("NEW SITE", "AB-1", "001", {{"GAME_TYPE", "4"}, {"INVOICE", "       1"}, {"DIST_LIC", " 002"}, {"DATE_OPEN", today}});
        addDeal("NEW SITE", "CD-2", "001", {{"GAME_TYPE", "43"}, {"INVOICE", "       5"}, {"DIST_LIC", " 003"}, {"DATE_OPEN", yesterday}});
        addDeal("NEW SITE", "CD-2", "002", {{"GAME_TYPE", "53"}, {"INVOICE", "       6"}, {"DIST_LIC", " 001"},
                                            {"DATE_OPEN", today}, {"GAME_COST", "60.00"}});
        // Returned deals: pull-tabs, sports board, raffle board (recorded two days ago).
        addDeal("7", "AB-1", "001", {{"GAME_TYPE", "7"}, {"DATE_OPEN", yesterday}});
        addDeal("8", "CD-2", "001", {{"GAME_TYPE", "46"}, {"DATE_OPEN", today}});
        addDeal("9", "CD-2", "001", {{"GAME_TYPE", "56"}, {"DATE_OPEN", before}});
        addDeal("5", "CD-2", "003", {{"GAME_TYPE", "40"}});
    }
    struct Seen {
        std::string heading;
        std::vector<std::string> rows;  // kind and serial of each record browsed
        bool navigator = false;
        bool costShown = false;
    };
    // Runs `search` in the search window and walks the browser it opens to the end.
    Seen find(const std::function<void(TFindMovedFrm&)>& search) {
        Seen seen;
        host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
            auto& w = static_cast<TFindMovedFrm&>(f);
            host.expectModal("TFindMov2Frm", [&](ui::Form& b) {
                auto& browser = static_cast<TFindMov2Frm&>(b);
                seen.heading = browser.DCost->text().toStdString();
                seen.navigator = !browser.DBNavDeals->isHidden();
                seen.costShown = !browser.RCost->isHidden();
                const std::size_t count = std::stoul(seen.heading.substr(6));
                for (std::size_t i = 0; i < count; ++i) {
                    seen.rows.push_back(browser.GameTypeLab->text().toStdString() + " " +
                                        browser.SerialNum->text().trimmed().toStdString());
                    if (i + 1 < count) browser.DBNavDealsClick(true);
                }
                host.expectMessage("LAST OF THE DEAL RECORDS.");
                browser.DBNavDealsClick(true);
                return static_cast<int>(ui::mrCancel);
            });
            search(w);
            return static_cast<int>(ui::mrCancel);
        });
        main->FindMovedDealsbasedonCost1Click();
        host.verifyAllConsumed();
        return seen;
    }
    static void byCost(TFindMovedFrm& w, int type, const char* cost) {
        w.setFindType(type);
        w.DealCostEnter();
        w.DealCost->setText(cost);
        w.DealCostExit();
        w.ByCostBtnClick();
    }
};

TEST_F(DealFinder, MovedOrReturnedByDateFindsTheMoveAndReturnRecordsOfEveryFamily) {
    const Seen seen = find([](TFindMovedFrm& w) {
        EXPECT_TRUE(w.TypeMoved->isChecked());
        EXPECT_TRUE(w.TheForm->isHidden());
        w.ByDateBtnClick();
    });
    EXPECT_EQ(seen.heading, "Found 5");
    EXPECT_TRUE(seen.navigator);
    EXPECT_TRUE(seen.costShown);
    std::set<std::string> rows(seen.rows.begin(), seen.rows.end());
    EXPECT_EQ(rows, (std::set<std::string>{"Moved Deal Record. 1", "Moved Deal Record. 5", "Moved Deal Record. 6",
                                           "Returned Deal Record. 7", "Returned Deal Record. 8"}));
}

TEST_F(DealFinder, ByCostAndByForm) {
    // Move and return records of that cost, boards included.
    Seen seen = find([](TFindMovedFrm& w) { byCost(w, TFindMovedFrm::MovedOrReturned, "45"); });
    EXPECT_EQ(seen.heading, "Found 5 @ $45.00");
    EXPECT_FALSE(seen.costShown);
    std::set<std::string> rows(seen.rows.begin(), seen.rows.end());
    EXPECT_EQ(rows, (std::set<std::string>{"Moved Deal Record. 1", "Moved Deal Record. 5", "Returned Deal Record. 7",
                                           "Returned Deal Record. 8", "Returned Deal Record. 9"}));
    // The other records of that cost; a destroyed deal (19) is a regular deal record.
    seen = find([](TFindMovedFrm& w) { byCost(w, TFindMovedFrm::AnyGameType, "45.00"); });
    EXPECT_EQ(seen.heading, "Found 3 @ $45.00");
    rows = {seen.rows.begin(), seen.rows.end()};
    EXPECT_EQ(rows, (std::set<std::string>{"Regular Deal Record. 1", "Regular Deal Record. 2", "Regular Deal Record. 5"}));
    // By game after a search by cost: each record's cost, no cost in the heading.
    seen = find([](TFindMovedFrm& w) {
        byCost(w, TFindMovedFrm::AnyGameType, "99");  // none
        EXPECT_TRUE(w.mShowCost);
        w.setFindType(TFindMovedFrm::MfgForm);
        EXPECT_FALSE(w.TheForm->isHidden());
        EXPECT_EQ(w.DealCost->text().toStdString(), "0.00");
        w.TheForm->setText("cd-2");
        w.TheFormExit();
        w.ByFormBtnClick();
    });
    EXPECT_EQ(seen.heading, "Found 6");
    EXPECT_TRUE(seen.costShown);
}

TEST_F(DealFinder, NothingFoundAndOneFound) {
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        auto& w = static_cast<TFindMovedFrm&>(f);
        byCost(w, TFindMovedFrm::AnyGameType, "12.34");
        EXPECT_EQ(w.FoundLab->text().toStdString(), "None Found");
        host.expectMessage("IS NOT A COST");
        w.DealCostEnter();
        w.DealCost->setText("4x");
        w.DealCostExit();
        // One record: no navigator.
        host.expectModal("TFindMov2Frm", [&](ui::Form& b) {
            auto& browser = static_cast<TFindMov2Frm&>(b);
            EXPECT_TRUE(browser.DBNavDeals->isHidden());
            EXPECT_EQ(browser.GameTypeLab->text().toStdString(), "Moved Deal Record.");
            EXPECT_EQ(browser.RecordLab->text().toStdString(), "Date Move Recorded");
            EXPECT_EQ(browser.FromSite->text().toStdString(), "002");
            EXPECT_EQ(browser.ToSite->text().toStdString(), "001");
            EXPECT_EQ(browser.RCost->isHidden(), true);
            return static_cast<int>(ui::mrCancel);
        });
        byCost(w, TFindMovedFrm::MovedOrReturned, "60");
        return static_cast<int>(ui::mrCancel);
    });
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
    EXPECT_FALSE(dm->DealInfo.filtered());  // the search window's filter ends with it
}

// A cost refused as the search is asked for (the button clicked, or its key pressed, with the box still
// in hand) is told once and searches nothing: the deals of the cost read before are not shown for it.
TEST_F(DealFinder, ACostRefusedAtTheButtonSearchesNothing) {
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        auto& w = static_cast<TFindMovedFrm&>(f);
        w.TypeAny->click();
        w.DealCost->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.DealCost, "45");
        w.ByCostBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.mDealCost, amt("45"));
        w.DealCost->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.DealCost, "4x");
        host.expectMessage("'4x' IS NOT A COST");
        w.ByCostBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(w.FoundLab->text().toStdString(), "");
        EXPECT_EQ(w.focusWidget(), w.DealCost);
        EXPECT_EQ(w.DealCost->selectedText().toStdString(), "4x");
        // Mended, the search goes on with the cost now typed.
        QTest::keyClicks(w.DealCost, "99");
        w.ByCostBtn->click();
        EXPECT_EQ(w.FoundLab->text().toStdString(), "None Found");
        EXPECT_EQ(w.mDealCost, amt("99"));
        return static_cast<int>(ui::mrCancel);
    });
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
}

// The browser walked with its arrows over the records of one game: each record's kind, dates, form and
// cost; a code that is no deal, move or return keeps the kind texts of the record shown before; the
// ends are told; nothing moves as the records change; a double-click on the serial (and only there)
// opens the deal in the editor.
TEST_F(DealFinder, TheBrowserShowsEachRecordAndTellsTheEnds) {
    addDeal("21", "EF-3", "001", {{"GAME_TYPE", "0"}, {"DATE_SITE", "03/02/2024"}, {"DATE_OPEN", "03/03/2024"},
                                  {"DATE_CLOSE", "03/04/2024"}, {"GAME_COST", "12.5"}});
    addDeal("22", "EF-3", "001", {{"GAME_TYPE", "60"}});
    addDeal("23", "EF-3", "001", {{"GAME_TYPE", "8"}, {"DATE_OPEN", "03/05/2024"}, {"DATE_CLOSE", "03/06/2024"}});
    addDeal("NEW SITE", "EF-3", "003", {{"GAME_TYPE", "5"}, {"INVOICE", "      21"}, {"DIST_LIC", " 004"},
                                        {"DATE_OPEN", "03/07/2024"}, {"DATE_CLOSE", "03/08/2024"}});
    struct Shown {
        const char* serial;
        const char* kind;
        const char* recordLab;
        const char* movRtnLab;
        const char* opened;  // RecordDate
        const char* closed;  // RtnDate
        const char* from;    // "" and hidden but for a move record
        const char* to;
    };
    const Shown regular{"      21", "Regular Deal Record.", "Open Date", "Closed Date", "03/03/2024", "03/04/2024", "", ""};
    const Shown notADeal{"      22", "Regular Deal Record.", "Open Date", "Closed Date", nullptr, nullptr, "", ""};
    const Shown returned{"      23", "Returned Deal Record.", "Date Return Recorded", "Returned on Date", "03/05/2024",
                         "03/06/2024", "", ""};
    const Shown notADealAfterReturn{"      22", "Returned Deal Record.", "Date Return Recorded", "Returned on Date",
                                    nullptr, nullptr, "", ""};
    const Shown moved{"      21", "Moved Deal Record.", "Date Move Recorded", "Moved on Date", "03/07/2024",
                      "03/08/2024", "003", "004"};
    auto expectShown = [](TFindMov2Frm& b, const Shown& e) {
        SCOPED_TRACE(std::string(e.serial) + " " + e.kind);
        EXPECT_EQ(b.SerialNum->text().toStdString(), e.serial);
        EXPECT_EQ(b.GameTypeLab->text().toStdString(), e.kind);
        EXPECT_EQ(b.RecordLab->text().toStdString(), e.recordLab);
        EXPECT_EQ(b.MovRtnLab->text().toStdString(), e.movRtnLab);
        EXPECT_EQ(b.MfgForm->text().toStdString(), "EF-3");
        if (e.opened) EXPECT_EQ(b.RecordDate->text().toStdString(), e.opened);
        if (e.closed) EXPECT_EQ(b.RtnDate->text().toStdString(), e.closed);
        const bool move = *e.from != '\0';
        for (QWidget* w : {static_cast<QWidget*>(b.FromLab), static_cast<QWidget*>(b.FromSite),
                           static_cast<QWidget*>(b.ToLab), static_cast<QWidget*>(b.ToSite)})
            EXPECT_EQ(w->isHidden(), !move) << w->objectName().toStdString();
        EXPECT_EQ(b.FromSite->text().toStdString(), e.from);
        EXPECT_EQ(b.ToSite->text().toStdString(), e.to);
    };
    // Where the fields always shown and "E&xit" stand: the move's sites, the cost and the arrows shown or
    // hidden move none of them.
    const auto places = [](TFindMov2Frm& b) {
        QApplication::processEvents();
        std::vector<QRect> out;
        for (QWidget* w : std::initializer_list<QWidget*>{b.SerialNum, b.MfgForm, b.RecdDate, b.RecordDate,
                                                          b.RtnDate, b.CancelBtn})
            out.push_back(QRect(w->mapTo(&b, QPoint(0, 0)), w->size()));
        return out;
    };
    std::vector<QRect> regularPlaces;
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        auto& w = static_cast<TFindMovedFrm&>(f);
        host.expectModal("TFindMov2Frm", [&](ui::Form& form) {
            auto& b = static_cast<TFindMov2Frm&>(form);
            EXPECT_FALSE(b.mFromMov2);
            EXPECT_EQ(b.DCost->text().toStdString(), "Found 4");
            EXPECT_FALSE(b.DBNavDeals->isHidden());
            EXPECT_FALSE(b.RCost->isHidden());
            EXPECT_FALSE(b.CostLab->isHidden());
            EXPECT_EQ(b.focusWidget(), b.CancelBtn);
            EXPECT_FALSE(b.PriorBtn->icon().isNull());
            EXPECT_FALSE(b.NextBtn->icon().isNull());
            test::expectButtonKeysMoveOn(b, {b.PriorBtn, b.NextBtn, b.CancelBtn});
            expectShown(b, regular);
            EXPECT_EQ(b.RecdDate->text().toStdString(), "03/02/2024");
            EXPECT_EQ(b.RCost->text().toStdString(), "12.50");
            regularPlaces = places(b);
            b.NextBtn->click();
            expectShown(b, notADeal);
            EXPECT_EQ(b.RCost->text().toStdString(), "45.00");
            b.NextBtn->click();
            expectShown(b, returned);
            b.NextBtn->click();
            expectShown(b, moved);
            EXPECT_EQ(places(b), regularPlaces) << "a move record's sites shown";
            host.expectMessage("LAST OF THE DEAL RECORDS.\n\r\rClick 'OK' to continue.");
            b.NextBtn->click();
            expectShown(b, moved);
            b.PriorBtn->click();
            expectShown(b, returned);
            b.PriorBtn->click();
            expectShown(b, notADealAfterReturn);
            b.PriorBtn->click();
            expectShown(b, regular);
            host.expectMessage("FIRST OF THE DEAL RECORDS.\n\r\rClick 'OK' to continue.");
            b.PriorBtn->click();
            expectShown(b, regular);
            host.verifyAllConsumed();
            // A double-click elsewhere opens nothing; on the serial it opens the deal in the editor.
            QTest::mouseDClick(b.MfgForm, Qt::LeftButton);
            EXPECT_EQ(b.modalResult(), ui::mrNone);
            host.expectModal("TEditDealFrm", [&](ui::Form& e) {
                EXPECT_TRUE(b.mFromMov2);
                EXPECT_EQ(static_cast<TEditDealFrm&>(e).SerialNum->text().toStdString(), "      21");
                return static_cast<int>(ui::mrCancel);
            });
            QTest::mouseDClick(b.SerialNum, Qt::LeftButton);
            EXPECT_EQ(b.mForSerial, "      21");
            EXPECT_FALSE(b.mFromMov2);
            EXPECT_EQ(b.modalResult(), ui::mrOk);
            return b.modalResult();
        });
        w.setFindType(TFindMovedFrm::MfgForm);
        w.TheForm->setText("EF-3");
        w.TheFormExit();
        w.ByFormBtnClick();
        // By cost: the cost in the heading, not per record; one record, no arrows; "E&xit" closes.
        host.expectModal("TFindMov2Frm", [&](ui::Form& form) {
            auto& b = static_cast<TFindMov2Frm&>(form);
            EXPECT_EQ(b.DCost->text().toStdString(), "Found 1 @ $12.50");
            EXPECT_TRUE(b.DBNavDeals->isHidden());
            EXPECT_TRUE(b.RCost->isHidden());
            EXPECT_TRUE(b.CostLab->isHidden());
            expectShown(b, regular);
            EXPECT_EQ(places(b), regularPlaces) << "the cost and the arrows hidden";
            b.CancelBtn->click();
            EXPECT_EQ(b.modalResult(), ui::mrCancel);
            return b.modalResult();
        });
        byCost(w, TFindMovedFrm::AnyGameType, "12.50");
        return static_cast<int>(ui::mrCancel);
    });
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
}

// The search window worked with the mouse and the keyboard as a person works it: each opening starts
// on "Moved or Returned" with yesterday and tomorrow and nothing found; each kind enables its own
// fields and focuses its button; the cost typed is read as the person leaves its box; the form is
// typed in capitals; closing the calendar clears the cost; a search by cost or form sets both dates
// to today and leaves the focus on "&Cancel/Exit", which closes the window and its deals.
TEST_F(DealFinder, TheSearchWindowWorkedWithTheMouseAndTheKeyboard) {
    const Date today = Date::today();
    const auto browse = [&](const std::string& heading) {
        host.expectModal("TFindMov2Frm", [heading](ui::Form& b) {
            EXPECT_EQ(static_cast<TFindMov2Frm&>(b).DCost->text().toStdString(), heading);
            return static_cast<int>(ui::mrCancel);
        });
    };
    // Back from the browser, as the person clicks into the search window.
    const auto back = [](TFindMovedFrm& w) {
        w.activateWindow();
        QApplication::processEvents();
    };
    const auto enabled = [](TFindMovedFrm& w) {
        std::string out;
        for (QWidget* x : std::initializer_list<QWidget*>{w.DealCost, w.ByCostBtn, w.DatePicker, w.EndPicker,
                                                          w.ByDateBtn, w.TheForm, w.ByFormBtn})
            out += x->isEnabled() && !x->isHidden() ? '1' : '0';
        return out;
    };
    const auto opensAfresh = [&](TFindMovedFrm& w) {
        EXPECT_TRUE(w.TypeMoved->isChecked());
        EXPECT_EQ(w.DealCost->text().toStdString(), "0.00");
        EXPECT_EQ(w.mDealCost, core::Amount());
        EXPECT_EQ(w.FoundLab->text().toStdString(), "");
        EXPECT_EQ(ui::pickerDate(w.DatePicker), today.addDays(-1));
        EXPECT_EQ(ui::pickerDate(w.EndPicker), today.addDays(1));
        EXPECT_EQ(enabled(w), "11111" "00");
        EXPECT_EQ(w.focusWidget(), w.ByDateBtn);
    };
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        auto& w = static_cast<TFindMovedFrm&>(f);
        opensAfresh(w);
        EXPECT_EQ(w.DealCost->width(), ui::editWidthFor(w.DealCost, 10));
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        test::expectButtonKeysMoveOn(w, {w.ByCostBtn, w.ByDateBtn, w.CancelBtn});
        // Any game type by a cost typed: the cost is read as the box is left for its button.
        w.TypeAny->click();
        EXPECT_EQ(enabled(w), "11" "000" "00");
        EXPECT_EQ(w.focusWidget(), w.ByCostBtn);
        w.DealCost->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.DealCost->text().toStdString(), "");  // emptied on going in
        QTest::keyClicks(w.DealCost, "45");
        w.TypeMoved->setFocus(Qt::TabFocusReason);  // left for anywhere, the focus goes on to the button
        EXPECT_EQ(w.DealCost->text().toStdString(), "45.00");
        EXPECT_EQ(w.mDealCost, amt("45"));
        EXPECT_EQ(w.focusWidget(), w.ByCostBtn);
        browse("Found 3 @ $45.00");
        w.ByCostBtn->click();
        EXPECT_TRUE(w.mShowCost);
        EXPECT_EQ(ui::pickerDate(w.DatePicker), today);
        EXPECT_EQ(ui::pickerDate(w.EndPicker), today);
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        back(w);
        // None of an emptied cost (0.00); the note goes with the next choice of kind, of a date or of
        // the cost box.
        w.DealCost->setFocus(Qt::TabFocusReason);
        w.ByCostBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.DealCost->text().toStdString(), "0.00");
        w.ByCostBtn->click();
        EXPECT_EQ(w.FoundLab->text().toStdString(), "None Found");
        w.TypeMoved->click();
        EXPECT_EQ(enabled(w), "11111" "00");
        EXPECT_EQ(w.FoundLab->text().toStdString(), "");
        EXPECT_EQ(w.focusWidget(), w.ByDateBtn);
        w.ByCostBtn->click();
        EXPECT_EQ(w.FoundLab->text().toStdString(), "None Found");
        w.DealCost->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.FoundLab->text().toStdString(), "");
        QTest::keyClicks(w.DealCost, "99");
        w.ByCostBtn->setFocus(Qt::TabFocusReason);
        w.ByCostBtn->click();
        EXPECT_EQ(w.FoundLab->text().toStdString(), "None Found");
        emit w.DatePicker->calendarWidget()->clicked(QDate::currentDate());
        EXPECT_EQ(w.FoundLab->text().toStdString(), "");
        EXPECT_EQ(w.DealCost->text().toStdString(), "0.00");
        EXPECT_EQ(w.mDealCost, core::Amount());
        EXPECT_EQ(w.focusWidget(), w.ByDateBtn);
        browse("Found 5");
        ui::setPickerDate(w.DatePicker, today.addDays(-1));
        ui::setPickerDate(w.EndPicker, today.addDays(1));
        w.ByDateBtn->click();
        EXPECT_FALSE(w.mShowCost);
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        back(w);
        // By form: typed in capitals, read as the box is left for its button.
        w.DealCost->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.DealCost, "45");
        w.TypeForm->click();
        EXPECT_EQ(enabled(w), "00" "000" "11");
        EXPECT_EQ(w.DealCost->text().toStdString(), "0.00");
        EXPECT_EQ(w.mDealCost, core::Amount());
        EXPECT_EQ(w.focusWidget(), w.TheForm);
        QTest::keyClicks(w.TheForm, "cd-2 ");
        EXPECT_EQ(w.TheForm->text().toStdString(), "CD-2 ");
        w.TypeAny->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.focusWidget(), w.ByFormBtn);
        browse("Found 6");
        ui::setPickerDate(w.DatePicker, today.addDays(-1));
        w.ByFormBtn->click();
        EXPECT_EQ(ui::pickerDate(w.DatePicker), today);
        EXPECT_EQ(ui::pickerDate(w.EndPicker), today);
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        test::expectButtonKeysMoveOn(w, {w.ByFormBtn});
        back(w);
        // Choosing "by form" again starts on an empty form box.
        w.TypeForm->click();
        EXPECT_EQ(w.TheForm->text().toStdString(), "");
        w.TypeAny->click();
        w.DealCost->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.DealCost, "12");
        w.ByCostBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.mDealCost, amt("12"));
        w.CancelBtn->click();
        EXPECT_FALSE(w.isVisible());
        return w.modalResult();
    });
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_FALSE(dm->DealInfo.filtered());
    // A deal's edit left unsaved (as an error in a window opened from here leaves it) is given up as the
    // search window closes, not saved.
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        opensAfresh(static_cast<TFindMovedFrm&>(f));
        dbf::Table& t = dm->DealInfo;
        if (!t.active()) t.open();
        t.first();
        t.edit();
        t.field("GAME_COST").setString("1.23");
        return static_cast<int>(ui::mrCancel);
    });
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
    EXPECT_FALSE(dm->DealInfo.active());
    for (const data::DealInfoRecord& r : records()) EXPECT_NE(r.GAME_COST, amt("1.23")) << r.SERIAL_NUM;
}

// A double-click on a move record's serial opens the deal that was moved, and the browser closes.
TEST_F(DealFinder, TheSerialOfAMoveRecordOpensTheMovedDealInTheEditor) {
    host.expectModal("TFindMovedFrm", [&](ui::Form& f) {
        auto& w = static_cast<TFindMovedFrm&>(f);
        host.expectModal("TFindMov2Frm", [&](ui::Form& b) {
            auto& browser = static_cast<TFindMov2Frm&>(b);
            EXPECT_EQ(browser.SerialNum->text().toStdString(), "       6");
            host.expectModal("TEditDealFrm", [&](ui::Form& e) {
                auto& editor = static_cast<TEditDealFrm&>(e);
                EXPECT_TRUE(browser.mFromMov2);
                EXPECT_EQ(editor.SerialNum->text().toStdString(), "       6");
                EXPECT_EQ(editor.MfgForm->text().toStdString(), "AB-1");
                return static_cast<int>(ui::mrCancel);
            });
            browser.SerialNumDblClick();
            EXPECT_FALSE(browser.mFromMov2);
            EXPECT_EQ(browser.modalResult(), ui::mrOk);
            return browser.modalResult();
        });
        byCost(w, TFindMovedFrm::MovedOrReturned, "60");
        return static_cast<int>(ui::mrCancel);
    });
    addDeal("6", "AB-1", "001");
    main->FindMovedDealsbasedonCost1Click();
    host.verifyAllConsumed();
    EXPECT_TRUE(reg.dealDrillDowns.pending().empty());
}

}  // namespace

namespace {

// Recording a return, and undoing one, under both tables: the deal's record with its index entries is
// one save, whole or not at all, on a full disk at any change and after a stop at any change.
TEST_F(DealReturns, AReturnAndItsUndoingAreWholeOrNotAtAll) {
    addDeal("1", "AB-1", "001", {{"BOX", "B1"}});
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runReturn([&](TReturnDealFrm& w) {
                                        find(w, "1");
                                        w.DoRtnBtnClick();
                                        ui::setPickerDate(w.DateRtn, d("05/10/2024"));
                                        const test::Saving saving;
                                        w.RecRtnBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE RETURN OF DEAL #1 WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "deal return");
    EXPECT_EQ(deal("1", "AB-1").GAME_TYPE, 7);
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runReturn([&](TReturnDealFrm& w) {
                                        expectReturnedViewer();
                                        find(w, "1");
                                        const test::Saving saving;
                                        w.UnDoRtnBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE UNDOING OF THE RETURN OF DEAL #1 WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "undoing a deal's return");
    EXPECT_EQ(deal("1", "AB-1").GAME_TYPE, 1);
}

// A deletion and the pack that takes the record out of the file under both tables: the table with
// the deal or without it, never between, on a full disk at any change and after a stop at any change.
TEST_F(DealDeletes, ADeletionIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runDelete([&](TDeleteDealFrm& w) {
                                        find(w, "20");
                                        const test::Saving saving;
                                        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                                        w.DeleteBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF DEAL #20 WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "deal deletion (delete and pack)");
    EXPECT_EQ(recordsInFile(), 5);
}

}  // namespace
