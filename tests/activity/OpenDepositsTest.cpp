// Open deals with deposits (TUpOpenDepFrm, TUpOpenDep2Frm, OpenDepositList) from the main menu: which
// deals are listed, the site's totals, the report date, all sites one after another, the deal editor
// from the list, and the printed list.
#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ActivityFixture.h"
#include "support/ButtonKeys.h"
#include "activity/OpenDepositList.h"
#include "activity/UpOpenDep2Frm.h"
#include "activity/UpOpenDepFrm.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"

using namespace activitytest;
using activity::OpenDepositList;

namespace {

TEST(OpenDepositList, TheReportDateAndTheFamilies) {
    const std::pair<const char*, const char*> dates[] = {{"03/05/2026", "04/01/2026"}, {"11/30/2026", "12/01/2026"},
                                                         {"12/21/2026", "12/01/2026"}, {"12/22/2026", "01/01/2027"},
                                                         {"01/31/2026", "02/01/2026"}};
    for (const auto& [today, proposed] : dates) EXPECT_EQ(OpenDepositList::reportDate(d(today)), d(proposed)) << today;
    // Every code of each family; a paddle ticket's printed row also shows its gross.
    const struct {
        int code;
        const char* text;
        bool paddle;
    } families[] = {
        {1, "Pulltabs", false},        {10, "Pulltabs", false},       {11, "Pulltabs", false},
        {21, "Pulltabs", false},       {2, "Tipboard", false},        {12, "Tipboard", false},
        {20, "Tipboard", false},       {22, "Tipboard", false},       {3, "Paddle Tickets", true},
        {13, "Paddle Tickets", true},  {23, "Paddle Tickets", true},  {30, "Paddle Tickets", true},
        {40, "E-Pulltabs", false},     {41, "E-Pulltabs", false},     {42, "E-Pulltabs", false},
        {50, "Raffle Boards", false},  {51, "Raffle Boards", false},  {52, "Raffle Boards", false},
        {0, "", false},                {4, "", false},                {31, "", false},
        {43, "", false},               {56, "", false},
    };
    for (const auto& f : families) {
        EXPECT_EQ(OpenDepositList::familyText(f.code), f.text) << f.code;
        EXPECT_EQ(OpenDepositList::isPaddle(f.code), f.paddle) << f.code;
    }
}

TEST(OpenDepositList, OnlyDealsWithADepositAreListedAndTotalled) {
    data::DealInfoRecord a, b, c;
    a.SERIAL_NUM = "       1";
    a.AMOUNT_DEP = amt("100.00");
    a.TAX_PRIZES = amt("70.00");
    b.SERIAL_NUM = "       2";  // no deposit
    b.TAX_PRIZES = amt("5.00");
    c.SERIAL_NUM = "       3";
    c.AMOUNT_DEP = amt("-20.00");  // a negative deposit is a deposit
    c.TAX_PRIZES = amt("1.00");
    const activity::OpenDepositListing l = OpenDepositList::list({a, b, c});
    ASSERT_EQ(l.rows.size(), 2u);
    EXPECT_EQ(l.rows[1].SERIAL_NUM, "       3");
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.prizeTotal, amt("71.00"));
    EXPECT_EQ(l.depositTotal, amt("80.00"));
}

class OpenDeposits : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        addDeal("11", "PT-2", "001", 1, {{"AMOUNT_DEP", "100.00"}, {"TAX_PRIZES", "600.00"}, {"DATE_OPEN", "02/02/2026"}});
        addDeal("12", "PT-1", "001", 10, {{"AMOUNT_DEP", "-5.00"}, {"TAX_PRIZES", "10.00"}});
        addDeal("13", "PT-1", "001", 1);  // no deposit
        addDeal("14", "PT-1", "001", 1, {{"AMOUNT_DEP", "50.00"}, {"DATE_CLOSE", "02/20/2026"}});  // closed
        addDeal("15", "SB-1", "001", 60, {{"AMOUNT_DEP", "50.00"}});  // a code of 60 and up
        addDeal("16", "PD-1", "004", 3, {{"AMOUNT_DEP", "30.00"}, {"TAX_PRIZES", "20.00"}});
        addDeal("17", "XX-9", "004", 51, {{"AMOUNT_DEP", "8.00"}});
        addDeal("18", "SB-1", "004", 41, {{"AMOUNT_DEP", "9.00"}});
    }
    // The launcher from the main menu; `drive` inside it.
    void run(const std::function<void(TUpOpenDepFrm&)>& drive) {
        host.expectModal("TUpOpenDepFrm", [&](ui::Form& f) {
            drive(static_cast<TUpOpenDepFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuOpenDepositsClick();
        host.verifyAllConsumed();
    }
    // One site typed into the launcher, the list driven by `list`.
    void listSite(TUpOpenDepFrm& w, const char* site, const std::function<void(TUpOpenDep2Frm&)>& list) {
        w.setSiteItem(1);
        w.SiteBoxClick();
        w.Site->setText(site);
        w.SiteExit();
        host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
            list(static_cast<TUpOpenDep2Frm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
    }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        dbf::Table& t = dm->WayOut;
        for (t.first(); !t.eof(); t.next()) out.push_back(core::trimmed(data::WAYOUT::SERIAL_NUM.get(t)));
        return out;
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    // Where each named control of a window shows: "x,y wxh".
    using Places = std::map<std::string, std::string>;
    static Places places(QWidget& w) {
        const auto place = [&](QWidget* c) {
            const QPoint at = c->mapTo(&w, QPoint(0, 0));
            return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(c->width()) + "x" +
                   std::to_string(c->height());
        };
        Places out;
        for (QWidget* c : w.findChildren<QWidget*>())
            if (!c->objectName().isEmpty() && c->isVisibleTo(&w)) out[c->objectName().toStdString()] = place(c);
        return out;
    }
};

TEST_F(OpenDeposits, OneSiteListsItsOpenDealsWithADeposit) {
    run([&](TUpOpenDepFrm& w) {
        EXPECT_TRUE(w.Site->isHidden());
        listSite(w, "1", [&](TUpOpenDep2Frm& l) {
            EXPECT_EQ(shown(l.NowSite), "001");
            EXPECT_EQ(shown(l.NowName), "Corner Bar");
            EXPECT_TRUE(l.NextSiteBtn->isHidden());
            // In game order: PT-1 before PT-2.
            EXPECT_EQ(listed(), (std::vector<std::string>{"12", "11"}));
            EXPECT_EQ(shown(l.Count), "2");
            EXPECT_EQ(shown(l.PrizeTotal), "610.00");
            EXPECT_EQ(shown(l.DepTotal), "95.00");
            EXPECT_EQ(shown(l.GameName), "PULL ONE");
            l.NavNext->click();
            EXPECT_EQ(shown(l.GameName), "PULL TWO");
            // The row's "Date Opened" is the deal's opening date.
            EXPECT_EQ(data::WayOutRecord::read(dm->WayOut).DATE_OPEN, d("02/02/2026"));
            EXPECT_EQ(ui::pickerDate(l.RptDate), OpenDepositList::reportDate(core::Date::today()));
        });
        EXPECT_EQ(w.mTestSite, "001");
        EXPECT_EQ(w.mTheOrg, "Lakeside Lions");
        EXPECT_FALSE(w.mAllSites);
        // A site not on file: the list is not shown.
        w.Site->setText("9");
        w.SiteExit();
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        w.BeginBtnClick();
    });
    dm->WayOut.open();
    EXPECT_EQ(dm->WayOut.recordCount(), 0);  // closing the launcher empties the list
}

// The list of a site's open deals leaves the deal table as it found it, showing every deal, for the
// windows and reports that read it after.
TEST_F(OpenDeposits, ASitesListLeavesTheDealTableShowingEveryDeal) {
    EXPECT_EQ(activity::openDealsAtSite(*dm, "004").size(), 3u);
    dbf::Table& t = dm->DealInfo;
    int deals = 0;
    for (t.first(); !t.eof(); t.next()) ++deals;
    EXPECT_EQ(deals, 8);
}

TEST_F(OpenDeposits, AllSitesOneAfterAnotherUntilTheLast) {
    run([&](TUpOpenDepFrm& w) {
        host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
            auto& l = static_cast<TUpOpenDep2Frm&>(f);
            EXPECT_EQ(shown(l.NowSite), "001");
            EXPECT_FALSE(l.NextSiteBtn->isHidden());
            host.expectMessage("NO OPEN DEALS WITH DEPOSITS WERE FOUND.");
            l.NextSiteBtnClick();  // 002 is inactive: 003
            EXPECT_EQ(shown(l.NowSite), "003");
            EXPECT_EQ(shown(l.Count), "0");
            l.NextSiteBtnClick();
            EXPECT_EQ(shown(l.NowSite), "004");
            EXPECT_EQ(listed(), (std::vector<std::string>{"16", "18", "17"}));
            host.expectMessage("NO OPEN DEALS WITH DEPOSITS WERE FOUND.");
            l.NextSiteBtnClick();
            host.expectMessage("THIS IS THE LAST ACTIVE SITE.");
            l.NextSiteBtnClick();
            EXPECT_NE(l.modalResult(), ui::mrNone);  // the list window closed
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        EXPECT_TRUE(w.mAllSites);
        // "&Locate Any" again, after the list left off at its end or at a site: the walk starts again
        // from the first active site, under the organization's name.
        for (int stop : {0, 1}) {
            host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
                auto& l = static_cast<TUpOpenDep2Frm&>(f);
                EXPECT_EQ(shown(l.NowSite), "001") << stop;
                if (stop == 1) {
                    host.expectMessage("NO OPEN DEALS WITH DEPOSITS WERE FOUND.");
                    l.NextSiteBtnClick();
                    EXPECT_EQ(shown(l.NowSite), "003");
                }
                return static_cast<int>(ui::mrCancel);
            });
            w.BeginBtnClick();
            EXPECT_EQ(w.mTheOrg, "Lakeside Lions");
        }
    });
}

TEST_F(OpenDeposits, ADealClosedInTheEditorLeavesTheList) {
    run([&](TUpOpenDepFrm& w) {
        listSite(w, "001", [&](TUpOpenDep2Frm& l) {
            dm->WayOut.last();  // deal 11
            host.expectModal("TEditDealFrm", [&](ui::Form& f) {
                EXPECT_TRUE(l.mFromUpOpen);
                auto& editor = static_cast<TEditDealFrm&>(f);
                EXPECT_EQ(editor.SerialNum->text().toStdString(), "      11");
                // Closed in the editor, the deal record written as the editor saves.
                dbf::Table& deals = dm->DealInfo;
                data::DealInfoRecord r = data::DealInfoRecord::read(deals);
                r.DATE_CLOSE = d("03/01/2026");
                data::postRecord(deals, r);
                return static_cast<int>(ui::mrCancel);
            });
            l.WayGridDblClick();
            EXPECT_FALSE(l.mFromUpOpen);
            EXPECT_EQ(l.mForSerial, "      11");
            EXPECT_EQ(listed(), (std::vector<std::string>{"12"}));
            EXPECT_EQ(shown(l.Count), "1");
            EXPECT_EQ(shown(l.NowSite), "001");
        });
    });
}

TEST_F(OpenDeposits, ThePrintedListNamesEachFamily) {
    run([&](TUpOpenDepFrm& w) {
        listSite(w, "004", [&](TUpOpenDep2Frm& l) {
            ui::setPickerDate(l.RptDate, d("04/01/2026"));
            host.expectPrint(std::nullopt);
            l.PrintThisBtnClick();
            host.expectPrint(std::string("open.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            l.PrintThisBtnClick();
        });
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    const std::string page = job->pageText(0);
    for (const char* part : {"Open Deals with Deposits", "for 12345", "Not closed as of 04/01/2026",
                             "Site Name: Booth Hall  (004)", "Paddle Tickets", "Gross  $ 50.00", "E-Pulltabs",
                             "Raffle Boards", "No Game", "Site Total", "Qvd  07/01"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    EXPECT_EQ(page.find("SportsBoards"), std::string::npos) << page;
    // The deposit total ends at column 63 (5 columns of 50 dots of margin at 600 dpi).
    const print::TextRun* total = job->findText("47.00");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x + 5 * 50, (5 + 63) * 50);
}

TEST_F(OpenDeposits, ALongListGoesOnOnANewPageWithItsHeading) {
    for (int i = 0; i < 25; ++i)
        addDeal(std::to_string(100 + i).c_str(), "PT-1", "003", 1, {{"AMOUNT_DEP", "1.00"}});
    run([&](TUpOpenDepFrm& w) {
        listSite(w, "003", [&](TUpOpenDep2Frm& l) {
            host.expectPrint(std::string("long.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            l.PrintThisBtnClick();
        });
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_EQ(job->pageCount(), 2);
    EXPECT_NE(job->pageText(0).find("Qvd  07/01"), std::string::npos);
    const std::string second = job->pageText(1);
    EXPECT_NE(second.find("Open Deals with Deposits"), std::string::npos) << second;
    EXPECT_NE(second.find("Site Total"), std::string::npos) << second;
    EXPECT_NE(second.find("25.00"), std::string::npos) << second;
}

// The launcher's site choice: all active sites as it opens; one site typed (padded to three digits) or
// picked with "?"; "000" typed for one site lists all sites; each opening starts afresh.
TEST_F(OpenDeposits, TheLauncherTakesAllSitesOrOneSiteTypedOrPicked) {
    auto hidden = [](TUpOpenDepFrm& w) { return w.Site->isHidden() && w.SiteBtn->isHidden(); };
    auto shownBoth = [](TUpOpenDepFrm& w) { return !w.Site->isHidden() && !w.SiteBtn->isHidden(); };
    auto pick = [&](const char* site) {
        host.expectModal("TSelSiteNumFrm", [site](ui::Form& f) {
            static_cast<TSelSiteNumFrm&>(f).mTheSite = site;
            return static_cast<int>(ui::mrOk);
        });
    };
    // Typed into the site box, then the focus moved on to "&Locate Any" as Tab moves it.
    auto type = [](TUpOpenDepFrm& w, const char* text) {
        w.Site->setFocus(Qt::TabFocusReason);
        w.Site->setText(text);
        w.BeginBtn->setFocus(Qt::TabFocusReason);
    };
    run([&](TUpOpenDepFrm& w) {
        auto* all = w.findChild<QRadioButton*>("SiteAll");
        auto* one = w.findChild<QRadioButton*>("SiteOne");
        EXPECT_EQ(w.siteItem(), 0);
        EXPECT_TRUE(all->isChecked());
        EXPECT_TRUE(hidden(w));
        EXPECT_EQ(shown(w.Site), "000");
        EXPECT_EQ(w.mTestSite, "000");
        EXPECT_EQ(ui::typedWidthOf(w.Site), 3);
        QApplication::processEvents();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        const Places before = places(w);
        // "One    Site" shows the site box and "?" and puts the focus in the box; all sites hides them
        // and puts the focus on "&Locate Any", wherever it stood. Shown or hidden, they move nothing else.
        one->click();
        EXPECT_TRUE(shownBoth(w));
        EXPECT_EQ(w.focusWidget(), w.Site);
        QApplication::processEvents();
        Places after = places(w);
        EXPECT_EQ(after.erase("Site") + after.erase("SiteBtn"), 2u);
        EXPECT_EQ(after, before);
        w.CancelBtn->setFocus();
        all->click();
        EXPECT_TRUE(hidden(w));
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        one->click();
        test::expectButtonKeysMoveOn(w, {w.SiteBtn, w.BeginBtn, w.CancelBtn});
        const std::pair<const char*, const char*> typed[] = {{"", "000"}, {"4", "004"}, {" 12 ", "012"}, {"123", "123"}};
        for (const auto& [text, site] : typed) {
            type(w, text);
            EXPECT_EQ(shown(w.Site), site) << '"' << text << '"';
            EXPECT_EQ(w.mTestSite, site) << '"' << text << '"';
        }
        // "?": the site picked replaces the box; nothing picked keeps the box as it stands.
        pick("004");
        w.SiteBtn->click();
        EXPECT_EQ(shown(w.Site), "004");
        EXPECT_EQ(w.mTestSite, "004");
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.Site->setText("003");
        pick("   ");
        w.SiteBtn->click();
        EXPECT_EQ(shown(w.Site), "003");
        EXPECT_EQ(w.mTestSite, "003");
        // A site no longer active is listed too, though the list of "?" offers only the active sites.
        type(w, "2");
        host.expectMessage("NO OPEN DEALS WITH DEPOSITS WERE FOUND.");
        host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
            auto& l = static_cast<TUpOpenDep2Frm&>(f);
            EXPECT_EQ(shown(l.NowSite), "002");
            EXPECT_EQ(shown(l.NowName), "Closed Tavern");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtn->click();
        // A site typed without leaving the box is padded as "&Locate Any" is pressed; "?" is hidden
        // while the list is shown and back after.
        w.Site->setText("4");
        host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
            auto& l = static_cast<TUpOpenDep2Frm&>(f);
            EXPECT_EQ(shown(l.NowSite), "004");
            EXPECT_TRUE(l.NextSiteBtn->isHidden());
            EXPECT_TRUE(w.SiteBtn->isHidden());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtn->click();
        EXPECT_EQ(shown(w.Site), "004");
        EXPECT_EQ(w.mTestSite, "004");
        EXPECT_FALSE(w.mAllSites);
        EXPECT_EQ(w.siteItem(), 1);
        EXPECT_FALSE(w.SiteBtn->isHidden());
        // "000" for one site lists all active sites, from the first.
        type(w, "0");
        host.expectModal("TUpOpenDep2Frm", [&](ui::Form& f) {
            auto& l = static_cast<TUpOpenDep2Frm&>(f);
            EXPECT_EQ(shown(l.NowSite), "001");
            EXPECT_FALSE(l.NextSiteBtn->isHidden());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtn->click();
        EXPECT_TRUE(all->isChecked());
        EXPECT_TRUE(w.mAllSites);
        EXPECT_EQ(w.mTestSite, "000");
        EXPECT_TRUE(w.SiteBtn->isHidden());
        // One site again, left shown as "E&xit" closes the launcher.
        one->click();
        type(w, "1");
        w.CancelBtn->click();
        EXPECT_NE(w.modalResult(), ui::mrNone);
    });
    run([&](TUpOpenDepFrm& w) {
        EXPECT_EQ(w.siteItem(), 0);
        EXPECT_TRUE(hidden(w));
        EXPECT_EQ(shown(w.Site), "000");
        EXPECT_EQ(w.mTestSite, "000");
    });
}

// All sites with no active site but the organization's record: a warning and no list; with no site
// at all the person is first asked for the licence information.
TEST_F(OpenDeposits, AllSitesWithNoActiveSiteListsNothing) {
    auto runAll = [&](const std::vector<std::string>& told) {
        run([&](TUpOpenDepFrm& w) {
            for (const std::string& m : told) host.expectMessage(m);
            const std::size_t before = host.messages().size();
            w.BeginBtnClick();
            ASSERT_EQ(host.messages().size(), before + told.size());
            const auto& warning = host.messages().back();
            EXPECT_EQ(warning.text, "NO SITES ARE MARKED AS ACTIVE.");
            EXPECT_EQ(warning.title, ui::kAppTitle);
            EXPECT_EQ(warning.kind, ui::MsgKind::Warning);
            EXPECT_TRUE(w.mAllSites);
        });
    };
    dbf::Table& sites = dm->SiteInfo;
    sites.open();
    sites.emptyTable();
    sites.close();
    addSites({{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"SITE_ACT", "T"}},
              {{"SITE", "002"}, {"NAME", "Closed Tavern"}, {"SITE_ACT", "F"}}});
    sites.close();
    runAll({"NO SITES ARE MARKED AS ACTIVE."});
    sites.open();
    sites.emptyTable();
    sites.close();
    runAll({"PLEASE ENTER LICENSE INFORMATION FIRST.\n\r\rCLICK 'OK' TO CONTINUE.", "NO SITES ARE MARKED AS ACTIVE."});
}

TEST_F(OpenDeposits, LeavingTheLauncherUnusedKeepsAnotherWindowsRows) {
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     777"}, {"DIST_LIC", "*PRT"}});
    dm->WayOut.close();
    run([&](TUpOpenDepFrm&) {});
    dm->WayOut.open();
    EXPECT_EQ(dm->WayOut.recordCount(), 1);
}

}  // namespace
