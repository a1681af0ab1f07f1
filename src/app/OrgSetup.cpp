#include "app/OrgSetup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "data/SettingsFolders.h"
#include "data/Schemas.h"
#include "data/SaveUnit.h"
#include "data/Settings.h"
#include "data/TableCheck.h"
#include "platform/dbf/Dbf.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace app {

namespace {

constexpr const char* kFlagNoteFile = "FlagNote.dbf";
constexpr const char* kFlagNoteTemp = "FlagNote-new.dbf";

std::string withSep(const std::string& folder) {
    if (!folder.empty() && folder.back() != paths::separator() && folder.back() != '/') return folder + paths::separator();
    return folder;
}

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = s[s.size() - tail.size() + i], b = tail[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

bool isIndexFile(const std::string& name) { return endsWithNoCase(name, ".mdx"); }
std::string stem(const std::string& name) { return name.substr(0, name.size() - 4); }

// Every change this run makes to the disk, undone when a later step fails.
class Journal {
public:
    void fileMade(const std::string& path) { files_.push_back(path); }
    void folderMade(const std::string& path) { folders_.push_back(path); }
    void rollback() noexcept {
        std::error_code ec;
        for (auto it = files_.rbegin(); it != files_.rend(); ++it) fs::remove(fs::path(*it), ec);
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
            if (fs::is_empty(fs::path(*it), ec) && !ec) fs::remove(fs::path(*it), ec);
        }
    }

private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
};

class Preparer {
public:
    Preparer(const OrgPaths& p, core::Date today) : p_(p), today_(today) {}

    PrepareResult run() {
        try {
            makeFolder(p_.sessPath);
            makeFolder(p_.backPath);
            undoUnfinishedSave();
            if (!paths::findFile(p_.sessPath, kFlagNoteFile)) newOrganization();
            replaceWorkFiles();
            checkTables();
            makeFolder(p_.dorPath);
            makeFolder(p_.gcbPath);
            if (const std::optional<std::string> blocked = firstUnwritable(p_.sessPath))
                result_.notices.push_back(unwritableFolderText(p_.sessPath, *blocked));
        } catch (const StartupError&) {
            journal_.rollback();
            throw;
        } catch (const dbf::Error& e) {
            journal_.rollback();
            throw StartupError(startupFailureText("A TABLE COULD NOT BE SET UP", e.file(), describeTableError(e)),
                               e.file());
        } catch (const std::exception& e) {
            journal_.rollback();
            throw StartupError(startupFailureText("THE ORGANIZATION'S FOLDER COULD NOT BE SET UP", p_.sessPath, e.what()),
                               p_.sessPath);
        }
        return result_;
    }

private:
    void makeFolder(const std::string& folder) {
        std::vector<std::string> missing;
        for (fs::path f(folder); !f.empty() && !paths::folderExists(f.string()); f = f.parent_path()) {
            missing.push_back(f.string());
            if (f == f.parent_path()) break;
        }
        std::error_code ec;
        fs::create_directories(fs::path(folder), ec);
        if (ec || !paths::folderExists(folder))
            throw StartupError(startupFailureText("THE FOLDER COULD NOT BE CREATED", folder,
                                                  ec ? ec.message() : "IT IS NOT A FOLDER."),
                               folder);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) journal_.folderMade(*it);
    }

    // A save that a crash or a stop of the program left unfinished is rolled back before any table is
    // opened (before the check that would correct a half-appended record's count and so keep it).
    void undoUnfinishedSave() {
        const dbf::journal::Recovery r = dbf::journal::recover(p_.sessPath, p_.licence);
        if (r.outcome == dbf::journal::Recovery::Outcome::None) return;
        const std::string text = data::recoveryText(r);
        if (r.outcome == dbf::journal::Recovery::Outcome::Failed) throw StartupError(text, r.keptAs);
        result_.notices.push_back(text);
    }

    // The base file of that name; a missing base folder or file stops the start-up.
    std::string baseFile(const std::string& name) {
        if (!paths::folderExists(p_.basePath))
            throw StartupError(startupFailureText("THE FOLDER OF THE BASE FILES WAS NOT FOUND", p_.basePath,
                                                  "IT HOLDS THE EMPTY TABLES OF A NEW ORGANIZATION AND MUST EXIST."),
                               p_.basePath);
        auto found = paths::findFile(p_.basePath, name);
        if (!found || !paths::fileExists(*found))
            throw StartupError(startupFailureText("A BASE FILE WAS NOT FOUND", paths::join(p_.basePath, name),
                                                  "THE BASE FILES FOLDER IS INCOMPLETE."),
                               paths::join(p_.basePath, name));
        return *found;
    }

    std::optional<std::string> target(const std::string& name) const { return paths::findFile(p_.sessPath, name); }

    // Copies a base file into the data folder (replacing the target, spelled as it already is),
    // through a temporary file and a rename.
    void copyBase(const std::string& name, bool tell = true) {
        const std::string from = baseFile(name);
        const auto existing = target(name);
        const std::string to = existing ? *existing : paths::join(p_.sessPath, name);
        const std::string part = to + ".part";
        std::error_code ec;
        fs::copy_file(fs::path(from), fs::path(part), fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(fs::path(part), fs::path(to), ec);
        if (ec) {
            std::error_code ignored;
            fs::remove(fs::path(part), ignored);
            throw StartupError(startupFailureText("A BASE FILE COULD NOT BE COPIED", to,
                                                  "FROM " + from + ": " + ec.message()),
                               to);
        }
        if (!existing) journal_.fileMade(to);
        if (tell) result_.copied.push_back(name);
    }

    // The index file that belongs with a base data file, if the base folder has one.
    std::optional<std::string> companionIndex(const std::string& dbfName) const {
        const std::string mdx = stem(dbfName) + ".mdx";
        for (const std::string& n : data::baseFolderFiles())
            if (endsWithNoCase(n, mdx) && n.size() == mdx.size()) return n;
        return std::nullopt;
    }

    void newOrganization() {
        result_.newOrganization = true;
        std::set<std::string> handled;
        // Data files present before this run: kept whole, their missing indexes rebuilt later.
        std::set<std::string> keptData;
        for (const std::string& name : data::baseFileNames())
            if (!isIndexFile(name) && !endsWithNoCase(name, kFlagNoteFile) && target(name)) keptData.insert(name);
        result_.settingsRemade = !keptData.empty();

        for (const std::string& name : data::baseFileNames()) {
            if (endsWithNoCase(name, kFlagNoteFile) || handled.count(name)) continue;
            if (isIndexFile(name)) continue;  // copied with its data file below, or rebuilt by the repair
            handled.insert(name);
            if (keptData.count(name)) continue;
            copyBase(name);
            // A fresh data file takes the base index with it, replacing any stray index of that name.
            if (auto mdx = companionIndex(name)) {
                copyBase(*mdx);
                handled.insert(*mdx);
            }
        }
        writeFirstSettings();
    }

    // FLAGNOTE with its one record, written under a temporary name and renamed into place last.
    void writeFirstSettings() {
        const std::string base = baseFile(kFlagNoteFile);
        const std::string temp = paths::join(p_.sessPath, kFlagNoteTemp);
        const std::string settings = paths::join(p_.sessPath, kFlagNoteFile);
        std::error_code ec;
        fs::copy_file(fs::path(base), fs::path(temp), fs::copy_options::overwrite_existing, ec);
        if (ec)
            throw StartupError(startupFailureText("THE SETTINGS FILE COULD NOT BE MADE", settings, ec.message()), settings);
        journal_.fileMade(temp);

        {
            dbf::Table t;
            t.setDatabaseName(p_.sessPath);
            t.setTableName(kFlagNoteTemp);
            t.setExclusive(true);
            data::createSettingsRecord(t, firstSettings());
            t.close();
        }
        fs::rename(fs::path(temp), fs::path(settings), ec);
        if (ec)
            throw StartupError(startupFailureText("THE SETTINGS FILE COULD NOT BE MADE", settings, ec.message()), settings);
        journal_.fileMade(settings);
        result_.copied.push_back(kFlagNoteFile);
    }

    // The first settings record of the organization.
    data::SettingsRecord firstSettings() const {
        const auto folderText = data::settingsFolderText(p_.backPath, p_.driveRoot);
        if (!folderText)
            throw StartupError(startupFailureText("THE BACKUP FOLDER CANNOT BE KEPT IN THE SETTINGS RECORD", p_.backPath,
                                                  "ITS NAME IS LONGER THAN " + std::to_string(data::kSettingsFolderWidth) +
                                                      " CHARACTERS BELOW THE DRIVE FOLDER."),
                               p_.backPath);
        return data::firstSettings(p_.licence, *folderText, today_);
    }

    // Every table of the organization, opened through the repair with the tags it is declared with,
    // before any window opens one: an index left out of step by a program that stopped, an index of
    // another table, or none at all (a folder written by another xBase program) is rebuilt from the
    // records; a header count that disagrees with the file is corrected and told. A table that cannot
    // be read is told and left as it is, so the person can still start the program and restore it from
    // a backup. A settings table without a record gets its first record again, told as a missing one.
    void checkTables() {
        for (const std::string& name : data::baseFileNames()) {
            if (isIndexFile(name)) continue;
            const std::optional<std::string> found = target(name);
            if (!found) continue;  // a missing data file is not made up here
            dbf::Table t;
            t.setDatabaseName(p_.sessPath);
            t.setTableName(fs::path(*found).filename().string());
            t.setExclusive(true);
            try {
                const dbf::RepairReport r = data::openChecked(t);
                if (r.index != dbf::IndexState::InStep) result_.reindexed.push_back(stem(name));
                if (r.count) result_.notices.push_back(data::countCorrectedText(*found, *r.count, r.asideCopy));
                if (endsWithNoCase(name, kFlagNoteFile) && t.recordCount() == 0) {
                    data::createSettingsRecord(t, firstSettings());
                    result_.settingsRemade = true;
                }
                t.close();
            } catch (const dbf::Error& e) {
                if (e.kind() != dbf::ErrorKind::NotDbf && e.kind() != dbf::ErrorKind::MemoField) throw;
                result_.unreadable.push_back(data::tableOfBaseFile(name));
                result_.notices.push_back(unreadableTableText(*found, e.what()));
            }
        }
    }

    void replaceWorkFiles() {
        if (!target("Way_In.dbf")) copyBase("Way_In.dbf");
        if (!target("WayOut.dbf")) {
            copyBase("WayOut.dbf");
            copyBase(data::kWayOutIndexFile);
        }
        // The distributor-file work table and the user-id table are replaced whole when their index is gone.
        if (!target("DiskPost.mdx")) {
            copyBase("DiskPost.dbf");
            copyBase("DiskPost.mdx");
        }
        if (!target("USERID.mdx")) {
            copyBase("USERID.dbf");
            copyBase("USERID.mdx");
        }
    }

    const OrgPaths& p_;
    core::Date today_;
    Journal journal_;
    PrepareResult result_;
};

}  // namespace

std::optional<std::string> firstUnwritable(const std::string& folder) {
    // A file made and removed again: the folder takes new files (a pack or a rewrite makes them).
    const fs::path probe = fs::path(folder) / ".tavrino-write-check";
    std::FILE* made = std::fopen(probe.string().c_str(), "wbx");
    if (!made) return folder;
    std::fclose(made);
    std::error_code ec;
    fs::remove(probe, ec);
    // Every file in it opens for writing (a copy from read-only media keeps its files read-only).
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::FILE* file = std::fopen(entry.path().string().c_str(), "r+b");
        if (!file) return entry.path().string();
        std::fclose(file);
    }
    return std::nullopt;
}

std::string unwritableFolderText(const std::string& folder, const std::string& blocked) {
    const std::string what = blocked == folder ? "NO FILE CAN BE MADE IN THE ORGANIZATION'S FOLDER"
                                               : "THE ORGANIZATION'S FOLDER HOLDS A FILE THAT CANNOT BE WRITTEN";
    return what + ":\n\r" + blocked +
           "\n\r\rNOTHING CAN BE SAVED: RECORDS CAN BE LOOKED AT AND PRINTED, BUT NOTHING YOU ENTER OR CHANGE IS "
           "KEPT.\n\rTO WORK ON THESE RECORDS, COPY THE FOLDER\n\r" +
           folder +
           "\n\rTO A DISK YOU CAN WRITE ON (OR GET THE RIGHT TO WRITE IN IT) AND START THE PROGRAM AGAIN.\n\r\rCLICK "
           "'OK' TO CONTINUE.";
}

std::string findBaseFolder(const std::string& driveRoot, const std::string& programFolder) {
    if (auto atRoot = paths::findFile(driveRoot, data::kBaseFolderName); atRoot && paths::folderExists(*atRoot))
        return withSep(*atRoot);
    return withSep(paths::join(programFolder, data::kBaseFolderName));
}

OrgPaths orgPaths(const std::string& driveRoot, const std::string& licence, const std::string& baseFolder) {
    OrgPaths p;
    p.driveRoot = driveRoot;
    p.licence = licence;
    p.localDisk = withSep(paths::join(driveRoot, kDataRootName));
    p.sessPath = paths::join(p.localDisk, licence);
    p.basePath = withSep(baseFolder);
    p.backPath = withSep(paths::join(p.localDisk, "BackUp" + licence));
    p.dorPath = withSep(paths::join(p.localDisk, "For-DOR-eFiling-" + licence));
    p.gcbPath = withSep(paths::join(p.localDisk, "For-GCB-eFiling-" + licence));
    p.auditPath = withSep(paths::join(p.localDisk, "For-AUDIT-" + licence));
    return p;
}

std::string startupFailureText(const std::string& what, const std::string& path, const std::string& cause) {
    return "THE ORGANIZATION'S RECORDS COULD NOT BE PREPARED.\n\r\r" + what + ":\n\r" + path + "\n\r\r" + cause +
           "\n\r\rTHE PROGRAM WILL CLOSE NOW. CORRECT THE PROBLEM AND START IT AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string describeTableError(const dbf::Error& e) {
    std::string cause;
    switch (e.kind()) {
    case dbf::ErrorKind::NotFound: cause = "THE FILE DOES NOT EXIST."; break;
    case dbf::ErrorKind::InUse:
        cause = "THE FILE IS IN USE BY ANOTHER PROGRAM (IS THE PROGRAM ALREADY RUNNING?).";
        break;
    case dbf::ErrorKind::NotDbf: cause = "THE FILE IS NOT A DBASE TABLE OR IT IS DAMAGED."; break;
    case dbf::ErrorKind::IndexMissing:
    case dbf::ErrorKind::IndexDamaged:
    case dbf::ErrorKind::IndexOutOfDate: cause = "THE INDEX FILE OF THE TABLE IS MISSING OR DAMAGED."; break;
    case dbf::ErrorKind::Io: cause = "THE FILE COULD NOT BE READ OR WRITTEN."; break;
    default: cause = "THE TABLE DOES NOT HAVE THE EXPECTED FORM."; break;
    }
    return cause + "\n\r(" + e.what() + ")";
}

PrepareResult prepareOrganization(const OrgPaths& p, core::Date today) { return Preparer(p, today).run(); }

std::string unreadableTableText(const std::string& file, const std::string& fault) {
    return "THE TABLE " + file + "\n\rCANNOT BE READ: " + fault +
           "\n\r\rNOTHING WAS CHANGED IN IT. THE WINDOWS THAT USE IT WILL NOT OPEN UNTIL IT IS MENDED:\n\rRESTORE "
           "YOUR RECORDS FROM A BACKUP ('FILE', 'RESTORE/RELOAD FROM BACKUP FILES') OR CALL FOR HELP.\n\r\rCLICK "
           "'OK' TO CONTINUE.";
}

std::string settingsRemadeText(const OrgPaths& p) {
    return "THE SETTINGS FILE FLAGNOTE.DBF WAS MISSING FROM\n\r" + p.sessPath +
           "\n\r\rA NEW ONE WAS MADE WITH THE FIRST SETTINGS; EVERY OTHER FILE OF THE ORGANIZATION WAS KEPT AS IT "
           "WAS.\n\rPLEASE CHECK THE REPORT HEADING, THE PRINTER ALIGNMENT AND THE PREPARER INFORMATION, AND WRITE A "
           "BACKUP SOON.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace app
