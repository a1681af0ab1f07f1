// The LG100C window, its item editor and the offer after a payment, driven as a person would: the
// review from the menu with its two exit states, the item editor's codes, marks, dates and texts,
// deleting an item from the list, and the offer of the financial record entry.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "GcbFixture.h"
#include "data/dmForm.h"
#include "finance/EditFinFrm.h"
#include "gcb/EditFin41Frm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/Lg100cItems.h"
#include "gcb/SchedCFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

using namespace gcbtest;

namespace {

constexpr const char* kNoItems = "THERE ARE NO LG100C (USE/LINE 'SC' OR 'TX') ITEMS";
constexpr const char* kNewItems = "NEW ITEM(s) TO ENTER THE PROPER";

class SchedCWindow : public GcbFixture {
protected:
    void SetUp() override {
        GcbFixture::SetUp();
        w = reg.SchedCFrm;
        ASSERT_NE(w, nullptr);
        ed = reg.EditRptCFrm;
        ASSERT_NE(ed, nullptr);
    }
    // Opens the window from the menu with `drive` inside it.
    void fromMenu(const std::function<void()>& drive) {
        host.expectModal("TSchedCFrm", [&](ui::Form&) {
            drive();
            return static_cast<int>(ui::mrCancel);
        });
        main->ReviewCurrentitems1Click();
        host.verifyAllConsumed();
    }
    void choose(int month, int year = 2024) {
        w->MonthBox->setCurrentIndex(month - 1);
        w->YearBox->setValue(year);
    }
    // Reviews March 2024 from the menu (its new items told), then works the list with `drive`.
    void reviewMarch(const std::function<void()>& drive) {
        fromMenu([&] {
            choose(3);
            host.expectMessage(kNewItems);
            w->BeginBtnClick();
            drive();
        });
    }
    // Reviews March 2024 from the menu with one "SC" payment (check 501, sub-number `sub`), then edits
    // its item with `edit`.
    void editOneItem(const std::function<void()>& edit, const std::string& sub = "") {
        addFin(day(3, 9), "SC", 501, "100.00", "YOUTH CLUB", sub, "Jerseys");
        reviewMarch([&] {
            host.expectModal("TEditRptCFrm", [&](ui::Form&) {
                edit();
                // An item left changed and not saved is given up as the script's end closes the window.
                if (ed->isVisible() && host.allConsumed() && ed->unsavedWork())
                    host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
                return static_cast<int>(ui::mrCancel);
            });
            w->EditBtnClick();
        });
    }
    static void type(QLineEdit* e, const std::string& text) { e->setText(QString::fromStdString(text)); }
    static std::string shown(const QLineEdit* e) { return e->text().toStdString(); }
    void typeCode(const std::string& code) { ed->CodeBox->setEditText(QString::fromStdString(code)); }
    std::string code() const { return ed->CodeBox->currentText().toStdString(); }

    TSchedCFrm* w = nullptr;
    TEditRptCFrm* ed = nullptr;
};

TEST_F(SchedCWindow, TheMenuReviewListsTheMonthAndItsFirstExitReturnsToTheMonthChoice) {
    addFin(day(3, 5), "TX", 1001, "250.00", "MN REVENUE");
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    fromMenu([&] {
        const core::Date last = gcb::monthBefore(core::Date::today());
        EXPECT_EQ(w->MonthBox->currentIndex(), last.month() - 1);
        EXPECT_EQ(w->YearBox->value(), last.year());
        EXPECT_FALSE(w->RptGrid->isVisibleTo(w));
        choose(3);
        host.expectMessage("USE EDIT RECORD FOR THE 1 NEW ITEM(s) TO ENTER THE PROPER");
        w->BeginBtnClick();
        EXPECT_TRUE(w->listShown());
        EXPECT_TRUE(w->RptGrid->isVisibleTo(w));
        EXPECT_FALSE(w->BeginBtn->isVisibleTo(w));
        EXPECT_FALSE(w->MonthBox->isEnabled());
        EXPECT_EQ(shown(w->Count), "2");
        EXPECT_EQ(shown(w->Total), "350.00");
        // The list stands on its first item by check number: "&Edit Record" opens that one.
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "1001");
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        w->ExitBtnClick();  // back to the month choice
        EXPECT_EQ(w->modalResult(), ui::mrNone);
        EXPECT_FALSE(w->RptGrid->isVisibleTo(w));
        EXPECT_TRUE(w->BeginBtn->isVisibleTo(w));
        EXPECT_TRUE(w->MonthBox->isEnabled());
        // A month without payments: the message, and the month choice stays.
        choose(4);
        host.expectMessage(kNoItems);
        w->BeginBtnClick();
        EXPECT_FALSE(w->listShown());
        w->ExitBtnClick();  // the review was started from the menu: back to the choice once more
        EXPECT_EQ(w->modalResult(), ui::mrNone);
        w->ExitBtnClick();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
    // Closed, the window leaves both tables shut and unfiltered for the next window.
    for (dbf::Table* t : {&dm->Report_C, &dm->CheckInfo}) {
        EXPECT_FALSE(t->active()) << t->tableName();
        EXPECT_FALSE(t->filtered()) << t->tableName();
    }
    EXPECT_EQ(items().size(), 2u);
}

// The window worked with the mouse: "&Review" lays the month's list over the main window, its columns
// sharing the list's width, the month and year boxes shut and the focus on "&Edit Record"; a double
// click on an item opens the editor on it, and what the editor stores shows in the list at once;
// "E&xit" goes back to the month choice in its own place (70 % by 30 % of the main window), "Check
// Amended " cleared and the focus on "&Review"; "E&xit" again closes.
TEST_F(SchedCWindow, TheButtonsAndTheListAsPressed) {
    addFin(day(3, 12), "TX", 1001, "250.00", "MN REVENUE");
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    const QRect m = main->mainWidget()->geometry();
    const QPoint choiceAt(m.left() + m.width() * 15 / 100, m.top() + m.height() * 35 / 100);
    const QSize choiceSize(m.width() * 70 / 100, m.height() * 30 / 100);
    fromMenu([&] {
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        EXPECT_EQ(w->pos(), choiceAt);
        EXPECT_EQ(w->size(), choiceSize.expandedTo(w->minimumSizeHint()));
        choose(3);
        host.expectMessage(kNewItems);
        w->BeginBtn->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), m.size());  // over the main window
        EXPECT_FALSE(w->YearBox->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->EditBtn);
        for (QWidget* shownNow : std::initializer_list<QWidget*>{w->EditBtn, w->NavFirst, w->NavLast, w->CountLab,
                                                                  w->Count, w->TotalLab, w->Total})
            EXPECT_TRUE(shownNow->isVisibleTo(w)) << shownNow->objectName().toStdString();
        expectItemColumns(*w->RptGrid);

        ui::DataSource& list = *w->RptGrid->dataSource();
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.text(0, 1), "1001");  // by check number, not by date
        EXPECT_EQ(list.text(1, 1), "1002");
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "1002");
            typeCode("a( 5)");
            ed->SaveBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        const QRect second = w->RptGrid->visualRect(list.index(1, 0));
        QTest::mouseClick(w->RptGrid->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(w->RptGrid->viewport(), Qt::LeftButton, {}, second.center());
        host.verifyAllConsumed();
        EXPECT_EQ(list.text(1, 4), "a( 5)");
        EXPECT_EQ(w->RptGrid->currentIndex().row(), 1);  // still on the item edited

        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "1002");
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtn->click();
        host.verifyAllConsumed();

        host.expectPrint(std::nullopt);  // "Print ": the print dialog cancelled
        w->PrintBtn->click();
        host.verifyAllConsumed();
        EXPECT_TRUE(host.jobs.empty());

        w->AmendedBtn->click();
        w->ExitBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrNone);
        EXPECT_FALSE(w->AmendedBtn->isChecked());
        EXPECT_TRUE(w->YearBox->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        EXPECT_EQ(w->pos(), choiceAt);
        EXPECT_EQ(w->size(), choiceSize.expandedTo(w->minimumSizeHint()));
        for (QWidget* hiddenNow : std::initializer_list<QWidget*>{w->EditBtn, w->NavFirst, w->NavLast, w->CountLab,
                                                                   w->Count, w->TotalLab, w->Total})
            EXPECT_FALSE(hiddenNow->isVisibleTo(w)) << hiddenNow->objectName().toStdString();
        w->ExitBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
}

// Closed by the close box while its list is shown, the window opens again at the month choice, where
// one "E&xit" closes it.
TEST_F(SchedCWindow, OpenedAgainAfterAClosingInTheListItStartsAtTheMonthChoice) {
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    reviewMarch([&] {
        ASSERT_TRUE(w->listShown());
        w->close();
    });
    fromMenu([&] {
        EXPECT_FALSE(w->listShown());
        EXPECT_TRUE(w->BeginBtn->isVisibleTo(w));
        EXPECT_TRUE(w->MonthBox->isEnabled());
        EXPECT_TRUE(w->YearBox->isEnabled());
        EXPECT_FALSE(w->RptGrid->isVisibleTo(w));
        w->ExitBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
}

TEST_F(SchedCWindow, TypedCodesAreCompletedOrRefused) {
    struct Case {
        const char* typed;
        const char* stored;  // "" refused
        const char* told;    // the code the refusal names
    } cases[] = {{"7", "a( 7)", ""}, {"12", "a(12)", ""}, {"A(12)", "a(12)", ""},
                 {"8t", "", "a(8t)"}, {"", "", "a( 0)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dm->Report_C.open();
        if (!dm->Report_C.isEmpty()) {
            dm->Report_C.first();
            dm->Report_C.deleteRecord();
            dm->PackTable(dm->Report_C);
        }
        dm->Report_C.close();
        dm->CheckInfo.open();
        if (!dm->CheckInfo.isEmpty()) {
            dm->CheckInfo.first();
            dm->CheckInfo.deleteRecord();
            dm->PackTable(dm->CheckInfo);
        }
        dm->CheckInfo.close();
        editOneItem([&] {
            typeCode(c.typed);
            if (*c.stored) {
                ed->SaveBtnClick();
                EXPECT_EQ(ed->modalResult(), ui::mrOk);
            } else {
                host.expectMessage(std::string("THE CODE  '") + c.told + "'  IS NOT OF THE BEST FORM.");
                ed->SaveBtnClick();
                EXPECT_EQ(ed->modalResult(), ui::mrNone);
                EXPECT_EQ(code(), "a(0)");
            }
        });
        ASSERT_EQ(items().size(), 1u);
        EXPECT_EQ(items()[0].STATE_CODE, c.stored);
    }
}

TEST_F(SchedCWindow, TheCodeDecidesTheBoardDateAndTheYouthMark) {
    editOneItem([&] {
        typeCode("a(99)");
        EXPECT_TRUE(ed->BrdDate->isVisibleTo(ed));
        EXPECT_FALSE(ed->MorFBox->isVisibleTo(ed));
        typeCode("a(26)");
        EXPECT_FALSE(ed->BrdDate->isVisibleTo(ed));
        typeCode("a( 7)");
        EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
        ed->MorFBox->setCurrentIndex(1);  // Female
        ed->MorFBoxChange();
        EXPECT_EQ(ed->mark(), "F");
        typeCode("a( 5)");
        EXPECT_FALSE(ed->MorFBox->isVisibleTo(ed));
        ed->SaveBtnClick();
    });
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].STATE_CODE, "a( 5)");
    EXPECT_EQ(r[0].M_OR_F, "");  // a blank mark
}

TEST_F(SchedCWindow, TextsLoseTheirCommasAndOwnIdIsPaddedWithZeros) {
    editOneItem([&] {
        type(ed->PayTo, "A,B,C");
        host.expectMessage("COMMAS ARE NOT ALLOWED IN LG100C.");
        ed->PayToExit();
        EXPECT_EQ(shown(ed->PayTo), "ABC");
        ed->PayToExit();  // nothing more to tell
        type(ed->Site, "7");
        ed->SiteExit();
        EXPECT_EQ(shown(ed->Site), "007");
        type(ed->Site, "");
        ed->SiteExit();
        EXPECT_EQ(shown(ed->Site), "000");
        type(ed->Site, "AB");
        ed->SiteExit();
        typeCode("a( 7)");
        ed->MorFBox->setCurrentIndex(0);
        ed->MorFBoxChange();
        ed->TrcsBox->setChecked(true);
        ed->SaveBtnClick();
    });
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].PAY_TO, "ABC");
    EXPECT_EQ(r[0].SITE, "0AB");
    EXPECT_EQ(r[0].M_OR_F, "M");
    EXPECT_TRUE(r[0].TRC_ACCT);
    EXPECT_EQ(r[0].CHK_AMT, amt("100"));  // never changed here
    EXPECT_EQ(r[0].CHK_NUM, 501);
}

// The editor shows the item's check as the payment has it, and the purpose typed reaches the item.
TEST_F(SchedCWindow, TheEditorShowsTheCheckAndStoresThePurpose) {
    editOneItem(
        [&] {
            EXPECT_EQ(shown(ed->ChkDate), "03/09/2024");
            EXPECT_EQ(shown(ed->ChkNum), "501");
            EXPECT_EQ(shown(ed->ChkSub), "2");
            EXPECT_EQ(shown(ed->ChkAmt), "100.00");
            EXPECT_EQ(shown(ed->Comment1), "Jerseys");
            type(ed->Comment1, "Team jerseys");
            typeCode("a( 5)");
            ed->SaveBtnClick();
        },
        "2");
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].COMMENT1, "Team jerseys");
    EXPECT_EQ(r[0].PAY_TO, "YOUTH CLUB");
    EXPECT_FALSE(r[0].TRC_ACCT);
}

TEST_F(SchedCWindow, ADateBoxThatIsNoDateIsToldAndKeepsItsDate) {
    editOneItem([&] {
        EXPECT_EQ(shown(ed->AppDate), "03/09/2024");
        type(ed->AppDate, "13/45/2024");
        host.expectMessage("IS NOT A DATE.");
        ed->AppDateExit();
        EXPECT_EQ(shown(ed->AppDate), "03/09/2024");
        type(ed->AppDate, "02/20/2024");
        ed->AppDateExit();
        EXPECT_EQ(ui::pickerDate(ed->ApprovedPicker), day(2, 20));
        typeCode("a(22)");
        ed->BoardPicker->setDate(QDate(2024, 2, 25));
        EXPECT_EQ(shown(ed->BrdDate), "02/25/2024");
        ed->SaveBtnClick();
    });
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].OK_DATE, day(2, 20));
    EXPECT_EQ(r[0].STATE_DATE, day(2, 25));
    EXPECT_EQ(r[0].STATE_CODE, "a(22)");
}

// The item editor as a person works it: it opens on the payee with the code list and its key, not
// deleted though the item before was; a code chosen from the list, Enter in the code box (which adds
// nothing to the list), an M/F entry, either date picked and "TRC use?" each send the focus on to
// "&Save"; its three buttons save, ask before deleting and leave.
TEST_F(SchedCWindow, TheItemEditorsChoicesAndButtonsAsPressed) {
    addFin(day(3, 5), "TX", 500, "250.00", "MN REVENUE");
    addFin(day(3, 9), "SC", 501, "100.00", "YOUTH CLUB");
    reviewMarch([&] {
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "500");
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.");
            host.expectMessage("THIS RECORD HAS BEEN DELETED.");
            ed->DeleteBtn->click();
            EXPECT_TRUE(ed->mDeleted);
            return static_cast<int>(ui::mrOk);
        });
        w->EditBtnClick();
        EXPECT_EQ(shown(w->Count), "1");
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "501");
            EXPECT_EQ(ed->focusWidget(), ed->PayTo);
            EXPECT_FALSE(ed->mDeleted);
            EXPECT_EQ(ed->CodeBox->count(), 31);
            EXPECT_EQ(ed->CodeBox->itemText(0).toStdString(), "a( 1)");
            EXPECT_EQ(ed->CodeBox->itemText(6).toStdString(), "a( 7)");
            EXPECT_EQ(ed->CodeBox->itemText(30).toStdString(), "a(26)");
            EXPECT_EQ(ed->CodeBox->maxVisibleItems(), 19);
            const std::string key = ed->CodeMemo->toPlainText().toStdString();
            EXPECT_EQ(key.rfind("Use the best state code of 349.12 subd.25 a(#)\n  1: To or by a 501(c)(3)", 0), 0u)
                << key;
            EXPECT_NE(key.find("\n  7: For activities/facilities intended primarily for youth.\n"), std::string::npos);
            EXPECT_EQ(ed->ChkAmt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            EXPECT_EQ(ed->Site->toolTip().toStdString(), "Defined by you, leading zeroes added...");
            EXPECT_TRUE(ed->CodeMemo->isReadOnly());
            // The key shows whole, with nothing to scroll either way.
            QCoreApplication::processEvents();
            EXPECT_EQ(ed->CodeMemo->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(ed->CodeMemo->horizontalScrollBar()->maximum(), 0);
            QLineEdit* typed = ed->CodeBox->lineEdit();
            const struct {
                const char* what;
                std::function<void()> act;
            } steps[] = {
                {"Enter in the code box after a number typed",
                 [&] {
                     typed->setFocus(Qt::TabFocusReason);
                     typed->clear();
                     QTest::keyClicks(typed, "7");
                     QTest::keyClick(typed, Qt::Key_Return);
                 }},
                {"the youth code chosen from the list",
                 [&] {
                     ed->CodeBox->setCurrentIndex(6);
                     emit ed->CodeBox->activated(6);
                 }},
                {"an M/F entry chosen",
                 [&] {
                     ed->MorFBox->setCurrentIndex(1);
                     emit ed->MorFBox->activated(1);
                 }},
                {"the organization's date picked", [&] { ed->ApprovedPicker->setDate(QDate(2024, 2, 20)); }},
                {"the board's date picked", [&] { ed->BoardPicker->setDate(QDate(2024, 2, 25)); }},
                {"TRC use? clicked", [&] { ed->TrcsBox->click(); }},
            };
            for (const auto& s : steps) {
                SCOPED_TRACE(s.what);
                ed->PayTo->setFocus();
                s.act();
                EXPECT_EQ(ed->focusWidget(), ed->SaveBtn);
            }
            EXPECT_EQ(ed->CodeBox->count(), 31);
            EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
            EXPECT_EQ(ed->mark(), "F");
            EXPECT_EQ(shown(ed->AppDate), "02/20/2024");
            EXPECT_EQ(shown(ed->BrdDate), "02/25/2024");
            ed->SaveBtn->click();
            EXPECT_EQ(ed->modalResult(), ui::mrOk);
            return static_cast<int>(ui::mrOk);
        });
        w->EditBtnClick();
        EXPECT_EQ(shown(w->Count), "1");
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(code(), "a( 7)");
            EXPECT_EQ(ed->MorFBox->currentText().toStdString(), "Female");
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Cancel);
            ed->DeleteBtn->click();
            EXPECT_EQ(ed->modalResult(), ui::mrNone);
            EXPECT_FALSE(ed->mDeleted);
            ed->CancelBtn->click();
            EXPECT_EQ(ed->modalResult(), ui::mrCancel);
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
    });
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].STATE_CODE, "a( 7)");
    EXPECT_EQ(r[0].M_OR_F, "F");
    EXPECT_EQ(r[0].OK_DATE, day(2, 20));
    EXPECT_EQ(r[0].STATE_DATE, day(2, 25));
    EXPECT_TRUE(r[0].TRC_ACCT);
}

// Each box's check runs as the person leaves it for another: the payee and the purpose lose their
// commas with the message, "Own ID:" is padded, a date box that is no date is told and given back, the
// code box shows the youth mark, and the M/F box left takes its mark.
TEST_F(SchedCWindow, TheItemEditorsBoxesAreCheckedAsTheyAreLeft) {
    editOneItem([&] {
        const auto leave = [&](QWidget* box, QWidget* to) {
            box->setFocus(Qt::TabFocusReason);
            to->setFocus(Qt::TabFocusReason);
        };
        type(ed->PayTo, "A,B");
        host.expectMessage("COMMAS ARE NOT ALLOWED IN LG100C.");
        leave(ed->PayTo, ed->Comment1);
        EXPECT_EQ(shown(ed->PayTo), "AB");
        type(ed->Comment1, "Team, jerseys");
        host.expectMessage("COMMAS ARE NOT ALLOWED IN LG100C.");
        leave(ed->Comment1, ed->PayTo);
        EXPECT_EQ(shown(ed->Comment1), "Team jerseys");
        host.verifyAllConsumed();
        type(ed->Site, "7");
        leave(ed->Site, ed->PayTo);
        EXPECT_EQ(shown(ed->Site), "007");
        ed->Site->clear();
        QTest::keyClicks(ed->Site, "b7");  // typed in capitals
        leave(ed->Site, ed->PayTo);
        EXPECT_EQ(shown(ed->Site), "0B7");
        for (QLineEdit* date : {ed->AppDate, ed->BrdDate}) {
            SCOPED_TRACE(date->objectName().toStdString());
            ed->CodeBox->setEditText("a(22)");  // the board's date shows
            const std::string before = shown(date);
            type(date, "13/45/2024");
            host.expectMessage("'13/45/2024' IS NOT A DATE.");
            leave(date, ed->PayTo);
            EXPECT_EQ(shown(date), before);
            EXPECT_EQ(ed->focusWidget(), date);
            type(date, "02/20/2024");
            leave(date, ed->PayTo);
            EXPECT_EQ(ui::pickerDate(date == ed->AppDate ? ed->ApprovedPicker : ed->BoardPicker), day(2, 20));
        }
        ed->CodeBox->lineEdit()->setText("a( 7)");
        leave(ed->CodeBox, ed->PayTo);
        EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
        ed->MorFBox->setCurrentIndex(0);
        leave(ed->MorFBox, ed->PayTo);
        EXPECT_EQ(ed->mark(), "M");
        ed->SaveBtn->click();
    });
    const auto r = items();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].PAY_TO, "AB");
    EXPECT_EQ(r[0].COMMENT1, "Team jerseys");
    EXPECT_EQ(r[0].SITE, "0B7");
    EXPECT_EQ(r[0].OK_DATE, day(2, 20));
    EXPECT_EQ(r[0].STATE_DATE, day(2, 20));
    EXPECT_EQ(r[0].M_OR_F, "M");
}

// Each opening shows the "TRC use?" mark of the item it stands on, nothing of the item before, and a
// save stores it back as shown.
TEST_F(SchedCWindow, TheEditorShowsEachItemsOwnRefundMark) {
    addItem(day(3, 1), 1, "10.00", "a( 5)", [](data::Report_CRecord& r) { r.TRC_ACCT = true; });
    addItem(day(3, 2), 2, "20.00", "a( 5)");
    dbf::Table& t = dm->Report_C;
    t.open();
    const struct {
        int item;  // 0 the first by date, 1 the second
        bool refund;
    } openings[] = {{0, true}, {1, false}, {0, true}};
    for (const auto& o : openings) {
        SCOPED_TRACE(o.item);
        t.first();
        if (o.item == 1) t.next();
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(ed->TrcsBox->isChecked(), o.refund);
            ed->SaveBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        ed->ShowModal();
        host.verifyAllConsumed();
    }
    t.close();
    const auto r = items();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].TRC_ACCT);
    EXPECT_FALSE(r[1].TRC_ACCT);
}

// The item's check shows whole in its read-only boxes: the longest check number the financial records
// take and an amount in the hundred thousands, each moved to its end and still showing its first digit.
TEST_F(SchedCWindow, TheEditorShowsTheChecksNumberAndAmountWhole) {
    addItem(day(12, 28), 999999, "123456.78", "a( 5)");
    dm->Report_C.open();
    host.expectModal("TEditRptCFrm", [&](ui::Form&) {
        QCoreApplication::processEvents();
        for (QLineEdit* box : {ed->ChkDate, ed->ChkNum, ed->ChkAmt}) {
            SCOPED_TRACE(box->objectName().toStdString());
            box->end(false);
            const QRect inside = box->contentsRect();
            EXPECT_EQ(box->cursorPositionAt(QPoint(inside.left() + 4, inside.center().y())), 0) << shown(box);
        }
        return static_cast<int>(ui::mrCancel);
    });
    ed->ShowModal();
    host.verifyAllConsumed();
    dm->Report_C.close();
}

TEST_F(SchedCWindow, DeletingTheOnlyItemLeavesCountAndTotalAtZero) {
    addFin(day(3, 9), "SC", 501, "100.00", "YOUTH CLUB");
    reviewMarch([&] {
        // Cancel in the question changes nothing.
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Cancel);
            ed->DeleteBtnClick();
            EXPECT_EQ(ed->modalResult(), ui::mrNone);
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        EXPECT_EQ(shown(w->Count), "1");
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.");
            host.expectMessage("THIS RECORD HAS BEEN DELETED.");
            ed->DeleteBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        EXPECT_TRUE(ed->mDeleted);
        EXPECT_EQ(w->itemCount(), 0);
        EXPECT_EQ(shown(w->Count), "0");
        EXPECT_EQ(shown(w->Total), "0.00");
        // The list is empty now: "&Edit Record" opens no editor and makes no item.
        w->EditBtnClick();
        EXPECT_EQ(shown(w->Count), "0");
    });
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(host.messages().back().title, " Dudarore Vadadod");
}

// Deleting an item further down the list packs it out of the file and puts the list back on its
// first item, which "&Edit Record" then opens.
TEST_F(SchedCWindow, AfterADeletionTheListStandsOnItsFirstItem) {
    addFin(day(3, 5), "TX", 1001, "250.00", "MN REVENUE");
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    addFin(day(3, 12), "SC", 1003, "40.00", "FOOD SHELF");
    reviewMarch([&] {
        dm->Report_C.next();
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "1002");
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.");
            host.expectMessage("THIS RECORD HAS BEEN DELETED.");
            ed->DeleteBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        EXPECT_EQ(shown(w->Count), "2");
        EXPECT_EQ(shown(w->Total), "290.00");
        EXPECT_EQ(dm->Report_C.physicalCount(), 2);  // the file was packed: the item is gone from it
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(ed->ChkNum), "1001");
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
    });
}

// The navigator under the list moves through the month's items, and "&Edit Record" then opens the item
// it stands on.
TEST_F(SchedCWindow, TheNavigatorChoosesTheItemToEdit) {
    addFin(day(3, 5), "TX", 1001, "250.00", "MN REVENUE");
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    addFin(day(3, 12), "SC", 1003, "40.00", "FOOD SHELF");
    reviewMarch([&] {
        expectNavigatorOpens({{w->NavLast, "1003"}, {w->NavPrior, "1002"}, {w->NavFirst, "1001"}, {w->NavNext, "1002"}},
                             w->EditBtn);
    });
}

// Back at the month choice the list still holds the month shown; reviewing another month that was
// reviewed before finds its items all the same and copies nothing twice.
TEST_F(SchedCWindow, ReviewingAgainAfterAnotherMonthWasShownCopiesNothingTwice) {
    addFin(day(3, 9), "SC", 1002, "100.00", "YOUTH CLUB");
    addFin(day(4, 2), "SC", 2001, "60.00", "FOOD SHELF");
    addFin(day(4, 20), "TX", 2002, "300.00", "MN REVENUE");
    fromMenu([&] {
        choose(4);
        host.expectMessage("USE EDIT RECORD FOR THE 1 NEW ITEM(s) TO ENTER THE PROPER");
        w->BeginBtnClick();
        w->ExitBtnClick();
        choose(3);
        host.expectMessage("USE EDIT RECORD FOR THE 1 NEW ITEM(s) TO ENTER THE PROPER");
        w->BeginBtnClick();
        EXPECT_EQ(shown(w->Count), "1");
        w->ExitBtnClick();
        choose(4);
        w->BeginBtnClick();  // no new items: no message
        EXPECT_EQ(shown(w->Count), "2");
        EXPECT_EQ(shown(w->Total), "360.00");
        w->ExitBtnClick();
        w->ExitBtnClick();
    });
    std::vector<std::int64_t> numbers;
    for (const data::Report_CRecord& r : items()) numbers.push_back(r.CHK_NUM);
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{2001, 2002, 1002}));
}

// The financial record entry in add mode, saving one record of `code`.
class Lg100cOffer : public SchedCWindow {
protected:
    // A payment of this month (an older date would bring the old-year note).
    static core::Date paid() { return core::Date::today().firstOfMonth().addDays(13); }
    void saveRecord(const std::string& code, const std::function<void()>& offer, const std::string& number = "2001") {
        TEditFinFrm* fin = reg.EditFinFrm;
        fin->mDate = paid();
        main->mFromMain = true;
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            type(fin->CheckNum, number);
            fin->CheckNumExit();
            fin->PayToEnter();
            type(fin->PayTo, "MN REVENUE, DEPT");
            fin->PayToExit();
            type(fin->Amount, "300");
            fin->AmountExit();
            fin->UseLineEnter();
            fin->UseLine->setEditText(QString::fromStdString(code));
            fin->UseLineExit();
            type(fin->Site, "000");
            fin->SiteExit();
            offer();
            fin->SaveBtnClick();
            EXPECT_TRUE(dm->CheckInfo.active());
            EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_NUM");
            return static_cast<int>(ui::mrCancel);
        });
        fin->ShowModal();
        main->mFromMain = false;
        host.verifyAllConsumed();
    }
};

// A tax payment, then a lawful-purpose payment (a new item to code): neither review tells of new items.
TEST_F(Lg100cOffer, YesNowReviewsThePaymentsMonthAtOnceWithoutTheNewItemsMessage) {
    const struct {
        const char* code;
        const char* number;
    } payments[] = {{"TX", "2001"}, {"SC", "2002"}};
    int count = 0;
    for (const auto& p : payments) {
        SCOPED_TRACE(p.code);
        ++count;
        saveRecord(
            p.code,
            [&] {
                host.expectModal("TEditFin41Frm", [&](ui::Form&) {
                    host.expectModal("TSchedCFrm", [&](ui::Form&) {
                        EXPECT_TRUE(w->mFrom41);
                        EXPECT_TRUE(w->listShown());
                        EXPECT_EQ(w->MonthBox->currentIndex(), paid().month() - 1);
                        EXPECT_EQ(w->YearBox->value(), paid().year());
                        EXPECT_EQ(shown(w->Count), std::to_string(count));
                        w->ExitBtnClick();  // a single Exit closes
                        EXPECT_EQ(w->modalResult(), ui::mrCancel);
                        return static_cast<int>(ui::mrCancel);
                    });
                    reg.EditFin41Frm->YesBtn->click();  // "Yes, Now"
                    EXPECT_EQ(reg.EditFin41Frm->modalResult(), ui::mrOk);
                    EXPECT_EQ(reg.EditFin41Frm->mMonth, paid().month());
                    EXPECT_EQ(reg.EditFin41Frm->mDay, 14);
                    return static_cast<int>(ui::mrCancel);
                });
            },
            p.number);
        EXPECT_FALSE(w->mFrom41);
    }
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find(kNewItems), std::string::npos) << m.text;
    const auto r = items();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].STATE_CODE, "a( 8)t");
    EXPECT_EQ(r[0].PAY_TO, "MN REVENUE DEPT");
    EXPECT_EQ(r[1].STATE_CODE, "");
}

TEST_F(Lg100cOffer, NoLaterLeavesTheItemsForTheReviewAndOtherCodesGetNoOffer) {
    saveRecord("SC", [&] {
        host.expectModal("TEditFin41Frm", [&](ui::Form&) {
            reg.EditFin41Frm->NoBtn->click();  // "No, Later"
            EXPECT_EQ(reg.EditFin41Frm->modalResult(), ui::mrCancel);
            return static_cast<int>(ui::mrOk);
        });
    });
    saveRecord("K", [] {});
    EXPECT_TRUE(items().empty());
}

}  // namespace
