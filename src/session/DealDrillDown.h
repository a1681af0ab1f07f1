#pragma once
// DealDrillDown: how a list of deals opens the deal editor (TEditDealFrm) on one of its deals.
//
// The lists belong to later subsystems than the editor, so the editor cannot read their public
// flags without knowing their windows. Instead a list hands the editor an explicit request - which
// list asks, for which deal - through the registry (Registry::dealDrillDowns), and keeps its own
// public flag and serial field as they are.
//
// A list's side: copy the row's SERIAL_NUM into its serial field, set its flag, hand() its request,
// open the editor modally; where it clears its flag, withdraw() the request as well. The windows of
// the lists do the last three steps with openDealEditor (inventory/EditDealFrm.h).
// The editor's side, when it activates: serve pending() in order, each request as that list's flag
// was served; the last one served decides the deal shown. The editor never withdraws a request.

#include <string>
#include <vector>

namespace session {

// The lists of deals that open the editor, in the order the editor serves them.
enum class DealList {
    CompDeals,   // invoice audit
    InvSite,     // on-site inventory
    InvChgs,     // period inventory
    SchedB2,     // Schedule B2
    UpSites2,    // site accounts
    InvStatus,   // invoice history
    Partial,     // partial results
    Audit2,      // open-deal audit
    UpOpenDep2,  // open deals with deposits
    InBox2,      // deals in a storage box
    NoSite,      // deals not assigned to a site
    FindMov2,    // moved or returned deals
};

struct DealDrillDown {
    DealList from = DealList::CompDeals;
    std::string serial;  // the deal's SERIAL_NUM as the list holds it (the editor trims and right-justifies)
    std::string form;    // Schedule B2 only: the row's MANF_FORM
};

// The requests pending while their lists have the editor open (or hold it, as the invoice audit and
// the deals-not-assigned list do until they close).
class DealDrillDowns {
public:
    // A list's request; it replaces that list's earlier one.
    void hand(DealDrillDown request);
    void withdraw(DealList from);
    // The pending requests in the order the editor serves them.
    std::vector<DealDrillDown> pending() const;

private:
    std::vector<DealDrillDown> requests_;
};

}  // namespace session
