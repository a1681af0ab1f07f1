#pragma once
// Enter or "+" on a window's buttons moves on to the next control, as in its fields: the button is not
// pressed (nothing saved, paged or closed).

#include <functional>
#include <initializer_list>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"

namespace test {

// Presses Enter, then "+", on each of `buttons` in `window` (each given the focus as Tab gives it): the
// focus leaves the button and the window stays open; `unmoved` checks whatever else must stay as it was.
inline void expectButtonKeysMoveOn(ui::Form& window, std::initializer_list<QPushButton*> buttons,
                                   const std::function<void()>& unmoved = [] {}) {
    for (QPushButton* button : buttons) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Plus}) {
            SCOPED_TRACE(button->objectName().toStdString() + (key == Qt::Key_Return ? ", Enter" : ", +"));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key);
            EXPECT_NE(window.focusWidget(), button);
            EXPECT_EQ(window.modalResult(), ui::mrNone);
            unmoved();
        }
    }
}

}  // namespace test
