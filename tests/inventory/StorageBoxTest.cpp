// The deals in a storage box: found by the box id from the menu, listed, opened in the deal editor
// (a deal taken out of the box leaves the list), and printed - over as many pages as the list needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <tuple>

#include "data/Records.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InBoxFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "support/ButtonKeys.h"

using namespace sitetest;

namespace {

class StorageBox : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        s.HEADING = "LAKESIDE LIONS GAMBLING";
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
    }
    void addDeal(int serial, const std::string& box, const datatest::Record& more = {}) {
        char text[9];
        std::snprintf(text, sizeof text, "%8d", serial);
        dm->DealInfo.open();
        datatest::Record r{{"SERIAL_NUM", text}, {"MANF_FORM", "AB-1"}, {"SITE", "001"}, {"DIST_LIC", "0012"},
                           {"INVOICE", "A100"}, {"DATE_SITE", "03/01/2024"}, {"DATE_OPEN", "03/02/2024"}, {"BOX", box}};
        r.insert(r.end(), more.begin(), more.end());
        datatest::appendRecord(dm->DealInfo, r);
        dm->DealInfo.close();
    }
    // The box window from the menu, `drive` inside the box question.
    void inBoxQuestion(const std::function<void(TInBoxFrm&)>& drive) {
        host.expectModal("TInBoxFrm", [&](ui::Form&) {
            drive(*reg.InBoxFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->FindDealsAssignedtoBoxes1Click();
    }
    void find(TInBoxFrm& q, const char* box) {
        q.BoxIDEnter();
        q.BoxID->setText(box);
        q.FindBtnClick();
    }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        ui::DataSource* ds = reg.InBox2Frm->DBGrid->dataSource();
        for (int r = 0; r < ds->rowCount(); ++r) out.push_back(ds->text(r, 0));
        return out;
    }
};

TEST_F(StorageBox, TheBoxIsFoundListedAndADealTakenOutInTheEditorLeavesIt) {
    addDeal(300, "B1");
    addDeal(100, " B1");  // stored with a leading blank: found by the id without it
    addDeal(200, "B2");
    addDeal(50, "B1");
    inBoxQuestion([&](TInBoxFrm& q) {
        host.expectMessage("We need a non-blank Box ID.");
        find(q, "  ");
        host.expectMessage("Sorry, none found. Try again?");
        find(q, "ZZ");
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            TInBox2Frm& list = *reg.InBox2Frm;
            EXPECT_EQ(list.BoxID->text().toStdString(), "B1");
            EXPECT_EQ(listed(), (std::vector<std::string>{"      50", "     100", "     300"}));  // serial order
            ui::DataSource* ds = list.DBGrid->dataSource();
            ds->moveToRow(1);
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                TEditDealFrm& edit = *reg.EditDealFrm;
                EXPECT_EQ(edit.SerialNum->text().toStdString(), "     100");
                EXPECT_TRUE(list.mFromInBox2);
                edit.Box->setText("");
                edit.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            list.DBGridDblClick();
            EXPECT_FALSE(list.mFromInBox2);
            EXPECT_EQ(listed(), (std::vector<std::string>{"      50", "     300"}));
            return static_cast<int>(ui::mrCancel);
        });
        find(q, "B1");
        EXPECT_FALSE(dm->DealInfo.filtered());  // the selection ends with the list
    });
}

// A window that walks the deals in the order they were recorded (the activity reports) leaves the
// deal file so; the box list still comes in serial order.
TEST_F(StorageBox, TheListIsInSerialOrderWhateverOrderTheDealFileWasLeftIn) {
    addDeal(300, "B1");
    addDeal(100, "B1");
    addDeal(200, "B1");
    dm->DealInfo.setIndexName("");
    inBoxQuestion([&](TInBoxFrm& q) {
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            EXPECT_EQ(listed(), (std::vector<std::string>{"     100", "     200", "     300"}));
            return static_cast<int>(ui::mrCancel);
        });
        find(q, "B1");
    });
}

// The box question and the list worked with the keyboard and the mouse: the box field takes the
// focus and is emptied on going in, takes five characters in capitals, the buttons' Enter and "+" move
// on; the list shows the box id trimmed, the serial, invoice and dates in their parts of the grid,
// with the focus on its first row; the navigator moves over the rows; a double click opens the row's
// deal, and none once the list is empty; "E&xit" and "&Cancel" close.
TEST_F(StorageBox, TheQuestionAndTheListWorkedWithTheKeyboardAndTheMouse) {
    addDeal(10, "B1");
    addDeal(20, "B1");
    addDeal(30, "B1");
    inBoxQuestion([&](TInBoxFrm& q) {
        EXPECT_EQ(q.focusWidget(), q.BoxID);
        EXPECT_EQ(q.BoxID->width(), ui::editWidthFor(q.BoxID, 5));
        test::expectButtonKeysMoveOn(q, {q.FindBtn, q.CancelBtn});
        q.BoxID->setText("OLD");
        q.FindBtn->setFocus(Qt::TabFocusReason);
        q.BoxID->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(q.BoxID->text().toStdString(), "");
        host.expectMessage("THIS FIELD TAKES AT MOST 5 CHARACTERS.");
        QTest::keyClicks(q.BoxID, "b1xyzw");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(q.BoxID->text().toStdString(), "B1XYZ");
        q.FindBtn->setFocus(Qt::TabFocusReason);
        q.BoxID->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(q.BoxID, " b1 ");
        EXPECT_EQ(q.BoxID->text().toStdString(), " B1 ");
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            TInBox2Frm& list = *reg.InBox2Frm;
            EXPECT_EQ(list.BoxID->text().toStdString(), "B1");
            EXPECT_EQ(list.BoxID->width(), ui::editWidthFor(list.BoxID, 5));
            ui::DBGrid& grid = *list.DBGrid;
            std::vector<std::string> heads;
            for (int c = 0; c < grid.model()->columnCount(); ++c)
                heads.push_back(grid.model()->headerData(c, Qt::Horizontal).toString().toStdString());
            EXPECT_EQ(heads, (std::vector<std::string>{"Serial #", "Invoice", "To-Site Date", "Deposit Date"}));
            list.resize(1000, list.height());
            QApplication::processEvents();
            const int total = grid.viewport()->width();
            EXPECT_GT(total, 800);
            EXPECT_EQ(grid.columnWidth(0), total / 5);
            EXPECT_EQ(grid.columnWidth(2), total / 4);
            EXPECT_EQ(grid.columnWidth(3), total / 4);
            EXPECT_EQ(grid.columnWidth(1), total - total / 5 - 2 * (total / 4));
            EXPECT_EQ(list.focusWidget(), &grid);
            EXPECT_EQ(grid.currentIndex().row(), 0);
            EXPECT_FALSE(list.mFromInBox2);
            test::expectButtonKeysMoveOn(list, {list.PrintBtn, list.CancelBtn});
            list.DBNav->press(ui::DBNavigator::Button::Last);
            EXPECT_EQ(grid.currentIndex().row(), 2);
            list.DBNav->press(ui::DBNavigator::Button::Prior);
            EXPECT_EQ(grid.currentIndex().row(), 1);
            // A double click on the row opens its deal; emptied of its box there, it leaves the list.
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                TEditDealFrm& edit = *reg.EditDealFrm;
                EXPECT_EQ(edit.SerialNum->text().toStdString(), "      20");
                edit.Box->setText("");
                edit.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            const QRect row = grid.visualRect(grid.model()->index(1, 0));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, row.center());
            host.verifyAllConsumed();
            EXPECT_EQ(list.mForSerial, "      20");
            EXPECT_EQ(listed(), (std::vector<std::string>{"      10", "      30"}));
            EXPECT_EQ(list.focusWidget(), &grid);
            list.CancelBtn->click();
            EXPECT_FALSE(list.isVisible());
            return list.modalResult();
        });
        q.FindBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(q.BoxID->text().toStdString(), "B1");
        EXPECT_FALSE(dm->DealInfo.filtered());
        EXPECT_EQ(q.focusWidget(), q.CancelBtn);
        EXPECT_TRUE(reg.dealDrillDowns.pending().empty());
        // A box none of whose deals is left: none opens on a double click.
        dbf::Table& t = dm->DealInfo;
        if (!t.active()) t.open();
        ASSERT_TRUE(t.locate("SERIAL_NUM", "      10"));
        t.edit();
        t.field("BOX").setString("B9");
        t.post();
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            TInBox2Frm& list = *reg.InBox2Frm;
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                reg.EditDealFrm->Box->setText("");
                reg.EditDealFrm->SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            list.DBGridDblClick();
            EXPECT_TRUE(listed().empty());
            list.DBGridDblClick();  // nothing left to open
            return static_cast<int>(ui::mrCancel);
        });
        q.activateWindow();  // back from the list, as the person clicks into the question
        QApplication::processEvents();
        q.BoxID->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(q.BoxID, "b9");
        q.FindBtn->click();
        host.verifyAllConsumed();
        host.expectMessage("Sorry, none found. Try again?");
        q.FindBtn->click();
        EXPECT_EQ(q.focusWidget(), q.CancelBtn);
        q.CancelBtn->click();
        EXPECT_FALSE(q.isVisible());
    });
}

TEST_F(StorageBox, ThePrintedListBreaksPagesUnderTheHeadingAndACancelledDialogPrintsNothing) {
    addDeal(1, "B7", {{"DATE_CLOSE", "04/05/2024"}, {"DATE_DEPOS", "04/06/2024"}});
    for (int serial = 2; serial <= 40; ++serial) addDeal(serial, "B7");
    inBoxQuestion([&](TInBoxFrm& q) {
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            TInBox2Frm& list = *reg.InBox2Frm;
            host.expectPrint(std::nullopt);
            list.PrintBtnClick();
            EXPECT_EQ(host.lastJob(), nullptr);
            list.DBNav->press(ui::DBNavigator::Button::Last);
            host.expectPrint(std::string("box.pdf"));
            list.PrintBtn->click();  // no message follows the print
            // The list stands again on its first deal, selected in the grid.
            EXPECT_EQ(data::DEALINFO::SERIAL_NUM.get(dm->DealInfo), "       1");
            EXPECT_EQ(list.DBGrid->currentIndex().row(), 0);
            return static_cast<int>(ui::mrCancel);
        });
        find(q, "B7");
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    // The grid of the page: a line of a sixth of an inch, a column of a twelfth, counted from the
    // left margin of six columns and from the first line two lines down.
    const print::GridOptions grid{50, 100, 300, 200, false};
    const std::string first = job->pageText(0, grid);
    const std::string second = job->pageText(1, grid);
    for (const std::string& page : {first, second}) {
        EXPECT_EQ(page.rfind("LAKESIDE LIONS GAMBLING\nLakeside Lions  (12345)", 0), 0u) << page;
        EXPECT_NE(page.find("Stored in Box B7"), std::string::npos);
        EXPECT_NE(page.find("Serial #   Dist. Invoice  #To-Site Date Site  Open  Date Closed DateDeposit Date"),
                  std::string::npos)
            << page;
    }
    EXPECT_NE(first.find("\n       1   0012   A100      03/01/2024  001   03/02/2024 04/05/2024  04/06/2024\n"),
              std::string::npos)
        << first;
    // Every row once, none lost at the page's end: 31 rows fit below the heading.
    int rows = 0;
    for (int serial = 1; serial <= 40; ++serial) {
        char text[9];
        std::snprintf(text, sizeof text, "%8d", serial);
        const bool onFirst = first.find(std::string("\n") + text + "   0012") != std::string::npos;
        const bool onSecond = second.find(std::string("\n") + text + "   0012") != std::string::npos;
        EXPECT_NE(onFirst, onSecond) << serial;
        EXPECT_EQ(onFirst, serial <= 31) << serial;
        rows += onFirst + onSecond;
    }
    EXPECT_EQ(rows, 40);

    // Where each piece stands, in dots at 600 an inch: a line L of 100, a column C of 50 from the left
    // margin of six columns, the first line two lines down. The organization and the box in bold, the
    // column heads a line and a half lower, each underlined by a rule 3 dots wide a line less a dot
    // below them; the rows from half a line lower, a line and a half apart.
    constexpr int L = 100, C = 50, M = 6 * C;
    const print::RecordedPage& page = job->pages()[0];
    const auto at = [&](const std::string& text) -> const print::TextRun* {
        for (const print::TextRun& t : page.texts)
            if (t.text == text) return &t;
        ADD_FAILURE() << "not printed: " << text;
        return nullptr;
    };
    const print::TextRun* org = at("Lakeside Lions  (12345)");
    const print::TextRun* box = at("Stored in Box B7");
    ASSERT_TRUE(org && box);
    EXPECT_EQ(org->x, M);
    EXPECT_EQ(box->x, M + 66 * C);
    EXPECT_EQ(box->y, org->y);
    EXPECT_TRUE(org->font.bold());
    EXPECT_TRUE(box->font.bold());
    const int heads = org->y + L * 3 / 2;
    for (const auto& [column, head] : std::vector<std::pair<int, std::string>>{
             {0, "Serial #"}, {11, "Dist."}, {17, "Invoice  #"}, {27, "To-Site Date"}, {40, "Site"},
             {46, "Open  Date"}, {57, "Closed Date"}, {68, "Deposit Date"}}) {
        const print::TextRun* t = at(head);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, M + column * C) << head;
        EXPECT_EQ(t->y, heads) << head;
        EXPECT_FALSE(t->font.bold()) << head;
    }
    std::vector<std::tuple<int, int, int, int>> rules;  // y, from, to (columns), pen
    for (const print::Rule& r : page.rules) rules.emplace_back(r.y1, (r.x1 - M) / C, (r.x2 - M) / C, r.penWidth);
    std::vector<std::tuple<int, int, int, int>> expected;
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{
             {0, 9}, {11, 15}, {17, 25}, {27, 36}, {40, 44}, {46, 55}, {57, 66}, {68, 78}})
        expected.emplace_back(heads + L - 1, from, to, 3);
    EXPECT_EQ(rules, expected);
    const int firstRow = heads + L - 1 + L / 2;
    for (const auto& [column, text] : std::vector<std::pair<int, std::string>>{
             {0, "       1"}, {11, "0012"}, {18, "A100"}, {28, "03/01/2024"}, {40, "001"}, {46, "03/02/2024"},
             {57, "04/05/2024"}, {69, "04/06/2024"}}) {
        const print::TextRun* t = at(text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, M + column * C) << text;
        EXPECT_EQ(t->y, firstRow) << text;
    }
    const print::TextRun* next = at("       2");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->y, firstRow + L * 3 / 2);
}

}  // namespace
