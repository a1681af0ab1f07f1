#pragma once
// The figures of the site performance report, without windows: the year-to-date span, the two
// columns of one site (by the LG100A calculator, month by month) or of the organization (by the Form
// G1 calculator), and each column's totals, share of the organization's taxes and net profit.
//
// A site's net profit is always the LG100A net profit: the tax share computed from the site's share
// of the organization's net is corrected by whatever the two differ. Nothing is written to any table.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

class TdmForm;

namespace gcb {
struct Lg100aResult;
}
namespace taxreturn {
struct FormG1Result;
}

namespace management {

// ---- the period ----

struct PerformancePeriod {
    int PeriodMonths = 0;  // From month and report month included
    core::Date fromFirst;  // the From month's first day
    core::Date thisMon1st, prevMonEnd, thisMonEnd, nextMon1st;  // the report month
    std::string refusal;   // the message when the period is refused ("" when it is taken)
};

inline constexpr const char* kReportBeforeFrom = "THE 'REPORT MONTH' IS BEFORE THE 'FROM' MONTH.\n\r\rPLEASE TRY AGAIN.";
inline constexpr const char* kSpanOverTwelve =
    "THE 'FROM DATE' TO THE 'REPORT MONTH' \n\rIS MORE THAN 12 MONTHs.\n\r\rPLEASE TRY AGAIN.";
inline constexpr const char* kNeedSavedG1 =
    "YOU MUST HAVE SAVED FORM-G1 FOR EACH MONTH\n\rTO COMPLETE THE REPORT.\n\r\rPLEASE DISPLAY AND SAVE-G1 FOR EACH "
    "MONTH.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoActiveSites = "NO SITES ARE MARKED AS ACTIVE.";
inline constexpr const char* kPerformanceComplete = "INFORMATION TO THE PRINTER IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

// The months the window proposes on a day: the report month is the month before the day's month, the
// From month July of the report month's year.
struct PerformanceDefaults {
    core::Date report, from;  // first days
};
PerformanceDefaults performanceDefaults(core::Date today);

// The span from the From month (f, fy) to the report month (r, ry), months 1 to 12; refused when the
// report month is before the From month or more than 336 days after it.
PerformancePeriod performancePeriod(int r, int ry, int f, int fy);

// The message naming a month of the span without its saved Form G1 ("MARCH 2024").
std::string missingSpanMonthMessage(core::Date month);
// The first month from `fromFirst` to `reportFirst` without a saved Form G1 record, if any.
std::optional<core::Date> firstMonthWithoutFormG1(TdmForm& dm, core::Date fromFirst, core::Date reportFirst);

// The message of a one-site code that no site record has.
std::string unknownSiteMessage(const std::string& site);

// ---- the columns ----

struct PerformanceColumn {
    core::Amount BingoGross, BingoPrizes, BingoNet;
    core::Amount RaffleGross, RafflePrizes, RaffleNet;
    core::Amount PaddleGross, PaddlePrizes, PaddleNet;
    core::Amount OtherIncome;
    core::Amount EBingoGross, EBingoPrizes, EBingoNet;
    core::Amount TipboardGross, TipboardPrizes, TipboardNet;
    core::Amount PulltabGross, PulltabPrizes, PulltabNet;
    core::Amount EPulltabGross, EPulltabPrizes, EPulltabNet;
    core::Amount SportsGross, SportsPrizes, SportsNet;
    int BingoCount = 0, RaffleCount = 0, PaddleCount = 0, EBingoCount = 0, TipboardCount = 0, PulltabCount = 0;
    int EPulltabCount = 0, SportsCount = 0;
    core::Amount UnsoldValue, UnpaidPrizes;
    core::Amount OrgNet, TotalTax;
    core::Amount ExpenseA, ExpenseB, ExpenseD, ExpenseE, ExpenseHIJ, ExpenseCFGK, ExpenseL, ExpenseM;
    core::Amount LineNetProfit;
    // Derived.
    core::Amount TotalGross, TotalPrizes, TotalNet, TotalExpenses;
    core::Amount Share;  // a ratio in ten-thousandths (1.0000 = the whole)
    core::Amount TaxShare, NetProfit;
    core::Amount TaxPercent;  // already x 100
};

// A site's column from the LG100A result (of a month, or of a span after the store's moveInto: then
// mRaffCnt already holds both raffle counts).
PerformanceColumn siteColumn(const gcb::Lg100aResult& r, bool yearToDate);
// The organization's column from the Form G1 result.
PerformanceColumn orgColumn(const taxreturn::FormG1Result& r);

// The totals, then: a site's share, tax share (the LG100A net profit kept, the difference moved into
// the tax share) and tax percent; the organization's tax share = its total tax, unadjusted.
void completeSiteColumn(PerformanceColumn& c);
void completeOrgColumn(PerformanceColumn& c);

// a / b to the ten-thousandth, half away from zero; with `percent` x 100. A divisor of 0 gives 0: a
// report names the figure it shows for that case before it divides, and nothing ever ends on it.
core::Amount quotient(core::Amount a, core::Amount b, bool percent = false);

// ---- one run's figures ----

struct PerformanceFigures {
    PerformanceColumn month, ytd;
    bool mFoundG = true;                // every month computed had its saved Form G1
    std::vector<std::string> messages;  // the calculators', in order
};

// Several sites at once, each with the figures it would have computed alone (its messages too, in the
// same order), in the order given. Each month of the span is computed once for every site, and the
// report month, which the span ends with, is not computed twice.
struct PerformanceSite {
    std::string code;
    bool excluded = false;  // a Specific Expenses site
};
std::vector<PerformanceFigures> sitesPerformance(TdmForm& dm, const PerformancePeriod& p,
                                                 const std::vector<PerformanceSite>& sites, int siteCount);
// The organization: the report month, then the whole span at once.
PerformanceFigures orgPerformance(TdmForm& dm, const PerformancePeriod& p);

}  // namespace management
