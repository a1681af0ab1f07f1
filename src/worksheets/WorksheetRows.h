#pragma once
// The worksheet rows of FANDWORK: the rows of one kind ("C" of a site, "R" of the organization) found
// by month end.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/Date.h"
#include "platform/dbf/Dbf.h"

class TdmForm;
namespace data {
struct SiteInfoRecord;
}

namespace worksheets {

inline constexpr int kMonths = 12;

using MonthRows = std::array<std::optional<dbf::Table::Bookmark>, kMonths>;

// Opens FANDWORK in MONTHEND order with its filter on the rows of `kind` (and of `site` when it is not
// empty) and finds the first row, in that order, of each month end of `monthEnds`. The filter stays on:
// the caller moves to the rows by their bookmarks and switches it off when done.
MonthRows firstRowOfEachMonth(TdmForm& dm, const std::string& kind, const std::string& site,
                              const std::array<core::Date, kMonths>& monthEnds);

// Calls `visit` with each SITEINFO record in SITE order (the organization's first) until it returns
// false. SITEINFO is opened when closed (and closed again); an open one is walked unfiltered.
void forEachSite(TdmForm& dm, const std::function<bool(const data::SiteInfoRecord&)>& visit);

// The organization (the first SITEINFO record) and a site, as the printed worksheets name them.
struct SiteBlock {
    std::string orgName, orgFedID, orgTaxID;  // NAME, MINN_ID, BANK_ACCT of the organization record
    std::string siteName;
    bool booth = false, barOp = false, machine = false;
};
// SITEINFO is opened when closed (and closed again); `site` "" names no site.
SiteBlock readSiteBlock(TdmForm& dm, const std::string& site);

}  // namespace worksheets
