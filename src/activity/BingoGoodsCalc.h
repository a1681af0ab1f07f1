#pragma once
// The bingo goods used of one bingo site for one month, apart from the goods window (TBingGoodsFrm):
// the paper inventory at the start of the month, the paper bought, the use already recorded, what is
// available, and - from the ending inventory counted on the State's LG903 - the goods used; then the
// bingo goods records to write: the goods-used record "22" (dated the month end less one day, only when
// the goods used are not 0) and the month-end inventory record "89" (dated the month end).
//
// The figures are the month-end bingo inventory's own (data/BingoInventory.h): the beginning is the
// site's "89" of the previous month end, the organization's "000" invoices and "22" records are shared
// among the bingo sites other than "000" to the cent, the first of them taking the rounding difference.
// So the "89" the window writes is the one the month-end update writes. A "22" recorded earlier in the
// month counts as used: recording the same ending twice writes no second "22".
//
// Writing: the "22" is appended; the "89" goes through the month-end upsert (one per site and month
// end, its amount replaced when on file). Engine errors pass on.

#include <optional>
#include <string>

#include "core/Amount.h"
#include "data/MonthEnd.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

struct BingoGoodsInput {
    std::string site;          // a bingo site other than "000"
    std::string siteName;      // its NAME, the records' COMMENT
    std::string orgLic;
    int year = 0, month = 0;   // the month (1-12)
    int siteCount = 1;         // the bingo sites other than "000"
    bool firstSite = false;    // the first of them: it takes the rounding difference of the shares
};

struct BingoGoods {
    data::MonthPeriod period;
    core::Amount begBal;     // "Beg.Inventory"
    core::Amount added;      // "(+) Added", from invoices
    core::Amount used;       // "minus Used", the month's "22" so far
    core::Amount available;  // begBal + added - used
    bool beginningFound = false;
};

struct BingoGoodsRecords {
    std::optional<data::CheckInfoRecord> goodsUsed;  // "22", none when the goods used are 0
    data::CheckInfoRecord inventory;                 // "89"
};

class BingoGoodsCalc {
public:
    static BingoGoods inventory(dbf::Table& checkInf, dbf::Table& invInfo, const BingoGoodsInput& in);
    // Goods used from the ending inventory, and the ending inventory from goods used typed instead.
    static core::Amount goodsUsed(const BingoGoods& g, core::Amount ending) { return g.available - ending; }
    static core::Amount ending(const BingoGoods& g, core::Amount goodsUsed) { return g.available - goodsUsed; }
    static BingoGoodsRecords records(const BingoGoodsInput& in, core::Amount ending, core::Amount goodsUsed);
    // Appends the "22" (when there is one) and writes the "89" through the month-end upsert.
    static void record(dbf::Table& checkInf, const BingoGoodsRecords& records);
};

}  // namespace activity
