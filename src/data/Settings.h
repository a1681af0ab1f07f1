#pragma once
// The settings record: the one record of the table FLAGNOTE, the organization's configuration.
//
// Every reader takes the first record; a table without a record gives empty values (false, 0, no
// date, empty text). Only the start-up of a new organization creates the record
// (createSettingsRecord); the windows change their own fields on the first record and post it.

#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"

namespace data {

// The heading printed on the reports of a new organization (at most 36 characters).
inline constexpr const char* kDefaultHeading = "CHARITABLE GAMBLING RECORDS";

struct SettingsRecord {
    std::string CHAR_LIC;    // organization licence
    std::string HEADING;     // report heading (36 characters)
    core::Date LAST_IN;      // day of the last normal shut-down
    std::string BACK_DIR;    // folder of the last backup or archive
    core::Date BACK_DATE;    // day of the last backup
    std::string QUICK_DIR;   // folder of the last file read from outside the data folder
    bool FLAG_1 = false;     // backup and restore stop before or between files
    bool FLAG_2 = false;
    bool FLAG_3 = false;     // the last backup set holds USERID
    bool FLAG_4 = false;
    int PRT_UPDN = 0;        // vertical print offset in quarter lines, -12..12
    int PRT_LTRT = 0;        // horizontal print offset in half characters, -12..12
    std::int64_t NUMBER = 0;
    bool FINCAL = false;     // financial entry: calendar choice
    bool FINOUT = false;     // financial entry: outstanding choice
    int CLSDEPOSIT = 0;      // closing deals: 0 daily total, 1 each deal in checking, 2 deal record only
    bool CLSOUT = false;
    int CLSFINDBY = 0;       // closing deals: list or serial number
    bool CLSCAL = false;
    bool CLSGAMES = false;
    int PARTMODE = 0;        // partial results: entry mode
    bool PARTDEP = false;
    bool PARTOUT = false;
    bool PARTDATE = false;
    std::string PREPBY;      // preparer block of the State forms
    std::string PREPFIRM;
    std::string PREPTITLE;   // the CEO's telephone
    std::string PREPPHONE;
    core::Date RONDATE;      // report date of the last e-pull-tab file read
    core::Amount RONBANKS;   // last bank-statement balance typed in the reconciliation
    std::string INVOICEDIR;
    std::string OTHERDIR;    // "Another Location" folder of backup and restore
    bool TRUEFALSE = false;

    bool operator==(const SettingsRecord&) const = default;
};

// The record a new organization starts with: the licence, the default heading, today as last use and
// last backup, the backup folder in the four folder fields, CLSDEPOSIT 1, CLSFINDBY 1, PARTDEP true;
// everything else empty, false or 0.
SettingsRecord firstSettings(const std::string& licence, const std::string& backPath, core::Date today);

// Reads the first record of FLAGNOTE (opened when closed, left open); empty values without a record.
SettingsRecord readSettings(dbf::Table& flagNote);

// Empties FLAGNOTE and appends `record` as its one record (opened when closed, left open).
void createSettingsRecord(dbf::Table& flagNote, const SettingsRecord& record);

// Writes every field of `record` into the first record of FLAGNOTE and posts it (opened when closed,
// left open). Throws dbf::Error (NoRecord) when the table holds no record.
void writeSettings(dbf::Table& flagNote, const SettingsRecord& record);

}  // namespace data
