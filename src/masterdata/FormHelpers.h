#pragma once
// Small helpers of the distributor and game windows.
//
// onFieldFocus: enter and exit handlers of a window's fields, run when the person moves the focus (Tab, Backtab,
// a click, a shortcut, Enter or "+"). A focus change made by the program itself, or by a message box
// taking the window's activation, runs neither, so a handler that moves the focus or shows a message
// never sets off another field's handler.

#include <functional>

#include "platform/ui/Grid.h"

class QWidget;

namespace masterdata {

void onFieldFocus(QWidget* field, std::function<void()> enter, std::function<void()> exit);

// A grid column of a list window.
ui::ColumnInfo gridColumn(const char* field, const char* label, const char* format = "",
                          ui::Alignment alignment = ui::Alignment::Default);

}  // namespace masterdata
