#pragma once
// The figures of the site comparison report, without windows: the organization's Total column from
// the month's saved Form G1 record and one column per active site by the LG100A calculator, five site
// columns a page.
//
// A site's taxes: 0.085 of its taxable net (bingo, raffles, paddle tickets) in whole dollars, and its
// share of the combined receipts tax and the regulatory fee less the credits, M12 + M19 - (M14 +
// M15) of the saved record - the Total column's figure on the same row - by the site's part of the
// organization's net other than the taxable net, in whole dollars (halves away from zero). Every
// column takes the same base, so a site's share never depends on the columns printed before it.
// Nothing is written to any table.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "gcb/Lg100aCalculator.h"

class TdmForm;

namespace management {

// The month proposed on a day: the month before (January gives December of the year before).
core::Date comparisonDefault(core::Date today);

// "NO FORM-G1 FOUND FOR SEPEMBER 2024 ..." (the month box's own text, in capitals).
std::string noFormG1ForComparison(const std::string& monthText, int year);
inline constexpr const char* kNoSiteListedActive = "NO SITE IS LISTED AS ACTIVE.\n\r\rCLICK 'OK' TO CONTINUE.";

// Pages for a count of active sites: five site columns a page.
int comparisonPageCount(int activeSites);

struct CompareTotal {
    core::Amount taxBase;    // M12 + M19 - (M14 + M15)
    core::Amount expenses;   // mA .. mJ + M38 + M39 - M40
    core::Amount netProfit;  // M10C - M20 - expenses
    core::Amount prizePercent, expensePercent, soldPercent;
};
CompareTotal compareTotal(const data::SpreaderRecord& s);

struct CompareSite {
    std::string site;
    bool test1 = false;
    gcb::Lg100aResult r;
    core::Amount gross, prizes, net, taxable, tax, shareRatio, share, totalDue, expenses, netProfit;
    core::Amount prizePercent, expensePercent, soldPercent;
};
// The site's figures from its LG100A result and the saved record.
void computeCompareSite(CompareSite& c, const data::SpreaderRecord& s);

// The month's active sites after the organization record, in site order, each computed: the
// organization's amounts shared by SITES of the record (less the active Specific Expenses sites for
// the others), the bingo sites as the LG100A window counts them, no advisories.
std::vector<CompareSite> compareSites(TdmForm& dm, core::Date monthFirst, const data::SpreaderRecord& s,
                                      std::vector<std::string>& messages);

}  // namespace management
