// The check register: which records are checks and which deposits in each list, a month's summary
// against its records, the grid's work table, the printed register and the checking audit file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <fstream>
#include <sstream>

#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "FinRecords.h"
#include "finance/CheckRegister.h"
#include "finance/MonthEnd.h"
#include "finance/UpCheckFrm.h"
#include "finance/UpChkRegFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TitleBar.h"
#include "support/Command.h"
#include "support/DiskFaults.h"
#include "support/PrintedPlaces.h"
#include "support/TestPaths.h"

using namespace sitetest;
using namespace finance;
using core::Date;

namespace {

Date d(int m, int day, int y = 2025) { return Date::fromYmd(y, m, day); }

TEST(RegisterSides, OneTableWithTheListsDifferencesSpelledOut) {
    using S = RegisterSide;
    using L = RegisterList;
    const struct {
        const char* code;
        const char* site;
        const char* amount;
        S printed, grid, listing, reconciliation;
    } cases[] = {
        {" B", "000", "25", S::Check, S::Check, S::Check, S::Check},
        {" B", "000", "-25", S::Deposit, S::Deposit, S::Deposit, S::Deposit},
        {"AA", "000", "100", S::Check, S::Check, S::Check, S::Check},
        {"00", "001", "500", S::Deposit, S::Deposit, S::Deposit, S::Deposit},
        {"00", "001", "-40", S::Check, S::Check, S::Deposit, S::Check},
        {"5A", "000", "12", S::Deposit, S::Deposit, S::Deposit, S::Deposit},
        {"5A", "000", "-3", S::Check, S::Deposit, S::Check, S::Deposit},  // the grid keeps interest a deposit
        {"5C", "997", "4", S::None, S::None, S::Deposit, S::Deposit},
        {"1L", "000", "5", S::Check, S::None, S::None, S::None},       // the grid leaves it out
        {"90", "000", "50", S::Deposit, S::Deposit, S::Deposit, S::Deposit},
        {"90", "003", "50", S::None, S::None, S::Deposit, S::Deposit},    // a site account's deposit
        {"99", "000", "-7", S::Deposit, S::Deposit, S::Check, S::Check},
        {" M", "001", "-1", S::Check, S::Check, S::Check, S::Check},
        {"9B", "001", "10", S::None, S::None, S::Check, S::None},      // activity results: the listing only
        {"9C", "001", "-10", S::None, S::None, S::Check, S::None},
        {"80", "000", "900", S::None, S::None, S::Check, S::None},
        {"ZZ", "000", "1", S::None, S::None, S::None, S::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.site + " " + c.amount);
        const core::Amount a = amt(c.amount);
        EXPECT_EQ(registerSide(L::Printed, c.code, c.site, a), c.printed);
        EXPECT_EQ(registerSide(L::Grid, c.code, c.site, a), c.grid);
        EXPECT_EQ(registerSide(L::Listing, c.code, c.site, a), c.listing);
        EXPECT_EQ(registerSide(L::Reconciliation, c.code, c.site, a), c.reconciliation);
    }
}

// The mark a register line shows at the end of March, and the grid row of a line.
TEST(RegisterSides, TheOutstandingMarkAndTheGridRow) {
    const struct {
        const char* stored;
        Date cleared;
        const char* shown;
    } marks[] = {
        {"*", Date::nullDate(), "*"},  // still outstanding
        {"", d(4, 30), "*"},           // cleared by April's reconciliation: outstanding at March's end
        {"#", d(4, 30), "*"},
        {"", d(3, 31), ""},  // cleared with March
        {"#", Date::nullDate(), "#"},
    };
    for (const auto& c : marks) {
        SCOPED_TRACE(std::string("'") + c.stored + "' " + c.cleared.toString());
        data::CheckInfoRecord r;
        r.CHK_SUB = c.stored;
        r.CLR_BY = c.cleared;
        EXPECT_EQ(registerSub(r, d(4, 1)), c.shown);
    }

    const struct {
        std::int64_t number;
        const char* amount;
        RegisterSide side;
        std::int64_t shownNumber;
        const char* check;
        const char* deposit;
    } rows[] = {
        {1, "250", RegisterSide::Check, 1, "  250.00", ""},  // the account's first check
        {0, "-25", RegisterSide::Deposit, 0, "", "   25.00"},
        {1001, "123456.5", RegisterSide::Check, 1001, "123456.50", ""},  // longer than 8 characters: whole
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.amount);
        RegisterLine line;
        line.date = d(3, 3);
        line.number = c.number;
        line.code = " B";
        line.site = "000";
        line.amount = amt(c.amount);
        line.side = c.side;
        line.payTo = "Smith";
        const data::CheckRegRecord row = checkRegRow(line);
        EXPECT_EQ(row.CHKNUM, c.shownNumber);
        EXPECT_EQ(row.CHECK, c.check);
        EXPECT_EQ(row.DEPOSIT, c.deposit);
        EXPECT_EQ(row.DESCRIP, "Smith");
    }
}

TEST(AuditFile, NamesPeriodsAndFields) {
    EXPECT_EQ(auditFileName(d(7, 1, 2019)), "CHECKS-From-7-1-2019.csv");
    const MonthPeriod dec = auditPeriod(2024, 12, 2);
    EXPECT_EQ(dec.thisMon1st, d(12, 1, 2024));
    EXPECT_EQ(dec.thisMonEnd, d(1, 31, 2025));
    const MonthPeriod nov = auditPeriod(2024, 11, 2);
    EXPECT_EQ(nov.thisMonEnd, d(12, 31, 2024));
    EXPECT_EQ(auditPeriod(2025, 7, 3).nextMon1st, d(10, 1));
    // A period runs one to twelve months: fewer is one, more is twelve.
    const struct {
        int months;
        Date end;
    } spans[] = {{-1, d(1, 31)}, {0, d(1, 31)}, {1, d(1, 31)}, {2, d(2, 28)}, {11, d(11, 30)}, {12, d(12, 31)},
                 {13, d(12, 31)}, {24, d(12, 31)}};
    for (const auto& c : spans) {
        const MonthPeriod p = auditPeriod(2025, 1, c.months);
        EXPECT_EQ(p.thisMon1st, d(1, 1)) << c.months;
        EXPECT_EQ(p.thisMonEnd, c.end) << c.months;
        EXPECT_EQ(p.nextMon1st, c.end.addDays(1)) << c.months;
    }
    EXPECT_EQ(csvField("Smith, John"), "\"Smith, John\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("plain"), "plain");
}

class CheckRegisterWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        main->mAUDITPath = folder + "/AUDIT/";
        w = reg.UpCheckFrm;
        ASSERT_NE(w, nullptr);
        // The month before: balances. March 2025: checks and deposits of every kind.
        add("80", "000", d(2, 28), "1000", 0, "CHECKING Account Balance");
        add("87", "001", d(2, 28), "300", 0, "Start-Bank");
        add("80", "997", d(2, 28), "5000", 0, "CD\\SAVINGs Account Balance");
        add(" B", "000", d(3, 3), "250", 1001, "Smith, John", "", "said \"paid\"", d(3, 20));  // cleared in March
        add("00", "001", d(3, 4), "500", 0, "PT deposit");
        add(" B", "000", d(3, 5), "-25", 1002, "Refund");
        add("5A", "000", d(3, 6), "12", 0, "Interest");
        add("AA", "000", d(3, 7), "100", 1003, "NORTH GAMES", "", "Inv.#A1");
        add("99", "000", d(3, 8), "40", 0, "Bank fee", "#");
        add("00", "001", d(3, 9), "-40", 0, "PT loss");
        add(" K", "000", d(3, 10), "60", 1004, "Printer", "", "", d(4, 30));
        add("1L", "000", d(3, 11), "5", 0, "Linked");
        add("90", "003", d(3, 12), "50", 0, "Site deposit");
        add("5A", "000", d(3, 13), "-3", 0, "Interest fix");
        add(" B", "000", d(4, 1), "10", 1005, "Next month");
    }
    void add(const char* code, const char* site, Date date, const char* amount, std::int64_t number,
             const char* payTo, const char* sub = "", const char* comment = "", Date cleared = Date::nullDate()) {
        fintest::addCheckInfo(dm->CheckInfo, code, site, date, amount, number, payTo, sub, comment, cleared);
    }
    // Runs the register window on March 2025 with `drive` inside it.
    void run(const std::function<void()>& drive) {
        host.expectModal("TUpCheckFrm", [&](ui::Form&) {
            w->MonthBox->setCurrentIndex(2);
            w->YearBox->setValue(2025);
            drive();
            return ui::mrCancel;
        });
        w->ShowModal();
    }
    // The register printed to `file` from the window; `choose` sets the month or the options first.
    void printRegister(const std::string& file, const std::function<void()>& choose = {}) {
        run([&] {
            w->setAction(TUpCheckFrm::PrintRegister);
            if (choose) choose();
            host.expectPrint(file);
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            w->BeginBtnClick();
        });
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TUpCheckFrm* w = nullptr;
};

TEST_F(CheckRegisterWindows, TheSummaryMatchesTheRecordsAndStoresOneMonthEndBalance) {
    run([&] {
        EXPECT_TRUE(w->ShowSummary->isChecked());
        EXPECT_FALSE(w->RunBalance->isEnabled());
        w->BeginBtnClick();
        dm->mTestType = 8;  // the filter mode of the browser's electronic items, left by it
        w->BeginBtnClick();  // a second run replaces the month's balance
    });
    const CheckRegisterResult totals = checkRegister(dm->CheckInfo, MonthPeriod::of(2025, 3));
    EXPECT_EQ(totals.begBal, amt("1000"));
    EXPECT_EQ(shown(w->BegBal), "1000.00");
    EXPECT_EQ(shown(w->Deposits), core::formatFixed(totals.deposits, 2));
    EXPECT_EQ(shown(w->Checks), core::formatFixed(totals.checks, 2));
    EXPECT_EQ(shown(w->EndBal), core::formatFixed(totals.begBal + totals.deposits - totals.checks, 2));
    dm->CheckInfo.open();
    EXPECT_NE(findMonthEnd(dm->CheckInfo, "80", "000", d(3, 31)), 0);
    int balances = 0;
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next()) {
        const auto r = data::CheckInfoRecord::read(dm->CheckInfo);
        if (r.ACCT_NUM == "80" && r.SITE == "000" && r.CHK_DATE == d(3, 31)) {
            ++balances;
            EXPECT_EQ(r.CHK_AMT, totals.endBal);
            EXPECT_EQ(r.PAY_TO, "CHECKING Account Balance");
        }
    }
    dm->CheckInfo.close();
    EXPECT_EQ(balances, 1);

    // The grid: the month's checks and deposits by the grid's rules.
    host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
        ui::DataSource& ds = reg.UpChkRegFrm->dataSource();
        EXPECT_EQ(ds.rowCount(), 9);  // no "1L", no site account's deposit, nothing of April
        EXPECT_EQ(reg.UpChkRegFrm->mTheDate, d(3, 3));
        EXPECT_EQ(reg.UpChkRegFrm->focusWidget(), reg.UpChkRegFrm->RegGrid);
        std::vector<std::string> rows;
        for (int r = 0; r < ds.rowCount(); ++r) {
            std::string row;
            for (int c = 0; c < ds.columnCount(); ++c) row += ds.text(r, c) + "|";
            rows.push_back(row);
        }
        EXPECT_EQ(rows[0], "03/03/2025|1001|| B|000|  250.00||Smith, John|") << rows[0];
        EXPECT_EQ(rows[1], "03/04/2025|||00|001||  500.00|PT deposit|") << rows[1];
        EXPECT_EQ(rows[2], "03/05/2025|1002|| B|000||   25.00|Refund|") << rows[2];
        EXPECT_EQ(rows[7], "03/10/2025|1004|*| K|000|   60.00||Printer|") << rows[7];  // cleared in April
        EXPECT_EQ(rows[8], "03/13/2025|||5A|000||    3.00|Interest fix|") << rows[8];
        EXPECT_TRUE(reg.UpChkRegFrm->EditBtn->isEnabled());
        EXPECT_EQ(reg.UpChkRegFrm->RegGrid->currentIndex().row(), 0);
        ds.moveToRow(4);  // left on another row
        reg.UpChkRegFrm->RegGrid->syncToTable();
        return ui::mrCancel;
    });
    w->DisplayBtnClick();
    EXPECT_FALSE(dm->CheckReg.active());
    // Opened again, the first row is highlighted again.
    host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
        EXPECT_EQ(reg.UpChkRegFrm->RegGrid->currentIndex().row(), 0);
        EXPECT_EQ(reg.UpChkRegFrm->mTheDate, d(3, 3));
        return ui::mrCancel;
    });
    w->DisplayBtnClick();
}

// A month without checks or deposits: the grid is empty, and "Edit Records" and a double click open
// nothing. The grid opens with the focus, however it was left.
TEST_F(CheckRegisterWindows, TheGridOfAMonthWithoutItemsHasNothingToEdit) {
    run([&] {
        w->MonthBox->setCurrentIndex(0);
        w->BeginBtnClick();
        host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
            TUpChkRegFrm* grid = reg.UpChkRegFrm;
            EXPECT_EQ(grid->dataSource().rowCount(), 0);
            grid->EditBtn->click();
            QTest::mouseDClick(grid->RegGrid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(grid->dataSource().rowCount(), 0);
            EXPECT_EQ(grid->modalResult(), ui::mrNone);
            grid->ExitBtn->setFocus(Qt::MouseFocusReason);  // left by its Exit button
            return ui::mrCancel;
        });
        w->DisplayBtnClick();
        // Opened again, the grid has the focus again.
        host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.UpChkRegFrm->focusWidget(), reg.UpChkRegFrm->RegGrid);
            return ui::mrCancel;
        });
        w->DisplayBtnClick();
    });
    host.verifyAllConsumed();
}

// The grid's work table is filled while this program holds it alone, also when the grid had it open,
// and is then closed and shared again as before; while another program holds it, it is refused and
// left as it is. Whatever change of the filling fails (a full disk), the filling says so and the table
// is closed and free for others all the same.
TEST_F(CheckRegisterWindows, TheGridsTableIsFilledAloneAndLeftAsItWas) {
    const MonthPeriod march = MonthPeriod::of(2025, 3);
    dbf::Table& reg = dm->CheckReg;
    const auto another = [&](bool exclusive) {
        auto t = std::make_unique<dbf::Table>();
        t->setDatabaseName(folder);
        t->setTableName("CHECKREG.dbf");
        t->setExclusive(exclusive);
        t->open();
        return t;
    };
    ASSERT_FALSE(reg.exclusive());
    reg.open();  // as the grid holds it
    fillCheckReg(reg, dm->CheckInfo, march);
    EXPECT_FALSE(reg.active());
    EXPECT_FALSE(reg.exclusive());
    reg.open();
    EXPECT_EQ(reg.recordCount(), 9);
    EXPECT_NO_THROW(another(false)->close());  // the grid open and another program reading it too

    {
        const auto other = another(false);
        EXPECT_THROW(fillCheckReg(reg, dm->CheckInfo, march), dbf::Error);
        EXPECT_EQ(other->recordCount(), 9);
        EXPECT_FALSE(reg.active());
        EXPECT_FALSE(reg.exclusive());
    }

    const int changes = test::changesMadeBy(folder, [&] { fillCheckReg(reg, dm->CheckInfo, march); });
    ASSERT_GT(changes, 2);
    for (int n = 1; n <= changes; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        reg.open();
        bool told = false;
        {
            test::FailingDisk disk(folder, n);
            try {
                fillCheckReg(reg, dm->CheckInfo, march);
            } catch (const std::exception&) {
                told = true;
            }
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_FALSE(reg.active());
        EXPECT_FALSE(reg.exclusive());
        EXPECT_NO_THROW(another(true)->close());
        if (!told) {  // an index block written again later: the table is whole
            reg.open();
            EXPECT_EQ(reg.recordCount(), 9);
            reg.close();
        }
        // The last change is the closing's own: its failure is told, not lost.
        if (n == changes) EXPECT_TRUE(told);
    }
    fillCheckReg(reg, dm->CheckInfo, march);  // room made again: the table is whole
    reg.open();
    EXPECT_EQ(reg.recordCount(), 9);
    reg.close();
}

TEST_F(CheckRegisterWindows, ThePrintedRegisterShowsEveryCheckAndDepositWithItsMarks) {
    printRegister("register.pdf", [&] {
        EXPECT_TRUE(w->RunBalance->isEnabled());
        w->RunBalance->setChecked(true);
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const print::GridOptions grid{50, 100, 250, 200, false};
    const std::string page = job->pageText(0, grid);
    EXPECT_NE(page.find("Check Register"), std::string::npos) << page;
    EXPECT_NE(page.find("March 2025"), std::string::npos) << page;
    EXPECT_NE(page.find("Beginning Balance $ 1000.00"), std::string::npos) << page;
    EXPECT_NE(page.find("Bal.To-Date"), std::string::npos) << page;
    // A check: the number ends under "Check#", the amount under "Check", the running balance last.
    EXPECT_NE(page.find("03/03/2025  1001  000    B     250.00           Smith, John"), std::string::npos) << page;
    EXPECT_NE(page.find("750.00"), std::string::npos) << page;
    // A negative check is a deposit and raises the balance.
    EXPECT_NE(page.find("1002  000    B                25.00 Refund                    1275.00"), std::string::npos) << page;
    // A bank's electronic item shows "(EFT)" after its amount and no mark.
    EXPECT_NE(page.find("40.00(EFT)"), std::string::npos) << page;
    // Cleared only after the month: outstanding, with the legend in the summary.
    EXPECT_NE(page.find("1004*"), std::string::npos) << page;
    EXPECT_NE(page.find("*  means outstanding or"), std::string::npos) << page;
    EXPECT_NE(page.find("1L"), std::string::npos) << page;  // printed, though the grid leaves it out
    EXPECT_EQ(page.find("Site deposit"), std::string::npos) << page;
    EXPECT_EQ(page.find("Next month"), std::string::npos) << page;
    EXPECT_NE(page.find("Ending Balance"), std::string::npos) << page;
    EXPECT_NE(job->findText("Qvd 01/13"), nullptr);
}

// The window opens on last month's summary with nothing shown; each action shows its own controls, and
// a change of action, month or year hides the summary again.
TEST_F(CheckRegisterWindows, EachActionShowsItsControlsAndAnyChangeHidesTheSummary) {
    const auto summaryShown = [&] {
        const bool shown = w->BegBal->isVisibleTo(w);
        for (QWidget* part :
             std::initializer_list<QWidget*>{w->BegBal, w->Deposits, w->Checks, w->EndBal, w->DisplayBtn})
            EXPECT_EQ(part->isVisibleTo(w), shown) << part->objectName().toStdString();
        for (const char* label : {"Beginning", "Deposits", "Checks", "Ending"}) {
            bool found = false;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text() == label) {
                    found = true;
                    EXPECT_EQ(l->isVisibleTo(w), shown) << label;
                }
            EXPECT_TRUE(found) << label;
        }
        return shown;
    };
    const auto monthCountShown = [&] {
        for (const char* label : {"For", "Months"}) {
            bool found = false;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->text() == label) {
                    found = true;
                    EXPECT_EQ(l->isVisibleTo(w), w->ForMon->isVisibleTo(w)) << label;
                }
            EXPECT_TRUE(found) << label;
        }
        return w->ForMon->isVisibleTo(w);
    };
    const auto begin = [&] {
        w->BeginBtn->click();
        EXPECT_TRUE(summaryShown());
    };
    dm->SiteInfo.setFiltered(true);
    dm->CheckReg.open();
    host.expectModal("TUpCheckFrm", [&](ui::Form&) -> int {
        const Date lastMonth = Date::today().firstOfMonth().addDays(-1);
        EXPECT_EQ(w->MonthBox->currentIndex(), lastMonth.month() - 1);
        EXPECT_EQ(w->YearBox->value(), lastMonth.year());
        EXPECT_EQ(w->MonthBox->count(), 12);
        EXPECT_EQ(w->MonthBox->itemText(0).toStdString(), "January");
        EXPECT_EQ(w->MonthBox->itemText(11).toStdString(), "December");
        EXPECT_TRUE(w->YearBox->isReadOnly());
        EXPECT_FALSE(dm->CheckReg.active()) << "the grid's table closed";
        EXPECT_TRUE(w->ShowSummary->isChecked());
        EXPECT_EQ(w->BeginBtn->text(), "Begin");
        EXPECT_FALSE(w->RunBalance->isEnabled());
        EXPECT_FALSE(summaryShown());
        EXPECT_FALSE(monthCountShown());
        EXPECT_FALSE(w->CompleteLab->isVisibleTo(w));

        // The audit file of three months from March: April's check is in it.
        w->MonthBox->setCurrentIndex(2);
        w->YearBox->setValue(2025);
        w->MonthBox->setFocus();
        w->ShowAudit->click();
        EXPECT_EQ(w->BeginBtn->text(), "Write File");
        EXPECT_TRUE(monthCountShown());
        EXPECT_FALSE(w->RunBalance->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        w->ForMon->setValue(3);
        w->BeginBtn->click();
        EXPECT_TRUE(w->CompleteLab->isVisibleTo(w));
        EXPECT_EQ(w->CompleteLab->text(), "Writing File Complete");
        EXPECT_NE(readFile(folder + "/AUDIT/CHECKING-For-12345/CHECKS-From-3-1-2025.csv").find("04/01/2025,1005,"),
                  std::string::npos);

        // Printing: running balances offered, unchecked; the summary's choice keeps them as they are,
        // greyed; the audit file's clears them.
        w->MonthBox->setFocus();
        w->ShowPrint->click();
        EXPECT_FALSE(w->CompleteLab->isVisibleTo(w));
        EXPECT_FALSE(monthCountShown());
        EXPECT_EQ(w->BeginBtn->text(), "Begin");
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        EXPECT_TRUE(w->RunBalance->isEnabled());
        EXPECT_FALSE(w->RunBalance->isChecked());
        w->MonthBox->setFocus();
        w->RunBalance->click();
        EXPECT_TRUE(w->RunBalance->isChecked());
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        w->ShowSummary->click();
        EXPECT_FALSE(w->RunBalance->isEnabled());
        EXPECT_TRUE(w->RunBalance->isChecked());
        w->ShowPrint->click();
        EXPECT_FALSE(w->RunBalance->isChecked());
        w->RunBalance->click();
        w->ShowAudit->click();
        EXPECT_FALSE(w->RunBalance->isChecked());
        EXPECT_FALSE(w->RunBalance->isEnabled());

        // The summary, hidden by another action, another year, another month or entering the month.
        w->ShowSummary->click();
        begin();
        w->ShowPrint->click();
        EXPECT_FALSE(summaryShown());
        w->ShowSummary->click();
        begin();
        w->YearBox->stepBy(1);
        EXPECT_FALSE(summaryShown());
        w->YearBox->stepBy(-1);
        begin();
        w->ExitBtn->setFocus();
        QTest::keyClick(w->MonthBox, Qt::Key_Down);
        EXPECT_EQ(w->MonthBox->currentIndex(), 3);
        EXPECT_FALSE(summaryShown());
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        w->MonthBox->setCurrentIndex(2);
        begin();
        dm->CheckReg.open();
        w->MonthBox->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(summaryShown());
        EXPECT_FALSE(dm->CheckReg.active());

        // "Display Detail" opens the grid and comes back to the month.
        begin();
        host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.UpChkRegFrm->dataSource().rowCount(), 9);
            return ui::mrCancel;
        });
        w->DisplayBtn->setFocus(Qt::MouseFocusReason);  // pressed with the mouse
        w->DisplayBtn->click();
        EXPECT_EQ(w->focusWidget(), w->MonthBox);
        w->ExitBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
        return w->modalResult();
    });
    w->ShowModal();
    host.verifyAllConsumed();
    for (dbf::Table* t : {&dm->FlagNote, &dm->CheckInfo, &dm->SiteInfo}) {
        EXPECT_FALSE(t->active());
        EXPECT_FALSE(t->filtered());
    }

    // Opened again: the summary's action and one month, whatever was chosen before.
    host.expectModal("TUpCheckFrm", [&](ui::Form&) {
        EXPECT_TRUE(w->ShowSummary->isChecked());
        EXPECT_EQ(w->BeginBtn->text(), "Begin");
        EXPECT_EQ(w->ForMon->value(), 1);
        EXPECT_FALSE(summaryShown());
        EXPECT_FALSE(w->CompleteLab->isVisibleTo(w));
        return ui::mrCancel;
    });
    w->ShowModal();
}

// Whatever the window shows (the summary or not, the month count or not, the note of the file written,
// "Begin" or "Write File"), it keeps its size and its controls stay where they were, each text whole.
TEST_F(CheckRegisterWindows, WhatTheWindowShowsMovesNothingElse) {
    run([&] {
        w->show();
        const auto places = [&] {
            QApplication::processEvents();
            std::vector<QRect> out{w->rect()};
            for (QWidget* c : std::initializer_list<QWidget*>{w->MonthBox, w->YearBox, w->RunBalance, w->BeginBtn,
                                                              w->ExitBtn, w->CompleteLab})
                out.push_back(c->geometry());
            return out;
        };
        const auto whole = [&](QWidget* c, const QString& text) {
            EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        };
        const std::vector<QRect> before = places();
        EXPECT_GE(w->width(), ui::titleBarWidth(w));  // the caption shows whole
        w->BeginBtnClick();
        EXPECT_EQ(places(), before) << "with the summary";
        w->setAction(TUpCheckFrm::AuditFile);
        EXPECT_EQ(places(), before) << "with the month count";
        whole(w->BeginBtn, w->BeginBtn->text());
        w->BeginBtnClick();
        EXPECT_EQ(places(), before) << "with the file written";
        whole(w->CompleteLab, w->CompleteLab->text());
        host.expectMessage("A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w->BeginBtnClick();
        EXPECT_EQ(places(), before) << "with none written";
        whole(w->CompleteLab, w->CompleteLab->text());
        w->setAction(TUpCheckFrm::PrintRegister);
        EXPECT_EQ(places(), before) << "for the print";
        whole(w->BeginBtn, w->BeginBtn->text());
    });
}

// The printed register laid over its form, in printer dots (600 dpi: a line 100 dots, a cell 50, the
// page's left edge 250 and its top 200). The organization record is not the first of the sites, and
// the month ends overdrawn. A month without an item still outstanding prints no legend, and without
// running balances no balance column; before any site is entered its heading has no organization.
TEST_F(CheckRegisterWindows, ThePrintedRegisterPutsEachItemInItsCell) {
    {
        dbf::Table& sites = siteRecord("000");  // the organization entered again after another site
        sites.edit();
        sites.field("SITE").setString("009");
        sites.field("NAME").setString("Old Hall");
        sites.post();
        sites.close();
        addSites({{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"BANK_NAME", "First Lakes Bank"}}});
        siteRecord("001");  // the sites left open on another site
        dm->mTestType = 2;  // and the filter mode of the bingo sites left by another window
    }
    add("00", "001", d(3, 14), "20", 0, "Bingo night", "#");
    add(" B", "000", d(3, 15), "2000", 1006, "Big check");
    printRegister("register.pdf", [&] { w->RunBalance->setChecked(true); });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const print::RecordedPage& page = job->pages()[0];
    // The title ends at cell 80 by its printed width; the texts on its right start where it starts.
    const print::TextRun* title = job->findText("Check Register");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x + title->width, 250 + 80 * 50);
    EXPECT_EQ(title->y, 200);
    const int X = title->x;
    using testsupport::Placed;
    testsupport::expectPlaced(
        page,
        {
            {"CHARITABLE GAMBLING RECORDS", 250, 200, "T11"},
            {"Dudarore Vadadod and Reports", 250, 300, "T11"},
            {"for 12345", X, 300, "T11"},
            {"Lakeside Lions", 250, 500, "T11"},
            {"March 2025", X, 500, "T11"},
            {"First Lakes Bank", 250, 600, "T11"},
            {"Beginning Balance $ 1000.00", 250, 700, "T11"},
            {"Page 1", X, 700, "T11"},
            {"Date", 400, 900, "T11"},
            {"Check#", 800, 900, "T11"},
            {"Site", 1200, 900, "T11"},
            {"Acct", 1450, 900, "T11"},
            {"Check", 1850, 900, "T11"},
            {"Deposit", 2300, 900, "T11"},
            {"Pay-To/Remark", 2700, 900, "T11"},
            {"Bal.To-Date", 3850, 900, "T11"},
            // Half a line under the rule, less the rule's 4 dots: a line every two lines.
            {"03/03/2025", 300, 1046, "T11"},
            {"1001", 900, 1046, "T11"},  // ends at cell 17
            {"000", 1200, 1046, "T11"},
            {" B", 1500, 1046, "T11"},
            {"250.00", 1850, 1046, "T11"},  // ends at cell 38: the check column
            {"Smith, John", 2700, 1046, "T11"},
            {"750.00", 4050, 1046, "T11"},  // ends at cell 82
            {"said \"paid\"", 2800, 1146, "T11"},
            {"03/05/2025", 300, 1446, "T11"},
            {"25.00", 2400, 1446, "T11"},  // a negative check: in the deposit column, ending at cell 48
            {"1275.00", 4000, 1446, "T11"},
            {"40.00", 1900, 2046, "T11"},  // the bank's electronic fee: "(EFT)" after it
            {"(EFT)", 2150, 2046, "T11"},
            {"1004", 900, 2446, "T11"},
            {"*", 1100, 2446, "T11"},  // cleared in April: outstanding, after its number
            {"03/14/2025", 300, 3046, "T11"},
            {"#", 1100, 3046, "T11"},  // a deposit keeps its "#"
            {"20.00", 2400, 3046, "T11"},
            {"2000.00", 1800, 3246, "T11"},
            {"-941.00", 4000, 3246, "T11"},  // overdrawn
            // Two lines after the last line's comment, one row a line.
            {"*  means outstanding or", 350, 3646, "T11"},
            {"Beginning Balance", 2700, 3646, "T11"},
            {"1000.00", 3650, 3646, "T11"},  // ends at cell 75
            {"   in-transit at month-end", 350, 3746, "T11"},
            {"+ Deposits & Credits", 2700, 3746, "T11"},
            {"517.00", 3700, 3746, "T11"},
            {"Sub-Total", 2700, 3846, "T11"},
            {"1517.00", 3650, 3846, "T11"},
            {"- Checks & Charges", 2700, 3946, "T11"},
            {"2453.00", 3650, 3946, "T11"},
            {"Ending Balance", 2700, 4046, "T11"},
            {"-936.00", 3650, 4046, "T11"},
            {"Qvd 01/13", 250, 5600, "T11"},  // six lines under the page's foot
        });
    testsupport::expectRules(page, {{250, 1000, 250 + 81 * 50, 1000}});
    // The note on "*" stands once, beside the summary's first two rows only.
    for (const char* note : {"*  means outstanding or", "   in-transit at month-end"}) {
        int times = 0;
        for (const print::TextRun& t : page.texts) times += t.text == note;
        EXPECT_EQ(times, 1) << note;
    }
    for (const print::TextRun& t : page.texts)
        if (t.y == 2046) EXPECT_NE(t.text, "#") << "the fee's \"#\" is its (EFT)";
    EXPECT_EQ(job->findText("Old Hall"), nullptr);
    EXPECT_EQ(job->findText("Corner Bar"), nullptr);
    for (const print::TextRun& t : page.texts) EXPECT_NE(t.text, "0") << "at " << t.y << ": a line without a number";

    // No site entered yet: the heading's organization lines are empty.
    dm->SiteInfo.close();
    dm->SiteInfo.setExclusive(true);
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    dm->SiteInfo.setExclusive(false);
    printRegister("april.pdf", [&] { w->MonthBox->setCurrentIndex(3); });
    job = host.lastJob();
    ASSERT_EQ(job->pageCount(), 1);
    testsupport::expectPlaced(job->pages()[0], {{"April 2025", X, 500, "T11"},
                                                 {"for ", X, 300, "T11"},
                                                 {"", 250, 500, "T11"},
                                                 {"04/01/2025", 300, 1046, "T11"},
                                                 {"10.00", 1900, 1046, "T11"},
                                                 {"Next month", 2700, 1046, "T11"},
                                                 {"Beginning Balance", 2700, 1446, "T11"}});
    for (const char* absent : {"Bal.To-Date", "means outstanding", "in-transit", "*"})
        EXPECT_EQ(job->findText(absent), nullptr) << absent;
    for (const print::TextRun& t : job->pages()[0].texts)
        EXPECT_NE(t.x + 50 * int(t.text.size()), 250 + 82 * 50) << t.text << ": no running balance";
}

// A month of more lines than a page holds: the first page ends with its revision mark under the
// page's foot, the second repeats the heading with its number and goes on under it.
TEST_F(CheckRegisterWindows, ALongMonthGoesOnUnderTheHeadingOfASecondPage) {
    for (int n = 0; n < 11; ++n) add(" K", "000", d(3, 20), "1", 2001 + n, ("Fee " + std::to_string(n)).c_str());
    printRegister("long.pdf");
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const int X = job->findText("Check Register")->x;
    // Twenty lines of two lines each fill the first page.
    testsupport::expectPlaced(job->pages()[0], {{"Page 1", X, 700, "T11"},
                                                 {"Fee 9", 2700, 1046 + 19 * 200, "T11"},
                                                 {"Qvd 01/13", 250, 5600, "T11"}});
    EXPECT_EQ(job->findText("Fee 10", 0), nullptr);
    testsupport::expectPlaced(job->pages()[1], {{"Check Register", X, 200, "T11"},
                                                 {"March 2025", X, 500, "T11"},
                                                 {"Page 2", X, 700, "T11"},
                                                 {"Date", 400, 900, "T11"},
                                                 {"Fee 10", 2700, 1046, "T11"},
                                                 {"Beginning Balance", 2700, 1446, "T11"},
                                                 {"Qvd 01/13", 250, 5600, "T11"}});
    testsupport::expectRules(job->pages()[1], {{250, 1000, 250 + 81 * 50, 1000}});
    int marks = 0;
    for (const print::TextRun& t : job->pages()[0].texts) marks += t.text == "Qvd 01/13";
    EXPECT_EQ(marks, 1);
}

TEST_F(CheckRegisterWindows, TheAuditFileIsStandardCsvAndAskedBeforeItIsReplaced) {
    run([&] {
        w->setAction(TUpCheckFrm::AuditFile);
        EXPECT_TRUE(w->ForMon->isVisibleTo(w));
        EXPECT_EQ(w->BeginBtn->text(), "Write File");
        w->BeginBtnClick();
        EXPECT_EQ(w->CompleteLab->text(), "Writing File Complete");
        EXPECT_TRUE(w->CompleteLab->isVisibleTo(w));
        w->ExitBtn->setFocus();
        host.expectMessage("A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::No);
        w->BeginBtnClick();
        EXPECT_EQ(w->CompleteLab->text(), "None Written");
        EXPECT_TRUE(w->CompleteLab->isVisibleTo(w));
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
    });
    const std::string path = folder + "/AUDIT/CHECKING-For-12345/CHECKS-From-3-1-2025.csv";
    const std::string written = readFile(path);
    EXPECT_EQ(written, readFile(test::testData("checking/CHECKS-From-3-1-2025.csv")));

    // Python's csv module reads the opening balances with nine fields and every record with nine and an
    // empty tenth (each field is followed by a comma); the payee with a comma and the comment with
    // quotes stay whole.
    const test::CommandResult r = test::runCommand(
        "python3 -c \"import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline='', encoding='cp1252')));"
        " print(len(rows)); print(sorted(set(len(x) for x in rows[4:7]))); print(sorted(set(len(x) for x in rows[7:])));"
        " print(rows[7][7]); print(rows[7][8])\" '" +
        path + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "17\n[9]\n[10]\nSmith, John\nsaid \"paid\"\n");

    // Answered Yes, the file is written anew from the records as they are now.
    add(" K", "000", d(3, 31), "7.50", 1010, "Late fee");
    run([&] {
        w->setAction(TUpCheckFrm::AuditFile);
        host.expectMessage("A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        w->BeginBtnClick();
        EXPECT_EQ(w->CompleteLab->text(), "Writing File Complete");
        EXPECT_TRUE(w->CompleteLab->isVisibleTo(w));
    });
    const std::string again = readFile(path);
    EXPECT_EQ(again.substr(0, written.size()), written);
    EXPECT_EQ(again.substr(written.size()), "03/31/2025,1010,,K,000,7.50,0.00,Late fee,,\r\n");

    // A disk that takes no new file: the run fails, the note of the run before goes, and the file
    // written before stays whole.
    run([&] {
        w->setAction(TUpCheckFrm::AuditFile);
        host.expectMessage("A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        w->BeginBtnClick();
        host.expectMessage("A CHECKS FILE FOR THIS MONTH ALREADY EXISTS.", ui::Answer::Yes);
        ASSERT_TRUE(w->CompleteLab->isVisibleTo(w));
        test::FailingDisk disk(folder + "/AUDIT", 1);
        EXPECT_ANY_THROW(w->BeginBtnClick());
        EXPECT_TRUE(disk.failed());
        EXPECT_FALSE(w->CompleteLab->isVisibleTo(w));
    });
    EXPECT_EQ(readFile(path), again);
}

// The audit file's three opening balances come from the day before the month: the checking balance is
// the "80" record of site 000 and the savings balance the "80" record of site 997, whatever else that
// day holds (a site account's own "80" balance, savings interest on site 997, the organization's chips
// in transit and a check of its own) and in whatever order.
TEST_F(CheckRegisterWindows, TheOpeningBalancesAreTheirOwnRecordsAmongTheDayBeforesOthers) {
    add("5C", "997", d(2, 28), "4", 0, "Savings interest");
    add("80", "003", d(2, 28), "777", 0, "Site account balance");
    add("85", "000", d(2, 28), "75", 0, "CHIPS In-Transit");
    add(" K", "000", d(2, 28), "12", 999, "Bank fee");
    const std::string text = auditFileText(dm->CheckInfo, auditPeriod(2025, 3, 1), "12345");
    EXPECT_NE(text.find("02/28/2025,    0,  ,80,000,0.00,1000.00,Checking Balance, "), std::string::npos) << text;
    EXPECT_NE(text.find("02/28/2025,    0,  ,87,000,0.00,300.00,StartBanks Total, "), std::string::npos) << text;
    EXPECT_NE(text.find("02/28/2025,    0,  ,80,997,0.00,5000.00,Savings Balance, "), std::string::npos) << text;
}

}  // namespace
