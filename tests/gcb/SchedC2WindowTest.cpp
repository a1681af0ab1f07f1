// The historical LG100C report: the period of a run of months, the three criteria, the count of
// months checked when left, the item editor from the list, and the printed report with its subtotal at
// a page break; and the Schedule D item editor on a positioned REPORT_D record.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "GcbFixture.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "gcb/Lg100cItems.h"
#include "gcb/SchedC2Frm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "support/PrintedPlaces.h"
#include "support/SaveTables.h"

using namespace gcbtest;

namespace {

constexpr const char* kNoneFound = "NONE FOUND. PLEASE CHECK THE DATES OR THE CRITERIA.";

class SchedC2Window : public GcbFixture {
protected:
    void SetUp() override {
        GcbFixture::SetUp();
        w = reg.SchedC2Frm;
        ASSERT_NE(w, nullptr);
    }
    void fromMenu(const std::function<void()>& drive) {
        host.expectModal("TSchedC2Frm", [&](ui::Form&) {
            drive();
            return static_cast<int>(ui::mrCancel);
        });
        main->ReportHistoricalitems1Click();
        host.verifyAllConsumed();
    }
    void choose(int month, int year, const std::string& months) {
        w->MonthBox->setCurrentIndex(month - 1);
        w->YearBox->setValue(year);
        w->Months->setText(QString::fromStdString(months));
        w->MonthsExit();
    }
    // March 2024 alone printed: the print dialog confirmed with `copies` and the print told done.
    void printMarch(int copies = 1) {
        choose(3, 2024, "1");
        w->DisplayPrint->setChecked(true);
        host.expectPrint(std::string(), copies);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->BeginBtnClick();
    }
    print::RecordingPrinter& job() { return *host.jobs.back(); }

    TSchedC2Frm* w = nullptr;
};

TEST_F(SchedC2Window, ARunOfWholeMonths) {
    addItem(day(2, 29), 1, "1.00", "a( 1)");
    addItem(day(3, 1), 2, "2.00", "a( 1)");
    addItem(day(11, 30), 3, "3.00", "a( 1)");
    addItem(day(12, 1), 4, "4.00", "a( 1)");
    addItem(day(12, 31), 5, "5.00", "a( 1)");
    addItem(day(2, 28, 2025), 6, "6.00", "a( 1)");
    addItem(day(3, 1, 2025), 7, "7.00", "a( 1)");
    addItem(day(1, 1), 8, "8.00", "a( 1)");
    struct Case {
        int month;
        const char* months;
        core::Date end;
        int count;
    } cases[] = {{3, "12", day(3, 1, 2025), 5}, {3, "9", day(12, 1), 2}, {12, "1", day(1, 1, 2025), 2},
                 {1, "3", day(4, 1), 3}};
    fromMenu([&] {
        EXPECT_EQ(w->CancelBtn->text().toStdString(), "Cancel");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.months);
            choose(c.month, 2024, c.months);
            w->BeginBtnClick();
            EXPECT_EQ(w->periodStart(), day(c.month, 1));
            EXPECT_EQ(w->periodEnd(), c.end);
            EXPECT_EQ(w->itemCount(), c.count);
            EXPECT_EQ(w->Count->text().toStdString(), "  " + std::to_string(c.count));
            EXPECT_TRUE(w->resultShown());
            EXPECT_EQ(w->CodeLab->text().toStdString(), "All Purpose Codes");
            EXPECT_EQ(w->CancelBtn->text().toStdString(), "E&xit");
            w->CancelBtnClick();  // back to the choice
            EXPECT_FALSE(w->resultShown());
            EXPECT_EQ(w->modalResult(), ui::mrNone);
            // One month proposed again, and the arrows step from it.
            EXPECT_EQ(w->Months->text().toStdString(), "1");
            w->MonthsUpClick();
            EXPECT_EQ(w->Months->text().toStdString(), "2");
        }
        w->CancelBtnClick();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
}

// The window worked with the mouse and keys: it opens at the main window's place on the month before
// today's, one month, all codes, the focus in the month box; the months arrows step within 1 to 12
// and a count typed is checked as the box is left; the code choice shows the box it needs and sends
// the focus there; a site typed is in capitals and padded as it is left; "&Begin" lays the result
// over the main window with "Print" and "Edit Record", the choice boxes hidden and the period boxes
// shut; a double click opens the editor on the item; "E&xit" goes back to the choice on all codes
// and "Cancel" closes.
TEST_F(SchedC2Window, TheWindowAsPressed) {
    addItem(day(3, 1), 1, "1.00", "a(12)", [](data::Report_CRecord& r) { r.SITE = "00A"; });
    addItem(day(3, 2), 2, "2.00", "a( 7)", [](data::Report_CRecord& r) { r.SITE = "001"; });
    const QRect m = main->mainWidget()->geometry();
    const auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    fromMenu([&] {
        const core::Date last = gcb::monthBefore(core::Date::today());
        EXPECT_EQ(w->MonthBox->currentIndex(), last.month() - 1);
        EXPECT_EQ(w->YearBox->value(), last.year());
        EXPECT_EQ(text(w->Months), "1");
        EXPECT_EQ(w->focusWidget(), w->MonthBox);
        EXPECT_EQ(w->pos(), m.topLeft());
        EXPECT_FALSE(w->OneCodeBox->isVisibleTo(w));
        EXPECT_FALSE(w->TheSite->isVisibleTo(w));
        EXPECT_FALSE(w->PrintBtn->isVisibleTo(w));
        EXPECT_EQ(ui::typedWidthOf(w->Months), 2);
        EXPECT_EQ(ui::typedWidthOf(w->TheSite), 3);
        EXPECT_EQ(ui::typedWidthOf(w->OneCodeBox->lineEdit()), 5);

        w->MonthsUp->click();
        EXPECT_EQ(text(w->Months), "2");
        w->MonthsDn->click();
        EXPECT_EQ(text(w->Months), "1");
        w->MonthsDn->click();
        EXPECT_EQ(text(w->Months), "1");
        w->MonthsUp->click();
        EXPECT_EQ(text(w->Months), "2");
        w->Months->setFocus(Qt::TabFocusReason);
        w->Months->setText("13");
        host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
        w->YearBox->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        EXPECT_EQ(text(w->Months), "2");
        w->Months->setText("1");
        w->MonthBox->setCurrentIndex(2);
        w->YearBox->setValue(2024);

        w->CodeBox->setCurrentIndex(1);
        emit w->CodeBox->activated(1);
        EXPECT_TRUE(w->OneCodeBox->isVisibleTo(w));
        EXPECT_TRUE(w->OneCodeBox->hasFocus());
        w->CodeBox->setCurrentIndex(2);
        emit w->CodeBox->activated(2);
        EXPECT_FALSE(w->OneCodeBox->isVisibleTo(w));
        EXPECT_TRUE(w->TheSite->isVisibleTo(w));
        EXPECT_EQ(w->focusWidget(), w->TheSite);
        QTest::keyClicks(w->TheSite, "a");
        w->BeginBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(w->TheSite), "00A");

        w->BeginBtn->click();
        ASSERT_TRUE(w->resultShown());
        QCoreApplication::processEvents();
        EXPECT_EQ(w->itemCount(), 1);
        EXPECT_EQ(w->size(), m.size());  // over the main window
        for (QWidget* shownNow : std::initializer_list<QWidget*>{w->PrintBtn, w->EditBtn, w->NavFirst, w->CodeLab, w->Count})
            EXPECT_TRUE(shownNow->isVisibleTo(w)) << shownNow->objectName().toStdString();
        for (QWidget* hiddenNow : std::initializer_list<QWidget*>{w->DisplayBox, w->BeginBtn, w->CodeBox, w->TheSite})
            EXPECT_FALSE(hiddenNow->isVisibleTo(w)) << hiddenNow->objectName().toStdString();
        for (QWidget* shut : std::initializer_list<QWidget*>{w->MonthBox, w->YearBox, w->Months, w->MonthsUp, w->MonthsDn})
            EXPECT_FALSE(shut->isEnabled()) << shut->objectName().toStdString();
        expectItemColumns(*w->RptGrid);
        EXPECT_EQ(w->RptGrid->selectionBehavior(), QAbstractItemView::SelectRows);

        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(text(reg.EditRptCFrm->ChkNum), "1");
            return static_cast<int>(ui::mrCancel);
        });
        const QRect first = w->RptGrid->visualRect(w->RptGrid->model()->index(0, 0));
        QTest::mouseClick(w->RptGrid->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(w->RptGrid->viewport(), Qt::LeftButton, {}, first.center());
        host.verifyAllConsumed();
        host.expectModal("TEditRptCFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        w->EditBtn->click();
        host.verifyAllConsumed();
        host.expectPrint(std::nullopt);  // the print dialog cancelled: nothing printed
        w->PrintBtn->click();
        host.verifyAllConsumed();
        EXPECT_TRUE(host.jobs.empty());

        w->CancelBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrNone);
        EXPECT_FALSE(w->resultShown());
        EXPECT_EQ(w->CodeBox->currentIndex(), 0);
        EXPECT_FALSE(w->TheSite->isVisibleTo(w));
        EXPECT_TRUE(w->Months->isEnabled());
        EXPECT_EQ(w->CancelBtn->text().toStdString(), "Cancel");
        EXPECT_EQ(w->focusWidget(), w->MonthBox);
        EXPECT_EQ(w->pos(), m.topLeft());
        w->CancelBtn->click();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
}

TEST_F(SchedC2Window, TheCountOfMonthsIsOneToTwelve) {
    fromMenu([&] {
        choose(3, 2024, "4");
        for (const char* bad : {"13", "0", "x", ""}) {
            w->Months->setText(bad);
            host.expectMessage("THE NUMBER OF MONTHS MUST BE 1 TO 12.");
            w->MonthsExit();
            EXPECT_EQ(w->Months->text().toStdString(), "4") << bad;
        }
        for (int i = 0; i < 10; ++i) w->MonthsUpClick();
        EXPECT_EQ(w->Months->text().toStdString(), "12");
        host.expectMessage(kNoneFound);
        w->BeginBtnClick();
        EXPECT_FALSE(w->resultShown());
    });
}

// Enter and "+" in the choices and on the two buttons are swallowed and move on: nothing is chosen,
// begun or closed by them.
TEST_F(SchedC2Window, EnterAndPlusMoveOnFromTheChoicesAndButtons) {
    fromMenu([&] {
        choose(3, 2024, "1");
        w->CodeBox->setCurrentIndex(2);
        emit w->CodeBox->activated(2);
        ASSERT_TRUE(w->TheSite->isVisibleTo(w));
        for (QWidget* from : std::initializer_list<QWidget*>{w->MonthBox, w->YearBox, w->Months, w->CodeBox,
                                                             w->TheSite, w->BeginBtn, w->CancelBtn}) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Plus}) {
                from->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(w->focusWidget(), from) << from->objectName().toStdString();
                QTest::keyClick(w->focusWidget(), key);
                EXPECT_NE(w->focusWidget(), from) << from->objectName().toStdString() << " key " << key;
                EXPECT_FALSE(w->resultShown()) << from->objectName().toStdString();
                EXPECT_EQ(w->modalResult(), ui::mrNone) << from->objectName().toStdString();
            }
        }
        EXPECT_EQ(w->MonthBox->currentIndex(), 2);
        EXPECT_EQ(w->YearBox->value(), 2024);
        EXPECT_EQ(w->Months->text().toStdString(), "1");
        EXPECT_EQ(w->CodeBox->currentIndex(), 2);
        host.verifyAllConsumed();
    });
}

TEST_F(SchedC2Window, OneCodeOrOneOwnId) {
    addItem(day(3, 1), 1, "1.00", "a(12)", [](data::Report_CRecord& r) { r.SITE = "007"; });
    addItem(day(3, 2), 2, "2.00", "a( 7)", [](data::Report_CRecord& r) { r.SITE = "001"; });
    addItem(day(3, 3), 3, "3.00", "a(12)", [](data::Report_CRecord& r) { r.SITE = "001"; });
    fromMenu([&] {
        choose(3, 2024, "1");
        w->CodeBox->setCurrentIndex(2);
        w->CodeBoxClick();
        EXPECT_TRUE(w->TheSite->isVisibleTo(w));
        w->TheSite->setText("7");
        w->TheSiteExit();
        EXPECT_EQ(w->TheSite->text().toStdString(), "007");
        w->BeginBtnClick();
        EXPECT_EQ(w->itemCount(), 1);
        EXPECT_EQ(w->CodeLab->text().toStdString(), "Program/Site:  007");
        w->CancelBtnClick();
        choose(3, 2024, "1");
        w->CodeBox->setCurrentIndex(1);
        w->CodeBoxClick();
        EXPECT_TRUE(w->OneCodeBox->isVisibleTo(w));
        w->OneCodeBox->setEditText("A(12)");
        w->BeginBtnClick();
        EXPECT_EQ(w->itemCount(), 2);
        EXPECT_EQ(w->CodeLab->text().toStdString(), "Purpose Code: a(12)");
    });
}

// Going back to "All  Purpose Codes" from either one-item choice hides the box that choice showed and
// sends the focus to "&Begin", which then finds every item of the month.
TEST_F(SchedC2Window, AllCodesAgainHidesTheCodeAndSiteBoxes) {
    addItem(day(3, 1), 1, "1.00", "a(12)", [](data::Report_CRecord& r) { r.SITE = "007"; });
    addItem(day(3, 2), 2, "2.00", "a( 7)");
    fromMenu([&] {
        choose(3, 2024, "1");
        for (int one : {1, 2}) {
            SCOPED_TRACE(one);
            w->CodeBox->setCurrentIndex(one);
            emit w->CodeBox->activated(one);
            w->CodeBox->setCurrentIndex(0);
            emit w->CodeBox->activated(0);
            EXPECT_FALSE(w->OneCodeBox->isVisibleTo(w));
            EXPECT_FALSE(w->TheSite->isVisibleTo(w));
            EXPECT_EQ(w->focusWidget(), w->BeginBtn);
        }
        w->BeginBtnClick();
        EXPECT_EQ(w->itemCount(), 2);
        EXPECT_EQ(w->CodeLab->text().toStdString(), "All Purpose Codes");
    });
}

// Closed after a print, the window leaves the items shut and unfiltered for the next window.
TEST_F(SchedC2Window, ClosedItLeavesTheItemsShutAndUnfiltered) {
    addItem(day(3, 1), 1, "1.00", "a( 1)");
    fromMenu([&] { printMarch(); });
    EXPECT_FALSE(dm->Report_C.active());
    EXPECT_FALSE(dm->Report_C.filtered());
}

// The navigator under the list moves through the items found, and "Edit Record" then opens the item it
// stands on.
TEST_F(SchedC2Window, TheNavigatorChoosesTheItemToEdit) {
    for (int i = 1; i <= 3; ++i) addItem(day(3, i), i, "1.00", "a( 1)");
    fromMenu([&] {
        choose(3, 2024, "1");
        w->BeginBtnClick();
        ASSERT_TRUE(w->resultShown());
        expectNavigatorOpens({{w->NavLast, "3"}, {w->NavPrior, "2"}, {w->NavFirst, "1"}, {w->NavNext, "2"}},
                             w->EditBtn);
    });
}

// What the item editor stores shows in the list at once; an item it deletes leaves the list.
TEST_F(SchedC2Window, DeletingAnItemLowersTheCount) {
    addItem(day(3, 1), 1, "1.00", "a( 1)");
    addItem(day(3, 2), 2, "2.00", "a( 1)");
    fromMenu([&] {
        choose(3, 2024, "1");
        w->BeginBtnClick();
        ui::DataSource& list = *w->RptGrid->dataSource();
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            reg.EditRptCFrm->CodeBox->setEditText("a( 5)");
            reg.EditRptCFrm->SaveBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        w->EditBtnClick();
        EXPECT_EQ(list.text(0, 4), "a( 5)");
        dm->Report_C.last();
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.");
            host.expectMessage("THIS RECORD HAS BEEN DELETED.");
            reg.EditRptCFrm->DeleteBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        EXPECT_EQ(w->itemCount(), 1);
        EXPECT_EQ(w->Count->text().toStdString(), "  1");
        EXPECT_EQ(data::REPORT_C::CHK_NUM.get(dm->Report_C), 1);  // back on the first item
        ASSERT_EQ(list.rowCount(), 1);
        EXPECT_EQ(list.text(0, 1), "1");
    });
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(SchedC2Window, ThePrintedReportWithItsSubtotal) {
    for (int i = 1; i <= 20; ++i)
        addItem(day(3, i), 100 + i, "10.00", i == 5 ? "a( 8)t" : "a( 1)", [&](data::Report_CRecord& r) {
            if (i == 2) r.OK_DATE = core::Date::nullDate();
            r.SITE = "001";
        });
    fromMenu([&] {
        printMarch();
    });
    ASSERT_EQ(job().pageCount(), 2);
    const print::TextRun* subtotal = job().findText("Subtotal:", 0);
    ASSERT_NE(subtotal, nullptr);
    // The items of page 1, the tax item among them, make the subtotal.
    int onPage1 = 0;
    for (const print::TextRun& r : job().pages()[0].texts) onPage1 += r.text.rfind("PAYEE ", 0) == 0;
    std::string sub;
    for (const print::TextRun& r : job().pages()[0].texts)
        if (r.y == subtotal->y && r.x > subtotal->x) sub = r.text;
    EXPECT_EQ(sub, core::formatFixed(amt("10") * onPage1, 2));
    EXPECT_NE(job().findText("PAYEE 105", 0), nullptr);
    const print::TextRun* total = job().findText("Total:", 1);
    ASSERT_NE(total, nullptr);
    for (const print::TextRun& r : job().pages()[1].texts)
        if (r.y == total->y && r.x > total->x) {
            EXPECT_EQ(r.text, "200.00");
        }
    EXPECT_NE(job().findText("Qvd 01/13", 0), nullptr);
    EXPECT_NE(job().findText("Qvd 01/13", 1), nullptr);
    EXPECT_NE(job().findText("Page 2", 1), nullptr);
    EXPECT_NE(job().findText("Lakeside Lions (12345)", 0), nullptr);
    EXPECT_NE(job().findText("March 2024 for 1 months", 0), nullptr);
    // The null approval date prints blank: one date on the item's line, the payment's.
    const print::TextRun* second = job().findText("PAYEE 102", 0);
    ASSERT_NE(second, nullptr);
    int dates = 0;
    for (const print::TextRun& r : job().pages()[0].texts) dates += r.y == second->y && r.text.find("/2") != std::string::npos;
    EXPECT_EQ(dates, 1);
    EXPECT_EQ(job().findText("01/01/2000"), nullptr);
}

// An approval date prints from January 2, 2000 on; an earlier one stands for no approval and the
// column stays empty.
TEST_F(SchedC2Window, ApprovalDatesPrintFromTheSecondOfJanuary2000) {
    struct Case {
        int number;
        core::Date approved;
        const char* printed;  // "" for nothing at cell 64
    };
    const Case cases[] = {{1, day(1, 1, 2000), ""}, {2, day(1, 2, 2000), "01/02/2000"}, {3, day(2, 20, 2024), "02/20/2024"}};
    for (const Case& c : cases)
        addItem(day(3, c.number), c.number, "10.00", "a( 1)", [&](data::Report_CRecord& r) { r.OK_DATE = c.approved; });
    fromMenu([&] {
        printMarch();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const print::TextRun* payee = job().findText("PAYEE " + std::to_string(c.number), 0);
        ASSERT_NE(payee, nullptr);
        std::string approval;
        for (const print::TextRun& r : job().pages()[0].texts)
            if (r.y == payee->y && r.x == 200 + 64 * 50) approval = r.text;
        EXPECT_EQ(approval, c.printed);
    }
}

// The report goes out once, whatever number of copies the print dialog asked for.
TEST_F(SchedC2Window, OneCopyWhateverTheDialogAskedFor) {
    addItem(day(3, 4), 1, "10.00", "a( 1)");
    fromMenu([&] {
        printMarch(3);
    });
    EXPECT_EQ(job().copies(), 1);
    EXPECT_EQ(job().documentsBegun(), 1);
}

// Printed again from "Print", the report starts over: page 1 and the total of its own items. After
// each print the list stands on its first item again.
TEST_F(SchedC2Window, PrintingAgainStartsAtPageOneWithItsOwnTotal) {
    for (int i = 1; i <= 16; ++i) addItem(day(3, i), 100 + i, "10.00", "a( 1)");
    fromMenu([&] {
        printMarch();
        EXPECT_FALSE(dm->Report_C.eof());
        EXPECT_EQ(data::REPORT_C::CHK_NUM.get(dm->Report_C), 101);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->PrintBtnClick();
        EXPECT_FALSE(dm->Report_C.eof());
        EXPECT_EQ(data::REPORT_C::CHK_NUM.get(dm->Report_C), 101);
    });
    ASSERT_EQ(host.jobs.size(), 2u);
    ASSERT_EQ(job().pageCount(), 2);
    EXPECT_NE(job().findText("Page 1", 0), nullptr);
    EXPECT_NE(job().findText("Page 2", 1), nullptr);
    const print::TextRun* total = job().findText("Total:", 1);
    ASSERT_NE(total, nullptr);
    std::string sum;
    for (const print::TextRun& r : job().pages()[1].texts)
        if (r.y == total->y && r.x > total->x) sum = r.text;
    EXPECT_EQ(sum, "160.00");
}

// The report laid over its form: on the recording printer a line is 100 dots and a cell 50, the page
// starts two lines down and four cells in. The heading's titles stand at the column where the report's
// title starts (the title ends at cell 80); an item takes three lines (its two and the step after it);
// page 1 breaks when the next item would start at or past 51 lines below the top, with the subtotal and
// the revision mark two lines under that limit; the last page's total stands on the line after its last
// item. Printing hides "Edit Record".
TEST_F(SchedC2Window, EveryTextOfTheReportWhereItsFormHasIt) {
    data::SettingsRecord s = data::readSettings(dm->FlagNote);
    s.HEADING = "LAKESIDE LIONS GAMBLING";
    data::writeSettings(dm->FlagNote, s);
    dm->FlagNote.close();
    for (int i = 1; i <= 16; ++i) addItem(day(3, i), 100 + i, "10.00", "a( 1)", [](data::Report_CRecord& r) { r.SITE = "001"; });
    fromMenu([&] {
        printMarch();
        EXPECT_TRUE(w->PrintBtn->isVisibleTo(w));
        EXPECT_FALSE(w->EditBtn->isVisibleTo(w));
    });
    ASSERT_EQ(job().pageCount(), 2);
    const auto X = [](int cell) { return 200 + cell * 50; };
    const print::TextRun* title = job().findText("Lawful Expenditures Report (C)", 0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x + title->width, X(80));
    const int T = title->x;
    const auto heading = [&](int page) {
        return std::vector<testsupport::Placed>{
            {"LAKESIDE LIONS GAMBLING", X(0), 200, "T11"},
            {"Lawful Expenditures Report (C)", T, 200, "T11"},
            {"Dudarore Vadadod and Reports", X(0), 300, "T11"},
            {"Based on All Purpose Codes", T, 300, "T11"},
            {"Lakeside Lions (12345)", X(0), 500, "T11"},
            {"March 2024 for 1 months", T, 500, "T11"},
            {"Page " + std::to_string(page), T, 600, "T11"},
            {"Program", X(74), 700, "T11"},
            {"Date", X(3), 800, "T11"},
            {"Check#", X(12), 800, "T11"},
            {"Pay-To", X(19), 800, "T11"},
            {"Amount", X(54), 800, "T11"},
            {"Approved", X(64), 800, "T11"},
            {"/Code", X(76), 800, "T11"},
            {"  ", X(10), 898, "T11"},
            {"  ", X(18), 898, "T11"},
            {"  ", X(51), 898, "T11"},
            {"  ", X(62), 898, "T11"},
            {"  ", X(73), 898, "T11"},
            {"Qvd 01/13", X(0), 5500, "T11"},
        };
    };
    // An item: date, number, payee, amount ending at cell 62, approval date and site; then the
    // purpose and the code.
    const auto item = [&](std::vector<testsupport::Placed>& on, int n, int y) {
        const std::string date = day(3, n).toString(), number = std::to_string(100 + n);
        for (const testsupport::Placed& p :
             {testsupport::Placed{date, X(1), y, "T11"}, {number, X(12), y, "T11"}, {"PAYEE " + number, X(19), y, "T11"},
              {"10.00", X(62 - 5), y, "T11"}, {date, X(64), y, "T11"}, {"001", X(76), y, "T11"},
              {"Purpose " + number, X(19), y + 100, "T11"}, {"a( 1)", X(76), y + 100, "T11"}})
            on.push_back(p);
    };
    std::vector<testsupport::Placed> page1 = heading(1);
    for (int n = 1; n <= 15; ++n) item(page1, n, 952 + (n - 1) * 300);
    page1.push_back({"Subtotal:", X(44), 5500, "T11"});
    page1.push_back({"150.00", X(62 - 6), 5500, "T11"});
    testsupport::expectPlaced(job().pages()[0], page1);
    testsupport::expectRules(job().pages()[0], {{X(0), 902, X(81), 902}});

    std::vector<testsupport::Placed> page2 = heading(2);
    item(page2, 16, 952);
    page2.push_back({"Total:", X(47), 1252, "T11"});
    page2.push_back({"160.00", X(62 - 6), 1252, "T11"});
    testsupport::expectPlaced(job().pages()[1], page2);
    testsupport::expectRules(job().pages()[1], {{X(0), 902, X(81), 902}});
}

// ---- Schedule D ----

class EditRptD : public GcbFixture {
protected:
    void SetUp() override {
        GcbFixture::SetUp();
        ed = reg.EditRptDFrm;
        ASSERT_NE(ed, nullptr);
    }
    void addD(const std::string& code, const std::string& mark, bool refund = false) {
        data::Report_DRecord r;
        r.CHAR_LIC = "12345";
        r.SITE = "000";
        r.CHK_DATE = day(5, 1, 2009);
        r.CHK_NUM = 4001;
        r.CHK_AMT = amt("1500.00");
        r.STATE_CODE = code;
        r.PAY_TO = "BUILDER INC";
        r.COMMENT1 = "Roof";
        r.OK_DATE = day(4, 1, 2009);
        r.STATE_DATE = day(4, 15, 2009);
        r.M_OR_F = mark;
        r.TRC_ACCT = refund;
        dm->Report_D.open();
        data::appendRecord(dm->Report_D, r);
        dm->Report_D.close();
    }
    // Opens the editor on the first REPORT_D record.
    void edit(const std::function<void()>& drive) {
        dm->Report_D.open();
        dm->Report_D.first();
        host.expectModal("TEditRptDFrm", [&](ui::Form&) {
            drive();
            // An item left changed and not saved is given up as the script's end closes the window.
            if (ed->isVisible() && host.allConsumed() && ed->unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return static_cast<int>(ui::mrCancel);
        });
        ed->ShowModal();
        dm->Report_D.close();
        host.verifyAllConsumed();
    }
    data::Report_DRecord stored() {
        dm->Report_D.open();
        dm->Report_D.first();
        const data::Report_DRecord r = data::Report_DRecord::read(dm->Report_D);
        dm->Report_D.close();
        return r;
    }
    std::string code() const { return ed->CodeBox->currentText().toStdString(); }

    TEditRptDFrm* ed = nullptr;
};

TEST_F(EditRptD, ABlankMarkOpensHiddenAndAnotherCodeSavesABlank) {
    addD("b3-a7", " ");
    edit([&] {
        EXPECT_FALSE(ed->MorFBox->isVisibleTo(ed));
        EXPECT_FALSE(ed->MorFLab->isVisibleTo(ed));
        // The youth code left as it was: the M/F box shows with its label and takes the focus.
        ed->CodeBox->setFocus();
        EXPECT_TRUE(ed->CodeBoxExit());
        EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
        EXPECT_TRUE(ed->MorFLab->isVisibleTo(ed));
        EXPECT_EQ(ed->focusWidget(), ed->MorFBox);
        ed->CodeBox->setEditText("b3(i)");
        ed->CodeBox->setEditText("b3-a7");
        EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
        ed->MorFBox->setCurrentIndex(1);
        ed->MorFBoxChange();
        EXPECT_EQ(ed->mark(), "F");
        ed->ApplyBtnClick();
    });
    EXPECT_EQ(stored().M_OR_F, "F");
    edit([&] {
        EXPECT_TRUE(ed->MorFBox->isVisibleTo(ed));
        ed->CodeBox->setEditText("b5");
        ed->ApplyBtnClick();
    });
    EXPECT_EQ(stored().STATE_CODE, "b5");
    EXPECT_EQ(stored().M_OR_F, "");
    EXPECT_EQ(stored().CHK_AMT, amt("1500"));
    EXPECT_EQ(stored().OK_DATE, day(4, 1, 2009));
}

TEST_F(EditRptD, CodesAreCheckedWhenLeft) {
    addD("b5", "");
    edit([&] {
        ed->CodeBox->setEditText("b7");
        host.expectMessage("THE CODE IS NOT OF THE BEST FORM.");
        EXPECT_FALSE(ed->CodeBoxExit());
        EXPECT_EQ(code(), "");
        ed->CodeBox->setEditText("  b3(ii) ");
        EXPECT_TRUE(ed->CodeBoxExit());
        EXPECT_EQ(code(), "b3(ii)");
        ed->CodeBox->setEditText("b7");
        host.expectMessage("THE CODE IS NOT OF THE BEST FORM.");
        ed->ApplyBtnClick();  // refused at Save too: nothing stored, the window stays
        EXPECT_EQ(ed->modalResult(), ui::mrNone);
    });
    EXPECT_EQ(stored().STATE_CODE, "b5");
}

TEST_F(EditRptD, TheLongCodeSurvivesBeingReopened) {
    addD("b5", "");
    edit([&] {
        ed->CodeBox->setEditText("b3(iii)");
        ed->ApplyBtnClick();
    });
    EXPECT_EQ(stored().STATE_CODE, "b3(iii");  // six characters on file
    edit([&] {
        EXPECT_EQ(code(), "b3(iii)");
        EXPECT_TRUE(ed->CodeBoxExit());
        ed->PayTo->setText("BUILDER LLC");
        ed->ApplyBtnClick();
    });
    EXPECT_EQ(stored().STATE_CODE, "b3(iii");
    EXPECT_EQ(stored().PAY_TO, "BUILDER LLC");
}

// The editor shows the item's check as on file; the purpose, both approval dates and the
// unsold-ticket-refund mark taken in the editor reach the item, and the check stays as it was.
TEST_F(EditRptD, TheCheckShowsAndEveryEditReachesTheItem) {
    addD("b5", "");
    edit([&] {
        EXPECT_EQ(ed->ChkDate->text().toStdString(), "05/01/2009");
        EXPECT_EQ(ed->ChkNum->text().toStdString(), "4001");
        EXPECT_EQ(ed->ChkAmt->text().toStdString(), "1500.00");
        EXPECT_EQ(ed->Comment1->text().toStdString(), "Roof");
        ed->Comment1->setText("New roof");
        ed->ApprovedPicker->setDate(QDate(2009, 3, 2));
        ed->BoardPicker->setDate(QDate(2009, 3, 20));
        ed->TrcsBox->setChecked(true);
        ed->ApplyBtnClick();
    });
    const data::Report_DRecord r = stored();
    EXPECT_EQ(r.COMMENT1, "New roof");
    EXPECT_EQ(r.PAY_TO, "BUILDER INC");
    EXPECT_EQ(r.OK_DATE, day(3, 2, 2009));
    EXPECT_EQ(r.STATE_DATE, day(3, 20, 2009));
    EXPECT_TRUE(r.TRC_ACCT);
    EXPECT_EQ(r.STATE_CODE, "b5");
    EXPECT_EQ(r.CHK_NUM, 4001);
    EXPECT_EQ(r.CHK_AMT, amt("1500"));
}

TEST_F(EditRptD, CancelInTheDeleteQuestionChangesNothing) {
    addD("b5", "");
    edit([&] {
        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Cancel);
        ed->DeleteBtnClick();
        EXPECT_FALSE(ed->mDeleted);
        EXPECT_EQ(ed->modalResult(), ui::mrNone);
    });
    EXPECT_EQ(stored().STATE_CODE, "b5");
    // What was typed goes with the deleted item: the window closes without asking about it.
    edit([&] {
        ed->PayTo->setText("TYPED BEFORE DELETING");
        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.");
        host.expectMessage("THIS RECORD HAS BEEN DELETED.");
        ed->DeleteBtnClick();
        EXPECT_TRUE(ed->mDeleted);
        EXPECT_EQ(ed->modalResult(), ui::mrOk);
    });
    dm->Report_D.open();
    EXPECT_TRUE(dm->Report_D.isEmpty());
    dm->Report_D.close();
}

// The window as it opens on an item: the six codes in the list with an empty entry after "b3(ii)" and
// after "b3(iv)", at most 10 characters typed as a code, 30 for the payee and the purpose, the key to the
// codes, the payee to type into first, a size of 800 by 600.
TEST_F(EditRptD, TheWindowOpensWithTheCodeListTheKeyAndThePayeeToType) {
    addD("b5", "");
    edit([&] {
        std::vector<std::string> items;
        for (int i = 0; i < ed->CodeBox->count(); ++i) items.push_back(ed->CodeBox->itemText(i).toStdString());
        EXPECT_EQ(items, (std::vector<std::string>{"b3(i)", "b3-a7", "b3(ii)", "", "b3(iii)", "b3(iv)", "", "b5"}));
        EXPECT_EQ(ui::typedWidthOf(ed->CodeBox->lineEdit()), 10);
        EXPECT_EQ(ui::typedWidthOf(ed->PayTo), 30);
        EXPECT_EQ(ui::typedWidthOf(ed->Comment1), 30);
        const std::string key = ed->CodeMemo->toPlainText().toStdString();
        EXPECT_EQ(key.rfind("b3(i): property the organization owns or leases, used exclusively for lawful purposes "
                            "(LG266)\nb3-a7: such property",
                            0),
                  0u)
            << key;
        EXPECT_NE(key.find("\nb5: contributions to another licensed gambling organization where prior board "
                           "approval is required (LG270)"),
                  std::string::npos)
            << key;
        EXPECT_EQ(ed->focusWidget(), ed->PayTo);
        EXPECT_FALSE(ed->mDeleted);
        EXPECT_EQ(ed->size(), QSize(800, 600));
    });
}

// The stored M/F mark shows its entry and the box with its label; an empty or blank mark leaves the box
// empty and hidden, and the youth code typed then shows it with no entry chosen, which saves a blank.
TEST_F(EditRptD, TheStoredMarkShowsItsEntryOrNone) {
    const struct {
        const char* stored;
        const char* shown;  // "" no entry
        bool visible;
    } cases[] = {{"M", "Male", true}, {"F", "Female", true}, {"B", "Both", true}, {" ", "", false}, {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.stored + "'");
        dm->Report_D.open();
        dm->Report_D.emptyTable();
        dm->Report_D.close();
        addD("b3-a7", c.stored);
        edit([&] {
            EXPECT_EQ(ed->MorFBox->currentText().toStdString(), c.shown);
            EXPECT_EQ(ed->MorFBox->isVisibleTo(ed), c.visible);
            EXPECT_EQ(ed->MorFLab->isVisibleTo(ed), c.visible);
            EXPECT_EQ(ed->mark(), core::trimmed(c.stored));
            ed->CodeBox->setEditText("b3(i)");
            ed->CodeBox->setEditText("b3-a7");
            EXPECT_TRUE(ed->MorFLab->isVisibleTo(ed));
            EXPECT_EQ(ed->MorFBox->currentText().toStdString(), c.shown);
            ed->ApplyBtnClick();
            EXPECT_EQ(ed->modalResult(), ui::mrOk);
            EXPECT_FALSE(ed->unsavedWork());
        });
        EXPECT_EQ(stored().M_OR_F, core::trimmed(c.stored));
    }
}

// Each choice sends the focus on: a good code to "&Save" (the youth code to its M/F box first), a
// refused one back to the code box, the M/F entry, either date and the TRC? box to "&Save".
TEST_F(EditRptD, EachChoiceSendsTheFocusOn) {
    addD("b5", "");
    edit([&] {
        const struct {
            const char* what;
            std::function<void()> act;
            QWidget* focus;
        } steps[] = {
            {"the youth code", [&] { ed->CodeBox->setEditText("b3-a7"), ed->CodeBoxExit(); }, ed->MorFBox},
            {"an M/F entry", [&] { ed->MorFBox->setCurrentIndex(2), ed->MorFBoxChange(); }, ed->ApplyBtn},
            {"another code", [&] { ed->CodeBox->setEditText("b3(iv)"), ed->CodeBoxExit(); }, ed->ApplyBtn},
            {"a refused code",
             [&] {
                 host.expectMessage("THE CODE IS NOT OF THE BEST FORM.\n\rTry the 'Drop Down Arrow'. Click OK.");
                 ed->CodeBox->setEditText("b9"), ed->CodeBoxExit();
             },
             ed->CodeBox},
            {"the organization's date", [&] { ed->ApprovedPicker->setDate(QDate(2009, 2, 2)); }, ed->ApplyBtn},
            {"the board's date", [&] { ed->BoardPicker->setDate(QDate(2009, 2, 9)); }, ed->ApplyBtn},
            {"the TRC? box", [&] { ed->TrcsBox->click(); }, ed->ApplyBtn},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            ed->PayTo->setFocus();
            s.act();
            EXPECT_EQ(ed->focusWidget(), s.focus);
        }
        EXPECT_EQ(ed->mark(), "B");
    });
}

// Worked as a person works it: the code box left by Tab checks the code, the M/F entry picked gives its
// letter, and the three buttons save, ask before deleting and leave.
TEST_F(EditRptD, TheBoxesAndButtonsAnswerThePerson) {
    addD("b5", "");
    const auto leaveCodeBox = [&](const char* typed) {
        ed->CodeBox->setFocus(Qt::TabFocusReason);
        ed->CodeBox->setEditText(typed);
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(ed->CodeBox, &left);
    };
    edit([&] {
        host.expectMessage("THE CODE IS NOT OF THE BEST FORM.\n\rTry the 'Drop Down Arrow'. Click OK.");
        leaveCodeBox("b7");
        EXPECT_EQ(code(), "");
        leaveCodeBox("b3-a7");
        ed->MorFBox->setCurrentIndex(0);
        emit ed->MorFBox->activated(0);
        EXPECT_EQ(ed->mark(), "M");
        ed->ApplyBtn->click();
        EXPECT_EQ(ed->modalResult(), ui::mrOk);
    });
    EXPECT_EQ(stored().STATE_CODE, "b3-a7");
    EXPECT_EQ(stored().M_OR_F, "M");
    edit([&] {
        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Cancel);
        ed->DeleteBtn->click();
        EXPECT_EQ(ed->modalResult(), ui::mrNone);
        ed->CancelBtn->click();
        EXPECT_EQ(ed->modalResult(), ui::mrCancel);
    });
    EXPECT_EQ(stored().STATE_CODE, "b3-a7");
}

// An empty code is accepted and saved empty; a code the item already has, though not of the list, is
// kept at Save, and refused once the box was left with another.
TEST_F(EditRptD, AnEmptyCodeOrTheItemsOwnCodeIsAccepted) {
    addD("b7", "");
    edit([&] {
        EXPECT_EQ(code(), "b7");
        EXPECT_TRUE(ed->CodeBoxExit());
        ed->PayTo->setText("BUILDER LLC");
        ed->ApplyBtnClick();
        EXPECT_EQ(ed->modalResult(), ui::mrOk);
    });
    EXPECT_EQ(stored().STATE_CODE, "b7");
    EXPECT_EQ(stored().PAY_TO, "BUILDER LLC");
    edit([&] {
        ed->CodeBox->setEditText("   ");
        ed->ApplyBtnClick();
        EXPECT_EQ(ed->modalResult(), ui::mrOk);
    });
    EXPECT_EQ(stored().STATE_CODE, "");
}

// After a deletion the next item opens as not deleted, and with no item left the window shows nothing
// and its Save stores nothing.
TEST_F(EditRptD, TheNextOpeningStartsNotDeleted) {
    addD("b5", "");
    addD("b3(i)", "");
    edit([&] {
        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.");
        host.expectMessage("THIS RECORD HAS BEEN DELETED.");
        ed->DeleteBtnClick();
        EXPECT_TRUE(ed->mDeleted);
        EXPECT_EQ(ed->modalResult(), ui::mrOk);
    });
    edit([&] {
        EXPECT_FALSE(ed->mDeleted);
        EXPECT_EQ(code(), "b3(i)");
        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.");
        host.expectMessage("THIS RECORD HAS BEEN DELETED.");
        ed->DeleteBtnClick();
    });
    edit([&] {
        EXPECT_FALSE(ed->mDeleted);
        ed->PayTo->setText("NOBODY");
        ed->CodeBox->setEditText("b5");
        ed->ApplyBtnClick();
        EXPECT_EQ(ed->modalResult(), ui::mrNone);
    });
    dm->Report_D.open();
    EXPECT_TRUE(dm->Report_D.isEmpty());
    dm->Report_D.close();
}

// The item's approval dates and unsold-ticket-refund mark show in their boxes, and a save that touches
// none of them stores them as they were.
TEST_F(EditRptD, TheDatesAndTheRefundMarkShowAndStayWhenUntouched) {
    addD("b5", "", true);
    edit([&] {
        EXPECT_EQ(ed->ApprovedPicker->date(), QDate(2009, 4, 1));
        EXPECT_EQ(ed->BoardPicker->date(), QDate(2009, 4, 15));
        EXPECT_TRUE(ed->TrcsBox->isChecked());
        ed->PayTo->setText("BUILDER LLC");
        ed->ApplyBtnClick();
    });
    const data::Report_DRecord r = stored();
    EXPECT_EQ(r.PAY_TO, "BUILDER LLC");
    EXPECT_EQ(r.OK_DATE, day(4, 1, 2009));
    EXPECT_EQ(r.STATE_DATE, day(4, 15, 2009));
    EXPECT_TRUE(r.TRC_ACCT);
}

// A caller may leave the items file closed: the editor opens it and shows its first item.
TEST_F(EditRptD, AnItemsFileLeftClosedIsOpenedOnItsFirstItem) {
    addD("b5", "");
    ASSERT_FALSE(dm->Report_D.active());
    host.expectModal("TEditRptDFrm", [&](ui::Form&) {
        EXPECT_EQ(ed->ChkNum->text().toStdString(), "4001");
        EXPECT_EQ(ed->PayTo->text().toStdString(), "BUILDER INC");
        return static_cast<int>(ui::mrCancel);
    });
    ed->ShowModal();
    dm->Report_D.close();
    host.verifyAllConsumed();
}

// With no item left, the window closes without asking about what an earlier opening typed and gave up.
TEST_F(EditRptD, WithNoItemLeftClosingAsksNothing) {
    addD("b5", "");
    edit([&] {
        ed->PayTo->setText("TYPED, NOT SAVED");
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        ed->CancelBtn->click();
        EXPECT_EQ(ed->modalResult(), ui::mrCancel);
    });
    EXPECT_EQ(stored().PAY_TO, "BUILDER INC");
    dm->Report_D.open();
    dm->Report_D.emptyTable();
    dm->Report_D.close();
    edit([&] {
        ed->CancelBtn->click();
        EXPECT_EQ(ed->modalResult(), ui::mrCancel);
    });
}

// A Schedule D item's deletion and the pack that takes it out of the file are one save (Apply writes
// the one item): on a full disk at any of their changes the item stays and the person is told so, and
// a stop of the program at any of them is undone at the next start.
TEST_F(EditRptD, DeletingAnItemIsWholeOrNotAtAll) {
    addD("b5", "");
    addD("b3(i)", "");
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    edit([&] {
                                        const test::Saving saving;
                                        host.expectMessage("PLEAS CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
                                        ed->DeleteBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF THE ITEM WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "Schedule D item deletion (delete and pack)");
    EXPECT_EQ(stored().STATE_CODE, "b3(i)");
}

}  // namespace
