#pragma once
// The printed LG100F, "Lawful Gambling Fund Reconciliation": one portrait page in place of the
// Gambling Control Board's form - the heading and organization block, the 28 lines in the sections
// Checking Account, Additions, Subtractions and Reconciliation with their numbers twice, descriptions
// over dot leaders and amounts, the verdict on the fund balance against the profit carryover, the
// explanation notes and the revision mark "Qvd 07/18".
//
// The page is drawn from the lines and a heading alone, so the dialog's print, the window's print and
// batch form printing all print the same page. The grid is the frame's: a line L is Line6, a column C
// is CharW, the top two lines and the left seven columns, both moved by the settings' offsets.
//
// Amounts: "######0.00;(######0.00)". An amount ending at column K starts at K less its length (a
// negative amount counted one shorter, so its closing parenthesis stands beyond K); when that length
// is over the line's limit (6 on lines 1 to 4, 5 on the others) a blank goes in front of the text at
// the same start.

#include <string>

#include "core/Date.h"
#include "gcb/Lg100fCalculator.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace gcb {

struct Lg100fHeading {
    std::string orgName, orgLic;
    std::string monthText, yearText;  // as the dialog's boxes show them ("March", "2024")
    core::Date thisMon1st;            // chooses the 2015 descriptions of lines 22 and 26
    bool amended = false;
    std::string printedOn;  // the date printed beside the revision mark; "" for none
    std::string ln26Date;   // the date of the approved adjustments
};

// Portrait, two lines down, seven columns in, one copy.
app::FrameLayout lg100fLayout();

// Draws the page on a begun frame, from its top.
void drawLg100f(app::ReportPageFrame& f, const Lg100fLines& lines, const Lg100fHeading& heading);

// The amount's text as printed at a line (with its blank) and the column it starts at, for an amount
// ending at column `endColumn`.
struct Lg100fAmountText {
    std::string text;
    int column = 0;
};
Lg100fAmountText lg100fAmount(core::Amount amount, int line, int endColumn);

// The verdict of line 28.
std::string lg100fVerdict(const Lg100fLines& lines);

}  // namespace gcb
