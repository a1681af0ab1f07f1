/*
 * Turns an exception that escapes an event handler into a message box and lets the event loop go
 * on. Application::notify runs the event inside runReportingErrors, which words the error through
 * unexpectedErrorText and falls back to the log when a message is already up or cannot be shown.
 */
#include "app/Application.h"

#include <QtGlobal>

#include "app/OrgSetup.h"
#include "platform/dbf/Dbf.h"
#include "platform/ui/Host.h"

namespace app {

std::string unexpectedErrorText(const std::exception& e) {
    std::string detail;
    // A table error names its file and gets a described cause; other exceptions have just their
    // what() text.
    if (const auto* table = dynamic_cast<const dbf::Error*>(&e))
        detail = table->file() + "\n\r" + describeTableError(*table);
    else
        detail = e.what();
    return "THE PROGRAM MET AN ERROR AND STOPPED WHAT IT WAS DOING:\n\r\r" + detail +
           "\n\r\rRECORDS SAVED BEFORE ARE KEPT. CHECK THE LAST ENTRY, AND WRITE A BACKUP SOON.\n\r\rCLICK 'OK' TO "
           "CONTINUE.";
}

bool runReportingErrors(ui::Host& host, const std::function<void()>& work) {
    static bool reporting = false;
    std::string text;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        text = unexpectedErrorText(e);
    } catch (...) {
        text = unexpectedErrorText(std::runtime_error("AN UNKNOWN ERROR."));
    }
    // The flag is static, so an error raised by events handled while the box is up finds it set,
    // even though it arrives through another call.
    if (reporting) {
        qWarning("%s", text.c_str());
        return false;
    }
    reporting = true;
    try {
        ui::showMessage(host, text, ui::kAppTitle, ui::MsgKind::Error);
    } catch (...) {
        qWarning("%s", text.c_str());
    }
    reporting = false;
    return false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (!host_) return QApplication::notify(receiver, event);
    bool handled = false;
    // If the handler throws, handled keeps its false and the event counts as not handled.
    runReportingErrors(*host_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace app
