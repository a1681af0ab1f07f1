/*
 * Turns rows of the distributor's file into GAMEINFO and DISKPOST records and builds the poster's
 * messages. Nothing is kept between calls, and the one table written is the work table handed to
 * fillDiskPost, which converts each row through diskPostRecord. The rows must have been checked
 * beforehand, since the conversions do not test them again.
 */
#include "inventory/PostDeals.h"

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Schemas.h"

namespace inventory {

// The result has at most 8 characters: "Golden Horseshoe" gives "G.Horses" (1 + 1 + 6), and
// "Blackjack", which has no blank, gives "Blackjac".
std::string nickName(const std::string& name) {
    const std::string n = core::trimmed(name);
    if (n.size() <= 8) return n;
    if (const auto blank = n.find(' '); blank != std::string::npos)
        return n.substr(0, 1) + "." + n.substr(blank + 1, 6);
    return n.substr(0, 8);
}

data::GameInfoRecord gameFromFile(const DiskPostRow& row, int gameInfoType, core::Date invDate) {
    data::GameInfoRecord g;
    g.MANF_FORM = row.gameKey();
    g.GAME_NAME = row.gameName;
    g.GAME_TYPE = gameInfoType;
    g.NICK_NAME = nickName(row.gameName);
    g.PLAYS_DEAL = row.plays;
    // The file's rows are checked to give a price per play: plays are there when the price is not.
    g.PRICE_PLAY = row.pricePerPlay < core::Amount::fromCents(10) ? row.idealGross.dividedBy(row.plays)
                                                                   : row.pricePerPlay;
    g.STD_PRIZES = row.idealPrizes;
    // The net follows from the price just chosen, not from the file's ideal gross: 0.50 times 2400
    // less prizes of 900.00 leaves 300.00.
    g.STD_NET = g.PRICE_PLAY * g.PLAYS_DEAL - g.STD_PRIZES;
    g.LAST_BUY = invDate;
    return g;
}

// 1200.00 becomes 999.00, while 999.00 and anything below pass unchanged.
core::Amount postedLastSale(core::Amount fromFile) {
    const core::Amount cap = core::Amount::fromCents(99900);
    return fromFile > cap ? cap : fromFile;
}

void fillDiskPost(dbf::Table& workTable, const std::vector<DiskPostRow>& rows,
                  const std::function<void(dbf::Table&)>& open) {
    // Made anew from its declaration rather than emptied, so that a work table left by an older
    // layout (an invoice number of 8) takes the invoice number whole.
    const auto remake = [&] {
        // The table must be closed before its file is created anew; the caller's function then
        // opens the new, empty one.
        if (workTable.active()) workTable.close();
        dbf::createTable(workTable.filePath(),
                         data::tableDef(data::DiskPostRecord::kTable));
        open(workTable);
    };
    remake();
    try {
        for (const DiskPostRow& r : rows) data::appendRecord(workTable, diskPostRecord(r));
    } catch (const dbf::Error&) {
        // A value too wide for the table (an amount of more digits than it keeps): no half-filled table.
        remake();
        // The error goes on to the caller once the table is empty again, so a failed fill is not
        // taken for a finished one.
        throw;
    }
}

// Fields not assigned here, such as POSTED and DBASELOCK, keep the record's initial values.
data::DiskPostRecord diskPostRecord(const DiskPostRow& r) {
    data::DiskPostRecord rec;
    rec.GNAME = r.gameName;
    rec.MFCID = r.makerId;
    rec.DIST_ID = r.distributor;
    rec.PARTNO = r.formNumber;
    rec.GTYPE = r.gameTypeCode;
    rec.SERNO = r.serial;
    rec.GCOST = r.cost;
    rec.SITENO = r.siteNumber;
    rec.INV_NUM = r.invoice;
    rec.PLCOST = r.pricePerPlay;
    rec.PLNOS = r.plays;
    rec.IDLGRS = r.idealGross;
    rec.IDLPRZ = r.idealPrizes;
    rec.DPURCH = r.purchased;
    // The cap comes before the change to whole dollars, so 1250.00 is stored as 999.
    rec.LASTSALE = static_cast<int>(postedLastSale(r.lastSale).wholeDollars());
    return rec;
}

std::string posterFileMissingMessage(const std::string& fileName, const std::string& folder) {
    return "THE FILE NAMED " + fileName + " IS NOT ON " + folder + ".\n\rCHANGE AND TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
}

// The middle line names an invoice the file does hold, as a hint at a mistyped number; without a
// first invoice it is left out.
std::string posterInvoiceMissingMessage(const std::string& invoice, const std::string& folder,
                                        const std::string& firstInvoice) {
    std::string m = "THE INVOICE (" + invoice + ") IS NOT IN " + folder + "\n\r";
    if (!firstInvoice.empty()) m += "BUT (" + firstInvoice + ") IS.\n\r";
    return m + "CHANGE AND TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string posterOtherDistributorMessage(const std::string& invoice, const std::string& licence) {
    return "INVOICE FOUND (" + invoice + "), BUT HAS A DIFFERENT DISTRIBUTOR (" + licence +
           ").\n\rDELETE/REENTER THE INVOICE AND TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
}

// The count is written as given, even 0, so the caller decides whether there is something to tell.
std::string dealsOnFileSkippedMessage(std::size_t count) {
    return std::to_string(count) + " DEAL(s) OF THE INVOICE ARE ALREADY IN THE DATAFILE.\n\rTHEY WERE SKIPPED, " +
           "NOT RECORDED AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string posterOtherOrganizationMessage(const std::string& licence) {
    return "THE FILE IS FOR A DIFFERENT ORGANIZATION (" + licence +
           ").\n\rCHANGE AND TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace inventory
