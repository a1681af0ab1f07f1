/*
 * Lets the person shift printed reports by small steps and keeps the two offsets in the first
 * record of FlagNote. FormActivate loads PRT_UPDN and PRT_LTRT into the edit boxes, the arrows
 * change the text through stepOffset, and nothing reaches the table until SaveBtnClick has passed
 * both texts through parseOffset. Stepping is lenient and turns bad text into a number, while
 * saving is strict and refuses it. The table is opened on demand and closed in FormClose.
 */
#include "app/PrtSpaceFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "session/Registry.h"
#include "app/ReportPageFrame.h"
#include "app/StartupRules.h"
#include "data/dmForm.h"

namespace app {

// Gives nullopt for blank text, for anything but a whole number, and for a number outside
// kMinOffset to kMaxOffset, so the caller can tell a bad entry from a real 0.
std::optional<int> parseOffset(const std::string& text) {
    const std::string t = trimBlanks(text);
    if (t.empty()) return std::nullopt;
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over first. A lone
    // "+" leaves nothing to read and is refused.
    if (*b == '+') ++b;  // "+3" is a whole number too
    int v = 0;
    const auto [end, ec] = std::from_chars(b, e, v);
    // The test of end refuses trailing characters: "3x" reads as 3 but stops before the x.
    if (ec != std::errc() || end != e || v < kMinOffset || v > kMaxOffset) return std::nullopt;
    return v;
}

int stepOffset(const std::string& text, int step) {
    const std::string t = trimBlanks(text);
    int v = 0;
    if (const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        ec != std::errc() || end != t.data() + t.size())
        v = 0;
    // The inner clamp brings a typed number into range before the step. With limits of -12 and 12,
    // 99 stepped by -1 becomes 12 and then 11; without it, 98 would be cut to 12. The outer clamp
    // stops a step past either limit.
    return std::clamp(std::clamp(v, kMinOffset, kMaxOffset) + step, kMinOffset, kMaxOffset);
}

}  // namespace app

namespace {

QToolButton* arrow(QWidget* parent, Qt::ArrowType type) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    // Holding the arrow down repeats clicked, so each repeat moves the value by one more step.
    b->setAutoRepeat(true);
    return b;
}

}  // namespace

// Dereferences reg.dmForm at once, so the data module must be in the registry before this window
// is constructed.
TPrtSpaceFrm::TPrtSpaceFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), dm_(*reg.dmForm) {
    FormCreate();
}

void TPrtSpaceFrm::FormCreate() {
    setCaption(" PRINTER SPACING");
    auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    UpDnEdit = new QLineEdit(this);
    LtRtEdit = new QLineEdit(this);
    for (QLineEdit* e : {UpDnEdit, LtRtEdit}) {
        e->setMaxLength(4);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
        e->setAlignment(Qt::AlignRight);
    }
    UpDnUp = arrow(this, Qt::UpArrow);
    UpDnDown = arrow(this, Qt::DownArrow);
    LtRtUp = arrow(this, Qt::UpArrow);
    LtRtDown = arrow(this, Qt::DownArrow);
    ExitBtn = new QPushButton(QStringLiteral("E&xit"), this);
    SaveBtn = new QPushButton(QStringLiteral("&Save"), this);
    // Keeps Enter in an edit box from pressing one of the buttons.
    ExitBtn->setAutoDefault(false);
    SaveBtn->setAutoDefault(false);
    OkSaved = label("ok Saved");
    OkSaved->hide();
    {
        // Its space stays beside the buttons while hidden, so showing it changes nothing else.
        QSizePolicy policy = OkSaved->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        OkSaved->setSizePolicy(policy);
    }

    auto* box = new QVBoxLayout(this);
    box->addWidget(label("To move printed reports either"));
    box->addWidget(label("left or right, up or down from "));
    box->addWidget(label("the standard alignment."));
    box->addSpacing(8);  // the settings below stand apart from the explanation
    box->addWidget(label("Current Settings"));
    auto* grid = new QGridLayout;
    auto stepper = [](QToolButton* up, QToolButton* down) {
        auto* v = new QVBoxLayout;
        v->setSpacing(0);
        v->addWidget(up);
        v->addWidget(down);
        return v;
    };
    grid->addWidget(label("Up(-)/Down (+)"), 0, 0);
    grid->addWidget(UpDnEdit, 0, 1);
    grid->addLayout(stepper(UpDnUp, UpDnDown), 0, 2);
    grid->addWidget(label("by quarter lines"), 0, 3);
    grid->addWidget(label("Left(-)/Right(+)"), 1, 0);
    grid->addWidget(LtRtEdit, 1, 1);
    grid->addLayout(stepper(LtRtUp, LtRtDown), 1, 2);
    grid->addWidget(label("by half characters"), 1, 3);
    box->addLayout(grid);
    box->addWidget(label("Be sure to test by printing a report."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ExitBtn);
    buttons->addWidget(SaveBtn);
    buttons->addWidget(OkSaved);
    buttons->addStretch();
    box->addLayout(buttons);

    // The up arrow raises the number, which by the label's signs moves the print down.
    connect(UpDnUp, &QToolButton::clicked, this, [this] { UpDnBtnChanging(UpDnEdit, +1); });
    connect(UpDnDown, &QToolButton::clicked, this, [this] { UpDnBtnChanging(UpDnEdit, -1); });
    connect(LtRtUp, &QToolButton::clicked, this, [this] { UpDnBtnChanging(LtRtEdit, +1); });
    connect(LtRtDown, &QToolButton::clicked, this, [this] { UpDnBtnChanging(LtRtEdit, -1); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TPrtSpaceFrm::FormActivate() {
    OkSaved->hide();
    dbf::Table& t = dm_.FlagNote;
    try {
        if (!t.active()) dm_.SafeOpenTable(t);
        t.first();
        // An empty table shows 0 in both boxes, meaning no shift.
        const bool has = !t.isEmpty();
        UpDnEdit->setText(QString::number(has ? t.field("PRT_UPDN").asInteger() : 0));
        LtRtEdit->setText(QString::number(has ? t.field("PRT_LTRT").asInteger() : 0));
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
    }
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
    // Filled in the order of the loop below: values[0] is up/down and values[1] is left/right.
    // Both are checked before the table is touched, so a bad second box cannot leave the first one
    // saved alone.
    int values[2] = {0, 0};
    int i = 0;
    for (const Box& b : {Box{UpDnEdit, "Up(-)/Down (+)"}, Box{LtRtEdit, "Left(-)/Right(+)"}}) {
        const std::optional<int> v = app::parseOffset(b.edit->text().toStdString());
        if (!v) {
            OkSaved->hide();
            // The limits are written out in this text and have to be kept in step with kMinOffset
            // and kMaxOffset.
            msg("THE " + std::string(b.name) + " VALUE \"" + b.edit->text().toStdString() +
                    "\" IS NOT A WHOLE NUMBER FROM -12 TO 12.\n\rNOTHING WAS SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
                ui::MsgKind::Warning);
            b.edit->setFocus();
            b.edit->selectAll();
            return;
        }
        values[i++] = *v;
    }
    dbf::Table& t = dm_.FlagNote;
    try {
        if (!t.active()) dm_.SafeOpenTable(t);
        t.first();
        if (t.isEmpty()) {
            msg("THE SETTINGS RECORD WAS NOT FOUND, SO NOTHING WAS SAVED.", ui::MsgKind::Error);
            return;
        }
        t.edit();
        t.field("PRT_UPDN").setInteger(values[0]);
        t.field("PRT_LTRT").setInteger(values[1]);
        t.post();
    } catch (const dbf::Error& e) {
        // A failure between edit() and post() leaves the record in edit, so the change is dropped.
        // In Browse nothing is pending.
        if (t.active() && t.state() != dbf::State::Browse) t.cancel();
        msg(e.what(), ui::MsgKind::Error);
        return;
    }
    OkSaved->show();
}

void TPrtSpaceFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

// Closes the table even if it was already open when the window was activated.
void TPrtSpaceFrm::FormClose() { dm_.FlagNote.close(); }
