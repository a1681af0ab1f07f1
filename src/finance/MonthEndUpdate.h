#pragma once
// The month-end update and its calculators: one site's account and start bank, the bingo-paper and
// raffle-ticket inventories of a site, the inventories of every site written at the month end, and the
// update that stores every month-end balance record of a month.
//
// Call order of the update (monthEndUpdate): checking balance "80"/"000", the start bank "87" of each
// active site after the organization record, savings "80"/"997", e-tab "80"/"996", the bingo "89"
// records of the bingo sites and the raffle "89" records of the active sites' raffle pseudo-sites,
// and the chips-in-transit "85" carried from the previous month end. Each result goes through the
// month-end upsert (finance/MonthEnd.h): a rerun replaces amounts and makes no second record. Each
// beginning value is the previous month end's record of the kind, 0 when there is none; months are
// therefore updated in calendar order. saveMonthEnd runs the update as one unit of work: an engine
// error ends the run with every record as it was before it (data::SaveUnit), and passes on.
//
// Organization-level bingo amounts (site "000" goods used and paper invoices) are divided among the
// sites that receive a share: the bingo sites after the organization record. Each share is the amount
// divided by their count, to the ten-thousandth and then to whole cents (half away from zero); the site
// computed under the remainder mark takes the rounding difference, so the shares add up to the amount.
//
// Tables are read unfiltered on the orders the computations need and left as they were found; only
// CHECKINF is written. Messages (a negative inventory, an "89" record of a site not marked for bingo)
// go to the caller's tell() as they arise; the run goes on.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "data/BingoInventory.h"
#include "data/MonthIndex.h"
#include "finance/CheckingTotals.h"
#include "platform/dbf/Dbf.h"

class TdmForm;

namespace finance {

// ---- texts ----
inline constexpr const char* kCheckingBalancePayTo = "CHECKING Account Balance";
inline constexpr const char* kStartBankPayTo = "Site START-BANK Total";
inline constexpr const char* kSavingsBalancePayTo = "CD\\SAVINGs Account Balance";
inline constexpr const char* kETabBalancePayTo = "E-TAB Account Balance";
inline constexpr const char* kBingoInventoryPayTo = data::kBingoInventoryPayTo;
inline constexpr const char* kRaffleValuePayTo = "RAFFLE Tickets Value";
inline constexpr const char* kChipsPayTo = "CHIPS In-Transit";
inline constexpr const char* kChipsComment = "Total";

inline constexpr const char* kMsgStartWithLicense = "PLEASE START WITH THE LICENSE INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgUpdateComplete = "THE UPDATE IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
std::string negativeRaffleMessage(const std::string& pseudoSite, core::Amount endBal);
std::string notBingoSiteMessage(const std::string& site);

// What a run tells its caller: a step done (the progress bar), a message to show.
struct MonthEndObserver {
    std::function<void()> step;
    std::function<void(const std::string&)> tell;
};

// ---- one site's account ----

struct SiteAccountResult {
    core::Amount begBal;    // the site's "80" of the beginning range, the last in date order
    core::Amount sbBegBal;  // the site's "87" of the beginning range, the last in date order
    core::Amount deposits;  // deposits into checking, less loss and prize checks paid to the site
    core::Amount bingo;     // bingo net ("1C")
    core::Amount sbChgs;    // start-bank changes ("SB")
    core::Amount other;     // other site receipts ("90", "9C", "6C", "5B")
    core::Amount results;   // deposits of the site's deals in the month
    core::Amount endBal;    // begBal + results + bingo + other - deposits
    core::Amount sbEndBal;  // sbBegBal + sbChgs
};

// The cash the site's deals deposited in a period, by site: every deal (not a move record) deposited
// thisMon1st <= DATE_DEPOS < nextMon1st whose game type is a played game, open or closed. Read once
// and asked per site: the period's deals through the month index of DEALINFO when one is given and
// switched on, else by a walk of the whole table.
class DealResults {
public:
    DealResults(dbf::Table& dealInfo, const MonthPeriod& period, data::MonthIndex* index = nullptr);
    core::Amount of(const std::string& site) const;

private:
    std::map<std::string, core::Amount> bySite_;
};

SiteAccountResult siteAccount(dbf::Table& checkInf, const DealResults& deals, const MonthPeriod& period,
                              const std::string& site);
// Which beginning balance counts when a site has more than one "80" record on the previous month's last
// day: the month-end update carries the last one forward, the site accounts window shows the first.
enum class BeginningRecord { Last, First };
// The same with the deal deposits of the site already summed (the site accounts sum the deals they list).
SiteAccountResult siteAccount(dbf::Table& checkInf, const MonthPeriod& period, const std::string& site,
                              core::Amount results, BeginningRecord beginning = BeginningRecord::Last);
SiteAccountResult siteAccount(dbf::Table& checkInf, dbf::Table& dealInfo, const MonthPeriod& period,
                              const std::string& site);

// ---- inventories ----

// One site's bingo paper inventory and the organization's shares (data/BingoInventory.h).
using data::bingoInventory;
using data::InventoryInput;
using data::InventoryResult;
using data::negativeBingoMessage;
using data::organizationShare;

// "R" and the second and third characters of the site ("001" -> "R01").
std::string rafflePseudoSite(const std::string& site);

InventoryResult raffleInventory(dbf::Table& checkInf, const InventoryInput& in);

struct SiteBingoResult {
    int siteCount = 1;         // the shares an organization amount was divided into
    std::string lastSite;      // the last site (or pseudo-site) computed, with its name and result
    std::string lastName;
    InventoryResult last;
};

// The bingo inventory of every site marked for bingo after the organization record (active or not)
// and the raffle inventory of every active site, each written as its "89" record of thisMonEnd when it
// shows activity. Negative inventories and "89" records of sites not marked for bingo are told.
SiteBingoResult siteBingo(dbf::Table& checkInf, dbf::Table& siteInfo, dbf::Table& invInfo,
                          const MonthPeriod& period, const std::string& orgLic, const MonthEndObserver& observer);

// ---- the update ----

struct MonthEndTables {
    dbf::Table& checkInf;
    dbf::Table& siteInfo;
    dbf::Table& dealInfo;
    dbf::Table& invInfo;
    data::MonthIndex* index = nullptr;  // the data module's index of dealInfo, if any (DealResults)
};

struct MonthEndUpdateResult {
    bool noSites = false;  // SITEINFO is empty: nothing was computed or written
    CheckRegisterResult checking;
    SiteAccountResult lastSite;  // the last active site computed
    std::string lastSiteCode, lastSiteName;
    int activeSites = 0;  // start banks written
    core::Amount savingsBal;
    core::Amount eTabBal;
    bool eTabWritten = false;
    SiteBingoResult bingo;
    bool chipsCarried = false;
};

// The number of progress steps a run takes for the active sites of SITEINFO.
int monthEndSteps(dbf::Table& siteInfo);

MonthEndUpdateResult monthEndUpdate(const MonthEndTables& tables, const MonthPeriod& period,
                                    const std::string& orgLic, const MonthEndObserver& observer);

// The save as the person knows it, in what a failure or a crash tells.
inline constexpr const char* kMonthEndSaveName = "THE MONTH-END UPDATE";

// The update over the data module's tables, whole or not at all: when a record cannot be written every
// record is rolled back as it was and the engine's error thrown.
MonthEndUpdateResult saveMonthEnd(TdmForm& dm, const MonthPeriod& period, const std::string& orgLic,
                                  const MonthEndObserver& observer);

}  // namespace finance
