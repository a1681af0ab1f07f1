#include "backup/EmailFrm.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "backup/BackUpFrm.h"
#include "backup/WindowSupport.h"
#include "ui_EmailFrm.h"

#include <algorithm>

TEmailFrm::TEmailFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EmailFrm>()), reg_(reg) {
    form_->setupUi(this);
    TheNote = form_->TheNote;
    BackupBtn = form_->BackupBtn;
    CancelBtn = form_->CancelBtn;
    connect(BackupBtn, &QPushButton::clicked, this, [this] { BackupBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TEmailFrm::~TEmailFrm() = default;

void TEmailFrm::FormCreate() {
    ui::applyBoldRule(this);
    // Wide enough for the note's longest fixed line; a long folder name wraps.
    const int longestLine = TheNote->fontMetrics().horizontalAdvance("TO SEND THE BACKUP FILES, CREATE AN e-MAIL");
    TheNote->setFixedWidth(longestLine * 3 / 2);
}

// The drive's Ziriviro folder, named by the drive: the first two characters of the backup folder.
static std::string ziriviroShown(const std::string& backPath) {
    return backup::backupRootShown(backPath, backPath.substr(0, 2) + "\\ZIRIVIRO");
}

std::string TEmailFrm::noteText(const std::string& backPath) {
    return "AFTER A BACKUP TO " + ziriviroShown(backPath) + " THE" + "\n\r" + "FILES ARE IN " + backPath + "." +
           "\n\r\r" + "THERE ARE 13 INDIVIDUAL FILES." + "\n\r\r" + "TO SEND THE BACKUP FILES, CREATE AN e-MAIL" +
           "\n\r" + "MESSAGE AND ATTACH THE FILES." + "\n\r\r" + "IF YOU WOULD LIKE HELP, CALL ZIRIVIRO.";
}

void TEmailFrm::FormActivate() {
    const std::string& backPath = reg_.MainFrm->mBackPath;
    TheNote->setText(QString::fromStdString(ui::normalizeLineBreaks(noteText(backPath))));
    // A long backup folder wraps onto more lines: the note takes the height of all of them.
    TheNote->setMinimumHeight(TheNote->heightForWidth(TheNote->width()));
    setButtonText(QString::fromStdString(ziriviroShown(backPath)));
    BackupBtn->setToolTip(QString::fromStdString(" WILL WRITE TO " + backPath + " ..."));
    adjustSize();
}

void TEmailFrm::setButtonText(const QString& folder) {
    // The buttons' row is as wide as the note, so the window keeps the size it opened with and stays on
    // the screen: a folder too long for the row keeps its two ends and loses its middle ("..."), the
    // note above naming it whole. "BACKUP TO " is always shown.
    const QString lead = QStringLiteral("BACKUP TO ");
    const QFontMetrics metrics = BackupBtn->fontMetrics();
    BackupBtn->setText(lead);
    const int frame = BackupBtn->sizeHint().width() - metrics.horizontalAdvance(lead);
    const int room = TheNote->minimumWidth() - form_->buttons->spacing() - CancelBtn->sizeHint().width() - frame -
                     metrics.horizontalAdvance(lead);
    QString shown = metrics.elidedText(folder, Qt::ElideMiddle, std::max(room, 0));
    // A "&" of the folder's name is shown as it is, not taken as the button's key.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    BackupBtn->setText(lead + shown);
}

void TEmailFrm::BackupBtnClick() {
    if (reg_.BackUpFrm) reg_.BackUpFrm->ShowModal();
}

void TEmailFrm::CancelBtnClick() { Close(); }
