#pragma once
// Grids bound to a table cursor.
//
// DataSource is the Qt model of one dbf::Table: one row per record the table shows (its active tag's
// order and its filter), one column per visible ColumnInfo, each value formatted as the column asks
// (numbers by their display pattern through core::formatNumber, dates "MM/dd/yyyy", logicals
// "True"/"False", blank fields empty). The model holds the formatted rows; after the table changes or
// its order or filter does, the owner calls refresh(), which reads the table afresh and leaves the
// cursor where it was. A table in Edit or Insert state is not read (moving would post the edit); the
// refresh is done at the next call.
//
// A windowed source (setWindowed) holds only the rows around the table's current record instead of
// every row of the table, so that a grid over years of records costs what it shows: a refresh reads
// the current record and up to kWindowRows rows of the view before and after it; the grid reads more
// as it is scrolled to either end of the rows held (readBefore, readAfter), the navigator reads to the
// table's first or last row, and a cursor moved by code outside the rows held is followed
// (followCursor). The rows held are always a run of those a whole read gives, in the same order.
//
// DBGrid is the table view over a DataSource: selecting a row (click, keys) moves the table's cursor to
// that record through its bookmark; a refresh or syncCurrent() selects the cursor's row again.
//
// Editing in place: a column with an `accept` rule is editable, every other column is read-only. Text
// typed into a cell of such a column is handed to the rule, which gives the text to store in the field
// or refuses it; an accepted value is written into that row's record and posted at once (the cell then
// shows the stored value), a refused one stores nothing and is reported by the signal cellRefused, for
// the window to tell. The grid never inserts or deletes records.

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace ui {

enum class Alignment { Default, Left, Right, Center };  // Default: numbers right, the rest left

struct ColumnInfo {
    std::string field;          // dBase field name
    std::string label;          // column title; "" shows the field name
    std::string displayFormat;  // number pattern ("######0.00;(######0.00)"); "" as stored
    Alignment alignment = Alignment::Default;
    int displayWidth = 0;       // in characters; 0 from the field's width
    bool visible = true;
    // Editable column: the typed text gives the text to store (nullopt: refused). Empty: read-only.
    std::function<std::optional<std::string>(const std::string& typed)> accept = {};
};

// The text a grid shows for field `fieldIndex` of the table's current record.
std::string displayText(dbf::Table& table, int fieldIndex, const std::string& displayFormat);

// Whether the table stands on a row a list window may show or act on. The end flag is no test of that:
// last(), a page or a step past the last row and a search past the last key flag the end with the table
// still on its last row, which the grid shows as current.
bool onRow(const dbf::Table& table);

class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    // No columns: every field of the table, titled with its name.
    explicit DataSource(dbf::Table& table, std::vector<ColumnInfo> columns = {}, QObject* parent = nullptr);

    dbf::Table& table() const { return *table_; }
    void setColumns(std::vector<ColumnInfo> columns);  // refreshes
    const std::vector<ColumnInfo>& columns() const { return columns_; }
    // The visible columns, in the grid's order (all fields when no columns were given).
    const std::vector<ColumnInfo>& shownColumns() const { return shown_; }

    // Reads the table again (see the class comment). A column naming a field the table lacks is an
    // error of the column list: dbf::Error (UnknownField).
    void refresh();
    // Emits currentRowChanged for the table's current record (after code moved the cursor).
    void syncCurrent();

    // --- windowed sources (see the class comment); a whole source holds every row ---
    static constexpr int kWindowRows = 100;
    void setWindowed(bool windowed);  // takes effect at the next refresh
    bool windowed() const { return windowed_; }
    // Whether rows of the view lie before the first row held (after the last); false while the table
    // is not as the rows were read (closed, another order or filter switch, being edited).
    bool canReadBefore() const;
    bool canReadAfter() const;
    // Reads up to `rows` rows of the view before the first row held (after the last), inserting them;
    // the cursor stays where it was. Returns the rows added.
    int readBefore(int rows = kWindowRows);
    int readAfter(int rows = kWindowRows);
    // Reads the rows around the table's first or last row of the view, which becomes current.
    void readAtEnd(bool last);
    // When the table's current record is in the view but not among the rows held, reads the rows around
    // it (a refresh). Nothing for a whole source.
    void followCursor();
    // Makes the record of `bookmark` current and returns its row, reading the rows around it when it is
    // in the view but not held; -1 (the cursor unmoved) when the view does not hold it.
    int showRecord(dbf::Table::Bookmark bookmark);

    // The row of the table's current record; -1 when it has none or it is not shown.
    int currentRow() const;
    // Moves the table's cursor to the record of a row; false for a row outside the grid.
    bool moveToRow(int row);
    dbf::Table::Bookmark bookmarkAt(int row) const;
    int rowOf(dbf::Table::Bookmark bookmark) const;
    std::string text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit of a cell (EditRole): the column's rule decides; an accepted text is posted to the record.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The same as typing `text` into the cell: true when it was stored.
    bool editCell(int row, int column, const std::string& text);
    bool isEditable(int column) const;

signals:
    void currentRowChanged(int row);
    // A typed text the column's rule refused; nothing was stored.
    void cellRefused(int row, int column, const QString& typed);

private:
    void rebuildShown();
    void readRows();
    void readWindow();
    // The rows met walking the view from the cursor's record, up to `count`, backwards or forwards, in
    // the order met; ranOff when the walk reached that end of the view (the cursor is left there).
    struct Walked {
        std::vector<dbf::Table::Bookmark> rows;
        std::vector<std::vector<QString>> cells;
        bool ranOff = false;
    };
    Walked walkFromCursor(int count, bool backwards);
    std::vector<QString> rowCells();
    // Whether the view (the table's order and filter) holds the record.
    bool viewHolds(dbf::Table::Bookmark bookmark) const;
    // Whether the table is still as the rows were read and the row `edge` holds a record to read from.
    bool canReadFrom(std::size_t edge) const;

    dbf::Table* table_;
    std::vector<ColumnInfo> columns_;
    std::vector<ColumnInfo> shown_;
    std::vector<Qt::Alignment> align_;  // per shown column
    std::vector<dbf::Table::Bookmark> rows_;
    std::vector<std::vector<QString>> cells_;
    std::vector<int> fieldOf_;  // per shown column, its field's position
    // Windowed: whether the rows held begin (end) the view, and the table's state when they were read.
    bool windowed_ = false;
    bool atStart_ = true;
    bool atEnd_ = true;
    std::uint64_t readOpening_ = 0;
    std::string readOrder_;
    bool readFiltered_ = false;
};

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }

    // Selects the row of the table's current record.
    void syncToTable();
    // Opens the cell editor on the current row's first editable column (nothing without one).
    void editCurrentRow();
    // Ends the cell being typed in, storing what it holds by the column's rule (as leaving it would).
    void commitEdit();
    // The open cell editor, or nullptr.
    QWidget* cellEditor() const;

protected:
    // Scrolled to the top or the bottom of a windowed source's rows: more are read (once the events
    // of the scroll are done), the rows in view staying in view.
    void verticalScrollbarValueChanged(int value) override;

private:
    void readAtEdges();
    void onCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void showRow(int row);
    void applyColumnWidths();

    DataSource* source_ = nullptr;
    bool syncing_ = false;
};

// The navigator of a grid: the buttons first, prior, next and last, moving the table's cursor over
// the grid's rows; clicked() follows each move (a list shows the current row's game then).
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last };
    explicit DBNavigator(QWidget* parent = nullptr);
    void setGrid(DBGrid* grid);
    // Moves as the button does (nothing without rows).
    void press(Button button);
    // Moves the grid's table to the first, previous, next or last row and selects it; false when the
    // grid has no rows to move over. The navigator's buttons and the list windows' own arrow buttons
    // (setupNavigator) both move through here.
    static bool move(DBGrid* grid, Button button);

signals:
    void clicked();

private:
    DBGrid* grid_ = nullptr;
};

}  // namespace ui
