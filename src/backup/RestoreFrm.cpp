/*
 * Runs the window through which a person restores the data tables from a backup set. Activation
 * reads the settings record for two choices, the stop between files and whether file E is read,
 * and selects another location as the starting choice. The read button then drives the whole run:
 * attach the chosen folder, check and collect the files, ask for confirmation, hand the request to
 * applyRestore, and recount the active sites. Files are checked before the confirmation, so
 * leaving at a question or on a failed check comes before applyRestore has replaced a table.
 * Failures end in one handler, whose wording depends on the stage reached.
 */
#include "backup/RestoreFrm.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "backup/Restore.h"
#include "backup/SetFiles.h"
#include "backup/WindowSupport.h"
#include "platform/ui/Widgets.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"
#include "platform/shell/Paths.h"
#include "ui_RestoreFrm.h"

namespace {

const char* kLimitMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A DIFFERENT FILE LOCATION.";
const char* kConfirm =
    "DO YOU NEED TO SAVE THE CURRENT FILES FIRST?\n\rIf 'YES' THEN CANCEL AND BACKUP TO ANOTHER PLACE FIRST.\n\r\r"
    "ARE YOU SURE IT IS 'OK' TO WRITE-OVER/REPLACE\n\rTHE INFORMATION YOU HAVE NOW?\n\r\rTHE CURRENT INFORMATION "
    "WILL BE GONE\n\r(UNLESS YOU HAVE A SEPARATE BACKUP).\n\r\rIF THERE IS ANY DOUBT, GET HELP.";
const char* kConfirmTitle = " PLEASE CONFIRM...";
const char* kComplete = "THE RESTORING OF DATA FILES IS COMPLETE.";

backup::LocationConfig restoreLocation() {
    return {"RESTOREC", {"OTHERONE", "OTHERONE1", "OTHERONE2", "OTHERONE3"}, false, "Read from ...", kLimitMessage};
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The controls are bound before the connections are made, since connect needs the real widgets.
// FormCreate comes last because it adjusts those same widgets.
TRestoreFrm::TRestoreFrm(session::Registry& reg, QWidget* parent)
    : SetWindow(reg, restoreLocation(), parent), form_(std::make_unique<Ui::RestoreFrm>()) {
    form_->setupUi(this);
    bindSetControls(*form_);
    ReadBtn = form_->ReadBtn;
    connect(StopBetweenBtn, &QCheckBox::clicked, this, [this] { StopBetweenBtnClick(); });
    connect(ReadBtn, &QPushButton::clicked, this, [this] { ReadBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

// Defined here, where the generated header makes Ui::RestoreFrm a complete type, which unique_ptr
// needs to delete it.
TRestoreFrm::~TRestoreFrm() = default;

void TRestoreFrm::FormCreate() {
    ui::applyBoldRule(this);
    // The bar shows in the place it keeps left of the buttons; the read button is as wide as its
    // longest caption, so nothing moves when a run starts or the location changes.
    ProgressBar->hide();
    ui::keepPlace(ProgressBar);
    ui::fitTexts(ReadBtn, {"Start Reading", "Read from/Open"});
}

void TRestoreFrm::FormActivate() {
    TdmForm& dm = *reg_.dmForm;
    dm.FlagNote.close();
    dm.SiteInfo.setFiltered(false);
    dm.SiteInfo.close();
    CancelBtn->setEnabled(true);
    ProgressBar->hide();
    const std::string& backPath = reg_.MainFrm->mBackPath;
    // substr(0, 3) keeps the drive root of the backup path: "C:\Backup" gives "C:\Ziriviro" as the
    // second argument.
    DriveDefault->setText(q(backup::backupRootShown(backPath, backPath.substr(0, 3) + "Ziriviro")));
    DriveOther->setText("Another Location");
    // Set before the try, so that settings which cannot be read leave file E out instead of
    // keeping the answer of an earlier opening.
    mReadsE = false;
    try {
        if (backup::openSettings(dm)) {
            // The box is only ever checked here, not cleared: with FLAG_1 false it keeps the state
            // it had.
            if (data::FLAGNOTE::FLAG_1.get(dm.FlagNote)) StopBetweenBtn->setChecked(true);
            mReadsE = data::FLAGNOTE::FLAG_3.get(dm.FlagNote);
        }
    } catch (const std::exception&) {
        // A settings table that is missing or damaged is one of the things a restore mends: the window
        // opens as for settings that say nothing (the box as it was, the user-id file not read).
    }
    dm.FlagNote.close();
    setDriveIndex(1);
    // Called directly so that the captions and hints match the location just selected.
    DriveGroupClick();
}

void TRestoreFrm::FormClose() {
    ui::normalCursor();
    ProgressBar->hide();
}

void TRestoreFrm::DriveGroupClick() {
    if (driveIndex() == 0) {
        const QString hint = q(" will read from " + reg_.MainFrm->mBackPath + "...");
        DriveGroup->setToolTip(hint);
        ReadBtn->setToolTip(hint);
        ReadBtn->setText("Start Reading");
    } else {
        const QString hint = " will read from the device/location you select ...";
        DriveGroup->setToolTip(hint);
        ReadBtn->setToolTip(hint);
        ReadBtn->setText("Read from/Open");
    }
    ReadBtn->setFocus();
}

// Nothing is stored on a click. The box is read for each file during the checks and once more for
// the request.
void TRestoreFrm::StopBetweenBtnClick() { ReadBtn->setFocus(); }

void TRestoreFrm::CancelBtnClick() { Close(); }

void TRestoreFrm::tellNotice(const backup::SetFileCheck& check) {
    if (check.notice.empty()) return;
    ui::normalCursor();
    ui::showMessage(host(), check.notice, ui::kAppTitle, ui::MsgKind::Warning);
}

// Returns the letters of the files to restore, in set order, or nullopt when the person cancels at
// a missing file. A file passed over with Ignore is merely left out, so an empty list is still a
// result and not a cancel. A file that fails its check throws out of here to the handler in
// ReadBtnClick.
std::optional<std::vector<char>> TRestoreFrm::chooseAndCheckFiles(const std::string& folder) {
    TdmForm& dm = *reg_.dmForm;
    const std::string& licence = reg_.MainFrm->mOrgLic;
    const backup::LiveTables live = backup::liveTablesOf(dm);
    std::vector<char> letters;
    for (const backup::SetFile& f : backup::setFiles()) {
        // Z is dealt with after the loop, without questions. An entry placed after Z in setFiles()
        // would not be reached.
        if (f.letter == 'Z') break;
        if (f.letter == 'E' && !mReadsE) continue;
        const std::string name = backup::setFileName(licence, f.letter);
        if (StopBetweenBtn->isChecked()) {
            if (f.letter != 'S') ProgressBar->hide();
            ui::normalCursor();
            // Yes reads the file; Ignore leaves the table with its records.
            if (host().message(f.readQuestion, ui::kAppTitle, ui::MsgKind::Confirmation, ui::Buttons::YesIgnore) !=
                ui::Answer::Yes)
                continue;
        }
        // Retry searches the folder again, so the person can put the file in place while the
        // question is open; it repeats until the file is found or the person cancels.
        while (!paths::findFile(folder, name)) {
            ProgressBar->hide();
            ui::normalCursor();
            if (host().message(f.missingText, f.missingTitle, ui::MsgKind::Confirmation, ui::Buttons::RetryCancel) !=
                ui::Answer::Retry)
                return std::nullopt;
        }
        // A notice does not hold the file back: once it has been shown, the letter is added like
        // the others.
        tellNotice(backup::checkSetFile(dm.FromTo, folder, name, live(f.table)));
        letters.push_back(f.letter);
    }
    // File Z: read when the set has it, passed over silently when not.
    const std::string z = backup::setFileName(licence, 'Z');
    if (paths::findFile(folder, z)) {
        // The true refuses a file Z without a record, since the settings record is what is wanted
        // from it.
        tellNotice(backup::checkSetFile(dm.FromTo, folder, z, dm.FlagNote, true));
        letters.push_back('Z');
    }
    return letters;
}

// Counts by walking the filtered table, then removes the filter and closes it, so a caller that
// needs SiteInfo afterwards must open it again.
void TRestoreFrm::countActiveSites() {
    TdmForm& dm = *reg_.dmForm;
    session::MainWindow& main = *reg_.MainFrm;
    dm.mTestType = 1;
    dm.SiteInfo.open();
    dm.SiteInfo.setFiltered(true);
    int active = 0;
    for (dm.SiteInfo.first(); !dm.SiteInfo.eof(); dm.SiteInfo.next()) ++active;
    dm.SiteInfo.setFiltered(false);
    dm.SiteInfo.close();
    // The organization record counts once among the active records.
    const bool several = active - 1 >= 2;
    main.showAllocation(several);
}

void TRestoreFrm::ReadBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    session::MainWindow& main = *reg_.MainFrm;
    ProgressBar->setValue(2);

    // Tells the handler below how far the run got, and so whether it may say that nothing was
    // changed. It must be moved on just before applyRestore and again right after it succeeds.
    enum class Stage { Checking, Restoring, Restored } stage = Stage::Checking;
    std::optional<backup::Attachment> attached;
    try {
        attached = backup::attachChosen(location_, driveIndex() == 1, dm, main, host());
        if (!attached) return;
        dm.FlagNote.close();
        // A copy, so the path can still be used for showNetShare after the detach.
        const std::string folder = attached->folder();

        const std::optional<std::vector<char>> letters = chooseAndCheckFiles(folder);
        if (!letters) return;

        if (host().message(kConfirm, kConfirmTitle, ui::MsgKind::Confirmation, ui::Buttons::OkCancel) !=
            ui::Answer::Ok)
            return;

        backup::RestoreRequest request;
        request.setFolder = folder;
        request.licence = main.mOrgLic;
        request.letters = *letters;
        request.asideRoot = main.mBackPath;
        request.stamp = backup::timeStamp();
        request.otherLocation = attached->other();
        request.stopBetween = StopBetweenBtn->isChecked();

        ProgressBar->show();
        // Cancel closes the window, so it is disabled while the tables are being replaced.
        CancelBtn->setEnabled(false);
        stage = Stage::Restoring;
        const backup::RestoreReport report = backup::applyRestore(
            request, dm.FromTo, backup::liveTablesOf(dm), *files_,
            [this] { ProgressBar->setValue(std::min(ProgressBar->maximum(), ProgressBar->value() + 10)); });
        CancelBtn->setEnabled(true);
        lastAside_ = report.asideFolder;
        // Set before the recount, so that an error from here on is reported as coming after a
        // completed restore.
        stage = Stage::Restored;

        countActiveSites();
        // countActiveSites left the table closed; it is opened again without the filter and placed
        // on its first record.
        dm.SiteInfo.open();
        dm.SiteInfo.first();

        ProgressBar->hide();
        ui::normalCursor();
        attached->detach();
        backup::showNetShare(&main, folder);
        msg(kComplete, ui::MsgKind::Information);
        Close();
    } catch (const std::exception& e) {
        runEnded();
        std::string text;
        if (stage == Stage::Restored)
            text = "YOUR DATA FILES WERE RESTORED, BUT AFTERWARDS:\n\r" + backup::withoutClosingOk(e.what());
        else if (stage == Stage::Restoring)
            text = "THE RESTORE WAS NOT DONE.\n\r\r" + backup::withoutClosingOk(e.what());  // says what was put back
        else
            text = "THE RESTORE WAS NOT DONE.\n\r\r" + backup::withoutClosingOk(e.what()) +
                   "\n\r\rNOTHING WAS CHANGED.";
        msg(text + "\n\r\rCLICK 'OK' TO CONTINUE.", ui::MsgKind::Error);
    }
}
