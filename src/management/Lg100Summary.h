#pragma once
// The figures of the LG100 activity summary, without windows: one month of the organization's lawful
// gambling beside the same figures summed over the Gambling Control Board's fiscal year to date (July
// 1 through that month).
//
// Call order: lg100Period (the window's month and year; a refusal before July 2015), then
// gatherLg100Summary, which fills one run record: the Form G1 calculator for the year to date and for
// the month (a month of the span without its combined-tax carry-over record "81" marks the year to
// date not available instead of a message), the LG100C items of both periods by purpose group, the
// saved LG100F row and the saved Form G1 of the month. The messages due are in the outcome, the
// calculator's first (shown as they come, the run goes on) and then the one that stops the run, if
// any; nothing is printed after a stopping message. Nothing is written to any table.
//
// Amounts are exact sums of the calculator's results and of the stored amounts; nothing is rounded
// here. The star rating percentage is rounded to the hundredth when the page computes it.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "gcb/Lg100cItems.h"

class TdmForm;

namespace taxreturn {
struct FormG1Result;
}

namespace management {

// ---- the period ----

// The earliest report month.
inline constexpr int kLg100FirstYear = 2015;
inline constexpr int kLg100FirstMonth = 7;

inline constexpr const char* kLg100BeforeJuly2015 = "SORRY ... NOT BEFORE JULY 2015.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kLg100NoYear =
    "PLEASE TYPE THE YEAR OF THE MONTH TO REPORT (FOR EXAMPLE 2025).\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kLg100Complete = "INFORMATION TO PRINTER IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

// The month the window proposes on a day: this month up to the 20th, else the month before.
core::Date lg100DefaultMonth(core::Date today);

// The year whose July 1 begins the fiscal year of a month: 2015 for 2015 and earlier, else the year
// itself from July and the year before until June.
int lg100FiscalYearStart(int month, int year);
// "From July 2015 to" with the fiscal-year start in place of 2015.
std::string lg100FromLabel(int fiscalYearStart);

struct Lg100Period {
    std::string refusal;         // kLg100BeforeJuly2015 for a month before July 2015, else ""
    core::Date reportMonth;      // the first day of the month
    int fiscalYearStart = 0;
    core::Date ytdStart;         // July 1 of the fiscal-year start
    int monthCount = 0;          // July through the report month, 1 to 12
    core::Date monthEnd() const { return reportMonth.lastOfMonth(); }
    core::Date nextMonth() const { return reportMonth.addMonths(1); }
};
// The run's period of a month (1 to 12) and year; no date is built for a refused month.
Lg100Period lg100Period(int month, int year);

// ---- the run ----

// One period's figures from the Form G1 calculator.
struct Lg100FigureSet {
    core::Amount m1C, m2C, m3C, m4C, m5C, m6C, m7C, m8C, m9C, mSBC, m10C, m20;
    core::Amount mA, mB, mC, mD, mE, mF, mG, mH, mI, mJ, mK, mL;
    core::Amount reimbursement;  // line m negated
    core::Amount totalExpenses;  // a to l less m; line d counts although the page shows no row for it
};
Lg100FigureSet lg100FigureSet(const taxreturn::FormG1Result& r);

// The five amounts of the saved LG100F row the page shows.
struct Lg100FundValues {
    core::Amount checking;       // F01 + F02 - F04
    core::Amount depositsAfter;  // F07
    core::Amount savings;        // F08
    core::Amount startBanks;     // F15A
    core::Amount loans;          // F17
};

// Everything one run prints, fixed when the run starts or as it gathers.
struct Lg100SummaryRun {
    Lg100Period period;
    std::string monthName;  // "March", as chosen
    std::string yearText;   // as typed
    Lg100FigureSet month, ytd;
    bool noYTD = false;     // a month of the span has no "81" record: the year to date is not available
    gcb::PurposeGroupSums monthPurposes, ytdPurposes;  // the LG100C items of each period
    bool blankCode = false;     // an item of the year to date coded "a( 0)" or not at all
    core::Date blankCodeDate;   // the last such item's date
    Lg100FundValues funds;
    core::Amount endingInventory;  // the saved Form G1's mEnd
    int activeSites = 0;           // active sites, the organization record never counted
    std::string orgName, orgLic;
};

struct Lg100SummaryOutcome {
    Lg100SummaryRun run;
    std::vector<std::string> messages;  // the calculator's, in order; the run goes on after each
    std::string stop;                   // the message that ends the run ("" when the page prints)
};

// The month's texts of the messages ("MARCH").
std::string lg100NoFundsMessage(core::Date reportMonth);
std::string lg100NoFormG1Message(core::Date reportMonth);
std::string lg100BlankCodeMessage(core::Date itemDate);

// The whole gathering of a run for a period that was not refused.
Lg100SummaryOutcome gatherLg100Summary(TdmForm& dm, const Lg100Period& period, const std::string& monthName,
                                       const std::string& yearText, const std::string& orgLic);

}  // namespace management
