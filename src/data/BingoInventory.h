#pragma once
// The bingo sites of the organization, and the bingo paper inventory of one bingo site for one month, from the financial records and the
// invoices: the beginning inventory (the site's "89" record of the previous month end), the goods added
// (the month's bingo paper invoices), the goods used (the month's "22" records) and the ending
// inventory. The month-end update writes it as the site's "89" record of the month end; the bingo goods
// window and the bingo summary read it.
//
// Organization-level bingo amounts (site "000" goods used and paper invoices) are divided among the
// sites that receive a share: the bingo sites after the organization record. Each share is the amount
// divided by their count, to the ten-thousandth and then to whole cents (half away from zero); the site
// computed under the remainder mark (the first bingo site) takes the rounding difference, so the
// shares add up to the amount.
//
// Tables are read unfiltered on the orders the computation needs and left as they were found; nothing
// is written. Engine errors pass on.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "data/MonthEnd.h"
#include "platform/dbf/Dbf.h"

namespace data {

// The PAY_TO of a bingo site's month-end inventory record "89".
inline constexpr const char* kBingoInventoryPayTo = "Site BINGO INVENTORY";

struct InventoryInput {
    MonthPeriod period;
    std::string site;            // a site ("001"), or for raffle tickets its pseudo-site ("R01")
    int siteCount = 1;           // shares of an organization amount; below 1 counts as 1
    bool remainderMark = false;  // this site takes the rounding difference of the shares
};

struct InventoryResult {
    core::Amount begBal, goodsAdded, goodsUsed, endBal;  // endBal = begBal + goodsAdded - goodsUsed
    bool activity = false;  // something to record at the month end
    bool beginning = false; // a beginning record ("89" of the previous month end) was found
    std::string message;    // the negative-inventory message, else empty
};

// A bingo site: a SITEINFO record marked for bingo, other than the organization's record "000".
struct BingoSite {
    std::string site;  // trimmed
    std::string name;
};
// The bingo sites of the open SITEINFO table in site order; the table is left unfiltered on its site
// order.
std::vector<BingoSite> bingoSitesOf(dbf::Table& siteInfo);

// The share of an organization amount one site receives.
core::Amount organizationShare(core::Amount amount, int siteCount, bool remainderMark);

// The first record of a code and site in the beginning-value range (prevMonEnd <= CHK_DATE <
// thisMon1st), in date order: its amount, and whether there is one.
bool beginningValue(dbf::Table& checkInf, const MonthPeriod& period, const char* code, const std::string& site,
                    core::Amount& amount);

std::string negativeBingoMessage(const std::string& site, core::Amount endBal);

InventoryResult bingoInventory(dbf::Table& checkInf, dbf::Table& invInfo, const InventoryInput& in);

}  // namespace data
