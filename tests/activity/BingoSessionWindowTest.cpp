// The bingo session window driven as a person would, from the menu: the bingo sites, the type table,
// the time kept in the bingo site's record only, a site refused, the tax rate of the site taken, the
// duplicate warning on the whole time, numbers that do not read, the save of paper and e-bingo
// sessions with the prize checks handed to the financial entry window, and a failed save writing
// nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "activity/Bing909Frm.h"
#include "data/FailingDisk.h"
#include "data/Records.h"
#include "finance/EditFinFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/Widgets.h"
#include "support/SaveTables.h"

using namespace sitetest;
using core::Date;

namespace {

struct Row {
    std::string code, site, date, amount, payTo, comment;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "'" << r.code << "' " << r.site << " " << r.date << " " << r.amount << " '" << r.payTo << "' '"
             << r.comment << "'";
}

class BingoWindow : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        // A second bingo site, with its sales tax and the time of its last session.
        addSites({{{"SITE", "004"}, {"NAME", "Lakeside Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"SITE_BINGO", "T"}, {"CITYSLSTAX", "6.875"}, {"FED_ID", "AM10:30"}}});
        dm->SiteInfo.close();
    }
    std::vector<Row> records() {
        dbf::Table& t = dm->CheckInfo;
        const bool open = t.active();
        if (!open) t.open();
        t.setFiltered(false);
        t.setIndexName("");
        std::vector<Row> out;
        for (t.first(); !t.eof(); t.next()) {
            const auto r = data::CheckInfoRecord::read(t);
            out.push_back({r.ACCT_NUM, r.SITE, r.CHK_DATE.toString(), r.CHK_AMT.toString(), r.PAY_TO, r.COMMENT});
        }
        if (!open) t.close();
        return out;
    }
    // The session window from "&ENTER SESSION Results", driven by `drive`.
    void session(std::function<void(TBing909Frm&)> drive) {
        host.expectModal("TBing909Frm", [&](ui::Form& f) {
            auto& w = dynamic_cast<TBing909Frm&>(f);
            EXPECT_TRUE(w.mNew909);
            drive(w);
            // Figures left typed and not saved are given up as the script's end closes the window.
            if (w.isVisible() && host.allConsumed() && w.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuBingoSessionClick();
        host.verifyAllConsumed();
    }
    static void type(QLineEdit* field, const char* text) { ui::setTextOf(field, text); }
    static void amount(TBing909Frm& w, QLineEdit* field, const char* text) {
        type(field, text);
        w.AmountExit(field);
    }
    static void typeItem(TBing909Frm& w, int item) {
        w.BingoType->findChildren<QAbstractButton*>()[item]->setChecked(true);
        w.BingoTypeClick(item);
    }
};

TEST_F(BingoWindow, ItOpensOnTheFirstBingoSiteWithItsTimeAndTheSiteControls) {
    session([&](TBing909Frm& w) {
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_TRUE(w.Site->isVisibleTo(&w));  // two bingo sites
        EXPECT_EQ(ui::textOf(w.Hour), " 7:00");
        EXPECT_EQ(ui::textOf(w.AmPm), "PM");
        EXPECT_EQ(w.bingoType(), activity::BingoType::Standard);
        EXPECT_EQ(w.sessionDate(), Date::today().addDays(-7));
        EXPECT_EQ(w.depositDate(), Date::today().addDays(-6));
        EXPECT_FALSE(w.FindBtn->isVisibleTo(&w));
        EXPECT_FALSE(w.PrintRecordBtn->isVisibleTo(&w));

        // The other bingo site: its time, and its tax rate for the fee.
        type(w.Site, "4");
        w.SiteExit();
        EXPECT_EQ(ui::textOf(w.Site), "004");
        EXPECT_EQ(ui::textOf(w.AmPm), "AM");
        EXPECT_EQ(ui::textOf(w.Hour), "10:30");
        EXPECT_EQ(w.entries().taxRate, core::Amount::fromRaw(688));

        // A site that is no bingo site, or none at all, is refused; the session stays where it was.
        for (const char* typed : {"1", "9", "000"}) {
            host.expectMessage("IS NOT A BINGO SITE ON FILE.\n\rTHE SESSION STAYS AT SITE 004.");
            type(w.Site, typed);
            w.SiteExit();
            host.verifyAllConsumed();
            EXPECT_EQ(ui::textOf(w.Site), "004") << typed;
        }
        EXPECT_EQ(w.entries().taxRate, core::Amount::fromRaw(688));
    });
}

TEST_F(BingoWindow, TheTimeIsKeptInTheBingoSiteOnly) {
    session([&](TBing909Frm& w) {
        const struct {
            const char* typed;
            const char* shown;
        } hours[] = {{"7", " 7:00"}, {"730", " 7:30"}, {"1030", "10:30"}};
        for (const auto& h : hours) {
            type(w.Hour, h.typed);
            w.HourExit();
            EXPECT_EQ(ui::textOf(w.Hour), h.shown);
        }
        type(w.AmPm, "am");
        w.AmPmExit();
    });
    EXPECT_EQ(text("003", "FED_ID"), "AM10:30");
    EXPECT_EQ(text("000", "FED_ID"), "lions@example.org");  // the organization's e-mail stays
    EXPECT_EQ(text("004", "FED_ID"), "AM10:30");
}

TEST_F(BingoWindow, APaperSessionIsSavedWithItsPrizeChecksHandedToTheEntryWindow) {
    session([&](TBing909Frm& w) {
        amount(w, w.Admission, "1000");
        amount(w, w.Coupon, "50");
        amount(w, w.FloorSales, "200");
        EXPECT_EQ(ui::textOf(w.NetSales), "1150.00");
        amount(w, w.InCash, "500");
        amount(w, w.ByCheck, "100");
        amount(w, w.MerchValue, "25");
        EXPECT_EQ(ui::textOf(w.TotalPrizes), "625.00");
        EXPECT_EQ(ui::textOf(w.Profit), "525.00");
        type(w.Attendance, "85");
        w.AttendanceExit();
        type(w.TheDeposit, "530");
        w.TheDepositExit();
        EXPECT_EQ(ui::textOf(w.LSnum), "-120.00");  // the ideal deposit takes in the prize checks and goods
        host.expectMessage("SHOULD WE RECORD THE PRIZE CHECK (USE '1P') NOW?", ui::Answer::Yes);
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            TEditFinFrm& fin = *reg.EditFinFrm;
            EXPECT_TRUE(w.m1P);
            EXPECT_TRUE(fin.PrizeCheckHandOff.active);
            EXPECT_EQ(fin.PrizeCheckHandOff.site, "003");
            EXPECT_EQ(fin.mDate, w.sessionDate());
            return static_cast<int>(ui::mrCancel);  // closed without a check: none written
        });
        host.expectMessage("WOULD YOU LIKE TO PRINT THE FORM NOW?", ui::Answer::No);
        host.expectMessage("THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.");
        w.FinishedBtnClick();
        EXPECT_FALSE(w.m1P);
        EXPECT_FALSE(reg.EditFinFrm->PrizeCheckHandOff.active);
        // Ready for the next session of the same type, site and dates.
        EXPECT_EQ(ui::textOf(w.Admission), "0.00");
        EXPECT_EQ(ui::textOf(w.Site), "003");
        EXPECT_TRUE(w.FinishedBtn->isEnabled());
    });
    const std::string day = Date::today().addDays(-7).toString();
    const std::string next = Date::today().addDays(-6).toString();
    EXPECT_EQ(records(), (std::vector<Row>{
                             {"1A", "003", day, "1150.00", "BINGO Gross C$50.00 F$200.00", " 7:00PM (85) Merch.$25.00"},
                             {"1B", "003", day, "625.00", "BINGO Linked Prizes report", ""},
                             {"1C", "003", day, "505.00", "BINGO net/report", "Bingo Hall"},
                             {"00", "003", next, "530.00", "BINGO Deposit (w/Merch.Part)", "For " + day + " at 7:00 PM"},
                         }));
}

TEST_F(BingoWindow, AnEBingoSessionWritesItsFeeAndPrizeBalance) {
    session([&](TBing909Frm& w) {
        type(w.Site, "004");
        w.SiteExit();
        typeItem(w, 2);  // "E-Bingo/ EGS"
        EXPECT_EQ(w.FloorLab->text().toStdString(), "Bingo Gross . . . . . . .");
        EXPECT_EQ(w.PrizeChkLab->text().toStdString(), "Credits Won (9)");
        EXPECT_FALSE(w.Admission->isEnabled());
        const Date s = w.sessionDate();
        const Date next = s.addMonths(1);
        EXPECT_EQ(w.depositDate(), Date::fromYmd(next.year(), next.month(), 2));
        amount(w, w.FloorSales, "1000");
        w.InCashEnter();
        EXPECT_EQ(ui::textOf(w.InCash), "700.00");  // proposed
        amount(w, w.ByCheck, "650");
        EXPECT_EQ(ui::textOf(w.ByLink), "50.00");
        EXPECT_EQ(w.ByLinkNote->text().toStdString(), "You Owe");
        EXPECT_EQ(ui::textOf(w.TheDeposit), "48.10");
        host.expectMessage("FOR THE  '6A',  '6B',  '6C'  RECORDS.");
        w.FinishedBtnClick();
        EXPECT_FALSE(w.FinishedBtn->isEnabled());
        EXPECT_TRUE(w.ClearBtn->isVisibleTo(&w));

        // Back to paper: the balance and fee of e-bingo are gone.
        w.ClearBtnClick();
        typeItem(w, 2);
        amount(w, w.FloorSales, "1000");
        w.InCashEnter();
        amount(w, w.ByCheck, "650");
        typeItem(w, 0);
        EXPECT_EQ(ui::textOf(w.ByLink), "0.00");
        EXPECT_EQ(ui::textOf(w.TheDeposit), "0.00");
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].code, "6A");
    EXPECT_EQ(r[3].code, " J");
    EXPECT_EQ(r[3].amount, "48.10");
    EXPECT_EQ(r[4].code, "99");
    EXPECT_EQ(r[4].payTo, "To EGS: Prize Reconciliation");
    EXPECT_EQ(r[4].comment, "Lakeside Hall/e-Bingo Prizes");
}

TEST_F(BingoWindow, TheDuplicateWarningComparesTheWholeTime) {
    session([&](TBing909Frm& w) {
        amount(w, w.Admission, "100");
        amount(w, w.InCash, "50");
        type(w.TheDeposit, "50");
        w.TheDepositExit();
        type(w.Hour, "1");
        w.HourExit();
        host.expectMessage("WOULD YOU LIKE TO PRINT THE FORM NOW?", ui::Answer::No);
        host.expectMessage("THE REPORT HAS BEEN SAVED");
        w.FinishedBtnClick();
        // 10:00 the same evening is another session.
        type(w.Hour, "10");
        w.HourExit();
        w.AdmissionEnter();
        EXPECT_FALSE(w.mFound);
        // 1:00 PM again is the same one.
        type(w.Hour, "1");
        w.HourExit();
        host.expectMessage("A FORM LG909/920 IS ALREADY ON RECORD");
        w.InCashEnter();
        EXPECT_TRUE(w.mFound);
    });
}

TEST_F(BingoWindow, NumbersThatDoNotReadAreToldAndNotUsed) {
    session([&](TBing909Frm& w) {
        amount(w, w.Admission, "5.00");
        host.expectMessage("( 12,5 ) IS NOT AN AMOUNT.");
        amount(w, w.Admission, "12,5");
        EXPECT_EQ(ui::textOf(w.Admission), "5.00");
        EXPECT_EQ(ui::textOf(w.NetSales), "5.00");
        host.expectMessage("( 8a ) IS NOT A WHOLE NUMBER.");
        type(w.Attendance, "8a");
        w.AttendanceExit();
        EXPECT_EQ(ui::textOf(w.Attendance), "0");
        host.expectMessage("( 13/45/25 ) IS NOT A DATE");
        w.UseCalendar->setChecked(false);
        w.UseCalendarClick();
        type(w.SessDate, "13/45/25");
        w.SessDateExit();
        EXPECT_EQ(w.sessionDate(), Date::today().addDays(-7));
        type(w.SessDate, "12/15/25");
        w.SessDateExit();
        EXPECT_EQ(w.depositDate(), Date::fromYmd(2025, 12, 16));
        type(w.DepDate, "12/16/85");
        w.DepDateExit();
        EXPECT_EQ(w.depositDate(), Date::fromYmd(1985, 12, 16));
    });
}


TEST_F(BingoWindow, AFailedSaveWritesNothingAndSaysSo) {
    session([&](TBing909Frm& w) {
        amount(w, w.Admission, "100");
        amount(w, w.InCash, "40");
        type(w.TheDeposit, "60");
        w.TheDepositExit();
        if (!dm->CheckInfo.active()) dm->CheckInfo.open();
        dm->CheckInfo.setFileOps(std::make_shared<datatest::FailingDisk>(4));
        host.expectMessage("THE BINGO SESSION WAS NOT SAVED, AND NOTHING WAS CHANGED");
        w.FinishedBtnClick();
        dm->CheckInfo.setFileOps(nullptr);
        EXPECT_TRUE(w.mQuit);
        EXPECT_EQ(ui::textOf(w.Admission), "100.00");  // the entries stay for another try
    });
    EXPECT_TRUE(records().empty());
}

}  // namespace

namespace {

// One press of "&Finished" writes the session's records and nothing else, as one save: on a full disk
// at any of its changes nothing is written and the person is told so, and a stop of the program at any
// of them is undone at the next start.
TEST_F(BingoWindow, OnePressOfFinishedIsWholeOrNotAtAll) {
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    session([&](TBing909Frm& w) {
                                        amount(w, w.Admission, "100");
                                        amount(w, w.InCash, "40");
                                        type(w.TheDeposit, "60");
                                        w.TheDepositExit();
                                        const test::Saving saving;
                                        w.FinishedBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE BINGO SESSION WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "bingo session (the window's Finished)");
    EXPECT_EQ(records().size(), 4u);
}

}  // namespace
