/*
 * Works out the performance report's figures: checks the span of months, runs the calculators and
 * turns their results into columns. A result first passes through siteColumn or orgColumn, which
 * copy its lines, and then through the matching complete function, which adds the totals and the
 * tax share. Sites are computed month by month and summed in one store per site, while the
 * organization's span is computed in a single call. The period must be built and found without a
 * refusal before either run, since both trust its dates and PeriodMonths.
 */
#include "management/SitePerform.h"

#include <cstdlib>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "taxreturn/FormG1Calculator.h"

namespace management {

using core::Amount;
using core::Date;

PerformanceDefaults performanceDefaults(Date today) {
    // Going to the first of the month before stepping back avoids a day the earlier month lacks. A
    // day in January 2025 gives December 2024 as report month and July 2024 as From month.
    const Date report = today.firstOfMonth().addMonths(-1);
    return {report, Date::fromYmd(report.year(), 7, 1)};
}

PerformancePeriod performancePeriod(int r, int ry, int f, int fy) {
    PerformancePeriod p;
    // Both end months count. November 2023 to February 2024 gives 13 - |11 - 2| = 4. The second
    // form holds when the From month is in the year before and later in the calendar; other spans
    // across years are refused below.
    p.PeriodMonths = ry == fy ? r - f + 1 : 13 - std::abs(f - r);
    p.thisMon1st = Date::fromYmd(ry, r, 1);
    p.prevMonEnd = p.thisMon1st.addDays(-1);
    p.nextMon1st = p.thisMon1st.addMonths(1);
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    p.fromFirst = Date::fromYmd(fy, f, 1);
    if (p.thisMon1st < p.fromFirst) p.refusal = kReportBeforeFrom;
    else if (p.thisMon1st.daysSince(p.fromFirst) > 336) p.refusal = kSpanOverTwelve;
    return p;
}

std::string missingSpanMonthMessage(Date month) {
    return "NO SAVED FORM-G1 FOR " + core::upperCase(month.monthName()) + " " + std::to_string(month.year()) +
           ".\n\r\r" + kNeedSavedG1;
}

std::optional<Date> firstMonthWithoutFormG1(TdmForm& dm, Date fromFirst, Date reportFirst) {
    dbf::Table& sp = dm.Spreader;
    // A filter left on the shared table could hide a saved month. The table stays unfiltered and
    // on the MONTH index afterwards, and its position has moved.
    sp.setFiltered(false);
    if (!sp.active()) sp.open();
    sp.setIndexName("MONTH");
    // Both ends are included. Records are keyed by the last day of the month, while the loop steps
    // by first days.
    for (Date m = fromFirst; m <= reportFirst; m = m.addMonths(1))
        if (!sp.findKey(m.lastOfMonth())) return m;
    return std::nullopt;
}

std::string unknownSiteMessage(const std::string& site) {
    return "SITE " + site + " IS NOT ON FILE.\n\r\rPLEASE CHOOSE A SITE WITH THE '?' BUTTON.";
}

Amount quotient(Amount a, Amount b, bool percent) {
    if (b.isZero()) return Amount();
    // Scaling before dividing keeps the four decimals, and 128 bits keep the product from
    // overflowing. For 2 / 3 the raw values give 20000 * 10000 / 30000 = 6666, remainder 20000.
    const __int128 n = static_cast<__int128>(a.raw()) * Amount::kScale * (percent ? 100 : 1);
    const __int128 d = b.raw();
    __int128 q = n / d;
    const __int128 rem = n % d;
    // Twice the remainder against the divisor decides the rounding: 40000 >= 30000 lifts 6666 to
    // 6667, or 0.6667. The direction comes from the signs of the operands, because a small
    // negative quotient truncates to 0 and has lost its sign.
    if (2 * (rem < 0 ? -rem : rem) >= (d < 0 ? -d : d)) q += (n < 0) != (d < 0) ? -1 : 1;
    return Amount::fromRaw(static_cast<std::int64_t>(q));
}

namespace {

// The fields both calculators name alike.
template <class R>
PerformanceColumn common(const R& r) {
    PerformanceColumn c;
    c.BingoGross = r.m1A, c.BingoPrizes = r.m1B, c.BingoNet = r.m1C, c.BingoCount = r.mBingoCnt;
    c.RaffleGross = r.m2A, c.RafflePrizes = r.m2B, c.RaffleNet = r.m2C;
    c.PaddleGross = r.m3A, c.PaddlePrizes = r.m3B, c.PaddleNet = r.m3C, c.PaddleCount = r.mWHgame;
    c.OtherIncome = r.m5A;
    c.EBingoGross = r.m6A, c.EBingoPrizes = r.m6B, c.EBingoNet = r.m6C, c.EBingoCount = r.mEBingoCnt;
    c.TipboardGross = r.m7A, c.TipboardPrizes = r.m7B, c.TipboardNet = r.m7C, c.TipboardCount = r.mTBgame;
    c.PulltabGross = r.m8A, c.PulltabPrizes = r.m8B, c.PulltabNet = r.m8C, c.PulltabCount = r.mPTgame;
    c.EPulltabGross = r.m9A, c.EPulltabPrizes = r.m9B, c.EPulltabNet = r.m9C, c.EPulltabCount = r.mETabCnt;
    c.SportsGross = r.mSBA, c.SportsPrizes = r.mSBB, c.SportsNet = r.mSBC, c.SportsCount = r.mSBgame;
    c.UnsoldValue = r.mTotUnsold, c.UnpaidPrizes = r.mTotUnUsed;
    c.ExpenseA = r.mA, c.ExpenseB = r.mB, c.ExpenseD = r.mD, c.ExpenseE = r.mE;
    c.ExpenseHIJ = r.mH + r.mI + r.mJ;
    c.ExpenseCFGK = r.mC + r.mF + r.mG + r.mK;
    c.ExpenseL = r.mL;
    // The sign is turned so that totals() can add this line like the other expenses.
    c.ExpenseM = -r.mM;
    return c;
}

void totals(PerformanceColumn& c) {
    // Other income has no prizes, so it enters the gross and the net but not the prizes.
    c.TotalGross = c.BingoGross + c.RaffleGross + c.PaddleGross + c.OtherIncome + c.EBingoGross + c.TipboardGross +
                   c.PulltabGross + c.EPulltabGross + c.SportsGross;
    c.TotalPrizes = c.BingoPrizes + c.RafflePrizes + c.PaddlePrizes + c.EBingoPrizes + c.TipboardPrizes +
                    c.PulltabPrizes + c.EPulltabPrizes + c.SportsPrizes;
    c.TotalNet = c.BingoNet + c.RaffleNet + c.PaddleNet + c.OtherIncome + c.EBingoNet + c.TipboardNet + c.PulltabNet +
                 c.EPulltabNet + c.SportsNet;
    c.TotalExpenses = c.ExpenseA + c.ExpenseB + c.ExpenseD + c.ExpenseE + c.ExpenseHIJ + c.ExpenseCFGK + c.ExpenseL +
                      c.ExpenseM;
}

}  // namespace

PerformanceColumn siteColumn(const gcb::Lg100aResult& r, bool yearToDate) {
    PerformanceColumn c = common(r);
    // After moveInto, mRaffCnt holds both raffle counts, so adding mRBgame again would count those
    // games twice.
    c.RaffleCount = yearToDate ? r.mRaffCnt : r.mRBgame + r.mRaffCnt;
    c.OrgNet = r.mG1m10C;
    c.TotalTax = r.mG1m21;
    c.LineNetProfit = r.m26;
    return c;
}

PerformanceColumn orgColumn(const taxreturn::FormG1Result& r) {
    PerformanceColumn c = common(r);
    c.RaffleCount = r.mRBgame + r.mRaffCnt;
    c.TotalTax = r.m20;
    return c;
}

void completeSiteColumn(PerformanceColumn& c) {
    // The totals come first because everything below reads them. Net 1000 of an organization net
    // of 4000 gives share 0.25; with tax 800 and expenses 300, the tax share is 200 and the profit
    // 500. If the LG100A says 499.99, the 0.01 moves into the tax share, now 200.01, and the
    // percent is 20.0010. An organization net of 0 gives the site the whole tax, and a site net of
    // 0 shows 100 percent.
    totals(c);
    c.Share = c.OrgNet.isZero() ? Amount::fromDollars(1) : quotient(c.TotalNet, c.OrgNet);
    c.TaxShare = c.TotalTax.timesRate(c.Share);
    c.NetProfit = c.TotalNet - c.TaxShare - c.TotalExpenses;
    const Amount d = c.NetProfit - c.LineNetProfit;
    if (!d.isZero()) {
        c.TaxShare += d;
        c.NetProfit -= d;
    }
    c.TaxPercent = c.TotalNet.isZero() ? Amount::fromDollars(100) : quotient(c.TaxShare, c.TotalNet, true);
}

void completeOrgColumn(PerformanceColumn& c) {
    totals(c);
    c.TaxShare = c.TotalTax;
    c.NetProfit = c.TotalNet - c.TotalTax - c.TotalExpenses;
}

namespace {

// The LG100A of every site for the month starting on `first`, in the order of `sites`.
std::vector<gcb::Lg100aResult> monthOfSites(TdmForm& dm, gcb::Lg100aCalculator& calc, Date first,
                                            const std::vector<PerformanceSite>& sites, int siteCount, int bingSites) {
    std::vector<gcb::Lg100aResult> out;
    out.reserve(sites.size());
    gcb::Lg100aInput in;
    in.thisMon1st = first;
    in.prevMonEnd = first.addDays(-1);
    in.nextMon1st = first.addMonths(1);
    in.thisMonEnd = in.nextMon1st.addDays(-1);
    if (sites.empty()) return out;
    // The dates must be in the input before this read. The site fields are set afterwards, in the
    // loop.
    const gcb::Lg100aMonth month = gcb::Lg100aMonth::read(dm, in);  // read once for every site
    for (const PerformanceSite& s : sites) {
        in.testSite = s.code;
        in.siteCount = siteCount;
        in.excluded = s.excluded;
        in.bingSites = bingSites;
        in.print = true;
        out.push_back(calc.compute(in, month));
    }
    return out;
}

}  // namespace

std::vector<PerformanceFigures> sitesPerformance(TdmForm& dm, const PerformancePeriod& p,
                                                 const std::vector<PerformanceSite>& sites, int siteCount) {
    std::vector<PerformanceFigures> out(sites.size());
    if (sites.empty()) return out;
    const int bingSites = gcb::countLg100aSites(dm).bingSites;
    gcb::Lg100aCalculator calc(dm);
    const auto take = [&](std::size_t i, const gcb::Lg100aResult& r) {
        // The flag can only be cleared, so one month without its Form G1 marks the site for the
        // whole run.
        if (!r.mFoundX) out[i].mFoundG = false;
        out[i].messages.insert(out[i].messages.end(), r.messages.begin(), r.messages.end());
    };
    const std::vector<gcb::Lg100aResult> report = monthOfSites(dm, calc, p.thisMon1st, sites, siteCount, bingSites);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        take(i, report[i]);
        out[i].month = siteColumn(report[i], false);
        completeSiteColumn(out[i].month);
    }
    std::vector<gcb::Lg100aPeriodStore> stores(sites.size());
    std::vector<gcb::Lg100aResult> last;
    for (int k = 0; k < p.PeriodMonths; ++k) {
        const Date first = p.fromFirst.addMonths(k);
        // The report month is copied, not computed again, but its messages are taken a second time
        // as part of the span.
        last = first == p.thisMon1st ? report : monthOfSites(dm, calc, first, sites, siteCount, bingSites);
        for (std::size_t i = 0; i < sites.size(); ++i) {
            take(i, last[i]);
            stores[i].add(last[i]);
        }
    }
    // A span of no months leaves no results; empty ones keep the indexing below valid.
    if (last.empty()) last.resize(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // The last month's result serves as the carrier: the store's span figures are moved into
        // it, and the year-to-date column is read from there.
        stores[i].moveInto(last[i]);
        out[i].ytd = siteColumn(last[i], true);
        completeSiteColumn(out[i].ytd);
    }
    return out;
}

PerformanceFigures orgPerformance(TdmForm& dm, const PerformancePeriod& p) {
    PerformanceFigures out;
    taxreturn::FormG1Calculator calc(dm);
    taxreturn::FormG1Input in;
    in.thisMon1st = p.thisMon1st;
    in.prevMonEnd = p.prevMonEnd;
    in.thisMonEnd = p.thisMonEnd;
    in.nextMon1st = p.nextMon1st;
    in.forMonths = 1;
    in.print = true;
    taxreturn::FormG1Result month = calc.compute(in);
    out.messages = month.messages;
    out.month = orgColumn(month);
    completeOrgColumn(out.month);

    // Only the start moves back to the From month. The end dates stay those of the report month,
    // so the input now covers the whole span.
    in.thisMon1st = p.fromFirst;
    in.prevMonEnd = p.fromFirst.addDays(-1);
    in.forMonths = p.PeriodMonths;
    taxreturn::FormG1Result span = calc.compute(in);
    out.messages.insert(out.messages.end(), span.messages.begin(), span.messages.end());
    out.ytd = orgColumn(span);
    completeOrgColumn(out.ytd);
    return out;
}

}  // namespace management
