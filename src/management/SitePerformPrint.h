#pragma once
// The printed page of the site performance report: a heading block of its own, then 45 rows of a
// month column and a year-to-date column (amount, count, average, or a percentage text), all on one
// page. Amounts are placed by the amount grid's rule (management/AmountGridReport.h): the pattern
// "######0.00;(######0.00)", one character less for a negative value before the test, one blank in
// front above five characters. The margin is four columns and the top two lines, both moved by the
// settings' offsets.

#include <string>

#include "management/SitePerform.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace management {

app::FrameLayout performanceLayout();

struct PerformancePage {
    bool organization = false;
    std::string orgName, orgLic;
    std::string siteCode, siteName;
    int reportSiteCount = 0;
    std::string reportMonthText, reportYearText, fromMonthText, fromYearText;
    int periodMonths = 0;
    PerformanceColumn month, ytd;
};

// The page on a begun frame: the heading block from the frame's top, the rows, the revision tag.
void drawPerformancePage(app::ReportPageFrame& f, const PerformancePage& page);

// A percentage text as the page cuts it: the ratio (already x 100) in the amount pattern, its first
// `keep` characters.
std::string cutPercent(core::Amount percent, int keep);

}  // namespace management
