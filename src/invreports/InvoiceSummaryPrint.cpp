/*
 * Prints the three invoice lists of a summary and, when asked, the site sub-totals.
 * SummaryPrinter::run sets the title position, then prints the header, the column heads and the
 * received, unpaid and paid sections in turn, each a list followed by its sums; an empty unpaid or
 * paid list gets a single line instead. Page breaks go through breakIfDue, which ends the old page
 * and repeats header and heads on the new one. The report's invoices must be the same sequence the
 * result was made from, since lines are matched to them by index.
 */
#include "invreports/InvoiceSummaryPrint.h"

#include <set>

#include "core/NumFormat.h"
#include "core/Text.h"

namespace invreports {

namespace {

constexpr const char* kRevision = "Qvd  01/13";
constexpr const char* kTitle = "Invoice Summary Report";

std::string money(core::Amount a) { return core::formatFixed(a); }

class SummaryPrinter {
public:
    SummaryPrinter(app::ReportPageFrame& f, const InvoiceSummaryReport& r) : f_(f), r_(r) {}

    void run() {
        // Must come before the first header, which places the title, the period and the page
        // number from it. The bold title then ends at column 80.
        titleX_ = f_.x(80) - titleWidth();
        header(true);
        if (r_.bingoOnly || !r_.site.empty()) {
            std::string note;
            if (r_.bingoOnly) note += "BINGO only.  ";
            if (!r_.site.empty()) note += "SITE (" + r_.site + ") only.";
            f_.textAt(titleX_, note);
            f_.lines(1);
        }
        columns();
        const SummaryPeriod& p = r_.period;
        // Received: from the first invoice dated on or after the first day, while dated before the first
        // day after.
        list(r_.result.received, [&](const data::Inv_InfoRecord& inv) { return inv.INV_DATE >= p.first && inv.INV_DATE < p.firstAfter; });
        sums(r_.result.received.sums, false);
        if (r_.result.received.sums.total.isZero()) {
            f_.lines(1);
            f_.text(3, "There were no invoices to report.");
        }
        // Unpaid at month end.
        f_.lines(3);
        f_.text(0, "UNPAID at month-end:");
        if (r_.result.unpaid.lines.empty()) {
            f_.text(22, "No unpaid invoices as of " + p.last.toString());
        } else {
            f_.lines(1);
            columns();
            // Invoices from before the period are examined too, as an old one may still be unpaid.
            list(r_.result.unpaid, [&](const data::Inv_InfoRecord& inv) { return inv.INV_DATE < p.firstAfter; });
            sums(r_.result.unpaid.sums, false);
        }
        // Paid in the period.
        f_.lines(3);
        f_.text(0, "INVOICES PAID in the month:");
        if (r_.result.paid.lines.empty()) {
            f_.text(27, "No invoices paid in the period to " + p.last.toString());
        } else {
            f_.lines(1);
            columns();
            list(r_.result.paid, [&](const data::Inv_InfoRecord& inv) { return inv.INV_DATE < p.firstAfter; });
            sums(r_.result.paid.sums, true);
        }
        if (r_.showSubs) sites();
        // Marks the last page; the earlier pages get the mark from breakIfDue.
        f_.setY(f_.bottom());
        f_.text(0, kRevision);
    }

private:
    // Measures the title in bold, as header prints it, and puts the font back; a width taken in
    // another style could put the title's right edge off column 80.
    int titleWidth() const {
        print::Printer& p = f_.printer();
        const print::Font before = p.font();
        p.setFontStyle(before.style | print::fsBold);
        const int w = p.textWidth(kTitle);
        p.setFont(before);
        return w;
    }

    void bold(bool on) {
        print::Printer& p = f_.printer();
        // Only the bold bit changes, so the font's other styles stay as they are.
        p.setFontStyle(on ? (p.font().style | print::fsBold) : (p.font().style & ~unsigned(print::fsBold)));
    }

    void header(bool firstPage) {
        f_.setY(f_.top());
        f_.text(0, core::trimmed(f_.settings().heading));
        bold(true);
        f_.textAt(titleX_, kTitle);
        bold(false);
        f_.lines(1);
        f_.text(0, "Dudarore Vadadod and Reports");
        f_.textAt(titleX_, r_.period.text);
        f_.lines(1);
        f_.textAt(titleX_, "Page " + std::to_string(page_));
        f_.lines(1);
        f_.text(0, r_.orgName + " (" + r_.orgLicence + ")");
        f_.lines(2);
        if (firstPage) {
            f_.text(0, "RECEIVED in the month:");
            f_.lines(1);
        }
    }

    void columns() {
        for (const auto& [column, text] : {std::pair{0, "Dist.-Invoice #"}, {14, "Date"}, {25, "Product"}, {36, "Sales Tax"},
                                           {46, "Other"}, {54, "Inv. Total"}, {66, "Site"}})
            f_.text(column, text);
        const int y = f_.y();
        // The rules go just under the heads, then the position returns to y. With L = 40 they are
        // at y + 44 and the first row starts at y + 60.
        f_.setY(y + f_.L() + 4);
        for (const auto& [from, to] : {std::pair{0, 12}, {14, 23}, {25, 33}, {36, 43}, {46, 52}, {54, 62}, {66, 69}})
            f_.rule(from, to, 3);
        f_.setY(y);
        f_.down(f_.L() + f_.L() / 2);
    }

    // Turns the page once y is within six lines of the bottom, and only if something is still to
    // come. With bottom at 2320 and L = 40 that is from y = 2080. After the last invoice a list
    // passes false, which keeps its sums on the current page.
    void breakIfDue(bool more) {
        if (f_.y() < f_.bottom() - 6 * f_.L() || !more) return;
        const int y = f_.y();
        f_.setY(f_.bottom());
        f_.text(0, kRevision);
        f_.setY(y);
        f_.newPage();
        ++page_;
        header(false);
        columns();
    }

    // The invoices a list examines, printing its own, with the page break after each one examined.
    template <class Examined>
    void list(const SummaryList& l, Examined examined) {
        // The indexes say which examined invoices are printed; the lines themselves are taken in
        // order through next. That works because the lines rise by index and each listed invoice
        // passes examined; a narrower test would pair invoices with the wrong lines.
        std::set<std::size_t> printed;
        for (const SummaryLine& line : l.lines) printed.insert(line.index);
        std::size_t next = 0;
        for (std::size_t i = 0; i < r_.invoices.size(); ++i) {
            if (!examined(r_.invoices[i])) continue;
            if (printed.count(i)) invoiceLines(l.lines[next++]);
            // Called for unprinted invoices too, so a section that starts low on a page can turn
            // it before its first invoice.
            breakIfDue(i + 1 < r_.invoices.size());
        }
    }

    void invoiceLines(const SummaryLine& l) {
        const data::Inv_InfoRecord& inv = l.invoice;
        f_.text(0, inv.DIST_LIC + "-" + inv.INVOICE);
        f_.text(14, inv.INV_DATE.toString());
        f_.textRight(34, money(inv.GAME_DUE));
        f_.textRight(44, money(inv.SLS_TAX));
        f_.textRight(53, money(inv.OTHER));
        // Game tax has no column of its own, so the total can exceed the columns before it: 100 +
        // 6 + 4 with game tax 2 prints 112.
        f_.textRight(63, money(inv.GAME_DUE + inv.SLS_TAX + inv.OTHER + inv.GAME_TAX));
        f_.text(66, inv.SITE);
        f_.lines(1);
        // A check number not on file prints like an unpaid invoice, with the "#" and no number or
        // date.
        const bool found = inv.CHK_NUM != 0 && l.checkDate;
        f_.text(2, "# " + (found ? std::to_string(inv.CHK_NUM) : std::string()) + "  " +
                       (found ? l.checkDate->toString() : std::string()));
        f_.text(25, inv.COMMENT);
        f_.lines(1);
    }

    // "Sub-Totals" with the three sums, and "Totals" (or, for the paid list, "Total" in bold).
    void sums(const InvoiceSums& s, bool paid) {
        f_.lines(1);
        f_.text(14, "Sub-Totals");
        f_.textRight(34, money(s.product));
        f_.textRight(44, money(s.salesTax));
        f_.textRight(53, money(s.other));
        if (paid) f_.textRight(63, money(s.total));
        else f_.textRight(63, "-----");
        f_.lines(1);
        if (paid) {
            // The bold figure leaves game tax out: for product 100, sales tax 6, other 4 and game
            // tax 2 it is 110, under a sub-total line ending in 112.
            f_.text(14, "Total");
            bold(true);
            f_.textRight(53, money(s.productTaxOther()));
            bold(false);
        } else {
            f_.text(14, "Totals");
            f_.textRight(53, money(s.productTaxOther()));
            f_.textRight(63, money(s.total));
        }
    }

    void sites() {
        f_.lines(2);
        const std::vector<SiteSummary>& all = r_.result.perSite;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const SiteSummary& s = all[i];
            const bool organization = s.site == "000";
            // The organization with nothing paid takes a blank line only; any other site gets a
            // line saying so.
            if (s.sums.total.isZero() && organization) {
                f_.lines(1);
                continue;
            }
            // Every site printed, with or without paid invoices and the first after long lists as well,
            // starts on the next page once the line has reached six lines above the bottom limit.
            breakIfDue(true);
            f_.lines(1);
            if (s.sums.total.isZero()) {
                f_.text(0, s.name);
                f_.text(32, "(" + s.site + ") No paid for invoices for this site.");
                f_.lines(1);
                continue;
            }
            f_.text(0, organization ? "Organization" : s.name);
            f_.textRight(34, money(s.sums.product));
            f_.textRight(44, money(s.sums.salesTax));
            f_.textRight(53, money(s.sums.other));
            f_.textRight(63, money(s.sums.total));
            f_.lines(1);
            f_.text(14, "Site (" + s.site + ") Total");
            bold(true);
            f_.textRight(53, money(s.sums.productTaxOther()));
            bold(false);
            f_.lines(1);
        }
    }

    app::ReportPageFrame& f_;
    const InvoiceSummaryReport& r_;
    int titleX_ = 0;
    int page_ = 1;
};

}  // namespace

app::FrameLayout invoiceSummaryLayout() {
    app::FrameLayout layout;
    layout.topHalfLines = 3;
    layout.leftColumns = 5;
    layout.pageLines = 58;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    return layout;
}

void printInvoiceSummary(app::ReportPageFrame& f, const InvoiceSummaryReport& r) { SummaryPrinter(f, r).run(); }

}  // namespace invreports
