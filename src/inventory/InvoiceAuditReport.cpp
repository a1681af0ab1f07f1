/*
 * Draws the printed invoice audit: neighbouring deals with the same game and unit cost become a
 * group line followed by their serial numbers, and a block of totals closes the report. Nothing is
 * sorted here, so deals that belong together must already stand side by side. One AuditPrinter
 * draws the whole body and carries the footnote state across pages, while the heading callback
 * makes a short-lived one of its own and leaves that state alone. The vertical position lives in
 * the frame, so steps that draw out of order save it and put it back.
 */
#include "inventory/InvoiceAuditReport.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"

namespace inventory {

namespace {

// From this invoice date on the report totals the ideal net, before it the ideal gross.
const core::Date kNetFrom = core::Date::fromYmd(2012, 6, 30);

class AuditPrinter {
public:
    // The footnote flag starts from the totals; groups() clears it at a page break and group()
    // sets it again. The report is held by reference and must outlive the printer.
    AuditPrinter(app::ReportPageFrame& f, const AuditReport& r) : f_(f), r_(r), footnote_(r.totals.zeroPrizes) {}

    void heading() {
        print::Printer& p = f_.printer();
        // Title, distributor and invoice date share this position, four inches from the left
        // margin, so that they line up.
        const int titleX = f_.left() + 4 * f_.metrics().OneInch;
        p.setFont({"Times New Roman", 11, print::fsNone});
        f_.text(0, f_.settings().heading);
        p.setFontStyle(print::fsBold);
        f_.textAt(titleX, "INVOICE ( " + r_.invoice.DIST_LIC + "/" + r_.invoice.INVOICE + " ) AUDIT REPORT");
        p.setFontStyle(print::fsNone);
        f_.lines(1);
        f_.text(0, r_.organization + ": " + r_.orgLicence + "-" + r_.invoice.SITE);
        f_.textAt(titleX, "Distributor: " + r_.distributorName);
        f_.lines(1);
        f_.textAt(titleX, "Invoice Date  " + r_.invoice.INV_DATE.toString());
        // The column heads in two lines, ruled below.
        p.setFont({"Times New Roman", 10, print::fsNone});
        f_.lines(2);
        for (const auto& [column, text] : {std::pair{41, "Price"}, {49, "Ideal"}, {57, "Last"}, {64, "Ideal"},
                                           {73, "Unit"}, {82, "Total"}})
            f_.text(column, text);
        f_.lines(1);
        for (const auto& [column, text] :
             {std::pair{0, "Deals"}, {6, "Game Name"}, {16, "ID-Form/Part#"}, {35, "Plays"}, {41, "/Play"},
              {49, "Gross"}, {58, "Sale"}, {65, "Net"}, {73, "Price"}, {83, "Price"}})
            f_.text(column, text);
        f_.down(f_.L() + 4);
        for (const auto& [from, to] : {std::pair{0, 4}, {6, 15}, {16, 33}, {35, 39}, {41, 45}, {47, 54}, {56, 61},
                                       {63, 69}, {71, 77}, {80, 87}})
            f_.rule(from, to, 3);
        f_.down(f_.L() / 2);
        p.setFont({"Times New Roman", 11, print::fsNone});
    }

    void pageFoot() {
        // The position is saved and put back, so drawing the foot does not move the place where
        // the body goes on.
        const int y = f_.y();
        f_.setY(60 * f_.L());  // line 60 of the printable area, whatever the page's shift
        f_.revisionMark("Qvd 01/13");
        f_.textRight(86, "Page " + std::to_string(f_.pageNumber()));
        f_.setY(y);
    }

    void groups(const std::vector<data::DealInfoRecord>& deals, const GamesByKey& games) {
        f_.down(f_.L() / 2);  // the first page's body starts half a line lower
        std::size_t i = 0;
        while (i < deals.size()) {
            // A group is a run of neighbours: costs 50.00, 50.00 and 55.00 of one game make a
            // group of two and a group of one. The inner loop takes at least the deal at i, so end
            // moves on and the outer loop finishes.
            const std::string key = core::upperCase(deals[i].MANF_FORM);
            const core::Amount unit = deals[i].GAME_COST;
            std::size_t end = i;
            while (end < deals.size() && core::upperCase(deals[end].MANF_FORM) == key && deals[end].GAME_COST == unit)
                ++end;
            // The first group follows the heading directly. Room is tested here, between groups;
            // group() starts no page itself.
            if (i > 0) {
                // The next group line two lines below the last serial line, or a new page.
                if (f_.y() + 2 * f_.L() >= f_.bottom()) {
                    f_.lines(3);
                    f_.text(0, "Continued....");
                    pageFoot();
                    f_.newPage();
                    // The footnote explains marks on the closing page, so the flag starts afresh
                    // on each new page and only a group drawn there brings it back.
                    footnote_ = false;
                } else {
                    f_.lines(2);
                }
            }
            group(deals, i, end, games);
            i = end;
        }
    }

    void endBlock() {
        const AuditTotals& t = r_.totals;
        const data::Inv_InfoRecord& inv = r_.invoice;
        f_.lines(1);
        for (const auto& [from, to] : {std::pair{0, 4}, {47, 54}, {80, 87}}) f_.rule(from, to, 3);
        f_.lines(1);
        // The totals end at the right edges used by the group lines: 3 for the count, 55 for the
        // gross column, 88 for the cost.
        f_.textRight(3, std::to_string(t.count));
        // An invoice without a date is treated as an older one and gets the gross. The limit day
        // itself gets the net: 30 June 2012 prints net, 29 June 2012 gross.
        const bool net = !inv.INV_DATE.isEmpty() && !(inv.INV_DATE < kNetFrom);
        f_.text(32, net ? "Ideal Net Total" : "Ideal Gross Total");
        f_.textRight(55, core::formatFixed(net ? t.idealNet : t.idealGross));
        f_.text(64, "Product Total");
        f_.textRight(88, core::formatFixed(t.cost));
        f_.lines(2);
        f_.text(32, "Invoiced Gam.Tax");
        f_.textRight(55, core::formatFixed(inv.GAME_TAX));
        f_.text(64, "Invoiced Sales Tax");
        f_.textRight(88, core::formatFixed(inv.SLS_TAX));
        f_.lines(1);
        f_.text(0, "Paid by check# " + std::to_string(inv.CHK_NUM));
        f_.lines(1);
        f_.text(0, "Note: " + inv.COMMENT);
        f_.text(32, "Invoiced Other  ");
        f_.textRight(55, core::formatFixed(inv.OTHER));
        f_.text(64, "Invoiced Total");
        // Adds four amounts of the invoice record, GAME_DUE among them, and not the Product Total
        // printed above, which comes from the deals; the two can differ.
        f_.textRight(88, core::formatFixed(inv.GAME_DUE + inv.GAME_TAX + inv.OTHER + inv.SLS_TAX));
        if (footnote_) {
            f_.lines(2);
            f_.text(0, "* means Game Information Prizes = 0.00");
            f_.lines(1);
            f_.text(0, "  Check Game Information");
        }
        pageFoot();
    }

private:
    void group(const std::vector<data::DealInfoRecord>& deals, std::size_t from, std::size_t to,
               const GamesByKey& games) {
        const data::DealInfoRecord& first = deals[from];
        // Remembered because the count and total are known only after the serials are drawn and
        // may have to go back up to this line.
        const int groupLine = f_.y();
        if (const data::GameInfoRecord* g = gameOf(games, first.MANF_FORM)) {
            f_.text(6, g->NICK_NAME);
            f_.text(16, core::upperCase(first.MANF_FORM));
            f_.textRight(40, std::to_string(g->PLAYS_DEAL));
            f_.textRight(46, core::formatFixed(g->PRICE_PLAY));
            f_.textRight(55, core::formatFixed(idealGross(*g)));
            // Added prizes come from the group's first deal: a STD_NET of 120.00 with 20.00 added
            // prints 20.00 here and 100.00 as the net.
            f_.textRight(62, core::formatFixed(first.ADD_PRIZES));
            f_.textRight(70, core::formatFixed(g->STD_NET - first.ADD_PRIZES));
            if (g->STD_PRIZES < core::Amount::fromCents(1)) {
                f_.text(70, " *");
                footnote_ = true;
            }
        } else {
            f_.text(6, "No Game Information Found.");
        }
        f_.textRight(78, core::formatFixed(first.GAME_COST));
        // The serials, six a line from column 16.
        f_.lines(1);
        int column = 16;
        int previousLine = groupLine;  // the line above the current serial line
        int count = 0;
        core::Amount total;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) {
                // The columns run 16, 26, 36, 46, 56, 66. The seventh serial finds the column at
                // 66, past 63, and starts a new line at 16.
                if (column <= 63) {
                    column += 10;
                } else {
                    column = 16;
                    previousLine = f_.y();
                    f_.lines(1);
                }
            }
            f_.text(column, deals[i].SERIAL_NUM);
            ++count;
            total += deals[i].GAME_COST;
        }
        const int last = f_.y();
        // Count and total go on the line above the last serial line: the group line for up to six
        // serials, the first serial line for seven. The position then returns to the last serial
        // line for the label and for the spacing of the next group.
        f_.setY(previousLine);
        f_.textRight(3, std::to_string(count));
        f_.textRight(88, core::formatFixed(total));
        f_.setY(last);
        f_.text(6, count == 1 ? "Serial #" : "Serial #s");
    }

    app::ReportPageFrame& f_;
    const AuditReport& r_;
    bool footnote_;
};

}  // namespace

bool printInvoiceAudit(session::Registry& reg, const AuditReport& report,
                       const std::vector<data::DealInfoRecord>& deals, const GamesByKey& games) {
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 50;
    return app::ReportPageFrame::run(
        reg, layout,
        [&](app::ReportPageFrame& f) {
            AuditPrinter p(f, report);
            // groups() draws the foot of each page it leaves, and endBlock() that of the last
            // page, so endBlock() has to come last. Without deals only the end block is printed,
            // with zero deal totals.
            p.groups(deals, games);
            p.endBlock();
        },
        [&](app::ReportPageFrame& f) { AuditPrinter(f, report).heading(); });
}

}  // namespace inventory
