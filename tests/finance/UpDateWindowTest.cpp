// The month-end update window driven as a person would, and used as a calculator by other windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "Money.h"
#include "data/RecordEdit.h"
#include "finance/MonthEnd.h"
#include "finance/UpDateFrm.h"
#include "masterdata/SiteFixture.h"

using namespace sitetest;

using fintest::day;

namespace {

class UpDateWindow : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        w = reg.UpDateFrm;
        ASSERT_NE(w, nullptr);
    }
    void fin(const char* code, const char* site, core::Date date, const char* amount) {
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        t.open();
        data::appendRecord(t, finance::monthEndRecord(code, site, date, fintest::amt(amount), "", "", "12345"));
        if (!wasOpen) t.close();
    }
    int countOn(core::Date date) {
        dbf::Table& t = dm->CheckInfo;
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next()) n += data::CHECKINF::CHK_DATE.get(t) == date ? 1 : 0;
        return n;
    }

    TUpDateFrm* w = nullptr;
};

TEST_F(UpDateWindow, TheMenuCommandOpensItOnLastMonth) {
    ASSERT_NE(main->menuItem("MenuUpdateAccts"), nullptr);
    EXPECT_TRUE(main->menuItem("MenuUpdateAccts")->isEnabled());
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        EXPECT_EQ(w->caption(), " UPDATE ACCOUNT BALANCES");
        EXPECT_EQ(w->MonthBox->currentText().toStdString(), core::Date::monthName(lastMonth.month()));
        EXPECT_EQ(w->YearBox->value(), lastMonth.year());
        EXPECT_TRUE(w->YearBox->isReadOnly());
        EXPECT_EQ(w->YearBox->minimum(), 1998);
        EXPECT_EQ(w->YearBox->maximum(), 2100);
        EXPECT_EQ(w->MonthBox->count(), 12);
        EXPECT_FALSE(w->ProgressBar->isVisibleTo(w));
        EXPECT_EQ(w->BeginBtn->text(), "&Begin");
        EXPECT_EQ(w->CancelBtn->text(), "E&xit");
        w->CancelBtnClick();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    EXPECT_FALSE(dm->CheckInfo.active());
}

TEST_F(UpDateWindow, BeginStoresTheMonthAndStaysOpenForAnother) {
    addStandardSites();  // 000, 001 active, 002 inactive, 003 active bingo
    fin("80", "000", day(11, 30, 2024), "1000.00");
    fin("00", "001", day(12, 3, 2024), "250.00");
    fin("22", "003", day(12, 20, 2024), "40.00");  // bingo paper used with none on hand
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(11);
        w->YearBox->setValue(2024);
        host.expectMessage("YOUR BINGO INVENTORY FOR SITE (003) IS LESS THAN ZERO\n\rAT -40.00");
        host.expectMessage("THE UPDATE IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        w->BeginBtnClick();
        EXPECT_FALSE(w->ProgressBar->isVisibleTo(w));
        EXPECT_EQ(w->ProgressBar->maximum(), 10 + 3 + 2) << "checking, savings, e-tab and the two active sites";
        EXPECT_EQ(w->ProgressBar->value(), w->ProgressBar->maximum());
        EXPECT_EQ(w->modalResult(), ui::mrNone) << "the window stays open";
        EXPECT_EQ(w->mThisMonEnd, day(12, 31, 2024));
        EXPECT_EQ(w->mNextMon1st, day(1, 1, 2025));
        EXPECT_EQ(w->mSBEndBal, core::Amount()) << "the last site's start bank";
        EXPECT_EQ(w->mTheSITE, "R03") << "the last inventory computed";
        EXPECT_EQ(w->mTheName, "Bingo Hall");
        // Another month in the same opening.
        w->MonthBox->setCurrentIndex(0);
        w->YearBox->setValue(2025);
        host.expectMessage("LESS THAN ZERO");
        host.expectMessage("THE UPDATE IS COMPLETE.");
        w->BeginBtnClick();
        w->CancelBtnClick();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    // Checking, savings, the start banks of 001 and 003, 003's bingo paper.
    EXPECT_EQ(countOn(day(12, 31, 2024)), 5);
    EXPECT_EQ(countOn(day(1, 31, 2025)), 5);
    dm->CheckInfo.setIndexName("CHK_DATE");
    ASSERT_NE(finance::findMonthEnd(dm->CheckInfo, "80", "000", day(1, 31, 2025)), 0);
    EXPECT_EQ(data::CHECKINF::CHK_AMT.get(dm->CheckInfo), fintest::amt("1250.00"));
    EXPECT_EQ(data::CHECKINF::CHAR_LIC.get(dm->CheckInfo), "12345");
    dm->CheckInfo.close();
}

TEST_F(UpDateWindow, WithoutSitesItAsksForTheLicenseAndCloses) {
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        host.expectMessage("PLEASE START WITH THE LICENSE INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.");
        w->BeginBtnClick();
        EXPECT_NE(w->modalResult(), ui::mrNone) << "closed";
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    EXPECT_EQ(countOn(day(12, 31, 2024)), 0);
    dm->CheckInfo.close();
}

TEST_F(UpDateWindow, OtherWindowsUseItsCalculatorsWithoutShowingIt) {
    addStandardSites();
    dm->Inv_Info.open();
    data::Inv_InfoRecord inv;
    inv.INV_DATE = day(3, 4);
    inv.SITE = "000";
    inv.BING_INV = true;
    inv.GAME_DUE = fintest::amt("100.00");
    data::appendRecord(dm->Inv_Info, inv);
    dm->Inv_Info.close();
    fin("80", "000", day(2, 29), "500.00");
    fin(" B", "000", day(3, 9), "75.00");

    w->mPrevMonEnd = day(2, 29);
    w->mThisMon1st = day(3, 1);
    w->mThisMonEnd = day(3, 31);
    w->mNextMon1st = day(4, 1);
    w->CheckRegister();
    EXPECT_EQ(w->mBegBal, fintest::amt("500.00"));
    EXPECT_EQ(w->mChecks, fintest::amt("75.00"));
    EXPECT_EQ(w->mComp, fintest::amt("75.00"));
    EXPECT_EQ(w->mEndBal, fintest::amt("425.00"));

    // The bingo summary's way: its own count of sites, plain shares, nothing written.
    w->mTheSITE = "003";
    w->mSiteCount = 3;
    w->BingoInventory();
    EXPECT_EQ(w->mGoodsAdded, fintest::amt("33.33"));
    EXPECT_EQ(w->mEndBal, fintest::amt("33.33"));

    // The Form G1 save's way: the whole month written, the one bingo site taking the whole invoice.
    w->SiteBingo();
    EXPECT_EQ(w->mSiteCount, 1);
    EXPECT_EQ(countOn(day(3, 31)), 1);
    dm->CheckInfo.close();
    EXPECT_TRUE(host.messages().empty());
}

}  // namespace
