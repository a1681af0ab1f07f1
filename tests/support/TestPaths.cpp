/*
 * Prefixes a relative name with a folder fixed at build time by a macro.
 */
#include "support/TestPaths.h"

namespace test {

std::string testData(const std::string& relative) { return std::string(TAVRINO_TEST_DATA "/") + relative; }

std::string testSupport(const std::string& relative) { return std::string(TAVRINO_TEST_SUPPORT "/") + relative; }

}  // namespace test
