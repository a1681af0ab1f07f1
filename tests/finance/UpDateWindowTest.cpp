// The month-end update window driven as a person would, and used as a calculator by other windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

#include "Money.h"
#include "data/RecordEdit.h"
#include "finance/MonthEnd.h"
#include "finance/UpDateFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/TitleBar.h"
#include "support/DiskFaults.h"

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

// Records, at each hiding of a widget, how many messages the person had been shown.
struct HidingSeen : QObject {
    HidingSeen(QWidget* watched, const test::ScriptedHost& host) : host_(host) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) messagesBefore.push_back(host_.messages().size());
        return false;
    }
    std::vector<std::size_t> messagesBefore;

private:
    const test::ScriptedHost& host_;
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
        // The bar counts the run's steps from 10, showing, under the wait cursor.
        std::vector<int> steps;
        const auto counting = QObject::connect(w->ProgressBar, &QProgressBar::valueChanged, [&](int value) {
            if (value != 10) {
                EXPECT_TRUE(w->ProgressBar->isVisibleTo(w));
                EXPECT_NE(QApplication::overrideCursor(), nullptr);
            }
            steps.push_back(value);
        });
        host.expectMessage("YOUR BINGO INVENTORY FOR SITE (003) IS LESS THAN ZERO\n\rAT -40.00");
        host.expectMessage("THE UPDATE IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        w->BeginBtnClick();
        EXPECT_EQ(steps, (std::vector<int>{11, 12, 13, 14, 15}));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        steps.clear();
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
        EXPECT_EQ(steps, (std::vector<int>{10, 11, 12, 13, 14, 15})) << "counted again from 10";
        QObject::disconnect(counting);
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

// A disk that fails during the update: the person is told, as an error, that nothing was saved, and
// not that it is complete; the bar goes and the normal cursor comes back before the message; the
// window stays open, and "&Begin" pressed again on a sound disk saves the month.
TEST_F(UpDateWindow, AFullDiskIsToldAndBeginSavesTheMonthOnceTheDiskIsSound) {
    addStandardSites();
    fin("80", "000", day(11, 30, 2024), "1000.00");
    dm->closeAll();
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(11);
        w->YearBox->setValue(2024);
        HidingSeen hiding(w->ProgressBar, host);
        host.expectMessage("THE MONTH-END UPDATE WAS NOT SAVED, AND NOTHING WAS CHANGED");
        {
            test::FailingDisk disk(folder, 3);
            w->BeginBtnClick();
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_EQ(hiding.messagesBefore, (std::vector<std::size_t>{0})) << "the bar gone before the message";
        EXPECT_FALSE(w->ProgressBar->isVisibleTo(w));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(host.messages().size(), 1u);
        if (!host.messages().empty()) EXPECT_EQ(host.messages()[0].kind, ui::MsgKind::Error);
        EXPECT_EQ(w->modalResult(), ui::mrNone) << "the window stays open";
        host.expectMessage("THE UPDATE IS COMPLETE.");
        w->BeginBtnClick();
        EXPECT_EQ(hiding.messagesBefore, (std::vector<std::size_t>{0, 1})) << "the bar gone before the message";
        w->CancelBtnClick();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    EXPECT_EQ(countOn(day(12, 31, 2024)), 4) << "checking, savings, the start banks of 001 and 003";
    dm->CheckInfo.close();
}

// The sites left filtered by another window (active sites only) with none of them active: the
// organization's record is still on file, so the month is saved, not the licence asked for.
TEST_F(UpDateWindow, ASiteFilterLeftOnHidesNoLicense) {
    addSites({{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}},
              {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}}});
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(11);
        w->YearBox->setValue(2024);
        host.expectMessage("THE UPDATE IS COMPLETE.");
        w->BeginBtnClick();
        EXPECT_EQ(w->modalResult(), ui::mrNone) << "the window stays open";
        w->CancelBtnClick();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    EXPECT_GT(countOn(day(12, 31, 2024)), 0);
    dm->CheckInfo.close();
}

// The financial records, the invoices and the deals are opened as "&Begin" starts, as every window
// opens its tables: an index file gone missing is rebuilt and said, and the month is saved.
TEST_F(UpDateWindow, ALostIndexOfTheRecordsInvoicesOrDealsIsMendedAsTheUpdateBegins) {
    addStandardSites();
    fin("80", "000", day(11, 30, 2024), "1000.00");
    for (dbf::Table* t : {&dm->CheckInfo, &dm->Inv_Info, &dm->DealInfo}) {
        t->close();
        const std::string dbf = t->filePath();
        ASSERT_TRUE(std::filesystem::remove(dbf.substr(0, dbf.size() - 4) + ".mdx")) << dbf;
    }
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(11);
        w->YearBox->setValue(2024);
        for (int i = 0; i < 3; ++i) host.expectMessage("Found Database Error, Fixed.  Please try again.");
        host.expectMessage("THE UPDATE IS COMPLETE.");
        w->BeginBtnClick();
        w->CancelBtnClick();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    EXPECT_EQ(countOn(day(12, 31, 2024)), 4) << "checking, savings, the start banks of 001 and 003";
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

// The window as a person works it: the month first, a change of month or year sends the focus to
// "&Begin", Enter moves on, the buttons do what they say; the caption shows whole and the progress bar
// takes its place without moving anything; closing leaves the financial and invoice tables closed and
// unfiltered.
TEST_F(UpDateWindow, TheKeysButtonsAndPlacesOfTheWindow) {
    addStandardSites();
    host.expectModal("TUpDateFrm", [&](ui::Form&) {
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->focusWidget(), w->MonthBox);
        EXPECT_GE(w->width(), ui::titleBarWidth(w));
        QTest::keyClick(w->MonthBox, Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), w->YearBox);
        w->MonthBox->setFocus();
        QTest::keyClick(w->MonthBox, Qt::Key_Up);
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        w->MonthBox->setFocus();
        w->YearBox->stepBy(-1);
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);

        const auto places = [&] {
            std::vector<std::pair<std::string, QRect>> out;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c != w->ProgressBar && c->isVisible()) out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        const auto before = places();
        w->ProgressBar->show();
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << "the progress bar shows in room kept for it";
        w->ProgressBar->hide();

        w->MonthBox->setCurrentIndex(11);
        w->YearBox->setValue(2024);
        host.expectMessage("THE UPDATE IS COMPLETE.");
        w->BeginBtn->click();
        EXPECT_EQ(w->mPrevMonEnd, day(11, 30, 2024));
        EXPECT_EQ(w->mThisMon1st, day(12, 1, 2024));
        EXPECT_EQ(host.messages().size(), 1u);
        dm->CheckInfo.setFiltered(true);
        dm->Inv_Info.open();
        dm->Inv_Info.setFiltered(true);
        w->CancelBtn->click();
        EXPECT_NE(w->modalResult(), ui::mrNone) << "closed";
        w->hide();
        return ui::mrNone;
    });
    main->MenuUpdateAcctsClick();
    for (dbf::Table* t : {&dm->CheckInfo, &dm->Inv_Info}) {
        EXPECT_FALSE(t->active());
        EXPECT_FALSE(t->filtered());
    }
    EXPECT_EQ(countOn(day(12, 31, 2024)), 4) << "checking, savings, the start banks of 001 and 003";
}

// Each calculator fills every one of its own result fields: a month with one record for each kind.
TEST_F(UpDateWindow, EachCalculatorFillsItsResults) {
    addStandardSites();
    const struct {
        const char *code, *site;
        core::Date date;
        const char* amount;
    } records[] = {
        {"80", "000", day(2, 29), "500.00"},  {"80", "997", day(2, 29), "300.00"}, {"80", "996", day(2, 29), "200.00"},
        {"80", "001", day(2, 29), "400.00"},  {"87", "001", day(2, 29), "100.00"}, {"00", "001", day(3, 2), "1000.00"},
        {"90", "996", day(3, 3), "7.00"},     {"90", "997", day(3, 3), "11.00"},   {"87", "002", day(3, 4), "13.00"},
        {"SB", "001", day(3, 5), "17.00"},    {" A", "000", day(3, 5), "19.00"},   {"TX", "000", day(3, 5), "23.00"},
        {"1P", "000", day(3, 6), "29.00"},    {" B", "000", day(3, 6), "31.00"},   {" D", "000", day(3, 6), "37.00"},
        {" E", "000", day(3, 7), "41.00"},    {" F", "000", day(3, 7), "43.00"},   {" G", "000", day(3, 7), "47.00"},
        {" H", "000", day(3, 8), "53.00"},    {"SC", "000", day(3, 8), "59.00"},   {" K", "000", day(3, 8), "61.00"},
        {"1C", "001", day(3, 9), "70.00"},    {"90", "001", day(3, 9), "5.00"},    {"89", "R01", day(3, 1), "20.00"},
        {"22", "R01", day(3, 9), "32.50"},
        {"22", "003", day(3, 9), "40.00"},
    };
    for (const auto& r : records) fin(r.code, r.site, r.date, r.amount);
    dm->DealInfo.open();
    data::DealInfoRecord deal;
    deal.SITE = "001";
    deal.SERIAL_NUM = "A1";
    deal.DATE_DEPOS = day(3, 12);
    deal.AMOUNT_DEP = fintest::amt("250.00");
    deal.GAME_TYPE = 1;
    data::appendRecord(dm->DealInfo, deal);
    dm->DealInfo.close();

    w->mPrevMonEnd = day(2, 29);
    w->mThisMon1st = day(3, 1);
    w->mThisMonEnd = day(3, 31);
    w->mNextMon1st = day(4, 1);
    // Every result field holds a figure no calculation gives before its calculator runs.
    const auto poison = [&](const auto& fields) {
        for (const auto& f : fields) w->*f.first = fintest::amt("-999.99");
    };
    const std::pair<core::Amount TUpDateFrm::*, const char*> checking[] = {
        {&TUpDateFrm::mBegBal, "500.00"},    {&TUpDateFrm::mDeposits, "1000.00"}, {&TUpDateFrm::mChecks, "460.00"},
        {&TUpDateFrm::mEndBal, "1040.00"},   {&TUpDateFrm::mSaveBal, "300.00"},   {&TUpDateFrm::mETabBal, "207.00"},
        {&TUpDateFrm::mToSavings, "11.00"},  {&TUpDateFrm::mStartBanks, "13.00"}, {&TUpDateFrm::mSBand23, "17.00"},
        {&TUpDateFrm::mDistInvs, "19.00"},   {&TUpDateFrm::mTaxesFees, "23.00"},  {&TUpDateFrm::mPrizes, "29.00"},
        {&TUpDateFrm::mComp, "31.00"},       {&TUpDateFrm::mAdvert, "37.00"},     {&TUpDateFrm::mAcctg, "41.00"},
        {&TUpDateFrm::mMgrBond, "43.00"},    {&TUpDateFrm::mLocalGov, "47.00"},   {&TUpDateFrm::mRent, "53.00"},
        {&TUpDateFrm::mSchedC, "59.00"},     {&TUpDateFrm::mMisc, "61.00"},
    };
    poison(checking);
    w->CheckRegister();
    for (const auto& [field, amount] : checking) EXPECT_EQ(w->*field, fintest::amt(amount)) << amount;

    w->mTheSITE = "001";
    dm->CheckInfo.open();
    dm->CheckInfo.setIndexName("CHK_DATE");
    const std::pair<core::Amount TUpDateFrm::*, const char*> site[] = {
        {&TUpDateFrm::mBegBal, "400.00"},  {&TUpDateFrm::mSBBegBal, "100.00"}, {&TUpDateFrm::mDeposits, "1000.00"},
        {&TUpDateFrm::mBingo, "70.00"},    {&TUpDateFrm::mSBchgs, "17.00"},    {&TUpDateFrm::mOther, "5.00"},
        {&TUpDateFrm::mResults, "250.00"}, {&TUpDateFrm::mEndBal, "-275.00"},  {&TUpDateFrm::mSBEndBal, "117.00"},
    };
    poison(site);
    w->SiteAccount();
    for (const auto& [field, amount] : site) EXPECT_EQ(w->*field, fintest::amt(amount)) << amount;
    dm->CheckInfo.close();

    // The raffle tickets of site 001 ran short: said, and the inventory fields show it.
    w->mTheSITE = "R01";
    host.expectMessage("R01");
    w->RaffleInventory();
    EXPECT_EQ(w->mBegBal, core::Amount());
    EXPECT_EQ(w->mGoodsAdded, fintest::amt("20.00"));
    EXPECT_EQ(w->mGoodsUsed, fintest::amt("32.50"));
    EXPECT_EQ(w->mEndBal, fintest::amt("-12.50"));
    EXPECT_EQ(host.messages().size(), 1u);
    // Site 003 has no raffle tickets at all: nothing short, nothing said.
    w->mTheSITE = "R03";
    w->RaffleInventory();
    EXPECT_EQ(w->mEndBal, core::Amount());
    EXPECT_EQ(host.messages().size(), 1u);

    // Bingo paper used at site 003 with none on hand: said.
    w->mTheSITE = "003";
    w->mSiteCount = 1;
    host.expectMessage("YOUR BINGO INVENTORY FOR SITE (003) IS LESS THAN ZERO");
    w->BingoInventory();
    EXPECT_EQ(w->mGoodsUsed, fintest::amt("40.00"));
    EXPECT_EQ(host.messages().size(), 2u);

    // Every site's inventories written: both shortages said again, one bingo site sharing, the last
    // site computed (site 003's raffle tickets, none) standing in the fields.
    w->mSiteCount = 5;
    host.expectMessage("(003) IS LESS THAN ZERO");
    host.expectMessage("R01");
    w->SiteBingo();
    EXPECT_EQ(host.messages().size(), 4u);
    EXPECT_EQ(w->mSiteCount, 1);
    EXPECT_EQ(w->mTheSITE, "R03");
    EXPECT_EQ(w->mTheName, "Bingo Hall");
    EXPECT_EQ(w->mGoodsUsed, core::Amount());
    EXPECT_EQ(w->mEndBal, core::Amount());
}

}  // namespace
