/*
 * Draws the on-site and the perpetual or changes listings on a report page frame, and manages the
 * document they are printed into. DealListJob opens a document or continues the open one; its
 * frame then goes to a print function, and finish ends the document. OnSitePrinter and
 * ChangesPrinter each run once per listing: heading, rows with page breaks, totals and foot, using
 * DealListPage for the shared steps and the page number. The vertical position lives in the frame
 * and is shared by all of them, so the order of the drawing calls sets the layout.
 */
#include "invreports/DealListReport.h"

#include "core/NumFormat.h"
#include "core/Date.h"
#include "core/Text.h"
#include "invreports/InventoryFamily.h"

namespace invreports {

namespace {

constexpr const char* kRevision = "Qvd 01/13";

}  // namespace

app::FrameLayout dealListLayout(DealListMember member) {
    app::FrameLayout layout;
    // Counted in half lines: 4 of them make the top margin of two lines.
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = member == DealListMember::InvoiceHistory ? 55 : 50;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    return layout;
}

DealListPage::DealListPage(app::ReportPageFrame& f, DealListMember member) : f_(f), member_(member) {
    const int inch = f.metrics().OneInch;
    // An absolute pixel position with the left margin already in it, so it goes to textAt and not
    // to text, which takes columns. At 600 pixels an inch an inventory heading starts 2400 - 150 =
    // 2250 pixels right of the margin.
    headingX_ = 4 * inch + f.left() - (member == DealListMember::InvoiceHistory ? 0 : inch / 4);
}

void DealListPage::bold(bool on) {
    print::Printer& p = f_.printer();
    // Changes the bold bit alone; other style bits of the font stay as they are.
    p.setFontStyle(on ? (p.font().style | print::fsBold) : (p.font().style & ~unsigned(print::fsBold)));
}

void DealListPage::firstLine(const std::string& left, bool leftBold, const std::string& title) {
    // Goes back to the top of the page, so this has to be the first call of a heading. The
    // position stays on this line, and organizationLine steps down from it.
    f_.setY(f_.top());
    f_.printer().setFontSize(11);
    bold(leftBold);
    f_.text(0, left);
    bold(true);
    f_.textAt(headingX_, title);
    bold(false);
}

void DealListPage::organizationLine(const std::string& organization, const std::string& right) {
    f_.down(f_.L() + halfLine());
    f_.text(4, organization);
    f_.text(0, "Org:");
    f_.textAt(headingX_, right);
}

void DealListPage::columnHeads(int down, const std::vector<ColumnHead>& heads, const std::vector<Underline>& lines,
                               int fontSize, int penWidth) {
    print::Printer& p = f_.printer();
    f_.down(down);
    p.setFontSize(fontSize);
    for (const ColumnHead& h : heads) {
        bold(h.bold);
        f_.text(h.column, h.text);
    }
    bold(false);
    // Back to size 11 whatever size the captions had, because the rows below are printed without
    // setting a size.
    p.setFontSize(11);
    // With L = 50 the underlines lie 49 pixels below the captions and the first row 25 lower, 74
    // in all.
    f_.down(f_.L() - 1);
    for (const auto& [from, to] : lines) f_.rule(from, to, penWidth);
    f_.down(halfLine());
}

void DealListPage::foot(int y) {
    // The position is put back afterwards, so the foot can be drawn at any height without shifting
    // what is printed next.
    const int here = f_.y();
    f_.setY(y);
    f_.text(0, kRevision);
    f_.text(80, "Page " + std::to_string(page_));
    f_.setY(here);
}

void DealListPage::nextPage() {
    // The foot of the page being left must be drawn before this call; later it would land on the
    // new page with the next number.
    f_.newPage();
    ++page_;
}

bool DealListPage::breakDue(bool moreRows) const {
    switch (member_) {
        // A row exactly at the limit is still printed here, while the other two members break
        // there. Without a following row the inventories do not break, so no page is started just
        // for the totals.
        case DealListMember::OnSite: return moreRows && f_.pastBottom();
        case DealListMember::Changes: return moreRows && f_.reachedBottom();
        case DealListMember::InvoiceHistory: return f_.reachedBottom();
    }
    return false;
}

// A document still open here belongs to a run that stopped half-way (an error passed out of it): it is
// dropped unended, and the printer withdraws it rather than print the listings in part.
DealListJob::~DealListJob() = default;

bool DealListJob::startListing(bool ask) {
    // Only an open document can be continued; with none open the dialog is shown even when ask is
    // false.
    if (frame_ && !ask) {
        frame_->newPage();
        return true;
    }
    finish();
    frame_ = app::ReportPageFrame::open(reg_, dealListLayout(member_));
    // After a cancelled dialog no document is open, the earlier one having been ended above, and
    // frame() must not be called.
    if (!frame_) return false;
    frame_->begin();
    return true;
}

void DealListJob::finish() {
    if (!frame_) return;
    // Ownership leaves frame_ before end() runs, so if end() throws, the job no longer holds the
    // document and a second finish() does nothing.
    std::unique_ptr<app::ReportPageFrame> done = std::move(frame_);
    done->end();
}

std::string previousMonthName(core::Date date) { return core::Date::monthName(date.month() == 1 ? 12 : date.month() - 1); }

// ---- the on-site member ----

std::string onSiteTitle(const OnSiteListing& l) {
    const InventoryFamily* family = inventoryFamilyOf(l.familyCode);
    return std::string(family ? family->listWord : "") + (l.checkOff ? "Physical Inventory  ( " : "Site Inventory  ( ") +
           l.orgLicence + "-" + l.site + " )";
}

namespace {

// Total, count and spins build up over the whole listing and are not reset at a page break, so
// each "Sub-Total:" covers all rows so far, not just its own page. One object therefore serves one
// run.
class OnSitePrinter {
public:
    OnSitePrinter(app::ReportPageFrame& f, const OnSiteListing& l) : page_(f, DealListMember::OnSite), f_(f), l_(l) {}

    void run() {
        heading();
        for (std::size_t i = 0; i < l_.rows.size(); ++i) {
            row(l_.rows[i]);
            f_.down(page_.rowStep());
            if (page_.breakDue(i + 1 < l_.rows.size())) pageBreak();
        }
        totals("Site Total:", 43);
        // The signature and foot of the last page stand at a fixed height below the limit, however
        // few rows the page holds.
        f_.setY(page_.limit() + page_.rowStep());
        signature();
        f_.down(page_.rowStep());
        page_.foot(f_.y());
    }

private:
    void heading() {
        page_.firstLine("Minnesota Lawful Gambling", true, onSiteTitle(l_));
        page_.organizationLine(l_.orgName,
                               "(Substitute LG846)           As of " + l_.asOf.toString() + "  12:01am");
        f_.lines(1);
        // As of 12:01am on the 1st, the stock is that of the month just ended: 1 March prints
        // "February Month End".
        if (l_.asOf.day() == 1)
            f_.textAt(page_.headingX() + 20 * f_.C(), previousMonthName(l_.asOf) + " Month End");
        f_.text(0, "Site: " + core::trimmed(l_.siteName));
        std::vector<ColumnHead> heads = {{0, "ID-Form/Part#"}, {17, "Game Name"}, {37, "($)"}, {42, "Serial #"}};
        // Inserted between "Serial #" and "Cost" to keep the captions in column order. The other
        // columns do not move, so a listing without boxes has a gap here.
        if (l_.checkOff) heads.push_back({51, "OK?", true});
        heads.insert(heads.end(), {{57, "Cost"}, {64, "Received"}, {73, "Invoice  #"}, {81, "Dist.Lic"}});
        std::vector<Underline> lines = {{0, 16}, {17, 39}, {42, 49}};
        if (l_.checkOff) lines.push_back({51, 54});
        lines.insert(lines.end(), {{56, 61}, {63, 71}, {73, 80}, {81, 87}});
        page_.columnHeads(page_.rowStep() - page_.halfLine(), heads, lines);
    }

    void row(const data::WayOutRecord& r) {
        // Every row counts towards the total, move records included.
        total_ += r.GAME_COST;
        ++count_;
        f_.text(0, r.MANF_FORM);
        // The lookup may be left unset; calling an empty std::function would throw, so it is
        // tested first, and the row then prints as having no game.
        const std::optional<data::GameInfoRecord> game = l_.game ? l_.game(r.MANF_FORM) : std::nullopt;
        f_.text(17, game ? game->GAME_NAME : "No Game Info.Found");
        if (game) f_.text(36, core::formatPrecision(game->PRICE_PLAY, 4, 2));
        const bool move = listedAs(r.GAME_TYPE, l_.familyCode) == ListedAs::Move;
        const std::string serial = move ? movedSerial(r) : r.SERIAL_NUM;
        f_.text(42, serial);
        if (l_.checkOff) {
            if (core::leadingChars(r.MANF_FORM, 7) == "JM-PT30" && r.UNSOLD_TIC != 0) {
                f_.text(51, "[   ]*");
                // Divided row by row, dropping the remainder: two rows of 45 unsold add 1 + 1 = 2
                // spins, not 3.
                spins_ += r.UNSOLD_TIC / 30;
                footnote_ = true;
            } else {
                f_.text(51, "[   ]");
            }
        }
        f_.text(57, core::formatPrecision(r.GAME_COST, 6, 2));
        f_.text(63, r.DATE_SITE.toString());
        if (move) {
            // For a move, the invoice and distributor come from the deal record found by the moved
            // serial, not from the move record's own fields.
            const std::optional<data::DealInfoRecord> deal = l_.dealOf ? l_.dealOf(serial) : std::nullopt;
            f_.text(73, deal ? deal->INVOICE : "No Invoice");
            if (deal) f_.text(82, deal->DIST_LIC);
        } else {
            f_.text(73, r.INVOICE);
            f_.text(82, r.DIST_LIC);
        }
    }

    // The running total and count on the current line, and the spin footnote a line lower.
    void totals(const char* label, int labelColumn) {
        f_.text(labelColumn, label);
        f_.text(57, core::formatPrecision(total_, 7, 2));
        f_.text(66, "Count:");
        f_.text(73, std::to_string(count_));
        if (footnote_) {
            f_.down(f_.L());
            f_.text(54, "* with " + std::to_string(spins_) + " unsold spins remaining.");
            // Steps back up to the totals line, so that pageBreak places the signature and foot at
            // the same distance with or without the footnote.
            f_.down(-f_.L());
        }
    }

    void signature() {
        // Without check-off boxes nothing is drawn, but the callers still step down, so the foot
        // keeps its place.
        if (l_.checkOff) f_.text(0, "Signature _______________________________ Date ___________");
    }

    void pageBreak() {
        f_.text(0, "Continued ...");
        totals("Sub-Total:", 44);
        f_.down(page_.rowStep());
        signature();
        f_.down(page_.rowStep());
        // Drawn before nextPage so that it carries the number of the page being left.
        page_.foot(f_.y());
        page_.nextPage();
        heading();
    }

    DealListPage page_;
    app::ReportPageFrame& f_;
    const OnSiteListing& l_;
    core::Amount total_;
    int count_ = 0;
    std::int64_t spins_ = 0;
    // Kept apart from spins_, which can stay 0 when a starred row has fewer than 30 unsold.
    bool footnote_ = false;
};

}  // namespace

// A new printer for each call starts the sums at zero and the page number at 1, also when listings
// share a document.
void printOnSiteListing(app::ReportPageFrame& f, const OnSiteListing& l) { OnSitePrinter(f, l).run(); }

// ---- the perpetual and changes member ----

std::string changesTitle(const ChangesListing& l) {
    const InventoryFamily* family = inventoryFamilyOf(l.familyCode);
    return std::string(family ? family->changesWord : "") + (l.changes ? "Inventory Changes " : "Perpetual Inventory ") +
           "( " + l.orgLicence + "-" + l.site + " )";
}

namespace {

// Adds nothing up itself: the summary prints the category totals handed over in the listing, so
// the caller must work them out for the same site and period as the rows.
class ChangesPrinter {
public:
    ChangesPrinter(app::ReportPageFrame& f, const ChangesListing& l) : page_(f, DealListMember::Changes), f_(f), l_(l) {}

    void run() {
        heading();
        for (std::size_t i = 0; i < l_.rows.size(); ++i) {
            row(l_.rows[i]);
            f_.down(page_.rowStep());
            if (page_.breakDue(i + 1 < l_.rows.size())) {
                f_.text(0, "Continued....");
                f_.down(2 * page_.rowStep());
                page_.foot(f_.y());
                page_.nextPage();
                heading();
            }
        }
        // Only the label is bold; totals() starts on the same line, at column 14.
        page_.bold(true);
        f_.text(0, "Site Summary");
        page_.bold(false);
        totals();
        // The last row may end beyond the limit, as no break follows it. With L = 50 it ends at
        // most 99 pixels below, the second summary line at most 199, and the foot at 300 stays
        // clear of both.
        page_.foot(page_.limit() + 3 * page_.rowStep());
    }

private:
    // The end date itself is outside the period: with an end of 1 February, 31 January is printed
    // and 1 February is not.
    bool before(core::Date d) const { return d < l_.to; }
    static bool set(core::Date d) { return d.isSet(); }

    void heading() {
        page_.firstLine("Minnesota Lawful Gambling", true, changesTitle(l_));
        const std::string from = l_.from.toString(), to = l_.to.toString();
        page_.organizationLine(l_.orgName, l_.changes ? "Activity from  " + from + "  to  " + to
                                                      : "(Substitute LG844)   from " + from + "  to  " + to);
        f_.lines(1);
        f_.text(0, "Site: " + core::trimmed(l_.siteName));
        if (l_.changes) {
            // "Unsold" stands a line above "Plays".
            f_.down(page_.rowStep() - f_.L());
            f_.text(54, "Unsold");
            // Half of the row step was already taken for "Unsold", so L here completes it and both
            // variants have headings of equal height.
            page_.columnHeads(f_.L(),
                              {{0, "Received"}, {9, "Game Name"}, {19, "Serial #"}, {29, "Cost"}, {35, "Opened"},
                               {45, "Closed"}, {55, "Plays"}, {62, "Prizes"}, {70, "Deposit"}, {80, "Date"}},
                              {{0, 8}, {9, 18}, {19, 27}, {28, 33}, {34, 42}, {44, 52}, {54, 59}, {60, 67}, {69, 76}, {78, 86}});
        } else {
            page_.columnHeads(page_.rowStep(),
                              {{0, "Received"}, {9, "Dist"}, {14, "Invoice  #"}, {22, "ID-Form/Part#"}, {40, "Game Name"},
                               {50, "Serial #"}, {60, "Cost"}, {68, "Opened"}, {79, "Closed"}},
                              {{0, 8}, {9, 13}, {14, 21}, {22, 39}, {40, 49}, {50, 57}, {59, 64}, {67, 75}, {78, 86}});
        }
    }

    void boldText(int column, const std::string& text) {
        page_.bold(true);
        f_.text(column, text);
        page_.bold(false);
    }

    void row(const data::WayOutRecord& r) {
        // Empty when the code is not listed in this family; the comparisons below are then all
        // false, and the row prints without dates or a note.
        const std::optional<ListedAs> as = listedAs(r.GAME_TYPE, l_.familyCode);
        const bool move = as == ListedAs::Move;
        const std::string serial = move ? movedSerial(r) : r.SERIAL_NUM;
        const std::optional<data::GameInfoRecord> game = l_.game ? l_.game(r.MANF_FORM) : std::nullopt;
        const std::string nick = game ? game->NICK_NAME : "No Game";
        const int c = l_.changes ? 0 : 1;  // column set: changes, perpetual
        f_.text(0, r.DATE_SITE.toString());
        if (l_.changes) {
            f_.text(9, nick);
        } else {
            // Looked up for moves alone; a moved serial with no deal record prints "None" in both
            // columns.
            const std::optional<data::DealInfoRecord> deal =
                move && l_.dealOf ? l_.dealOf(serial) : std::optional<data::DealInfoRecord>{};
            f_.text(9, move ? (deal ? deal->DIST_LIC : "None") : r.DIST_LIC);
            f_.text(14, move ? (deal ? deal->INVOICE : "None") : r.INVOICE);
            f_.text(22, r.MANF_FORM);
            f_.text(40, nick);
        }
        static constexpr int kSerial[] = {19, 50}, kCost[] = {29, 60}, kOpened[] = {34, 67}, kNote[] = {35, 68},
                             kClosed[] = {44, 78};
        f_.text(kSerial[c], serial);
        f_.text(kCost[c], core::formatPrecision(r.GAME_COST, 6, 2));
        if (as == ListedAs::Deal) {
            if (set(r.DATE_OPEN) && before(r.DATE_OPEN)) f_.text(kOpened[c], r.DATE_OPEN.toString());
            // A later closing is left out so the listing shows the state at the end of the period.
            // With an end of 1 February, a deal opened 20 January and closed 3 February prints its
            // opening and an empty closing.
            if (set(r.DATE_CLOSE) && before(r.DATE_CLOSE)) {
                f_.text(kClosed[c], r.DATE_CLOSE.toString());
                if (l_.changes) {
                    f_.textRight(59, std::to_string(r.UNSOLD_TIC));
                    f_.text(61, core::formatPrecision(r.TAX_PRIZES, 8, 2));
                    if (before(r.DATE_DEPOS)) {
                        f_.textRight(77, core::formatPrecision(r.AMOUNT_DEP, 8, 2));
                        f_.text(78, r.DATE_DEPOS.toString());
                    }
                }
            }
        } else if (move && before(r.DATE_CLOSE)) {
            // The note starts in the "Opened" column and may run on into "Closed", since a move or
            // return prints neither date there. In a move record DIST_LIC is used as the place the
            // deal went to.
            boldText(kNote[c], "To " + r.DIST_LIC + " on " + r.DATE_CLOSE.toString());
        } else if (as == ListedAs::Returned && before(r.DATE_CLOSE)) {
            boldText(kNote[c], "Returned  " + r.DATE_CLOSE.toString());
        }
    }

    std::string amount(Category c) const {
        // The Category value is the index into totals, so the order of the enumeration and of the
        // array must agree.
        const CategoryTotal& t = l_.totals[static_cast<std::size_t>(c)];
        return core::formatPrecision(t.amount, 7, 2) + " (" + std::to_string(t.count) + ")";
    }
    bool zero(Category c) const { return l_.totals[static_cast<std::size_t>(c)].amount.isZero(); }

    void totals() {
        f_.text(14, "Beginning:");
        f_.text(24, amount(Category::Beginning));
        f_.text(40, "Used:");
        f_.text(47, amount(Category::Used));
        f_.text(60, "Returned:");
        // A zero amount is shorter and starts two columns further right, at 72 instead of 70;
        // "Moved:" does likewise. The amount decides this, not the count.
        f_.text(zero(Category::Returned) ? 72 : 70, amount(Category::Returned));
        f_.down(page_.rowStep());
        f_.text(14, "Added:");
        f_.text(24, amount(Category::Added));
        f_.text(40, "Moved:");
        f_.text(zero(Category::Moved) ? 49 : 47, amount(Category::Moved));
        f_.text(60, "Ending:");
        f_.text(70, amount(Category::Ending));
    }

    DealListPage page_;
    app::ReportPageFrame& f_;
    const ChangesListing& l_;
};

}  // namespace

void printChangesListing(app::ReportPageFrame& f, const ChangesListing& l) { ChangesPrinter(f, l).run(); }

}  // namespace invreports
