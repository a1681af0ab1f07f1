#include "taxreturn/FormG1Save.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/MonthEnd.h"
#include "finance/MonthEndUpdate.h"

namespace taxreturn {

namespace {

namespace CHECKINF = data::CHECKINF;
using core::Amount;
using core::Date;

using Kind = CarryOver;

// Sets the amount of every record of the kinds on `date`, at any site; the kinds without a record that
// day are returned. `onlyOwn` names kinds whose records are changed only when this save made them.
std::vector<const Kind*> rewriteDay(dbf::Table& ci, Date date, const std::vector<Kind>& kinds,
                                    const std::map<std::string, bool>& onlyOwn = {}) {
    std::vector<bool> seen(kinds.size(), false);
    ci.setFiltered(false);
    ci.setIndexName("CHK_DATE");
    if (!ci.active()) ci.open();
    for (ci.findNearest(date); !ci.eof() && CHECKINF::CHK_DATE.get(ci) == date; ci.next()) {
        const std::string code = CHECKINF::ACCT_NUM.get(ci);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (code != kinds[i].code) continue;
            seen[i] = true;
            const auto own = onlyOwn.find(code);
            if (own != onlyOwn.end() && own->second && CHECKINF::PAY_TO.get(ci) != kinds[i].payTo) break;
            data::RecordEdit edit(ci, data::RecordEdit::Edit);
            CHECKINF::CHK_AMT.set(ci, kinds[i].amount);
            edit.post();
            break;
        }
    }
    std::vector<const Kind*> missing;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (!seen[i]) missing.push_back(&kinds[i]);
    return missing;
}

void create(dbf::Table& ci, const Kind& k, Date date, const std::string& orgLic) {
    finance::upsertMonthEnd(ci, finance::monthEndRecord(k.code, "000", date, k.amount, k.payTo, kCarryOverComment, orgLic));
}

Amount positive(Amount a) { return a > Amount() ? a : Amount(); }

}  // namespace

void writeCarryOvers(dbf::Table& ci, Date date, const std::vector<CarryOver>& kinds, const std::string& orgLic) {
    for (const Kind* k : rewriteDay(ci, date, kinds)) create(ci, *k, date, orgLic);
}

std::string monthFolderName(const std::string& orgLic, Date monthEnd) {
    char mm[8];
    std::snprintf(mm, sizeof mm, "%02d", monthEnd.month());
    return "For-" + orgLic + "-" + mm + "-" + std::to_string(monthEnd.year());
}

// The save is one unit of work: a record that cannot be written rolls back every record written before
// it, and the outcome says nothing was saved. The e-file month folders are made once the month is saved.
FormG1SaveOutcome saveFormG1(TdmForm& dm, const FormG1Result& g, const FormG1SaveInput& in) {
    if (in.forMonths != 1) return writeFormG1Records(dm, g, in);  // refused, nothing written
    FormG1SaveOutcome out;
    try {
        data::SaveUnit unit(dm, kFormG1SaveName, {&dm.CheckInfo, &dm.Spreader});
        out = writeFormG1Records(dm, g, in);
        unit.commit();
    } catch (const std::exception& e) {
        FormG1SaveOutcome failed;
        failed.failed = true;
        failed.messages.push_back(data::notSavedText(kFormG1SaveName, e.what()));
        return failed;
    }
    const std::string name = monthFolderName(in.orgLic, in.thisMonEnd);
    for (const std::string& root : {in.gcbPath, in.dorPath}) {
        if (root.empty()) continue;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(root) / name, ec);
    }
    return out;
}

FormG1SaveOutcome writeFormG1Records(TdmForm& dm, const FormG1Result& g, const FormG1SaveInput& in) {
    FormG1SaveOutcome out;
    if (in.forMonths != 1) {
        out.messages.push_back(kSaveOneMonthOnly);
        return out;
    }
    const bool june = in.thisMonEnd.month() == 6;
    dbf::Table& ci = dm.CheckInfo;

    // The month's last day: the year to date (0 in June), the month's combined tax, the unsold value.
    const std::vector<Kind> monthEnd{{"6E", kPayTo6E, june ? Amount() : g.m6E},
                                     {"7E", kPayTo7E, june ? Amount() : g.m7E},
                                     {"81", kPayTo81, g.m12},
                                     {"84", kPayTo84, g.mTotUnsold}};
    writeCarryOvers(ci, in.thisMonEnd, monthEnd, in.orgLic);

    // Next month's first day: the credits carried and the tax due.
    const std::vector<Kind> firstDay{{"14", kPayTo14, g.mSchedNRL ? positive(g.m14A) : Amount()},
                                     {"15", kPayTo15, g.mSchedER ? positive(g.m15A) : Amount()},
                                     {"83", kPayTo83, g.m20}};
    const std::map<std::string, bool> onlyOwn{{"14", !g.mSchedNRL}, {"15", !g.mSchedER}};
    for (const Kind* k : rewriteDay(ci, in.nextMon1st, firstDay, onlyOwn)) {
        const std::string code = k->code;
        if ((code == "14" && !g.mSchedNRL) || (code == "15" && !g.mSchedER)) continue;
        const Kind made{k->code, k->payTo, code == "14" ? g.m14A : code == "15" ? g.m15A : g.m20};
        create(ci, made, in.nextMon1st, in.orgLic);
    }

    // The saved Form G1 record.
    dbf::Table& sp = dm.Spreader;
    sp.setFiltered(false);
    sp.setIndexName("MONTH");
    if (!sp.active()) sp.open();
    const bool found = sp.findKey(in.thisMonEnd);
    data::SpreaderRecord s = found ? data::SpreaderRecord::read(sp) : data::SpreaderRecord{};
    // The exempt raffle figures belong to a month that has its exempt raffle ("2X"): a month corrected
    // to have none saves 0, so neither the Revenue e-file nor Schedule ER reports the old figures.
    out.xGross = found && g.mSaveExempt ? s.M45 : Amount();
    out.xPrizes = found && g.mSaveExempt ? s.M46 : Amount();
    if (g.mSaveExempt && in.exemptRaffle) in.exemptRaffle(out.xGross, out.xPrizes);
    if (!found) {
        s.CHAR_LIC = in.orgLic;
        s.MONTH = in.thisMonEnd;
    }
    s.SITES = in.siteCount;
    s.GAMES = g.mPTgame;
    s.M1A = g.m1A, s.M1B = g.m1B, s.M1C = g.m1C;
    s.M2A = g.m2A, s.M2B = g.m2B, s.M2C = g.m2C;
    s.M3A = g.m3A, s.M3B = g.m3B, s.M3C = g.m3C;
    s.M4A = g.m4A, s.M4B = g.m4B, s.M4C = g.m4C;
    s.M5A = g.m5A, s.M5B = Amount(), s.M5C = g.m5C;
    s.M6A = g.m6A, s.M6B = g.m6B, s.M6C = g.m6C;
    s.M7A = g.m7A, s.M7B = g.m7B, s.M7C = g.m7C;
    s.M8A = g.m8A, s.M8B = g.m8B, s.M8C = g.m8C;
    s.M9A = g.m9A, s.M9B = g.m9B, s.M9C = g.m9C;
    s.M10A = g.m10A, s.M10B = g.m10B, s.M10C = g.m10C;
    s.M11 = g.m11, s.M12 = g.m12, s.M13 = g.m13, s.M14 = g.m14, s.M15 = g.m15, s.M16 = g.m16, s.M17 = g.m17;
    s.M18 = g.m18, s.M19 = g.m19, s.M20 = g.m20, s.M21 = g.m21;
    s.M22 = g.m22;
    s.M23 = g.m87;
    s.M24 = g.m23A;
    s.M25 = Amount();
    s.M26 = g.m26;
    s.M27 = s.M28 = Amount();
    s.M29 = g.m9A, s.M30 = g.m9B, s.M31 = g.m9C;
    s.M32 = g.m10A, s.M33 = g.m10B, s.M34 = g.m10C;
    s.M35 = g.mSBA, s.M36 = g.mSBB, s.M37 = g.mSBC;
    s.M38 = g.mK, s.M39 = g.mL, s.M40 = g.mM;
    s.M41 = g.mAllLCgames;
    s.M42 = g.mLC;
    s.M43 = g.m86;
    s.M44 = g.mTotUnsold;
    s.M45 = out.xGross, s.M46 = out.xPrizes;
    s.M47 = g.m21A;
    s.M48 = g.mTotal3B;
    s.M49 = g.mTotal7B;
    s.M50 = Amount();
    s.m9 = Amount();  // read by no one
    s.mBeg = g.mBegInv, s.mAdded = g.mPurchInv, s.mAvail = g.mAvailInv, s.mEnd = g.mEndInv, s.mUsed = g.mUsedInv;
    s.mA = g.mA, s.mB = g.mB, s.mC = g.mC, s.mD = g.mD, s.mE = g.mE, s.mF = g.mF, s.mG = g.mG, s.mH = g.mH;
    s.mI = g.mI, s.mJ = g.mJ;
    s.m10 = Amount();
    s.RECDATE = in.today;
    s.M23B = g.m24B;
    s.mSchedER = g.mSchedER;
    s.mSchedNRL = g.mSchedNRL;
    s.mLINKED = false;
    if (found) data::postRecord(sp, s);
    else data::appendRecord(sp, s);

    // The month-end bingo and raffle inventories.
    dm.SiteInfo.setFiltered(false);
    dm.Inv_Info.setFiltered(false);
    if (!dm.SiteInfo.active()) dm.SiteInfo.open();
    if (!dm.Inv_Info.active()) dm.Inv_Info.open();
    const finance::MonthPeriod period{in.prevMonEnd, in.thisMon1st, in.thisMonEnd, in.nextMon1st};
    finance::MonthEndObserver observer{{}, [&](const std::string& m) {
                                           if (!m.empty()) out.messages.push_back(m);
                                       }};
    finance::siteBingo(ci, dm.SiteInfo, dm.Inv_Info, period, in.orgLic, observer);
    out.saved = true;
    return out;
}

}  // namespace taxreturn
