/*
 * Prints the deals of one invoice, one row to a deal, over as many pages as they need.
 * printInvoiceHistory makes a HistoryPrinter for a single run; it writes the heading, then the
 * rows, and after each row asks the shared DealListPage whether a break is due. The column
 * positions of the heads, the underlines and the rows are separate numbers, so moving a column
 * means changing all three.
 */
#include "invreports/InvoiceHistoryPrint.h"

#include "core/NumFormat.h"
#include "core/Text.h"
#include "invreports/DealListReport.h"

namespace invreports {

std::string invoiceHistoryTitle(const InvoiceHistoryListing& l) {
    return "Invoice History Report ( " + l.distLic + "/" + l.invoice + " )";
}

namespace {

bool isReturned(int code) { return code == 7 || code == 8 || code == 9 || code == 46 || code == 56; }

bool isDeal(int code) {
    for (int c : {1, 2, 3, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 30, 40, 41, 42, 50, 51, 52})
        if (code == c) return true;
    return false;
}

// Holds references to the frame and the listing, so both must outlive it.
class HistoryPrinter {
public:
    HistoryPrinter(app::ReportPageFrame& f, const InvoiceHistoryListing& l)
        : page_(f, DealListMember::InvoiceHistory), f_(f), l_(l) {}

    void run() {
        heading();
        for (const data::DealInfoRecord& d : l_.deals) {
            row(d);
            // Kept before the step down, so that "Continued...." is placed from the row itself and
            // not from the row step.
            const int rowY = f_.y();
            f_.down(page_.rowStep());
            if (page_.breakDue(true)) {
                f_.setY(rowY + 3 * f_.L());
                f_.text(0, "Continued....");
                page_.foot(page_.limit());
                page_.nextPage();
                heading();
            }
        }
        page_.foot(page_.limit());
    }

private:
    void heading() {
        page_.firstLine(l_.heading, false, invoiceHistoryTitle(l_));
        f_.down(f_.L() + page_.halfLine());
        f_.text(0, l_.orgName + ": " + l_.orgLicence);
        f_.textAt(page_.headingX(),
                  "Invoice Date  " + l_.invoiceDate.toString() + "  Paid by check# " + std::to_string(l_.check));
        page_.columnHeads(page_.rowStep(),
                          {{0, "Game Name"}, {11, "Serial #"}, {18, "ID-Form/Part#"}, {35, "Cost"}, {41, "Site"},
                           {46, "Opened"}, {56, "Closed"}, {66, "Deposit"}, {76, "Date"}, {85, "Box"}},
                          {{0, 9}, {11, 17}, {18, 33}, {34, 39}, {41, 44}, {45, 53}, {55, 63}, {65, 72}, {74, 82}, {85, 88}},
                          10, 2);
    }

    void row(const data::DealInfoRecord& d) {
        // An empty look-up function counts as no record; the row is still printed, under "No
        // Game".
        const std::optional<data::GameInfoRecord> game = l_.game ? l_.game(d.MANF_FORM) : std::nullopt;
        f_.text(0, game ? game->NICK_NAME : "No Game");
        f_.text(10, d.SERIAL_NUM);
        f_.text(18, core::upperCase(d.MANF_FORM));
        f_.textRight(40, core::formatPrecision(d.GAME_COST, 6, 2));
        f_.text(41, d.SITE);
        // A code in neither group leaves the columns from Opened onward blank.
        if (isReturned(d.GAME_TYPE)) {
            f_.text(46, "Returned  " + d.DATE_CLOSE.toString());
        } else if (isDeal(d.GAME_TYPE)) {
            if (d.DATE_OPEN.isSet()) f_.text(45, d.DATE_OPEN.toString());
            // The deposit, its date and the box are shown only once the deal has a closing date;
            // an open deal ends at its opening date.
            if (d.DATE_CLOSE.isSet()) {
                f_.text(55, d.DATE_CLOSE.toString());
                f_.textRight(73, core::formatPrecision(d.AMOUNT_DEP, 8, 2));
                f_.text(74, d.DATE_DEPOS.toString());
                f_.text(85, d.BOX);
            }
        }
    }

    DealListPage page_;
    app::ReportPageFrame& f_;
    const InvoiceHistoryListing& l_;
};

}  // namespace

void printInvoiceHistory(app::ReportPageFrame& f, const InvoiceHistoryListing& l) { HistoryPrinter(f, l).run(); }

}  // namespace invreports
