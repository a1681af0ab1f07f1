// The open-deal audit (TAuditFrm, TAudit2Frm, TAudit1Frm, OpenDealAuditCalc) from the main menu: the
// audit of a deal against its ideal result, the session's rows in WAYOUT, the continuation, the deal
// editor from the serial and the printed results.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QSpinBox>
#include <QTest>

#include "ActivityFixture.h"
#include "support/PrintedPlaces.h"
#include "activity/Audit1Frm.h"
#include "activity/Audit2Frm.h"
#include "activity/AuditFrm.h"
#include "activity/OpenDealAudit.h"
#include "activity/PartialResults.h"
#include "masterdata/EditGameFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"

using namespace activitytest;
using activity::OpenDealAuditCalc;
using ui::Answer;

namespace {

data::GameInfoRecord game2400() {
    data::GameInfoRecord g;
    g.MANF_FORM = "AU-1";
    g.PLAYS_DEAL = 2400;
    g.PRICE_PLAY = amt("1.00");
    return g;
}

TEST(OpenDealAuditCalc, TheAuditAgainstTheIdealNet) {
    activity::OpenDealAuditInput in;
    in.deal.TAX_PRIZES = amt("1000.00");
    in.game = game2400();
    in.startBank = amt("100.00");
    in.unsold = 400;
    struct Case {
        const char* cash;
        const char* audit;
        const char* label;
        const char* printed;
    } cases[] = {{"1100.00", "0.00", "Right-On", "Right On"},
                 {"1080.00", "-20.00", "Short by", "Short by $ 20.00"},
                 {"1112.50", "12.50", "Long by", "Long by $ 12.50"}};
    for (const Case& c : cases) {
        in.cashOnHand = amt(c.cash);
        const auto r = OpenDealAuditCalc::compute(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->idealNet, amt("1000.00"));
        EXPECT_EQ(r->audit, amt(c.audit)) << c.cash;
        EXPECT_EQ(r->label, c.label);
        // The saved row gives the printed report the same result.
        const data::WayOutRecord row = OpenDealAuditCalc::row(in, d("03/10/2026"), "12345");
        EXPECT_EQ(OpenDealAuditCalc::rowAudit(row, *in.game), amt(c.audit));
        EXPECT_EQ(OpenDealAuditCalc::printedResult(OpenDealAuditCalc::rowAudit(row, *in.game)), c.printed);
    }
    in.game.reset();
    EXPECT_FALSE(OpenDealAuditCalc::compute(in));  // no game: no audit
}

// Prizes paid since the deal record and the deposits it already holds both count: the ideal net takes
// the added prizes with the recorded ones, the cash on hand goes on top of the recorded deposits, and
// the saved row prints the same result.
TEST(OpenDealAuditCalc, AddedPrizesAndRecordedDepositsCountWithTheDealRecord) {
    activity::OpenDealAuditInput in;
    in.deal.MANF_FORM = "au-1";
    in.deal.SERIAL_NUM = "     500";
    in.deal.SITE = "004";
    in.deal.GAME_TYPE = 20;  // tip boards played in a booth
    in.deal.TAX_PRIZES = amt("600.00");
    in.deal.AMOUNT_DEP = amt("300.00");
    in.game = game2400();
    in.startBank = amt("100.00");
    in.unsold = 400;
    in.addedPrizes = amt("400.00");
    in.cashOnHand = amt("830.00");
    // (2400 - 400) x 1.00 - (400.00 + 600.00) = 1000.00; 300.00 + 830.00 - 100.00 - 1000.00 = 30.00
    const auto r = OpenDealAuditCalc::compute(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->idealNet, amt("1000.00"));
    EXPECT_EQ(r->audit, amt("30.00"));
    EXPECT_EQ(r->label, "Long by");
    const data::WayOutRecord row = OpenDealAuditCalc::row(in, d("03/10/2026"), "12345");
    EXPECT_EQ(row.MANF_FORM, "AU-1");
    EXPECT_EQ(row.SERIAL_NUM, "     500");
    EXPECT_EQ(row.UNSOLD_TIC, 400);
    EXPECT_EQ(row.TAX_PRIZES, amt("1000.00"));  // prizes to date
    EXPECT_EQ(row.ADD_PRIZES, amt("100.00"));   // the start bank
    EXPECT_EQ(row.AMOUNT_DEP, amt("1130.00"));  // cash on hand + recorded deposits
    EXPECT_EQ(row.DATE_DEPOS, d("03/10/2026"));
    EXPECT_EQ(row.CHAR_LIC, "12345");
    EXPECT_EQ(row.SITE, "004") << "the deal's own site and game type";
    EXPECT_EQ(row.GAME_TYPE, 20);
    EXPECT_EQ(OpenDealAuditCalc::printedResult(OpenDealAuditCalc::rowAudit(row, *in.game)), "Long by $ 30.00");
}

class Audit : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AU-1"}, {"GAME_NAME", "AUDIT GAME"}, {"GAME_TYPE", "1"},
                                              {"PLAYS_DEAL", "2400"}, {"PRICE_PLAY", "1.00"}, {"STD_PRIZES", "1700.00"},
                                              {"LAST_BUY", "01/15/2026"}});
        dm->GameInfo.close();
        addDeal("500", "au-1", "001", 1, {{"TAX_PRIZES", "1000.00"}, {"UNSOLD_TIC", "2400"}});
        addDeal("600", "PT-1", "001", 1, {{"DATE_CLOSE", "02/20/2026"}});
        addDeal("700", "ZZ-404", "001", 1, {{"AMOUNT_DEP", "50.00"}});
    }
    void run(const std::function<void(TAuditFrm&)>& drive, const std::function<void()>& atOpening = {}) {
        if (atOpening) atOpening();
        host.expectModal("TAuditFrm", [&](ui::Form& f) {
            drive(static_cast<TAuditFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        main->AuditanOpenDeal1Click();
        host.verifyAllConsumed();
    }
    // The audit window on the deal of `serial`, driven by `audit`.
    void audit(TAuditFrm& w, const char* serial, const std::function<void(TAudit2Frm&)>& drive) {
        w.Serial->setText(serial);
        host.expectModal("TAudit2Frm", [&](ui::Form& f) {
            drive(static_cast<TAudit2Frm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        w.GetBtn->click();
    }
    static void entry(TAudit2Frm& a, QLineEdit* box, const char* text) {
        if (box == a.CashNow) a.CashNowEnter();
        else a.EntryEnter(box);
        box->setText(text);
        if (box == a.StartBank) a.StartBankExit();
        if (box == a.Unsold) a.UnsoldExit();
        if (box == a.Prizes) a.PrizesExit();
        if (box == a.CashNow) a.CashNowExit();
    }
    // Deal 500 audited and saved short by 20.00: start bank 100, 400 unsold, cash on hand 1080.
    void saveShortBy20(TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            entry(a, a.StartBank, "100");
            entry(a, a.Unsold, "400");
            entry(a, a.CashNow, "1080");
            a.SaveBtnClick();
        });
    }
    // The report label asked before printing, preset to today: `date` at 3 PM.
    void expectLabel(const char* date) {
        host.expectModal("TAudit1Frm", [date](ui::Form& f) {
            auto& l = static_cast<TAudit1Frm&>(f);
            EXPECT_EQ(ui::pickerDate(l.RptDate), core::Date::today());
            ui::setPickerDate(l.RptDate, d(date));
            l.Hour->setValue(3);
            l.AmPm->setCurrentIndex(1);
            l.OkBtn->click();
            EXPECT_EQ(l.modalResult(), ui::mrOk);  // "&OK" takes the label
            return static_cast<int>(ui::mrOk);
        });
    }
    std::vector<data::WayOutRecord> rows() { return every<data::WayOutRecord>(dm->WayOut); }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    static std::string shown(QLabel* l) { return l->text().toStdString(); }
};

TEST_F(Audit, ADealIsRightOnOrShortAndEachSaveAfterTheCashAddsARow) {
    run([&](TAuditFrm& w) {
        EXPECT_FALSE(w.PrintBtn->isEnabled());
        audit(w, "500", [&](TAudit2Frm& a) {
            EXPECT_EQ(shown(a.MfgForm), "AU-1");
            EXPECT_EQ(shown(a.GameName), "AUDIT GAME");
            EXPECT_EQ(shown(a.Unsold), "2400");
            EXPECT_EQ(shown(a.OpenClosedLab), "Open Game");
            entry(a, a.StartBank, "100");
            EXPECT_EQ(shown(a.CashLab), "Cash On-Hand");
            entry(a, a.Unsold, "400");
            entry(a, a.CashNow, "1100");
            EXPECT_EQ(shown(a.Result), "0.00");
            EXPECT_EQ(shown(a.ResultLab), "Right-On");
            a.SaveBtnClick();
            a.SaveBtnClick();  // the cash not touched: no second row
            EXPECT_EQ(rows().size(), 1u);
            entry(a, a.CashNow, "1080");
            EXPECT_EQ(shown(a.ResultLab), "Short by");
            EXPECT_EQ(shown(a.Result), "20.00");
            a.SaveBtnClick();
            // Entries that do not read: told, and the value on entry stays.
            host.expectMessage("THE VALUE [ 4x ] IS NOT A COUNT OF UNSOLD PLAYS!");
            entry(a, a.Unsold, "4x");
            EXPECT_EQ(shown(a.Unsold), "400");
            host.expectMessage("THE AMOUNT [ abc ] IS NOT A LEGAL NUMBER.");
            entry(a, a.StartBank, "abc");
            EXPECT_EQ(shown(a.StartBank), "100.00");
        });
        EXPECT_TRUE(w.PrintBtn->isEnabled());
        EXPECT_TRUE(w.Serial->text().isEmpty());
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].SERIAL_NUM, "     500");
    EXPECT_EQ(r[0].MANF_FORM, "AU-1");
    EXPECT_EQ(r[0].UNSOLD_TIC, 400);
    EXPECT_EQ(r[0].TAX_PRIZES, amt("1000.00"));
    EXPECT_EQ(r[0].ADD_PRIZES, amt("100.00"));
    EXPECT_EQ(r[0].AMOUNT_DEP, amt("1100.00"));
    EXPECT_EQ(r[0].DATE_DEPOS, core::Date::today());
    EXPECT_EQ(r[0].CHAR_LIC, "12345");
    EXPECT_EQ(r[0].SITE, "001");
    EXPECT_EQ(r[0].GAME_TYPE, 1);
    EXPECT_EQ(r[1].AMOUNT_DEP, amt("1080.00"));
    // The deal record is not changed.
    EXPECT_EQ(deal("500").UNSOLD_TIC, 2400);
}

// The entries are taken as typed, to the four decimals the audit row keeps: shown to the cent, audited
// and saved to their last decimal. One with more decimals is refused, saying the most it takes, and the
// value on entry stays, to its last decimal as well.
TEST_F(Audit, EntriesAreTakenAsTypedAndMoreThanFourDecimalsAreRefused) {
    const struct {
        QLineEdit* TAudit2Frm::*box;
        const char* typed;
        const char* shownAfter;
        std::int64_t kept;  // ten-thousandths: the entry as the row holds it
        const char* told;   // the refusal, or ""
    } cases[] = {
        {&TAudit2Frm::StartBank, "100.125", "100.13", 1001250, ""},
        {&TAudit2Frm::StartBank, "-12.245", "-12.25", -122450, ""},
        {&TAudit2Frm::Prizes, "0.0625", "0.06", 625, ""},
        {&TAudit2Frm::CashNow, "1,080.12340", "1080.12", 10801234, ""},
        {&TAudit2Frm::CashNow, "1080.00001", "12.13", 121250, "THE AMOUNT [ 1080.00001 ] HAS MORE THAN FOUR DECIMALS."},
        {&TAudit2Frm::Prizes, "0.00005", "12.13", 121250, "TYPE IT WITH AT MOST FOUR DECIMALS: NOTHING IS ROUNDED."},
    };
    std::vector<std::int64_t> kept;
    run([&](TAuditFrm& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            audit(w, "500", [&](TAudit2Frm& a) {
                QLineEdit* box = a.*c.box;
                if (*c.told) entry(a, box, "12.125");  // the value on entry
                if (*c.told) host.expectMessage(c.told);
                entry(a, box, c.typed);
                EXPECT_EQ(shown(box), c.shownAfter);
                a.SaveBtnClick();
            });
            kept.push_back(c.kept);
        }
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), std::size(cases));
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(cases[i].typed);
        // Deal 500: recorded prizes 1000.00, no deposits, 2400 plays at 1.00 with 2400 unsold.
        const auto entered = core::Amount::fromRaw(kept[i]);
        QLineEdit* TAudit2Frm::*box = cases[i].box;
        EXPECT_EQ(r[i].ADD_PRIZES, box == &TAudit2Frm::StartBank ? entered : core::Amount());
        EXPECT_EQ(r[i].TAX_PRIZES, amt("1000.00") + (box == &TAudit2Frm::Prizes ? entered : core::Amount()));
        EXPECT_EQ(r[i].AMOUNT_DEP, box == &TAudit2Frm::CashNow ? entered : core::Amount());
    }
}

// Each deal shown, walked down with the arrow, gives its game's figures and its own recorded ones, its
// entries back at 0.00 but the count, and its audit; a deal whose game is not on file shows none of a
// game's figures, and the next deal with a game shows them again.
TEST_F(Audit, EachDealShowsItsGameItsRecordAndItsAudit) {
    addDeal("510", "au-1", "001", 1,
            {{"TAX_PRIZES", "250.00"}, {"AMOUNT_DEP", "320.50"}, {"ADD_PRIZES", "75.00"}, {"UNSOLD_TIC", "1200"}});
    addDeal("520", "zz-9", "001", 1,
            {{"TAX_PRIZES", "12.00"}, {"AMOUNT_DEP", "40.25"}, {"ADD_PRIZES", "5.00"}, {"UNSOLD_TIC", "30"}});
    const struct {
        const char *serial, *form, *name, *price, *plays, *stdPrizes;
        const char *recPrizes, *recCash, *lastSale, *unsold, *result, *label;
    } cases[] = {
        // (2400 - 1200) x 1.00 - 250.00 = 950.00; 320.50 - 950.00 = -629.50
        {"     510", "AU-1", "AUDIT GAME", "1.00", "2400", "1700.00", "250.00", "320.50", "75.00", "1200", "629.50",
         "Short by"},
        {"     520", "ZZ-9", "No Game Info.Found", "", "", "", "12.00", "40.25", "5.00", "30", "", "No Game Info.Found"},
        // 1000 x 1.00 - 0.00 = 1000.00, nothing deposited
        {"     600", "PT-1", "PULL ONE", "1.00", "1000", "700.00", "0.00", "0.00", "0.00", "0", "1000.00", "Short by"},
    };
    run([&](TAuditFrm& w) {
        audit(w, "510", [&](TAudit2Frm& a) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.serial);
                if (&c != &cases[0]) a.DownBtnClick();
                EXPECT_EQ(shown(a.Serial), c.serial);
                EXPECT_EQ(a.mSerial, c.serial);
                EXPECT_EQ(shown(a.MfgForm), c.form);
                EXPECT_EQ(shown(a.GameName), c.name);
                EXPECT_EQ(shown(a.Price), c.price);
                EXPECT_EQ(shown(a.Plays), c.plays);
                EXPECT_EQ(shown(a.StdPrizes), c.stdPrizes);
                EXPECT_EQ(shown(a.RecPrizes), c.recPrizes);
                EXPECT_EQ(shown(a.RecCash), c.recCash);
                EXPECT_EQ(shown(a.LastSale), c.lastSale);
                EXPECT_EQ(shown(a.Unsold), c.unsold);
                for (QLineEdit* e : {a.StartBank, a.Prizes, a.CashNow}) EXPECT_EQ(shown(e), "0.00");
                EXPECT_EQ(shown(a.CashLab), "Add to Deposit");
                EXPECT_EQ(shown(a.Result), c.result);
                EXPECT_EQ(shown(a.ResultLab), c.label);
                // Entries made here are the deal's own: the next deal starts again from 0.00.
                entry(a, a.StartBank, "25");
                entry(a, a.Prizes, "10");
                entry(a, a.CashNow, "30");
            }
        });
    });
}

TEST_F(Audit, FindingDealsByTopBottomAndSerial) {
    run([&](TAuditFrm& w) {
        host.expectMessage("NEED A NON-BLANK SERIAL #.");
        w.GetBtnClick();
        w.Serial->setText("999");
        host.expectMessage("NOT FOUND. PLEASE TRY AGAIN?");
        w.GetBtnClick();
        EXPECT_EQ(shown(w.Serial), "     999");
        audit(w, "top", [&](TAudit2Frm& a) {
            EXPECT_EQ(shown(a.Serial), "     500");
            a.DownBtnClick();
            EXPECT_EQ(shown(a.Serial), "     600");
            EXPECT_EQ(shown(a.OpenClosedLab), "Closed Game");  // a closed deal can still be audited
            a.UpBtnClick();
            a.UpBtnClick();  // already the first: stays
            EXPECT_EQ(shown(a.Serial), "     500");
        });
        audit(w, "BOTTOM", [&](TAudit2Frm& a) {
            EXPECT_EQ(shown(a.Serial), "     700");
            a.DownBtnClick();
            EXPECT_EQ(shown(a.Serial), "     700");
        });
        // From the last deal, "TOP" goes back to the first.
        audit(w, "TOP", [&](TAudit2Frm& a) { EXPECT_EQ(shown(a.Serial), "     500"); });
        EXPECT_FALSE(w.PrintBtn->isEnabled());
    });
}

TEST_F(Audit, AGameNotOnFileHasNoResultAndIsNotSaved) {
    run([&](TAuditFrm& w) {
        audit(w, "700", [&](TAudit2Frm& a) {
            EXPECT_EQ(shown(a.GameName), "No Game Info.Found");
            EXPECT_EQ(shown(a.Result), "");
            host.expectMessage("CANNOT BE AUDITED. NOTHING HAS BEEN SAVED.");
            a.SaveBtnClick();
            EXPECT_FALSE(a.mSavedFor);
        });
    });
    EXPECT_TRUE(rows().empty());
    // A row already saved whose game has since gone prints no result either.
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     700"}, {"MANF_FORM", "ZZ-404"}, {"DIST_LIC", "*AUD"},
                                        {"AMOUNT_DEP", "50.00"}});
    dm->WayOut.close();
    run([&](TAuditFrm& w) {
        host.expectModal("TAudit1Frm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    }, [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes); });
    const std::string page = host.lastJob()->pageText(0);
    EXPECT_NE(page.find("No Game Info.Found"), std::string::npos) << page;
    EXPECT_EQ(page.find(" by $"), std::string::npos) << page;
    EXPECT_EQ(page.find("Right On"), std::string::npos) << page;
}

// A lost index of the game records is mended as the session opens, and the deals' games are found.
TEST_F(Audit, ALostIndexOfTheGameRecordsIsMendedAsTheSessionOpens) {
    dm->GameInfo.close();
    const std::string dbf = dm->GameInfo.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbf.substr(0, dbf.size() - 4) + ".mdx")) << dbf;
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            EXPECT_EQ(shown(a.GameName), "AUDIT GAME");
            EXPECT_EQ(shown(a.Plays), "2400");
        });
    }, [&] { host.expectMessage("Found Database Error, Fixed.  Please try again."); });
}

// "&Save" pressed from the keyboard while an entry still has the focus takes what the entry holds: the
// figure typed is saved though the box was never left.
TEST_F(Audit, AnEntryNotYetLeftIsSavedAsTyped) {
    const struct {
        QLineEdit* TAudit2Frm::*box;
        const char* typed;
    } cases[] = {{&TAudit2Frm::CashNow, "1080"}, {&TAudit2Frm::Prizes, "20"}, {&TAudit2Frm::Unsold, "400"},
                 {&TAudit2Frm::StartBank, "100"}};
    run([&](TAuditFrm& w) {
        for (const auto& c : cases) {
            audit(w, "500", [&](TAudit2Frm& a) {
                QLineEdit* box = a.*c.box;
                SCOPED_TRACE(box->objectName().toStdString());
                box->setFocus(Qt::TabFocusReason);
                box->selectAll();
                QTest::keyClicks(box, c.typed);
                a.SaveBtn->click();  // as its accelerator presses it: the focus stays in the box
                EXPECT_EQ(a.focusWidget(), box);  // never left
                EXPECT_TRUE(a.SavedLab->isVisibleTo(&a));
            });
        }
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), std::size(cases));
    EXPECT_EQ(r[0].AMOUNT_DEP, amt("1080.00"));
    EXPECT_EQ(r[1].TAX_PRIZES, amt("1020.00"));
    EXPECT_EQ(r[2].UNSOLD_TIC, 400);
    EXPECT_EQ(r[3].ADD_PRIZES, amt("100.00"));
}

// A double click on the game name opens the game editor on the deal's game, whatever order or filter
// another window left on the game records.
TEST_F(Audit, TheGameNameOpensTheDealsGameWhateverTheGamesWereLeftIn) {
    const struct {
        const char* index;
        bool filtered;
    } cases[] = {{"Game_Name", false}, {"MANF_FORM", true}};
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.index);
                dbf::Table& games = dm->GameInfo;
                games.setIndexName(c.index);
                games.setFilter("MANF_FORM = 'PT-1'");
                games.setFiltered(c.filtered);
                host.expectModal("TEditGameFrm", [&](ui::Form& f) {
                    EXPECT_EQ(ui::textOf(static_cast<TEditGameFrm&>(f).GAMENAME), "AUDIT GAME");
                    return static_cast<int>(ui::mrCancel);
                });
                a.GameNameDblClick();
                host.verifyAllConsumed();
            }
        });
    });
}

// The deal's game deleted since the deal was shown (in the game editor, say): a double-click on its name
// opens no editor, not even on the game the file then stands on.
TEST_F(Audit, TheGameNameOfAGameGoneSinceOpensNoEditor) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "PT-1"}, {"GAME_NAME", "OTHER GAME"}, {"GAME_TYPE", "1"},
                                          {"PLAYS_DEAL", "1000"}, {"PRICE_PLAY", "1.00"}, {"STD_PRIZES", "700.00"}});
    dm->GameInfo.close();
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            dbf::Table& games = dm->GameInfo;
            games.setFiltered(false);
            games.setIndexName("MANF_FORM");
            ASSERT_TRUE(games.findKey(std::string("AU-1")));
            games.deleteRecord();
            a.GameNameDblClick();
            host.verifyAllConsumed();
        });
    });
}

TEST_F(Audit, TheContinuationIsOfferedOnlyForTheAuditsOwnRows) {
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     777"}, {"DIST_LIC", activity::kPartialLogMark}});
    dm->WayOut.close();
    run([&](TAuditFrm& w) {
        EXPECT_FALSE(w.PrintBtn->isEnabled());
        audit(w, "500", [&](TAudit2Frm& a) { a.SaveBtnClick(); });
    });
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].SERIAL_NUM, "     500");
    run([&](TAuditFrm& w) { EXPECT_TRUE(w.PrintBtn->isEnabled()); },
        [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes); });
    EXPECT_EQ(rows().size(), 1u);
    run([&](TAuditFrm& w) { EXPECT_FALSE(w.PrintBtn->isEnabled()); },
        [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::No); });
    EXPECT_TRUE(rows().empty());
}

TEST_F(Audit, TheSerialOpensTheDealEditor) {
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            entry(a, a.CashNow, "5");
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                EXPECT_TRUE(a.mFromAudit2);
                return static_cast<int>(ui::mrCancel);
            });
            a.SerialDblClick();
            EXPECT_FALSE(a.mFromAudit2);
            EXPECT_EQ(shown(a.Serial), "     500");
            EXPECT_EQ(shown(a.CashNow), "0.00");  // the deal is shown again
        });
    });
}

TEST_F(Audit, ThePrintedResultsAndACancelledPrint) {
    changeSettings([](data::SettingsRecord& s) { s.HEADING = "Lakeside Lions Gambling"; });
    run([&](TAuditFrm& w) {
        saveShortBy20(w);
        expectLabel("05/04/2026");
        host.expectPrint(std::nullopt);
        w.PrintBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);  // cancelled: the session stays open
        expectLabel("05/04/2026");
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
        EXPECT_NE(w.modalResult(), ui::mrNone);
    });
    const std::string page = host.lastJob()->pageText(0);
    for (const char* part : {"Lakeside Lions Gambling", "Open Deal Audit Results", "for 12345", "Report Date/Time",
                             "May  4, 2026", "as of about 3 PM", "Unsold", "Net Cash", "#      500  (AU-1)",
                             "Short by $ 20.00", "AUDIT GAME", "980.00"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    // The title ends at column 81 (4 columns of 50 dots of margin at 600 dpi).
    const print::TextRun* title = host.lastJob()->findText("Open Deal Audit Results");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x + title->width, (4 + 81) * 50);
}


// The report label's date shows whole, with its calendar button, and stays a short box when the window
// is made wider; its caption shows whole; Enter on its button moves on.
TEST_F(Audit, TheReportLabelsDateShowsWholeAndKeepsItsSize) {
    run([&](TAuditFrm& w) {
        saveShortBy20(w);
        host.expectModal("TAudit1Frm", [&](ui::Form& f) {
            auto& l = static_cast<TAudit1Frm&>(f);
            ui::setPickerDate(l.RptDate, d("12/28/2026"));
            f.show();
            f.layout()->activate();
            EXPECT_GE(f.width(), ui::titleBarWidth(&f));  // the caption shows whole
            const int width = l.RptDate->width();
            QStyleOptionSpinBox box;
            box.initFrom(l.RptDate);
            const QRect text =
                l.RptDate->style()->subControlRect(QStyle::CC_SpinBox, &box, QStyle::SC_SpinBoxEditField, l.RptDate);
            EXPECT_GE(text.width(), l.RptDate->fontMetrics().horizontalAdvance("12/28/2026"));
            EXPECT_GE(width, l.RptDate->sizeHint().width());  // never squeezed below the room it asks for
            f.resize(f.width() + 400, f.height());
            f.layout()->activate();
            EXPECT_LT(l.RptDate->width(), width + 100);
            // Enter on "&OK" moves on to the date, as on every button of the audit, without taking the label.
            l.OkBtn->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(l.focusWidget(), l.OkBtn);
            QTest::keyClick(l.OkBtn, Qt::Key_Return);
            EXPECT_TRUE(l.focusWidget() == l.RptDate || l.focusWidget()->parentWidget() == l.RptDate);
            EXPECT_EQ(l.modalResult(), ui::mrNone);
            return static_cast<int>(ui::mrOk);
        });
        host.expectPrint(std::nullopt);
        w.PrintBtnClick();
    });
}

TEST_F(Audit, ThePrintedColumnsRulesAndRowsStandWhereTheFormHasThem) {
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            entry(a, a.StartBank, "100");
            entry(a, a.Unsold, "400");
            entry(a, a.CashNow, "1100");
            a.SaveBtnClick();
            entry(a, a.CashNow, "1080");
            a.SaveBtnClick();  // two rows of the same deal
        });
        host.expectModal("TAudit1Frm", [&](ui::Form& f) {
            static_cast<TAudit1Frm&>(f).OkBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    ASSERT_EQ(host.lastJob()->pageCount(), 1);
    const print::RecordedPage& page = host.lastJob()->pages()[0];
    const auto at = [&](const std::string& text) {
        std::vector<const print::TextRun*> out;
        for (const print::TextRun& t : page.texts)
            if (t.text == text) out.push_back(&t);
        return out;
    };
    // The column titles on one line, at columns 0, 30, 40 and 50 of the printer's character width.
    const auto game = at("Game"), count = at("Count"), prizes = at(" Prizes "), net = at("Net Cash");
    ASSERT_TRUE(game.size() == 1 && count.size() == 1 && prizes.size() == 1 && net.size() == 1);
    const int cell = (count[0]->x - game[0]->x) / 30;
    ASSERT_GT(cell, 0);
    EXPECT_EQ(prizes[0]->x, game[0]->x + 40 * cell);
    EXPECT_EQ(net[0]->x, game[0]->x + 50 * cell);
    for (const auto* t : {count[0], prizes[0], net[0]}) EXPECT_EQ(t->y, game[0]->y) << t->text;
    // A line is the step from "Report Date/Time" to the date in words under it.
    const auto when = at("Report Date/Time");
    ASSERT_EQ(when.size(), 1u);
    int line = 0;
    for (const print::TextRun& t : page.texts)
        if (t.x == when[0]->x && t.y > when[0]->y && (line == 0 || t.y - when[0]->y < line)) line = t.y - when[0]->y;
    ASSERT_GT(line, 0);
    // One line down, the four solid rules in the three-dot pen: 0-20, 28-36, 39-47, 49-57.
    std::vector<std::tuple<int, int, int, int>> rules;
    for (const print::Rule& r : page.rules) rules.emplace_back(r.x1, r.x2, r.y1 - game[0]->y, r.penWidth);
    const int x0 = game[0]->x;
    const std::vector<std::tuple<int, int, int, int>> want = {
        {x0, x0 + 20 * cell, line, 3}, {x0 + 28 * cell, x0 + 36 * cell, line, 3},
        {x0 + 39 * cell, x0 + 47 * cell, line, 3}, {x0 + 49 * cell, x0 + 57 * cell, line, 3}};
    EXPECT_EQ(rules, want);
    // The rows: the first a line under the rules, each on two lines, the next three lines below.
    const auto serials = at("#      500  (AU-1)");
    const auto names = at("AUDIT GAME");
    ASSERT_EQ(serials.size(), 2u);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(serials[0]->y, game[0]->y + 2 * line);
    EXPECT_EQ(names[0]->y, serials[0]->y + line);
    EXPECT_EQ(serials[1]->y, serials[0]->y + 3 * line);
    EXPECT_EQ(names[1]->y, serials[1]->y + line);
}

TEST_F(Audit, AfterAnAuditTheSerialWaitsForTheNextDealAndCancelEndsTheSession) {
    run([&](TAuditFrm& w) {
        w.GetBtn->setFocus();
        audit(w, "500", [&](TAudit2Frm& a) { entry(a, a.StartBank, "100"); });
        EXPECT_TRUE(w.Serial->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), w.Serial);
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        w.CancelBtn->click();
        EXPECT_NE(w.modalResult(), ui::mrNone);
    });
}

// Enter and "+" on a button move on to the next control, as in a field, and do not press it: a person
// walking the window with Enter reaches "E&xit" without getting a deal or printing on the way.
TEST_F(Audit, EnterAndPlusOnTheButtonsMoveOnWithoutPressingThem) {
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     500"}, {"MANF_FORM", "AU-1"},
                                        {"DIST_LIC", activity::kAuditLogMark}});
    dm->WayOut.close();
    run([&](TAuditFrm& w) {
        ASSERT_TRUE(w.PrintBtn->isEnabled());  // the continuation's rows can be printed
        const struct {
            QWidget* from;
            Qt::Key key;
            QWidget* to;
        } cases[] = {{w.Serial, Qt::Key_Return, w.GetBtn},
                     {w.GetBtn, Qt::Key_Return, w.PrintBtn},
                     {w.GetBtn, Qt::Key_Enter, w.PrintBtn},
                     {w.PrintBtn, Qt::Key_Plus, w.CancelBtn},
                     {w.PrintBtn, Qt::Key_Return, w.CancelBtn},
                     {w.CancelBtn, Qt::Key_Return, w.Serial}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from->objectName().toStdString() + " key " + std::to_string(c.key));
            c.from->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(w.focusWidget(), c.from);
            QTest::keyClick(c.from, c.key);
            EXPECT_EQ(w.focusWidget(), c.to);
            EXPECT_EQ(w.modalResult(), ui::mrNone);  // "E&xit" and "&Print Report" were not pressed
        }
        // No message ("&Get Deal" on an empty serial), no report label, no print job: nothing was pressed.
        host.verifyAllConsumed();
    }, [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes); });
    EXPECT_EQ(host.lastJob(), nullptr);
}

// The serial box takes eight characters, in capitals as they are typed; it is a short box of ten
// characters that shows a whole serial and does not stretch into a long empty box when the window is
// made wider. The caption shows whole.
TEST_F(Audit, TheSerialBoxTakesEightCapitalsAndKeepsItsSize) {
    run([&](TAuditFrm& w) {
        w.show();
        QApplication::processEvents();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        QTest::keyClicks(w.Serial, "bottom123");
        EXPECT_EQ(shown(w.Serial), "BOTTOM12");
        w.Serial->setText("  BOTTOM");
        w.layout()->activate();
        const int width = w.Serial->width();
        EXPECT_GT(w.Serial->contentsRect().width(), w.Serial->fontMetrics().horizontalAdvance("  BOTTOM"));
        w.resize(w.width() + 400, w.height());
        w.layout()->activate();
        EXPECT_EQ(w.Serial->width(), width);
    });
}

// A page holds sixteen rows of three lines below the heading; the next row starts a new page, where the
// heading is repeated and the rows carry on where the first row of page 1 stands. Rows that exactly fill
// their pages leave no empty page behind. A filter another listing left on WAYOUT hides no row.
TEST_F(Audit, RowsPastAFullPageCarryOnUnderTheHeadingOfTheNext) {
    const struct {
        int rows;
        std::vector<int> perPage;
    } cases[] = {{16, {16}}, {17, {16, 1}}, {32, {16, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        dm->WayOut.open();
        dm->WayOut.emptyTable();
        for (int i = 0; i < c.rows; ++i)
            datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     " + std::to_string(501 + i)}, {"MANF_FORM", "AU-1"},
                                                {"DIST_LIC", activity::kAuditLogMark}, {"AMOUNT_DEP", "10.00"}});
        dm->WayOut.close();
        run([&](TAuditFrm& w) {
            host.expectModal("TAudit1Frm", [](ui::Form& f) {
                static_cast<TAudit1Frm&>(f).OkBtnClick();
                return static_cast<int>(ui::mrOk);
            });
            host.expectPrint(std::string("audit.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            w.PrintBtnClick();
        }, [&] {
            // An earlier listing's filter, still on the table, lets only one row through.
            dm->WayOut.setFilter("SERIAL_NUM = '     501'");
            dm->WayOut.setFiltered(true);
            host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes);
        });
        const auto* job = host.lastJob();
        ASSERT_NE(job, nullptr);
        ASSERT_EQ(job->pageCount(), static_cast<int>(c.perPage.size()));
        int next = 501;
        int firstRowY = -1;
        for (int p = 0; p < job->pageCount(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const print::RecordedPage& page = job->pages()[p];
            std::vector<const print::TextRun*> serials, names;
            const print::TextRun* title = nullptr;
            const print::TextRun* game = nullptr;
            for (const print::TextRun& t : page.texts) {
                if (t.text.rfind("# ", 0) == 0) serials.push_back(&t);
                if (t.text == "AUDIT GAME") names.push_back(&t);
                if (t.text == "Open Deal Audit Results") title = &t;
                if (t.text == "Game") game = &t;
            }
            ASSERT_TRUE(title && game);  // the heading on every page
            ASSERT_EQ(serials.size(), static_cast<std::size_t>(c.perPage[p]));
            ASSERT_EQ(names.size(), serials.size());
            const int line = names[0]->y - serials[0]->y;
            ASSERT_GT(line, 0);
            EXPECT_EQ(serials[0]->y, game->y + 2 * line);
            if (firstRowY < 0) firstRowY = serials[0]->y;
            EXPECT_EQ(serials[0]->y, firstRowY);  // page 2 carries on where page 1 began
            for (std::size_t i = 0; i < serials.size(); ++i) {
                EXPECT_EQ(serials[i]->text, "#      " + std::to_string(next++) + "  (AU-1)");
                EXPECT_EQ(serials[i]->y, serials[0]->y + static_cast<int>(3 * i) * line);
                EXPECT_EQ(names[i]->y, serials[i]->y + line);
            }
        }
        EXPECT_EQ(next, 501 + c.rows);  // every row printed, once, in order
    }
}

// Each opening starts a clean session: the serial box empty and holding the focus, and "&Print Report"
// waiting for an audit saved in this session (a save of an earlier session whose rows were let go does
// not count, nor an audit looked at and not saved).
TEST_F(Audit, EachOpeningStartsWithAnEmptySerialAndNothingToPrint) {
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) { a.SaveBtnClick(); });
        w.Serial->setText("999");
        host.expectMessage("NOT FOUND. PLEASE TRY AGAIN?");
        w.GetBtn->click();
        w.CancelBtn->setFocus();
        w.CancelBtn->click();
    });
    run([&](TAuditFrm& w) {
        EXPECT_TRUE(w.Serial->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), w.Serial);
        EXPECT_FALSE(w.PrintBtn->isEnabled());
        audit(w, "500", [](TAudit2Frm&) {});  // looked at, not saved
        EXPECT_FALSE(w.PrintBtn->isEnabled());
    }, [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::No); });
    EXPECT_TRUE(rows().empty());
}

// The first page laid over the form: every text at its line and column (columns of 50 dots from a left
// margin of 4 columns, lines of 100 dots from a top margin of 2 lines), the texts of the right-hand
// block starting where the title starts, the figures of a row ending before their columns.
TEST_F(Audit, ThePrintedPageEveryTextWhereTheFormHasIt) {
    changeSettings([](data::SettingsRecord& s) { s.HEADING = "  Lakeside Lions Gambling"; });
    run([&](TAuditFrm& w) {
        saveShortBy20(w);
        expectLabel("05/04/2026");
        host.expectPrint(std::string("audit.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtn->click();
    });
    ASSERT_NE(host.lastJob(), nullptr);
    ASSERT_EQ(host.lastJob()->pageCount(), 1);
    const print::TextRun* title = host.lastJob()->findText("Open Deal Audit Results");
    ASSERT_NE(title, nullptr);
    const int col = 50, line = 100, left = 4 * col, top = 2 * line;
    const auto x = [&](int column) { return left + column * col; };
    const auto y = [&](int row) { return top + row * line; };
    const int t = title->x;
    EXPECT_EQ(t + title->width, x(81));
    testsupport::expectOnlyPlaced(host.lastJob()->pages()[0],
                                  {{"Lakeside Lions Gambling", x(0), y(0), "T11"},
                                   {"Open Deal Audit Results", t, y(0), "T11"},
                                   {"Dudarore Vadadod and Reports", x(0), y(1), "T11"},
                                   {"for 12345", t, y(1), "T11"},
                                   {"Lakeside Lions", x(0), y(3), "T11"},
                                   {"Report Date/Time", t, y(3), "T11"},
                                   {"May  4, 2026", t, y(4), "T11"},
                                   {"as of about 3 PM", t, y(5), "T11"},
                                   {"Unsold", x(29), y(5), "T11"},
                                   {"Game", x(0), y(6), "T11"},
                                   {"Count", x(30), y(6), "T11"},
                                   {" Prizes ", x(40), y(6), "T11"},
                                   {"Net Cash", x(50), y(6), "T11"},
                                   {"#      500  (AU-1)", x(0), y(8), "T11"},
                                   {"400", x(31), y(8), "T11"},
                                   {"1000.00", x(40), y(8), "T11"},
                                   {"980.00", x(51), y(8), "T11"},
                                   {"Short by $ 20.00", x(59), y(8), "T11"},
                                   {"AUDIT GAME", x(0), y(9), "T11"}});
}

// The audit window stands still whatever it says: its caption shows whole, the arrows carry their
// arrows, every changing label shows its text whole and nothing moves when the cash label, the result,
// "Saved" or the open/closed label change; its boxes show their figures whole and keep their width, and
// Enter on a button moves on without pressing it. The amounts take fifteen characters, the largest amount the
// audit row holds; a sixteenth is refused and the box shows again what it held.
TEST_F(Audit, TheAuditWindowStandsStillWhateverItSays) {
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            a.show();
            QApplication::processEvents();
            EXPECT_GE(a.width(), ui::titleBarWidth(&a));
            for (QPushButton* b : {a.UpBtn, a.DownBtn}) EXPECT_FALSE(b->icon().isNull());
            const std::vector<QWidget*> fixed = {a.CashLab, a.CashNow, a.Result, a.ResultLab, a.OpenClosedLab,
                                                 a.SaveBtn, a.SavedLab, a.NextBtn};
            std::vector<QRect> places;
            for (QWidget* x : fixed) places.push_back(QRect(x->mapTo(&a, QPoint()), x->size()));
            const auto expectStill = [&](const char* state) {
                SCOPED_TRACE(state);
                QApplication::processEvents();
                for (std::size_t i = 0; i < fixed.size(); ++i)
                    EXPECT_EQ(QRect(fixed[i]->mapTo(&a, QPoint()), fixed[i]->size()), places[i])
                        << fixed[i]->objectName().toStdString();
                for (QLabel* l : {a.CashLab, a.ResultLab, a.OpenClosedLab})
                    if (l->isVisible()) EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
            };
            expectStill("as opened");
            entry(a, a.StartBank, "100");
            EXPECT_EQ(shown(a.CashLab), "Cash On-Hand");
            entry(a, a.Unsold, "400");
            entry(a, a.CashNow, "1080");
            EXPECT_EQ(shown(a.ResultLab), "Short by");
            expectStill("short");
            entry(a, a.CashNow, "1112.5");
            EXPECT_EQ(shown(a.ResultLab), "Long by");
            a.SaveBtnClick();
            EXPECT_TRUE(a.SavedLab->isVisible());
            expectStill("long and saved");
            a.DownBtnClick();
            EXPECT_EQ(shown(a.OpenClosedLab), "Closed Game");
            expectStill("a closed deal");

            // Fifteen characters taken, a sixteenth refused.
            for (QLineEdit* box : {a.StartBank, a.Prizes, a.CashNow}) {
                SCOPED_TRACE(box->objectName().toStdString());
                box->setFocus(Qt::TabFocusReason);
                box->clear();
                QTest::keyClicks(box, "-999999999.9999");
                EXPECT_EQ(shown(box), "-999999999.9999");
                host.expectMessage("TAKES AT MOST 15 CHARACTERS.");
                QTest::keyClicks(box, "9");
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(box), "0.00");  // what it held
            }

            // The boxes are short ones that show their figures whole and do not stretch with the window.
            const std::vector<QLineEdit*> boxes = {a.Serial, a.MfgForm, a.Plays, a.Price, a.StdPrizes, a.LastSale,
                                                   a.RecPrizes, a.RecCash, a.StartBank, a.Unsold, a.Prizes,
                                                   a.CashNow, a.Result};
            a.StartBank->setText("-999999999.99");
            std::vector<int> widths;
            for (QLineEdit* box : boxes) {
                widths.push_back(box->width());
                EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(box->text()))
                    << box->objectName().toStdString();
            }
            a.resize(a.width() + 400, a.height());
            QApplication::processEvents();
            for (std::size_t i = 0; i < boxes.size(); ++i)
                EXPECT_EQ(boxes[i]->width(), widths[i]) << boxes[i]->objectName().toStdString();

            // Enter on a button moves on without pressing it: no deal moved to, no row saved, no closing.
            const std::size_t saved = rows().size();
            for (QPushButton* b : {a.UpBtn, a.DownBtn, a.SaveBtn, a.NextBtn}) {
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Return);
                EXPECT_NE(a.focusWidget(), b) << b->objectName().toStdString();
            }
            EXPECT_EQ(shown(a.Serial), "     600");
            EXPECT_EQ(rows().size(), saved);
            EXPECT_EQ(a.modalResult(), ui::mrNone);
            a.hide();
        });
    });
}

// The audit window worked as a person works it: each entry typed and left with Enter, "&Save", the
// arrows and "&Next/Exit" pressed, the serial and the game name double-clicked.
TEST_F(Audit, TheAuditWindowIsWorkedWithItsOwnControls) {
    run([&](TAuditFrm& w) {
        audit(w, "500", [&](TAudit2Frm& a) {
            const auto type = [&](QLineEdit* box, const char* text) {
                box->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(a.focusWidget(), box);
                box->selectAll();
                QTest::keyClicks(box, text);
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_NE(a.focusWidget(), box);
            };
            EXPECT_TRUE(a.SaveBtn->isEnabled());
            EXPECT_FALSE(a.SavedLab->isVisibleTo(&a));
            EXPECT_EQ(shown(a.CashLab), "Add to Deposit");
            type(a.StartBank, "100");
            EXPECT_EQ(shown(a.StartBank), "100.00");
            EXPECT_EQ(shown(a.CashLab), "Cash On-Hand");
            // The count takes five figures: a sixth typed is refused, saying so.
            a.Unsold->setFocus(Qt::TabFocusReason);
            a.Unsold->end(false);
            host.expectMessage("'UNSOLD PLAYS COUNT' TAKES AT MOST 5 CHARACTERS.");
            QTest::keyClicks(a.Unsold, "99");
            QCoreApplication::processEvents();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(a.Unsold), "2400");
            type(a.Unsold, "400");
            type(a.Prizes, "20");
            EXPECT_EQ(shown(a.Prizes), "20.00");
            type(a.CashNow, "1080");
            // (2400 - 400) x 1.00 - (20.00 + 1000.00) = 980.00; 1080.00 - 100.00 - 980.00 = 0.00
            EXPECT_EQ(shown(a.Result), "0.00");
            EXPECT_EQ(shown(a.ResultLab), "Right-On");
            a.SaveBtn->click();
            EXPECT_TRUE(a.SavedLab->isVisibleTo(&a));
            a.SaveBtn->click();  // "Saved" shows: no second row
            // A start bank pasted that does not read: told, and the start bank on entry comes back.
            a.StartBank->setFocus(Qt::TabFocusReason);
            a.StartBank->setText("abc");
            host.expectMessage("THE AMOUNT [ abc ] IS NOT A LEGAL NUMBER.");
            QTest::keyClick(a.StartBank, Qt::Key_Return);
            EXPECT_EQ(shown(a.StartBank), "100.00");
            a.CashNow->setFocus(Qt::TabFocusReason);
            EXPECT_FALSE(a.SavedLab->isVisibleTo(&a));  // entering the cash hides "Saved"
            type(a.CashNow, "1060");
            EXPECT_EQ(shown(a.Result), "20.00");
            EXPECT_EQ(shown(a.ResultLab), "Short by");
            a.SaveBtn->click();
            // The arrows: the next deal (closed: the focus goes to "&Save") and back.
            a.DownBtn->click();
            EXPECT_EQ(shown(a.Serial), "     600");
            EXPECT_EQ(shown(a.OpenClosedLab), "Closed Game");
            EXPECT_EQ(a.focusWidget(), a.SaveBtn);
            EXPECT_FALSE(a.SavedLab->isVisibleTo(&a));
            a.UpBtn->click();
            EXPECT_EQ(shown(a.Serial), "     500");
            EXPECT_EQ(shown(a.OpenClosedLab), "Open Game");
            EXPECT_EQ(shown(a.CashNow), "0.00");
            // A double click on the serial opens the deal editor, on the game name the game editor.
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                EXPECT_TRUE(a.mFromAudit2);
                return static_cast<int>(ui::mrCancel);
            });
            QTest::mouseDClick(a.Serial, Qt::LeftButton);
            host.expectModal("TEditGameFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
            QTest::mouseDClick(a.GameName, Qt::LeftButton);
            host.verifyAllConsumed();
            EXPECT_EQ(a.modalResult(), ui::mrNone);
            a.NextBtn->click();
            EXPECT_NE(a.modalResult(), ui::mrNone);
        });
        EXPECT_TRUE(w.PrintBtn->isEnabled());
    });
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].UNSOLD_TIC, 400);
    EXPECT_EQ(r[0].TAX_PRIZES, amt("1020.00"));
    EXPECT_EQ(r[0].ADD_PRIZES, amt("100.00"));
    EXPECT_EQ(r[0].AMOUNT_DEP, amt("1080.00"));
    EXPECT_EQ(r[1].AMOUNT_DEP, amt("1060.00"));
    EXPECT_EQ(r[1].TAX_PRIZES, amt("1020.00"));
}

}  // namespace
