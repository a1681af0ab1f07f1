#pragma once
// Restoring the organization's tables from a backup set, all or nothing.
//
// Call order:
//  1. checkSetFile() for every file the person wants read (the window asks its questions and waits
//     for missing files meanwhile): each must be a readable dBase file whose fields are those of its
//     live table by name and type (a text field may not be wider) and whose every record reads.
//     Fields are matched by name, never by position; a file whose fields differ is refused, naming
//     the file and the field. Every number must fit the decimals of its live field: a value that
//     would lose a digit (whatever decimals the file's field declares) refuses the file, naming the
//     record and field.
//     The header is checked as every table's is: one that does not agree with itself, or a file that
//     holds fewer records than its header counts, is refused; one that holds more is read whole and
//     the check says so (SetFileCheck::notice). A live table whose data file is missing, or is there but is not a table
//     (cut short, overwritten), is checked against the fields it is declared with instead.
//     Nothing has changed yet.
//  2. The person confirms.
//  3. applyRestore(): the live tables concerned are closed and copied aside into a new folder
//     "pre-restore <date> <time>" under the backup folder; each table is built anew from its set file
//     in a work folder beside the live tables (FLAGNOTE always: from file Z when read, else from the
//     live record, then given the restore's folder and choice); only when every table is built are the
//     new files renamed over the live ones. The whole restore is one unit of work of the rollback
//     journal (platform/dbf/Journal.h): on any failure every table is as it was before the restore, the
//     work folder and the copies aside are taken away, and RestoreError says what failed; after a
//     crash the same is done when the organization is next opened. A completed restore keeps its copies
//     in the backup folder.
//     A live table whose data file is missing or not a table is built as it is declared (with its
//     index tags) and swapped in like the others; its copy aside is the damaged file's bytes as they
//     were (nothing for a missing file).
//
// The spare table FromTo must be attached to the set's folder (LocationAlias) for both steps.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backup/BackupSet.h"
#include "backup/FileSystem.h"

namespace backup {

class RestoreError : public std::runtime_error {
public:
    RestoreError(std::string file, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

struct SetFileCheck {
    std::int64_t records = 0;  // the records the restore will read
    std::string notice;        // for the person, when the file's header counts fewer records than it holds
};

// Checks one set file against its live table (see above); throws RestoreError.
// `needsRecord`: a file without a record is refused too (file Z: the settings record).
SetFileCheck checkSetFile(dbf::Table& fromTo, const std::string& folder, const std::string& fileName,
                          dbf::Table& live, bool needsRecord = false);

struct RestoreRequest {
    std::string setFolder;     // the set's folder, as attached
    std::string licence;
    std::vector<char> letters; // the files to read, in the set's order (checked); 'Z' when file Z is read
    std::string asideRoot;     // the backup folder; the pre-restore copies go in a new folder inside it
    std::string stamp;         // date and time in the copies' folder name ("2026-12-12 11.15.30")
    // The settings record afterwards: the chosen folder in OTHERDIR (another location) or BACK_DIR,
    // and FLAG_1 the "stop between files" choice.
    bool otherLocation = false;
    bool stopBetween = false;
};

struct RestoreReport {
    std::vector<std::string> tables;  // the tables replaced, FLAGNOTE last
    std::string asideFolder;          // where the tables as they were before the restore are kept
};

// `step` advances the progress bar (may be empty): twice for each file read, once more before files D
// and C (28 steps for a whole set with file E).
RestoreReport applyRestore(const RestoreRequest& request, dbf::Table& fromTo, const LiveTables& live,
                           FileSystem& files, const std::function<void()>& step = {});

// "yyyy-MM-dd hh.mm.ss" of the present moment, for the pre-restore folder.
std::string timeStamp();

}  // namespace backup
