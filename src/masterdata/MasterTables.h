#pragma once
// Look-ups of the distributor, game and deal tables that the master-data windows share. Each leaves
// the table's cursor where it found it (the windows' grids and editors follow that cursor).

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/GameStats.h"
#include "platform/dbf/Dbf.h"

namespace masterdata {

// Whether a DISTINFO record other than the physical record `ownRecNo` (0: none) has the licence.
bool licenceHeldByAnother(dbf::Table& distInfo, const std::string& licence, std::int64_t ownRecNo);

// Whether GAMEINFO has a game of that key.
bool gameKeyOnFile(dbf::Table& gameInfo, const std::string& key);

// The visible DEALINFO records from the first, in the table's order, as the statistics read them.
// The cursor is left after the last record.
std::vector<GameStatsDeal> readStatsDeals(dbf::Table& dealInfo);

}  // namespace masterdata
