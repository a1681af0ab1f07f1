#pragma once
// The e-pulltab activity of one electronics site for one report date, apart from its window
// (TEtabRptFrm): the ideal net and the long/short of the amounts entered, the three financial
// records a save appends, and the records a site already has for a date.
//
// The provider's system reports the total sales (gross) and the prizes; the user enters the cash
// actually deposited. Form G1 and the LG100A always take the ideal net (gross less prizes); the
// difference between the deposits and the ideal net is the cash long (positive) or short.
//
// A save appends three CHECKINF records, in this order: "9A" the gross, "9B" the prizes, "9C" the
// deposits, each with the site, the report date, check number 0 and the site's name in COMMENT.
// Every reader that totals these codes over a period counts every set it finds, so a second set for
// the same site and date doubles the month: the window asks before it appends one
// (savedActivity().any()).

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

struct EpullActivityInput {
    core::Amount gross;     // total sales
    core::Amount prizes;
    core::Amount deposits;  // the net actually deposited
    std::string site;
    std::string siteName;
    core::Date reportDate;
    std::string orgLic;
};

struct EpullActivity {
    core::Amount idealNet;   // gross - prizes
    core::Amount longShort;  // deposits - ideal net: positive long, negative short
    std::vector<data::CheckInfoRecord> records;  // "9A", "9B", "9C"
};

class EpullActivityCalc {
public:
    static EpullActivity compute(const EpullActivityInput& in);
    // The report date proposed at each opening: the last day of the month before `today`'s.
    static core::Date proposedReportDate(core::Date today);
    // An amount typed into one of the window's fields: blank is 0. nullopt when the text is no number
    // or has figures past the cents (refused, never rounded: what was typed is what is saved).
    static std::optional<core::Amount> readAmount(const std::string& typed);
};

// The e-pulltab records on file for a site and a date (a later record of a code replaces an
// earlier one).
struct SavedEpullActivity {
    std::optional<core::Amount> gross, prizes, deposits;
    bool complete() const { return gross && prizes && deposits; }
    bool any() const { return gross || prizes || deposits; }
};
// Reads CHECKINF (unfiltered, in CHK_DATE order; the table is opened when closed and its index is
// left on CHK_DATE) for the records dated `date` of `site`.
SavedEpullActivity savedActivity(dbf::Table& checkInf, const std::string& site, core::Date date);

// The active sites with electronic games (SITE_ACT and TEST2), in SITE order from the first record.
struct ElectronicsSite {
    std::string site;
    std::string name;
};
std::vector<ElectronicsSite> electronicsSites(dbf::Table& siteInfo);

}  // namespace activity
