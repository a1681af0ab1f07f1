// The site accounts: a site's account of a month against its records worked out by hand, every active
// site in turn, the printed account, and the deal editor opened on a listed deal.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "FinRecords.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "finance/MonthEndUpdate.h"
#include "finance/UpSites2Frm.h"
#include "finance/UpSitesFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"
#include "support/RefusedTyping.h"
#include "support/ButtonKeys.h"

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

    // The site's one deal, reached by the navigator's last button, shows its game and opens the game
    // editor and the deal editor like any row.
    run([&] { oneSite("003"); },
        [&] {
            account->WayNav->press(ui::DBNavigator::Button::Last);
            EXPECT_EQ(shown(account->GameName), "Lucky Sevens Tipboard");
            host.expectModal("TEditGameFrm", [&](ui::Form&) { return ui::mrCancel; });
            QTest::mouseDClick(account->GameName, Qt::LeftButton);
            host.verifyAllConsumed();
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                EXPECT_TRUE(account->mFromAcct);
                EXPECT_EQ(account->mForSerial, "  300001");
                return ui::mrCancel;
            });
            const QPoint row = account->WayGrid->visualRect(account->WayGrid->model()->index(0, 0)).center();
            QTest::mousePress(account->WayGrid->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(account->WayGrid->viewport(), Qt::LeftButton, {}, row);
            EXPECT_FALSE(account->mFromAcct) << "the set-up again";
            EXPECT_EQ(shown(account->Count), "1");
        });
}

// Each opening of the launcher: the twelve months with the month before this one chosen, in its year;
// every active site, on screen; the site box hidden at "000"; the focus on "&Begin", whatever the
// last opening left.
TEST_F(SiteAccounts, TheLauncherOpensOnLastMonthForEveryActiveSiteOnScreen) {
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        host.expectModal("TUpSitesFrm", [&](ui::Form&) {
            TUpSitesFrm& w = *launcher;
            EXPECT_EQ(w.MonthBox->count(), 12);
            EXPECT_EQ(w.MonthBox->itemText(0).toStdString(), "January");
            EXPECT_EQ(w.MonthBox->itemText(11).toStdString(), "December");
            EXPECT_EQ(w.MonthBox->currentIndex() + 1, lastMonth.month());
            EXPECT_EQ(w.YearBox->value(), lastMonth.year());
            EXPECT_TRUE(w.AllSitesItem->isChecked());
            EXPECT_TRUE(w.DisplayItem->isChecked());
            EXPECT_FALSE(w.PrintItem->isChecked());
            EXPECT_TRUE(w.Site->isHidden());
            EXPECT_TRUE(w.SiteQBtn->isHidden());
            EXPECT_EQ(shown(w.Site), "000");
            EXPECT_EQ(w.mTestSite, "000");
            EXPECT_EQ(w.focusWidget(), w.BeginBtn);
            // Choices the next opening does not keep.
            w.MonthBox->setCurrentIndex(lastMonth.month() % 12);
            w.YearBox->setValue(2001);
            w.PrintItem->click();
            w.OneSiteItem->click();
            w.Site->setText("3");
            w.SiteExit();
            return ui::mrCancel;
        });
        main->menuItem("MenuSiteAccts")->trigger();
        host.verifyAllConsumed();
    }
}

// The launcher worked with the mouse and the keyboard: "One    Site" shows the site box and its "?"
// with the focus in the box, which takes three capitals and is completed to three characters as it is
// left; "?" takes a site from the list; a month, display or print chosen sends the focus to "&Begin";
// Enter or "+" moves on from the box and the buttons without pressing them; "&Begin" hides "?" while
// the account window is open, then shows it again and puts the focus on the month.
TEST_F(SiteAccounts, TheLauncherWorkedWithTheMouseAndTheKeyboard) {
    host.expectModal("TUpSitesFrm", [&](ui::Form&) {
        TUpSitesFrm& w = *launcher;
        w.show();
        QApplication::processEvents();
        const auto places = [&] {
            std::vector<std::pair<std::string, QRect>> out;
            for (QWidget* c : std::initializer_list<QWidget*>{w.MonthBox, w.YearBox, w.PrintBox, w.ForSiteBox, w.AllSitesItem,
                                                              w.OneSiteItem, w.BeginBtn, w.ExitBtn})
                out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        const auto before = places();
        w.OneSiteItem->click();
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << "the site box and its \"?\" show in room kept for them";
        EXPECT_FALSE(w.Site->isHidden());
        EXPECT_FALSE(w.SiteQBtn->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), w.Site);
        w.Site->clear();
        QTest::keyClicks(w.Site, "r1");
        EXPECT_EQ(shown(w.Site), "R1");
        QTest::keyClick(w.Site, Qt::Key_Return);
        EXPECT_EQ(shown(w.Site), "0R1");
        EXPECT_EQ(w.mTestSite, "0R1");
        EXPECT_EQ(QApplication::focusWidget(), w.SiteQBtn);
        w.Site->setFocus(Qt::TabFocusReason);
        w.Site->end(false);
        test::expectTypingRefused(host, w.Site, "5", "TAKES AT MOST 3 CHARACTERS.");
        EXPECT_EQ(shown(w.Site), "0R1");

        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            EXPECT_EQ(picker.mTheSite, "0R1");
            picker.mTheSite = "003";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteQBtn->click();
        EXPECT_EQ(shown(w.Site), "003");
        EXPECT_EQ(w.mTestSite, "003");
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.Site->setText("1");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w.SiteQBtn->click();
        EXPECT_EQ(shown(w.Site), "1");
        EXPECT_EQ(w.mTestSite, "1");
        EXPECT_EQ(w.mTheSite, "");

        for (QRadioButton* item : {w.PrintItem, w.DisplayItem}) {
            w.Site->setFocus(Qt::TabFocusReason);
            item->click();
            EXPECT_EQ(w.focusWidget(), w.BeginBtn) << item->text().toStdString();
        }
        w.Site->setFocus(Qt::TabFocusReason);
        w.MonthBox->activated(2);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        const std::size_t opened = host.modalWindows().size();
        test::expectButtonKeysMoveOn(w, {w.SiteQBtn, w.BeginBtn, w.ExitBtn});
        w.Site->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Site, Qt::Key_Plus);
        EXPECT_EQ(w.focusWidget(), w.SiteQBtn);
        EXPECT_EQ(host.modalWindows().size(), opened) << "nothing pressed";

        // "&Begin" on site 1 of March 2025: the account of 001; "?" hidden meanwhile.
        w.MonthBox->setCurrentIndex(2);
        w.YearBox->setValue(2025);
        host.expectModal("TUpSites2Frm", [&](ui::Form&) {
            EXPECT_TRUE(w.SiteQBtn->isHidden());
            EXPECT_EQ(shown(account->NowSite), "001");
            EXPECT_EQ(shown(account->Count), "2");
            return ui::mrCancel;
        });
        w.BeginBtn->click();
        EXPECT_EQ(shown(w.Site), "001");
        EXPECT_FALSE(w.SiteQBtn->isHidden());
        EXPECT_EQ(w.focusWidget(), w.MonthBox);
        EXPECT_EQ(w.period().thisMon1st, d(3, 1));
        EXPECT_EQ(w.period().thisMonEnd, d(3, 31));

        // "All Active Sites" hides the box and "?" again.
        w.AllSitesItem->click();
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_TRUE(w.SiteQBtn->isHidden());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.ExitBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        w.hide();
        return ui::mrCancel;
    });
    main->menuItem("MenuSiteAccts")->trigger();
    host.verifyAllConsumed();
}

// "&Begin" with the site box at "000" works every active site, even with "One    Site" chosen; with no
// active site it warns and opens nothing. The organization's licence is taken for the heading, and
// closing leaves the tables it used and the settings closed and unfiltered and the deal rows' work
// table empty.
TEST_F(SiteAccounts, TheOrganizationsSiteIsEverySiteAndNoActiveSiteIsTold) {
    dbf::Table& org = siteRecord("000");
    data::SiteInfoRecord r = data::SiteInfoRecord::read(org);
    r.CHAR_LIC = "00777";
    data::postRecord(org, r);
    siteRecord("003");  // the sites left open on another site
    dm->FlagNote.open();  // and the settings left open by another window
    run([&] { oneSite("0"); },
        [&] {
            EXPECT_TRUE(launcher->AllSitesItem->isChecked());
            EXPECT_TRUE(launcher->mAllSites);
            EXPECT_EQ(launcher->mTheLic, "00777");
            EXPECT_EQ(shown(account->NowSite), "001");
            EXPECT_TRUE(account->NextSiteBtn->isVisibleTo(account));
            dm->CheckInfo.setFiltered(true);
        });
    EXPECT_TRUE(launcher->mGotSite);
    for (dbf::Table* t : {&dm->FlagNote, &dm->SiteInfo, &dm->DealInfo, &dm->CheckInfo, &dm->GameInfo, &dm->WayOut}) {
        EXPECT_FALSE(t->active()) << t->filePath();
        EXPECT_FALSE(t->filtered()) << t->filePath();
    }
    dm->WayOut.open();
    EXPECT_TRUE(dm->WayOut.isEmpty());
    dm->WayOut.close();

    for (const char* site : {"001", "003"}) {
        dbf::Table& t = siteRecord(site);
        data::SiteInfoRecord s = data::SiteInfoRecord::read(t);
        s.SITE_ACT = false;
        data::postRecord(t, s);
    }
    dm->SiteInfo.close();
    run([&] { host.expectMessage("NO SITES ARE MARKED AS ACTIVE."); }, [] {}, false);
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages().back().title, " Dudarore Vadadod");
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
    EXPECT_FALSE(launcher->mGotSite);

    // No site record at all, not even the organization's: told the same, with no licence taken.
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    run([&] { host.expectMessage("NO SITES ARE MARKED AS ACTIVE."); }, [] {}, false);
    EXPECT_FALSE(launcher->mGotSite);
    EXPECT_EQ(launcher->mTheLic, "");
}

// Each "&Begin" of one opening starts again from the organization record: after every active site was
// stepped through to the last, a second "&Begin" shows the first active site again and takes the
// organization's licence; and a site named by its number is found whether or not it is active, also
// after the site list ("?", which lists only the active sites) was opened.
TEST_F(SiteAccounts, EachBeginStartsFromTheOrganizationRecord) {
    dbf::Table& org = siteRecord("000");
    data::SiteInfoRecord r = data::SiteInfoRecord::read(org);
    r.CHAR_LIC = "00777";
    data::postRecord(org, r);
    dm->SiteInfo.close();
    host.expectModal("TUpSitesFrm", [&](ui::Form&) {
        TUpSitesFrm& w = *launcher;
        w.MonthBox->setCurrentIndex(2);
        w.YearBox->setValue(2025);
        for (int begin = 0; begin < 2; ++begin) {
            SCOPED_TRACE(begin);
            host.expectModal("TUpSites2Frm", [&](ui::Form&) {
                EXPECT_EQ(shown(account->NowSite), "001");
                EXPECT_EQ(w.mTheLic, "00777");
                account->NextSiteBtnClick();
                EXPECT_EQ(shown(account->NowSite), "003");
                host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
                account->NextSiteBtnClick();
                return ui::mrCancel;
            });
            w.BeginBtnClick();
            host.verifyAllConsumed();
        }

        w.OneSiteItem->click();
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w.SiteQBtn->click();
        w.Site->setText("2");
        host.expectMessage("NO DEPOSITED DEALS WERE FOUND.");
        host.expectModal("TUpSites2Frm", [&](ui::Form&) {
            EXPECT_EQ(shown(account->NowSite), "002");
            EXPECT_EQ(shown(account->NowName), "Closed Tavern");
            EXPECT_EQ(w.mTheLic, "00777");
            return ui::mrCancel;
        });
        w.BeginBtnClick();
        return ui::mrCancel;
    });
    main->menuItem("MenuSiteAccts")->trigger();
    host.verifyAllConsumed();
}

// The deal rows a run left in the work table are cleared as the launcher closes, also when the work
// table's index file has gone missing: it is rebuilt and said, as every window opens its tables.
TEST_F(SiteAccounts, TheWorkTableIsEmptiedAsTheLauncherClosesEvenWithItsIndexMissing) {
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "  100001"}, {"SITE", "001"}, {"AMOUNT_DEP", "300.00"}});
    dm->WayOut.close();
    const std::string table = dm->WayOut.filePath();
    ASSERT_TRUE(std::filesystem::remove(table.substr(0, table.size() - 4) + ".mdx"));
    host.expectModal("TUpSitesFrm", [&](ui::Form&) {
        launcher->ExitBtn->click();
        return ui::mrCancel;
    });
    host.expectMessage("Found Database Error, Fixed.");
    main->menuItem("MenuSiteAccts")->trigger();
    host.verifyAllConsumed();
    EXPECT_FALSE(dm->WayOut.active());
    dm->WayOut.open();
    EXPECT_TRUE(dm->WayOut.isEmpty());
    dm->WayOut.close();
}

}  // namespace
