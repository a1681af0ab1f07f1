#pragma once
// The deal records that can be at a site on or after a day X: those still open (closed on the null
// date) and those closed on or after X. They are taken from DEALINFO once, for every site together,
// and kept by site, so that the inventory of each site of a run reads only its own records instead of
// walking the whole table again.
//
// Every inventory question about a day D or a period starting on D (on-site on D, changes over
// [D, E), game type at the month end D) is answered from a DealsSince taken for a day X <= D: a record
// closed before X was at no site on D.
//
// The records are reached through the data module's index of DEALINFO by close date (the deals
// still open and those closed on or after X, data/MonthIndex.h), not by a walk of the whole history;
// with the index switched off, by a walk. DEALINFO's filter switch is left off and its position is not
// kept. Each site's records are in DEALINFO's current order (by its current tag, records of one key by
// record number), as a walk would give them.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

class TdmForm;

namespace invreports {

class DealsSince {
public:
    DealsSince(TdmForm& dm, core::Date since);

    core::Date since() const { return since_; }
    // The records of one site (SITE compared as stored); empty for a site with none.
    const std::vector<data::DealInfoRecord>& ofSite(const std::string& site) const;
    // Every record, site by site in no particular order of sites.
    template <class Fn>
    void forEach(Fn&& each) const {
        for (const auto& [site, records] : bySite_)
            for (const data::DealInfoRecord& d : records) each(d);
    }

private:
    core::Date since_;
    std::unordered_map<std::string, std::vector<data::DealInfoRecord>> bySite_;
};

}  // namespace invreports
