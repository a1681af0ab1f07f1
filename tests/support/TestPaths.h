#pragma once
// Where the tests find their reference files (tests/data) and helper scripts (tests/support) in this
// checkout. The folders are compiled into one file only, so no other test file's object depends on
// the checkout's place (the compiler cache serves every checkout).

#include <string>

namespace test {

std::string testData(const std::string& relative);     // tests/data/<relative>
std::string testSupport(const std::string& relative);  // tests/support/<relative>

}  // namespace test
