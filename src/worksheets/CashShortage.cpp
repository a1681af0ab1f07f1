/*
 * Works out the cash shortage worksheet's amounts and moves them to and from the FANDWORK table.
 * The row rule is plain arithmetic on twelve entries and touches no table; loading, saving, the
 * site counts and the month fetch go through the TdmForm passed in. Load and save find their rows
 * by the same lookup on kind, site and month ends. B, E and F are not stored, so loaded entries
 * need cashShortageChain to get them back.
 */
#include "worksheets/CashShortage.h"

#include <cstdio>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"

namespace worksheets {

namespace SITEINFO = data::SITEINFO;
namespace FANDWORK = data::FANDWORK;
using core::Amount;
using core::Date;

namespace {

// Rows are looked up by this value and new ones are written with it, so changing it would leave
// the rows already stored unfound.
constexpr const char* kKind = "C";

}  // namespace

Amount shortageLimit(Amount gross) {
    // gross x 0.003 + 0.01 in ten-millionths of a dollar, exact, then to whole dollars.
    constexpr std::int64_t kTenMillionths = 1000 * Amount::kScale;
    // For 1,830.00, raw 18,300,000 x 3 + 100 x 1000 = 55,000,000; over 10,000,000 that is 5.5, an
    // exact half, so 6. Whole numbers keep such halves exact.
    const std::int64_t n = gross.raw() * 3 + Amount::fromCents(1).raw() * 1000;
    return Amount::fromDollars(core::roundDivHalfEven(n, kTenMillionths));
}

std::array<CashShortageLine, kMonths> cashShortageChain(const std::array<CashShortageEntry, kMonths>& months) {
    std::array<CashShortageLine, kMonths> out;
    Amount carried;
    // Each H is handed on through carried, so the months must be worked in order. A 1,830.00, C
    // 2.00 and a typed D of 1.00 give D -1.00, B 6.00, E 1.00 and F 5.00; H is then 5.00 in month
    // 1 and becomes month 2's G.
    for (int n = 0; n < kMonths; ++n) {
        CashShortageLine& l = out[n];
        l.A = months[n].A;
        l.C = months[n].C;
        l.D = reimbursement(months[n].D);
        l.B = shortageLimit(l.A);
        l.E = l.C + l.D;
        l.F = l.B - l.E;
        l.G = carried;
        l.H = l.G + l.F;
        carried = l.H;
    }
    return out;
}

int cashShortageStartMonth(int year) { return year >= 2004 ? 7 : 8; }

int cashShortageDefaultYear(Date today) {
    // 07/15/2004 gives 2003, whose worksheet ends with July 2004; 08/01/2004 gives 2004.
    const int lastMonthOfOldYear = today < Date::fromYmd(2004, 8, 1) ? 7 : 6;
    return today.month() <= lastMonthOfOldYear ? today.year() - 1 : today.year();
}

std::array<Date, kMonths> cashShortageMonthEnds(int year) {
    std::array<Date, kMonths> ends;
    const Date first = Date::fromYmd(year, cashShortageStartMonth(year), 1);
    // Going to the first of the following month and back a day copes with every month length: 2015
    // runs from 07/31/2015 to 06/30/2016.
    for (int n = 0; n < kMonths; ++n) ends[n] = first.addMonths(n + 1).addDays(-1);
    return ends;
}

std::string monthText(Date monthEnd) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%04d", monthEnd.month(), monthEnd.year());
    return buf;
}

MonthPeriod monthPeriod(int year, int month) {
    MonthPeriod p;
    p.thisMon1st = Date::fromYmd(year, month, 1);
    p.prevMonEnd = p.thisMon1st.addDays(-1);
    p.nextMon1st = p.thisMon1st.addMonths(1);
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    // For 03/2016, prevMonEnd is 02/29/2016, its month starts on 02/01/2016, and the day before is
    // 01/31/2016.
    p.monthB4End = p.prevMonEnd.firstOfMonth().addDays(-1);
    return p;
}

std::array<std::optional<StoredCashShortage>, kMonths> loadCashShortageRows(TdmForm& dm, const std::string& site,
                                                                         const std::array<Date, kMonths>& monthEnds) {
    std::array<std::optional<StoredCashShortage>, kMonths> out;
    const MonthRows found = firstRowOfEachMonth(dm, kKind, site, monthEnds);
    dbf::Table& t = dm.FandWork;
    for (int n = 0; n < kMonths; ++n) {
        if (!found[n]) continue;
        t.gotoBookmark(*found[n]);
        const data::FandWorkRecord r = data::FandWorkRecord::read(t);
        // Filled by position as A, C, D, G, H, so this order must follow the struct's; D sits out
        // of sequence in F08.
        out[n] = StoredCashShortage{r.F01, r.F02, r.F08, r.F04, r.F06};
    }
    t.setFiltered(false);
    return out;
}

int saveCashShortageRows(TdmForm& dm, const std::string& site, const std::string& licence,
                         const std::array<CashShortageSaveRow, kMonths>& rows) {
    std::array<Date, kMonths> monthEnds;
    for (int n = 0; n < kMonths; ++n) monthEnds[n] = rows[n].monthEnd;
    data::SaveUnit unit(dm, kCashShortageSaveName);
    const MonthRows found = firstRowOfEachMonth(dm, kKind, site, monthEnds);
    dbf::Table& t = dm.FandWork;
    int written = 0;
    for (int n = 0; n < kMonths; ++n) {
        const CashShortageSaveRow& row = rows[n];
        data::FandWorkRecord r;
        if (found[n]) {
            t.gotoBookmark(*found[n]);
            // The stored record is read first so that the fields not set below keep their values
            // when it is posted.
            r = data::FandWorkRecord::read(t);
        } else {
            if (!row.changed || row.line.A.isZero()) continue;
            r.CHAR_LIC = licence;
            r.FORW = kKind;
            r.SITE = site;
            r.MONTHEND = row.monthEnd;
        }
        r.F01 = row.line.A;
        r.F02 = row.line.C;
        r.F08 = row.line.D;
        r.F04 = row.line.G;
        r.F06 = row.line.H;
        if (found[n])
            data::postRecord(t, r);
        else
            data::appendRecord(t, r);
        ++written;
    }
    t.setFiltered(false);
    // Reached only when each month has gone through; an error thrown in the loop leaves before the
    // commit.
    unit.commit();
    return written;
}

SiteShares siteShares(TdmForm& dm, const std::string& site) {
    SiteShares s;
    bool organization = true;
    forEachSite(dm, [&](const data::SiteInfoRecord& r) {
        // Bingo sites are counted whether active or not, and on the first record too; only
        // siteCount passes that one over.
        if (r.SITE_BINGO) ++s.bingSites;
        if (r.SITE == site) s.excluded = r.TEST1;
        // The first record is the organization's, counted by no site.
        if (!organization && r.SITE_ACT && !r.TEST1) ++s.siteCount;
        organization = false;
        return true;
    });
    return s;
}

CashShortageFetch fetchCashShortageMonth(TdmForm& dm, const std::string& site, const MonthPeriod& period,
                                         bool lg100aFromMain) {
    const SiteShares shares = siteShares(dm, site);
    gcb::Lg100aInput in;
    in.thisMon1st = period.thisMon1st;
    in.prevMonEnd = period.prevMonEnd;
    in.thisMonEnd = period.thisMonEnd;
    in.nextMon1st = period.nextMon1st;
    in.testSite = site;
    in.siteCount = shares.siteCount;
    in.bingSites = shares.bingSites;
    in.excluded = shares.excluded;
    in.print = false;
    in.fromMainCopy = lg100aFromMain;
    gcb::Lg100aResult r = gcb::Lg100aCalculator(dm).compute(in);
    CashShortageFetch out;
    // Line M changes sign here: 12.00 becomes a D of -12.00.
    out.entry = CashShortageEntry{r.m10A, r.mL, -r.mM};
    out.messages = std::move(r.messages);
    return out;
}

std::string noSiteActivityMessage(const std::string& monthText) {
    return "NO SITE GAMBLING ACTIVITY FOUND\n\r(Line 10A = $0.00) FOR " + monthText +
           "\n\r\rSEE THE LG100A OR CHOOSE A DIFFERENT MONTH.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace worksheets
