#include "app/HeadFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Registry.h"
#include "app/ReportPageFrame.h"
#include "app/StartupRules.h"
#include "data/dmForm.h"

THeadFrm::THeadFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), dm_(*reg.dmForm) {
    FormCreate();
}

void THeadFrm::FormCreate() {
    setCaption(" HEADING FOR PRINTED REPORTS");
    Label1 = new QLabel(QStringLiteral("Your heading text (up to 36 characters)"), this);
    mHeading = new QLineEdit(this);
    mHeading->setMaxLength(36);
    mHeading->setMinimumWidth(mHeading->fontMetrics().horizontalAdvance(QString(38, QLatin1Char('W'))));
    OkBtn = new QPushButton(QStringLiteral("&Save"), this);
    CancelBtn = new QPushButton(QStringLiteral("&No Change"), this);
    OkBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    // Enter and "+" move on from the buttons as from the edit box.
    installNextFieldKeys(OkBtn);
    installNextFieldKeys(CancelBtn);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto* box = new QVBoxLayout(this);
    box->addWidget(Label1);
    box->addWidget(mHeading);
    box->addLayout(buttons);

    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void THeadFrm::FormActivate() {
    editing_ = false;
    dbf::Table& t = dm_.FlagNote;
    try {
        if (!t.active()) dm_.SafeOpenTable(t);
        t.first();
        if (t.isEmpty()) {
            mHeading->clear();
        } else {
            mHeading->setText(QString::fromStdString(t.field("HEADING").asString()));
            t.edit();
            editing_ = true;
        }
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
    }
    mHeading->setFocus();
}

void THeadFrm::OkBtnClick() {
    dbf::Table& t = dm_.FlagNote;
    if (!editing_) {
        msg("THE SETTINGS RECORD WAS NOT FOUND, SO THE HEADING WAS NOT SAVED.", ui::MsgKind::Error);
        return;
    }
    try {
        t.field("HEADING").setString(app::trimBlanks(mHeading->text().toStdString()));
        t.post();
        editing_ = false;
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
        return;
    }
    setModalResult(ui::mrOk);
}

void THeadFrm::CancelBtnClick() {
    if (editing_ && dm_.FlagNote.active()) dm_.FlagNote.cancel();
    editing_ = false;
    setModalResult(ui::mrCancel);
}

void THeadFrm::FormClose() {
    // Closing discards an edit that was not posted.
    dm_.FlagNote.close();
    editing_ = false;
}
