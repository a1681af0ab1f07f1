#pragma once
// The printed page of the LG100 activity summary ("Lawful Gambling Activity Summary"): its own heading
// block, then five sections drawn row by row on one page, never broken: net receipts (lines 1 to
// 11), allowable expenses (12 to 24), profit (the tax row and line 29), lawful purpose expenditures
// (30 to 33 and the star rating line) and the general financial status of the saved LG100F; then the
// revision tag "Qvd 7/21".
//
// Each row: the leader dots, the line references, the label drawn over the dots (its opaque
// background hides those beneath it), the month amount at column 64 and the year-to-date amount at
// column 86. Amounts are placed by the amount grid's rule (management/AmountGridReport.h) in the
// pattern "######0.00;(######0.00)", one character less for a negative value before the test, one
// blank in front above five characters only in the net receipts, line 24 and the financial status.
// When the year to date is not available no year-to-date amount of the first four sections is drawn;
// "Not Available" stands once in each of them instead. The margin is four columns and the top two
// lines, both moved by the settings' offsets.

#include "management/Lg100Summary.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace management {

app::FrameLayout lg100SummaryLayout();

// The page on a begun frame, from the frame's top.
void drawLg100Summary(app::ReportPageFrame& f, const Lg100SummaryRun& run);

// The star rating: lawful purpose expenditures as a percentage of the gross profit (x 100, rounded
// half away from zero to the hundredth it prints with); 0 when the gross profit is 0.
core::Amount starRatingPercent(core::Amount purposes, core::Amount grossProfit);

}  // namespace management
