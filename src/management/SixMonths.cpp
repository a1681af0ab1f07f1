/*
 * Supplies the dates, headings and monthly figures that a six-month summary puts in its columns. A
 * caller spreads its first month with sixMonths and asks for one month at a time: g1Month reads a
 * saved record, while fundsMonth runs the LG100F calculator. Both report a gap through found flags
 * instead of failing, and the caller decides whether to stop with one of the message texts.
 */
#include "management/SixMonths.h"

#include "core/Text.h"
#include "data/dmForm.h"
#include "management/SitePerform.h"

namespace management {

using core::Amount;
using core::Date;

// Going to the first day before stepping back avoids a day the earlier month lacks: 31 August
// becomes 1 August, then 1 February.
Date defaultFirstMonth(Date today) { return today.firstOfMonth().addMonths(-6); }

std::array<Date, 6> sixMonths(Date first) {
    std::array<Date, 6> out;
    for (int k = 0; k < 6; ++k) out[k] = first.firstOfMonth().addMonths(k);
    return out;
}

std::string columnHeading(Date month, bool firstColumn) {
    const std::string abbreviation = Date::monthName(month.month()).substr(0, 3);
    // Six months in a row hold at most one January, so the year is repeated only where it changes.
    if (firstColumn || month.month() == 1) return abbreviation + "/" + std::to_string(month.year());
    return abbreviation;
}

G1Month g1Month(TdmForm& dm, Date monthEnd) {
    G1Month m;
    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    if (!sp.active()) sp.open();
    sp.setIndexName("MONTH");
    m.found = sp.findKey(monthEnd);
    if (!m.found) return m;
    const data::SpreaderRecord& s = m.saved = data::SpreaderRecord::read(sp);
    m.totalTax = s.RECDATE >= gcb::kG1LayoutDate ? s.M20 : s.M21;
    m.credits = s.M14 + s.M15;
    m.expenses = s.mA + s.mB + s.mC + s.mD + s.mE + s.mF + s.mG + s.mH + s.mI + s.mJ + s.M38 + s.M39 - s.M40;
    // Needs the tax and expenses set just above: with M10C at 1000.00, tax 100.00 and expenses
    // 700.00, the net profit is 200.00.
    m.netProfit = s.M10C - m.totalTax - m.expenses;
    // M10B / M10A x 100 to the ten-thousandth of a percent, half away from zero; 0 without gross.
    if (s.M10A > Amount()) m.prizePercent = quotient(s.M10B, s.M10A, true);
    return m;
}

std::string noFormG1ForSummary(const std::string& monthText, int year) {
    return "NO FORM-G1 FOUND FOR " + core::upperCase(monthText) + " " + std::to_string(year) + "\n\r\r" +
           "PLEASE DISPLAY THE FORM-G1, THEN ON PART 3," + "\n\r" + "'SAVE G1'  OR CHOOSE A DIFFERENT MONTH TO START." +
           "\n\r\r" + "CLICK 'OK' TO CONTINUE.";
}

FundsMonth fundsMonth(TdmForm& dm, Date first) {
    FundsMonth m;
    const gcb::Lg100fResult r =
        gcb::Lg100fCalculator(dm).compute(gcb::Lg100fInput::forMonth(first, gcb::Lg100fFill::SavedOnly));
    m.foundG = r.mFoundG;
    m.foundF = r.mFoundG && r.mFoundF;
    m.messages = r.messages;
    // The messages are already copied, so a month without its Form G1 still reports them while its
    // lines keep their initial state.
    if (!r.mFoundG) return m;
    m.lines = r;
    if (!m.foundF)
        for (int n : {6, 7, 12, 13, 17, 19, 20, 22}) m.lines.line(n) = Amount();
    return m;
}

std::string noFormG1ForFundsSummary(Date month) {
    return "YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\r" + core::upperCase(Date::monthName(month.month())) +
           " AND DISPLAY AND SAVE LG100F." + "\n" + "\r" + "\r" + "PLEASE CLICK 'OK' TO CONTINUE.";
}

}  // namespace management
