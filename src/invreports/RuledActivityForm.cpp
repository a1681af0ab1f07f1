/*
 * Prints deals on one of two ruled forms, an activity report or a site inventory log, and rules
 * the rest of the last page with empty rows. printRuledForm prints the first heading, registers it
 * with the frame, then fills page after page with two text lines and a rule per row, the same
 * height whether a deal stands there or not. ruledLine draws the rules in pieces for headings and
 * rows alike. The column numbers of heads, gaps and row texts have to be changed together.
 */
#include "invreports/RuledActivityForm.h"

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "inventory/DealEditor.h"
#include "invreports/ActivityDealSource.h"

namespace invreports {

namespace {

constexpr int kRulePen = 4;
// The columns where a rule is interrupted, in rising order, as ruledLine walks them from left to
// right.
const std::vector<int> kGaps = {5, 15, 29, 39, 48, 56, 66, 76};

// The log leaves columns 49 to 68 without a rule, where the report has its plays and prizes.
void rowRule(app::ReportPageFrame& f, RuledMember m) {
    if (m == RuledMember::Report) ruledLine(f, {{0, 86}}, kGaps, f.L());
    else ruledLine(f, {{0, 49}, {68, 86}}, kGaps, f.L());
}

void reportHeading(app::ReportPageFrame& f, const RuledFormTexts& t) {
    const std::string title = "Site Activity Report";
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(81, title);
    // Start of the right-aligned title, reused so that lines under it begin at the same place. The
    // width is that of the current font, so bold must be set before this runs.
    const int titleX = f.x(81) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.text(40, ActivityDealSource::reportLabel(t.familyBase));
    f.textAt(titleX, "for " + t.orgLic);
    f.lines(2);
    f.text(0, t.orgName);
    f.lines(1);
    if (t.source == ActivityDealSource::FromInvoice) f.text(0, "Invoice: " + t.distLic + "/" + t.invoice);
    if (!t.siteName.empty()) f.text(30, t.siteName + "  (" + t.site + ")");
    else f.text(30, "Premise Name ____________________  Month/Year ______________");
    if (t.source == ActivityDealSource::OnSite)
        f.textAt(titleX, t.day.monthName() + " " + std::to_string(t.day.year()));
    f.lines(2);
    const std::pair<int, const char*> first[] = {{0, "Rec'd"},  {6, "Game"},    {16, "Mfg-Part#"}, {31, "  Date"},
                                                 {41, "  Date"}, {50, "Unsold"}, {58, "Actual"},    {68, "Amount"},
                                                 {78, "Date of"}};
    for (const auto& [c, s] : first) f.text(c, s);
    f.lines(1);
    const std::pair<int, const char*> second[] = {{0, "Date"},   {6, "Name"},    {16, "Serial #       Cost"},
                                                  {31, "Opened"}, {41, "Closed"}, {50, "Plays"},
                                                  {58, "Prizes"}, {68, "Deposit"}, {78, "Deposit"}};
    for (const auto& [c, s] : second) f.text(c, s);
    f.lines(1);
    rowRule(f, RuledMember::Report);
}

void logHeading(app::ReportPageFrame& f, const RuledFormTexts& t) {
    // Placed in inches and not in columns: with 300 dots to the inch the title starts 1650 dots
    // from the left margin and the label 975.
    const int inch = f.metrics().OneInch;
    const int titleX = f.left() + 5 * inch + inch / 2;
    const int labelX = f.left() + 3 * inch + inch / 4;
    f.text(0, core::trimmed(f.settings().heading));
    f.textAt(titleX, "SITE INVENTORY LOG");
    f.lines(1);
    f.text(0, "Minnesota Lawful Gambling");
    f.textAt(labelX, ActivityDealSource::logLabel(t.familyBase));
    // Lowers this one text by four dots; the step back keeps the following lines where they were.
    f.down(4);
    f.textAt(titleX, "(Substitute LG 847)");
    f.down(-4);
    f.down(f.L() * 3 / 2);
    f.text(0, t.orgName + " ( " + t.orgLic + " )");
    // An invoice's own site takes precedence over the chosen one; with neither, a blank to fill in
    // is printed.
    if (t.source == ActivityDealSource::FromInvoice) {
        f.textAt(labelX, "Site: " + t.invoiceSiteName + " ( " + t.invoiceSite + " )");
        f.lines(1);
        f.text(0, "For Invoice: " + t.distLic + "/" + t.invoice + "    Date: " + t.invoiceDate.toString());
    } else if (!t.siteName.empty()) {
        f.textAt(labelX, "Site: " + t.siteName + " ( " + t.site + " ) as of " + t.day.toString());
    } else {
        f.textAt(labelX, "Site Name ______________________");
    }
    f.lines(2);
    const std::pair<int, const char*> first[] = {
        {0, "Rec'd"}, {6, "Game"}, {16, "Mfg-Part#"}, {31, "  Date"}, {41, "  Date"}, {68, "From Site or To Audit"}};
    for (const auto& [c, s] : first) f.text(c, s);
    f.lines(1);
    const std::pair<int, const char*> second[] = {{0, "Date"},   {6, "Name"},       {16, "Serial #       "},
                                                  {31, "Opened"}, {41, "Closed"},    {68, "    By"},
                                                  {78, " Date"}};
    for (const auto& [c, s] : second) f.text(c, s);
    f.lines(1);
    rowRule(f, RuledMember::Log);
}

void pageEnd(app::ReportPageFrame& f, RuledMember m, int page) {
    // Four lines below the limit that stops the rows. The page count after "of" stays blank, as
    // only the current page number is passed in.
    f.setY(f.bottom() + 4 * f.L());
    f.text(0, kRuledFormMark);
    if (m == RuledMember::Report)
        f.text(30, "Report by ________________  Date __________        Page  " + std::to_string(page) + "  of");
}

}  // namespace

app::FrameLayout ruledLayout(int pageLines) {
    app::FrameLayout l;
    l.topHalfLines = 4;
    l.leftColumns = 4;
    l.pageLines = pageLines;
    return l;
}

// The gaps stand for the two-blank texts the forms print over their rules: the rule is drawn in the
// pieces between them.
void ruledLine(app::ReportPageFrame& f, const std::vector<std::pair<int, int>>& spans, const std::vector<int>& gaps,
               int advance) {
    print::Printer& p = f.printer();
    const int gap = p.textWidth("  ");
    const int pen = p.penWidth();
    p.setPenWidth(kRulePen);
    for (const auto& [from, to] : spans) {
        int x = f.x(from);
        const int end = f.x(to);
        for (int g : gaps) {
            const int gx = f.x(g);
            // A gap outside the rest of the span is passed over, so one list of gaps serves both
            // forms. For the span 68 to 86 only 76 counts: the rule runs from 68 to 76, then from
            // two blanks later to 86.
            if (gx < x || gx >= end) continue;
            p.line(x, f.y(), gx, f.y());
            x = gx + gap;
        }
        // A gap near the end can carry x past it; nothing more is drawn then.
        if (x < end) p.line(x, f.y(), end, f.y());
    }
    p.setPenWidth(pen);
    f.down(advance - 4);
}

void printRuledForm(app::ReportPageFrame& f, RuledMember m, const RuledFormTexts& t,
                    const std::vector<data::WayOutRecord>& rows, dbf::Table& gameInfo) {
    f.printer().setFontStyle(print::fsBold);
    const auto heading = [&](app::ReportPageFrame& g) {
        g.printer().setFontStyle(print::fsBold);
        if (m == RuledMember::Report) reportHeading(g, t);
        else logHeading(g, t);
    };
    f.setY(f.top());
    heading(f);
    // Registered once the first heading has been printed directly; the loop itself prints none
    // after newPage. The callback holds m and t by reference, so both must last as long as it is
    // used.
    f.setHeadingBlock(heading);
    int page = 1;
    std::size_t next = 0;
    // Ends only at the foot of a page with no deals left, so the last page is filled with empty
    // rows and an empty list still gives one whole page.
    for (;;) {
        if (next < rows.size()) {
            const data::WayOutRecord& r = rows[next++];
            const std::optional<data::GameInfoRecord> game = inventory::dealGame(gameInfo, r.MANF_FORM);
            // Without a game record the price and name stay blank and the rest of the row is
            // printed.
            if (game) f.text(11, "$" + core::formatFixed(game->PRICE_PLAY));
            f.text(17, core::upperCase(r.MANF_FORM));
            f.lines(1);
            f.text(0, r.DATE_SITE.toString().substr(0, 5));
            if (game) f.text(6, game->NICK_NAME);
            f.text(16, r.SERIAL_NUM);
            if (m == RuledMember::Report) f.textRight(30, core::formatFixed(r.GAME_COST));
            f.lines(1);
        } else {
            f.lines(2);
        }
        rowRule(f, m);
        if (f.pastBottom()) {
            pageEnd(f, m, page);
            if (next >= rows.size()) return;
            f.newPage();
            ++page;
        }
    }
}

}  // namespace invreports
