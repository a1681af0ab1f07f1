#pragma once
// The monthly rent of one site under the State's LG215 rules, and what the rent launcher needs to run
// it: the activity month it proposes, the site counts, the period, and the LG100A figures it passes on.
//
// Call order: the launcher computes the site's LG100A for the month (gcb::Lg100aCalculator) and keeps
// rentFigures() of the result; the rent window reads the site's flags and rates (rentSite), the month's
// bar bingo (barBingoOf), fills a RentInput with the amounts the person typed and calls computeRent()
// again after every change. Nothing here writes a table.
//
// Money: every figure is an exact core::Amount. A rate is the site's percentage / 100, kept to four
// decimals (12.5 % is 0.1250); every product of an amount and a rate is rounded to the nearest
// ten-thousandth, half away from zero. The screen and the page show two decimals.
//
// The rules (LG215): a booth site's booth rent (with the electronic rent unless the site is also a
// bar-operation site) is held to 1750.00 less what another organization pays for the premises; the
// dispenser and bar-operation rents may be negative (a loss lowers the rent); bingo rent is taken on the
// standard bingo net less the bar bingo; the bar shortage withheld comes off the rent total.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "gcb/Lg100aCalculator.h"

class TdmForm;

namespace data {
struct SiteInfoRecord;
}

namespace management {

// The booth maximum rent of a booth site.
inline constexpr core::Amount kBoothMaxRent = core::Amount::fromDollars(1750);

// --- the launcher ---

inline constexpr const char* kNoSitesListedActive = "No Sites are listed as ACTIVE.";
inline constexpr const char* kOnlyOneActiveSite = "Only ONE active site. Use 'EACH'.";
inline constexpr const char* kNoSitesMarkedActive = "No sites are marked as active!";
inline constexpr const char* kNoSitesMarkedActiveTitle = " Dudarore Vadadod";
inline constexpr const char* kSpecifyOneSite = "For one Site, you must specify which one!";
inline constexpr const char* kRentYearRange = "THE YEAR MUST BE FROM 2003 TO 2100.\n\r\rCLICK 'OK' TO CONTINUE.";

// The month names of the month list, January first.
const std::vector<std::string>& rentMonthNames();

// The activity month proposed on `today`: last month (December of last year in January). Its first day.
core::Date rentDefaultMonth(core::Date today);
// The caption of ChkMonth for an activity month (1..12): "in " + the name of the month after it + ".".
std::string checkMonthCaption(int activityMonth);

// The report period of one activity month.
struct RentPeriod {
    core::Date thisMon1st, prevMonEnd, thisMonEnd, nextMon1st;
    int forMonths = 1;
};
RentPeriod rentPeriod(int month, int year);

// The launcher's counts over every SITEINFO record (the organization record counts like any other):
// siteCount is the active records less one (never below 0).
struct RentSiteCounts {
    std::string orgName;  // NAME of the first record in SITE order
    int siteCount = 0, bingSites = 0, boothSites = 0;
};
RentSiteCounts countRentSites(TdmForm& dm);

// The active sites after the organization record, in SITE order: the each-site run's own list.
std::vector<data::SiteInfoRecord> activeRentSites(TdmForm& dm);
// The record of an active site after the organization record; nullopt for any other code.
std::optional<data::SiteInfoRecord> activeRentSite(TdmForm& dm, const std::string& site);
// The refusal of a one-site code that is no active site.
std::string notAnActiveSite(const std::string& site);

// The LG100A input of a site's rent: the activity month, the launcher's counts, the site's exclusion
// (TEST1); no raffle advisories (the rent reads none of those lines).
gcb::Lg100aInput rentLg100aInput(const RentPeriod& p, const data::SiteInfoRecord& site, int siteCount, int bingSites);

// The LG100A of each site of a rent run, the month's records read once for all the run's sites
// (gcb::Lg100aMonth) rather than once per site: each site's figures and messages are those of
// Lg100aCalculator::compute alone. After anything is written (a rent check), forget() makes the next
// site read the month again.
class RentRun {
public:
    explicit RentRun(TdmForm& dm) : dm_(dm) {}
    gcb::Lg100aResult lg100a(const gcb::Lg100aInput& in);
    void forget() { month_.reset(); }

private:
    TdmForm& dm_;
    std::optional<gcb::Lg100aMonth> month_;
};

// The LG100A figures the rent takes (the launcher's public fields of those names); the two shortages
// below 0 (a long) become 0.
struct RentFigures {
    core::Amount barOpC, barShort, boothOpC, dispensOpC, etabC, eBingoNetC, stdBingoNet, eGamesShort;
    bool notSpecific = false;  // a deal of the month was closed as "Not Specific"
};
RentFigures rentFigures(const gcb::Lg100aResult& r);

// --- the rent window ---

// A site's flags and rates as the rent reads them.
struct RentSite {
    std::string site, name;
    bool booth = false, barOp = false, dispenser = false;
    bool eGames = false, eGamesInBooth = false;
    bool bingoSite = false;
    bool barProvidesBank = false;  // BANK_NAME is "YES" exactly
    core::Amount boothRate, dispenserRate, barOpRate, electronicRate, bingoRate;  // fractions
};
RentSite rentSite(const data::SiteInfoRecord& r);
// A percentage as the fraction the rent multiplies by, to four decimals.
core::Amount rentRate(core::Amount percent);

// The month's bar bingo of a site: the "1C" records dated in [thisMon1st, nextMon1st) of the site whose
// PAY_TO begins "BAR" in any case.
core::Amount barBingoOf(TdmForm& dm, const std::string& site, core::Date thisMon1st, core::Date nextMon1st);

struct RentInput {
    RentSite site;
    RentFigures figures;
    core::Amount barBingo;
    core::Amount byOther;     // typed, 0 to 1750.00 (larger is taken as 1750.00)
    core::Amount adjustment;  // typed, by lease agreement; may be negative
    // The bar shortage withheld as the person typed it; once typed, every recomputation keeps it.
    std::optional<core::Amount> typedBarShort;
};

// The window's prompts beside the bar shortage.
inline constexpr const char* kPromptFromBarOp = "From BarOp B2's. Enter/change the amount.";
inline constexpr const char* kPromptBarAndEGames = "BarOp B2's & eGames. Enter/Change the amount.";
inline constexpr const char* kPromptStartBank = "Bar Provides Start-Bank";
inline constexpr const char* kPromptTyped = "Enter/change the amount.";

struct RentResult {
    core::Amount boothGames, boothPay;          // booth rent (1)
    core::Amount eGames, ePay;                  // electronic rent
    core::Amount dispenserGames, dispenserPay;  // may be negative
    core::Amount barOpGames, barOpPay;          // may be negative
    core::Amount maxTestRent;
    bool hasMaximum = false;  // a booth site: 1750.00 less the by-other amount holds the booth rent
    core::Amount maxRent, byOther, netMaxRent;  // the net maximum (2)
    core::Amount boothToPay;                    // the lesser of (1) and (2) for a booth site
    core::Amount totalWithoutBingo;
    core::Amount bingoTotal, barBingo, stdBingoNet, bingoRent;
    core::Amount adjustment, rentTotal, barShort, netRent;

    // The labels as the window shows them.
    std::string topLab;       // the type of operation
    std::string boothLab;     // "Booth Games" or "Non-BarOp Games"
    std::string adjustLab;    // "Adjustment", or "Adjust for LOSS" when a rent is a loss
    std::string enterAmtLab;  // the prompt beside the bar shortage
    bool showOtherLabs = false;  // "+" and "(1)" after the electronic rent: it joins the maximum test
    // The warnings to show at opening, in order.
    std::vector<std::string> warnings;

    // MaxRent and NetMaxRent as shown: two decimals, or "  See 215" without a maximum.
    std::string maxRentText() const;
    std::string netMaxRentText() const;
};

inline constexpr const char* kSee215 = "  See 215";
inline constexpr const char* kAdjustment = "Adjustment";
inline constexpr const char* kAdjustForLoss = "Adjust for LOSS";

RentResult computeRent(const RentInput& in);

// The caption of the rent window for an activity month's name.
std::string rentWindowCaption(const std::string& monthName);

// The reminder when the rent check was not saved.
std::string rentCheckReminder(const std::string& site);

}  // namespace management
