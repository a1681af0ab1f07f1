#pragma once
// Amounts and days written as the tests read best.

#include <gtest/gtest.h>

#include "core/Amount.h"
#include "core/Date.h"

namespace fintest {

inline core::Amount amt(const char* text) {
    core::Amount a;
    EXPECT_TRUE(core::Amount::parse(text, a)) << text;
    return a;
}

inline core::Date day(int m, int d, int y = 2024) { return core::Date::fromYmd(y, m, d); }

}  // namespace fintest
