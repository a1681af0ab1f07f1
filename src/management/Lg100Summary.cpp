/*
 * Turns a chosen month and year into a reporting period and collects from the tables and the Form
 * G1 calculator what the page needs for it. A period has to pass its refusal test first, because
 * the gathering reads its dates without testing them again. The gathering fills one outcome from
 * top to bottom: calculator messages pile up without ending it, while a missing saved record
 * returns early with a stop text and a run filled only so far. The tables it reads directly are
 * first set unfiltered and given their index.
 */
#include "management/Lg100Summary.h"

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/GcbEfile.h"
#include "taxreturn/FormG1Calculator.h"

namespace management {

using core::Date;

Date lg100DefaultMonth(Date today) {
    const Date first = today.firstOfMonth();
    return today.day() <= 20 ? first : first.addMonths(-1);
}

int lg100FiscalYearStart(int month, int year) {
    // The floor holds for January to June 2015 too, which gives the window's label a start even
    // for a month that lg100Period refuses. After 2015, March 2024 gives 2023 and July 2024 gives
    // 2024.
    if (year <= kLg100FirstYear) return kLg100FirstYear;
    return month >= 7 ? year : year - 1;
}

std::string lg100FromLabel(int fiscalYearStart) { return "From July " + std::to_string(fiscalYearStart) + " to"; }

Lg100Period lg100Period(int month, int year) {
    Lg100Period p;
    if (year < kLg100FirstYear || (year == kLg100FirstYear && month < kLg100FirstMonth)) {
        p.refusal = kLg100BeforeJuly2015;
        return p;
    }
    p.reportMonth = Date::fromYmd(year, month, 1);
    p.fiscalYearStart = lg100FiscalYearStart(month, year);
    p.ytdStart = Date::fromYmd(p.fiscalYearStart, 7, 1);
    // July counts as month 1. March 2024 with a start of 2023 gives 3 - 6 + 12 = 9, July 2023
    // gives 1 and June 2024 gives 12.
    p.monthCount = month - 6 + (year > p.fiscalYearStart ? 12 : 0);
    return p;
}

Lg100FigureSet lg100FigureSet(const taxreturn::FormG1Result& r) {
    Lg100FigureSet s;
    s.m1C = r.m1C, s.m2C = r.m2C, s.m3C = r.m3C, s.m4C = r.m4C, s.m5C = r.m5C, s.m6C = r.m6C, s.m7C = r.m7C;
    s.m8C = r.m8C, s.m9C = r.m9C, s.mSBC = r.mSBC, s.m10C = r.m10C, s.m20 = r.m20;
    s.mA = r.mA, s.mB = r.mB, s.mC = r.mC, s.mD = r.mD, s.mE = r.mE, s.mF = r.mF, s.mG = r.mG, s.mH = r.mH;
    s.mI = r.mI, s.mJ = r.mJ, s.mK = r.mK, s.mL = r.mL;
    s.reimbursement = -r.mM;
    // Line m is subtracted here and negated above, so the two agree: with 500 in a to l and 20 in
    // m, the row shows -20 and the total is 480.
    s.totalExpenses = r.mA + r.mB + r.mC + r.mD + r.mE + r.mF + r.mG + r.mH + r.mI + r.mJ + r.mK + r.mL - r.mM;
    return s;
}

std::string lg100NoFundsMessage(Date reportMonth) {
    return "YOU MUST FIRST DISPLAY AND SAVE LG100F FOR\n\r" + core::upperCase(reportMonth.monthName()) +
           " BEFORE DOING LG100 !!\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string lg100NoFormG1Message(Date reportMonth) {
    return "YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\r" + core::upperCase(reportMonth.monthName()) +
           " BEFORE DOING LG100 !!\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string lg100BlankCodeMessage(Date itemDate) {
    return "COULD YOU CHECK ... It APPEARS THERE IS\n\rA 'BLANK' OR 'A( 0)' CODE.\n\r\rCHECK THE DATE " +
           itemDate.toString() + " IN THE LG100C RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
}

namespace {

// The calculator's figures of a period, its messages added to `messages`.
taxreturn::FormG1Result formG1Of(TdmForm& dm, Date first, Date next, int months,
                                 std::vector<std::string>& messages) {
    // The calculator's month fields carry any span: for the year to date the "month" begins on
    // July 1 and ends the day before `next`, with `months` telling its length.
    taxreturn::FormG1Input in;
    in.thisMon1st = first;
    in.prevMonEnd = first.addDays(-1);
    in.nextMon1st = next;
    in.thisMonEnd = next.addDays(-1);
    in.forMonths = months;
    in.print = true;      // the Form G1 window's notes on filing its schedules are not this report's
    in.fromLG100 = true;  // a month without its "81" record marks the year to date, no message
    taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm).compute(in);
    messages.insert(messages.end(), r.messages.begin(), r.messages.end());
    return r;
}

}  // namespace

Lg100SummaryOutcome gatherLg100Summary(TdmForm& dm, const Lg100Period& p, const std::string& monthName,
                                       const std::string& yearText, const std::string& orgLic) {
    Lg100SummaryOutcome out;
    Lg100SummaryRun& run = out.run;
    run.period = p;
    run.monthName = monthName;
    run.yearText = yearText;
    run.orgLic = orgLic;

    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm.SafeOpenTable(sites);
    sites.first();
    // The first record in SITE order supplies the organization's name; an empty table gives an
    // empty name.
    run.orgName = sites.eof() ? std::string() : core::trimmed(data::SITEINFO::NAME.get(sites));
    run.activeSites = gcb::activeSiteCount(dm);

    // The Form G1 of the year to date, then of the month.
    const taxreturn::FormG1Result ytd = formG1Of(dm, p.ytdStart, p.nextMonth(), p.monthCount, out.messages);
    run.ytd = lg100FigureSet(ytd);
    run.noYTD = ytd.noYTD;
    run.month = lg100FigureSet(formG1Of(dm, p.reportMonth, p.nextMonth(), 1, out.messages));

    // The LG100C items of the year to date, then of the month.
    run.ytdPurposes = gcb::purposeGroupSums(dm, p.ytdStart, p.nextMonth());
    run.monthPurposes = gcb::purposeGroupSums(dm, p.reportMonth, p.nextMonth());
    // The year to date ends with the report month, so its items already include the month's and
    // one test covers both.
    run.blankCode = run.ytdPurposes.incomplete;
    run.blankCodeDate = run.ytdPurposes.lastIncomplete;

    // The saved LG100F row, then the saved Form G1 of the month; each search starts afresh.
    const std::optional<data::FandWorkRecord> row = gcb::savedLg100fRow(dm, p.monthEnd());
    if (!row) {
        out.stop = lg100NoFundsMessage(p.reportMonth);
        return out;
    }
    run.funds.checking = row->F01 + row->F02 - row->F04;
    run.funds.depositsAfter = row->F07;
    run.funds.savings = row->F08;
    run.funds.startBanks = row->F15A;
    run.funds.loans = row->F17;

    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    dm.SafeOpenTable(sp);
    sp.setIndexName("MONTH");
    // The saved record is keyed by the last day of the month, not the first; a successful search
    // leaves the table on the record read below.
    if (!sp.findKey(p.monthEnd())) {
        out.stop = lg100NoFormG1Message(p.reportMonth);
        return out;
    }
    run.endingInventory = data::SpreaderRecord::read(sp).mEnd;

    // Tested last, so a missing LG100F row or Form G1 record is told before a blank code.
    if (run.blankCode) out.stop = lg100BlankCodeMessage(run.blankCodeDate);
    return out;
}

}  // namespace management
