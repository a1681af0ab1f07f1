#pragma once
// A small organization for the backup tests: the base tables in a data folder on a temporary drive,
// a few records in every table of the backup set, table objects reached through the alias "TAVRINO"
// as the data module reaches them, and the spare table FromTo.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backup/BackupSet.h"
#include "backup/FileSystem.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"
#include "support/TempDrive.h"

namespace backuptest {

inline constexpr const char* kLicence = "12345";

// Every record of a table in record order, each as its fields' texts joined by "|".
using Snapshot = std::vector<std::string>;

class Organization {
public:
    Organization();

    test::TempDrive drive;
    std::string dataFolder;  // ends with a separator
    std::string backFolder;  // "ZIRIVIRO/BackUp12345/" (beside the data folder), ends with a separator
    std::shared_ptr<dbf::Aliases> aliases;
    dbf::Table FromTo;

    dbf::Table& table(const std::string& name);
    backup::LiveTables live();

    // Adds `count` records of made-up values to a table (each call gives different values).
    void fill(const std::string& name, int count);
    Snapshot snapshot(const std::string& name);
    std::map<std::string, Snapshot> snapshotAll();  // the 13 tables of the set
    // Changes every table of the set: one record edited, one deleted (packed), one added.
    void changeEverything();

    // A folder on the drive (made), ending with a separator.
    std::string folder(const std::string& relative);
    // Attaches FromTo to a folder through an alias, as the location alias does.
    void attach(const std::string& folder);

    // FLAGNOTE.BACK_DATE of the live settings record (the table must be closed).
    core::Date backDate();
    // Sets a field of the live settings record (the table must be closed).
    void setSetting(const std::string& field, core::Date value);
    void setSetting(const std::string& field, bool value);
    void setSettingText(const std::string& field, const std::string& value);

    // The bytes of every file in a folder (name -> bytes).
    static std::map<std::string, std::string> folderBytes(const std::string& folder);

private:
    std::map<std::string, std::unique_ptr<dbf::Table>> tables_;
    int filled_ = 0;
};

// Fails the n-th rename (1-based), as a full disk or a file held by another program would.
class FailingRename : public backup::FileSystem {
public:
    explicit FailingRename(int failAt) : failAt_(failAt) {}
    void rename(const std::string& from, const std::string& to) override;

private:
    int failAt_;
    int count_ = 0;
};

}  // namespace backuptest
