#pragma once
// The two printed worksheets, each one landscape page drawn from the worksheet's cells as they stand
// (saved or not); neither reads nor writes the worksheet rows.
//
// WORKSHEET CS (cash shortage, the State's substitute form): the organization and site block, the
// type of operation, eight columns A to H and twelve month lines, the notes with the year of the last
// month and the mark "Qvd 11/11". A month whose gross receipts are 0 prints its month text only. The
// printed D, F and H are worked from the cells: D = B - C, E = the previous month's H cell (0.00 for
// the first month), F = E + D, G = the D cell, H = F - G; the other columns print the cells' texts.
// The grid's cell is the printer's twelfth of an inch, or a 130th of the page width when that is
// smaller, so the 120 cells of the form fit across the page; the margin is 8 cells.
//
// STAR RATING WORKSHEET (the Board's lawful purpose expenditure rating): the organization block, two
// lines of column heads, one line per month from July for as long as the months carry their save
// mark without a break, and the totals of the printed lines' D, E, B and F. The year-to-date columns
// C and G print bold. Everything on the page, the totals and notes too, moves with the printer offsets.
//
// Amounts are read from the cell texts by core::Amount::fromTyped (a text that is no amount counts 0).

#include <array>
#include <string>

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace worksheets {

struct CashShortagePage {
    // The cells of each month, as the worksheet shows them.
    std::array<std::string, 12> M, A, B, C, D, H;
    std::string orgName, orgFedID, orgTaxID, orgLic;
    std::string siteName, siteNumber;
    bool booth = false, barOp = false, machine = false;
};

// Landscape, two lines down, eight cells in, one copy.
app::FrameLayout cashShortageLayout();
// Draws the page on a begun frame (of cashShortageLayout).
void drawCashShortage(app::ReportPageFrame& f, const CashShortagePage& page);
// The type-of-operation boxes of a site.
std::string operationBoxes(bool booth, bool barOp, bool machine);

struct StarRatingPage {
    std::array<std::string, 12> M, A, C, D, E, B, F, G, H;
    std::array<bool, 12> marked{};
    std::string orgName, orgLic;
};

// Landscape, two lines down, six cells in, one copy.
app::FrameLayout starRatingLayout();
void drawStarRating(app::ReportPageFrame& f, const StarRatingPage& page);

}  // namespace worksheets
