// The site accounts: a site's account of a month against its records worked out by hand, every active
// site in turn, the printed account, and the deal editor opened on a listed deal.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "FinRecords.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "finance/MonthEndUpdate.h"
#include "finance/UpSites2Frm.h"
#include "finance/UpSitesFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"

using namespace sitetest;
using core::Date;

namespace {

Date d(int m, int day, int y = 2025) { return Date::fromYmd(y, m, day); }

class SiteAccounts : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        launcher = reg.UpSitesFrm;
        account = reg.UpSites2Frm;
        ASSERT_NE(launcher, nullptr);
        ASSERT_NE(account, nullptr);
        dm->GameInfo.open();
        data::GameInfoRecord g;
        g.MANF_FORM = "TIP-100";
        g.GAME_NAME = "Lucky Sevens Tipboard";
        g.NICK_NAME = "Lucky 7";
        data::appendRecord(dm->GameInfo, g);
        dm->GameInfo.close();
        deal("001", "  100001", "TIP-100", d(3, 1), d(3, 5), d(3, 6), "300.00", 2);
        deal("001", "  100002", "PULL-9", d(3, 2), d(3, 8), d(3, 9), "-40.00", 1);  // a loss
        deal("001", "  100003", "TIP-100", d(3, 20), d(3, 30), d(4, 1), "75.00", 20);  // deposited in April
        deal("003", "  300001", "TIP-100", d(3, 3), d(3, 9), d(3, 10), "100.00", 20);
        const auto add = [&](const char* code, const char* site, Date date, const char* amount) {
            fintest::addCheckInfo(dm->CheckInfo, code, site, date, amount, 0, "item");
        };
        add("80", "001", d(2, 28), "1000.00");
        add("1C", "001", d(3, 10), "250.00");
        add("9C", "001", d(3, 11), "60.00");
        add("00", "001", d(3, 12), "200.00");
        add("3A", "001", d(3, 13), "200.00");
        add("3B", "001", d(3, 14), "50.00");
        add("LC", "001", d(3, 15), "40.00");
        // A tip board deposit and its prizes paid from the bank: counted in and out of the deposits alike.
        add("7A", "001", d(3, 16), "30.00");
        add("7B", "001", d(3, 17), "30.00");
        add("00", "001", d(4, 2), "999.00");  // April
        add("00", "003", d(3, 12), "100.00");
        add("00", "000", d(3, 12), "555.00");
    }
    void deal(const char* site, const char* serial, const char* form, Date opened, Date closed, Date deposited,
              const char* amount, int gameType) {
        dm->DealInfo.open();
        data::DealInfoRecord r;
        r.SITE = site;
        r.SERIAL_NUM = serial;
        r.MANF_FORM = form;
        r.DATE_OPEN = opened;
        r.DATE_CLOSE = closed;
        r.DATE_DEPOS = deposited;
        r.AMOUNT_DEP = amt(amount);
        r.GAME_TYPE = gameType;
        r.CHAR_LIC = "12345";
        data::appendRecord(dm->DealInfo, r);
        dm->DealInfo.close();
    }
    // Opens the launcher from the menu for March 2025 and presses "&Begin" with the choices made by
    // `choose`; `inside` runs in the account window.
    void run(const std::function<void()>& choose, const std::function<void()>& inside, bool opens = true) {
        host.expectModal("TUpSitesFrm", [&](ui::Form&) {
            launcher->MonthBox->setCurrentIndex(2);
            launcher->YearBox->setValue(2025);
            choose();
            if (opens)
                host.expectModal("TUpSites2Frm", [&](ui::Form&) {
                    inside();
                    return ui::mrCancel;
                });
            launcher->BeginBtnClick();
            return ui::mrCancel;
        });
        main->menuItem("MenuSiteAccts")->trigger();
        host.verifyAllConsumed();
    }
    void oneSite(const char* site) {
        launcher->OneSiteItem->setChecked(true);
        launcher->ForSiteBoxClick();
        launcher->Site->setText(site);
        launcher->SiteExit();
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    std::vector<std::string> serials() {
        std::vector<std::string> out;
        ui::DataSource& ds = account->dataSource();
        for (int r = 0; r < ds.rowCount(); ++r) out.push_back(ds.text(r, 1));
        return out;
    }

    TUpSitesFrm* launcher = nullptr;
    TUpSites2Frm* account = nullptr;
};

TEST_F(SiteAccounts, ASitesAccountOfAMonthAgainstItsRecords) {
    EXPECT_TRUE(main->menuItem("MenuSiteAccts")->isEnabled());
    run([&] { oneSite("1"); },
        [&] {
            EXPECT_EQ(shown(launcher->Site), "001");
            EXPECT_EQ(shown(account->NowSite), "001");
            EXPECT_EQ(shown(account->NowName), "Corner Bar");
            EXPECT_EQ(shown(account->MonthBox), "March");
            EXPECT_EQ(serials(), (std::vector<std::string>{"  100001", "  100002"}));
            EXPECT_EQ(shown(account->Count), "2");
            EXPECT_EQ(shown(account->Results), "260.00");   // 300 less the loss of 40
            EXPECT_EQ(shown(account->BegBal), "1000.00");
            EXPECT_EQ(shown(account->Bingo), "250.00");
            EXPECT_EQ(shown(account->Other), "60.00");
            EXPECT_EQ(shown(account->SubTotal), "1570.00");
            EXPECT_EQ(shown(account->Deposits), "310.00");  // 200 + 200 - 50 - 40
            EXPECT_EQ(shown(account->EndBal), "1260.00");
            EXPECT_EQ(shown(account->GameName), "Lucky Sevens Tipboard");
            account->dataSource().moveToRow(1);
            account->ShowGameName();
            EXPECT_EQ(shown(account->GameName), "No Game Found");
            EXPECT_FALSE(account->NextSiteBtn->isVisibleTo(account));

            host.expectPrint(std::string("account.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            account->PrintThisBtnClick();
        });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    const std::string p = job->pageText(0, print::GridOptions{50, 100, 5 * 50, 2 * 100, false});
    for (const char* line : {
             "Corner Bar  (001)",
             "Game       Open       Closed     Deposit",
             "Name       Date        Date       Date       Deposit  Serial #",
             // The game's nick name, the dates at 10, 21 and 32, the deposit ending at 52, the serial
             // at 63 and the marks at 65.
             "Lucky 7   03/01/2025 03/05/2025 03/06/2025    300.00     100001  Tip",
             "PULL-9    03/02/2025 03/08/2025 03/09/2025    -40.00     100002  * see Checking",
             "            Account Summary Beginning        1000.00\n"
             "                            + Deal Results    260.00\n"
             "                            + Bingo           250.00\n"
             "                            + Raffles           0.00\n"
             "                            + Other deposit    60.00\n"
             "                            + Interest          0.00\n"
             "                            - Bank Charges      0.00\n"
             "                            Sub-Total        1570.00\n"
             "                            - In Checking     310.00\n"
             "                            Ending Balance   1260.00",
         })
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
    EXPECT_NE(job->findText("Site Account"), nullptr);
    EXPECT_NE(job->findText("for 12345"), nullptr);
    EXPECT_NE(job->findText("March 2025"), nullptr);
    EXPECT_NE(job->findText("Qvd 07/01"), nullptr);
}

// Two beginning balances on the previous month's last day: the account shows the first, while the
// month-end update carries the last forward.
TEST_F(SiteAccounts, TheFirstBeginningBalanceOfTheMonthEndCounts) {
    fintest::addCheckInfo(dm->CheckInfo, "80", "001", d(2, 28), "900.00", 0, "item");
    run([&] { oneSite("001"); },
        [&] {
            EXPECT_EQ(shown(account->BegBal), "1000.00");
            EXPECT_EQ(shown(account->EndBal), "1260.00");
        });
    dm->CheckInfo.open();
    const finance::MonthPeriod p = finance::MonthPeriod::of(2025, 3);
    EXPECT_EQ(finance::siteAccount(dm->CheckInfo, p, "001", core::Amount()).begBal, amt("900.00"));
    EXPECT_EQ(finance::siteAccount(dm->CheckInfo, p, "001", core::Amount(), finance::BeginningRecord::First).begBal,
              amt("1000.00"));
    dm->CheckInfo.close();
}

TEST_F(SiteAccounts, EveryActiveSiteInTurn) {
    run([&] {},
        [&] {
            EXPECT_EQ(shown(account->NowSite), "001");
            EXPECT_TRUE(account->NextSiteBtn->isVisibleTo(account));
            account->NextSiteBtnClick();  // 002 is not active
            EXPECT_EQ(shown(account->NowSite), "003");
            EXPECT_EQ(shown(account->Count), "1");
            EXPECT_EQ(shown(account->Deposits), "100.00");
            EXPECT_EQ(shown(account->BegBal), "0.00") << "no month-end record: 0";
            host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
            account->NextSiteBtnClick();
        });
    // Printing every site: one account per site with deposited deals, no completion message.
    run(
        [&] {
            launcher->PrintItem->setChecked(true);
            host.expectPrint(std::string("site1.pdf"));
            host.expectPrint(std::string("site3.pdf"));
            host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
        },
        [&] {});
    for (const std::string& m : {std::string("INFORMATION TO PRINTER COMPLETE")})
        for (const auto& shownMessage : host.messages()) EXPECT_EQ(shownMessage.text.find(m), std::string::npos);
    ASSERT_NE(host.lastJob(), nullptr);
    EXPECT_NE(host.lastJob()->findText("Bingo Hall  (003)"), nullptr) << "the last site's account";
}

TEST_F(SiteAccounts, PrintingEverySiteSkipsASiteWithoutDeposits) {
    dm->SiteInfo.open();
    datatest::appendRecord(dm->SiteInfo, {{"SITE", "004"}, {"NAME", "Quiet Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
    dm->SiteInfo.close();
    run(
        [&] {
            launcher->PrintItem->setChecked(true);
            host.expectPrint(std::string("site1.pdf"));
            host.expectPrint(std::string("site3.pdf"));
            host.expectMessage("NO DEPOSITED DEALS FOUND.");
            host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
        },
        [&] {});
}

TEST_F(SiteAccounts, RefusalsAndTheDealEditor) {
    run(
        [&] {
            oneSite("7");
            host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        },
        [] {}, false);
    EXPECT_EQ(shown(launcher->Site), "007");

    run([&] { oneSite("003"); },
        [&] {
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                EXPECT_TRUE(account->mFromAcct);
                EXPECT_EQ(account->mForSerial, "  300001");
                return ui::mrCancel;
            });
            account->WayGridDblClick();
            EXPECT_FALSE(account->mFromAcct) << "the set-up again";
            EXPECT_EQ(shown(account->Count), "1");
        });
}

}  // namespace
