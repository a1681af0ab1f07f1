// The invoice summary report from the invoice list's "&Print Summary": the month and year from the list,
// the year and month count refused outside their ranges, the report printed over the list's selection
// (headers on every page, the lists and their totals, the site sub-totals), and once as a PDF read back.
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "InvFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/InvReportFrm.h"
#include "invreports/InvoiceSummaryPrint.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform_print/RunCommand.h"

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

TEST_F(InvReportWindow, OneSiteShownAndAnEmptyPeriod) {
    run(
        [&] {
            list->SiteOne->setChecked(true);
            list->SiteGroupClick();
            list->Site->setText("003");
            list->GoBtnClick();
        },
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
    app::preparePrinter(p);
    {
        app::ReportPageFrame f(p, app::printerMetrics(p), {}, invreports::invoiceSummaryLayout());
        f.begin();
        invreports::printInvoiceSummary(f, r);
        f.end();
    }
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

}  // namespace
