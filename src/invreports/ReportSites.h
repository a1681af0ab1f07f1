#pragma once
// The sites an inventory report runs over: the organization record (the first SITEINFO record in site
// order, never visited as a site) and the active sites after it, in site order.

#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace invreports {

struct ReportSite {
    std::string site, name;
};

struct ReportSites {
    std::string orgName;               // NAME of the organization record
    std::vector<ReportSite> active;    // SITE_ACT set, after the organization record
};

// `siteInfo` is SITEINFO, open; it is read unfiltered on its SITE index and left there.
ReportSites reportSites(dbf::Table& siteInfo);

}  // namespace invreports
