/*
 * Works out a bingo site's month from two tables: the beginning balance and goods used come from
 * the check records, the goods added from the invoices. Amounts booked to site "000" pass through
 * organizationShare on both sides, so the site count and remainder mark must be the same for every
 * site of one month. A record that matches sets the activity flag, whatever its amount.
 */
#include "data/BingoInventory.h"

#include <algorithm>

#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/Records.h"

namespace data {

std::vector<BingoSite> bingoSitesOf(dbf::Table& siteInfo) {
    siteInfo.setFiltered(false);
    siteInfo.setIndexName(SITEINFO::SITE.name);
    std::vector<BingoSite> sites;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next()) {
        const SiteInfoRecord s = SiteInfoRecord::read(siteInfo);
        const std::string site = core::trimmed(s.SITE);
        // The number is trimmed before the comparison, so blanks around "000" cannot let the
        // organization's record in as a site.
        if (s.SITE_BINGO && site != "000") sites.push_back({site, s.NAME});
    }
    return sites;
}

namespace CI = data::CHECKINF;
namespace II = data::INV_INFO;

std::string negativeBingoMessage(const std::string& site, core::Amount endBal) {
    return "YOUR BINGO INVENTORY FOR SITE (" + site + ") IS LESS THAN ZERO\n\rAT " + endBal.roundedToCents().toString() +
           "\n\rMAKE A NOTE AND CHECK IT AS SOON AS YOU CAN.\n\r\rCLICK 'OK' TO CONTINUE.";
}

bool beginningValue(dbf::Table& checkInf, const MonthPeriod& p, const char* code, const std::string& site,
                    core::Amount& amount) {
    bool found = false;
    walkDates(checkInf, p.prevMonEnd, p.thisMon1st, [&](dbf::Table& t) {
        if (CI::ACCT_NUM.get(t) == code && CI::SITE.get(t) == site) {
            amount = CI::CHK_AMT.get(t);
            found = true;
        }
        // The walk goes on only until a match, so a later record of the same code and site cannot
        // replace the first amount.
        return !found;
    });
    return found;
}

core::Amount organizationShare(core::Amount amount, int siteCount, bool remainderMark) {
    const int count = std::max(siteCount, 1);
    const core::Amount share = amount.dividedBy(count).roundedToCents();
    if (!remainderMark) return share;
    // 100.00 among three sites gives 33.33 each; the marked site adds 100.00 - 99.99 and gets
    // 33.34. Marking two sites would count the difference twice.
    return share + (amount - share * count);
}

InventoryResult bingoInventory(dbf::Table& checkInf, dbf::Table& invInfo, const InventoryInput& in) {
    InventoryResult r;
    const MonthPeriod& p = in.period;
    // A beginning record counts as activity even at 0.
    r.beginning = beginningValue(checkInf, p, "89", in.site, r.begBal);
    r.activity = r.beginning;
    walkDates(checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& t) {
        if (CI::ACCT_NUM.get(t) != "22") return true;
        const std::string site = CI::SITE.get(t);
        if (site == in.site) {
            r.goodsUsed += CI::CHK_AMT.get(t);
            r.activity = true;
        } else if (site == "000") {
            r.goodsUsed += organizationShare(CI::CHK_AMT.get(t), in.siteCount, in.remainderMark);
            r.activity = true;
        }
        return true;
    });
    {
        // Taken before the filter and order change, and scoped to the block, so the invoice
        // table's state is given back once the loop ends.
        data::KeepTable keep(invInfo);
        invInfo.setFiltered(false);
        invInfo.open();
        invInfo.setIndexName(II::INV_DATE.name);
        // Relies on the date order set above: the walk starts at the first invoice on or after the
        // month's first day and may stop at the first one of the next month.
        for (invInfo.findNearest(p.thisMon1st); !invInfo.eof() && II::INV_DATE.get(invInfo) < p.nextMon1st;
             invInfo.next()) {
            if (!II::BING_INV.get(invInfo)) continue;
            const std::string site = II::SITE.get(invInfo);
            if (site == in.site) {
                r.goodsAdded += II::GAME_DUE.get(invInfo);
                r.activity = true;
            } else if (site == "000") {
                r.goodsAdded += organizationShare(II::GAME_DUE.get(invInfo), in.siteCount, in.remainderMark);
                r.activity = true;
            }
        }
    }
    r.endBal = r.begBal + r.goodsAdded - r.goodsUsed;
    if (r.endBal.isNegative()) r.message = negativeBingoMessage(in.site, r.endBal);
    return r;
}

}  // namespace data
