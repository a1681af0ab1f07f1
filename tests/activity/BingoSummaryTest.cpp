// The bingo goods used of a site and month with its "22" and "89" records, and the month's bingo
// summary (LG911): the occasions read back from the session records, their totals and the e-bingo
// prize payout due, on screen and printed.
#include <gtest/gtest.h>

#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "masterdata/SiteFixture.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"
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
    void unmarkBingoSites() {
        for (const char* site : {"003", "004", "005"}) {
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
        ui::checkItem(w.ForSiteBox, 1);
        w.ForSiteBoxClick();
        ui::setTextOf(w.Site, "4");
        w.SiteExit();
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
        ui::checkItem(w.ForSiteBox, 1);
        w.ForSiteBoxClick();
        ui::setTextOf(w.Site, "3");
        w.SiteExit();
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
// no site number after the time. An occasion without its gross record has no date to show. Four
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
    });
}

TEST_F(BingoSummary, APrintRunCoversItsMonthsEachWithItsTotalsAndInventory) {
    addRecords({record("89", "003", "10/31/2025", "500.00", "Site BINGO INVENTORY")});
    session("003", "11/07/2025", "1000", "600", "400");
    session("003", "12/05/2025", "900", "500", "390", activity::BingoType::Bar);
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
    }
}

TEST_F(BingoSummary, AnEBingoReportPrintsTheDueAndNoInventory) {
    addRecords({gross("004", "03/14/2025", "1000.00", "", "6A"), record("6B", "004", "03/14/2025", "700.00"),
                record("6C", "004", "03/14/2025", "300.00", "e-BINGO net/report EGS"),
                record("99", "004", "04/02/2025", "50.00", "To EGS: Prize Reconciliation"),
                record("99", "004", "04/03/2025", "20.00", "To EGS: Prize Reconciliation")});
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
    EXPECT_NE(page.find("70.00"), std::string::npos) << page;  // three days on paper
    EXPECT_EQ(page.find("Bingo Paper Inventory"), std::string::npos) << page;
    EXPECT_EQ(page.find("* means Bar Bingo"), std::string::npos) << page;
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
    // An occasion begins above the bottom limit (its second line may reach one line below it); only
    // the revision mark stands lower.
    for (int p = 0; p < job->pageCount(); ++p)
        for (const print::TextRun& r : job->pages()[p].texts)
            if (r.text != "Qvd 07/20") {
                EXPECT_LE(r.y, (2 + 50 + 1) * 100) << r.text;
            }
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
    });
}

}  // namespace
