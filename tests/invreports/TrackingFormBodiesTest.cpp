// The ruled bodies of the tracking and audit forms on the recording printer (rules, texts and their
// places on the page grid, the plays per deal of the shift form, the font after a body) and a page of
// each body printed as PDF through the real backend and read back.
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "reportframe/ReportPageFrame.h"
#include "invreports/TrackingFormBodies.h"
#include "platform/print/Printer.h"
#include "platform/ui/Host.h"
#include "platform_print/RunCommand.h"

using invreports::TrackingBody;

namespace {

constexpr int L = 100, H = 50, C = 50, h = 25;  // 600 dots an inch

app::PrinterMetrics prepared(print::Printer& printer) {
    app::preparePrinter(printer);
    return app::printerMetrics(printer);
}

// A body drawn on the recording printer from B = T + 5 L + 5 H (the end of a deal's header).
class Drawn {
public:
    explicit Drawn(TrackingBody body, invreports::TrackingBodyValues values = {}, app::FrameSettings settings = {})
        : frame(printer, prepared(printer), settings, invreports::trackingLayout()) {
        grid = invreports::trackingGrid(frame.metrics(), settings);
        M = grid.left;
        B = grid.top + 5 * L + 5 * H;
        frame.begin();
        printer.setFontStyle(print::fsBold);
        next = invreports::drawTrackingBody(frame, body, grid, values, B);
    }
    const print::RecordedPage& page(int i = 0) const { return printer.pages().at(i); }
    std::vector<const print::TextRun*> runs(const std::string& text, int pageIndex = 0) const {
        std::vector<const print::TextRun*> out;
        for (const print::TextRun& t : page(pageIndex).texts)
            if (t.text == text) out.push_back(&t);
        return out;
    }
    const print::TextRun* run(const std::string& text) const {
        const auto all = runs(text);
        return all.empty() ? nullptr : all.front();
    }
    const print::Rule* ruleAt(int x1, int y1, int x2, int y2) const {
        for (const print::Rule& r : page().rules)
            if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) return &r;
        return nullptr;
    }
    // The horizontal rules, as (y - B, x2 - M), and the vertical ones, as (x - M) with their pens.
    std::vector<const print::Rule*> across() const {
        std::vector<const print::Rule*> out;
        for (const print::Rule& r : page().rules)
            if (r.y1 == r.y2) out.push_back(&r);
        return out;
    }
    std::vector<const print::Rule*> down() const {
        std::vector<const print::Rule*> out;
        for (const print::Rule& r : page().rules)
            if (r.x1 == r.x2) out.push_back(&r);
        return out;
    }
    // The page from B on as a character grid: a row per line from B + `halves` half lines, a column
    // per cell from M.
    std::string grid_text(int halves = 1) const {
        print::GridOptions o;
        o.cellWidth = C;
        o.rowHeight = L;
        o.originX = M;
        o.originY = B + halves * H;
        return printer.pageText(0, o);
    }

    print::RecordingPrinter printer;
    app::ReportPageFrame frame;
    invreports::TrackingGrid grid;
    int M = 0, B = 0, next = 0;
};

std::vector<std::string> gridLines(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type at = 0;
    while (at <= text.size()) {
        const auto nl = text.find('\n', at);
        out.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    return out;
}

const TrackingBody kAll[] = {TrackingBody::TrackAudit, TrackingBody::TrackShifts, TrackingBody::AuditPage,
                             TrackingBody::Lg286, TrackingBody::Lg473};

}  // namespace

// The page grid the bodies are placed on is the report frame's: the top 2 lines plus the up/down
// offset in quarter lines, the margin 4 cells plus the left/right offset in half cells.
TEST(TrackingGrid, MatchesTheReportFrameForEveryOffsetAndResolution) {
    struct Case {
        int dpi, upDown, leftRight;
    };
    for (const Case& c : {Case{600, 0, 0}, Case{600, 3, -2}, Case{600, -12, 12}, Case{300, 5, 7}, Case{203, -3, 1}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " " + std::to_string(c.upDown) + " " + std::to_string(c.leftRight));
        print::RecordingPrinter printer(c.dpi, c.dpi);
        app::FrameSettings s;
        s.upDown = c.upDown;
        s.leftRight = c.leftRight;
        const app::ReportPageFrame f(printer, app::printerMetrics(printer), s, invreports::trackingLayout());
        const invreports::TrackingGrid g = invreports::trackingGrid(f.metrics(), s);
        EXPECT_EQ(g.line, c.dpi / 6);
        EXPECT_EQ(g.halfLine, c.dpi / 6 / 2);
        EXPECT_EQ(g.cell, c.dpi / 12);
        EXPECT_EQ(g.halfCell, c.dpi / 12 / 2);
        EXPECT_EQ(g.top, f.top());
        EXPECT_EQ(g.left, f.left());
        EXPECT_EQ(g.right, f.left() + 43 * f.C());
    }
}

TEST(TrackingBodies, LG861KindsByTheirItem) {
    EXPECT_EQ(invreports::lg861Body(0), TrackingBody::TrackAudit);
    EXPECT_EQ(invreports::lg861Body(1), TrackingBody::TrackShifts);
    EXPECT_EQ(invreports::lg861Body(2), TrackingBody::AuditPage);
}

// Every body ends with its revision mark on its last row, returns the line below it, and leaves the
// font at 11 points in the style it found (an 8-point heading inside does not leak into the next
// page's header) and the pen as it was.
TEST(TrackingBodies, EndWithTheirMarkAndLeaveElevenPoints) {
    struct Case {
        TrackingBody body;
        const char* mark;
        int markCell;
        int lastLines, lastHalves;
    };
    const Case cases[] = {
        {TrackingBody::TrackAudit, "Qvd 01/17", 78, 50, 2}, {TrackingBody::TrackShifts, "Qvd 04/14", 78, 47, 3},
        {TrackingBody::AuditPage, "Qvd 04/14", 78, 51, 2},  {TrackingBody::Lg286, "Qvd 01/13", 79, 48, 2},
        {TrackingBody::Lg473, "Qvd 01/13", 80, 49, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark + std::to_string(c.markCell));
        const Drawn d(c.body, {600});
        const print::TextRun* mark = d.run(c.mark);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->x, d.M + c.markCell * C);
        EXPECT_EQ(mark->y, d.B + c.lastLines * L + c.lastHalves * H);
        for (const print::TextRun& t : d.page().texts) EXPECT_LE(t.y, mark->y) << t.text;
        EXPECT_EQ(d.next, mark->y + L);
        EXPECT_EQ(d.frame.y(), d.next);
        EXPECT_EQ(d.printer.font().size, 11);
        EXPECT_TRUE(d.printer.font().bold());
        EXPECT_EQ(d.printer.font().name, "Times New Roman");
        EXPECT_EQ(d.printer.penWidth(), 1);
        // The whole body stays on a letter page.
        EXPECT_LE(mark->y + L + H, d.printer.pageHeight());
    }
}

TEST(TrackingBodies, OnlyTheTwoSmallHeadingsAreInEightPoints) {
    for (TrackingBody b : kAll) {
        const Drawn d(b);
        for (const print::TextRun& t : d.page().texts) {
            const bool small = t.text == "Optional records/ NOTEs" || t.text == "(optional records or notes)";
            EXPECT_EQ(t.font.size, small ? 8 : 11) << t.text;
            if (small) {
                EXPECT_TRUE(t.font.bold()) << t.text;
            }
        }
    }
}

// On a Track-Shifts page the plays per deal stand in bold in the first writing row, under the
// heading " Start (C)"; a blank page printed after it leaves that place empty.
TEST(TrackingBodies, ShiftFormCarriesThePlaysPerDealOnlyForADeal) {
    Drawn d(TrackingBody::TrackShifts, {600});
    const print::TextRun* plays = d.run("600");
    ASSERT_NE(plays, nullptr);
    EXPECT_TRUE(plays->font.bold());
    EXPECT_EQ(plays->font.size, 11);
    const print::TextRun* start = d.run(" Start (C)");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(plays->x, d.M + 59 * C);
    EXPECT_GT(plays->x, d.M + 57 * C);  // between the column lines at 57 and 65 cells
    EXPECT_LT(plays->x + plays->width, d.M + 65 * C);
    EXPECT_GT(plays->y, d.B + 2 * L + H);  // below the rule that closes the headings,
    EXPECT_LT(plays->y + L, d.B + 4 * L + H);  // above the next row rule
    EXPECT_EQ(plays->y, start->y + L + H);

    d.frame.newPage();
    invreports::drawTrackingBody(d.frame, TrackingBody::TrackShifts, d.grid, {}, d.B + H);
    const auto& second = d.printer.pages().at(1).texts;
    EXPECT_FALSE(second.empty());
    for (const print::TextRun& t : second) EXPECT_FALSE(t.y == d.B + H + 2 * L + 2 * H && t.x == d.M + 59 * C) << t.text;
    EXPECT_TRUE(d.runs("600", 1).empty());

    // The other bodies never print the plays.
    for (TrackingBody b : {TrackingBody::TrackAudit, TrackingBody::AuditPage, TrackingBody::Lg286, TrackingBody::Lg473})
        EXPECT_EQ(Drawn(b, {600}).run("600"), nullptr);
}

// The frame of the Track & Audit body: its top rule runs eight cells past the others, to 94 C + h; the
// 19 row rules end at the prize column (69 C); the bottom rule ends at 86 C + h.
TEST(TrackingBodies, TrackAndAuditRules) {
    const Drawn d(TrackingBody::TrackAudit);
    EXPECT_NE(d.ruleAt(d.M, d.B, d.M + 94 * C + h, d.B), nullptr);
    EXPECT_NE(d.ruleAt(d.M, d.B + 46 * L + 2 * H, d.M + 86 * C + h, d.B + 46 * L + 2 * H), nullptr);
    int rows = 0;
    for (const print::Rule* r : d.across()) {
        EXPECT_EQ(r->penWidth, 3);
        if (r->x2 != d.M + 69 * C) continue;
        EXPECT_EQ(r->y1, d.B + (2 + 2 * rows) * L + H);
        ++rows;
    }
    EXPECT_EQ(rows, 19);
    // Every column line, as (cell, top, bottom) below B: down to the last row rule, the one at 61 C from
    // under the headings that span it, the one at 69 C to the bottom rule.
    std::vector<std::tuple<int, int, int>> columns;
    for (const print::Rule* r : d.down()) {
        EXPECT_EQ((r->x1 - d.M) % C, 0);
        EXPECT_EQ(r->penWidth, 3);
        columns.emplace_back((r->x1 - d.M) / C, r->y1 - d.B, r->y2 - d.B);
    }
    std::sort(columns.begin(), columns.end());
    const int last = 38 * L + H;
    const std::vector<std::tuple<int, int, int>> expected = {
        {8, 0, last},  {16, 0, last}, {21, 0, last},         {32, 0, last},
        {40, 0, last}, {48, 0, last}, {53, 0, last},         {61, L + H, last},
        {69, 0, 46 * L + 2 * H}};
    EXPECT_EQ(columns, expected);
}

// On the Track-Shifts page the lines before the cash, the ticket count and the comparison are heavy
// (8 dots), the others 3; all 20 rules across reach 86 C + h and nothing closes the page below.
TEST(TrackingBodies, ShiftFormHeavyColumnLines) {
    const Drawn d(TrackingBody::TrackShifts);
    std::vector<std::pair<int, int>> columns;  // cell, pen
    for (const print::Rule* r : d.down()) {
        EXPECT_EQ(r->y2, d.B + 38 * L + H);
        EXPECT_EQ((r->x1 - d.M) % C, 0);
        columns.emplace_back((r->x1 - d.M) / C, r->penWidth);
    }
    std::sort(columns.begin(), columns.end());
    const std::vector<std::pair<int, int>> expected = {{8, 3},  {17, 3}, {25, 3}, {33, 8}, {41, 3},
                                                       {49, 3}, {57, 8}, {65, 3}, {73, 3}, {80, 8}};
    EXPECT_EQ(columns, expected);
    const auto rules = d.across();
    EXPECT_EQ(rules.size(), 20u);
    for (const print::Rule* r : rules) {
        EXPECT_EQ(r->x2, d.M + 86 * C + h);
        EXPECT_LE(r->y1, d.B + 38 * L + H);
    }
}

// The bold "If any cash is added during play" of the LG861 bodies stands three cells from the margin on
// the same line as the normal note, over the same words.
TEST(TrackingBodies, BoldOverprintOfTheCashNote) {
    for (TrackingBody b : {TrackingBody::TrackAudit, TrackingBody::TrackShifts, TrackingBody::AuditPage}) {
        Drawn d(b);
        const print::TextRun* bold = d.run("If any cash is added during play");
        ASSERT_NE(bold, nullptr);
        const print::TextRun* note = nullptr;
        for (const print::TextRun& t : d.page().texts)
            if (t.text.rfind("**   If any cash is added during play    then", 0) == 0) note = &t;
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(bold->font.bold());
        EXPECT_FALSE(note->font.bold());
        EXPECT_EQ(bold->y, note->y);
        EXPECT_EQ(bold->x, d.M + 3 * C);
        EXPECT_EQ(note->x, d.M);
        // Where the words stand in the normal line, measured in its font: within a quarter cell.
        d.printer.setFont(note->font);
        const int words = note->x + d.printer.textWidth("**   ");
        EXPECT_LE(std::abs(words - bold->x), C / 4);
    }
}

// The prize audit column of each body: its rows on the middle line between two row rules, how many,
// and what stands below them.
TEST(TrackingBodies, PrizeAuditRowsOfEachForm) {
    struct Case {
        TrackingBody body;
        int cell, firstLine, rows;
        std::vector<std::pair<int, std::string>> after;  // (line, text) at line L + H below B
    };
    const Case cases[] = {
        {TrackingBody::TrackAudit, 71, 3, 16,
         {{35, "Last Sale Prize  = $ ________"}, {37, "Total Prizes   = $ __________"}}},
        {TrackingBody::AuditPage, 64, 4, 16,
         {{36, "Last Sale Prize  = $ ________"}, {38, "Total Prizes   = $ __________"}}},
        {TrackingBody::Lg286, 64, 3, 17, {{37, "Total Prizes   = $ __________"}}},
        {TrackingBody::Lg473, 64, 3, 15,
         {{33, "Paid Out Prizes  =$ ________"}, {35, "***Toward Jackpot = $ ________"},
          {37, "Total Prizes   = $ __________"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell * 100 + c.rows);
        const Drawn d(c.body);
        const auto rows = d.runs("__ @ $ _______ =$ ________");
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(rows[i]->x, d.M + c.cell * C);
            EXPECT_EQ(rows[i]->y, d.B + (c.firstLine + 2 * i) * L + H);
        }
        for (const auto& [line, text] : c.after) {
            const print::TextRun* t = d.run(text);
            ASSERT_NE(t, nullptr) << text;
            EXPECT_EQ(t->y, d.B + line * L + H) << text;
            EXPECT_EQ(t->x, d.M + (text[0] == '*' ? 61 : c.cell) * C) << text;
        }
        EXPECT_EQ(d.run("Last Sale Prize  = $ ________") != nullptr,
                  c.body == TrackingBody::TrackAudit || c.body == TrackingBody::AuditPage);
    }
}

// The right column of LG473 as a person reads it: the last prize rows, the paid-out total, the
// jackpot line three cells further left, the total and the unsold count.
TEST(TrackingBodies, Lg473RightColumnOnTheCharacterGrid) {
    const Drawn d(TrackingBody::Lg473);
    const std::vector<std::string> lines = gridLines(d.grid_text());
    ASSERT_GT(lines.size(), 40u);
    const auto right = [&](int line) { return lines[line].size() > 61 ? lines[line].substr(61) : std::string(); };
    EXPECT_EQ(right(31), "   __ @ $ _______ =$ ________");
    EXPECT_EQ(right(32), "");
    EXPECT_EQ(right(33), "   Paid Out Prizes  =$ ________");
    EXPECT_EQ(right(35), "***Toward Jackpot = $ ________");
    EXPECT_EQ(right(37), "   Total Prizes   = $ __________");
    EXPECT_EQ(right(38), "   Unsold");
    EXPECT_EQ(right(39), "   Play COUNT __________");
    EXPECT_EQ(lines[39].substr(0, 49), "less a Jackpot  $ ______________ (Track on LG470)");
    EXPECT_EQ(lines[40], "contribution ***");
}

// The rules of the LG286 and LG473 bodies: the frame, the row rules to the prize column, and the
// column lines that run through the close block beside "Notes".
TEST(TrackingBodies, DispenserAndProgressiveRules) {
    struct Case {
        TrackingBody body;
        int rowRules, lastRow, bottomLines;
        std::vector<int> fullColumns;   // from B to the bottom rule
        std::vector<int> shortColumns;  // from B (or B + L + H) to the last row rule
        const char* notes;
        int notesCell;
    };
    const Case cases[] = {
        {TrackingBody::Lg286, 19, 38, 46, {45, 61}, {8, 16, 26, 36}, "Notes", 46},
        {TrackingBody::Lg473, 16, 32, 44, {40, 61}, {8, 16, 21, 32, 45, 53}, "Notes", 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowRules);
        const Drawn d(c.body);
        const int bottom = d.B + c.bottomLines * L + 2 * H;
        EXPECT_NE(d.ruleAt(d.M, d.B, d.M + 86 * C + h, d.B), nullptr);
        EXPECT_NE(d.ruleAt(d.M, bottom, d.M + 86 * C + h, bottom), nullptr);
        int rows = 0;
        for (const print::Rule* r : d.across()) {
            if (r->x2 == d.M + 61 * C) {
                EXPECT_EQ(r->y1, d.B + (2 + 2 * rows) * L + H);
                ++rows;
            }
        }
        EXPECT_EQ(rows, c.rowRules);
        for (int cell : c.fullColumns) EXPECT_NE(d.ruleAt(d.M + cell * C, d.B, d.M + cell * C, bottom), nullptr) << cell;
        const int lastRow = d.B + c.lastRow * L + H;
        for (int cell : c.shortColumns) {
            const int from = (c.body == TrackingBody::Lg473 && cell == 53) ? d.B + L + H : d.B;
            EXPECT_NE(d.ruleAt(d.M + cell * C, from, d.M + cell * C, lastRow), nullptr) << cell;
        }
        EXPECT_EQ(d.down().size(), c.fullColumns.size() + c.shortColumns.size());
        const print::TextRun* notes = d.run(c.notes);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->x, d.M + c.notesCell * C);
    }
}

// The Audit-Page body: a frame from one line below B, one column line, no row rules, and the closing
// cash line twice.
TEST(TrackingBodies, AuditPageFrameAndItsTwoClosingCashLines) {
    const Drawn d(TrackingBody::AuditPage);
    const int top = d.B + L, bottom = d.B + 47 * L + 2 * H;
    EXPECT_NE(d.ruleAt(d.M, top, d.M + 86 * C + h, top), nullptr);
    EXPECT_NE(d.ruleAt(d.M, bottom, d.M + 86 * C + h, bottom), nullptr);
    EXPECT_EQ(d.across().size(), 2u);
    ASSERT_EQ(d.down().size(), 1u);
    EXPECT_NE(d.ruleAt(d.M + 61 * C, top, d.M + 61 * C, bottom), nullptr);
    const print::TextRun* plain = d.run("Closing Cash    $ ______________");
    const print::TextRun* starred = d.run("Closing Cash    $ ______________  *");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(starred, nullptr);
    EXPECT_EQ(starred->y - plain->y, 2 * L);
    EXPECT_EQ(plain->y, d.run("Audit Unsold")->y);
}

// Every text of each body where the form puts it: a lines + b half lines + dots below B, n cells + k
// half cells right of M, bold or not, 8 points or 11. The prize audit rows and the plays per deal are
// checked above; nothing else stands on a body.
TEST(TrackingBodies, EveryTextWhereTheFormPutsIt) {
    struct At {
        int lines, halves, dots, cells, halfCells;
        const char* text;
        bool bold = false, small = false;
    };
    struct Case {
        TrackingBody body;
        std::vector<At> texts;
    };
    const Case cases[] = {
        {TrackingBody::TrackAudit,
         {{0, 1, 0, 9, 0, "  Cash "},
          {0, 1, 0, 22, 0, "All Sellers"},
          {0, 1, 0, 32, 1, "Added or", true},
          {0, 1, 0, 41, 0, "  Cash  "},
          {0, 1, 0, 53, 1, "Optional records/ NOTEs", true, true},
          {0, 1, 0, 71, 0, "Closed Game", true},
          {1, 1, 0, 3, 0, "Date"},
          {1, 1, 0, 10, 0, "$ In  "},
          {1, 1, 0, 17, 0, "By"},
          {1, 1, 0, 23, 1, "Intitials"},
          {1, 1, 0, 32, 1, "Removed", true},
          {1, 1, 0, 41, 1, "$ Out"},
          {1, 1, 0, 49, 0, "By"},
          {1, 1, 0, 54, 0, "$ Prizes"},
          {1, 1, 0, 62, 0, "Unsold"},
          {1, 1, 0, 71, 0, "Audit of Prizes Paid Out", true},
          {35, 1, 0, 71, 0, "Last Sale Prize  = $ ________"},
          {37, 1, 0, 71, 0, "Total Prizes   = $ __________"},
          {38, 1, 6, 0, 0, "Close", true},
          {39, 1, 0, 0, 0, "Date ____________ Closed By ____________________________(signature)", true},
          {39, 1, 0, 71, 0, "Audit Unsold"},
          {40, 1, 0, 71, 0, "    Play COUNT ___________"},
          {41, 1, 0, 0, 0, "Closing Cash    $ ______________  * (plus any \"Removed\" while in-play)"},
          {42, 1, 0, 69, 0, "Audit By ___________________", true},
          {43, 1, 0, 0, 0, "less Start Bank $ ______________"},
          {43, 1, 4, 69, 0, "(signature)", true},
          {45, 1, 0, 0, 0, "Actual Net        $ ______________ (\"Cash in Hand\")"},
          {45, 0, 0, 69, 0, "Audit Date _________________", true},
          {47, 2, 0, 0, 0,
           "Bank Transaction $ _________ Deposit (or Check#________)  Date _________ By "
           "________________________",
           true},
          {48, 2, 10, 71, 0, "(signature)", true},
          {49, 2, 0, 0, 0,
           "**   If any cash is added during play    then note the amount, date and source of the cash."},
          {49, 2, 0, 3, 0, "If any cash is added during play", true},
          {50, 2, 0, 0, 0, "*     If possible repay loans/re-deposit added funds first, make a note and sign it."},
          {50, 2, 0, 78, 0, "Qvd 01/17"}}},
        {TrackingBody::TrackShifts,
         {{0, 1, 0, 1, 0, "Date"},
          {0, 1, 0, 9, 0, "Sellers"},
          {0, 1, 0, 18, 0, "  Cash  "},
          {0, 1, 0, 26, 0, "  Cash  "},
          {0, 1, 0, 33, 1, "Cash(A)", true},
          {0, 1, 0, 41, 1, "Prizes(B)", true},
          {0, 1, 0, 50, 0, "$ Sales", true},
          {0, 1, 0, 59, 0, "Ticket    Count   =", true},
          {0, 1, 0, 74, 0, " Sales", true},
          {0, 1, 0, 80, 1, " $ vs"},
          {1, 1, 0, 2, 0, "/Shift"},
          {1, 1, 0, 9, 0, "Intitials"},
          {1, 1, 0, 19, 0, "$ In  "},
          {1, 1, 0, 26, 1, "$ Out"},
          {1, 1, 0, 34, 0, "Out - In"},
          {1, 1, 0, 42, 0, "Paid Out"},
          {1, 1, 0, 50, 1, "A + B", true},
          {1, 1, 0, 57, 1, " Start (C)"},
          {1, 1, 0, 65, 1, " End (D)"},
          {1, 1, 0, 73, 1, "  C - D", true},
          {1, 1, 0, 80, 1, "Count"},
          {38, 2, 0, 0, 0, "Close", true},
          {39, 2, 0, 0, 0, "Date _____________  Closing Cash $ ____________ *", true},
          {39, 2, 0, 43, 0, "Closed By _____________________________(signature)", true},
          {41, 2, 0, 17, -1, "less Start Bank $ ____________"},
          {43, 2, 0, 19, 0, "Actual Net $ ____________  (\"Cash in Hand\")"},
          {43, 2, 0, 0, 0, "Removed for", true},
          {44, 2, 0, 0, 0, "Audit/Deposit", true},
          {45, 2, 0, 0, 0, "Date _____________ By _____________________________(signature)", true},
          {46, 3, 0, 0, 0,
           "**   If any cash is added during play    then note the amount, date and source of the cash."},
          {46, 3, 0, 3, 0, "If any cash is added during play", true},
          {47, 3, 0, 0, 0, "*     If possible repay loans or re-deposit added funds first, make a note and sign it."},
          {47, 3, 0, 78, 0, "Qvd 04/14"}}},
        {TrackingBody::AuditPage,
         {{1, 1, 0, 64, 0, "Closed Game", true},
          {2, 1, 0, 64, 0, "Audit of Prizes Paid Out", true},
          {32, 1, 0, 0, 0, "In-Play Date _________________", true},
          {36, 1, 0, 0, 0, "Close Date   _________________", true},
          {36, 1, 0, 64, 0, "Last Sale Prize  = $ ________"},
          {38, 1, 0, 64, 0, "Total Prizes   = $ __________"},
          {40, 1, 0, 0, 0, "Closing Cash    $ ______________"},
          {40, 1, 0, 64, 0, "Audit Unsold"},
          {41, 1, 0, 64, 0, "    Play COUNT ___________"},
          {42, 1, 0, 0, 0, "Closing Cash    $ ______________  *"},
          {43, 1, 0, 62, 0, "Audit By ___________________", true},
          {44, 1, 0, 0, 0, "less Start Bank $ ______________"},
          {44, 1, 4, 62, 0, "(signature)", true},
          {46, 1, 0, 0, 0, "Actual Net        $ ______________ (\"Cash in Hand\")"},
          {46, 0, 0, 62, 0, "Audit Date _________________", true},
          {48, 2, 0, 0, 0,
           "Bank Transaction $ _________ Deposit (or Check#________)  Date _________ By "
           "________________________",
           true},
          {49, 2, 10, 64, 0, "(signature)", true},
          {50, 2, 0, 0, 0,
           "**   If any cash is added during play    then note the amount, date and source of the cash."},
          {50, 2, 0, 3, 0, "If any cash is added during play", true},
          {51, 2, 0, 0, 0, "*     If possible repay loans or re-deposit added funds first, make a note and sign it."},
          {51, 2, 0, 78, 0, "Qvd 04/14"}}},
        {TrackingBody::Lg286,
         {{0, 1, 0, 9, 0, "Cash * "},
          {0, 1, 0, 16, 1, "To Winners"},
          {0, 1, 0, 27, 0, "  Cash *  "},
          {0, 1, 0, 36, 0, "Cumulative"},
          {0, 1, 0, 46, 0, " Signature(s)", true},
          {0, 1, 0, 64, 0, "Closed Game", true},
          {1, 1, 0, 1, 0, "  Date"},
          {1, 1, 0, 8, 1, "Removed"},
          {1, 1, 0, 17, 0, "Cash Bank"},
          {1, 1, 0, 26, 1, "For Deposit"},
          {1, 1, 0, 37, 0, "Deposits"},
          {1, 1, 0, 46, 0, " In ink *", true},
          {1, 1, 0, 64, 0, "Audit of Prizes Paid Out", true},
          {37, 1, 0, 64, 0, "Total Prizes   = $ __________"},
          {38, 1, 6, 46, 0, "Notes"},
          {39, 1, 0, 0, 0, "Closing Cash    $ ______________  (Last cumulative total)"},
          {39, 1, 0, 64, 0, "Audit Unsold"},
          {40, 1, 0, 64, 0, "Play COUNT __________"},
          {41, 1, 0, 0, 0, "less added funds $ _____________  **"},
          {42, 1, 0, 62, 0, "Audit By __________________"},
          {43, 1, 0, 0, 0, "Actual Net        $ ______________  (\"Cash in Hand\")"},
          {44, 1, 6, 0, 0, "Close"},
          {44, 1, 0, 62, 0, "Audit Date ___________"},
          {45, 1, 0, 0, 0, "Date ____________ Closed By _____________________"},
          {47, 2, 0, 0, 0,
           "       If any cash is added to 'pay Winners' during play then note the date, amount and source of the "
           "cash."},
          {48, 2, 0, 0, 0,
           "**   Repay loans or re-deposit added funds on a separate deposit slip, add to 'Notes' and sign it."},
          {48, 2, 0, 79, 0, "Qvd 01/13"}}},
        {TrackingBody::Lg473,
         {{0, 1, 0, 9, 0, "  Cash "},
          {0, 1, 0, 22, 0, "All Sellers"},
          {0, 1, 0, 33, 0, "  Cash  "},
          {0, 1, 0, 45, 1, "(optional records or notes)", true, true},
          {0, 1, 0, 64, 0, "Closed Game", true},
          {1, 1, 0, 2, 0, "Date"},
          {1, 1, 0, 9, 0, "$  In  "},
          {1, 1, 0, 17, 0, "By"},
          {1, 1, 0, 23, 1, "Intitials"},
          {1, 1, 0, 33, 1, "$ Out"},
          {1, 1, 0, 41, 0, "By"},
          {1, 1, 0, 46, 0, "$ Prizes"},
          {1, 1, 0, 54, 0, "Unsold"},
          {1, 1, 0, 64, 0, "Audit of Prizes Paid Out", true},
          {33, 1, 0, 0, 0, "Closing Cash    $ ______________  *"},
          {33, 1, 0, 41, 0, "Notes"},
          {33, 1, 0, 64, 0, "Paid Out Prizes  =$ ________"},
          {35, 1, 0, 0, 0, "less Start Bank $ ______________"},
          {35, 1, 0, 61, 0, "***Toward Jackpot = $ ________"},
          {37, 1, 0, 0, 0, "Bank Deposit   $ ______________"},
          {37, 1, 0, 64, 0, "Total Prizes   = $ __________"},
          {38, 1, 0, 64, 0, "Unsold"},
          {39, 1, 0, 0, 0, "less a Jackpot  $ ______________ (Track on LG470)"},
          {39, 1, 0, 64, 0, "Play COUNT __________"},
          {40, 1, 0, 0, 0, "contribution ***"},
          {41, 1, 0, 0, 0, "Actual Net       $ ______________ (\"Cash in Hand\")"},
          {41, 1, 0, 62, 0, "Audit By __________________"},
          {42, 1, 6, 0, 0, "Close"},
          {43, 1, 0, 0, 0, "Date ____________ Closed By _________________"},
          {43, 1, 0, 62, 0, "Audit Date ___________"},
          {45, 2, 0, 0, 0,
           "Bank Transaction $ ____________ Deposit (or Check#________)  Date _________ By _______________________"},
          {47, 2, 0, 0, 0, "***  To $2500 maximum."},
          {48, 2, 0, 0, 0, "**   If any cash is added during play then note the date, amount and source of the cash."},
          {49, 2, 0, 0, 0, "*     If possible repay loans or re-deposit added funds first, make a note and sign it."},
          {49, 2, 0, 80, 0, "Qvd 01/13"}}},
    };
    // A text as "y x text bold size", positions in dots from B and M.
    const auto describe = [](int y, int x, const std::string& text, bool bold, int size) {
        return std::to_string(y) + " " + std::to_string(x) + " " + text + (bold ? " bold " : " ") +
               std::to_string(size);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        const Drawn d(c.body);
        std::vector<std::string> expected, printed;
        for (const At& a : c.texts)
            expected.push_back(describe(a.lines * L + a.halves * H + a.dots, a.cells * C + a.halfCells * h, a.text,
                                        a.bold, a.small ? 8 : 11));
        for (const print::TextRun& t : d.page().texts) {
            if (t.text == "__ @ $ _______ =$ ________") continue;
            printed.push_back(describe(t.y - d.B, t.x - d.M, t.text, t.font.bold(), t.font.size));
        }
        std::sort(expected.begin(), expected.end());
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, expected);
    }
}

// Every rule of each body where the form puts it, with its pen: the rules across, each from the margin
// at a lines + b half lines below B to n cells + k half cells (the row rules every two lines, as many
// as the form has), and the column lines down at n cells from and to a lines + b half lines. Nothing
// else is ruled on a body.
TEST(TrackingBodies, EveryRuleWhereTheFormPutsIt) {
    struct Across {
        int lines, halves, toCells, toHalves, count = 1;
    };
    struct Column {
        int cell, fromLines, fromHalves, toLines, toHalves, pen = 3;
    };
    struct Case {
        TrackingBody body;
        std::vector<Across> across;
        std::vector<Column> columns;
    };
    const Case cases[] = {
        {TrackingBody::TrackAudit,
         {{0, 0, 94, 1}, {2, 1, 69, 0, 19}, {46, 2, 86, 1}},
         {{8, 0, 0, 38, 1},
          {16, 0, 0, 38, 1},
          {21, 0, 0, 38, 1},
          {32, 0, 0, 38, 1},
          {40, 0, 0, 38, 1},
          {48, 0, 0, 38, 1},
          {53, 0, 0, 38, 1},
          {61, 1, 1, 38, 1},
          {69, 0, 0, 46, 2}}},
        {TrackingBody::TrackShifts,
         {{0, 0, 86, 1}, {2, 1, 86, 1, 19}},
         {{8, 0, 0, 38, 1},
          {17, 0, 0, 38, 1},
          {25, 0, 0, 38, 1},
          {33, 0, 0, 38, 1, 8},
          {41, 0, 0, 38, 1},
          {49, 0, 0, 38, 1},
          {57, 0, 0, 38, 1, 8},
          {65, 1, 1, 38, 1},
          {73, 1, 1, 38, 1},
          {80, 0, 0, 38, 1, 8}}},
        {TrackingBody::AuditPage, {{1, 0, 86, 1}, {47, 2, 86, 1}}, {{61, 1, 0, 47, 2}}},
        {TrackingBody::Lg286,
         {{0, 0, 86, 1}, {2, 1, 61, 0, 19}, {46, 2, 86, 1}},
         {{8, 0, 0, 38, 1},
          {16, 0, 0, 38, 1},
          {26, 0, 0, 38, 1},
          {36, 0, 0, 38, 1},
          {45, 0, 0, 46, 2},
          {61, 0, 0, 46, 2}}},
        {TrackingBody::Lg473,
         {{0, 0, 86, 1}, {2, 1, 61, 0, 16}, {44, 2, 86, 1}},
         {{8, 0, 0, 32, 1},
          {16, 0, 0, 32, 1},
          {21, 0, 0, 32, 1},
          {32, 0, 0, 32, 1},
          {45, 0, 0, 32, 1},
          {53, 1, 1, 32, 1},
          {40, 0, 0, 44, 2},
          {61, 0, 0, 44, 2}}},
    };
    // A rule as "x1,y1 - x2,y2 pen", positions in dots from M and B.
    const auto describe = [](int x1, int y1, int x2, int y2, int pen) {
        return std::to_string(x1) + "," + std::to_string(y1) + " - " + std::to_string(x2) + "," + std::to_string(y2) +
               " pen " + std::to_string(pen);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        const Drawn d(c.body);
        std::vector<std::string> expected, drawn;
        for (const Across& a : c.across)
            for (int i = 0; i < a.count; ++i) {
                const int y = (a.lines + 2 * i) * L + a.halves * H;
                expected.push_back(describe(0, y, a.toCells * C + a.toHalves * h, y, 3));
            }
        for (const Column& k : c.columns)
            expected.push_back(describe(k.cell * C, k.fromLines * L + k.fromHalves * H, k.cell * C,
                                        k.toLines * L + k.toHalves * H, k.pen));
        for (const print::Rule& r : d.page().rules)
            drawn.push_back(describe(r.x1 - d.M, r.y1 - d.B, r.x2 - d.M, r.y2 - d.B, r.penWidth));
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, expected);
    }
}

// The whole body moves with the settings' offsets, with the header above it.
TEST(TrackingBodies, FollowThePrinterOffsets) {
    app::FrameSettings s;
    s.upDown = 4;
    s.leftRight = -3;
    const Drawn moved(TrackingBody::Lg286, {}, s);
    const Drawn plain(TrackingBody::Lg286);
    EXPECT_EQ(moved.M, plain.M - 3 * h);
    EXPECT_EQ(moved.B, plain.B + 4 * (L / 4));
    ASSERT_EQ(moved.page().texts.size(), plain.page().texts.size());
    for (std::size_t i = 0; i < plain.page().texts.size(); ++i) {
        EXPECT_EQ(moved.page().texts[i].x - plain.page().texts[i].x, -3 * h);
        EXPECT_EQ(moved.page().texts[i].y - plain.page().texts[i].y, L);
    }
}

// A page of each body through the Qt backend into a PDF file, read back as text.
TEST(TrackingBodiesPdf, EachBodyOnAPageOfItsOwn) {
    QTemporaryDir dir;
    ui::PrintOptions options;
    options.pdfPath = dir.filePath("bodies.pdf").toStdString();
    options.title = app::kPrintJobTitle;
    print::QtPrinter printer(options, 600);
    app::preparePrinter(printer);
    app::ReportPageFrame frame(printer, app::printerMetrics(printer), {}, invreports::trackingLayout());
    const invreports::TrackingGrid g = invreports::trackingGrid(frame.metrics(), {});
    frame.begin();
    bool first = true;
    for (TrackingBody b : kAll) {
        if (!first) frame.newPage();
        first = false;
        invreports::drawTrackingBody(frame, b, g, {600}, g.top + 5 * g.line + 5 * g.halfLine);
    }
    frame.end();

    const std::string text = printtest::runCommand("pdftotext -layout '" + options.pdfPath + "' -");
    std::vector<std::string> pages;
    std::string::size_type at = 0;
    for (auto ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', at)) {
        pages.push_back(text.substr(at, ff - at));
        at = ff + 1;
    }
    ASSERT_EQ(pages.size(), 5u) << text;
    const char* marks[] = {"Qvd 01/17", "Qvd 04/14", "Qvd 04/14", "Qvd 01/13", "Qvd 01/13"};
    const char* own[] = {"Optional records/ NOTEs", "Ticket", "In-Play Date", "Cumulative",
                         "***Toward Jackpot"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(pages[i].find(marks[i]), std::string::npos) << pages[i];
        EXPECT_NE(pages[i].find(own[i]), std::string::npos) << pages[i];
    }
    EXPECT_NE(pages[1].find("600"), std::string::npos);
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(options.pdfPath, std::string(keep) + "/tracking-bodies.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}
