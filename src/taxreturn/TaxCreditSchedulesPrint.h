#pragma once
// The printed Schedules ER and NRL: one portrait page each, drawn from the schedule's lines
// (TaxCreditSchedules.h) and a small heading, so the schedules print with no window shown. On the
// report page frame: the top two lines and the left five columns moved by the settings' offsets; the
// notes at the foot at fixed heights of the page, which the offsets do not move. Amounts are whole
// dollars in the format "######0.;(######0.)", their left end at their cell; a zero amount prints
// "0.00" where the form says.

#include <string>

#include "taxreturn/TaxCreditSchedules.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}  // namespace app

namespace taxreturn {

// The organization block of the schedules.
struct ScheduleHeading {
    std::string orgName, orgFedID, orgTaxID, licence;
    std::string monthText, yearText;  // the month name and the four-digit year reported
};

// An amount as the schedules print it: whole dollars, a negative in parentheses.
std::string scheduleAmount(core::Amount a);

// Portrait, two lines down, five columns in, one copy.
app::FrameLayout taxCreditScheduleLayout();

// Draw the page on a begun frame, from its top.
void drawScheduleER(app::ReportPageFrame& f, const ScheduleHeading& heading, const ScheduleERLines& lines);
void drawScheduleNRL(app::ReportPageFrame& f, const ScheduleHeading& heading, const ScheduleNRLLines& lines);

}  // namespace taxreturn
