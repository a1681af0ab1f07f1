// Printing the standard forms of a month in one run: the forms the month checks, the order and number
// of the print runs, what is saved (Form G1, Worksheet E, the LG100F), a month whose Form G1 print is
// cancelled, and windows left with several months or initials by an earlier run from the menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "Lg100fFixture.h"
#include "gcb/SchedAFrm.h"
#include "gcb/SchedPFrm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "taxreturn/SchedBFrm.h"

using core::Date;

namespace {

class BatchPrint : public lg100ftest::Lg100fFixture {
protected:
    // The window from the menu, proposing March 2024, with `drive` inside it.
    void batch(const std::function<void(TSchedPFrm&)>& drive) {
        reg.SchedPFrm->clock = [] { return Date::fromYmd(2024, 4, 15); };
        host.expectModal("TSchedPFrm", [&](ui::Form&) {
            drive(*reg.SchedPFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->SelectFormsClick();
        host.verifyAllConsumed();
    }
    static std::vector<std::string> checked(const TSchedPFrm& w) {
        std::vector<std::string> out;
        for (QCheckBox* b : {w.G1box, w.SchedAbox, w.SchedBPbox, w.SchedBTbox, w.SchedBWbox, w.SchedBSbox, w.SchedBRBox,
                             w.SchedCDbox, w.SchedEbox, w.SchedFbox})
            if (b->isChecked()) out.push_back(b->text().toStdString());
        return out;
    }
};

TEST_F(BatchPrint, TheMonthChecksTheFormsItNeeds) {
    addDeal("1", {{"GAME_TYPE", "10"}});
    addDeal("2", {{"GAME_TYPE", "20"}, {"MANF_FORM", "CD-2"}});
    addDeal("3", {{"GAME_TYPE", "41"}, {"DATE_CLOSE", "04/02/2024"}});  // next month
    batch([&](TSchedPFrm& w) {
        EXPECT_EQ(w.caption(), " SELECT FORMS TO PRINT");
        EXPECT_EQ(w.MonthBox->currentIndex(), 2);
        EXPECT_EQ(w.YearBox->value(), 2024);
        EXPECT_EQ(checked(w), (std::vector<std::string>{"Form G1", "LG100A's", "Pulltabs", "Tipboards", "Worksheet-E",
                                                        "LG100F"}));
        EXPECT_EQ(w.mThisMon1st, Date::fromYmd(2024, 3, 1));
        EXPECT_EQ(w.mNextMon1st, Date::fromYmd(2024, 4, 1));
        EXPECT_EQ(w.mSiteCount, 2);  // 001 and 003; 002 is not active

        // April: the sports board only; an "SC" payment checks the LG100C.
        addCheck("SC", "04/20/2024", "50", {{"SITE", "000"}});
        w.MonthBox->setCurrentIndex(3);
        w.PeriodExit();
        EXPECT_EQ(checked(w), (std::vector<std::string>{"Form G1", "LG100A's", "Sports Boards", "LG100C",
                                                        "Worksheet-E", "LG100F"}));
    });
}

TEST_F(BatchPrint, ADestroyedDealAloneChecksNoFamilyAndJanuaryProposesDecember) {
    addDeal("1", {{"GAME_TYPE", "19"}, {"DATE_CLOSE", "12/10/2024"}});
    reg.SchedPFrm->clock = [] { return Date::fromYmd(2025, 1, 20); };
    host.expectModal("TSchedPFrm", [&](ui::Form&) {
        TSchedPFrm& w = *reg.SchedPFrm;
        EXPECT_EQ(w.MonthBox->currentIndex(), 11);
        EXPECT_EQ(w.YearBox->value(), 2024);
        EXPECT_FALSE(w.SchedBPbox->isChecked());
        return static_cast<int>(ui::mrCancel);
    });
    main->SelectFormsClick();
}

TEST_F(BatchPrint, StartPrintRunsEveryFormInOrderAndSaves) {
    addDeal("1", {{"GAME_TYPE", "10"}});
    addDeal("2", {{"GAME_TYPE", "20"}, {"MANF_FORM", "CD-2"}});
    addCheck("SC", "03/20/2024", "50", {{"SITE", "000"}, {"CHK_NUM", "77"}});
    dm->Report_C.open();
    datatest::appendRecord(dm->Report_C, {{"CHK_DATE", "03/20/2024"}, {"CHK_NUM", "77"}, {"CHK_AMT", "50"},
                                          {"STATE_CODE", "a(10)r"}, {"PAY_TO", "Food Shelf"}, {"SITE", "000"}});
    dm->Report_C.close();
    // Runs from the menu earlier left the LG100A and the Schedule B2 dialog on three months, initials and
    // progressive games, and both asking to stop between sites and showing their lists as from the menu.
    TSchedAFrm& a = *reg.SchedAFrm;
    ui::setTextOf(a.Months, "3");
    a.mFromMainCopy = true;
    TSchedBFrm& b = *reg.SchedBFrm;
    b.mFromMain = true;
    ui::setTextOf(b.Months, "3");
    b.IDbox->setChecked(true);
    ui::setTextOf(b.Initials, "AB");
    b.mID = "AB";
    b.ProgressBox->setChecked(true);

    batch([&](TSchedPFrm& w) {
        host.expectPrint(std::string());  // Form G1
        host.expectPrint(std::string());  // the LG100A of 001
        host.expectPrint(std::string());  // ... of 003
        host.expectPrint(std::string());  // pull-tabs, booth: 001 (003, bar-op and dispenser have none)
        host.expectPrint(std::string());  // tip boards, booth: 001
        host.expectPrint(std::string());  // LG100C
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        host.expectMessage("THE PRIOR MONTH YTD TOTALS NOT FOUND.");
        host.expectPrint(std::string());  // Worksheet E
        host.expectPrint(std::string());  // LG100F
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE\n\rAND YOU HAVE SAVED ANY RELATED INFORMATION.");
        w.PrintBtnClick();
        EXPECT_TRUE(w.ALab->isHidden());
        EXPECT_TRUE(w.BLab->isHidden());
    });
    ASSERT_EQ(host.jobs.size(), 8u);
    // One month on every form, no initials, plain games.
    EXPECT_EQ(a.mForMonths, 1);
    EXPECT_EQ(b.monthsCount(), 1);
    EXPECT_FALSE(b.IDbox->isChecked());
    EXPECT_TRUE(b.Initials->text().isEmpty());
    EXPECT_FALSE(b.ProgressBox->isChecked());
    EXPECT_NE(host.jobs[1]->pageText(0).find("Corner Bar"), std::string::npos);
    EXPECT_NE(host.jobs[2]->pageText(0).find("Legion Post"), std::string::npos);
    EXPECT_EQ(host.jobs[1]->pageText(0).find("for the period"), std::string::npos);
    EXPECT_NE(host.jobs[5]->pageText(0).find("Food Shelf"), std::string::npos);
    // Saved: the Form G1, Worksheet E after it, the LG100F (one row, one carry-over).
    dm->Spreader.open();
    dm->Spreader.setIndexName("MONTH");
    EXPECT_TRUE(dm->Spreader.findKey(date("03/31/2024")));
    dm->Spreader.close();
    EXPECT_EQ(records("6E", "03/31/2024").size(), 1u);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(records("29", "03/31/2024").size(), 1u);
}

TEST_F(BatchPrint, ACancelledFormG1LeavesTheLg100fRefusedAndNothingSaved) {
    batch([&](TSchedPFrm& w) {
        for (QCheckBox* box : {w.SchedAbox, w.SchedBPbox, w.SchedCDbox, w.SchedEbox}) box->setChecked(false);
        host.expectPrint(std::nullopt);  // Form G1
        host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rMARCH BEFORE DOING LG100F.");
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        w.PrintBtnClick();
    });
    EXPECT_TRUE(host.jobs.empty());
    dm->Spreader.open();
    EXPECT_EQ(dm->Spreader.recordCount(), 0);
    dm->Spreader.close();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(records("29", "03/31/2024").empty());
}

TEST_F(BatchPrint, NotSpecificDealsAreOnNoScheduleB2AndSportsBoardsRunBoothAndBarOp) {
    addDeal("1", {{"GAME_TYPE", "1"}});
    batch([&](TSchedPFrm& w) {
        EXPECT_TRUE(w.SchedBPbox->isChecked());
        for (QCheckBox* box : {w.G1box, w.SchedAbox, w.SchedCDbox, w.SchedEbox, w.SchedFbox}) box->setChecked(false);
        w.SchedBSbox->setChecked(true);  // by hand
        // Pull-tabs (booth, bar-op, dispenser) and sports boards (booth, bar-op) run over both active
        // sites, none with a deal of its type: nothing is printed and no site is told.
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        w.PrintBtnClick();
    });
    EXPECT_TRUE(host.jobs.empty());
}

// The Schedule B2s of the batch print only the sites that have closed deals of each type of
// operation; a site without any is passed over in silence while the forms window is open.
TEST_F(BatchPrint, ScheduleB2SitesWithoutDealsArePassedOverInSilence) {
    addDeal("1", {{"GAME_TYPE", "10"}});  // booth pull-tabs of 001
    batch([&](TSchedPFrm& w) {
        for (QCheckBox* box : {w.G1box, w.SchedAbox, w.SchedBTbox, w.SchedCDbox, w.SchedEbox, w.SchedFbox})
            box->setChecked(false);
        ASSERT_TRUE(w.SchedBPbox->isChecked());
        host.expectPrint(std::string());  // pull-tabs, booth: 001
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        w.PrintBtnClick();
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_NE(host.jobs[0]->pageText(0).find("Corner Bar"), std::string::npos);
}

}  // namespace
