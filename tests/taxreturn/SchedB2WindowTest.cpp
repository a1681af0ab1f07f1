// The Schedule B2 dialog and list window driven as a person would, from the main menu: the site
// box, the game type and operation choices, the months, the site walk, the totals shown and the deal
// editor opened on a listed deal.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/Text.h"
#include "inventory/EditDealFrm.h"
#include "platform/ui/Grid.h"
#include "taxreturn/B2Fixture.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"

using b2test::B2Fixture;

namespace {

class B2Windows : public B2Fixture {
protected:
    // Opens the dialog from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedBFrm&)>& drive) {
        host.expectModal("TSchedBFrm", [&](ui::Form&) {
            drive(*reg.SchedBFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedBClick();
        host.verifyAllConsumed();
    }
    // March 2024, one month.
    static void march(TSchedBFrm& d, int months = 1) {
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.Months->setText(QString::number(months));
    }
    std::string text(QLineEdit* e) { return e->text().toStdString(); }
};

TEST_F(B2Windows, SiteBoxPadsTheNumberAndAnEmptyBoxMeansAllSites) {
    addDeal("1");
    dialog([&](TSchedBFrm& d) {
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        d.ForSiteOne->setChecked(true);
        d.ForSiteBoxClick();
        EXPECT_FALSE(d.Site->isHidden());
        d.Site->setText("7");
        d.SiteExit();
        EXPECT_EQ(text(d.Site), "007");
        EXPECT_EQ(d.mTestSite, "007");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        d.BeginBtnClick();  // no site 007: the dialog stays
        d.Site->setText("");
        d.SiteExit();
        EXPECT_EQ(text(d.Site), "000");
        march(d);
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(text(w.NowSite), "001");  // the first active site
            EXPECT_EQ(w.SiteType->text().toStdString(), "Site Type(s): Booth & BarOp");
            EXPECT_FALSE(w.NextSiteBtn->isHidden());
            EXPECT_EQ(text(w.Count), "1");
            EXPECT_EQ(text(w.LSTotal), "-8.00");
            EXPECT_EQ(text(w.GameName), "Lucky Sevens");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        EXPECT_TRUE(d.mAllSites);
        EXPECT_TRUE(d.ForSiteAll->isChecked());
    });
}

TEST_F(B2Windows, SportsBoardsFromADispenserAreFoundAnywhere) {
    dialog([&](TSchedBFrm& d) {
        d.setGameTypeItem(3);
        d.GameTypeBoxClick();
        EXPECT_FALSE(d.ProgressBox->isEnabled());
        d.setPlayedInItem(2);
        host.expectMessage("Sports Boards and Dispensers, not yet!    Let's find ANY!");
        d.PlayedInBoxClick();
        EXPECT_EQ(d.playedInItem(), 3);
        march(d);
        host.expectMessage("NO DEALS OF THIS TYPE & OPERATION WERE FOUND.");
        host.expectModal("TSchedB2Frm", [&](ui::Form& w) {
            EXPECT_EQ(w.caption(), " Schedule B-2   for ALL OPERATIONS SPORTS BOARD GAMES");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        EXPECT_EQ(d.mGameType, 40);
    });
}

// Only pull-tabs are played from a dispenser: for every other family "Dispenser only" is answered by
// its own message and becomes "Find Any !!".
TEST_F(B2Windows, DispenserOnlyIsForPulltabsAndEveryOtherFamilyFindsAny) {
    struct Case {
        int gameTypeItem;
        const char* refusal;  // empty: the choice stands
    };
    const Case cases[] = {
        {0, ""},
        {1, "Tipboards and Dispensers, not yet!    Let's find ANY!"},
        {2, "Paddle Tickets and Dispensers, not yet!    Let's Find ANY!"},
        {3, "Sports Boards and Dispensers, not yet!    Let's find ANY!"},
        {4, "RaffleBoards and Dispensers, not yet!    Let's find ANY!"},
    };
    dialog([&](TSchedBFrm& d) {
        for (const Case& c : cases) {
            d.setPlayedInItem(3);
            d.setGameTypeItem(c.gameTypeItem);
            d.GameTypeBoxClick();
            d.setPlayedInItem(2);
            if (*c.refusal) host.expectMessage(c.refusal);
            d.PlayedInBoxClick();
            host.verifyAllConsumed();
            EXPECT_EQ(d.playedInItem(), *c.refusal ? 3 : 2) << c.gameTypeItem;
        }
    });
}

TEST_F(B2Windows, MonthsAreCheckedAndSetThePeriod) {
    addDeal("1", {{"DATE_CLOSE", "01/31/2024"}});
    addDeal("2", {{"DATE_CLOSE", "02/01/2024"}});
    dialog([&](TSchedBFrm& d) {
        d.MonthBox->setCurrentIndex(10);
        d.YearBox->setValue(2023);
        d.Months->setText("x");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        EXPECT_FALSE(d.MonthsExit());
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtnClick();  // refused: no window
        d.Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtnClick();
        d.Months->setText("3");
        host.expectModal("TSchedB2Frm", [&](ui::Form& f) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(w.mThisMon1st, core::Date::fromYmd(2023, 11, 1));
            EXPECT_EQ(w.mNextMon1st, core::Date::fromYmd(2024, 2, 1));
            EXPECT_EQ(w.mThisMonEnd, core::Date::fromYmd(2024, 1, 31));
            EXPECT_EQ(f.caption(), " Schedule B-2   for ALL OPERATIONS PULLTAB GAMES FOR 3 MONTHS FROM November 2023");
            EXPECT_EQ(w.dealCount(), 1);  // closed 01/31, not 02/01
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
}

TEST_F(B2Windows, NextSiteWalksTheActiveSitesAndClosesAfterTheLast) {
    addDeal("1");
    addDeal("2", {{"SITE", "003"}, {"DATE_CLOSE", "03/20/2024"}});
    addDeal("3", {{"SITE", "002"}});  // inactive site: never reached
    dialog([&](TSchedBFrm& d) {
        march(d);
        host.expectModal("TSchedB2Frm", [&](ui::Form& f) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(text(w.NowSite), "001");
            w.NextSiteBtnClick();
            EXPECT_EQ(text(w.NowSite), "003");
            EXPECT_EQ(text(w.NowName), "Legion Post");
            EXPECT_EQ(w.SiteType->text().toStdString(), "Site Type: Machines only");
            EXPECT_EQ(text(w.Count), "1");
            host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
            w.NextSiteBtnClick();
            EXPECT_FALSE(f.isShowingModal() && f.modalResult() == ui::mrNone);
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
    EXPECT_EQ(reg.SchedB2Frm->modalResult(), ui::mrOk);
}

TEST_F(B2Windows, DoubleClickOpensTheDealEditorOnTheRowAndRebuildsTheList) {
    addDeal("     501", {{"MANF_FORM", "CD-2"}, {"DATE_CLOSE", "03/03/2024"}, {"UNSOLD_TIC", "0"},
                          {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "150"}});
    addDeal("     500");
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.ForSiteOne->setChecked(true);
        d.Site->setText("1");
        d.SiteExit();
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(w.dealCount(), 2);
            dbf::Table& way = reg.dmForm->WayOut;
            way.first();
            way.next();  // the AB-1 deal, closed 03/10
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                TEditDealFrm& e = *reg.EditDealFrm;
                EXPECT_EQ(text(e.MfgForm), "AB-1");
                EXPECT_TRUE(w.mFromB2);
                e.Deposit->setText("500.00");
                emit e.Deposit->textEdited("500.00");
                e.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            host.expectMessage("REMINDER: IS THE DEPOSIT IN THE CHECK-REGISTER OK?");
            w.WayGridDblClick();
            EXPECT_FALSE(w.mFromB2);
            // The list was built again from the edited deal: 500 - 488 and CD-2's 150 - 150.
            EXPECT_EQ(text(w.Count), "2");
            EXPECT_EQ(text(w.LSTotal), "12.00");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
}

}  // namespace
