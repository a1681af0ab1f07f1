#pragma once
// The backup-set writer: copies the organization's thirteen data tables into one folder as the files
// "B" + licence + letter + ".dbf", in the order S D I R G C X L E W P Q Z.
//
// A run either replaces the set in the folder or leaves it as it was:
//  1. when a file of the set is already in the folder, the overwrite question is asked once, before
//     anything is written (Cancel: nothing written, nothing changed);
//  2. each file is written under a temporary name beside the set ("B12345S.new.dbf") through the
//     data module's spare table FromTo, and its record count checked against the live table;
//  3. only when every file is written are the old files moved aside and the new ones renamed into
//     place; a failed rename puts every old file back;
//  4. only then is the live settings record stamped with the backup date, folder and flags.
// File Z carries the settings record as it is after the stamp (the date, the folder, FLAG_3 True),
// so a restored settings record describes its own backup.
//
// Errors: every failure throws BackupError naming the file; the temporary files are removed first and
// the old set and the settings record are unchanged.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backup/FileSystem.h"
#include "backup/SetFiles.h"
#include "core/Date.h"

namespace dbf {
class Table;
}

namespace backup {

// The live table objects of the data module by dBase table name ("SITEINFO").
using LiveTables = std::function<dbf::Table&(const std::string& table)>;

class BackupError : public std::runtime_error {
public:
    BackupError(std::string file, const std::string& message, bool setWritten = false)
        : std::runtime_error(message), file_(std::move(file)), setWritten_(setWritten) {}
    // The file the failure concerns (a set file or a live table); may be empty.
    const std::string& file() const { return file_; }
    // True only when the new set is complete and just the settings record could not be stamped;
    // otherwise the folder holds the previous set as it was.
    bool setWritten() const { return setWritten_; }

private:
    std::string file_;
    bool setWritten_;
};

struct BackupRequest {
    std::string folder;       // the set's folder, as attached (ends with a separator)
    std::string licence;      // the organization's licence number
    bool otherLocation = false;  // the folder goes to FLAGNOTE.OTHERDIR, else to BACK_DIR
    bool stopBetween = false;    // FLAGNOTE.FLAG_1
    core::Date today;
};

struct BackupPrompts {
    // The overwrite question at the first file of the set already in the folder; false is Cancel.
    std::function<bool(const SetFile&)> confirmOverwrite;
    // The "stop between files" question of a file that has one; false (Ignore) keeps the folder's
    // file of that name as it is. Empty: every file is written.
    std::function<bool(const SetFile&)> writeFile;
    // One step of the progress bar, twice per file written: before its copy (`copied` false) and
    // after it (true).
    std::function<void(const SetFile&, bool copied)> step;
};

enum class BackupOutcome { Written, Cancelled };

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Cancelled;
    std::vector<char> written;  // letters of the files written, in order
};

// The first file of the set found in the folder (without regard to case), or nullptr.
const SetFile* firstExistingFile(const std::string& folder, const std::string& licence);

// Writes the set; `fromTo` is the spare table, already attached to `request.folder`.
BackupResult writeBackupSet(const BackupRequest& request, dbf::Table& fromTo, const LiveTables& live,
                            const BackupPrompts& prompts, FileSystem& files);

// The settings record's mark at the start of every backup run: TRUEFALSE False, posted.
void markBackupStarted(dbf::Table& flagNote);

}  // namespace backup
