/*
 * Walks whole tables record by record for the master-data windows. Two functions look for a
 * duplicate and stop at the first match; the third copies each deal into memory for
 * computeGameStats.
 */
#include "masterdata/MasterTables.h"

#include "data/KeepTable.h"
#include "data/Records.h"

namespace masterdata {

bool licenceHeldByAnother(dbf::Table& distInfo, const std::string& licence, std::int64_t ownRecNo) {
    data::KeepTable keep(distInfo);
    for (distInfo.first(); !distInfo.eof(); distInfo.next()) {
        // The record being edited is skipped, so keeping its own licence is no conflict.
        if (distInfo.recNo() != ownRecNo && data::DISTINFO::DIST_LIC.get(distInfo) == licence) return true;
    }
    return false;
}

bool gameKeyOnFile(dbf::Table& gameInfo, const std::string& key) {
    data::KeepTable keep(gameInfo);
    for (gameInfo.first(); !gameInfo.eof(); gameInfo.next()) {
        // The comparison is exact, so the key must come in its stored form, trimmed and in
        // capitals.
        if (data::GAMEINFO::MANF_FORM.get(gameInfo) == key) return true;
    }
    return false;
}

// Follows the table's current order and filter, and leaves it at its end.
std::vector<GameStatsDeal> readStatsDeals(dbf::Table& t) {
    std::vector<GameStatsDeal> deals;
    for (t.first(); !t.eof(); t.next()) {
        namespace D = data::DEALINFO;
        GameStatsDeal d;
        d.serial = D::SERIAL_NUM.get(t);
        d.gameType = D::GAME_TYPE.get(t);
        d.dateOpen = D::DATE_OPEN.get(t);
        d.dateClose = D::DATE_CLOSE.get(t);
        d.unsold = D::UNSOLD_TIC.get(t);
        d.prizes = D::TAX_PRIZES.get(t);
        d.profit = D::AMOUNT_DEP.get(t);
        d.gameCost = D::GAME_COST.get(t);
        d.lastSale = D::ADD_PRIZES.get(t);
        deals.push_back(std::move(d));
    }
    return deals;
}

}  // namespace masterdata
