// The reconciliation window driven as a person would: a month located, the statement typed, items
// cleared, the two reports printed on the recording printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "Money.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/UpOutstandFrm.h"
#include "platform/ui/Grid.h"
#include "platform_print/PrintFixture.h"

using core::Date;
using fintest::amt;
using fintest::day;

namespace {

// The tests seed the financial table with records, open the reconciliation window through its menu
// command and check what it shows, stores and prints. A test adds its records with item() first,
// since the window reads them when the month is located, then does its work in the callback given
// to reconcile(). The record number item() returns lets record() read the same record back after
// the window has closed. Both helpers work on the table the window itself uses, so they put back
// the open state they found.
class Reconciling : public printtest::RegistryFixture<printtest::PrintHost> {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        w = reg.UpOutstandFrm;
        ASSERT_NE(w, nullptr);
        dm->SiteInfo.open();
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lions Club"}, {"CHAR_LIC", "12345"},
                                              {"SITE_ACT", "T"}});
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"},
                                              {"SITE_ACT", "T"}});
        dm->SiteInfo.close();
    }
    // Appends one financial record and returns its record number, the key for record() and
    // gotoBookmark(). The default mark "*" makes an item outstanding; month-end balances are
    // passed with an empty mark, which keeps them out of the list and its totals. CLR_BY starts as
    // the null date, so a later date there can only come from clearing.
    std::int64_t item(Date date, const char* code, const char* amount, const char* payTo, const char* mark = "*",
                      std::int64_t number = 0, const char* site = "000") {
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        const bool filtered = t.filtered();
        // The filter is lifted while the record is added and its number read, then restored as it
        // was found, so a filter left on by the window cannot affect the seeding.
        t.setFiltered(false);
        t.open();
        data::CheckInfoRecord r;
        r.CHK_DATE = date;
        r.ACCT_NUM = code;
        r.SITE = site;
        r.CHK_AMT = amt(amount);
        r.PAY_TO = payTo;
        r.CHK_SUB = mark;
        r.CHK_NUM = number;
        r.CLR_BY = Date::nullDate();
        data::appendRecord(t, r);
        const std::int64_t recNo = t.recNo();
        t.setFiltered(filtered);
        if (!wasOpen) t.close();
        return recNo;
    }
    // Reads a record by number whatever its present contents, which is needed because clearing
    // changes the very mark that put it in the list. If the table is already open, its cursor is
    // left on this record.
    data::CheckInfoRecord record(std::int64_t recNo) {
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        t.open();
        t.gotoBookmark(recNo);
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
        if (!wasOpen) t.close();
        return r;
    }
    core::Amount savedStatement() { return settings().RONBANKS; }

    // Opens the window from the menu, locates the month and runs `inside` while it is open.
    void reconcile(int month, int year, const std::function<void()>& inside,
                   const std::vector<std::string>& messages = {}) {
        // The callback is queued before the menu command, because it runs while that command has
        // the window open. Expected messages are queued before the month is located, in the order
        // they should appear.
        host.expectModal("TUpOutstandFrm", [&](ui::Form&) {
            for (const std::string& m : messages) host.expectMessage(m);
            // The month list counts from 0, so March, passed as 3, is index 2.
            w->MonthBox->setCurrentIndex(month - 1);
            w->YearBox->setValue(year);
            w->MonthBoxCloseUp();
            w->BeginBtnClick();
            inside();
            return ui::mrCancel;
        });
        main->MenuOutstandingClick();
        // An expected message or print that never came fails the test here, so the messages passed
        // in must really appear.
        host.verifyAllConsumed();
    }
    void typeStatement(const char* text) {
        w->Banks->setText(text);
        // QLineEdit::setText clears the modified flag, so it is set by hand to look like typing.
        // Without it BanksExit() would treat the visit as tabbing through and store nothing.
        w->Banks->setModified(true);
        w->BanksExit();
    }
    // Highlights the grid row of a payee.
    void select(const char* payTo) {
        // Finds the row by the payee in column 6 and stops at the first match, so two items with
        // the same payee cannot be told apart this way. A missing payee is a non-fatal failure:
        // the test goes on with the highlight where it was.
        ui::DataSource* ds = w->DBGrid->dataSource();
        for (int row = 0; row < ds->rowCount(); ++row)
            if (ds->text(row, 6) == payTo) {
                ds->moveToRow(row);
                w->DBGridCellClick();
                return;
            }
        ADD_FAILURE() << payTo << " not in the list";
    }
    std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    TUpOutstandFrm* w = nullptr;
};

TEST_F(Reconciling, AMonthReconciledAgainstTheStatement) {
    EXPECT_TRUE(main->menuItem("MenuOutstanding")->isEnabled());
    const std::int64_t printer = item(day(3, 5), " B", "200.00", "Printer Co", "*", 101);
    item(day(3, 10), "00", "500.00", "PT deposit");
    // A negative check counts as a deposit: 500.00 plus 25.00 gives deposits of 525.00, while
    // checks stay at 200.00.
    item(day(3, 12), " K", "-25.00", "Void", "*", 102);
    // The register's own balance, which the statement must reach: 10000.00 + 525.00 - 200.00 =
    // 10325.00.
    item(day(3, 31), "80", "10325.00", "CHECKING Account Balance", "");
    reconcile(3, 2024, [&] {
        EXPECT_TRUE(w->reconciling());
        EXPECT_EQ(w->caption(), "Locate Outstanding Checks and Deposits for MARCH 2024");
        EXPECT_EQ(shown(w->Checks), "200.00");
        EXPECT_EQ(shown(w->Deposits), "525.00");
        EXPECT_EQ(w->DBGrid->dataSource()->rowCount(), 3);
        EXPECT_EQ(shown(w->Banks), "0.00");
        EXPECT_FALSE(w->GivesBal->isVisibleTo(w)) << "no statement yet";

        typeStatement("10000");
        EXPECT_EQ(shown(w->Banks), "10000.00");
        EXPECT_EQ(shown(w->GivesBal), "10325.00");
        EXPECT_EQ(shown(w->Balance), "10325.00");
        EXPECT_EQ(shown(w->Difference), "0.00");
        EXPECT_EQ(w->NoteLab->text().toStdString(), "Right on !!");
        EXPECT_TRUE(w->PrintThatBtn->isVisibleTo(w));
        EXPECT_EQ(savedStatement(), amt("10000.00")) << "a typed statement is kept at once";
        EXPECT_EQ(main->mBanks, amt("10000.00"));

        select("Printer Co");
        w->ClearBtnClick();
        EXPECT_EQ(shown(w->Checks), "0.00");
        // With the check cleared the statement gives 10000.00 + 525.00 - 0.00 = 10525.00, which is
        // 200.00 above the register's 10325.00.
        EXPECT_EQ(shown(w->Difference), "200.00");
        EXPECT_EQ(w->NoteLab->text().toStdString(), "Computer less than Bank.");
        EXPECT_FALSE(w->PrintThatBtn->isVisibleTo(w));
        EXPECT_EQ(w->DBGrid->dataSource()->rowCount(), 2);
        EXPECT_EQ(w->DBGrid->dataSource()->currentRow(), 0) << "the row after the cleared one";

        w->CancelBtn2Click();
        EXPECT_FALSE(w->reconciling());
        EXPECT_FALSE(dm->CheckInfo.active());
    });
    const data::CheckInfoRecord cleared = record(printer);
    EXPECT_EQ(cleared.CHK_SUB, "");
    // The clearing date is the end of the month being reconciled, not today's date.
    EXPECT_EQ(cleared.CLR_BY, day(3, 31));
}

// The list opens on its first item: clearing without a click clears the earliest outstanding item.
TEST_F(Reconciling, TheListOpensOnItsFirstItem) {
    const std::int64_t first = item(day(3, 5), " B", "200.00", "Printer Co", "*", 101);
    const std::int64_t second = item(day(3, 12), " K", "60.00", "Paper Co", "*", 102);
    item(day(3, 31), "80", "1000.00", "CHECKING Account Balance", "");
    reconcile(3, 2024, [&] {
        EXPECT_EQ(w->DBGrid->dataSource()->currentRow(), 0);
        w->ClearBtnClick();
        EXPECT_EQ(shown(w->Checks), "60.00");
    });
    EXPECT_EQ(record(first).CLR_BY, day(3, 31));
    EXPECT_EQ(record(second).CHK_SUB, "*");
}

// The two items differ only in date, so clearing has to go by the highlighted row's own record.
// February's item is listed under March because it is still outstanding.
TEST_F(Reconciling, OfTwoAlikeMonthlyItemsTheHighlightedOneIsCleared) {
    const std::int64_t feb = item(day(2, 15), " H", "700.00", "Hall Rent");
    const std::int64_t mar = item(day(3, 15), " H", "700.00", "Hall Rent");
    item(day(3, 31), "80", "1000.00", "CHECKING Account Balance", "");
    reconcile(3, 2024, [&] {
        ASSERT_EQ(w->DBGrid->dataSource()->rowCount(), 2);
        // Chosen by row number, since select() would stop at February's row with the same payee.
        w->DBGrid->dataSource()->moveToRow(1);  // March's
        w->DBGridCellClick();
        w->ClearBtnClick();
        EXPECT_EQ(w->DBGrid->dataSource()->rowCount(), 1);
        EXPECT_EQ(w->DBGrid->dataSource()->currentRow(), 0) << "the last row cleared: the first is selected";
    });
    EXPECT_EQ(record(mar).CHK_SUB, "");
    EXPECT_EQ(record(feb).CHK_SUB, "*");
    EXPECT_EQ(record(feb).CLR_BY, Date::nullDate());
}

TEST_F(Reconciling, ARowWhoseRecordWasDeletedIsRefused) {
    const std::int64_t gone = item(day(3, 5), " B", "200.00", "Printer Co", "*", 101);
    const std::int64_t kept = item(day(3, 6), " B", "300.00", "Paper Co", "*", 102);
    item(day(3, 31), "80", "1000.00", "CHECKING Account Balance", "");
    reconcile(3, 2024, [&] {
        select("Printer Co");
        // Deleted behind the list's back.
        dm->CheckInfo.gotoBookmark(gone);
        dm->CheckInfo.deleteRecord();
        // Deleting moved the table's cursor, so the row is highlighted again; it is still found
        // because the list has not yet been read again.
        select("Printer Co");
        host.expectMessage("NO LONGER ON FILE");
        w->ClearBtnClick();
        EXPECT_EQ(w->DBGrid->dataSource()->rowCount(), 1) << "the list is read again";
        EXPECT_EQ(shown(w->Checks), "300.00");
    });
    // The surviving neighbour must be untouched: a refused clear may not fall on another record.
    EXPECT_EQ(record(kept).CHK_SUB, "*");
    EXPECT_EQ(record(kept).CLR_BY, Date::nullDate());
}

TEST_F(Reconciling, LookingAtAnOldMonthLeavesTheStatementBalanceAsItWas) {
    setSettings([](data::SettingsRecord& s) { s.RONBANKS = amt("7777.00"); });
    dm->FandWork.open();
    // February has a saved form with its own statement of 5000.00, different from the 7777.00 in
    // the settings, so the figure shown reveals its source.
    datatest::appendRecord(dm->FandWork, {{"FORW", "F"}, {"MONTHEND", "02/29/2024"}, {"F01", "5000.00"}});
    dm->FandWork.close();
    item(day(2, 29), "80", "5000.00", "CHECKING Account Balance", "");
    item(day(3, 31), "80", "7777.00", "CHECKING Account Balance", "");
    reconcile(
        2, 2024,
        [&] {
            EXPECT_EQ(shown(w->Banks), "5000.00");
            EXPECT_EQ(main->mBanks, amt("5000.00")) << "held for the LG100F";
            EXPECT_EQ(w->NoteLab->text().toStdString(), "Right on !!");
            w->BanksExit();  // tabbing through the field stores nothing either
            EXPECT_EQ(savedStatement(), amt("7777.00"));
        },
        {finance::kMsgNoOutstanding});
    // Checked again after closing, as leaving the window must not store the old month's figure
    // either.
    EXPECT_EQ(savedStatement(), amt("7777.00"));
    // A month without a saved LG100F shows the last statement typed, and says so.
    reconcile(
        3, 2024, [&] { EXPECT_EQ(shown(w->Banks), "7777.00"); },
        {finance::kMsgLastSaved, finance::kMsgNoOutstanding});
}

// The month end's balances are found among the other records of that day, a check dated the month end
// and entered before them included; the savings and e-tab balances go on the reconciliation sheet.
TEST_F(Reconciling, TheMonthEndBalancesAreFoundAmongTheDaysOtherRecords) {
    // Entered first on purpose, so the first record of the day is not a balance. The check is
    // itself outstanding: 10000.00 - 50.00 = 9950.00.
    item(day(3, 31), " B", "50.00", "Late check", "*", 103);
    item(day(3, 31), "80", "9950.00", "CHECKING Account Balance", "");
    // The three balances share code and date; the site tells them apart, 000 for checking, 997 for
    // savings and 996 for e-tab.
    item(day(3, 31), "80", "2500.00", "CD\\SAVINGs Account Balance", "", 0, "997");
    item(day(3, 31), "80", "300.00", "E-TAB Account Balance", "", 0, "996");
    reconcile(3, 2024, [&] {
        EXPECT_EQ(shown(w->Checks), "50.00");
        typeStatement("10000.00");
        EXPECT_EQ(shown(w->Balance), "9950.00");
        EXPECT_EQ(w->NoteLab->text().toStdString(), "Right on !!");
        host.expectPrint(std::string("sheet.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->PrintThatBtnClick();
        const std::string sheet = host.lastJob()->pageText(0);
        for (const char* part : {"[ CD/Savings account balance:  2500.00 ]", "[ E-Tab account balance:  300.00 ]"})
            EXPECT_NE(sheet.find(part), std::string::npos) << part;
    });
}

TEST_F(Reconciling, BothReportsOnTheRecordingPrinter) {
    item(day(3, 5), " B", "200.00", "Printer Co", "*", 101);
    // The same deposit marked "#" is not outstanding. Only the "*" one counts, so 10000.00 +
    // 500.00 - 200.00 = 10300.00 agrees with the register; counting both would give 10800.00.
    item(day(3, 10), "00", "500.00", "PT deposit", "#");
    item(day(3, 10), "00", "500.00", "PT deposit");
    item(day(3, 31), "80", "10300.00", "CHECKING Account Balance", "");
    item(day(3, 31), "80", "2500.00", "CD\\SAVINGs Account Balance", "", 0, "997");
    item(day(3, 31), "1C", "400.00", "Bingo net", "");
    dm->DealInfo.open();
    data::DealInfoRecord d;
    // The serial number is stored with leading blanks, yet the sheet must print it as #200002.
    d.SERIAL_NUM = "  200002";
    d.SITE = "001";
    d.DATE_CLOSE = day(3, 30);
    // Closed in March but deposited in April, so the deal belongs to the activity after the month
    // end.
    d.DATE_DEPOS = day(4, 2);
    d.AMOUNT_DEP = amt("150.00");
    d.TAX_PRIZES = amt("80.00");
    d.GAME_TYPE = 2;
    data::appendRecord(dm->DealInfo, d);
    dm->DealInfo.close();
    reconcile(3, 2024, [&] {
        typeStatement("10000.00");
        ASSERT_EQ(w->NoteLab->text().toStdString(), "Right on !!");
        host.expectPrint(std::string("list.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->PrintThisBtnClick();
        const std::string list = host.lastJob()->pageText(0);
        for (const char* part : {"OutStanding Checks/Deposits", "for 12345", "As of the end of March 2024", "Lions Club",
                                 "Printer Co", "Totals", "Bank Statement: $ 10000.00",
                                 "+ Deposits and - Checks = $ 10300.00", "Gives a difference of $ 0.00", "Qvd 01/13"})
            EXPECT_NE(list.find(part), std::string::npos) << part;

        host.expectPrint(std::string("sheet.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->PrintThatBtnClick();
        const std::string sheet = host.lastJob()->pageText(0);
        for (const char* part : {"Check Book & Bank Statement Reconciliation", "For the end of March 2024",
                                 "Checking Bank Statement:", "[ CD/Savings account balance:  2500.00 ]",
                                 "(0.00 Difference)", "After March month-end financial activity",
                                 "For #200002 plus $80.00 Prize Part?", "Bingo Deposit", "plus $80.00 Prize Part(s)?"})
            EXPECT_NE(sheet.find(part), std::string::npos) << part;
        // Printing the sheet must leave these fields holding the outstanding totals, not figures
        // worked out for the sheet.
        EXPECT_EQ(w->mChecks, amt("200.00")) << "the outstanding totals again";
        EXPECT_EQ(w->mDeposits, amt("500.00"));

        host.expectPrint(std::nullopt);  // a cancelled dialog prints and tells nothing
        w->PrintThatBtnClick();
    });
}

}  // namespace
