/*
 * Lets app::Program build the windows first, then sets the data alias and licence.
 */
#include "support/TestProgram.h"

namespace test {

TestProgram::TestProgram(ui::Host& host, const std::string& dataFolder, const std::string& licence)
    : app::Program(host) {
    dmForm().aliases->add("TAVRINO", dataFolder);
    mainFrm().mOrgLic = licence;
}

}  // namespace test
