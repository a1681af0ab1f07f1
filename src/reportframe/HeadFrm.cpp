#include "reportframe/HeadFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "session/Registry.h"
#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/ui/Widgets.h"
#include "ui_HeadFrm.h"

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
    ui::setupEdit(mHeading, 36);
    mHeading->setMinimumWidth(mHeading->fontMetrics().horizontalAdvance(QString(38, QLatin1Char('W'))));
    // Enter and "+" move on from the buttons as from the edit box.
    installNextFieldKeys(OkBtn);
    installNextFieldKeys(CancelBtn);
}

void THeadFrm::FormActivate() {
    dbf::Table& t = dm_.FlagNote;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    hasRecord_ = !t.isEmpty();
    const std::string heading = hasRecord_ ? data::FLAGNOTE::HEADING.get(t) : std::string();
    ui::showStored(mHeading, heading, heading);
    mHeading->setFocus();
}

void THeadFrm::OkBtnClick() {
    dbf::Table& t = dm_.FlagNote;
    if (!hasRecord_) {
        msg("THE SETTINGS RECORD WAS NOT FOUND, SO THE HEADING WAS NOT SAVED.", ui::MsgKind::Error);
        return;
    }
    t.first();
    data::RecordEdit edit(t, data::RecordEdit::Edit);
    // A heading left as shown is written back as it was read (blanks before it kept); a typed one trimmed.
    const auto trimmed = [](const std::string& typed) { return std::optional(core::trimmed(typed)); };
    data::FLAGNOTE::HEADING.set(t, *ui::heldValue<std::string>(mHeading, trimmed));
    edit.post();
    setModalResult(ui::mrOk);
}

void THeadFrm::CancelBtnClick() {
    setModalResult(ui::mrCancel);
}

void THeadFrm::FormClose() {
    dm_.FlagNote.close();
}
