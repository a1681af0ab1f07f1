#pragma once
// The printed Worksheet E, "Worksheet E -- Lawful Gambling Combined Receipts Tax": one portrait page
// with the organization block, the eleven lines of the worksheet with their leaders and Form G1
// references, where line 11 goes on Form G1, the combined receipts tax table in force for the period
// (its rates and bases switch for periods from 07/01/2023, as the computation's do) and the note on
// the fiscal year.
//
// The page is drawn from the worksheet's result alone, so any caller (the worksheet's dialog, its
// display, batch form printing) prints the same page. The grid is the frame's: a line is Line6, a
// column CharW, the top two lines and the left seven columns, both moved by the settings' offsets.
// The two notes under line 11 stand 38 columns from the printable edge, the left margin not added.

#include <string>

#include "core/Date.h"
#include "taxreturn/WorksheetE.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace taxreturn {

struct WorksheetEPage {
    WorksheetEResult lines;
    core::Date thisMon1st;      // chooses the tax table's texts
    int month = 1, year = 2000; // the month and year reported
    std::string orgName, orgLic, orgFedID, orgTaxID;
    std::string printedOn;      // the date printed beside the revision mark; "" for none
};

// Portrait, two lines down, seven columns in, as many copies as the print dialog held.
app::FrameLayout worksheetELayout();

// Draws the page on a begun frame, from its top.
void drawWorksheetE(app::ReportPageFrame& f, const WorksheetEPage& page);

// An amount as the worksheet prints it: two decimals, with a leading blank when longer than six
// characters.
std::string worksheetEAmount(core::Amount a);

}  // namespace taxreturn
