// The program entry: the splash window, the application title, the long-lived windows in their
// order, then the window message loop. The start-up proper runs when the main window is first shown.
// An error that escapes a command is shown and the loop goes on (app::Application).
#include "app/Application.h"
#include "app/MainFrm.h"
#include "app/Program.h"
#include "app/SplashFrm.h"
#include "platform/ui/Host.h"
#include "platform/ui/QtHost.h"

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    auto splash = std::make_unique<TSplashFrm>();
    splash->showNow();
    QApplication::setApplicationName(ui::kApplicationTitle);

    ui::QtHost host;
    application.setHost(&host);
    app::Program program(host);
    host.setParentWindow(&program.mainFrm());

    splash->hide();
    splash.reset();
    program.mainFrm().show();
    program.mainFrm().activateWindow();
    const int result = QApplication::exec();
    application.setHost(nullptr);  // the windows are destroyed after this, the host with them
    return result;
}
