// The Schedule B2 dialog and list window driven as a person would, from the main menu: the site
// box, the game type and operation choices, the months, the site walk, the totals shown and the deal
// editor opened on a listed deal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "core/Text.h"
#include "data/Records.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TitleBar.h"
#include "support/ButtonKeys.h"
#include "taxreturn/B2Fixture.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"

using b2test::B2Fixture;

namespace {

// The person tabs out of a box.
void tabOutOf(QWidget* box) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &e);
}
// A double-click of the left button on `w`.
void doubleClick(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class B2Windows : public B2Fixture {
protected:
    // Opens the dialog from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedBFrm&)>& drive) {
        host.expectModal("TSchedBFrm", [&](ui::Form&) {
            drive(*reg.SchedBFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedBClick();
        host.verifyAllConsumed();
    }
    // March 2024, one month.
    static void march(TSchedBFrm& d, int months = 1) {
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.Months->setText(QString::number(months));
    }
    std::string text(QLineEdit* e) { return e->text().toStdString(); }
};

TEST_F(B2Windows, SiteBoxPadsTheNumberAndAnEmptyBoxMeansAllSites) {
    addDeal("1");
    dialog([&](TSchedBFrm& d) {
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_GE(d.width(), ui::titleBarWidth(&d));  // the caption shows whole
        d.ForSiteOne->setChecked(true);
        d.ForSiteBoxClick();
        EXPECT_FALSE(d.Site->isHidden());
        d.Site->setText("7");
        d.SiteExit();
        EXPECT_EQ(text(d.Site), "007");
        EXPECT_EQ(d.mTestSite, "007");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.");
        d.BeginBtnClick();  // no site 007: the dialog stays
        d.Site->setText("");
        d.SiteExit();
        EXPECT_EQ(text(d.Site), "000");
        march(d);
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(text(w.NowSite), "001");  // the first active site
            EXPECT_EQ(w.SiteType->text().toStdString(), "Site Type(s): Booth & BarOp");
            EXPECT_FALSE(w.NextSiteBtn->isHidden());
            EXPECT_EQ(text(w.Count), "1");
            EXPECT_EQ(text(w.LSTotal), "-8.00");
            EXPECT_EQ(text(w.GameName), "Lucky Sevens");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        EXPECT_TRUE(d.mAllSites);
        EXPECT_TRUE(d.ForSiteAll->isChecked());
    });
}

// Every opening starts over on last month, all active sites, pull-tabs of any operation, no initials
// and Display, whatever the opening before left; the sites stand on the first site after the
// organization.
TEST_F(B2Windows, EachOpeningStartsOnLastMonthWithTheFirstChoices) {
    dialog([&](TSchedBFrm& d) {
        d.MonthBox->setCurrentIndex(5);
        d.YearBox->setValue(2020);
        d.ForSiteOne->setChecked(true);
        d.ForSiteBoxClick();
        d.Site->setText("3");
        d.SiteExit();
        d.setGameTypeItem(1);
        d.GameTypeBoxClick();
        d.setPlayedInItem(0);
        d.PlayedInBoxClick();
        d.IDbox->setChecked(true);
        d.IDboxClick();
        d.Initials->setText("AB");
        d.InitialsExit();
        d.PrintPrint->setChecked(true);
        d.PrintBoxClick();
        d.PrintDateBox->setChecked(true);
        d.UseNames->setChecked(true);
        d.mCheckPrint = true;  // left by a print of all sites
        // The site picker, left by its close box, leaves the sites filtered to the active ones.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.SiteBtn->click();
    });
    reg.dmForm->SiteInfo.open();
    reg.dmForm->SiteInfo.last();  // left on another site
    dialog([&](TSchedBFrm& d) {
        const QDate lastMonth = QDate::currentDate().addMonths(-1);
        EXPECT_EQ(d.MonthBox->currentText().toStdString(), QLocale(QLocale::English).monthName(lastMonth.month()).toStdString());
        EXPECT_EQ(d.year(), lastMonth.year());
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_EQ(text(d.Site), "000");
        EXPECT_EQ(d.mTestSite, "000");
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_TRUE(d.GameTypeItems[0]->isChecked());
        EXPECT_TRUE(d.ProgressBox->isEnabled());
        EXPECT_TRUE(d.PlayedInItems[3]->isChecked());
        EXPECT_FALSE(d.IDbox->isChecked());
        EXPECT_TRUE(d.Initials->isHidden());
        EXPECT_EQ(d.mID, "");
        EXPECT_TRUE(d.PrintDisplay->isChecked());
        for (QCheckBox* b : {d.PrintDateBox, d.UseNames}) {
            EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        }
        EXPECT_FALSE(d.mCheckPrint);
        EXPECT_TRUE(d.mFromMain);
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        EXPECT_EQ(data::SITEINFO::SITE.get(reg.dmForm->SiteInfo), "001");
    });
}

// The dialog's choices, pressed as a person presses them, show, hide, enable and fill the controls
// that go with them, and leave the focus where the next choice is made; showing or hiding a box moves
// no other control.
TEST_F(B2Windows, ChoicesShowTheControlsThatGoWithThem) {
    dialog([&](TSchedBFrm& d) {
        std::vector<std::pair<QWidget*, QPoint>> places;
        for (QWidget* w : d.findChildren<QWidget*>())
            if (w != d.Site && w != d.SiteBtn && w != d.Initials && !w->isWindow()) places.emplace_back(w, w->mapTo(&d, QPoint()));
        const auto nothingMoved = [&] {
            for (const auto& [w, at] : places) EXPECT_EQ(w->mapTo(&d, QPoint()), at) << w->objectName().toStdString();
        };
        // One site shows the site box and "?" and goes to the box; all sites hide them.
        d.ForSiteOne->click();
        EXPECT_FALSE(d.Site->isHidden());
        EXPECT_FALSE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.Site);
        nothingMoved();
        d.ForSiteAll->click();
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);

        // Print enables the date and names boxes; Display clears and disables them.
        d.PrintPrint->click();
        for (QCheckBox* b : {d.PrintDateBox, d.UseNames}) {
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
            b->click();
        }
        d.PrintPrint->click();
        for (QCheckBox* b : {d.PrintDateBox, d.UseNames}) EXPECT_TRUE(b->isChecked()) << b->text().toStdString();
        d.PrintDisplay->click();
        for (QCheckBox* b : {d.PrintDateBox, d.UseNames}) {
            EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        }

        // The progressive games are told by their initials: checking them checks "Use Initials",
        // which shows the initials box empty and goes to it.
        d.Initials->setText("OLD");
        d.ProgressBox->click();
        EXPECT_TRUE(d.IDbox->isChecked());
        EXPECT_FALSE(d.Initials->isHidden());
        EXPECT_EQ(text(d.Initials), "");
        EXPECT_EQ(d.focusWidget(), d.Initials);
        nothingMoved();
        // Initials already in use are kept when the progressive games are checked again, and
        // unchecked progressive games leave "Use Initials" as it is, checked or not.
        d.Initials->setText("AB");
        d.ProgressBox->click();
        EXPECT_TRUE(d.IDbox->isChecked());
        d.ProgressBox->click();
        EXPECT_EQ(text(d.Initials), "AB");
        d.IDbox->click();
        d.ProgressBox->click();
        EXPECT_FALSE(d.ProgressBox->isChecked());
        EXPECT_FALSE(d.IDbox->isChecked());
        EXPECT_TRUE(d.Initials->isHidden());
        d.IDbox->click();
        // The initials box read as it is left: trimmed.
        d.Initials->setText("  AB ");
        tabOutOf(d.Initials);
        EXPECT_EQ(d.mID, "AB");
        EXPECT_TRUE(d.IDbox->isChecked());

        // Another game type: no progressive games but for pull-tabs, and neither they nor the
        // initials stay checked.
        d.GameTypeItems[1]->click();
        EXPECT_FALSE(d.ProgressBox->isEnabled());
        EXPECT_FALSE(d.ProgressBox->isChecked());
        EXPECT_FALSE(d.IDbox->isChecked());
        EXPECT_TRUE(d.Initials->isHidden());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.GameTypeItems[0]->click();
        EXPECT_TRUE(d.ProgressBox->isEnabled());
        d.ProgressBox->click();
        d.GameTypeItems[0]->click();
        EXPECT_FALSE(d.ProgressBox->isChecked());
        EXPECT_FALSE(d.IDbox->isChecked());

        // Initials left empty uncheck "Use Initials" and hide the box.
        d.IDbox->click();
        EXPECT_FALSE(d.Initials->isHidden());
        EXPECT_EQ(d.focusWidget(), d.Initials);
        d.Initials->setText("   ");
        tabOutOf(d.Initials);
        EXPECT_EQ(d.mID, "");
        EXPECT_FALSE(d.IDbox->isChecked());
        EXPECT_TRUE(d.Initials->isHidden());
        d.IDbox->click();
        d.IDbox->click();
        EXPECT_TRUE(d.Initials->isHidden());
    });
}

// What each box takes as typed: a site of three characters, padded as it is left, initials of five
// in capitals, one or two digits of months, which the arrows step from 1 to 12 and which are checked
// as they are left. Enter or "+" on a button moves on rather than pressing it.
TEST_F(B2Windows, TheBoxesTakeWhatTheSelectionReads) {
    dialog([&](TSchedBFrm& d) {
        EXPECT_EQ(text(d.Months), "1");
        d.ForSiteOne->click();
        d.Site->clear();
        QTest::keyClicks(d.Site, "0034");
        EXPECT_EQ(text(d.Site), "003");
        d.Site->setText("7");
        tabOutOf(d.Site);
        EXPECT_EQ(text(d.Site), "007");
        EXPECT_EQ(d.mTestSite, "007");
        d.IDbox->click();
        QTest::keyClicks(d.Initials, "abcdefg");
        EXPECT_EQ(text(d.Initials), "ABCDE");
        d.Months->setFocus();
        d.Months->clear();
        QTest::keyClicks(d.Months, "123");
        EXPECT_EQ(text(d.Months), "12");
        d.Months->setText("0");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtn->setFocus();
        tabOutOf(d.Months);
        host.verifyAllConsumed();
        EXPECT_EQ(d.focusWidget(), d.Months);

        struct Step {
            const char* from;
            QToolButton* arrow;
            const char* to;
        };
        const Step steps[] = {
            {"1", d.MonthsUp, "2"}, {"11", d.MonthsUp, "12"}, {"12", d.MonthsUp, "12"}, {"x", d.MonthsUp, "1"},
            {"3", d.MonthsDn, "2"}, {"2", d.MonthsDn, "1"},   {"1", d.MonthsDn, "1"},   {"x", d.MonthsDn, "1"},
        };
        for (const Step& s : steps) {
            d.Months->setText(s.from);
            s.arrow->click();
            EXPECT_EQ(text(d.Months), s.to) << s.from << (s.arrow == d.MonthsUp ? " up" : " down");
        }

        test::expectButtonKeysMoveOn(d, {d.SiteBtn, d.BeginBtn, d.CancelBtn});
        d.CancelBtn->click();  // "E&xit" closes the dialog
        EXPECT_EQ(d.modalResult(), ui::mrCancel);
    });
}

// "?" starts the site picker on the box's site and takes the site chosen; the organization ("000")
// means all active sites, and leaving the picker without a choice keeps the box.
TEST_F(B2Windows, ThePickedSiteFillsTheSiteBox) {
    struct Case {
        const char* picked;  // "" : left without a choice
        const char* box;
        bool allSites;
    };
    const Case cases[] = {{"003", "003", false}, {"", "001", false}, {"000", "000", true}};
    dialog([&](TSchedBFrm& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.picked);
            d.ForSiteOne->click();
            d.Site->setText("1");
            d.SiteExit();
            host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
                auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
                EXPECT_EQ(picker.mTheSite, "001");
                picker.mTheSite = c.picked;
                return static_cast<int>(ui::mrOk);
            });
            d.SiteBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(text(d.Site), c.box);
            EXPECT_EQ(d.mTestSite, c.box);
            EXPECT_EQ(d.ForSiteAll->isChecked(), c.allSites);
            EXPECT_EQ(d.Site->isHidden(), c.allSites);
            EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        }
    });
}

// Without an active site there is nothing to list: "&Begin" warns and stays in the dialog. The
// organization's record, marked active as the program keeps it, is no site.
TEST_F(B2Windows, NoActiveSiteIsToldAndNothingIsListed) {
    dbf::Table& sites = reg.dmForm->SiteInfo;
    sites.setFiltered(false);
    sites.open();
    for (sites.first(); !sites.eof(); sites.next()) {
        sites.edit();
        sites.field("SITE_ACT").setBoolean(sites.field("SITE").asString() == "000");
        sites.post();
    }
    sites.close();
    addDeal("1");
    dialog([&](TSchedBFrm& d) {
        march(d);
        host.expectMessage("NO SITES ARE MARKED AS ACTIVE.");
        d.BeginBtn->click();
        host.verifyAllConsumed();
        ASSERT_FALSE(host.messages().empty());
        EXPECT_EQ(host.messages().back().text, "NO SITES ARE MARKED AS ACTIVE.");
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
        EXPECT_EQ(host.messages().back().title, ui::kAppTitle);
    });
    // A new organization before its record is added: no site at all.
    sites.open();
    sites.emptyTable();
    sites.close();
    dialog([&](TSchedBFrm& d) {
        march(d);
        host.expectMessage("NO SITES ARE MARKED AS ACTIVE.");
        d.BeginBtn->click();
        host.verifyAllConsumed();
    });
}

// Printing all sites asks whether to stop between them only when there is more than one: Cancel
// leaves the dialog without printing; a single active site prints without the question.
TEST_F(B2Windows, TheStopQuestionComesOnlyWithSeveralSitesToPrint) {
    addDeal("1");
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.PrintPrint->click();
        host.expectMessage("SHOULD WE STOP BETWEEN SITES?", ui::Answer::Cancel);
        d.BeginBtn->click();
        host.verifyAllConsumed();
        ASSERT_FALSE(host.messages().empty());
        EXPECT_EQ(host.messages().back().title, " Print Schedule-B2");
        EXPECT_EQ(host.messages().back().buttons, ui::Buttons::YesNoCancel);
        EXPECT_TRUE(host.jobs.empty());
    });
    dbf::Table& sites = reg.dmForm->SiteInfo;
    sites.setFiltered(false);
    sites.open();
    for (sites.first(); !sites.eof(); sites.next())
        if (sites.field("SITE").asString() == "003") {
            sites.edit();
            sites.field("SITE_ACT").setBoolean(false);
            sites.post();
        }
    sites.close();
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.ForSiteOne->click();
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.SiteBtn->click();  // leaves the sites filtered to the active ones
        d.ForSiteAll->click();
        d.PrintPrint->click();
        host.expectPrint(std::string());
        host.expectMessage("PRINTER INFORMATION, ALL SITES, COMPLETE.");
        host.expectModal("TSchedB2Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.BeginBtn->setFocus();
        d.BeginBtn->click();
        host.verifyAllConsumed();
        EXPECT_TRUE(d.mCheckPrint);
        ASSERT_EQ(host.jobs.size(), 1u);
        EXPECT_TRUE(host.jobs[0]->findText("Corner Bar"));
        EXPECT_TRUE(host.jobs[0]->findText("41-1234567"));  // the organization's federal ID
        EXPECT_TRUE(host.jobs[0]->findText("7654321"));     // and its Minnesota tax ID
        // The dialog stays, ready for the next month, with "?" hidden for all sites.
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
    });
}

// One site typed and initials typed, neither box left before "&Begin": the list is that site's deals
// of those initials; "?" is hidden while the list is open and shown again after it. Closing the
// dialog leaves no list behind.
TEST_F(B2Windows, OneSiteByInitialsListsThatSitesDealsOfThoseInitials) {
    addDeal("1", {{"SITE", "003"}, {"INITIAL", "XY"}});
    addDeal("2", {{"SITE", "003"}, {"INITIAL", "AB"}});
    addDeal("3", {{"INITIAL", "XY"}});
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.ForSiteOne->click();
        d.Site->setText("3");
        d.IDbox->click();
        d.Initials->setText("XY");
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(text(w.NowSite), "003");
            EXPECT_EQ(text(w.ID), "XY");
            EXPECT_TRUE(w.NextSiteBtn->isHidden());
            EXPECT_EQ(w.dealCount(), 1);
            EXPECT_TRUE(d.SiteBtn->isHidden());
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtn->setFocus();
        d.BeginBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(text(d.Site), "003");
        EXPECT_FALSE(d.mAllSites);
        EXPECT_TRUE(d.ForSiteOne->isChecked());
        EXPECT_FALSE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
    });
    for (const dbf::Table* t : {&reg.dmForm->WayOut, &reg.dmForm->SiteInfo, &reg.dmForm->DealInfo,
                                &reg.dmForm->GameInfo})
        EXPECT_FALSE(t->active());
    EXPECT_FALSE(reg.dmForm->SiteInfo.filtered());
    dbf::Table& way = reg.dmForm->WayOut;
    way.open();
    EXPECT_TRUE(way.isEmpty());
    way.close();
}

// The list's rows, reached by a click or the navigator, show their game's name in capitals, or that
// no game was found; "History" opens the row's game history and a double-click on the game name opens
// the game editor, after which the list is built again. The last row, reached by the navigator's last
// button, is a row like the others. A row whose game is missing is told instead.
TEST_F(B2Windows, EachRowShowsItsGameAndOpensItsHistoryOrEditor) {
    addDeal("     500");
    addDeal("     501", {{"MANF_FORM", "CD-2"}, {"DATE_CLOSE", "03/03/2024"}});
    addDeal("     502", {{"MANF_FORM", "ZZ-9"}, {"DATE_CLOSE", "03/05/2024"}});
    const std::string missing = "GAME INFORMATION NOT FOUND\n\rFOR SERIAL #502";
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.ForSiteOne->click();
        d.Site->setText("1");
        host.expectMessage(missing);
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(w.dealCount(), 3);
            const auto game = [&] { return text(w.GameName); };
            w.NavLast->click();
            EXPECT_EQ(game(), "LUCKY SEVENS");
            w.NavPrior->click();
            EXPECT_EQ(game(), "No Game Info.Found");
            w.NavFirst->click();
            EXPECT_EQ(game(), "CHERRY PIE");
            w.NavNext->click();
            EXPECT_EQ(game(), "No Game Info.Found");
            reg.dmForm->WayOut.first();
            emit w.WayGrid->clicked(w.WayGrid->model()->index(0, 0));
            EXPECT_EQ(game(), "CHERRY PIE");
            w.NavNext->click();
            host.expectMessage(missing);
            w.HistoryBtn->click();
            host.expectMessage(missing);
            doubleClick(w.GameName);
            host.verifyAllConsumed();

            w.NavLast->click();  // AB-1
            host.expectModal("TRptDisplayFrm", [&](ui::Form&) {
                const TViewGameFrm& v = *reg.ViewGameFrm;
                EXPECT_EQ(v.mFORM, "AB-1");
                EXPECT_EQ(v.mViewGameType, 0);  // pull-tabs
                EXPECT_EQ(v.mNAME, "LUCKY SEVENS");
                return static_cast<int>(ui::mrOk);
            });
            w.HistoryBtn->click();
            host.verifyAllConsumed();

            host.expectModal("TEditGameFrm", [&](ui::Form&) {
                EXPECT_EQ(data::GAMEINFO::MANF_FORM.get(reg.dmForm->GameInfo), "AB-1");
                return static_cast<int>(ui::mrCancel);
            });
            host.expectMessage(missing);  // the list built again
            doubleClick(w.GameName);
            host.verifyAllConsumed();
            EXPECT_EQ(game(), "Cherry Pie");  // the first row's, as a list built afresh shows it
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtn->click();
    });
}

// The "Save As" boxes, the note beside them and the initials show only for a list chosen by initials;
// checking one box unchecks the other and shows its note, unchecking empties and hides the note, and a
// box still checked at the next opening shows its note again. Enter or "+" on the window's buttons
// moves on; "&Cancel" closes, hiding the list.
TEST_F(B2Windows, TheSaveAsBoxesAndTheirNoteGoWithAListByInitials) {
    addDeal("1", {{"INITIAL", "AB"}});
    const auto open = [&](bool byInitials, const std::function<void(TSchedB2Frm&)>& drive) {
        dialog([&](TSchedBFrm& d) {
            march(d);
            if (byInitials) {
                d.IDbox->click();
                d.Initials->setText("AB");
            }
            host.expectModal("TSchedB2Frm", [&](ui::Form&) {
                TSchedB2Frm& w = *reg.SchedB2Frm;
                for (QWidget* c : std::initializer_list<QWidget*>{w.IDLab, w.ID, w.OnPrintNote, w.SaveAsFundLoss,
                                                                  w.SaveAsDestroyed})
                    EXPECT_EQ(c->isHidden(), !byInitials) << c->objectName().toStdString();
                drive(w);
                return static_cast<int>(ui::mrOk);
            });
            d.BeginBtn->click();
        });
        const TSchedB2Frm& w = *reg.SchedB2Frm;
        for (QWidget* c : std::initializer_list<QWidget*>{w.WayGrid, w.WayNav, w.GameName, w.PrintThisBtn, w.NextSiteBtn})
            EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    };
    open(true, [&](TSchedB2Frm& w) {
        EXPECT_TRUE(w.B2NOTE->isHidden());
        w.SaveAsFundLoss->click();
        EXPECT_FALSE(w.B2NOTE->isHidden());
        EXPECT_EQ(text(w.B2NOTE), "Fund Loss Report");
        w.SaveAsDestroyed->click();
        EXPECT_FALSE(w.SaveAsFundLoss->isChecked());
        EXPECT_EQ(text(w.B2NOTE), "Destroyed/DOR");
        w.SaveAsDestroyed->click();
        EXPECT_TRUE(w.B2NOTE->isHidden());
        EXPECT_EQ(text(w.B2NOTE), "");
        w.SaveAsDestroyed->click();
        w.SaveAsFundLoss->click();
        EXPECT_FALSE(w.SaveAsDestroyed->isChecked());
        EXPECT_EQ(text(w.B2NOTE), "Fund Loss Report");
        w.SaveAsFundLoss->click();
        EXPECT_TRUE(w.B2NOTE->isHidden());
        EXPECT_EQ(text(w.B2NOTE), "");
        w.SaveAsFundLoss->click();
        test::expectButtonKeysMoveOn(w, {w.PrintThisBtn, w.HistoryBtn, w.CancelBtn});
        host.expectPrint(std::nullopt);  // "&Print This" asks for the printer; cancelled, nothing is marked
        w.PrintThisBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(gameTypeOf("1"), 1);
        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
    open(true, [&](TSchedB2Frm& w) {
        EXPECT_TRUE(w.SaveAsFundLoss->isChecked());
        EXPECT_FALSE(w.B2NOTE->isHidden());
        EXPECT_EQ(text(w.B2NOTE), "Fund Loss Report");
    });
    open(false, [&](TSchedB2Frm& w) {
        EXPECT_TRUE(w.B2NOTE->isHidden());
        EXPECT_EQ(text(w.B2NOTE), "");
    });
}

TEST_F(B2Windows, SportsBoardsFromADispenserAreFoundAnywhere) {
    dialog([&](TSchedBFrm& d) {
        d.setGameTypeItem(3);
        d.GameTypeBoxClick();
        EXPECT_FALSE(d.ProgressBox->isEnabled());
        d.setPlayedInItem(2);
        host.expectMessage("Sports Boards and Dispensers, not yet!    Let's find ANY!");
        d.PlayedInBoxClick();
        EXPECT_EQ(d.playedInItem(), 3);
        march(d);
        host.expectMessage("NO DEALS OF THIS TYPE & OPERATION WERE FOUND.");
        host.expectModal("TSchedB2Frm", [&](ui::Form& w) {
            EXPECT_EQ(w.caption(), " Schedule B-2   for ALL OPERATIONS SPORTS BOARD GAMES");
            // An empty list has no row to show a game of, a history or an editor for.
            TSchedB2Frm& list = *reg.SchedB2Frm;
            list.NavLast->click();
            list.HistoryBtn->click();
            doubleClick(list.GameName);
            EXPECT_EQ(text(list.GameName), "No Game Info.Found");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        EXPECT_EQ(d.mGameType, 40);
    });
}

// Only pull-tabs are played from a dispenser: for every other family "Dispenser only" is answered by
// its own message and becomes "Find Any !!".
TEST_F(B2Windows, DispenserOnlyIsForPulltabsAndEveryOtherFamilyFindsAny) {
    struct Case {
        int gameTypeItem;
        const char* refusal;  // empty: the choice stands
    };
    const Case cases[] = {
        {0, ""},
        {1, "Tipboards and Dispensers, not yet!    Let's find ANY!"},
        {2, "Paddle Tickets and Dispensers, not yet!    Let's Find ANY!"},
        {3, "Sports Boards and Dispensers, not yet!    Let's find ANY!"},
        {4, "RaffleBoards and Dispensers, not yet!    Let's find ANY!"},
    };
    dialog([&](TSchedBFrm& d) {
        for (const Case& c : cases) {
            d.setPlayedInItem(3);
            d.setGameTypeItem(c.gameTypeItem);
            d.GameTypeBoxClick();
            d.setPlayedInItem(2);
            if (*c.refusal) host.expectMessage(c.refusal);
            d.PlayedInBoxClick();
            host.verifyAllConsumed();
            EXPECT_EQ(d.playedInItem(), *c.refusal ? 3 : 2) << c.gameTypeItem;
        }
        // "Dispenser only" chosen for pull-tabs stands; another family chosen after it is answered
        // the same way, and the focus goes on to "&Begin".
        d.GameTypeItems[0]->click();
        d.PlayedInItems[2]->click();
        EXPECT_EQ(d.playedInItem(), 2);
        d.MonthBox->setFocus();
        host.expectMessage("Tipboards and Dispensers, not yet!    Let's find ANY!");
        d.GameTypeItems[1]->click();
        host.verifyAllConsumed();
        EXPECT_EQ(d.playedInItem(), 3);
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
    });
}

TEST_F(B2Windows, MonthsAreCheckedAndSetThePeriod) {
    addDeal("1", {{"DATE_CLOSE", "01/31/2024"}});
    addDeal("2", {{"DATE_CLOSE", "02/01/2024"}});
    dialog([&](TSchedBFrm& d) {
        d.MonthBox->setCurrentIndex(10);
        d.YearBox->setValue(2023);
        d.Months->setText("x");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        EXPECT_FALSE(d.MonthsExit());
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtnClick();  // refused: no window
        d.Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtnClick();
        d.Months->setText("3");
        host.expectModal("TSchedB2Frm", [&](ui::Form& f) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(w.mThisMon1st, core::Date::fromYmd(2023, 11, 1));
            EXPECT_EQ(w.mNextMon1st, core::Date::fromYmd(2024, 2, 1));
            EXPECT_EQ(w.mThisMonEnd, core::Date::fromYmd(2024, 1, 31));
            EXPECT_EQ(f.caption(), " Schedule B-2   for ALL OPERATIONS PULLTAB GAMES FOR 3 MONTHS FROM November 2023");
            EXPECT_EQ(w.dealCount(), 1);  // closed 01/31, not 02/01
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
}

TEST_F(B2Windows, NextSiteWalksTheActiveSitesAndClosesAfterTheLast) {
    addDeal("1");
    addDeal("2", {{"SITE", "003"}, {"DATE_CLOSE", "03/20/2024"}});
    addDeal("3", {{"SITE", "002"}});  // inactive site: never reached
    dialog([&](TSchedBFrm& d) {
        march(d);
        host.expectModal("TSchedB2Frm", [&](ui::Form& f) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(text(w.NowSite), "001");
            w.NextSiteBtn->click();
            EXPECT_EQ(text(w.NowSite), "003");
            EXPECT_EQ(text(w.NowName), "Legion Post");
            EXPECT_EQ(w.SiteType->text().toStdString(), "Site Type: Machines only");
            EXPECT_EQ(text(w.Count), "1");
            host.expectMessage("THIS IS THE LAST OF THE ACTIVE SITES.");
            w.NextSiteBtn->click();
            EXPECT_FALSE(f.isShowingModal() && f.modalResult() == ui::mrNone);
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
    EXPECT_EQ(reg.SchedB2Frm->modalResult(), ui::mrOk);
}

TEST_F(B2Windows, DoubleClickOpensTheDealEditorOnTheRowAndRebuildsTheList) {
    addDeal("     501", {{"MANF_FORM", "CD-2"}, {"DATE_CLOSE", "03/03/2024"}, {"UNSOLD_TIC", "0"},
                          {"TAX_PRIZES", "350"}, {"AMOUNT_DEP", "150"}});
    addDeal("     500");
    dialog([&](TSchedBFrm& d) {
        march(d);
        d.ForSiteOne->setChecked(true);
        d.Site->setText("1");
        d.SiteExit();
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            TSchedB2Frm& w = *reg.SchedB2Frm;
            EXPECT_EQ(w.dealCount(), 2);
            dbf::Table& way = reg.dmForm->WayOut;
            way.first();
            way.next();  // the AB-1 deal, closed 03/10
            host.expectModal("TEditDealFrm", [&](ui::Form&) {
                TEditDealFrm& e = *reg.EditDealFrm;
                EXPECT_EQ(text(e.MfgForm), "AB-1");
                EXPECT_TRUE(w.mFromB2);
                e.Deposit->setText("500.00");
                emit e.Deposit->textEdited("500.00");
                e.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            host.expectMessage("REMINDER: IS THE DEPOSIT IN THE CHECK-REGISTER OK?");
            emit w.WayGrid->doubleClicked(w.WayGrid->model()->index(1, 0));
            EXPECT_FALSE(w.mFromB2);
            // The list was built again from the edited deal: 500 - 488 and CD-2's 150 - 150.
            EXPECT_EQ(text(w.Count), "2");
            EXPECT_EQ(text(w.LSTotal), "12.00");
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
    });
}

}  // namespace
