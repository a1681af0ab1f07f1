// The Form G1 window driven as a person would from the menu: the dialog's proposals, the three parts
// and the ways between them, the start banks corrected and saved on part 3, the loss report; and the
// exempt raffle entry that the save opens.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <QDate>

#include <filesystem>

#include "data/Records.h"
#include "session/MainWindow.h"
#include "support/ButtonKeys.h"
#include "support/DiskFaults.h"
#include "support/FormG1Month.h"
#include "support/PrintChoice.h"
#include "taxreturn/G1Fixture.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/SchedG2Frm.h"
#include "taxreturn/SchedG3Frm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/WriteXRaffleFrm.h"
#include "taxreturn/ExemptRaffle.h"
#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "taxreturn/FormG1Save.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/Widgets.h"

using core::Amount;
using core::Date;

namespace {

std::string text(const QLineEdit* e) { return e->text().toStdString(); }
std::string text(const QLabel* l) { return l->text().toStdString(); }
// The person tabs into a box, or out of it.
void tabInto(QWidget* box) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &e);
}
void tabOutOf(QWidget* box) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &e);
}

class G1Window : public g1test::G1Fixture {
protected:
    void SetUp() override {
        G1Fixture::SetUp();
        main->mOrgLic = "12345";
        main->mAUDITPath = folder + "/AUDIT/";
        main->mGCBPath = folder + "/GCB/";
        main->mDORPath = folder + "/DOR/";
    }
    // The year to date carried from the month before `first` (no advisory about it).
    void carryYearToDate(const std::string& prevMonEnd) {
        addCheck("6E", prevMonEnd, "0", {{"SITE", "000"}});
        addCheck("7E", prevMonEnd, "0", {{"SITE", "000"}});
    }
    // The dialog opened from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedGFrm&)>& drive) {
        host.expectModal("TSchedGFrm", [&](ui::Form&) {
            drive(*reg.SchedGFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuG1Click();
        host.verifyAllConsumed();
    }
    static void period(TSchedGFrm& d, int month, int year, int months = 1) {
        d.MonthBox->setCurrentIndex(month - 1);
        d.YearBox->setValue(year);
        d.Months->setText(QString::number(months));
    }
    // "&Begin" with the parts driven by `part1` (and whatever it scripts for the others).
    void begin(TSchedGFrm& d, const std::function<void(TSchedG1Frm&)>& part1) {
        host.expectModal("TSchedG1Frm", [&](ui::Form&) {
            part1(*reg.SchedG1Frm);
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    }
    // From part 1 to part 3, `drive` working there.
    void toPart3(TSchedG1Frm& p1, const std::function<void(TSchedG3Frm&)>& drive) {
        host.expectModal("TSchedG2Frm", [&](ui::Form&) {
            host.expectModal("TSchedG3Frm", [&](ui::Form&) {
                drive(*reg.SchedG3Frm);
                return static_cast<int>(ui::mrCancel);
            });
            reg.SchedG2Frm->GoPart3Btn->click();
            return static_cast<int>(ui::mrCancel);
        });
        p1.GoPart2BtnClick();
    }
    data::SpreaderRecord savedMonth(const std::string& monthEnd) {
        dbf::Table& t = dm->Spreader;
        t.setFiltered(false);
        t.setIndexName("MONTH");
        t.open();
        data::SpreaderRecord r;
        EXPECT_TRUE(t.findKey(*Date::parse(monthEnd))) << monthEnd;
        if (!t.eof()) r = data::SpreaderRecord::read(t);
        t.close();
        return r;
    }
};

TEST_F(G1Window, OpenedInJanuaryProposesDecemberOfTheYearBefore) {
    reg.SchedGFrm->clock = [] { return Date::fromYmd(2025, 1, 15); };
    dialog([&](TSchedGFrm& d) {
        EXPECT_EQ(d.MonthBox->currentText().toStdString(), "December");
        EXPECT_EQ(d.YearBox->value(), 2024);
        EXPECT_EQ(text(d.Months), "1");
        EXPECT_TRUE(d.mFromMainCopy);
        EXPECT_EQ(d.mSiteCount, 2);  // 001 and 003; the organization record is not a site
        EXPECT_TRUE(d.DisplayItem->isChecked());
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.PrintDateBox->isEnabled());
        EXPECT_TRUE(d.PrintItem->isEnabled());
        EXPECT_GE(d.width(), ui::titleBarWidth(&d));  // the caption shows whole
    });
}

// Every opening from the menu proposes one month again, whatever the last opening was left with, and
// counts the active sites afresh.
TEST_F(G1Window, EachOpeningFromTheMenuProposesOneMonthAndCountsTheSitesAfresh) {
    dialog([&](TSchedGFrm& d) {
        EXPECT_EQ(d.mSiteCount, 2);
        d.Months->setText("3");
        EXPECT_TRUE(d.MonthsExit());
    });
    dialog([&](TSchedGFrm& d) {
        EXPECT_EQ(text(d.Months), "1");
        EXPECT_EQ(d.mSiteCount, 2);
    });
}

// Another window may leave the site list open, filtered to the active sites and at its end: the
// dialog still reads the organization record (which is not marked active here) and counts every
// active site, and "&Begin" names the organization.
TEST_F(G1Window, ASiteListLeftFilteredAndAtItsEndStillGivesTheOrganizationAndItsSites) {
    carryYearToDate("02/29/2024");
    dm->SiteInfo.open();
    {
        dm->SiteInfo.first();
        data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
        data::SITEINFO::BUS_MNGR.set(dm->SiteInfo, "Pat Lee");
        edit.post();
    }
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.last();
    dialog([&](TSchedGFrm& d) {
        EXPECT_EQ(d.mSiteCount, 2);
        EXPECT_EQ(d.mBusMngr, "Pat Lee");
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(text(p1.OrgName), "Lakeside Lions");
            EXPECT_EQ(text(p1.SiteCount), "2");
            p1.ExitBtnClick();
        });
    });
}

// Closing the dialog leaves the tables of the return closed, unfiltered (also one another window left
// filtered), and the invoices in date order, as the next window expects them.
TEST_F(G1Window, ClosingLeavesTheTablesForTheNextWindow) {
    carryYearToDate("02/29/2024");
    addDeal("1");
    dm->FandWork.setFiltered(true);
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) { p1.ExitBtnClick(); });
    });
    expectTablesLeftForTheNextWindow(
        {&dm->SiteInfo, &dm->DealInfo, &dm->CheckInfo, &dm->Inv_Info, &dm->GameInfo, &dm->FandWork});
    EXPECT_FALSE(dm->Spreader.active());
}

// "Amended" and "include date printed" go with Print only: back on Display they are cleared and
// disabled.
TEST_F(G1Window, AmendedAndDatePrintedGoWithPrintOnly) {
    dialog([&](TSchedGFrm& d) {
        testsupport::expectPrintOnlyBoxes(d.DisplayItem, d.PrintItem, [&] { d.DisplayBoxClick(); },
                                          {d.AmendedBox, d.PrintDateBox});
    });
}

// The choice of Display or Print stays from one opening to the next; opened on Print, "check if an
// amended G1" and "include date printed" are there to check.
TEST_F(G1Window, APrintChoiceStaysForTheNextOpening) {
    dialog([&](TSchedGFrm& d) {
        d.PrintItem->click();
        d.ExitBtn->click();
    });
    dialog([&](TSchedGFrm& d) {
        EXPECT_TRUE(d.PrintItem->isChecked());
        EXPECT_TRUE(d.AmendedBox->isEnabled());
        EXPECT_TRUE(d.PrintDateBox->isEnabled());
        d.DisplayItem->click();
    });
    dialog([&](TSchedGFrm& d) {
        EXPECT_TRUE(d.DisplayItem->isChecked());
        EXPECT_FALSE(d.AmendedBox->isEnabled());
    });
}

// The dialog's choices, pressed as a person presses them, each hand the focus to "&Begin": a month
// chosen, Display or Print, "check if an amended G1" and "include date printed"; Enter or "+" in the
// month and year boxes and on the buttons moves on; "E&xit" closes. Each opening starts with the focus
// in the month box and the LG100 summary's flag cleared.
TEST_F(G1Window, EachChoiceHandsTheFocusToBegin) {
    reg.SchedGFrm->mFromLG100 = true;  // left by the LG100 year-to-date summary
    host.expectModal("TSchedGFrm", [&](ui::Form&) {
        TSchedGFrm& d = *reg.SchedGFrm;
        EXPECT_FALSE(d.mFromLG100);
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        d.Months->clear();
        QTest::keyClicks(d.Months, "123");  // two digits at most
        EXPECT_EQ(text(d.Months), "12");
        const std::vector<std::pair<const char*, std::function<void()>>> choices = {
            {"a month", [&] { emit d.MonthBox->activated(4); }},
            {"Print", [&] { d.PrintItem->click(); }},
            {"amended", [&] { d.AmendedBox->click(); }},
            {"date printed", [&] { d.PrintDateBox->click(); }},
            {"Display", [&] { d.DisplayItem->click(); }},
        };
        for (const auto& [name, choose] : choices) {
            d.MonthBox->setFocus();
            choose();
            EXPECT_EQ(d.focusWidget(), d.BeginBtn) << name;
        }
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.AmendedBox->isChecked());
        for (QWidget* box : std::initializer_list<QWidget*>{d.MonthBox, d.YearBox}) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
            EXPECT_NE(d.focusWidget(), box) << box->objectName().toStdString();
        }
        EXPECT_EQ(d.YearBox->value(), QDate::currentDate().addMonths(-1).year());  // "+" is no step
        test::expectButtonKeysMoveOn(d, {d.BeginBtn, d.ExitBtn});
        d.ExitBtn->click();
        EXPECT_EQ(d.modalResult(), ui::mrCancel);
        return static_cast<int>(ui::mrOk);
    });
    main->MenuG1Click();
    host.verifyAllConsumed();
    EXPECT_EQ(reg.SchedGFrm->modalResult(), ui::mrCancel);
}

// Without the organization record there is no return to make: "&Begin" asks for the licence
// information first and hands the focus to "E&xit".
TEST_F(G1Window, WithoutTheOrganizationRecordBeginAsksForTheLicenceFirst) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    host.expectMessage("PLEASE NOTE THERE ARE NO ACTIVE SITES.");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        host.expectMessage("PLEASE START WITH LICENSE INFORMATION.");
        d.BeginBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(d.focusWidget(), d.ExitBtn);
    });
}

// The number of months is checked as the person tabs out of its box: a number outside 1 to 12 is told,
// the last good number comes back and the focus stays; leaving the box for "E&xit" checks nothing.
TEST_F(G1Window, TheMonthsAreCheckedAsThePersonLeavesTheirBox) {
    dialog([&](TSchedGFrm& d) {
        d.Months->setFocus(Qt::TabFocusReason);
        d.Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.YearBox->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(text(d.Months), "1");
        EXPECT_EQ(d.focusWidget(), d.Months);
        d.Months->setText("14");
        d.ExitBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(d.focusWidget(), d.ExitBtn);
    });
}

TEST_F(G1Window, OpenedByAnotherWindowKeepsTheCallersPeriod) {
    TSchedGFrm& d = *reg.SchedGFrm;
    period(d, 5, 2023, 2);
    main->mFromMain = false;
    d.FormActivate();
    EXPECT_EQ(d.MonthBox->currentIndex(), 4);
    EXPECT_EQ(d.YearBox->value(), 2023);
    EXPECT_EQ(text(d.Months), "2");
    EXPECT_FALSE(d.mFromMainCopy);
    // A number of months refused there gives back the caller's.
    d.Months->setText("13");
    host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
    EXPECT_FALSE(d.MonthsExit());
    EXPECT_EQ(text(d.Months), "2");
    d.FormClose();
}

TEST_F(G1Window, NoActiveSiteIsToldAtActivation) {
    deactivateSites();
    host.expectMessage("PLEASE NOTE THERE ARE NO ACTIVE SITES.");
    dialog([&](TSchedGFrm& d) { EXPECT_EQ(d.mSiteCount, 0); });
}

TEST_F(G1Window, MonthsOutsideOneToTwelveAreRefusedAndTheTextBeforeReturns) {
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024, 2);
        EXPECT_TRUE(d.MonthsExit());
        for (const char* bad : {"x", "0", "13", ""}) {
            SCOPED_TRACE(bad);
            d.Months->setText(bad);
            host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
            EXPECT_FALSE(d.MonthsExit());
            EXPECT_EQ(text(d.Months), "2");
        }
        d.Months->setText("0");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtnClick();  // refused: nothing computed, no part shown
        EXPECT_EQ(text(d.Months), "2");
    });
}

// The arrows step the months within 1 to 12; what they show, or a number typed and left (trimmed),
// is what a refused text later gives back, selected for typing again.
TEST_F(G1Window, MonthsArrowsStayWithinOneToTwelveAndARefusedTextReturnsTheLastGoodOne) {
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024, 1);
        EXPECT_TRUE(d.MonthsExit());
        struct Step {
            const char* from;
            bool up;
            const char* shows;
        };
        // A box that holds no number counts as one month, stepped from there.
        for (const Step& s : {Step{"x", true, "2"}, Step{"", false, "1"}, Step{"1", true, "2"}, Step{"12", true, "12"},
                              Step{"1", false, "1"}, Step{"5", false, "4"}}) {
            SCOPED_TRACE(s.from);
            d.Months->setText(s.from);
            (s.up ? d.MonthsUp : d.MonthsDn)->click();
            EXPECT_EQ(text(d.Months), s.shows);
        }
        d.Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        EXPECT_FALSE(d.MonthsExit());
        EXPECT_EQ(text(d.Months), "4");
        EXPECT_EQ(d.Months->selectedText().toStdString(), "4");

        d.Months->setText(" 6 ");
        EXPECT_TRUE(d.MonthsExit());
        EXPECT_EQ(text(d.Months), "6");
        d.Months->setText("0");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        EXPECT_FALSE(d.MonthsExit());
        EXPECT_EQ(text(d.Months), "6");
    });
}

TEST_F(G1Window, OneMonthShowsThePartsWithTheirLinesAndCounts) {
    carryYearToDate("02/29/2024");
    addDeal("1");                                              // pull-tab: gross 1988, prizes 1500
    addGame("GT-1TW1", "Paddle Table", "100", "1.00", "60.00");
    addDeal("2", {{"GAME_TYPE", "3"}, {"MANF_FORM", "GT-1TW1"}, {"TAX_PRIZES", "50"}, {"AMOUNT_DEP", "38"}});  // with a table
    addCheck("1A", "03/05/2024", "1000");
    addCheck("1B", "03/05/2024", "600");
    addCheck("1C", "03/05/2024", "400");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(p1.caption(), " Activity Summary and Tax Return (G1)");
            EXPECT_TRUE(p1.MonLab->isHidden());
            EXPECT_EQ(text(p1.OrgLic), "12345");
            EXPECT_EQ(text(p1.OrgName), "Lakeside Lions");
            EXPECT_EQ(text(p1.SiteCount), "2");
            EXPECT_EQ(text(p1.MonYear), "March/2024");
            EXPECT_EQ(text(p1.GameCount), "2");
            EXPECT_EQ(text(p1.Ln01A), "1000.00");
            EXPECT_EQ(text(p1.Ln01C), "400.00");
            EXPECT_EQ(text(p1.Ln08A), "1988.00");
            EXPECT_EQ(text(p1.Ln08C), "488.00");
            EXPECT_EQ(text(p1.Ln03A), "88.00");
            EXPECT_EQ(text(p1.Ln03C), "38.00");
            EXPECT_FALSE(p1.Pulls->isHidden());
            EXPECT_EQ(text(p1.Pulls), "1");
            EXPECT_TRUE(p1.Tips->isHidden());
            EXPECT_FALSE(p1.Pads->isHidden());
            EXPECT_EQ(text(p1.Pads), "1");
            EXPECT_EQ(text(p1.PadsWT), "1");
            EXPECT_TRUE(p1.ExemptLab->isHidden());
            EXPECT_TRUE(p1.Ln01A->isReadOnly());
            host.expectMessage("All BINGO ENTRY CORRECTIONS CAN");
            p1.BingoEnter();
            toPart3(p1, [&](TSchedG3Frm& p3) {
                EXPECT_TRUE(p3.WriteCSVBtn->isHidden());
                EXPECT_FALSE(p3.SaveBtn->isHidden());
                EXPECT_TRUE(p3.OkSaved->isHidden());
                EXPECT_TRUE(p3.PrintBtn->isEnabled());
                const TSchedGFrm& g = *reg.SchedGFrm;
                EXPECT_EQ(text(p3.Ln21), core::formatNumber(g.m20, core::kMoneyPattern));
                EXPECT_EQ(text(p3.Ln26), core::formatNumber(g.m26, core::kMoneyPattern));
                p3.ExitBtnClick();
            });
        });
        EXPECT_FALSE(d.mRepeat);
        EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TSchedGFrm", "TSchedG1Frm", "TSchedG2Frm", "TSchedG3Frm"}));
    });
}

TEST_F(G1Window, DecemberIsNamedOnEveryPart) {
    carryYearToDate("11/30/2023");
    dialog([&](TSchedGFrm& d) {
        period(d, 12, 2023);
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(text(p1.MonYear), "December/2023");
            toPart3(p1, [&](TSchedG3Frm& p3) {
                EXPECT_EQ(text(reg.SchedG2Frm->MonYear), "December/2023");
                EXPECT_EQ(text(p3.MonYear), "December/2023");
                p3.ExitBtnClick();
            });
        });
    });
}

// Part 2's regulatory fee line takes the layout of the month shown: line 19's 0.100% of line 10A up to
// June 2015, the numbered line 20's 0.125% of line 11A from July 2015.
TEST_F(G1Window, TheRegulatoryFeeLineTakesTheLayoutOfItsMonth) {
    const struct {
        int month, year;
        const char* carried;
        bool numbered;
        std::string caption;
    } cases[] = {
        {6, 2015, "05/31/2015", false,
         "19:  Monthly regulatory fee, multiply line 10A by 0.100%  . . . . . . . . . . . . . . . . . . . . . . . . . . ."},
        {7, 2015, "06/30/2015", true, "Monthly regulatory fee (multiply line 11A by 0.125% [0.00125])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        carryYearToDate(c.carried);
        dialog([&](TSchedGFrm& d) {
            period(d, c.month, c.year);
            begin(d, [&](TSchedG1Frm& p1) {
                host.expectModal("TSchedG2Frm", [&](ui::Form& p2) {
                    EXPECT_EQ(text(reg.SchedG2Frm->Lab20), c.caption);
                    EXPECT_EQ(p2.findChild<QLabel*>("Num20")->isVisibleTo(&p2), c.numbered);
                    EXPECT_EQ(p2.focusWidget(), reg.SchedG2Frm->GoPart3Btn) << "part 2 opens on its way to part 3";
                    // The person leaves by another button: the next opening is again on its way to part 3,
                    // not on the button last pressed.
                    reg.SchedG2Frm->ExitBtn->setFocus();
                    return static_cast<int>(ui::mrCancel);
                });
                p1.GoPart2BtnClick();
            });
        });
    }
}

TEST_F(G1Window, ThreeMonthsCaptionTheirPartsAndOfferTheAuditFileNotTheSave) {
    for (const char* end : {"01/31/2024", "02/29/2024", "03/31/2024"}) addCheck("81", end, "0", {{"SITE", "000"}});
    dialog([&](TSchedGFrm& d) {
        period(d, 1, 2024, 3);
        begin(d, [&](TSchedG1Frm& p1) {
            const std::string caption = " Activity Summary and Tax Return (G1) FOR 3 MONTHS from";
            EXPECT_EQ(p1.caption(), caption);
            EXPECT_FALSE(p1.MonLab->isHidden());
            EXPECT_EQ(text(p1.MonLab), "For 3 Months.");
            EXPECT_EQ(text(p1.MonYear), "January/2024");
            host.expectModal("TSchedG2Frm", [&](ui::Form& p2) {
                EXPECT_EQ(p2.caption(), caption);
                host.expectModal("TSchedG3Frm", [&](ui::Form& p3) {
                    EXPECT_EQ(p3.caption(), caption);
                    EXPECT_FALSE(reg.SchedG3Frm->WriteCSVBtn->isHidden());
                    EXPECT_TRUE(reg.SchedG3Frm->SaveBtn->isHidden());
                    return static_cast<int>(ui::mrCancel);  // the close box
                });
                reg.SchedG2Frm->GoPart3Btn2->click();  // the second "go to part 3" button
                return static_cast<int>(ui::mrCancel);
            });
            p1.GoPart2BtnClick();
        });
        EXPECT_FALSE(d.mRepeat);
    });
}

TEST_F(G1Window, GoToPart1FromPart3ReturnsToPart1AndExitThereEndsTheDisplay) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) { p3.GoPart1BtnClick(); });
            // Back in part 1 with the display still running.
            EXPECT_TRUE(d.mRepeat);
            EXPECT_FALSE(p1.mDoNext);
            EXPECT_EQ(p1.modalResult(), ui::mrNone);
            host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                reg.SchedG2Frm->BackBtn->click();
                return static_cast<int>(ui::mrCancel);
            });
            p1.GoPart2BtnClick();
            EXPECT_TRUE(d.mRepeat);
            p1.ExitBtnClick();
        });
        EXPECT_FALSE(d.mRepeat);
        EXPECT_EQ(reg.SchedG1Frm->modalResult(), ui::mrCancel);
    });
}

// Part 1's three "go to part 2" buttons each open part 2 when clicked, and its Exit button ends the
// display.
TEST_F(G1Window, EachPart2ButtonOfPart1OpensPart2AndItsExitButtonEndsTheDisplay) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            for (QPushButton* b : {p1.GoPart2Btn, p1.GoPart2Btn2, p1.GoPart2Btn3}) {
                SCOPED_TRACE(b->objectName().toStdString());
                bool opened = false;
                host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                    opened = true;
                    reg.SchedG2Frm->BackBtnClick();
                    return static_cast<int>(ui::mrCancel);
                });
                b->click();
                EXPECT_TRUE(opened);
                EXPECT_EQ(p1.modalResult(), ui::mrNone);
            }
            EXPECT_TRUE(d.mRepeat);
            p1.ExitBtn->click();
            EXPECT_FALSE(d.mRepeat);
            EXPECT_EQ(p1.modalResult(), ui::mrCancel);
        });
    });
}

// Part 1 shows the games counted beside their lines, each only when not 0, and the paddle wheels (with
// and without a table together, and those with a table alone) when either kind was played.
TEST_F(G1Window, Part1ShowsEachGamesCountOnlyWhenNotZero) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            const auto shown = [](const QLabel* l) { return l->isHidden() ? std::string("-") : text(l); };
            struct Case {
                int raffles, tipboards, sports, pulltabs, wheels, wheelsWithTable;
                std::vector<std::string> expected;  // SBs, Tips, Sports, Pulls, Pads, PadsWT ("-": hidden)
            };
            const Case cases[] = {
                {0, 0, 0, 0, 0, 0, {"-", "-", "-", "-", "-", "-"}},
                {3, 4, 5, 6, 0, 0, {"3", "4", "5", "6", "-", "-"}},
                {0, 0, 0, 0, 1, 0, {"-", "-", "-", "-", "1", "0"}},
                {0, 0, 0, 0, 0, 2, {"-", "-", "-", "-", "2", "2"}},
                {0, 0, 0, 0, 3, 2, {"-", "-", "-", "-", "5", "2"}},
            };
            d.mSchedER = true;
            int exemptAt = -1;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.raffles + 10 * c.wheels + 100 * c.wheelsWithTable);
                d.mRBgame = c.raffles, d.mTBgame = c.tipboards, d.mSBgame = c.sports, d.mPTgame = c.pulltabs;
                d.mWHgame = c.wheels, d.mWTgame = c.wheelsWithTable;
                p1.FillFromG1();
                EXPECT_EQ((std::vector<std::string>{shown(p1.SBs), shown(p1.Tips), shown(p1.Sports), shown(p1.Pulls),
                                                    shown(p1.Pads), shown(p1.PadsWT)}),
                          c.expected);
                EXPECT_EQ(p1.PadsLab->isHidden(), c.expected[4] == "-");
                // A hidden count keeps its place: the exempt raffle mark beside it does not move.
                p1.layout()->activate();
                if (exemptAt < 0) exemptAt = p1.ExemptLab->x();
                EXPECT_EQ(p1.ExemptLab->x(), exemptAt);
            }
            p1.ExitBtnClick();
        });
    });
}

// Part 1 starts each display with no move to another part pending, so its close box ends the display
// however the display before it ended. (A part 1 still marked as moving on would be shown again and
// again; the Exit button stops that here, so that the test fails instead of looping.)
TEST_F(G1Window, Part1sCloseBoxEndsEachDisplay) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        for (int display = 1; display <= 3; ++display) {
            SCOPED_TRACE(display);
            begin(d, [&](TSchedG1Frm& p1) {
                EXPECT_FALSE(p1.mDoNext);
                if (p1.mDoNext) {
                    p1.ExitBtnClick();
                    return static_cast<int>(ui::mrCancel);
                }
                if (display == 2) {  // this one goes to part 2 and back before the close box
                    host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                        reg.SchedG2Frm->BackBtnClick();
                        return static_cast<int>(ui::mrCancel);
                    });
                    p1.GoPart2BtnClick();
                }
                return static_cast<int>(ui::mrCancel);  // the close box
            });
            EXPECT_FALSE(d.mRepeat);
        }
        EXPECT_EQ(host.modalWindows(),
                  (std::vector<std::string>{"TSchedGFrm", "TSchedG1Frm", "TSchedG1Frm", "TSchedG2Frm", "TSchedG1Frm"}));
    });
}

// Part 3's close box ends the display as its Exit does: part 1 is not shown again, display after display.
TEST_F(G1Window, Part3sCloseBoxEndsEachDisplay) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        for (int display = 1; display <= 2; ++display) {
            SCOPED_TRACE(display);
            begin(d, [&](TSchedG1Frm& p1) {
                toPart3(p1, [](TSchedG3Frm&) {});  // part 3 closed by its box
                EXPECT_NE(p1.modalResult(), ui::mrNone) << "part 1 closes with the display, not shown again";
            });
            EXPECT_FALSE(d.mRepeat);
        }
        EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TSchedGFrm", "TSchedG1Frm", "TSchedG2Frm", "TSchedG3Frm",
                                                                 "TSchedG1Frm", "TSchedG2Frm", "TSchedG3Frm"}));
    });
}

// The focus stands on "Go to Part 2" each time part 1 shows and when part 2 comes back to it; a bingo
// line entered tells where bingo is corrected and hands the focus to Exit.
TEST_F(G1Window, Part1sFocusStandsOnGoToPart2AndABingoLineHandsItToExit) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);
            p1.GoPart2Btn3->setFocus();
            host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                reg.SchedG2Frm->BackBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            p1.GoPart2Btn3->click();
            EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);
            host.expectMessage("BINGO ENTRY CORRECTIONS CAN");
            QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(p1.Ln06B, &entered);
            host.verifyAllConsumed();
            EXPECT_EQ(p1.focusWidget(), p1.ExitBtn);
            p1.ExitBtnClick();
        });
        // Shown again, part 1 starts on "Go to Part 2", not where the focus was left.
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);
            p1.ExitBtnClick();
        });
    });
}

// Part 2 opened a second time, after a trip to part 3 and back to part 1, is worked in again: its close
// box there ends the display as on its first opening.
TEST_F(G1Window, Part2OpenedAgainEndsTheDisplayByItsCloseBox) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) { p3.GoPart1BtnClick(); });
            EXPECT_TRUE(d.mRepeat) << "back in part 1";
            host.expectModal("TSchedG2Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });  // the close box
            p1.GoPart2BtnClick();
            EXPECT_FALSE(d.mRepeat) << "the display ends";
        });
    });
}

// Part 2's "For 3 Months." caption shows only for a period of several months, and moves nothing: the
// fields and buttons stand where they stand for one month.
TEST_F(G1Window, Part2StandsStillWithOrWithoutTheMonthsCaption) {
    carryYearToDate("12/31/2023");
    for (const char* end : {"01/31/2024", "02/29/2024", "03/31/2024"}) addCheck("81", end, "0", {{"SITE", "000"}});
    std::vector<std::vector<QRect>> seen;
    for (int months : {1, 3}) {
        dialog([&](TSchedGFrm& d) {
            period(d, 1, 2024, months);
            begin(d, [&](TSchedG1Frm& p1) {
                host.expectModal("TSchedG2Frm", [&](ui::Form& p2) {
                    TSchedG2Frm& w = *reg.SchedG2Frm;
                    p2.show();
                    QApplication::processEvents();
                    EXPECT_EQ(w.MonLab->isVisibleTo(&p2), months > 1);
                    seen.push_back({p2.rect(), w.MonYear->geometry(), w.Ln11->geometry(), w.Ln20->geometry(),
                                    w.GoPart3Btn->geometry(), w.ExitBtn->geometry()});
                    return static_cast<int>(ui::mrCancel);
                });
                p1.GoPart2BtnClick();
            });
        });
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
}

// Part 3 shows "Write Audit File" and "For 3 Months." for several months and "&Save Form G1" for one,
// and moves nothing for either: the lines and buttons stand where they stand.
TEST_F(G1Window, Part3StandsStillWhateverItOffers) {
    carryYearToDate("12/31/2023");
    for (const char* end : {"01/31/2024", "02/29/2024", "03/31/2024"}) addCheck("81", end, "0", {{"SITE", "000"}});
    std::vector<std::vector<QRect>> seen;
    for (int months : {1, 3}) {
        dialog([&](TSchedGFrm& d) {
            period(d, 1, 2024, months);
            begin(d, [&](TSchedG1Frm& p1) {
                toPart3(p1, [&](TSchedG3Frm& p3) {
                    p3.show();
                    QApplication::processEvents();
                    EXPECT_EQ(p3.WriteCSVBtn->isVisibleTo(&p3), months > 1);
                    seen.push_back({p3.rect(), p3.MonYear->geometry(), p3.Ln21->geometry(), p3.Ln26->geometry(),
                                    p3.LossBtn->geometry(), p3.PrintBtn->geometry(), p3.GoPart1Btn->geometry(),
                                    p3.ExitBtn->geometry()});
                    p3.ExitBtnClick();
                });
            });
        });
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(G1Window, ExitOnPart2ClosesEveryPart) {
    carryYearToDate("02/29/2024");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            host.expectModal("TSchedG2Frm", [&](ui::Form&) {
                host.expectMessage("TO ENTER A TAX-CREDIT USE");
                reg.SchedG2Frm->CreditEnter();
                EXPECT_EQ(reg.SchedG2Frm->focusWidget(), reg.SchedG2Frm->ExitBtn) << "told, the person is led away";
                reg.SchedG2Frm->ExitBtn->click();
                EXPECT_NE(reg.SchedG2Frm->modalResult(), ui::mrNone) << "Exit closes part 2";
                return reg.SchedG2Frm->modalResult();
            });
            p1.GoPart2BtnClick();
            EXPECT_FALSE(d.mRepeat);
            EXPECT_NE(p1.modalResult(), ui::mrNone);  // part 1 closed behind part 2
        });
    });
}

// March 2024 by hand: pull-tabs 1,988.00 gross, 1,500.00 prizes, 480.00 deposited (8.00 short), 12
// tickets unsold at 1.00; 100.00 lawful purpose, 50.00 expense. Line 21 = combined tax 39 (8% of 488)
// + regulatory fee 2 (0.125% of 1,988) = 41; line 23 = 41 + 100; line 24 = 50 + 8 short; net profit
// 488 - 41 - 58 = 389.
TEST_F(G1Window, Part3ShowsLines21To26OfTheMonth) {
    carryYearToDate("02/29/2024");
    addDeal("1");
    addCheck("SC", "03/08/2024", "100");
    addCheck(" B", "03/09/2024", "50");
    addCheck("87", "03/05/2024", "200");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) {
                const std::pair<QLineEdit*, const char*> shown[] = {
                    {p3.Ln21, "41.00"},  {p3.Ln22, "100.00"}, {p3.Ln23, "141.00"},    {p3.Ln24, "58.00"},
                    {p3.Ln25A, "200.00"}, {p3.Ln25B, "0.00"},  {p3.Ln25, "200.00"},    {p3.Ln26, "389.00"},
                    {p3.LnUnsold, "12.00"}};
                for (const auto& [box, value] : shown) EXPECT_EQ(text(box), value) << box->objectName().toStdString();
                // The two start-bank amounts take twelve characters each, as the Form G1's other typed amounts.
                EXPECT_EQ(ui::typedWidthOf(p3.Ln25A), 12);
                EXPECT_EQ(ui::typedWidthOf(p3.Ln25B), 12);
                EXPECT_EQ(p3.focusWidget(), p3.GoPart1Btn);
                // Enter or "+" on a button moves on: nothing saved, printed or left.
                test::expectButtonKeysMoveOn(
                    p3, {p3.LossBtn, p3.SaveBtn, p3.PrintBtn, p3.GoPart1Btn, p3.GoPart1Btn2, p3.ExitBtn, p3.ExitBtn2},
                    [&] { EXPECT_TRUE(p3.OkSaved->isHidden()); });
                p3.ExitBtn2->setFocus();
                p3.GoPart1Btn->click();
            });
            // Back again: part 3 opens on "&Go to Part 1" wherever the focus was left.
            toPart3(p1, [&](TSchedG3Frm& p3) {
                EXPECT_EQ(p3.focusWidget(), p3.GoPart1Btn);
                p3.ExitBtn->click();
            });
        });
    });
}

TEST_F(G1Window, StartBanksCorrectedOnPart3AreSavedAndLine25Follows) {
    carryYearToDate("02/29/2024");
    addCheck("87", "03/05/2024", "200");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) {
                EXPECT_EQ(text(p3.Ln25A), "200.00");
                EXPECT_EQ(text(p3.Ln25B), "0.00");
                tabInto(p3.Ln25B);
                EXPECT_EQ(text(p3.Ln25B), "");
                p3.Ln25B->setText("35.5");
                tabOutOf(p3.Ln25B);
                EXPECT_EQ(text(p3.Ln25B), "35.50");
                EXPECT_EQ(text(p3.Ln25), "164.50");
                // A text that is no amount: told, the text before returns, nothing changes.
                tabInto(p3.Ln25A);
                p3.Ln25A->setText("2OO");
                host.expectMessage("\"2OO\" IS NOT AN AMOUNT.");
                tabOutOf(p3.Ln25A);
                EXPECT_EQ(text(p3.Ln25A), "200.00");
                EXPECT_EQ(reg.SchedGFrm->m87, usd("200"));
                // Left empty: the text before returns.
                tabInto(p3.Ln25A);
                tabOutOf(p3.Ln25A);
                EXPECT_EQ(text(p3.Ln25A), "200.00");
                EXPECT_EQ(text(p3.Ln25), "164.50");
                host.expectMessage("BE SURE TO REVIEW OR PRINT YOUR LG100C");
                p3.SaveBtn->click();
                EXPECT_FALSE(p3.OkSaved->isHidden());
                p3.ExitBtnClick();
                EXPECT_TRUE(p3.OkSaved->isHidden());
            });
        });
    });
    const data::SpreaderRecord s = savedMonth("03/31/2024");
    EXPECT_EQ(s.M23, usd("200"));
    EXPECT_EQ(s.M23B, usd("35.50"));
    EXPECT_EQ(s.M23 - s.M23B, usd("164.50"));
    // The month's record names the organization, its active sites (001 and 003) and the day it was saved.
    EXPECT_EQ(s.CHAR_LIC, "12345");
    EXPECT_EQ(s.SITES, 2);
    EXPECT_EQ(s.RECDATE, Date::today());
}

// The save on part 3 carries each site's raffle tickets on to the month's last day: last month's count,
// with the tickets added on the month's first day, less those used in the month (older counts and
// earlier use do not count). It also makes the month's folders for the e-files to the Gambling
// Control Board and to Revenue.
TEST_F(G1Window, TheSaveCarriesTheRaffleTicketsOnAndMakesTheMonthsEfileFolders) {
    carryYearToDate("02/29/2024");
    addCheck("89", "01/31/2024", "100", {{"SITE", "R01"}});  // the count of two months back
    addCheck("22", "02/15/2024", "40", {{"SITE", "R01"}});   // used last month
    addCheck("89", "02/29/2024", "60", {{"SITE", "R01"}});   // last month's count
    addCheck("89", "03/01/2024", "20", {{"SITE", "R01"}});   // added
    addCheck("22", "03/15/2024", "15", {{"SITE", "R01"}});   // used
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) {
                host.expectMessage("BE SURE TO REVIEW OR PRINT YOUR LG100C");
                p3.SaveBtn->click();
                EXPECT_FALSE(host.hourglassAtMessage.back()) << "the reminder stands without the hourglass";
                EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                p3.ExitBtnClick();
            });
        });
    });
    EXPECT_EQ(amountOf("89", "03/31/2024"), usd("65"));  // 60 + 20 - 15
    for (const char* efiles : {"/GCB/", "/DOR/"})
        EXPECT_TRUE(std::filesystem::is_directory(folder + efiles + "For-12345-03-2024")) << efiles;
}

// A month with an exempt raffle and its tax credit, saved from part 3 opened from the menu: the save
// works under the hourglass (it stands over the raffle entry the save opens), then, the cursor back,
// the part asks whether to print Schedule ER before the LG100C reminder.
TEST_F(G1Window, TheSaveOfAnExemptRaffleMonthRunsUnderTheHourglassAndOffersScheduleER) {
    carryYearToDate("02/29/2024");
    addCheck("2X", "03/09/2024", "2500");
    addCheck("2B", "03/09/2024", "1000");
    addCheck("15", "03/09/2024", "50");
    bool hourglassAtEntry = false;
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        host.expectMessage("NOTE: THERE IS A TAX CREDIT FOR AN EXEMPT RAFFLE.");
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) {
                host.expectModal("TWriteXRaffleFrm", [&](ui::Form&) {
                    hourglassAtEntry = QApplication::overrideCursor() != nullptr;
                    return static_cast<int>(ui::mrCancel);
                });
                host.expectMessage("BE SURE TO COMPLETE AND INCLUDE\n\rTHE SCHEDULE-ER WITH YOUR FORM-G1", ui::Answer::No);
                host.expectMessage("BE SURE TO REVIEW OR PRINT YOUR LG100C");
                p3.SaveBtn->click();
                const std::vector<bool>& hourglass = host.hourglassAtMessage;
                ASSERT_GE(hourglass.size(), 2u);
                EXPECT_EQ(std::vector<bool>(hourglass.end() - 2, hourglass.end()), std::vector<bool>({false, false}))
                    << "the question and the reminder stand without the hourglass";
                EXPECT_FALSE(p3.OkSaved->isHidden());
                p3.ExitBtnClick();
            });
        });
    });
    EXPECT_TRUE(hourglassAtEntry);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Shown from the menu, the month's return tells of line 4 as a loss (a net receipts credit to claim),
// of a raffle reported without prizes and of last month's year to date not found; worked for another
// window (batch printing leaves the menu's mark off), it tells none of them.
TEST_F(G1Window, TheNotesAndAdvisoriesComeOnlyFromTheMenu) {
    addCheck("1A", "03/05/2024", "100");
    addCheck("1B", "03/05/2024", "1000");
    addCheck("1C", "03/05/2024", "-900");
    addCheck("2A", "03/09/2024", "500");  // line 4C: -900 + 500 = -400
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        host.expectMessage("THE LINE 4 (Bingo, Raffle, etc) IS A LOSS SO");
        host.expectMessage("YOU ARE REPORTING A RAFFLE WITH $0.00 PRIZES.");
        host.expectMessage("WE DID NOT FIND THE PREVIOUS MONTH'S\n\rYTD RECORDS");
        begin(d, [&](TSchedG1Frm& p1) {
            EXPECT_EQ(text(p1.Ln02A), "500.00");
            p1.ExitBtnClick();
        });
    });
    TSchedGFrm& d = *reg.SchedGFrm;
    main->mFromMain = false;
    d.FormActivate();
    begin(d, [&](TSchedG1Frm& p1) {
        EXPECT_EQ(text(p1.Ln02A), "500.00");
        p1.ExitBtnClick();
    });
    host.verifyAllConsumed();
    d.FormClose();
}

TEST_F(G1Window, TheLossReportAddsLossesCarriedAndOffsetsTheLossChecks) {
    carryYearToDate("02/29/2024");
    addDeal("1", {{"AMOUNT_DEP", "-20"}});
    addCheck("86", "03/01/2024", "15");
    addCheck("LC", "03/12/2024", "20");
    dialog([&](TSchedGFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedG1Frm& p1) {
            toPart3(p1, [&](TSchedG3Frm& p3) {
                host.expectMessage(
                    "THIS IS ONLY ADVISORY.\n\r\rBASED ON:\n\rTHE 'LOSS' GAME COUNT OF  1\n\rWITH TOTAL LOSSES OF  $20.00"
                    "\n\r\rPLUS LOSSES FORWARD FROM LAST MONTH OF  $15.00\n\r\rOFFSET BY THE TOTAL 'LC' CHECKS THIS MONTH "
                    "OF  $20.00\n\r\rEQUALS A DIFFERENCE OF $15.00\n\r\rCLICK 'OK' TO CONTINUE.");
                p3.LossBtn->click();
                EXPECT_EQ(p3.focusWidget(), p3.ExitBtn);
                p3.ExitBtnClick();
            });
        });
    });
}

// ---- the exempt raffle entry ----

class ExemptRaffle : public G1Window {
protected:
    // March 2024 with an exempt raffle: G1 raffle gross 2,500.00 and prizes 1,000.00, line 16 `credit`.
    void raffleMonth(const std::string& credit) {
        carryYearToDate("02/29/2024");
        addCheck("2X", "03/09/2024", "2500");
        addCheck("2B", "03/09/2024", "1000");
        if (credit != "0") addCheck("15", "03/09/2024", credit);
        else host.expectMessage("THERE IS AN EXEMPT RAFFLE REPORTED\n\rBUT NO TAX CREDIT ENTERED YET USING LINE 15.");
        TSchedGFrm& g = *reg.SchedGFrm;
        test::workFormG1Month(g, 2024, 3);
        ASSERT_TRUE(g.mSaveExempt);
    }
    // The save of the month with the entry driven by `drive`.
    void save(const std::function<void(TWriteXRaffleFrm&)>& drive) {
        host.expectModal("TWriteXRaffleFrm", [&](ui::Form&) {
            drive(*reg.WriteXRaffleFrm);
            return static_cast<int>(ui::mrCancel);
        });
        reg.SchedGFrm->SaveG1();
        host.verifyAllConsumed();
    }
    static void type(QLineEdit* box, const char* t) { box->setText(t); }
    // The save with the exempt raffle's gross and prizes entered and saved in its window.
    void saveFigures(const char* gross, const char* prizes) {
        save([&](TWriteXRaffleFrm& w) {
            enterGross(w, gross);
            enterPrizes(w, prizes);
            w.SaveBtnClick();
        });
    }
    // A figure typed into the gross or the prizes and the box left, as a person tabs out of it.
    static void enterGross(TWriteXRaffleFrm& w, const char* t) {
        type(w.EXGross, t);
        w.EXGrossExit();
    }
    static void enterPrizes(TWriteXRaffleFrm& w, const char* t) {
        type(w.EXPrizes, t);
        w.EXPrizesExit();
    }
};

TEST_F(ExemptRaffle, NetAndCreditInWholeDollarsMatchingLine16AreSaved) {
    main->mFromMain = false;
    raffleMonth("102");
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(w.caption(), "REPORT EXEMPT RAFFLE IN E-FILE");
        // The gross and the prizes take any amount under a billion with its cents ("999999999.99")
        // and not one character more.
        EXPECT_EQ(ui::typedWidthOf(w.EXGross), 12);
        EXPECT_EQ(ui::typedWidthOf(w.EXPrizes), 12);
        EXPECT_EQ(text(w.EXGross), "0.00");
        EXPECT_EQ(text(w.EXNet), "0.00");
        EXPECT_FALSE(w.EXNet->isEnabled());
        // Typed and tabbed out of, as a person does.
        type(w.EXGross, "2,000.00");
        tabOutOf(w.EXGross);
        type(w.EXPrizes, "800");
        tabOutOf(w.EXPrizes);  // 8.5% of 1,200.00 = 102.00 = line 16: nothing told
        EXPECT_EQ(text(w.EXGross), "2000.00");
        EXPECT_EQ(text(w.EXPrizes), "800.00");
        EXPECT_EQ(text(w.EXNet), "1200.00");
        EXPECT_EQ(text(w.EXCredit), "102.00");
        w.SaveBtn->click();
        EXPECT_TRUE(w.mSaved);
        EXPECT_EQ(w.modalResult(), ui::mrOk);
    });
    const data::SpreaderRecord s = savedMonth("03/31/2024");
    EXPECT_EQ(s.M45, usd("2000"));
    EXPECT_EQ(s.M46, usd("800"));
    EXPECT_EQ(reg.SchedGFrm->mXGross, usd("2000"));
    EXPECT_EQ(reg.SchedGFrm->mXPrizes, usd("800"));

    // Saved again: the entry opens on the saved figures, net and credit worked out.
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(text(w.EXGross), "2000.00");
        EXPECT_EQ(text(w.EXPrizes), "800.00");
        EXPECT_EQ(text(w.EXNet), "1200.00");
        EXPECT_EQ(text(w.EXCredit), "102.00");
        w.CancelBtnClick();
    });
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2000"));  // cancelled: the figures as they were
}

// Each month's save opens the entry on that month's saved figures: a month not saved yet on 0.00,
// whatever the month saved before it holds, and that month again on its own.
TEST_F(ExemptRaffle, TheEntryOpensOnTheFiguresOfTheMonthBeingSaved) {
    main->mFromMain = false;
    raffleMonth("102");
    saveFigures("2000", "800");
    addCheck("2X", "04/09/2024", "1500");
    addCheck("2B", "04/09/2024", "500");
    addCheck("15", "04/09/2024", "85");
    test::workFormG1Month(*reg.SchedGFrm, 2024, 4);
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(text(w.EXGross), "0.00");
        EXPECT_EQ(text(w.EXPrizes), "0.00");
        enterGross(w, "1500");
        enterPrizes(w, "500");  // 8.5% of 1,000.00 = 85 = line 16
        w.SaveBtnClick();
    });
    test::workFormG1Month(*reg.SchedGFrm, 2024, 3);
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(text(w.EXGross), "2000.00");
        EXPECT_EQ(text(w.EXPrizes), "800.00");
        w.CancelBtnClick();
    });
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2000"));
    EXPECT_EQ(savedMonth("04/30/2024").M45, usd("1500"));
}

// A save that fails (the disk full) keeps the month's exempt raffle figures as they were saved before,
// for Schedule ER to print.
TEST_F(ExemptRaffle, AFailedSaveKeepsTheFiguresSavedBefore) {
    main->mFromMain = false;
    raffleMonth("102");
    saveFigures("2000", "800");
    addCheck("5A", "03/20/2024", "100");  // interest found later: the month's records change
    test::workFormG1Month(*reg.SchedGFrm, 2024, 3);
    dm->closeAll();
    {
        test::FailingDisk disk(folder, 3);
        host.expectMessage(data::notSavedText(taxreturn::kFormG1SaveName, ""));
        reg.SchedGFrm->SaveG1();
        host.verifyAllConsumed();
        dm->closeAll();
        EXPECT_TRUE(disk.failed());
    }
    EXPECT_EQ(reg.SchedGFrm->mXGross, usd("2000"));
    EXPECT_EQ(reg.SchedGFrm->mXPrizes, usd("800"));
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2000"));
}

// A net of 76.47 gives a credit of 6.49995, so 6: line 16 holding 6 is told nothing.
TEST_F(ExemptRaffle, TheCreditJustUnderAHalfMatchesLine16) {
    main->mFromMain = false;
    raffleMonth("6");
    save([&](TWriteXRaffleFrm& w) {
        enterGross(w, "100.47");
        enterPrizes(w, "24.00");
        EXPECT_EQ(text(w.EXNet), "76.47");
        EXPECT_EQ(text(w.EXCredit), "6.00");
        w.SaveBtnClick();
        EXPECT_TRUE(w.mSaved);
    });
}

TEST_F(ExemptRaffle, CreditsAreComparedWithLine16AndFiguresCappedAtTheReturns) {
    main->mFromMain = false;
    raffleMonth("90");
    save([&](TWriteXRaffleFrm& w) {
        type(w.EXGross, "3000");
        w.EXPrizes->setFocus();  // tabbed on
        host.expectMessage("THIS GROSS IS GREATER THAN\n\rTHE FORM-G1 RAFFLE GROSS.");
        w.EXGrossExit();
        EXPECT_EQ(w.focusWidget(), w.EXGross) << "back to the gross";
        EXPECT_EQ(text(w.EXGross), "2500.00");
        EXPECT_EQ(w.mEXGross, usd("2500"));
        type(w.EXPrizes, "1200");
        host.expectMessage("THESE PRIZES ARE GREATER THAN\n\rTHE FORM-G1 RAFFLE PRIZES.");
        host.expectMessage("THIS CREDIT DOES NOT EQUAL THE AMOUNT");  // 8.5% of 1,500.00 = 128 against 90
        w.EXPrizesExit();
        EXPECT_EQ(text(w.EXPrizes), "1000.00");
        EXPECT_EQ(text(w.EXCredit), "128.00");
        // Not an amount: told, the box shows its amount before, nothing changes.
        type(w.EXPrizes, "ten");
        host.expectMessage("\"ten\" IS NOT AN AMOUNT.");
        w.EXPrizesExit();
        EXPECT_EQ(text(w.EXPrizes), "1000.00");
        EXPECT_EQ(w.mEXPrizes, usd("1000"));
        w.SaveBtnClick();
    });
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2500"));
    EXPECT_EQ(savedMonth("03/31/2024").M46, usd("1000"));
}

TEST_F(ExemptRaffle, AnEmptyGrossAsksAndYesKeepsTheMonthsFiguresAsTheyWere) {
    main->mFromMain = false;
    raffleMonth("0");
    save([&](TWriteXRaffleFrm& w) {
        enterGross(w, "1000");
        type(w.EXPrizes, "400");
        host.expectMessage("NO CREDIT HAS BEEN RECORDED\n\rFOR THE FORM-G1 LINE 15.");
        w.EXPrizesExit();
        w.SaveBtnClick();
    });
    // Opened on the saved figures: their credit is compared at once.
    host.expectMessage("NO CREDIT HAS BEEN RECORDED");
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(text(w.EXCredit), "51.00");
        enterGross(w, " ");
        EXPECT_EQ(text(w.EXGross), "0.00");
        host.expectMessage("NOTHING WILL BE SAVED.", ui::Answer::No);
        w.SaveBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);  // back in the entry
        host.expectMessage("NOTHING WILL BE SAVED.", ui::Answer::Yes);
        w.SaveBtnClick();
        EXPECT_FALSE(w.mSaved);
    });
    const data::SpreaderRecord s = savedMonth("03/31/2024");
    EXPECT_EQ(s.M45, usd("1000"));
    EXPECT_EQ(s.M46, usd("400"));
}

// Figures equal to the Form G1 raffle gross and prizes are within them: nothing is told or cut.
TEST_F(ExemptRaffle, FiguresEqualToTheFormG1RaffleFiguresAreTakenAsTyped) {
    main->mFromMain = false;
    raffleMonth("128");
    save([&](TWriteXRaffleFrm& w) {
        enterGross(w, "2500");
        enterPrizes(w, "1000");  // 8.5% of 1,500.00 = 127.50, so 128 = line 16
        EXPECT_EQ(text(w.EXGross), "2500.00");
        EXPECT_EQ(text(w.EXPrizes), "1000.00");
        EXPECT_EQ(text(w.EXCredit), "128.00");
        w.SaveBtnClick();
        EXPECT_TRUE(w.mSaved);
    });
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2500"));
    EXPECT_EQ(savedMonth("03/31/2024").M46, usd("1000"));
}

// "&Save" stores only a gross above its prizes and prizes not below zero; otherwise it asks, and
// either answer leaves the month's saved figures (none yet) as they were.
TEST_F(ExemptRaffle, AGrossNotAboveItsPrizesOrNegativePrizesAreNotSaved) {
    main->mFromMain = false;
    raffleMonth("102");
    const struct {
        const char* gross;
        const char* prizes;
        const char* net;
    } cases[] = {
        {"800", "800", "0.00"},       // gross equal to the prizes
        {"500", "800", "-300.00"},    // gross below the prizes
        {"100", "-50", "150.00"},     // prizes below zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gross) + " and " + c.prizes);
        save([&](TWriteXRaffleFrm& w) {
            // Each opening starts from the month's figures (none), whatever the last one showed.
            for (const QLineEdit* box : {w.EXGross, w.EXPrizes, w.EXNet, w.EXCredit}) EXPECT_EQ(text(box), "0.00");
            EXPECT_EQ(w.focusWidget(), w.EXGross);
            enterGross(w, c.gross);
            type(w.EXPrizes, c.prizes);
            host.expectMessage("THIS CREDIT DOES NOT EQUAL THE AMOUNT");
            w.EXPrizesExit();
            EXPECT_EQ(text(w.EXNet), c.net);
            w.SaveBtn->setFocus();  // as the click leaves it
            host.expectMessage("NOTHING WILL BE SAVED.", ui::Answer::No);
            w.SaveBtnClick();
            EXPECT_EQ(w.modalResult(), ui::mrNone);
            EXPECT_EQ(w.focusWidget(), w.EXGross) << "back to the gross";
            EXPECT_FALSE(w.mSaved);
            w.SaveBtn->setFocus();
            host.expectMessage("NOTHING WILL BE SAVED.", ui::Answer::Yes);
            w.SaveBtnClick();
            EXPECT_EQ(w.modalResult(), ui::mrCancel);
            EXPECT_FALSE(w.mSaved);
        });
        EXPECT_EQ(savedMonth("03/31/2024").M45, Amount());
        EXPECT_EQ(savedMonth("03/31/2024").M46, Amount());
    }
    // Opened and left by Cancel with nothing typed: nothing to ask.
    save([&](TWriteXRaffleFrm& w) {
        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
}

// Opened again after a "&Save", new figures typed and "&Cancel" pressed (No to keeping the changes):
// the window closes and the month keeps the figures saved before.
TEST_F(ExemptRaffle, CancelAfterAnEarlierSaveKeepsTheSavedFigures) {
    main->mFromMain = false;
    raffleMonth("102");
    saveFigures("2000", "800");
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_FALSE(w.mSaved);
        enterGross(w, "1500");
        type(w.EXPrizes, "500");
        host.expectMessage("THIS CREDIT DOES NOT EQUAL THE AMOUNT");  // 8.5% of 1,000.00 = 85 against 102
        w.EXPrizesExit();
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        EXPECT_FALSE(w.mSaved);
    });
    const data::SpreaderRecord s = savedMonth("03/31/2024");
    EXPECT_EQ(s.M45, usd("2000"));
    EXPECT_EQ(s.M46, usd("800"));
}

// The month's raffle corrected down after its figures were saved: the entry opens on the saved gross,
// above the new Form G1 raffle gross; a text that is no amount typed over it is only refused.
TEST_F(ExemptRaffle, ARefusedGrossIsNotComparedWithTheFormG1) {
    main->mFromMain = false;
    raffleMonth("90");
    save([&](TWriteXRaffleFrm& w) {
        enterGross(w, "2500");
        type(w.EXPrizes, "1000");
        host.expectMessage("THIS CREDIT DOES NOT EQUAL THE AMOUNT");
        w.EXPrizesExit();
        w.SaveBtnClick();
    });
    dm->CheckInfo.setFiltered(false);
    dm->CheckInfo.open();
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
        if (data::CHECKINF::ACCT_NUM.get(dm->CheckInfo) == "2X") {
            data::RecordEdit edit(dm->CheckInfo, data::RecordEdit::Edit);
            data::CHECKINF::CHK_AMT.set(dm->CheckInfo, usd("1500"));
            edit.post();
        }
    dm->CheckInfo.close();
    test::workFormG1Month(*reg.SchedGFrm, 2024, 3);
    ASSERT_EQ(reg.SchedGFrm->m2A, usd("1500"));
    host.expectMessage("THIS CREDIT DOES NOT EQUAL THE AMOUNT");  // 128 of the saved figures against 90
    save([&](TWriteXRaffleFrm& w) {
        EXPECT_EQ(text(w.EXGross), "2500.00");
        type(w.EXGross, "abc");
        host.expectMessage("\"abc\" IS NOT AN AMOUNT.");
        w.EXGrossExit();
        EXPECT_TRUE(host.allConsumed());
        EXPECT_EQ(text(w.EXGross), "2500.00");
        w.CancelBtnClick();  // the figures as shown: nothing to ask
    });
    EXPECT_EQ(savedMonth("03/31/2024").M45, usd("2500"));
}

TEST_F(ExemptRaffle, AMonthCorrectedToNoExemptRaffleSavesItsFiguresAsZero) {
    main->mFromMain = false;
    raffleMonth("102");
    saveFigures("2000", "800");
    ASSERT_EQ(savedMonth("03/31/2024").M45, usd("2000"));
    // The raffle was not exempt after all: its "2X" corrected to "2R", the credit kept.
    dm->CheckInfo.setFiltered(false);
    dm->CheckInfo.open();
    for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
        if (data::CHECKINF::ACCT_NUM.get(dm->CheckInfo) == "2X") {
            data::RecordEdit edit(dm->CheckInfo, data::RecordEdit::Edit);
            data::CHECKINF::ACCT_NUM.set(dm->CheckInfo, "2R");
            edit.post();
        }
    dm->CheckInfo.close();
    TSchedGFrm& g = *reg.SchedGFrm;
    g.DoTaxReturn();
    ASSERT_FALSE(g.mSaveExempt);
    ASSERT_TRUE(g.mSchedER);  // Schedule ER still prints, from the figures the save leaves
    g.SaveG1();  // no entry is opened
    host.verifyAllConsumed();
    const data::SpreaderRecord s = savedMonth("03/31/2024");
    EXPECT_EQ(s.M45, Amount());
    EXPECT_EQ(s.M46, Amount());
    EXPECT_EQ(g.mXGross, Amount());
    EXPECT_EQ(g.mXPrizes, Amount());
}

// 8.5% of the net rounded once from the exact product: whole dollars from March 2013 (halves away
// from zero), the ten-thousandth before.
TEST(ExemptRaffleCredit, RoundedOnceFromTheExactProduct) {
    const struct {
        const char* net;
        const char* fromMarch2013;
        const char* before;
    } cases[] = {
        {"1234.56", "105", "104.9376"},
        {"76.47", "6", "6.5000"},    // 6.49995: one rounding gives 6, two would give 7
        {"76.48", "7", "6.5008"},
        {"100.00", "9", "8.5000"},   // an exact half
        {"-100.00", "-9", "-8.5000"},
        {"-76.47", "-6", "-6.5000"},
        {"0.01", "0", "0.0009"},     // 0.00085
        {"0", "0", "0"},
    };
    const auto usd = [](const char* t) { return *Amount::fromTyped(t); };
    for (const auto& c : cases) {
        EXPECT_EQ(taxreturn::exemptRaffleCredit(usd(c.net), Date::fromYmd(2013, 3, 1)), usd(c.fromMarch2013)) << c.net;
        EXPECT_EQ(taxreturn::exemptRaffleCredit(usd(c.net), Date::fromYmd(2013, 2, 1)), usd(c.before)) << c.net;
    }
}

}  // namespace
