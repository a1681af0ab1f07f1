// The invoice history window: the distributor licence padded, the invoice found by its pair (a third
// distributor's invoice of a shared number too), the messages, the deals shown and printed, and a deal
// edited from the grid shown on return.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "InvFixture.h"
#include "invreports/InvStatusFrm.h"
#include "invreports/DealListReport.h"
#include "invreports/InvoiceHistoryPrint.h"
#include "platform/ui/Grid.h"

using namespace invtest;

namespace {

class InvStatusWindow : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        frm = reg.InvStatusFrm;
        ASSERT_NE(frm, nullptr);
        dm->Inv_Info.open();
        for (const auto& [dist, number, check] : std::vector<std::tuple<const char*, const char*, int>>{
                 {"0034", "X-1", 0}, {"0012", "X-1", 4100}, {"0056", "X-1", 0}, {"0012", "BINGO9", 0}})
            datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", number}, {"INV_DATE", "03/02/2025"},
                                                  {"CHK_NUM", std::to_string(check)}, {"SITE", "001"}});
        dm->Inv_Info.close();
        addGame("PT-100", "Lucky Lines", "1.00", "Lucky");
        data::DealInfoRecord a = deal("001", "7001", 1, d(3, 5), d(3, 20), "25.00");
        a.DIST_LIC = "0012";
        a.INVOICE = "X-1";
        a.DATE_OPEN = d(3, 6);
        a.AMOUNT_DEP = amt("55.25");
        a.DATE_DEPOS = d(3, 21);
        a.BOX = "B7";
        add(a);
        data::DealInfoRecord r = deal("001", "7002", 7, d(3, 5), d(3, 9), "30.00");
        r.DIST_LIC = "0012";
        r.INVOICE = "X-1";
        add(r);
        data::DealInfoRecord other = deal("003", "7003", 1, d(3, 5), Date::nullDate(), "40.00", "ZZ-1");
        other.DIST_LIC = "0034";
        other.INVOICE = "X-1";
        add(other);
        // A move record of a deal of that invoice: it carries a site and a serial instead.
        data::DealInfoRecord moved = deal("001", "7004", 1, d(3, 5), Date::nullDate(), "45.00");
        moved.DIST_LIC = "0012";
        moved.INVOICE = "X-1";
        addMoved(moved, "003", d(3, 15), 4);
    }
    void open(const std::function<void()>& inside) {
        host.expectModal("TInvStatusFrm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        main->menuItem("MenuStatus")->trigger();
        host.verifyAllConsumed();
    }
    void type(const char* dist, const char* number) {
        frm->DistLic->setText(dist);
        frm->DistLicExit();
        frm->Invoice->setText(number);
        frm->InvoiceExit();
    }
    std::vector<std::string> serials() {
        std::vector<std::string> out;
        for (int r = 0; r < frm->dataSource().rowCount(); ++r) out.push_back(core::trimmed(frm->dataSource().text(r, 1)));
        return out;
    }
    TInvStatusFrm* frm = nullptr;
};

TEST_F(InvStatusWindow, TheInvoiceIsFoundByItsPair) {
    EXPECT_TRUE(main->menuItem("MenuStatus")->isEnabled());
    open([&] {
        EXPECT_EQ(frm->caption(), " INVOICE HISTORY - DEAL STATUS REPORT");
        host.expectMessage("WE NEED A DIST/INVOICE FIRST.");
        frm->BeginBtnClick();
        type("12", "X-1");
        EXPECT_EQ(frm->DistLic->text().toStdString(), "0012");
        EXPECT_TRUE(frm->confirmed()) << "after another distributor's invoice of that number";
        EXPECT_EQ(frm->ChkNum->text().toStdString(), "4100");
        type("0056", "X-1");
        EXPECT_TRUE(frm->confirmed()) << "a third distributor's invoice of the number is found too";
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK IT.");
        type("0012", "x-1");
        EXPECT_FALSE(frm->confirmed()) << "case counts";
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.");
        type("0099", "X-1");
        EXPECT_FALSE(frm->confirmed());
        host.expectMessage("WE NEED A DIST/INVOICE FIRST.");
        type("", "");
        EXPECT_EQ(frm->DistLic->text().toStdString(), "") << "an empty licence stays empty";
    });
}

// The invoice is looked for in invoice-number order, whatever order or filter the invoice list left on
// INV_INFO: here the list shows only distributor 0078's invoices, by date, and 0012's Y-2 is dated
// before 0078's. Found after another distributor's invoice of the number, "Get Invoice #" is hidden.
TEST_F(InvStatusWindow, AnInvoiceFoundAfterAnotherDistributorsWhateverTheListLeft) {
    dbf::Table& inv = dm->Inv_Info;
    inv.open();
    datatest::appendRecord(inv, {{"DIST_LIC", "0078"}, {"INVOICE", "Y-2"}, {"INV_DATE", "03/09/2025"}, {"CHK_NUM", "0"}});
    datatest::appendRecord(inv, {{"DIST_LIC", "0012"}, {"INVOICE", "Y-2"}, {"INV_DATE", "03/01/2025"}, {"CHK_NUM", "4200"}});
    inv.setIndexName("INV_DATE");
    inv.setOnFilterRecord([](dbf::Table& t) { return data::INV_INFO::DIST_LIC.get(t) == "0078"; });
    inv.setFiltered(true);
    open([&] {
        type("0012", "Y-2");
        EXPECT_TRUE(frm->confirmed());
        EXPECT_EQ(frm->ChkNum->text().toStdString(), "4200");
        EXPECT_FALSE(frm->SeeInvBtn->isVisibleTo(frm)) << "found after 0078's invoice";
        frm->DistLicEnter();
        EXPECT_TRUE(frm->SeeInvBtn->isVisibleTo(frm));
        type("0078", "Y-2");
        EXPECT_TRUE(frm->confirmed());
        EXPECT_EQ(frm->ChkNum->text().toStdString(), "0");
        EXPECT_TRUE(frm->SeeInvBtn->isVisibleTo(frm)) << "the first invoice of the number";
    });
}

TEST_F(InvStatusWindow, DealsShownEditedAndPrinted) {
    open([&] {
        host.expectMessage("WE NEED A DIST/INVOICE FIRST.");
        type("", "");
        type("0012", "BINGO9");
        host.expectMessage("INVOICE OK BUT NO DEALS FOUND. BINGO? ENTER DEALS?");
        frm->BeginBtnClick();
        type("0012", "X-1");
        frm->BeginBtnClick();
        EXPECT_EQ(serials(), (std::vector<std::string>{"7001", "7002", "7004"})) << "storage order, no move record";
        EXPECT_EQ(frm->InvDate->text().toStdString(), "03/02/2025");
        EXPECT_EQ(frm->GameName->text().toStdString(), "Lucky Lines");
        EXPECT_TRUE(frm->DealGrid->isVisibleTo(frm));
        EXPECT_FALSE(frm->BeginBtn->isVisibleTo(frm));
        // An edit from the grid shows on return, without another Get Deals.
        ASSERT_TRUE(frm->dataSource().moveToRow(0));
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_TRUE(frm->mFromStatus);
            EXPECT_EQ(frm->mForSerial, "    7001");
            dbf::Table& t = dm->DealInfo;
            const bool filtered = t.filtered();
            t.setFiltered(false);
            EXPECT_TRUE(t.locate("SERIAL_NUM", "    7001"));
            data::RecordEdit edit(t, data::RecordEdit::Edit);
            t.field("BOX").setString("C9");
            edit.post();
            t.setFiltered(filtered);
            return ui::mrCancel;
        });
        frm->DealGridDblClick();
        EXPECT_FALSE(frm->mFromStatus);
        EXPECT_EQ(frm->dataSource().text(0, 6), "C9");
        host.expectPrint(std::string("history.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        frm->PrintBtnClick();
    });
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_NE(job->findText("Invoice History Report ( 0012/X-1 )"), nullptr);
    EXPECT_NE(job->findText("Invoice Date  03/02/2025  Paid by check# 4100"), nullptr);
    EXPECT_NE(job->findText("Returned  03/09/2025"), nullptr);
    EXPECT_NE(job->findText("C9"), nullptr);
}

// An invoice of two deals: one opened, closed and deposited, and one returned to the distributor.
invreports::InvoiceHistoryListing historyListing() {
    invreports::InvoiceHistoryListing l;
    l.heading = "LAKESIDE LIONS GAMBLING";
    l.orgName = "Lakeside Lions";
    l.orgLicence = "12345";
    l.distLic = "0012";
    l.invoice = "X-1";
    l.invoiceDate = d(3, 2);
    l.check = 4100;
    data::DealInfoRecord deal;
    deal.MANF_FORM = "pt-100";
    deal.SERIAL_NUM = "    7001";
    deal.GAME_COST = amt("25.00");
    deal.SITE = "001";
    deal.GAME_TYPE = 1;
    deal.DATE_OPEN = d(3, 6);
    deal.DATE_CLOSE = d(3, 20);
    deal.AMOUNT_DEP = amt("55.25");
    deal.DATE_DEPOS = d(3, 21);
    deal.BOX = "B7";
    data::DealInfoRecord returned = deal;
    returned.SERIAL_NUM = "    7002";
    returned.GAME_TYPE = 7;
    returned.DATE_CLOSE = d(3, 9);
    l.deals = {deal, returned};
    l.game = [](const std::string&) -> std::optional<data::GameInfoRecord> { return std::nullopt; };
    return l;
}

// Prints the listing on the recording printer; the page's left margin in dots.
int printHistory(print::RecordingPrinter& p, const invreports::InvoiceHistoryListing& l) {
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), {}, invreports::dealListLayout(invreports::DealListMember::InvoiceHistory));
    f.begin();
    invreports::printInvoiceHistory(f, l);
    f.end();
    return f.left();
}

std::string historyPage(print::RecordingPrinter& p, int left) {
    return p.pageText(0, print::GridOptions{50, 50, left, 200, false});
}

// The printed history as a character grid: a deal with every column, a returned deal, and a break
// triggered by the last row leaving a page of heading, heads and foot.
TEST(InvoiceHistoryPrint, RowsAndTheBreakOnTheLastRow) {
    invreports::InvoiceHistoryListing l = historyListing();
    const data::DealInfoRecord deal = l.deals[0];
    print::RecordingPrinter p(600, 600);
    const int left = printHistory(p, l);
    const std::string page = historyPage(p, left);
    // The cost ends at 40, the deposit at 73; a returned deal has five columns and its return.
    EXPECT_NE(page.find("No Game       7001PT-100           25.00 001 03/06/202503/20/2025   55.25 03/21/2025 B7"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("No Game       7002PT-100           25.00 001  Returned  03/09/2025\n"), std::string::npos) << page;
    EXPECT_EQ(p.findText("Game Name")->font.size, 10);
    EXPECT_EQ(p.pages()[0].rules[0].penWidth, 2);
    EXPECT_FALSE(p.findText("LAKESIDE LIONS GAMBLING")->font.bold());
    EXPECT_TRUE(p.findText("Invoice History Report ( 0012/X-1 )")->font.bold());
    // Rows from 499 dots below the top every 200: the 26th row steps to 5699, past 5500 - the last row
    // breaks the page, and the last page has only the heading, the heads and the foot.
    l.deals.assign(26, deal);
    print::RecordingPrinter full(600, 600);
    printHistory(full, l);
    ASSERT_EQ(full.pageCount(), 2);
    EXPECT_NE(full.findText("Continued....", 0), nullptr);
    EXPECT_EQ(full.findText("    7001", 1), nullptr);
    EXPECT_NE(full.findText("Game Name", 1), nullptr);
    EXPECT_NE(full.findText("Page 2", 1), nullptr);
    l.deals.assign(25, deal);
    print::RecordingPrinter fits(600, 600);
    printHistory(fits, l);
    EXPECT_EQ(fits.pageCount(), 1);
}

// The heading's second line: the organization and its licence at the left, the invoice's date and
// check on the same line; the heads underlined over their own columns with the two-dot pen.
TEST(InvoiceHistoryPrint, OrganizationLineAndUnderlinedHeads) {
    print::RecordingPrinter p(600, 600);
    const int left = printHistory(p, historyListing());
    const print::TextRun* org = p.findText("Lakeside Lions: 12345");
    ASSERT_NE(org, nullptr) << historyPage(p, left);
    EXPECT_EQ(org->x, left);
    EXPECT_EQ(org->y, p.findText("Invoice Date  03/02/2025  Paid by check# 4100")->y);

    using Spans = std::vector<std::pair<int, int>>;
    Spans printed;
    for (const print::Rule& r : p.pages()[0].rules) {
        EXPECT_EQ(r.penWidth, 2);
        printed.push_back({(r.x1 - left) / 50, (r.x2 - left) / 50});
    }
    EXPECT_EQ(printed, (Spans{{0, 9}, {11, 17}, {18, 33}, {34, 39}, {41, 44}, {45, 53}, {55, 63}, {65, 72}, {74, 82},
                              {85, 88}}));
}

// What a record of the invoice prints after its first five columns, by its game type: a deal its open
// and close dates and, once closed, its deposit, deposit date and box; a returned deal its return; any
// other record (a move record) nothing more. A deal's date left at the null date prints nothing.
TEST(InvoiceHistoryPrint, EachKindOfRecordPrintsItsColumns) {
    const std::string five = "No Game       7001PT-100           25.00 001";
    const std::string deposited = five + " 03/06/202503/20/2025   55.25 03/21/2025 B7\n";
    struct Case {
        std::vector<int> types;
        Date open, close;
        std::string line;
    } cases[] = {
        {{1, 2, 3, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 30, 40, 41, 42, 50, 51, 52}, d(3, 6), d(3, 20), deposited},
        {{7, 8, 9, 46, 56}, d(3, 6), d(3, 20), five + "  Returned  03/20/2025\n"},
        {{0, 4, 5, 6, 14, 17, 24, 31, 43, 47, 53, 57}, d(3, 6), d(3, 20), five + "\n"},
        {{1, 52}, d(3, 6), Date::nullDate(), five + " 03/06/2025\n"},  // open, not closed
        {{1}, Date::nullDate(), Date::nullDate(), five + "\n"},         // still in stock
        {{18}, Date::nullDate(), d(3, 20), five + "           03/20/2025   55.25 03/21/2025 B7\n"},
    };
    for (const Case& c : cases) {
        for (int type : c.types) {
            SCOPED_TRACE("game type " + std::to_string(type));
            invreports::InvoiceHistoryListing l = historyListing();
            l.deals.resize(1);
            l.deals[0].GAME_TYPE = type;
            l.deals[0].DATE_OPEN = c.open;
            l.deals[0].DATE_CLOSE = c.close;
            print::RecordingPrinter p(600, 600);
            const std::string page = historyPage(p, printHistory(p, l));
            EXPECT_NE(page.find("\n" + c.line), std::string::npos) << page;
        }
    }
}

// Where the history prints at 600 dots an inch (line 100 dots, column 50, top 200, left margin 200):
// the heading's two lines, the heads a row step lower, rows every row step from half a line under the
// underline, and at the break (the 26th row) "Continued...." three lines under the row, the foot at the
// bottom limit (55 lines below the top) and the heading again on the next page.
TEST(InvoiceHistoryPrint, TheHeadingHeadsRowsAndBreakAtTheirPlaces) {
    constexpr int L = 100, top = 200, headingColumn = 48;  // four inches right of the margin
    invreports::InvoiceHistoryListing l = historyListing();
    l.deals.assign(26, l.deals[0]);
    l.deals[25].SERIAL_NUM = "    7026";
    print::RecordingPrinter p(600, 600);
    const int left = printHistory(p, l);
    ASSERT_EQ(p.pageCount(), 2);
    struct At {
        const char* text;
        int page, column, y;
    };
    const int heads = top + L + L / 2 + 2 * L, firstRow = heads + L - 1 + L / 2;
    const At places[] = {
        {"LAKESIDE LIONS GAMBLING", 0, 0, top},
        {"Invoice History Report ( 0012/X-1 )", 0, headingColumn, top},
        {"Lakeside Lions: 12345", 0, 0, top + L + L / 2},
        {"Invoice Date  03/02/2025  Paid by check# 4100", 0, headingColumn, top + L + L / 2},
        {"Game Name", 0, 0, heads},
        {"Serial #", 0, 11, heads},
        {"ID-Form/Part#", 0, 18, heads},
        {"Cost", 0, 35, heads},
        {"Site", 0, 41, heads},
        {"Opened", 0, 46, heads},
        {"Closed", 0, 56, heads},
        {"Deposit", 0, 66, heads},
        {"Date", 0, 76, heads},
        {"Box", 0, 85, heads},
        {"    7001", 0, 10, firstRow},
        {"    7026", 0, 10, firstRow + 25 * 2 * L},
        {"Continued....", 0, 0, firstRow + 25 * 2 * L + 3 * L},
        {"Qvd 01/13", 0, 0, top + 55 * L},
        {"Page 1", 0, 80, top + 55 * L},
        {"LAKESIDE LIONS GAMBLING", 1, 0, top},
        {"Lakeside Lions: 12345", 1, 0, top + L + L / 2},
        {"Game Name", 1, 0, heads},
        {"Qvd 01/13", 1, 0, top + 55 * L},
        {"Page 2", 1, 80, top + 55 * L},
    };
    for (const At& a : places) {
        SCOPED_TRACE(std::string(a.text) + " on page " + std::to_string(a.page + 1));
        const std::vector<print::TextRun>& texts = p.pages()[static_cast<std::size_t>(a.page)].texts;
        const auto t = std::find_if(texts.begin(), texts.end(), [&](const print::TextRun& r) { return r.text == a.text; });
        ASSERT_NE(t, texts.end());
        EXPECT_EQ(t->x, left + a.column * 50);
        EXPECT_EQ(t->y, a.y);
    }
    EXPECT_EQ(p.pages()[0].rules[0].y1, heads + L - 1);
}

}  // namespace
