/*
 * Edits the two printing offsets held in the first settings record. Activation loads them into the
 * boxes, the step buttons rewrite only the box text, and saving parses both boxes before it
 * touches the table. The table stays open after a save, and FormClose closes it.
 */
#include "reportframe/PrtSpaceFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <charconv>

#include "session/Registry.h"
#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "ui_PrtSpaceFrm.h"

namespace app {

std::optional<int> parseOffset(const std::string& text) {
    const std::string t = core::trimmed(text);
    if (t.empty()) return std::nullopt;
    const char* b = t.data();
    const char* e = b + t.size();
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over here.
    if (*b == '+') ++b;  // "+3" is a whole number too
    int v = 0;
    const auto [end, ec] = std::from_chars(b, e, v);
    // Requiring end to reach e rejects "3.5" and "3x", where from_chars stops after the 3; a
    // number too large for int is rejected through ec.
    if (ec != std::errc() || end != e || v < kMinOffset || v > kMaxOffset) return std::nullopt;
    return v;
}

int stepOffset(const std::string& text, int step) {
    const std::string t = core::trimmed(text);
    int v = 0;
    // A partial match such as "3x" has already stored 3 in v, so v is set back to 0 before the
    // step.
    if (const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        ec != std::errc() || end != t.data() + t.size())
        v = 0;
    // The value is clamped before the step as well: "40" with step -1 gives 12 - 1 = 11, where a
    // single clamp afterwards would give 12. The outer clamp keeps 12 + 1 at 12.
    return std::clamp(std::clamp(v, kMinOffset, kMaxOffset) + step, kMinOffset, kMaxOffset);
}

}  // namespace app

// Dereferences reg.dmForm at once, so the data module must exist first. FormCreate runs last
// because it uses the widget pointers copied from form_.
TPrtSpaceFrm::TPrtSpaceFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::PrtSpaceFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    UpDnEdit = form_->UpDnEdit;
    LtRtEdit = form_->LtRtEdit;
    UpDnUp = form_->UpDnUp;
    UpDnDown = form_->UpDnDown;
    LtRtUp = form_->LtRtUp;
    LtRtDown = form_->LtRtDown;
    ExitBtn = form_->ExitBtn;
    SaveBtn = form_->SaveBtn;
    OkSaved = form_->OkSaved;
    connect(UpDnUp, &QToolButton::clicked, this, [this] { UpDnBtnChanging(UpDnEdit, +1); });
    connect(UpDnDown, &QToolButton::clicked, this, [this] { UpDnBtnChanging(UpDnEdit, -1); });
    connect(LtRtUp, &QToolButton::clicked, this, [this] { UpDnBtnChanging(LtRtEdit, +1); });
    connect(LtRtDown, &QToolButton::clicked, this, [this] { UpDnBtnChanging(LtRtEdit, -1); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

// Defined here, where ui_PrtSpaceFrm.h makes Ui::PrtSpaceFrm complete, as unique_ptr needs to
// delete it.
TPrtSpaceFrm::~TPrtSpaceFrm() = default;

void TPrtSpaceFrm::FormCreate() {
    ui::applyBoldRule(this);
    // The value boxes are as wide as the widest value, in the window's font.
    for (QLineEdit* e : {UpDnEdit, LtRtEdit}) {
        ui::setupCountEdit(e, 4);
        e->setFixedWidth(ui::editWidthFor(e, 3));
    }
    OkSaved->hide();
    // Its space stays beside the buttons while hidden, so showing it changes nothing else.
    ui::keepPlace(OkSaved);
}

void TPrtSpaceFrm::FormActivate() {
    OkSaved->hide();
    dbf::Table& t = dm_.FlagNote;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    // An empty table has no record to read, so both boxes then show 0.
    const bool has = !t.isEmpty();
    UpDnEdit->setText(QString::number(has ? data::FLAGNOTE::PRT_UPDN.get(t) : 0));
    LtRtEdit->setText(QString::number(has ? data::FLAGNOTE::PRT_LTRT.get(t) : 0));
    UpDnEdit->setFocus();
}

void TPrtSpaceFrm::UpDnBtnChanging(QLineEdit* box, int step) {
    OkSaved->hide();
    box->setText(QString::number(app::stepOffset(box->text().toStdString(), step)));
}

void TPrtSpaceFrm::SaveBtnClick() {
    struct Box {
        QLineEdit* edit;
        const char* name;
    };
    // Filled in the order of the list below, so index 0 is PRT_UPDN and 1 is PRT_LTRT; a change of
    // that order must be matched in the set calls.
    int values[2] = {0, 0};
    int i = 0;
    for (const Box& b : {Box{UpDnEdit, "Up(-)/Down (+)"}, Box{LtRtEdit, "Left(-)/Right(+)"}}) {
        const std::optional<int> v = app::parseOffset(b.edit->text().toStdString());
        if (!v) {
            OkSaved->hide();
            msg("THE " + std::string(b.name) + " VALUE \"" + b.edit->text().toStdString() +
                    "\" IS NOT A WHOLE NUMBER FROM -12 TO 12.\n\rNOTHING WAS SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
                ui::MsgKind::Warning);
            ui::backToField(b.edit);
            b.edit->selectAll();
            return;
        }
        values[i++] = *v;
    }
    dbf::Table& t = dm_.FlagNote;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    if (t.isEmpty()) {
        msg("THE SETTINGS RECORD WAS NOT FOUND, SO NOTHING WAS SAVED.", ui::MsgKind::Error);
        return;
    }
    data::RecordEdit edit(t, data::RecordEdit::Edit);
    data::FLAGNOTE::PRT_UPDN.set(t, values[0]);
    data::FLAGNOTE::PRT_LTRT.set(t, values[1]);
    edit.post();
    OkSaved->show();
}

void TPrtSpaceFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

void TPrtSpaceFrm::FormClose() { dm_.FlagNote.close(); }
