// The general ledger's rules: its period and the categories that list each kind of record.
#include <gtest/gtest.h>

#include "Money.h"
#include "finance/Ledger.h"

using core::Date;
using fintest::amt;

namespace {

TEST(Ledger, PeriodsOfOneToTwelveMonths) {
    // The month count includes the starting month: 3 from November 2024 covers November, December
    // and January, so the end is 31 January 2025 and the next period starts on 1 February. The
    // previous end is the day before the first, 31 October 2024.
    const auto threeFromNovember = finance::ledgerPeriod(2024, 11, 3);
    ASSERT_TRUE(threeFromNovember);
    EXPECT_EQ(threeFromNovember->thisMon1st, Date::fromYmd(2024, 11, 1));
    EXPECT_EQ(threeFromNovember->thisMonEnd, Date::fromYmd(2025, 1, 31));
    EXPECT_EQ(threeFromNovember->nextMon1st, Date::fromYmd(2025, 2, 1));
    EXPECT_EQ(threeFromNovember->prevMonEnd, Date::fromYmd(2024, 10, 31));
    EXPECT_EQ(finance::ledgerPeriod(2024, 12, 1)->nextMon1st, Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(finance::ledgerPeriod(2025, 1, 12)->thisMonEnd, Date::fromYmd(2025, 12, 31));
    // A count outside 1 to 12 or a month outside 1 to 12 gives an empty optional, so callers must
    // test the result before dereferencing it.
    for (int months : {0, 13, -1}) EXPECT_FALSE(finance::ledgerPeriod(2025, 1, months)) << months;
    for (int month : {0, 13}) EXPECT_FALSE(finance::ledgerPeriod(2025, month, 1)) << month;
    // The text may carry a leading blank, as " 3" does. Text that is no number, or is empty, gives
    // nullopt and not zero.
    EXPECT_EQ(finance::ledgerMonths(" 3"), 3);
    EXPECT_EQ(finance::ledgerMonths("10"), 10);
    EXPECT_EQ(finance::ledgerMonths("9"), 9);
    EXPECT_EQ(finance::ledgerMonths("x"), std::nullopt);
    EXPECT_EQ(finance::ledgerMonths(""), std::nullopt);
}

TEST(Ledger, EachRecordInItsCategoriesWithItsAmount) {
    using V = std::vector<int>;
    // Code, site and the sign of the amount together decide the categories. "99" with -100 goes to
    // category 2 at site "997", yet -15 at site "000" goes to 10. "SC" with -10 stands in both 1
    // and 4. An empty list means the ledger leaves the record out, as it does for "SC" with a zero
    // amount, while "TX" with zero is still listed in 3.
    const struct {
        const char* code;
        const char* site;
        const char* amount;
        V categories;
        const char* listed;  // the amount printed in the first category
    } cases[] = {
        {"00", "001", "500", V{1}, "500"},
        {"00", "001", "-40", V{}, ""},
        {"5A", "000", "-3", V{1}, "3"},
        {" K", "000", "-30", V{1}, "30"},  // a refund: a credit, not a charge
        {" K", "000", "30", V{10}, "30"},
        {" J", "000", "-20", V{1}, "-20"},  // keeps its sign among the credits
        {" J", "000", "20", V{9}, "20"},
        {"99", "997", "-100", V{2}, "-100"},
        {"99", "000", "-15", V{10}, "-15"},
        {"99", "003", "15", V{10}, "15"},
        {"SC", "000", "-10", V{1, 4}, "10"},
        {"SC", "000", "0", V{}, ""},
        {"SC", "000", "25", V{4}, "25"},
        {" M", "000", "0", V{}, ""},
        {" M", "000", "5", V{1}, "5"},
        {"LC", "001", "0", V{}, ""},
        {"LC", "001", "-5", V{}, ""},
        {"LC", "001", "50", V{2}, "50"},
        {"SB", "001", "-50", V{1}, "50"},
        {"TX", "000", "0", V{3}, "0"},
        {" B", "000", "100", V{5}, "100"},
        {" D", "000", "10", V{6}, "10"},
        {" E", "000", "10", V{7}, "10"},
        {" G", "000", "75", V{8}, "75"},
        {" I", "000", "10", V{9}, "10"},
        {"3B", "001", "50", V{11}, "50"},
        {"3B", "001", "-50", V{1}, "50"},
        {"AA", "000", "500", V{12}, "500"},
        {" A", "000", "-5", V{}, ""},
        {"80", "000", "900", V{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.site + " " + c.amount);
        const std::vector<int> got = finance::ledgerCategories(c.code, c.site, amt(c.amount));
        EXPECT_EQ(got, c.categories);
        // Rows without a category have no got[0] to ask about. For "SC" with -10 the amount is
        // checked in category 1 alone, where it prints as 10.
        if (!got.empty()) {
            EXPECT_EQ(finance::ledgerAmount(got[0], c.code, amt(c.amount)), amt(c.listed));
        }
    }
    EXPECT_STREQ(finance::ledgerTitle(1), "Deposits, Credits and Transfers-in");
    EXPECT_STREQ(finance::ledgerTitle(12), "Distributor Purchases: Pulltab, etc.");
    // Numbers outside the titles give an empty string and not a null pointer, which EXPECT_STREQ
    // tells apart. 13 has no title here, although the category choice has a box with that index.
    EXPECT_STREQ(finance::ledgerTitle(0), "");
    EXPECT_STREQ(finance::ledgerTitle(13), "");
}

}  // namespace

// ---- the windows ----

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "FinRecords.h"
#include "data/RecordEdit.h"
#include "finance/UpLedger1Frm.h"
#include "finance/UpLedger2Frm.h"
#include "finance/UpLedgerFrm.h"
#include "masterdata/SiteFixture.h"

namespace {

using namespace sitetest;

// Month comes first, and the year defaults to 2025, the year that run() sets in the window.
Date d(int m, int day, int y = 2025) { return Date::fromYmd(y, m, day); }

// Fills the tables with a small March 2025 and drives the ledger windows through the real menu
// item. A test queues its answers on host before the action that opens a dialog, prints or shows a
// message, because that action runs the answer before it returns.
class LedgerWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        w = reg.UpLedgerFrm;
        ASSERT_NE(w, nullptr);
        // The "80" record dated on the last day of February supplies the beginning balance of
        // March.
        add("80", "000", d(2, 28), "1000.00", 0, "CHECKING Account Balance");
        add("00", "001", d(3, 2), "500.00", 0, "PT deposit");
        add(" K", "000", d(3, 3), "-30.00", 1001, "Refund");
        add(" G", "000", d(3, 4), "75.00", 1002, "City of Ely");
        add(" F", "000", d(3, 5), "25.00", 1003, "Bond Co");
        add(" D", "000", d(3, 6), "10.00", 1004, "Ely Echo", "#");
        add(" A", "000", d(3, 7), "500.00", 1005, "NORTH GAMES");
        add(" A", "000", d(3, 8), "450.00", 1006, "SOUTH GAMES");
        // Lies one day outside March, so it must be missing from the month's ledger and appear in
        // the one of twelve months.
        add(" D", "000", d(4, 1), "99.00", 1007, "April ad");
        // The invoices are tied to the checks by number. INV-1 comes to 480.00 + 20.00 = 500.00,
        // equal to check 1005, while INV-2 comes to 400.00 against the 450.00 of check 1006. The
        // printed ledger treats the two cases differently.
        invoice("INV-1", 1005, "480.00", "20.00");
        invoice("INV-2", 1006, "400.00", "0.00");
    }
    void add(const char* code, const char* site, Date date, const char* amount, std::int64_t number,
             const char* payTo, const char* sub = "") {
        // The helper closes the table again if it was closed before, so records can be added
        // before the window opens without changing the table's state.
        fintest::addCheckInfo(dm->CheckInfo, code, site, date, amount, number, payTo, sub);
    }
    void invoice(const char* number, std::int64_t check, const char* product, const char* salesTax) {
        dm->Inv_Info.open();
        data::Inv_InfoRecord r;
        r.INVOICE = number;
        r.CHK_NUM = check;
        r.GAME_DUE = fintest::amt(product);
        r.SLS_TAX = fintest::amt(salesTax);
        r.INV_DATE = d(3, 1);
        data::appendRecord(dm->Inv_Info, r);
        dm->Inv_Info.close();
    }
    // Opens the ledger window on March 2025, runs the given steps while it is open, then closes it
    // with mrCancel. The steps may choose another period, since they run after the defaults are
    // set.
    void run(const std::function<void()>& inside) {
        host.expectModal("TUpLedgerFrm", [&](ui::Form&) {
            // The index counts from zero, so 2 is March.
            w->MonthBox->setCurrentIndex(2);
            w->YearBox->setValue(2025);
            inside();
            return ui::mrCancel;
        });
        main->menuItem("MenuLedger")->trigger();
        // Fails the test when a queued dialog, print or message never came up, so a step that
        // silently did nothing is noticed.
        host.verifyAllConsumed();
    }
    std::string page(int index) {
        print::RecordingPrinter* job = host.lastJob();
        // A missing job or page gives empty text. A check that some text is absent would pass on
        // that, so a test should also look for text that must be there.
        if (!job || index >= job->pageCount()) return {};
        return job->pageText(index, print::GridOptions{50, 100, 5 * 50, 2 * 100, false});
    }
    TUpLedgerFrm* w = nullptr;
};

TEST_F(LedgerWindows, TheSummaryOfAMonthAndOfSeveral) {
    run([&] {
        host.expectModal("TUpLedger1Frm", [&](ui::Form&) {
            TUpLedger1Frm* s = reg.UpLedger1Frm;
            EXPECT_EQ(s->MonYear->text().toStdString(), "March/2025");
            EXPECT_EQ(s->BegBal->text().toStdString(), "1000.00");
            EXPECT_EQ(s->InsLicEtc->text().toStdString(), "100.00") << "bond and investigation fees together";
            EXPECT_EQ(s->Adverts->text().toStdString(), "10.00");
            // isVisibleTo asks whether the widget would show if the dialog were shown, so the
            // check holds even when the dialog itself is not on screen.
            EXPECT_FALSE(s->EtabTotal->isVisibleTo(s));
            EXPECT_FALSE(s->findChild<QLabel*>("EtabTotalLab")->isVisibleTo(s)) << "nor its caption";
            for (QLineEdit* figure : {s->BegBal, s->Adverts, s->EndBal})
                EXPECT_EQ(figure->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "figures stand right";
            EXPECT_EQ(s->focusWidget(), s->ExitBtn);
            s->ExitBtn->click();
            EXPECT_EQ(s->modalResult(), ui::mrCancel) << "Exit closes the summary";
            return s->modalResult();
        });
        w->BeginBtnClick();
        // The ledger adds up the month by category and the check register by its own route; both
        // must reach the same ending balance.
        EXPECT_EQ(w->mTotals.endBal, finance::checkRegister(dm->CheckInfo, finance::MonthPeriod::of(2025, 3)).endBal);

        w->MonthBox->setCurrentIndex(10);
        w->YearBox->setValue(2024);
        w->Months->setText("3");
        host.expectModal("TUpLedger1Frm", [&](ui::Form&) {
            // The caption counts the months after the first, so a period of 3 reads "next 2".
            EXPECT_EQ(reg.UpLedger1Frm->MonYear->text().toStdString(), "November/2024 and next 2");
            return ui::mrCancel;
        });
        w->BeginBtnClick();
        // Three months from November 2024 run over the year's end to 31 January 2025.
        EXPECT_EQ(w->mPeriod.thisMonEnd, d(1, 31));

        // The longest period there is shows whole in its box (its frame and margins besides).
        w->MonthBox->setCurrentIndex(8);
        w->Months->setText("12");
        host.expectModal("TUpLedger1Frm", [&](ui::Form&) {
            QLineEdit* period = reg.UpLedger1Frm->MonYear;
            EXPECT_EQ(period->text().toStdString(), "September/2024 and next 11");
            // The dialog is shown and its events processed so that the layout has given the box
            // its real width before it is measured.
            reg.UpLedger1Frm->show();
            QApplication::processEvents();
            EXPECT_GE(period->width(), period->fontMetrics().horizontalAdvance(period->text()) + 8);
            return ui::mrCancel;
        });
        w->BeginBtnClick();

        // Months that are no count of 1 to 12.
        w->Months->setText("13");
        // Leaving the field with 13 in it brings the text back to 12.
        w->MonthsExit();
        EXPECT_EQ(w->Months->text().toStdString(), "12");
        for (const char* bad : {"x", "0", ""}) {
            w->Months->setText(bad);
            // Only the message is queued, no summary dialog, so BeginBtnClick has to stop after
            // it. MonthsExit is not called here, which means the button checks the months itself.
            host.expectMessage(finance::kMsgLedgerMonths);
            w->BeginBtnClick();
        }
    });
}

// The savings and e-tab balances of the month before: each its own month-end record, the first one of
// the month-end counting when a balance was entered twice; the e-tab balance moved by the month's
// transfers and shown only when it is not zero.
TEST_F(LedgerWindows, TheSummaryShowsTheSavingsAndETabBalancesOfTheMonthBefore) {
    // The site tells the balances apart under the same code "80": "997" for savings, "996" for
    // e-tab, and "000" for the main account added in SetUp. The order of these calls matters,
    // because the first record of each site is the one that counts.
    add("80", "997", d(2, 28), "5000.00", 0, "CD\\SAVINGs Account Balance");
    add("80", "996", d(2, 28), "250.00", 0, "E-TAB Account Balance");
    add("80", "997", d(2, 28), "4000.00", 0, "CD\\SAVINGs Account Balance");  // entered twice
    add("80", "996", d(2, 28), "200.00", 0, "E-TAB Account Balance");
    add("90", "996", d(3, 12), "100.00", 0, "To the e-tab account");
    run([&] {
        host.expectModal("TUpLedger1Frm", [&](ui::Form&) {
            TUpLedger1Frm* s = reg.UpLedger1Frm;
            EXPECT_EQ(s->BegBal->text().toStdString(), "1000.00");
            EXPECT_EQ(s->TotSavings->text().toStdString(), "5000.00");
            EXPECT_TRUE(s->EtabTotal->isVisibleTo(s));
            EXPECT_TRUE(s->findChild<QLabel*>("EtabTotalLab")->isVisibleTo(s));
            // The first balance of 250.00 plus the 100.00 moved under code "90" at site "996".
            // Taking the second entry would give 300.00, and adding both would give 550.00.
            EXPECT_EQ(s->EtabTotal->text().toStdString(), "350.00");
            return ui::mrCancel;
        });
        w->BeginBtnClick();
    });
}

TEST_F(LedgerWindows, ThePrintedLedgerOfAllCategoriesAndOfOne) {
    run([&] {
        w->PrintDetails->setChecked(true);
        // setChecked does not emit clicked, so the test calls the click handler itself to bring
        // the dependent controls up to date.
        w->DisplayBoxClick();
        EXPECT_TRUE(w->UseLineBox->isEnabled());
        host.expectPrint(std::string("ledger.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->BeginBtnClick();
    });
    // The figures hang together: credits are 500.00 + 30.00 = 530.00, and the charges are 10.00
    // for advertising, 75.00 + 25.00 = 100.00 for fees and 500.00 + 450.00 = 950.00 for
    // distributors. The ending balance is 1000.00 + 530.00 - 1060.00 = 470.00. A change to the
    // records in SetUp has to be carried through to these expected lines.
    const std::string p = page(0);
    for (const char* part : {
             "General Ledger",
             "Beginning Balance : 1000.00",
             "Deposits, Credits and Transfers-in",
             // The number ends at detail cell 1, the date at detail cell 3, the pay-to at 13, the code
             // at 45, the site at 48, the amount ends at 75; a refund under " K" is a credit of 30.00.
             "  1001  03/03/2025Refund                           K 000              30.00",
             "Total :  530.00",
             "Start-Bank & From Checking to Savings        None Reported",
             "  1004# 03/06/2025Ely Echo                         D 000              10.00(EFT)",
             "Insurance, License & Investigation Fees",
             "Total :  100.00",
             "Distributor Purchases: Pulltab, etc.",
             "   Prod:   480.00 Other: 0.00   S.Tax:20.00  G.Tax:   0.00\n",
             "   Prod:   400.00 Other: 0.00   S.Tax: 0.00  G.Tax:   0.00   Invoiced  400.00",
             "   Totals: 880.00        0.00         20.00           0.00            Total :  950.00",
             "Main Account Ending Balance :  470.00",
             "Qvd 01/13",
         })
        EXPECT_NE(p.find(part), std::string::npos) << part << "\n" << p;
    EXPECT_EQ(p.find("Invoiced  500.00"), std::string::npos) << "an invoice check that equals its invoices";
    EXPECT_EQ(p.find("April ad"), std::string::npos);
    // The refund does appear earlier on the page, among the credits, so the search for it starts
    // at this title.
    const std::size_t misc = p.find("Miscellaneous and Charges");
    ASSERT_NE(misc, std::string::npos);
    EXPECT_EQ(p.find("Refund", misc), std::string::npos) << "the refund is no charge";

    // Only "Advertising" over twelve months: no bank line, no beginning balance, no ending block.
    run([&] {
        w->MonthBox->setCurrentIndex(0);
        w->Months->setText("12");
        w->PrintDetails->setChecked(true);
        w->DisplayBoxClick();
        w->SelectCats->setChecked(true);
        w->UseLineBoxClick();
        host.expectModal("TUpLedger2Frm", [&](ui::Form&) {
            // The box index is the category number that ledgerCategories returns; code " D"
            // belongs to 6.
            reg.UpLedger2Frm->Cat[6]->setChecked(true);
            return ui::mrOk;
        });
        host.expectPrint(std::string("advertising.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->BeginBtnClick();
    });
    const std::string a = page(0);
    EXPECT_NE(a.find("Advertising"), std::string::npos) << a;
    EXPECT_NE(a.find("Ely Echo"), std::string::npos) << a;
    EXPECT_NE(a.find("April ad"), std::string::npos) << a;
    EXPECT_NE(host.lastJob()->findText("January 2025 and next 11"), nullptr);
    // The period now takes in both advertising records: 10.00 in March and 99.00 in April.
    EXPECT_NE(a.find("Total :  109.00"), std::string::npos) << a;
    EXPECT_EQ(a.find("Beginning Balance"), std::string::npos) << a;
    EXPECT_EQ(a.find("Ending Balance"), std::string::npos) << a;
    EXPECT_EQ(a.find("Deposits, Credits"), std::string::npos) << a;
    EXPECT_EQ(a.find("None Reported"), std::string::npos) << a;
}

// The category choice: "&Select all Categories" ticks all thirteen and "&Ready/Continue" closes with
// them chosen; the next opening shows every box cleared, and only the ones ticked then are chosen.
TEST_F(LedgerWindows, TheCategoryChoiceStartsClearedEachTimeAndSelectAllTicksEvery) {
    run([&] {
        w->PrintDetails->setChecked(true);
        w->DisplayBoxClick();
        w->SelectCats->setChecked(true);
        w->UseLineBoxClick();
        TUpLedger2Frm* s = reg.UpLedger2Frm;
        // One round of the choice: checks that the dialog opens cleared, ticks the wanted boxes,
        // leaves by the Ready button and lets the ledger print. The print options set above stay
        // in force for both rounds.
        const auto choose = [&](const std::function<void()>& tick) {
            host.expectModal("TUpLedger2Frm", [&](ui::Form&) {
                // Starts at 1 because the boxes are addressed by category number. The check comes
                // before tick(), so it sees the boxes as the dialog opened them.
                for (std::size_t i = 1; i < s->Cat.size(); ++i) EXPECT_FALSE(s->Cat[i]->isChecked()) << i;
                tick();
                s->ReadyBtn->click();
                EXPECT_EQ(s->modalResult(), ui::mrOk);
                // A print is still expected afterwards, so the mrOk set by the button has to carry
                // the choice, whatever this handler returns.
                return ui::mrCancel;
            });
            host.expectPrint(std::string("ledger.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            w->BeginBtnClick();
        };
        choose([&] {
            s->AllBtn->click();
            for (std::size_t i = 1; i < s->Cat.size(); ++i) EXPECT_TRUE(s->Cat[i]->isChecked()) << i;
        });
        // mCat holds the choice after the dialog has closed, under the same numbers as the boxes.
        for (std::size_t c = 1; c <= 13; ++c) EXPECT_TRUE(w->mCat[c]) << c;
        choose([&] { s->Cat[6]->setChecked(true); });
        // After the first round every entry was true, so this also shows that the second choice
        // replaces the first and does not add to it.
        for (std::size_t c = 1; c <= 13; ++c) EXPECT_EQ(w->mCat[c], c == 6) << c;
    });
}

}  // namespace
