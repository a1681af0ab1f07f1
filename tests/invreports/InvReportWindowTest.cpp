// The invoice summary report from the invoice list's "&Print Summary": the month and year from the list,
// the year and month count refused outside their ranges, the report printed over the list's selection
// (headers on every page, the lists and their totals, the site sub-totals), and once as a PDF read back.
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include "InvFixture.h"
#include "core/FileText.h"
#include "reportframe/ReportPageFrame.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/InvReportFrm.h"
#include "invreports/InvoiceSummaryPrint.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/Widgets.h"
#include "platform_print/PrintFixture.h"
#include "platform_print/RunCommand.h"
#include "support/RefusedTyping.h"

using namespace invtest;

namespace {

class InvReportWindow : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        frm = reg.InvReportFrm;
        list = reg.ViewInvFrm;
        ASSERT_NE(frm, nullptr);
        ASSERT_NE(list, nullptr);
        // Two inactive sites in a row, which the sub-totals leave out.
        addSites({{{"SITE", "004"}, {"NAME", "Shut One"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}},
                  {{"SITE", "005"}, {"NAME", "Shut Two"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}}});
        dm->SiteInfo.close();
        dm->CheckInfo.open();
        datatest::appendRecord(dm->CheckInfo, {{"CHK_NUM", "501"}, {"CHK_DATE", "10/31/2024"}, {"CHK_AMT", "111.50"},
                                               {"ACCT_NUM", "IP"}, {"SITE", "001"}});
        dm->CheckInfo.close();
        dm->Inv_Info.open();
        addInvoice("0012", "A", "10/02/2024", 501, "5.00", "001", "first");
        addInvoice("0012", "B", "10/03/2024", 0, "7.00", "003", "second");
        addInvoice("0034", "OLD", "03/01/2023", 0, "0", "001", "");
        dm->Inv_Info.close();
    }
    void addInvoice(const char* dist, const char* number, const char* date, int check, const char* other, const char* site,
                    const char* comment) {
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", number}, {"INV_DATE", date},
                                              {"CHK_NUM", std::to_string(check)}, {"GAME_DUE", "100.00"},
                                              {"SLS_TAX", "6.50"}, {"OTHER", other}, {"SITE", site}, {"COMMENT", comment}});
    }
    // The invoice list from the menu, its date on October 2024; `choose` sets its selection and `inside`
    // runs in the report window.
    void run(const std::function<void()>& choose, const std::function<void()>& inside) {
        host.expectModal("TViewInvFrm", [&](ui::Form&) {
            ui::setPickerDate(list->mDatePicker, d(10, 15, 2024));
            choose();
            EXPECT_TRUE(list->PrintBtn->isEnabled());
            host.expectModal("TInvReportFrm", [&](ui::Form&) {
                inside();
                return ui::mrCancel;
            });
            list->PrintBtnClick();
            EXPECT_TRUE(list->DBGrid->isVisibleTo(list)) << "the grid shown again";
            return ui::mrCancel;
        });
        main->menuItem("MenuEditInvoice")->trigger();
        host.verifyAllConsumed();
    }
    std::string page(int i) const {
        return host.lastJob()->pageText(i, print::GridOptions{50, 50, 250, 150, false});
    }
    // The list's choice of one site, its invoices filtered to it.
    void showOneSite(const char* site) {
        list->SiteOne->setChecked(true);
        list->SiteGroupClick();
        list->Site->setText(site);
        list->GoBtnClick();
    }
    // The report printed from the list as `choose` leaves it: its first page ("" when none was printed).
    // `listAfter` is what the list tells as it filters again once the report has closed.
    std::string printedPage(
        const std::function<void()>& choose = [] {}, const char* listAfter = "") {
        run(choose, [&] {
            host.expectPrint(std::string("summary.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            frm->PrintBtnClick();
            if (*listAfter) host.expectMessage(listAfter);
        });
        EXPECT_NE(host.lastJob(), nullptr);
        return host.lastJob() ? page(0) : std::string();
    }
    TInvReportFrm* frm = nullptr;
    TViewInvFrm* list = nullptr;
};

TEST_F(InvReportWindow, RefusedEntriesAndTheReport) {
    run([] {},
        [&] {
            EXPECT_EQ(frm->MonthBox->currentIndex(), 9);
            EXPECT_EQ(frm->YearBox->text().toStdString(), "2024");
            EXPECT_EQ(frm->Months->text().toStdString(), "1");
            EXPECT_TRUE(frm->ShowSubs->isVisibleTo(frm));
            for (const char* year : {"1999", "2101", "20x4", ""}) {
                frm->YearBox->setText(year);
                host.expectMessage("THE YEAR MUST BE FROM 2000 TO 2100.");
                frm->PrintBtnClick();
            }
            // The arrows step a whole one and stop at the range's ends; a text out of the range starts
            // again from its nearest end.
            struct Step {
                QLineEdit* edit;
                QToolButton* arrow;
                const char* before;
                const char* after;
            };
            for (const Step& c : {Step{frm->YearBox, frm->YearUp, "2024", "2025"},
                                  Step{frm->YearBox, frm->YearUp, "2100", "2100"},
                                  Step{frm->YearBox, frm->YearDn, "2000", "2000"},
                                  Step{frm->YearBox, frm->YearDn, "20x4", "2100"},
                                  Step{frm->YearBox, frm->YearUp, "1999", "2000"},
                                  Step{frm->Months, frm->MonthsUp, "1", "2"},
                                  Step{frm->Months, frm->MonthsUp, "12", "12"},
                                  Step{frm->Months, frm->MonthsDn, "1", "1"},
                                  Step{frm->Months, frm->MonthsDn, "13", "12"}}) {
                c.edit->setText(c.before);
                c.arrow->click();
                EXPECT_EQ(c.edit->text().toStdString(), c.after) << c.before;
            }
            frm->YearBox->setText("2024");
            for (const char* months : {"0", "13", "-1"}) {
                frm->Months->setText(months);
                host.expectMessage("THE NUMBER OF MONTHS MUST BE FROM 1 TO 12.");
                frm->PrintBtnClick();
            }
            EXPECT_TRUE(host.printJobs().empty()) << "nothing printed";
            frm->Months->setText("1");
            host.expectPrint(std::string("summary.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
            frm->PrintBtnClick();
        });
    ASSERT_NE(host.lastJob(), nullptr);
    const std::string p = page(0);
    for (const char* line : {
             "Dudarore Vadadod and Reports", "for October 2024", "Lakeside Lions (12345)", "RECEIVED in the month:",
             "0012-A        10/02/2024    100.00      6.50     5.00    111.50   001",
             "  # 501  10/31/2024      first",
             "0012-B        10/03/2024    100.00      6.50     7.00    113.50   003",
             "              Sub-Totals    200.00     13.00    12.00     -----",
             "              Totals                           225.00    225.00",
             "UNPAID at month-end:", "0034-OLD      03/01/2023", "INVOICES PAID in the month:",
             "              Total                            111.50",
             "Corner Bar                  100.00      6.50     5.00    111.50",
             "              Site (001) Total                 111.50",
             "Bingo Hall                      (003) No paid for invoices for this site.",
         })
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
    EXPECT_EQ(p.find("Shut One"), std::string::npos);
    EXPECT_EQ(p.find("Shut Two"), std::string::npos);
    EXPECT_NE(host.lastJob()->findText("Invoice Summary Report"), nullptr);
    EXPECT_TRUE(host.lastJob()->findText("Invoice Summary Report")->font.bold());
    EXPECT_NE(host.lastJob()->findText("Qvd  01/13"), nullptr);
}

// The window worked with the keyboard and the mouse: each opening ticks "Show Site Sub-totals", asks
// for one month and puts the focus on "&Print"; the year and month count are as wide as their
// numbers, Enter moves on from them, and a value refused brings the focus back to it, selected; the
// list's bingo-only choice and the unticked sub-totals shape the report; after a print, or a print
// dialog cancelled, the focus is on "&Cancel/Exit", which closes the window, its checks and sites.
TEST_F(InvReportWindow, TheWindowWorkedWithTheKeyboardAndTheMouse) {
    dm->Inv_Info.open();
    datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0034"}, {"INVOICE", "PAPER"}, {"INV_DATE", "10/05/2024"},
                                          {"GAME_DUE", "50.00"}, {"SITE", "003"}, {"BING_INV", "T"}});
    dm->Inv_Info.close();
    run(
        [&] {
            list->ProdBingo->click();
            list->GoBtnClick();
        },
        [&] {
            EXPECT_EQ(frm->focusWidget(), frm->PrintBtn);
            EXPECT_TRUE(frm->ShowSubs->isChecked());
            EXPECT_EQ(frm->YearBox->width(), ui::editWidthFor(frm->YearBox, 5));
            EXPECT_EQ(frm->Months->width(), ui::editWidthFor(frm->Months, 3));
            for (QLineEdit* box : {frm->YearBox, frm->Months}) {
                SCOPED_TRACE(box->objectName().toStdString());
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_NE(frm->focusWidget(), box);
                EXPECT_TRUE(frm->isVisible());
            }
            // The month list runs January to December; the year takes four digits and the month count
            // two: a digit more is refused, saying so.
            ASSERT_EQ(frm->MonthBox->count(), 12);
            EXPECT_EQ(frm->MonthBox->itemText(0).toStdString(), "January");
            EXPECT_EQ(frm->MonthBox->itemText(9).toStdString(), "October");
            EXPECT_EQ(frm->MonthBox->itemText(11).toStdString(), "December");
            for (const auto& [box, held, more, told] :
                 {std::tuple{frm->YearBox, "2024", '5', "THIS FIELD TAKES AT MOST 4 CHARACTERS."},
                  std::tuple{frm->Months, "12", '3', "THIS FIELD TAKES AT MOST 2 CHARACTERS."}}) {
                box->clear();
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(box, held);
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(box->text().toStdString(), held);
                test::expectTypingRefused(host, box, QString(QChar(more)), told);
                EXPECT_NE(box->text().toStdString(), std::string(held) + more);
            }
            struct Refused {
                QLineEdit* box;
                const char* year;
                const char* months;
                const char* message;
            };
            for (const Refused& c : {Refused{frm->YearBox, "1999", "1", "THE YEAR MUST BE FROM 2000 TO 2100."},
                                     Refused{frm->Months, "2024", "13", "THE NUMBER OF MONTHS MUST BE FROM 1 TO 12."}}) {
                SCOPED_TRACE(c.message);
                frm->YearBox->setText(c.year);
                frm->Months->setText(c.months);
                host.expectMessage(c.message);
                frm->PrintBtn->setFocus(Qt::TabFocusReason);
                frm->PrintBtn->click();
                host.verifyAllConsumed();
                EXPECT_EQ(frm->focusWidget(), c.box);
                EXPECT_EQ(c.box->selectedText(), c.box->text());
            }
            frm->Months->setText("3");
            host.expectPrint(std::nullopt);
            frm->PrintBtn->click();
            EXPECT_EQ(host.lastJob(), nullptr);
            EXPECT_EQ(frm->focusWidget(), frm->CancelBtn);
            frm->ShowSubs->click();
            host.expectPrint(std::string("bingo.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            frm->PrintBtn->click();
            EXPECT_EQ(frm->focusWidget(), frm->CancelBtn);
            frm->CancelBtn->click();
            EXPECT_FALSE(frm->isVisible());
        });
    ASSERT_NE(host.lastJob(), nullptr);
    const std::string p = page(0);
    for (const char* line : {"BINGO only.", "for October 2024 and next 2", "0034-PAPER    10/05/2024     50.00"})
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
    EXPECT_EQ(p.find("0012-A"), std::string::npos) << p;
    EXPECT_EQ(p.find("Site (003) Total"), std::string::npos) << p;
    EXPECT_EQ(p.find("No paid for invoices for this site."), std::string::npos) << p;
    EXPECT_FALSE(dm->CheckInfo.active());
    EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
    EXPECT_FALSE(dm->SiteInfo.active());
    // The next opening starts again on one month with the sub-totals ticked; after the report the list
    // stands on the period's first invoice, one of its first day.
    dm->Inv_Info.open();
    addInvoice("0012", "FIRST", "10/01/2024", 0, "0", "001", "");
    dm->Inv_Info.close();
    run([] {},
        [&] {
            EXPECT_TRUE(frm->ShowSubs->isChecked());
            EXPECT_EQ(frm->Months->text().toStdString(), "1");
            EXPECT_EQ(frm->focusWidget(), frm->PrintBtn);
            host.expectPrint(std::string("all.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            frm->PrintBtn->click();
            EXPECT_EQ(data::INV_INFO::INVOICE.get(dm->Inv_Info), "FIRST");
            EXPECT_TRUE(list->DBGrid->isVisibleTo(list));
        });
    EXPECT_NE(page(0).find("Site (001) Total"), std::string::npos) << page(0);
}

TEST_F(InvReportWindow, OneSiteShownAndAnEmptyPeriod) {
    run([&] { showOneSite("003"); },
        [&] {
            EXPECT_FALSE(frm->ShowSubs->isVisibleTo(frm));
            EXPECT_TRUE(frm->ShowSubs->isChecked());
            frm->MonthBox->setCurrentIndex(11);  // December: nothing received
            host.expectPrint(std::string("one.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            frm->PrintBtnClick();
        });
    const std::string p = page(0);
    for (const char* line : {"SITE (003) only.", "There were no invoices to report.", "0.00", "for December 2024",
                             "No invoices paid in the period to 12/31/2024",
                             "Corner Bar                      (001) No paid for invoices for this site."})
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
}

// The year and the month count are taken at both ends of their ranges: each prints the report of the
// months asked for.
TEST_F(InvReportWindow, TheYearAndMonthCountAtTheEndsOfTheirRangesPrint) {
    const struct {
        const char* year;
        const char* months;
        const char* period;
    } cases[] = {{"2000", "1", "for January 2000"}, {"2100", "12", "for January 2100 and next 11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        run([] {},
            [&] {
                frm->MonthBox->setCurrentIndex(0);
                frm->YearBox->setText(c.year);
                frm->Months->setText(c.months);
                host.expectPrint(std::string("ends.pdf"));
                host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
                frm->PrintBtnClick();
            });
        ASSERT_NE(host.lastJob(), nullptr);
        EXPECT_NE(page(0).find(c.period), std::string::npos) << page(0);
    }
}

// "Show Site Sub-totals" keeps its room while the list shows one site and the box is hidden: the
// buttons under it stand where they stand when it is shown.
TEST_F(InvReportWindow, TheButtonsStayInPlaceWhenTheSubTotalsBoxIsHidden) {
    const auto places = [&] {
        frm->show();
        QApplication::processEvents();
        std::vector<QRect> out;
        for (QWidget* w : std::initializer_list<QWidget*>{frm->PrintBtn, frm->CancelBtn})
            out.push_back(QRect(w->mapTo(frm, QPoint(0, 0)), w->size()));
        frm->hide();
        return out;
    };
    std::vector<QRect> allSites, oneSite;
    run([] {},
        [&] {
            ASSERT_TRUE(frm->ShowSubs->isVisibleTo(frm));
            allSites = places();
        });
    run([&] { showOneSite("003"); },
        [&] {
            ASSERT_FALSE(frm->ShowSubs->isVisibleTo(frm));
            oneSite = places();
        });
    ASSERT_FALSE(allSites.empty());
    EXPECT_EQ(oneSite, allSites);
}

// The received list keeps to the list's choices even when the list's invoices are not filtered by them
// at that moment: bingo paper chosen and an invoice then found by its check (which lifts the filter),
// or one site chosen before a site was typed (the site box still reads "000").
TEST_F(InvReportWindow, TheReceivedListKeepsToTheListsChoicesWhenItsFilterIsLifted) {
    dm->Inv_Info.open();
    datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0034"},
                                          {"INVOICE", "PAPER"},
                                          {"INV_DATE", "10/05/2024"},
                                          {"GAME_DUE", "50.00"},
                                          {"SITE", "003"},
                                          {"BING_INV", "T"}});
    dm->Inv_Info.close();
    const struct {
        const char* name;
        std::function<void()> choose;
        const char* note;
        const char* received;   // the one invoice received, or "" for none
        const char* listAfter;  // what the list tells as it filters again after the report, or ""
    } cases[] = {
        {"bingo paper, then a check found",
         [&] {
             list->ProdBingo->click();
             list->FindPaidByBtnClick();
             list->PaidBy->setText("501");
             host.expectMessage("IT IS HIGHLIGHTED.");
             list->PaidByExit();
             ASSERT_FALSE(dm->Inv_Info.filtered());
         },
         "BINGO only.", "0034-PAPER", ""},
        {"one site, none typed",
         [&] {
             list->SiteOne->click();
             ASSERT_FALSE(dm->Inv_Info.filtered());
         },
         "SITE (000) only.", "", "NO INVOICES WITH THIS SITE NUMBER."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = printedPage(c.choose, c.listAfter);
        const std::string received = p.substr(0, p.find("UNPAID at month-end:"));
        EXPECT_NE(received.find(c.note), std::string::npos) << p;
        for (const char* invoice : {"0012-A", "0012-B", "0034-PAPER"})
            EXPECT_EQ(received.find(invoice) != std::string::npos, std::string(invoice) == c.received)
                << invoice << "\n"
                << p;
        if (!*c.received) EXPECT_NE(received.find("There were no invoices to report."), std::string::npos) << p;
    }
}

// Closed without printing, the window leaves the site file closed and the check register on its date
// order, as it found them; nothing is printed.
TEST_F(InvReportWindow, ClosedWithoutPrinting) {
    run([] {}, [&] { frm->CancelBtn->click(); });
    EXPECT_EQ(host.lastJob(), nullptr);
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_FALSE(dm->CheckInfo.active());
    EXPECT_EQ(dm->CheckInfo.indexName(), "CHK_DATE");
}

// With no record in the site file (no organization record, no site) the report still prints its lists,
// and the site sub-totals hold no line.
TEST_F(InvReportWindow, AnEmptySiteFilePrintsNoSiteSubTotals) {
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    const std::string p = printedPage();
    const std::size_t paid = p.find("INVOICES PAID in the month:");
    ASSERT_NE(paid, std::string::npos) << p;
    EXPECT_NE(p.find("0012-A"), std::string::npos) << p;
    const std::string afterPaid = p.substr(paid);
    const std::size_t total = afterPaid.find("              Total                            111.50");
    ASSERT_NE(total, std::string::npos) << p;
    // Only the closing mark follows the paid list's total.
    std::string rest = afterPaid.substr(total);
    rest = rest.substr(rest.find('\n') + 1);
    EXPECT_EQ(rest.find_first_not_of(" \n"), rest.find("Qvd  01/13")) << p;
}

// Each time the list's grid is hidden or shown: whether it was shown, and how many messages had been
// shown by then.
struct GridShownOrHidden : QObject {
    explicit GridShownOrHidden(const test::ScriptedHost& h) : host(h) {}
    const test::ScriptedHost& host;
    std::vector<std::pair<bool, std::size_t>> seen;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            seen.emplace_back(e->type() == QEvent::Show, host.messages().size());
        return false;
    }
};

// The list's grid is hidden while the report walks the invoices and shown again before the report says
// it is complete.
TEST_F(InvReportWindow, TheListsGridIsHiddenWhileTheReportWalksTheInvoices) {
    GridShownOrHidden grid(host);
    run([] {},
        [&] {
            const std::size_t before = host.messages().size();
            list->DBGrid->installEventFilter(&grid);
            host.expectPrint(std::string("grid.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            frm->PrintBtnClick();
            list->DBGrid->removeEventFilter(&grid);
            EXPECT_EQ(grid.seen, (std::vector<std::pair<bool, std::size_t>>{{false, before}, {true, before}}));
        });
}

// The report reads the organization record and every active site from the whole site file, and the
// checks from the whole register, whatever filter, record or order another window left them with.
TEST_F(InvReportWindow, TheWholeSiteFileAndCheckRegisterWhateverTheyWereLeftWith) {
    const std::string p = printedPage([&] {
        dm->mTestType = 2;  // sites: bingo halls only; checks: dated before the end date
        dm->mEndDate = d(1, 1, 2000);
        dm->CheckInfo.setIndexName("CHK_DATE");
        dm->CheckInfo.setFiltered(true);
        dm->SiteInfo.setFiltered(true);
        dm->SiteInfo.open();
        dm->SiteInfo.last();
        ASSERT_EQ(data::SITEINFO::SITE.get(dm->SiteInfo), "003");
    });
    for (const char* line : {"Lakeside Lions (12345)", "  # 501  10/31/2024      first",
                             "Corner Bar                  100.00      6.50     5.00    111.50",
                             "              Site (001) Total                 111.50",
                             "Bingo Hall                      (003) No paid for invoices for this site."})
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
}

// An invoice's payment is dated by the first check of its number in the register; an invoice whose
// check is not in the register is neither unpaid nor paid.
TEST_F(InvReportWindow, TheCheckThatDatesAnInvoicesPayment) {
    dm->CheckInfo.open();
    for (const char* date : {"11/05/2024", "10/20/2024"})
        datatest::appendRecord(
            dm->CheckInfo,
            {{"CHK_NUM", "502"}, {"CHK_DATE", date}, {"CHK_AMT", "106.50"}, {"ACCT_NUM", "IP"}, {"SITE", "001"}});
    dm->CheckInfo.close();
    dm->Inv_Info.open();
    addInvoice("0034", "TWICE", "10/10/2024", 502, "0", "001", "");
    addInvoice("0034", "LOST", "10/11/2024", 777, "0", "001", "");
    dm->Inv_Info.close();
    const std::string p = printedPage();
    const std::size_t unpaid = p.find("UNPAID at month-end:");
    const std::size_t paid = p.find("INVOICES PAID in the month:");
    ASSERT_NE(unpaid, std::string::npos) << p;
    ASSERT_NE(paid, std::string::npos) << p;
    const std::string unpaidList = p.substr(unpaid, paid - unpaid);
    const std::string paidList = p.substr(paid);
    EXPECT_NE(p.substr(0, unpaid).find("0034-LOST"), std::string::npos) << "received" << p;
    EXPECT_NE(unpaidList.find("0034-TWICE"), std::string::npos) << p;
    EXPECT_NE(unpaidList.find("# 502  11/05/2024"), std::string::npos) << p;
    EXPECT_EQ(paidList.find("0034-TWICE"), std::string::npos) << p;
    EXPECT_EQ(unpaidList.find("0034-LOST"), std::string::npos) << p;
    EXPECT_EQ(paidList.find("0034-LOST"), std::string::npos) << p;
}

// Invoices of the organization itself ("000") paid in the period are totalled first, under
// "Organization".
TEST_F(InvReportWindow, TheOrganizationsOwnPaidInvoicesAreTotalledFirst) {
    dm->Inv_Info.open();
    addInvoice("0034", "ORG", "10/12/2024", 501, "1.00", "000", "");
    dm->Inv_Info.close();
    const std::string p = printedPage();
    const std::size_t org = p.find("Organization                100.00      6.50     1.00    107.50");
    const std::size_t site = p.find("Corner Bar                  100.00");
    ASSERT_NE(org, std::string::npos) << p;
    EXPECT_NE(p.find("              Site (000) Total                 107.50"), std::string::npos) << p;
    EXPECT_LT(org, site) << p;
}

// The report printed on the recording printer at 600 dots an inch.
void printSummary(print::RecordingPrinter& p, const invreports::InvoiceSummaryReport& r,
                  const app::FrameSettings& s = {}) {
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), s, invreports::invoiceSummaryLayout());
    f.begin();
    invreports::printInvoiceSummary(f, r);
    f.end();
}

// The summary of `in` for Lakeside Lions (licence 12345), printed as above.
void printSummaryOf(print::RecordingPrinter& p, const invreports::SummaryInput& in) {
    invreports::InvoiceSummaryReport r;
    r.orgName = "Lakeside Lions";
    r.orgLicence = "12345";
    r.period = in.period;
    r.invoices = in.invoices;
    r.result = invreports::invoiceSummary(in);
    printSummary(p, r);
}

TEST(InvoiceSummaryPrint, TwoPagesRepeatTheHeaderAndAPdfReadsBack) {
    invreports::InvoiceSummaryReport r;
    r.orgName = "Lakeside Lions";
    r.orgLicence = "12345";
    r.period = invreports::summaryPeriod(10, 2024, 1);
    invreports::SummaryInput in;
    for (int i = 0; i < 30; ++i) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = "N" + std::to_string(i);
        inv.INV_DATE = d(10, 1 + i % 28, 2024);
        inv.GAME_DUE = amt("10.00");
        inv.SITE = "001";
        in.invoices.push_back(inv);
    }
    in.period = r.period;
    in.sites = {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}};
    r.invoices = in.invoices;
    r.result = invreports::invoiceSummary(in);
    print::RecordingPrinter p(600, 600);
    printSummary(p, r);
    ASSERT_GE(p.pageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(p.findText("Invoice Summary Report", i), nullptr) << i;
        EXPECT_NE(p.findText("Page " + std::to_string(i + 1), i), nullptr) << i;
        EXPECT_NE(p.findText("Dist.-Invoice #", i), nullptr) << i;
        EXPECT_NE(p.findText("Qvd  01/13", i), nullptr) << i;
    }
    EXPECT_EQ(p.findText("RECEIVED in the month:", 1), nullptr) << "page 1 only";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pdf = dir.path().toStdString() + "/summary.pdf";
    ui::PrintOptions o;
    o.pdfPath = pdf;
    print::QtPrinter q(o, 300);
    app::preparePrinter(q);
    app::ReportPageFrame f(q, app::printerMetrics(q), {}, invreports::invoiceSummaryLayout());
    f.begin();
    invreports::printInvoiceSummary(f, r);
    f.end();
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"Invoice Summary Report", "for October 2024", "RECEIVED in the month:", "0012-N0", "Page 2",
                             "UNPAID at month-end:", "300.00", "Qvd"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// A month of three invoices printed whole: one received and paid, one received and unpaid, one from an
// earlier year still unpaid; the sub-totals of the organization and two sites. The first page line by
// line, which texts are bold, and the underlines of the column heads.
class SummaryPage : public ::testing::Test {
protected:
    static data::Inv_InfoRecord invoice(const char* number, Date date, std::int64_t check, const char* other,
                                        const char* site, const char* comment) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = number;
        inv.INV_DATE = date;
        inv.CHK_NUM = check;
        inv.GAME_DUE = amt("100.00");
        inv.SLS_TAX = amt("6.50");
        inv.OTHER = amt(other);
        inv.GAME_TAX = amt("-1.25");
        inv.SITE = site;
        inv.COMMENT = comment;
        return inv;
    }
    void print() {
        invreports::SummaryInput in;
        in.invoices = {invoice("OLD", d(3, 1, 2023), 0, "0", "001", ""),
                       invoice("A", d(10, 2, 2024), 501, "5.00", "001", "first"),
                       invoice("B", d(10, 3, 2024), 0, "7.00", "003", "second")};
        in.checkDate = [](std::int64_t n) -> std::optional<Date> {
            if (n == 501) return d(10, 31, 2024);
            return std::nullopt;
        };
        in.period = invreports::summaryPeriod(10, 2024, 1);
        in.sites = {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}, {"003", "Bingo Hall"}};
        report.orgName = "Lakeside Lions";
        report.orgLicence = "12345";
        report.period = in.period;
        report.invoices = in.invoices;
        report.result = invreports::invoiceSummary(in);
        app::FrameSettings s;
        s.heading = "  LAKESIDE LIONS GAMBLING  ";
        printSummary(printer, report, s);
    }
    // Page 1 a row per half line from the top (1 L + 1 H), a column per cell from the margin (5 C).
    std::vector<std::string> rows() const {
        return core::splitLines(printer.pageText(0, print::GridOptions{50, 50, 250, 150, false}));
    }
    invreports::InvoiceSummaryReport report;
    print::RecordingPrinter printer{600, 600};
};

TEST_F(SummaryPage, TheFirstPageLineByLine) {
    print();
    ASSERT_EQ(printer.pageCount(), 1);
    // (half line from the top, the row's text) of every row that is not empty.
    std::vector<std::pair<int, std::string>> page;
    const std::vector<std::string> all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].empty()) page.emplace_back(static_cast<int>(i), all[i]);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "LAKESIDE LIONS GAMBLING                                     Invoice Summary Report"},
        {2, "Dudarore Vadadod and Reports                                for October 2024"},
        {4, "                                                            Page 1"},
        {6, "Lakeside Lions (12345)"},
        {10, "RECEIVED in the month:"},
        {12, "Dist.-Invoice Date       Product    Sales Tax Other   Inv. Total  Site"},
        {15, "0012-A        10/02/2024    100.00      6.50     5.00    110.25   001"},
        {17, "  # 501  10/31/2024      first"},
        {19, "0012-B        10/03/2024    100.00      6.50     7.00    112.25   003"},
        {21, "  #                      second"},
        {25, "              Sub-Totals    200.00     13.00    12.00     -----"},
        {27, "              Totals                           225.00    222.50"},
        {33, "UNPAID at month-end:"},
        {35, "Dist.-Invoice Date       Product    Sales Tax Other   Inv. Total  Site"},
        {38, "0012-OLD      03/01/2023    100.00      6.50     0.00    105.25   001"},
        {40, "  #"},
        {42, "0012-B        10/03/2024    100.00      6.50     7.00    112.25   003"},
        {44, "  #                      second"},
        {48, "              Sub-Totals    200.00     13.00     7.00     -----"},
        {50, "              Totals                           220.00    217.50"},
        {56, "INVOICES PAID in the month:"},
        {58, "Dist.-Invoice Date       Product    Sales Tax Other   Inv. Total  Site"},
        {61, "0012-A        10/02/2024    100.00      6.50     5.00    110.25   001"},
        {63, "  # 501  10/31/2024      first"},
        {67, "              Sub-Totals    100.00      6.50     5.00    110.25"},
        {69, "              Total                            111.50"},
        {77, "Corner Bar                  100.00      6.50     5.00    110.25"},
        {79, "              Site (001) Total                 111.50"},
        {83, "Bingo Hall                      (003) No paid for invoices for this site."},
        {116, "Qvd  01/13"},  // at the bottom limit, 58 lines below the top
    };
    EXPECT_EQ(page, expected);
}

// Only the title, the paid list's total and each site's total stand in bold; each column head is
// underlined, 3 dots wide, a line and 4 dots below it, over the head's own columns.
TEST_F(SummaryPage, BoldTextsAndTheUnderlines) {
    print();
    constexpr int L = 100, C = 50, M = 5 * C;
    std::vector<std::string> bold;
    std::vector<int> heads;  // the lines of the column heads
    for (const print::TextRun& t : printer.pages()[0].texts) {
        if (t.font.bold()) bold.push_back(t.text);
        if (t.text == "Dist.-Invoice #") heads.push_back(t.y);
    }
    EXPECT_EQ(bold, (std::vector<std::string>{"Invoice Summary Report", "111.50", "111.50"}));
    ASSERT_EQ(heads.size(), 3u);  // received, unpaid, paid
    std::vector<std::tuple<int, int, int>> rules;  // (y, from, to) in lines below the head and columns
    for (const print::Rule& r : printer.pages()[0].rules) {
        EXPECT_EQ(r.penWidth, 3);
        EXPECT_EQ(r.y1, r.y2);
        rules.emplace_back(r.y1, (r.x1 - M) / C, (r.x2 - M) / C);
        EXPECT_EQ((r.x1 - M) % C, 0);
        EXPECT_EQ((r.x2 - M) % C, 0);
    }
    std::vector<std::tuple<int, int, int>> expected;
    for (int y : heads)
        for (const auto& [from, to] :
             std::vector<std::pair<int, int>>{{0, 12}, {14, 23}, {25, 33}, {36, 43}, {46, 52}, {54, 62}, {66, 69}})
            expected.emplace_back(y + L + 4, from, to);
    EXPECT_EQ(rules, expected);
}

// The site sub-totals break the page between two sites once the line is six lines from the bottom
// limit, never after the last one: for every number of paid sites up to two pages' worth, the last
// page ends with the last site's total.
TEST(InvoiceSummaryPrint, NoPageAfterTheLastSitesTotal) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        invreports::SummaryInput in;
        in.sites = {{"000", "Lakeside Lions"}};
        for (int i = 0; i < n; ++i) {
            data::Inv_InfoRecord inv;
            inv.DIST_LIC = "0012";
            inv.INVOICE = "N" + std::to_string(i);
            inv.INV_DATE = d(9, 1, 2024);
            inv.CHK_NUM = 600 + i;
            inv.GAME_DUE = amt("10.00");
            inv.SITE = (i < 9 ? "00" : "0") + std::to_string(i + 1);
            in.invoices.push_back(inv);
            in.sites.emplace_back(inv.SITE, "Site " + inv.SITE);
        }
        in.checkDate = [](std::int64_t) -> std::optional<Date> { return d(10, 15, 2024); };
        in.period = invreports::summaryPeriod(10, 2024, 1);
        print::RecordingPrinter p(600, 600);
        printSummaryOf(p, in);
        const std::string last = in.sites.back().first;
        EXPECT_NE(p.findText("Site (" + last + ") Total", p.pageCount() - 1), nullptr) << "page " << p.pageCount();
    }
}


// ---- the note of what the invoice list showed, the received list, the page breaks ----


// The line under the header tells which invoices the list showed: bingo paper ones, one site's, or
// both; a list of every invoice has no note and its column heads come right under the header.
TEST_F(SummaryPage, TheNoteUnderTheHeaderTellsWhatTheListShowed) {
    const struct {
        bool bingo;
        const char* site;
        const char* note;  // "" for none
    } cases[] = {{false, "", ""},
                 {true, "", "BINGO only.  "},
                 {false, "001", "SITE (001) only."},
                 {true, "003", "BINGO only.  SITE (003) only."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        printer = print::RecordingPrinter{600, 600};
        report.bingoOnly = c.bingo;
        report.site = c.site;
        print();
        const print::TextRun* received = printer.findText("RECEIVED in the month:", 0);
        const print::TextRun* title = printer.findText("Invoice Summary Report", 0);
        const print::TextRun* heads = printer.findText("Dist.-Invoice #", 0);
        ASSERT_NE(received, nullptr);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(heads, nullptr);
        const print::TextRun* note = printer.findText("only.", 0);
        if (*c.note) {
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->text, c.note);
            EXPECT_EQ(note->x, title->x);
            EXPECT_EQ(note->y, received->y + 100);
            EXPECT_EQ(heads->y, received->y + 200);
        } else {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(heads->y, received->y + 100);
        }
    }
}


// An invoice dated on the period's first day is received in it: listed first, before the one of the
// fifteenth, each on its own two lines.
TEST(InvoiceSummaryReceived, AnInvoiceOfTheFirstDayIsListedInItsPlace) {
    invreports::SummaryInput in;
    for (const auto& [number, day] : {std::pair{"FIRST", 1}, {"MID", 15}}) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = number;
        inv.INV_DATE = d(10, day, 2024);
        inv.GAME_DUE = amt(day == 1 ? "11.00" : "22.00");
        inv.SITE = "001";
        in.invoices.push_back(inv);
    }
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}};
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    const print::TextRun* first = p.findText("0012-FIRST", 0);
    const print::TextRun* mid = p.findText("0012-MID", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->y, first->y + 200);
    const print::TextRun* product = p.findText("11.00", 0);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->y, first->y);
}

// A month with nothing received: the totals of 0.00, and a line lower "There were no invoices to
// report." from column 3.
TEST(InvoiceSummaryReceived, AnEmptyMonthSaysSoUnderItsTotals) {
    invreports::SummaryInput in;
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}};
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    const print::TextRun* totals = nullptr;  // "Totals" itself, not "Sub-Totals"
    for (const print::TextRun& t : p.pages()[0].texts)
        if (!totals && t.text == "Totals") totals = &t;
    const print::TextRun* none = p.findText("There were no invoices to report.", 0);
    ASSERT_NE(totals, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->x, 250 + 3 * 50);
    EXPECT_EQ(none->y, totals->y + 100);
    // Nothing unpaid and nothing paid either: each told on its title's line.
    for (const auto& [title, told, column] :
         {std::tuple{"UNPAID at month-end:", "No unpaid invoices as of 10/31/2024", 22},
          {"INVOICES PAID in the month:", "No invoices paid in the period to 10/31/2024", 27}}) {
        const print::TextRun* t = p.findText(title, 0);
        const print::TextRun* n = p.findText(told, 0);
        ASSERT_NE(t, nullptr) << title;
        ASSERT_NE(n, nullptr) << told;
        EXPECT_EQ(n->x, 250 + column * 50) << told;
        EXPECT_EQ(n->y, t->y) << told;
    }
}

// "ShowSubs" not ticked: the report ends with the paid invoices, without the site sub-totals.
TEST_F(SummaryPage, WithoutSubTotalsNoSiteIsTotalled) {
    report.showSubs = false;
    print();
    EXPECT_NE(printer.findText("INVOICES PAID in the month:", 0), nullptr);
    EXPECT_EQ(printer.findText("Site (", 0), nullptr);
    EXPECT_EQ(printer.findText("No paid for invoices", 0), nullptr);
    EXPECT_EQ(printer.findText("Organization", 0), nullptr);
}

// Nothing received and invoices of an earlier year unpaid: the eighteenth ends 52 lines below the top,
// on the bottom limit less 6 lines. With a nineteenth in the table the page breaks there and the
// nineteenth opens page 2 under the header and the column heads; with eighteen in all nothing is left
// to list, so the page does not break and the report stays on one page.
TEST(InvoiceSummaryPrint, ThePageBreaksAtTheBottomLimitLessSixLinesWhileInvoicesAreLeft) {
    for (const int count : {19, 18}) {
        SCOPED_TRACE(count);
        invreports::SummaryInput in;
        for (int i = 0; i < count; ++i) {
            data::Inv_InfoRecord inv;
            inv.DIST_LIC = "0012";
            inv.INVOICE = "U" + std::to_string(i);
            inv.INV_DATE = d(3, 1 + i, 2023);
            inv.GAME_DUE = amt("10.00");
            inv.SITE = "001";
            in.invoices.push_back(inv);
        }
        in.period = invreports::summaryPeriod(10, 2024, 1);
        in.sites = {{"000", "Lakeside Lions"}};
        ASSERT_EQ(invreports::invoiceSummary(in).unpaid.lines.size(), static_cast<std::size_t>(count));
        print::RecordingPrinter p(600, 600);
        printSummaryOf(p, in);
        const print::TextRun* eighteenth = p.findText("0012-U17", 0);
        ASSERT_NE(eighteenth, nullptr);
        EXPECT_EQ(eighteenth->y, 150 + 50 * 100);  // its second line ends 52 lines below the top (150)
        if (count == 19) {
            ASSERT_EQ(p.pageCount(), 2);
            EXPECT_NE(p.findText("0012-U18", 1), nullptr);
            EXPECT_NE(p.findText("Dist.-Invoice #", 1), nullptr);
        } else {
            EXPECT_EQ(p.pageCount(), 1);
        }
    }
}

// Twenty-four invoices received: the twenty-third ends 53 and a half lines below the top, past the
// bottom limit less 6 lines (52), where the twenty-second (51 and a half) had not reached it; the
// page breaks after the twenty-third with "Qvd  01/13" at the left margin on the bottom limit.
TEST(InvoiceSummaryPrint, AReceivedListBreaksAfterTheInvoiceThatReachesTheLimit) {
    invreports::SummaryInput in;
    for (int i = 0; i < 24; ++i) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = "R" + std::to_string(i);
        inv.INV_DATE = d(10, 1 + i, 2024);
        inv.GAME_DUE = amt("10.00");
        inv.SITE = "001";
        in.invoices.push_back(inv);
    }
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}};
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    ASSERT_GE(p.pageCount(), 2);
    EXPECT_NE(p.findText("0012-R22", 0), nullptr);
    EXPECT_NE(p.findText("0012-R23", 1), nullptr);
    EXPECT_EQ(p.findText("0012-R23", 0), nullptr);
    EXPECT_NE(p.findText("Dist.-Invoice #", 1), nullptr);  // page 2 opens with the column heads
    const print::TextRun* mark = p.findText("Qvd  01/13", 0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x, 250);
    EXPECT_EQ(mark->y, 150 + 58 * 100);
}

// The second line of an invoice: the paying check's number and date when the check is found (check
// number 1 as any other), both left out when its number is not among the checks.
TEST(InvoiceSummaryReceived, TheCheckLineShowsAFoundCheckOnly) {
    invreports::SummaryInput in;
    for (const auto& [number, check] : {std::pair{"P1", 1}, {"NF", 77}}) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = number;
        inv.INV_DATE = d(10, 2, 2024);
        inv.CHK_NUM = check;
        inv.GAME_DUE = amt("10.00");
        inv.SITE = "001";
        in.invoices.push_back(inv);
    }
    in.checkDate = [](std::int64_t n) -> std::optional<Date> {
        if (n == 1) return d(10, 15, 2024);
        return std::nullopt;
    };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}};
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    for (const auto& [invoice, checkLine] : {std::pair{"0012-P1", "# 1  10/15/2024"}, {"0012-NF", "#   "}}) {
        const print::TextRun* line = p.findText(invoice, 0);
        ASSERT_NE(line, nullptr) << invoice;
        bool found = false;
        for (const print::TextRun& t : p.pages()[0].texts)
            if (t.y == line->y + 100 && t.x == 250 + 2 * 50) found = found || t.text == checkLine;
        EXPECT_TRUE(found) << invoice;
    }
}

// Site sub-totals: a site without paid invoices says so on its line and leaves one line more before
// the next site, as a site with a total does.
TEST(InvoiceSummaryPrint, ASiteWithoutPaidInvoicesTakesItsLineAndOneMore) {
    invreports::SummaryInput in;
    data::Inv_InfoRecord inv;
    inv.DIST_LIC = "0012";
    inv.INVOICE = "PAID2";
    inv.INV_DATE = d(10, 2, 2024);
    inv.CHK_NUM = 501;
    inv.GAME_DUE = amt("10.00");
    inv.SITE = "002";
    in.invoices.push_back(inv);
    in.checkDate = [](std::int64_t) -> std::optional<Date> { return d(10, 15, 2024); };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}, {"002", "Legion Post"}};
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    const print::TextRun* none = p.findText("(001) No paid for invoices for this site.", 0);
    const print::TextRun* corner = p.findText("Corner Bar", 0);
    const print::TextRun* legion = p.findText("Legion Post", 0);
    ASSERT_NE(none, nullptr);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(legion, nullptr);
    EXPECT_EQ(none->x, 250 + 32 * 50);
    EXPECT_EQ(none->y, corner->y);
    EXPECT_EQ(legion->y, corner->y + 200);
}

// Twenty-four sites with paid invoices take more than the rest of a page: the site sub-totals break
// to a new page as the lists do, and nothing is printed below the bottom limit (58 lines below the top).
TEST(InvoiceSummaryPrint, SiteSubTotalsBreakToANewPageAtTheLimit) {
    invreports::SummaryInput in;
    in.sites = {{"000", "Lakeside Lions"}};
    for (int i = 0; i < 24; ++i) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = "S" + std::to_string(i);
        inv.INV_DATE = d(9, 1, 2024);
        inv.CHK_NUM = 600 + i;
        inv.GAME_DUE = amt("10.00");
        inv.SITE = (i < 9 ? "00" : "0") + std::to_string(i + 1);
        in.invoices.push_back(inv);
        in.sites.emplace_back(inv.SITE, "Site " + inv.SITE);
    }
    in.checkDate = [](std::int64_t) -> std::optional<Date> { return d(10, 15, 2024); };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    print::RecordingPrinter p(600, 600);
    printSummaryOf(p, in);
    ASSERT_GE(p.pageCount(), 2);
    for (int page = 0; page < p.pageCount(); ++page)
        for (const print::TextRun& t : p.pages()[page].texts) EXPECT_LE(t.y, 150 + 58 * 100) << page << " " << t.text;
    const print::TextRun* first = p.findText("Site (001) Total");
    const print::TextRun* last = p.findText("Site (024) Total", p.pageCount() - 1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(last, nullptr);
}

// A printer that refuses every new page, as one that runs out of paper or goes off line part way.
class PageRefusingHost : public test::ScriptedHost, public print::PrinterFactory {
public:
    struct Printer : print::RecordingPrinter {
        void newPage() override { throw print::Error("printing: the printer refused a new page"); }
    };
    std::shared_ptr<print::Printer> makePrinter(const ui::PrintOptions&) override {
        return std::make_shared<Printer>();
    }
};

class InvReportPrinterFault : public printtest::RegistryFixture<PageRefusingHost> {};

// A printer fault on the second page is told, and the invoice list's grid, hidden while the report
// walked the invoices, is shown again.
TEST_F(InvReportPrinterFault, TheListsGridIsShownAgainAfterAPrinterFault) {
    dm->SiteInfo.open();
    datatest::appendRecord(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}});
    datatest::appendRecord(dm->SiteInfo,
                           {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
    dm->SiteInfo.close();
    dm->Inv_Info.open();
    for (int i = 1; i <= 40; ++i)  // more than a page of invoices received
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"},
                                              {"INVOICE", "N" + std::to_string(i)},
                                              {"INV_DATE", "10/15/2024"},
                                              {"GAME_DUE", "10.00"},
                                              {"SITE", "001"}});
    dm->Inv_Info.close();
    TViewInvFrm* list = reg.ViewInvFrm;
    TInvReportFrm* frm = reg.InvReportFrm;
    host.expectModal("TViewInvFrm", [&](ui::Form&) {
        ui::setPickerDate(list->mDatePicker, Date::fromYmd(2024, 10, 15));
        host.expectModal("TInvReportFrm", [&](ui::Form&) {
            host.expectPrint(std::string("fault.pdf"));
            host.expectMessage("NOTHING WAS PRINTED.\n\rprinting: the printer refused a new page");
            frm->PrintBtnClick();
            EXPECT_TRUE(list->DBGrid->isVisibleTo(list));
            return ui::mrCancel;
        });
        list->PrintBtnClick();
        EXPECT_TRUE(list->DBGrid->isVisibleTo(list));
        return ui::mrCancel;
    });
    main->menuItem("MenuEditInvoice")->trigger();
    host.verifyAllConsumed();
}

}  // namespace
