#pragma once
// The invoice summary of a period: the distributor invoices received in it, those still unpaid at its
// end, those paid in it, and the paid ones totalled per site. No window: the invoices come as the
// invoice list filters them (all, one site's, bingo paper only, or one site's bingo paper), in date
// order; a paying check's date comes from the check register by its number.
//
// The period: the 1st of the chosen month and year up to the 1st of the month N months later (after
// December into the next year); its last day is the day before. Built from the numbers; no date text
// is read.
//
// Rules, each over the invoices dated before the first day after the period:
//   received  dated on or after the first day, of the list's site (or any) and products (or bingo paper);
//   unpaid    no paying check (CHK_NUM 0), or a check on file dated after the period's last day (a check
//             number not on file makes the invoice neither unpaid nor paid);
//   paid      a check on file dated within the period;
//   per site  the paid invoices of the site: the organization ("000") first, then every active site.
// Each list sums the product (GAME_DUE), sales tax, other costs and game tax, and the invoice total, the
// sum of the four.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

namespace invreports {

struct SummaryPeriod {
    core::Date first;       // the 1st of the chosen month
    core::Date firstAfter;  // the 1st of the month N months later
    core::Date last;        // the day before firstAfter
    std::string text;       // "for October 2024", "for November 2024 and next 2"
};
// `month` 1 to 12, `months` N from 1 to 12, `year` 2000 to 2100 (the window refuses others).
SummaryPeriod summaryPeriod(int month, int year, int months);

struct InvoiceSums {
    core::Amount product, salesTax, other, gameTax, total;
    void add(const data::Inv_InfoRecord& inv);
    core::Amount productTaxOther() const { return product + salesTax + other; }
};

// An invoice of a list with its paying check when that is on file.
struct SummaryLine {
    std::size_t index = 0;  // in SummaryInput::invoices
    data::Inv_InfoRecord invoice;
    std::optional<core::Date> checkDate;  // the check's date; nullopt when unpaid or not on file
};

struct SummaryList {
    std::vector<SummaryLine> lines;
    InvoiceSums sums;
};

struct SiteSummary {
    std::string site, name;
    InvoiceSums sums;  // of the invoices paid in the period
};

struct SummaryInput {
    std::vector<data::Inv_InfoRecord> invoices;  // as the list filters them, in date order
    // The date of the first check of the register with this number; nullopt when none.
    std::function<std::optional<core::Date>(std::int64_t check)> checkDate;
    SummaryPeriod period;
    bool bingoOnly = false;
    std::string site;                           // "" for all sites
    std::vector<std::pair<std::string, std::string>> sites;  // site and name: "000" first, then the active sites
};

struct SummaryResult {
    SummaryList received, unpaid, paid;
    std::vector<SiteSummary> perSite;
};

SummaryResult invoiceSummary(const SummaryInput& in);

}  // namespace invreports
