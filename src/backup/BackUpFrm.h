#pragma once
// The backup window: writes the organization's thirteen data tables as a backup set into the
// organization's backup folder or a folder the person picks (see BackupSet.h for the writer).
//
// Created once at start-up and kept for the whole run: its location choice, its "stop between files"
// box and its folder-location state keep their values between openings (backup/SetWindow.h).

#include <memory>

#include "backup/SetWindow.h"

class QPushButton;

namespace Ui {
class BackUpFrm;
}

class TBackUpFrm : public backup::SetWindow {
    Q_OBJECT
public:
    explicit TBackUpFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TBackUpFrm() override;

    // DriveDefault shows "C:\Ziriviro", the backup folder; DriveGroup is " Write to".
    QPushButton* WriteBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void DriveGroupClick() override;
    void WriteBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::BackUpFrm> form_;
};
