/*
 * Works out the cash long or short of a site's e-pulltab report and builds the records that store
 * it, then finds such records again by site and date. Both table readers drop the filter and
 * choose an index before scanning, because a leftover filter could hide rows. compute touches no
 * table; its records are for the caller to append.
 */
#include "activity/EpullActivity.h"

#include "activity/DealResultCalc.h"
#include "core/Text.h"
#include "data/KeepTable.h"

namespace activity {

namespace CHECKINF = data::CHECKINF;

// With a gross of 10000, prizes of 8500 and deposits of 1480, the ideal net is 1500 and the
// long/short is -20, a short. Record "9C" carries the 1480 deposited, not the ideal net.
EpullActivity EpullActivityCalc::compute(const EpullActivityInput& in) {
    EpullActivity out;
    out.idealNet = in.gross - in.prizes;
    out.longShort = in.deposits - out.idealNet;
    const auto add = [&](const char* code, const char* payTo, core::Amount amount) {
        data::CheckInfoRecord r;
        r.ACCT_NUM = code;
        r.PAY_TO = payTo;
        r.CHK_AMT = amount;
        r.SITE = in.site;
        r.CHK_DATE = in.reportDate;
        r.CHK_NUM = 0;
        r.CHK_SUB = "";
        r.COMMENT = core::leadingChars(in.siteName, 30);
        r.CHAR_LIC = in.orgLic;
        out.records.push_back(r);
    };
    add("9A", "E-Pulltab Gross", in.gross);
    add("9B", "E-Pulltab Prizes", in.prizes);
    add("9C", "E-Pulltab Actual Net", in.deposits);
    return out;
}

// Stepping back one day from the first of the month copes with month lengths and the turn of the
// year: any day in January gives 31 December.
core::Date EpullActivityCalc::proposedReportDate(core::Date today) { return today.firstOfMonth().addDays(-1); }

std::optional<core::Amount> EpullActivityCalc::readAmount(const std::string& typed) {
    return DealResultCalc::readMoney(typed);
}

SavedEpullActivity savedActivity(dbf::Table& checkInf, const std::string& site, core::Date date) {
    checkInf.setFiltered(false);
    checkInf.setIndexName("CHK_DATE");
    if (!checkInf.active()) checkInf.open();
    SavedEpullActivity out;
    // Moves to the first record at or after the date. The loop depends on the CHK_DATE order, as
    // it stops at the first other date; when none matches, it ends at once and any() is false.
    checkInf.findNearest(date);
    for (; !checkInf.eof() && CHECKINF::CHK_DATE.get(checkInf) == date; checkInf.next()) {
        if (CHECKINF::SITE.get(checkInf) != site) continue;
        const std::string code = CHECKINF::ACCT_NUM.get(checkInf);
        const core::Amount amount = CHECKINF::CHK_AMT.get(checkInf);
        if (code == "9A") out.gross = amount;
        else if (code == "9B") out.prizes = amount;
        else if (code == "9C") out.deposits = amount;
    }
    return out;
}

std::vector<ElectronicsSite> electronicsSites(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    std::vector<ElectronicsSite> out;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next()) {
        const data::SiteInfoRecord r = data::SiteInfoRecord::read(siteInfo);
        if (r.SITE_ACT && r.TEST2) out.push_back({r.SITE, r.NAME});
    }
    return out;
}

}  // namespace activity
