#pragma once
// The month-end upsert: the one way a month-end balance or carry-over record reaches CHECKINF.
//
// A record of a kind is known by its Use/Line code, site and date (ACCT_NUM, SITE, CHK_DATE, compared
// as whole values, case counting). When one is on file only its amount is replaced: the texts stay as
// whoever created the record wrote them (the start-bank record "87" is written by two windows, each
// with its own PAY_TO). Otherwise the record is appended as given. Nothing is ever deleted and a second
// record of the same kind, site and date is never made; when earlier data already holds two, the first
// in date order is the one rewritten.
//
// The whole table is searched whatever filter the caller left on, and the caller's filter is put back
// afterwards; a closed table is opened (and left open). On the CHK_DATE index only the records of that
// day are read. Each write is posted at once (data::RecordEdit); an engine error passes on with the
// table as it was.

#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/KeepTable.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace data {

// The report period fields: first and last day of the month, last day of the month before, first day
// of the month after. A period of several months has thisMon1st on its first month and nextMon1st
// after its last.
struct MonthPeriod {
    core::Date prevMonEnd, thisMon1st, thisMonEnd, nextMon1st;

    // The period of one month (1-12) of a year; December runs to January 1st of the next year.
    static MonthPeriod of(int year, int month);
};

// Walks CHECKINF in date order over from <= CHK_DATE < to (on the CHK_DATE index, unfiltered; the table
// is left as it was found afterwards), calling f with the table on each record; f returns false to stop.
template <class F>
void walkDates(dbf::Table& checkInf, core::Date from, core::Date to, F&& f) {
    KeepTable keep(checkInf);
    checkInf.setFiltered(false);
    checkInf.open();
    checkInf.setIndexName(CHECKINF::CHK_DATE.name);
    for (checkInf.findNearest(from); !checkInf.eof(); checkInf.next()) {
        if (!(CHECKINF::CHK_DATE.get(checkInf) < to)) break;
        if (!f(checkInf)) break;
    }
}

// What an upsert did.
enum class Upserted { Replaced, Appended };

// A month-end or carry-over record as created: CHK_NUM 0, CHK_SUB empty, CLR_BY blank, the licence.
data::CheckInfoRecord monthEndRecord(const std::string& useLine, const std::string& site, core::Date date,
                                     core::Amount amount, const std::string& payTo, const std::string& comment,
                                     const std::string& orgLic);

// Replaces the amount of the record with `created`'s ACCT_NUM, SITE and CHK_DATE, else appends `created`.
// The written record is left current.
Upserted upsertMonthEnd(dbf::Table& checkInf, const data::CheckInfoRecord& created);

// The record number of the first record (in date order) of that code, site and date, or 0 when none.
std::int64_t findMonthEnd(dbf::Table& checkInf, const std::string& useLine, const std::string& site,
                          core::Date date);

}  // namespace data
