/*
 * Makes the edits, labels, boxes and buttons of the site windows, sizes them to their texts, and
 * carries the result of a field's exit check back into its window. Two validators act on text as
 * it changes, one capitalising it and one limiting its growth. setTextOf and the limiting
 * validator work as a pair through a flag, so a text set by the program has to go through
 * setTextOf to escape the limit. An event filter installed by onExit turns a loss of focus into a
 * call of the field's handler.
 */
#include "masterdata/SiteWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "data/dmForm.h"
#include "platform/ui/Form.h"

namespace masterdata {

namespace {

// Turns what is typed into capitals as it is typed.
class UpperValidator : public QValidator {
public:
    explicit UpperValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int&) const override {
        // The text is rewritten in place and always accepted, so a small letter is changed rather
        // than refused.
        input = input.toUpper();
        return Acceptable;
    }
};

// No more characters typed or pasted than the field's width; a text the window puts in (a percentage
// shown as "10.00" in a three-character field) is shown whole, and the person can still shorten it.
class TypedWidthValidator : public QValidator {
public:
    // lastLength_ starts at the edit's present length and follows every textChanged, so validate
    // can tell growing from shrinking.
    TypedWidthValidator(QLineEdit* edit, int width)
        : QValidator(edit), width_(width), lastLength_(int(edit->text().size())) {
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this](const QString& text) { lastLength_ = int(text.size()); });
    }
    State validate(QString& input, int&) const override {
        // Refuses only a text that is both over the width and longer than the one before. With
        // width 3 and "10.00" shown, deleting to "10.0" passes (4 is over 3 but not over 5), while
        // typing a digit after that is Invalid (5 is over both 3 and 4).
        if (!programmatic_ && input.size() > width_ && input.size() > lastLength_) return Invalid;
        return Acceptable;
    }
    // Set while the window itself puts a text in.
    bool programmatic_ = false;

private:
    int width_;
    int lastLength_;
};

// Calls the handler from FocusOut, before the edit handles that event itself, and never swallows
// an event. unlessTo_ may be null, which means no exception; it is only compared, never
// dereferenced.
class ExitFilter : public QObject {
public:
    ExitFilter(QObject* parent, QWidget* unlessTo, std::function<void()> handler)
        : QObject(parent), unlessTo_(unlessTo), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus has not gone to another field in these cases: the window was deactivated, or a
        // popup or the menu bar took over for a while.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            return false;
        // Qt has already switched focusWidget() to the new widget when FocusOut arrives, so this
        // sees where the focus is going.
        if (unlessTo_ && QApplication::focusWidget() == unlessTo_) return false;
        handler_();
        return false;
    }

private:
    QWidget* unlessTo_;
    std::function<void()> handler_;
};

}  // namespace

void onExit(QWidget* edit, QWidget* unlessTo, std::function<void()> handler) {
    // The edit owns the filter, so the handler lives as long as the edit. Each call adds another
    // filter, and a second call does not replace the first handler.
    edit->installEventFilter(new ExitFilter(edit, unlessTo, std::move(handler)));
}

// Scales the average width of the 36 sample characters and rounds up. If the sample is 290 pixels
// wide and chars is 10, (290 * 11 + 35) / 36 gives 89, and 8 more make 97.
int editWidthFor(const QWidget* edit, int chars) {
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const int perSample = edit->fontMetrics().horizontalAdvance(sample);
    // The frame and the text margins of a line edit take about a character's width besides.
    return (perSample * (chars + 1) + int(sample.size()) - 1) / int(sample.size()) + 8;
}

void fitChars(QLineEdit* edit, int chars) { edit->setMinimumWidth(editWidthFor(edit, chars)); }

// The minimum width is worked out once from the font the edit has here, so a font set later does
// not change it.
QLineEdit* makeEdit(QWidget* parent, int maxLength, bool upper) {
    auto* e = new QLineEdit(parent);
    if (maxLength > 0) {
        e->setMaxLength(maxLength);
        fitChars(e, std::min(maxLength, 32));
    }
    if (upper) e->setValidator(new UpperValidator(e));
    return e;
}

QLineEdit* makeRateEdit(QWidget* parent, int typedWidth) {
    auto* e = new QLineEdit(parent);
    // A validator is used instead of setMaxLength, which would also cut off the longer texts set
    // by the program.
    e->setValidator(new TypedWidthValidator(e, typedWidth));
    return e;
}

QLabel* makeLabel(QWidget* parent, const std::string& text) {
    return new QLabel(QString::fromStdString(text), parent);
}

QCheckBox* makeBox(QWidget* parent, const std::string& text) {
    return new QCheckBox(QString::fromStdString(text), parent);
}

QPushButton* makeButton(QWidget* parent, const std::string& text, const std::string& hint) {
    auto* b = new QPushButton(QString::fromStdString(text), parent);
    // Keeps Enter in a dialog's field from pressing this button as an auto-default one.
    b->setAutoDefault(false);
    if (!hint.empty()) b->setToolTip(QString::fromStdString(hint));
    return b;
}

std::string textOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void setTextOf(QLineEdit* edit, const std::string& text) {
    // The cast gives null for an edit with another validator or none, and the text is then simply
    // set. The const_cast is needed because validator() returns a pointer to const.
    auto* v = const_cast<TypedWidthValidator*>(dynamic_cast<const TypedWidthValidator*>(edit->validator()));
    if (v) v->programmatic_ = true;
    edit->setText(QString::fromStdString(text));
    if (v) v->programmatic_ = false;
}

// The focus is moved last, after the text and the messages. A result that asks for neither Stay
// nor Save leaves the focus where it went.
void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result,
                    core::Amount& value) {
    value = result.value;
    setTextOf(edit, result.text);
    for (const auto& m : result.messages) form.msg(m);
    if (result.focus == Focus::Stay) edit->setFocus();
    if (result.focus == Focus::Save) saveButton->setFocus();
}

void showIf(QWidget* widget, bool shown) { widget->setHidden(!shown); }

void keepPlace(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Tries each text in the label itself, so font and margins count, then puts the shown text back.
void fitTexts(QLabel* label, std::initializer_list<const char*> texts) {
    const QString shown = label->text();
    int widest = 0;
    for (const char* text : texts) {
        label->setText(QString::fromUtf8(text));
        widest = std::max(widest, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(widest);
}

void wrapInColumn(QLabel* label) {
    label->setWordWrap(true);
    // Read after setWordWrap, which marks the policy as height-for-width; an older copy written
    // back would lose that mark.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The label must already wrap, as wrapInColumn arranges, or the width has no effect on the height
// measured.
void fitWrappedTexts(QLabel* label, int width, std::initializer_list<const char*> texts) {
    const QString shown = label->text();
    int tallest = 0;
    for (const char* text : texts) {
        label->setText(QString::fromUtf8(text));
        tallest = std::max(tallest, label->heightForWidth(width));
    }
    label->setText(shown);
    label->setMinimumHeight(tallest);
}

bool openSitesAtFirst(ui::Form& form, TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    try {
        // Done before the active() test so that a table already open loses its filter too, and
        // first() then lands on the first of all records.
        t.setFiltered(false);
        if (!t.active()) dm.SafeOpenTable(t);
        t.first();
        return true;
    } catch (const dbf::Error& e) {
        form.msg(e.what(), ui::MsgKind::Error);
        form.setModalResult(ui::mrCancel);
        return false;
    }
}

}  // namespace masterdata
