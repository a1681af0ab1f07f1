#pragma once
// Small helpers of the distributor and game windows.
//
// onFieldFocus: enter and exit handlers of a window's fields, run when the person moves the focus
// (Tab, Backtab, a click, a shortcut, Enter or "+"). A focus change made by the program itself, or by
// a message box taking the window's activation, runs neither, so a handler that moves the focus or
// shows a message never sets off another field's handler.

#include <functional>
#include <vector>

#include "platform/ui/Grid.h"

class QGridLayout;
class QLayout;
class QWidget;
class TdmForm;
namespace dbf {
class Table;
}
namespace ui {
class Form;
}

namespace masterdata {

void onFieldFocus(QWidget* field, std::function<void()> enter, std::function<void()> exit);

// The label-and-field rows of an edit window, one under the other.
class FieldGrid {
public:
    explicit FieldGrid(QWidget* parent);
    void add(const char* label, QWidget* field);
    void add(const char* label, QLayout* fields);
    // A line of text in the field column.
    void note(const char* text);
    QGridLayout* layout() const { return grid_; }

private:
    QWidget* parent_;
    QGridLayout* grid_;
    int row_ = 0;
};

// "Delete" of a master-data editor: asks "WE SHOULD DELETE THIS RECORD?" (" Please Confirm...", OK and
// Cancel); on OK deletes the current record, packs the table and goes to its first record. Engine
// errors are told. True when the record was deleted.
bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& table);

// Column widths of a list window's grid as parts of the grid's width (column c gets the width divided
// by parts[c]), none narrower than its title; what the parts leave of the width goes to column `wide`
// (the name, the column most often cut short).
void setPartWidths(ui::DBGrid* grid, const std::vector<int>& parts, int wide);
// The same, kept: applied again whenever the grid is resized or its table re-read.
void keepPartWidths(ui::DBGrid* grid, std::vector<int> parts, int wide);

// A grid column of a list window.
ui::ColumnInfo gridColumn(const char* field, const char* label, const char* format = "",
                          ui::Alignment alignment = ui::Alignment::Default);

}  // namespace masterdata
