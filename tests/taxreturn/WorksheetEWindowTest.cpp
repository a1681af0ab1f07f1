// The Worksheet E dialog and display driven from the main menu: the activation's defaults, the year
// box refusing what is not a year, the lines shown, saving from the display, and printing (always
// after saving, whether or not the print dialog is then cancelled).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/Text.h"
#include "data/SaveUnit.h"
#include "platform/ui/TitleBar.h"
#include "support/ButtonKeys.h"
#include "support/DiskFaults.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedE1Frm.h"
#include "taxreturn/SchedEFrm.h"

using core::Date;

namespace {

class WorksheetEWindows : public g1test::G1Fixture {
protected:
    // Opens the dialog from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedEFrm&)>& drive) {
        host.expectModal("TSchedEFrm", [&](ui::Form&) {
            drive(*reg.SchedEFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedEClick();
        host.verifyAllConsumed();
    }
    static void choose(TSchedEFrm& d, int month, const char* year, bool print = false) {
        d.MonthBox->setCurrentIndex(month - 1);
        d.YearBox->setText(year);
        d.setDisplayItem(print ? 1 : 0);
    }
    // March 2024: 11 interest, 300 e-bingo, 488 pull-tabs, 501 e-pull-tabs on February's 5,000 / 400.
    void march() {
        addDeal("1");
        addCheck("5A", "03/05/2024", "10.60");
        addCheck("6A", "03/13/2024", "1000.40");
        addCheck("6B", "03/13/2024", "700.00");
        addCheck("9A", "03/14/2024", "5000.50");
        addCheck("9B", "03/14/2024", "4500.49");
        addCheck("6E", "02/29/2024", "5000", {{"SITE", "000"}});
        addCheck("7E", "02/29/2024", "400", {{"SITE", "000"}});
    }
    print::RecordingPrinter& job() { return *host.jobs.back(); }
    static std::string text(const QLineEdit* e) { return e->text().toStdString(); }
};

TEST_F(WorksheetEWindows, ActivationChoosesLastMonthAndTheOrganization) {
    dialog([&](TSchedEFrm& d) {
        const Date last = Date::today().firstOfMonth().addDays(-1);
        EXPECT_EQ(d.MonthBox->currentIndex(), last.month() - 1);
        EXPECT_EQ(text(d.YearBox), std::to_string(last.year()));
        EXPECT_EQ(d.mOrgLic, "12345");
        EXPECT_EQ(d.mOrgName, "Lakeside Lions");
        EXPECT_EQ(d.mOrgFedID, "41-1234567");
        EXPECT_EQ(d.mOrgTaxID, "7654321");
        EXPECT_EQ(d.caption(), " WORKSHEET-E    COMBINED RECEIPTS");
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        // Enter or "+" on a button moves on; nothing is computed or shown.
        test::expectButtonKeysMoveOn(d, {d.BeginBtn, d.CancelBtn});
        // "include date printed" only with Print, chosen by a click as by batch printing.
        d.setDisplayItem(1);
        EXPECT_TRUE(d.PrintDateBox->isEnabled());
        d.PrintDateBox->setChecked(true);
        d.setDisplayItem(0);
        EXPECT_FALSE(d.PrintDateBox->isEnabled());
        EXPECT_FALSE(d.PrintDateBox->isChecked());
        d.PrintItem->click();
        EXPECT_TRUE(d.PrintDateBox->isEnabled());
        d.PrintDateBox->setChecked(true);
        d.DisplayItem->click();
        EXPECT_FALSE(d.PrintDateBox->isEnabled());
        EXPECT_FALSE(d.PrintDateBox->isChecked());
        // Left with another month and year and the focus on "E&xit"...
        d.MonthBox->setCurrentIndex(last.month() % 12);
        d.YearBox->setText("2020");
        EXPECT_TRUE(d.YearBoxExit());
        d.CancelBtn->setFocus();
    });
    // ...the next opening proposes last month again, on the month box; a year refused there gives
    // back the year proposed.
    dialog([&](TSchedEFrm& d) {
        const Date last = Date::today().firstOfMonth().addDays(-1);
        EXPECT_EQ(d.MonthBox->currentIndex(), last.month() - 1);
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        d.YearBox->setText("20x4");
        host.expectMessage("THE YEAR MUST BE FOUR DIGITS");
        EXPECT_FALSE(d.YearBoxExit());
        EXPECT_EQ(text(d.YearBox), std::to_string(last.year()));
        d.CancelBtn->click();
        EXPECT_EQ(d.modalResult(), ui::mrCancel);
    });
}

// The organization block comes from the organization record whatever state another window left the site
// table in: open in the order the records were written (the organization's rewritten after its sites),
// behind a filter showing site 003 alone, on its last record. "&Begin" reads it the same way.
TEST_F(WorksheetEWindows, TheOrganizationComesFromItsRecordWhateverStateTheSiteTableWasLeftIn) {
    dbf::Table& sites = dm->SiteInfo;
    sites.open();
    sites.first();
    ASSERT_EQ(data::SITEINFO::SITE.get(sites), "000");
    sites.deleteRecord();
    datatest::appendRecord(sites, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"},
                                   {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}});
    sites.close();
    const auto leaveSitesAsAnotherWindowMay = [&] {
        sites.setIndexName("");
        sites.setFilter("SITE = '003'");
        sites.setFiltered(true);
        sites.open();
        sites.last();
    };
    const auto expectOrganization = [](const TSchedEFrm& d) {
        EXPECT_EQ(d.mOrgLic, "12345");
        EXPECT_EQ(d.mOrgName, "Lakeside Lions");
        EXPECT_EQ(d.mOrgFedID, "41-1234567");
        EXPECT_EQ(d.mOrgTaxID, "7654321");
    };
    leaveSitesAsAnotherWindowMay();
    dialog([&](TSchedEFrm& d) {
        expectOrganization(d);
        d.mOrgName = d.mOrgLic = d.mOrgFedID = d.mOrgTaxID = "";
        leaveSitesAsAnotherWindowMay();
        choose(d, 3, "2024");
        host.expectMessage("THE PRIOR MONTH YTD TOTALS NOT FOUND.");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            EXPECT_EQ(reg.SchedE1Frm->OrgName->text().toStdString(), "Lakeside Lions");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        expectOrganization(d);
    });
    sites.setFilter("");
}

// A new organization before its record is added: the dialog opens on the month with no organization
// block, and the worksheet is computed and shown all the same.
TEST_F(WorksheetEWindows, WithoutTheOrganizationRecordTheDialogOpensWithABlankBlock) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    march();
    dialog([&](TSchedEFrm& d) {
        EXPECT_EQ(d.mOrgLic, "");
        EXPECT_EQ(d.mOrgName, "");
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        choose(d, 3, "2024");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            EXPECT_EQ(reg.SchedE1Frm->OrgName->text().toStdString(), "");
            EXPECT_EQ(text(reg.SchedE1Frm->line(8)), "6300.00");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
}

// Closing the dialog closes the settings record and the tables the worksheet reads, their filters off,
// however the computation and the printing left them.
TEST_F(WorksheetEWindows, ClosingTheDialogClosesItsTablesWithTheirFiltersOff) {
    march();
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.BeginBtnClick();
        dm->FlagNote.open();
        for (dbf::Table* t : {&dm->SiteInfo, &dm->CheckInfo, &dm->DealInfo, &dm->GameInfo}) {
            t->setFiltered(true);
            t->open();
        }
    });
    EXPECT_FALSE(dm->FlagNote.active());
    for (dbf::Table* t : {&dm->SiteInfo, &dm->CheckInfo, &dm->DealInfo, &dm->GameInfo}) {
        SCOPED_TRACE(t->tableName());
        EXPECT_FALSE(t->active());
        EXPECT_FALSE(t->filtered());
    }
}

TEST_F(WorksheetEWindows, TheYearBoxRefusesWhatIsNotAYearAndKeepsTheLastOne) {
    march();
    dialog([&](TSchedEFrm& d) {
        for (const char* year : {"1995", "2100", "2024"}) {
            d.YearBox->setText(year);
            EXPECT_TRUE(d.YearBoxExit()) << year;
        }
        for (const char* typed : {"20x4", "24", "", "12345", "1850", "1994", "2101"}) {
            SCOPED_TRACE(typed);
            d.YearBox->setText(typed);
            host.expectMessage("THE YEAR MUST BE FOUR DIGITS, FROM 1995 TO 2100.");
            d.BeginBtn->setFocus();
            EXPECT_FALSE(d.YearBoxExit());
            EXPECT_EQ(text(d.YearBox), "2024");
            EXPECT_EQ(d.focusWidget(), d.YearBox) << "back in the year box";
        }
        // Typed: digits only, four at the most.
        d.YearBox->setText("2024");
        d.YearBox->setFocus();
        d.YearBox->end(false);
        QTest::keyClicks(d.YearBox, "x");
        EXPECT_EQ(text(d.YearBox), "2024");
        host.expectMessage("TAKES AT MOST 4 CHARACTERS.");
        QTest::keyClicks(d.YearBox, "5");
        QApplication::processEvents();
        EXPECT_EQ(text(d.YearBox), "2024");
        // Tabbing out of the box checks it.
        d.YearBox->setText("19x5");
        host.expectMessage("THE YEAR MUST BE FOUR DIGITS, FROM 1995 TO 2100.");
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(d.YearBox, &left);
        EXPECT_EQ(text(d.YearBox), "2024");
        // "&Begin" with a bad year computes nothing and opens nothing.
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setText("two");
        host.expectMessage("THE YEAR MUST BE FOUR DIGITS");
        d.BeginBtnClick();
        EXPECT_EQ(text(d.YearBox), "2024");
        // The year kept is the one used.
        host.expectModal("TSchedE1Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.BeginBtnClick();
        EXPECT_EQ(d.mYear, 2024);
        EXPECT_EQ(d.mThisMon1st, Date::fromYmd(2024, 3, 1));
        EXPECT_EQ(d.mPrevMonEnd, Date::fromYmd(2024, 2, 29));
        EXPECT_EQ(d.mThisMonEnd, Date::fromYmd(2024, 3, 31));
        EXPECT_EQ(d.mNextMon1st, Date::fromYmd(2024, 4, 1));
    });
    EXPECT_TRUE(records("6E", "03/31/2024").empty());  // only shown, never saved
}

TEST_F(WorksheetEWindows, TheDisplayShowsTheLinesAndSavesForNextMonth) {
    march();
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            TSchedE1Frm& w = *reg.SchedE1Frm;
            EXPECT_EQ(w.caption(), " WORKSHEET-E   COMBINED RECEIPTS TAX");
            EXPECT_EQ(w.MonthYear->text().toStdString(), "March/2024");
            EXPECT_EQ(w.OrgLic->text().toStdString(), "12345");
            EXPECT_EQ(w.OrgName->text().toStdString(), "Lakeside Lions");
            const char* shown[] = {"11.00", "300.00", "0.00", "488.00", "501.00", "1300.00",
                                   "5000.00", "6300.00", "504.00", "400.00", "104.00"};
            for (int n = 1; n <= 11; ++n) EXPECT_EQ(text(w.line(n)), shown[n - 1]) << "line " << n;
            EXPECT_EQ(w.line(8)->toolTip().toStdString(), " Save 6E and 7E for next month..");
            EXPECT_EQ(w.line(9)->toolTip().toStdString(), "Save 6E and 7E for next month..");
            EXPECT_EQ(w.SavedLab->text().toStdString(), "For Next Month");
            EXPECT_EQ(w.focusWidget(), w.ExitBtn);
            // Shown, the caption shows whole; "   OK, Saved" takes the place of "For Next Month" and moves
            // nothing.
            w.show();
            QApplication::processEvents();
            EXPECT_GE(w.width(), ui::titleBarWidth(&w));
            const QRect saved = w.SavedLab->geometry(), save = w.SaveBtn->geometry();
            w.SaveBtn->click();
            EXPECT_EQ(w.SavedLab->text().toStdString(), "   OK, Saved");
            QApplication::processEvents();
            EXPECT_EQ(w.SavedLab->geometry(), saved);
            EXPECT_EQ(w.SaveBtn->geometry(), save);
            EXPECT_GE(saved.width(), w.SavedLab->sizeHint().width());
            w.SaveBtn->click();  // a second save edits the same records
            w.ExitBtn->click();
            EXPECT_EQ(w.modalResult(), ui::mrCancel);
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtn->setFocus();
        d.BeginBtn->click();
        EXPECT_EQ(d.focusWidget(), d.MonthBox) << "back on the month for the next one";
        // The next opening of the display starts from "For Next Month" again.
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            EXPECT_EQ(reg.SchedE1Frm->SavedLab->text().toStdString(), "For Next Month");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
    const auto ytd = records("6E", "03/31/2024");
    ASSERT_EQ(ytd.size(), 1u);
    EXPECT_EQ(std::get<0>(ytd[0]), "000");
    EXPECT_EQ(std::get<1>(ytd[0]), "COMBINED Net YTD  (8E)");
    EXPECT_EQ(std::get<2>(ytd[0]), usd("6300"));
    EXPECT_EQ(amountOf("7E", "03/31/2024"), usd("504"));  // 8% of 6,300
}

TEST_F(WorksheetEWindows, LastMonthsMissingRecordsAreToldBeforeTheDisplay) {
    addCheck("6E", "02/29/2024", "5000", {{"SITE", "000"}});
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024");
        host.expectMessage("THE PRIOR MONTH TAXES-PAID YTD NOT FOUND. ZERO WILL BE USED.");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            EXPECT_EQ(text(reg.SchedE1Frm->line(10)), "0.00");
            EXPECT_EQ(text(reg.SchedE1Frm->line(7)), "5000.00");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
    ASSERT_EQ(host.hourglassAtMessage.size(), 1u);
    EXPECT_FALSE(host.hourglassAtMessage[0]) << "the message stands without the hourglass";
}

TEST_F(WorksheetEWindows, PrintingSavesFirstEvenWhenThePrintDialogIsCancelled) {
    march();
    // "&Print This" on the display: the dialog saves, then prints.
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            reg.SchedE1Frm->PrintThisBtn->click();
            EXPECT_EQ(reg.SchedE1Frm->modalResult(), ui::mrOk);
            return static_cast<int>(ui::mrOk);
        });
        host.expectPrint(std::nullopt);
        d.BeginBtnClick();
    });
    EXPECT_EQ(amountOf("6E", "03/31/2024"), usd("6300"));
    EXPECT_TRUE(host.jobs.empty());

    // Print chosen in the dialog: no display; saved, printed, told.
    addCheck("5A", "03/20/2024", "100");
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024", true);
        d.PrintDateBox->setChecked(true);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTED COMPLETE.");
        d.BeginBtnClick();
    });
    EXPECT_EQ(amountOf("6E", "03/31/2024"), usd("6400"));
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(job().pageCount(), 1);
    EXPECT_EQ(job().orientation(), print::Orientation::Portrait);
    EXPECT_TRUE(job().findText(" 6400.00"));
    EXPECT_TRUE(job().findText("Qvd 07/19    (printed " + Date::today().toString() + ")"));
    EXPECT_TRUE(job().findText("March  2024"));
}

// A save the disk refuses is told, the display does not show it as saved, and nothing is printed on it.
TEST_F(WorksheetEWindows, ASaveTheDiskRefusesIsToldAndNeitherShownAsSavedNorPrinted) {
    march();
    const std::string refused = data::notSavedText(taxreturn::kWorksheetESaveName, "");
    std::unique_ptr<test::FailingDisk> disk;
    // The display's "&Save 8E/9E", then its "&Print This", each on a disk that refuses the save.
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024");
        host.expectModal("TSchedE1Frm", [&](ui::Form&) {
            TSchedE1Frm& w = *reg.SchedE1Frm;
            disk = std::make_unique<test::FailingDisk>(folder, 1);
            host.expectMessage(refused);
            w.SaveBtnClick();
            EXPECT_EQ(w.SavedLab->text().toStdString(), "For Next Month");
            disk.reset();
            disk = std::make_unique<test::FailingDisk>(folder, 1);
            host.expectMessage(refused);
            w.PrintThisBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        d.BeginBtnClick();
        EXPECT_TRUE(disk->failed());
        disk.reset();
    });
    // Print chosen in the dialog.
    dialog([&](TSchedEFrm& d) {
        choose(d, 3, "2024", true);
        disk = std::make_unique<test::FailingDisk>(folder, 1);
        host.expectMessage(refused);
        d.BeginBtnClick();
        EXPECT_TRUE(disk->failed());
        disk.reset();
    });
    EXPECT_TRUE(host.printJobs().empty());
    EXPECT_TRUE(records("6E", "03/31/2024").empty());
    EXPECT_TRUE(records("7E", "03/31/2024").empty());
}

TEST_F(WorksheetEWindows, BatchPrintingEndsWithoutTheMessage) {
    march();
    TSchedEFrm& d = *reg.SchedEFrm;
    main->mFromMain = false;
    main->mOrgLic = "00777";  // the program's licence, which the page prints
    choose(d, 3, "2024", true);
    host.expectPrint(std::string());
    d.BeginBtnClick();
    host.verifyAllConsumed();
    EXPECT_EQ(amountOf("7E", "03/31/2024"), usd("504"));  // 8% of 6,300
    EXPECT_TRUE(job().findText("Qvd 07/19"));
    EXPECT_FALSE(job().findText("(printed"));
    // Never opened on the screen: the organization block is read by "&Begin" itself, and the tax table is
    // the one in force for March 2024.
    for (const char* shown : {"41-1234567", "7654321", "00777", "Lakeside Lions", "March  2024", ".080 (8.0%)"})
        EXPECT_TRUE(job().findText(shown)) << shown;
}

}  // namespace
