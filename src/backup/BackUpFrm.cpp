/*
 * Prepares the backup window at each opening and runs a backup when the start button is clicked. A
 * run marks the settings, attaches FromTo to the chosen folder, fills a request and a set of
 * callbacks, and hands them to writeBackupSet, which calls back into the window for its questions
 * and its progress. What a run stamps into the settings comes back at the next opening, where
 * FLAG_1 ticks the stop box. Failures are caught here and told in a message.
 */
#include "backup/BackUpFrm.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "backup/BackupSet.h"
#include "backup/SetFiles.h"
#include "backup/WindowSupport.h"
#include "platform/ui/Widgets.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"
#include "ui_BackUpFrm.h"

namespace {

const char* kLimitMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A NEW/CHANGED FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
const char* kComplete =
    "THE BACKUP OF THE DATA FILES IS COMPLETE.\n\r\r  DO YOU HAVE/NEED A SECOND COPY\n\r  IN ANOTHER PLACE YOU CAN "
    "TAKE AWAY\n\r  FROM THIS COMPUTER.\n\r\rCLICK 'OK' TO CONTINUE.";

backup::LocationConfig backupLocation() {
    return {"BACKUPC", {"OTHER", "OTHER1", "OTHER2", "OTHER3"}, true, "Backup to ...", kLimitMessage};
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TBackUpFrm::TBackUpFrm(session::Registry& reg, QWidget* parent)
    : SetWindow(reg, backupLocation(), parent), form_(std::make_unique<Ui::BackUpFrm>()) {
    form_->setupUi(this);
    // Has to follow setupUi, which creates the controls, and precede the use of CancelBtn below,
    // which this class does not assign itself.
    bindSetControls(*form_);
    WriteBtn = form_->WriteBtn;
    connect(WriteBtn, &QPushButton::clicked, this, [this] { WriteBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

// Defined here because the header only forward-declares Ui::BackUpFrm, and unique_ptr needs the
// complete type to delete it.
TBackUpFrm::~TBackUpFrm() = default;

void TBackUpFrm::FormCreate() {
    ui::applyBoldRule(this);
    // The bar shows in the place it keeps left of the buttons; the buttons are as wide as their
    // longest captions, so nothing moves when a run starts or the location changes.
    ProgressBar->hide();
    ui::keepPlace(ProgressBar);
    ui::fitTexts(WriteBtn, {"Start Writing", "Write to/Save"});
    ui::fitTexts(CancelBtn, {"&Cancel Backup", "E&xit"});
}

// The same window is opened again and again, so the caption, the disabled button and the bar left
// by an earlier run are reset here.
void TBackUpFrm::FormActivate() {
    CancelBtn->setEnabled(true);
    CancelBtn->setText("&Cancel Backup");
    ProgressBar->hide();
    DriveDefault->setText(q(backup::backupRootShown(reg_.MainFrm->mBackPath, "C:\\Ziriviro")));
    TdmForm& dm = *reg_.dmForm;
    // FLAG_1 is read only once the settings have opened. It can tick the box but not clear it, so
    // a box ticked earlier stays ticked.
    if (backup::openSettings(dm) && data::FLAGNOTE::FLAG_1.get(dm.FlagNote)) StopBetweenBtn->setChecked(true);
    dm.SiteInfo.setFiltered(false);
    dm.SiteInfo.open();
    dm.SiteInfo.first();
    DriveGroupClick();
}

void TBackUpFrm::DriveGroupClick() {
    if (driveIndex() == 0)
        DriveGroup->setToolTip(q(" will write to " + reg_.MainFrm->mBackPath + "..."));
    else
        WriteBtn->setText("Write to/Save");
    WriteBtn->setFocus();
}

void TBackUpFrm::CancelBtnClick() {
    ProgressBar->hide();
    Close();
}

void TBackUpFrm::WriteBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    session::MainWindow& main = *reg_.MainFrm;
    try {
        backup::markBackupStarted(dm.FlagNote);
    } catch (const std::exception& e) {
        msg("THE SETTINGS FILE COULD NOT BE READ:\n\r" + backup::withoutClosingOk(e.what()) +
                "\n\r\rCLICK 'OK' TO CONTINUE.",
            ui::MsgKind::Error);
        return;
    }
    ProgressBar->setValue(2);
    CancelBtn->setText("E&xit");

    // Declared before the try so that it still exists while the handlers below show their
    // messages.
    std::optional<backup::Attachment> attached;
    try {
        attached = backup::attachChosen(location_, driveIndex() == 1, dm, main, host());
        if (!attached) return;

        backup::BackupRequest request;
        request.folder = attached->folder();
        request.licence = main.mOrgLic;
        request.otherLocation = attached->other();
        request.stopBetween = StopBetweenBtn->isChecked();
        // Taken once, so the set's own settings, the live settings and the menu hint carry the
        // same day even when a run passes midnight.
        request.today = core::Date::today();

        backup::BackupPrompts prompts;
        // Asked at most once, about the first set file found in the folder and before anything is
        // written; any answer but OK cancels the run.
        prompts.confirmOverwrite = [this](const backup::SetFile& f) {
            return host().message(f.overwriteText, f.overwriteTitle, ui::MsgKind::Confirmation,
                                  ui::Buttons::OkCancel) == ui::Answer::Ok;
        };
        // Without this callback the writer writes every file unasked. A file declined here gets no
        // temporary file, so the commit neither moves nor replaces the old one.
        if (StopBetweenBtn->isChecked()) {
            // Yes writes the file; Ignore leaves the folder's file of that name as it is.
            prompts.writeFile = [this](const backup::SetFile& f) {
                ProgressBar->hide();
                ui::normalCursor();
                const bool write = host().message(f.writeQuestion, ui::kAppTitle, ui::MsgKind::Confirmation,
                                                  ui::Buttons::YesIgnore) == ui::Answer::Yes;
                if (f.letter != 'S') ProgressBar->show();
                return write;
            };
        }
        // Called before and after each file written. From a start of 2, thirteen files give 2 + 26
        // * 3 = 80, capped at the bar's maximum; declined files add nothing.
        prompts.step = [this](const backup::SetFile& f, bool copied) {
            std::size_t order = 0;  // 0 for S, 1 for D, 3 for R
            while (order < backup::setFiles().size() && backup::setFiles()[order].letter != f.letter) ++order;
            // The bar shows from file R on; from file D on the button is off while a file is copied.
            if (order >= 3) ProgressBar->show();
            // The step after Z leaves the button off; it is turned on again once writeBackupSet
            // returns.
            if (order >= 1) CancelBtn->setEnabled(copied && f.letter != 'Z');
            ProgressBar->setValue(std::min(ProgressBar->maximum(), ProgressBar->value() + 3));
        };

        const backup::BackupResult result = backup::writeBackupSet(request, dm.FromTo, backup::liveTablesOf(dm),
                                                                   prompts, *files_);
        CancelBtn->setEnabled(true);
        if (result.outcome == backup::BackupOutcome::Cancelled) {
            ProgressBar->hide();
            return;
        }
        backup::showNetShare(&main, request.folder);
        ProgressBar->hide();
        ui::normalCursor();
        main.setMenuHint("MenuFile", " The last Backup was " + request.today.toString());
        attached->detach();
        msg(kComplete, ui::MsgKind::Information);
    } catch (const backup::BackupError& e) {
        runEnded();
        std::string text = "THE BACKUP WAS NOT COMPLETED.\n\r\r" + backup::withoutClosingOk(e.what());
        // When only the stamping of the live settings fails, the new files are already in place,
        // so this sentence would be untrue.
        if (!e.setWritten()) text += "\n\r\rANY PREVIOUS BACKUP FILES IN THIS PLACE ARE AS THEY WERE.";
        msg(text + "\n\r\rCLICK 'OK' TO CONTINUE.", ui::MsgKind::Error);
    } catch (const std::exception& e) {
        runEnded();
        msg("THE BACKUP WAS NOT COMPLETED.\n\r\r" + backup::withoutClosingOk(e.what()) +
                "\n\r\rANY PREVIOUS BACKUP FILES IN THIS PLACE ARE AS THEY WERE.\n\r\rCLICK 'OK' TO CONTINUE.",
            ui::MsgKind::Error);
    }
}
