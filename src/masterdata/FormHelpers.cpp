#include "masterdata/FormHelpers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace masterdata {

namespace {

bool byThePerson(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

class FocusHooks : public QObject {
public:
    FocusHooks(QObject* parent, std::function<void()> enter, std::function<void()> exit)
        : QObject(parent), enter_(std::move(enter)), exit_(std::move(exit)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        if (!byThePerson(static_cast<QFocusEvent*>(event)->reason())) return false;
        const auto& hook = event->type() == QEvent::FocusIn ? enter_ : exit_;
        if (hook) hook();
        return false;
    }

private:
    std::function<void()> enter_;
    std::function<void()> exit_;
};

}  // namespace

void onFieldFocus(QWidget* field, std::function<void()> enter, std::function<void()> exit) {
    field->installEventFilter(new FocusHooks(field, std::move(enter), std::move(exit)));
}

ui::ColumnInfo gridColumn(const char* field, const char* label, const char* format, ui::Alignment alignment) {
    ui::ColumnInfo c;
    c.field = field;
    c.label = label;
    c.displayFormat = format;
    c.alignment = alignment;
    return c;
}

}  // namespace masterdata
