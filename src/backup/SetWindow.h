#pragma once
// What the backup and restore windows are both made of: the choice between the backup folder and
// another location (with the location state that counts the other folders of a run of the program),
// the "stop between files" box, the cancel button and the progress bar of a run, and the file
// operations the set is written or read with. Each window adds its own start button and its run.
//
// Created once at start-up and kept for the whole run: the location state and the boxes keep their
// values between openings.

#include <string>

#include "backup/FileSystem.h"
#include "backup/LocationAlias.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace session {
struct Registry;
}

namespace backup {

class SetWindow : public ui::Form {
public:
    // Set False by the start-up; kept for the windows that test it.
    bool mBeenHere = false;
    bool mDoNext = false;
    bool mDoNextPart = false;

    // Controls (names as the window's design gives them).
    QGroupBox* DriveGroup = nullptr;
    QRadioButton* DriveDefault = nullptr;  // the backup folder
    QRadioButton* DriveOther = nullptr;    // "Another Location"
    QCheckBox* StopBetweenBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // 0: the backup folder; 1: another location.
    int driveIndex() const;
    void setDriveIndex(int index);
    // The location chosen: the window tells what its start button will do.
    virtual void DriveGroupClick() = 0;

    // The folder of the last completed or attempted run (ends with the separator).
    const std::string& chosenFolder() const { return location_.chosenFolder(); }
    // The window's folder-location state (counter and last other folder) for the program run.
    const LocationState& locationState() const { return locationState_; }
    // The file operations of the run (a test may replace them with failing ones).
    void setFileSystem(FileSystem* files) { files_ = files ? files : &realFiles_; }

protected:
    SetWindow(session::Registry& reg, const LocationConfig& location, QWidget* parent);

    // Takes the shared controls from the window's design and connects the location choice.
    template <class Designed>
    void bindSetControls(Designed& f) {
        bindSetControls(f.DriveGroup, f.DriveDefault, f.DriveOther, f.StopBetweenBtn, f.CancelBtn, f.ProgressBar);
    }
    // A run ended, done or not: the cancel button usable again, the bar hidden, the normal cursor.
    void runEnded();

    session::Registry& reg_;
    LocationState locationState_;
    LocationAlias location_;
    FileSystem realFiles_;
    FileSystem* files_ = &realFiles_;

private:
    void bindSetControls(QGroupBox* group, QRadioButton* backupFolder, QRadioButton* other, QCheckBox* stopBetween,
                         QPushButton* cancel, QProgressBar* bar);
};

}  // namespace backup
