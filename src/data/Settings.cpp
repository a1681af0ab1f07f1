/*
 * Reads and writes the single configuration record of FLAGNOTE through whole-record copies. A
 * caller changes fields in the copy and posts all of them, so the copy must come from the table or
 * the other fields are overwritten.
 */
#include "data/Settings.h"

#include "data/RecordEdit.h"

namespace data {

// Fields not set here keep the defaults of the record struct.
SettingsRecord firstSettings(const std::string& licence, const std::string& backPath, core::Date today) {
    SettingsRecord r;
    r.CHAR_LIC = licence;
    r.HEADING = kDefaultHeading;
    r.LAST_IN = today;
    r.BACK_DATE = today;
    r.BACK_DIR = backPath;
    r.QUICK_DIR = backPath;
    r.INVOICEDIR = backPath;
    r.OTHERDIR = backPath;
    r.CLSDEPOSIT = 1;
    r.CLSFINDBY = 1;
    r.PARTDEP = true;
    return r;
}

SettingsRecord readSettings(dbf::Table& flagNote) {
    flagNote.open();
    SettingsRecord r;
    flagNote.first();
    if (!flagNote.isEmpty()) r = SettingsRecord::read(flagNote);
    return r;
}

void createSettingsRecord(dbf::Table& flagNote, const SettingsRecord& record) {
    flagNote.open();
    // Emptying first keeps the appended record the only one, since readers take the first.
    flagNote.emptyTable();
    appendRecord(flagNote, record);
}

void writeSettings(dbf::Table& flagNote, const SettingsRecord& record) {
    flagNote.open();
    flagNote.first();
    if (flagNote.isEmpty())
        throw dbf::Error(dbf::ErrorKind::NoRecord, flagNote.filePath(), "The settings table holds no record.");
    postRecord(flagNote, record);
}

void writePreparer(dbf::Table& flagNote, const Preparer& p) {
    // Reading the whole record first preserves the other settings, and leaves the table on the
    // first record for postRecord below.
    SettingsRecord r = readSettings(flagNote);
    r.PREPBY = p.by;
    r.PREPFIRM = p.firm;
    r.PREPTITLE = p.title;
    r.PREPPHONE = p.phone;
    if (flagNote.isEmpty())
        appendRecord(flagNote, r);
    else
        postRecord(flagNote, r);
}

}  // namespace data
