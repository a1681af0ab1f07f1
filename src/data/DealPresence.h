#pragma once
// Whether a deal was at its site at some time in a period: DEALINFO filter mode 3 without the site,
// for callers that hold the deal's dates rather than a table positioned on it.

#include "core/Date.h"

namespace data {

// A deal received on `received` and closed on `closed` was at its site at some time in [from, to):
// received before `to` and still open (closed on the null date) with a received date after the null
// date, received before `to` and closed on or after it, or closed within the period.
bool presentInPeriod(core::Date received, core::Date closed, core::Date from, core::Date to);

}  // namespace data
