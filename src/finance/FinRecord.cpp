/*
 * Converts between the entry window's fields and CHECKINF records, and appends or overwrites
 * records with the result. Both ways of saving build the record through finRecordFor, so a new and
 * an edited entry follow the same rules for mark and clearing date. An overwrite reads the stored
 * record first, since the fields do not carry everything it holds.
 */
#include "finance/FinRecord.h"

#include "data/RecordEdit.h"

namespace finance {

data::CheckInfoRecord finRecordFor(const FinEntry& e, const std::string& orgLic,
                                   const data::CheckInfoRecord* stored) {
    data::CheckInfoRecord r;
    r.CHAR_LIC = orgLic;
    r.CHK_NUM = e.checkNumber;
    r.CHK_SUB = markToStore(e.useLine, e.site, e.mark);
    r.CHK_DATE = e.date;
    r.PAY_TO = e.payTo;
    r.CHK_AMT = e.amount;
    r.ACCT_NUM = e.useLine;
    r.SITE = e.site;
    r.COMMENT = e.comment;
    // Must follow the CHK_SUB line: the clearing date depends on the mark as it will be stored,
    // not as typed. entryOf copies no clearing date into the fields, so an edited record's can
    // only come from `stored`.
    r.CLR_BY = clearedByToStore(stored == nullptr, r.CHK_SUB, stored ? stored->CLR_BY : core::Date());
    return r;
}

FinEntry entryOf(const data::CheckInfoRecord& r, core::Date today) {
    FinEntry e;
    e.checkNumber = r.CHK_NUM;
    e.mark = r.CHK_SUB;
    e.date = r.CHK_DATE.isEmpty() || r.CHK_DATE.isNull() ? today : r.CHK_DATE;
    e.payTo = r.PAY_TO;
    e.amount = r.CHK_AMT;
    e.useLine = r.ACCT_NUM;
    e.site = r.SITE;
    e.comment = r.COMMENT;
    return e;
}

void appendFinRecord(dbf::Table& checkInf, const FinEntry& entry, const std::string& orgLic) {
    data::appendRecord(checkInf, finRecordFor(entry, orgLic, nullptr));
}

bool saveFinRecord(dbf::Table& checkInf, std::int64_t recNo, const FinEntry& entry, const std::string& orgLic,
                   const FinEntry* asShown) {
    if (!checkInf.bookmarkValid(recNo)) return false;
    checkInf.gotoBookmark(recNo);
    const data::CheckInfoRecord stored = data::CheckInfoRecord::read(checkInf);
    data::CheckInfoRecord record = finRecordFor(entry, orgLic, &stored);
    if (asShown) {
        FinEntry shown = *asShown;
        // With the blank date put back, `shown` and `entry` differ in date, so the proposed date
        // counts as an edit and is stored; otherwise the record would stay undated.
        if (stored.CHK_DATE.isEmpty() || stored.CHK_DATE.isNull()) shown.date = stored.CHK_DATE;  // today proposed
        record = data::keepUnedited(stored, finRecordFor(shown, orgLic, &stored), record);
    }
    data::postRecord(checkInf, record);
    return true;
}

std::vector<data::CheckInfoRecord> shortageRecords(const FinEntry& rentCheck, core::Amount shortage,
                                                   const std::string& orgLic) {
    std::vector<data::CheckInfoRecord> pair;
    for (const char* code : {" M", " H"}) {
        data::CheckInfoRecord r;
        r.CHAR_LIC = orgLic;
        r.ACCT_NUM = code;
        r.CHK_DATE = rentCheck.date;
        r.PAY_TO = kShortagePayTo;
        r.CHK_AMT = shortage;
        r.SITE = rentCheck.site;
        r.COMMENT = rentCheck.comment;
        pair.push_back(r);
    }
    return pair;
}

}  // namespace finance
