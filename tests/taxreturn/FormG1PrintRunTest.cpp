// The Form G1 window's printing, from the menu: a month printed is saved and told (or told as amended),
// several months print without saving, a cancelled print dialog changes nothing, the schedules offered
// after the print print on Yes, part 3's "&Print Tax Return", and one month with both schedules
// printed as PDF through the real backend and read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdlib>
#include <filesystem>

#include "core/Text.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "platform_print/RunCommand.h"
#include "session/MainWindow.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedG2Frm.h"
#include "taxreturn/SchedG3Frm.h"
#include "taxreturn/SchedGFrm.h"

using core::Date;

namespace {

// The fixture drives the real form handlers and scripts the dialogs on `host`. A test seeds
// records, queues the windows, messages and prints it expects, and then starts the run, so an
// expectation has to be queued before the click that triggers it. Afterwards it reads the recorded
// jobs and the tables.
class G1Printing : public g1test::G1Fixture {
protected:
    // The base SetUp has to run first, because `main`, `folder` and the tables behind addCheck are
    // used right after it. The licence set here is the one the tests look for on the forms and in
    // file names such as FormG1-12345-03-2024.pdf.
    void SetUp() override {
        G1Fixture::SetUp();
        main->mOrgLic = "12345";
        main->mAUDITPath = folder + "/AUDIT/";
        main->mGCBPath = folder + "/GCB/";
        main->mDORPath = folder + "/DOR/";
        // Zero records on the last day of February, the month before the one printMarch prints.
        // They are dated 02/29 only, so a 6E record found at 03/31 must have come from the run
        // itself.
        addCheck("6E", "02/29/2024", "0", {{"SITE", "000"}});
        addCheck("7E", "02/29/2024", "0", {{"SITE", "000"}});
    }
    // March 2024 from the menu with Print chosen; `script` adds the expectations of the print.
    void printMarch(int months, const std::function<void(TSchedGFrm&)>& script) {
        // The handler is queued before MenuG1Click because it has to be in place when the menu
        // opens the window. It fills in the form, lets the script run and starts the print, all
        // while the window counts as open.
        host.expectModal("TSchedGFrm", [&](ui::Form&) {
            TSchedGFrm& d = *reg.SchedGFrm;
            // The combo box index counts from zero, so 2 is March and 0 is January.
            d.MonthBox->setCurrentIndex(2);
            d.YearBox->setValue(2024);
            d.Months->setText(QString::number(months));
            d.PrintItem->setChecked(true);
            // Setting a radio button from code does not emit clicked() in Qt, so the handler is
            // called by hand, once month, year and count are in.
            d.DisplayBoxClick();
            // The script runs after the form is filled and before the print begins. It can
            // therefore still change options such as AmendedBox or PrintDateBox, and what it
            // queues is ready when BeginBtnClick needs it.
            script(d);
            d.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuG1Click();
        // Without this check, a message or print that was expected but never came would go
        // unnoticed.
        host.verifyAllConsumed();
    }
    // A month of bingo: `net` as line 1C (a loss below zero).
    void bingo(const char* gross, const char* prizes, const char* net) {
        // The net is stored as given and not worked out from the other two, so callers must keep
        // them consistent: 2000 less 1500 is 500, and 500 less 1500 is -1000.
        addCheck("1A", "03/05/2024", gross);
        addCheck("1B", "03/05/2024", prizes);
        addCheck("1C", "03/05/2024", net);
    }
    // A month counts as saved when Spreader holds a record under its month-end date, so pass the
    // last day of the month, as in 03/31/2024. The parse result is dereferenced unchecked and must
    // be a valid date.
    bool savedMonth(const std::string& monthEnd) {
        dbf::Table& t = dm->Spreader;
        // A filter left on the table could hide the record and make a saved month look unsaved.
        t.setFiltered(false);
        t.setIndexName("MONTH");
        t.open();
        const bool found = t.findKey(*Date::parse(monthEnd));
        t.close();
        return found;
    }
    // at() throws on a missing job, which fails the test instead of reading past the end. Jobs are
    // numbered from zero in print order.
    print::RecordingPrinter& job(std::size_t i) { return *host.jobs.at(i); }
};

TEST_F(G1Printing, AMonthPrintedIsSavedAndTold) {
    bingo("2000", "1500", "500");
    // Set before the print, since the job's folder is compared with this same path at the end of
    // the test.
    main->mSessPath = folder;
    printMarch(1, [&](TSchedGFrm& d) {
        d.PrintDateBox->setChecked(true);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE\n\rAND YOU HAVE SAVED THE TAX RETURN (FORM-G1)");
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(job(0).pageCount(), 2);
    EXPECT_TRUE(job(0).findText("Lawful Gambling Monthly Tax Return", 0));
    EXPECT_TRUE(job(0).findText("March  2024", 1));
    // The date in brackets goes with PrintDateBox being checked above. It is built from today's
    // date so that the test does not depend on a fixed day.
    EXPECT_TRUE(job(0).findText("Qvd 07/18  (Printed: " + Date::today().toString() + ")", 1));
    EXPECT_TRUE(reg.SchedGFrm->mYesPrint);
    EXPECT_TRUE(savedMonth("03/31/2024"));
    EXPECT_EQ(amountOf("81", "03/31/2024"), usd("0"));
    // Printed to a file, the form goes to the organization's folder under a name telling the form,
    // the licence and the month.
    ASSERT_EQ(host.printJobs().size(), 1u);
    EXPECT_EQ(host.printJobs()[0].fileFolder, folder);
    EXPECT_EQ(host.printJobs()[0].fileName, "FormG1-12345-03-2024.pdf");
}

TEST_F(G1Printing, ThePreparerBlockLeavesDefaultTextsOut) {
    bingo("2000", "1500", "500");
    // Stores the given preparer, prints March and hands back the job. The table is closed again
    // before the print starts.
    const auto printWith = [&](const data::Preparer& p) {
        dm->FlagNote.open();
        data::writePreparer(dm->FlagNote, p);
        dm->FlagNote.close();
        printMarch(1, [&](TSchedGFrm&) {
            host.expectPrint(std::string());
            host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        });
        // The lambda runs twice in one test, so the job wanted is the latest one and not the one
        // at index 0.
        return host.jobs.back();
    };
    const auto defaults = printWith({"PrepName", "PrepFirm", "PrepTitle", "PrepAc-PrepN"});
    EXPECT_TRUE(defaults->findText("Preparer Name (Print)", 1));
    for (const char* s : {"PrepName", "PrepFirm", "PrepTitle", "PrepAc"}) EXPECT_FALSE(defaults->findText(s)) << s;
    const auto typed = printWith({"Lee Smith", "Smith CPA", "218-5550199", "218-5550142"});
    for (const char* s : {"Lee Smith", "Smith CPA", "218-5550199", "218-5550142"}) EXPECT_TRUE(typed->findText(s, 1)) << s;
    // The shorter label is contained in the longer one, so this absence check is what proves that
    // the label changed once real names were typed.
    EXPECT_FALSE(typed->findText("Preparer Name (Print)", 1));
    EXPECT_TRUE(typed->findText("Preparer Name", 1));
}

TEST_F(G1Printing, AnAmendedMonthIsToldAsAmended) {
    bingo("2000", "1500", "500");
    printMarch(1, [&](TSchedGFrm& d) {
        // Ticked inside the script, that is, before BeginBtnClick reads the form. The amended
        // message takes the place of the usual one, and the month is still saved.
        d.AmendedBox->setChecked(true);
        host.expectPrint(std::string());
        host.expectMessage("YOU HAVE PRINTED AN AMENDED FORM-G1.");
    });
    EXPECT_TRUE(job(0).findText("[x]  Amended return", 0));
    EXPECT_TRUE(savedMonth("03/31/2024"));
}

TEST_F(G1Printing, ACancelledPrintDialogPrintsSavesAndSaysNothing) {
    bingo("2000", "1500", "500");
    // The nullopt stands for the user cancelling the print dialog. No message is queued after it,
    // because none should follow.
    printMarch(1, [&](TSchedGFrm&) { host.expectPrint(std::nullopt); });
    EXPECT_TRUE(host.jobs.empty());
    EXPECT_FALSE(reg.SchedGFrm->mYesPrint);
    EXPECT_FALSE(savedMonth("03/31/2024"));
    EXPECT_TRUE(records("6E", "03/31/2024").empty());
}

TEST_F(G1Printing, SeveralMonthsPrintWithoutSaving) {
    // Both months covered by the print get a zero 81 record at their month end; 2024 is a leap
    // year, hence 02/29.
    for (const char* end : {"01/31/2024", "02/29/2024"}) addCheck("81", end, "0", {{"SITE", "000"}});
    addCheck("1A", "01/05/2024", "1000");
    addCheck("1B", "01/05/2024", "900");
    addCheck("1C", "01/05/2024", "100");
    // Written out in full because printMarch always starts in March, while this run starts in
    // January and covers two months.
    host.expectModal("TSchedGFrm", [&](ui::Form&) {
        TSchedGFrm& d = *reg.SchedGFrm;
        d.MonthBox->setCurrentIndex(0);
        d.YearBox->setValue(2024);
        d.Months->setText("2");
        d.PrintItem->setChecked(true);
        d.DisplayBoxClick();
        host.expectPrint(std::string());
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuG1Click();
    host.verifyAllConsumed();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(job(0).findText("From January  2024 for 2 months", 0));
    // The range is printed on the first page only, so the word must not turn up on the second.
    EXPECT_FALSE(job(0).findText("months", 1));
    EXPECT_FALSE(savedMonth("01/31/2024"));
    EXPECT_FALSE(savedMonth("02/29/2024"));
}

TEST_F(G1Printing, TheSchedulesOfferedAfterThePrintPrintOnYes) {
    bingo("500", "1500", "-1000");                      // a loss: Schedule NRL
    addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});  // an exempt raffle credit: Schedule ER
    // The queue follows the order of events: the form and its message, then the ER question and
    // its print, then the NRL question and its print. That makes job 0 the form, job 1 Schedule ER
    // and job 2 Schedule NRL.
    printMarch(1, [&](TSchedGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        host.expectMessage("DO YOU WANT TO PRINT THE SCHEDULE-ER NOW?", ui::Answer::Yes);
        host.expectPrint(std::string());
        host.expectMessage("DO YOU WANT TO PRINT THE SCHEDULE-NRL NOW?", ui::Answer::Yes);
        host.expectPrint(std::string());
    });
    ASSERT_EQ(host.jobs.size(), 3u);
    EXPECT_TRUE(job(0).findText("[x] Schedule NRL", 0));
    EXPECT_TRUE(job(0).findText("[x] Schedule ER", 0));
    EXPECT_TRUE(job(1).findText("Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles", 0));
    EXPECT_TRUE(job(2).findText("Schedule NRL -- Net Receipts Loss Tax Credit", 0));
    // The loss entered as -1000 appears on the schedule as a plain 1000.
    EXPECT_TRUE(job(2).findText("1000", 0));  // line 2: the loss
    EXPECT_EQ(job(1).pageCount(), 1);
    EXPECT_EQ(job(2).pageCount(), 1);
    // Two active sites: the form's line 25a speaks of the banks of several sites.
    EXPECT_TRUE(job(0).findText("Starting cash banks, total from LG100A's (site books)", 1));
    // Each schedule carries the organization, its licence and the month, and is filed under them.
    ASSERT_EQ(host.printJobs().size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(job(i).findText("Lakeside Lions", 0));
        EXPECT_TRUE(job(i).findText("March  2024", 0));
        int licence = 0;
        // Counts the text runs that equal the licence exactly, so a licence printed twice fails as
        // surely as one left out.
        for (const print::TextRun& t : job(i).pages().at(0).texts) licence += t.text == "12345";
        EXPECT_EQ(licence, 1);
    }
    EXPECT_EQ(host.printJobs()[1].fileName, "ScheduleER-12345-03-2024.pdf");
    EXPECT_EQ(host.printJobs()[2].fileName, "ScheduleNRL-12345-03-2024.pdf");
}

// The organization record as the forms print it: the return's organization block, officers and phone,
// and the ids on both schedules; without "include date printed" the mark stands alone.
TEST_F(G1Printing, TheOrganizationRecordIsOnEveryForm) {
    dbf::Table& sites = dm->SiteInfo;
    sites.setFiltered(false);
    sites.open();
    // The organization's details are taken from the first SiteInfo record, so that is the one
    // edited, with the filter off so that no other record comes first.
    sites.first();
    sites.edit();
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, const char*>>{{"ADDRESS", "12 Shore Rd"}, {"FED_ID", "lions@example.org"},
                                                          {"CITY", "Lakeside"}, {"STATE", "MN"}, {"ZIP", "55000"},
                                                          {"AC", "218"}, {"PHONE", "5550100"}, {"BUS_MNGR", "Pat Doe"},
                                                          {"SITE_MNGR", "Sam Roe"}})
        sites.field(field).setString(value);
    sites.post();
    sites.close();
    bingo("500", "1500", "-1000");
    addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});
    printMarch(1, [&](TSchedGFrm&) {
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        host.expectMessage("DO YOU WANT TO PRINT THE SCHEDULE-ER NOW?", ui::Answer::Yes);
        host.expectPrint(std::string());
        host.expectMessage("DO YOU WANT TO PRINT THE SCHEDULE-NRL NOW?", ui::Answer::Yes);
        host.expectPrint(std::string());
    });
    ASSERT_EQ(host.jobs.size(), 3u);
    // Compares whole text runs, so "Lakeside" is not satisfied by "Lakeside Lions", nor "MN" by a
    // longer word that contains it.
    const auto printed = [&](std::size_t jobIndex, int page, const std::string& text) {
        for (const print::TextRun& t : job(jobIndex).pages().at(page).texts)
            if (t.text == text) return true;
        return false;
    };
    for (const char* s : {"Lakeside Lions", "12 Shore Rd", "lions@example.org", "Lakeside", "MN", "55000", "41-1234567",
                          "7654321", "12345"})
        EXPECT_TRUE(printed(0, 0, s)) << s;
    // The phone is stored in two fields, AC 218 and PHONE 5550100, and is printed joined as
    // 218-5550100.
    for (const char* s : {"Pat Doe", "Sam Roe", "218-5550100", "41-1234567", "7654321", "12345"})
        EXPECT_TRUE(printed(0, 1, s)) << s;
    EXPECT_TRUE(printed(0, 1, "Qvd 07/18"));
    EXPECT_FALSE(job(0).findText("Printed"));
    for (std::size_t schedule : {1u, 2u})
        for (const char* s : {"41-1234567", "7654321"}) EXPECT_TRUE(printed(schedule, 0, s)) << schedule << " " << s;
}

// Printed for another window, as batch printing does it (the menu's mark off): the month prints and is
// saved with nothing told, and neither schedule is offered though both belong to the return.
TEST_F(G1Printing, PrintedForAnotherWindowNothingIsToldOrOffered) {
    bingo("500", "1500", "-1000");                          // Schedule NRL
    addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});  // Schedule ER
    main->mFromMain = false;
    TSchedGFrm& d = *reg.SchedGFrm;
    d.MonthBox->setCurrentIndex(2);
    d.YearBox->setValue(2024);
    d.Months->setText("1");
    d.PrintItem->setChecked(true);
    // No window is opened through the menu here, so the test calls the activate and close handlers
    // itself, around the same steps that printMarch takes.
    d.FormActivate();
    d.DisplayBoxClick();
    // Only the print is queued. With the same records, the menu run also needs three messages and
    // two further prints.
    host.expectPrint(std::string());
    d.BeginBtnClick();
    host.verifyAllConsumed();
    d.FormClose();
    // Both flags are set, so the missing questions are not down to the return needing no
    // schedules.
    EXPECT_TRUE(d.mSchedER);
    EXPECT_TRUE(d.mSchedNRL);
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(job(0).findText("[x] Schedule NRL", 0));
    EXPECT_TRUE(savedMonth("03/31/2024"));
}

TEST_F(G1Printing, PrintTaxReturnOnPartThreePrints) {
    bingo("2000", "1500", "500");
    host.expectModal("TSchedGFrm", [&](ui::Form&) {
        TSchedGFrm& d = *reg.SchedGFrm;
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.Months->setText("1");
        // Each window's handler is queued inside the handler of the window before it, just ahead
        // of the click that opens it, so the nesting mirrors parts 1, 2 and 3 being open on top of
        // each other.
        host.expectModal("TSchedG1Frm", [&](ui::Form&) {
            host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                host.expectModal("TSchedG3Frm", [&](ui::Form&) {
                    host.expectPrint(std::string());
                    host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
                    // A real click goes through the button's signal, so the connection to its
                    // handler is tested as well.
                    reg.SchedG3Frm->PrintBtn->click();
                    EXPECT_EQ(reg.SchedG3Frm->modalResult(), ui::mrCancel) << "part 3 closes for the print";
                    return static_cast<int>(ui::mrCancel);
                });
                reg.SchedG2Frm->GoPart3BtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            reg.SchedG1Frm->GoPart2BtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuG1Click();
    host.verifyAllConsumed();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(savedMonth("03/31/2024"));
}

TEST_F(G1Printing, TheScheduleQuestionAfterTheSaveOnPartThreePrints) {
    bingo("500", "1500", "-1000");
    host.expectModal("TSchedGFrm", [&](ui::Form&) {
        TSchedGFrm& d = *reg.SchedGFrm;
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.Months->setText("1");
        // Queued ahead of part 1 because the note comes up while the return is being computed,
        // before that window opens.
        host.expectMessage("YOU SHOULD COMPLETE A SCHEDULE-NRL");  // the computation's note on screen
        host.expectModal("TSchedG1Frm", [&](ui::Form&) {
            host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                host.expectModal("TSchedG3Frm", [&](ui::Form&) {
                    // Saving asks about the schedule, prints it on Yes and then shows the LG100C
                    // reminder. The form itself is not printed on this path, so the single job is
                    // Schedule NRL.
                    host.expectMessage("DO YOU WANT TO PRINT THE SCHEDULE-NRL NOW?", ui::Answer::Yes);
                    host.expectPrint(std::string());
                    host.expectMessage("BE SURE TO REVIEW OR PRINT YOUR LG100C");
                    reg.SchedG3Frm->SaveBtn->click();
                    return static_cast<int>(ui::mrCancel);
                });
                reg.SchedG2Frm->GoPart3BtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            reg.SchedG1Frm->GoPart2BtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuG1Click();
    host.verifyAllConsumed();
    ASSERT_EQ(host.jobs.size(), 1u);
    EXPECT_TRUE(job(0).findText("Schedule NRL -- Net Receipts Loss Tax Credit", 0));
    EXPECT_TRUE(savedMonth("03/31/2024"));
}

TEST_F(G1Printing, AMonthWithBothSchedulesThroughTheRealBackend) {
    // Bingo at a loss, paper pull-tabs (deal 1: 1,988 gross, 1,500 prizes), interest, a carried
    // net receipts credit and an exempt raffle credit.
    bingo("500", "1500", "-1000");
    addDeal("1");
    addCheck("5A", "03/09/2024", "12.50");
    addCheck("14", "03/01/2024", "100", {{"SITE", "000"}});
    addCheck("15", "03/01/2024", "90", {{"SITE", "000"}});
    // Switched before printMarch so that all three prints go through the real backend, each to the
    // path queued for it.
    host.mode = b2test::B2Host::Mode::Real;
    const std::string g1 = folder + "/g1.pdf", er = folder + "/er.pdf", nrl = folder + "/nrl.pdf";
    printMarch(1, [&](TSchedGFrm&) {
        host.expectPrint(g1);
        host.expectMessage("INFORMATION TO THE PRINTER IS COMPLETE");
        // Only the tail of the question is given here, while other tests give it whole; the
        // expected text is matched as part of the message.
        host.expectMessage("SCHEDULE-ER NOW?", ui::Answer::Yes);
        host.expectPrint(er);
        host.expectMessage("SCHEDULE-NRL NOW?", ui::Answer::Yes);
        host.expectPrint(nrl);
    });
    const TSchedGFrm& g = *reg.SchedGFrm;
    // Needs the pdftotext tool on the machine. The final dash sends the text to standard output,
    // where runCommand picks it up, and the quotes keep a path with spaces in one piece.
    const auto read = [](const std::string& pdf) { return printtest::runCommand("pdftotext -layout '" + pdf + "' -"); };
    const auto whole = [](core::Amount a) { return std::to_string(a.wholeDollars()); };
    const std::string form = read(g1);
    for (const std::string& s : {std::string("Lawful Gambling Monthly Tax Return"), std::string("Lakeside Lions"),
                                 std::string("(1000)"), whole(g.m8C), whole(g.m10A),
                                 whole(g.m20), std::string("Continued on page 2"), std::string("Qvd 07/18")})
        EXPECT_NE(form.find(s), std::string::npos) << s << "\n" << form;
    // The pull-tab deal alone gives this figure: 1,988 gross less 1,500 prizes is 488. The bingo
    // loss is not netted against it.
    EXPECT_EQ(g.m8C, usd("488"));
    const std::string erText = read(er);
    EXPECT_NE(erText.find("Schedule ER -- Lawful Gambling Tax Credit for Exempt Raffles"), std::string::npos) << erText;
    EXPECT_NE(erText.find(whole(g.m15)), std::string::npos) << erText;
    const std::string nrlText = read(nrl);
    EXPECT_NE(nrlText.find("Schedule NRL -- Net Receipts Loss Tax Credit"), std::string::npos) << nrlText;
    // 1000 is the bingo loss and 100 the credit carried in by the 14 record; 85 and that 100 add
    // up to 185.
    for (const char* s : {"100", "1000", "85", "185"}) EXPECT_NE(nrlText.find(s), std::string::npos) << s << "\n" << nrlText;
    // When the variable names an existing folder, the three PDFs are kept there for viewing,
    // replacing those of an earlier run. The checks above do not stop the test, so the files are
    // copied even when a text was not found.
    if (const char* keep = std::getenv("TAVRINO_SHOTS"))
        for (const std::string& f : {g1, er, nrl})
            std::filesystem::copy_file(f, std::string(keep) + "/" + std::filesystem::path(f).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
