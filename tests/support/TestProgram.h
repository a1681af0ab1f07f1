#pragma once
// The program's windows for a window test, made as the program makes them: app::Program creates the
// main window, the data module with its grids' data sources and every long-lived window in the
// start-up order, and points one registry at them all. The data module's tables are on the test's
// data folder (the alias the start-up would register), and the main window holds the licence, as
// after a start-up. A test drives the windows the registry points at, never windows wired by hand.

#include <string>

#include "app/MainFrm.h"
#include "app/Program.h"
#include "data/dmForm.h"
#include "session/Registry.h"

namespace test {

class TestProgram : public app::Program {
public:
    TestProgram(ui::Host& host, const std::string& dataFolder, const std::string& licence = "12345");
};

}  // namespace test
