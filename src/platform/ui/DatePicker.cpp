#include "platform/ui/DatePicker.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/Form.h"

namespace ui {

namespace {

constexpr const char* kDateStepProperty = "tavrinoDateStepKeys";

class DateStepFilter : public QObject {
public:
    explicit DateStepFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // The picker or its inner line edit, whichever holds the focus.
        auto* edit = qobject_cast<QDateEdit*>(watched);
        if (!edit && watched) edit = qobject_cast<QDateEdit*>(watched->parent());
        if (!edit) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            edit->setDate(edit->date().addDays(1));
            return true;
        case Qt::Key_Minus:
            edit->setDate(edit->date().addDays(-1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            focusNextField(edit);
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

QDate toQDate(core::Date date) {
    if (date.isEmpty()) return QDate();
    return QDate(date.year(), date.month(), date.day());
}

core::Date fromQDate(const QDate& d) {
    if (!d.isValid()) return core::Date();
    return core::Date::fromYmd(d.year(), d.month(), d.day());
}

void installDateStepKeys(QDateEdit* edit) {
    if (!edit || edit->property(kDateStepProperty).toBool()) return;
    edit->setProperty(kDateStepProperty, true);
    auto* filter = new DateStepFilter(edit);
    edit->installEventFilter(filter);
    if (auto* inner = edit->findChild<QLineEdit*>()) inner->installEventFilter(filter);
}

core::Date pickerDate(const QDateEdit* edit) { return fromQDate(edit->date()); }

void setPickerDate(QDateEdit* edit, core::Date date) {
    if (date.isEmpty()) return;
    edit->setDate(toQDate(date));
}

}  // namespace ui
