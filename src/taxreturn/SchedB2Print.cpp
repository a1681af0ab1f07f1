// The printed Schedule B2: the State's "Schedule B2 -- Lawful Gambling Report of Barcoded Games" as a
// substitute form, landscape, 15 games a page, each page with the form's heading, a previous-page
// line, the numbered game lines and the total line forty lines below the top (lower only when the
// heading has pushed the fifteenth game line down to it).
//
// The grid: a line is Line6 (a sixth of an inch), a column CharW (a twelfth); the frame's top is two
// lines and its left four columns, both moved by the settings' offsets. Small offsets given in
// printer pixels are added without scaling, as the form was laid out.
//
// Right-aligned amounts end at their column edge; a negative amount in parentheses ends one column
// further right so its digits stay aligned; some columns put a blank in front of a long figure.

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <tuple>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"

using namespace taxreturn;
using ui::textOf;

namespace {

namespace WAYOUT = data::WAYOUT;
namespace SITEINFO = data::SITEINFO;
namespace DEALINFO = data::DEALINFO;

constexpr const char* kMarkFundLossName = "THE MARKING OF THE PRINTED DEALS AS FUND LOSS";
constexpr const char* kMarkDestroyedName = "THE MARKING OF THE PRINTED DEALS AS DESTROYED";

// The page count, the row loop and the numbering of blank lines all use this value, so "of" in the
// heading matches the pages drawn.
constexpr int kLinesPerPage = 15;
constexpr const char* kAllSitesComplete = "PRINTER INFORMATION, ALL SITES, COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
// The part after the semicolon formats negative amounts: 12.5 prints as 12.50 and -12.5 as
// (12.50).
constexpr const char* kParenPattern = "#######0.00;(######0.00)";

// The eight figures of a game line, in the form's column order.
using Sums = std::array<core::Amount, 8>;

// The order is a contract: printAmounts picks edges by index, and the headings letter the same
// eight columns E to L.
Sums figuresOf(const B2DealFigures& f) {
    return {f.idealGross, f.idealPrizes, f.unsold, f.gross, f.prizesPaid, f.net, f.deposit, f.longShort};
}

app::FrameLayout b2Layout() {
    app::FrameLayout l;
    l.topHalfLines = 4;  // two lines
    l.leftColumns = 4;
    l.copies = 1;
    l.orientation = print::Orientation::Landscape;
    return l;
}

std::string monthDay(core::Date d) { return d.toString().substr(0, 5); }

// One form being drawn.
class B2Page {
public:
    // Line height and column width are read once. The vertical position stays in the frame, so
    // text lands at the same height until down or setY moves it.
    B2Page(app::ReportPageFrame& f) : f_(f), p_(f.printer()), L(f.L()), C(f.C()), half(f.C() / 2) {}

    void font(const char* name, int size, unsigned style = print::fsNone) { p_.setFont(print::Font{name, size, style}); }
    void at(int xPixel, const std::string& s) { p_.textOut(xPixel, f_.y(), s); }
    // The nudge is in printer pixels, for headings that sit half a column off the grid.
    void col(int c, const std::string& s, int nudge = 0) { at(f_.x(c) + nudge, s); }
    // A right-aligned amount ending at column e (see the file comment).
    void amount(int e, std::string s, int blankOver = 0) {
        // Text starts as many columns left of the edge as it has characters. At edge 96, "12.50"
        // starts at column 91. "(12.50)" has seven characters but counts as six, so it starts at
        // 90 and its closing parenthesis falls past the edge. With blankOver 5, "120.00" gains a
        // blank and starts one column earlier; 0 turns that off.
        if (blankOver > 0 && app::charCount(s) > blankOver) s = " " + s;
        int w = app::charCount(s);
        if (!s.empty() && s.back() == ')') --w;
        at(f_.x(e) - w * C, s);
    }
    void rule(int x1, int x2) {
        p_.setPenWidth(3);
        p_.line(x1, f_.y(), x2, f_.y());
    }
    // Takes its own start and end heights and leaves the current position alone, so verticals can
    // be drawn upward once the text beside them is printed.
    void vrule(int x, int y1, int y2) {
        p_.setPenWidth(3);
        p_.line(x, y1, x, y2);
    }
    int x(int c) const { return f_.x(c); }
    int y() const { return f_.y(); }
    void down(int px) { f_.down(px); }
    void setY(int y) { f_.setY(y); }

    app::ReportPageFrame& f_;
    print::Printer& p_;
    const int L, C, half;
};

std::string fixed2(core::Amount a) { return core::formatFixed(a, 2); }
std::string paren(core::Amount a) { return core::formatNumber(a, kParenPattern); }

// The eight amounts of a line at the game-line edges; `totalLine` uses the total line's edges.
void printAmounts(B2Page& pg, const Sums& s, bool totalLine) {
    // Only column G differs between the two kinds of line: its edge is 66 with a blank over five
    // characters on a game line, 67 with a blank over six on the total line. "120.00" therefore
    // gains a blank on a game line but not in the total.
    pg.amount(49, fixed2(s[0]));
    pg.amount(58, fixed2(s[1]));
    if (totalLine) pg.amount(67, fixed2(s[2]), 6);
    else pg.amount(66, fixed2(s[2]), 5);
    pg.amount(77, fixed2(s[3]));
    pg.amount(87, fixed2(s[4]));
    // Net, deposit and long/short print a negative amount in parentheses; the columns before them
    // use the plain format.
    pg.amount(96, paren(s[5]));
    pg.amount(105, paren(s[6]));
    pg.amount(113, paren(s[7]), 5);
}

}  // namespace

// Draws one site's form from WAYOUT, computing each row's figures from the row and its game. The
// frame is already on a fresh page when this starts, and the carried sums are local, so each site
// begins at page 1 with zero brought forward.
void TSchedB2Frm::printList(app::ReportPageFrame& frame, std::vector<std::pair<std::string, std::string>>& printed) {
    B2Page pg(frame);
    const int L = pg.L, C = pg.C, half = pg.half;
    const int count = result_.count;
    // Rounds up: 30 deals give 44 / 15 = 2 pages and 31 give 45 / 15 = 3. An empty list still
    // prints one page.
    const int pages = count == 0 ? 1 : (count + kLinesPerPage - 1) / kLinesPerPage;
    const bool counts = saveAsCounts();
    // The heading is ticked from the marks set by the "Save As" handlers, and only when the list
    // is one whose boxes count.
    const bool marked = counts && (markReported_ || markDestroyed_);
    const std::string monthName = core::Date::monthName(month_);
    const std::string siteName = textOf(NowName);
    const std::string site = textOf(NowSite);
    const int family = b2Family(mGameType);
    // Periods beginning before 1 July 2015 get the wording that mentions the Barcode Sheet.
    const bool before2015 = mThisMon1st < core::Date::fromYmd(2015, 7, 1);
    const std::string orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    int page = 1;
    Sums pageSums{}, carried{};

    // Laid out from the top by relative steps, so changing one step moves everything below it,
    // including the game lines. It reads page when called, so page must be raised before the next
    // heading.
    const auto heading = [&] {
        pg.setY(frame.top());
        // 1
        pg.font("Times New Roman", 12, print::fsBold);
        pg.col(0, "MINNESOTA REVENUE");
        pg.font("Arial", 12, print::fsBold);
        pg.col(115, "B2");
        pg.font("Times New Roman", 11, print::fsBold);
        // Both notes share one place, so a list by initials shows the initials even when it covers
        // several months.
        if (mUseID) pg.col(73, "For " + mID);
        else if (mForMonths > 1)
            pg.col(73, "For " + std::to_string(mForMonths) + " months from " + monthName + " " + std::to_string(year_));
        // 2
        pg.down(L + L / 2);
        pg.font("Arial", 15, print::fsBold);
        pg.col(0, "Schedule B2 -- Lawful Gambling Report of Barcoded Games");
        pg.font("Times New Roman", 11, print::fsBold);
        if (counts && !textOf(B2NOTE).empty()) pg.col(73, textOf(B2NOTE));
        // 3
        pg.down(L + L / 2 + 34);
        pg.rule(pg.x(88) + half, pg.x(120));
        pg.vrule(pg.x(88) + half, pg.y(), pg.y() + 2 * L + 34);
        pg.vrule(pg.x(105) + half, pg.y(), pg.y() + 2 * L + 34);
        // 4
        pg.down(-6);
        pg.font("Times New Roman", 9);
        if (before2015)
            pg.col(0, "Attach barcode labels to the Barcode Sheet in the same order as the games are reported on "
                      "Schedule B2.");
        // 5
        pg.down(20);
        pg.col(91, "Federal ID Number");
        pg.col(107, "Minnesota Tax ID");
        // 6
        pg.down(L - 6);
        pg.col(0, before2015 ? "Use a separate Schedule B2 and Barcode Sheets for each game type and operation for each site."
                             : "Use a separate Schedule B2 for each game type and operation for each site.");
        pg.down(6);
        pg.font("Times New Roman", 11);
        pg.col(93, fedID_);
        pg.col(109, mnTaxID_);
        // 7
        pg.down(L + 24);
        pg.rule(pg.x(0), pg.x(120));
        pg.down(10);
        pg.font("Times New Roman", 9);
        pg.col(0, "Name of Gambling Site");
        pg.col(61, "License Number");
        pg.col(75, "Site Permit Number", -half);
        pg.col(89, "Month/Year Reported", half);
        pg.col(106, "Page", half);
        // 8
        pg.down(L);
        pg.font("Times New Roman", 11);
        pg.col(0, siteName);
        // With no site name the license number, permit number and month are left blank too; the
        // page number still prints.
        if (!siteName.empty()) {
            pg.col(64, orgLic);
            pg.col(79, site);
            pg.col(90, monthName + "/" + std::to_string(year_), half);
        }
        pg.col(110, std::to_string(page) + "  of   " + std::to_string(pages));
        // 9
        pg.down(L + 34);
        pg.rule(pg.x(0), pg.x(120));
        // The column separators are drawn after the row's text, reaching back up from the rule
        // just made.
        for (int c : {60, 73, 89, 106}) pg.vrule(pg.x(c) - half, pg.y() - 2 * L - 34, pg.y());
        // 10
        pg.down(10);
        pg.font("Times New Roman", 9);
        pg.col(0, "Type of operation:");
        pg.font("Times New Roman", 10);
        static const char* const operation[] = {
            "[x] Booth        [  ] Bar-Op      [  ] Pulltab dispenser(s)",
            "[  ] Booth      [x] Bar-Op      [  ] Pulltab dispenser(s)",
            "[  ] Booth       [  ] Bar-Op      [x] Pulltab Dispenser(s)",
            "[  ] Booth       [  ] Bar-Op      [  ] Pulltab Dispenser(s)",
        };
        // The index is kept within the four texts. Choice 3, any operation, ticks no box.
        pg.col(12, operation[std::clamp(mPlayedIn, 0, 3)]);
        pg.font("Times New Roman", 9);
        pg.col(60, "These games were (check one)");
        // 11
        pg.down(L + L / 2);
        pg.col(61, marked ? "[  ] Played" : "[x] Played");
        if (marked && markReported_)
            pg.col(70, "[  ] Missing    [X] Reported as     [  ] Destroyed with      [  ] Fund loss games");
        else if (marked && markDestroyed_)
            pg.col(70, "[  ] Missing    [  ] Reported as     [X] Destroyed with      [  ] Fund loss games");
        else
            pg.col(70, "[  ] Missing    [  ] Reported as     [  ] Destroyed with      [  ] Fund loss games");
        pg.down(L);
        pg.col(61, "                        [  ] Defective ");
        pg.col(81, "fund loss               Revenue approval       Destroyed by Revenue");
        // 12
        pg.down(L / 4);
        pg.col(0, "Type of games:");
        pg.font("Times New Roman", 10);
        static const char* const games[] = {
            "[x] Pulltabs   [  ] Paddletickets   [  ] Tipboards   [  ] Raffle Boards ",
            "[  ] Pulltabs  [  ] Paddletickets   [x] Tipboards   [  ] Raffle Boards ",
            "[  ] Pulltabs  [x] Paddle Tickets   [  ] Tipboards  [  ] Raffle Boards  ",
            "[  ] Pulltabs  [  ] Paddle Tickets  [  ] Tipboards  [  ] Raffle Boards ",
            "[  ] Pulltabs  [  ] Paddle Tickets  [  ] Tipboards  [x] Raffle Boards  ",
        };
        // A progressive list ticks nothing in this row, as its box is on the line below. Family -1
        // prints no row at all, which also keeps the index valid. Sports boards use the fourth
        // text, without a tick, because they have their own box further down.
        if (progressive_) pg.col(12, "[  ] Pulltabs  [  ] Paddletickets   [  ] Tipboards  [  ] Raffle Boards");
        else if (family >= 0) pg.col(12, games[family]);
        // 13
        pg.down(L + L / 2);
        pg.col(12, family == 3 ? "[x] Sports Boards" : "[  ] Sports Boards");
        pg.col(25, progressive_ && family == 0 ? "[  ] Progressive Tipboards [x] Progressive Pulltabs"
                                               : "[  ] Progressive Tipboards [  ] Progressive Pulltabs");
        // 14
        pg.down(L + L / 2);
        pg.rule(pg.x(0), pg.x(120));
        pg.vrule(pg.x(60) - half, pg.y() - 4 * L - 10, pg.y());
        // 15
        pg.down(L / 2);
        pg.font("Arial", 9, print::fsBold);
        pg.col(2, "A      B");
        for (auto [c, s, nudge] : {std::tuple{28, "C", 0}, {36, "D", 0}, {45, "E", -half}, {53, "F", 0},
                                   {63, "G", -half}, {73, "H", 0}, {82, "I", 0}, {91, "J", 0}, {100, "K", 0},
                                   {108, "L", 0}, {116, "M", 0}})
            pg.col(c, s, nudge);
        // 16: a rule broken by blanks where the form's columns are
        const auto brokenRule = [&] {
            pg.rule(pg.x(0), pg.x(120));
            pg.down(-10);
            for (int c : {23, 33, 40, 48, 57, 67, 77, 78, 87, 96, 105, 112}) pg.col(c, "   ");
            pg.down(10);
        };
        pg.down(L);
        pg.font("Times New Roman", 10);
        brokenRule();
        // 17
        pg.down(L / 2);
        for (auto [c, s, nudge] : {std::tuple{2, "Manufacturer", 0}, {26, "Game", 0}, {36, "Date", -half},
                                   {43, "Ideal", 0}, {52, "Ideal", 0}, {60, "Unsold", 0}, {71, "Gross", 0},
                                   {81, "Prizes", 0}, {91, "Net", -half}, {99, "Cash", 0}, {107, "Long", 0},
                                   {115, "Date", 0}})
            pg.col(c, s, nudge);
        pg.down(L);
        for (auto [c, s, nudge] : {std::tuple{2, useNames_ ? "Game Name" : "ID   Part#", 0}, {26, "Serial #", 0},
                                   {35, "In-Play", 0}, {43, "Gross", 0}, {52, "Prizes", 0}, {60, "Value", half},
                                   {70, "Receipts", 0}, {81, "Paid", 0}, {89, "Receipts", 0}, {98, "Deposit", 0},
                                   {107, "(Short)", 0}, {113, "Removed", half}})
            pg.col(c, s, nudge);
        // 18
        pg.down(L);
        brokenRule();
        pg.down(L / 2);
    };

    // Prints the sums totalLine left in carried, so on the first page of a site it is a row of
    // zeros.
    const auto previousLine = [&] {
        pg.font("Times New Roman", 10);
        pg.col(2, "Total from previous page, if any ...");
        printAmounts(pg, carried, false);
        pg.down(L);
    };

    // Adds this page to what was brought forward and keeps the result for the next page. If page 1
    // sums to 100.00 and page 2 to 40.00, page 2 shows 100.00 at its top and 140.00 at its bottom.
    // It must run exactly once a page, after the rows and before the next previousLine.
    const auto totalLine = [&] {
        Sums running;
        for (std::size_t i = 0; i < running.size(); ++i) running[i] = carried[i] + pageSums[i];
        // Forty lines below the top, or lower when the heading has pushed the fifteenth game line
        // down to there: every game line stays readable above the totals.
        pg.setY(std::max(frame.top() + 40 * L, pg.y()));
        pg.font("Times New Roman", 10);
        pg.col(32, "Columns", -half);
        pg.font("Arial", 9, print::fsBold);
        for (auto [c, s, nudge] : {std::tuple{46, "E", -half}, {55, "F", 0}, {63, "G", half}, {73, "H", half},
                                   {84, "I", -half}, {93, "J", 0}, {101, "K", 0}, {109, "L", 0}})
            pg.col(c, s, nudge);
        pg.down(L + L / 2);
        pg.font("Arial", 11, print::fsBold);
        pg.col(0, "16");
        pg.font("Times New Roman", 11);
        pg.col(3, "Total (to G1/LG100A) or to next page . . . . . . .");
        printAmounts(pg, running, true);
        carried = running;
        pg.down(L + L / 2);
        std::string mark = "Qvd 01/16";
        if (printDate_) mark += "    (Printed " + core::Date::today().toString() + ")";
        pg.col(0, mark);
    };

    dbf::Table& way = dm_.WayOut;
    if (!way.active()) way.open();
    // Reads the rows in the index order WAYHERE from the first one, wherever the user had left the
    // grid.
    way.setIndexName("WAYHERE");
    way.first();
    int done = 0;
    heading();
    previousLine();
    for (;;) {
        pageSums = {};
        int line = 0;
        // The count from the selection bounds the loop along with the end of the table, so the
        // rows printed cannot outrun the page count in the heading.
        while (!way.eof() && done < count && line < kLinesPerPage) {
            const data::WayOutRecord row = data::WayOutRecord::read(way);
            const auto game = locateGame(dm_.GameInfo, row.MANF_FORM);
            const Sums s = figuresOf(b2Figures(row, game));
            for (std::size_t i = 0; i < s.size(); ++i) pageSums[i] += s[i];
            ++line;
            ++done;
            pg.font("Arial", 10, print::fsBold);
            pg.col(0, std::to_string(line), line < 10 ? half : 0);
            pg.font("Times New Roman", 11);
            // The game's name is used only when names were chosen and the game is on file;
            // otherwise the form key identifies the line. The text is cut to 23 characters to
            // leave room for the serial number, which ends at column 33.
            std::string name = core::upperCase(useNames_ && game ? game->GAME_NAME : row.MANF_FORM);
            pg.col(2, core::leadingChars(name, 23), half);
            pg.amount(33, core::trimmed(row.SERIAL_NUM));
            pg.col(35, monthDay(row.DATE_OPEN));
            printAmounts(pg, s, false);
            pg.col(115, row.DATE_CLOSE.isNull() || row.DATE_CLOSE.isEmpty() ? "Open" : monthDay(row.DATE_CLOSE));
            // Collected while drawing, but acted on only by markPrinted, once the caller knows the
            // document went out.
            printed.emplace_back(row.SERIAL_NUM, row.MANF_FORM);
            pg.down(L + L / 2);
            way.next();
        }
        // Numbers the unused lines: after four deals it writes 5 to 15, and after a full page it
        // starts at 16 and writes none.
        for (++line; line <= kLinesPerPage; ++line) {
            pg.font("Arial", 10, print::fsBold);
            pg.col(0, std::to_string(line), line < 10 ? half : 0);
            pg.down(L + L / 2);
        }
        // Tested before a new page is begun, so exactly 15 or 30 deals do not produce an extra
        // empty page.
        if (way.eof() || done >= count) break;
        // The page must be closed with its totals before newPage, and the sums it carries are what
        // previousLine prints after the new heading.
        totalLine();
        frame.newPage();
        ++page;
        heading();
        previousLine();
    }
    // The last page's total is the site's total, since it includes everything carried forward.
    totalLine();
    (void)C;
}

// Writes the chosen type into DEALINFO for the deals just printed. Nothing is written unless the
// list is one by initials of pull-tabs, some deal was printed and a box is checked.
void TSchedB2Frm::markPrinted(const std::vector<std::pair<std::string, std::string>>& printed) {
    if (!saveAsCounts() || printed.empty()) return;
    int type = 0;
    if (SaveAsFundLoss->isChecked()) type = 18;
    else if (SaveAsDestroyed->isChecked()) type = 19;
    if (type == 0) return;
    // Every printed deal takes the type, or none does: one save.
    dbf::Table& deals = dm_.DealInfo;
    const std::string failed = data::saveWhole(dm_, type == 18 ? kMarkFundLossName : kMarkDestroyedName, [&] {
        // A filter still set on DEALINFO could hide a printed deal from the lookup, so it is
        // removed first.
        deals.setFiltered(false);
        dm_.SafeOpenTable(deals);
        for (const auto& [serial, form] : printed) {
            // Serial and form together identify the deal. A pair no longer on file is skipped and
            // does not make the save fail.
            if (!deals.locate(std::vector<std::string>{"SERIAL_NUM", "MANF_FORM"}, {serial, form})) continue;
            data::RecordEdit edit(deals, data::RecordEdit::Edit);
            DEALINFO::GAME_TYPE.set(deals, type);
            edit.post();
        }
        deals.close();
    });
    // An empty text means the save went through; otherwise it is the message to show.
    if (!failed.empty()) msg(failed, ui::MsgKind::Error);
}

// The list of printed deals is filled while the frame draws, and is used only when run reports the
// document as sent. In a printing run over all sites the completion message is held back, so it
// does not stop the run after each site.
void TSchedB2Frm::PrintThisBtnClick() {
    std::vector<std::pair<std::string, std::string>> printed;
    const bool sent = app::ReportPageFrame::run(
        reg_, b2Layout(), [&](app::ReportPageFrame& f) { printList(f, printed); }, {}, "");
    if (!sent) return;
    markPrinted(printed);
    if (!allSites_ || !print_) msg(app::kPrintComplete);
}

// Starts at the site SITEINFO is already on and goes forward through the active ones. With
// checkPrint_ each site is a document of its own, printed and marked by PrintThisBtnClick.
// Otherwise the sites share one document, opened at the first site that has deals, and their deals
// are marked together at the end.
void TSchedB2Frm::PrintAllSites() {
    dbf::Table& sites = dm_.SiteInfo;
    std::unique_ptr<app::ReportPageFrame> frame;  // one document for every site when not stopping
    std::vector<std::pair<std::string, std::string>> printed;
    try {
        while (sites.active() && !sites.eof()) {
            // Sets the site before GetDeals, which selects by mTestSite.
            setSiteFromRecord(false);
            GetDeals();
            showListControls(true);
            if (!result_.empty()) {
                if (showPrintingSite) showPrintingSite(mTestSite);
                if (checkPrint_) {
                    PrintThisBtnClick();
                } else {
                    if (!frame) {
                        frame = app::ReportPageFrame::open(reg_, b2Layout());
                        if (frame) frame->begin();
                    } else {
                        // Later sites continue the open document on a new page; begin has already
                        // supplied the first one.
                        frame->newPage();
                    }
                    if (frame) printList(*frame, printed);
                }
            } else {
                // With a showPrintingSite callback set, empty sites are passed over without a
                // message that would wait for an answer.
                if (!showPrintingSite) msg(noClosedDealsMessage(mGameType, mTestSite));
            }
            // Steps past the current site first and stops at the next active one; running off the
            // end also ends the outer loop.
            for (sites.next(); !sites.eof(); sites.next())
                if (SITEINFO::SITE_ACT.get(sites)) break;
        }
        // The document is ended before any deal is marked, so an error raised here still reaches
        // the handler below and leaves the shared document's deals unmarked.
        if (frame) frame->end();
    } catch (const print::Error& e) {
        // The return skips markPrinted, so the deals collected for the shared document keep their
        // type.
        frame.reset();
        msg(std::string("NOTHING WAS PRINTED.\n\r") + e.what(), ui::MsgKind::Error);
        return;
    }
    // With checkPrint_ no shared frame exists, and each site's deals were already marked by its
    // own print.
    if (frame) markPrinted(printed);
    if (reg_.SchedBFrm && reg_.SchedBFrm->mFromMain) msg(kAllSitesComplete);
}
