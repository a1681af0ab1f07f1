#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/dbf/Dbf.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Fields.h"

namespace ui {

namespace {

constexpr const char* kNextFieldProperty = "tavrinoNextFieldKeys";
constexpr const char* kDateStepProperty = "tavrinoDateStepKeys";
constexpr const char* kSelectOnFocusProperty = "tavrinoSelectOnFocus";

// Enter and "+" in an edit field: the key is swallowed and the focus moves on.
class NextFieldFilter : public QObject {
public:
    explicit NextFieldFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Plus) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        // A spin box's inner line edit moves on from the spin box itself.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) widget = spin;
        focusNextField(widget);
        return true;
    }
};

// A field the program puts the focus in shows its text selected, as when the person tabs into it: what
// is typed next replaces the text, instead of being added to it or refused by a full field (the open
// date of a deal just found). The window getting the activation back leaves the selection as it was.
class SelectOnProgramFocus : public QObject {
public:
    explicit SelectOnProgramFocus(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason)
            return false;
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched))
            spin->selectAll();
        return false;
    }
};

// "+" or "=" steps up, "-" down; the key is swallowed.
class StepKeysFilter : public QObject {
public:
    StepKeysFilter(QObject* parent, std::function<void(int)> step) : QObject(parent), step_(std::move(step)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Plus || k == Qt::Key_Equal)
            step_(+1);
        else if (k == Qt::Key_Minus)
            step_(-1);
        else
            return false;
        return true;
    }

private:
    std::function<void(int)> step_;
};

// Enter presses a button; the key is swallowed.
class EnterPressesFilter : public QObject {
public:
    EnterPressesFilter(QObject* parent, QAbstractButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        if (button_->isEnabled()) button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

// Each time the window shows, its title and plain labels show their captions as buttons do ("&&" as
// one "&").
class CaptionsOnShow : public QObject {
public:
    explicit CaptionsOnShow(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) showCaptions(window_);
        return false;
    }

private:
    QWidget* window_;
};

// The typing fields: line edits and spin boxes (date pickers among them), not the inner editors of
// spin boxes and combo boxes, which belong to their owner.
bool isTypingField(QWidget* w) {
    if (qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (!qobject_cast<QLineEdit*>(w)) return false;
    QWidget* owner = w->parentWidget();
    return !qobject_cast<QComboBox*>(owner) && !qobject_cast<QAbstractSpinBox*>(owner);
}

bool takesNextFieldKeys(QWidget* w) {
    // The date picker has its own keys.
    return !w->property(kDateStepProperty).toBool() && isTypingField(w);
}

void selectOnProgramFocus(QWidget* w) {
    // A date picker keeps its own selection (the part of the date it steps).
    if (!isTypingField(w) || qobject_cast<QDateTimeEdit*>(w) || w->property(kSelectOnFocusProperty).toBool()) return;
    w->setProperty(kSelectOnFocusProperty, true);
    w->installEventFilter(new SelectOnProgramFocus(w));
}

bool canTakeFocus(QWidget* w, QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
           w->isVisibleTo(window) && !w->focusProxy();
}

}  // namespace

bool useBoldFont(int screenWidth, int pixelsPerInch) { return screenWidth > 800 || pixelsPerInch < 120; }

bool screenWantsBoldFont() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    return useBoldFont(screen->geometry().width(), qRound(screen->logicalDotsPerInch()));
}

void applyBoldRule(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(screenWantsBoldFont());
    widget->setFont(font);
}

QWidget* focusNextField(QWidget* from) {
    if (!from) return nullptr;
    QWidget* window = from->window();
    // The focus chain holds the proxied widget's proxy target; start from the widget itself.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (canTakeFocus(w, window)) {
            w->setFocus(Qt::TabFocusReason);
            return w;
        }
    }
    return nullptr;
}

Form::Form(Host& host, QWidget* parent) : QDialog(parent), host_(&host) {
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    applyBoldRule(this);
    installEventFilter(new CaptionsOnShow(this));
}

Form::~Form() = default;

int Form::ShowModal() {
    modalResult_ = mrNone;
    const FlagGuard showing(showing_);
    const auto giveNextFieldKeys = [this] {
        for (QWidget* w : findChildren<QWidget*>()) {
            // Every date picker steps by day, however it was made.
            if (auto* date = qobject_cast<QDateEdit*>(w)) installDateStepKeys(date);
            if (takesNextFieldKeys(w)) installNextFieldKeys(w);
            selectOnProgramFocus(w);
        }
    };
    giveNextFieldKeys();
    try {
        FormShow();
        if (modalResult_ == mrNone) {
            host_->showForActivation(*this);
            FormActivate();
        }
    } catch (const dbf::Error& e) {
        // A table the window cannot open or read refuses the opening: told once, here, and the window
        // is taken down (its close hooks run).
        tellError(e);
        if (modalResult_ == mrNone) setModalResult(mrCancel);
    }
    // A window that closed itself while opening (a refusal in FormActivate) is not run.
    int result = modalResult_;
    if (result == mrNone) {
        // Fields the opening hooks made take the keys as well.
        giveNextFieldKeys();
        host_->runModal(*this);
        result = modalResult_ == mrNone ? mrCancel : modalResult_;
        modalResult_ = result;
    }
    return result;
}

void Form::setModalResult(int result) {
    if (result == mrNone) {
        modalResult_ = mrNone;
        return;
    }
    tryClose(result);
}

void Form::Close() { tryClose(mrCancel); }

bool Form::tryClose(int result) {
    if (closing_) {
        // A save run by the closing's question that closes the window itself: the closing goes on
        // with the save's result.
        if (savingForClose_ && result != mrNone) closedBySave_ = result;
        return false;
    }
    closedBySave_.reset();
    // Reset however the hooks end: a close hook that throws must not leave the window unable to close
    // for the rest of the run.
    const FlagGuard closing(closing_);
    const bool agreed = settleUnsavedWork() && FormCloseQuery();
    if (agreed) {
        FormClose();
        modalResult_ = closedBySave_.value_or(result);
        if (isVisible()) QDialog::done(modalResult_);
    }
    return agreed;
}

bool Form::settleUnsavedWork() {
    // A window driven without being shown (batch printing) is no one's entry.
    if (!showing_) return true;
    const std::optional<UnsavedQuestion> question = unsavedWork();
    if (!question) return true;
    switch (msg(question->text, MsgKind::Confirmation, Buttons::YesNoCancel, question->title)) {
    case Answer::Yes: {
        const FlagGuard saving(savingForClose_);
        return saveUnsavedWork() || closedBySave_.has_value();
    }
    case Answer::No: return true;
    default: return false;
    }
}

Form::UnsavedQuestion Form::recordQuestion() {
    return {"You have not SAVED the changes to this record.\n\rShould we SAVE them NOW?"};
}

namespace {

// One field's value as a text: two readings differ exactly when the person changed it.
QString fieldValue(const QWidget* field) {
    if (const auto* e = qobject_cast<const QLineEdit*>(field)) return e->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(field)) return b->isChecked() ? "1" : "0";
    if (const auto* c = qobject_cast<const QComboBox*>(field))
        return QString::number(c->currentIndex()) + '\n' + c->currentText();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(field)) return s->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(field)) return QString::number(checkedItem(g));
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(field)) return p->toPlainText();
    return {};
}

std::vector<QString> fieldValues(const std::vector<QWidget*>& fields) {
    std::vector<QString> values;
    values.reserve(fields.size());
    for (const QWidget* f : fields) values.push_back(fieldValue(f));
    return values;
}

}  // namespace

void Form::editsFields(std::vector<QWidget*> fields, std::function<void()> save) {
    fields_ = std::move(fields);
    save_ = std::move(save);
    fieldsShown();
}

void Form::fieldsShown() {
    shownValues_ = fieldValues(fields_);
    entryChanged_ = false;
}

bool Form::fieldsChanged() const {
    return !fields_.empty() && (entryChanged_ || fieldValues(fields_) != shownValues_);
}

std::optional<Form::UnsavedQuestion> Form::unsavedWork() {
    if (!fieldsChanged()) return std::nullopt;
    return recordQuestion();
}

bool Form::saveUnsavedWork() {
    // A value typed and not yet left is checked first, as going to Save would check it.
    if (!leaveFieldInHand(this)) return false;
    if (save_) save_();
    return !fieldsChanged();
}

void Form::setCaption(const std::string& text) { setWindowTitle(shownCaption(QString::fromStdString(text))); }

std::string Form::caption() const { return windowTitle().toStdString(); }

Answer Form::msg(const std::string& text, MsgKind kind, Buttons buttons, const std::string& title) {
    return host_->message(text, title.empty() ? caption() : title, kind, buttons);
}

void Form::tellError(const std::exception& e) { msg(e.what(), MsgKind::Error); }

void Form::installNextFieldKeys(QWidget* edit) {
    if (!edit || edit->property(kNextFieldProperty).toBool()) return;
    edit->setProperty(kNextFieldProperty, true);
    auto* filter = new NextFieldFilter(edit);
    edit->installEventFilter(filter);
    // A spin box hands its keys to its inner line edit, which may hold the focus.
    if (qobject_cast<QAbstractSpinBox*>(edit)) {
        if (auto* inner = edit->findChild<QLineEdit*>()) inner->installEventFilter(filter);
    }
}

void enterPresses(QWidget* edit, QAbstractButton* button) {
    // Marked as having its keys, so the window's next-field keys are not given to it later.
    edit->setProperty(kNextFieldProperty, true);
    edit->installEventFilter(new EnterPressesFilter(edit, button));
}

void Form::installStepKeys(QWidget* edit, std::function<void(int)> step) {
    // The next-field keys first: a filter installed later sees the keys first.
    installNextFieldKeys(edit);
    edit->installEventFilter(new StepKeysFilter(edit, std::move(step)));
}

QDateEdit* Form::makeDateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QString::fromLatin1(kShortDateFormat));
    edit->setCalendarPopup(true);
    edit->setDate(QDate::currentDate());
    installDateStepKeys(edit);
    return edit;
}

void Form::closeEvent(QCloseEvent* event) {
    // The close box: the window decides in FormCloseQuery; the result is mrCancel.
    if (closing_ || !showing_) {
        event->accept();
        return;
    }
    if (tryClose(mrCancel))
        event->accept();
    else
        event->ignore();
}

void Form::done(int r) {
    // QDialog's accept()/reject() and Escape arrive here: Accepted is mrOk, Rejected mrCancel.
    tryClose(r == QDialog::Rejected ? mrCancel : r);
}

void Form::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

}  // namespace ui
