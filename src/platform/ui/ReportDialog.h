#pragma once
// What the dialogs of the computed forms share (Form G1, LG100A, LG100F, Worksheet E): the
// "Display"/"Print" choice with the boxes only a print uses, and the wait cursor of a computation.

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QCheckBox;

namespace ui {

// The boxes that only a print uses (amended, date printed) follow the choice: enabled while
// `printItem` is checked; otherwise cleared and disabled.
void followPrintChoice(const QAbstractButton* printItem, std::initializer_list<QCheckBox*> printOnly);

// Runs `work` under the wait cursor; however it ends, normal or by an exception, the normal arrow
// comes back (normalCursor) before it returns or the exception goes on.
void withWaitCursor(const std::function<void()>& work);

}  // namespace ui
