#pragma once
// The restore window: replaces the organization's live tables with the contents of a backup set,
// all or nothing (see Restore.h for the checker and applier).
//
// Created once at start-up and kept for the whole run: its folder-location state and its "stop
// between files" box keep their values between openings; the location choice and the flag that says
// whether the user-id file is read are set again at each activation.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/FileSystem.h"
#include "backup/LocationAlias.h"
#include "backup/Restore.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace session {
struct Registry;
}
namespace Ui {
class RestoreFrm;
}

class TRestoreFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TRestoreFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRestoreFrm() override;

    // Set False by the start-up; kept for the windows that test it.
    bool mBeenHere = false;
    bool mDoNext = false;
    bool mDoNextPart = false;

    // Whether file E (the user-id table) is read: the live settings record's FLAG_3 at activation.
    bool mReadsE = false;

    QGroupBox* DriveGroup = nullptr;      // "Read from"
    QRadioButton* DriveDefault = nullptr; // drive + "Ziriviro": the backup folder
    QRadioButton* DriveOther = nullptr;   // "Another Location"
    QCheckBox* StopBetweenBtn = nullptr;
    QPushButton* ReadBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QProgressBar* ProgressBar = nullptr;

    int driveIndex() const;
    void setDriveIndex(int index);

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DriveGroupClick();
    void StopBetweenBtnClick();
    void ReadBtnClick();
    void CancelBtnClick();

    const std::string& chosenFolder() const { return location_.chosenFolder(); }
    const backup::LocationState& locationState() const { return locationState_; }
    // Where the tables as they were before the last completed restore are kept.
    const std::string& lastAsideFolder() const { return lastAside_; }
    void setFileSystem(backup::FileSystem* files) { files_ = files ? files : &realFiles_; }

private:
    // Asks the per-file questions, waits for missing files and checks every file to be read; the
    // letters to read, or nullopt when the run ends (Cancel, or a file refused).
    std::optional<std::vector<char>> chooseAndCheckFiles(const std::string& folder);
    // Tells the person what the check of a set file found worth a word (a record count corrected).
    void tellNotice(const backup::SetFileCheck& check);
    void countActiveSites();

    std::unique_ptr<Ui::RestoreFrm> form_;
    session::Registry& reg_;
    backup::LocationState locationState_;
    backup::LocationAlias location_;
    backup::FileSystem realFiles_;
    backup::FileSystem* files_ = &realFiles_;
    std::string lastAside_;
};
