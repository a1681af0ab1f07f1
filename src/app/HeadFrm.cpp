/*
 * Edits the HEADING field in the first record of FlagNote. FormActivate puts that record into edit
 * mode and it stays so while the window is up; OkBtnClick posts it, CancelBtnClick cancels it and
 * FormClose closes the table. editing_ tells these methods whether an edit is open.
 */
#include "app/HeadFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "session/Registry.h"
#include "app/ReportPageFrame.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "ui_HeadFrm.h"

// The data module is dereferenced here, so reg.dmForm must be set before this window is created.
THeadFrm::THeadFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::HeadFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Label1 = form_->Label1;
    mHeading = form_->mHeading;
    OkBtn = form_->OkBtn;
    CancelBtn = form_->CancelBtn;
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

THeadFrm::~THeadFrm() = default;

void THeadFrm::FormCreate() {
    ui::applyBoldRule(this);
    // Wide enough for the whole heading in the window's font.
    mHeading->setMinimumWidth(mHeading->fontMetrics().horizontalAdvance(QString(38, QLatin1Char('W'))));
    // Enter and "+" move on from the buttons as from the edit box.
    installNextFieldKeys(OkBtn);
    installNextFieldKeys(CancelBtn);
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
            // Set after edit() has succeeded: an empty table or a table error leaves it false, and
            // OK then refuses to save.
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
        t.field("HEADING").setString(core::trimmed(mHeading->text().toStdString()));
        t.post();
        // A post that throws skips this line, so the window stays open with its edit and OK or
        // Cancel can still be used.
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

// Closes FlagNote even when it was already open before FormActivate, so other users of the table
// must open it again.
void THeadFrm::FormClose() {
    // Closing discards an edit that was not posted.
    dm_.FlagNote.close();
    editing_ = false;
}
