#pragma once
// Preparing an organization's folders and tables at start-up, apart from any window.
//
// Call order: orgPaths() derives the folders from the drive root and the licence; prepareOrganization()
// then, in this order, creates the data and backup folders, gives a new organization its base files and
// its first settings record, replaces missing work files, checks every table (below), and creates the
// two e-file folders, and last checks that the organization's folder can be written (notices). The
// audit folder is only named (its writers create it).
//
// The check of every table, before any window opens one (data::openChecked): an index that is
// missing, damaged, out of step (a program stopped after posting) or of other tags than declared (a
// folder written by another xBase program) is rebuilt from the records; a header count that
// disagrees with the file is corrected, a copy of the file as it was kept beside it, and the person
// told (notices); a table that cannot be read (its header does not agree with itself, a needed field
// is a memo field) is left untouched and told (notices, unreadable), and the start-up goes on so the
// person can restore it; a settings table without a record gets its first record (settingsRemade).
//
// Soundness rules of this step:
//  - A base file is copied only where its target is missing; an existing table is never overwritten.
//    When FLAGNOTE is missing but other tables are there, FLAGNOTE is made with its first record, every
//    other file is kept, and the result says so (settingsRemade) so the caller tells the person.
//  - FLAGNOTE is written under a temporary name and renamed into place last, so a settings file that
//    exists is always complete: an organization folder is taken as complete only when it is.
//  - On any failure every file and empty folder made by this run is removed again and a StartupError
//    is thrown whose message names the file or folder and the cause; nothing half-made is left.
//
// Nothing here shows a window; the caller shows StartupError::what() and ends the program.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Date.h"

namespace dbf {
class Error;
}

namespace app {

struct OrgPaths {
    std::string driveRoot;
    std::string licence;
    std::string localDisk;  // drive root + "ZIRIVIRO" + separator
    std::string sessPath;   // localDisk + licence, no closing separator
    std::string basePath;   // the folder of the base files, with a closing separator
    std::string backPath;   // localDisk + "BackUp" + licence + separator
    std::string dorPath;    // localDisk + "For-DOR-eFiling-" + licence + separator
    std::string gcbPath;    // localDisk + "For-GCB-eFiling-" + licence + separator
    std::string auditPath;  // localDisk + "For-AUDIT-" + licence + separator
};

inline constexpr const char* kDataRootName = "ZIRIVIRO";
inline constexpr const char* kAliasName = "TAVRINO";

// The base folder: "Tavrino-BaseFiles" at the drive root when there is one (found without regard to
// case), else the one the build makes beside the program (in `programFolder`).
std::string findBaseFolder(const std::string& driveRoot, const std::string& programFolder);

OrgPaths orgPaths(const std::string& driveRoot, const std::string& licence, const std::string& baseFolder);

// A start-up step failed; what() is the message for the person (names the file or folder and cause).
class StartupError : public std::runtime_error {
public:
    StartupError(const std::string& message, std::string path)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The program's message for a failed start-up step: what failed, on which file or folder, and why.
std::string startupFailureText(const std::string& what, const std::string& path, const std::string& cause);
// The cause of an engine error in plain words.
std::string describeTableError(const dbf::Error& e);

struct PrepareResult {
    bool newOrganization = false;  // FLAGNOTE was missing and has been made
    bool settingsRemade = false;   // ... while other tables of the organization were kept
    std::vector<std::string> copied;     // base files copied, as named in the base folder
    std::vector<std::string> reindexed;  // tables whose index file was rebuilt (base file stems)
    std::vector<std::string> unreadable; // tables whose file cannot be read (left as they are)
    std::vector<std::string> notices;    // messages for the person: counts corrected, tables unreadable,
                                         // a folder in which nothing can be saved
};

PrepareResult prepareOrganization(const OrgPaths& p, core::Date today);

// The message telling the person that a table cannot be read and was left as it is.
std::string unreadableTableText(const std::string& file, const std::string& fault);

// Whether the person can save in the organization's folder: the folder itself when no file can be made
// in it, else the first of its files that cannot be opened for writing; nullopt when all can be
// written. prepareOrganization tells a folder that cannot be written (notices), and the start-up goes
// on so the records can still be looked at.
std::optional<std::string> firstUnwritable(const std::string& folder);
// The message telling the person, at start-up, that nothing can be saved in that folder.
std::string unwritableFolderText(const std::string& folder, const std::string& blocked);

// The message telling the person that FLAGNOTE was made again.
std::string settingsRemadeText(const OrgPaths& p);

}  // namespace app
