/*
 * Works out the star rating figures and moves them between memory and the FANDWORK table. Entries
 * go through starRatingChain, which yields finished lines; saveStarRatingRows writes lines just as
 * it gets them, so the chain has to be run before a save. loadStarRatingRows gives back the stored
 * figures without working them again. In the twelve-month arrays index 0 is July, and the month
 * ends, lines and marks passed to one call must share that order.
 */
#include "worksheets/StarRating.h"

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "gcb/Lg100cItems.h"

namespace worksheets {

namespace FANDWORK = data::FANDWORK;
using core::Amount;
using core::Date;

namespace {

// Used both to look rows up and to fill FORW of a new row, so an appended month is found again by
// the next load.
constexpr const char* kKind = "R";

}  // namespace

// The product is held in 128 bits because raw x 1,000,000 passes the 64-bit range once an amount
// exceeds about 922 million. For G 2.00 and C 3.00 the division gives 666666 with remainder 20000;
// twice that reaches the divisor 30000, so the result is 666667, that is 66.6667.
Amount lpePercent(Amount g, Amount c) {
    if (c.isZero()) return Amount();
    // G / C x 100 in ten-thousandths: G.raw x 100 x 10000 / C.raw, rounded.
    const __int128 n = static_cast<__int128>(g.raw()) * 100 * Amount::kScale;
    const __int128 d = c.raw();
    __int128 q = n / d;
    const __int128 r = n % d;
    // C++ division cuts toward zero, so a remainder of half the divisor or more moves the quotient
    // one step away from zero, downward when the signs differ.
    if (r != 0 && 2 * (r < 0 ? -r : r) >= (d < 0 ? -d : d)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return Amount::fromRaw(static_cast<std::int64_t>(q));
}

std::array<StarRatingLine, kStarMonths> starRatingChain(const std::array<StarRatingEntry, kStarMonths>& months) {
    std::array<StarRatingLine, kStarMonths> out;
    Amount c, g;
    for (int n = 0; n < kStarMonths; ++n) {
        const StarRatingEntry& e = months[n];
        StarRatingLine& l = out[n];
        l.A = e.A;
        l.D = e.D;
        l.E = e.E;
        l.B = e.B;
        l.F = e.D + e.E + e.B;
        c += e.A;
        l.C = c;
        // Expenditures made before there is gross profit drop out after an idle month. With A 0
        // throughout and F 50, 0, 20, G runs 50, 0, 20 and not 50, 50, 70.
        const Amount base = l.F.isZero() && l.C.isZero() ? Amount() : g;
        g = base + l.F;
        l.G = g;
        l.hasH = !l.C.isZero();
        // The percentage its cell shows (two decimals of the four kept) is the one the row stores; a
        // month without gross profit to date has none (0, shown "0.0").
        l.H = lpePercent(l.G, l.C).roundedToCents();
    }
    return out;
}

// On 31 May 2024 this gives 2023, and from 1 June 2024 it gives 2024, a month before that fiscal
// year starts.
int starRatingDefaultYear(Date today) {
    int year = today.month() <= 5 ? today.year() - 1 : today.year();
    if (year < 100) year += 2000;
    return year;
}

std::optional<int> starRatingYear(const std::string& typed) {
    const std::string t = core::trimmed(typed);
    // Length is tested on the trimmed text, so "02015" is refused although its value would fit.
    if (t.size() > 4) return std::nullopt;
    std::optional<int> year = core::wholeNumberIn(t, 0, 9999);
    if (!year) return std::nullopt;
    if (*year < 100) *year += 2000;
    // Only the upper limit is tested here: "15" becomes 2015, but "1999" comes back as 1999. The
    // caller has to compare with kFirstStarRatingYear.
    if (*year > kLastStarRatingYear) return std::nullopt;
    return year;
}

std::array<Date, kStarMonths> starRatingMonthEnds(int year) {
    std::array<Date, kStarMonths> ends;
    const Date july = Date::fromYmd(year, 7, 1);
    // Stepping back a day from the first of the following month gives the right length for each
    // month; n = 7 goes from 1 March to 28 or 29 February.
    for (int n = 0; n < kStarMonths; ++n) ends[n] = july.addMonths(n + 1).addDays(-1);
    return ends;
}

std::array<std::optional<StarRatingLine>, kStarMonths> loadStarRatingRows(TdmForm& dm,
                                                                        const std::array<Date, kStarMonths>& monthEnds) {
    std::array<std::optional<StarRatingLine>, kStarMonths> out;
    const MonthRows found = firstRowOfEachMonth(dm, kKind, "", monthEnds);
    dbf::Table& t = dm.FandWork;
    for (int n = 0; n < kStarMonths; ++n) {
        if (!found[n]) continue;
        t.gotoBookmark(*found[n]);
        const data::FandWorkRecord r = data::FandWorkRecord::read(t);
        StarRatingLine l;
        l.A = r.F01;
        l.C = r.F02;
        l.D = r.F04;
        l.E = r.F06;
        l.B = r.F06A;
        l.F = r.F08;
        l.G = r.F09;
        l.H = r.F10;
        // The row holds no flag of its own, so a stored month counts as having a percentage even
        // when its C is 0.
        l.hasH = true;
        out[n] = l;
    }
    t.setFiltered(false);
    return out;
}

void saveStarRatingRows(TdmForm& dm, const std::string& licence, const std::array<Date, kStarMonths>& monthEnds,
                        const std::array<StarRatingLine, kStarMonths>& lines,
                        const std::array<bool, kStarMonths>& marked) {
    data::SaveUnit unit(dm, kStarRatingSaveName);
    const MonthRows found = firstRowOfEachMonth(dm, kKind, "", monthEnds);
    dbf::Table& t = dm.FandWork;
    for (int n = 0; n < kStarMonths; ++n) {
        if (!marked[n]) continue;
        // A fresh record for each month keeps one month's fields from leaking into the next.
        data::FandWorkRecord r;
        if (found[n]) {
            t.gotoBookmark(*found[n]);
            // The whole row is read before the eight amounts are replaced, so its other fields are
            // posted back with their stored contents.
            r = data::FandWorkRecord::read(t);
        } else {
            r.CHAR_LIC = licence;
            r.FORW = kKind;
            r.SITE = "000";
            r.MONTHEND = monthEnds[n];
        }
        const StarRatingLine& l = lines[n];
        r.F01 = l.A;
        r.F02 = l.C;
        r.F04 = l.D;
        r.F06 = l.E;
        r.F06A = l.B;
        r.F08 = l.F;
        r.F09 = l.G;
        r.F10 = l.H;
        if (found[n])
            data::postRecord(t, r);
        else
            data::appendRecord(t, r);
    }
    t.setFiltered(false);
    // Reached only after each marked row was written; an exception leaves the function before it
    // and the unit ends uncommitted.
    unit.commit();
}

StarRatingFetch fetchStarRatingMonth(TdmForm& dm, Date monthEnd, Date first, Date nextFirst) {
    StarRatingFetch out;
    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    sp.setIndexName("MONTH");
    dm.SafeOpenTable(sp);
    out.found = sp.findKey(monthEnd);
    // Without a Form G1 record the items are not read and the amounts stay 0, so the caller must
    // test found before using them.
    if (!out.found) return out;
    const data::SpreaderRecord saved = data::SpreaderRecord::read(sp);
    out.A = saved.M10C;
    // Handed back beside F so the caller can compare the two totals; a difference is not reported
    // here.
    out.lg100cTotal = saved.M47;

    const gcb::PurposeGroupSums sums = gcb::purposeGroupSums(dm, first, nextFirst);
    out.D = sums.taxesAndFees;
    out.E = sums.charitable;
    out.B = sums.other;
    out.incomplete = sums.incomplete;
    out.F = out.D + out.E + out.B;
    return out;
}

std::string noFormG1Message(const std::string& monthText) {
    return "NO FORM-G1 FOUND FOR " + monthText +
           "\n\rPLEASE GO TO 'Tax Return', DO THE FORM-G1 AND ON PAGE 3,\n\r'Save Form G1'  OR CHOOSE A DIFFERENT "
           "MONTH.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace worksheets
