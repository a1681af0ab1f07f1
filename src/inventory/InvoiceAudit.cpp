/*
 * Works out the figures of an invoice audit: the games table is read once into a map, and each
 * deal is matched to its game there to add up cost, ideal gross and ideal net. Keys are put in
 * capitals both when stored and when looked up, and the two conversions must stay the same.
 */
#include "inventory/InvoiceAudit.h"

#include "core/Text.h"
#include "data/KeepTable.h"

namespace inventory {

GamesByKey gamesByKey(dbf::Table& gameInfo) {
    data::KeepTable keep(gameInfo);
    gameInfo.setFiltered(false);
    if (!gameInfo.active()) gameInfo.open();
    GamesByKey games;
    for (gameInfo.first(); !gameInfo.eof(); gameInfo.next()) {
        data::GameInfoRecord g = data::GameInfoRecord::read(gameInfo);
        games.emplace(core::upperCase(g.MANF_FORM), std::move(g));  // the first record of a key counts
    }
    return games;
}

const data::GameInfoRecord* gameOf(const GamesByKey& games, const std::string& key) {
    const auto found = games.find(core::upperCase(key));
    return found == games.end() ? nullptr : &found->second;
}

core::Amount idealGross(const data::GameInfoRecord& game) { return game.PRICE_PLAY * game.PLAYS_DEAL; }

AuditTotals auditTotals(const std::vector<data::DealInfoRecord>& deals, const GamesByKey& games) {
    AuditTotals t;
    const core::Amount oneCent = core::Amount::fromCents(1);
    for (const data::DealInfoRecord& d : deals) {
        // A deal without a game still adds to cost and count. For one with a game, 1000 plays at
        // 0.50 with 380.00 in prizes and 20.00 added give gross 500.00 and net 100.00.
        if (const data::GameInfoRecord* g = gameOf(games, d.MANF_FORM)) {
            if (g->STD_PRIZES < oneCent) t.zeroPrizes = true;
            if (g->PRICE_PLAY < core::Amount::fromDollars(1) && g->PLAYS_DEAL % 2 != 0) ++t.oddPlays;
            const core::Amount gross = idealGross(*g);
            t.idealGross += gross;
            t.idealNet += gross - g->STD_PRIZES - d.ADD_PRIZES;
        }
        t.cost += d.GAME_COST;
        ++t.count;
    }
    return t;
}

bool costMismatch(core::Amount dealCost, core::Amount invoiced) {
    // A difference of exactly 0.02 passes, 0.03 does not, in either direction.
    return (dealCost - invoiced).abs() > core::Amount::fromCents(2);
}

}  // namespace inventory
