#pragma once
// The movement of one game family at a site over a period [F, E): what was there at the start
// (Beginning), what arrived (Added), what was closed (Used), what went to another site (Moved), what
// went back to the distributor (Returned) and what was left (Ending), each a count and a sum of cost.
//
// The records taken are those of the site present there at some time in the period (DEALINFO filter
// mode 3): received before E and still open (with a received date after the null date), received
// before E and closed on or after E, or closed within [F, E). Of them, those of family T (mapped code T,
// T + 3 or T + 6, InventoryFamily.h) are rows, whatever categories they fall in; each category is tested
// in this order:
//   Beginning  received before F
//   Moved      a move record (T + 3) closed before E
//   Returned   a returned deal (T + 6) closed before E
//   Added      received on or after F and before E
//   Used       a deal (T) closed on or after F and before E
//   Ending     received before E, unless closed before E (the null date is no closing)
// A record may count in several. For records received no later than closed the categories balance:
// Beginning + Added = Used + Moved + Returned + Ending, in counts and in amounts.

#include <array>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "invreports/DealsSince.h"
#include "platform/dbf/Dbf.h"

namespace invreports {

enum class Category { Beginning, Added, Used, Moved, Returned, Ending };
inline constexpr int kCategoryCount = 6;

struct CategoryTotal {
    core::Amount amount;
    int count = 0;
    bool operator==(const CategoryTotal&) const = default;
};

struct ChangesInput {
    std::string site;
    core::Date from;      // F, the period's first day
    core::Date to;        // E, the first day after the period
    int familyCode = 1;   // T
};

struct ChangesRow {
    data::WayOutRecord row;
    std::array<bool, kCategoryCount> in{};  // by Category
};

struct ChangesResult {
    std::vector<ChangesRow> rows;
    std::array<CategoryTotal, kCategoryCount> totals{};  // by Category
    const CategoryTotal& total(Category c) const { return totals[static_cast<std::size_t>(c)]; }
};

// The period a first opening proposes on `today`: the previous month, from its 1st to the 1st of
// today's month (in January: December 1st of the year before to January 1st).
struct ProposedPeriod {
    core::Date from, to;
};
ProposedPeriod proposedPeriod(core::Date today);

// From the deals taken once for every site (taken for a day on or before F).
ChangesResult inventoryChanges(const DealsSince& deals, const ChangesInput& in);

}  // namespace invreports
