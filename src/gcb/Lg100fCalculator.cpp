#include "gcb/Lg100fCalculator.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/Text.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "finance/CheckingTotals.h"
#include "finance/Outstanding.h"
#include "gcb/Lg100aCalculator.h"

namespace gcb {

namespace {

using core::Amount;
using core::Date;
using data::FandWorkRecord;

// The two wordings a save joins to the note of line 18 when line 26 is not 0.
constexpr std::size_t kNoteWidth = 37;
constexpr const char* kApprovalWordings[] = {" Line 26 Approved: ", "Line 26: Approved Adjustment: "};

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool onlyDateText(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/' || c == ' '; });
}

// Positions the table on its first record of `date` on `index` (filter off); false when there is none.
void seekDay(dbf::Table& t, const char* index, Date date) {
    t.setFiltered(false);
    if (!t.active()) t.open();
    t.setIndexName(index);
    t.findNearest(date);
}

// The saved LG100F row of a month end, when there is one.
bool findRow(dbf::Table& fw, Date monthEnd, FandWorkRecord& out) {
    seekDay(fw, "MONTHEND", monthEnd);
    for (; !fw.eof(); fw.next()) {
        const FandWorkRecord r = FandWorkRecord::read(fw);
        if (r.MONTHEND != monthEnd) break;
        if (r.FORW == "F") {
            out = r;
            return true;
        }
    }
    return false;
}

// The first profit carry-over record "29" dated `day`, when there is one.
bool firstCarryOver(dbf::Table& ci, Date day, Amount& out) {
    seekDay(ci, "CHK_DATE", day);
    for (; !ci.eof(); ci.next()) {
        if (data::CHECKINF::CHK_DATE.get(ci) != day) break;
        if (data::CHECKINF::ACCT_NUM.get(ci) == "29") {
            out = data::CHECKINF::CHK_AMT.get(ci);
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<Lg100fField> kLg100fFields = {
    {1, &FandWorkRecord::F01, "F01", true},    {2, &FandWorkRecord::F02, "F02", true},
    {3, &FandWorkRecord::F04, "F04", true},    {5, &FandWorkRecord::F15A, "F15A", false},
    {6, &FandWorkRecord::F07, "F07", true},    {7, &FandWorkRecord::F08, "F08", true},
    {8, &FandWorkRecord::F09, "F09", true},    {9, &FandWorkRecord::F10, "F10", true},
    {10, &FandWorkRecord::F11, "F11", true},   {11, &FandWorkRecord::F12, "F12", true},
    {13, &FandWorkRecord::F15, "F15", false},  {14, &FandWorkRecord::F16, "F16", true},
    {15, &FandWorkRecord::F17, "F17", true},   {16, &FandWorkRecord::F18, "F18", true},
    {17, &FandWorkRecord::F13, "F13", true},   {18, &FandWorkRecord::F19, "F19", false},
    {21, &FandWorkRecord::F21, "F21", false},  {22, &FandWorkRecord::F22, "F22", false},
    {23, &FandWorkRecord::F23, "F23", false},  {24, &FandWorkRecord::F24, "F24", false},
    {25, &FandWorkRecord::F25, "F25", false},  {26, &FandWorkRecord::F26, "F26", false},
    {27, &FandWorkRecord::F27, "F27", false},  {28, &FandWorkRecord::F28, "F28", false},
};

Amount& Lg100fLines::line(int n) {
    switch (n) {
#define X(k) \
    case k: return mLn##k;
        LG100F_LINES(X)
#undef X
    }
    throw std::out_of_range("LG100F line " + std::to_string(n));
}

Amount Lg100fLines::line(int n) const { return const_cast<Lg100fLines*>(this)->line(n); }

void Lg100fLines::computeTotals() {
    mLn4 = mLn1 + mLn2 - mLn3;
    mLn12 = mLn5 + mLn6 + mLn7 + mLn8 + mLn9 + mLn10 + mLn11;
    mLn19 = mLn13 + mLn14 + mLn15 + mLn16 + mLn17 + mLn18;
    mLn20 = mLn4 + mLn12 - mLn19;
    mLn24 = mLn21 - mLn22 - mLn23;
    mLn27 = mLn24 + mLn25 + mLn26;
    mLn28 = mLn20 - mLn27;
}

Lg100fInput Lg100fInput::forMonth(Date anyDay, Lg100fFill fill) {
    const finance::MonthPeriod p = finance::MonthPeriod::of(anyDay.year(), anyDay.month());
    Lg100fInput in;
    in.thisMon1st = p.thisMon1st;
    in.thisMonEnd = p.thisMonEnd;
    in.nextMon1st = p.nextMon1st;
    in.lastMonEnd = p.prevMonEnd;
    in.fill = fill;
    in.outstandingAsOf = p.nextMon1st;
    return in;
}

std::string noFormG1Message(Date monthEnd) {
    return "YOU MUST FIRST DISPLAY AND SAVE FORM-G1 FOR\n\r" + core::upperCase(Date::monthName(monthEnd.month())) +
           " BEFORE DOING LG100F." + "\n\r\r" + "PLEASE CLICK 'OK' TO CONTINUE.";
}

std::string noteWithoutApproval(const std::string& stored) {
    const auto endsWith = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    std::string note = trimRight(stored);
    bool took = false;
    // A wording without its date (line 26 of July 2015 may have no "28" record and so no date).
    for (const std::string w : kApprovalWordings)
        if (!took && endsWith(note, trimRight(w))) {
            note.erase(note.size() - trimRight(w).size());
            took = true;
        }
    // A text cut at the field's 37 characters may end in the beginning of a wording.
    if (!took && note.size() >= kNoteWidth - 1)
        for (const std::string w : kApprovalWordings)
            for (std::size_t k = w.size() - 1; k >= 4 && !took; --k) {
                const std::string head = trimRight(w.substr(0, k));
                if (head.size() >= 4 && endsWith(note, head)) {
                    note.erase(note.size() - head.size());
                    took = true;
                }
            }
    // The whole wordings with their dates, as often as earlier saves joined them.
    std::size_t first = std::string::npos;
    for (const std::string w : kApprovalWordings) first = std::min(first, note.find(w));
    if (first != std::string::npos) {
        std::string rest = note.substr(first);
        for (const std::string w : kApprovalWordings)
            for (std::size_t p; (p = rest.find(w)) != std::string::npos;) rest.erase(p, w.size());
        if (!onlyDateText(rest)) return stored;
        note.erase(first);
        took = true;
    }
    return took ? trimRight(note) : stored;
}

Lg100fResult Lg100fCalculator::compute(const Lg100fInput& in) {
    // Every line from 0.
    Lg100fResult r;
    dbf::Table& fw = dm_.FandWork;
    dbf::Table& sp = dm_.Spreader;
    dbf::Table& ci = dm_.CheckInfo;

    // The month's saved Form G1 record.
    sp.setFiltered(false);
    if (!sp.active()) sp.open();
    sp.setIndexName("MONTH");
    r.mFoundG = sp.findKey(in.thisMonEnd);
    if (!r.mFoundG) {
        r.messages.push_back(noFormG1Message(in.thisMonEnd));
        return r;
    }

    // Lines 5, 21, 22, 23 and the loss and merchandise totals of the return.
    const data::SpreaderRecord g1 = data::SpreaderRecord::read(sp);
    r.mRecDate = g1.RECDATE;
    if (in.thisMon1st < kLg100f2015) {
        r.mOldF = true;
        if (g1.RECDATE < kG1LayoutDate) {
            r.mLn15A = g1.M21;
            r.mLn22 = g1.M22 + r.mLn15A;
        } else {
            r.mLn15A = g1.M20;
            r.mLn22 = g1.M47 + r.mLn15A;
        }
    } else {
        r.mLn22 = g1.M47;
    }
    r.mLn21 = g1.M34;
    r.mLn23 = g1.M24;
    r.mLn5 = g1.M23;
    r.mLn6A = g1.M23B;
    r.mGames = g1.M41;
    r.mLC = g1.M42;
    r.m86 = g1.M43;
    r.mTotal3B = g1.M48;
    r.mTotal7B = g1.M49;

    // The month's saved row.
    FandWorkRecord row;
    r.mFoundF = findRow(fw, in.thisMonEnd, row);
    if (r.mFoundF) {
        r.mRecDate = row.RECDATE;
        for (const Lg100fField& f : kLg100fFields)
            if (f.readBack) r.line(f.line) = row.*f.field;
        r.mLn25 = row.F29;
        r.mFnote1 = row.FNOTE1;
        // Only a row saved with an approved adjustment carries the approval text.
        r.mFnote2 = row.F26.isZero() ? row.FNOTE2 : noteWithoutApproval(row.FNOTE2);
        r.mLaDiff = Amount();
        if (!r.mOldF) {
            r.mLn13 = row.F15;
            r.mLn18 = row.F19;
        } else {
            // Before July 2015 the tax due is one of the other subtractions.
            r.mLn13 = Amount();
            r.mLn18 = row.RECDATE < kG1LayoutDate ? row.F19 + row.F15B : Amount();
            r.mLn18 += r.mLn15B + r.mLn15A;
            if ((!r.mLn15A.isZero() || !r.mLn15B.isZero()) && r.mFnote2.find("Tax Due") == std::string::npos)
                r.mFnote2 = r.mFnote2.empty() ? std::string("Tax Due") : "Tax Due & " + r.mFnote2;
        }
    }

    // The month's approved adjustments, savings balance and (July 2015) June tax paid.
    seekDay(ci, "CHK_DATE", in.thisMon1st);
    for (; !ci.eof(); ci.next()) {
        const data::CheckInfoRecord c = data::CheckInfoRecord::read(ci);
        if (in.thisMonEnd < c.CHK_DATE) break;
        if (c.ACCT_NUM == "TX" && in.thisMon1st == kLg100f2015)
            r.mJunTax += c.CHK_AMT;
        else if (c.ACCT_NUM == "28") {
            r.mLn26 += c.CHK_AMT;
            r.mLn26Date = c.CHK_DATE.toString();
        } else if (c.ACCT_NUM == "80" && c.SITE == "997")
            r.mSavings = c.CHK_AMT;
    }
    if (!r.mJunTax.isZero()) {
        r.mJunTaxPd = true;
        r.mLn26 += r.mJunTax;
    }

    // Line 25 from the first profit carry-over record of the previous month end.
    Amount carried;
    if (firstCarryOver(ci, in.lastMonEnd, carried)) r.mLn25 = carried;

    // A month not saved yet starts from the sources.
    if (in.fill == Lg100fFill::FromSources && !r.mFoundF) {
        r.mLn7 = r.mSavings;

        // Line 13: the e-bingo settlements dated after the month.
        seekDay(ci, "CHK_DATE", in.nextMon1st);
        for (; !ci.eof(); ci.next()) {
            const std::string code = data::CHECKINF::ACCT_NUM.get(ci);
            if (code != "00" && code != "99") continue;
            const std::string p = core::upperCase(data::CHECKINF::PAY_TO.get(ci).substr(0, 6));
            if (code == "00" && (p == "FROM E" || p == "FROM P")) {
                r.mLn13 -= data::CHECKINF::CHK_AMT.get(ci);
                r.mFnote1 = "e-Bingo Owes Us";
            } else if (code == "99" && (p == "TO EGS" || p == "TO PIL"))
                r.mLn13 += data::CHECKINF::CHK_AMT.get(ci);
        }

        // Line 1: the last bank statement total.
        r.mBanks = data::readSettings(dm_.FlagNote).RONBANKS;
        r.mBanksSet = true;
        r.mLn1 = r.mBanks;

        // Lines 2 and 3: the items outstanding as of the day handed in.
        const data::FilterParams kept = dm_;
        dm_.mSITE = "000";
        dm_.mTestType = 1;
        dm_.mToDate = in.outstandingAsOf;
        finance::OutstandingTotals t;
        ci.setFiltered(true);
        try {
            t = finance::sumOutstanding(ci);
        } catch (...) {
            ci.setFiltered(false);
            static_cast<data::FilterParams&>(dm_) = kept;
            throw;
        }
        ci.setFiltered(false);
        static_cast<data::FilterParams&>(dm_) = kept;
        r.mLn2 = t.deposits;
        r.mLn3 = t.checks;

        // The previous month's row: what carries over, and the merchandise prize balance.
        FandWorkRecord old;
        r.mFoundOldF = findRow(fw, in.lastMonEnd, old);
        if (r.mFoundOldF) {
            r.mLaDiff = old.F30;
            r.mLn8 = old.F09;
            r.mLn9 = old.F10;
            r.mLn15 = old.F17;
            r.mOld10 = old.F11;
            r.mOld16 = old.F18;
            r.mLn17 = old.F13;
            merchandisePrizes(in, r);
        }
    }

    // The totals; line 5 is the start banks less those not reimbursed at month end.
    r.mLn5 = r.mLn5 - r.mLn6A;
    r.computeTotals();
    return r;
}

void Lg100fCalculator::merchandisePrizes(const Lg100fInput& in, Lg100fResult& r) {
    // The sites that share the organization's amounts, and those with bingo; the organization record
    // itself is no site.
    dbf::Table& si = dm_.SiteInfo;
    si.setFiltered(false);
    if (!si.active()) si.open();
    si.setIndexName("SITE");
    std::vector<data::SiteInfoRecord> sites;
    int siteCount = 0, bingSites = 0;
    for (si.first(); !si.eof(); si.next()) {
        const data::SiteInfoRecord s = data::SiteInfoRecord::read(si);
        if (s.SITE == "000") continue;
        sites.push_back(s);
        if (s.SITE_ACT && !s.TEST1) ++siteCount;
        if (s.SITE_ACT && s.SITE_BINGO) ++bingSites;
    }

    // Every site that gives merchandise prizes takes part, active or not.
    bool anyTookPart = false;
    Amount paddle, tipboard;
    std::set<std::string> told;
    Lg100aCalculator lg100a(dm_);
    std::optional<Lg100aMonth> month;  // read once, for every site that takes part
    for (const data::SiteInfoRecord& s : sites) {
        const bool paddlePrizes = s.MINN_ID == "Yes", tipboardPrizes = s.NEXTCHG == "Yes";
        if (!paddlePrizes && !tipboardPrizes) continue;
        anyTookPart = true;
        Lg100aInput a;
        a.thisMon1st = in.thisMon1st;
        a.thisMonEnd = in.thisMonEnd;
        a.nextMon1st = in.nextMon1st;
        a.prevMonEnd = in.lastMonEnd;
        a.testSite = s.SITE;
        a.siteCount = siteCount;
        a.excluded = s.TEST1;
        a.bingSites = bingSites;
        a.print = true;  // no raffle advisories inside the LG100F
        if (!month) month = Lg100aMonth::read(dm_, a);
        const Lg100aResult site = lg100a.compute(a, *month);
        if (paddlePrizes) paddle += site.m3B;
        if (tipboardPrizes) tipboard += site.m7B;
        for (const std::string& m : site.messages)
            if (told.insert(m).second) r.messages.push_back(m);
    }

    r.mLn10 = Amount();
    r.mLn16 = Amount();
    if (!anyTookPart) return;
    const Amount balance = r.mOld10 + r.mTotal3B + r.mTotal7B - r.mOld16 - paddle - tipboard;
    if (balance.isNegative())
        r.mLn16 = balance.abs();
    else
        r.mLn10 = balance;
}

}  // namespace gcb
