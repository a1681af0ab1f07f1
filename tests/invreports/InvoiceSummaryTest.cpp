// The invoice summary's rules: the period from its numbers, received, unpaid and paid by the paying
// check's date, the sums, and the paid invoices per site.
#include <gtest/gtest.h>

#include <map>

#include "InvFixture.h"
#include "invreports/InvoiceSummary.h"

using namespace invtest;

namespace {

data::Inv_InfoRecord invoice(const std::string& number, Date date, std::int64_t check, const std::string& other = "0",
                             const std::string& site = "001", bool bingo = false) {
    data::Inv_InfoRecord r;
    r.DIST_LIC = "0012";
    r.INVOICE = number;
    r.INV_DATE = date;
    r.CHK_NUM = check;
    r.GAME_DUE = amt("100.00");
    r.SLS_TAX = amt("6.50");
    r.OTHER = amt(other.c_str());
    r.GAME_TAX = amt("-1.00");
    r.SITE = site;
    r.BING_INV = bingo;
    return r;
}

std::vector<std::string> numbers(const invreports::SummaryList& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) out.push_back(line.invoice.INVOICE);
    return out;
}

TEST(InvoiceSummary, PeriodFromItsNumbers) {
    struct Case {
        int month, year, months;
        Date first, firstAfter, last;
        const char* text;
    };
    const Case cases[] = {
        {10, 2024, 3, d(10, 1, 2024), d(1, 1, 2025), d(12, 31, 2024), "for October 2024 and next 2"},
        {11, 2024, 3, d(11, 1, 2024), d(2, 1, 2025), d(1, 31, 2025), "for November 2024 and next 2"},
        {12, 2024, 1, d(12, 1, 2024), d(1, 1, 2025), d(12, 31, 2024), "for December 2024"},
        {2, 2024, 1, d(2, 1, 2024), d(3, 1, 2024), d(2, 29, 2024), "for February 2024"},
        {1, 2025, 12, d(1, 1, 2025), d(1, 1, 2026), d(12, 31, 2025), "for January 2025 and next 11"},
        {9, 2024, 3, d(9, 1, 2024), d(12, 1, 2024), d(11, 30, 2024), "for September 2024 and next 2"},
    };
    for (const Case& c : cases) {
        const invreports::SummaryPeriod p = invreports::summaryPeriod(c.month, c.year, c.months);
        EXPECT_EQ(p.first, c.first) << c.text;
        EXPECT_EQ(p.firstAfter, c.firstAfter) << c.text;
        EXPECT_EQ(p.last, c.last) << c.text;
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(InvoiceSummary, ReceivedUnpaidAndPaidByTheCheck) {
    const std::map<std::int64_t, Date> register_ = {{501, d(10, 31, 2024)}, {502, d(11, 1, 2024)}, {503, d(10, 5, 2024)}};
    invreports::SummaryInput in;
    in.invoices = {
        invoice("OLD", d(3, 1, 2023), 0),                     // an earlier year's, still unpaid
        invoice("A", d(10, 2, 2024), 501, "5.00"),            // paid on the period's last day
        invoice("B", d(10, 3, 2024), 502, "7.00"),            // paid the day after
        invoice("C", d(10, 4, 2024), 999),                    // its check is not on file
        invoice("D", d(9, 20, 2024), 503, "0", "000"),        // the organization's, paid in the period
        invoice("NOV1", d(11, 1, 2024), 0),                   // the first day after the period
        invoice("NOV", d(11, 2, 2024), 0),                    // after the period
    };
    in.checkDate = [&](std::int64_t n) -> std::optional<Date> {
        const auto f = register_.find(n);
        if (f == register_.end()) return std::nullopt;
        return f->second;
    };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    in.sites = {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}, {"003", "Bingo Hall"}};
    const invreports::SummaryResult r = invreports::invoiceSummary(in);
    EXPECT_EQ(numbers(r.received), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(numbers(r.unpaid), (std::vector<std::string>{"OLD", "B"}));
    EXPECT_EQ(numbers(r.paid), (std::vector<std::string>{"A", "D"}));
    // Other costs 5.00 and 7.00 in the totals; the invoice total takes the game tax too.
    EXPECT_EQ(r.received.sums.other, amt("12.00"));
    EXPECT_EQ(r.received.sums.productTaxOther(), amt("331.50"));
    EXPECT_EQ(r.received.sums.total, amt("328.50"));
    ASSERT_EQ(r.perSite.size(), 3u);
    EXPECT_EQ(r.perSite[0].sums.total, amt("105.50")) << "the organization's paid invoice";
    EXPECT_EQ(r.perSite[1].sums.total, amt("110.50"));
    EXPECT_TRUE(r.perSite[2].sums.total.isZero());
    // One site's bingo paper only.
    in.site = "000";
    in.bingoOnly = true;
    EXPECT_TRUE(invreports::invoiceSummary(in).received.lines.empty());
    in.invoices.clear();
    EXPECT_TRUE(invreports::invoiceSummary(in).received.sums.total.isZero());
}

// An invoice of September in the October report, by the check that paid it: paid in October from its
// first day to its last; unpaid when the check is dated after October or there is none; in neither list
// when the check is dated before October or is not on file. Check number 1 is a check like any other.
TEST(InvoiceSummary, TheListsAnInvoiceJoinsByItsChecksDate) {
    const std::map<std::int64_t, Date> register_ = {
        {1, d(10, 1, 2024)}, {2, d(9, 30, 2024)}, {3, d(10, 31, 2024)}, {4, d(11, 1, 2024)}};
    struct Case {
        std::int64_t check;
        bool unpaid, paid;
    };
    const Case cases[] = {
        {1, false, true}, {2, false, false}, {3, false, true}, {4, true, false}, {0, true, false}, {77, false, false},
    };
    for (const Case& c : cases) {
        invreports::SummaryInput in;
        in.invoices = {invoice("S", d(9, 15, 2024), c.check)};
        in.checkDate = [&](std::int64_t n) -> std::optional<Date> {
            const auto f = register_.find(n);
            if (f == register_.end()) return std::nullopt;
            return f->second;
        };
        in.period = invreports::summaryPeriod(10, 2024, 1);
        in.sites = {{"000", "Lakeside Lions"}, {"001", "Corner Bar"}};
        const invreports::SummaryResult r = invreports::invoiceSummary(in);
        EXPECT_TRUE(r.received.lines.empty()) << c.check;
        EXPECT_EQ(r.unpaid.lines.size(), c.unpaid ? 1u : 0u) << c.check;
        EXPECT_EQ(r.paid.lines.size(), c.paid ? 1u : 0u) << c.check;
        ASSERT_EQ(r.perSite.size(), 2u);
        EXPECT_EQ(r.perSite[1].sums.total, c.paid ? amt("105.50") : amt("0")) << c.check;
        const auto found = register_.find(c.check);
        for (const invreports::SummaryLine& l : r.unpaid.lines)
            EXPECT_EQ(l.checkDate, found == register_.end() ? std::nullopt : std::optional<Date>(found->second));
    }
}

// Received in October: dated from its first day to its last, of the list's site and products.
TEST(InvoiceSummary, ReceivedByTheListsSiteAndProducts) {
    invreports::SummaryInput in;
    in.invoices = {
        invoice("SEPT", d(9, 30, 2024), 0, "0", "001", true),
        invoice("FIRST", d(10, 1, 2024), 0, "0", "001"),
        invoice("BING", d(10, 15, 2024), 0, "0", "003", true),
        invoice("ORG", d(10, 20, 2024), 0, "0", "000"),
        invoice("LAST", d(10, 31, 2024), 0, "0", "001", true),
    };
    in.checkDate = [](std::int64_t) -> std::optional<Date> { return std::nullopt; };
    in.period = invreports::summaryPeriod(10, 2024, 1);
    struct Case {
        const char* site;
        bool bingoOnly;
        std::vector<std::string> received;
    };
    const Case cases[] = {
        {"", false, {"FIRST", "BING", "ORG", "LAST"}},
        {"001", false, {"FIRST", "LAST"}},
        {"", true, {"BING", "LAST"}},
        {"001", true, {"LAST"}},
        {"000", false, {"ORG"}},
    };
    for (const Case& c : cases) {
        in.site = c.site;
        in.bingoOnly = c.bingoOnly;
        EXPECT_EQ(numbers(invreports::invoiceSummary(in).received), c.received) << c.site << " " << c.bingoOnly;
    }
}

}  // namespace
