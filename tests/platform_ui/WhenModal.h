#pragma once
// Answers the real host's dialogs in tests: a timer fires inside the dialog's event loop, so nothing
// waits for a person.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace uitest {

// Calls `act` with the active modal widget once the next modal loop runs (gives up after a while;
// then the test fails instead of hanging only if a dialog never appeared, which exec() would not).
inline void whenModal(std::function<void(QWidget*)> act, int tries = 200) {
    QTimer::singleShot(5, [act = std::move(act), tries]() mutable {
        if (QWidget* w = QApplication::activeModalWidget()) {
            act(w);
        } else if (tries > 0) {
            whenModal(std::move(act), tries - 1);
        }
    });
}

}  // namespace uitest
