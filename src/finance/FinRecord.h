#pragma once
// The financial record (CHECKINF) written from the entry window's fields, and the stored record shown
// in them.
//
// A save stores the fields as they stand after completeForSave: the organization's licence, the mark
// blanked for the codes that keep none, and a clearing date that a stored record keeps unless it is
// marked outstanding again (a new record has none). A stored record is reached by its record number,
// which the caller holds, never looked up again by date and check number (two deposits of one date
// both have number 0); a record that is gone is refused with nothing written.
//
// Engine errors pass on; a failed write leaves the table as it was (data::RecordEdit).

#include <cstdint>
#include <string>
#include <vector>

#include "data/Records.h"
#include "finance/UseLine.h"
#include "platform/dbf/Dbf.h"

namespace finance {

// The record a save writes; `stored` is the record as it is on file when one is edited, else null.
data::CheckInfoRecord finRecordFor(const FinEntry& entry, const std::string& orgLic,
                                   const data::CheckInfoRecord* stored);

// The fields showing a stored record. A record without a date (blank or the null date) shows `today`;
// nothing is written until the record is saved.
FinEntry entryOf(const data::CheckInfoRecord& record, core::Date today);

// Appends the entry as a new record, left current.
void appendFinRecord(dbf::Table& checkInf, const FinEntry& entry, const std::string& orgLic);

// Writes the entry over the record numbered `recNo`, left current; false, with nothing written, when
// that record is no longer in the table.
// A value the fields show as `asShown` showed it (the stored record's entry as the fields read it back,
// completed for a save) is written back as it was read: an amount stored to four decimals and shown to
// the cent, a text the fields show trimmed. A record without a date shows today's, which a save stores.
bool saveFinRecord(dbf::Table& checkInf, std::int64_t recNo, const FinEntry& entry, const std::string& orgLic,
                   const FinEntry* asShown = nullptr);

// The bar rent shortage pair: a " M" reimbursement and a " H" rent record of the shortage withheld,
// check number 0, no mark, "SHORTAGE (withheld) report", the check's date, site and comment, and no
// clearing date.
inline constexpr const char* kShortagePayTo = "SHORTAGE (withheld) report";
inline constexpr const char* kMsgShortageRecorded =
    "THE 'SHORTAGE REPORT' HAS BEEN INCLUDED IN YOUR RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
std::vector<data::CheckInfoRecord> shortageRecords(const FinEntry& rentCheck, core::Amount shortage,
                                                   const std::string& orgLic);

}  // namespace finance
