/*
 * Turns widgets named by a letter and a number into arrays indexed 0 to 11 and does the shared
 * grid work on those arrays. A column has to be found first, since the other grid functions use
 * its pointers as they are. No state is kept here: a month box's colour lives in its own palette,
 * the wait cursor in the application.
 */
#include "worksheets/WorksheetCells.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "platform/ui/Widgets.h"

namespace worksheets {

// A name with no matching line edit leaves nullptr in its slot, so the widgets must be created and
// named before this runs.
CellColumn findCells(QWidget* window, char letter) {
    CellColumn cells{};
    for (int n = 1; n <= 12; ++n)
        cells[n - 1] = window->findChild<QLineEdit*>(QString(QChar(letter)) + QString::number(n));
    return cells;
}

std::array<std::string, 12> cellTexts(const CellColumn& cells) {
    std::array<std::string, 12> out;
    for (int i = 0; i < 12; ++i) out[i] = ui::textOf(cells[i]);
    return out;
}

std::optional<core::Amount> cellAmount(const QLineEdit* cell) {
    const std::string t = core::trimmed(ui::textOf(cell));
    if (t.empty()) return core::Amount();
    return core::Amount::fromTyped(t);
}

std::string cellText(core::Amount a) { return core::formatFixed(a, 2); }

// The reference colours come from the window, because the box's own Base may already hold the
// other colour from an earlier call.
void setMonthBoxColour(QLineEdit* box, bool buttonFace) {
    const QPalette standard = box->window()->palette();
    QPalette p = box->palette();
    p.setColor(QPalette::Base, standard.color(buttonFace ? QPalette::Button : QPalette::Base));
    box->setPalette(p);
}

bool monthBoxIsButtonFace(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) == box->window()->palette().color(QPalette::Button);
}

void setUpGrid(const CellColumn& months, std::initializer_list<const CellColumn*> typed,
               std::initializer_list<const CellColumn*> shown, std::initializer_list<QWidget*> buttons, int chars) {
    QWidget* previous = nullptr;
    for (int i = 0; i < 12; ++i) {
        months[i]->setFocusPolicy(Qt::ClickFocus);
        ui::sizeToChars(months[i], 7);
        for (const CellColumn* col : shown) {
            (*col)[i]->setFocusPolicy(Qt::NoFocus);
            ui::sizeToChars((*col)[i], chars);
        }
        for (const CellColumn* col : typed) {
            QLineEdit* cell = (*col)[i];
            ui::setupAmountEdit(cell, chars);
            ui::sizeToChars(cell, chars);
            // Tab order is a chain of pairs, so previous carries over between months and on into
            // the buttons: typed columns A and B give A1, B1, A2, B2.
            if (previous) QWidget::setTabOrder(previous, cell);
            previous = cell;
        }
    }
    for (QWidget* w : buttons) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

int doubleClickedMonth(const CellColumn& months, QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return 0;
    for (int n = 1; n <= 12; ++n)
        if (watched == months[n - 1]) return n;
    return 0;
}

// Override cursors stack in Qt, so with nested scopes the hourglass stays until the outermost one
// ends.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace worksheets
