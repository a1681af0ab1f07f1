#include "invreports/ActPrizeLog.h"

namespace invreports {

core::Amount prizeValue(core::Amount total, std::int64_t count) {
    if (count <= 0) return core::Amount();
    const std::int64_t n = total.raw();
    std::int64_t q = n / count;
    const std::int64_t r = n % count;
    // Twice the remainder against the count decides; a tie goes to the even quotient.
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > count || (twice == count && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return core::Amount::fromRaw(q);
}

}  // namespace invreports
