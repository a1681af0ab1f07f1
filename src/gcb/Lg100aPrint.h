#pragma once
// The printed LG100A, the Gambling Control Board's "Lawful Gambling Receipts and Expenses by Site" as a
// substitute form: one portrait page per site drawn from a computed LG100A (Lg100aResult) and a small
// struct of heading values, so the page prints with no window shown; and the site's one-page long/short
// report.
//
// The grid is the report page frame's: a line is Line6, a cell CharW; the top two lines and the left
// five cells, both moved by the settings' offsets. A page column n is n cells from the printable edge
// and is not moved (the second copy of the numbers of lines 1 to 11); an inner cell counts the left
// offset twice (the dot leaders, letters and single amounts of lines 12 to 26).
//
// Amounts are dollars and cents: columns A and B in fixed notation ("-" for a negative) ending at their
// edge; column C and the totals in "######0.00;(######0.00)", whose width counts no ")" of a negative,
// with one blank in front of a width over 5; the inner amounts of lines 12 to 26 the same without the
// blank. Text is drawn opaque, so each line draws its dot leader first.

#include <string>

#include "core/Amount.h"
#include "gcb/Lg100aCalculator.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace gcb {

struct Lg100aHeading {
    std::string orgName, orgLic;
    std::string siteName, siteNumber;
    std::string monthText, yearText;  // the month name and the year as the dialog shows them
    int forMonths = 1;
    bool excluded = false;  // a Specific Expenses site
    bool amended = false;
    std::string printedOn;  // the date printed after the revision mark; "" for none
};

// Portrait, two lines down, five cells in, one copy.
app::FrameLayout lg100aLayout();

// Line 24 (allowable expenses, line 23 a credit) and line 27 (start banks less line 26) as the page
// prints them.
core::Amount lg100aLine24(const Lg100aResult& r);
core::Amount lg100aLine27(const Lg100aResult& r);

// The site's page, from the frame's top, on a begun frame.
void drawLg100a(app::ReportPageFrame& f, const Lg100aHeading& h, const Lg100aResult& r);

// The long/short report of the site, from the frame's top, on a begun frame.
void drawLongShort(app::ReportPageFrame& f, const Lg100aHeading& h, const Lg100aResult& r);

}  // namespace gcb
