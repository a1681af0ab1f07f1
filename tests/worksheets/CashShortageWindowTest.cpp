// The cash shortage worksheet driven as a person would: the launcher's year, start month and site,
// the grid and its chain of balances, the rows Save writes and the month fetched from the site's LG100A.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <sstream>

#include "reportframe/ReportPageFrame.h"
#include "platform_print/RunCommand.h"

#include "data/Records.h"
#include "masterdata/SelSiteNumFrm.h"
#include "support/ButtonKeys.h"
#include "worksheets/WorksheetFixture.h"
#include "gcb/SchedAFrm.h"
#include "taxreturn/SchedGFrm.h"
#include "worksheets/WorkCash2Frm.h"
#include "worksheets/WorkCashFrm.h"
#include "worksheets/WorksheetCells.h"
#include "platform/ui/Widgets.h"

using core::Amount;
using core::Date;

namespace {

class CashShortageWindows : public worksheettest::WorksheetFixture {
protected:
    // The launcher made as its menu command makes it, on `today`, with `drive` inside it.
    void launcher(Date today, const std::function<void(TWorkCashFrm&)>& drive) {
        TWorkCashFrm w(reg, main);
        w.clock = [today] { return today; };
        host.expectModal("TWorkCashFrm", [&](ui::Form&) {
            drive(w);
            return static_cast<int>(ui::mrCancel);
        });
        w.ShowModal();
        host.verifyAllConsumed();
    }
    // The worksheet of `site` for the year `year`, with `drive` inside it.
    void worksheet(int year, const std::string& site, const std::function<void(TWorkCash2Frm&)>& drive) {
        launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
            l.YearBox->setValue(year);
            l.Site->setText(QString::fromStdString(site));
            host.expectModal("TWorkCash2Frm", [&](ui::Form& f) {
                drive(dynamic_cast<TWorkCash2Frm&>(f));
                // Amounts left typed and not saved are given up as the script's end closes the worksheet.
                if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                    host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
                return static_cast<int>(ui::mrCancel);
            });
            l.BeginBtnClick();
        });
    }
    // Types `text` into a cell of month n and leaves it.
    static bool type(TWorkCash2Frm& w, char column, int n, const std::string& text) {
        QLineEdit* cell = (column == 'A' ? w.A : column == 'C' ? w.C : w.D)[n - 1];
        cell->setText(QString::fromStdString(text));
        return column == 'A' ? w.AExit(n) : column == 'C' ? w.CExit(n) : w.DExit(n);
    }
    static std::string row(const TWorkCash2Frm& w, int n) {
        std::string s;
        for (const auto* col : {&w.M, &w.A, &w.B, &w.C, &w.D, &w.E, &w.F, &w.G, &w.H})
            s += (s.empty() ? "" : " ") + (*col)[n - 1]->text().toStdString();
        return s;
    }
    void addRow(const std::string& kind, const std::string& site, Date monthEnd, const char* a, const char* c = "0",
                const char* d = "0", const char* g = "0", const char* h = "0") {
        WorksheetFixture::addRow(kind, site, monthEnd, [&](data::FandWorkRecord& r) {
            r.F01 = usd(a);
            r.F02 = usd(c);
            r.F08 = usd(d);
            r.F04 = usd(g);
            r.F06 = usd(h);
        });
    }
    void setSite(const std::string& site, const char* field, const char* value) {
        dbf::Table& t = dm->SiteInfo;
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (data::SITEINFO::SITE.get(t) == site) {
                data::RecordEdit edit(t, data::RecordEdit::Edit);
                t.field(field).setString(value);
                edit.post();
            }
        t.close();
    }
};

TEST_F(CashShortageWindows, TheLauncherProposesTheYearAndTheStartMonth) {
    const struct {
        Date today;
        int year;
        const char* month;
    } cases[] = {{Date::fromYmd(2024, 6, 30), 2023, "July"},
                 {Date::fromYmd(2024, 7, 1), 2024, "July"},
                 {Date::fromYmd(2004, 7, 20), 2003, "August"}};
    for (const auto& c : cases)
        launcher(c.today, [&](TWorkCashFrm& l) {
            EXPECT_EQ(l.caption(), " CASH SHORTAGE WORKSHEET-CS");
            EXPECT_EQ(l.year(), c.year);
            EXPECT_EQ(l.TheMonth->text().toStdString(), c.month);
            l.YearBox->setValue(2004);
            EXPECT_EQ(l.TheMonth->text().toStdString(), "July");
            l.YearBox->setValue(2003);
            EXPECT_EQ(l.TheMonth->text().toStdString(), "August");
            EXPECT_EQ(l.mStartMonth, 8);
        });
}

TEST_F(CashShortageWindows, OneActiveSiteIsProposedAndSite000IsRefused) {
    // Two active sites (001, 003): none proposed, and "&Begin" refuses "000".
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
        EXPECT_EQ(l.mSiteCount, 2);
        EXPECT_EQ(l.site(), "000");
        host.expectMessage(kMustIndicateSite);
        l.BeginBtnClick();
        // A typed site is padded; an emptied box is "000" again.
        l.Site->setText("3");
        l.SiteExit();
        EXPECT_EQ(l.site(), "003");
        l.Site->setText("  ");
        l.SiteExit();
        EXPECT_EQ(l.site(), "000");
        // "?" takes the picker's site; an empty choice leaves the box as it was.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "001";
            return static_cast<int>(ui::mrOk);
        });
        l.SiteBtnClick();
        EXPECT_EQ(l.site(), "001");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            picker.CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        l.SiteBtnClick();
        EXPECT_EQ(l.site(), "001");
        // The year and the site stay after the worksheet.
        l.YearBox->setValue(2003);
        host.expectModal("TWorkCash2Frm", [&](ui::Form& f) {
            auto& w = dynamic_cast<TWorkCash2Frm&>(f);
            EXPECT_EQ(w.caption(), " Cash Shortage Worksheet (001)");
            EXPECT_EQ(w.M[0]->text().toStdString(), "08/2003");
            EXPECT_EQ(w.M[11]->text().toStdString(), "07/2004");
            EXPECT_EQ(w.monthEnd(7), Date::fromYmd(2004, 2, 29));
            return static_cast<int>(ui::mrCancel);
        });
        l.BeginBtnClick();
        EXPECT_EQ(l.mThisMon1st, Date::fromYmd(2003, 8, 1));
        EXPECT_EQ(l.mThisMonEnd, Date::fromYmd(2003, 8, 31));
        EXPECT_EQ(l.mPrevMonEnd, Date::fromYmd(2003, 7, 31));
        EXPECT_EQ(l.mNextMon1st, Date::fromYmd(2003, 9, 1));
        EXPECT_EQ(l.year(), 2003);
        EXPECT_EQ(l.site(), "001");
    });
    // One active site: proposed.
    setSite("003", "SITE_ACT", "F");
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) { EXPECT_EQ(l.site(), "001"); });
}

// The launcher worked by its own keys and buttons: it opens on "&Begin"; Tab never stops on the month
// shown; Enter or "+" on a button moves on; a site typed and tabbed out of is padded, and one typed and
// begun by its shortcut without leaving the box is padded too; "?" opens the picker on the typed site
// and comes back to "&Begin"; "000" sends the focus back to Site; "E&xit" closes the launcher.
TEST_F(CashShortageWindows, TheLauncherByItsKeysAndButtons) {
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
        EXPECT_EQ(l.focusWidget(), l.BeginBtn);
        std::vector<std::string> stops = worksheettest::tabStops(l.Site, 4);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), "TheMonth"), 0) << ::testing::PrintToString(stops);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), "BeginBtn"), 1) << ::testing::PrintToString(stops);
        test::expectButtonKeysMoveOn(l, {l.SiteBtn, l.BeginBtn, l.CancelBtn});

        l.Site->setFocus(Qt::TabFocusReason);
        ui::setTextOf(l.Site, "3");
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(l.Site, &left);
        EXPECT_EQ(l.site(), "003");
        // A site code is three characters: a fourth is refused, saying so.
        host.expectMessage("TAKES AT MOST 3 CHARACTERS.");
        l.Site->insert("4");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(l.site(), "003");

        // "?" starts the list on the typed site: taken as it stands, it is the site again.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).SelectBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        l.SiteBtn->click();
        EXPECT_EQ(l.site(), "003");
        EXPECT_EQ(l.focusWidget(), l.BeginBtn);

        // Typed, not left, and begun (Alt+B leaves the focus in the box).
        ui::setTextOf(l.Site, "1");
        host.expectModal("TWorkCash2Frm", [&](ui::Form& f) {
            EXPECT_EQ(f.caption(), " Cash Shortage Worksheet (001)");
            return static_cast<int>(ui::mrCancel);
        });
        l.BeginBtn->click();
        EXPECT_EQ(l.site(), "001");

        ui::setTextOf(l.Site, "");
        host.expectMessage(kMustIndicateSite);
        l.BeginBtn->click();
        EXPECT_EQ(l.site(), "000");
        EXPECT_EQ(l.focusWidget(), l.Site);

        // The "?" button stands narrow beside the site box, yet wide enough inside its frame for its "?"
        // and the margin the style gives a button's text (with less, a smaller font cuts the "?").
        l.show();
        l.layout()->activate();
        QStyleOptionButton button;
        button.initFrom(l.SiteBtn);
        button.text = l.SiteBtn->text();
        const QStyle* style = l.SiteBtn->style();
        const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &button, l.SiteBtn);
        EXPECT_GE(inside.width(), l.SiteBtn->fontMetrics().horizontalAdvance(l.SiteBtn->text()) +
                                      style->pixelMetric(QStyle::PM_ButtonMargin, &button, l.SiteBtn));
        EXPECT_LT(l.SiteBtn->width(), l.BeginBtn->width());

        l.CancelBtn->click();
        EXPECT_EQ(l.modalResult(), ui::mrCancel);
    });
}

// The sites are counted over every SITEINFO record, whatever filter another window left on the table
// (the site picker and the financial entry window leave it on the active sites): the organization's
// record, inactive, is still the one passed over. The launcher leaves the table closed and unfiltered
// for the next window, also when another window left it open.
TEST_F(CashShortageWindows, TheLauncherCountsTheSitesWhateverFilterWasLeftOn) {
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.open();
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
        EXPECT_EQ(l.mSiteCount, 2);
        EXPECT_EQ(l.site(), "000");
        EXPECT_FALSE(dm->SiteInfo.active());
    });
    EXPECT_FALSE(dm->SiteInfo.filtered());
    setSite("003", "SITE_ACT", "F");
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
        EXPECT_EQ(l.mSiteCount, 1);
        EXPECT_EQ(l.site(), "001");
        EXPECT_FALSE(dm->SiteInfo.active());
    });
}

TEST_F(CashShortageWindows, TheMenuCommandOpensTheLauncher) {
    host.expectModal("TWorkCashFrm", [&](ui::Form& f) {
        EXPECT_EQ(f.caption(), " CASH SHORTAGE WORKSHEET-CS");
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuCashShortClick();
}

TEST_F(CashShortageWindows, EveryMonthFollowsTheChainAsCellsAreLeft) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        EXPECT_EQ(w.GHead2->text().toStdString(), "Status");
        EXPECT_EQ(w.HHead1->text().toStdString(), "Carry");
        EXPECT_EQ(row(w, 1), "07/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
        EXPECT_EQ(w.H[0]->toolTip().toStdString(), " Calculated..");
        EXPECT_FALSE(w.SavLab->isVisible());
        type(w, 'A', 1, "10,000");
        type(w, 'C', 1, "45");
        type(w, 'D', 1, "0");
        type(w, 'A', 2, "20000");
        type(w, 'C', 2, "10");
        type(w, 'D', 2, "5");
        EXPECT_EQ(row(w, 1), "07/2023 10000.00 30.00 45.00 0.00 45.00 -15.00 0.00 -15.00");
        EXPECT_EQ(row(w, 2), "08/2023 20000.00 60.00 10.00 -5.00 5.00 55.00 -15.00 40.00");
        EXPECT_EQ(row(w, 12), "06/2024 0.00 0.00 0.00 0.00 0.00 0.00 40.00 40.00");
        type(w, 'D', 2, "-25");
        EXPECT_EQ(w.D[1]->text().toStdString(), "-25.00");
        type(w, 'D', 2, "-5");
        // A change of month 1 moves month 2's balances at once.
        type(w, 'C', 1, "50");
        EXPECT_EQ(row(w, 2), "08/2023 20000.00 60.00 10.00 -5.00 5.00 55.00 -20.00 35.00");
        // An emptied cell gets its text back; a text that is not an amount is told and put back.
        EXPECT_TRUE(type(w, 'A', 2, ""));
        EXPECT_EQ(w.A[1]->text().toStdString(), "20000.00");
        host.expectMessage("\"12x\" IS NOT AN AMOUNT.");
        EXPECT_FALSE(type(w, 'C', 2, "12x"));
        EXPECT_EQ(w.C[1]->text().toStdString(), "10.00");
        EXPECT_EQ(row(w, 2), "08/2023 20000.00 60.00 10.00 -5.00 5.00 55.00 -20.00 35.00");
        EXPECT_TRUE(w.changed(1));
        EXPECT_TRUE(w.changed(2));
        EXPECT_FALSE(w.changed(3));
    });
}

TEST_F(CashShortageWindows, SaveWritesTheChangedMonthsAndTheStoredOnesInOneChain) {
    const Date july = Date::fromYmd(2023, 7, 31), aug = Date::fromYmd(2023, 8, 31), sep = Date::fromYmd(2023, 9, 30);
    addRow("C", "001", aug, "20000", "10", "-5", "-99", "-99");  // balances stored stale
    addRow("C", "003", july, "500", "1");
    addRow("F", "000", july, "7");
    addRow("R", "000", july, "8");
    addRow("C", "001", Date::fromYmd(2023, 6, 30), "900");  // the year before
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        // The stored month is shown, its balances worked from month 1.
        EXPECT_EQ(row(w, 2), "08/2023 20000.00 60.00 10.00 -5.00 5.00 55.00 0.00 55.00");
        EXPECT_EQ(row(w, 1), "07/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
        type(w, 'A', 1, "10000");
        type(w, 'C', 1, "45");
        // Typed C and D without gross: nothing stored for the month.
        type(w, 'C', 3, "12");
        type(w, 'D', 3, "3");
        w.SaveBtnClick();
        EXPECT_TRUE(w.SavLab->isVisibleTo(&w));
        w.SaveBtnClick();  // a second Save edits the same rows
    });
    std::vector<data::FandWorkRecord> all = rows();
    ASSERT_EQ(all.size(), 6u);
    const data::FandWorkRecord& stored = all[0];
    EXPECT_EQ(stored.F01, usd("20000"));
    EXPECT_EQ(stored.F04, usd("-15"));
    EXPECT_EQ(stored.F06, usd("40"));
    const data::FandWorkRecord& added = all[5];
    EXPECT_EQ(added.FORW, "C");
    EXPECT_EQ(added.SITE, "001");
    EXPECT_EQ(added.CHAR_LIC, "12345");
    EXPECT_EQ(added.MONTHEND, july);
    EXPECT_EQ(added.F01, usd("10000"));
    EXPECT_EQ(added.F02, usd("45"));
    EXPECT_EQ(added.F08, Amount());
    EXPECT_EQ(added.F04, Amount());
    EXPECT_EQ(added.F06, usd("-15"));
    // Other sites, kinds and years are untouched.
    EXPECT_EQ(all[1].F01, usd("500"));
    EXPECT_EQ(all[2].F01, usd("7"));
    EXPECT_EQ(all[3].F01, usd("8"));
    EXPECT_EQ(all[4].F01, usd("900"));
    for (const auto& r : all) EXPECT_NE(r.MONTHEND, sep);

    // A month corrected to no gross keeps its row, now zero.
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        EXPECT_EQ(row(w, 1), "07/2023 10000.00 30.00 45.00 0.00 45.00 -15.00 0.00 -15.00");
        type(w, 'A', 2, "0");
        type(w, 'C', 2, "0");
        type(w, 'D', 2, "0");
        w.SaveBtnClick();
    });
    all = rows();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].F01, Amount());
    EXPECT_EQ(all[0].F02, Amount());
    EXPECT_EQ(all[0].F06, usd("-15"));
}

TEST_F(CashShortageWindows, OfTwoRowsOfAMonthTheFirstIsReadAndWritten) {
    const Date aug = Date::fromYmd(2023, 8, 31);
    addRow("C", "001", aug, "1000");
    addRow("C", "001", aug, "2000");
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        EXPECT_EQ(w.A[1]->text().toStdString(), "1000.00");
        type(w, 'A', 2, "1500");
        w.SaveBtnClick();
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].F01, usd("1500"));
    EXPECT_EQ(all[1].F01, usd("2000"));
}

// A stored amount of four decimals shows two: left as it shows, or not touched at all, it is written
// back as it was read; one typed anew is written as typed.
TEST_F(CashShortageWindows, AStoredAmountLeftAsItShowsIsWrittenBackAsItWasRead) {
    addRow("C", "001", Date::fromYmd(2023, 8, 31), "1000.1234", "10.5678", "-2.3456");
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        EXPECT_EQ(row(w, 2), "08/2023 1000.12 3.00 10.57 -2.35 8.22 -5.22 0.00 -5.22");
        type(w, 'A', 2, "1000.12");
        type(w, 'D', 2, "-3");
        w.SaveBtnClick();
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].F01, usd("1000.1234"));
    EXPECT_EQ(all[0].F02, usd("10.5678"));
    EXPECT_EQ(all[0].F08, usd("-3"));
}

TEST_F(CashShortageWindows, SaveReadsEveryCellBeforeWriting) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        type(w, 'A', 1, "100");
        w.D[4]->setText("5,5");  // typed, Save pressed before the cell was left
        host.expectMessage("\"5,5\" (11/2023) IS NOT AN AMOUNT.\n\rNOTHING WAS SAVED.\n\r\rCLICK 'OK' TO CONTINUE.");
        w.SaveBtnClick();
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
        EXPECT_EQ(w.focusWidget(), w.D[4]);  // back to the cell to mend it
        EXPECT_FALSE(w.SavLab->isVisibleTo(&w));
    });
    EXPECT_TRUE(rows().empty());
}

// A cell emptied and saved before it is left (Save by its key, or Yes to the closing question) is an
// amount of 0, not a text that is not an amount.
TEST_F(CashShortageWindows, ACellEmptiedAndSavedBeforeItIsLeftIsSavedAsZero) {
    const Date aug = Date::fromYmd(2023, 8, 31);
    addRow("C", "001", aug, "1000", "10");
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        w.C[1]->setText("");
        w.SaveBtnClick();
        EXPECT_TRUE(w.SavLab->isVisibleTo(&w));
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].F01, usd("1000"));
    EXPECT_EQ(all[0].F02, Amount());
}

// The last month typed and "&Save" pressed before any of its cells was left: every cell is read as it
// stands (the reimbursement typed positive taken as negative), the month shows its figures worked on
// from the month before, and it is stored with them.
//   May 2024 (left): gross 1000.00, limit 3.00, credit 3.00, carried 3.00.
//   June 2024: gross 2000.00, limit 6.00, short 15.00 less 4.00 reimbursed = 11.00, excess -5.00,
//   carried 3.00 - 5.00 = -2.00.
TEST_F(CashShortageWindows, TheLastMonthTypedAndSavedBeforeItIsLeftIsReadWorkedAndStored) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        type(w, 'A', 11, "1000");
        w.A[11]->setText("2000");
        w.C[11]->setText("15");
        w.D[11]->setText("4");
        w.SaveBtn->click();
        EXPECT_EQ(row(w, 12), "06/2024 2000.00 6.00 15.00 -4.00 11.00 -5.00 3.00 -2.00");
        EXPECT_TRUE(w.SavLab->isVisibleTo(&w));
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    const data::FandWorkRecord& june = all[1];
    EXPECT_EQ(june.MONTHEND, Date::fromYmd(2024, 6, 30));
    EXPECT_EQ(june.F01, usd("2000"));
    EXPECT_EQ(june.F02, usd("15"));
    EXPECT_EQ(june.F08, usd("-4"));
    EXPECT_EQ(june.F04, usd("3"));
    EXPECT_EQ(june.F06, usd("-2"));
}

// The month fetch: line 10A, line L and line M of the site's LG100A with the inputs the LG100A window
// would give it.
TEST_F(CashShortageWindows, AFetchTakesTheMonthFromTheSitesLg100a) {
    addCheck("5A", "03/07/2024", "1000");          // site 001's gross
    addCheck(" L", "03/08/2024", "12.50");
    addCheck(" M", "03/09/2024", "40");
    addCheck(" L", "03/10/2024", "30", {{"SITE", "000"}});  // shared by the sites
    addCheck("5A", "04/07/2024", "800");
    addCheck(" L", "04/08/2024", "-7.25");               // a long month
    addCheck("5A", "03/07/2024", "600", {{"SITE", "003"}});
    addCheck(" L", "03/08/2024", "2", {{"SITE", "003"}});
    setSite("003", "TEST1", "T");  // a Specific Expenses site: no share, and it counts for no share
    main->mFromMain = true;
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        reg.SchedGFrm->mForMonths = 3;  // left by a quarter's Form G1
        w.MDblClick(9);
        // 12.50 of its own and the whole 30.00: site 003 takes no share.
        EXPECT_EQ(row(w, 9), "03/2024 1000.00 3.00 42.50 -40.00 2.50 0.50 0.00 0.50");
        EXPECT_TRUE(w.changed(9));
        EXPECT_EQ(w.focusWidget(), w.A[8]);  // on to the month's gross
        EXPECT_FALSE(main->mFromMain);
        // The Form G1 calculator's period is the month fetched.
        const TSchedGFrm& g1 = *reg.SchedGFrm;
        EXPECT_EQ(g1.mForMonths, 1);
        EXPECT_EQ(g1.mThisMon1st, Date::fromYmd(2024, 3, 1));
        EXPECT_EQ(g1.mPrevMonEnd, Date::fromYmd(2024, 2, 29));
        EXPECT_EQ(g1.mThisMonEnd, Date::fromYmd(2024, 3, 31));
        EXPECT_EQ(g1.mNextMon1st, Date::fromYmd(2024, 4, 1));
        EXPECT_EQ(g1.mMonthB4End, Date::fromYmd(2024, 1, 31));
        w.MDblClick(10);
        EXPECT_EQ(row(w, 10), "04/2024 800.00 2.00 -7.25 0.00 -7.25 9.25 0.50 9.75");
        // No gross: told, the month keeps its C and D and nothing is stored for it.
        type(w, 'C', 11, "4");
        host.expectMessage("NO SITE GAMBLING ACTIVITY FOUND\n\r(Line 10A = $0.00) FOR 05/2024");
        w.MDblClick(11);
        EXPECT_EQ(row(w, 11), "05/2024 0.00 0.00 4.00 0.00 4.00 -4.00 9.75 5.75");
        w.SaveBtnClick();
    });
    auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].MONTHEND, Date::fromYmd(2024, 3, 31));
    EXPECT_EQ(all[0].F08, usd("-40"));
    EXPECT_EQ(all[1].F02, usd("-7.25"));

    worksheet(2023, "003", [&](TWorkCash2Frm& w) {
        w.MDblClick(9);
        EXPECT_EQ(row(w, 9), "03/2024 600.00 2.00 2.00 0.00 2.00 0.00 0.00 0.00");
    });
}

// The fetch itself hands the worksheet the month as its row takes it: the gross, the cash short and the
// reimbursement already made negative, as it is kept.
TEST_F(CashShortageWindows, AFetchedMonthIsTheGrossTheShortageAndTheReimbursementTakenOff) {
    addCheck("5A", "03/07/2024", "1000");
    addCheck(" L", "03/08/2024", "12.50");
    addCheck(" M", "03/09/2024", "40");
    addCheck(" L", "03/10/2024", "30", {{"SITE", "000"}});
    setSite("003", "TEST1", "T");
    const worksheets::CashShortageFetch f =
        worksheets::fetchCashShortageMonth(*dm, "001", worksheets::monthPeriod(2024, 3), false);
    EXPECT_EQ(f.entry, (worksheets::CashShortageEntry{usd("1000"), usd("42.50"), usd("-40")}));
    EXPECT_TRUE(f.messages.empty());
}

// The organization's own line L and line M records are shared among the active sites that take a
// share: a Specific Expenses site neither takes one nor counts for one, and the organization's own
// record, active or not, is no site.
TEST_F(CashShortageWindows, AFetchSharesTheOrganizationsShortageAmongTheSitesThatTakeAShare) {
    addCheck("5A", "03/07/2024", "1000");
    addCheck(" L", "03/10/2024", "30", {{"SITE", "000"}});
    addCheck(" M", "03/11/2024", "10", {{"SITE", "000"}});
    setSite("000", "SITE_ACT", "T");
    setSite("002", "SITE_ACT", "T");
    setSite("003", "TEST1", "T");
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        w.MDblClick(9);
        // Half of 30.00 and of 10.00: sites 001 and 002 share them.
        EXPECT_EQ(row(w, 9), "03/2024 1000.00 3.00 15.00 -5.00 10.00 -7.00 0.00 -7.00");
    });
}

// The LG100A's own advisories come with a fetch as that window would give them: only after it was last
// opened from the main menu.
TEST_F(CashShortageWindows, AFetchTellsTheLg100aAdvisoriesOfTheMonthAsItsWindowWould) {
    addCheck("5A", "03/07/2024", "1000");
    addCheck("2A", "03/09/2024", "500");  // a raffle with no prizes
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        reg.SchedAFrm->mFromMainCopy = false;
        w.MDblClick(9);
        EXPECT_EQ(w.A[8]->text().toStdString(), "1500.00");
        reg.SchedAFrm->mFromMainCopy = true;
        host.expectMessage("YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.");
        w.MDblClick(9);
        EXPECT_EQ(w.A[8]->text().toStdString(), "1500.00");
    });
}

// The printed WORKSHEET CS, from the cells as they stand (never saved here).
class CashShortagePrint : public CashShortageWindows {
protected:
    print::RecordingPrinter& job() { return *host.jobs.back(); }
    // The page as a grid of the form's cells (a 130th of the default landscape page: 48 pixels), counted
    // from the left margin of eight cells.
    std::string rowWith(const std::string& part) {
        print::GridOptions grid;
        grid.cellWidth = 48;
        grid.originX = 8 * 48;
        return worksheettest::gridRowWith(job(), grid, part);
    }
};

TEST_F(CashShortagePrint, TheWorksheetAsItStandsOnOneLandscapePage) {
    worksheet(2003, "001", [&](TWorkCash2Frm& w) {
        type(w, 'A', 1, "10000");
        type(w, 'C', 1, "45");
        type(w, 'C', 2, "3");  // no gross: the month prints alone
        type(w, 'A', 3, "20000");
        type(w, 'C', 3, "10");
        type(w, 'D', 3, "5");
        host.expectPrint(std::string());
        host.expectMessage(app::kPrintComplete);
        w.PrintThisBtnClick();
        // A cancelled dialog prints and tells nothing.
        host.expectPrint(std::nullopt);
        w.PrintThisBtnClick();
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    ASSERT_EQ(job().pageCount(), 1);
    EXPECT_EQ(job().orientation(), print::Orientation::Landscape);
    const print::TextRun* form = job().findText("G1CS");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->font, (print::Font{"Arial", 12, print::fsBold}));
    EXPECT_EQ(form->x, 8 * 48 + 112 * 48);
    EXPECT_NE(rowWith("WORKSHEET CS -- LAWFUL GAMBLING CASH SHORTAGE REIMBURSEMENT"), "");
    const std::string org = rowWith("Lakeside Lions");
    EXPECT_TRUE(worksheettest::endsAt(org, 79 + 10, "41-1234567")) << org;
    EXPECT_TRUE(worksheettest::endsAt(org, 95 + 7, "7654321")) << org;  // the Minnesota tax ID
    EXPECT_NE(org.find("12345", 100), std::string::npos);
    const print::TextRun* boxes = job().findText("[x] Booth    [x] Bar-Op    [  ] Machine dispenser(s)");
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->x, 8 * 48 + 31 * 48);
    const std::string site = rowWith("Corner Bar");
    EXPECT_NE(site.find("001", 100), std::string::npos) << site;  // the site's number at the right

    // Month 1: E 0.00; D = B - C, F = E + D and H = F - G print with a leading minus.
    const std::string one = rowWith("08/2003");
    for (auto [edge, text] : std::vector<std::pair<int, std::string>>{{18, "10000.00"}, {27, "30.00"}, {37, "45.00"},
                                                                       {47, "-15.00"}, {57, "0.00"}, {69, "-15.00"},
                                                                       {79, "0.00"}, {91, "-15.00"}})
        EXPECT_TRUE(worksheettest::endsAt(one, edge, text)) << edge << " in " << one;
    // Month 2: no gross, its month only.
    EXPECT_EQ(rowWith("09/2003").find_first_not_of(' ', rowWith("09/2003").find("09/2003") + 7), std::string::npos);
    // Month 3 carries month 2's H cell, though month 2 printed no amounts.
    const std::string three = rowWith("10/2003");
    for (auto [edge, text] : std::vector<std::pair<int, std::string>>{
             {18, "20000.00"}, {27, "60.00"}, {37, "10.00"}, {47, "50.00"}, {57, "-18.00"}, {69, "32.00"},
             {79, "-5.00"}, {91, "37.00"}})
        EXPECT_TRUE(worksheettest::endsAt(three, edge, text)) << edge << " in " << three;
    EXPECT_NE(rowWith("07/2004"), "");
    EXPECT_NE(rowWith("If column H is negative for June 2004 then a deposit"), "");
    EXPECT_NE(rowWith("Qvd 11/11"), "");
    EXPECT_TRUE(rows().empty());  // printing saves nothing
}

TEST_F(CashShortagePrint, ToAPdfFileReadBack) {
    host.mode = b2test::B2Host::Mode::Real;
    const std::string pdf = folder + "/cs.pdf";
    worksheet(2023, "003", [&](TWorkCash2Frm& w) {
        type(w, 'A', 1, "1830");
        type(w, 'C', 1, "12.5");
        host.expectPrint(pdf);
        host.expectMessage(app::kPrintComplete);
        w.PrintThisBtnClick();
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    // Legion Post runs machine dispensers only: that box alone is ticked.
    for (const char* part : {"WORKSHEET CS -- LAWFUL GAMBLING CASH SHORTAGE REIMBURSEMENT", "Legion Post",
                             "[x] Machine dispenser(s)", "1830.00", "6.00", "12.50",
                             "-6.50", "06/2024", "June 2024", "Qvd 11/11"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // Every month on a line of its own, its amounts beside it.
    std::istringstream in(text);
    int months = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("/2023") == std::string::npos && line.find("/2024") == std::string::npos) continue;
        if (line.find("June") != std::string::npos) continue;
        ++months;
        if (line.find("07/2023") != std::string::npos) {
            EXPECT_NE(line.find("1830.00"), std::string::npos) << line;
            EXPECT_NE(line.find("-6.50"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(months, 12);
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "'").find("792 x 612"), std::string::npos);  // landscape
}

// The keyboard: Tab goes through the gross, line L and line M of each month in turn, then the buttons,
// and from the last button back to the first gross; the month boxes and the worked columns are never
// reached.
TEST_F(CashShortageWindows, TabGoesThroughTheTypedCellsMonthByMonthThenTheButtons) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        std::vector<std::string> ring =
            worksheettest::cellsThenButtons("ACD", {"PrintThisBtn", "SaveBtn", "CancelBtn"});
        ring.push_back("A1");
        EXPECT_EQ(worksheettest::tabStops(w.A[0], 39), ring);
    });
}

// The worksheet worked by its keys and buttons: it opens on "&Exit"; a cell typed and tabbed out of is
// read and its month worked (D made negative); Enter or "+" on a button moves on; "&Save" saves,
// "&Print This" asks for the printer and "&Exit" closes.
TEST_F(CashShortageWindows, TheWorksheetByItsKeysAndButtons) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
        EXPECT_FALSE(w.SavLab->isVisibleTo(&w));
        for (auto [cell, text] : {std::pair{w.A[0], "10000"}, {w.C[0], "45"}, {w.D[0], "5"}}) {
            cell->setFocus(Qt::TabFocusReason);
            ui::setTextOf(cell, text);
            QTest::keyClick(cell, Qt::Key_Tab);
        }
        EXPECT_EQ(row(w, 1), "07/2023 10000.00 30.00 45.00 -5.00 40.00 -10.00 0.00 -10.00");
        test::expectButtonKeysMoveOn(w, {w.PrintThisBtn, w.SaveBtn, w.CancelBtn});
        host.expectPrint(std::nullopt);
        w.PrintThisBtn->click();
        host.verifyAllConsumed();
        w.SaveBtn->click();
        EXPECT_TRUE(w.SavLab->isVisibleTo(&w));
        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].F01, usd("10000"));
    EXPECT_EQ(all[0].F02, usd("45"));
    EXPECT_EQ(all[0].F08, usd("-5"));
    EXPECT_EQ(all[0].F06, usd("-10"));
}

// Closed, the worksheet leaves its rows' table closed for the launcher's next worksheet or window.
TEST_F(CashShortageWindows, TheWorksheetLeavesItsRowsClosed) {
    launcher(Date::fromYmd(2024, 9, 1), [&](TWorkCashFrm& l) {
        l.YearBox->setValue(2023);
        l.Site->setText("001");
        host.expectModal("TWorkCash2Frm", [&](ui::Form&) {
            EXPECT_TRUE(dm->FandWork.active());  // open since the rows were read
            return static_cast<int>(ui::mrCancel);
        });
        l.BeginBtnClick();
        EXPECT_FALSE(dm->FandWork.active());
        EXPECT_FALSE(dm->FandWork.filtered());
    });
}

// Every typed cell takes an amount of 11 characters ("-1234567.89") and refuses a longer one whole, saying
// so, rather than cutting it.
TEST_F(CashShortageWindows, EveryTypedCellRefusesMoreThanItHolds) {
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        for (const auto* column : {&w.A, &w.C, &w.D})
            for (QLineEdit* cell : *column) {
                SCOPED_TRACE(cell->objectName().toStdString());
                ui::setTextOf(cell, "");
                cell->insert("-1234567.89");
                EXPECT_EQ(ui::textOf(cell), "-1234567.89");
                ui::setTextOf(cell, "");
                host.expectMessage("TAKES AT MOST 11 CHARACTERS.");
                cell->insert("123456789012");
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(ui::textOf(cell), "");
                ui::setTextOf(cell, "0.00");
            }
    });
}

// A double-click on a month box fetches that month; the box takes the window colour and keeps it until
// the month's gross is left. A single press, or a double-click elsewhere, fetches nothing.
TEST_F(CashShortageWindows, ADoubleClickOnAMonthBoxFetchesItAndTheBoxShowsItUntilTheGrossIsLeft) {
    addCheck("5A", "03/07/2024", "1000");
    worksheet(2023, "001", [&](TWorkCash2Frm& w) {
        for (int n = 1; n <= 12; ++n) EXPECT_TRUE(worksheets::monthBoxIsButtonFace(w.M[n - 1])) << n;
        worksheettest::click(w.M[8], QEvent::MouseButtonPress);
        worksheettest::click(w.A[8]);
        EXPECT_EQ(w.A[8]->text().toStdString(), "0.00");
        worksheettest::click(w.M[8]);
        EXPECT_EQ(w.A[8]->text().toStdString(), "1000.00");
        EXPECT_FALSE(w.M[8]->hasSelectedText());  // the double-click fetches; it marks no text in the box
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the hourglass is gone again
        EXPECT_FALSE(worksheets::monthBoxIsButtonFace(w.M[8]));
        EXPECT_TRUE(worksheets::monthBoxIsButtonFace(w.M[7]));
        type(w, 'A', 9, "1000");
        EXPECT_TRUE(worksheets::monthBoxIsButtonFace(w.M[8]));
        // The last month's box; no gross there: told, and the box back in its resting colour.
        host.expectMessage(worksheets::noSiteActivityMessage("06/2024"));
        worksheettest::click(w.M[11]);
        EXPECT_TRUE(worksheets::monthBoxIsButtonFace(w.M[11]));
        EXPECT_TRUE(w.changed(12));
    });
}

}  // namespace
