/*
 * Works out the monthly rent owed to a site, with the labels, prompts and warnings that go with
 * it. Site records are read from the site table, whose first record is the organization's and not
 * a site to be rented. The month's gambling figures come from the LG100A calculator, fed by an
 * input built here from the period, the site and the site counts. Those figures, the site's terms
 * and the bar bingo total then meet in computeRent, which reads no table and depends only on its
 * input.
 */
#include "management/SiteRent.h"

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"

namespace management {

using core::Amount;
using core::Date;

namespace {

std::string money(Amount a) { return core::formatFixed(a, 2); }

// Walks SITEINFO in SITE order, unfiltered, from its first record.
template <class Fn>
void eachSiteRecord(TdmForm& dm, Fn&& each) {
    // This is the data form's own table, not a private copy. The walk leaves it unfiltered, in
    // SITE order and past its last record, so code that relies on a filter or a current record
    // must set it again.
    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm.SafeOpenTable(sites);
    bool first = true;
    for (sites.first(); !sites.eof(); sites.next()) {
        each(data::SiteInfoRecord::read(sites), first);
        first = false;
    }
}

}  // namespace

// ---- the launcher ----

const std::vector<std::string>& rentMonthNames() {
    static const std::vector<std::string> names{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    return names;
}

// Going to the first of the month before stepping back avoids days the earlier month lacks: 31
// March becomes 1 March, then 1 February.
Date rentDefaultMonth(Date today) { return today.firstOfMonth().addMonths(-1); }

// The names are indexed from 0 and the month counts from 1, so the same number picks the month
// after the activity: 3 gives April, and 12 wraps to 0, January.
std::string checkMonthCaption(int activityMonth) {
    return "in " + rentMonthNames().at(activityMonth % 12) + ".";
}

// Month ends are found as the day before the next first, so lengths and leap years need no table:
// for February 2024, 1 March less a day is the 29th. December must step the year as well.
RentPeriod rentPeriod(int month, int year) {
    RentPeriod p;
    p.thisMon1st = Date::fromYmd(year, month, 1);
    p.prevMonEnd = p.thisMon1st.addDays(-1);
    p.nextMon1st = month == 12 ? Date::fromYmd(year + 1, 1, 1) : Date::fromYmd(year, month + 1, 1);
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    p.forMonths = 1;
    return p;
}

RentSiteCounts countRentSites(TdmForm& dm) {
    RentSiteCounts c;
    int active = 0;
    eachSiteRecord(dm, [&](const data::SiteInfoRecord& r, bool first) {
        if (first) c.orgName = r.NAME;
        if (r.SITE_ACT) ++active;
        if (r.SITE_BINGO) ++c.bingSites;
        if (r.BOOTH) ++c.boothSites;
    });
    // The one taken off is the organization's own record, so the count relies on that record being
    // marked active: with three active sites, four are counted and 3 is kept. No active record at
    // all gives 0, not -1.
    c.siteCount = active > 0 ? active - 1 : 0;
    return c;
}

std::vector<data::SiteInfoRecord> activeRentSites(TdmForm& dm) {
    std::vector<data::SiteInfoRecord> out;
    eachSiteRecord(dm, [&](const data::SiteInfoRecord& r, bool first) {
        if (!first && r.SITE_ACT) out.push_back(r);
    });
    return out;
}

// The stored code is trimmed but the argument is not, so pass it without blanks and in the stored
// capitals. An inactive site, an unknown code and the organization's own code all give nullopt.
std::optional<data::SiteInfoRecord> activeRentSite(TdmForm& dm, const std::string& site) {
    for (data::SiteInfoRecord& r : activeRentSites(dm))
        if (core::trimmed(r.SITE) == site) return std::move(r);
    return std::nullopt;
}

std::string notAnActiveSite(const std::string& site) {
    return "Site '" + site + "' is not an ACTIVE site.\n\rChoose an active site (click '?').\n\r\rClick 'OK' to continue.";
}

gcb::Lg100aInput rentLg100aInput(const RentPeriod& p, const data::SiteInfoRecord& site, int siteCount, int bingSites) {
    gcb::Lg100aInput in;
    in.thisMon1st = p.thisMon1st;
    in.prevMonEnd = p.prevMonEnd;
    in.thisMonEnd = p.thisMonEnd;
    in.nextMon1st = p.nextMon1st;
    in.testSite = core::trimmed(site.SITE);
    in.siteCount = siteCount;
    in.excluded = site.TEST1;
    in.bingSites = bingSites;
    in.print = true;  // no raffle advisories: the rent reads none of those lines
    in.fromMainCopy = false;
    return in;
}

// The month's data is kept in month_ and read again only when the input is for another month, so a
// run over many sites in one month reads it once.
gcb::Lg100aResult RentRun::lg100a(const gcb::Lg100aInput& in) {
    if (!month_ || !month_->isMonthOf(in)) month_ = gcb::Lg100aMonth::read(dm_, in);
    return gcb::Lg100aCalculator(dm_).compute(in, *month_);
}

RentFigures rentFigures(const gcb::Lg100aResult& r) {
    RentFigures f;
    f.barOpC = r.mBarOpC;
    // A negative shortage becomes 0, here and for the electronic games. The shortage is later
    // subtracted from the rent, so a negative one would raise it.
    f.barShort = r.mBarOPShort.isNegative() ? Amount() : r.mBarOPShort;
    f.boothOpC = r.mBoothOpC;
    f.dispensOpC = r.mDispensOpC;
    f.etabC = r.mEtabC;
    f.eBingoNetC = r.m6C;
    f.stdBingoNet = r.m1C;
    f.eGamesShort = r.mEGamesShort.isNegative() ? Amount() : r.mEGamesShort;
    f.notSpecific = r.mNotSpecific;
    return f;
}

// ---- the rent ----

Amount rentRate(Amount percent) { return percent.dividedBy(100); }

// Several record fields are named for something else than the use made of them here: RENTMIN holds
// the bar operation's percentage, CITYGAMTAX the electronic games', and TEST2 and TEST3 are the
// electronic game flags. Percentages become fractions, so a stored 10 turns into 0.10.
RentSite rentSite(const data::SiteInfoRecord& r) {
    RentSite s;
    s.site = core::trimmed(r.SITE);
    s.name = r.NAME;
    s.booth = r.BOOTH;
    s.barOp = r.BAROP;
    s.dispenser = r.MACHINE;
    s.eGames = r.TEST2;
    s.eGamesInBooth = r.TEST3;
    s.bingoSite = r.SITE_BINGO;
    // The stored text is blank-padded to the field's width; the mark is the word "YES" in capitals.
    std::string bank = r.BANK_NAME;
    while (!bank.empty() && bank.back() == ' ') bank.pop_back();
    s.barProvidesBank = bank == "YES";
    s.boothRate = rentRate(r.RENTPER);
    s.dispenserRate = rentRate(r.RENTSBINGO);
    s.barOpRate = rentRate(r.RENTMIN);
    s.electronicRate = rentRate(r.CITYGAMTAX);
    s.bingoRate = rentRate(r.RENTBBINGO);
    return s;
}

// Adds up the site's checks on account "1C" whose payee begins with "BAR" in either case. The
// month is half open, from its first day up to but not including the next first. The site must be
// passed trimmed; with no match the total is zero.
Amount barBingoOf(TdmForm& dm, const std::string& site, Date thisMon1st, Date nextMon1st) {
    dbf::Table& ci = dm.CheckInfo;
    ci.setFiltered(false);
    ci.setIndexName("CHK_DATE");
    dm.SafeOpenTable(ci);
    Amount total;
    // The date index lets the scan start at the month and stop at the first later date. Without
    // CHK_DATE order the loop would end early and miss checks.
    ci.findNearest(thisMon1st);
    for (; !ci.eof() && data::CHECKINF::CHK_DATE.get(ci) < nextMon1st; ci.next()) {
        if (data::CHECKINF::CHK_DATE.get(ci) < thisMon1st) continue;
        if (data::CHECKINF::ACCT_NUM.get(ci) != "1C") continue;
        if (core::trimmed(data::CHECKINF::SITE.get(ci)) != site) continue;
        if (core::upperCase(core::leadingChars(data::CHECKINF::PAY_TO.get(ci), 3)) != "BAR") continue;
        total += data::CHECKINF::CHK_AMT.get(ci);
    }
    return total;
}

std::string RentResult::maxRentText() const { return hasMaximum ? money(maxRent) : kSee215; }
std::string RentResult::netMaxRentText() const { return hasMaximum ? money(netMaxRent) : kSee215; }

RentResult computeRent(const RentInput& in) {
    const RentSite& s = in.site;
    const RentFigures& f = in.figures;
    RentResult r;
    r.adjustLab = kAdjustment;

    // The type of operation: a blank, replaced by the booth words for a booth site.
    r.topLab = " ";
    // The words build up in order: booth and bar operation give "Booth, Bar-Op Operation", a booth
    // alone "Booth Operation". A site with none of the three gets the text saying its type is not
    // specified.
    if (s.booth) r.topLab = s.barOp ? "Booth, " : "Booth ";
    if (s.barOp) r.topLab += "Bar-Op ";
    if (s.dispenser) r.topLab += (s.booth || s.barOp) ? " and Dispenser(s) " : " Dispenser(s) ";
    r.topLab = (s.booth || s.barOp || s.dispenser) ? r.topLab + "Operation" : "Operation-Type NOT specified for SITE";
    r.showOtherLabs = s.booth && !s.barOp;

    // Booth, dispenser, bar-operation and electronic games and their rents.
    r.boothGames = f.boothOpC;
    r.boothPay = r.boothGames.timesRate(s.boothRate);
    // Only the booth rent is raised to zero on a loss. Negative dispenser and bar operation rents
    // stay as they are and lower the total.
    if (r.boothPay.isNegative()) r.boothPay = Amount();
    r.boothLab = (!s.booth && r.boothGames > Amount()) ? "Non-BarOp Games" : "Booth Games";
    r.dispenserGames = f.dispensOpC;
    r.dispenserPay = r.dispenserGames.timesRate(s.dispenserRate);
    r.barOpGames = f.barOpC;
    r.barOpPay = r.barOpGames.timesRate(s.barOpRate);
    // Changes the label only; the adjustment itself is whatever the caller passes in.
    if (r.dispenserPay.isNegative() || r.barOpPay.isNegative()) r.adjustLab = kAdjustForLoss;
    r.eGames = f.etabC + f.eBingoNetC;
    r.ePay = r.eGames.isNegative() ? Amount() : r.eGames.timesRate(s.electronicRate);
    if (r.eGames.isNegative()) r.adjustLab = kAdjustForLoss;

    // Bingo: the standard bingo net less the bar bingo.
    r.bingoTotal = f.stdBingoNet;
    r.barBingo = in.barBingo;
    r.stdBingoNet = r.bingoTotal - r.barBingo;
    // Bar bingo above the bingo net gives no negative rent: 500 less 600 counts as 0.
    if (r.stdBingoNet.isNegative()) r.stdBingoNet = Amount();
    r.bingoRent = r.stdBingoNet.timesRate(s.bingoRate);

    // The maximum test: the electronic rent joins the booth rent unless the bar operation has it.
    r.hasMaximum = s.booth;
    r.maxRent = s.booth ? kBoothMaxRent : Amount();
    // The electronic rent must enter the total once: here, under the booth maximum, or for a bar
    // operation in the later addition, outside it. Change the two conditions together.
    r.maxTestRent = s.barOp ? r.boothPay : r.boothPay + r.ePay;
    r.byOther = in.byOther;
    // Rent paid by others is held between zero and the maximum, so it can neither raise the limit
    // nor push it below zero.
    if (r.byOther > kBoothMaxRent) r.byOther = kBoothMaxRent;
    if (r.byOther.isNegative()) r.byOther = Amount();
    r.netMaxRent = r.maxRent - r.byOther;
    if (r.netMaxRent.isNegative() || !s.booth) r.netMaxRent = Amount();
    // Taking a maximum of 1000 as an example, 400 paid by others leaves 600, and a test rent of
    // 750 is cut to 600. A site without a booth has no limit and pays the test rent in full.
    r.boothToPay = (s.booth && r.netMaxRent < r.maxTestRent) ? r.netMaxRent : r.maxTestRent;
    r.totalWithoutBingo = r.boothToPay + r.dispenserPay + r.barOpPay;
    if (s.barOp) r.totalWithoutBingo += r.ePay;

    // The bar shortage withheld: none when the bar provides the start bank; else the bar operation's
    // shortage, with the electronic games' when the bar operation runs them. A typed amount stands.
    const bool barEGames = s.eGames && !s.eGamesInBooth;
    if (s.barProvidesBank) {
        r.enterAmtLab = kPromptStartBank;
    } else {
        r.barShort = f.barShort;
        if (barEGames) r.barShort += f.eGamesShort;
        r.enterAmtLab = barEGames ? kPromptBarAndEGames : kPromptFromBarOp;
    }
    // A typed zero counts as typed and clears the shortage; only an absent value keeps the
    // computed one. It also overrides the start bank case.
    if (in.typedBarShort) {
        r.barShort = *in.typedBarShort;
        r.enterAmtLab = kPromptTyped;
    }

    r.adjustment = in.adjustment;
    // The adjustment is signed: 600 without bingo, 90 of bingo and -40 make 650, and a shortage of
    // 25 leaves 625. Neither sum is held at zero.
    r.rentTotal = r.totalWithoutBingo + r.bingoRent + r.adjustment;
    r.netRent = r.rentTotal - r.barShort;

    // The warnings, in order.
    const Amount zero;
    // Warnings are only collected and change no figure above. Each needs games above zero, so a
    // site without such games may leave the rate empty.
    if (r.boothGames > zero && s.boothRate.isZero())
        r.warnings.push_back(
            "Check your SITE INFORMATION.\n\r\rAre the PERCENTAGE RATES correct\n\rfor BOOTH games?\n\r\rClick 'OK' to "
            "continue.");
    if (r.barOpGames > zero && s.barOpRate.isZero())
        r.warnings.push_back(
            "Check your SITE INFORMATION.\n\r\rAre the PERCENTAGE RATES correct?\n\rfor BAR-OP games?\n\r\rClick 'OK' to "
            "continue.");
    if (r.dispenserGames > zero && s.dispenserRate.isZero())
        r.warnings.push_back(
            "Check your SITE INFORMATION.\n\r\rAre the PERCENTAGE RATES correct\n\rfor DISPENSER games?\n\r\rClick 'OK' "
            "to continue.");
    // Tests the rent and not the rate, unlike the three before it.
    if (r.eGames > zero && r.ePay.isZero())
        r.warnings.push_back(
            "Check your SITE INFORMATION,\n\r\rAre the PERCENTAGE RATES correct\n\rfor ELECTRONIC games?\n\r\rClick 'OK' "
            "to continue.");
    if (f.notSpecific)
        r.warnings.push_back(
            "AT LEAST ONE DEAL IS MARKED 'NOT SPECIFIC' AND IS\n\rNOT INCLUDED HERE.  CHECK THE SCHEDULE-B2.\n\r\rClick "
            "'OK' to continue.");
    return r;
}

std::string rentWindowCaption(const std::string& monthName) {
    return " Site Rent using LG215 rules (June 2015 Form) based on " + core::upperCase(monthName) + " Activity";
}

// Only builds the text; the two entries it asks for are left to the user.
std::string rentCheckReminder(const std::string& site) {
    return "REMINDER:    When the rent check IS WRITTEN\n\rANY SHORTAGE WITHHELD MUST be recorded\n\rin the FINANCIAL "
           "records [for G1 && LG100A reporting].\n\r\rOnce with Use/Line ' H' and once with Use/Line ' M'.\n\rBe sure "
           "to include the SITE '" +
           site + "' in both.\n\r\rClick 'OK' to continue.";
}

}  // namespace management
