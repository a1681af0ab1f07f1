#pragma once
// The printed "Rent Calculation Summary" ("Substitute LG216"): one page with every figure of the rent
// window in labelled rows, booth and maximum blocks side by side, then electronic, dispenser and
// bar-operation games down the left, the bingo block at the right for a bingo site, the rent summary
// and the shortage note.
//
// The grid: L a sixth of an inch, C a twelfth; left margin M = 6C moved by the settings' half columns,
// top T = 2L moved by their quarter lines. Labels stand at M + 10C (left column) and M + 48C (right
// column); an amount of n characters is placed at 2M + E - n x C with the column edge E = 36C or 69C
// (the margin counts twice, so the settings move amounts twice as far as labels). A suffix such as
// "  (1)" is drawn after the number and runs past the edge.

#include <string>

#include "management/SiteRent.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace management {

// What the page prints: the rent as the window holds it when "Print" is pressed.
struct RentSummaryPage {
    std::string orgName, orgLic;
    std::string monthName, yearText;  // the launcher's month and year
    RentSite site;                    // the site's code, name, flags and rates
    RentResult rent;
    // The texts of the window's fields as shown.
    std::string maxRentText, byOtherText, netMaxRentText;
    std::string chkMonthLab;  // "Check in January."
    bool chkWritten = false;  // the rent check was saved: the shortage note is left out
};

// Portrait, one copy, two lines down, six columns in.
app::FrameLayout rentSummaryLayout();

// The message the print ends with.
inline constexpr const char* kRentPrintComplete = "Information to printer complete.";

// Draws the page on a begun frame.
void drawRentSummary(app::ReportPageFrame& f, const RentSummaryPage& p);

}  // namespace management
