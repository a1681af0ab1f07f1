#pragma once
// The ruled bodies of the one-deal-a-page tracking and audit forms: the three kinds of the pull-tab
// form LG861 (Track & Audit, Track-Shifts, Audit-Page), the dispenser form LG286 and the
// progressive-prize form LG473. A body is what the site's staff fill in by hand under the header
// block of a deal or a blank page: column headings, row rules, blanks, notes and the form's revision
// mark. Each body is a table of rules and texts drawn by one painter.
//
// Positions in the tables follow the forms' page grid: a vertical position is a lines + b half lines
// (+ printer dots) below the body's first line B, a horizontal one n cells (+ half cells) right of
// the left margin M. Rules are solid, 3 dots wide unless a row gives 8.
//
// Call order: the caller sets the printer up (font "Times New Roman" 11, the page grid), begins the
// job and prints a header; then drawTrackingBody draws the body from the header's end and returns the
// line below it. The font is at 11 points again when a body ends (its style and the pen as they were),
// so the next page's header starts in 11 points. The caller breaks the pages.

#include <optional>

namespace app {
class ReportPageFrame;
struct FrameLayout;
struct FrameSettings;
struct PrinterMetrics;
}  // namespace app

namespace invreports {

enum class TrackingBody { TrackAudit, TrackShifts, AuditPage, Lg286, Lg473 };

// The body of the LG861 kind chosen in "LG861 Type ..." (item 0 Track & Audit, 1 Track-Shifts,
// 2 Audit-Page).
TrackingBody lg861Body(int formBoxItem);

// The page grid of the tracking forms, in printer dots; every division drops its remainder.
struct TrackingGrid {
    int line = 0;      // L: the printer's Line6
    int halfLine = 0;  // H: L div 2
    int cell = 0;      // C: the printer's CharW
    int halfCell = 0;  // h: C div 2
    int top = 0;       // T: 2 L + PRT_UPDN x (H div 2)
    int left = 0;      // M: 4 C + PRT_LTRT x h
    int right = 0;     // R: M + 43 C, the right column of the headers

    // a L + b H + dots, and M + n C + k h.
    int down(int lines, int halves = 0, int dots = 0) const { return lines * line + halves * halfLine + dots; }
    int x(int cells, int halves = 0) const { return left + cells * cell + halves * halfCell; }
};

TrackingGrid trackingGrid(const app::PrinterMetrics& metrics, const app::FrameSettings& settings);
// The report page frame's layout giving the same page top and left margin (2 lines, 4 cells).
app::FrameLayout trackingLayout();

// What a body prints of the deal whose header stands above it: the plays per deal (GAMEINFO
// PLAYS_DEAL) in the Track-Shifts body; none on a blank page or when the game is not on file.
struct TrackingBodyValues {
    std::optional<long long> playsPerDeal;
};

// Draws `body` on the current page of the begun frame `f` from the line `top` (B) and returns the
// line below the body's last row; the frame's line position is left there too.
int drawTrackingBody(app::ReportPageFrame& f, TrackingBody body, const TrackingGrid& grid,
                     const TrackingBodyValues& values, int top);

}  // namespace invreports
