/*
 * Finds worksheet rows and site records by walking tables of the data module. Those tables are
 * shared, so a filter, index or position set here stays in force for their other users until
 * changed. The site block is read through the same walk as the site list and takes the first
 * record as the organization.
 */
#include "worksheets/WorksheetRows.h"

#include "data/Records.h"
#include "data/dmForm.h"

namespace worksheets {

namespace {
constexpr int kFandWorkByKind = 1;  // FANDWORK filter mode: FORW
constexpr int kFandWorkBySite = 2;  // FANDWORK filter mode: FORW and SITE
}  // namespace

MonthRows firstRowOfEachMonth(TdmForm& dm, const std::string& kind, const std::string& site,
                              const std::array<core::Date, kMonths>& monthEnds) {
    dbf::Table& t = dm.FandWork;
    // The filter is off while the kind, site and mode are changed, and goes on when all three are
    // set.
    t.setFiltered(false);
    t.setIndexName("MONTHEND");
    dm.SafeOpenTable(t);
    dm.mFORW = kind;
    dm.mSITE = site;
    dm.mTestType = site.empty() ? kFandWorkByKind : kFandWorkBySite;
    t.setFiltered(true);
    MonthRows found;
    for (t.first(); !t.eof(); t.next()) {
        const core::Date end = data::FANDWORK::MONTHEND.get(t);
        // The search goes on after a match, so equal entries in monthEnds each get the bookmark; a
        // month without a row stays nullopt.
        for (int n = 0; n < kMonths; ++n)
            if (monthEnds[n] == end && !found[n]) found[n] = t.bookmark();
    }
    return found;
}

void forEachSite(TdmForm& dm, const std::function<bool(const data::SiteInfoRecord&)>& visit) {
    dbf::Table& sites = dm.SiteInfo;
    const bool wasOpen = sites.active();
    sites.setFiltered(false);
    if (!wasOpen) {
        sites.setIndexName("SITE");
        dm.SafeOpenTable(sites);
    }
    for (sites.first(); !sites.eof(); sites.next())
        if (!visit(data::SiteInfoRecord::read(sites))) break;
    if (!wasOpen) sites.close();
}

SiteBlock readSiteBlock(TdmForm& dm, const std::string& site) {
    SiteBlock b;
    bool first = true;
    forEachSite(dm, [&](const data::SiteInfoRecord& r) {
        if (first) {
            b.orgName = r.NAME;
            b.orgFedID = r.MINN_ID;
            b.orgTaxID = r.BANK_ACCT;
            first = false;
            // With no site asked for, the walk ends here. Otherwise it goes on, and an unknown
            // site leaves its name empty and its flags false.
            return !site.empty();
        }
        if (r.SITE != site) return true;
        b.siteName = r.NAME;
        b.booth = r.BOOTH;
        b.barOp = r.BAROP;
        b.machine = r.MACHINE;
        return false;
    });
    return b;
}

}  // namespace worksheets
