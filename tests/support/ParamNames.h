#pragma once
// The name gtest shows for a case of a table whose rows carry a `name`: its letters and digits.

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace test {

template <class Row>
std::string letterAndDigitName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

}  // namespace test
