// The LG100F dialog and window driven from the main menu: the month proposed and the period, a month
// without its Form G1, the lines shown and typed (one amount reader for every line, parentheses too),
// the notes without commas, the verdict of line 28, line 5 not typed here, saving, printing from the
// dialog (no save) and from the window (save first), the question on leaving, the settings file checked
// as the dialog opens, and the tables closed, unfiltered and in date order as it closes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <optional>

#include "Lg100fFixture.h"
#include "gcb/SchedF1Frm.h"
#include "gcb/SchedFFrm.h"
#include "session/MainWindow.h"
#include "support/ScriptedHost.h"

using core::Amount;
using core::Date;

namespace {

class Lg100fWindows : public lg100ftest::Lg100fFixture {
protected:
    void SetUp() override {
        Lg100fFixture::SetUp();
        // March 2024: gross profit 1,000.00, LG100C 200.00, expenses 300.00, start banks 150.00.
        addG1("03/31/2024", {{"M34", "1000"}, {"M47", "200"}, {"M24", "300"}, {"M23", "150"}, {"M41", "40"},
                             {"M43", "10"}, {"M42", "20"}});
        setSettings([](data::SettingsRecord& s) { s.RONBANKS = usd("650"); });
    }
    // Opens the dialog from the menu with `drive` inside it.
    void dialog(const std::function<void(TSchedFFrm&)>& drive) {
        host.expectModal("TSchedFFrm", [&](ui::Form&) {
            drive(*reg.SchedFFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedFClick();
        host.verifyAllConsumed();
    }
    static void choose(TSchedFFrm& d, int month, int year, bool print = false) {
        d.MonthBox->setCurrentIndex(month - 1);
        d.YearBox->setValue(year);
        d.setDisplayItem(print ? 1 : 0);
    }
    // The LG100F window of March 2024 with `drive` inside it; its modal result.
    void window(TSchedFFrm& d, const std::function<int(TSchedF1Frm&)>& drive) {
        choose(d, 3, 2024);
        host.expectModal("TSchedF1Frm", [&](ui::Form&) { return drive(*reg.SchedF1Frm); });
        d.BeginBtnClick();
    }
    // Back to a month never saved: no LG100F row and no carry-over record.
    void forgetSavedMonth() {
        for (dbf::Table* t : {&dm->FandWork, &dm->CheckInfo}) {
            t->setFiltered(false);
            t->close();
            t->emptyTable();
        }
    }
    static std::string text(const QWidget* w) {
        if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
        return static_cast<const QLabel*>(w)->text().toStdString();
    }
    // Types `typed` into line n and leaves it.
    static bool type(TSchedF1Frm& w, int n, const char* typed) {
        w.edit(n)->setText(typed);
        return w.LnExit(n);
    }
};

TEST_F(Lg100fWindows, TheDialogProposesLastMonthAndBuildsThePeriod) {
    EXPECT_EQ(TSchedFFrm::proposedMonth(Date::fromYmd(2025, 1, 15)), Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(TSchedFFrm::proposedMonth(Date::fromYmd(2024, 3, 31)), Date::fromYmd(2024, 2, 1));
    addG1("12/31/2024");
    dialog([&](TSchedFFrm& d) {
        EXPECT_EQ(d.caption(), "  LG100F   FUNDS RECONCILIATION");
        const Date proposed = TSchedFFrm::proposedMonth(Date::today());
        EXPECT_EQ(d.MonthBox->currentIndex(), proposed.month() - 1);
        EXPECT_EQ(d.YearBox->value(), proposed.year());
        EXPECT_EQ(d.YearBox->minimum(), 1995);
        EXPECT_EQ(d.YearBox->maximum(), 2100);
        EXPECT_EQ(d.mOrgName, "Lakeside Lions");
        // "Amended" and "include date printed" only with Print.
        d.setDisplayItem(1);
        EXPECT_TRUE(d.AmendedBox->isEnabled());
        d.AmendedBox->setChecked(true);
        d.setDisplayItem(0);
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.AmendedBox->isChecked());
        EXPECT_FALSE(d.PrintDateBox->isEnabled());

        choose(d, 12, 2024);
        // Closed at the script's end as the close box would, and by Exit: asked both times.
        host.expectModal("TSchedF1Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);
        host.expectModal("TSchedF1Frm", [&](ui::Form&) {
            reg.SchedF1Frm->ExitBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);
        // Back from the window the focus is on the month, to choose the next.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(d.BeginBtn, Qt::LeftButton);
            EXPECT_EQ(d.focusWidget(), d.MonthBox);
        }
        EXPECT_EQ(d.mThisMon1st, Date::fromYmd(2024, 12, 1));
        EXPECT_EQ(d.mThisMonEnd, Date::fromYmd(2024, 12, 31));
        EXPECT_EQ(d.mNextMon1st, Date::fromYmd(2025, 1, 1));
        EXPECT_EQ(d.mLastMonEnd, Date::fromYmd(2024, 11, 30));
    });
}

// The dialog's first opening: Display chosen with the print choices off and the month to choose first;
// each choice sends the focus to "&Begin", and a print from the dialog carries its heading: the
// organization, its licence, the month and year, the amended mark and the date printed (only when
// asked for), the month's own line descriptions and the approval date of line 26; the PDF proposed
// is named by the form, the licence and the month. "E&xit" closes the dialog.
TEST_F(Lg100fWindows, TheDialogOpensOnDisplayAndItsPrintCarriesTheHeadingChosen) {
    addCheck("28", "03/15/2024", "25", {{"SITE", "000"}});  // an approved adjustment of March
    dialog([&](TSchedFFrm& d) {
        EXPECT_TRUE(d.DisplayItem->isChecked());
        EXPECT_FALSE(d.AmendedBox->isEnabled());
        EXPECT_FALSE(d.PrintDateBox->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.MonthBox);
        d.PrintItem->click();
        EXPECT_TRUE(d.AmendedBox->isEnabled());
        EXPECT_TRUE(d.PrintDateBox->isEnabled());
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.MonthBox->setFocus();
        d.PrintDateBox->click();
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.MonthBox->setFocus();
        d.MonthBox->setCurrentIndex(2);
        emit d.MonthBox->activated(2);
        EXPECT_EQ(d.focusWidget(), d.BeginBtn);
        d.YearBox->setValue(2024);
        d.AmendedBox->click();
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        d.BeginBtn->click();
        EXPECT_TRUE(d.mPrint);
        EXPECT_EQ(d.mMonth, 3);
        EXPECT_EQ(d.mYear, 2024);

        // Again without the date printed.
        d.PrintDateBox->click();
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        d.BeginBtn->click();

        QPushButton* exit = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "E&xit") exit = b;
        ASSERT_NE(exit, nullptr);
        exit->click();
        EXPECT_EQ(d.modalResult(), ui::mrCancel);
    });
    ASSERT_EQ(host.jobs.size(), 2u);
    const std::string page = host.jobs[0]->pageText(0);
    ASSERT_FALSE(main->mOrgLic.empty());
    for (const std::string& s : {std::string("[x] Check if amended"), "(printed " + Date::today().toString() + ")",
                                 std::string("Lakeside Lions"), main->mOrgLic, std::string("March  2024"),
                                 std::string("Lawful purpose expenditures (from LG100C)"),
                                 std::string("(Line 26): Approved: 03/15/2024")})
        EXPECT_NE(page.find(s), std::string::npos) << s << "\n" << page;
    EXPECT_EQ(page.find("+ Tax Due"), std::string::npos) << page;  // the tax due left line 22 in July 2015
    ASSERT_EQ(host.printJobs().size(), 2u);
    EXPECT_EQ(host.printJobs()[0].fileName, "LG100F-" + main->mOrgLic + "-03-2024.pdf");
    const std::string undated = host.jobs[1]->pageText(0);
    EXPECT_NE(undated.find("Qvd 07/18"), std::string::npos) << undated;
    EXPECT_EQ(undated.find("(printed"), std::string::npos) << undated;
}

// The settings are opened as the dialog opens, by the opening that checks a table: a settings file
// whose header miscounts its record is told and its count corrected then.
TEST_F(Lg100fWindows, TheOpeningCorrectsASettingsFileThatMiscountsItsRecord) {
    const std::string path = dm->FlagNote.filePath();
    const auto countInHeader = [&] {
        std::ifstream f(path, std::ios::binary);
        f.seekg(4);
        return f.get();
    };
    ASSERT_EQ(countInHeader(), 1);
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4);
        f.put(0);
    }
    host.expectMessage("SAID IT HELD 0 RECORDS, BUT 1 WHOLE RECORDS WERE FOUND IN IT.");
    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    dialog([](TSchedFFrm&) {});
    EXPECT_EQ(countInHeader(), 1);
}

TEST_F(Lg100fWindows, AMonthWithoutItsFormG1OpensNothingAndPrintsNothing) {
    dialog([&](TSchedFFrm& d) {
        for (bool print : {false, true}) {
            choose(d, 7, 2024, print);
            host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rJULY BEFORE DOING LG100F.");
            d.BeginBtnClick();
            EXPECT_FALSE(d.mFoundG);
        }
    });
    EXPECT_TRUE(host.jobs.empty());
    EXPECT_TRUE(host.printJobs().empty());
    EXPECT_TRUE(rows().empty());
}

// Other windows may leave the tables the LG100F reads open, filtered or in another order: the window
// still names the organization, and closing the dialog, whatever month was asked, closes them with
// their filters off and the financial records and the invoices back in date order, for the next window.
TEST_F(Lg100fWindows, ClosingLeavesItsTablesClosedUnfilteredAndInDateOrder) {
    const std::vector<dbf::Table*> tables = {&dm->SiteInfo, &dm->FandWork, &dm->CheckInfo,
                                             &dm->DealInfo, &dm->Inv_Info, &dm->Spreader};
    for (const int month : {3, 7}) {  // shown; without its Form G1
        SCOPED_TRACE(month);
        dm->mTestType = 2;  // the bingo sites only: not the organization's record
        for (dbf::Table* t : tables) {
            t->open();
            t->setFiltered(true);
        }
        dm->CheckInfo.setIndexName("CHK_NUM");
        dm->Inv_Info.setIndexName("INVOICE");
        dialog([&](TSchedFFrm& d) {
            choose(d, month, 2024);
            if (month == 3) {
                host.expectModal("TSchedF1Frm", [&](ui::Form&) {
                    EXPECT_EQ(text(reg.SchedF1Frm->OrgName), "Lakeside Lions");
                    EXPECT_EQ(text(reg.SchedF1Frm->edit(21)), "1000.00");
                    host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);
                    return static_cast<int>(ui::mrCancel);
                });
            } else {
                host.expectMessage("YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\rJULY BEFORE DOING LG100F.");
            }
            d.BeginBtnClick();
        });
        expectTablesLeftForTheNextWindow(tables);
        EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
    }
}

TEST_F(Lg100fWindows, TheWindowShowsTheMonthAndReadsEveryAmountTheOneWay) {
    addCheck(" B", "03/10/2024", "100", {{"SITE", "000"}, {"CHK_SUB", "*"}});
    dialog([&](TSchedFFrm& d) {
        window(d, [&](TSchedF1Frm& w) {
            EXPECT_EQ(w.caption(), " LG100F  GAMBLING FUNDS RECONCILIATION");
            EXPECT_EQ(text(w.OrgLic), "12345");
            EXPECT_EQ(text(w.OrgName), "Lakeside Lions");
            EXPECT_EQ(text(w.MonYear), "March/2024");
            EXPECT_EQ(text(w.edit(1)), "650.00");
            EXPECT_EQ(text(w.edit(3)), "100.00");
            EXPECT_EQ(text(w.edit(4)), "550.00");
            EXPECT_EQ(text(w.edit(5)), "150.00");
            EXPECT_EQ(text(w.edit(21)), "1000.00");
            EXPECT_EQ(text(w.edit(27)), "500.00");
            EXPECT_EQ(text(w.captionOf(22)), "22. LG100C ");
            EXPECT_EQ(text(w.captionOf(26)), "26. Approved Adjustment");
            EXPECT_EQ(main->mBanks, usd("650"));
            // Line 5 comes from the saved Form G1: not typed here, and entering it says so.
            EXPECT_TRUE(w.edit(5)->isReadOnly());
            EXPECT_FALSE(TSchedF1Frm::editable(5));
            host.expectMessage("A START-BANK NUMBER CHANGED HERE\n\rWILL NOT BE SAVED.");
            w.Ln5Enter();

            struct Typed {
                int line;
                const char* typed;
                const char* shown;
                const char* value;
            };
            const Typed cases[] = {
                {13, "(12.50)", "(12.50)", "-12.50"}, {14, "(12.50)", "(12.50)", "-12.50"},
                {15, "-3", "(3.00)", "-3"},           {2, "12.5", "12.50", "12.5"},
                {7, "", "0.00", "0"},                 {16, "1,234.50", "1234.50", "1234.50"},
            };
            for (const Typed& c : cases) {
                SCOPED_TRACE(c.typed);
                EXPECT_TRUE(type(w, c.line, c.typed));
                EXPECT_EQ(text(w.edit(c.line)), c.shown);
                EXPECT_EQ(w.line(c.line), usd(c.value));
            }
            EXPECT_EQ(w.mLn19, usd("1206.50"));  // -12.50 - 12.50 - 3 + 1234.50
            EXPECT_EQ(text(w.edit(19)), "1206.50");
            EXPECT_EQ(w.mLn20, w.mLn4 + w.mLn12 - w.mLn19);
            // Anything else is told and the line keeps its value.
            host.expectMessage("'12.5.0' IS NOT AN AMOUNT.");
            EXPECT_FALSE(type(w, 2, "12.5.0"));
            EXPECT_EQ(text(w.edit(2)), "12.50");
            EXPECT_EQ(w.mLn2, usd("12.5"));
            host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);  // never saved: the closing asks
            return static_cast<int>(ui::mrCancel);
        });
    });
}

TEST_F(Lg100fWindows, NotesLoseTheirCommasWithOneMessage) {
    dialog([&](TSchedFFrm& d) {
        window(d, [&](TSchedF1Frm& w) {
            EXPECT_FALSE(w.Note1Note->isEnabled());
            EXPECT_EQ(text(w.Note1Note), "such as over-paid invoice or 'owed us'.");
            EXPECT_EQ(text(w.Note2Note), "such as under-paid invoice.");
            type(w, 18, "25");
            EXPECT_TRUE(w.Note2Note->isEnabled());
            w.Note2Note->setText("  Paid twice, vendor A, refund due ");
            host.expectMessage("SORRY, COMMAS ARE NOT ALLOWED.");
            w.Note2NoteExit();
            EXPECT_EQ(w.mFnote2, "Paid twice vendor A refund due");
            EXPECT_EQ(text(w.Note2Note), "Paid twice vendor A refund due");
            EXPECT_EQ(host.messages().size(), 1u);
            host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);  // never saved: the closing asks
            return static_cast<int>(ui::mrCancel);
        });
    });
}

TEST_F(Lg100fWindows, Line28ShowsTheVerdict) {
    addRow("02/29/2024", {{"F30", "-25"}});
    dialog([&](TSchedFFrm& d) {
        window(d, [&](TSchedF1Frm& w) {
            // Fund balance 650 + 150 = 800 against carryover 500: 300 over.
            EXPECT_EQ(text(w.captionOf(28)), "28. Funds vs Profit (20 -27)");
            EXPECT_FALSE(w.Smiley->isVisible() && !w.Smiley->isHidden());
            EXPECT_TRUE(w.Smiley->isHidden());
            type(w, 1, "350");
            EXPECT_TRUE(w.mLn28.isZero());
            EXPECT_FALSE(w.Smiley->isHidden());
            EXPECT_EQ(text(w.captionOf(28)), "28. Right On (20 - 27)");
            type(w, 1, "325");
            EXPECT_EQ(text(w.edit(28)), "(25.00)");
            EXPECT_FALSE(w.Smiley->isHidden());
            EXPECT_EQ(text(w.captionOf(28)), "28. As Last Month (20 - 27)");
            type(w, 1, "320");
            EXPECT_TRUE(w.Smiley->isHidden());
            EXPECT_EQ(text(w.captionOf(28)), "28. Funds vs Profit (20 -27)");
            host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);  // never saved: the closing asks
            return static_cast<int>(ui::mrCancel);
        });
    });
}

TEST_F(Lg100fWindows, TheWindowsPrintSavesFirstTheDialogsPrintNever) {
    dialog([&](TSchedFFrm& d) {
        // The dialog's Print: printed at once, nothing saved, the plain closing message.
        choose(d, 3, 2024, true);
        host.expectPrint(std::nullopt);
        d.BeginBtnClick();
        EXPECT_TRUE(host.jobs.empty());
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        d.BeginBtnClick();
        ASSERT_EQ(host.jobs.size(), 1u);
        EXPECT_TRUE(rows().empty());
        EXPECT_TRUE(records("29", "03/31/2024").empty());

        // The window's "&Print LG100F": saved, then the lines shown are printed.
        window(d, [&](TSchedF1Frm& w) {
            type(w, 7, "44.44");
            host.expectPrint(std::string());
            host.expectMessage("INFORMATION TO THE PRINTER COMPLETE.\n\rAND YOU HAVE SAVED THE LG100F INFORMATION.");
            w.PrintBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        ASSERT_EQ(host.jobs.size(), 2u);
        EXPECT_NE(host.jobs.back()->pageText(0).find("44.44"), std::string::npos);

        // The dialog's Print after it: this Begin saved nothing, so the closing message says nothing of
        // a save.
        choose(d, 3, 2024, true);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
        d.BeginBtnClick();
        ASSERT_EQ(host.jobs.size(), 3u);
    });
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].F08, usd("44.44"));
    EXPECT_EQ(records("29", "03/31/2024").size(), 1u);
}

TEST_F(Lg100fWindows, LeavingAsksWheneverSomethingChangedSinceTheLastSave) {
    dialog([&](TSchedFFrm& d) {
        // A month never saved: asked even without an edit.
        window(d, [&](TSchedF1Frm& w) {
            host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::Yes);
            w.ExitBtnClick();
            EXPECT_TRUE(w.savedWhileShown());
            return w.modalResult();
        });
        EXPECT_EQ(rows().size(), 1u);
        // Saved and unchanged: no question.
        window(d, [&](TSchedF1Frm& w) {
            w.ExitBtnClick();
            return w.modalResult();
        });
        // An edit of a line the carry-over does not see: asked.
        window(d, [&](TSchedF1Frm& w) {
            type(w, 9, "5");
            host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);
            w.ExitBtnClick();
            return w.modalResult();
        });
        // A note changed: asked; after "&Save LG100F", not again.
        window(d, [&](TSchedF1Frm& w) {
            type(w, 11, "3");
            w.Note1Note->setText("Refund owed");
            w.Note1NoteExit();
            w.SaveBtnClick();
            EXPECT_FALSE(w.SavedLab->isHidden());
            w.ExitBtnClick();
            return w.modalResult();
        });
    });
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(rows()[0].F10.isZero());  // line 9 was not saved
    EXPECT_EQ(rows()[0].F12, usd("3"));
    EXPECT_EQ(rows()[0].FNOTE1, "Refund owed");
}

// However the window is closed (Exit, Esc, the close box), the month's LG100F not saved is asked about:
// Yes saves it, No gives it up, Cancel keeps the window open with the lines as they are. A line typed
// and not yet left counts, and Yes takes it as leaving it would; once saved, nothing is asked.
TEST_F(Lg100fWindows, ClosingAsksHoweverTheWindowIsClosed) {
    struct Case {
        const char* what;
        bool saveFirst;     // "&Save LG100F" before the change
        const char* typed;  // into line 9, not left; "" nothing
        std::optional<ui::Answer> answer;
        const char* stored;  // line 9 on file afterwards; nullptr: no row
        bool closes;
    };
    const Case cases[] = {
        {"saved, nothing changed", true, "", std::nullopt, "0", true},
        {"saved, line typed, Yes", true, "5", ui::Answer::Yes, "5", true},
        {"saved, line typed, No", true, "5", ui::Answer::No, "0", true},
        {"saved, line typed, Cancel", true, "5", ui::Answer::Cancel, "0", false},
        {"never saved, Yes", false, "", ui::Answer::Yes, "0", true},
        {"never saved, Cancel", false, "", ui::Answer::Cancel, nullptr, false},
    };
    for (const test::ClosePath path : test::kClosePaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", " + c.what);
            forgetSavedMonth();
            const std::size_t asked = host.messages().size();
            dialog([&](TSchedFFrm& d) {
                window(d, [&](TSchedF1Frm& w) {
                    if (c.saveFirst) w.SaveBtnClick();
                    w.edit(9)->setFocus();
                    if (*c.typed) w.edit(9)->setText(c.typed);
                    if (c.answer) host.expectMessage("SHOULD WE SAVE THIS LG100F ?", *c.answer);
                    test::closeBy(w, path, w.ExitBtn);
                    EXPECT_TRUE(host.allConsumed());
                    EXPECT_EQ(w.isVisible(), !c.closes);
                    if (!c.closes) {
                        EXPECT_EQ(text(w.edit(9)), *c.typed ? c.typed : "0.00");
                        host.expectMessage("SHOULD WE SAVE THIS LG100F ?", ui::Answer::No);
                    }
                    return static_cast<int>(ui::mrCancel);
                });
            });
            if (c.answer) {
                ASSERT_LT(asked, host.messages().size());
                EXPECT_EQ(host.messages()[asked].buttons, ui::Buttons::YesNoCancel);
                EXPECT_EQ(host.messages()[asked].title, " ");
            } else {
                EXPECT_EQ(host.messages().size(), asked);
            }
            if (!c.stored) {
                EXPECT_TRUE(rows().empty());
            } else {
                ASSERT_EQ(rows().size(), 1u);
                EXPECT_EQ(rows()[0].F10, usd(c.stored));  // line 9
            }
        }
    }
}

}  // namespace
