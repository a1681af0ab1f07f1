#pragma once
// The settings record: the one record of the table FLAGNOTE, the organization's configuration.
//
// Every reader takes the first record; a table without a record gives empty values (false, 0, no
// date, empty text). Only the start-up of a new organization creates the record
// (createSettingsRecord); the windows change their own fields on the first record and post it.

#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace data {

// The heading printed on the reports of a new organization (at most 36 characters).
inline constexpr const char* kDefaultHeading = "CHARITABLE GAMBLING RECORDS";

// The settings record is FLAGNOTE's record; its fields are explained there (data/Records.h).
using SettingsRecord = FlagNoteRecord;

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

// The preparer block of the State forms, kept on the organization page of the site windows.
struct Preparer {
    std::string by;     // PREPBY
    std::string firm;   // PREPFIRM
    std::string title;  // PREPTITLE: the CEO's telephone
    std::string phone;  // PREPPHONE
};
// Writes the block into the first record of FLAGNOTE (opened when closed, left open). Should the
// record be missing, one holding the block is added, so the block is not lost.
void writePreparer(dbf::Table& flagNote, const Preparer& p);

}  // namespace data
