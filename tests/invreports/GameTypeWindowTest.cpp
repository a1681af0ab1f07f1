// The inventory by game type on screen and printed: the options (previous month proposed, all sites or
// one, the site box and its messages, no active site), the result window (the site row beside the
// organization's, the optional columns, "&Next Site" round the active sites, one site alone) and the
// printed report as character grids (heads of the columns printed, names cut, the organization line,
// the warning with the inactive sites, further pages for many sites), and a report as a PDF read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <vector>

#include "GameTypeFixture.h"
#include "invreports/InvTotals2Frm.h"
#include "invreports/InvTotalsFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/print/Printer.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/TitleBar.h"
#include "platform_print/PrintFixture.h"
#include "platform_print/RunCommand.h"
#include "support/RefusedTyping.h"

namespace gametest {

namespace {

constexpr const char* kLastSite = "THIS WAS THE LAST SITE.";
constexpr const char* kDone = "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

std::string shown(const QLineEdit* e) { return e->text().toStdString(); }

class GameTypeWindow : public GameTypeFixture {
protected:
    void SetUp() override {
        GameTypeFixture::SetUp();
        opts = reg.InvTotalsFrm;
        result = reg.InvTotals2Frm;
        ASSERT_NE(opts, nullptr);
        ASSERT_NE(result, nullptr);
    }
    void setSite(const std::string& site, const std::function<void(dbf::Table&)>& change) {
        dbf::Table& t = siteRecord(site);
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        change(t);
        edit.post();
        t.close();
    }
    void setActive(const std::string& site, bool active) {
        setSite(site, [&](dbf::Table& t) { data::SITEINFO::SITE_ACT.set(t, active); });
    }
    // The options from the menu; `inside` runs while they are open.
    void open(const std::function<void()>& inside) {
        host.expectModal("TInvTotalsFrm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        main->menuItem("SiteSummary")->trigger();
        host.verifyAllConsumed();
    }
    // May 2025 chosen and "Begin" clicked: `inside` runs in the result window.
    void begin(const std::function<void()>& inside) {
        opts->MonthBox->setCurrentIndex(4);
        opts->YearBox->setValue(2025);
        host.expectModal("TInvTotals2Frm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        opts->BeginBtn->click();
    }
    void oneSite(const char* site) {
        opts->OneSiteItem->setChecked(true);
        opts->ForSiteBoxClick();
        opts->Site->setText(site);
        opts->SiteExit();
    }
    // Prints from the result window on the recording printer.
    void print() {
        host.expectPrint(std::string("report.pdf"));
        host.expectMessage(kDone);
        result->PrintBtnClick();
    }
    // Sites `from` to `to` named "Site 005" and so on; `each` sets a site up and tells whether it is active.
    void moreSites(int from, int to, const std::function<bool(const std::string&)>& each) {
        for (int s = from; s <= to; ++s) {
            char code[4];
            std::snprintf(code, sizeof code, "%03d", s);
            const bool active = each(code);
            dm->SiteInfo.open();
            datatest::appendRecord(dm->SiteInfo, {{"SITE", code}, {"NAME", std::string("Site ") + code},
                                                  {"CHAR_LIC", "12345"}, {"SITE_ACT", active ? "T" : "F"}});
            dm->SiteInfo.close();
        }
    }
    std::vector<std::string> rows(int page) const { return printtest::pageRows(*host.lastJob(), page); }
    std::string row(int page, const std::string& part) const { return printtest::rowWith(*host.lastJob(), page, part); }
    bool visible(QWidget* w) const { return w->isVisibleTo(result); }

    TInvTotalsFrm* opts = nullptr;
    TInvTotals2Frm* result = nullptr;
};

TEST_F(GameTypeWindow, TheHandMonthSiteBySiteBesideTheOrganization) {
    EXPECT_TRUE(main->menuItem("SiteSummary")->isEnabled());
    handMonth();
    add(deal("000", "9001", 1, d(4, 1), Date::nullDate(), "1000.00"));  // the organization's own: no site's
    open([&] {
        const Date before = Date::today().firstOfMonth().addDays(-1);
        EXPECT_EQ(opts->MonthBox->currentIndex(), before.month() - 1) << "the previous month";
        EXPECT_EQ(opts->YearBox->value(), before.year());
        EXPECT_TRUE(opts->AllSitesItem->isChecked());
        EXPECT_FALSE(opts->Site->isVisibleTo(opts));
        EXPECT_EQ(opts->mSiteCount, 3);
        begin([&] {
            EXPECT_EQ(result->MonYear->text().toStdString(), "As of 06/01/2025, the end of May");
            EXPECT_EQ(result->AllLabel->text().toStdString(), " For all Sites");
            EXPECT_TRUE(visible(result->NextBtn));
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
            EXPECT_EQ(shown(result->PTvalue1), "180.00");
            EXPECT_EQ(shown(result->TBvalue1), "30.00");
            EXPECT_EQ(shown(result->PDvalue1), "0.00");
            EXPECT_EQ(shown(result->Bvalue1), "553.33");
            EXPECT_EQ(shown(result->Rvalue1), "55.00");
            EXPECT_EQ(shown(result->SiteTotal1), "818.33");
            EXPECT_EQ(shown(result->OrgName), "(12345) Organization Total");
            EXPECT_EQ(shown(result->PTtotal), "180.00") << "the organization's own deal is in no total";
            EXPECT_EQ(shown(result->Btotal), "560.00") << "001 and the shares of 003 and 004 (559.9999)";
            EXPECT_EQ(shown(result->Rtotal), "55.00");
            EXPECT_EQ(shown(result->G1total), "825.00");
            // No sports or raffle boards anywhere: their columns are hidden; raffle tickets shown.
            for (QWidget* w : std::initializer_list<QWidget*>{result->SBhead1, result->SBhead2, result->SBvalue1,
                                                              result->SBtotal, result->RBhead1, result->RBvalue1})
                EXPECT_FALSE(visible(w)) << w->objectName().toStdString();
            EXPECT_TRUE(visible(result->Rvalue1));
            EXPECT_TRUE(visible(result->Rhead2));
            // Round the active sites: 002 is not one.
            result->NextBtnClick();
            EXPECT_EQ(shown(result->SiteName1), "(003) Bingo Hall");
            EXPECT_EQ(shown(result->Bvalue1), "3.33");
            EXPECT_EQ(shown(result->SiteTotal1), "3.33");
            result->NextBtnClick();
            EXPECT_EQ(shown(result->SiteName1), "(004) Harbor Pub");
            host.expectMessage(kLastSite);
            result->NextBtnClick();
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
            EXPECT_EQ(shown(result->SiteTotal1), "818.33");
        });
    });
}

// Every game type held at two sites: each column of the organization row is the sum of the sites', and
// each total row is the sum of its seven columns.
TEST_F(GameTypeWindow, EveryGameTypeAddsIntoTheSiteTotalAndTheOrganizationRow) {
    const struct {
        const char* site;
        int code;
        const char* cost;
    } deals[] = {
        {"001", 1, "1.00"},   {"001", 2, "2.00"},   {"001", 3, "4.00"},    {"001", 40, "8.00"},   {"001", 50, "16.00"},
        {"003", 1, "100.00"}, {"003", 2, "200.00"}, {"003", 3, "400.00"}, {"003", 40, "800.00"}, {"003", 50, "1600.00"},
    };
    int serial = 7000;
    for (const auto& x : deals) add(deal(x.site, std::to_string(++serial), x.code, d(5, 2), Date::nullDate(), x.cost));
    fin(d(4, 30), "89", "001", "32.00");
    fin(d(4, 30), "89", "003", "3200.00");
    fin(d(4, 30), "89", "R01", "64.00");
    fin(d(4, 30), "89", "R03", "6400.00");
    open([&] {
        begin([&] {
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
            EXPECT_EQ(shown(result->PDvalue1), "4.00");
            EXPECT_EQ(shown(result->SBvalue1), "8.00");
            EXPECT_EQ(shown(result->RBvalue1), "16.00");
            EXPECT_EQ(shown(result->SiteTotal1), "127.00") << "1 + 2 + 4 + 8 + 16 + 32 + 64";
            const struct {
                QLineEdit* cell;
                const char* total;
            } org[] = {
                {result->PTtotal, "101.00"},  {result->TBtotal, "202.00"},   {result->PDtotal, "404.00"},
                {result->Btotal, "3232.00"},  {result->SBtotal, "808.00"},   {result->RBtotal, "1616.00"},
                {result->Rtotal, "6464.00"},  {result->G1total, "12827.00"},
            };
            for (const auto& o : org) EXPECT_EQ(shown(o.cell), o.total) << o.cell->objectName().toStdString();
            result->NextBtnClick();
            EXPECT_EQ(shown(result->SiteName1), "(003) Bingo Hall");
            EXPECT_EQ(shown(result->SiteTotal1), "12700.00");
        });
    });
}

// The options window's own site computation: the month chosen, the site in mTheSite, the seven site
// fields; an inactive site with its own paper and no share.
TEST_F(GameTypeWindow, TheOptionsWindowComputesTheSiteOfItsMonth) {
    handMonth();
    fin(d(4, 30), "89", "002", "40.00");
    fin(d(3, 31), "89", "003", "77.00");
    open([&] {
        opts->MonthBox->setCurrentIndex(4);
        opts->YearBox->setValue(2025);
        opts->MakeDates();
        EXPECT_EQ(opts->mNextMon1st, d(6, 1));
        opts->GetTotal();
        const std::vector<core::Amount> totals = {opts->mPTtotal, opts->mTBtotal, opts->mBtotal, opts->mRtotal,
                                                  opts->mG1total};
        // The site file as another report may leave it (closed, filtered to its bingo halls): each site
        // and the organization are computed as before.
        const auto leaveSitesFiltered = [&] {
            dm->SiteInfo.close();
            dm->mTestType = 2;
            dm->SiteInfo.setFiltered(true);
        };
        leaveSitesFiltered();
        opts->GetTotal();
        EXPECT_EQ((std::vector<core::Amount>{opts->mPTtotal, opts->mTBtotal, opts->mBtotal, opts->mRtotal,
                                             opts->mG1total}),
                  totals);
        leaveSitesFiltered();
        opts->mTheSite = "001";
        opts->GetSite();
        EXPECT_EQ(opts->mPTsite, amt("180.00"));
        EXPECT_EQ(opts->mTBsite, amt("30.00"));
        EXPECT_EQ(opts->mBsite, amt("553.3333"));
        EXPECT_EQ(opts->mRsite, amt("55.00"));
        opts->mTheSite = "002";
        opts->GetSite();
        EXPECT_EQ(opts->mPTsite, amt("0"));
        EXPECT_EQ(opts->mBsite, amt("40.00")) << "no share for an inactive site";
        EXPECT_EQ(opts->mRsite, amt("0"));
        // Paper counted at the end of an earlier month is no beginning: only the last month's end counts.
        opts->mTheSite = "003";
        opts->GetSite();
        EXPECT_EQ(opts->mBsite, amt("3.3333")) << "its shares alone: 100.00 / 3 bought, 90.00 / 3 used";
    });
}

TEST_F(GameTypeWindow, ASiteTypedAndTheSiteBoxMessages) {
    handMonth();
    fin(d(4, 30), "89", "002", "40.00");
    open([&] {
        oneSite("2");
        EXPECT_EQ(shown(opts->Site), "002");
        EXPECT_FALSE(opts->mAllSites);
        host.expectMessage("SITE NOT FOUND. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        oneSite("77");
        EXPECT_EQ(shown(opts->Site), "000");
        // "000" in the box runs every site.
        begin([&] { EXPECT_EQ(result->AllLabel->text().toStdString(), " For all Sites"); });
        EXPECT_TRUE(opts->AllSitesItem->isChecked());
        // An inactive site typed in is shown alone, with its own paper and no share of the organization's.
        oneSite("002");
        begin([&] {
            EXPECT_EQ(result->AllLabel->text().toStdString(), " For this Site");
            EXPECT_FALSE(visible(result->NextBtn));
            EXPECT_EQ(shown(result->SiteName1), "(002) Closed Tavern");
            EXPECT_EQ(shown(result->Bvalue1), "40.00");
            print();
        });
    });
    EXPECT_NE(row(0, "(002) Closed Tavern").find("40.00"), std::string::npos);
    EXPECT_EQ(row(0, "Organization Inventory Total"), "") << "one site: its line alone";
    EXPECT_EQ(row(0, "ACTIVE Sites"), "");
    EXPECT_NE(row(0, "Qvd 07/17"), "");
}

TEST_F(GameTypeWindow, ThePickersChoiceAndACancelledPrintDialog) {
    handMonth();
    // The picker opened from "?", started on `start` (the site in the box), answers `site`.
    const auto pick = [&](const char* start, const char* site) {
        host.expectModal("TSelSiteNumFrm", [&, start, site](ui::Form& f) {
            EXPECT_EQ(data::SITEINFO::SITE.get(dm->SiteInfo), start) << "the picker stands on the box's site";
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = site;
            return static_cast<int>(ui::mrOk);
        });
        opts->SiteBtn->click();
        EXPECT_EQ(opts->focusWidget(), opts->BeginBtn) << "ready to begin";
    };
    open([&] {
        oneSite("000");
        pick("000", "003");
        EXPECT_EQ(shown(opts->Site), "003");
        EXPECT_FALSE(opts->mAllSites);
        begin([&] {
            EXPECT_EQ(shown(result->SiteName1), "(003) Bingo Hall");
            // Cancelling the print dialog prints nothing and leaves the window as it was.
            host.expectPrint(std::nullopt);
            result->PrintBtnClick();
            EXPECT_EQ(shown(result->SiteName1), "(003) Bingo Hall");
        });
        EXPECT_TRUE(host.printJobs().size() == 1 && !host.lastJob()) << "no job begun";
        // The picker cancelled leaves the site typed as it is.
        oneSite("001");
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        opts->SiteBtn->click();
        EXPECT_EQ(shown(opts->Site), "001");
        EXPECT_FALSE(opts->mAllSites);
        // "000" from the picker goes back to every site.
        pick("001", "000");
        EXPECT_TRUE(opts->AllSitesItem->isChecked());
        EXPECT_TRUE(opts->mAllSites);
    });
}

// The options as a person works them: where the focus goes after each choice, the year as four
// figures, and what closing leaves behind (the site box hidden again, the tables closed and unfiltered).
TEST_F(GameTypeWindow, TheOptionsLeadTheFocusOnAndCloseBehindThemselves) {
    handMonth();
    // Filters another report left switched on: closing switches them off.
    for (dbf::Table* t : {&dm->CheckInfo, &dm->DealInfo, &dm->Inv_Info, &dm->FlagNote}) t->setFiltered(true);
    const auto focused = [&] { return opts->focusWidget(); };
    open([&] {
        EXPECT_EQ(focused(), opts->BeginBtn) << "ready to begin";
        EXPECT_GE(opts->width(), ui::titleBarWidth(opts));  // the caption shows whole
        // All sites chosen: the site box and its "?" hidden from the first opening on.
        EXPECT_TRUE(opts->AllSitesItem->isChecked());
        EXPECT_FALSE(opts->Site->isVisibleTo(opts));
        EXPECT_FALSE(opts->SiteBtn->isVisibleTo(opts));
        // A locale that groups thousands still shows the year as four figures.
        opts->YearBox->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        opts->YearBox->setValue(2025);
        EXPECT_EQ(opts->YearBox->text().toStdString(), "2025");
        const auto places = [&] {
            std::vector<QRect> at;
            for (QWidget* w : std::initializer_list<QWidget*>{opts->MonthBox, opts->YearBox, opts->ForSiteBox,
                                                              opts->BeginBtn, opts->CancelBtn})
                at.push_back(QRect(w->mapTo(opts, QPoint()), w->size()));
            return at;
        };
        const std::vector<QRect> allSitesPlaces = places();
        opts->OneSiteItem->click();
        EXPECT_EQ(places(), allSitesPlaces) << "the site box appears without moving the other controls";
        EXPECT_FALSE(opts->mAllSites);
        EXPECT_TRUE(opts->Site->isVisibleTo(opts));
        EXPECT_TRUE(opts->SiteBtn->isVisibleTo(opts));
        EXPECT_EQ(focused(), opts->Site);
        // Three characters at most, the fourth refused and told; the box as wide as a site, not a long
        // empty box.
        EXPECT_EQ(opts->Site->width(), ui::editWidthFor(opts->Site, 4));
        opts->Site->clear();
        test::expectTypingRefused(host, opts->Site, "1234", "TAKES AT MOST 3 CHARACTERS.");
        EXPECT_EQ(shown(opts->Site), "123");
        opts->Site->setText("2");
        opts->BeginBtn->setFocus(Qt::TabFocusReason);  // leaving the box checks it
        EXPECT_EQ(shown(opts->Site), "002");
        opts->MonthBox->setFocus();
        opts->AllSitesItem->click();
        EXPECT_TRUE(opts->mAllSites);
        EXPECT_FALSE(opts->Site->isVisibleTo(opts));
        EXPECT_FALSE(opts->SiteBtn->isVisibleTo(opts));
        EXPECT_EQ(focused(), opts->BeginBtn);
        // A month chosen from the list goes on to "Begin".
        opts->YearBox->setFocus();
        emit opts->MonthBox->activated(4);
        EXPECT_EQ(focused(), opts->BeginBtn);
        // Back from the result window: ready to leave.
        begin([] {});
        EXPECT_EQ(focused(), opts->CancelBtn);
        oneSite("001");  // found after a computation as before it
        EXPECT_EQ(shown(opts->Site), "001");
    });
    const std::pair<dbf::Table*, const char*> tables[] = {{&dm->SiteInfo, "SITEINFO"}, {&dm->CheckInfo, "CHECKINF"},
                                                           {&dm->DealInfo, "DEALINFO"}, {&dm->Inv_Info, "INV_INFO"},
                                                           {&dm->FlagNote, "FLAGNOTE"}};
    for (const auto& [t, name] : tables) {
        EXPECT_FALSE(t->active()) << name;
        EXPECT_FALSE(t->filtered()) << name << ": the next window reads every record";
    }
    // Opened again after another report left the sites' filter at its bingo sites: every site counted,
    // all sites chosen (though a site was typed last time), the site box and its "?" hidden as at the
    // first opening, any site found.
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    open([&] {
        EXPECT_EQ(opts->mSiteCount, 3);
        EXPECT_EQ(opts->mOrgName, "Lakeside Lions");
        EXPECT_EQ(opts->mOrgLic, "12345");
        EXPECT_TRUE(opts->AllSitesItem->isChecked());
        EXPECT_TRUE(opts->mAllSites);
        EXPECT_FALSE(opts->Site->isVisibleTo(opts));
        EXPECT_FALSE(opts->SiteBtn->isVisibleTo(opts));
        begin([&] { EXPECT_EQ(result->AllLabel->text().toStdString(), " For all Sites"); });
        oneSite("001");
        EXPECT_EQ(shown(opts->Site), "001");
        opts->CancelBtn->click();
        EXPECT_EQ(opts->modalResult(), ui::mrCancel) << "\"Exit\" closes the options";
    });
}

// The result window from its buttons: where the focus stands, "&Next Site", "&Print Report" and
// "E&xit" clicked; its cells wide enough for their texts; and the columns standing where they stand
// whichever optional ones are hidden.
TEST_F(GameTypeWindow, TheResultWindowIsWorkedFromItsButtons) {
    handMonth();
    int totalAt = -1;
    open([&] {
        begin([&] {
            EXPECT_EQ(result->focusWidget(), result->NextBtn) << "all sites: ready to step";
            EXPECT_GE(result->SiteName1->width(), ui::editWidthFor(result->SiteName1, 36));
            EXPECT_GE(result->OrgName->width(), ui::editWidthFor(result->OrgName, 36));
            for (QLineEdit* cell : {result->PTvalue1, result->Rvalue1, result->SiteTotal1, result->G1total})
                EXPECT_EQ(cell->width(), ui::editWidthFor(cell, 11)) << cell->objectName().toStdString();
            for (const char* label : {" For all Sites", " For this Site"})
                EXPECT_GE(result->AllLabel->width(), result->AllLabel->fontMetrics().horizontalAdvance(label));
            totalAt = result->SiteTotal1->mapTo(result, QPoint()).x();
            result->NextBtn->click();
            EXPECT_EQ(shown(result->SiteName1), "(003) Bingo Hall");
            host.expectPrint(std::string("report.pdf"));
            host.expectMessage(kDone);
            result->PrintBtn->click();
            EXPECT_EQ(result->focusWidget(), result->CancelBtn) << "printed: ready to leave";
            result->CancelBtn->click();
            EXPECT_EQ(result->modalResult(), ui::mrCancel) << "\"E&xit\" closes the window";
        });
    });
    EXPECT_NE(host.lastJob(), nullptr);
    // One site: nothing to step through, ready to print; the sports boards' column shown now.
    add(deal("003", "4001", 40, d(5, 2), Date::nullDate(), "25.00"));
    open([&] {
        oneSite("001");
        begin([&] {
            EXPECT_EQ(result->focusWidget(), result->PrintBtn);
            EXPECT_TRUE(visible(result->SBvalue1));
            EXPECT_EQ(result->SiteTotal1->mapTo(result, QPoint()).x(), totalAt) << "the site total has not moved";
        });
    });
}

TEST_F(GameTypeWindow, OneActiveSiteIsShownAsThisSite) {
    handMonth();
    setActive("003", false);
    setActive("004", false);
    open([&] {
        EXPECT_EQ(opts->mSiteCount, 1);
        begin([&] {
            EXPECT_EQ(result->AllLabel->text().toStdString(), " For this Site");
            EXPECT_FALSE(visible(result->NextBtn));
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
            EXPECT_EQ(shown(result->Bvalue1), "560.00") << "500 + 200 + 100 - 150 - 90: the whole of the shares";
            EXPECT_EQ(shown(result->Btotal), "560.00") << "the inactive sites take no share";
        });
    });
}

TEST_F(GameTypeWindow, NoActiveSiteAsksForASiteAndSharesNothing) {
    handMonth();
    for (const char* site : {"001", "003", "004"}) setActive(site, false);
    host.expectMessage("NO SITE IS MARKED AS AN ACTIVE SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
    open([&] {
        EXPECT_TRUE(opts->OneSiteItem->isChecked());
        EXPECT_TRUE(opts->Site->isVisibleTo(opts));
        EXPECT_EQ(shown(opts->Site), "000");
        opts->MonthBox->setCurrentIndex(4);
        opts->YearBox->setValue(2025);
        host.expectMessage("WITH NO ACTIVE SITE TO REPORT\n\rYOU MUST INDICATE WHICH SITE.");
        opts->BeginBtnClick();
        EXPECT_TRUE(host.modalWindows().size() == 1) << "the result window was not opened";
        oneSite("001");
        host.expectMessage("WAS NOT SHARED AMONG THE SITES");
        begin([&] {
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
            EXPECT_EQ(shown(result->Bvalue1), "550.00") << "the organization's paper left out, not divided by 0";
            EXPECT_EQ(shown(result->SiteTotal1), "815.00");
            EXPECT_EQ(shown(result->Btotal), "550.00");
        });
    });
    // The next opening asks for a site afresh: the one typed before is not kept.
    host.expectMessage("NO SITE IS MARKED AS AN ACTIVE SITE.");
    open([&] { EXPECT_EQ(shown(opts->Site), "000"); });
    // With a site active again the organization's paper is shared, and nothing is said about it.
    setActive("001", true);
    open([&] { begin([&] { EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar"); }); });
}

TEST_F(GameTypeWindow, NegativeAmountsInParenthesesAndTheirColumnsPrintedOnlyAboveZero) {
    // Raffle tickets used with none on hand, a sports board and bingo paper of an inactive site.
    fin(d(5, 10), "22", "R01", "100.00");
    add(deal("003", "4001", 40, d(5, 2), Date::nullDate(), "25.00"));
    add(deal("001", "1001", 1, d(5, 2), Date::nullDate(), "12.50"));
    fin(d(4, 30), "89", "002", "40.00");
    setSite("004", [](dbf::Table& t) { data::SITEINFO::NAME.set(t, "Harbor Pub and Grill North Sho"); });
    open([&] {
        begin([&] {
            EXPECT_EQ(shown(result->Rvalue1), "(100.00)");
            EXPECT_EQ(shown(result->Rtotal), "(100.00)");
            EXPECT_TRUE(visible(result->Rvalue1)) << "a negative total keeps its column on screen";
            EXPECT_TRUE(visible(result->SBtotal));
            EXPECT_FALSE(visible(result->RBtotal));
            EXPECT_EQ(shown(result->G1total), "(22.50)") << "12.50 + 25 + 40 - 100";
            result->NextBtnClick();  // the report puts the window back on the first site
            print();
            EXPECT_EQ(shown(result->SiteName1), "(001) Corner Bar");
        });
    });
    const print::RecordingPrinter& job = *host.lastJob();
    ASSERT_EQ(job.pageCount(), 1);
    // Heads: the sports boards printed, the raffle tickets (negative) and raffle boards (0) not.
    const std::string heads1 = row(0, "Sports"), heads2 = row(0, "Active Site (xxx) Name");
    EXPECT_NE(heads1.find("Paddle"), std::string::npos);
    EXPECT_EQ(heads1.find("Raffle"), std::string::npos);
    EXPECT_EQ(heads2.find("Boards"), heads2.rfind("Boards")) << heads2;
    EXPECT_EQ(heads2.find("Tickets"), heads2.rfind("Tickets")) << heads2;
    EXPECT_EQ(row(0, "(001) Corner Bar").find("(100.00)"), std::string::npos);
    // Amounts end at their column's edge, the totals at theirs; the name is cut to 32 characters.
    const std::string first = row(0, "(001) Corner Bar"), org = row(0, "Organization Inventory Total");
    EXPECT_EQ(first.find("12.50"), org.find("12.50"));
    EXPECT_EQ(first.find("(87.50)"), org.find("(22.50)")) << first << "\n" << org;
    ASSERT_NE(job.findText("(004) Harbor Pub and Grill"), nullptr);
    EXPECT_EQ(job.findText("(004) Harbor Pub and Grill")->text, "(004) Harbor Pub and Grill North");
    // Inactive inventory: the warning in bold and the inactive site's line, but no sum of it.
    const print::TextRun* warning = job.findText("The total of the ACTIVE Sites does not equal the Organization total.");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->font.bold());
    EXPECT_NE(row(0, "In-Active Site (xxx) Name"), "");
    EXPECT_NE(row(0, "(002) Closed Tavern").find("40.00"), std::string::npos);
    EXPECT_NE(job.findText("Qvd 07/17"), nullptr);
    EXPECT_NE(job.findText("Game-Type Inventory Report"), nullptr);
    EXPECT_NE(job.findText("Month-end May 2025"), nullptr);
    EXPECT_NE(job.findText("Lakeside Lions ( 12345 )"), nullptr);
    // The heading line, the title and the month line start where the title starts.
    EXPECT_EQ(job.findText("Month-end May 2025")->x, job.findText("Game-Type Inventory Report")->x);
}

TEST_F(GameTypeWindow, WithoutInactiveInventoryNoWarning) {
    handMonth();
    open([&] { begin([&] { print(); }); });
    EXPECT_EQ(row(0, "ACTIVE Sites"), "");
    EXPECT_EQ(row(0, "In-Active"), "");
    EXPECT_EQ(row(0, "Closed Tavern"), "");
    const std::vector<std::string> page = rows(0);
    // Three active sites a line and a half apart, then the organization line.
    std::vector<int> at;
    for (const char* part : {"(001) Corner Bar", "(003) Bingo Hall", "(004) Harbor Pub", "Organization Inventory Total"})
        for (std::size_t i = 0; i < page.size(); ++i)
            if (page[i].find(part) != std::string::npos) at.push_back(static_cast<int>(i));
    ASSERT_EQ(at.size(), 4u);
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    EXPECT_GE(at[3] - at[2], 2);
    EXPECT_NE(row(0, "(001) Corner Bar").find("818.33"), std::string::npos);
    EXPECT_NE(row(0, "Organization Inventory Total").find("825.00"), std::string::npos);
}

// Bingo paper of an inactive site below 0 makes the active sites add to more than the organization:
// the warning and the inactive list all the same.
TEST_F(GameTypeWindow, InactiveInventoryBelowZeroIsWarnedAsWell) {
    handMonth();
    fin(d(4, 30), "89", "002", "-40.00");
    open([&] {
        begin([&] {
            EXPECT_EQ(shown(result->G1total), "785.00") << "825.00 of the active sites less 40.00";
            print();
        });
    });
    const print::RecordingPrinter& job = *host.lastJob();
    const print::TextRun* warning = job.findText("The total of the ACTIVE Sites does not equal the Organization total.");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->font.bold());
    EXPECT_NE(row(0, "In-Active Site (xxx) Name"), "");
    EXPECT_NE(row(0, "(002) Closed Tavern").find("(40.00)"), std::string::npos);
    EXPECT_NE(row(0, "Organization Inventory Total").find("785.00"), std::string::npos);
}

TEST_F(GameTypeWindow, FortySitesGoOnOverASecondPage) {
    moreSites(5, 41, [&](const std::string& code) {
        add(deal(code, "D" + code, 2, d(5, 1), Date::nullDate(), "10.00"));
        return true;
    });
    open([&] { begin([&] { print(); }); });
    const print::RecordingPrinter& job = *host.lastJob();
    ASSERT_EQ(job.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(job.findText("Game-Type Inventory Report", p), nullptr);
        EXPECT_NE(job.findText("Active Site (xxx) Name", p), nullptr);
        EXPECT_NE(job.findText("Qvd 07/17", p), nullptr);
        // No line reaches the revision mark.
        const print::TextRun* mark = job.findText("Qvd 07/17", p);
        for (const print::TextRun& t : job.pages()[p].texts)
            if (&t != mark) {
                EXPECT_LT(t.y, mark->y) << t.text;
            }
    }
    EXPECT_NE(job.findText("(005) Site 005", 0), nullptr);
    EXPECT_NE(job.findText("(041) Site 041", 1), nullptr);
    EXPECT_NE(job.findText("Organization Inventory Total", 1), nullptr);
    EXPECT_EQ(job.findText("Organization Inventory Total", 0), nullptr);
    // Every active site printed once.
    int lines = 0;
    for (int p = 0; p < 2; ++p)
        for (const print::TextRun& t : job.pages()[p].texts)
            if (t.text.rfind("(0", 0) == 0) ++lines;
    EXPECT_EQ(lines, 3 + 37);
}

TEST_F(GameTypeWindow, InactiveSitesGoingOnOverANewPageKeepTheirHead) {
    // 25 active sites and 6 inactive ones holding paper: the inactive list reaches the page end.
    moreSites(5, 31, [&](const std::string& code) {
        if (code <= "026") return true;
        fin(d(4, 30), "89", code, "10.00");
        return false;
    });
    fin(d(4, 30), "89", "002", "10.00");
    open([&] { begin([&] { print(); }); });
    const print::RecordingPrinter& job = *host.lastJob();
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_NE(job.findText("(029) Site 029", 0), nullptr);
    const print::TextRun* head = job.findText("In-Active Site (xxx) Name", 1);
    const print::TextRun* next = job.findText("(030) Site 030", 1);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(head, nullptr) << "the inactive sites of the new page under the active sites' heads";
    EXPECT_LT(head->y, next->y);
    EXPECT_GT(head->y, job.findText("Active Site (xxx) Name", 1)->y);
    EXPECT_NE(job.findText("(031) Site 031", 1), nullptr);
}

// The page with every column printed, as a character grid: the heads at their columns, each amount
// ending at its column's edge, the lines a line and a half apart, the organization line and the mark.
TEST_F(GameTypeWindow, TheReportPageCharacterByCharacter) {
    handMonth();
    add(deal("003", "4001", 40, d(5, 2), Date::nullDate(), "25.00"));
    add(deal("001", "5001", 50, d(5, 2), Date::nullDate(), "7.00"));
    open([&] { begin([&] { print(); }); });
    const std::vector<std::string> expected = {
        "   CHARITABLE GAMBLING RECORDS                                    Game-Type Inventory Report",
        "   Lakeside Lions ( 12345 )                                       Month-end May 2025",
        "",
        "                                              Paddle Bingo  Sports    Raffle Raffle  Inventory",
        "   Active Site (xxx) Name      PulltabTipboardTickets Paper Boards    Boards Tickets   Total",
        "",
        "   (001) Corner Bar            180.00   30.00   0.00 553.33   0.00      7.00  55.00   825.33",
        "   (003) Bingo Hall              0.00    0.00   0.00   3.33  25.00      0.00   0.00    28.33",
        "",
        "   (004) Harbor Pub              0.00    0.00   0.00   3.33   0.00      0.00   0.00     3.33",
        "",
        "   Organization Inventory Total180.00   30.00   0.00 560.00  25.00      7.00  55.00   857.00",
    };
    const std::vector<std::string> page = rows(0);
    const std::size_t top = 2;  // the heading's line
    ASSERT_GT(page.size(), top + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(page[top + i], expected[i]) << "line " << i;
    for (std::size_t i = top + expected.size(); i + 1 < page.size(); ++i) EXPECT_EQ(page[i], "") << "line " << i;
    EXPECT_EQ(page.back(), "   Qvd 07/17");
    EXPECT_EQ(page.size() - 1 - top, 56u) << "the mark 56 lines below the heading";
}

// A host printing to real PDF files.
class PdfHost : public test::ScriptedHost, public print::PrinterFactory {
public:
    std::shared_ptr<print::Printer> makePrinter(const ui::PrintOptions& options) override {
        return std::make_shared<print::QtPrinter>(options, 300);
    }
};

class GameTypePdf : public printtest::RegistryFixture<PdfHost> {};

TEST_F(GameTypePdf, AReportReadBackFromItsPdf) {
    dm->SiteInfo.open();
    datatest::appendRecord(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}});
    datatest::appendRecord(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
    dm->SiteInfo.close();
    data::DealInfoRecord r;
    r.SITE = "001";
    r.SERIAL_NUM = "    1001";
    r.GAME_TYPE = 1;
    r.DATE_SITE = core::Date::fromYmd(2025, 5, 3);
    r.DATE_OPEN = r.DATE_CLOSE = r.DATE_DEPOS = core::Date::nullDate();
    r.GAME_COST = *core::Amount::fromTyped("123.45");
    dm->DealInfo.open();
    data::appendRecord(dm->DealInfo, r);
    dm->DealInfo.close();
    const std::string pdf = folder + "/gametype.pdf";
    TInvTotalsFrm* opts = reg.InvTotalsFrm;
    host.expectModal("TInvTotalsFrm", [&](ui::Form&) {
        opts->MonthBox->setCurrentIndex(4);
        opts->YearBox->setValue(2025);
        host.expectModal("TInvTotals2Frm", [&](ui::Form&) {
            host.expectPrint(pdf);
            host.expectMessage(kDone);
            reg.InvTotals2Frm->PrintBtnClick();
            return ui::mrCancel;
        });
        opts->BeginBtnClick();
        return ui::mrCancel;
    });
    main->menuItem("SiteSummary")->trigger();
    host.verifyAllConsumed();
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"BINGO HALL OF FAME", "Game-Type Inventory Report", "Month-end May 2025", "Lakeside Lions ( 12345 )",
                             "Active Site (xxx) Name", "(001) Corner Bar", "123.45", "Organization Inventory Total",
                             "Qvd 07/17"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    std::string info = printtest::runCommand("pdfinfo '" + pdf + "'");
    std::erase(info, ' ');
    EXPECT_NE(info.find("Pages:1\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace gametest
