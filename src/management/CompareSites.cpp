/*
 * Works out the columns of the comparison: compareTotal derives the organization's figures from
 * the saved record, and compareSites lists the active sites, runs the LG100A calculator for each
 * and passes the result to computeCompareSite. The saved record also enters each site's column,
 * through the tax base and the net that the site's share is measured against. The site list is
 * completed before the first calculation because the number of sites to divide by depends on all
 * of it.
 */
#include "management/CompareSites.h"

#include <optional>

#include "core/Text.h"
#include "data/dmForm.h"
#include "management/SitePerform.h"

namespace management {

using core::Amount;
using core::Date;

namespace {

// "% Sold of Closed Paper-Pulltabs": the gross of the closed paper pull-tabs as a percentage of their
// gross and unsold value together; 100 with nothing unsold. A gross that cancels the unsold value (credits
// or returns) leaves nothing to take a share of: 0.
Amount soldPercent(Amount gross, Amount unsold) {
    // Tested before the division, so a month with neither gross nor unsold value also gives 100.
    if (unsold.isZero()) return Amount::fromDollars(100);
    const Amount closed = gross + unsold;
    return closed.isZero() ? Amount() : quotient(gross, closed, true);
}

}  // namespace

// Going to the first of the month before stepping back avoids days the earlier month lacks: March
// 31 becomes March 1, then February 1.
Date comparisonDefault(Date today) { return today.firstOfMonth().addMonths(-1); }

std::string noFormG1ForComparison(const std::string& monthText, int year) {
    return "NO FORM-G1 FOUND FOR " + core::upperCase(monthText) + " " + std::to_string(year) + "\n\r\r" +
           "PLEASE DISPLAY THE FORM-G1, THEN ON PART 3," + "\n\r" + "'SAVE G1' OR CHOOSE A DIFFERENT MONTH TO STRART." +
           "\n\r\r" + "CLICK 'OK' TO CONTINUE.";
}

// Rounds up: 5 sites take one page, 6 take two, and 0 give 0.
int comparisonPageCount(int activeSites) { return (activeSites + 4) / 5; }

CompareTotal compareTotal(const data::SpreaderRecord& s) {
    CompareTotal t;
    t.taxBase = s.M12 + s.M19 - (s.M14 + s.M15);
    t.expenses = s.mA + s.mB + s.mC + s.mD + s.mE + s.mF + s.mG + s.mH + s.mI + s.mJ + s.M38 + s.M39 - s.M40;
    t.netProfit = s.M10C - s.M20 - t.expenses;
    // Without a positive gross and positive prizes the percentage keeps its initial value.
    if (s.M10A > Amount() && s.M10B > Amount()) t.prizePercent = quotient(s.M10B, s.M10A, true);
    if (!s.M10C.isZero()) t.expensePercent = quotient(t.expenses, s.M10C, true);
    t.soldPercent = soldPercent(s.M8A, s.M44);
    return t;
}

void computeCompareSite(CompareSite& c, const data::SpreaderRecord& s) {
    const gcb::Lg100aResult& r = c.r;
    c.gross = r.m1A + r.m2A + r.m3A + r.m5A + r.m6A + r.m7A + r.m8A + r.m9A + r.mSBA;
    c.prizes = r.m1B + r.m2B + r.m3B + r.m6B + r.m7B + r.m8B + r.m9B + r.mSBB;
    // m5A has no prizes of its own, so the same amount stands in both the gross and the net.
    c.net = r.m1C + r.m2C + r.m3C + r.m5A + r.m6C + r.m7C + r.m8C + r.m9C + r.mSBC;
    c.taxable = r.m1C + r.m2C + r.m3C;
    // Raw 850 is the rate 0.085: a taxable net of 1,234.00 gives 104.89, rounded to 105.
    c.tax = c.taxable.timesRate(Amount::fromRaw(850)).roundedToDollars();
    const Amount rest = s.M10C - s.M4C;
    // With 10,000 of the site's other net against 40,000 for the organization the ratio is 0.25,
    // and a tax base of 8,000 gives a share of 2,000. A zero divisor gives the ratio 1, that is
    // the whole base.
    c.shareRatio = rest.isZero() ? Amount::fromDollars(1) : quotient(c.net - c.taxable, rest);
    c.share = compareTotal(s).taxBase.timesRate(c.shareRatio).roundedToDollars();
    c.totalDue = c.share + c.tax;
    c.expenses = r.mA + r.mB + r.mC + r.mD + r.mE + r.mF + r.mG + r.mH + r.mI + r.mJ + r.mK + r.mL - r.mM;
    c.netProfit = c.net - c.totalDue - c.expenses;
    c.prizePercent = c.gross > Amount() ? quotient(c.prizes, c.gross, true) : Amount();
    c.expensePercent = c.net.isZero() ? Amount() : quotient(c.expenses, c.net, true).abs();
    c.soldPercent = soldPercent(r.m8A, r.mTotUnsold);
}

std::vector<CompareSite> compareSites(TdmForm& dm, Date monthFirst, const data::SpreaderRecord& s,
                                      std::vector<std::string>& messages) {
    std::vector<CompareSite> out;
    int specific = 0;
    {
        dbf::Table& sites = dm.SiteInfo;
        sites.setFiltered(false);
        sites.setIndexName("SITE");
        dm.SafeOpenTable(sites);
        sites.first();
        // The first record in SITE order is the organization's own, so the loop starts at the
        // second.
        if (!sites.eof())
            for (sites.next(); !sites.eof(); sites.next()) {
                if (!data::SITEINFO::SITE_ACT.get(sites)) continue;
                CompareSite c;
                c.site = core::trimmed(data::SITEINFO::SITE.get(sites));
                c.test1 = data::SITEINFO::TEST1.get(sites);
                if (c.test1) ++specific;
                out.push_back(std::move(c));
            }
    }
    const int bingSites = gcb::countLg100aSites(dm).bingSites;
    gcb::Lg100aCalculator calc(dm);
    gcb::Lg100aInput in;
    in.thisMon1st = monthFirst;
    in.prevMonEnd = monthFirst.addDays(-1);
    in.nextMon1st = monthFirst.addMonths(1);
    in.thisMonEnd = in.nextMon1st.addDays(-1);
    std::optional<gcb::Lg100aMonth> month;  // the month's records, read once for every site
    for (CompareSite& c : out) {
        // Only the dates of the input are filled in when the month is first read; the site's
        // fields follow below. With no active site nothing is read.
        if (!month) month = gcb::Lg100aMonth::read(dm, in);
        in.testSite = c.site;
        in.excluded = c.test1;
        // With SITES 6 and two specific sites, those two are computed with 6 and the others with
        // 4.
        in.siteCount = c.test1 ? s.SITES : s.SITES - specific;
        in.bingSites = bingSites;
        in.print = true;
        c.r = calc.compute(in, *month);
        messages.insert(messages.end(), c.r.messages.begin(), c.r.messages.end());
        computeCompareSite(c, s);
    }
    return out;
}

}  // namespace management
