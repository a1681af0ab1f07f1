/*
 * Shows a table's records in a grid: a model copies rows of the table into display texts, a view
 * paints them, and a row of buttons moves through them. The table's cursor is the shared state
 * that says which record is current, so reads that walk the table put the cursor back afterwards.
 * A model reads either the whole view or, when windowed, a stretch around the cursor that grows at
 * its edges. Cursor moves travel to the view by the currentRowChanged signal, and row selections
 * travel back through moveToRow. Nothing is read until refresh runs.
 */
#include "platform/ui/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <QHeaderView>
#include <QScrollBar>
#include <QItemSelectionModel>
#include <algorithm>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "platform/ui/Widgets.h"

namespace ui {

namespace {

bool isNumber(dbf::FieldType t) { return t == dbf::FieldType::Numeric || t == dbf::FieldType::Float; }

// An explicit alignment wins. Default falls out of the switch and lets the field type decide:
// numbers to the right, everything else to the left.
Qt::Alignment alignmentOf(Alignment a, dbf::FieldType type) {
    switch (a) {
    case Alignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Default: break;
    }
    return (isNumber(type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// True when the table is open, holds records and its cursor stands on a real record; record
// numbers start above 0.
bool onRow(const dbf::Table& table) { return table.active() && !table.isEmpty() && table.recNo() > 0; }

// Gives the text of one field of the current record, so the caller must have placed the cursor
// first. A null field gives an empty text whatever its type.
std::string displayText(dbf::Table& table, int fieldIndex, const std::string& displayFormat) {
    dbf::Field f = table.field(fieldIndex);
    if (f.isNull()) return "";
    const dbf::FieldDef& def = f.def();
    switch (def.type) {
    case dbf::FieldType::Numeric:
    case dbf::FieldType::Float:
        if (displayFormat.empty()) return core::trimmed(f.asString());
        // The number of decimals picks the type that is formatted: a field with 0 decimals goes as
        // an integer, one with 2 as an amount, one with 6 as a float. Without a display format the
        // stored text is shown trimmed, as above.
        if (def.decimals == 0) return core::formatNumber(static_cast<long long>(f.asInteger()), displayFormat);
        if (def.decimals <= 4) return core::formatNumber(f.asAmount(), displayFormat);
        return core::formatNumber(f.asFloat(), displayFormat);
    case dbf::FieldType::Date: return f.asDate().toString();
    case dbf::FieldType::Logical: return f.asBoolean() ? "True" : "False";
    case dbf::FieldType::Character: break;
    case dbf::FieldType::Memo: return "(memo)";
    }
    return f.asString();
}

// ---- DataSource

DataSource::DataSource(dbf::Table& table, std::vector<ColumnInfo> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(&table), columns_(std::move(columns)) {}

// Reads the table again at once, except while a record is being edited: then refresh does nothing
// and the shown columns stay as they were.
void DataSource::setColumns(std::vector<ColumnInfo> columns) {
    columns_ = std::move(columns);
    refresh();
}

// Works out the columns actually shown. With none described, every field of the open table gets a
// column whose empty label and zero width make the header and the grid fall back on the field's
// name and width.
void DataSource::rebuildShown() {
    shown_.clear();
    if (columns_.empty()) {
        if (table_->active())
            for (const auto& def : table_->fieldDefs()) shown_.push_back({def.name, "", "", Alignment::Default, 0, true});
    } else {
        for (const auto& c : columns_)
            if (c.visible) shown_.push_back(c);
    }
}

// Fills the rows from the table, for refresh, which brackets it with the model reset. align_ and
// fieldOf_ run parallel to shown_, so entry 2 of each belongs to the third column shown.
void DataSource::readRows() {
    rows_.clear();
    cells_.clear();
    align_.clear();
    fieldOf_.clear();
    // Both ends count as reached unless readWindow finds otherwise, so after a whole read or on a
    // closed table the edge reads have nothing to do.
    atStart_ = atEnd_ = true;
    dbf::Table& t = *table_;
    if (!t.active()) return;

    for (const auto& c : shown_) {
        const int i = t.fieldIndex(c.field);
        // Field names are checked before the cursor moves, so a column with an unknown field fails
        // with the table still where it was.
        if (i < 0)
            throw dbf::Error(dbf::ErrorKind::UnknownField, t.filePath(),
                             "Table " + t.filePath() + " has no field " + c.field + " for its grid.");
        fieldOf_.push_back(i);
        align_.push_back(alignmentOf(c.alignment, t.fieldDefs()[static_cast<std::size_t>(i)].type));
    }
    if (windowed_) {
        readWindow();
        return;
    }

    // The loop below moves the cursor through the whole view, so its record and its end flag are
    // noted first.
    const bool hadRecord = !t.isEmpty() && t.recNo() > 0;
    const dbf::Table::Bookmark here = hadRecord ? t.bookmark() : 0;
    const bool wasEof = t.eof();
    for (t.first(); !t.eof(); t.next()) {
        rows_.push_back(t.bookmark());
        cells_.push_back(rowCells());
    }
    // Back to where the cursor was (the first record when that record is gone).
    if (hadRecord && t.bookmarkValid(here) && rowOf(here) >= 0) {
        t.gotoBookmark(here);
        // gotoBookmark leaves the cursor on the record itself; one step on from the last record
        // sets the end flag again.
        if (wasEof) t.next();
    } else {
        t.first();
    }
}

// Texts of the current record, one for each shown column and in the same order; the callers move
// the cursor.
std::vector<QString> DataSource::rowCells() {
    std::vector<QString> row;
    row.reserve(fieldOf_.size());
    for (std::size_t c = 0; c < fieldOf_.size(); ++c)
        row.push_back(QString::fromStdString(displayText(*table_, fieldOf_[c], shown_[c].displayFormat)));
    return row;
}

// Tells whether a record can appear in the grid at all: it must still exist and, with a filter on,
// be accepted by it.
bool DataSource::viewHolds(dbf::Table::Bookmark bookmark) const {
    dbf::Table& t = *table_;
    if (!t.active() || !t.bookmarkValid(bookmark)) return false;
    // Unfiltered, the view is every undeleted record (every record is in every tag).
    return !t.filtered() || !t.acceptedInOrder({bookmark}).empty();
}

// Steps up to `count` records away from the cursor, leaving out the record it starts on, and
// returns them nearest first. It leaves the cursor where the walk ended, so callers restore it.
DataSource::Walked DataSource::walkFromCursor(int count, bool backwards) {
    dbf::Table& t = *table_;
    Walked walked;
    for (int n = 0; n < count; ++n) {
        if (backwards)
            t.prior();
        else
            t.next();
        if (backwards ? t.bof() : t.eof()) break;
        walked.rows.push_back(t.bookmark());
        walked.cells.push_back(rowCells());
    }
    // Set only when a step went past the end. From the third record, walking back 5 finds 2 rows
    // and runs off; walking back 2 finds the same 2 rows but does not, and a later read finds 0
    // and learns that the start was reached.
    walked.ranOff = backwards ? t.bof() : t.eof();
    return walked;
}

// Reads at most kWindowRows records on each side of an anchor record, plus the anchor itself.
void DataSource::readWindow() {
    dbf::Table& t = *table_;
    // Opening, order and filter state are remembered because rows may be added at the edges only
    // while the table still runs through the same sequence; canReadFrom compares them.
    readOpening_ = t.openingId();
    readOrder_ = t.indexName();
    readFiltered_ = t.filtered();
    // The rows around the current record, as a whole read would leave the cursor: on the record it
    // was on (at the end again when it was), or on the first when the view does not hold that record.
    const bool hadRecord = t.recNo() > 0;
    const dbf::Table::Bookmark here = hadRecord ? t.bookmark() : 0;
    const bool wasEof = t.eof();
    const bool keep = hadRecord && viewHolds(here);
    if (keep)
        t.gotoBookmark(here);
    else
        t.first();
    if (t.recNo() <= 0 || t.eof()) {  // nothing in view
        t.first();
        return;
    }
    const dbf::Table::Bookmark anchor = t.bookmark();
    Walked before = walkFromCursor(kWindowRows, true);
    atStart_ = before.ranOff;
    // The walk back yields the nearest record first: from record 10 it gives 9, 8, 7, so it is
    // reversed to put 7, 8, 9 above the anchor.
    rows_.assign(before.rows.rbegin(), before.rows.rend());
    for (auto it = before.cells.rbegin(); it != before.cells.rend(); ++it) cells_.push_back(std::move(*it));
    // The walk back left the cursor at its far end; the walk forward has to start from the anchor
    // again.
    t.gotoBookmark(anchor);
    rows_.push_back(anchor);
    cells_.push_back(rowCells());
    Walked after = walkFromCursor(kWindowRows, false);
    atEnd_ = after.ranOff;
    rows_.insert(rows_.end(), after.rows.begin(), after.rows.end());
    cells_.insert(cells_.end(), std::make_move_iterator(after.cells.begin()), std::make_move_iterator(after.cells.end()));
    if (keep) {
        t.gotoBookmark(here);
        if (wasEof) t.next();
    } else {
        t.first();
    }
}

// Changes how the next refresh reads; the rows already held stay as they are until then.
void DataSource::setWindowed(bool windowed) { windowed_ = windowed; }

// The conditions for extending the rows from an edge row: the table is browsing, is the same
// opening with the same order and filter state as when the window was read, and the edge record
// still exists. Otherwise only a refresh can bring the rows up to date.
bool DataSource::canReadFrom(std::size_t edge) const {
    const dbf::Table& t = *table_;
    return windowed_ && edge < rows_.size() && t.active() && t.state() == dbf::State::Browse &&
           t.openingId() == readOpening_ && t.indexName() == readOrder_ && t.filtered() == readFiltered_ &&
           t.bookmarkValid(rows_[edge]);
}

bool DataSource::canReadBefore() const { return !atStart_ && canReadFrom(0); }
// The empty check comes first because size() - 1 on no rows would wrap round to the largest
// size_t.
bool DataSource::canReadAfter() const { return !atEnd_ && !rows_.empty() && canReadFrom(rows_.size() - 1); }

namespace {

// Puts the cursor back where it was after reading rows: on its record with its end flags.
class CursorKept {
public:
    explicit CursorKept(dbf::Table& t)
        : t_(t), had_(t.recNo() > 0), here_(had_ ? t.bookmark() : 0), eof_(t.eof()), bof_(t.bof()) {}
    ~CursorKept() {
        // With no record to return to, or when that record is gone, the cursor stays where the
        // reading left it.
        if (!had_ || !t_.bookmarkValid(here_)) return;
        t_.gotoBookmark(here_);
        if (eof_) t_.next();
        if (bof_) t_.prior();
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    dbf::Table& t_;
    // had_ must stay declared before here_: members are initialised in declaration order, and
    // here_ reads had_ to decide whether a bookmark can be taken.
    bool had_;
    dbf::Table::Bookmark here_;
    bool eof_, bof_;
};

}  // namespace

// Adds up to `rows` records above the first row and returns how many came. Every row already held
// moves down by that number, so row indexes kept by a caller must be shifted.
int DataSource::readBefore(int rows) {
    if (!canReadBefore() || rows <= 0) return 0;
    Walked found;
    {
        // This inner scope ends before the insert is announced, so views that react to the new
        // rows find the table's cursor back in place.
        const CursorKept kept(*table_);
        table_->gotoBookmark(rows_.front());
        found = walkFromCursor(rows, true);
        atStart_ = found.ranOff;
    }
    // The walk may find nothing when the first row was already the first record; atStart_ is now
    // true and stops further attempts.
    if (found.rows.empty()) return 0;
    const int added = static_cast<int>(found.rows.size());
    // The model must announce the exact range before rows_ changes: 20 rows found are announced as
    // 0 to 19.
    beginInsertRows(QModelIndex(), 0, added - 1);
    rows_.insert(rows_.begin(), found.rows.rbegin(), found.rows.rend());
    cells_.insert(cells_.begin(), std::make_move_iterator(found.cells.rbegin()), std::make_move_iterator(found.cells.rend()));
    endInsertRows();
    return added;
}

// The counterpart of readBefore at the bottom. Existing rows keep their indexes: with 50 rows held
// and 20 found, the new ones are 50 to 69.
int DataSource::readAfter(int rows) {
    if (!canReadAfter() || rows <= 0) return 0;
    Walked found;
    {
        const CursorKept kept(*table_);
        table_->gotoBookmark(rows_.back());
        found = walkFromCursor(rows, false);
        atEnd_ = found.ranOff;
    }
    if (found.rows.empty()) return 0;
    const int first = rowCount();
    const int added = static_cast<int>(found.rows.size());
    beginInsertRows(QModelIndex(), first, first + added - 1);
    rows_.insert(rows_.end(), found.rows.begin(), found.rows.end());
    cells_.insert(cells_.end(), std::make_move_iterator(found.cells.begin()), std::make_move_iterator(found.cells.end()));
    endInsertRows();
    return added;
}

// Moves the cursor to the first or last record of the table and reads again around it. It does
// nothing while a record is being edited, since moving would leave that record.
void DataSource::readAtEnd(bool last) {
    dbf::Table& t = *table_;
    if (!t.active() || t.state() != dbf::State::Browse) return;
    if (last)
        t.last();
    else
        t.first();
    // On that record without the end flag, as moving to its row from another leaves it.
    if (t.recNo() > 0) t.gotoBookmark(t.bookmark());
    refresh();
}

// Brings the window to the cursor when other code moved the table to a record outside the rows
// held.
void DataSource::followCursor() {
    dbf::Table& t = *table_;
    if (!windowed_ || !t.active() || t.state() != dbf::State::Browse || t.recNo() <= 0) return;
    const dbf::Table::Bookmark here = t.bookmark();
    // The viewHolds test matters: for a record outside the view, the refresh would send the cursor
    // to the first record instead of leaving it alone.
    if (rowOf(here) < 0 && viewHolds(here)) refresh();
}

// Makes a record current and returns its row, or -1 when it cannot be shown. Only a windowed
// source reads again to find it, as a whole read already holds every record that was in view.
int DataSource::showRecord(dbf::Table::Bookmark bookmark) {
    int row = rowOf(bookmark);
    if (row < 0 && windowed_ && table_->active() && table_->state() == dbf::State::Browse && viewHolds(bookmark)) {
        table_->gotoBookmark(bookmark);
        refresh();
        row = rowOf(bookmark);
    }
    if (row < 0 || !moveToRow(row)) return -1;
    return row;
}

// Rebuilds columns and rows from the table. It leaves everything untouched while a record is being
// edited, because reading walks the cursor away from it; a closed table passes and leaves no rows.
void DataSource::refresh() {
    if (table_->active() && table_->state() != dbf::State::Browse) return;
    beginResetModel();
    try {
        rebuildShown();
        readRows();
    } catch (...) {
        // A failed read leaves an empty model. endResetModel must still run to pair with
        // beginResetModel, or the attached views would stay in the middle of a reset.
        rows_.clear();
        cells_.clear();
        endResetModel();
        throw;
    }
    endResetModel();
    // A reset clears the selection in the views, so the current row is announced once the reset is
    // complete and they can select it again.
    emit currentRowChanged(currentRow());
}

// For callers that moved the table themselves. When followCursor has to read again, the refresh in
// it has already sent the signal once, and listeners get it a second time.
void DataSource::syncCurrent() {
    followCursor();
    emit currentRowChanged(currentRow());
}

// Returns -1 when the table has no current record, and also when that record is not among the rows
// held.
int DataSource::currentRow() const {
    if (!table_->active() || table_->recNo() <= 0) return -1;
    return rowOf(table_->bookmark());
}

bool DataSource::moveToRow(int row) {
    if (row < 0 || row >= rowCount()) return false;
    const auto b = rows_[static_cast<std::size_t>(row)];
    if (!table_->active() || !table_->bookmarkValid(b)) return false;
    // A cursor already on the record is not moved, so its end flag survives; the signal goes out
    // either way.
    if (table_->recNo() != b) table_->gotoBookmark(b);
    emit currentRowChanged(row);
    return true;
}

// A row out of range gives 0, which is no record's bookmark.
dbf::Table::Bookmark DataSource::bookmarkAt(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return rows_[static_cast<std::size_t>(row)];
}

int DataSource::rowOf(dbf::Table::Bookmark bookmark) const {
    const auto it = std::find(rows_.begin(), rows_.end(), bookmark);
    return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

std::string DataSource::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return "";
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].toStdString();
}

int DataSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DataSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

// Answers from the texts copied by the last read, so painting never moves the table's cursor.
QVariant DataSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto r = static_cast<std::size_t>(index.row());
    const auto c = static_cast<std::size_t>(index.column());
    // An editor starts from the text the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cells_[r][c];
    if (role == Qt::TextAlignmentRole && c < align_.size()) return QVariant::fromValue(align_[c]);
    return {};
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) return {};
    if (section < 0 || section >= columnCount()) return {};
    const ColumnInfo& c = shown_[static_cast<std::size_t>(section)];
    return QString::fromStdString(c.label.empty() ? c.field : c.label);
}

Qt::ItemFlags DataSource::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

// A column can be edited exactly when it has an accept function, which turns the typed text into
// the value to store or refuses it.
bool DataSource::isEditable(int column) const {
    return column >= 0 && column < columnCount() && static_cast<bool>(shown_[static_cast<std::size_t>(column)].accept);
}

// A stored edit resets the model before this returns, so the index passed in must not be used
// afterwards.
bool DataSource::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    return editCell(index.row(), index.column(), value.toString().toStdString());
}

// Checks the typed text, then moves to the record and stores it in one edit and post. True means
// the cell was stored or left unchanged; false means it could not be edited or the text was
// refused, which cellRefused reports.
bool DataSource::editCell(int row, int column, const std::string& typed) {
    if (!isEditable(column) || row < 0 || row >= rowCount()) return false;
    const ColumnInfo& c = shown_[static_cast<std::size_t>(column)];
    // A cell left as it shows changes nothing: the record keeps its value as it was read.
    const int field = table_->fieldIndex(c.field);
    const bool number = field >= 0 && isNumber(table_->fieldDefs()[static_cast<std::size_t>(field)].type);
    if (sameAsShown(QString::fromStdString(typed), QString::fromStdString(text(row, column)), !number)) return true;
    const std::optional<std::string> value = c.accept(typed);
    if (!value) {
        emit cellRefused(row, column, QString::fromStdString(typed));
        return false;
    }
    dbf::Table& t = *table_;
    if (!moveToRow(row)) return false;
    t.edit();
    try {
        t.field(c.field).setString(*value);
        t.post();
    } catch (...) {
        // Leaves the edit state before passing the error on; otherwise refresh would keep
        // returning early because the table is not browsing.
        t.cancel();
        throw;
    }
    // The row may have left the table's filter or moved in its order: read the table again.
    refresh();
    return true;
}

// ---- DBGrid

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

// Opens the editor on the first editable column of the current row. With no current row the index
// made from -1 is invalid and nothing opens.
void DBGrid::editCurrentRow() {
    if (!source_) return;
    const int row = source_->currentRow();
    for (int c = 0; c < source_->columnCount(); ++c) {
        if (!source_->isEditable(c)) continue;
        const QModelIndex idx = source_->index(row, c);
        if (!idx.isValid()) return;
        setCurrentIndex(idx);
        edit(idx);
        return;
    }
}

QWidget* DBGrid::cellEditor() const {
    if (state() != QAbstractItemView::EditingState) return nullptr;
    // The delegate makes its editors as children of the viewport.
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() || w->isVisibleTo(viewport())) return w;
    return nullptr;
}

void DBGrid::commitEdit() {
    if (QWidget* editor = cellEditor()) {
        // Commit comes before close: closing an editor on its own does not write its text to the
        // model.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Attaches the grid to a source, or detaches it on null. The old source is disconnected first, so
// its signals no longer move this grid.
void DBGrid::setDataSource(DataSource* source) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    setModel(source);
    if (!source) return;
    // setModel gives the view a new selection model, so this connection has to be made after it
    // and again for each source.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::onCurrentRowChanged);
    connect(source, &DataSource::currentRowChanged, this, &DBGrid::showRow);
    connect(source, &QAbstractItemModel::modelReset, this, &DBGrid::applyColumnWidths);
    // The shown columns are filled only by a refresh, so the described columns are asked too; a
    // source attached before its first read still gets its edit triggers.
    const bool editable = [&] {
        for (int c = 0; c < source->columnCount(); ++c)
            if (source->isEditable(c)) return true;
        return std::any_of(source->columns().begin(), source->columns().end(),
                           [](const ColumnInfo& c) { return c.visible && c.accept; });
    }();
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
    applyColumnWidths();
    syncToTable();
}

void DBGrid::syncToTable() {
    if (!source_) return;
    source_->followCursor();
    showRow(source_->currentRow());
}

void DBGrid::verticalScrollbarValueChanged(int value) {
    QTableView::verticalScrollbarValueChanged(value);
    if (!source_ || !source_->windowed()) return;
    const QScrollBar* bar = verticalScrollBar();
    // Queued, so the rows are inserted after the scroll bar has finished its change and not in the
    // middle of it.
    if ((value == bar->minimum() && source_->canReadBefore()) || (value == bar->maximum() && source_->canReadAfter()))
        QMetaObject::invokeMethod(this, [this] { readAtEdges(); }, Qt::QueuedConnection);
}

// Runs later than the scroll that asked for it, so it looks at the bar again. When all rows fit,
// the bar is at both ends at once and both sides are read.
void DBGrid::readAtEdges() {
    if (!source_) return;
    const QScrollBar* bar = verticalScrollBar();
    if (bar->value() == bar->maximum()) source_->readAfter();
    if (bar->value() == bar->minimum()) {
        // Taken before the read, because the insert shifts the rows: if row 0 was on top and 20
        // rows come in above, row 20 is scrolled to the top.
        const int top = rowAt(0);
        const int added = source_->readBefore();
        // The rows read go above those in view, which stay where they were on the screen.
        if (added > 0 && top >= 0) scrollTo(source_->index(top + added, 0), QAbstractItemView::PositionAtTop);
    }
}

// Selects the row of the table's cursor, or clears the selection for -1. syncing_ breaks the loop
// between the two directions: setting the current index here would call onCurrentRowChanged, which
// would move the table again.
void DBGrid::showRow(int row) {
    if (!source_ || syncing_) return;
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        // Keeps the column the person was in; with no current cell, column() is -1 and becomes 0.
        const QModelIndex idx = source_->index(row, std::max(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    syncing_ = false;
}

// The other direction: a row chosen in the grid moves the table. moveToRow signals showRow, which
// returns at once because syncing_ is set.
void DBGrid::onCurrentRowChanged(const QModelIndex& current, const QModelIndex&) {
    if (!source_ || syncing_ || !current.isValid()) return;
    syncing_ = true;
    source_->moveToRow(current.row());
    syncing_ = false;
}

void DBGrid::applyColumnWidths() {
    if (!source_) return;
    const int charW = fontMetrics().averageCharWidth();
    const auto& cols = source_->shownColumns();
    const dbf::Table& t = source_->table();
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        const ColumnInfo& info = cols[static_cast<std::size_t>(c)];
        // A given width is used as it is. Otherwise the field's width counts, at most 40, but at
        // least the header's length: a field 60 wide gets 40 characters, one 3 wide under an
        // 8-letter label gets 8. With 7-pixel characters those are 292 and 68 pixels.
        int chars = info.displayWidth;
        if (chars <= 0) {
            const int i = t.fieldIndex(info.field);
            chars = i >= 0 ? std::min(t.fieldDefs()[static_cast<std::size_t>(i)].width, 40) : 10;
            chars = std::max<int>(chars, static_cast<int>((info.label.empty() ? info.field : info.label).size()));
        }
        setColumnWidth(c, chars * charW + 12);
    }
}

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const std::pair<Button, const char*> buttons[] = {
        {Button::First, "|<"}, {Button::Prior, "<"}, {Button::Next, ">"}, {Button::Last, ">|"}};
    for (const auto& [button, text] : buttons) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        // With no auto-default and no focus, Enter in a dialog does not press these buttons and a
        // click leaves the focus in the field that has it.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("W>|W")) + 8);
        // The init-capture copies the structured binding, which the language did not allow to be
        // captured by plain name before C++20.
        connect(b, &QPushButton::clicked, this, [this, button = button] { press(button); });
        row->addWidget(b);
    }
}

void DBNavigator::setGrid(DBGrid* grid) { grid_ = grid; }

// clicked() also goes out when the move stays at an end, since move reports true whenever the grid
// has rows.
void DBNavigator::press(Button button) {
    if (move(grid_, button)) emit clicked();
}

bool DBNavigator::move(DBGrid* grid, Button button) {
    DataSource* source = grid ? grid->dataSource() : nullptr;
    if (!source || source->rowCount() == 0) return false;
    // A windowed source first reads the rows the move reaches beyond those it holds.
    if (button == Button::First && source->canReadBefore()) source->readAtEnd(false);
    if (button == Button::Last && source->canReadAfter()) source->readAtEnd(true);
    // Prior and Next extend the rows only when the step would leave them. At row 0 with 20 rows
    // read above, the current row becomes 20 and Prior goes to 19.
    if (button == Button::Prior && source->currentRow() == 0) source->readBefore();
    if (button == Button::Next && source->currentRow() == source->rowCount() - 1) source->readAfter();
    // Computed after the reads above, which change both the row count and the index of the current
    // row.
    const int last = source->rowCount() - 1;
    const int at = std::max(source->currentRow(), 0);
    int row = 0;
    switch (button) {
        case Button::First: row = 0; break;
        case Button::Prior: row = std::max(at - 1, 0); break;
        case Button::Next: row = std::min(at + 1, last); break;
        case Button::Last: row = last; break;
    }
    source->moveToRow(row);
    grid->syncToTable();
    return true;
}

}  // namespace ui
