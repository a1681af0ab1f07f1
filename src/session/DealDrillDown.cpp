/*
 * Holds at most one pending request per list, because hand() withdraws the old one before adding
 * the new.
 */
#include "session/DealDrillDown.h"

#include <algorithm>

namespace session {

void DealDrillDowns::hand(DealDrillDown request) {
    withdraw(request.from);
    requests_.push_back(std::move(request));
}

void DealDrillDowns::withdraw(DealList from) {
    std::erase_if(requests_, [from](const DealDrillDown& r) { return r.from == from; });
}

std::vector<DealDrillDown> DealDrillDowns::pending() const {
    // Sorting a copy by DealList leaves the stored order as handed in.
    std::vector<DealDrillDown> inOrder = requests_;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const DealDrillDown& a, const DealDrillDown& b) { return a.from < b.from; });
    return inOrder;
}

}  // namespace session
