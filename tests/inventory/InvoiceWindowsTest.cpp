// The invoice windows driven as a person would: a new invoice entered, found in the list by date, by
// number and by the check that paid it, edited, marked paid, deleted.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EditInvFrm.h"
#include "inventory/UnPaidInvFrm.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/SiteFixture.h"
#include "masterdata/ViewDistFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "support/ButtonKeys.h"
#include "support/SaveTables.h"

using namespace sitetest;
using core::Date;

namespace {

class InvoiceWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        view = reg.ViewInvFrm;
        edit = reg.EditInvFrm;
        add = reg.AddInvFrm;
        unpaid = reg.UnPaidInvFrm;
        viewDist = reg.ViewDistFrm;
        addDist = reg.AddDistFrm;
        dm->DistInfo.open();
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0012"}, {"NAME", "NORTH GAMES"}});
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0034"}, {"NAME", "SOUTH TABS"}});
        dm->DistInfo.close();
    }

    struct Invoice {
        std::string dist, number;
        Date date;
        std::string product = "10";
        std::string check = "0";
        bool bingo = false;
        std::string site = "001";
    };
    void addInvoices(const std::vector<Invoice>& invoices) {
        dbf::Table& t = dm->Inv_Info;
        const bool wasOpen = t.active();
        t.open();
        for (const Invoice& i : invoices)
            datatest::appendRecord(t, {{"DIST_LIC", i.dist}, {"INVOICE", i.number}, {"INV_DATE", i.date.toString()},
                                       {"GAME_DUE", i.product}, {"CHK_NUM", i.check}, {"BING_INV", i.bingo ? "T" : "F"},
                                       {"SITE", i.site}, {"CHAR_LIC", "12345"}, {"GAME_TAX", "0"}});
        if (!wasOpen) t.close();
    }
    // The INV_INFO records in date order (the table is left open or closed as it was).
    std::vector<data::Inv_InfoRecord> invoices() {
        dbf::Table& t = dm->Inv_Info;
        if (t.active()) return recordsOf(t);
        t.setIndexName("INV_DATE");
        t.open();
        auto out = recordsOf(t);
        t.close();
        return out;
    }
    static std::vector<data::Inv_InfoRecord> recordsOf(dbf::Table& t) {
        std::vector<data::Inv_InfoRecord> out;
        const auto mark = t.isEmpty() ? -1 : t.bookmark();
        const bool filtered = t.filtered();
        t.setFiltered(false);
        for (t.first(); !t.eof(); t.next()) out.push_back(data::Inv_InfoRecord::read(t));
        t.setFiltered(filtered);
        if (mark >= 0 && t.bookmarkValid(mark)) t.gotoBookmark(mark);
        return out;
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    // The invoice highlighted in the list.
    std::string current() { return data::INV_INFO::INVOICE.get(dm->Inv_Info); }

    // Runs a window modally with `drive` inside it.
    void run(ui::Form& w, const char* cls, const std::function<void()>& drive, int result = ui::mrCancel) {
        host.expectModal(cls, [&](ui::Form& f) {
            drive();
            // An entry left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return result;
        });
        w.ShowModal();
    }
    void runList(const std::function<void()>& drive, bool fromMain = true) {
        main->mFromMain = fromMain;
        run(*view, "TViewInvFrm", drive);
        main->mFromMain = false;
    }
    // The deal-entry set-up opened for a new invoice of games, with the site picker it opens at once
    // for an organization of two active sites; both left at once.
    void expectDealEntry() {
        host.expectModal("TSelSiteNumFrm", [](ui::Form&) { return ui::mrCancel; });
        host.expectModal("TEnterDealsFrm", [](ui::Form&) { return ui::mrCancel; });
    }
    // Types a new invoice of games into the new-invoice window (already open).
    void typeInvoice(const std::string& dist, const std::string& number, const std::string& product) {
        add->DistLic->setText(QString::fromStdString(dist));
        add->DistLicExit();
        add->Invoice->setText(QString::fromStdString(number));
        add->InvoiceExit();
        add->Product->setText(QString::fromStdString(product));
        add->ProductExit();
    }

    TViewInvFrm* view = nullptr;
    TEditInvFrm* edit = nullptr;
    TAddInvFrm* add = nullptr;
    TUnPaidInvFrm* unpaid = nullptr;
    TViewDistFrm* viewDist = nullptr;
    TAddDistFrm* addDist = nullptr;
};

const Date kToday = Date::today();

// ---- the new invoice ----

TEST_F(InvoiceWindows, ANewInvoiceOfGamesIsStoredAndTheNextOneOffered) {
    run(*add, "TAddInvFrm", [&] {
        EXPECT_EQ(shown(add->Site), "001");  // the first site after the organization record
        EXPECT_EQ(shown(add->TheDate), kToday.toString());
        EXPECT_TRUE(add->ReadDiskBtn->isEnabled());
        typeInvoice("12", " ab77 ", "100.004");
        EXPECT_EQ(shown(add->DistLic), "0012");
        EXPECT_EQ(shown(add->Product), "100.00");
        EXPECT_EQ(add->mProduct, amt("100.004"));
        add->ProductExit();  // left again as it shows: the amount held stays whole
        EXPECT_EQ(add->mProduct, amt("100.004"));
        add->SlsTax->setText("6.88");
        add->SlsTaxExit();
        add->Other->setText("");
        add->OtherExit();
        EXPECT_EQ(shown(add->Other), "0.00");
        EXPECT_EQ(shown(add->SubTotal), "106.88");
        EXPECT_EQ(shown(add->Total), "106.88");
        add->Check->setText("");
        add->CheckExit();
        EXPECT_EQ(shown(add->Check), "0");
        add->Comment->setText("march games");
        expectDealEntry();
        host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::Yes);
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrNone);
        // Reset for the next invoice.
        EXPECT_EQ(shown(add->DistLic), "");
        EXPECT_EQ(shown(add->Product), "0.00");
        EXPECT_EQ(shown(add->Total), "0.00");
        EXPECT_EQ(shown(add->Site), "001");
        EXPECT_EQ(add->mProduct, core::Amount());
        typeInvoice("34", "X1", "20");
        expectDealEntry();
        host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::No);
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrOk);
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 2u);
    const data::Inv_InfoRecord& r = all[0].INVOICE == "AB77" ? all[0] : all[1];
    EXPECT_EQ(r.DIST_LIC, "0012");
    EXPECT_EQ(r.INV_DATE, kToday);
    EXPECT_EQ(r.CHAR_LIC, "12345");
    EXPECT_EQ(r.GAME_DUE, amt("100.004"));
    EXPECT_EQ(r.SLS_TAX, amt("6.88"));
    EXPECT_EQ(r.CHK_NUM, 0);
    EXPECT_EQ(r.COMMENT, "march games");
    EXPECT_EQ(r.SITE, "001");
    EXPECT_FALSE(r.BING_INV);
    EXPECT_FALSE(dm->Inv_Info.active());
}

// The new invoice worked with the keyboard and the mouse: each box as wide as what it takes, the
// amounts and the comment refusing more; "Use Calendar" switches to the picker, which keeps to 1990 to
// 2100, steps a day with "+" and "-" and moves on to the product total as its calendar closes;
// "BINGO ITEMS" shows the site in room kept for it, so nothing else moves; Enter or "+" on a button
// moves on.
TEST_F(InvoiceWindows, TheNewInvoiceWorkedWithTheKeyboardAndTheMouse) {
    run(*add, "TAddInvFrm", [&] {
        const std::pair<QLineEdit*, int> widths[] = {{add->DistLic, 4},  {add->Invoice, 9},   {add->Site, 3},
                                                     {add->Check, 6},    {add->Product, 12},  {add->SlsTax, 12},
                                                     {add->Other, 12},   {add->SubTotal, 12}, {add->Total, 12},
                                                     {add->TheDate, 11}};
        for (auto [edit, chars] : widths)
            EXPECT_EQ(edit->width(), ui::editWidthFor(edit, chars)) << edit->objectName().toStdString();
        for (const auto& [field, typed, told, kept] :
             {std::tuple{add->Product, "9999999999", "'PRODUCT TOTAL': THE AMOUNT IS TOO LARGE.", "0.00"},
              {add->Comment, "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "'REMARK OR COMMENT' TAKES AT MOST 30 CHARACTERS.",
               "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"}}) {
            field->setFocus(Qt::TabFocusReason);
            field->clear();
            host.expectMessage(told);
            QTest::keyClicks(field, typed);
            QApplication::processEvents();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(field), kept);
        }
        add->Comment->clear();

        add->UseCalendar->click();
        EXPECT_FALSE(add->DatePicker->isHidden());
        EXPECT_TRUE(add->TheDate->isHidden());
        EXPECT_EQ(add->DatePicker->minimumDate(), QDate(1990, 1, 1));
        EXPECT_EQ(add->DatePicker->maximumDate(), QDate(2100, 1, 1));
        add->DatePicker->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add->DatePicker, Qt::Key_Plus);
        EXPECT_EQ(ui::pickerDate(add->DatePicker), kToday.addDays(1));
        QTest::keyClick(add->DatePicker, Qt::Key_Minus);
        EXPECT_EQ(ui::pickerDate(add->DatePicker), kToday);
        add->DatePicker->calendarWidget()->clicked(QDate::currentDate());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), add->Product);
        add->UseCalendar->click();
        EXPECT_TRUE(add->DatePicker->isHidden());
        EXPECT_FALSE(add->TheDate->isHidden());

        add->show();
        QApplication::processEvents();
        const auto places = [&] {
            std::vector<std::pair<std::string, QRect>> out;
            for (QWidget* c : std::initializer_list<QWidget*>{add->BingoBox, add->Check, add->Comment, add->SaveBtn,
                                                              add->CancelBtn})
                out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        const auto before = places();
        add->BingoBox->click();
        QApplication::processEvents();
        EXPECT_FALSE(add->Site->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), add->Site);
        EXPECT_EQ(places(), before);
        test::expectButtonKeysMoveOn(*add, {add->ChkDistBtn, add->ReadDiskBtn, add->SiteQBtn, add->SaveBtn, add->CancelBtn},
                                     [&] { EXPECT_TRUE(invoices().empty()); });
    });
}

TEST_F(InvoiceWindows, TheSameDistributorsInvoiceIsRefusedAnothersIsNot) {
    addInvoices({{"0034", "12345", kToday}});
    run(*add, "TAddInvFrm", [&] {
        // Another distributor's invoice of that number sorts first: still a new invoice.
        typeInvoice("12", "12345", "50");
        EXPECT_TRUE(host.messages().empty());
        expectDealEntry();
        host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::Yes);
        add->SaveBtnClick();
        // Typed again: the note when the number is left, and a refusal at Save.
        add->DistLic->setText("0012");
        add->DistLicExit();
        add->Invoice->setText("12345");
        host.expectMessage("PLEASE NOTE: THIS INVOICE IS ALREADY ON-FILE!");
        add->InvoiceExit();
        add->Product->setText("50");
        add->ProductExit();
        host.expectMessage("PLEASE NOTE: THIS INVOICE IS ALREADY ON-FILE!");
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrNone);
    });
    ASSERT_EQ(invoices().size(), 2u);
}

TEST_F(InvoiceWindows, TextsThatAreNotValuesStoreNothing) {
    const struct {
        const char* name;
        QLineEdit* TAddInvFrm::*field;
        const char* text;
        const char* message;
    } cases[] = {
        {"date", &TAddInvFrm::TheDate, "02/30/25", "'02/30/25' IS NOT A DATE."},
        {"product", &TAddInvFrm::Product, "1O0.00", "'1O0.00' IS NOT AN AMOUNT."},
        {"sales tax", &TAddInvFrm::SlsTax, "6.8.8", "'6.8.8' IS NOT AN AMOUNT."},
        {"other", &TAddInvFrm::Other, "free", "'free' IS NOT AN AMOUNT."},
        {"check", &TAddInvFrm::Check, "12-3", "'12-3' IS NOT A CHECK NUMBER."},
    };
    run(*add, "TAddInvFrm", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            add->FormActivate();
            typeInvoice("12", "A1", "100");
            ((*add).*c.field)->setText(c.text);
            host.expectMessage(c.message);
            add->SaveBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(add->modalResult(), ui::mrNone);
        }
        // The same texts are refused as their fields are left, and the field keeps them to be put right.
        add->Product->setText("ten");
        host.expectMessage("'ten' IS NOT AN AMOUNT.");
        add->ProductExit();
        EXPECT_EQ(shown(add->Product), "ten");
    });
    EXPECT_TRUE(invoices().empty());
}

TEST_F(InvoiceWindows, MissingDistributorOrZeroTotalIsRefused) {
    run(*add, "TAddInvFrm", [&] {
        add->Invoice->setText("A1");
        add->Product->setText("5");
        host.expectMessage("WE NEED A DISTRIBUTOR/INVOICE# FIRST.");
        add->SaveBtnClick();
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
        typeInvoice("12", "A1", "0");
        host.expectMessage("WE NEED A NON-ZERO PRODUCT TOTAL FIRST.");
        add->SaveBtnClick();
    });
    EXPECT_TRUE(invoices().empty());
}

TEST_F(InvoiceWindows, ACreditAndABingoInvoiceCloseTheWindowAtOnce) {
    run(*add, "TAddInvFrm", [&] {
        typeInvoice("12", "CR-1", "-25.00");
        EXPECT_EQ(shown(add->Total), "-25.00");
        add->SaveBtnClick();  // no question: a credit has no deals
        EXPECT_EQ(add->modalResult(), ui::mrOk);
    });
    run(*add, "TAddInvFrm", [&] {
        EXPECT_TRUE(add->Site->isHidden());
        add->BingoBox->setChecked(true);
        add->BingoBoxClick();
        EXPECT_FALSE(add->Site->isHidden());
        add->Site->setText("5");
        add->SiteExit();
        EXPECT_EQ(shown(add->Site), "005");
        add->Site->setText("");
        add->SiteExit();
        EXPECT_EQ(shown(add->Site), "000");
        typeInvoice("12", "BP-1", "80");
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrOk);
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].GAME_DUE, amt("-25"));
    EXPECT_EQ(all[1].SITE, "000");
    EXPECT_TRUE(all[1].BING_INV);
}

TEST_F(InvoiceWindows, DistributorsAreLookedUpAndPicked) {
    run(*add, "TAddInvFrm", [&] {
        // Not on file: Yes opens the distributor adder with the licence.
        add->DistLic->setText("77");
        host.expectMessage("NEW DISTRIBUTOR! SHALL WE ENTER THE NAME NOW?", ui::Answer::Yes);
        host.expectModal("TAddDistFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(addDist->mDistLic), "0077");
            return ui::mrCancel;
        });
        add->DistLicExit();
        // The list as a picker: its close box chooses nothing.
        host.expectModal("TViewDistFrm", [](ui::Form&) { return ui::mrCancel; });
        add->ChkDistBtnClick();
        EXPECT_EQ(shown(add->DistLic), "0077");
        host.expectModal("TViewDistFrm", [&](ui::Form&) {
            dm->DistInfo.last();
            viewDist->ExitBtnClick();
            return ui::mrOk;
        });
        add->ChkDistBtnClick();
        EXPECT_EQ(shown(add->DistLic), "0034");
    });
}

TEST_F(InvoiceWindows, TypedDatesGoToThePickerAndOldOnesAreQuestioned) {
    run(*add, "TAddInvFrm", [&] {
        const Date old = kToday.addDays(-331);
        const std::string typed = old.toString().substr(0, 6) + old.toString().substr(8, 2);
        add->TheDate->setText(QString::fromStdString(typed));
        host.expectMessage("PLEASE CHECK THE INVOICE DATE!");
        add->TheDateExit();
        EXPECT_EQ(ui::pickerDate(add->DatePicker), old);
        EXPECT_EQ(shown(add->TheDate).substr(0, 5), old.toString().substr(0, 5));
        ui::setPickerDate(add->DatePicker, kToday.addDays(-330));
        add->DatePickerExit();
        EXPECT_EQ(host.messages().size(), 1u);
    });
}

// ---- the list and picker ----

TEST_F(InvoiceWindows, TheListOpensAtTheFirstInvoiceOfTheLast30DaysAndPages) {
    std::vector<Invoice> list;
    for (int i = 0; i < 20; ++i) list.push_back({"0012", "P" + std::to_string(i), kToday.addDays(-60 + i)});
    list.push_back({"0012", "OLD", kToday.addDays(-31)});
    list.push_back({"0012", "NEW", kToday.addDays(-29)});
    list.push_back({"0012", "LAST", kToday});
    addInvoices(list);
    runList([&] {
        EXPECT_EQ(current(), "NEW");
        EXPECT_EQ(view->ExitBtn->text(), "E&xit");
        view->DownBtnClick();  // one row left: to the last
        EXPECT_EQ(current(), "LAST");
        EXPECT_EQ(ui::pickerDate(view->mDatePicker), kToday);
        view->DownBtnClick();
        EXPECT_EQ(current(), "LAST");
        view->UpBtnClick();
        EXPECT_EQ(current(), "P9");  // 13 rows back in date order
        EXPECT_EQ(ui::pickerDate(view->mDatePicker), kToday.addDays(-51));
    });
    EXPECT_FALSE(dm->Inv_Info.active());
}

TEST_F(InvoiceWindows, InvoicesAreLocatedByTheBeginningOfTheirNumber) {
    addInvoices({{"0034", "A9", kToday.addDays(-3)}, {"0034", "xb12", kToday.addDays(-2)}, {"0012", "XB1", kToday.addDays(-1)}});
    runList([&] {
        view->FindInvBtnClick();
        EXPECT_FALSE(view->InvNumber->isHidden());
        view->InvNumber->setText("XB1");
        view->InvNumberExit();
        EXPECT_EQ(current(), "xb12");  // the first in date order, whatever its distributor or case
        EXPECT_EQ(ui::pickerDate(view->mDatePicker), kToday.addDays(-2));
        EXPECT_TRUE(view->InvNumber->isHidden());
        view->FindInvBtnClick();
        view->InvNumber->setText("Q");
        host.expectMessage("NOT FOUND. TRY ANOTHER OR USE A DATE.");
        view->InvNumberExit();
        EXPECT_EQ(current(), "xb12");
    });
}

TEST_F(InvoiceWindows, FindPaidByHighlightsTheFirstAndLeavesTheListUnfiltered) {
    addInvoices({{"0012", "B1", kToday.addDays(-9), "10", "0", true, "003"},
                 {"0012", "G1", kToday.addDays(-8), "10", "501"},
                 {"0034", "G2", kToday.addDays(-7), "10", "501"},
                 {"0034", "G3", kToday.addDays(-6), "10", "777"}});
    runList([&] {
        view->ProdBingo->setChecked(true);
        view->ProdGroupClick();
        EXPECT_EQ(dm->Inv_Info.recordCount(), 1);
        view->FindPaidByBtnClick();
        view->PaidBy->setText("501");
        host.expectMessage("THE FIRST ONE IS HIGHLIGHTED.");
        view->PaidByExit();
        EXPECT_EQ(current(), "G1");
        EXPECT_EQ(dm->Inv_Info.recordCount(), 4);  // unfiltered though "Bingo Only" is still chosen
        EXPECT_TRUE(view->PaidBy->isHidden());

        view->FindPaidByBtnClick();
        view->PaidBy->setText("777");
        host.expectMessage("IT IS HIGHLIGHTED.");
        view->PaidByExit();
        EXPECT_EQ(current(), "G3");

        view->FindPaidByBtnClick();
        view->PaidBy->setText("999");
        host.expectMessage("NO INVOICE WAS FOUND FOR 999");
        view->PaidByExit();
        EXPECT_EQ(current(), "G3");

        view->FindPaidByBtnClick();
        view->PaidBy->setText("5x");
        host.expectMessage("'5x' IS NOT A CHECK NUMBER.");
        view->PaidByExit();
        EXPECT_FALSE(view->PaidBy->isHidden());
    });
}

TEST_F(InvoiceWindows, EmptySelectionsFallBackToWiderOnes) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}, {"0012", "B3", kToday.addDays(-4), "10", "0", true, "003"}});
    runList([&] {
        view->SiteOne->setChecked(true);
        view->SiteGroupClick();
        EXPECT_FALSE(view->Site->isHidden());
        view->Site->setText("1");
        view->SiteExit();
        EXPECT_EQ(shown(view->Site), "001");
        EXPECT_EQ(dm->Inv_Info.recordCount(), 1);
        view->Site->setText("9");
        host.expectMessage("NO INVOICES WITH THIS SITE NUMBER.");
        view->SiteExit();
        EXPECT_EQ(view->siteItem(), 0);
        EXPECT_EQ(dm->Inv_Info.recordCount(), 2);

        view->SiteOne->setChecked(true);
        view->SiteGroupClick();
        view->Site->setText("001");
        view->ProdBingo->setChecked(true);
        host.expectMessage("NO BINGO INVOICES WITH THIS SITE NUMBER.");
        view->SiteExit();
        EXPECT_EQ(view->siteItem(), 0);
        EXPECT_EQ(view->prodItem(), 1);
        EXPECT_EQ(current(), "B3");
    });
    // No bingo invoice at all: back to all products.
    dm->Inv_Info.open();
    dm->Inv_Info.last();
    dm->Inv_Info.deleteRecord();
    dm->PackTable(dm->Inv_Info);
    dm->Inv_Info.close();
    runList([&] {
        view->ProdBingo->setChecked(true);
        host.expectMessage("NO BINGO INVOICES TO REPORT.");
        view->ProdGroupClick();
        EXPECT_EQ(view->prodItem(), 0);
        EXPECT_EQ(current(), "G1");
    });
}

TEST_F(InvoiceWindows, APickerClosedWithItsCloseBoxChoosesNothing) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}, {"0034", "G2", kToday.addDays(-4)}});
    runList(
        [&] {
            EXPECT_EQ(view->ExitBtn->text(), "&Select");
            EXPECT_TRUE(view->AuditBtn->isHidden());
            view->DownBtnClick();
            view->ExitBtnClick();
        },
        false);
    EXPECT_EQ(view->mDist, "0034");
    EXPECT_EQ(view->mInvoice, "G2");
    runList([] {}, false);  // the close box
    EXPECT_EQ(view->mDist, "");
    EXPECT_EQ(view->mInvoice, "");
}

// ---- the editor ----

TEST_F(InvoiceWindows, AnInvoiceEditedFromTheListKeepsItsPairAndGamblingTax) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    dm->Inv_Info.open();
    {
        data::RecordEdit e(dm->Inv_Info, data::RecordEdit::Edit);
        data::INV_INFO::GAME_TAX.set(dm->Inv_Info, amt("1.25"));
        data::INV_INFO::CUST_PO.set(dm->Inv_Info, "PO-9");
        e.post();
    }
    dm->Inv_Info.close();
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->DistLic), "0012");
            EXPECT_EQ(shown(edit->Product), "10.00");
            EXPECT_TRUE(edit->BingoLab->isHidden());
            ui::setPickerDate(edit->mInvDate, kToday.addDays(-6));
            edit->Site->setText("3");
            edit->SiteExit();
            edit->SlsTax->setText("0.6875");
            edit->SlsTaxExit();
            EXPECT_EQ(shown(edit->SlsTax), "0.69");
            EXPECT_EQ(shown(edit->Total), "10.69");
            edit->Comment->setText("corrected");
            host.expectMessage("THIS SHOULD BE MARKED AS BINGO ITEMS?", ui::Answer::Ok);
            edit->TotalLabClick();
            EXPECT_FALSE(edit->BingoLab->isHidden());
            host.expectMessage("THIS SHOULD NOT BE MARKED AS BINGO ITEMS?", ui::Answer::Cancel);
            edit->TotalLabClick();
            edit->ApplyBtnClick();  // a bingo invoice: no word about the deals' dates
            EXPECT_FALSE(edit->SavedLab->isHidden());
            EXPECT_EQ(edit->CancelBtn->text(), "E&xit");
            return ui::mrCancel;
        });
        view->EditBtnClick();
        EXPECT_FALSE(edit->mDeleted);
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 1u);
    const data::Inv_InfoRecord& r = all[0];
    EXPECT_EQ(r.INV_DATE, kToday.addDays(-6));
    EXPECT_EQ(r.SITE, "003");
    EXPECT_EQ(r.SLS_TAX, amt("0.6875"));
    EXPECT_EQ(r.COMMENT, "corrected");
    EXPECT_TRUE(r.BING_INV);
    EXPECT_EQ(r.DIST_LIC, "0012");
    EXPECT_EQ(r.INVOICE, "G1");
    EXPECT_EQ(r.GAME_TAX, amt("1.25"));
    EXPECT_EQ(r.CUST_PO, "PO-9");
    EXPECT_EQ(r.CHAR_LIC, "12345");
}

TEST_F(InvoiceWindows, EditorRefusesBadTextsAndWarnsOfTheDealsDates) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Product->setText("12..5");
            host.expectMessage("'12..5' IS NOT AN AMOUNT.");
            edit->ApplyBtnClick();
            EXPECT_TRUE(edit->SavedLab->isHidden());
            edit->Product->setText("12.5");
            ui::setPickerDate(edit->mInvDate, kToday.addDays(-4));
            host.expectMessage("THE INVOICE DATE HAS BEEN CHANGED/CORRECTED BUT");
            edit->ApplyBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].GAME_DUE, amt("12.5"));
}

// Leaving the editor is never blocked by a field's check: Cancel from a field holding a text its
// check refuses closes the window without a word. Left for another field, the same text is refused and
// keeps the focus with its text selected, so the corrected value typed next replaces it.
TEST_F(InvoiceWindows, CancelLeavesTheEditorFromAFieldItsCheckWouldRefuse) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    const struct {
        QLineEdit* TEditInvFrm::*field;
        const char* refused;
        const char* told;
    } cases[] = {
        {&TEditInvFrm::Product, "12..5", "'12..5' IS NOT AN AMOUNT."},
        {&TEditInvFrm::SlsTax, "1.2.3", "'1.2.3' IS NOT AN AMOUNT."},
        {&TEditInvFrm::Other, "x", "'x' IS NOT AN AMOUNT."},
        {&TEditInvFrm::Check, "12a", "IS NOT A CHECK NUMBER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        runList([&] {
            host.expectModal("TEditInvFrm", [&](ui::Form&) {
                QLineEdit* field = (*edit).*c.field;
                field->setFocus(Qt::TabFocusReason);
                field->selectAll();
                QTest::keyClicks(field, c.refused);
                host.expectMessage(c.told);
                edit->Comment->setFocus(Qt::TabFocusReason);  // the person moves on
                host.verifyAllConsumed();
                EXPECT_EQ(QApplication::focusWidget(), field);
                EXPECT_EQ(field->selectedText().toStdString(), c.refused);
                const std::size_t told = host.messages().size();
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
                QTest::mouseClick(edit->CancelBtn, Qt::LeftButton);
                EXPECT_EQ(edit->modalResult(), ui::mrCancel);
                EXPECT_EQ(host.messages().size(), told + 1);  // the question only: no check ran on the way to Cancel
                return ui::mrCancel;
            });
            view->EditBtnClick();
        });
        host.verifyAllConsumed();
    }
    EXPECT_EQ(invoices()[0].CHK_NUM, 0);
}

TEST_F(InvoiceWindows, PaidByCheckIsConfirmedFromTheCheckRegister) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    dm->CheckInfo.open();
    datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "123456"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "10"}});
    datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "222222"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "10"}});
    dm->CheckInfo.close();
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            // A check on file while an amount does not read: the save is refused and nothing confirmed.
            edit->Product->setText("x");
            edit->CheckEnter();
            edit->Check->setText("222222");
            host.expectMessage("'x' IS NOT AN AMOUNT.");
            edit->CheckExit();
            EXPECT_EQ(recordsOf(dm->Inv_Info)[0].CHK_NUM, 0);
            edit->Product->setText("10.00");
            edit->CheckEnter();
            edit->Check->setText("4444");
            host.expectMessage("A NOTE: THIS CHECK IS NOT YET IN THE CHECK REGISTER");
            edit->CheckExit();
            EXPECT_EQ(recordsOf(dm->Inv_Info)[0].CHK_NUM, 0);  // not saved yet
            edit->CheckEnter();
            edit->Check->setText("1234567");
            host.expectMessage("OK. CONFIRMED: THIS CHECK IS ALREADY IN THE CHECK REGISTER.");
            edit->CheckExit();
            EXPECT_EQ(shown(edit->Check), "123456");
            EXPECT_EQ(recordsOf(dm->Inv_Info)[0].CHK_NUM, 123456);  // saved at once
            EXPECT_TRUE(edit->SavedLab->isHidden());
            edit->CheckEnter();
            edit->Check->setText("0");
            edit->CheckExit();  // 0: nothing looked up, nothing saved
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].CHK_NUM, 123456);
    EXPECT_FALSE(dm->CheckInfo.active());
}

TEST_F(InvoiceWindows, NotesAboutTheDistributorAndNumberAlternate) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            edit->DistLicEnter();
            host.expectMessage("AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE DISTRIBUTOR NUMBER");
            edit->DistLicEnter();
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            edit->DistLicEnter();
            host.expectMessage("AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE INVOICE NUMBER");
            edit->InvoiceEnter();
            host.expectMessage("IF THE INVOICE NUMBER IS TO BE CHANGED THEN");
            edit->InvoiceEnter();
            host.expectMessage("AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE DISTRIBUTOR NUMBER");
            edit->DistLicEnter();
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
}

TEST_F(InvoiceWindows, AnInvoiceIsDeletedAndTheTablePacked) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}, {"0034", "G3", kToday}});
    runList([&] {
        view->DownBtnClick();
        view->UpBtnClick();
        ASSERT_TRUE(dm->Inv_Info.locate("INVOICE", "G2"));
        view->dataSource().syncCurrent();
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
            edit->DeleteBtnClick();
            EXPECT_EQ(edit->modalResult(), ui::mrNone);
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
        EXPECT_TRUE(edit->mDeleted);
        EXPECT_EQ(ui::pickerDate(view->mDatePicker), kToday.addDays(-3));  // the list goes on from the deleted date
        EXPECT_EQ(current(), "G3");
        EXPECT_EQ(dm->Inv_Info.physicalCount(), 2);  // packed: no deleted record left in the file
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].INVOICE, "G1");
    EXPECT_EQ(all[1].INVOICE, "G3");
}

// The deletion and the pack that takes the invoice out of the file are one save: on a full disk at any
// of their changes the invoice stays and the person is told so, and a stop of the program at any of
// them is undone at the next start.
TEST_F(InvoiceWindows, ADeletionIsWholeOrNotAtAll) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}, {"0034", "G3", kToday}});
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runList([&] {
                                        ASSERT_TRUE(dm->Inv_Info.locate("INVOICE", "G2"));
                                        view->dataSource().syncCurrent();
                                        host.expectModal("TEditInvFrm", [&](ui::Form&) {
                                            const test::Saving saving;
                                            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                                            edit->DeleteBtnClick();
                                            return ui::mrCancel;
                                        });
                                        view->EditBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE DELETION OF THE INVOICE WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "invoice deletion (delete and pack)");
    const auto all = invoices();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].INVOICE, "G3");
}

TEST_F(InvoiceWindows, PagingSavesAndStopsAtTheEnds) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    runList([&] {
        ASSERT_EQ(current(), "G1");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Comment->setText("seen");
            edit->PageDnBtnClick();  // saves G1, shows G2
            EXPECT_EQ(shown(edit->Invoice), "G2");
            EXPECT_EQ(edit->modalResult(), ui::mrNone);
            edit->PageDnBtnClick();  // past the last: closes on it
            EXPECT_EQ(edit->modalResult(), ui::mrOk);
            return ui::mrOk;
        });
        view->EditBtnClick();
    });
    const auto all = invoices();
    EXPECT_EQ(all[0].COMMENT, "seen");
    EXPECT_EQ(all[1].COMMENT, "");
}

// The editor as a person drives it: the focus is on Cancel as it opens and after a save; going into
// the distributor or the invoice number tells its note and sends the focus back to Cancel; each field
// runs its check as the focus leaves it; going into an amount, the comment or the check hides "Saved";
// a click on "Invoice Total" asks about the bingo mark; the buttons save, page and delete.
TEST_F(InvoiceWindows, EditorIsDrivenByTheFocusAndItsButtons) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    const auto enter = [](QWidget* field) {
        field->setFocus(Qt::OtherFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &in);
    };
    const auto leave = [](QWidget* field) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    };
    const auto typeIn = [&](QLineEdit* field, const char* text) {
        enter(field);
        field->setText(text);
        leave(field);
    };
    runList([&] {
        ASSERT_EQ(current(), "G1");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            enter(edit->DistLic);
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            host.expectMessage("AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE INVOICE NUMBER");
            enter(edit->Invoice);
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            typeIn(edit->Site, "3");
            EXPECT_EQ(shown(edit->Site), "003");
            typeIn(edit->Product, "12.5");
            typeIn(edit->SlsTax, "1");
            typeIn(edit->Other, ".5");
            EXPECT_EQ(shown(edit->Product), "12.50");
            EXPECT_EQ(shown(edit->Other), "0.50");
            EXPECT_EQ(shown(edit->Total), "14.00");
            host.expectMessage("A NOTE: THIS CHECK IS NOT YET IN THE CHECK REGISTER");
            typeIn(edit->Check, "4444");
            edit->Comment->setText("seen");
            host.expectMessage("THIS SHOULD BE MARKED AS BINGO ITEMS?", ui::Answer::Ok);
            QTest::mouseClick(edit->TotalLab, Qt::LeftButton);
            EXPECT_FALSE(edit->BingoLab->isHidden());
            edit->Product->setFocus();
            edit->ApplyBtn->click();
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            EXPECT_EQ(edit->CancelBtn->text(), "E&xit");
            // Going into any of these fields hides "Saved" again.
            for (QLineEdit* field : {edit->Product, edit->SlsTax, edit->Other, edit->Comment, edit->Check}) {
                SCOPED_TRACE(field->objectName().toStdString());
                edit->ApplyBtn->click();
                EXPECT_FALSE(edit->SavedLab->isHidden());
                enter(field);
                EXPECT_TRUE(edit->SavedLab->isHidden());
                leave(field);
            }
            edit->PageDnBtn->click();  // saves G1, shows G2
            EXPECT_EQ(shown(edit->Invoice), "G2");
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            edit->PageUpBtn->click();
            EXPECT_EQ(shown(edit->Invoice), "G1");
            EXPECT_EQ(shown(edit->Total), "14.00");
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtn->click();
            EXPECT_EQ(edit->modalResult(), ui::mrOk);
            return ui::mrOk;
        });
        view->EditBtnClick();
        EXPECT_TRUE(edit->mDeleted);
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].INVOICE, "G2");
}

// A bad amount or check number refused at Save sends the focus to the field that holds it.
TEST_F(InvoiceWindows, EditorRefusingASaveSendsTheFocusToTheFieldAtFault) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    const struct {
        QLineEdit* TEditInvFrm::*field;
        const char* refused;
        const char* told;
    } cases[] = {
        {&TEditInvFrm::Product, "12..5", "'12..5' IS NOT AN AMOUNT."},
        {&TEditInvFrm::SlsTax, "1.2.3", "'1.2.3' IS NOT AN AMOUNT."},
        {&TEditInvFrm::Other, "x", "'x' IS NOT AN AMOUNT."},
        {&TEditInvFrm::Check, "12a", "IS NOT A CHECK NUMBER"},
    };
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.refused);
                QLineEdit* field = (*edit).*c.field;
                const std::string held = shown(field);
                field->setText(c.refused);
                edit->Comment->setFocus();
                host.expectMessage(c.told);
                edit->ApplyBtn->click();
                EXPECT_EQ(edit->focusWidget(), field);
                EXPECT_TRUE(edit->SavedLab->isHidden());
                field->setText(QString::fromStdString(held));
            }
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].GAME_DUE, amt("10"));
}

// Each field of the editor takes as much as its part of the invoice record holds, and one character
// more is refused with a message, never cut: a text field keeps what it held before the refused
// typing, an amount or the check shows again what it held when the person began typing in it. The
// invoice number is taken in capitals.
TEST_F(InvoiceWindows, EditorFieldsTakeWhatTheRecordHoldsAndRefuseMore) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    const struct {
        QLineEdit* TEditInvFrm::*field;
        const char* whole;
        const char* tooLong;
        const char* told;
        bool showsHeldAgain;
    } cases[] = {
        {&TEditInvFrm::DistLic, "0012", "00123", "TAKES AT MOST 4 CHARACTERS.", false},
        {&TEditInvFrm::Invoice, "G12345678", "G123456789", "TAKES AT MOST 9 CHARACTERS.", false},
        {&TEditInvFrm::Site, "003", "0003", "TAKES AT MOST 3 CHARACTERS.", false},
        {&TEditInvFrm::Product, "999999999.99", "999999999.999", "TAKES AT MOST 12 CHARACTERS.", true},
        {&TEditInvFrm::SlsTax, "999999999.99", "999999999.999", "TAKES AT MOST 12 CHARACTERS.", true},
        {&TEditInvFrm::Other, "999999999.99", "999999999.999", "TAKES AT MOST 12 CHARACTERS.", true},
        {&TEditInvFrm::Check, "999999", "1000000", "TAKES AT MOST 6 CHARACTERS.", true},
        {&TEditInvFrm::Comment, "123456789012345678901234567890", "1234567890123456789012345678901",
         "TAKES AT MOST 30 CHARACTERS.", false},
    };
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.whole);
                QLineEdit* field = (*edit).*c.field;
                const std::string held = shown(field);
                field->clear();
                field->insert(c.whole);
                EXPECT_EQ(shown(field), c.whole);
                field->clear();
                host.expectMessage(c.told);
                field->insert(c.tooLong);
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(field), c.showsHeldAgain ? held : "");
                field->setText(QString::fromStdString(held));
            }
            edit->Invoice->clear();
            edit->Invoice->insert("g7a");
            EXPECT_EQ(shown(edit->Invoice), "G7A");
            edit->Invoice->setText("G1");
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].GAME_DUE, amt("10"));
}

// The date picker: "+" and "-" step a day, it takes dates from 1/1/1990 to 1/1/2100 and no others, and
// a day clicked in its calendar moves on to the site.
TEST_F(InvoiceWindows, EditorDatePickerStepsKeepsItsRangeAndMovesOnToTheSite) {
    addInvoices({{"0012", "G1", Date::fromYmd(2026, 3, 10)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            QDateEdit* p = edit->mInvDate;
            p->setFocus();
            QTest::keyClick(p, Qt::Key_Plus);
            EXPECT_EQ(ui::pickerDate(p), Date::fromYmd(2026, 3, 11));
            QTest::keyClick(p, Qt::Key_Minus);
            QTest::keyClick(p, Qt::Key_Minus);
            EXPECT_EQ(ui::pickerDate(p), Date::fromYmd(2026, 3, 9));
            for (const auto& [set, taken] : {std::pair{QDate(1990, 1, 1), QDate(1990, 1, 1)},
                                             {QDate(1989, 12, 31), QDate(1990, 1, 1)},
                                             {QDate(2100, 1, 1), QDate(2100, 1, 1)},
                                             {QDate(2100, 1, 2), QDate(2100, 1, 1)}}) {
                p->setDate(set);
                EXPECT_EQ(p->date(), taken) << set.toString().toStdString();
            }
            p->setDate(QDate(2026, 3, 10));
            emit p->calendarWidget()->clicked(QDate(2026, 3, 10));
            QApplication::processEvents();
            EXPECT_EQ(edit->focusWidget(), edit->Site);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
}

// Each opening, and each invoice the arrows go to, starts afresh: "Saved" hidden, "&Cancel", the arrow
// buttons shown, the notes from the first again; the total is the sum of the three stored amounts.
// An arrow past the first or the last invoice closes the window on it; a deletion told to the list is
// forgotten at the next opening.
TEST_F(InvoiceWindows, EditorStartsAfreshOnEachInvoiceItShows) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    dm->Inv_Info.open();
    {
        data::RecordEdit e(dm->Inv_Info, data::RecordEdit::Edit);
        data::INV_INFO::SLS_TAX.set(dm->Inv_Info, amt("1.25"));
        data::INV_INFO::OTHER.set(dm->Inv_Info, amt("0.5"));
        e.post();
    }
    dm->Inv_Info.close();
    runList([&] {
        ASSERT_EQ(current(), "G1");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->Total), "11.75");
            EXPECT_FALSE(edit->PageUpBtn->isHidden());
            EXPECT_FALSE(edit->PageDnBtn->isHidden());
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            edit->DistLicEnter();
            edit->ApplyBtnClick();
            edit->PageDnBtnClick();
            EXPECT_EQ(shown(edit->Invoice), "G2");
            EXPECT_EQ(shown(edit->Total), "10.00");
            EXPECT_TRUE(edit->SavedLab->isHidden());
            EXPECT_EQ(edit->CancelBtn->text(), "&Cancel");
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            edit->DistLicEnter();
            edit->PageUpBtnClick();
            EXPECT_EQ(shown(edit->Invoice), "G1");
            EXPECT_EQ(shown(edit->Total), "11.75");
            edit->PageUpBtnClick();  // before the first: closes on it
            EXPECT_EQ(edit->modalResult(), ui::mrOk);
            return ui::mrOk;
        });
        view->EditBtnClick();
        EXPECT_EQ(current(), "G1");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            return ui::mrOk;
        });
        view->EditBtnClick();
        EXPECT_TRUE(edit->mDeleted);
        host.expectModal("TEditInvFrm", [&](ui::Form&) { return ui::mrCancel; });
        view->EditBtnClick();
        EXPECT_FALSE(edit->mDeleted);
    });
    ASSERT_EQ(invoices().size(), 1u);
}

// The distributor and the invoice number are shown only: entered, the focus goes to Cancel; their
// handlers, run as the field is left, put back an emptied text and drop the blanks around it.
TEST_F(InvoiceWindows, EditorDistributorAndNumberLeftEmptyShowWhatTheyHeld) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED THEN");
            edit->DistLicEnter();
            edit->DistLic->setText("  ");
            edit->DistLicExit();
            EXPECT_EQ(shown(edit->DistLic), "0012");
            edit->DistLic->setText(" 0034 ");
            edit->DistLicExit();
            EXPECT_EQ(shown(edit->DistLic), "0034");
            host.expectMessage("AFTER ... IN EACH OF THE DEAL RECORDS,\n\rTHE INVOICE NUMBER");
            edit->InvoiceEnter();
            edit->Invoice->setText(" ");
            edit->InvoiceExit();
            EXPECT_EQ(shown(edit->Invoice), "G1");
            edit->Invoice->setText(" G7 ");
            edit->InvoiceExit();
            EXPECT_EQ(shown(edit->Invoice), "G7");
            edit->ApplyBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].DIST_LIC, "0012");  // never written from the field
    EXPECT_EQ(invoices()[0].INVOICE, "G1");
}

// The total waits while another amount does not read, and follows once it does.
TEST_F(InvoiceWindows, EditorTotalWaitsForEveryAmountToRead) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Product->setText("12..5");
            edit->SlsTax->setText("1");
            edit->SlsTaxExit();
            EXPECT_EQ(shown(edit->SlsTax), "1.00");
            EXPECT_EQ(shown(edit->Total), "10.00");
            edit->Product->setText("12.5");
            edit->ProductExit();
            EXPECT_EQ(shown(edit->Total), "13.50");
            edit->ApplyBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(invoices()[0].GAME_DUE, amt("12.5"));
}

// Each field shows the invoice the editor stands on, and the arrows show the next one whole: nothing
// of the invoice shown before stays (its site, amounts, check, comment or bingo mark).
TEST_F(InvoiceWindows, EditorShowsEachFieldOfTheInvoiceItStandsOn) {
    addInvoices({{"0012", "G1", kToday.addDays(-9), "12.5", "1234", true, "004"},
                 {"0034", "G2", kToday.addDays(-3), "7", "0", false, "002"}});
    dm->Inv_Info.open();
    {
        data::RecordEdit e(dm->Inv_Info, data::RecordEdit::Edit);
        data::INV_INFO::SLS_TAX.set(dm->Inv_Info, amt("1.25"));
        data::INV_INFO::OTHER.set(dm->Inv_Info, amt("0.5"));
        data::INV_INFO::COMMENT.set(dm->Inv_Info, "PAID IN FULL");
        e.post();
    }
    dm->Inv_Info.close();
    struct Shown {
        std::string dist, number, site, product, tax, other, total, check, comment;
        bool bingo;
    };
    const Shown expected[] = {
        {"0012", "G1", "004", "12.50", "1.25", "0.50", "14.25", "1234", "PAID IN FULL", true},
        {"0034", "G2", "002", "7.00", "0.00", "0.00", "7.00", "0", "", false},
    };
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            for (const Shown& e : expected) {
                SCOPED_TRACE(e.number);
                EXPECT_EQ(shown(edit->DistLic), e.dist);
                EXPECT_EQ(shown(edit->Invoice), e.number);
                EXPECT_EQ(shown(edit->Site), e.site);
                EXPECT_EQ(shown(edit->Product), e.product);
                EXPECT_EQ(shown(edit->SlsTax), e.tax);
                EXPECT_EQ(shown(edit->Other), e.other);
                EXPECT_EQ(shown(edit->Total), e.total);
                EXPECT_EQ(shown(edit->Check), e.check);
                EXPECT_EQ(shown(edit->Comment), e.comment);
                EXPECT_EQ(!edit->BingoLab->isHidden(), e.bingo);
                EXPECT_FALSE(edit->unsavedWork());
                edit->PageDnBtnClick();
            }
            return ui::mrOk;
        });
        view->EditBtnClick();
    });
}

// An amount stored to four decimals and left as shown counts at its stored value in the total: tabbing
// through it changes neither the total nor, saved, the record. The amount left holds 10.0049 (shown
// "10.00") and the two others 0.0003 each: the total is 10.0055, "10.01", where the amounts as shown
// would give "10.00". Each opening holds the amounts of the invoice it shows, not those of the one before.
TEST_F(InvoiceWindows, EditorAmountsLeftAsShownCountAtTheirStoredValue) {
    struct Case {
        QLineEdit* TEditInvFrm::*field;
        void (TEditInvFrm::*exit)();
        const data::FieldKey<core::Amount>* stored;
    };
    const Case cases[] = {
        {&TEditInvFrm::Product, &TEditInvFrm::ProductExit, &data::INV_INFO::GAME_DUE},
        {&TEditInvFrm::SlsTax, &TEditInvFrm::SlsTaxExit, &data::INV_INFO::SLS_TAX},
        {&TEditInvFrm::Other, &TEditInvFrm::OtherExit, &data::INV_INFO::OTHER},
    };
    addInvoices({{"0012", "G1", kToday.addDays(-9)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored->name);
        dbf::Table& t = dm->Inv_Info;
        t.open();
        {
            data::RecordEdit e(t, data::RecordEdit::Edit);
            for (const auto* key : {&data::INV_INFO::GAME_DUE, &data::INV_INFO::SLS_TAX, &data::INV_INFO::OTHER})
                key->set(t, amt(key == c.stored ? "10.0049" : "0.0003"));
            e.post();
        }
        const data::Inv_InfoRecord before = data::Inv_InfoRecord::read(t);
        t.close();
        runList([&] {
            host.expectModal("TEditInvFrm", [&](ui::Form&) {
                EXPECT_EQ(shown((*edit).*c.field), "10.00");
                EXPECT_EQ(shown(edit->Total), "10.01");
                ((*edit).*c.exit)();
                EXPECT_EQ(shown((*edit).*c.field), "10.00");
                EXPECT_EQ(shown(edit->Total), "10.01");
                edit->ApplyBtnClick();
                return ui::mrCancel;
            });
            view->EditBtnClick();
        });
        EXPECT_EQ(invoices()[0], before);
    }
}

// A save shows the site as stored and leaves nothing to ask about; it tells of the deals' dates only
// when the date changed. A deletion asks nothing about what was typed before it.
TEST_F(InvoiceWindows, EditorSaveShowsWhatWasStoredAndAsksNothingMore) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Site->setText("3");
            edit->ApplyBtnClick();  // the date as it was: no word
            EXPECT_EQ(shown(edit->Site), "003");
            EXPECT_FALSE(edit->unsavedWork());
            EXPECT_FALSE(edit->SavedLab->isHidden());
            edit->Comment->setText("to go");
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            EXPECT_FALSE(edit->unsavedWork());
            return ui::mrOk;
        });
        view->EditBtnClick();
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].INVOICE, "G2");
}

// The arrows save the invoice they leave as Save does: a changed date is told, a refused amount keeps
// the window on the invoice.
TEST_F(InvoiceWindows, EditorPagingSavesAsSaveDoes) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Product->setText("x");
            host.expectMessage("'x' IS NOT AN AMOUNT.");
            edit->PageDnBtnClick();
            EXPECT_EQ(shown(edit->Invoice), "G1");
            edit->Product->setText("11");
            ui::setPickerDate(edit->mInvDate, kToday.addDays(-8));
            host.expectMessage("THE INVOICE DATE HAS BEEN CHANGED/CORRECTED BUT");
            edit->PageDnBtnClick();
            EXPECT_EQ(shown(edit->Invoice), "G2");
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    const auto all = invoices();
    EXPECT_EQ(all[0].GAME_DUE, amt("11"));
    EXPECT_EQ(all[0].INV_DATE, kToday.addDays(-8));
}

// The arrows save the invoice they leave unless "Saved" shows it as saved: the save's word about the
// deals' dates is not told again as they leave. A change made after a save that leaves "Saved" showing
// (the date, the site, the bingo mark) is saved by the arrows all the same, told as Save tells it; a
// bingo invoice's date is saved without the word. The invoice left holds that change and nothing else.
TEST_F(InvoiceWindows, EditorPagingAfterASaveSavesWhatChangedSince) {
    const Date moved = kToday.addDays(-8);
    const auto changeDate = [&] { ui::setPickerDate(edit->mInvDate, moved); };
    const auto save = [&] {
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
    };
    const struct Case {
        const char* what;
        bool bingo;                                     // G1 is marked bingo
        std::function<void()> drive;                    // what the person does before the arrow
        bool toldOnPaging;                              // the word about the deals' dates, as the arrow leaves
        std::function<void(data::Inv_InfoRecord&)> changed;  // G1 on file afterwards, from G1 as it was
    } cases[] = {
        {"the date changed and saved", false,
         [&] {
             changeDate();
             host.expectMessage("THE INVOICE DATE HAS BEEN CHANGED/CORRECTED BUT");
             save();
         },
         false, [&](data::Inv_InfoRecord& r) { r.INV_DATE = moved; }},
        {"the date changed after a save", false,
         [&] {
             save();
             changeDate();
         },
         true, [&](data::Inv_InfoRecord& r) { r.INV_DATE = moved; }},
        {"the site changed after a save", false,
         [&] {
             save();
             edit->Site->setText("3");
             edit->SiteExit();
         },
         false, [](data::Inv_InfoRecord& r) { r.SITE = "003"; }},
        {"the bingo mark changed after a save", false,
         [&] {
             save();
             host.expectMessage("THIS SHOULD BE MARKED AS BINGO ITEMS?", ui::Answer::Ok);
             edit->TotalLabClick();
         },
         false, [](data::Inv_InfoRecord& r) { r.BING_INV = true; }},
        {"a bingo invoice's date changed", true, changeDate, false,
         [&](data::Inv_InfoRecord& r) { r.INV_DATE = moved; }},
        // The check confirmed saves the invoice without the word and without "Saved": the arrow tells it.
        {"the date changed, then a check confirmed", false,
         [&] {
             changeDate();
             edit->CheckEnter();
             edit->Check->setText("123456");
             host.expectMessage("OK. CONFIRMED: THIS CHECK IS ALREADY IN THE CHECK REGISTER.");
             edit->CheckExit();
         },
         true,
         [&](data::Inv_InfoRecord& r) {
             r.INV_DATE = moved;
             r.CHK_NUM = 123456;
         }},
    };
    dm->CheckInfo.open();
    datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "123456"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "10"}});
    dm->CheckInfo.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dm->Inv_Info.open();
        dm->Inv_Info.emptyTable();
        dm->Inv_Info.close();
        addInvoices({{"0012", "G1", kToday.addDays(-9), "10", "0", c.bingo}, {"0034", "G2", kToday.addDays(-3)}});
        const auto before = invoices();
        runList([&] {
            host.expectModal("TEditInvFrm", [&](ui::Form&) {
                c.drive();
                host.verifyAllConsumed();
                if (c.toldOnPaging) host.expectMessage("THE INVOICE DATE HAS BEEN CHANGED/CORRECTED BUT");
                edit->PageDnBtnClick();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(edit->Invoice), "G2");
                EXPECT_TRUE(edit->SavedLab->isHidden());
                return ui::mrCancel;
            });
            view->EditBtnClick();
        });
        auto expected = before;
        c.changed(expected[0]);
        EXPECT_EQ(invoices(), expected);
    }
}

// A deletion after the arrows went on to another invoice: the list goes on from the date of the invoice
// deleted, not of the one it was opened on.
TEST_F(InvoiceWindows, ADeletionAfterPagingGoesOnFromTheDeletedInvoicesDate) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}, {"0034", "G3", kToday}});
    runList([&] {
        ASSERT_EQ(current(), "G1");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->PageDnBtnClick();
            EXPECT_EQ(shown(edit->Invoice), "G2");
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
        EXPECT_EQ(ui::pickerDate(view->mDatePicker), kToday.addDays(-3));
        EXPECT_EQ(current(), "G3");
    });
}

// Closed with Yes to the question while still in a field, the editor checks the field as leaving it
// would before saving: an amount it refuses is told once and keeps the window open with nothing saved;
// a check number found in the check register is confirmed and saved.
TEST_F(InvoiceWindows, EditorClosedWithYesChecksTheFieldInHandFirst) {
    addInvoices({{"0012", "G1", kToday.addDays(-5)}});
    dm->CheckInfo.open();
    datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "123456"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "10"}});
    dm->CheckInfo.close();
    const struct {
        QLineEdit* TEditInvFrm::*field;
        const char* typed;
        const char* told;  // by the field's check
        bool staysOpen;
        std::function<void(data::Inv_InfoRecord&)> changed;  // the invoice on file afterwards
    } cases[] = {
        {&TEditInvFrm::Product, "x", "'x' IS NOT AN AMOUNT.", true, [](data::Inv_InfoRecord&) {}},
        {&TEditInvFrm::Check, "123456", "OK. CONFIRMED: THIS CHECK IS ALREADY IN THE CHECK REGISTER.", false,
         [](data::Inv_InfoRecord& r) { r.CHK_NUM = 123456; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto expected = invoices();
        runList([&] {
            host.expectModal("TEditInvFrm", [&](ui::Form&) {
                QLineEdit* field = (*edit).*c.field;
                field->setFocus(Qt::TabFocusReason);
                field->setText(c.typed);
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::Yes);
                host.expectMessage(c.told);
                edit->close();
                host.verifyAllConsumed();
                EXPECT_EQ(edit->isVisible(), c.staysOpen);
                if (c.staysOpen)
                    host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
                return ui::mrCancel;
            });
            view->EditBtnClick();
        });
        c.changed(expected[0]);
        EXPECT_EQ(invoices(), expected);
    }
}

// Opened with the invoices closed, the editor opens them and shows the invoice the file stands on;
// with no invoice at all it closes at once.
TEST_F(InvoiceWindows, EditorOpensTheInvoicesAndClosesWhenThereIsNone) {
    EXPECT_EQ(edit->ShowModal(), ui::mrCancel);  // never shown
    dm->Inv_Info.close();
    addInvoices({{"0034", "G2", kToday.addDays(-3)}});
    ASSERT_FALSE(dm->Inv_Info.active());
    host.expectModal("TEditInvFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(edit->Invoice), "G2");
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->Inv_Info.close();
}

// The short fields are as wide as what they take; showing "Saved", "Bingo Items" or the caption "E&xit",
// or hiding the arrows (opened from the unpaid invoices), moves nothing else in the window.
TEST_F(InvoiceWindows, EditorFieldsAreAsWideAsWhatTheyTakeAndNothingMoves) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}});
    const auto places = [&] {
        QApplication::processEvents();
        std::vector<QRect> out;
        for (QWidget* w : std::initializer_list<QWidget*>{edit->DistLic, edit->Invoice, edit->mInvDate, edit->Site,
                                                          edit->Product, edit->SlsTax, edit->Other, edit->Total,
                                                          edit->Check, edit->Comment, edit->ApplyBtn, edit->CancelBtn,
                                                          edit->DeleteBtn})
            out.push_back(w->geometry());
        return out;
    };
    std::vector<QRect> fromList;
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            for (auto [field, chars] : {std::pair{edit->DistLic, 4}, {edit->Invoice, 9}, {edit->Site, 3},
                                        {edit->Check, 6}, {edit->Product, 12}, {edit->SlsTax, 12},
                                        {edit->Other, 12}, {edit->Total, 12}}) {
                SCOPED_TRACE(field->objectName().toStdString());
                EXPECT_EQ(field->width(), ui::editWidthFor(field, chars));
            }
            fromList = places();
            host.expectMessage("THIS SHOULD BE MARKED AS BINGO ITEMS?", ui::Answer::Ok);
            edit->TotalLabClick();
            edit->ApplyBtnClick();
            EXPECT_FALSE(edit->SavedLab->isHidden());
            EXPECT_FALSE(edit->BingoLab->isHidden());
            EXPECT_EQ(places(), fromList);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    // Opened from the unpaid invoices, without its arrows.
    dm->mTestType = 1;
    dm->mCheckNum = 0;
    dm->Inv_Info.setFiltered(true);
    dm->Inv_Info.open();
    unpaid->mCheck = 812;
    run(*unpaid, "TUnPaidInvFrm", [&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_TRUE(edit->PageUpBtn->isHidden());
            EXPECT_EQ(places(), fromList);
            return ui::mrCancel;
        });
        unpaid->EditBtnClick();
    });
}

// Enter or "+" on the editor's buttons moves on to the next control: it neither saves, pages nor closes.
TEST_F(InvoiceWindows, EditorEnterOnItsButtonsMovesOn) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)}, {"0034", "G2", kToday.addDays(-3)}});
    runList([&] {
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            edit->Comment->setText("typed");
            test::expectButtonKeysMoveOn(*edit, {edit->PageUpBtn, edit->PageDnBtn, edit->ApplyBtn, edit->CancelBtn},
                                         [&] { EXPECT_EQ(shown(edit->Invoice), "G1"); });
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    const auto all = invoices();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].COMMENT, "");
}

// ---- unpaid invoices ----

TEST_F(InvoiceWindows, UnpaidInvoicesAreMarkedPaidByTheCheckUntilNoneIsLeft) {
    addInvoices({{"0012", "G1", kToday.addDays(-9)},
                 {"0034", "G2", kToday.addDays(-3), "10", "300"},
                 {"0034", "CR", kToday.addDays(-2), "-5"}});
    dm->mTestType = 1;
    dm->mCheckNum = 0;
    dbf::Table& t = dm->Inv_Info;
    t.setFiltered(true);
    t.open();
    unpaid->mCheck = 812;
    run(*unpaid, "TUnPaidInvFrm", [&] {
        ui::DBGrid& grid = *unpaid->DBGrid;
        ASSERT_EQ(grid.model(), &unpaid->dataSource());
        EXPECT_EQ(unpaid->dataSource().rowCount(), 2);
        std::vector<std::string> heads;
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            heads.push_back(grid.model()->headerData(c, Qt::Horizontal).toString().toStdString());
        EXPECT_EQ(heads, (std::vector<std::string>{"Date", "Dist.", "Invoice", "Paid By"}));
        // A quarter of the grid for the date, a sixth for the distributor and for the check; the invoice
        // takes the rest. Widened, the grid shares its new width.
        unpaid->resize(1000, unpaid->height());
        QCoreApplication::processEvents();
        const int total = grid.viewport()->width();
        EXPECT_GT(total, 800);
        EXPECT_EQ(grid.columnWidth(0), total / 4);
        EXPECT_EQ(grid.columnWidth(1), total / 6);
        EXPECT_EQ(grid.columnWidth(3), total / 6);
        EXPECT_EQ(grid.columnWidth(2), total - total / 4 - 2 * (total / 6));
        EXPECT_EQ(unpaid->focusWidget(), &grid);
        EXPECT_EQ(grid.currentIndex().row(), 0);
        // Enter and "+" on the buttons move on: nothing marked, edited or closed.
        test::expectButtonKeysMoveOn(*unpaid, {unpaid->MarkBtn, unpaid->EditBtn, unpaid->CancelBtn},
                                     [&] { EXPECT_EQ(unpaid->dataSource().rowCount(), 2); });
        unpaid->MarkBtn->click();
        EXPECT_EQ(unpaid->modalResult(), ui::mrNone);
        EXPECT_EQ(current(), "CR");
        EXPECT_EQ(unpaid->dataSource().rowCount(), 1);
        EXPECT_EQ(grid.currentIndex().row(), 0);
        // The editor opened from here has no arrow buttons.
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_TRUE(edit->PageDnBtn->isHidden());
            return ui::mrCancel;
        });
        unpaid->EditBtn->click();
        unpaid->EditBtn->setFocus(Qt::TabFocusReason);
        emit grid.doubleClicked(grid.model()->index(0, 2));  // a double click marks the row
        EXPECT_EQ(unpaid->modalResult(), ui::mrOk);
    });
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(t.filtered());
    const auto all = invoices();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].CHK_NUM, 812);
    EXPECT_EQ(all[1].CHK_NUM, 300);
    EXPECT_EQ(all[2].CHK_NUM, 812);

    // Opened again, the list starts on its first invoice with the focus on it. After an invoice is
    // edited or marked paid the list goes back to its first invoice; "E&xit" leaves the rest unpaid.
    addInvoices({{"0012", "G7", kToday.addDays(-8)}, {"0012", "G8", kToday.addDays(-7)}, {"0012", "G9", kToday.addDays(-6)}});
    t.setFiltered(true);
    t.open();
    unpaid->mCheck = 813;
    run(*unpaid, "TUnPaidInvFrm", [&] {
        ui::DBGrid& grid = *unpaid->DBGrid;
        EXPECT_EQ(unpaid->focusWidget(), &grid);
        EXPECT_EQ(current(), "G7");
        const auto highlightSecond = [&] {
            grid.setCurrentIndex(grid.model()->index(1, 0));
            ASSERT_EQ(current(), "G8");
        };
        highlightSecond();
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->Invoice), "G8");
            return ui::mrCancel;
        });
        unpaid->EditBtn->click();
        EXPECT_EQ(current(), "G7");
        EXPECT_EQ(grid.currentIndex().row(), 0);
        highlightSecond();
        unpaid->MarkBtn->click();
        EXPECT_EQ(current(), "G7");
        EXPECT_EQ(grid.currentIndex().row(), 0);
        unpaid->CancelBtn->click();
        EXPECT_EQ(unpaid->modalResult(), ui::mrCancel);
    });
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(t.filtered());
    std::map<std::string, int> paidBy;
    for (const auto& i : invoices()) paidBy[i.INVOICE] = i.CHK_NUM;
    EXPECT_EQ(paidBy["G7"], 0);
    EXPECT_EQ(paidBy["G8"], 813);
    EXPECT_EQ(paidBy["G9"], 0);
}

}  // namespace

namespace {

class InvoiceMenu : public SiteFixture {};

TEST_F(InvoiceMenu, ANewInvoiceWaitsForTheOrganizationRecord) {
    host.expectMessage("PLEASE ENTER YOUR ORGANIZATION LICENSE INFORMATION\n\rUNDER 'FILE' FIRST.");
    main->MenuAddInvoiceClick();
    EXPECT_TRUE(host.modalWindows().empty());
    addStandardSites();
    dm->SiteInfo.close();
    host.expectModal("TAddInvFrm", [](ui::Form&) { return ui::mrCancel; });
    main->MenuAddInvoiceClick();
}

}  // namespace

namespace {

// One invoice through the menu commands: entered, found by date and by number, paid from a check in
// the register, deleted with the table packed; the tables each window opened are closed behind it.
TEST_F(InvoiceWindows, AnInvoiceFromEntryToDeletionThroughTheMenu) {
    dm->CheckInfo.open();
    datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "5150"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "250"}});
    dm->CheckInfo.close();
    addInvoices({{"0012", "EARLIER", kToday.addDays(-60)}});
    host.expectModal("TAddInvFrm", [&](ui::Form&) {
        typeInvoice("34", "z-77", "245.5");
        add->SlsTax->setText("4.5");
        add->SlsTaxExit();
        expectDealEntry();
        host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::No);
        add->SaveBtnClick();
        return ui::mrOk;
    });
    main->MenuAddInvoiceClick();
    EXPECT_FALSE(dm->Inv_Info.active());

    host.expectModal("TViewInvFrm", [&](ui::Form&) {
        EXPECT_EQ(current(), "Z-77");  // by date: the one of the last 30 days
        view->FindInvBtnClick();
        view->InvNumber->setText("ear");
        view->InvNumberExit();
        EXPECT_EQ(current(), "EARLIER");
        view->FindInvBtnClick();
        view->InvNumber->setText("z-7");
        view->InvNumberExit();
        EXPECT_EQ(current(), "Z-77");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->Total), "250.00");
            edit->CheckEnter();
            edit->Check->setText("5150");
            host.expectMessage("OK. CONFIRMED: THIS CHECK IS ALREADY IN THE CHECK REGISTER.");
            edit->CheckExit();
            return ui::mrCancel;
        });
        view->DBGridDblClick();
        EXPECT_EQ(recordsOf(dm->Inv_Info)[1].CHK_NUM, 5150);
        view->FindPaidByBtnClick();
        view->PaidBy->setText("5150");
        host.expectMessage("IT IS HIGHLIGHTED.");
        view->PaidByExit();
        EXPECT_EQ(current(), "Z-77");
        host.expectModal("TEditInvFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            return ui::mrOk;
        });
        view->EditBtnClick();
        EXPECT_EQ(dm->Inv_Info.physicalCount(), 1);
        return ui::mrCancel;
    });
    main->MenuEditInvoiceClick();
    EXPECT_FALSE(dm->Inv_Info.active());
    EXPECT_FALSE(dm->CheckInfo.active());
    const auto all = invoices();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].INVOICE, "EARLIER");
}

}  // namespace
