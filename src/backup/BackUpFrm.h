#pragma once
// The backup window: writes the organization's thirteen data tables as a backup set into the
// organization's backup folder or a folder the person picks (see BackupSet.h for the writer).
//
// Created once at start-up and kept for the whole run: its location choice, its "stop between files"
// box and its folder-location state keep their values between openings.

#include <memory>
#include <string>

#include "backup/FileSystem.h"
#include "backup/LocationAlias.h"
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
class BackUpFrm;
}

class TBackUpFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TBackUpFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TBackUpFrm() override;

    // Set False by the start-up; kept for the windows that test it.
    bool mBeenHere = false;
    bool mDoNext = false;
    bool mDoNextPart = false;

    // Controls (names as the window's design gives them).
    QGroupBox* DriveGroup = nullptr;      // " Write to"
    QRadioButton* DriveDefault = nullptr; // "C:\Ziriviro": the backup folder
    QRadioButton* DriveOther = nullptr;   // "Another Location"
    QCheckBox* StopBetweenBtn = nullptr;
    QPushButton* WriteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // 0: the backup folder; 1: another location.
    int driveIndex() const;
    void setDriveIndex(int index);

    void FormCreate();
    void FormActivate() override;
    void DriveGroupClick();
    void WriteBtnClick();
    void CancelBtnClick();

    // The folder of the last completed or attempted run (ends with the separator).
    const std::string& chosenFolder() const { return location_.chosenFolder(); }
    // The window's folder-location state (counter and last other folder) for the program run.
    const backup::LocationState& locationState() const { return locationState_; }
    // The file operations of the writer (a test may replace them with failing ones).
    void setFileSystem(backup::FileSystem* files) { files_ = files ? files : &realFiles_; }

private:
    std::unique_ptr<Ui::BackUpFrm> form_;
    session::Registry& reg_;
    backup::LocationState locationState_;
    backup::LocationAlias location_;
    backup::FileSystem realFiles_;
    backup::FileSystem* files_ = &realFiles_;
};
