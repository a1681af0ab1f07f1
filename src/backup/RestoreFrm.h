#pragma once
// The restore window: replaces the organization's live tables with the contents of a backup set,
// all or nothing (see Restore.h for the checker and applier).
//
// Created once at start-up and kept for the whole run: its folder-location state and its "stop
// between files" box keep their values between openings (backup/SetWindow.h); the location choice and
// the flag that says whether the user-id file is read are set again at each activation.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/Restore.h"
#include "backup/SetWindow.h"

class QPushButton;

namespace Ui {
class RestoreFrm;
}

class TRestoreFrm : public backup::SetWindow {
    Q_OBJECT
public:
    explicit TRestoreFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRestoreFrm() override;

    // Whether file E (the user-id table) is read: the live settings record's FLAG_3 at activation.
    bool mReadsE = false;

    // DriveDefault shows the drive's "Ziriviro", the backup folder; DriveGroup is "Read from".
    QPushButton* ReadBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DriveGroupClick() override;
    void StopBetweenBtnClick();
    void ReadBtnClick();
    void CancelBtnClick();

    // Where the tables as they were before the last completed restore are kept.
    const std::string& lastAsideFolder() const { return lastAside_; }

private:
    // Asks the per-file questions, waits for missing files and checks every file to be read; the
    // letters to read, or nullopt when the run ends (Cancel, or a file refused).
    std::optional<std::vector<char>> chooseAndCheckFiles(const std::string& folder);
    // Tells the person what the check of a set file found worth a word (a record count corrected).
    void tellNotice(const backup::SetFileCheck& check);
    void countActiveSites();

    std::unique_ptr<Ui::RestoreFrm> form_;
    std::string lastAside_;
};
