#pragma once
// The printed "Gambling Monthly Summary" (based on Form G1): six months side by side on one portrait
// page, from each month's saved Form G1 record - counts, every game line, taxes, allowable expenses,
// net profit, the LG100C total, the unsold paper pull-tabs and the prize percentage. An amount grid
// (management/AmountGridReport.h) with its rows as a table; the cells of the first and last columns
// differ in a few places from the middle ones, as the table of column rules says.

#include <array>
#include <string>
#include <vector>

#include "management/AmountGridReport.h"
#include "management/SixMonths.h"

namespace management {

struct G1SummaryPage {
    std::string orgName, orgLic;
    std::array<core::Date, 6> months;  // first days
    std::array<G1Month, 6> figures;
};

// The cells of one column (1 to 6) of a month, in the order of the rows' values.
std::vector<GridCell> g1SummaryCells(const G1Month& m, int column);

// Draws the page on a begun frame.
void drawG1Summary(app::ReportPageFrame& f, const G1SummaryPage& page);

}  // namespace management
