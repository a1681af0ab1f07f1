#include "masterdata/FormHelpers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QObject>
#include <QWidget>

#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Form.h"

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

FieldGrid::FieldGrid(QWidget* parent) : parent_(parent), grid_(new QGridLayout) {}

void FieldGrid::add(const char* label, QWidget* field) {
    grid_->addWidget(new QLabel(QString::fromUtf8(label), parent_), row_, 0);
    grid_->addWidget(field, row_++, 1);
}

void FieldGrid::add(const char* label, QLayout* fields) {
    grid_->addWidget(new QLabel(QString::fromUtf8(label), parent_), row_, 0);
    grid_->addLayout(fields, row_++, 1);
}

void FieldGrid::note(const char* text) { grid_->addWidget(new QLabel(QString::fromUtf8(text), parent_), row_++, 1); }

bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& t) {
    if (!t.active() || t.isEmpty()) return false;
    if (!ui::askOkCancel(form.host(), "WE SHOULD DELETE THIS RECORD?", " Please Confirm...", ui::MsgKind::Confirmation))
        return false;
    try {
        t.deleteRecord();
        dm.PackTable(t);
        t.first();
    } catch (const dbf::Error& e) {
        form.msg(e.what(), ui::MsgKind::Error);
    }
    return true;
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
