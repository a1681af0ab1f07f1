#include "backup/BackUpFrm.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MainFrm.h"
#include "app/Registry.h"
#include "backup/BackupSet.h"
#include "backup/SetFiles.h"
#include "backup/WindowSupport.h"
#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"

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

TBackUpFrm::TBackUpFrm(app::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), location_(backupLocation(), locationState_) {
    setObjectName("BackUpFrm");
    setCaption("  BACKUP DATE FILES");

    auto* layout = new QVBoxLayout(this);
    DriveGroup = new QGroupBox(" Write to", this);
    auto* groupLayout = new QVBoxLayout(DriveGroup);
    DriveDefault = new QRadioButton("C:\\Ziriviro", DriveGroup);
    DriveOther = new QRadioButton("Another Location", DriveGroup);
    groupLayout->addWidget(DriveDefault);
    groupLayout->addWidget(DriveOther);
    DriveDefault->setChecked(true);
    layout->addWidget(DriveGroup);

    StopBetweenBtn = new QCheckBox("Stop before/between writing files", this);
    StopBetweenBtn->setToolTip("when writing 2 or more disks ...");
    layout->addWidget(StopBetweenBtn);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 84);
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();
    layout->addWidget(ProgressBar);

    auto* buttons = new QHBoxLayout;
    WriteBtn = new QPushButton("Start Writing", this);
    WriteBtn->setToolTip(" with the drive ready ...");
    CancelBtn = new QPushButton("&Cancel Backup", this);
    buttons->addWidget(WriteBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(DriveDefault, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
    connect(DriveOther, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
    connect(WriteBtn, &QPushButton::clicked, this, [this] { WriteBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

TBackUpFrm::~TBackUpFrm() = default;

int TBackUpFrm::driveIndex() const { return DriveOther->isChecked() ? 1 : 0; }

void TBackUpFrm::setDriveIndex(int index) { (index == 1 ? DriveOther : DriveDefault)->setChecked(true); }

void TBackUpFrm::FormActivate() {
    CancelBtn->setEnabled(true);
    CancelBtn->setText("&Cancel Backup");
    ProgressBar->hide();
    TdmForm& dm = *reg_.dmForm;
    if (backup::openSettings(dm) && dm.FlagNote.field("FLAG_1").asBoolean()) StopBetweenBtn->setChecked(true);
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
    TMainFrm& main = *reg_.MainFrm;
    try {
        backup::markBackupStarted(dm.FlagNote);
    } catch (const std::exception& e) {
        msg("THE SETTINGS FILE COULD NOT BE READ:\n\r" + std::string(e.what()) + "\n\r\rCLICK 'OK' TO CONTINUE.",
            ui::MsgKind::Error);
        return;
    }
    ProgressBar->setValue(2);
    CancelBtn->setText("E&xit");

    std::optional<backup::Attachment> attached;
    try {
        if (driveIndex() == 0) {
            attached.emplace(location_.attachDefault(dm.FromTo, *dm.aliases, main.mBackPath));
        } else {
            std::string initial = main.mBackPath;
            if (backup::openSettings(dm) && !dm.FlagNote.field("OTHERDIR").asString().empty())
                initial = dm.FlagNote.field("OTHERDIR").asString();
            attached = location_.attachOther(host(), dm.FromTo, *dm.aliases, initial, "B" + main.mOrgLic + "S");
            if (!attached) {
                backup::normalCursor();
                return;
            }
        }

        backup::BackupRequest request;
        request.folder = attached->folder();
        request.licence = main.mOrgLic;
        request.otherLocation = attached->other();
        request.stopBetween = StopBetweenBtn->isChecked();
        request.today = core::Date::today();

        backup::BackupPrompts prompts;
        prompts.confirmOverwrite = [this](const backup::SetFile& f) {
            return host().message(f.overwriteText, f.overwriteTitle, ui::MsgKind::Confirmation,
                                  ui::Buttons::OkCancel) == ui::Answer::Ok;
        };
        if (StopBetweenBtn->isChecked()) {
            // Yes writes the file; No stands for Ignore: the folder's file of that name stays.
            prompts.writeFile = [this](const backup::SetFile& f) {
                ProgressBar->hide();
                backup::normalCursor();
                const bool write = host().message(f.writeQuestion, ui::kAppTitle, ui::MsgKind::Confirmation,
                                                  ui::Buttons::YesNo) == ui::Answer::Yes;
                if (f.letter != 'S') ProgressBar->show();
                return write;
            };
        }
        prompts.step = [this] {
            ProgressBar->show();
            CancelBtn->setEnabled(false);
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
        backup::normalCursor();
        if (QAction* fileMenu = main.menuItem("MenuFile"))
            fileMenu->setStatusTip(q(" The last Backup was " + request.today.toString()));
        attached->detach();
        msg(kComplete, ui::MsgKind::Information);
    } catch (const backup::BackupError& e) {
        CancelBtn->setEnabled(true);
        ProgressBar->hide();
        backup::normalCursor();
        std::string text = "THE BACKUP WAS NOT COMPLETED.\n\r\r" + std::string(e.what());
        if (!e.setWritten()) text += "\n\r\rANY PREVIOUS BACKUP FILES IN THIS PLACE ARE AS THEY WERE.";
        msg(text + "\n\r\rCLICK 'OK' TO CONTINUE.", ui::MsgKind::Error);
    } catch (const std::exception& e) {
        CancelBtn->setEnabled(true);
        ProgressBar->hide();
        backup::normalCursor();
        msg("THE BACKUP WAS NOT COMPLETED.\n\r\r" + std::string(e.what()) +
                "\n\r\rANY PREVIOUS BACKUP FILES IN THIS PLACE ARE AS THEY WERE.\n\r\rCLICK 'OK' TO CONTINUE.",
            ui::MsgKind::Error);
    }
}
