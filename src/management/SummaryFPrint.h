#pragma once
// The printed "Gambling Funds Reconciliation Summary" (based on LG100F): the 28 LG100F lines of six
// months side by side on one portrait page, an amount grid (management/AmountGridReport.h) with its
// rows as a table and the cells that differ by month (format, blanks in front) as a second table.
// The labels pass and the amounts pass advance by their own steps, so from line 4 on a label stands a
// few pixels below its amounts, as the form has it.

#include <array>
#include <string>
#include <vector>

#include "management/AmountGridReport.h"
#include "management/SixMonths.h"

namespace management {

struct FundsSummaryPage {
    std::string orgName, orgLic;
    std::array<core::Date, 6> months;  // first days
    std::array<FundsMonth, 6> figures;
};

// The cells of month k (1 to 6): line n of the month is cell n - 1.
std::vector<GridCell> fundsSummaryCells(const gcb::Lg100fLines& lines, int month);

void drawFundsSummary(app::ReportPageFrame& f, const FundsSummaryPage& page);

}  // namespace management
