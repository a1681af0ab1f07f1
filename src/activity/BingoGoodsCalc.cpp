/*
 * Works out a site's bingo paper inventory for a month and builds and writes the records that
 * close it. The figures come from the shared month-end inventory, and the caller passes the ending
 * and goods used it settled on from inventory() to records(), then the result to record().
 */
#include "activity/BingoGoodsCalc.h"

#include "data/BingoInventory.h"
#include "data/RecordEdit.h"

namespace activity {

BingoGoods BingoGoodsCalc::inventory(dbf::Table& checkInf, dbf::Table& invInfo, const BingoGoodsInput& in) {
    BingoGoods g;
    g.period = data::MonthPeriod::of(in.year, in.month);
    const data::InventoryResult r =
        data::bingoInventory(checkInf, invInfo, {g.period, in.site, in.siteCount, in.firstSite});
    g.begBal = r.begBal;
    g.added = r.goodsAdded;
    g.used = r.goodsUsed;
    g.available = r.endBal;
    g.beginningFound = r.beginning;
    return g;
}

BingoGoodsRecords BingoGoodsCalc::records(const BingoGoodsInput& in, core::Amount ending, core::Amount goodsUsed) {
    const data::MonthPeriod p = data::MonthPeriod::of(in.year, in.month);
    BingoGoodsRecords out;
    // Only zero is left out; a negative amount still makes a record.
    if (!goodsUsed.isZero()) {
        data::CheckInfoRecord r = data::monthEndRecord("22", in.site, p.thisMonEnd.addDays(-1), goodsUsed,
                                                       "BINGO Goods Used", in.siteName, in.orgLic);
        r.CHK_SUB = " ";
        out.goodsUsed = r;
    }
    out.inventory = data::monthEndRecord("89", in.site, p.thisMonEnd, ending, data::kBingoInventoryPayTo, in.siteName,
                                         in.orgLic);
    return out;
}

// Recompute the inventory before recording again: passing the same records twice appends a second
// "22", while the "89" is replaced.
void BingoGoodsCalc::record(dbf::Table& checkInf, const BingoGoodsRecords& records) {
    if (records.goodsUsed) data::appendRecord(checkInf, *records.goodsUsed);
    data::upsertMonthEnd(checkInf, records.inventory);
}

}  // namespace activity
