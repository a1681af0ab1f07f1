// The e-pulltab activity report (TEtabRptFrm, EpullActivityCalc) from the main menu: the ideal net
// and long/short of the amounts entered, the warn-once long/short, the "9A", "9B", "9C" records, a
// second save for the same site and date, Get Previous, the electronics sites and the printed report.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ActivityFixture.h"
#include "activity/EpullActivity.h"
#include "activity/EtabRptFrm.h"
#include "data/RecordEdit.h"
#include "platform/ui/DatePicker.h"
#include "support/SaveTables.h"

using namespace activitytest;
using activity::EpullActivityCalc;
using core::Amount;
using ui::Answer;

namespace {

TEST(EpullActivityCalc, IdealNetLongShortAndTheThreeRecords) {
    activity::EpullActivityInput in;
    in.gross = amt("1000.00");
    in.prizes = amt("800.00");
    in.deposits = amt("190.00");
    in.site = "004";
    in.siteName = "Booth Hall";
    in.reportDate = d("02/28/2026");
    in.orgLic = "12345";
    const activity::EpullActivity r = EpullActivityCalc::compute(in);
    EXPECT_EQ(r.idealNet, amt("200.00"));
    EXPECT_EQ(r.longShort, amt("-10.00"));
    ASSERT_EQ(r.records.size(), 3u);
    const char* codes[] = {"9A", "9B", "9C"};
    const char* payTo[] = {"E-Pulltab Gross", "E-Pulltab Prizes", "E-Pulltab Actual Net"};
    const Amount amounts[] = {amt("1000.00"), amt("800.00"), amt("190.00")};
    for (int i = 0; i < 3; ++i) {
        const data::CheckInfoRecord& c = r.records[i];
        EXPECT_EQ(c.ACCT_NUM, codes[i]);
        EXPECT_EQ(c.PAY_TO, payTo[i]);
        EXPECT_EQ(c.CHK_AMT, amounts[i]);
        EXPECT_EQ(c.SITE, "004");
        EXPECT_EQ(c.CHK_DATE, d("02/28/2026"));
        EXPECT_EQ(c.CHK_NUM, 0);
        EXPECT_EQ(c.COMMENT, "Booth Hall");
        EXPECT_EQ(c.CHAR_LIC, "12345");
    }
}

TEST(EpullActivityCalc, ReportDateAndTypedAmounts) {
    EXPECT_EQ(EpullActivityCalc::proposedReportDate(d("03/15/2026")), d("02/28/2026"));
    EXPECT_EQ(EpullActivityCalc::proposedReportDate(d("01/01/2026")), d("12/31/2025"));
    EXPECT_EQ(EpullActivityCalc::readAmount(""), Amount());
    EXPECT_EQ(EpullActivityCalc::readAmount("1,234.5"), amt("1234.50"));
    EXPECT_EQ(EpullActivityCalc::readAmount("10.010"), amt("10.01"));
    EXPECT_EQ(EpullActivityCalc::readAmount("10.005"), std::nullopt);  // refused, never rounded
    EXPECT_EQ(EpullActivityCalc::readAmount("12a"), std::nullopt);
}

class EtabRpt : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        markElectronics({"001", "004"});
    }
    void markElectronics(const std::vector<std::string>& sites, bool electronics = true) {
        for (const std::string& s : sites) {
            dbf::Table& t = siteRecord(s);
            data::SiteInfoRecord r = data::SiteInfoRecord::read(t);
            r.TEST2 = electronics;
            data::postRecord(t, r);
        }
        dm->SiteInfo.close();
    }
    void run(const std::function<void(TEtabRptFrm&)>& drive, const std::function<void()>& atOpening = {}) {
        if (atOpening) atOpening();
        host.expectModal("TEtabRptFrm", [&](ui::Form& f) {
            drive(static_cast<TEtabRptFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuAuditDealClick();
        host.verifyAllConsumed();
    }
    static void enter(TEtabRptFrm& w, QLineEdit* box, const char* text) {
        if (box == w.Gross) w.GrossEnter();
        if (box == w.Prizes) w.PrizesEnter();
        if (box == w.TotalDep) w.TotalDepEnter();
        box->setText(text);
        if (box == w.Gross) w.GrossExit();
        if (box == w.Prizes) w.PrizesExit();
        if (box == w.TotalDep) w.TotalDepExit();
    }
    static std::string shown(QLineEdit* box) { return box->text().toStdString(); }
    std::vector<data::CheckInfoRecord> records() { return every<data::CheckInfoRecord>(dm->CheckInfo); }
    void addRecord(const char* code, const char* site, const char* date, const char* amount) {
        dm->CheckInfo.setFiltered(false);
        const bool wasOpen = dm->CheckInfo.active();
        dm->CheckInfo.open();
        datatest::appendRecord(dm->CheckInfo, {{"ACCT_NUM", code}, {"SITE", site}, {"CHK_DATE", date},
                                               {"CHK_AMT", amount}, {"CLR_BY", kNoDate}});
        if (!wasOpen) dm->CheckInfo.close();
    }
};

TEST_F(EtabRpt, AShortIsQuestionedOnceAndTheThreeRecordsAreSaved) {
    run([&](TEtabRptFrm& w) {
        EXPECT_EQ(shown(w.Site), "001");  // the first electronics site
        EXPECT_EQ(ui::pickerDate(w.ReportDate), EpullActivityCalc::proposedReportDate(core::Date::today()));
        ui::setPickerDate(w.ReportDate, d("02/28/2026"));
        enter(w, w.Gross, "1000");
        enter(w, w.Prizes, "800");
        EXPECT_EQ(shown(w.IdealNet), "200.00");
        EXPECT_EQ(shown(w.TotalDep), "200.00");
        EXPECT_EQ(shown(w.LongShort), "0.00");
        host.expectMessage("ARE YOU SURE YOU WANT TO REPORT SHORT?");
        enter(w, w.TotalDep, "190");
        EXPECT_EQ(shown(w.TotalDep), "200.00");
        EXPECT_EQ(shown(w.LongShort), "0.00");
        enter(w, w.TotalDep, "190");  // typed again: it stays
        EXPECT_EQ(shown(w.LongShort), "-10.00");
        host.expectMessage("MAKE A NOTE:");
        w.SaveBtnClick();
        EXPECT_FALSE(w.SavedLab->isHidden());
        EXPECT_FALSE(w.SaveBtn->isEnabled());
        EXPECT_FALSE(w.PrintBtn->isHidden());
        EXPECT_TRUE(w.GetPrevBtn->isHidden());
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].ACCT_NUM, "9A");
    EXPECT_EQ(r[0].CHK_AMT, amt("1000.00"));
    EXPECT_EQ(r[1].CHK_AMT, amt("800.00"));
    EXPECT_EQ(r[2].ACCT_NUM, "9C");
    EXPECT_EQ(r[2].CHK_AMT, amt("190.00"));
    EXPECT_EQ(r[2].SITE, "001");
    EXPECT_EQ(r[2].COMMENT, "Corner Bar");
    EXPECT_EQ(r[2].CHK_DATE, d("02/28/2026"));
}

// The three records are one save: on a full disk at any of their changes none is saved and the person
// is told so, and a stop of the program at any of them is undone at the next start.
TEST_F(EtabRpt, TheThreeRecordsAreSavedWholeOrNotAtAll) {
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    run([&](TEtabRptFrm& w) {
                                        ui::setPickerDate(w.ReportDate, d("02/28/2026"));
                                        enter(w, w.Gross, "1000");
                                        enter(w, w.Prizes, "800");
                                        const test::Saving saving;
                                        w.SaveBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE RECORDING OF THE E-PULLTAB ACTIVITY WAS NOT SAVED, AND NOTHING WAS CHANGED", true,
                                true},
                               "e-pulltab activity records (9A, 9B, 9C)");
    EXPECT_EQ(records().size(), 3u);
}

TEST_F(EtabRpt, ALongIsSetBackAndAnAmountThatIsNoNumberIsRefused) {
    run([&](TEtabRptFrm& w) {
        enter(w, w.Gross, "500");
        host.expectMessage("THE AMOUNT [ 5x0 ] IS NOT A LEGAL NUMBER.");
        enter(w, w.Prizes, "5x0");
        EXPECT_EQ(shown(w.Prizes), "0.00");
        // An amount past the cents is refused, saying why, never rounded: each field keeps its amount.
        const char* pastCents = "THE AMOUNT [ 10.005 ] HAS MORE THAN TWO DECIMALS.\n\rTYPE IT IN DOLLARS AND CENTS";
        for (QLineEdit* box : {w.Gross, w.Prizes}) {
            host.expectMessage(pastCents);
            enter(w, box, "10.005");
        }
        EXPECT_EQ(shown(w.Gross), "500.00");
        EXPECT_EQ(shown(w.Prizes), "0.00");
        EXPECT_EQ(shown(w.TotalDep), "500.00");
        host.expectMessage(pastCents);
        enter(w, w.TotalDep, "10.005");
        EXPECT_EQ(shown(w.TotalDep), "500.00");
        EXPECT_EQ(shown(w.LongShort), "0.00");
        enter(w, w.Prizes, "400");
        host.expectMessage("ARE YOU SURE YOU WANT TO REPORT LONG?");
        enter(w, w.TotalDep, "120");
        EXPECT_EQ(shown(w.TotalDep), "100.00");
        // An amount field entered and left empty keeps its amount.
        enter(w, w.Gross, "");
        EXPECT_EQ(shown(w.Gross), "500.00");
    });
}

TEST_F(EtabRpt, ASecondSaveForTheSameSiteAndDateIsAskedFirst) {
    addRecord("9A", "001", "02/28/2026", "50.00");
    run([&](TEtabRptFrm& w) {
        ui::setPickerDate(w.ReportDate, d("02/28/2026"));
        // Without a gross nothing is saved.
        host.expectMessage("NO 'Total Sales' HAS BEEN ENTERED YET.");
        w.SaveBtnClick();
        enter(w, w.Gross, "1000");
        enter(w, w.Prizes, "800");
        host.expectMessage("ARE ALREADY IN THE FINANCIAL RECORDS.", Answer::No);
        w.SaveBtnClick();
        EXPECT_TRUE(w.SaveBtn->isEnabled());
        EXPECT_EQ(records().size(), 1u);
        host.expectMessage("SAVE ANOTHER SET ANYWAY?", Answer::Yes);
        host.expectMessage("MAKE A NOTE:");
        w.SaveBtnClick();
    });
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(host.messages()[1].buttons, ui::Buttons::NoYes);  // No is the default
}

TEST_F(EtabRpt, GetPreviousNeedsTheWholeSetAndThenOnlyPrints) {
    addRecord("9A", "001", "01/31/2026", "900.00");
    addRecord("9B", "001", "01/31/2026", "700.00");
    addRecord("9A", "004", "02/28/2026", "10.00");
    addRecord("9B", "004", "02/28/2026", "5.00");
    addRecord("9C", "004", "02/28/2026", "4.00");
    addRecord("00", "004", "02/28/2026", "75.00");  // a deposit of the same site and day is no part of the set
    run([&](TEtabRptFrm& w) {
        ui::setPickerDate(w.ReportDate, d("01/31/2026"));
        host.expectMessage("CHECK DATE or CHECK SITE");
        w.GetPrevBtnClick();
        EXPECT_EQ(shown(w.Gross), "900.00");
        EXPECT_EQ(shown(w.Prizes), "700.00");
        EXPECT_FALSE(w.previousShown());
        w.NextBtnClick();
        EXPECT_EQ(shown(w.Site), "004");
        EXPECT_EQ(shown(w.Gross), "0.00");
        ui::setPickerDate(w.ReportDate, d("02/28/2026"));
        w.GetPrevBtnClick();
        EXPECT_TRUE(w.previousShown());
        EXPECT_EQ(shown(w.IdealNet), "5.00");
        EXPECT_EQ(shown(w.LongShort), "-1.00");
        for (QWidget* b : std::initializer_list<QWidget*>{w.SiteBtn, w.NextBtn, w.GetPrevBtn, w.SaveBtn})
            EXPECT_TRUE(b->isHidden());
        EXPECT_FALSE(w.PrintBtn->isHidden());
        // Shown, a saved set is not changed: the amount fields and the site buttons do nothing.
        enter(w, w.Gross, "99");
        w.NextBtnClick();
        EXPECT_EQ(shown(w.Site), "004");
        host.expectPrint(std::string("previous.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
        EXPECT_FALSE(w.previousShown());
    });
    const std::string page = host.lastJob()->pageText(0);
    EXPECT_NE(page.find("Total Gross/Income =  10.00"), std::string::npos) << page;
    EXPECT_NE(page.find("Long/Short      =  -1.00"), std::string::npos) << page;
}

// Get Previous shows the set of the site on screen even when another site saved a set for the same
// day after it, and whatever index or filter another window left on the financial records.
TEST_F(EtabRpt, GetPreviousShowsOnlyTheSetOfTheSiteOnScreen) {
    for (const char* site : {"001", "004"}) {
        const bool first = std::string(site) == "001";
        addRecord("9A", site, "01/31/2026", first ? "900.00" : "10.00");
        addRecord("9B", site, "01/31/2026", first ? "700.00" : "5.00");
        addRecord("9C", site, "01/31/2026", first ? "150.00" : "4.00");
    }
    run([&](TEtabRptFrm& w) {
        ui::setPickerDate(w.ReportDate, d("01/31/2026"));
        EXPECT_EQ(shown(w.Site), "001");
        w.GetPrevBtnClick();
        ASSERT_TRUE(w.previousShown());
        EXPECT_EQ(shown(w.Gross), "900.00");
        EXPECT_EQ(shown(w.Prizes), "700.00");
        EXPECT_EQ(shown(w.TotalDep), "150.00");
        EXPECT_EQ(shown(w.IdealNet), "200.00");
        EXPECT_EQ(shown(w.LongShort), "-50.00");
    }, [&] {
        // Left by another window: the deposits only ("00"), on the check-number index.
        dm->mTestType = 3;
        dm->mACCTNUM = "00";
        dm->CheckInfo.open();
        dm->CheckInfo.setIndexName("CHK_NUM");
    });
}

TEST_F(EtabRpt, TheLastElectronicsSiteAndNoneAtAll) {
    markElectronics({"002"});  // a site no longer active: its electronics box counts for nothing
    run([&](TEtabRptFrm& w) {
        w.NextBtnClick();
        EXPECT_EQ(shown(w.Site), "004");
        host.expectMessage("THIS IS THE LAST ELECTRONICs SITE");
        w.NextBtnClick();
        EXPECT_EQ(shown(w.Site), "004");
        // The site field only tells how to change the site.
        host.expectMessage("TO CHANGE SITE PLEASE USE THE '[ ? ]' OR THE '[Next]' BUTTON.");
        w.SiteEnter();
        EXPECT_TRUE(w.SavedLab->isHidden());
        EXPECT_TRUE(w.SaveBtn->isEnabled());
    });
    markElectronics({"001"}, false);
    run([&](TEtabRptFrm& w) {
        EXPECT_EQ(shown(w.Site), "004");
        host.expectMessage("THIS IS THE LAST ELECTRONICs SITE");
        w.NextBtnClick();
    });
    markElectronics({"004"}, false);
    run([&](TEtabRptFrm& w) {
        EXPECT_EQ(shown(w.Site), "000");
        EXPECT_TRUE(w.NextBtn->isHidden());
    }, [&] { host.expectMessage("NO SITE IS CHECKED/INDICATES 'ELECTRONICS AT THIS SITE'."); });
}

// A filter another window left on the sites (bingo sites only) hides no electronics site.
TEST_F(EtabRpt, AFilterLeftOnTheSitesHidesNoElectronicsSite) {
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    run([&](TEtabRptFrm& w) {
        EXPECT_EQ(shown(w.Site), "001");
        w.NextBtnClick();
        EXPECT_EQ(shown(w.Site), "004");
    });
}

// The electronics sites come in the order of their numbers, whatever order they were entered in and
// whatever order another window left the sites in.
TEST_F(EtabRpt, TheElectronicsSitesComeInTheOrderOfTheirNumbers) {
    addSites({{{"SITE", "007"}, {"NAME", "Late Lanes"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}, {"TEST2", "T"}},
              {{"SITE", "006"}, {"NAME", "Depot Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}, {"TEST2", "T"}}});
    dm->SiteInfo.close();
    run([&](TEtabRptFrm& w) {
        std::vector<std::string> order{shown(w.Site)};
        for (int i = 0; i < 3; ++i) {
            w.NextBtnClick();
            order.push_back(shown(w.Site));
        }
        EXPECT_EQ(order, (std::vector<std::string>{"001", "004", "006", "007"}));
        host.expectMessage("THIS IS THE LAST ELECTRONICs SITE");
        w.NextBtnClick();
    }, [&] {
        // Left by another window in the order the records were entered.
        dm->SiteInfo.open();
        dm->SiteInfo.setIndexName("");
    });
}

TEST_F(EtabRpt, ThePrintedReport) {
    changeSettings([](data::SettingsRecord& s) { 
        s.HEADING = "Lakeside Lions Gambling";
        s.PRT_UPDN = 4;
    });
    run([&](TEtabRptFrm& w) {
        w.NextBtnClick();
        ui::setPickerDate(w.ReportDate, d("06/30/2026"));
        enter(w, w.Gross, "1000");
        enter(w, w.Prizes, "800");
        host.expectPrint(std::nullopt);  // cancelled: nothing printed, nothing told
        w.PrintBtnClick();
        host.expectPrint(std::string("etab.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 1);
    const std::string page = job->pageText(0);
    for (const char* part : {"Lakeside Lions Gambling", "Electronic Pulltabs Activity", "12345-004: Booth Hall",
                             "Total Gross/Income =  1000.00       ( 9A in Financial Records)",
                             "Total Prizes              =  800.00       ( 9B in Financial Records)",
                             "Reported Net            =  200.00        ( 9C in Financial Records)",
                             "Ideal Net         =  200.00", "Long/Short      =  0.00", "Qvd 2019"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    // The date ends at column 82 of the report (the left margin is 10 columns of 50 dots at 600 dpi).
    const print::TextRun* date = job->findText("June 30, 2026");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->x + 13 * 50, (10 + 82) * 50);
    const print::TextRun* gross = job->findText("Total Gross/Income");
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(gross->x, (10 + 10) * 50);
    // The top offset moves the report a line down, but not the revision mark: 56 lines below the
    // sheet's top.
    EXPECT_EQ(job->findText("Electronic Pulltabs Activity")->y, 2 * 100 + 4 * 25 + 150);
    EXPECT_EQ(job->findText("Qvd 2019")->y, 56 * 100);
}

}  // namespace
