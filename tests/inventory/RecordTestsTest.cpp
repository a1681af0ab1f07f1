// The record tests between invoices and the checks that paid them: the two tests on small registers
// with a gap and a duplicate, and both windows run from the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "data/Records.h"
#include "inventory/RecordTestFrm.h"
#include "inventory/RecordTests.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"

using namespace sitetest;
using core::Date;

namespace {

const Date kFrom = Date::fromYmd(2024, 3, 1);

class RecordTests : public SiteFixture {
protected:
    // An invoice dated `date` paid by check `check`, its four amounts summed to a total.
    void invoice(Date date, const std::string& check, const std::string& product = "100",
                 const std::vector<const char*>& taxes = {"0", "0", "0"}) {
        dbf::Table& t = dm->Inv_Info;
        if (!t.active()) t.open();
        datatest::appendRecord(t, {{"DIST_LIC", "0012"}, {"INVOICE", "I" + std::to_string(t.recordCount() + 1)},
                                   {"INV_DATE", date.toString()}, {"CHK_NUM", check}, {"GAME_DUE", product},
                                   {"GAME_TAX", taxes[0]}, {"SLS_TAX", taxes[1]}, {"OTHER", taxes[2]}});
    }
    void check(Date date, const std::string& number, const std::string& useLine, const std::string& amount) {
        dbf::Table& t = dm->CheckInfo;
        if (!t.active()) t.open();
        datatest::appendRecord(t, {{"SITE", "000"}, {"CHK_NUM", number}, {"ACCT_NUM", useLine},
                                   {"CHK_DATE", date.toString()}, {"CHK_AMT", amount}});
    }
    struct Told {
        std::vector<std::string> messages;
        std::vector<bool> asked;
        int stopAfter = -1;  // the continue question answered Cancel after this many problems
        int steps = 0;       // the progress bar's steps
    };
    inventory::RecordTestCalls calls(Told& told) {
        return {[&told](const std::string& m, bool ask) {
                    told.messages.push_back(m);
                    told.asked.push_back(ask);
                    return static_cast<int>(told.messages.size()) != told.stopAfter;
                },
                [&told] { ++told.steps; }};
    }
};

TEST_F(RecordTests, CheckNumbersOfInvoicesMustBeInvoiceChecksOfTheRegister) {
    check(kFrom, "101", "40", "5");    // a deposit first, then the invoice check of the same number
    check(kFrom, "101", " A", "100");
    check(kFrom, "102", "AA", "100");
    check(kFrom, "103", "40", "100");  // only a deposit
    invoice(kFrom.addDays(-1), "500");  // before the start: not tested
    for (const char* number : {"101", "102", "0", "-7", "99999", "103", "104"}) invoice(kFrom.addDays(3), number);

    Told told;
    EXPECT_EQ(inventory::testInvoiceCheckNumbers(dm->Inv_Info, dm->CheckInfo, kFrom, calls(told)), 2);
    EXPECT_EQ(told.messages, (std::vector<std::string>{
                                 "PLEASE NOTE THE CHECK #103 IN AN INVOICE\n\rIS NOT USE/LINE ' A' NOR 'AA'.",
                                 "PLEASE NOTE THE CHECK #104 IN AN INVOICE\n\rIS NOT IN THE CHECK REGISTER."}));
    EXPECT_EQ(told.asked, (std::vector<bool>{true, true}));
    EXPECT_EQ(told.steps, 7);  // one for each invoice of the period

    Told stopped;
    stopped.stopAfter = 1;
    inventory::testInvoiceCheckNumbers(dm->Inv_Info, dm->CheckInfo, kFrom, calls(stopped));
    EXPECT_EQ(stopped.messages.size(), 1u);
}

TEST_F(RecordTests, InvoiceChecksMustEqualTheInvoicesTheyPaid) {
    // 300.00 paying 100.00 and 150.00 (product, game tax, sales tax and other summed): 50.00 more.
    check(kFrom, "201", " A", "300");
    invoice(kFrom.addDays(-20), "201", "80", {"5", "10", "5"});
    invoice(kFrom.addDays(-10), "201", "150");
    // Paying an invoice 100 days earlier: matched, and 0.01 less than it.
    check(kFrom.addDays(1), "202", "AA", "99.99");
    invoice(kFrom.addDays(-100), "202", "100");
    // Paying an invoice 130 days earlier: no invoice found for it.
    check(kFrom.addDays(2), "203", " A", "40");
    invoice(kFrom.addDays(-130), "203", "40");
    check(kFrom.addDays(3), "204", " A", "40");  // exactly paid
    invoice(kFrom, "204", "40");
    check(kFrom.addDays(3), "205", "40", "10");   // not an invoice check
    check(kFrom.addDays(-1), "206", " A", "10");  // before the start
    // Paying an invoice 120 days earlier: matched and exactly paid; 121 days earlier: not found.
    check(kFrom.addDays(4), "207", " A", "25");
    invoice(kFrom.addDays(-120), "207", "25");
    check(kFrom.addDays(4), "208", " A", "25");
    invoice(kFrom.addDays(-121), "208", "25");
    // The test opens the tables it reads.
    dm->CheckInfo.close();
    dm->Inv_Info.close();

    Told told;
    EXPECT_EQ(inventory::testCheckAmounts(dm->CheckInfo, dm->Inv_Info, kFrom, calls(told)), 4);
    EXPECT_EQ(told.messages, (std::vector<std::string>{
                                 "PLEASE NOTE CHECK #201\n\rTHAT IS DATED 03/01/2024\n\rIS MORE THAN INVOICES BY $50.00",
                                 "PLEASE NOTE CHECK #202\n\rTHAT IS DATED 03/02/2024\n\rIS LESS THAN INVOICES BY $0.01",
                                 "PLEASE NOTE NO INVOICE IS MARKED AS PAID\n\rBY CHECK #203\n\r\rCLICK 'OK' TO CONTINUE.",
                                 "PLEASE NOTE NO INVOICE IS MARKED AS PAID\n\rBY CHECK #208\n\r\rCLICK 'OK' TO CONTINUE."}));
    EXPECT_EQ(told.asked, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(told.steps, 6);  // one for each invoice check of the period
}

// Both tests tell their problems in date order (the invoices' in the first, the checks' in the
// second), whatever order and filter the tables were left in by the window used before.
TEST_F(RecordTests, ProblemsAreToldInDateOrder) {
    invoice(kFrom.addDays(5), "104");  // numbered first, dated last
    invoice(kFrom.addDays(2), "105");
    dm->Inv_Info.setIndexName("INVOICE");
    dm->mTestType = 1;  // the invoices paid by check 0, the checks before the start
    dm->mCheckNum = 0;
    dm->mToDate = kFrom;
    dm->Inv_Info.setFiltered(true);
    Told numbers;
    inventory::testInvoiceCheckNumbers(dm->Inv_Info, dm->CheckInfo, kFrom, calls(numbers));
    EXPECT_EQ(numbers.messages, (std::vector<std::string>{
                                    "PLEASE NOTE THE CHECK #105 IN AN INVOICE\n\rIS NOT IN THE CHECK REGISTER.",
                                    "PLEASE NOTE THE CHECK #104 IN AN INVOICE\n\rIS NOT IN THE CHECK REGISTER."}));

    check(kFrom.addDays(5), "201", " A", "10");  // numbered first, dated last
    check(kFrom.addDays(2), "202", " A", "10");
    dm->CheckInfo.setIndexName("CHK_NUM");
    dm->CheckInfo.setFiltered(true);
    Told amounts;
    inventory::testCheckAmounts(dm->CheckInfo, dm->Inv_Info, kFrom, calls(amounts));
    ASSERT_EQ(amounts.messages.size(), 2u);
    EXPECT_NE(amounts.messages[0].find("BY CHECK #202"), std::string::npos);
    EXPECT_NE(amounts.messages[1].find("BY CHECK #201"), std::string::npos);
}

TEST(RecordTestStart, FirstOfTheMonthFiftyDaysBack) {
    EXPECT_EQ(inventory::recordTestStart(Date::fromYmd(2024, 3, 15)), Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(inventory::recordTestStart(Date::fromYmd(2024, 2, 19)), Date::fromYmd(2023, 12, 1));
    EXPECT_EQ(inventory::recordTestStart(Date::fromYmd(2024, 4, 20)), Date::fromYmd(2024, 3, 1));  // 03/01 is 50 days back
}

// Both windows from the menu: the first ends with the complete message only when it found nothing,
// the second always; Cancel at the continue question ends the test.
TEST_F(RecordTests, TheWindowsRunFromTheMenu) {
    check(kFrom, "301", " A", "100");
    invoice(kFrom, "301", "100");
    invoice(kFrom, "302", "100");
    invoice(kFrom, "303", "100");
    const auto run = [&](const char* window, void (TMainFrm::*command)(), const std::function<void()>& script) {
        host.expectModal(window, [&](ui::Form& f) {
            auto& w = dynamic_cast<TRecordTestFrm&>(f);
            EXPECT_EQ(ui::pickerDate(w.StartFrom), inventory::recordTestStart(Date::today()));
            ui::setPickerDate(w.StartFrom, kFrom);
            script();
            w.StartBtnClick();
            EXPECT_FALSE(w.ProgBar->isVisible());
            return ui::mrCancel;
        });
        std::invoke(command, main);
    };
    run("TTest1Frm", &TMainFrm::MenuInvoiceChecksClick, [&] {
        host.expectMessage("CHECK #302 IN AN INVOICE");
        host.expectMessage("CONTINUE TEST?", ui::Answer::Cancel);  // ends at once, without the complete message
    });
    run("TTest2Frm", &TMainFrm::MenuCheckAmtsClick, [&] { host.expectMessage("THE RECORDS TEST IS COMPLETE."); });
    // Two checks 10.00 and 20.00 short of their invoices: Cancel after the first ends the amount test,
    // which still ends with the complete message.
    check(kFrom, "302", " A", "90");
    check(kFrom.addDays(1), "303", " A", "80");
    run("TTest2Frm", &TMainFrm::MenuCheckAmtsClick, [&] {
        host.expectMessage("CHECK #302\n\rTHAT IS DATED 03/01/2024\n\rIS LESS THAN INVOICES BY $10.00");
        host.expectMessage("CONTINUE TEST?", ui::Answer::Cancel);
        host.expectMessage("THE RECORDS TEST IS COMPLETE.");
    });
    dm->Inv_Info.open();
    dm->Inv_Info.emptyTable();
    run("TTest1Frm", &TMainFrm::MenuInvoiceChecksClick, [&] { host.expectMessage("THE RECORDS TEST IS COMPLETE."); });
    EXPECT_FALSE(dm->CheckInfo.active());
    EXPECT_FALSE(dm->Inv_Info.active());
}

// The day-step keys on Start and Cancel as in the date box: "+" or "=" a day later, "-" a day earlier,
// the focus staying on the button; Enter moves on. Neither key presses the button: no test runs and
// the window stays open.
TEST_F(RecordTests, TheDayStepKeysOnTheButtonsMoveTheStartDate) {
    host.expectModal("TTest1Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TRecordTestFrm&>(f);
        for (QPushButton* button : {w.StartBtn, w.CancelBtn}) {
            SCOPED_TRACE(button->objectName().toStdString());
            ui::setPickerDate(w.StartFrom, kFrom);
            button->setFocus(Qt::TabFocusReason);
            const struct {
                Qt::Key key;
                Date shows;
            } steps[] = {{Qt::Key_Plus, kFrom.addDays(1)}, {Qt::Key_Equal, kFrom.addDays(2)},
                         {Qt::Key_Minus, kFrom.addDays(1)}, {Qt::Key_Minus, kFrom}, {Qt::Key_Minus, kFrom.addDays(-1)}};
            for (const auto& step : steps) {
                QTest::keyClick(button, step.key);
                EXPECT_EQ(ui::pickerDate(w.StartFrom).toString(), step.shows.toString()) << "key " << step.key;
                EXPECT_EQ(w.focusWidget(), button);
            }
            QTest::keyClick(button, Qt::Key_Return);
            EXPECT_NE(w.focusWidget(), button);
            EXPECT_EQ(ui::pickerDate(w.StartFrom).toString(), kFrom.addDays(-1).toString());
            EXPECT_EQ(w.modalResult(), ui::mrNone);
            EXPECT_TRUE(w.isVisible());
        }
        return ui::mrCancel;
    });
    main->MenuInvoiceChecksClick();
    host.verifyAllConsumed();
}

// Each window as it opens and closes: its caption and label, the earliest date offered, the bar hidden;
// Start clicked runs the test, the bar counting a step for each record from its start and starting over
// from there when full; closed, after a run or without one, it leaves the invoices and the checks
// unfiltered in date order.
TEST_F(RecordTests, EachWindowsCaptionItsProgressBarAndTheTablesLeftInDateOrder) {
    struct Case {
        const char* window;
        void (TMainFrm::*command)();
        const char* caption;
        const char* label;
        int bar;  // after the records below
    };
    // Eighteen checks, each paying one invoice exactly, and fifty unpaid invoices. The check-number bar,
    // from 1 by 2, steps once at the start and once for each of the 68 invoices: full after 49 (101 is
    // past it), it starts over at 1 and ends at 39. The amount bar, from 5 by 5, steps at the start and
    // for each check: it ends just full, at 100.
    for (int i = 0; i < 50; ++i) invoice(kFrom, "0");
    for (int i = 0; i < 18; ++i) {
        const std::string number = std::to_string(401 + i);
        check(kFrom, number, " A", "100");
        invoice(kFrom, number, "100");
    }
    const Case cases[] = {
        {"TTest1Frm", &TMainFrm::MenuInvoiceChecksClick, " TEST RECORDS: VALID CHECK NUMBERS", "Test invoices ", 39},
        {"TTest2Frm", &TMainFrm::MenuCheckAmtsClick, " TEST: CHECK AMOUNTS VS INVOICE TOTALS", "Test checks", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        dm->Inv_Info.setIndexName("INVOICE");
        dm->CheckInfo.setIndexName("CHK_NUM");
        host.expectModal(c.window, [&](ui::Form& f) {
            auto& w = dynamic_cast<TRecordTestFrm&>(f);
            EXPECT_EQ(w.caption(), c.caption);
            EXPECT_EQ(w.TestLab->text().toStdString(), c.label);
            EXPECT_EQ(w.StartFrom->minimumDate(), QDate(1999, 1, 1));
            EXPECT_FALSE(w.ProgBar->isVisible());
            ui::setPickerDate(w.StartFrom, kFrom);
            host.expectMessage("THE RECORDS TEST IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
            w.StartBtn->click();
            EXPECT_EQ(w.ProgBar->minimum(), 0);
            EXPECT_EQ(w.ProgBar->value(), c.bar);
            EXPECT_FALSE(w.ProgBar->isVisible());
            EXPECT_EQ(w.focusWidget(), w.CancelBtn);
            w.CancelBtn->click();
            EXPECT_FALSE(w.isVisible()) << "Cancel closes the window";
            return ui::mrCancel;
        });
        std::invoke(c.command, main);
        host.verifyAllConsumed();
        for (dbf::Table* t : {&dm->Inv_Info, &dm->CheckInfo}) {
            EXPECT_FALSE(t->active()) << t->filePath();
            EXPECT_FALSE(t->filtered()) << t->filePath();
        }
        EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
        EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
    }
    // Closed without a test run: the order and the filters another window left are put back as well.
    for (dbf::Table* t : {&dm->Inv_Info, &dm->CheckInfo}) {
        t->open();
        t->setFiltered(true);
    }
    dm->Inv_Info.setIndexName("INVOICE");
    dm->CheckInfo.setIndexName("CHK_NUM");
    host.expectModal("TTest1Frm", [](ui::Form&) { return ui::mrCancel; });
    main->MenuInvoiceChecksClick();
    EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
    for (dbf::Table* t : {&dm->Inv_Info, &dm->CheckInfo}) {
        EXPECT_FALSE(t->active()) << t->filePath();
        EXPECT_FALSE(t->filtered()) << t->filePath();
    }
}

// A register whose index file was lost is mended as a test starts, and the test then runs.
TEST_F(RecordTests, ARegisterWithALostIndexIsMendedAsATestStarts) {
    check(kFrom, "701", " A", "100");
    invoice(kFrom, "701", "100");
    for (dbf::Table* t : {&dm->CheckInfo, &dm->Inv_Info}) {
        t->close();
        const std::string dbf = t->filePath();
        ASSERT_TRUE(std::filesystem::remove(dbf.substr(0, dbf.size() - 4) + ".mdx")) << dbf;
    }
    host.expectModal("TTest2Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TRecordTestFrm&>(f);
        ui::setPickerDate(w.StartFrom, kFrom);
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        host.expectMessage("THE RECORDS TEST IS COMPLETE.");
        w.StartBtnClick();
        return ui::mrCancel;
    });
    main->MenuCheckAmtsClick();
    host.verifyAllConsumed();
}

// While a problem is told the bar is hidden and the cursor is the arrow; after OK the bar comes back
// (with the arrow) and counts on.
TEST_F(RecordTests, TheBarStepsAsideWhileAProblemIsTold) {
    // Records the bar's showings and hidings, each with "+busy" while the busy cursor is on.
    struct BarWatch : QObject {
        std::string seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
                seen += std::string(e->type() == QEvent::Show ? " show" : " hide") +
                        (QApplication::overrideCursor() ? "+busy" : "");
            return false;
        }
    };
    invoice(kFrom, "601");
    invoice(kFrom, "0");
    host.expectModal("TTest1Frm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TRecordTestFrm&>(f);
        ui::setPickerDate(w.StartFrom, kFrom);
        BarWatch watch;
        w.ProgBar->installEventFilter(&watch);
        host.expectMessage("CHECK #601 IN AN INVOICE");
        host.expectMessage("CONTINUE TEST?", ui::Answer::Ok);
        w.StartBtnClick();
        w.ProgBar->removeEventFilter(&watch);
        EXPECT_EQ(watch.seen, " show hide+busy show hide");
        EXPECT_EQ(w.ProgBar->value(), 1 + 2 + 2 + 2 + 2) << "a step at the start, after OK and for each invoice";
        return ui::mrCancel;
    });
    main->MenuInvoiceChecksClick();
    host.verifyAllConsumed();
}

}  // namespace
