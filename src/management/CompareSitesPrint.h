#pragma once
// The printed site comparison: on every page the heading block with the month and "Page n of m",
// the row labels, the Total column from the month's saved Form G1 record and up to five site columns
// (management/CompareSites.h). An amount grid (management/AmountGridReport.h) with its rows as a
// table; values on leader rows are bold.

#include <string>
#include <vector>

#include "management/AmountGridReport.h"
#include "management/CompareSites.h"

namespace management {

struct ComparisonPages {
    std::string orgName, orgLic;
    std::string monthText, yearText;
    data::SpreaderRecord saved;
    std::vector<CompareSite> sites;
};

// The cells of the Total column and of a site column, in the order of the rows' values.
std::vector<GridCell> compareTotalCells(const data::SpreaderRecord& s);
std::vector<GridCell> compareSiteCells(const CompareSite& c);

// Draws every page on a begun frame.
void drawComparison(app::ReportPageFrame& f, const ComparisonPages& pages);

}  // namespace management
