/*
 * Turns a month's stored tables into the lines of the GCB e-file and decides whether they may be
 * written. gatherEfileFacts reads the tables and the disk once into EfileFacts, and the two check
 * functions judge only those facts, so the refusals depend on no table position. For the file
 * itself, gcbSiteResults runs the LG100A calculator over the active sites, GcbEfileWriter turns
 * results and stored rows into text lines, and efileBytes and writeEfile encode and store them.
 * The table readers switch off the filter and choose their own index, so callers find those tables
 * moved afterwards.
 */
#include "gcb/GcbEfile.h"

#include <filesystem>
#include <map>
#include <optional>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "gcb/Lg100fCalculator.h"
#include "platform/dbf/Cp1252.h"
#include "platform/shell/Files.h"

namespace gcb {

using core::Amount;
using core::Date;

namespace {

constexpr const char* kGcbNoFolder =
    "YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 AND LG100F\n\rBEFORE YOU CAN WRITE THE E-FILES.\n\r\rHAVE "
    "YOU REVIEWED LG100C YET?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFaultyCode =
    "IN YOUR LG100C FILE\n\rTHERE IS AT LEAST ONE MISSING OR\n\rFAULTY PURPOSE CODE.\n\r\rPLEASE REVIEW YOUR "
    "LG100C\n\rAND FIX IT.  CLICK 'OK' TO CONTINUE.";
constexpr const char* kGcbNoG1 =
    "NO FORM-G1 RECORD FOUND!\n\r\rPLEASE GO TO 'Tax Return'.\n\rDO THE FORM-G1 ('Save Form G1' ON PAGE 3)\n\rTHEN "
    "DO LG100F ALSO,\n\r\rOR CHOOSE A DIFFERENT MONTH?\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kGcbSites =
    "THE CURRENT NUMBER OF ACTIVE SITES IS DIFFERENT THAN\n\rAS REPORTED ON THE FORM-G1 FOR THE MONTH "
    "REQUESTED.\n\r\rPLEASE MAKE THE SAME SITES ACTIVE AND RETRY ...\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kGcbPlainExists =
    "THE GCB (e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW (e-Filing) FILE?";
constexpr const char* kGcbAmendedExists =
    "THE GCB (amended e-Filing) FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW (e-Filing) FILE?";
constexpr const char* kNoLg100f =
    "THE FORM-G1 HAS BEEN SAVED\n\rBUT LG100F HAS NOT YET BEEN SAVED.\n\r\rWRITING GCB e-FILES IS ABORTED.\n\r\rHAVE "
    "YOU REVIEWED LG100C YET?\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRevNoFolder =
    "YOU MUST FIRST DISPLAY AND SAVE\n\rYOUR CURRENT FORM-G1 BEFORE\n\rYOU CAN WRITE e-FILES.\n\r\rHAVE YOU REVIEWED "
    "LG100C YET?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRevNoG1 =
    "NO FORM-G1 RECORD FOUND FOR THIS MONTH!\n\r\rHAVE YOU REVIEWED LG100C YET?\n\r\rPLEASE GO TO 'Tax "
    "Return'.\n\rDO THE FORM-G1 ('SAVE G1' ON PAGE 3)\n\rOR CHOOSE A DIFFERENT MONTH?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kRevSites =
    "The CURRENT NUMBER OF ACTIVE SITES IS DIFFERENT THAN\n\rAS REPORTED ON THE FORM-G1 FOR THE MONTH "
    "REQUESTED.\n\r\rPLEASE MAKE THE SAME SITES ACTIVE AND RETRY ...\n\rOR CHOOSE A DIFFERENT MONTH?\n\r\rCLICK 'OK' "
    "TO CONTINUE.";
constexpr const char* kRevPlainExists =
    "THE REVENUE 'FORM-G1/B2's' E-FILE FOR THIS MONTH ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW FORM-G1/B2's FILE?";

// Month 7 gives "07" and month 12 gives "12", which keeps folder names, file names and records at
// a fixed width.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A stored text as a field of the e-files holds it: cleaned, then trimmed.
std::string cleanTrimmed(const std::string& s) { return core::trimmed(efileField(s)); }

// The number and letter of a purpose code: "a( 8)t" gives 8 and "T"; nullopt without a number.
struct PurposeCode {
    int number = 0;
    std::string letter;
};
// Works on a trimmed, upper-case copy, so " a( 8)t" becomes "A( 8)T" and yields 8 and "T". Both
// cRecord and shortPurposeCode read codes through here, which keeps the Board date and the printed
// code in step.
std::optional<PurposeCode> parsePurposeCode(const std::string& stateCode) {
    const std::string code = core::upperCase(core::trimmed(stateCode));
    const auto open = code.find('('), close = code.find(')');
    // A ")" in front of the "(" would make the length passed to substr wrap round to a huge
    // number, so that order is turned away first.
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    const std::string inside = core::trimmed(code.substr(open + 1, close - open - 1));
    // Only one to three digits get through, so std::stoi below can neither throw nor overflow.
    // "b3(iii)" ends here, because "III" is no number.
    if (inside.empty() || inside.size() > 3 || inside.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    PurposeCode p;
    p.number = std::stoi(inside);
    // Whatever follows the first ")" is kept as the letter, and it is empty for a code such as
    // "a(7)".
    p.letter = core::trimmed(code.substr(close + 1));
    return p;
}

}  // namespace

std::string EfileMonth::mm() const { return twoDigits(month); }

std::string EfileMonth::yyyy() const { return std::to_string(year); }

// The four dates bound the month from both sides: February 2024 gives first 02/01/2024, prevEnd
// 01/31/2024, nextFirst 03/01/2024 and end 02/29/2024.
EfileMonth efileMonth(int month, int year) {
    EfileMonth m;
    m.month = month;
    m.year = year;
    m.first = Date::fromYmd(year, month, 1);
    m.prevEnd = m.first.addDays(-1);
    // December has to step into January of the next year, as month 13 is no date.
    m.nextFirst = month == 12 ? Date::fromYmd(year + 1, 1, 1) : Date::fromYmd(year, month + 1, 1);
    // Stepping back one day from the next month finds the last day without a table of month
    // lengths or a leap-year rule.
    m.end = m.nextFirst.addDays(-1);
    return m;
}

// The result ends in a separator because gatherEfileFacts appends the file name to it directly.
// Licence "123" in February 2024 gives "For-123-02-2024" and the separator after `base`.
std::string efileMonthFolder(const std::string& base, const std::string& licence, const EfileMonth& m) {
    return base + "For-" + licence + "-" + m.mm() + "-" + m.yyyy() + std::string(1, std::filesystem::path::preferred_separator);
}

std::string gcbEfileName(const std::string& licence, const EfileMonth& m, bool amended) {
    return licence + "-" + m.mm() + "-" + m.yyyy() + (amended ? "-Amended.csv" : ".csv");
}

// The first failing check ends the run, so the order decides which message the user sees. The
// LG100F row is looked at last, and its refusal can therefore still follow a Yes to the overwrite
// question.
std::optional<EfileRefusal> checkGcbEfile(const EfileFacts& f, const std::function<bool(const std::string&)>& ask) {
    if (!f.folderExists) return EfileRefusal{kGcbNoFolder, kNotWritten};
    for (const std::string& code : f.itemCodes) {
        const std::string c = core::trimmed(code);
        // The empty test must come first, since c[0] is read after it. Only the first character is
        // judged here: "a(10)r" passes and "b3(iii)" refuses the whole month.
        if (c.empty() || (c[0] != 'a' && c[0] != 'A')) return EfileRefusal{kFaultyCode, kNoneWritten};
    }
    if (!f.g1Found || f.g1Saved < kEfileG1Layout) return EfileRefusal{kGcbNoG1, kNotWritten};
    if (f.g1Sites != f.activeSites) return EfileRefusal{kGcbSites, ""};
    // The question is put only for the kind of file about to be written: an existing plain file
    // does not matter while the amended box is on. The message stays empty on No because the user
    // has just answered.
    if (f.plainExists && !f.amended && !ask(kGcbPlainExists)) return EfileRefusal{"", kNoneWritten};
    if (f.amendedExists && f.amended && !ask(kGcbAmendedExists)) return EfileRefusal{"", kNoneWritten};
    if (!f.lg100fRow) return EfileRefusal{kNoLg100f, kNotWritten};
    return std::nullopt;
}

std::optional<std::string> lawfulPurposeDisagreement(const EfileFacts& f) {
    if (f.itemsTotal == f.lg100fLine22) return std::nullopt;
    return "THE LG100C ITEMS OF THIS MONTH TOTAL " + efileAmount(f.itemsTotal) +
           ",\n\rBUT LINE 22 OF THE SAVED LG100F (LAWFUL PURPOSE EXPENDITURES,\n\rFORM-G1 LINE 22) IS " +
           efileAmount(f.lg100fLine22) + ".\n\rTHE FILE'S 'C' RECORDS WOULD NOT AGREE WITH ITS 'F' RECORD.\n\r\r"
           "YES: REVIEW THE LG100C NOW (NOTHING IS WRITTEN).\n\rNO: WRITE THE FILE AS IT IS.\n\rCANCEL: WRITE "
           "NOTHING.";
}

// Looks at neither the purpose codes nor the LG100F row, and asks nothing about an existing
// amended file.
std::optional<EfileRefusal> checkRevenueEfile(const EfileFacts& f, const std::function<bool(const std::string&)>& ask) {
    if (!f.folderExists) return EfileRefusal{kRevNoFolder, kNotWritten};
    if (!f.g1Found || f.g1Saved < kEfileG1Layout) return EfileRefusal{kRevNoG1, ""};
    if (f.g1Sites != f.activeSites) return EfileRefusal{kRevSites, ""};
    if (f.plainExists && !f.amended && !ask(kRevPlainExists)) return EfileRefusal{"", kNoneWritten};
    return std::nullopt;
}

int activeSiteCount(TdmForm& dm) {
    dbf::Table& sites = dm.SiteInfo;
    sites.setFiltered(false);
    // The walk below depends on this order: the record that comes first in the SITE index is taken
    // as the organization and left out of the count.
    sites.setIndexName("SITE");
    dm.SafeOpenTable(sites);
    int count = 0;
    sites.first();
    // An empty table has no first record to step over.
    if (sites.eof()) return 0;
    for (sites.next(); !sites.eof(); sites.next())
        if (data::SITEINFO::SITE_ACT.get(sites)) ++count;
    return count;
}

// Several rows can share one month end, so the walk goes through all of them until one has FORW
// "F". Ordering by MONTHEND lets it stop at the first other date.
std::optional<data::FandWorkRecord> savedLg100fRow(TdmForm& dm, Date monthEnd) {
    dbf::Table& t = dm.FandWork;
    t.setFiltered(false);
    t.setIndexName("MONTHEND");
    dm.SafeOpenTable(t);
    for (t.findNearest(monthEnd); !t.eof() && data::FANDWORK::MONTHEND.get(t) == monthEnd; t.next())
        if (data::FANDWORK::FORW.get(t) == "F") return data::FandWorkRecord::read(t);
    return std::nullopt;
}

// Reads from the nearest indexed date and stops at the first item dated on or after nextFirst, so
// the walk never goes through later months. Leaving the CHK_DATE index would break that early
// stop.
std::vector<data::Report_CRecord> monthItems(TdmForm& dm, const EfileMonth& m) {
    dbf::Table& t = dm.Report_C;
    t.setFiltered(false);
    t.setIndexName("CHK_DATE");
    dm.SafeOpenTable(t);
    std::vector<data::Report_CRecord> items;
    for (t.findNearest(m.first); !t.eof(); t.next()) {
        data::Report_CRecord r = data::Report_CRecord::read(t);
        if (!(r.CHK_DATE < m.nextFirst)) break;
        // Keeps an item dated before the month out of the list, wherever findNearest has landed.
        if (!(r.CHK_DATE < m.first)) items.push_back(std::move(r));
    }
    return items;
}

EfileFacts gatherEfileFacts(TdmForm& dm, const EfileMonth& m, const std::string& folder, const std::string& plainName,
                            const std::string& amendedName, bool amended) {
    EfileFacts f;
    // With an error code these calls report a disk error instead of throwing, and a path that
    // cannot be examined counts as absent.
    std::error_code ec;
    f.folderExists = std::filesystem::is_directory(folder, ec);
    f.amended = amended;
    f.plainExists = std::filesystem::exists(folder + plainName, ec);
    f.amendedExists = std::filesystem::exists(folder + amendedName, ec);
    for (const data::Report_CRecord& r : monthItems(dm, m)) {
        f.itemCodes.push_back(r.STATE_CODE);
        // Each item is rounded before it is added, as its "C" record is. Two items of 1.004 total
        // 2.00 here, while rounding only the sum would give 2.01 and a false disagreement.
        f.itemsTotal += r.CHK_AMT.roundedToCents();
    }
    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    sp.setIndexName("MONTH");
    dm.SafeOpenTable(sp);
    // An exact match on the last day of the month is needed. Without one the RECDATE and SITES
    // facts keep their initial values, and the checks test g1Found before they use them.
    f.g1Found = sp.findKey(m.end);
    if (f.g1Found) {
        f.g1Saved = data::SPREADER::RECDATE.get(sp);
        f.g1Sites = static_cast<int>(data::SPREADER::SITES.get(sp));
    }
    f.activeSites = activeSiteCount(dm);
    const std::optional<data::FandWorkRecord> row = savedLg100fRow(dm, m.end);
    f.lg100fRow = row.has_value();
    if (row) f.lg100fLine22 = row->F22.roundedToCents();
    return f;
}

std::vector<GcbSite> gcbSiteResults(TdmForm& dm, const EfileMonth& m, std::vector<std::string>& messages,
                                    const std::function<void()>& eachSite) {
    // Has to run before the loop below: it opens SITEINFO, takes off the filter and sets the SITE
    // index, none of which the loop does itself.
    const SiteCounts counts = countLg100aSites(dm);
    // The active sites are copied out first, so the calculation does not rely on a position in
    // SITEINFO.
    std::vector<data::SiteInfoRecord> active;
    {
        dbf::Table& sites = dm.SiteInfo;
        sites.first();
        if (!sites.eof())
            for (sites.next(); !sites.eof(); sites.next())
                if (data::SITEINFO::SITE_ACT.get(sites)) active.push_back(data::SiteInfoRecord::read(sites));
    }
    std::vector<GcbSite> out;
    Lg100aCalculator calc(dm);
    Lg100aInput in;
    in.thisMon1st = m.first;
    in.prevMonEnd = m.prevEnd;
    in.thisMonEnd = m.end;
    in.nextMon1st = m.nextFirst;
    std::optional<Lg100aMonth> month;  // read once, for every site
    for (const data::SiteInfoRecord& s : active) {
        if (eachSite) eachSite();
        // Read inside the loop, so the first eachSite call comes before the slow table reading,
        // and a month without active sites reads nothing.
        if (!month) month = Lg100aMonth::read(dm, in);
        in.testSite = s.SITE;
        in.siteCount = counts.siteCount;
        // A site marked TEST1 still gets its own result, but the calculator gives it no share of
        // the "000" records.
        in.excluded = s.TEST1;
        in.bingSites = counts.bingSites;
        in.print = true;  // no raffle advisories while the file is written
        GcbSite g{s.SITE, calc.compute(in, *month)};
        // The messages are copied, not moved, because the result stored on the next line keeps its
        // own. This must happen before g is moved from.
        messages.insert(messages.end(), g.r.messages.begin(), g.r.messages.end());
        out.push_back(std::move(g));
    }
    return out;
}

// Rounding comes before the zero test: -0.004 rounds to zero and prints "0.00", where formatting
// it directly could leave a minus sign.
std::string efileAmount(Amount a) {
    const Amount cents = a.roundedToCents();
    return cents.isZero() ? "0.00" : core::formatFixed(cents, 2);
}

// The number is printed again from its value, which drops leading zeros: "a(08)" gives "8".
std::string shortPurposeCode(const std::string& stateCode) {
    const std::optional<PurposeCode> p = parsePurposeCode(stateCode);
    return p ? std::to_string(p->number) + p->letter : std::string();
}

// The position in this list is the column in the file: five leading fields, then 34 amounts. mM
// goes out negated because the calculator subtracts it from the expenses, so 12.50 is written as
// "-12.50". mD has no column; the calculator adds the " D" records to mK.
std::string GcbEfileWriter::aRecord(const GcbSite& s) const {
    const Lg100aResult& r = s.r;
    std::vector<std::string> f{"A", licence_, s.site, month_.mm(), month_.yyyy()};
    for (Amount a : {r.m8A, r.m8B, r.m9A, r.m9B, r.m1A, r.m1B, r.m6A, r.m6B, r.m3A, r.m3B, r.m3WTA, r.m3WTB, r.m2A,
                     r.m2B, r.m7A, r.m7B, r.mSBA, r.mSBB, r.m5A, r.mA, r.mB, r.mC, r.mE, r.mF, r.mG, r.mH, r.mI, r.mJ,
                     r.mK, r.mL, -r.mM, r.mStartBanks, r.m25B, r.mEndInv})
        f.push_back(efileAmount(a));
    return commaJoined(f);
}

std::string GcbEfileWriter::fRecord(const data::FandWorkRecord& row) const {
    // Indexing the map creates any line without a stored field at the default amount, so the loop
    // over 1 to 28 below always finds a value.
    std::map<int, Amount> line;
    for (const Lg100fField& fld : kLg100fFields) line[fld.line] = row.*fld.field;
    line[4] = line[1] + line[2] - line[3];
    line[12] = line[5] + line[6] + line[7] + line[8] + line[9] + line[10] + line[11];
    line[19] = line[13] + line[14] + line[15] + line[16] + line[17] + line[18];
    line[20] = line[4] + line[12] - line[19];
    std::vector<std::string> f{"F", licence_, month_.mm(), month_.yyyy()};
    for (int n = 1; n <= 28; ++n) f.push_back(efileAmount(line[n]));
    // The blank between the notes is written even when both are empty, so the field then holds a
    // single blank.
    f.push_back(cleanTrimmed(row.FNOTE1) + " " + cleanTrimmed(row.FNOTE2));
    return commaJoined(f);
}

std::string GcbEfileWriter::cRecord(const data::Report_CRecord& item) const {
    const std::optional<PurposeCode> p = parsePurposeCode(item.STATE_CODE);
    // The Board's own approval date goes with the codes that need it.
    const bool boardApproved = p && p->letter.empty() && p->number >= 20 && p->number <= 25;
    // The texts are trimmed here because commaJoined cleans fields without trimming. An unreadable
    // purpose code leaves both the Board date and the code empty, but their commas remain.
    return commaJoined({"C", licence_, month_.mm(), month_.yyyy(), item.OK_DATE.toString(), item.CHK_DATE.toString(),
                   std::to_string(item.CHK_NUM), cleanTrimmed(item.PAY_TO), cleanTrimmed(item.COMMENT1),
                   boardApproved ? item.STATE_DATE.toString() : std::string(), shortPurposeCode(item.STATE_CODE),
                   efileAmount(item.CHK_AMT)});
}

// Has the same twelve fields as cRecord, with the month's last day standing for both dates and
// zero for the number and the amount.
std::string GcbEfileWriter::noExpendituresRecord() const {
    return commaJoined({"C", licence_, month_.mm(), month_.yyyy(), month_.end.toString(), month_.end.toString(), "0",
                   "No Expenditures This Month ", "", "", "", "0.00"});
}

std::string efileField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inBreak = false;
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass the test
        // for control characters; the cast keeps them as text.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            // Only the first character of a run writes a blank, so "a", CR, LF, "b" becomes "a b".
            // A dropped comma also ends a run.
            if (!inBreak) out += ' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        if (c != ',' && c != '"') out += c;
    }
    return out;
}

// Empty fields keep their separators, so "A", "" and "B" give "A,,B" and the columns after them do
// not shift.
std::string commaJoined(const std::vector<std::string>& fields) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) s += ',';
        s += efileField(fields[i]);
    }
    return s;
}

// The conversion to Windows-1252 happens only here; until then the records are UTF-8. An empty
// list gives an empty text.
std::string efileBytes(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += dbf::cp1252::fromUtf8(l) + "\r\n";
    return out;
}

void writeEfile(const std::string& path, const std::string& bytes,
                const std::function<void(const std::string&, const std::string&)>& rename) {
    // The piece is built from the address and length of `bytes`, which the caller's string has to
    // keep alive until the call returns.
    files::replaceWhole(path, {files::Piece{bytes.data(), bytes.size()}}, rename);
}

}  // namespace gcb
