/*
 * Provides the table and printing steps shared by the inventory windows. The rows of a site go
 * into WAYOUT through fillWorkTable and come back in listing order through workTableRows, while
 * ListingLookups finds the games and deals a printed listing refers to. Printing is nested:
 * printEverySite loops over the sites inside runListings, which owns the life of one job, and each
 * site's callback is expected to print through printListing. A print error ends in a message and a
 * false result, while other exceptions travel on to the caller.
 */
#include "invreports/InventoryWindow.h"

#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "platform/print/Printer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace invreports {

namespace {

constexpr const char* kNothingPrinted = "NOTHING WAS PRINTED.\n\r";

}  // namespace

ReportSites openReportSites(TdmForm& dm) {
    dbf::Table& t = dm.SiteInfo;
    t.setFiltered(false);
    // The site index gives reportSites its records in site order, and a later locate by site uses
    // the table as it is left here.
    t.setIndexName(data::SITEINFO::SITE.name);
    dm.SafeOpenTable(t);
    return reportSites(t);
}

void fillWorkTable(TdmForm& dm, const std::vector<data::WayOutRecord>& rows, bool byGame, ui::DataSource& ds,
                   ui::DBGrid* grid) {
    dbf::Table& way = dm.WayOut;
    way.close();
    // Rows are appended with no index chosen. The listing order is set afterwards, so first()
    // lands on the first row of that order and not on the first one appended.
    way.setIndexName("");
    dm.SafeOpenTable(way);
    way.emptyTable();
    for (const data::WayOutRecord& row : rows) data::appendRecord(way, row);
    way.setIndexName(byGame ? "WAYFORM" : "WAYHERE");
    way.first();
    ds.refresh();
    grid->syncToTable();
}

std::vector<data::WayOutRecord> workTableRows(TdmForm& dm) {
    std::vector<data::WayOutRecord> rows;
    dbf::Table& way = dm.WayOut;
    // A closed work table counts as an empty one.
    if (!way.active()) return rows;
    for (way.first(); !way.eof(); way.next()) rows.push_back(data::WayOutRecord::read(way));
    // The pass leaves the table at its end, so it is put back on the first row; the row it stood
    // on before is not restored.
    way.first();
    return rows;
}

// The games are gathered once into games_, so a game look-up needs no table access; deals are
// searched in DEALINFO itself, which therefore has to stay open as long as dealOf is in use.
ListingLookups::ListingLookups(TdmForm& dm) : dm_(dm), games_(inventory::gamesByKey(dm.GameInfo)) {
    dbf::Table& deals = dm.DealInfo;
    deals.setFiltered(false);
    dm.SafeOpenTable(deals);
}

std::function<std::optional<data::GameInfoRecord>(const std::string&)> ListingLookups::game() const {
    // The function captures this object, not a copy of games_, so it must not outlive the
    // ListingLookups.
    return [this](const std::string& form) -> std::optional<data::GameInfoRecord> {
        const data::GameInfoRecord* g = inventory::gameOf(games_, form);
        if (!g) return std::nullopt;
        return *g;
    };
}

std::function<std::optional<data::DealInfoRecord>(const std::string&)> ListingLookups::dealOf() const {
    return [this](const std::string& serial) -> std::optional<data::DealInfoRecord> {
        dbf::Table& deals = dm_.DealInfo;
        deals.setFiltered(false);
        // A search moves DEALINFO's current record, so a caller cannot count on its position
        // afterwards.
        if (!deals.locate(data::DEALINFO::SERIAL_NUM.name, serial)) return std::nullopt;
        return data::DealInfoRecord::read(deals);
    };
}

void closeInventoryTables(TdmForm& dm) {
    dm.FlagNote.close();
    for (dbf::Table* t : {&dm.GameInfo, &dm.SiteInfo, &dm.DealInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dbf::Table& way = dm.WayOut;
    way.close();
    // The rows are only scratch data, so failing to empty them must not stop the window from going
    // back to its options. The close after the block runs in both cases.
    try {
        dm.SafeOpenTable(way);
        way.emptyTable();
    } catch (const dbf::Error&) {
        // A work table another window holds keeps its rows; nothing of the organization's is lost.
    }
    way.close();
}

bool runListings(session::Registry& reg, ui::Form& window, DealListMember member, std::unique_ptr<DealListJob>& job,
                 const std::function<bool()>& listings) {
    // The job goes into the caller's own pointer, because the listings callback prints through
    // that same pointer.
    job = std::make_unique<DealListJob>(reg, member);
    bool printed = false;
    try {
        printed = listings();
    } catch (...) {
        job.reset();  // the half-done document is withdrawn now, not at the next run or on closing
        throw;
    }
    try {
        // Called even when no listing was printed. If it fails, the result becomes false although
        // the listings succeeded, so the caller does not announce a finished print.
        job->finish();
    } catch (const print::Error& e) {
        window.msg(std::string(kNothingPrinted) + e.what(), ui::MsgKind::Error);
        printed = false;
    }
    job.reset();
    return printed;
}

bool printListing(ui::Form& window, DealListJob& job, bool ask, const std::function<void(app::ReportPageFrame&)>& print) {
    try {
        // False without a message means that the listing was not started, for instance because the
        // dialog was cancelled.
        if (!job.startListing(ask)) return false;
        print(job.frame());
    } catch (const print::Error& e) {
        // The job is abandoned before the message is shown. Only print errors are handled here;
        // others reach runListings, which drops the job and passes them on.
        job.abandon();
        window.msg(std::string(kNothingPrinted) + e.what(), ui::MsgKind::Error);
        return false;
    }
    return true;
}

std::optional<bool> printEverySite(session::Registry& reg, ui::Form& window, DealListMember member,
                                   std::unique_ptr<DealListJob>& job, PrintFlags& flags, std::size_t sites,
                                   const std::function<bool(std::size_t)>& printSite) {
    // With a single site there is nothing to stop between, so the question is skipped and
    // flags.stop keeps its value.
    if (sites > 1) {
        const ui::Answer a = window.msg("SHOULD WE STOP BETWEEN SITES?", ui::MsgKind::Confirmation,
                                        ui::Buttons::YesNoCancel, " Print Inventory");
        // No value is kept apart from false, which means that the run took place but printed
        // nothing.
        if (a == ui::Answer::Cancel) return std::nullopt;
        if (a == ui::Answer::No) flags.stop = false;
    }
    return runListings(reg, window, member, job, [&] {
        bool any = false;
        for (std::size_t i = 0; i < sites; ++i) {
            if (printSite(i)) any = true;
            // After the answer No the dialog goes on appearing until one site is accepted.
            // Cancelled at site 1 and accepted at site 2, it is not shown for site 3; after Yes it
            // is asked at each site.
            if (flags.accepted && !flags.stop) flags.askDialog = false;
        }
        return any;
    });
}

}  // namespace invreports
