/*
 * Ties a window's shared controls to the location choice and resets them after a run. The radio
 * buttons themselves hold the choice, which driveIndex and setDriveIndex read and write.
 * bindSetControls must come first, because the control pointers start null.
 */
#include "backup/SetWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Widgets.h"
#include "session/Registry.h"

namespace backup {

SetWindow::SetWindow(session::Registry& reg, const LocationConfig& location, QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), location_(location, locationState_) {}

void SetWindow::bindSetControls(QGroupBox* group, QRadioButton* backupFolder, QRadioButton* other,
                                QCheckBox* stopBetween, QPushButton* cancel, QProgressBar* bar) {
    DriveGroup = group;
    DriveDefault = backupFolder;
    DriveOther = other;
    StopBetweenBtn = stopBetween;
    CancelBtn = cancel;
    ProgressBar = bar;
    // Qt emits clicked for a person's click but not for setChecked, so setDriveIndex does not run
    // DriveGroupClick.
    for (QRadioButton* b : {DriveDefault, DriveOther})
        connect(b, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
}

int SetWindow::driveIndex() const { return DriveOther->isChecked() ? 1 : 0; }

void SetWindow::setDriveIndex(int index) { (index == 1 ? DriveOther : DriveDefault)->setChecked(true); }

void SetWindow::runEnded() {
    CancelBtn->setEnabled(true);
    ProgressBar->hide();
    ui::normalCursor();
}

}  // namespace backup
