#pragma once
// What the printed lists of deals share: the organization's name for their heading, and a deal as a
// row of the work table that holds a list.

#include <string>

#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// The NAME of the organization record: the first SITEINFO record in site order, read unfiltered (the
// table is left as it was found); "" when the table holds none.
std::string organizationName(dbf::Table& siteInfo);
// The organization record itself, read the same way; an empty record when the table holds none.
data::SiteInfoRecord organizationRecord(dbf::Table& siteInfo);
// A deal as a row of the work table WAYOUT, field for field (texts cut to WAYOUT's widths on store).
data::WayOutRecord wayOutRowOf(const data::DealInfoRecord& deal);

}  // namespace inventory
