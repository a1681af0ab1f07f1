/*
 * Ties print-only boxes to the print choice and brackets a computation with the wait cursor.
 */
#include "platform/ui/ReportDialog.h"

#include <QApplication>
#include <QCheckBox>

#include "platform/ui/Widgets.h"

namespace ui {

void followPrintChoice(const QAbstractButton* printItem, std::initializer_list<QCheckBox*> printOnly) {
    const bool print = printItem->isChecked();
    for (QCheckBox* box : printOnly) {
        // A tick cleared here does not come back when print is chosen again.
        if (!print) box->setChecked(false);
        box->setEnabled(print);
    }
}

void withWaitCursor(const std::function<void()>& work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        work();
    } catch (...) {
        normalCursor();
        throw;
    }
    // Pops every override cursor, including one set by an outer caller.
    normalCursor();
}

}  // namespace ui
