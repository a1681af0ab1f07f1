#pragma once
// Look-ups of the distributor, game and deal tables that the master-data windows share. Each leaves
// the table's cursor where it found it (the windows' grids and editors follow that cursor).

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/GameStats.h"
#include "platform/dbf/Dbf.h"

namespace masterdata {

// Drops an edit or append not yet posted (nothing when the table is closed or browsing).
void dropPendingEdit(dbf::Table& table);

// Whether a DISTINFO record other than the physical record `ownRecNo` (0: none) has the licence.
bool licenceHeldByAnother(dbf::Table& distInfo, const std::string& licence, std::int64_t ownRecNo);

// The fields of a distributor record as the windows store them (texts already trimmed, the licence
// padded, the comment as typed).
struct DistributorRecord {
    std::string licence, name, address, city, state, zip, areaCode, phone, contact, alternate, comment;
    core::Amount centsPerPlay;
};
// Writes the record into the current DISTINFO record (in Edit or Insert state) and posts it; on an
// engine error the change is dropped and the error passes on.
void postDistributor(dbf::Table& distInfo, const DistributorRecord& r);

// Whether GAMEINFO has a game of that key.
bool gameKeyOnFile(dbf::Table& gameInfo, const std::string& key);

// The visible DEALINFO records from the first, in the table's order, as the statistics read them.
// The cursor is left after the last record.
std::vector<GameStatsDeal> readStatsDeals(dbf::Table& dealInfo);

}  // namespace masterdata
