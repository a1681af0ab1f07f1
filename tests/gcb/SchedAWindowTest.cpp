// The LG100A window driven as a person would from the menu: the proposals and the sites counted at
// activation, one site typed or picked, the all-sites display one site per "&Begin", the two parts,
// lines 25 and 26 written as the start-bank and game-loss records, a run of months, printing one site
// or every site, and a month printed to a PDF file and read back as text.
#include <gtest/gtest.h>

#include <map>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "data/MonthEnd.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "gcb/SchedA1Frm.h"
#include "gcb/SchedA2Frm.h"
#include "gcb/SchedAFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform_print/RunCommand.h"
#include "session/MainWindow.h"
#include "platform/ui/Widgets.h"
#include "support/ButtonKeys.h"
#include "support/PrintChoice.h"
#include "taxreturn/G1Fixture.h"

using core::Amount;
using core::Date;

namespace {

std::string text(const QLineEdit* e) { return e->text().toStdString(); }
std::string text(const QLabel* l) { return l->text().toStdString(); }
int modal(int r) { return r; }

// With TAVRINO_SHOTS naming a folder, a picture of the window as it stands is kept there.
void keepPicture(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("TAVRINO_SHOTS");
    if (!folder.isEmpty()) w.grab().save(folder + "/" + name + ".png");
}

// Lays `window` out and expects each shown control of kind W where an earlier call in `placed` found it.
template <class W>
void expectInPlace(QWidget& window, std::map<std::string, QRect>& placed) {
    QCoreApplication::processEvents();
    window.layout()->activate();
    for (W* w : window.findChildren<W*>()) {
        if (w->objectName().isEmpty() || w->isHidden()) continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const auto [was, first] = placed.emplace(w->objectName().toStdString(), at);
        if (!first) {
            EXPECT_EQ(was->second, at) << was->first;
        }
    }
}

class SchedAWindow : public g1test::G1Fixture {
protected:
    void SetUp() override {
        G1Fixture::SetUp();
        main->mOrgLic = "12345";
    }
    void setSite(const std::string& site, const char* field, const std::string& value) {
        dbf::Table& t = dm->SiteInfo;
        t.setFiltered(false);
        t.open();
        bool found = false;
        for (t.first(); !t.eof(); t.next())
            if (data::SITEINFO::SITE.get(t) == site) {
                data::RecordEdit edit(t, data::RecordEdit::Edit);
                t.field(field).setString(value);
                edit.post();
                found = true;
            }
        t.close();
        EXPECT_TRUE(found) << site;
    }
    // The dialog opened from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedAFrm&)>& drive) {
        host.expectModal("TSchedAFrm", [&](ui::Form&) {
            drive(*reg.SchedAFrm);
            return modal(ui::mrCancel);
        });
        main->MenuSchedAClick();
        host.verifyAllConsumed();
    }
    static void period(TSchedAFrm& d, int month, int year, int months = 1) {
        d.MonthBox->setCurrentIndex(month - 1);
        d.YearBox->setValue(year);
        d.Months->setText(QString::number(months));
    }
    static void oneSite(TSchedAFrm& d, const char* site) {
        d.ForSiteOne->setChecked(true);
        d.ForSiteBoxClick();
        d.Site->setText(site);
        d.SiteExit();
    }
    // "&Begin" with part 1 driven by `part1`.
    void begin(TSchedAFrm& d, const std::function<void(TSchedA1Frm&)>& part1) {
        host.expectModal("TSchedA1Frm", [&](ui::Form&) {
            part1(*reg.SchedA1Frm);
            return modal(ui::mrCancel);
        });
        d.BeginBtnClick();
    }
    // From part 1 to part 2, `drive` working there.
    void toPart2(TSchedA1Frm& p1, const std::function<void(TSchedA2Frm&)>& drive) {
        host.expectModal("TSchedA2Frm", [&](ui::Form&) {
            drive(*reg.SchedA2Frm);
            return modal(ui::mrCancel);
        });
        p1.GoPart2BtnClick();
    }
    void saveG1(const char* monthEnd) {
        dm->Spreader.open();
        datatest::appendRecord(dm->Spreader, {{"MONTH", monthEnd}, {"RECDATE", "04/05/2024"}, {"M34", "1000"},
                                              {"M20", "100"}});
        dm->Spreader.close();
    }
    // Tabs through a part 2 box, typing `typed` (nothing typed when empty).
    static void tabThrough(TSchedA2Frm& p2, QLineEdit* box, const char* typed) {
        if (box == p2.Ln25A) p2.Ln25AEnter();
        else p2.Ln25BEnter();
        if (*typed) box->setText(typed);
        if (box == p2.Ln25A) p2.Ln25AExit();
        else p2.Ln25BExit();
    }
    // Every site printed from the dialog without stopping between sites: the pages of the one job.
    std::vector<std::string> printEverySiteWithoutStopping(TSchedAFrm& d) {
        host.jobs.clear();
        host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", ui::Answer::No);
        host.expectPrint(std::string());
        host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
        d.BeginBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(host.jobs.size(), 1u);
        std::vector<std::string> pages;
        for (const auto& job : host.jobs)
            for (int i = 0; i < job->pageCount(); ++i) pages.push_back(job->pageText(i));
        return pages;
    }
};

TEST_F(SchedAWindow, OpenedInJanuaryProposesDecemberOfTheYearBefore) {
    reg.SchedAFrm->clock = [] { return Date::fromYmd(2027, 1, 15); };
    setSite("001", "SITE_BINGO", "T");
    dialog([&](TSchedAFrm& d) {
        EXPECT_EQ(d.MonthBox->currentText().toStdString(), "December");
        EXPECT_EQ(d.YearBox->value(), 2026);
        EXPECT_EQ(text(d.Months), "1");
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.NextSite->isHidden());
        EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
        EXPECT_TRUE(d.mFromMainCopy);
        EXPECT_EQ(d.mOrgName, "Lakeside Lions");
        EXPECT_EQ(d.mBingSites, 1);
    });
}

// "Amended" and "include date printed" go with Print only: back on Display they are cleared and
// disabled.
TEST_F(SchedAWindow, AmendedAndDatePrintedGoWithPrintOnly) {
    dialog([&](TSchedAFrm& d) {
        testsupport::expectPrintOnlyBoxes(d.DisplayItem, d.PrintItem, [&] { d.DisplayBoxClick(); },
                                          {d.AmendedBox, d.PrintDateBox});
    });
}

// The sites that share the organization's amounts: active, after the organization record, not
// Specific Expenses sites, whether or not the organization record itself is marked active.
TEST_F(SchedAWindow, SitesSharingTheOrganizationsAmountsAreCountedAtActivation) {
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, const char*, std::string>> changes;
        int count;
        bool excludeOne;
        const char* message;
        bool focusOnExit;  // else on the month
    };
    const Case cases[] = {
        {"two active sites", {}, 2, false, nullptr, false},
        {"organization marked active", {{"000", "SITE_ACT", "T"}}, 2, false, nullptr, false},
        {"one Specific Expenses site", {{"003", "TEST1", "T"}}, 1, true, nullptr, false},
        {"no active site", {{"001", "SITE_ACT", "F"}, {"003", "SITE_ACT", "F"}}, 0, false,
         "NO SITEs ARE LISTED AS 'ACTIVE'.", false},
        {"only Specific Expenses sites", {{"001", "SITE_ACT", "F"}, {"003", "TEST1", "T"}}, 0, true,
         "ALL SITEs AS 'Specific Expenses' IS GENERALLY NOT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [site, field, value] : c.changes) setSite(site, field, value);
        if (c.message) host.expectMessage(c.message);
        dialog([&](TSchedAFrm& d) {
            EXPECT_EQ(d.mSiteCount, c.count);
            EXPECT_EQ(d.mExcludeOne, c.excludeOne);
            EXPECT_EQ(d.focusWidget(), c.focusOnExit ? static_cast<QWidget*>(d.CancelBtn) : d.MonthBox);
        });
        for (const auto& [site, field, value] : c.changes)
            setSite(site, field, std::string(field) == "TEST1" ? "F" : site == "000" ? "F" : "T");
    }
}

// A new organization before its record is added: the dialog tells there is no active site and keeps
// no organization's name from an opening before.
TEST_F(SchedAWindow, WithoutTheOrganizationRecordNoNameIsKept) {
    dialog([&](TSchedAFrm& d) { EXPECT_EQ(d.mOrgName, "Lakeside Lions"); });
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    host.expectMessage("NO SITEs ARE LISTED AS 'ACTIVE'.");
    dialog([&](TSchedAFrm& d) {
        EXPECT_EQ(d.mOrgName, "");
        EXPECT_EQ(d.mSiteCount, 0);
    });
}

// Other windows may leave the tables the LG100A reads open, filtered or in another order: closing the
// dialog closes them with their filters off and the invoices back in date order, for the next window.
TEST_F(SchedAWindow, ClosingLeavesItsTablesClosedUnfilteredAndTheInvoicesInDateOrder) {
    const std::vector<dbf::Table*> tables = {&dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info, &dm->GameInfo};
    dm->mTestType = 2;  // the bingo sites only: not the organization's record
    for (dbf::Table* t : tables) {
        t->open();
        t->setFiltered(true);
    }
    dm->Inv_Info.setIndexName("INVOICE");
    dm->FlagNote.open();
    dialog([&](TSchedAFrm& d) { EXPECT_EQ(d.mSiteCount, 2); });
    expectTablesLeftForTheNextWindow(tables);
}

TEST_F(SchedAWindow, OneSiteIsPaddedAndTheOrganizationPickedSwitchesBackToAllSites) {
    setSite("000", "SITE_ACT", "T");  // listed by the picker
    dialog([&](TSchedAFrm& d) {
        oneSite(d, "7");
        EXPECT_FALSE(d.Site->isHidden());
        EXPECT_EQ(text(d.Site), "007");
        EXPECT_EQ(d.mTestSite, "007");
        d.Site->setText("");
        d.SiteExit();
        EXPECT_EQ(text(d.Site), "000");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
            dm->SiteInfo.setFiltered(false);
            EXPECT_TRUE(dm->SiteInfo.locate("SITE", "000"));
            reg.SelSiteNumFrm->SelectBtnClick();
            return modal(ui::mrOk);
        });
        d.SiteBtnClick();
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
        // A site not on file, then an inactive one whose question is cancelled: nothing computed.
        oneSite(d, "9");
        host.expectMessage("SITE/PREMISE NOT FOUND!");
        d.BeginBtnClick();
        oneSite(d, "2");
        host.expectMessage("BECAUSE THE SITE/PREMISE IS NOT 'ACTIVE'", ui::Answer::Cancel);
        d.BeginBtnClick();
        EXPECT_EQ(host.modalWindows().size(), 2u);  // the dialog and the picker: no part shown
        // A site typed in full and "&Begin" pressed by its key, the box not left: that site is shown.
        d.Site->setText("003");
        begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "003"); });
    });
}

// The dialog worked with the mouse and keys: the month chosen, Display or Print and the print boxes
// send the focus to "&Begin"; "  One  Site" shows the site box with its "?" and focuses it, "All Active
// Sites" hides them; the site is padded as the box is left; "?" opens the picker on the site typed, and
// a picker cancelled changes nothing; Enter moves on and presses no button; "&Begin" runs; "E&xit"
// puts Display back, hides the site box and closes.
TEST_F(SchedAWindow, TheDialogsControlsAsPressed) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_TRUE(d.SiteLab->isHidden());
        EXPECT_EQ(ui::typedWidthOf(d.Months), 2);
        EXPECT_EQ(ui::typedWidthOf(d.Site), 3);
        QTest::keyClick(d.MonthBox, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.YearBox);
        d.MonthBox->setFocus();
        d.MonthBox->setCurrentIndex(2);
        emit d.MonthBox->activated(2);
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.YearBox->setValue(2024);
        d.MonthBox->setFocus();
        d.PrintItem->click();
        EXPECT_TRUE(d.AmendedBox->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        for (QCheckBox* box : {d.AmendedBox, d.PrintDateBox}) {
            d.MonthBox->setFocus();
            box->click();
            EXPECT_EQ(d.focusWidget(), d.BeginBtn) << box->objectName().toStdString();
        }
        d.DisplayItem->click();
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.AmendedBox->isChecked());

        // The months box: the arrows step it, a count outside 1 to 12 is told as the box is left.
        d.MonthsUp->click();
        EXPECT_EQ(text(d.Months), "2");
        d.MonthsDn->click();
        EXPECT_EQ(text(d.Months), "1");
        d.Months->setFocus(Qt::TabFocusReason);
        d.Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        d.BeginBtn->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(text(d.Months), "1");

        d.ForSiteOne->click();
        EXPECT_FALSE(d.Site->isHidden());
        EXPECT_FALSE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.Site);
        d.Site->setText("3");
        QTest::keyClick(d.Site, Qt::Key_Return);  // left by Enter: padded
        EXPECT_NE(d.focusWidget(), d.Site);
        EXPECT_EQ(text(d.Site), "003");
        EXPECT_EQ(d.mTestSite, "003");
        d.ForSiteAll->click();
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.ForSiteOne->click();
        d.Site->setText("1");
        d.BeginBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(d.Site), "001");

        // "?" on site 001 typed: the picker opens on it; 003 chosen there is the one site.
        d.Site->setText("001");
        d.Site->setFocus();
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
            EXPECT_EQ(data::SITEINFO::SITE.get(dm->SiteInfo), "001");
            EXPECT_TRUE(dm->SiteInfo.locate("SITE", "003"));
            reg.SelSiteNumFrm->SelectBtnClick();
            return modal(ui::mrOk);
        });
        d.SiteBtn->click();
        EXPECT_EQ(text(d.Site), "003");
        EXPECT_EQ(d.mTestSite, "003");
        EXPECT_TRUE(d.ForSiteOne->isChecked());
        EXPECT_FALSE(d.SiteBtn->isHidden());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
            reg.SelSiteNumFrm->CancelBtnClick();
            return modal(ui::mrCancel);
        });
        d.SiteBtn->click();
        EXPECT_EQ(text(d.Site), "003");
        EXPECT_EQ(d.mTestSite, "003");

        test::expectButtonKeysMoveOn(d, {d.BeginBtn, d.CancelBtn});
        host.expectModal("TSchedA1Frm", [&](ui::Form&) {
            EXPECT_EQ(text(reg.SchedA1Frm->Site), "003");
            EXPECT_EQ(text(reg.SchedA1Frm->Month), "March");
            return modal(ui::mrCancel);
        });
        d.BeginBtn->click();
        host.verifyAllConsumed();

        d.PrintItem->click();
        d.CancelBtn->click();
        EXPECT_EQ(d.modalResult(), ui::mrCancel);
        EXPECT_TRUE(d.DisplayItem->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
    });
}

// Opened again after an all-sites display left half way and other choices made, the dialog starts
// afresh: "&Begin", no next site, one month (also what a refused count gives back), all sites with the
// site box hidden, the print boxes off on Display; "&Begin" starts again at the first active site.
// Entering the month or the year box during an all-sites display starts it again too, and so does
// choosing Display or "All Active Sites" again.
TEST_F(SchedAWindow, OpenedAgainTheDialogStartsAfresh) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedA1Frm& p1) { p1.ExitBtnClick(); });
        for (QWidget* entered : {static_cast<QWidget*>(d.MonthBox), static_cast<QWidget*>(d.YearBox)}) {
            SCOPED_TRACE(entered->objectName().toStdString());
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Next Site");
            EXPECT_FALSE(d.SiteLab->isHidden());
            d.activateWindow();  // back from the part, as the person clicks into the dialog
            QCoreApplication::processEvents();
            d.BeginBtn->setFocus();
            entered->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
            EXPECT_TRUE(d.NextSite->isHidden());
            EXPECT_TRUE(d.SiteLab->isHidden());
            begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "001"); });
        }
        // Display or "All Active Sites" chosen again starts it again too.
        for (QRadioButton* chosen : {d.DisplayItem, d.ForSiteAll}) {
            SCOPED_TRACE(chosen->objectName().toStdString());
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Next Site");
            chosen->click();
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
            EXPECT_TRUE(d.NextSite->isHidden());
            EXPECT_TRUE(d.SiteLab->isHidden());
            begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "001"); });
        }
        EXPECT_EQ(text(d.NextSite), "003");  // left at 001
        d.Months->setText("3");
        EXPECT_TRUE(d.MonthsExit());
        d.CancelBtn->click();
    });
    dialog([&](TSchedAFrm& d) {
        EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
        EXPECT_TRUE(d.NextSite->isHidden());
        EXPECT_TRUE(d.SiteLab->isHidden());
        EXPECT_EQ(text(d.Months), "1");
        d.Months->setText("x");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        EXPECT_FALSE(d.MonthsExit());
        EXPECT_EQ(text(d.Months), "1");
        period(d, 3, 2024);
        begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "001"); });
        d.PrintItem->click();
        d.AmendedBox->click();
        d.CancelBtn->click();  // Display again, the print boxes as they were
    });
    dialog([&](TSchedAFrm& d) {
        EXPECT_EQ(d.focusWidget(), d.MonthBox);  // left on "&Begin" last time
        EXPECT_TRUE(d.DisplayItem->isChecked());
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.PrintDateBox->isEnabled());
        oneSite(d, "3");
        d.close();  // by the close box: no "E&xit" to hide the site box
    });
    dialog([&](TSchedAFrm& d) {
        EXPECT_TRUE(d.ForSiteAll->isChecked());
        EXPECT_TRUE(d.Site->isHidden());
        EXPECT_TRUE(d.SiteBtn->isHidden());
    });
    // Every active site a Specific Expenses site: the dialog opens with the focus on "E&xit", and still
    // starts afresh.
    setSite("001", "TEST1", "T");
    setSite("003", "TEST1", "T");
    for (const char* first : {"001", "001"}) {
        host.expectMessage("ALL SITEs AS 'Specific Expenses' IS GENERALLY NOT");
        dialog([&](TSchedAFrm& d) {
            EXPECT_EQ(d.focusWidget(), d.CancelBtn);
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
            EXPECT_TRUE(d.NextSite->isHidden());
            EXPECT_TRUE(d.SiteLab->isHidden());
            period(d, 3, 2024);
            begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), first); });
            EXPECT_EQ(text(d.NextSite), "003");
            d.CancelBtn->click();
        });
    }
}

TEST_F(SchedAWindow, MonthsOutsideOneToTwelveAreRefusedAndTheTextBeforeReturns) {
    dialog([&](TSchedAFrm& d) {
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
        EXPECT_EQ(host.modalWindows().size(), 1u);
    });
}

TEST_F(SchedAWindow, AllSitesShownOneSitePerBegin) {
    setSite("002", "SITE_ACT", "T");
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        // Where every control stands and how big it is, but the site box with its "?" and the next
        // site with its label, which show and hide in room kept for them.
        const auto placeOf = [&](QWidget* w) {
            QCoreApplication::processEvents();
            d.layout()->activate();
            const QPoint at = w->mapTo(&d, QPoint());
            return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(w->width()) + "x" +
                   std::to_string(w->height());
        };
        std::vector<std::pair<QWidget*, std::string>> places;
        for (QWidget* w : d.findChildren<QWidget*>())
            if (!w->isWindow() && w != d.Site && w != d.SiteBtn && w != d.NextSite && w != d.SiteLab)
                places.emplace_back(w, placeOf(w));
        const auto nothingMoved = [&](const char* after) {
            for (const auto& [w, at] : places)
                EXPECT_EQ(placeOf(w), at) << w->objectName().toStdString() << " moved, " << after;
        };
        d.ForSiteOne->click();
        nothingMoved("the site box shown");
        d.Site->setText("003");
        d.ForSiteAll->click();
        const auto showsSite = [&](const char* site, const char* next) {
            begin(d, [&](TSchedA1Frm& p1) {
                EXPECT_EQ(text(p1.Site), site);
                EXPECT_FALSE(p1.NextSiteBtn->isHidden());
                p1.ExitBtnClick();
            });
            EXPECT_EQ(text(d.NextSite), next);
        };
        showsSite("001", "002");
        EXPECT_EQ(text(d.Site), "000");  // all sites
        EXPECT_FALSE(d.NextSite->isHidden());
        EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Next Site");
        nothingMoved("the next site shown and the button's caption changed");
        showsSite("002", "003");
        EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Next Site");
        begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "003"); });
        EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
        EXPECT_TRUE(d.NextSite->isHidden());
        EXPECT_EQ(text(d.Site), "000");
        // "Next Site" in part 2 moves straight on to the next site; a changed month starts again.
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(text(p1.Site), "001");
            toPart2(p1, [&](TSchedA2Frm& p2) {
                host.expectModal("TSchedA1Frm", [&](ui::Form&) {
                    EXPECT_EQ(text(reg.SchedA1Frm->Site), "002");
                    return modal(ui::mrCancel);
                });
                p2.NextSiteBtnClick();
            });
        });
        EXPECT_EQ(text(d.NextSite), "003");
        d.MonthBoxClick();
        EXPECT_TRUE(d.NextSite->isHidden());
        begin(d, [&](TSchedA1Frm& p1) { EXPECT_EQ(text(p1.Site), "001"); });
    });
}

TEST_F(SchedAWindow, OneMonthShowsBothPartsWithTheirLinesAndLabels) {
    setSite("001", "LEASEDSITE", "T");
    addDeal("1", {{"GAME_TYPE", "10"}});  // booth pull-tabs: gross 1988, prizes 1500, deposit 480
    addCheck(" K", "03/10/2024", "90", {{"SITE", "000"}});
    addCheck("2X", "03/08/2024", "100");  // an exempt raffle
    addCheck("2B", "03/08/2024", "60");
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(p1.caption(), " LG100 A                             " + std::string(100, ' ') + "Part 1 of 2");
            EXPECT_EQ(text(p1.Month), "March");
            EXPECT_EQ(text(p1.Year), "2024");
            EXPECT_EQ(text(p1.SiteName), "Corner Bar");
            EXPECT_EQ(text(p1.OpTypesLab), "[x]Booth [x]Bar-Op [  ]Machine(s)");
            EXPECT_EQ(text(p1.LeasedLab), "[x] Leased");
            EXPECT_EQ(text(p1.Ln08A), "1988.00");
            EXPECT_EQ(text(p1.Ln08C), "488.00");
            EXPECT_EQ(text(p1.Pulls), "1");
            EXPECT_FALSE(p1.ExemptLab->isHidden());
            EXPECT_TRUE(p1.Tips->isHidden());
            EXPECT_TRUE(p1.NextSiteBtn->isHidden());
            keepPicture(d, "lg100a-dialog");
            keepPicture(p1, "lg100a-part1");
            host.expectMessage("All BINGO ENTRIES or CORRECTIONS");
            p1.BingoEnter();
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_EQ(p2.caption(), " LG100-A" + std::string(100, ' ') + "Part 2 of 2");
                EXPECT_EQ(text(p2.LnK), "45.00");
                EXPECT_EQ(text(p2.LnL), "8.00");
                EXPECT_EQ(text(p2.Ln24), "53.00");
                EXPECT_EQ(text(p2.Line29Lab),
                          "29: Net Profit after-taxes [11C - 24 - (52.80)*] for this month . . . . . . . . . . . . . .");
                EXPECT_EQ(text(p2.Ln26), "422.20");  // 528.00 - 52.80 - 53.00
                EXPECT_TRUE(p2.PrintBtn->isEnabled());
                EXPECT_FALSE(p2.LSDetailBtn->isHidden());
                EXPECT_TRUE(p2.Save26Btn->isHidden());
                EXPECT_EQ(ui::typedWidthOf(p2.Ln25A), 12);  // the start banks and line 26 take twelve characters
                EXPECT_EQ(ui::typedWidthOf(p2.Ln25B), 12);
                keepPicture(p2, "lg100a-part2");
                host.expectMessage("THE 'LOSS' GAME COUNT IS 0");
                p2.LossBtnClick();
                host.expectMessage("BOOTH-OP          =  8.00");
                p2.LSDetailBtnClick();
                p2.GoPart1BtnClick();
            });
            EXPECT_TRUE(d.mRepeat);  // back in part 1
            p1.ExitBtnClick();
        });
        EXPECT_FALSE(d.mRepeat);
    });
}

TEST(SchedAPartOne, TheOperationTypesOfEveryKindOfSite) {
    const struct {
        bool booth, barOp, machine;
        const char* shown;
    } cases[] = {
        {true, false, false, "[x]Booth [  ]Bar-Op [  ]Machine(s)"},
        {true, true, false, "[x]Booth [x]Bar-Op [  ]Machine(s)"},
        {true, false, true, "[x]Booth [  ]Bar-Op [x]Machine(s)"},
        {false, true, false, "[  ]Booth[ x]Bar-Op [  ]Machine(s)"},
        {false, true, true, "[  ]Booth [x]Bar-Op [x]Machine(s)"},
        {false, false, true, "[  ]Booth [  ]Bar-Op [x] Machine(s)"},
        {false, false, false, "[  ]Booth [  ] Bar-Op [  ]Machine(s)"},
        {true, true, true, "[x]Booth [x]Bar-Op [x]Machine(s)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gcb::operationTypes(c.booth, c.barOp, c.machine), c.shown)
            << c.booth << c.barOp << c.machine;
}

// Every line's A, B and C amounts stand in their own boxes ("######0.00;(######0.00)"); a game count
// shows only when there are games of its kind (raffles: one or more); "[x] Exempt" only with an exempt
// raffle; the inventory not assigned to a site has its own name and note. Shown, nothing in the window
// moves whichever counts and operation types it shows.
TEST_F(SchedAWindow, PartOneShowsEachLineInItsBoxesAndOnlyTheCountsOfGamesPlayed) {
    TSchedAFrm& a = *reg.SchedAFrm;
    TSchedA1Frm& p1 = *reg.SchedA1Frm;
    const std::pair<QLineEdit*, Amount*> lines[] = {
        {p1.Ln08A, &a.m8A},   {p1.Ln08B, &a.m8B},   {p1.Ln08C, &a.m8C},   {p1.Ln09A, &a.m9A},
        {p1.Ln09B, &a.m9B},   {p1.Ln09C, &a.m9C},   {p1.Ln01A, &a.m1A},   {p1.Ln01B, &a.m1B},
        {p1.Ln01C, &a.m1C},   {p1.Ln06A, &a.m6A},   {p1.Ln06B, &a.m6B},   {p1.Ln06C, &a.m6C},
        {p1.Ln03A, &a.m3A},   {p1.Ln03B, &a.m3B},   {p1.Ln03C, &a.m3C},   {p1.Ln04A, &a.m3WTA},
        {p1.Ln04B, &a.m3WTB}, {p1.Ln04C, &a.m3WTC}, {p1.Ln02A, &a.m2A},   {p1.Ln02B, &a.m2B},
        {p1.Ln02C, &a.m2C},   {p1.Ln07A, &a.m7A},   {p1.Ln07B, &a.m7B},   {p1.Ln07C, &a.m7C},
        {p1.LnSBA, &a.mSBA},  {p1.LnSBB, &a.mSBB},  {p1.LnSBC, &a.mSBC},  {p1.Ln05A, &a.m5A},
        {p1.Ln05C, &a.m5C},   {p1.Ln10A, &a.m10A},  {p1.Ln10B, &a.m10B},  {p1.Ln10C, &a.m10C}};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        *lines[i].second = Amount::fromRaw(std::int64_t(i + 1) * 10'000'000 + 2'500);  // 1000.25, 2000.25, ...
    a.m5C = Amount::fromRaw(-12'345'000);  // a loss: (1234.50)
    QLabel* const counts[] = {p1.Pulls, p1.Pads, p1.WTPads, p1.Raffs, p1.Tips, p1.Sports};
    int* const games[] = {&a.mPTgame, &a.mWHgame, &a.mWTgame, &a.mRaffCnt, &a.mTBgame, &a.mSBgame};

    p1.show();
    std::map<std::string, QRect> placed;
    for (const int played : {1, 0}) {
        SCOPED_TRACE(played);
        for (int* g : games) *g = played;
        a.mSchedER = played == 1;
        a.mBoothSite = a.mBarOp = a.mMachine = played == 1;
        a.mLeased = false;
        a.mTestSite = "001";
        a.mSiteName = "Corner Bar";
        p1.FillFromA();
        expectInPlace<QWidget>(p1, placed);
        EXPECT_EQ(text(p1.OpTypesLab), played ? "[x]Booth [x]Bar-Op [x]Machine(s)" : "[  ]Booth [  ] Bar-Op [  ]Machine(s)");
        for (std::size_t i = 0; i < std::size(lines); ++i)
            EXPECT_EQ(text(lines[i].first),
                      lines[i].first == p1.Ln05C ? std::string("(1234.50)") : std::to_string(1000 * (i + 1)) + ".25")
                << lines[i].first->objectName().toStdString();
        for (QLabel* count : counts) {
            EXPECT_EQ(count->isHidden(), played == 0) << count->objectName().toStdString();
            EXPECT_EQ(text(count), std::to_string(played)) << count->objectName().toStdString();
        }
        EXPECT_EQ(p1.ExemptLab->isHidden(), played == 0);
        EXPECT_EQ(text(p1.LeasedLab), "[ ] Leased");
        EXPECT_EQ(text(p1.SiteName), "Corner Bar");
        EXPECT_EQ(text(p1.NoteLab), "Note: The line numbers are different from Form-G1.");
    }
    p1.hide();
    a.mTestSite = "000";
    p1.FillFromA();
    EXPECT_EQ(text(p1.SiteName), "INVENTORY not assigned TO-SITEs");
    EXPECT_EQ(text(p1.NoteLab), "or INVOICE DATE is before & TO-SITE DATE is after the first ...");
}

// Part 1's own buttons as pressed: "Next Site" leaves for the next site's part 1 (which starts with
// neither "Next Site" nor a move on pending, and with the focus on "&Go to Part 2" again), "E&xit"
// ends the display there; either "Go to Part 2" shows part 2, and back from it part 1 stays open with
// the focus on "&Go to Part 2". Entering a bingo box tells where bingo is corrected and moves to
// "E&xit".
TEST_F(SchedAWindow, PartOnesButtonsAndBingoBoxesAsPressed) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        TSchedA1Frm& p1 = *reg.SchedA1Frm;
        host.expectModal("TSchedA1Frm", [&](ui::Form&) {
            EXPECT_EQ(text(p1.Site), "001");
            EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);
            for (QLineEdit* bingo : {p1.Ln01A, p1.Ln01B, p1.Ln01C, p1.Ln06A, p1.Ln06B, p1.Ln06C}) {
                SCOPED_TRACE(bingo->objectName().toStdString());
                host.expectMessage("All BINGO ENTRIES or CORRECTIONS");
                bingo->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(p1.focusWidget(), p1.ExitBtn);
                if (host.messages().empty()) {
                    ADD_FAILURE() << "no message";
                    continue;
                }
                EXPECT_EQ(host.messages().back().text,
                          "All BINGO ENTRIES or CORRECTIONS \n\rCAN BE MADE IN THE 'Financial' RECORDS.\n\rMISSING "
                          "SESSIONS CAN BE ADDED UNDER 'Activity'.\n\r\rCLICK 'OK' TO CONTINUE.");
            }
            host.expectModal("TSchedA1Frm", [&](ui::Form&) {
                EXPECT_EQ(text(p1.Site), "003");
                EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);  // though left on "E&xit" by the last site
                EXPECT_FALSE(d.mDoNextNow);
                EXPECT_FALSE(p1.mDoNextPart);
                p1.ExitBtn->click();
                EXPECT_EQ(p1.modalResult(), ui::mrCancel);
                return modal(ui::mrCancel);
            });
            p1.NextSiteBtn->click();
            EXPECT_EQ(p1.modalResult(), ui::mrCancel);
            return modal(ui::mrCancel);
        });
        d.BeginBtnClick();
        host.verifyAllConsumed();
        EXPECT_TRUE(d.NextSite->isHidden());  // 003 was the last site

        begin(d, [&](TSchedA1Frm&) {
            EXPECT_EQ(text(p1.Site), "001");
            for (QPushButton* go : {p1.GoPart2Btn2, p1.GoPart2Btn}) {
                SCOPED_TRACE(go->objectName().toStdString());
                p1.ExitBtn->setFocus();
                host.expectModal("TSchedA2Frm", [&](ui::Form&) {
                    reg.SchedA2Frm->GoPart1BtnClick();
                    return modal(ui::mrOk);
                });
                go->click();
                host.verifyAllConsumed();
                EXPECT_EQ(p1.modalResult(), ui::mrNone);
                EXPECT_EQ(p1.focusWidget(), p1.GoPart2Btn);
                EXPECT_FALSE(d.mDoNextNow);
            }
            p1.ExitBtn->click();
        });
        EXPECT_EQ(text(d.NextSite), "003");  // ended at 001: no move on to the next site
        EXPECT_FALSE(d.mRepeat);
    });
}

TEST_F(SchedAWindow, WithoutASavedFormG1Line29IsRedAndTheSiteCannotBePrintedFromPart2) {
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            host.expectMessage("YOU MUST DISPLAY AND SAVE FORM-G1");
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_FALSE(p2.PrintBtn->isEnabled());
                EXPECT_NE(p2.Line29Lab->styleSheet().toStdString().find("red"), std::string::npos);
                p2.ExitBtnClick();
            });
        });
    });
}

TEST_F(SchedAWindow, Line25IsWrittenAsTheMonthsStartBankRecordEachTimeItIsLeft) {
    saveG1("03/31/2024");
    // The month-end update's record of site 001; none yet for 003.
    dm->CheckInfo.open();
    data::upsertMonthEnd(dm->CheckInfo, data::monthEndRecord("87", "001", Date::fromYmd(2024, 3, 31), usd("150"),
                                                             "Site START-BANK Total", "Corner Bar", "12345"));
    dm->CheckInfo.close();
    const auto part2Of = [&](const char* site, const std::function<void(TSchedA2Frm&)>& drive) {
        dialog([&](TSchedAFrm& d) {
            period(d, 3, 2024);
            oneSite(d, site);
            begin(d, [&](TSchedA1Frm& p1) { toPart2(p1, drive); });
        });
    };
    const auto ofSite = [&](const char* site) {
        std::vector<std::tuple<std::string, std::string, Amount>> out;
        for (const auto& r : records("87", "03/31/2024"))
            if (std::get<0>(r) == site) out.push_back(r);
        return out;
    };
    part2Of("3", [&](TSchedA2Frm& p2) {
        host.expectMessage("\"12x\" IS NOT AN AMOUNT.");
        tabThrough(p2, p2.Ln25A, "12x");  // refused: nothing written
        EXPECT_EQ(text(p2.Ln25A), "0.00");
        p2.ExitBtnClick();
    });
    EXPECT_TRUE(ofSite("003").empty());
    part2Of("3", [&](TSchedA2Frm& p2) {
        tabThrough(p2, p2.Ln25A, "");  // unchanged, still written
        EXPECT_EQ(text(p2.Ln25A), "0.00");
        p2.ExitBtnClick();
    });
    ASSERT_EQ(ofSite("003").size(), 1u);
    EXPECT_EQ(std::get<1>(ofSite("003")[0]), "Start-Bank");
    EXPECT_EQ(std::get<2>(ofSite("003")[0]), Amount());
    part2Of("1", [&](TSchedA2Frm& p2) {
        EXPECT_EQ(text(p2.Ln25A), "150.00");
        tabThrough(p2, p2.Ln25B, "20");
        tabThrough(p2, p2.Ln25A, "175");
        EXPECT_EQ(text(p2.Ln25A), "175.00");
        EXPECT_EQ(text(p2.Ln25), "155.00");
        EXPECT_EQ(reg.SchedAFrm->mStartBanks, usd("175"));
        host.expectMessage("\"1.7.5\" IS NOT AN AMOUNT.");
        tabThrough(p2, p2.Ln25A, "1.7.5");
        EXPECT_EQ(text(p2.Ln25A), "175.00");
        p2.ExitBtnClick();
    });
    const auto now = ofSite("001");
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(std::get<1>(now[0]), "Site START-BANK Total");  // the month-end update's texts stay
    EXPECT_EQ(std::get<2>(now[0]), usd("175"));
    // A negative start bank is shown as the window shows amounts; left unchanged it stays so.
    part2Of("1", [&](TSchedA2Frm& p2) {
        tabThrough(p2, p2.Ln25A, "-12");
        EXPECT_EQ(text(p2.Ln25A), "-12.00");
        p2.ExitBtnClick();
    });
    part2Of("1", [&](TSchedA2Frm& p2) {
        EXPECT_EQ(text(p2.Ln25A), "(12.00)");
        tabThrough(p2, p2.Ln25A, "");
        EXPECT_EQ(text(p2.Ln25A), "(12.00)");
        EXPECT_EQ(text(p2.Ln25), "(12.00)");
        p2.ExitBtnClick();
    });
    EXPECT_EQ(std::get<2>(ofSite("001").at(0)), usd("-12"));
}

TEST_F(SchedAWindow, Line26IsNeverBelowZeroAndSave26CarriesItIntoNextMonth) {
    addDeal("1", {{"AMOUNT_DEP", "-25"}});  // a loss game: line 26 proposes 25.00
    saveG1("03/31/2024");
    saveG1("04/30/2024");
    const auto part2 = [&](int month, const std::function<void(TSchedA2Frm&)>& drive) {
        dialog([&](TSchedAFrm& d) {
            period(d, month, 2024);
            oneSite(d, "1");
            begin(d, [&](TSchedA1Frm& p1) { toPart2(p1, drive); });
        });
    };
    const auto saveLine26 = [&](const char* typed) {
        part2(3, [&](TSchedA2Frm& p2) {
            EXPECT_FALSE(p2.Save26Btn->isHidden());
            tabThrough(p2, p2.Ln25B, typed);
            p2.Save26BtnClick();
            EXPECT_FALSE(p2.SavedLab->isHidden());
            p2.ExitBtnClick();
        });
    };
    part2(3, [&](TSchedA2Frm& p2) {
        EXPECT_EQ(text(p2.Ln25B), "25.00");
        host.expectMessage("\"abc\" IS NOT AN AMOUNT.");
        tabThrough(p2, p2.Ln25B, "abc");
        EXPECT_EQ(text(p2.Ln25B), "25.00");
        tabThrough(p2, p2.Ln25B, "-5");
        EXPECT_EQ(text(p2.Ln25B), "0.00");
        EXPECT_EQ(text(p2.Ln25), "0.00");
        p2.ExitBtnClick();
    });
    EXPECT_TRUE(records("86", "04/01/2024").empty());  // leaving the box writes nothing
    saveLine26("7");
    part2(4, [&](TSchedA2Frm& p2) {
        EXPECT_EQ(reg.SchedAFrm->mLCDue, usd("7"));
        p2.ExitBtnClick();
    });
    saveLine26("-5");
    const auto saved = records("86", "04/01/2024");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(std::get<0>(saved[0]), "001");
    EXPECT_EQ(std::get<1>(saved[0]), "Previous Game-Loss Due");
    EXPECT_EQ(std::get<2>(saved[0]), Amount());
    part2(3, [&](TSchedA2Frm& p2) {
        EXPECT_EQ(text(p2.Ln25B), "0.00");  // the saved amount replaces the losses computed
        p2.ExitBtnClick();
    });
    part2(4, [&](TSchedA2Frm& p2) {
        EXPECT_EQ(reg.SchedAFrm->mLCDue, Amount());
        p2.ExitBtnClick();
    });
}

// "Ok Saved" stands after "Save" until a start-bank box is entered again or part 2 opens again; each
// button hands the focus on: the save to "E&xit", the long/short detail and its print to "&Go to
// Part 1". Line 26 typed where no loss was carried offers its save.
TEST_F(SchedAWindow, OkSavedStandsUntilABoxIsEnteredAndTheButtonsHandTheFocusOn) {
    saveG1("03/31/2024");
    addDeal("1");
    const auto part2 = [&](const std::function<void(TSchedA2Frm&)>& drive) {
        dialog([&](TSchedAFrm& d) {
            period(d, 3, 2024);
            oneSite(d, "1");
            begin(d, [&](TSchedA1Frm& p1) { toPart2(p1, drive); });
        });
    };
    part2([&](TSchedA2Frm& p2) {
        EXPECT_TRUE(p2.Save26Btn->isHidden());
        tabThrough(p2, p2.Ln25B, "12");
        EXPECT_FALSE(p2.Save26Btn->isHidden());
        for (QLineEdit* box : {p2.Ln25A, p2.Ln25B}) {
            SCOPED_TRACE(box->objectName().toStdString());
            p2.GoPart1Btn->setFocus();
            p2.Save26Btn->click();
            EXPECT_FALSE(p2.SavedLab->isHidden());
            EXPECT_EQ(p2.focusWidget(), p2.ExitBtn);
            if (box == p2.Ln25A) p2.Ln25AEnter();
            else p2.Ln25BEnter();
            EXPECT_TRUE(p2.SavedLab->isHidden());
            if (box == p2.Ln25A) p2.Ln25AExit();
            else p2.Ln25BExit();
        }
        p2.Save26BtnClick();
        p2.ExitBtn->setFocus();
        host.expectMessage("      PAPER BINGO       =  ");
        p2.LSDetailBtn->click();
        EXPECT_EQ(p2.focusWidget(), p2.GoPart1Btn);
        p2.ExitBtn->setFocus();
        host.expectPrint(std::string());
        host.expectMessage("PRINT INFORMATION COMPLETE.");
        p2.PrtLSbutton->click();
        EXPECT_EQ(p2.focusWidget(), p2.GoPart1Btn);
        EXPECT_FALSE(p2.SavedLab->isHidden());
        p2.ExitBtnClick();
    });
    EXPECT_EQ(std::get<2>(records("86", "04/01/2024").at(0)), usd("12"));
    part2([&](TSchedA2Frm& p2) {
        EXPECT_TRUE(p2.SavedLab->isHidden());
        p2.ExitBtnClick();
    });
}

TEST_F(SchedAWindow, ARunOfMonthsShowsThePeriodAndTheLastMonthsBanksAndInventory) {
    for (const char* end : {"03/31/2024", "04/30/2024", "05/31/2024"}) saveG1(end);
    addCheck("87", "03/31/2024", "100");
    addCheck("87", "05/31/2024", "300");
    addCheck("89", "04/30/2024", "70");  // May's beginning inventory
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024, 3);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(p1.caption(), " LG100 A FOR 3 MONTHS from" + std::string(100, ' ') + "Part 1 of 2");
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_EQ(p2.caption(), " LG100 A for 3 months from" + std::string(100, ' ') + "Part 2 of 2");
                EXPECT_TRUE(p2.LSDetailBtn->isHidden());
                EXPECT_NE(text(p2.Line29Lab).find(")*] for the period . . ."), std::string::npos);
                EXPECT_EQ(text(p2.Ln25A), "300.00");  // May's start banks and ending inventory
                EXPECT_EQ(text(p2.LnEndInv), "70.00");
                EXPECT_EQ(reg.SchedAFrm->mThisMon1st, Date::fromYmd(2024, 5, 1));
                p2.ExitBtnClick();
            });
        });
    });
    // A run over the year's end goes on into January of the next year.
    for (const char* end : {"12/31/2023", "01/31/2024"}) saveG1(end);
    addCheck("87", "01/31/2024", "250");
    dialog([&](TSchedAFrm& d) {
        period(d, 12, 2023, 2);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_EQ(text(p2.Ln25A), "250.00");  // January's start banks
                EXPECT_EQ(reg.SchedAFrm->mThisMon1st, Date::fromYmd(2024, 1, 1));
                p2.ExitBtnClick();
            });
        });
    });
}

TEST_F(SchedAWindow, PrintingEverySiteWithAStopBetweenSitesSkipsACancelledDialog) {
    setSite("002", "SITE_ACT", "T");
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->setChecked(true);
        d.DisplayBoxClick();
        EXPECT_TRUE(d.AmendedBox->isEnabled());
        host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", ui::Answer::Yes);
        host.expectPrint(std::string());
        host.expectPrint(std::nullopt);
        host.expectPrint(std::string());
        host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
        d.BeginBtnClick();
        EXPECT_TRUE(d.NextSite->isHidden());
    });
    ASSERT_EQ(host.jobs.size(), 2u);
    EXPECT_TRUE(host.jobs[0]->findText("Corner Bar", 0));
    EXPECT_TRUE(host.jobs[1]->findText("Legion Post", 0));
    for (const auto& job : host.jobs) EXPECT_EQ(job->pageCount(), 1);
}

TEST_F(SchedAWindow, PrintingEverySiteWithoutStoppingPutsEverySiteInTheOneJob) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->setChecked(true);
        d.DisplayBoxClick();
        d.AmendedBox->setChecked(true);
        host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", ui::Answer::No);
        host.expectPrint(std::string());
        host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
        d.BeginBtnClick();
    });
    ASSERT_EQ(host.jobs.size(), 1u);
    ASSERT_EQ(host.printJobs().size(), 1u);
    EXPECT_EQ(host.printJobs()[0].fileName, "LG100A-12345-03-2024.pdf");
    ASSERT_EQ(host.jobs[0]->pageCount(), 2);
    EXPECT_TRUE(host.jobs[0]->findText("Corner Bar", 0));
    EXPECT_TRUE(host.jobs[0]->findText("Legion Post", 1));
    EXPECT_TRUE(host.jobs[0]->findText("[x] Check if amended", 1));
}

TEST_F(SchedAWindow, PrintLg100aOnPart2EndsTheDisplayAndPrintsTheSite) {
    saveG1("03/31/2024");
    addDeal("1");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            toPart2(p1, [&](TSchedA2Frm& p2) {
                host.expectPrint(std::string());
                host.expectMessage("PRINT INFORMATION COMPLETE.");
                p2.PrtLSbuttonClick();
                host.expectPrint(std::string());
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
                p2.PrintBtnClick();
            });
        });
        EXPECT_FALSE(d.mRepeat);
    });
    ASSERT_EQ(host.jobs.size(), 2u);
    EXPECT_TRUE(host.jobs[0]->findText("LONG and/or SHORT REPORTED by 12345", 0));
    EXPECT_TRUE(host.jobs[1]->findText("Lawful Gambling Receipts and Expenses by Site", 0));
    EXPECT_EQ(reg.SchedAFrm->m24, reg.SchedAFrm->mA + reg.SchedAFrm->mK + reg.SchedAFrm->mL);
}

// A month worked by hand (site 001 sharing the organization's amounts with 003), printed to a PDF file
// through the real printer and read back as text.
TEST_F(SchedAWindow, AHandWorkedMonthPrintedToPdf) {
    addCheck(" K", "03/03/2024", "90", {{"SITE", "000"}});
    addCheck(" B", "03/04/2024", "200", {{"SITE", "001"}});
    addCheck("1A", "03/06/2024", "1000");
    addCheck("1B", "03/06/2024", "700");
    addCheck("1C", "03/06/2024", "290");
    addCheck("5A", "03/07/2024", "20", {{"SITE", "000"}});
    addCheck("5C", "03/07/2024", "8", {{"SITE", "997"}});
    addCheck("87", "03/20/2024", "150");
    addCheck("22", "03/30/2024", "40");
    addCheck("22", "03/30/2024", "10", {{"SITE", "R01"}});
    addCheck("89", "02/29/2024", "60");
    addCheck("89", "02/29/2024", "5", {{"SITE", "R01"}});
    addCheck("89", "03/01/2024", "15", {{"SITE", "R01"}});
    addInvoice("T-1", "03/05/2024", {{"SITE", "001"}, {"SLS_TAX", "6"}});
    addInvoice("T-2", "03/05/2024", {{"SITE", "000"}, {"SLS_TAX", "9"}});
    addDeal("1", {{"GAME_TYPE", "10"}, {"GAME_COST", "55"}});
    saveG1("03/31/2024");  // total tax 100.00 of 11C 1000.00
    host.mode = b2test::B2Host::Mode::Real;
    const std::string pdf = folder + "/lg100a.pdf";
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        oneSite(d, "1");
        d.PrintItem->setChecked(true);
        d.DisplayBoxClick();
        host.expectPrint(pdf);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        d.BeginBtnClick();
    });
    const TSchedAFrm& a = *reg.SchedAFrm;
    EXPECT_EQ(a.m10C, usd("802"));
    EXPECT_EQ(a.m24, usd("278"));
    EXPECT_EQ(a.mTaxShare, usd("80.2"));
    const std::string page = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"MINNESOTA GAMBLING CONTROL BOARD", "LG100A", "Lakeside Lions", "12345", "Corner Bar",
                          "March", "2024", "1988.00", "1500.00", "488.00", "1000.00", "700.00", "300.00",
                          "3002.00", "802.00", "45.00", "200.00", "18.00", "278.00", "150.00", "30.00",
                          "(80.20)", "443.80", "Qvd 07/18"})
        EXPECT_NE(page.find(s), std::string::npos) << s << "\n" << page;
    if (const char* keep = std::getenv("TAVRINO_SHOTS"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/lg100a.pdf", std::filesystem::copy_options::overwrite_existing);
}


// The row of a printed page that holds `label`, empty when none does.
std::string rowWith(const std::string& page, const std::string& label) {
    std::size_t at = page.find(label);
    if (at == std::string::npos) return {};
    const std::size_t from = page.rfind('\n', at);
    const std::size_t to = page.find('\n', at);
    return page.substr(from == std::string::npos ? 0 : from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

// Printing every site asks "SHOULD WE STOP BETWEEN SITEs?" only when more than one site shares the
// organization's amounts or a Specific Expenses site is among the active ones; Cancel prints nothing.
TEST_F(SchedAWindow, PrintingEverySiteAsksToStopOnlyWhenMoreThanOneSiteIsPrinted) {
    saveG1("03/31/2024");
    const struct Case {
        const char* name;
        std::vector<std::tuple<std::string, const char*, std::string>> changes;
        bool asked;
    } cases[] = {
        {"one active site", {{"003", "SITE_ACT", "F"}}, false},
        {"one site and a Specific Expenses site", {{"003", "TEST1", "T"}}, true},
        {"two sites", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [site, field, value] : c.changes) setSite(site, field, value);
        host.jobs.clear();
        dialog([&](TSchedAFrm& d) {
            period(d, 3, 2024);
            d.PrintItem->click();
            if (c.asked) {
                host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", ui::Answer::Cancel);
            } else {
                host.expectPrint(std::string());
                host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
            }
            d.BeginBtnClick();
            host.verifyAllConsumed();
        });
        EXPECT_EQ(host.jobs.size(), c.asked ? 0u : 1u);
        for (const auto& [site, field, value] : c.changes) setSite(site, field, std::string(field) == "TEST1" ? "F" : "T");
    }
}

// Every site printed is computed on its own (site 001's pull-tabs never reach 003's page) and, while it
// prints, stands in "Next" and in the batch printing's label. Stopping between sites, not stopping, and
// as batch form printing drives the window (no question, so a print dialog for every site again).
TEST_F(SchedAWindow, EverySitePrintedIsComputedOnItsOwnAndShownWhilePrinting) {
    addDeal("1");  // site 001: pull-tabs gross 1988.00, prizes 1500.00, net 488.00; 003 played nothing
    saveG1("03/31/2024");
    struct Shown {
        std::string site, next;
        bool nextShown, labelShown;
    };
    std::vector<Shown> shown;
    TSchedAFrm& a = *reg.SchedAFrm;
    a.showPrintingSite = [&](const std::string& site) {
        shown.push_back({site, text(a.NextSite), !a.NextSite->isHidden(), !a.SiteLab->isHidden()});
    };
    const auto expectPrinted = [&](const std::vector<std::string>& pages) {
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_NE(pages[0].find("Corner Bar"), std::string::npos);
        EXPECT_NE(rowWith(pages[0], "Paper Pulltabs").find("1988.00"), std::string::npos) << pages[0];
        EXPECT_NE(rowWith(pages[0], "Paper Pulltabs").find("488.00"), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find("Legion Post"), std::string::npos);
        EXPECT_EQ(pages[1].find("1988.00"), std::string::npos) << pages[1];
        EXPECT_EQ(pages[1].find("488.00"), std::string::npos) << pages[1];
        std::vector<std::string> sites;
        for (const Shown& s : shown) {
            EXPECT_EQ(s.next, s.site);
            EXPECT_TRUE(s.nextShown && s.labelShown) << s.site;
            if (sites.empty() || sites.back() != s.site) sites.push_back(s.site);
        }
        EXPECT_EQ(sites, (std::vector<std::string>{"001", "003"}));
        for (const auto& job : host.jobs) EXPECT_EQ(job->documentsEnded(), 1);
    };
    const auto pagesOf = [&] {
        std::vector<std::string> pages;
        for (const auto& job : host.jobs)
            for (int i = 0; i < job->pageCount(); ++i) pages.push_back(job->pageText(i));
        return pages;
    };
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->click();
        for (const ui::Answer stop : {ui::Answer::Yes, ui::Answer::No}) {
            SCOPED_TRACE(stop == ui::Answer::Yes ? "stopping" : "not stopping");
            shown.clear();
            host.jobs.clear();
            host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", stop);
            host.expectPrint(std::string());
            if (stop == ui::Answer::Yes) host.expectPrint(std::string());
            host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
            d.BeginBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(host.jobs.size(), stop == ui::Answer::Yes ? 2u : 1u);
            expectPrinted(pagesOf());
        }
        SCOPED_TRACE("as batch form printing");
        shown.clear();
        host.jobs.clear();
        d.mFromMainCopy = false;
        host.expectPrint(std::string());
        host.expectPrint(std::string());
        d.BeginBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(host.jobs.size(), 2u);
        expectPrinted(pagesOf());
    });
}

// Each printing of every site reads the records as they are then, and so does every display after it:
// a deal closed since the last printing, and the start banks typed in part 2.
TEST_F(SchedAWindow, AfterPrintingEverySiteTheRecordsAreReadAfresh) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->click();
        for (const bool dealClosed : {false, true}) {
            SCOPED_TRACE(dealClosed);
            if (dealClosed) addDeal("1");
            const std::vector<std::string> pages = printEverySiteWithoutStopping(d);
            ASSERT_EQ(pages.size(), 2u);
            EXPECT_EQ(rowWith(pages[0], "Paper Pulltabs").find("1988.00") != std::string::npos, dealClosed);
        }
        d.DisplayItem->click();
        oneSite(d, "1");
        for (const char* banks : {"175", "260"}) {
            begin(d, [&](TSchedA1Frm& p1) {
                EXPECT_EQ(text(p1.Ln08A), "1988.00");
                toPart2(p1, [&](TSchedA2Frm& p2) {
                    EXPECT_EQ(text(p2.Ln25A), banks == std::string("175") ? "0.00" : "175.00");
                    tabThrough(p2, p2.Ln25A, banks);
                    p2.ExitBtnClick();
                });
            });
        }
    });
}

// A print dialog cancelled prints nothing (for one site, or for every site after one dialog); a printer
// that stops prints nothing either and says so, whichever way the sites are printed, and its job is let
// go at once.
TEST_F(SchedAWindow, APrintCancelledOrStoppedPrintsNothing) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->click();
        host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", ui::Answer::No);
        host.expectPrint(std::nullopt);
        host.expectMessage("PRINTER INFORMATION, ALL SITEs, COMPLETE.");
        d.BeginBtnClick();
        host.verifyAllConsumed();
        oneSite(d, "1");
        host.expectPrint(std::nullopt);
        d.BeginBtnClick();
        host.verifyAllConsumed();
        EXPECT_TRUE(host.jobs.empty());

        host.mode = b2test::B2Host::Mode::Fail;
        const char* stopped = "NOTHING WAS PRINTED.\n\rthe printer stopped: out of paper";
        host.expectPrint(std::string());
        host.expectMessage(stopped);
        d.BeginBtnClick();
        host.verifyAllConsumed();
        // The stopped job is let go at once (a real printer withdraws it then), not held open until
        // the next print or the window's closing: only the host still holds its printer.
        ASSERT_FALSE(host.jobs.empty());
        EXPECT_EQ(host.jobs.back().use_count(), 1);
        d.ForSiteAll->click();
        for (const ui::Answer stop : {ui::Answer::Yes, ui::Answer::No}) {
            host.expectMessage("SHOULD WE STOP BETWEEN SITEs?", stop);
            host.expectPrint(std::string());
            host.expectMessage(stopped);
            d.BeginBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(host.jobs.back().use_count(), 1);
            EXPECT_TRUE(d.NextSite->isHidden());
            EXPECT_TRUE(d.SiteLab->isHidden());
        }
    });
    for (const auto& m : host.messages()) {
        if (m.text.find("NOTHING WAS PRINTED.") == 0) {
            EXPECT_EQ(m.kind, ui::MsgKind::Error);
        }
    }
}

// With no site active but the organization's own record, neither display nor print of every site
// starts: "NO SITEs ARE MARKED AS 'ACTIVE'!" and nothing shown or printed.
TEST_F(SchedAWindow, WithNoActiveSiteEverySiteIsNeitherShownNorPrinted) {
    setSite("000", "SITE_ACT", "T");
    setSite("001", "SITE_ACT", "F");
    setSite("003", "SITE_ACT", "F");
    saveG1("03/31/2024");
    host.expectMessage("NO SITEs ARE LISTED AS 'ACTIVE'.");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        for (QRadioButton* how : {d.DisplayItem, d.PrintItem}) {
            SCOPED_TRACE(how->objectName().toStdString());
            how->click();
            host.expectMessage("NO SITEs ARE MARKED AS 'ACTIVE'!");
            d.BeginBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
            EXPECT_EQ(host.modalWindows().size(), 1u);
            EXPECT_TRUE(host.printJobs().empty());
            EXPECT_EQ(d.BeginBtn->text().toStdString(), "&Begin");
            EXPECT_TRUE(d.NextSite->isHidden());
        }
    });
    // Nor with no site on file at all.
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    host.expectMessage("NO SITEs ARE LISTED AS 'ACTIVE'.");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        host.expectMessage("NO SITEs ARE MARKED AS 'ACTIVE'!");
        d.BeginBtnClick();
        host.verifyAllConsumed();
    });
}

// A Specific Expenses site (001, with booth, bar-op, machines and a lease) takes no share of the
// organization's " K" expense, which goes whole to 003, and its page says it is specific to it; the
// inventory not assigned to sites (site 000) asked for after it is shown and printed under its own
// name, with no kind of operation, no lease, and not as specific to one site.
TEST_F(SchedAWindow, ASpecificExpensesSiteAndTheInventoryNotAssignedToSites) {
    setSite("001", "TEST1", "T");
    setSite("001", "MACHINE", "T");
    setSite("001", "LEASEDSITE", "T");
    addCheck(" K", "03/10/2024", "90", {{"SITE", "000"}});
    saveG1("03/31/2024");
    const char* otherExpenses = "Other miscellaneous allowable expenses";
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.PrintItem->click();
        const std::vector<std::string> pages = printEverySiteWithoutStopping(d);
        ASSERT_EQ(pages.size(), 2u);
        const std::string specific = pages[0], shared = pages[1];
        EXPECT_NE(specific.find("(Specific to this Site only)"), std::string::npos) << specific;
        EXPECT_EQ(shared.find("(Specific to this Site only)"), std::string::npos) << shared;
        EXPECT_EQ(rowWith(specific, otherExpenses).find("90.00"), std::string::npos) << specific;
        EXPECT_NE(rowWith(shared, otherExpenses).find("90.00"), std::string::npos) << shared;

        d.DisplayItem->click();
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(text(p1.OpTypesLab), "[x]Booth [x]Bar-Op [x]Machine(s)");
            EXPECT_EQ(text(p1.LeasedLab), "[x] Leased");
            p1.ExitBtnClick();
        });
        oneSite(d, "");
        EXPECT_EQ(text(d.Site), "000");
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(text(p1.OpTypesLab), "[  ]Booth [  ] Bar-Op [  ]Machine(s)");
            EXPECT_EQ(text(p1.LeasedLab), "[ ] Leased");
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_EQ(text(p2.SiteName), "INVENTORY not assigned TO-SITEs");
                p2.ExitBtnClick();
            });
        });
        oneSite(d, "1");
        d.PrintItem->click();
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        d.BeginBtnClick();
        oneSite(d, "");
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        d.BeginBtnClick();
    });
    ASSERT_EQ(host.jobs.size(), 3u);
    const std::string inventory = host.jobs[2]->pageText(0);
    EXPECT_NE(inventory.find("INVENTORY not assigned TO-SITEs"), std::string::npos) << inventory;
    EXPECT_EQ(inventory.find("(Specific to this Site only)"), std::string::npos) << inventory;
}

// A run of months adds every month's games: pull-tabs closed in March and in April, shown for both.
TEST_F(SchedAWindow, ARunOfMonthsAddsEveryMonthsGames) {
    addDeal("1");
    addDeal("2", {{"DATE_OPEN", "04/02/2024"}, {"DATE_CLOSE", "04/10/2024"}, {"DATE_DEPOS", "04/11/2024"}});
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024, 2);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(text(p1.Ln08A), "3976.00");
            EXPECT_EQ(text(p1.Ln08B), "3000.00");
            EXPECT_EQ(text(p1.Ln08C), "976.00");
            EXPECT_EQ(text(p1.Pulls), "2");
        });
    });
}


// Part 2's buttons as pressed: "*" tells the loss games; "&Go to Part 1" goes back to part 1, which
// stays open; "Next Site" moves straight on to the next site of an all-sites display; "E&xit" ends the
// display there; "Print LG100A" ends it and prints the site.
TEST_F(SchedAWindow, PartTwosButtonsAsPressed) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        TSchedA1Frm& p1 = *reg.SchedA1Frm;
        TSchedA2Frm& p2 = *reg.SchedA2Frm;
        const auto part2 = [&](const std::function<void()>& press) {
            host.expectModal("TSchedA2Frm", [&](ui::Form&) {
                press();
                EXPECT_NE(p2.modalResult(), ui::mrNone);  // closed by the button
                return modal(ui::mrNone);
            });
            p1.GoPart2Btn->click();
        };
        begin(d, [&](TSchedA1Frm&) {
            EXPECT_EQ(text(p1.Site), "001");
            part2([&] {
                host.expectMessage("THE 'LOSS' GAME COUNT IS 0");
                p2.LossBtn->click();
                host.verifyAllConsumed();
                p2.GoPart1Btn->click();
            });
            EXPECT_EQ(p1.modalResult(), ui::mrNone);  // back in part 1
            part2([&] {
                host.expectModal("TSchedA1Frm", [&](ui::Form&) {
                    EXPECT_EQ(text(p1.Site), "003");
                    part2([&] { p2.ExitBtn->click(); });
                    EXPECT_NE(p1.modalResult(), ui::mrNone);  // the display ends with part 2
                    return modal(ui::mrNone);
                });
                p2.NextSiteBtn->click();
            });
        });
        EXPECT_TRUE(d.NextSite->isHidden());  // 003 was the last site
        EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TSchedAFrm", "TSchedA1Frm", "TSchedA2Frm",
                                                                  "TSchedA2Frm", "TSchedA1Frm", "TSchedA2Frm"}));
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm&) {
            part2([&] {
                host.expectPrint(std::string());
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
                p2.PrintBtn->click();
            });
        });
        ASSERT_EQ(host.jobs.size(), 1u);
        EXPECT_TRUE(host.jobs[0]->findText("Corner Bar", 0));
    });
}

// Part 2 as it opens: the heading of the site and period, every line of the month in its box (line 23's
// reimbursement as a credit), line 27 worked out, "Saved" hidden, "LS-Detail" only for one month, and
// the focus on "&Go to Part 1". Every box is filled afresh, whatever the last opening left in it.
TEST_F(SchedAWindow, PartTwoOpensWithEveryLineOfTheSitesMonth) {
    TSchedAFrm& a = *reg.SchedAFrm;
    TSchedA2Frm& p2 = *reg.SchedA2Frm;
    a.MonthBox->setCurrentIndex(2);
    a.YearBox->setValue(2024);
    a.mTestSite = "001";
    a.mSiteName = "Corner Bar";
    const struct {
        QLineEdit* box;
        Amount* value;
        const char* typed;
        const char* shown;
    } lines[] = {
        {p2.LnA, &a.mA, "100.10", "100.10"},  {p2.LnB, &a.mB, "200.20", "200.20"},
        {p2.LnC, &a.mC, "300.30", "300.30"},  {p2.LnE, &a.mE, "400.40", "400.40"},
        {p2.LnF, &a.mF, "50.05", "50.05"},    {p2.LnG, &a.mG, "60.06", "60.06"},
        {p2.LnH, &a.mH, "70.07", "70.07"},    {p2.LnI, &a.mI, "80.08", "80.08"},
        {p2.LnJ, &a.mJ, "90.09", "90.09"},    {p2.LnK, &a.mK, "10.01", "10.01"},
        {p2.LnL, &a.mL, "-5.50", "(5.50)"},  // a long month
        {p2.LnM, &a.mM, "40.00", "(40.00)"},  // the reimbursement, a credit
        {p2.Ln25A, &a.mStartBanks, "500.00", "500.00"},
        {p2.Ln25B, &a.m25B, "25.50", "25.50"},
        {p2.LnEndInv, &a.mEndInv, "1234.56", "1234.56"},
        {p2.Ln26, &a.m26, "987.65", "987.65"}};
    for (const auto& line : lines) *line.value = usd(line.typed);
    a.mD = Amount();
    a.mTaxShare = usd("52.80");
    p2.show();
    std::map<std::string, QRect> placed;  // a button hidden keeps its place: no other button moves
    for (const int months : {3, 1}) {
        SCOPED_TRACE(months);
        a.mForMonths = months;
        a.mFoundX = months == 1;
        for (QLineEdit* box : p2.findChildren<QLineEdit*>()) box->setText("left over");
        for (QLabel* label : {p2.Month, p2.Year, p2.Site, p2.SiteName}) label->setText("left over");
        ui::showIf(p2.SavedLab, true);
        p2.ExitBtn->setFocus();
        if (!a.mFoundX) host.expectMessage("YOU MUST DISPLAY AND SAVE FORM-G1");
        p2.FormActivate();
        host.verifyAllConsumed();
        EXPECT_EQ(p2.caption(), (months == 1 ? std::string(" LG100-A") : std::string(" LG100 A for 3 months from")) +
                                    std::string(100, ' ') + "Part 2 of 2");
        EXPECT_EQ(text(p2.Month), "March");
        EXPECT_EQ(text(p2.Year), "2024");
        EXPECT_EQ(text(p2.Site), "001");
        EXPECT_EQ(text(p2.SiteName), "Corner Bar");
        for (const auto& line : lines)
            EXPECT_EQ(text(line.box), line.shown) << line.box->objectName().toStdString();
        // 100.10 + 200.20 + 300.30 + 400.40 + 50.05 + 60.06 + 70.07 + 80.08 + 90.09 + 10.01 - 5.50 - 40.00
        EXPECT_EQ(text(p2.Ln24), "1315.86");
        EXPECT_EQ(text(p2.Ln25), "474.50");  // 500.00 - 25.50
        EXPECT_TRUE(p2.SavedLab->isHidden());
        EXPECT_FALSE(p2.Save26Btn->isHidden());
        EXPECT_EQ(p2.LSDetailBtn->isHidden(), months > 1);
        EXPECT_EQ(p2.PrintBtn->isEnabled(), a.mFoundX);
        EXPECT_EQ(p2.focusWidget(), p2.GoPart1Btn);
        expectInPlace<QPushButton>(p2, placed);
    }
    p2.hide();
}

// Showing every site, part 2 offers "Next Site"; shown again after "&Go to Part 1" and then closed
// without a button, the display ends there: back in the dialog, not on to the next site.
TEST_F(SchedAWindow, EverySiteShownPartTwoClosedAfterGoingBackEndsTheDisplay) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        begin(d, [&](TSchedA1Frm& p1) {
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_FALSE(p2.NextSiteBtn->isHidden());
                p2.GoPart1BtnClick();
            });
            EXPECT_TRUE(d.mRepeat);
            toPart2(p1, [&](TSchedA2Frm& p2) { EXPECT_FALSE(p2.NextSiteBtn->isHidden()); });
            EXPECT_FALSE(d.mRepeat);
            EXPECT_NE(p1.modalResult(), ui::mrNone);
        });
        EXPECT_EQ(text(d.NextSite), "003");
        EXPECT_EQ(host.modalWindows(),
                  (std::vector<std::string>{"TSchedAFrm", "TSchedA1Frm", "TSchedA2Frm", "TSchedA2Frm"}));
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            toPart2(p1, [&](TSchedA2Frm& p2) {
                EXPECT_TRUE(p2.NextSiteBtn->isHidden());
                p2.ExitBtnClick();
            });
        });
    });
}

// The site picker leaves the site list showing active sites only; every site shown or printed after it
// still starts with the first site after the organization's record.
TEST_F(SchedAWindow, AfterTheSitePickerEverySiteStartsWithTheFirstSite) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        d.ForSiteOne->click();
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
            reg.SelSiteNumFrm->CancelBtnClick();
            return modal(ui::mrCancel);
        });
        d.SiteBtn->click();
        d.ForSiteAll->click();
        begin(d, [&](TSchedA1Frm& p1) {
            EXPECT_EQ(text(p1.Site), "001");
            p1.ExitBtnClick();
        });
        d.PrintItem->click();
        const std::vector<std::string> pages = printEverySiteWithoutStopping(d);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_NE(pages[0].find("Corner Bar"), std::string::npos);
    });
}

// The start-bank boxes as the person tabs into and out of them: entering one clears it and takes
// "Ok Saved" away; leaving line 25 writes the month's start-bank record, leaving line 26 offers its save;
// line 27 follows both.
TEST_F(SchedAWindow, TheStartBankBoxesAsTabbedThrough) {
    saveG1("03/31/2024");
    dialog([&](TSchedAFrm& d) {
        period(d, 3, 2024);
        oneSite(d, "1");
        begin(d, [&](TSchedA1Frm& p1) {
            toPart2(p1, [&](TSchedA2Frm& p2) {
                p2.activateWindow();
                QCoreApplication::processEvents();
                p2.Save26BtnClick();
                EXPECT_FALSE(p2.SavedLab->isHidden());
                const auto typeInto = [&](QLineEdit* box, const char* typed) {
                    box->setFocus(Qt::TabFocusReason);
                    EXPECT_EQ(text(box), "");
                    EXPECT_TRUE(p2.SavedLab->isHidden());
                    box->setText(typed);
                    p2.GoPart1Btn->setFocus(Qt::TabFocusReason);
                };
                typeInto(p2.Ln25A, "175");
                EXPECT_EQ(text(p2.Ln25A), "175.00");
                EXPECT_EQ(text(p2.Ln25), "175.00");
                EXPECT_EQ(amountOf("87", "03/31/2024"), usd("175"));
                EXPECT_TRUE(p2.Save26Btn->isHidden());
                typeInto(p2.Ln25B, "20");
                EXPECT_EQ(text(p2.Ln25B), "20.00");
                EXPECT_EQ(text(p2.Ln25), "155.00");
                EXPECT_FALSE(p2.Save26Btn->isHidden());
                // Enter or "+" on part 2's buttons moves on and presses none of them.
                test::expectButtonKeysMoveOn(p2,
                                             {p2.LossBtn, p2.LSDetailBtn, p2.PrtLSbutton, p2.Save26Btn, p2.PrintBtn,
                                              p2.GoPart1Btn, p2.ExitBtn},
                                             [&] { EXPECT_TRUE(p2.SavedLab->isHidden()); });
                p2.ExitBtnClick();
            });
        });
    });
}

}  // namespace
