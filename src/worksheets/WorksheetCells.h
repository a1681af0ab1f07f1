#pragma once
// What the two worksheet windows share about their grids of cells: finding the twelve cells of a
// column by their names (A1 .. A12), reading a cell as an amount, the month box's two colours, and the
// wait cursor of a long step.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/Amount.h"

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace worksheets {

using CellColumn = std::array<QLineEdit*, 12>;

// The cells `letter`1 .. `letter`12 of a window.
CellColumn findCells(QWidget* window, char letter);
// The texts of a column's cells.
std::array<std::string, 12> cellTexts(const CellColumn& cells);
// A cell's text as an amount (fixed notation, an optional sign or parentheses, thousands commas); a
// blank cell is 0; nullopt when the text is no amount.
std::optional<core::Amount> cellAmount(const QLineEdit* cell);
// An amount as a cell shows it: two decimals, a leading "-", no thousands separator.
std::string cellText(core::Amount a);
// A month box in the button-face colour (its resting state) or in the window colour.
void setMonthBoxColour(QLineEdit* box, bool buttonFace);
bool monthBoxIsButtonFace(const QLineEdit* box);

// Sets up a worksheet's grid: the month boxes take no typing (a click focuses them for a double-click),
// the shown columns no focus, the typed columns `chars` characters each; the keyboard goes through the
// typed cells month by month in the order of `typed`, then through `buttons`.
void setUpGrid(const CellColumn& months, std::initializer_list<const CellColumn*> typed,
               std::initializer_list<const CellColumn*> shown, std::initializer_list<QWidget*> buttons, int chars);
// The month (1 to 12) whose box `watched` is when `event` is a double-click on it; 0 otherwise.
int doubleClickedMonth(const CellColumn& months, QObject* watched, QEvent* event);

// The hourglass for the life of a scope.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace worksheets
