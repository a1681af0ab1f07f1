#pragma once
// The program's application object: every event the message loop hands to a window runs inside a
// guard, so an error that escapes a command (a table another program holds, a full disk, a damaged
// file) is shown to the person with the file and the cause, and the program goes on with the main
// window instead of ending abruptly with its tables open.

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace ui {
class Host;
}

namespace app {

// The message for an error that stopped a command.
std::string unexpectedErrorText(const std::exception& e);

// Runs `work`; an exception that escapes it is shown through `host` and swallowed. Returns false when
// one was caught. While such a message is on screen, a further error is only written to the log, so
// an error that repeats with every event cannot pile up message boxes.
bool runReportingErrors(ui::Host& host, const std::function<void()>& work);

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // The host that shows the errors; until it is set, events run unguarded.
    void setHost(ui::Host* host) { host_ = host; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    ui::Host* host_ = nullptr;
};

}  // namespace app
