/*
 * Collects the organization's name and the active sites in one pass, taking the first record in
 * SITE order as the organization.
 */
#include "invreports/ReportSites.h"

#include "data/Records.h"

namespace invreports {

ReportSites reportSites(dbf::Table& t) {
    namespace SI = data::SITEINFO;
    ReportSites out;
    t.setFiltered(false);
    t.setIndexName(SI::SITE.name);
    t.first();
    // An empty table gives no name and no sites.
    if (t.eof()) return out;
    out.orgName = SI::NAME.get(t);
    for (t.next(); !t.eof(); t.next())
        if (SI::SITE_ACT.get(t)) out.active.push_back({SI::SITE.get(t), SI::NAME.get(t)});
    return out;
}

}  // namespace invreports
