#pragma once
// The file-location alias of the backup, restore and archive windows.
//
// These windows reach files outside the organization's folder (a backup set, archive files) through
// the data module's spare table object FromTo, which they point at the folder of the run by a run-time
// alias. Each window has a default name (the organization's backup folder) and four names for other
// folders; a location counter, kept for the program run, rises each time a different other folder is
// chosen, and at 5 the window refuses other folders with its limit message until the program is
// started again.
//
// Call order for one run: attachDefault() or attachOther(); set FromTo's table name file by file;
// the returned Attachment detaches FromTo ("Temporary") and deletes the window's names when it goes
// out of scope, on every way out of the run, errors included, so one failed run never leaves a name
// defined that the next run would trip over.
//
// No Widgets header: dialogs and messages go through ui::Host.

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace dbf {
class Aliases;
class Table;
}  // namespace dbf
namespace ui {
class Host;
}

namespace backup {

// The database name FromTo carries between runs: names no alias.
inline constexpr const char* kDetachedName = "Temporary";
// The folder dialog's file types.
inline constexpr const char* kDbfDialogFilter =
    "dBase files (*.dbf);;all files (*.*) (*);;data type (*.dat) (*.dat);;text type (*.txt) (*.txt)";
// The counter value at which other folders are refused.
inline constexpr int kLocationLimit = 5;

struct LocationConfig {
    std::string defaultName;                // "BACKUPC"
    std::array<std::string, 4> otherNames;  // for the counts 1 to 4
    bool saveDialog = false;                // save dialog (writing) or open dialog (reading)
    std::string dialogTitle;                // "Backup to ..."
    std::string limitMessage;
    // The archive windows count first and test the limit only after the dialog.
    bool limitBeforeDialog = true;
};

// The counter and last other folder of one window; start at 1 and empty for each program run.
struct LocationState {
    int counter = 1;
    std::string lastOther;
};

class LocationAlias;

// Detaches FromTo and deletes the window's names when destroyed (unless released by a move).
class Attachment {
public:
    Attachment(Attachment&& other) noexcept;
    // Detaches this attachment first, then takes over the other one.
    Attachment& operator=(Attachment&& other) noexcept;
    Attachment(const Attachment&) = delete;
    ~Attachment();
    // Detaches now (what the destructor would do); safe to call more than once.
    void detach();
    // The folder FromTo now reaches; ends with a separator.
    const std::string& folder() const { return folder_; }
    // True when the folder was picked as "Another Location".
    bool other() const { return other_; }
    // The alias name FromTo carries during the run.
    const std::string& aliasName() const { return alias_; }

private:
    friend class LocationAlias;
    Attachment(const LocationAlias* owner, dbf::Table* fromTo, dbf::Aliases* aliases, std::string folder,
               bool other, std::string alias);
    const LocationAlias* owner_;
    dbf::Table* fromTo_;
    dbf::Aliases* aliases_;
    std::string folder_;
    bool other_;
    std::string alias_;
};

class LocationAlias {
public:
    // The state lives in the window (or in the main window, for the archive windows).
    LocationAlias(LocationConfig config, LocationState& state);

    const LocationConfig& config() const { return config_; }
    const LocationState& state() const { return *state_; }
    // The folder of the current or last run; ends with a separator.
    const std::string& chosenFolder() const { return chosen_; }

    // Points FromTo at the backup folder through the default name.
    Attachment attachDefault(dbf::Table& fromTo, dbf::Aliases& aliases, const std::string& backPath);

    // Asks for another folder with the window's file dialog (opened on `initialFolder`, offering
    // `offeredFile`) and points FromTo at it. nullopt when the run is over: the limit message was
    // shown (nothing added or deleted), or the dialog was cancelled (FromTo detached, names deleted).
    std::optional<Attachment> attachOther(ui::Host& host, dbf::Table& fromTo, dbf::Aliases& aliases,
                                          const std::string& initialFolder, const std::string& offeredFile);

    // Same as a cancelled dialog's clean-up: FromTo detached and every name of the window deleted.
    void cleanUp(dbf::Table& fromTo, dbf::Aliases& aliases) const;

    // The folder part of a picked file's full name, up to and including its last separator.
    static std::string folderOf(const std::string& pickedFile);
    // The folder with a separator at its end.
    static std::string withSeparator(const std::string& folder);

private:
    static void pointAt(dbf::Table& fromTo, const std::string& databaseName);

    LocationConfig config_;
    LocationState* state_;
    std::string chosen_;
};

}  // namespace backup
