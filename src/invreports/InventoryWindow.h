#pragma once
// What the inventory windows (on-site, perpetual and changes) share over the data module: the sites of
// a run, the work table WAYOUT filled and read back, the look-ups of a printed listing, the tidy-up on
// the way back to the options, and the print run of one listing or of every site.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Records.h"
#include "inventory/InvoiceAudit.h"
#include "invreports/DealListReport.h"
#include "invreports/ReportSites.h"

class TdmForm;
namespace ui {
class DataSource;
class DBGrid;
class Form;
}  // namespace ui

namespace invreports {

// SITEINFO opened unfiltered on its SITE index: the organization's name and the active sites.
ReportSites openReportSites(TdmForm& dm);

// WAYOUT emptied and filled with `rows`, ordered by WAYFORM (`byGame`) or WAYHERE, on its first row; the
// grid shows it.
void fillWorkTable(TdmForm& dm, const std::vector<data::WayOutRecord>& rows, bool byGame, ui::DataSource& ds,
                   ui::DBGrid* grid);
// The rows of WAYOUT in its order (none when it is closed); the table is left on its first row.
std::vector<data::WayOutRecord> workTableRows(TdmForm& dm);

// The look-ups of a printed listing: a game by its key in capitals, and the deal record of a moved serial
// from DEALINFO read unfiltered. Valid while this object lives.
class ListingLookups {
public:
    explicit ListingLookups(TdmForm& dm);
    std::function<std::optional<data::GameInfoRecord>(const std::string& form)> game() const;
    std::function<std::optional<data::DealInfoRecord>(const std::string& serial)> dealOf() const;

private:
    TdmForm& dm_;
    inventory::GamesByKey games_;
};

// Back to the options: the settings record closed, GAMEINFO, SITEINFO and DEALINFO unfiltered and closed,
// WAYOUT emptied and closed (a work table another window holds keeps its rows).
void closeInventoryTables(TdmForm& dm);

// A print run of a window: `listings` prints one listing or more through `job` (made here for the run)
// and says whether any reached the printer; the open document is ended afterwards. A printer fault is
// told in `window` and makes the run print nothing; any other error passes out, the half-done document
// withdrawn unprinted. True when something was printed.
bool runListings(session::Registry& reg, ui::Form& window, DealListMember member, std::unique_ptr<DealListJob>& job,
                 const std::function<bool()>& listings);
// One listing of a run: the print dialog when `ask` (false when cancelled), then `print` on the frame.
// A printer fault is told in `window`, the document abandoned, and false returned.
bool printListing(ui::Form& window, DealListJob& job, bool ask, const std::function<void(app::ReportPageFrame&)>& print);

// The print-dialog flags of a window's run: the next listing shows the dialog, the last dialog was
// accepted, the run stops between sites (a dialog per site).
struct PrintFlags {
    bool askDialog = true;
    bool accepted = false;
    bool stop = true;
};

// Every active site printed: with more than one site asks "SHOULD WE STOP BETWEEN SITES?" (Cancel prints
// nothing: nullopt); No shows the print dialog once for all sites, Yes before each. `printSite(i)`
// gathers and prints site i and says whether it was printed. Returns whether any site was printed.
std::optional<bool> printEverySite(session::Registry& reg, ui::Form& window, DealListMember member,
                                   std::unique_ptr<DealListJob>& job, PrintFlags& flags, std::size_t sites,
                                   const std::function<bool(std::size_t)>& printSite);

}  // namespace invreports
