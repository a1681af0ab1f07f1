// The bingo goods used of a site and month with its "22" and "89" records, and the month's bingo
// summary (LG911): the occasions read back from the session records, their totals and the e-bingo
// prize payout due, on screen and printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "activity/BingGoodsFrm.h"
#include "activity/BingSum2Frm.h"
#include "activity/BingSumFrm.h"
#include "activity/BingoGoodsCalc.h"
#include "activity/BingoOccasionWalker.h"
#include "activity/BingoSessionRecords.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"
#include "support/PrintedPlaces.h"
#include "support/SaveTables.h"

using namespace sitetest;
using activity::BingoOccasionWalker;
using activity::BingoWalkInput;
using core::Amount;
using core::Date;

namespace {

Amount money(const char* t) { return *Amount::fromTyped(t); }
Date day(const char* t) { return *Date::parse(t); }

data::CheckInfoRecord record(const char* code, const char* site, const char* date, const char* amount,
                             const char* payTo = "", const char* comment = "") {
    data::CheckInfoRecord r;
    r.ACCT_NUM = code;
    r.SITE = site;
    r.CHK_DATE = day(date);
    r.CHK_AMT = money(amount);
    r.PAY_TO = payTo;
    r.COMMENT = comment;
    return r;
}

data::CheckInfoRecord gross(const char* site, const char* date, const char* amount, const char* comment = " 7:00PM (50) ",
                            const char* code = "1A") {
    return record(code, site, date, amount, "BINGO Gross Admissions", comment);
}

BingoWalkInput paper(const char* site = nullptr) {
    BingoWalkInput in;
    in.allSites = site == nullptr;
    if (site) in.site = site;
    return in;
}

// ---- the occasions of a month ----

TEST(BingoOccasionWalker, EachGrossRecordOpensAnOccasionInRecordOrder) {
    // Two sites on one date, then a bar session with goods and a prize check.
    const std::vector<data::CheckInfoRecord> rs = {
        gross("004", "03/07/2025", "800.00"),
        record("1B", "004", "03/07/2025", "500.00"),
        record("1C", "004", "03/07/2025", "300.00", "BINGO net/report"),
        gross("003", "03/07/2025", "1150.00", " 7:00PM (85) Merch.$25.00"),
        record("1B", "003", "03/07/2025", "725.00"),
        record("1C", "003", "03/07/2025", "425.00", "Bar BINGO net/report"),
        record("1P", "003", "03/07/2025", "100.00"),
    };
    const activity::BingoMonth all = BingoOccasionWalker::walk(rs, paper());
    ASSERT_EQ(all.occasions.size(), 2u);
    EXPECT_EQ(all.occasions[0].site, "004");
    EXPECT_EQ(all.occasions[1].site, "003");
    const activity::BingoOccasion& bar = all.occasions[1];
    EXPECT_TRUE(bar.bar);
    EXPECT_EQ(bar.timeText, " 7:00PM (85)");
    EXPECT_EQ(bar.net, money("425"));
    EXPECT_EQ(bar.merchandise, money("25"));
    EXPECT_EQ(bar.checks, money("100"));
    EXPECT_TRUE(bar.checksCounted);  // the printed row tells "Check(s) for $ 100.00" before the goods
    EXPECT_FALSE(all.occasions[0].checksCounted);
    EXPECT_EQ(bar.deposit, money("450"));     // the net record and the goods: what was deposited
    EXPECT_EQ(bar.longShort, money("-100"));  // 425 - 100 checks - 425 net
    EXPECT_EQ(all.totals.gross, money("1950"));
    EXPECT_EQ(all.totals.prizes, money("1225"));
    EXPECT_EQ(all.totals.net, money("725"));  // the "Taxable" total: 300 + 425
    EXPECT_EQ(all.totals.longShort, money("-100"));
    EXPECT_EQ(all.totals.deposit, money("750"));

    const activity::BingoMonth one = BingoOccasionWalker::walk(rs, paper("004"));
    ASSERT_EQ(one.occasions.size(), 1u);
    EXPECT_EQ(one.occasions[0].gross, money("800"));
    EXPECT_FALSE(one.occasions[0].bar);
    EXPECT_EQ(one.occasions[0].site, "004");  // the e-bingo rows show it under the date
    EXPECT_TRUE(BingoOccasionWalker::walk({}, paper()).occasions.empty());
}

TEST(BingoOccasionWalker, AMonthWithoutGrossPrizesOrNetRecordsHasNoOccasion) {
    // Only the other site's session, or only records that open no occasion: the summary shows "None".
    const std::vector<data::CheckInfoRecord> otherSite = {
        gross("003", "03/07/2025", "500.00"),
        record("1B", "003", "03/07/2025", "300.00"),
        record("1C", "003", "03/07/2025", "200.00", "BINGO net/report"),
    };
    const std::vector<data::CheckInfoRecord> noSession = {
        record("1P", "004", "03/07/2025", "60.00"),
        record("00", "004", "03/08/2025", "200.00", "Deposit"),
    };
    for (const auto* rs : {&otherSite, &noSession}) {
        const activity::BingoMonth m = BingoOccasionWalker::walk(*rs, paper("004"));
        EXPECT_TRUE(m.occasions.empty());
        EXPECT_EQ(m.totals.net, Amount());
        EXPECT_EQ(m.totals.longShort, Amount());
    }
}

TEST(BingoOccasionWalker, AnOccasionWithoutItsGrossRecordIsKeptAndNamesNoSite) {
    // A month holding only a prizes record keyed in by hand: an occasion of its own, counted in the
    // totals; the all-sites summary's "000" is the organization, no site of it.
    BingoWalkInput all = paper();
    all.site = "000";  // as the launcher hands an all-sites summary
    const activity::BingoMonth m = BingoOccasionWalker::walk({record("1B", "004", "03/01/2025", "40.00")}, all);
    ASSERT_EQ(m.occasions.size(), 1u);
    EXPECT_TRUE(m.occasions[0].date.isEmpty());
    EXPECT_EQ(m.occasions[0].site, "");
    EXPECT_EQ(m.occasions[0].net, money("-40"));
    EXPECT_EQ(m.totals.prizes, money("40"));
    EXPECT_EQ(m.totals.net, money("-40"));
    // Only a net record: the deposit it holds is the month's.
    const activity::BingoMonth n =
        BingoOccasionWalker::walk({record("1C", "004", "03/01/2025", "75.00", "BINGO net/report")}, all);
    ASSERT_EQ(n.occasions.size(), 1u);
    EXPECT_EQ(n.occasions[0].deposit, money("75"));
    EXPECT_EQ(n.totals.deposit, money("75"));
}

TEST(BingoOccasionWalker, TheTimeTextOfAGrossComment) {
    const struct {
        const char* comment;
        const char* printed;   // the printed report and the one-site screen
        const char* allSites;  // the all-sites screen
    } cases[] = {
        {" 7:00PM (85) Merch.$25.00", " 7:00PM (85)", " 7:00PM (85)"},
        {"10:30AM (120)", "10:30AM (120)", "10:30AM (120)"},
        {" 7:00PM (85", " 7:00PM    )", " 7:00PM  )"},  // no ")": the attendance is not shown
        {" 7:00PM Hall B", " 7:00PM (", " 7:00PM( "},   // no "(": the time alone
        {"", " (", "( "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BingoOccasionWalker::timeText(c.comment, false), c.printed) << c.comment;
        EXPECT_EQ(BingoOccasionWalker::timeText(c.comment, true), c.allSites) << c.comment;
    }
}

TEST(BingoOccasionWalker, WhichPoolAndCheckRecordsCount) {
    const std::vector<data::CheckInfoRecord> rs = {
        record("1L", "003", "03/07/2025", "40.00"),  // before the gross record: not counted
        record("1M", "003", "03/07/2025", "15.00"),  // counted wherever it lies
        gross("003", "03/07/2025", "500.00"),
        record("1L", "003", "03/07/2025", "10.00"),
        record("1P", "003", "03/07/2025", "60.00"),
        gross("003", "03/07/2025", "300.00", "", "6A"),
        record("6B", "003", "03/07/2025", "200.00"),
        record("1P", "003", "03/07/2025", "70.00"),
        record("1M", "003", "03/07/2025", "5.00"),
    };
    const activity::BingoMonth p = BingoOccasionWalker::walk(rs, paper());
    ASSERT_EQ(p.occasions.size(), 1u);
    EXPECT_EQ(p.occasions[0].checks, money("160"));  // 15 + 10 + 60 + 70 + 5 (the e-bingo records are passed over)
    EXPECT_EQ(p.occasions[0].linked, money("30"));
    EXPECT_EQ(p.totals.linked, money("30"));
    BingoWalkInput e = paper();
    e.eBingo = true;
    const activity::BingoMonth eb = BingoOccasionWalker::walk(rs, e);
    // "1P" never counts in e-bingo; the "1L" after the paper gross record comes before this occasion's own.
    ASSERT_EQ(eb.occasions.size(), 1u);
    EXPECT_EQ(eb.occasions[0].gross, money("300"));
    EXPECT_EQ(eb.occasions[0].fee, money("15"));
    EXPECT_EQ(eb.occasions[0].checks, money("20"));  // 15 + 5
    EXPECT_TRUE(eb.occasions[0].checksCounted);      // the pool records alone make the row tell the checks
}

TEST(BingoOccasionWalker, AMerchandiseTextThatDoesNotReadStopsTheSummary) {
    const activity::BingoMonth m =
        BingoOccasionWalker::walk({gross("003", "03/07/2025", "500.00", " 7:00PM (50) Merch.$2x.00")}, paper());
    EXPECT_NE(m.problem.find("03/07/2025 AT SITE 003"), std::string::npos) << m.problem;
    EXPECT_NE(m.problem.find("( 2x.00 )"), std::string::npos) << m.problem;
    EXPECT_TRUE(m.occasions.empty());
}

TEST(BingoOccasionWalker, ThePrizePayoutDueCountsTheFirstDaysOfTheNextMonth) {
    const std::vector<data::CheckInfoRecord> rs = {
        record("99", "004", "04/01/2025", "50.00", "To EGS: Prize Reconciliation"),
        record("00", "004", "04/02/2025", "12.50", "From PILOT: MAR (F13, Credit)"),
        record("99", "003", "04/02/2025", "30.00", "to pilot: MAR (F13, Owe)"),
        record("00", "003", "04/02/2025", "7.50", "From EGS: MAR (F13, Credit)"),
        record(" J", "004", "04/02/2025", "48.10", "To EGS e-BINGO Fee & Tax"),
        record("99", "004", "04/02/2025", "500.00", "Withdrawal: start bank"),  // no prize reconciliation
        record("99", "004", "04/03/2025", "20.00", "To EGS: Prize Reconciliation"),
        record("99", "004", "04/04/2025", "99.00", "To EGS: Prize Reconciliation"),
    };
    BingoWalkInput all = paper();
    EXPECT_EQ(BingoOccasionWalker::due(rs, day("04/01/2025"), 2, all), money("60.00"));   // the screen
    EXPECT_EQ(BingoOccasionWalker::due(rs, day("04/01/2025"), 3, all), money("80.00"));   // on paper
    EXPECT_EQ(BingoOccasionWalker::due(rs, day("04/01/2025"), 3, paper("004")), money("57.50"));
    // A record of the month's last day is the month's own.
    EXPECT_EQ(BingoOccasionWalker::due({record("99", "004", "03/31/2025", "5.00", "To EGS: Prize Reconciliation")},
                                       day("04/01/2025"), 3, all),
              Amount());
}

// ---- the windows ----

class BingoGoods : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        addSites({{{"SITE", "004"}, {"NAME", "Lakeside Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"SITE_BINGO", "T"}},
                  {{"SITE", "005"}, {"NAME", "North Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"},
                   {"SITE_BINGO", "T"}}});
        dm->SiteInfo.close();
    }
    // The organization record "000" marked for bingo, which makes it no bingo site.
    void markOrganizationForBingo() {
        dm->SiteInfo.open();
        ASSERT_TRUE(dm->SiteInfo.locate("SITE", "000"));
        data::SiteInfoRecord org = data::SiteInfoRecord::read(dm->SiteInfo);
        org.SITE_BINGO = true;
        data::postRecord(dm->SiteInfo, org);
        dm->SiteInfo.close();
    }
    void addRecords(const std::vector<data::CheckInfoRecord>& rs) {
        dm->CheckInfo.open();
        for (const auto& r : rs) data::appendRecord(dm->CheckInfo, r);
        dm->CheckInfo.close();
    }
    void addPaperInvoice(const char* site, const char* date, const char* amount) {
        data::Inv_InfoRecord r;
        r.INV_DATE = day(date);
        r.DIST_LIC = "0042";
        r.INVOICE = std::string("B") + site + date;
        r.BING_INV = true;
        r.GAME_DUE = money(amount);
        r.SITE = site;
        dm->Inv_Info.open();
        data::appendRecord(dm->Inv_Info, r);
        dm->Inv_Info.close();
    }
    std::vector<data::CheckInfoRecord> checkRecords(const char* code) {
        std::vector<data::CheckInfoRecord> out;
        dbf::Table& t = dm->CheckInfo;
        t.open();
        t.setIndexName("");
        for (t.first(); !t.eof(); t.next()) {
            const auto r = data::CheckInfoRecord::read(t);
            if (r.ACCT_NUM == code) out.push_back(r);
        }
        t.close();
        return out;
    }
    // The window `W` opened by a menu command, driven by `drive`.
    template <class W>
    void opened(const char* name, const std::function<void()>& command, const std::function<void(W&)>& drive) {
        host.expectModal(name, [&](ui::Form& f) {
            drive(dynamic_cast<W&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        command();
        host.verifyAllConsumed();
    }
    void goodsWindow(const std::function<void(TBingGoodsFrm&)>& drive) {
        opened<TBingGoodsFrm>("TBingGoodsFrm", [this] { main->CalculateGoodsUsed1Click(); }, drive);
    }
    void unmarkBingoSites(std::initializer_list<const char*> sites = {"003", "004", "005"}) {
        for (const char* site : sites) {
            dm->SiteInfo.open();
            ASSERT_TRUE(dm->SiteInfo.locate("SITE", site));
            data::SiteInfoRecord s = data::SiteInfoRecord::read(dm->SiteInfo);
            s.SITE_BINGO = false;
            data::postRecord(dm->SiteInfo, s);
        }
        dm->SiteInfo.close();
    }
    static void month(TBingGoodsFrm& w, int m, int year) {
        w.MonthBox->setCurrentIndex(m - 1);
        w.YearBox->setValue(year);
        w.DisplaySite();
    }
    static void ending(TBingGoodsFrm& w, const char* text) {
        ui::setTextOf(w.EndInv, text);
        w.EndInvExit();
    }
};

TEST_F(BingoGoods, TheGoodsUsedAreRecordedOnceWithTheMonthEndInventory) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY"),
                record("22", "003", "03/10/2025", "100.00", "BINGO Goods Used")});
    addPaperInvoice("003", "03/05/2025", "300.00");
    addPaperInvoice("000", "03/06/2025", "90.00");
    addPaperInvoice("004", "03/06/2025", "70.00");    // another site's
    addPaperInvoice("003", "04/01/2025", "1000.00");  // next month's
    goodsWindow([&](TBingGoodsFrm& w) {
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_EQ(w.SiteName->text().toStdString(), "Bingo Hall");
        month(w, 3, 2025);
        w.BeginBtnClick();
        EXPECT_EQ(ui::textOf(w.BegInv), "500.00");
        EXPECT_EQ(ui::textOf(w.Added), "330.00");  // 300.00 and a third of 90.00
        EXPECT_EQ(ui::textOf(w.Used), "100.00");
        EXPECT_EQ(ui::textOf(w.Avail), "730.00");
        ending(w, "600");
        EXPECT_EQ(ui::textOf(w.Goods), "130.00");
        w.SaveBtnClick();
        EXPECT_TRUE(w.SavedLab->isVisibleTo(&w));
        EXPECT_FALSE(w.SaveBtn->isEnabled());
        // Again for the same count: the "22" just written is used already.
        w.BeginBtnClick();
        EXPECT_EQ(ui::textOf(w.Used), "230.00");
        ending(w, "600");
        EXPECT_EQ(ui::textOf(w.Goods), "0.00");
        w.SaveBtnClick();
        EXPECT_TRUE(w.NoneLab->isVisibleTo(&w));
        // Goods used typed instead give the ending inventory.
        w.BeginBtnClick();
        ui::setTextOf(w.Goods, "30");
        w.GoodsExit();
        EXPECT_EQ(ui::textOf(w.EndInv), "570.00");
    });
    const auto used = checkRecords("22");
    ASSERT_EQ(used.size(), 2u);  // the one on file and the one recorded
    EXPECT_EQ(used[1].CHK_AMT, money("130"));
    EXPECT_EQ(used[1].CHK_DATE, day("03/30/2025"));
    EXPECT_EQ(used[1].PAY_TO, "BINGO Goods Used");
    EXPECT_EQ(used[1].COMMENT, "Bingo Hall");
    EXPECT_EQ(used[1].CHAR_LIC, "12345");
    const auto inventory = checkRecords("89");
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[1].CHK_AMT, money("600"));
    EXPECT_EQ(inventory[1].CHK_DATE, day("03/31/2025"));
    EXPECT_EQ(inventory[1].PAY_TO, "Site BINGO INVENTORY");
}

// The goods used ("22") and the month-end inventory ("89") are one save: on a full disk at any of its
// changes neither is written and the person is told so, and a stop of the program at any of them is
// undone at the next start.
TEST_F(BingoGoods, TheGoodsUsedAndTheInventoryAreWholeOrNotAtAll) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY")});
    addPaperInvoice("003", "03/05/2025", "300.00");
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    goodsWindow([&](TBingGoodsFrm& w) {
                                        month(w, 3, 2025);
                                        w.BeginBtnClick();
                                        ending(w, "600");
                                        const test::Saving saving;
                                        w.SaveBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE BINGO GOODS COUNT WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "bingo goods used with the month-end inventory");
    ASSERT_EQ(checkRecords("22").size(), 1u);
    EXPECT_EQ(checkRecords("22")[0].CHK_AMT, money("200"));
    EXPECT_EQ(checkRecords("89").size(), 2u);
}

TEST(BingoGoodsCalc, TheRecordsAreDatedTheMonthEndAndTheDayBefore) {
    const struct {
        int year, month;
        const char* used;
        const char* end;
    } cases[] = {{2025, 3, "03/30/2025", "03/31/2025"}, {2024, 2, "02/28/2024", "02/29/2024"}};
    for (const auto& c : cases) {
        activity::BingoGoodsInput in;
        in.site = "003";
        in.siteName = "Bingo Hall";
        in.year = c.year;
        in.month = c.month;
        const auto r = activity::BingoGoodsCalc::records(in, money("600"), money("130"));
        ASSERT_TRUE(r.goodsUsed);
        EXPECT_EQ(r.goodsUsed->CHK_DATE, day(c.used));
        EXPECT_EQ(r.inventory.CHK_DATE, day(c.end));
        EXPECT_FALSE(activity::BingoGoodsCalc::records(in, money("600"), Amount()).goodsUsed);
    }
}

TEST_F(BingoGoods, OnlyTheBeginningOfThePreviousMonthEndCountsAndTheQuestionsGuardTheRecord) {
    addRecords({record("89", "004", "02/27/2025", "500.00", "Site BINGO INVENTORY")});
    goodsWindow([&](TBingGoodsFrm& w) {
        w.DownBtnClick();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        month(w, 3, 2025);
        host.expectMessage("PLEASE NOTE: NO BEGINNING BINGO INVENTORY FOUND FOR THIS MONTH/SITE.");
        w.BeginBtnClick();
        EXPECT_EQ(ui::textOf(w.BegInv), "0.00");
        host.expectMessage("NOTICE THERE IS NONE ADDED.");
        w.EndInvEnter();
        // An ending inventory of 0 asks; No fills in what is available and records nothing.
        host.expectMessage("DO YOU WANT TO RECORD ENDING INVENTORY = 0.00?", ui::Answer::No);
        w.SaveBtnClick();
        ending(w, "50");
        host.expectMessage("ARE YOU SURE? DO YOU WANT TO RECORD THIS?", ui::Answer::No);
        w.SaveBtnClick();
        // Another month chosen: its inventory must be got before anything is recorded.
        month(w, 4, 2025);
        host.expectMessage("PLEASE USE 'GET INVENTORY' FOR THIS SITE AND MONTH FIRST");
        w.SaveBtnClick();
    });
    EXPECT_TRUE(checkRecords("22").empty());
    EXPECT_EQ(checkRecords("89").size(), 1u);
}

TEST_F(BingoGoods, TheArrowsStopAtTheFirstAndLastBingoSiteAndTheOrganizationIsNoneOfThem) {
    // The organization record marked for bingo: still not a bingo site, and its invoice is shared by three.
    markOrganizationForBingo();
    addPaperInvoice("000", "03/06/2025", "90.00");
    goodsWindow([&](TBingGoodsFrm& w) {
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_TRUE(w.UpBtn->isVisibleTo(&w));
        w.UpBtnClick();
        EXPECT_EQ(ui::textOf(w.Site), "003");
        for (int i = 0; i < 4; ++i) w.DownBtnClick();
        EXPECT_EQ(ui::textOf(w.Site), "005");
        month(w, 3, 2025);
        host.expectMessage("NO BEGINNING BINGO INVENTORY");
        w.BeginBtnClick();
        EXPECT_EQ(ui::textOf(w.Added), "30.00");
        for (const char* typed : {"000", "1", "9"}) {
            host.expectMessage("THIS SITE IS NOT MARKED AS A BINGO SITE.");
            w.SiteEnter();
            ui::setTextOf(w.Site, typed);
            w.SiteExit();
            EXPECT_EQ(ui::textOf(w.Site), "005") << typed;
        }
        w.SiteEnter();
        ui::setTextOf(w.Site, "4");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "004");
    });
}

// A filter another window left on the sites (active sites only) hides no bingo site: the inactive 005,
// marked for bingo, is still the last.
TEST_F(BingoGoods, AFilterLeftOnTheSitesHidesNoBingoSite) {
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    goodsWindow([&](TBingGoodsFrm& w) {
        EXPECT_EQ(ui::textOf(w.Site), "003");
        for (int i = 0; i < 3; ++i) w.DownBtnClick();
        EXPECT_EQ(ui::textOf(w.Site), "005");
    });
}

TEST_F(BingoGoods, WithNoBingoSiteNothingIsComputedOrRecorded) {
    unmarkBingoSites();
    addPaperInvoice("000", "03/06/2025", "90.00");
    host.expectMessage("EXIT AND CHECK FOR A SITE MARKED AS A BINGO SITE.");
    goodsWindow([&](TBingGoodsFrm& w) {
        EXPECT_FALSE(w.SaveBtn->isEnabled());
        EXPECT_FALSE(w.BeginBtn->isEnabled());
        EXPECT_EQ(ui::textOf(w.Site), "");
        EXPECT_FALSE(w.UpBtn->isVisibleTo(&w));
        w.BeginBtnClick();
        w.SaveBtnClick();
        EXPECT_EQ(ui::textOf(w.Added), "0.00");
    });
    EXPECT_TRUE(checkRecords("89").empty());
}

// Every opening: the month of 30 days ago, the first bingo site, every amount "0.00", no note but
// "Ending Inventory (rounded)" in its normal colour, "&Record This" enabled and the focus on "&Get
// Inventory", whatever the last opening left; the arrows show only with more than one bingo site.
TEST_F(BingoGoods, EachOpeningIsOnLastMonthsFirstBingoSiteWithNothingGot) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY")});
    const core::Date monthAgo = core::Date::today().addDays(-30);
    int opening = 0;
    const auto expectOpening = [&](TBingGoodsFrm& w) {
        SCOPED_TRACE("opening " + std::to_string(++opening));
        ASSERT_EQ(w.MonthBox->count(), 12);
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.MonthBox->itemText(m - 1).toStdString(), core::Date::monthName(m));
        EXPECT_EQ(w.MonthBox->currentIndex(), monthAgo.month() - 1);
        EXPECT_EQ(w.YearBox->value(), monthAgo.year());
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_EQ(w.SiteName->text().toStdString(), "Bingo Hall");
        for (QLineEdit* e : {w.BegInv, w.Added, w.Used, w.Avail, w.EndInv, w.Goods}) EXPECT_EQ(ui::textOf(e), "0.00");
        for (QLabel* note : {w.SavedLab, w.NoneLab, w.MeansLab})
            EXPECT_FALSE(note->isVisibleTo(&w)) << note->objectName().toStdString();
        EXPECT_TRUE(w.EndNote->isVisibleTo(&w));
        for (QLabel* l : {w.EndLab, w.EndNote}) EXPECT_FALSE(l->styleSheet().contains("red"));
        EXPECT_TRUE(w.SaveBtn->isEnabled());
        EXPECT_TRUE(w.BeginBtn->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        EXPECT_TRUE(w.UpBtn->isVisibleTo(&w));
        EXPECT_TRUE(w.DownBtn->isVisibleTo(&w));
        EXPECT_EQ(w.Goods->focusPolicy(), Qt::ClickFocus);  // typed into, but no tab stop
    };
    goodsWindow([&](TBingGoodsFrm& w) {
        expectOpening(w);
        // Left on another site and month, with the ending typed and the goods used recorded.
        w.DownBtnClick();
        month(w, 3, 2025);
        host.expectMessage("NO BEGINNING BINGO INVENTORY");
        w.BeginBtnClick();
        host.expectMessage("NOTICE THERE IS NONE ADDED.");
        w.EndInvEnter();
        ending(w, "0");
        host.expectMessage("DO YOU WANT TO RECORD ENDING INVENTORY = 0.00?", ui::Answer::Yes);
        w.SaveBtnClick();
        EXPECT_TRUE(w.NoneLab->isVisibleTo(&w));
        w.ExitBtnClick();
    });
    goodsWindow([&](TBingGoodsFrm& w) {
        expectOpening(w);
        month(w, 3, 2025);
        w.BeginBtnClick();
        w.EndInvEnter();
        ending(w, "200");
        w.SaveBtnClick();
        EXPECT_TRUE(w.SavedLab->isVisibleTo(&w));
        EXPECT_FALSE(w.SaveBtn->isEnabled());
    });
    goodsWindow(expectOpening);
    // One bingo site: no arrows.
    unmarkBingoSites({"004", "005"});
    goodsWindow([&](TBingGoodsFrm& w) {
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_FALSE(w.UpBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.DownBtn->isVisibleTo(&w));
    });
}

// The notes follow the ending inventory: entering it shows "From LG903" and "Ending Inventory
// (rounded)" in red; leaving it puts "From LG903" back in its colour, shows "means" with the goods used
// and hides the note. Another month or year, or a site, shows the site again with nothing got, and
// "&Get Inventory" enables "&Record This" again after a save.
TEST_F(BingoGoods, TheNotesFollowTheEndingInventoryAndAnotherMonthStartsAgain) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY")});
    addPaperInvoice("003", "03/05/2025", "300.00");
    const auto red = [](QLabel* l) { return l->styleSheet().contains("red"); };
    const auto expectCleared = [&](TBingGoodsFrm& w) {
        for (QLineEdit* e : {w.BegInv, w.Added, w.Used, w.Avail, w.EndInv, w.Goods}) EXPECT_EQ(ui::textOf(e), "0.00");
        EXPECT_FALSE(w.MeansLab->isVisibleTo(&w));
        EXPECT_FALSE(w.SavedLab->isVisibleTo(&w));
        EXPECT_TRUE(w.EndNote->isVisibleTo(&w));
        EXPECT_FALSE(red(w.EndNote));
        EXPECT_TRUE(w.SaveBtn->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
    };
    goodsWindow([&](TBingGoodsFrm& w) {
        w.show();
        const auto getMarch = [&](const char* available, const char* typed, const char* used) {
            month(w, 3, 2025);
            w.BeginBtnClick();
            EXPECT_EQ(ui::textOf(w.Avail), available);
            EXPECT_EQ(w.focusWidget(), w.EndInv);
            w.EndInvEnter();
            EXPECT_TRUE(red(w.EndLab));
            EXPECT_TRUE(red(w.EndNote));
            ending(w, typed);
            EXPECT_FALSE(red(w.EndLab));
            EXPECT_EQ(ui::textOf(w.Goods), used);
            EXPECT_TRUE(w.MeansLab->isVisibleTo(&w));
            EXPECT_FALSE(w.EndNote->isVisibleTo(&w));
        };
        // A year chosen in its box.
        getMarch("800.00", "650", "150.00");
        w.YearBox->setValue(2024);
        expectCleared(w);
        // A month chosen in its list with the keyboard, after a save.
        getMarch("800.00", "650", "150.00");
        w.SaveBtnClick();
        EXPECT_FALSE(w.SaveBtn->isEnabled());
        w.MonthBox->setFocus();
        QTest::keyClick(w.MonthBox, Qt::Key_Down);
        EXPECT_EQ(w.MonthBox->currentIndex(), 3);
        expectCleared(w);
        // "&Get Inventory" after a save: "&Record This" again.
        getMarch("650.00", "600", "50.00");
        w.SaveBtnClick();
        EXPECT_FALSE(w.SaveBtn->isEnabled());
        w.BeginBtnClick();
        EXPECT_TRUE(w.SaveBtn->isEnabled());
        // An amount that does not read is told and not taken: the box shows what it held.
        host.expectMessage("( 12,5 ) IS NOT AN AMOUNT.");
        ending(w, "12,5");
        EXPECT_EQ(ui::textOf(w.EndInv), "0.00");
        EXPECT_EQ(ui::textOf(w.Goods), "0.00");
        // A site typed.
        ending(w, "650");
        w.SiteEnter();
        ui::setTextOf(w.Site, "4");
        w.SiteExit();
        expectCleared(w);
        w.hide();
    });
    EXPECT_EQ(checkRecords("22").size(), 2u);
}

// ---- the summary ----

class BingoSummary : public BingoGoods {
protected:
    // A paper session saved at a site as the session window saves it.
    void session(const char* site, const char* date, const char* admissions, const char* cash, const char* deposit,
                 activity::BingoType type = activity::BingoType::Standard) {
        activity::BingoSession s;
        s.entries.type = type;
        s.entries.admissions = money(admissions);
        s.entries.cash = money(cash);
        s.entries.deposit = money(deposit);
        s.figures = activity::BingoSessionCalc::figures(s.entries);
        s.site = site;
        s.siteName = site;
        s.sessionDate = day(date);
        s.depositDate = day(date).addDays(1);
        s.attendance = 40;
        addRecords(activity::BingoSessionRecords::records(s));
    }
    void launcher(const std::function<void(TBingSumFrm&)>& drive) {
        opened<TBingSumFrm>("TBingSumFrm", [this] { main->MenuBingoSumClick(); }, drive);
    }
    static void forMonth(TBingSumFrm& w, int m, int year) {
        w.MonthBox->setCurrentIndex(m - 1);
        w.YearBox->setValue(year);
    }
    // One site chosen by its button and its number typed and left, as a person does.
    static void forOneSite(TBingSumFrm& w, const char* site) {
        ui::checkItem(w.ForSiteBox, 1);
        w.ForSiteBoxClick();
        ui::setTextOf(w.Site, site);
        w.SiteExit();
    }
    static std::string text(QLabel* l) { return l->text().toStdString(); }
};

TEST_F(BingoSummary, TheScreenShowsTwoOccasionsAtATimeWithTheTotalsAndInventory) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY")});
    session("003", "03/01/2025", "1000", "600", "400");
    session("004", "03/01/2025", "500", "300", "190");
    session("003", "03/08/2025", "800", "500", "300", activity::BingoType::Bar);
    launcher([&](TBingSumFrm& w) {
        EXPECT_EQ(w.mSiteCount, 3);
        EXPECT_TRUE(w.ForSiteBox->isVisibleTo(&w));
        forMonth(w, 3, 2025);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.Date1), "03/01/2025 (Sat)");
            EXPECT_EQ(text(d.DTA1), " 7:00PM (40)  003");
            EXPECT_EQ(text(d.DTA2), " 7:00PM (40)  004");
            EXPECT_EQ(text(d.Gross1), "1000.00");
            EXPECT_EQ(text(d.GrossTot), "2300.00");
            EXPECT_EQ(text(d.DepTot), "890.00");
            EXPECT_EQ(text(d.LSTot), "-10.00");
            EXPECT_EQ(text(d.BegInv), "500.00");
            EXPECT_TRUE(d.AllLab->isVisibleTo(&d));
            EXPECT_TRUE(d.ShowNextBtn->isEnabled());
            d.ShowNextBtnClick();
            EXPECT_EQ(text(d.Date1), "03/01/2025 (Sat)");
            EXPECT_EQ(text(d.Date2), "03/08/2025 (Sat)");
            EXPECT_EQ(text(d.Gross2), "800.00");
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            d.Show1stBtnClick();
            EXPECT_EQ(text(d.Gross2), "500.00");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        // One site: its occasions only.
        forOneSite(w, "4");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.SiteName), "Lakeside Hall");
            EXPECT_EQ(text(d.Gross1), "500.00");
            EXPECT_EQ(text(d.Date2), "None");
            EXPECT_EQ(text(d.BegInv), "0.00");
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        // Printed: a print dialog cancelled prints and tells nothing; then the page names the site in its
        // heading, and no site follows the time.
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        host.expectPrint(std::nullopt);
        w.BeginBtnClick();
        host.verifyAllConsumed();
        EXPECT_TRUE(host.jobs().empty());
        host.expectPrint(std::string("site.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        ASSERT_EQ(host.jobs().size(), 1u);
        testsupport::expectPlaced(host.lastJob()->pages()[0], {{"Site: Lakeside Hall ( 004 )", 250, 400, "T11"},
                                                               {"03/01/2025   (Sat)", 250, 896, "T11"},
                                                               {" 7:00PM (40)", 250, 996, "T11"}});
        ui::checkItem(w.PrintBox, 0);
        w.PrintBoxClick();
        // A site with no record is refused.
        host.expectMessage("THERE IS NO SITE ( 777 ) ON FILE.");
        ui::setTextOf(w.Site, "777");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        // An empty month.
        forMonth(w, 5, 2025);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.Date1), "None");
            EXPECT_EQ(text(d.Date2), "None");
            EXPECT_EQ(text(d.GrossTot), "0.00");
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
    });
}

// Every figure and caption of the screen for a paper month of all sites and for its e-bingo occasion:
// the two rows, the totals, the linked pool, the inventory, and which labels each mode shows.
TEST_F(BingoSummary, EveryFigureAndCaptionOfTheScreenInPaperAndEBingoMode) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY"),
                record("22", "003", "03/10/2025", "100.00", "BINGO Goods Used"),
                gross("003", "03/07/2025", "500.00", " 7:00PM (50) Merch.$25.00"),
                record("1B", "003", "03/07/2025", "300.00"), record("1C", "003", "03/07/2025", "180.00"),
                record("1P", "003", "03/07/2025", "20.00"), record("1L", "003", "03/07/2025", "5.00"),
                gross("004", "03/08/2025", "400.00", " 1:00PM"),  // no attendance: the screen's own fallback
                record("1B", "004", "03/08/2025", "250.00"), record("1C", "004", "03/08/2025", "150.00"),
                gross("003", "03/14/2025", "600.00"), record("1B", "003", "03/14/2025", "400.00"),
                record("1C", "003", "03/14/2025", "190.00"),
                gross("004", "03/15/2025", "1000.00", "", "6A"), record("6B", "004", "03/15/2025", "700.00"),
                record("6C", "004", "03/15/2025", "300.00", "e-BINGO net/report EGS"),
                record("99", "004", "04/01/2025", "50.00", "To EGS: Prize Reconciliation"),
                record("00", "004", "04/02/2025", "12.50", "From EGS: MAR (F13, Credit)"),
                record("99", "004", "04/03/2025", "20.00", "To EGS: Prize Reconciliation")});  // paper only
    addPaperInvoice("003", "03/05/2025", "300.00");
    struct Shown {
        QLabel* label;
        const char* text;
    };
    const auto expectShown = [](const std::vector<Shown>& shown) {
        for (const Shown& s : shown) EXPECT_EQ(text(s.label), s.text) << s.label->objectName().toStdString();
    };
    const auto expectVisible = [](TBingSum2Frm& d, const std::vector<QWidget*>& widgets, bool visible) {
        for (QWidget* w : widgets) EXPECT_EQ(w->isVisibleTo(&d), visible) << w->objectName().toStdString();
    };
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            expectShown({{d.MonthLab, "March 2025"}, {d.BankorLink1, " Bank"}, {d.BankorLink2, "Deposit"},
                         {d.CashorPro1, "Cash"}, {d.CashorPro2, "+/-"},
                         // 500 gross less 300 prizes; 180 deposited and 25 of merchandise; 20 + 5 by check
                         {d.Date1, "03/07/2025 (Fri)"}, {d.DTA1, " 7:00PM (50)  003"}, {d.Gross1, "500.00"},
                         {d.Prizes1, "300.00"}, {d.Net1, "200.00"}, {d.Dep1, "205.00"}, {d.LS1, "-45.00"},
                         {d.Chk1, "25.00"}, {d.Merch1, "25.00"},
                         {d.Date2, "03/08/2025 (Sat)"}, {d.DTA2, " 1:00PM(   004"}, {d.Gross2, "400.00"},
                         {d.Prizes2, "250.00"}, {d.Net2, "150.00"}, {d.Dep2, "150.00"}, {d.LS2, "0.00"},
                         {d.Chk2, "0.00"}, {d.Merch2, "0.00"},
                         {d.GrossTot, "1500.00"}, {d.PrizesTot, "950.00"}, {d.NetTot, "550.00"},
                         {d.DepTot, "545.00"}, {d.LSTot, "-55.00"}, {d.TotLinked, "5.00"},
                         {d.BegInv, "500.00"}, {d.PurchAdd, "300.00"}, {d.GoodsUsed, "100.00"},
                         {d.EndInv, "700.00"}});
            expectVisible(d, {d.AllLab, d.Dep1, d.Dep2, d.Label19, d.Label9, d.ByChk1, d.Chk1, d.ByChk2, d.Chk2,
                              d.Label18, d.Label25, d.Merch1, d.Merch2, d.TotLinked, d.LinkedLab},
                          true);
            expectVisible(d, {d.Site, d.SiteName, d.EbingoLab, d.PrizeLab, d.OwedUs, d.WeOwe}, false);
            // The amounts and their column heads stand to the right, each amount wide enough for nine digits.
            for (QLabel* l : {d.Gross1, d.Merch2, d.LSTot, d.TotLinked, d.EndInv, d.CashorPro2,
                              d.findChild<QLabel*>("GrossLab"), d.findChild<QLabel*>("NetLab2"), d.Label25}) {
                EXPECT_EQ(l->alignment(), Qt::AlignRight | Qt::AlignVCenter) << l->objectName().toStdString();
            }
            // Each field wide enough for the widest it shows: nine digits, a time with the largest
            // attendance and a site, a date with its weekday.
            const struct {
                QLabel* label;
                const char* widest;
            } widths[] = {{d.Gross1, "-999999999.00"}, {d.Merch2, "-999999999.00"}, {d.LSTot, "-999999999.00"},
                          {d.TotLinked, "-999999999.00"}, {d.EndInv, "-999999999.00"},
                          {d.DTA1, " 7:00PM (65535)  000"}, {d.DTA2, " 7:00PM (65535)  000"},
                          {d.Date1, "12/30/2025 (Wed)"}, {d.Date2, "No Gross Record"}};
            for (const auto& w : widths)
                EXPECT_GE(w.label->minimumWidth(), w.label->fontMetrics().horizontalAdvance(w.widest))
                    << w.label->objectName().toStdString();
            d.show();
            QApplication::processEvents();
            EXPECT_GE(d.width(), ui::titleBarWidth(&d));  // the caption shows whole
            // Enter and "+" on a button move on without pressing it.
            const struct {
                QPushButton* from;
                Qt::Key key;
                QWidget* to;
            } keys[] = {{d.Show1stBtn, Qt::Key_Return, d.ShowNextBtn}, {d.ShowNextBtn, Qt::Key_Plus, d.CancelBtn}};
            for (const auto& k : keys) {
                k.from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(k.from, k.key);
                EXPECT_EQ(d.focusWidget(), k.to) << k.from->text().toStdString();
            }
            EXPECT_EQ(text(d.Date1), "03/07/2025 (Fri)");  // not moved on
            EXPECT_EQ(d.modalResult(), ui::mrNone);
            // The buttons walk the occasions: the next one, the last reached, then back to the first.
            EXPECT_TRUE(d.ShowNextBtn->isEnabled());
            d.ShowNextBtn->click();
            expectShown({{d.Date1, "03/08/2025 (Sat)"}, {d.Date2, "03/14/2025 (Fri)"}, {d.Gross2, "600.00"},
                         {d.LS2, "-10.00"}, {d.Dep2, "190.00"}});
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            d.Show1stBtn->click();
            expectShown({{d.Date1, "03/07/2025 (Fri)"}, {d.Date2, "03/08/2025 (Sat)"}});
            EXPECT_TRUE(d.ShowNextBtn->isEnabled());
            d.ShowNextBtn->click();  // on from the first again
            expectShown({{d.Date1, "03/08/2025 (Sat)"}, {d.Date2, "03/14/2025 (Fri)"}});
            // "&Back" closes the display.
            d.CancelBtn->click();
            EXPECT_EQ(d.modalResult(), ui::mrCancel);
            d.hide();
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        // The one site: its number and name, no site after the time, and no "All Sites".
        forOneSite(w, "3");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            expectShown({{d.Site, "003"}, {d.SiteName, "Bingo Hall"}, {d.DTA1, " 7:00PM (50)"},
                         {d.DTA2, " 7:00PM (50)"}, {d.GrossTot, "1100.00"}});
            expectVisible(d, {d.Site, d.SiteName}, true);
            expectVisible(d, {d.AllLab}, false);
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());  // its two occasions are both shown
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        // E-bingo, all sites: the one e-bingo occasion, the fee for the +/-, the payout due of the next
        // month's first two days for the deposits, and no inventory columns.
        ui::checkItem(w.ForSiteBox, 0);
        w.ForSiteBoxClick();
        w.EbingoBox->setChecked(true);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            expectShown({{d.BankorLink1, " "}, {d.BankorLink2, " "}, {d.CashorPro1, "Provider"},
                         {d.CashorPro2, "Fee"}, {d.Date1, "03/15/2025"}, {d.DTA1, "  004"},
                         {d.Gross1, "1000.00"}, {d.Prizes1, "700.00"}, {d.Net1, "300.00"}, {d.LS1, "45.00"},
                         {d.Date2, "None"}, {d.DTA2, ""}, {d.Gross2, "0.00"}, {d.Prizes2, "0.00"},
                         {d.Net2, "0.00"}, {d.Dep2, "0.00"}, {d.LS2, "0.00"}, {d.Chk2, "0.00"}, {d.Merch2, "0.00"},
                         {d.GrossTot, "1000.00"}, {d.NetTot, "300.00"}, {d.DepTot, "37.50"}, {d.LSTot, "45.00"}});
            expectVisible(d, {d.AllLab, d.EbingoLab, d.PrizeLab, d.OwedUs, d.WeOwe}, true);
            expectVisible(d, {d.Dep1, d.Dep2, d.Label19, d.Label9, d.ByChk1, d.Chk1, d.ByChk2, d.Chk2, d.Label18,
                              d.Label25, d.Merch1, d.Merch2, d.TotLinked, d.LinkedLab},
                          false);
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
    });
}

// With one bingo site the summary is of all sites, but the screen names no site: no "All Sites" and
// no site number after the time; the printed heading names the site. An occasion without its gross record has no date to show. Four
// occasions take two steps of "Show Next Occasion".
TEST_F(BingoSummary, WithOneBingoSiteTheScreenNamesNoSite) {
    dm->SiteInfo.open();
    for (const char* site : {"004", "005"}) {
        ASSERT_TRUE(dm->SiteInfo.locate("SITE", site));
        data::SiteInfoRecord s = data::SiteInfoRecord::read(dm->SiteInfo);
        s.SITE_BINGO = false;
        data::postRecord(dm->SiteInfo, s);
    }
    dm->SiteInfo.close();
    session("003", "03/01/2025", "1000", "600", "400");
    for (const char* date : {"03/08/2025", "03/15/2025", "03/22/2025"}) session("003", date, "800", "500", "300");
    addRecords({record("1C", "003", "04/05/2025", "50.00")});  // April's only record: no gross record
    launcher([&](TBingSumFrm& w) {
        EXPECT_EQ(w.mSiteCount, 1);
        EXPECT_FALSE(w.ForSiteBox->isVisibleTo(&w));  // no site to choose
        forMonth(w, 4, 2025);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.Date1), "No Gross Record");  // and no weekday
            EXPECT_EQ(text(d.DTA1), "");
            EXPECT_EQ(text(d.Net1), "0.00");
            EXPECT_EQ(text(d.Dep1), "50.00");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        forMonth(w, 3, 2025);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.DTA1), " 7:00PM (40)");
            EXPECT_EQ(text(d.Gross1), "1000.00");
            for (QWidget* hidden : {d.AllLab, d.Site, d.SiteName})
                EXPECT_FALSE(hidden->isVisibleTo(&d)) << hidden->objectName().toStdString();
            // Four occasions: two steps on, the last one reached.
            d.ShowNextBtn->click();
            EXPECT_EQ(text(d.Date2), "03/15/2025 (Sat)");
            EXPECT_TRUE(d.ShowNextBtn->isEnabled());
            d.ShowNextBtn->click();
            EXPECT_EQ(text(d.Date1), "03/15/2025 (Sat)");
            EXPECT_EQ(text(d.Date2), "03/22/2025 (Sat)");
            EXPECT_FALSE(d.ShowNextBtn->isEnabled());
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        // Printed, the heading names the one site, and no site follows the time.
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    });
    testsupport::expectPlaced(host.lastJob()->pages()[0], {{"Site: Bingo Hall ( 003 )", 250, 400, "T11"},
                                                           {"03/01/2025   (Sat)", 250, 896, "T11"},
                                                           {" 7:00PM (40)", 250, 996, "T11"}});
}

TEST_F(BingoSummary, APrintRunCoversItsMonthsEachWithItsTotalsAndInventory) {
    addRecords({record("89", "003", "10/31/2025", "500.00", "Site BINGO INVENTORY")});
    session("003", "11/07/2025", "1000", "600", "400");
    session("003", "12/05/2025", "900", "500", "390", activity::BingoType::Bar);
    // A gross record whose comment lost its closing parenthesis: the printed time text closes it.
    addRecords({gross("003", "12/12/2025", "100.00", " 1:00PM (35")});
    session("003", "01/09/2026", "700", "400", "300");
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 11, 2025);
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        EXPECT_TRUE(w.MonthCount->isVisibleTo(&w));
        EXPECT_EQ(w.MonthCount->maximum(), 12);
        w.MonthCount->setValue(3);
        host.expectPrint(std::string("lg911.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_EQ(w.MonthBox->currentIndex(), 10);
        EXPECT_EQ(w.YearBox->value(), 2025);
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 3);
    const struct {
        const char* month;
        const char* occasion;
        const char* word;
    } pages[] = {{"November 2025", "11/07/2025   (Fri)", "Right-On"},
                 {"December 2025", "12/05/2025   (Fri)*", "Short"},
                 {"January 2026", "01/09/2026   (Fri)", "Right-On"}};
    for (int i = 0; i < 3; ++i) {
        const std::string page = job->pageText(i);
        EXPECT_NE(page.find("Bingo Activity Summary"), std::string::npos) << page;
        EXPECT_NE(page.find("All Sites"), std::string::npos) << page;
        EXPECT_NE(page.find(" 7:00PM (40)   003"), std::string::npos) << page;
        EXPECT_NE(page.find(pages[i].month), std::string::npos) << page;
        EXPECT_NE(page.find(pages[i].occasion), std::string::npos) << page;
        EXPECT_NE(page.find(pages[i].word), std::string::npos) << page;
        EXPECT_NE(page.find("* means Bar Bingo"), std::string::npos) << page;
        EXPECT_NE(page.find("Ending Inventory"), std::string::npos) << page;
        EXPECT_NE(page.find("Qvd 07/20"), std::string::npos) << page;
        // No goods given as prizes and no linked pool: no line tells them.
        EXPECT_EQ(page.find("Merch."), std::string::npos) << page;
        EXPECT_EQ(page.find("Linked-Bingo Pool"), std::string::npos) << page;
    }
    EXPECT_NE(job->findText(" 1:00PM    )   003", 1), nullptr) << job->pageText(1);
}

TEST_F(BingoSummary, AnEBingoReportPrintsTheDueAndNoInventory) {
    addRecords({gross("004", "03/14/2025", "1000.00", "", "6A"), record("6B", "004", "03/14/2025", "700.00"),
                record("6C", "004", "03/14/2025", "300.00", "e-BINGO net/report EGS"),
                record("99", "004", "04/02/2025", "50.00", "To EGS: Prize Reconciliation"),
                record("99", "004", "04/03/2025", "20.00", "To EGS: Prize Reconciliation"),
                record("99", "004", "04/04/2025", "5.00", "To EGS: Prize Reconciliation")});  // counted nowhere
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        w.EbingoBox->setChecked(true);
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.DepTot), "50.00");  // two days on screen
            EXPECT_EQ(text(d.LSTot), "45.00");   // the fee
            EXPECT_FALSE(d.Dep1->isVisibleTo(&d));
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        host.expectPrint(std::string("e.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    });
    const std::string page = host.lastJob()->pageText(0);
    EXPECT_NE(page.find("E-Bingo Activity Summary"), std::string::npos) << page;
    const std::vector<print::TextRun>& runs = host.lastJob()->pages()[0].texts;
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const print::TextRun& r) { return r.text == "70.00"; }))
        << page;  // three days on paper
    EXPECT_EQ(page.find("Bingo Paper Inventory"), std::string::npos) << page;
    EXPECT_EQ(page.find("* means Bar Bingo"), std::string::npos) << page;
}

// A gross record whose goods amount does not read stops the summary before anything is shown or
// printed, also when it lies in a later month of a print run; the month chosen is shown again.
TEST_F(BingoSummary, AGrossRecordWhoseGoodsDoNotReadStopsTheSummaryBeforeAnythingIsShownOrPrinted) {
    const char* told = "THE BINGO GROSS RECORD OF 04/04/2025 AT SITE 003 HOLDS A MERCHANDISE AMOUNT THAT IS NOT "
                       "A NUMBER ( 2x.00 )";
    session("003", "03/07/2025", "1000", "600", "400");
    addRecords({gross("003", "04/04/2025", "500.00", " 7:00PM (50) Merch.$2x.00")});
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 4, 2025);
        host.expectMessage(told);
        w.BeginBtnClick();
        forMonth(w, 3, 2025);
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        w.MonthCount->setValue(2);
        host.expectMessage(told);
        w.BeginBtnClick();
        EXPECT_EQ(w.MonthBox->currentIndex(), 2);
        EXPECT_EQ(w.YearBox->value(), 2025);
    });
    ASSERT_EQ(host.messages().size(), 2u);
    for (const auto& m : host.messages()) EXPECT_EQ(m.kind, ui::MsgKind::Error);
    EXPECT_TRUE(host.jobs().empty());
}

TEST_F(BingoSummary, AManyOccasionMonthBreaksPagesAndKeepsTheTotalsWhole) {
    for (int d = 1; d <= 28; ++d) {
        const std::string date = "02/" + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/2025";
        session("003", date.c_str(), "100", "60", "40");
    }
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 2, 2025);
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        host.expectPrint(std::string("long.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_GE(job->pageCount(), 2);
    const std::string last = job->pageText(job->pageCount() - 1);
    EXPECT_NE(last.find("Bingo Activity Summary"), std::string::npos) << last;
    EXPECT_NE(last.find("Totals"), std::string::npos) << last;
    EXPECT_NE(last.find("2800.00"), std::string::npos) << last;
    EXPECT_NE(last.find("Ending Inventory"), std::string::npos) << last;
    // The page left at the break ends with the revision mark, six lines below the bottom limit.
    testsupport::expectPlaced(job->pages()[0], {{"Qvd 07/20", 5 * 50, (2 + 50 + 6) * 100, "T11"}});
    // An occasion begins above the bottom limit (its second line may reach one line below it); only
    // the revision mark stands lower.
    for (int p = 0; p < job->pageCount(); ++p)
        for (const print::TextRun& r : job->pages()[p].texts)
            if (r.text != "Qvd 07/20") {
                EXPECT_LE(r.y, (2 + 50 + 1) * 100) << r.text;
            }
}

// The month's totals, with for paper bingo the bar-bingo note and the inventory, and the linked-pool line
// when there is one, are kept whole: on the page of the last occasion when the block's last line starts
// no lower than four dots above the bottom limit, else all of it on a new page under the heading again.
// On a 150 dpi printer (lines of 25 dots) fourteen paper occasions, or seventeen e-bingo ones, leave
// just the room of the block.
TEST_F(BingoSummary, TheTotalsStayWholeOnThePageWhereTheyFitElseMoveWholeToTheNext) {
    const struct {
        int dpi;
        int month;  // of 2025, a month of its own for each case
        bool eBingo;
        int occasions;
        bool linked;
        bool moves;
    } cases[] = {
        {600, 1, false, 13, true, false},  // 4 dots to spare
        {600, 2, false, 14, false, true},  // 46 dots short
        {150, 3, false, 14, false, false}, // the inventory's last line 4 dots above the bottom limit
        {150, 4, false, 14, true, true},   // the linked-pool line would pass it
        {150, 5, true, 17, false, false},  // the e-bingo totals line 4 dots above the bottom limit
    };
    for (const auto& c : cases) {
        std::string date;
        for (int d = 1; d <= c.occasions; ++d) {
            date = QDate(2025, c.month, d).toString("MM/dd/yyyy").toStdString();
            if (c.eBingo)
                addRecords({gross("003", date.c_str(), "100.00", "", "6A")});
            else
                session("003", date.c_str(), "100", "60", "40");
        }
        if (c.linked) addRecords({record("1M", "003", date.c_str(), "5.00")});  // in the last occasion
    }
    std::vector<std::shared_ptr<print::RecordingPrinter>> jobs;  // a printer of its own for each case
    launcher([&](TBingSumFrm& w) {
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        for (const auto& c : cases) {
            static_cast<print::RecordingFactory&>(host) = print::RecordingFactory(c.dpi, c.dpi);
            forMonth(w, c.month, 2025);
            w.EbingoBox->setChecked(c.eBingo);
            host.expectPrint(std::string("totals.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            w.BeginBtnClick();
            ASSERT_EQ(host.jobs().size(), 1u);
            jobs.push_back(host.jobs().front());
        }
    });
    ASSERT_EQ(jobs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.month);
        const print::RecordingPrinter& job = *jobs[i];
        const int L = c.dpi / 6, left = 5 * (c.dpi / 12), top = 2 * L, bottom = top + 50 * L;
        const int first = top + 7 * L - 4;  // the first occasion's line
        const int after = first + c.occasions * (2 * L + L / 2);
        ASSERT_EQ(job.pageCount(), c.moves ? 2 : 1);
        testsupport::expectPlaced(job.pages()[job.pageCount() - 1],
                                  {{"Totals", left + 5 * (c.dpi / 12), (c.moves ? first : after) + L - 4, "T11"}});
        for (int p = 0; p < job.pageCount(); ++p) {
            EXPECT_NE(job.findText("Activity Summary", p), nullptr) << p;
            testsupport::expectPlaced(job.pages()[p], {{"Qvd 07/20", left, bottom + 6 * L, "T11"}});
        }
    }
}

// The financial records and the invoices are opened as "&Begin" works out the inventory, as every window
// opens its tables: an index file gone missing is rebuilt and said, and the summary is shown.
TEST_F(BingoSummary, ALostIndexOfTheRecordsOrTheInvoicesIsMendedAsTheSummaryBegins) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY")});
    addPaperInvoice("003", "03/05/2025", "300.00");
    for (dbf::Table* t : {&dm->CheckInfo, &dm->Inv_Info}) {
        t->close();
        const std::string dbf = t->filePath();
        ASSERT_TRUE(std::filesystem::remove(dbf.substr(0, dbf.size() - 4) + ".mdx")) << dbf;
    }
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.BegInv), "500.00");
            EXPECT_EQ(text(d.PurchAdd), "300.00");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
    });
}

// The organization record marked for bingo is no bingo site of the summary either: the sites counted
// and the first one proposed are those after it.
TEST_F(BingoSummary, TheOrganizationMarkedForBingoIsNoBingoSite) {
    markOrganizationForBingo();
    launcher([&](TBingSumFrm& w) {
        EXPECT_EQ(w.mSiteCount, 3);
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_TRUE(w.BeginBtn->isEnabled());
    });
}

TEST_F(BingoSummary, WithNoBingoSiteTheSummaryCannotBegin) {
    unmarkBingoSites();
    host.expectMessage("NO SITE IS MARKED AS A BINGO SITE.");
    launcher([&](TBingSumFrm& w) {
        EXPECT_FALSE(w.BeginBtn->isEnabled());
        EXPECT_EQ(w.mSiteCount, 0);
        // The site choice shown but closed to the person, with no site box to type in.
        EXPECT_TRUE(w.ForSiteBox->isVisibleTo(&w));
        EXPECT_FALSE(w.ForSiteBox->isEnabled());
        EXPECT_FALSE(w.Site->isVisibleTo(&w));
        EXPECT_FALSE(w.SiteBtn->isVisibleTo(&w));
    });
}

// The printed pages laid over the report: every text at its line and column (columns of 50 dots from a
// left margin of 5 columns, lines of 100 dots from a top margin of 2 lines), the amounts ending before
// their columns, the title ending at column 80 with the month starting under it. One site's paper
// month with checks, goods and a linked pool; the next month's lone net record; the e-bingo month of
// all sites with its payout due of three days.
TEST_F(BingoSummary, ThePrintedPagesEveryTextAtItsLineAndColumn) {
    // The inventories of three month ends (the one of January's end is not March's beginning) and
    // March's goods used: each month's page has its own inventory.
    addRecords({record("89", "003", "01/31/2025", "450.00", "Site BINGO INVENTORY"),
                record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY"),
                record("22", "003", "03/10/2025", "100.00", "BINGO Goods Used"),
                record("89", "003", "03/31/2025", "700.00", "Site BINGO INVENTORY"),
                gross("003", "03/07/2025", "500.00", " 7:00PM (50) Merch.$25.00"),
                record("1B", "003", "03/07/2025", "300.00"), record("1C", "003", "03/07/2025", "230.00"),
                record("1P", "003", "03/07/2025", "20.00"), record("1M", "003", "03/07/2025", "5.00"),
                gross("003", "03/14/2025", "600.00", " 1:00PM (60) Merch.$10.00"),
                record("1B", "003", "03/14/2025", "400.00"),
                record("1C", "003", "03/14/2025", "205.00", "Bar BINGO net/report"),
                gross("004", "03/15/2025", "1000.00", "", "6A"), record("6B", "004", "03/15/2025", "700.00"),
                record("6C", "004", "03/15/2025", "300.00", "e-BINGO net/report EGS"),
                record("00", "004", "04/02/2025", "5.00", "From EGS: MAR (F13, Credit)"),
                record("99", "004", "04/03/2025", "20.00", "To EGS: Prize Reconciliation"),
                record("1C", "003", "04/05/2025", "50.00"),
                record("22", "003", "04/20/2025", "40.00", "BINGO Goods Used")});
    addPaperInvoice("003", "03/05/2025", "300.00");
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        forOneSite(w, "3");
        ui::checkItem(w.PrintBox, 1);
        w.PrintBoxClick();
        w.MonthCount->setValue(2);
        host.expectPrint(std::string("paper.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        ui::checkItem(w.ForSiteBox, 0);
        w.ForSiteBoxClick();
        w.EbingoBox->setChecked(true);
        w.MonthCount->setValue(1);
        host.expectPrint(std::string("ebingo.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    });
    ASSERT_EQ(host.jobs().size(), 2u);
    const print::RecordingPrinter& paperJob = *host.jobs()[0];
    const print::RecordingPrinter& eJob = *host.jobs()[1];
    ASSERT_EQ(paperJob.pageCount(), 2);
    ASSERT_EQ(eJob.pageCount(), 1);
    const int col = 50, line = 100, left = 5 * col, top = 2 * line;
    const auto x = [&](int column) { return left + column * col; };
    const auto y = [&](int row) { return top + row * line; };
    const auto to = [&](int column, const char* amount) { return x(column - static_cast<int>(std::strlen(amount))); };
    // Where the title starts: it ends at column 80 by its width in the printer's font.
    const auto titleAt = [&](const print::RecordingPrinter& job, const char* title) {
        const print::TextRun* t = job.findText(title, 0);
        EXPECT_NE(t, nullptr) << title;
        if (!t) return 0;
        EXPECT_EQ(t->x + t->width, x(80)) << title;
        return t->x;
    };
    const int t = titleAt(paperJob, "Bingo Activity Summary");
    const int first = y(7) - 4;          // one line below the rule less 4 dots
    const int second = first + 5 * line / 2;  // an occasion takes two lines and a half
    const int totals = second + 5 * line / 2 + line - 4;
    const int mark = y(50 + 6);
    using Items = std::vector<testsupport::Placed>;
    // The amounts of a line, each ending before its column.
    const auto amounts = [&](int atY, std::initializer_list<std::pair<int, const char*>> each) {
        Items out;
        for (const auto& [column, amount] : each) out.push_back({amount, to(column, amount), atY, "T11"});
        return out;
    };
    // A page: the heading both kinds print, then the parts in turn.
    const auto page = [&](std::initializer_list<Items> parts) {
        Items all = {{"Minnesota Lawful Gambling", x(0), y(0), "T11b"},
                     {"Lakeside Lions ( 12345 )", x(0), y(1), "T11"},
                     {"Occasion", x(0), y(4), "T10"},
                     {"Gross", x(18), y(4), "T10"},
                     {"Prizes", x(28), y(4), "T10"},
                     {"Taxable", x(37), y(4), "T10"},
                     {"Date/Time/Attend", x(0), y(5), "T10"},
                     {"Paid-in", x(18), y(5), "T10"},
                     {"Paid-out", x(28), y(5), "T10"},
                     {"Net", x(39), y(5), "T10"}};
        for (const Items& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    testsupport::expectOnlyPlaced(
        paperJob.pages()[0],
        page({{{"Bingo Activity Summary", t, y(0), "T11"},
               {"Site: Bingo Hall ( 003 )", x(0), y(2), "T11"},
               {"March 2025", t, y(2), "T11"},
               {"  Bank", x(49), y(4), "T10"},
               {"Cash", x(58), y(4), "T10"},
               {"Deposit", x(48), y(5), "T10"},
               {"+/-", x(58), y(5), "T10"},
               {"Non-Cash Prize", x(63), y(5), "T10"}},
              // 230 deposited and 25 of goods; 230 less the checks of 20 + 5 less the net of 200
              amounts(first, {{25, "500.00"}, {35, "300.00"}, {45, "200.00"}, {55, "255.00"}, {63, "5.00"}}),
              {{"03/07/2025   (Fri)", x(0), first, "T11"},
               {"Check(s) for $ 25.00", x(63), first, "T11"},
               {" 7:00PM (50)", x(0), first + line, "T11"},  // one site: no site after the time
               {"Merch. of $ 25.00", x(63), first + line, "T11"}},
              // bar bingo, goods and no check: the goods on the first line
              amounts(second, {{25, "600.00"}, {35, "400.00"}, {45, "200.00"}, {55, "215.00"}, {63, "5.00"}}),
              {{"03/14/2025   (Fri)*", x(0), second, "T11"},
               {"Merch. of $ 10.00", x(63), second, "T11"},
               {" 1:00PM (60)", x(0), second + line, "T11"}},
              amounts(totals, {{25, "1100.00"}, {35, "700.00"}, {45, "400.00"}, {55, "470.00"}, {63, "10.00"}}),
              {{"Totals", x(5), totals, "T11"},
               {"Long", x(63), totals, "T11"},
               {"* means Bar Bingo", x(5), totals + 3 * line, "T11"},
               {"Bingo Paper Inventory  $", x(43), totals + 3 * line, "T11"},
               {"Purchased Additions", x(43), totals + 9 * line / 2, "T11"},
               {"Goods Used Reported", x(43), totals + 6 * line, "T11"},
               {"Ending Inventory     $", x(43), totals + 15 * line / 2, "T11"}},
              amounts(totals + 3 * line, {{68, "500.00"}}),
              amounts(totals + 9 * line / 2, {{68, "300.00"}}),
              amounts(totals + 6 * line, {{68, "100.00"}}),
              amounts(totals + 15 * line / 2, {{68, "700.00"}}),
              {{"Linked-Bingo Pool total = $ 5.00", x(0), totals + 19 * line / 2, "T11"},
               {"Qvd 07/20", x(0), mark, "T11"}}}));
    testsupport::expectRules(paperJob.pages()[0],
                             {{x(0), y(6), x(81), y(6)}, {x(16), totals - line + 4, x(62), totals - line + 4}});
    // April on a page of its own: a net record without its gross record has no weekday; the inventory
    // begins at March's end, with nothing added and 40.00 used, and ends lower than March's.
    const int aprilTotals = second + line - 4;
    Items april = {{"April 2025", t, y(2), "T11"},
                   {"No Gross Record", x(0), first, "T11"},
                   {"50.00", to(55, "50.00"), first, "T11"},
                   {"Totals", x(5), aprilTotals, "T11"}};
    for (const Items& part : {amounts(aprilTotals + 3 * line, {{68, "700.00"}}),
                              amounts(aprilTotals + 9 * line / 2, {{68, "0.00"}}),
                              amounts(aprilTotals + 6 * line, {{68, "40.00"}}),
                              amounts(aprilTotals + 15 * line / 2, {{68, "660.00"}})})
        april.insert(april.end(), part.begin(), part.end());
    testsupport::expectPlaced(paperJob.pages()[1], april);

    const int te = titleAt(eJob, "E-Bingo Activity Summary");
    const int eTotals = second + line - 4;
    testsupport::expectOnlyPlaced(
        eJob.pages()[0],
        page({{{"E-Bingo Activity Summary", te, y(0), "T11"},
               {"All Sites", x(0), y(2), "T11"},
               {"March 2025", te, y(2), "T11"},
               {"On Prize Payout", x(45), y(3), "T10"},
               {"Due", x(45), y(4), "T10"},
               {" - To Us", x(49), y(4), "T10"},
               {"Provider", x(58), y(4), "T10"},
               {"+ From Us", x(48), y(5), "T10"},
               {"Fee", x(58), y(5), "T10"}},
              // no weekday, no deposit; the fee of 15 in 100; the linked-pool record of the month before it
              amounts(first, {{25, "1000.00"}, {35, "700.00"}, {45, "300.00"}, {63, "45.00"}}),
              {{"03/15/2025", x(0), first, "T11"},
               {"Check(s) for $  5.00", x(63), first, "T11"},
               {"   004", x(0), first + line, "T11"}},
              // the due: 20 owed less 5 credited, the third day counted
              amounts(eTotals, {{25, "1000.00"}, {35, "700.00"}, {45, "300.00"}, {55, "15.00"}, {63, "45.00"}}),
              {{"Totals", x(5), eTotals, "T11"},
               {"Linked-Bingo Pool total = $ 5.00", x(0), eTotals + 2 * line, "T11"},
               {"Qvd 07/20", x(0), mark, "T11"}}}));
    testsupport::expectRules(eJob.pages()[0],
                             {{x(0), y(6), x(81), y(6)}, {x(16), eTotals - line + 4, x(62), eTotals - line + 4}});
}

// The launcher opens on last month's summary of all sites on the screen, "E&xit" focused; each choice
// shows what it needs and moves the focus on.
TEST_F(BingoSummary, TheLauncherOpensOnLastMonthOfAllSitesAndItsChoicesShowWhatTheyNeed) {
    const auto item = [](QGroupBox* box, int i) { return box->findChildren<QRadioButton*>().at(i); };
    const auto shown = [](TBingSumFrm& w, std::initializer_list<QWidget*> widgets, bool visible) {
        for (QWidget* x : widgets) EXPECT_EQ(x->isVisibleTo(&w), visible) << x->objectName().toStdString();
    };
    const QDate today = QDate::currentDate();
    const QDate lastMonth = today.addDays(1 - today.day()).addDays(-1);
    for (dbf::Table* t : {&dm->SiteInfo, &dm->CheckInfo}) {
        t->open();
        t->setFiltered(true);
    }
    launcher([&](TBingSumFrm& w) {
        ASSERT_EQ(w.MonthBox->count(), 12);
        EXPECT_EQ(w.MonthBox->itemText(0), "January");
        EXPECT_EQ(w.MonthBox->itemText(11), "December");
        EXPECT_EQ(w.MonthBox->currentIndex(), lastMonth.month() - 1);
        EXPECT_EQ(w.YearBox->value(), lastMonth.year());
        EXPECT_FALSE(w.EbingoBox->isChecked());
        EXPECT_EQ(ui::checkedItem(w.ForSiteBox), 0);
        EXPECT_EQ(ui::checkedItem(w.PrintBox), 0);
        EXPECT_EQ(w.MonthCount->value(), 1);
        shown(w, {w.ForSiteBox}, true);
        shown(w, {w.Site, w.SiteBtn, w.ForLab, w.MonthCount, w.MonthsLab}, false);
        EXPECT_EQ(ui::textOf(w.Site), "003");  // the first bingo site
        EXPECT_TRUE(w.BeginBtn->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        w.show();
        QApplication::processEvents();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole

        // One site: its box and "?" shown, the focus in the box; all sites: hidden, the focus on "&Begin".
        item(w.ForSiteBox, 1)->click();
        shown(w, {w.Site, w.SiteBtn}, true);
        EXPECT_EQ(w.focusWidget(), w.Site);
        item(w.ForSiteBox, 0)->click();
        shown(w, {w.Site, w.SiteBtn}, false);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);

        w.CancelBtn->setFocus();
        w.EbingoBox->click();
        EXPECT_TRUE(w.EbingoBox->isChecked());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);

        // "Print Report" asks for the months from 1; "Display Totals" hides them and sets 1 again.
        item(w.PrintBox, 1)->click();
        shown(w, {w.ForLab, w.MonthCount, w.MonthsLab}, true);
        EXPECT_EQ(w.MonthCount->value(), 1);
        w.MonthCount->setValue(5);
        item(w.PrintBox, 0)->click();
        shown(w, {w.ForLab, w.MonthCount, w.MonthsLab}, false);
        EXPECT_EQ(w.MonthCount->value(), 1);

        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
    // Closed, the launcher leaves the site and financial tables closed and unfiltered, also the filters
    // another window left on them.
    for (dbf::Table* t : {&dm->SiteInfo, &dm->CheckInfo, &dm->FlagNote}) {
        EXPECT_FALSE(t->active()) << t->tableName();
        EXPECT_FALSE(t->filtered()) << t->tableName();
    }
}

// "?" offers the sites from the one in the box: a site chosen replaces it, none leaves it, and the
// organization's "000" chosen is all sites again. An emptied box is "000": all sites as Begin runs.
TEST_F(BingoSummary, TheSiteIsChosenFromTheListOrTypedAndOrganizationIsAllSites) {
    const auto item = [](QGroupBox* box, int i) { return box->findChildren<QRadioButton*>().at(i); };
    session("004", "03/01/2025", "500", "300", "200");
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        item(w.ForSiteBox, 1)->click();
        // A site not on file, typed first: the box goes back to the first bingo site it showed.
        host.expectMessage("THERE IS NO SITE ( 009 ) ON FILE.");
        ui::setTextOf(w.Site, "9");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "003");
        // An inactive site is on file, whatever filter another window left on the sites.
        dm->mTestType = 1;
        dm->SiteInfo.setFiltered(true);
        ui::setTextOf(w.Site, "5");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "005");
        // A site not on file after one taken: back to the one taken.
        host.expectMessage("THERE IS NO SITE ( 009 ) ON FILE.");
        ui::setTextOf(w.Site, "9");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "005");
        ui::setTextOf(w.Site, "3");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            EXPECT_EQ(picker.mTheSite, "003");
            picker.mTheSite = "004";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteBtn->click();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w.SiteBtn->click();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        EXPECT_EQ(ui::checkedItem(w.ForSiteBox), 1);
        // ... and after one chosen from the list, back to that one.
        host.expectMessage("THERE IS NO SITE ( 009 ) ON FILE.");
        ui::setTextOf(w.Site, "9");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.Site), "004");
            EXPECT_EQ(text(d.SiteName), "Lakeside Hall");
            EXPECT_EQ(text(d.GrossTot), "500.00");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        EXPECT_FALSE(w.mAllSites);

        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "000";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteBtn->click();
        EXPECT_EQ(ui::checkedItem(w.ForSiteBox), 0);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);

        // Typed with a blank before it: the site it names. A fourth character is refused as it is typed.
        item(w.ForSiteBox, 1)->click();
        w.Site->setFocus(Qt::TabFocusReason);
        w.Site->clear();
        QTest::keyClicks(w.Site, " 4");
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.Site, &left);
        EXPECT_EQ(ui::textOf(w.Site), "004");
        host.expectMessage("TAKES AT MOST 3 CHARACTERS.");
        QTest::keyClicks(w.Site, "5");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        // Emptied and left: "000", refused by nobody; "&Begin" makes it all sites.
        ui::setTextOf(w.Site, "");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "000");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_TRUE(d.AllLab->isVisibleTo(&d));
            EXPECT_FALSE(d.Site->isVisibleTo(&d));
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtn->click();
        EXPECT_TRUE(w.mAllSites);
        EXPECT_EQ(ui::checkedItem(w.ForSiteBox), 0);

        // All sites chosen while the box holds a site: "&Begin" makes the box "000", and "000" is the
        // site a refused number goes back to.
        forOneSite(w, "4");
        item(w.ForSiteBox, 0)->click();
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_TRUE(d.AllLab->isVisibleTo(&d));
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtn->click();
        item(w.ForSiteBox, 1)->click();
        EXPECT_EQ(ui::textOf(w.Site), "000");
        host.expectMessage("THERE IS NO SITE ( 009 ) ON FILE.");
        ui::setTextOf(w.Site, "9");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "000");
    });
}

// The bingo paper inventory of all sites is each bingo site's summed, the organization's invoice shared
// among the three (the first site takes the odd cent); one site's is its own with its share. A site
// whose inventory falls below zero is told, and the summary goes on.
TEST_F(BingoSummary, TheInventoryOfAllSitesSumsEachSitesAndOneSiteShowsItsOwn) {
    addRecords({record("89", "003", "02/28/2025", "500.00", "Site BINGO INVENTORY"),
                record("89", "004", "02/28/2025", "200.00", "Site BINGO INVENTORY"),
                record("22", "005", "03/10/2025", "50.00", "BINGO Goods Used"),
                record("22", "003", "03/10/2025", "120.00", "BINGO Goods Used")});
    addPaperInvoice("000", "03/06/2025", "100.00");
    addPaperInvoice("004", "03/07/2025", "40.00");
    launcher([&](TBingSumFrm& w) {
        forMonth(w, 3, 2025);
        host.expectMessage("YOUR BINGO INVENTORY FOR SITE (005) IS LESS THAN ZERO\n\rAT -16.67");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.BegInv), "700.00");
            EXPECT_EQ(text(d.PurchAdd), "140.00");
            EXPECT_EQ(text(d.GoodsUsed), "170.00");
            EXPECT_EQ(text(d.EndInv), "670.00");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
        forOneSite(w, "4");
        host.expectModal("TBingSum2Frm", [&](ui::Form& f) {
            auto& d = dynamic_cast<TBingSum2Frm&>(f);
            EXPECT_EQ(text(d.BegInv), "200.00");
            EXPECT_EQ(text(d.PurchAdd), "73.33");  // 40.00 and a third of 100.00
            EXPECT_EQ(text(d.GoodsUsed), "0.00");
            EXPECT_EQ(text(d.EndInv), "273.33");
            return static_cast<int>(ui::mrCancel);
        });
        w.BeginBtnClick();
    });
}

}  // namespace
