// The printed invoice history of a small invoice, text by text and rule by rule on a 600-dot page
// (a line 100 dots, a column 50, the left margin and the top at 200): the heading, the heads in size
// 10 under two-dot underlines, the rows with their right-aligned amounts, the foot at the limit; and
// the break at the 55-line limit with "Continued...." three lines under the row that reached it.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "InvFixture.h"
#include "invreports/DealListReport.h"
#include "invreports/InvoiceHistoryPrint.h"

using namespace invtest;

namespace {

struct Placed {
    int x, y;
    std::string text;
    int size;
    bool bold;
    bool operator<(const Placed& o) const { return std::tie(y, x, text) < std::tie(o.y, o.x, o.text); }
    bool operator==(const Placed& o) const {
        return std::tie(x, y, text, size, bold) == std::tie(o.x, o.y, o.text, o.size, o.bold);
    }
};

void PrintTo(const Placed& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", \"" << r.text << "\", " << r.size << (r.bold ? ", bold}" : "}");
}

std::vector<Placed> runs(const print::RecordedPage& page) {
    std::vector<Placed> out;
    for (const print::TextRun& t : page.texts) out.push_back({t.x, t.y, t.text, t.font.size, t.font.bold()});
    std::sort(out.begin(), out.end());
    return out;
}

using Rules = std::vector<std::tuple<int, int, int, int, int>>;  // x1, y1, x2, y2, pen

Rules rules(const print::RecordedPage& page) {
    Rules out;
    for (const print::Rule& r : page.rules) out.push_back({r.x1, r.y1, r.x2, r.y2, r.penWidth});
    return out;
}

data::DealInfoRecord historyDeal(const std::string& serial, const std::string& form, const std::string& cost, int type) {
    data::DealInfoRecord r;
    r.DIST_LIC = "0012";
    r.INVOICE = "X-1";
    r.SERIAL_NUM = std::string(8 - serial.size(), ' ') + serial;
    r.MANF_FORM = form;
    r.GAME_COST = amt(cost.c_str());
    r.SITE = "001";
    r.GAME_TYPE = type;
    r.DATE_OPEN = Date::nullDate();
    r.DATE_CLOSE = Date::nullDate();
    r.DATE_DEPOS = Date::nullDate();
    return r;
}

// Invoice X-1 of distributor 0012, paid by check 4100: a deal opened, closed and deposited whose game
// is known, a returned deal of an unknown game, and a deal moved on to site 003 (a move record).
invreports::InvoiceHistoryListing smallInvoice() {
    invreports::InvoiceHistoryListing l;
    l.heading = "LAKESIDE LIONS GAMBLING";
    l.orgName = "Lakeside Lions";
    l.orgLicence = "12345";
    l.distLic = "0012";
    l.invoice = "X-1";
    l.invoiceDate = d(3, 2);
    l.check = 4100;
    data::DealInfoRecord sold = historyDeal("7001", "pt-100", "25.00", 1);
    sold.DATE_OPEN = d(3, 6);
    sold.DATE_CLOSE = d(3, 20);
    sold.AMOUNT_DEP = amt("1234567.89");
    sold.DATE_DEPOS = d(3, 21);
    sold.BOX = "B7";
    data::DealInfoRecord returned = historyDeal("7002", "TB-9", "12345.67", 7);
    returned.DATE_CLOSE = d(3, 9);
    data::DealInfoRecord moved = historyDeal("7003", "PT-100", "40.00", 4);
    moved.SITE = "003";
    moved.DATE_CLOSE = d(3, 15);
    l.deals = {sold, returned, moved};
    l.game = [](const std::string& form) -> std::optional<data::GameInfoRecord> {
        if (core::upperCase(form) != "PT-100") return std::nullopt;
        data::GameInfoRecord g;
        g.MANF_FORM = "PT-100";
        g.NICK_NAME = "Lucky";
        return g;
    };
    return l;
}

void print(print::RecordingPrinter& p, const invreports::InvoiceHistoryListing& l) {
    app::preparePrinter(p);
    app::ReportPageFrame f(p, app::printerMetrics(p), {},
                           invreports::dealListLayout(invreports::DealListMember::InvoiceHistory));
    f.begin();
    invreports::printInvoiceHistory(f, l);
    f.end();
}

// The heading and heads every page starts with; the foot at the limit, 55 lines under the top.
std::vector<Placed> headingAndFoot(int page) {
    return {
        {200, 200, "LAKESIDE LIONS GAMBLING", 11, false},
        {2600, 200, "Invoice History Report ( 0012/X-1 )", 11, true},
        {200, 350, "Lakeside Lions: 12345", 11, false},
        {2600, 350, "Invoice Date  03/02/2025  Paid by check# 4100", 11, false},
        {200, 550, "Game Name", 10, false},
        {750, 550, "Serial #", 10, false},
        {1100, 550, "ID-Form/Part#", 10, false},
        {1950, 550, "Cost", 10, false},
        {2250, 550, "Site", 10, false},
        {2500, 550, "Opened", 10, false},
        {3000, 550, "Closed", 10, false},
        {3500, 550, "Deposit", 10, false},
        {4000, 550, "Date", 10, false},
        {4450, 550, "Box", 10, false},
        {200, 5700, "Qvd 01/13", 11, false},
        {4200, 5700, "Page " + std::to_string(page), 11, false},
    };
}

// The underlines of the heads, one line less a dot under the captions.
Rules headUnderlines() {
    Rules out;
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{
             {0, 9}, {11, 17}, {18, 33}, {34, 39}, {41, 44}, {45, 53}, {55, 63}, {65, 72}, {74, 82}, {85, 88}})
        out.push_back({200 + 50 * from, 649, 200 + 50 * to, 649, 2});
    return out;
}

std::vector<Placed> sorted(std::vector<Placed> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every text at its place and in its font: the rows half a line under the underlines and two lines
// apart; the cost (six figures) ends at column 40 and the deposit (eight figures) at column 73 whatever
// their length; a returned
// deal shows its return at column 46, a move record its first five columns only.
TEST(InvoiceHistoryPage, ASmallInvoiceTextByTextAndRuleByRule) {
    print::RecordingPrinter p(600, 600);
    print(p, smallInvoice());
    ASSERT_EQ(p.pageCount(), 1);
    std::vector<Placed> expected = headingAndFoot(1);
    const std::vector<Placed> rows = {
        {200, 699, "Lucky", 11, false},
        {700, 699, "    7001", 11, false},
        {1100, 699, "PT-100", 11, false},
        {1950, 699, "25.00", 11, false},
        {2250, 699, "001", 11, false},
        {2450, 699, "03/06/2025", 11, false},
        {2950, 699, "03/20/2025", 11, false},
        {3350, 699, "1234567.90", 11, false},
        {3900, 699, "03/21/2025", 11, false},
        {4450, 699, "B7", 11, false},
        {200, 899, "No Game", 11, false},
        {700, 899, "    7002", 11, false},
        {1100, 899, "TB-9", 11, false},
        {1800, 899, "12345.70", 11, false},
        {2250, 899, "001", 11, false},
        {2500, 899, "Returned  03/09/2025", 11, false},
        {200, 1099, "Lucky", 11, false},
        {700, 1099, "    7003", 11, false},
        {1100, 1099, "PT-100", 11, false},
        {1950, 1099, "40.00", 11, false},
        {2250, 1099, "003", 11, false},
    };
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(runs(p.pages()[0]), sorted(expected));
    EXPECT_EQ(rules(p.pages()[0]), headUnderlines());
}

// Rows from 699 every 200 dots: the 26th, at 5699, steps to 5899, past the limit at 5700, and breaks
// the page: "Continued...." at 5999, three lines under that row, and the foot at the limit; the page
// after it has the heading, the heads and the foot only.
TEST(InvoiceHistoryPage, TheBreakAtTheFiftyFiveLineLimit) {
    invreports::InvoiceHistoryListing l = smallInvoice();
    l.deals.assign(26, l.deals[2]);
    print::RecordingPrinter p(600, 600);
    print(p, l);
    ASSERT_EQ(p.pageCount(), 2);
    std::vector<Placed> first = headingAndFoot(1);
    for (int i = 0; i < 26; ++i) {
        const int y = 699 + 200 * i;
        first.insert(first.end(), {{200, y, "Lucky", 11, false},
                                   {700, y, "    7003", 11, false},
                                   {1100, y, "PT-100", 11, false},
                                   {1950, y, "40.00", 11, false},
                                   {2250, y, "003", 11, false}});
    }
    first.push_back({200, 5999, "Continued....", 11, false});
    EXPECT_EQ(runs(p.pages()[0]), sorted(first));
    EXPECT_EQ(runs(p.pages()[1]), sorted(headingAndFoot(2)));
    EXPECT_EQ(rules(p.pages()[1]), headUnderlines());
}

}  // namespace
