// The invoice summary report's pages on the recording printer at 600 dots an inch (a line 100 dots,
// the top 150, the bottom limit 58 lines lower at 5950, the margin 250): where a long list breaks the
// page and what the next page starts with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InvFixture.h"
#include "invreports/InvoiceSummaryPrint.h"
#include "reportframe/ReportPageFrame.h"
#include "support/PrintedPlaces.h"

using namespace invtest;

namespace {

// The report of October 2024 over `invoices`; check 1 is on file, dated 10/31/2024, no other check is.
print::RecordingPrinter printOctober(const std::vector<data::Inv_InfoRecord>& invoices,
                                     const std::vector<std::pair<std::string, std::string>>& sites = {
                                         {"000", "Lakeside Lions"}, {"001", "Corner Bar"}}) {
    invreports::SummaryInput in;
    in.invoices = invoices;
    in.checkDate = [](std::int64_t n) -> std::optional<Date> {
        if (n == 1) return d(10, 31, 2024);
        return std::nullopt;
    };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = sites;
    invreports::InvoiceSummaryReport r;
    r.orgName = "Lakeside Lions";
    r.orgLicence = "12345";
    r.period = in.period;
    r.invoices = in.invoices;
    r.result = invreports::invoiceSummary(in);
    print::RecordingPrinter p(600, 600);
    // whatever copies and orientation the print dialog held
    p.setCopies(3);
    p.setOrientation(print::Orientation::Landscape);
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), {}, invreports::invoiceSummaryLayout());
    f.begin();
    invreports::printInvoiceSummary(f, r);
    f.end();
    return p;
}

// `n` invoices of 10.00 for site 001 from distributor 0012, "<prefix>1" dated the first of `month` 2024
// and so on a day apart, none paid.
std::vector<data::Inv_InfoRecord> invoicesOf(int month, int n, const std::string& prefix) {
    std::vector<data::Inv_InfoRecord> invoices;
    for (int i = 1; i <= n; ++i) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = prefix + std::to_string(i);
        inv.INV_DATE = d(month, i, 2024);
        inv.GAME_DUE = amt("10.00");
        inv.SITE = "001";
        invoices.push_back(inv);
    }
    return invoices;
}

const print::TextRun* run(const print::RecordingPrinter& p, int page, const std::string& text) {
    for (const print::TextRun& t : p.pages()[page].texts)
        if (t.text == text) return &t;
    return nullptr;
}

bool printed(const print::RecordingPrinter& p, int page, const std::string& text) { return run(p, page, text); }

// Page 2's number on its third line under the start of the title.
void expectPageTwo(const print::RecordingPrinter& p) {
    const print::TextRun* title = run(p, 1, "Invoice Summary Report");
    const print::TextRun* number = run(p, 1, "Page 2");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(title->y, 150);
    EXPECT_EQ(number->x, title->x);
    EXPECT_EQ(number->y, 350);
}

// Nothing received in October, n invoices of September unpaid: their list starts at 1750 and each takes
// two lines, so the eighteenth ends exactly six lines above the bottom limit (5350). The page breaks there
// when another invoice follows, never after the last one; page 2 repeats the header without
// "RECEIVED in the month:", the column heads on its fifth line and the next invoice under them.
TEST(InvoiceSummaryPages, AListBreaksThePageOnceItReachesSixLinesAboveTheBottom) {
    for (int n : {18, 19}) {
        SCOPED_TRACE(n);
        const print::RecordingPrinter p = printOctober(invoicesOf(9, n, "U"), {{"000", "Lakeside Lions"}});
        ASSERT_EQ(p.pageCount(), n == 18 ? 1 : 2);
        testsupport::expectPlaced(p.pages()[0], {{"There were no invoices to report.", 400, 1200, "T11"},
                                                 {"UNPAID at month-end:", 250, 1500, "T11"},
                                                 {"0012-U1", 250, 1750, "T11"},
                                                 {"0012-U18", 250, 5150, "T11"},
                                                 {"Qvd  01/13", 250, 5950, "T11"}});
        if (n == 18) continue;
        EXPECT_FALSE(printed(p, 0, "0012-U19"));
        testsupport::expectPlaced(p.pages()[1], {{"Lakeside Lions (12345)", 250, 450, "T11"},
                                                 {"Dist.-Invoice #", 250, 650, "T11"},
                                                 {"0012-U19", 250, 800, "T11"},
                                                 {"190.00", 1650, 1100, "T11"},
                                                 {"Qvd  01/13", 250, 5950, "T11"}});
        expectPageTwo(p);
        EXPECT_FALSE(printed(p, 1, "RECEIVED in the month:"));
        EXPECT_EQ(p.pages()[1].rules.size(), 7u) << "the underlines of the unpaid list's heads";
    }
}

// Each invoice's second line names its check and the check's date only when the check is on file: check
// number 1 is a check like any other; a number not on file and no check leave both out.
TEST(InvoiceSummaryPages, TheSecondLineNamesACheckOnFileOnly) {
    std::vector<data::Inv_InfoRecord> invoices;
    for (std::int64_t check : {1, 777, 0}) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = "C" + std::to_string(check);
        inv.INV_DATE = d(10, 2, 2024);
        inv.CHK_NUM = check;
        inv.GAME_DUE = amt("10.00");
        inv.SITE = "001";
        invoices.push_back(inv);
    }
    const print::RecordingPrinter p = printOctober(invoices);
    ASSERT_GE(p.pageCount(), 1);
    // The received list from 900, two lines an invoice.
    testsupport::expectPlaced(p.pages()[0], {{"0012-C1", 250, 900, "T11"},
                                             {"# 1  10/31/2024", 350, 1000, "T11"},
                                             {"0012-C777", 250, 1100, "T11"},
                                             {"#   ", 350, 1200, "T11"},
                                             {"0012-C0", 250, 1300, "T11"},
                                             {"#   ", 350, 1400, "T11"}});
}

// The organization's own paid invoices are totalled as "Organization"; a site without any paid invoice
// says so on one line, and the next site follows on the line after it.
TEST(InvoiceSummaryPages, TheOrganizationsTotalAndASiteWithoutPaidInvoicesBetweenTwoSites) {
    std::vector<data::Inv_InfoRecord> invoices;
    for (const char* site : {"000", "002"}) {
        data::Inv_InfoRecord inv;
        inv.DIST_LIC = "0012";
        inv.INVOICE = std::string("P") + site;
        inv.INV_DATE = d(10, 2, 2024);
        inv.CHK_NUM = 1;
        inv.GAME_DUE = amt("10.00");
        inv.SITE = site;
        invoices.push_back(inv);
    }
    const print::RecordingPrinter p =
        printOctober(invoices, {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}, {"002", "Pull Tab Pub"}});
    ASSERT_EQ(p.pageCount(), 1);
    // The paid list's "Total" on 2950, the sites two lines lower and a line before each.
    testsupport::expectPlaced(p.pages()[0], {{"Total", 950, 2950, "T11"},
                                             {"Organization", 250, 3250, "T11"},
                                             {"10.00", 1700, 3250, "T11"},
                                             {"Site (000) Total", 950, 3350, "T11"},
                                             {"Corner Bar", 250, 3550, "T11"},
                                             {"(001) No paid for invoices for this site.", 1850, 3550, "T11"},
                                             {"Pull Tab Pub", 250, 3750, "T11"},
                                             {"10.00", 1700, 3750, "T11"},
                                             {"Site (002) Total", 950, 3850, "T11"}});
    EXPECT_FALSE(printed(p, 0, "Lakeside Lions"));
}

// The site sub-totals break the page like the lists, between two sites once the line has reached six
// lines above the bottom limit: m sites, each with one invoice of September paid by check 1, start at
// 2550 + 200 m and take three lines each. Page 2 goes on with its column heads and the next site.
TEST(InvoiceSummaryPages, TheSiteSubTotalsBreakThePageBetweenTwoSites) {
    struct Case {
        int sites;
        int lastOnPage1;
    };
    for (const Case& c : {Case{7, 5}, Case{8, 4}}) {  // with eight sites the fourth ends on 5350 exactly
        SCOPED_TRACE(c.sites);
        std::vector<data::Inv_InfoRecord> invoices;
        std::vector<std::pair<std::string, std::string>> sites = {{"000", "Lakeside Lions"}};
        for (int i = 1; i <= c.sites; ++i) {
            data::Inv_InfoRecord inv;
            inv.DIST_LIC = "0012";
            inv.INVOICE = "S" + std::to_string(i);
            inv.INV_DATE = d(9, i, 2024);
            inv.CHK_NUM = 1;
            inv.GAME_DUE = amt("10.00");
            inv.SITE = "00" + std::to_string(i);
            invoices.push_back(inv);
            sites.emplace_back(inv.SITE, "Site " + inv.SITE);
        }
        const print::RecordingPrinter p = printOctober(invoices, sites);
        ASSERT_EQ(p.pageCount(), 2);
        const std::string last = "00" + std::to_string(c.lastOnPage1);
        const std::string next = "00" + std::to_string(c.lastOnPage1 + 1);
        const int lastTotal = 2550 + 200 * c.sites + 300 * c.lastOnPage1 - 100;
        testsupport::expectPlaced(p.pages()[0], {{"Site (" + last + ") Total", 950, lastTotal, "T11"},
                                                 {"Qvd  01/13", 250, 5950, "T11"}});
        EXPECT_FALSE(printed(p, 0, "Site " + next));
        testsupport::expectPlaced(p.pages()[1], {{"Dist.-Invoice #", 250, 650, "T11"},
                                                 {"Site " + next, 250, 900, "T11"},
                                                 {"Site (" + next + ") Total", 950, 1000, "T11"},
                                                 {"Qvd  01/13", 250, 5950, "T11"}});
        expectPageTwo(p);
    }
}

// Received invoices from 900, two lines each: the twenty-second ends on 5300, short of six lines above the
// bottom limit, the twenty-third on 5500, after which the page breaks. One portrait copy.
TEST(InvoiceSummaryPages, TheReceivedListBreaksAfterTheInvoiceThatPassesTheLimit) {
    const print::RecordingPrinter p = printOctober(invoicesOf(10, 24, "R"));
    EXPECT_EQ(p.copies(), 1);
    EXPECT_EQ(p.orientation(), print::Orientation::Portrait);
    ASSERT_GE(p.pageCount(), 2);
    testsupport::expectPlaced(p.pages()[0], {{"0012-R22", 250, 5100, "T11"},
                                             {"0012-R23", 250, 5300, "T11"},
                                             {"Qvd  01/13", 250, 5950, "T11"}});
    EXPECT_FALSE(printed(p, 0, "0012-R24"));
    testsupport::expectPlaced(p.pages()[1], {{"Dist.-Invoice #", 250, 650, "T11"}, {"0012-R24", 250, 800, "T11"}});
}

// Sites without a paid invoice take two lines each and break the page like the others once the line
// has reached six lines above the bottom limit: a long run of them (a list limited to one site) goes
// on to the next pages under their column heads, every line above the revision line at the foot.
TEST(InvoiceSummaryPages, SitesWithoutPaidInvoicesBreakThePage) {
    std::vector<std::pair<std::string, std::string>> sites = {{"000", "Lakeside Lions"}};
    for (int i = 1; i <= 40; ++i) {
        const std::string number = (i < 10 ? "00" : "0") + std::to_string(i);
        sites.emplace_back(number, "Site " + number);
    }
    const print::RecordingPrinter p = printOctober({}, sites);
    ASSERT_GE(p.pageCount(), 2);
    int shown = 0;
    for (int page = 0; page < p.pageCount(); ++page) {
        for (const print::TextRun& t : p.pages()[page].texts) {
            if (t.text.rfind("Site 0", 0) != 0) continue;
            ++shown;
            EXPECT_LT(t.y, 5950) << t.text << " on page " << page + 1;
        }
    }
    EXPECT_EQ(shown, 40);
    testsupport::expectPlaced(p.pages()[1], {{"Dist.-Invoice #", 250, 650, "T11"}, {"Qvd  01/13", 250, 5950, "T11"}});
    expectPageTwo(p);
}

// Eighteen unpaid invoices end six lines above the bottom limit and the lists after them run on to
// the foot: the first site then starts page 2 under the column heads, instead of past the foot.
TEST(InvoiceSummaryPages, TheFirstSiteAfterLongListsStartsTheNextPage) {
    const print::RecordingPrinter p = printOctober(invoicesOf(9, 18, "U"));
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_FALSE(printed(p, 0, "Corner Bar"));
    testsupport::expectPlaced(p.pages()[1], {{"Dist.-Invoice #", 250, 650, "T11"},
                                             {"Corner Bar", 250, 900, "T11"},
                                             {"(001) No paid for invoices for this site.", 1850, 900, "T11"},
                                             {"Qvd  01/13", 250, 5950, "T11"}});
    expectPageTwo(p);
}

}  // namespace
