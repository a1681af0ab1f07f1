#pragma once
// The keyboard's way through a window: the controls the Tab key reaches, as a person presses it.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace test {

// The controls the Tab key reaches, by object name, from `from` on: `count` presses, each sent to the
// control that has the focus, as a person would press them.
inline std::vector<std::string> tabStops(QWidget* from, int count) {
    from->setFocus(Qt::TabFocusReason);
    std::vector<std::string> stops{from->objectName().toStdString()};
    for (int i = 0; i < count; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at) break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(at, &tab);
        stops.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }
    return stops;
}

}  // namespace test
