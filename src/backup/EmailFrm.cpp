#include "backup/EmailFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainFrm.h"
#include "app/Registry.h"
#include "backup/BackUpFrm.h"

TEmailFrm::TEmailFrm(app::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), reg_(reg) {
    setObjectName("EmailFrm");
    setCaption(" E-MAIL BACKUP FILES ...");
    auto* layout = new QVBoxLayout(this);
    TheNote = new QLabel(this);
    TheNote->setWordWrap(true);
    layout->addWidget(TheNote);
    auto* buttons = new QHBoxLayout;
    BackupBtn = new QPushButton(this);
    CancelBtn = new QPushButton("E&xit", this);
    buttons->addWidget(BackupBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(BackupBtn, &QPushButton::clicked, this, [this] { BackupBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

TEmailFrm::~TEmailFrm() = default;

std::string TEmailFrm::noteText(const std::string& backPath) {
    const std::string drive = backPath.substr(0, 2);
    return "AFTER A BACKUP TO " + drive + "\\ZIRIVIRO THE" + "\n\r" + "FILES ARE IN " + backPath + "." + "\n\r\r" +
           "THERE ARE 13 INDIVIDUAL FILES." + "\n\r\r" + "TO SEND THE BACKUP FILES, CREATE AN e-MAIL" + "\n\r" +
           "MESSAGE AND ATTACH THE FILES." + "\n\r\r" + "IF YOU WOULD LIKE HELP, CALL ZIRIVIRO.";
}

void TEmailFrm::FormActivate() {
    const std::string& backPath = reg_.MainFrm->mBackPath;
    const std::string drive = backPath.substr(0, 2);
    TheNote->setText(QString::fromStdString(ui::normalizeLineBreaks(noteText(backPath))));
    BackupBtn->setText(QString::fromStdString("BACKUP TO " + drive + "\\ZIRIVIRO"));
    BackupBtn->setToolTip(QString::fromStdString(" WILL WRITE TO " + backPath + " ..."));
}

void TEmailFrm::BackupBtnClick() {
    if (reg_.BackUpFrm) reg_.BackUpFrm->ShowModal();
}

void TEmailFrm::CancelBtnClick() { Close(); }
