#pragma once
// The printed Form G1, the State's "Lawful Gambling Monthly Tax Return" as a substitute form: two
// portrait pages drawn from a computed Form G1 (FormG1Result) and a small struct of heading values, so
// the form prints with no window shown.
//
// Page 1: the organization block with its check boxes, the receipts table (lines 1 to 11, columns A
// gross, B prizes, C net) and taxes and fees (lines 12 to 21). Page 2: expenditures (22 to 24), start
// banks (25a, 25b, 25), the declaration, the signature blocks, where to mail it and the month's net
// profit.
//
// The grid is the report page frame's: a line is Line6, a column (cell) CharW; the top four lines and
// the left four cells, both moved by the settings' offsets. The footer (59 lines down) and the net
// profit line (six lines above it) stand at fixed heights of the page, and the second copy of the
// numbers of lines 1 to 11 at 48 (47 for two digits) cells from the printable edge: the offsets move
// them right, or not at all, never down.
//
// Amounts are whole dollars: columns A and B plain ("-" for a negative) ending at their edge; column
// C and every single amount in "######0.;(######0.)", whose width counts no ")" of a negative, with
// one blank in front of a width over 5 (two on lines 22 to 24, none on line 17).

#include <string>

#include "core/Amount.h"
#include "taxreturn/FormG1Calculator.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace taxreturn {

struct FormG1Heading {
    std::string orgName, address, email, city, state, zip, phone;
    std::string fedID, taxID, licence;
    std::string officer, manager;  // the chief executive officer and the gambling manager
    // The preparer block of the settings; a field still holding its default text is given empty.
    std::string prepBy, prepFirm, officerPhone, prepPhone;
    std::string monthText, yearText;  // the month name and the four-digit year reported
    int forMonths = 1;
    int siteCount = 0;
    bool amended = false;
    std::string printedOn;  // the date printed in the footers; "" for none
};

// The period as the form prints it: "" without an organization name; month, two blanks and year;
// in its long form "From <period> for <n> months" for several months.
std::string formG1Period(const FormG1Heading& h, bool longForm);

// Portrait, four lines down, four cells in, one copy.
app::FrameLayout formG1Layout();

// Draws both pages on a begun frame (page 1 from its top, a new page, page 2).
void drawFormG1(app::ReportPageFrame& f, const FormG1Heading& heading, const FormG1Result& r);

// Whole dollars in the parenthesised format, with the blanks its width asks for: `blanks` in front
// when the width (less one for a negative) is over 5. The width is returned in `width`.
std::string g1Parenthesised(core::Amount a, int blanks, int& width);

}  // namespace taxreturn
