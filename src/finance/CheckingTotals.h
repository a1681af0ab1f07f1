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
#include "data/MonthEnd.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace finance {

// The report period fields and the walk over a run of dates (data/MonthEnd.h).
using data::MonthPeriod;
using data::walkDates;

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

}  // namespace finance
