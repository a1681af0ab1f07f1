#include "gcb/Lg100fSave.h"

#include "core/Text.h"
#include "data/MonthEnd.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/Settings.h"
#include "data/dmForm.h"

namespace gcb {

namespace {

constexpr std::size_t kNoteWidth = 37;

}  // namespace

std::string storedLine18Note(const std::string& note, bool line18, bool line26, const std::string& ln26Date,
                             bool rowEdited) {
    const std::string kept = core::leadingChars(line18 ? note : std::string(), kNoteWidth);
    if (!line26) return kept;
    const std::string approval =
        std::string(rowEdited ? " Line 26 Approved: " : "Line 26: Approved Adjustment: ") + ln26Date;
    // kept has at most 37 characters, so it survives the cut whole and joined begins with it. On
    // an edited row a 32-character note leaves " Line", four characters once trimmed, and the
    // approval stays; a 33-character note leaves " Lin" and is stored alone.
    const std::string joined = core::leadingChars(kept + approval, kNoteWidth);
    // Fewer than four characters of the approval text say nothing and could not be told from the
    // note when it is read back: the note is stored alone then.
    if (core::trimmed(joined.substr(kept.size())).size() < 4) return kept;
    return joined;
}

namespace {

bool writeLg100f(TdmForm& dm, const Lg100fLines& lines, const Lg100fSaveInput& in) {
    // The profit carry-over record of the month end: the first "29" of the day, else a new one.
    dbf::Table& ci = dm.CheckInfo;
    // A filter left on the table could hide an existing "29" record, and a second one would then
    // be appended.
    ci.setFiltered(false);
    if (!ci.active()) ci.open();
    ci.setIndexName("CHK_DATE");
    ci.findNearest(in.monthEnd);
    bool carried = false;
    // Relies on the CHK_DATE order, which keeps the records of one date together: the first other
    // date ends the search.
    for (; !ci.eof() && data::CHECKINF::CHK_DATE.get(ci) == in.monthEnd; ci.next()) {
        if (data::CHECKINF::ACCT_NUM.get(ci) != "29") continue;
        data::RecordEdit edit(ci, data::RecordEdit::Edit);
        data::CHECKINF::CHK_AMT.set(ci, lines.mLn27);
        edit.post();
        carried = true;
        break;
    }
    if (!carried)
        data::appendRecord(ci, data::monthEndRecord("29", "000", in.monthEnd, lines.mLn27, kPayToProfitCarryOver,
                                                    "DO NOT DELETE", in.orgLic));

    // The saved LG100F row.
    dbf::Table& fw = dm.FandWork;
    fw.setFiltered(false);
    if (!fw.active()) fw.open();
    fw.setIndexName("MONTHEND");
    fw.findNearest(in.monthEnd);
    bool found = false;
    for (; !fw.eof() && data::FANDWORK::MONTHEND.get(fw) == in.monthEnd; fw.next())
        if (data::FANDWORK::FORW.get(fw) == "F") {
            found = true;
            break;
        }
    // Starts from the stored row, so fields not set below keep their values when it is posted
    // again.
    data::FandWorkRecord row = found ? data::FandWorkRecord::read(fw) : data::FandWorkRecord{};
    if (!found) {
        row.CHAR_LIC = in.orgLic;
        row.FORW = "F";
        row.MONTHEND = in.monthEnd;
    }
    row.RECDATE = in.today;
    // Each entry pairs a line number with a pointer to a row member, so the table decides which
    // lines are stored.
    for (const Lg100fField& f : kLg100fFields) row.*f.field = lines.line(f.line);
    row.FNOTE1 = lines.mLn11.isZero() ? std::string() : core::leadingChars(lines.mFnote1, kNoteWidth);
    row.FNOTE2 = storedLine18Note(lines.mFnote2, !lines.mLn18.isZero(), !lines.mLn26.isZero(), in.ln26Date, found);
    if (found)
        data::postRecord(fw, row);
    else
        data::appendRecord(fw, row);

    // Line 1 as the last bank statement total.
    dbf::Table& fl = dm.FlagNote;
    data::readSettings(fl);
    if (!fl.isEmpty()) {
        fl.first();
        data::RecordEdit edit(fl, data::RecordEdit::Edit);
        data::FLAGNOTE::RONBANKS.set(fl, lines.mLn1);
        edit.post();
    }
    return found;
}

}  // namespace

Lg100fSaved saveLg100f(TdmForm& dm, const Lg100fLines& lines, const Lg100fSaveInput& in) {
    if (!in.foundG) return Lg100fSaved::Nothing;
    data::SaveUnit unit(dm, kLg100fSaveName);
    const bool edited = writeLg100f(dm, lines, in);
    // Reached when all the writes have returned; an exception leaves the function without the
    // commit.
    unit.commit();
    return edited ? Lg100fSaved::Edited : Lg100fSaved::Appended;
}

}  // namespace gcb
