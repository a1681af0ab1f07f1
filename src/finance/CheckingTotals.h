#pragma once
// The report period of a month and the checking-account totals of a period (the checking calculator
// of the month-end update, also called by the check register and the general ledger).
//
// Beginning values are searched in the beginning-value range prevMonEnd <= CHK_DATE < thisMon1st and
// the first in date order counts; the period's records are thisMon1st <= CHK_DATE < nextMon1st. Each
// record's Use/Line code (with its site for "90" and "99") decides where its amount goes, by the rules
// of checkingRule below. Amounts are exact (core::Amount); nothing is rounded.
//
// CHECKINF is read on its CHK_DATE index with any filter off and is left as it was found (open or
// closed, order, filter, current record). Engine errors pass on. Nothing is written.

#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/KeepTable.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace finance {

// The report period fields: first and last day of the month, last day of the month before, first day
// of the month after. A period of several months has thisMon1st on its first month and nextMon1st
// after its last.
struct MonthPeriod {
    core::Date prevMonEnd, thisMon1st, thisMonEnd, nextMon1st;

    // The period of one month (1-12) of a year; December runs to January 1st of the next year.
    static MonthPeriod of(int year, int month);
};

struct CheckRegisterResult {
    core::Amount begBal;      // "80"/"000" of the beginning range
    core::Amount deposits;
    core::Amount checks;
    core::Amount endBal;      // begBal + deposits - checks
    core::Amount saveBal;     // "80"/"997" of the beginning range
    core::Amount eTabBal;     // "80"/"996" of the beginning range, with the period's e-tab transfers
    core::Amount toSavings;   // transfers between checking and savings
    core::Amount startBanks;  // "87" records of the period
    core::Amount sBand23;     // start-bank and loss checks ("SB", "LC")
    // Category totals of the checks.
    core::Amount distInvs, taxesFees, prizes, comp, advert, acctg, mgrBond, localGov, rent, schedC, misc;
};

// Adds one record of the period to the totals: the rule its code and site call for.
void addToCheckRegister(CheckRegisterResult& r, const std::string& useLine, const std::string& site,
                        core::Amount amount);

// The checking totals of the period (prevMonEnd, thisMon1st and nextMon1st are read).
CheckRegisterResult checkRegister(dbf::Table& checkInf, const MonthPeriod& period);

// Walks CHECKINF in date order over from <= CHK_DATE < to (on the CHK_DATE index, unfiltered; the table
// is left as it was found afterwards), calling f with the table on each record; f returns false to stop.
template <class F>
void walkDates(dbf::Table& checkInf, core::Date from, core::Date to, F&& f) {
    data::KeepTable keep(checkInf);
    checkInf.setFiltered(false);
    checkInf.open();
    checkInf.setIndexName(data::CHECKINF::CHK_DATE.name);
    for (checkInf.findNearest(from); !checkInf.eof(); checkInf.next()) {
        if (!(data::CHECKINF::CHK_DATE.get(checkInf) < to)) break;
        if (!f(checkInf)) break;
    }
}

}  // namespace finance
