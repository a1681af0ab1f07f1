#include "data/MonthEnd.h"

#include "core/Text.h"
#include "data/RecordEdit.h"

namespace data {

namespace CI = data::CHECKINF;

MonthPeriod MonthPeriod::of(int year, int month) {
    MonthPeriod p;
    p.thisMon1st = core::Date::fromYmd(year, month, 1);
    p.prevMonEnd = p.thisMon1st.addDays(-1);
    p.nextMon1st = month == 12 ? core::Date::fromYmd(year + 1, 1, 1) : core::Date::fromYmd(year, month + 1, 1);
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    return p;
}

namespace {

// Switches the caller's filter off for the search and puts it back when done.
class UnfilteredScope {
public:
    explicit UnfilteredScope(dbf::Table& t) : t_(t), was_(t.filtered()) {
        if (was_) t_.setFiltered(false);
    }
    ~UnfilteredScope() {
        if (was_) t_.setFiltered(true);
    }
    UnfilteredScope(const UnfilteredScope&) = delete;
    UnfilteredScope& operator=(const UnfilteredScope&) = delete;

private:
    dbf::Table& t_;
    bool was_;
};

bool onDateIndex(const dbf::Table& t) { return core::upperCase(t.indexName()) == CI::CHK_DATE.name; }

bool isKind(dbf::Table& t, const std::string& useLine, const std::string& site) {
    return CI::ACCT_NUM.get(t) == useLine && CI::SITE.get(t) == site;
}

// The first record of the kind on that date, in date order; the table is left on it when found.
std::int64_t search(dbf::Table& t, const std::string& useLine, const std::string& site, core::Date date) {
    if (onDateIndex(t)) {
        std::int64_t found = 0;
        for (t.findNearest(date); !t.eof() && CI::CHK_DATE.get(t) == date; t.next())
            if (isKind(t, useLine, site)) {
                found = t.recNo();
                break;
            }
        return found;
    }
    // Another order: the first in date order among every record of that day.
    std::int64_t found = 0;
    for (t.first(); !t.eof(); t.next())
        if (CI::CHK_DATE.get(t) == date && isKind(t, useLine, site)) {
            found = t.recNo();
            break;  // the date index keeps records of one day in record order too
        }
    return found;
}

}  // namespace

data::CheckInfoRecord monthEndRecord(const std::string& useLine, const std::string& site, core::Date date,
                                     core::Amount amount, const std::string& payTo, const std::string& comment,
                                     const std::string& orgLic) {
    data::CheckInfoRecord r;
    r.ACCT_NUM = useLine;
    r.SITE = site;
    r.CHK_DATE = date;
    r.CHK_AMT = amount;
    r.PAY_TO = payTo;
    r.COMMENT = comment;
    r.CHAR_LIC = orgLic;
    r.CHK_NUM = 0;
    r.CHK_SUB = "";
    return r;
}

std::int64_t findMonthEnd(dbf::Table& checkInf, const std::string& useLine, const std::string& site,
                          core::Date date) {
    std::int64_t found = 0;
    checkInf.open();
    {
        UnfilteredScope unfiltered(checkInf);
        found = search(checkInf, useLine, site, date);
    }
    if (found != 0 && checkInf.bookmarkValid(found)) checkInf.gotoBookmark(found);
    return found;
}

Upserted upsertMonthEnd(dbf::Table& checkInf, const data::CheckInfoRecord& created) {
    std::int64_t written = 0;
    Upserted how = Upserted::Appended;
    checkInf.open();
    {
        UnfilteredScope unfiltered(checkInf);
        const std::int64_t found = search(checkInf, created.ACCT_NUM, created.SITE, created.CHK_DATE);
        if (found != 0) {
            checkInf.gotoBookmark(found);
            data::RecordEdit edit(checkInf, data::RecordEdit::Edit);
            CI::CHK_AMT.set(checkInf, created.CHK_AMT);
            edit.post();
            how = Upserted::Replaced;
        } else {
            data::appendRecord(checkInf, created);
        }
        written = checkInf.recNo();
    }
    // Back under the caller's filter the record may be out of view; it stays current when visible.
    if (checkInf.bookmarkValid(written)) checkInf.gotoBookmark(written);
    return how;
}

}  // namespace data
