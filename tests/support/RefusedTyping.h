#pragma once
// Typing past what a field takes: the field refuses it and says so in a message, shown once the keys
// have been handled.

#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "support/ScriptedHost.h"

namespace test {

// Types `typed` into `box` key by key and expects the message `told` (a part of its text) to be shown
// for it, and no other.
inline void expectTypingRefused(ScriptedHost& host, QLineEdit* box, const QString& typed, const std::string& told) {
    host.expectMessage(told);
    QTest::keyClicks(box, typed);
    QApplication::processEvents();
    host.verifyAllConsumed();
}

}  // namespace test
