// Partial results of open deals through their window (TPartialFrm) and its date dialogs, from the
// main menu: entries, the log in WAYOUT, the deals' totals, deposit records, the printed summary
// with its total records and the chips in transit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ActivityFixture.h"
#include "activity/PartialClsFrm.h"
#include "activity/PartialFrm.h"
#include "activity/PartialOpenFrm.h"
#include "activity/PartialResults.h"
#include "platform/dbf/Journal.h"
#include "platform/ui/DatePicker.h"
#include "support/ButtonKeys.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "support/ScriptedHost.h"

using namespace activitytest;
using core::Date;
using ui::Answer;

namespace {

constexpr int kPaidInMode = 0, kDepositOnly = 2;  // items of "Entering ..."
constexpr int kDealOnly = 0, kEach = 1, kTotal = 2;  // items of "Record in checking ..."

void choose(QGroupBox* group, int item) {
    const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_LT(item, items.size());
    items[item]->click();
}

class Partial : public ActivityFixture {
protected:
    // The window from the main menu, with `drive` inside it; `atOpening` expects its opening messages.
    void run(const std::function<void(TPartialFrm&)>& drive, const std::function<void()>& atOpening = {}) {
        if (atOpening) atOpening();
        host.expectModal("TPartialFrm", [&](ui::Form& f) {
            auto& w = static_cast<TPartialFrm&>(f);
            drive(w);
            closedDateDeclinedAtTheEnd(w);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuPartialClick();
        host.verifyAllConsumed();
    }
    // The script's end closes the window, which offers the closed date of a deal in hand: No.
    void closedDateDeclinedAtTheEnd(TPartialFrm& w) {
        if (w.isVisible() && host.allConsumed() && w.closedDateOffered())
            host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE NOW?, finished?", Answer::No);
    }
    // Gets a deal; `told` expects what getting it tells.
    static void get(TPartialFrm& w, const char* serial) {
        w.SerialNum->setText(serial);
        w.SerialNumExit();
        w.GetBtnClick();
    }
    static void amount(TPartialFrm& w, QLineEdit* box, const char* text) {
        w.AmountEnter(box);
        box->setText(text);
        w.AmountExit(box);
    }
    std::vector<data::WayOutRecord> log() { return every<data::WayOutRecord>(dm->WayOut); }
    // A dialog answered "&Save" on `date`.
    void expectDateSaved(const char* dialog, const char* date, const char* told = nullptr) {
        host.expectModal(dialog, [this, date, told](ui::Form& f) {
            auto& dlg = static_cast<PartialDateDialog&>(f);
            ui::setPickerDate(dlg.DatePicker, d(date));
            if (told) host.expectMessage(told);
            dlg.SaveBtnClick();
            return static_cast<int>(ui::mrOk);
        });
    }
    std::string printedPage(int page = 0) {
        print::RecordingPrinter* job = host.lastJob();
        if (!job) return {};
        return job->pageText(page);
    }
    static std::string spinsTold(int n) {
        return "AS OF NOW, THERE ARE " + std::to_string(n) + " UNSOLD SPINS AVAILABLE.";
    }
    // A deal already opened on 03/01/2026.
    void addOpenDeal(const char* serial, const char* form, const char* site, int code, const Record& more = {}) {
        Record r{{"DATE_OPEN", "03/01/2026"}};
        r.insert(r.end(), more.begin(), more.end());
        addDeal(serial, form, site, code, r);
    }
};

TEST_F(Partial, APaddleWheelsSpinsAreCheckedAndItsCloseOfferedWhenSoldOut) {
    addOpenDeal("90", "PD-1", "004", 3, {{"UNSOLD_TIC", "90"}});
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        host.expectMessage(spinsTold(3));
        get(w, "90");
        EXPECT_FALSE(w.Spins->isHidden());
        EXPECT_EQ(w.SpinsLab->text().toStdString(), "Wheel Spins");
        EXPECT_TRUE(w.Chips->isHidden());
        EXPECT_TRUE(w.MerchBox->isChecked());  // an ordinary wheel pays merchandise prizes
        amount(w, w.Deposit, "150.00");
        w.Spins->setText("4");
        w.SpinsExit();
        host.expectMessage("TOO MANY SPINS, MORE THAN ARE AVAILABLE.");
        w.SaveBtnClick();
        EXPECT_TRUE(log().empty());
        w.Spins->setText("3");
        host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE? (The unsold is zero.)", Answer::Yes);
        expectDateSaved("TPartialClsFrm", "03/20/2026", "THIS DEAL IS CLOSED READY FOR SCHEDULE-B2.");
        w.SaveBtnClick();
        EXPECT_EQ(w.Spins->text().toStdString(), "0");
        EXPECT_EQ(w.Count->text().toStdString(), "1");
        EXPECT_TRUE(w.SerialNum->text().isEmpty());  // emptied by the closed-date dialog
    });
    const data::DealInfoRecord r = deal("90");
    EXPECT_EQ(r.UNSOLD_TIC, 0);
    EXPECT_EQ(r.AMOUNT_DEP, amt("150.00"));
    EXPECT_EQ(r.DATE_CLOSE, d("03/20/2026"));
    EXPECT_EQ(r.DATE_DEPOS, d("03/20/2026"));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].UNSOLD_TIC, 3);
    EXPECT_EQ(log()[0].INVOICE, "0");
}

// A booth wheel (30) sells by the spin as well: more spins than are left are refused.
TEST_F(Partial, EveryPaddleCodeIsCheckedAndATriWheelSellsByThePage) {
    addOpenDeal("91", "PD-1", "004", 30, {{"UNSOLD_TIC", "60"}});
    addOpenDeal("92", "GT-1TW1-A", "004", 3, {{"UNSOLD_TIC", "90"}});
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        host.expectMessage(spinsTold(2));
        get(w, "91");
        amount(w, w.Deposit, "10.00");
        w.Spins->setText("3");
        host.expectMessage("TOO MANY SPINS");
        w.SaveBtnClick();
        host.expectMessage(spinsTold(3));
        get(w, "92");
        EXPECT_EQ(w.SpinsLab->text().toStdString(), "Page/Sheets");
        EXPECT_EQ(w.MadeLab->text().toStdString(), "used");
        EXPECT_FALSE(w.Chips->isHidden());
        EXPECT_FALSE(w.MerchBox->isChecked());
        amount(w, w.Deposit, "40.00");
        w.Spins->setText("5");
        w.SaveBtnClick();
        // A spins text that is no whole number stores nothing.
        w.Spins->setText("2.5");
        host.expectMessage("THE SPINS [ 2.5 ] IS NOT A WHOLE NUMBER");
        w.SaveBtnClick();
    });
    EXPECT_EQ(deal("91").UNSOLD_TIC, 60);
    EXPECT_EQ(deal("92").UNSOLD_TIC, 65);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].INVOICE, "13");
}

// Tip boards of every code take merchandise prizes; a pull-tab does not.
TEST_F(Partial, ATipBoardOfAnyCodeTakesMerchandisePrizes) {
    for (int code : {2, 12, 20, 22, 1}) addOpenDeal(std::to_string(code).c_str(), "TB-1", "004", code);
    run([&](TPartialFrm& w) {
        choose(w.DepositBox, kEach);
        for (int code : {2, 12, 20, 22, 1}) {
            get(w, std::to_string(code).c_str());
            EXPECT_EQ(w.MerchBox->isChecked(), code != 1) << code;
            EXPECT_EQ(w.MerchBox->isEnabled(), code != 1) << code;
            EXPECT_EQ(w.DepositLab->text().toStdString(), code != 1 ? "Profit" : "Deposit $") << code;
        }
    });
}

TEST_F(Partial, AnEntryAddsToTheDealLogsItAndRecordsItsDeposit) {
    addOpenDeal("101", "PT-1", "003", 10, {{"TAX_PRIZES", "5.00"}, {"AMOUNT_DEP", "2.00"}});
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kPaidInMode);
        choose(w.DepositBox, kEach);
        get(w, "101");
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
        EXPECT_EQ(w.AllOut->text().toStdString(), "5.00");
        amount(w, w.PaidIn, "100");
        amount(w, w.PaidOut, "70");
        EXPECT_EQ(w.Deposit->text().toStdString(), "30.00");
        // Not a number: the box keeps what it had.
        host.expectMessage("THE AMOUNT [ 7x ] IS NOT A LEGAL NUMBER.");
        amount(w, w.PaidOut, "7x");
        EXPECT_EQ(w.PaidOut->text().toStdString(), "70.00");
        w.SaveBtnClick();
        EXPECT_EQ(w.AllOut->text().toStdString(), "75.00");
        EXPECT_EQ(w.AllDeposit->text().toStdString(), "32.00");
        EXPECT_EQ(w.TotalDeps->text().toStdString(), "30.00");
        host.expectMessage("NOTHING TO SAVE YET.");
        for (QLineEdit* box : {w.PaidIn, w.PaidOut, w.Deposit}) box->setText("0.00");
        w.SaveBtnClick();
    });
    EXPECT_EQ(deal("101").TAX_PRIZES, amt("75.00"));
    EXPECT_EQ(deal("101").AMOUNT_DEP, amt("32.00"));
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].TAX_PRIZES, amt("100.00"));
    EXPECT_EQ(log()[0].AMOUNT_DEP, amt("70.00"));
    EXPECT_EQ(log()[0].ADD_PRIZES, amt("30.00"));
    EXPECT_EQ(log()[0].SITE, "003");
    ASSERT_EQ(deposits().size(), 1u);
    EXPECT_EQ(deposits()[0].CHK_AMT, amt("30.00"));
    EXPECT_EQ(deposits()[0].SITE, "003");
    EXPECT_EQ(deposits()[0].PAY_TO, "Pulltab Deposit (via Partial)");
    // The choices are kept; "Record Total of Deposits" comes back as "Record Each Deposit".
    EXPECT_TRUE(settings().PARTDEP);
    EXPECT_EQ(settings().PARTMODE, kPaidInMode);
}

// A returned deal is got by its serial, a move record by "NEW SITE" (the arrow steps on to the next
// move record): each entry's deposit goes into checking under the record's own family.
TEST_F(Partial, AReturnedDealsOrAMoveRecordsDepositIsRecordedUnderItsFamily) {
    addDeal("701", "PT-1", "001", 7, {{"DATE_OPEN", "03/01/2026"}, {"DATE_CLOSE", "03/10/2026"}});
    addDeal("NEW SITE", "PT-1", "001", 4,
            {{"DATE_OPEN", "03/05/2026"}, {"DATE_CLOSE", "03/05/2026"}, {"INVOICE", "      401"},
             {"DIST_LIC", " 004"}});
    addDeal("NEW SITE", "TB-1", "004", 5,
            {{"DATE_OPEN", "03/06/2026"}, {"DATE_CLOSE", "03/06/2026"}, {"INVOICE", "      801"},
             {"DIST_LIC", " 001"}});
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        choose(w.DepositBox, kEach);
        host.expectMessage("PLEASE NOTE: THERE IS A CLOSED DATE.");
        get(w, "701");
        amount(w, w.Deposit, "40.00");
        w.SaveBtnClick();
        host.expectMessage("DUPLICATE SERIAL#, CHECK THE GAME NAME, ARROW DOWN?");
        host.expectMessage("PLEASE NOTE: THERE IS A CLOSED DATE.");
        get(w, "NEW SITE");
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
        amount(w, w.Deposit, "10.00");
        w.SaveBtnClick();
        host.expectMessage("PLEASE NOTE: THERE IS A CLOSED DATE.");
        w.DupBtnClick();
        EXPECT_EQ(w.GameName->text().toStdString(), "TIP ONE");
        amount(w, w.Deposit, "25.00");
        w.SaveBtnClick();
    });
    const std::vector<data::CheckInfoRecord> records = deposits();
    const struct {
        const char* site;
        const char* useLine;
        const char* payTo;
        const char* amount;
        const char* comment;
    } expected[] = {
        {"001", "00", "Pulltab Deposit (via Partial)", "40.00", "#701"},
        {"001", "00", "Pulltab Deposit (via Partial)", "10.00", "#NEW SITE"},
        {"004", "7A", "Tipboard Deposit (via Partial)", "25.00", "#NEW SITE"},
    };
    ASSERT_EQ(records.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].SITE, expected[i].site);
        EXPECT_EQ(records[i].ACCT_NUM, expected[i].useLine);
        EXPECT_EQ(records[i].PAY_TO, expected[i].payTo);
        EXPECT_EQ(records[i].CHK_AMT, amt(expected[i].amount));
        EXPECT_EQ(records[i].COMMENT, expected[i].comment);
    }
}

TEST_F(Partial, ADealNotYetOpenedAsksForItsFirstPlayedDate) {
    addDeal("201", "SB-1", "004", 41);
    run([&](TPartialFrm& w) {
        host.expectMessage("NO 'OPENED DATE' YET. SHALL WE RECORD A 'FIRST PLAYED DATE' NOW?", Answer::Yes);
        expectDateSaved("TPartialOpenFrm", "03/02/2026");
        get(w, "201");
        EXPECT_EQ(ui::pickerDate(w.RptDate), d("03/02/2026"));
        // A sports board: the paid-in decides the plays sold.
        amount(w, w.PaidIn, "50.00");
        w.SaveBtnClick();
        EXPECT_TRUE(w.SerialNum->text().isEmpty());  // a board's entry is cleared, the deal stays in hand
        EXPECT_TRUE(w.dealInHand());
        amount(w, w.PaidIn, "25.00");
        w.SaveBtnClick();
    });
    const data::DealInfoRecord r = deal("201");
    EXPECT_EQ(r.DATE_OPEN, d("03/02/2026"));
    // 100 plays, 10 sold at the first entry and 5 at the second: each entry sells from what is left.
    EXPECT_EQ(r.UNSOLD_TIC, 85);
    EXPECT_EQ(r.AMOUNT_DEP, amt("75.00"));
    EXPECT_TRUE(deposits().empty());  // sports boards stay in the deal record
}

// The first-played date dialog opens on the entry date with the focus on its date. "&Save" records the
// date it shows; "&Cancel" tells that the deal has no opened date and records none; closed by its close
// box or Esc it records none and tells nothing, also after an earlier opening was saved or cancelled.
TEST_F(Partial, TheFirstPlayedDateIsRecordedOnlyWhenSaved) {
    const struct {
        const char* serial;
        std::optional<test::ClosePath> closed;  // none: "&Save"
        const char* told;
        Date recorded;
    } cases[] = {{"201", std::nullopt, nullptr, d("03/05/2026")},
                 {"202", test::ClosePath::ExitButton, "THIS DEAL DOES NOT YET HAVE AN OPENED DATE.", Date::nullDate()},
                 {"203", test::ClosePath::CloseBox, nullptr, Date::nullDate()},
                 {"204", std::nullopt, nullptr, d("03/05/2026")},
                 {"205", test::ClosePath::Escape, nullptr, Date::nullDate()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        addDeal(c.serial, "SB-1", "004", 41);
        run([&](TPartialFrm& w) {
            ui::setPickerDate(w.RptDate, d("03/05/2026"));
            host.expectMessage("NO 'OPENED DATE' YET. SHALL WE RECORD A 'FIRST PLAYED DATE' NOW?", Answer::Yes);
            host.expectModal("TPartialOpenFrm", [&](ui::Form& f) {
                auto& dlg = static_cast<PartialDateDialog&>(f);
                EXPECT_EQ(dlg.caption(), " RECORD OPEN DATE");
                EXPECT_EQ(ui::pickerDate(dlg.DatePicker), d("03/05/2026"));
                QWidget* focus = dlg.focusWidget();
                EXPECT_TRUE(focus && (focus == dlg.DatePicker || focus->parentWidget() == dlg.DatePicker));
                // Enter and "+" on the buttons move on: nothing saved or cancelled.
                test::expectButtonKeysMoveOn(dlg, {dlg.SaveBtn, dlg.CancelBtn});
                dlg.CancelBtn->setFocus(Qt::TabFocusReason);  // where the next opening does not start
                if (c.told) host.expectMessage(c.told);
                if (c.closed)
                    test::closeBy(dlg, *c.closed, dlg.CancelBtn);
                else
                    dlg.SaveBtn->click();
                EXPECT_FALSE(dlg.isVisible());
                return static_cast<int>(ui::mrCancel);
            });
            get(w, c.serial);
            EXPECT_EQ(w.mAns, c.closed ? 7 : 6);
            EXPECT_EQ(ui::pickerDate(w.RptDate), d("03/05/2026"));
        });
        EXPECT_EQ(deal(c.serial).DATE_OPEN, c.recorded);
    }
}

TEST_F(Partial, TheContinuationIsOfferedOnlyForTheLogsOwnRows) {
    addOpenDeal("301", "PT-1", "004", 10);
    // A listing of another window left in WAYOUT: emptied without asking.
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     777"}, {"ADD_PRIZES", "999.00"}, {"GAME_TYPE", "1"}});
    dm->WayOut.close();
    run([&](TPartialFrm& w) {
        EXPECT_EQ(w.Count->text().toStdString(), "0");
        EXPECT_EQ(w.TotalDeps->text().toStdString(), "0.00");
        choose(w.ModeBox, kDepositOnly);
        get(w, "301");
        amount(w, w.Deposit, "40.00");
        w.SaveBtnClick();
    });
    ASSERT_EQ(log().size(), 1u);
    // The log's own rows: Yes continues with them.
    run([&](TPartialFrm& w) {
        EXPECT_EQ(w.Count->text().toStdString(), "1");
        EXPECT_EQ(w.TotalDeps->text().toStdString(), "40.00");
        EXPECT_TRUE(w.dealInHand());
        EXPECT_EQ(w.SerialNum->text().toStdString(), "     301");
    }, [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes); });
    // No empties them.
    run([&](TPartialFrm& w) { EXPECT_EQ(w.Count->text().toStdString(), "0"); },
        [&] { host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::No); });
    EXPECT_TRUE(log().empty());
}

TEST_F(Partial, ThePrintedSummaryRecordsTheTotalOnceAndTheChipsInTransit) {
    addOpenDeal("401", "GT-1TW1-A", "004", 3, {{"UNSOLD_TIC", "90"}});
    addOpenDeal("402", "PT-1", "001", 10);
    run([&](TPartialFrm& w) {
        host.expectMessage("NONE TO PRINT.");
        w.PrintBtnClick();
        choose(w.ModeBox, kDepositOnly);
        choose(w.DepositBox, kDealOnly);
        get(w, "402");
        amount(w, w.Deposit, "25.00");
        w.SaveBtnClick();
        host.expectMessage(spinsTold(3));
        get(w, "401");
        amount(w, w.Deposit, "400.00");
        w.SaveBtnClick();
        choose(w.DepositBox, kTotal);
        ui::setPickerDate(w.SumDate, d("03/31/2026"));
        w.Chips->setText("50");
        w.ChipsExit();
        // A cancelled print records nothing.
        host.expectPrint(std::nullopt);
        w.PrintBtnClick();
        EXPECT_TRUE(deposits().empty());
        host.expectPrint(std::string("summary.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
        EXPECT_EQ(w.Chips->text().toStdString(), "0");
        const std::string page = printedPage();
        EXPECT_NE(page.find("Open/Partial Deal Results"), std::string::npos) << page;
        EXPECT_NE(page.find("March 31, 2026"), std::string::npos) << page;
        EXPECT_NE(page.find("#      402  (PT-1)"), std::string::npos) << page;
        EXPECT_NE(page.find("TRI WHEEL  (18 tickets remain.)"), std::string::npos) << page;
        EXPECT_NE(page.find("Chips In-Transit"), std::string::npos) << page;
        EXPECT_NE(page.find("(CIT total: 50.00)"), std::string::npos) << page;
        EXPECT_NE(page.find("375.00"), std::string::npos) << page;  // 425.00 less the chips
        // A reprint asks before recording the same deposits again; No records nothing more.
        host.expectMessage("RECORD THEM AGAIN", Answer::No);
        host.expectPrint(std::string("again.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    std::vector<data::CheckInfoRecord> records = deposits();
    ASSERT_EQ(records.size(), 3u);
    // One total per site and family: the pull-tab at 001, the tri-wheel at 004 less its chips.
    EXPECT_EQ(records[0].SITE, "001");
    EXPECT_EQ(records[0].ACCT_NUM, "00");
    EXPECT_EQ(records[0].CHK_AMT, amt("25.00"));
    EXPECT_EQ(records[0].COMMENT, "402");
    EXPECT_EQ(records[1].SITE, "004");
    EXPECT_EQ(records[1].PAY_TO, "Tri-Wheel Deposit (via Partial");  // as the 30 characters of PAY_TO hold it
    EXPECT_EQ(records[1].CHK_AMT, amt("350.00"));
    EXPECT_EQ(records[1].CHK_DATE, d("03/31/2026"));
    EXPECT_EQ(records[2].ACCT_NUM, "85");
    EXPECT_EQ(records[2].CHK_AMT, amt("50.00"));
    EXPECT_EQ(records[2].CHK_DATE, d("03/31/2026"));
}

TEST_F(Partial, ALongLogStartsANewPageWithTheHeading) {
    addOpenDeal("501", "PT-1", "004", 10);
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        get(w, "501");
        for (int i = 0; i < 30; ++i) {
            w.Deposit->setText("1.00");
            w.SaveBtnClick();
        }
        host.expectPrint(std::string("long.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const std::string second = printedPage(1);
    EXPECT_NE(second.find("Open/Partial Deal Results"), std::string::npos) << second;
    EXPECT_NE(second.find("30.00"), std::string::npos) << second;
}

TEST_F(Partial, ExitOffersTheClosedDate) {
    addOpenDeal("601", "TB-1", "004", 20);
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        get(w, "601");
        host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE NOW?, finished?", Answer::Yes);
        host.expectModal("TPartialClsFrm", [&](ui::Form& f) {
            host.expectMessage("THIS DEAL IS NOT CLOSED, IS STILL CONSIDERED 'OPEN'.");
            static_cast<PartialDateDialog&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w.CancelClick();
    });
    EXPECT_EQ(deal("601").DATE_CLOSE, Date::nullDate());
    run([&](TPartialFrm& w) {
        get(w, "601");
        host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE NOW?, finished?", Answer::Yes);
        expectDateSaved("TPartialClsFrm", "03/25/2026", "THIS DEAL IS CLOSED READY FOR SCHEDULE-B2.");
        w.CancelClick();
    });
    EXPECT_EQ(deal("601").DATE_CLOSE, d("03/25/2026"));
}

// The closed date is offered however the window is closed: Exit, Esc, the close box, or the host
// ending the run. Yes with a date saved records it; No closes without it.
TEST_F(Partial, EveryWayOfClosingOffersTheClosedDate) {
    std::vector<std::optional<test::ClosePath>> paths(std::begin(test::kClosePaths), std::end(test::kClosePaths));
    paths.push_back(std::nullopt);
    int serial = 610;
    for (const std::optional<test::ClosePath>& path : paths) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(path ? test::closePathName(*path) : "the host's close") + (yes ? ", Yes" : ", No"));
            const std::string number = std::to_string(++serial);
            addOpenDeal(number.c_str(), "TB-1", "004", 20);
            run([&](TPartialFrm& w) {
                get(w, number.c_str());
                host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE NOW?, finished?", yes ? Answer::Yes : Answer::No);
                if (yes) expectDateSaved("TPartialClsFrm", "03/25/2026", "THIS DEAL IS CLOSED READY FOR SCHEDULE-B2.");
                if (!path) return;
                test::closeBy(w, *path, w.Cancel);
                EXPECT_TRUE(host.allConsumed());
                EXPECT_FALSE(w.isVisible());
            });
            EXPECT_EQ(deal(number.c_str()).DATE_CLOSE, yes ? d("03/25/2026") : Date::nullDate());
        }
    }
}

// ---- an entry is saved whole or not at all ----

// An entry for deal 101 writes its log row, its deposit record and the deal's new totals together or
// not at all, when the disk fails at any one change of the save and when the program stops at any one.
class WholePartial : public Partial {
protected:
    void SetUp() override {
        Partial::SetUp();
        addOpenDeal("101", "PT-1", "003", 10, {{"TAX_PRIZES", "5.00"}, {"AMOUNT_DEP", "2.00"}});
        dm->closeAll();
        original = test::snapshot(folder);
    }
    void putBackOriginal() { test::putBack(folder, original); }
    // The entry typed, then `save` run for it.
    void enter(const std::function<void(TPartialFrm&)>& save) {
        if (!host.allConsumed()) host.verifyAllConsumed();
        host.answerAnyMessage(true);  // the opening asks whether an earlier run's session goes on: as Esc answers
        host.expectModal("TPartialFrm", [&](ui::Form& f) {
            host.answerAnyMessage(false);
            auto& w = static_cast<TPartialFrm&>(f);
            choose(w.ModeBox, kPaidInMode);
            choose(w.DepositBox, kEach);
            get(w, "101");
            amount(w, w.PaidIn, "100");
            amount(w, w.PaidOut, "70");
            save(w);
            closedDateDeclinedAtTheEnd(w);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuPartialClick();
    }
    // The entry logged once, its deposit recorded once and the deal's totals moved once.
    bool savedWhole() {
        return log().size() == 1u && deposits().size() == 1u && deposits()[0].CHK_AMT == amt("30.00") &&
               deal("101").TAX_PRIZES == amt("75.00") && deal("101").AMOUNT_DEP == amt("32.00");
    }
    test::Snapshot original;
};

TEST_F(WholePartial, AFullDiskAtAnyChangeOfAnEntryChangesNothingAndASecondSaveLogsItOnce) {
    int held = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        putBackOriginal();
        bool reached = false, second = false;
        enter([&](TPartialFrm& w) {
            const test::Snapshot before = test::snapshot(folder);
            {
                test::FailingDisk disk(folder, n);
                host.answerAnyMessage(true);
                w.SaveBtnClick();
                host.answerAnyMessage(false);
                reached = disk.failed();
            }
            if (!reached) return;
            if (w.TotalDeps->text().toStdString() == "30.00") {  // written again by the engine: whole
                second = savedWhole();
                return;
            }
            EXPECT_NE(host.messages().back().text.find("THE ENTRY FOR DEAL #101 WAS NOT SAVED, AND NOTHING WAS CHANGED"),
                      std::string::npos);
            EXPECT_EQ(test::differences(before, test::snapshot(folder)), "");
            EXPECT_EQ(w.TotalDeps->text().toStdString(), "0.00");
            w.SaveBtnClick();  // after room was made
            EXPECT_EQ(w.TotalDeps->text().toStdString(), "30.00");
            second = savedWhole();
        });
        if (!reached) break;
        EXPECT_TRUE(second);
        ++held;
    }
    EXPECT_GT(held, 5);
}

// Both tables over the entry: the full disk, and a stop of the program at any change of the save,
// undone at the next start.
TEST_F(WholePartial, AnEntryIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    enter([&](TPartialFrm& w) {
                                        host.answerAnyMessage(true);
                                        const test::Saving saving;
                                        w.SaveBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE ENTRY FOR DEAL #101 WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "partial results, an entry with its deposit record");
    EXPECT_TRUE(savedWhole());
}

// The printed summary's records (a deposit total per site and family, and the log marked recorded) are
// one save: on a full disk at any of its changes none is written, the person is told so and nothing is
// printed; a stop of the program at any of them is undone at the next start.
TEST_F(Partial, TheSummarysRecordsAreWholeOrNotAtAll) {
    addOpenDeal("402", "PT-1", "001", 10);
    addOpenDeal("403", "PT-1", "003", 10);
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        choose(w.DepositBox, kDealOnly);
        for (const char* serial : {"402", "403"}) {
            get(w, serial);
            amount(w, w.Deposit, "25.00");
            w.SaveBtnClick();
        }
        choose(w.DepositBox, kTotal);  // kept as the window closes, as each run of it keeps it
    });
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    host.expectMessage("IS THIS A CONTINUATION SESSION?", Answer::Yes);
                                    run([&](TPartialFrm& w) {
                                        choose(w.DepositBox, kTotal);
                                        ui::setPickerDate(w.SumDate, d("03/31/2026"));
                                        host.expectPrint(std::string("summary.pdf"));
                                        const test::Saving saving;
                                        w.PrintBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE RECORDING OF THE SUMMARY'S DEPOSITS WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "partial results, the printed summary's deposit totals and the log's mark");
    const auto records = deposits();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].CHK_AMT, amt("25.00"));
    EXPECT_EQ(records[0].CHK_DATE, d("03/31/2026"));
}

// A summary whose records the disk refused is not printed: the person is told both, and no deposit
// is recorded.
TEST_F(Partial, ASummaryWhoseRecordsWereNotSavedIsNotPrinted) {
    addOpenDeal("402", "PT-1", "001", 10);
    run([&](TPartialFrm& w) {
        choose(w.ModeBox, kDepositOnly);
        choose(w.DepositBox, kDealOnly);
        get(w, "402");
        amount(w, w.Deposit, "25.00");
        w.SaveBtnClick();
        choose(w.DepositBox, kTotal);
        ui::setPickerDate(w.SumDate, d("03/31/2026"));
        test::FailingDisk disk(folder, 1);
        host.expectPrint(std::string("summary.pdf"));
        host.expectMessage("THE RECORDING OF THE SUMMARY'S DEPOSITS WAS NOT SAVED, AND NOTHING WAS CHANGED");
        host.expectMessage("NOTHING WAS PRINTED.");
        w.PrintBtnClick();
        EXPECT_TRUE(disk.failed());
    });
    EXPECT_TRUE(deposits().empty());
}

}  // namespace
