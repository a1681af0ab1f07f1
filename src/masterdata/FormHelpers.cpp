/*
 * Attaches shared behaviour to widgets through Qt event filters, lays out edit rows and carries
 * out the editors' delete. onFieldFocus and keepPartWidths each create a small QObject owned by
 * the field or the grid, so it lives as long as that widget and callers keep no pointer. The
 * filters only observe: they return false, and the widget handles the event as usual.
 */
#include "masterdata/FormHelpers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QObject>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Form.h"

namespace masterdata {

namespace {

// A plain setFocus() carries OtherFocusReason and a window switch ActiveWindowFocusReason. Both
// are missing from this list on purpose: adding them would let program moves and message boxes run
// the hooks.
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
        // Either hook may be empty, so a field can have an enter action without an exit one.
        const auto& hook = event->type() == QEvent::FocusIn ? enter_ : exit_;
        if (hook) hook();
        return false;
    }

private:
    std::function<void()> enter_;
    std::function<void()> exit_;
};

// Applies a grid's part widths each time its viewport changes size.
class PartWidths : public QObject {
public:
    PartWidths(ui::DBGrid* grid, std::vector<int> parts, int wide)
        : QObject(grid), grid_(grid), parts_(std::move(parts)), wide_(wide) {}
    void apply() { setPartWidths(grid_, parts_, wide_); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) apply();
        return false;
    }

private:
    ui::DBGrid* grid_;
    std::vector<int> parts_;
    int wide_;
};

}  // namespace

void onFieldFocus(QWidget* field, std::function<void()> enter, std::function<void()> exit) {
    field->installEventFilter(new FocusHooks(field, std::move(enter), std::move(exit)));
}

// The layout starts without a parent; the caller has to install layout() on a widget or in another
// layout, which then owns it.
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

// Returns false when there is no record or the person declines. Once the person has agreed it
// returns true, also after an engine error was told, so the caller shows again whatever the cursor
// now stands on.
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

// With a viewport of 600 and parts 2, 4 and 6, the columns get 300, 150 and 100 if their titles
// fit, and the remaining 50 go to the wide column. Longer titles can push the sum past the
// viewport; then nothing is added. No part may be 0, since the width is divided by it.
void setPartWidths(ui::DBGrid* grid, const std::vector<int>& parts, int wide) {
    const QAbstractItemModel* model = grid->model();
    if (!model) return;
    const int total = grid->viewport()->width();
    const int columns = std::min(int(parts.size()), model->columnCount());
    const QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    std::vector<int> widths;
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int width = std::max(total / parts[std::size_t(c)], metrics.horizontalAdvance(title) + margins);
        widths.push_back(width);
        used += width;
    }
    if (wide >= 0 && wide < columns && used < total) widths[std::size_t(wide)] += total - used;
    for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, widths[std::size_t(c)]);
}

// Call this once the grid has its model: without one, no reset is followed and the first apply
// does nothing.
void keepPartWidths(ui::DBGrid* grid, std::vector<int> parts, int wide) {
    auto* keeper = new PartWidths(grid, std::move(parts), wide);
    grid->viewport()->installEventFilter(keeper);
    // Connected after the grid's own widths, so these come last on a re-read.
    if (grid->model())
        QObject::connect(grid->model(), &QAbstractItemModel::modelReset, keeper, [keeper] { keeper->apply(); });
    keeper->apply();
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
