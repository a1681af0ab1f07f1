#pragma once
// The month-end upsert, as the bookkeeping windows know it. It lives with the records (data/MonthEnd.h)
// because the deal windows of the activity folder write a month-end record too (chips in transit).

#include "data/MonthEnd.h"

namespace finance {

using data::findMonthEnd;
using data::monthEndRecord;
using data::Upserted;
using data::upsertMonthEnd;

}  // namespace finance
