// The deals in a storage box: found by the box id from the menu, listed, opened in the deal editor
// (a deal taken out of the box leaves the list), and printed - over as many pages as the list needs.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "data/Records.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InBoxFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"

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
    void addDeal(int serial, const std::string& box) {
        char text[9];
        std::snprintf(text, sizeof text, "%8d", serial);
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", text}, {"MANF_FORM", "AB-1"}, {"SITE", "001"},
                                              {"DIST_LIC", "0012"}, {"INVOICE", "A100"}, {"DATE_SITE", "03/01/2024"},
                                              {"DATE_OPEN", "03/02/2024"}, {"BOX", box}});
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

TEST_F(StorageBox, ThePrintedListBreaksPagesUnderTheHeadingAndACancelledDialogPrintsNothing) {
    for (int serial = 1; serial <= 40; ++serial) addDeal(serial, "B7");
    inBoxQuestion([&](TInBoxFrm& q) {
        host.expectModal("TInBox2Frm", [&](ui::Form&) {
            TInBox2Frm& list = *reg.InBox2Frm;
            host.expectPrint(std::nullopt);
            list.PrintBtnClick();
            EXPECT_EQ(host.lastJob(), nullptr);
            host.expectPrint(std::string("box.pdf"));
            list.PrintBtnClick();  // no message follows the print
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
    EXPECT_NE(first.find("\n       1   0012   A100      03/01/2024  001   03/02/2024\n"),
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
}

}  // namespace
