#pragma once
// The merchandise prize log's one computation, apart from its window (TActPrizeLogFrm): the value of
// one prize of a purchase.

#include <cstdint>

#include "core/Amount.h"

namespace invreports {

// The total cost divided by the count, rounded to the ten-thousandth with halves to the even
// ten-thousandth (100.00 over 3 is 33.3333); 0 for a count of 0 or less.
core::Amount prizeValue(core::Amount totalCost, std::int64_t count);

}  // namespace invreports
